/*
 * Times a row of puffs and gathers their touches in one place: a dust's trigger reports to the
 * trail on its parent object, which takes health only while the boss lives and only for the hero.
 */
#include "game/bosses/boss_shock_wave.h"

#include "game/core/hubs/game_controller.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBoss1Trail);
REGISTER_COMPONENT(ObjectBoss1Dust);

void ObjectBossTrail::OnEnable() { Run(DelayShowDust()); }

void ObjectBossTrail::OnDisable() {
  for (const Ref<Object>& dust : _dusts) {
    if (dust) dust->SetActive(false);
  }
}

Routine ObjectBossTrail::DelayShowDust() {
  // An empty entry still spends its interval. Five entries come out from 0 to 0.4 s, and the wave
  // goes off at 0.5 + 1 = 1.5 s.
  for (const Ref<Object>& dust : _dusts) {
    if (dust) dust->SetActive(true);
    co_await Seconds(kPuffInterval);
  }
  co_await Seconds(kLinger);
  object().SetActive(false);
}

void ObjectBossTrail::OnDustTouch(const Collider& other) {
  if (!m_boss || m_boss->isDead() || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-m_boss->bossDamage);
}

void ObjectBossDust::OnEnable() {
  // The first time it comes out, its look plays the burst by itself.
  if (_spine && _spine->GetSkeleton()) _spine->SetAnimation(0, kBurstClip, false);
  Run(DelayDisableCollider());
}

// Undoes DelayDisableCollider, so the puff can hurt again the next time it comes out.
void ObjectBossDust::OnDisable() { _collider->SetEnabled(true); }

Routine ObjectBossDust::DelayDisableCollider() {
  co_await Seconds(kHurtSeconds);
  _collider->SetEnabled(false);
}

void ObjectBossDust::OnTriggerEnter(Collider& other) {
  Object* parent = object().Parent();
  if (auto* trail = parent ? parent->Get<ObjectBossTrail>() : nullptr) trail->OnDustTouch(other);
}
