// Flow reports and quantity ledgers written end to end through their windows: the document's
// commands run the real dialogs (931, 868, 3381), the CSVs land beside the workbooks, and a stub
// spreadsheet program records the argument vector it was started with. Outside readers check
// the CSVs: iconv reads them as code page 932, python3 finds id,"value" pairs on CR LF lines,
// and the flow report is pure ASCII under "Output UNICODE CSV" while the ledger never is
// escaped.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/recording_window.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "app/grids/continuous_print_grid.h"
#include "app/outputdialogs/wx/flow_report_dialogs.h"
#include "app/outputdialogs/wx/multiple_output_dialog.h"
#include "app/shell/model/shell_services.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/tests/store_fixture.h"
#include "platform/shell/shell.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace dw::outdlg {
namespace {

namespace fs = std::filesystem;
using dw::test::IdOf;
using dw::test::Pump;

KeyValueArray OutputPairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> list) {
  KeyValueArray array;
  for (const auto& [key, value] : list) array.emplace_back(key, value);
  return array;
}

// The sheet ports of the program with the real dialogs, each driven by a step of the test
// instead of a person, and the spreadsheet program started for real.
class CWindowSheetPorts : public doc::test::CScriptedSheetPorts {
 public:
  doc::CHxDoc* document = nullptr;
  std::function<void(CDlgSheetArea2&)> onReport;
  std::function<void(CDlgVolcArea&)> onLedger;
  std::function<void(CDlgContinuousPrint&)> onMultiple;

  doc::CSheetDialogResult EditSheetAreas(bool ledger, CObjectManager& store, int32_t id, CHxSheetArang& areas) override {
    const std::wstring name = store.GetSheetarangObjectOriginal(id)->GetSubAttribute(L"sarangname");
    if (ledger) {
      auto* dialog = new CDlgVolcArea(*document, areas, id, name, nullptr);
      dialog->Show();
      Pump(30);
      onLedger(*dialog);
      const doc::CSheetDialogResult result = dialog->Result();
      dialog->Destroy();
      Pump();
      return result;
    }
    auto* dialog = new CDlgSheetArea2(*document, areas, id, nullptr);
    dialog->restoreName = name;
    dialog->Show();
    Pump(30);
    onReport(*dialog);
    const doc::CSheetDialogResult result = dialog->Result();
    dialog->Destroy();
    Pump();
    return result;
  }
  bool ChooseMultipleSheets(CObjectManager& store, doc::CMultiSheetChoice& choice) override {
    auto* dialog = new CDlgContinuousPrint(nullptr, store, choice);
    dialog->Show();
    Pump(30);
    onMultiple(*dialog);
    const bool ended = dialog->GetReturnCode() != wxID_CANCEL;
    dialog->Destroy();
    Pump();
    return ended;
  }
  bool LaunchExternalProgram(const std::wstring& program, const std::wstring& file) override {
    launched.emplace_back(program, file);
    dw::shell::LaunchExternalProgram(program, file, nullptr, [](const std::vector<std::wstring>& argv) {
      return dw::platform::shell::StartProgram(argv);
    });
    return true;
  }
};

// A designed storm web "西" of two routes, a flow-report layout "A" over it, the format
// workbook in the format folder, and a stub spreadsheet program that appends its arguments to
// a file.
class FlowReportOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    auto owned = std::make_unique<CObjectManager>();
    store = owned.get();
    store->ReSetDefManager(dw::test::MakeDefaults());
    store->CreateProject(OutputPairs({{L"defsv", L"SV1"}, {L"timestepcalc", L"5"}}));
    store->CreateRaitoSet(OutputPairs({{L"rtnumber", L"1"}, {L"rtrainratio", L"0.5"}}));
    store->CreateQrrational(OutputPairs({{L"qrname", L"QR1"}, {L"qrratiosetnum", L"1"}, {L"qrrfalla", L"5000"},
                                         {L"qrrfallb", L"40"}, {L"qrrfallm", L"1"}, {L"qrrfalln", L"1"}, {L"qrtimein", L"7"}}));
    store->CreateManHole(OutputPairs({{L"mhcode", L"M1"}, {L"order", L"1"}}));
    store->CreateSection(0, OutputPairs({{L"sekeyword", L"KP300"}}));
    store->CreatePipe(OutputPairs({{L"pename", L"P300"}, {L"pedia", L"0.3"}, {L"pethick", L"0.05"}, {L"pesectionkey", L"KP300"},
                                   {L"pewamng", L"0.0706858"}, {L"pewaktr", L"0.0706858"}, {L"pewpmng", L"0.942478"},
                                   {L"pewpktr", L"0.942478"}, {L"perate", L"1"}, {L"penv", L"0.013"}}));
    web = IdOf(store->CreateWeb(2, OutputPairs({{L"webname", L"西"}})));
    const int32_t mainRoute = Route(L"1", {30, 40, 50});
    const std::vector<int32_t> mainSpans = spans;
    const int32_t branch = Route(L"2", {25, 35});
    // The branch joins the main route at its second span.
    store->GetSpanObjectOriginal(spans.back())->SetLowerNodeId(store->GetSpanObjectOriginal(mainSpans[1])->GetUpperNodeId());
    store->GetRouteObjectOriginal(branch)->SetConnectId(static_cast<uint32_t>(mainRoute));
    doc = std::make_unique<doc::CHxDoc>(settings, &window);
    doc->SetObjectManager(std::move(owned));
    ports.document = doc.get();
    doc->Sheets().SetSheetPorts(&ports);
    layout = Layout(L"A");
    store->GetProjectObjectOriginal()->WriteSubAttribute(L"cursarangname", L"A");

    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    fs::create_directories(folder / "forms");
    std::ofstream(folder / "forms" / "report.xls") << "form";
    std::ofstream(folder / "forms" / "cover.xls") << "cover";
    ports.paths[L"Flow report format Folder"] = TextFromPath(folder / "forms");
    store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetformr", L"report.xls");
    stub = folder / "spreadsheet";
    // One line per start, written at once: starts that run side by side don't mix their lines.
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$0\" \"$1\" \"$#\" >> \"$(dirname \"$0\")/argv.txt\"\n";
    ::chmod(stub.c_str(), 0755);
    ports.paths[L"Excel Application"] = TextFromPath(stub);
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
    CObjectManager().ReSetDefManager(new CObDefManager);
  }
  int32_t Route(const wchar_t* number, std::initializer_list<double> lengths) {
    const int32_t route = IdOf(store->CreateRoute(web, 0, OutputPairs({{L"routenum", number}})));
    spans.clear();
    int32_t upper = IdOf(store->CreateNode(KeyValueArray{}));
    int32_t no = 1;
    for (const double length : lengths) {
      const int32_t lower = IdOf(store->CreateNode(KeyValueArray{}));
      const int32_t span = IdOf(store->CreateSpanNoarea(
          upper, lower, route,
          OutputPairs({{L"splength", std::to_wstring(length)}, {L"spno", std::to_wstring(no++)}, {L"calcstylename", L"QR1"},
                       {L"spsecrecname", L"P300"}})));
      store->CreateAreatset(span, OutputPairs({{L"atratiosetnum", L"1"}, {L"atarea", L"0.2"}}));
      spans.push_back(span);
      upper = lower;
    }
    return route;
  }
  int32_t Layout(const wchar_t* name, int kind = 0) {
    const int32_t id = doc->Sheets().CreateSheetArang(name, kind);
    store->CreateSheetarea(id, OutputPairs({{L"order", L"1"}, {L"sareawebid", std::to_wstring(web)},
                                            {L"sareastrouteid", L"0"}, {L"sareaendrouteid", L"0"}}));
    return id;
  }
  // The lines the stub wrote ("program|workbook|argument count"), sorted, once `count` lines are
  // there (or after ten seconds).
  std::vector<std::string> StubArguments(std::size_t count) {
    std::vector<std::string> lines;
    for (int wait = 0; wait < 200; ++wait) {
      lines.clear();
      std::ifstream in(folder / "argv.txt");
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  static int Run(const std::string& command) { return std::system(command.c_str()); }
  // iconv reads the file as code page 932, and python3 finds only id,"value" pairs on CR LF
  // lines after the two head lines.
  static void CheckCsv(const fs::path& csv) {
    EXPECT_EQ(Run("iconv -f CP932 -t UTF-8 '" + csv.string() + "' > /dev/null"), 0) << csv;
    const std::string check =
        "python3 -c \"import re,sys\n"
        "data=open(sys.argv[1],'rb').read()\n"
        "assert data.endswith(b'\\r\\n') and b'\\n' not in data.replace(b'\\r\\n',b''), 'line ends'\n"
        "lines=data.decode('cp932').split('\\r\\n')[:-1]\n"
        "pair=re.compile(r'^-?[0-9]+,\\\"[^\\\"]*\\\"(,-?[0-9]+,\\\"[^\\\"]*\\\")*$')\n"
        "bad=[l for l in lines[2:] if not pair.match(l)]\n"
        "assert len(lines)>3 and not bad, bad[:2]\" '" + csv.string() + "'";
    EXPECT_EQ(Run(check), 0) << csv;
  }
  static bool PureAscii(const fs::path& file) {
    const std::string bytes = dw::test::ReadWholeFile(file);
    return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  }

  std::wstring m_root = dw::test::TestRegistryRoot();
  doc::test::CRecordingSettings settings;
  doc::test::CRecordingWindow window;
  CWindowSheetPorts ports;
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  CObjectManager* store = nullptr;
  std::unique_ptr<doc::CHxDoc> doc;
  int32_t web = 0, layout = 0;
  std::vector<int32_t> spans;  // of the route made last
  fs::path folder, stub;
};

TEST_F(FlowReportOutput, OutputFlowReportWritesTheCsvBesideTheFormAndStartsTheSpreadsheetOnIt) {
  ports.onReport = [](CDlgSheetArea2& dialog) { dialog.OnOutputFlowReport(); };
  ASSERT_TRUE(doc->Sheets().OutputFlowReportCommand());
  const fs::path form = folder / "forms" / "report.xls";
  const fs::path csv = folder / "forms" / "report.csv";
  ASSERT_TRUE(fs::exists(csv));
  CheckCsv(csv);
  EXPECT_FALSE(PureAscii(csv)) << "the web's name is written in code page 932";
  EXPECT_EQ(StubArguments(1), (std::vector<std::string>{stub.string() + "|" + form.string() + "|1"}));

  // With "Output UNICODE CSV" the flow report holds ASCII only.
  ports.unicode = true;
  fs::remove(csv);
  ASSERT_TRUE(doc->Sheets().OutputFlowReportCommand());
  EXPECT_TRUE(PureAscii(csv));
  CheckCsv(csv);
}

TEST_F(FlowReportOutput, TheLedgerLiesBesideTheChosenWorkbookAndIsNeverEscaped) {
  const int32_t ledger = Layout(L"DEFVOLC", 1);
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"curvarangname", L"DEFVOLC");
  store->GetProjectObjectOriginal()->WriteSubAttribute(L"sheetrorder", L"2");
  fs::create_directories(folder / "ledgers");
  const fs::path workbook = folder / "ledgers" / "ledger.xls";
  std::ofstream(workbook) << "ledger";
  ports.workbook = TextFromPath(workbook);
  ports.unicode = true;
  ports.onLedger = [](CDlgVolcArea& dialog) { dialog.OnOutputLedger(); };
  ASSERT_TRUE(doc->Sheets().OutputQuantityLedgerCommand());
  EXPECT_EQ(ports.fileDialogs, 1);
  const fs::path csv = folder / "ledgers" / "ledger.csv";
  ASSERT_TRUE(fs::exists(csv));
  CheckCsv(csv);
  EXPECT_FALSE(PureAscii(csv)) << "the ledger ignores the UNICODE setting";
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"volcform"), TextFromPath(workbook));
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"sheetrorder"), L"1")
      << "the ledger's output stores route length order";
  EXPECT_EQ(StubArguments(1), (std::vector<std::string>{stub.string() + "|" + workbook.string() + "|1"}));
  (void)ledger;
}

TEST_F(FlowReportOutput, MultipleOutputCopiesEachLayoutsWorkbooksIntoThePrivateFolder) {
  // Layouts: the default, one whose filter lets no route through (its report fails), one whose
  // name can't be a file name (skipped) and one whose name tries to leave the folder.
  const int32_t byDefault = Layout(L"DEFSHEET");
  const int32_t empty = Layout(L"C");
  CSheetarang* emptyRecord = store->GetSheetarangObjectOriginal(empty);
  emptyRecord->WriteSubAttributeBool(L"sarangfltrtype", true);
  const int32_t dots = Layout(L"..");
  const int32_t climbing = Layout(L"../up");
  const fs::path temp = folder / "tmp";
  fs::create_directories(temp);
  const char* oldTemp = std::getenv("TMPDIR");
  const std::string savedTemp = oldTemp != nullptr ? oldTemp : "";
  ::setenv("TMPDIR", temp.c_str(), 1);
  const fs::path out = temp / ("KELDMARROW-" + std::to_string(::getuid())) / "sheet";

  ports.onMultiple = [&](CDlgContinuousPrint& dialog) {
    CGridContinuousPrint& grid = dialog.Grid();
    const auto& names = grid.GetShownNames();
    // One row per layout, in this order: A with its cover, the default, C, "..", "../up".
    for (const wchar_t* name : {L"A", L"Default Layout", L"C", L"..", L"../up"}) {
      grid.AddRow();
      const long row = grid.GetNumberRows() - 1;
      const auto at = std::find(names.begin(), names.end(), name);
      ASSERT_NE(at, names.end()) << name;
      ASSERT_TRUE(grid.SetCellListIndex(grid.ColumnOf(CGridContinuousPrint::IDS_CP_LAYOUT_NAME), row,
                                        static_cast<int>(at - names.begin()), true));
    }
    ASSERT_TRUE(grid.SetCellCheck(grid.ColumnOf(CGridContinuousPrint::IDS_CP_OUTPUT_COVER), 0, true, true));
    ASSERT_TRUE(grid.SetCellText(grid.ColumnOf(CGridContinuousPrint::IDS_CP_COVER_FILE_NAME), 0,
                                 TextFromPath(folder / "forms" / "cover.xls"), true));
    dialog.OnOutput();
  };
  const bool done = doc->Sheets().OutputMultipleFlowReports();
  if (savedTemp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", savedTemp.c_str(), 1);
  ASSERT_TRUE(done);

  EXPECT_EQ(doc->Sheets().GetMultiSheetArangs(), (std::vector<int32_t>{layout, byDefault, empty, dots, climbing}));
  struct stat info {};
  ASSERT_EQ(::stat(out.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "a folder of this user only";
  // Every file written lies in the private folder: "../up" became one file-name component, ".."
  // could not be one and its layout was skipped.
  std::set<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(temp)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(entry.path().parent_path(), out) << entry.path();
    written.insert(entry.path().filename().string());
  }
  EXPECT_EQ(written, (std::set<std::string>{"cover_A.xls", "cover_A.csv", "report_A.xls", "report_A.csv",
                                            "report_DEFSHEET.xls", "report_DEFSHEET.csv", "report_C.xls",
                                            "report_.._up.xls", "report_.._up.csv"}));
  for (const char* name : {"cover_A.csv", "report_A.csv", "report_DEFSHEET.csv"}) CheckCsv(out / name);
  // C's report fails (no route passes its filter): its line in the message pane, and the
  // layouts after it still go out.
  std::vector<std::wstring> lines;
  for (const auto& shown : window.lines) lines.push_back(shown.text);
  const std::wstring failed = doc::FormatDocString(doc::IDS_SHEET_OUTPUT_FAILED, TextFromPath(out / "report_C.xls"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), failed), lines.end());
  // The spreadsheet program was started on each copy written: the cover, A, the default and "../up".
  std::vector<std::string> expected;
  for (const char* name : {"cover_A.xls", "report_A.xls", "report_DEFSHEET.xls", "report_.._up.xls"})
    expected.push_back(stub.string() + "|" + (out / name).string() + "|1");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(StubArguments(4), expected);
}

}  // namespace
}  // namespace dw::outdlg
