/*
 * Drags, flicks and jumps through scroll views and checks where the content comes to rest, which
 * page is reported and which rows show which entries. The paged tests tell slow drags from flicks
 * by the number of frames a drag takes. The endless list is checked through its fill event, which
 * records the entry last given to each row object.
 */
#include "engine/ui/button.h"
#include "engine/ui/endless_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

class ScrollTest : public UiTest {
 protected:
  /// Drags finger 0 along x from `from` to `to` canvas units in `steps` frames.
  void Drag(float from, float to, int steps) {
    Down(0, ScreenAt(*canvas, {from, 0}));
    // The last step lands exactly on `to`. Fewer steps over the same distance mean a faster
    // finger, and at least one is needed to move at all.
    for (int step = 1; step <= steps; ++step) Move(0, ScreenAt(*canvas, {Lerp(from, to, step / float(steps)), 0}));
    Up(0, ScreenAt(*canvas, {to, 0}));
  }

  Object* canvas = nullptr;
};

TEST_F(ScrollTest, PagedListSnapsToTheNearestPageOrTurnsOneOnAFlick) {
  canvas = &MakeCanvas(R"({"pages": {"Rect": {"size": [400, 200]}, "Image": {},
    "ScrollView": {"content": "strip", "horizontal": true, "vertical": false, "snap": true},
    "children": {"strip": {"Rect": {"anchors": [0, 0.5], "pivot": [0, 0.5], "size": [1200, 200]},
      "children": {"button": {"Rect": {"anchored": [200, 0]}, "Image": {}, "Button": {}}}}}}})");
  ScrollView& pages = *canvas->Find("pages")->Get<ScrollView>();
  std::vector<int> shown;
  pages.pageChangedEvent.Subscribe(&pages, [&](int page) { shown.push_back(page); });
  // A strip 1200 wide seen through a window of 400 makes three pages.
  ASSERT_EQ(pages.PageCount(), 3);

  // 250 units is more than half a page of 400, so even this slow drag settles on the next page.
  Drag(100, -150, 30);
  RunSeconds(0.4f);
  EXPECT_NEAR(pages.Scrolled().x, 400, 0.5f);
  EXPECT_EQ(pages.Page(), 1);

  Drag(100, 50, 30);
  RunSeconds(0.4f);
  EXPECT_NEAR(pages.Scrolled().x, 400, 0.5f) << "a short slow drag falls back";

  // 150 units is less than half a page, so only the speed can turn it.
  Drag(100, -50, 2);
  RunSeconds(0.4f);
  EXPECT_NEAR(pages.Scrolled().x, 800, 0.5f) << "a flick turns a page";

  Drag(-100, 150, 2);
  Drag(-100, 150, 2);
  Drag(-100, 150, 2);
  RunSeconds(0.4f);
  EXPECT_NEAR(pages.Scrolled().x, 0, 0.5f) << "never past the first page";
  // The slow drag that fell back reports nothing, and neither does the third flick, which starts
  // with page 0 already reached.
  EXPECT_THAT(shown, ElementsAre(1, 2, 1, 0));
}

TEST_F(ScrollTest, DraggingAButtonScrollsInsteadOfClicking) {
  canvas = &MakeCanvas(R"({"list": {"Rect": {"size": [400, 400]},
    "ScrollView": {"content": "rows", "inertia": false},
    "children": {"rows": {"Rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 1000]},
      "children": {"row": {"Rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 400]}, "Image": {},
                           "Button": {}}}}}}})");
  Button& row = *canvas->Find("list/rows/row")->Get<Button>();
  int clicks = 0;
  row.clickedEvent.Subscribe(&row, [&] { ++clicks; });
  ScrollView& list = *canvas->Find("list")->Get<ScrollView>();

  Down(0, ScreenAt(*canvas, {0, 0}));
  Move(0, ScreenAt(*canvas, {0, 100}));
  Up(0, ScreenAt(*canvas, {0, 100}));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list.Scrolled().y, 100, 0.5f);

  // The content is 1000 high and the window 400, so scrolling stops at 600. The row covers the
  // first 400 of the content and is then wholly above the window.
  list.ScrollTo({0, 5000});
  EXPECT_NEAR(list.Scrolled().y, 600, 0.5f) << "the bottom of the content stops at the bottom of the window";
  Tap(ScreenAt(*canvas, {0, 190}));
  EXPECT_EQ(clicks, 0) << "the row has scrolled out of the window, where it is clipped";
}

TEST_F(ScrollTest, EndlessListRecyclesAFewRowsAcrossManyEntries) {
  canvas = &MakeCanvas(R"({"list": {"Rect": {"size": [400, 300]},
    "ScrollView": {"content": "rows", "inertia": false}, "EndlessList": {"item": "rows/item", "itemSize": 100},
    "children": {"rows": {"Rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 0]},
      "children": {"item": {"Rect": {"size": [400, 100]}, "active": false}}}}}})");
  EndlessList& list = *canvas->Find("list")->Get<EndlessList>();
  ScrollView& scroll = *canvas->Find("list")->Get<ScrollView>();
  std::map<const Object*, int> filled;
  int fills = 0;
  list.fillEvent.Subscribe(&list, [&](Object* row, int index) {
    filled[row] = index;
    ++fills;
  });
  // The subscription has to come first, so that the first fills are recorded as well.
  list.SetCount(1000);
  RunFrames();
  const std::size_t rows = list.RowCount();
  // A window of 300 shows at most four rows of 100 at once, two of them in part; the limit leaves
  // two to spare.
  EXPECT_LE(rows, 6u);
  EXPECT_EQ(filled[list.RowFor(0)], 0);

  // Each jump passes 25 entries, more than there are rows, so no row can keep its old entry. The
  // offsets are whole multiples of 100, so the top entry lines up exactly with the window's upper
  // edge.
  for (float y = 0; y <= 50000; y += 2500) {
    scroll.ScrollTo({0, y});
    RunFrames();
    const int top = static_cast<int>(y / 100);
    Object* row = list.RowFor(top);
    ASSERT_TRUE(row) << "entry " << top;
    EXPECT_EQ(filled[row], top);
    EXPECT_TRUE(row->IsActive());
    EXPECT_NEAR(row->Get<Rect>()->WorldBounds().max.y, canvas->Find("list")->Get<Rect>()->WorldBounds().max.y, 1e-3f);
  }
  EXPECT_EQ(list.RowCount(), rows) << "rows are handed round, never added";
  fills = 0;
  scroll.ScrollTo(scroll.Scrolled() + Vec2{0, 100});
  RunFrames();
  EXPECT_EQ(fills, 1) << "one row in, one row out";
  scroll.ScrollTo({0, 1e9f});
  RunFrames();
  // Scrolling far past the end stops at the last entry, index 999; an index equal to the count has
  // no row.
  EXPECT_TRUE(list.RowFor(999));
  EXPECT_FALSE(list.RowFor(1000));
}

}  // namespace
