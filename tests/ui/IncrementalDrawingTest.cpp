// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A list drawn on the picture only where it changed must leave exactly the pixels that drawing
// the whole list over the picture leaves.
#include <gtest/gtest.h>

#include <type_traits>

#include <QColor>
#include <QImage>
#include <functional>
#include <random>
#include <vector>

#include "AnimationRun.h"
#include "PointItem.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "RasterCanvasAccess.h"
#include "ports/DrawList.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {
namespace {

// The incremental drawing follows its own canvas's frame, so a copy of a canvas would draw in
// the original's: a canvas can be neither copied nor moved.
static_assert(!std::is_copy_constructible_v<ui::RasterCanvas> && !std::is_copy_assignable_v<ui::RasterCanvas> &&
              !std::is_move_constructible_v<ui::RasterCanvas> && !std::is_move_assignable_v<ui::RasterCanvas>);

// Two pictures given the same operations; lists go to the incremental one through DrawItems and
// to the other one through the plain drawing.
class TwoPictures {
 public:
  // The frame spans 41 units over 787 pixels and 18 units over 342, so a unit is about 19 pixels
  // both ways; 0.05 in the cases below is about one pixel. The callback is set after the frame, so
  // setting the frame records nothing. It captures this, which stays valid because the canvas
  // members make the class impossible to copy or move.
  TwoPictures() {
    Both([](Canvas& c) { c.SetFrame(-1, 14, 40, -4); });
    incremental.onChanged = [this] { changed_.push_back(incremental.TakeChanged()); };
  }
  void List(const DrawList& items) {
    // The deep copy has to be taken, and the old rectangles dropped, before the list is drawn:
    // ChangesReported compares exactly this state with the one afterwards.
    before_ = incremental.Image().copy();
    changed_.clear();
    incremental.DrawItems(items);
    // Neither picture is cleared first, so whatever earlier lists and operations left stays part
    // of the comparison. An item missing from the new list keeps its pixels unless something else
    // covers them.
    DrawItemsPlainly(items, plain);
  }
  // The operation runs twice, once on each canvas, so it must do the same both times and keep no
  // state of its own between the calls.
  void Both(const std::function<void(ui::RasterCanvas&)>& operation) {
    operation(incremental);
    operation(plain);
  }
  testing::AssertionResult Same() const {
    const QImage &a = incremental.Image(), &b = plain.Image();
    // The whole images are compared first; the slow search pixel by pixel runs only to describe a
    // failure.
    if (a == b) return testing::AssertionSuccess();
    int differing = 0, firstX = -1, firstY = -1;
    // Rows are the outer loop, so the first difference is the leftmost one in the topmost
    // differing row. The count is raised after its test, so only the first hit sets the position
    // while the later ones are just counted.
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                                       << "): " << QColor(a.pixel(firstX, firstY)).name().toStdString()
                                       << " instead of " << QColor(b.pixel(firstX, firstY)).name().toStdString();
  }
  // Every pixel the last list changed lies in a rectangle reported to the screen.
  testing::AssertionResult ChangesReported() const {
    // The check goes one way: a rectangle may be larger than what changed in it, but a changed
    // pixel outside them all fails. It needs an earlier List, as before_ is a null image until
    // then, and belongs right after it, before other drawing alters the picture.
    const QImage& after = incremental.Image();
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before_.pixel(x, y) &&
            std::none_of(changed_.begin(), changed_.end(), [&](const QRect& r) { return r.contains(x, y); }))
          return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed unreported";
    return testing::AssertionSuccess();
  }
  // Holds what was reported since the last List began, in the order of the reports; the next List
  // empties it.
  const std::vector<QRect>& Changed() const { return changed_; }

  // Both canvases start with the same size, background and font, so a later difference can only
  // come from how the lists were drawn.
  ui::RasterCanvas incremental{QSize(787, 342), Qt::white, ui::PictureFont()};
  ui::RasterCanvas plain{QSize(787, 342), Qt::white, ui::PictureFont()};

 private:
  QImage before_;
  std::vector<QRect> changed_;
};

// Draws the same thing on both pictures outside any list, chosen by the remainder of n by 3. The
// print sets no position of its own, so it shows whether both ways of drawing a list leave the
// position at the same place.
void Unrelated(TwoPictures& pictures, int n) {
  switch (n % 3) {
    case 0: pictures.Both([](Canvas& c) { c.Line(-1, -4, 40, 14, {0, 0, 0}); }); break;
    case 1: pictures.Both([](Canvas& c) { c.Print("after the list"); }); break;  // at the position the list left
    case 2: pictures.Both([](Canvas& c) { c.Circle(10, 5, 3, {12, 34, 56}); }); break;
  }
}

// ---- A run, refresh after refresh -------------------------------------------------------------

struct RunCase {
  const char* name;
  // The state before the first refresh. The test works on a copy, as it toggles fields and a
  // refresh depends on the one before it.
  AnimationRun run;
  double refreshStep;  // in periods
  friend void PrintTo(const RunCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("run", c.run)("refresh step", c.refreshStep);
  }
};

class RunRefreshTest : public testing::TestWithParam<RunCase> {};

// After every refresh, including label and sine toggling and other drawing between refreshes.
TEST_P(RunRefreshTest, EveryRefreshMatchesThePlainDrawing) {
  TwoPictures pictures;
  AnimationRun run = GetParam().run;
  int refresh = 0;
  // The step decides how many refreshes there are. Even the coarsest one, 0.13, gives 36 of them,
  // numbered 0 to 35, so the toggles at 15, 22, 26 and 30 are reached in every case.
  for (double t = 0; t < 4.6; t += GetParam().refreshStep, ++refresh) {
    // The labels change at 15 and change back at 30, so their texts both leave the list and return
    // to it in the middle of a run. The sine does the same at 22 and 26.
    if (refresh == 15 || refresh == 30) run.labels = !run.labels;  // Check9
    if (refresh == 22 || refresh == 26) run.sine = !run.sine;      // Check4
    // True for refreshes 9, 26, 43, 60 and so on; dividing by 17 gives 0, 1, 2, 3, so the line,
    // the print and the circle take turns. At 26 the print falls together with the sine toggle.
    if (refresh % 17 == 9) Unrelated(pictures, refresh / 17);
    pictures.List(run.Refresh(t));
    // ASSERT ends the run at the first bad refresh, since a wrong pixel could stay on the picture
    // and fail the following ones too.
    ASSERT_TRUE(pictures.Same()) << "refresh " << refresh << " at t = " << t;
    ASSERT_TRUE(pictures.ChangesReported()) << "refresh " << refresh << " at t = " << t;
  }
  // The position the last list left is where the plain drawing leaves it.
  Unrelated(pictures, 1);
  EXPECT_TRUE(pictures.Same());
}

// Starts from a default run and lets the function change a few fields, so each row of the table
// below names only what sets it apart.
AnimationRun Run(std::function<void(AnimationRun&)> change) {
  AnimationRun run;
  change(run);
  return run;
}

// Rightward passes empty braces, which is the default run; the others alter its speeds, spans,
// direction or starting points. The last argument makes the case name the test name, so the names
// must be unique and hold only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunRefreshTest,
    testing::Values(RunCase{"Rightward", {}, 0.07},
                    RunCase{"Leftward", Run([](auto& r) { r.sign = -1, r.sourceStart = 37, r.receiverStart = 34; }),
                            0.09},
                    RunCase{"StandingSource", Run([](auto& r) { r.periodSpan = 0, r.receiverSpeed = 0; }), 0.11},
                    RunCase{"DenseSine", Run([](auto& r) { r.periodSpan = 0.35, r.soundSpeed = 4; }), 0.05},
                    RunCase{"FrontBeyondPicture", Run([](auto& r) { r.soundSpeed = 60; }), 0.13},
                    RunCase{"RunsOffThePicture", Run([](auto& r) { r.periodSpan = 14; }), 0.1}),
    [](const auto& info) { return info.param.name; });

// ---- Edge cases: sequences of lists and other drawing -----------------------------------------

using Step = std::function<void(TwoPictures&)>;

// The step owns its list, because it runs long after the table that made it was built. The lambda
// is not mutable, so the list stays unchanged and the step can be run again.
Step ListOf(DrawList items) {
  return [items = std::move(items)](TwoPictures& p) { p.List(items); };
}
// Wraps drawing that does not go through a list, applied to both canvases by Both.
Step Operation(std::function<void(ui::RasterCanvas&)> operation) {
  return [operation = std::move(operation)](TwoPictures& p) { p.Both(operation); };
}

// Makes the list of one refresh without a whole run: RunAt(2.5) refreshes a new run at 2.45, drops
// that list and returns the one for 2.5. No state carries over between calls, and the cases that
// draw the same list twice rely on equal arguments giving equal lists.
DrawList RunAt(double t, bool labels = true) {
  AnimationRun run;
  run.labels = labels;
  run.Refresh(t - 0.05);  // the front of the refresh before
  return run.Refresh(t);
}

// Taking the smaller of the two numbers keeps resize from growing a short list with default items.
DrawList FirstItems(DrawList items, std::size_t count) {
  items.resize(std::min(count, items.size()));
  return items;
}

// The defaults let a sequence vary one value at a time: Sine(2000) and then Sine(4000) differ in
// the count alone.
DrawItem Sine(std::int32_t count, double scale = 1, double span = 6) {
  return DrawItem::MakeSine({count, span, 2, scale}, {0, 250, 0});
}

// Neither NaN nor infinity has a defined conversion to an integer pixel position, and NaN is not
// even equal to itself, which matters wherever items are compared by value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Coordinates far beyond the frame, or not finite at all, next to texts near its edges. The shift
// changes most of the items a little from list to list, while the sines with 1e300 and NaN stay as
// they are. The case passes 0.5 twice in a row to cover a repeated list as well.
DrawList FarItems(double shift) {
  return {DrawItem::MakeLine(-1e6, -1e6 + shift, 1e6, 1e6, {10, 20, 30}),
          DrawItem::MakeLine(1e9, 3, 2e9 + shift, 4, {40, 0, 0}),
          DrawItem::MakeLine(5, 5, 1e12 + shift, 5, {0, 40, 0}),
          DrawItem::MakeLine(kNaN, 1, 3 + shift, 4, {0, 0, 40}),
          DrawItem::MakeCircle(1e7 + shift, 0, 1, {90, 0, 0}),
          DrawItem::MakeCircle(kInf, 0, 1 + shift, {90, 0, 0}),
          DrawItem::MakeCircle(5, 5, kNaN, {90, 0, 0}),
          PointItem(1e8, 5 + shift, {0, 90, 0}),
          PointItem(-1.2 - shift, 5, {0, 90, 0}),  // a pixel left of the picture
          DrawItem::MakeText(1e7, 3 + shift, "far"),
          DrawItem::MakeText(-3 + shift, 5, "at the left edge"),
          DrawItem::MakeText(39.5 - shift, -3.8, "at the bottom right corner"),
          DrawItem::MakeSine({2000, 1e300, 2, 1}, {0, 0, 90}),
          DrawItem::MakeSine({2000, 6, kNaN, 1}, {0, 0, 90}),
          DrawItem::MakeSine({2000, 6, 2 + shift, kInf}, {0, 0, 90})};
}

// The radii reach thousands of units, tens of thousands of pixels, while only a short arc can
// cross the picture. The third circle has its leftmost point at 2020 - 2000 = 20; growing by 3
// moves that to 17. The last circle has radius 0 and never changes.
DrawList HugeCircles(double grow) {
  return {DrawItem::MakeCircle(20, 5, 1000 + grow, {255, 0, 0}),       // around the whole picture
          DrawItem::MakeCircle(20, 5, 25 + grow, {0, 255, 0}),         // partly inside
          DrawItem::MakeCircle(2020, 5, 2000 + grow, {0, 0, 255}),     // nearly straight through it
          DrawItem::MakeCircle(-5000, 5, 5030 + grow, {255, 0, 255}),  // the same from the left
          DrawItem::MakeCircle(20, 5, 0, {9, 9, 9})};
}

// Both lists hold the same three items in another order. The lines cross at (15, 5), where the
// later one wins: blue if red comes first, otherwise red, which then also lies over the text.
// Comparing items without regard to their order would miss this.
DrawList Crossing(bool redFirst) {
  DrawItem red = DrawItem::MakeLine(0, 0, 30, 10, {255, 0, 0}), blue = DrawItem::MakeLine(0, 10, 30, 0, {0, 0, 255});
  DrawItem text = DrawItem::MakeText(14, 6, "over both");
  return redFirst ? DrawList{red, blue, text} : DrawList{blue, text, red};
}

// Builds 60 circles around one point, where every third, from index 0, is the larger green one and
// the rest are equal red ones. So many equal items give many ways to match two lists. A blue
// circle inserted at 31 moves all the later ones by one place; a negative index inserts nothing.
DrawList RepeatedPoints(int insertAt) {
  DrawList items(60, DrawItem::MakeCircle(10, 5, 0.2, {250, 0, 0}));
  for (int k = 0; k < 60; k += 3) items[k] = DrawItem::MakeCircle(10, 5, 0.6, {0, 250, 0});
  if (insertAt >= 0) items.insert(items.begin() + insertAt, DrawItem::MakeCircle(10, 5, 0.4, {0, 0, 250}));
  return items;
}

// Horizontal lines as the paths along x are, `grow` longer: from beyond the left edge, across
// tiles, to beyond the right edge, drawn from either end, one a single pixel, some just above or
// below the picture, one on its last row.
DrawList HorizontalLines(double grow) {
  // Growing by 0.05 lengthens a line by about one pixel, and -1.3 shortens it. The fourth line
  // moves both ends, so its pixel wanders instead of growing. The last line begins at 41, right of
  // the frame's edge at 40, and only -1.3 brings its start into the picture, at 39.7.
  return {DrawItem::MakeLine(-5, 5, 3 + grow, 5, {255, 0, 0}),
          DrawItem::MakeLine(30 + grow, 7.3, 2.05, 7.3, {0, 0, 255}),
          DrawItem::MakeLine(0.5, 5, 39 + grow, 5, {0, 160, 0}),
          DrawItem::MakeLine(10 + grow, 2, 10 + grow, 2, {90, 0, 90}),
          DrawItem::MakeLine(-2, 14.03, 50, 14.03, {0, 90, 90}),
          DrawItem::MakeLine(-2, -3.99, 30 + grow, -3.99, {0, 90, 90}),
          DrawItem::MakeLine(-2, -4.2, 30 + grow, -4.2, {90, 90, 0}),
          DrawItem::MakeLine(41 + grow, 1, 60, 1, {90, 90, 0})};
}

struct SequenceCase {
  // Becomes the test name, so it must be unique in the table. Only the number of steps is printed,
  // since a std::function has no readable value.
  const char* name;
  std::vector<Step> steps;
  friend void PrintTo(const SequenceCase& c, std::ostream* os) { RowPrinter(os, c.name)("steps", c.steps.size()); }
};

class ListSequenceTest : public testing::TestWithParam<SequenceCase> {};

// Runs all steps on one pair of pictures, so each step meets what the earlier ones left. Only the
// pixels are compared here; the reported rectangles are checked by the run test and the random
// test.
TEST_P(ListSequenceTest, EveryStepMatchesThePlainDrawing) {
  TwoPictures pictures;
  int step = 0;
  for (const Step& s : GetParam().steps) {
    s(pictures);
    ASSERT_TRUE(pictures.Same()) << "after step " << step;
    ++step;
  }
}

// Each case disturbs something a list could wrongly take over from the list before. While the clip
// is narrow, for instance, the lists leave out the pixels beyond it, and these must appear once
// the clip is wide again, even for items that did not change meanwhile. The third frame change
// sets the frame already in force.
INSTANTIATE_TEST_SUITE_P(
    Edges, ListSequenceTest,
    testing::Values(
        SequenceCase{"EmptyList", {ListOf({}), ListOf(RunAt(2.5)), ListOf({}), ListOf(RunAt(2.6)), ListOf({})}},
        SequenceCase{"SameListTwice", {ListOf(RunAt(3.2)), ListOf(RunAt(3.2)), ListOf(RunAt(3.2))}},
        SequenceCase{"ListShrinks",
                     {ListOf(RunAt(3.5)), ListOf(FirstItems(RunAt(3.5), 400)), ListOf(FirstItems(RunAt(3.5), 3)),
                      ListOf(RunAt(3.6)), ListOf(RunAt(1.5))}},
        SequenceCase{
            "LabelsComeAndGo",
            {ListOf(RunAt(3.5, false)), ListOf(RunAt(3.5, true)), ListOf(RunAt(3.6, false)), ListOf(RunAt(3.6, true))}},
        SequenceCase{"FarOffItems",
                     {ListOf(FarItems(0)), ListOf(FarItems(0.5)), ListOf(FarItems(0.5)), ListOf(FarItems(1))}},
        SequenceCase{"HugeCircles", {ListOf(HugeCircles(0)), ListOf(HugeCircles(0.7)), ListOf(HugeCircles(3))}},
        SequenceCase{
            "ClearBetweenLists",
            {ListOf(RunAt(2.2)), Operation([](auto& c) { c.Clear(); }), ListOf(RunAt(2.3)), ListOf(RunAt(2.4))}},
        SequenceCase{"PlainDrawingBetweenLists",
                     {ListOf(RunAt(1.2)), Operation([](auto& c) {
                        // Drawn over the list's pixels, so the next list has to cover it again
                        // wherever its items lie, including the items that did not change.
                        c.Line(0, 6, 30, 6, {5, 5, 5});
                      }),
                      ListOf(RunAt(1.3)), Operation([](auto& c) {
                        // From here on the lists before and after each operation are both
                        // RunAt(1.3). Comparing the lists alone would find nothing to draw and
                        // leave the foreign marks on top.
                        c.SetPosition(8, 7);
                        c.Print("between");
                      }),
                      ListOf(RunAt(1.3)), Operation([](auto& c) {
                        c.Point(3, 1, {255, 255, 0});
                      }),
                      ListOf(RunAt(1.3)), Operation([](auto& c) {
                        c.Circle(2, 6, 1, {0, 255, 255});
                      }),
                      ListOf(RunAt(1.3))}},
        SequenceCase{"FrameChangesBetweenLists",
                     {ListOf(RunAt(1.7)), Operation([](auto& c) { c.SetFrame(0, 10, 20, 0); }), ListOf(RunAt(1.8)),
                      Operation([](auto& c) { c.SetFrame(-1, 14, 40, -4); }), ListOf(RunAt(1.9)),
                      Operation([](auto& c) { c.SetFrame(-1, 14, 40, -4); }), ListOf(RunAt(2.0))}},
        SequenceCase{"ClipNarrowedBetweenLists",
                     {ListOf(RunAt(2.7)),
                      Operation([](auto& c) { ui::RasterCanvasAccess::SetClip(c, QRect(100, 50, 200, 100)); }),
                      ListOf(RunAt(2.8)), ListOf(RunAt(2.9)),
                      Operation([](auto& c) { ui::RasterCanvasAccess::SetClip(c, c.Image().rect()); }),
                      ListOf(RunAt(3.0)), ListOf(RunAt(3.1))}},
        SequenceCase{
            "PictureChangedDirectly",
            {ListOf(RunAt(3.3)), Operation([](auto& c) { ui::RasterCanvasAccess::MutableImage(c).fill(Qt::yellow); }),
             ListOf(RunAt(3.4))}},
        SequenceCase{"HorizontalLinesGrow",
                     {ListOf(HorizontalLines(0)), ListOf(HorizontalLines(0.05)), ListOf(HorizontalLines(0.9)),
                      ListOf(HorizontalLines(2.6)), ListOf(HorizontalLines(-1.3))}},
        // At the bottom of the list an item that moves off or goes leaves its pixels to the item
        // below it, which changed too but still covers them.
        SequenceCase{
            "UpperItemUncoversALowerOne",
            {ListOf({DrawItem::MakeLine(0, 5, 30, 5, {0, 0, 255}), DrawItem::MakeLine(0, 5, 30, 5, {255, 0, 0})}),
             ListOf({DrawItem::MakeLine(0, 5, 31, 5, {0, 0, 255}), DrawItem::MakeLine(0, 6, 30, 6, {255, 0, 0})}),
             ListOf({DrawItem::MakeLine(0, 6, 31, 6, {0, 0, 255}), DrawItem::MakeLine(0, 6, 30, 6, {255, 0, 0})}),
             ListOf({DrawItem::MakeLine(0, 6, 32, 6, {0, 0, 255})})}},
        SequenceCase{"ItemsChangeOrder", {ListOf(Crossing(true)), ListOf(Crossing(false)), ListOf(Crossing(true))}},
        SequenceCase{
            "ColourChangesInPlace",
            {ListOf({DrawItem::MakeCircle(10, 5, 3, {255, 0, 0}), DrawItem::MakeSine({4000, 6, 2, 1}, {0, 250, 0})}),
             ListOf({DrawItem::MakeCircle(10, 5, 3, {0, 0, 255}), DrawItem::MakeSine({4000, 6, 2, 1}, {9, 9, 9})}),
             ListOf({DrawItem::MakeCircle(10, 5, 3, {0, 0, 255}), DrawItem::MakeSine({6000, 6, 2, 1}, {0, 250, 0})})}},
        SequenceCase{"KindChangesInPlace",
                     {ListOf({PointItem(10, 5, {255, 0, 0})}), ListOf({DrawItem::MakeText(10, 5, "")}),
                      ListOf({DrawItem::MakeCircle(10, 5, 0, {0, 0, 255})}), ListOf({PointItem(10, 5, {255, 0, 0})})}},
        SequenceCase{"RepeatedItems",
                     {ListOf(RepeatedPoints(-1)), ListOf(RepeatedPoints(31)), ListOf(RepeatedPoints(2)),
                      ListOf(RepeatedPoints(-1))}},
        SequenceCase{"SineGrowsShrinksAndChanges",
                     {ListOf({Sine(2000)}), ListOf({Sine(4000)}), ListOf({Sine(3000)}), ListOf({Sine(3000, 1.5)}),
                      ListOf({Sine(6000, 1.5, -3)}), ListOf({Sine(8000, 1.5, -3)}), ListOf({Sine(0)}),
                      // points a few pixels apart, off the curves drawn before, one more at a time
                      ListOf({Sine(10, 7, 200)}), ListOf({Sine(11, 7, 200)}), ListOf({Sine(12, 7, 200)})}},
        SequenceCase{
            "TextsChange",
            {ListOf({DrawItem::MakeText(5, 5, "Xn2(3)= 14.2\r\nsecond line"), DrawItem::MakeText(5, 4.5, "over")}),
             ListOf({DrawItem::MakeText(5, 5, "Xn2(3)= 14.3\r\nsecond line"), DrawItem::MakeText(5, 4.5, "over")}),
             ListOf({DrawItem::MakeText(5.1, 5, "Xn2(3)= 14.3\r\n"), DrawItem::MakeText(5, 4.5, "")}),
             Operation([](auto& c) { c.Print("where the texts left the position"); })}}),
    [](const auto& info) { return info.param.name; });

// ---- Random edits -----------------------------------------------------------------------------

DrawItem RandomItem(std::mt19937& random) {
  // The ranges reach one to two units beyond the frame of -1 to 40 by -4 to 14, so some items are
  // cut off or lie outside.
  std::uniform_real_distribution<double> x(-3, 42), y(-5, 15), r(0, 8);
  // Kinds 4 and 5 both fall to the default branch, which makes texts twice as likely as any other
  // kind. The few colours and texts make equal values common.
  std::uniform_int_distribution<int> kind(0, 5), colour(0, 3);
  const Color colours[] = {{255, 0, 0}, {0, 0, 250}, {250, 250, 250}, {200, 200, 200}};
  const Color c = colours[colour(random)];
  switch (kind(random)) {
    case 0: return DrawItem::MakeLine(x(random), y(random), x(random), y(random), c);
    case 1: return DrawItem::MakeCircle(x(random), y(random), r(random), c);
    case 2: return PointItem(x(random), y(random), c);
    case 3: return DrawItem::MakeSine({static_cast<std::int32_t>(r(random) * 500), r(random), x(random), 1}, c);
    default: return DrawItem::MakeText(x(random), y(random), "T" + std::to_string(colour(random)));
  }
}

// Consecutive lists that differ by random insertions, removals, moves, changes and growth.
TEST(IncrementalDrawingTest, RandomlyEditedListsMatchThePlainDrawing) {
  // The fixed seed repeats the same edits each time one build runs, so a failing round can be
  // reproduced. Another standard library may draw other lists, as the standard leaves the method
  // of the distributions open.
  std::mt19937 random(20240611);
  TwoPictures pictures;
  DrawList items;
  for (int k = 0; k < 80; ++k) items.push_back(RandomItem(random));
  for (int round = 0; round < 150; ++round) {
    // No edits at all is one of the five outcomes, so some rounds draw the previous list again.
    std::uniform_int_distribution<int> edits(0, 4), edit(0, 4);
    for (int e = edits(random); e > 0; --e) {
      // The edits can empty the list, and size() - 1 would then wrap around to a huge number.
      // Index 0 is still right for the insertion, and the other edits check the size themselves.
      std::uniform_int_distribution<std::size_t> at(0, items.empty() ? 0 : items.size() - 1);
      const std::size_t k = at(random);
      switch (edit(random)) {
        case 0: items.insert(items.begin() + static_cast<std::ptrdiff_t>(k), RandomItem(random)); break;
        case 1:
          if (!items.empty()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        case 2:
          if (!items.empty()) items[k] = RandomItem(random);
          break;
        case 3:
          // The size has not changed since the range was set, so it can be drawn from again. Both
          // indices may be equal, which leaves the list as it was.
          if (items.size() > 1) std::swap(items[k], items[at(random)]);
          break;
        case 4:
          // Alters the item in its place by a small amount, as the growing paths of a run do.
          // Other kinds stay unchanged.
          if (!items.empty() && items[k].kind == DrawItem::Kind::Sine) items[k].sine.count += 700;
          if (!items.empty() && items[k].kind == DrawItem::Kind::Circle) items[k].c += 0.05;
          break;
      }
    }
    pictures.List(items);
    ASSERT_TRUE(pictures.Same()) << "round " << round;
    ASSERT_TRUE(pictures.ChangesReported()) << "round " << round;
  }
}

// ---- What the incremental drawing reports -------------------------------------------------------

TEST(IncrementalDrawingTest, AnUnchangedListChangesNothing) {
  TwoPictures pictures;
  pictures.List(RunAt(3.3));
  EXPECT_FALSE(pictures.Changed().empty());  // the first list is drawn whole
  // This list is built anew, equal in content but a separate object, so it has to be recognized by
  // its values.
  pictures.List(RunAt(3.3));
  EXPECT_TRUE(pictures.Changed().empty());
}

// Only the tiles along the fronts and the ends of the paths are drawn again.
TEST(IncrementalDrawingTest, AGrowingFrontRedrawsLittleOfThePicture) {
  // The three refreshes belong to one run, so each list continues the one before. Only the step
  // from 3.32 to 3.34 is measured, as List drops the earlier rectangles.
  TwoPictures pictures;
  AnimationRun run;
  pictures.List(run.Refresh(3.30));
  pictures.List(run.Refresh(3.32));
  pictures.List(run.Refresh(3.34));
  long area = 0;
  // Overlapping rectangles count twice, so the sum is never less than the area really covered.
  for (const QRect& rect : pictures.Changed()) area += static_cast<long>(rect.width()) * rect.height();
  EXPECT_GT(area, 0);
  // A fifth of the picture: 787 * 342 = 269154 pixels, so the limit is 53830. The check above for
  // more than zero keeps a canvas that reports nothing from passing.
  EXPECT_LT(area, 787L * 342 / 5);
  EXPECT_TRUE(pictures.Same());
}

// A transcript sees every text of every list, also those whose pixels were not drawn again,
// and nothing twice.
TEST(IncrementalDrawingTest, EveryTextOfAListIsTraced) {
  TwoPictures pictures;
  std::vector<std::string> traced;
  // Only the incremental canvas is traced; the plain one would add every text a second time.
  pictures.incremental.trace.onPrint = [&](double, double, int, const std::string& line) { traced.push_back(line); };
  std::vector<std::string> expected;
  for (double time : {2.5, 2.6}) {
    DrawList list = RunAt(time);
    // Collects the texts of both lists in drawing order. One that stands in both is expected
    // twice, once for each list.
    for (const DrawItem& item : list)
      if (item.kind == DrawItem::Kind::Text) expected.push_back(item.text);
    pictures.List(list);
  }
  EXPECT_EQ(traced, expected);
  // Printed on one canvas only, so the two pictures may no longer be compared after this.
  pictures.incremental.Print("printed");
  EXPECT_EQ(traced.back(), "printed");
  EXPECT_EQ(traced.size(), expected.size() + 1);
}

}  // namespace
}  // namespace fazmer::test
