// The ribbon's Fix button after a calculation in the started DrainWright (ribbon look), in English
// and in Japanese: the span grid of the designed network open with the cursor in a cell that
// cannot be fixed, the Home page's Window panel shows "Fix Cell" (セルを固定); Longitudinal
// design > Calculation runs, and the panel reads the same afterwards. The calculation's table
// holds another text under the grid layer's "Cell" id (2510, "Successfully completed computation
// of %1"): a lookup that took it from there widened the button to "Fix Successfully completed
// computation of %1". The panel is compared as pictures before and after (the button's exact
// text is held by HxGridView.TheRibbonsFixButtonReadsItsOwnLabelAfterACalculation); the
// screenshots stay beside the runs.
//
// The ribbon is driven by clicks at the places it lays its tabs and buttons out on every start
// at 1280x1024 (the English labels are wider, so the places differ by language); the calculation
// window's button is found by its label on the accessibility bus.
#include <algorithm>
#include <string>
#include <vector>

#include "app/journeys/calc/tests/calc_steps.h"

namespace fix_label_journey_test {

using namespace calc_journey_test;

// Inside the main window.
struct RibbonPlaces {
  int dataTab[2];
  int spanButton[2];    // on the Data page
  int routeCell[2];     // the span grid's first row, its route number
  int homeTab[2];
  int designPanel[2];   // the Home page's Longitudinal Design panel where it is folded, else 0 0
  int calculation[2];   // its Calculation button (in the panel it unfolds)
  int windowPanel[2];   // the Home page's Window panel where it is folded, else 0 0
  int window[4];        // the Window panel's buttons as shown (unfolded): x, y, width, height
};

constexpr RibbonPlaces kEnglish{{274, 41}, {459, 109}, {487, 229}, {77, 41}, {435, 107}, {517, 193}, {0, 0},
                                {650, 54, 300, 100}};
constexpr RibbonPlaces kJapanese{{283, 41}, {606, 107}, {437, 226}, {77, 41}, {0, 0}, {574, 130}, {765, 96},
                                 {514, 168, 500, 66}};

wxImage Part(const wxImage& shot, const ShownWindow& main, const int (&rect)[4]) {
  const wxRect part(main.x + rect[0], main.y + rect[1], rect[2], rect[3]);
  if (!wxRect(0, 0, shot.GetWidth(), shot.GetHeight()).Contains(part)) return {};
  return shot.GetSubImage(part);
}

// The dark pixels of a picture (the labels and the letters of the icons), cut to where they are:
// the same panel drawn at another place, or with a button drawn hovered, gives the same lines;
// a button of another label does not.
std::vector<std::string> DarkPixels(const wxImage& image) {
  const auto dark = [&](int x, int y) {
    return image.GetRed(x, y) * 299 + image.GetGreen(x, y) * 587 + image.GetBlue(x, y) * 114 < 96 * 1000;
  };
  int left = image.GetWidth(), right = -1, top = image.GetHeight(), bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (dark(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  std::vector<std::string> lines;
  for (int y = top; y <= bottom; ++y) {
    std::string line;
    for (int x = left; x <= right; ++x) line += dark(x, y) ? '#' : '.';
    lines.push_back(line);
  }
  return lines;
}

void FixReadsTheSameAfterTheCalculation(Journey::Language language, const RibbonPlaces& at, const char* label) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + label + "_files");
  const fs::path project = dir / "network.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "network.hxx", project, fs::copy_options::overwrite_existing);
  Journey j("DrainWright", {project.string()}, language, label, {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const auto click = [&](const int (&place)[2]) {
    if (place[0] == 0) return;
    j.Click(main, place[0], place[1]);
    j.WaitForQuiet();
  };
  // The Window panel as it shows with the cursor in the route cell, unfolded where it is folded
  // (a click back in the cell folds it again).
  const auto windowPanel = [&](const std::string& name) {
    click(at.routeCell);
    click(at.windowPanel);
    if (at.windowPanel[0] == 0) {
      j.Focus(main);  // the pointer off the ribbon: nothing drawn hovered
      j.WaitForQuiet();
    }
    const wxImage part = Part(j.Screenshot(name), main, at.window);
    if (part.IsOk()) part.SaveFile(wxString((j.Dir() / ("window_" + name + ".png")).string()), wxBITMAP_TYPE_PNG);
    click(at.routeCell);
    return part;
  };
  // The span grid, the cursor in the route number of its first row, the Home page shown.
  j.Focus(main);
  click(at.dataTab);
  click(at.spanButton);
  click(at.homeTab);
  const wxImage before = windowPanel("before");
  ASSERT_TRUE(before.IsOk());

  click(at.designPanel);
  click(at.calculation);
  const ShownWindow calc = j.WaitForWindow(j.Say("計算", "Calculation"), 20s);
  ASSERT_TRUE(calc) << j.WindowTitles();
  j.WaitForQuiet();
  j.ClickControl("push button", j.Say("計算", "Calculate"), calc.title, 30s);
  ASSERT_TRUE(j.WaitUntilGone(j.Say("計算", "Calculation"), 120s)) << j.WindowTitles();
  j.WaitForQuiet();

  // Another page and back: the ribbon draws the pointer's last place before the calculation
  // window as hovered, and would take the first click on a folded panel as leaving it.
  j.Focus(main);
  click(at.dataTab);
  click(at.homeTab);
  const wxImage after = windowPanel("after");
  ASSERT_TRUE(after.IsOk());
  const std::vector<std::string> shown = DarkPixels(before), again = DarkPixels(after);
  ASSERT_FALSE(shown.empty()) << "nothing drawn in the Window panel";
  EXPECT_TRUE(shown == again) << "the Window panel reads otherwise after the calculation: "
                              << shown.front().size() << "x" << shown.size() << " before, "
                              << (again.empty() ? 0 : again.front().size()) << "x" << again.size() << " after";
  // The calculated project is left unsaved: the journey's end takes the program down.
}

TEST(FixLabelJourney, TheRibbonsFixButtonReadsItsOwnLabelAfterACalculationInBothLanguages) {
  FixReadsTheSameAfterTheCalculation(Journey::English, kEnglish, "fix_en");
  if (HasFatalFailure()) return;
  FixReadsTheSameAfterTheCalculation(Journey::Japanese, kJapanese, "fix_ja");
}

}  // namespace fix_label_journey_test
