#include "game/challenge/bosses/object_boss_challenge.h"

#include "game/core/hubs/game_controller.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBossChallenge);
REGISTER_COMPONENT(ObjectBossChallengePart);
void ObjectBossChallenge::Describe(Fields& f) {
  f.ListensFromCreation();
  ObjectBoss::Describe(f);
  f("keyActive", keyActive);
}

void ObjectBossChallenge::OnCreate() {
  ObjectBoss::OnCreate();
  GameController::triggerEvent.Subscribe(this, &ObjectBossChallenge::HandleTrigger);
  stateBoss = false;
}

void ObjectBossChallenge::OnDestroy() {
  ObjectBoss::OnDestroy();
  GameController::triggerEvent.Unsubscribe(this);
  KillTweens(object());
}

void ObjectBossChallenge::OnStart() {
  player.Find();
  Init();
}

void ObjectBossChallenge::OnReady(const std::string& key, bool state) {
  if (key != keyActive) return;
  stateBoss = state;
  GameController::BeginBoss(Position());
  GameController::ZoomCamera(beginZoom, timeZoom);
  Run(WaitBegin());
}

void ObjectBossChallenge::OnReadyPlay() {
  if (!stateBoss) return;
  ObjectBoss::OnReadyPlay();
}

void ObjectBossChallenge::Dead() {
  if (m_deathReported) return;
  m_deathReported = true;
  ReportDeath();
  CreateEffectDead();
}

void ObjectBossChallenge::TouchPart(const Collider& other) {
  if (!PartsHurt() || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-bossDamage);
}

void ObjectBossChallenge::Restart() {
  ++m_cycle;
  StopLoop();
  RunLoop(StartBoss());
}

bool ObjectBossChallenge::TakeBossHit(int damage, bool killTweens) {
  if (isDead()) return false;
  TakeHit(damage);
  if (!isDead()) return false;
  StopRoutines();
  StopLoop();
  if (killTweens) KillTweens(object());
  Dead();
  return true;
}

void ObjectBossChallenge::Arm(Object& copy) {
  if (auto* part = copy.GetInChildren<ObjectBossChallengePart>()) part->m_boss = this;
}

void ObjectBossChallenge::Loop(std::string_view clip, int track) {
  if (spine) spine->SetAnimation(track, clip, true);
}
