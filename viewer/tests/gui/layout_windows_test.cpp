// The layout dialogs as windows over the section project: each dialog in Japanese and English
// with no cut label, the frame's Layout, Layout Group and Refresh commands end to end, the
// document opening the layout dialog for a group without rows, and the keys and controls whose
// rules live in the windows (Ctrl+U in the grid dialog, the target dialog's groups, a cancelled
// format file choice).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "grid/ug_window.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/dialogs/fig_form_dialogs.h"
#include "viewer/dialogs/layout_dialogs.h"
#include "viewer/dialogs/layout_group_dialogs.h"
#include "viewer/dialogs/range_dialogs.h"
#include "viewer/main_frame.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/ravid_view.h"
#include "viewer/tests/viewer_fixture.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace vw = dw::viewer;
using dw::test::ClickId;
using dw::test::ModalDriver;
using dw::test::Pump;

// The fixture holds the section project in a store and has helpers to write it out as a file, to
// build a support folder and to look into a store. The dialog tests work on the store directly;
// the frame tests further down save it first and open the file.
class LayoutWindows : public vw::test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
  }
  // The section project saved as a file of its own with its format beside it.
  fs::path SavedProject(CObjectManager& from) {
    const fs::path path = folder / "layout.hxx";
    std::wstring error;
    // EXPECT is used because the helper returns a path: the ASSERT macros return without a value
    // and compile only in void functions.
    EXPECT_TRUE(dw::SavePipeDataFile(from, dw::TextFromPath(path), 16, error));
    // The project names its format as plain sample.hxd, without a folder, so the file must lie
    // next to the saved project. Overwriting lets the helper run more than once in a folder.
    fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd", folder / "sample.hxd",
                  fs::copy_options::overwrite_existing);
    return path;
  }
  // Points the document at the source support folder itself, unlike Support, which builds a small
  // installed folder tree for the dialogs.
  void FrameContext(vw::RavidDocContext& context) {
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = dw::TextFromPath(support);
    context.systemSettingFile = dw::TextFromPath(support / "hxsys.ini");
    context.quickViewFile = dw::TextFromPath(support / "zudata_view.hxd");
  }
  // A support folder with the fixture's format in the "form" folder beside it, as installed.
  std::wstring Support() {
    fs::create_directories(folder / "support");
    // The form folder is a sibling of the support folder, not inside it, while the returned path
    // names the support folder.
    fs::create_directories(folder / "form");
    fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd", folder / "form" / "sample.hxd",
                  fs::copy_options::overwrite_existing);
    return dw::TextFromPath(folder / "support");
  }
  // Returns 0 when no group has the name, and the first match otherwise.
  int32_t GroupNamed(CObjectManager& in, const std::wstring& name) {
    dw::IdList groups;
    in.GetProfilearangIdList(groups);
    for (int32_t id : groups)
      if (in.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == name) return id;
    return 0;
  }
  // Counts the layout rows held by the given store, so rows that exist only in an open dialog are
  // not included.
  size_t StoredRows(CObjectManager& in, int32_t group) {
    dw::IdList rows;
    in.GetProfilelayoutIdList(group, rows);
    return rows.size();
  }

  CObjectManager store;
};

TEST_F(LayoutWindows, EveryLayoutDialogInBothLanguagesCutsNoLabel) {
  const int32_t group = GroupNamed(store, L"OUTPROFILE");
  ASSERT_NE(group, 0);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // The language is set before the dialogs are built, so their titles and labels are made in it.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    auto* layout = new CRvDrawLayoutDlg(nullptr, Support());
    ASSERT_TRUE(layout->Create(&store));
    EXPECT_EQ(dw::FromWx(layout->GetTitle()), vw::LoadRavidString(vw::IDS_DLG_LAYOUT_TITLE) + L" - OUTPROFILE");
    // The dialog was created on the stored group by itself, and in this case the group button
    // stays hidden.
    EXPECT_FALSE(layout->FindWindow(CRvDrawLayoutDlg::IDC_GROUP)->IsShown());
    auto* range = new CRvDrawLayoutRangeDlg(nullptr);
    ASSERT_TRUE(range->Load(&store, group));
    auto* digits = new CRvDrawFigDlg(nullptr, &store);
    ASSERT_TRUE(digits->Create());
    vw::CDrawFormModel paths;
    ASSERT_TRUE(paths.Load(store));
    auto* groups = new CPaRangDlg(nullptr, &store);
    ASSERT_TRUE(groups->Prepare());
    // Pairs each dialog with the name of its screenshot. Those that need data were loaded above,
    // where a failure stops the test before a half-filled window is measured.
    const std::vector<std::pair<wxDialog*, std::string>> dialogs = {
        {layout, "layout_110"},
        {range, "range_placement_109"},
        {new CSeekTergetDlg(nullptr, vw::RvInitialTargets()), "target_107"},
        {digits, "value_digits_111"},
        {new CDrawFormDlg(nullptr, paths), "format_files_102"},
        {groups, "layout_groups_106"},
        {new CDrawLayoutCheckDlg(nullptr, 2, 3), "relayout_check_103"},
        {new CDrawLayoutAddlengDlg(nullptr), "additional_distance_104"},
        {new CRangNameDlg(nullptr), "layout_name_108"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->Show();
      // Gives the window time to lay itself out and paint; otherwise the screenshot and the label
      // check would see an unfinished window.
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      // The dialogs were made with new and are shown without a modal loop. Destroy hands them to
      // wxWidgets for deletion, and the Pump after the loop lets that happen before the next
      // language starts.
      dialog->Destroy();
    }
    Pump();
  }
  // The formats were found: no dialog had anything to tell.
  EXPECT_EQ(Shown(), std::vector<std::wstring>{});
}

// Every heading of the layout grid shows whole in both languages: its text in the font the
// headings are drawn in, beside the sort arrow any column may get and the mark of a fixable one.
TEST_F(LayoutWindows, TheLayoutGridsHeadingsShowWholeInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    auto* dialog = new CRvDrawLayoutDlg(nullptr, Support());
    ASSERT_TRUE(dialog->Create(&store));
    dialog->Show();
    Pump(100);
    vw::CDrawLayoutGrid& grid = dialog->Model().Grid();
    wxGrid* shown = dialog->GetGridWindow()->GetGrid();
    // The width of the arrow depends on the height of the heading row, so it is asked for and not
    // assumed.
    const int arrow = dw::UGSortArrowWidth(grid.GetTH_Height());
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
      const std::wstring heading = grid.QuickGetText(col, -1);
      // Only fixable columns carry the mark, so only they need its 14 pixels.
      const int mark = grid.Columns()[static_cast<size_t>(col)].fixable ? 14 : 0;
      wxClientDC dc(shown->GetGridColLabelWindow());
      // A new device context does not use the grid's heading font by itself; without this line the
      // text would be measured in another font.
      dc.SetFont(shown->GetLabelFont());
      // The parts add up to the width needed: a text of 60, an arrow of 10, a mark of 14 and the
      // margin of 4 ask for a column of at least 88 pixels.
      const int needed = dc.GetTextExtent(dw::ToWx(heading)).GetWidth() + arrow + mark + 4;
      EXPECT_LE(needed, shown->GetColSize(col)) << dw::platform::text::ToUtf8(heading);
    }
    dialog->Destroy();
    Pump();
  }
}

TEST_F(LayoutWindows, TheGridDialogGrowsItsGridAndMovesItsButtonsByTheirCodes) {
  CRvDrawLayoutDlg dialog(nullptr, Support());
  ASSERT_TRUE(dialog.Create(&store));
  dialog.Show();
  Pump(100);
  // The rectangles are copied before the resize, so the checks compare real shifts and do not
  // depend on the dialog's starting size.
  const wxRect grid = dialog.GetGridWindow()->GetRect();
  const wxRect confirm = dialog.FindWindow(CRvDrawLayoutDlg::IDC_CONFIRM)->GetRect();
  const wxRect automatic = dialog.FindWindow(CRvDrawLayoutDlg::IDC_AUTOMATIC)->GetRect();
  const wxRect ok = dialog.FindWindow(wxID_OK)->GetRect();
  dialog.SetSize(dialog.GetSize() + wxSize(100, 80));
  Pump(100);
  // The grid takes up the whole growth of 100 by 80, which is why the buttons below it have to
  // move by the same amounts.
  EXPECT_EQ(dialog.GetGridWindow()->GetRect().GetSize(), grid.GetSize() + wxSize(100, 80));
  // Code 2 moves down only, code 3 right and down.
  EXPECT_EQ(dialog.FindWindow(CRvDrawLayoutDlg::IDC_CONFIRM)->GetRect().GetPosition(), confirm.GetPosition() + wxPoint(0, 80));
  EXPECT_EQ(dialog.FindWindow(CRvDrawLayoutDlg::IDC_AUTOMATIC)->GetRect().GetPosition(),
            automatic.GetPosition() + wxPoint(100, 80));
  EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetRect().GetPosition(), ok.GetPosition() + wxPoint(100, 80));
  dialog.Destroy();
}

TEST_F(LayoutWindows, CtrlUAndCtrlDMoveTheCurrentRowAndEnterStaysWithTheEditor) {
  CRvDrawLayoutDlg dialog(nullptr, Support());
  ASSERT_TRUE(dialog.Create(&store));
  dialog.Show();
  Pump(100);
  vw::CDrawLayoutGrid& grid = dialog.Model().Grid();
  ASSERT_GE(grid.GetNumberRows(), 2);
  // The row is followed by its key, because its row number is what the move changes.
  const int32_t second = grid.GetRowKey(1);
  grid.GotoCell(vw::kLayoutColPage, 1);
  // Sends a key event straight to the dialog's handler, with no real keyboard involved. The char
  // hook is the event a dialog receives before the focused control handles the key.
  auto press = [&](int code, bool ctrl) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetControlDown(ctrl);
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
    Pump(50);
  };
  press('U', true);
  EXPECT_EQ(grid.GetRowKey(0), second);
  EXPECT_EQ(grid.GetCurrentRow(), 0);
  // The order column was renumbered with the move: the moved row now comes first.
  EXPECT_EQ(grid.LayoutOf(0)->GetOrder(), 1);
  press('D', true);
  EXPECT_EQ(grid.GetRowKey(1), second);
  // Enter in the cell editor finishes the edit; the dialog stays open.
  grid.GotoCell(vw::kLayoutColPage, 0);
  grid.StartEdit();
  Pump(50);
  // The editor has the focus after StartEdit. The Enter event is sent there, and a char hook event
  // travels up through the parents, so the dialog gets its chance to react as it would with a real
  // key.
  wxWindow* focus = wxWindow::FindFocus();
  ASSERT_NE(focus, nullptr);
  wxKeyEvent enter(wxEVT_CHAR_HOOK);
  enter.m_keyCode = WXK_RETURN;
  enter.SetEventObject(focus);
  focus->GetEventHandler()->ProcessEvent(enter);
  Pump(50);
  EXPECT_TRUE(dialog.IsShown());
  // Both results matter: the edit has ended, and the same Enter was not taken as the dialog's OK.
  EXPECT_FALSE(grid.IsEditing());
  dialog.Destroy();
}

TEST_F(LayoutWindows, EachDialogRoutesOnlyTheCommandsItMapsAndTheDigitsDialogNeedsANetwork) {
  CRvDrawLayoutDlg layout(nullptr, Support());
  ASSERT_TRUE(layout.Create(&store));
  CRvDrawFigDlg digits(nullptr, &store);
  ASSERT_TRUE(digits.Create());
  // Both grids stand on row 1, which has a row above it, so a disabled Move Up in the digits
  // dialog cannot come from the position.
  layout.Model().Grid().GotoCell(vw::kLayoutColPage, 1);
  digits.Model().Grid().GotoCell(vw::kFigColDigits, 1);
  // Moves are the page-layout and range dialogs' only; Fixed/Unfixed the page-layout dialog's.
  EXPECT_TRUE(layout.IsGridCommandEnabled(vw::kRvCmdMoveUp));
  EXPECT_FALSE(digits.IsGridCommandEnabled(vw::kRvCmdMoveUp));
  EXPECT_FALSE(digits.IsGridCommandEnabled(vw::kRvCmdFix));
  const int32_t key = digits.Model().Grid().GetRowKey(1);
  // The command is run although it is disabled: a dialog that does not map it must ignore the call
  // and not merely grey out the menu entry. The unchanged key shows that no row moved.
  digits.RunGridCommand(vw::kRvCmdMoveUp);
  EXPECT_EQ(digits.Model().Grid().GetRowKey(1), key);
  // Fix applies to the cell's column, so the current cell is put in the datum height column, which
  // can be fixed.
  layout.Model().Grid().GotoCell(vw::kLayoutColDlHeight, 1);
  EXPECT_TRUE(layout.IsGridCommandEnabled(vw::kRvCmdFix));
  // The starting state is read and not assumed, since the command toggles: the first run must flip
  // it and the second must bring it back.
  const bool fixed = layout.Model().Grid().LayoutOf(1)->IsDlFix();
  layout.RunGridCommand(vw::kRvCmdFix);
  EXPECT_NE(layout.Model().Grid().LayoutOf(1)->IsDlFix(), fixed);
  layout.RunGridCommand(vw::kRvCmdFix);
  EXPECT_EQ(layout.Model().Grid().LayoutOf(1)->IsDlFix(), fixed);

  // Without networks: message 1102 and no dialog.
  CObjectManager empty;
  CRvDrawFigDlg none(nullptr, &empty);
  // Here the refusal goes through the dialog's own warning path, so it arrives in Shown as text
  // and not as an id.
  EXPECT_FALSE(none.Create());
  EXPECT_EQ(Shown(), std::vector<std::wstring>{vw::LoadRavidString(vw::IDS_WEB_DATA_FAILED)});
}

TEST_F(LayoutWindows, TheTargetDialogsGroupsFollowTheirRefineBoxes) {
  dw::SetUiLanguage(dw::Language::English);
  CSeekTergetDlg dialog(nullptr, vw::RvInitialTargets());
  // Refine by cover is clear: its whole group is disabled, the box itself is not.
  for (int id : {10083, 10085, 10086, 10087, 10088, 10089, 10090, 10091, 10092, 10093})
    EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
  EXPECT_TRUE(dialog.FindWindow(vw::IDC_TARGET_REFINE_COVER)->IsEnabled());
  // OnCheck is called directly, so the rule is tested without depending on mouse events.
  dialog.OnCheck(vw::IDC_TARGET_REFINE_COVER, true);
  for (int id : {10083, 10085, 10086, 10087, 10088, 10089, 10090, 10091, 10092, 10093})
    EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
  // The pair as the window shows it: clearing "Main line" checks "Branch line".
  dialog.OnCheck(vw::IDC_TARGET_MAIN, false);
  EXPECT_TRUE(dynamic_cast<wxCheckBox*>(dialog.FindWindow(vw::IDC_TARGET_BRANCH))->GetValue());
  // Targets is filled from the controls by this call, so it must come before the values are read.
  // The refine box was set above, hence bCovering is 1 as well.
  EXPECT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(dialog.Targets().bBranchLine, 1);
  EXPECT_EQ(dialog.Targets().bCovering, 1);
}

// The automatic placement's ranges: a row inserted for the network a stored range takes whole is
// refused on OK with a box naming the network and both rows; the dialog stays and nothing is
// stored.
TEST_F(LayoutWindows, ARangeInsertedForAPlacedNetworkIsRefusedOnOk) {
  // The message is compared word for word further down, so the language must be fixed.
  dw::SetUiLanguage(dw::Language::English);
  const int32_t group = GroupNamed(store, L"OUTPROFILE");
  ASSERT_NE(group, 0);
  dw::IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  int32_t area = 0;
  // The stored range gives a network but no route numbers, so it covers the whole network, and a
  // second row for that network must overlap it.
  ASSERT_TRUE(store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(webs.front()))}, &area));
  CRvDrawLayoutRangeDlg dialog(nullptr);
  ASSERT_TRUE(dialog.Load(&store, group));
  bool openAfterOk = false;
  const int result = dw::test::RunModal<CRvDrawLayoutRangeDlg>(dialog, [&](CRvDrawLayoutRangeDlg* d) {
    // The stored range is row 0. Inserting after it makes the new row the second one, which the
    // message calls row 2 because it counts from 1.
    d->Grid().GotoCell(1, 0);
    d->Grid().OnInsertRow();
    ClickId(d, wxID_OK);
    Pump();
    // Taken inside the callback: after Cancel the dialog is no longer modal, and the check would
    // say nothing about OK.
    openAfterOk = d->IsModal();
    // OK was refused, so only Cancel ends the modal loop and lets RunModal return.
    ClickId(d, wxID_CANCEL);
  });
  EXPECT_EQ(wxID_CANCEL, result);
  EXPECT_TRUE(openAfterOk);
  const std::wstring name = store.GetWebObjectOriginal(webs.front())->GetSubAttribute(L"webname");
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Row 2 names the network \"" + name +
                                               L"\" again, over the stretch of row 1: each route would be laid out twice. "
                                               L"Change the route numbers of one of the rows or delete it."});
  dw::IdList areas;
  store.GetProfileareaIdList(group, areas);
  // The list must hold just the range made above, so the refused row left nothing in the store.
  EXPECT_EQ(areas, (dw::IdList{area}));
}

TEST_F(LayoutWindows, ACancelledFormatChoiceLeavesTheEditAndOkTakesWhatWasTyped) {
  vw::CDrawFormModel paths;
  ASSERT_TRUE(paths.Load(store));
  // Gives the edit a known text before the dialog is built, so that a cancelled choice that
  // cleared or replaced it would show.
  paths.paths[1] = L"/old/storm.hxd";
  CDrawFormDlg dialog(nullptr, paths);
  chooser.answers.clear();
  dw::test::Click(dialog.FindWindow(CDrawFormDlg::BrowseIds()[1]));
  // Proves that the button did open the chooser; without this, a dead button would pass the
  // unchanged-path check too.
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(dw::FromWx(dialog.Edit(1)->GetValue()), L"/old/storm.hxd");
  chooser.answers = {L"/new/storm.hxd"};
  dw::test::Click(dialog.FindWindow(CDrawFormDlg::BrowseIds()[1]));
  EXPECT_EQ(dw::FromWx(dialog.Edit(1)->GetValue()), L"/new/storm.hxd");
  dialog.Edit(4)->SetValue("typed/vacuum.hxd");
  // Typed text is only in the edit controls until this call moves it to the model, so saving first
  // would store the old paths.
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  ASSERT_TRUE(dialog.Model().Save(store));
  EXPECT_EQ(store.GetProjectObjectOriginal()->GetSubAttribute(L"drawformr"), L"/new/storm.hxd");
  EXPECT_EQ(store.GetProjectObjectOriginal()->GetSubAttribute(L"drawformvs"), L"typed/vacuum.hxd");
}

// Runs the whole main frame on a saved project. A test calls Open, then sends menu commands with
// Run. Dialogs opened on the way are answered by a ModalDriver, which has to exist before the call
// that opens the dialog.
class LayoutFrame : public LayoutWindows {
 protected:
  void Open(const fs::path& path) {
    FrameContext(context);
    settingsValues.windowRect = {0, 0, 900, 700};
    frame = new CMainFrame(settingsValues, context);
    frame->Show();
    Pump(50);
    ASSERT_TRUE(frame->OpenDocumentFile(dw::TextFromPath(path)));
    Pump(100);
  }
  void TearDown() override {
    // Close with true cannot be vetoed, so a modified document does not keep the frame open. The
    // frame is not deleted here because wxWidgets does that; the Pump gives it time before the
    // base fixture is taken down.
    if (frame) frame->Close(true);
    Pump();
    LayoutWindows::TearDown();
  }
  // Sends the menu command directly to the frame. If the command opens a modal dialog,
  // ProcessEvent returns only after that dialog has closed.
  void Run(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(command);
    Pump(50);
  }
  vw::RavidSettings settingsValues;
  vw::RavidDocContext context;
  CMainFrame* frame = nullptr;
};

TEST_F(LayoutFrame, LayoutOkRebuildsThePagesFromPageOneWithTheEditedRows) {
  Open(SavedProject(store));
  vw::CRavidDoc& doc = frame->Document();
  ASSERT_EQ(doc.GetPageCount(), 3);
  // Menu entries get their state from update events, so these must run before the enabled flags
  // are read.
  frame->UpdateWindowUI();
  EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_LAYOUT));
  EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_LAYOUT_GROUP));
  EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_REFRESH));
  // Leaves page 1 first; otherwise the later check that OK returns to page 1 would pass without
  // any change.
  frame->GoToPage(2, true);
  ModalDriver<CRvDrawLayoutDlg> driver([](CRvDrawLayoutDlg* dialog) {
    vw::CDrawLayoutGrid& grid = dialog->Model().Grid();
    // The project fills three pages, so moving its last row to page 4 has to give a fourth page,
    // and the status bar then reads 1 / 4.
    const long last = grid.GetNumberRows() - 1;
    // The last row goes to a page of its own.
    ASSERT_TRUE(grid.SetCellValue(vw::kLayoutColPage, last, 1, grid.GetRowKey(last), L"4"));
    ClickId(dialog, wxID_OK);
  });
  Run(CMainFrame::ID_LAYOUT);
  // Without this check a command that opened no dialog would only be noticed through the later,
  // less telling failures.
  ASSERT_TRUE(driver.Acted());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetPageCount(), 4);
  EXPECT_EQ(doc.GetCurrentPage(), 1);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(4), "1 / 4");
}

TEST_F(LayoutFrame, LayoutGroupNewCopiesTheRowsAndOkMakesItTheProjectsGroup) {
  // The group list starts on the project's stored name, which New copies.
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"OUTPROFILE");
  Open(SavedProject(store));
  vw::CRavidDoc& doc = frame->Document();
  const int32_t out = GroupNamed(doc, L"OUTPROFILE");
  ModalDriver<CPaRangDlg> driver([](CPaRangDlg* dialog) {
    // The inner driver is set up before OnNew because the name dialog opens, and has to be
    // answered, inside that call.
    ModalDriver<CRangNameDlg> name([](CRangNameDlg* named) {
      named->Edit()->SetValue("SECOND");
      ClickId(named, wxID_OK);
    });
    dialog->OnNew();
    EXPECT_EQ(dw::FromWx(dialog->Current()->GetValue()), L"SECOND");
    EXPECT_NE(dialog->List()->FindString("SECOND"), wxNOT_FOUND);
    ClickId(dialog, wxID_OK);
  });
  Run(CMainFrame::ID_LAYOUT_GROUP);
  ASSERT_TRUE(driver.Acted());
  const int32_t second = GroupNamed(doc, L"SECOND");
  ASSERT_NE(second, 0);
  // The new group must hold as many rows as the one it was copied from, so a group with only a
  // name does not pass.
  EXPECT_EQ(StoredRows(doc, second), StoredRows(doc, out));
  EXPECT_EQ(doc.GetProjectObjectOriginal()->GetSubAttribute(L"curparangname"), L"SECOND");
  EXPECT_TRUE(doc.IsModified());
  // The copied rows give the same three pages, so the count alone cannot tell the groups apart;
  // the project's stored group name above does that.
  EXPECT_EQ(doc.GetPageCount(), 3);
  EXPECT_EQ(doc.GetCurrentPage(), 1);
}

TEST_F(LayoutFrame, RefreshShowsTheChangedFileOnTheSamePageNumber) {
  const fs::path path = SavedProject(store);
  Open(path);
  vw::CRavidDoc& doc = frame->Document();
  frame->GoToPage(2, true);
  // Web id and status text are noted before the file changes, so the test can rename the network
  // shown on page 2 and then see its text change.
  const int32_t web = doc.GetCurrentWebId();
  const wxString before = frame->GetStatusBar()->GetStatusText(2);
  // Another program renames the web in the file.
  CObjectManager other;
  std::wstring message;
  // A second store reads the same file and writes it back, so the open document still holds the
  // old name until Refresh runs.
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(other, dw::TextFromPath(path), message, false));
  other.GetWebObjectOriginal(web)->WriteSubAttribute(L"webname", L"Renamed web");
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(other, dw::TextFromPath(path), 16, error));
  Run(CMainFrame::ID_REFRESH);
  // Refresh reads the file again but keeps the page number; falling back to page 1 would lose the
  // user's place.
  EXPECT_EQ(doc.GetCurrentPage(), 2);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(4), "2 / 3");
  EXPECT_NE(frame->GetStatusBar()->GetStatusText(2), before);
  EXPECT_TRUE(frame->GetStatusBar()->GetStatusText(2).Contains("Renamed web")) << frame->GetStatusBar()->GetStatusText(2);
  EXPECT_EQ(doc.GetWebObjectOriginal(web)->GetSubAttribute(L"webname"), L"Renamed web");
  // The page must also have drawing entities again, since a right page number over an empty page
  // would pass the checks before this one.
  EXPECT_GT(doc.GetPage(2)->GetEntSize(), 0);
}

TEST_F(LayoutFrame, AGroupWithoutRowsOpensTheLayoutDialogAndItsRowsMakeThePages) {
  const int32_t out = GroupNamed(store, L"OUTPROFILE");
  dw::IdList rows;
  store.GetProfilelayoutIdList(out, rows);
  // Deletes by a list of ids read beforehand, so removing rows from the store does not disturb the
  // loop.
  for (int32_t id : rows) ASSERT_TRUE(store.DeleteProfilelayoutObject(id));
  const fs::path path = SavedProject(store);
  // The driver stands before Open because loading a group without rows opens the layout dialog
  // during the load itself.
  ModalDriver<CRvDrawLayoutDlg> driver([](CRvDrawLayoutDlg* dialog) {
    EXPECT_EQ(dialog->Model().Grid().GetNumberRows(), 0);
    ClickId(dialog, CRvDrawLayoutDlg::IDC_INSERT_ROW);
    EXPECT_EQ(dialog->Model().Grid().GetNumberRows(), 1);
    // OK stores the single row typed into the dialog, and the document builds its one page from
    // it.
    ClickId(dialog, wxID_OK);
  });
  Open(path);
  ASSERT_TRUE(driver.Acted());
  vw::CRavidDoc& doc = frame->Document();
  EXPECT_TRUE(doc.ArePagesReady());
  EXPECT_EQ(doc.GetPageCount(), 1);
  EXPECT_EQ(StoredRows(doc, out), 1u);
  // The file on disk has no rows for this group, so a document that now holds one has to count as
  // changed.
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
