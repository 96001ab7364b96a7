/*
 * Maps the names of sorting layers to indices, a layer's index being its position in the
 * configured list. The list is read from content on the first lookup and then kept, so a later
 * change to the entry has no effect. Both ways of making a layer share one search but treat an
 * unknown name differently: one logs and falls back to index 0, the other reports a failure and
 * leaves the field as it was.
 */
#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view kEntry = "config/sorting";

std::vector<std::string> Load() {
  std::vector<std::string> names;
  if (Content::Has(kEntry)) {
    const Data list = Content::ReadData(kEntry);
    for (const Data& name : list.Items()) names.push_back(name.Text());
  }
  // Keeps the list from being empty, so that the fallback index 0 names a layer even without the
  // entry.
  if (names.empty()) names.emplace_back("default");
  return names;
}

std::optional<int> Find(std::string_view name) {
  const std::vector<std::string>& names = SortingLayer::Names();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace

const std::vector<std::string>& SortingLayer::Names() {
  static const std::vector<std::string> names = Load();
  return names;
}

SortingLayer SortingLayer::Named(std::string_view name) {
  const auto index = Find(name);
  if (!index) Log::Error("unknown sorting layer \"{}\"", name);
  return {index.value_or(0)};
}

void ReadField(SortingLayer& layer, const Data& data, FieldReader& reader) {
  const auto index = Find(data.Text());
  if (index) {
    layer.index = *index;
  } else {
    reader.Fail("unknown sorting layer " + data.ToJson());
  }
}
