#include "validate.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "engine/core/content.h"
#include "engine/render/draw.h"
#include "engine/scene/tag_name.h"
#include "engine/scene/templates.h"
#include "reach.h"

namespace {

constexpr std::string_view kTemplatePrefix = "template/";
constexpr std::string_view kAtlasPrefix = "atlas/";
constexpr std::string_view kLevelPrefix = "template/level-";
/// How a field names a template rather than an object of its own tree.
constexpr std::string_view kTemplateReference = "@";
// What the packer itself writes into levels; checked here by hand where the engine lacks the component.
constexpr std::string_view kTileLayer = "TileLayer";
constexpr std::string_view kTileCollider = "TileCollider";
/// The hero, whose run and jump decide where he can get to in a level.
constexpr std::string_view kHero = "player";
/// The levels whose hero flies, over open sky.
constexpr std::string_view kFlyingLevel = "helicopter";
/// The templates that the game shows by name: levels and arenas, scenes and popups, and the card of a rewarded video.
/// The rest ship only if one of these names them.
constexpr std::array kShippedRoots = {std::string_view("level-"), std::string_view("scene-"),
                                      std::string_view("popup-"), std::string_view("video-card")};

/// The entries, mounted for as long as the check runs.
class Mounted final : public ContentSource {
 public:
  explicit Mounted(const Entries& entries) {
    for (const Entry& entry : entries) m_entries[entry.name] = &entry.bytes;
  }
  bool Has(std::string_view name) const override { return m_entries.contains(std::string(name)); }
  std::optional<std::string> Read(std::string_view name) const override {
    const auto found = m_entries.find(std::string(name));
    if (found == m_entries.end()) return std::nullopt;
    return *found->second;
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : m_entries) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, const std::string*> m_entries;
};

bool IsRegistered(std::string_view type) {
  const auto names = ComponentTypes::Names();
  return std::ranges::find(names, type) != names.end();
}

/// What the built templates hold, for the checks that look across all of them.
struct Census {
  std::map<std::string, std::set<std::string>> componentsOf;  // by template
  std::set<std::string> tags;
};

/// Runs each component's own `Verify`, and the checks that every component states in `Describe`: its required
/// fields are set, and one that listens from its creation is on an object that starts active. `startsActive` is
/// false below an object whose own switch is off.
void VerifyTree(Object& object, bool startsActive, std::set<std::string>& components, std::set<std::string>& tags,
                std::vector<std::string>& problems) {
  startsActive = startsActive && object.IsActiveSelf();
  if (!object.Tag().empty()) tags.insert(object.Tag());
  for (Component* component : object.Components()) {
    components.emplace(component->TypeName());
    FieldReader report(std::string(component->TypeName()), &object, &problems);
    Fields fields(component);
    component->Describe(fields);
    for (const std::string_view name : fields.Unbound()) {
      const FieldReader::Scope scope(report, name);
      report.Fail("required, and left empty");
    }
    if (fields.StartsAtCreation() && !startsActive) {
      report.Fail("listens from its creation, but its object starts inactive: it would hear nothing until shown");
    }
    component->Verify(report);
  }
  for (Object* child : object.Children()) VerifyTree(*child, startsActive, components, tags, problems);
}

/// Each scene or screen holds the components that say they are placed in it.
void CheckPlacement(const Census& census, const std::map<std::string, std::string>& fileOf, Problems& problems) {
  for (const std::string_view type : ComponentTypes::Names()) {
    const auto component = ComponentTypes::Make(type);
    Fields fields(component.get());
    component->Describe(fields);
    for (const std::string_view scene : fields.Scenes()) {
      const auto held = census.componentsOf.find(std::string(scene));
      if (held == census.componentsOf.end() || held->second.contains(std::string(type))) continue;
      problems.Add(fileOf.at(std::string(kTemplatePrefix) + std::string(scene)), std::string(scene),
                   fmt::format("has no {}, which it must place", type));
    }
  }
}

/// A tag that the code tests and no shipped content carries never matches: it fails unless it says why it is so.
void CheckTags(const Census& census, const std::vector<const TagName*>& tags, Problems& problems) {
  for (const TagName* tag : tags) {
    if (census.tags.contains(std::string(tag->Name())) || !tag->Unshipped().empty()) continue;
    problems.Add("tags", std::string(tag->Name()),
                 "the code tests this tag, but nothing shipped carries it (or says why none does)");
  }
}

/// Checks the tile sprites of a level's layers, and takes the packer's own components out of the definition when
/// the engine that checks it does not know them.
void CheckTiles(Data& level, const std::set<std::string>& sprites, const std::string& file, Problems& problems) {
  const bool layerKnown = IsRegistered(kTileLayer);
  const bool colliderKnown = IsRegistered(kTileCollider);
  if (layerKnown && colliderKnown) return;
  std::vector<std::string> names;
  for (const auto& [name, child] : level["children"].Members()) names.push_back(name);
  for (const std::string& name : names) {
    Data& child = level.Entry("children").Entry(name);
    if (!child.Has(kTileLayer)) continue;
    for (const Data& sprite : child[kTileLayer]["tiles"].Items()) {
      if (!layerKnown && !sprites.contains(sprite.Text())) {
        problems.Add(file, name, "there is no sprite \"" + sprite.Text() + "\" for its tiles");
      }
    }
    if (!layerKnown) child.Remove(kTileLayer);
    if (!colliderKnown) child.Remove(kTileCollider);
  }
}

/// Every text in `data`, at any depth, into `texts`; every key that names a component into `components`.
void Gather(const Data& data, std::set<std::string>& texts, std::set<std::string>& components) {
  if (data.IsText()) texts.insert(data.Text());
  for (const Data& item : data.Items()) Gather(item, texts, components);
  for (const auto& [key, value] : data.Members()) {
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) components.insert(key);
    Gather(value, texts, components);
  }
}

/// Nothing below a level stops a fall, so the bottom row of its terrain is ground from end to end: a pit has a floor
/// (spikes on it, or a way out). In a helicopter level the hero rides above it all.
void CheckFloor(const std::string& name, const Data& level, const std::string& file, Problems& problems) {
  if (name.find(kFlyingLevel) != std::string::npos) return;
  std::vector<bool> floor;
  for (const auto& [part, child] : level["children"].Members()) {
    const Data& collider = child[kTileCollider];
    if (!collider.IsMap()) continue;
    const int columns = collider["size"][0].Int();
    const int rows = collider["size"][1].Int();
    const auto& cells = collider["cells"].Items();
    if (columns <= 0 || rows <= 0 || cells.size() != static_cast<std::size_t>(columns) * rows) continue;
    floor.resize(std::max(floor.size(), static_cast<std::size_t>(columns)), false);
    // Cells run from the top row down.
    for (int x = 0; x < columns; ++x) {
      if (cells[static_cast<std::size_t>(rows - 1) * columns + x].Int() != 0) floor[static_cast<std::size_t>(x)] = true;
    }
  }
  for (std::size_t x = 0; x < floor.size();) {
    if (floor[x]) {
      ++x;
      continue;
    }
    std::size_t end = x;
    while (end + 1 < floor.size() && !floor[end + 1]) ++end;
    problems.Add(file,
                 fmt::format("the bottom row is open in columns {} to {}: whoever falls there falls for ever", x, end));
    x = end + 1;
  }
}

}  // namespace

std::vector<std::string> UnusedComponents(const Entries& entries) {
  std::map<std::string, Data> templates;
  for (const Entry& entry : entries) {
    if (!entry.name.starts_with(kTemplatePrefix)) continue;
    if (auto definition = Data::Parse(entry.bytes)) templates[entry.name.substr(kTemplatePrefix.size())] = *definition;
  }
  std::vector<std::string> pending;
  for (const auto& [name, definition] : templates) {
    if (std::ranges::any_of(kShippedRoots, [&](std::string_view root) { return name.starts_with(root); })) {
      pending.push_back(name);
    }
  }
  std::set<std::string> reached(pending.begin(), pending.end());
  std::set<std::string> used;
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    std::set<std::string> texts;
    Gather(templates.at(name), texts, used);
    for (std::string_view text : texts) {
      // A field names a template by "@name"; "template" and a spawner's list name it bare.
      if (text.starts_with(kTemplateReference)) text.remove_prefix(kTemplateReference.size());
      const std::string name(text);
      if (templates.contains(name) && reached.insert(name).second) pending.push_back(name);
    }
  }
  std::vector<std::string> unused;
  for (const std::string_view type : ComponentTypes::Names()) {
    if (!used.contains(std::string(type))) unused.emplace_back(type);
  }
  std::ranges::sort(unused);
  return unused;
}

Entries SplitTemplates(const std::string& file, std::string_view json, Problems& problems) {
  std::string error;
  const auto data = Data::Parse(json, &error);
  if (!data || !data->IsMap()) {
    problems.Add(file, data ? "is not a map of templates" : "is not JSON: " + error);
    return {};
  }
  Entries entries;
  for (const auto& [name, definition] : data->Members()) {
    if (!definition.IsMap()) {
      problems.Add(file, name, "a template is a map");
      continue;
    }
    entries.push_back({std::string(kTemplatePrefix) + name, definition.ToJson()});
  }
  return entries;
}

Entries CheckConfig(const std::string& file, const std::string& name, std::string_view json, Problems& problems) {
  std::string error;
  const auto data = Data::Parse(json, &error);
  if (!data) {
    problems.Add(file, "is not JSON: " + error);
    return {};
  }
  return {{name, data->ToJson()}};
}

void Validate(const Entries& entries, const std::map<std::string, std::string>& fileOf,
              const std::vector<const TagName*>& tags, Problems& problems) {
  auto source = std::make_shared<Mounted>(entries);
  Content::Mount(source);
  Sprites::Refresh();  // the pages may have come after the first look for a sprite

  std::set<std::string> sprites;
  for (const Entry& entry : entries) {
    if (!entry.name.starts_with(kAtlasPrefix) || entry.name.ends_with(".png")) continue;
    if (const auto atlas = Data::Parse(entry.bytes)) {
      for (const auto& [sprite, rest] : (*atlas)["sprites"].Members()) sprites.insert(sprite);
    }
  }

  std::vector<std::string> heroProblems;
  FieldReader heroReader(std::string(kHero), nullptr, &heroProblems);
  const Data hero = Templates::Expand(Data::Map({{"template", std::string(kHero)}}), heroReader);

  Census census;
  for (const Entry& entry : entries) {
    if (!entry.name.starts_with(kTemplatePrefix)) continue;
    const std::string& file = fileOf.at(entry.name);
    const std::string name = entry.name.substr(kTemplatePrefix.size());
    auto definition = Data::Parse(entry.bytes);
    if (!definition || (*definition)["abstract"].Bool()) continue;
    if (entry.name.starts_with(kLevelPrefix)) {
      CheckFloor(name, *definition, file, problems);
      CheckTiles(*definition, sprites, file, problems);
      CheckReach(name, *definition, hero, file, problems);
    }
    std::vector<std::string> found;
    const auto object = Templates::Build(name, *definition, &found);
    if (object) VerifyTree(*object, true, census.componentsOf[name], census.tags, found);
    for (const std::string& problem : found) problems.Add(file, problem);
  }
  CheckPlacement(census, fileOf, problems);
  CheckTags(census, tags, problems);
  Content::Unmount(source.get());
}
