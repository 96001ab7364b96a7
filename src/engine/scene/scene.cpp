/*
 * Keeps the scene's name and a requested change, and answers look-ups by tag. `Change` only stores
 * the request, a later one replacing an earlier; `ApplyChange` then unloads the old objects,
 * builds the new ones under a temporary holder and moves them to the hidden root.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>

#include "engine/scene/templates.h"

namespace {

struct PendingChange {
  std::string name;
  Data definition;
};

std::string g_name;
std::optional<PendingChange> g_pending;

}  // namespace

const std::string& Scene::Name() { return g_name; }

void Scene::Change(std::string name, Data definition) { g_pending = {std::move(name), std::move(definition)}; }

void Scene::KeepAcrossScenes(Object& object) {
  // `Unload` tests the flag on top objects only, so a kept object placed under another one goes
  // with it.
  object.SetParent(nullptr);
  object.m_keptAcrossScenes = true;
}

Object* Scene::FindTagged(std::string_view tag) {
  for (Object* object : Lifecycle::Tagged(tag)) {
    if (object && object->IsActive() && object->HasTag(tag)) return object;
  }
  return nullptr;
}

std::vector<Object*> Scene::FindAllTagged(std::string_view tag) {
  std::vector<Object*> found;
  for (Object* object : Lifecycle::Tagged(tag)) {
    if (object && object->IsActive() && object->HasTag(tag)) found.push_back(object);
  }
  // An object that lost the tag and got it back is listed twice.
  std::ranges::sort(found, {}, &Object::Id);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void Scene::ApplyChange() {
  if (!g_pending) return;
  // Emptied first, so a change requested by a hook during the swap waits for the next call.
  const PendingChange change = *std::exchange(g_pending, std::nullopt);
  Unload(false);
  g_name = change.name;

  const std::unique_ptr<Object> holder = Templates::Build(change.name, change.definition);
  // A copy, since `Link` takes each object out of the holder's list. All are linked before
  // `Refresh`, so the hooks it runs find the whole scene in place.
  const std::vector<Object*> objects = holder->Children();
  for (Object* object : objects) object->Link(&Lifecycle::Root());
  Lifecycle::Refresh(objects);
  changedEvent.Raise();
}

void Scene::Clear() {
  g_pending.reset();
  Unload(true);
  g_name.clear();
}

// Destroy hooks may spawn objects, which belong to the old scene as well.
void Scene::Unload(bool keptToo) {
  while (true) {
    std::vector<Object*> leaving = TopObjects();
    if (!keptToo) std::erase_if(leaving, [](Object* object) { return object->m_keptAcrossScenes; });
    if (leaving.empty()) return;
    Lifecycle::DestroyNow(std::move(leaving));
  }
}
