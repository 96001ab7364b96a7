/*
 * Patrols on a tween, and steers frame by frame once the sight component passes a live player to
 * Follow. IFollow then moves the flyer, while the two attack trigger actions drive a bite cycle in
 * which Attack and IWaitCompleted start each other for as long as the player stays in reach. Both
 * sides share two flags: m_attack means the player is in reach, and m_stopMove holds the flyer in
 * place until the cycle ends. A bite takes health at the clip's event, not at the trigger.
 */
#include "game/monsters/flyers/object_monster_fly2.h"

#include <cmath>

#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/flyers/flyer_death.h"
#include "game/monsters/flyers/flyer_target.h"
#include "game/monsters/monster_death.h"

REGISTER_COMPONENT(ObjectMonsterFly2);
REGISTER_COMPONENT(ObjectMonsterFly2Body);
REGISTER_COMPONENT(ObjectMonsterFly2Range);

namespace {
constexpr std::string_view kBiteSound = "fly_bite";
constexpr float kBiteHearing = 30;  // units
}  // namespace

void ObjectMonsterFly2::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_path", m_path)
      .Required("m_colliderRange", m_colliderRange)("m_moveTime", m_moveTime)("m_healthReduce", m_healthReduce)(
          "m_ignoreFlip", m_ignoreFlip)("m_scaleEffectDead", m_scaleEffectDead)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_rigidbody", m_rigidbody)("m_isFollowPlayer", m_isFollowPlayer)("m_range", m_range)(
          "m_speedFollowPlayer", m_speedFollowPlayer)
      .Required("m_dropCoinMonster", m_dropCoinMonster)
      .Required("m_rangeFollow", m_rangeFollow);
  f.Action("OnAttackTriggerEnter", &ObjectMonsterFly2::OnAttackTriggerEnter)
      .Action("OnAttackTriggerExit", &ObjectMonsterFly2::OnAttackTriggerExit);
}

void ObjectMonsterFly2::OnCreate() {
  ObjectBase::OnCreate();
  m_flight.Remember(object());
  m_baseSpeed = m_speedFollowPlayer;
  m_attack = m_stopMove = false;
}

void ObjectMonsterFly2::OnEnable() {
  // Re-arm the children, so contacts that began while it was away are seen again.
  m_attack = m_stopMove = false;
  m_rangeFollow->SetActive(false);
  m_rangeFollow->SetActive(true);
  m_body->SetActive(false);
  m_body->SetActive(true);
}

void ObjectMonsterFly2::OnStart() {
  // Shot down while its spawner still held it switched off: it stays where it fell.
  if (isDead()) return;
  m_flight.Start(*this, m_path, m_moveTime);
  spine->Tracks().onEvent.Subscribe(this, &ObjectMonsterFly2::OnEventAttack);
}

void ObjectMonsterFly2::OnDestroy() {
  ObjectBase::OnDestroy();
  StopRoutines();
  KillTweens(object());
}

void ObjectMonsterFly2::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_ignoreFlip) return;
  m_flight.Face(object(), FlyerPath::Facing::TurnOnStandstill);
}

void ObjectMonsterFly2::Follow(Object& player, std::function<void()> onRestart) {
  if (!m_isFollowPlayer) return;
  // Paused rather than killed, because IFollow resumes the same patrol when the chase ends. Face
  // does nothing meanwhile, so IFollow turns the flyer itself.
  m_flight.Pause();
  Run(IFollow(&player, std::move(onRestart)));
}

Routine ObjectMonsterFly2::IFollow(Ref<Object> target, std::function<void()> onRestart) {
  // True at first and after each frame in which the flyer was free to move. The death checks and
  // the aim are renewed only then; while it is hurt, biting or held, the loop just waits with the
  // last direction.
  bool moved = true;
  Vec2 direction;
  for (;;) {
    if (moved) {
      if (isDead()) co_return;
      if (!target || !FlyerTarget::IsAlive()) {
        m_attack = false;
        m_flight.Resume();
        if (onRestart) onRestart();
        co_return;
      }
      const Vec2 player = target->Position();
      // Hovers on the side it comes from: for a player at (10, 0) and a flyer at x 4 the aim is
      // (9, 2), and for a flyer at x 15 it is (11, 2).
      const Vec2 aim = player + Vec2{player.x > Position().x ? -kHover.x : kHover.x, kHover.y};
      direction = aim - Position();
      if (!m_ignoreFlip) {
        const float x = std::abs(m_flight.baseScale().x);
        // A negative x scale faces right. The sign follows the way to the hover point, not to the
        // player, and the size comes from the remembered scale.
        object().SetLocalScale({direction.x > 0 ? -x : x, m_flight.baseScale().y});
      }
    }
    moved = false;
    if (!hurting && !m_attack && !m_stopMove) {
      // Close to the hover point the step is skipped, as a direction of almost no length cannot be
      // normalised usefully. The frame still counts as moved, so the aim is renewed.
      if (direction.Length() >= kEpsilon) {
        SetPosition(Position() + direction.Normalized() * m_speedFollowPlayer * Clock::Delta());
      }
      moved = true;
    }
    co_await NextFrame();
  }
}

void ObjectMonsterFly2::OnAttackTriggerEnter(Collider* other) {
  if (!other || !PlayerContact::IsPlayer(*other) || m_attack) return;
  // Leaving reach clears only m_attack. m_stopMove stays set until IWaitCompleted finds the player
  // gone, so a bite under way is finished on the spot.
  m_attack = m_stopMove = true;
  m_routineAttack.Stop();
  m_routineAttack = Run(Attack(kBiteDelay));
}

void ObjectMonsterFly2::OnAttackTriggerExit(Collider* other) {
  if (other && PlayerContact::IsPlayer(*other) && m_attack) m_attack = false;
}

Routine ObjectMonsterFly2::Attack(float duration) {
  co_await Seconds(duration);
  float length = 0;
  // Without a track entry the length stays 0, and the next stage follows with no real wait.
  if (Ref<TrackEntry> bite = spine->SetAnimation(0, ANIM_ATTACK, false)) length = bite->EndTime();
  m_routineAttack = Run(IWaitCompleted(length));
}

Routine ObjectMonsterFly2::IWaitCompleted(float duration) {
  co_await Seconds(duration);
  // Still in reach after the whole clip: bite again without flying in between.
  if (m_attack) {
    m_routineAttack.Stop();
    m_routineAttack = Run(Attack(kBiteDelay));
    co_return;
  }
  spine->SetAnimation(0, ANIM_FLY, true);
  m_stopMove = false;
}

void ObjectMonsterFly2::OnEventAttack(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != ANIM_ATTACK) return;
  SoundManager::PlaySound3D(kBiteSound, kBiteHearing, false, Position());
  // The sound plays for each bite, but health is lost only if the player is still in reach at this
  // moment of the clip.
  if (m_attack) GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFly2::AdjustRange() { m_colliderRange->SetRadius(m_range); }

void ObjectMonsterFly2::Dead() {
  ObjectBase::Dead();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kCryDistance);
  m_dropCoinMonster->Send("Drop", coin);
  const float length = FlyerDeath::StopAndPlayDead(*this, m_flight, m_rigidbody.Get(), m_body.Get(), m_effectDead.Get(),
                                                   m_scaleEffectDead);
  // The blast comes a third of the way through the returned length: for 1.5 seconds, after 0.5.
  // The object is destroyed later than that, so the routine has time to run.
  Run(MonsterDeath::IExplode(Position(), length / 3));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterFly2::DOSlowSpeed() {
  if (!m_flight.Exists() || isDead()) return;
  m_flight.SetTimeScale(kHitSlowdown);
  // Scaled from the stored base, not from the present speed, so repeated hits do not add up: 2.5
  // becomes 1.25 however often this runs.
  m_speedFollowPlayer = m_baseSpeed * kHitSlowdown;
}

void ObjectMonsterFly2::DoResumeSpeed() {
  if (!m_flight.Exists() || isDead()) return;
  m_flight.SetTimeScale(1);
  m_speedFollowPlayer = m_baseSpeed;
}

void ObjectMonsterFly2Body::OnTriggerEnter(Collider& other) {
  if (!_monster->isDead() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-_monster->healthReduce());
  }
}

void ObjectMonsterFly2Range::OnCreate() { m_collider = Get<Collider>(); }

void ObjectMonsterFly2Range::OnTriggerEnter(Collider& other) {
  if (!FlyerTarget::IsLivePlayer(other)) return;
  Object* player = FlyerTarget::Character(other);
  if (!player) return;
  // Switched off so that further contacts do not start a second chase; the callback switches it on
  // again when IFollow gives up on the player.
  if (m_collider) m_collider->SetEnabled(false);
  _monster->Follow(*player, [collider = m_collider] {
    if (collider) collider->SetEnabled(true);
  });
}
