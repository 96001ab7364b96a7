#include "snapshot.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace {

/// Positions are printed to a tenth of a millimetre of world space, which keeps the lines short.
constexpr double kPositionGrain = 1e-4;
constexpr const char* kStoreFile = "profile.db";

Data Rounded(float value) { return Data(std::round(value / kPositionGrain) * kPositionGrain); }

bool HasComponent(const Object& object, std::string_view name) {
  return std::ranges::any_of(object.Components(), [name](Component* c) { return c->TypeName() == name; });
}

void AddObjects(Object& object, std::string_view component, Data& list) {
  if (!object.IsActive()) return;
  if (component.empty() || HasComponent(object, component)) {
    Data components = Data::List();
    for (Component* each : object.Components()) components.Append(std::string(each->TypeName()));
    const Vec2 position = object.Position();
    list.Append(Data::Map({{"path", object.Path()},
                           {"components", std::move(components)},
                           {"x", Rounded(position.x)},
                           {"y", Rounded(position.y)}}));
  }
  for (Object* child : object.Children()) AddObjects(*child, component, list);
}

}  // namespace

Data StateSnapshot(double startedAt) {
  return Data::Map({
      {"scene", Scene::Name().empty() ? Data() : Data(Scene::Name())},
      {"mode", Data()},
      {"time", Data(Clock::RealNow() - startedAt)},
      {"timeScale", Data(double(Clock::TimeScale()))},
      {"health", Data()},
      {"player", Data()},
      {"store", StoreSnapshot()},
      {"analytics", Data()},
  });
}

Data ObjectsSnapshot(std::string_view component) {
  Data list = Data::List();
  for (Object* top : Scene::TopObjects()) AddObjects(*top, component, list);
  return list;
}

Data StoreSnapshot() {
  Data store = Data::Map();
  Store::Flush();
  const std::filesystem::path file = std::filesystem::path(Store::Folder()) / kStoreFile;
  if (Store::Folder().empty() || !std::filesystem::exists(file)) return store;

  sqlite3* db = nullptr;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER) {
        store.Entry(key) = Data(long(sqlite3_column_int64(rows, 1)));
      } else {
        store.Entry(key) = Data(std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1))));
      }
    }
  } else {
    Log::Warning("cannot read the store back: {}", sqlite3_errmsg(db));
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return store;
}
