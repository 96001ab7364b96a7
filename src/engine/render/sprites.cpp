#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

// The sprites of the atlas pages. A page entry is
// {"image": "atlas/<page>.png", "width": W, "height": H, "sprites": {"<name>": {"rect": [x, y, w, h], ...}}}.

namespace {

constexpr std::string_view kAtlasPrefix = "atlas/";
constexpr std::string_view kImageSuffix = ".png";
constexpr float kDefaultPixelsPerUnit = 77;
/// A gradient stop: its row and the colour's red, green, blue and alpha.
constexpr std::size_t kStopFields = 5;
constexpr std::size_t kFlatFields = 10;
/// Where a row's own colour holds, in rows from its top.
constexpr float kRowMiddle = 0.5f;

struct Table {
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  std::vector<std::string> pages;
  Sprite white;
  bool loaded = false;
};

Table& TheTable();

/// Names of other sprites, kept until every page is in.
struct Links {
  Sprite* sprite;
  std::string silhouette;
  std::string grey;
};

void LoadSprite(const std::string& page, const std::string& name, const Data& entry, const Texture* texture,
                std::vector<Links>& links) {
  Table& table = TheTable();
  const Data& rect = entry["rect"];
  if (!rect.IsList() || rect.Items().size() != 4) {
    Log::Error("atlas/{}: sprite \"{}\" has no rect [x, y, w, h]", page, name);
    return;
  }
  if (table.sprites.contains(name)) {
    Log::Error("atlas/{}: sprite \"{}\" is on another page too", page, name);
    return;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  const Vec2 at{rect[0].Float(), rect[1].Float()};
  sprite->pixels = {rect[2].Float(), rect[3].Float()};
  const Vec2 page_size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->uv = {Vec2{at.x / page_size.x, at.y / page_size.y},
                Vec2{(at.x + sprite->pixels.x) / page_size.x, (at.y + sprite->pixels.y) / page_size.y}};
  if (entry.Has("pivot")) sprite->pivot = {entry["pivot"][0].Float(), entry["pivot"][1].Float()};
  sprite->pixelsPerUnit = entry["ppu"].Float(kDefaultPixelsPerUnit);
  if (const Data& border = entry["border"]; border.IsList()) {
    sprite->border = {{border[0].Float(), border[1].Float()}, {border[2].Float(), border[3].Float()}};
  }
  sprite->opaque = entry["opaque"].Bool(false);
  sprite->plainRows = entry["plainRows"].Bool(false);
  sprite->opaqueMiddle = sprite->opaque || entry["opaqueMiddle"].Bool(false);
  if (sprite->opaque) {
    sprite->solidBelow = 1;
  } else if (sprite->pixels.y > 0) {
    sprite->solidBelow = std::clamp(entry["solidBelow"].Float(0) / sprite->pixels.y, 0.0f, 1.0f);
  }
  // Gradient stops come as a row from the top and its colour in bytes. A row's colour holds at its middle; the first
  // and last stops hold out to the edges, as filtering clamps there.
  const std::vector<Data>& stops = entry["gradient"].Items();
  for (std::size_t i = 0; i < stops.size() && sprite->pixels.y > 0; ++i) {
    const Data& stop = stops[i];
    if (!stop.IsList() || stop.Items().size() != kStopFields) {
      Log::Error("atlas/{}: sprite \"{}\" has a gradient stop that is not [row, r, g, b, a]", page, name);
      sprite->gradient.clear();
      break;
    }
    const float at = i == 0 ? 0 : i + 1 == stops.size() ? 1 : (stop[0].Float() + kRowMiddle) / sprite->pixels.y;
    sprite->gradient.push_back({at, Color::Bytes(stop[1].Int(), stop[2].Int(), stop[3].Int(), stop[4].Int())});
  }
  // Rings come as a distance from the centre in pixels and the colour in bytes.
  for (const Data& ring : entry["radial"].Items()) {
    if (!ring.IsList() || ring.Items().size() != kStopFields) {
      Log::Error("atlas/{}: sprite \"{}\" has a ring that is not [radius, r, g, b, a]", page, name);
      sprite->radial.clear();
      break;
    }
    sprite->radial.push_back({ring[0].Float() / sprite->pixelsPerUnit,
                              Color::Bytes(ring[1].Int(), ring[2].Int(), ring[3].Int(), ring[4].Int())});
  }
  // Cover boxes come in pixels from the sprite's top left, as its rect does.
  for (const Data& box : entry["cover"].Items()) {
    if (!box.IsList() || box.Items().size() != 4 || sprite->pixels.x <= 0 || sprite->pixels.y <= 0) {
      Log::Error("atlas/{}: sprite \"{}\" has a cover box that is not [x, y, w, h]", page, name);
      sprite->cover.clear();
      break;
    }
    const Vec2 from{box[0].Float() / sprite->pixels.x, 1 - (box[1].Float() + box[3].Float()) / sprite->pixels.y};
    const Vec2 to{(box[0].Float() + box[2].Float()) / sprite->pixels.x, 1 - box[1].Float() / sprite->pixels.y};
    sprite->cover.push_back({from, to});
  }
  // Flat rectangles come as a box in pixels from the top left, then the bytes of its top colour and its bottom one.
  for (const Data& flat : entry["flat"].Items()) {
    if (!flat.IsList() || flat.Items().size() != kFlatFields || sprite->pixels.x <= 0 || sprite->pixels.y <= 0) {
      Log::Error("atlas/{}: sprite \"{}\" has a flat box that is not [x, y, w, h, r, g, b, r, g, b]", page, name);
      sprite->flat.clear();
      break;
    }
    const Vec2 from{flat[0].Float() / sprite->pixels.x, 1 - (flat[1].Float() + flat[3].Float()) / sprite->pixels.y};
    const Vec2 to{(flat[0].Float() + flat[2].Float()) / sprite->pixels.x, 1 - flat[1].Float() / sprite->pixels.y};
    sprite->flat.push_back({{from, to},
                            Color::Bytes(flat[4].Int(), flat[5].Int(), flat[6].Int()),
                            Color::Bytes(flat[7].Int(), flat[8].Int(), flat[9].Int())});
  }
  links.push_back({sprite.get(), entry["silhouette"].Text(), entry["grey"].Text()});
  table.sprites.emplace(name, std::move(sprite));
}

void LoadPage(const std::string& page, std::vector<Links>& links) {
  const std::string entry_name = std::string(kAtlasPrefix) + page;
  const Data atlas = Content::ReadData(entry_name);
  const int width = atlas["width"].Int();
  const int height = atlas["height"].Int();
  if (width <= 0 || height <= 0 || !atlas["image"].IsText()) {
    Log::Error("{}: an atlas needs an image, a width and a height", entry_name);
    return;
  }
  const Texture* texture = Textures::AddPage(atlas["image"].Text(), width, height);
  for (const auto& [name, sprite] : atlas["sprites"].Members()) LoadSprite(page, name, sprite, texture, links);
}

/// Without reading the sprite's page: the pages of a sprite's white and grey versions are read when first drawn.
const Sprite* Lookup(std::string_view name) {
  const Table& table = TheTable();
  const auto found = table.sprites.find(name);
  return found == table.sprites.end() ? nullptr : found->second.get();
}

const Sprite* Link(const std::string& name, const Sprite& from) {
  if (name.empty()) return nullptr;
  const Sprite* found = Lookup(name);
  if (!found) Log::Error("sprite \"{}\" names \"{}\", which no atlas has", from.name, name);
  return found;
}

void LoadNewPages(Table& table) {
  std::vector<Links> links;
  for (const std::string& page : Content::List(kAtlasPrefix)) {
    if (page.ends_with(kImageSuffix) || std::ranges::find(table.pages, page) != table.pages.end()) continue;
    table.pages.push_back(page);
    LoadPage(page, links);
  }
  for (const Links& link : links) {
    link.sprite->silhouette = Link(link.silhouette, *link.sprite);
    link.sprite->grey = Link(link.grey, *link.sprite);
  }
}

Table& TheTable() {
  static Table table;
  if (!table.loaded) {
    table.loaded = true;
    table.white.name = "white";
    table.white.pixels = {kDefaultPixelsPerUnit, kDefaultPixelsPerUnit};
    LoadNewPages(table);
  }
  return table;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
  const Sprite* found = Lookup(name);
  // Its page is read as soon as something asks for the sprite, which is mostly as a scene is built behind the
  // loading screen, rather than in the middle of play when the sprite first comes into view. A gradient or a round
  // glow is drawn as shaded triangles that read no page: its page waits until something draws from it.
  const bool shaded = found && (found->gradient.size() > 1 || found->radial.size() > 1);
  if (found && !shaded) Textures::Handle(found->texture);
  return found;
}

const Sprite& Sprites::Get(std::string_view name) {
  if (const Sprite* found = Find(name)) return *found;
  Log::Error("no sprite \"{}\" in any atlas", name);
  return TheTable().white;
}

const Sprite& Sprites::White() { return TheTable().white; }

void Sprites::Refresh() { LoadNewPages(TheTable()); }

void ReadField(const Sprite*& sprite, const Data& data, FieldReader& reader) {
  if (data.IsNull() || (data.IsText() && data.Text().empty())) {
    sprite = nullptr;
    return;
  }
  if (!reader.Expect(data.IsText(), "a sprite's name", data)) return;
  sprite = Sprites::Find(data.Text());
  if (!sprite) reader.Fail("no sprite \"" + data.Text() + "\" in any atlas");
}
