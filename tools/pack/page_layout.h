#pragma once

#include <string>
#include <vector>

/// A picture to place on an atlas page.
struct LayoutItem {
  int width = 0;
  int height = 0;
  /// Items of one set share pages, and only with each other.
  std::string set;
  /// Items of one sheet (the parts of one drawing, as one rig or one screen draws them) go on one page where they
  /// fit: a rig whose parts straddle two pages costs a draw call at every change between them.
  std::string sheet;
  /// Orders items of the same height, so that the same items always land in the same places.
  std::string name;
};

struct Placement {
  int item;
  int x;
  int y;
};

/// Places every item on pages at most `pageSize` square, `padding` pixels from each other and the edges: the pages of
/// each set in the sets' order, each page's items on shelves, tallest first. A sheet goes whole onto the first page
/// of its set with room for it, the largest sheets first; one too large for a page spills over as few as it needs.
/// Each page's shelves are then as long as leaves the page the fewest pixels.
std::vector<std::vector<Placement>> LayOutPages(const std::vector<LayoutItem>& items, int pageSize, int padding);
