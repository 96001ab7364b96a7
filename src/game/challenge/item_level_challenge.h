#pragma once

#include <string>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

struct ChallengeLevelInfo;

/// One arena on the challenge list: its boss, the next stage to play with its stars, the stages completed with their
/// rewards to claim, and a lock until the world map reaches the arena's unlock level.
class ItemLevelChallenge : public Component {
 public:
  static constexpr int kStages = 3;
  static constexpr float kSliderDelay = 0.5f;
  static constexpr float kSliderSeconds = 0.5f;
  static constexpr float kUnlockDelay = 1;
  static constexpr float kUnlockShrink = 0.4f;

  /// What the card works out from the saved progress.
  struct Progress {
    bool found = false;  // a completed stage is stored
    int completed = 0;   // the stored stage, when found
    int done = 0;        // stages completed, 0 to 3
    int shown = 0;
    int next = 0;  // the stage the next play is at
    int claimed = -1;
  };
  static Progress ProgressOf(int level);
  /// "Easy", "Medium", "Hard".
  static std::string StageName(int stage);

  void Describe(Fields& f) override;

  void OnInitialized(int levelId, bool tutorialDone);
  void OnDisplay();
  void PlayOnclick();
  void PassedLevelOnclick(Object* button, int difficulty, int coins);
  void OnTutorial(bool active);
  void LockChallenge();
  void UpdateObjectGrayScale(bool grey);

  int level = 0;
  bool isTutorial = false;
  const ChallengeLevelInfo* Config() const { return m_config; }

 private:
  void OnStart() override { OnDisplay(); }
  void SetPlayable(bool playable);
  void SetStage(Object& button, bool claimable, bool completed);

  Ref<Image> m_avatarBoss;
  Ref<Button> m_buttonPlay;
  Ref<Label> m_textChallenge;
  Ref<Label> m_textName;
  Ref<Label> m_textPassed;
  Ref<Label> m_textUnlockLevel;
  Ref<Image> m_slider;
  Ref<Object> m_contentProgress;
  Ref<Object> m_contentStars;
  Ref<Object> m_objectPassed;
  Ref<Object> m_objectStar;
  Ref<Object> m_objectHandTutorial;
  Ref<Object> m_objectLock;
  Ref<Object> m_progressPassed;
  Ref<Object> m_completedFinishCoin;
  std::vector<Ref<Object>> m_objectGrayScale;
  std::vector<const Sprite*> m_spriteRewards;  // a stage not yet completed, one completed
  std::vector<const Sprite*> m_spriteStars;    // empty, full
  std::vector<Color> m_colors;                 // greyed, normal
  const ChallengeLevelInfo* m_config = nullptr;
  std::vector<Ref<Image>> m_stars;
};
