// Tests of the web's flow tree: routes under their destinations, empty webs, deletions and visible-
// item walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/panes/route_tree_model.h"

namespace {

using dw::CRouteTreeModel;
using dw::RouteTreeRecord;

// "label(children) label ..." of the tree below an item, with "*" after a waiting item.
std::wstring TreeShape(const CRouteTreeModel::Item& item) {
  std::wstring out;
  for (const auto& child : item.children) {
    if (!out.empty()) out += L' ';
    out += child->label;
    if (child->overlay == CRouteTreeModel::kWaitingOverlay) out += L'*';
    if (!child->children.empty()) out += L'(' + TreeShape(*child) + L')';
  }
  return out;
}

// Web 100 (disposal type 1): 1 and 2 flow to the end (2 first by inflow order), 3 and 4 into 1
// (4 first), 5 into 3; 6 waits at the end.
std::vector<RouteTreeRecord> ModelFixtureRoutes() {
  return {{1, L"1", 0, 2, false}, {2, L"2", 0, 1, false}, {3, L"3", 1, 2, false},
          {4, L"4", 1, 1, false}, {5, L"5", 3, 1, false}, {6, L"6", 0, 3, true}};
}

TEST(RouteTreeModel, RebuildHangsRoutesUnderTheirDestinationInInflowOrder) {
  CRouteTreeModel tree;
  EXPECT_EQ(tree.Rebuild(L"Main", 100, 1, ModelFixtureRoutes(), 5), 5);
  EXPECT_EQ(TreeShape(*tree.Root()), L"2 1(4 3(5)) 6*");
  EXPECT_EQ(tree.Root()->label, L"Main");
  EXPECT_EQ(tree.Root()->image, 3);
  EXPECT_EQ(tree.FindRoute(5)->image, 9);
  EXPECT_EQ(tree.GetSelectedObjectId(), 5);
  EXPECT_TRUE(tree.Root()->expanded);
  EXPECT_TRUE(tree.FindRoute(3)->expanded);
  EXPECT_FALSE(tree.FindRoute(5)->expanded);
  EXPECT_EQ(tree.ItemCount(), 7u);

  // A negative disposal type takes the first images; an unknown current route selects the root.
  CRouteTreeModel other;
  EXPECT_EQ(other.Rebuild(L"W", 7, -1, ModelFixtureRoutes(), 99), 7);
  EXPECT_TRUE(other.IsRootSelected());
  EXPECT_EQ(other.Root()->image, 1);
  EXPECT_EQ(other.FindRoute(1)->image, 7);
}

TEST(RouteTreeModel, WebWithoutRoutesShowsTheSelectedRootAndGetsItsFirstRoute) {
  CRouteTreeModel tree;
  EXPECT_EQ(tree.Rebuild(L"Empty", 100, 0, {}, 0), 100);
  EXPECT_TRUE(tree.IsRootSelected());
  EXPECT_EQ(tree.GetSelectedObjectId(), 0);
  EXPECT_TRUE(tree.RenumberFloworder(tree.Root(), true).empty());
  EXPECT_FALSE(tree.Root()->expanded);

  tree.AddRoute({7, L"1", 0, 1, false});
  EXPECT_TRUE(tree.Root()->expanded);
  EXPECT_EQ(tree.GetSelectedObjectId(), 7);
  // A waiting route without destination shows the mark; one naming a destination does not.
  tree.AddRoute({8, L"2", 0, 1, true});
  tree.AddRoute({9, L"3", 7, 1, true});
  EXPECT_EQ(TreeShape(*tree.Root()), L"2* 1(3)");
}

TEST(RouteTreeModel, DeleteModesMoveTheUpstreamItemsAsTheDocumentDid) {
  struct Case {
    int mode;
    const wchar_t* shape;
  };
  const Case cases[] = {
      // The upstream routes now flow to the end: on top of the root, in their order.
      {CRouteTreeModel::kUpstreamToFlowEnd, L"4 3(5) 2 6*"},
      {CRouteTreeModel::kUpstreamDeletedToo, L"2 6*"},
      // The first upstream route takes the deleted route's place.
      {CRouteTreeModel::kFirstUpstreamTakesPlace, L"2 4 6*"},
  };
  for (const Case& c : cases) {
    CRouteTreeModel tree;
    tree.Rebuild(L"Main", 100, 1, ModelFixtureRoutes(), 1);
    const CRouteTreeModel::Item* selected = tree.DeleteRoute(1, c.mode);
    EXPECT_EQ(TreeShape(*tree.Root()), c.shape) << c.mode;
    // The item above the deleted one in display order is selected.
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->data, 2) << c.mode;
    EXPECT_EQ(tree.FindRoute(1), nullptr);
    EXPECT_EQ(tree.FindRoute(5) != nullptr, c.mode == CRouteTreeModel::kUpstreamToFlowEnd) << c.mode;
  }
  // The first route's item selects the root; a route without item changes nothing.
  CRouteTreeModel tree;
  tree.Rebuild(L"Main", 100, 1, ModelFixtureRoutes(), 0);
  EXPECT_TRUE(tree.DeleteRoute(2, 1)->data == 100);
  EXPECT_EQ(tree.DeleteRoute(42, 0), nullptr);
  EXPECT_EQ(TreeShape(*tree.Root()), L"1(4 3(5)) 6*");
}

TEST(RouteTreeModel, PreviousVisibleSkipsIntoExpandedSubtreesOnly) {
  CRouteTreeModel tree;
  tree.Rebuild(L"Main", 100, 1, ModelFixtureRoutes(), 0);
  EXPECT_EQ(CRouteTreeModel::PreviousVisible(tree.FindRoute(6))->data, 5);
  tree.FindRoute(1)->expanded = false;
  EXPECT_EQ(CRouteTreeModel::PreviousVisible(tree.FindRoute(6))->data, 1);
  EXPECT_FALSE(CRouteTreeModel::IsVisible(tree.FindRoute(5)));
  EXPECT_EQ(CRouteTreeModel::PreviousVisible(tree.Root()), nullptr);
}

TEST(RouteTreeModel, MovesPlaceTheRouteFirstOrAWaitingOneLastAndKeepMarksAndLabels) {
  CRouteTreeModel tree;
  std::vector<RouteTreeRecord> routes = ModelFixtureRoutes();
  const std::wstring longLabel(60, L'R');
  routes.push_back({7, longLabel, 5, 1, false});
  tree.Rebuild(L"Main", 100, 1, routes, 0);
  tree.SetWaiting(7, false);
  tree.FindRoute(3)->expanded = false;

  // To another route: first child, the subtree keeps its waiting mark and its whole label.
  ASSERT_TRUE(tree.MoveRoute(3, 2, false));
  EXPECT_EQ(TreeShape(*tree.Root()), L"2(3(5(" + longLabel + L"*))) 1(4) 6*");
  EXPECT_TRUE(tree.FindRoute(3)->expanded);
  EXPECT_TRUE(tree.FindRoute(5)->expanded);

  // To the flow end: a waiting route goes last with the mark, any other first.
  ASSERT_TRUE(tree.MoveRoute(4, 0, true));
  ASSERT_TRUE(tree.MoveRoute(5, 0, false));
  EXPECT_EQ(TreeShape(*tree.Root()), L"5(" + longLabel + L"*) 2(3) 1 6* 4*");

  // Onto its own upstream branch, or to a route without item: nothing moves.
  EXPECT_FALSE(tree.MoveRoute(5, 7, false));
  EXPECT_FALSE(tree.MoveRoute(5, 42, false));
  EXPECT_FALSE(tree.MoveRoute(42, 0, false));

  // The document's waiting mark: set by 0, cleared otherwise.
  tree.SetWaiting(4, true);
  tree.SetWaiting(2, false);
  EXPECT_EQ(TreeShape(*tree.Root()), L"5(" + longLabel + L"*) 2*(3) 1 6* 4");
}

TEST(RouteTreeModel, RenumberFloworderFollowsTheTreeOrder) {
  CRouteTreeModel tree;
  tree.Rebuild(L"Main", 100, 1, ModelFixtureRoutes(), 0);
  using Orders = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(tree.RenumberFloworder(tree.Root(), false), (Orders{{2, 1}, {1, 2}, {6, 3}}));
  EXPECT_EQ(tree.RenumberFloworder(tree.Root(), true), (Orders{{2, 1}, {1, 2}, {4, 1}, {3, 2}, {5, 1}, {6, 3}}));
  EXPECT_EQ(tree.RenumberFloworder(tree.FindRoute(5), true), Orders{});
}

TEST(RouteTreeModel, RecordsWithACycleAreShownOnce) {
  CRouteTreeModel tree;
  // 1 and 2 name each other: neither reaches the flow end, so neither is shown.
  tree.Rebuild(L"Main", 100, 1, {{1, L"1", 2, 1, false}, {2, L"2", 1, 1, false}, {3, L"3", 0, 1, false}}, 0);
  EXPECT_EQ(TreeShape(*tree.Root()), L"3");
  EXPECT_TRUE(tree.SetLabel(100, L"Renamed"));
  EXPECT_TRUE(tree.SetLabel(3, L"30"));
  EXPECT_FALSE(tree.SetLabel(1, L"x"));
  EXPECT_EQ(tree.Root()->label + L":" + TreeShape(*tree.Root()), L"Renamed:30");
}

}  // namespace
