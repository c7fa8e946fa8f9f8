// The calculated digit dialog's slope spin, rounding and OK, and the subsidy thresholds' range
// checks in their order.
#include <gtest/gtest.h>

#include "app/methods/digit_aid_forms.h"
#include "app/methods/digit_aid_store.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "app/methods/tests/method_test_support.h"

namespace {

using dw::methods::AidParamForm;
using dw::methods::CalcFigForm;
using dw::methods::test::MethodTestScope;

// The single item (resource 2318, figure 2) is fixed, so tests vary only the slope digits and
// mode, and may index item 0 without an emptiness check.
CHxCalcFig Holder(int32_t digits, int32_t mode) {
  CHxCalcFig holder;
  holder.SetCfslfig(digits);
  holder.SetCfslmode(mode);
  CHxCmnFig item;
  item.SetResourceID(2318);
  item.SetFig(2);
  holder.GetvecFig().push_back(item);
  return holder;
}

TEST(CalcFig, SlopeSpinWrapsBothWays) {
  MethodTestScope scope;
  // Starting at the upper end makes the first step up wrap from 10 to 0 and the step back down
  // wrap from 0 to 10. The third spin is an ordinary step, to 9.
  CalcFigForm form(Holder(10, 0));
  EXPECT_EQ(L"10", form.slopeDigitsText);
  form.Spin(1);
  EXPECT_EQ(L"0", form.slopeDigitsText);
  form.Spin(-1);
  EXPECT_EQ(L"10", form.slopeDigitsText);
  form.Spin(-1);
  EXPECT_EQ(L"9", form.slopeDigitsText);
  // The position of a text is the mode number, so six texts give the modes 0 to 5. Reordering them
  // would change the meaning of modes already stored.
  EXPECT_EQ((std::vector<std::wstring>{L"Rounding off", L"Rounding down", L"Rounding up", L"None", L"Auto",
                                       L"Rounding 0.5"}),
            CalcFigForm::SlopeRoundingTexts());
}

TEST(CalcFig, OkStoresTheSlopeItsRoundingAndTheGridItems) {
  MethodTestScope scope;
  struct Case {
    int32_t storedMode;
    int openedWith;
    int32_t stored;
  };
  // Modes 5 and 0 are the ends of the list and survive unchanged. 7 and -3 lie outside it, so the
  // form opens with -1, no choice, and OK then stores that -1 instead of the old number.
  const Case cases[] = {{5, 5, 5}, {0, 0, 0}, {7, -1, -1}, {-3, -1, -1}};
  for (const Case& c : cases) {
    const CHxCalcFig stored = Holder(3, c.storedMode);
    CalcFigForm form(stored);
    EXPECT_EQ(c.openedWith, form.slopeRounding) << c.storedMode;
    // This is a copy of the list, so changing the figure from 2 to 4 reaches the form through the
    // OnOK argument and leaves the stored holder alone.
    std::vector<CHxCmnFig> items = stored.GetvecFig();
    items[0].SetFig(4);
    ASSERT_TRUE(form.OnOK(items));
    EXPECT_EQ(c.stored, form.GetHolder().GetCfslmode());
    EXPECT_EQ(3, form.GetHolder().GetCfslfig());
    EXPECT_EQ(4, form.GetHolder().GetvecFig()[0].GetFig());
    EXPECT_EQ(2, stored.GetvecFig()[0].GetFig()) << "the opener's holder changes only when it takes the copy";
  }
}

TEST(CalcFig, SlopeDigitsOutsideTheRangeKeepTheDialogOpen) {
  MethodTestScope scope;
  // 11 and -1 lie just outside 0 to 10, x and the empty text are no numbers, and 2.5 is not whole.
  // An empty field is refused, not read as 0.
  for (const wchar_t* text : {L"11", L"-1", L"x", L"", L"2.5"}) {
    CalcFigForm form(Holder(3, 0));
    int32_t focused = 0;
    form.SetFocusHook([&](int32_t id) { focused = id; });
    form.slopeDigitsText = text;
    EXPECT_FALSE(form.OnOK({})) << text;
    EXPECT_EQ(10183, focused);
    EXPECT_EQ(3, form.GetHolder().GetCfslfig());
  }
  // The scope outlives the forms made in the loop, so it gathers one message for each of the five
  // texts. The first belongs to 11.
  ASSERT_EQ(5u, scope.ui.shownMessages.size());
  EXPECT_EQ(L"Enter Slope in the range of 0 to 10.", scope.ui.shownMessages[0].text);
}

TEST(AidParam, ThresholdsAreCheckedInOrderEvenWhenTheAutomaticSettingIsOff) {
  MethodTestScope scope;
  CHxAidData data;
  // The flag and the area start at values the accepted case replaces (true to false, 1.0 to 0.0),
  // so a write that did not happen would show.
  data.SetAidFlag(true);
  data.SetAidArea(1.0);
  struct Case {
    const wchar_t* area;
    const wchar_t* pipe;
    const wchar_t* outflow;
    int32_t focused;  // 0: accepted
  };
  // Row two has three bad texts and stops at the area, 10620. Row three passes the area at its
  // limit of 10000 and stops at the pipe size, 10617, before the bad outflow. Row four passes both
  // and stops at the outflow, 10618. Both limits, 0 and 10000, are themselves accepted.
  const Case cases[] = {
      {L"0", L"10000", L"0", 0},
      {L"-0.001", L"10000.001", L"x", 10620},
      {L"10000", L"10000.001", L"-1", 10617},
      {L"10000", L"0", L"-0.001", 10618},
      {L"1", L"abc", L"0", 10617},
  };
  for (const Case& c : cases) {
    AidParamForm form(data);
    form.aidFlag = false;
    form.inAreaFlag = true;
    form.areaText = c.area;
    form.pipeSizeText = c.pipe;
    form.outflowText = c.outflow;
    int32_t focused = 0;
    form.SetFocusHook([&](int32_t id) { focused = id; });
    EXPECT_EQ(c.focused == 0, form.OnOK()) << c.area << c.pipe << c.outflow;
    EXPECT_EQ(c.focused, focused);
    if (c.focused == 0) {
      EXPECT_FALSE(form.GetAidData().GetAidFlag());
      EXPECT_TRUE(form.GetAidData().GetAidInAreaFlag());
      EXPECT_EQ(10000.0, form.GetAidData().GetAidFai());
      EXPECT_EQ(0.0, form.GetAidData().GetAidArea());
    } else {
      EXPECT_TRUE(form.GetAidData().GetAidFlag()) << "a refused OK changes nothing";
    }
  }
  // The accepted first row shows no message, so message 0 comes from the second row, and the last
  // one from the text abc.
  EXPECT_EQ(L"Enter Area criteria in the range of 0 to 10000.", scope.ui.shownMessages.at(0).text);
  EXPECT_EQ(L"Enter a number for Pipe size criteria.", scope.ui.shownMessages.back().text);
}

// The buttons' store side: the web's digit record as eighteen items, written back only when
// asked; the subsidy criteria into the web record.
TEST(DigitAidStore, DigitsReadAsItemsAndWrittenBackOnlyOnRequest) {
  MethodTestScope scope;
  CObjectManager store;
  store.ReSetDefManager(dw::test::MakeDefaults());
  CWeb* web = store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")});
  ASSERT_NE(web, nullptr);
  const int32_t webId = web->GetObjectId();
  dw::IdList ids;
  ASSERT_TRUE(store.GetCalcfigIdList(webId, ids));
  // The pointer is to the store's own record, so the checks further down see what WriteCalcFig
  // changes without fetching it again.
  CCalcfig* record = store.GetCalcfigObjectOriginal(ids.front());  // made with the web
  ASSERT_NE(record, nullptr);
  // Mode 7 is outside the rounding list on purpose. The cover figure and mode, 2 and 1, come back
  // as the last of the eighteen items.
  record->AddSubAttribute({CKeyValue(L"cfslfig", L"3"), CKeyValue(L"cfslmode", L"7"), CKeyValue(L"cfcoverfig", L"2"),
                           CKeyValue(L"cfcovermode", L"1")});
  CHxCalcFig holder;
  ASSERT_TRUE(dw::methods::ReadCalcFig(store, webId, holder));
  ASSERT_EQ(18u, holder.GetvecFig().size());
  EXPECT_EQ(L"Conversion area", holder.GetvecFig().front().GetContents());
  EXPECT_EQ(2, holder.GetvecFig().back().GetFig());
  EXPECT_EQ(1, holder.GetvecFig().back().GetStoe());
  CalcFigForm form(holder);
  EXPECT_EQ(-1, form.slopeRounding);
  std::vector<CHxCmnFig> items = holder.GetvecFig();
  items.back().SetFig(4);
  ASSERT_TRUE(form.OnOK(items));
  // Cancel: nothing written.
  EXPECT_EQ(L"7", record->GetSubAttribute(L"cfslmode"));
  EXPECT_EQ(L"2", record->GetSubAttribute(L"cfcoverfig"));
  // Takes the holder alone, without store or web id. Here it is the one ReadCalcFig filled, passed
  // on through the form's copy.
  ASSERT_TRUE(dw::methods::WriteCalcFig(form.GetHolder()));
  EXPECT_EQ(L"-1", record->GetSubAttribute(L"cfslmode"));
  EXPECT_EQ(L"4", record->GetSubAttribute(L"cfcoverfig"));
  // This attribute was not among those set above, so the write covers items the user left
  // untouched as well.
  EXPECT_EQ(L"0", record->GetSubAttribute(L"cfarearfig"));
  EXPECT_FALSE(dw::methods::ReadCalcFig(store, webId + 100, holder));

  CHxAidData aid;
  aid.SetAidFlag(true);
  aid.SetAidArea(10000.0);
  aid.SetAidQr(0.25);
  ASSERT_TRUE(dw::methods::WriteAidData(store, webId, aid));
  EXPECT_EQ(L"1", web->GetSubAttribute(L"aidflg"));
  EXPECT_EQ(L"0", web->GetSubAttribute(L"aidinareaflg"));
  // Numbers are stored as text with a fixed run of decimals, so the comparison includes the
  // trailing zeros. Flags are stored as 1 or 0.
  EXPECT_EQ(L"10000.0000000000000", web->GetSubAttribute(L"aidarea"));
  EXPECT_EQ(L"0.2500000000000", web->GetSubAttribute(L"aidqr"));
  EXPECT_FALSE(dw::methods::WriteAidData(store, webId + 100, aid));
  store.ReSetDefManager(new CObDefManager);
}

}  // namespace
