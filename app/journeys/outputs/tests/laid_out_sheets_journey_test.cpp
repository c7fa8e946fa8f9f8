// The laid-out calculation sheets in the started DrainWright, from a fresh user folder: each
// command of the Calculation Sheet menu writes its CSV beside the form as before and, from the
// form's layout (the shipped ".dwsheet" beside the shipped form), the workbook "<form>.xlsx"
// beside it, and starts the spreadsheet program of the support set ("libreoffice --calc" by
// default; a stand-in of that name on the program's PATH notes its arguments) on the workbook.
// The workbooks are read back by openpyxl against the CSV, the layout and the project
// (tools/check_sheet_workbook.py); one of each run is printed to PDF by LibreOffice headless, in
// a profile of the test's own, whose pages pdfinfo and pdftotext read.
//
// English: the test's own designed sanitary web (data/designed.hxx): Output Flow Report in
// route unit and in span unit, the cover sheet on the shipped cover layout, the quantity ledger
// and Output Multiple Flow Reports. Japanese: a copy of the shipped sample in a folder of a
// Japanese name, calculated and saved in the session: the same commands.
#include "app/journeys/calc/tests/calc_steps.h"
#include "test_support/journey.h"

#include <unistd.h>

#include <set>

namespace laid_out_sheets_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using dw::test::WaitForFile;
namespace fs = std::filesystem;

// The outside reading of a workbook: empty when it agrees.
std::string CheckBook(const fs::path& project, const fs::path& csv, const fs::path& book, const fs::path& layout,
                      const std::string& language, const std::string& mode, const fs::path& report,
                      const fs::path& pdf = {}) {
  const std::string command = "/usr/bin/python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_sheet_workbook.py' '" +
                              project.string() + "' '" + csv.string() + "' '" + book.string() + "' '" +
                              layout.string() + "' " + language + " " + mode +
                              (pdf.empty() ? std::string() : " '" + pdf.string() + "'") + " > '" + report.string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  return status == 0 ? std::string() : dw::test::ReadWholeFile(report) + " (" + mode + ")";
}

// The workbook printed to PDF by LibreOffice headless in a profile of the test's own; the PDF's
// path, empty when none was written.
fs::path PrintToPdf(const fs::path& book, const fs::path& dir) {
  const fs::path out = dir / "pdf";
  fs::create_directories(out);
  const std::string command = "/usr/bin/libreoffice -env:UserInstallation=file://" + (dir / "lo-profile").string() +
                              " --headless --convert-to pdf --outdir '" + out.string() + "' '" + book.string() +
                              "' > '" + (dir / "convert.txt").string() + "' 2>&1";
  std::system(command.c_str());
  const fs::path pdf = out / (book.stem().string() + ".pdf");
  return fs::exists(pdf) ? pdf : fs::path();
}

// The dialog that the command opened over the main window.
ShownWindow WaitForDialog(Journey& j, const ShownWindow& main) {
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
}

// The stand-ins on the program's PATH: "libreoffice" notes its arguments, "xdg-open" notes that
// it was asked (it must not be: the spreadsheet program starts).
std::string StandInPath(const fs::path& dir, const fs::path& opened) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  dw::test::WriteWholeFile(bin / "libreoffice", "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$2\" >> '" + opened.string() + "'\n");
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf 'xdg-open %s\\n' \"$1\" >> '" + opened.string() + "'\n");
  fs::permissions(bin / "libreoffice", fs::perms::owner_all);
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  return bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
}

fs::path SheetFolder(Journey& j) {
  for (const std::string& file : dw::test::FilesBelow(j.Home()))
    if (fs::path(file).filename() == "flow_sanitary.dwsheet") return (j.Home() / file).parent_path();
  return {};
}

TEST(LaidOutSheetsJourney, EveryCommandWritesItsCsvAndItsWorkbookAndOpensTheWorkbookInEnglish) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/laid_out_sheets_project");
  const fs::path project = dir / "project" / "designed.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", project);
  const fs::path opened = dir / "opened.txt";
  fs::create_directories(dir / "tmp");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "laid_out_sheets",
            {{"PATH", StandInPath(dir, opened)}, {"TMPDIR", (dir / "tmp").string()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path sheets = SheetFolder(j);
  ASSERT_FALSE(sheets.empty()) << "the start put no sheet layout into the user folder";
  const fs::path csv = sheets / "flow_sanitary.csv";
  const fs::path book = sheets / "flow_sanitary.xlsx";
  const fs::path layout = sheets / "flow_sanitary.dwsheet";

  // Output Flow Report: a new layout takes every route of the web (Add), in route unit.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  ShownWindow dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Add", dialog.title, 30s));
  j.WaitForQuiet();
  auto stamp = fs::file_time_type::min();
  ASSERT_TRUE(j.ClickControl("push button", "Output flow report", dialog.title, 30s));
  ASSERT_TRUE(WaitForFile(book, 20s, stamp)) << "no " << book << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, csv, book, layout, "en", "route", dir / "route.txt"));
  j.WaitForQuiet();

  // Output front cover on the shipped cover layout, named in the open dialog: its CSV (the older
  // table layout, one record a route in route unit) and its workbook beside it.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Output front cover", dialog.title, 30s));
  const ShownWindow coverChooser =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != dialog.id; }, 20s);
  ASSERT_TRUE(coverChooser) << "no open dialog for the cover; " << j.WindowTitles();
  ASSERT_TRUE(j.EnterInFileDialog(coverChooser, sheets / "cover.dwsheet")) << j.WindowTitles();
  ASSERT_TRUE(WaitForFile(sheets / "cover.xlsx", 20s)) << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, sheets / "cover.csv", sheets / "cover.xlsx", sheets / "cover.dwsheet", "en",
                          "cover", dir / "cover.txt"));
  j.WaitForQuiet();

  // Again in span unit: the CSV and the workbook written anew, one row a span with each
  // route's subtotal; printed to PDF.
  stamp = fs::last_write_time(book);
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  const dw::test::ShownControl unitList = j.WaitForField("Output unit", dialog.title, 30s, "combo box");
  ASSERT_TRUE(unitList) << "no output unit list; " << j.WindowTitles();
  j.Click(unitList);
  j.WaitForQuiet();
  j.Keys("Down Return");
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Output flow report", dialog.title, 30s));
  ASSERT_TRUE(WaitForFile(book, 20s, stamp)) << "not written again: " << book;
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  const fs::path pdf = PrintToPdf(book, dir);
  ASSERT_FALSE(pdf.empty()) << dw::test::ReadWholeFile(dir / "convert.txt");
  EXPECT_EQ("", CheckBook(project, csv, book, layout, "en", "span", dir / "span.txt", pdf));
  j.WaitForQuiet();

  // Output Quantity Ledger Sheet: the dialog offers the shipped ledger form; Open.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Add", dialog.title, 30s));
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Output quantity ledger sheet", dialog.title, 30s));
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != dialog.id; }, 20s);
  ASSERT_TRUE(chooser) << j.WindowTitles();
  j.WaitForQuiet();
  j.Keys("Return");
  const fs::path ledger = sheets / "quantity_ledger.xlsx";
  ASSERT_TRUE(WaitForFile(ledger, 20s)) << "no " << ledger << "; " << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, sheets / "quantity_ledger.csv", ledger, sheets / "quantity_ledger.dwsheet", "en",
                          "ledger", dir / "ledger.txt"));
  j.WaitForQuiet();

  // Output Multiple Flow Reports: the flow report's layout (Add takes it) on a copy of its form
  // in the private folder; the workbook beside the copy, laid out by the form's layout.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Add", dialog.title, 30s));
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Output", dialog.title, 30s));
  const fs::path privateFolder = dir / "tmp" / ("KELDMARROW-" + std::to_string(::getuid())) / "sheet";
  const fs::path copy = privateFolder / "flow_sanitary_DEFSHEET.xlsx";
  ASSERT_TRUE(WaitForFile(copy, 20s)) << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, privateFolder / "flow_sanitary_DEFSHEET.csv", copy, layout, "en", "span",
                          dir / "multiple.txt"));
  EXPECT_EQ(dw::test::FilesBelow(privateFolder),
            (std::set<std::string>{"flow_sanitary_DEFSHEET.csv", "flow_sanitary_DEFSHEET.xls", "flow_sanitary_DEFSHEET.xlsx"}));

  // The spreadsheet program was started on each workbook, once per output, in the order written;
  // the desktop's opener was never asked.
  EXPECT_TRUE(WaitForFile(opened, 10s));
  const auto calc = [](const fs::path& file) { return "--calc " + file.string() + "\n"; };
  EXPECT_EQ(dw::test::ReadWholeFile(opened),
            calc(book) + calc(sheets / "cover.xlsx") + calc(book) + calc(ledger) + calc(copy));

  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, 20s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
}


// The shipped sample, copied into a folder of a Japanese name and opened in Japanese: its
// sanitary web calculated and saved, then 計算書 > 流量表の出力 in route unit, its 表紙 on the
// shipped cover layout, again in span unit (printed to PDF), 数量帳票の出力 and 流量表の連続出力,
// each read back against the saved design.
TEST(LaidOutSheetsJourney, TheShippedSampleReportsAndLedgerAreLaidOutInJapanese) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/laid_out_sheets_project");
  const fs::path project = dir / "サンプル" / "sample.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support" / "sample" / "sample.hxx", project);
  const fs::path opened = dir / "opened.txt";
  fs::create_directories(dir / "tmp");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::Japanese, "laid_out_sheets_ja",
            {{"PATH", StandInPath(dir, opened)}, {"TMPDIR", (dir / "tmp").string()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path sheets = SheetFolder(j);
  ASSERT_FALSE(sheets.empty()) << "the start put no sheet layout into the user folder";

  // The current web (汚水, sanitary) calculated, and the design saved (ファイル > 上書き保存).
  calc_journey_test::Calculate(j, main, false);
  const auto before = fs::last_write_time(project);
  j.Focus(main);
  j.Keys("F10 Down Down Down Down Return");
  for (int i = 0; i < 120 && fs::last_write_time(project) == before; ++i) Journey::Settle();
  ASSERT_NE(fs::last_write_time(project), before) << "not saved; " << j.WindowTitles();
  j.WaitForQuiet();

  // 流量表の出力: Add takes every route of the web; Output in route unit.
  const fs::path book = sheets / "flow_sanitary.xlsx";
  const fs::path csv = sheets / "flow_sanitary.csv";
  const fs::path layout = sheets / "flow_sanitary.dwsheet";
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  ShownWindow dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "追加", dialog.title, 30s));
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "流量表出力", dialog.title, 30s));
  ASSERT_TRUE(WaitForFile(book, 20s)) << "no " << book << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, csv, book, layout, "ja", "route", dir / "route_ja.txt"));
  j.WaitForQuiet();

  // 表紙出力 on the shipped cover layout, named in the open dialog.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "表紙出力", dialog.title, 30s));
  const ShownWindow coverChooser =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != dialog.id; }, 20s);
  ASSERT_TRUE(coverChooser) << "no open dialog for the cover; " << j.WindowTitles();
  ASSERT_TRUE(j.EnterInFileDialog(coverChooser, sheets / "cover.dwsheet")) << j.WindowTitles();
  ASSERT_TRUE(WaitForFile(sheets / "cover.xlsx", 20s)) << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, sheets / "cover.csv", sheets / "cover.xlsx", sheets / "cover.dwsheet", "ja",
                          "cover", dir / "cover_ja.txt"));
  j.WaitForQuiet();

  // Again in span unit (出力単位), printed to PDF.
  auto stamp = fs::last_write_time(book);
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  const dw::test::ShownControl unitList = j.WaitForField("出力単位", dialog.title, 30s, "combo box");
  ASSERT_TRUE(unitList) << "no output unit list; " << j.WindowTitles();
  j.Click(unitList);
  j.WaitForQuiet();
  j.Keys("Down Return");
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "流量表出力", dialog.title, 30s));
  ASSERT_TRUE(WaitForFile(book, 20s, stamp)) << "not written again: " << book << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  const fs::path pdf = PrintToPdf(book, dir);
  ASSERT_FALSE(pdf.empty()) << dw::test::ReadWholeFile(dir / "convert.txt");
  EXPECT_EQ("", CheckBook(project, csv, book, layout, "ja", "span", dir / "span_ja.txt", pdf));
  j.WaitForQuiet();

  // 数量帳票の出力: Add, Output, and Open on the ledger form the dialog offers.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "追加", dialog.title, 30s));
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "数量調書出力", dialog.title, 30s));
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != dialog.id; }, 20s);
  ASSERT_TRUE(chooser) << j.WindowTitles();
  j.WaitForQuiet();
  j.Keys("Return");
  const fs::path ledger = sheets / "quantity_ledger.xlsx";
  ASSERT_TRUE(WaitForFile(ledger, 20s)) << "no " << ledger << "; " << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, sheets / "quantity_ledger.csv", ledger, sheets / "quantity_ledger.dwsheet", "ja",
                          "ledger", dir / "ledger_ja.txt"));

  j.WaitForQuiet();

  // 流量表の連続出力: the flow report's layout (追加 takes it) on a copy of its form in the
  // private folder, laid out by the form's layout.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "追加", dialog.title, 30s));
  j.WaitForQuiet();
  j.Screenshot("multiple_ja");
  ASSERT_TRUE(j.ClickControl("push button", "出力", dialog.title, 30s));
  const fs::path privateFolder = dir / "tmp" / ("KELDMARROW-" + std::to_string(::getuid())) / "sheet";
  const fs::path copy = privateFolder / "flow_sanitary_DEFSHEET.xlsx";
  ASSERT_TRUE(WaitForFile(copy, 20s)) << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, privateFolder / "flow_sanitary_DEFSHEET.csv", copy, layout, "ja", "span",
                          dir / "multiple_ja.txt"));

  EXPECT_TRUE(WaitForFile(opened, 10s));
  const auto calc = [](const fs::path& file) { return "--calc " + file.string() + "\n"; };
  EXPECT_EQ(dw::test::ReadWholeFile(opened),
            calc(book) + calc(sheets / "cover.xlsx") + calc(book) + calc(ledger) + calc(copy));
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, 20s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
}

}  // namespace laid_out_sheets_journey_test
