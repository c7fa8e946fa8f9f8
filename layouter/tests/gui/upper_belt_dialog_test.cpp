// The range values dialog on a document's copies through command 32829: OK without a change
// writes nothing; rows added, re-kinded, edited and deleted reach the store one by one and a
// saved format that xmllint reads; the commands of the current row follow its kind; the detail
// dialog's aggregate unit reaches the item; and the dialog in both languages.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter/model/upper_belt_detail_tables.h"
#include "layouter/tests/layouter_fixture.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dlg_upper_belt.h"
#include "grid/ug_window.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

// The command goes through the shell, so pipelines work, and stderr is folded into the output so
// that a failing tool's message can be shown by the test. In a pipeline both that redirection and
// the exit code belong to the last command. The result is -1 when the pipe can't be opened or the
// shell ended by a signal.
int RunUpperBeltShell(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose waits for the shell and gives a wait status, not an exit code: an exit with 1 has to be
  // unpacked by WEXITSTATUS, which has a meaning only when WIFEXITED holds.
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test starts from a new format with three known rows, edits it through the real modal dialog
// with RunWith, then reads the result back from the document with StoredItems.
class LayouterUpperBeltDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    // Three stored items: a route number, a manhole distance and a blank.
    for (int32_t kind : {2, 7, 0}) AddItem(kind);
    // Cleared after the rows are added, so that a later IsModified speaks only of what the dialog
    // did.
    doc.SetModifiedFlag(false);
    ly::RegisterUpperBeltDialog();
  }
  // The registration isn't held by the fixture, so it has to be paired here or the command would
  // stay available to later tests in the process.
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_DLUPPERBAND); }
  // The record is created from the document's range value defaults, then given its kind and the
  // next order number. With the kinds 2, 7 and 0 of SetUp the orders are 1, 2 and 3, which the
  // tests count on as rows 0, 1 and 2.
  void AddItem(int32_t kind) {
    const int32_t id = static_cast<int32_t>(doc.CreateDrawsecinfodat(doc.RangeValueDefaults()));
    ASSERT_GT(id, 0);
    CHxDrawsecinfodat item(doc.GetDrawsecinfodatObjectOriginal(id));
    item.SetDsidtype(kind);
    item.SetOrder(++m_order);
    item.flush();
  }
  // Fetches the id list and each record anew on every call, so a test sees the store as it is
  // after the dialog has closed, not the dialog's copies.
  std::vector<CHxDrawsecinfodat> StoredItems() {
    dw::IdList ids;
    doc.GetDrawsecinfodatIdList(ids, false);
    std::vector<CHxDrawsecinfodat> items;
    for (int32_t id : ids) items.emplace_back(doc.GetDrawsecinfodatObjectOriginal(id));
    return items;
  }
  // The driver has to exist before the command runs, because the command blocks in the dialog's
  // modal loop until OnOK ends it. The result is the command's own answer, true when something was
  // written.
  bool RunWith(const std::function<void(ly::CDlgUpperBelt*)>& act) {
    dw::test::ModalDriver<ly::CDlgUpperBelt> driver([act](ly::CDlgUpperBelt* dialog) {
      act(dialog);
      dialog->OnOK();
    });
    const bool written = ly::RunSetupCommand(doc, ly::ID_VERTICAL_DLUPPERBAND, [](const std::wstring&) {});
    // A dialog that never opened could also give false, just like OK without a change; this check
    // tells the two apart.
    EXPECT_TRUE(driver.Acted());
    return written;
  }
  dw::test::ScopedConfigHome home;
  ly::CFormatDocument doc;
  int32_t m_order = 0;
};

TEST_F(LayouterUpperBeltDialog, OkWithoutAChangeWritesNothing) {
  EXPECT_TRUE(ly::IsSetupCommandAvailable(ly::ID_VERTICAL_DLUPPERBAND));
  EXPECT_FALSE(RunWith([](ly::CDlgUpperBelt* dialog) { EXPECT_FALSE(dialog->GetGrid()->IsItemListModified()); }));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(LayouterUpperBeltDialog, TheCommandsFollowTheCurrentRowsKind) {
  EXPECT_FALSE(RunWith([](ly::CDlgUpperBelt* dialog) {
    ly::CGridUpperBelt* grid = dialog->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 3);
    // Row 0 (kind 2) has a view style but no detail, row 1 (kind 7) has both, and row 2 (kind 0)
    // has neither.
    const struct {
      long row;
      bool viewStyle;
      bool detail;
    } rows[] = {{0, true, false}, {1, true, true}, {2, false, false}};
    for (const auto& r : rows) {
      // The two queries take no row: they answer for the grid's current row, so it has to be moved
      // first.
      grid->GotoCell(ly::UPPER_COL_ITEM, r.row);
      EXPECT_EQ(dialog->CanDataViewStyle(), r.viewStyle) << r.row;
      EXPECT_EQ(dialog->CanEditDetail(), r.detail) << r.row;
    }
  }));
}

TEST_F(LayouterUpperBeltDialog, RowsAddedEditedAndDeletedReachTheStoreAndASavedFormat) {
  ASSERT_TRUE(RunWith([](ly::CDlgUpperBelt* dialog) {
    ly::CGridUpperBelt* grid = dialog->GetGrid();
    // Two new rows; the first goes again, the second becomes "String of segment data" #3.
    grid->OnAddRow();
    grid->OnAddRow();
    // The three stored rows are 0 to 2, so the new ones are 3 and 4. Deleting row 3 moves the
    // second new row up into its place, and the edits below address it as row 3.
    ASSERT_EQ(grid->GetNumberRows(), 5);
    grid->GotoCell(ly::UPPER_COL_ITEM, 3);
    grid->DeleteSelectedRows();
    ASSERT_EQ(grid->GetNumberRows(), 4);
    // The value given is the list's entry 11, not the kind: the record read back below holds kind
    // 35.
    EXPECT_TRUE(grid->SetDropListValue(ly::UPPER_COL_ITEM, 3, 11, true));
    EXPECT_TRUE(grid->SetIntValue(ly::UPPER_COL_ITEM_NUMBER, 3, 3, true));
    // The route number's height changes; the blank goes.
    EXPECT_TRUE(grid->SetDoubleValue(ly::UPPER_COL_HEIGHT, 0, 17.5, true));
    // Done last, since removing row 2 moves the new row from 3 to 2 and the row numbers used above
    // would no longer fit.
    grid->GotoCell(ly::UPPER_COL_ITEM, 2);
    grid->DeleteSelectedRows();
  }));
  EXPECT_TRUE(doc.IsModified());
  const std::vector<CHxDrawsecinfodat> items = StoredItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].GetDsidtype(), 2);
  EXPECT_DOUBLE_EQ(items[0].GetDsiddathi(), 17.5);
  EXPECT_EQ(items[0].GetOrder(), 1);
  EXPECT_EQ(items[1].GetDsidtype(), 7);
  EXPECT_EQ(items[1].GetOrder(), 2);
  EXPECT_EQ(items[2].GetDsidtype(), 35);
  EXPECT_EQ(items[2].GetDsidgrnum(), 3);
  // The new row was fourth in the grid; with the blank gone the orders close up to 1, 2, 3 without
  // a gap.
  EXPECT_EQ(items[2].GetOrder(), 3);

  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "range_values.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  // The file's bytes are CP932. After iconv they are UTF-8, so the encoding named in the first
  // line has to be changed too, or xmllint would decode the text by the wrong one.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/'";
  std::string output;
  EXPECT_EQ(RunUpperBeltShell(utf8 + " | xmllint --noout -", output), 0) << output;
  EXPECT_EQ(RunUpperBeltShell(utf8 + " | xmllint --xpath 'count(//drawsecinfodat)' -", output), 0);
  // xmllint's answer may end in a line break; stoi and stod stop at the first character that isn't
  // part of the number.
  EXPECT_EQ(std::stoi(output), 3);
  EXPECT_EQ(RunUpperBeltShell(utf8 + " | xmllint --xpath 'string(//drawsecinfodat[dsidtype/@contents=\"35\"]/dsidgrnum/@contents)' -", output), 0);
  EXPECT_EQ(std::stoi(output), 3);
  EXPECT_EQ(RunUpperBeltShell(utf8 + " | xmllint --xpath 'string(//drawsecinfodat[dsidtype/@contents=\"2\"]/dsiddathi/@contents)' -", output), 0);
  EXPECT_DOUBLE_EQ(std::stod(output), 17.5);
}

TEST_F(LayouterUpperBeltDialog, TheDetailDialogsAggregateUnitReachesTheItem) {
  ASSERT_TRUE(RunWith([](ly::CDlgUpperBelt* dialog) {
    ly::CGridUpperBelt* grid = dialog->GetGrid();
    grid->GotoCell(ly::UPPER_COL_ITEM, 1);
    // A second driver for the dialog opened from within the first one. It must be in place before
    // OnEditDetail, which returns only after the inner dialog is closed.
    dw::test::ModalDriver<ly::CDlgBeltOptionPlain> detail([](ly::CDlgBeltOptionPlain* edit) {
      auto* mode = dynamic_cast<wxChoice*>(edit->FindWindow(ly::IDC_UPPER_DETAIL_DRAW_MODE));
      auto* codeZero = dynamic_cast<wxCheckBox*>(edit->FindWindow(ly::IDC_UPPER_DETAIL_CODE_ZERO));
      auto* unit = dynamic_cast<wxChoice*>(edit->FindWindow(ly::IDC_UPPER_DETAIL_SUM_UNIT));
      ASSERT_TRUE(mode && codeZero && unit);
      mode->SetSelection(1);
      // Setting a wxWidgets control from code sends no command event, so the form is told by hand.
      // The unit choice is checked as enabled only after both the draw mode and the code-zero box
      // have been reported.
      edit->OnFormCommand(ly::IDC_UPPER_DETAIL_DRAW_MODE);
      codeZero->SetValue(false);
      edit->OnFormCommand(ly::IDC_UPPER_DETAIL_CODE_ZERO);
      EXPECT_TRUE(unit->IsEnabled());
      unit->SetSelection(2);
      edit->OnOK();
    });
    dialog->OnEditDetail();
    EXPECT_TRUE(detail.Acted());
  }));
  // The unit's list position 2 and the draw mode's position 1 are stored as the same numbers.
  EXPECT_EQ(StoredItems()[1].GetSumcodezeromholemode(), 2);
  EXPECT_EQ(StoredItems()[1].GetDsiddrawmode(), 1);
}

TEST_F(LayouterUpperBeltDialog, TheDialogInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    // Made before the dialog, whose texts are loaded while it is built, and kept until the end of
    // the pass, after the dialog is destroyed.
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    std::vector<CHxDrawsecinfodat> items = StoredItems();
    // Shown without a modal loop so the test can go on to inspect it. A wxWidgets window is ended
    // by Destroy, not by delete; the Pump after it lets the delayed deletion take place before the
    // next pass.
    auto* dialog = new ly::CDlgUpperBelt(items, doc.RangeValueDefaults());
    dialog->Show();
    Pump();
    EXPECT_EQ(dialog->GetGrid()->GetNumberRows(), 3);
    for (const std::wstring& clipped : ClippedControls(dialog)) ADD_FAILURE() << wxString(clipped).utf8_string();
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, english ? "dwlayouter_range_values_en" : "dwlayouter_range_values_ja").empty());
    dialog->Destroy();
    Pump();
  }
}

}  // namespace
