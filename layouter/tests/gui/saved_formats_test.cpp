// Every list and setup dialog of the format ends in a saved format that the outside reader takes:
// after OK the document is saved, xmllint reads it (through iconv, ".hxd" being Shift-JIS) and
// its XPath finds the changed attributes. The pens moved and edited through the toolbar, a range
// value inserted through the toolbar, the datum line with its text limits, the elevation scale,
// the route table, and inserted figures and texts added, edited and deleted row by row.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "layouter/model/format_document.h"
#include "layouter/model/grid_commands.h"
#include "layouter/model/setup_commands.h"
#include "layouter/tests/gui/saved_format_xml.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_format_form.h"
#include "layouter/windows/dlg_insert.h"
#include "layouter/windows/dlg_pen.h"
#include "layouter/windows/dlg_upper_belt.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace ly = dw::layouter;
using ly::test::CSavedFormatXml;

// Clicks the toolbar button of the command as a person would: the toolbar's update runs first,
// and a disabled button does nothing. Answers whether the button was there and enabled.
bool ClickSavedFormatTool(ly::CDwlayouterDialog* dialog, int32_t command) {
  wxToolBar* toolbar = dialog->GetToolbar();
  const int id = ToolkitCommandId(command);
  if (!toolbar || !toolbar->FindById(id)) return false;
  // Tool states are otherwise refreshed only when update events run in idle time. A test that has
  // just moved the cursor would read the state of the previous row in GetToolEnabled.
  toolbar->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  if (!toolbar->GetToolEnabled(id)) return false;
  wxCommandEvent click(wxEVT_TOOL, id);
  click.SetEventObject(toolbar);
  // A tool event is a command event, so it climbs from the toolbar to its parents until a handler
  // takes it. The true returned below says that the click was sent, not what the command did with
  // it.
  toolbar->ProcessWindowEvent(click);
  return true;
}

// The outside reader works on the UTF-8 copy and answers in UTF-8, so wide text is brought to the
// same bytes before the two are compared.
std::string SavedFormatsXpathText(const std::wstring& text) { return wxString(text).utf8_string(); }

// Gives each test a new format, its own settings home and a scratch folder. A test changes the
// document through a dialog or through setup copies, then saves it with CSavedFormatXml and checks
// only what the file says.
class LayouterSavedFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  }
  // The first format record of the document, or null when it has none. Callers hand the result
  // straight to CHxDrawFormdat, so they rely on NewFormat having made a record.
  CDrawformdat* FormatRecord() {
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    return ids.empty() ? nullptr : doc.GetDrawformdatObjectOriginal(ids.front());
  }
  // Runs a setup command whose dialog is answered by `act` and then closed with OK. The dialog
  // type must be registered for the command beforehand. A failed ASSERT inside `act` leaves only
  // that lambda, so OnOK still runs and the modal loop ends.
  template <class Dialog>
  bool RunCommand(int32_t command, const std::function<void(Dialog*)>& act) {
    // The driver has to exist before the command starts, because RunSetupCommand returns only
    // after its modal dialog has closed.
    dw::test::ModalDriver<Dialog> driver([act](Dialog* dialog) {
      act(dialog);
      dialog->OnOK();
    });
    const bool written = ly::RunSetupCommand(doc, command, [](const std::wstring&) {});
    // Without this check, a command that opened no dialog would skip every expectation inside
    // `act` unnoticed.
    EXPECT_TRUE(driver.Acted());
    return written;
  }

  // Declared first, so the scratch settings are in place before the document is built and go away
  // only after it is destroyed.
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
  std::filesystem::path scratch;
};

// Follows two pens by their dpdtype, not by their row, since the rows trade places. The edit made
// after the move must land on the pen that moved and leave its neighbour alone.
TEST_F(LayouterSavedFormats, APenMovedDownAndEditedThroughTheToolbarKeepsItsOwnValues) {
  ly::RegisterPenDialog();
  int32_t moved = 0, other = 0;
  std::wstring otherLayer;
  ASSERT_TRUE(RunCommand<ly::CDlgPen>(ly::ID_VERTICAL_PEN, [&](ly::CDlgPen* dialog) {
    ASSERT_TRUE(ClickSavedFormatTool(dialog, ly::ID_PEN_VIEW_DETAIL));
    ly::CGridPen* grid = dialog->GetGrid();
    ASSERT_EQ(grid->Model().GetViewMode(), CDispPen::VIEWMODE_DETAIL);
    // Row keys count from 1 while Item counts from 0: key 1 is Item(0). The two ASSERT_GT lines
    // keep a key of 0 from becoming index -1.
    const int32_t first = grid->RowKeyAt(0), second = grid->RowKeyAt(1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    moved = grid->Model().Item(first - 1)->GetDpdtype();
    other = grid->Model().Item(second - 1)->GetDpdtype();
    otherLayer = grid->Model().Item(second - 1)->GetDplayerdxf();
    grid->GotoCell(ly::PEN_COL_CAD_LAYER, 0);
    // The top row can't go higher, so the button must be disabled here. The successful Line Up
    // click further down shows that the button does exist.
    EXPECT_FALSE(ClickSavedFormatTool(dialog, ly::ID_GRID_LINE_UP));
    ASSERT_TRUE(ClickSavedFormatTool(dialog, ly::ID_GRID_LINE_DOWN));
    // The row went down with its pen; the order column numbers the rows again.
    EXPECT_EQ(grid->GetCurrentRow(), 1);
    EXPECT_EQ(grid->RowKeyAt(1), first);
    EXPECT_EQ(grid->RowKeyAt(0), second);
    EXPECT_EQ(grid->QuickGetText(ly::PEN_COL_ORDER, 0), L"1");
    EXPECT_EQ(grid->QuickGetText(ly::PEN_COL_ORDER, 1), L"2");
    // Row 1 now holds the pen that began in row 0. An edit still bound to the old row order would
    // rename the other pen's layer, which the two layer checks on the saved file would catch.
    EXPECT_TRUE(grid->SetTextValue(ly::PEN_COL_CAD_LAYER, 1, L"MOVED-PEN", true));
    // Up again and down once more: the same pen each time.
    ASSERT_TRUE(ClickSavedFormatTool(dialog, ly::ID_GRID_LINE_UP));
    EXPECT_EQ(grid->RowKeyAt(0), first);
    ASSERT_TRUE(ClickSavedFormatTool(dialog, ly::ID_GRID_LINE_DOWN));
    EXPECT_EQ(grid->RowKeyAt(1), first);
  }));
  // With equal types the two XPath lookups below would find the same pens and prove nothing.
  ASSERT_NE(moved, other);
  const CSavedFormatXml xml(doc, scratch, "pens.hxd");
  // Checked before any lookup, because Text and Count capture xmllint's error output too and would
  // return it as if it were a value.
  ASSERT_EQ(xml.Problem(), "");
  // An open predicate that each use completes: for type 5 it becomes
  // //drawpendat[dpdtype/@contents="5"]/dplayerdxf/@contents.
  const std::string pen = "//drawpendat[dpdtype/@contents=\"";
  EXPECT_EQ(xml.Text(pen + std::to_string(moved) + "\"]/dplayerdxf/@contents"), "MOVED-PEN");
  EXPECT_EQ(xml.Text(pen + std::to_string(other) + "\"]/dplayerdxf/@contents"), SavedFormatsXpathText(otherLayer));
  // The moves must neither lose nor double a pen: there is still one record for each pen type.
  EXPECT_EQ(xml.Count("//drawpendat"), CDrawpendat::GetPentypeNum());
  EXPECT_EQ(xml.Count("//drawpendat[dplayerdxf/@contents=\"MOVED-PEN\"]"), 1);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_PEN);
}

// Starts with kinds 2, 7 and 0 at orders 1, 2 and 3. Inserting above the second row must give 2,
// new, 7, 0 with the orders renumbered 1 to 4.
TEST_F(LayouterSavedFormats, ARangeValueInsertedThroughTheToolbarTakesTheCurrentRowsPlace) {
  for (int32_t kind : {2, 7, 0}) {
    dw::CAttributeMap item = doc.RangeValueDefaults();
    item.SetAt(L"dsidtype", dw::FormatW(L"%d", kind));
    item.SetAt(L"order", dw::FormatW(L"%d", kind == 2 ? 1 : kind == 7 ? 2 : 3));
    // A returned id of 0 means that no record was created.
    ASSERT_GT(doc.CreateDrawsecinfodat(item), 0u);
  }
  ly::RegisterUpperBeltDialog();
  ASSERT_TRUE(RunCommand<ly::CDlgUpperBelt>(ly::ID_VERTICAL_DLUPPERBAND, [](ly::CDlgUpperBelt* dialog) {
    ly::CGridUpperBelt* grid = dialog->GetGrid();
    // The insert works at the cursor. Row 1 holds kind 7, which moves to row 2 and gets order 3,
    // while the new row takes row 1 and order 2.
    grid->GotoCell(ly::UPPER_COL_ITEM, 1);
    ASSERT_TRUE(ClickSavedFormatTool(dialog, ly::ID_GRID_INSERT_ABOVE));
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(grid->GetCurrentRow(), 1);
    EXPECT_EQ(grid->QuickGetText(ly::UPPER_COL_ORDER, 1), L"2");
    EXPECT_EQ(grid->QuickGetText(ly::UPPER_COL_ORDER, 2), L"3");
    // The new row becomes "String of segment data" #4, 12.5 high.
    EXPECT_TRUE(grid->SetDropListValue(ly::UPPER_COL_ITEM, 1, 11, true));
    EXPECT_TRUE(grid->SetIntValue(ly::UPPER_COL_ITEM_NUMBER, 1, 4, true));
    EXPECT_TRUE(grid->SetDoubleValue(ly::UPPER_COL_HEIGHT, 1, 12.5, true));
  }));
  const CSavedFormatXml xml(doc, scratch, "range_values.hxd");
  ASSERT_EQ(xml.Problem(), "");
  EXPECT_EQ(xml.Count("//drawsecinfodat"), 4);
  const std::string at = "//drawsecinfodat[order/@contents=\"";
  // The expected kind for each saved order. The item chosen as list value 11 is not saved under
  // that number: its dsidtype is 35, and the 4 typed beside it goes to dsidgrnum.
  const struct {
    int order;
    int kind;
  } rows[] = {{1, 2}, {2, 35}, {3, 7}, {4, 0}};
  for (const auto& row : rows)
    EXPECT_EQ(xml.Text(at + std::to_string(row.order) + "\"]/dsidtype/@contents"), std::to_string(row.kind)) << row.order;
  EXPECT_EQ(xml.Text(at + "2\"]/dsidgrnum/@contents"), "4");
  EXPECT_DOUBLE_EQ(xml.Number(at + "2\"]/dsiddathi/@contents"), 12.5);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_DLUPPERBAND);
}

TEST_F(LayouterSavedFormats, TheDatumLineLimitsItsTextsAndReachesTheSavedFormat) {
  dw::test::CEnglishScope english;
  // Messages are collected in shownMessages while the scope lives, so the refused OK can be
  // checked without a message box waiting for an answer.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format(FormatRecord());
  // A prefix stored longer than the limit (by another program) opens whole, not cut.
  format.SetDlfadd(std::wstring(300, L'a'));
  // Differs from the 3 entered later, so the saved 3 can only come from the dialog.
  format.SetDlfig(2);
  format.flush();
  // Cleared after the preparation, so that IsModified at the end speaks for the dialog's changes
  // alone.
  doc.SetModifiedFlag(false);
  ly::RegisterFormatFormDialogs();
  ASSERT_TRUE(RunCommand<ly::CDlgFormatForm>(ly::ID_VERTICAL_DL, [&](ly::CDlgFormatForm* dialog) {
    auto* prefix = dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_PREFIX));
    auto* suffix = dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_SUFFIX));
    ASSERT_TRUE(prefix && suffix);
    EXPECT_EQ(prefix->GetValue().length(), 300u);
    // An extra OK ahead of the one RunCommand sends. The 300 characters exceed 255, so it must
    // show one message and leave the dialog open for correction.
    dialog->OnOK();
    EXPECT_TRUE(dialog->IsModal());
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text, L"Enter no more than 255 characters.");
    prefix->ChangeValue(wxT("DL="));
    // Typing stops at 255 characters.
    suffix->ChangeValue(wxString(std::wstring(255, L'm')));
    // WriteText inserts at the cursor as typing does. The field already holds 255 characters, so
    // the 256th must be dropped.
    suffix->SetInsertionPointEnd();
    suffix->WriteText(wxT("m"));
    EXPECT_EQ(suffix->GetValue().length(), 255u);
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_VGAP))->ChangeValue(wxT("12.5"));
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_DL_DIGITS))->ChangeValue(wxT("3"));
  }));
  // Still the one message from the refused OK: the second OK, with exactly 255 characters in the
  // suffix, raised none.
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_TRUE(doc.IsModified());
  const CSavedFormatXml xml(doc, scratch, "datum_line.hxd");
  ASSERT_EQ(xml.Problem(), "");
  EXPECT_EQ(xml.Text("//drawformdat/dlfadd/@contents"), "DL=");
  EXPECT_EQ(xml.Text("//drawformdat/dlradd/@contents"), std::string(255, 'm'));
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/dlvgap/@contents"), 12.5);
  EXPECT_EQ(xml.Text("//drawformdat/dlfig/@contents"), "3");
  // One call registered the form dialogs, but they are removed command by command, including those
  // this test never opened.
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_PAPER);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_DL);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_ALTITUDE);
}

TEST_F(LayouterSavedFormats, TheElevationScaleAtItsBoundsReachesTheSavedFormat) {
  CHxDrawFormdat format(FormatRecord());
  format.SetLvlmkdraw(false);
  // No control is touched for this value. It must come through the dialog unchanged, as the last
  // check on the file confirms.
  format.SetLvlmkgap2(7.0);
  format.flush();
  ly::RegisterFormatFormDialogs();
  ASSERT_TRUE(RunCommand<ly::CDlgFormatForm>(ly::ID_VERTICAL_ALTITUDE, [](ly::CDlgFormatForm* dialog) {
    auto* draw = dynamic_cast<wxCheckBox*>(dialog->Control(ly::IDC_LVL_DRAW));
    auto* fixed = dynamic_cast<wxCheckBox*>(dialog->Control(ly::IDC_LVL_FIXED));
    ASSERT_TRUE(draw && fixed);
    EXPECT_FALSE(fixed->IsEnabled());
    draw->SetValue(true);
    // SetValue on a check box sends no event, so the form is told by hand, as a click would. The
    // enabling is a chain: drawing enables the fixed box, and the fixed box enables the height.
    dialog->OnFormCommand(ly::IDC_LVL_DRAW);
    EXPECT_TRUE(fixed->IsEnabled());
    fixed->SetValue(true);
    dialog->OnFormCommand(ly::IDC_LVL_FIXED);
    EXPECT_TRUE(dialog->Control(ly::IDC_LVL_HEIGHT)->IsEnabled());
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_LVL_HEIGHT))->ChangeValue(wxT("1000"));
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_LVL_PRECISION))->ChangeValue(wxT("9"));
    dynamic_cast<wxTextCtrl*>(dialog->Control(ly::IDC_LVL_PIPE_DL_GAP))->ChangeValue(wxT("100"));
  }));
  const CSavedFormatXml xml(doc, scratch, "elevation.hxd");
  ASSERT_EQ(xml.Problem(), "");
  EXPECT_EQ(xml.Text("//drawformdat/lvlmkdraw/@contents"), "1");
  EXPECT_EQ(xml.Text("//drawformdat/lvlmkhifix/@contents"), "1");
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/lvlmkhi/@contents"), 1000.0);
  EXPECT_EQ(xml.Text("//drawformdat/lvlmkfig/@contents"), "9");
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/pipedlgap/@contents"), 100.0);
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/lvlmkgap2/@contents"), 7.0);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_PAPER);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_DL);
  ly::UnregisterSetupDialog(ly::ID_VERTICAL_ALTITUDE);
}

// Takes the path without RunCommand: copy the setup, edit the copy in the dialog, fetch the
// result, write it back. The document stays as it was until WriteBackSetup.
TEST_F(LayouterSavedFormats, TheRouteTableReachesTheSavedFormat) {
  ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_GENERAL);
  copies.format.SetRtablefrm(false);
  ly::CDlgRTable dialog(copies.format);
  EXPECT_EQ(dw::test::RunModal<ly::CDlgRTable>(dialog, [](ly::CDlgRTable* open) {
              auto* frame = dynamic_cast<wxCheckBox*>(open->Control(ly::IDC_RTABLE_FRAME));
              ASSERT_NE(frame, nullptr);
              frame->SetValue(true);
              open->OnFormCommand(ly::IDC_RTABLE_FRAME);
              dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_TITLE))->ChangeValue(wxT("Routes"));
              dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_COLS))->ChangeValue(wxT("20"));
              dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_ROWS))->ChangeValue(wxT("3"));
              dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_HEIGHT))->ChangeValue(wxT("5.5"));
              dynamic_cast<wxTextCtrl*>(open->Control(ly::IDC_RTABLE_WIDTH))->ChangeValue(wxT("20"));
              open->OnOK();
            }),
            wxID_OK);
  ASSERT_TRUE(dialog.IsEdited());
  // The dialog's values have to be fetched into the copies before the write-back, which sees
  // nothing but the copies.
  dialog.GetFormdat(copies.format);
  ly::WriteBackSetup(doc, ly::ID_VERTICAL_GENERAL, copies, [](const std::wstring&) {});
  const CSavedFormatXml xml(doc, scratch, "route_table.hxd");
  ASSERT_EQ(xml.Problem(), "");
  EXPECT_EQ(xml.Text("//drawformdat/rtabletl/@contents"), "Routes");
  EXPECT_EQ(xml.Text("//drawformdat/rtablefrm/@contents"), "1");
  EXPECT_EQ(xml.Text("//drawformdat/rtablecol/@contents"), "20");
  EXPECT_EQ(xml.Text("//drawformdat/rtablerow/@contents"), "3");
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/rtablehi/@contents"), 5.5);
  EXPECT_DOUBLE_EQ(xml.Number("//drawformdat/rtablewid/@contents"), 20.0);
}

// Turns the owned records into the plain list of values that the insert dialogs edit. Empty slots
// are skipped, so a list index need not equal the index in the copies.
template <class Record>
std::vector<Record> SavedFormatsShownList(const std::vector<std::unique_ptr<Record>>& records) {
  std::vector<Record> list;
  for (const auto& record : records)
    if (record) list.push_back(*record);
  return list;
}

// Replaces the owned records with new objects made from the edited list. Pointers to the earlier
// records are invalid afterwards.
template <class Record>
void SavedFormatsHandBack(std::vector<std::unique_ptr<Record>>& into, const std::vector<Record>& list) {
  into.clear();
  for (const Record& record : list) into.push_back(std::make_unique<Record>(record));
}

TEST_F(LayouterSavedFormats, InsertedFiguresAndTextsAddedEditedAndDeletedAreSavedOneByOne) {
  for (int i = 0; i < 2; ++i) {
    dw::CAttributeMap figure = doc.InsertedDxfDefaults();
    figure.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    figure.SetAt(L"diddfname", dw::FormatW(L"stored%d.dxf", i + 1));
    ASSERT_GT(doc.CreateDrawindxfdat(figure), 0u);
  }
  for (int i = 0; i < 3; ++i) {
    dw::CAttributeMap text = doc.InsertedTextDefaults();
    text.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    text.SetAt(L"ditdtext", dw::FormatW(L"text %d", i + 1));
    ASSERT_GT(doc.CreateDrawintextdat(text), 0u);
  }
  // Taken after the records are created, since the copies show the document as it is at this
  // moment.
  ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_GENERAL);
  std::vector<CHxDrawindxfdat> figures = SavedFormatsShownList(copies.insertedDxf);
  std::vector<CHxDrawintextdat> texts = SavedFormatsShownList(copies.insertedTexts);
  {
    // The first figure goes, the second is turned, a new one is added behind it.
    std::unique_ptr<ly::CDlgInDxf> dialog = ly::CreateInDxfDialog(figures, copies.insertedDxfDefaults);
    dw::test::RunModal<ly::CDlgInDxf>(*dialog, [](ly::CDlgInDxf* open) {
      ly::CGridInDxf* grid = open->GetGrid();
      // The delete button acts on the cursor's row. Once stored1.dxf is gone, stored2.dxf is row 0
      // and takes the angle, and the added row becomes row 1.
      grid->GotoCell(ly::INDXF_COL_FILE, 0);
      ASSERT_TRUE(ClickSavedFormatTool(open, ly::ID_GRID_DELETE_ROW));
      ASSERT_EQ(grid->GetNumberRows(), 1);
      EXPECT_TRUE(grid->SetDoubleValue(ly::INDXF_COL_ANGLE, 0, 45.0, true));
      ASSERT_TRUE(ClickSavedFormatTool(open, ly::ID_GRID_ADD_ROW));
      ASSERT_EQ(grid->GetNumberRows(), 2);
      EXPECT_TRUE(grid->SetTextValue(ly::INDXF_COL_FILE, 1, L"added.dxf", true));
      EXPECT_TRUE(grid->SetDoubleValue(ly::INDXF_COL_X, 1, 10.0, true));
      open->OnOK();
    });
    EXPECT_TRUE(dialog->IsEdited());
    // A wx top-level window is ended with Destroy, which defers the deletion until its pending
    // events are done, so the unique_ptr gives it up first.
    dialog.release()->Destroy();
  }
  {
    // A text inserted above the second, the third deleted, one added at the end, the second moved.
    std::unique_ptr<ly::CDlgInText> dialog = ly::CreateInTextDialog(texts, copies.insertedTextDefaults);
    dw::test::RunModal<ly::CDlgInText>(*dialog, [](ly::CDlgInText* open) {
      ly::CGridInText* grid = open->GetGrid();
      grid->GotoCell(ly::INTEXT_COL_TEXT, 1);
      ASSERT_TRUE(ClickSavedFormatTool(open, ly::ID_GRID_INSERT_ABOVE));
      ASSERT_EQ(grid->GetNumberRows(), 4);
      EXPECT_TRUE(grid->SetTextValue(ly::INTEXT_COL_TEXT, 1, L"inserted", true));
      // The insertion has pushed "text 3" from row 2 to row 3. After the delete and the add, the
      // rows read "text 1", "inserted", "text 2", "added", so the X value set below in row 2
      // belongs to "text 2".
      grid->GotoCell(ly::INTEXT_COL_TEXT, 3);
      ASSERT_TRUE(ClickSavedFormatTool(open, ly::ID_GRID_DELETE_ROW));
      ASSERT_TRUE(ClickSavedFormatTool(open, ly::ID_GRID_ADD_ROW));
      ASSERT_EQ(grid->GetNumberRows(), 4);
      EXPECT_TRUE(grid->SetTextValue(ly::INTEXT_COL_TEXT, 3, L"added", true));
      EXPECT_TRUE(grid->SetDoubleValue(ly::INTEXT_COL_X, 2, 25.0, true));
      open->OnOK();
    });
    EXPECT_TRUE(dialog->IsEdited());
    dialog.release()->Destroy();
  }
  // The dialogs put their results into the vectors they were created with, and these must return
  // to the copies before the write-back.
  SavedFormatsHandBack(copies.insertedDxf, figures);
  SavedFormatsHandBack(copies.insertedTexts, texts);
  const ly::WriteBackCounts counts =
      ly::WriteBackSetup(doc, ly::ID_VERTICAL_GENERAL, copies, [](const std::wstring& line) {
        ADD_FAILURE() << wxString(line).utf8_string();
      });
  // Deleted are stored1.dxf and "text 3"; created are added.dxf, "inserted" and "added". Records
  // that were only edited or renumbered count in neither.
  EXPECT_EQ(counts.deleted, 2);
  EXPECT_EQ(counts.created, 3);

  const CSavedFormatXml xml(doc, scratch, "inserts.hxd");
  ASSERT_EQ(xml.Problem(), "");
  EXPECT_EQ(xml.Count("//drawindxfdat"), 2);
  const std::string figure = "//drawindxfdat[order/@contents=\"";
  // stored2.dxf was created with order 2 and must be saved with order 1 now that the figure before
  // it is gone.
  EXPECT_EQ(xml.Text(figure + "1\"]/diddfname/@contents"), "stored2.dxf");
  EXPECT_DOUBLE_EQ(xml.Number(figure + "1\"]/diddang/@contents"), 45.0);
  EXPECT_EQ(xml.Text(figure + "2\"]/diddfname/@contents"), "added.dxf");
  EXPECT_DOUBLE_EQ(xml.Number(figure + "2\"]/diddposx/@contents"), 10.0);
  // Absence is checked by counting, because string() of a missing node is merely empty.
  EXPECT_EQ(xml.Count("//drawindxfdat[diddfname/@contents=\"stored1.dxf\"]"), 0);
  EXPECT_EQ(xml.Count("//drawintextdat"), 4);
  const std::string text = "//drawintextdat[order/@contents=\"";
  const char* const expected[] = {"text 1", "inserted", "text 2", "added"};
  for (int order = 1; order <= 4; ++order)
    EXPECT_EQ(xml.Text(text + std::to_string(order) + "\"]/ditdtext/@contents"), expected[order - 1]) << order;
  EXPECT_DOUBLE_EQ(xml.Number(text + "3\"]/ditdposx/@contents"), 25.0);
  EXPECT_EQ(xml.Count("//drawintextdat[ditdtext/@contents=\"text 3\"]"), 0);
}

}  // namespace
