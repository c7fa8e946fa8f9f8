// The font dialog on a document's copies through command 32825: a changed size reaches the
// store and a saved format that xmllint reads, a font of a kind the grid does not list stays in
// the store; with "TrueType size priority" a stored scale of 5 goes back unchanged without a
// message; and the dialog in both languages.
#include <gtest/gtest.h>

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "grid/tests/typed_number_columns.h"
#include "grid/tests/whole_headings.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_font.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

class LayouterFontDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    const int32_t id = static_cast<int32_t>(doc.CreateDrawfontdat(doc.FontDefaults()));
    ASSERT_GT(id, 0);
    CHxDrawfontdat odd(doc.GetDrawfontdatObjectOriginal(id));
    odd.SetDfttype(99);
    odd.SetDftsize(7.25);
    odd.flush();
    // The shipped defaults leave the four scales at 0, which the dialog refuses while the
    // AutoCAD mode is "not used".
    CHxDrawFormdat format(FormatRecord());
    format.SetViewjisscl(1.0);
    format.SetViewansiscl(1.0);
    format.SetDxfjisscl(1.0);
    format.SetDxfansiscl(1.0);
    format.flush();
    doc.SetModifiedFlag(false);
    ly::RegisterFontDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_FONT); }
  bool RunWith(const std::function<void(ly::CDlgFont*)>& act) {
    dw::test::ModalDriver<ly::CDlgFont> driver([act](ly::CDlgFont* dialog) {
      act(dialog);
      dialog->OnOK();
    });
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_FONT, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  std::vector<CHxDrawfontdat> StoredFonts() {
    dw::IdList ids;
    doc.GetDrawfontdatIdList(ids);
    std::vector<CHxDrawfontdat> fonts;
    for (int32_t id : ids) fonts.emplace_back(doc.GetDrawfontdatObjectOriginal(id));
    return fonts;
  }
  CDrawformdat* FormatRecord() {
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    return ids.empty() ? nullptr : doc.GetDrawformdatObjectOriginal(ids.front());
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterFontDialog, AChangedSizeIsSavedAndAnUnlistedKindStays) {
  EXPECT_FALSE(RunWith([](ly::CDlgFont*) {}));
  EXPECT_FALSE(doc.IsModified());
  ASSERT_TRUE(RunWith([](ly::CDlgFont* dialog) {
    ly::CGridFont* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->Model().Row(0)->GetDfttype(), 1);
    EXPECT_FALSE(grid->SetDoubleValue(ly::FONTGRID_COL_FONT + ly::FONT_COL_SIZE, 0, 73.0, true));
    EXPECT_TRUE(grid->SetDoubleValue(ly::FONTGRID_COL_FONT + ly::FONT_COL_SIZE, 0, 4.5, true));
  }));
  bool odd = false;
  for (const CHxDrawfontdat& font : StoredFonts()) {
    if (font.GetDfttype() == 1) EXPECT_DOUBLE_EQ(font.GetDftsize(), 4.5);
    if (font.GetDfttype() == 99) odd = font.GetDftsize() == 7.25;
  }
  EXPECT_TRUE(odd);

  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "fonts.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --noout -"), "");
  EXPECT_DOUBLE_EQ(
      std::stod(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//drawfontdat[dfttype/@contents=\"1\"]/dftsize/@contents)' -")),
      4.5);
  EXPECT_DOUBLE_EQ(
      std::stod(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//drawfontdat[dfttype/@contents=\"99\"]/dftsize/@contents)' -")),
      7.25);
}

// The font grid's number columns (size, line spacing, scale) with the entries of a Japanese and a
// German desktop, in the dialog as it runs: each stored whole or refused in a message naming the
// column, and Escape after a refusal ends the edit with the old value back.
TEST_F(LayouterFontDialog, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  RunWith([&](ly::CDlgFont* dialog) {
    ly::CGridFont* grid = dialog->GetGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    const dw::test::TypedNumberHost host{[&] { ui.shownMessages.clear(); },
                                         [&] {
                                           std::wstring all;
                                           for (const auto& shown : ui.shownMessages) all += shown.text + L"\n";
                                           return all;
                                         },
                                         [&](int col) { return grid->QuickGetText(col, -1); },
                                         [&](long row) { grid->RefreshRow(row, 0, 0, {}, false); }};
    EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, host), 3);
    // ".5" is a size below the least one: refused naming the column and its range.
    const int size = ly::FONTGRID_COL_FONT + ly::FONT_COL_SIZE;
    const std::wstring before = grid->QuickGetText(size, 0);
    ui.shownMessages.clear();
    grid->GotoCell(size, 0);
    dw::test::TypeIntoCell(*grid, L".5");
    EXPECT_FALSE(dw::test::CommitTypedCell(*grid));
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text.find(grid->QuickGetText(size, -1) + L": 0.5 "), 0u)
        << testing::PrintToString(ui.shownMessages[0].text);
    EXPECT_NE(ui.shownMessages[0].text.find(L"1 "), std::wstring::npos);
    EXPECT_NE(ui.shownMessages[0].text.find(L"72"), std::wstring::npos);
    // Escape ends the edit; the next keys on another row start an edit of their own.
    EXPECT_EQ(grid->CancelEdit(), dw::UG_SUCCESS);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->QuickGetText(size, 0), before);
    ASSERT_GT(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GotoCell(size, 1), dw::UG_SUCCESS);
    dw::test::TypeIntoCell(*grid, L"15");
    EXPECT_EQ(grid->GetEditText(), L"15");
    EXPECT_TRUE(dw::test::CommitTypedCell(*grid));
    EXPECT_DOUBLE_EQ(grid->Model().Row(1)->GetDftsize(), 15.0);
  });
}

TEST_F(LayouterFontDialog, WithTrueTypeSizePriorityAStoredScaleGoesBackUnchanged) {
  CHxDrawFormdat format(FormatRecord());
  format.SetJacadmode(1);
  format.SetViewjisscl(5.0);
  format.flush();
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  bool disabled = false;
  EXPECT_FALSE(RunWith([&](ly::CDlgFont* dialog) { disabled = !dialog->Control(ly::IDC_FONT_VIEW_JIS)->IsEnabled(); }));
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_EQ(CHxDrawFormdat(FormatRecord()).GetViewjisscl(), 5.0);
  // "Not used" with 3: the range message, and the dialog stays open until the value is fixed.
  ASSERT_TRUE(RunWith([&](ly::CDlgFont* dialog) {
    dynamic_cast<wxRadioButton*>(dialog->Control(ly::IDC_FONT_ACAD_NONE))->SetValue(true);
    dialog->OnModeChosen();
    EXPECT_TRUE(dialog->Control(ly::IDC_FONT_VIEW_JIS)->IsEnabled());
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_FONT_VIEW_JIS))->ChangeValue(wxT("3"));
    dialog->OnOK();
    EXPECT_TRUE(dialog->IsModal());
    EXPECT_EQ(ui.shownMessages.size(), 1u);
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_FONT_VIEW_JIS))->ChangeValue(wxT("1.5"));
  }));
  const CHxDrawFormdat stored(FormatRecord());
  EXPECT_EQ(stored.GetJacadmode(), 0);
  EXPECT_DOUBLE_EQ(stored.GetViewjisscl(), 1.5);
}

TEST_F(LayouterFontDialog, TheDialogInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    CHxDrawFormdat format(FormatRecord());
    std::vector<CHxDrawfontdat> fonts = StoredFonts();
    auto* dialog = new ly::CDlgFont(format, fonts);
    dialog->Show();
    Pump();
    EXPECT_EQ(dialog->GetGrid()->GetNumberRows(), 14);
    for (const std::wstring& clipped : ClippedControls(dialog)) ADD_FAILURE() << wxString(clipped).utf8_string();
    dw::test::ExpectWholeHeadings(*dialog->GetGrid(), *dialog->GetGridWindow());
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, english ? "dwlayouter_fonts_en" : "dwlayouter_fonts_ja").empty());
    dialog->Destroy();
    Pump();
  }
}

}  // namespace
