#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"

/// A pickup in an arena that opens the booster gacha when the hero touches it; a keyed one waits for its key first,
/// and stays ready once the key has come with a true state.
class ObjectGachaBooster : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_keyActive", m_keyActive)("m_idWeapons", m_idWeapons);
  }

 private:
  void OnCreate() override { GameController::triggerEvent.Subscribe(this, &ObjectGachaBooster::OnActiveObjectGacha); }

  void OnStart() override {
    m_opened = false;
    m_stateObject = m_keyActive.empty();
  }

  void OnActiveObjectGacha(const std::string& key, bool state) {
    if (key == m_keyActive && !m_stateObject) m_stateObject = state;
  }

  void OnTriggerEnter(Collider& other) override { Touch(other); }
  void OnTriggerStay(Collider& other) override { Touch(other); }

  void Touch(Collider& other) {
    if (!m_stateObject || m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    ChallengeController::ActiveGacha(true, m_idWeapons);
    object().Destroy();
  }

  std::string m_keyActive;
  std::vector<int> m_idWeapons;
  bool m_stateObject = false;
  bool m_opened = false;
};

REGISTER_COMPONENT(ObjectGachaBooster);
