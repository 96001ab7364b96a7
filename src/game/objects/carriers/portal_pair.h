#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/objects/carriers/portal.h"

/// What both kinds of portal do with a traveller: one that enters a portal's mouth comes out of the portal of the same
/// kind whose private label is the first one's public label, growing out of its exit at the speed it went in. Each
/// portal ignores a traveller while it stands in front of it. `Self` is the kind, so that two kinds never trade.
template <class Self>
class PortalPair : public Component {
 public:
  void Describe(Fields& f) override {
    // A portal hidden at the start would miss the travellers its partner sends, and could not bring one out.
    f.ListensFromCreation();
    f("m_privateKey", m_privateKey)("m_publicKey", m_publicKey)
        .Required("m_showPoint", m_showPoint)
        .Required("m_startShowPoint", m_startShowPoint)
        .Required("m_safeZone", m_safeZone);
  }

  void RemoveIgnore(Object* traveller) { Portal::Remove(m_ignoreObj, traveller); }

  /// Someone enters the portal's mouth.
  void Enter(Object& traveller) {
    if (Portal::Contains(m_ignoreObj, &traveller) || Portal::Contains(m_growingObj, &traveller)) return;
    if (!Portal::IsTraveller(traveller)) return;
    Portal::AddOnce(m_ignoreObj, &traveller);
    const Rigidbody* body = traveller.Get<Rigidbody>();
    m_trigger.Raise(m_publicKey, static_cast<Self*>(this), &traveller, body ? body->Velocity() : Vec2{});
  }

 protected:
  void OnCreate() override {
    m_ignoreObj.clear();
    m_growingObj.clear();
    m_trigger.Subscribe(this, &PortalPair::Receive);
  }

  /// A traveller sent by `sender` has come: it comes straight out.
  virtual void Arrive(Object& traveller, Self* sender, Vec2 velocity) { Emerge(traveller, sender, velocity, 0); }

  /// Grows the traveller out of the exit after `delay` seconds.
  void Emerge(Object& traveller, Self* sender, Vec2 velocity, float delay) {
    Portal::AddOnce(m_growingObj, &traveller);
    const Vec2 direction = Portal::ExitDirection(m_startShowPoint.Get(), m_showPoint.Get());
    const Ref<Object> held(&traveller);
    const Ref<Self> from(sender);
    Portal::Emerge(*this, traveller, *m_showPoint, direction, velocity, delay, [this, held, from] {
      if (held) Settle(*held, from.Get());
    });
  }

 private:
  static inline Event<std::string, Self*, Object*, Vec2> m_trigger;

  void Receive(const std::string& key, Self* sender, Object* traveller, Vec2 velocity) {
    if (sender == this || key != m_privateKey || !traveller) return;
    if (Portal::Contains(m_growingObj, traveller) || Portal::Contains(m_ignoreObj, traveller)) return;
    Arrive(*traveller, sender, velocity);
  }

  /// Out of the exit: it may not go back while it stands in front of this portal, and may use the sender again once
  /// it is clear of the sender too.
  void Settle(Object& traveller, Self* sender) {
    if (Portal::Overlaps(traveller, m_safeZone.Get())) {
      Portal::AddOnce(m_ignoreObj, &traveller);
    } else {
      Portal::Remove(m_ignoreObj, &traveller);
    }
    Portal::Remove(m_growingObj, &traveller);
    const PortalPair* from = sender;
    if (from && !Portal::Overlaps(traveller, from->m_safeZone.Get())) sender->RemoveIgnore(&traveller);
  }

  std::string m_privateKey = "PRIVATE_KEY";
  std::string m_publicKey = "PUBLIC_KEY";
  Ref<Object> m_showPoint;
  Ref<Object> m_startShowPoint;
  Ref<BoxCollider> m_safeZone;
  std::vector<Ref<Object>> m_ignoreObj;
  std::vector<Ref<Object>> m_growingObj;
};

/// The area in front of a portal's exit: leaving it lets a traveller use the portal again.
template <class Port>
class PortalZone : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_teleport", m_teleport); }

 private:
  void OnTriggerExit(Collider& other) override { m_teleport->RemoveIgnore(&other.object()); }
  Ref<Port> m_teleport;
};
