// The web export: the encoding and version the chosen extension gives, the writers that run,
// failures and a cancel that leave no new file and an earlier file as it was, the first of two
// webs of one name, outside readers of the files, and the round trip through the web import.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/exchange/model/export_web.h"
#include "app/exchange/model/import_exchange.h"
#include "app/exchange/model/tests/exchange_test_support.h"
#include "keeper/files/encoded_writer.h"
#include "platform/text/codepage.h"

namespace dw::exchange::test {
namespace {

class CScriptedExportDialogs : public IExportWebDialogs {
 public:
  bool select = true;
  std::wstring chosen;
  int32_t sections = 0, manholes = 0;
  std::wstring path;  // empty: the save dialog is cancelled
  std::vector<std::wstring> listed;
  std::wstring defaultExtension, filter;

  bool SelectWeb(const std::vector<std::wstring>& names, std::wstring& name, int32_t& s, int32_t& m) override {
    listed = names;
    if (!select) return false;
    name = chosen;
    s = sections;
    m = manholes;
    return true;
  }
  std::wstring AskSavePath(const std::wstring& extension, const std::wstring& f) override {
    defaultExtension = extension;
    filter = f;
    return path;
  }
};

// The worker with a record of the writers that ran and a fault seam in the section writer.
class CRecordingExport : public CExportWebManipulate {
 public:
  using CExportWebManipulate::CExportWebManipulate;
  std::vector<std::string> ran;
  bool failSections = false;

 protected:
  bool WriteStart(CEncodedWriter& file, int32_t version) override {
    ran.push_back("start");
    return CExportWebManipulate::WriteStart(file, version);
  }
  int32_t WriteWeb(CEncodedWriter& file, int32_t version) override {
    ran.push_back("web");
    return CExportWebManipulate::WriteWeb(file, version);
  }
  int32_t WriteSections(CEncodedWriter& file, int32_t version) override {
    ran.push_back("sections");
    if (failSections) return CObjectManager::kExportFailed;
    return CExportWebManipulate::WriteSections(file, version);
  }
  int32_t WriteManholes(CEncodedWriter& file, int32_t version) override {
    ran.push_back("manholes");
    return CExportWebManipulate::WriteManholes(file, version);
  }
  bool WriteEnd(CEncodedWriter& file, int32_t version) override {
    ran.push_back("end");
    return CExportWebManipulate::WriteEnd(file, version);
  }
};

// The file's text: UTF-16LE after its mark, or code page 932.
std::wstring FileText(const fs::path& file) {
  const std::string bytes = dw::test::ReadWholeFile(file);
  if (bytes.rfind("\xFF\xFE", 0) == 0) return platform::text::FromUtf16Le(std::string_view(bytes).substr(2));
  return platform::text::FromCp932(bytes);
}

// xmllint on the file; a code page 932 file is converted by iconv first, its declaration naming
// the new encoding.
bool OutsideReaderAccepts(const fs::path& file, int32_t version) {
  std::string command = "xmllint --noout '" + file.string() + "' >/dev/null 2>&1";
  if (version == 13) {
    const std::string utf8 = file.string() + ".utf8.xml";
    command = "iconv -f CP932 -t UTF-8 '" + file.string() + "' > '" + utf8 +
              "' && sed -i '1s/encoding = \"SHIFT-JIS\"/encoding = \"UTF-8\"/' '" + utf8 + "' && xmllint --noout '" +
              utf8 + "' >/dev/null 2>&1; s=$?; rm -f '" + utf8 + "'; exit $s";
  }
  return std::system(command.c_str()) == 0;
}

// The names whose values differ between two maps, with both values; the names the web import
// writes by its own rules (the flow state and order of routes, the flow end's connect number, the
// current route of a web, the span a route-bound record was placed on) are left out.
std::wstring Differences(const CAttributeMap& a, const CAttributeMap& b) {
  static const std::set<std::wstring> kImportWrites = {L"webcurrentrouteid", L"rtstate", L"floworder", L"connectnum",
                                                       L"glspanid"};
  std::wstring out;
  for (const auto& [name, value] : a) {
    if (kImportWrites.count(name) != 0) continue;
    const auto other = b.Lookup(name);
    if (!other || !(*other == value)) out += name + L"=" + value.str() + L"/" + (other ? other->str() : L"<none>") + L" ";
  }
  for (const auto& [name, value] : b)
    if (kImportWrites.count(name) == 0 && !a.Lookup(name)) out += name + L" added ";
  return out;
}

// A sanitary web "Main" of two routes (route 2 into 1) with catalogues: section groups, a
// coefficient set, a method, a section, a pipe and a manhole.
class ExportWebTest : public NetworkImportTest {
 protected:
  void SetUp() override {
    NetworkImportTest::SetUp();
    web = Web(dest, L"Main", 0);
    const int32_t outlet = Node(dest);
    r1 = Route(dest, web, L"1", L"", 0, outlet, 2);
    r2 = Route(dest, web, L"2", L"1", r1.id, r1.Top(), 2);
    dest.CreateGlChange(r1.id, Pairs({{L"glspanid", std::to_wstring(r1.spans[0])}, {L"glname", L"段差"}, {L"order", L"1"}}));
    Section(dest, 0, L"HP", 1);
    Pipe(dest, L"HP200", L"HP", L"0.2");
    dest.CreateManHole(Pairs({{L"mhcode", L"No1"}}));
  }
  fs::path File(const std::string& name) const { return Folder() / name; }
  // Runs the export to the file with the flags; the worker is kept for its record.
  CRecordingExport& Run(const fs::path& file, int32_t sections = 0, int32_t manholes = 0, const wchar_t* name = L"Main") {
    save.chosen = name;
    save.sections = sections;
    save.manholes = manholes;
    save.path = TextFromPath(file);
    worker = std::make_unique<CRecordingExport>(&dest, save);
    worker->Export();
    return *worker;
  }
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& message : ui.shownMessages) texts.push_back(message.text);
    return texts;
  }

  int32_t web = 0;
  BuiltRoute r1, r2;
  CScriptedExportDialogs save;
  std::unique_ptr<CRecordingExport> worker;
};

TEST_F(ExportWebTest, TheExtensionDecidesTheEncodingAndTheDataVersion) {
  struct Case {
    const char* name;
    int32_t version;
  };
  for (const Case c : {Case{"a.hxx", 16}, Case{"b.HXX", 16}, Case{"c.hxw", 13}, Case{"d.txt", 13}, Case{"e", 13}}) {
    const fs::path file = File(c.name);
    CRecordingExport& run = Run(file);
    EXPECT_EQ(CExportWebManipulate::kWritten, run.LastOutcome()) << c.name;
    EXPECT_EQ(c.version, run.GetDataVersion()) << c.name;
    const std::string bytes = dw::test::ReadWholeFile(file);
    const bool mark = bytes.rfind("\xFF\xFE", 0) == 0;
    EXPECT_EQ(c.version == 16, mark) << c.name;
    const std::wstring text = FileText(file);
    EXPECT_NE(std::wstring::npos, text.find(c.version == 16 ? L"encoding = \"UTF-16\"" : L"encoding = \"SHIFT-JIS\""))
        << c.name;
    EXPECT_EQ(c.version == 16, text.find(L"<xrroot>") != std::wstring::npos) << c.name;
    EXPECT_NE(std::wstring::npos, text.find(L"<pipedata>")) << c.name;
    EXPECT_NE(std::wstring::npos, text.find(L"段差")) << c.name << ": the Japanese text survives either encoding";
    EXPECT_TRUE(OutsideReaderAccepts(file, c.version)) << c.name;
    EXPECT_TRUE(Shown().empty()) << c.name;
  }
  EXPECT_EQ(L"hxw", save.defaultExtension);
  EXPECT_EQ(L"DRAIN WRIGHT Longitudinal Section File (*.hxx *.hxf)|*.hxx;*.hxf|DB File (*.hxs *.hxm)|*.hxs;*.hxm|All "
            L"Files (*.*)|*.*",
            save.filter);
}

// The save dialog asked about the name as typed; the name it completes with ".hxw" is asked
// about here, and a No keeps the file as it was.
TEST_F(ExportWebTest, ANameTypedWithoutTheExtensionAsksBeforeReplacingAFile) {
  const fs::path kept = File("kept.hxw");
  { std::ofstream(kept) << "earlier"; }
  const std::wstring folder = TextFromPath(Folder()) + L"/";
  const struct {
    std::wstring typed;
    std::deque<MsgResult> answers;
    std::wstring result;
    bool asked;
  } cases[] = {
      {folder + L"fresh", {}, folder + L"fresh.hxw", false},
      {folder + L"kept", {MsgResult::Yes}, folder + L"kept.hxw", true},
      {folder + L"kept", {MsgResult::No}, L"", true},
      {folder + L"kept.hxw", {}, folder + L"kept.hxw", false},  // the dialog's own prompt asked
      {L"", {}, L"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.shownMessages.clear();
    ui.messageAnswers = c.answers;
    EXPECT_EQ(c.result, CompleteSavePath(c.typed, L"hxw"));
    ASSERT_EQ(c.asked ? 1u : 0u, ui.shownMessages.size());
    if (c.asked) {
      EXPECT_EQ(folder + L"kept.hxw already exists.\nDo you want to replace it?", ui.shownMessages[0].text);
      EXPECT_EQ(MsgButtons::YesNo, ui.shownMessages[0].buttons);
    }
  }
  std::ifstream in(kept);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ("earlier", text);
}

TEST_F(ExportWebTest, TheOutputChecksDecideWhichWritersRun) {
  struct Case {
    int32_t sections, manholes;
    std::vector<std::string> ran;
  };
  for (const Case& c : {Case{0, 0, {"start", "web", "end"}}, Case{1, 0, {"start", "web", "sections", "end"}},
                        Case{1, 1, {"start", "web", "sections", "manholes", "end"}},
                        Case{0, 1, {"start", "web", "manholes", "end"}}}) {
    const fs::path file = File("w" + std::to_string(c.sections) + std::to_string(c.manholes) + ".hxx");
    EXPECT_EQ(c.ran, Run(file, c.sections, c.manholes).ran);
    const std::wstring text = FileText(file);
    EXPECT_EQ(c.sections != 0, text.find(L"<pipe id") != std::wstring::npos);
    EXPECT_EQ(c.manholes != 0, text.find(L"<manhole id") != std::wstring::npos);
    EXPECT_NE(std::wstring::npos, text.find(L"<route id"));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"Main"}), save.listed);
}

// A failure or a cancel leaves no file where there was none, and an earlier file byte for byte.
TEST_F(ExportWebTest, FailuresAndACancelLeaveNoNewFileAndTheEarlierOneIntact) {
  const fs::path earlier = File("earlier.hxw");
  dw::test::WriteWholeFile(earlier, "earlier bytes\r\n");
  struct Case {
    const char* what;
    bool failSections;
    int32_t cancelAt;
    const wchar_t* message;
    CExportWebManipulate::Outcome outcome;
  };
  const Case cases[] = {
      {"the section writer fails", true, -1, L"Export of pipe section data failed.", CExportWebManipulate::kSectionsFailed},
      {"a cancel in the writers' progress", false, 1, L"Export of web data has been canceled.",
       CExportWebManipulate::kCancelled},
  };
  for (const Case& c : cases) {
    for (const fs::path& file : {File("fresh.hxx"), earlier}) {
      ui.shownMessages.clear();
      ui.cancelAtPosition = c.cancelAt;
      save.chosen = L"Main";
      save.sections = 1;
      save.path = TextFromPath(file);
      CRecordingExport run(&dest, save);
      run.failSections = c.failSections;
      run.Export();
      EXPECT_EQ(c.outcome, run.LastOutcome()) << c.what;
      EXPECT_EQ(std::vector<std::wstring>{c.message}, Shown()) << c.what;
      if (file == earlier) {
        EXPECT_EQ("earlier bytes\r\n", dw::test::ReadWholeFile(earlier)) << c.what;
      } else {
        EXPECT_FALSE(fs::exists(file)) << c.what;
      }
      // Nothing is left beside the target.
      std::size_t entries = 0;
      for (const auto& entry : fs::directory_iterator(Folder())) entries += entry.path().filename() != "source.hxx";
      EXPECT_EQ(1u, entries) << c.what;
    }
  }
  ui.cancelAtPosition = -1;
  // A folder that does not exist: 2081 with the path.
  ui.shownMessages.clear();
  const fs::path nowhere = Folder() / "missing" / "x.hxw";
  EXPECT_EQ(CExportWebManipulate::kCannotOpen, Run(nowhere).LastOutcome());
  EXPECT_EQ(std::vector<std::wstring>{L"Unable to open " + TextFromPath(nowhere) + L" file."}, Shown());
  EXPECT_TRUE(Run(nowhere).ran.empty());
}

// The document's exchange port runs the export with the program's dialogs (here scripted).
TEST_F(ExportWebTest, TheExchangePortExportsThroughTheWorker) {
  save.chosen = L"Main";
  save.path = TextFromPath(File("port.hxw"));
  CImportExchange importOnly(dialogs);
  EXPECT_FALSE(importOnly.Export(dest));
  EXPECT_FALSE(fs::exists(File("port.hxw")));
  CImportExchange port(dialogs, &save);
  EXPECT_TRUE(port.Export(dest));
  EXPECT_TRUE(OutsideReaderAccepts(File("port.hxw"), 13));
  save.path.clear();
  EXPECT_FALSE(port.Export(dest)) << "a cancelled save dialog writes nothing";
}

TEST_F(ExportWebTest, CancelsAndAWeblessProjectWriteNothing) {
  save.select = false;
  CRecordingExport& cancelled = Run(File("never.hxw"));
  EXPECT_EQ(CExportWebManipulate::kNotStarted, cancelled.LastOutcome());
  EXPECT_FALSE(fs::exists(File("never.hxw")));
  save.select = true;
  save.path.clear();
  CRecordingExport cancelledSave(&dest, save);
  cancelledSave.Export();
  EXPECT_EQ(CExportWebManipulate::kNotStarted, cancelledSave.LastOutcome());
  EXPECT_TRUE(cancelledSave.ran.empty());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ExportWebTest, OfTwoWebsOfOneNameTheFirstIsExported) {
  const int32_t second = Web(dest, L"Main", 2);
  Route(dest, second, L"S9", L"", 0, Node(dest), 1);
  CRecordingExport& run = Run(File("two.hxx"));
  EXPECT_EQ(web, run.m_lWebId);
  EXPECT_EQ((std::vector<std::wstring>{L"Main", L"Main"}), save.listed);
  const std::wstring text = FileText(File("two.hxx"));
  EXPECT_EQ(std::wstring::npos, text.find(L"S9"));
}

// Exported and imported into another project without webs: the name, the route numbers, the span
// count and the attribute maps of the web's records, ids remapped.
TEST_F(ExportWebTest, AnExportedWebImportsBackUnchanged) {
  for (const char* name : {"round.hxw", "round.hxx"}) {
    const fs::path file = File(name);
    ASSERT_EQ(CExportWebManipulate::kWritten, Run(file, 1, 1).LastOutcome());
    CObjectManager target;
    // A project without webs, with the catalogues a new project has.
    target.CreateProject(Pairs({{L"prjname", L"Empty"}}));
    Furnish(target);
    CImportWebManipulate importer(&target, dialogs);
    dialogs.entry = kModeWeb;
    dialogs.path = TextFromPath(file);
    dialogs.flags.SetAll(false);
    dialogs.webIds = {web};
    const bool imported = importer.Import();
    std::wstring said;
    for (const std::wstring& line : pane.shownTexts) said += line + L" / ";
    for (const auto& message : ui.shownMessages) said += message.text + L" / ";
    ASSERT_TRUE(imported) << name << ": " << platform::text::ToUtf8(said);
    IdList webs;
    ASSERT_TRUE(target.GetWebIdList(webs)) << name;
    ASSERT_EQ(1u, webs.size());
    const CWeb* copied = target.GetWebObjectOriginal(webs.front());
    EXPECT_EQ(L"Main", copied->GetSubAttribute(L"webname"));
    EXPECT_EQ(L"", Differences(dest.GetWebObjectOriginal(web)->GetSubAttribute(), copied->GetSubAttribute())) << name;
    for (const BuiltRoute& route : {r1, r2}) {
      const CRoute* old = dest.GetRouteObjectOriginal(route.id);
      const int32_t newId = target.GetRouteIdFromRouteNum(old->GetSubAttribute(L"routenum"), webs.front());
      ASSERT_NE(0, newId) << name;
      EXPECT_EQ(L"", Differences(old->GetSubAttribute(), target.GetRouteObjectOriginal(newId)->GetSubAttribute())) << name;
      IdList spans;
      target.GetSpanIdList(newId, spans);
      ASSERT_EQ(route.spans.size(), spans.size()) << name;
      auto span = spans.begin();
      for (const int32_t oldSpan : route.spans) {
        EXPECT_EQ(L"", Differences(dest.GetSpanObjectOriginal(oldSpan)->GetSubAttribute(),
                                   target.GetSpanObjectOriginal(*span++)->GetSubAttribute()))
            << name;
      }
    }
    // The route-bound record comes with its attributes (the import places it again: span 0).
    RecordPtrList<CGlChange> points, oldPoints;
    target.GetGlChangeObjectListFromWeb(webs.front(), points);
    dest.GetGlChangeObjectListFromWeb(web, oldPoints);
    ASSERT_EQ(1u, points.size()) << name;
    EXPECT_EQ(L"", Differences(oldPoints.front()->GetSubAttribute(), points.front()->GetSubAttribute())) << name;
    EXPECT_EQ(L"段差", points.front()->GetSubAttribute(L"glname"));
  }
}

}  // namespace
}  // namespace dw::exchange::test
