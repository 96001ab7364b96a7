/*
 * Scrolls by moving the content's local position and reads the distance back from it, so no
 * separate offset is stored. Dragging, gliding and page turns go through ScrollTo, which holds the
 * content within Reach. A drag stops a running page turn and records its speed on the way. On
 * release that speed helps to pick a page with `snap`, or is left for OnUpdate to glide on.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace {

/// The box of `rect` in its parent's space.
Bounds InParent(Rect& rect) {
  const Bounds local = rect.Local();
  const Vec2 at = rect.object().LocalPosition();
  return {local.min * rect.object().LocalScale() + at, local.max * rect.object().LocalScale() + at};
}

}  // namespace

Vec2 ScrollView::Reach() {
  Rect* own = Get<Rect>();
  if (!content || !own) return {};
  const Vec2 window = own->Size();
  const Vec2 inner = InParent(*content).Size();
  return {horizontal ? std::max(0.0f, inner.x - window.x) : 0, vertical ? std::max(0.0f, inner.y - window.y) : 0};
}

Vec2 ScrollView::Start() {
  // The content's left edge on the window's left, its top on the window's top.
  const Bounds window = Get<Rect>()->Local();
  const Bounds box = InParent(*content);
  const Vec2 at = content->object().LocalPosition();
  // The current position cancels out, so the start is the same however far the content is
  // scrolled: at 50, with its left edge at -250 and the window's at -100, it is 50 - 100 + 250 =
  // 200.
  return {at.x + window.min.x - box.min.x, at.y + window.max.y - box.max.y};
}

Vec2 ScrollView::Scrolled() {
  if (!content || !Get<Rect>()) return {};
  // Place may move the content, so it runs before the position is read.
  content->Place();
  const Vec2 offset = content->object().LocalPosition() - Start();
  return {-offset.x, offset.y};
}

void ScrollView::ScrollTo(Vec2 scrolled) {
  if (!content || !Get<Rect>()) return;
  const Vec2 reach = Reach();
  scrolled = {std::clamp(scrolled.x, 0.0f, reach.x), std::clamp(scrolled.y, 0.0f, reach.y)};
  content->object().SetLocalPosition(Start() + Vec2{-scrolled.x, scrolled.y});
}

Vec2 ScrollView::PageSize() {
  Rect* own = Get<Rect>();
  return {pageSize.x > 0 ? pageSize.x : own->Size().x, pageSize.y > 0 ? pageSize.y : own->Size().y};
}

int ScrollView::PageCount() {
  const Vec2 reach = Reach();
  const Vec2 page = PageSize();
  const float travel = horizontal ? reach.x / page.x : reach.y / page.y;
  // A part page counts as a page: travel of 1.5 gives 3. The small margin keeps a travel of
  // 2.0002, off by rounding, from adding a fourth.
  return 1 + static_cast<int>(std::ceil(travel - 1e-3f));
}

int ScrollView::Page() {
  const Vec2 scrolled = Scrolled();
  const Vec2 page = PageSize();
  return static_cast<int>(std::lround(horizontal ? scrolled.x / page.x : scrolled.y / page.y));
}

void ScrollView::ShowPage(int page, bool animate) {
  page = std::clamp(page, 0, PageCount() - 1);
  const Vec2 size = PageSize();
  const Vec2 goal = horizontal ? Vec2{page * size.x, Scrolled().y} : Vec2{Scrolled().x, page * size.y};
  m_snap.Kill();
  m_velocity = {};
  if (animate) {
    // The interface goes on while the game is paused.
    m_snap = TweenValue(Scrolled(), goal, kSnapSeconds, [this](Vec2 at) { ScrollTo(at); }).InRealTime();
  } else {
    ScrollTo(goal);
  }
  // Listeners hear of the page when the turn starts, not when the tween arrives.
  if (page == m_shownPage) return;
  m_shownPage = page;
  pageChangedEvent.Raise(page);
  if (onPage) onPage(page);
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  m_snap.Kill();
  m_dragging = true;
  m_velocity = {};
  m_pageAtDrag = Page();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 moved = object().World().Inverse().Vector(event.delta);
  const Vec2 step{horizontal ? -moved.x : 0, vertical ? moved.y : 0};
  ScrollTo(Scrolled() + step);
  const float seconds = Clock::RealDelta();
  if (seconds > 0) m_velocity = step / seconds;
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  m_dragging = false;
  if (!snap) return;
  const float speed = horizontal ? m_velocity.x : m_velocity.y;
  int page = Page();
  // A flick counts from the page where the drag began, not the nearest one, so a long quick drag
  // from page 2 still goes to 3 or 1. ShowPage clamps the result at the ends.
  if (std::abs(speed) >= kFlickSpeed) page = m_pageAtDrag + (speed > 0 ? 1 : -1);
  Settle(page);
}

void ScrollView::Settle(int page) { ShowPage(page, true); }

void ScrollView::OnUpdate() {
  if (m_dragging || snap || !inertia || m_velocity.Length() < kStopSpeed) return;
  const float seconds = Clock::RealDelta();
  ScrollTo(Scrolled() + m_velocity * seconds);
  // Raising to the elapsed time makes the slowing independent of the frame rate: two steps of half
  // a second keep about 0.367 each, 0.135 together.
  m_velocity *= std::pow(kGlideKept, seconds);
}

REGISTER_COMPONENT(ScrollView);
