// Every id of the format editor's table stands once, with a text in both languages, and every
// library the editor links answers the ids it shares with another library from its own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawing_module.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "layouter/model/layouter_strings.h"
#include "records/base/records_module.h"
#include "sectionview/outputs_strings.h"
#include "sectionview/profile_view_rules.h"
#include "sectionview/section_output_strings.h"
#include "solver/solver_module.h"
#include "test_support/language_scope.h"
#include "test_support/module_lookup.h"

namespace {

TEST(LayouterStrings, NoIdRepeatsAndThePlaceholdersAreFilled) {
  std::string repeated;  // shown whole when the table repeats an id
  for (uint32_t id : dw::layouter::GetLayouterModuleHandle()->RepeatedIds()) repeated += std::to_string(id) + " ";
  EXPECT_EQ(repeated, "");
  dw::test::CEnglishScope english;
  EXPECT_EQ(dw::layouter::FormatLayouterString(dw::layouter::IDS_NOT_FORMAT_FILE, L"a.hxd"),
            L"File a.hxd is not a longitudinal section format file.");
  EXPECT_EQ(dw::layouter::FormatLayouterStrings(dw::layouter::IDS_STORE_REFUSED_DELETE, {L"drawpendat", L"7"}),
            L"The drawpendat record (id 7) could not be deleted.");
}

// The tables of the libraries the editor links repeat ids of one another (2317 is the band
// kinds' list here and a calculation message in the solver's); each library's lookup reads its
// own text whichever library is current.
TEST(LayouterStrings, EachLinkedLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<dw::test::ModuleLookup> libraries = {
      {"dwlayouter", dw::layouter::GetLayouterModuleHandle(), dw::layouter::LoadLayouterString},
      {"dwdrawing", GetDwdrawingModuleHandle(), dw::drawing::LoadDrawingString},
      {"dwsolver", GetDwsolverModuleHandle(), dw::solver::LoadSolverString},
      {"dwkeeper", &dw::GetKeeperModule(), dw::xml::LoadFileString},
      {"dwrecords", GetDwrecordsModuleHandle(), dw::LoadRecordsString},
      {"section view", dw::outputs::GetOutputsModuleHandle(), dw::outputs::LoadOutputsString},
      {"section outputs", dw::outputs::GetSectionOutputModuleHandle(), dw::outputs::LoadSectionOutputString},
  };
  const std::vector<uint32_t> shared = dw::test::IdsSharedWithOtherModules(dw::layouter::GetLayouterModuleHandle());
  EXPECT_NE(std::find(shared.begin(), shared.end(), dw::layouter::IDS_BELT_KIND_ITEMS), shared.end());
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

}  // namespace
