/*
 * Casts a ray per beam from a common centre through the beam's muzzle, stretches the line sprite
 * to the hit and moves a particle system there. OnStart aims the lines and creates the sparks,
 * then starts the switching routine and, unless locked, an endless rotation tween. Timer and key
 * both end in UpdateUIState, which flips the m_currentState that OnUpdate checks before casting.
 */
#include "game/objects/traps/object_laser.h"

#include "engine/anim/ease.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(ObjectLaser);

namespace {
constexpr float kFullTurn = 360;  // degrees
}  // namespace

void ObjectLaser::Describe(Fields& f) {
  f.ListensFromCreation();
  f("m_timeRotate", m_timeRotate)("m_useLimits", m_useLimits)("m_minAngle", m_minAngle)("m_maxAngle", m_maxAngle)(
      "m_clockwise", m_clockwise)
      .Required("m_lines", m_lines)
      .Required("m_startPoint", m_startPoint)
      .Required("m_endPoints", m_endPoints)("m_layerMask", m_layerMask)
      .Required("m_fx", m_fx)("m_lockRotate", m_lockRotate)("m_switchState", m_switchState)(
          "m_timeSwitchState", m_timeSwitchState)("m_timeStateOn", m_timeStateOn)("m_timeStateOff", m_timeStateOff)(
          "m_keyTrigger", m_keyTrigger);
}

void ObjectLaser::OnCreate() { GameController::triggerEvent.Subscribe(this, &ObjectLaser::OnTrigger); }

void ObjectLaser::OnStart() {
  m_currentState = State::On;
  m_listEff.clear();
  const Vec2 centre = m_startPoint->Position();
  for (std::size_t i = 0; i < m_lines.size() && i < m_endPoints.size(); ++i) {
    if (!m_lines[i] || !m_endPoints[i]) continue;
    Object& line = m_lines[i]->object();
    line.SetRotation((m_endPoints[i]->Position() - centre).Angle());
    line.SetPosition(m_endPoints[i]->Position());
    Ref<ParticleSystem> spark;
    spark = &Instantiate(*m_fx, &object());
    spark->object().SetActive(true);
    m_listEff.push_back(spark);
  }
  UpdateSwitchState();
  // Started before the m_lockRotate check, so an emitter that does not turn still switches.
  Run(ISwapStateLaser());
  if (m_lockRotate) return;
  if (m_useLimits) {
    // The limits are points, not angles: each gives the direction in which it lies from
    // m_startPoint.
    object().SetRotation((m_minAngle - centre).Angle());
    m_rotation = Animate()
                     .Rotate((m_maxAngle - centre).Angle(), m_timeRotate)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::kForever, LoopType::Yoyo);
  } else {
    // From a local rotation of 30 the target is 390, or -330 clockwise, and each further lap adds
    // another full turn.
    m_rotation = Animate()
                     .Spin(object().LocalRotation() + (m_clockwise ? -kFullTurn : kFullTurn), m_timeRotate)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::kForever, LoopType::Incremental);
  }
}

// The rotation loops for ever, so it has to be ended here.
void ObjectLaser::OnDestroy() { m_rotation.Kill(); }

void ObjectLaser::UpdateSwitchState() {
  if (m_switchState == SwitchTime::Time && (m_timeStateOn <= 0 || m_timeStateOff <= 0))
    m_switchState = SwitchTime::None;
  // The defaults are Auto with -1 seconds, so an emitter given no time becomes None and only its
  // key can switch it.
  if (m_switchState == SwitchTime::Auto && m_timeSwitchState <= 0) m_switchState = SwitchTime::None;
}

void ObjectLaser::OnUpdate() {
  // Once switched off, beams stop hurting at once, even while their lines are still fading.
  if (m_currentState != State::On) return;
  for (std::size_t i = 0; i < m_lines.size() && i < m_endPoints.size(); ++i) CastBeam(i);
}

void ObjectLaser::CastBeam(std::size_t beam) {
  const Ref<SpriteRenderer>& line = m_lines[beam];
  const Ref<Object>& muzzle = m_endPoints[beam];
  if (!line || !muzzle) return;
  ParticleSystem* spark = beam < m_listEff.size() ? m_listEff[beam].Get() : nullptr;
  const Vec2 centre = m_startPoint->Position();
  const RaycastHit hit = Physics::Raycast(centre, muzzle->Position() - centre, Physics::kUnlimited, m_layerMask);
  if (!hit.collider) {
    line->size = {kUnblockedLength, line->size.y};
    if (spark && spark->IsEmitting()) spark->Stop();
    return;
  }
  line->size = {Distance(hit.point, muzzle->Position()), line->size.y};
  if (hit.collider->object().HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-MainModel::health);
  if (!spark) return;
  if (!spark->IsEmitting()) spark->Play();
  spark->SetPosition(hit.point);
}

void ObjectLaser::OnTrigger(const std::string& key, bool /*state*/) {
  // An empty key never matches. The state is ignored, so raising the key with false toggles the
  // beams too.
  if (key.empty() || m_keyTrigger.empty() || key != m_keyTrigger) return;
  UpdateUIState();
}

void ObjectLaser::UpdateUIState() {
  m_currentState = m_currentState == State::On ? State::Off : State::On;
  const bool on = m_currentState == State::On;
  for (const Ref<SpriteRenderer>& line : m_lines) {
    if (!line) continue;
    Tween fade = Animate(line).Fade(on ? 1 : 0, kFade).SetEase(Ease::Linear);
    if (!on) {
      // The line is tested again because it may be gone by the end of the fade.
      fade.OnComplete([line] {
        if (line) line->size = {0, line->size.y};
      });
    }
  }
  // Sparks need no restart here: CastBeam plays them at the next hit.
  if (on) return;
  for (const Ref<ParticleSystem>& spark : m_listEff) {
    if (spark && spark->IsEmitting()) spark->Stop();
  }
}

Routine ObjectLaser::ISwapStateLaser() {
  while (true) {
    float wait = 0;
    if (m_switchState == SwitchTime::Time) {
      if (m_timeStateOn <= 0 || m_timeStateOff <= 0) co_return;
      // The wait follows the state now showing: 3 on and 1 off, starting on, flip at 3, 4, 7 and 8
      // seconds.
      wait = m_currentState == State::Off ? m_timeStateOff : m_timeStateOn;
    } else if (m_switchState == SwitchTime::Auto) {
      wait = m_timeSwitchState;
    }
    if (wait <= 0) co_return;
    co_await Seconds(wait);
    UpdateUIState();
  }
}
