// The room's slots, their defaults and the lists of choices the themes file gives each.

#include <algorithm>
#include <array>

#include "game/menus/room/theme_ui.h"

namespace {

constexpr char kSeparator = ',';

}  // namespace

int ThemeUI::SlotIndex(std::string_view slot) {
  const std::vector<std::string>& slots = Slots();
  const auto found = std::ranges::find(slots, slot);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

const std::vector<DecoInfo>* ThemeInfo::Of(std::string_view slot) const {
  // The pointers must stand in the order of Slots(), because SlotIndex gives a place in that list:
  // "deco-left" is 4 and picks deco_left. The members of ThemeInfo are declared in a different
  // order.
  const std::array<const std::vector<DecoInfo>*, ThemeUI::kSlotCount> lists = {
      &wall, &bed, &curtains, &deco, &deco_left, &deco_right, &paint};
  const int index = ThemeUI::SlotIndex(slot);
  return index < 0 ? nullptr : lists[index];
}

const std::vector<std::string>& ThemeUI::Slots() {
  static const std::vector<std::string> slots = {ITEM_WALL,      ITEM_BED,        ITEM_CURTAINS, ITEM_DECO,
                                                 ITEM_DECO_LEFT, ITEM_DECO_RIGHT, ITEM_PAINT};
  return slots;
}

// A slot without a default gets an empty name, which means no picture.
std::string ThemeUI::GetDecoDefault(std::string_view slot) {
  if (slot == ITEM_BED) return "Giuong1";
  if (slot == ITEM_WALL) return "Tuong1";
  return {};
}

// Gives at least one name: an empty text yields one empty name, and "a,,b" yields "a", "" and "b".
// The last name has no comma after it and ends the loop.
std::vector<std::string> ThemeUI::Split(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(kSeparator, start);
    names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}
