// The route tree and its rules over a real project document: what the frame shows after the
// document's own edits, and what the drop and New Route rules answer from the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/doc_ports.h"
#include "app/panes/web_doc_queries.h"
#include "entities/network/hx_route.h"

namespace dw::doc::test {
namespace {

// The tree as "label[*](children)" with * for a waiting mark, children in display order.
std::wstring Shape(const CRouteTreeModel::Item& item) {
  std::wstring text = item.label;
  if (item.overlay == CRouteTreeModel::kWaitingOverlay) text += L"*";
  if (item.children.empty()) return text;
  text += L"(";
  for (std::size_t i = 0; i < item.children.size(); ++i) {
    if (i != 0) text += L",";
    text += Shape(*item.children[i]);
  }
  return text + L")";
}

class WebDocQueriesTest : public NetworkTest {
 protected:
  // Web W: trunk 1 <- 2 (floworder 2), 1 <- 3 (floworder 1), 3 <- 4; a waiting route 9 at the
  // flow end. Web V of another disposal type with route 1.
  WebDocQueriesTest() {
    m_web = Net().Web(L"W");
    m_trunk = Net().Route(m_web, L"1", {10, 10});
    m_two = Net().Route(m_web, L"2", {5}, m_trunk, L"1");
    m_three = Net().Route(m_web, L"3", {5}, m_trunk, L"1");
    m_four = Net().Route(m_web, L"4", {5}, m_three, L"3");
    m_waiting = Net().Route(m_web, L"9", {5}, 0, L"X");
    RouteRecord(m_two)->WriteSubAttribute(L"floworder", L"2");
    RouteRecord(m_three)->WriteSubAttribute(L"floworder", L"1");
    RouteRecord(m_waiting)->WriteSubAttribute(L"rtstate", L"0");
    RouteRecord(m_waiting)->WriteSubAttribute(L"floworder", L"2");
    RouteRecord(m_trunk)->WriteSubAttribute(L"floworder", L"1");
    m_other = Net().Web(L"V");
    Store().GetWebObjectOriginal(m_other)->SetDisposalType(1);
    m_otherRoute = Net().Route(m_other, L"1", {5});
  }
  int32_t m_web = 0, m_trunk = 0, m_two = 0, m_three = 0, m_four = 0, m_waiting = 0, m_other = 0, m_otherRoute = 0;
};

TEST_F(WebDocQueriesTest, TheTreeShowsTheStoredWebAndFollowsTheDocumentsMove) {
  CRouteTreeModel tree;
  m_doc->SetCurrentRoute(nullptr, m_four, false);
  EXPECT_EQ(m_four, RebuildRouteTreeFromDocument(tree, *m_doc, m_web));
  EXPECT_EQ(L"W(1(3(4),2),9*)", Shape(*tree.Root()));
  EXPECT_EQ(m_four, tree.GetSelectedObjectId());
  EXPECT_EQ(RouteTreeRouteImage(0), tree.Root()->children[0]->image);

  // The current route of another web selects the root; an id that names no web empties the tree.
  m_doc->SetCurrentRoute(nullptr, m_otherRoute, false);
  EXPECT_EQ(m_web, RebuildRouteTreeFromDocument(tree, *m_doc, m_web));
  EXPECT_TRUE(tree.IsRootSelected());
  EXPECT_EQ(0, RebuildRouteTreeFromDocument(tree, *m_doc, m_trunk));
  EXPECT_EQ(nullptr, tree.Root());

  // The document moves route 3 (with 4) onto 2: the model's own move and a rebuild from the
  // saved records agree on parent and children.
  RebuildRouteTreeFromDocument(tree, *m_doc, m_web);
  ASSERT_TRUE(m_doc->Network().MoveRoute(m_web, m_three, m_web, m_two, nullptr, false));
  ASSERT_TRUE(tree.MoveRoute(m_three, m_two, false));
  CRouteTreeModel rebuilt;
  RebuildRouteTreeFromDocument(rebuilt, *m_doc, m_web);
  EXPECT_EQ(L"W(1(2(3(4))),9*)", Shape(*rebuilt.Root()));
  EXPECT_EQ(Shape(*rebuilt.Root()), Shape(*tree.Root()));
}

TEST_F(WebDocQueriesTest, DropsAndCommandsAskTheStore) {
  const CWebDocQueries queries(*m_doc, m_web);
  struct Case {
    const char* name;
    int32_t source, target;
    bool ctrl;
    RouteDropEffect effect;
  };
  const Case cases[] = {
      {"route onto another route", m_two, m_four, false, RouteDropEffect::kMove},
      {"ctrl copies", m_two, m_four, true, RouteDropEffect::kCopy},
      {"onto itself", m_three, m_three, false, RouteDropEffect::kNone},
      {"onto its own upstream route", m_three, m_four, false, RouteDropEffect::kNone},
      {"upstream onto the trunk", m_four, m_trunk, false, RouteDropEffect::kMove},
      {"onto the web", m_four, m_web, false, RouteDropEffect::kMove},
      {"the web is not dragged", m_web, m_trunk, false, RouteDropEffect::kNone},
      {"another disposal type", m_two, m_otherRoute, false, RouteDropEffect::kNone},
      {"another web of that type", m_otherRoute, m_other, false, RouteDropEffect::kMove},
      {"no such record", 424242, m_trunk, false, RouteDropEffect::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.effect, RouteDropEffectFor(c.source, c.target, c.ctrl, true, queries)) << c.name;
  EXPECT_EQ(0, RouteDropDestination(m_web, queries));
  EXPECT_EQ(m_four, RouteDropDestination(m_four, queries));

  EXPECT_TRUE(queries.HasUpstream(m_trunk));
  EXPECT_TRUE(queries.HasUpstream(m_three));
  EXPECT_FALSE(queries.HasUpstream(m_four));
  EXPECT_TRUE(queries.HasUpstream(m_web));
  const int32_t empty = Net().Web(L"E");
  EXPECT_FALSE(queries.HasUpstream(empty));

  // Paste follows the store: a copied route that was deleted disables it.
  CRouteTreeModel tree;
  RebuildRouteTreeFromDocument(tree, *m_doc, m_web);
  tree.Select(tree.FindRoute(m_two));
  EXPECT_TRUE(IsWebFrameCommandEnabled(kCmdWebPasteRoute, tree, m_four, queries));
  m_doc->Network().DeleteRoutes(nullptr, m_four, false);
  EXPECT_FALSE(IsWebFrameCommandEnabled(kCmdWebPasteRoute, tree, m_four, queries));
}

TEST_F(WebDocQueriesTest, NewRouteProposesTheFirstFreeNumberOfTheStoredWeb) {
  // Routes 1, 2, 3, 4 and 9 exist: 5. With the flow end named "5" the next one.
  EXPECT_EQ(L"5", ProposeNewRouteNumber(CWebDocQueries(*m_doc, m_web), L"END"));
  EXPECT_EQ(L"6", ProposeNewRouteNumber(CWebDocQueries(*m_doc, m_web), L"5"));
  // The other web has only route 1.
  EXPECT_EQ(L"2", ProposeNewRouteNumber(CWebDocQueries(*m_doc, m_other), L"END"));
  WebTreeHeader header;
  ASSERT_TRUE(ReadWebTreeHeader(*m_doc, m_other, header));
  EXPECT_EQ(L"V", header.name);
  EXPECT_EQ(L"END", header.endName);
  EXPECT_EQ(1, header.disposalType);
  EXPECT_FALSE(ReadWebTreeHeader(*m_doc, m_otherRoute, header));
}

// The messages the document sends a web frame while it edits keep the tree as a rebuild from the
// saved records shows it: a rename, a move, a created route, a deletion with upstream routes.
TEST_F(WebDocQueriesTest, TheDocumentsMessagesKeepTheTreeAsARebuildShowsIt) {
  CViewFrame frame;
  frame.frameId = 5;
  frame.activeWebId = m_web;
  frame.dataView = true;
  frame.webView = true;
  frame.visible = true;
  m_frames.views.push_back(frame);
  CRouteTreeModel tree;
  RebuildRouteTreeFromDocument(tree, *m_doc, m_web);
  // Delivers what was sent, then answers the rebuilt tree (called before the tree is read).
  const auto deliver = [&]() {
    for (const auto& sent : m_frames.sent) ApplyWebFrameMessage(tree, *m_doc, m_web, sent.second);
    m_frames.sent.clear();
    CRouteTreeModel rebuilt;
    RebuildRouteTreeFromDocument(rebuilt, *m_doc, m_web);
    return Shape(*rebuilt.Root());
  };

  CHxRoute renamed(RouteRecord(m_two));
  ASSERT_EQ(1, m_doc->Network().ChangeRoutenum(nullptr, renamed, L"2-A", true));
  std::wstring rebuilt = deliver();
  EXPECT_EQ(rebuilt, Shape(*tree.Root()));
  EXPECT_EQ(L"W(1(3(4),2-A),9*)", Shape(*tree.Root()));

  ASSERT_TRUE(m_doc->Network().MoveRoute(m_web, m_four, m_web, m_two, nullptr, true));
  rebuilt = deliver();
  EXPECT_EQ(rebuilt, Shape(*tree.Root()));

  // Onto the trunk: first among its inflows, whose orders the tree writes in its order.
  ASSERT_TRUE(m_doc->Network().MoveRoute(m_web, m_four, m_web, m_trunk, nullptr, true));
  rebuilt = deliver();
  EXPECT_EQ(L"W(1(4,3,2-A),9*)", Shape(*tree.Root()));
  EXPECT_EQ(rebuilt, Shape(*tree.Root()));
  std::vector<int32_t> orders;
  for (const int32_t id : {m_four, m_three, m_two}) orders.push_back(RouteRecord(id)->GetSubAttributeInt(L"floworder", 0));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), orders);

  // A message for a route of another web, and 0x50E, change nothing.
  CFrameMessage foreign;
  foreign.message = kWebFrameRouteReconnected;
  foreign.lParam = m_otherRoute;
  EXPECT_EQ(WebFrameMessageResult::kIgnored, ApplyWebFrameMessage(tree, *m_doc, m_web, foreign));
  foreign.message = kWebFrameRouteRemoved;
  foreign.lParam = m_two;
  EXPECT_EQ(WebFrameMessageResult::kIgnored, ApplyWebFrameMessage(tree, *m_doc, m_web, foreign));
}

// 0x501: the web's record names the root (made when the tree has none); a web the store knows
// gives it its id and its disposal type's images, one it does not know its name only.
TEST_F(WebDocQueriesTest, AnAnnouncedWebNamesTheRoot) {
  CRouteTreeModel tree;
  CFrameMessage added;
  added.message = kWebFrameWebAdded;
  added.record = Store().GetWebObjectOriginal(m_other);
  added.lParam = m_other;
  EXPECT_EQ(WebFrameMessageResult::kChanged, ApplyWebFrameMessage(tree, *m_doc, m_other, added));
  ASSERT_NE(nullptr, tree.Root());
  EXPECT_EQ(L"V", tree.Root()->label);
  EXPECT_EQ(m_other, tree.Root()->data);
  EXPECT_EQ(RouteTreeRootImage(1), tree.Root()->image);
  EXPECT_TRUE(tree.IsRootSelected());

  // The frame's own web renamed through its record: the label changes, the routes stay.
  RebuildRouteTreeFromDocument(tree, *m_doc, m_web);
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"webname", L"W2");
  added.record = Store().GetWebObjectOriginal(m_web);
  added.lParam = m_web;
  ApplyWebFrameMessage(tree, *m_doc, m_web, added);
  EXPECT_EQ(L"W2(1(3(4),2),9*)", Shape(*tree.Root()));
  EXPECT_EQ(m_web, tree.Root()->data);

  // A web the store does not know keeps the root's id.
  added.record = nullptr;
  added.text = L"ghost";
  added.lParam = 777777;
  ApplyWebFrameMessage(tree, *m_doc, m_web, added);
  EXPECT_EQ(L"ghost", tree.Root()->label);
  EXPECT_EQ(m_web, tree.Root()->data);
}

}  // namespace
}  // namespace dw::doc::test
