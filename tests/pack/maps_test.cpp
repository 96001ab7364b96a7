/*
 * Feeds small Tiled maps, written inline as XML, to the converter and checks the Data tree that
 * comes out, or the problem reported when a map is refused. Good maps go through one helper that
 * also expects no problems, and tile layers are then turned back into rows of tile names so that a
 * whole grid can be compared at a glance. Two pure functions, which choose the tile at an edge and
 * the tile inside a wall, are also called directly for cases that would be tedious to draw as
 * maps. Maps are 8 px to the cell throughout, so expected positions are pixels divided by 8 and
 * measured up from the map's bottom.
 */
#include "maps.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A map 8 px to the cell, with kind 1 solid and kind 2 not, and these layers inside.
std::string Map(int columns, int rows, std::string_view layers) {
  // The numbers in a layer's CSV count from firstgid, so 1 is tile id 0 (roof), 2 is tile id 1
  // (vine) and 0 is an empty cell. The layers go in as an argument and not as part of the format,
  // so braces in them would do no harm, while a brace added to this template would have to be
  // doubled.
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{0}" height="{1}" tilewidth="8"
     tileheight="8" infinite="0">
 <tileset firstgid="1" name="kinds" tilewidth="8" tileheight="8" tilecount="2" columns="0">
  <tile id="0"><properties><property name="tiles" value="roof"/></properties></tile>
  <tile id="1"><properties><property name="tiles" value="vine"/><property name="solid" type="bool" value="false"/></properties></tile>
 </tileset>
 {2}
</map>)",
                     columns, rows, layers);
}

// For maps that should convert. A problem fails the test without stopping it, and a refused map
// gives an empty Data, so the problems are printed before any later check trips over what is
// absent.
Data Convert(const std::string& tmx) {
  Problems problems;
  const auto level = ConvertMap("levels/test.tmx", "levels/test.tmx", tmx, problems);
  EXPECT_THAT(problems.Lines(), IsEmpty());
  return level.value_or(Data());
}

/// The layer's cells as the names of their tiles, "." for none, a row to a line.
std::vector<std::string> Names(const Data& layer) {
  // Cells run row by row from the top, and each holds a position in the layer's own list of tiles
  // counted from 1, which leaves 0 free to mean no tile. Cell value 3 is therefore tiles[2].
  std::vector<std::string> rows;
  const int columns = layer["size"][0].Int();
  std::string row;
  for (std::size_t i = 0; i < layer["cells"].Items().size(); ++i) {
    const int cell = layer["cells"][i].Int();
    const std::string name = cell == 0 ? "." : layer["tiles"][cell - 1].Text();
    row += (row.empty() ? "" : " ") + name;
    // With 6 columns the row is closed after cells 5, 11, 17 and so on. The exchange empties it in
    // the same step, so the next name starts a row without a leading space.
    if ((i + 1) % columns == 0) rows.push_back(std::exchange(row, ""));
  }
  return rows;
}

// The last row shows the rule best: columns 0 and 4 have nothing above them and are tops, while
// columns 1 to 3 and 5 have ground above and are middles. The lone cell at the right of the row
// above is a top-left and not a plain top, because the ground is taken to go on past the right
// edge.
TEST(MapTest, PicksEdgeTilesByNeighboursOfTheSameKind) {
  const Data level = Convert(Map(6, 4, R"(<layer id="1" name="ground" width="6" height="4"><data encoding="csv">
0,0,0,0,0,0,
0,1,1,1,0,0,
0,1,1,1,0,1,
1,1,1,1,1,1
</data></layer>)"));
  const Data& ground = level["children"]["ground"];
  EXPECT_EQ(ground["position"], Data::List({0, 0})) << "the grid's bottom left";
  // Beyond the map's edges the ground goes on, so it gets no cap there.
  EXPECT_THAT(Names(ground["TileLayer"]),
              ElementsAre(". . . . . .",                                         //
                          ". roof/top-left roof/top roof/top-right . .",         //
                          ". roof/left roof/middle roof/right . roof/top-left",  //
                          "roof/top roof/middle roof/middle roof/middle roof/top roof/middle"));
  EXPECT_EQ(ground["TileCollider"]["size"], Data::List({6, 4}));
  // Cell 7 is row 1, column 1 in a grid 6 wide, the first cell with ground in it.
  EXPECT_EQ(ground["TileCollider"]["cells"][7], Data(1));
  EXPECT_EQ(ground["TileCollider"]["cells"][0], Data(0));

  // Each flag tells whether the neighbour on one side is of the same kind. A cell with neighbours
  // only above and to the left is thus a bottom-right corner.
  EXPECT_EQ(EdgeTile(false, false, false, false), "top") << "a lone cell is capped";
  EXPECT_EQ(EdgeTile(true, false, true, false), "bottom-right");
  EXPECT_EQ(EdgeTile(false, true, false, false), "top") << "a column one cell wide takes the middle column";
}

// The wall has 1200 cells, enough for shares to be checked with some slack: about 900 should keep
// the plain middle and about 100 should go to each of the three others. The tolerances allow 60
// cells and 36 cells either way.
TEST(MapTest, AVariedKindSpreadsItsOtherMiddlesOverTheInsideOfAWallAlike) {
  constexpr int kColumns = 40;
  constexpr int kRows = 30;
  std::string csv;
  // The comma goes before each number but the first, since a trailing one could read as an extra
  // cell.
  for (int i = 0; i < kColumns * kRows; ++i) csv += i == 0 ? "1" : ",1";
  const std::string tmx = fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="{0}" height="{1}" tilewidth="8" tileheight="8" infinite="0">
 <tileset firstgid="1" name="kinds" tilewidth="8" tileheight="8" tilecount="1" columns="0">
  <tile id="0"><properties><property name="tiles" value="soot"/><property name="solid" type="bool" value="false"/>
   <property name="variants" type="int" value="4"/><property name="varied" type="float" value="0.25"/></properties></tile>
 </tileset>
 <layer id="1" name="back" width="{0}" height="{1}"><data encoding="csv">{2}</data></layer>
</map>)",
                                      kColumns, kRows, csv);
  const std::vector<std::string> rows = Names(Convert(tmx)["children"]["back"]["TileLayer"]);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
  // The map is converted a second time from the same text, so a choice that hung on a random seed
  // or on state left by the first run would show here.
  EXPECT_EQ(rows, Names(Convert(tmx)["children"]["back"]["TileLayer"])) << "the same wall packs the same";

  // Past the map's edges the terrain goes on, so every cell of this wall is a middle one.
  std::map<std::string, int> seen;
  // Splitting at spaces undoes the join made in Names. An empty cell would turn up as a key of its
  // own, ".", and fail the list of keys below, which relies on the map keeping them sorted.
  for (const std::string& row : rows) {
    std::istringstream names(row);
    for (std::string name; names >> name;) ++seen[name];
  }
  EXPECT_THAT(seen, testing::ElementsAre(testing::Key("soot/middle"), testing::Key("soot/middle-2"),
                                         testing::Key("soot/middle-3"), testing::Key("soot/middle-4")));
  constexpr double kCells = kColumns * kRows;
  EXPECT_NEAR(seen["soot/middle"] / kCells, 0.75, 0.05) << "a quarter of the cells vary";
  for (const char* other : {"soot/middle-2", "soot/middle-3", "soot/middle-4"}) {
    EXPECT_NEAR(seen[other] / kCells, 0.25 / 3, 0.03) << other << ": the others share alike";
  }
}

TEST(MapTest, PillarsAndBeamsFrameAWallWhereTheyAreDueAndTheRestVaries) {
  struct Case {
    int column;
    int height;
    Middles middles;
    std::string_view tile;
  };
  // Pillars fall on columns that are multiples of 6 and beams on heights that are multiples of 3:
  // column 12 at height 2 is a pillar, column 5 at height 6 a beam, and column 18 at height 3 is
  // both, a joint. With varied at 1, a cell that is neither must take one of the other middles.
  const Middles framed{.variants = 4, .varied = 1, .pillars = 6, .beams = 3};
  const std::vector<Case> cases = {
      {3, 4, {.variants = 1, .varied = 0.5}, "middle"},  // one middle tile: nothing to vary into
      {3, 4, {.variants = 4, .varied = 0}, "middle"},    // a kind that does not vary
      {12, 2, framed, "middle-pillar"},
      {5, 6, framed, "middle-beam"},  // counted from the wall's foot, not the map's rows
      {18, 3, framed, "middle-joint"},
  };
  for (const Case& c : cases) {
    // The row stays at 7, which is no multiple of 3, so the beam at height 6 can come only from
    // the height.
    EXPECT_EQ(MiddleTile(c.column, 7, c.height, c.middles), c.tile) << c.column << ", " << c.height;
  }
  // Which of the others is picked is left open. The length check still rules out the pillar, beam
  // and joint names, which also start with "middle-".
  const std::string between = MiddleTile(5, 7, 4, framed);
  EXPECT_TRUE(between.starts_with("middle-") && between.size() == std::string("middle-2").size()) << between;
}

// The second vine ends at the roof beside it, though that cell is filled, because the kinds
// differ. The outer sides and the single row's top and bottom lie on the map's edge, so they get
// no border.
TEST(MapTest, KindsAreNeighboursOnlyOfTheirOwnKindAndOnlySolidOnesCollide) {
  const Data level = Convert(Map(3, 1, R"(<layer id="1" name="decor" width="3" height="1"><data encoding="csv">
2,2,1</data></layer>)"));
  const Data& decor = level["children"]["decor"];
  EXPECT_THAT(Names(decor["TileLayer"]), ElementsAre("vine/middle vine/right roof/left"));
  EXPECT_EQ(decor["TileCollider"]["cells"], Data::List({0, 0, 1}));

  // A layer without a solid cell gets no collider at all, rather than one full of zeros.
  const Data vines = Convert(Map(1, 1, R"(<layer id="1" name="vines" width="1" height="1"><data encoding="csv">
2</data></layer>)"));
  EXPECT_FALSE(vines["children"]["vines"].Has("TileCollider"));
}

// An object's type or class names its template. A property with a dot in its name goes to a field
// of that component, and one without goes to the object itself or steers the conversion, as
// "template" and "points" do.
TEST(MapTest, ObjectsBecomeTemplatesPlacedByTheirFeet) {
  // The map is 4 cells high: y = 32 px is the ground line.
  const Data level = Convert(Map(10, 4, R"(<objectgroup id="1" name="things">
  <object id="1" name="door" type="door" x="8" y="8" width="16" height="24" rotation="90">
   <properties>
    <property name="Door.m_speed" type="float" value="2.5"/>
    <property name="Door.m_locked" type="bool" value="true"/>
    <property name="Door.m_tint" type="color" value="#80f2b53c"/>
    <property name="Door.m_size" value="[2, 3]"/>
    <property name="Door.m_lever" type="object" value="3"/>
    <property name="tag" value="exit"/>
   </properties>
  </object>
  <object id="2" class="crate" gid="1" x="40" y="32" width="8" height="8"/>
  <object id="3" name="lever" x="60" y="28"><point/></object>
  <object id="4" class="crate" x="0" y="0" width="8" height="8">
   <properties><property name="template" value="big-crate"/></properties>
  </object>
  <object id="5" name="route" x="8" y="16">
   <properties><property name="points" value="Mover.m_nodes"/></properties>
   <polyline points="0,0 16,-8"/>
  </object>
  <object id="6" class="crate" gid="1" x="48" y="32" width="8" height="8"/>
 </objectgroup>)"));
  const Data& children = level["children"];
  const Data& door = children["door"];
  EXPECT_EQ(door["template"].Text(), "door");
  // The door spans x 8 to 24 px and y 8 to 32 px, so its bottom centre is (16, 32) px: 2 cells
  // along and 0 above the ground line.
  EXPECT_EQ(door["position"], Data::List({2, 0})) << "bottom centre, in cells";
  EXPECT_EQ(door["rotation"], Data(-90.0)) << "Tiled turns clockwise";
  EXPECT_EQ(door["tag"].Text(), "exit");
  EXPECT_EQ(door["Door"]["m_speed"], Data(2.5));
  EXPECT_EQ(door["Door"]["m_locked"], Data(true));
  // Tiled writes the alpha first, as in #AARRGGBB, and the converted colour has it last, so the
  // leading 80 moves to the end.
  EXPECT_EQ(door["Door"]["m_tint"].Text(), "#f2b53c80");
  EXPECT_EQ(door["Door"]["m_size"], Data::List({2, 3}));
  // A reference is stored as the name of the object with that id. The lever comes later in the map
  // than the door, so references must not depend on the order of objects.
  EXPECT_EQ(door["Door"]["m_lever"].Text(), "lever");

  // From x 40 px and a width of 8 the centre is at 44 px, or 5.5 cells.
  EXPECT_EQ(children["crate"]["position"], Data::List({5.5, 0})) << "a tile object's y is its bottom";
  EXPECT_EQ(children["crate#2"]["position"], Data::List({6.5, 0})) << "a second object of the same name";
  EXPECT_EQ(children["lever"]["position"], Data::List({7.5, 0.5}));
  EXPECT_FALSE(children["lever"].Has("template"));
  EXPECT_EQ(children["big-crate"]["template"].Text(), "big-crate") << "the property wins over the class";
  // Points are given relative to the object in Tiled but come out in cells of the map: (8, 16) px
  // becomes (1, 2), and (8 + 16, 16 - 8) = (24, 8) px becomes (3, 3).
  EXPECT_EQ(children["route"]["Mover"]["m_nodes"], Data::List({Data::List({1, 2}), Data::List({3, 3})}));
}

// The sign is named "pet" on purpose, to take the name before the hero's pet is added. That pet
// must then become "pet#2" and not replace the sign.
TEST(MapTest, TheHeroOnFootBringsItsPetAndNothingElseDoes) {
  const Data walking = Convert(Map(10, 4, R"(<objectgroup id="1" name="things">
  <object id="1" name="pet" type="sign" x="8" y="32"><point/></object>
  <object id="2" name="hero" type="player" x="20" y="24"><point/></object>
  <object id="3" name="rider" type="moto-driver" x="40" y="32"><point/></object>
 </objectgroup>)"));
  const Data& children = walking["children"];
  EXPECT_EQ(children["pet"]["template"].Text(), "sign") << "a map's own object keeps its name";
  ASSERT_TRUE(children.Has("pet#2"));
  EXPECT_EQ(children["pet#2"]["template"].Text(), "pet");
  EXPECT_EQ(children["pet#2"]["position"], children["hero"]["position"]) << "it starts where the hero does";
  EXPECT_EQ(children.Members().size(), 4u) << "the rider brings no pet";

  const Data riding = Convert(Map(10, 4, R"(<objectgroup id="1" name="things">
  <object id="1" name="rider" type="player-moto" x="40" y="32"><point/></object>
 </objectgroup>)"));
  EXPECT_FALSE(riding["children"].Has("pet"));
}

// Each map has one fault, and must yield no level and exactly one problem. Two objects may share a
// name, as the crates above do, but referring to one of them is refused, since a stored name could
// not tell them apart.
TEST(MapTest, RefusesWhatItCannotRead) {
  const struct {
    std::string tmx;
    const char* problem;
  } cases[] = {
      {"<map", "levels/test.tmx: is not well-formed XML"},
      {R"(<map orientation="isometric" width="1" height="1" tilewidth="8" tileheight="8"/>)",
       "is not a finite orthogonal Tiled map"},
      {Map(2, 1, R"(<layer id="1" name="g" width="2" height="1"><data encoding="base64">AAAA</data></layer>)"),
       "levels/test.tmx: g: store tile layers as CSV"},
      {Map(2, 1, R"(<layer id="1" name="g" width="2" height="1"><data encoding="csv">1</data></layer>)"),
       "g: needs 2 cells"},
      {Map(2, 1, R"(<layer id="1" name="g" width="2" height="1"><data encoding="csv">0,9</data></layer>)"),
       "g (1, 0): the tile is no kind"},
      {Map(2, 1, R"(<objectgroup id="1" name="o"><object id="1" name="a" x="0" y="0"><properties>
           <property name="A.b" type="object" value="7"/></properties><point/></object></objectgroup>)"),
       "a: A.b: refers to an object that is not on the map"},
      {Map(2, 1, R"(<objectgroup id="1" name="o"><object id="1" name="a" x="0" y="0"><properties>
           <property name="A.b" type="object" value="2"/></properties><point/></object>
           <object id="2" name="twin" x="0" y="0"><point/></object><object id="3" name="twin" x="0" y="0"><point/></object>
           </objectgroup>)"),
       "\"twin\", a name that is not unique"},
      {Map(2, 1, R"(<objectgroup id="1" name="o"><object id="1" name="a" x="0" y="0"><properties>
           <property name="A.b" value="[1,"/></properties><point/></object></objectgroup>)"),
       "a: A.b: is not JSON"},
  };
  for (const auto& [tmx, problem] : cases) {
    Problems problems;
    EXPECT_FALSE(ConvertMap("levels/test.tmx", "levels/test.tmx", tmx, problems)) << problem;
    // Stops here on a wrong count, as the next line reads the first problem and needs there to be
    // one.
    ASSERT_EQ(problems.Count(), 1u) << problem;
    EXPECT_THAT(problems.Lines()[0], testing::HasSubstr(problem));
  }
}

}  // namespace
