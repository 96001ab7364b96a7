#include <string>

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/objects/carriers/portal_pair.h"

/// A portal pair of the challenge arenas. The hero who goes through is moved behind a dark screen to the next wave,
/// which counts one target; boxes and monsters go through like any portal and leave the wave alone. A port that has
/// received the hero stays open and sends nothing back.
class ObjectTransferPort : public PortalPair<ObjectTransferPort> {
 public:
  bool opened() const { return m_opened; }

 private:
  static constexpr float kMaskWait = 1;  // seconds for the screen to darken
  static constexpr float kGrowDelay = 0.1f;
  static constexpr float kArrived = 0.5f;  // seconds after the hero comes out
  static constexpr float kNextWave = 1;

  void OnCreate() override {
    PortalPair::OnCreate();
    m_listsMade = true;
    m_opened = false;
  }

  void OnTriggerEnter(Collider& other) override {
    if (!m_listsMade || m_opened) return;
    Enter(other.object());
  }

  void Arrive(Object& traveller, ObjectTransferPort* sender, Vec2 velocity) override {
    if (!Portal::IsHero(traveller)) {
      // Only the hero's passage moves the arena on to its next wave.
      Emerge(traveller, sender, velocity, 0);
      return;
    }
    m_opened = true;
    ChallengeController::ActiveTransferPort(true);
    Run(WaitTransferPort(&traveller, sender, velocity));
  }

  Routine WaitTransferPort(Ref<Object> traveller, Ref<ObjectTransferPort> sender, Vec2 velocity) {
    co_await Seconds(kMaskWait);
    GameController::ResumePlayer();
    if (traveller) Emerge(*traveller, sender.Get(), velocity, kGrowDelay);
    co_await Seconds(kArrived);
    ChallengeController::ActiveTransferPort(false);
    TrackingManager::DetailChallengeNextWave(std::to_string(MainModel::challengeLevel), MainModel::levelNameChallenge,
                                             std::to_string(MainModel::waveChallenge));
    co_await Seconds(kNextWave);
    ChallengeController::UpdateWaveChallenge(MainModel::waveChallenge + 1);
    GameController::UpdatePoint(1);
  }

  bool m_listsMade = false;
  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectTransferPort);

/// The area in front of a transfer port's exit.
class ObjectTransferPortChild : public PortalZone<ObjectTransferPort> {};
REGISTER_COMPONENT(ObjectTransferPortChild);
