// The calculation sheets of a designed network from a fresh user folder, in the started
// DrainWright: the flow report in route and in span unit through Statement of account > Export
// Flow report, its front cover in the table's older layout on a cover workbook of the user's own,
// and the quantity ledger through Export Quantity Ledger Sheet, each on the shipped
// workbook the start put into the user's "sheet" folder, and Export Multiple Flow Reports on a
// copy of that workbook in the user's private temporary folder; then System > Export to Analysis
// Software, its project copy read through iconv from CP932 and xmllint
// (tools/check_project_copy.py). The project (data/designed.hxx) is the
// sanitary web of two routes that the document's own new-project and calculation write
// (NewProject.ANetworkOfTheShippedSupportSetCalculatesAtOnce in app/document/tests). Each CSV lies
// beside its workbook, is read by python's csv from cp932 (tools/check_sheet_csv.py) and compared
// with the project's routes and spans; the workbook is handed to the desktop's application (a
// stand-in xdg-open on the program's PATH notes what it was asked to open); after each output
// the folder holds the workbooks and the CSVs written so far, nothing else. Between the first
// two outputs, the web added to the flow report a second time is refused and nothing piles up.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"

#include <unistd.h>

#include <set>

namespace sheet_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::FilesBelow;
using dw::test::ShownWindow;
using dw::test::outputs::FileDialogReady;
using dw::test::outputs::Press;
namespace fs = std::filesystem;

// The outside reading of a written sheet against the project: empty when it agrees.
std::string CheckSheet(const fs::path& project, const fs::path& csv, const std::string& mode, const fs::path& report) {
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_sheet_csv.py' '" +
                              project.string() + "' '" + csv.string() + "' " + mode + " > '" + report.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return status == 0 ? std::string() : dw::test::ReadWholeFile(report) + " (" + mode + ")";
}

// The dialog that the command opened over the main window: the topmost window other than it.
ShownWindow WaitForDialog(Journey& j, const ShownWindow& main) {
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 600; }, 20s);
}

TEST(SheetJourney, FlowReportsTheCoverTheLedgerAndTheAnalysisExportOfAFreshUserFolderInEnglish) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/sheet_project");
  const fs::path project = dir / "project" / "designed.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", project);
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path opened = dir / "opened.txt";
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // The support set's spreadsheet program, "libreoffice --calc": its stand-in notes the file too.
  dw::test::WriteWholeFile(bin / "libreoffice", "#!/bin/sh\nprintf '%s\\n' \"$2\" >> '" + opened.string() + "'\n");
  fs::permissions(bin / "libreoffice", fs::perms::owner_all);
  fs::create_directories(dir / "tmp");
  const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "sheets", {{"PATH", path}, {"TMPDIR", (dir / "tmp").string()}},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const std::set<std::string> before = FilesBelow(j.Home());
  const std::set<std::string> projectBefore = FilesBelow(project.parent_path());
  // The user folder's flow-report format folder, filled by the start from the shipped set.
  fs::path sheets;
  for (const std::string& file : before)
    if (fs::path(file).filename() == "flow_sanitary.xls") sheets = (j.Home() / file).parent_path();
  ASSERT_FALSE(sheets.empty()) << "the start put no flow report form into the user folder";
  EXPECT_EQ(sheets.filename(), "sheet");
  const fs::path report = sheets / "flow_sanitary.csv";
  // The shipped workbooks, and after each output the CSVs written beside them so far.
  std::set<std::string> shipped;
  for (const auto& entry : fs::directory_iterator(fs::path(DW_SOURCE_DIR) / "support" / "sheet"))
    shipped.insert(entry.path().filename().string());
  const auto shippedWith = [&](std::initializer_list<const char*> written) {
    std::set<std::string> names = shipped;
    for (const char* name : written) names.insert(name);
    return names;
  };

  // Export Flow report: a new layout takes every route of the web (Add), in route unit.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  ShownWindow dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, "Add"));
  j.Screenshot("flow_report_layout");
  auto stamp = fs::file_time_type::min();
  ASSERT_TRUE(Press(j, dialog.title, "Output flow report"));
  ASSERT_TRUE(j.WaitForFileWritten(report, stamp, 60s)) << "no " << report << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ("", CheckSheet(project, report, "route", dir / "route.txt"));
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));
  EXPECT_EQ(FilesBelow(project.parent_path()), projectBefore);

  // Export Flow report again: the dialog lists the web's row; Add makes a second row of it, whole,
  // and Output flow report is refused by a box that names the web and both rows (the report would
  // list every route twice); its OK, then Cancel: nothing is written, and the outputs below list
  // each route once.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, "Add"));
  {
    const std::vector<ShownWindow> withDialog = j.Windows();
    ASSERT_TRUE(Press(j, dialog.title, "Output flow report"));
    const ShownWindow box = j.WaitForNewWindow(withDialog, 30s);
    ASSERT_TRUE(box) << "the web listed twice was output without a word; " << j.WindowTitles();
    j.Screenshot("flow_report_repeated_web");
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("Row 2 names the web "), std::string::npos) << text;
    EXPECT_NE(text.find("again, over the stretch of row 1: each route would be listed twice."), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilClosed(box));
  }
  ASSERT_TRUE(j.Refresh(dialog)) << "the refused dialog closed";
  ASSERT_TRUE(Press(j, dialog.title, "Cancel"));
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));

  // Output front cover on a cover workbook of the user's own, in a folder of its own, picked in
  // the open dialog: the same routes' CSV beside it in the older layout, without the filter.
  const fs::path covers = dir / "covers";
  fs::create_directories(covers);
  fs::copy_file(sheets / "flow_sanitary.xls", covers / "cover.xls");
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  const std::vector<ShownWindow> withDialog = j.Windows();
  ASSERT_TRUE(Press(j, dialog.title, "Output front cover"));
  const ShownWindow coverChooser = j.WaitForNewWindow(withDialog, 30s);
  ASSERT_TRUE(coverChooser) << "no open dialog for the cover; " << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, coverChooser));
  j.Keys("ctrl+l");
  j.WaitForQuiet();
  j.Paste((covers / "cover.xls").string());
  j.Keys("Return");
  ASSERT_TRUE(j.WaitForFileWritten(covers / "cover.csv", stamp, 60s)) << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  j.WaitForQuiet();
  EXPECT_EQ("", CheckSheet(project, covers / "cover.csv", "cover", dir / "cover.txt"));
  EXPECT_EQ(FilesBelow(covers), (std::set<std::string>{"cover.csv", "cover.xls"}));
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));

  // Again in span unit: the layout kept its row; the CSV of the same workbook is written anew.
  stamp = fs::last_write_time(report);
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  // The output unit's list, showing Route unit: Span unit is the next item.
  ASSERT_TRUE(Press(j, dialog.title, "Route unit", "combo box"));
  j.Screenshot("unit_list");
  j.Keys("Down Return");
  j.WaitForQuiet();
  j.Screenshot("span_unit");
  ASSERT_TRUE(Press(j, dialog.title, "Output flow report"));
  ASSERT_TRUE(j.WaitForFileWritten(report, stamp, 60s)) << "not written again: " << report;
  j.WaitForQuiet();
  EXPECT_EQ("", CheckSheet(project, report, "span", dir / "span.txt"));
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx"}));

  // Export Quantity Ledger Sheet.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, "Add"));
  j.Screenshot("ledger_layout");
  const std::vector<ShownWindow> withLedger = j.Windows();
  ASSERT_TRUE(Press(j, dialog.title, "Output quantity ledger sheet"));
  ShownWindow chooser = j.WaitForNewWindow(withLedger, 30s);
  ASSERT_TRUE(chooser) << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, chooser));
  // The dialog offers the project's ledger form, the shipped one in the format folder: Open.
  j.Screenshot("ledger_chooser");
  j.Keys("Return");
  const fs::path ledger = sheets / "quantity_ledger.csv";
  ASSERT_TRUE(j.WaitForFileWritten(ledger, fs::file_time_type::min(), 60s)) << "no " << ledger << "; " << j.WindowTitles();
  // The workbook is written after the CSV.
  ASSERT_TRUE(j.WaitForFileWritten(sheets / "quantity_ledger.xlsx", fs::file_time_type::min(), 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_EQ("", CheckSheet(project, ledger, "ledger", dir / "ledger.txt"));
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx", "quantity_ledger.csv", "quantity_ledger.xlsx"}));
  EXPECT_EQ(FilesBelow(project.parent_path()), projectBefore);

  // Export Multiple Flow Reports: the layout of the flow report (Add takes it) written on a copy
  // of its web's form in the user's private temporary folder; the form itself stays as it is.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, "Add"));
  j.Screenshot("multiple_layouts");
  ASSERT_TRUE(Press(j, dialog.title, "Output"));
  const fs::path privateFolder = dir / "tmp" / ("KELDMARROW-" + std::to_string(::getuid())) / "sheet";
  const fs::path copy = privateFolder / "flow_sanitary_DEFSHEET.xls";
  ASSERT_TRUE(j.WaitForFileWritten(privateFolder / "flow_sanitary_DEFSHEET.csv", stamp, 60s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(privateFolder / "flow_sanitary_DEFSHEET.xlsx", stamp, 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_EQ("", CheckSheet(project, privateFolder / "flow_sanitary_DEFSHEET.csv", "span", dir / "multiple.txt"));
  EXPECT_EQ(dw::test::ReadWholeFile(copy), dw::test::ReadWholeFile(sheets / "flow_sanitary.xls"));
  EXPECT_EQ(FilesBelow(privateFolder), (std::set<std::string>{"flow_sanitary_DEFSHEET.csv", "flow_sanitary_DEFSHEET.xls",
                                                              "flow_sanitary_DEFSHEET.xlsx"}));

  // System > Export to Analysis Software (the menu skips Import Conversion File, disabled on a web
  // with routes): the save dialog takes the workbook's whole path; the shipped tool workbook lies
  // under that name and the project copy of the same name with ".shxf" beside it, in code page
  // 932 in this English session too, read through iconv and xmllint against the project.
  const fs::path analysis = dir / "analysis";
  fs::create_directories(analysis);
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Right Right Down Down Down Down Down Down Down");
  j.WaitForQuiet();
  j.Screenshot("tool_menu");
  j.Keys("Return");
  chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  ASSERT_TRUE(chooser) << "no save dialog; " << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, chooser, true));
  j.Keys("ctrl+a");
  j.Paste((analysis / "run1").string());  // the dialog's default extension gives ".xls"
  j.Keys("Return");
  const fs::path workbook = analysis / "run1.xls";
  const fs::path projectCopy = analysis / "run1.shxf";
  ASSERT_TRUE(j.WaitForFileWritten(workbook, fs::file_time_type::min(), 60s) &&
              j.WaitForFileWritten(projectCopy, fs::file_time_type::min(), 60s))
      << j.WindowTitles();
  EXPECT_EQ(FilesBelow(analysis), (std::set<std::string>{"run1.shxf", "run1.xls"}));
  EXPECT_EQ(dw::test::ReadWholeFile(workbook),
            dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support" / "xr_swmmtool.xls"));
  const std::string copyCheck = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_project_copy.py' '" +
                                project.string() + "' '" + projectCopy.string() + "' > '" +
                                (dir / "copy.txt").string() + "' 2>&1";
  EXPECT_EQ(0, std::system(copyCheck.c_str())) << dw::test::ReadWholeFile(dir / "copy.txt");

  // Each workbook went to the desktop's application once per output; the shipped workbooks are
  // as shipped, their folder holds the two CSVs besides them, and the project's folder nothing
  // new.
  EXPECT_EQ(dw::test::ReadWholeFile(opened),
            (sheets / "flow_sanitary.xlsx").string() + "\n" + (covers / "cover.xls").string() + "\n" +
                (sheets / "flow_sanitary.xlsx").string() + "\n" +
                (sheets / "quantity_ledger.xlsx").string() + "\n" + (privateFolder / "flow_sanitary_DEFSHEET.xlsx").string() +
                "\n" + workbook.string() + "\n");
  for (const std::string& name : shipped)
    EXPECT_EQ(dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support" / "sheet" / name),
              dw::test::ReadWholeFile(sheets / name))
        << name << " was changed";
  EXPECT_EQ(FilesBelow(sheets), shippedWith({"flow_sanitary.csv", "flow_sanitary.xlsx", "quantity_ledger.csv", "quantity_ledger.xlsx"}));
  EXPECT_EQ(FilesBelow(project.parent_path()), projectBefore);

  // The layouts the dialogs stored changed the project: the end of the session asks; No.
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
}

}  // namespace sheet_journey_test
