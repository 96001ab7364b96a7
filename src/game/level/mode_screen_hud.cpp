/*
 * Turns hub events into what the player sees during play: bar fills, counters, flying pickups, the
 * boss display and the spin button. ResetHud and InitUI set the counts and rest positions that the
 * handlers later measure from, so they come before the events that use them. Bars and counters
 * stop their running tween before starting another, so that two never pull at one value. Pickups
 * are chains of tweens, each started by the end of the one before, and the last step hides or
 * destroys the flying object. Tweens marked InRealTime are those meant to run apart from the
 * game's time scale.
 */
#include "game/level/mode_screen_hud.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

namespace {

// Seconds
constexpr float kFillSeconds = 0.5f;
constexpr float kTrailDelay = 0.2f;
constexpr float kTrailSeconds = 0.2f;
constexpr float kCoinCountSeconds = 1;
constexpr float kPopSeconds = 0.1f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kVanishSeconds = 0.5f;
constexpr float kKeyStripFade = 0.5f;
constexpr float kNoticeSlide = 0.5f;
constexpr float kNoticeHold = 2;
constexpr float kPowerSeconds = 0.5f;
constexpr float kSpinSlideSeconds = 1;
constexpr float kSpinTokenPop = 0.2f;
constexpr float kSpinHideSeconds = 0.5f;
constexpr float kBadgePopSeconds = 0.25f;
constexpr float kRevivalGrow = 0.5f;

// Canvas units
constexpr float kNoticeDrop = 400;
constexpr Vec2 kSpinButtonStart{350, -200};  // off the right edge, level with its rest under the pause button
constexpr float kSpinButtonRestX = -110;
constexpr float kKeyArcHeight = 100;

constexpr float kLandedKeyScale = 2;
constexpr float kFullHealth = 100;

constexpr std::string_view kKeyEffectClip = "animation";
constexpr std::string_view kWarningClip = "1";
constexpr std::string_view kImpressionSpin = "IMPRESSION_OPEN_SPIN_INGAME";

// Indices into m_spriteKeys, which has to hold both sprites before any key is drawn.
constexpr std::size_t kFilledKey = 0;
constexpr std::size_t kEmptyKey = 1;

// An unset reference is passed over, so callers can hand in optional parts without a test.
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

Image* ImageAt(Object* object) { return object ? object->Get<Image>() : nullptr; }

// Takes a null object or one without a label and does nothing, so the result of a Find can be
// passed straight in.
void SetLabel(Object* object, const std::string& text) {
  if (Label* label = object ? object->Get<Label>() : nullptr) label->SetText(text);
}

}  // namespace

// The handlers dereference Required parts without a test; an Optional one can be unset.
void ModeScreenHud::Describe(Fields& f) {
  f.Required("m_playerBar", m_playerBar)
      .Required("m_progress", m_progress)
      .Required("m_progressWhite", m_progressWhite)
      .Required("m_point", m_point)
      .Required("m_boardCoin", m_boardCoin)
      .Required("m_textCoin", m_textCoin)
      .Required("m_keyTarget", m_keyTarget)
      .Required("m_effectKey", m_effectKey)
      .Required("m_objectTreasureKeys", m_objectTreasureKeys)
      .Required("m_spriteKeys", m_spriteKeys)
      .Required("m_noVideoAds", m_noVideoAds)
      .Optional("m_bossBar", m_bossBar)
      .Optional("m_power", m_power)
      .Optional("m_effectPower", m_effectPower)
      .Optional("m_warningBoss", m_warningBoss)
      .Optional("m_panelBoostItems", m_panelBoostItems)
      .Required("m_buttonPause", m_buttonPause)
      .Required("m_panelPause", m_panelPause)
      .Required("m_buttonSkip", m_buttonSkip)
      .Optional("m_rectButtonSpin", m_rectButtonSpin)
      .Optional("m_panelSpin", m_panelSpin)
      .Optional("m_boostHealOnKill", m_boostHealOnKill)("coinsInRealTime", coinsInRealTime)("heartsInRealTime",
                                                                                            heartsInRealTime);
  f.Action("ShowPanelPauseOnclick", &ModeScreenHud::ShowPanelPauseOnclick)
      .Action("ShowPannelSpinOnclick", &ModeScreenHud::ShowPannelSpinOnclick);
}

void ModeScreenHud::ResetHud() {
  m_showSpinUI = false;
  keyTarget = m_keyTarget;
  m_keyQuantity = 0;
  // The banner's rest is remembered here because a notice can be interrupted while the banner is
  // away from it.
  m_startPosNoVideo = m_noVideoAds->LocalPosition();
  // Counting starts from the coins the level already has, so the first update does not run up from
  // zero.
  m_currentCoins = MainModel::levelCoin;
}

// The limit is included: with a limit of 3 the button is hidden on levels 1 and 2 and shown from 3
// on.
bool ModeScreenHud::PauseButtonAllowed() { return MainModel::GetMapLevel() >= RemoteConfig::levelShowButtonPause; }

Object* ModeScreenHud::PlayerBarChild(std::string_view path) const { return m_playerBar->Find(path); }

void ModeScreenHud::InitUI(int maxPoint) {
  // Has to be set before the progress is drawn, which measures from it. With 12 targets the call
  // below then shows "0/12" and an empty bar.
  m_maxPoint = maxPoint;
  Show(m_keyTarget, false);
  m_effectKey->object().SetActive(false);
  Show(m_buttonPause, PauseButtonAllowed());
  OnChangeSkin(0, MainModel::currentSkin());
  UpdatePointProgres(maxPoint);
  MainModel::canRivive = false;
}

void ModeScreenHud::UpdatePointProgres(int remainPoint) {
  // With 20 targets and 5 remaining, the label reads "15/20" and the bar fills to 0.75.
  const int done = std::max(0, m_maxPoint - remainPoint);
  SetLabel(m_point->object().Find("text_process"), std::to_string(done) + "/" + std::to_string(m_maxPoint));
  if (Image* fill = ImageAt(m_point->object().Find("progress/progress-value"))) {
    KillTweens(fill);
    // A level without targets shows an empty bar.
    const float share = m_maxPoint > 0 ? static_cast<float>(m_maxPoint - remainPoint) / m_maxPoint : 0;
    GameExtension::DOFillAmount(*this, *fill, share, kFillSeconds);
  }
}

void ModeScreenHud::OnUpdatePoint(int remainPoint, Point /*startPos*/, int /*direction*/) {
  // OnActiveBoss hides this bar, so points that change during a boss fight are not drawn.
  if (!m_point->object().IsActiveSelf()) return;
  UpdatePointProgres(remainPoint);
}

void ModeScreenHud::OnUpdateHealth(float percent, bool /*isPlus*/) {
  // The front bar jumps at once while the white one waits 0.2 s and then follows in 0.2 s, leaving
  // the lost share visible for a moment. Each new hit kills the waiting trail and starts its delay
  // again.
  m_progress->fillAmount = percent;
  KillTweens(*m_progressWhite);
  GameExtension::DOFillAmount(*this, *m_progressWhite, percent, kTrailSeconds).SetDelay(kTrailDelay);
}

void ModeScreenHud::OnActiveKey(int count) {
  // A falling count means a key was spent: there is no effect, and the icon goes with the last
  // key. An equal or higher count plays the effect.
  if (count < m_keyQuantity) {
    Show(m_keyTarget, count > 0);
  } else {
    m_effectKey->object().SetActive(true);
    GameExtension::Play(*m_effectKey, std::string(kKeyEffectClip), false, [this] {
      m_effectKey->object().SetActive(false);
      // Reads the count held when the clip ends, not the one that started it. A key gained and
      // spent again during the clip therefore leaves the icon hidden.
      Show(m_keyTarget, m_keyQuantity > 0);
    });
  }
  // Stored last, because the branch above compares the new count with the old one.
  m_keyQuantity = count;
}

void ModeScreenHud::OnUpdateTreasureKey(int value, Point startPos, int direction) {
  // Both the filled and the empty sprite are indexed below, so a shorter list draws nothing.
  if (m_spriteKeys.size() <= kEmptyKey) return;
  KillTweens(*m_objectTreasureKeys);
  Animate(*m_objectTreasureKeys).Fade(1, kKeyStripFade);
  Object* keys = m_objectTreasureKeys->object().Find("keys");
  Object* lastFilled = nullptr;
  int index = 0;
  for (Object* slot : keys ? keys->Children() : std::vector<Object*>{}) {
    // The first `value` slots are filled. With a value of 2 and three slots, the first two are
    // filled, the third is empty, and the second becomes the target of the flying key.
    const bool filled = index++ < value;
    if (Image* image = slot->Get<Image>()) image->SetSprite(m_spriteKeys[filled ? kFilledKey : kEmptyKey], true);
    if (filled) lastFilled = slot;
  }
  Object* keyTemp = m_objectTreasureKeys->object().Find("key-temp");
  if (lastFilled && startPos && keyTemp) FlyKey(*lastFilled, *keyTemp, *startPos, direction);
}

void ModeScreenHud::FlyKey(Object& slot, Object& keyTemp, Vec2 startPos, int direction) {
  Ref<Image> slotImage = slot.Get<Image>();
  // The slot goes back to empty for the flight and is filled again when the key lands.
  if (slotImage) slotImage->SetSprite(m_spriteKeys[kEmptyKey], true);
  // Moving the key to each world position and reading its local one converts both ends into the
  // space the path runs in. This happens before the key is activated, and it is put back at the
  // start afterwards.
  keyTemp.SetPosition(startPos);
  const Vec2 start = keyTemp.LocalPosition();
  keyTemp.SetPosition(slot.Position());
  const Vec2 end = keyTemp.LocalPosition();
  // The path bends through a point 100 units up and 100 to one side: a direction of 1 gives (100,
  // 100) from the start, -1 gives (-100, 100).
  const Vec2 middle = start + Vec2{direction * kKeyArcHeight, kKeyArcHeight};
  keyTemp.SetLocalPosition(start);
  keyTemp.SetLocalScale(0);
  keyTemp.SetActive(true);
  Ref<Image> image = keyTemp.Get<Image>();
  // The last flight faded the image to 0, so it has to be made opaque again.
  if (image) image->color.a = 1;
  KillTweens(keyTemp);
  // The callbacks run after this method has returned, so they hold handles by value instead of its
  // reference parameters.
  Ref<Object> temp = &keyTemp;
  Animate(keyTemp).Scale(1, kPopSeconds).OnComplete([this, temp, image, slotImage, middle, end] {
    Animate(*temp)
        .FollowLocalPath({middle, end}, kFlightSeconds, PathType::CatmullRom)
        .SetEase(Ease::InCubic)
        .OnComplete([this, temp, image, slotImage] {
          if (slotImage) slotImage->SetSprite(m_spriteKeys[kFilledKey], true);
          // Growing to double size and fading run side by side; the strip fades out only once the
          // key is gone.
          Animate(*temp).Scale(kLandedKeyScale, kVanishSeconds);
          if (!image) return;
          Animate(*image).Fade(0, kVanishSeconds).OnComplete([this, temp] {
            temp->SetActive(false);
            KillTweens(*m_objectTreasureKeys);
            Animate(*m_objectTreasureKeys).Fade(0, kKeyStripFade);
          });
        });
  });
}

void ModeScreenHud::OnReady() {
  KillTweens(*m_objectTreasureKeys);
  // The strip starts fully shown and fades over half a second, giving a glimpse of the keys as
  // play begins.
  m_objectTreasureKeys->alpha = 1;
  Animate(*m_objectTreasureKeys).Fade(0, kKeyStripFade);
}

void ModeScreenHud::OnUpdateCoinAnim(int coin) {
  // m_currentCoins follows the number on screen, so an interrupted count goes on from there. If a
  // count from 100 to 200 is stopped at 150 by a new total of 250, the next one runs from 150 to
  // 250.
  m_coinTween.Kill();
  if (coin == m_currentCoins) {
    m_textCoin->SetText(GameUtils::CoinToString(coin));
    return;
  }
  m_coinTween =
      TweenValue(static_cast<float>(m_currentCoins), static_cast<float>(coin), kCoinCountSeconds, [this](float value) {
        m_currentCoins = static_cast<int>(std::lround(value));
        m_textCoin->SetText(GameUtils::CoinToString(m_currentCoins));
      });
  if (coinsInRealTime) m_coinTween.InRealTime();
}

void ModeScreenHud::OnUpdateHeart(int value, Point itemPos) {
  Object* label = PlayerBarChild("heart-value/lb-heart-value");
  Ref<Object> heart = PlayerBarChild("item-heart");
  Object* heartValue = PlayerBarChild("heart-value");
  // Without a place to fly from, or without the parts for the flight, the number changes at once.
  if (!itemPos || !heart || !heartValue) {
    SetLabel(label, std::to_string(value));
    return;
  }
  Ref<Image> image = heart->Get<Image>();
  KillTweens(*heart);
  heart->SetPosition(*itemPos);
  // The previous flight ended with the image faded out, so its alpha is restored first.
  if (image) image->color.a = 1;
  heart->SetLocalScale(0);
  heart->SetActive(true);
  const Vec2 to = heartValue->LocalPosition();
  // Read once, so all stages of one flight keep the same clock even if the setting changes on the
  // way.
  const bool realTime = heartsInRealTime;
  Ref<Object> text = label;
  // The heart grows for 0.1 s, flies for 0.8 s and fades for 0.5 s. The label takes the new value
  // only at the end, about 1.4 s after the pickup.
  Tween grow = Animate(*heart).Scale(1, kPopSeconds).OnComplete([this, heart, image, text, to, value, realTime] {
    Tween fly = Animate(*heart).MoveLocal(to, kFlightSeconds).SetEase(Ease::InCubic).OnComplete([=, this] {
      Tween shrink = Animate(*heart).Scale({0, 0}, kVanishSeconds);
      if (realTime) shrink.InRealTime();
      if (!image) return;
      Tween fade = Animate(*image).Fade(0, kVanishSeconds).OnComplete([heart, text, value] {
        SetLabel(text.Get(), std::to_string(value));
        heart->SetActive(false);
      });
      if (realTime) fade.InRealTime();
    });
    if (realTime) fly.InRealTime();
  });
  if (realTime) grow.InRealTime();
}

void ModeScreenHud::OnUpdateShard(Point itemPos) {
  Object* model = PlayerBarChild("shard-icon");
  Object* avatar = PlayerBarChild("avatar");
  if (!itemPos || !model || !avatar) return;
  // Each pickup flies its own copy, so several can be under way together. The copy shares the
  // model's parent, which makes the avatar's local position a valid target for it.
  Ref<Object> shard = &Instantiate(*model, model->Parent());
  shard->SetPosition(*itemPos);
  shard->SetLocalScale(0);
  shard->SetActive(true);
  const Vec2 to = avatar->LocalPosition();
  Animate(*shard).Scale(1, kPopSeconds).InRealTime().OnComplete([this, shard, to] {
    Animate(*shard).MoveLocal(to, kFlightSeconds).SetEase(Ease::InCubic).InRealTime().OnComplete([this, shard] {
      Animate(*shard).Scale({0, 0}, kVanishSeconds).InRealTime();
      Image* image = shard->Get<Image>();
      // Without an image there is no fade whose end could destroy the copy, so it goes at once.
      if (!image) return shard->Destroy();
      Animate(*image).Fade(0, kVanishSeconds).InRealTime().OnComplete([shard] { shard->Destroy(); });
    });
  });
}

void ModeScreenHud::OnNotice(const std::string& message) {
  SetLabel(m_noVideoAds->Find("text"), message);
  KillTweens(*m_noVideoAds);
  // Put back before the rest height is read below; otherwise a notice arriving mid-slide would
  // take a lowered height as its rest.
  m_noVideoAds->SetLocalPosition(m_startPosNoVideo);
  m_noVideoAds->SetActive(true);
  const float rest = m_noVideoAds->LocalPosition().y;
  Ref<Object> banner = m_noVideoAds;
  // The banner drops 400 units in 0.5 s, holds for 2 s and returns in 0.5 s, so a notice lasts
  // about 3 s unless another replaces it.
  Animate(*banner).MoveLocalY(rest - kNoticeDrop, kNoticeSlide).InRealTime().OnComplete([this, banner, rest] {
    Animate(*banner).MoveLocalY(rest, kNoticeSlide).SetDelay(kNoticeHold).InRealTime().OnComplete([banner] {
      banner->SetActive(false);
    });
  });
}

void ModeScreenHud::OnChangeSkin(int /*oldSkin*/, int skin) {
  Image* avatar = ImageAt(PlayerBarChild("avatar"));
  if (!avatar || !ConfigLoader::instance) return;
  avatar->SetSprite(ConfigLoader::instance->games.GetPlayerAvatar(skin));
}

void ModeScreenHud::OnChangeCharacter(int skin, int /*weapon*/) { OnChangeSkin(0, skin); }

void ModeScreenHud::OnActiveBoss(const Sprite* avatar, bool activeItem) {
  SoundManager::StopMusic();
  SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME_BOSS, true, true);
  m_point->object().SetActive(false);
  Show(m_boardCoin, false);
  Show(m_bossBar, true);
  if (Image* image = m_bossBar ? ImageAt(m_bossBar->Find("avatar")) : nullptr) image->SetSprite(avatar, true);
  if (m_power) {
    // The full size has to be read before the bar is set to zero width, since OnProgressBossPower
    // scales from it.
    m_sizeBarPower = m_power->Size();
    m_power->SetSize({0, m_sizeBarPower.y});
  }
  Show(m_panelBoostItems, activeItem);
  // Without the boost panel nothing is left to wait for, so play starts here.
  if (!activeItem) GameController::ReadyPlay();
}

void ModeScreenHud::OnHideBoss() { Show(m_bossBar, false); }

void ModeScreenHud::OnUpdateBossHp(float remain) {
  if (!m_bossBar) return;
  if (Image* health = ImageAt(m_bossBar->Find("heath-border/heath"))) health->fillAmount = remain;
  // The white bar trails the real one by the same delay as the player's health bar.
  if (Image* trail = ImageAt(m_bossBar->Find("heath-border/heath-white"))) {
    KillTweens(trail);
    GameExtension::DOFillAmount(*this, *trail, remain, kTrailSeconds).SetDelay(kTrailDelay);
  }
}

void ModeScreenHud::OnProgressBossPower(float remain) {
  m_powerTween.Kill();
  // The glow needs a remain of exactly 1, so a nearly full bar does not show it.
  Show(m_effectPower, remain == 1);
  if (!m_power) return;
  // The width is a share of the full one: a bar 300 wide at a remain of 0.5 is resized to 150, and
  // its height stays.
  m_powerTween =
      Animate(*m_power).Resize({m_sizeBarPower.x * remain, m_sizeBarPower.y}, kPowerSeconds).SetEase(Ease::Linear);
}

void ModeScreenHud::OnActiveWarningBoss(bool active) {
  if (!m_warningBoss) return;
  m_warningBoss->object().SetActive(active);
  if (!active) return;
  GameExtension::Play(*m_warningBoss, std::string(kWarningClip), false,
                      [this] { m_warningBoss->object().SetActive(false); });
}

void ModeScreenHud::OnSpinUI(Point itemPos) {
  if (!m_rectButtonSpin) return;
  Object& button = m_rectButtonSpin->object();
  if (MainModel::spinQuantityIngame <= 0) {
    // The button shrinks away once; further events without spins left find the flag down and do
    // nothing.
    if (!m_showSpinUI) return;
    m_showSpinUI = false;
    // The scale tween belongs to the object and the slide to its rect, so both have to be stopped.
    KillTweens(button);
    KillTweens(*m_rectButtonSpin);
    Animate(button).Scale(0, kSpinHideSeconds);
    return;
  }
  // Comes before the check below, so the panel opens by itself at each event with spins left, even
  // when the button is already out.
  if (RemoteConfig::showSpinInGameAuto) ShowPannelSpinOnclick();
  if (m_showSpinUI) return;
  m_showSpinUI = true;
  button.SetActive(true);
  m_rectButtonSpin->SetAnchoredPosition(kSpinButtonStart);
  // Hiding leaves the button at scale 0, so the scale is restored before it slides in from 350 to
  // -110.
  button.SetLocalScale(1);
  KillTweens(button);
  KillTweens(*m_rectButtonSpin);
  Animate(*m_rectButtonSpin).MoveAnchored({kSpinButtonRestX, kSpinButtonStart.y}, kSpinSlideSeconds);
  Ref<Object> token = button.Find("item-spin");
  if (!itemPos || !token) return;
  // While it grows, the token hangs under the HUD itself, so the sliding button does not carry it
  // along.
  token->SetParent(&object());
  token->SetPosition(*itemPos);
  token->SetLocalScale(0);
  token->SetActive(true);
  Ref<Object> owner = &button;
  Animate(*token).Scale(1, kSpinTokenPop).InRealTime().OnComplete([this, token, owner] {
    // Back under the button with its world place kept, the token flies to local zero and so lands
    // on the button even if that is still moving.
    token->SetParent(owner.Get(), Keep::World);
    Animate(*token).MoveLocal({}, kFlightSeconds).SetEase(Ease::InCubic).InRealTime().OnComplete([token] {
      token->SetActive(false);
    });
  });
}

void ModeScreenHud::OnDoorWin(Vec2 /*startPosition*/, Vec2 /*finishPosition*/) {
  m_buttonSkip->interactable = false;
  if (Image* image = m_buttonSkip->Get<Image>()) image->grey = true;
}

void ModeScreenHud::OnBoostHeal(bool active, float percent) {
  if (active) GameController::UpdateHealth(static_cast<int>(percent / kFullHealth * kFullHealth));
}

void ModeScreenHud::OnBoostHealOnKill(bool active) {
  Show(m_boostHealOnKill, active);
  if (active) GameExtension::ScaleObject(*this, *m_boostHealOnKill, 0, 1, kBadgePopSeconds);
}

void ModeScreenHud::OnBuffHeart(Vec2 savePoint) {
  Object* avatar = PlayerBarChild("avatar");
  // Without an avatar the heart starts at its target, so the flight covers no distance but still
  // ends in the revival.
  BuffHeart(savePoint, avatar ? avatar->Position() : savePoint);
}

void ModeScreenHud::OnBuffPetHeart(Vec2 savePoint, Vec2 petPoint) { BuffHeart(savePoint, petPoint); }

// The revival waits for the heart to land, so each path through here has to end in DoRevival;
// without a heart it is called at once.
void ModeScreenHud::BuffHeart(Vec2 targetPoint, Vec2 startPoint) {
  Ref<Object> heart = PlayerBarChild("item-heart");
  if (!heart) {
    GameController::DoRevival();
    return;
  }
  // OnUpdateHeart flies this same object, so a flight under way is stopped before it is moved.
  KillTweens(*heart);
  heart->SetPosition(targetPoint);
  // The target is visited first only to read its local position; the heart then goes to its real
  // start.
  const Vec2 remembered = heart->LocalPosition();
  heart->SetPosition(startPoint);
  heart->SetLocalScale(0);
  heart->SetActive(true);
  Ref<Image> image = heart->Get<Image>();
  Animate(*heart).Scale(1, kRevivalGrow);
  auto fly = [this, heart, remembered] {
    Animate(*heart).MoveLocal(remembered, kFlightSeconds).SetEase(Ease::InCubic).OnComplete([heart] {
      heart->SetActive(false);
      GameController::DoRevival();
    });
  };
  // Without an image the flight starts at once, beside the growth, and the revival comes after 0.8
  // s. With one, the 0.5 s fade-in goes first, which makes it 1.3 s.
  if (!image) return fly();
  image->color.a = 0;
  Animate(*image).Fade(1, kRevivalGrow).OnComplete(fly);
}

void ModeScreenHud::ShowPanelPauseOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  Show(m_panelPause, true);
}

// OnSpinUI also calls this without a click, and the sound, the tracking and the pause come with it
// then too.
void ModeScreenHud::ShowPannelSpinOnclick() {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  TrackingManager::ImpressionButton(std::string(kImpressionSpin));
  Show(m_panelSpin, true);
  GameController::PauseAllProcessGame(true);
}
