#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// What everything that draws is written against. The renderer behind it batches by texture and blend, and works with
// no window at all, when it only keeps the sizes: rigs and interface layouts still need their sprites then.

/// A page of pixels, owned by the renderer.
class Texture;

/// A picture made at run time, such as a page of glyphs: `rgba` holds `width * height` pixels, row by row from the
/// top, each the bytes red, green, blue and alpha in that order in memory, straight alpha. It lives until
/// `DestroyTexture`, and survives the renderer closing and opening again.
const Texture* CreateTexture(int width, int height, const std::uint32_t* rgba);
/// Replaces the pixels of a box, in texture pixels from the top left; `rgba` holds `w * h` pixels.
void UpdateTexture(const Texture* texture, int x, int y, int w, int h, const std::uint32_t* rgba);
void DestroyTexture(const Texture* texture);

/// A colour at a height of a plain-row sprite: `at` runs from 0 at its top to 1 at its bottom.
struct GradientStop {
  float at;
  Color color;
};

/// A ring of a round glow: `radius` in units from the sprite's centre.
struct RingStop {
  float radius;
  Color color;
};

/// A rectangle of a sprite, opaque, each row one colour, running straight from its top colour to its bottom one.
struct FlatPart {
  Bounds box;
  Color top;
  Color bottom;
};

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
  /// Every pixel fully opaque.
  bool opaque = false;
  /// A nine-slice whose middle, inside its border, is fully opaque: sliced, it hides what lies behind its middle.
  bool opaqueMiddle = false;
  /// Every row one colour across, so that it can be stretched sideways to any width unchanged.
  bool plainRows = false;
  /// For a plain-row sprite, its colours from top to bottom, in straight lines between the stops: it can be drawn
  /// as shaded quads, which a software rasteriser fills for far less than a texture it has to read.
  std::vector<GradientStop> gradient;
  /// For a round glow, its colours out from its centre, in straight lines between the rings and clear beyond the
  /// last: it is drawn as a shaded disc, which fills fewer pixels than its square and reads no texture.
  std::vector<RingStop> radial;
  /// Boxes, 0 to 1 from the bottom left, side by side, that hold all of a mostly clear sprite's ink: drawing them
  /// alone shades fewer pixels than the whole rectangle. Empty to draw the rectangle.
  std::vector<Bounds> cover;
  /// Plain rectangles, 0 to 1 from the bottom left: a far layer draws them as shaded quads, which read no texture
  /// and hide what lies behind them.
  std::vector<FlatPart> flat;
  /// The share of its height, from the bottom, that is opaque from side to side and far enough from clear texels
  /// that filtering reads none: all of it for an opaque sprite.
  float solidBelow = 0;

  Vec2 Size() const { return pixels / pixelsPerUnit; }
  /// The rectangle in units around the origin.
  Bounds Local() const { return {-pivot * Size(), (kOne - pivot) * Size()}; }
};

/// The sprites of every "atlas/<page>" entry, loaded on first use.
class Sprites {
 public:
  static const Sprite* Find(std::string_view name);
  /// Like `Find`, for a sprite that has to be there: logs an error and gives a plain white square otherwise.
  static const Sprite& Get(std::string_view name);
  /// A plain white square one unit across, with no texture.
  static const Sprite& White();
  /// Takes in atlas pages mounted since the sprites were loaded; those already known stay where they are.
  static void Refresh();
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
/// other form one batch, so draw a thing's parts together. Its buffers are kept from frame to frame.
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
  /// An upright box shaded from its top colour to its bottom one, without a texture; without blending where both
  /// are opaque.
  void Block(const Bounds& box, Color top, Color bottom);
  /// Filled plainly, without a texture. The corners go round a convex shape.
  void Polygon(std::span<const Vec2> corners, Color color);
  /// A sprite whose rows are each one colour (`Sprite::plainRows`), stretched over a world box: shaded quads between
  /// its gradient's stops where it has one, else its middle column. When it and the tint are opaque it is drawn
  /// without blending, as nothing behind it can show.
  void Stretched(const Sprite& sprite, const Bounds& box, Color tint = kWhite);

  /// Marks what was drawn since vertex `from` as backdrop: upright quads, far behind, that something opaque drawn
  /// later may cut down to what it leaves in sight. Ignored while a clip is set, which cuts quads into polygons.
  void Backdrop(int from);
  /// The part of the view that batch `batch` can show: an opaque plain band across the whole view at its top or
  /// bottom (a cut scene's bars, a curtain), or an opaque cover over the view with a hole in it, drawn by a later
  /// batch, hides what it covers from everything drawn before it, so the renderer need not fill it. Empty where
  /// such bands meet.
  Bounds OpenView(int batch) const;
  /// What the call just made draws is opaque over the box `covered` but for the box `open`: where `covered` takes in
  /// the whole view (a cover with a hole in it), everything drawn before it need fill only `open`.
  void HidesOutside(const Bounds& covered, const Bounds& open);
  /// Something opaque is drawn over this world box from here on: backdrops drawn before it, as wide as they are
  /// hidden, lose the rows it covers at their top or bottom. The picture is the same, with fewer pixels shaded.
  void Hides(const Bounds& box);
  /// Once the frame is drawn: cuts each backdrop around the boxes that things drawn after it hide in its middle, into
  /// the rectangles left in sight, each keeping its part of the texture and the shading.
  void CutBackdrops();
  int VertexCount() const { return static_cast<int>(m_vertices.size()); }

  /// Only what meets this box is worth drawing.
  const Bounds& View() const { return m_view; }

  /// While set, whatever is drawn is cut to this world box (masks, scrolled lists).
  void SetClip(std::optional<Bounds> clip) { m_clip = clip; }
  const std::optional<Bounds>& Clip() const { return m_clip; }

  /// A run of triangles that shares one texture and blend: one draw call.
  struct Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    /// Written over what is behind, without blending.
    bool opaque = false;
    int firstVertex = 0;
    int vertexCount = 0;
    /// Indices count from the batch's first vertex.
    int firstIndex = 0;
    int indexCount = 0;
  };
  const std::vector<Batch>& Batches() const { return m_batches; }
  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<int>& Indices() const { return m_indices; }
  /// Joins batches of one texture and blend that only other batches apart from them keep apart, where what lies
  /// between does not overlap the part that moves: text drawn on a row of panels then costs two calls, not two a
  /// panel. The picture stays the same, as only things that do not meet change order.
  void Merge();
  /// Empties the list and keeps its memory.
  void Clear();
  void SetView(const Bounds& view) { m_view = view; }

 private:
  /// Makes the current batch one of this texture and blend, and gives the index of its next vertex.
  int Continue(const Texture* texture, Blend blend, bool opaque = false);
  /// A rectangle: corners and texture coordinates in the order bottom left, bottom right, top right, top left.
  void Quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color, Blend blend,
            bool opaque = false);
  /// The same with a colour for each corner, shaded between them.
  void Quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color (&colors)[4],
            Blend blend, bool opaque = false);
  /// A round glow's rings as a shaded disc.
  void Disc(const Sprite& sprite, const Affine& where, Color tint, Blend blend);
  /// The part of a sprite in `part`, 0 to 1 from its bottom left.
  void ImagePart(const Sprite& sprite, const Affine& where, const Bounds& part, Color tint, Blend blend);
  void ClippedTriangle(const Texture* texture, const Vertex (&corners)[3], Blend blend);

  /// What one drawing call added to a batch: the unit that `Merge` moves.
  struct Run {
    int batch;
    int firstVertex;
    int firstIndex;
  };

  Bounds m_view;
  std::optional<Bounds> m_clip;
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  std::vector<Run> m_runs;
  /// The first vertex of each backdrop quad.
  std::vector<int> m_backdrops;
  /// What `Hides` was told, and how many backdrops there were then: the box hides those alone.
  struct Hole {
    Bounds box;
    int backdrops;
  };
  std::vector<Hole> m_holes;
  /// A backdrop quad as it was drawn, and the rectangles beyond the first that are left of it in sight.
  struct Pieces {
    int vertex;
    Vertex quad[4];
    std::vector<Bounds> pieces;
  };
  /// Puts the further pieces of the backdrops cut into the arrays.
  void AddPieces(const std::vector<Pieces>& cuts);
  /// Something opaque over the whole view but for the box `open`, and the run that draws it.
  struct Band {
    int run;
    Bounds open;
  };
  std::vector<Band> m_bands;
  /// Notes the call that just added these vertices as a band when it is one.
  void NoteBand(const Texture* texture, std::span<const Vertex> vertices, Blend blend);
};

/// A sorting layer, by name from the list in "config/sorting"; later layers draw over earlier ones.
struct SortingLayer {
  int index = 0;

  /// Logs an error and gives the first layer if there is no such name.
  static SortingLayer Named(std::string_view name);
  static const std::vector<std::string>& Names();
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
