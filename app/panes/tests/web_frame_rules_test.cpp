// Tests of the web frame's rules: route commands, keys, drops within a disposal type, New Route's
// number.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/panes/route_tree_print.h"
#include "app/panes/web_frame_rules.h"
#include "base/app/module.h"

namespace {

using dw::CRouteTreeModel;
using dw::RouteDropEffect;

// Two webs: 100 (disposal type 1) with routes 1 <- 2 <- 3 and 4 at the end; 200 (type 1) with
// route 10; 300 (type 2) with route 20. "Upstream" follows the destinations.
class FakeWebQueries : public dw::IWebFrameQueries {
 public:
  std::map<int32_t, int32_t> destination{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {10, 0}, {20, 0}};
  std::map<int32_t, int32_t> webOf{{1, 100}, {2, 100}, {3, 100}, {4, 100}, {10, 200}, {20, 300}};
  std::map<int32_t, int32_t> disposal{{100, 1}, {200, 1}, {300, 2}};

  bool IsRouteStored(int32_t id) const override { return destination.count(id) != 0; }
  bool IsWeb(int32_t id) const override { return disposal.count(id) != 0; }
  int32_t IsUpperRoute(int32_t a, int32_t b) const override {
    if (a == b) return 0;
    for (auto at = destination.find(b); at != destination.end() && at->second != 0;
         at = destination.find(at->second)) {
      if (at->second == a) return 1;
    }
    return -1;
  }
  bool HasUpstream(int32_t id) const override {
    for (const auto& [route, to] : destination) {
      if ((IsWeb(id) && webOf.at(route) == id) || (!IsWeb(id) && to == id)) return true;
    }
    return false;
  }
  int32_t DisposalTypeOf(int32_t id) const override {
    if (IsWeb(id)) return disposal.at(id);
    const auto web = webOf.find(id);
    return web == webOf.end() ? -1 : disposal.at(web->second);
  }
};

std::vector<dw::RouteTreeRecord> RulesFixtureRoutes() {
  return {{1, L"1", 0, 1, false}, {2, L"2", 1, 1, false}, {3, L"3", 2, 1, false}, {4, L"4", 0, 2, false}};
}

TEST(WebFrameRules, RouteCommandsFollowTheSelectionAndTheCopiedRoute) {
  FakeWebQueries doc;
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 1, RulesFixtureRoutes(), 0);
  ASSERT_TRUE(tree.IsRootSelected());
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebCopyRoute, tree, 0, doc));
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebDeleteRoute, tree, 0, doc));
  EXPECT_TRUE(IsWebFrameCommandEnabled(dw::kCmdWebChangeFlowOrder, tree, 0, doc));
  EXPECT_TRUE(IsWebFrameCommandEnabled(dw::kCmdWebPrint, tree, 0, doc));

  struct PasteCase {
    int32_t copied;
    int32_t selected;  // 0 the root
    bool enabled;
  };
  const PasteCase pastes[] = {
      {0, 0, false},   // nothing copied
      {99, 0, false},  // the copied route is gone
      {2, 0, true},    // onto the root
      {2, 4, true},    // onto a route outside its branch
      {2, 2, false},   // onto itself (0)
      {2, 3, false},   // onto a route flowing into it (1)
      {2, 1, true},    // onto its own destination
  };
  for (const PasteCase& c : pastes) {
    tree.Select(tree.FindItemOrRoot(c.selected));
    EXPECT_EQ(IsWebFrameCommandEnabled(dw::kCmdWebPasteRoute, tree, c.copied, doc), c.enabled)
        << c.copied << " on " << c.selected;
  }
  tree.Select(tree.FindRoute(3));
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebChangeFlowOrderAll, tree, 0, doc));
  EXPECT_TRUE(IsWebFrameCommandEnabled(dw::kCmdWebMakeRouteLast, tree, 0, doc));

  // A web without routes: only the root, nothing to reorder or print.
  CRouteTreeModel empty;
  doc.webOf.clear();
  doc.destination.clear();
  empty.Rebuild(L"E", 100, 1, {}, 0);
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebChangeFlowOrder, empty, 0, doc));
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebPrint, empty, 0, doc));
  EXPECT_FALSE(IsWebFrameCommandEnabled(dw::kCmdWebPrintPreview, empty, 0, doc));
}

TEST(WebFrameRules, KeysPostRouteCommandsAndReducedModeNeitherDeletesNorInserts) {
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 1, RulesFixtureRoutes(), 2);
  using K = dw::WebTreeKey;
  struct KeyCase {
    K key;
    bool full;
    int32_t frame;
    int32_t view;
  };
  const KeyCase cases[] = {
      {{K::kDelete}, true, dw::kCmdWebDeleteRoute, 0},
      {{K::kDelete}, false, 0, 0},
      {{K::kInsert}, true, 0, dw::kCmdWebNewRoute},
      {{K::kInsert}, false, 0, 0},
      {{K::kC, true}, false, dw::kCmdWebCopyRoute, 0},
      {{K::kInsert, true}, true, dw::kCmdWebCopyRoute, 0},
      {{K::kInsert, false, true}, true, dw::kCmdWebPasteRoute, 0},
      {{K::kV, true}, false, dw::kCmdWebPasteRoute, 0},
      {{K::kReturn}, false, dw::kCmdWebViewRoute, 0},
      {{K::kDelete, false, false, false, true}, true, 0, 0},  // while a label is edited
  };
  for (const KeyCase& c : cases) {
    const dw::WebTreeKeyAction action = dw::WebTreeKeyDown(c.key, tree, c.full);
    EXPECT_EQ(action.postToFrame, c.frame) << c.key.key << " full " << c.full;
    EXPECT_EQ(action.postToView, c.view) << c.key.key << " full " << c.full;
  }
  // With the root selected: Ctrl+C copies nothing, Ctrl+V pastes, Alt+Enter opens Property.
  tree.Select(tree.Root());
  EXPECT_EQ(dw::WebTreeKeyDown({K::kC, true}, tree, true).postToFrame, 0);
  EXPECT_EQ(dw::WebTreeKeyDown({K::kV, true}, tree, true).postToFrame, dw::kCmdWebPasteRoute);
  EXPECT_EQ(dw::WebTreeKeyDown({K::kReturn, false, false, true}, tree, true).postToFrame, dw::kCmdWebProperty);
}

TEST(WebFrameRules, RouteDropsStayWithinOneDisposalTypeAndOutOfTheirOwnBranch) {
  FakeWebQueries doc;
  struct DropCase {
    int32_t source;
    int32_t target;
    bool ctrl;
    bool sameDocument;
    RouteDropEffect effect;
  };
  const DropCase cases[] = {
      {100, 1, false, true, RouteDropEffect::kNone},   // a web cannot be dragged
      {2, 2, false, true, RouteDropEffect::kNone},     // onto itself
      {2, 3, false, true, RouteDropEffect::kNone},     // onto a route upstream of it
      {2, 20, false, true, RouteDropEffect::kNone},    // another web of another disposal type
      {2, 300, false, true, RouteDropEffect::kNone},
      {2, 10, false, true, RouteDropEffect::kMove},    // another web of the same type
      {2, 200, false, true, RouteDropEffect::kMove},
      {2, 100, false, true, RouteDropEffect::kMove},   // its own web's root
      {2, 4, true, true, RouteDropEffect::kCopy},      // Ctrl copies
      {2, 4, false, false, RouteDropEffect::kNone},    // from another program
      {99, 4, false, true, RouteDropEffect::kNone},    // an unknown route
  };
  for (const DropCase& c : cases) {
    EXPECT_EQ(dw::RouteDropEffectFor(c.source, c.target, c.ctrl, c.sameDocument, doc), c.effect)
        << c.source << " onto " << c.target;
  }
  EXPECT_EQ(dw::RouteDropDestination(100, doc), 0);
  EXPECT_EQ(dw::RouteDropDestination(4, doc), 4);
  EXPECT_FALSE(dw::TreePanePassesNotifications(false));
}

// Route numbers of one web, and the destination numbers at the ends of their chains.
class FakeRouteNumbers : public dw::IRouteNumberQueries {
 public:
  std::map<std::wstring, int32_t> numbers;
  std::map<int32_t, std::set<std::wstring>> downmostNames;
  mutable std::vector<int32_t> askedFrom;

  bool FindRoute(const std::wstring& number, int32_t& routeId) const override {
    const auto found = numbers.find(number);
    if (found == numbers.end()) return false;
    routeId = found->second;
    return true;
  }
  bool IsDownmostConnectnum(int32_t routeId, const std::wstring& number) const override {
    askedFrom.push_back(routeId);
    const auto names = downmostNames.find(routeId);
    return names != downmostNames.end() && names->second.count(number) != 0;
  }
};

TEST(WebFrameRules, NewRouteProposesTheFirstFreeNumber) {
  FakeRouteNumbers web;
  EXPECT_EQ(dw::ProposeNewRouteNumber(web, L"END"), L"1");
  web.numbers = {{L"1", 11}, {L"2", 12}, {L"4", 14}};
  EXPECT_EQ(dw::ProposeNewRouteNumber(web, L"END"), L"3");
  // The flow end's name is skipped, and so is the number the last found route's chain waits for.
  EXPECT_EQ(dw::ProposeNewRouteNumber(web, L"3"), L"5");
  web.downmostNames[12] = {L"3"};
  web.askedFrom.clear();
  EXPECT_EQ(dw::ProposeNewRouteNumber(web, L"END"), L"5");
  EXPECT_EQ(web.askedFrom.front(), 12);
}

}  // namespace

TEST(WebTreeContextMenu, FullModeOffersTheRouteCommandsAndTheReducedModeOnlyViewAndProperty) {
  const auto commands = [](bool fullMode, bool root) {
    std::vector<int32_t> ids;
    for (const dw::WebTreeMenuItem& item : dw::WebTreeContextMenu(fullMode, root))
      if (item.command != 0) ids.push_back(item.command);
    return ids;
  };
  EXPECT_EQ(commands(true, true), (std::vector<int32_t>{32840, 32968, 32986, 32985, 32790}));
  EXPECT_EQ(commands(true, false), (std::vector<int32_t>{32840, 32795, 32967, 32968, 32969, 32986, 32970}));
  EXPECT_EQ(commands(false, true), (std::vector<int32_t>{32790}));
  EXPECT_EQ(commands(false, false), (std::vector<int32_t>{32795}));
  for (const dw::WebTreeMenuItem& item : dw::WebTreeContextMenu(true, false))
    if (item.command != 0) {
      EXPECT_NE(std::wstring(item.japanese), std::wstring(item.english));
    }
}

// The frame's title names the web alone while the root or nothing is selected, and the route of
// the web while a route is; a name holding a marker is shown as it is, in either language.
TEST(WebFrameTitle, NamesTheWebOrTheSelectedRouteOfTheWeb) {
  struct Case {
    dw::Language language;
    const wchar_t* web;
    int32_t selected;  // 0 nothing, 100 the root, else a route
    const wchar_t* title;
  };
  const Case cases[] = {
      {dw::Language::English, L"W", 0, L"Web(W)"},
      {dw::Language::English, L"W", 100, L"Web(W)"},
      {dw::Language::English, L"W", 3, L"Route(3) of Web(W)"},
      {dw::Language::English, L"North %2", 2, L"Route(2) of Web(North %2)"},
      {dw::Language::Japanese, L"W", 100, L"管網(W)"},
      {dw::Language::Japanese, L"W", 4, L"管網(W)の路線(4)"},
  };
  const dw::Language before = dw::GetUiLanguage();
  for (const Case& c : cases) {
    dw::SetUiLanguage(c.language);
    CRouteTreeModel tree;
    tree.Rebuild(c.web, 100, 1, RulesFixtureRoutes(), 0);
    tree.Select(c.selected == 0 ? nullptr : tree.FindItemOrRoot(c.selected));
    EXPECT_EQ(dw::WebFrameTitle(c.web, tree), c.title) << c.selected;
  }
  dw::SetUiLanguage(before);
}
