#pragma once

#include <functional>
#include <vector>

#include "game/core/enums.h"
#include "game/level/mode_screen.h"

class ProgressBar;

/// The screen of an arena, on the challenge mode's root: it starts the level, opens and closes the view around the
/// hero and keeps the shared HUD in step with the hubs. Its own pieces: the wave panel with its blink and the
/// new-wave banner, the booster badges, the trial weapon's badge and countdown, the revive offer, three seconds of
/// shield after a revive, the bonus gacha after every second revive, and the slow motion at the end of a wave.
class ChallengeScene : public ModeScreen {
 public:
  static constexpr float kSlowMotionScale = 0.2f;
  static constexpr float kImmortalSeconds = 3;
  static constexpr float kBonusGachaDelay = 2;
  static constexpr float kNewWaveSeconds = 2;

  void Describe(Fields& f) override;

  void InitUIChallenge(int waves);
  void OnUpdatePointChallenge(int remaining, Point position, int direction);
  void UpdatePointChallenge(int remaining);
  void OnTargetUpdate(TargetType type);
  void OnShowRevive(int seconds);
  void OnActiveBossChallenge(const Sprite* avatar, bool activeItem);
  void OnImmortalRevival();
  void OnBoostDamageUp(bool active, float percent);
  void OnChangeWeapon(int oldWeapon, int newWeapon);
  void OnNoticationNewWave(bool show);
  void OnBonusGachaRivive();
  void OnSlowMotion(float seconds, std::function<void()> callback);

  bool InSlowMotion() const { return m_slowMotions > 0; }

 private:
  void OnStart() override;
  void Subscribe() override;
  /// A wave's slow motion keeps its pace; only its own end lets time run fully again.
  float FreeTimeScale() const override { return InSlowMotion() ? kSlowMotionScale : 1; }
  /// Arenas freeze offline whatever the map level.
  bool FreezesOffline() const override { return true; }
  Routine IBlinkFillAmout(Ref<Image> fill, float duration);
  Routine IWaitNewWave(float duration);
  Routine IImmortalCountdown();
  Routine IWaitBonusRiviveChallenge();
  Routine IGunCountdown();
  Routine ISlowMotion(float seconds, std::function<void()> callback);

  Ref<Object> m_gun;
  Ref<ProgressBar> m_progressBar;
  Ref<Object> m_boostDamageBonus;
  Ref<Label> m_textDamageBonus;
  Ref<Rect> m_rectNewWave;
  std::vector<Color> m_colorProcess;

  RoutineHandle m_gunTimer;
  int m_slowMotions = 0;
};
