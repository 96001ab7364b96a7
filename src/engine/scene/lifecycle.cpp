/*
 * Takes components through creation, enabling, start, per-frame hooks and destruction. `Refresh`
 * compares the state a component should have with the one it last had and runs the hooks in
 * between. One that wakes for the first time waits in `g_unstarted` until `RunStarts`, which
 * `RunPhase` calls first, and then joins the phase lists. `DestroyLater` and `RemoveLater` just
 * note what is to go; `EndFrame` runs the destroy hooks and frees the memory last. The shared
 * lists hold `Ref`s, which are tested before use because a hook may end other components.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeindex>

namespace {

/// The components that get one of the per-frame hooks.
struct PhaseList {
  // Order and id are stored beside the handle, so sorting and merging never have to ask a
  // component that may be gone.
  struct Entry {
    Ref<Component> component;
    int order;
    std::uint64_t id;
  };

  std::vector<Entry> entries;
  // `RunPhase` loops over `entries`, so whatever a hook enlists waits here until the phase next
  // runs.
  std::vector<Entry> newcomers;
};

struct Appointment {
  Ref<Object> object;
  double time;
};

/// Absorbs rounding in the comparison of game times.
constexpr double kTolerance = 1e-4;

std::array<PhaseList, 4> g_phases;
std::vector<Ref<Component>> g_unstarted;
std::vector<Appointment> g_doomedObjects;
std::vector<Ref<Component>> g_doomedComponents;
// Destroyed things stay allocated until the frame ends, because one of their methods may still be running.
std::vector<Tracked*> g_graveyard;
std::map<std::string, std::vector<Ref<Object>>, std::less<>> g_tagged;
std::unordered_map<std::type_index, std::vector<Ref<Component>>> g_byType;

void SortByOrder(std::vector<Ref<Component>>& components) {
  // Dead handles go first, since the sort calls `Order` through each one.
  std::erase(components, nullptr);
  std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->Order(); });
}

/// Appends to a list of handles, dropping the dead ones whenever it would have to grow.
template <class T>
void AppendHandle(std::vector<Ref<T>>& list, T& item) {
  if (list.size() == list.capacity()) {
    // A full list of 8 with 3 dead shrinks to 5 and gets room for 10; with none dead it gets room
    // for 16. Room for twice the living keeps these sweeps rare.
    std::erase(list, nullptr);
    list.reserve(2 * list.size());
  }
  list.push_back(item);
}

std::vector<Ref<Component>> AllComponents() {
  const std::vector<Component*> components = Lifecycle::Root().GetAllInChildren<Component>();
  return {components.begin(), components.end()};
}

}  // namespace

Object& Lifecycle::Root() {
  static Object& root = []() -> Object& {
    auto* object = new Object("");
    // Activity spreads from an active parent, and the root has none, so it is switched on by hand.
    object->m_active = true;
    return *object;
  }();
  return root;
}

void Lifecycle::Place(Object& object, Object* parent) {
  object.Link(parent ? parent : &Root());
  Refresh(object);
}

// The whole tree changes its state before any hook runs, so a hook sees its siblings as they will be.
void Lifecycle::Refresh(const std::vector<Object*>& objects) {
  std::vector<Ref<Component>> changed;
  for (Object* object : objects) UpdateActivity(*object, changed);
  SortByOrder(changed);
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::UpdateActivity(Object& object, std::vector<Ref<Component>>& changed) {
  const bool active = object.m_activeSelf && !object.m_dying && object.m_parent && object.m_parent->m_active;
  // Children depend on this object's state, so if it has not changed the walk need not go further
  // down.
  if (active == object.m_active) return;
  object.m_active = active;
  if (active) IndexTag(object);
  for (Component* component : object.m_components) {
    if (active) {
      // Indexed before any hook runs, so a create hook can already find its siblings through
      // `FindComponents`.
      IndexType(*component);
    } else {
      component->StopRoutines();
    }
    changed.push_back(component);
  }
  for (Object* child : object.m_children) UpdateActivity(*child, changed);
}

// Every step looks at the state afresh, because the hook before it may have changed anything.
void Lifecycle::Refresh(Component& component) {
  const auto isLive = [&] { return component.object().IsActive() && !component.m_dying; };
  if (isLive() && !component.m_created) {
    // Set before the hook, so a refresh that happens inside `OnCreate` does not run it again.
    component.m_created = true;
    IndexType(component);
    Guarded(&component, [&] { component.OnCreate(); });
  }

  const bool awake = isLive() && component.m_enabled;
  // Keeps `OnEnable` and `OnDisable` in strict alternation. A component that is disabled during
  // `OnCreate` gets neither.
  if (awake == component.m_awake) return;
  component.m_awake = awake;
  if (!awake) return Guarded(&component, [&] { component.OnDisable(); });
  if (component.m_started) {
    Enlist(component);
  } else {
    g_unstarted.push_back(component);
  }
  Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  while (!g_unstarted.empty()) {
    // Taking the list away lets start hooks wake further components; those form the next batch
    // within the same call.
    std::vector<Ref<Component>> batch = std::exchange(g_unstarted, {});
    SortByOrder(batch);
    for (Component* component : batch) {
      // A component that went to sleep and woke again before its start is in the list twice;
      // `m_started` stops the second run.
      if (!component || !component->m_awake || component->m_started) continue;
      component->m_started = true;
      Enlist(*component);
      Guarded(component, [&] { component->OnStart(); });
    }
  }
}

void Lifecycle::Enlist(Component& component) {
  static_assert(std::tuple_size_v<decltype(g_phases)> == Component::kPhaseCount);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // The exchange marks the component as listed and skips it if it already was, so a hook cannot
    // run twice in one phase.
    if (component.m_idleIn[phase] || std::exchange(component.m_listedIn[phase], true)) continue;
    g_phases[phase].newcomers.push_back({component, component.Order(), component.Id()});
  }
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  RunStarts();
  auto& [entries, newcomers] = g_phases[phase];
  // `entries` is already in order, so sorting the newcomers and merging is enough. With (order,
  // id) pairs, (0,3) and (5,1) joined by (0,7) become (0,3), (0,7), (5,1).
  if (!newcomers.empty()) {
    const auto rank = [](const PhaseList::Entry& entry) { return std::pair(entry.order, entry.id); };
    std::ranges::sort(newcomers, {}, rank);
    const auto middle = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    std::ranges::inplace_merge(entries, middle, {}, rank);
    newcomers.clear();
  }

  // Survivors move forward in place; `kept` never passes the entry being read. If the second of
  // three is asleep, the third moves to slot 1 and the list shrinks to 2.
  std::size_t kept = 0;
  for (const PhaseList::Entry& entry : entries) {
    Component* component = entry.component;
    if (!component) continue;
    if (component->m_awake) Guarded(component, [&] { (component->*hook)(); });
    // Clearing the flag for a sleeping component lets `Enlist` add it again when it wakes. The
    // flags can be read even if the hook destroyed the component, because deletion waits for
    // `EndFrame`.
    component->m_listedIn[phase] = component->m_awake && !component->m_idleIn[phase];
    if (component->m_listedIn[phase]) entries[kept++] = entry;
  }
  entries.resize(kept);
}

void Lifecycle::RunApplicationPause(bool paused) {
  for (Component* component : AllComponents()) {
    if (component && component->object().IsActive()) Guarded(component, [&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::RunApplicationQuit() {
  for (Component* component : AllComponents()) {
    if (component && component->object().IsActive()) Guarded(component, [&] { component->OnApplicationQuit(); });
  }
}

void Lifecycle::DestroyLater(Object& object, float delay) { g_doomedObjects.push_back({object, Clock::Now() + delay}); }

void Lifecycle::RemoveLater(Component& component) { g_doomedComponents.push_back(component); }

void Lifecycle::DestroyNow(std::vector<Object*> objects) {
  // Drops what an outer call is already destroying, so its hooks do not run again.
  std::erase_if(objects, [](Object* object) { return object->m_dying; });

  std::vector<Component*> components;
  for (Object* top : objects) {
    top->Visit([&](Object& object) {
      // If a parent and its child are both in `objects`, the child is visited twice but hands over
      // its components once.
      if (std::exchange(object.m_dying, true)) return;
      object.m_active = false;
      components.insert(components.end(), object.m_components.begin(), object.m_components.end());
    });
  }
  RunDestroyHooks(components);

  for (Object* top : objects) {
    // A hook may have moved a living object into the dying tree.
    std::vector<Object*> strays;
    top->Visit([&](Object& object) {
      if (!object.m_dying) strays.push_back(&object);
    });
    if (!strays.empty()) DestroyNow(strays);
  }
  for (Object* top : objects) {
    top->Visit([](Object& object) {
      // Handles expire after the destroy hooks have run, including those of the strays.
      object.Expire();
      for (Component* component : object.m_components) component->Expire();
    });
    top->Link(nullptr);
    g_graveyard.push_back(top);
  }
}

void Lifecycle::RunDestroyHooks(const std::vector<Component*>& components) {
  for (Component* component : components) {
    component->m_dying = true;
    component->StopRoutines();
  }
  // With `m_dying` set, this can run nothing but `OnDisable`, for those still awake. The whole
  // group is thus disabled before its first `OnDestroy`.
  for (Component* component : components) Refresh(*component);
  for (Component* component : components) {
    if (component->m_created) Guarded(component, [&] { component->OnDestroy(); });
  }
}

void Lifecycle::RemoveNow(Component& component) {
  // The component may have been noted twice, or have gone with its object in the meantime.
  if (component.m_dying) return;
  RunDestroyHooks({&component});
  component.Expire();
  std::erase(component.object().m_components, &component);
  g_graveyard.push_back(&component);
}

void Lifecycle::EndFrame() {
  // Destroy hooks may doom more.
  for (bool again = true; again;) {
    again = !g_doomedComponents.empty();
    for (Component* component : std::exchange(g_doomedComponents, {})) {
      if (component) RemoveNow(*component);
    }
    std::vector<Object*> due;
    std::erase_if(g_doomedObjects, [&](const Appointment& appointment) {
      // With the clock at 2.0, an appointment at 2.00005 is due and one at 2.001 waits.
      if (appointment.object && appointment.time > Clock::Now() + kTolerance) return false;
      // An object doomed twice must appear once, or it would be buried and deleted twice.
      if (appointment.object && std::ranges::count(due, appointment.object.Get()) == 0)
        due.push_back(appointment.object);
      return true;
    });
    again = again || !due.empty();
    // Runs after the list has been filtered, because destroy hooks may add to `g_doomedObjects`.
    DestroyNow(std::move(due));
  }

  Routines::Sweep();
  for (Tracked* remains : std::exchange(g_graveyard, {})) delete remains;
}

void Lifecycle::IndexTag(Object& object) {
  if (object.m_tag.empty() || !object.m_active || std::exchange(object.m_tagIndexed, true)) return;
  AppendHandle(g_tagged[object.m_tag], object);
}

void Lifecycle::IndexType(Component& component) {
  if (!std::exchange(component.m_indexed, true)) AppendHandle(g_byType[typeid(component)], component);
}

// Objects stay listed after deactivation and dead handles linger until the list is next swept, so
// callers must check both. The reference is to the live list, which may change when an object is
// activated.
const std::vector<Ref<Object>>& Lifecycle::Tagged(std::string_view tag) {
  static const std::vector<Ref<Object>> kNone;
  const auto entry = g_tagged.find(tag);
  return entry == g_tagged.end() ? kNone : entry->second;
}

std::vector<Component*> Lifecycle::FindComponents(bool (*isWanted)(Component&)) {
  std::vector<Component*> found;
  for (auto& [type, components] : g_byType) {
    // The answer is the same for all components of a class, so one of each is asked.
    while (!components.empty() && !components.back()) components.pop_back();
    if (components.empty() || !isWanted(*components.back())) continue;
    for (Component* component : components) {
      if (component && component->object().IsActive()) found.push_back(component);
    }
  }
  // The map has no fixed order, so sorting by id makes the result repeatable.
  std::ranges::sort(found, {}, &Component::Id);
  return found;
}
