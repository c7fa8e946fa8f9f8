// The modeless replace dialog: its events reach the owner after the histories are updated, the
// Search Selection state decides which buttons work, closing keeps the state for the next
// dialog, and the owner side finds, replaces and reports what it did not find; with
// screenshots in both languages.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <vector>

#include "layouter/model/grid_find.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/windows/dwlayouter_grid.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

// A frame that hears the dialog's events and keeps the state each carried.
class CReplaceOwner : public wxFrame {
 public:
  CReplaceOwner() : wxFrame(nullptr, wxID_ANY, wxT("owner")) {
    for (const wxEventTypeTag<wxCommandEvent>* tag : {&ly::DW_EVT_GRID_FIND_NEXT, &ly::DW_EVT_GRID_REPLACE,
                                                      &ly::DW_EVT_GRID_REPLACE_ALL, &ly::DW_EVT_GRID_REPLACE_CLOSED})
      Bind(*tag, [this, type = static_cast<wxEventType>(*tag)](wxCommandEvent& event) {
        heard.push_back(type);
        if (auto* dialog = dynamic_cast<ly::CDlgEditReplace*>(event.GetEventObject())) states.push_back(dialog->GetState());
      });
  }
  std::vector<wxEventType> heard;
  std::vector<ly::GridFindState> states;
};

TEST(LayouterReplaceDialog, SearchesSendEventsKeepHistoriesAndClosingRemembersTheState) {
  dw::test::ScopedConfigHome home;
  ly::RememberedGridFindState() = {};
  auto* owner = new CReplaceOwner;
  owner->Show();
  auto* dialog = new ly::CDlgEditReplace(owner, ly::RememberedGridFindState(), false);
  dialog->Show();
  Pump();
  EXPECT_TRUE(dialog->FindNextButton()->IsEnabled());
  EXPECT_FALSE(dialog->SelectionBox()->IsEnabled());
  // An empty search text sends nothing.
  dialog->FindNext();
  EXPECT_TRUE(owner->heard.empty());
  for (int i = 1; i <= 10; ++i) {
    dialog->SearchBox()->SetValue(wxString::Format(wxT("s%d"), i));
    dialog->ReplacementBox()->SetValue(wxT("r"));
    dialog->FindNext();
  }
  ASSERT_EQ(owner->heard.size(), 10u);
  EXPECT_EQ(owner->states.back().searchText, L"s10");
  EXPECT_EQ(dialog->SearchBox()->GetCount(), 8u);
  EXPECT_EQ(dialog->SearchBox()->GetString(0), wxT("s10"));
  dialog->SearchBox()->SetValue(wxT("s6"));
  dialog->ReplaceAll();
  EXPECT_EQ(owner->heard.back(), ly::DW_EVT_GRID_REPLACE_ALL);
  EXPECT_EQ(dialog->SearchBox()->GetString(0), wxT("s6"));
  EXPECT_EQ(dialog->SearchBox()->GetCount(), 8u);
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    auto* shown = new ly::CDlgEditReplace(nullptr, dialog->GetState(), false);
    shown->Show();
    Pump();
    EXPECT_FALSE(dw::test::SaveScreenshot(shown, english ? "dwlayouter_replace_en" : "dwlayouter_replace_ja").empty());
    shown->Destroy();
    Pump();
  }
  dialog->Move(40, 50);
  dialog->OnCancel();
  Pump();
  EXPECT_EQ(owner->heard.back(), ly::DW_EVT_GRID_REPLACE_CLOSED);
  // Reopening restores the texts, the histories and the position.
  const ly::GridFindState& kept = ly::RememberedGridFindState();
  EXPECT_EQ(kept.searchText, L"s6");
  EXPECT_EQ(kept.searchHistory.size(), 8u);
  EXPECT_EQ(kept.placement.x, 40);
  auto* again = new ly::CDlgEditReplace(owner, kept, true);
  again->Show();
  Pump();
  EXPECT_EQ(again->SearchBox()->GetValue(), wxT("s6"));
  EXPECT_EQ(again->SearchBox()->GetCount(), 8u);
  EXPECT_EQ(again->GetPosition().x, 40);
  // Opened with several cells selected: only Replace All works.
  EXPECT_FALSE(again->FindNextButton()->IsEnabled());
  EXPECT_FALSE(again->ReplaceButton()->IsEnabled());
  EXPECT_TRUE(again->SelectionBox()->IsEnabled());
  again->OnCancel();
  Pump();
  owner->Destroy();
  Pump();
  ly::RememberedGridFindState() = {};
}

TEST(LayouterReplaceDialog, TheOwnerFindsReplacesAndNamesWhatItDidNotFind) {
  class CTextGrid : public ly::CDwlayouterGrid {
   public:
    CTextGrid() {
      ColumnDefs().emplace_back(9003, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
      ColumnDefs().back().SetTitle(L"t");
      OnSheetSetup(0);
      SetNumberRows(3);
      QuickSetText(0, 0, L"pipe");
      QuickSetText(0, 1, L"x");
      QuickSetText(0, 2, L"tube");
    }
  } grid;
  dw::test::CEnglishScope english;
  ly::GridFindState state;
  state.searchText = L"tube";
  grid.GotoCell(0, 0);
  EXPECT_EQ(ly::HandleGridFindEvent(grid, ly::DW_EVT_GRID_FIND_NEXT, state), L"");
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  // Replace on the current cell replaces there.
  state.replacement = L"pipe";
  EXPECT_EQ(ly::HandleGridFindEvent(grid, ly::DW_EVT_GRID_REPLACE, state), L"");
  EXPECT_EQ(grid.QuickGetText(0, 2), L"pipe");
  state.searchText = L"duct";
  EXPECT_EQ(ly::HandleGridFindEvent(grid, ly::DW_EVT_GRID_REPLACE_ALL, state), L"String 'duct' not found.");
  EXPECT_EQ(ly::LoadLayouterString(ly::IDS_FIND_FAILED_CAPTION), L"Faild to find");
}

}  // namespace
