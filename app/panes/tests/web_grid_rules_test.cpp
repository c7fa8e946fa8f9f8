// Tests of the web view's route summary rules: whole finite numbers, edits refused or accepted by
// row.
#include <gtest/gtest.h>

#include <string>

#include "app/panes/web_grid_rules.h"

namespace {

using dw::WebGridEditDecision;
using dw::WebGridRow;

TEST(WebGridRules, NumbersMustReadWholeAndFinite) {
  struct Case {
    const wchar_t* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {L"12.5", true, 12.5},       {L" -3 ", true, -3},      {L"abc", false, 0},     {L"12abc", false, 0},
      {L"nan", false, 0},          {L"inf", false, 0},       {L"-infinity", false, 0}, {L"1e999", false, 0},
      {L"", false, 0},             {L"  ", false, 0},        {L"1,5", false, 0},
      // What an input method commits: full-width digits, point and minus read; the exponent,
      // the full-width comma and the ideographic full stop refuse the whole text.
      {L"１６．５５", true, 16.55}, {L"−２．５", true, -2.5}, {L"\u3000１２\u3000", true, 12},
      {L"4.8e1", false, 0},        {L"1e3", false, 0},       {L"１６，５５", false, 0}, {L"１６。５５", false, 0},
  };
  for (const Case& c : cases) {
    double value = -1;
    EXPECT_EQ(dw::ReadWebGridNumber(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(WebGridRules, EditsApplyRefuseOrAcceptByRow) {
  struct Case {
    WebGridRow row;
    const wchar_t* text;
    const wchar_t* current;
    WebGridEditDecision::Action action;
    int32_t message;
  };
  const Case cases[] = {
      {WebGridRow::kRouteLength, L"abc", L"10", WebGridEditDecision::kRefuse, dw::kIdsWebGridInvalidForRow},
      {WebGridRow::kExistingGl, L"nan", L"10", WebGridEditDecision::kRefuse, dw::kIdsWebGridInvalidForRow},
      {WebGridRow::kExistingGl, L"4.8e1", L"10", WebGridEditDecision::kRefuse, dw::kIdsWebGridInvalidForRow},
      {WebGridRow::kRouteLength, L"12.5", L"10", WebGridEditDecision::kApplyDouble, 0},
      {WebGridRow::kSpanCount, L"0", L"3", WebGridEditDecision::kRefuse, dw::kIdsWebGridSpanCount},
      {WebGridRow::kSpanCount, L"-2", L"3", WebGridEditDecision::kRefuse, dw::kIdsWebGridSpanCount},
      {WebGridRow::kSpanCount, L"x", L"3", WebGridEditDecision::kRefuse, dw::kIdsWebGridInvalidForRow},
      {WebGridRow::kSpanCount, L"２．５", L"3", WebGridEditDecision::kRefuse, dw::kIdsWebGridInvalidForRow},
      {WebGridRow::kSpanCount, L"４", L"3", WebGridEditDecision::kApplyInt, 0},
      {WebGridRow::kSpanCount, L"4", L"3", WebGridEditDecision::kApplyInt, 0},
      // Re-entering the shown value applies it again on the fixable rows only.
      {WebGridRow::kExistingGl, L"10", L"10", WebGridEditDecision::kApplyDouble, 0},
      {WebGridRow::kSpanCount, L"3", L"3", WebGridEditDecision::kApplyInt, 0},
      {WebGridRow::kRouteLength, L"10", L"10", WebGridEditDecision::kAccept, 0},
      {WebGridRow::kRoutenum, L"7", L"7", WebGridEditDecision::kAccept, 0},
      {WebGridRow::kConnectnum, L"9", L"7", WebGridEditDecision::kApplyText, 0},
      // A number that reads as the one shown is no change.
      {WebGridRow::kConnectnum, L"７", L"7", WebGridEditDecision::kAccept, 0},
      {WebGridRow::kRoutenum, L"７", L"8", WebGridEditDecision::kApplyText, 0},
      {WebGridRow::kRoutenum, L"", L"7", WebGridEditDecision::kRefuse, 0},
  };
  for (const Case& c : cases) {
    const WebGridEditDecision decision = dw::DecideWebGridEdit(c.row, c.text, c.current, false);
    EXPECT_EQ(decision.action, c.action) << static_cast<int>(c.row) << " " << c.text;
    EXPECT_EQ(decision.message, c.message) << static_cast<int>(c.row) << " " << c.text;
  }
  EXPECT_EQ(dw::DecideWebGridEdit(WebGridRow::kRouteLength, L"", L"1", true).action, WebGridEditDecision::kAccept);
  EXPECT_DOUBLE_EQ(dw::DecideWebGridEdit(WebGridRow::kArea, L"2.25", L"", false).number, 2.25);
  EXPECT_EQ(dw::DecideWebGridEdit(WebGridRow::kSpanCount, L"4", L"3", false).count, 4);
}

TEST(WebGridRules, ReducedModeGreysNumberDestinationAndSpanCount) {
  for (const WebGridRow row : {WebGridRow::kRoutenum, WebGridRow::kConnectnum, WebGridRow::kSpanCount}) {
    EXPECT_TRUE(dw::IsWebGridRowReadOnly(row, false));
    EXPECT_FALSE(dw::IsWebGridRowReadOnly(row, true));
  }
  EXPECT_FALSE(dw::IsWebGridRowReadOnly(WebGridRow::kRouteLength, false));
}

}  // namespace
