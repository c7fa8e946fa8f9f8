// The range-value grid's records: the 12 kinds against "dsidtype", a stored kind the list does
// not offer, the item number of "String of segment data", the kind change from the template,
// which dialogs the current row opens, and rows deleted and edited by their keys; and the detail
// dialogs' table with its enabling and write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouter/model/upper_belt_detail_tables.h"
#include "layouter/model/upper_belt_grid_model.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

// The values are picked so that later checks can tell them apart: size 2.5 with gap 3.0 gives a
// spacing of 0.5, and the two flags differ, so a mix-up of their columns would show.
CHxDrawsecinfodat UpperItem(int32_t id, int32_t order, int32_t kind) {
  CHxDrawsecinfodat item;
  item.set_id(id);
  item.SetOrder(order);
  item.SetDsidtype(kind);
  item.SetDsiddathi(8.0);
  item.SetDsidsize(2.5);
  item.SetDsidlgap(3.0);
  item.SetDsidcline(false);
  item.SetDsidcarw(true);
  item.SetDsidgrnum(1);
  return item;
}

// The template's height of 12.0 differs from the 8.0 of UpperItem, so a test can see which of the
// two a value came from.
CHxDrawsecinfodat UpperTemplate() {
  CHxDrawsecinfodat templ;
  templ.SetDsidflg3(7);
  templ.SetDsidftext1(L"pre");
  templ.SetDsidrevision(0.25);
  templ.SetDsidrtfra(2);
  templ.SetDsiddathi(12.0);
  return templ;
}

// One row for each position ties together the stored kind, the display format dialog and the
// detail dialog. Position and kind differ from the fourth row on: position 3 is kind 4 and
// position 6 is kind 22.
TEST(UpperBeltGrid, PositionsKindsAndDialogsAsOneTable) {
  struct Row {
    int32_t kind;
    ly::UpperOptionDialog dialog;
    bool detailCodeZero;
  };
  // The index in this array is the position in the drop list, so the order of the rows is part of
  // what is checked.
  const Row rows[ly::kUpperKindCount] = {
      {0, ly::UpperOptionDialog::None, false},           {1, ly::UpperOptionDialog::Conduits, true},
      {2, ly::UpperOptionDialog::RouteNumber, false},    {4, ly::UpperOptionDialog::Slope, true},
      {6, ly::UpperOptionDialog::RouteDistance, true},   {7, ly::UpperOptionDialog::ManholeDistance, true},
      {22, ly::UpperOptionDialog::Step, true},           {27, ly::UpperOptionDialog::PipeType, false},
      {32, ly::UpperOptionDialog::AddString, false},     {33, ly::UpperOptionDialog::AddString, false},
      {34, ly::UpperOptionDialog::AddString, false},     {35, ly::UpperOptionDialog::AddString, false},
  };
  for (int32_t position = 0; position < ly::kUpperKindCount; ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(ly::UpperKindOfPosition(position), row.kind);
    EXPECT_EQ(ly::UpperPositionOfKind(row.kind), position);
    EXPECT_EQ(ly::UpperOptionDialogOfKind(row.kind), row.dialog);
    ly::CUpperBeltGridModel grid;
    grid.Load({UpperItem(1, 1, row.kind)}, UpperTemplate());
    // Kind 0 is the one kind without a display format dialog, so the command is off for it alone.
    EXPECT_EQ(grid.CanEditDisplayFormat(0), row.kind != 0) << row.kind;
    EXPECT_EQ(grid.CanEditDetail(0), row.detailCodeZero) << row.kind;
    EXPECT_EQ(ly::UpperDetailSpecFor(*grid.Row(0)).templateId, row.detailCodeZero ? 1055u : 1053u);
  }
  // These values lie in gaps of the list or outside it; -1 says that no position belongs to them.
  for (int32_t unlisted : {3, 5, 28, 36, -1}) EXPECT_EQ(ly::UpperPositionOfKind(unlisted), -1);
  EXPECT_EQ(ly::UpperAddStringCaptionsOfKind(34).first, 2314u);
  EXPECT_EQ(ly::UpperAddStringCaptionsOfKind(34).second, 2315u);
  // The empty grid enables neither command.
  ly::CUpperBeltGridModel empty;
  empty.Load({}, UpperTemplate());
  EXPECT_FALSE(empty.CanEditDisplayFormat(0));
  EXPECT_FALSE(empty.CanEditDetail(0));
}

// The grid shows an unlisted kind as position 0, but that is for display alone: the stored 3 stays
// in the row and in the records, and loading doesn't mark the grid as modified.
TEST(UpperBeltGrid, AnUnlistedKindShowsBlankAndIsKeptUnmodified) {
  dw::test::CEnglishScope english;
  ly::CUpperBeltGridModel grid;
  grid.Load({UpperItem(5, 1, 3)}, UpperTemplate());
  EXPECT_EQ(grid.CellText(ly::UPPER_COL_ITEM, 0), L"Blank");
  EXPECT_EQ(grid.KindPosition(0), 0);
  EXPECT_EQ(grid.Row(0)->GetDsidtype(), 3);
  EXPECT_FALSE(grid.IsModified());
  EXPECT_EQ(grid.Records()[0].GetDsidtype(), 3);
  EXPECT_EQ(grid.CellText(ly::UPPER_COL_CLINE, 0), L"Do not draw");
  EXPECT_EQ(grid.CellText(ly::UPPER_COL_CARROW, 0), L"Draw");
  // The spacing isn't stored but derived as gap less size: 3.0 - 2.5 = 0.5.
  EXPECT_EQ(grid.CellText(ly::UPPER_COL_FONT + ly::FONT_COL_SPACING, 0), L"0.5");
}

TEST(UpperBeltGrid, OnlySegmentDataEditsTheItemNumberFromOne) {
  ly::CUpperBeltGridModel grid;
  grid.Load({UpperItem(5, 1, 4)}, UpperTemplate());
  EXPECT_FALSE(grid.IsItemNumberEditable(0));
  EXPECT_FALSE(grid.SetItemNumber(0, 3));
  EXPECT_EQ(grid.Row(0)->GetDsidgrnum(), 1);
  // Position 11 is kind 35, the kind that opens the item number for editing.
  ASSERT_TRUE(grid.SetKindPosition(0, 11));
  EXPECT_EQ(grid.Row(0)->GetDsidtype(), 35);
  EXPECT_TRUE(grid.IsItemNumberEditable(0));
  // The lowest number is 1. A refused 0 leaves the old number, while setting the 1 that is already
  // there counts as accepted.
  EXPECT_FALSE(grid.SetItemNumber(0, 0));
  EXPECT_EQ(grid.Row(0)->GetDsidgrnum(), 1);
  EXPECT_TRUE(grid.SetItemNumber(0, 1));
  EXPECT_TRUE(grid.SetItemNumber(0, 4));
  EXPECT_EQ(grid.Row(0)->GetDsidgrnum(), 4);
}

// A change of kind takes the display format fields from the template, so flag 3 goes from 1 to 7.
// Name, size, height and the two draw flags stay the row's own: the height is still 8.0, not the
// template's 12.0.
TEST(UpperBeltGrid, SlopeToStepTakesTheTemplatesDisplayFormatOnly) {
  ly::CUpperBeltGridModel grid;
  CHxDrawsecinfodat slope = UpperItem(5, 1, 4);
  slope.SetDsidflg3(1);
  slope.SetDsidname(L"Face");
  grid.Load({slope}, UpperTemplate());
  // The drop list passes a position, not a kind: 6 stands for kind 22.
  ASSERT_TRUE(grid.SetDropList(0, ly::UPPER_COL_ITEM, 6));
  const CHxDrawsecinfodat* step = grid.Row(0);
  EXPECT_EQ(step->GetDsidtype(), 22);
  EXPECT_EQ(step->GetDsidflg3(), 7);
  EXPECT_EQ(step->GetDsidftext1(), L"pre");
  EXPECT_EQ(step->GetDsidrevision(), 0.25);
  EXPECT_EQ(step->GetDsidrtfra(), 2);
  EXPECT_EQ(step->GetDsidname(), L"Face");
  EXPECT_EQ(step->GetDsidsize(), 2.5);
  EXPECT_EQ(step->GetDsiddathi(), 8.0);
  EXPECT_FALSE(step->GetDsidcline());
  EXPECT_TRUE(step->GetDsidcarw());
  EXPECT_TRUE(grid.IsModified());
}

TEST(UpperBeltGrid, ValuesAreStoredOnlyWhenTheyDifferAndFontsFollowTheFamilyRules) {
  ly::CUpperBeltGridModel grid;
  grid.Load({UpperItem(5, 1, 2)}, UpperTemplate());
  // True means the value was accepted, not that it was stored. 8.000001 is close enough to 8.0 to
  // count as equal, and entry 0 of the arrow list is "Draw", which the row already has, so the
  // grid stays unmodified.
  EXPECT_TRUE(grid.SetDouble(0, ly::UPPER_COL_HEIGHT, 8.000001));
  EXPECT_TRUE(grid.SetDropList(0, ly::UPPER_COL_CARROW, 0));
  EXPECT_FALSE(grid.IsModified());
  EXPECT_TRUE(grid.SetDouble(0, ly::UPPER_COL_HEIGHT, -3.0));
  EXPECT_EQ(grid.Row(0)->GetDsiddathi(), -3.0);
  // 73 is over the limit for a typed size and is refused. The 5.0 that follows keeps the spacing
  // of 0.5, so the gap is moved along to 5.0 + 0.5 = 5.5.
  EXPECT_FALSE(grid.SetDouble(0, ly::UPPER_COL_FONT + ly::FONT_COL_SIZE, 73.0));
  EXPECT_TRUE(grid.SetDouble(0, ly::UPPER_COL_FONT + ly::FONT_COL_SIZE, 5.0));
  EXPECT_DOUBLE_EQ(grid.Row(0)->GetDsidlgap(), 5.5);
  // A picked size is stored without the range check and leaves the gap.
  ly::CFontPick pick;
  pick.face = L"Mono";
  // The pick counts in tenths of a point: 800 is 80.0, more than the 73 refused above.
  pick.pointTenths = 800;
  EXPECT_TRUE(grid.SetFontPick(0, pick));
  EXPECT_DOUBLE_EQ(grid.Row(0)->GetDsidsize(), 80.0);
  EXPECT_DOUBLE_EQ(grid.Row(0)->GetDsidlgap(), 5.5);
  EXPECT_FALSE(grid.Row(0)->GetDsidvtr());
}

// Rows are addressed by position, but each keeps a key of its own. Deleting A moves B from row 3
// to row 2, and an edit at row 2 must then reach B and not a neighbour.
TEST(UpperBeltGrid, DeletingANewRowKeepsEveryOtherRowsKey) {
  ly::CUpperBeltGridModel grid;
  grid.Load({UpperItem(5, 1, 2), UpperItem(6, 2, 4)}, UpperTemplate());
  const int32_t a = grid.AppendRow();
  const int32_t b = grid.AppendRow();
  ASSERT_EQ(a, 2);
  ASSERT_EQ(b, 3);
  // New rows are copies of the template, not marked new, without an id.
  EXPECT_EQ(grid.Row(a)->GetDsiddathi(), 12.0);
  EXPECT_FALSE(grid.Row(a)->IsNew());
  // A has no id, so it disappears from the list completely; a row with an id has to stay, marked,
  // for the store to learn of the delete.
  grid.DeleteRows({a});
  ASSERT_EQ(grid.RowCount(), 3);
  // B is now row 2; its key still names B.
  ASSERT_TRUE(grid.SetDouble(2, ly::UPPER_COL_HEIGHT, 99.0));
  // A stored row deleted stays in the list marked deleted.
  grid.DeleteRows({0});
  const std::vector<CHxDrawsecinfodat> records = grid.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].id(), 5);
  EXPECT_TRUE(records[0].IsLogicalDelete());
  EXPECT_EQ(records[1].id(), 6);
  EXPECT_EQ(records[1].GetDsiddathi(), 8.0);
  EXPECT_FALSE(records[1].IsLogicalDelete());
  // An id of 0 marks B as not stored yet, and the height 99.0 confirms that the edit went to it.
  EXPECT_EQ(records[2].id(), 0);
  EXPECT_EQ(records[2].GetDsiddathi(), 99.0);
  // Orders close up: 6 is first, B second.
  EXPECT_EQ(records[1].GetOrder(), 1);
  EXPECT_EQ(records[2].GetOrder(), 2);
}

// The two controls form a chain: drawing mode 0 disables both, mode 1 enables both, and switching
// the code-zero drawing on then disables the sum unit again. Set applies the rules at once, with
// no further call needed.
TEST(UpperBeltDetail, TheCodeZeroControlsFollowTheDrawingMode) {
  CHxDrawsecinfodat item = UpperItem(5, 1, 7);
  item.SetDsiddrawmode(0);
  item.SetDrawcodezeromhole(false);
  ly::BeltOptionSpec spec = ly::UpperDetailSpecFor(item);
  EXPECT_EQ(spec.dialogName, L"CDlgUpperBeltEditDetail3");
  ly::CBeltOptionFormValues values(spec);
  CHxDrawsecinfodat copy(item);
  values.LoadItem(copy);
  ly::COptionForm& form = values.Form();
  EXPECT_FALSE(form.IsEnabled(ly::IDC_UPPER_DETAIL_CODE_ZERO));
  EXPECT_FALSE(form.IsEnabled(ly::IDC_UPPER_DETAIL_SUM_UNIT));
  form.Set(L"dsiddrawmode", 1);
  EXPECT_TRUE(form.IsEnabled(ly::IDC_UPPER_DETAIL_CODE_ZERO));
  EXPECT_TRUE(form.IsEnabled(ly::IDC_UPPER_DETAIL_SUM_UNIT));
  form.Set(L"drawcodezeromhole", 1);
  EXPECT_FALSE(form.IsEnabled(ly::IDC_UPPER_DETAIL_SUM_UNIT));
  // The simple dialog has the drawing mode alone.
  const ly::BeltOptionSpec simple = ly::UpperDetailSpecFor(UpperItem(5, 1, 2));
  EXPECT_EQ(simple.dialogName, L"CDlgUpperBeltEditDetail1");
  EXPECT_EQ(simple.form.fields.size(), 1u);
}

// The value travels from the item to a copy, into the form, back into the copy, and from there
// into the grid's item through CopyUpperDetailSettings.
TEST(UpperBeltDetail, OnlyTheChangedAggregateUnitReachesTheGridsItem) {
  CHxDrawsecinfodat item = UpperItem(5, 1, 7);
  item.SetDsiddrawmode(1);
  item.SetDrawcodezeromhole(false);
  item.SetSumcodezeromholemode(0);
  ly::BeltOptionSpec spec = ly::UpperDetailSpecFor(item);
  ly::CBeltOptionFormValues values(spec);
  CHxDrawsecinfodat copy(item);
  values.LoadItem(copy);
  // Without a change neither the check nor the write finds anything.
  EXPECT_FALSE(values.WriteItem(copy, true));
  values.Form().Set(L"sumcodezeromholemode", 2);
  // With true, WriteItem just reports whether the form differs from the copy. The call after it
  // still finds the difference, which shows that the check wrote nothing.
  EXPECT_TRUE(values.WriteItem(copy, true));
  ASSERT_TRUE(values.WriteItem(copy, false));
  ly::CUpperBeltGridModel grid;
  grid.Load({item}, UpperTemplate());
  CHxDrawsecinfodat target(*grid.Row(0));
  ly::CopyUpperDetailSettings(spec, copy, target);
  CHxDrawsecinfodat expected(item);
  expected.SetSumcodezeromholemode(2);
  // Comparing whole records also proves that no other field was touched on the way, which the
  // single check below can't show.
  EXPECT_TRUE(target == expected);
  EXPECT_EQ(target.GetSumcodezeromholemode(), 2);
}

}  // namespace
