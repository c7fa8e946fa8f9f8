// The plot manager's work: the file list (order, duplicates, removing a selection), the output
// printer ("No plotter." without a default, a chosen one kept), and Plot out — list order, one
// job per file, a sent file leaves the list and an unsent one stays, a printer that cannot be
// found sends nothing and is named — against a scripted spooler and a loopback IPP printer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "platform/spool/spool.h"
#include "platform/text/codepage.h"
#include "plotdesk/model/plot_desk.h"
#include "plotdesk/model/plotdesk_strings.h"
#include "plotlib/tests/spool_fixture.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using dw::plotdesk::CPlotDesk;
using dw::plotdesk::PlotDeskResult;

// Keeps every job; the files named in `refuse` are not taken.
class CScriptedDeskSpooler : public dw::plotdesk::IPlotDeskSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override {
    ++portAsked;
    if (!hasPort) return false;
    port = L"ipp://127.0.0.1/" + printer;
    return true;
  }
  bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override {
    jobs.push_back(printer + L"|" + port + L"|" + file);
    return std::find(refuse.begin(), refuse.end(), file) == refuse.end();
  }
  bool hasPort = true;
  int portAsked = 0;
  std::vector<std::wstring> refuse;
  std::vector<std::wstring> jobs;
};

class PlotDeskTest : public ::testing::Test {
 protected:
  void SetUp() override { dw::SetUiLanguage(dw::Language::English); }
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
};

TEST_F(PlotDeskTest, TheListKeepsItsOrderAndDuplicatesAndDropsOnlyTheSelection) {
  CPlotDesk desk;
  desk.AddFiles({L"/p/a.plt", L"/p/b.plt"});
  desk.AddFiles({L"/p/c.plt", L"/p/a.plt"});
  EXPECT_EQ(desk.Files(), (std::vector<std::wstring>{L"/p/a.plt", L"/p/b.plt", L"/p/c.plt", L"/p/a.plt"}));
  desk.RemoveSelected({2, 1});
  EXPECT_EQ(desk.Files(), (std::vector<std::wstring>{L"/p/a.plt", L"/p/a.plt"}));
  desk.RemoveSelected({});
  EXPECT_EQ(desk.Files().size(), 2u);
  desk.RemoveSelected({7});
  EXPECT_EQ(desk.Files().size(), 2u) << "a position past the list removes nothing";
}

TEST_F(PlotDeskTest, ThreeFilesGiveThreeJobsInListOrderAndLeaveTheListEmpty) {
  CPlotDesk desk;
  desk.SetPrinter(L"plotter");
  CScriptedDeskSpooler spooler;
  EXPECT_TRUE(desk.PlotOut(spooler).message.empty());
  EXPECT_EQ(spooler.portAsked, 0) << "an empty list asks nothing";
  EXPECT_TRUE(spooler.jobs.empty());

  desk.AddFiles({L"/p/1.plt", L"/p/2.plt", L"/p/1.plt"});
  const PlotDeskResult result = desk.PlotOut(spooler);
  EXPECT_EQ(result.sent, 3);
  EXPECT_TRUE(result.message.empty());
  EXPECT_EQ(spooler.jobs, (std::vector<std::wstring>{L"plotter|ipp://127.0.0.1/plotter|/p/1.plt",
                                                     L"plotter|ipp://127.0.0.1/plotter|/p/2.plt",
                                                     L"plotter|ipp://127.0.0.1/plotter|/p/1.plt"}));
  EXPECT_TRUE(desk.Files().empty());
}

// Sending stops at nothing, but only a sent file leaves the list; a printer that cannot be found
// sends nothing, keeps every file and is named.
TEST_F(PlotDeskTest, UnsentFilesStayInTheListAndTheFailingPrinterIsNamed) {
  CPlotDesk desk;
  EXPECT_EQ(desk.Printer(), L"No plotter.");
  EXPECT_FALSE(desk.HasPrinter());
  desk.SetPrinter(L"");
  EXPECT_EQ(desk.Printer(), L"No plotter.") << "an empty choice keeps the printer";
  desk.AddFiles({L"/p/a.plt", L"/p/b.plt", L"/p/c.plt"});
  CScriptedDeskSpooler spooler;
  PlotDeskResult result = desk.PlotOut(spooler);
  EXPECT_TRUE(result.portMissing) << "without a printer nothing can be sent";
  EXPECT_EQ(spooler.portAsked, 0);
  // No printer is named in the message where none is chosen: it says what to do.
  EXPECT_EQ(result.message,
            L"No output printer is chosen: choose one in Output settings. No file was sent; the files stay in the list.");
  EXPECT_EQ(desk.Files().size(), 3u);

  desk.SetPrinter(L"gone");
  spooler.hasPort = false;
  result = desk.PlotOut(spooler);
  EXPECT_TRUE(result.portMissing);
  EXPECT_TRUE(spooler.jobs.empty());
  EXPECT_NE(result.message.find(L"(gone)"), std::wstring::npos) << result.message;
  EXPECT_EQ(desk.Files().size(), 3u);

  spooler.hasPort = true;
  spooler.refuse = {L"/p/b.plt"};
  result = desk.PlotOut(spooler);
  EXPECT_EQ(result.sent, 2);
  EXPECT_EQ(result.failed, 1);
  EXPECT_EQ(spooler.jobs.size(), 3u) << "every file was tried, in order";
  EXPECT_EQ(desk.Files(), (std::vector<std::wstring>{L"/p/b.plt"}));
  EXPECT_NE(result.message.find(L"(gone)"), std::wstring::npos) << result.message;
}

// A file that is gone and a file the queue refuses are told apart, each named; how many of the
// files went is said whether or not all did.
TEST_F(PlotDeskTest, AMissingFileAndARefusedJobAreToldApartAndTheCountIsSaid) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring kept = dw::TextFromPath(folder / "kept.plt");
  const std::wstring refused = dw::TextFromPath(folder / "refused.plt");
  const std::wstring gone = dw::TextFromPath(folder / "gone.plt");
  for (const std::wstring& file : {kept, refused}) std::ofstream(dw::PathFromText(file)) << "IN;";
  CPlotDesk desk;
  desk.SetPrinter(L"plotter");
  CScriptedDeskSpooler spooler;
  spooler.refuse = {refused, gone};  // a missing file is not taken either
  desk.AddFiles({kept, gone, refused});
  PlotDeskResult result = desk.PlotOut(spooler);
  EXPECT_EQ(result.sent, 1);
  EXPECT_EQ(result.failed, 2);
  EXPECT_EQ(result.missing, 1);
  EXPECT_EQ(result.summary, L"1 of 3 files were sent to the printer (plotter).");
  EXPECT_EQ(result.message, L"1 of 3 files were sent to the printer (plotter).\nNot found or not readable: " + gone +
                                L"\nRefused by the printer's queue: " + refused +
                                L"\nThe files that could not be sent to the printer (plotter) stay in the list.");
  EXPECT_EQ(desk.Files(), (std::vector<std::wstring>{gone, refused}));

  spooler.refuse.clear();
  desk.RemoveSelected({0});
  result = desk.PlotOut(spooler);
  EXPECT_EQ(result.summary, L"1 of 1 files were sent to the printer (plotter).");
  EXPECT_TRUE(result.message.empty());
  dw::SetUiLanguage(dw::Language::Japanese);
  desk.AddFiles({kept, kept});
  EXPECT_EQ(desk.PlotOut(spooler).summary, L"2 個のファイルのうち 2 個をプリンタ(plotter)へ送信しました。");
}

TEST_F(PlotDeskTest, WithoutASchedulerTheSystemHasNoDefaultPrinter) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv cups("CUPS_SERVER", (folder / "none.sock").string());
  dw::test::ScopedEnv lp("LPDEST", "");
  dw::test::ScopedEnv printer("PRINTER", "");
  EXPECT_EQ(dw::plotdesk::DefaultPrinterName(), L"");
  CPlotDesk desk;
  desk.SetPrinter(dw::plotdesk::DefaultPrinterName());
  EXPECT_EQ(desk.Printer(), L"No plotter.");
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(CPlotDesk().Printer(), L"プロッタがありません。");
  EXPECT_TRUE(dw::plotdesk::GetPlotDeskModuleHandle()->RepeatedIds().empty());
}

// End to end through the plot library: a loopback IPP printer keeps three documents, in list
// order, each the very bytes of its file.
TEST_F(PlotDeskTest, ThreeFilesReachALoopbackPrinterAsThreeJobsInOrder) {
  if (::geteuid() != 0) GTEST_SKIP() << "ippeveprinter needs DNS-SD, and the test's avahi-daemon needs root";
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  char shortName[] = "/tmp/dwdeskXXXXXX";
  ASSERT_NE(mkdtemp(shortName), nullptr);
  const fs::path printerFolder = shortName;
  struct Remove {
    fs::path path;
    ~Remove() {
      std::error_code error;
      fs::remove_all(path, error);
    }
  } removeLater{printerFolder};
  const fs::path spoolFolder = printerFolder / "spool";
  fs::create_directories(spoolFolder);
  dw::test::ScopedEnv cups("CUPS_SERVER", (printerFolder / "none.sock").string());
  dw::test::CLoopbackPrinter printer(printerFolder, spoolFolder, "dwdesk");
  ASSERT_TRUE(printer.Ready()) << "ippeveprinter did not start";
  dw::platform::spool::AddDirectPrinter(L"dwdesk", printer.Uri());
  std::vector<std::wstring> files;
  for (int i = 1; i <= 3; ++i) {
    const fs::path file = folder / ("sheet" + std::to_string(i) + ".plt");
    std::ofstream(file, std::ios::binary) << "IN;SP1;PU0,0;PD" << i * 1000 << ",0;PU;SP0;\x03";
    files.push_back(dw::TextFromPath(file));
  }
  CPlotDesk desk;
  desk.SetPrinter(L"dwdesk");
  desk.AddFiles(files);
  // The plot library's own spooler; the loopback printer takes one job at a time (a scheduler
  // would queue them), so each job waits until the printer is idle again and, as a queue would,
  // is offered again while the printer still answers busy (on a loaded machine it reports idle a
  // moment before it takes the next job).
  class CIdleFirstSpooler : public dw::plotdesk::CPlotlibDeskSpooler {
   public:
    explicit CIdleFirstSpooler(dw::test::CLoopbackPrinter& printer) : m_printer(printer) {}
    bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      for (;;) {
        dw::test::WaitFor([&] { return m_printer.Idle(); });
        const int before = m_printer.JobCount();
        if (CPlotlibDeskSpooler::SendFile(printer, port, file)) return true;
        if (m_printer.JobCount() != before || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }

   private:
    dw::test::CLoopbackPrinter& m_printer;
  } spooler(printer);
  const PlotDeskResult result = desk.PlotOut(spooler);
  EXPECT_EQ(result.sent, 3) << dw::platform::text::ToUtf8(result.message);
  EXPECT_TRUE(desk.Files().empty());
  ASSERT_TRUE(dw::test::WaitFor([&] { return printer.JobCount() == 3 && printer.Idle(); }));
  std::vector<fs::path> kept;
  for (const auto& entry : fs::recursive_directory_iterator(spoolFolder))
    if (entry.is_regular_file() && entry.path().extension() == ".dat") kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 3u);
  // ippeveprinter names a document after its job number: the order of the names is the order of
  // the jobs.
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(std::system(("cmp -s '" + kept[i].string() + "' '" + dw::PathFromText(files[i]).string() + "'").c_str()), 0)
        << kept[i];
  dw::platform::spool::ClearDirectPrinters();
}

}  // namespace
