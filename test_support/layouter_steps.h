#pragma once
// Steps that journeys take in the started dwlayouter, and the places on the screen they click.
//
// The ribbon and the dialogs' grids are driven by clicks at the places they stand (the program
// lays them out the same on every start at 1280x1024; the frame stands at the origin). The
// places are those of the Japanese program (the English ribbon's labels are wider, so its
// buttons stand elsewhere).
#include <chrono>
#include <string>

#include "test_support/journey.h"

namespace dw::test::layouter {

// The ribbon's tabs and buttons.
constexpr int kProfileTab[2] = {131, 12};
constexpr int kHomeTab[2] = {76, 12};
constexpr int kFontButton[2] = {674, 73};
constexpr int kBandButton[2] = {944, 73};
constexpr int kSaveButton[2] = {139, 73};
constexpr int kExitButton[2] = {1076, 73};
// The fonts dialog's grid.
constexpr int kFontSizeRow1[2] = {580, 170};
// The bands grid's rows in the desktop's font (the grids' font of a first start), 25 pixels high.
constexpr int kBandTitleRow1[2] = {731, 193};
constexpr int kBandTitleRow2[2] = {731, 218};
constexpr int kBandUnitRow2[2] = {972, 218};
constexpr int kBandUnitRow3[2] = {972, 243};

// The ribbon's `tab`, then its `button`: the dialog the button opens, or none within 20 s.
inline ShownWindow OpenDialog(Journey& j, const ShownWindow& main, const int (&tab)[2], const int (&button)[2]) {
  using namespace std::chrono_literals;
  j.Focus(main);
  j.Click(main, tab[0], tab[1]);
  j.WaitForQuiet();
  j.Click(main, button[0], button[1]);
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
}

// The text of a grid cell through the grid's Ctrl+C.
inline std::string CellText(Journey& j, const ShownWindow& main, const int (&cell)[2]) {
  j.Click(main, cell[0], cell[1]);
  // Copied once the grid has taken the click and the keys (a loaded machine takes its time).
  std::string text = j.CopiedText();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Waits for the frame to stand alone again (a progress window of the preview's rebuild may come
// and go); false when another window stays.
inline bool Alone(Journey& j, std::chrono::seconds limit = std::chrono::seconds(30)) {
  return j.WaitForWindowCount(1, limit) && j.Windows().size() == 1;
}

inline bool Closed(Journey& j, const ShownWindow& dialog) {
  using namespace std::chrono_literals;
  return j.Until([&] { return !j.Refresh(dialog); }, "", 10s);
}

}  // namespace dw::test::layouter
