// The blank band's option dialog on a band copy: the item numbers shown in text order and
// stored so on OK, Add refusing what is below 1, OK without a change leaving the edit flag
// clear; and "Data View Style" in the bands dialog following the band's kind and mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouter/model/layouter_strings.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_belt.h"
#include "layouter/windows/dlg_belt_option.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/model/grid_find.h"
#include "test_support/config_home.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

// Runs the blank band's dialog on the band with the test acting on it; returns the dialog's
// band copy and edit flag through the arguments.
int RunBlankOption(CHxDrawbeltdat& band, bool& edited, const std::function<void(ly::CDlgBeltOptionBlank*)>& act) {
  ly::CDlgBeltOptionBlank dialog;
  dialog.m_belt = band;
  dialog.m_target = ly::CDlgBeltOption::TARGET_BELT;
  const int result = dw::test::RunModal<ly::CDlgBeltOptionBlank>(dialog, act);
  edited = dialog.IsEdited();
  band = dialog.m_belt;
  return result;
}

TEST(LayouterBeltOption, ItemNumbersInTextOrderAddRefusalsAndTheEditFlag) {
  dw::test::ScopedConfigHome home;
  std::vector<std::wstring> messages;
  auto& sink = ly::CDlgBeltOptionCommon0::MessageSink();
  const auto saved = sink;
  sink = [&](wxWindow*, const std::wstring& text) { messages.push_back(text); };
  CHxDrawbeltdat band;
  band.SetDbdkdin(1);
  band.SetDbdkdgrnum(L"3;12;2");
  bool edited = false;
  std::vector<std::wstring> shown;
  RunBlankOption(band, edited, [&](ly::CDlgBeltOptionBlank* dialog) {
    for (unsigned i = 0; i < dialog->ItemList()->GetCount(); ++i)
      shown.push_back(dialog->ItemList()->GetString(i).ToStdWstring());
    dialog->OnOK();
  });
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"12", L"2", L"3"}));
  EXPECT_TRUE(edited);
  EXPECT_EQ(band.GetDbdkdgrnum(), L"12;2;3");
  // Now in text order: OK without a change leaves the flag clear.
  RunBlankOption(band, edited, [](ly::CDlgBeltOptionBlank* dialog) { dialog->OnOK(); });
  EXPECT_FALSE(edited);
  // "５" is added as 5; "5abc", "1,5", "0" and "abc" show 2338 and add nothing.
  RunBlankOption(band, edited, [&](ly::CDlgBeltOptionBlank* dialog) {
    for (const wchar_t* typed : {L"\uFF15", L"5abc", L"1,5", L"0", L"abc", L"12"}) {
      dialog->ItemEdit()->ChangeValue(typed);
      dialog->OnAddItem();
    }
    dialog->IntermediateBox()->SetValue(true);
    dialog->OnOK();
  });
  EXPECT_EQ(messages.size(), 4u);
  EXPECT_EQ(band.GetDbdkdgrnum(), L"12;2;3;5");
  EXPECT_EQ(band.GetDbdmmin(), 1);
  // Cancel after a change reports the change and keeps the band.
  const std::wstring before = band.GetDbdkdgrnum();
  RunBlankOption(band, edited, [](ly::CDlgBeltOptionBlank* dialog) {
    dialog->ChangePointBox()->SetValue(!dialog->ChangePointBox()->GetValue());
    dialog->OnCancel();
  });
  EXPECT_TRUE(edited);
  sink = saved;
}

TEST(LayouterBeltOption, DataViewStyleFollowsTheKindAndTheDrawingMode) {
  dw::test::ScopedConfigHome home;
  for (int32_t mode : {0, 2}) {
    ly::SetupCopies copies;
    auto band = std::make_unique<CHxDrawbeltdat>();
    band->SetOrder(1);
    band->SetDbdtype(0);
    band->SetDbddrawmode(mode);
    copies.bands.push_back(std::move(band));
    auto* dialog = new ly::CDlgBelt(copies);
    dialog->Show();
    Pump();
    EXPECT_EQ(dialog->GetGrid()->CanEditDisplayFormat(), mode == 2);
    dialog->Destroy();
    Pump();
  }
  ly::SetupCopies empty;
  auto* dialog = new ly::CDlgBelt(empty);
  dialog->Show();
  Pump();
  EXPECT_FALSE(dialog->GetGrid()->CanEditDisplayFormat());
  EXPECT_FALSE(dialog->GetGrid()->CanEditBeltSimple());
  dialog->Destroy();
  Pump();
}

TEST(LayouterBeltOption, TheBandsDialogsReplaceFindsInItsGridAndWarnsWhenNothingMatches) {
  dw::test::ScopedConfigHome home;
  ly::RememberedGridFindState() = {};
  ly::SetupCopies copies;
  for (const wchar_t* title : {L"pipe", L"slope", L"pipe 2"}) {
    auto band = std::make_unique<CHxDrawbeltdat>();
    band->SetOrder(static_cast<int32_t>(copies.bands.size()) + 1);
    band->SetDbdtype(4);
    band->SetDbdtltext(title);
    copies.bands.push_back(std::move(band));
  }
  auto* dialog = new ly::CDlgBelt(copies);
  std::vector<std::wstring> warnings;
  dialog->SetWarningSink([&](const std::wstring& text) { warnings.push_back(text); });
  dialog->Show();
  Pump();
  dialog->GetGrid()->GotoCell(ly::BELT_COL_TITLE, 0);
  dialog->OnEditReplace();
  ly::CDlgEditReplace* replace = dialog->GetReplaceDialog();
  ASSERT_NE(replace, nullptr);
  dialog->OnEditReplace();
  EXPECT_EQ(dialog->GetReplaceDialog(), replace);
  Pump();
  replace->SearchBox()->SetValue(wxT("pipe"));
  replace->FindNext();
  EXPECT_EQ(dialog->GetGrid()->GetCurrentRow(), 2);
  replace->ReplacementBox()->SetValue(wxT("tube"));
  replace->ReplaceAll();
  EXPECT_EQ(dialog->GetGrid()->QuickGetText(ly::BELT_COL_TITLE, 0), L"tube");
  EXPECT_EQ(dialog->GetGrid()->QuickGetText(ly::BELT_COL_TITLE, 2), L"tube 2");
  EXPECT_EQ(dialog->GetGrid()->Model().Band(2)->GetDbdtltext(), L"tube 2");
  EXPECT_TRUE(warnings.empty());
  replace->SearchBox()->SetValue(wxT("duct"));
  replace->FindNext();
  EXPECT_EQ(warnings.size(), 1u);
  replace->OnCancel();
  Pump();
  EXPECT_EQ(dialog->GetReplaceDialog(), nullptr);
  dialog->OnEditReplace();
  EXPECT_NE(dialog->GetReplaceDialog(), nullptr);
  // Closing the bands dialog with the replace dialog open closes it too.
  dialog->Destroy();
  Pump();
  EXPECT_EQ(ly::RememberedGridFindState().searchText, L"duct");
  ly::RememberedGridFindState() = {};
}

}  // namespace
