/*
 * Checks how SVG sheets are cut into parts, how the parts are packed on pages and what each page's
 * entries say. CutSheet turns drawings into parts with an image, a pivot, an optional border and
 * marks for baking and page set; PackAtlas places them with their white and grey versions;
 * PageEntries writes the pages out as JSON and PNG. Solid makes parts of one colour, so the tests
 * can tell from single pixels and rectangles whether a part landed whole.
 */
#include "art.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The groups' rectangles lie on whole pixels, so their cut sizes and corner colours are exact.
// Only the lid sets a pivot and only the panel a border, which leaves the sheet's pivot to the
// panel.
constexpr std::string_view kSheet =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" data-pivot="0.5,0">
  <g id="lid" data-pivot="0.25,0.75"><rect x="4" y="4" width="20" height="10" fill="#d9523c"/></g>
  <g id="panel" data-border="3,2,3,2"><rect x="30" y="2" width="24" height="16" fill="#22a79c"/></g>
  <rect x="0" y="28" width="64" height="4" fill="#000"/> <!-- not a part: only top-level groups with an id are -->
</svg>)";

// An opaque part of one colour. Where parts are given different reds, a pixel that comes from a
// neighbour shows itself by its red.
Part Solid(std::string name, int width, int height, std::uint8_t red) {
  Part part{std::move(name), Image(width, height)};
  for (std::size_t i = 0; i < part.image.rgba.size(); i += 4) {
    part.image.rgba[i] = red;
    part.image.rgba[i + 1] = 40;
    part.image.rgba[i + 2] = 200;
    part.image.rgba[i + 3] = 255;
  }
  return part;
}

struct Rect {
  int x, y, w, h;
};

// The rectangle is stored as a list in the order x, y, width, height.
Rect RectOf(const Data& sprite) {
  const Data& rect = sprite["rect"];
  return {rect[0].Int(), rect[1].Int(), rect[2].Int(), rect[3].Int()};
}

TEST(AtlasTest, CutsEachTopLevelGroupByItsInk) {
  Problems problems;
  const std::vector<Part> parts = CutSheet("art/s.svg", "s", kSheet, problems);
  EXPECT_THAT(problems.Lines(), IsEmpty());
  // Two and not three: the black strip has no group with an id. The check also guards the indexing
  // below.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].sprite, "s/lid");
  // The lid's rectangle is 20 by 10 on a sheet of 64 by 32, so the part is trimmed to what is
  // drawn.
  EXPECT_EQ(parts[0].image.width, 20);
  EXPECT_EQ(parts[0].image.height, 10);
  EXPECT_THAT(parts[0].pivot, ElementsAre(0.25, 0.75));
  EXPECT_FALSE(parts[0].border);
  EXPECT_EQ(parts[1].sprite, "s/panel");
  EXPECT_THAT(parts[1].pivot, ElementsAre(0.5, 0)) << "the sheet's pivot is the default";
  EXPECT_THAT(*parts[1].border, ElementsAre(3, 2, 3, 2));
  const std::uint8_t* teal = parts[1].image.At(0, 0);
  EXPECT_THAT(std::vector<int>(teal, teal + 4), ElementsAre(0x22, 0xa7, 0x9c, 255)) << "straight alpha";

  // With no group that has an id, the whole drawing becomes one part named after the sheet. It is
  // trimmed as well: a circle of radius 10 gives 20 pixels, not the sheet's 30.
  const std::vector<Part> whole =
      CutSheet("art/coin.svg", "coin", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
        <circle cx="15" cy="15" r="10" fill="#f2b53c"/></svg>)",
               problems);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].sprite, "coin");
  EXPECT_EQ(whole[0].image.width, 20);
}

TEST(AtlasTest, PacksWithoutOverlapsAndBleedsEdges) {
  std::vector<Part> parts;
  // Widths run from 20 to at most 109 and heights from 10 to at most 79, a mix that makes the
  // packer fill uneven gaps. The index is also the red value, so these 40 parts all differ in
  // colour.
  for (int i = 0; i < 40; ++i) parts.push_back(Solid("p" + std::to_string(i), 20 + i * 7 % 90, 10 + i * 13 % 70, i));
  // Two copies of this part fit on a page of 2048 neither side by side, at 3800, nor stacked, at
  // 2400, so its three versions force further pages.
  parts.push_back(Solid("wide", 1900, 1200, 7));  // with its baked versions, more than a page holds
  parts[0].pivot = {0.1, 0.9};
  parts[0].border = std::array{1, 2, 3, 4};
  const std::vector<Page> pages = PackAtlas("test", parts);
  ASSERT_GE(pages.size(), 2u);

  std::size_t sprites = 0;
  for (const Page& page : pages) {
    EXPECT_LE(page.image.width, 2048);
    EXPECT_LE(page.image.height, 2048);
    std::vector<Rect> rects;
    for (const auto& [name, sprite] : page.sprites.Members()) {
      const Rect r = RectOf(sprite);
      // A pixel stays free at each edge of the page, so the bleed around a part never falls
      // outside the image.
      EXPECT_GE(r.x, 1);
      EXPECT_GE(r.y, 1);
      EXPECT_LE(r.x + r.w, page.image.width - 1);
      EXPECT_LE(r.y + r.h, page.image.height - 1);
      // Each new rectangle is compared with those before it on the page, which covers each pair
      // once. A part at x 1 that is 20 wide ends before 21, so its neighbour to the right may
      // start at 23: one pixel of bleed for each of them.
      for (const Rect& other : rects) {
        // At least two pixels apart, for the bleed.
        const bool apart = r.x + r.w + 2 <= other.x || other.x + other.w + 2 <= r.x || r.y + r.h + 2 <= other.y ||
                           other.y + other.h + 2 <= r.y;
        EXPECT_TRUE(apart) << name;
      }
      rects.push_back(r);
      // The pixel left of the part is its edge pixel again, so filtering there adds no seam.
      const std::uint8_t* inside = page.image.At(r.x, r.y + r.h / 2);
      const std::uint8_t* outside = page.image.At(r.x - 1, r.y + r.h / 2);
      EXPECT_EQ(outside[3], inside[3]) << name;
      EXPECT_EQ(outside[0], inside[0]) << name;
      EXPECT_EQ(outside[2], inside[2]) << name;
      EXPECT_EQ(inside[3], 255) << name;
      ++sprites;
    }
  }
  // 41 parts in three versions make 123 sprites. The count also catches a part that was dropped
  // without a word.
  EXPECT_EQ(sprites, parts.size() * 3) << "each part with a white and a grey version";

  // The result is used without a test for the end, so p0 must be on one of the pages, as the count
  // above has shown nothing to be lost.
  const Page& first = *std::ranges::find_if(pages, [](const Page& page) { return page.sprites.Has("p0"); });
  const Data& p0 = first.sprites["p0"];
  EXPECT_EQ(p0["pivot"], Data::List({0.1, 0.9}));
  EXPECT_EQ(p0["border"], Data::List({1, 2, 3, 4}));
  EXPECT_EQ(p0["ppu"].Int(), 77);
  // The part's own entry names its white version, which is how a reader finds it on whatever page
  // it lies.
  EXPECT_EQ(p0["silhouette"].Text(), "p0:white");
  for (const Page& page : pages) {
    if (!page.sprites.Has("p5:white")) continue;
    const Rect white = RectOf(page.sprites["p5:white"]);
    const Rect grey = RectOf(page.sprites["p5:grey"]);
    const std::uint8_t* w = page.image.At(white.x + 1, white.y + 1);
    const std::uint8_t* g = page.image.At(grey.x + 1, grey.y + 1);
    EXPECT_THAT(std::vector<int>(w, w + 4), ElementsAre(255, 255, 255, 255));
    EXPECT_TRUE(g[0] == g[1] && g[1] == g[2]);
  }
}

TEST(AtlasTest, PageSetsGetPagesOfTheirOwnAndGreyOnlyBakesNoWhite) {
  Problems problems;
  // The marks on the sheet hold for all its groups unless a group sets its own: the heart takes
  // grey and the page set from the sheet, while the bar turns baking off for itself.
  const std::vector<Part> cut = CutSheet("art/ui/hud.svg", "ui/hud", R"(<svg xmlns="http://www.w3.org/2000/svg"
      width="40" height="20" data-bake="grey" data-page="hud">
    <g id="heart"><rect x="2" y="2" width="8" height="8" fill="#d9523c"/></g>
    <g id="bar" data-bake="no"><rect x="20" y="2" width="8" height="8" fill="#22a79c"/></g></svg>)",
                                         problems);
  EXPECT_THAT(problems.Lines(), IsEmpty());
  const std::vector<Part> parts = LoadParts(SaveParts(cut));  // the marks survive the cache too
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].page, "hud");
  // Grey only is kept as baking on with white off, so both flags must be read together.
  EXPECT_TRUE(parts[0].bake && !parts[0].white);
  EXPECT_FALSE(parts[1].bake);

  // Small parts of the group's own would fit beside the set's on one page, yet each side gets its own, and the
  // white and grey versions get pages apart from their parts: a page of parts is read without them.
  std::vector<Part> all = parts;
  all.push_back(Solid("ui/coin", 6, 6, 1));
  all.push_back(Solid("ui/gem", 30, 6, 2));
  const std::vector<Page> pages = PackAtlas("ui", all);
  const auto names = [](const Page& page) {
    std::vector<std::string> sprites;
    // The names are sorted before they are compared, so the test does not depend on the order in
    // which the packer placed them.
    for (const auto& [name, sprite] : page.sprites.Members()) sprites.push_back(name);
    std::ranges::sort(sprites);
    return sprites;
  };
  // The unmarked parts, their grey and their white versions take three pages, the hud set's parts
  // and grey versions two. There is no white page for the set, since neither of its parts bakes
  // one. The order of the pages is fixed, and the checks below rely on it.
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[0].name, "ui-0");
  EXPECT_THAT(names(pages[0]), ElementsAre("ui/coin", "ui/gem"));
  EXPECT_THAT(names(pages[1]), ElementsAre("ui/coin:grey", "ui/gem:grey"));
  EXPECT_THAT(names(pages[2]), ElementsAre("ui/coin:white", "ui/gem:white"));
  EXPECT_THAT(names(pages[3]), ElementsAre("ui/hud/bar", "ui/hud/heart"));
  EXPECT_THAT(names(pages[4]), ElementsAre("ui/hud/heart:grey"));
  const Data& heart = pages[3].sprites["ui/hud/heart"];
  // Without a white version the entry must not name one, or a reader would look for a sprite that
  // does not exist. The grey version is still named.
  EXPECT_FALSE(heart.Has("silhouette"));
  EXPECT_EQ(heart["grey"].Text(), "ui/hud/heart:grey");
}

TEST(AtlasTest, PageEntriesFollowTheAtlasFormat) {
  Part dot = Solid("ui/dot", 4, 4, 1);
  Part ring = Solid("ui/ring", 6, 4, 1);
  // With baking off there is one page, and so two entries: its description and its image.
  dot.bake = ring.bake = false;
  const Entries entries = PageEntries(PackAtlas("ui", {dot, ring}));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "atlas/ui-0");
  const Data atlas = *Data::Parse(entries[0].bytes);
  EXPECT_EQ(atlas["image"].Text(), "atlas/ui-0.png");
  // 2 + 4 + 2 + 6 + 2 is 16, with both parts in one row.
  EXPECT_EQ(atlas["width"].Int(), 2 + 4 + 2 + 6 + 2) << "the dot and the ring, 2 px apart and from the edge";
  EXPECT_TRUE(atlas["sprites"].Has("ui/ring"));
  EXPECT_EQ(entries[1].name, "atlas/ui-0.png");
  // The start of the PNG signature, which shows that the bytes are an encoded image and not raw
  // pixels.
  EXPECT_TRUE(entries[1].bytes.starts_with("\x89PNG\r\n"));
}

}  // namespace

namespace {

TEST(AtlasTest, EntriesTellOpaqueStripsCoverBoxesAndSolidBandsForEveryVersion) {
  // Opaque throughout and the same colour along each row, which is what the opaque and plainRows
  // marks report.
  Part sky = Solid("sky/strip", 8, 300, 90);
  Part skyline{"sky/far", Image(512, 300)};
  // Only rows 200 to 299 become opaque. With two rows of margin the cover starts at 198 and is 300
  // - 198 = 102 high; the solid band loses the same two rows and keeps 98 of its 100.
  for (int y = 200; y < 300; ++y) {
    for (int x = 0; x < 512; ++x) skyline.image.At(x, y)[3] = 255;
  }
  const std::vector<Page> pages = PackAtlas("sky", {sky, skyline});
  // Returns a reference into pages, which must outlive each use of it. For an unknown name it
  // records the failure and still returns some data, so the checks after it can run.
  const auto find = [&](std::string_view name) -> const Data& {
    for (const Page& page : pages) {
      if (page.sprites.Has(name)) return page.sprites[name];
    }
    ADD_FAILURE() << "no " << name;
    return pages.front().sprites;
  };
  EXPECT_TRUE(find("sky/strip")["opaque"].Bool());
  EXPECT_TRUE(find("sky/strip")["plainRows"].Bool());
  // A part that is opaque throughout needs no cover box or solid band, since the one mark already
  // says it all.
  EXPECT_FALSE(find("sky/strip").Has("cover"));
  EXPECT_FALSE(find("sky/far").Has("opaque"));
  // The roofs and the two rows of margin above them; the white and grey versions share the part's alpha.
  EXPECT_EQ(find("sky/far")["cover"], Data::List({Data::List({0, 198, 512, 102})}));
  EXPECT_EQ(find("sky/far:white")["cover"], find("sky/far")["cover"]);
  EXPECT_EQ(find("sky/far:grey")["cover"], find("sky/far")["cover"]);
  // The roofs' 100 opaque rows less the margin that filtering reads above them.
  EXPECT_EQ(find("sky/far")["solidBelow"].Int(), 98);
  EXPECT_FALSE(find("sky/strip").Has("solidBelow"));
}

}  // namespace
