// The started plot manager shows the busy cursor while a plot file goes to the printer: a
// scheduler of the test's own is the output printer (its default queue, which writes each raw
// job into a file), the file is chosen through Select output file's own dialog, and Plot out
// sends it while the scheduler is held still, as a slow print server is. The cursor the X server
// shows over the window is the busy one until the scheduler goes on and the job is done, then
// the window's own again; the queue's file holds the plot's bytes.
#include <fstream>

#include "test_support/own_print_scheduler.h"

// Xfixes wants the Xlib names the journey driver takes away.
#define Bool int
#define Status int
#include <X11/extensions/Xfixes.h>
#undef Bool
#undef Status

namespace plot_desk_busy_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The serial of the cursor the X server shows now (where the pointer is); 0 when it can't say.
unsigned long ShownCursor() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  int event = 0, error = 0;
  unsigned long serial = 0;
  if (XFixesQueryExtension(display, &event, &error)) {
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
      serial = image->cursor_serial;
      XFree(image);
    }
  }
  XCloseDisplay(display);
  return serial;
}

// Waits until the cursor shown is (same true) or is not (false) the one of `serial`.
bool WaitForCursor(unsigned long serial, bool same, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if ((ShownCursor() == serial) == same) return true;
    std::this_thread::sleep_for(50ms);
  }
  return (ShownCursor() == serial) == same;
}

TEST(PlotDeskBusyJourney, TheBusyCursorShowsWhileAPlotIsSentToThePrinter) {
  const fs::path work = fs::path(DW_TEST_OUT) / "plot-desk-busy";
  fs::remove_all(work);
  fs::create_directories(work);
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  const fs::path queueFile = work / "cups/out/plotter.hgl";
  ASSERT_TRUE(cups.AddFileQueue("plotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("plotter")) << cups.Ask("lpstat -d");

  // A plot of some size (32 MB): far more than a local socket holds, so that its send is still
  // going when the scheduler is held.
  const fs::path plot = work / "site.plt";
  {
    std::ofstream out(plot, std::ios::binary);
    out << "IN;SP1;";
    for (int i = 0; i < 1300000; ++i) out << "PU" << i % 4000 << "," << i / 40 << ";PD" << (i % 4000) + 10 << "," << i / 40 << ";\n";
    out << "SP0;";
  }
  const std::string plotBytes = dw::test::ReadWholeFile(plot);

  Journey j("dwplotdesk", {}, Journey::English, "run", {{"CUPS_SERVER", cups.Server()}});
  const ShownWindow main = j.WaitForWindow("Dwplotdesk", 180s);  // a small window
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  Journey::Settle(1s);

  {
    SCOPED_TRACE("File > Select output file, the plot typed into the dialog");
    j.Focus(main);
    j.Keys("alt+f");
    Journey::Settle(500ms);
    j.Keys("s");
    const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 30s);
    ASSERT_TRUE(chooser) << j.WindowTitles();
    j.Focus(chooser);
    Journey::Settle(1s);
    j.Keys("ctrl+l");
    Journey::Settle(300ms);
    j.Paste(plot.string());
    Journey::Settle(500ms);
    j.Keys("Return");
    // The toolkit's file dialog has no title: it is gone when its window is.
    for (auto deadline = std::chrono::steady_clock::now() + 30s; j.Refresh(chooser) && std::chrono::steady_clock::now() < deadline;)
      Journey::Settle();
    ASSERT_FALSE(j.Refresh(chooser)) << "the file dialog stayed; " << j.WindowTitles();
    Journey::Settle(1s);
  }

  // The pointer rests over the window's list; the cursor it shows there is the window's own.
  j.Focus(main);
  const ShownWindow shown = j.Refresh(main);
  j.MoveTo(shown, shown.width / 2, shown.height / 2);
  Journey::Settle(500ms);
  const unsigned long own = ShownCursor();
  ASSERT_NE(own, 0u) << "the X server does not say which cursor it shows";
  j.Screenshot("before-plot");

  // Plot out asks the scheduler for the printer's port first, then sends the file: the
  // scheduler is held once the file's bytes begin to reach its spool, so the send waits there.
  j.Keys("alt+f");
  Journey::Settle(500ms);
  j.MoveTo(shown, shown.width / 2, shown.height / 2);
  j.Keys("p");
  // The scheduler takes a request's bytes into a file of its spool folder as they come, named by
  // a hexadecimal number (its jobs' control and data files start with "c" and "d").
  const fs::path spool = work / "cups/spool";
  const auto spooling = [&] {
    std::error_code error;
    for (const auto& e : fs::directory_iterator(spool, error)) {
      const std::string name = e.path().filename().string();
      if (name.size() == 8 && name.find_first_not_of("0123456789abcdef") == std::string::npos) return true;
    }
    return false;
  };
  for (auto deadline = std::chrono::steady_clock::now() + 30s; !spooling() && std::chrono::steady_clock::now() < deadline;)
    std::this_thread::sleep_for(2ms);
  ASSERT_TRUE(cups.Hold(true));
  const bool spooled = fs::exists(work / "cups/spool/d00001-001");  // the whole document came already
  ASSERT_TRUE(spooling() || fs::exists(work / "cups/spool/d00001-001")) << "no job reached the scheduler\n" << cups.Log();
  const bool busy = WaitForCursor(own, false, 10s);
  const unsigned long during = ShownCursor();
  j.Screenshot("while-sending");
  ASSERT_TRUE(cups.Hold(false));
  EXPECT_TRUE(busy) << "the cursor stayed the window's own while the plot was being sent"
                    << (spooled ? " (the whole file had reached the scheduler when it was held)" : "");
  ASSERT_TRUE(cups.WaitForCompletedJobs(1, 60s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  EXPECT_TRUE(WaitForCursor(own, true, 20s)) << "the busy cursor (" << during << ") stayed after the send, not "
                                             << own;
  ASSERT_TRUE(fs::exists(queueFile)) << "no bytes reached the queue's file\n" << cups.Log();
  EXPECT_EQ(dw::test::ReadWholeFile(queueFile), plotBytes);

  j.Focus(j.Refresh(main));
  j.Keys("alt+f");
  Journey::Settle(500ms);
  j.Keys("e");  // &Exit Dwplotdesk (the driver's Quit looks for a main window wider than this one)
  EXPECT_TRUE(j.WaitForExit(30s) && j.ExitedNormally()) << j.WindowTitles() << "\n" << j.Stderr();
}

}  // namespace plot_desk_busy_journey_test
