// Select Layout and its copy dialog as windows: what the controls show at opening, Add, Clone
// (of a stored and of an unsaved layout), Rename and Delete through their nested dialogs, the
// entries handed back, OK without a choice, the copy dialog's proposal and refusals, and
// screenshots in both languages with nothing cut off.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "app/shelldialogs/select_layout_dialog.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

// Runs the layout selection dialog and its copy dialog on entries made by hand and checks the
// entries and names they give back. A callback plays the user: it selects rows, clicks buttons,
// and sets up a driver for each nested dialog before the click that opens it. Message boxes go to
// a scripted interface that hands out prepared answers and records what was shown. Entries carry
// stored names such as OUTPROFILE, whereas the controls show names such as Default Layout, and
// both kinds appear in the checks.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::doc::CSelectLayoutData;
using dw::test::ClickId;
using dw::test::ModalDriver;
using dw::test::Pump;
using dw::test::SetText;

// Fields not set here keep their defaults. The name is the stored one, which the dialogs may show
// differently: OUTPROFILE and DEFSHEET both appear as Default Layout, CHKPROFILE as Confirmation
// Layout.
CSelectLayoutData LayoutEntry(int32_t id, const wchar_t* name, std::vector<std::wstring> members = {}) {
  CSelectLayoutData entry;
  entry.m_id = id;
  entry.m_name = name;
  entry.m_members = std::move(members);
  return entry;
}

// Takes the base class that wxListBox and wxChoice share, so it can read either, and keeps the
// order of the control's items.
std::vector<std::wstring> Strings(const wxItemContainerImmutable* control) {
  std::vector<std::wstring> texts;
  for (unsigned i = 0; i < control->GetCount(); ++i) texts.push_back(control->GetString(i).ToStdWstring());
  return texts;
}

// Gives null when the dialog has no window with this id, or when that window is not a T.
template <typename T>
T* Child(wxWindow* dialog, int id) {
  return dynamic_cast<T*>(dialog->FindWindow(id));
}

// In wxWidgets SetSelection changes the control without sending an event, so the dialog would not
// notice the new row. The event a click would cause is therefore built and handed to the list's
// handler. item is the position in the list as shown, not in the entries.
void SelectListItem(wxWindow* dialog, int item) {
  auto* list = Child<wxListBox>(dialog, CDlgSelectLayout::IDC_LAYOUTS);
  list->SetSelection(item);
  wxCommandEvent changed(wxEVT_LISTBOX, list->GetId());
  changed.SetEventObject(list);
  changed.SetInt(item);
  list->GetEventHandler()->ProcessEvent(changed);
}

// wxWidgets normally sends update-UI events in idle time. Sending them now, to the children as
// well, keeps the answer from lagging behind the selection just made.
bool EnabledNow(wxWindow* dialog, int id) {
  dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  return dialog->FindWindow(id)->IsEnabled();
}

class SelectLayoutWindow : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    dw::SetUiLanguage(dw::Language::English);
  }
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui, so the scope ends before the interface it refers to is destroyed.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// The list is in the order of the shown names, so an index means different layouts as the script
// goes on. It opens as Confirmation Layout, Default Layout, Stage; Plan then comes in at 2 and
// pushes Stage to 3, and the first copy lands at 4. The returned entries instead keep the order in
// which they were given or added.
TEST_F(SelectLayoutWindow, EditsComeBackAsEntriesAndTheChosenLayoutFollowsItsNewName) {
  const std::vector<CSelectLayoutData> stored{LayoutEntry(1, L"OUTPROFILE", {L"1: R1-1 .. R1-4"}),
                                              LayoutEntry(2, L"CHKPROFILE"), LayoutEntry(3, L"Stage", {L"1: R2-1"})};
  CDlgSelectLayout dialog(stored, L"Stage", 2, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<std::wstring> openingItems, openingContents;
  std::wstring openingChoice;
  bool defaultDeletable = true, defaultRenamable = true;
  std::vector<std::wstring> copyProposals;
  // The answers are used in order: the first click on Delete gets No, the second Yes. A further
  // question earlier in the script would take the wrong answer.
  m_ui.messageAnswers = {dw::MsgResult::No, dw::MsgResult::Yes};
  const int result = dw::test::RunModal<CDlgSelectLayout>(dialog, [&](CDlgSelectLayout* d) {
    openingItems = Strings(Child<wxListBox>(d, CDlgSelectLayout::IDC_LAYOUTS));
    openingContents = Strings(Child<wxListBox>(d, CDlgSelectLayout::IDC_CONTENTS));
    openingChoice = Child<wxChoice>(d, CDlgSelectLayout::IDC_USE)->GetStringSelection().ToStdWstring();
    SelectListItem(d, 1);  // "Default Layout"
    defaultDeletable = EnabledNow(d, CDlgSelectLayout::IDC_DELETE);
    defaultRenamable = EnabledNow(d, CDlgSelectLayout::IDC_RENAME);
    {
      // The driver has to exist before the click, because the click runs the nested dialog and
      // returns only when that is closed.
      ModalDriver<CRangNameDlg> name([](CRangNameDlg* n) {
        SetText(n->FindWindow(CRangNameDlg::IDC_NAME), L"Plan");
        ClickId(n, wxID_OK);
      });
      ClickId(d, CDlgSelectLayout::IDC_ADD);
    }
    SelectListItem(d, 3);  // "Stage"
    {
      ModalDriver<CDlgCopy> copy([&](CDlgCopy* c) {
        copyProposals.push_back(Child<wxTextCtrl>(c, CDlgCopy::IDC_NAME)->GetValue().ToStdWstring());
        ClickId(c, wxID_OK);
      });
      ClickId(d, CDlgSelectLayout::IDC_CLONE);
    }
    // A clone of the unsaved clone copies the stored layout's rows.
    SelectListItem(d, 4);  // "Stage copy"
    {
      ModalDriver<CDlgCopy> copy([&](CDlgCopy* c) {
        // The proposal adds " copy" to the source's name even if that is a copy itself, which
        // gives Stage copy copy.
        copyProposals.push_back(Child<wxTextCtrl>(c, CDlgCopy::IDC_NAME)->GetValue().ToStdWstring());
        ClickId(c, wxID_OK);
      });
      ClickId(d, CDlgSelectLayout::IDC_CLONE);
    }
    SelectListItem(d, 3);  // "Stage", the layout in use
    {
      ModalDriver<CRangNameDlg> name([](CRangNameDlg* n) {
        SetText(n->FindWindow(CRangNameDlg::IDC_NAME), L"Works");
        ClickId(n, wxID_OK);
      });
      // The rename has to reach the layout in use as well, so GetCurrentName gives Works at the
      // end. The clones keep the names derived from the old one.
      ClickId(d, CDlgSelectLayout::IDC_RENAME);
    }
    SelectListItem(d, 2);  // "Plan", added here: No keeps it, Yes removes it without a trace
    ClickId(d, CDlgSelectLayout::IDC_DELETE);
    ClickId(d, CDlgSelectLayout::IDC_DELETE);
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ((std::vector<std::wstring>{L"Confirmation Layout", L"Default Layout", L"Stage"}), openingItems);
  EXPECT_EQ(std::vector<std::wstring>{L"1: R2-1"}, openingContents);
  EXPECT_EQ(L"Stage", openingChoice);
  EXPECT_EQ(L"Select longitudinal layout", dialog.GetTitle().ToStdWstring());
  EXPECT_FALSE(defaultDeletable);
  EXPECT_FALSE(defaultRenamable);
  EXPECT_EQ((std::vector<std::wstring>{L"Stage copy", L"Stage copy copy"}), copyProposals);
  EXPECT_EQ(L"Works", dialog.GetCurrentName());
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Remove Plan?", m_ui.shownMessages[0].text);
  EXPECT_EQ(L"Confirm deletion", m_ui.shownMessages[0].caption);
  const std::vector<CSelectLayoutData> entries = dialog.GetLayoutDataArray();
  // Three given layouts and two clones make five. Plan was added and removed in the same session,
  // so it leaves no entry, not even a flagged one.
  ASSERT_EQ(5u, entries.size());
  EXPECT_EQ(L"Works", entries[2].m_name);
  EXPECT_TRUE(entries[2].m_renamed);
  EXPECT_EQ(3, entries[2].m_id);
  // A clone has id 0, as it is not stored yet. Both name 3, the stored Stage, as their source,
  // although the second was made from the first, whose own id 0 could not lead to stored rows.
  for (std::size_t i : {3u, 4u}) {
    EXPECT_EQ(0, entries[i].m_id);
    EXPECT_EQ(3, entries[i].m_sourceId);
    EXPECT_EQ(std::vector<std::wstring>{L"1: R2-1"}, entries[i].m_members);
  }
  EXPECT_EQ(L"Stage copy", entries[3].m_name);
  EXPECT_EQ(L"Stage copy copy", entries[4].m_name);
}

TEST_F(SelectLayoutWindow, AStoredLayoutRemovedStaysFlaggedAndOkWithoutAChoiceKeepsTheDialogOpen) {
  // Gone matches neither entry, so the dialog opens with no layout chosen and the first OK is
  // refused.
  CDlgSelectLayout dialog({LayoutEntry(7, L"DEFSHEET"), LayoutEntry(8, L"North")}, L"Gone", 0, nullptr);
  dialog.SetStoreOnCancel(false);
  m_ui.messageAnswers = {dw::MsgResult::Yes};
  bool openAfterOk = false;
  std::wstring nameAfterRefusedOk;
  std::wstring title;
  std::vector<std::wstring> itemsAfterDelete;
  bool deletableWhenAlone = true;
  const int result = dw::test::RunModal<CDlgSelectLayout>(dialog, [&](CDlgSelectLayout* d) {
    title = d->GetTitle().ToStdWstring();
    ClickId(d, wxID_OK);
    Pump();
    openAfterOk = d->IsModal();
    // After the refused OK the name is DEFSHEET and not Gone, so the name alone does not tell that
    // a layout was chosen.
    nameAfterRefusedOk = d->GetCurrentName();
    SelectListItem(d, 1);  // "North"
    ClickId(d, CDlgSelectLayout::IDC_DELETE);
    itemsAfterDelete = Strings(Child<wxListBox>(d, CDlgSelectLayout::IDC_LAYOUTS));
    SelectListItem(d, 0);
    deletableWhenAlone = EnabledNow(d, CDlgSelectLayout::IDC_DELETE);
    auto* use = Child<wxChoice>(d, CDlgSelectLayout::IDC_USE);
    // No event follows this SetSelection, yet the OK after it is accepted.
    use->SetSelection(0);
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"Select Layout", title);  // nothing shows the current name: the plain title
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(L"DEFSHEET", nameAfterRefusedOk);
  EXPECT_EQ(std::vector<std::wstring>{L"Default Layout"}, itemsAfterDelete);
  EXPECT_FALSE(deletableWhenAlone);
  EXPECT_EQ(L"DEFSHEET", dialog.GetCurrentName());
  const std::vector<CSelectLayoutData> entries = dialog.GetLayoutDataArray();
  // A stored layout that was removed stays in the array with its id and a flag, so whoever takes
  // the entries can tell which one it was, although the list no longer shows it.
  ASSERT_EQ(2u, entries.size());
  EXPECT_TRUE(entries[1].m_deleted);
  EXPECT_EQ(8, entries[1].m_id);
}

TEST_F(SelectLayoutWindow, CopyDialogProposesOnlyUntilTheNameIsTypedAndRefusesEmptyAndTakenNames) {
  CDlgCopy dialog({LayoutEntry(1, L"OUTPROFILE"), LayoutEntry(2, L"east")}, L"East", nullptr);
  dialog.SetStoreOnCancel(false);
  std::wstring preselected, proposedAfterPick, keptAfterTyping;
  const int result = dw::test::RunModal<CDlgCopy>(dialog, [&](CDlgCopy* c) {
    auto* source = Child<wxChoice>(c, CDlgCopy::IDC_SOURCE);
    auto* name = Child<wxTextCtrl>(c, CDlgCopy::IDC_NAME);
    preselected = source->GetStringSelection().ToStdWstring();  // found whatever the case
    // SetSelection is silent for a wxChoice too, so the event of a user's pick is sent by hand;
    // the proposal depends on it.
    auto pick = [&](int item) {
      source->SetSelection(item);
      wxCommandEvent picked(wxEVT_CHOICE, source->GetId());
      picked.SetEventObject(source);
      source->GetEventHandler()->ProcessEvent(picked);
    };
    // Picked before a name is typed, so the proposal still follows the source.
    pick(0);
    proposedAfterPick = name->GetValue().ToStdWstring();
    // The dialog must stay open through these four tries. Default Layout is refused as the shown
    // name and OUTPROFILE as the stored name of the same entry, so neither form can serve a second
    // layout.
    for (const wchar_t* typed : {L"", L"Default Layout", L"OUTPROFILE", L"east"}) {
      SetText(name, typed);
      ClickId(c, wxID_OK);
    }
    SetText(name, L"West");
    // The name has been typed by now, so picking east leaves West alone. The source itself does
    // change, which GetSource confirms below with id 2.
    pick(1);
    keptAfterTyping = name->GetValue().ToStdWstring();
    ClickId(c, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"east", preselected);
  EXPECT_EQ(L"Default Layout copy", proposedAfterPick);
  EXPECT_EQ(L"West", keptAfterTyping);
  std::vector<std::wstring> messages;
  for (const auto& shown : m_ui.shownMessages) messages.push_back(shown.text);
  EXPECT_EQ((std::vector<std::wstring>{L"Enter a layout name.", L"Duplicate layout name.", L"Duplicate layout name.",
                                       L"Duplicate layout name."}),
            messages);
  EXPECT_EQ(L"West", dialog.GetNewName());
  EXPECT_EQ(L"east", dialog.GetSource().m_name);
  EXPECT_EQ(2, dialog.GetSource().m_id);
}

TEST_F(SelectLayoutWindow, CopyDialogPreselectsByTheShownNamesBeginningAndComparesNamesExactly) {
  // The typed names are confirmed with OK one after another until the dialog closes, and refusals
  // counts one message per refused OK. Where result is wxID_CANCEL no name closes it, and the
  // callback cancels at the end.
  struct Case {
    const char* what;
    std::vector<CSelectLayoutData> layouts;
    std::wstring given;
    std::wstring preselected, proposal;
    std::vector<std::wstring> typed;  // tried in turn; the last is expected to close the dialog
    int result;
    std::size_t refusals;
  };
  // DEFVOLC and CHKPROFILE are refused though neither is listed, so built-in names are reserved.
  // Finding the source ignores case (NORTH finds North side), but the duplicate check does not, so
  // north SIDE is accepted beside North side. Without a source even a free name is refused, hence
  // Plan tried twice counts 2.
  const Case cases[] = {
      {"a built-in source shows and proposes its shown name",
       {LayoutEntry(1, L"DEFSHEET"), LayoutEntry(2, L"North")}, L"DEFSHEET", L"Default Layout",
       L"Default Layout copy", {L"DEFSHEET", L"DEFVOLC", L"CHKPROFILE", L"Default Layout copy"}, wxID_OK, 3},
      {"a name a listed layout begins with, in any case, preselects it",
       {LayoutEntry(1, L"DEFSHEET"), LayoutEntry(2, L"North side")}, L"NORTH", L"North side", L"North side copy",
       {L"north SIDE"}, wxID_OK, 0},
      {"a name nothing begins with selects nothing and proposes nothing",
       {LayoutEntry(1, L"DEFSHEET"), LayoutEntry(2, L"North side")}, L"South", L"", L"", {L"Plan", L"Plan"},
       wxID_CANCEL, 2},
      {"an empty list has no source to copy", {}, L"", L"", L"", {L"Plan"}, wxID_CANCEL, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, as the refusals are counted from this list.
    m_ui.shownMessages.clear();
    CDlgCopy dialog(c.layouts, c.given, nullptr);
    dialog.SetStoreOnCancel(false);
    std::wstring preselected, proposal;
    const int result = dw::test::RunModal<CDlgCopy>(dialog, [&](CDlgCopy* d) {
      preselected = Child<wxChoice>(d, CDlgCopy::IDC_SOURCE)->GetStringSelection().ToStdWstring();
      proposal = Child<wxTextCtrl>(d, CDlgCopy::IDC_NAME)->GetValue().ToStdWstring();
      for (const std::wstring& name : c.typed) {
        SetText(d->FindWindow(CDlgCopy::IDC_NAME), name);
        ClickId(d, wxID_OK);
        Pump();
        // Pump has let an accepted OK take effect by now. Returning here keeps the Cancel below
        // from being clicked on a dialog that has already closed.
        if (!d->IsModal()) return;
      }
      ClickId(d, wxID_CANCEL);
    });
    EXPECT_EQ(c.result, result);
    EXPECT_EQ(c.preselected, preselected);
    EXPECT_EQ(c.proposal, proposal);
    EXPECT_EQ(c.refusals, m_ui.shownMessages.size());
    if (result == wxID_OK) {
      EXPECT_EQ(c.typed.back(), dialog.GetNewName());
    }
  }
  // The suffix keeps its blank in Japanese too.
  dw::SetUiLanguage(dw::Language::Japanese);
  // Built after the language is switched, so the proposal is put together from the Japanese shown
  // name, a blank and the Japanese suffix.
  CDlgCopy japanese({LayoutEntry(1, L"DEFSHEET"), LayoutEntry(2, L"North")}, L"DEFSHEET", nullptr);
  japanese.SetStoreOnCancel(false);
  std::wstring proposal;
  dw::test::RunModal<CDlgCopy>(japanese, [&](CDlgCopy* d) {
    proposal = Child<wxTextCtrl>(d, CDlgCopy::IDC_NAME)->GetValue().ToStdWstring();
    ClickId(d, wxID_CANCEL);
  });
  EXPECT_EQ(L"既定のレイアウト のコピー", proposal);
  dw::SetUiLanguage(dw::Language::English);
}

TEST_F(SelectLayoutWindow, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    const bool ja = lang == dw::Language::Japanese;
    // The sample texts change with the language, so the check for cut-off controls sees both
    // full-width and Latin characters.
    const std::vector<CSelectLayoutData> entries{
        LayoutEntry(1, L"OUTPROFILE", {ja ? L"1: 幹線1-1 ～ 幹線1-8" : L"1: Main1-1 .. Main1-8"}),
        LayoutEntry(2, L"CHKPROFILE"), LayoutEntry(3, ja ? L"第1期" : L"Stage 1")};
    // Both dialogs are created with new and shown without a modal loop, so they stay open side by
    // side until Destroy.
    auto* select = new CDlgSelectLayout(entries, L"OUTPROFILE", 2, nullptr);
    select->SetStoreOnCancel(false);
    select->Show();
    auto* copy = new CDlgCopy(entries, L"OUTPROFILE", nullptr);
    copy->SetStoreOnCancel(false);
    copy->Show();
    Pump(100);
    for (const auto& [window, name] : {std::pair<wxWindow*, std::string>{select, "select_layout"},
                                       std::pair<wxWindow*, std::string>{copy, "layout_copy"}}) {
      EXPECT_FALSE(dw::test::SaveScreenshot(window, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(window)) << name << suffix;
    }
    // OUTPROFILE has the same shown name as DEFSHEET, so the proposal equals the one in the test
    // above.
    if (ja) {
      EXPECT_EQ(L"既定のレイアウト のコピー", Child<wxTextCtrl>(copy, CDlgCopy::IDC_NAME)->GetValue().ToStdWstring());
    }
    // Destroy leaves the deletion of a top-level window to the event loop, which the Pump below
    // runs before the language changes.
    select->Destroy();
    copy->Destroy();
    Pump();
  }
}

}  // namespace
