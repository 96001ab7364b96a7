#include <array>

#include "engine/render/parallax.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "test_atlas.h"

namespace {

using testing::ElementsAre;

std::vector<const Texture*> BatchTextures(const DrawList& list) {
  std::vector<const Texture*> textures;
  for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.texture);
  return textures;
}

/// The list that the renderer filled, read back through a drawable that draws last.
class ListSpy : public Drawable {
 public:
  Bounds DrawBounds() const override { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }
  void Draw(DrawList& list) override { seen = &list; }
  const DrawList* seen = nullptr;
};

const DrawList& DrawAndRead() {
  ListSpy& spy = Make(R"({})").Add<ListSpy>([](ListSpy& s) {
    s.sortingLayer = SortingLayer::Named("front");
    s.order = 1 << 20;
  });
  Renderer::DrawFrame();
  const DrawList* list = spy.seen;
  spy.object().DestroyNow();
  return *list;
}

TEST_F(DrawTest, RunsOfOneTextureMakeOneCallInSortingOrder) {
  MakeCamera();
  // Made in an order that sorting has to undo: the front layer beats any order, the order beats the hierarchy.
  // The front layer's green lies over the red, so that no batch can join another past it.
  Make(R"({"position": [2, 1], "SpriteRenderer": {"sprite": "green", "sortingLayer": "front", "order": -5}})");
  Make(R"({"position": [2, 1], "SpriteRenderer": {"sprite": "red", "order": 3}})");
  Make(R"({"position": [3, 1], "SpriteRenderer": {"sprite": "green", "order": 2},
           "children": {"child": {"SpriteRenderer": {"sprite": "glass", "order": 2}}}})");
  Make(R"({"position": [4, 1], "SpriteRenderer": {"sprite": "tile", "order": 3}})");

  const DrawList& list = DrawAndRead();
  // green (order 2), then its child, then red and tile (order 3) on one page, then the front layer's green.
  EXPECT_THAT(BatchTextures(list), ElementsAre(PageOf("green"), PageOf("glass"), PageOf("green")));
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches()[1].indexCount, 3 * 6);
  EXPECT_EQ(Renderer::Stats().drawn, 5 + 1);
}

TEST_F(DrawTest, CullsWhatIsOutOfViewAsleepOrInactive) {
  MakeCamera();
  Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "red"}})");
  Make(R"({"position": [8, 1], "SpriteRenderer": {"sprite": "red"}})");  // its left edge touches the view's right
  Make(R"({"position": [9.5, 1], "SpriteRenderer": {"sprite": "red"}})");
  Make(R"({"position": [-1.5, 1], "SpriteRenderer": {"sprite": "red"}})");
  Make(R"({"position": [2, 2], "SpriteRenderer": {"sprite": "red", "enabled": false}})");
  Make(R"({"position": [2, 2], "active": false, "SpriteRenderer": {"sprite": "red"}})");
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Stats().drawn, 2);
  EXPECT_EQ(Renderer::Stats().triangles, 4);
  EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

TEST_F(DrawTest, NothingIsDrawnWithoutACamera) {
  Make(R"({"SpriteRenderer": {"sprite": "red"}})");
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Stats().drawCalls, 0);
}

std::vector<float> Xs(const DrawList& list) {
  std::vector<float> xs;
  for (const Vertex& v : list.Vertices()) {
    if (std::ranges::find(xs, v.position.x) == xs.end()) xs.push_back(v.position.x);
  }
  std::ranges::sort(xs);
  return xs;
}

TEST_F(DrawTest, SlicedKeepsTheCornersAndShrinksThemWhenTooSmall) {
  const Sprite& frame = Sprites::Get("frame");  // 1 unit, borders of 2 pixels = 0.25 units
  DrawList list;
  list.Sliced(frame, Affine::From({10, 0}), {3, 2});
  EXPECT_EQ(list.Vertices().size(), 16u);
  EXPECT_EQ(list.Indices().size(), 54u);
  EXPECT_THAT(Xs(list), ElementsAre(10, 10.25f, 12.75f, 13));
  // The second column of vertices reads the page two pixels in from the frame's left edge at x 8.
  const float inner_u = 10.0f / 16;
  EXPECT_FLOAT_EQ(list.Vertices()[1].uv.x, inner_u);

  list.Clear();
  list.Sliced(frame, Affine::From({0, 0}), {0.25f, 1});  // borders of 0.5 in all do not fit in 0.25
  EXPECT_THAT(Xs(list), ElementsAre(0, 0.125f, 0.25f));
}

TEST_F(DrawTest, TiledRepeatsAndCutsTheLastTile) {
  const Sprite& red = Sprites::Get("red");  // one unit, pivot at the bottom left
  DrawList list;
  list.Tiled(red, Affine::From({0, 0}), {2.5f, 1});
  ASSERT_EQ(list.Vertices().size(), 3u * 4);
  EXPECT_THAT(Xs(list), ElementsAre(0, 1, 2, 2.5f));
  // The cut tile shows the left half of the sprite.
  const Vertex& cut_right = list.Vertices()[2 * 4 + 1];
  EXPECT_FLOAT_EQ(cut_right.uv.x, (red.uv.min.x + red.uv.max.x) / 2);
  EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawTest, ClipCutsTrianglesAndTheirTextureCoordinates) {
  const Sprite& red = Sprites::Get("red");
  DrawList list;
  list.SetClip(Bounds{{0.5f, -10}, {10, 0.75f}});
  list.Image(red, Affine::From({0, 0}));
  for (const Vertex& v : list.Vertices()) {
    EXPECT_GE(v.position.x, 0.5f);
    EXPECT_LE(v.position.y, 0.75f);
    // The texture follows the cut: u halfway at x 0.5.
    if (v.position.x == 0.5f) EXPECT_FLOAT_EQ(v.uv.x, (red.uv.min.x + red.uv.max.x) / 2);
  }
  list.Clear();
  list.SetClip(Bounds{{5, 5}, {6, 6}});
  list.Image(red, Affine::From({0, 0}));
  EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace

namespace {

TEST_F(DrawTest, ParallaxFollowsAShareOfTheCameraAndRepeatsAcrossTheView) {
  Camera& camera = MakeCamera();  // 8 units wide
  camera.SetCenter({10.25f, 3});  // view x 6.25 to 14.25
  Make(R"({"position": [0, 1], "Parallax": {"sprite": "red", "factor": [0.5, 0], "gap": 1}})");
  const DrawList& list = DrawAndRead();
  // Copies two units apart from x 5.125: those at 7.125, 9.125, 11.125 and 13.125 show, and the one at 5.125 reaches
  // only to 6.125.
  EXPECT_THAT(Xs(list), testing::ElementsAre(7.125f, 8.125f, 9.125f, 10.125f, 11.125f, 12.125f, 13.125f, 14.125f));
  EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace

namespace {

TEST_F(DrawTest, ACoveredSpriteDrawsOnlyItsBoxesWithTheirOwnPartOfThePage) {
  DrawList list;
  list.Image(Sprites::Get("cloud"), Affine::From({2, 0}));  // 1 unit square, its ink in the top half
  ASSERT_EQ(list.Vertices().size(), 4u);
  for (const Vertex& v : list.Vertices()) {
    EXPECT_TRUE(v.position.x == 2 || v.position.x == 3);
    EXPECT_TRUE(v.position.y == 0.5f || v.position.y == 1);
    // The page is 8 pixels high: the top two rows of the sprite are v 0 to 0.25, and its x 4 to 8 of 16.
    EXPECT_FLOAT_EQ(v.uv.y, v.position.y == 1 ? 0 : 0.25f);
    EXPECT_FLOAT_EQ(v.uv.x, v.position.x == 2 ? 0.25f : 0.5f);
  }
}

TEST_F(DrawTest, ASkyStripIsOneRectangleOverTheViewUnblendedWhenOpaque) {
  Camera& camera = MakeCamera();  // 8 units wide
  camera.SetCenter({10, 3});      // view x 6 to 14
  Make(R"({"Parallax": {"sprite": "sky", "factor": [1, 1]}})");
  Make(R"({"position": [0, 2], "Parallax": {"sprite": "sky", "factor": [1, 1], "color": "#ffffff80", "order": 1}})");
  const DrawList& list = DrawAndRead();
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_TRUE(list.Batches()[0].opaque);
  EXPECT_FALSE(list.Batches()[1].opaque) << "a see-through tint blends";
  EXPECT_EQ(list.Batches()[0].vertexCount, 4);
  EXPECT_THAT(Xs(list), ElementsAre(6, 14));
  // The strip's middle column, stretched: each row keeps its colour.
  for (const Vertex& v : list.Vertices()) EXPECT_FLOAT_EQ(v.uv.x, 2.0f / 16);
}

/// A drawn triangle, by what it draws.
struct Drawn {
  const Texture* texture;
  std::array<Vec2, 3> corners;
  std::array<Vec2, 3> uvs;

  bool operator==(const Drawn& other) const {
    return texture == other.texture && corners == other.corners && uvs == other.uvs;
  }
  Bounds Box() const {
    Bounds box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box.Include(corner);
    return box;
  }
};

std::vector<Drawn> InOrder(const DrawList& list) {
  std::vector<Drawn> drawn;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      Drawn triangle{batch.texture, {}, {}};
      for (int k = 0; k < 3; ++k) {
        const Vertex& v = list.Vertices()[batch.firstVertex + list.Indices()[i + k]];
        triangle.corners[k] = v.position;
        triangle.uvs[k] = v.uv;
      }
      drawn.push_back(triangle);
    }
  }
  return drawn;
}

/// The rows, bottom to top, that the triangles of one texture and column of it cover, and the page's v there.
struct Rows {
  float bottom = 1e9f, top = -1e9f, vBottom = 0, vTop = 0;
};
Rows RowsOf(const DrawList& list, const Texture* texture, float u) {
  Rows rows;
  for (const Drawn& triangle : InOrder(list)) {
    if (triangle.texture != texture || triangle.uvs[0].x != u) continue;
    for (int k = 0; k < 3; ++k) {
      if (triangle.corners[k].y < rows.bottom) rows = {triangle.corners[k].y, rows.top, triangle.uvs[k].y, rows.vTop};
      if (triangle.corners[k].y > rows.top)
        rows = {rows.bottom, triangle.corners[k].y, rows.vBottom, triangle.uvs[k].y};
    }
  }
  return rows;
}

TEST_F(DrawTest, ARoundGlowIsAShadedDiscOfItsRingsInsideItsSquare) {
  // One unit square from (2, 0), rings at 0, 0.25 and 0.5 units from its middle.
  const Sprite& glow = Sprites::Get("glow");
  const Vec2 middle{2.5f, 0.5f};
  const Color tint{1, 1, 1, 0.5f};
  const float disc = 0.5f * 0.5f * 20 * std::sin(2 * kPi / 40);  // a 40-sided polygon's area
  for (const bool clipped : {false, true}) {
    DrawList list;
    if (clipped) list.SetClip(Bounds{{2, 0}, {2.5f, 1}});  // its left half
    list.Image(glow, Affine::From({2, 0}), tint);
    ASSERT_FALSE(list.Batches().empty());
    for (const DrawList::Batch& batch : list.Batches()) {
      EXPECT_EQ(batch.texture, nullptr) << "shaded, reading no page";
      EXPECT_TRUE(batch.blend == Blend::Alpha && !batch.opaque);
    }
    float area = 0;
    for (const Drawn& triangle : InOrder(list)) {
      const Vec2 a = triangle.corners[1] - triangle.corners[0];
      const Vec2 b = triangle.corners[2] - triangle.corners[0];
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    EXPECT_NEAR(area, clipped ? disc / 2 : disc, 1e-4f) << (clipped ? "clipped" : "whole");
    for (const Vertex& v : list.Vertices()) {
      const float away = (v.position - middle).Length();
      EXPECT_LE(away, 0.5f + 1e-5f);
      if (clipped) {
        EXPECT_LE(v.position.x, 2.5f + 1e-5f);
        continue;
      }
      // Each ring's corners carry its colour, tinted; the middle the first ring's.
      const int ring = static_cast<int>(std::lround(away * 4));
      const Color expected = glow.radial[ring].color * tint;
      EXPECT_NEAR(away * 4, ring, 1e-4f);
      EXPECT_FLOAT_EQ(v.color.a, expected.a);
      EXPECT_FLOAT_EQ(v.color.g, expected.g);
    }
  }
}

TEST_F(DrawTest, AHoleInTheMiddleOfABackdropIsCutOutAndTheRestKeepsItsShading) {
  // "dusk" over the whole view, 8 by 6: dark blue at the top (y 6), purple at y 3.75, yellow at the bottom.
  const auto shade = [](float y) {
    const Color top = Color::Bytes(0, 0, 100);
    const Color middle = Color::Bytes(200, 0, 100);
    const Color bottom = Color::Bytes(200, 200, 0);
    return y >= 3.75f ? middle + (top - middle) * ((y - 3.75f) / 2.25f)
                      : middle + (bottom - middle) * ((3.75f - y) / 3.75f);
  };
  struct Case {
    const char* what;
    bool holeFirst;
    float area;
  };
  const Case cases[] = {
      {"hidden by what is drawn after it", false, 48 - 9},
      {"something opaque drawn before it hides nothing of it", true, 48},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetView(Bounds{{0, 0}, {8, 6}});
    const Bounds hole{{2, 1}, {5, 4}};
    if (c.holeFirst) list.Hides(hole);
    list.Stretched(Sprites::Get("dusk"), list.View());
    list.Backdrop(0);
    list.Image(Sprites::Get("green"), Affine::From({6, 4}));  // in front, no backdrop
    if (!c.holeFirst) list.Hides(hole);
    list.CutBackdrops();
    list.Merge();
    float area = 0;
    for (const Drawn& triangle : InOrder(list)) {
      if (triangle.texture) continue;
      const Vec2 a = triangle.corners[1] - triangle.corners[0];
      const Vec2 b = triangle.corners[2] - triangle.corners[0];
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
      const Bounds box = triangle.Box();
      const bool in_hole =
          box.min.x < hole.max.x && box.max.x > hole.min.x && box.min.y < hole.max.y && box.max.y > hole.min.y;
      if (!c.holeFirst) EXPECT_FALSE(in_hole) << c.what;
    }
    EXPECT_NEAR(area, c.area, 1e-3f) << c.what;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.texture) continue;
      for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i) {
        const Vertex& v = list.Vertices()[i];
        EXPECT_NEAR(v.color.r, shade(v.position.y).r, 1e-4f) << c.what << " at y " << v.position.y;
        EXPECT_NEAR(v.color.g, shade(v.position.y).g, 1e-4f) << c.what << " at y " << v.position.y;
      }
    }
    EXPECT_EQ(list.Batches().size(), 2u) << c.what << ": the pieces stay in the backdrop's batch";
  }
}

TEST_F(DrawTest, FarLayersLoseTheRowsThatAnOpaqueBandAcrossTheViewHides) {
  MakeCamera().SetCenter({10, 3});  // view x 6 to 14, y 0 to 6
  // The sky fills the view; the layers' opaque bands are their bottom halves, each layer at the view's bottom.
  Make(R"({"position": [0, -3], "scale": 6, "Parallax": {"sprite": "sky", "factor": [1, 1]}})");
  Make(R"({"position": [0, -3], "scale": 2, "Parallax": {"sprite": "hills", "factor": [1, 1], "order": 1}})");
  Make(R"({"position": [7, 0.5], "SpriteRenderer": {"sprite": "green", "order": 2}})");
  Make(R"({"position": [0, -3], "scale": 6, "Parallax": {"sprite": "hills", "factor": [1, 1], "order": 3,
           "color": "#ffffff80"}})");
  Make(R"({"position": [0, -3], "scale": 8, "Parallax": {"sprite": "hills", "factor": [1, 1], "order": 4,
           "gap": 1}})");
  const Texture* page = PageOf("sky");
  {
    const DrawList& list = DrawAndRead();
    // Only the far hills' band (rows 0 to 1) is opaque across the view: the see-through and the spaced layers hide
    // nothing, and what is not a far layer is never cut.
    const Rows sky = RowsOf(list, page, 2.0f / 16);
    EXPECT_FLOAT_EQ(sky.bottom, 1);
    EXPECT_FLOAT_EQ(sky.top, 6);
    // The sky's page rows run from v 1 at its bottom to 0.5 at its top: the cut keeps each row where it was.
    EXPECT_FLOAT_EQ(sky.vBottom, 1 - 0.5f / 6);
    EXPECT_FLOAT_EQ(sky.vTop, 0.5f);
    for (const Drawn& triangle : InOrder(list)) {
      EXPECT_LT(triangle.Box().min.y, triangle.Box().max.y);
    }
  }
  // Opaque hills in front, 4 units high: the sky keeps only what is above their band, the far hills go.
  Make(R"({"position": [0, -3], "scale": 4, "Parallax": {"sprite": "hills", "factor": [1, 1], "order": 5}})");
  const DrawList& list = DrawAndRead();
  EXPECT_FLOAT_EQ(RowsOf(list, page, 2.0f / 16).bottom, 2);
  EXPECT_FLOAT_EQ(RowsOf(list, page, 2.0f / 16).vBottom, 1 - 0.5f * 2 / 6);
  int flat = 0;
  for (const Drawn& triangle : InOrder(list)) flat += triangle.Box().min.y == triangle.Box().max.y;
  EXPECT_EQ(flat, 2 * 5) << "each far copy across the view, those half out of it too, cut to nothing";
  const Rows green = RowsOf(list, PageOf("green"), 0);
  EXPECT_FLOAT_EQ(green.bottom, 0) << "the square is not a far layer, and stays whole";
  EXPECT_FLOAT_EQ(green.top, 1);
}

TEST_F(DrawTest, AGradientSkyIsShadedQuadsBetweenItsStopsAndKeepsItsShadingWhereItIsCut) {
  MakeCamera().SetCenter({10, 3});  // view x 6 to 14, y 0 to 6
  // Six units high over the view, tinted half red: the stops fall at the top, 2.25 units down and the bottom.
  Make(R"({"position": [0, -3], "scale": 6, "Parallax": {"sprite": "dusk", "factor": [1, 1], "color": "#ff808080"}})");
  const auto colours_at = [](const DrawList& list) {
    std::vector<std::pair<float, Color>> seen;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.texture) continue;
      for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i) {
        const Vertex& v = list.Vertices()[i];
        seen.emplace_back(v.position.y, v.color);
      }
    }
    return seen;
  };
  const Color tint = Color::Bytes(255, 128, 128, 128);
  {
    const DrawList& list = DrawAndRead();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, nullptr) << "no page read for it";
    EXPECT_FALSE(list.Batches()[0].opaque) << "a see-through tint blends";
    const auto seen = colours_at(list);
    ASSERT_EQ(seen.size(), 2u * 4);
    for (const auto& [y, colour] : seen) {
      const Color expected = y == 6   ? Color::Bytes(0, 0, 100) * tint
                             : y == 0 ? Color::Bytes(200, 200, 0) * tint
                                      : Color::Bytes(200, 0, 100) * tint;
      EXPECT_FLOAT_EQ(y == 6 || y == 0 ? y : 6 - 6 * 1.5f / 4, y);
      EXPECT_EQ(colour, expected) << "at " << y;
    }
  }
  // Opaque hills over its bottom two units: the lower quad starts there with the colour the gradient has there.
  Make(R"({"position": [0, -5], "scale": 8, "Parallax": {"sprite": "hills", "factor": [1, 1], "order": 1}})");
  const DrawList& list = DrawAndRead();
  const Color purple = Color::Bytes(200, 0, 100);
  const Color yellow = Color::Bytes(200, 200, 0);
  const float share = (2 - 0.0f) / (6 - 6 * 1.5f / 4);  // of the way up the lower quad
  const Color cut = (yellow + (purple - yellow) * share) * tint;
  bool found = false;
  for (const auto& [y, colour] : colours_at(list)) {
    EXPECT_GE(y, 2);
    if (y != 2) continue;
    found = true;
    EXPECT_NEAR(colour.r, cut.r, 1e-5f);
    EXPECT_NEAR(colour.g, cut.g, 1e-5f);
    EXPECT_NEAR(colour.b, cut.b, 1e-5f);
  }
  EXPECT_TRUE(found);
}

bool Covers(const Drawn& triangle, Vec2 p) {
  const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const float d0 = side(triangle.corners[0], triangle.corners[1]);
  const float d1 = side(triangle.corners[1], triangle.corners[2]);
  const float d2 = side(triangle.corners[2], triangle.corners[0]);
  return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

TEST_F(DrawTest, AFarLayersFlatRectanglesArePlainQuadsOverNothingElse) {
  MakeCamera();
  // A shaded sky over the view, and towers two units wide every two units, each with a flat yellow middle a unit
  // across at x c - 0.5 to c + 0.5 and y 0.5 to 1.5.
  Make(R"({"position": [0, -3], "scale": 6, "Parallax": {"sprite": "dusk", "factor": [1, 1]}})");
  Object& towers = Make(R"({"scale": 2, "Parallax": {"sprite": "tower", "factor": [1, 0], "order": 1}})");
  const auto layers_at = [](const std::vector<Drawn>& drawn, Vec2 p) {
    std::vector<const Texture*> covering;
    for (const Drawn& triangle : drawn) {
      if (Covers(triangle, p)) covering.push_back(triangle.texture);
    }
    return covering;
  };
  std::vector<Drawn> drawn = InOrder(DrawAndRead());
  for (const float c : {2.0f, 4.0f, 6.0f}) {
    EXPECT_THAT(layers_at(drawn, {c + 0.25f, 1.2f}), ElementsAre(nullptr)) << "a flat middle, filled once, plainly";
    EXPECT_THAT(layers_at(drawn, {c + 0.75f, 1.2f}), ElementsAre(nullptr, PageOf("tower")))
        << "the sky, then the tower's texture round its middle";
  }
  const auto yellow = [&](const DrawList& list) {
    int count = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount && !batch.texture; ++i) {
        count += list.Vertices()[i].color == Color::Bytes(255, 255, 0) * Color::Bytes(255, 200, 200);
      }
    }
    return count;
  };
  towers.Get<Parallax>()->color = Color::Bytes(255, 200, 200);
  EXPECT_GT(yellow(DrawAndRead()), 0) << "an opaque tint tints the plain quads";
  towers.Get<Parallax>()->color = Color::Bytes(255, 200, 200, 128);
  drawn = InOrder(DrawAndRead());
  EXPECT_THAT(layers_at(drawn, {2.25f, 1.2f}), ElementsAre(nullptr, PageOf("tower")))
      << "a translucent layer shows the sky through, so it is drawn from its texture";
}

/// A plain box in world units, as the interface draws its bars.
class PlainBox : public Drawable {
 public:
  Bounds DrawBounds() const override { return box; }
  void Draw(DrawList& list) override {
    const Vertex corners[] = {{box.min, color, {}},
                              {{box.max.x, box.min.y}, color, {}},
                              {box.max, color, {}},
                              {{box.min.x, box.max.y}, color, {}}};
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    list.Triangles(nullptr, corners, kQuad);
  }
  Bounds box;
  Color color = kBlack;
};

TEST_F(DrawTest, OpaqueBarsAcrossTheViewHideTheirRowsFromWhatIsDrawnBeforeThem) {
  struct Bar {
    Bounds box;
    Color color = kBlack;
  };
  struct Case {
    const char* what;
    std::vector<Bar> bars;
    /// The rows left open to the square drawn first.
    float bottom, top;
  };
  const Color veil = kBlack.WithAlpha(0.5f);
  const Case cases[] = {
      {"a cut scene's bars", {{{{0, 5}, {8, 6}}}, {{{0, 0}, {8, 1}}}}, 1, 5},
      {"a bar past the view's edges", {{{{-1, 4}, {9, 7}}}}, 0, 4},
      {"a see-through bar", {{{{0, 5}, {8, 6}}, veil}}, 0, 6},
      {"a bar short of the view's width", {{{{0, 5}, {7.5f, 6}}}}, 0, 6},
      {"a band across the middle", {{{{0, 2}, {8, 3}}}}, 0, 6},
  };
  MakeCamera();  // view x 0 to 8, y 0 to 6
  for (const Case& c : cases) {
    Object& square = Make(R"({"position": [0, 0], "scale": 8, "SpriteRenderer": {"sprite": "red"}})");
    std::vector<Object*> made{&square};
    for (const Bar& bar : c.bars) {
      Object& drawn = Make(R"({})");
      drawn.Add<PlainBox>([&](PlainBox& b) {
        b.box = bar.box;
        b.color = bar.color;
        b.order = 1;
      });
      made.push_back(&drawn);
    }
    const DrawList& list = DrawAndRead();
    ASSERT_GE(list.Batches().size(), 2u) << c.what;
    const Bounds open = list.OpenView(0);
    EXPECT_FLOAT_EQ(open.min.y, c.bottom) << c.what;
    EXPECT_FLOAT_EQ(open.max.y, c.top) << c.what;
    EXPECT_FLOAT_EQ(open.min.x, 0) << c.what;
    EXPECT_FLOAT_EQ(open.max.x, 8) << c.what;
    const Bounds last = list.OpenView(static_cast<int>(list.Batches().size()) - 1);
    EXPECT_EQ(last, list.View()) << c.what << ": the bars themselves are drawn whole";
    // Overdraw counts only the rows filled: the square's open rows, give or take the pixel kept on each side of
    // them, and the bars.
    float bars = 0;
    for (const Bar& bar : c.bars) {
      bars += (std::min(bar.box.max.y, 6.0f) - std::max(bar.box.min.y, 0.0f)) / 6;
    }
    constexpr float kTwoRows = 2.0f / 60;
    EXPECT_NEAR(Renderer::Stats().overdraw, (c.top - c.bottom) / 6 + bars, kTwoRows) << c.what;
    for (Object* object : made) object->DestroyNow();
  }
}

TEST_F(DrawTest, MergingLooksAtTheTrianglesOfARunThatSpansWhatMovesBack) {
  // One call draws two quads of the other page, at x 2 to 3 and 6 to 7; a panel of the first page between them meets
  // neither, though it lies in their run's box, and joins the first panel's batch. Over the second quad it cannot.
  const auto quad = [](float left) {
    return std::array<Vertex, 4>{Vertex{{left, 0}, kWhite, {0, 1}}, Vertex{{left + 1, 0}, kWhite, {1, 1}},
                                 Vertex{{left + 1, 1}, kWhite, {1, 0}}, Vertex{{left, 1}, kWhite, {0, 0}}};
  };
  for (const auto& [between, batches] : {std::pair{4.0f, 2u}, std::pair{6.5f, 3u}}) {
    DrawList list;
    list.Image(Sprites::Get("red"), Affine::From({0, 0}));
    std::vector<Vertex> two;
    for (const float left : {2.0f, 6.0f}) {
      const auto corners = quad(left);
      two.insert(two.end(), corners.begin(), corners.end());
    }
    static constexpr int kTwoQuads[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    list.Triangles(PageOf("green"), two, kTwoQuads);
    list.Image(Sprites::Get("red"), Affine::From({between, 0}));
    list.Merge();
    EXPECT_EQ(list.Batches().size(), batches) << "a panel at " << between;
  }
}

TEST_F(DrawTest, MergingJoinsPagesAcrossWhatTheyDoNotMeetAndKeepsTheOrderOfWhatMeets) {
  const Sprite& panel = Sprites::Get("red");    // page "test", a unit square from its bottom left
  const Sprite& label = Sprites::Get("green");  // page "other", a unit square around its middle
  const Sprite& veil = Sprites::Get("glass");   // page "test" too
  struct Case {
    const char* what;
    std::vector<std::pair<const Sprite*, Vec2>> drawn;
    std::size_t batches;
  };
  const Case cases[] = {
      {"a label on each of three panels",
       {{&panel, {0, 0}},
        {&label, {0.5f, 0.5f}},
        {&panel, {3, 0}},
        {&label, {3.5f, 0.5f}},
        {&panel, {6, 0}},
        {&label, {6.5f, 0.5f}}},
       2},
      {"a veil over the first label stays over it",
       {{&panel, {0, 0}}, {&label, {0.5f, 0.5f}}, {&veil, {0.2f, 0.2f}}, {&panel, {3, 0}}, {&label, {3.5f, 0.5f}}},
       3},
      {"a panel over a label of its own page's batch cannot pass it",
       {{&label, {0.5f, 0.5f}}, {&panel, {0, 0}}, {&label, {0.7f, 0.7f}}},
       3},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const auto& [sprite, at] : c.drawn) list.Image(*sprite, Affine::From(at));
    const std::vector<Drawn> before = InOrder(list);
    list.Merge();
    const std::vector<Drawn> after = InOrder(list);
    EXPECT_EQ(list.Batches().size(), c.batches) << c.what;
    ASSERT_EQ(after.size(), before.size()) << c.what;
    // The same triangles, and any two that meet still drawn in their first order.
    std::vector<std::size_t> place;
    for (const Drawn& triangle : before) {
      const auto found = std::ranges::find(after, triangle);
      ASSERT_NE(found, after.end()) << c.what;
      place.push_back(static_cast<std::size_t>(found - after.begin()));
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
      for (std::size_t j = i + 1; j < before.size(); ++j) {
        const Bounds a = before[i].Box();
        const Bounds b = before[j].Box();
        const bool meet = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        if (meet) EXPECT_LT(place[i], place[j]) << c.what << ": triangles " << i << " and " << j;
      }
    }
  }
}

}  // namespace
