/*
 * Tracks which counted colliders are on the plate and turns that into a key that is raised with
 * true or false. The first arrival presses the button, plays the sound and triggers the key; later
 * ones are just added to the list. An exit removes its collider, and the key is released once the
 * list is empty. m_on remembers the last state sent, so the key fires on changes alone.
 */
#include <algorithm>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A pressure plate: down while the player, a box or a walking monster stands on it.
class ObjectSwitchPress : public Component {
 public:
  void Describe(Fields& f) override { f("m_key", m_key).Required("m_button", m_button); }

  bool m_on = false;

 private:
  static constexpr float kHearing = 5;

  static bool Counts(const Object& other) {
    return other.HasTag(GameConstant::TAG_PLAYER) || other.HasTag(GameConstant::TAG_OBJECT_BOX) ||
           other.HasTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
  }

  void OnCreate() override {
    m_on = false;
    m_colliders.clear();
  }

  void OnTriggerEnter(Collider& other) override {
    if (!Counts(other.object())) return;
    // Recorded even when the plate is already down, because the release depends on this list being
    // complete.
    m_colliders.emplace_back(&other);
    if (m_on) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH_PRESS, kHearing, false, Position());
    m_on = true;
    m_button->SetAnimation(0, "down", false);
    GameController::DoTrigger(m_key, true);
  }

  void OnTriggerExit(Collider& other) override {
    if (!Counts(other.object())) return;
    // Erases one entry per exit, matching the one entry added per enter.
    const auto found = std::find_if(m_colliders.begin(), m_colliders.end(),
                                    [&other](const Ref<Collider>& held) { return held.Get() == &other; });
    if (found != m_colliders.end()) m_colliders.erase(found);
    // Bodies destroyed while on the plate never say goodbye.
    std::erase_if(m_colliders, [](const Ref<Collider>& held) { return !held; });
    // With two boxes on the plate, the first to leave keeps it down and the second empties the
    // list and lets it up.
    if (!m_on || !m_colliders.empty()) return;
    m_on = false;
    m_button->SetAnimation(0, "up", false);
    GameController::DoTrigger(m_key, false);
  }

  std::string m_key;
  Ref<SkeletonAnimation> m_button;
  std::vector<Ref<Collider>> m_colliders;
};
REGISTER_COMPONENT(ObjectSwitchPress);
