// dwshaft's table and those of the libraries it links repeat ids of one another; each
// library's lookup answers them from its own table, whichever module is current and in both
// languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shaft/model/shaft_strings.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "records/base/records_module.h"
#include "test_support/module_lookup.h"
#include "widgets/app/dwwidgets_module.h"

namespace {

TEST(ShaftStrings, EachLinkedLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<dw::test::ModuleLookup> libraries = {
      {"dwshaft", dw::shaft::GetShaftModuleHandle(),
       [](uint32_t id) { return dw::shaft::LoadShaftString(id); }},
      {"dwwidgets", GetDwwidgetsModuleHandle(), [](uint32_t id) { return dw::LoadWidgetsString(id); }},
      {"dwkeeper", &dw::GetKeeperModule(), [](uint32_t id) { return dw::xml::LoadFileString(id); }},
      {"dwrecords", GetDwrecordsModuleHandle(), [](uint32_t id) { return dw::LoadRecordsString(id); }},
  };
  EXPECT_FALSE(dw::test::IdsSharedWithOtherModules(dw::shaft::GetShaftModuleHandle()).empty())
      << "dwshaft shares no id, so nothing was tried";
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

}  // namespace
