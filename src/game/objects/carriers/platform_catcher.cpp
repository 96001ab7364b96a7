/*
 * Rebuilds the set of riders on each physics step from the contacts of the platform's own
 * colliders. Known riders are marked again, new ones are caught and made children, and those left
 * unmarked are released to the parent they had before. Destruction releases whatever is still
 * held.
 */
#include "game/objects/carriers/platform_catcher.h"

#include <vector>

#include "engine/physics/collider.h"

REGISTER_COMPONENT(PlatformCatcher);

namespace {

constexpr std::string_view kCaught = "UpdatePhysicSimulation";
constexpr std::string_view kReleased = "ResetPhysicSimulation";

}  // namespace

void PlatformCatcher::OnCreate() {
  m_rigidbody = object().GetInParents<Rigidbody>();
  m_objects.clear();
}

const PlatformCatcher::CatchObject* PlatformCatcher::Record(const Rigidbody& body) const {
  const auto found = m_objects.find(&body);
  return found == m_objects.end() ? nullptr : &found->second;
}

void PlatformCatcher::OnPhysicsStep() {
  if (!m_rigidbody) return;
  // The keys are raw pointers, so only the reference inside the record can tell that a body is
  // gone.
  std::erase_if(m_objects, [](const auto& entry) { return !entry.second.rigidbody; });
  for (auto& [body, record] : m_objects) record.marked = false;

  for (Collider* own : object().GetAllInChildren<Collider>()) {
    // Riders are children of this object, so their colliders turn up in this list and must be
    // passed over.
    if (own->Body() != m_rigidbody.Get() || !own->IsAwake()) continue;
    for (const ContactPoint& contact : own->GetContacts()) {
      Collider* other = contact.other;
      if (!other || (other->IsTrigger() && !m_contactFilter.useTriggers)) continue;
      if (!m_contactFilter.layers.Has(other->object().Layer())) continue;
      Rigidbody* body = other->Body();
      if (!body || body->Type() == BodyType::Static || body == m_rigidbody.Get()) continue;
      // A cosine above 0.98 allows a slope of about 11 degrees: 10 degrees gives 0.985 and passes,
      // 15 gives 0.966 and does not.
      if (!own->IsTouching(*other) || Dot(contact.normal, kDown) <= kResting) continue;
      const auto found = m_objects.find(body);
      if (found != m_objects.end()) {
        found->second.marked = true;
      } else {
        Catch(*body);
      }
    }
  }

  std::vector<CatchObject> released;
  std::erase_if(m_objects, [&released](const auto& entry) {
    if (entry.second.marked) return false;
    released.push_back(entry.second);
    return true;
  });
  // The entries have left the map by now, so code that the release message sets off no longer
  // finds them through `Record`.
  for (CatchObject& record : released) Release(record);
}

void PlatformCatcher::Catch(Rigidbody& body) {
  Object& rider = body.object();
  // A body stepping over from another platform keeps the place it had before any platform caught it.
  Object* home = rider.Parent();
  if (home) {
    if (const PlatformCatcher* carrier = home->Get<PlatformCatcher>()) {
      if (const CatchObject* before = carrier->Record(body)) home = before->parent.Get();
    }
  }
  m_objects[&body] = {&body, home, true};
  rider.SetParent(&object());
  rider.Send(kCaught);
}

bool PlatformCatcher::HeldElsewhere(const Rigidbody& body) const {
  for (const Object* above = body.object().Parent(); above; above = above->Parent()) {
    const PlatformCatcher* other = above->Get<PlatformCatcher>();
    if (other && other != this && other->Record(body)) return true;
  }
  return false;
}

// When a crate steps from platform A to B, B becomes its parent. A's release then neither moves it
// nor sends the message, as B is found above it; B's own release later does both.
void PlatformCatcher::Release(CatchObject& record) {
  if (!record.rigidbody) return;
  Object& rider = record.rigidbody->object();
  // A body that something else has taken over meanwhile is not put back: it is that carrier's to let go.
  if (rider.Parent() == &object()) rider.SetParent(record.parent.Get());
  if (!HeldElsewhere(*record.rigidbody)) rider.Send(kReleased);
}

void PlatformCatcher::OnDestroy() {
  // A level left while riding must not leave the physics stepping once a frame.
  for (auto& [body, record] : m_objects) Release(record);
  m_objects.clear();
}
