// The home screen's level bar: a node for each level from the last boss up to the next, passed, current or coming,
// with the next boss's face at its end; its row is laid out once and then left as it stands.

#include "engine/scene/templates.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/layout_group.h"
#include "game/core/config_assets.h"
#include "game/core/level_config.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/main_scene.h"

namespace {

constexpr const char* kBossBoard = "board-avatar-boss";
constexpr const char* kBossImage = "board-avatar-boss/boder/avatar";
constexpr const char* kNodes = "nodes";
constexpr const char* kNodeNormal = "node-normal";
constexpr const char* kNodeBonus = "node-bonus";
constexpr const char* kNodeSkin = "node-skin";
constexpr const char* kNodeBack = "bg";

}  // namespace

// Needs LevelConfig::instance; without it the whole bar, the boss's face and the play button's
// board stay as they are.
void MainScene::InitBossInfo(int mapLevel) {
  const LevelConfig* levels = LevelConfig::instance;
  if (!levels) return;
  const int current = levels->GetRealLevelIndex(mapLevel);
  const int nextBoss = levels->GetNextBossLevel();
  const int first = levels->GetLastBossLevel();
  const Sprite* boss = Games() ? Games()->GetBossChallengeAvatar(levels->GetNextBossName()) : nullptr;
  if (auto* avatar = m_bossAvatar->Get<Image>()) avatar->SetSprite(boss, true);
  ShowBossBoard(*m_buttonPlay, levels->IsBossLevel(mapLevel));
  if (Object* nodes = Child(m_levelProgress, kNodes)) {
    // The last boss's level is included and the next one's is not, as the face at the end stands
    // for it: with bosses at 5 and 10, the nodes are levels 5 to 9.
    for (int level = first; level < nextBoss; ++level) {
      const int index = levels->GetRealLevelIndex(level);
      const std::string name = levels->GetLevelName(index);
      const bool bonus = LevelConfig::IsBonusLevel(name);
      // A bonus level is not tested for a skin, so bonus wins when a name would pass as both.
      const bool skin = !bonus && LevelConfig::IsSkinLevel(name);
      Object* original = nodes->Find(bonus ? kNodeBonus : skin ? kNodeSkin : kNodeNormal);
      if (!original) continue;
      Object& node = Instantiate(*original, nodes);
      node.SetActive(true);
      // Bonus and skin nodes carry the state picture on their back, a normal node on itself.
      Object* face = bonus || skin ? node.Find(kNodeBack) : &node;
      // Picks the picture in m_spriteLevels: when the current index is 7, index 6 gives 0
      // (passed), 7 gives 1 (current) and 8 gives 2 (coming). If the list is too short, the
      // template's own picture stays.
      const std::size_t state = index < current ? 0 : index == current ? 1 : 2;
      if (auto* image = face ? face->Get<Image>() : nullptr) {
        if (state < m_spriteLevels.size()) image->SetSprite(m_spriteLevels[state]);
      }
      // Just the current level's node is animated.
      if (auto* clips = node.Get<ClipPlayer>()) clips->SetEnabled(index == current);
    }
  }
  Log::Info("[DEBUG] - InitBossInfo");
  m_levelUI->UpdateUI();
}

// The face is set even when the board is being hidden.
void MainScene::ShowBossBoard(Object& holder, bool shown) {
  Show(&holder, kBossBoard, shown);
  const LevelConfig* levels = LevelConfig::instance;
  Image* face = Widgets::ImageAt(&holder, kBossImage);
  if (face && levels && Games()) face->SetSprite(Games()->GetBossChallengeAvatar(levels->GetNextBossName()), true);
}

// The layout group is switched on for a few frames to place the nodes, then off, and only then is
// the row's height set, since a layout still running could move it back. The boss's pulse comes
// last, once the row stands still.
Routine MainScene::ScheduleShowInfoLevel() {
  auto* layout = m_levelProgress->Get<LayoutGroup>();
  co_await Frames(kLayoutFrames);
  if (layout) layout->SetEnabled(true);
  co_await Frames(kLayoutFrames);
  if (layout) layout->SetEnabled(false);
  co_await Frames(kLayoutFrames);
  if (Object* nodes = Child(m_levelProgress, kNodes)) {
    if (auto* rect = nodes->Get<Rect>()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, kRowY});
  }
  co_await IWaitScaleAvatarBoss();
}
