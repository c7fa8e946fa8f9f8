// The entire-drawing dialog and the drawing setup sheet on screen: command 32827 enabled and run
// from the main frame with its write-back, read by xmllint from the saved format; the A3 margin
// limit in the real controls; a route table confirmed with a change and then Cancel asking
// before discarding; OK untouched storing nothing; a figure deleted in a first run of the insert
// dialog still deleted after a second run; the sheet's warning icon and arrow angle; both
// windows in Japanese and English.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/format_document.h"
#include "layouter/model/insert_grid_models.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_format_form.h"
#include "layouter/windows/dlg_general_draw.h"
#include "layouter/windows/dlg_insert.h"
#include "layouter/windows/dlg_other_draw.h"
#include "layouter_windows_fixture.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/dialogs/save_confirm.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

// Gives null when the control is of another class. The callers use the result at once, so the id
// and the class asked for must belong together.
template <class T>
T* GeneralDrawCtl(wxWindow* window) {
  return dynamic_cast<T*>(window);
}

// The double line with its interval, typed and confirmed.
void GeneralDrawSetDoubleLine(ly::CDlgGeneralDraw* dialog, const wxString& interval) {
  // SetValue on a check box sends no event, so each tick is followed by OnFormCommand to let the
  // dialog update what is enabled. The underline comes first, then the double line, and only after
  // both is the interval expected to be open.
  GeneralDrawCtl<wxCheckBox>(dialog->Control(ly::IDC_GD_UNDERLINE))->SetValue(true);
  dialog->OnFormCommand(ly::IDC_GD_UNDERLINE);
  GeneralDrawCtl<wxCheckBox>(dialog->Control(ly::IDC_GD_DOUBLE_LINE))->SetValue(true);
  dialog->OnFormCommand(ly::IDC_GD_DOUBLE_LINE);
  EXPECT_TRUE(dialog->Control(ly::IDC_GD_INTERVAL)->IsEnabled());
  GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_INTERVAL))->ChangeValue(interval);
}

// Runs the command through the real main frame. The base fixture supplies the frame, the scratch
// folder and the opened document, so its SetUp runs first and its TearDown last, with the dialog's
// registration in between.
class LayouterGeneralDrawFrame : public ly::test::LayouterWindows {
 protected:
  void SetUp() override {
    LayouterWindows::SetUp();
    ly::RegisterGeneralDrawDialog();
  }
  void TearDown() override {
    ly::UnregisterSetupDialog(ly::ID_VERTICAL_GENERAL);
    LayouterWindows::TearDown();
  }
};

TEST_F(LayouterGeneralDrawFrame, TheFrameRunsTheCommandAndTheSavedFormatHoldsTheInterval) {
  ly::CDwlayouterDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  Pump(100);
  // The same kind of event the toolkit sends to learn a menu item's state; the frame's handler
  // leaves its answer in the event.
  wxUpdateUIEvent update(ToolkitCommandId(ly::ID_VERTICAL_GENERAL));
  update.SetEventObject(frame);
  frame->ProcessWindowEvent(update);
  EXPECT_TRUE(update.GetEnabled());

  // The driver must be waiting before the menu event is sent, because ProcessWindowEvent returns
  // only after the modal dialog has closed.
  dw::test::ModalDriver<ly::CDlgGeneralDraw> driver([](ly::CDlgGeneralDraw* dialog) {
    GeneralDrawSetDoubleLine(dialog, wxT("1.5"));
    dialog->OnOK();
  });
  wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(ly::ID_VERTICAL_GENERAL));
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
  EXPECT_TRUE(driver.Acted());
  EXPECT_TRUE(doc->IsModified());
  dw::IdList ids;
  doc->Format().GetDrawformdatIdList(ids);
  ASSERT_FALSE(ids.empty());
  const CHxDrawFormdat stored(doc->Format().GetDrawformdatObjectOriginal(ids.front()));
  EXPECT_TRUE(stored.GetTlulinedbl());
  EXPECT_DOUBLE_EQ(stored.GetTlulinewspace(), 1.5);

  const fs::path file = scratch / "entire_drawing.hxd";
  std::wstring message;
  ASSERT_TRUE(doc->Format().SaveFormat(dw::TextFromPath(file), false, message)) << wxString(message).utf8_string();
  // The declaration in the first line is rewritten along with the bytes, so that xmllint reads the
  // converted text as UTF-8.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --noout -"), "");
  EXPECT_DOUBLE_EQ(std::stod(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//tlulinewspace/@contents)' -")), 1.5);
  EXPECT_EQ(std::stoi(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//tlulinedbl/@contents)' -")), 1);
  // The change has served its purpose; teardown then meets a document with nothing left to save.
  doc->Modify(false);
}

// The entire-drawing dialog on a document without a main frame. The dialog works on its own
// Model(), and the tests compare that model with the stored record to tell a confirmed change from
// a discarded one.
class LayouterGeneralDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    CHxDrawFormdat format(FormatRecord());
    format.SetDformname(L"A3");
    format.SetDfdpapertype(3);
    // The margin tests depend on this size: half of 420 is 210 and half of 297 is 148.5, and the
    // largest margins they enter, 209 and 147.5, are each 1 below the half.
    format.SetDfdpaperwidth(420.0);
    format.SetDfdpaperhight(297.0);
    format.SetDfdxacale(500.0);
    format.SetDfdyscale(100.0);
    format.flush();
    doc.SetModifiedFlag(false);
    ly::RegisterGeneralDrawDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_GENERAL); }
  CDrawformdat* FormatRecord() {
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    return ids.empty() ? nullptr : doc.GetDrawformdatObjectOriginal(ids.front());
  }
  // Nothing here presses OK: act has to end the dialog itself, which lets a test finish with
  // OnCancel as well. The result tells whether the command wrote to the document.
  bool RunWith(const std::function<void(ly::CDlgGeneralDraw*)>& act) {
    dw::test::ModalDriver<ly::CDlgGeneralDraw> driver(act);
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_GENERAL, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterGeneralDraw, AnA3MarginOverTheLimitKeepsTheDialogOpenAndOkUntouchedStoresNothing) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // First run: the fields show the stored values, and OK on them must neither count as an edit nor
  // reach the document.
  EXPECT_FALSE(RunWith([](ly::CDlgGeneralDraw* dialog) {
    EXPECT_EQ(GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_PAPER_NAME))->GetValue(), wxT("A3"));
    EXPECT_EQ(GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_PAPER_WIDTH))->GetValue(), wxT("420"));
    dialog->OnOK();
    EXPECT_FALSE(dialog->IsEdited());
  }));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(ui.shownMessages.empty());

  bool stayedOpen = false;
  bool frameFollowed = false;
  ASSERT_TRUE(RunWith([&](ly::CDlgGeneralDraw* dialog) {
    // The frame check takes only its own state: a number not yet parsable is no obstacle.
    auto* gap = GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_SECTION_GAP));
    gap->ChangeValue(wxT("12x"));
    EXPECT_FALSE(dialog->Control(ly::IDC_GD_OUTER_LEFT)->IsEnabled());
    GeneralDrawCtl<wxCheckBox>(dialog->Control(ly::IDC_GD_OUTER))->SetValue(true);
    dialog->OnFormCommand(ly::IDC_GD_OUTER);
    // Both halves matter: the margin field opened, and the unfinished "12x" was neither refused
    // nor rewritten by the check box's handler.
    frameFollowed = dialog->Control(ly::IDC_GD_OUTER_LEFT)->IsEnabled() && gap->GetValue() == wxT("12x");
    // A proper number again before OK, so the single message counted below can only come from the
    // margin.
    gap->ChangeValue(wxT("0"));
    auto* left = GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_OUTER_LEFT));
    // 209.5 is over the limit for a width of 420 and keeps the dialog open; 209 is accepted. The
    // top margin of 147.5 is likewise taken for a height of 297.
    left->ChangeValue(wxT("209.5"));
    dialog->OnOK();
    stayedOpen = dialog->IsModal();
    left->ChangeValue(wxT("209"));
    GeneralDrawCtl<wxTextCtrl>(dialog->Control(ly::IDC_GD_OUTER_TOP))->ChangeValue(wxT("147.5"));
    dialog->OnOK();
  }));
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(frameFollowed);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  const CHxDrawFormdat stored(FormatRecord());
  EXPECT_TRUE(stored.GetOfrmdraw());
  EXPECT_DOUBLE_EQ(stored.GetOfrmlgap(), 209.0);
  EXPECT_DOUBLE_EQ(stored.GetOfrmtgap(), 147.5);
}

TEST_F(LayouterGeneralDraw, ARouteTableConfirmedWithAChangeMakesCancelAskBeforeDiscarding) {
  int asked = 0;
  // Stands in for the question about unsaved changes: it counts the calls and answers "close", so
  // Cancel goes through without a person at the screen.
  dw::SetSaveConfirmPrompter([&](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
    ++asked;
    return dw::SaveConfirmAnswer{IDC_SAVECONFIRM_CLOSE, false};
  });
  bool flagged = false;
  EXPECT_FALSE(RunWith([&](ly::CDlgGeneralDraw* dialog) {
    // A second modal dialog inside the first. Its driver is created before the button is pressed,
    // because OnFormButton comes back only when the route table has closed.
    dw::test::ModalDriver<ly::CDlgRTable> table([](ly::CDlgRTable* open) {
      GeneralDrawCtl<wxTextCtrl>(open->Control(ly::IDC_RTABLE_TITLE))->ChangeValue(wxT("Routes"));
      open->OnOK();
    });
    dialog->OnFormButton(ly::IDC_GD_ROUTE_TABLE);
    EXPECT_TRUE(table.Acted());
    // After the table's OK the new title is in the dialog's model only. The flag beside it records
    // that a subdialog changed something, which the dialog's own fields would not show.
    flagged = dialog->Model().routeTableChanged;
    EXPECT_EQ(dialog->Model().format.GetRtabletl(), L"Routes");
    dialog->OnCancel();
    EXPECT_TRUE(dialog->IsEdited());
  }));
  // The prompter holds a reference to the local counter, so it must be removed before this test
  // returns.
  dw::SetSaveConfirmPrompter(nullptr);
  EXPECT_TRUE(flagged);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_NE(CHxDrawFormdat(FormatRecord()).GetRtabletl(), L"Routes");
}

TEST_F(LayouterGeneralDraw, AFigureDeletedInAFirstRunIsStillDeletedAfterASecondRun) {
  dw::KeyValueArray pairs;
  int32_t first = 0, second = 0;
  // Each pass pairs a file name with the variable that receives the new record's id, so the end of
  // the test can tell which of the two figures survived.
  for (auto [name, id] : {std::pair{L"a.dxf", &first}, std::pair{L"b.dxf", &second}}) {
    CHxDrawindxfdat figure;
    figure.SetDiddfname(name);
    // Emptied for each figure, so that no attribute of a.dxf can be carried into the record of
    // b.dxf.
    pairs.clear();
    figure.GetSubAttrib(pairs);
    ASSERT_TRUE(doc.CreateDrawindxfdat(pairs, id));
  }
  doc.SetModifiedFlag(false);
  ASSERT_TRUE(RunWith([](ly::CDlgGeneralDraw* dialog) {
    dw::test::ModalDriver<ly::CDlgInDxf> deleting([](ly::CDlgInDxf* open) {
      // Row 0 is a.dxf, the first figure created; moving the cursor there makes it the row that is
      // deleted.
      open->GetGrid()->GotoCell(ly::INDXF_COL_FILE, 0);
      open->GetGrid()->DeleteSelectedRows();
      open->OnOK();
    });
    dialog->OnFormButton(ly::IDC_GD_INSERT_GRAPHIC);
    EXPECT_TRUE(deleting.Acted());
    // The second run must open on the dialog's working list, where one row is left, although the
    // document has not been written yet. The rename gives this run a change of its own, and
    // storing that must not lose the earlier deletion.
    dw::test::ModalDriver<ly::CDlgInDxf> editing([](ly::CDlgInDxf* open) {
      EXPECT_EQ(open->GetGrid()->GetNumberRows(), 1);
      EXPECT_TRUE(open->GetGrid()->SetTextValue(ly::INDXF_COL_FILE, 0, L"b2.dxf", true));
      open->OnOK();
    });
    dialog->OnFormButton(ly::IDC_GD_INSERT_GRAPHIC);
    EXPECT_TRUE(editing.Acted());
    EXPECT_TRUE(dialog->Model().insertedDxfChanged);
    dialog->OnOK();
  }));
  dw::IdList ids;
  doc.GetDrawindxfdatIdList(ids);
  ASSERT_EQ(ids.size(), 1u);
  // The surviving record keeps its id: the rename altered the stored figure instead of replacing
  // it with a new one.
  EXPECT_EQ(ids.front(), second);
  EXPECT_EQ(CHxDrawindxfdat(doc.GetDrawindxfdatObjectOriginal(second)).GetDiddfname(), L"b2.dxf");
}

// The sheet is opened three times from the same dialog: OK untouched, Cancel after a change, and
// OK after a refusal. Only the third may set otherChanged, and since the outer dialog is then
// cancelled, the document stays as it was.
TEST_F(LayouterGeneralDraw, TheDrawingSetupSheetChecksItsPagesAndAnUntouchedSheetChangesNothing) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  int asked = 0;
  dw::SetSaveConfirmPrompter([&](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
    ++asked;
    return dw::SaveConfirmAnswer{IDC_SAVECONFIRM_CLOSE, false};
  });
  const fs::path scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  EXPECT_FALSE(RunWith([&](ly::CDlgGeneralDraw* dialog) {
    dw::test::ModalDriver<ly::CDlgOtherDraw2> untouched([](ly::CDlgOtherDraw2* sheet) { sheet->OnOkButton(); });
    dialog->OnFormButton(ly::IDC_GD_OTHER);
    EXPECT_TRUE(untouched.Acted());
    EXPECT_FALSE(dialog->Model().otherChanged);
    // Cancel after a change writes nothing and asks nothing.
    dw::test::ModalDriver<ly::CDlgOtherDraw2> cancelled([](ly::CDlgOtherDraw2* sheet) {
      sheet->SetActivePage(2);
      GeneralDrawCtl<wxTextCtrl>(sheet->Page(ly::OtherDrawPage::Arrow)->Control(ly::IDC_ODA_ANGLE))->ChangeValue(wxT("45"));
      // Cancel is sent as a button event, so it takes the sheet's event handling as a click would.
      wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
      cancel.SetEventObject(sheet);
      sheet->ProcessWindowEvent(cancel);
    });
    dialog->OnFormButton(ly::IDC_GD_OTHER);
    EXPECT_TRUE(cancelled.Acted());
    EXPECT_FALSE(dialog->Model().otherChanged);
    EXPECT_EQ(asked, 0);

    bool stayed = false;
    // Starts at a value that is no page index, and shownWhileOff starts true, so a step that did
    // not run cannot pass for a success.
    int activeAfterRefusal = -1;
    wxString emptyTip, missingTip;
    bool shownWhileOff = true;
    dw::test::ModalDriver<ly::CDlgOtherDraw2> checked([&](ly::CDlgOtherDraw2* sheet) {
      auto* drawing = dynamic_cast<ly::CPageOtherDrawDrawing*>(sheet->Page(ly::OtherDrawPage::Drawing));
      sheet->SetActivePage(1);
      GeneralDrawCtl<wxCheckBox>(drawing->Control(ly::IDC_ODD_GROUND_SYMBOL))->SetValue(true);
      drawing->OnPageCommand(ly::IDC_ODD_GROUND_SYMBOL);
      // SetValue on a text control sends a text event, unlike ChangeValue, and the warning icon is
      // expected to follow the typed name. The check box above sends nothing on SetValue, which is
      // why its handler is called directly.
      GeneralDrawCtl<wxTextCtrl>(drawing->Control(ly::IDC_ODD_SYMBOL_FILE))->SetValue(wxT(""));
      // The tip is read only while the icon is visible and has one; otherwise the text stays empty
      // and no null tooltip is touched.
      if (drawing->WarningIcon()->IsShown() && drawing->WarningIcon()->GetToolTip())
        emptyTip = drawing->WarningIcon()->GetToolTip()->GetTip();
      // The test creates no file of this name in its scratch folder, so the tip has to change from
      // the empty-name text to the missing-file text.
      GeneralDrawCtl<wxTextCtrl>(drawing->Control(ly::IDC_ODD_SYMBOL_FILE))
          ->SetValue(wxString(dw::TextFromPath(scratch / "missing.dxf")));
      if (drawing->WarningIcon()->IsShown() && drawing->WarningIcon()->GetToolTip())
        missingTip = drawing->WarningIcon()->GetToolTip()->GetTip();
      // The name still points to a missing file, but with the ground symbol off it is not needed
      // and the icon has to disappear.
      GeneralDrawCtl<wxCheckBox>(drawing->Control(ly::IDC_ODD_GROUND_SYMBOL))->SetValue(false);
      drawing->OnPageCommand(ly::IDC_ODD_GROUND_SYMBOL);
      shownWhileOff = drawing->WarningIcon()->IsShown();

      sheet->SetActivePage(2);
      ly::CPageOtherDraw* arrow = sheet->Page(ly::OtherDrawPage::Arrow);
      GeneralDrawCtl<wxTextCtrl>(arrow->Control(ly::IDC_ODA_ANGLE))->ChangeValue(wxT("360.5"));
      // Leaving the arrow page before OK makes the next check meaningful: the active page can be 2
      // again only if the refusal brought the sheet back to the page with the bad value.
      sheet->SetActivePage(0);
      sheet->OnOkButton();
      stayed = sheet->IsModal();
      activeAfterRefusal = sheet->GetActiveIndex();
      // A full turn of 360 is still accepted, while 360.5 was refused.
      GeneralDrawCtl<wxTextCtrl>(arrow->Control(ly::IDC_ODA_ANGLE))->ChangeValue(wxT("360"));
      sheet->OnOkButton();
    });
    dialog->OnFormButton(ly::IDC_GD_OTHER);
    EXPECT_TRUE(checked.Acted());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(activeAfterRefusal, 2);
    EXPECT_EQ(emptyTip.ToStdWstring(), ly::LoadLayouterString(ly::IDS_OD_FILE_EMPTY));
    EXPECT_EQ(missingTip.ToStdWstring(), ly::LoadLayouterString(ly::IDS_OD_FILE_MISSING));
    EXPECT_FALSE(shownWhileOff);
    EXPECT_TRUE(dialog->Model().otherChanged);
    // The angle has reached the outer dialog's model, from where only that dialog's OK would take
    // it to the document.
    EXPECT_DOUBLE_EQ(dialog->Model().format.GetFarwang(), 360.0);
    // The sheet's change makes Cancel of the entire-drawing dialog ask before discarding.
    dialog->OnCancel();
  }));
  dw::SetSaveConfirmPrompter(nullptr);
  // The one question comes from the last Cancel, as the count was still 0 after the sheet's own
  // Cancel.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(LayouterGeneralDraw, TheDialogAndTheCodeZeroPageInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (english) language = std::make_unique<dw::test::CEnglishScope>();
    auto* dialog = new ly::CDlgGeneralDraw();
    // No command opens the dialog here, so its model is given the stored format by hand, and
    // before Show() so that the fields have values to display.
    dialog->Model().format = CHxDrawFormdat(FormatRecord());
    dialog->Show();
    Pump();
    for (const std::wstring& clipped : ClippedControls(dialog)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, english ? "dwlayouter_entire_drawing_en" : "dwlayouter_entire_drawing_ja")
                     .empty());
    dialog->Destroy();
    Pump();

    auto* sheet = new ly::CDlgOtherDraw2(nullptr);
    // The working record is set before BuildPages(), so the pages are created with the format
    // already in place.
    sheet->Model().working = CHxDrawFormdat(FormatRecord());
    sheet->BuildPages();
    sheet->Show();
    // Index 3 is the code zero page; the pages before it are Drawing at 1 and Arrow at 2, as used
    // in the sheet test.
    sheet->SetActivePage(3);
    Pump();
    for (const std::wstring& clipped : ClippedControls(sheet)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(
        dw::test::SaveScreenshot(sheet, english ? "dwlayouter_drawing_setup_code_zero_en" : "dwlayouter_drawing_setup_code_zero_ja")
            .empty());
    // Destroyed and pumped within the pass, so the window is gone before the language scope ends.
    sheet->Destroy();
    Pump();
  }
}

}  // namespace
