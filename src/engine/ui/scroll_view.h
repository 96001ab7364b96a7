#pragma once

#include "engine/ui/clip_rect.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

/// A window onto a larger `content` element that fingers drag, clipped to its own rectangle. The content stays within
/// reach: it never leaves a gap at either end, and one smaller than the window sits at its top or left. With `snap` it
/// settles on whole pages when let go, a flick turning one page on.
class ScrollView : public ClipRect, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("content", content)("horizontal", horizontal)("vertical", vertical)("inertia", inertia)("snap", snap)(
        "pageSize", pageSize)("onPage", onPage);
  }

  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return true; }

  /// How far the content has moved from its start, in canvas units, rightwards and upwards of travel.
  Vec2 Scrolled();
  /// Moves the content that far, kept within reach.
  void ScrollTo(Vec2 scrolled);
  /// The page nearest to where the content stands.
  int Page();
  int PageCount();
  void ShowPage(int page, bool animate = true);
  /// Window units of one page: the window's own size unless set.
  Vec2 PageSize();

  Event<int> pageChangedEvent;
  Callback onPage;
  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  /// Glides on after a flick, slowing down.
  bool inertia = true;
  bool snap = false;
  Vec2 pageSize;

 private:
  static constexpr float kSnapSeconds = 0.25f;
  /// Canvas units a second above which letting go turns the page.
  static constexpr float kFlickSpeed = 600;
  /// The share of gliding speed kept after one second.
  static constexpr float kGlideKept = 0.135f;
  static constexpr float kStopSpeed = 1;

  void OnDragBegin(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override;
  void OnUpdate() override;

  /// The longest way the content can travel on each axis.
  Vec2 Reach();
  /// The content's start position, where `Scrolled` is zero.
  Vec2 Start();
  void Settle(int page);

  Vec2 m_velocity;
  bool m_dragging = false;
  int m_pageAtDrag = 0;
  int m_shownPage = 0;
  Tween m_snap;
};
