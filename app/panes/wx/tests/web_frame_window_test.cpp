// The web frame on the toolkit over a real project document: the tree mirrors the stored web,
// a drop moves or copies through the document (and an outside reader of the saved file sees the
// new connection), the tree prints through the toolkit's printer into a PDF that outside tools
// read, and both languages fit their labels.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/print.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/panes/wx/web_frame.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"
#include "app/grids/net_grid_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "grid/ug_window.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

// The document's channel to the open web frames: one web frame of the web, which takes every
// message the document sends it.
class CForwardingFrames : public IWebFrames {
 public:
  CWebFrame* frame = nullptr;
  int32_t webId = 0;
  std::vector<uint32_t> delivered;
  std::vector<CViewFrame> ListViews() const override {
    if (frame == nullptr) return {};
    CViewFrame view;
    view.frameId = 1;
    view.activeWebId = webId;
    view.dataView = view.webView = view.visible = true;
    return {view};
  }
  int64_t SendToFrame(int32_t, const CFrameMessage& message) override {
    delivered.push_back(message.message);
    return frame != nullptr ? frame->OnDocumentMessage(message) : 0;
  }
};

class WebFrameWindow : public NetworkTest {
 protected:
  // Web W: trunk 1 <- 2, 1 <- 3 <- 4; web V of another disposal type.
  WebFrameWindow() {
    m_web = Net().Web(L"W");
    m_trunk = Net().Route(m_web, L"1", {10, 10});
    m_two = Net().Route(m_web, L"2", {5}, m_trunk, L"1");
    m_three = Net().Route(m_web, L"3", {5, 7}, m_trunk, L"1");
    m_four = Net().Route(m_web, L"4", {5}, m_three, L"3");
    // Every stored span carries an area set (a copy refuses a span without one).
    for (const int32_t route : {m_trunk, m_two, m_three, m_four})
      for (const int32_t span : Net().Spans(route)) Net().AreaSet(span, L"1", 1.0);
    m_other = Net().Web(L"V");
    Store().GetWebObjectOriginal(m_other)->SetDisposalType(1);
    m_otherRoute = Net().Route(m_other, L"1", {5});
    m_top = new wxFrame(nullptr, wxID_ANY, "web", wxDefaultPosition, wxSize(700, 420));
  }
  ~WebFrameWindow() override { m_top->Destroy(); }

  CWebFrame* Open(int32_t webId, bool fullMode = true) {
    auto* frame = new CWebFrame(m_top, *m_doc, webId, fullMode);
    m_top->Show();
    m_top->Layout();
    dw::test::Pump(60);
    return frame;
  }
  // The frame hears the document's messages for its web from here on.
  void Connect(CWebFrame* frame, int32_t webId) {
    m_channel.frame = frame;
    m_channel.webId = webId;
    m_doc->SetViewPorts(&m_views, &m_channel);
  }
  std::vector<int32_t> Floworders(const std::vector<int32_t>& routes) {
    std::vector<int32_t> orders;
    for (const int32_t id : routes) orders.push_back(RouteRecord(id)->GetSubAttributeInt(L"floworder", 0));
    return orders;
  }
  // The middle of the route's item in the tree's coordinates.
  static wxPoint At(CTreePane& pane, int32_t id) {
    wxRect rect;
    pane.Tree()->EnsureVisible(pane.ItemOf(id));
    EXPECT_TRUE(pane.Tree()->GetBoundingRect(pane.ItemOf(id), rect, true));
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  std::vector<std::wstring> Children(CTreePane& pane, int32_t id) {
    std::vector<std::wstring> labels;
    const wxTreeItemId item = pane.ItemOf(id);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = pane.Tree()->GetFirstChild(item, cookie); c.IsOk(); c = pane.Tree()->GetNextChild(item, cookie))
      labels.push_back(pane.Tree()->GetItemText(c).ToStdWstring());
    return labels;
  }

  void DeleteRouteAsks(bool channel);
  CForwardingFrames m_channel;
  wxFrame* m_top = nullptr;
  int32_t m_web = 0, m_trunk = 0, m_two = 0, m_three = 0, m_four = 0, m_other = 0, m_otherRoute = 0;
};

TEST_F(WebFrameWindow, ADropMovesTheRouteAndTheSavedFileShowsTheNewConnection) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  EXPECT_EQ((std::vector<std::wstring>{L"1"}), Children(pane, m_web));
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"3"}), Children(pane, m_trunk));

  auto* target = dynamic_cast<CTreeDropTarget*>(pane.Tree()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  // A drag of another program (or another open project) moves nothing.
  CRouteDataObject foreign;
  foreign.SetRoute("drainwright:1:2", m_four);
  EXPECT_EQ(wxDragNone, target->Drop(foreign, At(pane, m_two), false));
  CRouteDataObject ours;
  // A route onto its own upstream route gives nothing.
  ours.SetRoute(DocumentDragKey(*m_doc), m_three);
  EXPECT_EQ(wxDragNone, target->Drop(ours, At(pane, m_four), false));
  // Ctrl on the web copies route 3 with route 4 to the flow end: a second item at the root
  // holding the copy of 4.
  ours.SetRoute(DocumentDragKey(*m_doc), m_three);
  int flags = 0;
  ASSERT_EQ(m_web, pane.IdOf(pane.Tree()->HitTest(At(pane, m_web), flags)));
  ASSERT_EQ(wxDragCopy, target->Drop(ours, At(pane, m_web), true));
  EXPECT_EQ(6, m_doc->Network().GetRouteCount(m_web));
  const std::vector<std::wstring> roots = Children(pane, m_web);
  ASSERT_EQ(2u, roots.size());
  int32_t copied = 0;
  ASSERT_EQ(1, m_doc->Network().FindRouteIdByRoutenum(m_web, roots[0] == L"1" ? roots[1] : roots[0], copied, 0));
  EXPECT_EQ(1u, Children(pane, copied).size());

  // Route 4 onto route 2: a move.
  ours.SetRoute(DocumentDragKey(*m_doc), m_four);
  ASSERT_EQ(wxDragMove, target->Drop(ours, At(pane, m_two), false));
  EXPECT_EQ((std::vector<std::wstring>{L"4"}), Children(pane, m_two));
  EXPECT_TRUE(Children(pane, m_three).empty());
  EXPECT_TRUE(m_doc->IsModified());

  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "web_frame_drop");
  const fs::path file = folder / "dropped.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  const auto value = [&](const std::string& key) {
    const std::string route = "//route[@id=\"" + std::to_string(m_four) + "\"]";
    return XmllintXpath(file, key == "connectid" ? "string(" + route + "/@connectid)" : "string(" + route + "/" + key + "/@contents)");
  };
  EXPECT_EQ(std::to_string(m_two) + "\n", value("connectid"));
  EXPECT_EQ("2\n", value("connectnum"));
  EXPECT_EQ("1\n", value("floworder"));

}

// While this program drags a route the cursor tells over each item what a drop there would do:
// a move, a copy with Ctrl, nothing on the route's own branch, on a web of another disposal type
// or when the drag is not this program's; a closed route opens under the cursor.
TEST_F(WebFrameWindow, DraggingOverTheTreeShowsTheDropsEffectAndOpensAClosedRoute) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  auto* target = dynamic_cast<CTreeDropTarget*>(pane.Tree()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  const wxPoint onTwo = At(pane, m_two), onFour = At(pane, m_four), onWeb = At(pane, m_web);
  // Nothing is being dragged (or another program drags): no drop anywhere.
  EXPECT_EQ(wxDragNone, target->OnDragOver(onTwo.x, onTwo.y, wxDragMove));
  BeginRouteDrag("drainwright:1:2", m_three);
  EXPECT_EQ(wxDragNone, target->OnDragOver(onTwo.x, onTwo.y, wxDragMove)) << "another document's drag";
  BeginRouteDrag(DocumentDragKey(*m_doc), m_three);
  struct Case {
    const char* over;
    wxPoint at;
    wxDragResult offered, shown;
  };
  const Case cases[] = {
      {"route 2, no key", onTwo, wxDragMove, wxDragMove},
      {"route 2, Ctrl", onTwo, wxDragCopy, wxDragCopy},
      {"the web", onWeb, wxDragMove, wxDragMove},
      {"route 4, which flows into 3", onFour, wxDragMove, wxDragNone},
      {"route 4 with Ctrl", onFour, wxDragCopy, wxDragNone},
      {"below every item", wxPoint(onTwo.x, pane.Tree()->GetClientSize().y - 1), wxDragMove, wxDragNone},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, target->OnDragOver(c.at.x, c.at.y, c.offered)) << c.over;
  // Route 3 closed: hovering it opens it, and it is the highlighted item.
  pane.Tree()->Collapse(pane.ItemOf(m_three));
  ASSERT_FALSE(pane.Tree()->IsExpanded(pane.ItemOf(m_three)));
  BeginRouteDrag(DocumentDragKey(*m_doc), m_two);
  const wxPoint onThree = At(pane, m_three);
  EXPECT_EQ(wxDragMove, target->OnDragOver(onThree.x, onThree.y, wxDragMove));
  EXPECT_TRUE(pane.Tree()->IsExpanded(pane.ItemOf(m_three)));
  target->OnLeave();
  EndRouteDrag();
  EXPECT_EQ(0, CurrentRouteDrag().routeId);
  EXPECT_EQ(wxDragNone, target->OnDragOver(onThree.x, onThree.y, wxDragMove));
  EXPECT_EQ(m_three, static_cast<int32_t>(RouteRecord(m_four)->GetConnectId())) << "hovering moved nothing";
}

// A tall tree scrolls by a line while the cursor is within the margin of its lower or upper edge.
TEST_F(WebFrameWindow, DraggingNearTheTreesEdgeScrollsIt) {
  for (int i = 0; i < 40; ++i) Net().Route(m_web, std::to_wstring(100 + i), {5});
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  wxTreeCtrl* tree = pane.Tree();
  auto* target = dynamic_cast<CTreeDropTarget*>(tree->GetDropTarget());
  ASSERT_NE(target, nullptr);
  tree->ScrollTo(pane.ItemOf(m_web));
  dw::test::Pump(20);
  int x = 0, top = 0;
  tree->GetViewStart(&x, &top);
  ASSERT_EQ(top, 0);
  BeginRouteDrag(DocumentDragKey(*m_doc), m_two);
  const wxSize client = tree->GetClientSize();
  target->OnDragOver(client.x / 2, client.y - CTreeDropTarget::kScrollMargin / 2, wxDragMove);
  int down = 0;
  tree->GetViewStart(&x, &down);
  EXPECT_GT(down, top) << "near the lower edge";
  target->OnDragOver(client.x / 2, client.y / 2, wxDragMove);
  int still = 0;
  tree->GetViewStart(&x, &still);
  EXPECT_EQ(still, down) << "in the middle";
  target->OnDragOver(client.x / 2, CTreeDropTarget::kScrollMargin / 2, wxDragMove);
  int up = 0;
  tree->GetViewStart(&x, &up);
  EXPECT_LT(up, down) << "near the upper edge";
  target->OnLeave();
  EndRouteDrag();
}

// The frame's title follows the selection and the names: the web alone on its root, the route
// of the web on a route, and a renamed web or route (by the document or by a label edit) at once.
TEST_F(WebFrameWindow, TheTitleNamesTheWebOrTheSelectedRouteAndFollowsRenames) {
  dw::test::CEnglishScope english;
  CWebFrame* frame = Open(m_web);
  Connect(frame, m_web);
  CTreePane& pane = *frame->Pane();
  std::vector<std::wstring> titles;
  frame->SetTitleHandler([&](const std::wstring& title) { titles.push_back(title); });
  ASSERT_FALSE(titles.empty());
  pane.Tree()->SelectItem(pane.ItemOf(m_web));
  dw::test::Pump(20);
  EXPECT_EQ(titles.back(), L"Web(W)");
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  dw::test::Pump(20);
  EXPECT_EQ(titles.back(), L"Route(3) of Web(W)");
  // The document renames the route and the web; the frame hears it.
  CHxRoute route(RouteRecord(m_three));
  ASSERT_EQ(1, m_doc->Network().ChangeRoutenum(nullptr, route, L"3-A", true));
  dw::test::Pump(20);
  EXPECT_EQ(titles.back(), L"Route(3-A) of Web(W)");
  ASSERT_NE(0, m_doc->Network().RenameWeb(m_web, L"North", false, true));
  dw::test::Pump(20);
  EXPECT_EQ(titles.back(), L"Route(3-A) of Web(North)");
  // A label edit of the selected route.
  wxTreeEvent edited(wxEVT_TREE_END_LABEL_EDIT, pane.Tree(), pane.ItemOf(m_three));
  edited.SetLabel(L"3-B");
  pane.Tree()->GetEventHandler()->ProcessEvent(edited);
  dw::test::Pump(20);
  EXPECT_EQ(titles.back(), L"Route(3-B) of Web(North)");
  EXPECT_EQ(frame->Title(), titles.back());
}

TEST_F(WebFrameWindow, SlaveModeTakesNoDropAndAWebWithoutRoutesDisablesPrinting) {
  CWebFrame* frame = Open(m_web, false);
  auto* target = dynamic_cast<CTreeDropTarget*>(frame->Pane()->Tree()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  CRouteDataObject ours;
  ours.SetRoute(DocumentDragKey(*m_doc), m_four);
  EXPECT_EQ(wxDragNone, target->Drop(ours, At(*frame->Pane(), m_two), false));
  EXPECT_EQ(m_three, static_cast<int32_t>(RouteRecord(m_four)->GetConnectId()));
  EXPECT_TRUE(frame->IsCommandEnabled(kCmdWebPrint));

  const int32_t empty = Net().Web(L"E");
  CWebFrame* bare = Open(empty);
  EXPECT_FALSE(bare->IsCommandEnabled(kCmdWebPrint));
  EXPECT_FALSE(bare->IsCommandEnabled(kCmdWebPrintPreview));
  EXPECT_FALSE(bare->View()->PrintTree(wxPrintData()));
}

TEST_F(WebFrameWindow, DocumentMessagesReachTheTreeAndTheForm) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  CHxRoute route(RouteRecord(m_two));
  ASSERT_EQ(1, m_doc->Network().ChangeRoutenum(nullptr, route, L"2-A", false));
  CFrameMessage renamed;
  renamed.message = kWebFrameRouteRenamed;
  renamed.lParam = m_two;
  renamed.text = L"2-A";
  EXPECT_EQ(1, frame->OnDocumentMessage(renamed));
  EXPECT_EQ((std::vector<std::wstring>{L"2-A", L"3"}), Children(pane, m_trunk));

  CFrameMessage selected;
  selected.message = kWebFrameRouteSelected;
  selected.lParam = m_three;
  frame->OnDocumentMessage(selected);
  EXPECT_EQ(m_three, frame->View()->ShownId());
  EXPECT_NE(frame->View()->FormText().Find("12.000"), wxNOT_FOUND) << frame->View()->FormText();
  // The route summary grid shows the selected route and is hidden on the web's root.
  EXPECT_TRUE(frame->View()->GridWindow()->IsShown());
  EXPECT_EQ(frame->View()->Grid()->ShownRoute(), RouteRecord(m_three));
  EXPECT_EQ(frame->View()->Grid()->QuickGetText(0, 0), L"3");
  frame->View()->ShowRoute(m_web);
  EXPECT_FALSE(frame->View()->GridWindow()->IsShown());
  frame->View()->ShowRoute(m_three);
  // The message without a handler changes nothing.
  CFrameMessage removed;
  removed.message = kWebFrameRouteRemoved;
  removed.lParam = m_three;
  EXPECT_EQ(0, frame->OnDocumentMessage(removed));
}

// A chain of fourteen routes is wider than an A4 page: the printout, run through the toolkit's
// printing steps onto a PDF surface, gives two columns of pages, which pdfinfo counts and
// pdftotext reads.
TEST_F(WebFrameWindow, TheTreePrintsThroughTheToolkitIntoAPdfThatOutsideToolsRead) {
  int32_t down = m_four;
  for (int i = 5; i <= 18; ++i) down = Net().Route(m_web, FormatW(L"%d", i), {5}, down, FormatW(L"%d", i - 1));
  CWebFrame* frame = Open(m_web);
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "web_frame_print");
  const fs::path pdf = folder / "tree.pdf";
  ASSERT_TRUE(frame->View()->PrintTreeToPdf(pdf.string(), 210, 297));
  dw::test::Pump(100);
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = dw::test::OutsideCommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  const std::string text = dw::test::OutsideCommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  EXPECT_NE(text.find("1-1"), std::string::npos) << text;
  EXPECT_NE(text.find("2-1"), std::string::npos) << text;
  EXPECT_NE(text.find("END"), std::string::npos) << text;
  EXPECT_NE(text.find("18"), std::string::npos) << text;
}

// The printing method of Print Setup: by view, a folded branch stays off the paper (the chain
// above route 4 is what made the tree two pages wide), by scaling it prints again, and at 40 %
// the whole chain fits one page; below 1 % nothing is printed.
TEST_F(WebFrameWindow, PrintByViewLeavesFoldedBranchesOutAndASmallerScaleFitsMoreOnAPage) {
  int32_t down = m_four;
  for (int i = 5; i <= 18; ++i) down = Net().Route(m_web, FormatW(L"%d", i), {5}, down, FormatW(L"%d", i - 1));
  CWebFrame* frame = Open(m_web);
  CWebView& view = *frame->View();
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "web_frame_print_method");
  int run = 0;
  std::string text;
  const auto print = [&]() {
    const fs::path pdf = folder / ("tree" + std::to_string(++run) + ".pdf");
    int pages = 0;
    EXPECT_TRUE(view.PrintTreeToPdf(pdf.string(), 210, 297, &pages)) << run;
    text = dw::test::OutsideCommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>&1");
    const std::string info = dw::test::OutsideCommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages)), std::string::npos) << info;
    return pages;
  };
  EXPECT_EQ(2, print());
  // Everything expanded: by view prints what by scaling does.
  view.SetPrintMethod(false, 100);
  EXPECT_EQ(2, print());
  frame->Pane()->Tree()->Collapse(frame->Pane()->ItemOf(m_four));
  EXPECT_EQ(1, print());
  EXPECT_NE(text.find("1-1"), std::string::npos) << text;
  EXPECT_NE(text.find("END"), std::string::npos) << text;
  EXPECT_EQ(text.find("18"), std::string::npos) << text;
  EXPECT_EQ(text.find("2-1"), std::string::npos) << text;
  view.SetPrintMethod(true, 40);
  EXPECT_EQ(1, print());
  EXPECT_NE(text.find("18"), std::string::npos) << text;
  view.SetPrintMethod(true, 0);
  int pages = -1;
  EXPECT_FALSE(view.PrintTreeToPdf((folder / "nothing.pdf").string(), 210, 297, &pages));
  EXPECT_EQ(pages, 0);
}

// New Route proposes the first free number that is not the flow end's name and puts the route
// first under the selected item; the tree shows it selected and the inflows are renumbered.
TEST_F(WebFrameWindow, NewRouteTakesTheFirstFreeNumberAndGoesFirstUnderTheSelection) {
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbendrname", L"5");
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_trunk));
  dw::test::Pump(30);
  ASSERT_TRUE(frame->IsCommandEnabled(kCmdWebNewRoute));
  ASSERT_TRUE(frame->RunCommand(kCmdWebNewRoute));
  dw::test::Pump(30);
  // 1 to 4 are routes, 5 the flow end's name.
  EXPECT_EQ(Children(pane, m_trunk), (std::vector<std::wstring>{L"6", L"2", L"3"}));
  const int32_t created = pane.Model().GetSelectedObjectId();
  const CRoute* route = Store().GetRouteObjectOriginal(created);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->GetSubAttribute(L"routenum"), L"6");
  EXPECT_EQ(route->GetSubAttribute(L"connectnum"), L"1");
  EXPECT_EQ(static_cast<int32_t>(route->GetConnectId()), m_trunk);
  EXPECT_EQ(route->GetSubAttribute(L"floworder"), L"1");
  EXPECT_EQ(Store().GetRouteObjectOriginal(m_two)->GetSubAttribute(L"floworder"), L"2");
  EXPECT_EQ(Store().GetRouteObjectOriginal(m_three)->GetSubAttribute(L"floworder"), L"3");
  EXPECT_EQ(frame->View()->ShownId(), created);
  // On the root the new route flows to the web's end.
  pane.Tree()->SelectItem(pane.ItemOf(m_web));
  dw::test::Pump(30);
  ASSERT_TRUE(frame->RunCommand(kCmdWebNewRoute));
  const CRoute* top = Store().GetRouteObjectOriginal(pane.Model().GetSelectedObjectId());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetSubAttribute(L"routenum"), L"7");
  EXPECT_EQ(top->GetConnectId(), 0u);
  EXPECT_EQ(top->GetSubAttribute(L"connectnum"), L"5");
  EXPECT_EQ(top->GetSubAttribute(L"floworder"), L"1");
  EXPECT_EQ(Store().GetRouteObjectOriginal(m_trunk)->GetSubAttribute(L"floworder"), L"2");
  // In slave mode there is no New Route.
  CWebFrame* slave = Open(m_web, false);
  EXPECT_FALSE(slave->IsCommandEnabled(kCmdWebNewRoute));
}

// The route grid fills the view: its column takes the width and its rows share the height; the
// Edit commands reach it while it shows a route; Refresh reads what the store holds now into
// the tree and the grid.
TEST_F(WebFrameWindow, TheRouteGridFillsTheViewAndRefreshReadsTheStoreAgain) {
  CWebFrame* frame = Open(m_web);
  frame->SetSize(m_top->GetClientSize());
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  dw::test::Pump(60);
  CWebView& view = *frame->View();
  ASSERT_TRUE(view.GridWindow()->IsShown());
  CWebGrid& grid = *view.Grid();
  ASSERT_GT(grid.GetNumberRows(), 1);
  const auto& window = dynamic_cast<const CUGWindow&>(*view.GridWindow());
  const int height = view.GridWindow()->GetClientSize().y - grid.GetTH_Height();
  int rows = 0;
  for (long r = 0; r < grid.GetNumberRows(); ++r) rows += grid.GetRowHeight(r);
  EXPECT_EQ(rows, height);
  EXPECT_EQ(grid.GetRowHeight(0), static_cast<int>(height / grid.GetNumberRows()));
  EXPECT_EQ(grid.GetColWidth(0), window.CellAreaWidth());
  // A wider window: the column follows.
  m_top->SetSize(wxSize(900, 480));
  frame->SetSize(m_top->GetClientSize());
  dw::test::Pump(60);
  EXPECT_EQ(grid.GetColWidth(0), window.CellAreaWidth());

  // The Edit commands go to the grid while it shows a route, and are off on the web's root.
  EXPECT_TRUE(frame->IsCommandEnabled(57634));  // Copy
  EXPECT_TRUE(frame->IsCommandEnabled(57642));  // Select All
  EXPECT_TRUE(frame->RunCommand(57642));
  pane.Tree()->SelectItem(pane.ItemOf(m_web));
  dw::test::Pump(30);
  EXPECT_FALSE(frame->IsCommandEnabled(57634));
  EXPECT_FALSE(frame->RunCommand(57642));
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  dw::test::Pump(30);

  Store().GetRouteObjectOriginal(m_two)->WriteSubAttribute(L"routenum", L"2b");
  EXPECT_EQ(Children(pane, m_trunk), (std::vector<std::wstring>{L"2", L"3"}));
  ASSERT_TRUE(frame->IsCommandEnabled(CWebFrame::kCmdWebRefresh));
  ASSERT_TRUE(frame->RunCommand(CWebFrame::kCmdWebRefresh));
  EXPECT_EQ(Children(pane, m_trunk), (std::vector<std::wstring>{L"2b", L"3"}));
  EXPECT_EQ(view.ShownId(), m_three);
}

// A change the document announces for a span of the web shows the route again; one of
// another web's objects does not.
TEST_F(WebFrameWindow, TheDocumentsChangesToTheWebShowTheRouteAgain) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  dw::test::Pump(30);
  CWebView& view = *frame->View();
  EXPECT_NE(view.FormText().Find("12.000"), wxNOT_FOUND) << view.FormText();
  CSpan* first = Store().GetSpanObjectOriginal(Net().Spans(m_three).front());
  first->WriteSubAttribute(L"splength", L"50");
  const CHxSpan changed(first);
  view.OnDocumentHint(CObjectHint::FromCode(kHintSpan | kHintChanged), &changed);
  EXPECT_NE(view.FormText().Find("57.000"), wxNOT_FOUND) << view.FormText();
  first->WriteSubAttribute(L"splength", L"60");
  const CHxSpan elsewhere(Store().GetSpanObjectOriginal(Net().Spans(m_otherRoute).front()));
  view.OnDocumentHint(CObjectHint::FromCode(kHintSpan | kHintChanged), &elsewhere);
  EXPECT_NE(view.FormText().Find("57.000"), wxNOT_FOUND) << view.FormText();
  const CHxRoute route(Store().GetRouteObjectOriginal(m_three));
  view.OnDocumentHint(CObjectHint::FromCode(kHintRoute | kHintChanged), &route);
  EXPECT_NE(view.FormText().Find("67.000"), wxNOT_FOUND) << view.FormText();
  // A span is announced while it is being deleted: the form counts the spans once it has gone.
  const int32_t last = Net().Spans(m_three).back();
  const CHxSpan deleting(Store().GetSpanObjectOriginal(last));
  view.OnDocumentHint(CObjectHint::FromCode(kHintSpan | kHintDeleting), &deleting);
  ASSERT_TRUE(Store().DeleteSpanObject(last, true));
  dw::test::Pump(20);
  EXPECT_NE(view.FormText().Find("60.000"), wxNOT_FOUND) << view.FormText();
}

// The tree pane opens as wide as the program's "WebView Tree Size" says and gives its size back
// when the frame closes.
TEST_F(WebFrameWindow, TheTreePaneKeepsTheSizeOfTheProgramsSetting) {
  int32_t size[2] = {300, 200};
  auto* frame = new CWebFrame(m_top, *m_doc, m_web, true, size);
  frame->SetSize(m_top->GetClientSize());
  m_top->Show();
  dw::test::Pump(60);
  EXPECT_EQ(frame->Pane()->GetSize().x, 300);
  const wxSize shown = frame->Pane()->GetSize();
  frame->Destroy();
  dw::test::Pump(30);
  EXPECT_EQ(size[0], shown.x);
  EXPECT_EQ(size[1], shown.y);
}

// The route commands run through the document and the tree follows: Copy then Paste on the
// trunk adds a copy with its upstream route, Change Flow Order renumbers the trunk's inflows in
// tree order, and Paste is off once the copied route is deleted.
TEST_F(WebFrameWindow, RouteCommandsRunThroughTheDocument) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Model().Select(pane.Model().FindRoute(m_three));
  EXPECT_FALSE(frame->IsCommandEnabled(kCmdWebPasteRoute));
  ASSERT_TRUE(frame->RunCommand(kCmdWebCopyRoute));
  EXPECT_EQ(m_three, frame->CopiedRouteId());
  pane.Model().Select(pane.Model().FindRoute(m_trunk));
  ASSERT_TRUE(frame->IsCommandEnabled(kCmdWebPasteRoute));
  ASSERT_TRUE(frame->RunCommand(kCmdWebPasteRoute));
  EXPECT_EQ(6, m_doc->Network().GetRouteCount(m_web));
  EXPECT_EQ(3u, Children(pane, m_trunk).size());

  pane.Model().Select(pane.Model().FindRoute(m_trunk));
  ASSERT_TRUE(frame->RunCommand(kCmdWebChangeFlowOrder));
  std::vector<int32_t> orders;
  for (const auto& child : pane.Model().FindRoute(m_trunk)->children)
    orders.push_back(RouteRecord(child->data)->GetSubAttributeInt(L"floworder", 0));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), orders);

  m_doc->Network().DeleteRoutes(nullptr, m_three, true);
  pane.Rebuild();
  pane.Model().Select(pane.Model().FindRoute(m_trunk));
  EXPECT_FALSE(frame->IsCommandEnabled(kCmdWebPasteRoute));
  EXPECT_FALSE(frame->RunCommand(kCmdWebPasteRoute));
}

// Delete Route asks about the routes flowing into it: Cancel keeps everything, No lets them flow
// to the web's end (at the top of the root, in their order, which the inflow orders keep), Yes
// deletes them too. The same with the document's channel to the frame and without one.
TEST_F(WebFrameWindow, DeleteRouteAsksAboutItsUpstreamRoutes) {
  for (const bool channel : {true, false}) {
    SCOPED_TRACE(channel ? "channel" : "no channel");
    DeleteRouteAsks(channel);
    if (HasFatalFailure()) return;
  }
}

void WebFrameWindow::DeleteRouteAsks(bool channel) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Two routes flowing into route 3, so that their order shows.
  const int32_t five = Net().Route(m_web, L"5", {5}, m_three, L"3");
  RouteRecord(m_four)->WriteSubAttribute(L"floworder", L"1");
  RouteRecord(five)->WriteSubAttribute(L"floworder", L"2");
  CWebFrame* frame = Open(m_web);
  if (channel) Connect(frame, m_web);
  CTreePane& pane = *frame->Pane();
  pane.Model().Select(pane.Model().FindRoute(m_three));
  ASSERT_TRUE(frame->RunCommand(kCmdWebCopyRoute));

  ui.messageAnswers = {dw::MsgResult::Cancel};
  EXPECT_FALSE(frame->RunCommand(kCmdWebDeleteRoute));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DELETE_UPSTREAM), L"3", nullptr));
  EXPECT_EQ(5, m_doc->Network().GetRouteCount(m_web));
  EXPECT_EQ(m_three, frame->CopiedRouteId());

  ui.messageAnswers = {dw::MsgResult::No};
  ASSERT_TRUE(frame->RunCommand(kCmdWebDeleteRoute));
  EXPECT_EQ(nullptr, RouteRecord(m_three));
  EXPECT_EQ(0, frame->CopiedRouteId());
  // Routes 4 and 5 now flow to the web's end, at the top of the root in their order; the route
  // above the deleted one is selected.
  EXPECT_EQ((std::vector<std::wstring>{L"4", L"5", L"1"}), Children(pane, m_web));
  EXPECT_EQ((std::vector<std::wstring>{L"2"}), Children(pane, m_trunk));
  EXPECT_EQ(m_two, pane.Model().GetSelectedObjectId());
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 1}), Floworders({m_four, five, m_trunk, m_two}));
  // The store says the same: a rebuild shows the same tree.
  pane.Rebuild();
  EXPECT_EQ((std::vector<std::wstring>{L"4", L"5", L"1"}), Children(pane, m_web));
  if (channel) {
    EXPECT_NE(m_channel.delivered.end(), std::find(m_channel.delivered.begin(), m_channel.delivered.end(),
                                                   static_cast<uint32_t>(kWebFrameRouteDeleting)));
  }

  // A route without upstream routes is asked for too: No keeps it with its spans, Yes deletes it.
  pane.Model().Select(pane.Model().FindRoute(m_four));
  const int32_t spansBefore = m_doc->Network().GetSpanCount(m_web);
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_FALSE(frame->RunCommand(kCmdWebDeleteRoute));
  ASSERT_EQ(3u, ui.shownMessages.size());
  EXPECT_EQ(ui.shownMessages[2].text, dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DELETE_ROUTES), L"4", nullptr));
  EXPECT_EQ(dw::MsgButtons::YesNo, ui.shownMessages[2].buttons);
  ASSERT_NE(nullptr, RouteRecord(m_four));
  EXPECT_EQ(spansBefore, m_doc->Network().GetSpanCount(m_web));
  EXPECT_EQ((std::vector<std::wstring>{L"4", L"5", L"1"}), Children(pane, m_web));
  ui.messageAnswers = {dw::MsgResult::Yes};
  ASSERT_TRUE(frame->RunCommand(kCmdWebDeleteRoute));
  EXPECT_EQ(4u, ui.shownMessages.size());
  EXPECT_EQ(nullptr, RouteRecord(m_four));

  ui.messageAnswers = {dw::MsgResult::Yes};
  pane.Model().Select(pane.Model().FindRoute(m_trunk));
  ASSERT_TRUE(frame->RunCommand(kCmdWebDeleteRoute));
  EXPECT_EQ(nullptr, RouteRecord(m_trunk));
  EXPECT_EQ(nullptr, RouteRecord(m_two));
  EXPECT_EQ((std::vector<std::wstring>{L"5"}), Children(pane, m_web));
  EXPECT_EQ(1, m_doc->Network().GetRouteCount(m_web));
  frame->Destroy();
  m_channel.frame = nullptr;
  m_doc->SetViewPorts(&m_views, &m_frames);
  // The next round starts from the fixture's web again.
  m_trunk = Net().Route(m_web, L"1", {10, 10});
  m_two = Net().Route(m_web, L"2", {5}, m_trunk, L"1");
  m_three = Net().Route(m_web, L"3", {5, 7}, m_trunk, L"1");
  m_four = Net().Route(m_web, L"4", {5}, m_three, L"3");
  m_doc->Network().DeleteRoutes(nullptr, five, false);
}

// A new destination typed into the web view's grid: the tree moves the route (the document's
// notice) and the inflow orders under the old and the new destination follow the tree.
TEST_F(WebFrameWindow, ADestinationTypedInTheGridMovesTheRouteAndRenumbersBothDestinations) {
  CWebFrame* frame = Open(m_web);
  Connect(frame, m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_two));
  ASSERT_EQ(frame->View()->Grid()->ShownRoute(), RouteRecord(m_two));
  CWebGrid& grid = *frame->View()->Grid();
  ASSERT_TRUE(grid.OnEditFinish(0, static_cast<long>(WebGridRow::kConnectnum), nullptr, L"3", false));
  EXPECT_EQ(m_three, static_cast<int32_t>(RouteRecord(m_two)->GetConnectId()));
  EXPECT_EQ((std::vector<std::wstring>{L"3"}), Children(pane, m_trunk));
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"4"}), Children(pane, m_three));
  EXPECT_EQ((std::vector<int32_t>{1, 1, 2}), Floworders({m_three, m_two, m_four}));
  // Back to the flow end by its name: first under the root.
  ASSERT_TRUE(grid.OnEditFinish(0, static_cast<long>(WebGridRow::kConnectnum), nullptr, L"END", false));
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"1"}), Children(pane, m_web));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 1}), Floworders({m_two, m_trunk, m_four}));
  // A number no route carries: the route waits last under the root, greyed.
  ASSERT_TRUE(grid.OnEditFinish(0, static_cast<long>(WebGridRow::kConnectnum), nullptr, L"77", false));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2"}), Children(pane, m_web));
  EXPECT_EQ(*wxLIGHT_GREY, pane.Tree()->GetItemTextColour(pane.ItemOf(m_two)));
}

// The grid's popup menu commands: Fix reaches the grid, Change Inflow Order the frame.
TEST_F(WebFrameWindow, TheGridsPopupMenuReachesTheGridAndTheFrame) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_trunk));
  CWebGrid& grid = *frame->View()->Grid();
  auto* window = dynamic_cast<CUGWindow*>(frame->View()->GridWindow());
  ASSERT_NE(window, nullptr);
  const long level = static_cast<long>(WebGridRow::kExistingGl);
  grid.GotoCell(0, level);
  window->RouteMenuCommand(0, level, UG_GRID, kHxCmdFix);
  const CSpan* first = Store().GetSpanObjectOriginal(m_doc->Network().GetFirstSpanId(m_trunk));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(L"1", first->GetSubAttribute(L"oldglfixflg"));
  // Remove is off in this grid: the menu item does nothing.
  window->RouteMenuCommand(0, level, UG_GRID, kHxCmdEditClear);
  EXPECT_EQ(L"0.0000", grid.QuickGetText(0, level));
  // The trunk's inflows renumbered in the tree's order.
  RouteRecord(m_two)->WriteSubAttribute(L"floworder", L"7");
  window->RouteMenuCommand(0, level, UG_GRID, kCmdWebChangeFlowOrder);
  EXPECT_EQ((std::vector<int32_t>{1, 2}), Floworders({m_two, m_three}));
}

// A menu command reaching the frame runs its own route commands and passes the others on.
TEST_F(WebFrameWindow, MenuCommandsRunTheFramesOwnAndPassTheRestOn) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  ASSERT_EQ(m_three, pane.Model().GetSelectedObjectId());
  int passedOn = 0;
  m_top->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++passedOn; });
  for (const int32_t command : {kCmdWebCopyRoute, kCmdWebNewRoute}) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(pane.Tree());
    pane.Tree()->GetEventHandler()->ProcessEvent(event);
  }
  EXPECT_EQ(m_three, frame->CopiedRouteId());
  EXPECT_EQ(1, passedOn);
}

// Label edits rename through the document: the root the web, a route item the route; a name
// the document refuses leaves the label and the record as they were.
TEST_F(WebFrameWindow, LabelEditsRenameTheWebAndItsRoutes) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  const auto edit = [&](int32_t id, const wchar_t* text) {
    wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, pane.Tree(), pane.ItemOf(id));
    event.SetLabel(text);
    pane.Tree()->GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
  };
  EXPECT_TRUE(edit(m_web, L"W-North"));
  EXPECT_EQ(L"W-North", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"webname"));
  EXPECT_EQ(L"W-North", pane.Model().Root()->label);
  // The other web's name is taken.
  EXPECT_FALSE(edit(m_web, L"V"));
  EXPECT_EQ(L"W-North", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"webname"));

  EXPECT_TRUE(edit(m_four, L"4-B"));
  EXPECT_EQ(L"4-B", RouteRecord(m_four)->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"4-B", pane.Model().FindRoute(m_four)->label);
  // Another route's number is taken, typed either way.
  EXPECT_FALSE(edit(m_four, L"2"));
  EXPECT_FALSE(edit(m_four, L"２"));
  EXPECT_EQ(L"4-B", RouteRecord(m_four)->GetSubAttribute(L"routenum"));
  EXPECT_TRUE(m_doc->IsModified());
  // A number typed full-width is stored plain, and the item shows what was stored.
  edit(m_four, L"４Ｃ");
  EXPECT_EQ(L"4C", RouteRecord(m_four)->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"4C", pane.Model().FindRoute(m_four)->label);
  EXPECT_EQ(L"4C", pane.Tree()->GetItemText(pane.ItemOf(m_four)).ToStdWstring());

  // A name past the shown length: the tree shows it shortened, the web keeps it whole, and it is
  // not edited in place (the edit would start from the shortened text); a short one is.
  Connect(frame, m_web);
  const auto begins = [&](int32_t id) {
    wxTreeEvent event(wxEVT_TREE_BEGIN_LABEL_EDIT, pane.Tree(), pane.ItemOf(id));
    pane.Tree()->GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
  };
  EXPECT_TRUE(begins(m_web));
  const std::wstring longName = L"Eastside " + std::wstring(5000, L'A');
  ASSERT_NE(0, m_doc->Network().RenameWeb(m_web, longName, false, true));
  dw::test::Pump(20);
  const std::wstring shown = pane.Tree()->GetItemText(pane.ItemOf(m_web)).ToStdWstring();
  EXPECT_EQ(L"Eastside AAAA", shown.substr(0, 13));
  EXPECT_EQ(1000u, shown.size());
  EXPECT_EQ(L'\u2026', shown.back());
  EXPECT_EQ(longName, Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"webname"));
  EXPECT_EQ(longName, pane.Model().Root()->label);
  EXPECT_FALSE(begins(m_web));
  EXPECT_TRUE(begins(m_four));
}

// A tree pane taken out of its web frame (floating) passes nothing on: a selection there shows
// nothing in the web view and makes no route current.
TEST_F(WebFrameWindow, AFloatingTreePanePassesNothingOn) {
  CWebFrame* frame = Open(m_web);
  CTreePane& pane = *frame->Pane();
  pane.Tree()->SelectItem(pane.ItemOf(m_two));
  ASSERT_EQ(m_two, frame->View()->ShownId());
  auto* floating = new wxFrame(m_top, wxID_ANY, "floating");
  pane.Reparent(floating);
  floating->Show();
  dw::test::Pump(20);
  EXPECT_FALSE(pane.IsInWebFrame());
  pane.Tree()->SelectItem(pane.ItemOf(m_four));
  EXPECT_EQ(m_two, frame->View()->ShownId());
  EXPECT_EQ(m_two, m_doc->GetCurRouteId());
  // Docked again, it passes its selection on.
  pane.Reparent(frame->View()->GetParent());
  floating->Destroy();
  EXPECT_TRUE(pane.IsInWebFrame());
  pane.Tree()->SelectItem(pane.ItemOf(m_three));
  EXPECT_EQ(m_three, frame->View()->ShownId());
}

// The preview draws the same pages on the toolkit's preview: one page for the small web.
TEST_F(WebFrameWindow, PreviewShowsThePrintedPages) {
  CWebFrame* frame = Open(m_web);
  ASSERT_TRUE(frame->IsCommandEnabled(kCmdWebPrintPreview));
  wxPrintPreview* pages = frame->View()->PreviewTree(m_top);
  ASSERT_NE(pages, nullptr);
  dw::test::Pump(100);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* found = dynamic_cast<wxPreviewFrame*>(window)) preview = found;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(1, pages->GetMaxPage());
  EXPECT_FALSE(dw::test::SaveScreenshot(preview, "web_frame_preview").empty());
  // Closed as a person closes it: the frame gives the other windows back.
  preview->Close(true);
  dw::test::Pump(30);
}

TEST_F(WebFrameWindow, ScreenshotsInBothLanguagesCutNoLabel) {
  for (const auto& [suffix, language] : {std::pair{"en", Language::English}, std::pair{"ja", Language::Japanese}}) {
    SetUiLanguage(language);
    CWebFrame* frame = Open(m_web);
    frame->SetSize(m_top->GetClientSize());
    frame->Pane()->Tree()->SelectItem(frame->Pane()->ItemOf(m_three));
    dw::test::Pump(60);
    EXPECT_EQ(std::vector<std::wstring>(), ClippedControls(m_top)) << suffix;
    // The route summary's row headings fit their column in the window's font.
    CWebGrid& grid = *frame->View()->Grid();
    for (long row = 0; row < grid.GetNumberRows(); ++row) {
      const std::wstring heading = grid.QuickGetText(-1, row);
      const int width = UGMeasureText(*frame->View()->GridWindow(), grid.GetFont(grid.GetNormalFont()), heading).first;
      EXPECT_LE(width, grid.GetSH_Width()) << suffix << " " << wxString(heading);
    }
    EXPECT_FALSE(dw::test::SaveScreenshot(m_top, std::string("web_frame_") + suffix).empty());
    frame->Destroy();
  }
  SetUiLanguage(Language::English);
}

}  // namespace
}  // namespace dw::doc::test
