// Typing through a real input method (IBus with anthy, started by the test for its X server) in
// the started DrainWright on the shipped sample, Japanese desktop, classic look. In the span
// grid's minimum step column: the composition of a cell's first keys and the candidates of its
// conversion are drawn at the current cell (the input method's window, as the X server shows it,
// stands at the cell's row and column), a composition not yet committed stays with its cell (a
// click on the next row ends it there, and Return on the clicked cell stores nothing: the file
// saved then holds neither cell changed), and what
// the input method then commits on the clicked cell is stored in that cell; Return in the last
// column goes on in the next row, where a commit is stored too. Each value is read back from the
// file Ctrl+S writes, with xmllint.
#include "app/journeys/edits/tests/edit_steps.h"
#include "test_support/input_method.h"

namespace edit_journey_test {

namespace {

// The span grid's rows as the classic look draws them (main-window coordinates): the first row's
// top edge and the rows' height; the left edges and widths of the minimum step and the input
// order columns as the grid opens.
constexpr int kSpanFirstRowTop = 198, kSpanRowHeight = 28;
constexpr int kMinStepColumn = 4, kMinStepLeft = 742, kMinStepWidth = 212;
constexpr int kOrderLeft = 276, kOrderWidth = 97;
// The sample's spans in the grid's order (route, span): route 1's span 1 is the sixth row.
constexpr int kRoute1Span1Row = 5;

int RowTop(int row) { return kSpanFirstRowTop + row * kSpanRowHeight; }

// Whether the input method's window stands at the cell of the row in the minimum step column:
// its top edge within the row (at the latest on the row's bottom edge, where the candidates of an
// entry open below its caret) and its left edge within the column.
testing::AssertionResult AtCell(const ShownWindow& shown, const ShownWindow& main, int row, int left = kMinStepLeft,
                                int width = kMinStepWidth) {
  if (!shown) return testing::AssertionFailure() << "the input method shows no window";
  const int x = shown.x - main.x, y = shown.y - main.y;
  const bool inRow = y >= RowTop(row) && y <= RowTop(row) + kSpanRowHeight + 2;
  const bool inColumn = x >= left && x < left + width;
  if (inRow && inColumn) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the input method's window stands at (" << x << ", " << y
                                     << ") of the main window; the cell spans x " << left << " to " << left + width
                                     << ", y " << RowTop(row) << " to " << RowTop(row) + kSpanRowHeight;
}

}  // namespace

TEST(InputMethodJourney, CompositionsStayWithTheirCellAndAreDrawnThere) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/input_method_files");
  dw::test::RealInputMethod im(dir / "ibus");
  ASSERT_TRUE(im.Ready()) << im.Failure();
  const fs::path project = ShippedSample(dir);
  EditRun r(project, Journey::Japanese, "input_method", im.ProgramEnvironment());
  Journey& j = r.J();
  ASSERT_TRUE(r.Main()) << j.WindowTitles() << j.Stderr();
  const auto imWindow = [&] { return dw::test::RealInputMethod::CandidateWindow(j.XDisplay()); };
  r.Press(kFirstWeb);
  r.Press(kSpanButton);
  ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, "1")) << "no span row of route 1";
  j.Keys("Down");  // route 1's span 2
  r.Column(kMinStepColumn);
  ASSERT_EQ(r.CellSettled("0.0000"), "0.0000");
  const int row = kRoute1Span1Row + 1;

  // The first keys of the cell compose in the input method: its window opens at the cell, and so
  // do the candidates of the conversion.
  j.Keys("8 8");
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of 88", 20s));
  j.Screenshot("composing");
  EXPECT_TRUE(AtCell(imWindow(), r.Main(), row)) << "the composition";
  const ShownWindow composing = imWindow();
  j.Keys("space space");
  j.Until([&] { const ShownWindow w = imWindow(); return w && w.height > composing.height; }, "the candidates", 20s);
  j.Screenshot("candidates");
  EXPECT_TRUE(AtCell(imWindow(), r.Main(), row)) << "the candidates";
  // Escape ends the conversion, then the composition: nothing reaches the cell.
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Keys("Escape");
  ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the composition to end with Escape", 20s));

  // 88 composed again, then a click on the next row's cell: the composition ends with its cell
  // (its window goes), and Return on the clicked cell stores nothing there.
  j.Keys("8 8");
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of 88", 20s));
  j.Click(r.Main(), kMinStepLeft + kMinStepWidth / 2, RowTop(row + 1) + kSpanRowHeight / 2);
  EXPECT_TRUE(j.Until([&] { return !imWindow(); }, "the composition to end with the click", 20s));
  j.Screenshot("clicked_away");
  j.Keys("Return");
  j.WaitForQuiet();
  // Saved now: neither the cell composed on nor the cell clicked holds anything new.
  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  EXPECT_EQ(Saved(project, "number(" + SpanOf("汚水", "1", "2") + "/minstep/@contents)"), "0");
  EXPECT_EQ(Saved(project, "number(" + SpanOf("汚水", "1", "3") + "/minstep/@contents)"), "0")
      << "the composition followed the click";
  // What the input method commits on that cell is that cell's: 12 composed and committed
  // (Return), then the edit ended (Return). (Return went on to the right, which may have scrolled
  // the columns: the keys take the cursor back to the minimum step column, the grid scrolled to
  // its left edge.)
  r.Column(kMinStepColumn);
  j.Keys("1 2");
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of 12", 20s));
  EXPECT_TRUE(AtCell(imWindow(), r.Main(), row + 1)) << "the composition on the clicked cell";
  j.Keys("Return");
  ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the commit of 12", 20s));
  j.WaitForQuiet();
  j.Keys("Return");
  j.WaitForQuiet();

  // Return in the last column goes on in the next row (route 1's span 4) at its first column, in
  // sight: a composition there is drawn at that cell. Escape drops it, and a commit in the
  // minimum step column is stored in that row.
  j.Keys("End");
  j.WaitForQuiet();
  j.Keys("Return");
  j.WaitForQuiet();
  j.Keys("3");
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of 3", 20s));
  j.Screenshot("after_last_column");
  EXPECT_TRUE(AtCell(imWindow(), r.Main(), row + 2, kOrderLeft, kOrderWidth)) << "after Return in the last column";
  j.Keys("Escape");
  ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the composition of 3 to end with Escape", 20s));
  r.Column(kMinStepColumn);
  j.Keys("3");
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of 3", 20s));
  EXPECT_TRUE(AtCell(imWindow(), r.Main(), row + 2)) << "the composition of 3";
  j.Keys("Return");
  ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the commit of 3", 20s));
  j.WaitForQuiet();
  j.Keys("Return");
  j.WaitForQuiet();

  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  EXPECT_EQ(Saved(project, "number(" + SpanOf("汚水", "1", "2") + "/minstep/@contents)"), "0");
  EXPECT_EQ(Saved(project, "number(" + SpanOf("汚水", "1", "3") + "/minstep/@contents)"), "12");
  EXPECT_EQ(Saved(project, "number(" + SpanOf("汚水", "1", "4") + "/minstep/@contents)"), "3");
  EXPECT_EQ(Count(project, "//span/minstep[@contents=\"88.0000000000000\"]"), "0") << "a composition was stored";
}

}  // namespace edit_journey_test
