// The laid-out calculation sheets in the started DrainWright, from a fresh user folder: each
// command of the Calculation Sheet menu writes its CSV beside the form as before and, from the
// form's layout (the shipped ".dwsheet" beside the shipped form), the workbook "<form>.xlsx"
// beside it, and starts the spreadsheet program of the support set ("libreoffice --calc" by
// default; a stand-in of that name on the program's PATH notes its arguments) on the workbook.
// The workbooks are read back by openpyxl against the CSV, the layout and the project
// (tools/check_sheet_workbook.py); one of each run is printed to PDF by LibreOffice headless, in
// a profile of the test's own, whose pages pdfinfo and pdftotext read.
//
// One flow in both languages: Output Flow Report in route unit, the cover sheet on the shipped
// cover layout, the flow report again in span unit, the quantity ledger and Output Multiple Flow
// Reports, the dialogs' buttons found by their labels. English: the test's own designed sanitary
// web (data/designed.hxx). Japanese: a copy of the shipped sample in a folder of a Japanese name,
// calculated and saved in the session first.
//
// The spreadsheet program itself, on the same flow report of the designed web: the real
// "libreoffice --calc" shows a window that names the workbook; the report output again while it
// does asks before the open workbook is written again, and by default writes it under another
// name, which Calc opens too; the journey closes Calc (no LibreOffice process of the run is left); a program of that name that ends with status 1 at once
// is told in the message pane, naming the workbook and the status, and the workbook goes to the
// desktop's opener (a stand-in that finds no application: that is told too).
#include "app/journeys/calc/tests/calc_steps.h"
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"
#include "test_support/own_windows.h"

#include <unistd.h>

#include <signal.h>

#include <set>

namespace laid_out_sheets_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using dw::test::outputs::FileDialogReady;
using dw::test::outputs::Press;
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

// The dialog that the command opened over the main window (the program's own: a spreadsheet
// program's window, as wide, is passed over).
ShownWindow WaitForDialog(Journey& j, const ShownWindow& main) {
  return j.WaitFor(
      [&](const ShownWindow& w) { return w.id != main.id && w.width > 600 && dw::test::OwnsWindow(j, w); }, 20s);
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

// A run of the flow: the language, the project and the folder it lies in.
struct SheetRun {
  const char* label;
  Journey::Language language;
  const char* checkerLanguage;  // tools/check_sheet_workbook.py's "en" or "ja"
  const char* folder;           // the project's folder below the run's
  bool shippedSample;           // the shipped sample, calculated and saved first; else data/designed.hxx
};

class LaidOutSheetsJourney : public testing::TestWithParam<SheetRun> {};

TEST_P(LaidOutSheetsJourney, EveryCommandWritesItsCsvAndItsWorkbookAndOpensTheWorkbook) {
  const SheetRun& run = GetParam();
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/laid_out_sheets_project_" + run.label);
  const fs::path project = dir / run.folder / (run.shippedSample ? "sample.hxx" : "designed.hxx");
  fs::create_directories(project.parent_path());
  fs::copy_file(run.shippedSample ? fs::path(DW_SOURCE_DIR) / "support" / "sample" / "sample.hxx"
                                  : fs::path(DW_TEST_DATA) / "designed.hxx",
                project);
  const fs::path opened = dir / "opened.txt";
  fs::create_directories(dir / "tmp");
  Journey j("DrainWright", {"-classic", project.string()}, run.language, std::string("laid_out_sheets_") + run.label,
            {{"PATH", StandInPath(dir, opened)}, {"TMPDIR", (dir / "tmp").string()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  // The start copies the support set's sheet layouts into the user folder.
  fs::path sheets;
  j.Until([&] { return !(sheets = SheetFolder(j)).empty(); }, "", 60s);
  ASSERT_FALSE(sheets.empty()) << "the start put no sheet layout into the user folder";
  const fs::path csv = sheets / "flow_sanitary.csv";
  const fs::path book = sheets / "flow_sanitary.xlsx";
  const fs::path layout = sheets / "flow_sanitary.dwsheet";
  const std::string lang = run.checkerLanguage;
  const auto report = [&](const char* name) { return dir / (std::string(name) + "_" + run.label + ".txt"); };

  if (run.shippedSample) {
    // The current web (汚水, sanitary) calculated, and the design saved (File > Save).
    calc_journey_test::Calculate(j, main, false);
    const auto before = fs::last_write_time(project);
    j.Focus(main);
    j.Keys("F10 Down Down Down Down Return");
    ASSERT_TRUE(j.WaitForFileWritten(project, before, 60s)) << "not saved; " << j.WindowTitles();
    j.WaitForQuiet();
  }

  const std::string add = j.Say("追加", "Add");
  const std::string outputFlowReport = j.Say("流量表出力", "Output flow report");

  // Output Flow Report: a new layout takes every route of the web (Add), in route unit.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  ShownWindow dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, add));
  ASSERT_TRUE(Press(j, dialog.title, outputFlowReport));
  ASSERT_TRUE(j.WaitForFileWritten(book, fs::file_time_type::min(), 60s)) << "no " << book << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, csv, book, layout, lang, "route", report("route")));

  // Output front cover on the shipped cover layout, named in the open dialog: its CSV (the older
  // table layout, one record a route in route unit) and its workbook beside it.
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  const std::vector<ShownWindow> withDialog = j.Windows();
  ASSERT_TRUE(Press(j, dialog.title, j.Say("表紙出力", "Output front cover")));
  const ShownWindow coverChooser = j.WaitForNewWindow(withDialog, 30s);
  ASSERT_TRUE(coverChooser) << "no open dialog for the cover; " << j.WindowTitles();
  ASSERT_TRUE(j.EnterInFileDialog(coverChooser, sheets / "cover.dwsheet")) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(sheets / "cover.xlsx", fs::file_time_type::min(), 60s)) << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  EXPECT_EQ("", CheckBook(project, sheets / "cover.csv", sheets / "cover.xlsx", sheets / "cover.dwsheet", lang,
                          "cover", report("cover")));

  // Again in span unit: the CSV and the workbook written anew, one row a span with each
  // route's subtotal; printed to PDF.
  const auto stamp = fs::last_write_time(book);
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  // The output unit's list, showing Route unit: Span unit is the next item.
  ASSERT_TRUE(Press(j, dialog.title, j.Say("路線単位", "Route unit"), "combo box"));
  j.Keys("Down Return");
  j.WaitForQuiet();
  ASSERT_TRUE(Press(j, dialog.title, outputFlowReport));
  ASSERT_TRUE(j.WaitForFileWritten(book, stamp, 60s)) << "not written again: " << book << "; " << j.WindowTitles();
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  const fs::path pdf = PrintToPdf(book, dir);
  ASSERT_FALSE(pdf.empty()) << dw::test::ReadWholeFile(dir / "convert.txt");
  EXPECT_EQ("", CheckBook(project, csv, book, layout, lang, "span", report("span"), pdf));

  // Output Quantity Ledger Sheet: Add, Output, and Open on the shipped ledger form the dialog
  // offers.
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, add));
  const std::vector<ShownWindow> withLedger = j.Windows();
  ASSERT_TRUE(Press(j, dialog.title, j.Say("数量帳票出力", "Output quantity ledger sheet")));
  const ShownWindow chooser = j.WaitForNewWindow(withLedger, 30s);
  ASSERT_TRUE(chooser) << j.WindowTitles();
  ASSERT_TRUE(FileDialogReady(j, chooser));
  j.Keys("Return");
  const fs::path ledger = sheets / "quantity_ledger.xlsx";
  ASSERT_TRUE(j.WaitForFileWritten(ledger, fs::file_time_type::min(), 60s)) << "no " << ledger << "; " << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, sheets / "quantity_ledger.csv", ledger, sheets / "quantity_ledger.dwsheet", lang,
                          "ledger", report("ledger")));

  // Output Multiple Flow Reports: the flow report's layout (Add takes it) on a copy of its form
  // in the private folder; the workbook beside the copy, laid out by the form's layout.
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Down Down Return");
  dialog = WaitForDialog(j, main);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  ASSERT_TRUE(Press(j, dialog.title, add));
  j.Screenshot("multiple");
  ASSERT_TRUE(Press(j, dialog.title, j.Say("出力", "Output")));
  const fs::path privateFolder = dir / "tmp" / ("KELDMARROW-" + std::to_string(::getuid())) / "sheet";
  const fs::path copy = privateFolder / "flow_sanitary_DEFSHEET.xlsx";
  ASSERT_TRUE(j.WaitForFileWritten(copy, fs::file_time_type::min(), 60s)) << j.WindowTitles();
  EXPECT_EQ("", CheckBook(project, privateFolder / "flow_sanitary_DEFSHEET.csv", copy, layout, lang, "span",
                          report("multiple")));
  EXPECT_EQ(dw::test::FilesBelow(privateFolder),
            (std::set<std::string>{"flow_sanitary_DEFSHEET.csv", "flow_sanitary_DEFSHEET.xls", "flow_sanitary_DEFSHEET.xlsx"}));

  // The spreadsheet program was started on each workbook, once per output, in the order written;
  // the desktop's opener was never asked.
  const auto calc = [](const fs::path& file) { return "--calc " + file.string() + "\n"; };
  const std::string expected = calc(book) + calc(sheets / "cover.xlsx") + calc(book) + calc(ledger) + calc(copy);
  j.Until([&] { return dw::test::ReadWholeFile(opened).size() >= expected.size(); }, "", 30s);
  EXPECT_EQ(dw::test::ReadWholeFile(opened), expected);

  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, 20s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LaidOutSheetsJourney,
                         testing::Values(SheetRun{"en", Journey::English, "en", "project", false},
                                         SheetRun{"ja", Journey::Japanese, "ja", "サンプル", true}),
                         [](const testing::TestParamInfo<SheetRun>& info) { return std::string(info.param.label); });

// The processes of LibreOffice (its start script, the launcher and the office itself) that run
// with the home folder.
std::vector<pid_t> OfficeProcesses(const fs::path& home) {
  std::vector<pid_t> found;
  const std::string mark = "HOME=" + home.string() + std::string(1, '\0');
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string command = dw::test::ReadWholeFile(entry.path() / "comm");
    if (command.rfind("soffice", 0) != 0 && command.rfind("oosplash", 0) != 0 && command.rfind("libreoffice", 0) != 0)
      continue;
    if (dw::test::ReadWholeFile(entry.path() / "environ").find(mark) != std::string::npos)
      found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

// Whatever of the run's LibreOffice is left when the test ends (it failed) goes with it.
struct OfficeOfTheRun {
  fs::path home;
  ~OfficeOfTheRun() {
    for (const pid_t pid : OfficeProcesses(home)) ::kill(pid, SIGKILL);
  }
};

// Output Flow Report of a new layout of every route of the web (Add), in route unit; the
// workbook it writes. Empty, the test failed, when none was written.
fs::path OutputFlowReport(Journey& j, const ShownWindow& main) {
  fs::path sheets;
  j.Until([&] { return !(sheets = SheetFolder(j)).empty(); }, "", 60s);
  if (sheets.empty()) {
    ADD_FAILURE() << "the start put no sheet layout into the user folder";
    return {};
  }
  const fs::path book = sheets / "flow_sanitary.xlsx";
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  const ShownWindow dialog = WaitForDialog(j, main);
  if (!dialog) {
    ADD_FAILURE() << "no flow report dialog; " << j.WindowTitles();
    return {};
  }
  EXPECT_TRUE(Press(j, dialog.title, j.Say("追加", "Add")));
  EXPECT_TRUE(Press(j, dialog.title, j.Say("流量表出力", "Output flow report")));
  if (!j.WaitForFileWritten(book, fs::file_time_type::min(), 60s)) {
    ADD_FAILURE() << "no " << book << "; " << j.WindowTitles();
    return {};
  }
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 10s));
  return book;
}

// A stand-in xdg-open on a PATH of its own (before the system's): it notes the file it was asked
// to open and finds no application for it (xdg-open's status 3). With `failingCalc`, a
// "libreoffice" there ends at once with status 1.
std::string OpenerPath(const fs::path& dir, const fs::path& opened, bool failingCalc) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\nexit 3\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  if (failingCalc) {
    dw::test::WriteWholeFile(bin / "libreoffice", "#!/bin/sh\necho 'Unspecified Application Error' >&2\nexit 1\n");
    fs::permissions(bin / "libreoffice", fs::perms::owner_all);
  }
  return bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
}

// Ends the program, its question about the unsaved project answered No.
void EndWithoutSaving(Journey& j) {
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, 20s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Focus(box);
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
}

TEST(SpreadsheetProgramJourney, LibreOfficeCalcShowsTheWorkbookAndIsClosedAgain) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/spreadsheet_program_calc_project");
  const fs::path project = dir / "project" / "designed.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", project);
  const fs::path opened = dir / "opened.txt";
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "spreadsheet_program_calc",
            {{"PATH", OpenerPath(dir, opened, false)}}, Journey::AccessibilityBus);
  // LibreOffice keeps its profile in the run's home and configuration folders.
  const OfficeOfTheRun office{j.Home()};
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  const fs::path book = OutputFlowReport(j, main);
  ASSERT_FALSE(book.empty());

  // LibreOffice's first start in a fresh profile is slow.
  const ShownWindow calc = j.WaitForWindow(book.filename().string(), 240s);
  ASSERT_TRUE(calc) << "no window names " << book.filename() << "; " << j.WindowTitles();
  EXPECT_NE(calc.title.find("LibreOffice Calc"), std::string::npos) << calc.title;
  // Loaded: Calc's spreadsheet document of that file shows (on the run's accessibility bus).
  EXPECT_TRUE(j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls(book.filename().string()))
          if (c.role == "document spreadsheet" && c.name.find("/sheet/" + book.filename().string()) != std::string::npos)
            return true;
        return false;
      },
      "", 120s))
      << "Calc shows no document of " << book;
  j.Screenshot("calc");

  // Output again while Calc shows the workbook (its lock beside it): a question that names the
  // workbook and who holds it, never a silent rewrite. Its default, by the keyboard, writes the
  // report under another name, which the pane names and Calc opens; the open workbook stays byte
  // for byte, and the new one reads back (openpyxl) as the report of the project.
  const fs::path lock = book.parent_path() / (".~lock." + book.filename().string() + "#");
  ASSERT_TRUE(j.WaitForPath(lock, true, 60s)) << "Calc keeps no lock beside " << book;
  const std::string shownBytes = dw::test::ReadWholeFile(book);
  const fs::path other = book.parent_path() / (book.stem().string() + " (2).xlsx");
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Down Return");
  const ShownWindow again = WaitForDialog(j, main);
  ASSERT_TRUE(again) << j.WindowTitles();
  ASSERT_TRUE(Press(j, again.title, "Output flow report"));
  const ShownWindow question = j.WaitFor(
      [&](const ShownWindow& w) { return w.title == "Workbook open in the spreadsheet program" && dw::test::OwnsWindow(j, w); },
      60s);
  ASSERT_TRUE(question) << "no question before the open workbook is written again; " << j.WindowTitles();
  j.Screenshot("asked");
  std::string asked;
  for (int attempt = 0; attempt < 3 && asked.empty() && j.Refresh(question); ++attempt) asked = j.MessageBoxText(question);
  EXPECT_NE(asked.find(book.string() + " is open in the spreadsheet program."), std::string::npos) << asked;
  EXPECT_NE(asked.find("(lock file " + lock.filename().string() + " beside it)"), std::string::npos) << asked;
  EXPECT_NE(asked.find("Write it under another name"), std::string::npos) << asked;
  ASSERT_TRUE(j.Answer(question, "Return", 20s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(other, fs::file_time_type::min(), 60s)) << "no " << other << "; " << j.WindowTitles();
  EXPECT_EQ(dw::test::ReadWholeFile(book), shownBytes) << "the workbook Calc shows was written again";
  const auto paneHas = [&](const std::string& text) {
    for (const dw::test::ShownControl& c : j.Controls("", true))
      if (c.name.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(j.Until([&] { return paneHas("Calculation sheet workbook written: " + other.string()); }, "", 30s))
      << "the pane names no " << other;
  EXPECT_TRUE(paneHas(book.string() + " is open in the spreadsheet program; it is written as " + other.string() + "."));
  EXPECT_EQ("", CheckBook(project, book.parent_path() / "flow_sanitary.csv", other, book.parent_path() / "flow_sanitary.dwsheet",
                          "en", "route", dir / "other_book.txt"));
  // Calc opens the new workbook beside the one it shows.
  const ShownWindow calcOther = j.WaitForWindow(other.filename().string(), 120s);
  EXPECT_TRUE(calcOther) << "no window names " << other.filename() << "; " << j.WindowTitles();

  // Closed: a dialog of its first start (its tip of the day) with Escape, then each Calc window
  // with Ctrl+Q; every window of it goes, and so does every process.
  const auto officeWindows = [&] {
    std::vector<ShownWindow> shown;
    for (const ShownWindow& w : j.Windows())
      if (w.id != main.id && w.title.find("DrainWright") == std::string::npos) shown.push_back(w);
    return shown;
  };
  // The windows are listed once a round: one may go between two lists.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::vector<ShownWindow> before = officeWindows();
    if (before.empty()) break;
    const ShownWindow front = before.back();
    j.Focus(front);
    j.Keys(front.title.find("LibreOffice Calc") != std::string::npos ? "ctrl+q" : "Escape");
    j.Until([&] { return officeWindows().size() != before.size(); }, "", 20s);
  }
  EXPECT_TRUE(officeWindows().empty()) << j.WindowTitles();
  EXPECT_TRUE(j.Until([&] { return OfficeProcesses(j.Home()).empty(); }, "", 60s))
      << OfficeProcesses(j.Home()).size() << " LibreOffice processes left";
  // Calc opened it: the pane said nothing of it and the desktop's opener was not asked.
  EXPECT_EQ(dw::test::ReadWholeFile(opened), "");
  EndWithoutSaving(j);
}

TEST(SpreadsheetProgramJourney, AProgramThatEndsAtOnceWithAFailureIsToldInThePane) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/spreadsheet_program_failing_project");
  const fs::path project = dir / "設計" / "designed.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", project);
  const fs::path opened = dir / "opened.txt";
  Journey j("DrainWright", {"-classic", project.string()}, Journey::Japanese, "spreadsheet_program_failing",
            {{"PATH", OpenerPath(dir, opened, true)}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  const fs::path book = OutputFlowReport(j, main);
  ASSERT_FALSE(book.empty());

  // The pane's lines: the program, its status and the workbook; then the desktop's opener, which
  // was asked for the workbook and found nothing.
  const auto paneLine = [&](const std::string& part) {
    for (const dw::test::ShownControl& c : j.Controls("", true))
      if (c.name.find(book.string()) != std::string::npos && c.name.find(part) != std::string::npos) return c.name;
    return std::string();
  };
  std::string failed, notOpened;
  j.Until([&] { return !(failed = paneLine("「libreoffice --calc」")).empty(); }, "", 30s);
  j.Screenshot("pane");
  ASSERT_FALSE(failed.empty()) << "the pane names no program and workbook " << book;
  EXPECT_NE(failed.find("起動直後に終了コード 1 で終了し"), std::string::npos) << failed;
  EXPECT_NE(failed.find("オプション > ファイル管理 > Excelアプリケーション"), std::string::npos) << failed;
  j.Until([&] { return !(notOpened = paneLine("xdg-open")).empty(); }, "", 30s);
  EXPECT_NE(notOpened.find("終了コード 3 で終了"), std::string::npos) << notOpened;
  EXPECT_EQ(dw::test::ReadWholeFile(opened), book.string() + "\n");
  EndWithoutSaving(j);
}

}  // namespace laid_out_sheets_journey_test
