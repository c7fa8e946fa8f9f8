// The grids' Replace dialog in its window: its buttons reach the grid, it opens once, its
// histories keep the eight newest texts and come back after closing, a selected range leaves
// only Replace all, and its picture in both languages.
#include "app/dialogs/wx/edit_replace_dialog.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/grids/hx_grid.h"
#include "grid/tests/fake_view.h"
#include "widgets/tests/gui_harness.h"

namespace edit_replace_dialog_test {

using dw::test::Pump;

// Drives the grids' Replace dialog through a grid attached to a fake view, so the dialog is a real
// window while the grid's own is not. The fixture fills two cells. Each test calls OnEditReplace,
// finds the dialog among the top-level windows and works its controls by id. The search settings
// belong to the whole process, so the fixture copies them before each test and puts them back
// afterwards.
class TextGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(3);
  }
};

class EditReplaceWindow : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    m_saved = dw::HxProcessSearchSettings();
    dw::dialogs::InstallGridReplaceDialog();
    grid.AttachView(&view);
    grid.SetNumberRows(3);
    grid.QuickSetText(0, 0, L"MH-1");
    grid.QuickSetText(2, 2, L"MH-2");
  }
  // A test stopped by a failed ASSERT can leave its dialog open. It is destroyed and pumped away
  // here, before the factory and the settings it worked with are reset.
  void TearDown() override {
    if (CDlgEditReplace* d = Open()) d->Destroy();
    Pump();
    dw::HxSetReplaceDialogFactory(nullptr);
    dw::HxProcessSearchSettings() = m_saved;
    DialogWindowTest::TearDown();
  }
  // The open Replace dialog, null when none is.
  static CDlgEditReplace* Open() {
    // Destroy only queues a top-level window for deletion, so a dialog on its way out can still be
    // listed here. Closed and pending ones are skipped.
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* d = dynamic_cast<CDlgEditReplace*>(w); d && !d->IsClosed() && !wxPendingDelete.Member(d)) return d;
    return nullptr;
  }
  static void Type(CDlgEditReplace* d, int id, const wchar_t* text) {
    // The cast is unchecked: the id must be that of a combo box in the dialog.
    static_cast<wxComboBox*>(d->FindWindow(id))->SetValue(text);
  }
  static void Close(CDlgEditReplace* d) {
    // The click is handled at once, and the Pump after it lets the closing finish before the
    // caller looks for a dialog again.
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(d->FindWindow(wxID_CANCEL));
    d->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
    Pump();
  }
  // The grid is given this object's address in SetUp. Declared before the grid, the view is
  // destroyed after it.
  dw::test::FakeUGView view;
  TextGrid grid;
  dw::HxSearchSettings m_saved;
};

TEST_F(EditReplaceWindow, ButtonsReachTheGridAndHistoriesSurviveClosing) {
  grid.OnEditReplace();
  grid.OnEditReplace();
  Pump(50);
  CDlgEditReplace* d = Open();
  ASSERT_NE(d, nullptr);
  int open = 0;
  // Unlike Open, this count also takes in closed dialogs, so a second window would show even if it
  // had been closed at once.
  for (wxWindow* w : wxTopLevelWindows) open += dynamic_cast<CDlgEditReplace*>(w) != nullptr;
  EXPECT_EQ(open, 1);  // opened twice, one dialog

  Type(d, CDlgEditReplace::IDC_SEARCH_TEXT, L"MH-");
  Type(d, CDlgEditReplace::IDC_REPLACEMENT, L"mh-");
  d->Press(CDlgEditReplace::IDC_REPLACE_ALL);
  EXPECT_EQ(grid.QuickGetText(0, 0), L"mh-1");
  EXPECT_EQ(grid.QuickGetText(2, 2), L"mh-2");

  // With MH- that makes ten texts, of which 9 down to 2 remain. Searching 7 again moves it to the
  // front instead of listing it twice: 7, 9, 8, 6, 5, 4, 3, 2.
  for (int i = 1; i <= 9; ++i) {
    Type(d, CDlgEditReplace::IDC_SEARCH_TEXT, std::to_wstring(i).c_str());
    d->Press(CDlgEditReplace::IDC_SEARCH_NEXT);
  }
  Type(d, CDlgEditReplace::IDC_SEARCH_TEXT, L"7");
  d->Press(CDlgEditReplace::IDC_SEARCH_NEXT);
  Close(d);
  EXPECT_EQ(grid.GetReplaceDialog(), nullptr);
  EXPECT_EQ(dw::HxProcessSearchSettings().searchHistory,
            (std::vector<std::wstring>{L"7", L"9", L"8", L"6", L"5", L"4", L"3", L"2"}));
  EXPECT_EQ(dw::HxProcessSearchSettings().replacementHistory, (std::vector<std::wstring>{L"mh-"}));

  grid.OnEditReplace();
  Pump(50);
  d = Open();
  ASSERT_NE(d, nullptr);
  auto* box = static_cast<wxComboBox*>(d->FindWindow(CDlgEditReplace::IDC_SEARCH_TEXT));
  ASSERT_EQ(box->GetCount(), 8u);
  EXPECT_EQ(box->GetString(0), L"7");
  EXPECT_EQ(box->GetValue(), L"7");
  Close(d);
}

TEST_F(EditReplaceWindow, ASelectedRangeLeavesOnlyReplaceAll) {
  grid.SelectRange(0, 0, 1, 1);
  grid.OnEditReplace();
  Pump(50);
  CDlgEditReplace* d = Open();
  ASSERT_NE(d, nullptr);
  auto* selection = static_cast<wxCheckBox*>(d->FindWindow(CDlgEditReplace::IDC_SELECTION));
  EXPECT_TRUE(selection->IsEnabled());
  EXPECT_TRUE(selection->GetValue());
  EXPECT_FALSE(d->FindWindow(CDlgEditReplace::IDC_SEARCH_NEXT)->IsEnabled());
  EXPECT_FALSE(d->FindWindow(CDlgEditReplace::IDC_REPLACE)->IsEnabled());
  // SetValue sends no event, so the click is sent by hand for the dialog to react to the cleared
  // box.
  selection->SetValue(false);
  wxCommandEvent click(wxEVT_CHECKBOX, CDlgEditReplace::IDC_SELECTION);
  click.SetEventObject(selection);
  selection->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(d->FindWindow(CDlgEditReplace::IDC_SEARCH_NEXT)->IsEnabled());
  Close(d);
}

TEST_F(EditReplaceWindow, PictureInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    // Set before the dialog opens, so that it comes up already filled. TearDown restores the saved
    // settings.
    dw::HxProcessSearchSettings().search = L"MH-";
    dw::HxProcessSearchSettings().searchHistory = {L"MH-", L"SP-"};
    grid.OnEditReplace();
    Pump(100);
    CDlgEditReplace* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(
        dw::test::SaveScreenshot(d, lang == dw::Language::Japanese ? "edit_replace_ja" : "edit_replace_en").empty());
    Close(d);
  }
}

}  // namespace edit_replace_dialog_test
