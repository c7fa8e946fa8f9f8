// The bands dialog on a document's copies through command 32831: OK without a change writes
// nothing, a changed field and an added band are written back, and the dialog with its grid and
// an open kind list is shown in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/button.h>

#include "layouter/model/format_document.h"
#include "layouter/model/grid_commands.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_belt.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/tests/layouter_fixture.h"
#include "grid/tests/whole_headings.h"
#include "grid/ug_window.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

class LayouterBeltsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
    doc.SetModifiedFlag(false);
    ly::RegisterBeltsDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_BANDS); }
  // Runs the command with the test acting on the open dialog and then pressing OK.
  bool RunWith(const std::function<void(ly::CDlgBelt*)>& act) {
    dw::test::ModalDriver<ly::CDlgBelt> driver([act](ly::CDlgBelt* dialog) {
      act(dialog);
      dialog->OnOK();
    });
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterBeltsDialog, OkWithoutAChangeWritesNothingAndAChangeIsWrittenBack) {
  EXPECT_FALSE(RunWith([](ly::CDlgBelt*) {}));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(RunWith([](ly::CDlgBelt* dialog) {
    dialog->Field(10487)->SetValue(wxT("12.5"));
    dialog->GetGrid()->OnAddRow();
  }));
  EXPECT_TRUE(doc.IsModified());
  dw::IdList ids;
  doc.GetDrawbeltdatIdList(ids, false);
  EXPECT_EQ(ids.size(), 2u);
}

TEST_F(LayouterBeltsDialog, TheDialogWithItsGridAndAnOpenKindList) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_BANDS);
    auto* dialog = new ly::CDlgBelt(copies);
    dialog->Show();
    Pump();
    // The buttons speak the program's language; every heading stands whole, the sort column's
    // beside its arrow, also after a double click sorts by another column.
    auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), english ? "Cancel" : wxString::FromUTF8("キャンセル"));
    ly::CGridBelt& grid = *dialog->GetGrid();
    EXPECT_EQ(grid.GetSortColumn(), ly::BELT_COL_ORDER);
    dw::test::ExpectWholeHeadings(grid, *dialog->GetGridWindow());
    grid.OnTH_DClicked(ly::BELT_COL_TITLE, -1, false);
    EXPECT_EQ(grid.GetSortColumn(), ly::BELT_COL_TITLE);
    dw::test::ExpectWholeHeadings(grid, *dialog->GetGridWindow());
    grid.OnTH_DClicked(ly::BELT_COL_ORDER, -1, false);
    Pump();
    dialog->GetGrid()->GotoCell(ly::BELT_COL_ITEM, 0);
    dialog->GetGrid()->OpenDropList(ly::BELT_COL_ITEM, 0);
    Pump(100);
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, english ? "dwlayouter_bands_en" : "dwlayouter_bands_ja").empty());
    dialog->GetGridWindow()->CloseDropList();
    dialog->Destroy();
    Pump();
  }
}

// The bands dialog is a grid dialog: the grid's popup menu and keys reach the bands grid.
TEST_F(LayouterBeltsDialog, ThePopupMenuAndTheKeysOfTheGridReachTheBands) {
  ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_BANDS);
  auto* dialog = new ly::CDlgBelt(copies);
  dialog->Show();
  Pump();
  ly::CGridBelt* grid = dialog->GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 1);
  dialog->GetGridWindow()->RouteMenuCommand(ly::BELT_COL_TITLE, 0, dw::UG_GRID, ly::ID_GRID_ADD_ROW);
  EXPECT_EQ(grid->GetNumberRows(), 2);
  dialog->GetGridWindow()->RouteMenuCommand(ly::BELT_COL_TITLE, 0, dw::UG_GRID, ly::ID_GRID_INSERT_BELOW);
  EXPECT_EQ(grid->GetNumberRows(), 3);
  EXPECT_TRUE(grid->IsBandListModified());
  grid->GotoCell(ly::BELT_COL_TITLE, 2);
  grid->SetModifiers(true, false, false);
  grid->KeyDown(ly::GRID_KEY_DELETE);  // Ctrl+Delete: the row goes
  EXPECT_EQ(grid->GetNumberRows(), 2);
  grid->KeyDown('H');
  ASSERT_NE(dialog->GetReplaceDialog(), nullptr);
  EXPECT_EQ(dialog->GetReplaceDialog()->GetParent(), dialog);
  grid->SetModifiers(false, false, false);
  dialog->Destroy();
  Pump();
}

}  // namespace
