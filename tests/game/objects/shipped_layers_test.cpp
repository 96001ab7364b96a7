// The shipped layer table holds every layer the level objects move things to.

#include "engine/scene/layers.h"
#include "game/core/game_fixture.h"

namespace {

class ShippedLayers : public GameTest {
 protected:
  ShippedLayers() { EXPECT_EQ(MountPackedContent(), ""); }
};

// A dropped coin that has landed, or that the magnet pulls, moves to "item": the hero still picks it up there.
TEST_F(ShippedLayers, LandedCoinsHaveTheirLayerAndTheHeroTouchesIt) {
  const std::optional<int> item = Layers::Find("item");
  ASSERT_TRUE(item);
  EXPECT_TRUE(Layers::Touch(Layers::Index("player"), *item));
  EXPECT_TRUE(Layers::Touch(Layers::Index("ignore-hurt"), *item));
  EXPECT_FALSE(Layers::Touch(Layers::Index("ground"), *item));
}

}  // namespace
