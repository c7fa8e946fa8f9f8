// The storm formula editors: which constants each shows and writes, the 1e-10 tolerance, the
// flags, and the concentration-time data as a change of its own.
#include <gtest/gtest.h>

#include "app/methods/storm_formula_form.h"
#include "app/methods/tests/method_test_support.h"

namespace {

using dw::methods::CalcUsuiForm;
using dw::methods::test::MethodTestScope;

// Each constant has its own value from 1 to 5, so a check can tell a constant that was kept from
// one that was overwritten with 10.
CHxQrrational Rational(int32_t type) {
  CHxQrrational m;
  m.SetName(L"R");
  m.SetQrrtype(type);
  m.SetQrrfalla(1.0);
  m.SetQrrfallb(2.0);
  m.SetQrrfallm(3.0);
  m.SetQrrfalln(4.0);
  m.SetQrrfallp(5.0);
  m.SetQrtimemode(1);
  m.SetQrfaiflg(1);
  return m;
}

// The formula type picks the template and the set of constants. Type 1 offers two of them, so b, n
// and p must keep 2, 4 and 5 there, while type 2 offers all five.
TEST(StormFormula, EachRationalEditorWritesOnlyItsOwnConstants) {
  MethodTestScope scope;
  struct Case {
    int32_t type, templateId;
    std::vector<int32_t> controls;
  };
  const Case cases[] = {{0, 898, {10001, 10002, 10003, 10004}}, {1, 918, {10001, 10003}},
                        {2, 919, {10001, 10002, 10003, 10004, 10005}}};
  for (const Case& c : cases) {
    CalcUsuiForm form(Rational(c.type), L"");
    EXPECT_EQ(c.templateId, form.GetTemplateId());
    std::vector<int32_t> controls;
    // Taken by reference, because the text set below has to reach the form's own constants.
    for (auto& k : form.GetConstants()) {
      controls.push_back(k.control);
      k.text = L"10";
    }
    EXPECT_EQ(c.controls, controls);
    // Both values are stored as 1 and set to off here for every type. Type 0 writes the zeros; the
    // other two must leave the stored 1 alone.
    form.timeMode = 0;
    form.flag = false;
    ASSERT_TRUE(form.OnOK());
    // The cast holds because the form was built from a CHxQrrational and works on a copy of that.
    const auto& copy = static_cast<const CHxQrrational&>(form.GetCopy());
    EXPECT_TRUE(copy.IsEdit());
    EXPECT_EQ(10.0, copy.GetQrrfalla()) << "f or A";
    EXPECT_EQ(10.0, copy.GetQrrfallm()) << "E or m";
    EXPECT_EQ(c.type == 1 ? 2.0 : 10.0, copy.GetQrrfallb());
    EXPECT_EQ(c.type == 1 ? 4.0 : 10.0, copy.GetQrrfalln());
    EXPECT_EQ(c.type == 2 ? 10.0 : 5.0, copy.GetQrrfallp());
    EXPECT_EQ(c.type == 0 ? 0 : 1, copy.GetQrtimemode()) << "only 898 has the radios";
    EXPECT_EQ(c.type == 0 ? 0 : 1, copy.GetQrfaiflg());
    EXPECT_EQ(c.type, copy.GetQrrtype());
  }
}

TEST(StormFormula, TinyChangesAreNotWrittenButTheInflowTimeAloneMarksEdited) {
  MethodTestScope scope;
  CHxQrexperiment m;
  m.SetName(L"X");
  m.SetQeexpderr(50.0);
  CalcUsuiForm form(m, L"");
  EXPECT_EQ(899, form.GetTemplateId());
  EXPECT_EQ(L"50", form.GetConstants()[0].text);
  // The change is 1e-11, below the tolerance of 1e-10, so OK succeeds but 50.0 stays and the copy
  // is not marked edited.
  form.GetConstants()[0].text = L"50.00000000001";
  ASSERT_TRUE(form.OnOK());
  EXPECT_FALSE(form.GetCopy().IsEdit());
  EXPECT_EQ(50.0, static_cast<const CHxQrexperiment&>(form.GetCopy()).GetQeexpderr());

  // Each form starts afresh from m, so the edit mark can come from nothing but the one change made
  // to that form.
  CalcUsuiForm timed(m, L"");
  timed.SetInflowTimeText(L"7.5");
  ASSERT_TRUE(timed.OnOK());
  EXPECT_TRUE(timed.GetCopy().IsEdit());
  EXPECT_EQ(7.5, timed.GetCopy().GetTimein());

  CalcUsuiForm flagged(m, L"");
  flagged.flag = true;
  ASSERT_TRUE(flagged.OnOK());
  EXPECT_EQ(1, static_cast<const CHxQrexperiment&>(flagged.GetCopy()).GetQeignoreflg());
}

// Two refusals in a row, first for a constant that is no number and then for a name already in
// use. After both, the copy must still be unedited.
TEST(StormFormula, RefusalsKeepTheCopyAsItWas) {
  MethodTestScope scope;
  CHxQrline m;
  m.SetName(L"L");
  CalcUsuiForm form(m, L"");
  EXPECT_EQ(900, form.GetTemplateId());
  EXPECT_EQ(L"CDlgCalcUsui3", form.GetDialogDataName());
  form.GetConstants()[1].text = L"x";
  EXPECT_FALSE(form.OnOK());
  EXPECT_EQ(L"Enter a number for Constant F.", scope.ui.shownMessages.at(0).text);
  // The constant is made valid again, so the second refusal can come from the name alone.
  form.GetConstants()[1].text = L"1";
  form.SetOtherNames({L"Other"});
  form.SetName(L"Other");
  EXPECT_FALSE(form.OnOK());
  EXPECT_FALSE(form.GetCopy().IsEdit());
  EXPECT_THROW(CalcUsuiForm(CHxQrriver(), L""), dw::CInvalidArgException) << "a river method has its own editor";
}

}  // namespace
