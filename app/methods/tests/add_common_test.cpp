// The add dialog's name proposal, enabling and remembered choices, and the common parameters'
// rounding flags and change rate.
#include <gtest/gtest.h>

#include "app/methods/add_common_forms.h"
#include "app/methods/tests/method_test_support.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"

namespace {

using dw::methods::CalcAddChoices;
using dw::methods::CalcAddForm;
using dw::methods::CalcCommonForm;
using dw::methods::test::MethodTestScope;

TEST(CalcAdd, ProposesTheFirstFreeNameOfEachKind) {
  MethodTestScope scope;
  struct Case {
    int treatment, sanitary, storm;
    std::vector<std::wstring> existing;
    std::wstring expected;
  };
  // The sanitary index counts only with treatment 0 and the storm index only with treatment 2. The
  // case {2, 2, 2} shows it: the sanitary 2 leaves no trace in the name. A taken number moves the
  // counter on, so "Method 1" in use gives "Method 2".
  const Case cases[] = {
      {0, 0, 0, {}, L"SanitaryUnit sewage quantityMethod 1"},
      {0, 1, 0, {L"SanitaryPopulation densityMethod 1"}, L"SanitaryPopulation densityMethod 2"},
      {0, 2, 0, {}, L"SanitaryCombined flow method1"},  // a bare counter
      {1, 0, 0, {L"AgriculturalMethod 1"}, L"AgriculturalMethod 2"},
      {1, 0, 0, {L"agriculturalMethod 1"}, L"AgriculturalMethod 1"},  // names compare with case
      {2, 0, 0, {}, L"StormRational method 1 - 1"},
      {2, 2, 2, {L"StormRational method 3 - 1"}, L"StormRational method 3 - 2"},
      {2, 0, 3, {}, L"StormExperimental method1"},
      {2, 0, 6, {}, L"StormRiver flow method1"},
      {3, 0, 0, {}, L"Combined1"},
  };
  for (const Case& c : cases) {
    // Each case needs its own form, because the existing names are handed over in the constructor.
    CalcAddForm form(c.existing);
    EXPECT_EQ(form.MakeDefaultName(c.treatment, c.sanitary, c.storm), c.expected) << c.treatment << c.sanitary << c.storm;
  }
  CalcAddForm form({});
  // Treatments run from 0 to 3. The values just outside both ends must throw and not fall back to
  // some kind.
  EXPECT_THROW(form.MakeDefaultName(4, 0, 0), dw::CInvalidArgException);
  EXPECT_THROW(form.MakeDefaultName(-1, 0, 0), dw::CInvalidArgException);
}

TEST(CalcAdd, JapaneseNamesJoinTheSameWay) {
  // The scope sets the language before the form is built, and the name parts are joined in that
  // language. The Japanese texts put no blank before the counter.
  MethodTestScope scope(dw::Language::Japanese);
  CalcAddForm form({});
  EXPECT_EQ(form.MakeDefaultName(0, 0, 0), L"汚水単位汚水量式1");
  EXPECT_EQ(form.MakeDefaultName(2, 0, 0), L"雨水合理式1 - 1");
  EXPECT_EQ(form.MakeDefaultName(3, 0, 0), L"合流式1");
}

TEST(CalcAdd, AllNinetyNineTakenLeavesTheNameEmptyAndOkDisabled) {
  MethodTestScope scope;
  std::vector<std::wstring> taken;
  // The counter is tried from 1 to 99, so all of these names have to be taken for the proposal to
  // fail. With any one missing the form would propose it.
  for (int n = 1; n <= 99; ++n) taken.push_back(dw::FormatW(L"AgriculturalMethod %d", n));
  // The remembered choices are what a new form starts with, so they are set before the constructor
  // runs. Treatment 1 selects the agricultural kind whose names were just used up.
  dw::methods::SetLastCalcAddChoices({1, 0, 0});
  CalcAddForm form(taken);
  form.Open();
  EXPECT_EQ(form.GetName(), L"");
  EXPECT_FALSE(form.IsOkEnabled());
  // The empty proposal is no dead end: a typed name enables OK again.
  form.SetName(L"Mine");
  EXPECT_TRUE(form.IsOkEnabled());
}

TEST(CalcAdd, KindChangeWithADuplicateNameKeepsTheNameAndShows2184) {
  MethodTestScope scope;
  CalcAddForm form({L"Taken"});
  int focused = 0;
  // The hook counts how often the form sends the focus back to the name field, which has no window
  // here.
  form.SetNameFocusHook([&] { ++focused; });
  form.Open();
  EXPECT_EQ(form.GetName(), L"SanitaryUnit sewage quantityMethod 1");
  EXPECT_TRUE(form.IsSanitaryEnabled());
  EXPECT_FALSE(form.IsStormEnabled());
  form.SetName(L"Taken");
  // Both kinds of change check the typed name first. Each refusal shows one message and moves the
  // focus once, hence the two messages and the count of 2 below, and the treatment stays 0.
  EXPECT_FALSE(form.OnTypeChanged(2));
  EXPECT_FALSE(form.OnKindChanged(1, 0));
  EXPECT_EQ(form.GetName(), L"Taken");
  EXPECT_EQ(form.GetChoices().treatment, 0);
  ASSERT_EQ(scope.ui.shownMessages.size(), 2u);
  EXPECT_EQ(scope.ui.shownMessages[0].text,
            L"The Process name entered is a duplicate. Please enter a Process name that does not duplicate other "
            L"Process name.");
  EXPECT_EQ(scope.ui.shownMessages[0].icon, dw::MsgIcon::Error);
  EXPECT_EQ(focused, 2);
  EXPECT_FALSE(form.OnOK());
  // A typed name that is free is replaced by the proposal on a change.
  form.SetName(L"Free");
  ASSERT_TRUE(form.OnTypeChanged(2));
  EXPECT_EQ(form.GetName(), L"StormRational method 1 - 1");
  EXPECT_TRUE(form.IsStormEnabled());
  EXPECT_FALSE(form.IsSanitaryEnabled());
}

TEST(CalcAdd, LastChoicesSurviveOkNotCancel) {
  MethodTestScope scope;
  // The remembered choices outlive a form and also a test, so they are reset here and again at the
  // end. Otherwise the first form could start with what an earlier test left.
  dw::methods::SetLastCalcAddChoices({});
  {
    CalcAddForm form({});
    form.Open();
    EXPECT_EQ(form.GetChoices().treatment, 0);
    ASSERT_TRUE(form.OnTypeChanged(2));
    // Sanitary kind 2 and storm kind 4 both differ from the initial 0, so the second form can only
    // show them if they were remembered.
    ASSERT_TRUE(form.OnKindChanged(2, 4));
    ASSERT_TRUE(form.OnTypeChanged(1));  // agricultural keeps the remembered kinds
    EXPECT_FALSE(form.IsSanitaryEnabled());
    EXPECT_FALSE(form.IsStormEnabled());
    EXPECT_EQ(form.GetName(), L"AgriculturalMethod 1");
    ASSERT_TRUE(form.OnOK());
  }
  {
    CalcAddForm form({});
    form.Open();
    EXPECT_EQ(form.GetChoices().treatment, 1);
    EXPECT_EQ(form.GetChoices().sanitary, 2);
    EXPECT_EQ(form.GetChoices().storm, 4);
    // The change to treatment 3 is dropped with the form, so the next one still starts with 1.
    ASSERT_TRUE(form.OnTypeChanged(3));
    // Cancel: the form goes away without OK.
  }
  CalcAddForm form({});
  // The choices are already there after construction, without a call to Open.
  EXPECT_EQ(form.GetChoices().treatment, 1);
  dw::methods::SetLastCalcAddChoices({});
}

CHxProject ProjectWithRounding(int ha, int area, int areaHa) {
  CHxProject project;
  project.Initialize();
  project.SetHaratioround(ha);
  project.SetArearatioround(area);
  project.SetAreaharound(areaHa);
  project.SetVgap(1.05);
  return project;
}

TEST(CalcCommon, RoundingFlagsOpenAndStoreAsOneChoice) {
  MethodTestScope scope;
  struct Case {
    int ha, area, areaHa;
    bool checked;
    int radio;
    bool check;  // the person checks the box before OK
    int stored[3];
  };
  // The flags are read in the order ha, area, areaHa, and the first one set gives the radio. With
  // 1, 0, 1 radio 0 is chosen, and OK then stores 1, 0, 0, which also clears the third flag.
  const Case cases[] = {
      {0, 0, 0, false, 0, false, {0, 0, 0}},  // none set: unchecked, first radio, all 0
      {0, 0, 0, false, 0, true, {1, 0, 0}},   // checking the box stores "haratioround"
      {1, 0, 1, true, 0, false, {1, 0, 0}},   // both set: the first wins
      {0, 1, 1, true, 1, false, {0, 1, 0}},
      {0, 0, 1, true, 2, false, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    CalcCommonForm form(ProjectWithRounding(c.ha, c.area, c.areaHa));
    EXPECT_EQ(form.IsRoundingChecked(), c.checked);
    EXPECT_EQ(form.AreRadiosEnabled(), c.checked);
    EXPECT_EQ(form.GetRadio(), c.radio);
    // Checking the box without touching a radio keeps radio 0, so the first flag is the one
    // stored.
    if (c.check) form.OnRoundingFlow(true);
    ASSERT_TRUE(form.OnOK());
    const CHxProject& p = form.GetProject();
    EXPECT_EQ(p.GetHaratioround(), c.stored[0]) << c.ha << c.area << c.areaHa;
    EXPECT_EQ(p.GetArearatioround(), c.stored[1]);
    EXPECT_EQ(p.GetAreaharound(), c.stored[2]);
  }
  // A radio clicked clears the other two; unchecking the box clears all three.
  CalcCommonForm form(ProjectWithRounding(1, 0, 0));
  // Radio 2 stands for the third flag. The first was set at the start, so its 0 after OK shows
  // that choosing one radio clears the others.
  form.OnRoundRadio(2);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetProject().GetHaratioround(), 0);
  EXPECT_EQ(form.GetProject().GetAreaharound(), 1);
  CalcCommonForm off(ProjectWithRounding(1, 0, 0));
  off.OnRoundingFlow(false);
  ASSERT_TRUE(off.OnOK());
  EXPECT_EQ(off.GetProject().GetHaratioround(), 0);
}

TEST(CalcCommon, ValuesAndTheChangeRateAsAFactor) {
  MethodTestScope scope;
  CHxProject project = ProjectWithRounding(0, 0, 0);
  // The field shows the factor as a percentage change: 1.1 becomes (1.1 - 1) * 100 = 10.
  project.SetVgap(1.1);
  project.SetTimestep(5);
  CalcCommonForm form(project);
  EXPECT_EQ(form.rateText, L"10");
  EXPECT_EQ(form.timeStepText, L"5");
  struct Case {
    std::wstring rate;
    double stored;
  };
  // OK goes the other way, 1 + rate / 100: 0 gives 1.0, 10 gives 1.1 and -50 gives 0.5.
  for (const Case& c : {Case{L"0", 1.0}, Case{L"10", 1.1}, Case{L"-50", 0.5}}) {
    CalcCommonForm f(project);
    f.rateText = c.rate;
    f.timeStepText = L"-2";  // zero and negative steps are taken
    f.calcTimeStepText = L"0";
    f.convArea = f.minQr = true;
    ASSERT_TRUE(f.OnOK());
    EXPECT_DOUBLE_EQ(f.GetProject().GetVgap(), c.stored);
    EXPECT_EQ(f.GetProject().GetTimestep(), -2.0);
    EXPECT_EQ(f.GetProject().GetConvareaflg(), 1);
    EXPECT_EQ(f.GetProject().GetMinqrset(), 1);
  }
  // A field that is no number keeps the dialog open with the field's message, the copy untouched.
  CalcCommonForm bad(project);
  // A comma is not taken as a decimal point, so the text is refused as a whole and not read as 1.
  bad.calcTimeStepText = L"1,5";
  EXPECT_FALSE(bad.OnOK());
  EXPECT_EQ(bad.GetProject().GetTimestep(), 5.0);
  ASSERT_EQ(scope.ui.shownMessages.size(), 1u);
  EXPECT_EQ(scope.ui.shownMessages[0].text, L"Enter a number for Count by minutes for concentration time.");
}

}  // namespace
