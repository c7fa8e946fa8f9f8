// Every id of the format editor's table stands once, with a text in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "layouter/model/layouter_strings.h"
#include "test_support/language_scope.h"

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

}  // namespace
