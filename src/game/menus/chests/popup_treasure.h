#pragma once

#include <array>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/core/records.h"

/// One closed chest of the treasure room: its cover, and the gift it shows once opened.
class PopupTreasureItem : public Component {
 public:
  void Describe(Fields&) override {}

  void Init();
  void InitComponent();
  /// Opens the cover on the gift: "+quantity" unless it is 0. Returns the gift's image.
  Image* Open(int quantity);
  Image* Open(const Sprite* sprite, int quantity);
  void OnComplete(const std::string& clip);

  bool Opened() const { return m_opened; }

 private:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kOpen = "open";

  void OnStart() override;
  Routine DelayPlayAnim();

  Ref<ClipPlayer> m_cover;
  Ref<Label> m_text;
  Ref<Image> m_giftIcon;
  Ref<Object> m_gift;
  bool m_opened = false;
};

/// The treasure room: a grid of chests opened with the keys picked up in levels, one key each. One hides the best
/// prize, a weapon shown firing on the stage; the others coins or hearts. A video gives three more keys while chests
/// are left. Keys not spent are lost when the room closes.
class PopupTreasure : public Component {
 public:
  enum class Reward { Weapon = 0, Skin = 1, Heart = 2, Coin = 3 };
  static constexpr std::array<int, 6> WEAPON_REWARD = {17, 5, 11, 13, 4, 12};
  static constexpr std::array<int, 15> COIN_REWARDS = {100, 100, 100, 100, 100, 100, 100, 100,
                                                       100, 200, 200, 300, 400, 500, 800};
  static constexpr std::array<int, 9> HEART_REWARDS = {1, 1, 1, 1, 1, 1, 1, 1, 2};

  void Describe(Fields& f) override;

  /// A chest's button, by the chest's place in the grid.
  void ItemOnclick(int chest);
  void GetKeyOnclick();
  void BackOnclick();
  void OnUpdateKey();
  static int GetRandomWeapon();

  const std::vector<int>& Gifts() const { return m_gifts; }
  int Weapon() const { return m_weapon; }

 private:
  static constexpr int kKeysForVideo = 3;
  static constexpr int kBuzzMilliseconds = 50;
  static constexpr float kBlinkSeconds = 0.9f;
  static constexpr float kBlinkStep = 0.2f;
  static constexpr float kBlinkTint = 0.15f;
  static constexpr float kHitDelay = 1.5f;
  static constexpr float kFireDelay = 1.5f;
  static constexpr float kBulletReach = 2.5f;  // world units
  static constexpr float kBulletScale = 0.5f;
  static constexpr float kTrailSpeed = 5;  // world units a second
  static constexpr float kBackDelay = 1;
  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kGetKeysGrow = 0.5f;
  static constexpr float kBoardSlideIn = 0.35f;
  static constexpr float kBoardSlideOut = 0.5f;
  static constexpr int kCoinShare = 8;  // of ten gifts after the weapon
  static constexpr int kShares = 10;

  void OnEnable() override;
  void OnDisable() override;
  void OnDisplay();
  bool CanLeave() const;
  Vec2 GetPositionKey() const;
  void TrailEffectUnlockTreasure(Vec2 start, Vec2 end, std::function<void()> completed);
  void NotEnoughKey();
  void SetKeySprites();
  Routine ResetUI();
  Routine HitBestPrize();
  Routine ICreateBullet(WeaponInfo weapon);
  Routine IBlinkKey(float duration);

  Ref<Image> m_weaponSpine;
  Ref<Object> m_buttonGet;
  Ref<Object> m_buttonBack;
  std::vector<Ref<Object>> m_objectItems;
  std::vector<Ref<Image>> m_imageKeys;
  std::vector<const Sprite*> m_spriteKeys;
  std::vector<const Sprite*> m_spriteGifts;
  Ref<Object> m_effectHitSkin;
  Ref<Object> m_gunHead;
  Ref<Object> m_effectTrail;
  Ref<Object> m_bullet;

  int m_weapon = 0;
  std::vector<int> m_gifts;
  bool m_canGetAds = false;
  int m_chestOpened = 0;
  bool m_stopFire = false;
  float m_distanceBoardKey = 0;
  Ref<Rect> m_rectBoardKey;
  RoutineHandle m_blinkKey;
};
