#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

class Collider;
struct Collision;

/// One behaviour of an object. Its subscriptions, routines and tweens end with it.
///
/// A component lists its settings in `Describe`, overrides the hooks it needs, and makes itself known to data with
/// `REGISTER_COMPONENT` in its own source file.
class Component : public Tracked {
 public:
  virtual void Describe(Fields&) {}
  /// The packer calls this on every template and level, with all fields read and no hook run: complain to `report`
  /// about whatever would go wrong in play.
  virtual void Verify(FieldReader& /*report*/) {}
  /// Hooks of the same kind run lowest order first, and within one order as the components were created.
  virtual int Order() const { return 0; }

  /// The name it was registered under.
  std::string_view TypeName() const;

  Object& object() const { return *m_object; }
  Vec2 Position() const { return m_object->Position(); }
  void SetPosition(Vec2 position) const { m_object->SetPosition(position); }
  bool HasTag(std::string_view tag) const { return m_object->HasTag(tag); }
  template <class T>
  T* Get() const {
    return m_object->Get<T>();
  }

  /// A disabled component gets no start and no per-frame hooks, but still hears contacts and runs routines.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled on an active object: between `OnEnable` and `OnDisable`.
  bool IsAwake() const { return m_awake; }
  /// Its create hook has run: its object has been active at least once.
  bool IsCreated() const { return m_created; }
  /// Removes this component from its object at the end of the frame.
  void Remove();

  /// Runs the routine up to its first wait. It ends for good when the object is deactivated, and does not start on
  /// an inactive one.
  RoutineHandle Run(Routine routine);
  /// A routine that waits and then calls `action`.
  RoutineHandle After(Wait wait, std::function<void()> action);
  RoutineHandle After(float seconds, std::function<void()> action) {
    return After(Seconds(seconds), std::move(action));
  }
  void StopRoutines();

  /// Starts a tween on an object or component: `Animate(m_icon).Fade(0, 0.5f)`. It ends with this component or the
  /// target, whichever goes first, and goes on while they are inactive.
  template <std::derived_from<Tracked> T>
  TweenMaker<T> Animate(T& target) {
    return {*this, target};
  }
  template <class T>
  TweenMaker<T> Animate(const Ref<T>& target) {
    return {*this, *target};
  }
  template <class T>
  TweenMaker<T> Animate(T* target) {
    return Animate(Ref<T>(target));
  }
  TweenMaker<Object> Animate() { return Animate(object()); }
  /// Passes `apply` each value on the way from `from` to `to`.
  template <class T, class Apply>
  Tween TweenValue(T from, T to, float seconds, Apply apply) {
    return Animate(*this).Value([from] { return from; }, to, seconds, std::move(apply));
  }

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Templates;
  friend class Contacts;

  /// At the object's first activation, inside the call that activates or instantiates it.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update, when everything created together with it has had `OnCreate`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that was created. Nothing is freed until all destroy hooks have run.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The per-frame hooks, in the order of a frame. Their defaults take the component off that hook's list.
  enum Phase { kPhysicsStep, kUpdate, kAnimate, kLateUpdate, kPhaseCount };
  virtual void OnPhysicsStep() { m_idleIn[kPhysicsStep] = true; }
  virtual void OnUpdate() { m_idleIn[kUpdate] = true; }
  /// After routines and tweens: where rigs, clips and particles advance.
  virtual void OnAnimate() { m_idleIn[kAnimate] = true; }
  virtual void OnLateUpdate() { m_idleIn[kLateUpdate] = true; }

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // For engine components that mirror the object elsewhere. They should only take note, and catch up later.
  /// The world placement has changed, for the first time since `Object::World` was last read.
  virtual void OnMoved() {}
  virtual void OnReparented() {}
  virtual void OnLayerChanged() {}

  Object* m_object = nullptr;
  bool m_enabled = true;
  bool m_indexed = false;
  bool m_created = false;
  bool m_awake = false;
  bool m_started = false;
  bool m_dying = false;
  bool m_ranRoutines = false;
  bool m_idleIn[kPhaseCount] = {};
  bool m_listedIn[kPhaseCount] = {};
};

/// The component classes that data can name.
class ComponentTypes {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static bool Register(std::string_view name, const std::type_info& type, Factory factory);
  /// None for an unknown name.
  static std::unique_ptr<Component> Make(std::string_view name);
  static std::string_view NameOf(const std::type_info& type);
  static std::vector<std::string_view> Names();
};

#define REGISTER_COMPONENT(Type)                                                   \
  [[maybe_unused]] static const bool kRegistered##Type = ComponentTypes::Register( \
      #Type, typeid(Type), []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
