// Longitudinal layout (806) over a document with one web of three spans: the page range checks,
// a group switch with unsaved rows answered Cancel and then No, Cancel restoring the current
// group, OK through the program's layout windows saving the rows as the group's records, and
// pictures of 806, 826 and 828 in both languages.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/profile_layout_grid.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/shelldialogs/layout_windows.h"
#include "app/shelldialogs/profile_layout_dialog.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::test::ClickId;
using dw::test::ModalDriver;
using dw::test::Pump;

// The single instance is made on the first call and lives until the program ends, so the returned
// reference stays valid for every CLayoutWindows that is handed this function.
const CSupportFilePath& NoSupportFiles() {
  static const CSupportFilePath files;
  return files;
}

// Fixture with web W1 and route R1 of three spans, plus the layout group loaded for the output
// page. Some tests build the dialog directly and call its handlers. The others install a
// CLayoutWindows as the document's layout ports and call EditProfileLayout, which blocks while a
// ModalDriver created beforehand works the open dialog; values noted in the driver are checked
// after it returns.
class ProfileLayoutWindows : public dw::doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W1");
    m_route = Net().Route(m_web, L"R1", {10, 20, 30});
    // The returned id names the group whose stored rows the tests count; the page is the same one
    // the directly built dialogs receive.
    m_group = m_doc->Layouts().LoadProfileLayout(m_doc->Layouts().GetOutputPage());
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  std::wstring CurrentGroupName() { return m_doc->Layouts().GetCurrentParangName(); }
  // Counts the records in the store, not the rows of a grid, so it shows what was really saved.
  size_t StoredRows(int32_t group) {
    dw::IdList ids;
    Store().GetProfilelayoutIdList(group, ids);
    return ids.size();
  }
  // A new row of the page from route R1's first to its last span.
  static void TypeRow(dw::CProfileLayoutGrid& grid) {
    grid.AddRow();
    // The new row is the last one, so its index is the row count less one, also when the grid
    // already holds stored rows.
    const long row = grid.GetNumberRows() - 1;
    // Only the route names are entered; the spans follow from them. A saved row of R1 therefore
    // starts at span index 0 and ends at index 2, as the OK test checks.
    grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_FIRST_ROUTE), row, 1, true, L"R1", true);
    grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_LAST_ROUTE), row, 1, true, L"R1", true);
  }

  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  int32_t m_web = 0, m_route = 0, m_group = 0;
};

TEST_F(ProfileLayoutWindows, PageRangesAreCheckedBeforeAnyLayoutRuns) {
  dw::CUserInterfaceScope scope(m_ui);
  CDlgProfileLayout dialog(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  dialog.SetStoreOnCancel(false);
  dialog.Show();
  Pump();
  struct Case {
    const wchar_t* start;
    const wchar_t* end;
    bool justify;
    std::wstring message;
  };
  // Each case must stop at its first error with one message. For 1001 to 3 the limit of 1000 is
  // reported, not the order of the pages. The full-width digits in the last case are read as 5 and
  // 3, so it fails on order like the plain 5 to 3.
  const Case cases[] = {{L"0", L"1", false, L"The page number cannot be 0."},
                        {L"1", L"0", true, L"The page number cannot be 0."},
                        {L"5", L"3", true, L"The start page is larger than the end page."},
                        {L"1001", L"3", false, L"Start page: Enter a page number from 0 to 1000."},
                        // Read whole: a German comma or a thousands separator is no page, named.
                        {L"1", L"2,5", true, L"End page: Enter a page number from 0 to 1000."},
                        {L"1.000", L"3", false, L"Start page: Enter a page number from 0 to 1000."},
                        {L"\uFF15", L"\uFF13", false, L"The start page is larger than the end page."}};
  for (const Case& c : cases) {
    // Emptied for each case, so the count of one below belongs to this case alone.
    m_ui.shownMessages.clear();
    // ChangeValue sets the text without sending a text event, so the check runs only through the
    // command called below.
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgProfileLayout::IDC_START_PAGE))->ChangeValue(c.start);
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgProfileLayout::IDC_END_PAGE))->ChangeValue(c.end);
    // Both commands share the checks; the flag spreads the cases over the two of them.
    c.justify ? dialog.OnJustifyNoBreak() : dialog.OnUpdatePages();
    // Must be an ASSERT, because the next line reads element 0.
    ASSERT_EQ(1u, m_ui.shownMessages.size()) << c.start << L"-" << c.end;
    EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
  }
  // No refused command left a layout on the page.
  EXPECT_EQ(0, m_doc->Layouts().GetOutputPage().GetLayoutSize());
  dialog.Hide();
}

// Longitudinal section view needs rows and master mode; Additional distance needs two rows and
// either the additional-distance column alone selected or, with whole rows highlighted, a grid
// that takes no edits (the layout grid takes them, so whole rows keep it off).
TEST_F(ProfileLayoutWindows, SectionViewAndAdditionalDistanceFollowTheirRules) {
  dw::CUserInterfaceScope scope(m_ui);
  CDlgProfileLayout dialog(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  dialog.SetStoreOnCancel(false);
  dialog.Show();
  Pump();
  dw::CProfileLayoutGrid& grid = *dialog.LayoutGrid();
  EXPECT_FALSE(dialog.CanShowSectionView());  // no rows
  TypeRow(grid);
  EXPECT_TRUE(dialog.CanShowSectionView());
  // Switched while the dialog is open: the answer has to change without building the dialog again.
  m_settings.slave = true;
  EXPECT_FALSE(dialog.CanShowSectionView());
  dialog.OnSectionView();  // the key and the button alike do nothing in slave mode
  Pump();
  EXPECT_TRUE(dialog.IsShown());
  // Back to master mode, so that the checks below depend only on rows and selection.
  m_settings.slave = false;

  const int addCol = grid.FindColumn(dw::IDS_LG_ADD_DIST);
  ASSERT_GE(addCol, 0);
  // The right column is selected already, so the missing second row is the only reason for the
  // refusal.
  grid.SelectRange(addCol, 0, addCol, 0);
  EXPECT_FALSE(dialog.CanEditAdditionalDistance());  // one row
  TypeRow(grid);
  // With two rows present, only the selection varies from case to case. The first and last cases
  // select the same cells and differ just in the whole-row highlight, which turns the answer from
  // true to false.
  const struct {
    const char* what;
    int firstCol, lastCol;
    bool wholeRows;
    bool enabled;
  } cases[] = {
      {"the additional-distance column", addCol, addCol, false, true},
      {"another column", addCol - 1, addCol - 1, false, false},
      {"a range over two columns", addCol - 1, addCol, false, false},
      {"whole rows of an editable grid", addCol, addCol, true, false},
  };
  // The last case expects false only because the grid takes edits, so that condition is made
  // certain first.
  ASSERT_TRUE(grid.IsEditable());
  for (const auto& c : cases) {
    grid.SetHighlightRow(c.wholeRows);
    // Covers rows 0 and 1, which meets the two-row condition in every case.
    grid.SelectRange(c.firstCol, 0, c.lastCol, 1);
    EXPECT_EQ(c.enabled, dialog.CanEditAdditionalDistance()) << c.what;
  }
  grid.SetHighlightRow(false);
  dialog.Hide();
}

TEST_F(ProfileLayoutWindows, GroupSwitchAsksForUnsavedRowsAndCancelRestoresTheCurrentGroup) {
  dw::CUserInterfaceScope scope(m_ui);
  const int32_t other = m_doc->Layouts().CreateLayoutGroup(L"Second");
  ASSERT_NE(0, other);
  std::vector<std::wstring> shownNames;
  std::wstring afterCancelAnswer, afterNoAnswer, groupAfterCancel;
  // 99 cannot be mistaken for the expected 0 if the driver never gets as far as counting; the
  // other count starts at 0 because 1 is expected.
  size_t rowsAfterNo = 99, rowsAfterCancel = 0;
  // Created before EditProfileLayout, since that call does not return until the dialog has been
  // closed from in here.
  ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
    wxChoice* box = d->LayoutBox();
    for (unsigned i = 0; i < box->GetCount(); ++i) shownNames.push_back(box->GetString(i).ToStdWstring());
    TypeRow(*d->LayoutGrid());
    // SetSelection sends no event in wxWidgets, so the test calls OnLayoutChosen itself, as a
    // choice by the user would.
    box->SetSelection(box->FindString(L"Second"));
    // The answer has to be waiting before OnLayoutChosen, which asks its question during the call.
    m_ui.messageAnswers = {dw::MsgResult::Cancel};
    d->OnLayoutChosen();
    afterCancelAnswer = box->GetStringSelection().ToStdWstring();
    groupAfterCancel = CurrentGroupName();
    rowsAfterCancel = static_cast<size_t>(d->LayoutGrid()->GetNumberRows());
    m_ui.messageAnswers = {dw::MsgResult::No};
    // Chosen anew because the Cancel answer put the box back to the current group.
    box->SetSelection(box->FindString(L"Second"));
    d->OnLayoutChosen();
    afterNoAnswer = CurrentGroupName();
    rowsAfterNo = static_cast<size_t>(d->LayoutGrid()->GetNumberRows());
    // Closes the dialog while "Second" is current, so Cancel has a group to restore.
    ClickId(d, wxID_CANCEL);
  });
  m_doc->Layouts().SetLayoutPorts(nullptr);
  CLayoutWindows windows(NoSupportFiles, nullptr);
  m_doc->Layouts().SetLayoutPorts(&windows);
  m_doc->Layouts().EditProfileLayout();
  // windows is a local object, so the document's pointer to it is removed before it goes out of
  // scope.
  m_doc->Layouts().SetLayoutPorts(nullptr);
  ASSERT_TRUE(driver.Acted());
  EXPECT_EQ((std::vector<std::wstring>{L"Default Layout", L"Second"}), shownNames);
  // One question for each of the two switches. Closing with Cancel adds none, as the grid of
  // "Second" is empty by then.
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Save changes to layout?", m_ui.shownMessages[0].text);
  EXPECT_EQ(L"Default Layout", afterCancelAnswer);
  // The box shows "Default Layout" for the group that the document names OUTPROFILE, hence the two
  // different texts for one group.
  EXPECT_EQ(L"OUTPROFILE", groupAfterCancel);
  EXPECT_EQ(1u, rowsAfterCancel);
  EXPECT_EQ(L"Second", afterNoAnswer);
  EXPECT_EQ(0u, rowsAfterNo);
  EXPECT_EQ(L"OUTPROFILE", CurrentGroupName());
  // Answering No drops the typed row; it must not reach the store on the way to the other group.
  EXPECT_EQ(0u, StoredRows(m_group));
}

TEST_F(ProfileLayoutWindows, OkThroughTheProgramsWindowsSavesTheRowsOfTheGroup) {
  dw::CUserInterfaceScope scope(m_ui);
  long filledBeforeOk = -1, filledAfterOk = -1;
  ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
    dw::CProfileLayoutGrid& grid = *d->LayoutGrid();
    TypeRow(grid);
    grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_ADD_DIST), 0, 1, true, L"12.5", true);
    filledBeforeOk = grid.RowsFilled();
    ClickId(d, wxID_OK);
    // Read while the dialog object still exists: the OK click has done its saving, but
    // EditProfileLayout has not yet returned.
    filledAfterOk = grid.RowsFilled();
  });
  CLayoutWindows windows(NoSupportFiles, nullptr);
  m_doc->Layouts().SetLayoutPorts(&windows);
  m_doc->Layouts().EditProfileLayout();
  m_doc->Layouts().SetLayoutPorts(nullptr);
  ASSERT_TRUE(driver.Acted());
  // Has to hold before ids.front() is used below, which needs a list that is not empty.
  ASSERT_EQ(1u, StoredRows(m_group));
  // The rows go to the store from the page: the closing dialog's grid is not filled again (a
  // project of thousands of rows would wait for it).
  EXPECT_EQ(filledBeforeOk, filledAfterOk);
  // Saved rows are a change of the project: closing it asks to save them.
  EXPECT_TRUE(m_doc->IsModified());
  dw::IdList ids;
  Store().GetProfilelayoutIdList(m_group, ids);
  const CProfilelayout* row = Store().GetProfilelayoutObjectOriginal(ids.front());
  // The record keeps span ids as text: the first and the third span of R1, derived from the route
  // name typed in both columns.
  EXPECT_EQ(std::to_wstring(Net().Spans(m_route)[0]), row->GetSubAttribute(L"ploutstspid"));
  EXPECT_EQ(std::to_wstring(Net().Spans(m_route)[2]), row->GetSubAttribute(L"ploutendspid"));
  // The state is 2 while the group has stored rows; after the emptying at the end of this test it
  // is 1.
  EXPECT_EQ(2, m_doc->GetLayoutState());
  // An outside reader finds the row in the saved project, its reals with 13 decimals.
  const std::filesystem::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "layout.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(dw::TextFromPath(file), false));
  // xmllint ends its output with a line break, which is why the expected texts carry one.
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(file, "count(//profilelayout)"));
  EXPECT_EQ("12.5000000000000\n", dw::doc::test::XmllintXpath(file, "string(//profilelayout/ploutaddleng/@contents)"));

  // With every row deleted, OK saves an empty layout and the group counts as without rows.
  dw::shell::CHxSettings gridSettings;
  // Handed to the grid by address, so the object is declared out here, where it outlives the
  // dialog.
  gridSettings.m_bMasterMode = true;
  ModalDriver<CDlgProfileLayout> empty([&](CDlgProfileLayout* d) {
    dw::CProfileLayoutGrid& grid = *d->LayoutGrid();
    grid.SetSettings(&gridSettings);
    grid.GotoCell(1, 0);
    // Selects one cell in each row from 0 to the last, so a single OnDeleteRow takes them all. The
    // grid starts with the row saved by the first run.
    grid.SelectRange(1, 0, 1, grid.GetNumberRows() - 1);
    grid.OnDeleteRow();
    ClickId(d, wxID_OK);
  });
  m_doc->Layouts().SetLayoutPorts(&windows);
  m_doc->Layouts().EditProfileLayout();
  m_doc->Layouts().SetLayoutPorts(nullptr);
  EXPECT_EQ(0u, StoredRows(m_group));
  EXPECT_EQ(1, m_doc->GetLayoutState());
}

// OK moves one progress window through the stored rows' deletion and the new rows' writing, one
// step a row, to the end.
TEST_F(ProfileLayoutWindows, StoringTheRowsMovesAProgressWindowThroughTheOldRowsAndTheNew) {
  dw::CUserInterfaceScope scope(m_ui);
  CLayoutWindows windows(NoSupportFiles, nullptr);
  // One full round: open the dialog, append newRows rows to those already stored, press OK. Every
  // OK rewrites the whole group, so the number of steps depends on the earlier rounds too.
  const auto okWith = [&](int newRows) {
    ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
      for (int i = 0; i < newRows; ++i) TypeRow(*d->LayoutGrid());
      ClickId(d, wxID_OK);
    });
    // Positions are appended to the list, so those of the previous round have to go first.
    m_ui.progressPositions.clear();
    m_doc->Layouts().SetLayoutPorts(&windows);
    m_doc->Layouts().EditProfileLayout();
    m_doc->Layouts().SetLayoutPorts(nullptr);
    EXPECT_TRUE(driver.Acted());
  };
  okWith(2);
  // Nothing is stored yet, so the two new rows are the only steps.
  EXPECT_EQ(2, m_ui.progressUpper);
  EXPECT_EQ((std::vector<int32_t>{1, 2}), m_ui.progressPositions);
  // Two stored rows go and three are written.
  okWith(1);
  ASSERT_EQ(3u, StoredRows(m_group));
  EXPECT_EQ(5, m_ui.progressUpper);
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), m_ui.progressPositions);
}

TEST_F(ProfileLayoutWindows, ARefusedOrFailedSaveKeepsTheDialogOpenAndTheStoredRows) {
  dw::CUserInterfaceScope scope(m_ui);
  // Two stored rows: the layout the failed saves must leave in place.
  for (int i = 0; i < 2; ++i) {
    // Each round reopens the stored layout and adds one row: the first OK stores one, the second
    // replaces it with two.
    ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
      TypeRow(*d->LayoutGrid());
      ClickId(d, wxID_OK);
    });
    CLayoutWindows windows(NoSupportFiles, nullptr);
    m_doc->Layouts().SetLayoutPorts(&windows);
    m_doc->Layouts().EditProfileLayout();
    m_doc->Layouts().SetLayoutPorts(nullptr);
  }
  dw::IdList stored;
  Store().GetProfilelayoutIdList(m_group, stored);
  ASSERT_EQ(2u, stored.size());

  const std::filesystem::path before = dw::test::ScratchFolder(DW_TEST_OUT) / "before.hxx";
  const std::filesystem::path after = before.parent_path() / "after.hxx";
  // Two of the four format keys are filled before the dialog opens; the file saved at the end
  // shows whether they survived the refused, the failed and the successful OK.
  Store().GetProjectObjectOriginal()->WriteSubAttribute(L"drawforms", L"sanitary.hxd");
  Store().GetProjectObjectOriginal()->WriteSubAttribute(L"drawformc", L"combined.hxd");
  bool openAfterRefusal = false, openAfterFault = false;
  int rowsAfterRefusal = 0, rowsAfterFault = 0;
  // Counts over the whole test, so it also proves that the replaced writer ran and stopped exactly
  // at the third row.
  std::size_t creates = 0;
  std::vector<std::wstring> messages;
  ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
    dw::CProfileLayoutGrid& grid = *d->LayoutGrid();
    // A row without its routes is refused by the grid's check: the dialog stays, rows and all.
    grid.AddRow();
    ClickId(d, wxID_OK);
    Pump();
    // A dialog that is still modal has not ended its loop, so the refused OK did not close it.
    openAfterRefusal = d->IsModal();
    rowsAfterRefusal = grid.GetNumberRows();
    const long last = grid.GetNumberRows() - 1;
    // Completes the refused row; without its routes the next OK would stop at the grid's check
    // again and never reach the row writer.
    grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_FIRST_ROUTE), last, 1, true, L"R1", true);
    grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_LAST_ROUTE), last, 1, true, L"R1", true);
    // The third create fails after the stored rows were deleted and two new ones made.
    d->SetRowWriter([&](CProfileDrawPage& page, int32_t group) {
      for (int i = 0; i < page.GetLayoutSize(); ++i) {
        // Counts before creating: rows one and two are made, the third returns false without a
        // record. Page "9" marks the rows made here, so leftovers can be searched for in the saved
        // file.
        if (++creates == 3) return false;
        if (Store().CreateProfilelayout(group, dw::KeyValueArray{{L"ploutpage", L"9"}}) == nullptr) return false;
      }
      return true;
    });
    ClickId(d, wxID_OK);
    Pump();
    openAfterFault = d->IsModal();
    rowsAfterFault = grid.GetNumberRows();
    // Saved while the dialog is still open and before the next OK, so this file shows the store
    // exactly as the failed save left it.
    m_doc->Files().SaveProjectFile(dw::TextFromPath(before), false);
    // Takes the failing writer away, so the last OK stores the rows in the normal way and closes
    // the dialog.
    d->SetRowWriter(nullptr);
    ClickId(d, wxID_OK);
  });
  CLayoutWindows windows(NoSupportFiles, nullptr);
  m_doc->Layouts().SetLayoutPorts(&windows);
  m_doc->Layouts().EditProfileLayout();
  m_doc->Layouts().SetLayoutPorts(nullptr);
  ASSERT_TRUE(driver.Acted());
  for (const auto& shown : m_ui.shownMessages) messages.push_back(shown.text);
  // One message from the refused row and one from the failed write; the final OK adds none.
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ(L"Failed to create longitudinal layout data.", messages[1]);
  EXPECT_TRUE(openAfterRefusal);
  // Two stored rows plus the added one; the failed save below must leave the same three in the
  // grid.
  EXPECT_EQ(3, rowsAfterRefusal);
  EXPECT_TRUE(openAfterFault);
  EXPECT_EQ(3, rowsAfterFault);
  EXPECT_EQ(3u, creates);

  // An outside reader: the project saved after the fault holds the two old rows and no page 9;
  // after OK the three rows of the group and the four format files.
  using dw::doc::test::XmllintXpath;
  // The failed OK had already deleted both old rows, so finding two of them and no page 9 means
  // the deletion and the new rows were both undone.
  EXPECT_EQ("2\n", XmllintXpath(before, "count(//profilelayout)"));
  EXPECT_EQ("0\n", XmllintXpath(before, "count(//profilelayout[ploutpage/@contents='9'])"));
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(dw::TextFromPath(after), false));
  EXPECT_EQ("3\n", XmllintXpath(after, "count(//profilelayout)"));
  // The third record is the row that was first refused and then completed; it starts at the first
  // span of R1.
  EXPECT_EQ(std::to_string(Net().Spans(m_route)[0]) + "\n",
            XmllintXpath(after, "string(//profilelayout[3]/ploutstspid/@contents)"));
  // The two keys filled above keep their files, and the two never written come out empty.
  const std::pair<const char*, const char*> formats[] = {
      {"drawforms", "sanitary.hxd"}, {"drawformv", ""}, {"drawformr", ""}, {"drawformc", "combined.hxd"}};
  for (const auto& [key, file] : formats)
    EXPECT_EQ(std::string(file) + "\n", XmllintXpath(after, std::string("string(//") + key + "/@contents)")) << key;
}

TEST_F(ProfileLayoutWindows, AYesToSaveChangesWhoseSaveFailsKeepsTheGroup) {
  dw::CUserInterfaceScope scope(m_ui);
  ASSERT_NE(0, m_doc->Layouts().CreateLayoutGroup(L"Second"));
  std::wstring chosen;
  int rows = 0;
  ModalDriver<CDlgProfileLayout> driver([&](CDlgProfileLayout* d) {
    TypeRow(*d->LayoutGrid());
    // Fails at once, so the save asked for with Yes cannot succeed and the switch has to be given
    // up.
    d->SetRowWriter([](CProfileDrawPage&, int32_t) { return false; });
    wxChoice* box = d->LayoutBox();
    box->SetSelection(box->FindString(L"Second"));
    m_ui.messageAnswers = {dw::MsgResult::Yes};
    d->OnLayoutChosen();
    // The box must be back on the old group, and the grid must still hold the typed row, since it
    // was not saved.
    chosen = box->GetStringSelection().ToStdWstring();
    rows = d->LayoutGrid()->GetNumberRows();
    // The row is still unsaved here, yet Cancel asks nothing: the two messages checked below both
    // come from the switch.
    ClickId(d, wxID_CANCEL);
  });
  CLayoutWindows windows(NoSupportFiles, nullptr);
  m_doc->Layouts().SetLayoutPorts(&windows);
  m_doc->Layouts().EditProfileLayout();
  m_doc->Layouts().SetLayoutPorts(nullptr);
  ASSERT_TRUE(driver.Acted());
  // First the question, then the report of the failed save.
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Save changes to layout?", m_ui.shownMessages[0].text);
  EXPECT_EQ(L"Failed to create longitudinal layout data.", m_ui.shownMessages[1].text);
  EXPECT_EQ(L"Default Layout", chosen);
  EXPECT_EQ(1, rows);
  EXPECT_EQ(L"OUTPROFILE", CurrentGroupName());
  EXPECT_EQ(0u, StoredRows(m_group));
}

TEST_F(ProfileLayoutWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // The three dialogs are shown together without a modal loop. They are made on the heap because
    // Destroy deletes them.
    auto* layout = new CDlgProfileLayout(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
    // The 1 is the mode that GetMode returns below; in the next dialog the third argument, 0,
    // comes back from GetSplit.
    auto* distance = new CDlgProfileLayoutCalleng(1, nullptr);
    auto* confirm = new CDlgProfileLayoutCheck(2, 5, 0, nullptr);
    // The casts give the list one common pointer type, without which the loop could not deduce it.
    for (CHxResizeDialog* dialog : {static_cast<CHxResizeDialog*>(layout), static_cast<CHxResizeDialog*>(distance),
                                    static_cast<CHxResizeDialog*>(confirm)}) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
    }
    Pump(100);
    // Column headings are checked on the grid by themselves, apart from the ClippedControls check
    // that each window gets.
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(*layout->LayoutGrid()));
    EXPECT_EQ(1, distance->GetMode());
    EXPECT_EQ(0, confirm->GetSplit());
    for (const auto& [window, name] : {std::pair<wxWindow*, std::string>{layout, "profile_layout"},
                                       std::pair<wxWindow*, std::string>{distance, "additional_distance"},
                                       std::pair<wxWindow*, std::string>{confirm, "justification_confirm"}}) {
      EXPECT_FALSE(dw::test::SaveScreenshot(window, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(window)) << name << suffix;
    }
    layout->Destroy();
    distance->Destroy();
    confirm->Destroy();
    // Lets the queued deletions happen, so no window of this language is left when the next one is
    // set.
    Pump();
  }
}

}  // namespace
