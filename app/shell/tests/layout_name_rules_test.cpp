// The rules of the layout-name dialog and of the printing method of the print setup.
#include <gtest/gtest.h>

#include "app/shell/model/layout_name_rules.h"
#include "test_support/language_scope.h"

namespace dw::shell {
namespace {

// Calls the rules behind two dialogs directly, so no window is opened. The name functions get the
// existing names as a plain list, and the checks for a name and for a typed scale hand their
// warning text back through an out parameter. Tests that compare such texts hold a CEnglishScope,
// because the wording follows the interface language.
TEST(LayoutNameRules, ProposalTakesTheFirstFreeNumber) {
  EXPECT_EQ(L"S3", ProposeLayoutName(L"S", {L"S1", L"S2"}));
  // A gap is filled before counting on: S2 exists, yet S1 is proposed, not S3.
  EXPECT_EQ(L"S1", ProposeLayoutName(L"S", {L"S2"}));
  EXPECT_EQ(L"S1", ProposeLayoutName(L"S", {L"s1"}));  // exact comparison
  // The order of the existing names has no influence: 1, 2 and 3 are taken, so 4 comes out.
  EXPECT_EQ(L"S4", ProposeLayoutName(L"S", {L"S3", L"S1", L"S2"}));
}

TEST(LayoutNameRules, EmptyRepeatedAndReservedNames) {
  dw::test::CEnglishScope english;
  const std::vector<std::wstring> layouts{L"OUTPROFILE", L"CHKPROFILE", L"A", L"DEFSHEET"};
  struct Case {
    const wchar_t* name;
    uint32_t item;
    uint32_t want;
  };
  // The item id selects the rule set. For layouts, displayed and stored names of the built-in ones
  // are refused even when the list lacks them, as with DEFVOLC; for settings only an empty or
  // exactly repeated name is refused.
  const Case cases[] = {
      {L"", IDS_LAYOUT_NAME_ITEM, IDS_ENTER_ITEM},
      {L"A", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"a", IDS_LAYOUT_NAME_ITEM, 0},
      {L"B", IDS_LAYOUT_NAME_ITEM, 0},
      {L"Default Layout", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"Confirmation Layout", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      // The stored forms would make a second group that lookups take for the default one.
      {L"OUTPROFILE", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"CHKPROFILE", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"DEFSHEET", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"DEFVOLC", IDS_LAYOUT_NAME_ITEM, IDS_DUPLICATE_ITEM},
      // Range-data setting names compare as they are.
      {L"", IDS_SETTING_NAME_ITEM, IDS_ENTER_ITEM},
      {L"A", IDS_SETTING_NAME_ITEM, IDS_DUPLICATE_ITEM},
      {L"Default Layout", IDS_SETTING_NAME_ITEM, 0},
      {L"DEFVOLC", IDS_SETTING_NAME_ITEM, 0},
  };
  for (const Case& c : cases) {
    // The old text shows that an accepted name clears the message.
    std::wstring message = L"stale";
    EXPECT_EQ(c.want, CheckLayoutName(c.name, layouts, c.item, message)) << testing::PrintToString(c.name);
    if (c.want == 0) {
      EXPECT_EQ(L"", message);
    }
  }
  std::wstring message;
  CheckLayoutName(L"", layouts, IDS_LAYOUT_NAME_ITEM, message);
  EXPECT_EQ(L"Enter Layout name.", message);
  CheckLayoutName(L"A", layouts, IDS_SETTING_NAME_ITEM, message);
  EXPECT_EQ(L"Duplicate Setting name.", message);
}

TEST(LayoutNameRules, PrintingMethodScale) {
  for (const auto& [scale, valid] : {std::pair{0, false}, std::pair{1, true}, std::pair{100, true},
                                     std::pair{101, false}, std::pair{-5, false}})
    EXPECT_EQ(valid, CPrintMethod::IsScaleValid(scale)) << scale;
  // The first member decides this, not the scale: 50 is in range both times.
  EXPECT_TRUE((CPrintMethod{0, 50}).IsScaleEnabled());
  EXPECT_FALSE((CPrintMethod{1, 50}).IsScaleEnabled());
}

TEST(LayoutNameRules, TypedScaleIsAWholeNumberInRange) {
  dw::test::CEnglishScope english;
  // A wanted 0 means refused, which is unambiguous because 0 is itself out of range. Full-width
  // digits and surrounding spaces are accepted, and a number too large for int32_t is refused, not
  // wrapped.
  for (const auto& [text, want] : {std::pair{L"50", 50}, std::pair{L" 100 ", 100}, std::pair{L"1", 1},
                                   std::pair{L"0", 0}, std::pair{L"101", 0}, std::pair{L"-5", 0}, std::pair{L"", 0},
                                   std::pair{L"5x", 0}, std::pair{L"99999999999", 0},
                                   std::pair{L"\uFF18\uFF10", 80}, std::pair{L"100,0", 0}, std::pair{L"100.0", 0},
                                   std::pair{L"1\uFF10\uFF10", 100}, std::pair{L"\u3000\uFF15\uFF10", 50}}) {
    // A refused text must leave the caller's value alone, so 7 has to survive.
    int32_t percent = 7;
    std::wstring message;
    const bool accepted = CPrintMethod::ParseScale(text, percent, message);
    EXPECT_EQ(want != 0, accepted) << text;
    EXPECT_EQ(want != 0 ? want : 7, percent) << text;
    EXPECT_EQ(want != 0 ? L"" : L"Please enter an integer between 1 and 100.", message) << text;
  }
}

}  // namespace
}  // namespace dw::shell
