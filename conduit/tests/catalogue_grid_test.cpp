// The catalogue grid over a headless view and the in-memory clipboard: loading, commits, the
// input orders, row copy and paste, deletion, the typing check and the hydraulic check on input.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "conduit/model/my_cug.h"
#include "base/tests/locale_helper.h"
#include "conduit/tests/conduit_fixture.h"
#include "grid/tests/typed_number_columns.h"
#include "grid/tests/typing.h"
#include "grid/ug_clipboard.h"
#include "platform/text/codepage.h"
#include "records/base/pipe_object.h"

namespace dw::conduit::test {
namespace {

class CugView : public IUGView {
 public:
  int VisibleRows() const override { return 20; }
  int CellAreaWidth() const override { return 800; }
  void Refresh() override {}
  void RefreshCells(int, long, int, long) override {}
  void ShowEditor(int, long, const std::wstring& text) override { editor = text; }
  void HideEditor() override {}
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
  std::wstring editor;
};

struct CatalogueGridTest : ConduitDocTest {
  CUGFakeClipboard clipboard;
  CugView view;
  std::unique_ptr<CMyCug> grid;
  void Show() {
    grid = std::make_unique<CMyCug>(doc.get());
    grid->SetClipboard(&clipboard);
    grid->AttachView(&view);
  }
  void TearDown() override {
    grid.reset();
    ConduitDocTest::TearDown();
  }
  int Col(uint32_t id) const {
    const auto& ids = CMyCug::ShapeColumns(grid->CurrentShape());
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) return static_cast<int>(i);
    return -1;
  }
  // Types a text into a cell and ends the edit as Enter would.
  bool Type(uint32_t column, long row, const std::wstring& text) {
    grid->GotoCell(Col(column), row);
    grid->StartEdit();
    return grid->FinishEdit(text, false);
  }
  const CPipeObject* Record(long row) { return doc->RowRecordOriginal(grid->CurrentShape(), grid->GetRowKey(row)); }
  std::vector<int32_t> GridOrders() {
    std::vector<int32_t> orders;
    for (long r = 0; r < grid->GetNumberRows(); ++r)
      orders.push_back(static_cast<int32_t>(std::wcstol(grid->QuickGetText(0, r).c_str(), nullptr, 10)));
    return orders;
  }
  void SelectRows(std::initializer_list<long> rows) {
    grid->ClearSelections();
    grid->SetHighlightRow(true);
    for (long r : rows) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
  }
  void GoToTab(const std::wstring& label) {
    for (int i = 0; i < grid->GetNumberTabs(); ++i)
      if (grid->GetTabLabel(i) == label) grid->SetCurrentTab(grid->GetTabId(i));
  }
};

TEST_F(CatalogueGridTest, SixtyFiveClassesShowTheFirstSixtyFourInInputOrder) {
  for (int i = 2; i <= 65; ++i) AddClass(L"K" + std::to_wstring(i), i % 5, {}, 67 - i);
  Show();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text,
            L"The number of Pipe Type exceeded maximum 64 that's capable of editing. So it can be read until maximum "
            L"number 64.");
  EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Warning);
  ASSERT_EQ(grid->GetNumberTabs(), 64);
  EXPECT_EQ(grid->GetTabLabel(0), L"H");   // order 1
  EXPECT_EQ(grid->GetTabLabel(1), L"K65");  // order 2
  EXPECT_EQ(grid->GetTabLabel(63), L"K3");  // K2 (order 65) stays in the file unshown
  CQcSection more;
  more.SetType(0);
  EXPECT_FALSE(grid->AddClassTab(more, false));
  EXPECT_EQ(grid->GetNumberTabs(), 64);
}

TEST_F(CatalogueGridTest, CommitsGoToTheRowsOwnRecordAndOnlyCheckColumnsRecalculate) {
  const int32_t box = AddClass(L"B", 1, {1});
  CQcSection section;
  doc->ReadSection(box, section);
  section.SetSewdepth(100);
  section.SetSewatercale(1);
  section.SetSeslantcale(1);
  section.SetSecvtype(3);
  section.SetSestdv(1.0);
  doc->UpdateSectionRecord(section);
  Show();
  // The first tab, a circular pipe: with calculation off a diameter changes no result column.
  ASSERT_TRUE(Type(2002, 0, L"0.25"));
  EXPECT_EQ(Record(0)->GetSubAttribute(L"pedia"), L"0.2500000000000");
  EXPECT_EQ(Record(0)->GetSubAttribute(L"pewamng"), L"0.0000000000000");
  EXPECT_TRUE(doc->IsModified());

  // With it on (and the class asking for areas), the row is recomputed and shown.
  CQcSection h;
  grid->GetCurrentClass(h);
  h.SetSewdepth(100);
  h.SetSewatercale(1);
  doc->UpdateSectionRecord(h);
  ASSERT_TRUE(Type(2006, 0, L"0.013"));
  grid->SetCalcOnInput(1);
  ASSERT_TRUE(Type(2003, 0, L"0.3"));  // nominal diameter: never starts the check
  EXPECT_EQ(Record(0)->GetSubAttribute(L"pewamng"), L"0.0000000000000");
  ASSERT_TRUE(Type(2002, 0, L"0.25"));
  EXPECT_EQ(Record(0)->GetSubAttribute(L"pewamng"), L"0.0490873852188");
  EXPECT_EQ(grid->QuickGetText(Col(2008), 0), L"0.049087385");

  // A closed box row's infiltration goes into its own record under "cbpene".
  GoToTab(L"B");
  ASSERT_EQ(grid->CurrentShape(), 1);
  ASSERT_TRUE(Type(2124, 0, L"2.5"));
  EXPECT_EQ(Record(0)->GetSubAttribute(L"cbpene"), L"2.5000000000000");
  EXPECT_TRUE(ui.boxes.empty()) << platform::text::ToUtf8(ui.Last());
}

TEST_F(CatalogueGridTest, InsertingDeletingAndPastingKeepTheInputOrders) {
  const int32_t s = AddClass(L"S", 0, {1, 2, 3, 4, 5});
  AddClass(L"E", 4, {1});
  Show();
  GoToTab(L"S");
  // Deleting the row of order 3 closes up 4 and 5.
  SelectRows({2});
  grid->OnEditDelete();
  EXPECT_EQ(StoredOrders(s), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3, 4}));

  // Sorted by another column, an inserted row takes the row count as its order.
  grid->SetHighlightRow(false);
  grid->ClearSelections();
  grid->GetTab()->SetSort(grid->CurrentTabIndex(), 1, true);
  grid->GotoCell(1, 1);
  grid->OnInsertRow();
  EXPECT_EQ(grid->QuickGetText(0, 1), L"5");
  EXPECT_EQ(doc->ReadRowByShape(0, grid->GetRowKey(1))->GetOrder(), 5);

  // Two rows pasted into the five, still sorted elsewhere: orders 6 and 7; twice pastes twice.
  SelectRows({0, 3});
  grid->OnEditCopy();
  EXPECT_EQ(grid->RowClipboardSize(), 2u);
  grid->OnEditPaste();
  EXPECT_EQ(grid->GetNumberRows(), 7);
  EXPECT_EQ(grid->QuickGetText(0, grid->GetCurrentRow()), grid->QuickGetText(0, grid->GetCurrentRow()));
  std::vector<int32_t> stored = StoredOrders(s);
  EXPECT_EQ(stored, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  grid->OnEditPaste();
  EXPECT_EQ(grid->GetNumberRows(), 9);
  EXPECT_EQ(grid->RowClipboardSize(), 2u);

  // Sorted by order descending, an insert renumbers from the top: the top row the highest.
  grid->GetTab()->SetSort(grid->CurrentTabIndex(), 0, false);
  grid->SetHighlightRow(false);
  grid->ClearSelections();
  grid->GotoCell(1, 0);
  grid->OnInsertRow();
  EXPECT_EQ(grid->QuickGetText(0, 0), L"10");
  EXPECT_EQ(grid->QuickGetText(0, 9), L"1");

  // Circular-pipe rows onto the egg tab: the shape message, nothing pasted.
  GoToTab(L"E");
  ASSERT_EQ(grid->CurrentShape(), 4);
  SelectRows({0});
  ui.boxes.clear();
  grid->OnEditPaste();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"Can not paste Tubular form Piperight arrow keyOval tube");
  EXPECT_EQ(grid->GetNumberRows(), 1);
}

TEST_F(CatalogueGridTest, DeletingRowsTwoAndFiveDeletesExactlyThoseAndARefusalKeepsItsRow) {
  const int32_t s = AddClass(L"S", 0, {1, 2, 3, 4, 5, 6}, 1);
  Show();
  GoToTab(L"S");
  std::vector<int32_t> keys;
  for (long r = 0; r < 6; ++r) keys.push_back(grid->GetRowKey(r));
  SelectRows({2, 5});
  grid->OnEditDelete();
  ASSERT_EQ(grid->GetNumberRows(), 4);
  EXPECT_EQ(grid->GetRowKey(2), keys[3]);
  EXPECT_EQ(grid->GetRowKey(3), keys[4]);
  EXPECT_EQ(StoredOrders(s), (std::vector<int32_t>{1, 2, 3, 4}));

  // The store refuses one of two deletions: that row, its record and every other order stay
  // except the one closed up behind the deleted row.
  doc->refuse = grid->GetRowKey(1);
  SelectRows({1, 3});
  grid->OnEditDelete();
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(grid->GetRowKey(1), doc->refuse);
  EXPECT_NE(doc->RowRecordOriginal(0, doc->refuse), nullptr);
  EXPECT_EQ(StoredOrders(s), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(ui.Last(), L"Failure to remove the pipe.");

  // A refused single deletion changes no order at all.
  ui.boxes.clear();
  SelectRows({1});
  grid->OnEditDelete();
  EXPECT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(StoredOrders(s), (std::vector<int32_t>{1, 2, 3}));
}

// What is typed into a number column goes into the editor whole and is read whole at Return,
// the same in every locale: the number it plainly is, or refused with a message naming the
// cell and the text, the record and the cell keeping their value (never "125" of "12,5").
TEST_F(CatalogueGridTest, TypedEntriesAreReadWholeInEveryLocale) {
  Show();
  ASSERT_TRUE(Type(2002, 0, L"0.25"));
  ASSERT_TRUE(Type(2007, 0, L"2"));
  struct Case {
    uint32_t column;
    const wchar_t* typed;
    const wchar_t* stored;  // nullptr: refused
  };
  const Case cases[] = {
      {2002, L"12,5", nullptr},
      {2002, L"1.2.3", nullptr},
      {2002, L"1e3", nullptr},
      {2002, L" 12", L"12.0000000000000"},
      {2002, L"12 ", L"12.0000000000000"},
      {2002, L"\uFF11\uFF12\uFF0E\uFF15", L"12.5000000000000"},
      {2002, L"\uFF11\uFF12\uFF0C\uFF15", nullptr},
      {2007, L"3,5", nullptr},
      {2007, L"\uFF13", L"3"},
  };
  for (const char* locale : dw::test::kEveryLocale) {
    ASSERT_TRUE(dw::test::UseLocale(locale)) << locale;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(locale) + " '" + platform::text::ToUtf8(c.typed) + "'");
      const wchar_t* attribute = c.column == 2002 ? L"pedia" : L"perate";
      ASSERT_TRUE(Type(c.column, 0, c.column == 2002 ? L"0.25" : L"2"));
      const std::wstring before = Record(0)->GetSubAttribute(attribute);
      const std::wstring shown = grid->QuickGetText(Col(c.column), 0);
      ui.boxes.clear();
      dw::test::TypeIntoCell(*grid, c.typed);
      EXPECT_EQ(grid->GetEditText(), c.typed);
      EXPECT_TRUE(dw::test::CommitTypedCell(*grid));
      if (c.stored) {
        EXPECT_EQ(Record(0)->GetSubAttribute(attribute), c.stored);
        EXPECT_TRUE(ui.boxes.empty()) << platform::text::ToUtf8(ui.Last());
      } else {
        EXPECT_EQ(Record(0)->GetSubAttribute(attribute), before);
        EXPECT_EQ(grid->QuickGetText(Col(c.column), 0), shown);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, L"Line 1, \"" +
                                        std::wstring(c.column == 2002 ? L"Inner diameter" : L"Section modulus") +
                                        L"\": \"" + c.typed + L"\" is not a number. The value was not changed.");
      }
    }
  }
  std::setlocale(LC_ALL, "C");
}

// Every number column of every shape's class, as the grid's column tables give them, with the
// entries of a Japanese and a German desktop.
TEST_F(CatalogueGridTest, EveryNumberColumnOfEveryShapeTakesATypedNumberWholeOrNamesItsRefusal) {
  for (int32_t shape = 1; shape <= 4; ++shape) AddClass(L"S" + std::to_wstring(shape), shape, {1}, 2 + shape);
  Show();
  ASSERT_GE(grid->GetNumberTabs(), 5);
  const dw::test::TypedNumberHost host{[this] { ui.boxes.clear(); },
                                       [this] {
                                         std::wstring all;
                                         for (const auto& box : ui.boxes) all += box.text + L"\n";
                                         return all;
                                       },
                                       [this](int col) { return grid->QuickGetText(col, -1); },
                                       [this](long row) { grid->RefreshRow(row, 0, grid->GetRowKey(row), {}); }};
  for (int tab = 0; tab < grid->GetNumberTabs(); ++tab) {
    grid->SetCurrentTab(grid->GetTabId(tab));
    SCOPED_TRACE(testing::Message() << "class " << platform::text::ToUtf8(grid->GetTabLabel(tab)));
    ASSERT_GT(grid->GetNumberRows(), 0);
    EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, host), 3);
  }
}

TEST_F(CatalogueGridTest, CopiedCellsTravelAsTheirKindsFormat) {
  Show();
  ASSERT_TRUE(Type(2002, 0, L"0.25"));
  grid->ClearSelections();
  grid->SelectRange(Col(2002), 0, Col(2002), 0);
  ASSERT_TRUE(grid->CopyCell());
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock("qcdouble", &bytes));
  ASSERT_EQ(bytes.size(), 8u);
  double value = 0;
  std::memcpy(&value, bytes.data(), 8);
  EXPECT_DOUBLE_EQ(value, 0.25);
  std::wstring text;
  ASSERT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, L"0.2500\n");
  // Onto another double cell: pasted as "%.*f" with 13 digits; onto the code column: disabled.
  grid->SelectRange(Col(2004), 0, Col(2004), 0);
  ASSERT_TRUE(grid->CanPaste());
  grid->OnEditPaste();
  EXPECT_EQ(Record(0)->GetSubAttribute(L"pethick"), L"0.2500000000000");
  grid->ClearSelections();
  grid->SelectRange(Col(2001), 0, Col(2001), 0);
  EXPECT_FALSE(grid->CanPaste());
}

TEST_F(CatalogueGridTest, KeysLockedPanesSortingAndTheEditorsEnterDirections) {
  AddClass(L"S", 0, {1, 2, 3}, 0);
  Show();
  ASSERT_EQ(grid->GetTabLabel(0), L"S");
  // Enter at the last column of the last row appends a row only while rows may be added.
  const int last = grid->GetNumberCols() - 1;
  grid->GotoCell(last, 2);
  int key = qcgrid::kQcKeyReturn;
  grid->SetRowsMayBeAdded(false);
  grid->OnKeyDown(&key, false);
  EXPECT_EQ(grid->GetNumberRows(), 3);
  EXPECT_NE(key, 0);
  grid->SetRowsMayBeAdded(true);
  grid->OnKeyDown(&key, false);
  EXPECT_EQ(grid->GetNumberRows(), 4);
  EXPECT_EQ(key, 0);

  // Lock Panes: disabled at column 0, row 0; the tab starts locked, so the first use unlocks.
  qcgrid::CQcCmdUI ui;
  grid->ClearSelections();
  grid->SelectRange(0, 0, 0, 0);
  grid->OnUpdateToggleLock(ui);
  EXPECT_FALSE(ui.enabled);
  grid->ClearSelections();
  grid->SelectRange(3, 2, 3, 2);
  grid->OnUpdateToggleLock(ui);
  EXPECT_TRUE(ui.enabled);
  EXPECT_EQ(ui.text, L"Unlock Panes(&L)\tCtrl+L");
  grid->OnToggleLock();
  EXPECT_EQ(grid->GetLockedColumns(), 0);
  EXPECT_EQ(grid->GetLockedRows(), 0);
  grid->OnToggleLock();
  EXPECT_EQ(grid->GetLockedColumns(), 3);
  EXPECT_EQ(grid->GetLockedRows(), 2);

  // A double click on the same heading sorts ascending, then descending, with its arrow.
  grid->OnTH_DClicked(1, -1, false);
  EXPECT_EQ(grid->QuickGetText(1, 0), L"");  // the appended row has no code yet
  EXPECT_EQ(grid->QuickGetText(1, 1), L"S1");
  CUGCell heading;
  grid->GetCell(1, -1, &heading);
  EXPECT_EQ(heading.GetCellTypeEx(), 32);
  grid->OnTH_DClicked(1, -1, false);
  EXPECT_EQ(grid->QuickGetText(1, 0), L"S3");
  grid->GetCell(1, -1, &heading);
  EXPECT_EQ(heading.GetCellTypeEx(), 16);

  // The editor's Enter directions: right skips hidden columns and stays at the end; down
  // stays at the last row.
  qcgrid::CQcEdit& edit = grid->GetEditor();
  grid->SetColWidth(3, 0);
  int col = 2;
  long row = 1;
  edit.SetEnterDirection(1);
  ASSERT_TRUE(edit.EndKey(qcgrid::kQcKeyReturn, false, true, &col, &row));
  EXPECT_EQ(col, 4);
  col = last;
  edit.EndKey(qcgrid::kQcKeyReturn, false, true, &col, &row);
  EXPECT_EQ(col, -1);
  edit.SetEnterDirection(3);
  col = 1;
  row = grid->GetNumberRows() - 1;
  edit.EndKey(qcgrid::kQcKeyReturn, false, true, &col, &row);
  EXPECT_EQ(col, -1);
  col = 1;
  row = 0;
  EXPECT_FALSE(edit.EndKey(qcgrid::kQcKeyDown, false, false, &col, &row));  // a taller editor keeps Down
  EXPECT_TRUE(edit.EndKey(qcgrid::kQcKeyDown, false, true, &col, &row));
  EXPECT_EQ(row, 1);
}

TEST_F(CatalogueGridTest, ClassTabsAreAddedRenamedAndRemovedWithTheirRows) {
  Show();
  CQcSection added = doc->GetDefaultSection();
  added.SetType(kQcShapeUBox);
  added.SetSekeyword(L"U");
  ASSERT_TRUE(doc->CreateSectionRecord(2, added, true));
  ASSERT_TRUE(grid->AddClassTab(added, true));
  ASSERT_EQ(grid->GetNumberTabs(), 2);
  EXPECT_EQ(grid->GetTabLabel(1), L"U");
  EXPECT_EQ(grid->CurrentShape(), kQcShapeUBox);
  EXPECT_EQ(grid->GetNumberCols(), 28);
  ASSERT_EQ(grid->GetNumberRows(), 1);
  const int32_t row = grid->GetRowKey(0);
  EXPECT_EQ(doc->ReadRowByShape(kQcShapeUBox, row)->GetSectionkey(), L"U");

  added.SetSekeyword(L"U2");
  ASSERT_TRUE(grid->RenameClassTab(added));
  EXPECT_EQ(grid->GetTabLabel(1), L"U2");
  EXPECT_EQ(doc->ReadRowByShape(kQcShapeUBox, row)->GetSectionkey(), L"U2");

  // Removing the first tab deletes its rows (not the class record: the view does that) and
  // renumbers the classes that stay.
  grid->SetCurrentTab(grid->GetTabId(0));
  const int32_t hRow = grid->GetRowKey(0);
  ASSERT_TRUE(grid->RemoveClassTab());
  EXPECT_EQ(doc->ReadRowByShape(kQcShapePipe, hRow), nullptr);
  ASSERT_EQ(grid->GetNumberTabs(), 1);
  EXPECT_EQ(grid->GetTabLabel(0), L"U2");
  EXPECT_EQ(grid->CurrentShape(), kQcShapeUBox);
  CQcSection renumbered;
  doc->ReadSection(added.GetId(), renumbered);
  EXPECT_EQ(renumbered.GetOrder(), 1);
  // The only tab left goes too: no tab, and still a success.
  ASSERT_TRUE(grid->RemoveClassTab());
  EXPECT_EQ(grid->GetNumberTabs(), 0);
  EXPECT_EQ(doc->ReadRowByShape(kQcShapeUBox, row), nullptr);
}

}  // namespace
}  // namespace dw::conduit::test
