/*
 * Draws one arena's card from its config and the stored progress, and handles its play, claim and
 * unlock actions. OnInitialized has to run before OnDisplay, which does nothing without a config.
 * OnDisplay rebuilds the stage buttons and stars, then lets the tutorial and the lock have the
 * last word on the play button, so the order of its closing steps matters. Claims and unlocks go
 * back to the stored progress, which the next display reads again.
 */
#include "game/challenge/item_level_challenge.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/ui/clip_player.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ItemLevelChallenge);

namespace {

constexpr std::size_t kLater = 0;
constexpr std::size_t kDone = 1;
constexpr std::size_t kGreyed = 0;
constexpr std::size_t kNormal = 1;
constexpr std::string_view kPulseClip = "pulse";
constexpr std::string_view kStagePrefix = "stage-";

// A sprite list shorter than expected in the scene gives null here, not a read past its end.
const Sprite* Pick(const std::vector<const Sprite*>& sprites, std::size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ItemLevelChallenge::Describe(Fields& f) {
  f.Required("m_avatarBoss", m_avatarBoss)
      .Required("m_buttonPlay", m_buttonPlay)
      .Required("m_textChallenge", m_textChallenge)
      .Required("m_textName", m_textName)
      .Required("m_textPassed", m_textPassed)
      .Required("m_textUnlockLevel", m_textUnlockLevel)
      .Required("m_slider", m_slider)
      .Required("m_contentProgress", m_contentProgress)
      .Required("m_contentStars", m_contentStars)
      .Required("m_objectPassed", m_objectPassed)
      .Required("m_objectStar", m_objectStar)
      .Required("m_objectHandTutorial", m_objectHandTutorial)
      .Required("m_objectLock", m_objectLock)
      .Required("m_progressPassed", m_progressPassed)
      .Required("m_completedFinishCoin", m_completedFinishCoin)
      .Required("m_objectGrayScale", m_objectGrayScale)
      .Required("m_spriteRewards", m_spriteRewards)
      .Required("m_spriteStars", m_spriteStars)("m_colors", m_colors);
  f.Action("PlayOnclick", &ItemLevelChallenge::PlayOnclick);
}

// Stages are stored from 0, so the count done is one more than the stored stage. A stored 1 gives
// done 2, shown 2 and next 2; a stored 2 gives done 3, while next stays at 2 because there is no
// fourth stage. With nothing stored, done and next are both 0.
ItemLevelChallenge::Progress ItemLevelChallenge::ProgressOf(int level) {
  Progress p;
  std::tie(p.found, p.completed) = MainModel::GetStatsChallengeLevel(level);
  p.done = p.found ? p.completed + 1 : 0;
  p.shown = std::min(p.done, kStages);
  p.next = std::clamp(p.done, 0, kStages - 1);
  p.claimed = MainModel::GetPassedChallengeLevel(level);
  return p;
}

std::string ItemLevelChallenge::StageName(int stage) {
  switch (stage) {
    case 1:
      return "Medium";
    case 2:
      return "Hard";
    default:
      return "Easy";
  }
}

// Arena ids count from 0 while the title counts from 1, so level 0 reads "ARENA 1". When the
// config is missing the title is still set, but the unlock text stays as the scene has it. A false
// tutorialDone is what makes OnDisplay run the tutorial step.
void ItemLevelChallenge::OnInitialized(int levelId, bool tutorialDone) {
  level = levelId;
  isTutorial = tutorialDone;
  m_config =
      ConfigLoader::instance ? ConfigLoader::instance->challenges.GetLeveLChallenge(std::to_string(level)) : nullptr;
  if (m_config) m_textUnlockLevel->SetText(fmt::format("Level {} unlock", m_config->levelUnlock));
  m_textName->SetText(fmt::format("ARENA {}", level + 1));
}

// Puts one stage button into one of three looks: still to come, completed with a reward waiting,
// or completed and paid. Only a waiting reward is pressable, lit and pulsing. The icon, the light
// and the clip are each optional in the template.
void ItemLevelChallenge::SetStage(Object& button, bool claimable, bool completed) {
  if (auto* press = button.Get<Button>()) press->interactable = claimable;
  if (Object* icon = button.Find("icon")) {
    if (auto* image = icon->Get<Image>()) {
      image->grey = !claimable;
      image->SetSprite(Pick(m_spriteRewards, completed ? kDone : kLater));
    }
  }
  if (Object* light = button.Find("light")) light->SetActive(claimable);
  if (auto* clips = button.Get<ClipPlayer>()) {
    if (claimable) {
      clips->Play(std::string(kPulseClip), true);
    } else {
      clips->Stop();
      // Stopping the pulse midway could leave the button at an odd size, so the scale is put back
      // to 1.
      button.SetLocalScale(1);
    }
  }
}

void ItemLevelChallenge::OnDisplay() {
  if (!m_config) return;
  // The loop runs over a copy of the child list, since it destroys children as it goes. The
  // template is spared because the new buttons are made from it.
  for (Object* child : std::vector<Object*>(m_contentProgress->Children())) {
    if (child != m_objectPassed.Get()) child->Destroy();
  }
  const Progress p = ProgressOf(level);
  const int n = static_cast<int>(m_config->levelInfo.size());
  bool anyClaimable = false;
  for (const LevelInfo& stage : m_config->levelInfo) {
    const int d = stage.challengeType;
    const bool completed = p.found && d <= p.completed;
    // A reward waits when its stage is completed and lies above the stored claim. With completed 1
    // and claimed 0, stage 0 is paid, stage 1 can be claimed and stage 2 is not yet completed.
    const bool claimable = completed && p.claimed < d;
    anyClaimable = anyClaimable || claimable;
    Object& button = Instantiate(*m_objectPassed, m_contentProgress.Get());
    // Named after its stage, so that each can be found by its path.
    button.SetName(std::string(kStagePrefix) + std::to_string(d));
    button.SetActive(true);
    SetStage(button, claimable, completed);
    if (auto* press = button.Get<Button>()) {
      Ref<Object> self = &button;
      // The copy's own onClick is emptied, leaving the subscription below to handle the press. The
      // stage and its coins are captured by value, as the loop variable is gone by the time of the
      // click.
      press->onClick = {};
      press->clickedEvent.Subscribe(this,
                                    [this, self, d, coins = stage.coin] { PassedLevelOnclick(self.Get(), d, coins); });
    }
  }
  m_avatarBoss->SetSprite(m_config->avatarBoss);
  // An arena without stages would divide by zero here.
  if (n > 0) {
    const float to = static_cast<float>(p.shown) / static_cast<float>(n);
    KillTweens(*m_slider);
    if (anyClaimable) {
      // With a reward waiting, the bar starts one stage back and fills up to the present one: 2 of
      // 3 shown runs from 1/3 to 2/3. Otherwise it stands at its value at once.
      m_slider->fillAmount = static_cast<float>(std::clamp(p.shown - 1, 0, n)) / static_cast<float>(n);
      Animate(*m_slider).Fill(to, kSliderSeconds).SetDelay(kSliderDelay).InRealTime();
    } else {
      m_slider->fillAmount = to;
    }
  }
  m_textPassed->SetText(fmt::format("Passed {}/{}", p.shown, n));
  m_textChallenge->SetText(StageName(p.next));
  m_stars.clear();
  for (Object* child : std::vector<Object*>(m_contentStars->Children())) {
    if (child != m_objectStar.Get()) child->Destroy();
  }
  for (int i = 1; i <= n; ++i) {
    Object& star = Instantiate(*m_objectStar, m_contentStars.Get());
    star.SetActive(true);
    if (auto* image = star.Get<Image>()) {
      // The full stars give the difficulty of the next play, not the stages completed: next 0
      // fills one star, next 2 fills three, and never more than the arena has stages.
      image->SetSprite(Pick(m_spriteStars, i <= std::min(p.next + 1, n) ? 1 : 0));
      m_stars.emplace_back(image);
    }
  }
  SetPlayable(p.done < kStages);
  // Comes after SetPlayable and replaces its result: until the tutorial is done, arena 0 is the
  // one that can be played, and it shows the hand.
  if (!isTutorial) OnTutorial(level == 0);
  // Has to follow the building of the stars, since greying the card goes through m_stars.
  LockChallenge();
}

void ItemLevelChallenge::SetPlayable(bool playable) {
  m_buttonPlay->interactable = playable;
  if (auto* image = m_buttonPlay->Get<Image>()) image->grey = !playable;
}

void ItemLevelChallenge::OnTutorial(bool active) {
  Show(m_objectHandTutorial, active);
  SetPlayable(active);
}

// An arena already in the opened list is left as it is. Otherwise the card is first shown locked.
// With an unlock level of 10, map level 8 keeps it so, while map level 12 records the unlock after
// kUnlockDelay, shrinks the text away and then brings back the play button and the progress.
void ItemLevelChallenge::LockChallenge() {
  if (!m_config) return;
  const int unlock = m_config->levelUnlock;
  const auto& opened = MainModel::unlockChallengeLevels;
  if (std::find(opened.begin(), opened.end(), unlock) != opened.end()) return;
  m_textUnlockLevel->object().SetActive(true);
  Show(m_objectLock, true);
  Show(m_progressPassed, false);
  m_buttonPlay->object().SetActive(false);
  UpdateObjectGrayScale(true);
  if (MainModel::GetMapLevel() < unlock) return;
  After(kUnlockDelay, [this, unlock] {
    MainModel::UnlockLevelChallenge(unlock);
    Animate(m_textUnlockLevel->object()).Scale(0, kUnlockShrink).OnComplete([this] {
      m_textUnlockLevel->object().SetActive(false);
      // The text is hidden by now; its scale is restored so that it has its full size if it is
      // shown again.
      m_textUnlockLevel->object().SetLocalScale(1);
      Show(m_objectLock, false);
      Show(m_progressPassed, true);
      m_buttonPlay->object().SetActive(true);
      UpdateObjectGrayScale(false);
    });
  });
}

void ItemLevelChallenge::UpdateObjectGrayScale(bool grey) {
  for (const Ref<Object>& part : m_objectGrayScale) {
    if (!part) continue;
    if (auto* image = part->Get<Image>()) image->grey = grey;
    if (auto* label = part->Get<Label>()) {
      // Label colours need both entries, greyed and normal; with fewer the label keeps its own.
      if (m_colors.size() > kNormal) label->color = m_colors[grey ? kGreyed : kNormal];
    }
  }
  for (const Ref<Image>& star : m_stars) {
    if (star) star->grey = grey;
  }
}

void ItemLevelChallenge::PlayOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  // The choice has to be stored before the play starts, because ChallengeStage::CurrentDifficulty
  // reads its arena from there.
  MainModel::challengeLevel = level;
  ChallengeController::PlayLevelChallenge();
}

void ItemLevelChallenge::PassedLevelOnclick(Object* button, int difficulty, int coins) {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  // The button takes its paid look before the check below, so it stops being pressable even when
  // nothing is paid.
  if (button) SetStage(*button, false, true);
  // The stored claim only goes up: a stage at or below it has been paid already.
  const int claimed = MainModel::GetPassedChallengeLevel(level);
  if (difficulty <= claimed) return;
  ChallengeController::ClaimRewardChallengeLevels(level, difficulty);
  MainController::Point at;
  at = m_completedFinishCoin->Position();
  MainController::BonusCoin(coins, at);
}
