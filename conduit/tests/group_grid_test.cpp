// The group dialog's grid over a group list: the 64-tab limit, temporary ids, deletion marks,
// the row clipboard between groups, orders under either sort direction, group add, delete and
// rename, and the edited list written back to the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conduit/model/pipe_group_grid.h"
#include "conduit/tests/view_fixture.h"

namespace dw::conduit::test {
namespace {

// Runs the group grid against a group list held in memory and compares the shown cells with the
// list's own objects. A test fills the list through AddListGroup, or from the document through
// BuildGroupList, before it calls Show. The grid works on that list by pointer, so an edit is
// visible at once in the groups and ranges a test still refers to. The id carries the state: above
// zero is stored, below zero is new, zero is marked as deleted. Only the last test takes the edits
// on to the store.
struct GroupGridTest : ConduitDocTest {
  CUGFakeClipboard clipboard;
  ViewCugView window;
  CQcGroupList list;
  std::unique_ptr<CPipeGroupGird> grid;
  // Groups and ranges draw from this one counter, so no two share an id: a group with the keys H
  // and U takes 1000 for itself and 1001 and 1002 for its ranges.
  int32_t nextId = 1000;

  // A group as if read from the store (positive ids), with ranges of the class keys given.
  CQcSectGroup& AddListGroup(const std::wstring& name, const std::vector<std::wstring>& keys) {
    auto group = std::make_unique<CQcSectGroup>();
    group->SetId(nextId++);
    // The size is read before the group is added, so the first group gets order 1.
    group->SetOrder(static_cast<int32_t>(list.Groups().size()) + 1);
    group->SetSgname(name);
    int32_t order = 1;
    for (const std::wstring& key : keys) {
      // The group's list takes plain pointers, so the range is handed over to it and the test does
      // not delete it.
      auto* range = new CQcSectGroupRec;
      range->SetId(nextId++);
      range->SetOrder(order++);
      range->SetSrsecgroupname(name);
      range->SetSrsectionkey(key);
      group->Ranges().push_back(range);
    }
    list.Groups().push_back(std::move(group));
    // The list stores pointers to groups, so this reference survives later additions to the list.
    return *list.Groups().back();
  }
  void Show() {
    grid = std::make_unique<CPipeGroupGird>();
    grid->SetClipboard(&clipboard);
    grid->SetGroupList(&list);
    grid->SetRangeTemplate(CQcSectGroupRec());
    grid->AttachView(&window);
  }
  void TearDown() override {
    // The grid goes first because it holds a pointer to the list that is freed next.
    grid.reset();
    list.Free();
    ConduitDocTest::TearDown();
  }
  std::vector<std::wstring> Column(int col) {
    std::vector<std::wstring> texts;
    for (long r = 0; r < grid->GetNumberRows(); ++r) texts.push_back(grid->QuickGetText(col, r));
    return texts;
  }
  // Both ends are included, and each row is selected over its full width.
  void SelectRows(long first, long last) {
    grid->ClearSelections();
    grid->SetHighlightRow(true);
    grid->SelectRange(0, first, grid->GetNumberCols() - 1, last);
  }
};

TEST_F(GroupGridTest, SeventyGroupsShowTheFirstSixtyFourAndLeaveTheRest) {
  for (int i = 1; i <= 70; ++i) AddListGroup(L"G" + std::to_wstring(i), {L"H"});
  Show();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.Last(),
            L"The number of section DB group exceeded maximum 64 that's capable of editing. So it can be read until "
            L"maximum number 64.");
  EXPECT_EQ(grid->GetGroupTabCount(), 64);
  EXPECT_EQ(grid->GetTabLabel(63), L"G64");
  EXPECT_EQ(list.Groups().size(), 70u);
  EXPECT_EQ(list.Groups().back()->GetSgname(), L"G70");
  // A zero id here would mean that a group without a tab had been marked as deleted.
  EXPECT_GT(list.Groups().back()->GetId(), 0);
  // At the limit the call must fail before it touches the list, hence the unchanged count of 70
  // below.
  EXPECT_FALSE(grid->AddGroupTab(L"G71"));
  EXPECT_EQ(list.Groups().size(), 70u);
}

TEST_F(GroupGridTest, DeletedRangesAreMarkedOrDroppedAndTheOrdersCloseUp) {
  CQcSectGroup& group = AddListGroup(L"A", {L"H", L"U", L"E"});
  Show();
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"H", L"U", L"E"}));
  // A new row at the end: a temporary id and the next order.
  grid->AppendRow();
  ASSERT_TRUE(grid->OnRowAdded(3));
  CQcSectGroupRec* added = grid->RangeOfRow(3);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetId(), -1);
  EXPECT_EQ(added->GetOrder(), 4);
  EXPECT_EQ(added->GetSrsecgroupname(), L"A");
  ASSERT_EQ(group.Ranges().size(), 4u);

  // This pointer is still read after the deletion, which works only because a stored range is
  // marked and not freed.
  CQcSectGroupRec* stored = group.Ranges()[0];
  SelectRows(0, 0);
  grid->OnEditDelete();
  EXPECT_EQ(group.Ranges().size(), 4u);  // the stored range stays, marked
  EXPECT_EQ(stored->GetId(), 0);
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  // With H gone the rows are U, E and the added range, so row 2 is the one with the temporary id.
  SelectRows(2, 2);
  grid->OnEditDelete();
  EXPECT_EQ(group.Ranges().size(), 3u);  // the new one is gone
  // Three ranges remain in the list, but H has id 0, so only U and E count.
  EXPECT_EQ(CPipeGroupGird::CountLiveRanges(group), 2);
}

TEST_F(GroupGridTest, PastedRowsBelongToTheirGroupAndEachPasteIsNew) {
  AddListGroup(L"A", {L"H", L"U"});
  CQcSectGroup& b = AddListGroup(L"B", {L"E"});
  Show();
  SelectRows(0, 1);
  grid->OnEditCopy();
  grid->SetCurrentTab(grid->GetTabId(1));
  grid->GotoCell(1, 0);
  grid->OnEditPaste();
  grid->OnEditPaste();
  ASSERT_EQ(b.Ranges().size(), 5u);
  std::vector<int32_t> ids;
  for (const CQcSectGroupRec* range : b.Ranges()) {
    EXPECT_EQ(range->GetSrsecgroupname(), L"B");
    EXPECT_EQ(range->GetRecord(), nullptr);
    ids.push_back(range->GetId());
  }
  // Sorting puts equal ids side by side, so finding no equal neighbours proves that the second
  // paste did not reuse the ids of the first.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // Two pastes of two rows give four temporary ids; the fifth range is B's own E with its stored
  // id.
  EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](int32_t id) { return id < 0; }), 4);
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"H", L"U", L"H", L"U", L"E"}));
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
}

TEST_F(GroupGridTest, InsertingUnderADescendingOrderNumbersFromTheTop) {
  AddListGroup(L"A", {L"H", L"U", L"E"});
  Show();
  grid->GetTab()->SetSort(grid->CurrentTabIndex(), CPipeGroupGird::kOrderColumn, false);
  grid->GotoCell(1, 1);
  grid->OnInsertRow();
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"4", L"3", L"2", L"1"}));
  // The highest order was 3 before the insert, so the range itself must be renumbered, not just
  // the cell text.
  EXPECT_EQ(grid->RangeOfRow(0)->GetOrder(), 4);
}

TEST_F(GroupGridTest, GroupsAreAddedDeletedAndRenamed) {
  AddListGroup(L"A", {L"H"});
  CQcSectGroup& b = AddListGroup(L"B", {L"U", L"E"});
  CQcSectGroup& c = AddListGroup(L"C", {L"E"});
  Show();
  ASSERT_TRUE(grid->AddGroupTab(L"N"));
  EXPECT_EQ(grid->GetCurrentGroupName(), L"N");
  EXPECT_EQ(grid->GetCurrentGroupId(), -1);
  EXPECT_EQ(grid->GetNumberRows(), 1);  // it starts with an empty range
  EXPECT_EQ(list.Groups().back()->GetOrder(), 4);
  // The group took -1 and its first range -2: new groups and ranges share one sequence that counts
  // down.
  EXPECT_EQ(list.Groups().back()->Ranges().front()->GetId(), -2);
  // A new group that goes leaves the list with its ranges.
  ASSERT_TRUE(grid->DeleteCurrentGroup());
  EXPECT_EQ(list.Groups().size(), 3u);
  EXPECT_EQ(grid->GetGroupTabCount(), 3);

  // A stored group is marked with its shown ranges; the later groups close up.
  grid->SetCurrentTab(grid->GetTabId(1));
  ASSERT_EQ(grid->GetCurrentGroupName(), L"B");
  ASSERT_TRUE(grid->DeleteCurrentGroup());
  EXPECT_EQ(b.GetId(), 0);
  for (const CQcSectGroupRec* range : b.Ranges()) EXPECT_EQ(range->GetId(), 0);
  // C had order 3 and moves up into the place of B, although B is still in the list.
  EXPECT_EQ(c.GetOrder(), 2);
  EXPECT_EQ(grid->GetCurrentGroupName(), L"C");
  EXPECT_EQ(grid->CountLiveGroups(), 2);

  ASSERT_TRUE(grid->RenameCurrentGroup(L"C2"));
  EXPECT_EQ(c.GetSgname(), L"C2");
  // Ranges refer to their group by name, so a rename that missed them would cut them off from it.
  EXPECT_EQ(c.Ranges().front()->GetSrsecgroupname(), L"C2");
  EXPECT_EQ(grid->GetTabLabel(grid->CurrentTabIndex()), L"C2");
}

TEST_F(GroupGridTest, TheEditedListIsWrittenBackToTheStore) {
  // The new catalogue's group, plus a second stored group with two ranges.
  CQcSectGroup second;
  second.SetOrder(2);
  second.SetSgname(L"SECOND");
  ASSERT_TRUE(doc->CreateGroupRecord(second));
  for (int32_t order : {1, 2}) {
    CQcSectGroupRec range;
    range.SetOrder(order);
    // The name alone ties the range to its group; no group id is set on it.
    range.SetSrsecgroupname(L"SECOND");
    range.SetSrsectionkey(L"H");
    ASSERT_TRUE(doc->CreateRangeRecord(range));
  }
  ASSERT_TRUE(doc->BuildGroupList(list));
  Show();
  grid->SetCurrentTab(grid->GetTabId(1));
  ASSERT_TRUE(grid->DeleteCurrentGroup());
  // SECOND was the last tab, so its deletion leaves the first group current, and that is the one
  // renamed.
  ASSERT_TRUE(grid->RenameCurrentGroup(L"FIRST"));
  ASSERT_TRUE(grid->AddGroupTab(L"THIRD"));
  ASSERT_TRUE(grid->CommitText(0, 1, 0, L"H"));
  ASSERT_TRUE(doc->ApplyGroupList(list));
  // Everything below is read from the store, so the checks cannot pass on leftovers of the edited
  // list.
  list.Free();

  CObjectManager& store = *doc->GetStore();
  EXPECT_EQ(store.GetSectGroupId(L"SECOND"), 0);
  const int32_t first = store.GetSectGroupId(L"FIRST");
  const int32_t third = store.GetSectGroupId(L"THIRD");
  ASSERT_GT(first, 0);
  ASSERT_GT(third, 0);
  IdList ranges;
  ASSERT_TRUE(doc->GetSortedRangeIds(first, ranges));
  CQcSectGroupRec range;
  ASSERT_TRUE(doc->ReadRange(ranges.front(), range));
  EXPECT_EQ(range.GetSrsecgroupname(), L"FIRST");
  ASSERT_TRUE(doc->GetSortedRangeIds(third, ranges));
  ASSERT_EQ(ranges.size(), 1u);
  ASSERT_TRUE(doc->ReadRange(ranges.front(), range));
  EXPECT_EQ(range.GetSrsectionkey(), L"H");
  // No range of the deleted group is left behind.
  IdList all;
  store.GetSectGroupRecIdList(all);
  // THIRD holds one range, as checked above, so the other belongs to FIRST and both of SECOND's
  // are gone.
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(store.CheckIndexes(), "");
}

}  // namespace
}  // namespace dw::conduit::test
