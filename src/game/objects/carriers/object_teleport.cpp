#include <string>
#include <vector>

#include "game/objects/carriers/portal.h"

/// One of a pair of portals: the hero, a box or a rolling monster that enters it comes out of the portal whose private
/// label is this one's public label, growing out of its exit at the speed it went in.
class ObjectTeleport : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_privateKey", m_privateKey)("m_publicKey", m_publicKey)("m_showPoint", m_showPoint)(
        "m_startShowPoint", m_startShowPoint)("m_safeZone", m_safeZone);
  }

  void RemoveIgnore(Object* traveller) { Portal::Remove(m_ignoreObj, traveller); }
  /// Someone enters the portal's mouth.
  void Enter(Object& traveller) {
    if (Portal::Contains(m_ignoreObj, &traveller) || Portal::Contains(m_growingObj, &traveller)) return;
    if (!Portal::IsTraveller(traveller)) return;
    Portal::AddOnce(m_ignoreObj, &traveller);
    const Rigidbody* body = traveller.Get<Rigidbody>();
    m_trigger.Raise(m_publicKey, this, &traveller, body ? body->Velocity() : Vec2{});
  }

 private:
  static inline Event<std::string, ObjectTeleport*, Object*, Vec2> m_trigger;

  void OnStart() override {
    m_ignoreObj.clear();
    m_growingObj.clear();
    m_trigger.Subscribe(this, &ObjectTeleport::Receive);
  }

  void OnTriggerEnter(Collider& other) override { Enter(other.object()); }

  void Receive(const std::string& key, ObjectTeleport* sender, Object* traveller, Vec2 velocity) {
    if (sender == this || key != m_privateKey || !traveller || !m_showPoint) return;
    if (Portal::Contains(m_growingObj, traveller) || Portal::Contains(m_ignoreObj, traveller)) return;
    Portal::AddOnce(m_growingObj, traveller);
    const Vec2 direction = Portal::ExitDirection(m_startShowPoint.Get(), m_showPoint.Get());
    const Ref<Object> held(traveller);
    const Ref<ObjectTeleport> from(sender);
    Portal::Emerge(*this, *traveller, *m_showPoint, direction, velocity, 0, [this, held, from] {
      if (held) Settle(*held, from.Get());
    });
  }

  /// Out of the exit: it may not go back while it stands in front of this portal, and may use the sender again once
  /// it is clear of the sender too.
  void Settle(Object& traveller, ObjectTeleport* sender) {
    if (Portal::Overlaps(traveller, m_safeZone.Get())) {
      Portal::AddOnce(m_ignoreObj, &traveller);
    } else {
      Portal::Remove(m_ignoreObj, &traveller);
    }
    Portal::Remove(m_growingObj, &traveller);
    if (sender && !Portal::Overlaps(traveller, sender->m_safeZone.Get())) sender->RemoveIgnore(&traveller);
  }

  std::string m_privateKey = "PRIVATE_KEY";
  std::string m_publicKey = "PUBLIC_KEY";
  Ref<Object> m_showPoint;
  Ref<Object> m_startShowPoint;
  Ref<BoxCollider> m_safeZone;
  std::vector<Ref<Object>> m_ignoreObj;
  std::vector<Ref<Object>> m_growingObj;
};
REGISTER_COMPONENT(ObjectTeleport);

/// The area in front of a portal's exit: leaving it lets a traveller use the portal again.
class ObjectTeleportChild : public Component {
 public:
  void Describe(Fields& f) override { f("m_teleport", m_teleport); }

 private:
  void OnTriggerExit(Collider& other) override {
    if (m_teleport) m_teleport->RemoveIgnore(&other.object());
  }
  Ref<ObjectTeleport> m_teleport;
};
REGISTER_COMPONENT(ObjectTeleportChild);
