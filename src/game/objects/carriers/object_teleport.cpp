#include "game/objects/carriers/portal_pair.h"

/// One of a pair of portals: the hero, a box or a rolling monster that enters it comes out of the portal whose private
/// label is this one's public label, growing out of its exit at the speed it went in.
class ObjectTeleport : public PortalPair<ObjectTeleport> {
 private:
  void OnTriggerEnter(Collider& other) override { Enter(other.object()); }
};
REGISTER_COMPONENT(ObjectTeleport);

/// The area in front of a portal's exit: leaving it lets a traveller use the portal again.
class ObjectTeleportChild : public PortalZone<ObjectTeleport> {};
REGISTER_COMPONENT(ObjectTeleportChild);
