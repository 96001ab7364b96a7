#include <string>
#include <vector>

#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/objects/carriers/portal.h"

/// A portal pair of the challenge arenas. The hero who goes through is moved behind a dark screen to the next wave,
/// which counts one target; boxes and monsters go through like any portal and leave the wave alone. A port that has
/// received the hero stays open and sends nothing back.
class ObjectTransferPort : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_privateKey", m_privateKey)("m_publicKey", m_publicKey)("m_showPoint", m_showPoint)(
        "m_startShowPoint", m_startShowPoint)("m_safeZone", m_safeZone);
  }

  void RemoveIgnore(Object* traveller) {
    if (!m_ignoreObj.empty()) Portal::Remove(m_ignoreObj, traveller);
  }
  bool opened() const { return m_opened; }

 private:
  static constexpr float kMaskWait = 1;  // seconds for the screen to darken
  static constexpr float kGrowDelay = 0.1f;
  static constexpr float kArrived = 0.5f;  // seconds after the hero comes out
  static constexpr float kNextWave = 1;
  static inline Event<std::string, ObjectTransferPort*, Object*, Vec2> m_trigger;

  void OnStart() override {
    m_listsMade = true;
    m_ignoreObj.clear();
    m_growingObj.clear();
    m_opened = false;
    m_trigger.Subscribe(this, &ObjectTransferPort::Receive);
  }

  void OnTriggerEnter(Collider& other) override {
    Object& traveller = other.object();
    if (!m_listsMade || m_opened) return;
    if (Portal::Contains(m_ignoreObj, &traveller) || Portal::Contains(m_growingObj, &traveller)) return;
    if (!Portal::IsTraveller(traveller)) return;
    Portal::AddOnce(m_ignoreObj, &traveller);
    const Rigidbody* body = traveller.Get<Rigidbody>();
    m_trigger.Raise(m_publicKey, this, &traveller, body ? body->Velocity() : Vec2{});
  }

  void Receive(const std::string& key, ObjectTransferPort* sender, Object* traveller, Vec2 velocity) {
    if (sender == this || key != m_privateKey || !traveller || !m_showPoint) return;
    if (Portal::Contains(m_growingObj, traveller) || Portal::Contains(m_ignoreObj, traveller)) return;
    if (!Portal::IsHero(*traveller)) {
      // Only the hero's passage moves the arena on to its next wave.
      Emerge(*traveller, sender, velocity, 0);
      return;
    }
    m_opened = true;
    ChallengeController::ActiveTransferPort(true);
    Run(WaitTransferPort(traveller, sender, velocity));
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

  void Emerge(Object& traveller, ObjectTransferPort* sender, Vec2 velocity, float delay) {
    Portal::AddOnce(m_growingObj, &traveller);
    const Vec2 direction = Portal::ExitDirection(m_startShowPoint.Get(), m_showPoint.Get());
    const Ref<Object> held(&traveller);
    const Ref<ObjectTransferPort> from(sender);
    Portal::Emerge(*this, traveller, *m_showPoint, direction, velocity, delay, [this, held, from] {
      if (held) Settle(*held, from.Get());
    });
  }

  void Settle(Object& traveller, ObjectTransferPort* sender) {
    if (Portal::Overlaps(traveller, m_safeZone.Get())) {
      Portal::AddOnce(m_ignoreObj, &traveller);
    } else {
      Portal::Remove(m_ignoreObj, &traveller);
    }
    Portal::Remove(m_growingObj, &traveller);
    if (sender && !Portal::Overlaps(traveller, sender->m_safeZone.Get())) sender->RemoveIgnore(&traveller);
  }

  std::string m_privateKey = "PRIVATE_KEY";
  std::string m_publicKey = "PUBLIC_KEY";
  Ref<Object> m_showPoint;
  Ref<Object> m_startShowPoint;
  Ref<BoxCollider> m_safeZone;
  std::vector<Ref<Object>> m_ignoreObj;
  std::vector<Ref<Object>> m_growingObj;
  bool m_listsMade = false;
  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectTransferPort);

/// The area in front of a transfer port's exit.
class ObjectTransferPortChild : public Component {
 public:
  void Describe(Fields& f) override { f("m_teleport", m_teleport); }

 private:
  void OnTriggerExit(Collider& other) override {
    if (m_teleport) m_teleport->RemoveIgnore(&other.object());
  }
  Ref<ObjectTransferPort> m_teleport;
};
REGISTER_COMPONENT(ObjectTransferPortChild);
