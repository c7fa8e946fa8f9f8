// What the readers keep, the writers write as numbers a reader takes back: every seed of the
// readers' fuzz corpora (the hostile ones among them) and the hostile fixtures of these tests
// are read as the programs read them, and the store is written as a project in both encodings
// and as keyed CSV in both layouts. No written file holds "inf" or "nan".
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(DW_TEST_DATA) / ".." / ".." / "..";

class CSilentOutput : public IMessageOutput {
 public:
  void ShowMessage(const std::wstring&) override {}
  void Beep() override {}
};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's text as its writer encoded it: UTF-16 with its byte-order mark, else code page 932.
std::wstring TextOf(const fs::path& file) {
  const std::string bytes = Bytes(file);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return platform::text::FromUtf16Le(std::string_view(bytes).substr(2));
  return platform::text::FromCp932(bytes);
}

// The first line holding "inf" or "nan" as a word of its own (any case, a sign before it
// allowed), with its number; empty when there is none.
std::string WordForNoNumber(const fs::path& file) {
  const std::wstring text = TextOf(file);
  std::size_t line = 1, start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n') {
      ++line;
      start = i + 1;
      continue;
    }
    if (i > 0 && std::iswalnum(text[i - 1])) continue;
    std::wstring word;
    for (std::size_t j = i; j < text.size() && std::iswalpha(text[j]) && word.size() < 9; ++j)
      word += static_cast<wchar_t>(std::towlower(text[j]));
    if (word == L"inf" || word == L"infinity" || word == L"nan") {
      const std::size_t end = text.find(L'\n', i);
      return "line " + std::to_string(line) + ": " +
             platform::text::ToUtf8(text.substr(start, std::min<std::size_t>(end, start + 200) - start));
    }
  }
  return {};
}

class WrittenNumbers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto* defaults = new CObDefManager;
    std::wstring message;
    ASSERT_TRUE(defaults->ReadDefFile(TextFromPath(kSourceRoot / "support" / "zudata_default.txt"), message))
        << platform::text::ToUtf8(message);
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
  }
  static void TearDownTestSuite() {
    CObjectManager owner;
    owner.ReSetDefManager(new CObDefManager);
  }
  void SetUp() override {
    // A folder of the test's own: the tests of this suite run side by side in CTest.
    m_out = fs::path(DW_TEST_OUT) / "written_numbers" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(m_out);
  }

  // Every writer over the store; each written file scanned. `what` names the input.
  void WriteAndScan(CObjectManager& store, const std::string& what) {
    for (const std::string& found : Write(store, what)) ADD_FAILURE() << found;
    ++m_scanned;
  }

  // The files written that hold a word for no number: "<what> written as <file>, line <n>: ...".
  std::vector<std::string> Write(CObjectManager& store, const std::string& what) {
    std::vector<std::string> findings;
    std::vector<fs::path> written;
    for (const char* name : {"project.hxp", "project.hxpx"}) {
      const fs::path file = m_out / name;
      fs::remove(file);
      std::wstring error;
      const int32_t version = fs::path(name).extension() == ".hxpx" ? 16 : 13;
      if (!SavePipeDataFile(store, TextFromPath(file), version, error)) {
        findings.push_back(what + ": not saved: " + platform::text::ToUtf8(error));
        continue;
      }
      written.push_back(file);
    }
    IdList webs;
    store.GetWebIdList(webs);
    if (!webs.empty()) {
      for (const bool legacy : {false, true}) {
        const fs::path file = m_out / (legacy ? "keyed-legacy.csv" : "keyed.csv");
        fs::remove(file);
        CCsvExport exporter;
        exporter.SetOutputhandle(&m_silent);
        exporter.SetExportWebID(webs);
        exporter.SetWriteMode(1);
        exporter.SetCallApp(1);
        exporter.SetWebCsv(TextFromPath(file));
        exporter.ExportWeb(), exporter.ExportAreainq(), exporter.ExportAreaoutq(), exporter.ExportFixinq();
        exporter.ExportMountinq(), exporter.ExportOutq(), exporter.ExportInters(), exporter.ExportGlchange();
        exporter.ExportLateral(), exporter.ExportBelttx(), exporter.ExportSpdxfin(), exporter.ExportVjoint();
        exporter.ExportOrder(store, legacy);
        if (fs::exists(file)) written.push_back(file);
      }
    }
    for (const fs::path& file : written) {
      const std::string found = WordForNoNumber(file);
      if (!found.empty()) findings.push_back(what + " written as " + file.filename().string() + ", " + found);
    }
    return findings;
  }

  // Each file of the fuzz corpus of `name`: its bytes, the target's first option byte split off
  // where the target takes one.
  static std::vector<fs::path> Corpus(const char* name) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "tools" / "fuzz" / "corpus" / name))
      files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path Input(const std::string& bytes, const char* name) {
    const fs::path file = m_out / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

  CSilentOutput m_silent;
  fs::path m_out;
  int m_scanned = 0;
};

// The scan finds the words in every file written, whatever their case or sign, and only as
// words of their own: "Infill" and "Nancy" are texts.
TEST_F(WrittenNumbers, TheScanFindsAWordForNoNumberInEveryFileWritten) {
  CObjectManager store;
  store.CreateProject({CKeyValue(L"defsv", L"sanitary")});
  auto addWeb = [&](const std::wstring& name, const std::wstring& length) {
    const int32_t web = ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", name)}));
    const int32_t route = ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    const int32_t upper = ObjectIdOf(*store.CreateNode({CKeyValue(L"mholeno", name + L"1")}));
    const int32_t lower = ObjectIdOf(*store.CreateNode({CKeyValue(L"mholeno", name + L"2")}));
    ASSERT_TRUE(store.CreateSpanNoarea(upper, lower, route, {CKeyValue(L"spno", L"1"), CKeyValue(L"splength", length)}));
  };
  addWeb(L"Infill Nancy", L"30");
  EXPECT_TRUE(Write(store, "texts").empty());
  // A web of that name and a span of that length: the project files hold both, the keyed CSV
  // the web's name.
  addWeb(L"-INF", L"nan");
  const std::vector<std::string> found = Write(store, "a name and a length");
  ASSERT_EQ(found.size(), 4u);
  for (const char* file : {"project.hxp,", "project.hxpx,", "keyed.csv,", "keyed-legacy.csv,"})
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(file) != std::string::npos; }))
        << file;
}

TEST_F(WrittenNumbers, MunicipalLedgersWriteNoWordForANumber) {
  std::vector<fs::path> inputs = Corpus("municipal_ledger");
  for (const char* fixture : {"ledger_self_drain.csv", "ledger_two_stretches.csv"}) inputs.push_back(fs::path(DW_TEST_DATA) / fixture);
  // The ledger of a depth beyond a double: ground 1e308 over an invert of -1e308.
  inputs.push_back(Input("h\r\n2,99,40,1e308,9.6,,-1e308,8.2,,,\r\n1,2,30,10.0,9.5,,9.0,8.7,,,1\r\n", "huge_depth.csv"));
  for (const fs::path& input : inputs) {
    CObjectManager store;
    store.CreateProject({CKeyValue(L"defsv", L"sanitary")});
    CCsvImport reader;
    reader.SetOutputhandle(&m_silent);
    reader.set_Nagasakicsv(TextFromPath(input));
    reader.ImportNagasaki(store);
    WriteAndScan(store, input.filename().string());
  }
  EXPECT_GE(m_scanned, 4);
}

TEST_F(WrittenNumbers, SimaSurveysWriteNoWordForANumber) {
  std::vector<std::pair<uint8_t, std::string>> inputs;
  for (const fs::path& seed : Corpus("sima")) {
    const std::string bytes = Bytes(seed);
    if (!bytes.empty()) inputs.emplace_back(static_cast<uint8_t>(bytes[0]), bytes.substr(1));
  }
  inputs.emplace_back(0, Bytes(fs::path(DW_TEST_DATA) / "sima_two_spans.sim"));
  for (const auto& [options, bytes] : inputs) {
    const fs::path file = Input(bytes, "survey.sim");
    CObjectManager store;
    store.CreateProject({});
    const int32_t web = ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"T")}));
    const int32_t route = ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"7")}));
    int32_t nodes[3];
    for (int i = 0; i < 3; ++i)
      nodes[i] = ObjectIdOf(*store.CreateNode({CKeyValue(L"mholeno", L"N" + std::to_wstring(i + 1))}));
    store.CreateSpanNoarea(nodes[0], nodes[1], route, {CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"50")});
    store.CreateSpanNoarea(nodes[1], nodes[2], route, {CKeyValue(L"spno", L"2"), CKeyValue(L"splength", L"50")});
    CCsvImport reader;
    reader.SetOutputhandle(&m_silent);
    reader.ImportSimaRavid();
    reader.SetSIMARavid(TextFromPath(file));
    reader.SetSimaWebID(web);
    reader.SetSimaSeekmode(options & 1);
    reader.SetSimaTargetType((options >> 1) & 3);
    reader.SetSimaGlSetMode((options >> 3) & 3);
    reader.SetSimaGlSetVale((options >> 5) & 1);
    if (options & 0x40) reader.SetSimaPointName();
    reader.ImportSIMA(store);
    WriteAndScan(store, "survey with options " + std::to_string(options));
  }
  EXPECT_GE(m_scanned, 4);
}

TEST_F(WrittenNumbers, KeyedCsvFilesWriteNoWordForANumber) {
  std::vector<std::pair<uint8_t, std::string>> inputs;
  for (const fs::path& seed : Corpus("keyed_csv")) {
    const std::string bytes = Bytes(seed);
    if (!bytes.empty()) inputs.emplace_back(static_cast<uint8_t>(bytes[0]), bytes.substr(1));
  }
  for (const auto& entry : fs::directory_iterator(DW_TEST_DATA))
    if (entry.path().extension() == ".csv" && entry.path().filename().string().rfind("ledger", 0) != 0)
      inputs.emplace_back(0, Bytes(entry.path()));
  // Numbers no double holds, in a web line and a span line of the current layout.
  inputs.emplace_back(0, "0,\"a\"\r\n1,disposaltype,webname\r\n101,0,\"W\"\r\n"
                         "3,routenum,spno,splength,uppercentinv\r\n103,\"1\",\"1\",1e999,nan\r\n");
  for (const auto& [options, bytes] : inputs) {
    const fs::path file = Input(bytes, "keyed-input.csv");
    CObjectManager store;
    store.CreateProject({CKeyValue(L"defsv", L"sanitary")});
    CCsvImport reader;
    reader.SetOutputhandle(&m_silent);
    const std::wstring name = TextFromPath(file);
    reader.ImportWeb(), reader.SetWebCsv(name);
    reader.ImportAreainq(), reader.SetAreaInqCsv(name);
    reader.ImportAreaoutq(), reader.SetAreaOutqCsv(name);
    reader.ImportFixinq(), reader.SetFixInqCsv(name);
    reader.ImportMountinq(), reader.SetMountInqCsv(name);
    reader.ImportOutq(), reader.SetOutqCsv(name);
    reader.ImportInters(), reader.SetIntersCsv(name);
    reader.ImportGlchange(), reader.SetGlchangeCsv(name);
    reader.ImportLateral(), reader.SetLateralCsv(name);
    reader.ImportBelttx(), reader.SetBelttxCsv(name);
    reader.ImportSpdxfin(), reader.SetSpdxfinCsv(name);
    reader.ImportVjoint(), reader.SetVjointCsv(name);
    reader.ImportCSV(store, (options & 1) != 0);
    WriteAndScan(store, "keyed CSV with options " + std::to_string(options));
  }
  EXPECT_GE(m_scanned, 10);
}

TEST_F(WrittenNumbers, CataloguesReadAndMergedWriteNoWordForANumber) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  for (const fs::path& seed : Corpus("catalogue")) {
    const std::string bytes = Bytes(seed);
    if (bytes.empty()) continue;
    const bool merge = (bytes[0] & 2) != 0;
    const fs::path file = Input(bytes.substr(1), (bytes[0] & 1) ? "input.hxm" : "input.hxs");
    CObjectManager store;
    std::wstring message;
    if (merge)
      for (const char* shipped : {"standard.hxs", "standard.hxm"})
        ASSERT_TRUE(store.CreatePipeObjectFromFile(TextFromPath(kSourceRoot / "support" / shipped), message, true));
    if (!CreatePipeObjectFromFile(store, TextFromPath(file), message, merge)) {
      // Refused: the message names the record and the value.
      EXPECT_NE(message.find(L"ID="), std::wstring::npos) << seed.filename() << ": " << platform::text::ToUtf8(message);
      continue;
    }
    WriteAndScan(store, seed.filename().string());
  }
  EXPECT_GE(m_scanned, 2);
}

}  // namespace
}  // namespace dw::test
