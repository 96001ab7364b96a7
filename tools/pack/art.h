#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "image.h"
#include "output.h"

/// One sprite cut from a sheet.
struct Part {
  std::string sprite;
  Image image;
  /// 0 to 1 from the bottom left of the cut.
  std::array<double, 2> pivot{0.5, 0.5};
  /// Nine-slice insets in pixels: left, bottom, right, top.
  std::optional<std::array<int, 4>> border;
  /// Whether a white and a grey version are baked beside it.
  bool bake = true;
  /// Whether the white one is, when `bake` is: only rigs flash white, so a sheet no rig draws from can go without.
  bool white = true;
  /// The pages it shares with the other parts of the same name, apart from the rest of its group; empty for those.
  std::string page;
};

/// Rasterises an SVG sheet once and cuts out its parts: each top-level group with an id, or the whole drawing if
/// there is none. `sprite` is the file's path under art/ without ".svg". Refuses what librsvg would draw wrongly.
std::vector<Part> CutSheet(const std::string& file, const std::string& sprite, std::string_view svg,
                           Problems& problems);

/// A part as cache entries, and back.
Entries SaveParts(const std::vector<Part>& parts);
std::vector<Part> LoadParts(const Entries& entries);

struct Page {
  std::string name;
  Image image;
  /// The "sprites" map of the page's entry.
  Data sprites;
};

/// Packs parts, with their baked versions, onto pages named "<group>-<n>", edges bled. Parts that name a page set
/// (`Part::page`) get pages of their own, so that what one screen draws together can be drawn in one call.
std::vector<Page> PackAtlas(const std::string& group, const std::vector<Part>& parts);
/// "atlas/<page>" and "atlas/<page>.png".
Entries PageEntries(const std::vector<Page>& pages);

/// Copies each edge colour into transparent neighbours, `width` pixels out, so filtering never pulls in black.
/// Copies the edge pixels of the part at (x, y) one pixel outwards, alpha included.
void Extrude(Image& image, int x, int y, int width, int height);
void Bleed(Image& image, int width);
