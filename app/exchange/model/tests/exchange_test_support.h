#pragma once
// Two stores built in code for the import tests: a destination with a project record and a
// source saved as a data file for the worker to load, scripted dialogs that answer the worker's
// requests, and an account of every record of a store to compare before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "records/base/text_output.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::exchange::test {

namespace fs = std::filesystem;

class CScriptedImportDialogs : public IImportDialogs {
 public:
  int32_t entry = kModeProjectDb;
  std::wstring path;
  int32_t modeEnd = kImportResultOk;
  CProjectDbFlags flags;
  std::vector<int32_t> webIds;
  std::vector<CImportRouteArea> rows;
  int32_t sourceWebId = 0;
  std::vector<int32_t> destWebIds;
  std::vector<std::string> shown;  // the dialogs run, in order
  int32_t waits = 0;

  int32_t RunImportDlg(std::wstring& chosen) override {
    shown.push_back("830");
    chosen = path;
    return entry;
  }
  int32_t RunProjectDbDlg(CProjectDbFlags& f) override {
    shown.push_back("831");
    f = flags;
    return modeEnd;
  }
  int32_t RunWebDlg(CObjectManager&, CImportWebChoice& choice) override {
    shown.push_back("832");
    choice.flags = flags;
    choice.webIds = webIds;
    return modeEnd;
  }
  int32_t RunRouteDlg(CObjectManager&, CObjectManager&, CImportRouteChoice& choice) override {
    shown.push_back("833");
    choice.flags = flags;
    for (const CImportRouteArea& row : rows) choice.rows.push_back(std::make_unique<CImportRouteArea>(row));
    return modeEnd;
  }
  int32_t RunCalcParaDlg(CObjectManager&, CObjectManager&, CImportCalcChoice& choice) override {
    shown.push_back("834");
    choice.flags = flags;
    choice.sourceWebId = sourceWebId;
    choice.destWebIds = destWebIds;
    return modeEnd;
  }
  void BeginWaitCursor() override { ++waits; }
};

inline KeyValueArray Pairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
  KeyValueArray result;
  for (const auto& [key, value] : pairs) result.emplace_back(key, value);
  return result;
}

// Every live record of every kind as it would be written, and the id counter.
inline std::wstring StoreSnapshot(const CObjectManager& store) {
  CStringTextOutput text;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) store.GetContainer(kind)->FileOutObjects(text, nullptr, nullptr, 16);
  return text.Text() + L"counter " + std::to_wstring(store.GetCurrentObjectId());
}

// Stores with defaults for every kind; the source goes to a file of the test's own folder.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dest.ReSetDefManager(dw::test::MakeDefaults());
    dest.CreateProject(Pairs({{L"prjname", L"P"}}));
    m_folder = dw::test::ScratchFolder(DW_TEST_OUT);
    dialogs.path = SourcePath();
  }
  void TearDown() override { dest.ReSetDefManager(new CObDefManager); }

  std::wstring SourcePath() const { return TextFromPath(m_folder / "source.hxx"); }
  fs::path Folder() const { return m_folder; }
  // Writes the source store where the scripted entry dialog points.
  void SaveSource() {
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(source, SourcePath(), 16, error)) << TextFromPath(fs::path(error));
  }
  // Import project DB with the flags given.
  bool RunProjectDb(const CProjectDbFlags& flags) {
    SaveSource();
    dialogs.entry = kModeProjectDb;
    dialogs.flags = flags;
    CImportWebManipulate worker(&dest, dialogs);
    const bool ok = worker.Import();
    stepsRun = worker.StepsRun();
    return ok;
  }
  static CProjectDbFlags Flags(bool overwrite, std::initializer_list<std::size_t> imports) {
    CProjectDbFlags flags;
    flags.SetAll(false);
    for (std::size_t i : imports) {
      flags[i] = 1;
      flags[i + 1] = overwrite ? 1 : 0;
    }
    return flags;
  }

  // Catalogue records of either store.
  static CSection* Section(CObjectManager& s, int32_t shape, const wchar_t* keyword, int32_t order) {
    return s.CreateSection(shape, Pairs({{L"sekeyword", keyword}, {L"order", std::to_wstring(order)}}));
  }
  static CPipe* Pipe(CObjectManager& s, const wchar_t* name, const wchar_t* keyword, const wchar_t* diameter) {
    return s.CreatePipe(Pairs({{L"pename", name}, {L"pesectionkey", keyword}, {L"pedia", diameter}}));
  }
  static CRaitoSet* Set(CObjectManager& s, int32_t number, const wchar_t* comment) {
    return s.CreateRaitoSet(Pairs({{L"rtnumber", std::to_wstring(number)}, {L"rtcomment", comment}}));
  }

  CObjectManager dest;
  CObjectManager source;
  CScriptedImportDialogs dialogs;
  CScriptedMessageOutput pane;
  CMessageOutputScope paneScope{pane};
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  dw::test::CEnglishScope english;
  std::vector<std::string> stepsRun;

 private:
  fs::path m_folder;
};

using dw::test::IdOf;

// A route built upward from a lower node: its id and the nodes it made, lowest first.
struct BuiltRoute {
  int32_t id = 0;
  std::vector<int32_t> nodes;
  std::vector<int32_t> spans;
  int32_t Top() const { return nodes.back(); }
};

// Both stores with a coefficient set 1, the section groups "GM" and "GS" and the method "M";
// area sets and inflow area sets made by the store name set 1; the project's default groups and
// methods set.
class NetworkImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    CObDefManager* defaults = dw::test::MakeDefaults({L"areaset", L"inareaset"});
    dw::test::AddDefaults(*defaults, L"areaset", {{L"asratiosetnum", L"1"}});
    dw::test::AddDefaults(*defaults, L"inareaset", {{L"iasratiosetnum", L"1"}});
    dest.ReSetDefManager(defaults);
    source.CreateProject(Pairs({{L"prjname", L"S"}}));
    CProject* project = dest.GetProjectObjectOriginal();
    for (const auto& [key, value] : {std::pair{L"defsecgroupnamemain", L"DM"}, std::pair{L"defsecgroupnamesub", L"DS"},
                                     std::pair{L"defsv", L"SV"}, std::pair{L"defrural", L"RU"},
                                     std::pair{L"defqr", L"QR"}, std::pair{L"defcombi", L"CO"}})
      project->WriteSubAttribute(key, value);
    for (CObjectManager* s : {&dest, &source}) Furnish(*s);
  }
  // The catalogue records both stores share.
  static void Furnish(CObjectManager& s) {
    Set(s, 1, L"one");
    s.CreateSectGroup(Pairs({{L"sgname", L"GM"}}));
    s.CreateSectGroup(Pairs({{L"sgname", L"GS"}}));
    s.CreateSvperarea(Pairs({{L"saname", L"M"}}));
  }

  static int32_t Web(CObjectManager& s, const wchar_t* name, int32_t disposal = 0) {
    return IdOf(s.CreateWeb(disposal, Pairs({{L"webname", name}, {L"wbsecgroupnamemain", L"GM"},
                                             {L"wbsecgroupnamesub", L"GS"}, {L"wbendrname", L"END"}})));
  }
  static int32_t Node(CObjectManager& s) { return IdOf(s.CreateNode({})); }
  // A route of the web with spans from the lower node upward; connect 0 and "connectnum" given.
  static BuiltRoute Route(CObjectManager& s, int32_t web, const std::wstring& number, const std::wstring& connectNum,
                          int32_t connectId, int32_t lowerNode, int32_t spans = 2) {
    BuiltRoute built;
    built.id = IdOf(s.CreateRoute(web, connectId, Pairs({{L"routenum", number}, {L"connectnum", connectNum}})));
    int32_t lower = lowerNode;
    for (int32_t i = 0; i < spans; ++i) {
      const int32_t upper = Node(s);
      built.spans.push_back(IdOf(s.CreateSpan(upper, lower, built.id, Pairs({{L"calcstylename", L"M"}}))));
      built.nodes.push_back(upper);
      lower = upper;
    }
    return built;
  }

  // The worker as the import leaves it before its copy steps: both stores and the project.
  void Prepare(CImportWebManipulate& worker) {
    worker.m_pSrcManager = &source;
    worker.m_pDestProject = dest.GetProjectObjectOriginal();
  }
};

}  // namespace dw::exchange::test
