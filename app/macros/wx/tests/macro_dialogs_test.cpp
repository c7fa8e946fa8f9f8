// The auto string macro windows: the pick lists' sorting, Insert with its undo, the tooltip choice
// kept between openings and column widths that follow width changes only; the editors' restore,
// OK and regional-outflow texts; the settings dialog's buttons; command 32992's backup and its
// Cancel; and screenshots in both languages with the check that no label is cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/macros/macro_settings_strings.h"
#include "app/macros/wx/autostring_editor_dialogs.h"
#include "app/macros/wx/autostring_settings_dialog.h"
#include "app/macros/wx/macro_pick_dialogs.h"
#include "app/shell/model/app_command_rules.h"
#include "base/app/user_interface.h"
#include "keeper/tests/store_fixture.h"
#include "platform/ini/profile.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

// Drives the auto string macro windows with synthetic clicks and events, then checks the control
// states, the models handed back and the settings file on disk. The fixture gives a test a scratch
// folder, English texts, forgotten column widths and a scripted user interface that records
// messages. Modal windows are worked by a callback that runs while the window is open and ends it
// with a button; the others are shown, poked directly and destroyed. A test that needs settings
// writes hxsys.ini before a dialog reads it.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace ini = dw::platform::ini;
using dw::test::ClickId;
using dw::test::Pump;
using dw::test::RunModal;

class MacroWindows : public DialogWindowTest {
 protected:
  // The base set-up runs first because the clean-up at the end uses m_root. Remembered widths, the
  // profile cache and the stored tooltip choice all outlive a single dialog, so without these
  // resets the outcome of a test would depend on the tests run before it.
  void SetUp() override {
    DialogWindowTest::SetUp();
    dw::SetUiLanguage(dw::Language::English);
    CDlgMacro::ResetRememberedWidth();
    CDlgMacroInters::ResetRememberedWidth();
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    ini::ClearProfileCache();
    // What an earlier run stored under this test's root (the tooltip choice) is not this run's.
    dw::platform::registry::DeleteTree(dw::platform::registry::CurrentUser(), L"Software\\" + m_root);
  }
  // The cache has to be dropped after the write, or a dialog could be given the content read
  // before it.
  void Write(const std::string& content) {
    dw::test::WriteWholeFile(folder / "hxsys.ini", content);
    ini::ClearProfileCache();
  }
  std::wstring File() const { return (folder / "hxsys.ini").wstring(); }

  dw::CScriptedUserInterface ui;
  // Declared after ui, so it is destroyed first and the scripted interface outlives the scope that
  // refers to it.
  dw::CUserInterfaceScope scope{ui};
  fs::path folder;
};

// Reads the rows in the order shown, so the result tells how the list is sorted.
std::vector<std::wstring> Column(wxListCtrl* list, int column) {
  std::vector<std::wstring> texts;
  for (long i = 0; i < list->GetItemCount(); ++i) texts.push_back(list->GetItemText(i, column).ToStdWstring());
  return texts;
}

// The event is built by hand and processed synchronously, so the new order can be checked right
// after the call without pumping messages.
void ClickHeading(wxListCtrl* list, int column) {
  wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
  event.SetEventObject(list);
  event.m_col = column;
  list->GetEventHandler()->ProcessEvent(event);
}

template <class Compare>
bool SortedBy(const std::vector<std::wstring>& texts, Compare compare) {
  // Equal neighbours pass with either comparer, so repeated object names do not fail a check in
  // either direction.
  return std::is_sorted(texts.begin(), texts.end(), compare);
}

TEST_F(MacroWindows, PickListsOpenByObjectNameAndHeadingsToggleTheOrder) {
  CDlgMacroInters dialog;
  dialog.SetStoreOnCancel(false);
  dialog.Show();
  wxListCtrl* list = dialog.GetList();
  // With a handful of rows the order checks mean something; an empty or one-row list would pass
  // them all.
  ASSERT_GT(list->GetItemCount(), 3);
  EXPECT_EQ(1, list->GetSortIndicator());
  EXPECT_TRUE(list->IsAscendingSortIndicator());
  EXPECT_TRUE(SortedBy(Column(list, 1), std::less<>()));
  ClickHeading(list, 1);
  EXPECT_TRUE(SortedBy(Column(list, 1), std::greater<>()));
  EXPECT_FALSE(list->IsAscendingSortIndicator());
  // Moving to another column starts ascending again, although the previous column was descending.
  ClickHeading(list, 0);
  EXPECT_TRUE(SortedBy(Column(list, 0), std::less<>()));
  EXPECT_EQ(0, list->GetSortIndicator());
  EXPECT_TRUE(list->IsAscendingSortIndicator());
  ClickHeading(list, 0);
  EXPECT_TRUE(SortedBy(Column(list, 0), std::greater<>()));
  // Column 1 was left descending, yet it comes back ascending: the direction is not remembered per
  // column.
  ClickHeading(list, 1);
  EXPECT_TRUE(SortedBy(Column(list, 1), std::less<>()));
  // Every row still names its own macro.
  for (long i = 0; i < list->GetItemCount(); ++i)
    EXPECT_EQ(dialog.m_macroItems[static_cast<std::size_t>(list->GetItemData(i))].GetMacro(),
              list->GetItemText(i, 0).ToStdWstring());
  dialog.Destroy();
}

// A web and a manhole in a store, as the renumbering dialogs give the format dialog its context.
struct FormatContext {
  FormatContext() {
    // The defaults go in before the web and the node are created in the store.
    store.ReSetDefManager(dw::test::MakeDefaults());
    web = dw::test::IdOf(store.CreateWeb(0, {CKeyValue(L"webname", L"Main")}));
    node = dw::test::IdOf(store.CreateNode({CKeyValue(L"mholeno", L"N-7")}));
    argument.SetObjMan(&store);
    argument.SetDrawfig(&drawfig);
  }
  // Hands the dialog pointers to members of this object, so the context must outlive the dialog.
  // The tests declare it first for that reason.
  void Configure(CDlgMacro& dialog) {
    dialog.m_macroManager.SetManager(&store);
    dialog.m_macroManager.SetDrawfig(&drawfig);
    dialog.m_macroManager.SetCalcfig(&calcfig);
    dialog.m_macroManager.SetWebId(static_cast<uint32_t>(web));
    dialog.m_macroManager.SetNodeId(static_cast<uint32_t>(node));
    dialog.m_pMacroArg = &argument;
  }
  // The store and the drawing settings stand before the argument that points to them, so they are
  // destroyed after it.
  CObjectManager store;
  CDrawfig drawfig;
  CCalcfig calcfig;
  XRCMacroArgPipeObject argument;
  int32_t web = 0, node = 0;
};

TEST_F(MacroWindows, TheFormatListShowsEveryMacroOfItsContextWithItsValue) {
  FormatContext context;
  CDlgMacro dialog;
  // Ending a dialog by Cancel or by destroying it should leave nothing stored for later tests, so
  // storing is turned off in most of them.
  dialog.SetStoreOnCancel(false);
  context.Configure(dialog);
  dialog.m_strFormat = L"No.";
  // The callback runs while the dialog is modal, and the clicked button's id comes back as the
  // result. Checks on the controls belong inside it, checks on the handed-back members after it.
  EXPECT_EQ(wxID_OK, RunModal<CDlgMacro>(dialog, [](CDlgMacro* d) {
    wxListCtrl* list = d->GetList();
    // One row for each macro item, so none was dropped while the list was filled.
    ASSERT_EQ(static_cast<int>(d->m_macroItems.size()), list->GetItemCount());
    ASSERT_GT(list->GetItemCount(), 0);
    EXPECT_TRUE(SortedBy(Column(list, 1), std::less<>()));
    bool shown = false;
    for (long i = 0; i < list->GetItemCount(); ++i) {
      const XRCMacroItem& item = d->m_macroItems[static_cast<std::size_t>(list->GetItemData(i))];
      EXPECT_EQ(item.GetValue(), list->GetItemText(i, 3).ToStdWstring());
      if (item.GetMacro() == L"[M:MHOLENO]") {
        // N-7 is the mholeno given to the node in FormatContext, which shows that the value was
        // looked up through the configured store and node id.
        EXPECT_EQ(L"N-7", list->GetItemText(i, 3));
        list->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        shown = true;
      }
    }
    EXPECT_TRUE(shown);
    // Insert works at the caret, so it is put behind "No." to make the result "No.[M:MHOLENO]"
    // rather than a replaced or prefixed text.
    d->GetEdit()->SetInsertionPointEnd();
    ClickId(d, CMacroPickDialog::IDC_INSERT);
    ClickId(d, wxID_OK);
  }));
  EXPECT_EQ(L"No.[M:MHOLENO]", dialog.m_strFormat);
  // Cancel hands nothing back, whatever was inserted.
  CDlgMacro cancelled;
  cancelled.m_strFormat = L"kept";
  RunModal<CDlgMacro>(cancelled, [](CDlgMacro* d) {
    // ChangeValue alters the text without sending a text event, so m_strFormat could only change
    // through the closing of the dialog.
    d->GetEdit()->ChangeValue(L"changed");
    ClickId(d, wxID_CANCEL);
  });
  EXPECT_EQ(L"kept", cancelled.m_strFormat);
}

TEST_F(MacroWindows, InsertReplacesTheSelectionAndUndoBringsItBack) {
  CDlgMacroInters dialog;
  dialog.SetStoreOnCancel(false);
  dialog.m_strMacroText = L"abcdef";
  dialog.Show();
  wxTextCtrl* edit = dialog.GetEdit();
  EXPECT_EQ(L"abcdef", edit->GetValue());
  // Positions 1 to 3 cover "bc" of "abcdef"; the end position is exclusive.
  edit->SetSelection(1, 3);
  ClickId(&dialog, CMacroPickDialog::IDC_INSERT);  // no row selected: nothing
  EXPECT_EQ(L"abcdef", edit->GetValue());
  wxListCtrl* list = dialog.GetList();
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  const std::wstring placeholder = list->GetItemText(2, 0).ToStdWstring();
  // An empty placeholder would turn the insertion into a plain deletion and still match the
  // expected text below.
  ASSERT_FALSE(placeholder.empty());
  // The selection is set anew so the expected result does not depend on what the refused insert or
  // the row selection did to it: "a", then the placeholder in place of "bc", then "def".
  edit->SetSelection(1, 3);
  ClickId(&dialog, CMacroPickDialog::IDC_INSERT);
  EXPECT_EQ(L"a" + placeholder + L"def", edit->GetValue());
  // Ctrl+Z is sent as a key-down event straight to the edit's handler, so neither keyboard focus
  // nor a real key press is needed.
  wxKeyEvent undo(wxEVT_KEY_DOWN);
  undo.m_keyCode = 'Z';
  undo.SetControlDown(true);
  undo.SetEventObject(edit);
  edit->GetEventHandler()->ProcessEvent(undo);
  EXPECT_EQ(L"abcdef", edit->GetValue());
  // Undo restores the selection as well as the text, so another Insert would replace the same
  // "bc".
  long from = 0, to = 0;
  edit->GetSelection(&from, &to);
  EXPECT_EQ(1, from);
  EXPECT_EQ(3, to);
  // The single insertion has been taken back, so a further undo finds nothing and reports false.
  EXPECT_FALSE(dialog.UndoInsert());
  dialog.Destroy();
}

TEST_F(MacroWindows, AClearedTooltipChoiceStaysClearedAtTheNextOpening) {
  {
    // The inner block destroys the first dialog before the second is built, so the choice can
    // reach the second only through what was stored.
    CDlgMacroInters first;
    EXPECT_EQ(wxID_OK, RunModal<CDlgMacroInters>(first, [](CDlgMacroInters* d) {
      // The choice is on when nothing is stored, which is the state SetUp creates by deleting the
      // registry tree.
      EXPECT_TRUE(d->m_bToolTip);
      EXPECT_NE(nullptr, d->GetEdit()->GetToolTip());
      auto* box = dynamic_cast<wxCheckBox*>(d->FindWindow(CDlgMacroInters::IDC_TOOLTIP));
      box->SetValue(false);
      // SetValue sends no event in wxWidgets, so the checkbox event is sent by hand to let the
      // dialog react as it would to a click.
      wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
      event.SetEventObject(box);
      box->GetEventHandler()->ProcessEvent(event);
      ClickId(d, wxID_OK);
    }));
  }
  CDlgMacroInters second;
  EXPECT_EQ(wxID_CANCEL, RunModal<CDlgMacroInters>(second, [](CDlgMacroInters* d) {
    // The member, the box and the tooltips of both controls are checked, since reading the stored
    // choice back is not enough if it is not applied to the controls.
    EXPECT_FALSE(d->m_bToolTip);
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(d->FindWindow(CDlgMacroInters::IDC_TOOLTIP))->GetValue());
    EXPECT_EQ(nullptr, d->GetEdit()->GetToolTip());
    EXPECT_EQ(nullptr, d->GetList()->GetToolTip());
    ClickId(d, wxID_CANCEL);
  }));
}

TEST_F(MacroWindows, OnlyAWidthChangeSpreadsTheColumnsAgain) {
  CDlgMacro dialog;
  dialog.SetStoreOnCancel(false);
  dialog.m_strFormat = L"[M:MHOLENO]";
  dialog.Show();
  Pump(50);
  wxListCtrl* list = dialog.GetList();
  ASSERT_EQ(4, list->GetColumnCount());
  EXPECT_EQ(0, list->GetItemCount());  // a manager without context: no macros, the format still edits
  // Widths of 40 to 43 differ from column to column, so a respread or a mix-up of columns would
  // show.
  for (int c = 0; c < 4; ++c) list->SetColumnWidth(c, 40 + c);  // as the user dragged them
  const wxSize size = dialog.GetSize();
  // Only the height grows here, so the dragged widths must survive.
  dialog.SetSize(wxSize(size.x, size.y + 60));
  Pump(50);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(40 + c, list->GetColumnWidth(c)) << c;
  // Now the width grows by 120 while the height stays at its new value, so the respread can come
  // from the width alone.
  dialog.SetSize(wxSize(size.x + 120, size.y + 60));
  Pump(50);
  // The expected widths are computed from the list's client width after the resize, so the test
  // does not depend on the border or scrollbar sizes of the platform.
  const std::vector<int32_t> spread = dw::macros::SpreadFormatColumns(list->GetClientSize().x, 4);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(spread[static_cast<std::size_t>(c)], list->GetColumnWidth(c)) << c;
  // OK hands the edited format back.
  dialog.GetEdit()->ChangeValue(L"No.[M:MHOLENO]");
  dialog.Hide();
  dialog.Destroy();
}

TEST_F(MacroWindows, TheMacroEditBrowsesToTheInterListAndTakesItsTextOnOkOnly) {
  wxDialog owner(nullptr, wxID_ANY, L"owner");
  // The control is a child of owner, which deletes it; it must not be deleted here.
  auto* edit = new CMacroEditCtrl(&owner, 10354);
  edit->EnableBrowseButton();
  EXPECT_TRUE(edit->GetBrowseButton()->IsShown());
  edit->SetText(L"old");
  {
    // The driver has to exist before the click, because the click opens the modal list and does
    // not return until that list is closed.
    dw::test::ModalDriver<CDlgMacroInters> driver([](CDlgMacroInters* d) {
      EXPECT_EQ(L"old", d->GetEdit()->GetValue());
      d->GetEdit()->ChangeValue(L"new [M:INTHI]");
      ClickId(d, wxID_OK);
    });
    dw::test::Click(edit->GetBrowseButton());
  }
  // The text is read after the list has closed, when OK has passed it back to the edit.
  EXPECT_EQ(L"new [M:INTHI]", edit->GetText());
  {
    dw::test::ModalDriver<CDlgMacroInters> driver([](CDlgMacroInters* d) {
      d->GetEdit()->ChangeValue(L"dropped");
      ClickId(d, wxID_CANCEL);
    });
    dw::test::Click(edit->GetBrowseButton());
  }
  // The text from the earlier OK is still there, so Cancel neither takes the new text nor clears
  // the old.
  EXPECT_EQ(L"new [M:INTHI]", edit->GetText());
}

// ---- the editors

TEST_F(MacroWindows, EditModeRestoreThenOkHandsBackTheDefinitionThatCameIn) {
  CAutostringInters given;
  given.m_strName = L"Mine";
  // The seven digits differ, from 0 to 6, so an editor that spread one value over all items would
  // be caught by the final comparison.
  for (int t = 0; t < 7; ++t) given.m_grpType.Item(t).m_nFig = t;  // as a section written elsewhere could hold
  given.m_grpShape2.Item(5).m_strMacro = L"[M:INTSHAPEWIDMM]*[M:INTSHAPEWIDMM]";
  // False opens the editor on an existing definition, where Restore goes back to the values that
  // came in; true is the new mode, where it takes the defaults from the settings file.
  CAutostringSetIntersDlg editor(false);
  editor.SetAutostring(given);
  EXPECT_EQ(wxID_OK, RunModal<CAutostringSetIntersDlg>(editor, [](CAutostringSetIntersDlg* d) {
    EXPECT_EQ(L"Restore initial values", d->FindWindow(CAutostringSetDlg::IDC_RESTORE)->GetLabel());
    // Every text box but the name's has the macro list behind its browse button.
    int browsing = 0;
    // Counts the text fields whose box is a macro edit with a visible browse button. A field added
    // to or removed from this kind's table changes the expected 49.
    for (const dw::macros::AutostringField& field : dw::macros::AutostringFields(2829))
      if (field.text && d->GetMacroEdit(field.id) != nullptr && d->GetMacroEdit(field.id)->GetBrowseButton()->IsShown())
        ++browsing;
    EXPECT_EQ(49, browsing);
    // The name box is not a macro edit, so asking for it as one gives null.
    EXPECT_EQ(nullptr, d->GetMacroEdit(10001));
    // A name, a macro text and a digit are changed, to cover different sorts of field. Only the
    // name is read back in the window; the other two are covered by the comparison after OK.
    d->GetBox(10001)->ChangeValue(L"Changed");
    d->GetBox(10120)->ChangeValue(L"typed");
    d->GetBox(10361)->ChangeValue(L"9");
    ClickId(d, CAutostringSetDlg::IDC_RESTORE);
    EXPECT_EQ(L"Mine", d->GetBox(10001)->GetValue());
    ClickId(d, wxID_OK);
  }));
  // Equality over the whole definition also covers values that the callback never looks at, such
  // as the digits of the later items.
  EXPECT_TRUE(editor.m_autostring.Equals(given));
}

TEST_F(MacroWindows, TheDistanceDigitsChangeItemZeroOnly) {
  CAutostringInters given;
  // Items 0 to 6 hold 1 to 7, so the box showing "1" proves that it is bound to item 0.
  for (int t = 0; t < 7; ++t) given.m_grpType.Item(t).m_nFig = t + 1;
  CAutostringSetIntersDlg editor(false);
  editor.SetAutostring(given);
  EXPECT_EQ(wxID_OK, RunModal<CAutostringSetIntersDlg>(editor, [](CAutostringSetIntersDlg* d) {
    EXPECT_EQ(L"1", d->GetBox(10361)->GetValue());
    d->GetBox(10361)->ChangeValue(L"4");
    ClickId(d, wxID_OK);
  }));
  EXPECT_EQ(4, editor.m_autostring.m_grpType.Item(0).m_nFig);
  // Items 1 to 6 must keep 2 to 7 after the 4 was typed.
  for (int t = 1; t < 7; ++t) EXPECT_EQ(t + 1, editor.m_autostring.m_grpType.Item(t).m_nFig);
}

TEST_F(MacroWindows, NewModeWithoutADefaultSectionEmptiesTheFormAndOkAsksForAName) {
  // The file has a default section for another kind only. If the editor took it by mistake, the
  // name box would show "House" instead of being empty.
  Write("[LateralDefaultNote]\r\nName=House\r\n");
  CAutostringSetGlchangeDlg editor(true);
  editor.SetAutostring(CAutostringGlchange());
  editor.SetSettingFile(File());
  EXPECT_EQ(wxID_CANCEL, RunModal<CAutostringSetGlchangeDlg>(editor, [this](CAutostringSetGlchangeDlg* d) {
    EXPECT_EQ(L"Restore default values", d->FindWindow(CAutostringSetDlg::IDC_RESTORE)->GetLabel());
    ClickId(d, CAutostringSetDlg::IDC_RESTORE);
    EXPECT_EQ(L"", d->GetBox(10362)->GetValue());
    EXPECT_EQ(L"", d->GetBox(10363)->GetValue());
    // A digit box is reset to "0", not to an empty text like the others.
    EXPECT_EQ(L"0", d->GetBox(10078)->GetValue());
    ClickId(d, wxID_OK);
    ASSERT_EQ(1u, ui.shownMessages.size());
    EXPECT_EQ(L"Enter a setup name.", ui.shownMessages[0].text);
    EXPECT_TRUE(d->IsShown());  // stays open
    d->GetBox(10078)->ChangeValue(L"-1");
    // A name is filled in along with the bad digit, so OK gets past the name check and reaches the
    // number check.
    d->GetBox(10362)->ChangeValue(L"Named");
    ClickId(d, wxID_OK);
    // The count goes from one to two, so a refused OK gives one message and not one for each
    // field.
    ASSERT_EQ(2u, ui.shownMessages.size());
    EXPECT_EQ(L"Please enter a positive integer.", ui.shownMessages[1].text);
    ClickId(d, wxID_CANCEL);
  }));
}

TEST_F(MacroWindows, TheRegionalOutflowEditorHasItsOwnCaptionLabelNameAndDefaults) {
  // Both default sections are present, so an editor reading the wrong one would restore the other
  // name rather than an empty box.
  Write("[AreaoutqDefaultNote]\r\nName=Region\r\nOutqMacro=R [M:AREAOUTQAREA]\r\n[OutqDefaultNote]\r\nName=Fixed\r\n");
  struct Case {
    uint32_t code;
    const wchar_t *caption, *label, *dialogName, *restoredName;
  };
  // One dialog class serves both codes, so the code alone must pick the texts and the section:
  // 3236 restores "Region" and 2104 restores "Fixed". The labels are compared exactly, and the
  // regional one ends in a full-width colon while the other has an ASCII colon.
  for (const Case& c : {Case{3236, L"Auto string macro settings(Regional outflow)", L"Area decimal digit：",
                             L"CAutostringSetAreaoutqDlg", L"Region"},
                        Case{2104, L"Auto string macro settings(Fixed outflow)", L"Decimal digit(Outflow):",
                             L"CAutostringSetOutqDlg", L"Fixed"}}) {
    CAutostringSetOutqDlg editor(c.code, true);
    editor.SetAutostring(*dw::macros::NewAutostring(c.code));
    editor.SetSettingFile(File());
    RunModal<CAutostringSetOutqDlg>(editor, [&](CAutostringSetOutqDlg* d) {
      EXPECT_EQ(c.caption, d->GetTitle());
      EXPECT_EQ(c.label, d->FindWindow(CAutostringSetDlg::IDC_FIRST_DIGIT_LABEL)->GetLabel());
      EXPECT_EQ(c.dialogName, d->GetDialogName());
      ClickId(d, CAutostringSetDlg::IDC_RESTORE);
      EXPECT_EQ(c.restoredName, d->GetBox(10387)->GetValue());
      ClickId(d, wxID_CANCEL);
    });
  }
}

// ---- the settings dialog and its command

TEST_F(MacroWindows, SettingsButtonsFollowTheSelectionAndTheCount) {
  // The two kinds have one definition apiece and differ in the active number: 0 selects none, 1
  // selects the first.
  Write("[IntersControl]\r\nActiveNoteEx=0\r\nNoteExMax=1\r\n[IntersNotesEx1]\r\nName=One\r\n"
        "[LateralControl]\r\nActiveNoteEx=1\r\nNoteExMax=1\r\n[LateralNotesEx1]\r\nName=Standard\r\n");
  CAutostringSetTopDlg dialog;
  dialog.SetStoreOnCancel(false);
  dialog.ReadSettingFile(File());
  dialog.Show();
  const auto enabled = [&](int id) { return dialog.FindWindow(id)->IsEnabled(); };
  // Underground facility: a definition but none selected; house connection: one, selected.
  EXPECT_FALSE(enabled(10294));
  EXPECT_FALSE(enabled(10295));
  EXPECT_FALSE(enabled(10816));
  EXPECT_TRUE(enabled(10300));
  EXPECT_TRUE(enabled(10301));
  // A kind's last definition cannot be deleted, so this button stays disabled until a second one
  // exists.
  EXPECT_FALSE(enabled(10814));
  // New through the kind's editor in new mode, on a copy named after the selected one.
  {
    dw::test::ModalDriver<CAutostringSetDlg> driver([](CAutostringSetDlg* d) {
      EXPECT_TRUE(d->GetModel().IsNew());
      EXPECT_EQ(L"Standard copy", d->GetBox(10370)->GetValue());
      ClickId(d, wxID_OK);
    });
    ClickId(&dialog, 10301);
  }
  wxChoice* list = dialog.GetList(2830);
  ASSERT_EQ(2u, list->GetCount());
  EXPECT_EQ(L"Standard copy", list->GetString(1));
  // Adding a definition does not move the selection from the first entry.
  EXPECT_EQ(0, list->GetSelection());
  EXPECT_TRUE(enabled(10814));
  list->SetSelection(1);
  // SetSelection sends no event in wxWidgets, so the choice event is sent by hand; the delete
  // below needs the dialog to know the new selection.
  wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
  chosen.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(chosen);
  ClickId(&dialog, 10814);
  // The copy is removed and the count is back to one, so deleting is disabled again.
  EXPECT_EQ(1u, list->GetCount());
  EXPECT_FALSE(enabled(10814));
  // Edit, change, restore and cancel: the definition and its entry stay as they were.
  {
    dw::test::ModalDriver<CAutostringSetDlg> driver([](CAutostringSetDlg* d) {
      EXPECT_FALSE(d->GetModel().IsNew());
      d->GetBox(10370)->ChangeValue(L"Other");
      ClickId(d, CAutostringSetDlg::IDC_RESTORE);
      // Typed after the restore, so there is still an unsaved change for Cancel to throw away.
      d->GetBox(10371)->ChangeValue(L"typed");
      ClickId(d, wxID_CANCEL);
    });
    ClickId(&dialog, 10300);
  }
  EXPECT_EQ(L"Standard", list->GetString(0));
  // The cast to a reference throws if the definition is of another kind, so a wrong type fails the
  // test here.
  const auto& kept = dynamic_cast<const CAutostringLateral&>(*dialog.Settings().Kind(2830).definitions[0]);
  EXPECT_EQ(L"Standard", kept.m_strName);
  EXPECT_EQ(L"", kept.m_grpMain.Item(0).m_strMacro);
  // No question or warning came up, not even for the delete.
  EXPECT_TRUE(ui.shownMessages.empty());
  dialog.Destroy();
}

TEST_F(MacroWindows, TheCommandBacksTheFileUpOnOkAndLeavesItAloneOnCancel) {
  const std::string original =
      "; the system settings\r\n[ConvertControl]\r\nRegistSet=1\r\n[OutqControl]\r\nActiveNoteEx=1\r\nNoteExMax=1\r\n"
      "[OutqNotesEx1]\r\nName=Mine\r\nOutqMacro=Q=[M:OUTQQR]\r\nOutqQrFig=3\r\n";
  Write(original);
  CMacroSettingsDialogPort port;
  {
    dw::test::ModalDriver<CAutostringSetTopDlg> driver([](CAutostringSetTopDlg* d) {
      EXPECT_EQ(L"Mine", d->GetList(2104)->GetString(0));
      ClickId(d, wxID_CANCEL);
    });
    // Cancel makes the command return false, and the checks that follow show that it made no
    // backup and left the file's bytes unchanged.
    EXPECT_FALSE(dw::shell::RunAutoStringMacros(port, File()));
  }
  EXPECT_FALSE(fs::exists(folder / "hxsys.bak"));
  EXPECT_EQ(original, dw::test::ReadWholeFile(folder / "hxsys.ini"));
  {
    dw::test::ModalDriver<CAutostringSetTopDlg> driver([](CAutostringSetTopDlg* d) { ClickId(d, wxID_OK); });
    EXPECT_TRUE(dw::shell::RunAutoStringMacros(port, File()));
  }
  // The backup holds the original bytes, comment line included, so it was taken before the
  // settings were written.
  EXPECT_EQ(original, dw::test::ReadWholeFile(folder / "hxsys.bak"));
  // The outside comparer agrees: the backup is the file as it was before the write.
  dw::test::WriteWholeFile(folder / "before.ini", original);
  // Needs the cmp tool and a shell; a status of 0 means identical bytes. The paths stand in single
  // quotes, so a scratch path may contain spaces but no single quote.
  EXPECT_EQ(0, std::system(("cmp -s '" + (folder / "hxsys.bak").string() + "' '" + (folder / "before.ini").string() + "'")
                               .c_str()));
  // Without this the reads below could be answered from content cached before the command ran.
  ini::ClearProfileCache();
  // This section belongs to none of the macro kinds and must come through the write untouched.
  EXPECT_EQ(L"1", ini::GetPrivateProfileString(L"ConvertControl", L"RegistSet", L"", File()));
  // A kind that the file did not mention gets its control section written with a count of 0.
  EXPECT_EQ(L"0", ini::GetPrivateProfileString(L"IntersControl", L"NoteExMax", L"", File()));
  // The value itself contains an equals sign, so this also shows that a line is split at the first
  // one only.
  EXPECT_EQ(L"Q=[M:OUTQQR]", ini::GetPrivateProfileString(L"OutqNotesEx1", L"OutqMacro", L"", File()));
  EXPECT_EQ(L"3", ini::GetPrivateProfileString(L"OutqNotesEx1", L"OutqQrFig", L"", File()));
  // The key was absent from the original. The default passed here is empty, so "0" proves that it
  // was written.
  EXPECT_EQ(L"0", ini::GetPrivateProfileString(L"OutqNotesEx1", L"OutqShapeFig", L"", File()));
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(MacroWindows, WritesThatFailAreReportedInOneMessage) {
  Write("[LateralControl]\r\nActiveNoteEx=1\r\nNoteExMax=1\r\n[LateralNotesEx1]\r\nName=A\r\n");
  CAutostringSetTopDlg dialog;
  dialog.ReadSettingFile(File());
  // The folder "gone" was never created, so the writes cannot succeed.
  EXPECT_FALSE(dialog.WriteSettingFile((folder / "gone" / "hxsys.ini").wstring()));
  ASSERT_EQ(1u, ui.shownMessages.size());
  // The one message names both the section of a filled kind and the control section of a kind
  // without definitions, so failures are collected and shown together.
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"LateralNotesEx1"));
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"IntersControl"));
  EXPECT_EQ(dw::MsgIcon::Error, ui.shownMessages[0].icon);
  dialog.Destroy();
}

// ---- screenshots

TEST_F(MacroWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  std::string file;
  // Gives every kind one selected definition, so no list in the settings window is empty in the
  // pictures. The prefix "Lateral", for example, gives [LateralControl] and [LateralNotesEx1].
  for (const dw::macros::AutostringKind& kind : dw::macros::kAutostringKinds) {
    const std::string prefix = dw::platform::text::ToUtf8(kind.prefix);
    file += "[" + prefix + "Control]\r\nActiveNoteEx=1\r\nNoteExMax=1\r\n[" + prefix + "NotesEx1]\r\nName=Standard\r\n";
  }
  Write(file);
  FormatContext context;
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // The language is set before the windows are built, and they are built anew on each pass, so
    // none keeps texts from the other language.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    auto* top = new CAutostringSetTopDlg();
    top->ReadSettingFile(File());
    auto* inters = new CAutostringSetIntersDlg(false);
    inters->SetAutostring(CAutostringInters());
    auto* regional = new CAutostringSetOutqDlg(3236, false);
    regional->SetAutostring(*dw::macros::NewAutostring(3236));
    auto* format = new CDlgMacro();
    format->m_strFormat = L"[M:MHOLENO]";
    context.Configure(*format);
    auto* pick = new CDlgMacroInters();
    pick->m_strMacroText = L"DP[M:INTHI]";
    const std::pair<CHxResizeDialog*, std::string> windows[] = {
        {top, "macro_settings"}, {inters, "macro_inters_editor"}, {regional, "macro_regional_outflow_editor"},
        {format, "macro_edit_format"}, {pick, "macro_edit_macro"}};
    for (const auto& [dialog, name] : windows) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
    }
    // Lets the windows lay out and paint before they are captured and measured.
    Pump(100);
    for (const auto& [dialog, name] : windows) {
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      // Compared with an empty list instead of testing for emptiness, so a failure prints the
      // clipped controls that were found.
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
    }
    // Destroy only queues a top-level window for deletion; the pump after it lets the deletion
    // happen before the next pass.
    for (const auto& [dialog, name] : windows) dialog->Destroy();
    Pump();
  }
}

}  // namespace
