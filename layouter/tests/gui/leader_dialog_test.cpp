// The leader setup sheet through command 32832: OK without a touch leaves the document alone;
// "Don't draw" upward with three typed entries reaches a saved format that xmllint reads
// ("mleadtext" 0, "mleadtype" kept, "mlnewmholetx" joined with backslash-n); an opened downward
// page normalises "lleadtype"; a refused angle keeps the sheet open on its page; the upward text
// dialog's empty list disables Edit and Delete; the order list has only Up and Down; the
// upward page in both languages with the clipping check.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"
#include "layouter/windows/dlg_leader.h"
#include "layouter/windows/dlg_leader_text.h"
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
using Kind = ly::CLeaderPageModel::Kind;

// Holds a new format with known leader values and runs the sheet through the registered command.
// The tests read results from a fresh wrapper around the stored record, not from the sheet.
class LayouterLeaderSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    CHxDrawFormdat format(FormatRecord());
    // Upward text on with type 1 is what the upward page shows as entry 2 of its list. The
    // downward type 2 is there to be normalised by a later test.
    format.SetMleadtext(true);
    format.SetMleadtype(1);
    format.SetMleadslant(60.0);
    format.SetMlnewmholetx(L"");
    format.GetLdrLowerData().SetLleadtext(true);
    format.GetLdrLowerData().SetLleadtype(2);
    // The values sit in the wrapper until they are flushed to the record. The modified flag is
    // cleared afterwards, so that a set flag can come from the sheet alone.
    format.flush();
    doc.SetModifiedFlag(false);
    ly::RegisterLeaderDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_LEADER); }
  // Gives the document's own record of the first format, or null when there is none.
  CDrawformdat* FormatRecord() {
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    return ids.empty() ? nullptr : doc.GetDrawformdatObjectOriginal(ids.front());
  }
  // Runs the act on the open sheet, then presses OK, and returns whether the command wrote to the
  // document. The driver must exist before the command starts, because the command blocks until
  // the sheet is closed.
  bool RunSheet(const std::function<void(ly::CDlgLeader2*)>& act) {
    dw::test::ModalDriver<ly::CDlgLeader2> driver([act](ly::CDlgLeader2* sheet) {
      act(sheet);
      // The act may have closed the sheet itself, in which case OK must not be pressed again.
      if (sheet->IsModal()) sheet->OnOkButton();
    });
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_LEADER, [](const std::wstring&) {});
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  static void Choose(ly::CPageLdrBase* page, uint32_t id, int entry) {
    auto* list = dynamic_cast<wxChoice*>(page->Control(id));
    ASSERT_NE(list, nullptr);
    list->SetSelection(entry);
    // SetSelection on a wxChoice sends no event, so the page is told of the change by hand.
    // Without this the model would keep the old entry.
    page->OnFormCommand(id);
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterLeaderSheet, OkWithoutATouchLeavesTheDocumentUnmodified) {
  EXPECT_FALSE(RunSheet([](ly::CDlgLeader2* sheet) {
    // Activating a page may load and normalise its values, so this walks through the pages to show
    // that looking at them counts as no change for these start values.
    for (int32_t page = 0; page < sheet->GetPageCount(); ++page) {
      sheet->SetActivePage(page);
      Pump();
    }
  }));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(LayouterLeaderSheet, DontDrawAndThreeEntriesReachASavedFormatThatXmllintReads) {
  ASSERT_TRUE(RunSheet([](ly::CDlgLeader2* sheet) {
    sheet->SetActivePage(Kind::UPPER);
    Pump();
    ly::CPageLdrBase* up = sheet->Page(Kind::UPPER);
    EXPECT_EQ(dynamic_cast<wxChoice*>(up->Control(ly::IDC_LDR_UP_STRING))->GetSelection(), 2);
    // The base level control depends on another field: it is live just when "mleadbase" is 2.
    EXPECT_EQ(up->Control(ly::IDC_LDR_UP_BASEGL)->IsEnabled(), up->Model().Form().Int(L"mleadbase") == 2);
    Choose(up, ly::IDC_LDR_UP_STRING, 0);
    // The driver for the inner dialog is set up before the button is pressed, since the button
    // call returns after that dialog has closed.
    dw::test::ModalDriver<ly::CDlgLeaderTextUp> texts([](ly::CDlgLeaderTextUp* dialog) {
      // The empty list: Edit and Delete are off.
      EXPECT_EQ(dialog->List(false)->GetCount(), 0u);
      EXPECT_FALSE(dialog->FindWindow(ly::IDC_LDRUP_NEW_EDIT)->IsEnabled());
      EXPECT_FALSE(dialog->FindWindow(ly::IDC_LDRUP_NEW_DELETE)->IsEnabled());
      // The blank entry in the middle checks that empty lines are kept, not skipped: "a", "" and
      // "b" must give two separators in a row.
      for (const wchar_t* text : {L"a", L"", L"b"}) {
        dw::test::ModalDriver<ly::CDlgLeaderInputText> input([text](ly::CDlgLeaderInputText* typed) {
          typed->Edit()->ChangeValue(text);
          typed->OnOK();
        });
        dialog->OnListButton(ly::IDC_LDRUP_NEW_ADD);
        EXPECT_TRUE(input.Acted());
      }
      EXPECT_EQ(dialog->List(false)->GetCount(), 3u);
      EXPECT_TRUE(dialog->FindWindow(ly::IDC_LDRUP_NEW_EDIT)->IsEnabled());
      dialog->OnOK();
    });
    up->OnFormButton(ly::IDC_LDR_UP_TEXTS);
    EXPECT_TRUE(texts.Acted());
  }));
  EXPECT_TRUE(doc.IsModified());
  const CHxDrawFormdat stored(FormatRecord());
  // Entry 0 switches the text off but leaves the type at 1.
  EXPECT_FALSE(stored.GetMleadtext());
  EXPECT_EQ(stored.GetMleadtype(), 1);
  // The separator is two characters, a backslash and an n, not a line break, so the stored text is
  // six characters long.
  EXPECT_EQ(stored.GetMlnewmholetx(), L"a\\n\\nb");

  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "leader.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  // The file is written in CP932 and names SHIFT-JIS in its first line. The text is converted and
  // that name replaced, so that the declaration matches what xmllint receives.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --noout -"), "");
  // xmllint ends the printed value with a line break, hence the "\n" in the expected text.
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//mleadtext/@contents)' -"), "0\n");
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//mleadtype/@contents)' -"), "1\n");
  EXPECT_EQ(dw::test::CheckedCommandOutput(utf8 + " | xmllint --xpath 'string(//mlnewmholetx/@contents)' -"), "a\\n\\nb\n");
}

// Runs the sheet twice on the same record, with the text off and the type at 2. The first run
// leaves the page closed and the type stays 2; the second opens it and the type becomes 0.
TEST_F(LayouterLeaderSheet, AnOpenedDownwardPageStoresTypeZeroWhenItsTextIsOff) {
  {
    CHxDrawFormdat format(FormatRecord());
    format.GetLdrLowerData().SetLleadtext(false);
    format.flush();
    doc.SetModifiedFlag(false);
  }
  // Not opened: nothing changes.
  EXPECT_FALSE(RunSheet([](ly::CDlgLeader2*) {}));
  EXPECT_EQ(CHxDrawFormdat(FormatRecord()).GetLdrLowerData().GetLleadtype(), 2);
  EXPECT_TRUE(RunSheet([](ly::CDlgLeader2* sheet) {
    sheet->SetActivePage(Kind::LOWER);
    Pump();
    // The text button is live when the page opens, and follows the list afterwards.
    ly::CPageLdrBase* low = sheet->Page(Kind::LOWER);
    EXPECT_TRUE(low->Control(ly::IDC_LDR_LOW_TEXTS)->IsEnabled());
    Choose(low, ly::IDC_LDR_LOW_TEXT, 0);
    EXPECT_FALSE(low->Control(ly::IDC_LDR_LOW_TEXTS)->IsEnabled());
  }));
  EXPECT_EQ(CHxDrawFormdat(FormatRecord()).GetLdrLowerData().GetLleadtype(), 0);
}

TEST_F(LayouterLeaderSheet, ARefusedAngleKeepsTheSheetOpenOnItsPage) {
  // The scripted interface collects the refusal message instead of showing a box that would block
  // the test.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  EXPECT_TRUE(RunSheet([&](ly::CDlgLeader2* sheet) {
    sheet->SetActivePage(Kind::SPACE);
    Pump();
    sheet->SetActivePage(Kind::UPPER);
    Pump();
    dynamic_cast<wxTextCtrl*>(sheet->Page(Kind::UPPER)->Control(ly::IDC_LDR_UP_SLANT))->ChangeValue(wxT("91"));
    dynamic_cast<wxTextCtrl*>(sheet->Page(Kind::SPACE)->Control(ly::IDC_LDR_SPACE_RANGE))->ChangeValue(wxT("3"));
    // Another page is made active before OK, so that ending up on the upward page proves the
    // refusal switched back to it.
    sheet->SetActivePage(Kind::FLOW);
    sheet->OnOkButton();
    EXPECT_TRUE(sheet->IsModal());
    EXPECT_EQ(sheet->GetActiveIndex(), Kind::UPPER);
    EXPECT_FALSE(ui.shownMessages.empty());
    // 91 was refused and 90 is accepted, which puts the upper limit in reach of the test. The
    // sheet is still modal, so RunSheet presses OK a second time, and that press stores both the
    // angle and the range of 3.
    dynamic_cast<wxTextCtrl*>(sheet->Page(Kind::UPPER)->Control(ly::IDC_LDR_UP_SLANT))->ChangeValue(wxT("90"));
  }));
  const CHxDrawFormdat stored(FormatRecord());
  EXPECT_DOUBLE_EQ(stored.GetMleadslant(), 90.0);
  EXPECT_DOUBLE_EQ(stored.GetGleadrange(), 3.0);
}

TEST_F(LayouterLeaderSheet, TheOrderListMovesOnlyAndModeOneLeavesOutTheBottomLevel) {
  ly::CDlgLeaderTextLow dialog;
  // Mode 1 lists two of the three levels, the items 1 and 2.
  dialog.m_model.m_mode = 1;
  const int result = dw::test::RunModal<ly::CDlgLeaderTextLow>(dialog, [](ly::CDlgLeaderTextLow* open) {
    ly::CReadOnlyVSListBox* order = open->OrderList();
    ASSERT_EQ(order->GetCount(), 2);
    EXPECT_EQ(order->GetItemData(0), 1);
    EXPECT_EQ(order->GetItemData(1), 2);
    order->SetSelection(1);
    order->MoveUp();
    EXPECT_EQ(order->GetItemData(0), 2);
    // The selection travels with the moved item, from index 1 to index 0.
    EXPECT_EQ(order->GetSelection(), 0);
    open->OnOK();
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_TRUE(dialog.IsEdited());
  EXPECT_EQ(dialog.m_model.m_text.GetLleadtxtorder(0), 2);
  EXPECT_EQ(dialog.m_model.m_text.GetLleadtxtorder(1), 1);
  // Item 3 was not listed, yet it keeps its place at the end, so the stored order is 2, 1, 3.
  EXPECT_EQ(dialog.m_model.m_text.GetLleadtxtorder(2), 3);
}

TEST_F(LayouterLeaderSheet, CancelAfterAConfirmedTextDialogDiscardsEverything) {
  // The driver is made directly because RunSheet would press OK on a sheet that is still open.
  dw::test::ModalDriver<ly::CDlgLeader2> driver([](ly::CDlgLeader2* sheet) {
    sheet->SetActivePage(Kind::MID);
    Pump();
    ly::CPageLdrBase* mid = sheet->Page(Kind::MID);
    dw::test::ModalDriver<ly::CDlgLeaderTextMid> texts([](ly::CDlgLeaderTextMid* dialog) {
      dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_LDRMID_SECVAL))->ChangeValue(wxT("SV"));
      dialog->OnOK();
    });
    mid->OnFormButton(ly::IDC_LDR_MID_TEXTS);
    EXPECT_TRUE(texts.Acted());
    // The confirmed text has reached the sheet's working state by now, so there is a real change
    // for Cancel to throw away.
    EXPECT_TRUE(sheet->IsEdit());
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(sheet->FindWindow(wxID_CANCEL));
    // Sent through the button's own handler, the command event travels up to the sheet as a click
    // would.
    sheet->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
  });
  EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_LEADER, [](const std::wstring&) {}));
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_NE(CHxDrawFormdat(FormatRecord()).GetMlsecvaltx(), L"SV");
}

TEST_F(LayouterLeaderSheet, DetailOpenedTwiceShowsTheFirstConfirmedChange) {
  ly::CDlgLeaderTextUp dialog;
  // The dialog runs without its sheet here, so its model is filled by hand.
  dialog.m_model.m_record = CHxDrawFormdat(FormatRecord());
  // The two start values differ, so the comparison at the end can't pass when neither dialog was
  // reached.
  int firstFrame = -2, secondFrame = -1;
  const int result = dw::test::RunModal<ly::CDlgLeaderTextUp>(dialog, [&](ly::CDlgLeaderTextUp* open) {
    {
      dw::test::ModalDriver<ly::CDlgBeltOptionBdrnmr> first([&](ly::CDlgBeltOptionBdrnmr* detail) {
        auto* frame = dynamic_cast<wxChoice*>(detail->Control(13787));
        ASSERT_NE(frame, nullptr);
        // Picks an entry other than the current one: 2 becomes 1, and anything else becomes 2. The
        // first dialog therefore makes a real change whatever the format holds.
        firstFrame = frame->GetSelection() == 2 ? 1 : 2;
        frame->SetSelection(firstFrame);
        detail->OnFormCommand(13787);
        detail->OnOK();
      });
      open->OnFormButton(ly::IDC_LDRUP_DETAIL);
      EXPECT_TRUE(first.Acted());
    }
    {
      dw::test::ModalDriver<ly::CDlgBeltOptionBdrnmr> second([&](ly::CDlgBeltOptionBdrnmr* detail) {
        secondFrame = dynamic_cast<wxChoice*>(detail->Control(13787))->GetSelection();
        // Cancelling the second dialog leaves the first one's change as the sole edit.
        detail->OnCancel();
      });
      open->OnFormButton(ly::IDC_LDRUP_DETAIL);
      EXPECT_TRUE(second.Acted());
    }
    open->OnOK();
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_TRUE(dialog.IsEdited());
  const CHxDrawFormdat given(FormatRecord());
  EXPECT_EQ(secondFrame, firstFrame);
  // The dialog edits the copy in its model, so the document's record still holds the given values
  // to compare with.
  EXPECT_TRUE(dialog.m_model.m_record.GetMLeadRoutenumFormatData() != given.GetMLeadRoutenumFormatData());
}

TEST_F(LayouterLeaderSheet, TheUpwardPageInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    auto* sheet = new ly::CDlgLeader2;
    sheet->m_model.m_working = CHxDrawFormdat(FormatRecord());
    sheet->m_model.m_defaults = doc.FormatDefaults();
    // Working values and defaults must be in the model before Prepare, and Prepare comes before
    // Show, since no command does this here.
    sheet->Prepare();
    sheet->Show();
    sheet->SetActivePage(Kind::UPPER);
    Pump();
    for (const std::wstring& clipped : ClippedControls(sheet)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(sheet, std::string("dwlayouter_leader_upper_") + (english ? "en" : "ja")).empty());
    // The sheet was made with new and is not held by a smart pointer, so it is ended through
    // Destroy and the events are pumped before the language scope closes.
    sheet->Destroy();
    Pump();
  }
}

}  // namespace
