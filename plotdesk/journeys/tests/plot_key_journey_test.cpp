// The started plot manager plots out on Ctrl+P, the key its File menu shows beside Plot out, in
// both languages: a scheduler of the test's own is the output printer (its default queue writes
// each raw job into a file), a plot file (in the Japanese run one of a Japanese name in a folder
// of a Japanese name) is chosen through Select output file's own dialog in the English run and
// given on the command line, as the desktop opens a plot file, in the Japanese one; Ctrl+P sends
// it, and the queue's file holds the plot's bytes unchanged.
#include <fstream>

#include "test_support/own_print_scheduler.h"

namespace plot_key_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(PlotKeyJourney, CtrlPSendsTheListedPlotToThePrinter) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "plot_key_en" : "plot_key_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    dw::test::OwnPrintScheduler cups(work / "cups");
    if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
    const fs::path queueFile = work / "cups/out/plotter.hgl";
    ASSERT_TRUE(cups.AddFileQueue("plotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();
    ASSERT_TRUE(cups.SetDefault("plotter")) << cups.Ask("lpstat -d");

    const fs::path folder = work / (en ? "plots" : "作図");
    fs::create_directories(folder);
    const fs::path plot = folder / (en ? "site.plt" : "縦断図 1.plt");
    {
      std::ofstream out(plot, std::ios::binary);
      out << "IN;SP1;PU0,0;PD4000,0,4000,2000,0,2000,0,0;PU100,100;LBNo.1\x03;SP0;";
    }
    const std::string plotBytes = dw::test::ReadWholeFile(plot);

    // The Japanese run is started as the desktop opens a plot file with the program (its desktop
    // entry's Exec with the file): the file stands in the list at once.
    const bool opened = !en;
    Journey j("dwplotdesk", opened ? std::vector<std::string>{plot.string()} : std::vector<std::string>{}, language,
              en ? "run_en" : "run_ja", {{"CUPS_SERVER", cups.Server()}});
    const ShownWindow main = j.WaitForWindow("Dwplotdesk", 180s);  // a small window
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    if (!opened) {
      // File > Select output file, the plot named in the dialog.
      j.Focus(main);
      j.Keys("alt+f");
      j.Keys("s");
      const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 30s);
      ASSERT_TRUE(chooser) << j.WindowTitles();
      // The dialog fills its folders first, then takes the location.
      j.WaitForQuiet();
      j.Focus(chooser);
      j.Keys("ctrl+l");
      j.Paste(plot.string());
      j.Keys("Return");
      // The toolkit's file dialog has no title: it is gone when its window is.
      j.Until([&] { return !j.Refresh(chooser); }, "", 30s);
      ASSERT_FALSE(j.Refresh(chooser)) << "the file dialog stayed; " << j.WindowTitles();
    }
    j.WaitForQuiet();
    j.Screenshot("listed");

    // Ctrl+P: the job reaches the queue with the plot's bytes.
    j.Focus(main);
    j.Keys("ctrl+p");
    ASSERT_TRUE(cups.WaitForCompletedJobs(1, 60s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
    ASSERT_TRUE(dw::test::WaitForFile(queueFile, 30s)) << cups.Log();
    EXPECT_EQ(dw::test::ReadWholeFile(queueFile), plotBytes);
    j.Screenshot("plotted");
    EXPECT_EQ(1u, j.Windows().size()) << "a message came: " << j.WindowTitles();

    j.Focus(j.Refresh(main));
    j.Keys("alt+f");
    j.Keys(en ? "e" : "x");  // Exit Dwplotdesk (the driver's Quit looks for a main window wider than this one)
    EXPECT_TRUE(j.WaitForExit(30s) && j.ExitedNormally()) << j.WindowTitles() << "\n" << j.Stderr();
  }
}

}  // namespace plot_key_journey_test
