/*
 * Toggles a laser beam when its key is triggered and plays each change in two steps, a one-shot
 * clip and then a looping one. m_state flips at once, but the body object follows only when the
 * first clip completes.
 */
#include "engine/anim/skeleton_animation.h"
#include "game/core/hubs/game_controller.h"

/// A laser gate: its key switches the beam on and off, whatever the key's state.
class ObjectDoorLaser : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_isOn", m_isOn).Required("m_body", m_body).Required("m_spine", m_spine);
  }

  void Open() { Play("on", "on_idle", true); }
  void Close() { Play("off", "idle", false); }

  bool m_state = false;

 private:
  void OnCreate() override {
    m_state = m_isOn;
    GameController::triggerEvent.Subscribe(this, &ObjectDoorLaser::OnTrigger);
  }
  void OnStart() override {
    // The starting state goes through the same clips as a switch, one frame later, so a beam that
    // begins lit still plays "on" first.
    After(NextFrame(), [this] { m_state ? Open() : Close(); });
  }

  void OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOn = m_state;
    m_state = !m_state;
    wasOn ? Close() : Open();
  }

  void Play(std::string_view clip, std::string_view then, bool body) {
    Ref<TrackEntry> entry = m_spine->SetAnimation(0, clip, false);
    if (!entry) return;
    // The clip name is copied into a string because the callback runs long after the view passed
    // in may have expired.
    entry->onComplete.Subscribe(this, [this, then = std::string(then), body](TrackEntry&) {
      m_spine->SetAnimation(0, then, true);
      m_body->SetActive(body);
    });
  }

  std::string m_key;
  bool m_isOn = false;
  Ref<Object> m_body;
  Ref<SkeletonAnimation> m_spine;
};
REGISTER_COMPONENT(ObjectDoorLaser);
