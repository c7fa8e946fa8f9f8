// The plotter choice of the drawing parameter dialog over written settings files (read back by
// crudini), and printing: the magnification's limits, the choice kept across a restart, the
// placement over fake printer metrics, and the pages drawn into a recording device.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "viewer/model/ravid_strings.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "test_support/recording_dc.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/plotter_choice.h"
#include "viewer/model/print_size.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/ravid_view_model.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;
using platform::device::CRecordingDC;

std::string CrudiniGet(const fs::path& file, const char* section, const char* key) {
  std::string out;
  const std::string command = "crudini --get '" + file.string() + "' " + section + " " + key + " 2>&1";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

class PlotterChoiceTest : public ViewerTest {
 protected:
  // Makers "A" (three models), "B" (none), "C" (one model) with the active plotter given.
  fs::path WriteList(const std::string& active, const std::string& extra = "") {
    const fs::path file = folder / ("hxsys" + std::to_string(++m_files) + ".ini");
    std::ofstream(file) << "[Control]\nRegistMakers=3\nActivePlotter=" << active
                        << "\n\n[PM1]\nName=A\nNum=3\nPL1=A one,A1\nPL2=A two,A2\nPL3=A three,A3\n"
                           "\n[PM2]\nName=B\nNum=0\n\n[PM3]\nName=C\nNum=1\nPL1=C one,C1\n"
                        << extra;
    platform::ini::ClearProfileCache();
    return file;
  }

 private:
  int m_files = 0;
};

TEST_F(PlotterChoiceTest, TheLastModelOpensSelectedAndAnEmptyMakerShiftsNothing) {
  CPlotterChoice choice;
  ASSERT_EQ(choice.Read(TextFromPath(WriteList("1,3"))), 0u);
  EXPECT_EQ(choice.MakerNames(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  EXPECT_EQ(choice.MakerSelection(), 0);
  EXPECT_EQ(choice.ModelNames(), (std::vector<std::wstring>{L"A one", L"A two", L"A three"}));
  EXPECT_EQ(choice.ModelSelection(), 2);

  choice.SelectMaker(1);
  EXPECT_TRUE(choice.ModelNames().empty());
  EXPECT_EQ(choice.ModelSelection(), -1);
  choice.SelectMaker(2);
  EXPECT_EQ(choice.ModelNames(), (std::vector<std::wstring>{L"C one"})) << "the lists after B keep their makers";
  EXPECT_EQ(choice.ModelSelection(), 0) << "C has no third model: its first shows";
  EXPECT_EQ(choice.ActiveModel(), 3) << "the number stays as it was";
  choice.SelectMaker(0);
  EXPECT_EQ(choice.ModelSelection(), 2) << "back on A the third model shows again";

  // An active maker the file does not list shows the first maker's models, no maker selected.
  CPlotterChoice stray;
  ASSERT_EQ(stray.Read(TextFromPath(WriteList("9,2"))), 0u);
  EXPECT_EQ(stray.MakerSelection(), -1);
  EXPECT_EQ(stray.ModelSelection(), 1);
}

TEST_F(PlotterChoiceTest, AFaultyListIsRefusedWith1066) {
  struct Case {
    const char* what;
    std::string active, extra;
  };
  const Case cases[] = {
      {"a model without a comma", "1,1", "[PM3]\nPL1=C one\n"},
      {"an active plotter of one number", "2", ""},
      {"no active plotter", "", ""},
  };
  for (const Case& c : cases) {
    fs::path file = WriteList(c.active);
    if (!c.extra.empty()) {
      // The third maker's model without its section name.
      std::ofstream(file) << "[Control]\nRegistMakers=3\nActivePlotter=" << c.active
                          << "\n[PM1]\nName=A\nNum=1\nPL1=A one,A1\n[PM2]\nName=B\nNum=0\n[PM3]\nName=C\nNum=1\n"
                          << "PL1=C one\n";
      platform::ini::ClearProfileCache();
    }
    CPlotterChoice choice;
    EXPECT_EQ(choice.Read(TextFromPath(file)), static_cast<uint32_t>(IDS_OUT_PLOTTER_READ_FAILED)) << c.what;
  }
  const fs::path none = folder / "none.ini";
  std::ofstream(none) << "[Control]\nRegistMakers=0\nActivePlotter=1,1\n";
  platform::ini::ClearProfileCache();
  CPlotterChoice choice;
  EXPECT_EQ(choice.Read(TextFromPath(none)), static_cast<uint32_t>(IDS_OUT_PLOTTER_READ_FAILED)) << "no makers";
  EXPECT_EQ(choice.Read(TextFromPath(folder / "missing.ini")), static_cast<uint32_t>(IDS_OUT_PLOTTER_READ_FAILED));
  EXPECT_EQ(FormatRavidString(IDS_OUT_PLOTTER_READ_FAILED, L"/x/hxsys.ini"),
            L"Failed to read file /x/hxsys.ini \nof parameter settings for drawing.\nMake sure that the settings file "
            L"exists.");
}

TEST_F(PlotterChoiceTest, OkWritesTheActivePlotterAndAReadOnlyFileGives1047) {
  const fs::path file = WriteList("1,2");
  CPlotterChoice choice;
  ASSERT_EQ(choice.Read(TextFromPath(file)), 0u);
  choice.SelectMaker(2);  // C: one model; the number 2 stays and is written as it stands
  EXPECT_EQ(choice.Write(), 0u);
  EXPECT_EQ(CrudiniGet(file, "Control", "ActivePlotter"), "3,2\n");
  EXPECT_EQ(CrudiniGet(file, "PM1", "PL3"), "A three,A3\n") << "the rest of the file is kept";
  choice.SelectMaker(0);
  choice.SelectModel(2);
  EXPECT_EQ(choice.Write(), 0u);
  EXPECT_EQ(CrudiniGet(file, "Control", "ActivePlotter"), "1,3\n");

  const std::string before = dw::test::ReadWholeFile(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  platform::ini::ClearProfileCache();
  CPlotterChoice locked;
  ASSERT_EQ(locked.Read(TextFromPath(file)), 0u) << "a read-only file still opens";
  locked.SelectModel(0);
  EXPECT_EQ(locked.Write(), static_cast<uint32_t>(IDS_OUT_PLOTTER_WRITE_FAILED));
  EXPECT_EQ(dw::test::ReadWholeFile(file), before);
  fs::permissions(file, fs::perms::owner_all);
}

TEST(PrintSizeRules, TheMagnificationTakesOneToOneHundredReadWhole) {
  struct Case {
    const wchar_t* text;
    bool accepted;
    int32_t value;
  };
  const Case cases[] = {{L"1", true, 1},          {L"50", true, 50},      {L"100", true, 100}, {L"0", false, 7},
                        {L"101", false, 7},       {L"0100", true, 100},   {L"", false, 7},     {L"5%", false, 7},
                        {L"-5", false, 7},        {L" 50", true, 50},     {L"\uFF18\uFF10", true, 80},
                        {L"100,0", false, 7},     {L"100.0", false, 7},   {L"1e2", false, 7},
                        {L"1 000", false, 7},     {L"\u2212" L"5", false, 7}};
  for (const Case& c : cases) {
    int32_t value = 7;
    EXPECT_EQ(ParseMagnification(c.text, value), c.accepted) << "'" << platform::text::ToUtf8(c.text) << "'";
    EXPECT_EQ(value, c.value);
  }
}

class PrintSizeTest : public ViewerTest {};

TEST_F(PrintSizeTest, TheChoiceIsKeptForTheNextPrintAndAfterARestart) {
  const std::wstring profile = L"11.0.0N";
  EXPECT_EQ(LoadPrintSize(profile), (PrintSizeChoice{true, 100})) << "magnification 100 by default";
  ASSERT_TRUE(SavePrintSize(profile, {false, 35}));
  EXPECT_EQ(LoadPrintSize(profile), (PrintSizeChoice{false, 35}));
  ASSERT_TRUE(SavePrintSize(profile, {true, 100}));
  EXPECT_EQ(LoadPrintSize(profile), (PrintSizeChoice{true, 100}));
}

// A page of the three-page project drawn into a recording printer: at a magnification from the
// paper's lower-left corner, at that scale, on white, without axes mark or paper frame; as
// displayed, a zoomed detail fills the printable area with the marks as the window shows them.
class PrintPlacementTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = TextFromPath(support);
    context.systemSettingFile = TextFromPath(support / "hxsys.ini");
    doc = std::make_unique<CRavidDoc>(context, port);
    ASSERT_TRUE(doc->OnOpenDocument(TextFromPath(CopyProject("plan.hxx"))));
    ASSERT_EQ(doc->GetPageCount(), 3);
    model = std::make_unique<CRavidViewModel>(screen);
    model->SetClientSize(1000, 700);
    model->SetPage(ViewPageOf(*doc, doc->ShowPage(3)));
    model->PrepareForPaint();
  }
  static std::vector<double> Coordinates(const CRecordingDC& dc) {
    std::vector<double> all;
    for (const char* op : {"MoveTo", "LineTo"})
      for (const auto& call : dc.GetCalls(op)) all.insert(all.end(), call.args.begin(), call.args.end());
    return all;
  }
  static outputs::CRect Extent(const std::vector<double>& xy) {
    outputs::CRect box(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      box.left = std::min(box.left, static_cast<int32_t>(xy[i]));
      box.right = std::max(box.right, static_cast<int32_t>(xy[i]));
      box.top = std::min(box.top, static_cast<int32_t>(xy[i + 1]));
      box.bottom = std::max(box.bottom, static_cast<int32_t>(xy[i + 1]));
    }
    return box;
  }
  static bool HasAxesMark(const CRecordingDC& dc) {
    for (const auto& call : dc.GetCalls("Polyline"))
      if (call.args == std::vector<double>{-20, -20, 60, -20, -20, 110, -20, -20}) return true;
    return false;
  }

  RavidDocContext context;
  CRavidDocDefaultPort port;
  std::unique_ptr<CRavidDoc> doc;
  CRecordingDC screen{1000, 700};
  std::unique_ptr<CRavidViewModel> model;
  // An A3 landscape printer at 300 ppi with 5 mm margins.
  const outputs::SectionPrinterMetrics a3{-59, -59, 300, 300, 410, 287};
};

TEST_F(PrintPlacementTest, AtFiftyPercentThePageIsDrawnHalfSizeFromThePapersCornerWithoutMarks) {
  // A printable area larger than the page, so that the page's clip leaves out nothing at 100 %.
  const outputs::SectionPrinterMetrics a0{-59, -59, 300, 300, 1189, 841};
  CViewerPrintJob full(*doc, *model, {true, 100}), half(*doc, *model, {true, 50});
  full.Begin(a0);
  half.Begin(a0);
  EXPECT_DOUBLE_EQ(half.Plan().zoom, 0.5);
  EXPECT_EQ(half.Plan().target, half.Plan().printable);
  CRecordingDC atFull(14043, 9933, 300, true), atHalf(14043, 9933, 300, true);
  ASSERT_TRUE(full.PrintPage(1, atFull));
  ASSERT_TRUE(half.PrintPage(1, atHalf));
  // What the page draws spans half the extent at half the magnification (a line that rounds to
  // nothing at half size may be left out, so the calls are compared by their extent).
  const outputs::CRect a = Extent(Coordinates(atFull)), b = Extent(Coordinates(atHalf));
  ASSERT_GT(a.Width(), 1000);
  EXPECT_NEAR(b.left, a.left / 2.0, 1.0);
  EXPECT_NEAR(b.right, a.right / 2.0, 1.0);
  EXPECT_NEAR(b.top, a.top / 2.0, 1.0);
  EXPECT_NEAR(b.bottom, a.bottom / 2.0, 1.0);
  // The page on white, first of all; neither the axes mark nor the paper frame.
  ASSERT_FALSE(atHalf.GetCalls().empty());
  const auto fills = atHalf.GetCalls("FillSolidRect");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().args.back(), 0xFFFFFF);
  EXPECT_FALSE(HasAxesMark(atHalf));
  EXPECT_TRUE(atHalf.GetCalls("Polyline").size() == atFull.GetCalls("Polyline").size()) << "no frame added";
  // The drawing's origin, the paper's lower-left corner, lands at the paper's corner: the
  // printable corner is 5 mm in from it.
  POINT origin{0, 0};
  atHalf.LPtoDP(&origin);
  EXPECT_NEAR(origin.x, -59, 1);
  EXPECT_NEAR(origin.y, half.Plan().printable.bottom / 254.0 * 300, 1);
}

TEST_F(PrintPlacementTest, AsDisplayedAZoomedDetailFillsThePrintableArea) {
  model->SetShowAxis(true);
  model->SetShowPaperFrame(true);
  model->ZoomBy(4);
  const outputs::CRect visible = model->GetVisibleRegion();
  CViewerPrintJob job(*doc, *model, {false, 100});
  job.Begin(a3);
  const outputs::SectionPrintPlan& plan = job.Plan();
  EXPECT_EQ(plan.target.Width(), plan.printable.Width());
  EXPECT_EQ(plan.target.Height(), plan.printable.Height());
  const double ratio = std::min(4100.0 / visible.Width(), 2870.0 / visible.Height());
  EXPECT_NEAR(plan.zoom, ratio, 1e-9);
  EXPECT_EQ(plan.target.left, static_cast<int32_t>(visible.left * ratio));
  CRecordingDC printer(4842, 3390, 300, true);
  ASSERT_TRUE(job.PrintPage(3, printer));
  EXPECT_TRUE(HasAxesMark(printer)) << "as displayed, the marks as the window shows them";
  // The visible region's lower-left corner, enlarged, is the printable corner.
  POINT corner{plan.target.left, plan.target.bottom};
  printer.LPtoDP(&corner);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);
  model->SetShowAxis(false);
  CRecordingDC bare(4842, 3390, 300, true);
  ASSERT_TRUE(job.PrintPage(3, bare));
  EXPECT_FALSE(HasAxesMark(bare));
}

TEST_F(PrintPlacementTest, PrintingOtherPagesLeavesThePageShown) {
  CProfileDrawPage* shown = model->GetPage();
  CViewerPrintJob job(*doc, *model, {true, 100});
  job.Begin(a3);
  CRecordingDC printer(4842, 3390, 300, true);
  for (int32_t page = 1; page <= 2; ++page) EXPECT_TRUE(job.PrintPage(page, printer)) << page;
  EXPECT_FALSE(job.PrintPage(4, printer)) << "a page past the list";
  EXPECT_EQ(doc->GetCurrentPage(), 3);
  EXPECT_EQ(model->GetPage(), shown);
  EXPECT_EQ(shown, doc->GetPage(3));
  EXPECT_GT(doc->GetPage(1)->GetEntSize(), 0) << "a page not built before is built for the print";
}

}  // namespace
}  // namespace dw::viewer::test
