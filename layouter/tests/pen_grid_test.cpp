// The pen grid's rows over the pen tree of a new format: the spin wrap of the pen number and the
// CAD colour with their labels, a typed value outside the range kept out, a colour chosen on a
// group row reaching every pen of the group, and edits made before a view switch still counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouter/model/format_document.h"
#include "layouter/model/pen_grid_model.h"
#include "layouter/tests/layouter_fixture.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

class PenGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    dw::IdList ids;
    doc.GetDrawpendatIdList(ids);
    for (int32_t id : ids) pens.emplace_back(doc.GetDrawpendatObjectOriginal(id));
    ASSERT_FALSE(pens.empty());
  }
  // The first row of the view whose item has at least two pens below it.
  static int32_t GroupRow(const ly::CPenGridModel& grid) {
    for (int32_t row = 0; row < grid.RowCount(); ++row)
      if (const CDispPenItem* item = grid.Item(row); item && item->GetChildItemArray().size() >= 2) return row;
    return -1;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
  std::vector<CHxDrawpendat> pens;
};

TEST(PenSpin, UpAndDownWrapAndATypedValueMustFit) {
  struct Case {
    ly::SpinAction action;
    int32_t current, typed, low, high, result;
  };
  const Case cases[] = {{ly::SpinAction::Up, 9, 0, 0, 9, 0},        {ly::SpinAction::Up, 3, 0, 0, 9, 4},
                        {ly::SpinAction::Down, 0, 0, 0, 9, 9},      {ly::SpinAction::Down, 1, 0, 1, 256, 256},
                        {ly::SpinAction::Typed, 7, 300, 1, 256, 7}, {ly::SpinAction::Typed, 7, 12, 1, 256, 12},
                        {ly::SpinAction::Typed, 7, 0, 1, 256, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(ly::StepSpinValue(c.action, c.current, c.typed, c.low, c.high), c.result) << c.current << " " << c.typed;
}

TEST_F(PenGrid, TheSpinColumnsShowTheirLabelsAtTheWrap) {
  dw::test::CEnglishScope english;
  ly::CPenGridModel grid;
  grid.Load(pens, doc.PenDefaults(), CDispPen::VIEWMODE_DETAIL);
  ASSERT_EQ(grid.RowCount(), CDispPen::GetCount(CDispPen::VIEWMODE_DETAIL));
  CDispPenItem* item = grid.Item(0);
  ASSERT_NE(item, nullptr);
  item->SetDpdpen(9, true);
  item->SetDplcolordxf(1, true);
  ASSERT_TRUE(grid.SetSpin(0, ly::PEN_COL_NUMBER, ly::SpinAction::Up, 0));
  EXPECT_EQ(item->GetDpdpen(), 0);
  EXPECT_EQ(grid.CellText(ly::PEN_COL_NUMBER, 0), L"Hide");
  ASSERT_TRUE(grid.SetSpin(0, ly::PEN_COL_CAD_COLOR, ly::SpinAction::Down, 0));
  EXPECT_EQ(item->GetDplcolordxf(), 256);
  EXPECT_EQ(grid.CellText(ly::PEN_COL_CAD_COLOR, 0), L"ByLayer");
  EXPECT_TRUE(grid.SetSpin(0, ly::PEN_COL_CAD_COLOR, ly::SpinAction::Typed, 300));
  EXPECT_EQ(item->GetDplcolordxf(), 256);
  // A typed pen 12 keeps the pen.
  EXPECT_TRUE(grid.SetSpin(0, ly::PEN_COL_NUMBER, ly::SpinAction::Typed, 12));
  EXPECT_EQ(item->GetDpdpen(), 0);
  EXPECT_EQ(grid.CellText(ly::PEN_COL_ORDER, 0), L"1");
}

TEST_F(PenGrid, AColourOnAGroupRowReachesEveryPenAndClearsTheMixedState) {
  ly::CPenGridModel grid;
  grid.Load(pens, doc.PenDefaults(), CDispPen::VIEWMODE_SIMPLE);
  const int32_t row = GroupRow(grid);
  ASSERT_GE(row, 0);
  CDispPenItem* group = grid.Item(row);
  // Make the group's pens disagree on the view colour.
  const std::vector<CDispPenItem*>& children = group->GetChildItemArray();
  children[0]->SetDplcolor(2, true);
  children[1]->SetDplcolor(3, true);
  EXPECT_TRUE(grid.IsMixed(ly::PEN_COL_VIEW_COLOR, row));
  ASSERT_TRUE(grid.SetDropList(row, ly::PEN_COL_VIEW_COLOR, 4));
  EXPECT_FALSE(grid.IsMixed(ly::PEN_COL_VIEW_COLOR, row));
  for (const CDispPenItem* child : children) EXPECT_EQ(child->GetDplcolor(), 5);
  EXPECT_TRUE(grid.IsModified());
}

TEST_F(PenGrid, AnEditBeforeAViewSwitchStillCountsAndIsSaved) {
  ly::CPenGridModel grid;
  grid.Load(pens, doc.PenDefaults(), CDispPen::VIEWMODE_DETAIL);
  EXPECT_FALSE(grid.IsModifiedSinceOpening());
  const int32_t type = grid.Item(0)->GetDpdtype();
  ASSERT_TRUE(grid.SetText(0, ly::PEN_COL_CAD_LAYER, L"EDITED"));
  grid.SetViewMode(CDispPen::VIEWMODE_STANDARD);
  EXPECT_FALSE(grid.IsModified());
  EXPECT_TRUE(grid.IsModifiedSinceOpening());
  bool saved = false;
  for (const CHxDrawpendat& pen : grid.SavedPens())
    if (pen.GetDpdtype() == type) saved = pen.GetDplayerdxf() == L"EDITED";
  EXPECT_TRUE(saved);
}

}  // namespace
