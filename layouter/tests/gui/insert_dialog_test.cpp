// The inserted-figure and inserted-text dialogs through their own entry points: OK without an
// edit leaves the list alone, two new text rows with one deleted hand back one row without an id,
// a stored figure deleted comes back marked deleted, and the text dialog in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "layouter/windows/dlg_insert.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

// Gives two rows with ids 30 and 31, orders 1 and 2 and the texts "text 0" and "text 1". The ids
// must differ from 0, because the test below takes id 0 as the sign of a row that was not stored
// before.
std::vector<CHxDrawintextdat> TwoStoredTexts() {
  std::vector<CHxDrawintextdat> texts(2);
  for (int32_t i = 0; i < 2; ++i) {
    texts[static_cast<size_t>(i)].set_id(30 + i);
    texts[static_cast<size_t>(i)].SetOrder(i + 1);
    texts[static_cast<size_t>(i)].SetDitdtext(L"text " + std::to_wstring(i));
  }
  return texts;
}

TEST(LayouterInsertDialogs, TextsAddedAndDeletedAndAnUntouchedOk) {
  dw::test::ScopedConfigHome home;
  std::vector<CHxDrawintextdat> texts = TwoStoredTexts();
  {
    // The dialog hands its result back through this vector, so the vector has to outlive it.
    std::unique_ptr<ly::CDlgInText> dialog = ly::CreateInTextDialog(texts, {});
    EXPECT_EQ(dw::test::RunModal<ly::CDlgInText>(*dialog, [](ly::CDlgInText* open) { open->OnOK(); }), wxID_OK);
    EXPECT_FALSE(dialog->IsEdited());
    // A wxWidgets window is ended through Destroy. Releasing the pointer first keeps unique_ptr
    // from deleting the same window a second time.
    dialog.release()->Destroy();
  }
  ASSERT_EQ(texts.size(), 2u);
  std::unique_ptr<ly::CDlgInText> dialog = ly::CreateInTextDialog(texts, {});
  dw::test::RunModal<ly::CDlgInText>(*dialog, [](ly::CDlgInText* open) {
    ly::CGridInText* grid = open->GetGrid();
    // The two added rows take indices 2 and 3 behind the stored ones. Row 3 gets the text and row
    // 2 is deleted, so "kept" moves up to index 2.
    grid->OnAddRow();
    grid->OnAddRow();
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_TRUE(grid->SetTextValue(ly::INTEXT_COL_TEXT, 3, L"kept", true));
    // The column comes first and the row second, here and in the value setters.
    grid->GotoCell(ly::INTEXT_COL_TEXT, 2);
    grid->DeleteSelectedRows();
    EXPECT_EQ(grid->GetNumberRows(), 3);
    open->OnOK();
  });
  EXPECT_TRUE(dialog->IsEdited());
  dialog.release()->Destroy();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].id(), 0);
  EXPECT_EQ(texts[2].GetDitdtext(), L"kept");
  // The order follows the final position: the row was fourth while editing and comes back third.
  EXPECT_EQ(texts[2].GetOrder(), 3);
}

// Both runs share one vector, so the second dialog starts from what the first handed back. Run 0
// deletes id 7. Run 1 must then show a single row, id 8, and editing its angle must not bring id 7
// back or drop it.
TEST(LayouterInsertDialogs, AStoredFigureDeletedComesBackMarkedAndStaysMarkedInALaterRun) {
  dw::test::ScopedConfigHome home;
  std::vector<CHxDrawindxfdat> figures(2);
  figures[0].set_id(7);
  figures[1].set_id(8);
  for (int run = 0; run < 2; ++run) {
    std::unique_ptr<ly::CDlgInDxf> dialog = ly::CreateInDxfDialog(figures, {});
    dw::test::RunModal<ly::CDlgInDxf>(*dialog, [run](ly::CDlgInDxf* open) {
      ly::CGridInDxf* grid = open->GetGrid();
      if (run == 0) {
        grid->GotoCell(ly::INDXF_COL_FILE, 0);
        grid->DeleteSelectedRows();
      } else {
        ASSERT_EQ(grid->GetNumberRows(), 1);
        EXPECT_TRUE(grid->SetDoubleValue(ly::INDXF_COL_ANGLE, 0, 30.0, true));
      }
      open->OnOK();
    });
    dialog.release()->Destroy();
  }
  ASSERT_EQ(figures.size(), 2u);
  // The remaining figure comes first and the deleted one behind it, so the ids 7, 8 come back as
  // 8, 7.
  EXPECT_EQ(figures[0].id(), 8);
  EXPECT_EQ(figures[0].GetDiddang(), 30.0);
  EXPECT_EQ(figures[1].id(), 7);
  EXPECT_TRUE(figures[1].IsLogicalDelete());
}

TEST(LayouterInsertDialogs, TheTextDialogInBothLanguages) {
  dw::test::ScopedConfigHome home;
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    // The language scope has to exist before the dialog is created, so that the dialog is built
    // under it. It ends with the loop pass, after the dialog was destroyed.
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    std::vector<CHxDrawintextdat> texts = TwoStoredTexts();
    std::unique_ptr<ly::CDlgInText> dialog = ly::CreateInTextDialog(texts, {});
    dialog->Show();
    Pump();
    for (const std::wstring& clipped : ClippedControls(dialog.get())) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog.get(), english ? "dwlayouter_inserted_texts_en" : "dwlayouter_inserted_texts_ja").empty());
    dialog.release()->Destroy();
    Pump();
  }
}

}  // namespace
