/*
 * Turns SVG sheets into atlas pages. CutSheet draws a sheet once and cuts it into parts by their
 * ink, SaveParts and LoadParts carry the parts through stored entries and back, PackAtlas lays
 * them out on pages with their white and grey versions, and PageEntries writes each page as JSON
 * and PNG. Faults in the artwork are added to the caller's Problems and the part or sheet is left
 * out, so one run can report several. Pixels are straight-alpha RGBA throughout, and part boxes
 * are in whole pixels of the sheet.
 */
#include "art.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "cover.h"
#include "page_layout.h"

namespace {

// Both the limit for a single part and the size given to the page layout. Finished pages are
// usually smaller, as they are trimmed to their contents.
constexpr int kPageSize = 2048;
constexpr int kPadding = 2;  // pixels between parts, filled by the bleed
constexpr int kPixelsPerUnit = 77;
constexpr std::string_view kWhiteSuffix = ":white";
constexpr std::string_view kGreySuffix = ":grey";
// Rec. 601 luma, for the grey version.
constexpr double kRed = 0.299;
constexpr double kGreen = 0.587;
constexpr double kBlue = 0.114;
constexpr int kFull = 255;
constexpr int kChannels = 4;

// Lets unique_ptr give back the GObject reference, so every early return in CutSheet releases the
// handle.
struct Unref {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// Commas count as spaces, so "0.5,1" and "0.5 1" read the same. Exactly N numbers must be there:
// with N = 2, both "1" and "1,2,3" give nothing.
template <std::size_t N>
std::optional<std::array<double, N>> ParseNumbers(const char* text) {
  std::array<double, N> numbers{};
  std::string copy(text);
  std::replace(copy.begin(), copy.end(), ',', ' ');
  std::istringstream in(copy);
  for (double& number : numbers) {
    if (!(in >> number)) return std::nullopt;
  }
  std::string rest;
  if (in >> rest) return std::nullopt;
  return numbers;
}

/// The first id that two elements share, which would make a part ambiguous; or none.
std::optional<std::string> SharedId(const pugi::xml_node& root) {
  std::set<std::string> ids;
  std::optional<std::string> shared;
  for (const pugi::xpath_node& found : root.select_nodes("//*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    if (!ids.insert(id).second && !shared) shared = id;
  }
  return shared;
}

// Searches the descendants to any depth, but does not test the name of the node it is given.
bool UsesDropShadow(const pugi::xml_node& node) {
  for (const pugi::xml_node& child : node.children()) {
    if (std::string_view(child.name()) == "feDropShadow" || UsesDropShadow(child)) return true;
  }
  return false;
}

/// Reads data-pivot, data-border, data-bake ("no", "grey" for the grey version alone) and data-page from an element
/// onto a part.
void ReadMarks(const pugi::xml_node& node, Part& part, const std::string& file, Problems& problems) {
  // An absent attribute leaves the part's value as it was. CutSheet relies on this when it reads
  // the sheet's marks first and the group's over them.
  if (const auto pivot = node.attribute("data-pivot")) {
    const auto numbers = ParseNumbers<2>(pivot.value());
    if (numbers) {
      part.pivot = *numbers;
    } else {
      problems.Add(file, part.sprite, "data-pivot is not \"x,y\"");
    }
  }
  if (const auto border = node.attribute("data-border")) {
    const auto numbers = ParseNumbers<4>(border.value());
    if (numbers && std::ranges::all_of(*numbers, [](double n) { return n >= 0; })) {
      // Fractions are cut off, so 3.7 becomes 3.
      part.border = {static_cast<int>((*numbers)[0]), static_cast<int>((*numbers)[1]), static_cast<int>((*numbers)[2]),
                     static_cast<int>((*numbers)[3])};
    } else {
      problems.Add(file, part.sprite, "data-border is not \"left,bottom,right,top\" in pixels");
    }
  }
  if (const auto bake = node.attribute("data-bake")) {
    const std::string_view value = bake.value();
    // Both flags are set together, so a group's mark fully replaces the sheet's: "no" gives
    // neither version, "grey" the grey one alone, and other values both.
    part.bake = value != "no";
    part.white = value != "no" && value != "grey";
  }
  if (const auto page = node.attribute("data-page")) part.page = page.value();
}

/// The sheet as straight-alpha pixels.
Image Rasterise(RsvgHandle* handle, int width, int height, std::string& error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* failure = nullptr;
  if (!rsvg_handle_render_document(handle, cairo, &viewport, &failure)) {
    error = failure ? failure->message : "librsvg could not draw it";
    if (failure) g_error_free(failure);
  }
  cairo_destroy(cairo);
  // Cairo may still hold drawing back; the flush has to come before the pixels are read directly.
  cairo_surface_flush(surface);
  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so rows are stepped by the stride and not by width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      // Cairo keeps each pixel as one 32-bit word in the machine's byte order, alpha on top.
      // Copying the whole word makes the shifts below right on any byte order.
      std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + x * kChannels, sizeof pixel);
      const std::uint32_t alpha = pixel >> 24;
      std::uint8_t* out = image.At(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t premultiplied = pixel >> (16 - channel * 8) & 0xff;
        // Undoes cairo's premultiplying, rounding to nearest: a stored 100 at alpha 200 gives
        // (25500 + 100) / 200 = 128. Clear pixels become black here, which also avoids dividing by
        // zero; Bleed later colours those near ink.
        out[channel] = alpha == 0 ? 0 : static_cast<std::uint8_t>((premultiplied * kFull + alpha / 2) / alpha);
      }
      out[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

// The right and bottom edges are exclusive, so boxes spanning 0 to 10 and 10 to 20 touch without
// meeting.
struct Box {
  int x0, y0, x1, y1;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Meets(const Box& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
};

/// The ink of an element, in whole pixels of the sheet; empty if it draws nothing.
Box InkOf(RsvgHandle* handle, const char* id, int width, int height) {
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  // A failed measurement looks the same as no ink, and CutSheet reports it as a part that draws
  // nothing. A null id measures the whole document.
  if (!rsvg_handle_get_geometry_for_layer(handle, id, &viewport, &ink, &logical, nullptr)) return {0, 0, 0, 0};
  // A hair of tolerance, so that ink ending exactly on a pixel edge does not grow the cut by a pixel.
  constexpr double kSlack = 1e-3;
  // A left edge at 9.9995 gives 10 instead of 9, and a right edge at 20.0004 gives 20 instead of
  // 21.
  Box box{static_cast<int>(std::floor(ink.x + kSlack)), static_cast<int>(std::floor(ink.y + kSlack)),
          static_cast<int>(std::ceil(ink.x + ink.width - kSlack)),
          static_cast<int>(std::ceil(ink.y + ink.height - kSlack))};
  // Ink can reach beyond the sheet. Tighten and Cut index the pixels straight from this box, so it
  // must lie inside the image.
  box.x0 = std::clamp(box.x0, 0, width);
  box.x1 = std::clamp(box.x1, 0, width);
  box.y0 = std::clamp(box.y0, 0, height);
  box.y1 = std::clamp(box.y1, 0, height);
  return box;
}

/// librsvg's ink boxes are generous about strokes: the cut shrinks to the pixels that have any ink.
Box Tighten(const Image& sheet, Box box) {
  // True if no pixel in the rectangle has alpha. A rectangle of no size also counts as clear, so
  // the loops below need their own bounds to stop. A box without ink shrinks until it is empty.
  auto clear = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (sheet.At(x, y)[3] != 0) return false;
      }
    }
    return true;
  };
  while (box.x0 < box.x1 && clear(box.x0, box.y0, box.x0 + 1, box.y1)) ++box.x0;
  while (box.x1 > box.x0 && clear(box.x1 - 1, box.y0, box.x1, box.y1)) --box.x1;
  while (box.y0 < box.y1 && clear(box.x0, box.y0, box.x1, box.y0 + 1)) ++box.y0;
  while (box.y1 > box.y0 && clear(box.x0, box.y1 - 1, box.x1, box.y1)) --box.y1;
  return box;
}

// Copies row by row. The box must lie within the sheet and not be empty, which CutSheet sees to
// beforehand.
Image Cut(const Image& sheet, const Box& box) {
  Image part(box.x1 - box.x0, box.y1 - box.y0);
  for (int y = 0; y < part.height; ++y) {
    std::memcpy(part.At(0, y), sheet.At(box.x0, box.y0 + y), static_cast<std::size_t>(part.width) * kChannels);
  }
  return part;
}

// Alpha is kept, so the shape stays the same. The weights add up to 1, which keeps grey within a
// byte: (200, 100, 50) gives 59.8 + 58.7 + 5.7 = 124.2, stored as 124.
Image Recolour(const Image& source, bool white) {
  Image out = source;
  for (std::size_t i = 0; i < out.rgba.size(); i += kChannels) {
    const auto grey = static_cast<std::uint8_t>(
        std::lround(kRed * source.rgba[i] + kGreen * source.rgba[i + 1] + kBlue * source.rgba[i + 2]));
    for (int channel = 0; channel < 3; ++channel) out.rgba[i + channel] = white ? kFull : grey;
  }
  return out;
}

/// Colour stops as the atlas keeps them: where each stands (a row, a ring's radius), then its red, green, blue and
/// alpha.
template <class Stop, class Where>
Data ColourStops(const std::vector<Stop>& stops, Where where) {
  Data list = Data::List();
  for (const Stop& stop : stops) {
    list.Append(Data::List({where(stop), int{stop.rgba[0]}, int{stop.rgba[1]}, int{stop.rgba[2]}, int{stop.rgba[3]}}));
  }
  return list;
}

}  // namespace

// Each top-level group with an id becomes a part named "sprite/id"; a sheet without such groups
// becomes one part named after the sheet. A fault in the sheet itself returns no parts, while a
// fault in one part drops that part and the others go on.
std::vector<Part> CutSheet(const std::string& file, const std::string& sprite, std::string_view svg,
                           Problems& problems) {
  pugi::xml_document document;
  if (!document.load_buffer(svg.data(), svg.size())) {
    problems.Add(file, "is not well-formed XML");
    return {};
  }
  const pugi::xml_node root = document.child("svg");
  if (!root) {
    problems.Add(file, "has no <svg> element");
    return {};
  }
  if (UsesDropShadow(root)) {
    problems.Add(file, "uses feDropShadow, which librsvg leaves out: draw the shadow as a shape");
    return {};
  }

  if (const auto shared = SharedId(root)) {
    problems.Add(file, "the id \"" + *shared + "\" is given to two elements");
    return {};
  }

  GError* failure = nullptr;
  const std::unique_ptr<RsvgHandle, Unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  if (!handle) {
    problems.Add(file, fmt::format("librsvg refuses it: {}", failure ? failure->message : "no reason given"));
    if (failure) g_error_free(failure);
    return {};
  }
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1) {
    problems.Add(file, "needs a width and a height in pixels");
    return {};
  }
  // A fractional size rounds up, so a sheet 100.5 pixels wide gets 101 columns and loses nothing
  // at its edge.
  const int sheetWidth = static_cast<int>(std::ceil(width));
  const int sheetHeight = static_cast<int>(std::ceil(height));
  std::string error;
  const Image sheet = Rasterise(handle.get(), sheetWidth, sheetHeight, error);
  if (!error.empty()) {
    problems.Add(file, error);
    return {};
  }

  std::vector<Part> parts;
  std::vector<Box> boxes;
  const std::size_t before = problems.Count();
  // Adds one part, or reports why not and leaves both lists alone. The id is a "#name" selector,
  // or null for the whole sheet.
  auto take = [&](const pugi::xml_node& node, std::string name, const char* id) {
    Part part;
    part.sprite = std::move(name);
    ReadMarks(root, part, file, problems);  // marks on the sheet are defaults for its parts
    // For a sheet taken whole, the node is the root; reading it again would report a bad mark
    // twice.
    if (node != root) ReadMarks(node, part, file, problems);
    const Box box = Tighten(sheet, InkOf(handle.get(), id, sheetWidth, sheetHeight));
    if (box.Empty()) return problems.Add(file, part.sprite, "draws nothing");
    if (box.x1 - box.x0 > kPageSize || box.y1 - box.y0 > kPageSize) {
      return problems.Add(file, part.sprite, fmt::format("is larger than a {} px page", kPageSize));
    }
    // Boxes are compared, not shapes: two parts that share no pixel are still refused if their
    // rectangles overlap, because each cut would take in some of the other.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].Meets(box)) {
        return problems.Add(file, part.sprite,
                            fmt::format("its ink ({}, {} to {}, {}) overlaps that of {}: parts are cut by their ink",
                                        box.x0, box.y0, box.x1, box.y1, parts[i].sprite));
      }
    }
    // The cut comes from the picture of the whole sheet, so anything else drawn inside the box,
    // such as a shape outside the named groups, comes along with it.
    part.image = Cut(sheet, box);
    if (part.border) {
      const auto& [left, bottom, right, top] = *part.border;
      // Checked after the cut, since borders are measured from the trimmed edges. Left and right
      // may together equal the width, which leaves no middle: 10 + 10 fits 20 pixels but not 19.
      if (left + right > part.image.width || bottom + top > part.image.height) {
        return problems.Add(file, part.sprite, "data-border is wider than the part");
      }
    }
    // The two lists grow together, so that boxes[i] belongs to parts[i] in the overlap message.
    boxes.push_back(box);
    parts.push_back(std::move(part));
  };

  // Only direct children count. Groups nested deeper are drawn as content of the group around
  // them.
  for (const pugi::xml_node& group : root.children("g")) {
    const char* id = group.attribute("id").value();
    if (*id == '\0') continue;
    const std::string selector = std::string("#") + id;
    take(group, sprite + "/" + id, selector.c_str());
  }
  // The count tells a sheet without named groups from one whose groups all failed. Without it, the
  // second kind would be taken whole as one part.
  if (parts.empty() && problems.Count() == before) take(root, sprite, nullptr);
  return parts;
}

// Each part becomes one entry: its description as JSON in the name, its raw pixels in the bytes.
// Border and page are written only if set. LoadParts reads the same keys, so the two must change
// together.
Entries SaveParts(const std::vector<Part>& parts) {
  Entries entries;
  for (const Part& part : parts) {
    Data meta = Data::Map();
    meta.Entry("sprite") = part.sprite;
    meta.Entry("size") = Data::List({part.image.width, part.image.height});
    meta.Entry("pivot") = Data::List({part.pivot[0], part.pivot[1]});
    if (part.border) {
      meta.Entry("border") = Data::List({(*part.border)[0], (*part.border)[1], (*part.border)[2], (*part.border)[3]});
    }
    meta.Entry("bake") = part.bake;
    meta.Entry("white") = part.white;
    if (!part.page.empty()) meta.Entry("page") = part.page;
    entries.push_back({meta.ToJson(), std::string(part.image.rgba.begin(), part.image.rgba.end())});
  }
  return entries;
}

// The reverse of SaveParts. Entries that cannot be read are passed over without a message, so the
// result can be shorter than the input.
std::vector<Part> LoadParts(const Entries& entries) {
  std::vector<Part> parts;
  for (const Entry& entry : entries) {
    const auto meta = Data::Parse(entry.name);
    if (!meta) continue;
    Part part;
    part.sprite = (*meta)["sprite"].Text();
    part.image = Image((*meta)["size"][0].Int(), (*meta)["size"][1].Int());
    // The copy below trusts this check: a size of 10 by 4 needs exactly 160 bytes.
    if (part.image.rgba.size() != entry.bytes.size()) continue;
    std::memcpy(part.image.rgba.data(), entry.bytes.data(), entry.bytes.size());
    part.pivot = {(*meta)["pivot"][0].Number(), (*meta)["pivot"][1].Number()};
    // A part without a border must stay without one, which is different from a border of four
    // zeros.
    if ((*meta).Has("border")) {
      const Data& border = (*meta)["border"];
      part.border = {border[0].Int(), border[1].Int(), border[2].Int(), border[3].Int()};
    }
    part.bake = (*meta)["bake"].Bool(true);
    part.white = (*meta)["white"].Bool(true);
    part.page = (*meta)["page"].Text();
    parts.push_back(std::move(part));
  }
  return parts;
}

// Repeats the edge pixels of a rectangle one pixel outwards, alpha included. The ring fits in the
// padding between parts; where it would leave the image, it is dropped.
void Extrude(Image& image, int x, int y, int width, int height) {
  const auto copy = [&image](int fromX, int fromY, int toX, int toY) {
    if (toX < 0 || toY < 0 || toX >= image.width || toY >= image.height) return;
    std::copy_n(image.At(fromX, fromY), kChannels, image.At(toX, toY));
  };
  const int right = x + width - 1;
  const int top = y + height - 1;
  for (int column = x; column <= right; ++column) {
    copy(column, y, column, y - 1);
    copy(column, top, column, top + 1);
  }
  // Runs one row past each end, with the source row clamped, so that the four corners are filled
  // too: for a part at y = 2, row 1 copies from row 2.
  for (int row = y - 1; row <= top + 1; ++row) {
    const int from = std::clamp(row, y, top);
    copy(x, from, x - 1, row);
    copy(right, from, right + 1, row);
  }
}

// Spreads colour from the ink into the clear pixels around it, one pixel further on each pass.
// Their alpha stays 0, so nothing new shows, but filtering that mixes in such a pixel gets a
// fitting colour and not black.
void Bleed(Image& image, int width) {
  std::vector<bool> filled(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = image.rgba[i * kChannels + 3] > 0;
  for (int pass = 0; pass < width; ++pass) {
    // Pixels reached in this pass are marked only after it ends. Marked at once, they would feed
    // their neighbours in scan order and smear the colour right and down.
    std::vector<std::size_t> reached;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
        if (filled[at]) continue;
        int sum[3] = {};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            if (!filled[static_cast<std::size_t>(ny) * image.width + nx]) continue;
            const std::uint8_t* neighbour = image.At(nx, ny);
            for (int channel = 0; channel < 3; ++channel) sum[channel] += neighbour[channel];
            ++count;
          }
        }
        if (count == 0) continue;
        std::uint8_t* pixel = image.At(x, y);
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(sum[channel] / count);
        reached.push_back(at);
      }
    }
    // Nothing was reached, so the image is either filled or wholly clear and further passes would
    // change nothing.
    if (reached.empty()) break;
    for (const std::size_t at : reached) filled[at] = true;
  }
}

// Makes a piece for each part and each version of it, has them laid out, then draws and describes
// page after page. Pieces point into `parts`, and placements point into `pieces`, so neither
// vector may change once its pointers are taken.
std::vector<Page> PackAtlas(const std::string& group, const std::vector<Part>& parts) {
  struct Piece {
    std::string sprite;
    Image image;
    const Part* part;
    std::string white;
    std::string grey;
    /// The part's, shared by its versions: they have its alpha.
    std::shared_ptr<const Coverage> coverage;
    /// The versions go on pages of their own, so that a page of the parts themselves, read as a level is built,
    /// does not bring in copies that only a hit or a locked item shows.
    std::string version;

    // For a part on page set "ui", the white version goes to "ui:white".
    std::string PageSet() const { return part->page + version; }
  };
  std::vector<Piece> pieces;
  for (const Part& part : parts) {
    // An empty name means that the version is not made; the checks further down rely on that.
    const std::string white = part.bake && part.white ? part.sprite + std::string(kWhiteSuffix) : "";
    const std::string grey = part.bake ? part.sprite + std::string(kGreySuffix) : "";
    const auto coverage = std::make_shared<const Coverage>(Measure(part.image));
    // Only the part's own piece carries the names of its versions, so only its entry links to
    // them.
    pieces.push_back({part.sprite, part.image, &part, white, grey, coverage, ""});
    if (!white.empty()) {
      pieces.push_back({white, Recolour(part.image, true), &part, {}, {}, coverage, std::string(kWhiteSuffix)});
    }
    if (!grey.empty()) {
      pieces.push_back({grey, Recolour(part.image, false), &part, {}, {}, coverage, std::string(kGreySuffix)});
    }
  }
  // The group's own pages first, then each page set's, each set's versions after it.
  std::vector<LayoutItem> items;
  for (const Piece& piece : pieces) {
    // The part's name is used for versions too, so they share its folder: "hero/arm:white" gives
    // "hero". A name without a slash is used whole. Items keep the order of `pieces`, as each
    // placement refers back by index.
    const std::string& sprite = piece.part->sprite;
    items.push_back(
        {piece.image.width, piece.image.height, piece.PageSet(), sprite.substr(0, sprite.rfind('/')), piece.sprite});
  }
  struct Placed {
    const Piece* piece;
    int x, y;
  };
  std::vector<std::vector<Placed>> layout;
  for (const std::vector<Placement>& page : LayOutPages(items, kPageSize, kPadding)) {
    layout.emplace_back();
    for (const Placement& placement : page)
      layout.back().push_back({&pieces[placement.item], placement.x, placement.y});
  }

  std::vector<Page> pages;
  for (const auto& placements : layout) {
    if (placements.empty()) continue;
    int width = 0;
    int height = 0;
    for (const Placed& placed : placements) {
      // The page is trimmed to its contents plus padding, which leaves room for the extruded edge
      // and the bleed: a piece 50 wide at x = 102 makes the page at least 154 wide.
      width = std::max(width, placed.x + placed.piece->image.width + kPadding);
      height = std::max(height, placed.y + placed.piece->image.height + kPadding);
    }
    // Numbered by the pages kept so far, so skipped empty ones leave no gap in the names.
    Page page{fmt::format("{}-{}", group, pages.size()), Image(width, height), Data::Map()};
    for (const Placed& placed : placements) {
      const Piece& piece = *placed.piece;
      page.image.Paste(piece.image, placed.x, placed.y);
      // Filtering at a part's edge reads a pixel beyond it: make that pixel the edge's own, so that tiles and
      // slices meet without a seam.
      Extrude(page.image, placed.x, placed.y, piece.image.width, piece.image.height);
      Data sprite = Data::Map();
      sprite.Entry("rect") = Data::List({placed.x, placed.y, piece.image.width, piece.image.height});
      sprite.Entry("pivot") = Data::List({piece.part->pivot[0], piece.part->pivot[1]});
      sprite.Entry("ppu") = kPixelsPerUnit;
      if (const auto& border = piece.part->border) {
        sprite.Entry("border") = Data::List({(*border)[0], (*border)[1], (*border)[2], (*border)[3]});
        if (OpaqueMiddle(piece.image, *border)) sprite.Entry("opaqueMiddle") = true;
      }
      // Here and below, a key is written only when it has something to say; a missing one stands
      // for false, zero or an empty list.
      if (piece.coverage->opaque) sprite.Entry("opaque") = true;
      if (piece.coverage->plainRows) sprite.Entry("plainRows") = true;
      // The colours measured are the part's own, not its white or grey version's: those are drawn from the page.
      const bool own_colours = piece.version.empty();
      if (own_colours && !piece.coverage->gradient.empty()) {
        sprite.Entry("gradient") =
            ColourStops(piece.coverage->gradient, [](const RowColour& stop) { return stop.row; });
      }
      if (own_colours && !piece.coverage->radial.empty()) {
        sprite.Entry("radial") =
            ColourStops(piece.coverage->radial, [](const RingColour& ring) { return ring.radius; });
      }
      if (piece.coverage->solidBelow > 0) sprite.Entry("solidBelow") = piece.coverage->solidBelow;
      if (own_colours && !piece.coverage->flat.empty()) {
        Data flat = Data::List();
        for (const FlatBox& box : piece.coverage->flat) {
          // Ten numbers to a box: x, y, width, height, then red, green and blue at the top and
          // again at the bottom.
          flat.Append(Data::List({box.box.x, box.box.y, box.box.width, box.box.height, box.top[0], box.top[1],
                                  box.top[2], box.bottom[0], box.bottom[1], box.bottom[2]}));
        }
        sprite.Entry("flat") = std::move(flat);
      }
      if (!piece.coverage->cover.empty()) {
        Data cover = Data::List();
        for (const PixelBox& box : piece.coverage->cover) {
          cover.Append(Data::List({box.x, box.y, box.width, box.height}));
        }
        sprite.Entry("cover") = std::move(cover);
      }
      if (!piece.white.empty()) sprite.Entry("silhouette") = piece.white;
      if (!piece.grey.empty()) sprite.Entry("grey") = piece.grey;
      page.sprites.Entry(piece.sprite) = std::move(sprite);
    }
    // Runs once all pieces are pasted and extruded, so that it starts from all the ink on the page
    // and leaves their pixels alone.
    Bleed(page.image, kPadding);
    pages.push_back(std::move(page));
  }
  return pages;
}

// Gives two entries a page, the description and the PNG. The "image" value must equal the name of
// the PNG's entry, as that is how the description refers to it.
Entries PageEntries(const std::vector<Page>& pages) {
  Entries entries;
  for (const Page& page : pages) {
    Data atlas = Data::Map();
    atlas.Entry("image") = "atlas/" + page.name + ".png";
    atlas.Entry("width") = page.image.width;
    atlas.Entry("height") = page.image.height;
    atlas.Entry("sprites") = page.sprites;
    entries.push_back({"atlas/" + page.name, atlas.ToJson()});
    entries.push_back({"atlas/" + page.name + ".png", EncodePng(page.image)});
  }
  return entries;
}
