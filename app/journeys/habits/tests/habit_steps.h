#pragma once
// Steps of the journeys that take the habits of a Japanese user into the started DrainWright: a
// project named and foldered in Japanese, its web calculated and its section view opened, the
// section view's outputs, Ctrl+S from each view, and the end of the session.
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

#include "app/journeys/calc/tests/calc_steps.h"
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"

namespace dw::test::habits {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The project of a journey in a folder of its own: the shipped sample, or the network the test
// generates from it (data/make_junction_network.py: branches into inner manholes, three routes
// meeting at an inner manhole), copied or written as `name` there.
inline fs::path ProjectIn(const fs::path& folder, bool sample, const std::string& name) {
  fs::create_directories(folder);
  const fs::path file = folder / name;
  fs::remove(file);
  if (sample) {
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support" / "sample" / "sample.hxx", file);
  } else {
    const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) +
                                "/app/journeys/habits/tests/data/make_junction_network.py' '" + std::string(DW_SOURCE_DIR) +
                                "/support/sample/sample.hxx' '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
  return file;
}

// The project's current web calculated (Longitudinal design > Calculation, Calculate), then F7
// straight after it with no click anywhere (the keys reach the frame again once the
// calculation's dialog is gone, and F7 takes the current web): the confirmation view, once the
// program has drawn it; the frame as it then stands.
inline ShownWindow CalculatedSectionView(Journey& j, const ShownWindow& main) {
  j.WaitForQuiet();
  calc_journey_test::Calculate(j, main, false);
  j.Focus(main);
  j.Keys("F7");
  j.WaitForQuiet();
  return j.Largest();
}

// The section view's context menu, opened in the middle of the drawing, Export > the `item`-th
// format (0: DXF; the confirmation view then offers SFC and P21), OK in the output-file dialog
// with the names and folder it proposes, each found by its label (the journey has the
// accessibility bus); once the dialog has gone, the pages written.
inline void ExportPages(Journey& j, int item) {
  static const char* const kFormats[] = {"DXF...", "SFC...", "P21..."};
  ASSERT_TRUE(item >= 0 && item < 3) << item;
  const ShownWindow frame = j.Largest();
  const int x = frame.width * 3 / 5, y = frame.height / 2;
  j.Focus(frame);
  j.Click(frame, x, y);
  j.Keys("Escape");
  j.WaitForQuiet();
  const std::vector<ShownWindow> before = j.Windows();
  j.Click(frame, x, y, 3);
  ASSERT_TRUE(j.WaitForNewWindow(before, 30s)) << "no context menu; windows: " << j.WindowTitles();
  // A click on Export opens its submenu.
  ASSERT_TRUE(outputs::Press(j, "", j.Say("エクスポート", "Export"), "menu"));
  ASSERT_TRUE(outputs::PressMenuItem(j, kFormats[item]));
  const std::string title = j.Say("出力ファイル", "Output file");
  const ShownWindow dialog = j.WaitForWindow(title, 30s);
  ASSERT_TRUE(dialog) << "no output file dialog for export item " << item << "; windows: " << j.WindowTitles();
  j.Focus(dialog);
  ASSERT_TRUE(outputs::Press(j, dialog.title, "OK"));
  ASSERT_TRUE(j.WaitUntilGone(title, 60s)) << "the output file dialog stayed; windows: " << j.WindowTitles();
  // The pages are written on the program's main thread once the dialog has gone.
  j.WaitForQuiet();
}

// The files below the folder that were not in `before`, as paths.
inline std::vector<fs::path> NewFiles(const fs::path& folder, const std::set<std::string>& before) {
  std::vector<fs::path> found;
  for (const std::string& file : FilesBelow(folder))
    if (!before.count(file)) found.push_back(folder / file);
  std::sort(found.begin(), found.end());
  return found;
}

// The share of the pixels in the middle of the main window (the drawing, right of the panes and
// above the message pane) that differ between two screenshots by more than a small step.
inline double DrawingDifference(const wxImage& a, const wxImage& b, const ShownWindow& frame) {
  const int left = frame.x + frame.width * 2 / 5, right = frame.x + frame.width * 19 / 20;
  const int top = frame.y + frame.height / 5, bottom = frame.y + frame.height * 3 / 5;
  long differing = 0, all = 0;
  for (int y = top; y < bottom && y < a.GetHeight() && y < b.GetHeight(); ++y)
    for (int x = left; x < right && x < a.GetWidth() && x < b.GetWidth(); ++x) {
      ++all;
      const int d = std::abs(a.GetRed(x, y) - b.GetRed(x, y)) + std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) +
                    std::abs(a.GetBlue(x, y) - b.GetBlue(x, y));
      if (d > 48) ++differing;
    }
  return all == 0 ? 1.0 : static_cast<double>(differing) / static_cast<double>(all);
}

// Presses Ctrl+S and waits for the project file to be written anew; then an outside reader
// (xmllint) reads the saved file's web names. Empty when nothing was written.
inline std::string CtrlSWrites(Journey& j, const fs::path& project, const std::string& where) {
  std::error_code error;
  const auto before = fs::last_write_time(project, error);
  j.Keys("ctrl+s");
  if (!j.WaitForFileWritten(project, before, 30s)) {
    ADD_FAILURE() << "Ctrl+S in " << where << " wrote nothing; windows: " << j.WindowTitles();
    return {};
  }
  return Journey::Run("xmllint --xpath '//web/webname/@contents' '" + project.string() + "' 2>&1");
}

}  // namespace dw::test::habits
