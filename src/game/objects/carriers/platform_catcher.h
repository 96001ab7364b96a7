#pragma once

#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

/// Makes every body that rests on top of its moving body ride along, by holding it as a child while it rests there.
/// A rider hears "UpdatePhysicSimulation" when it is caught and "ResetPhysicSimulation" when it is let go.
class PlatformCatcher : public Component {
 public:
  /// Which of the body's contacts are read.
  struct ContactFilter {
    void Describe(Fields& f) { f("layers", layers)("useTriggers", useTriggers); }
    LayerMask layers = LayerMask::All();
    bool useTriggers = false;
  };
  struct CatchObject {
    Ref<Rigidbody> rigidbody;
    /// Where the body was before any platform caught it.
    Ref<Object> parent;
    bool marked = false;
  };

  void Describe(Fields& f) override { f("m_contactFilter", m_contactFilter); }

  /// The object a rider of this platform returns to, if it rides it.
  const CatchObject* Record(const Rigidbody& body) const;

 private:
  static constexpr float kResting = 0.98f;  // cosine of the steepest contact that still counts as lying on top

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void Catch(Rigidbody& body);
  void Release(CatchObject& record);
  /// Whether another platform above the body still carries it.
  bool HeldElsewhere(const Rigidbody& body) const;

  ContactFilter m_contactFilter;
  std::map<const Rigidbody*, CatchObject> m_objects;
  Ref<Rigidbody> m_rigidbody;
};
