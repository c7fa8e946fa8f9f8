// The river flow editor's row comparison (also with its grid hidden) and the combined flow
// editor, which always writes its rows and its maximum-area method.
#include <gtest/gtest.h>

#include "app/methods/river_multi_forms.h"
#include "app/methods/tests/method_test_support.h"

namespace {

using dw::methods::CalcMultiForm;
using dw::methods::CalcRiverForm;
using dw::methods::test::MethodTestScope;

CHxQrrivertime TimeRow(int32_t id, double area) {
  CHxQrrivertime row;
  row.set_id(id);
  row.SetName(L"V");
  row.SetArea(area);
  row.SetEditFlg(true);  // as the list loads stored rows
  return row;
}

// The baseline for the tests: two loaded rows, 11 and 12, against which the rows passed to OnOK
// are compared.
CHxQrriver River() {
  CHxQrriver m;
  m.SetName(L"V");
  m.SetQvriverg(1.0);
  m.SetQrrivertime({TimeRow(11, 1.0), TimeRow(12, 2.0)});
  return m;
}

// Rows that match the stored ones leave the copy unedited. A difference replaces the whole set and
// marks the copy edited. The order does not count: 12 before 11 is still unchanged.
TEST(RiverForm, RowsAreComparedWhetherOrNotTheGridIsShown) {
  MethodTestScope scope;
  struct Case {
    const char* what;
    bool timeByArea;
    std::vector<CHxQrrivertime> grid;
    bool replaced;
  };
  // Same id and area as stored row 12, so the delete mark is the sole difference the comparison
  // can find.
  CHxQrrivertime deleted = TimeRow(12, 2.0);
  deleted.SetLogicalDeleteFlg(true);
  // A row the user adds has no stored id yet, and its flags are the reverse of a loaded row's.
  CHxQrrivertime added = TimeRow(0, 2.0);
  added.SetEditFlg(false);
  added.SetNewFlg(true);
  const Case cases[] = {
      {"unchanged", true, {TimeRow(11, 1.0), TimeRow(12, 2.0)}, false},
      {"unchanged, in another order", false, {TimeRow(12, 2.0), TimeRow(11, 1.0)}, false},
      {"a value changed with the grid hidden", false, {TimeRow(11, 1.0), TimeRow(12, 2.5)}, true},
      {"one deleted and one added", true, {TimeRow(11, 1.0), added, deleted}, true},
      {"one deleted", true, {TimeRow(11, 1.0), deleted}, true},
  };
  for (const Case& c : cases) {
    CalcRiverForm form(River(), L"");
    form.timeByArea = c.timeByArea;
    EXPECT_EQ(c.timeByArea, form.IsGridShown());
    ASSERT_TRUE(form.OnOK(c.grid)) << c.what;
    EXPECT_EQ(c.replaced, form.GetCopy().IsEdit()) << c.what;
    std::vector<CHxQrrivertime> rows;
    form.GetCopy().GetQrrivertime(rows);
    // A replaced set keeps its deleted rows. One deleted and one added gives 3 rows, and one
    // deleted still gives 2, so in that case the edit flag is what tells the outcomes apart.
    EXPECT_EQ(c.replaced ? c.grid.size() : 2u, rows.size()) << c.what;
  }
}

TEST(RiverForm, ConstantsAreWrittenAtOnceAndChecked) {
  MethodTestScope scope;
  CalcRiverForm form(River(), L"");
  EXPECT_EQ(L"1", form.gText);
  form.gText = L"2";
  // The form's own rows are handed back, so the constant is the one thing that differs.
  ASSERT_TRUE(form.OnOK(form.GetRows()));
  EXPECT_EQ(2.0, form.GetCopy().GetQvriverg());
  EXPECT_FALSE(form.GetCopy() == River()) << "the list finds the change by comparison";
  CalcRiverForm bad(River(), L"");
  bad.mText = L"m";
  EXPECT_FALSE(bad.OnOK(bad.GetRows()));
  EXPECT_EQ(L"Enter a number for Constant m.", scope.ui.shownMessages.at(0).text);
}

TEST(MultiForm, AlwaysWritesItsRowsAndAStaleMaximumMethodBecomesTheFirst) {
  MethodTestScope scope;
  CHxQrmulti m;
  m.SetName(L"M");
  m.SetQmmaxqrname(L"Gone");
  CalcMultiForm form(m, {L"S1", L"S2"}, L"");
  // "Gone" is in neither entry of the method list, so the selection falls to index 0, and OK then
  // writes S1.
  EXPECT_EQ(0, form.GetMaxSelection());
  EXPECT_EQ(L"S1\nS2\n", form.GetGridList());
  CHxQrmultidat row;
  row.SetQmdqrname(L"S2");
  row.SetNewFlg(true);
  ASSERT_TRUE(form.OnOK({row}));
  EXPECT_EQ(L"S1", form.GetCopy().GetQmmaxqrname());
  EXPECT_EQ(1u, form.GetRows().size());

  m.SetQmmaxqrname(L"S2");
  // S2 stands at indexes 1 and 2, and the selection takes the later one.
  CalcMultiForm kept(m, {L"S1", L"S2", L"S2"}, L"");
  EXPECT_EQ(2, kept.GetMaxSelection()) << "the last equal entry";
  kept.SetOtherNames({L"N"});
  // N is listed among the other names, so this name is taken and OK must fail.
  kept.SetName(L"N");
  EXPECT_FALSE(kept.OnOK({}));
  EXPECT_EQ(L"M", kept.GetCopy().GetName()) << "a refused OK writes nothing";
}

}  // namespace
