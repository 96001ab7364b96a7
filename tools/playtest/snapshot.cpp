/*
 * Turns the running game into Data trees for printing: overall state, the active scene objects and
 * the stored values. StateSnapshot embeds the result of StoreSnapshot, while ObjectsSnapshot
 * starts a recursive walk from each top object and gathers all entries in one flat list. Nothing
 * is cached, so each call reads the scene and the store afresh.
 */
#include "snapshot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"

namespace {

/// Positions are printed to a tenth of a millimetre of world space, which keeps the lines short.
constexpr double kPositionGrain = 1e-4;

constexpr std::string_view kGameScene = "Game";

// Scales to whole grains, rounds, then scales back: 1.23456 becomes 12346 grains, then about
// 1.2346.
Data Rounded(float value) { return Data(std::round(value / kPositionGrain) * kPositionGrain); }

// The whole type name has to match; a prefix is not enough.
bool HasComponent(const Object& object, std::string_view name) {
  return std::ranges::any_of(object.Components(), [name](Component* c) { return c->TypeName() == name; });
}

// Appends to the caller's list, parent before children. An inactive object ends the walk for its
// whole branch.
void AddObjects(Object& object, std::string_view component, Data& list) {
  if (!object.IsActive()) return;
  if (component.empty() || HasComponent(object, component)) {
    Data components = Data::List();
    for (Component* each : object.Components()) components.Append(std::string(each->TypeName()));
    const Vec2 position = object.Position();
    Data entry = Data::Map({{"path", object.Path()},
                            {"components", std::move(components)},
                            {"x", Rounded(position.x)},
                            {"y", Rounded(position.y)}});
    // The key is present only on objects with an ObjectBase, so readers must allow for its
    // absence.
    if (const ObjectBase* damageable = object.Get<ObjectBase>()) entry.Entry("health") = damageable->CurrentHp();
    // What a rig wears and plays tells the looks apart, which positions cannot.
    if (const auto* rig = object.Get<SkeletonAnimation>(); rig && rig->GetSkeleton()) {
      Data skins = Data::List();
      for (const std::string& skin : rig->GetSkeleton()->Skins()) skins.Append(skin);
      entry.Entry("skins") = std::move(skins);
      // Only track 0 is reported; with nothing playing there, "clip" is an empty string rather
      // than missing.
      const TrackEntry* playing = rig->Current(0);
      entry.Entry("clip") = playing ? std::string(playing->Name()) : std::string();
    }
    list.Append(std::move(entry));
  }
  // Outside the filter's block on purpose: an object that fails the filter can still have matching
  // descendants.
  for (Object* child : object.Children()) AddObjects(*child, component, list);
}

}  // namespace

Data StateSnapshot(double startedAt) {
  const Object* player = Scene::FindTagged(GameConstant::TAG_PLAYER);
  // Both conditions are needed: a tagged player in another scene still gets its position reported,
  // but health stays null.
  const bool inLevel = player && Scene::Name() == kGameScene;
  Data analytics = Data::List();
  for (const std::string& name : TrackingManager::QueuedNames()) analytics.Append(name);
  return Data::Map({
      {"scene", Scene::Name().empty() ? Data() : Data(Scene::Name())},
      {"mode", Data(std::string(EnumName(MainModel::modePlaying)))},
      {"time", Data(Clock::RealNow() - startedAt)},
      {"timeScale", Data(double(Clock::TimeScale()))},
      {"health", inLevel ? Data(MainModel::health) : Data()},
      {"player",
       player ? Data::Map({{"x", Rounded(player->Position().x)}, {"y", Rounded(player->Position().y)}}) : Data()},
      {"store", StoreSnapshot()},
      {"analytics", std::move(analytics)},
  });
}

Data ObjectsSnapshot(std::string_view component) {
  Data list = Data::List();
  for (Object* top : Scene::TopObjects()) AddObjects(*top, component, list);
  return list;
}

Data StoreSnapshot() {
  Data store = Data::Map();
  for (const std::string& key : Store::Keys()) {
    // Asks for the kind first so that integers stay numbers in the output and everything else is
    // read as text.
    store.Entry(key) = Store::HoldsInt(key) ? Data(Store::GetInt(key)) : Data(Store::GetText(key));
  }
  return store;
}
