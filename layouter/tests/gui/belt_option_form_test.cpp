// The table dialogs of the band kinds on screen: the controls show the stored values and their
// enabling, a division by zero keeps OK from closing with the focus in the value while Cancel
// closes, the pictures in both languages cut no label, and "Data View Style" on a slope
// band through the bands command ends in a saved format that xmllint reads with the new keys.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "widgets/tests/clipped_controls.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_belt.h"
#include "platform/device/font_map.h"
#include "layouter/windows/dlg_belt_edit_simple.h"
#include "layouter/windows/dlg_belt_option_bdpdp.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dlg_belt_option_macro.h"
#include "test_support/config_home.h"
#include "widgets/dialogs/dialog_data.h"
#include "widgets/dialogs/save_confirm.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

// Runs a command line through the shell and returns its exit code, or -1 when no pipe could be
// opened or the shell ended without a normal exit. The output text is replaced, not appended to.
// In a pipeline the added "2>&1" applies to the last command only, and the exit code is that last
// command's too, so "iconv ... | xmllint ..." reports what xmllint made of the input.
int RunShellCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose waits for the child and yields a wait status, not the exit code itself, hence the two
  // macros. It has to follow the read loop, which empties the pipe until fread returns 0.
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A band with just its kind and draw mode set; the other fields keep what the constructor gives
// them, so a test sets the ones it relies on.
CHxDrawbeltdat KindBand(int32_t kind, int32_t drawMode = 2) {
  CHxDrawbeltdat band;
  band.SetDbdtype(kind);
  band.SetDbddrawmode(drawMode);
  return band;
}

// Runs the kind's dialog on the band with the test acting on it (the act ends it); the band
// takes the dialog's copy back as the bands grid would, after OK with the edit flag.
template <class T>
bool RunOption(CHxDrawbeltdat& band, const std::function<void(T*)>& act) {
  // The factory picks the dialog class from the band's kind, and the cast to T checks that pick. A
  // wrong class or a null records a failure and returns false, which leaves the band as it was.
  std::unique_ptr<ly::CDlgBeltOption> dialog = ly::CreateBeltOptionDialog(band, nullptr);
  auto* typed = dynamic_cast<T*>(dialog.get());
  EXPECT_NE(typed, nullptr);
  if (!typed) return false;
  // The dialog works on its own copy in m_belt, so the caller's band cannot change while the
  // dialog runs. Copy and target must both be in place before the modal run starts.
  typed->m_belt = band;
  typed->m_target = ly::CDlgBeltOption::TARGET_BELT;
  const int result = dw::test::RunModal<T>(*typed, act);
  // Both conditions count: OK without a change leaves the band alone, and so does Cancel after
  // one. The copy back has to happen here, as the dialog is deleted when the function returns.
  const bool edited = result == wxID_OK && typed->IsEdited();
  if (edited) band = typed->m_belt;
  return edited;
}

// Null when the id is not found or the control is of another class. The tests use the result
// unchecked, so the id and the class given must match the control in the dialog.
template <class W>
W* Ctl(wxWindow* dialog, int id) {
  return dynamic_cast<W*>(dialog->FindWindow(id));
}

TEST(LayouterBeltOptionForm, TheLevelDialogShowsTheBandAndWritesTheAdjustmentWithItsMirrors) {
  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  CHxDrawbeltdat band = KindBand(16);
  band.SetDbdftext1(L"GH=");
  band.SetDbdflg9(1);
  std::wstring caption;
  const bool edited = RunOption<ly::CDlgBeltOptionForm>(band, [&](ly::CDlgBeltOptionForm* dialog) {
    caption = dialog->GetTitle().ToStdWstring();
    EXPECT_EQ(Ctl<wxTextCtrl>(dialog, 10512)->GetValue(), wxT("GH="));
    EXPECT_EQ(Ctl<wxChoice>(dialog, 10081)->GetSelection(), 1);
    EXPECT_FALSE(Ctl<wxTextCtrl>(dialog, 10649)->IsEnabled());
    // SetValue on a check box sends no event, nor do ChangeValue on a text field or SetSelection
    // on a choice. The handler is therefore called by hand, and it is what enables the value
    // field.
    Ctl<wxCheckBox>(dialog, 10941)->SetValue(true);
    dialog->OnFormCommand(10941);
    EXPECT_TRUE(Ctl<wxTextCtrl>(dialog, 10649)->IsEnabled());
    Ctl<wxChoice>(dialog, 10987)->SetSelection(2);
    Ctl<wxTextCtrl>(dialog, 10649)->ChangeValue(wxT("10"));
    dialog->OnOK();
  });
  EXPECT_EQ(caption, L"High side tube top");
  ASSERT_TRUE(edited);
  // One input lands in two fields each time: the check box in flag 6 and the first revision flag,
  // choice index 2 in flag 7 and the first operation, and the amount 10 in both revision values. A
  // change that writes only one of a pair fails here.
  EXPECT_EQ(band.GetDbdflg6(), 1);
  EXPECT_TRUE(band.GetDbdrevisionflg1());
  EXPECT_EQ(band.GetDbdflg7(), 2);
  EXPECT_EQ(band.GetDbdoperation1(), 2);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision(), 10.0);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision1(), 10.0);
}

TEST(LayouterBeltOptionForm, ADivisionByZeroKeepsOkFromClosingWithTheFocusInTheValueAndCancelCloses) {
  dw::test::ScopedConfigHome home;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  int asked = 0;
  // The prompter is held outside the dialog and stays in force after the test's locals are gone.
  // This one refers to a local counter, so it must be reset to null before the test ends.
  dw::SetSaveConfirmPrompter([&](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
    ++asked;
    return dw::SaveConfirmAnswer{IDC_SAVECONFIRM_CLOSE, false};
  });
  CHxDrawbeltdat band = KindBand(19);
  band.SetDbdflg2(1);
  band.SetDbdflg4(1);
  bool stayedOpen = false;
  bool focused = false;
  const bool edited = RunOption<ly::CDlgBeltOptionForm>(band, [&](ly::CDlgBeltOptionForm* dialog) {
    EXPECT_TRUE(Ctl<wxRadioButton>(dialog, 10542)->GetValue());
    Ctl<wxCheckBox>(dialog, 10971)->SetValue(true);
    dialog->OnFormCommand(10971);
    // Index 3 combined with the value 0 is what OK refuses as a division by zero; the slope band
    // test below saves the same index with the value 2.
    Ctl<wxChoice>(dialog, 10973)->SetSelection(3);
    Ctl<wxTextCtrl>(dialog, 10972)->ChangeValue(wxT("0"));
    dialog->OnOK();
    // Pending events run first, so that a close or a move of the focus would have taken effect
    // before both are read.
    Pump();
    stayedOpen = dialog->IsModal();
    focused = wxWindow::FindFocus() == dialog->FindWindow(10972);
    // The refused OK left the modal loop running, so the act has to end it itself or the run would
    // not return.
    dialog->OnCancel();
  });
  dw::SetSaveConfirmPrompter(nullptr);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(focused);
  EXPECT_FALSE(edited);
  // Cancel after a change asked before discarding it.
  EXPECT_EQ(asked, 1);
  // One message for one refusal. Its text is Japanese because this test sets no English scope.
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"0で除算することはできません。");
  EXPECT_FALSE(band.GetDbdrevisionflg2());
}

TEST(LayouterBeltOptionForm, CancelAfterAChangeAsksAndSaveThereClosesThroughOk) {
  dw::test::ScopedConfigHome home;
  // With the answer "save", OnCancel has to end the dialog with wxID_OK: RunOption reports an edit
  // and copies the text back for that result alone.
  dw::SetSaveConfirmPrompter([](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
    return dw::SaveConfirmAnswer{IDC_SAVECONFIRM_SAVE, false};
  });
  CHxDrawbeltdat band = KindBand(8);
  const bool edited = RunOption<ly::CDlgBeltOptionForm>(band, [](ly::CDlgBeltOptionForm* dialog) {
    Ctl<wxTextCtrl>(dialog, 10513)->ChangeValue(wxT("m"));
    dialog->OnCancel();
  });
  dw::SetSaveConfirmPrompter(nullptr);
  EXPECT_TRUE(edited);
  EXPECT_EQ(band.GetDbdatext1(), L"m");
}

// The same dialog classes serve bands and range value items, and m_target says which of the two
// copies is edited. With TARGET_SECINFO the texts must arrive in m_secinfo while m_belt stays
// equal to its earlier state.
TEST(LayouterBeltOptionForm, ARangeValueItemsDialogEditsTheItemCopyOnly) {
  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  CHxDrawsecinfodat item;
  item.SetDsidtype(34);
  std::unique_ptr<ly::CDlgBeltOption> dialog = ly::CreateSecinfoOptionDialog(item, nullptr);
  auto* plain = dynamic_cast<ly::CDlgBeltOptionPlain*>(dialog.get());
  ASSERT_NE(plain, nullptr);
  plain->m_secinfo = item;
  plain->m_target = ly::CDlgBeltOption::TARGET_SECINFO;
  // Taken before the dialog runs, as the comparison needs the state of m_belt before any handler
  // could touch it.
  const CHxDrawbeltdat bandBefore(plain->m_belt);
  wxString caption, label;
  dw::test::RunModal<ly::CDlgBeltOptionPlain>(*plain, [&](ly::CDlgBeltOptionPlain* d) {
    caption = d->GetTitle();
    label = d->FindWindow(10931)->GetLabel();
    Ctl<wxTextCtrl>(d, 10929)->ChangeValue(wxT("single"));
    Ctl<wxTextCtrl>(d, 10930)->ChangeValue(wxT("aided"));
    d->OnOK();
  });
  EXPECT_EQ(caption, wxT("Non-subsidized / Subsidized"));
  EXPECT_EQ(label, wxT("String of non-subsidized"));
  ASSERT_TRUE(plain->IsEdited());
  EXPECT_EQ(plain->m_secinfo.GetDsidftext1(), L"single");
  EXPECT_EQ(plain->m_secinfo.GetDsidatext1(), L"aided");
  EXPECT_TRUE(plain->m_belt.IsEqual(&bandBefore));
  // The factory offers a dialog for each of these item kinds, while kind 3 further down yields
  // null. Callers therefore have to check the result before they use it.
  for (int32_t kind : {1, 2, 4, 6, 7, 22, 27, 32, 33, 35}) {
    CHxDrawsecinfodat other;
    other.SetDsidtype(kind);
    std::unique_ptr<ly::CDlgBeltOption> made = ly::CreateSecinfoOptionDialog(other, nullptr);
    EXPECT_NE(made, nullptr) << kind;
    if (made) {
      // Destroy hands the window to wxWidgets, which deletes it later, so the unique_ptr must let
      // go of it. Without the release the dialog would be deleted twice.
      made->Destroy();
      made.release();
    }
  }
  CHxDrawsecinfodat none;
  none.SetDsidtype(3);
  EXPECT_EQ(ly::CreateSecinfoOptionDialog(none, nullptr), nullptr);
  // "plain" points at this same dialog, so it is given up only after the last read through it. The
  // Pump that follows lets the deferred deletion run.
  dialog->Destroy();
  dialog.release();
  Pump();
}

// The dialogs in both languages, each checked for cut labels.
TEST(LayouterBeltOptionForm, TheDialogsInBothLanguagesCutNoLabel) {
  dw::test::ScopedConfigHome home;
  struct Shot {
    int32_t kind;
    const char* name;
  };
  const Shot shots[] = {{19, "dwlayouter_digdep"}, {42, "dwlayouter_slantline"}, {10, "dwlayouter_bdgl"},
                        {7, "dwlayouter_bdmh"},     {3, "dwlayouter_bdsec"},     {1, "dwlayouter_bdpdp"}};
  for (bool inEnglish : {false, true}) {
    // Null in the first pass. In the second it lives to the end of the loop body, so the dialogs
    // are created, shown and checked while English is in force.
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (inEnglish) language = std::make_unique<dw::test::CEnglishScope>();
    for (const Shot& shot : shots) {
      std::unique_ptr<ly::CDlgBeltOption> dialog = ly::CreateBeltOptionDialog(KindBand(shot.kind), nullptr);
      ASSERT_NE(dialog, nullptr);
      dialog->m_belt = KindBand(shot.kind);
      dialog->m_target = ly::CDlgBeltOption::TARGET_BELT;
      dialog->Show();
      // A shown window is laid out and painted only as events are handled, and both the screenshot
      // and the check for cut labels need the finished layout.
      Pump(50);
      const std::string name = std::string(shot.name) + (inEnglish ? "_en" : "_ja");
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog.get(), name).empty()) << name;
      const std::vector<std::wstring> clipped = ClippedControls(dialog.get());
      EXPECT_TRUE(clipped.empty()) << name << ": " << (clipped.empty() ? "" : wxString(clipped[0]).ToStdString());
      dialog->Destroy();
      dialog.release();
      Pump();
    }
  }
}

// The stored frame type combines the choice and the check box. Here type 5 opens as index 3 with
// the check off, and index 2 with the check on is saved as 4; the conduit test below saves index 2
// with the check off as 2.
TEST(LayouterBeltOptionForm, TheRouteNumberDialogCodesTheFrameRefusesASizeOverAHundredAndRunsTheDivider) {
  dw::test::ScopedConfigHome home;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // The function returns a reference to a text that outlives the dialogs, so it is set here to
  // give the divider a known example whatever ran before.
  ly::RoutenumDividerExample() = L"1-2-3";
  CHxDrawbeltdat band = KindBand(2);
  band.SetDbdrttype(5);
  band.SetDbdrtfraex(6);
  // The divider's own defaults: the last "-", after it, no trimming.
  band.SetDbdrtfraexp1(2);
  band.SetDbdrtfraexp2(1);
  band.SetDbdrtfraexp3(L"-");
  band.SetDbdrtfraexp4(1);
  band.SetDbdrtfraexp5(false);
  band.SetDbdrtfraexp6(0);
  std::wstring before, after;
  bool stayedOpen = false;
  const bool edited = RunOption<ly::CDlgBeltOptionBdrnmr>(band, [&](ly::CDlgBeltOptionBdrnmr* dialog) {
    EXPECT_EQ(Ctl<wxChoice>(dialog, 13787)->GetSelection(), 3);
    EXPECT_FALSE(Ctl<wxCheckBox>(dialog, 13788)->GetValue());
    EXPECT_TRUE(dialog->FindWindow(13797)->IsEnabled());
    // The driver has to exist before OnFormButton is called: the button opens the divider modally
    // and returns only after the divider has closed, so nothing later in this act could reach it.
    dw::test::ModalDriver<ly::CDlgCustomRoutenumDivider> divider([&](ly::CDlgCustomRoutenumDivider* d) {
      before = d->Control(13787)->GetLabel().ToStdWstring();
      Ctl<wxChoice>(d, 13780)->SetSelection(0);
      d->OnChange(13780);
      after = d->Control(13787)->GetLabel().ToStdWstring();
      d->OnOK();
    });
    dialog->OnFormButton(13797);
    EXPECT_TRUE(divider.Acted());
    Ctl<wxChoice>(dialog, 13787)->SetSelection(2);
    Ctl<wxCheckBox>(dialog, 13788)->SetValue(true);
    dialog->OnFormCommand(13787);
    // The limit of 100 is inclusive: 100.5 is refused with a message and the dialog stays open,
    // then 100 is accepted by the second OK.
    Ctl<wxTextCtrl>(dialog, 13789)->ChangeValue(wxT("100.5"));
    dialog->OnOK();
    Pump();
    stayedOpen = dialog->IsModal();
    Ctl<wxTextCtrl>(dialog, 13789)->ChangeValue(wxT("100"));
    dialog->OnOK();
  });
  // The line break marks the split. After the last "-" of "1-2-3" it gives "1-2-" and "3"; once
  // the choice goes to index 0 the split falls before that "-", giving "1-2" and "-3". The same
  // index is saved as 0 in the fourth divider field, which started at 1.
  EXPECT_EQ(before, L"1-2-\n3");
  EXPECT_EQ(after, L"1-2\n-3");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  ASSERT_TRUE(edited);
  EXPECT_EQ(band.GetDbdrttype(), 4);
  EXPECT_DOUBLE_EQ(band.GetDbdrthsize(), 100.0);
  EXPECT_EQ(band.GetDbdrtfraexp4(), 0);
  // The example text is kept for the run only after the divider's OK.
  EXPECT_EQ(ly::RoutenumDividerExample(), L"1-2-3");
}

// Both classes are created directly rather than by the factory, so the route dialog gets its band
// and target by hand, and the divider is shown with no band data handed to it.
TEST(LayouterBeltOptionForm, TheRouteNumberAndDividerDialogsInBothLanguagesCutNoLabel) {
  dw::test::ScopedConfigHome home;
  for (bool inEnglish : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (inEnglish) language = std::make_unique<dw::test::CEnglishScope>();
    const std::string suffix = inEnglish ? "_en" : "_ja";
    auto* route = new ly::CDlgBeltOptionBdrnmr();
    route->m_belt = KindBand(2);
    route->m_target = ly::CDlgBeltOption::TARGET_BELT;
    route->Show();
    Pump(50);
    EXPECT_FALSE(dw::test::SaveScreenshot(route, "dwlayouter_bdrnmr" + suffix).empty());
    EXPECT_TRUE(ClippedControls(route).empty()) << suffix;
    route->Destroy();
    auto* divider = new ly::CDlgCustomRoutenumDivider();
    divider->Show();
    Pump(50);
    EXPECT_FALSE(dw::test::SaveScreenshot(divider, "dwlayouter_divider" + suffix).empty());
    const std::vector<std::wstring> clipped = ClippedControls(divider);
    EXPECT_TRUE(clipped.empty()) << suffix << (clipped.empty() ? "" : wxString(clipped[0]).ToStdString());
    divider->Destroy();
    Pump();
  }
}

// The detail's OK writes into the copy held by the conduit dialog, not into the band. The second
// detail must therefore open with index 2 although the outer dialog has not been confirmed, and
// its Cancel must leave that result standing.
TEST(LayouterBeltOptionForm, TheConduitDisplaysSecondDetailOpensWithTheFirstOnesResult) {
  dw::test::ScopedConfigHome home;
  CHxDrawbeltdat band = KindBand(1);
  band.SetDbdflg1(1);
  band.SetDbdrttype(1);
  band.SetDbdflg8(12);
  int secondFrame = -1;
  const bool edited = RunOption<ly::CDlgBeltOptionBdpdp>(band, [&](ly::CDlgBeltOptionBdpdp* dialog) {
    // The stored 12 is shown as index 2 with the check on. Neither control is touched, so 12 has
    // to come out again at the end.
    EXPECT_EQ(Ctl<wxChoice>(dialog, 13702)->GetSelection(), 2);
    EXPECT_TRUE(Ctl<wxCheckBox>(dialog, 13703)->GetValue());
    {
      // Each driver has a block of its own, so the first is gone before the second one waits for
      // the next detail dialog of the same class.
      dw::test::ModalDriver<ly::CDlgBeltOptionBdrnmr> first([](ly::CDlgBeltOptionBdrnmr* detail) {
        Ctl<wxChoice>(detail, 13787)->SetSelection(2);
        detail->OnFormCommand(13787);
        detail->OnOK();
      });
      dialog->OnFormButton(13701);
      EXPECT_TRUE(first.Acted());
    }
    {
      dw::test::ModalDriver<ly::CDlgBeltOptionBdrnmr> second([&](ly::CDlgBeltOptionBdrnmr* detail) {
        secondFrame = Ctl<wxChoice>(detail, 13787)->GetSelection();
        detail->OnCancel();
      });
      dialog->OnFormButton(13701);
      EXPECT_TRUE(second.Acted());
    }
    // "Slope" at position 3 clears it elsewhere.
    Ctl<wxChoice>(dialog, 13725)->SetSelection(2);
    dialog->OnFormCommand(13725);
    for (int at : {13723, 13724}) EXPECT_NE(Ctl<wxChoice>(dialog, at)->GetSelection(), 2);
    dialog->OnOK();
  });
  EXPECT_EQ(secondFrame, 2);
  ASSERT_TRUE(edited);
  EXPECT_EQ(band.GetDbdrttype(), 2);
  EXPECT_EQ(band.GetDbdflg1(), 1);
  // Control 13725 is the third of the position choices 13723 to 13725, and 3 is what is stored for
  // it.
  EXPECT_EQ(band.GetDbdflg3(), 3);
  EXPECT_EQ(band.GetDbdflg8(), 12);
}

// Supplies a new format with its band turned into kind 4 and the bands dialog registered for the
// command. TearDown takes the registration back, as it is held outside the fixture and would
// otherwise last into later tests.
class LayouterDataViewStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
    dw::IdList ids;
    doc.GetDrawbeltdatIdList(ids, false);
    ASSERT_FALSE(ids.empty());
    CHxDrawbeltdat band(doc.GetDrawbeltdatObjectOriginal(ids.front()));
    band.SetDbdtype(4);
    band.SetDbddrawmode(2);
    // The setters work on this local object, and flush passes its values on to the document. The
    // modified flag is cleared only afterwards, so a set flag later on can come from the dialog
    // alone.
    band.flush();
    doc.SetModifiedFlag(false);
    ly::RegisterBeltsDialog();
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_BANDS); }
  // Declared before the document, so the scratch configuration is in place when the document is
  // constructed and is taken down only after it.
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
};

TEST_F(LayouterDataViewStyle, AChangedSlopeBandIsSavedAndReadBackByAnIndependentReader) {
  bool enabled = false;
  // Two modal dialogs nest here: the command opens the bands dialog, and this act opens the option
  // dialog from its grid. The option's OK changes the band in the grid, and the bands dialog's OK
  // is what carries it into the document.
  dw::test::ModalDriver<ly::CDlgBelt> driver([&](ly::CDlgBelt* belts) {
    enabled = belts->GetGrid()->CanEditDisplayFormat();
    dw::test::ModalDriver<ly::CDlgBeltOptionPlain> option([](ly::CDlgBeltOptionPlain* dialog) {
      Ctl<wxTextCtrl>(dialog, 10512)->ChangeValue(wxT("i="));
      Ctl<wxCheckBox>(dialog, 10941)->SetValue(true);
      dialog->OnFormCommand(10941);
      Ctl<wxChoice>(dialog, 10987)->SetSelection(3);
      Ctl<wxTextCtrl>(dialog, 10649)->ChangeValue(wxT("2"));
      dialog->OnOK();
    });
    belts->GetGrid()->EditDisplayFormat(belts);
    EXPECT_TRUE(option.Acted());
    belts->OnOK();
  });
  ASSERT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, [](const std::wstring&) {}));
  EXPECT_TRUE(driver.Acted());
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(doc.IsModified());

  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "data_view_style.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  // The file is converted to UTF-8, and sed then renames the encoding in the first line to match.
  // With the old name left in the declaration, xmllint would decode the converted bytes as
  // SHIFT-JIS.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  std::string output;
  EXPECT_EQ(RunShellCommand(utf8 + " | xmllint --noout -", output), 0) << output;
  const std::string band = "//drawbeltdat[dbdtype/@contents='4']/";
  // The values typed into the option dialog: index 3 appears under both the operation and flag 7,
  // the amount 2 under both revision keys.
  const std::pair<const char*, const char*> keys[] = {{"dbdftext1", "i="},       {"dbdrevisionflg1", "1"},
                                                      {"dbdflg6", "1"},          {"dbdoperation1", "3"},
                                                      {"dbdflg7", "3"},          {"dbdrevision1", "2"},
                                                      {"dbdrevision", "2"}};
  for (const auto& [key, value] : keys) {
    // For a key that is absent, string() gives an empty text and xmllint still exits with 0, so
    // the comparison below has to catch it. It does: no expected number is 0, which is what strtod
    // makes of an empty text.
    EXPECT_EQ(RunShellCommand(utf8 + " | xmllint --xpath 'string(" + band + key + "/@contents)' -", output), 0);
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    // The text has to match exactly, whereas numbers are compared by value, so "2" and "2.0" count
    // as equal.
    if (std::string(key) == "dbdftext1") EXPECT_EQ(output, value);
    else EXPECT_DOUBLE_EQ(std::strtod(output.c_str(), nullptr), std::strtod(value, nullptr)) << key << " " << output;
  }
}

}  // namespace

namespace {

namespace lm = dw::layouter;

TEST(LayouterBeltOptionMacro, TheHistoryKeepsTheLastFourPerBandAndThePickerInsertsAMacro) {
  dw::test::ScopedConfigHome home;
  std::vector<std::wstring> spanHistory;
  // Five texts confirmed in the span information band.
  for (int i = 1; i <= 5; ++i) {
    // A new band in each pass, so the texts listed later can only come from a history kept outside
    // the band.
    CHxDrawbeltdat band = KindBand(48);
    RunOption<lm::CDlgBeltOptionMacro>(band, [&](lm::CDlgBeltOptionMacro* dialog) {
      dialog->Combo()->ChangeValue(wxString::Format("text %d", i));
      dialog->OnOK();
    });
    EXPECT_EQ(band.GetDbdftext1(), L"text " + std::to_wstring(i));
  }
  CHxDrawbeltdat span = KindBand(48);
  RunOption<lm::CDlgBeltOptionMacro>(span, [&](lm::CDlgBeltOptionMacro* dialog) {
    for (unsigned i = 0; i < dialog->Combo()->GetCount(); ++i)
      spanHistory.push_back(dialog->Combo()->GetString(i).ToStdWstring());
    // Cancel, so that reading the list confirms no further text and leaves the history as it is.
    dialog->OnCancel();
  });
  // Newest first. Of the five confirmed texts the oldest, "text 1", has dropped out, and the edit
  // entry stands last without counting towards the four.
  const std::vector<std::wstring> expected{L"text 5", L"text 4", L"text 3", L"text 2", L"<編集...>"};
  EXPECT_EQ(spanHistory, expected);
  // The manhole information band has its own history; the picker's macro goes into its text.
  CHxDrawbeltdat manhole = KindBand(47);
  manhole.SetDbdftext1(L"No.");
  std::wstring inserted;
  unsigned manholeCount = 0;
  const bool edited = RunOption<lm::CDlgBeltOptionMacro>(manhole, [&](lm::CDlgBeltOptionMacro* dialog) {
    manholeCount = dialog->Combo()->GetCount();
    dw::test::ModalDriver<lm::CDlgMacro> picker([&](lm::CDlgMacro* macro) {
      ASSERT_GT(macro->List()->GetItemCount(), 0);
      // Taken from row 0, the row selected next, so the test needs no knowledge of the macro's
      // text.
      inserted = macro->Model().Rows()[0].macro;
      macro->List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      // SetSelection(-1, -1) selects the whole text; moving the insertion point to the end drops
      // that selection, so the macro is added after "No." instead of replacing it.
      macro->Edit()->SetSelection(-1, -1);
      macro->Edit()->SetInsertionPointEnd();
      macro->OnInsert();
      macro->OnOK();
    });
    dialog->OnBrowse();
    EXPECT_TRUE(picker.Acted());
    dialog->OnOK();
  });
  // Only one entry, although five texts were confirmed for kind 48 just before: the two kinds do
  // not share their history.
  EXPECT_EQ(manholeCount, 1u);
  ASSERT_TRUE(edited);
  EXPECT_FALSE(inserted.empty());
  EXPECT_EQ(manhole.GetDbdftext1(), L"No." + inserted);
}

}  // namespace

namespace {

namespace le = dw::layouter;

TEST(LayouterBeltEditSimple, ClicksOnTheSampleAFontAndADetailReachTheBandOnOk) {
  dw::test::ScopedConfigHome home;
  CHxDrawbeltdat band = KindBand(4);
  band.SetOrder(3);
  band.SetDbddtcline(true);
  band.SetDbddtcarw(true);
  band.SetDbddtvtr(true);
  band.SetDbddathi(10.0);
  band.SetDbdbtlsize(2.5);
  band.SetDbdbutsize(2.5);
  band.SetDbdbdtsize(2.5);
  band.SetDbdtljisscl(0.9);
  band.SetDbdutjisscl(0.9);
  band.SetDbddtjisscl(0.9);
  auto& picker = le::CDlgBeltEditSimple::FontPicker();
  const auto saved = picker;
  le::SimpleBandFont offered;
  picker = [&](wxWindow*, le::SimpleBandFont& font) {
    // What the editor offers is recorded before the font is overwritten with the picked one.
    offered = font;
    font.face = L"IPAGothic";
    font.pointSize = 4;
    font.bold = true;
    return true;
  };
  le::LastSimpleBandFace() = L"ＭＳ ゴシック";
  auto* editor = new le::CDlgBeltEditSimple(band, nullptr);
  editor->m_caption = L"3:Slope";
  bool centreAfter = true, arrowsAfter = true, detailActed = false;
  dw::test::ModalDriver<le::CDlgBeltEditSimple> driver([&](le::CDlgBeltEditSimple* d) {
    const le::BeltSampleLayout& g = d->Layout();
    ASSERT_FALSE(g.IsEmpty());
    // The data centre line off takes the arrows along.
    d->OnSampleClick((g.Xm + g.Xg) / 2, g.Ym);
    centreAfter = d->Form().Truth(L"dbddtcline");
    arrowsAfter = d->Form().Truth(L"dbddtcarw");
    d->PickFont(10580);
    dw::test::ModalDriver<le::CDlgBeltOptionPlain> detail([&](le::CDlgBeltOptionPlain* dd) {
      detailActed = true;
      Ctl<wxChoice>(dd, 10592)->SetSelection(1);
      dd->OnOK();
    });
    d->OnDetail();
    d->OnOK();
  });
  const int result = editor->ShowModal();
  picker = saved;
  EXPECT_EQ(result, wxID_OK);
  EXPECT_FALSE(centreAfter);
  EXPECT_FALSE(arrowsAfter);
  EXPECT_TRUE(detailActed);
  // The band was given no face, so the remembered one is offered, and the stored size 2.5 reaches
  // the picker as the whole number 2. The picked 4 is stored as 4.0.
  EXPECT_EQ(offered.face, L"ＭＳ ゴシック");
  EXPECT_EQ(offered.pointSize, 2);
  ASSERT_TRUE(editor->IsEdited());
  // The result lies in the editor's copy; the local band is not written. It is read before
  // Destroy, as the reference points into the editor.
  const CHxDrawbeltdat& out = editor->m_belt;
  EXPECT_FALSE(out.GetDbddtcline());
  EXPECT_FALSE(out.GetDbddtcarw());
  EXPECT_EQ(out.GetDbddtname(), L"IPAGothic");
  EXPECT_DOUBLE_EQ(out.GetDbdbdtsize(), 4.0);
  EXPECT_TRUE(out.GetDbddtttbold());
  EXPECT_FALSE(out.GetDbddtvtr());
  EXPECT_EQ(out.GetDbdavetldir(), 1);
  // The picked face replaces the remembered one, which outlives this editor.
  EXPECT_EQ(le::LastSimpleBandFace(), L"IPAGothic");
  editor->Destroy();
  Pump();
}

TEST(LayouterBeltEditSimple, TheEditorInBothLanguagesCutsNoLabelAndEditIsLiveInTheBandsDialog) {
  dw::test::ScopedConfigHome home;
  for (bool inEnglish : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (inEnglish) language = std::make_unique<dw::test::CEnglishScope>();
    CHxDrawbeltdat band = KindBand(13);
    band.SetDbdtltline(true);
    band.SetDbdtlbline(true);
    band.SetDbddtcline(true);
    auto* editor = new le::CDlgBeltEditSimple(band, nullptr);
    editor->m_caption = L"1:Bottom Level";
    editor->Show();
    Pump(80);
    const std::string name = inEnglish ? "dwlayouter_belt_edit_simple_en" : "dwlayouter_belt_edit_simple_ja";
    EXPECT_FALSE(dw::test::SaveScreenshot(editor, name).empty());
    const std::vector<std::wstring> clipped = ClippedControls(editor);
    EXPECT_TRUE(clipped.empty()) << name << " " << (clipped.empty() ? "" : wxString(clipped[0]).ToStdString());
    editor->Destroy();
    Pump();
  }
  le::SetupCopies copies;
  auto band = std::make_unique<CHxDrawbeltdat>();
  band->SetOrder(1);
  band->SetDbdtype(4);
  copies.bands.push_back(std::move(band));
  auto* belts = new le::CDlgBelt(copies);
  belts->Show();
  Pump();
  // Controls enabled by update handlers normally get their state in idle time. This call runs the
  // handlers at once for the dialog and its children, so the check below does not depend on
  // timing.
  belts->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxWindow* edit = nullptr;
  for (wxWindow* child : belts->GetChildren())
    if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetId() == 10498) edit = button;
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->IsEnabled());
  EXPECT_TRUE(belts->GetGrid()->CanEditDisplayFormat());
  belts->Destroy();
  Pump();
}

}  // namespace

namespace {

TEST(LayouterBeltEditSimple, TheFontPickerListsFixedWidthFacesAndStartsOnTheFaceAMissingOneIsDrawnWith) {
  dw::test::ScopedConfigHome home;
  // The same wxWidgets enumeration, limited to fixed-width faces, is the yardstick for the picker.
  // Equal counts together with the lookup of each listed face show that neither side has extra
  // entries.
  wxArrayString fixed = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, true);
  dw::layouter::SimpleBandFont font;
  font.face = L"ＭＳ ゴシック";
  font.pointSize = 9;
  std::vector<wxString> listed;
  wxString selected;
  dw::test::ModalDriver<wxDialog> driver([&](wxDialog* dialog) {
    for (wxWindow* child : dialog->GetChildren())
      if (auto* list = dynamic_cast<wxListBox*>(child)) {
        for (unsigned i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetString(i));
        selected = list->GetStringSelection();
      }
    // Ends with OK and no selection made, so the face that comes back is the one the picker
    // started on.
    dialog->EndModal(wxID_OK);
  });
  EXPECT_TRUE(dw::layouter::RunFixedFontPicker(nullptr, font));
  EXPECT_EQ(listed.size(), fixed.size());
  for (const wxString& face : listed) EXPECT_NE(fixed.Index(face), wxNOT_FOUND) << face;
  // The face that text in the requested font is really drawn with on this machine. The picker has
  // to start on it and return it in place of the requested name, while the size 9 passes through
  // unchanged.
  const wxString drawnWith(dw::platform::device::ResolveInstalledFontFace(L"ＭＳ ゴシック"));
  // The Japanese gothic face the project installs is a fixed-width one.
  ASSERT_NE(fixed.Index(drawnWith), wxNOT_FOUND) << drawnWith;
  EXPECT_EQ(selected, drawnWith);
  EXPECT_EQ(font.face, drawnWith.ToStdWstring());
  EXPECT_EQ(font.pointSize, 9);
}

}  // namespace
