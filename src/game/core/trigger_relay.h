#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// Passes every contact of the collider on its object to methods of other objects, named in data, so that an owner
/// can tell its child colliders apart.
class Trigger2DHelper : public Component {
 public:
  struct TriggerHandler {
    Ref<Object> gameObject;
    std::string method;
    void Describe(Fields& f) { f("gameObject", gameObject)("method", method); }
  };

  void Describe(Fields& f) override {
    f("m_onTriggerEnter2D", m_onTriggerEnter2D)("m_onTriggerExit2D", m_onTriggerExit2D)(
        "m_onTriggerStay2D", m_onTriggerStay2D)("m_onCollisionEnter2D", m_onCollisionEnter2D)(
        "m_onCollisionExit2D", m_onCollisionExit2D)("m_onCollisionStay2D", m_onCollisionStay2D);
  }

 private:
  /// Receivers take the record as they take any argument sent by pointer.
  static Collision* Mutable(const Collision& collision) { return const_cast<Collision*>(&collision); }
  template <class Argument>
  static void Relay(const std::vector<TriggerHandler>& handlers, Argument* argument);

  void OnTriggerEnter(Collider& other) override { Relay(m_onTriggerEnter2D, &other); }
  void OnTriggerExit(Collider& other) override { Relay(m_onTriggerExit2D, &other); }
  void OnTriggerStay(Collider& other) override { Relay(m_onTriggerStay2D, &other); }
  void OnCollisionEnter(const Collision& collision) override { Relay(m_onCollisionEnter2D, Mutable(collision)); }
  void OnCollisionExit(const Collision& collision) override { Relay(m_onCollisionExit2D, Mutable(collision)); }
  void OnCollisionStay(const Collision& collision) override { Relay(m_onCollisionStay2D, Mutable(collision)); }

  std::vector<TriggerHandler> m_onTriggerEnter2D;
  std::vector<TriggerHandler> m_onTriggerExit2D;
  std::vector<TriggerHandler> m_onTriggerStay2D;
  std::vector<TriggerHandler> m_onCollisionEnter2D;
  std::vector<TriggerHandler> m_onCollisionExit2D;
  std::vector<TriggerHandler> m_onCollisionStay2D;
};
