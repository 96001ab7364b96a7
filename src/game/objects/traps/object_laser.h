#pragma once

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"

/// A turning laser emitter with one or more beams, each cast every frame up to the first thing in its way, with
/// sparks where it ends. A beam that meets the player takes all of the player's health. A timer, a trigger key or
/// both switch all the beams off and on.
class ObjectLaser : public Component {
 public:
  enum class SwitchTime { None = 0, Auto = 1, Time = 2 };
  enum class State { On = 0, Off = 1 };

  void Describe(Fields& f) override;

  bool m_isActiveLaser() const { return m_currentState == State::On; }
  /// Switches every beam: a fade in, or a fade out after which the beams collapse; the sparks stop at once.
  void UpdateUIState();
  /// Keeps a timed mode only when its times can run, else leaves the emitter unswitched by time.
  void UpdateSwitchState();

 private:
  static constexpr float kFade = 0.2f;            // seconds
  static constexpr float kUnblockedLength = 100;  // units drawn when a beam meets nothing

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnTrigger(const std::string& key, bool state);
  Routine ISwapStateLaser();
  void CastBeam(std::size_t beam);

  float m_timeRotate = 1;
  bool m_useLimits = true;
  Vec2 m_minAngle;
  Vec2 m_maxAngle;
  bool m_clockwise = false;
  std::vector<Ref<SpriteRenderer>> m_lines;
  Ref<Object> m_startPoint;
  std::vector<Ref<Object>> m_endPoints;
  LayerMask m_layerMask;
  Ref<ParticleSystem> m_fx;
  bool m_lockRotate = false;
  SwitchTime m_switchState = SwitchTime::Auto;
  float m_timeSwitchState = -1;
  float m_timeStateOn = -1;
  float m_timeStateOff = -1;
  std::string m_keyTrigger;
  std::vector<Ref<ParticleSystem>> m_listEff;
  State m_currentState = State::On;
  Tween m_rotation;
};
