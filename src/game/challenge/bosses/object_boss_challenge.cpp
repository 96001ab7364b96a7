/*
 * Gates an arena boss's fight behind its trigger key. The event reaches OnReady, which stores the
 * state, starts the boss camera and runs the intro; OnReadyPlay later lets the attack cycle begin
 * if that state was true. Restart replaces a running cycle with a new one.
 */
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

void ObjectBossChallenge::OnStart() {
  player.Find();
  ShowStun(false);
  spine->Tracks().onComplete.Subscribe(this, &ObjectBossChallenge::OnAnimComplete);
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
  // Set before reporting, so a further call, even one made during the report, cannot report the
  // death twice.
  m_deathReported = true;
  ReportDeath();
  CreateEffectDead();
}

void ObjectBossChallenge::TouchPart(const Collider& other) {
  if (!PartsHurt() || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-bossDamage);
}

void ObjectBossChallenge::Restart() {
  // Stopping the loop does not cancel tween callbacks; those compare the number they captured with
  // this one and do nothing once it has moved on.
  ++m_cycle;
  StopLoop();
  RunLoop(StartBoss());
}

void ObjectBossChallenge::Arm(Object& copy) {
  if (auto* part = copy.GetInChildren<ObjectBossChallengePart>()) part->m_boss = this;
}
