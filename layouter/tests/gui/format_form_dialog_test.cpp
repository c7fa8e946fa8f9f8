// The paper and datum line dialogs through commands 32824 and 32830: "MAX" chosen in the list
// fills the size and reaches a saved format that xmllint reads; OK without a change leaves the
// document unmodified; a refused value keeps the dialog open; the paper, datum line and elevation
// dialogs in both languages.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_format_form.h"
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

// Each test gets its own new document with one format record of known values. A test opens a
// dialog through its setup command, acts on the controls, and then reads FormatRecord() again to
// see what reached the store.
class LayouterFormatForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    CHxDrawFormdat format(FormatRecord());
    format.SetDformname(L"F");
    format.SetDfdxacale(500.0);
    format.SetDfdyscale(100.0);
    // Later expectations lean on these two numbers: 841 must survive the choice of "MAX", and 1189
    // must survive a Cancel.
    format.SetDfdpaperwidth(1189.0);
    format.SetDfdpaperhight(841.0);
    format.flush();
    // Filling the record may count as a change, so the flag is cleared last; IsModified() then
    // speaks only for what a dialog did.
    doc.SetModifiedFlag(false);
    ly::RegisterFormatFormDialogs();
  }
  void TearDown() override {
    ly::UnregisterSetupDialog(ly::ID_VERTICAL_ALTITUDE);
    ly::UnregisterSetupDialog(ly::ID_VERTICAL_PAPER);
    ly::UnregisterSetupDialog(ly::ID_VERTICAL_DL);
  }
  // Gives the stored record of the first id, or null when the document has no format. Callers wrap
  // the result without a check because SetUp asserts NewFormat() first, and a fatal failure there
  // keeps the test body from running.
  CDrawformdat* FormatRecord() {
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    return ids.empty() ? nullptr : doc.GetDrawformdatObjectOriginal(ids.front());
  }
  // The driver has to exist before the command runs, since RunSetupCommand does not return until
  // the modal dialog is closed. OK is pressed after act, so act only prepares the fields; an
  // ASSERT that fails inside act leaves just that lambda and the OK still follows. The result
  // tells whether the command wrote to the document.
  bool RunWith(int32_t command, const std::function<void(ly::CDlgFormatForm*)>& act) {
    dw::test::ModalDriver<ly::CDlgFormatForm> driver([act](ly::CDlgFormatForm* dialog) {
      act(dialog);
      dialog->OnOK();
    });
    const bool written = ly::RunSetupCommand(doc, command, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterFormatForms, MaxFillsTheSizeAndIsSaved) {
  ASSERT_TRUE(RunWith(ly::ID_VERTICAL_PAPER, [](ly::CDlgFormatForm* dialog) {
    auto* list = dynamic_cast<wxChoice*>(dialog->Control(ly::IDC_PAPER_SIZE));
    ASSERT_NE(list, nullptr);
    list->SetSelection(10);
    // SetSelection sends no event in wxWidgets, so the handler that fills the size is called by
    // hand.
    dialog->OnFormCommand(ly::IDC_PAPER_SIZE);
    // rfind from position 0 is a prefix test: "9999" and "9999.0" both give 0, so the number of
    // decimals shown does not matter.
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_PAPER_WIDTH))->GetValue().ToStdWstring().rfind(L"9999", 0), 0u);
  }));
  const CHxDrawFormdat stored(FormatRecord());
  EXPECT_EQ(stored.GetDfdpapertype(), 10);
  EXPECT_DOUBLE_EQ(stored.GetDfdpaperwidth(), 9999.0);
  EXPECT_DOUBLE_EQ(stored.GetDfdpaperhight(), 841.0);
  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "paper.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  // The saved file is CP932 and says so in its first line. After iconv has turned the bytes into
  // UTF-8, sed must change that declaration too, or xmllint would decode the text by the wrong
  // character set.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --noout -"), "");
  EXPECT_DOUBLE_EQ(std::stod(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//dfdpaperwidth/@contents)' -")), 9999.0);
  EXPECT_EQ(std::stoi(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//dfdpapertype/@contents)' -")), 10);
}

TEST_F(LayouterFormatForms, TheDatumLineUnchangedLeavesTheDocumentAndARefusedDigitKeepsItOpen) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // The first run presses OK on untouched fields; a value changed merely by being shown and parsed
  // again would appear here as a write.
  EXPECT_FALSE(RunWith(ly::ID_VERTICAL_DL, [](ly::CDlgFormatForm*) {}));
  EXPECT_FALSE(doc.IsModified());
  for (const auto& shown : ui.shownMessages) ADD_FAILURE() << wxString(shown.text).utf8_string();
  ASSERT_TRUE(RunWith(ly::ID_VERTICAL_DL, [&](ly::CDlgFormatForm* dialog) {
    auto* digits = dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_DIGITS));
    digits->ChangeValue(wxT("10"));
    dialog->OnOK();
    // Still being modal after OnOK shows that 10 digits was refused. The 9 set below is stored by
    // the OK that RunWith presses, so the upper limit lies between the two.
    EXPECT_TRUE(dialog->IsModal());
    EXPECT_FALSE(ui.shownMessages.empty());
    digits->ChangeValue(wxT("9"));
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_YPLUS))->ChangeValue(wxT("-5"));
  }));
  const CHxDrawFormdat stored(FormatRecord());
  EXPECT_EQ(stored.GetDlfig(), 9);
  EXPECT_DOUBLE_EQ(stored.GetDlyplus(), -5.0);
}

TEST_F(LayouterFormatForms, TheThreeDialogsInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    // The scope lives for one pass of the outer loop, so the dialogs of that pass are both created
    // and destroyed in its language.
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    const CHxDrawFormdat format(FormatRecord());
    for (int which : {0, 1, 2}) {
      std::unique_ptr<ly::CDlgFormatForm> dialog = which == 0   ? ly::CreatePaperDialog(format)
                                                   : which == 1 ? ly::CreateDatumLineDialog(format)
                                                                : ly::CreateElevationDialog(format);
      dialog->Show();
      Pump();
      for (const std::wstring& clipped : ClippedControls(dialog.get())) ADD_FAILURE() << wxString(clipped).utf8_string();
      const char* const names[] = {"dwlayouter_paper_", "dwlayouter_datum_line_", "dwlayouter_elevation_"};
      const std::string name = std::string(names[which]) + (english ? "en" : "ja");
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog.get(), name).empty());
      // Destroy() deletes a top-level window later, from the event loop, so the unique_ptr must
      // give up ownership first or the dialog would be deleted twice. Pump() gives the loop its
      // turn before the next dialog.
      dialog.release()->Destroy();
      Pump();
    }
  }
}

}  // namespace

namespace {

TEST_F(LayouterFormatForms, TheRouteTableChecksTheFrameOnlyWhenDrawnAndShowsInBothLanguages) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format(FormatRecord());
  format.SetRtablefrm(true);
  format.SetRtablecol(2);
  format.SetRtablerow(3);
  format.SetRtablehi(5.0);
  format.SetRtablewid(20.0);
  format.SetRtablernum(true);
  // This dialog runs on a record handed to it, not through a command, so the outcome is fetched
  // with GetFormdat() instead of from the store.
  ly::CDlgRTable dialog(format);
  const int result = dw::test::RunModal<ly::CDlgRTable>(dialog, [&](ly::CDlgRTable* open) {
    EXPECT_TRUE(open->Control(ly::IDC_RTABLE_DETAIL)->IsEnabled());
    // With the frame drawn, 21 columns is refused with one message and 20 is taken.
    dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_COLS))->ChangeValue(wxT("21"));
    open->OnOK();
    EXPECT_TRUE(open->IsModal());
    EXPECT_EQ(ui.shownMessages.size(), 1u);
    dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_COLS))->ChangeValue(wxT("20"));
    open->OnOK();
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_TRUE(dialog.IsEdited());
  CHxDrawFormdat taken;
  dialog.GetFormdat(taken);
  EXPECT_EQ(taken.GetRtablecol(), 20);
  // The row count was not touched in the dialog, so 3 shows that the fields left alone come back
  // with the changed one.
  EXPECT_EQ(taken.GetRtablerow(), 3);
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (english) language = std::make_unique<dw::test::CEnglishScope>();
    // Made with new because Destroy() deletes it; the dialog on the stack above must not be
    // destroyed that way.
    auto* shown = new ly::CDlgRTable(format);
    shown->Show();
    Pump();
    for (const std::wstring& clipped : ClippedControls(shown)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(shown, english ? "dwlayouter_route_table_en" : "dwlayouter_route_table_ja").empty());
    shown->Destroy();
    Pump();
  }
}

}  // namespace

namespace {

// The Media settings' numbers are read whole: a German comma or a full-width digit string as an
// input method gives it. OK refuses "1,5" under the field's name and keeps the dialog; Cancel is
// never refused, whatever a field holds, and writes nothing; "１２００" is stored as 1200.
TEST_F(LayouterFormatForms, TheMediaNumbersAreReadWholeAndCancelIsNeverRefused) {
  // English is set because the refusal is compared word for word below.
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  bool cancelled = false;
  // RunWith would end with OK, so the Cancel case has a driver of its own.
  dw::test::ModalDriver<ly::CDlgFormatForm> cancel([&](ly::CDlgFormatForm* dialog) {
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_PAPER_WIDTH))->ChangeValue(wxT("1,5"));
    dialog->OnCancel();
    cancelled = !dialog->IsModal();
  });
  EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_PAPER, [](const std::wstring&) {}));
  EXPECT_TRUE(cancel.Acted());
  EXPECT_TRUE(cancelled) << "Cancel was refused while a field held 1,5";
  EXPECT_DOUBLE_EQ(CHxDrawFormdat(FormatRecord()).GetDfdpaperwidth(), 1189.0);
  // A question whether to discard the change may come on Cancel and has other buttons than a lone
  // OK. Those entries are dropped, so what is left could only be a plain notice such as a refusal.
  ui.shownMessages.erase(std::remove_if(ui.shownMessages.begin(), ui.shownMessages.end(),
                                        [](const auto& shown) { return shown.buttons != dw::MsgButtons::Ok; }),
                         ui.shownMessages.end());
  EXPECT_TRUE(ui.shownMessages.empty()) << "Cancel told of the field";

  ui.shownMessages.clear();
  ASSERT_TRUE(RunWith(ly::ID_VERTICAL_PAPER, [&](ly::CDlgFormatForm* dialog) {
    auto* width = dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_PAPER_WIDTH));
    width->ChangeValue(wxT("1,5"));
    dialog->OnOK();
    EXPECT_TRUE(dialog->IsModal());
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text, L"Width (mm): Please enter a number.");
    // The full-width digits for 1200, written as escapes.
    width->ChangeValue(L"\uFF11\uFF12\uFF10\uFF10");
  }));
  EXPECT_DOUBLE_EQ(CHxDrawFormdat(FormatRecord()).GetDfdpaperwidth(), 1200.0);
}

}  // namespace
