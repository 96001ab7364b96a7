/*
 * Keeps the enabled cameras and the window's sizes, and works out where the picture sits in the
 * window and which world box it shows. Both coordinate conversions rest on Viewport and View,
 * which are worked out afresh at each call, so a resize or a moved camera counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(Camera);

namespace {

constexpr Vec2 kPictureSize{1280, 720};

Vec2 g_pixels = kPictureSize;
Vec2 g_points;
std::vector<Camera*> g_awake;

}  // namespace

Camera* Camera::Main() {
  // With no camera awake the search gives the end, which must not be read.
  const auto newest = std::ranges::max_element(g_awake, {}, &Camera::Id);
  return newest == g_awake.end() ? nullptr : *newest;
}

void Camera::OnEnable() { g_awake.push_back(this); }
void Camera::OnDisable() { std::erase(g_awake, this); }

Bounds Camera::Viewport() {
  const Vec2 window = Screen::Size();
  if (window.x <= 0 || window.y <= 0) return {};
  // A 3440x1440 window has shape 2.39, limited to 2.33: the picture is 3360x1440, with 40 pixels
  // free on each side.
  const float aspect = std::clamp(window.x / window.y, kNarrowest, kWidest);
  const Vec2 shown =
      window.x / window.y > aspect ? Vec2{window.y * aspect, window.y} : Vec2{window.x, window.x / aspect};
  return Bounds::Around(window / 2, shown);
}

Bounds Camera::View() const {
  const Vec2 shown = Viewport().Size();
  const float aspect = shown.y > 0 ? shown.x / shown.y : 1;
  return Bounds::Around(Center(), {height * aspect, height});
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Bounds port = Viewport();
  const Bounds view = View();
  const float units_per_pixel = port.Size().y > 0 ? height / port.Size().y : 0;
  // Screen y grows downwards and world y upwards, so y counts from the view's top edge.
  return {view.min.x + (screen.x - port.min.x) * units_per_pixel,
          view.max.y - (screen.y - port.min.y) * units_per_pixel};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Bounds port = Viewport();
  const Bounds view = View();
  const float pixels_per_unit = height > 0 ? port.Size().y / height : 0;
  return {port.min.x + (world.x - view.min.x) * pixels_per_unit, port.min.y + (view.max.y - world.y) * pixels_per_unit};
}

Vec2 Screen::Size() { return g_pixels; }
void Screen::SetSize(Vec2 pixels) { g_pixels = pixels; }
// Until both point sizes are positive the pixel size stands in, and points count as pixels.
Vec2 Screen::LogicalSize() { return g_points.x > 0 && g_points.y > 0 ? g_points : g_pixels; }
void Screen::SetLogicalSize(Vec2 points) { g_points = points; }

Vec2 Screen::FromLogical(Vec2 points) {
  const Vec2 logical = LogicalSize();
  return {points.x * g_pixels.x / logical.x, points.y * g_pixels.y / logical.y};
}
