#include "cover.h"

#include <algorithm>
#include <cstring>

#include "support/harness.h"

namespace {

using testing::IsEmpty;

/// A clear image with boxes of ink, each given as x, y, width, height from the top left.
Image Inked(int width, int height, std::initializer_list<PixelBox> ink, std::uint8_t alpha = 255) {
  Image image(width, height);
  for (const PixelBox& box : ink) {
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        std::uint8_t* pixel = image.At(x, y);
        pixel[0] = 200;
        pixel[1] = static_cast<std::uint8_t>(y);
        pixel[2] = 40;
        pixel[3] = alpha;
      }
    }
  }
  return image;
}

bool Inside(const PixelBox& box, int x, int y) {
  return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

TEST(CoverTest, OpaqueAndPlainRowsAreToldFromThePixels) {
  struct Case {
    const char* what;
    Image image;
    bool opaque;
    bool plainRows;
  };
  Image stripe = Inked(6, 4, {{0, 0, 6, 4}});
  stripe.At(3, 2)[0] = 10;  // one pixel off its row's colour
  const Case cases[] = {
      {"a sky strip, each row one colour", Inked(6, 4, {{0, 0, 6, 4}}), true, true},
      {"a row that changes colour", stripe, true, false},
      {"a haze, a little short of opaque", Inked(6, 4, {{0, 0, 6, 4}}, 254), false, true},
      {"ink on a clear ground", Inked(6, 4, {{1, 1, 2, 2}}), false, false},
  };
  for (const Case& c : cases) {
    const Coverage coverage = Measure(c.image);
    EXPECT_EQ(coverage.opaque, c.opaque) << c.what;
    EXPECT_EQ(coverage.plainRows, c.plainRows) << c.what;
  }
}

/// Four columns of rows that run in straight lines between the given rows and colours, rounded as a rasteriser does.
Image Graded(int height, std::initializer_list<std::pair<int, std::array<int, 4>>> stops) {
  Image image(4, height);
  const std::vector<std::pair<int, std::array<int, 4>>> list(stops);
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const auto& [from, a] = list[i];
    const auto& [to, b] = list[i + 1];
    for (int y = from; y <= to; ++y) {
      for (int x = 0; x < 4; ++x) {
        for (int c = 0; c < 4; ++c) {
          image.At(x, y)[c] =
              static_cast<std::uint8_t>(std::lround(a[c] + (b[c] - a[c]) * (y - from) / double(to - from)));
        }
      }
    }
  }
  return image;
}

TEST(CoverTest, APlainRowGradientIsToldAsTheStopsItWasDrawnWith) {
  struct Case {
    const char* what;
    Image image;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"one colour", Graded(50, {{0, {40, 60, 200, 255}}, {49, {40, 60, 200, 255}}}), {0, 49}},
      {"dusk: two straight runs",
       Graded(100, {{0, {35, 47, 85, 255}}, {60, {217, 154, 128, 255}}, {99, {255, 210, 154, 255}}}),
       {0, 60, 99}},
      {"a haze fading out", Graded(80, {{0, {255, 255, 255, 200}}, {79, {255, 255, 255, 0}}}), {0, 79}},
      {"a hard step between two colours",
       Graded(40, {{0, {0, 0, 0, 255}}, {19, {0, 0, 0, 255}}, {20, {250, 250, 250, 255}}, {39, {250, 250, 250, 255}}}),
       {0, 19, 20, 39}},
  };
  for (const Case& c : cases) {
    const Coverage coverage = Measure(c.image);
    std::vector<int> rows;
    for (const RowColour& stop : coverage.gradient) rows.push_back(stop.row);
    EXPECT_EQ(rows, c.rows) << c.what;
    // Every row lies within a step of the line between the stops around it.
    for (std::size_t i = 0; i + 1 < coverage.gradient.size(); ++i) {
      const RowColour& a = coverage.gradient[i];
      const RowColour& b = coverage.gradient[i + 1];
      for (int y = a.row; y <= b.row; ++y) {
        for (int channel = 0; channel < 4; ++channel) {
          const double line =
              a.rgba[channel] + (b.rgba[channel] - a.rgba[channel]) * double(y - a.row) / (b.row - a.row);
          EXPECT_LE(std::abs(line - c.image.At(0, y)[channel]), 1.0) << c.what << ", row " << y;
        }
      }
    }
  }
  EXPECT_THAT(Measure(Inked(6, 4, {{1, 1, 2, 2}})).gradient, IsEmpty()) << "only plain rows have one";
}

TEST(CoverTest, TheSolidBandAtTheBottomStopsShortOfTheFirstRowWithAGap) {
  struct Case {
    const char* what;
    Image image;
    int solidBelow;
  };
  Image chipped = Inked(8, 20, {{0, 4, 8, 16}});
  chipped.At(5, 12)[3] = 254;  // one pixel a little short of opaque
  const Case cases[] = {
      {"buildings on a solid base, less two rows for filtering", Inked(8, 20, {{0, 4, 8, 16}, {2, 0, 3, 4}}), 14},
      {"a pixel short of opaque ends the band", chipped, 5},
      {"a band thinner than the margin", Inked(8, 20, {{0, 18, 8, 2}}), 0},
      {"a gap in the bottom row", Inked(8, 20, {{0, 4, 7, 16}}), 0},
      {"wholly opaque, which says so instead", Inked(8, 20, {{0, 0, 8, 20}}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Measure(c.image).solidBelow, c.solidBelow) << c.what;
}

TEST(CoverTest, ANineSlicesMiddleIsOpaqueOnlyWhenItAndItsFilteringMarginAreSolid) {
  struct Case {
    const char* what;
    Image image;
    bool opaque;
  };
  // 40 by 30, insets of 10 pixels (left, bottom, right, top): the middle is x 10 to 30, y 10 to 20.
  const auto frame = [](int x, int y) {
    Image image = Inked(40, 30, {{0, 0, 40, 30}});
    if (x >= 0) image.At(x, y)[3] = 0;
    return image;
  };
  const Case cases[] = {
      {"solid throughout", frame(-1, 0), true},
      {"a clear pixel in the middle", frame(20, 15), false},
      {"a clear pixel in the margin that filtering reads", frame(9, 15), false},
      {"a clear pixel in the border beyond the margin", frame(2, 2), true},
      {"a clear pixel below the middle, within the margin", frame(20, 21), false},
  };
  for (const Case& c : cases) EXPECT_EQ(OpaqueMiddle(c.image, {10, 10, 10, 10}), c.opaque) << c.what;
  EXPECT_FALSE(OpaqueMiddle(frame(-1, 0), {20, 10, 20, 10})) << "insets that leave no middle";
}

TEST(CoverTest, ASkylineIsCoveredByFewSideBySideBoxesHoldingAllItsInk) {
  // 640 by 320: a band of roofs along the bottom, one tower and a spire the width of a stroke.
  const Image skyline = Inked(640, 320, {{0, 240, 640, 80}, {100, 60, 120, 180}, {500, 0, 3, 240}}, 128);
  const Coverage coverage = Measure(skyline);
  ASSERT_FALSE(coverage.cover.empty());
  long area = 0;
  for (std::size_t i = 0; i < coverage.cover.size(); ++i) {
    const PixelBox& box = coverage.cover[i];
    area += static_cast<long>(box.width) * box.height;
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 640 && box.y + box.height <= 320);
    if (i > 0) EXPECT_EQ(box.x, coverage.cover[i - 1].x + coverage.cover[i - 1].width) << "side by side, no overlap";
  }
  EXPECT_LT(area, 640L * 320 * 6 / 10);
  EXPECT_LE(coverage.cover.size(), 8u) << "few and wide, as thin boxes cost their edges";
  // Every pixel with ink, and every pixel two beside it that filtering reads, is in a box.
  for (int y = 0; y < skyline.height; ++y) {
    for (int x = 0; x < skyline.width; ++x) {
      bool near_ink = false;
      for (int dy = -2; dy <= 2 && !near_ink; ++dy) {
        for (int dx = -2; dx <= 2 && !near_ink; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          near_ink = nx >= 0 && ny >= 0 && nx < skyline.width && ny < skyline.height && skyline.At(nx, ny)[3] > 0;
        }
      }
      if (!near_ink) continue;
      const bool covered = std::ranges::any_of(coverage.cover, [&](const PixelBox& box) { return Inside(box, x, y); });
      ASSERT_TRUE(covered) << "pixel " << x << ", " << y;
    }
  }
}

/// A square glow whose colour runs in straight lines between rings at the given distances from its centre, rounded as
/// a rasteriser does, and clear beyond the last; `shift` moves its centre off the square's.
Image Glow(int size, std::initializer_list<std::pair<double, std::array<int, 4>>> rings, double shift = 0) {
  const std::vector<std::pair<double, std::array<int, 4>>> list(rings);
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - size / 2.0 - shift, y + 0.5 - size / 2.0);
      for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const auto& [from, a] = list[i];
        const auto& [to, b] = list[i + 1];
        if (d > to) continue;
        const double t = std::max(0.0, (d - from) / (to - from));
        for (int c = 0; c < 4; ++c)
          image.At(x, y)[c] = static_cast<std::uint8_t>(std::lround(a[c] + (b[c] - a[c]) * t));
        break;
      }
    }
  }
  return image;
}

TEST(CoverTest, ARoundGlowIsToldAsItsRingsAndNothingElseIs) {
  struct Case {
    const char* what;
    Image image;
    std::vector<double> radii;  // empty: not a glow
  };
  Image speck = Glow(200, {{0, {255, 240, 190, 200}}, {100, {255, 180, 110, 0}}});
  speck.At(5, 5)[3] = 60;  // ink in a corner, where the glow is clear
  const Case cases[] = {
      {"a sun: bright middle, a halo fading out short of its square's edge",
       Glow(200, {{0, {255, 240, 190, 204}}, {48, {255, 200, 138, 77}}, {96, {255, 176, 112, 0}}}),
       {0, 48, 96}},
      {"a plain glow", Glow(160, {{0, {255, 194, 122, 153}}, {80, {255, 194, 122, 0}}}), {0, 80}},
      {"off its square's centre", Glow(200, {{0, {255, 240, 190, 200}}, {90, {255, 180, 110, 0}}}, 6), {}},
      {"ink beyond its edge", speck, {}},
      {"a skyline", Inked(640, 320, {{0, 240, 640, 80}, {100, 60, 120, 180}}, 128), {}},
  };
  for (const Case& c : cases) {
    const Coverage coverage = Measure(c.image);
    ASSERT_EQ(coverage.radial.size(), c.radii.size()) << c.what;
    for (std::size_t i = 0; i < c.radii.size(); ++i) {
      // A ring lands within a pixel or two of the bend: as far as the straight line still holds.
      EXPECT_NEAR(coverage.radial[i].radius, c.radii[i], 3) << c.what << ", ring " << i;
    }
    if (c.radii.empty()) continue;
    EXPECT_THAT(coverage.cover, IsEmpty()) << c.what << ": a disc, not boxes";
    // The rings' colours are the glow's, the clear edge's too, so that it fades in its own colour.
    const std::uint8_t* middle = c.image.At(c.image.width / 2, c.image.height / 2);
    EXPECT_EQ(coverage.radial.front().rgba[3], middle[3]) << c.what;
    EXPECT_LE(coverage.radial.back().rgba[3], 2) << c.what;
    EXPECT_GT(coverage.radial.back().rgba[1], 150) << c.what;
  }
}

TEST(CoverTest, SmallFullOrOpaqueSpritesAreDrawnWhole) {
  // Too small to pay for the vertices, with hardly anything clear, and with nothing clear at all.
  EXPECT_THAT(Measure(Inked(64, 64, {{0, 60, 64, 4}})).cover, IsEmpty());
  EXPECT_THAT(Measure(Inked(400, 400, {{2, 2, 396, 396}}, 128)).cover, IsEmpty());
  EXPECT_THAT(Measure(Inked(400, 400, {{0, 0, 400, 400}})).cover, IsEmpty());
}

}  // namespace

namespace {

/// A clear image with an opaque body, a window of another colour in it and a translucent rim around it. The body's
/// green runs from 40 at its top to 240 at its bottom, or (`wavy`) up and down in steps along the rows.
Image Cloud(int width, int height, bool wavy = false) {
  Image image(width, height);
  for (int y = 40; y < height - 40; ++y) {
    for (int x = 40; x < width - 40; ++x) {
      std::uint8_t* pixel = image.At(x, y);
      const bool rim = y < 44 || y >= height - 44 || x < 44 || x >= width - 44;
      const bool window = x >= 200 && x < 230 && y >= 100 && y < 130;
      pixel[0] = window ? 250 : 30;
      pixel[1] =
          wavy ? static_cast<std::uint8_t>(y % 7 * 30) : static_cast<std::uint8_t>(40 + 200 * (y - 40) / (height - 81));
      pixel[2] = 120;
      pixel[3] = rim ? 128 : 255;
    }
  }
  return image;
}

}  // namespace

TEST(CoverTest, FlatRectanglesArePlainRowsRunningStraightWithRoomForTheFilterAndTakeMostOfABody) {
  const Image cloud = Cloud(512, 256);
  const std::vector<FlatBox> flats = Measure(cloud).flat;
  ASSERT_FALSE(flats.empty());
  long area = 0;
  for (std::size_t i = 0; i < flats.size(); ++i) {
    const PixelBox& box = flats[i].box;
    area += static_cast<long>(box.width) * box.height;
    // Two texels round the box, which filtering reads, are opaque and of their row's colour, and the rows run
    // within a step of the straight line from the top colour to the bottom one.
    for (int y = box.y - 2; y < box.y + box.height + 2; ++y) {
      const double t = std::clamp(static_cast<double>(y - box.y) / (box.height - 1), 0.0, 1.0);
      for (int x = box.x - 2; x < box.x + box.width + 2; ++x) {
        const std::uint8_t* pixel = cloud.At(x, y);
        ASSERT_EQ(pixel[3], 255) << "box " << i << " at pixel " << x << ", " << y;
        ASSERT_EQ(std::memcmp(pixel, cloud.At(box.x, y), 3), 0) << "box " << i << " at pixel " << x << ", " << y;
        for (int c = 0; c < 3 && y >= box.y && y < box.y + box.height; ++c) {
          ASSERT_NEAR(pixel[c], flats[i].top[c] + (flats[i].bottom[c] - flats[i].top[c]) * t, 1.01)
              << "box " << i << " row " << y;
        }
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      const PixelBox& a = flats[j].box;
      EXPECT_FALSE(a.x < box.x + box.width && box.x < a.x + a.width && a.y < box.y + box.height &&
                   box.y < a.y + a.height)
          << "boxes " << j << " and " << i << " overlap";
    }
  }
  const long body = (512L - 88) * (256 - 88) - 30L * 30;
  EXPECT_GT(area, body * 6 / 10);
}

TEST(CoverTest, NoFlatRectanglesWhereNoneIsWorthAQuad) {
  struct Case {
    const char* what;
    Image image;
  } cases[] = {
      {"a small sprite", Cloud(200, 120)},
      {"rows that do not run straight", Cloud(512, 256, true)},
      {"a translucent body", Inked(512, 256, {{0, 0, 512, 256}}, 200)},
  };
  for (const Case& c : cases) EXPECT_THAT(Measure(c.image).flat, IsEmpty()) << c.what;
}
