#include "game/challenge/wave_challenge.h"

#include <algorithm>

#include "game/challenge/challenge_stage.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(WaveChallenge);

void WaveChallenge::Describe(Fields& f) {
  f.ListensFromCreation();
  f("m_wave", m_wave)("m_isEndWave", m_isEndWave)("m_keyDoorHome", m_keyDoorHome)
      .Optional("m_outDoorNextWave", m_outDoorNextWave)
      .Required("m_virtualCamera", m_virtualCamera)
      .Optional("m_members", m_members);
}

void WaveChallenge::OnCreate() {
  ChallengeController::onUpdateMonstersEvent.Subscribe(this, &WaveChallenge::OnUpdateMonsterInWave);
  ChallengeController::addMonstersToWaveEvent.Subscribe(this, &WaveChallenge::OnAddMonsterToCurrentWave);
  ChallengeController::updateCameraEvent.Subscribe(this, &WaveChallenge::OnUpdateTargetCamera);
}

void WaveChallenge::OnStart() {
  // The stage's choice of monsters first, so that the ones left out are not waited for.
  for (const Ref<Object>& member : m_members) {
    if (member && member.Get() != &object()) member->SetParent(&object(), Keep::World);
  }
  const int difficulty = ChallengeStage::CurrentDifficulty();
  ChallengeStage::Apply(object(), difficulty);
  m_maxObjectBase.clear();
  for (ObjectBase* member : object().GetAllInChildren<ObjectBase>()) {
    if (ChallengeStage::InPlay(member->object(), difficulty)) m_maxObjectBase.emplace_back(member);
  }
  m_listed = true;
  Log::Info("[DEBUG] - {} - Total Monster = {}", object().Name(), m_maxObjectBase.size());
}

bool WaveChallenge::HasDied(const Ref<ObjectBase>& member) {
  // Gone without a word is gone for good. One that never came into play has no hit points yet, and is not dead; one
  // shot down while its spawner still holds it switched off is.
  if (!member) return true;
  return member->IsCreated() && member->isDead();
}

void WaveChallenge::OnUpdateMonsterInWave(int /*wave*/) {
  // The number reported is the wave being fought; the dead member itself says whose death it is.
  if (m_maxObjectBase.empty()) return;
  const auto dead = std::find_if(m_maxObjectBase.begin(), m_maxObjectBase.end(), &WaveChallenge::HasDied);
  if (dead == m_maxObjectBase.end()) return;
  m_maxObjectBase.erase(dead);
  Log::Info("[DEBUG] - {} - OnUpdateMonsterInWave = {}", object().Name(), m_maxObjectBase.size());
  if (m_maxObjectBase.empty()) Clear();
}

void WaveChallenge::Clear() {
  if (m_cleared) return;
  m_cleared = true;
  const Ref<Object> outDoor = m_outDoorNextWave;
  const bool pan = !m_isEndWave && outDoor;
  ChallengeController::SlowMotion(kSlowMotionSeconds, [outDoor, pan] {
    if (pan && outDoor) ChallengeController::UpdateTargetCamera(outDoor->Position());
  });
  if (!m_isEndWave) return;
  GameController::UpdatePoint(MainModel::remainPoint);
  GameController::DoTrigger(m_keyDoorHome, true);
}

void WaveChallenge::OnAddMonsterToCurrentWave(Object* owner, const std::vector<Object*>& clones) {
  if (!owner || clones.empty()) return;
  const WaveChallenge* home = owner->GetInParents<WaveChallenge>();
  if (!home || home->m_wave != m_wave) return;
  for (Object* clone : clones) {
    ObjectBase* base = clone ? clone->Get<ObjectBase>() : nullptr;
    if (!base) continue;
    // Before the wave's own count the clones are found beneath it anyway.
    const bool known = std::any_of(m_maxObjectBase.begin(), m_maxObjectBase.end(),
                                   [base](const Ref<ObjectBase>& member) { return member.Get() == base; });
    if (m_listed && !known) {
      m_maxObjectBase.emplace_back(base);
    }
  }
}

void WaveChallenge::OnUpdateTargetCamera(Vec2 position) { Run(IPan(position)); }

Routine WaveChallenge::IPan(Vec2 position) {
  m_virtualCamera->SetPosition(position);
  m_virtualCamera->SetActive(true);
  co_await Seconds(kPanSeconds);
  m_virtualCamera->SetActive(false);
}
