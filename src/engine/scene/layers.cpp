/*
 * Keeps the table of layer names and of which layers touch, loaded at first use and unchanged from
 * then on. A layer's number is its place among the entry's members, and that number is also its
 * bit in a `LayerMask`.
 */
#include "engine/scene/layers.h"

#include <array>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view kEntry = "config/layers";

struct Table {
  std::vector<std::string> names;
  std::array<LayerMask, Layers::kMax> touched;

  std::optional<int> Find(std::string_view name) const {
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
      if (names[layer] == name) return static_cast<int>(layer);
    }
    return std::nullopt;
  }
};

Table Load() {
  const Data data = Content::Has(kEntry) ? Content::ReadData(kEntry) : Data();
  if (data.Members().size() > Layers::kMax) Log::Error("{}: more than {} layers", kEntry, Layers::kMax);
  // More layers than a mask has bits cannot be stored, so the whole entry gives way to the
  // default. Mask 1 is bit 0: the layer touches itself.
  if (data.Members().empty() || data.Members().size() > Layers::kMax) return {{"default"}, {LayerMask{1}}};

  Table table;
  // Names are gathered first, so a layer can refer to one listed after it.
  for (const auto& [name, others] : data.Members()) table.names.push_back(name);
  for (std::size_t layer = 0; layer < table.names.size(); ++layer) {
    for (const Data& name : data[table.names[layer]].Items()) {
      if (const auto other = table.Find(name.Text())) {
        // Sets both directions: if layer 0 lists layer 2, `touched[0]` gains 4 and `touched[2]`
        // gains 1.
        table.touched[layer].bits |= 1u << *other;
        table.touched[*other].bits |= 1u << layer;
      } else {
        Log::Error("{}: {}: unknown layer {}", kEntry, table.names[layer], name.ToJson());
      }
    }
  }
  return table;
}

const Table& TheTable() {
  static const Table table = Load();
  return table;
}

}  // namespace

LayerMask LayerMask::Of(std::string_view layer) { return {1u << Layers::Index(layer)}; }

void ReadField(LayerMask& mask, const Data& data, FieldReader& reader) {
  std::vector<std::string> names;
  ReadField(names, data, reader);
  // The old mask is dropped even if the data was no list; unknown names are reported and the rest
  // still count.
  mask = {};
  for (const std::string& name : names) {
    if (const auto layer = Layers::Find(name)) {
      mask.bits |= 1u << *layer;
    } else {
      reader.Fail("unknown layer \"" + name + "\"");
    }
  }
}

std::optional<int> Layers::Find(std::string_view name) { return TheTable().Find(name); }

int Layers::Index(std::string_view name) {
  const auto layer = Find(name);
  if (!layer) Log::Error("unknown layer \"{}\"", name);
  return layer.value_or(0);
}

// Throws `std::out_of_range` for a number without a name.
const std::string& Layers::Name(int layer) { return TheTable().names.at(layer); }

LayerMask Layers::TouchedBy(int layer) { return TheTable().touched[layer]; }
