/*
 * Looks up parts of a rig by name and keeps the loaded rigs in one table. Load reads and parses a
 * rig on first use and afterwards hands out the same shared object until Clear.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <map>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

template <class List>
auto FindNamed(const List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [name](const auto& item) { return item.name == name; });
}

// Gives the first match, or -1.
template <class List>
int IndexOf(const List& list, std::string_view name) {
  const auto found = FindNamed(list, name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
auto* PointerTo(const List& list, std::string_view name) {
  const auto found = FindNamed(list, name);
  return found == list.end() ? nullptr : &*found;
}

// Created on first use. std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const RigData>, std::less<>>& Loaded() {
  static std::map<std::string, std::shared_ptr<const RigData>, std::less<>> loaded;
  return loaded;
}

}  // namespace

int RigData::FindBone(std::string_view bone) const { return IndexOf(bones, bone); }
int RigData::FindSlot(std::string_view slot) const { return IndexOf(slots, slot); }
const RigSkin* RigData::FindSkin(std::string_view skin) const { return PointerTo(skins, skin); }
const RigClip* RigData::FindClip(std::string_view clip) const { return PointerTo(clips, clip); }
const RigBox* RigData::FindBox(std::string_view box) const { return PointerTo(boxes, box); }

bool RigData::HasEvent(std::string_view event) const {
  return std::any_of(clips.begin(), clips.end(), [event](const RigClip& clip) {
    return std::any_of(clip.events.begin(), clip.events.end(), [event](const RigEvent& e) { return e.name == event; });
  });
}

std::shared_ptr<const RigData> Rigs::Load(std::string_view name) {
  if (const auto found = Loaded().find(name); found != Loaded().end()) return found->second;
  const std::string entry = "rig/" + std::string(name);
  const std::optional<std::string> text = Content::Read(entry);
  if (!text) {
    // A missing rig is not remembered, so the next Load looks for it again.
    Log::Error("No rig \"{}\"", name);
    return nullptr;
  }
  std::vector<std::string> problems;
  std::shared_ptr<const RigData> rig = ParseRig(*text, entry, problems);
  for (const std::string& problem : problems) Log::Error("{}", problem);
  if (rig) {
    // The parser hands out a const rig, so the name is set on a copy.
    auto named = std::make_shared<RigData>(*rig);
    named->name = name;
    rig = std::move(named);
  }
  // A rig that failed to parse is stored as null, so its problems are logged once and later calls
  // give none.
  Loaded().emplace(std::string(name), rig);
  return rig;
}

// Only the table lets go; a rig still held elsewhere lives on.
void Rigs::Clear() { Loaded().clear(); }
