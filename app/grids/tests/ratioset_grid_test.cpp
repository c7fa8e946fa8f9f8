// The coefficient-set grid over a project's store: the numbers it issues, what a deletion
// closes up and where (the sets, the area sets on request, never the flow methods), which
// sets may be deleted at all, and whole rows pasted as new sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grids/ratioset_grid.h"
#include "test_support/char_cell_measure.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "base/app/user_interface.h"
#include "grid/tests/typed_number_columns.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/ug_clipboard.h"

namespace dw::test {
namespace {

class RatiosetGridTest : public NetGridTest {
 protected:
  RatiosetGridTest() {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {10.0, 10.0});
  }
  int32_t Set(int number, const wchar_t* sewage = L"0.001") {
    const int32_t id = Net().Next();
    CRaitoSet* set = doc::test::Add<CRaitoSet>(Store(), id);
    set->WriteSubAttributeInt(L"rtnumber", number);
    set->WriteSubAttribute(L"rtsewageratio", sewage);
    set->WriteSubAttribute(L"rtscomment", FormatW(L"set %d", number));
    return id;
  }
  CAreaSet* AreaSetOf(int number) {
    return Net().AreaSet(Net().Spans(m_route).front(), FormatW(L"%d", number).c_str(), 1.0);
  }
  CQrrational* RationalOf(int number) {
    CQrrational* method = doc::test::Add<CQrrational>(Store(), Net().Next());
    method->WriteSubAttributeInt(L"qrratiosetnum", number);
    return method;
  }
  void Open() {
    m_grid = std::make_unique<CRatiosetGrid>();
    m_grid->SetSettings(&m_gridSettings);
    m_grid->SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    m_grid->SetDocument(m_doc.get(), this);
    m_grid->SetClipboard(&m_clipboard);
    m_grid->AttachView(&m_view);
  }
  // The sets as the grid shows them: "number:comment", row by row.
  std::vector<std::wstring> Shown() {
    std::vector<std::wstring> shown;
    for (long r = 0; r < m_grid->GetNumberRows(); ++r) shown.push_back(m_grid->QuickGetText(1, r) + L":" + m_grid->QuickGetText(9, r));
    return shown;
  }
  std::vector<int> StoredNumbers() {
    RecordPtrList<CRaitoSet> sets;
    Store().GetRaitoSetObjectListFromWeb(sets);
    std::vector<int> numbers;
    for (const CRaitoSet* s : sets) numbers.push_back(s->GetSubAttributeInt(L"rtnumber", 0));
    return numbers;
  }
  void DeleteRow(long row) {
    m_grid->ClearSelections();
    m_grid->SelectRange(0, row, 0, row);
    m_grid->DeleteSelectedRows();
  }

  int32_t m_web = 0;
  int32_t m_route = 0;
  CUGFakeClipboard m_clipboard;
  std::unique_ptr<CRatiosetGrid> m_grid;
};

TEST_F(RatiosetGridTest, NewSetsTakeTheLowestFreeNumberAndThePlaceholderTakesTheTemplate) {
  // The defaults file's set is the template of every new set.
  auto defaults = std::make_unique<CObDefault>(L"ratioset");
  defaults->GetSubattribute().SetAt(L"rtsewageratio", L"0.0025");
  defaults->GetSubattribute().SetAt(L"rtpopularatio", L"80");
  gpObDefManager->GetDefList().push_front(std::move(defaults));
  Open();
  ASSERT_EQ(1, m_grid->GetNumberRows());
  EXPECT_EQ(0, m_grid->GetRowObjectId(0));  // the placeholder
  m_grid->GotoCell(1, 0);
  m_grid->OnDClicked(1, 0, false);
  ASSERT_EQ(1, m_grid->GetNumberRows());
  ASSERT_NE(0, m_grid->GetRowObjectId(0));
  EXPECT_EQ(std::vector<int>{1}, StoredNumbers());
  EXPECT_EQ(L"1", m_grid->QuickGetText(0, 0));  // order
  // The "Grid decimal" values of the columns (8 and 2) stand over the table's 12 and 4.
  EXPECT_EQ(L"0.00250000", m_grid->QuickGetText(2, 0));
  EXPECT_EQ(L"80.00", m_grid->QuickGetText(3, 0));
  EXPECT_TRUE(m_doc->IsModified());
  gpObDefManager->GetDefList().pop_front();

  // With sets 1, 2 and 4 the next set is 3, the one after it 5.
  Set(2);
  Set(4);
  Open();
  ASSERT_EQ(3, m_grid->GetNumberRows());
  m_grid->AddRow();
  m_grid->AddRow();
  EXPECT_EQ((std::vector<int>{1, 2, 4, 3, 5}), StoredNumbers());
  EXPECT_EQ(L"5", m_grid->QuickGetText(0, 4));
  // Reopening numbers the input order 1..n in the store's order.
  Store().GetRaitoSetObjectOriginal(static_cast<int32_t>(m_grid->GetRowObjectId(1)))->WriteSubAttributeInt(L"order", 9);
  Open();
  for (long r = 0; r < 5; ++r) EXPECT_EQ(std::to_wstring(r + 1), m_grid->QuickGetText(0, r));
}

TEST_F(RatiosetGridTest, DeletionClosesUpNumbersWhereTheUserAgrees) {
  struct Case {
    const char* name;
    int sets;                 // sets 1..n
    int areaSetNumber;        // the one area set refers to it
    int rationalNumber;       // 0: no rational method
    MsgResult answer;         // to the one question, when asked
    const wchar_t* question;  // its start, empty when none is asked
    std::vector<int> numbers;
    int areaSetAfter;
    int rationalAfter;
  };
  const std::wstring permit = L"The numbers after the coefficient set data to be deleted are updated.\nDo you permit?";
  const std::wstring linkage =
      L"The numbers after the coefficient set data to be deleted are updated.\nDo you want to perform a area data "
      L"linkage update?";
  const Case cases[] = {
      {"highest in use, Yes", 3, 3, 3, MsgResult::Yes, permit.c_str(), {1, 2}, 2, 3},
      {"highest in use, No", 3, 3, 3, MsgResult::No, permit.c_str(), {1, 2, 3}, 3, 3},
      {"highest free, No", 4, 3, 0, MsgResult::No, linkage.c_str(), {1, 2, 3}, 3, 0},
      {"highest free, Yes", 4, 3, 0, MsgResult::Yes, linkage.c_str(), {1, 2, 3}, 2, 0},
      {"highest free, Cancel", 4, 3, 0, MsgResult::Cancel, linkage.c_str(), {1, 2, 3, 4}, 3, 0},
      {"nothing higher in use", 3, 1, 0, MsgResult::Yes, L"", {1, 2}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordPtrList<CRaitoSet> old;
    Store().GetRaitoSetObjectListFromWeb(old);
    for (CRaitoSet* s : old) Store().DeleteRaitoSetObject(static_cast<int32_t>(s->GetObjectId()));
    // The earlier cases' references go to number 0, below every set.
    RecordPtrList<CAreaSet> oldAreas;
    Store().GetAreaSetObjectListAll(oldAreas);
    for (CAreaSet* a : oldAreas) a->WriteSubAttributeInt(L"asratiosetnum", 0);
    RecordPtrList<CQrrational> oldMethods;
    Store().GetQrrationalObjectList(oldMethods);
    for (CQrrational* m : oldMethods) m->WriteSubAttributeInt(L"qrratiosetnum", 0);
    for (int n = 1; n <= c.sets; ++n) Set(n);
    CAreaSet* area = AreaSetOf(c.areaSetNumber);
    CQrrational* rational = c.rationalNumber != 0 ? RationalOf(c.rationalNumber) : nullptr;
    Open();
    m_ui.shownMessages.clear();
    m_ui.messageAnswers = {c.answer};
    DeleteRow(1);  // set 2
    const bool asked = std::wstring(c.question).size() > 0;
    ASSERT_EQ(asked ? 1u : 0u, m_ui.shownMessages.size());
    if (asked) {
      EXPECT_EQ(c.question, m_ui.shownMessages[0].text);
    }
    EXPECT_EQ(c.numbers, StoredNumbers());
    EXPECT_EQ(c.numbers.size(), static_cast<std::size_t>(m_grid->GetNumberRows()));
    for (std::size_t r = 0; r < c.numbers.size(); ++r)
      EXPECT_EQ(std::to_wstring(c.numbers[r]), m_grid->QuickGetText(1, static_cast<long>(r)));
    EXPECT_EQ(c.areaSetAfter, area->GetSubAttributeInt(L"asratiosetnum", 0));
    if (rational != nullptr) {
      EXPECT_EQ(c.rationalAfter, rational->GetSubAttributeInt(L"qrratiosetnum", 0));
    }
  }
}

TEST_F(RatiosetGridTest, ADeletionWithLinkageIsSavedAsAnOutsideReaderSeesIt) {
  const int32_t first = Set(1);
  Set(2);
  const int32_t third = Set(3);
  const int32_t areaId = static_cast<int32_t>(AreaSetOf(3)->GetObjectId());
  Open();
  m_ui.messageAnswers = {MsgResult::Yes};
  DeleteRow(1);
  EXPECT_EQ("1\n", SavedAttribute("ratioset", first, "rtnumber"));
  EXPECT_EQ("2\n", SavedAttribute("ratioset", third, "rtnumber"));
  EXPECT_EQ("2\n", SavedAttribute("areaset", areaId, "asratiosetnum"));
}

TEST_F(RatiosetGridTest, ASetInUseCannotBeDeletedAndTheReferencesAreCountedOncePerChange) {
  Set(1);
  Set(2);
  Set(3);
  CAreaSet* area = AreaSetOf(2);
  Open();
  HxCmdState state;
  const auto deleteState = [&](long row) {
    m_grid->ClearSelections();
    m_grid->SelectRange(0, row, 0, row);
    m_grid->RouteCommand(kHxCmdDeleteRow, &state);
    return state.enabled;
  };
  EXPECT_TRUE(deleteState(0));
  EXPECT_FALSE(deleteState(1));  // set 2 is referred to
  EXPECT_TRUE(deleteState(2));
  for (int i = 0; i < 50; ++i) deleteState(i % 3);
  EXPECT_EQ(1, m_grid->GetUsageCountRuns());
  EXPECT_EQ(1, m_grid->GetNumberUsage(2));
  EXPECT_EQ(2, m_grid->GetNumberUsage(1));
  EXPECT_EQ(0, m_grid->GetNumberUsage(3));
  // A change elsewhere is heard of: the next update counts again, and only once.
  area->WriteSubAttributeInt(L"asratiosetnum", 3);
  m_grid->InvalidateNumberUsage();
  EXPECT_TRUE(deleteState(1));
  EXPECT_FALSE(deleteState(2));
  EXPECT_EQ(2, m_grid->GetUsageCountRuns());
  // A method's reference counts as well.
  RationalOf(1);
  m_grid->InvalidateNumberUsage();
  EXPECT_FALSE(deleteState(0));
  // Deleting a set drops the count (the area sets' numbers may have moved).
  m_ui.messageAnswers = {MsgResult::Yes};
  DeleteRow(1);
  EXPECT_EQ(2, area->GetSubAttributeInt(L"asratiosetnum", 0));
  EXPECT_EQ(1, m_grid->GetNumberUsage(2));
  EXPECT_EQ(4, m_grid->GetUsageCountRuns());
}

TEST_F(RatiosetGridTest, PastedWholeRowsBecomeNewSetsAtTheEnd) {
  Set(1, L"0.5");
  Set(2, L"0.7");
  Set(3, L"0.9");
  Open();
  m_grid->SetHighlightRow(true);
  m_grid->SelectRange(0, 0, m_grid->GetNumberCols() - 1, 1);
  m_grid->OnEditCopy();
  m_grid->SelectRowAt(2);
  m_grid->OnEditPaste();
  ASSERT_EQ(5, m_grid->GetNumberRows());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), StoredNumbers());
  for (long r = 0; r < 5; ++r) EXPECT_EQ(std::to_wstring(r + 1), m_grid->QuickGetText(0, r));
  EXPECT_EQ(L"0.50000000", m_grid->QuickGetText(2, 3));
  EXPECT_EQ(L"set 2", m_grid->QuickGetText(9, 4));  // the comment comes along
  // A deleted copied set leaves the clipboard; text paste into a cell still works.
  m_ui.messageAnswers = {MsgResult::Yes};
  DeleteRow(0);
  EXPECT_FALSE(m_clipboard.HasFormat("ratioset"));
}

// Every number column of a coefficient set with the entries of a Japanese and a German desktop:
// each stored whole or refused naming the column, the old value kept.
TEST_F(RatiosetGridTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  Set(1);
  Set(2);
  Open();
  ASSERT_GE(m_grid->GetNumberRows(), 2);
  CRatiosetGrid& grid = *m_grid;
  const TypedNumberHost host = TypedNumberHostOf(grid);
  EXPECT_GE(TypeEveryEntryIntoEveryNumberColumn(grid, 1, host), 3);
}

}  // namespace
}  // namespace dw::test
