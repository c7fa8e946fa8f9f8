// The number columns of the upper band, inserted-text and inserted-figure grids, found from
// each grid's own cells, with the entries of a Japanese and a German desktop, in the dialogs
// as they run: each stored whole or refused in a message naming the column, the old value kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "grid/tests/typed_number_columns.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_insert.h"
#include "layouter/windows/dlg_upper_belt.h"
#include "test_support/config_home.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;

// The messages the grid gave since the last clear; the row shown again from its record.
dw::test::TypedNumberHost Host(dw::CScriptedUserInterface& ui, ly::CDwlayouterGrid& grid) {
  return {[&ui] { ui.shownMessages.clear(); },
          [&ui] {
            std::wstring all;
            for (const auto& shown : ui.shownMessages) all += shown.text + L"\n";
            return all;
          },
          [&grid](int col) { return grid.QuickGetText(col, -1); },
          [&grid](long row) { grid.RefreshRow(row, 0, 0, {}, false); }};
}

class LayouterTypedNumberGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    doc.SetModifiedFlag(false);
  }
  // Runs a setup command with the test acting on its open dialog, then Cancel.
  template <class Dialog>
  void RunSetup(int32_t command, const std::function<void(Dialog*)>& act) {
    dw::test::ModalDriver<Dialog> driver([act](Dialog* dialog) {
      act(dialog);
      dialog->EndModal(wxID_CANCEL);
    });
    ly::RunSetupCommand(doc, command, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope{ui};
};

TEST_F(LayouterTypedNumberGrids, UpperBandGrid) {
  // A manhole distance: an item with numbers of its own.
  const int32_t id = static_cast<int32_t>(doc.CreateDrawsecinfodat(doc.RangeValueDefaults()));
  CHxDrawsecinfodat item(doc.GetDrawsecinfodatObjectOriginal(id));
  item.SetDsidtype(7);
  item.SetOrder(1);
  item.flush();
  ly::RegisterUpperBeltDialog();
  RunSetup<ly::CDlgUpperBelt>(ly::ID_VERTICAL_DLUPPERBAND, [&](ly::CDlgUpperBelt* dialog) {
    ly::CGridUpperBelt* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, Host(ui, *grid)), 1);
  });
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_DLUPPERBAND);
}

TEST_F(LayouterTypedNumberGrids, InsertedTextAndFigureGrids) {
  std::vector<CHxDrawintextdat> texts(1);
  texts[0].set_id(30);
  texts[0].SetOrder(1);
  texts[0].SetDitdtext(L"text");
  std::unique_ptr<ly::CDlgInText> textDialog = ly::CreateInTextDialog(texts, {});
  dw::test::RunModal<ly::CDlgInText>(*textDialog, [&](ly::CDlgInText* open) {
    ly::CGridInText* grid = open->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, Host(ui, *grid)), 2);
    open->EndModal(wxID_CANCEL);
  });
  textDialog.release()->Destroy();

  std::vector<CHxDrawindxfdat> figures(1);
  figures[0].set_id(7);
  std::unique_ptr<ly::CDlgInDxf> figureDialog = ly::CreateInDxfDialog(figures, {});
  dw::test::RunModal<ly::CDlgInDxf>(*figureDialog, [&](ly::CDlgInDxf* open) {
    ly::CGridInDxf* grid = open->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, Host(ui, *grid)), 2);
    open->EndModal(wxID_CANCEL);
  });
  figureDialog.release()->Destroy();
}

}  // namespace
