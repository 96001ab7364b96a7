/*
 * Runs the treasure room. Each showing picks a weapon and fills a pool with one gift per chest; a
 * click spends a key and draws a gift from the pool, but the gift is credited only when a trail
 * reaches the chest. The chest then plays its opening clip, whose end swaps the cover for the
 * gift. Buttons and key icons follow the key count and the gifts left, while a separate routine
 * fires the weapon on the stage until the room is left.
 */
#include "game/menus/chests/popup_treasure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupTreasureItem);
REGISTER_COMPONENT(PopupTreasure);

namespace {
constexpr const char* kCover = "cover";
constexpr const char* kGift = "fx";
constexpr const char* kGiftIcon = "fx/icon";
constexpr const char* kGiftText = "fx/text";
constexpr Vec2 kTrailBend{1, 1};  // world units from the key, so the trail arcs up and right
constexpr Vec2 kHitAbove{0, 1};
constexpr Color kRed{1, 0, 0, 1};

GameConfigObject* Games() { return ConfigLoader::instance ? &ConfigLoader::instance->games : nullptr; }

}  // namespace

// A chest

void PopupTreasureItem::OnStart() { InitComponent(); }

void PopupTreasureItem::InitComponent() {
  // A found cover marks the setup as done. OnStart, Init and Open all come through here in
  // whatever order, and a second subscription would run OnComplete twice for one clip.
  if (m_cover) return;
  Object* cover = object().Find(kCover);
  m_cover = cover ? cover->Get<ClipPlayer>() : nullptr;
  m_gift = object().Find(kGift);
  m_giftIcon = Widgets::ImageAt(&object(), kGiftIcon);
  m_text = Widgets::LabelAt(&object(), kGiftText);
  if (m_cover) m_cover->endedEvent.Subscribe(this, &PopupTreasureItem::OnComplete);
}

void PopupTreasureItem::Init() {
  InitComponent();
  m_opened = false;
  if (m_cover) m_cover->object().SetActive(true);
  Widgets::Show(m_gift, false);
  Run(DelayPlayAnim());
}

Routine PopupTreasureItem::DelayPlayAnim() {
  co_await Frames(2);
  // A chest opened during the two frames keeps its opening clip instead of falling back to idle.
  if (m_cover && !m_opened) m_cover->Play(kIdle);
}

Image* PopupTreasureItem::Open(int quantity) {
  InitComponent();
  m_opened = true;
  Widgets::SetText(m_text, quantity > 0 ? "+" + std::to_string(quantity) : "");
  if (m_cover) m_cover->Play(kOpen);
  return m_giftIcon;
}

Image* PopupTreasureItem::Open(const Sprite* sprite, int quantity) {
  InitComponent();
  Widgets::SetSprite(m_giftIcon, sprite);
  return Open(quantity);
}

void PopupTreasureItem::OnComplete(const std::string& clip) {
  // The end of any other clip must leave the cover in place.
  if (clip != kOpen) return;
  if (m_cover) m_cover->object().SetActive(false);
  Widgets::Show(m_gift, true);
  SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false);
}

// The room

void PopupTreasure::Describe(Fields& f) {
  f.Required("m_weaponSpine", m_weaponSpine)
      .Required("m_buttonGet", m_buttonGet)
      .Required("m_buttonBack", m_buttonBack)
      .Required("m_objectItems", m_objectItems)
      .Required("m_imageKeys", m_imageKeys)
      .Required("m_spriteKeys", m_spriteKeys)
      .Required("m_spriteGifts", m_spriteGifts)
      .Required("m_effectHitSkin", m_effectHitSkin)
      .Required("m_gunHead", m_gunHead)
      .Required("m_effectTrail", m_effectTrail)
      .Required("m_bullet", m_bullet)
      .Action("ItemOnclick", &PopupTreasure::ItemOnclick)
      .Action("GetKeyOnclick", &PopupTreasure::GetKeyOnclick)
      .Action("BackOnclick", &PopupTreasure::BackOnclick);
}

int PopupTreasure::GetRandomWeapon() {
  std::vector<int> missing;
  for (int weapon : WEAPON_REWARD) {
    if (std::ranges::find(MainModel::unlockWeapons, weapon) == MainModel::unlockWeapons.end())
      missing.push_back(weapon);
  }
  // When the player owns every weapon in the list, its first entry is used again, so there is
  // always a weapon to show.
  return missing.empty() ? WEAPON_REWARD.front() : Random::Pick(missing);
}

void PopupTreasure::OnEnable() {
  m_blinkKey = {};
  m_stopFire = false;
  m_chestOpened = 0;
  m_weapon = GetRandomWeapon();
  // The weapon goes in first, at index 0, and ItemOnclick relies on that place to hold it back.
  // The loop adds one gift for each remaining chest, so the pool and the grid start out equal in
  // size.
  m_gifts = {static_cast<int>(Reward::Weapon)};
  for (std::size_t i = 1; i < m_objectItems.size(); ++i) {
    // The upper bound is exclusive: draws 0 to 7 give coins, 8 and 9 give hearts.
    m_gifts.push_back(static_cast<int>(Random::Int(0, kShares) < kCoinShare ? Reward::Coin : Reward::Heart));
  }
  Run(ResetUI());
  MainController::updateKeyTreasureEvent.Subscribe(this, &PopupTreasure::OnUpdateKey);
  TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() {
  MainController::updateKeyTreasureEvent.Unsubscribe(this);
  StopRoutines();
  // Keys that were not spent go with the room.
  MainModel::keyQuantity = 0;
  // The stored count is cleared along with the one in the model, or the unspent keys would return
  // after a restart.
  Store::SetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, 0);
  Store::Flush();
}

Routine PopupTreasure::ResetUI() {
  co_await Frames(2);
  m_canGetAds = true;
  // OnDisplay leaves a visible Back button alone, so it has to be hidden first for a new showing
  // to decide afresh.
  Widgets::Show(m_buttonBack, false);
  OnDisplay();
  if (Games()) Widgets::SetSprite(m_weaponSpine, Games()->GetWeaponAvatar(m_weapon));
  for (Object* chest : m_objectItems) {
    if (!chest) continue;
    if (auto* item = chest->Get<PopupTreasureItem>()) item->Init();
    if (auto* button = chest->Get<Button>()) button->interactable = true;
  }
  if (Games()) {
    if (const std::optional<WeaponInfo> weapon = Games()->GetWeapon(m_weapon)) Run(ICreateBullet(*weapon));
  }
}

bool PopupTreasure::CanLeave() const {
  // Keys left over once every chest is open would keep the room shut: with nothing left to open, Back shows too.
  return MainModel::keyQuantity <= 0 || m_gifts.empty();
}

void PopupTreasure::SetKeySprites() {
  for (int i = 0; i < static_cast<int>(m_imageKeys.size()); ++i) {
    // With two keys, icons 0 and 1 take sprite 0 and the rest take sprite 1.
    const std::size_t sprite = i < MainModel::keyQuantity ? 0 : 1;
    if (sprite < m_spriteKeys.size()) Widgets::SetSprite(m_imageKeys[i], m_spriteKeys[sprite]);
  }
}

void PopupTreasure::OnDisplay() {
  m_canGetAds = !m_gifts.empty();
  if (!Widgets::Shown(m_buttonBack)) Widgets::Show(m_buttonBack, CanLeave());
  Widgets::Show(m_buttonGet, MainModel::keyQuantity <= 0 && m_canGetAds);
  if (Image* first = m_imageKeys.front()) {
    m_rectBoardKey = first->object().Parent() ? first->object().Parent()->Get<Rect>() : nullptr;
  }
  if (m_rectBoardKey) {
    // The x is read before the board is moved to 0, because OnUpdateKey slides the board back to
    // it when the keys run out.
    m_distanceBoardKey = m_rectBoardKey->AnchoredPosition().x;
    m_rectBoardKey->SetAnchoredPosition({0, 0});
  }
  SetKeySprites();
}

void PopupTreasure::OnUpdateKey() {
  m_canGetAds = !m_gifts.empty();
  const bool noKey = MainModel::keyQuantity <= 0;
  // This only ever brings Back in, growing it after a delay. It never takes away a visible Back;
  // GetKeyOnclick does that itself once a video has given keys.
  if (!m_buttonBack->IsActiveSelf()) {
    const bool leave = CanLeave();
    m_buttonBack->SetActive(leave);
    if (leave) {
      m_buttonBack->SetLocalScale(0);
      Animate(*m_buttonBack).Scale(1, kGrowSeconds).SetDelay(kBackDelay);
    }
  }
  Object& get = *m_buttonGet;
  // The button grows in when the keys run out while gifts remain, and shrinks away when keys
  // arrive; the key board slides along with it. In the remaining cases it is set at once without
  // animation, for example hidden when the last gift is gone.
  if (!get.IsActiveSelf() && noKey && m_canGetAds) {
    get.SetActive(true);
    get.SetLocalScale(0);
    Animate(get).Scale(1, kGetKeysGrow);
    if (m_rectBoardKey) {
      Animate(*m_rectBoardKey).MoveAnchored({m_distanceBoardKey, 0}, kBoardSlideIn).SetEase(Ease::Linear);
    }
  } else if (get.IsActiveSelf() && !noKey && m_canGetAds) {
    // The button is switched off only after it has shrunk, and the Ref covers its being destroyed
    // in the meantime.
    Ref<Object> button = &get;
    Animate(get).Scale(0, kGetKeysGrow).OnComplete([button] {
      if (button) button->SetActive(false);
    });
    if (m_rectBoardKey) Animate(*m_rectBoardKey).MoveAnchored({0, 0}, kBoardSlideOut).SetEase(Ease::Linear);
  } else {
    get.SetActive(noKey && m_canGetAds);
  }
  SetKeySprites();
}

void PopupTreasure::ItemOnclick(int index) {
  Widgets::Click();
  if (index < 0 || index >= static_cast<int>(m_objectItems.size()) || !m_objectItems[index]) return;
  Object* chest = m_objectItems[index];
  if (MainModel::keyQuantity < 1) {
    NotEnoughKey();
    return;
  }
  auto* item = chest->Get<PopupTreasureItem>();
  if (m_gifts.empty() || !item || item->Opened()) return;
  // Opened() turns true only when the trail lands, so during the flight it is the disabled button
  // that keeps the same chest from taking a second key.
  if (auto* button = chest->Get<Button>()) button->interactable = false;
  const int last = static_cast<int>(m_gifts.size()) - 1;
  // While the weapon must wait it sits at index 0; with a remote setting at or above the chest count the draw would
  // have nothing left above 0, so it may then take the weapon too.
  const int lowest = std::min(m_chestOpened < RemoteConfig::chestHaveBestPrize ? 1 : 0, last);
  // The upper bound is exclusive, hence last + 1. With a remote setting of 3, the first three
  // openings draw from index 1 up, and the fourth is the first that can draw the weapon at index
  // 0.
  const int drawn = Random::Int(lowest, last + 1);
  const auto gift = static_cast<Reward>(m_gifts[drawn]);
  // The gift leaves the pool before the key is taken, so a refresh set off by the key change
  // already sees what is left. After the last chest the pool is empty and no further keys are
  // offered.
  m_gifts.erase(m_gifts.begin() + drawn);
  MainController::UpdateKeyTreasure(-1);
  // Must follow the spending of the key, because GetPositionKey works from the count that remains.
  const Vec2 start = GetPositionKey();
  const Vec2 end = chest->Position();
  Ref<PopupTreasureItem> opened = item;
  std::function<void()> arrival;
  switch (gift) {
    case Reward::Weapon:
    case Reward::Skin:
      arrival = [this, opened] {
        if (!opened) return;
        Image* icon = opened->Open(0);
        if (Games()) Widgets::SetSprite(icon, Games()->GetWeaponAvatar(m_weapon));
        MainController::BuyCoinWeapon(0, m_weapon);
        Run(HitBestPrize());
      };
      break;
    case Reward::Heart: {
      const int amount = Random::Pick(HEART_REWARDS);
      arrival = [this, opened, amount] {
        MainController::UpdateHeart(amount);
        // The gift sprites go by position: 0 for one heart, 1 for more, 2 for coins.
        const std::size_t sprite = amount == 1 ? 0 : 1;
        if (opened) opened->Open(sprite < m_spriteGifts.size() ? m_spriteGifts[sprite] : nullptr, amount);
      };
      break;
    }
    case Reward::Coin: {
      // Repeated entries in the table act as weights: 100 fills nine of the fifteen places, 800
      // only one. The amount is fixed here, so the credit and the text on the chest agree on
      // arrival.
      const int amount = Random::Pick(COIN_REWARDS);
      arrival = [this, opened, amount] {
        MainController::UpdateCoin(amount);
        if (opened) opened->Open(m_spriteGifts.size() > 2 ? m_spriteGifts[2] : nullptr, amount);
      };
      break;
    }
  }
  TrailEffectUnlockTreasure(start, end, std::move(arrival));
  ++m_chestOpened;
  OnUpdateKey();
}

Vec2 PopupTreasure::GetPositionKey() const {
  if (m_imageKeys.empty()) return object().Position();
  // After spending, the count equals the index of the icon just emptied: going from 3 keys to 2
  // gives icon 2. The clamp covers more keys than there are icons.
  const int index = std::clamp(MainModel::keyQuantity, 0, static_cast<int>(m_imageKeys.size()) - 1);
  return m_imageKeys[index] ? m_imageKeys[index]->object().Position() : object().Position();
}

void PopupTreasure::TrailEffectUnlockTreasure(Vec2 start, Vec2 end, std::function<void()> completed) {
  Object& trail = Instantiate(*m_effectTrail, &object());
  trail.SetPosition(start);
  trail.SetActive(true);
  Ref<Object> flying = &trail;
  Animate(trail)
      .FollowPath({start, start + kTrailBend, end}, Distance(start, end) / kTrailSpeed, PathType::CatmullRom)
      .SetEase(Ease::InCubic)
      .OnComplete([flying, completed = std::move(completed)] {
        if (completed) completed();
        if (flying) flying->Destroy();
      });
}

Routine PopupTreasure::HitBestPrize() {
  co_await Seconds(kHitDelay);
  m_effectHitSkin->SetPosition(m_weaponSpine->object().Position() + kHitAbove);
  m_effectHitSkin->SetActive(true);
  SoundManager::PlaySound(GameConstant::AUDIO_CHEER, false);
}

// The weapon is taken by value because the routine goes on after ResetUI's local copy is gone.
Routine PopupTreasure::ICreateBullet(WeaponInfo weapon) {
  co_await Seconds(kFireDelay);
  // Both speeds are divisors below, one for the pause between shots and one for the flight time.
  if (weapon.fireSpeed <= 0 || weapon.moveSpeed <= 0) co_return;
  while (!m_stopFire) {
    const int rays = std::max(weapon.rays, 1);
    const float step = rays >= 2 ? weapon.angle / static_cast<float>(rays - 1) : 0;
    const Vec2 origin = m_gunHead->Position();
    for (int i = 0; i < rays; ++i) {
      // Spreads the rays evenly around straight ahead: three rays over 30 degrees have a step of
      // 15 and fly at 15, 0 and -15. A single ray flies at 0, which also avoids dividing by rays -
      // 1.
      const float angle = rays >= 2 ? step * static_cast<float>(rays - 1 - i) - weapon.angle / 2 : 0;
      Object& bullet = Instantiate(*m_bullet, m_gunHead->Parent());
      bullet.SetActive(true);
      bullet.SetPosition(origin);
      bullet.SetLocalRotation(angle);
      bullet.SetLocalScale(weapon.bulletSize > 0 ? weapon.bulletSize * kBulletScale : kBulletScale);
      const float radians = angle * static_cast<float>(M_PI) / 180;
      const Vec2 to = origin + Vec2{std::cos(radians), std::sin(radians)} * kBulletReach;
      Ref<Object> shot = &bullet;
      // Every bullet covers the same kBulletReach on the stage; the weapon's range and speed only
      // set how long that takes.
      Animate(bullet).Move(to, weapon.range / weapon.moveSpeed).SetEase(Ease::Linear).OnComplete([shot] {
        if (shot) shot->Destroy();
      });
    }
    // The scale of 0.5 halves the rate of fire: a fireSpeed of 2 gives one volley a second.
    co_await Seconds(1 / (weapon.fireSpeed * kBulletScale));
  }
}

void PopupTreasure::GetKeyOnclick() {
  if (!m_canGetAds) return;
  Widgets::Click();
  if (!AdsManager::api) return;
  Ref<PopupTreasure> self = this;
  AdsManager::api->ShowVideoReward([self] {
    MainController::UpdateKeyTreasure(kKeysForVideo);
    TrackingManager::KeyTreasure();
    // The keys are given even if the room has closed during the video; only the button needs the
    // room. Back is hidden here because OnUpdateKey leaves a visible one in place.
    if (self) Widgets::Show(self->m_buttonBack, false);
  });
}

void PopupTreasure::NotEnoughKey() {
  VibrationExtension::Vibrate(kBuzzMilliseconds);
  // A blink cut short can leave the icons tinted, so they go back to white before the next one
  // starts.
  m_blinkKey.Stop();
  for (Image* key : m_imageKeys) {
    if (key) key->color = kWhite;
  }
  m_blinkKey = Run(IBlinkKey(kBlinkSeconds));
}

Routine PopupTreasure::IBlinkKey(float duration) {
  // One pass lasts two steps, 0.4 seconds. From 0.9 the remainder goes 0.9, 0.5, 0.1, which makes
  // three full blinks in 1.2 seconds.
  for (float left = duration; left > 0; left -= 2 * kBlinkStep) {
    for (Image* key : m_imageKeys) {
      if (key) Animate(*key).Tint(kRed, kBlinkTint);
    }
    co_await Seconds(kBlinkStep);
    for (Image* key : m_imageKeys) {
      if (key) Animate(*key).Tint(kWhite, kBlinkTint);
    }
    co_await Seconds(kBlinkStep);
  }
}

void PopupTreasure::BackOnclick() {
  Widgets::Click();
  // Ends the firing loop at its next check, without waiting for OnDisable to stop the routines.
  m_stopFire = true;
  MainController::ClosePopup(PopupType::Treasure);
}
