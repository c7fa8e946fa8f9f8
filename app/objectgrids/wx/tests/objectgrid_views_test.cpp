// The area and household view and the external inflow view in the main window over a project
// document: their titles, context categories and column sets; whole rows copied and pasted
// through the main window's commands; the line moves off in the area view; a deletion through
// another view closing the area view; the inflow view's three sheets, its coefficient-set
// button opening dialog 822, the state of Select Pipe Section Code; and screenshots (the area
// grid with its drop list open, the inflow grid's three sheets) in both languages.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/document/doc_catalogues.h"
#include "app/document/tests/network_fixture.h"
#include "app/objectgrids/area_grid.h"
#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/wx/inareaset_dialog.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "entities/flow/hx_inflow.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

wxIMPLEMENT_DYNAMIC_CLASS(CDataViewTestDoc, wxDocument);

namespace objectgrid_views_test {

using dw::doc::test::CNetworkBuilder;
using dw::objectgrids::CAreaGrid;
using dw::objectgrids::CDlgInareaset;
using dw::objectgrids::CInflowGrid;
using dw::IdList;
using dw::KeyValueArray;
using dw::UGCT_BUTTONCLICK;


class ObjectGridViews : public DataViewWindows {
 protected:
  // A web of the disposal type and area-set unit with coefficient sets 1-3 and a route of
  // three spans, the first span holding area sets 1 and 2 and the second set 1.
  void Open(dw::Language language, int32_t disposalType, int32_t spanUnit) {
    RegisterObjectGridViews();
    OpenWindows(language, wxSize(1100, 700), 32803, CLASSINFO(CAreaView), L"Software\\DrainWright\\Tests\\ObjectViews");
    if (HasFatalFailure()) return;
    AddView(32798, CLASSINFO(CInflowView));
    CObjectManager& store = *doc->core.GetObjectManager();
    CNetworkBuilder net(store);
    net.Project();
    doc->web = net.Web(L"W");
    store.GetWebObjectOriginal(doc->web)->SetDisposalType(disposalType);
    store.GetWebObjectOriginal(doc->web)->WriteSubAttributeInt(L"wbareasetflg", spanUnit);
    const wchar_t* comments[] = {L"Houses", L"Shops", L""};
    for (int number = 1; number <= 3; ++number) {
      CRaitoSet* set = dw::doc::test::Add<CRaitoSet>(store, net.Next());
      set->WriteSubAttributeInt(L"rtnumber", number);
      set->WriteSubAttribute(L"rtscomment", comments[number - 1]);
    }
    main = net.Route(doc->web, L"1", {10, 20, 30});
    spans = net.Spans(main);
    areaSets = {static_cast<int32_t>(net.AreaSet(spans[0], L"1", 1.25)->GetObjectId()),
                static_cast<int32_t>(net.AreaSet(spans[0], L"2", 0.5)->GetObjectId()),
                static_cast<int32_t>(net.AreaSet(spans[1], L"1", 2)->GetObjectId())};
    doc->core.SetCurWebId(doc->web);
    dw::test::Pump(50);
  }
  bool Enabled(CHxGridView* view, int32_t command) {
    wxUpdateUIEvent update(ToolkitCommandId(command));
    update.SetEventObject(view->GetFrame());
    update.Enable(true);
    view->GetFrame()->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  std::wstring PageTitle(size_t page) { return frame->GetDocumentTabs()->GetPageText(page).ToStdWstring(); }

  int32_t main = 0;
  std::vector<int32_t> spans, areaSets;
};

TEST_F(ObjectGridViews, AreaViewPastesWholeRowsAndClosesWhenItsLastAreaSetGoes) {
  Open(dw::Language::English, 0, 1);
  auto* view = OpenView<CAreaView>(32803);
  ASSERT_NE(view, nullptr);
  auto* grid = view->AreaGrid();
  EXPECT_EQ(view->GetContextCategoryId(), 33215);
  EXPECT_EQ(view->GetGridSettingsId(0), 2601);
  ASSERT_EQ(frame->GetDocumentTabs()->GetPageCount(), 1u);
  EXPECT_EQ(PageTitle(0).rfind(L"Area data", 0), 0u) << PageTitle(0);
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_FALSE(Enabled(view, 32973));
  EXPECT_FALSE(Enabled(view, 32976));

  // The first row copied as a whole row and pasted after itself: the copy keeps its span and
  // area and takes the span's free coefficient set 3.
  grid->GotoRow(0);
  grid->SelectRowAt(0);
  ASSERT_TRUE(grid->IsHighlightRow());
  EXPECT_FALSE(Enabled(view, 57635));  // no Cut of whole rows
  ASSERT_TRUE(Command(57634));
  grid->SelectRowAt(0);
  EXPECT_TRUE(Enabled(view, 57637));
  ASSERT_TRUE(Command(57637));
  ASSERT_EQ(grid->GetNumberRows(), 4);
  CAreaSet* copy = grid->Model().RecordAt(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<int32_t>(copy->GetSpanId()), spans[0]);
  EXPECT_EQ(copy->GetSubAttribute(L"asratiosetnum"), L"3");
  EXPECT_DOUBLE_EQ(copy->GetSubAttributeDouble(L"asarea", 0), 1.25);
  EXPECT_EQ(copy->GetSubAttribute(L"order"), L"2");
  EXPECT_TRUE(doc->core.IsModified());
  // Every set of the first span used: nothing more pastes from it.
  grid->SelectRowAt(0);
  EXPECT_FALSE(Enabled(view, 57637));

  // Another view deletes every area set: the last deletion closes this view.
  for (long row = grid->Model().GetRowCount() - 1; row >= 0; --row) {
    const int32_t id = grid->Model().IdAt(row);
    CHxAreaSet gone(Store().GetAreaSetObjectOriginal(id));
    ASSERT_TRUE(Store().DeleteAreaSetObject(id));
    doc->core.BroadcastHint(nullptr, dw::doc::kHintDeleting | dw::doc::kHintAreaSet, &gone);
    dw::test::Pump(20);
  }
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 0u);
}

TEST_F(ObjectGridViews, AreaViewRefreshTakesNewCoefficientSets) {
  Open(dw::Language::English, 1, 0);
  auto* view = OpenView<CAreaView>(32803);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetGridSettingsId(0), 2602);
  EXPECT_EQ(PageTitle(0).rfind(L"number of households data", 0), 0u) << PageTitle(0);
  CRaitoSet* added = dw::doc::test::Add<CRaitoSet>(Store(), 5000);
  added->WriteSubAttributeInt(L"rtnumber", 4);
  added->WriteSubAttribute(L"rtscomment", L"School");
  EXPECT_EQ(view->AreaGrid()->Model().GetRatiosetList().size(), 3u);
  ASSERT_TRUE(Command(32905));
  EXPECT_EQ(view->AreaGrid()->Model().GetRatiosetList().size(), 4u);
  EXPECT_NE(view->AreaGrid()->Model().GetDropListText().find(L"School\n"), std::wstring::npos);
}

TEST_F(ObjectGridViews, InflowViewSheetsButtonAndPipeCodeState) {
  Open(dw::Language::English, 2, 0);
  const int32_t inflow = static_cast<int32_t>(
      Store().CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"1")})->GetObjectId());
  Store().DeleteAreaInqInareaset(inflow);
  Store().CreateInareaset(inflow, KeyValueArray{CKeyValue(L"iasratiosetnum", L"1"), CKeyValue(L"iasarea", L"1.5")});
  auto* view = OpenView<CInflowView>(32798);
  ASSERT_NE(view, nullptr);
  auto* grid = view->InflowGrid();
  EXPECT_EQ(view->GetContextCategoryId(), 33210);
  EXPECT_EQ(view->GetSheetCount(), 3);
  EXPECT_EQ(grid->GetNumberSheets(), 3);
  EXPECT_EQ(view->GetGridSettingsId(0), 2615);
  EXPECT_EQ(view->GetGridSettingsId(2), 2617);
  EXPECT_EQ(PageTitle(0).rfind(L"External inflow data", 0), 0u) << PageTitle(0);
  EXPECT_EQ(view->GetCurrentRouteId(), main);

  // Select Pipe Section Code: on while only the pipe-code column is selected.
  int codeCol = -1, setCol = -1;
  for (int col = 0; col < grid->GetNumberCols(); ++col) {
    if (grid->GetColumn(0, col)->heading == 2089) codeCol = col;
    if (grid->GetColumn(0, col)->heading == 2130) setCol = col;
  }
  ASSERT_GE(codeCol, 0);
  ASSERT_GE(setCol, 0);
  grid->GotoCell(codeCol, 0);
  EXPECT_TRUE(Enabled(view, 32877));
  EXPECT_FALSE(Enabled(view, 32870));
  grid->GotoCell(1, 0);
  EXPECT_FALSE(Enabled(view, 32877));

  // The coefficient-set button: a set added in dialog 822 reaches the store after OK.
  dw::test::ModalDriver<CDlgInareaset> driver([](CDlgInareaset* dialog) {
    wxCommandEvent add(wxEVT_MENU, CDlgInareaset::kAddRow);
    dialog->ProcessWindowEvent(add);
    wxCommandEvent ok(wxEVT_MENU, wxID_OK);
    dialog->ProcessWindowEvent(ok);
  });
  EXPECT_TRUE(grid->OnCellTypeNotify(0, setCol, 0, UGCT_BUTTONCLICK, 0));
  EXPECT_TRUE(driver.Acted());
  IdList ids;
  Store().GetInareasetIdList(inflow, ids);
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_EQ(grid->QuickGetText(setCol, 0), L"Houses,Shops");
  EXPECT_TRUE(doc->core.IsModified());
}

// Edit Coefficient Set (32788) of the area view's context menu is the program's command: the
// grid leaves it to the window's hosts, so it reaches the application's handler once.
TEST_F(ObjectGridViews, AreaViewContextMenuEditCoefficientSetReachesTheApplication) {
  Open(dw::Language::English, 0, 1);
  auto* view = OpenView<CAreaView>(32803);
  ASSERT_NE(view, nullptr);
  int opened = 0;
  auto handler = [&opened](wxCommandEvent&) { ++opened; };
  wxTheApp->Bind(wxEVT_MENU, handler, ToolkitCommandId(32788));
  view->AreaGrid()->GotoCell(1, 0);
  view->GetGridWindow()->RouteMenuCommand(1, 0, dw::UG_GRID, 32788);
  wxTheApp->Unbind(wxEVT_MENU, handler, ToolkitCommandId(32788));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(view->AreaGrid()->GetNumberRows(), 3);
}

// The pipe-section catalogue answering with a code, or Cancel.
class CPipeCodeChooser : public dw::doc::ICatalogueDialogs {
 public:
  std::wstring code;
  int asked = 0;
  int32_t SelectPipeSection(CHxPipeData&, const dw::doc::CPipeTemplates&, std::wstring& chosen, bool& changed) override {
    ++asked;
    changed = false;
    chosen = code;
    return code.empty() ? dw::doc::kDialogCancel : dw::doc::kDialogOk;
  }
  int32_t EditManholes(std::vector<CHxManhole*>&, const CHxManhole&, std::wstring&, int32_t&) override {
    return dw::doc::kDialogCancel;
  }
};

// Select Pipe Section Code (32877) and Auto-generate Strings (32870) as the main window sends
// them to the inflow view: the chosen code goes into every selected row's cell (Cancel writes
// nothing); the leader texts come from the settings file's active note set, once per row, and
// the document becomes modified.
TEST_F(ObjectGridViews, InflowViewPipeCodeAndAutoStringsThroughTheWindow) {
  Open(dw::Language::English, 2, 0);
  for (const wchar_t* flow : {L"0.125", L"2"})
    Store().CreateFixInq(main, KeyValueArray{CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxinq", flow)});
  const std::filesystem::path ini = dw::test::ScratchFolder(DW_TEST_OUT) / "hxsys.ini";
  std::ofstream(ini) << "[FixinqControl]\nActiveNoteEx=1\n[FixinqNotesEx1]\nFixinqMacro=Q=[M:FIXINQQR]\n"
                        "FixinqQrFig=3\n";
  CPipeCodeChooser catalogue;
  doc->core.Catalogues().SetCatalogueDialogs(&catalogue);
  auto* view = OpenView<CInflowView>(32798);
  ASSERT_NE(view, nullptr);
  CInflowGrid* grid = view->InflowGrid();
  grid->SetSettingsFile(ini.wstring());
  grid->SetCurrentTab(dw::objectgrids::kSheetFixInq);
  dw::test::Pump(30);
  ASSERT_EQ(grid->GetNumberRows(), 2);
  int codeCol = -1, leaderCol = -1;
  for (int col = 0; col < grid->GetNumberCols(); ++col) {
    if (grid->GetColumn(dw::objectgrids::kSheetFixInq, col)->heading == dw::objectgrids::kColPipeCode) codeCol = col;
    if (grid->GetColumn(dw::objectgrids::kSheetFixInq, col)->heading == dw::objectgrids::kColLeader) leaderCol = col;
  }
  ASSERT_GE(codeCol, 0);
  ASSERT_GE(leaderCol, 0);

  grid->GotoCell(codeCol, 0);
  grid->SelectRange(codeCol, 0, codeCol, 1);
  ASSERT_TRUE(Enabled(view, 32877));
  ASSERT_TRUE(Command(32877));  // Cancel
  EXPECT_EQ(catalogue.asked, 1);
  EXPECT_EQ(grid->QuickGetText(codeCol, 0), L"");
  catalogue.code = L"VU200";
  ASSERT_TRUE(Command(32877));
  for (long row = 0; row < 2; ++row) EXPECT_EQ(grid->QuickGetText(codeCol, row), L"VU200") << row;

  doc->core.SetModifiedFlag(false);
  grid->ClearSelections();
  grid->GotoCell(leaderCol, 0);
  grid->SelectRange(leaderCol, 0, leaderCol, 1);
  ASSERT_TRUE(Enabled(view, 32870));
  EXPECT_FALSE(Enabled(view, 32877));
  ASSERT_TRUE(Command(32870));
  EXPECT_EQ(grid->QuickGetText(leaderCol, 0), L"Q=0.125");
  EXPECT_EQ(grid->QuickGetText(leaderCol, 1), L"Q=2.000");
  EXPECT_TRUE(doc->core.IsModified());
  doc->core.Catalogues().SetCatalogueDialogs(nullptr);
}

TEST_F(ObjectGridViews, ScreenshotsInBothLanguages) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language, 2, 1);
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    auto* area = OpenView<CAreaView>(32803);
    ASSERT_NE(area, nullptr);
    CAreaGrid* grid = area->AreaGrid();
    int setCol = -1;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
      if (grid->GetColumn(0, col)->heading == 2130) setCol = col;
    ASSERT_GE(setCol, 0);
    grid->GotoCell(setCol, 0);
    ASSERT_TRUE(grid->OpenDropList(setCol, 0));
    dw::test::Pump(150);
    EXPECT_NE(area->GetGridWindow()->GetDropList(), nullptr);
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "area_view_droplist" + suffix, false).empty());
    area->GetGridWindow()->CloseDropList();

    const int32_t inflow = static_cast<int32_t>(
        Store().CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"2")})->GetObjectId());
    Store().DeleteAreaInqInareaset(inflow);
    Store().CreateInareaset(inflow, KeyValueArray{CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iasarea", L"3")});
    Store().CreateFixInq(main, KeyValueArray{CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxinq", L"0.012")});
    Store().CreateMountInq(main, KeyValueArray{CKeyValue(L"mtspannum", L"3"), CKeyValue(L"mtarea", L"1")});
    auto* inflows = OpenView<CInflowView>(32798);
    ASSERT_NE(inflows, nullptr);
    for (int sheet = 0; sheet < 3; ++sheet) {
      inflows->InflowGrid()->SetCurrentTab(sheet);
      dw::test::Pump(80);
      EXPECT_FALSE(dw::test::SaveScreenshot(frame, "inflow_view_sheet" + std::to_string(sheet) + suffix).empty());
    }
    CloseWindows();
  }
}

}  // namespace objectgrid_views_test
