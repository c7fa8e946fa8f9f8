// The storm editors, the method list and the digit and subsidy dialogs as windows: their
// controls reach the forms on OK, the river table follows its check box, the toolbars give the
// grids' commands, the list opens the real editors, and screenshots in both languages in which
// no label is cut off.
#include "app/methods/wx/calc_list_dialog.h"
#include "app/methods/wx/fig_aid_dialogs.h"
#include "app/methods/wx/storm_dialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::test::ClickId;
using dw::test::Pump;
using namespace dw::methods;

// Runs the storm editors, the method list and the digit and subsidy dialogs as windows, first on
// their own and then over an object store. The early tests set controls, press OK and read the
// form's copy; the later ones open dialogs from the list or from the edit functions and check what
// reached the store. A dialog that runs modally is operated by a ModalDriver set up before the
// call that opens it, since that call returns only when the dialog closes. The fixture fixes the
// language to English, because several tests compare titles and labels.
class StormListWindows : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    dw::SetUiLanguage(dw::Language::English);
  }
  // Sends a toolbar's or menu's command to the window.
  static void Command(wxWindow* window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    // The handler runs inside this call, so a modal dialog opened by the command has already been
    // closed when it returns. The pump afterwards is for the events it left behind.
    window->GetEventHandler()->ProcessEvent(event);
    Pump(50);
  }
  // Gives null when the id is absent or belongs to another kind of control, so it suits only
  // fields the editor is known to have.
  static wxTextCtrl* Edit(wxWindow* dialog, int id) { return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)); }
  template <class D>
  static D* Shown(D* dialog) {
    // Set before the window appears. The pointer comes back under its own type, so a call can wrap
    // the new expression directly.
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    Pump(100);
    return dialog;
  }
  dw::CScriptedUserInterface m_ui;
  // Has to follow m_ui: it is built from it and must be gone before m_ui is destroyed.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// The type has to fit the editor under test: 0 goes with CDlgCalcUsui1 and 1 with CDlgCalcUsui6.
// The 3.0 in "qrrfallb" is a marker that shows whether a constant without a control survives OK.
CHxQrrational Rational(int type) {
  CHxQrrational method;
  method.Initialize();
  method.SetName(L"R");
  method.SetQrrtype(type);
  method.SetQrrfallb(3.0);
  return method;
}

TEST_F(StormListWindows, FormulaEditorsHandTheirControlsToTheForm) {
  // Rational method 2 shows two constants and keeps "qrrfallb".
  auto* second = Shown(new CDlgCalcUsui6(nullptr, Rational(1), L""));
  EXPECT_EQ(second->FindWindow(10002), nullptr);
  EXPECT_EQ(second->FindWindow(CDlgCalcUsuiFormula::IDC_HOURS), nullptr);
  dw::test::SetText(Edit(second, 10001), L"2");
  dw::test::SetText(Edit(second, 10003), L"4");
  ClickId(second, wxID_OK);
  // GetCopy gives the base type. The cast holds because the editor was built from a CHxQrrational.
  const auto& copy = static_cast<const CHxQrrational&>(second->Usui().GetCopy());
  EXPECT_EQ(copy.GetQrrfalla(), 2.0);
  EXPECT_EQ(copy.GetQrrfallm(), 4.0);
  EXPECT_EQ(copy.GetQrrfallb(), 3.0);
  second->Destroy();

  // Rational method 1: the hour radio and the flag; a constant that is no number keeps it open.
  auto* first = Shown(new CDlgCalcUsui1(nullptr, Rational(0), L""));
  // The radio and the flag are set without events, as the editor reads them at OK.
  dynamic_cast<wxRadioButton*>(first->FindWindow(CDlgCalcUsuiFormula::IDC_HOURS))->SetValue(true);
  dynamic_cast<wxCheckBox*>(first->FindWindow(CDlgCalcUsuiFormula::IDC_FLAG))->SetValue(true);
  dw::test::SetText(Edit(first, 10004), L"n");
  ClickId(first, wxID_OK);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  // The refused OK must leave the window open with its entries, so correcting the one field is
  // enough for the second OK.
  EXPECT_TRUE(first->IsShown());
  dw::test::SetText(Edit(first, 10004), L"0.5");
  dw::test::SetText(Edit(first, CCalcRatioRyutatuDialog::IDC_INFLOW), L"7");
  ClickId(first, wxID_OK);
  const auto& one = static_cast<const CHxQrrational&>(first->Usui().GetCopy());
  EXPECT_EQ(one.GetQrtimemode(), 1);
  EXPECT_EQ(one.GetQrfaiflg(), 1);
  EXPECT_EQ(one.GetQrrfalln(), 0.5);
  // The inflow time belongs to the flow-arrival data inside the method, so this shows that OK
  // reads the shared block as well as the editor's own constants.
  EXPECT_EQ(one.GetRyutatu().GetTimein(), 7.0);
  EXPECT_TRUE(one.IsEdit());
  first->Destroy();
  Pump();
}

// The time-by-area flag is off at first, so the table and its buttons are hidden, though the
// stored row is already waiting in the grid.
TEST_F(StormListWindows, RiverTableFollowsItsCheckBoxAndItsRowsReplaceTheStoredOnes) {
  CHxQrriver river;
  river.Initialize();
  river.SetName(L"River");
  std::vector<CHxQrrivertime> rows(1);
  rows[0].Initialize();
  rows[0].set_id(4);
  rows[0].SetArea(3.0);
  rows[0].SetQttime(10.0);
  rows[0].SetEditFlg(true);
  river.SetQrrivertime(rows);
  auto* dialog = Shown(new CDlgCalcUsui4(nullptr, river, L""));
  EXPECT_FALSE(dialog->FindWindow(CDlgCalcUsui4::IDC_GRID)->IsShown());
  EXPECT_FALSE(dialog->AddButton()->IsShown());
  auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(CDlgCalcUsui4::IDC_TIME_BY_AREA));
  box->SetValue(true);
  // SetValue on a check box raises no event, and the table appears only in answer to the click.
  wxCommandEvent click(wxEVT_CHECKBOX, CDlgCalcUsui4::IDC_TIME_BY_AREA);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  Pump(100);
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcUsui4::IDC_GRID)->IsShown());
  EXPECT_TRUE(dialog->AddButton()->IsEnabled());
  ASSERT_EQ(dialog->Grid().GetNumberRows(), 1);
  // The stored row deleted, a new one added: the same count, yet the rows are replaced.
  dialog->Grid().GotoCell(0, 0);
  // Delete works on the highlighted row, so moving to the cell is followed by selecting the row.
  dialog->Grid().SelectRowAt(0);
  dw::test::Click(dialog->DeleteButton());
  dw::test::Click(dialog->AddButton());
  Pump(50);
  dw::test::SetText(Edit(dialog, CDlgCalcUsui4::IDC_G), L"1.5");
  ClickId(dialog, wxID_OK);
  std::vector<CHxQrrivertime> result;
  dialog->River().GetCopy().GetQrrivertime(result);
  // The grid ends with one visible row, but the result has two: the stored row, kept and marked as
  // deleted, and the new one. Comparing visible counts, 1 before and 1 after, would miss the
  // change.
  ASSERT_EQ(result.size(), 2u);
  EXPECT_TRUE(result[0].IsLogicalDelete());
  EXPECT_TRUE(result[1].IsNew());
  EXPECT_EQ(dialog->River().GetCopy().GetQvtimeflg(), 1);
  EXPECT_EQ(dialog->River().GetCopy().GetQvriverg(), 1.5);
  EXPECT_TRUE(dialog->River().GetCopy().IsEdit());
  dialog->Destroy();
  Pump();
}

// The stored name "Gone" is not among the offered "R1" and "R2". The choice falls back to index 0,
// and OK therefore replaces the stale name with "R1" without any action by the user.
TEST_F(StormListWindows, CombinedFlowToolbarDrivesTheGridAndOkStoresTheFirstNameForAStaleOne) {
  CHxQrmulti multi;
  multi.Initialize();
  multi.SetName(L"Multi");
  multi.SetQmmaxqrname(L"Gone");
  auto* dialog = Shown(new CDlgCalcUsui5(nullptr, multi, {L"R1", L"R2"}, L""));
  ASSERT_NE(dialog->GetDialogToolbar(), nullptr);
  // The toolkit counts separators as tools, so this number can be higher than the number of
  // commands.
  EXPECT_EQ(dialog->GetDialogToolbar()->GetToolsCount(), 7u);
  EXPECT_EQ(dialog->GetDialogToolbar()->FindById(33344)->GetLabel(), L"Cursor down move");
  auto* max = dynamic_cast<wxChoice*>(dialog->FindWindow(CDlgCalcUsui5::IDC_MAX_METHOD));
  EXPECT_EQ(max->GetSelection(), 0);
  // The toolbar sits above the first control.
  EXPECT_LE(dialog->GetDialogToolbar()->GetRect().GetBottom(), dialog->FindWindow(CCalcDialog::IDC_NAME)->GetPosition().y);
  Command(dialog, 33321);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 1);
  // OK is a toolbar tool here, so it arrives as a menu command and not as a button click.
  Command(dialog, wxID_OK);
  EXPECT_EQ(dialog->Multi().GetCopy().GetQmmaxqrname(), L"R1");
  std::vector<CHxQrmultidat> rows;
  dialog->Multi().GetCopy().GetQrmultidat(rows);
  ASSERT_EQ(rows.size(), 1u);
  // The added row was never edited: it starts with the first storm method offered.
  EXPECT_EQ(rows[0].GetQmdqrname(), L"R1");
  dialog->Destroy();
  Pump();
}

// The slope digits run from 0 to 10 and the spin goes round at both ends: up from 10 gives 0, and
// down from 0 gives 10 again.
TEST_F(StormListWindows, DigitSpinWrapsAndAnUnknownRoundingIsStoredAsNone) {
  CHxCalcFig holder;
  holder.SetCfslfig(10);
  // Matches no entry of the rounding choice, so nothing is selected, and OK then stores -1 in
  // place of the 7.
  holder.SetCfslmode(7);
  holder.GetvecFig().resize(2);
  auto* dialog = Shown(new CDlgCalcFig(nullptr, holder));
  EXPECT_EQ(dynamic_cast<wxChoice*>(dialog->FindWindow(CDlgCalcFig::IDC_ROUNDING))->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 2);
  auto* spin = dynamic_cast<wxSpinButton*>(dialog->FindWindow(CDlgCalcFig::IDC_SPIN));
  // Sends the spin event itself, so the test depends on the dialog's handler and not on the native
  // control's position.
  auto spinOnce = [&](wxEventType type) {
    wxSpinEvent event(type, CDlgCalcFig::IDC_SPIN);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
  };
  spinOnce(wxEVT_SPIN_UP);
  EXPECT_EQ(Edit(dialog, CDlgCalcFig::IDC_SLOPE)->GetValue(), L"0");
  spinOnce(wxEVT_SPIN_DOWN);
  EXPECT_EQ(Edit(dialog, CDlgCalcFig::IDC_SLOPE)->GetValue(), L"10");
  // One above the upper end: OK shows a message, keeps the dialog open and puts the focus back on
  // the field. The 3 typed next is accepted.
  dw::test::SetText(Edit(dialog, CDlgCalcFig::IDC_SLOPE), L"11");
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(wxWindow::FindFocus(), dialog->FindWindow(CDlgCalcFig::IDC_SLOPE));
  dw::test::SetText(Edit(dialog, CDlgCalcFig::IDC_SLOPE), L"3");
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(dialog->Form().GetHolder().GetCfslfig(), 3);
  EXPECT_EQ(dialog->Form().GetHolder().GetCfslmode(), -1);
  EXPECT_EQ(dialog->Form().GetHolder().GetvecFig().size(), 2u);
  dialog->Destroy();
  Pump();
}

// Both values lie just outside their limits, yet one message appears and the focus goes to the
// area, so the area is checked before the pipe size and checking stops at the first failure.
TEST_F(StormListWindows, SubsidyThresholdsAreCheckedInOrderWithTheFocusOnTheFirstFailing) {
  CHxAidData data;
  auto* dialog = Shown(new CDlgAidParam(nullptr, data));
  dw::test::SetText(Edit(dialog, CDlgAidParam::IDC_PIPE_SIZE), L"-0.001");
  dw::test::SetText(Edit(dialog, CDlgAidParam::IDC_AREA), L"10000.001");
  ClickId(dialog, wxID_OK);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(wxWindow::FindFocus(), dialog->FindWindow(CDlgAidParam::IDC_AREA));
  // The limits themselves are allowed: 10000 for the area and 0 for the pipe size pass, and the
  // message count stays at 1.
  dw::test::SetText(Edit(dialog, CDlgAidParam::IDC_AREA), L"10000");
  dw::test::SetText(Edit(dialog, CDlgAidParam::IDC_PIPE_SIZE), L"0");
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(dialog->GetAidData().GetAidArea(), 10000.0);
  EXPECT_FALSE(dialog->GetAidData().GetAidFlag());
  dialog->Destroy();
  Pump();
}

// A store with a rational method "A" (the storm default), a linear one "U" and a unit sewage
// quantity method "S"; the record defaults for as long as it lives.
struct MethodStore {
  // The defaults are installed before the first record is created. The project refers to its storm
  // default by name, so it can name "A" before that method exists.
  MethodStore() {
    store.ReSetDefManager(dw::test::MakeDefaults());
    store.CreateProject(dw::KeyValueArray{CKeyValue(L"defqr", L"A")});
    store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"A"), CKeyValue(L"qrrtype", L"0")});
    store.CreateQrline(dw::KeyValueArray{CKeyValue(L"qlname", L"U")});
    store.CreateSvperarea(dw::KeyValueArray{CKeyValue(L"saname", L"S")});
  }
  // The body of a destructor runs before the members are destroyed, so the store is still whole
  // when the test defaults are replaced.
  ~MethodStore() { store.ReSetDefManager(new CObDefManager); }
  CObjectManager store;
};

// Opens two dialogs from the list, changes one value in each, and reads the store after the list's
// own OK.
TEST_F(StormListWindows, MethodListOpensTheRealEditorsAndOkWritesTheStore) {
  MethodStore methods;
  CObjectManager& store = methods.store;
  auto* list = Shown(new CDlgCalcList(nullptr, store));
  ASSERT_NE(list->GetDialogToolbar(), nullptr);
  EXPECT_EQ(list->GetDialogToolbar()->GetToolsCount(), 10u);
  CCalcListGrid& grid = list->Grid();
  // One row per method, storm and sanitary together; the project record is not listed.
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.QuickGetText(0, 0), L"A");
  grid.GotoCell(0, 0);
  {
    // The driver waits for this very type, so it also checks the choice of editor: rational type 0
    // has to open CDlgCalcUsui1. The braces end the driver before the next one is set up.
    dw::test::ModalDriver<CDlgCalcUsui1> driver([](CDlgCalcUsui1* editor) {
      editor->SetStoreOnCancel(false);
      EXPECT_EQ(editor->GetTitle(), L"Edit flow calculation method(Storm:Rational method)");
      dw::test::SetText(editor->FindWindow(10001), L"99");
      ClickId(editor, wxID_OK);
    });
    Command(list, CDlgCalcList::ID_EDIT);
    EXPECT_TRUE(driver.Acted());
  }
  {
    dw::test::ModalDriver<CDlgCalcCommon> driver([](CDlgCalcCommon* common) {
      common->SetStoreOnCancel(false);
      dw::test::SetText(common->FindWindow(CDlgCalcCommon::IDC_TIME_STEP), L"4");
      ClickId(common, wxID_OK);
    });
    ClickId(list, CDlgCalcList::IDC_COMMON);
    EXPECT_TRUE(driver.Acted());
  }
  ClickId(list, wxID_OK);
  EXPECT_TRUE(list->IsApplied());
  dw::RecordPtrList<CQrrational> rationals;
  store.GetQrrationalObjectList(rationals);
  ASSERT_EQ(rationals.size(), 1u);
  // The record holds text attributes; wrapping it in its holder type gives the number to compare.
  EXPECT_EQ(CHxQrrational(rationals.front()).GetQrrfalla(), 99.0);
  EXPECT_EQ(CHxProject(store.GetProjectObjectOriginal()).GetTimestep(), 4.0);
  list->Destroy();
  Pump();
}

// Command 32792: the modal list tells whether its OK changed the store; Cancel drops a rename.
TEST_F(StormListWindows, TheCommandReportsWhetherTheStoreChanged) {
  MethodStore methods;
  // Builds a driver action that renames the first method and then leaves by the given button. The
  // inner lambda copies endId because it runs after the outer call has returned.
  auto renameAndEnd = [](int endId) {
    return [endId](CDlgCalcList* list) {
      list->SetStoreOnCancel(false);
      list->Grid().ApplyEditedValue(0, 0, 1, true, L"A9", false);
      ClickId(list, endId);
    };
  };
  {
    dw::test::ModalDriver<CDlgCalcList> driver(renameAndEnd(wxID_CANCEL));
    EXPECT_FALSE(EditFlowCalculationMethods(nullptr, methods.store));
    EXPECT_TRUE(driver.Acted());
  }
  // The project names its default method, so this one attribute shows both outcomes: still "A"
  // after Cancel, and "A9" after OK, when the rename has to be carried over to the reference.
  EXPECT_EQ(CHxProject(methods.store.GetProjectObjectOriginal()).GetDefqr(), L"A");
  {
    dw::test::ModalDriver<CDlgCalcList> driver(renameAndEnd(wxID_OK));
    EXPECT_TRUE(EditFlowCalculationMethods(nullptr, methods.store));
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(CHxProject(methods.store.GetProjectObjectOriginal()).GetDefqr(), L"A9");
}

// The grid's context menu in the list: every item under an id the toolkit takes, its state
// from the grid (Cut and Paste off, a whole-row Delete off for a method in use), and a chosen
// item runs the grid's command: Add Row opens the add dialog, Insert Row adds below the
// current row after the add dialog and the kind's editor, Delete deletes a highlighted row.
TEST_F(StormListWindows, ContextMenuItemsRunTheGridsCommands) {
  // This fixture does not reset the remembered choices, so they are saved here and put back at the
  // end.
  const CalcAddChoices lastChoices = GetLastCalcAddChoices();
  SetLastCalcAddChoices({});  // the add dialog offers unit sewage quantity
  MethodStore methods;
  auto* list = Shown(new CDlgCalcList(nullptr, methods.store));
  CCalcListGrid& grid = list->Grid();
  dw::CUGWindow* window = list->GetGridWindow();
  ASSERT_EQ(grid.GetNumberRows(), 3);
  // Rows of the storm default "A" and of the unused "U"; the sanitary method lies between them.
  // The two differ in whether they may be deleted.
  const long a = 0, u = 2;
  ASSERT_EQ(grid.QuickGetText(0, a), L"A");
  ASSERT_EQ(grid.QuickGetText(0, u), L"U");
  grid.GotoCell(0, a);
  grid.SelectRowAt(a);
  std::map<int, int> commands;
  // Besides returning the menu, which the caller owns, this fills the map from menu item id to
  // grid command. The grid's own command numbers can be too large for the toolkit, hence the
  // separate ids.
  std::unique_ptr<wxMenu> menu(window->BuildPopupMenu(&commands));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemCount(), 17u);
  std::map<int, int> toolkitIds;
  for (const auto& [id, command] : commands) {
    EXPECT_LT(id, 0x7fff) << command;
    toolkitIds[command] = id;
  }
  // Turning the map round would merge two items with the same command, so 13 entries also mean 13
  // different commands. The remaining items of the 17 carry no command.
  ASSERT_EQ(toolkitIds.size(), 13u);
  auto item = [&](int command) { return menu->FindItem(toolkitIds.at(command)); };
  // Item states are computed at this moment, from the current row and selection. After moving to
  // another row the call has to be repeated, or Delete would keep the state it had for "A".
  menu->UpdateUI(window->GetEventHandler());
  EXPECT_FALSE(item(dw::kHxCmdEditCut)->IsEnabled());
  EXPECT_FALSE(item(dw::kHxCmdEditPaste)->IsEnabled());
  EXPECT_TRUE(item(dw::kHxCmdEditCopy)->IsEnabled());
  EXPECT_TRUE(item(dw::kHxCmdInsertRow)->IsEnabled());
  EXPECT_TRUE(item(kCalcListAddRow)->IsEnabled());
  EXPECT_FALSE(item(dw::kHxCmdEditClear)->IsEnabled()) << "A is the storm default";
  EXPECT_EQ(item(dw::kHxCmdEditClear)->GetItemLabel(), wxString(L"Delete row(&D)\tCtrl+Del"));
  grid.GotoCell(0, u);
  grid.SelectRowAt(u);
  menu->UpdateUI(window->GetEventHandler());
  EXPECT_TRUE(item(dw::kHxCmdEditClear)->IsEnabled());
  // Goes straight to the routing a chosen item uses, with column, row and section, since popping
  // up the menu would block the test.
  window->RouteMenuCommand(0, u, dw::UG_GRID, dw::kHxCmdEditClear);
  Pump(50);
  ASSERT_EQ(grid.GetNumberRows(), 2);

  {
    dw::test::ModalDriver<CDlgCalcAdd> driver([](CDlgCalcAdd* add) {
      add->SetStoreOnCancel(false);
      ClickId(add, wxID_CANCEL);
    });
    window->RouteMenuCommand(0, 0, dw::UG_GRID, kCalcListAddRow);
    Pump(50);
    EXPECT_TRUE(driver.Acted());
  }
  // Cancelling the add dialog must leave the list as it was, with "A" and "S".
  EXPECT_EQ(grid.GetNumberRows(), 2);
  {
    dw::test::ModalDriver<CDlgCalcAdd> add([](CDlgCalcAdd* dialog) {
      dialog->SetStoreOnCancel(false);
      dw::test::SetText(dialog->FindWindow(CDlgCalcAdd::IDC_NAME), L"New");
      ClickId(dialog, wxID_OK);
    });
    // Both drivers have to be waiting before the command, because Insert Row opens the add dialog
    // and then the editor of the chosen kind within the same call.
    dw::test::ModalDriver<CDlgCalcOsui> editor([](CDlgCalcOsui* dialog) {
      dialog->SetStoreOnCancel(false);
      ClickId(dialog, wxID_OK);
    });
    // Drops the earlier highlight, so that the current row 0 alone decides where the new method
    // goes: to row 1.
    grid.ClearSelections();
    grid.GotoCell(0, 0);
    window->RouteMenuCommand(0, 0, dw::UG_GRID, dw::kHxCmdInsertRow);
    Pump(50);
    EXPECT_TRUE(add.Acted());
    EXPECT_TRUE(editor.Acted());
  }
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.QuickGetText(0, 1), L"New");
  EXPECT_EQ(grid.QuickGetText(2, 1), L"Unit sewage quantity");
  list->Destroy();
  Pump();
  SetLastCalcAddChoices(lastChoices);
}

// The longitudinal parameters' two buttons: OK writes the web's digit record or criteria,
// Cancel leaves them as they were.
TEST_F(StormListWindows, DigitAndSubsidyButtonsWriteTheWebOnlyOnOk) {
  // Creating the web also brings its digit record into being, so the list of ids is expected to
  // hold one without a separate call.
  MethodStore methods;
  CWeb* web = methods.store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")});
  ASSERT_NE(web, nullptr);
  const int32_t webId = web->GetObjectId();
  dw::IdList ids;
  ASSERT_TRUE(methods.store.GetCalcfigIdList(webId, ids));
  CCalcfig* record = methods.store.GetCalcfigObjectOriginal(ids.front());
  // A known start value of 2, different from the 5 typed later, so that an unwanted write on
  // Cancel would show.
  record->AddSubAttribute({CKeyValue(L"cfslfig", L"2")});
  auto slopeAndEnd = [](int endId) {
    return [endId](CDlgCalcFig* dialog) {
      dialog->SetStoreOnCancel(false);
      // The number of rows in the digit table for a web's record, although only the slope digits
      // were set here.
      EXPECT_EQ(dialog->Grid().GetNumberRows(), 18);
      dw::test::SetText(dialog->FindWindow(CDlgCalcFig::IDC_SLOPE), L"5");
      ClickId(dialog, endId);
    };
  };
  {
    dw::test::ModalDriver<CDlgCalcFig> driver(slopeAndEnd(wxID_CANCEL));
    EXPECT_FALSE(EditCalculatedDigits(nullptr, methods.store, webId));
  }
  // The same record pointer is read after both runs: OK changes the existing record in place and
  // does not put another in its stead.
  EXPECT_EQ(record->GetSubAttribute(L"cfslfig"), L"2");
  {
    dw::test::ModalDriver<CDlgCalcFig> driver(slopeAndEnd(wxID_OK));
    EXPECT_TRUE(EditCalculatedDigits(nullptr, methods.store, webId));
  }
  EXPECT_EQ(record->GetSubAttribute(L"cfslfig"), L"5");

  // These criteria are passed in and are not yet stored in the web. The attribute therefore stays
  // empty after Cancel, and a plain OK without any edit is enough to write it.
  CHxAidData current;
  current.SetAidArea(3.0);
  {
    dw::test::ModalDriver<CDlgAidParam> driver([](CDlgAidParam* dialog) {
      dialog->SetStoreOnCancel(false);
      ClickId(dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(EditSubsidySettings(nullptr, methods.store, webId, current));
  }
  EXPECT_EQ(web->GetSubAttribute(L"aidarea"), L"");
  {
    dw::test::ModalDriver<CDlgAidParam> driver([](CDlgAidParam* dialog) {
      dialog->SetStoreOnCancel(false);
      ClickId(dialog, wxID_OK);
    });
    EXPECT_TRUE(EditSubsidySettings(nullptr, methods.store, webId, current));
  }
  // The number is stored as text with its decimals padded by zeros, so the comparison is with that
  // exact form and not with "3".
  EXPECT_EQ(web->GetSubAttribute(L"aidarea"), L"3.0000000000000");
}

TEST_F(StormListWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Made anew for either language, and outlives the list dialog that works on it: the dialogs
    // are destroyed and pumped away before this scope ends.
    MethodStore methods;
    CHxQrriver river;
    river.Initialize();
    // With the flag on, the river editor opens with its table and buttons visible, so their labels
    // are checked for clipping too.
    river.SetQvtimeflg(1);
    CHxQrmulti multi;
    multi.Initialize();
    CHxCalcFig holder;
    holder.GetvecFig().resize(4);
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CDlgCalcList(nullptr, methods.store), "calc_list"},
        {new CDlgCalcUsui1(nullptr, Rational(0), L""), "calc_usui1"},
        {new CDlgCalcUsui4(nullptr, river, L""), "calc_usui4"},
        {new CDlgCalcUsui5(nullptr, multi, {L"雨水合理式1 - 1"}, L""), "calc_usui5"},
        {new CDlgCalcFig(nullptr, holder), "calc_fig"},
        {new CDlgAidParam(nullptr, CHxAidData()), "aid_param"}};
    for (const auto& [dialog, name] : dialogs) {
      Shown(dialog);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
      Pump();
    }
  }
}

}  // namespace

