/*
 * Ties the arena screen's widgets to the game's events. Subscribe binds the events of three
 * controllers to handlers, which either set a widget at once or start a tween or routine for
 * effects that last. Some of these come back through the same events: IWaitNewWave raises the wave
 * notice that OnNoticationNewWave then draws. MainModel holds the state shared with the rest of
 * the game, such as the pause flag and the weapon trial's time, and routines read it again after a
 * wait because it may have changed meanwhile. Effects that must run on through a pause or slow
 * motion use real time.
 */
#include "game/challenge/challenge_scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/challenge/animation_text.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/challenge/panel_rivive_challenge.h"
#include "game/challenge/progress_bar.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

REGISTER_COMPONENT(ChallengeScene);

namespace {

constexpr float kPointSwell = 1.4f;
constexpr float kPointSwellSeconds = 0.25f;
constexpr float kPointDelay = 2;
constexpr float kPointSettleSeconds = 0.35f;
constexpr float kPointSettleDelay = 0.75f;
constexpr Vec2 kPointRise{0, -180};  // where the wave panel comes in, below its place
constexpr float kPointRestY = -20;
constexpr float kBlinkStep = 0.2f;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kBadgePop = 0.25f;
constexpr float kGunPop = 0.2f;
constexpr float kBannerFade = 0.5f;
constexpr float kBannerOut = 0.5f;
constexpr Vec2 kBannerRest{0, -220};
// The banner leaves sideways: x goes from 0 to 2000 while y stays at -220.
constexpr float kBannerGoneX = 2000;
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kImpressionBonus = "IMPRESSION_CHALLENGE_BOOSTER_REVIVE";
}  // namespace

void ChallengeScene::Describe(Fields& f) {
  ModeScreen::Describe(f);
  f.PlacedIn("mode-challenge")
      .Required("m_gun", m_gun)
      .Required("m_progressBar", m_progressBar)
      .Required("m_boostDamageBonus", m_boostDamageBonus)
      .Required("m_textDamageBonus", m_textDamageBonus)
      .Required("m_rectNewWave", m_rectNewWave)("m_colorProcess", m_colorProcess);
}

void ChallengeScene::OnStart() {
  ModeScreen::OnStart();
  // A weapon trial already under way when the screen starts gets its icon and countdown here; with
  // no trial, an icon left active is shrunk away.
  if (MainController::ConfigLoaded()) OnChangeWeapon(0, MainModel::currentWeapon());
}

void ChallengeScene::Subscribe() {
  GameController::initUIEvent.Subscribe(this, &ChallengeScene::InitUIChallenge);
  GameController::updatePointEvent.Subscribe(this, &ChallengeScene::OnUpdatePointChallenge);
  GameController::updateHealthEvent.Subscribe(this, &ChallengeScene::OnUpdateHealth);
  GameController::updateTargetEvent.Subscribe(this, &ChallengeScene::OnTargetUpdate);
  GameController::keyPickupEvent.Subscribe(this, &ChallengeScene::OnActiveKey);
  GameController::levelLoadedEvent.Subscribe(this, &ChallengeScene::OnLevelLoaded);
  GameController::reviveEvent.Subscribe(this, &ChallengeScene::OnShowRevive);
  GameController::activeBossEvent.Subscribe(this, &ChallengeScene::OnActiveBossChallenge);
  GameController::activeWarningBossEvent.Subscribe(this, &ChallengeScene::OnActiveWarningBoss);
  GameController::updateTreasureKeyEvent.Subscribe(this, &ChallengeScene::OnUpdateTreasureKey);
  GameController::buffHeartEvent.Subscribe(this, &ChallengeScene::OnBuffHeart);
  GameController::buffPetHeartEvent.Subscribe(this, &ChallengeScene::OnBuffPetHeart);
  GameController::quitEvent.Subscribe(this, &ChallengeScene::OnShowHome);
  GameController::updateBossHpEvent.Subscribe(this, &ChallengeScene::OnUpdateBossHp);
  GameController::readyEvent.Subscribe(this, &ChallengeScene::OnReady);
  GameController::updateCoinAnimaEvent.Subscribe(this, &ChallengeScene::OnUpdateCoinAnim);
  GameController::pauseAllProcessEvent.Subscribe(this, &ChallengeScene::OnPauseAllProcess);
  ChallengeController::onImmortalRevivalEvent.Subscribe(this, &ChallengeScene::OnImmortalRevival);
  ChallengeController::onUpdateBoosterDamageEvent.Subscribe(this, &ChallengeScene::OnBoostDamageUp);
  ChallengeController::onActiveBoosterHealOnKillEvent.Subscribe(this, &ChallengeScene::OnBoostHealOnKill);
  ChallengeController::onUpdateBoosterHealEvent.Subscribe(this, &ChallengeScene::OnBoostHeal);
  ChallengeController::onChangeWeaponEvent.Subscribe(this, &ChallengeScene::OnChangeWeapon);
  ChallengeController::onNewWaveEvent.Subscribe(this, &ChallengeScene::OnNoticationNewWave);
  ChallengeController::onBonusGachaRiviveEvent.Subscribe(this, &ChallengeScene::OnBonusGachaRivive);
  ChallengeController::onSlowMotionEvent.Subscribe(this, &ChallengeScene::OnSlowMotion);
  MainController::updateHeartEvent.Subscribe(this, &ChallengeScene::OnUpdateHeart);
  MainController::noticeEvent.Subscribe(this, &ChallengeScene::OnNotice);
  MainController::changeSkinEvent.Subscribe(this, &ChallengeScene::OnChangeSkin);
}

void ChallengeScene::InitUIChallenge(int waves) {
  MainModel::waveChallenge = 1;
  InitUI(waves);
  m_boostDamageBonus->SetActive(false);
  if (m_boostHealOnKill) m_boostHealOnKill->SetActive(false);
  m_progressBar->OnInitProgressWave(waves);
}

void ChallengeScene::OnTargetUpdate(TargetType /*type*/) {
  // The wave panel pops in low: it swells in real time while the view opens, then rises to its place and settles
  // once play runs.
  Object& panel = m_point->object();
  // Scale is tweened on the object and position on its rect, so both are cleared; an older tween
  // left on either would pull against the new entrance.
  KillTweens(panel);
  KillTweens(*m_point);
  m_point->SetAnchoredPosition(kPointRise);
  panel.SetLocalScale(0);
  panel.SetActive(true);
  Ref<Rect> held(m_point.Get());
  // The swell ends 2.25 seconds after the call (2 of delay and 0.25 of growth), whatever the time
  // scale. The two tweens that follow are on game time, 0.75 of delay and 0.35 of movement, so
  // they hold still during a pause. The panel may be gone by then, hence the check on held.
  Animate(panel).Scale(kPointSwell, kPointSwellSeconds).SetDelay(kPointDelay).InRealTime().OnComplete([this, held] {
    if (!held) return;
    Animate(*held)
        .MoveAnchored({held->AnchoredPosition().x, kPointRestY}, kPointSettleSeconds)
        .SetDelay(kPointSettleDelay);
    Animate(held->object()).Scale(1, kPointSettleSeconds).SetDelay(kPointSettleDelay);
  });
  // A missing boss bar counts as one that is not showing. While the bar is up, play is not readied
  // from here.
  if (!m_bossBar || !m_bossBar->IsActiveSelf()) GameController::ReadyPlay();
}

void ChallengeScene::OnUpdatePointChallenge(int remaining, Point /*position*/, int /*direction*/) {
  // Until OnTargetUpdate has brought the panel up, a point update changes no progress and
  // announces no wave.
  if (!m_point->object().IsActiveSelf()) return;
  UpdatePointChallenge(remaining);
  // The portal takes a wave off as the hero comes through: every wave but the first and the last is announced.
  if (remaining >= 2 && MainModel::maxWaveChallenge - remaining >= 1) Run(IWaitNewWave(kNewWaveSeconds));
}

void ChallengeScene::UpdatePointChallenge(int remaining) {
  UpdatePointProgres(remaining);
  // IBlinkFillAmout takes its index modulo the number of colours, so it must not run with none.
  if (m_colorProcess.empty()) return;
  if (Object* fill = m_point->object().Find("progress/progress-value"))
    Run(IBlinkFillAmout(fill->Get<Image>(), kBlinkSeconds));
}

Routine ChallengeScene::IBlinkFillAmout(Ref<Image> fill, float duration) {
  // The index runs from 1 to count and wraps, so the blink starts on the second colour and reaches
  // the first at index == count. With two colours the tints go second, first, second, first; with
  // a single colour it is used throughout.
  std::size_t index = 1;
  const std::size_t count = m_colorProcess.size();
  // Time is taken off in whole rounds of two steps: 0.6 seconds leaves 0.2 after the first round
  // and about -0.2 after the second, so the blink really lasts 0.8. The image is checked again
  // after each wait, as it may be destroyed meanwhile.
  while (duration > 0 && fill) {
    for (int half = 0; half < 2 && fill; ++half) {
      Animate(*fill).Tint(m_colorProcess[index % count], kBlinkStep);
      index = index % count + 1;
      co_await Seconds(kBlinkStep);
    }
    duration -= 2 * kBlinkStep;
  }
}

Routine ChallengeScene::IWaitNewWave(float duration) {
  ChallengeController::NoticeNewWave(true);
  co_await Seconds(duration);
  ChallengeController::NoticeNewWave(false);
}

void ChallengeScene::OnNoticationNewWave(bool show) {
  Object& banner = m_rectNewWave->object();
  // A slide-out still running would switch the banner off at its end, even after a new wave had
  // brought it back.
  KillTweens(*m_rectNewWave);
  Image* image = banner.Get<Image>();
  if (!show) {
    Animate(*m_rectNewWave).MoveAnchored({kBannerGoneX, kBannerRest.y}, kBannerOut).InRealTime().OnComplete([this] {
      m_rectNewWave->object().SetActive(false);
    });
    return;
  }
  m_rectNewWave->SetAnchoredPosition(kBannerRest);
  banner.SetActive(true);
  // The last wave's text is blanked before the fade, since the writer starts typing when the fade
  // is done.
  if (Object* text = banner.Find("text")) {
    if (Label* label = text->Get<Label>()) label->SetText("");
  }
  auto type = [this] {
    if (AnimationText* writer = m_rectNewWave->Get<AnimationText>()) writer->WritingTextEffect();
  };
  // With no image there is nothing to fade, so the typing starts at once.
  if (!image) return type();
  image->color.a = 0;
  Animate(*image).Fade(1, kBannerFade).InRealTime().OnComplete(type);
}

// The event's item flag is dropped: the arena passes false whatever it says.
void ChallengeScene::OnActiveBossChallenge(const Sprite* avatar, bool /*activeItem*/) { OnActiveBoss(avatar, false); }

void ChallengeScene::OnShowRevive(int seconds) {
  m_panelRivive->SetActive(true);
  if (auto* panel = m_panelRivive->Get<PanelRiviveChallenge>()) panel->Initialized(seconds, MainModel::countRiviveCoin);
}

void ChallengeScene::OnImmortalRevival() { Run(IImmortalCountdown()); }

Routine ChallengeScene::IImmortalCountdown() {
  // The shield effect and the immortal flag go up and come down together around one wait. That
  // wait is in game time, so slow motion stretches the protection along with the play it covers.
  ChallengeController::ActiveEffectShield(true);
  MainModel::immortalRevivalChallenge = true;
  co_await Seconds(kImmortalSeconds);
  ChallengeController::ActiveEffectShield(false);
  MainModel::immortalRevivalChallenge = false;
}

void ChallengeScene::OnBonusGachaRivive() { Run(IWaitBonusRiviveChallenge()); }

Routine ChallengeScene::IWaitBonusRiviveChallenge() {
  co_await Seconds(kBonusGachaDelay);
  // An arena left meanwhile offers nothing: its gacha would hold the game, and the home screen would never let go.
  if (GameController::IsLeaving() || MainModel::countRiviveChallenge % 2 != 0) co_return;
  PanelGachaChallenge::rollWeapon = true;
  TrackingManager::ImpressionButton(std::string(kImpressionBonus));
  const auto& bonus = GameConstant::BONUS_WEAPON_GACHA;
  ChallengeController::ActiveGacha(true, std::vector<int>(bonus.begin(), bonus.end()));
}

void ChallengeScene::OnBoostDamageUp(bool active, float percent) {
  m_boostDamageBonus->SetActive(active);
  if (!active) return;
  GameExtension::ScaleObject(*this, *m_boostDamageBonus, 0, 1, kBadgePop);
  m_textDamageBonus->SetText(fmt::format("+{}%", percent));
}

void ChallengeScene::OnChangeWeapon(int /*oldWeapon*/, int newWeapon) {
  // The trial's time decides, not the weapon numbers: any change during a trial pops the icon anew
  // and restarts its countdown, and a change with no time left puts the icon away.
  if (MainModel::timeTryWeaponChallenge > 0) {
    m_gun->SetLocalScale(0);
    m_gun->SetActive(true);
    // This also cancels a shrink in progress, whose end would hide the icon of the new trial.
    KillTweens(*m_gun);
    Animate(*m_gun).Scale(1, kGunPop).SetEase(Ease::OutBack);
    if (Image* image = m_gun->Get<Image>(); image && ConfigLoader::instance) {
      image->SetSprite(ConfigLoader::instance->games.GetWeaponAvatar(newWeapon), true);
    }
    // Two countdowns at once would each take a second off the same trial time.
    m_gunTimer.Stop();
    m_gunTimer = Run(IGunCountdown());
    return;
  }
  if (!m_gun->IsActiveSelf()) return;
  KillTweens(*m_gun);
  Animate(*m_gun).Scale(0, kGunPop).SetEase(Ease::InBack).OnComplete([this] { m_gun->SetActive(false); });
}

Routine ChallengeScene::IGunCountdown() {
  Label* label = nullptr;
  if (Object* text = m_gun->Find("text-time")) label = text->Get<Label>();
  // The time left is read from MainModel each round rather than kept here, so a value set
  // elsewhere shows at the next tick; 75 is written as 01:15. A missing label does not stop the
  // count. The loop leaves the icon in place when it ends, as hiding it belongs to OnChangeWeapon.
  while (MainModel::timeTryWeaponChallenge > 0) {
    const int left = MainModel::timeTryWeaponChallenge;
    if (label) label->SetText(fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute));
    co_await Seconds(1);
    ChallengeController::UpdateTryWeaponChallengeTime(MainModel::timeTryWeaponChallenge - 1);
  }
}

void ChallengeScene::OnSlowMotion(float seconds, std::function<void()> callback) {
  Run(ISlowMotion(seconds, std::move(callback)));
}

Routine ChallengeScene::ISlowMotion(float seconds, std::function<void()> callback) {
  // Requests may overlap, so they are counted: if one of 2 seconds starts at 0 and one of 3 at 1,
  // the first ends at 2 with the count still 1, and normal speed returns at 4. A request made
  // during a pause is counted too, but leaves the time scale alone.
  ++m_slowMotions;
  if (!MainModel::paused) Clock::SetTimeScale(kSlowMotionScale);
  // Real time, because a wait on the slowed clock would be stretched by the slow motion itself.
  co_await RealSeconds(seconds);
  --m_slowMotions;
  // A panel that paused the game meanwhile keeps it paused.
  if (!MainModel::paused) Clock::SetTimeScale(InSlowMotion() ? kSlowMotionScale : 1);
  // Runs after the time scale is settled, and also when the game is paused; an empty callback is
  // allowed.
  if (callback) callback();
}
