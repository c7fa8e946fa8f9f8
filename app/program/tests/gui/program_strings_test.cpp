// With the program's libraries loaded, as the started program has them, every library's and
// area's string lookup answers the ids its table shares with another table from its own table,
// whichever module is current and in both languages (test_support/module_lookup.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calcdialogs/calc_strings.h"
#include "app/dialogs/dialog_strings.h"
#include "app/document/doc_strings.h"
#include "app/exchange/model/exchange_strings.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_strings.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/manhole_grid.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/setting_grid_strings.h"
#include "app/macros/macro_settings_strings.h"
#include "app/methods/method_strings.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "app/outputdialogs/output_strings.h"
#include "app/panes/web_frame_strings.h"
#include "app/shell/model/shell_strings.h"
#include "drawing/drawing_module.h"
#include "flowtable/flowtable_module.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "records/base/records_module.h"
#include "sectionview/outputs_strings.h"
#include "sectionview/profile_view_rules.h"
#include "sectionview/section_output_strings.h"
#include "solver/solver_module.h"
#include "tabular/tabular_module.h"
#include "test_support/module_lookup.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/tests/gui_harness.h"

// Checks that string ids used by more than one module's table are answered by each library from
// its own table. The test pairs each module handle with the loader that belongs to it, counts the
// shared ids to be sure there is something to try, and then lets the module lookup helper report
// the wrong answers. The macro supplies the wxApp environment the test runs in.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ModuleLookup;

// The same number can stand for different texts in two tables, so a loader that searched another
// module's table first would return a valid but wrong string. Such a mistake raises no error by
// itself, which is why each answer is compared with the library's own table.
TEST(ProgramStrings, EveryLibraryAnswersSharedIdsFromItsOwnTable) {
  // Each row holds a name, the module whose table is the library's own, and the loader that must
  // answer from it. Handle and loader have to belong together: a loader paired with another
  // library's handle would be judged against the wrong table. A library that gets its own string
  // table needs a row here, since the check below covers just the loaders listed. The lambdas
  // capture nothing and give the loaders one common signature.
  const std::vector<ModuleLookup> libraries = {
      {"grids", dw::GetGridModuleHandle(), [](uint32_t id) { return dw::LoadGridString(id); }},
      {"data grids", dw::GetDataGridModuleHandle(), [](uint32_t id) { return dw::LoadDataGridString(id); }},
      {"layout grids", dw::GetLayoutGridModuleHandle(), [](uint32_t id) { return dw::LoadLayoutGridString(id); }},
      {"setting grids", dw::GetSettingGridModuleHandle(), [](uint32_t id) { return dw::LoadSettingGridString(id); }},
      {"network grids", dw::GetNetGridModuleHandle(), [](uint32_t id) { return dw::LoadNetGridString(id); }},
      {"manhole grid", dw::GetManholeGridModuleHandle(), [](uint32_t id) { return dw::LoadManholeGridString(id); }},
      {"web frame", dw::GetWebFrameModuleHandle(), [](uint32_t id) { return dw::LoadWebFrameString(id); }},
      {"document", dw::doc::GetDocModuleHandle(), [](uint32_t id) { return dw::doc::LoadDocString(id); }},
      {"shell", dw::shell::GetShellModuleHandle(), [](uint32_t id) { return dw::shell::LoadShellString(id); }},
      {"macro settings", dw::macros::MacroSettingsModule(), [](uint32_t id) { return dw::macros::LoadMacroString(id); }},
      {"methods", dw::methods::GetMethodsModuleHandle(), [](uint32_t id) { return dw::methods::LoadMethodString(id); }},
      {"output dialogs", dw::outdlg::GetOutputDialogsModuleHandle(),
       [](uint32_t id) { return dw::outdlg::LoadOutString(id); }},
      {"flow reports", dw::outdlg::GetFlowReportModuleHandle(),
       [](uint32_t id) { return dw::outdlg::LoadFlowReportString(id); }},
      {"calculation dialogs", dw::calcdlg::GetCalcDialogsModuleHandle(),
       [](uint32_t id) { return dw::calcdlg::LoadCalcString(id); }},
      {"dialogs", dw::dialogs::GetDialogsModuleHandle(), [](uint32_t id) { return dw::dialogs::LoadDialogString(id); }},
      {"exchange", dw::exchange::GetExchangeModuleHandle(),
       [](uint32_t id) { return dw::exchange::LoadExchangeString(id); }},
      {"section view", dw::outputs::GetOutputsModuleHandle(),
       [](uint32_t id) { return dw::outputs::LoadOutputsString(id); }},
      {"section outputs", dw::outputs::GetSectionOutputModuleHandle(),
       [](uint32_t id) { return dw::outputs::LoadSectionOutputString(id); }},
      {"dwwidgets", GetDwwidgetsModuleHandle(), [](uint32_t id) { return dw::LoadWidgetsString(id); }},
      {"dwtabular", GetDwtabularModuleHandle(),
       [](uint32_t id) { return dw::tabular::LoadTabularString(id); }},
      {"dwflowtable", GetDwflowtableModuleHandle(), [](uint32_t id) { return dw::flowtable::LoadFlowtableString(id); }},
      {"dwdrawing", GetDwdrawingModuleHandle(), [](uint32_t id) { return dw::drawing::LoadDrawingString(id); }},
      {"dwsolver", GetDwsolverModuleHandle(), [](uint32_t id) { return dw::solver::LoadSolverString(id); }},
      {"dwkeeper", &dw::GetKeeperModule(), [](uint32_t id) { return dw::xml::LoadFileString(id); }},
      {"dwrecords", GetDwrecordsModuleHandle(), [](uint32_t id) { return dw::LoadRecordsString(id); }},
  };
  // Guards against a test that passes without trying anything: if no ids were shared, the final
  // loop would have nothing to report.
  size_t shared = 0;
  // An id is counted once for each listed library that shares it, so the sum is larger than the
  // number of distinct ids. Two listed tables with 60 ids in common already add 120.
  for (const ModuleLookup& library : libraries) shared += dw::test::IdsSharedWithOtherModules(library.module).size();
  // The program's tables repeat hundreds of ids of one another; none would mean nothing was tried.
  EXPECT_GT(shared, 100u);
  // Each wrong answer becomes a failure of its own without ending the test, so a single run lists
  // them all. An empty result means that the test passes.
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

}  // namespace
