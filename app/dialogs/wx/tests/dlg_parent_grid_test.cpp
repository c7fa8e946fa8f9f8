// A sample grid-hosting dialog: the layout kept in its dialog data comes back when the dialog
// opens again (also after Cancel), fitted columns fill the grid's width, the Edit commands
// reach the grid, the grid's context menu takes ids the toolkit accepts and runs its items in
// the grid, and its picture in both languages.
#include "app/dialogs/wx/dlg_parent_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <wx/menu.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/grids/hx_grid.h"
#include "app/shell/model/hx_settings.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

namespace dlg_parent_grid_test {

using dw::test::Pump;

class SampleGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(3);
    QuickSetText(0, -1, dw::dialogs::DialogText(L"管渠番号", L"Pipe No"));
    QuickSetText(1, -1, dw::dialogs::DialogText(L"延長", L"Length"));
    QuickSetText(2, -1, dw::dialogs::DialogText(L"備考", L"Note"));
  }
};

class SampleGridDialog : public CDlgParentGrid {
 public:
  explicit SampleGridDialog(const dw::shell::CHxSettings* settings, bool keepWidths = false, long rows = 3)
      : CDlgParentGrid(9230) {
    m_bKeepColumnWidths = keepWidths;
    Create(nullptr, wxID_ANY, dw::dialogs::DialogText(L"グリッドの例", L"Grid sample"));
    auto grid = std::make_unique<SampleGrid>();
    grid->SetSettings(settings);
    dw::CHxGrid* g = grid.get();
    auto* top = new wxBoxSizer(wxVERTICAL);
    wxWindow* window = AttachGrid(std::move(grid));
    window->SetMinSize(wxSize(420, 160));
    top->Add(window, 1, wxEXPAND | wxALL, 6);
    top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    g->SetNumberRows(rows);
    for (long r = 0; r < rows; ++r) {
      g->QuickSetText(0, r, L"P-" + std::to_wstring(r + 1));
      g->QuickSetText(1, r, std::to_wstring(12 + r * 3) + L".50");
    }
  }

 protected:
  bool OnInitDialog() override {
    SetDialogName(L"SampleGridDialog");
    return CDlgParentGrid::OnInitDialog();
  }
};

class ParentGridWindow : public DialogWindowTest {};

TEST_F(ParentGridWindow, CancelKeepsTheLayoutAndManagedWidthsReturn) {
  dw::shell::CHxSettings settings;
  settings.m_bAutoColumnWidth = false;
  auto* d = new SampleGridDialog(&settings);
  d->Show();
  Pump(100);
  EXPECT_FALSE(d->ColumnsFitted());
  d->GetGrid()->SetColWidth(1, 77);
  d->GetGrid()->SetRowHeight(2, 33);
  d->OnCancel();
  d->Destroy();
  Pump();

  auto* again = new SampleGridDialog(&settings);
  again->Show();
  Pump(100);
  EXPECT_EQ(again->GetGrid()->GetColWidth(1), 77);
  EXPECT_EQ(again->GetGrid()->GetRowHeight(2), 33);
  // The Edit commands reach the grid.
  again->GetGrid()->GotoCell(0, 1);
  wxCommandEvent selectAll(wxEVT_MENU, dw::kHxCmdSelectAll);
  again->GetEventHandler()->ProcessEvent(selectAll);
  EXPECT_TRUE(again->GetGrid()->IsSelected(2, 2));
  again->SetStoreOnCancel(false);
  again->Destroy();
  Pump();
}

// The context menu as the grid window shows it: built and brought up to date with no toolkit
// assertion (the harness fails the test on one), every item under an id below 0x7FFF that maps
// back to its command, a check mark only on an item that takes one, and a chosen item reaches
// the grid.
TEST_F(ParentGridWindow, ContextMenuTakesToolkitIdsAndRunsInTheGrid) {
  dw::shell::CHxSettings settings;
  auto* d = new SampleGridDialog(&settings);
  d->Show();
  Pump(100);
  dw::CHxGrid* grid = d->GetGrid();
  dw::CUGWindow* window = d->GetGridWindow();
  std::map<int, int> commands;
  std::unique_ptr<wxMenu> menu(window->BuildPopupMenu(&commands));
  ASSERT_NE(menu, nullptr);
  for (const auto& [id, command] : commands) {
    EXPECT_GT(id, 0);
    EXPECT_LT(id, 0x7fff) << command;
    EXPECT_EQ(CommandOfToolkitId(id), command);
  }
  const int lockId = ToolkitCommandId(dw::kHxCmdLockFrame);
  const int copyId = ToolkitCommandId(dw::kHxCmdEditCopy);
  ASSERT_EQ(commands.count(lockId), 1u);
  ASSERT_EQ(commands.count(copyId), 1u);

  // The frame locked at a cell past the first: its state is "checked", which the plain menu item
  // does not take and a check item beside it shows.
  grid->GotoCell(1, 1);
  wxCommandEvent lock(wxEVT_MENU, dw::kHxCmdLockFrame);
  d->GetEventHandler()->ProcessEvent(lock);
  menu->UpdateUI(window->GetEventHandler());
  EXPECT_TRUE(menu->FindItem(copyId)->IsEnabled());
  EXPECT_TRUE(menu->FindItem(lockId)->IsEnabled());
  EXPECT_FALSE(menu->FindItem(lockId)->IsCheckable());
  wxMenu checks;
  checks.AppendCheckItem(lockId, L"Lock");
  checks.UpdateUI(window->GetEventHandler());
  EXPECT_TRUE(checks.IsChecked(lockId));

  // Chosen in the menu: the grid's own command runs (Select All), under its shifted id.
  grid->ClearSelections();
  ASSERT_FALSE(grid->IsSelected(2, 2));
  window->RouteMenuCommand(0, 0, dw::UG_GRID, dw::kHxCmdSelectAll);
  EXPECT_TRUE(grid->IsSelected(2, 2));
  d->SetStoreOnCancel(false);
  d->Destroy();
  Pump();
}

TEST_F(ParentGridWindow, AutoWidthFitsTheColumnsAtTheFirstShowing) {
  dw::shell::CHxSettings settings;  // "auto column width" on
  auto* d = new SampleGridDialog(&settings);
  d->Show();
  Pump(100);
  EXPECT_TRUE(d->ColumnsFitted());
  int sum = 0;
  for (int c = 0; c < 3; ++c) sum += d->GetGrid()->GetColWidth(c);
  EXPECT_EQ(sum, d->GetGrid()->GetView()->CellAreaWidth());
  d->SetStoreOnCancel(false);
  d->Destroy();
  Pump();
}

// The stored layout over {"auto column width" on, off} x {keep widths, not} x {OK, Cancel}:
// when the dialog manages the widths (kept, or the setting off) widths and row heights come
// back and resizing leaves the widths; otherwise only row heights are stored and the next
// opening fits the columns instead of restoring. Cancel stores as OK does. A grid without
// rows stores no row heights.
TEST_F(ParentGridWindow, LayoutStoreOverAutoWidthKeepAndTheClosingButton) {
  int run = 0;
  for (const bool autoWidth : {true, false}) {
    for (const bool keep : {true, false}) {
      for (const bool ok : {true, false}) {
        SCOPED_TRACE(testing::Message() << "auto " << autoWidth << " keep " << keep << " ok " << ok);
        const std::wstring root = m_root + L"\\case" + std::to_wstring(++run);
        SetHxDialogEnvironment({[root] { return root; }, [] { return false; }});
        dw::shell::CHxSettings settings;
        settings.m_bAutoColumnWidth = autoWidth;
        const bool managed = keep || !autoWidth;
        auto* d = new SampleGridDialog(&settings, keep);
        d->Show();
        Pump(30);
        EXPECT_EQ(!managed, d->ColumnsFitted());
        d->GetGrid()->SetColWidth(1, 77);
        d->GetGrid()->SetRowHeight(2, 33);
        if (ok) d->OnOK();
        else d->OnCancel();
        d->Destroy();
        Pump();

        auto* again = new SampleGridDialog(&settings, keep);
        again->Show();
        Pump(30);
        EXPECT_EQ(managed, again->GetGrid()->GetRowHeight(2) == 33);
        EXPECT_EQ(managed, again->GetGrid()->GetColWidth(1) == 77) << again->GetGrid()->GetColWidth(1);
        EXPECT_EQ(!managed, again->ColumnsFitted());
        if (managed) {
          again->SetSize(again->GetSize() + wxSize(120, 0));
          Pump(30);
          EXPECT_EQ(77, again->GetGrid()->GetColWidth(1));
        }
        again->SetStoreOnCancel(false);
        again->Destroy();
        Pump();
      }
    }
  }
  // No rows: the empty grid stores no heights, so those stored before stay.
  SetHxDialogEnvironment({[this] { return m_root + L"\\empty"; }, [] { return false; }});
  dw::shell::CHxSettings settings;
  settings.m_bAutoColumnWidth = false;
  auto* full = new SampleGridDialog(&settings, false, 3);
  full->Show();
  Pump(30);
  const int height = full->GetGrid()->GetRowHeight(0) + 9;
  full->GetGrid()->SetRowHeight(0, height);
  full->OnOK();
  full->Destroy();
  Pump();
  auto* empty = new SampleGridDialog(&settings, false, 0);
  empty->Show();
  Pump(30);
  empty->OnOK();
  empty->Destroy();
  Pump();
  auto* check = new SampleGridDialog(&settings, false, 3);
  check->Show();
  Pump(30);
  EXPECT_EQ(height, check->GetGrid()->GetRowHeight(0));
  check->SetStoreOnCancel(false);
  check->Destroy();
  Pump();
}

TEST_F(ParentGridWindow, PictureInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    dw::shell::CHxSettings settings;
    auto* d = new SampleGridDialog(&settings);
    d->Show();
    Pump(150);
    EXPECT_FALSE(
        dw::test::SaveScreenshot(d, lang == dw::Language::Japanese ? "parent_grid_ja" : "parent_grid_en").empty());
    d->SetStoreOnCancel(false);
    d->Destroy();
    Pump();
  }
}

}  // namespace dlg_parent_grid_test
