// The shipped tables find each boss's portrait by the boss's name, as the boss bar and the challenge list ask.

#include "engine/render/draw.h"
#include "game/core/config_assets.h"
#include "game_fixture.h"

namespace {

class BossAvatars : public GameTest {
 protected:
  BossAvatars() { LoadPackedGame(); }
};

TEST_F(BossAvatars, EachBossNameFindsItsPortrait) {
  const GameConfigObject& games = ConfigLoader::instance->games;
  for (int boss = 1; boss <= 6; ++boss) {
    const std::string name = "boss_" + std::to_string(boss);
    const Sprite* portrait = games.GetBossChallengeAvatar(name);
    ASSERT_NE(portrait, nullptr) << name;
    EXPECT_TRUE(portrait->name.ends_with("/boss-" + std::to_string(boss))) << portrait->name;
  }
  EXPECT_EQ(games.GetBossChallengeAvatar("boss"), games.GetBossChallengeAvatar("boss_1")) << "the first normal boss";
  EXPECT_EQ(games.GetBossChallengeAvatar("boss_7"), nullptr);
}

}  // namespace
