#include "engine/render/tile_layer.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "test_atlas.h"

namespace {

TEST_F(DrawTest, TileLayerEmitsOnlyTheCellsInView) {
  MakeCamera();  // x 0 to 8, y 0 to 6
  // 40 by 20 cells of half a unit, all filled, from (-5, -2): the view covers columns 10 to 25 and rows from the
  // bottom 4 to 15.
  std::string cells;
  for (int i = 0; i < 40 * 20; ++i) cells += i ? ",1" : "1";
  Make(R"({"position": [-5, -2], "TileLayer": {"tiles": ["tile"], "size": [40, 20], "cellSize": 0.5, "cells": [)" +
       cells + "]}}");
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Stats().triangles, 2 * 16 * 12);
  EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

TEST_F(DrawTest, TileLayerReadsRowsFromTheTopAndSkipsEmptyCells) {
  MakeCamera();
  Object& grid = Make(R"({"position": [1, 1], "TileLayer": {"tiles": ["tile", "red"], "size": [3, 2],
                          "cells": [2, 0, 0,
                                    0, 0, 1]}})");
  TileLayer& layer = *grid.Get<TileLayer>();
  DrawList list;
  list.SetView(Bounds{{0, 0}, {8, 6}});
  layer.Draw(list);
  ASSERT_EQ(list.Vertices().size(), 8u);
  // The red tile is the top row's first cell: x 1 to 2, y 2 to 3. The yellow one is the bottom row's last.
  EXPECT_THAT(list.Vertices()[0].position, IsNear({1, 2}));
  EXPECT_THAT(list.Vertices()[2].position, IsNear({2, 3}));
  EXPECT_EQ(list.Vertices()[0].uv, (Vec2{Sprites::Get("red").uv.min.x, Sprites::Get("red").uv.max.y}));
  EXPECT_THAT(list.Vertices()[4].position, IsNear({3, 1}));
  EXPECT_THAT(list.Vertices()[6].position, IsNear({4, 2}));
}

TEST_F(DrawTest, GroundFillingTheViewsBottomHidesTheFarLayersBehindIt) {
  // Three rows of eight cells, from the top: clear, the middle row and the bottom row. "sky" is opaque, "hills" is
  // opaque in its bottom half, "red" is not opaque.
  struct Case {
    const char* what;
    const char* middle;
    const char* bottom;
    const char* position;
    const char* color;
    float skyFrom;
  };
  const char* solid = "1,1,1,1,1,1,1,1";
  const char* hills = "2,2,2,2,2,2,2,2";
  const Case cases[] = {
      {"solid ground under a band of hills", hills, solid, "[0, 0]", "#ffffff", 1.5f},
      {"a gap in the hills' row", "2,2,2,0,2,2,2,2", solid, "[0, 0]", "#ffffff", 1},
      {"a see-through tile in the bottom row", hills, "1,1,1,1,1,1,3,1", "[0, 0]", "#ffffff", 0},
      {"ground above the view's bottom", hills, solid, "[0, 0.5]", "#ffffff", 0},
      {"ground short of the view's side", hills, solid, "[0.5, 0]", "#ffffff", 0},
      {"see-through ground", hills, solid, "[0, 0]", "#ffffffc0", 0},
  };
  for (const Case& c : cases) {
    Object& grid = Make(fmt::format(R"({{"position": {}, "TileLayer": {{"tiles": ["sky", "hills", "red"],
        "size": [8, 3], "color": "{}", "cells": [0,0,0,0,0,0,0,0, {}, {}]}}}})",
                                    c.position, c.color, c.middle, c.bottom));
    DrawList list;
    list.SetView(Bounds{{0, 0}, {8, 6}});
    list.Stretched(Sprites::Get("sky"), list.View());
    list.Backdrop(0);
    grid.Get<TileLayer>()->Draw(list);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.y, c.skyFrom) << c.what;
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.y, 6) << c.what;
    grid.DestroyNow();
  }
}

TEST_F(DrawTest, OpaqueTilesHideTheTilesOfALayerBehindAndNoneOfTheirOwn) {
  // A back row of four cells from (1, 1), and a front row over it: "sky" is opaque, "tile" is not said to be.
  struct Case {
    const char* what;
    const char* front;
    const char* position;
    const char* color;
    std::array<float, 4> backHeights;
  };
  const Case cases[] = {
      {"opaque tiles over three of the four", "1,1,0,1", "[1, 1]", "#ffffff", {0, 0, 1, 0}},
      {"half a cell higher, hiding the back tiles' top halves",
       "1,1,0,1",
       "[1, 1.5]",
       "#ffffff",
       {0.5f, 0.5f, 1, 0.5f}},
      {"tiles not known to be opaque", "2,2,2,2", "[1, 1]", "#ffffff", {1, 1, 1, 1}},
      {"a see-through layer", "1,1,1,1", "[1, 1]", "#ffffffc0", {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Object& back =
        Make(R"({"position": [1, 1], "TileLayer": {"tiles": ["tile"], "size": [4, 1], "cells": [1,1,1,1]}})");
    Object& front = Make(fmt::format(R"({{"position": {}, "TileLayer": {{"tiles": ["sky", "tile"], "size": [4, 1],
        "color": "{}", "cells": [{}]}}}})",
                                     c.position, c.color, c.front));
    DrawList list;
    list.SetView(Bounds{{0, 0}, {8, 6}});
    back.Get<TileLayer>()->Draw(list);
    const int back_vertices = list.VertexCount();
    front.Get<TileLayer>()->Draw(list);
    ASSERT_EQ(back_vertices, 16) << c.what;
    for (int tile = 0; tile < 4; ++tile) {
      const Vertex* quad = &list.Vertices()[tile * 4];
      EXPECT_FLOAT_EQ(quad[2].position.y - quad[0].position.y, c.backHeights[tile]) << c.what << ", tile " << tile;
      // What is left of a tile keeps its texture rows where they were: its bottom row stays at the page's v.
      if (c.backHeights[tile] > 0) EXPECT_FLOAT_EQ(quad[0].uv.y, Sprites::Get("tile").uv.max.y) << c.what;
    }
    for (int i = back_vertices; i + 3 < list.VertexCount(); i += 4) {
      EXPECT_FLOAT_EQ(list.Vertices()[i + 2].position.y - list.Vertices()[i].position.y, 1) << c.what << ": front";
    }
    back.DestroyNow();
    front.DestroyNow();
  }
}

TEST_F(DrawTest, AnOpaquePictureHidesTheTilesBehindItHoweverItIsDrawnUnlessTurned) {
  // A back row of four cells from (1, 1) to (5, 2); "sky" is opaque, 1 unit square, its pivot at its bottom middle.
  struct Case {
    const char* what;
    const char* sprite;
    std::array<float, 4> backHeights;
  };
  const Case cases[] = {
      {"one picture over the second cell",
       R"("position": [2.5, 1], "SpriteRenderer": {"sprite": "sky"})",
       {1, 0, 1, 1}},
      {"tiled over the middle two",
       R"("position": [3, 1], "SpriteRenderer": {"sprite": "sky", "drawMode": "Tiled",
          "size": [2, 1]})",
       {1, 0, 0, 1}},
      {"turned", R"("position": [2.5, 1], "rotation": 90, "SpriteRenderer": {"sprite": "sky"})", {1, 1, 1, 1}},
      {"see-through",
       R"("position": [2.5, 1], "SpriteRenderer": {"sprite": "sky", "color": "#ffffff80"})",
       {1, 1, 1, 1}},
      {"a picture not known to be opaque",
       R"("position": [2.5, 1], "SpriteRenderer": {"sprite": "tile"})",
       {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Object& back =
        Make(R"({"position": [1, 1], "TileLayer": {"tiles": ["tile"], "size": [4, 1], "cells": [1,1,1,1]}})");
    Object& front = Make(std::string("{") + c.sprite + "}");
    DrawList list;
    list.SetView(Bounds{{0, 0}, {8, 6}});
    back.Get<TileLayer>()->Draw(list);
    front.Get<SpriteRenderer>()->Draw(list);
    for (int tile = 0; tile < 4; ++tile) {
      const Vertex* quad = &list.Vertices()[tile * 4];
      EXPECT_FLOAT_EQ(quad[2].position.y - quad[0].position.y, c.backHeights[tile]) << c.what << ", tile " << tile;
    }
    back.DestroyNow();
    front.DestroyNow();
  }
}

TEST_F(DrawTest, TileLayerRefusesCellsThatDoNotFitTheGrid) {
  CapturedLog log;
  Make(R"({"TileLayer": {"tiles": ["tile"], "size": [2, 2], "cells": [1, 1, 2]}})");
  EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
