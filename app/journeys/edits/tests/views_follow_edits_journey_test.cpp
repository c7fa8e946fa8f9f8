// The normal longitudinal-section view follows a deletion, in the started DrainWright (classic
// look, fresh user folder), on the three-page profile project laid out in "OUTPROFILE" with the
// shipped sample format: the view opened from the menu bar, a span of route 1-1 (three spans on
// page 1) deleted in the span grid, and the view, brought to the front again and never refreshed,
// draws the route without it. Read back through Plot Out (F11) to the desktop's Print to File,
// before and after: on page 1 of the PDF, which the view holds as it holds it, the route's
// length falls by the span's and the manhole the span began at is gone (pdftotext). Then the
// route's first span, where page 1's layout row of the route starts, is deleted too: the page
// draws the route from its next span (pdftotext), and the saved project's layout row starts there
// (xmllint).

#include "app/journeys/edits/tests/edit_steps.h"
#include "app/journeys/tests/section_view_steps.h"

namespace edit_journey_test {

namespace {

// Longitudinal section drawing > View of the classic menu bar by the keyboard (F10 opens File,
// Left four times reaches the section menu, View is its second item); an open view is brought to
// the front.
constexpr const char* kNormalViewKeys = "F10 Left Left Left Left Down Down Return";

// The normal view brought to the front (opened the first time) and plotted into a PDF: the text
// of its page 1 (pdftotext), printed under the label; the PDF is kept as `<label>.pdf` in the
// folder. Empty, the test failed, when nothing was written.
std::string PlottedFirstPage(EditRun& r, const fs::path& folder, const std::string& label) {
  Journey& j = r.J();
  j.Focus(r.Main());
  j.Keys(kNormalViewKeys);
  j.WaitForQuiet();
  j.Screenshot("normal_view_" + label);
  const fs::path pdf = dw::test::PlotToFileFromTheSectionView(j, r.Main());
  if (pdf.empty()) return {};
  const fs::path kept = folder / (label + ".pdf");
  fs::rename(pdf, kept);
  const std::string text = Journey::Run("pdftotext -layout -f 1 -l 1 '" + kept.string() + "' - 2>&1");
  std::printf("%s:\n%s\n", label.c_str(), text.c_str());
  return text;
}

// How often the word stands in the text.
int Occurrences(const std::string& text, const std::string& word) {
  int count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
  return count;
}

// In the span grid, span `spno` of route 1-1 (its rows follow each other by span number) deleted
// by Delete Row (Ctrl+Delete), a question before the deletion answered Yes.
void DeleteSpanOfRoute(EditRun& r, int spno) {
  Journey& j = r.J();
  r.Press(kSpanButton);
  ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, "1-1"));
  for (int row = 1; row < spno; ++row) j.Keys("Down");
  r.Column(kSpanNumberColumn);
  ASSERT_EQ(r.CellSettled(std::to_string(spno)), std::to_string(spno));
  j.Keys("ctrl+Delete");
  j.WaitForQuiet();
  if (const ShownWindow asked = r.Box(5s)) {
    std::printf("asked: %s\n", j.MessageBoxText(asked).c_str());
    ASSERT_TRUE(r.Answer(asked, "y"));
  }
  j.WaitForQuiet();
}

}  // namespace

TEST(ViewsFollowEditsJourney, TheNormalViewDrawsARouteWithoutTheSpanDeletedInTheSpanGrid) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/layout_follows_files");
  fs::copy_file(fixture / "profile3.hxx", dir / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", dir / "north.dxf");
  const fs::path project = dir / "profile3.hxx";
  EditRun r(project, Journey::English, "layout_follows", {{"CUPS_SERVER", (dir / "no-print-system").string()}},
            Journey::AccessibilityBus);
  Journey& j = r.J();
  ASSERT_TRUE(r.Main()) << j.WindowTitles() << j.Stderr();
  j.WaitForQuiet();
  const std::string page1 = PlottedFirstPage(r, dir, "before");
  ASSERT_FALSE(page1.empty());
  // Page 1 draws route 1-1 whole (three spans of 30 m from MH8 by MH9 and MH10 to MH3) and the
  // first 90 m of route 1.
  ASSERT_EQ(Occurrences(page1, "L=90.00"), 2) << page1;
  ASSERT_EQ(Occurrences(page1, "MH9"), 1) << page1;

  // The span grid: the second span of route 1-1, Delete Row (Ctrl+Delete); a question before the
  // deletion is answered Yes.
  ASSERT_NO_FATAL_FAILURE(DeleteSpanOfRoute(r, 2));
  j.Screenshot("span_deleted");

  // The view in front again, as it stands.
  const std::string followed = PlottedFirstPage(r, dir, "after");
  ASSERT_FALSE(followed.empty());
  // Route 1-1 now runs 60 m from MH8 by MH10 to MH3; route 1 as it was.
  EXPECT_EQ(Occurrences(followed, "L=90.00"), 1) << "page 1 still draws route 1-1 with its deleted span";
  EXPECT_EQ(Occurrences(followed, "L=60.00"), 1);
  EXPECT_EQ(Occurrences(followed, "MH9"), 0);
  EXPECT_EQ(Occurrences(followed, "MH10"), 1);

  // The first span of route 1-1, where page 1's layout row of the route starts: deleted the
  // same way, the row starts at the next span and the page draws the route's last span only.
  ASSERT_NO_FATAL_FAILURE(DeleteSpanOfRoute(r, 1));
  const std::string started = PlottedFirstPage(r, dir, "first_span_deleted");
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(Occurrences(started, "L=60.00"), 0) << "page 1 still draws route 1-1 with its deleted first span";
  EXPECT_EQ(Occurrences(started, "MH8"), 0);
  EXPECT_EQ(Occurrences(started, "MH10"), 1);
  EXPECT_EQ(Occurrences(started, "L=90.00"), 1) << "route 1 as it was";

  // Saved: route 1-1 has one span, where the layout row starts and ends.
  j.Focus(r.Main());
  ASSERT_TRUE(r.Save()) << j.WindowTitles();
  EXPECT_EQ(Count(project, SpanOf("Sanitary", "1-1", "2")), "0");
  EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf("Sanitary", "1-1") + "/@id]"), "1");
  const std::string last = "(" + SpanOf("Sanitary", "1-1", "1") + ")/@id";
  EXPECT_EQ(Count(project, "//profilelayout[ploutstspid/@contents=" + last + " and ploutendspid/@contents=" + last + "]"),
            "1");
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace edit_journey_test
