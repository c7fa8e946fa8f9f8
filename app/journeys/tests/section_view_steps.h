#pragma once
// Steps that the main program's journeys take in its longitudinal-section view.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "test_support/desktop_print_dialog.h"
#include "test_support/journey.h"

namespace dw::test {

// The started program's main window, then F7: the confirmation view of the current route, shown
// once the program is quiet and taken as the screenshot `shot`. The main window; empty when none
// came.
inline ShownWindow ShowTheConfirmationView(Journey& j, const std::string& shot) {
  const ShownWindow main = j.WaitForMainWindow();
  if (!main) return main;
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F7");
  j.WaitForQuiet();
  j.Screenshot(shot);
  return main;
}

// Export > the `item`-th entry of the Export submenu (0 is the first, DXF; the confirmation view
// then offers SFC and P21, the normal view HPGL, SFC and P21) of the section view's context menu,
// opened in the middle of the drawing area (right of the panes, above the message pane), and OK in
// the output-file dialog with the names and the folder it proposes: every page is written. With
// `clickFirst` a click gives the drawing the keys and Escape leaves any mouse mode before the menu
// opens; with `okByReturn` the dialog is ended by Return typed in its folder's box, not by OK. The journey has the accessibility bus (the dialog's OK is found by its label). Fails the
// test, naming the step, when the dialog does not come or does not go.
inline void ExportFromTheSectionView(Journey& j, int item, bool clickFirst = true, bool okByReturn = false) {
  using namespace std::chrono_literals;
  const ShownWindow frame = j.Largest();
  const int x = frame.width * 3 / 5, y = frame.height / 2;
  j.Focus(frame);
  if (clickFirst) {
    j.Click(frame, x, y);
    j.Keys("Escape");
    j.WaitForQuiet();
  }
  const std::vector<ShownWindow> before = j.Windows();
  j.Click(frame, x, y, 3);
  const ShownWindow menu = j.WaitForNewWindow(before, 30s);
  ASSERT_TRUE(menu) << "no context menu; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  // Export is the menu's third item (after Pan and Zoom, which are always on): Down selects the
  // menu's items from its top, Right opens Export's submenu on its first item.
  j.Keys("Down Down Down");
  j.WaitForQuiet();
  j.Keys("Right");
  std::vector<ShownWindow> withMenu = before;
  withMenu.push_back(menu);
  ASSERT_TRUE(j.WaitForNewWindow(withMenu, 30s)) << "no Export submenu; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  for (int i = 0; i < item; ++i) j.Keys("Down");
  j.Keys("Return");
  const std::string title = j.Say("出力ファイル", "Output file");
  const ShownWindow dialog = j.WaitForWindow(title, 30s);
  ASSERT_TRUE(dialog) << "no output file dialog for export item " << item << "; windows: " << j.WindowTitles();
  j.Focus(dialog);
  j.WaitForQuiet();
  // OK by its label, where the dialog shows it (the journey has the accessibility bus).
  ASSERT_TRUE(j.HasAccessibilityBus()) << "the export step finds the dialog's OK on the accessibility bus";
  const ShownControl ok = j.WaitForControl("push button", "OK", title, 30s);
  ASSERT_TRUE(ok) << "no OK button in the output file dialog";
  if (okByReturn) {
    // The folder's box: the widest text box, the upper of the two (the single file's is off).
    ShownControl folder;
    for (const ShownControl& c : j.Controls(title))
      if (c.role == "text" && (!folder || c.width > folder.width || (c.width == folder.width && c.y < folder.y)))
        folder = c;
    ASSERT_TRUE(folder) << "no text box in the output file dialog";
    j.Click(folder);
    j.WaitForQuiet();
    j.Keys("End Return");
  } else {
    j.Click(ok);
  }
  ASSERT_TRUE(j.WaitUntilGone(title, 60s)) << "no output file written; windows: " << j.WindowTitles();
  // The pages are written once the dialog has gone, on the program's main thread.
  j.WaitForQuiet();
}

// The page the view's page box shows ("2 / 13" is page 2); 0 while no page box shows.
inline int ShownPage(Journey& j) {
  for (const ShownControl& c : j.Controls())
    if (c.role == "combo box" && c.name.find(" / ") != std::string::npos) return std::atoi(c.name.c_str());
  return 0;
}

// The paging keys in the drawing of the view in front, each with the page its box then shows:
// the drawing is given the keys by a click (Escape leaves the pan mode the click starts), then
// every key waits for its page. Fails the test naming the key that did not page.
inline void PageByKeys(Journey& j, const std::vector<std::pair<std::string, int>>& keysAndPages) {
  using namespace std::chrono_literals;
  const ShownWindow frame = j.Largest();
  j.Focus(frame);
  j.Click(frame, frame.width * 3 / 5, frame.height / 2);
  j.Keys("Escape");
  j.WaitForQuiet();
  for (const auto& step : keysAndPages) {
    const std::string& keys = step.first;
    const int page = step.second;
    j.Keys(keys);
    EXPECT_TRUE(j.Until([&] { return ShownPage(j) == page; }, "", 30s))
        << keys << " did not show page " << page << "; the page box shows page " << ShownPage(j);
    j.WaitForQuiet();
  }
}

// Export > DXF: every page of the view as DXF (see ExportFromTheSectionView).
inline void ExportDxfFromTheSectionView(Journey& j, bool clickFirst = true) { ExportFromTheSectionView(j, 0, clickFirst); }

// The message pane's line that holds `part` (the pane's lines are cells on the accessibility
// bus), once it shows within the limit; empty when none came.
inline std::string PaneLineHolding(Journey& j, const std::string& part, std::chrono::milliseconds limit) {
  std::string line;
  j.Until(
      [&] {
        for (const ShownControl& c : j.Controls("", true))
          if (c.name.find(part) != std::string::npos) {
            line = c.name;
            return true;
          }
        return false;
      },
      "", limit);
  return line;
}

// The line a finished output of several page files says in the pane, in the journey's
// language: the count, the folder, the first and last names (the files sorted by page).
inline std::string FilesWrittenLine(Journey& j, const std::string& kind, const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return {};
  const std::string count = std::to_string(files.size()), folder = files.front().parent_path().string();
  const std::string first = files.front().filename().string(), last = files.back().filename().string();
  const std::string japanese = kind + "ファイルを" + count + "個、" + folder + " に出力しました（" + first + " ～ " + last + "）。";
  const std::string english = count + " " + kind + " files written to " + folder + " (" + first + " to " + last + ").";
  return j.Say(japanese.c_str(), english.c_str());
}

// The newest PDF below the folder written after `since`, once it stands within the limit; empty
// when none came.
inline std::filesystem::path NewPdfBelow(Journey& j, const std::filesystem::path& folder,
                                         std::filesystem::file_time_type since, std::chrono::milliseconds limit) {
  namespace fs = std::filesystem;
  fs::path found;
  j.Until(
      [&] {
        for (const std::string& file : FilesBelow(folder)) {
          const fs::path pdf = folder / file;
          std::error_code error;
          if (pdf.extension() != ".pdf") continue;
          const auto written = fs::last_write_time(pdf, error);
          if (!error && written > since && fs::file_size(pdf, error) > 0 && !error) found = pdf;
        }
        return !found.empty();
      },
      "", limit);
  if (!found.empty()) j.WaitForFileWritten(found, fs::file_time_type::min(), std::chrono::seconds(60));
  return found;
}

// Plot Out (F11) from the section view in front, its drawing given the keys by a click (Escape
// leaves the pan mode the click starts): the desktop's print dialog, where the print system
// offers no printer (the journey runs with CUPS_SERVER pointing at nothing and the accessibility
// bus), Print to File, Print. The PDF written below the home folder, or an empty path (the test
// failed, naming the step).
inline std::filesystem::path PlotToFileFromTheSectionView(Journey& j, const ShownWindow& main) {
  using namespace std::chrono_literals;
  const auto since = std::filesystem::file_time_type::clock::now();
  const ShownWindow frame = j.Largest();
  j.Focus(frame);
  j.Click(frame, frame.width * 3 / 5, frame.height / 2);
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Keys("F11");
  const ShownWindow desktop = DesktopPrintDialog(j, {main, frame});
  if (!desktop) {
    ADD_FAILURE() << "F11 opened no print dialog of the desktop; windows: " << j.WindowTitles();
    return {};
  }
  j.Screenshot("plot_dialog");
  if (!PrintToFileThere(j, desktop)) {
    ADD_FAILURE() << "no Print to File in the desktop's print dialog, or it stayed; windows: " << j.WindowTitles();
    return {};
  }
  const std::filesystem::path pdf = NewPdfBelow(j, j.Home(), since, 120s);
  j.Screenshot("plotted");
  if (pdf.empty()) ADD_FAILURE() << "Plot Out to a file wrote no PDF below " << j.Home() << "; windows: " << j.WindowTitles();
  return pdf;
}

// Ends the program as the desktop does (SIGTERM): a project nothing changed ends without a
// question, or the save question (the first window shown after the signal) is answered No within
// `asked`, its text printed, keeping the file as it came; true when the program has gone.
inline bool EndKeepingTheFile(Journey& j, std::chrono::milliseconds asked = std::chrono::seconds(10)) {
  using namespace std::chrono_literals;
  const std::vector<ShownWindow> before = j.Windows();
  j.Signal(SIGTERM);
  if (const ShownWindow box = j.WaitForNewWindow(before, asked)) {
    std::printf("at the end: %s\n", j.MessageBoxText(box).c_str());
    j.Focus(box);
    j.Keys("n");
  }
  return j.WaitForExit(30s);
}

}  // namespace dw::test
