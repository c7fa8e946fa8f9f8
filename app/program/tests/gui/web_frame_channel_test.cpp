// The program's document and an open web frame tab in the main window: what a route grid view
// does to the web (a rename, a new destination, a deletion) reaches the route tree of the web
// frame through the document's channel to its frames, and a deleted web closes its windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "app/document/doc_network.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/route_grid.h"
#include "app/gridviews/net_grid_views.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "entities/network/hx_route.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;

class WebFrameChannel : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterWebFrameView();
    RegisterNetworkGridViews();
    m_template->AddFrmView(32794, new CFrmViewPackage(wxCLASSINFO(CWebFrame), wxCLASSINFO(CWebView)));
    // As the program pairs them: the route view in a plain child frame.
    m_template->AddFrmView(32795, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CRouteView)));
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (CHxDocument* doc = GetProjectDocument()) doc->Modify(false);
    ProgramWindowTest::TearDown();
    CObjectManager().ReSetDefManager(new CObDefManager);
  }
  // Web W: 1 <- 2, 1 <- 3 <- 4; web V with route 1. Saved, then opened as the program does.
  CHxDocument* OpenProject() {
    CObjectManager store;
    dw::doc::test::BuildTwoWebProject(store, 16, 11);
    dw::doc::test::CNetworkBuilder net(store);
    web = net.Web(L"W");
    const int32_t trunk = net.Route(web, L"1", {10, 10});
    net.Route(web, L"2", {5}, trunk, L"1");
    const int32_t three = net.Route(web, L"3", {5}, trunk, L"1");
    net.Route(web, L"4", {5}, three, L"3");
    other = net.Web(L"V");
    net.Route(other, L"1", {5});
    const fs::path file = m_folder / "channel.hxx";
    std::wstring error;
    EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error));
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    if (doc == nullptr) return nullptr;
    doc->Modify(false);
    // The project's ids are renumbered as it opens: the webs are found by their names.
    doc->Core().Network().FindWebIdByName(L"W", web, 0);
    doc->Core().Network().FindWebIdByName(L"V", other, 0);
    dw::test::Pump(50);
    return doc;
  }
  template <class View>
  View* OpenView(CHxDocument& doc, int32_t command) {
    m_template->SetCurrentFrmViewAt(command);
    auto* opened = dynamic_cast<View*>(m_template->CreateFrameAndView(&doc));
    dw::test::Pump(30);
    return opened;
  }
  static std::vector<std::wstring> Children(dw::CTreePane& pane, const wxTreeItemId& item) {
    std::vector<std::wstring> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = pane.Tree()->GetFirstChild(item, cookie); c.IsOk(); c = pane.Tree()->GetNextChild(item, cookie))
      labels.push_back(pane.Tree()->GetItemText(c).ToStdWstring());
    return labels;
  }
  static long RowOf(dw::CRouteGrid& grid, const std::wstring& number) {
    const int col = grid.ColumnOfHeading(2005);
    for (long row = 0; row < grid.GetNumberRows(); ++row)
      if (grid.QuickGetText(col, row) == number) return row;
    return -1;
  }
  size_t Tabs() const { return m_frame->GetDocumentTabs()->GetPageCount(); }

  int32_t web = 0, other = 0;
};

TEST_F(WebFrameChannel, ARouteGridsRenameMoveAndDeletionShowInTheOpenWebFrame) {
  CHxDocument* doc = OpenProject();
  ASSERT_NE(doc, nullptr);
  doc->Core().SetCurWebId(web);
  auto* webView = OpenView<CWebView>(*doc, 32794);
  ASSERT_NE(webView, nullptr);
  ASSERT_NE(webView->Client(), nullptr);
  dw::CTreePane& pane = *webView->Client()->Pane();
  auto* routeView = OpenView<CRouteView>(*doc, 32795);
  ASSERT_NE(routeView, nullptr);
  auto* routes = dynamic_cast<dw::CRouteGrid*>(routeView->GetGrid());
  ASSERT_NE(routes, nullptr);
  const wxTreeItemId root = pane.Tree()->GetRootItem();
  ASSERT_TRUE(root.IsOk());
  ASSERT_EQ((std::vector<std::wstring>{L"1"}), Children(pane, root));
  const auto itemOf = [&](const std::wstring& number) {
    int32_t id = 0;
    doc->Core().Network().FindRouteIdByRoutenum(web, number, id, 0);
    return pane.ItemOf(id);
  };
  ASSERT_EQ((std::vector<std::wstring>{L"2", L"3"}), Children(pane, itemOf(L"1")));

  // Renamed in the grid: the tree's label follows.
  const long two = RowOf(*routes, L"2");
  ASSERT_GE(two, 0);
  ASSERT_TRUE(routes->ApplyEditedValue(routes->ColumnOfHeading(2005), two, 1, true, L"2-A", true));
  dw::test::Pump(20);
  EXPECT_EQ((std::vector<std::wstring>{L"2-A", L"3"}), Children(pane, itemOf(L"1")));

  // Route 4 given route 2-A as its destination: it moves there in the tree.
  const long four = RowOf(*routes, L"4");
  ASSERT_GE(four, 0);
  ASSERT_TRUE(routes->ApplyEditedValue(routes->ColumnOfHeading(2006), four, 1, true, L"2-A", true));
  dw::test::Pump(20);
  EXPECT_EQ((std::vector<std::wstring>{L"4"}), Children(pane, itemOf(L"2-A")));
  EXPECT_TRUE(Children(pane, itemOf(L"3")).empty());
  // The grid view selected route 4, and the web view's form shows it with its new destination;
  // a ground level the grid view enters reaches the form through the document's hint.
  dw::CWebGrid& form = *webView->Client()->View()->Grid();
  ASSERT_NE(nullptr, form.ShownRoute());
  EXPECT_EQ(L"4", form.QuickGetText(0, static_cast<long>(dw::WebGridRow::kRoutenum)));
  EXPECT_EQ(L"2-A", form.QuickGetText(0, static_cast<long>(dw::WebGridRow::kConnectnum)));
  ASSERT_TRUE(routes->ApplyEditedValue(routes->ColumnOfHeading(2012), RowOf(*routes, L"4"), 1, true, L"14.25", true));
  dw::test::Pump(20);
  EXPECT_EQ(L"14.2500", form.QuickGetText(0, static_cast<long>(dw::WebGridRow::kExistingGl)));

  // Route 3 deleted in the grid (its question, No by default, answered Yes): gone from the tree.
  routes->ClearSelections();
  routes->SelectRowAt(RowOf(*routes, L"3"));
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {dw::MsgResult::Yes};
  routes->DeleteSelectedRoutes();
  dw::test::Pump(20);
  EXPECT_EQ(1u, m_ui.shownMessages.size()) << "the deletion was not asked";
  EXPECT_FALSE(itemOf(L"3").IsOk());
  EXPECT_EQ((std::vector<std::wstring>{L"2-A"}), Children(pane, itemOf(L"1")));
  // The other web's tree is not this frame's: its route is no item here.
  int32_t foreign = 0;
  doc->Core().Network().FindRouteIdByRoutenum(other, L"1", foreign, 0);
  EXPECT_FALSE(pane.ItemOf(foreign).IsOk());

  // The main window's Fix reaches the web view's grid while the web frame's tab is active: its
  // state names the row, and the command unfixes the level the grid view's entry fixed.
  wxAuiNotebook* tabs = m_frame->GetDocumentTabs();
  const int webTab = tabs->GetPageIndex(webView->GetFrame());
  ASSERT_NE(webTab, wxNOT_FOUND);
  tabs->SetSelection(static_cast<size_t>(webTab));
  dw::test::Pump(20);
  const dw::CRouteTreeModel::Item* shown = pane.Model().Selected();
  ASSERT_NE(nullptr, shown);
  ASSERT_TRUE(form.LoadRoute(shown->data));
  form.GotoCell(0, static_cast<long>(dw::WebGridRow::kExistingGl));
  wxUpdateUIEvent asked(ToolkitCommandId(dw::kHxCmdFix));
  asked.SetEventObject(webView->GetFrame());
  asked.SetExtraLong(1);
  webView->GetFrame()->GetEventHandler()->ProcessEvent(asked);
  EXPECT_TRUE(asked.GetEnabled());
  EXPECT_EQ(L"Unfixing Existing GL\tF10", asked.GetText().ToStdWstring());
  EXPECT_TRUE(asked.GetChecked());
  wxCommandEvent fix(wxEVT_MENU, ToolkitCommandId(dw::kHxCmdFix));
  fix.SetEventObject(m_frame);
  m_frame->ProcessWindowEvent(fix);
  const CSpan* level = doc->Core().GetObjectManager()->GetSpanObjectOriginal(doc->Core().Network().GetFirstSpanId(shown->data));
  ASSERT_NE(nullptr, level);
  EXPECT_EQ(L"0", level->GetSubAttribute(L"oldglfixflg"));

  // The route grid's tab closed with its close button: its view stays without a window, and
  // the next notice still reaches the web frame.
  const int routeTab = tabs->GetPageIndex(routeView->GetFrame());
  ASSERT_NE(routeTab, wxNOT_FOUND);
  tabs->DeletePage(static_cast<size_t>(routeTab));
  dw::test::Pump(20);
  EXPECT_EQ(nullptr, routeView->GetFrame());
  int32_t first = 0;
  doc->Core().Network().FindRouteIdByRoutenum(web, L"1", first, 0);
  CHxRoute trunk = doc->Core().Network().GetRoute(first);
  ASSERT_EQ(1, doc->Core().Network().ChangeRoutenum(nullptr, trunk, L"1-A", true));
  EXPECT_EQ((std::vector<std::wstring>{L"1-A"}), Children(pane, pane.Tree()->GetRootItem()));
}

TEST_F(WebFrameChannel, ADeletedWebClosesItsWindows) {
  CHxDocument* doc = OpenProject();
  ASSERT_NE(doc, nullptr);
  const size_t before = Tabs();
  doc->Core().SetCurWebId(web);
  ASSERT_NE(OpenView<CWebView>(*doc, 32794), nullptr);
  ASSERT_NE(OpenView<CRouteView>(*doc, 32795), nullptr);
  doc->Core().SetCurWebId(other);
  ASSERT_NE(OpenView<CRouteView>(*doc, 32795), nullptr);
  ASSERT_EQ(before + 3, Tabs());
  // The project tree's Delete Web announces the deleted web to the windows.
  dw::shell::IFrameDocument* frameDocument = dw::shell::GetCurrentFrameDocument();
  ASSERT_NE(frameDocument, nullptr);
  frameDocument->NotifyObjectFrames(web, dw::doc::kHintDeleting);
  dw::test::Pump(50);
  EXPECT_EQ(before + 1, Tabs());
}

// Deleting a web's last route closes the grid windows of that web, except the window the
// deletion came from; a route deleted while others are left closes nothing. The windows go once
// the notice has reached every view.
TEST_F(WebFrameChannel, ADeletedLastRouteClosesTheGridWindowsOfItsWeb) {
  CHxDocument* doc = OpenProject();
  ASSERT_NE(doc, nullptr);
  const size_t before = Tabs();
  doc->Core().SetCurWebId(web);
  ASSERT_NE(OpenView<CRouteView>(*doc, 32795), nullptr);
  doc->Core().SetCurWebId(other);
  ASSERT_NE(OpenView<CRouteView>(*doc, 32795), nullptr);
  auto* sender = OpenView<CRouteView>(*doc, 32795);
  ASSERT_NE(sender, nullptr);
  ASSERT_EQ(before + 3, Tabs());
  const auto routeOf = [&](int32_t webId, const wchar_t* number) {
    int32_t id = 0;
    doc->Core().Network().FindRouteIdByRoutenum(webId, number, id, 0);
    return id;
  };
  // One of four routes of W: nothing closes.
  ASSERT_NE(0, routeOf(web, L"2"));
  doc->Core().Network().DeleteRoutes(nullptr, routeOf(web, L"2"), false);
  dw::test::Pump(50);
  EXPECT_EQ(before + 3, Tabs());
  // V's only route, deleted from one of V's two windows: the other one closes.
  ASSERT_NE(0, routeOf(other, L"1"));
  doc->Core().Network().DeleteRoutes(sender, routeOf(other, L"1"), false);
  dw::test::Pump(50);
  EXPECT_EQ(before + 2, Tabs());
  // W's routes, the trunk with everything above it: W's window closes, and so does the window
  // the earlier deletion came from, its web being left without routes.
  doc->Core().Network().DeleteRoutes(nullptr, routeOf(web, L"1"), true);
  dw::test::Pump(50);
  EXPECT_EQ(before, Tabs());
}

}  // namespace
