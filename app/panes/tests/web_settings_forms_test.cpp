// The web dialogs' forms over a real store: what they show, their enable rules and what OK
// writes into the web record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/panes/web_settings_forms.h"

namespace dw::doc::test {
namespace {

// Sets up one web whose route "1" is given two spans and whose route "2" is given one and flows
// into the first, so a write to the whole web touches three spans. The tests write raw text
// attributes into the live web record, load a form from the store, change it through its setters,
// save it and read the text back through Attr. Because the record stays open to direct writes, one
// test can run several load and save rounds, each starting from what the last one left behind.
class WebSettingsForms : public NetworkTest {
 protected:
  WebSettingsForms() {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {10, 10});
    Net().Route(m_web, L"2", {5}, m_route, L"1");
  }
  CWeb& Web() { return *Store().GetWebObjectOriginal(m_web); }
  std::wstring Attr(const wchar_t* key) { return Web().GetSubAttribute(key); }
  int32_t m_web = 0, m_route = 0;
};

TEST_F(WebSettingsForms, ExportSelectionSortsSelectsTheFirstAndRefusesAnEmptyList) {
  CWebExportSelectForm form({L"b", L"a"});
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), form.names);
  EXPECT_EQ(0, form.selection);
  std::wstring chosen = L"kept";
  // Both start at 7, a value Accept is not expected to write, so the 0 and the 1 read below prove
  // that each was overwritten.
  int sections = 7, manholes = 7;
  form.manholes = true;
  ASSERT_TRUE(form.Accept(chosen, sections, manholes));
  EXPECT_EQ(L"a", chosen);
  EXPECT_EQ(0, sections);
  EXPECT_EQ(1, manholes);

  CWebExportSelectForm empty({});
  EXPECT_FALSE(empty.OkEnabled());
  // Reset to a known text, so the last check shows that a refused Accept leaves the caller's
  // choice alone.
  chosen = L"kept";
  EXPECT_FALSE(empty.Accept(chosen, sections, manholes));
  EXPECT_EQ(L"kept", chosen);
}

TEST_F(WebSettingsForms, MainLineChoicesRoundTripAndFollowTheRadio) {
  CWebMainLineAutoForm none;
  none.Load(Store(), m_web);
  EXPECT_EQ(0, none.Radio());
  EXPECT_FALSE(none.ValueEnabled());
  EXPECT_FALSE(none.IncludeRouteAreaEnabled());
  EXPECT_EQ(0u, none.UnitString());

  Web().WriteSubAttribute(L"mainsewerflg", L"6");
  Web().WriteSubAttribute(L"mainsewerarea", L"2.5");
  CWebMainLineAutoForm six;
  six.Load(Store(), m_web);
  // A stored 6 opens as radio 2 with the area box checked, and the 5 further down as radio 1 with
  // the box checked: both stored numbers lie four above their radio.
  EXPECT_EQ(2, six.Radio());
  EXPECT_TRUE(six.IncludeRouteArea());
  EXPECT_EQ(3307u, six.UnitString());
  six.Save(Store(), m_web);
  EXPECT_EQ(L"6", Attr(L"mainsewerflg"));
  // Saving without an edit still rewrites the number as text with thirteen decimals, so "2.5"
  // comes back longer but equal.
  EXPECT_EQ(L"2.5000000000000", Attr(L"mainsewerarea"));

  // Outflow after area with the box checked: the value goes to "mainsewerqr" and the choice is 3.
  Web().WriteSubAttribute(L"mainsewerflg", L"5");
  CWebMainLineAutoForm outflow;
  outflow.Load(Store(), m_web);
  ASSERT_EQ(1, outflow.Radio());
  ASSERT_TRUE(outflow.IncludeRouteArea());
  outflow.Choose(3);
  EXPECT_FALSE(outflow.IncludeRouteAreaEnabled());
  EXPECT_TRUE(outflow.IncludeRouteArea());  // kept while disabled
  outflow.SetValue(0.125);
  outflow.Save(Store(), m_web);
  EXPECT_EQ(L"3", Attr(L"mainsewerflg"));
  EXPECT_EQ(L"0.1250000000000", Attr(L"mainsewerqr"));
  EXPECT_EQ(L"2.5000000000000", Attr(L"mainsewerarea"));
}

TEST_F(WebSettingsForms, BottomLevelRulesAndStoredIndicesOutsideTheLists) {
  Web().WriteSubAttribute(L"invpos", L"1");
  Web().WriteSubAttribute(L"steppos", L"2");
  Web().WriteSubAttribute(L"steproundupflg", L"1");
  Web().WriteSubAttribute(L"subsecstepinflg", L"1");
  CWebStepForm form;
  form.Load(Store(), m_web);
  EXPECT_EQ(2, form.Selection(3));
  EXPECT_TRUE(form.RoundUp());
  // "Manhole center" forces "Not request" and clears both step options.
  form.Select(0, 0);
  EXPECT_FALSE(form.StepPositionEnabled());
  EXPECT_EQ(0, form.Selection(3));
  EXPECT_FALSE(form.StepChecksEnabled());
  // Tried while the step checks are disabled: the setter is ignored, so the save below writes "0".
  form.SetRoundUp(true);
  EXPECT_FALSE(form.RoundUp());
  form.Save(Store(), m_web);
  EXPECT_EQ(L"0", Attr(L"steppos"));
  EXPECT_EQ(L"0", Attr(L"steproundupflg"));
  EXPECT_EQ(L"0", Attr(L"subsecstepinflg"));

  // Stored indices outside their lists open the dialog on the nearest entry and are written
  // back as stored unless the person picks another entry of that list.
  Web().WriteSubAttribute(L"invpos", L"7");
  Web().WriteSubAttribute(L"seinvway", L"9");
  Web().WriteSubAttribute(L"esinvway", L"-2");
  Web().WriteSubAttribute(L"steppos", L"5");
  CWebStepForm outside;
  outside.Load(Store(), m_web);
  // List 0 is "invpos", 1 "seinvway", 2 "esinvway" and 3 "steppos". The stored 7, 9 and 5 open on
  // 1, 3 and 3, the last entries, and -2 opens on 0.
  EXPECT_EQ(1, outside.Selection(0));
  EXPECT_EQ(3, outside.Selection(1));
  EXPECT_EQ(0, outside.Selection(2));
  EXPECT_EQ(3, outside.Selection(3));
  outside.Select(2, 2);
  outside.Save(Store(), m_web);
  EXPECT_EQ(L"7", Attr(L"invpos"));
  EXPECT_EQ(L"9", Attr(L"seinvway"));
  EXPECT_EQ(L"2", Attr(L"esinvway"));
  EXPECT_EQ(L"5", Attr(L"steppos"));
}

TEST_F(WebSettingsForms, OtherSettingsKeepOneClassBoxAndWriteTheRatioToEverySpan) {
  IdList spans;
  Store().GetSpanIdList(m_route, spans);
  // The two spans differ to show which ratio the form displays: the 1.5 of the front span, not the
  // 3 of the back one.
  Store().GetSpanObjectOriginal(spans.front())->WriteSubAttribute(L"spincrq2val", L"1.5");
  Store().GetSpanObjectOriginal(spans.back())->WriteSubAttribute(L"spincrq2val", L"3");
  Web().WriteSubAttribute(L"wbmhmmode", L"5");  // neither box
  Web().WriteSubAttribute(L"wbmhsmode", L"10");
  Web().WriteSubAttribute(L"wbincrq2flg", L"2");
  CWebOtherSetForm form;
  form.Load(Store(), m_web);
  EXPECT_DOUBLE_EQ(1.5, form.Ratio());
  EXPECT_TRUE(form.RatioEnabled());
  EXPECT_FALSE(form.ClassBox(0, 0));
  EXPECT_FALSE(form.ClassBox(0, 1));
  EXPECT_FALSE(form.ClassEnabled());
  form.Set(CWebOtherSetForm::kMholeType, true);
  form.SetClassBox(1, 0, false);
  form.SetClassBox(1, 1, false);  // the last one checked: the other comes back
  EXPECT_TRUE(form.ClassBox(1, 0));
  EXPECT_FALSE(form.ClassBox(1, 1));
  form.SetRatio(0.75);
  form.Save(Store(), m_web);
  EXPECT_EQ(L"5", Attr(L"wbmhmmode"));
  // Box 0 checked alone is stored as "0", replacing the 10. The other class setting was not
  // touched, so its 5, which matches neither box, survives the save.
  EXPECT_EQ(L"0", Attr(L"wbmhsmode"));
  EXPECT_EQ(L"2", Attr(L"wbincrq2flg"));
  // The spans are fetched through the web, so the span of route "2", which had no ratio written
  // before, is checked too.
  RecordPtrList<CSpan> all;
  ASSERT_TRUE(Store().GetSpanObjectListFromWeb(m_web, all));
  ASSERT_EQ(3u, all.size());
  for (const CSpan* span : all) EXPECT_EQ(L"0.7500000000000", span->GetSubAttribute(L"spincrq2val"));
}

TEST_F(WebSettingsForms, AllowancesAreStoredAsEnteredAndSectionGroupsFallBackToTheFirst) {
  CWebTolerateForm allow;
  allow.Load(Store(), m_web);
  // The minimum is above the maximum on purpose: the form neither swaps nor refuses the pair.
  allow.minv = 1.0;
  allow.maxv = 0.5;
  allow.Save(Store(), m_web);
  EXPECT_EQ(L"1.0000000000000", Attr(L"wbminv"));
  EXPECT_EQ(L"0.5000000000000", Attr(L"wbmaxv"));

  for (const wchar_t* name : {L"MAIN", L"Branch"}) {
    KeyValueArray pairs;
    pairs.emplace_back(L"sgname", name);
    Store().CreateSectGroup(pairs);
  }
  // "gone" matches no group and falls back to index 0, while "bra" finds "Branch" at index 1
  // despite its case and missing letters. Saving then replaces both texts with the full group
  // names.
  Web().WriteSubAttribute(L"wbsecgroupnamemain", L"gone");
  Web().WriteSubAttribute(L"wbsecgroupnamesub", L"bra");
  CWebSectGroupForm groups;
  groups.Load(Store(), m_web);
  EXPECT_EQ(0, groups.main);
  EXPECT_EQ(1, groups.sub);
  groups.Save(Store(), m_web);
  EXPECT_EQ(L"MAIN", Attr(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"Branch", Attr(L"wbsecgroupnamesub"));

  // An id the store does not know: nothing is read or written.
  CWebTolerateForm missing;
  missing.Load(Store(), 424242);
  missing.Save(Store(), 424242);
  EXPECT_EQ(0.0, missing.stdv);
}

}  // namespace
}  // namespace dw::doc::test
