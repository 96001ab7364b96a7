/*
 * Takes a flyer from patrol to explosion through one trigger handler that sorts contacts by tag. A
 * tween moves it until a weapon contact leads to Dead, which kills the tween and gives the object
 * to physics. The next ground contact stops the simulation and plays the death clip, whose end
 * reaches OnDead. The flags m_dead and m_landed keep the handler from repeating a stage.
 */
#include "game/monsters/flyers/object_monster_fly1.h"

#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/flyers/flyer_path.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectMonsterFly1);
REGISTER_COMPONENT(ObjectMonsterFly1Child);

namespace {
constexpr std::string_view kDeadClip = "dead";
constexpr std::string_view kImpactSound = "weapon_impact_success";
}  // namespace

void ObjectMonsterFly1::Describe(Fields& f) {
  f("m_path", m_path)("m_moveTime", m_moveTime)("m_healthReduce", m_healthReduce)
      .Required("m_body", m_body)
      .Required("m_spine", m_spine)
      .Required("m_effectDead", m_effectDead)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_effectBlood", m_effectBlood);
}

void ObjectMonsterFly1::OnStart() {
  // It keeps no handle: the kill ends every tween on its position.
  FlyerPath path;
  path.Start(*this, m_path, m_moveTime);
}

void ObjectMonsterFly1::OnDestroy() { KillTweens(object()); }

void ObjectMonsterFly1::OnTriggerEnter(Collider& other) {
  const Object& hit = other.object();
  if (hit.HasTag(GameConstant::TAG_PLAYER)) {
    if (!m_dead && PlayerContact::IsPlayerCharacter(other)) GameController::UpdateHealth(-m_healthReduce);
  } else if (hit.HasTag(GameConstant::TAG_WEAPON)) {
    if (m_dead) return;
    SoundManager::PlaySound3D(kImpactSound, kImpactHearing, false, Position());
    InitEffectBlood();
    // With the flyer at x 3 and the weapon at x 5 this gives -1, so the knock is (-1000, 1500).
    // Equal x throws it to the right.
    Dead(Position().x < hit.Position().x ? -1 : 1);
  } else if (hit.HasTag(GameConstant::TAG_GROUND)) {
    // Ground counts only for a flyer already knocked down, and only once, so OnDead is subscribed
    // a single time.
    if (!m_dead || m_landed) return;
    m_landed = true;
    m_rigidbody->SetSimulated(false);
    m_spine->Tracks().onComplete.Subscribe(this, &ObjectMonsterFly1::OnDead);
    m_spine->SetAnimation(0, kDeadClip, false);
  }
}

void ObjectMonsterFly1::InitEffectBlood() {
  Object& blood = Spawn(*m_effectBlood, object().Parent(), Position());
  blood.Destroy(kBloodLife);
}

void ObjectMonsterFly1::Dead(int direction) {
  MonsterDeath::PlayCry(Position(), MonsterDeath::kQuietDistance);
  m_dead = true;
  // The patrol must end before physics takes over, or the tween would go on writing the position
  // during the fall.
  KillTweens(object());
  m_body->SetActive(false);
  m_rigidbody->SetType(BodyType::Dynamic);
  m_rigidbody->SetGravityScale(kFallGravity);
  m_rigidbody->SetMass(kFallMass);
  m_rigidbody->AddForce({static_cast<float>(direction) * kKnock.x, kKnock.y});
}

void ObjectMonsterFly1::OnDead(TrackEntry& entry) {
  if (entry.Name() != kDeadClip) return;
  MonsterDeath::PlayExplosion(Position(), MonsterDeath::kNearExplodeDistance);
  const Vec2 at = m_body->Position();
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, {1, 1});
  object().Destroy();
}

void ObjectMonsterFly1Child::OnCreate() {
  if (Object* parent = object().Parent()) m_monster = parent->Get<ObjectMonsterFly1>();
}
