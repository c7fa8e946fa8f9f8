// Ids repeat between the libraries' string tables (2510 is the grid layer's "Cell", the web
// frame's "Cell" and the calculation's "Successfully completed computation of %1"). Every
// library's lookup answers from its own table whichever other tables are loaded and whichever
// module the resource chain tries first; the grid layer's Fix command reads as its own label
// after a calculation has run.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/document/doc_strings.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/setting_grid_strings.h"
#include "app/grids/tests/zun_test_column.h"
#include "app/grids/zun_grid.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/web_grid.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "grid/tests/fake_view.h"
#include "records/base/records_module.h"
#include "solver/solver_module.h"

namespace {

using Lookup = std::function<std::wstring(uint32_t)>;

struct LibraryLookup {
  std::string name;
  dw::ModuleHandle module;  // the table the lookup must answer from
  Lookup lookup;
};

std::vector<LibraryLookup> Libraries() {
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
      {"document", dw::doc::GetDocModuleHandle(), dw::doc::LoadDocString},
      {"dwsolver", GetDwsolverModuleHandle(), dw::solver::LoadSolverString},
      {"dwrecords", GetDwrecordsModuleHandle(), dw::LoadRecordsString},
  };
}

// The ids of each module that at least one other module of the list also holds.
std::map<dw::ModuleHandle, std::vector<uint32_t>> SharedIds(const std::vector<LibraryLookup>& libraries) {
  std::vector<dw::ModuleHandle> modules;
  for (const LibraryLookup& l : libraries)
    if (std::find(modules.begin(), modules.end(), l.module) == modules.end()) modules.push_back(l.module);
  std::map<dw::ModuleHandle, std::vector<uint32_t>> shared;
  std::wstring text;
  for (uint32_t id = 1; id <= 0xFFFF; ++id) {
    std::vector<dw::ModuleHandle> holders;
    for (dw::ModuleHandle m : modules)
      if (m->FindString(id, dw::Language::Japanese, text)) holders.push_back(m);
    if (holders.size() < 2) continue;
    for (dw::ModuleHandle m : holders) shared[m].push_back(id);
  }
  return shared;
}

// Each case where the lookup gave another text than its own table's for a shared id, with the
// module current at the time and the language. Every module of the list is tried as the
// current resource module, and none.
std::vector<std::string> ForeignAnswers(const LibraryLookup& library, const std::vector<LibraryLookup>& libraries,
                                        const std::vector<uint32_t>& ids) {
  std::vector<dw::ModuleHandle> currents = {nullptr};
  for (const LibraryLookup& l : libraries) currents.push_back(l.module);
  std::vector<std::string> found;
  const dw::Language before = dw::GetUiLanguage();
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    for (dw::ModuleHandle current : currents) {
      ZUResourceOverride guard(current);
      for (uint32_t id : ids) {
        std::wstring own;
        library.module->FindString(id, language, own);
        if (library.lookup(id) == own) continue;
        found.push_back(library.name + " id " + std::to_string(id) + " with " +
                        (current ? current->Name() : std::string("no module")) + " current" +
                        (language == dw::Language::English ? " (English)" : " (Japanese)"));
      }
    }
  }
  dw::SetUiLanguage(before);
  return found;
}

TEST(ModuleLookup, EachLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<LibraryLookup> libraries = Libraries();
  const auto shared = SharedIds(libraries);
  // The collision that was seen: the grid layer's, the web frame's and the solver's 2510.
  for (dw::ModuleHandle m : {dw::GetGridModuleHandle(), dw::GetWebFrameModuleHandle(), GetDwsolverModuleHandle()}) {
    ASSERT_TRUE(shared.count(m)) << m->Name();
    const auto& ids = shared.at(m);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 2510u), ids.end()) << m->Name();
  }
  for (const LibraryLookup& library : libraries) {
    const auto ids = shared.find(library.module);
    if (ids == shared.end()) continue;
    for (const std::string& answer : ForeignAnswers(library, libraries, ids->second)) ADD_FAILURE() << answer;
  }
}

// The check itself: a lookup through the resource chain answers a shared id from whichever
// module is current, and is caught.
TEST(ModuleLookup, AChainLookupIsCaughtAnsweringFromAnotherTable) {
  const std::vector<LibraryLookup> libraries = Libraries();
  const LibraryLookup chain{"grids through the chain", dw::GetGridModuleHandle(),
                            [](uint32_t id) { return dw::LoadResString(id); }};
  const std::vector<std::string> answers = ForeignAnswers(chain, libraries, {2510u});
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
    SetTextMeasure([](const std::wstring& t) { return std::make_pair(static_cast<int>(t.size()) * 7, 14); });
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
