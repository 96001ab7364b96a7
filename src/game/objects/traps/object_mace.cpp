/*
 * Moves the mace with one tween, forwards to fall and backwards to rise, whose callbacks pass
 * control along. Entering the zone runs IDropCycle, which shakes, waits and calls Drop; landing
 * calls Smash, whose IWaitEnd reverses the tween; arriving back at the top calls Rest. There
 * m_shake, set while the player is inside, decides between another cycle and setting m_stop, which
 * marks that no cycle is under way.
 */
#include "game/objects/traps/object_mace.h"

#include "engine/anim/ease.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/core/sound_manager.h"
#include "game/objects/traps/trap_contact.h"

REGISTER_COMPONENT(ObjectMace);

namespace {
constexpr std::string_view kShakeClip = "rung";
constexpr std::string_view kIdleClip = "idle";
}  // namespace

void ObjectMace::Describe(Fields& f) {
  f("m_timeWaitStart", m_timeWaitStart)("m_timeMove", m_timeMove)("m_timeWaitEnd", m_timeWaitEnd)("m_healthReduce",
                                                                                                  m_healthReduce)
      .Required("m_body", m_body)
      .Required("m_line", m_line)("m_layer", m_layer)
      .Required("m_spine", m_spine);
}

void ObjectMace::OnStart() {
  // The zone's width also serves as the range of the sounds.
  if (auto* zone = Get<BoxCollider>()) m_range = zone->Size().x;
  m_chainRest = m_line->size.y;
  m_startPos = m_body->Position();
  const Vec2 down = m_body->World().Vector({0, -1}).Normalized();
  const RaycastHit hit = Physics::Raycast(m_startPos, down, Physics::kUnlimited, m_layer);
  // With no ground below, both ends are the same point: the cycle still runs, but the mace stays
  // in place.
  m_endPos = hit.collider ? hit.point : m_startPos;
  m_stop = true;
  After(NextFrame(), [this] { m_spine->SetAnimation(0, kIdleClip, true); });
}

void ObjectMace::OnDestroy() {
  // The tween is kept alive between drops and its callbacks use this object, so it must end with
  // it.
  m_tween.Kill();
  StopChainSound();
}

void ObjectMace::OnTriggerEnter(Collider& other) {
  if (!IsPlayerPart(other, false)) return;
  m_shake = true;
  // Coming back in mid-cycle only sets m_shake, which Rest reads at the top; a second cycle never
  // overlaps the first.
  if (m_stop) Run(IDropCycle());
}

void ObjectMace::OnTriggerExit(Collider& other) {
  if (IsPlayerPart(other, false)) m_shake = false;
}

Routine ObjectMace::IDropCycle() {
  // Cleared before the first wait, so that leaving and re-entering during the shake cannot start
  // another cycle.
  m_stop = false;
  m_spine->SetAnimation(0, kShakeClip, true);
  co_await Seconds(m_timeWaitStart);
  m_spine->SetAnimation(0, kIdleClip, true);
  Drop();
  StartChainSound();
}

void ObjectMace::Drop() {
  if (m_tween.IsAlive()) {
    m_tween.PlayForward();
    return;
  }
  // Made once and kept: it plays backwards for the rise, along the same curve.
  m_tween = Animate(m_body)
                .Move(m_endPos, m_timeMove)
                .SetEase(Ease::InQuint)
                .KeepAlive()
                .OnUpdate([this] {
                  // With a rest length of 1, a body that has fallen 3 units hangs on 4 units of
                  // chain.
                  m_line->size = {m_line->size.x, (m_body->Position() - m_startPos).Length() + m_chainRest};
                })
                .OnComplete([this] { Smash(); })
                .OnRewind([this] { Rest(); });
}

void ObjectMace::Smash() {
  if (m_shake) GameController::ShakeCamera();
  Run(IWaitEnd());
  StopChainSound();
  if (Object* thud = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_MACE, m_range, false, Position())) {
    thud->SetPosition(m_body->Position());
  }
}

Routine ObjectMace::IWaitEnd() {
  co_await Seconds(m_timeWaitEnd);
  if (!m_tween.IsAlive()) co_return;
  StartChainSound();
  m_tween.PlayBackwards();
}

void ObjectMace::Rest() {
  if (m_shake) {
    Run(IDropCycle());
  } else {
    m_stop = true;
  }
  StopChainSound();
}

void ObjectMace::StartChainSound() {
  // An existing sound is kept, so two loops never play over each other.
  if (!m_sound) m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, m_range, true, Position());
}

void ObjectMace::StopChainSound() {
  if (m_sound) m_sound->Destroy();
  m_sound = nullptr;
}

/// The mace's head: it hurts the player it lands on or swings into.
class ObjectMaceChild : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_parent", m_parent); }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (IsPlayerPart(other, false)) HurtPlayer(m_parent->GetDamage());
  }

  Ref<ObjectMace> m_parent;
};
REGISTER_COMPONENT(ObjectMaceChild);
