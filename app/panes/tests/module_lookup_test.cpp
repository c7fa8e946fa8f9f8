// Ids repeat between the libraries' string tables (2510 is the grid layer's "Cell", the web
// frame's "Cell" and the calculation's "Successfully completed computation of %1"). Every
// library's lookup answers from its own table whichever other tables are loaded and whichever
// module the resource chain tries first (test_support/module_lookup.h); the grid layer's Fix
// command reads as its own label after a calculation has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/document/doc_strings.h"
#include "test_support/char_cell_measure.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/manhole_grid.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/setting_grid_strings.h"
#include "app/grids/tests/zun_test_column.h"
#include "app/grids/zun_grid.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/web_grid.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "drawing/drawing_module.h"
#include "flowtable/flowtable_module.h"
#include "grid/tests/fake_view.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "records/base/records_module.h"
#include "solver/solver_module.h"
#include "test_support/module_lookup.h"
#include "widgets/app/dwwidgets_module.h"

namespace {

using dw::test::ModuleLookup;

std::vector<ModuleLookup> Libraries() {
  static dw::CWebGrid webGrid;
  static dw::CZunGridX layerGrid;  // a grid that names no table of its own
  return {
      {"grids", dw::GetGridModuleHandle(), dw::LoadGridString},
      {"grid layer", dw::GetGridModuleHandle(),
       [](uint32_t id) { return layerGrid.LookupText(static_cast<int>(id)); }},
      {"web frame", dw::GetWebFrameModuleHandle(), dw::LoadWebFrameString},
      {"web grid", dw::GetWebFrameModuleHandle(), [](uint32_t id) { return webGrid.LookupText(static_cast<int>(id)); }},
      {"data grids", dw::GetDataGridModuleHandle(), [](uint32_t id) { return dw::LoadDataGridString(id); }},
      {"layout grids", dw::GetLayoutGridModuleHandle(), dw::LoadLayoutGridString},
      {"setting grids", dw::GetSettingGridModuleHandle(), dw::LoadSettingGridString},
      {"network grids", dw::GetNetGridModuleHandle(), dw::LoadNetGridString},
      {"manhole grid", dw::GetManholeGridModuleHandle(), dw::LoadManholeGridString},
      {"document", dw::doc::GetDocModuleHandle(), dw::doc::LoadDocString},
      {"shell", dw::shell::GetShellModuleHandle(), dw::shell::LoadShellString},
      {"dwwidgets", GetDwwidgetsModuleHandle(), dw::LoadWidgetsString},
      {"dwflowtable", GetDwflowtableModuleHandle(), dw::flowtable::LoadFlowtableString},
      {"dwdrawing", GetDwdrawingModuleHandle(), dw::drawing::LoadDrawingString},
      {"dwsolver", GetDwsolverModuleHandle(), dw::solver::LoadSolverString},
      {"dwkeeper", &dw::GetKeeperModule(), dw::xml::LoadFileString},
      {"dwrecords", GetDwrecordsModuleHandle(), dw::LoadRecordsString},
  };
}

TEST(ModuleLookup, EachLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<ModuleLookup> libraries = Libraries();
  // The collision that was seen: the grid layer's, the web frame's and the solver's 2510.
  for (dw::ModuleHandle m : {dw::GetGridModuleHandle(), dw::GetWebFrameModuleHandle(), GetDwsolverModuleHandle()}) {
    const std::vector<uint32_t> ids = dw::test::IdsSharedWithOtherModules(m);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 2510u), ids.end()) << m->Name();
  }
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

// The check itself: a lookup through the resource chain answers a shared id from whichever
// module is current, and is caught.
TEST(ModuleLookup, AChainLookupIsCaughtAnsweringFromAnotherTable) {
  const ModuleLookup chain{"grids through the chain", dw::GetGridModuleHandle(),
                           [](uint32_t id) { return dw::LoadResString(id); }};
  const std::vector<std::string> answers = dw::test::ForeignAnswers(chain, {2510u});
  ASSERT_FALSE(answers.empty());
  bool solverCaught = false;
  for (const std::string& a : answers) solverCaught = solverCaught || a.find("dwsolver current") != std::string::npos;
  EXPECT_TRUE(solverCaught);
}

// A layer grid with a column that cannot be fixed and one row with an object: Fix names the
// cell as its subject.
class RowGrid : public dw::CZunGridX {
 public:
  RowGrid() {
    SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    SetSheetColumns(0, {dw::test::ZunColumn(2070, 0, 0, dw::UGCELLDATA_NUMBER, 0, 0),
                        dw::test::ZunColumn(2012, 0, 0, dw::UGCELLDATA_NUMBER, 3, 0)});
  }
  long GetRowObjectId(long row) override { return row == 0 ? 7 : 0; }
};

TEST(ModuleLookup, FixReadsAsItsOwnLabelAfterACalculation) {
  RowGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.SetNumberRows(1);
  grid.GotoCell(1, 0);
  // What a calculation leaves: the solver's texts loaded, one of its messages made.
  ASSERT_FALSE(dw::solver::LoadSolverString(2510).empty());
  struct Case {
    dw::Language language;
    int kind;  // 3 the ribbon, 1 a menu
    const wchar_t* label;
  };
  const Case cases[] = {{dw::Language::English, 3, L"Fix Cell"},
                        {dw::Language::Japanese, 3, L"セルを固定"},
                        {dw::Language::English, 1, L"Fixing Cell\tF10"},
                        {dw::Language::Japanese, 1, L"セルの固定\tF10"}};
  const dw::Language before = dw::GetUiLanguage();
  for (const Case& c : cases) {
    dw::SetUiLanguage(c.language);
    for (dw::ModuleHandle current : {dw::ModuleHandle{nullptr}, GetDwsolverModuleHandle()}) {
      ZUResourceOverride guard(current);
      dw::HxCmdState state;
      state.kind = c.kind;
      grid.OnUpdateFix(&state);
      EXPECT_EQ(state.text, c.label) << c.kind << (current ? " solver current" : "");
    }
  }
  dw::SetUiLanguage(before);
}

}  // namespace
