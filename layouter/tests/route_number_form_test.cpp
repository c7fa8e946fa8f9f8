// The route-number format group on every target it lives in: the frame type code, the mode rule
// of the conduit display, the legacy fraction key, the size ranges on OK, the upward leader's
// fixed mode, and the custom divider's example.
#include <gtest/gtest.h>

#include <string>

#include "base/app/user_interface.h"
#include "layouter/model/route_number_form.h"

namespace {

namespace ly = dw::layouter;

// A stored type holds both choices in one number: 1 and 3 are frame 1 without and with the
// separator, 5 and 6 the same for frame 3. So the 5 read here gives frame 3 with the separator
// off, and writing it back untouched reports no change.
TEST(RouteNumberForm, TheFrameTypeCodeCombinesFormatAndSeparator) {
  CHxDrawbeltdat band;
  band.SetDbdtype(2);
  band.SetDbdrttype(5);
  ly::CRoutenumFormValues values;
  values.ReadBelt(band);
  EXPECT_EQ(values.Form().Int(L"frame"), 3);
  EXPECT_FALSE(values.Form().Truth(L"separator"));
  EXPECT_FALSE(values.WriteBelt(band, true));
  struct Case {
    int32_t frame;
    bool separator;
    int32_t stored;
  };
  // The cases share one band and one form, each overwriting the type the last one stored. Frame 0
  // has no separator variant, so a ticked separator still stores 0.
  for (const Case& c : {Case{2, true, 4}, Case{0, true, 0}, Case{1, false, 1}, Case{1, true, 3}, Case{3, true, 6}}) {
    values.Form().Set(L"frame", c.frame);
    values.Form().Set(L"separator", c.separator ? 1.0 : 0.0);
    values.WriteBelt(band, false);
    EXPECT_EQ(band.GetDbdrttype(), c.stored) << c.frame << c.separator;
  }
}

TEST(RouteNumberForm, TheModeOfARouteNumberBandIsStoredAsItIsAndOfAConduitDisplayPlusOne) {
  CHxDrawbeltdat band;
  band.SetDbdtype(2);
  band.SetDbdflg1(1);
  ly::CRoutenumFormValues values;
  values.ReadBelt(band);
  EXPECT_EQ(values.Form().Int(L"mode"), 1);
  EXPECT_FALSE(values.WriteBelt(band, false));
  // A conduit display item with route numbers switched off stays off with "Route number".
  CHxDrawsecinfodat item;
  item.SetDsidtype(1);
  item.SetDsidflg1(0);
  ly::CRoutenumFormValues conduit;
  conduit.ReadSecinfo(item);
  EXPECT_EQ(conduit.Form().Int(L"mode"), 0);
  // Mode 0 plus one would be 1, so an untouched write must leave the stored 0 alone. Choosing mode
  // 1 afterwards stores 1 + 1 = 2.
  EXPECT_FALSE(conduit.WriteSecinfo(item, false));
  EXPECT_EQ(item.GetDsidflg1(), 0);
  conduit.Form().Set(L"mode", 1.0);
  EXPECT_TRUE(conduit.WriteSecinfo(item, false));
  EXPECT_EQ(item.GetDsidflg1(), 2);
}

TEST(RouteNumberForm, OnlyTheFirstThreeFractionModesReachTheLegacyKey) {
  CHxDrawbeltdat band;
  band.SetDbdtype(2);
  band.SetDbdrtfraex(4);
  band.SetDbdrtfra(0);
  ly::CRoutenumFormValues values;
  values.ReadBelt(band);
  // The two keys start apart, 4 and 0, so a stray write to the legacy one would show. Mode 5
  // leaves it at 0, while mode 1 below goes to both.
  values.Form().Set(L"fraex", 5.0);
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdrtfraex(), 5);
  EXPECT_EQ(band.GetDbdrtfra(), 0);
  values.Form().Set(L"fraex", 1.0);
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdrtfraex(), 1);
  EXPECT_EQ(band.GetDbdrtfra(), 1);
}

TEST(RouteNumberForm, SizesFromZeroToAHundredAreAcceptedOnOk) {
  struct Case {
    const wchar_t* value;
    double number;
    uint32_t focus;
  };
  // Both ends of the range pass, 0.0 and 100.0. A focus of 0 means accepted; otherwise it is the
  // id of the field that refused the value.
  const Case cases[] = {{L"height", 100.0, 0},     {L"height", 100.5, 13789}, {L"height", -1.0, 13789},
                        {L"width", 0.0, 0},        {L"width", 120.0, 13791},  {L"wspace", -0.5, 13795}};
  for (const Case& c : cases) {
    // Stands in for the real interface while Validate runs and collects its messages. A new one
    // for each case starts the count at zero.
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    ly::CRoutenumFormValues values;
    CHxDrawbeltdat band;
    band.SetDbdtype(2);
    values.ReadBelt(band);
    values.Form().Set(c.value, c.number);
    EXPECT_EQ(values.Form().Validate(), c.focus) << std::wstring(c.value).size() << " " << c.number;
    EXPECT_EQ(ui.shownMessages.size(), c.focus == 0 ? 0u : 1u);
  }
}

TEST(RouteNumberForm, TheUpwardLeaderKeepsItsModeAndEachFormatTargetItsOwnGroup) {
  CHxDrawFormdat format;
  RoutenumFormatData upward;
  // The calls read opposite to their names: SetFormMLeader loads the group from the format, and
  // GetToMLeader stores it back.
  upward.SetFormMLeader(format);
  upward.SetMode(1);
  upward.SetHeight(8.0);
  upward.GetToMLeader(format);
  ly::CRoutenumFormValues values(ly::ROUTENUM_MLEADER, false);
  values.ReadFormat(format);
  EXPECT_FALSE(values.Form().IsEnabled(13786));
  EXPECT_EQ(values.Form().Int(L"mode"), 1);
  EXPECT_DOUBLE_EQ(values.Form().Number(L"height"), 8.0);
  EXPECT_FALSE(values.WriteFormat(format));
  values.Form().Set(L"width", 12.0);
  EXPECT_TRUE(values.WriteFormat(format));
  RoutenumFormatData back;
  back.SetFormMLeader(format);
  EXPECT_EQ(back.GetMode(), 1);
  EXPECT_DOUBLE_EQ(back.GetWidth(), 12.0);
  // The width of 12 went to the leader's group alone; the table's group, loaded from the same
  // format, must not show it.
  RoutenumFormatData table;
  table.SetFormRTable(format);
  EXPECT_NE(table.GetWidth(), 12.0);
}

TEST(RouteNumberForm, TheCustomDividersExampleFollowsItsSettings) {
  RoutenumFormatData defaults;
  CHxDrawbeltdat band;
  band.SetDbdtype(2);
  // Writes the default group into the band, so the example starts from the default divider
  // settings.
  defaults.Get(true, band);
  ly::CRoutenumFormValues values;
  values.ReadBelt(band);
  ly::CDividerFormValues divider;
  divider.Read(values.Divider(), ly::RoutenumDividerExample());
  EXPECT_EQ(divider.ExampleText(), L"1-2-3");
  EXPECT_EQ(divider.ExampleOutput(), L"1-2-\n3");
  // Rule 1 drops the divider at the break. With rule 0 it stays, at the end of the first line, or
  // at the start of the second once beforeAfter is 0.
  divider.Form().Set(L"rule", 1.0);
  EXPECT_EQ(divider.ExampleOutput(), L"1-2\n3");
  EXPECT_EQ(divider.Form().Caption(13787), L"1-2\n3");
  divider.Form().Set(L"rule", 0.0);
  divider.Form().Set(L"beforeAfter", 0.0);
  EXPECT_EQ(divider.ExampleOutput(), L"1-2\n-3");
  // Back into the group: the six settings.
  values.SetDivider(divider.Divider());
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdrtfraexp4(), 0);
  // "Number 'n'" must be above 0.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  divider.Form().Set(L"pos", 0.0);
  // The position is checked even while its field is disabled; posMode 3 enables the field.
  EXPECT_EQ(divider.Form().Validate(), 13783u);
  EXPECT_FALSE(divider.Form().IsEnabled(13783));
  divider.Form().Set(L"posMode", 3.0);
  EXPECT_TRUE(divider.Form().IsEnabled(13783));
}

}  // namespace
