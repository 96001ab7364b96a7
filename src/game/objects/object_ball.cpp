/*
 * Reports itself as a Ball target on start, then repeats its help sound as the looping animation
 * completes. The first trigger contact sets m_dead, switches off the cage's collision and swaps in
 * the "hit" animation, whose completion destroys the object.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/one_way_platform.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A friend in a cage, one of the level's goals: it calls for help until the player's shot frees it.
class ObjectBall : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_body", m_body)
        .Required("m_top", m_top)
        .Required("m_effector", m_effector)
        .Required("m_spine", m_spine);
  }

  bool m_dead = false;

 private:
  static constexpr float kHelpHearing = 10;
  static constexpr float kFreeHearing = 5;

  void OnStart() override {
    GameController::UpdateTarget(TargetType::Ball);
    m_dead = false;
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HELP, kHelpHearing, false, Position());
    if (Ref<TrackEntry> help = m_spine->SetAnimation(0, "help", true)) {
      help->onComplete.Subscribe(this, [this](TrackEntry&) {
        if (!m_dead) SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HELP, kHelpHearing, false, Position());
      });
    }
  }

  void OnTriggerEnter(Collider&) override {
    // Another contact while "hit" plays would restart the animation and subscribe a second
    // handler.
    if (m_dead) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SAVE_BALL, kFreeHearing, false, Position());
    m_dead = true;
    m_body->object().SetActive(false);
    m_top->SetEnabled(false);
    m_effector->SetEnabled(false);
    m_spine->SetAnimation(0, "hit", false);
    // This listens to the whole animation state, not to one entry, so the name is checked: a
    // completion of "help" must not destroy the object before "hit" has played.
    m_spine->Tracks().onComplete.Subscribe(this, [this](TrackEntry& done) {
      if (done.Name() == "hit") object().Destroy();
    });
  }

  Ref<BoxCollider> m_body;
  Ref<BoxCollider> m_top;
  Ref<OneWayPlatform> m_effector;
  Ref<SkeletonAnimation> m_spine;
};
REGISTER_COMPONENT(ObjectBall);
