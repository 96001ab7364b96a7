#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

/// The head-up display that every mode screen shares: player panel (avatar, hearts, health), target counter, coins,
/// door and treasure keys, the notice pill, the boss panel, the lucky-wheel button and the pause button. Each mode
/// screen derives from it and wires the handlers to the hubs; the handlers are the same for all of them.
class ModeScreenHud : public Component {
 public:
  using Point = std::optional<Vec2>;

  void Describe(Fields& f) override;

  // Handlers of the hubs' events
  void InitUI(int maxPoint);
  void UpdatePointProgres(int remainPoint);
  void OnUpdatePoint(int remainPoint, Point startPos, int direction);
  void OnUpdateHealth(float percent, bool isPlus);
  void OnActiveKey(int count);
  void OnUpdateTreasureKey(int value, Point startPos, int direction);
  void OnReady();
  void OnUpdateCoinAnim(int coin);
  void OnUpdateHeart(int value, Point itemPos);
  void OnUpdateShard(Point itemPos);
  void OnNotice(const std::string& message);
  void OnChangeSkin(int oldSkin, int skin);
  void OnChangeCharacter(int skin, int weapon);
  void OnActiveBoss(const Sprite* avatar, bool activeItem);
  void OnHideBoss();
  void OnUpdateBossHp(float remain);
  void OnProgressBossPower(float remain);
  void OnActiveWarningBoss(bool active);
  void OnSpinUI(Point itemPos);
  void OnDoorWin(Vec2 startPosition, Vec2 finishPosition);
  void OnBoostHeal(bool active, float percent);
  void OnBoostHealOnKill(bool active);
  void OnBuffHeart(Vec2 savePoint);
  void OnBuffPetHeart(Vec2 savePoint, Vec2 petPoint);
  /// The revival heart: grows at `startPoint`, flies to `targetPoint`, then the player respawns.
  void BuffHeart(Vec2 targetPoint, Vec2 startPoint);

  // Buttons
  void ShowPanelPauseOnclick();
  void ShowPannelSpinOnclick();

  /// The door-key icon: where a held key starts its flight to its door.
  static inline Ref<Object> keyTarget;

  int CurrentCoins() const { return m_currentCoins; }

 protected:
  /// What the screen's start resets; call before the hub's first event.
  void ResetHud();
  /// Whether the map level shows the pause button.
  static bool PauseButtonAllowed();
  Object* PlayerBarChild(std::string_view path) const;

  Ref<Object> m_playerBar;
  Ref<Image> m_progress;
  Ref<Image> m_progressWhite;
  Ref<Rect> m_point;
  Ref<Object> m_boardCoin;
  Ref<Label> m_textCoin;
  Ref<Object> m_keyTarget;
  Ref<ClipPlayer> m_effectKey;
  Ref<AlphaGroup> m_objectTreasureKeys;
  std::vector<const Sprite*> m_spriteKeys;  // a filled slot, an empty one
  Ref<Object> m_noVideoAds;
  Ref<Object> m_bossBar;
  Ref<Rect> m_power;
  Ref<Object> m_effectPower;
  Ref<ClipPlayer> m_warningBoss;
  Ref<Object> m_panelBoostItems;
  Ref<Object> m_buttonPause;
  Ref<Object> m_panelPause;
  Ref<Button> m_buttonSkip;
  Ref<Rect> m_rectButtonSpin;
  Ref<Object> m_panelSpin;
  Ref<Object> m_boostHealOnKill;
  /// The time base of the counters where the mode screens differ.
  bool coinsInRealTime = true;
  bool heartsInRealTime = true;

  int m_maxPoint = 0;
  int m_keyQuantity = 0;
  Vec2 m_startPosNoVideo;
  bool m_showSpinUI = false;
  int m_currentCoins = 0;
  Tween m_coinTween;
  Tween m_powerTween;
  Vec2 m_sizeBarPower;

 private:
  void FlyKey(Object& slot, Object& keyTemp, Vec2 startPos, int direction);
};
