/*
 * Turns one Tiled map into the Data tree of a level template. ConvertMap parses the XML, gathers
 * tile kinds by global id, names the objects, then fills one "children" map: tile layers through
 * ConvertTerrain, objects through ConvertObject, and last the companions. Object names are settled
 * before any conversion because a property may refer to an object further down the map. A Context
 * carries the pixel-to-world scale, the name tables and the shared Problems through the helpers.
 * Helpers report a fault and carry on or return early, and ConvertMap gives no level if the
 * problem count has grown.
 */
#include "maps.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

// A flipped tile stored as 0x80000005 is tile 5 once these bits are cleared.
constexpr std::uint32_t kFlipBits = 0xf0000000u;  // Tiled keeps a tile's flips and rotation in the top bits
constexpr std::string_view kKindTiles = "tiles";
constexpr std::string_view kKindSolid = "solid";
constexpr std::string_view kTemplateProperty = "template";
constexpr std::string_view kPointsProperty = "points";
constexpr double kCellSize = 1;  // world units per map cell
/// The physics layer and tag of solid terrain.
constexpr std::string_view kGroundLayer = "ground";

/// Objects that bring a companion along: wherever a map places the hero on foot, its pet starts beside it, so that
/// every level the hero walks shows the pet chosen on the home screen without each map holding one.
struct Companion {
  // Compared with what TemplateOf returns for a map object, not with the object's name.
  std::string_view of;  // the template of the object it keeps company
  std::string_view templateName;
};
constexpr std::array<Companion, 1> kCompanions = {{{"player", "pet"}}};

// Object properties that set the object itself rather than a component.
constexpr std::array<std::string_view, 5> kObjectKeys = {"tag", "layer", "active", "scale", "rotation"};

// What a map tile stands for. A tile whose kind has an empty folder is reported when a layer uses
// it.
struct Kind {
  std::string tiles;  // the art folder whose edge tiles it uses: "fixture/rooftop"
  bool solid = true;
};

/// Reads a tileset's kinds, each tile's "tiles" and "solid" properties, by global tile id.
void ReadKinds(const pugi::xml_node& tileset, std::uint32_t first, std::map<std::uint32_t, Kind>& kinds) {
  for (const pugi::xml_node& tile : tileset.children("tile")) {
    Kind kind;
    for (const pugi::xml_node& property : tile.child("properties").children("property")) {
      const std::string_view name = property.attribute("name").value();
      if (name == kKindTiles) kind.tiles = property.attribute("value").value();
      // A property without a readable value counts as solid, the same as a tile without the
      // property.
      if (name == kKindSolid) kind.solid = property.attribute("value").as_bool(true);
    }
    // Tile ids count from 0 within their tileset, while layers store ids that run across the whole
    // map. With a first id of 101, the tileset's tile 4 is cell value 105.
    kinds[first + tile.attribute("id").as_uint()] = kind;
  }
}

// Turns the commas into spaces and reads word by word, so line breaks in the data do not matter.
// Blank data gives an empty list, which the caller catches by comparing the count with the map's
// size.
std::optional<std::vector<std::uint32_t>> ReadCsv(const pugi::xml_node& data) {
  std::vector<std::uint32_t> cells;
  std::string text = data.text().get();
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    std::uint32_t value = 0;
    // A word that does not start with a digit, or a number too big for 32 bits, fails the whole
    // layer.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc()) return std::nullopt;
    // With the flips dropped, a flipped tile finds the same kind as the plain one and joins up
    // with it as a neighbour.
    cells.push_back(value & ~kFlipBits);
  }
  return cells;
}

/// "#aarrggbb" as Tiled writes it, to "#rrggbbaa".
std::string Colour(std::string_view tiled) {
  // Counts the "#" and eight hex digits: "#80ff0000" becomes "#ff000080". Text of another length,
  // such as "#ff0000", passes through unchanged.
  constexpr std::size_t kWithAlpha = 9;
  if (tiled.size() != kWithAlpha) return std::string(tiled);
  return fmt::format("#{}{}", tiled.substr(3), tiled.substr(1, 2));
}

// State shared by the conversion of one map. The file name and the problems are held by reference,
// so both must outlive it. The tile sizes are divisors and must not be zero, which ConvertMap
// checks before it builds one.
struct Context {
  const std::string& file;
  Problems& problems;
  double mapHeight;  // in pixels
  double tileWidth;
  double tileHeight;
  // Holds the name before any "#2" is added, so it equals the object's key only while that name is
  // used once. PropertyValue therefore checks `ambiguous` before it hands a name out.
  std::map<int, std::string> nameOfId;  // object ids to their keys in the level, for object properties
  // Names that more than one map object wants. The first object keeps the bare name as its key,
  // but a reference to the name is refused, whichever of the objects it meant.
  std::set<std::string> ambiguous;

  double X(double pixels) const { return pixels / tileWidth * kCellSize; }
  // Tiled measures y downwards from the top and the world upwards from the bottom. On a map of 10
  // rows of 16 pixels, y = 40 gives (160 - 40) / 16 = 7.5, and y = 160 gives 0.
  double Y(double pixels) const { return (mapHeight - pixels) / tileHeight * kCellSize; }
};

// Converts a property by its declared type. An empty result means that a problem has been
// reported, and the caller leaves the property out.
std::optional<Data> PropertyValue(const pugi::xml_node& property, Context& context, const std::string& where) {
  const std::string_view type = property.attribute("type").value();
  const pugi::xml_attribute valueAttribute = property.attribute("value");
  // Tiled puts a string of several lines in the element's text instead of its value attribute.
  const std::string text = valueAttribute ? valueAttribute.value() : property.text().get();
  if (type == "bool") return Data(text == "true");
  if (type == "int") return Data(property.attribute("value").as_int());
  if (type == "float") return Data(property.attribute("value").as_double());
  if (type == "color") return Data(Colour(text));
  if (type == "object") {
    // Relies on every object having been entered in the table, which ConvertMap does before it
    // converts the first one.
    const auto target = context.nameOfId.find(property.attribute("value").as_int());
    if (target == context.nameOfId.end()) {
      context.problems.Add(context.file, where, "refers to an object that is not on the map");
      return std::nullopt;
    }
    if (context.ambiguous.contains(target->second)) {
      context.problems.Add(context.file, where, "refers to \"" + target->second + "\", a name that is not unique");
      return std::nullopt;
    }
    return Data(target->second);
  }
  if (type == "class") {
    context.problems.Add(context.file, where, "class properties are not read: use a JSON string");
    return std::nullopt;
  }
  // Lists and maps have no type of their own here, so they come as strings holding JSON. A plain
  // string that starts with "[" or "{" is therefore parsed too, and reported if it is not valid
  // JSON.
  if (text.starts_with("[") || text.starts_with("{")) {
    std::string error;
    auto data = Data::Parse(text, &error);
    if (!data) context.problems.Add(context.file, where, "is not JSON: " + error);
    return data;
  }
  return Data(text);
}

/// Puts `value` under "Component.field", or under an object key.
void SetProperty(Data& object, const std::string& name, Data value, Context& context, const std::string& where) {
  // Splits at the first dot, so "A.b.c" sets the field "b.c" of "A". A name without a dot must be
  // one of the object keys, which keeps a misspelt key from slipping into the level unseen.
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    if (std::ranges::find(kObjectKeys, name) == kObjectKeys.end()) {
      return context.problems.Add(context.file, where,
                                  "\"" + name + "\" is neither Component.field nor one of tag, layer, active, scale");
    }
    object.Entry(name) = std::move(value);
    return;
  }
  object.Entry(name.substr(0, dot)).Entry(name.substr(dot + 1)) = std::move(value);
}

// Applies a node's custom properties on top of what is already in `object`, so callers run it last
// to let the map override their defaults. `points` is null for anything without a line.
void ReadProperties(const pugi::xml_node& node, Data& object, Context& context, const std::string& where,
                    const std::vector<Data>* points) {
  for (const pugi::xml_node& property : node.child("properties").children("property")) {
    const std::string name = property.attribute("name").value();
    const std::string at = where + ": " + name;
    // TemplateOf has read this one already. SetProperty would report it as an unknown key.
    if (name == kTemplateProperty) continue;
    if (name == kPointsProperty) {
      if (!points) {
        context.problems.Add(context.file, at, "only a polyline or polygon has points");
      } else {
        // Here the property's value is the destination, not the data: points = "A.b" puts the
        // object's converted point list in field "b" of component "A".
        SetProperty(object, property.attribute("value").value(), Data::List(*points), context, at);
      }
      continue;
    }
    if (auto value = PropertyValue(property, context, at)) SetProperty(object, name, std::move(*value), context, at);
  }
}

// The custom property wins over Tiled's own attributes, even when its value is empty. An object
// with none of them gives an empty string.
std::string TemplateOf(const pugi::xml_node& object) {
  for (const pugi::xml_node& property : object.child("properties").children("property")) {
    if (std::string_view(property.attribute("name").value()) == kTemplateProperty) {
      return property.attribute("value").value();
    }
  }
  // Tiled 1.9 calls it the class, and older versions the type.
  if (const auto named = object.attribute("class")) return named.value();
  return object.attribute("type").value();
}

// Turns a tile layer into one child with a TileLayer and, if a cell is solid, a TileCollider of
// the same size. Both cell lists run row by row from the top left. An early return adds no child,
// but the problem it reports makes ConvertMap reject the whole level.
void ConvertTerrain(const pugi::xml_node& layer, int columns, int rows, const std::map<std::uint32_t, Kind>& kinds,
                    Data& children, Context& context) {
  const std::string name = layer.attribute("name").value();
  const pugi::xml_node data = layer.child("data");
  if (std::string_view(data.attribute("encoding").value()) != "csv") {
    return context.problems.Add(context.file, name, "store tile layers as CSV");
  }
  const auto gids = ReadCsv(data);
  // The loops below index by column and row, so the list must hold exactly one number for each
  // cell.
  if (!gids || gids->size() != static_cast<std::size_t>(columns) * rows) {
    return context.problems.Add(context.file, name, fmt::format("needs {} cells", columns * rows));
  }
  // For a cell in column 0 the neighbour at x = -1 is clamped to 0, the cell itself, so it counts
  // as the same kind.
  auto at = [&](int x, int y) -> std::uint32_t {
    // Beyond the map the terrain goes on, so that ground reaching an edge gets no cap there.
    x = std::clamp(x, 0, columns - 1);
    y = std::clamp(y, 0, rows - 1);
    return (*gids)[static_cast<std::size_t>(y) * columns + x];
  };
  // The sprite names the layer uses, each once, in order of first use. Cells refer to them by
  // position.
  std::vector<std::string> palette;
  Data cells = Data::List();
  Data solid = Data::List();
  bool anySolid = false;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t gid = at(x, y);
      // Tiled writes 0 for an empty cell. Both lists still get an entry, or the later cells would
      // shift.
      if (gid == 0) {
        cells.Append(0);
        solid.Append(0);
        continue;
      }
      const auto kind = kinds.find(gid);
      if (kind == kinds.end() || kind->second.tiles.empty()) {
        context.problems.Add(context.file, fmt::format("{} ({}, {})", name, x, y),
                             "the tile is no kind: give its tileset tile a \"tiles\" property");
        return;
      }
      // Picks the art by comparing ids, not folders: two different tiles with the same folder
      // still form an edge where they meet. A "fixture/rooftop" cell with nothing above it and its
      // own kind on the other three sides becomes "fixture/rooftop/top".
      const std::string sprite =
          kind->second.tiles + "/" +
          std::string(EdgeTile(at(x, y - 1) == gid, at(x, y + 1) == gid, at(x - 1, y) == gid, at(x + 1, y) == gid));
      auto found = std::ranges::find(palette, sprite);
      if (found == palette.end()) found = palette.insert(palette.end(), sprite);
      // Positions are stored plus one because 0 means empty: the first sprite in the palette is 1,
      // the second 2.
      cells.Append(static_cast<int>(found - palette.begin()) + 1);
      solid.Append(kind->second.solid ? 1 : 0);
      anySolid = anySolid || kind->second.solid;
    }
  }
  Data object = Data::Map();
  object.Entry("position") = Data::List({0, 0});
  Data& tiles = object.Entry("TileLayer");
  Data names = Data::List();
  for (const std::string& sprite : palette) names.Append(sprite);
  tiles.Entry("tiles") = std::move(names);
  tiles.Entry("size") = Data::List({columns, rows});
  tiles.Entry("cells") = std::move(cells);
  tiles.Entry("cellSize") = kCellSize;
  // A layer with no solid cell is scenery only and gets no collider, layer or tag.
  if (anySolid) {
    // Terrain is ground to everything that walks, shoots or looks, unless the map's layer says otherwise.
    object.Entry("layer") = std::string(kGroundLayer);
    object.Entry("tag") = std::string(kGroundLayer);
    Data& collider = object.Entry("TileCollider");
    collider.Entry("size") = Data::List({columns, rows});
    collider.Entry("cells") = std::move(solid);
    collider.Entry("cellSize") = kCellSize;
  }
  // Comes after the defaults so that a "layer" or "tag" property on the map's layer replaces the
  // ground ones.
  ReadProperties(layer, object, context, name, nullptr);
  children.Entry(name) = std::move(object);
}

// Writes one map object under `key`. Its position is the point it stands on: the bottom centre of
// a box or a tile object, or the given spot for a point or a line. Properties are applied at the
// end, so they can override the rotation and active state taken from Tiled.
void ConvertObject(const pugi::xml_node& node, const std::string& key, Data& children, Context& context) {
  const std::string where = key;
  Data object = Data::Map();
  const std::string templateName = TemplateOf(node);
  if (!templateName.empty()) object.Entry("template") = templateName;

  const double x = node.attribute("x").as_double();
  const double y = node.attribute("y").as_double();
  const double width = node.attribute("width").as_double();
  const double height = node.attribute("height").as_double();
  std::optional<Data> feet;
  std::vector<Data> points;
  const pugi::xml_node line = node.child("polyline") ? node.child("polyline") : node.child("polygon");
  if (line) {
    std::istringstream in(line.attribute("points").value());
    for (std::string pair; in >> pair;) {
      double px = 0;
      double py = 0;
      if (std::sscanf(pair.c_str(), "%lf,%lf", &px, &py) != 2) {
        context.problems.Add(context.file, where, "has a broken point list");
        return;
      }
      // Tiled stores line points relative to the object, while the level gets world positions.
      // With 16-pixel tiles on a map 160 pixels high, an object at (32, 64) with the pair "16,-16"
      // gives pixel (48, 48), which is (3, 7) in the world.
      points.push_back(Data::List({context.X(x + px), context.Y(y + py)}));
    }
    feet = Data::List({context.X(x), context.Y(y)});
  } else if (node.child("point")) {
    feet = Data::List({context.X(x), context.Y(y)});
  } else if (node.attribute("gid")) {
    feet = Data::List({context.X(x + width / 2), context.Y(y)});  // a tile object's y is its bottom
  } else {
    // A box's y is its top, so the height is added to reach the feet. At (16, 32) and 32 by 16
    // pixels the feet are at pixel (32, 48), which is (2, 7) on a map 160 pixels high with
    // 16-pixel tiles.
    feet = Data::List({context.X(x + width / 2), context.Y(y + height)});
  }
  object.Entry("position") = std::move(*feet);
  // Tiled turns clockwise about the object's top left, the world counter-clockwise.
  if (const double rotation = node.attribute("rotation").as_double(); rotation != 0) {
    object.Entry("rotation") = -rotation;
  }
  // Tiled writes this attribute for hidden objects, so a missing one means visible.
  if (node.attribute("visible") && !node.attribute("visible").as_bool(true)) object.Entry("active") = false;
  ReadProperties(node, object, context, where, line ? &points : nullptr);
  children.Entry(key) = std::move(object);
}

}  // namespace

// An open top wins over an open bottom, so a strip one cell high uses the top row of the art. A
// lone cell has no neighbours and gives row 0, column 1: "top".
std::string_view EdgeTile(bool up, bool down, bool left, bool right) {
  static constexpr std::array<std::array<std::string_view, 3>, 3> kNames = {{
      {"top-left", "top", "top-right"},
      {"left", "middle", "right"},
      {"bottom-left", "bottom", "bottom-right"},
  }};
  const int row = !up ? 0 : !down ? 2 : 1;
  // A column one cell wide has neither side: it takes the middle column.
  const int column = left == right ? 1 : !left ? 0 : 2;
  return kNames[row][column];
}

std::optional<Data> ConvertMap(const std::string& file, const std::filesystem::path& path, std::string_view tmx,
                               Problems& problems) {
  pugi::xml_document document;
  if (!document.load_buffer(tmx.data(), tmx.size())) {
    problems.Add(file, "is not well-formed XML");
    return std::nullopt;
  }
  const pugi::xml_node map = document.child("map");
  // An infinite map stores its layers in chunks, which ReadCsv does not handle. A missing
  // "infinite" attribute reads as 0 and is accepted.
  if (!map || std::string_view(map.attribute("orientation").value()) != "orthogonal" ||
      map.attribute("infinite").as_int() != 0) {
    problems.Add(file, "is not a finite orthogonal Tiled map");
    return std::nullopt;
  }
  const int columns = map.attribute("width").as_int();
  const int rows = map.attribute("height").as_int();
  const double tileWidth = map.attribute("tilewidth").as_double();
  const double tileHeight = map.attribute("tileheight").as_double();
  // The tile sizes are divided by later, and the clamping at the map's edges needs at least one
  // column and one row.
  if (columns <= 0 || rows <= 0 || tileWidth <= 0 || tileHeight <= 0) {
    problems.Add(file, "has no size");
    return std::nullopt;
  }
  // The list may already hold faults from other sources, so this map is judged by whether the
  // count grows, not by whether the list is empty.
  const std::size_t before = problems.Count();

  std::map<std::uint32_t, Kind> kinds;
  std::vector<std::unique_ptr<pugi::xml_document>> external;
  for (const pugi::xml_node& tileset : map.children("tileset")) {
    // The first id belongs to the map, not to the tileset, so it is read here for external
    // tilesets too.
    const std::uint32_t first = tileset.attribute("firstgid").as_uint();
    if (const auto source = tileset.attribute("source")) {
      auto loaded = std::make_unique<pugi::xml_document>();
      const auto bytes = ReadFile(path.parent_path() / source.value());
      if (!bytes || !loaded->load_buffer(bytes->data(), bytes->size())) {
        problems.Add(file, std::string("cannot read the tileset ") + source.value());
        // Goes on so that further faults are reported in the same run. The level is still refused
        // at the end.
        continue;
      }
      ReadKinds(loaded->child("tileset"), first, kinds);
      external.push_back(std::move(loaded));
    } else {
      ReadKinds(tileset, first, kinds);
    }
  }

  Context context{file, problems, rows * tileHeight, tileWidth, tileHeight, {}, {}};
  // Keys first, so that object properties can name objects further down the map.
  std::map<std::string, int> uses;
  // The nodes are handles into `document`, which must stay alive until the objects are converted.
  std::vector<std::pair<pugi::xml_node, std::string>> objects;
  for (const pugi::xml_node& group : map.children("objectgroup")) {
    for (const pugi::xml_node& object : group.children("object")) {
      std::string base = object.attribute("name").value();
      if (base.empty()) base = TemplateOf(object);
      if (base.empty()) base = "object";
      // Three objects called "crate" become "crate", "crate#2" and "crate#3". Unnamed objects are
      // counted under their template's name, or under "object" if they have none.
      const int use = ++uses[base];
      if (use > 1) context.ambiguous.insert(base);
      std::string key = use == 1 ? base : fmt::format("{}#{}", base, use);
      context.nameOfId[object.attribute("id").as_int()] = base;
      objects.emplace_back(object, std::move(key));
    }
  }
  // Each companion takes the next free name of its template, after the map's own objects have theirs.
  struct Placed {
    std::string key;
    std::string beside;  // the key of the object it keeps company
    std::string_view templateName;
  };
  std::vector<Placed> companions;
  // A separate pass, because an object further down the map may want the companion's name. With a
  // "pet" already on the map, the player's companion becomes "pet#2".
  for (const auto& [object, key] : objects) {
    const std::string of = TemplateOf(object);
    for (const Companion& companion : kCompanions) {
      if (companion.of != of) continue;
      const std::string base(companion.templateName);
      const int use = ++uses[base];
      companions.push_back({use == 1 ? base : fmt::format("{}#{}", base, use), key, companion.templateName});
    }
  }

  Data level = Data::Map();
  Data& children = level.Entry("children");
  // Looks only at layers directly under the map element, in the order of the file.
  for (const pugi::xml_node& layer : map.children()) {
    if (std::string_view(layer.name()) == "layer") ConvertTerrain(layer, columns, rows, kinds, children, context);
  }
  for (const auto& [object, key] : objects) ConvertObject(object, key, children, context);
  for (const Placed& placed : companions) {
    if (!children.Has(placed.beside)) continue;  // its object could not be read, which is reported already
    Data companion = Data::Map();
    companion.Entry("template") = std::string(placed.templateName);
    // Copies the converted position, so the companion starts exactly where its object stands.
    companion.Entry("position") = children[placed.beside]["position"];
    children.Entry(placed.key) = std::move(companion);
  }
  // A partly converted level is thrown away, so the caller gets a complete one or none.
  if (problems.Count() != before) return std::nullopt;
  return level;
}
