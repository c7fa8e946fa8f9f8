// The view's commands over a headless grid, with scripted dialogs: pipe classes, the duplicate
// check, the move direction and the calculation switch, the group edit and the infiltration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <string>

#include "conduit/model/conduit_view.h"
#include "conduit/model/my_cug.h"
#include "conduit/tests/view_fixture.h"
#include "records/base/pipe_object.h"

namespace dw::conduit::test {
namespace {

// Fills the document to one below the limit, inserts the last class it allows, then tries one
// more. The two halves pin both sides of the limit: 63 classes accept an insert, 64 refuse it.
TEST_F(ViewCommandsTest, InsertCreatesTheNextClassUpToSixtyFour) {
  // The count starts at 2 because the fixture's document already holds one class, so 62 more make
  // 63.
  for (int i = 2; i <= 63; ++i) AddClass(L"C" + std::to_wstring(i), kQcShapePipe, {}, i);
  Show();
  // Adding the classes may have marked the document as changed. Clearing the flag makes the
  // IsModified check below speak for the insert alone.
  doc->SetModifiedFlag(false);
  ASSERT_TRUE(view->OnInsertPipeClass());
  ASSERT_EQ(ClassCount(), 64u);
  CQcSection added;
  ASSERT_TRUE(grid->GetCurrentClass(added));
  EXPECT_EQ(added.GetSekeyword(), L"N");
  EXPECT_EQ(added.GetOrder(), 64);
  EXPECT_EQ(grid->GetNumberTabs(), 64);
  EXPECT_EQ(grid->GetNumberRows(), 1);  // the new tab starts with a row of the class
  EXPECT_TRUE(doc->IsModified());

  // The successful insert has already shown the dialog once. Both records are reset so that the
  // checks below prove the refusal comes before any dialog opens.
  ui.boxes.clear();
  dialogsShown = 0;
  EXPECT_FALSE(view->OnInsertPipeClass());
  EXPECT_EQ(ui.Last(), L"Cannot create the type of pipe because of exceeding  64 as the number of type.");
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(ClassCount(), 64u);
}

TEST_F(ViewCommandsTest, ACancelledInsertCreatesNothing) {
  Show();
  // Answer 2 is the dialog's cancel. The script still types its keyword into the section first, so
  // the typed text must be dropped along with the answer.
  dialogAnswer = 2;
  EXPECT_FALSE(view->OnInsertPipeClass());
  EXPECT_EQ(ClassCount(), 1u);
  EXPECT_EQ(grid->GetNumberTabs(), 1);
}

TEST_F(ViewCommandsTest, WithoutClassesInsertAndRemoveCannotListThem) {
  // A fresh store and a reset profile leave the document without a class, unlike the state the
  // other tests start from.
  doc->CreateStore();
  doc->ResetProfile();
  Show();
  // Both commands must fail with the same message, so one loop runs them through a pointer to
  // member. The boxes are cleared in each pass, so the count of one belongs to that command.
  // view.get() is needed because std::unique_ptr has no ->* operator.
  for (bool (CDwconduitView::*command)() : {&CDwconduitView::OnInsertPipeClass, &CDwconduitView::OnRemovePipeClass}) {
    ui.boxes.clear();
    EXPECT_FALSE((view.get()->*command)());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.Last(), L"Failed to get the Pipe Class list.");
  }
  EXPECT_EQ(dialogsShown, 0);
}

TEST_F(ViewCommandsTest, RemovingAClassTakesItsRowsAndTheLastClassStays) {
  Show();
  ASSERT_FALSE(view->OnRemovePipeClass());
  EXPECT_EQ(ui.Last(), L"Cannot delete the latest identified pipe type.");
  EXPECT_EQ(ClassCount(), 1u);

  // This class goes straight into the document behind the grid's back, so the grid is made again
  // to give it a tab.
  const int32_t uId = AddClass(L"U", kQcShapeUBox, {1, 2});
  MakeGrid();
  grid->SetCurrentTab(grid->GetTabId(0));
  // The key is taken while the row still exists; after the removal the grid can no longer supply
  // it for the lookup in the document.
  const int32_t hRow = grid->GetRowKey(0);
  // Cancel of the question keeps everything.
  ui.messageAnswers = {MsgResult::Cancel};
  EXPECT_FALSE(view->OnRemovePipeClass());
  EXPECT_EQ(ClassCount(), 2u);
  ui.messageAnswers = {MsgResult::Ok};
  ASSERT_TRUE(view->OnRemovePipeClass());
  EXPECT_EQ(ui.boxes.back().text, L"Remove the tube the H?");
  EXPECT_EQ(ClassCount(), 1u);
  // The class's rows must go with it: the row of the removed class can no longer be read by its
  // old key.
  EXPECT_EQ(doc->ReadRowByShape(kQcShapePipe, hRow), nullptr);
  CQcSection left;
  ASSERT_TRUE(doc->ReadSection(uId, left));
  // The class that stays must be first in order once the other is gone, so the orders keep no gap.
  EXPECT_EQ(left.GetOrder(), 1);
  EXPECT_EQ(grid->GetNumberTabs(), 1);
}

// Removal is all or nothing: a failure part way through the rows must bring back what was already
// deleted.
TEST_F(ViewCommandsTest, ARowThatCannotBeDeletedKeepsTheWholeClass) {
  const int32_t uId = AddClass(L"U", kQcShapeUBox, {1, 2, 3});
  Show();
  grid->SetCurrentTab(grid->GetTabId(1));
  const int32_t firstRow = grid->GetRowKey(0);
  // The document is told to refuse the third row, so the deletion fails late, after there is
  // something to restore.
  doc->refuse = grid->GetRowKey(2);
  ui.messageAnswers = {MsgResult::Ok};
  // Show has already made one grid, so the count is taken here and compared as a difference.
  const int before = gridsMade;
  EXPECT_FALSE(view->OnRemovePipeClass());
  // The store is as it was: the class, its three rows (the first was deleted before the refusal)
  // and the grid made again from it.
  EXPECT_EQ(ClassCount(), 2u);
  CQcSection kept;
  EXPECT_TRUE(doc->ReadSection(uId, kept));
  EXPECT_EQ(StoredOrders(uId), (std::vector<int32_t>{1, 2, 3}));
  // Reading by the old key shows that the deleted row returns under its own id and not as a copy
  // with a new one.
  EXPECT_NE(doc->ReadRowByShape(kQcShapeUBox, firstRow), nullptr);
  EXPECT_EQ(gridsMade, before + 1);
  EXPECT_EQ(grid->GetNumberTabs(), 2);
  EXPECT_EQ(doc->GetStore()->CheckIndexes(), "");
}

TEST_F(ViewCommandsTest, EditWithCalculationWritesTheClassThenChecksItsRows) {
  Show();
  // The scripted dialog reads these fields each time it opens, so values set after Show still take
  // effect.
  dialogKeyword = L"H2";
  // A full pipe of ratio 100 with areas stored: the flow area is the whole circle.
  dialogEdit = [](CQcSection& s) {
    s.SetSewdepth(100);
    s.SetSegap(0);
    s.SetSewatercale(1);
    s.SetSecvtype(3);
    s.SetSeslantcale(1);
    s.SetSestdv(1.0);
    s.SetSeminv(1.0);
    s.SetSemaxv(1.0);
  };
  dialogAnswer = kSectDialogCalculation;
  const int32_t rowId = grid->GetRowKey(0);
  // The calculation works on the stored row, so its inputs have to be in the document before the
  // command runs.
  ASSERT_TRUE(doc->WritePipeNumber(rowId, L"pedia", 0.3));
  ASSERT_TRUE(doc->WritePipeNumber(rowId, L"penv", 0.013));
  ASSERT_TRUE(view->OnEditPipeClass());
  CQcSection written;
  ASSERT_TRUE(grid->GetCurrentClass(written));
  EXPECT_EQ(written.GetSekeyword(), L"H2");
  EXPECT_EQ(grid->GetTabLabel(0), L"H2");
  auto row = doc->ReadRowByShape(kQcShapePipe, grid->GetRowKey(0));
  ASSERT_NE(row, nullptr);
  // Renaming the class must reach its rows too, because each row stores the class keyword as its
  // section key.
  EXPECT_EQ(row->GetSectionkey(), L"H2");
  // With pedia 0.3 the circle's area is 3.141592654 * 0.09 / 4, about 0.070686.
  EXPECT_NEAR(*row->FindNumber(L"wamng"), 3.141592654 * 0.3 * 0.3 / 4, 1e-9);
  EXPECT_EQ(ui.Last(), L"Complete calculation of the Pipe cross-section.");

  // Cancel writes nothing.
  dialogKeyword = L"H3";
  dialogAnswer = 2;
  // The dialog has already put H3 into its section when it answers cancel. Reading H2 afterwards
  // shows that the edit was made on a copy.
  EXPECT_FALSE(view->OnEditPipeClass());
  ASSERT_TRUE(grid->GetCurrentClass(written));
  EXPECT_EQ(written.GetSekeyword(), L"H2");
}

TEST_F(ViewCommandsTest, TheDuplicateCheckReportsTheFirstSharedCodeAcrossShapes) {
  Show();
  // With the fixture's class alone there is no shared code, which gives the message of a completed
  // check.
  EXPECT_TRUE(view->OnDuplicateCheck());
  EXPECT_EQ(ui.Last(), L"Completed duplication check for Section code.");

  AddClass(L"U", kQcShapeUBox, {1});
  AddClass(L"E", kQcShapeEgg, {1});
  // The egg's code is the pipe's (H150); the U's differs only in case.
  auto egg = doc->ReadRowByShape(kQcShapeEgg, [&] {
    IdList ids;
    doc->GetStore()->GetEggIdList(ids);
    return ids.front();
  }());
  doc->WriteRowText(kQcShapeEgg, egg->GetId(), L"egname", L"H150");
  IdList ubox;
  doc->GetStore()->GetUboxIdList(ubox);
  // A comparison that ignored case would also find this row; it is there to show that h150 and
  // H150 count as different codes.
  doc->WriteRowText(kQcShapeUBox, ubox.front(), L"ubname", L"h150");
  ui.boxes.clear();
  EXPECT_FALSE(view->OnDuplicateCheck());
  // One box means that the check ends at the duplicate and does not go on to report completion.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.Last(), L"Section codes [H150] are duplicated.");
}

TEST_F(ViewCommandsTest, TheMoveDirectionOutlivesTheGridAndTheSwitchToggles) {
  Show();
  view->SetMoveDirection(3);
  EXPECT_EQ(grid->GetEnterDirection(), 3);
  MakeGrid();  // a new document
  // The new grid was never told about direction 3. It can have it only from the view, which keeps
  // the value and hands it over when the grid is attached.
  EXPECT_EQ(grid->GetEnterDirection(), 3);
  view->SetMoveDirection(1);
  EXPECT_EQ(grid->GetEnterDirection(), 1);

  EXPECT_FALSE(view->IsCalcOnInput());
  view->ToggleCalcOnInput();
  EXPECT_TRUE(view->IsCalcOnInput());
  view->ToggleCalcOnInput();
  // The view's switch and the grid's own value must agree; 0 in the grid means off.
  EXPECT_EQ(grid->GetCalcOnInput(), 0);
}

TEST_F(ViewCommandsTest, TheGroupEditWritesOnlyOnOk) {
  Show();
  IdList groups;
  doc->GetSortedGroupIds(groups);
  const int32_t groupId = groups.front();
  // Changes the list and then answers false, as a cancel after editing. The name is changed in the
  // group and in each of its ranges because both store it. The direction check proves that the
  // view passes its move direction to the dialog.
  const auto rename = [](CQcGroupList& list, int direction) {
    EXPECT_EQ(direction, 3);
    list.Groups().front()->SetSgname(L"RENAMED");
    for (auto& range : list.Groups().front()->Ranges()) range->SetSrsecgroupname(L"RENAMED");
    return false;
  };
  view->SetMoveDirection(3);
  view->SetGroupDialog(rename);
  doc->SetModifiedFlag(false);
  EXPECT_FALSE(view->OnEditGroups());
  CQcSectGroup group;
  // The group is read from the document again, since the list given to the dialog has been changed
  // in either case.
  ASSERT_TRUE(doc->ReadGroup(groupId, group));
  EXPECT_EQ(group.GetSgname(), L"HGROUP");
  EXPECT_FALSE(doc->IsModified());

  // The same edit with the answer true: the rename's own false is dropped, so the answer is the
  // one thing that differs from the first run.
  view->SetGroupDialog([&](CQcGroupList& list, int direction) {
    rename(list, direction);
    return true;
  });
  EXPECT_TRUE(view->OnEditGroups());
  ASSERT_TRUE(doc->ReadGroup(groupId, group));
  EXPECT_EQ(group.GetSgname(), L"RENAMED");
  IdList ranges;
  ASSERT_TRUE(doc->GetSortedRangeIds(groupId, ranges));
  CQcSectGroupRec range;
  ASSERT_TRUE(doc->ReadRange(ranges.front(), range));
  EXPECT_EQ(range.GetSrsecgroupname(), L"RENAMED");
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(ViewCommandsTest, AGroupEditTheStoreRefusesStopsWith2093) {
  Show();
  // The range goes from the store while the dialog is open, so the delete of the edit fails.
  view->SetGroupDialog([this](CQcGroupList& list, int) {
    CQcSectGroupRec* range = list.Groups().front()->Ranges().front();
    EXPECT_TRUE(doc->GetStore()->DeleteSectGroupRecObject(range->GetId()));
    // With id 0 the listed range no longer stands for the stored one, so saving treats the old id
    // as removed and tries to delete a record that is already gone.
    range->SetId(0);
    return true;
  });
  doc->SetModifiedFlag(false);
  EXPECT_FALSE(view->OnEditGroups());
  EXPECT_EQ(ui.Last(), L"Failed to update the Pipe section DB group.");
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
  EXPECT_FALSE(doc->IsModified());
}

TEST(Infiltration, TheFormulaOfTheInitialValues) {
  EXPECT_NEAR(ComputeInfiltration(InfiltrationValues{}), 7.3265, 1e-12);
  // Different primes make a mixed-up factor visible: 2 * 3 + 5 * 7 + 11 is 52, while pairing a
  // with c and H with W would give 42.
  InfiltrationValues v;
  v.a = 2;
  v.H = 3;
  v.c = 5;
  v.W = 7;
  v.d = 11;
  EXPECT_DOUBLE_EQ(ComputeInfiltration(v), 2 * 3 + 5 * 7 + 11);
}

TEST_F(ViewCommandsTest, InfiltrationGoesOnlyIntoItsColumnUnderEachShapesKey) {
  struct Case {
    int32_t shape;
    const wchar_t* key;
  };
  // Each shape stores the infiltration under its own two-letter prefix, so a command that used one
  // fixed key would fail for the other four.
  const Case cases[] = {{kQcShapePipe, L"pepene"},
                        {kQcShapeCBox, L"cbpene"},
                        {kQcShapeOBox, L"obpene"},
                        {kQcShapeUBox, L"ubpene"},
                        {kQcShapeEgg, L"egpene"}};
  // Order 1 belongs to the fixture's pipe class, which is also why the loop skips that shape.
  int order = 2;
  for (const Case& c : cases)
    if (c.shape != kQcShapePipe) AddClass(std::wstring(L"S") + c.key, c.shape, {1, 2}, order++);
  Show();
  double assigned = 2.5;
  view->SetInfiltrationDialog([&](InfiltrationValues& v) {
    v.K = assigned;
    return true;
  });
  for (int tab = 0; tab < grid->GetNumberTabs(); ++tab) {
    grid->SetCurrentTab(grid->GetTabId(tab));
    const int32_t shape = grid->CurrentShape();
    const Case& c = *std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) { return k.shape == shape; });
    SCOPED_TRACE(c.key);
    // The column is counted from the right end; the assertion below stops the test if that
    // position no longer holds column 2124 for this shape.
    const int target = grid->CurrentColCount() - 15;
    ASSERT_EQ(CMyCug::ShapeColumns(shape)[target], 2124u);
    grid->ClearSelections();
    EXPECT_FALSE(view->IsPercolationRatioEnabled());
    // Three columns of the first row: the infiltration and its two neighbours.
    grid->SelectRange(target - 1, 0, target + 1, 0);
    EXPECT_TRUE(view->IsPercolationRatioEnabled());
    // This pointer is taken before the command and read again after it, so the new value has to
    // appear in the same record.
    const CPipeObject* record = doc->RowRecordOriginal(shape, grid->GetRowKey(0));
    ASSERT_NE(record, nullptr);
    // The first two letters of the key, such as "cb" from "cbpene", joined to a column's suffix
    // give the key of a neighbouring column.
    const std::wstring prefix = std::wstring(c.key).substr(0, 2);
    const std::wstring left = record->GetSubAttribute(prefix + CMyCug::ColumnSuffix(CMyCug::ShapeColumns(shape)[target - 1]));
    const std::wstring right = record->GetSubAttribute(prefix + CMyCug::ColumnSuffix(CMyCug::ShapeColumns(shape)[target + 1]));
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(view->OnPercolationRatio());
    EXPECT_EQ(record->GetSubAttribute(c.key), L"2.5000000000000");
    EXPECT_EQ(record->GetSubAttribute(prefix + CMyCug::ColumnSuffix(CMyCug::ShapeColumns(shape)[target - 1])), left);
    EXPECT_EQ(record->GetSubAttribute(prefix + CMyCug::ColumnSuffix(CMyCug::ShapeColumns(shape)[target + 1])), right);
    // The record holds thirteen decimals but the cell may show fewer, so the cell is compared as a
    // number.
    EXPECT_DOUBLE_EQ(std::wcstod(grid->QuickGetText(target, 0).c_str(), nullptr), 2.5);
    if (grid->GetNumberRows() > 1)  // the second row was not selected
      EXPECT_NE(doc->RowRecordOriginal(shape, grid->GetRowKey(1))->GetSubAttribute(c.key), L"2.5000000000000");
    EXPECT_TRUE(doc->IsModified());
  }
  // OK without "Calculation" hands on the K the dialog opened with: 0.
  grid->SetCurrentTab(grid->GetTabId(0));
  grid->SelectRange(grid->CurrentColCount() - 15, 0, grid->CurrentColCount() - 15, 0);
  view->SetInfiltrationDialog([](InfiltrationValues&) { return true; });
  ASSERT_TRUE(view->OnPercolationRatio());
  // The first pass left 2.5 in this row, so the zero shows that OK overwrites the stored value
  // even when nothing was calculated.
  EXPECT_EQ(doc->RowRecordOriginal(kQcShapePipe, grid->GetRowKey(0))->GetSubAttribute(L"pepene"), L"0.0000000000000");
}

}  // namespace
}  // namespace dw::conduit::test
