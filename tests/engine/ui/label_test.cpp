/*
 * Checks text from parsed characters through layout to the pixels of baked glyphs. Colour tags are
 * tested on the parser alone, then on the glyphs that a label lays out. The label tests change
 * fields and ask for the layout or preferred size again, so each answer must reflect the fields of
 * that moment. The font tests read glyph pictures back from their pages to compare pixels before
 * and after a page grows, and to measure outlines against the ink they surround.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/content.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_fixture.h"

namespace {

using testing::ElementsAreArray;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The test compares colours with ==, so the alpha is written as the same fraction of 255 that the
// tag's last two digits, 80, stand for.
constexpr Color kTranslucentBlue{0, 0, 1, 0x80 / 255.0f};

struct TagCase {
  const char* name;
  const char* text;
  const char* shown;
  /// A letter per character: '.' untagged, 'r' red, 'g' green, 'b' translucent blue.
  const char* colors;
};

class ColorTags : public testing::TestWithParam<TagCase> {};

TEST_P(ColorTags, ColourWhatLiesBetweenAndShowTheRest) {
  const std::vector<StyledChar> chars = ParseText(GetParam().text, true);
  std::string shown;
  std::string colors;
  // Builds two strings in step, one letter per character, so a mismatch shows the place where a
  // colour starts or ends wrongly. The cast to char is enough because the cases hold plain ASCII.
  // An unexpected colour becomes '?', which no case contains.
  for (const StyledChar& styled : chars) {
    shown += static_cast<char>(styled.code);
    colors += !styled.color                       ? '.'
              : *styled.color == kRed             ? 'r'
              : *styled.color == kGreen           ? 'g'
              : *styled.color == kTranslucentBlue ? 'b'
                                                  : '?';
  }
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(colors, GetParam().colors);
}

// A closing tag returns to the enclosing colour, so "c" in Nested is red again, and a closing tag
// with nothing open is dropped. Tags that cannot be read stay as text: "<color=red>a" shows all 12
// of its characters, untagged.
INSTANTIATE_TEST_SUITE_P(Texts, ColorTags,
                         testing::Values(TagCase{"Plain", "ab", "ab", ".."},
                                         TagCase{"Closed", "a<color=#ff0000>bc</color>d", "abcd", ".rr."},
                                         TagCase{"Unclosed", "x<color=#ff0000>yz", "xyz", ".rr"},
                                         TagCase{"Nested", "<color=#ff0000>a<color=#00ff00>b</color>c", "abc", "rgr"},
                                         TagCase{"WithAlpha", "<color=#0000ff80>a</color>", "a", "b"},
                                         TagCase{"StrayClose", "a</color>b", "ab", ".."},
                                         TagCase{"Malformed", "<color=red>a", "<color=red>a", "............"},
                                         TagCase{"OtherTag", "<b>a", "<b>a", "...."},
                                         TagCase{"OpenAtTheEnd", "a<color=#ff0000", "a<color=#ff0000",
                                                 "..............."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorTagsOff, AreShownAsText) {
  const std::vector<StyledChar> chars = ParseText("<color=#ff0000>é", false);
  // The tag is 15 characters and the accented letter is one more, 16 in all, although that letter
  // takes two bytes in UTF-8. A count of bytes would give 17.
  ASSERT_EQ(chars.size(), std::string_view("<color=#ff0000>").size() + 1);
  EXPECT_EQ(chars.back().code, U'é');
  EXPECT_FALSE(chars.front().color);
}

// Reads the whole file in binary mode, so no byte is translated. If the file cannot be opened the
// result is an empty string.
std::string FontBytes() {
  std::ifstream file("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// Labels in League Spartan, measured without a window.
class LabelTest : public UiTest {
 protected:
  // Runs once before the first test of the suite, so the font is registered by the time any label
  // or Font::Get asks for "text".
  static void SetUpTestSuite() { Content::Add("font/text", FontBytes()); }

  Label& MakeLabel(const std::string& fields) {
    Object& canvas = MakeCanvas(R"({"label": {"Rect": {"size": [300, 100]}, "Label": )" + fields + "}}");
    return *canvas.Find("label")->Get<Label>();
  }
};

TEST_F(LabelTest, PreferredWidthGrowsWithTextAndSizeAndIgnoresTagsAndWrapping) {
  Label& label = MakeLabel(R"({"text": "Hi", "size": 40, "colorTags": true})");
  const float hi = label.PreferredWidth();
  EXPECT_GT(hi, 0);
  label.SetText("Hi Hi");
  const float twice = label.PreferredWidth();
  // More than double, because the space between the words has a width too.
  EXPECT_GT(twice, 2 * hi);
  label.SetText("<color=#ff0000>Hi</color> Hi");
  // The same visible text as before, so the tags must add no width at all.
  EXPECT_FLOAT_EQ(label.PreferredWidth(), twice);
  label.SetText("Hi Hi\nHi");
  EXPECT_FLOAT_EQ(label.PreferredWidth(), twice) << "the widest line counts";
  label.size = 80;
  EXPECT_NEAR(label.PreferredWidth(), 2 * twice, 1);
}

TEST_F(LabelTest, WrapsAtSpacesWithinTheWidthAndBreaksLongWords) {
  Label& label = MakeLabel(R"({"text": "one two three four five six seven", "size": 40})");
  const TextLayout& wrapped = label.Layout();
  EXPECT_GT(wrapped.lines, 1);
  EXPECT_LE(wrapped.size.x, 300);
  // Taken while the text is wrapped, since the next step turns wrapping off and compares the
  // single line with this height.
  const float height = label.PreferredHeight();

  label.wrap = false;
  EXPECT_EQ(label.Layout().lines, 1);
  EXPECT_GT(label.Layout().size.x, 300);
  EXPECT_LT(label.PreferredHeight(), height);

  label.wrap = true;
  label.SetText("Supercalifragilisticexpialidocious");
  EXPECT_GT(label.Layout().lines, 1);
  EXPECT_LE(label.Layout().size.x, 300);
  // The word has no spaces, so each of its 34 letters must still have a glyph after the breaks.
  EXPECT_EQ(label.Layout().glyphs.size(), label.text.size()) << "no letter is lost at a break";
}

TEST_F(LabelTest, AlignsLinesInItsRectangle) {
  Label& label = MakeLabel(R"({"text": "Go", "size": 40, "align": "Left", "verticalAlign": "Top"})");
  const Bounds box = label.rect().Local();
  EXPECT_FLOAT_EQ(label.Layout().glyphs.front().pen.x, box.min.x);
  const float top = label.Layout().glyphs.front().pen.y;
  label.align = TextAlign::Right;
  label.verticalAlign = TextVerticalAlign::Bottom;
  // The first pen position plus the width of the line must reach the right edge. Since y grows
  // upwards, text at the bottom has a smaller pen y than text at the top.
  EXPECT_NEAR(label.Layout().glyphs.front().pen.x + label.Layout().size.x, box.max.x, 1e-3f);
  EXPECT_LT(label.Layout().glyphs.front().pen.y, top);
}

TEST_F(LabelTest, TaggedColoursReachTheGlyphs) {
  Label& label = MakeLabel(R"({"text": "a<color=#ff0000>b", "colorTags": true, "color": "#00ff00"})");
  std::vector<Color> colors;
  for (const TextLayout::Placed& placed : label.Layout().glyphs) colors.push_back(placed.color);
  // The untagged "a" takes the label's own green, and "b" takes the tag's red even though the tag
  // is not closed.
  EXPECT_THAT(colors, ElementsAreArray({kGreen, kRed}));

  label.outline = 3;
  DrawList list;
  label.Draw(list);  // bakes the glyphs into a page
  EXPECT_THAT(label.Layout().glyphs.size(), 2);
}

/// The pixels of a glyph's box on its page, row by row.
std::vector<std::uint32_t> PixelsOf(const Glyph& glyph) {
  const Texture& page = *glyph.page;
  // Texture coordinates are fractions of the page, so they are multiplied by its size and rounded;
  // plain truncation could lose a pixel to float error.
  const auto column = [&](float u) { return static_cast<int>(std::lround(u * static_cast<float>(page.width))); };
  const auto row = [&](float v) { return static_cast<int>(std::lround(v * static_cast<float>(page.height))); };
  std::vector<std::uint32_t> pixels;
  for (int y = row(glyph.uv.min.y); y < row(glyph.uv.max.y); ++y) {
    for (int x = column(glyph.uv.min.x); x < column(glyph.uv.max.x); ++x) {
      pixels.push_back(page.pixels[static_cast<std::size_t>(y) * page.width + x]);
    }
  }
  return pixels;
}

// A glyph page starts as a strip and grows as its shelves fill: the glyphs baked before must follow it there.
TEST_F(LabelTest, GlyphsKeepTheirPixelsWhenTheirPageGrows) {
  Content::Add("font/growing", FontBytes());  // a font of its own, so that its pages start empty
  Font& font = *Font::Get("growing");
  char32_t code = U'A';
  constexpr char32_t kLast = U'\u00ff';
  // Held by reference on purpose: the font updates the glyph's page and coordinates when the page
  // grows, and the loops below watch for that change. A copy would go on pointing at the strip.
  const Glyph& first = font.Bake(code++);
  const Texture* strip = first.page;
  const int strip_rows = strip->height;
  EXPECT_LT(strip_rows, strip->width) << "a few glyphs need no square page";
  // The pixels are copied out now, since later baking moves the glyph to another page.
  const std::vector<std::uint32_t> first_drawn = PixelsOf(first);
  ASSERT_FALSE(first_drawn.empty());
  const Glyph& ring = font.Outline(U'A', 12);
  ASSERT_EQ(ring.page, strip);
  const std::vector<std::uint32_t> ring_drawn = PixelsOf(ring);
  // The glyph that outgrows the strip opens a shelf below the first.
  const Glyph* lower = &first;
  while (first.page == strip && code <= kLast) lower = &font.Bake(code++);
  // The loop above also stops when it runs out of characters, so this tells growth apart from an
  // exhausted range.
  ASSERT_NE(first.page, strip) << "the page never grew";
  EXPECT_GT(first.page->height, strip_rows);
  EXPECT_EQ(PixelsOf(first), first_drawn);
  EXPECT_EQ(strip->height, strip_rows) << "the strip outlives the frame that drew from it";

  // Only a glyph below the top row shows whether the vertical coordinates are rescaled. A glyph at
  // row 100 of a page 200 high starts at 0.5, but at 0.25 once the page is 400 high.
  ASSERT_GT(lower->uv.min.y, 0);
  const Texture* taller = lower->page;
  const std::vector<std::uint32_t> lower_drawn = PixelsOf(*lower);
  while (lower->page == taller && code <= kLast) font.Bake(code++);
  ASSERT_NE(lower->page, taller) << "the page grew only once";
  // Three kinds of glyph are compared after the second growth: one from the lower shelf, the very
  // first, and an outline.
  EXPECT_EQ(PixelsOf(*lower), lower_drawn);
  EXPECT_EQ(PixelsOf(first), first_drawn);
  EXPECT_EQ(PixelsOf(ring), ring_drawn) << "an outline follows its page too";
}

TEST_F(LabelTest, WorldTextCentresOnItsObjectInWorldUnits) {
  Object& number = Make(R"({"position": [5, 2], "TextRenderer": {"text": "12", "font": "text", "size": 0.5}})");
  TextRenderer& text = *number.Get<TextRenderer>();
  const Bounds small = text.DrawBounds();
  EXPECT_THAT(small.Center(), IsNear({5, 2}));
  EXPECT_NEAR(small.Size().y, 0.5f, 0.1f) << "about a line of the font size";
  text.text = "1234";
  // Twice as many digits should be nearly twice as wide; 1.5 leaves room for digits of different
  // widths.
  EXPECT_GT(text.DrawBounds().Size().x, 1.5f * small.Size().x);
  DrawList list;
  text.Draw(list);
}

TEST_F(LabelTest, WorldTextFadesItsOutlineWithItsFill) {
  Object& number = Make(R"({"TextRenderer": {"text": "+5", "font": "text", "size": 0.5, "outline": 0.05,
    "color": "#f2b53c", "outlineColor": "#1d1a2e"}})");
  TextRenderer& text = *number.Get<TextRenderer>();
  // Draws into a fresh list on each call and takes the highest alpha of all its vertices, fill and
  // outline alike. An outline left at full alpha would therefore give 1 where 0.25 is expected.
  const auto mostOpaque = [&text] {
    DrawList list;
    text.Draw(list);
    float most = 0;
    for (const Vertex& vertex : list.Vertices()) most = std::max(most, vertex.color.a);
    return most;
  };
  EXPECT_NEAR(mostOpaque(), 1, 1e-3f);
  text.color.a = 0.25f;
  EXPECT_NEAR(mostOpaque(), 0.25f, 1e-3f) << "a dark edge left behind by a faded fill";
}

/// A glyph's picture on its page, as points in the baking size's pixels from the pen, each with its alpha.
struct Inked {
  Vec2 at;
  int alpha;
};
/// And how many baking pixels one of its pixels spans.
std::vector<Inked> PictureOf(const Glyph& glyph, float* span = nullptr) {
  std::vector<Inked> points;
  const Vec2 page{static_cast<float>(glyph.page->width), static_cast<float>(glyph.page->height)};
  const int left = static_cast<int>(std::lround(glyph.uv.min.x * page.x));
  const int top = static_cast<int>(std::lround(glyph.uv.min.y * page.y));
  const int w = static_cast<int>(std::lround(glyph.uv.Size().x * page.x));
  const int h = static_cast<int>(std::lround(glyph.uv.Size().y * page.y));
  // One stored pixel may span several baking pixels: a box 40 wide kept in 20 pixels gives a step
  // of 2.
  const float step = glyph.box.Size().x / static_cast<float>(w);
  if (span) *span = step;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t pixel = glyph.page->pixels[static_cast<std::size_t>(top + y) * glyph.page->width + left + x];
      // Samples sit at pixel centres, hence the + 0.5. Page rows run downwards while the box's y
      // runs upwards, so y is counted down from the top of the box. The alpha is the top byte of
      // the pixel.
      points.push_back(
          {{glyph.box.min.x + (x + 0.5f) * step, glyph.box.max.y - (y + 0.5f) * step}, static_cast<int>(pixel >> 24)});
    }
  }
  return points;
}

TEST_F(LabelTest, AGlyphKeepsOnlyItsInkAndItsOutlineCoversWhatLiesWithinTheWidth) {
  Font& font = *Font::Get("text");
  EXPECT_LE(font.Bake(U' ').box.Size().x, 0) << "a space fills nothing";
  for (const char32_t code : {U'O', U'g', U'T'}) {
    const std::vector<Inked> fill = PictureOf(font.Bake(code));
    // Every side of the kept picture comes within the margin of the ink.
    const Bounds box = font.Bake(code).box;
    // The smallest gap from the left, right, bottom and top of the box to any pixel that is not
    // fully clear. The huge start value makes a picture without ink fail the check below.
    float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    std::vector<Vec2> ink;
    for (const Inked& point : fill) {
      if (point.alpha == 0) continue;
      nearest[0] = std::min(nearest[0], point.at.x - box.min.x);
      nearest[1] = std::min(nearest[1], box.max.x - point.at.x);
      nearest[2] = std::min(nearest[2], point.at.y - box.min.y);
      nearest[3] = std::min(nearest[3], box.max.y - point.at.y);
      // Pixels at least half opaque count as solid ink, and outline distances are measured from
      // these alone.
      if (point.alpha >= 128) ink.push_back(point.at);
    }
    for (const float side : nearest) EXPECT_LT(side, 3) << "clear rows or columns kept round " << char(code);

    // The wide outline's picture is made smaller: it may be out by a pixel of its own.
    for (const int radius : {3, 24}) {
      int wrong = 0;
      float span = 1;
      // The picture is made once, before the loop body first runs, so span already holds its real
      // value in the checks.
      for (const Inked& point : PictureOf(font.Outline(code, radius), &span)) {
        float closest = 1e9f;
        for (const Vec2 inked : ink) closest = std::min(closest, (point.at - inked).Length());
        // Pixels within one span of the radius are not judged. With radius 3 and a span of 1,
        // those closer than 2 must be almost opaque and those beyond 4 almost clear.
        if (closest < radius - span && point.alpha < 250) ++wrong;
        if (closest > radius + span && point.alpha > 5) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << char(code) << " grown by " << radius;
    }
  }
}

}  // namespace
