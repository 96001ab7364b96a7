/*
 * Builds a frame as batches in world units, turns them into window pixels and hands them to SDL.
 * DrawFrame gathers the drawables in view, sorts them and lets them write in turn into one shared
 * DrawList; Convert then fills the pixel vertices and the open rectangle of each batch, which
 * Submit reads by the same batch index. The batches must therefore not change between those two.
 * Without a renderer the same work runs up to Submit, so the counts are still filled in. Capture
 * reads the pixels back from the renderer, and SavePng writes such a picture out.
 */
#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/large_triangles.h"
#include "engine/render/texture.h"
#include "engine/scene/lifecycle.h"

namespace {

constexpr float kByte = 255;
constexpr int kBytesPerPixel = 4;

// The sort key of a drawable: layer first, then order, then place.
struct Entry {
  int layer;
  int order;
  int place;  // in the hierarchy, parents first
  Drawable* drawable;
};

// Kept from frame to frame, so the vectors can reuse their storage instead of growing anew.
struct State {
  DrawList list;
  std::vector<Entry> entries;
  std::vector<SDL_Vertex> vertices;
  /// A batch whose triangles are too large for the renderer, cut into pieces.
  std::vector<SDL_Vertex> cutVertices;
  std::vector<int> cutIndices;
  /// The window rows each batch may fill, in pixels: what no band drawn after it hides.
  std::vector<SDL_Rect> open;
  RenderStats stats;
};

State& TheState() {
  static State state;
  return state;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * kByte)); }

// Walks depth first, an object's own components before its children. An inactive child takes its
// whole subtree out, while a drawable out of view leaves its children to be tested for themselves.
void Gather(Object& object, const Bounds& view, std::vector<Entry>& entries) {
  for (Component* component : object.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component);
    if (!drawable || !drawable->IsAwake() || !drawable->DrawBounds().Overlaps(view)) continue;
    // The entries gathered so far number this one, so the place rises in the order of the walk.
    entries.push_back({drawable->sortingLayer.index, drawable->order, static_cast<int>(entries.size()), drawable});
  }
  for (Object* child : object.Children()) {
    if (child->IsActive()) Gather(*child, view, entries);
  }
}

/// The part of a triangle's area inside a box of the window: its area times the share of its bounding box that is
/// inside.
float CoveredArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& window) {
  const float area = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                              (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                     2;
  const float left = std::min({a.position.x, b.position.x, c.position.x});
  const float right = std::max({a.position.x, b.position.x, c.position.x});
  const float top = std::min({a.position.y, b.position.y, c.position.y});
  const float bottom = std::max({a.position.y, b.position.y, c.position.y});
  const float box = (right - left) * (bottom - top);
  // A triangle with no width or height would divide by zero below.
  if (box <= 0) return 0;
  const auto x0 = static_cast<float>(window.x);
  const auto y0 = static_cast<float>(window.y);
  const auto x1 = static_cast<float>(window.x + window.w);
  const auto y1 = static_cast<float>(window.y + window.h);
  const float inside = std::max(0.0f, std::min(right, x1) - std::max(left, x0)) *
                       std::max(0.0f, std::min(bottom, y1) - std::max(top, y0));
  // An estimate: a right triangle 10 by 10 has area 50 and counts 25 when half its box is inside,
  // whichever half that is.
  return area * inside / box;
}

/// Turns the list's world units into window pixels.
void Convert(State& state, const Camera& camera) {
  const Bounds port = Camera::Viewport();
  const Bounds view = camera.View();
  // Pixels per world unit, from the height alone and used for both axes: a viewport 1080 pixels
  // high over a camera height of 10 gives 108.
  const float scale = camera.height > 0 ? port.Size().y / camera.height : 0;
  const std::vector<Vertex>& from = state.list.Vertices();
  state.vertices.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Vertex& v = from[i];
    // World y points up and window y down, so the view's top edge lands on the viewport's first
    // row.
    state.vertices[i] = {
        {port.min.x + (v.position.x - view.min.x) * scale, port.min.y + (view.max.y - v.position.y) * scale},
        {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
        {v.uv.x, v.uv.y}};
  }
  const Vec2 window = Screen::Size();
  // The box a batch may fill, a pixel more on each side than what hides the rest leaves, as a pixel its edge only
  // crosses is still blended.
  const auto row = [&](float y) { return port.min.y + (view.max.y - y) * scale; };
  const auto column = [&](float x) { return port.min.x + (x - view.min.x) * scale; };
  // The viewport may reach past the window, so the limits are the overlap of the two.
  const int port_top = static_cast<int>(std::max(port.min.y, 0.0f));
  const int port_bottom = static_cast<int>(std::min(port.max.y, window.y));
  const int port_left = static_cast<int>(std::max(port.min.x, 0.0f));
  const int port_right = static_cast<int>(std::min(port.max.x, window.x));
  float covered = 0;
  const std::vector<int>& indices = state.list.Indices();
  const std::vector<DrawList::Batch>& batches = state.list.Batches();
  state.open.resize(batches.size());
  for (std::size_t k = 0; k < batches.size(); ++k) {
    const Bounds open = state.list.OpenView(static_cast<int>(k));
    // The flip makes the largest world y the top row. An edge at row 100.4 is floored to 100 and
    // widened to 99; a bottom edge at 200.2 becomes 202.
    const int top = std::max(port_top, static_cast<int>(std::floor(row(open.max.y))) - 1);
    const int bottom = std::min(port_bottom, static_cast<int>(std::ceil(row(open.min.y))) + 1);
    const int left = std::max(port_left, static_cast<int>(std::floor(column(open.min.x))) - 1);
    const int right = std::min(port_right, static_cast<int>(std::ceil(column(open.max.x))) + 1);
    // A batch hidden entirely can get its edges crossed; the clamp turns that into an empty
    // rectangle, which Submit skips.
    state.open[k] = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    const DrawList::Batch& batch = batches[k];
    // Indices count from the batch's own first vertex, not from the start of the list.
    const SDL_Vertex* first = state.vertices.data() + batch.firstVertex;
    for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      covered += CoveredArea(first[indices[i]], first[indices[i + 1]], first[indices[i + 2]], state.open[k]);
    }
  }
  // A window of 100 by 100 with 20000 pixels covered gives 2, each pixel filled twice on average.
  state.stats.overdraw = window.x * window.y > 0 ? covered / (window.x * window.y) : 0;
}

void Submit(State& state, SDL_Renderer* renderer, const Camera* camera) {
  const Bounds port = Camera::Viewport();
  const SDL_Rect clip{static_cast<int>(port.min.x), static_cast<int>(port.min.y), static_cast<int>(port.Size().x),
                      static_cast<int>(port.Size().y)};
  const Vec2 window = Screen::Size();
  // A camera over the whole window clears it to its own background: one pass over the pixels fewer, which a
  // software driver feels.
  const bool whole = camera && clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= window.x && clip.y + clip.h >= window.y;
  const Color outside = whole ? camera->background : kBlack;
  // The background fill below obeys the blend mode, so with NONE it replaces the black instead of
  // mixing with it.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, ToByte(outside.r), ToByte(outside.g), ToByte(outside.b), ToByte(outside.a));
  SDL_RenderClear(renderer);
  if (!camera) return;

  // Outside a smaller viewport the window stays black.
  if (!whole) {
    const Color back = camera->background;
    SDL_SetRenderDrawColor(renderer, ToByte(back.r), ToByte(back.g), ToByte(back.b), ToByte(back.a));
    SDL_RenderFillRect(renderer, &clip);
  }
  // Only SDL's own software renderer works texture coordinates out in integers that large triangles overflow; a GL
  // driver, even a software one, would only pay for the extra edges.
  SDL_RendererInfo info{};
  // A failed query counts as software: needless cutting costs some triangles, while missing it
  // would show wrong texels.
  const bool software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const std::vector<DrawList::Batch>& batches = state.list.Batches();
  SDL_Rect clipped{};
  for (std::size_t k = 0; k < batches.size(); ++k) {
    const DrawList::Batch& batch = batches[k];
    // What a band drawn later hides is not filled at all.
    const SDL_Rect& open = state.open[k];
    if (open.w <= 0 || open.h <= 0) continue;
    // `clipped` starts empty and empty rectangles are skipped above, so the first batch drawn sets
    // the clip even when batch 0 was passed over.
    if (k == 0 || !SDL_RectEquals(&open, &clipped)) {
      SDL_RenderSetClipRect(renderer, &open);
      clipped = open;
    }
    const SDL_BlendMode mode = batch.opaque                     ? SDL_BLENDMODE_NONE
                               : batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                                                : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = Textures::Handle(batch.texture);
    // A sprite whose page failed to load draws nothing, rather than a plain block.
    if (batch.texture && !texture) continue;
    // SDL takes the blend mode of textured geometry from the texture, and that of plain geometry
    // from the renderer.
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    const std::span<const SDL_Vertex> vertices(state.vertices.data() + batch.firstVertex, batch.vertexCount);
    const std::span<const int> indices(state.list.Indices().data() + batch.firstIndex, batch.indexCount);
    const Vec2 texels = batch.texture
                            ? Vec2{static_cast<float>(batch.texture->width), static_cast<float>(batch.texture->height)}
                            : Vec2{};
    // The cut vectors hold this batch's pieces only when the call returns true, and the next batch
    // that is cut reuses them.
    if (texture && software && SplitLargeTriangles(vertices, indices, texels, state.cutVertices, state.cutIndices)) {
      SDL_RenderGeometry(renderer, texture, state.cutVertices.data(), static_cast<int>(state.cutVertices.size()),
                         state.cutIndices.data(), static_cast<int>(state.cutIndices.size()));
      continue;
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), batch.vertexCount, indices.data(), batch.indexCount);
  }
  // The clip is renderer state that outlasts the frame; left set, it would crop the next
  // background fill.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void Renderer::Open(SDL_Renderer* renderer) { Textures::Open(renderer); }
void Renderer::Close() { Textures::Close(); }
bool Renderer::IsOpen() { return Textures::Renderer() != nullptr; }

void Renderer::DrawFrame() {
  const auto start = std::chrono::steady_clock::now();
  State& state = TheState();
  SDL_Renderer* renderer = Textures::Renderer();
  if (renderer) {
    int width = 0;
    int height = 0;
    // Set before the camera is asked for its view, as Convert and Submit measure against the same
    // size. When the query fails, the earlier size stays.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0) {
      Screen::SetSize({static_cast<float>(width), static_cast<float>(height)});
    }
  }

  // Emptied before the camera is checked, so a scene without one reports zeros rather than the
  // last frame's counts.
  state.list.Clear();
  state.entries.clear();
  state.stats = {};
  Camera* camera = Camera::Main();
  if (camera) {
    const Bounds view = camera->View();
    state.list.SetView(view);
    Gather(Lifecycle::Root(), view, state.entries);
    // The sort is not stable; the place breaks ties, so equal layers and orders keep the
    // hierarchy's order.
    std::ranges::sort(state.entries, [](const Entry& a, const Entry& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.place < b.place;
    });
    for (const Entry& entry : state.entries) {
      Guarded(entry.drawable, [&] { entry.drawable->Draw(state.list); });
      // A clip one drawable leaves set must not reach the next.
      state.list.SetClip(std::nullopt);
    }
    state.list.CutBackdrops();
    state.list.Merge();
    // Comes after the cutting and merging, since it sizes the open rectangles by the final
    // batches.
    Convert(state, *camera);
  }
  state.stats.drawn = static_cast<int>(state.entries.size());
  state.stats.drawCalls = static_cast<int>(state.list.Batches().size());
  state.stats.triangles = static_cast<int>(state.list.Indices().size() / 3);
  state.stats.buildMs = MillisecondsSince(start);

  if (renderer) {
    const auto submit = std::chrono::steady_clock::now();
    // The camera may be null here; Submit then clears the window to black and stops.
    Submit(state, renderer, camera);
    state.stats.submitMs = MillisecondsSince(submit);
  }
}

// The reference is to the shared state, so its values change with the next DrawFrame.
const RenderStats& Renderer::Stats() { return TheState().stats; }

Picture Renderer::Capture() {
  Picture picture;
  SDL_Renderer* renderer = Textures::Renderer();
  // Returns a fresh picture on failure, as the query may already have written a size into this
  // one.
  if (!renderer || SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height) != 0) return {};
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // RGBA32 names the byte order in memory on any machine, which is what At relies on. The pitch is
  // in bytes: 4 times the width.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                           picture.width * kBytesPerPixel) != 0) {
    Log::Error("could not read the frame back: {}", SDL_GetError());
    return {};
  }
  return picture;
}

Color Picture::At(int x, int y) const {
  // Outside the picture the answer is transparent black, so an empty picture can be asked too.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows lie one after another: in a picture 10 wide, (2, 1) is element 12.
  const auto* bytes = reinterpret_cast<const Uint8*>(&rgba[static_cast<std::size_t>(y) * width + x]);
  return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool SavePng(const Picture& picture, const std::string& path) {
  // The surface borrows the picture's pixels without copying them, so freeing it leaves them
  // alone. SDL asks for a mutable pointer, hence the cast; saving just reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.rgba.data()), picture.width, picture.height,
                                         32, picture.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Warning("could not write {}: {}", path, IMG_GetError());
  return saved;
}
