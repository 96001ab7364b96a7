#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/tracking_manager.h"

/// A zone that shows its warning sign for a while the first time the player walks in: it grows in a quarter of that
/// time, stays until the time is up, and shrinks away in another quarter.
class ObjectWarningTime : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_time", m_time).Required("m_boxCollider", m_boxCollider).Required("m_objectWarning", m_objectWarning);
  }

 private:
  static constexpr float kGrowShare = 0.25f;

  void OnStart() override { m_objectWarning->SetActive(false); }

  void OnTriggerEnter(Collider& other) override {
    if (m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    m_boxCollider->SetEnabled(false);
    Run(IWaitWarning(m_time));
  }

  Routine IWaitWarning(float duration) {
    m_objectWarning->SetActive(true);
    m_objectWarning->SetLocalScale(0);
    Animate(m_objectWarning).Scale(1, duration * kGrowShare).SetEase(Ease::Linear);
    co_await Seconds(duration);
    Animate(m_objectWarning).Scale(0, duration * kGrowShare).SetEase(Ease::Linear);
    co_await Seconds(duration * kGrowShare);
    m_objectWarning->SetActive(false);
  }

  void OnDestroy() override { KillTweens(*m_objectWarning); }

  float m_time = 3;  // seconds
  Ref<Collider> m_boxCollider;
  Ref<Object> m_objectWarning;
  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectWarningTime);

/// A zone that reports to the analytics that the player got this far, once.
class ObjectTrackingIngame : public Component {
 public:
  void Describe(Fields& f) override { f("m_keyTracking", m_keyTracking); }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    if (!m_keyTracking.empty()) TrackingManager::IngameAction(m_keyTracking);
    object().Destroy();
  }

  std::string m_keyTracking;
  bool m_opened = false;
};
REGISTER_COMPONENT(ObjectTrackingIngame);
