// The grids' column options: the option grid's check boxes and widths (the modified flag, the
// width read-only while automatic, any width stored as typed), the dialog refusing nine decimals
// and saving its layout on Cancel as on OK, and Preferences (32871) of a grid dialog opening it
// over that grid's columns and widths without changing the grid.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/registry/reg_value.h"
#include "layouter/model/grid_commands.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_general.h"
#include "layouter/model/option_sheet_strings.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/dlg_opt_grid.h"
#include "layouter/windows/grid_opt.h"
#include "layouter/windows/layouter_context.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/controls/number_field.h"

namespace {

namespace ly = dw::layouter;
namespace reg = dw::platform::registry;
using dw::test::Pump;

// Three rows the tests address by index: row 0 has no title of its own, row 1 is the only one with
// automatic width (120), and row 2 has a fixed width of 80. Changing the order or a flag here
// breaks the checks that name those rows.
ly::XRCColumnUIList OptionColumns() {
  ly::XRCColumnUIList columns;
  const struct {
    uint32_t title;
    const wchar_t* text;
    int32_t width;
    bool autoWidth;
  } rows[] = {{ly::kOrderColumnTitleId, L"", 40, false}, {9201, L"Name of the item", 120, true}, {9202, L"Kind", 80, false}};
  // Orders count from 1 while grid rows count from 0, so row 2 shows "3" in its order column.
  int32_t order = 1;
  for (const auto& r : rows) {
    ly::XRCColumnDef def(r.title, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 0, 0, false, true);
    def.SetOrder(order++);
    // An empty text leaves the title unset, and the option grid is then expected to show the
    // string loaded for the title id.
    if (*r.text) def.SetTitle(r.text);
    columns.emplace_back(def, r.width, r.autoWidth);
  }
  return columns;
}

TEST(LayouterColumnOptionsGrid, ChecksAndWidthsMarkTheGridModified) {
  // The grid runs without a dialog here, so the test makes the two setup calls itself before it
  // reads any rows or columns.
  ly::CGridOpt grid(OptionColumns());
  grid.OnSetup();
  grid.OnSheetSetup(0);
  ASSERT_EQ(grid.GetNumberRows(), 3);
  ASSERT_EQ(grid.GetNumberCols(), 5);
  EXPECT_EQ(grid.QuickGetText(ly::GRIDOPT_COL_NAME, 0), ly::LoadLayouterString(ly::kOrderColumnTitleId));
  EXPECT_EQ(grid.QuickGetText(ly::GRIDOPT_COL_NAME, 1), L"Name of the item");
  EXPECT_EQ(grid.QuickGetText(ly::GRIDOPT_COL_ORDER, 2), L"3");
  EXPECT_EQ(grid.QuickGetText(ly::GRIDOPT_COL_WIDTH, 2), L"80");
  EXPECT_FALSE(grid.IsModified());
  // "Show" off marks the grid modified; on again restores the flag, the grid stays modified.
  ASSERT_TRUE(grid.ToggleCheck(ly::GRIDOPT_COL_SHOW, 0));
  // The check box writes straight into the column list the grid holds. No OK or other commit step
  // is needed before Columns() shows the new value.
  EXPECT_FALSE(grid.Columns()[0].IsShow());
  EXPECT_TRUE(grid.IsModified());
  ASSERT_TRUE(grid.ToggleCheck(ly::GRIDOPT_COL_SHOW, 0));
  EXPECT_TRUE(grid.Columns()[0].IsShow());
  EXPECT_TRUE(grid.IsModified());
  // The automatic width locks the row's width until the row is shown again without it.
  grid.SetModified(false);
  EXPECT_FALSE(grid.IsCellEditableAt(ly::GRIDOPT_COL_WIDTH, 1));
  EXPECT_TRUE(grid.IsCellEditableAt(ly::GRIDOPT_COL_WIDTH, 2));
  ASSERT_TRUE(grid.ToggleCheck(ly::GRIDOPT_COL_AUTO_WIDTH, 1));
  EXPECT_FALSE(grid.Columns()[1].IsAutoColWidth());
  EXPECT_TRUE(grid.IsModified());
  // The column's flag is already off, but the cell stays locked: toggling changes the stored
  // column, and the cell's read-only state is only brought up to date by RefreshRow.
  EXPECT_FALSE(grid.IsCellEditableAt(ly::GRIDOPT_COL_WIDTH, 1));
  grid.RefreshRow(1, 0, 0, {}, false);
  EXPECT_TRUE(grid.IsCellEditableAt(ly::GRIDOPT_COL_WIDTH, 1));
  // Any width is stored as typed; the same width again is no change.
  for (const auto& [typed, width] : {std::pair{L"0", 0}, std::pair{L"-5", -5}, std::pair{L"300", 300}}) {
    // The flag is cleared in each round so that every edit has to set it itself. Row 2 goes 80, 0,
    // -5, 300, so each typed width differs from the one stored before it.
    grid.SetModified(false);
    EXPECT_TRUE(grid.ApplyEditedValue(ly::GRIDOPT_COL_WIDTH, 2, 1, 0, typed, true)) << typed;
    EXPECT_EQ(grid.Columns()[2].GetWidth(), width);
    EXPECT_TRUE(grid.IsModified()) << typed;
  }
  grid.SetModified(false);
  // 300 is what the last round of the loop stored, so this edit meets an equal width and must
  // leave the flag clear.
  grid.ApplyEditedValue(ly::GRIDOPT_COL_WIDTH, 2, 1, 0, L"300", true);
  EXPECT_FALSE(grid.IsModified());
  // No row is added, inserted, deleted or moved.
  EXPECT_FALSE(grid.CanAddRow());
  EXPECT_FALSE(grid.CanInsertRow());
  EXPECT_FALSE(grid.RowsProcessable());
}

// The tests write to the layouter context, which outlives them, so the fixture copies its
// settings, starts each test from defaults and puts the copy back afterwards. Messages go to a
// scripted interface, where a test can read them instead of a box being shown.
class LayouterColumnOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ly::GetLayouterContext().settings;
    ly::GetLayouterContext().settings = ly::LayouterSettings();
  }
  void TearDown() override { ly::GetLayouterContext().settings = saved; }
  std::wstring ColumnsKey() const {
    return L"Software\\" + ly::LayouterAppRootKey() + L"\\DialogData\\CDlgOptGrid\\Columns";
  }
  // The result of the enumeration isn't checked here, so a key that can't be read shows up in the
  // callers' comparison of names or count. The order of the names isn't promised either, and
  // callers that compare them sort first.
  std::vector<std::wstring> SavedColumns() const {
    std::vector<std::wstring> names;
    zun_enum_regsubkey(HKEY_CURRENT_USER, ColumnsKey().c_str(), names);
    return names;
  }
  dw::test::ScopedConfigHome home;
  ly::LayouterSettings saved;
  dw::CScriptedUserInterface ui;
  // Must stay declared after ui: members are built in this order and destroyed in reverse, so the
  // scope ends while the interface it refers to still exists.
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(LayouterColumnOptions, CancelStillSavesTheLayoutAndOkRefusesNineDecimals) {
  {
    // The values 4, true and false are the decimals, the fit-to-window box and the read-only box,
    // as the last part of this test reads them back. The inner block destroys the dialog before
    // the registry is read.
    ly::CDlgOptGrid dialog(OptionColumns(), 4, true, false);
    EXPECT_EQ(dw::test::RunModal<ly::CDlgOptGrid>(dialog, [](ly::CDlgOptGrid* open) { open->OnCancel(); }), wxID_CANCEL);
  }
  const std::vector<std::wstring> expected = {L"2149", L"2198", L"2144", L"2209", L"2210"};
  // This local hides the fixture's member of the same name, so the settings copy that TearDown
  // restores is not touched.
  std::vector<std::wstring> saved = SavedColumns();
  std::sort(saved.begin(), saved.end());
  std::vector<std::wstring> want = expected;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(saved, want);
  // A changed list cancelled without the question (warnings off) still saves the layout too.
  ly::GetLayouterContext().settings.displayWarning = false;
  HKEY columns = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, ColumnsKey(), reg::kAllAccess, columns), reg::Status::Ok);
  // One of the five subkeys is removed so that the next save can be seen. Otherwise the keys left
  // by the first dialog would satisfy the count even if the second one wrote nothing.
  reg::DeleteKey(columns, L"2210");
  reg::CloseKey(columns);
  {
    ly::CDlgOptGrid dialog(OptionColumns(), 4, true, false);
    EXPECT_EQ(dw::test::RunModal<ly::CDlgOptGrid>(dialog, [](ly::CDlgOptGrid* open) {
                // The toggle makes this a Cancel with a change pending, unlike the first run,
                // where nothing had been touched.
                open->GetGrid()->ToggleCheck(ly::GRIDOPT_COL_SHOW, 1);
                open->OnCancel();
              }),
              wxID_CANCEL);
  }
  EXPECT_EQ(SavedColumns().size(), 5u);
  // OK checks the decimals: 9 is refused and the dialog stays open; 8 is taken.
  ly::CDlgOptGrid dialog(OptionColumns(), 4, true, false);
  // This dialog has no inner block because its decimals and edit flag are read after the modal run
  // has ended.
  EXPECT_EQ(dw::test::RunModal<ly::CDlgOptGrid>(dialog, [this](ly::CDlgOptGrid* open) {
              auto* decimals = dynamic_cast<wxTextCtrl*>(open->FindWindow(ly::CDlgOptGrid::IDC_DECIMALS));
              EXPECT_EQ(decimals->GetValue(), wxT("4"));
              EXPECT_TRUE(dynamic_cast<wxCheckBox*>(open->FindWindow(ly::CDlgOptGrid::IDC_FIT_TO_WINDOW))->GetValue());
              EXPECT_FALSE(dynamic_cast<wxCheckBox*>(open->FindWindow(ly::CDlgOptGrid::IDC_OS_READ_ONLY))->GetValue());
              decimals->ChangeValue(wxT("9"));
              open->OnOK();
              // Still being modal shows that the refused OK did not end the dialog, which lets the
              // same run go on to try 8.
              EXPECT_TRUE(open->IsModal());
              // A failing ASSERT leaves only this lambda, not the test, so the checks after
              // RunModal still run.
              ASSERT_EQ(ui.shownMessages.size(), 1u);
              // Headed by the field's label ("小数点以下桁数：0から8まで…").
              const std::wstring range = ly::OptionRangeError{10001, 0, 8}.Message();
              EXPECT_EQ(ui.shownMessages[0].text, dw::NamedFieldMessage(dw::NumberFieldLabel(decimals), range));
              // If the label were empty or dropped, the heading could vanish and the comparison
              // above could still hold. This check requires the message to differ from the bare
              // range text.
              EXPECT_NE(ui.shownMessages[0].text, range) << "no field named";
              decimals->ChangeValue(wxT("8"));
              open->OnOK();
            }),
            wxID_OK);
  EXPECT_EQ(dialog.GetDecimals(), 8);
  EXPECT_FALSE(dialog.IsEdit());
}

// A grid dialog over three columns, as the record grids' dialogs host their grids.
class COptionsHostGrid : public ly::CDwlayouterGrid {
 public:
  COptionsHostGrid() {
    auto& defs = ColumnDefs();
    defs.emplace_back(ly::kOrderColumnTitleId, ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
    defs.emplace_back(9301, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 0, 0, false, true);
    defs.emplace_back(9302, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 0, 0, false, true);
    // Gives orders 1 to 3 and the titles "column 0" to "column 2", so a column's title carries its
    // index and the test can look for "column 2" in row 2 of the option grid.
    for (size_t i = 0; i < defs.size(); ++i) {
      defs[i].SetOrder(static_cast<int32_t>(i + 1));
      defs[i].SetTitle(L"column " + std::to_wstring(i));
    }
  }
  void OnSheetSetup(int sheet) override {
    CDwlayouterGrid::OnSheetSetup(sheet);
    SetNumberRows(2);
    // Row params start at 1, giving 1 and 2 for the two rows, so neither row carries 0.
    for (long row = 0; row < 2; ++row) SetRowParam(row, static_cast<int32_t>(row + 1));
  }
};

class COptionsHostDialog : public ly::CDlgTBGrid {
 public:
  COptionsHostDialog() : CDlgTBGrid(906, nullptr) {
    auto grid = std::make_unique<COptionsHostGrid>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
    // dialog holds the grid from then on, and m_host is only a typed way to reach it.
    m_host = grid.get();
    AttachGrid(std::move(grid));
    SetSize(FromDIP(wxSize(640, 400)));
  }
  COptionsHostGrid* Grid() const { return m_host; }

 protected:
  bool OnInitDialog() override {
    // Set before the base initialisation so that it runs under this name and not under one made
    // from the template number.
    SetDialogName(L"COptionsHostDialog");
    return CDlgTBGrid::OnInitDialog();
  }

 private:
  COptionsHostGrid* m_host;
};

TEST_F(LayouterColumnOptions, PreferencesOpensTheDialogOverTheGridsColumnsAndChangesNothing) {
  ly::GetLayouterContext().settings.autoColumnWidth = 0;
  auto* host = new COptionsHostDialog;
  host->Show();
  Pump();
  COptionsHostGrid* grid = host->Grid();
  grid->SetColWidth(1, 150);
  grid->SetColWidth(2, 90);
  EXPECT_TRUE(host->UpdateGridCommandUI(ly::ID_GRID_OPTIONS, ly::CGridCmdUI::Where::Menu).enabled);
  std::vector<int32_t> widths;
  // The driver has to exist before the command runs, because RunGridCommand does not return until
  // the modal dialog closes. Acted() then proves that a dialog really opened.
  dw::test::ModalDriver<ly::CDlgOptGrid> driver([&](ly::CDlgOptGrid* dialog) {
    for (const ly::XRCColumnUI& column : dialog->GetGrid()->Columns()) widths.push_back(column.GetWidth());
    EXPECT_EQ(dialog->GetGrid()->QuickGetText(ly::GRIDOPT_COL_NAME, 2), L"column 2");
    // A real change is made and accepted with OK, so the unchanged grid checked below can't be
    // explained by there having been nothing to take over.
    dialog->GetGrid()->ToggleCheck(ly::GRIDOPT_COL_SHOW, 2);
    dialog->OnOK();
  });
  EXPECT_TRUE(host->RunGridCommand(ly::ID_GRID_OPTIONS));
  EXPECT_TRUE(driver.Acted());
  // Column 0 never got a width from the test, so it is compared with whatever the grid reports.
  // The other two must arrive as the 150 and 90 set above.
  EXPECT_EQ(widths, (std::vector<int32_t>{grid->GetColWidth(0), 150, 90}));
  // The grid takes nothing over: all three columns stay shown at their widths.
  EXPECT_EQ(grid->GetNumberCols(), 3);
  EXPECT_TRUE(grid->ColumnDefs()[2].IsShow());
  EXPECT_EQ(grid->GetColWidth(2), 90);
  host->Destroy();
  Pump();
}

TEST_F(LayouterColumnOptions, TheDialogInBothLanguages) {
  for (bool english : {false, true}) {
    // Declared before the dialog is created and held to the end of the round, so the dialog is
    // built, checked and destroyed in the same language. The first round leaves it null and runs
    // in the default language.
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (english) language = std::make_unique<dw::test::CEnglishScope>();
    auto* dialog = new ly::CDlgOptGrid(OptionColumns(), 4, true, false);
    dialog->Show();
    Pump();
    const std::string name = english ? "dwlayouter_column_options_en" : "dwlayouter_column_options_ja";
    for (const std::wstring& clipped : ClippedControls(dialog)) ADD_FAILURE() << name << ": " << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name).empty());
    dialog->Destroy();
    // Destroy only schedules a top-level window for deletion; pumping lets that happen before the
    // next round changes the language.
    Pump();
  }
}

}  // namespace
