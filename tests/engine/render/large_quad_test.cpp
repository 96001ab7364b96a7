#include "engine/render/parallax.h"
#include "test_atlas.h"

namespace {

// A page as large as the packer makes them, with one sprite in its far corner: that sprite's texture coordinates are
// the largest a picture can have, which is where the software renderer runs out of room.
constexpr int kPage = 2048;
constexpr std::uint32_t kTeal = 0xff9ca722;   // bytes 22 a7 9c ff in memory
constexpr std::uint32_t kBrass = 0xff3cb5f2;  // f2 b5 3c ff
constexpr SDL_Color kBrassColor{0xf2, 0xb5, 0x3c, 255};
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// The camera shows 7.2 units of height: 100 pixels a unit.
constexpr float kViewHeight = 7.2f;
constexpr int kSampleStep = 7;

/// A 1280x720 picture drawn by the software renderer, as the offscreen window draws, over a page that is teal but
/// for its bottom right quarter, the brass sprite "corner".
class LargeQuads : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
    Screen::SetSize({kWidth, kHeight});
    Renderer::Open(m_renderer);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPage) * kPage, kTeal);
    for (int y = kPage / 2; y < kPage; ++y) {
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kPage + kPage / 2, kPage / 2, kBrass);
    }
    m_page = CreateTexture(kPage, kPage, pixels.data());
    corner.texture = m_page;
    corner.uv = {{0.5f, 0.5f}, {1, 1}};
    corner.pixels = {kPage / 2.0f, kPage / 2.0f};
    corner.pivot = {0, 0};
  }
  void TearDown() override {
    DestroyTexture(m_page);
    Renderer::Close();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
  }

  /// The pixels of a box, every few, that are not brass.
  static int WrongPixels(const Picture& picture, int left, int top, int right, int bottom) {
    int wrong = 0;
    for (int y = top; y < bottom; y += kSampleStep) {
      for (int x = left; x < right; x += kSampleStep) {
        const Color c = picture.At(x, y);
        const bool brass = std::abs(c.r * 255 - kBrassColor.r) <= 2 && std::abs(c.g * 255 - kBrassColor.g) <= 2 &&
                           std::abs(c.b * 255 - kBrassColor.b) <= 2;
        if (!brass) ++wrong;
      }
    }
    return wrong;
  }

  Sprite corner;

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  const Texture* m_page = nullptr;
};

/// Draws a sprite stretched over a box of world units, or with no sprite a plain brass box.
class Stretched : public Drawable {
 public:
  Bounds DrawBounds() const override { return box; }
  void Draw(DrawList& list) override {
    if (!sprite) {
      const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
      list.Polygon(corners, Color::Bytes(kBrassColor.r, kBrassColor.g, kBrassColor.b, kBrassColor.a));
      return;
    }
    Affine where = Affine::From(box.min);
    where.xAxis = where.xAxis * (box.Size().x / sprite->Size().x);
    where.yAxis = where.yAxis * (box.Size().y / sprite->Size().y);
    list.Image(*sprite, where);
  }
  const Sprite* sprite = nullptr;
  Bounds box;
};

TEST_F(LargeQuads, WideAndFlatQuadsKeepTheirTextureCoordinatesAcrossTheWholeQuad) {
  struct Case {
    const char* what;
    bool textured;
    /// In world units, the camera showing x 0 to 12.8 and y 0 to 7.2.
    Bounds box;
  };
  const Case cases[] = {
      // Just over 1024 pixels wide and a few hundred high.
      {"a wide textured quad", true, {{0.5f, 2}, {11.5f, 5}}},
      // A single-colour sprite across the whole window: each half of the quad has to show it, up to the diagonal.
      {"a flat textured quad over the window", true, {{-1, -1}, {13.8f, 8.2f}}},
      {"a flat untextured quad over the window", false, {{-1, -1}, {13.8f, 8.2f}}},
  };
  Make(R"({"position": [6.4, 3.6], "Camera": {"height": 7.2}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& quad = Make("{}");
    quad.Add<Stretched>([&](Stretched& s) {
      s.sprite = c.textured ? &corner : nullptr;
      s.box = c.box;
    });
    Renderer::DrawFrame();
    const Picture picture = Renderer::Capture();
    ASSERT_EQ(picture.width, kWidth);
    const int left = std::max(0, static_cast<int>(c.box.min.x * 100) + 2);
    const int right = std::min(kWidth, static_cast<int>(c.box.max.x * 100) - 2);
    const int top = std::max(0, static_cast<int>((kViewHeight - c.box.max.y) * 100) + 2);
    const int bottom = std::min(kHeight, static_cast<int>((kViewHeight - c.box.min.y) * 100) - 2);
    EXPECT_EQ(WrongPixels(picture, left, top, right, bottom), 0);
    quad.DestroyNow();
  }
}

TEST_F(LargeQuads, ParallaxLayersStayWholeWhenTheCameraZoomsIn) {
  // A layer 6 by 3.6 units that stays with the camera, like the city behind a level, seen at the level's own height
  // and zoomed in to 0.8 of it: its copies grow on screen while their texture coordinates stay the page's largest.
  Camera& camera = *Make(R"({"position": [6.4, 3.6], "Camera": {"height": 7.2}})").Get<Camera>();
  constexpr Vec2 kLayer{6, 3.6f};
  corner.pixelsPerUnit = corner.pixels.x / kLayer.x;
  corner.pixels.y = kLayer.y * corner.pixelsPerUnit;
  Make(R"({"position": [0, -2]})").Add<Parallax>([&](Parallax& p) {
    p.sprite = &corner;
    p.factor = {1, 1};
  });
  for (const float zoom : {1.0f, 0.8f}) {
    SCOPED_TRACE(zoom);
    camera.SetHeight(kViewHeight * zoom);
    Renderer::DrawFrame();
    const Picture picture = Renderer::Capture();
    // Copies side by side across the view, from 2 units below the camera's centre to 1.6 above it.
    const float pixels_per_unit = kHeight / camera.height;
    const int top = static_cast<int>(kHeight / 2.0f - (kLayer.y - 2) * pixels_per_unit) + 2;
    const int bottom = static_cast<int>(kHeight / 2.0f + 2 * pixels_per_unit) - 2;
    EXPECT_EQ(WrongPixels(picture, 0, top, kWidth, bottom), 0);
  }
}

}  // namespace
