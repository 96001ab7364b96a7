/*
 * Takes damage through Broken and keeps the animation, the health bar and the solid collider in
 * step with it. Each hit restarts the timer that hides the bar and the tween that trails the white
 * part behind the red. The last hit turns the collider off at once, while the object itself stays
 * until the break clip completes. _isBroken is the latch that ends all further damage.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"

/// A wall the player shoots down. The player's shots find it by its tag and hand it their damage; it shows a small
/// hit-point bar with a trailing white part, shudders at each hit and bursts at the last, letting the way open.
class ObjectDoorHealth : public Component {
 public:
  /// Width in units of the red bar at full health.
  static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;

  void Describe(Fields& f) override {
    f("_health", _health)
        .Required("_healthProgress", _healthProgress)
        .Required("_healthBlack", _healthBlack)
        .Required("_spine", _spine)
        .Required("_collider", _collider)("m_audio", m_audio)
        .Action("Broken", &ObjectDoorHealth::Broken);
  }

  void Broken(int damage) {
    // Shots that land while the break clip plays change nothing.
    if (_isBroken) return;
    _curHealth -= damage;
    if (_curHealth <= 0) {
      if (m_audio) SoundManager::PlaySound3D(m_audio, kHearing, false, Position());
      // Clamped so that an overkill hit cannot give the bar a negative width.
      _curHealth = 0;
      // Must be set before UpdateHealthProgress below, which reads it to open the way.
      _isBroken = true;
      _spine->SetAnimation(0, kBreakClip, false);
    } else {
      SoundManager::PlaySound3D(GameConstant::AUDIO_SLASH_BLOOD, kHearing, false, Position());
      _spine->SetAnimation(0, kHitClip, false);
    }
    // Without this stop, the timer of an earlier hit would hide the bar too soon after this one.
    _hpTimer.Stop();
    _hpTimer = Run(IHideHp());
    UpdateHealthProgress();
  }

  /// Turns the solid collider off: the way is open.
  void Dead() { _collider->SetEnabled(false); }

  bool IsBroken() const { return _isBroken; }
  int CurrentHealth() const { return _curHealth; }

 private:
  static constexpr float kHearing = 5;
  static constexpr float kHideBarAfter = 1.5f;  // seconds after the last hit
  static constexpr float kTrailDelay = 0.3f;
  static constexpr float kTrailTime = 0.2f;
  static constexpr std::string_view kHitClip = "hit";
  static constexpr std::string_view kIdleClip = "dong_idle";
  static constexpr std::string_view kBreakClip = "pha";

  void OnStart() override {
    _isBroken = false;
    _curHealth = _health;
    _spine->Tracks().onComplete.Subscribe(this, &ObjectDoorHealth::OnComplete);
    UpdateHealthProgress();
  }
  // The tween's callbacks capture this object, so the tween must not outlive it.
  void OnDestroy() override { _hpTweener.Kill(); }

  // A finished hit clip returns to the looping idle; a finished break clip removes the wall from
  // play.
  void OnComplete(TrackEntry& entry) {
    if (entry.Name() == kHitClip) {
      _spine->SetAnimation(0, kIdleClip, true);
    } else if (entry.Name() == kBreakClip) {
      object().SetActive(false);
    }
  }

  // The red bar's parent holds the whole bar, so switching it shows or hides all the parts under
  // it.
  Object* Bar() const { return _healthProgress->object().Parent(); }

  Routine IHideHp() {
    Object* bar = Bar();
    if (!bar) co_return;
    bar->SetActive(true);
    co_await Seconds(kHideBarAfter);
    bar->SetActive(false);
  }

  void UpdateHealthProgress() {
    // Read before the red bar shrinks, because the white trail starts from this old width.
    const Vec2 size = _healthProgress->size;
    // At 40 of 100 health the width is 0.78125 * 0.4 = 0.3125. _health is the divisor and must be
    // above zero.
    const float to = MAX_WIDTH_PROGRESS * static_cast<float>(_curHealth) / static_cast<float>(_health);
    _healthProgress->size = {to, size.y};
    if (_isBroken) Dead();
    // A hit during an earlier trail replaces it, so two tweens never set the white width together.
    _hpTweener.Kill();
    _hpTweener = TweenValue(size.x, to, kTrailTime,
                            [this, height = size.y](float width) {
                              _healthBlack->size = {width, height};
                            })
                     .SetDelay(kTrailDelay)
                     .OnComplete([this] {
                       // After the breaking hit the bar goes when the trail ends, 0.3 + 0.2 = 0.5
                       // seconds on, instead of waiting the full 1.5.
                       if (!_isBroken) return;
                       _hpTimer.Stop();
                       if (Object* bar = Bar()) bar->SetActive(false);
                     });
  }

  // The starting health set by the designer; _curHealth is the running value, reset from it in
  // OnStart.
  int _health = 100;
  Ref<SpriteRenderer> _healthProgress;
  Ref<SpriteRenderer> _healthBlack;
  Ref<SkeletonAnimation> _spine;
  Ref<Collider> _collider;
  AudioClipPtr m_audio;
  int _curHealth = 100;
  bool _isBroken = false;
  Tween _hpTweener;
  RoutineHandle _hpTimer;
};
REGISTER_COMPONENT(ObjectDoorHealth);
