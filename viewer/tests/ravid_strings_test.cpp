// Ravid's table and those of the libraries it links repeat ids of one another; each library's
// lookup answers them from its own table, whichever module is current and in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawing_module.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "records/base/records_module.h"
#include "sectionview/outputs_strings.h"
#include "sectionview/profile_view_rules.h"
#include "sectionview/section_output_strings.h"
#include "solver/solver_module.h"
#include "test_support/language_scope.h"
#include "test_support/module_lookup.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/dwwidgets_module.h"

namespace {

TEST(RavidStrings, EachLinkedLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<dw::test::ModuleLookup> libraries = {
      {"Ravid", dw::viewer::GetRavidModuleHandle(), [](uint32_t id) { return dw::viewer::LoadRavidString(id); }},
      {"section view", dw::outputs::GetOutputsModuleHandle(),
       [](uint32_t id) { return dw::outputs::LoadOutputsString(id); }},
      {"section outputs", dw::outputs::GetSectionOutputModuleHandle(),
       [](uint32_t id) { return dw::outputs::LoadSectionOutputString(id); }},
      {"dwwidgets", GetDwwidgetsModuleHandle(), [](uint32_t id) { return dw::LoadWidgetsString(id); }},
      {"dwdrawing", GetDwdrawingModuleHandle(), [](uint32_t id) { return dw::drawing::LoadDrawingString(id); }},
      {"dwsolver", GetDwsolverModuleHandle(), [](uint32_t id) { return dw::solver::LoadSolverString(id); }},
      {"dwkeeper", &dw::GetKeeperModule(), [](uint32_t id) { return dw::xml::LoadFileString(id); }},
      {"dwrecords", GetDwrecordsModuleHandle(), [](uint32_t id) { return dw::LoadRecordsString(id); }},
  };
  EXPECT_FALSE(dw::test::IdsSharedWithOtherModules(dw::viewer::GetRavidModuleHandle()).empty())
      << "Ravid shares no id, so nothing was tried";
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

// The Save As filter names the project file as the program has always named it.
TEST(RavidStrings, TheSaveFilterIsTheProgramsOwn) {
  dw::test::CEnglishScope english;
  EXPECT_EQ(dw::viewer::LoadRavidString(dw::viewer::IDS_SAVE_FILTER),
            L"DRAIN WRIGHT Ver.14 Format File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|KELD Marrow Pro File "
            L"(*.kdp)|*.kdp|All Files (*.*)|*.*||");
}

}  // namespace
