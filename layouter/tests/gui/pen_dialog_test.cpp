// The pen dialog through command 32826: the view mode stored by OK and kept by Cancel, an edit
// made before a view switch written back, and the dialog in normal view (the deepest view with group rows) with a mixed cell in both
// languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_pen.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

// Runs the pen dialog on a new document that holds the shipped default pens. The configuration
// folder is a scoped one, so the stored view mode starts fresh in each test.
class LayouterPenDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    doc.SetModifiedFlag(false);
    // The setup command reaches the dialog through this registration, so it must precede
    // RunWith(). TearDown() removes it again under the same command id.
    ly::RegisterPenDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_PEN); }
  // Runs the command while act works on the dialog, then closes it by OK or, with ok false, by
  // Cancel. Returns what the command reports as written, so act must not close the dialog itself.
  bool RunWith(const std::function<void(ly::CDlgPen*)>& act, bool ok = true) {
    dw::test::ModalDriver<ly::CDlgPen> driver([act, ok](ly::CDlgPen* dialog) {
      act(dialog);
      if (ok) dialog->OnOK();
      else dialog->EndModal(wxID_CANCEL);
    });
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_PEN, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  // Copies the pens out of the document, so the tests see what was written there and not what the
  // dialog's grid shows.
  std::vector<CHxDrawpendat> StoredPens() {
    dw::IdList ids;
    doc.GetDrawpendatIdList(ids);
    std::vector<CHxDrawpendat> pens;
    for (int32_t id : ids) pens.emplace_back(doc.GetDrawpendatObjectOriginal(id));
    return pens;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterPenDialog, TheViewModeIsStoredByOkOnlyAndAnEditBeforeASwitchIsWritten) {
  int32_t type = 0;
  EXPECT_TRUE(RunWith([&](ly::CDlgPen* dialog) {
    EXPECT_EQ(dialog->GetGrid()->Model().GetViewMode(), CDispPen::VIEWMODE_SIMPLE);
    dialog->OnViewMode(CDispPen::VIEWMODE_DETAIL);
    ly::CGridPen* grid = dialog->GetGrid();
    // Remembers the pen by its type, since the same row can stand for another item in another
    // view.
    type = grid->Model().Item(0)->GetDpdtype();
    EXPECT_TRUE(grid->SetTextValue(ly::PEN_COL_CAD_LAYER, 0, L"CHANGED", true));
    // Leaves the detail view and returns before OK, so the edit has to survive both switches to be
    // written.
    dialog->OnViewMode(CDispPen::VIEWMODE_STANDARD);
    dialog->OnViewMode(CDispPen::VIEWMODE_DETAIL);
  }));
  // Stays false when no stored pen has the remembered type, so a lost pen fails the test like a
  // lost edit.
  bool written = false;
  for (const CHxDrawpendat& pen : StoredPens())
    if (pen.GetDpdtype() == type) written = pen.GetDplayerdxf() == L"CHANGED";
  EXPECT_TRUE(written);
  // Reopened in detail view; a Cancel in another view keeps it.
  RunWith(
      [](ly::CDlgPen* dialog) {
        EXPECT_EQ(dialog->GetGrid()->Model().GetViewMode(), CDispPen::VIEWMODE_DETAIL);
        dialog->OnViewMode(CDispPen::VIEWMODE_SIMPLE);
      },
      false);
  RunWith([](ly::CDlgPen* dialog) { EXPECT_EQ(dialog->GetGrid()->Model().GetViewMode(), CDispPen::VIEWMODE_DETAIL); });
}

TEST_F(LayouterPenDialog, TheNormalViewWithAMixedCellInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    std::vector<CHxDrawpendat> pens = StoredPens();
    auto* dialog = new ly::CDlgPen(pens, doc.PenDefaults());
    dialog->Show();
    Pump();
    dialog->OnViewMode(CDispPen::VIEWMODE_STANDARD);
    ly::CGridPen* grid = dialog->GetGrid();
    long mixedRow = -1;
    // Looks for the first row with at least two children, as a group with one child cannot hold
    // differing values.
    for (long row = 0; row < grid->GetNumberRows() && mixedRow < 0; ++row) {
      CDispPenItem* item = grid->Model().Item(static_cast<int32_t>(row));
      if (item && item->GetChildItemArray().size() >= 2) {
        // Gives the second child a colour other than the first one's, within 1 to 16: 7 becomes 8,
        // and 16 wraps to 1.
        item->GetChildItemArray()[1]->SetDplcolor(item->GetChildItemArray()[0]->GetDplcolor() % 16 + 1, true);
        mixedRow = row;
      }
    }
    // The child was changed directly and not through the grid, so the views are switched back and
    // forth before the group row is checked.
    dialog->OnViewMode(CDispPen::VIEWMODE_DETAIL);
    grid = dialog->GetGrid();
    dialog->OnViewMode(CDispPen::VIEWMODE_STANDARD);
    ASSERT_GE(mixedRow, 0);
    EXPECT_TRUE(grid->Model().IsMixed(ly::PEN_COL_VIEW_COLOR, static_cast<int32_t>(mixedRow)));
    // Row keys count from one here, so row 0 has key 1.
    EXPECT_EQ(grid->RowKeyAt(mixedRow), mixedRow + 1);
    // A mixed cell must offer a hint.
    EXPECT_FALSE(grid->HintAt(ly::PEN_COL_VIEW_COLOR, mixedRow, 0).empty());
    Pump();
    for (const std::wstring& clipped : ClippedControls(dialog)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, english ? "dwlayouter_pens_en" : "dwlayouter_pens_ja").empty());
    dialog->Destroy();
    Pump();
  }
}

}  // namespace
