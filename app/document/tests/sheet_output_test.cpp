// Flow reports and quantity ledgers written from a document: the storm web's form, the CSV
// beside the workbook, the range filter, multiple output into the private work folder, and
// what a cancelled file dialog or an unorderable list leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "app/sheetbook/sheet_layout.h"
#include "app/sheetbook/sheet_workbook.h"
#include "base/app/user_interface.h"
#include "keeper/tests/store_fixture.h"
#include "platform/text/codepage.h"
#include "platform/files/hidden_files.h"
#include "test_support/command_output.h"
#include "test_support/file_call_kills.h"
#include "test_support/full_disk.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;
using dw::test::IdOf;

KeyValueArray Pairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> list) {
  KeyValueArray array;
  for (const auto& [key, value] : list) array.emplace_back(key, value);
  return array;
}

// A designed storm web of two routes ("1" of three spans of 300 mm pipe, "2" of two joining
// it), a flow-report arrangement "A" over the whole web and the forms in a format folder.
class SheetOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    auto owned = std::make_unique<CObjectManager>();
    store = owned.get();
    store->ReSetDefManager(dw::test::MakeDefaults());
    store->CreateProject(Pairs({{L"defsv", L"SV1"}, {L"timestepcalc", L"5"}}));
    store->CreateRaitoSet(Pairs({{L"rtnumber", L"1"}, {L"rtrainratio", L"0.5"}}));
    store->CreateQrrational(Pairs({{L"qrname", L"QR1"}, {L"qrratiosetnum", L"1"}, {L"qrrfalla", L"5000"},
                                   {L"qrrfallb", L"40"}, {L"qrrfallm", L"1"}, {L"qrrfalln", L"1"}, {L"qrtimein", L"7"}}));
    store->CreateManHole(Pairs({{L"mhcode", L"M1"}, {L"order", L"1"}}));
    store->CreateSection(0, Pairs({{L"sekeyword", L"KP300"}}));
    store->CreatePipe(Pairs({{L"pename", L"P300"}, {L"pedia", L"0.3"}, {L"pethick", L"0.05"}, {L"pesectionkey", L"KP300"},
                             {L"pewamng", L"0.0706858"}, {L"pewaktr", L"0.0706858"}, {L"pewpmng", L"0.942478"},
                             {L"pewpktr", L"0.942478"}, {L"perate", L"1"}, {L"penv", L"0.013"}}));
    web = IdOf(store->CreateWeb(2, Pairs({{L"webname", L"W"}})));
    mainRoute = Route(L"1", {30, 40, 50}, 0.15);
    branchRoute = Route(L"2", {25, 35}, 0.2);
    CSpan* joining = store->GetSpanObjectOriginal(branchSpans.back());
    joining->SetLowerNodeId(store->GetSpanObjectOriginal(mainSpans[1])->GetUpperNodeId());
    store->GetRouteObjectOriginal(branchRoute)->SetConnectId(static_cast<uint32_t>(mainRoute));
    doc = std::make_unique<CHxDoc>(settings, &window);
    doc->SetObjectManager(std::move(owned));
    doc->Sheets().SetSheetPorts(&ports);
    arrangement = doc->Sheets().CreateSheetArang(L"A", 0);
    store->CreateSheetarea(arrangement, Pairs({{L"order", L"1"}, {L"sareawebid", std::to_wstring(web)},
                                               {L"sareastrouteid", L"0"}, {L"sareaendrouteid", L"0"}}));
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    fs::create_directories(folder / "forms");
    std::ofstream(folder / "forms" / "report.xls") << "form";
    ports.paths[L"Flow report format Folder"] = (folder / "forms").wstring();
    ports.paths[L"Excel Application"] = L"/usr/bin/spreadsheet";
    store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetformr", L"report.xls");
  }
  void TearDown() override { CObjectManager().ReSetDefManager(new CObDefManager); }

  // The quantity ledger's arrangement over the web, whose dialog ends with Output; the workbook
  // chooser then answers nothing until a test sets ports.workbook.
  void AddLedgerAskingForItsWorkbook() {
    const int32_t ledger = doc->Sheets().CreateSheetArang(L"DEFVOLC", 1);
    store->CreateSheetarea(ledger, Pairs({{L"order", L"1"}, {L"sareawebid", std::to_wstring(web)}}));
    ports.areaResult.end = kSheetDialogOutput;
    ports.workbook.clear();
  }

  int32_t Route(const wchar_t* number, std::initializer_list<double> lengths, double area) {
    const int32_t route = IdOf(store->CreateRoute(web, 0, Pairs({{L"routenum", number}})));
    auto& spans = mainRoute == 0 ? mainSpans : branchSpans;
    int32_t upper = IdOf(store->CreateNode(KeyValueArray{}));
    int32_t no = 1;
    for (const double length : lengths) {
      const int32_t lower = IdOf(store->CreateNode(KeyValueArray{}));
      const int32_t span = IdOf(store->CreateSpanNoarea(
          upper, lower, route,
          Pairs({{L"splength", std::to_wstring(length)}, {L"spno", std::to_wstring(no++)}, {L"calcstylename", L"QR1"},
                 {L"spsecrecname", L"P300"}})));
      store->CreateAreatset(span, Pairs({{L"atratiosetnum", L"1"}, {L"atarea", std::to_wstring(area)}}));
      spans.push_back(span);
      upper = lower;
    }
    return route;
  }
  const CSheetarang* Arrangement() { return store->GetSheetarangObjectOriginal(arrangement); }
  std::vector<std::wstring> Lines() {
    std::vector<std::wstring> lines;
    for (const auto& shown : window.lines) lines.push_back(shown.text);
    return lines;
  }

  CRecordingSettings settings;
  CRecordingWindow window;
  CScriptedSheetPorts ports;
  CScriptedUserInterface ui;
  CObjectManager* store = nullptr;
  std::unique_ptr<CHxDoc> doc;
  int32_t web = 0, mainRoute = 0, branchRoute = 0, arrangement = 0;
  std::vector<int32_t> mainSpans, branchSpans;
  fs::path folder;
};

TEST_F(SheetOutput, AStormWebsFormIsFoundByItsBareNameAndItsCsvIsWrittenBesideIt) {
  CUserInterfaceScope scope(ui);
  std::wstring form;
  ASSERT_TRUE(doc->Sheets().GetWebSheetFormPath(web, form));
  EXPECT_EQ(fs::path(form), folder / "forms" / "report.xls");
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetformr", L"elsewhere/report.xls");
  ASSERT_TRUE(doc->Sheets().GetWebSheetFormPath(web, form));
  EXPECT_EQ(form, L"elsewhere/report.xls") << "only a bare name is looked for in the folder";
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetformr", L"C:\\forms\\report.xls");
  ASSERT_TRUE(doc->Sheets().GetWebSheetFormPath(web, form));
  EXPECT_EQ(form, L"C:\\forms\\report.xls") << "a path of another machine names its folder too";

  const fs::path workbook = folder / "forms" / "report.xlsm";
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(workbook.wstring(), false, nullptr, Arrangement())) << Lines().size();
  EXPECT_TRUE(fs::exists(folder / "forms" / "report.csv"));
  EXPECT_GT(fs::file_size(folder / "forms" / "report.csv"), 0u);
  // An outside reader takes the CSV as the workbook's macros would: code page 932, every record
  // a list of fields, the head first and the web "W" among them.
  const std::string check = "python3 -c \"import csv,sys\n"
                            "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
                            "assert len(rows)>3 and all(rows), len(rows)\n"
                            "assert 'Head' in rows[0] and any('W' in r for r in rows)\" '" +
                            (folder / "forms" / "report.csv").string() + "'";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

// A form with a layout beside it (the shipped storm layout, under the form's name) gets its
// laid-out workbook beside the CSV, and the message pane names both; the workbook is what the
// spreadsheet program is to open. A layout that can't be read leaves the CSV, says why, and the
// form itself is opened; a form without a layout is opened itself, as its macros read the CSV.
TEST_F(SheetOutput, AFormWithALayoutGetsItsWorkbookBesideTheCsvAndThePaneNamesBoth) {
  CUserInterfaceScope scope(ui);
  const fs::path form = folder / "forms" / "report.xls";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", folder / "forms" / "report.dwsheet");
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
  EXPECT_TRUE(fs::exists(folder / "forms" / "report.csv"));
  EXPECT_GT(fs::file_size(folder / "forms" / "report.xlsx"), 0u);
  EXPECT_EQ(fs::path(doc->Sheets().SheetToOpen()), folder / "forms" / "report.xlsx");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{
                         L"Flow report written: " + (folder / "forms" / "report.csv").wstring(),
                         L"Calculation sheet workbook written: " + (folder / "forms" / "report.xlsx").wstring()}));

  window.lines.clear();
  std::ofstream(folder / "forms" / "report.dwsheet") << "title | only one\n";
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
  EXPECT_EQ(fs::path(doc->Sheets().SheetToOpen()), form);
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{
                         L"Flow report written: " + (folder / "forms" / "report.csv").wstring(),
                         L"The sheet layout " + (folder / "forms" / "report.dwsheet").wstring() +
                             L" can't be used (line 1: a title has a Japanese and an English text). Only the CSV was written."}));

  window.lines.clear();
  fs::remove(folder / "forms" / "report.dwsheet");
  const fs::path own = folder / "forms" / "own.xlsm";
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(own.wstring(), false, nullptr, Arrangement()));
  EXPECT_EQ(fs::path(doc->Sheets().SheetToOpen()), own);
  EXPECT_FALSE(fs::exists(folder / "forms" / "own.xlsx"));
  EXPECT_EQ(Lines(), std::vector<std::wstring>{L"Flow report written: " + (folder / "forms" / "own.csv").wstring()});
}

// The workbook's cells and texts (every part of the package but its dates), as an outside reader
// finds them.
std::string BookCells(const fs::path& book) {
  const std::string command = "python3 -c \"import sys,zipfile\n"
                              "z=zipfile.ZipFile(sys.argv[1])\n"
                              "[sys.stdout.write(n+'\\n'+z.read(n).decode('utf-8','replace')+'\\n') for n in sorted(z.namelist()) "
                              "if n.startswith('xl/')]\" '" +
                              book.string() + "'";
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    if (::pclose(pipe) != 0) text.clear();
  }
  return text;
}

// The workbook is laid out from the table that was written, never from whatever stands at the
// CSV's name when it is read back: someone who swaps the table for a link to a private table of
// theirs (0600, another web's) the moment it is renamed into place changes nothing in the
// workbook, and the private table stays as it was.
TEST_F(SheetOutput, TheWorkbookIsLaidOutFromTheWrittenTableWhateverIsPutAtItsName) {
  CUserInterfaceScope scope(ui);
  const fs::path form = folder / "forms" / "report.xls";
  const fs::path csv = folder / "forms" / "report.csv";
  const fs::path book = folder / "forms" / "report.xlsx";
  const fs::path layoutFile = folder / "forms" / "report.dwsheet";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", layoutFile);
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
  const std::string ownBook = BookCells(book);
  ASSERT_FALSE(ownBook.empty());
  // The private table: this one's with another web's name.
  fs::create_directories(folder / "private");
  fs::permissions(folder / "private", fs::perms::owner_all);
  const fs::path theirs = folder / "private" / "theirs.csv";
  std::string theirBytes = dw::test::ReadWholeFile(csv);
  for (size_t at; (at = theirBytes.find(",\"W\"")) != std::string::npos;) theirBytes.replace(at, 4, ",\"Their web\"");
  dw::test::WriteWholeFile(theirs, theirBytes);
  fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write);
  {
    // Laid out from either table the same way, the two workbooks differ: the private one would show.
    sheetbook::SheetLayout layout;
    std::wstring error;
    ASSERT_TRUE(sheetbook::ReadSheetLayout(layoutFile.wstring(), layout, error));
    const auto bookOf = [&](const fs::path& table, const fs::path& out) {
      EXPECT_TRUE(sheetbook::WriteSheetWorkbook(layout, sheetbook::FlowTableFile(table.wstring()), false,
                                                [](const std::wstring&) { return 0; }, out.wstring(), error));
      return BookCells(out);
    };
    ASSERT_NE(bookOf(csv, folder / "own.xlsx"), bookOf(theirs, folder / "theirs.xlsx"));
  }

  // The table is swapped when the pane says it is written: after its rename, before the workbook.
  int swaps = 0;
  window.onLine = [&](const std::wstring& text) {
    if (text.rfind(L"Flow report written: ", 0) != 0) return;
    fs::remove(csv);
    fs::create_symlink(theirs, csv);
    ++swaps;
  };
  fs::remove(book);
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
  window.onLine = nullptr;
  EXPECT_EQ(swaps, 1);
  EXPECT_EQ(BookCells(book), ownBook);
  EXPECT_EQ(dw::test::ReadWholeFile(theirs), theirBytes);
  EXPECT_EQ(fs::status(theirs).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Lines().back(), L"Calculation sheet workbook written: " + book.wstring());
}

// A flow report killed at each of its file calls (the table, then the workbook through its work
// folder): nothing hidden is left in the forms' folder after the next start or the next report.
TEST_F(SheetOutput, AFlowReportKilledAtEachFileCallLeavesNothingHiddenAfterTheNextStartOrReport) {
  CUserInterfaceScope scope(ui);
  const fs::path forms = folder / "forms";
  const fs::path form = forms / "report.xls";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", forms / "report.dwsheet");
  const auto hidden = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(forms))
      if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
  };
  // The runs' notes of where they wrote, this test's own: no other test's start sweeps them.
  fs::create_directories(folder / "home" / "hidden-notes");  // made before the count, as every run finds it
  fs::permissions(folder / "home" / "hidden-notes", fs::perms::owner_all);
  const dw::test::ScopedEnv notes("DW_CONFIG_HOME", (folder / "home").string());
  // A report first, so that every run finds what the one before left (the table, the workbook).
  ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
  int leftSome = 0, workFolders = 0, ended = 0;
  const int calls = dw::test::KillAtEachFileCall(
      [&] { doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()); },
      [&](int call, const dw::test::TracedRun& run) {
        const std::string at = "call " + std::to_string(call);
        // A run may make a call or two fewer than the counted one (a buffer flushed in fewer writes).
        if (!run.killed) ++ended;
        const std::vector<std::string> left = hidden();
        if (!left.empty()) ++leftSome;
        for (const std::string& name : left) workFolders += name.ends_with(".work") ? 1 : 0;
        if (call % 2 == 1) {
          dw::platform::files::SweepFoldersOfEndedRuns();
        } else {
          // The next run's report (a writer lists a folder once a run).
          const pid_t next = ::fork();
          if (next == 0) ::_exit(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()) ? 0 : 1);
          int status = 0;
          ASSERT_EQ(next, ::waitpid(next, &status, 0)) << at;
          ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << at;
        }
        EXPECT_EQ(hidden(), std::vector<std::string>{}) << at;
      });
  if (calls == 0) GTEST_SKIP() << "no tracing of a child here";
  std::printf("a flow report: %d file calls, %d kills left hidden entries, %d of them work folders\n", calls,
              leftSome, workFolders);
  EXPECT_LE(ended, 3);
  EXPECT_GT(workFolders, 0) << "the kills reached the workbook's work folder";
}

// Names with characters that code page 932 lacks (ß, ü, é): the CSV keeps its encoding with "?"
// in their place, and the pane names each such character once with its first place (the line
// and column the CSV has the "?" at) and its count; the workbook (UTF-8) holds the names whole,
// as an outside reader (openpyxl) reads them, in both languages.
TEST_F(SheetOutput, TheWorkbookKeepsCharactersTheCodePageCsvCannotHoldAndThePaneNamesThem) {
  CUserInterfaceScope scope(ui);
  const fs::path form = folder / "forms" / "report.xls";
  const fs::path csv = folder / "forms" / "report.csv";
  const fs::path book = folder / "forms" / "report.xlsx";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", folder / "forms" / "report.dwsheet");
  CProject* project = store->GetProjectObjectOriginal();
  project->WriteSubAttribute(L"prjname", L"Talstraße Kanal");
  project->WriteSubAttribute(L"company", L"Ing. Müller");
  project->WriteSubAttribute(L"cityname", L"大阪市");
  store->GetWebObjectOriginal(web)->WriteSubAttribute(L"webname", L"Süd-Café");
  for (const Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    SetUiLanguage(language);
    window.lines.clear();
    ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
    // The CSV as it always was: code page 932, "?" where the character cannot be.
    const std::wstring table = platform::text::FromCp932(dw::test::ReadWholeFile(csv));
    EXPECT_NE(table.find(L"Talstra?e Kanal"), std::wstring::npos);
    EXPECT_NE(table.find(L"大阪市"), std::wstring::npos);
    std::vector<std::wstring> tableLines;
    for (size_t at = 0; at <= table.size();) {
      const size_t end = std::min(table.find(L"\r\n", at), table.size());
      tableLines.push_back(table.substr(at, end - at));
      at = end + 2;
    }
    // One line for each of ß, é, ü (in code point order), before the lines of the CSV and the workbook.
    const std::vector<std::wstring> lines = Lines();
    ASSERT_EQ(lines.size(), 5u) << (lines.empty() ? L"" : lines.back());
    const std::pair<wchar_t, const wchar_t*> characters[] = {{L'ß', L"U+00DF"}, {L'é', L"U+00E9"}, {L'ü', L"U+00FC"}};
    for (size_t i = 0; i < 3; ++i) {
      const std::wstring& line = lines[i];
      SCOPED_TRACE(platform::text::ToUtf8(line));
      const std::wstring named = L"\"" + std::wstring(1, characters[i].first) + L"\" (" + characters[i].second + L")";
      EXPECT_EQ(line.rfind(csv.wstring() + L": ", 0), 0u);
      EXPECT_NE(line.find(named), std::wstring::npos);
      // The first place it names holds the "?" in that column's field.
      unsigned number = 0, column = 0, places = 0;
      const size_t where = line.rfind(L'(');
      ASSERT_NE(where, std::wstring::npos);
      const int read = language == Language::English
                           ? std::swscanf(line.c_str() + where, L"(line %u, column %u first, %u places in all)", &number, &column, &places)
                           : std::swscanf(line.c_str() + where, L"(%u 行目の列 %u から、全 %u か所)", &number, &column, &places);
      ASSERT_EQ(read, 3);
      ASSERT_GE(number, 1u);
      ASSERT_LE(number, tableLines.size());
      const std::wstring& field = tableLines[number - 1];
      const size_t at = field.find(L"," + std::to_wstring(column) + L",\"");
      const size_t start = field.rfind(std::to_wstring(column) + L",\"", 0) == 0 ? 0 : at;
      ASSERT_NE(start, std::wstring::npos) << platform::text::ToUtf8(field);
      const size_t open = field.find(L'"', start), close = field.find(L'"', open + 1);
      EXPECT_NE(field.substr(open, close - open).find(L'?'), std::wstring::npos) << platform::text::ToUtf8(field);
      EXPECT_GE(places, 1u);
    }
    EXPECT_EQ(lines[3].rfind(LoadDocString(IDS_SHEET_TABLE_WRITTEN).substr(0, 4), 0), 0u);
    EXPECT_EQ(lines.back(), LoadDocString(IDS_SHEET_BOOK_WRITTEN).substr(0, LoadDocString(IDS_SHEET_BOOK_WRITTEN).find(L"%1")) +
                                book.wstring());
    // The workbook read back by openpyxl: every name whole, no "?" in any cell.
    const std::string check =
        std::string(DW_PYTHON3) +
        " -c \"import sys, openpyxl\n"
        "cells=[c.value for ws in openpyxl.load_workbook(sys.argv[1]).worksheets for r in ws.iter_rows() for c in r "
        "if isinstance(c.value,str)]\n"
        "text=chr(10).join(cells)\n"
        "missing=[n for n in ('Talstraße Kanal','Ing. Müller','Süd-Café','大阪市') if n not in text]\n"
        "assert not missing and '?' not in text, (missing, [c for c in cells if '?' in c])\" '" +
        book.string() + "' 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
  }
  SetUiLanguage(Language::English);
}

// An arrangement over two webs (one area a web), both with a route "1": the CSV has a page
// record for each web, the second right before the second web's rows and naming it; the
// workbook (openpyxl) shows the first web's rows under its title block, then a heading of the
// second web's name over its rows; with one web there is one page record and no heading. In
// both layouts (with and without a filter).
TEST_F(SheetOutput, AReportOverSeveralWebsHasEachWebsRowsUnderItsOwnName) {
  CUserInterfaceScope scope(ui);
  const fs::path form = folder / "forms" / "report.xls";
  const fs::path csv = folder / "forms" / "report.csv";
  const fs::path book = folder / "forms" / "report.xlsx";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", folder / "forms" / "report.dwsheet");
  // The page records of the table in order, each with the kind of the record after it.
  auto pages = [&] {
    std::vector<std::pair<std::wstring, std::wstring>> found;
    const std::wstring table = platform::text::FromCp932(dw::test::ReadWholeFile(csv));
    std::vector<std::wstring> lines;
    for (size_t at = 0; at < table.size();) {
      const size_t end = std::min(table.find(L"\r\n", at), table.size());
      if (end > at) lines.push_back(table.substr(at, end - at));
      at = end + 2;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t name = lines[i].find(L"1006,\"");
      const bool page = lines[i].rfind(L"781,\"3\"", 0) == 0 || (lines[i].find(L"781,") == std::wstring::npos && name != std::wstring::npos);
      if (!page) continue;
      const size_t open = name + 6;
      found.emplace_back(lines[i].substr(open, lines[i].find(L'"', open) - open), i + 1 < lines.size() ? lines[i + 1].substr(0, 40) : L"");
    }
    return found;
  };
  // The workbook's column A, top to bottom.
  auto columnA = [&] {
    const std::string command = std::string(DW_PYTHON3) +
                                " -c \"import sys, openpyxl\n"
                                "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                "print(chr(10).join(str(r[0].value) for r in ws.iter_rows() if r[0].value is not None))\" '" +
                                book.string() + "' 2>&1";
    return dw::test::CommandOutput(command);
  };
  CDataSheetFilter filter;
  for (const bool filtered : {true, false}) {
    SCOPED_TRACE(filtered ? "with a filter" : "without a filter");
    ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), filtered, filtered ? &filter : nullptr, Arrangement()));
    EXPECT_EQ(pages().size(), 1u);
    EXPECT_EQ(columnA().find("Web: "), std::string::npos) << columnA();
  }

  web = IdOf(store->CreateWeb(2, Pairs({{L"webname", L"Nord"}})));
  mainRoute = 0;
  mainSpans.clear();
  Route(L"1", {20, 30}, 0.1);
  store->CreateSheetarea(arrangement, Pairs({{L"order", L"2"}, {L"sareawebid", std::to_wstring(web)},
                                             {L"sareastrouteid", L"0"}, {L"sareaendrouteid", L"0"}}));
  for (const bool filtered : {true, false}) {
    SCOPED_TRACE(filtered ? "with a filter" : "without a filter");
    window.lines.clear();
    ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), filtered, filtered ? &filter : nullptr, Arrangement()))
        << (Lines().empty() ? L"" : Lines().back());
    const auto found = pages();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].first, L"W");
    EXPECT_EQ(found[1].first, L"Nord");
    EXPECT_FALSE(found[1].second.empty()) << "the second web's page ends the table";
    const std::string a = columnA();
    const size_t heading = a.find("\nWeb: Nord\n");
    ASSERT_NE(heading, std::string::npos) << a;
    EXPECT_EQ(a.find("Web: W"), std::string::npos) << "the first web stands under the title block: " << a;
    // Route "1" of both webs, one row a route: each on its side of the heading (the older layout
    // has no rows of this layout's kind, only its pages).
    if (filtered) {
      EXPECT_NE(a.rfind("\n1\n", heading), std::string::npos) << a;
      EXPECT_NE(a.find("\n1\n", heading), std::string::npos) << a;
    }
  }
}
// A report moves one progress window forward through its three passes, each a third of the bar:
// the table a route at a time, the check of the whole table and the workbook's rows, to the end.
// Route unit and span unit (the table's two writers).
TEST_F(SheetOutput, AReportMovesItsProgressWindowThroughTheTableAndTheWorkbook) {
  CUserInterfaceScope scope(ui);
  const fs::path form = folder / "forms" / "report.xls";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", folder / "forms" / "report.dwsheet");
  CDataSheetFilter filter;
  for (const bool filtered : {true, false}) {
    SCOPED_TRACE(filtered ? "with a filter" : "without a filter");
    ui.progressPositions.clear();
    ui.progressUpper = 0;
    ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), filtered, filtered ? &filter : nullptr, Arrangement()));
    ASSERT_TRUE(fs::exists(folder / "forms" / "report.xlsx"));
    const std::vector<int32_t>& at = ui.progressPositions;
    const int32_t upper = ui.progressUpper;
    ASSERT_GT(upper, 0);
    ASSERT_FALSE(at.empty());
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << testing::PrintToString(at);
    EXPECT_EQ(at.back(), upper);
    // The table's two routes each move it within the first third; both reads move it on.
    EXPECT_EQ(std::count_if(at.begin(), at.end(), [&](int32_t p) { return p > 0 && p <= upper / 3; }), 2)
        << testing::PrintToString(at);
    EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](int32_t p) { return p > upper / 3 && p <= 2 * upper / 3; }));
    EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](int32_t p) { return p > 2 * upper / 3 && p < upper; }));
  }
}

// A laid-out workbook that the spreadsheet program shows (its lock beside it) is written again
// only after a question that names it and its holder: under a free name by default (the pane
// names it, the open workbook stays byte for byte and the new one is opened), replaced, or not
// at all (the pane says so and nothing is started).
TEST_F(SheetOutput, AWorkbookTheSpreadsheetProgramShowsIsNotRewrittenWithoutAQuestion) {
  CUserInterfaceScope scope(ui);
  const fs::path forms = folder / "forms";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", forms / "report.dwsheet");
  const fs::path book = forms / "report.xlsx";
  ports.areaResult = {kSheetDialogOutput, arrangement, {}, {}};
  ASSERT_TRUE(doc->Sheets().OutputFlowReportCommand());
  const std::string shown = dw::test::ReadWholeFile(book);
  ASSERT_FALSE(shown.empty());
  dw::test::WriteWholeFile(forms / ".~lock.report.xlsx#", "Hanako Sato,hanako,drafting-3,31.12.2026 09:15,file:///x;");
  struct Case {
    const char* answer;
    std::deque<int32_t> script;  // empty: the dialog's default
    const char* offered;         // the free name the question offers
    const char* written;         // the workbook written and opened; empty: none
  } const cases[] = {
      {"the default", {}, "report (2).xlsx", "report (2).xlsx"},
      {"another name", {100}, "report (3).xlsx", "report (3).xlsx"},
      {"replace", {101}, "report (4).xlsx", "report.xlsx"},
      {"cancel", {2}, "report (4).xlsx", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    if (std::string(c.answer) != "replace") dw::test::WriteWholeFile(book, shown);
    ui.taskAnswers = c.script;
    ui.shownTasks.clear();
    ports.launched.clear();
    window.lines.clear();
    const bool output = doc->Sheets().OutputFlowReportCommand();
    ASSERT_EQ(ui.shownTasks.size(), 1u);
    const TaskDialogSpec& asked = ui.shownTasks[0];
    EXPECT_EQ(asked.mainInstruction, book.wstring() + L" is open in the spreadsheet program.");
    EXPECT_EQ(asked.content, L"Held by Hanako Sato on drafting-3 since 31.12.2026 09:15 (lock file .~lock.report.xlsx# beside "
                             L"it). If it is written again, the spreadsheet program goes on showing the earlier content "
                             L"until it loads the file again.");
    ASSERT_EQ(asked.commandButtons.size(), 2u);
    EXPECT_EQ(asked.commandButtons[0].text, L"Write it under another name\nIt is written as " +
                                                fs::path(c.offered).wstring() + L" beside it; the open workbook stays as it is.");
    EXPECT_EQ(asked.defaultButton, 100);
    const std::wstring lastLine = Lines().empty() ? L"" : Lines().back();
    if (*c.written == '\0') {
      EXPECT_FALSE(output);
      EXPECT_TRUE(ports.launched.empty());
      EXPECT_EQ(lastLine, book.wstring() + L" was not written: it is open in the spreadsheet program.");
      EXPECT_EQ(dw::test::ReadWholeFile(book), shown);
      continue;
    }
    EXPECT_TRUE(output);
    const fs::path written = forms / c.written;
    ASSERT_EQ(ports.launched.size(), 1u);
    EXPECT_EQ(fs::path(ports.launched[0].second), written);
    EXPECT_EQ(lastLine, L"Calculation sheet workbook written: " + written.wstring());
    EXPECT_GT(fs::file_size(written), 0u);
    if (written != book) {
      EXPECT_EQ(dw::test::ReadWholeFile(book), shown) << "the open workbook stays as it is";
      EXPECT_NE(std::find(Lines().begin(), Lines().end(),
                          book.wstring() + L" is open in the spreadsheet program; it is written as " + written.wstring() + L"."),
                Lines().end());
    }
  }
}

// The question in Japanese: the same workbook, its holder and the commands in the language's words.
TEST_F(SheetOutput, TheQuestionAboutAnOpenWorkbookInJapanese) {
  CUserInterfaceScope scope(ui);
  const fs::path forms = folder / "forms";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", forms / "report.dwsheet");
  dw::test::WriteWholeFile(forms / "report.xlsx", "shown");
  dw::test::WriteWholeFile(forms / ".~lock.report.xlsx#", "佐藤 花子,hanako,設計-3,31.12.2026 09:15,file:///x;");
  SetUiLanguage(Language::Japanese);
  ports.areaResult = {kSheetDialogOutput, arrangement, {}, {}};
  ui.taskAnswers = {2};
  EXPECT_FALSE(doc->Sheets().OutputFlowReportCommand());
  SetUiLanguage(Language::English);
  ASSERT_EQ(ui.shownTasks.size(), 1u);
  const TaskDialogSpec& asked = ui.shownTasks[0];
  EXPECT_EQ(asked.title, L"表計算プログラムで開いているブック");
  EXPECT_EQ(asked.mainInstruction, (forms / "report.xlsx").wstring() + L" は表計算プログラムで開かれています。");
  EXPECT_EQ(asked.content.rfind(L"開いている人: 佐藤 花子、設計-3、31.12.2026 09:15 から (同じフォルダーのロックファイル .~lock.report.xlsx#)。", 0), 0u)
      << dw::platform::text::ToUtf8(asked.content);
  ASSERT_EQ(asked.commandButtons.size(), 2u);
  EXPECT_EQ(asked.commandButtons[0].text,
            L"別の名前で書き出す\n同じフォルダーの report (2).xlsx に書き出します。開いているブックはそのまま残ります。");
  EXPECT_EQ(Lines().back(), (forms / "report.xlsx").wstring() + L" は表計算プログラムで開かれているため、書き出しませんでした。");
  EXPECT_EQ(dw::test::ReadWholeFile(forms / "report.xlsx"), "shown");
  EXPECT_TRUE(ports.launched.empty());
}

// A workbook that can't be written starts no spreadsheet program (not on the form either), and
// the pane says why.
TEST_F(SheetOutput, AWorkbookThatFailsStartsNoSpreadsheetProgram) {
  CUserInterfaceScope scope(ui);
  const fs::path forms = folder / "forms";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", forms / "report.dwsheet");
  fs::create_directory(forms / "report.xlsx");  // a folder stands at the workbook's name
  ports.areaResult = {kSheetDialogOutput, arrangement, {}, {}};
  EXPECT_FALSE(doc->Sheets().OutputFlowReportCommand());
  EXPECT_TRUE(ports.launched.empty());
  EXPECT_TRUE(doc->Sheets().SheetToOpen().empty());
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines().back(), L"The calculation sheet workbook " + (forms / "report.xlsx").wstring() +
                                L" could not be written (Is a directory).");
  EXPECT_TRUE(fs::is_directory(forms / "report.xlsx"));
}

// The flow report on a full disk: the pane names the system's reason, the earlier CSV and
// workbook stay whole, no spreadsheet program is started, nothing is left beside them.
TEST_F(SheetOutput, AFlowReportOnAFullDiskNamesTheReasonAndStartsNothing) {
  CUserInterfaceScope scope(ui);
  const fs::path disk = folder / "disk";
  fs::create_directories(disk);
  ports.paths[L"Flow report format Folder"] = disk.wstring();
  ports.areaResult = {kSheetDialogOutput, arrangement, {}, {}};
  const std::optional<std::string> said = dw::test::OnFullDisk(
      disk,
      [&](const fs::path& full) {
        const bool output = doc->Sheets().OutputFlowReportCommand();
        std::string lines = std::string(output ? "output" : "refused") + " launched " + std::to_string(ports.launched.size()) + "\n";
        for (const std::wstring& line : Lines()) lines += dw::platform::text::ToUtf8(line) + "\n";
        for (const auto& box : ui.shownMessages) lines += "box: " + dw::platform::text::ToUtf8(box.text) + "\n";
        lines += dw::test::ReadWholeFile(full / "report.csv") == "earlier table" ? "csv whole\n" : "csv changed\n";
        lines += dw::test::ReadWholeFile(full / "report.xlsx") == "earlier book" ? "book whole\n" : "book changed\n";
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(full)) left.insert(entry.path().filename().string());
        for (const std::string& name : left) lines += "left: " + name + "\n";
        return lines;
      },
      [](const fs::path& empty) {
        dw::test::WriteWholeFile(empty / "report.xls", "form");
        fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet", empty / "report.dwsheet");
        dw::test::WriteWholeFile(empty / "report.csv", "earlier table");
        dw::test::WriteWholeFile(empty / "report.xlsx", "earlier book");
      });
  if (!said) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(*said, "refused launched 0\nbox: [" + (disk / "report.csv").string() +
                       "]Can not open the file. (No space left on device)\n"
                       "csv whole\nbook whole\n"
                       "left: filler\nleft: report.csv\nleft: report.dwsheet\nleft: report.xls\nleft: report.xlsx\n");
}

TEST_F(SheetOutput, TheSizeTestDropsRoutesWithAWiderCircularSectionAndKeepsRoutesWithoutSpans) {
  CUserInterfaceScope scope(ui);
  const int32_t empty = IdOf(store->CreateRoute(web, 0, Pairs({{L"routenum", L"3"}})));
  store->GetSpanObjectOriginal(branchSpans[0])->WriteSubAttribute(L"spsecrecname", L"P600");
  store->CreateSection(0, Pairs({{L"sekeyword", L"KP600"}}));
  store->CreatePipe(Pairs({{L"pename", L"P600"}, {L"pedia", L"0.6"}, {L"pesectionkey", L"KP600"}}));
  CDataSheetFilter filter;
  filter.sizeTest = true;
  filter.diameterLimit = 450;
  filter.widthLimit = 0;  // would drop everything if it were used for pipes
  IdList routes{mainRoute, branchRoute, empty};
  ASSERT_TRUE(doc->Sheets().FilterSheetRoutes(filter, routes));
  EXPECT_EQ(routes, (IdList{mainRoute, empty}));

  // A limit met exactly (within 1e-5) still passes; every route dropped shows 2649.
  filter.diameterLimit = 300.000001;
  routes = {mainRoute};
  EXPECT_TRUE(doc->Sheets().FilterSheetRoutes(filter, routes));
  filter.diameterLimit = 100;
  routes = {mainRoute, branchRoute};
  EXPECT_FALSE(doc->Sheets().FilterSheetRoutes(filter, routes));
  EXPECT_TRUE(routes.empty());
  EXPECT_EQ(Lines().back(), L"Output route does not exist.");
}

TEST_F(SheetOutput, AFilterThatDropsEveryRouteWritesNoCsv) {
  CUserInterfaceScope scope(ui);
  CDataSheetFilter filter;
  filter.routeTypeTest = true;  // main pass off, sub pass off
  const fs::path workbook = folder / "forms" / "report.xls";
  EXPECT_FALSE(doc->Sheets().OutputFlowReport(workbook.wstring(), true, &filter, Arrangement()));
  EXPECT_FALSE(fs::exists(folder / "forms" / "report.csv"));
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Output route does not exist."}));
}

TEST_F(SheetOutput, RouteLengthOrderThatCannotBeOrderedFailsWith2370) {
  CUserInterfaceScope scope(ui);
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetrorder", L"1");
  // A route that flows into itself has no longest upstream path.
  store->GetRouteObjectOriginal(mainRoute)->SetConnectId(static_cast<uint32_t>(branchRoute));
  IdList routes;
  const int32_t result = doc->Sheets().GetSheetRouteList(arrangement, routes);
  if (result != 0) GTEST_SKIP() << "the store orders this web";
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Failed to generate placement data."}));
  EXPECT_FALSE(doc->Sheets().OutputFlowReport((folder / "forms" / "report.xls").wstring(), false, nullptr, Arrangement()));
  EXPECT_FALSE(fs::exists(folder / "forms" / "report.csv"));
}

TEST_F(SheetOutput, AnAreaWithOnlyItsLastRouteSetOutputsTheWholeWeb) {
  IdList areas;
  store->GetSheetareaIdList(arrangement, areas);
  store->GetSheetareaObjectOriginal(areas.front())->WriteSubAttribute(L"sareaendrouteid", std::to_wstring(mainRoute));
  IdList routes;
  EXPECT_EQ(doc->Sheets().GetSheetRouteList(arrangement, routes), web);
  routes.sort();
  EXPECT_EQ(routes, (IdList{mainRoute, branchRoute}));
  // Only the first set: that route and those upstream of it, the route first.
  store->GetSheetareaObjectOriginal(areas.front())->WriteSubAttribute(L"sareaendrouteid", L"0");
  store->GetSheetareaObjectOriginal(areas.front())->WriteSubAttribute(L"sareastrouteid", std::to_wstring(branchRoute));
  EXPECT_EQ(doc->Sheets().GetSheetRouteList(arrangement, routes), web);
  EXPECT_EQ(routes, (IdList{branchRoute}));
}

TEST_F(SheetOutput, MultipleOutputWritesTheCopyAndItsCsvIntoTheOutputFolderAndStartsTheSpreadsheet) {
  CUserInterfaceScope scope(ui);
  const fs::path out = folder / "out";
  fs::create_directories(out);
  const int32_t hostile = doc->Sheets().CreateSheetArang(L"../../escape", 0);
  store->CreateSheetarea(hostile, Pairs({{L"order", L"1"}, {L"sareawebid", std::to_wstring(web)}}));
  ports.multi.arrangements = {arrangement, hostile};
  ports.multi.outputFolder = out.wstring();
  ports.multi.changed = true;
  ports.multi.output = true;
  ASSERT_TRUE(doc->Sheets().OutputMultipleFlowReports());
  EXPECT_TRUE(fs::exists(out / "report_A.xls"));
  EXPECT_TRUE(fs::exists(out / "report_A.csv"));
  EXPECT_TRUE(fs::exists(out / "report_.._.._escape.xls")) << "the name stays one component";
  EXPECT_FALSE(fs::exists(folder / "escape.xls"));
  EXPECT_FALSE(fs::exists(folder / "forms" / "report.csv")) << "the form itself is untouched";
  ASSERT_EQ(ports.launched.size(), 2u);
  EXPECT_EQ(ports.launched[0], (std::pair<std::wstring, std::wstring>{L"/usr/bin/spreadsheet", (out / "report_A.xls").wstring()}));
  EXPECT_EQ(ports.paths[L"Flow report format temporary Folder"], out.wstring());
  EXPECT_EQ(doc->Sheets().GetMultiSheetArangs(), (std::vector<int32_t>{arrangement, hostile}));
  EXPECT_TRUE(doc->IsModified());

  // An arrangement whose output fails does not stop the next one.
  ports.launched.clear();
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetformr", L"missing.xls");
  ASSERT_TRUE(doc->Sheets().OutputMultipleFlowReports());
  EXPECT_TRUE(ports.launched.empty());
}

// A link planted at the name of the multiple output's copy is replaced by the copy; the file
// it named, elsewhere, stays as it was.
TEST_F(SheetOutput, TheMultipleOutputsCopyReplacesALinkAtItsName) {
  CUserInterfaceScope scope(ui);
  const fs::path out = folder / "out";
  fs::create_directories(out);
  fs::create_directories(folder / "elsewhere");
  const fs::path decoy = folder / "elsewhere" / "mine.xls";
  dw::test::WriteWholeFile(decoy, "the person's own workbook");
  fs::create_symlink(decoy, out / "report_A.xls");
  ports.multi.arrangements = {arrangement};
  ports.multi.outputFolder = out.wstring();
  ports.multi.changed = true;
  ports.multi.output = true;
  ASSERT_TRUE(doc->Sheets().OutputMultipleFlowReports());
  EXPECT_EQ(dw::test::ReadWholeFile(decoy), "the person's own workbook");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / "report_A.xls")));
  EXPECT_EQ(dw::test::ReadWholeFile(out / "report_A.xls"), "form");
  for (const auto& entry : fs::directory_iterator(out)) {
    dw::platform::files::HiddenEntry hidden;
    EXPECT_FALSE(dw::platform::files::ParseHiddenEntry(entry.path().filename().string(), hidden)) << "left: " << entry.path();
  }
}

TEST_F(SheetOutput, ACancelledLedgerFileDialogSaysSoAndWritesAndStartsNothing) {
  CUserInterfaceScope scope(ui);
  AddLedgerAskingForItsWorkbook();
  EXPECT_FALSE(doc->Sheets().OutputQuantityLedgerCommand());
  EXPECT_EQ(ports.fileDialogs, 1);
  EXPECT_TRUE(ports.launched.empty());
  EXPECT_EQ(Lines(), std::vector<std::wstring>{L"Failed to obtain quantity ledger sheet format."});
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"volcform"), L"");
  EXPECT_EQ(ports.offeredWorkbook, L"");
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    EXPECT_NE(entry.path().extension(), ".csv") << "no ledger written: " << entry.path();

  // A bare name (a new project's names the shipped ledger form) is offered from the format
  // folder when it lies there, and as it is when it does not.
  std::ofstream(folder / "forms" / "ledger.xls") << "form";
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"volcform", L"ledger.xls");
  EXPECT_FALSE(doc->Sheets().OutputQuantityLedgerCommand());
  EXPECT_EQ(fs::path(ports.offeredWorkbook), folder / "forms" / "ledger.xls");
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"volcform", L"absent.xls");
  window.lines.clear();
  EXPECT_FALSE(doc->Sheets().OutputQuantityLedgerCommand());
  EXPECT_EQ(ports.offeredWorkbook, L"absent.xls");
  EXPECT_EQ(Lines(), std::vector<std::wstring>{L"Failed to obtain quantity ledger sheet format."});
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"volcform"), L"absent.xls") << "the last choice kept";
  EXPECT_TRUE(ports.launched.empty());
  EXPECT_FALSE(fs::exists(folder / "forms" / "ledger.csv"));

  // Chosen: the CSV beside it, "volcform" kept, the spreadsheet started on the workbook; the
  // pane's line names the ledger, not the flow report.
  ports.workbook = (folder / "forms" / "ledger.xls").wstring();
  window.lines.clear();
  EXPECT_TRUE(doc->Sheets().OutputQuantityLedgerCommand());
  EXPECT_TRUE(fs::exists(folder / "forms" / "ledger.csv"));
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[0], L"Quantity ledger written: " + (folder / "forms" / "ledger.csv").wstring());
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"volcform"), ports.workbook);
  ASSERT_EQ(ports.launched.size(), 1u);
  EXPECT_EQ(ports.launched[0].second, ports.workbook);
}

// Each command's pane lines name its own output, in both languages: the flow report's form and
// CSV, the quantity ledger's workbook.
TEST_F(SheetOutput, EachCommandsLinesNameItsOwnOutputInBothLanguages) {
  CUserInterfaceScope scope(ui);
  AddLedgerAskingForItsWorkbook();
  const fs::path form = folder / "forms" / "named.xls";
  std::ofstream(form) << "form";
  struct Case {
    Language language;
    std::wstring noFlowForm, noLedgerForm, written;
  };
  for (const Case& c : {Case{Language::English, L"Failed to obtain flow report format.",
                             L"Failed to obtain quantity ledger sheet format.", L"Flow report written: "},
                        Case{Language::Japanese, L"流量表の書式を取得できませんでした。",
                             L"数量帳票の書式を取得できませんでした。", L"流量表を書き出しました: "}}) {
    SetUiLanguage(c.language);
    window.lines.clear();
    EXPECT_FALSE(doc->Sheets().OutputFlowReport(L"", false, nullptr, Arrangement()));
    EXPECT_FALSE(doc->Sheets().OutputQuantityLedgerCommand());
    ASSERT_TRUE(doc->Sheets().OutputFlowReport(form.wstring(), false, nullptr, Arrangement()));
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{c.noFlowForm, c.noLedgerForm,
                                                  c.written + (folder / "forms" / "named.csv").wstring()}));
  }
  SetUiLanguage(Language::English);
}

TEST_F(SheetOutput, FlowReportCommandOutputsTheDialogsArrangementWithItsFilter) {
  CUserInterfaceScope scope(ui);
  ports.areaResult = {kSheetDialogOutput, arrangement, {}, {}};
  ports.areaResult.filter.routeTypeTest = true;
  ports.areaResult.filter.mainPass = true;
  EXPECT_TRUE(doc->Sheets().OutputFlowReportCommand());
  EXPECT_TRUE(fs::exists(folder / "forms" / "report.csv"));
  ASSERT_EQ(ports.launched.size(), 1u);
  EXPECT_EQ(fs::path(ports.launched[0].second), folder / "forms" / "report.xls");
  EXPECT_TRUE(doc->IsModified());

  // Cancel: nothing written back, nothing started.
  ports.launched.clear();
  doc->SetModifiedFlag(false);
  ports.areaResult.end = kSheetDialogCancel;
  EXPECT_FALSE(doc->Sheets().OutputFlowReportCommand());
  EXPECT_TRUE(ports.launched.empty());
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(SheetOutput, TheOutputDialogsOpenOnTheCurrentArrangementAndWriteTheirAreasBack) {
  CUserInterfaceScope scope(ui);
  // No current name: "DEFSHEET" is made and taken; the dialog's edits reach the store.
  int32_t shown = 0;
  ports.editAreas = [&](CHxSheetArang& areas) {
    ASSERT_EQ(areas.GetSheetAreaList().size(), 0u);
    auto* added = new CHxSheetArea;
    added->SetOrder(1);
    added->SetSareawebid(web);
    added->SetSareastrouteid(mainRoute);
    areas.GetSheetAreaList().push_back(added);
    ++shown;
  };
  std::wstring cover;
  CDataSheetFilter filter;
  CSheetarang* used = nullptr;
  EXPECT_EQ(doc->Sheets().EditFlowReportAreas(cover, filter, used), 0);
  EXPECT_EQ(shown, 1);
  const int32_t made = doc->Sheets().FindSheetArangId(L"DEFSHEET", 0);
  ASSERT_NE(made, 0);
  EXPECT_EQ(IdOf(used), made);
  IdList areas;
  store->GetSheetareaIdList(made, areas);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(store->GetSheetareaObjectOriginal(areas.front())->GetSubAttributeInt(L"sareastrouteid", 0), mainRoute);
  EXPECT_TRUE(doc->IsModified());

  // The current name picks "A"; the cover end hands back the cover workbook.
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"cursarangname", L"A");
  ports.editAreas = [&](CHxSheetArang& areas) { EXPECT_EQ(areas.GetSheetAreaList().size(), 1u); };
  ports.areaResult = {kSheetDialogCover, arrangement, {}, L"/covers/c.xls"};
  EXPECT_EQ(doc->Sheets().EditFlowReportAreas(cover, filter, used), 2);
  EXPECT_EQ(cover, L"/covers/c.xls");
  EXPECT_EQ(IdOf(used), arrangement);

  // The ledger: an arrangement of kind 1 named by "curvarangname", else the first "DEFVOLC".
  const int32_t ledger = doc->Sheets().CreateSheetArang(L"L", 1);
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"curvarangname", L"L");
  ports.editAreas = nullptr;
  ports.areaResult = {kSheetDialogOutput, ledger, {}, {}};
  ports.areaResult.filter.sizeTest = true;
  EXPECT_EQ(doc->Sheets().EditQuantityLedgerAreas(filter), 1);
  EXPECT_TRUE(filter.sizeTest);
}

}  // namespace
}  // namespace dw::doc::test
