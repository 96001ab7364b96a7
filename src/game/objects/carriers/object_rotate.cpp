/*
 * Drives the rotation through one tween that writes the object's angle as it runs. Creation turns
 * two world points into the start and end angles, and start-up plays at once only when no key is
 * set. Otherwise a matching trigger event toggles between play and pause or, where inversion is
 * allowed, turns a motion already begun the other way.
 */
#include <string>

#include "engine/physics/rigidbody.h"
#include "game/core/hubs/game_controller.h"

/// Turns its object, in full turns or in a sweep between two angles, started, paused or reversed by a trigger key.
class ObjectRotate : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_timeRotate", m_timeRotate)("m_useLimits", m_useLimits)("m_minAngle", m_minAngle)(
        "m_maxAngle", m_maxAngle)("m_clockwise", m_clockwise)("m_loop", m_loop)("m_loopType", m_loopType)("m_canInvert",
                                                                                                          m_canInvert);
  }

  void Play() {
    // Stopping only sets the time scale to 0, so a paused tween is picked up where it stood
    // instead of a second one being started.
    if (m_tweener.IsAlive()) {
      m_tweener.SetTimeScale(1);
      return;
    }
    if (m_useLimits) {
      m_minAngleValue = Wrap(m_minAngleValue);
      m_maxAngleValue = Wrap(m_maxAngleValue);
      const float a = m_minAngleValue;
      const float b = m_maxAngleValue;
      float offset = 0;
      float from = a;
      float to = b;
      // The sweep crosses 0 degrees when the chosen direction needs it.
      if (m_clockwise && a < b) {
        // From 30 to 90 clockwise: the offset is 330 and the tween runs 360 to 60, so the angles
        // written go from 30 down to -270, which is 90 again.
        offset = kTurn - a;
        from = kTurn;
        to = b - a;
      } else if (!m_clockwise && a > b) {
        // From 300 to 40 the other way: the offset is 60 and the tween runs 0 to 100, written as
        // -60 up to 40.
        offset = kTurn - a;
        from = 0;
        to = b + offset;
      }
      m_tweener = TweenValue(from, to, m_timeRotate, [this, offset](float angle) { Apply(angle - offset); })
                      .SetEase(Ease::Linear)
                      .OnKill([this] { m_tweenerKilled = true; });
      m_tweenerKilled = false;
    } else {
      const float turn = m_clockwise ? -kTurn : kTurn;
      m_tweener = TweenValue(0.0f, turn, m_timeRotate, [this](float angle) { Apply(angle); }).SetEase(Ease::Linear);
    }
    if (m_loop) m_tweener.SetLoops(Tween::kForever, m_loopType);
  }
  void Stop() { m_tweener.SetTimeScale(0); }

 private:
  static constexpr float kTurn = 360;  // degrees

  // Adds one turn at most: -90 becomes 270.
  static float Wrap(float degrees) { return degrees < 0 ? degrees + kTurn : degrees; }
  float AngleTo(Vec2 point) const { return (point - Position()).Angle(); }

  void OnCreate() override {
    GameController::triggerEvent.Subscribe(this, &ObjectRotate::OnTrigger);
    m_state = false;
    m_rig = Get<Rigidbody>();
    // Measured once, from where the object stands at creation; moving it later does not change the
    // sweep.
    m_minAngleValue = AngleTo(m_minAngle);
    m_maxAngleValue = AngleTo(m_maxAngle);
    if (m_useLimits) object().SetRotation(m_minAngleValue);
  }

  void OnStart() override {
    if (!m_key.empty()) return;
    m_state = true;
    Play();
  }

  void OnDestroy() override {
    KillTweens(object());
    m_tweener.Kill();
  }

  void Apply(float degrees) {
    // Writing the placement turns the body with it.
    object().SetRotation(degrees);
  }

  void OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOn = m_state;
    m_state = !m_state;
    if (m_canInvert && (m_tweener.IsAlive() || m_tweenerKilled)) {
      if (m_useLimits && m_tweenerKilled) {
        // Dropping the handle keeps `Play` off its resume path. Swapping the ends together with
        // the direction sends a finished sweep back over the same arc: 30 up to 90 becomes 90 down
        // to 30.
        m_tweener = {};
        m_backwards = false;
        m_clockwise = !m_clockwise;
        std::swap(m_minAngleValue, m_maxAngleValue);
        Play();
      } else if (m_backwards) {
        m_backwards = false;
        m_tweener.PlayForward();
      } else {
        m_backwards = true;
        m_tweener.PlayBackwards();
      }
      return;
    }
    if (!wasOn) {
      Play();
    } else {
      Stop();
    }
  }

  std::string m_key;
  float m_timeRotate = 1;  // seconds of a turn or a sweep
  bool m_useLimits = true;
  Vec2 m_minAngle;  // world point whose direction gives the start angle
  Vec2 m_maxAngle;
  bool m_clockwise = false;
  bool m_loop = false;
  LoopType m_loopType = LoopType::Yoyo;
  bool m_canInvert = false;
  Ref<Rigidbody> m_rig;
  bool m_state = false;
  Tween m_tweener;
  float m_minAngleValue = 0;
  float m_maxAngleValue = 0;
  bool m_tweenerKilled = false;
  bool m_backwards = false;
};
REGISTER_COMPONENT(ObjectRotate);
