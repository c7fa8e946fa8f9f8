// The pipe-section editor's dialogs as windows: the pipe class (130), the groups (131) and a
// group's name (132), the specific infiltration (156) — their rules through the controls and
// their screenshots in Japanese and English with no label cut.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "conduit/group_dialog.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/pipe_group_grid.h"
#include "conduit/pane_calc_dialog.h"
#include "conduit/sect_dialog.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/ug_clipboard.h"
#include "platform/text/codepage.h"
#include "test_support/scripted_path_chooser.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace cd = dw::conduit;
using dw::test::Pump;

// Message boxes go to a scripted user interface: a dialog's question is read from
// ui.shownMessages, and its answer comes from ui.messageAnswers, which a test sets before the call
// that asks. The dialogs are built without a parent and driven by calling their handlers directly,
// with no modal loop, so a test has to run events or the idle update itself where a result depends
// on them.
struct ConduitDialogs : ::testing::Test {
  dw::CScriptedUserInterface ui;
  // Declared after ui, so it is destroyed first and the scope never outlives the interface it
  // refers to.
  dw::CUserInterfaceScope uiScope{ui};
  // Taken while the fixture is constructed, before SetUp switches to English. TearDown puts it
  // back, so a test that changes the language does not affect the next one in the process.
  dw::Language previousLanguage = dw::GetUiLanguage();
  std::unique_ptr<cd::CDwconduitDoc> doc;
  dw::CUGFakeClipboard clipboard;

  void SetUp() override {
    std::wstring message;
    // Static, so the definitions are read once per process by the first test. A failed read keeps
    // the value false, and each later test then stops in its own SetUp as well.
    static const bool read =
        gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_SOURCE) + L"/zudata_default.txt", message);
    ASSERT_TRUE(read);
    dw::SetUiLanguage(dw::Language::English);
    doc = std::make_unique<cd::CDwconduitDoc>(
        cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}, gpObDefManager);
    // The tests build on what a new document holds: the class H, which FirstClass relies on, and
    // one group, HGROUP.
    ASSERT_TRUE(doc->OnNewDocument());
  }
  void TearDown() override {
    // Events still queued run while the document exists; it is destroyed only afterwards.
    Pump();
    doc.reset();
    dw::SetUiLanguage(previousLanguage);
  }
  // Needs a document with at least one class, since front() on an empty list is undefined. The
  // class is returned by value, so a test can change it freely before giving it to a dialog.
  CQcSection FirstClass() {
    dw::IdList ids;
    doc->GetSortedSectionIds(ids);
    CQcSection section;
    doc->ReadSection(ids.front(), section);
    return section;
  }
  // The dialog is shown and its events run before anything is measured, so that the controls have
  // their final sizes both for the clipping check and for the picture.
  static void Shoot(wxDialog& dialog, const std::string& name) {
    dialog.Show();
    Pump(100);
    const std::vector<std::wstring> clipped = ClippedControls(&dialog);
    // The streamed text is evaluated only when the expectation fails, so front() is not reached
    // with an empty list.
    EXPECT_TRUE(clipped.empty()) << name << ": " << dw::platform::text::ToUtf8(clipped.front());
    EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, name).empty());
    dialog.Hide();
  }
};

// Four blocks, each with its own dialogs but one shared message list. A block that counts messages
// therefore starts from an empty list or clears it just before the call it checks.
TEST_F(ConduitDialogs, TheClassDialogChecksTheKeywordBoundsAndDecimals) {
  {
    // A new class with the keyword of an existing one: 2101, the focus back in the keyword.
    CQcSection fresh;
    doc->LoadSectionDefaults(fresh);
    fresh.SetSekeyword(L"");
    // The second argument is 0 for a class not yet in the catalogue and 1 for the existing one in
    // the blocks below. Here Calculation is disabled; there it is the shape list.
    CSectDialog dialog(nullptr, 0, fresh);
    dialog.SetDocument(doc.get());
    // The dialog has to be on screen, because the focus is checked further down and a hidden
    // window cannot hold it.
    dialog.Show();
    Pump();
    EXPECT_FALSE(dialog.FindWindow(CSectDialog::IDC_CALCULATION)->IsEnabled());
    // ChangeValue sends no text event, so the refusal below comes from OnOk itself and not from a
    // handler that follows the typing.
    dialog.Edit(CSectDialog::IDC_KEYWORD)->ChangeValue("H");
    EXPECT_FALSE(dialog.OnOk());
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages.back().text, L"Keyword overlap.");
    EXPECT_EQ(ui.shownMessages.back().icon, dw::MsgIcon::None);
    // Events run before the focus is asked for, since on some platforms a focus change takes
    // effect only then.
    Pump();
    EXPECT_EQ(wxWindow::FindFocus(), dialog.Edit(CSectDialog::IDC_KEYWORD));
    // Letter case makes another keyword.
    dialog.Edit(CSectDialog::IDC_KEYWORD)->ChangeValue("h");
    EXPECT_TRUE(dialog.OnOk());
    CQcSection out;
    dialog.GetSection(out);
    EXPECT_EQ(out.GetSekeyword(), L"h");
  }
  {
    CQcSection section = FirstClass();
    section.SetSestdv(0.5);
    // More digits than the clearance edit shows: 0.123456 appears as 0.1235. What GetSection
    // returns later is that shown value, so the digits beyond the fourth decimal are lost. The
    // velocity edit shows nine decimals, 0.5 as 0.500000000.
    section.SetSegap(0.123456);
    CSectDialog dialog(nullptr, 1, section);
    dialog.SetDocument(doc.get());
    EXPECT_FALSE(dialog.FindWindow(CSectDialog::IDC_SHAPE)->IsEnabled());
    EXPECT_EQ(dialog.Edit(CSectDialog::IDC_STD_VELOCITY)->GetValue(), "0.500000000");
    EXPECT_EQ(dialog.Edit(CSectDialog::IDC_CLEARANCE)->GetValue(), "0.1235");
    // Calculation answered Cancel keeps the dialog; a ratio of 100.5 too.
    ui.shownMessages.clear();
    ui.messageAnswers = {dw::MsgResult::Cancel};
    EXPECT_FALSE(dialog.OnCalculation());
    EXPECT_EQ(ui.shownMessages.back().text, L"Do you want to perform a calculation?");
    dialog.Edit(CSectDialog::IDC_DEPTH_RATIO)->ChangeValue("100.5");
    EXPECT_FALSE(dialog.OnOk());
    // Back to a ratio that is accepted, so that the next OnCalculation can succeed; it is read out
    // again as 90 at the end of the block.
    dialog.Edit(CSectDialog::IDC_DEPTH_RATIO)->ChangeValue("90");
    // The unchanged keyword is never checked; the clearance comes back with four decimals.
    ui.messageAnswers = {dw::MsgResult::Ok};
    // Emptied so that the count of 1 below stands for the calculation question alone. An overlap
    // message for the dialog's own keyword, which the catalogue already holds, would be counted
    // too.
    ui.shownMessages.clear();
    EXPECT_TRUE(dialog.OnCalculation());
    // By this return code a caller can tell that the dialog was left through Calculation and not
    // through OK.
    EXPECT_EQ(dialog.GetReturnCode(), CSectDialog::IDC_CALCULATION);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    CQcSection out;
    dialog.GetSection(out);
    // An exact comparison of doubles holds here because the value was read from the text 0.1235
    // and is the same double as the literal.
    EXPECT_EQ(out.GetSegap(), 0.1235);
    EXPECT_EQ(out.GetSewdepth(), 90);
  }
  {
    // OK only with a keyword; the browse buttons fill their file with the chosen path.
    CSectDialog dialog(nullptr, 1, FirstClass());
    dw::qcgrid::CQcCmdUI state;
    dialog.Edit(CSectDialog::IDC_KEYWORD)->ChangeValue("");
    ASSERT_TRUE(dialog.OnUpdateCommand(wxID_OK, state));
    EXPECT_FALSE(state.enabled);
    dialog.Edit(CSectDialog::IDC_KEYWORD)->ChangeValue("H");
    // The same state object is used again and still says disabled, so the call has to set it to
    // enabled and not merely leave it alone.
    dialog.OnUpdateCommand(wxID_OK, state);
    EXPECT_TRUE(state.enabled);
    dw::test::CScriptedPathChooser chooser;
    dw::CPathChooserScope scope(chooser);
    dialog.Edit(CSectDialog::IDC_SHEET_FILE)->ChangeValue("C:\\figs\\old.bmp");
    // One answer for two browse calls: the first takes it, the second finds none left, which
    // counts as a cancelled chooser.
    chooser.answers = {L"/figs/round.bmp"};
    dialog.OnBrowse(CSectDialog::IDC_BROWSE_SHEET);
    EXPECT_EQ(dialog.Edit(CSectDialog::IDC_SHEET_FILE)->GetValue(), "/figs/round.bmp");
    dialog.OnBrowse(CSectDialog::IDC_BROWSE_DRAW);  // cancelled: nothing changes
    EXPECT_EQ(dialog.Edit(CSectDialog::IDC_DRAW_FILE)->GetValue(), "");
    // The cancelled call is recorded too, so the list holds both filters in the order of the
    // calls, sheet before drawing.
    EXPECT_EQ(chooser.filters, (std::vector<std::wstring>{L"Figures for flow reports (*.bmp)|*.bmp||",
                                                          L"Figure files for Longitudinal section (*.dxf)|*.dxf||"}));
  }
  {
    // Cancel asks only when one of the eleven edits was typed in.
    CSectDialog dialog(nullptr, 1, FirstClass());
    ui.shownMessages.clear();
    // Enabling a control is a change of state but no typing, so closing must still go without a
    // question.
    dialog.FindWindow(CSectDialog::IDC_KUTTER)->Enable();
    EXPECT_TRUE(dialog.OnCancelAsked());
    EXPECT_TRUE(ui.shownMessages.empty());
    CSectDialog typed(nullptr, 1, FirstClass());
    // MarkDirty sets the modified flag as typing would. Text put in with ChangeValue would not do
    // here, because that call resets the flag.
    typed.Edit(CSectDialog::IDC_NAME)->MarkDirty();
    ui.messageAnswers = {dw::MsgResult::Cancel};
    EXPECT_FALSE(typed.OnCancelAsked());
    EXPECT_EQ(ui.shownMessages.back().text, L"Been edited. Do you may choose to close the dialog.");
  }
}

// The class dialog's shape list, one entry a shape kind, in both languages.
TEST_F(ConduitDialogs, TheClassDialogListsTheFiveShapesInEachLanguage) {
  struct Case {
    dw::Language language;
    std::vector<std::wstring> shapes;
  };
  const Case cases[] = {
      {dw::Language::Japanese, {L"パイプ", L"暗渠", L"開渠", L"U字溝", L"卵形管"}},
      {dw::Language::English, {L"Pipe", L"Blind ditch", L"Open channel", L"U-shaped gutter", L"Oval tube"}},
  };
  for (const Case& c : cases) {
    // Set before the dialog is built, since the list is read from it without any later refresh.
    dw::SetUiLanguage(c.language);
    CQcSection section = FirstClass();
    CSectDialog dialog(nullptr, 1, section);
    dialog.SetDocument(doc.get());
    // Casting to the item container interface works whichever list control the dialog uses. A
    // missing control gives null as well and is caught by the assertion.
    auto* shape = dynamic_cast<wxItemContainer*>(dialog.FindWindow(CSectDialog::IDC_SHAPE));
    ASSERT_NE(shape, nullptr);
    std::vector<std::wstring> shown;
    for (unsigned i = 0; i < shape->GetCount(); ++i) shown.push_back(shape->GetString(i).ToStdWstring());
    EXPECT_EQ(c.shapes, shown);
  }
  dw::SetUiLanguage(dw::Language::English);
}

// The second block needs a list with more than one group, which the adding in the first has left
// in it. With HGROUP alone, front() and back() would be the same record, and HGROUP itself would
// be the deleted name.
TEST_F(ConduitDialogs, TheGroupDialogsLimitsLastGroupAndNames) {
  cd::CQcGroupList list;
  ASSERT_TRUE(doc->BuildGroupList(list));
  {
    CGroupDialog dialog(nullptr, list, 1, &clipboard);
    int asked = 0;
    // This callback stands in for the name dialog (132): false means cancelled, true means that
    // the name was filled in. The counter shows whether it was called at all.
    dialog.SetAskName([&](const cd::CQcGroupList&, int32_t, std::wstring&) {
      ++asked;
      return false;
    });
    ASSERT_EQ(dialog.GetCombo()->GetCount(), 1u);
    dialog.OnDelete();
    EXPECT_EQ(ui.shownMessages.back().text, L"Cannot delete the latest identified pipe cross-section group.");
    EXPECT_EQ(dialog.GetGroupGrid()->GetGroupTabCount(), 1);
    // Up to 64 live groups, then 2094 and no name dialog.
    int n = 0;
    dialog.SetAskName([&](const cd::CQcGroupList&, int32_t id, std::wstring& name) {
      EXPECT_EQ(id, 0);
      name = L"G" + std::to_wstring(++n);
      return true;
    });
    // The new document's one group and these 63 make 64. They are named G1 to G63, and the last
    // one added stays current, which is why the delete further down asks about G63.
    for (int i = 0; i < 63; ++i) dialog.OnAdd();
    EXPECT_EQ(dialog.GetGroupGrid()->CountLiveGroups(), 64);
    EXPECT_EQ(dialog.GetCombo()->GetCount(), 64u);
    // The counting callback is put back, so asked staying at 0 shows that the limit is checked
    // before a name is requested.
    dialog.SetAskName([&](const cd::CQcGroupList&, int32_t, std::wstring&) {
      ++asked;
      return false;
    });
    ui.shownMessages.clear();
    dialog.OnAdd();
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages.back().text,
              L"Cannot create the section DB group because of exceeding  64 as the number of group.");
    // Delete asks with the group's name; the combo follows.
    ui.messageAnswers = {dw::MsgResult::Ok};
    dialog.OnDelete();
    EXPECT_EQ(ui.shownMessages.back().text, L"Remove a cross-section group of G63?");
    EXPECT_EQ(dialog.GetCombo()->GetCount(), 63u);
  }
  {
    // 132: its own name is accepted, another live group's refused, a deleted one's free.
    list.Groups().back()->SetId(0);
    // The id was set to 0, which marks the group as deleted. The record stays in the list with its
    // name, and that name may be used again.
    const std::wstring gone = list.Groups().back()->GetSgname();
    // The group's own id is passed, so the check can leave that record out and the unchanged
    // HGROUP is no duplicate. With id 0, as for a new group below, the same name is refused.
    CGroupEditDialog edit(nullptr, list, list.Groups().front()->GetId(), L"HGROUP");
    EXPECT_TRUE(edit.OnOk());
    CGroupEditDialog other(nullptr, list, 0, L"");
    other.NameEdit()->ChangeValue("HGROUP");
    ui.shownMessages.clear();
    EXPECT_FALSE(other.OnOk());
    EXPECT_EQ(ui.shownMessages.back().text, L"Pipe section DB group name'HGROUP' is duplicated.");
    other.NameEdit()->ChangeValue(dw::ToWx(gone));
    EXPECT_TRUE(other.OnOk());
  }
}

TEST_F(ConduitDialogs, AGroupWithoutRowsDisablesTheRowCommandsAtTheNextIdleUpdate) {
  cd::CQcGroupList list;
  ASSERT_TRUE(doc->BuildGroupList(list));
  // Id 0 marks a range as deleted just as it does a group; the grid leaves it out, and its group
  // ends up with no rows.
  for (CQcSectGroupRec* range : list.Groups().front()->Ranges()) range->SetId(0);  // none shown
  CGroupDialog dialog(nullptr, list, 1, &clipboard);
  ASSERT_EQ(dialog.GetGroupGrid()->GetNumberRows(), 0);
  // The cast is needed because a braced list in a range-for must hold values of one type, and the
  // enumerator is not an int.
  for (int command : {57634, 57642, 57636, 32795, static_cast<int>(CGroupDialog::IDC_DELETE_ROW)}) {
    dw::qcgrid::CQcCmdUI state;
    // Starts as enabled, so that a false afterwards can only come from the call.
    state.enabled = true;
    EXPECT_TRUE(dialog.OnUpdateCommand(command, state)) << command;
    EXPECT_FALSE(state.enabled) << command;
  }
  // The update above only filled a state object; the button itself changes when the idle update
  // applies such states. Without a modal loop the test has to call it after each change.
  dialog.OnKickIdle();
  EXPECT_FALSE(dialog.FindWindow(CGroupDialog::IDC_DELETE_ROW)->IsEnabled());
  EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
  // A row, selected: "Delete Row" comes back.
  dialog.OnAddRow();
  dialog.GetGroupGrid()->SetHighlightRow(true);
  // Columns 0 to 3 of row 0. Each pair gives the column first; the grid has just the one added
  // row, so 3 cannot be a row.
  dialog.GetGroupGrid()->SelectRange(0, 0, 3, 0);
  dialog.OnKickIdle();
  EXPECT_TRUE(dialog.FindWindow(CGroupDialog::IDC_DELETE_ROW)->IsEnabled());
}

TEST_F(ConduitDialogs, TheInfiltrationDialogCalculatesFromItsInitialValues) {
  CPaneCalcDlg dialog(nullptr, cd::InfiltrationValues{});
  EXPECT_EQ(dialog.Edit(CPaneCalcDlg::IDC_K)->GetValue(), "0");
  dialog.OnCalculation();
  EXPECT_EQ(dialog.Edit(CPaneCalcDlg::IDC_K)->GetValue(), "7.3265");
  // The kept K is the same four-decimal number the edit shows; a result with further digits would
  // miss the tolerance of 1e-12.
  EXPECT_NEAR(dialog.GetValues().K, 7.3265, 1e-12);
}

// A field that is no number ("1,5": once read as 1) is told with its name and the text, and the
// calculation takes nothing; the number it plainly is (full-width digits) is taken.
TEST_F(ConduitDialogs, TheInfiltrationDialogTellsAFieldThatIsNoNumber) {
  dw::SetUiLanguage(dw::Language::English);
  // Hides the fixture's ui. The scope below sends messages to this one until the test ends, so
  // they have to be read here.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CPaneCalcDlg dialog(nullptr, cd::InfiltrationValues{});
  dialog.Edit(CPaneCalcDlg::IDC_H)->SetValue("1,5");
  dialog.OnCalculation();
  EXPECT_EQ(dialog.Edit(CPaneCalcDlg::IDC_K)->GetValue(), "0");
  // The transfer meets the same text and fails like the calculation. The message is therefore
  // checked by index 0, the first one shown, and not by a count.
  EXPECT_FALSE(dialog.TransferDataFromWindow());
  ASSERT_FALSE(ui.shownMessages.empty());
  EXPECT_EQ(ui.shownMessages[0].text, L"Design water head H: \"1,5\" is not a number. Enter a number.");
  // This 1.5 is the H the dialog opened with, kept because the text was refused; it is not the
  // comma read as a decimal point.
  EXPECT_DOUBLE_EQ(dialog.GetValues().H, 1.5);
  // The digits 1 and 5 with the full stop between them, all in their full-width forms. Read as 1.5
  // they give the initial H again, hence the same K of 7.3265 as from untouched values.
  dialog.Edit(CPaneCalcDlg::IDC_H)->SetValue(L"\uFF11\uFF0E\uFF15");
  dialog.OnCalculation();
  EXPECT_EQ(dialog.Edit(CPaneCalcDlg::IDC_K)->GetValue(), "7.3265");
}

// The document made under English in SetUp serves both passes; each dialog is built after the
// switch and so takes the pass's language. The suffix keeps the two sets of pictures apart.
TEST_F(ConduitDialogs, ScreenshotsInBothLanguages) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    {
      CSectDialog dialog(nullptr, 1, FirstClass());
      Shoot(dialog, "conduit_pipe_class_130_" + suffix);
    }
    cd::CQcGroupList list;
    ASSERT_TRUE(doc->BuildGroupList(list));
    {
      CGroupDialog dialog(nullptr, list, 1, &clipboard);
      Shoot(dialog, "conduit_groups_131_" + suffix);
    }
    {
      CGroupEditDialog dialog(nullptr, list, 0, L"HGROUP2");
      Shoot(dialog, "conduit_group_name_132_" + suffix);
    }
    {
      CPaneCalcDlg dialog(nullptr, cd::InfiltrationValues{});
      Shoot(dialog, "conduit_infiltration_156_" + suffix);
    }
  }
}

}  // namespace
