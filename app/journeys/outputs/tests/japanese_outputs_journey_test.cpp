// The outputs of a designed network in the started DrainWright in Japanese, from a fresh user
// folder: the flow report in route unit and again in span unit, and the quantity ledger, each on
// the shipped workbook of the user's "sheet" folder (its CSV read by python's csv from cp932 and
// held against the project route by route or span by span, tools/check_sheet_csv.py), the front
// cover on a cover workbook of the user's own (its CSV beside it in the older layout), and the
// analysis export (the classic System menu's Export to Analysis Software) to a workbook named in
// the program's save dialog: the shipped tool workbook lies under that name and the project copy
// of the same name with ".shxf" beside it, read through iconv from CP932 and xmllint and held
// against the project (tools/check_project_copy.py). The project (data/designed.hxx) is the
// sanitary web "汚水" of two routes; a stand-in xdg-open on the program's PATH notes what the
// desktop was asked to open. After each output its folder holds the workbooks and the CSVs
// written so far, nothing else.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"

#include <set>

namespace japanese_outputs_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::FilesBelow;
using dw::test::ShownWindow;
using dw::test::outputs::FileDialogReady;
using dw::test::outputs::Press;
namespace fs = std::filesystem;

// The names of the shipped sheet forms, with the CSVs written beside them so far.
std::set<std::string> ShippedFormsWith(const std::set<std::string>& written) {
  std::set<std::string> names = written;
  for (const auto& entry : fs::directory_iterator(fs::path(DW_SOURCE_DIR) / "support" / "sheet"))
    names.insert(entry.path().filename().string());
  return names;
}

// Runs one of the outside checkers; empty when it agrees, else what it said.
std::string Check(const std::string& tool, const std::vector<fs::path>& args, const std::string& mode,
                  const fs::path& report) {
  std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/" + tool + "'";
  for (const fs::path& arg : args) command += " '" + arg.string() + "'";
  command += " " + mode + " > '" + report.string() + "' 2>&1";
  return std::system(command.c_str()) == 0 ? std::string() : dw::test::ReadWholeFile(report);
}

TEST(JapaneseOutputsJourney, TheFlowReportInBothUnitsItsCoverTheLedgerAndTheAnalysisExportOfAFreshUserFolderInJapanese) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/japanese_outputs");
  const fs::path project = dir / "project" / "designed.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", project);
  const fs::path out = dir / "解析";
  fs::create_directories(out);
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path opened = dir / "opened.txt";
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // The support set's spreadsheet program, "libreoffice --calc": its stand-in notes the file too.
  dw::test::WriteWholeFile(bin / "libreoffice", "#!/bin/sh\nprintf '%s\\n' \"$2\" >> '" + opened.string() + "'\n");
  fs::permissions(bin / "libreoffice", fs::perms::owner_all);
  const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::Japanese, "outputs_ja", {{"PATH", path}},
            Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const std::set<std::string> before = FilesBelow(j.Home());
  const std::string projectBytes = dw::test::ReadWholeFile(project);
  fs::path sheets;
  for (const std::string& file : before)
    if (fs::path(file).filename() == "flow_sanitary.xls") sheets = (j.Home() / file).parent_path();
  ASSERT_FALSE(sheets.empty()) << "the start put no flow report form into the user folder";
  fs::path tool;
  for (const std::string& file : before)
    if (fs::path(file).filename() == "xr_swmmtool.xls") tool = j.Home() / file;
  ASSERT_FALSE(tool.empty()) << "the start put no analysis tool workbook into the user folder";
  EXPECT_EQ(dw::test::ReadWholeFile(tool),
            dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support" / "xr_swmmtool.xls"));

  // 計算書 > 流量表の出力: Add takes every route of the web; Output writes the CSV beside the form.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  const ShownWindow dialog = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, "追加"));  // Add
  j.Screenshot("flow_report_layout");
  ASSERT_TRUE(Press(j, dialog.title, "流量表出力"));  // Output flow report
  const fs::path report = sheets / "flow_sanitary.csv";
  ASSERT_TRUE(j.WaitForFileWritten(report, fs::file_time_type::min(), 60s)) << "no " << report << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ("", Check("check_sheet_csv.py", {project, report}, "route", dir / "route.txt"));
  EXPECT_EQ(FilesBelow(sheets), ShippedFormsWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));
  EXPECT_EQ(FilesBelow(project.parent_path()), (std::set<std::string>{".~lock.designed.hxx#", "designed.hxx"}));

  // 表紙出力 (Output front cover) on a cover workbook of the user's own, in a folder of its own,
  // picked in the open dialog: the same routes' CSV beside it, in the older layout without filter.
  const fs::path covers = dir / "表紙";
  fs::create_directories(covers);
  fs::copy_file(sheets / "flow_sanitary.xls", covers / "cover.xls");
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  const ShownWindow again = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
  ASSERT_TRUE(again) << j.WindowTitles();
  const std::vector<ShownWindow> withDialog = j.Windows();
  ASSERT_TRUE(Press(j, again.title, "表紙出力"));
  const ShownWindow coverChooser = j.WaitForNewWindow(withDialog, 30s);
  ASSERT_TRUE(coverChooser) << "no open dialog for the cover; " << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, coverChooser));
  j.Screenshot("cover_dialog");
  j.Keys("ctrl+l");
  j.WaitForQuiet();
  j.Paste((covers / "cover.xls").string());
  j.Keys("Return");
  ASSERT_TRUE(j.WaitForFileWritten(covers / "cover.csv", fs::file_time_type::min(), 60s)) << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(again.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ("", Check("check_sheet_csv.py", {project, covers / "cover.csv"}, "cover", dir / "cover.txt"));
  EXPECT_EQ(FilesBelow(covers), (std::set<std::string>{"cover.csv", "cover.xls"}));
  EXPECT_EQ(FilesBelow(sheets), ShippedFormsWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));

  // 出力単位 (Output unit) 径間単位 (span unit): the layout kept its row; the CSV beside the
  // shipped form is written anew, one record a span.
  const auto routeStamp = fs::last_write_time(report);
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  const ShownWindow spanDialog = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
  ASSERT_TRUE(spanDialog) << j.WindowTitles();
  // 出力単位's list, showing 路線単位 (route unit): the span unit is the next item.
  ASSERT_TRUE(Press(j, spanDialog.title, "路線単位", "combo box"));
  j.Keys("Down Return");
  j.WaitForQuiet();
  j.Screenshot("span_unit");
  ASSERT_TRUE(Press(j, spanDialog.title, "流量表出力"));
  ASSERT_TRUE(j.WaitForFileWritten(report, routeStamp, 60s)) << "not written again: " << report << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(spanDialog.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ("", Check("check_sheet_csv.py", {project, report}, "span", dir / "span.txt"));
  EXPECT_EQ(FilesBelow(sheets), ShippedFormsWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));

  // 計算書 > 数量帳票出力 (Output quantity ledger sheet): Add takes the web; the open dialog
  // offers the shipped ledger form of the format folder; 開く (Return).
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Return");
  const ShownWindow ledgerDialog =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
  ASSERT_TRUE(ledgerDialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, ledgerDialog.title, "追加"));
  j.Screenshot("ledger_layout");
  const std::vector<ShownWindow> withLedger = j.Windows();
  ASSERT_TRUE(Press(j, ledgerDialog.title, "数量帳票出力"));
  const ShownWindow ledgerChooser = j.WaitForNewWindow(withLedger, 30s);
  ASSERT_TRUE(ledgerChooser) << "no open dialog for the ledger; " << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, ledgerChooser));
  j.Screenshot("ledger_chooser");
  j.Keys("Return");
  const fs::path ledger = sheets / "quantity_ledger.csv";
  ASSERT_TRUE(j.WaitForFileWritten(ledger, fs::file_time_type::min(), 60s)) << "no " << ledger << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(ledgerDialog.title, 10s));
  // The workbook is written after the CSV.
  ASSERT_TRUE(j.WaitForFileWritten(sheets / "quantity_ledger.xlsx", fs::file_time_type::min(), 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_EQ("", Check("check_sheet_csv.py", {project, ledger}, "ledger", dir / "ledger.txt"));
  EXPECT_EQ(FilesBelow(sheets), ShippedFormsWith({"flow_sanitary.csv", "flow_sanitary.xlsx", "quantity_ledger.csv", "quantity_ledger.xlsx"}));
  EXPECT_EQ(FilesBelow(project.parent_path()), (std::set<std::string>{".~lock.designed.hxx#", "designed.hxx"}));

  // システム > 解析ソフトへ出力 (the menu skips Import Conversion File, disabled on a web with
  // routes): the save dialog takes the workbook's whole path.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Right Right Down Down Down Down Down Down Down");
  j.WaitForQuiet();
  j.Screenshot("tool_menu");
  j.Keys("Return");
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  ASSERT_TRUE(chooser) << "no save dialog; " << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, chooser, true));
  j.Screenshot("analysis_save_dialog");
  const fs::path workbook = out / "run1.xls";
  j.Keys("ctrl+a");
  j.Paste((out / "run1").string());  // the dialog's default extension gives ".xls"
  j.WaitForQuiet();
  j.Screenshot("analysis_path");
  j.Keys("Return");
  const fs::path copy = out / "run1.shxf";
  ASSERT_TRUE(j.WaitForFileWritten(workbook, fs::file_time_type::min(), 60s) &&
              j.WaitForFileWritten(copy, fs::file_time_type::min(), 60s))
      << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("analysis_written");
  EXPECT_EQ(FilesBelow(out), (std::set<std::string>{"run1.shxf", "run1.xls"}));
  EXPECT_EQ(dw::test::ReadWholeFile(workbook), dw::test::ReadWholeFile(tool));
  EXPECT_EQ("", Check("check_project_copy.py", {project, copy}, "", dir / "copy.txt"));

  // The desktop was asked to open each workbook once per output, in the order written; the
  // project's file and folder are as they were, the shipped forms untouched.
  EXPECT_EQ(dw::test::ReadWholeFile(opened), (sheets / "flow_sanitary.xlsx").string() + "\n" +
                                                 (covers / "cover.xls").string() + "\n" +
                                                 (sheets / "flow_sanitary.xlsx").string() + "\n" +
                                                 (sheets / "quantity_ledger.xlsx").string() + "\n" +
                                                 workbook.string() + "\n");
  EXPECT_EQ(dw::test::ReadWholeFile(project), projectBytes);
  EXPECT_EQ(FilesBelow(project.parent_path()), (std::set<std::string>{".~lock.designed.hxx#", "designed.hxx"}));
  for (const auto& entry : fs::directory_iterator(fs::path(DW_SOURCE_DIR) / "support" / "sheet"))
    EXPECT_EQ(dw::test::ReadWholeFile(entry.path()), dw::test::ReadWholeFile(sheets / entry.path().filename()))
        << entry.path().filename() << " was changed";

  // The stored layout changed the project: the end of the session asks by its name; No.
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, 20s);
  ASSERT_TRUE(box) << j.WindowTitles();
  // Its text through its Ctrl+C, asked again while nothing came (a box just mapped may not take
  // the keys yet).
  std::string asked;
  for (int attempt = 0; attempt < 3 && asked.empty() && j.Refresh(box); ++attempt) asked = j.MessageBoxText(box);
  EXPECT_NE(asked.find("Plan 1;2"), std::string::npos) << asked;
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
  EXPECT_EQ(dw::test::ReadWholeFile(project), projectBytes);
}

}  // namespace japanese_outputs_journey_test
