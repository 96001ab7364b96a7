/*
 * Runs the gacha panel from opening to result. An opening event pauses the game, pops the panel
 * up, starts the columns and, after a delay, offers the button that claims every column for a
 * rewarded video. The claim gives weapons directly and gathers boosters into a map, which the
 * detail event brings back to be listed for a few seconds. Tweens and waits here run in real time,
 * because the game stands paused while the panel is open.
 */
#include "game/challenge/panel_gacha_challenge.h"

#include "engine/scene/templates.h"
#include "game/challenge/gacha_items.h"
#include "game/challenge/roll_booster_challenge.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PanelGachaChallenge);

namespace {

constexpr int kKeepSkin = -1;
// The third column rolls weapons from the list given at opening; the two before it roll boosters.
constexpr std::size_t kWeaponColumn = 2;

}  // namespace

void PanelGachaChallenge::Describe(Fields& f) {
  f.ListensFromCreation();
  f.Required("m_mask", m_mask)
      .Required("m_itemDetail", m_itemDetail)
      .Required("m_contentGacha", m_contentGacha)
      .Required("m_contentReslut", m_contentReslut)
      .Required("m_buttonGetAll", m_buttonGetAll)
      .Required("m_rollBoosters", m_rollBoosters);
  f.Action("ClaimAllBoosterOnclick", &PanelGachaChallenge::ClaimAllBoosterOnclick);
}

void PanelGachaChallenge::OnCreate() {
  // Taken before an opening or closing changes it, as both bring the scale to 0 and opening grows
  // back to this value.
  m_scale = m_contentGacha->LocalScale();
  ChallengeController::onActiveGachaEvent.Subscribe(this, &PanelGachaChallenge::OnActiveGacha);
  ChallengeController::onDetailGachaEvent.Subscribe(this, &PanelGachaChallenge::OnActiveDetailGacha);
  onLockGachaEvent.Subscribe(this, &PanelGachaChallenge::OnLockGacha);
}

// In a challenge the weapon goes through the challenge controller; elsewhere it is swapped on the
// main character, with kKeepSkin in place of a skin.
void PanelGachaChallenge::GiveWeapon(int weapon) {
  if (MainModel::IsChallenge()) {
    ChallengeController::TryWeaponChallenge(weapon);
  } else {
    MainController::SwapMainCharacter(kKeepSkin, weapon);
  }
}

void PanelGachaChallenge::OnActiveGacha(bool show, const std::any& weapons) {
  if (!show) {
    m_open = false;
    GameController::PauseAllProcessGame(false);
    m_idWeapon.clear();
    // Closing before the delay is over must also cancel the wait, or the claim button would still
    // appear and lockGacha would be released.
    m_unlock.Stop();
    m_mask->SetActive(false);
    KillTweens(*m_contentGacha);
    Animate(*m_contentGacha).Scale(0, kPopSeconds).InRealTime().OnComplete([this] {
      m_contentGacha->SetActive(false);
    });
    return;
  }
  m_open = true;
  GameController::PauseAllProcessGame(true);
  // The pointer form of any_cast gives null for an empty value or another type, so a gacha opened
  // without a weapon list gets an empty one.
  const auto* list = std::any_cast<std::vector<int>>(&weapons);
  m_idWeapon = list ? *list : std::vector<int>{};
  m_mask->SetActive(true);
  // Claims stay locked until IUnlockGetAll has shown the button, and claimReward starts afresh for
  // each opening.
  lockGacha = true;
  claimReward = false;
  m_buttonGetAll->SetActive(false);
  KillTweens(*m_contentGacha);
  m_contentGacha->SetLocalScale(0);
  m_contentGacha->SetActive(true);
  // Reset while the panel is still at scale 0, so the change is not seen.
  for (const Ref<RollBoosterChallenge>& column : m_rollBoosters) {
    if (column) column->ResetColumn();
  }
  Animate(*m_contentGacha).Scale(m_scale, kPopSeconds).InRealTime().OnComplete([this] {
    // Rolling waits until the panel has its full size. Each index is checked, so a panel set up
    // with fewer columns still works.
    if (!m_rollBoosters.empty() && m_rollBoosters[0]) m_rollBoosters[0]->StartRollBooster(kFirstRoll);
    if (m_rollBoosters.size() > 1 && m_rollBoosters[1]) m_rollBoosters[1]->StartRollBooster(kSecondRoll);
    if (m_rollBoosters.size() > kWeaponColumn && m_rollBoosters[kWeaponColumn]) {
      m_rollBoosters[kWeaponColumn]->UpdateUIWeapon(m_idWeapon, rollWeapon);
    }
  });
  m_unlock.Stop();
  m_unlock = Run(IUnlockGetAll());
}

Routine PanelGachaChallenge::IUnlockGetAll() {
  co_await RealSeconds(kGetAllDelay);
  m_buttonGetAll->SetActive(true);
  m_buttonGetAll->SetLocalScale(0);
  Animate(*m_buttonGetAll).Scale(1, kPopSeconds).InRealTime();
  lockGacha = false;
}

void PanelGachaChallenge::ClaimAllBoosterOnclick() {
  if (lockGacha || claimReward) return;
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (!AdsManager::api) return;
  // The video may end after the panel has closed or gone, so the callback holds a Ref and checks
  // it together with m_open. It does not capture `this`: claimReward is shared by the class, not
  // kept per panel.
  Ref<PanelGachaChallenge> self = this;
  AdsManager::api->ShowVideoReward([self] {
    // The same guard as every other claim: only the first that pays counts.
    if (!self || claimReward || !self->m_open) return;
    claimReward = true;
    // Rewards are collected while the panel is still open; closing it comes last.
    ChallengeController::DetailGacha(self->ClaimRewardAll());
    TrackingManager::WatchAdChallengeGetAllFor(MainModel::countRiviveChallenge);
    ChallengeController::ActiveGacha(false, {});
  });
}

// Turns the columns' rewards into one amount per booster. Weapons are handed out on the spot and
// never enter the map, so a win of weapons alone returns it empty.
std::map<BoosterType, float> PanelGachaChallenge::ClaimRewardAll() {
  std::map<BoosterType, float> won;
  for (const Ref<RollBoosterChallenge>& column : m_rollBoosters) {
    if (!column) continue;
    const auto [booster, weapon] = column->Reward;
    if (weapon >= 0) {
      GiveWeapon(weapon);
      continue;
    }
    if (booster == BoosterType::Unknown) continue;
    const BoosterInfo* info = FindBoosterInfo(booster);
    const float percent = info ? info->percent : 0;
    switch (booster) {
      case BoosterType::DamageUp:
        // Damage adds up across columns: two boosters of 10 give 20.
        won[BoosterType::DamageUp] += percent;
        break;
      case BoosterType::HealOnKill:
        // Heal on kill does not stack; a second one leaves the first amount in place.
        won.try_emplace(BoosterType::HealOnKill, percent);
        break;
      case BoosterType::HealFull:
      case BoosterType::Heal20:
      case BoosterType::Heal50:
        // The three heals share one entry under Heal20, so amounts of 20 and 50 are listed as a
        // single 70.
        won[BoosterType::Heal20] += percent;
        break;
      case BoosterType::Unknown:
        break;
    }
  }
  return won;
}

void PanelGachaChallenge::OnActiveDetailGacha(const std::any& detail) {
  const auto* won = std::any_cast<std::map<BoosterType, float>>(&detail);
  // Nothing is shown for a value of another type or an empty map, and a list already on screen is
  // left alone.
  if (!won || won->empty()) return;
  for (Object* row : std::vector<Object*>(m_contentReslut->Children())) {
    // Only rows of an earlier result go; the template and other children, such as a title, stay.
    if (row != m_itemDetail.Get() && row->Get<ItemDetailChallenge>()) row->Destroy();
  }
  KillTweens(*m_contentReslut);
  m_contentReslut->SetActive(true);
  m_contentReslut->SetLocalScale(0);
  Animate(*m_contentReslut).Scale(1, kPopSeconds).InRealTime();
  for (const auto& [type, percent] : *won) {
    Object& row = Instantiate(*m_itemDetail, m_contentReslut.Get());
    row.SetActive(true);
    if (auto* item = row.Get<ItemDetailChallenge>()) item->Initialized(type, percent);
  }
  // A new result restarts the countdown, so the wait begun for the previous list cannot hide this
  // one early.
  m_result.Stop();
  m_result = Run(IHideResult());
}

Routine PanelGachaChallenge::IHideResult() {
  co_await RealSeconds(kResultSeconds);
  Animate(*m_contentReslut).Scale(0, kPopSeconds).InRealTime();
  // In real time as the shrink: a pause in between would leave the list over the pause panel, out of reach.
  co_await RealSeconds(kPopSeconds);
  m_contentReslut->SetActive(false);
}
