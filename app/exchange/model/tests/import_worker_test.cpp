// The import worker: its ends before any step (Cancel, a file that can't be read, a project
// without a project record, nothing chosen), the fixed order of its steps and the stop at the
// first that fails, and what the document's port hands back for the refresh.
#include <gtest/gtest.h>

#include "app/exchange/model/import_exchange.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

using F = CProjectDbFlags;

class ImportWorker : public ImportTest {
 protected:
  void FillBoth() {
    Section(dest, 0, L"P1", 1);
    Section(source, 0, L"P2", 1);
    Pipe(source, L"P2-300", L"P2", L"300");
    Set(dest, 1, L"d");
    Set(source, 1, L"s");
  }
};

TEST_F(ImportWorker, EndsBeforeAnyStepLeaveTheDestinationAsItWas) {
  FillBoth();
  SaveSource();
  const std::wstring before = StoreSnapshot(dest);
  struct Case {
    const char* what;
    int32_t entry;
    int32_t modeEnd;
    std::wstring path;
    bool ok;
    std::vector<std::wstring> lines;  // the message pane
  };
  const std::wstring missing = TextFromPath(Folder() / "missing.hxx");
  const std::vector<Case> cases = {
      {"cancel at the entry dialog", kImportResultCancel, kImportResultOk, SourcePath(), false, {}},
      {"cancel at the mode dialog", kModeProjectDb, kImportResultCancel, SourcePath(), false, {}},
      {"cancel at the web dialog", kModeWeb, kImportResultCancel, SourcePath(), false, {}},
      {"cancel at the route dialog", kModeRoute, kImportResultCancel, SourcePath(), false, {}},
      {"cancel at the parameter dialog", kModeParameters, kImportResultCancel, SourcePath(), false, {}},
      {"a file that is not there", kModeProjectDb, kImportResultOk, missing, false, {}},
      // A mode dialog that ends neither way takes nothing: no step runs, and the run completes.
      {"a mode dialog closed otherwise", kModeProjectDb, 10229, SourcePath(), true,
       {L"The import process has been completed."}},
  };
  for (const Case& c : cases) {
    pane.shownTexts.clear();
    ui.shownMessages.clear();
    dialogs.entry = c.entry;
    dialogs.modeEnd = c.modeEnd;
    dialogs.path = c.path;
    CImportWebManipulate worker(&dest, dialogs);
    EXPECT_EQ(c.ok, worker.Import()) << c.what;
    EXPECT_EQ(before, StoreSnapshot(dest)) << c.what;
    EXPECT_EQ(c.lines, pane.shownTexts) << c.what;
    EXPECT_EQ(nullptr, worker.m_pSrcManager) << c.what;
    if (c.path == missing) {
      ASSERT_EQ(1u, ui.shownMessages.size());
      EXPECT_EQ(L"Can not find the file " + missing + L".", ui.shownMessages[0].text);
      EXPECT_EQ(MsgIcon::Error, ui.shownMessages[0].icon);
    } else {
      EXPECT_TRUE(ui.shownMessages.empty()) << c.what;
    }
  }
}

TEST_F(ImportWorker, ADestinationWithoutProjectRecordIsRefusedBeforeTheModeDialog) {
  CObjectManager bare;
  Section(source, 0, L"P2", 1);
  SaveSource();
  CImportWebManipulate worker(&bare, dialogs);
  EXPECT_FALSE(worker.Import());
  EXPECT_EQ(std::vector<std::wstring>{L"Failed to retrieve project."}, pane.shownTexts);
  EXPECT_EQ(std::vector<std::string>{"830"}, dialogs.shown);
  EXPECT_EQ(0u, bare.GetSectionDb().GetCount());
}

TEST_F(ImportWorker, ProjectDbWithEveryBoxClearOnlyCompletes) {
  FillBoth();
  const std::wstring before = StoreSnapshot(dest);
  CProjectDbFlags none;
  none.SetAll(false);
  EXPECT_TRUE(RunProjectDb(none));
  EXPECT_EQ(std::vector<std::wstring>{L"The import process has been completed."}, pane.shownTexts);
  EXPECT_EQ(before, StoreSnapshot(dest));
  EXPECT_TRUE(stepsRun.empty());
}

// The steps run in one fixed order, each under its flag, and the first that fails ends the run
// with what was written before it kept.
TEST_F(ImportWorker, StepsRunInTheirFixedOrderAndStopAtTheFirstFailure) {
  const std::vector<std::string> methods = {"ImportSvperareas",   "ImportSvperpopulas", "ImportSvyokohamas",
                                            "ImportQrrationals",  "ImportQrexperiments", "ImportQrmultis",
                                            "ImportQrlines",      "ImportQrrivers",     "ImportCombis",
                                            "ImportRurals"};
  const std::vector<std::string> sections = {"ImportPipeSectionDB", "ImportSections", "ImportPipes", "ImportCboxes",
                                             "ImportOboxes",        "ImportUboxes",   "ImportEggs",  "ImportSectGroups"};
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    const char* what;
    int32_t mode;
    CProjectDbFlags flags;
    bool destHasGroups;
    bool ok;
    std::vector<std::string> steps;
    std::vector<std::wstring> lines;
  };
  // The scripted dialogs name a source web and rows that do not exist: the copy steps stop.
  const std::wstring stopWebs = L"Failed to acquire the web.";
  const std::wstring back = LoadExchangeString(IDS_IMPORT_ROLLED_BACK);
  const std::vector<Case> cases = {
      {"every catalogue", kModeProjectDb, CProjectDbFlags{}, true, true,
       join({sections, {"ImportManHoles", "ImportRaitoSets"}, methods}),
       {L"Project DB importing.", L"The import process has been completed."}},
      {"manholes and methods", kModeProjectDb, Flags(true, {F::ImportManHole, F::ImportCalc}), true, true,
       join({{"ImportManHoles"}, methods}), {L"Project DB importing.", L"The import process has been completed."}},
      {"a failing group step stops before the manholes", kModeProjectDb, CProjectDbFlags{}, false, false, sections,
       {L"Project DB importing.", L"Failed to retrieve pipe class data.", back}},
      {"catalogues then webs", kModeWeb, Flags(false, {F::ImportRaitoSet}), true, false,
       {"ImportRaitoSets", "ImportWebs"}, {L"Project DB importing.", L"Web data importing.", stopWebs, back}},
      {"webs alone", kModeWeb, Flags(true, {}), true, false, {"ImportWebs"}, {L"Web data importing.", stopWebs, back}},
      {"routes", kModeRoute, Flags(true, {}), true, false, {"AppendRoutes"},
       {L"Additional route data is being read.", L"Failed to retrieve access point.", back}},
      {"parameters", kModeParameters, Flags(true, {}), true, false, {"ImportCalculationParameters"},
       {L"Calculation parameters importing.", stopWebs, back}},
  };
  Section(dest, 0, L"P1", 1);
  Section(source, 0, L"P2", 1);
  Set(dest, 1, L"d");
  Set(source, 1, L"s");
  source.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  SaveSource();
  for (const Case& c : cases) {
    pane.shownTexts.clear();
    for (CSectGroup* group : std::vector<CSectGroup*>(dest.GetSectGroupDb().begin(), dest.GetSectGroupDb().end()))
      dest.DeleteSectGroupObject(static_cast<int32_t>(group->GetObjectId()));
    if (c.destHasGroups) dest.CreateSectGroup(Pairs({{L"sgname", L"D"}}));
    const std::wstring before = StoreSnapshot(dest);
    dialogs.entry = c.mode;
    dialogs.flags = c.flags;
    dialogs.webIds = {7};
    dialogs.rows.assign(1, CImportRouteArea{});
    dialogs.sourceWebId = 7;
    dialogs.destWebIds = {8};
    CImportWebManipulate worker(&dest, dialogs);
    EXPECT_EQ(c.ok, worker.Import()) << c.what;
    EXPECT_EQ(c.steps, worker.StepsRun()) << c.what;
    EXPECT_EQ(c.lines, pane.shownTexts) << c.what;
    // What a step wrote before a later one failed is taken back with it: the project is as it was.
    if (!c.ok) EXPECT_EQ(before, StoreSnapshot(dest)) << c.what;
  }
}

TEST_F(ImportWorker, AppendRouteCarriesEveryRouteKindAndTheRowsOfItsDialog) {
  SaveSource();
  dialogs.entry = kModeRoute;
  dialogs.flags.SetAll(false);
  CImportRouteArea row;
  row.upperRouteNum = L"R1";
  dialogs.rows = {row, row};
  CImportWebManipulate worker(&dest, dialogs);
  EXPECT_FALSE(worker.Import());
  for (int32_t flag : {worker.m_bImportAreaInq, worker.m_bImportFixInq, worker.m_bImportMountInq,
                       worker.m_bImportAreaOutq, worker.m_bImportOutq, worker.m_bImportInters,
                       worker.m_bImportGlChange, worker.m_bImportLateral})
    EXPECT_EQ(1, flag);
  EXPECT_EQ(0, worker.m_bImportRangeData);
  EXPECT_EQ(0, worker.m_bImportGraphic);
  EXPECT_EQ(0, worker.m_bImportProfileLayout);
  // The rows were the worker's until the routes were appended.
  EXPECT_TRUE(worker.m_listRouteArea.empty());
}

// The document decides its refresh from the webs and routes the port hands back: a catalogue
// import creates neither, so nothing is refreshed; a failed import hands back nothing.
TEST_F(ImportWorker, ThePortHandsBackNoWebOrRouteForACatalogueImport) {
  Set(dest, 1, L"d");
  Set(source, 1, L"s");
  SaveSource();
  dialogs.flags = Flags(false, {F::ImportRaitoSet});
  CImportExchange port(dialogs);
  IdList webs{99}, routes{98};
  ASSERT_TRUE(port.Import(dest, webs, routes));
  EXPECT_TRUE(webs.empty());
  EXPECT_TRUE(routes.empty());
  EXPECT_EQ(2u, dest.GetRaitoSetDb().GetCount());
  dialogs.entry = kImportResultCancel;
  webs = {5};
  EXPECT_FALSE(port.Import(dest, webs, routes));
  EXPECT_EQ(IdList{5}, webs);
}

}  // namespace
}  // namespace dw::exchange::test
