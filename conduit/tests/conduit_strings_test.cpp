// dwconduit's table and those of the libraries it links repeat ids of one another; each
// library's lookup answers them from its own table, whichever module is current and in both
// languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conduit/model/conduit_strings.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "records/base/records_module.h"
#include "test_support/module_lookup.h"
#include "widgets/app/dwwidgets_module.h"

namespace {

TEST(ConduitStrings, EachLinkedLibraryAnswersSharedIdsFromItsOwnTable) {
  const std::vector<dw::test::ModuleLookup> libraries = {
      {"dwconduit", dw::conduit::GetConduitModuleHandle(),
       [](uint32_t id) { return dw::conduit::LoadConduitString(id); }},
      {"dwwidgets", GetDwwidgetsModuleHandle(), [](uint32_t id) { return dw::LoadWidgetsString(id); }},
      {"dwkeeper", &dw::GetKeeperModule(), [](uint32_t id) { return dw::xml::LoadFileString(id); }},
      {"dwrecords", GetDwrecordsModuleHandle(), [](uint32_t id) { return dw::LoadRecordsString(id); }},
  };
  EXPECT_FALSE(dw::test::IdsSharedWithOtherModules(dw::conduit::GetConduitModuleHandle()).empty())
      << "dwconduit shares no id, so nothing was tried";
  for (const std::string& answer : dw::test::ForeignAnswersOfSharedIds(libraries)) ADD_FAILURE() << answer;
}

}  // namespace
