/*
 * Launches the hero on entry and keeps the springs in step through one static event: entry raises
 * it with true, exit with false, and each spring copies the value into its own flag, which it
 * tests before launching.
 */
#include "engine/anim/skeleton_animation.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// A spring pad that launches the hero along its own up direction. While the hero is inside one spring, every spring
/// holds back.
class ObjectSprings : public Component {
 public:
  void Describe(Fields& f) override { f("m_force", m_force).Required("m_animator", m_animator); }

 private:
  static constexpr float kHearing = 5;
  static inline Event<bool> m_triggerEvent;

  void OnCreate() override {
    m_collid = false;
    m_triggerEvent.Subscribe(this, [this](bool blocked) { m_collid = blocked; });
  }

  void OnTriggerEnter(Collider& other) override {
    Player* player = Launchable(other);
    if (!player || m_collid) return;
    // This spring hears the event too, so its flag has to be tested before the raise, not after.
    m_triggerEvent.Raise(true);
    // Normalizing keeps only the direction, so a scaled pad pushes no harder than `m_force`.
    player->controller()->AddSpringForce(object().World().yAxis.Normalized() * m_force);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SPRINGS, kHearing, false, Position());
    m_animator->SetAnimation(0, "animation", false);
  }

  void OnTriggerExit(Collider& other) override {
    if (Launchable(other)) m_triggerEvent.Raise(false);
  }

  static Player* Launchable(const Collider& other) {
    return other.object().HasTag(GameConstant::TAG_PLAYER) ? other.Get<Player>() : nullptr;
  }

  float m_force = 4500;
  Ref<SkeletonAnimation> m_animator;
  bool m_collid = false;
};
REGISTER_COMPONENT(ObjectSprings);
