#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kSlices = 3;
constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;
/// Of the view's area: a plain image at least this large (a popup's shade, a tint over the screen) is a backdrop that
/// an opaque panel drawn over it cuts; a smaller one would cost more to check than it saves.
constexpr float kLargestShare = 0.125f;

/// A point of the unit square (0 to 1 from the bottom left) on the sprite's page.
Vec2 PageUv(const Sprite* sprite, Vec2 unit) {
  if (!sprite) return unit;
  return {Lerp(sprite->uv.min.x, sprite->uv.max.x, unit.x), Lerp(sprite->uv.max.y, sprite->uv.min.y, unit.y)};
}

/// Where a ray from the square's centre at `degrees` leaves the unit square.
Vec2 SquareEdge(float degrees) {
  const Vec2 direction = Vec2::FromAngle(degrees);
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f, 0.5f} + direction * reach;
}

}  // namespace

void Image::SetNativeSize() {
  if (const Sprite* shown = ShownSprite()) rect().SetSize(shown->pixels);
}

void Image::SetSprite(const Sprite* picture, bool nativeSize) {
  sprite = picture;
  if (nativeSize) SetNativeSize();
}

const Sprite* Image::ShownSprite() const { return grey && sprite && sprite->grey ? sprite->grey : sprite; }

void Image::Draw(DrawList& list) {
  const Color tint = ShownColor();
  if (tint.a <= 0) return;
  const Sprite* shown = ShownSprite();
  BeginClip(list);
  if (type == Type::Sliced && shown) {
    DrawSliced(list, *shown, tint);
  } else if (type == Type::Filled) {
    DrawFilled(list, shown, tint);
  } else {
    const int first = list.VertexCount();
    DrawSimple(list, shown, tint);
    const Vec2 size = object().World().Box(rect().Local()).Size();
    const Vec2 view = list.View().Size();
    if (size.x * size.y >= kLargestShare * view.x * view.y) list.Backdrop(first);
  }
  EndClip(list);
}

void Image::DrawSimple(DrawList& list, const Sprite* shown, Color tint) {
  const Bounds box = rect().Local();
  const std::array<Corner, 4> corners{{{box.min, PageUv(shown, {0, 0})},
                                       {{box.max.x, box.min.y}, PageUv(shown, {1, 0})},
                                       {box.max, PageUv(shown, {1, 1})},
                                       {{box.min.x, box.max.y}, PageUv(shown, {0, 1})}}};
  Fan(list, shown ? shown->texture : nullptr, corners, tint);
}

void Image::DrawSliced(DrawList& list, const Sprite& shown, Color tint) {
  Bounds box = rect().Local();
  box.max.x = box.min.x + box.Size().x * Clamp01(fillAmount);
  const Vec2 size = box.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // Borders are in sprite pixels, one canvas unit each; a rectangle smaller than its corners shrinks them evenly.
  Bounds border = shown.border;
  const Vec2 borders = border.min + border.max;
  const float shrink = std::min({1.0f, borders.x > 0 ? size.x / borders.x : 1, borders.y > 0 ? size.y / borders.y : 1});
  const std::array<float, kSlices + 1> xs{box.min.x, box.min.x + border.min.x * shrink,
                                          box.max.x - border.max.x * shrink, box.max.x};
  const std::array<float, kSlices + 1> ys{box.min.y, box.min.y + border.min.y * shrink,
                                          box.max.y - border.max.y * shrink, box.max.y};
  const Vec2 pixels = shown.pixels;
  const std::array<float, kSlices + 1> us{0, border.min.x / pixels.x, 1 - border.max.x / pixels.x, 1};
  const std::array<float, kSlices + 1> vs{0, border.min.y / pixels.y, 1 - border.max.y / pixels.y, 1};
  for (int row = 0; row < kSlices; ++row) {
    for (int column = 0; column < kSlices; ++column) {
      const std::array<Corner, 4> corners{
          {{{xs[column], ys[row]}, PageUv(&shown, {us[column], vs[row]})},
           {{xs[column + 1], ys[row]}, PageUv(&shown, {us[column + 1], vs[row]})},
           {{xs[column + 1], ys[row + 1]}, PageUv(&shown, {us[column + 1], vs[row + 1]})},
           {{xs[column], ys[row + 1]}, PageUv(&shown, {us[column], vs[row + 1]})}}};
      Fan(list, shown.texture, corners, tint);
    }
  }
  // An opaque middle, unturned, hides whatever far layers and large backdrops lie behind it.
  const Affine& world = object().World();
  if (shown.opaqueMiddle && tint.a >= 1 && world.xAxis.y == 0 && world.yAxis.x == 0 && !list.Clip() && xs[1] < xs[2] &&
      ys[1] < ys[2]) {
    list.Hides(world.Box({{xs[1], ys[1]}, {xs[2], ys[2]}}));
  }
}

void Image::DrawFilled(DrawList& list, const Sprite* shown, Color tint) {
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const Bounds box = rect().Local();
  const auto corner = [&](Vec2 unit) { return Corner{box.min + box.Size() * unit, PageUv(shown, unit)}; };
  const Texture* texture = shown ? shown->texture : nullptr;
  if (fillMethod != FillMethod::Radial) {
    const bool across = fillMethod == FillMethod::Horizontal;
    const float from = fillOrigin == 0 ? 0 : 1 - amount;
    const float to = from + amount;
    const std::array<Corner, 4> corners =
        across ? std::array<Corner, 4>{corner({from, 0}), corner({to, 0}), corner({to, 1}), corner({from, 1})}
               : std::array<Corner, 4>{corner({0, from}), corner({1, from}), corner({1, to}), corner({0, to})};
    return Fan(list, texture, corners, tint);
  }
  // The sweep starts at the origin's side and goes round by `amount` of a turn, through every corner on the way.
  const float start = -kQuarterTurn + fillOrigin * kQuarterTurn;
  const float sweep = amount * kFullTurn * (clockwise ? -1 : 1);
  std::vector<Corner> corners{corner({0.5f, 0.5f}), corner(SquareEdge(start))};
  // The sides start at multiples of a quarter turn, so the square's corners come every quarter turn from 45 degrees.
  constexpr float kFirstCorner = 45;
  const float direction = clockwise ? -1 : 1;
  for (float along = kFirstCorner; along < std::abs(sweep); along += kQuarterTurn) {
    corners.push_back(corner(SquareEdge(start + direction * along)));
  }
  corners.push_back(corner(SquareEdge(start + sweep)));
  Fan(list, texture, corners, tint);
}

REGISTER_COMPONENT(Image);
