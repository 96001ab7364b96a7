#include "game/level/level_effects.h"

#include "engine/ui/text_renderer.h"
#include "game/core/game_fixture.h"

namespace {

/// The level's damage number as its template has it, made at a spot in the level.
class DamageNumbers : public GameTest {
 protected:
  DamageNumbers() { EXPECT_EQ(MountPackedContent(), ""); }

  Bounds Hit(Vec2 at, int damage) {
    Object& number = Make(
        R"({"DamageEffect": {"m_textDamage": "."}, "TextRenderer": {"text": "-0", "font": "title", "size": 0.45}})");
    number.SetPosition(at);
    number.Get<DamageEffect>()->Init(damage, nullptr);
    return number.Get<TextRenderer>()->DrawBounds();
  }
};

TEST_F(DamageNumbers, TwoHitsInOneFrameStackAndALaterOneIsLeftWhereItLands) {
  const Bounds first = Hit({3, 2}, 120);
  const Bounds second = Hit({3.3f, 2}, 120);
  const Bounds third = Hit({3.1f, 2}, 120);
  ASSERT_GT(first.max.x - first.min.x, 0.5f) << "the number has its width";
  EXPECT_GE(second.min.y, first.max.y) << "the second rises clear of the first";
  EXPECT_GE(third.min.y, second.max.y) << "and the third of both";
  RunFrames(1);
  const Bounds next = Hit({3, 2}, 120);
  EXPECT_FLOAT_EQ(next.min.y, first.min.y) << "a number of the next frame stays on its spot";
}

}  // namespace
