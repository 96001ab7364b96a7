#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// A cloud that, once stood on, shakes for a while, vanishes and comes back.
class ObjectCloud : public Component {
 public:
  enum class State { Idle, Awake, Show, Hide };

  void Describe(Fields& f) override { f("m_timeShow", m_timeShow)("m_timeHide", m_timeHide); }

  /// For whatever stays on top of the cloud, every physics step.
  void TriggerStay(Object& other) {
    if (m_state != State::Idle) return;
    bool counts = false;
    if (other.HasTag(GameConstant::TAG_PLAYER)) {
      // A hero jumping up through the cloud does not wake it, even in the first moments of a jump, while its
      // movement still counts it as grounded.
      const Player* player = other.Get<Player>();
      const CharacterController2D* controller = player ? player->controller() : nullptr;
      counts =
          controller && (controller->isFalling || controller->isGrounded) && controller->Body()->Velocity().y <= kStill;
    } else {
      counts = other.HasTag(GameConstant::TAG_OBJECT_BOX);
    }
    if (counts) Run(Fade());
  }
  /// Once touched, the cloud runs its whole cycle whoever leaves.
  void TriggerExit(Object& /*other*/) {}
  State state() const { return m_state; }

 private:
  static constexpr float kHearing = 5;
  static constexpr float kStill = 0.1f;  // units per second upwards that still count as standing

  void OnStart() override {
    m_collider = Get<BoxCollider>();
    m_animation = Get<SkeletonAnimation>();
    m_state = State::Idle;
    if (m_animation) {
      m_animation->Tracks().onComplete.Subscribe(this, &ObjectCloud::OnComplete);
      m_animation->SetAnimation(0, "idle", true);
    }
  }

  Routine Fade() {
    m_state = State::Awake;
    if (m_animation) m_animation->SetAnimation(0, "hit", true);
    co_await Seconds(m_timeShow);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_OUT, kHearing, false, Position());
    if (m_collider) m_collider->SetEnabled(false);
    m_state = State::Hide;
    if (m_animation) {
      m_animation->SetAnimation(0, "off", false);
    } else {
      Run(Show());
    }
  }

  Routine Show() {
    co_await Seconds(m_timeHide);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_IN, kHearing, false, Position());
    m_state = State::Show;
    if (m_animation) {
      m_animation->SetAnimation(0, "on", false);
    } else {
      Back();
    }
  }

  void OnComplete(TrackEntry& entry) {
    if (entry.Name() == "off" && m_state == State::Hide) Run(Show());
    if (entry.Name() == "on" && m_state == State::Show) Back();
  }

  void Back() {
    if (m_collider) m_collider->SetEnabled(true);
    if (m_animation) m_animation->SetAnimation(0, "idle", true);
    m_state = State::Idle;
  }

  float m_timeShow = 5;  // seconds of shaking
  float m_timeHide = 2;  // seconds away
  Ref<BoxCollider> m_collider;
  Ref<SkeletonAnimation> m_animation;
  State m_state = State::Idle;
};
REGISTER_COMPONENT(ObjectCloud);

/// The trigger above a cloud: tells the cloud what rests on it.
class ObjectCloudTop : public Component {
 public:
  void Describe(Fields& f) override { f.Required("cloud", cloud); }
  Ref<ObjectCloud> cloud;

 private:
  void OnTriggerStay(Collider& other) override { cloud->TriggerStay(other.object()); }
  void OnTriggerExit(Collider& other) override { cloud->TriggerExit(other.object()); }
};
REGISTER_COMPONENT(ObjectCloudTop);
