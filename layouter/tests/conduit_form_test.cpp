// The conduit display's options: the slope's mode with per-span output in one key, the order of
// its three items as stored positions (a band's collision warned and moved, an item's replaced),
// one position per item, the route number switched off without touching its format, and the
// division checks in their order.
#include <gtest/gtest.h>

#include <string>

#include "base/app/user_interface.h"
#include "layouter/model/conduit_form.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

TEST(ConduitForm, SlopeModeAndPerSpanShareOneKey) {
  CHxDrawbeltdat band;
  band.SetDbdtype(1);
  band.SetDbdflg8(12);
  ly::CConduitFormValues values(false);
  values.ReadBelt(band);
  EXPECT_EQ(values.Form().Int(L"slopeMode"), 2);
  EXPECT_TRUE(values.Form().Truth(L"perSpan"));
  EXPECT_FALSE(values.WriteBelt(band, false));
  values.Form().Set(L"perSpan", 0.0);
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdflg8(), 2);
}

TEST(ConduitForm, ABandMovesACollidingPositionWithAWarningAndAnItemReplacesIt) {
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawbeltdat band;
  band.SetDbdtype(1);
  band.SetDbdflg2(1);
  band.SetDbdflg3(1);
  band.SetDbdflg4(0);
  ly::CConduitFormValues values(false);
  values.ReadBelt(band);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Order1 is duplicated and changed to order2.");
  EXPECT_EQ(values.Form().Int(L"order1"), 1);
  EXPECT_EQ(values.Form().Int(L"order2"), 2);
  EXPECT_EQ(values.Form().Int(L"order3"), 0);
  // OK stores the moved position.
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdflg3(), 2);

  CHxDrawsecinfodat item;
  item.SetDsidtype(1);
  item.SetDsidflg2(1);
  item.SetDsidflg3(1);
  item.SetDsidflg4(0);
  ly::CConduitFormValues itemValues(true);
  itemValues.ReadSecinfo(item);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(itemValues.Form().Int(L"order1"), 2);
  EXPECT_EQ(itemValues.Form().Int(L"order2"), 0);
  // "Slope" chosen at position 3 leaves position 1; OK stores 3 and no pipe size.
  itemValues.Form().Set(L"order3", 2.0);
  itemValues.Form().onCommand(itemValues.Form(), 13725);
  EXPECT_EQ(itemValues.Form().Int(L"order1"), 0);
  EXPECT_TRUE(itemValues.WriteSecinfo(item, false));
  EXPECT_EQ(item.GetDsidflg3(), 3);
  EXPECT_EQ(item.GetDsidflg2(), 0);
}

TEST(ConduitForm, SwitchingTheRouteNumberOffKeepsItsFormat) {
  CHxDrawbeltdat band;
  band.SetDbdtype(1);
  band.SetDbdflg1(2);
  band.SetDbdrttype(4);
  band.SetDbdrthsize(7.5);
  ly::CConduitFormValues values(false);
  values.ReadBelt(band);
  EXPECT_TRUE(values.Form().Truth(L"draw"));
  EXPECT_EQ(values.Form().Int(L"mode"), 1);
  EXPECT_EQ(values.Form().Int(L"frame"), 2);
  EXPECT_TRUE(values.Form().Truth(L"separator"));
  EXPECT_TRUE(values.Form().IsEnabled(13701));
  values.Form().Set(L"draw", 0.0);
  EXPECT_FALSE(values.Form().IsEnabled(13701));
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdflg1(), 0);
  EXPECT_EQ(band.GetDbdrttype(), 4);
  EXPECT_DOUBLE_EQ(band.GetDbdrthsize(), 7.5);
}

TEST(ConduitForm, TheSlopesDivisionIsCheckedBeforeTheRouteLengths) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawbeltdat band;
  band.SetDbdtype(1);
  ly::CConduitFormValues values(false);
  values.ReadBelt(band);
  for (const wchar_t* n : {L"1", L"2"}) {
    values.Form().Set(std::wstring(L"dbdrevisionflg") + n, 1.0);
    values.Form().Set(std::wstring(L"dbdoperation") + n, 3.0);
    values.Form().Set(std::wstring(L"dbdrevision") + n, 0.0);
  }
  EXPECT_EQ(values.Form().Validate(), 13707u);
  values.Form().Set(L"dbdrevision1", 3.0);
  EXPECT_EQ(values.Form().Validate(), 13719u);
  values.Form().Set(L"dbdrevisionflg2", 0.0);
  EXPECT_EQ(values.Form().Validate(), 0u);
  EXPECT_EQ(ui.shownMessages.size(), 2u);
  // The adjustments have no mirrors here.
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdflg6(), 0);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision1(), 3.0);
}

}  // namespace
