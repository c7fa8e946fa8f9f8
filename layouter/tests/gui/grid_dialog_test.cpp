// The grid dialog bases over a small record grid: the insert toolbar and its commands reaching
// the grid (toolbar, popup menu, keys), the update states and texts, Lock Window Frame, the
// cursor direction kept in "Cell Move Mode", Cut, the grid settings at set-up, column fitting,
// the layout saved on closing, and a refused clear reported in the main frame's output pane.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/toolbar.h>


#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/registry/reg_value.h"
#include "layouter/model/grid_commands.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/tests/gui/layouter_windows_fixture.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/output_pane.h"
#include "grid/ug_clipboard.h"
#include "grid/ug_window.h"
#include "platform/registry/registry.h"
#include "test_support/language_scope.h"
#include "widgets/app/toolkit_command_ids.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

enum : int { DG_ORDER = 0, DG_NAME = 1, DG_KIND = 2 };

// Records with an order, a name (an empty name is refused) and a kind from a list.
class CDialogTestGrid : public ly::CDwlayouterGrid {
 public:
  struct Row {
    int32_t order;
    std::wstring name;
    int32_t kind;
  };
  explicit CDialogTestGrid(int rows) {
    for (int i = 0; i < rows; ++i) records.push_back({i + 1, L"name " + std::to_wstring(i + 1), 0});
    m_addRow = true;
    m_insertAbove = true;
    auto& defs = ColumnDefs();
    defs.emplace_back(ly::kOrderColumnTitleId, ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
    defs.emplace_back(9101, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
    defs.emplace_back(9102, ly::GRID_CELL_DROPLIST, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
    for (size_t i = 0; i < defs.size(); ++i) {
      defs[i].SetOrder(static_cast<int32_t>(i + 1));
      defs[i].SetTitle(L"h" + std::to_wstring(i));
    }
    defs[DG_KIND].SetDroplistString(L"Use\nDisuse\n");
    SetClipboard(&clipboard);
  }
  void OnSheetSetup(int sheet) override {
    CDwlayouterGrid::OnSheetSetup(sheet);
    SetNumberRows(static_cast<long>(records.size()));
    for (long row = 0; row < GetNumberRows(); ++row) {
      SetRowParam(row, static_cast<int32_t>(row + 1));
      RefreshRow(row, 0, 0, {}, false);
    }
    SetSortColumn(DG_ORDER, 1, false);
    SetModified(false);
  }
  Row* Rec(long row) {
    const int32_t key = RowKeyAt(row);
    return key > 0 ? &records[key - 1] : nullptr;
  }
  bool SetTextValue(int col, long row, const std::wstring& text, bool) override {
    if (col != DG_NAME) return true;
    if (text.empty()) return false;
    Rec(row)->name = text;
    SetModified();
    return true;
  }
  bool SetDropListValue(int, long row, int32_t position, bool) override {
    Rec(row)->kind = position;
    return true;
  }
  bool RefreshCell(int col, long row, int) override {
    const Row* rec = Rec(row);
    if (!rec) return true;
    if (col == DG_ORDER) QuickSetText(col, row, std::to_wstring(rec->order));
    if (col == DG_NAME) QuickSetText(col, row, rec->name);
    if (col == DG_KIND) SetDropListByIndex(col, row, rec->kind);
    return true;
  }
  int32_t GetRowOrder(long row) const override {
    const int32_t key = RowKeyAt(row);
    return key > 0 ? records[key - 1].order : -1;
  }
  bool SetRowOrder(long row, int32_t order) override {
    Rec(row)->order = order;
    return true;
  }
  int32_t CreateRowObject(int, long row, bool) override {
    records.push_back({static_cast<int32_t>(records.size() + 1), L"new", 0});
    SetRowParam(row, static_cast<int32_t>(records.size()));
    return static_cast<int32_t>(records.size());
  }
  std::vector<Row> records;
  dw::CUGFakeClipboard clipboard;
};

class CTestInsertDialog : public ly::CDlgTbGridAddInsDel {
 public:
  explicit CTestInsertDialog(int rows) : CDlgTbGridAddInsDel(906, nullptr) {
    auto grid = std::make_unique<CDialogTestGrid>(rows);
    m_rows = grid.get();
    AttachGrid(std::move(grid));
    SetSize(FromDIP(wxSize(640, 400)));
  }
  CDialogTestGrid* Grid() const { return m_rows; }

 protected:
  bool OnInitDialog() override {
    SetDialogName(L"CTestInsertDialog");
    return CDlgTbGridAddInsDel::OnInitDialog();
  }

 private:
  CDialogTestGrid* m_rows;
};

// A command as a toolbar button or menu item sends it: under its toolkit id.
void SendGridCommand(wxWindow* dialog, int command) {
  wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
  event.SetEventObject(dialog);
  dialog->ProcessWindowEvent(event);
}

class LayouterGridDialogs : public ly::test::LayouterWindows {
 protected:
  CTestInsertDialog* Open(int rows) {
    auto* dialog = new CTestInsertDialog(rows);
    dialog->Show();
    Pump();
    return dialog;
  }
  void Close(wxWindow* dialog) {
    dialog->Destroy();
    Pump();
  }
};

TEST_F(LayouterGridDialogs, TheInsertToolbarHoldsItsThirteenItemsAndStartsTheCursorFromTheSetting) {
  dw::test::CEnglishScope english;
  for (int32_t mode : {1, 0}) {
    ly::GetLayouterContext().settings.cellMoveMode = mode;
    CTestInsertDialog* dialog = Open(3);
    wxToolBar* toolbar = dialog->GetToolbar();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->GetToolsCount(), 13u);
    const int expected[] = {32864, 32863, 32870, 0, 32854, 0, 32855, 32856, 32857, 32858, 0, wxID_OK, wxID_CANCEL};
    const wchar_t* labels[] = {L"Add",     L"Insert",    L"Delete",    L"",          L"Move down cursor",
                               L"",        L"Line up",   L"Line down", L"Go to top", L"Go to bottom",
                               L"",        L"OK",        L"Cancel"};
    for (size_t i = 0; i < 13; ++i) {
      const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(i));
      ASSERT_NE(tool, nullptr);
      if (expected[i] == 0) {
        EXPECT_TRUE(tool->IsSeparator()) << i;
        continue;
      }
      const int id = expected[i] > 32767 ? ToolkitCommandId(expected[i]) : expected[i];
      EXPECT_EQ(tool->GetId(), id) << i;
      EXPECT_EQ(tool->GetLabel().ToStdWstring(), labels[i]) << i;
    }
    if (mode == 1) EXPECT_FALSE(dw::test::SaveScreenshot(dialog, "dwlayouter_grid_toolbar_en").empty());
    EXPECT_EQ(dialog->Grid()->IsCursorDown(), mode == 1);
    // The direction command turns it and records it in the setting.
    SendGridCommand(dialog, 32854);
    EXPECT_EQ(dialog->Grid()->IsCursorDown(), mode != 1);
    EXPECT_EQ(ly::GetLayouterContext().settings.cellMoveMode, mode == 1 ? 0 : 1);
    EXPECT_EQ(dialog->UpdateGridCommandUI(32854, ly::CGridCmdUI::Where::Toolbar).check, mode == 1 ? 0 : 1);
    Close(dialog);
  }
}

TEST_F(LayouterGridDialogs, CommandsFromTheToolbarThePopupMenuAndTheKeysReachTheGrid) {
  CTestInsertDialog* dialog = Open(3);
  CDialogTestGrid* grid = dialog->Grid();
  SendGridCommand(dialog, 32864);  // Add
  EXPECT_EQ(grid->GetNumberRows(), 4);
  EXPECT_TRUE(grid->IsModified());
  // The popup menu's items go through the window to the dialog's handlers.
  const std::vector<dw::UGMenuItem>& menu = grid->GetPopupMenu();
  const bool offersAdd = std::any_of(menu.begin(), menu.end(), [](const dw::UGMenuItem& i) { return i.id == 32864; });
  EXPECT_TRUE(offersAdd);
  dialog->GetGridWindow()->RouteMenuCommand(0, 0, dw::UG_GRID, 32864);
  EXPECT_EQ(grid->GetNumberRows(), 5);
  // Ctrl+D and Ctrl+U act as the line-move updates last allowed them.
  const long last = grid->GetNumberRows() - 1;
  grid->GotoCell(DG_NAME, last);
  EXPECT_FALSE(dialog->UpdateGridCommandUI(32856, ly::CGridCmdUI::Where::Toolbar).enabled);
  grid->SetModifiers(true, false, false);
  grid->KeyDown('D');
  EXPECT_EQ(grid->GetCurrentRow(), last);
  grid->GotoCell(DG_NAME, 0);
  EXPECT_FALSE(dialog->UpdateGridCommandUI(32855, ly::CGridCmdUI::Where::Toolbar).enabled);
  grid->KeyDown('U');
  EXPECT_EQ(grid->GetCurrentRow(), 0);
  EXPECT_TRUE(dialog->UpdateGridCommandUI(32856, ly::CGridCmdUI::Where::Toolbar).enabled);
  grid->KeyDown('D');
  EXPECT_EQ(grid->QuickGetText(DG_NAME, 1), L"name 1");
  EXPECT_EQ(grid->GetCurrentRow(), 1);
  // Ctrl+Space highlights the row, Esc drops it; Ctrl+I adds a row.
  grid->KeyDown(ly::GRID_KEY_SPACE);
  EXPECT_TRUE(grid->IsHighlightRow());
  EXPECT_TRUE(grid->IsSelected(DG_KIND, 1));
  grid->SetModifiers(false, false, false);
  // Esc pressed in the grid while rows are highlighted is the grid's, not the dialog's Cancel.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(dialog->GetGridWindow()->GetGrid());
  dialog->ProcessWindowEvent(escape);
  EXPECT_TRUE(escape.IsNextEventAllowed());
  EXPECT_TRUE(dialog->IsShown());
  grid->KeyDown(ly::GRID_KEY_ESCAPE);
  EXPECT_FALSE(grid->IsHighlightRow());
  EXPECT_FALSE(dialog->EscapeBelongsToGrid(dialog->GetGridWindow()->GetGrid()));
  EXPECT_FALSE(grid->HasSelection());
  grid->SetModifiers(true, false, false);
  grid->KeyDown('I');
  EXPECT_EQ(grid->GetNumberRows(), 6);
  // Ctrl+H opens the replace dialog over the grid, owned by the dialog; one at a time.
  grid->KeyDown('H');
  ly::CDlgEditReplace* replace = dialog->GetReplaceDialog();
  ASSERT_NE(replace, nullptr);
  EXPECT_EQ(replace->GetParent(), dialog);
  grid->KeyDown('H');
  EXPECT_EQ(dialog->GetReplaceDialog(), replace);
  replace->OnCancel();
  Pump();
  EXPECT_EQ(dialog->GetReplaceDialog(), nullptr);
  grid->SetModifiers(false, false, false);
  Close(dialog);
}

TEST_F(LayouterGridDialogs, UpdateStatesAndTextsFollowTheGrid) {
  dw::test::CEnglishScope english;
  using Where = ly::CGridCmdUI::Where;
  CTestInsertDialog* dialog = Open(3);
  CDialogTestGrid* grid = dialog->Grid();
  // Delete names values, or rows while whole rows are highlighted; buttons keep their text.
  grid->GotoCell(DG_NAME, 1);
  ly::CGridCmdUI ui = dialog->UpdateGridCommandUI(57632, Where::Menu, L"&Delete\tDel");
  EXPECT_EQ(ui.text, L"&Delete Value(&D)\tDel");
  EXPECT_TRUE(ui.textChanged);
  EXPECT_TRUE(ui.enabled);
  grid->SelectRowAt(1);
  ui = dialog->UpdateGridCommandUI(57632, Where::Menu, L"&Delete Value(&D)\tDel");
  EXPECT_EQ(ui.text, L"&Delete Row(&D)\tCtrl+Del");
  ui = dialog->UpdateGridCommandUI(57632, Where::Toolbar, L"Delete");
  EXPECT_EQ(ui.text, L"Delete");
  EXPECT_FALSE(ui.textChanged);
  ui = dialog->UpdateGridCommandUI(57632, Where::Menu, L"&Delete Row(&D)\tCtrl+Del");
  EXPECT_FALSE(ui.textChanged);
  grid->ClearRowHighlight();
  // The order cell is read-only: neither cleared nor cut.
  grid->GotoCell(DG_ORDER, 1);
  EXPECT_FALSE(dialog->UpdateGridCommandUI(57632, Where::Menu).enabled);
  EXPECT_FALSE(dialog->UpdateGridCommandUI(57635, Where::Menu).enabled);
  // Lock Window Frame: not at the first cell; locks the columns and rows before the cell.
  grid->GotoCell(0, 0);
  EXPECT_FALSE(dialog->UpdateGridCommandUI(32861, Where::Menu).enabled);
  grid->GotoCell(DG_NAME, 2);
  ui = dialog->UpdateGridCommandUI(32861, Where::Menu);
  EXPECT_TRUE(ui.enabled);
  EXPECT_EQ(ui.check, 0);
  EXPECT_EQ(ui.text, L"Lock &Window frame");
  SendGridCommand(dialog, 32861);
  EXPECT_EQ(grid->GetLockedColumns(), DG_NAME);
  EXPECT_EQ(grid->GetLockedRows(), 2);
  ui = dialog->UpdateGridCommandUI(32861, Where::Menu);
  EXPECT_EQ(ui.check, 1);
  EXPECT_EQ(ui.text, L"Unlock &Window frame");
  SendGridCommand(dialog, 32861);
  EXPECT_EQ(grid->GetLockedColumns(), 0);
  EXPECT_EQ(grid->GetLockedRows(), 0);
  // Preferences opens the column-options dialog: on while the dialog has a grid.
  EXPECT_TRUE(dialog->UpdateGridCommandUI(32871, Where::Menu).enabled);
  // The toolkit's update events: a toolbar button's state, a check button's check, and the
  // text of a popup menu's item.
  grid->GotoCell(DG_NAME, 2);
  wxUpdateUIEvent down(ToolkitCommandId(32856));
  down.SetEventObject(dialog->GetToolbar());
  dialog->ProcessWindowEvent(down);
  EXPECT_TRUE(down.GetSetEnabled());
  EXPECT_FALSE(down.GetEnabled());
  wxUpdateUIEvent cursor(ToolkitCommandId(32854));
  cursor.SetEventObject(dialog->GetToolbar());
  dialog->ProcessWindowEvent(cursor);
  EXPECT_TRUE(cursor.GetSetChecked());
  EXPECT_EQ(cursor.GetChecked(), grid->IsCursorDown());
  std::unique_ptr<wxMenu> popup(dialog->GetGridWindow()->BuildPopupMenu());
  ASSERT_NE(popup, nullptr);
  wxUpdateUIEvent clear(ToolkitCommandId(57632));
  clear.SetEventObject(popup.get());
  dialog->ProcessWindowEvent(clear);
  EXPECT_TRUE(clear.GetSetText());
  EXPECT_EQ(clear.GetText().ToStdWstring(), L"&Delete Value(&D)\tDel");
  wxUpdateUIEvent lock(ToolkitCommandId(32861));
  lock.SetEventObject(popup.get());
  dialog->ProcessWindowEvent(lock);
  EXPECT_FALSE(lock.GetSetChecked());  // a plain menu item shows no check
  EXPECT_EQ(lock.GetText().ToStdWstring(), L"Lock &Window frame");
  Close(dialog);
}

TEST_F(LayouterGridDialogs, WithoutRowsTheRowAndSearchCommandsAreOff) {
  CTestInsertDialog* dialog = Open(0);
  for (uint32_t command : {32852u, 32853u, 57642u, 57636u, 32859u, 32862u, 32863u, 32870u, 32855u, 32856u})
    EXPECT_FALSE(dialog->UpdateGridCommandUI(command, ly::CGridCmdUI::Where::Toolbar).enabled) << command;
  EXPECT_TRUE(dialog->UpdateGridCommandUI(32864, ly::CGridCmdUI::Where::Toolbar).enabled);
  EXPECT_TRUE(dialog->UpdateGridCommandUI(57637, ly::CGridCmdUI::Where::Toolbar).enabled);
  Close(dialog);
}

// Without a window, so that no focus change closes the editor under the test display.
TEST_F(LayouterGridDialogs, CutCopiesTheCellAndEditsItEmptyWhileTheValueStays) {
  CDialogTestGrid grid(3);
  grid.OnSheetSetup(0);
  grid.GotoCell(DG_NAME, 1);
  ly::CGridCmdUI ui;
  grid.OnUpdateEditCut(ui);
  EXPECT_TRUE(ui.enabled);
  EXPECT_TRUE(grid.RunGridAction(ly::GridAction::Cut, nullptr));
  std::wstring text;
  ASSERT_TRUE(grid.clipboard.GetText(&text));
  EXPECT_EQ(text, L"name 2\n");
  EXPECT_TRUE(grid.clipboard.HasFormat("lqstring"));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetEditText(), L"");
  EXPECT_EQ(grid.QuickGetText(DG_NAME, 1), L"name 2");
  // An empty name is refused: the edit stays open and the record keeps its name.
  EXPECT_FALSE(grid.FinishEdit(L"", false));
  EXPECT_EQ(grid.Rec(1)->name, L"name 2");
  EXPECT_TRUE(grid.FinishEdit(L"renamed", false));
  EXPECT_EQ(grid.Rec(1)->name, L"renamed");
  // Ctrl+X on a read-only cell does nothing.
  grid.GotoCell(DG_ORDER, 0);
  grid.clipboard.Clear();
  grid.SetModifiers(true, false, false);
  grid.KeyDown('X');
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_FALSE(grid.clipboard.HasFormat("lqstring"));
}

TEST_F(LayouterGridDialogs, AColumnIsFoundByItsTitleAmongTheShownColumnsOnlyAndHeadingsAreMarked) {
  CDialogTestGrid grid(1);
  // The name column holds fixed values: its heading carries the mark.
  grid.ColumnDefs()[DG_NAME] = ly::XRCColumnDef(9101, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 1, false, true);
  grid.ColumnDefs()[DG_NAME].SetTitle(L"h1");
  grid.ColumnDefs().insert(grid.ColumnDefs().begin(),
                           ly::XRCColumnDef(9100, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, false));
  int index = -1;
  ly::XRCColumnDef def;
  ASSERT_TRUE(grid.FindVisibleColumn(9102, &index, &def));
  EXPECT_EQ(index, DG_KIND);
  EXPECT_EQ(def.GetDroplistString(), L"Use\nDisuse\n");
  EXPECT_FALSE(grid.FindVisibleColumn(9100, &index));
  EXPECT_FALSE(grid.FindVisibleColumn(4242, &index));
  grid.OnSheetSetup(0);
  EXPECT_EQ(grid.GetNumberCols(), 3);
  dw::CUGCell heading;
  grid.GetCell(DG_NAME, -1, &heading);
  EXPECT_EQ(heading.GetText(), L"h1");
  EXPECT_EQ(heading.GetAlignment(), dw::UG_ALIGNCENTER);
  ASSERT_GE(heading.GetBitmap(), 0);
  EXPECT_EQ(grid.GetBitmapResource(heading.GetBitmap()), 616);
  grid.GetCell(DG_KIND, -1, &heading);
  EXPECT_LT(heading.GetBitmap(), 0);
  EXPECT_TRUE(grid.IsDropListIndexValid(DG_KIND, 0, 1));
  EXPECT_FALSE(grid.IsDropListIndexValid(DG_KIND, 0, 2));
  EXPECT_FALSE(grid.IsDropListIndexValid(DG_NAME, 0, 0));
}

TEST_F(LayouterGridDialogs, WithoutAClipboardOfItsOwnAGridCopiesToTheDesktops) {
  CDialogTestGrid grid(2);
  grid.OnSheetSetup(0);
  grid.SetClipboard(nullptr);
  grid.GotoCell(DG_NAME, 1);
  grid.OnEditCopy();
  dw::CUGDesktopClipboard desktop;
  std::wstring text;
  ASSERT_TRUE(desktop.GetText(&text));
  EXPECT_EQ(text, L"name 2\n");
  EXPECT_TRUE(desktop.HasFormat("lqstring"));
  EXPECT_FALSE(grid.clipboard.HasFormat("lqstring"));
}

TEST_F(LayouterGridDialogs, ARefusedClearIsReportedOnceInTheOutputPane) {
  CTestInsertDialog* dialog = Open(3);
  CDialogTestGrid* grid = dialog->Grid();
  const size_t before = frame->GetOutputPane()->GetList()->Lines().Count();
  grid->SelectRange(DG_NAME, 0, DG_KIND, 2);
  SendGridCommand(dialog, 57632);
  const ly::COutputLines& lines = frame->GetOutputPane()->GetList()->Lines();
  ASSERT_EQ(lines.Count(), before + 1);
  EXPECT_EQ(lines.Line(lines.Count() - 1), ly::LoadLayouterString(ly::IDS_ITEMS_NOT_CLEARED));
  // The names stay: each was refused.
  for (long row = 0; row < 3; ++row) EXPECT_EQ(grid->Rec(row)->name, L"name " + std::to_wstring(row + 1));
  Close(dialog);
}

TEST_F(LayouterGridDialogs, TheGridSettingsColourAndFontTheGrid) {
  ly::LayouterSettings& settings = ly::GetLayouterContext().settings;
  settings.gridColours.text = 0x102030;
  settings.gridColours.background = 0xF0F0E0;
  settings.gridColours.hilightText = 0x000001;
  settings.gridColours.hilightBackground = 0x800000;
  settings.gridColours.grayText = 0x707070;
  settings.gridFontName = L"IPAGothic";
  settings.gridFontSize = 11;
  CTestInsertDialog* dialog = Open(2);
  CDialogTestGrid* grid = dialog->Grid();
  dw::CUGCell cell;
  grid->GetGridDefault(&cell);
  EXPECT_EQ(cell.GetTextColor(), 0x102030u);
  EXPECT_EQ(cell.GetBackColor(), 0xF0F0E0u);
  EXPECT_EQ(cell.GetHTextColor(), 0x000001u);
  EXPECT_EQ(cell.GetHBackColor(), 0x800000u);
  ASSERT_EQ(grid->GetNumberFonts(), 2);
  const dw::UGFont* font = grid->GetFont(grid->GetDefFont());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->face, L"IPAGothic");
  EXPECT_EQ(font->height, 11);
  EXPECT_EQ(grid->GetFont(1)->weight, 700);
  // Read-only texts are grey; the list, editable, keeps the normal colour.
  grid->GetColDefault(DG_ORDER, &cell);
  EXPECT_EQ(cell.GetTextColor(), 0x707070u);
  grid->GetColDefault(DG_KIND, &cell);
  EXPECT_NE(cell.GetTextColor(), 0x707070u);
  // The current row's heading shows the arrow.
  grid->GotoCell(DG_NAME, 1);
  grid->GetCellForView(-1, 1, &cell);
  EXPECT_EQ(cell.GetCellType(), dw::UGCT_ARROW);
  grid->GetCellForView(-1, 0, &cell);
  EXPECT_NE(cell.GetCellType(), dw::UGCT_ARROW);
  Close(dialog);
}

TEST_F(LayouterGridDialogs, AutoFitKeepsColumnsWithinTheirLimitsAndFitToWidthFillsTheWindow) {
  CTestInsertDialog* dialog = Open(200);
  CDialogTestGrid* grid = dialog->Grid();
  // Seven pixels a character, one line 12 high.
  grid->SetTextMeasure([](const std::wstring& text) { return std::pair<int32_t, int32_t>(7 * int32_t(text.size()), 12); });
  grid->Rec(5)->name = std::wstring(300, L'w');
  grid->RefreshRow(5, 0, 0, {}, false);
  grid->AutoFitColumns();
  // The order column: numbers of up to three digits, 21 + 16, or its heading with the sort arrow
  // beside it (as the heading row's height makes it), whichever is wider.
  const int arrow = dw::UGSortArrowWidth(grid->GetTH_Height() / grid->GetTH_NumberRows());
  EXPECT_EQ(grid->GetColWidth(DG_ORDER), std::max(37, grid->MeasureText(L"h0", 3).first + arrow));
  EXPECT_EQ(grid->GetColWidth(DG_NAME), 1024);
  // The list: its widest item "Disuse" (42 + 16) and 20 for the button.
  EXPECT_EQ(grid->GetColWidth(DG_KIND), 42 + 16 + 20);
  EXPECT_EQ(grid->GetColMinWidth(DG_KIND), 42 + 16 + 20);
  EXPECT_EQ(grid->GetRowHeight(0), 12 + 8);
  // Each distinct text is measured once: the 200 rows' "Use" once, and a second fit none.
  const size_t measured = grid->MeasuredTextCount();
  EXPECT_LT(measured, 3u * 200u);
  grid->AutoFitColumns();
  EXPECT_EQ(grid->MeasuredTextCount(), measured);
  grid->Rec(5)->name = L"short";
  grid->RefreshRow(5, 0, 0, {}, false);
  grid->AutoFitColumns();
  grid->FitColumnsToWidth(0, grid->GetNumberCols() - 1);
  const int area = grid->GetView()->CellAreaWidth();
  int total = 0;
  for (int col = 0; col < grid->GetNumberCols(); ++col) total += grid->GetColWidth(col);
  // The order column is held at 60 at most, the others share the rest.
  EXPECT_EQ(grid->GetColWidth(DG_ORDER), 60);
  EXPECT_EQ(total, area);
  Close(dialog);
}

TEST_F(LayouterGridDialogs, ClosingSavesTheColumnsAndRowHeightsUnderTheDialogsKey) {
  namespace reg = dw::platform::registry;
  CTestInsertDialog* dialog = Open(2);
  dialog->Grid()->SetRowHeight(1, 44);
  dialog->SaveGridLayout();
  const std::wstring key = dialog->GetDialogKey();
  ASSERT_FALSE(key.empty());
  HKEY column = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, key + L"\\Columns\\9102", reg::kRead, column), reg::Status::Ok);
  int32_t value = 0;
  EXPECT_TRUE(zun_get_reg_int2(column, L"Order", value));
  EXPECT_EQ(value, 3);
  EXPECT_TRUE(zun_get_reg_int2(column, L"CellType", value));
  EXPECT_EQ(value, ly::GRID_CELL_DROPLIST);
  reg::CloseKey(column);
  HKEY data = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, key, reg::kRead, data), reg::Status::Ok);
  EXPECT_TRUE(zun_get_reg_int2(data, L"row height 1", value));
  EXPECT_EQ(value, 44);
  reg::CloseKey(data);
  Close(dialog);
  // A dialog that was never set up has no key: nothing is saved.
  auto* unnamed = new CTestInsertDialog(1);
  EXPECT_TRUE(unnamed->GetDialogKey().empty());
  unnamed->SaveGridLayout();
  unnamed->Destroy();
  Pump();
}

}  // namespace
