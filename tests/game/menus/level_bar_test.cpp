#include <string>
#include <vector>

#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/ui.h"
#include "game/core/game_fixture.h"
#include "game/core/level_config.h"
#include "game/menus/main_scene.h"
#include "home_fixture.h"

namespace {

constexpr const char* kPassed = "ui/icons/star";
constexpr const char* kCurrent = "ui/icons/gem";
constexpr const char* kComing = "ui/icons/star-empty";

class LevelBar : public GameTest {
 protected:
  LevelBar() {
    EXPECT_EQ(MountPackedContent(), "");
    Screen::SetSize({1920, 1080});
    MainModel::configLoaded = true;
    MainModel::levelResult.reset();
    MainModel::dailyRewardTime = Clock::Utc();
    MainScene::m_showDaily = true;
    Make(R"({"LevelConfig": {"levels": ["a", "bonus-b", "c", "skin-d", "boss_1", "e", "f", "boss_2"]}})");
  }
  ~LevelBar() override {
    MainModel::configLoaded = false;
    Ui::Reset();
    Scene::Clear();
    RunFrames();
  }
  /// The home screen with `next` as the next map level to play.
  void Open(int next) {
    Store::SetInt("map-level", next - 1);
    root = &Make(kHomeScene);
    RunFrames(2);
  }
  Object& Find(std::string_view path) { return *root->Find("interface/main/" + std::string(path)); }

  /// The nodes made for the row, in order: each one's kind, the sprite it shows and whether it pulses.
  struct Node {
    std::string kind;
    std::string sprite;
    bool pulses;
    bool operator==(const Node&) const = default;
  };
  std::vector<Node> Nodes() {
    std::vector<Node> nodes;
    for (Object* node : Find("progress/nodes").Children()) {
      if (!node->IsActiveSelf()) continue;
      Object* face = node->Find("bg") ? node->Find("bg") : node;
      const Sprite* shown = face->Get<Image>()->ShownSprite();
      nodes.push_back({node->Find("bg") ? (node->Name().starts_with("node-bonus") ? "bonus" : "skin") : "normal",
                       shown ? shown->name : "", node->Get<ClipPlayer>()->IsEnabled()});
    }
    return nodes;
  }

  Object* root = nullptr;
};

TEST_F(LevelBar, TheRowRunsFromTheLastBossToTheNextWithPassedCurrentAndComingLevels) {
  struct Case {
    int next;
    std::vector<Node> nodes;
    bool bossOnPlay;
  };
  const Case cases[] = {
      // Before the first boss the stretch starts at 0, with a bonus and a skin level among the nodes.
      {2,
       {{"normal", kPassed, false}, {"bonus", kPassed, false}, {"normal", kCurrent, true}, {"skin", kComing, false}},
       false},
      // At the boss itself every node is passed and the Play button shows the boss.
      {4,
       {{"normal", kPassed, false}, {"bonus", kPassed, false}, {"normal", kPassed, false}, {"skin", kPassed, false}},
       true},
      // Past the end of the list the stretch wraps, and nodes compare their places in the list.
      {9,
       {{"normal", kPassed, false}, {"bonus", kCurrent, true}, {"normal", kComing, false}, {"skin", kComing, false}},
       false},
  };
  for (const Case& c : cases) {
    CapturedLog log;
    Open(c.next);
    EXPECT_EQ(Nodes(), c.nodes) << "next level " << c.next;
    EXPECT_EQ(Find("play/board-avatar-boss").IsActiveSelf(), c.bossOnPlay) << "next level " << c.next;
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "[DEBUG] - InitBossInfo"), 1);
    Ui::Reset();
    root->Destroy();
    RunFrames();
  }
}

TEST_F(LevelBar, TheRowIsLaidOutOnceAndTheBossPulsesOnlyWhenTheNextBossIsNew) {
  Store::Delete("next-boss-level");
  Open(2);
  Rect& nodes = *Find("progress/nodes").Get<Rect>();
  EXPECT_FLOAT_EQ(nodes.Size().x, 4 * 60 + 3 * 10) << "the row fits its four nodes";
  EXPECT_FALSE(Find("progress/nodes").Get<LayoutGroup>()->IsEnabled()) << "and then stays put";
  RunFrames(10);
  EXPECT_FLOAT_EQ(nodes.AnchoredPosition().y, -40);
  EXPECT_EQ(Store::GetInt("next-boss-level", 0), 4);
  RunSeconds(0.5f);
  EXPECT_GT(Find("progress/boss").LocalScale().x, 1.1f) << "the boss swells";
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Find("progress/boss").LocalScale().x, 1);

  Ui::Reset();
  root->Destroy();
  RunFrames();
  Open(3);
  RunFrames(10);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Find("progress/boss").LocalScale().x, 1) << "the same next boss: no pulse";
}

}  // namespace
