// The inserted-figure and inserted-text grids' records: the insert point locking X and Y, the
// scale bound, the text's spin columns, new rows from the default set, deletions by key, and the
// records an earlier confirmed run deleted carried into a later run's list.
#include <gtest/gtest.h>

#include <vector>

#include "layouter/model/insert_grid_models.h"

namespace {

namespace ly = dw::layouter;

CHxDrawindxfdat StoredFigure(int32_t id, double x) {
  CHxDrawindxfdat figure;
  figure.set_id(id);
  figure.SetDiddposx(x);
  figure.SetDiddposy(x + 1);
  figure.SetDiddscl(1.0);
  figure.SetDiddfname(L"f" + std::to_wstring(id) + L".dxf");
  return figure;
}

CHxDrawintextdat StoredText(int32_t id, const std::wstring& text) {
  CHxDrawintextdat record;
  record.set_id(id);
  record.SetDitdtext(text);
  record.SetDitdpen(0);
  record.SetDitdcolordxf(7);
  return record;
}

TEST(InDxfGrid, TheInsertPointLocksTheReferencePointAndTheScaleHasAFloor) {
  ly::CInDxfGridModel grid;
  grid.Load({StoredFigure(4, 10.0)}, {});
  EXPECT_TRUE(grid.IsPointEditable(0));
  ASSERT_TRUE(grid.SetDropList(0, ly::INDXF_COL_MODE, 2));
  EXPECT_FALSE(grid.IsPointEditable(0));
  EXPECT_FALSE(grid.SetDouble(0, ly::INDXF_COL_X, 99.0));
  EXPECT_EQ(grid.Row(0)->GetDiddposx(), 10.0);
  EXPECT_EQ(grid.Row(0)->GetDiddposy(), 11.0);
  ASSERT_TRUE(grid.SetDropList(0, ly::INDXF_COL_MODE, 0));
  EXPECT_TRUE(grid.SetDouble(0, ly::INDXF_COL_X, 99.0));
  EXPECT_TRUE(grid.SetDouble(0, ly::INDXF_COL_SCALE, 0.0));
  EXPECT_FALSE(grid.SetDouble(0, ly::INDXF_COL_SCALE, -0.5));
  EXPECT_EQ(grid.Row(0)->GetDiddscl(), 0.0);
}

TEST(InTextGrid, SpinsNewRowsAndTheirDefaults) {
  dw::CAttributeMap defaults;
  defaults.SetAt(L"ditdtext", L"from defaults");
  ly::CInTextGridModel grid;
  grid.Load({StoredText(3, L"stored")}, defaults);
  EXPECT_TRUE(grid.SetSpin(0, ly::INTEXT_COL_PEN, ly::SpinAction::Typed, 12));
  EXPECT_EQ(grid.Row(0)->GetDitdpen(), 0);
  EXPECT_TRUE(grid.SetSpin(0, ly::INTEXT_COL_PEN, ly::SpinAction::Down, 0));
  EXPECT_EQ(grid.Row(0)->GetDitdpen(), 9);
  // A stored colour of 0 shows the first colour and is stored only when picked.
  CHxDrawintextdat zero = StoredText(5, L"zero");
  zero.SetDitdcolorview(0);
  ly::CInTextGridModel other;
  other.Load({zero}, defaults);
  EXPECT_EQ(other.DropListPosition(ly::INTEXT_COL_VIEW_COLOR, 0), 0);
  EXPECT_EQ(other.Row(0)->GetDitdcolorview(), 0);
  ASSERT_TRUE(other.SetDropList(0, ly::INTEXT_COL_VIEW_COLOR, 0));
  EXPECT_EQ(other.Row(0)->GetDitdcolorview(), 1);
  // New rows come from the default set, not from the row above, and are not marked new.
  const int32_t row = grid.AppendRow();
  EXPECT_EQ(grid.Row(row)->GetDitdtext(), L"from defaults");
  EXPECT_FALSE(grid.Row(row)->IsNew());
  EXPECT_EQ(grid.Row(row)->id(), 0);
  // The picked size is stored unchecked.
  ly::CFontPick pick;
  pick.face = L"Mono";
  pick.pointTenths = 800;
  EXPECT_TRUE(grid.SetFontPick(0, pick));
  EXPECT_EQ(grid.Row(0)->GetDitdsize(), 80.0);
  EXPECT_FALSE(grid.SetDouble(0, ly::INTEXT_COL_SIZE, 73.0));
}

TEST(InTextGrid, DeletingANewRowLeavesTheOtherRowsKeys) {
  ly::CInTextGridModel grid;
  grid.Load({StoredText(3, L"stored")}, {});
  const int32_t a = grid.AppendRow();
  const int32_t b = grid.AppendRow();
  ASSERT_TRUE(grid.SetText(a, ly::INTEXT_COL_TEXT, L"A"));
  ASSERT_TRUE(grid.SetText(b, ly::INTEXT_COL_TEXT, L"B"));
  grid.DeleteRows({a});
  ASSERT_EQ(grid.RowCount(), 2);
  ASSERT_TRUE(grid.SetText(1, ly::INTEXT_COL_TEXT, L"B edited"));
  const std::vector<CHxDrawintextdat> records = grid.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].GetDitdtext(), L"stored");
  EXPECT_EQ(records[1].GetDitdtext(), L"B edited");
  EXPECT_EQ(records[1].id(), 0);
  EXPECT_EQ(records[1].GetOrder(), 2);
}

TEST(InsertLists, AStoredRecordDeletedInAnEarlierRunIsStillHandedBack) {
  // First run: the stored figure 4 is deleted.
  ly::CInDxfGridModel first;
  first.Load({StoredFigure(4, 1.0), StoredFigure(6, 2.0)}, {});
  first.DeleteRows({0});
  const std::vector<CHxDrawindxfdat> afterFirst = ly::MergeInsertList({}, first.Records());
  ASSERT_EQ(afterFirst.size(), 2u);
  EXPECT_TRUE(afterFirst[0].IsLogicalDelete());
  // Second run on what the grid shows (not the deleted one): figure 6 edited.
  std::vector<CHxDrawindxfdat> shown;
  for (const CHxDrawindxfdat& figure : afterFirst)
    if (!figure.IsLogicalDelete()) shown.push_back(figure);
  ly::CInDxfGridModel second;
  second.Load(shown, {});
  ASSERT_TRUE(second.SetDouble(0, ly::INDXF_COL_ANGLE, 45.0));
  const std::vector<CHxDrawindxfdat> afterSecond = ly::MergeInsertList(afterFirst, second.Records());
  ASSERT_EQ(afterSecond.size(), 2u);
  EXPECT_EQ(afterSecond[0].id(), 6);
  EXPECT_EQ(afterSecond[0].GetDiddang(), 45.0);
  EXPECT_EQ(afterSecond[1].id(), 4);
  EXPECT_TRUE(afterSecond[1].IsLogicalDelete());
}

}  // namespace
