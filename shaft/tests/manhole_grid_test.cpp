// The manhole catalogue grid over a headless view and the in-memory clipboard: loading, commits
// by caption, check cells, the input orders of inserted, deleted and pasted rows, held rows,
// the lock flag, the heading widths, import rows and the infiltration fill.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "base/tests/locale_helper.h"
#include "grid/tests/typed_number_columns.h"
#include "grid/tests/typing.h"
#include "grid/ug_clipboard.h"
#include "records/base/pipe_object.h"
#include "shaft/model/mh_cug.h"
#include "shaft/tests/shaft_fixture.h"

namespace dw::shaft::test {
namespace {

class MhCugView : public IUGView {
 public:
  int VisibleRows() const override { return 20; }
  int CellAreaWidth() const override { return 800; }
  void Refresh() override {}
  void RefreshCells(int, long, int, long) override {}
  void ShowEditor(int, long, const std::wstring& text) override {
    editor = text;
    editing = true;
  }
  void HideEditor() override {}
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
  std::wstring editor;
  bool editing = false;
};

struct ManholeGridTest : ShaftDocTest {
  CUGFakeClipboard clipboard;
  MhCugView view;
  std::unique_ptr<MyCug> grid;
  void Show() {
    grid = std::make_unique<MyCug>(doc.get());
    grid->SetClipboard(&clipboard);
    grid->SetTextMeasure([](const std::wstring& text) { return text == L"Width" ? 100 : text == L"Vertical size" ? 200 : 10; });
    grid->AttachView(&view);
  }
  void TearDown() override {
    grid.reset();
    ShaftDocTest::TearDown();
  }
  static int Col(uint32_t caption) {
    const auto& ids = MyCug::Columns();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == caption) return static_cast<int>(i);
    return -1;
  }
  bool Type(uint32_t caption, long row, const std::wstring& text) {
    grid->GotoCell(Col(caption), row);
    grid->StartEdit();
    return grid->FinishEdit(text, false);
  }
  std::wstring Cell(long row, const wchar_t* key) { return Stored(grid->GetRowKey(row), key); }
  std::vector<int32_t> GridOrders() {
    std::vector<int32_t> orders;
    for (long r = 0; r < grid->GetNumberRows(); ++r)
      orders.push_back(static_cast<int32_t>(std::wcstol(grid->QuickGetText(0, r).c_str(), nullptr, 10)));
    return orders;
  }
  std::vector<std::wstring> GridCodes() {
    std::vector<std::wstring> codes;
    for (long r = 0; r < grid->GetNumberRows(); ++r) codes.push_back(grid->QuickGetText(1, r));
    return codes;
  }
  void SelectRows(std::initializer_list<long> rows) {
    grid->ClearSelections();
    grid->SetHighlightRow(true);
    for (long r : rows) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
  }
  void SelectCell(int col, long row) {
    grid->SetHighlightRow(false);
    grid->ClearSelections();
    grid->GotoCell(col, row);
    grid->SelectRange(col, row, col, row);
  }
};

TEST_F(ManholeGridTest, RowsFollowTheOrderAndCommitsGoToTheKeyOfTheirCaption) {
  doc->WriteTextAttribute(1, 2049, L"M1");
  AddManholes({4, 2, 3});
  Show();
  ASSERT_EQ(grid->GetNumberCols(), 32);
  EXPECT_EQ(grid->GetNumberTabs(), 0);
  EXPECT_EQ(GridCodes(), (std::vector<std::wstring>{L"M1", L"M2", L"M3", L"M4"}));
  // Width mode 1: a heading 100 units wide gets 75, one of 200 gets 160.
  EXPECT_EQ(grid->GetColWidth(Col(2052)), 75);
  EXPECT_EQ(grid->GetColWidth(Col(2051)), 160);

  ASSERT_TRUE(Type(2051, 1, L"1.5"));
  EXPECT_EQ(Cell(1, L"mhheight"), L"1.5000000000000");
  ASSERT_TRUE(Type(2049, 1, L"B-2"));
  EXPECT_EQ(Cell(1, L"mhcode"), L"B-2");
  ASSERT_TRUE(Type(2093, 1, L"maker"));
  EXPECT_EQ(Cell(1, L"mhmaker"), L"maker");
  EXPECT_TRUE(doc->IsModified());

  // Check cells store "1" or "0", from the box and from a paste alike.
  EXPECT_EQ(grid->OnCellTypeNotify(0, Col(2111), 2, UGCT_CHECKBOXSET, 1), 1);
  EXPECT_EQ(Cell(2, L"mhdepflg"), L"1");
  EXPECT_EQ(grid->OnCellTypeNotify(0, Col(2060), 2, UGCT_CHECKBOXSET, 5), 1);
  EXPECT_EQ(Cell(2, L"mhsubsecflg"), L"1");
  grid->OnCellTypeNotify(0, Col(2111), 2, UGCT_CHECKBOXSET, 0);
  EXPECT_EQ(Cell(2, L"mhdepflg"), L"0");
  // Delete on a check cell clears it and stores "0" without starting an edit.
  SelectCell(Col(2060), 2);
  grid->OnEditDelete();
  EXPECT_EQ(Cell(2, L"mhsubsecflg"), L"0");
  EXPECT_FALSE(grid->IsEditing());
  // A double click the control handled already starts no edit.
  grid->OnDClicked(Col(2050), 2, true);
  EXPECT_FALSE(grid->IsEditing());
  grid->OnDClicked(Col(2050), 2, false);
  EXPECT_TRUE(grid->IsEditing());
}

// A height typed with a decimal comma is refused whole and the old height kept; one typed with
// an input method's full-width digits and point is the number it reads as.
TEST_F(ManholeGridTest, ATypedHeightIsReadWhole) {
  AddManholes({2});
  Show();
  ASSERT_TRUE(Type(2051, 0, L"1.5"));
  for (const char* locale : dw::test::kEveryLocale) {
    ASSERT_TRUE(dw::test::UseLocale(locale)) << locale;
    ui.boxes.clear();
    grid->GotoCell(Col(2051), 0);
    dw::test::TypeIntoCell(*grid, L"2,5");
    EXPECT_TRUE(dw::test::CommitTypedCell(*grid));
    EXPECT_EQ(Cell(0, L"mhheight"), L"1.5000000000000") << locale;
    ASSERT_EQ(ui.boxes.size(), 1u) << locale;
    EXPECT_NE(ui.boxes[0].text.find(L"\"2,5\" is not a number"), std::wstring::npos);
    dw::test::TypeIntoCell(*grid, L"\uFF12\uFF0E\uFF15");
    EXPECT_TRUE(dw::test::CommitTypedCell(*grid));
    EXPECT_EQ(Cell(0, L"mhheight"), L"2.5000000000000") << locale;
    ASSERT_TRUE(Type(2051, 0, L"1.5"));
  }
  std::setlocale(LC_ALL, "C");
}

// Every number column of the grid's column table with the entries of a Japanese and a German
// desktop.
TEST_F(ManholeGridTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  AddManholes({2});
  Show();
  const dw::test::TypedNumberHost host{[this] { ui.boxes.clear(); },
                                       [this] {
                                         std::wstring all;
                                         for (const auto& box : ui.boxes) all += box.text + L"\n";
                                         return all;
                                       },
                                       [this](int col) { return grid->QuickGetText(col, -1); },
                                       [this](long row) { grid->RefreshRow(row, 0, grid->GetRowKey(row), {}); }};
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, host), 3);
}

TEST_F(ManholeGridTest, ACopiedCheckPastesItsStateOntoEveryCheckCell) {
  AddManholes({2, 3});
  Show();
  grid->OnCellTypeNotify(0, Col(2111), 0, UGCT_CHECKBOXSET, 1);
  grid->QuickSetBool(Col(2111), 0, true);
  SelectCell(Col(2111), 0);
  ASSERT_TRUE(grid->CopyCell());
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock("mhcheckbox", &bytes));
  int32_t state = 0;
  ASSERT_EQ(bytes.size(), 4u);
  std::memcpy(&state, bytes.data(), 4);
  EXPECT_EQ(state, 1);
  grid->ClearSelections();
  grid->SelectRange(Col(2111), 1, Col(2111), 2);
  grid->SelectRange(Col(2060), 1, Col(2060), 1);
  ASSERT_TRUE(grid->CanPaste());
  grid->OnEditPaste();
  EXPECT_EQ(Cell(1, L"mhdepflg"), L"1");
  EXPECT_EQ(Cell(2, L"mhdepflg"), L"1");
  EXPECT_EQ(Cell(1, L"mhsubsecflg"), L"1");
  // A text cell accepts any copied text; a check copy does not go onto a number cell.
  SelectCell(Col(2051), 1);
  EXPECT_FALSE(grid->CanPaste());
}

TEST_F(ManholeGridTest, LockPanesStartsLockedAndCutCopiesThenClearsTheCell) {
  AddManholes({2});
  Show();
  SelectCell(Col(2050), 1);
  qcgrid::CQcCmdUI ui;
  grid->OnUpdateToggleLock(ui);
  EXPECT_TRUE(ui.enabled);
  EXPECT_EQ(ui.text, L"Unlock Panes(&L)\tCtrl+L");
  grid->OnToggleLock();
  EXPECT_EQ(grid->GetLockedColumns(), 0);
  grid->OnUpdateToggleLock(ui);
  EXPECT_EQ(ui.text, L"Lock Panes(&L)\tCtrl+L");

  ASSERT_TRUE(Type(2050, 1, L"name"));
  SelectCell(Col(2050), 1);
  grid->OnEditCut();
  std::string bytes;
  EXPECT_TRUE(clipboard.GetBlock("mhstring", &bytes));
  EXPECT_TRUE(grid->IsEditing());
  EXPECT_EQ(grid->GetEditText(), L"");
  qcgrid::CQcCmdUI del;
  grid->OnUpdateEditDelete(del);
  EXPECT_EQ(del.text, L"Clear the value(&D)\tDel");
}

TEST_F(ManholeGridTest, InsertingDeletingAndPastingKeepTheOrders) {
  AddManholes({2, 3, 4, 5});
  Show();
  // Sorted by order ascending: an insert renumbers 1..N from the top.
  grid->GotoCell(1, 2);
  grid->OnInsertRow();
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(StoredOrders(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  // Deleting the row of order 3 closes up the rest.
  SelectRows({2});
  grid->OnEditDelete();
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(StoredOrders(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

  // Descending: N..1 from the top.
  grid->GetTab()->SetSort(0, 0, false);
  SelectCell(1, 0);
  grid->OnInsertRow();
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{6, 5, 4, 3, 2, 1}));
  // Sorted by another column: the new record gets the row count, the rest stay.
  grid->GetTab()->SetSort(0, 1, true);
  SelectCell(1, 0);
  grid->OnInsertRow();
  EXPECT_EQ(grid->QuickGetText(0, 0), L"7");
  EXPECT_EQ(Cell(0, L"order"), L"7");
}

TEST_F(ManholeGridTest, HeldRowsPasteTwiceInTheirOrderWithTheirComment) {
  AddManholes({2, 3, 4});
  Show();
  const std::wstring second = grid->QuickGetText(1, 1), third = grid->QuickGetText(1, 2);
  doc->WriteTextAttribute(grid->GetRowKey(1), 2094, L"kept comment");
  SelectRows({1, 2});
  grid->OnEditCopy();
  ASSERT_EQ(grid->RowClipboardSize(), 2u);
  SelectRows({0});
  grid->PasteRowClipboardAt(0);
  grid->PasteRowClipboardAt(0);
  EXPECT_EQ(grid->RowClipboardSize(), 2u);
  ASSERT_EQ(grid->GetNumberRows(), 8);
  const std::vector<std::wstring> codes = GridCodes();
  EXPECT_EQ(std::vector<std::wstring>(codes.begin(), codes.begin() + 4),
            (std::vector<std::wstring>{second, third, second, third}));
  EXPECT_EQ(Cell(0, L"mhcomment"), L"kept comment");
  EXPECT_EQ(Cell(2, L"mhcomment"), L"kept comment");
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(StoredOrders(), GridOrders());
}

TEST_F(ManholeGridTest, ARightClickOnARowHeadingSelectsThatRowOrAddsToTheSelectedOnes) {
  AddManholes({2, 3, 4});
  Show();
  SelectCell(2, 0);
  EXPECT_TRUE(grid->OnMenuStart(-1, 2, UG_SIDEHEADING));
  EXPECT_TRUE(grid->IsHighlightRow());
  EXPECT_EQ(grid->GetCurrentRow(), 2);
  EXPECT_TRUE(grid->IsSelected(31, 2));
  EXPECT_FALSE(grid->IsSelected(2, 0));
  // In whole-row mode a selected row keeps the others selected; an unselected one starts anew.
  grid->SelectRange(0, 1, 31, 1);
  EXPECT_TRUE(grid->OnMenuStart(-1, 1, UG_SIDEHEADING));
  EXPECT_TRUE(grid->IsSelected(0, 2));
  EXPECT_TRUE(grid->OnMenuStart(-1, 3, UG_SIDEHEADING));
  EXPECT_FALSE(grid->IsSelected(0, 2));
  EXPECT_TRUE(grid->IsSelected(0, 3));
  // Delete then removes the row the menu was opened on.
  const int32_t key = grid->GetRowKey(3);
  grid->OnEditDelete();
  EXPECT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(doc->ManholeRecord(key), nullptr);
}

TEST_F(ManholeGridTest, ARefusedDeletionKeepsItsRowItsRecordAndEveryOrder) {
  AddManholes({2, 3, 4, 5});
  Show();
  doc->refuse = grid->GetRowKey(1);
  SelectRows({1, 3});
  grid->OnEditDelete();
  ASSERT_EQ(grid->GetNumberRows(), 4);
  EXPECT_EQ(grid->GetRowKey(1), doc->refuse);
  EXPECT_NE(doc->ManholeRecord(doc->refuse), nullptr);
  EXPECT_EQ(ui.Last(), L"Failed to remove the Manhole record.");
  EXPECT_EQ(GridOrders(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(StoredOrders(), (std::vector<int32_t>{1, 2, 3, 4}));
  SelectRows({1});
  grid->OnEditDelete();
  EXPECT_EQ(grid->GetNumberRows(), 4);
  EXPECT_EQ(StoredOrders(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(ManholeGridTest, ImportedRowsAndTheInfiltrationFill) {
  Show();
  const std::vector<int32_t> ids = AddManholes({2, 3});
  ASSERT_TRUE(grid->AppendRecordRows(IdList(ids.begin(), ids.end())));
  EXPECT_EQ(GridCodes(), (std::vector<std::wstring>{L"", L"M2", L"M3"}));
  EXPECT_FALSE(grid->AppendRecordRows(IdList{99999}));
  EXPECT_EQ(ui.Last(), L"Error reading from Manhole data.");

  // Only selected cells of column 30 take k; other cells change nothing but still modify.
  doc->SetModifiedFlag(false);
  SelectCell(Col(2051), 0);
  ASSERT_TRUE(grid->SetInfiltrationOfSelection(2.5));
  EXPECT_EQ(Cell(0, L"mhheight"), L"0.0000000000000");
  EXPECT_EQ(Cell(0, L"mhpene"), L"0.0000000000000");
  EXPECT_TRUE(doc->IsModified());
  qcgrid::CQcCmdUI ui30;
  grid->OnUpdatePercolationRatio(ui30);
  EXPECT_FALSE(ui30.enabled);
  grid->ClearSelections();
  grid->SelectRange(30, 0, 30, 2);
  grid->OnUpdatePercolationRatio(ui30);
  EXPECT_TRUE(ui30.enabled);
  ASSERT_TRUE(grid->SetInfiltrationOfSelection(2.5));
  for (long r = 0; r < 3; ++r) EXPECT_EQ(Cell(r, L"mhpene"), L"2.5000000000000");
  EXPECT_EQ(grid->QuickGetText(30, 2), L"2.5000");
}

}  // namespace
}  // namespace dw::shaft::test
