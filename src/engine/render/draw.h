#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// What everything that draws is written against. The renderer behind it batches by texture and blend, and works with
// no window at all, when it only keeps the sizes: rigs and interface layouts still need their sprites then.

/// A page of pixels, owned by the renderer.
class Texture;

/// A named picture cut from an atlas page by the packer. Names are the art's file path without the extension, with
/// a part's id after a slash when one file holds many: "hero/arm", "tiles/rooftops/top-left".
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  /// On the page, 0 to 1, with y down as images have it.
  Bounds uv;
  Vec2 pixels;
  /// Where the origin sits, 0 to 1 from the bottom left.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 77;
  /// Nine-slice insets in pixels: min holds left and bottom, max right and top.
  Bounds border;
  /// The same shape filled white, for hit flashes; none where the packer baked none.
  const Sprite* silhouette = nullptr;
  /// Desaturated, for locked interface items.
  const Sprite* grey = nullptr;

  Vec2 Size() const { return pixels / pixelsPerUnit; }
};

class Sprites {
 public:
  static const Sprite* Find(std::string_view name);
  /// Like `Find`, for a sprite that has to be there: logs an error and gives a plain white square otherwise.
  static const Sprite& Get(std::string_view name);
};

/// By name in data; unknown names are refused.
void ReadField(const Sprite*& sprite, const Data& data, FieldReader& reader);

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

enum class Blend { Alpha, Additive };

/// Where drawables put this frame's triangles, in world units. Triangles of one texture and blend that follow each
/// other form one batch, so draw a thing's parts together.
class DrawList {
 public:
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                 Blend blend = Blend::Alpha);
  /// The sprite's rectangle with its pivot at the transform's origin.
  void Image(const Sprite& sprite, const Affine& where, Color tint = kWhite, Blend blend = Blend::Alpha);
  /// Stretched to `size` units with its corners kept, the pivot at the origin.
  void Sliced(const Sprite& sprite, const Affine& where, Vec2 size, Color tint = kWhite);
  /// Repeated to cover `size` units, the pivot at the origin.
  void Tiled(const Sprite& sprite, const Affine& where, Vec2 size, Color tint = kWhite);
  /// Filled plainly, without a texture.
  void Polygon(std::span<const Vec2> corners, Color color);
  void Line(Vec2 from, Vec2 to, float width, Color color);

  /// Only what meets this box is worth drawing.
  const Bounds& View() const { return m_view; }

 private:
  friend class Renderer;
  Bounds m_view;
};

/// A sorting layer, by name from the list in "config/sorting"; later layers draw over earlier ones.
struct SortingLayer {
  int index = 0;
};
void ReadField(SortingLayer& layer, const Data& data, FieldReader& reader);

/// A component that draws. Each frame the renderer takes the awake ones whose bounds meet the camera's view, and
/// draws them by sorting layer, then `order`, then place in the hierarchy.
class Drawable : public Component {
 public:
  void Describe(Fields& f) override { f("sortingLayer", sortingLayer)("order", order); }

  virtual Bounds DrawBounds() const = 0;
  virtual void Draw(DrawList& list) = 0;

  SortingLayer sortingLayer;
  int order = 0;
};
