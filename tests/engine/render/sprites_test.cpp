#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "test_atlas.h"

namespace {

TEST_F(DrawTest, AtlasEntriesGiveSizesWithoutARenderer) {
  ASSERT_FALSE(Renderer::IsOpen());
  const Sprite& frame = Sprites::Get("frame");
  EXPECT_THAT(frame.Size(), IsNear({1, 1}));
  EXPECT_THAT(frame.pixels, IsNear({8, 8}));
  EXPECT_EQ(frame.uv, (Bounds{{0.5f, 0}, {1, 1}}));
  EXPECT_EQ(frame.border, (Bounds{{2, 2}, {2, 2}}));
  const Sprite& green = Sprites::Get("green");
  EXPECT_THAT(green.pivot, IsNear({0.5f, 0.5f}));
  EXPECT_EQ(Sprites::Get("red").silhouette, Sprites::Find("tile"));
  EXPECT_NE(green.texture, frame.texture);
  EXPECT_EQ(Sprites::Find("nothing"), nullptr);

  CapturedLog log;
  const Sprite& missing = Sprites::Get("nothing");
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(missing.Size(), IsNear({1, 1}));
  EXPECT_EQ(missing.texture, nullptr);
}

TEST_F(DrawTest, DataRefusesUnknownSpritesAndSortingLayers) {
  CapturedLog log;
  Make(R"({"SpriteRenderer": {"sprite": "nothing", "sortingLayer": "nowhere"}})");
  EXPECT_EQ(log.errors.size(), 2u);
}

/// Draws on an SDL surface through the software renderer, so no display is needed.
class Pixels : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_RGBA32);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
    Renderer::Open(m_renderer);
  }
  void TearDown() override {
    Renderer::Close();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
  }

  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

void ExpectColor(const Picture& picture, int x, int y, SDL_Color expected) {
  const Color c = picture.At(x, y);
  const int tolerance = 2;
  EXPECT_NEAR(c.r * 255, expected.r, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(c.g * 255, expected.g, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(c.b * 255, expected.b, tolerance) << "at " << x << ", " << y;
}

TEST_F(Pixels, PlacesSpritesAndBlendsStraightAlpha) {
  Make(R"({"position": [4, 3], "Camera": {"height": 6, "background": "#ffffff"}})");
  Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "red"}})");    // pixels x 10 to 20, y 40 to 50
  Make(R"({"position": [3, 1], "SpriteRenderer": {"sprite": "glass"}})");  // x 30 to 40
  Make(R"({"position": [5, 1], "SpriteRenderer": {"sprite": "red", "color": "#ffffff80", "flipY": true}})");
  Renderer::DrawFrame();
  const Picture picture = Renderer::Capture();
  ASSERT_EQ(picture.width, 80);

  ExpectColor(picture, 11, 41, kRed);
  ExpectColor(picture, 18, 48, kRed);
  ExpectColor(picture, 21, 45, {255, 255, 255, 255});
  ExpectColor(picture, 15, 38, {255, 255, 255, 255});
  // Half of (0, 0, 200) over white, as straight alpha has it; premultiplied would saturate the blue.
  ExpectColor(picture, 35, 45, {127, 127, 228, 255});
  // A tint's alpha blends the same way. Flipped about its pivot, the sprite hangs below y 1: pixels 50 to 60.
  ExpectColor(picture, 55, 55, {255, 127, 127, 255});
  ExpectColor(picture, 55, 45, {255, 255, 255, 255});
  EXPECT_EQ(Renderer::Stats().drawCalls, 1);
  EXPECT_NEAR(Renderer::Stats().overdraw, 3 * 100.0f / (80 * 60), 1e-3f);

  const std::string file = testing::TempDir() + "frame.png";
  ASSERT_TRUE(SavePng(picture, file));
  SDL_Surface* saved = IMG_Load(file.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 80);
  SDL_FreeSurface(saved);
}

// A page costs its decoded pixels only once something asks for one of its sprites, or draws from it.
TEST_F(Pixels, APageIsReadWhenFirstAskedForOrDrawnFrom) {
  Renderer::Close();  // to learn the pages without reading them
  const Texture* asked = Sprites::Get("red").texture;
  const Texture* unused = Sprites::Get("green").texture;
  ASSERT_NE(asked, unused);
  Renderer::Open(m_renderer);
  EXPECT_EQ(asked->handle, nullptr);

  Make(R"({"position": [4, 3], "Camera": {"height": 6, "background": "#ffffff"}})");
  Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "red"}})");
  EXPECT_NE(asked->handle, nullptr) << "read as the object was made";
  EXPECT_EQ(unused->handle, nullptr);

  // A page that nothing asked for is read in the frame that first draws from it.
  Renderer::Close();
  Renderer::Open(m_renderer);
  Renderer::DrawFrame();
  ExpectColor(Renderer::Capture(), 11, 41, kRed);
  EXPECT_NE(asked->handle, nullptr);
  EXPECT_EQ(unused->handle, nullptr);
}

// A gradient or a round glow is drawn as shaded triangles: asking for one does not read its page, but whatever does
// draw from that page still finds its pixels there.
TEST_F(Pixels, AShadedSpriteLeavesItsPageUnreadUntilSomethingDrawsFromIt) {
  Content::Add("atlas/shaded", R"({"image": "atlas/other.png", "width": 4, "height": 4, "sprites": {
    "shaded/glow": {"rect": [0, 0, 4, 4], "pivot": [0, 0], "ppu": 4,
                    "radial": [[0, 0, 255, 0, 255], [1, 0, 255, 0, 255], [2, 0, 255, 0, 0]]},
    "shaded/dusk": {"rect": [0, 0, 4, 4], "pivot": [0, 0], "ppu": 4, "opaque": true, "plainRows": true,
                    "gradient": [[0, 0, 255, 0, 255], [3, 0, 255, 0, 255]]}}})");
  Sprites::Refresh();
  Renderer::Close();  // to forget what the fixture read
  Renderer::Open(m_renderer);
  const Texture* page = Sprites::Get("shaded/glow").texture;
  ASSERT_EQ(Sprites::Get("shaded/dusk").texture, page);
  Make(R"({"position": [4, 3], "Camera": {"height": 6, "background": "#ffffff"}})");
  Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "shaded/glow"}})");
  Renderer::DrawFrame();
  EXPECT_EQ(page->handle, nullptr) << "a disc reads no page";

  class Slices : public Drawable {
   public:
    Bounds DrawBounds() const override { return {{4, 1}, {5, 2}}; }
    void Draw(DrawList& list) override { list.Sliced(Sprites::Get("shaded/dusk"), Affine::From({4, 1}), {1, 1}); }
  };
  Make("{}").Add<Slices>();
  Renderer::DrawFrame();
  EXPECT_NE(page->handle, nullptr);
  ExpectColor(Renderer::Capture(), 45, 45, {0, 255, 0, 255});
}

TEST_F(Pixels, RuntimeTexturesDrawAndUpdate) {
  Make(R"({"position": [4, 3], "Camera": {"height": 6}})");
  const std::uint32_t teal = 0xff9ca722;  // bytes 22 a7 9c ff in memory
  std::vector<std::uint32_t> pixels(4 * 4, teal);
  const Texture* texture = CreateTexture(4, 4, pixels.data());
  const std::uint32_t brass = 0xff3cb5f2;
  std::vector<std::uint32_t> corner(2 * 2, brass);
  UpdateTexture(texture, 2, 0, 2, 2, corner.data());

  class Picture4 : public Drawable {
   public:
    Bounds DrawBounds() const override { return {{0, 0}, {4, 4}}; }
    void Draw(DrawList& list) override {
      Sprite sprite;
      sprite.texture = texture;
      sprite.uv = {{0, 0}, {1, 1}};
      sprite.pixels = {4, 4};
      sprite.pixelsPerUnit = 1;
      sprite.pivot = {0, 0};
      list.Image(sprite, Affine::From({0, 0}));
    }
    const Texture* texture = nullptr;
  };
  Make("{}").Add<Picture4>([&](Picture4& p) { p.texture = texture; });
  Renderer::DrawFrame();
  const Picture picture = Renderer::Capture();
  // World 0 to 4 is pixels x 0 to 40 and y 20 to 60; the brass box is the top right quarter.
  ExpectColor(picture, 5, 55, {0x22, 0xa7, 0x9c, 255});
  ExpectColor(picture, 35, 25, {0xf2, 0xb5, 0x3c, 255});
  DestroyTexture(texture);
}

}  // namespace

namespace {

// The white versions sit on pages of their own: a rig that can flash reads them when asked, not at its first hit.
TEST_F(Pixels, ARigReadsThePagesOfItsWhiteVersionsWhenReadied) {
  Content::Add("atlas/flash", R"({"image": "atlas/other.png", "width": 4, "height": 4, "sprites": {
    "flash/body": {"rect": [0, 0, 4, 4], "ppu": 4, "silhouette": "green"}}})");
  Sprites::Refresh();
  Content::Add("rig/flash",
               "bone root\nslot body bone=root attachment=body\nskin default\n  body body sprite=flash/body\n");
  Renderer::Close();  // to forget what the fixture read
  Renderer::Open(m_renderer);
  const Texture* white = Sprites::Get("flash/body").silhouette->texture;
  ASSERT_NE(white, Sprites::Get("flash/body").texture);

  auto& rig = *Make(R"({"SkeletonAnimation": {"rig": "flash"}})").Get<SkeletonAnimation>();
  EXPECT_EQ(white->handle, nullptr) << "a part's page does not bring in its white one";
  rig.ReadySilhouettes();
  EXPECT_NE(white->handle, nullptr);
}

}  // namespace
