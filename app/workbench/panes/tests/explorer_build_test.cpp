// The explorer's rebuild: display modes, web numbering, labels, and the checks with their
// overlays.
#include <algorithm>
#include <functional>
#include <memory>

#include "app/workbench/panes/tests/explorer_fixture.h"
#include "base/app/user_interface.h"

namespace dw::panes::test {
namespace {

class ExplorerBuildTest : public ExplorerTest {};

TEST_F(ExplorerBuildTest, ModesKeepOrDropWebsAndRoutes) {
  const int32_t empty = Net().Web(L"Empty");
  const int32_t web = Net().Web(L"North");
  const int32_t spanless = Net().Route(web, L"S", {});
  const int32_t full = Net().Route(web, L"F", {4.0});
  struct Case {
    int32_t mode;
    bool emptyWeb;
    bool spanlessRoute;
  };
  // Mode 0 keeps a web without routes but prunes a route without spans; mode 1 keeps both;
  // modes 2 and 7-11 keep the route but drop the empty web; 3 drops both.
  for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}, Case{3, false, false},
                        Case{7, false, true}, Case{8, false, true}, Case{11, false, false}}) {
    SCOPED_TRACE(c.mode);
    if (c.mode == 8) RouteRecord(full)->WriteSubAttribute(L"rttype", L"1");
    if (c.mode == 11) RouteRecord(spanless)->WriteSubAttribute(L"rtattrib", L"1");
    Rebuild(c.mode);
    EXPECT_EQ(Item(empty) != kNoItem, c.emptyWeb) << m_control.Dump();
    EXPECT_EQ(Item(spanless) != kNoItem, c.spanlessRoute) << m_control.Dump();
  }
  Rebuild(9);  // only new routes: no route has "rtattrib" 0, so the web goes too
  EXPECT_EQ(Item(web), kNoItem);
}

TEST_F(ExplorerBuildTest, CrossingModeShowsTheRouteWholeAndExpandsOnlyItsSpan) {
  const int32_t plain = Net().Web(L"Plain");
  const int32_t web = Net().Web(L"Crossed");
  Store().GetWebObjectOriginal(plain)->DeleteSubAttribute(L"order");
  Store().GetWebObjectOriginal(web)->DeleteSubAttribute(L"order");
  const int32_t route = Net().Route(web, L"R1", {3.0, 4.0, 5.0});
  const int32_t other = Net().Route(web, L"R2", {2.0});
  Net().Crossing(route, {{L"ipspannum", L"2"}, {L"ipindist", L"1.0"}, {L"ipouttext", L"Gas [M:x]"}});
  Rebuild(4);
  EXPECT_EQ(Item(plain), kNoItem);
  EXPECT_EQ(Item(other), kNoItem);
  const std::vector<int32_t>& spans = Net().Spans(route);
  ASSERT_NE(Item(spans[0]), kNoItem) << m_control.Dump();
  EXPECT_FALSE(m_control.IsExpanded(Item(spans[0])));
  EXPECT_TRUE(m_control.IsExpanded(Item(spans[1])));
  EXPECT_FALSE(m_control.ItemHasChildren(Item(spans[2])));
  // Only crossings below a span in this mode; the placeholder label falls back to the kind.
  EXPECT_EQ(Children(Item(spans[1])), std::vector<std::wstring>{L"Underground facility"});
  // The web without crossings was skipped and took no number.
  EXPECT_EQ(Store().GetWebObjectOriginal(web)->GetSubAttribute(L"order"), L"1");
  EXPECT_EQ(Store().GetWebObjectOriginal(plain)->GetSubAttribute(L"order"), L"");
}

TEST_F(ExplorerBuildTest, AWebWithoutOrderComesFirstAndIsNumberedOne) {
  const int32_t a = Net().Web(L"A");
  const int32_t b = Net().Web(L"B");
  const int32_t c = Net().Web(L"C");
  Store().GetWebObjectOriginal(c)->DeleteSubAttribute(L"order");
  Rebuild(0);
  EXPECT_EQ(Children(m_control.GetRootItem()), (std::vector<std::wstring>{L"C", L"A", L"B"}));
  EXPECT_EQ(Store().GetWebObjectOriginal(c)->GetSubAttribute(L"order"), L"1");
  EXPECT_EQ(Store().GetWebObjectOriginal(a)->GetSubAttribute(L"order"), L"1");  // collisions stay
  EXPECT_EQ(Store().GetWebObjectOriginal(b)->GetSubAttribute(L"order"), L"2");
}

TEST_F(ExplorerBuildTest, LabelsFallBackByKindAndTheFlowEndTakesTheWebsName) {
  const int32_t web = Net().Web(L"", L"Outfall 1");
  const int32_t route = Net().Route(web, L"", {5.0});
  Rebuild(0);
  const TreeItem span = Item(Net().Spans(route)[0]);
  EXPECT_EQ(Text(web), L"Web");
  EXPECT_EQ(Text(route), L"Route");
  EXPECT_EQ(m_control.GetItemText(m_control.GetRootItem()), L"P");
  EXPECT_EQ(Children(span), (std::vector<std::wstring>{L"Upstream manhohe", L"Outfall 1"}));
  EXPECT_TRUE(m_control.IsExpanded(span));
}

TEST_F(ExplorerBuildTest, KeepExpansionRestoresThePersonsItemsAndTheSelection) {
  const int32_t web = Net().Web(L"W");
  const int32_t r1 = Net().Route(web, L"1", {1.0});
  const int32_t r2 = Net().Route(web, L"2", {1.0});
  Rebuild(0);
  m_control.UserExpand(Item(r1), false);
  m_control.UserExpand(Item(web), true);
  m_control.UserExpand(Item(r2), true);
  m_control.SelectItem(Item(r2));
  m_explorer.RebuildTree(m_doc.get(), 0, false, true);
  EXPECT_TRUE(m_control.IsExpanded(Item(web)));
  EXPECT_TRUE(m_control.IsExpanded(Item(r2)));
  EXPECT_FALSE(m_control.IsExpanded(Item(r1)));
  EXPECT_FALSE(m_control.IsExpanded(Item(Net().Spans(r1)[0])));
  EXPECT_EQ(m_control.GetSelectedItem(), Item(r2));
}

TEST_F(ExplorerBuildTest, SpanLengthCheckDiffersBetweenInsertionAndRecheck) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1.0});
  CSpan* span = SpanRecord(Net().Spans(route)[0]);
  span->WriteSubAttribute(L"splength", L"0.000005");
  Rebuild(0);
  EXPECT_EQ(span->GetStatus() & 0x2, 0x2);
  EXPECT_EQ(m_control.GetItemOverlay(Item(span->GetObjectId())), 1);
  m_explorer.RefreshItemStatus(Item(span->GetObjectId()), span, *m_doc, true);
  EXPECT_EQ(span->GetStatus() & 0x2, 0);
}

TEST_F(ExplorerBuildTest, PositionChecksOfHouseConnectionsAndCrossings) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {4.0, 6.0});
  CLateral* beyond = Net().Lateral(route, {{L"laspannum", L"0"}, {L"laindist", L"12.5"}, {L"ladistdir", L"1"}});
  CLateral* within = Net().Lateral(route, {{L"laspannum", L"0"}, {L"laindist", L"9.0"}, {L"ladistdir", L"1"}});
  CIntPos* crossing = Net().Crossing(route, {{L"ipspannum", L"3"}, {L"ipindist", L"1.0"}});
  crossing->SetStatus(0x2);
  Rebuild(0);
  EXPECT_EQ(beyond->GetStatus() & 0x3, 0x2);
  EXPECT_EQ(within->GetStatus() & 0x3, 0);
  EXPECT_EQ(crossing->GetStatus() & 0x3, 0x1);
  const TreeItem item = Item(crossing->GetObjectId());
  ASSERT_NE(item, kNoItem) << m_control.Dump();
  EXPECT_EQ(m_control.GetItemOverlay(item), 2);
  m_control.SelectItem(item);
  m_explorer.OnSelChanged(kNoItem, item);
  ASSERT_FALSE(m_host.status.empty());
  EXPECT_EQ(m_host.status.back(), L"Invalid span number.");
  // The selection makes the crossing the document's current one, beside its web and route; a
  // house connection and a span after it take their own kinds and leave the crossing.
  using Current = doc::CHxDoc::CurrentObject;
  EXPECT_EQ(m_doc->GetCurrentObjectId(Current::Crossing), static_cast<int32_t>(crossing->GetObjectId()));
  EXPECT_EQ(m_doc->GetCurRouteId(), route);
  m_explorer.OnSelChanged(item, Item(beyond->GetObjectId()));
  const int32_t span = Net().Spans(route)[1];
  m_explorer.OnSelChanged(Item(beyond->GetObjectId()), Item(span));
  EXPECT_EQ(m_doc->GetCurrentObjectId(Current::Lateral), static_cast<int32_t>(beyond->GetObjectId()));
  EXPECT_EQ(m_doc->GetCurrentObjectId(Current::Span), span);
  EXPECT_EQ(m_doc->GetCurrentObjectId(Current::Crossing), static_cast<int32_t>(crossing->GetObjectId()));
  EXPECT_EQ(m_doc->GetCurrentObjectId(Current::Manhole), 0);
}

// A route's change points and house connections by every placing: the rows below each span, their
// order (the store's, whatever the placing), their labels and overlays, and the status bits the
// rebuild leaves on each record, in the modes that show them.
TEST_F(ExplorerBuildTest, PointsOfARouteLieBelowTheirSpansInTheStoresOrder) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {4.0, 6.0, 5.0});
  const int32_t other = Net().Route(web, L"Q", {3.0});
  const std::vector<int32_t>& spans = Net().Spans(route);
  const std::wstring first = FormatW(L"%d", spans[0]);
  std::vector<CPipeObject*> records;
  const auto point = [&](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    records.push_back(Net().GlChange(route, values));
  };
  point({{L"glspannum", L"2"}, {L"glindist", L"1.0"}, {L"glouttext", L"on 2"}});
  point({{L"glspannum", L"0"}, {L"glindist", L"4.0"}, {L"glouttext", L"at the end of 1"}});
  records.push_back(Net().Lateral(route, {{L"laspannum", L"0"}, {L"laindist", L"10.0"}, {L"laouttext", L"house at 10"}}));
  point({{L"glspannum", L"0"}, {L"glindist", L"5.0"}, {L"gldistdir", L"1"}, {L"glouttext", L"5 from below"}});
  point({{L"glspannum", L"9"}, {L"glindist", L"1.0"}, {L"glouttext", L"number 9"}});
  point({{L"glspanid", first.c_str()}, {L"glspannum", L"1"}, {L"glindist", L"7.5"}, {L"glouttext", L"bound, too far"}});
  point({{L"glspannum", L"0"}, {L"glindist", L"20.0"}});
  records.push_back(Net().Lateral(route, {{L"laspannum", L"1"}, {L"laindist", L"2.0"}}));
  point({{L"glspannum", L"0"}, {L"glindist", L"-1.0"}, {L"glouttext", L"before the route"}});
  point({{L"glspannum", L"3"}, {L"glindist", L"5.0"}, {L"glouttext", L"at the end of 3"}});
  Net().GlChange(other, {{L"glspannum", L"1"}, {L"glindist", L"1.0"}, {L"glouttext", L"other route"}});
  // The route's rows below its spans, with each row's overlay.
  const auto rows = [&] {
    std::wstring out;
    for (TreeItem span = m_control.GetChildItem(Item(route)); span != kNoItem; span = m_control.GetNextSiblingItem(span)) {
      out += m_control.GetItemText(span) + L":";
      for (TreeItem c = m_control.GetChildItem(span); c != kNoItem; c = m_control.GetNextSiblingItem(c)) {
        out += L" [" + m_control.GetItemText(c) + FormatW(L" %d]", m_control.GetItemOverlay(c));
      }
      out += L"\n";
    }
    return out;
  };
  struct Case {
    int32_t mode;
    const wchar_t* rows;
    const wchar_t* status;  // of each record, in the order made
  };
  // The point at 4.0 lies at the joint of spans 1 and 2 and goes to 1, the one 5.0 from below at
  // the joint of 2 and 3 goes to 3; a distance before the route's start lies on the first span
  // and is marked there, but the later spans' placing takes the mark off its record again.
  const Case cases[] = {
      {0,
       L"1: [Upstream manhohe 0] [Downstream manhohe 0] [House connection 3] [at the end of 1 0] [bound, too far 1]"
       L" [before the route 1]\n"
       L"2: [Upstream manhohe 0] [Downstream manhohe 0] [house at 10 3] [on 2 0]\n"
       L"3: [Upstream manhohe 0] [END 0] [5 from below 0] [number 9 2] [Ground level change point 1]"
       L" [at the end of 3 0]\n",
       L"0000122000"},
      {6,
       L"1: [at the end of 1 0] [bound, too far 1] [before the route 1]\n"
       L"2: [on 2 0]\n"
       L"3: [5 from below 0] [number 9 2] [Ground level change point 1] [at the end of 3 0]\n",
       L"0000122000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    for (CPipeObject* record : records) record->SetStatus(0);
    Rebuild(c.mode);
    std::wstring status;
    for (CPipeObject* record : records) status += FormatW(L"%d", record->GetStatus() & 0x3);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(status, c.status);
  }
}

// A user interface whose progress window records its positions and, at one pump, runs what the
// events let in during a long rebuild would run.
class CPumpingUserInterface : public CScriptedUserInterface {
 public:
  std::vector<int32_t> positions;
  int32_t upper = 0;
  int32_t pumps = 0;
  std::function<void()> atPump;
  int32_t pumpToRunAt = -1;
  // Progress windows that offered a Cancel (the tree's build goes to its end, so it offers none).
  int32_t offeringCancel = 0;

  std::unique_ptr<IProgress> CreateProgress(const std::wstring&) override {
    ++offeringCancel;
    return std::make_unique<Progress>(*this);
  }

 private:
  class Progress : public IProgress {
   public:
    explicit Progress(CPumpingUserInterface& owner) : m_owner(owner) {}
    void SetRange(int32_t, int32_t to) override { m_owner.upper = to; }
    void SetPos(int32_t position) override { m_owner.positions.push_back(position); }
    void SetText(const std::wstring&) override {}
    void PeekAndPump() override {
      if (++m_owner.pumps == m_owner.pumpToRunAt && m_owner.atPump) m_owner.atPump();
    }
    bool IsContinue() const override { return true; }
    void OfferNoCancel() override { --m_owner.offeringCancel; }

   private:
    CPumpingUserInterface& m_owner;
  };
};

TEST_F(ExplorerBuildTest, ALargeRebuildMovesItsProgressAndHoldsWhatCameMeanwhile) {
  const int32_t web = Net().Web(L"W");
  for (int i = 0; i < 101; ++i) Net().Route(web, FormatW(L"%d", i + 1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  CPumpingUserInterface ui;
  const CUserInterfaceScope scope(ui);
  // Halfway through, a message renames the web's row and a rebuild is asked for: neither touches
  // the tree being built.
  ui.pumpToRunAt = 500;
  intptr_t answer = -1;
  ui.atPump = [&] {
    shell::CShellMessage renamed(shell::WM_WEB_TEXT);
    renamed.objectId = static_cast<uint32_t>(web);
    renamed.text = L"Renamed";
    answer = m_explorer.OnShellMessage(renamed);
    m_explorer.RebuildTree(m_doc.get(), 0, false, false);
  };
  Rebuild(0);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(ui.upper, 1010);
  EXPECT_EQ(ui.offeringCancel, 0);
  // The bar moved span by span through the rebuild, then through the one asked for.
  ASSERT_EQ(ui.positions.size(), 2020u);
  for (size_t i = 0; i < ui.positions.size(); ++i) ASSERT_EQ(ui.positions[i], static_cast<int32_t>(i % 1010) + 1);
  // The tree is whole (project, web, 101 routes, 1,010 spans with their two manholes), and the
  // message was handled after the last rebuild.
  EXPECT_EQ(m_control.Count(), 2u + 101u + 1010u * 3u);
  EXPECT_EQ(Text(web), L"Renamed");
}

// The end of a calculation: the designed web's branch is made again in its place and every other
// item is left as it was.
class ExplorerCalculatedTest : public ExplorerBuildTest {
 protected:
  intptr_t Calculated(int32_t webId) {
    m_doc->SetCurWebId(webId);
    return m_explorer.OnShellMessage(shell::CShellMessage(shell::WM_CALCULATION_DONE));
  }
  // The item and its branch as lines: each item's text, image and overlay, "+" expanded, "*"
  // selected.
  std::wstring Shown(TreeItem item) const {
    std::wstring out;
    const std::function<void(TreeItem, size_t)> line = [&](TreeItem at, size_t depth) {
      out += std::wstring(depth * 2, L' ') + m_control.GetItemText(at) +
             FormatW(L" %d/%d", m_control.GetItemImage(at), m_control.GetItemOverlay(at)) +
             (m_control.IsExpanded(at) ? L" +" : L"") + (m_control.GetSelectedItem() == at ? L" *" : L"") + L"\n";
      for (TreeItem c = m_control.GetChildItem(at); c != kNoItem; c = m_control.GetNextSiblingItem(c)) line(c, depth + 1);
    };
    if (item != kNoItem) line(item, 0);
    return out;
  }
  // The items outside the branch, in pre-order (the tree's handles are never reused).
  std::vector<TreeItem> ItemsOutside(TreeItem branch) const {
    std::vector<TreeItem> items;
    const std::function<void(TreeItem)> walk = [&](TreeItem at) {
      for (; at != kNoItem; at = m_control.GetNextSiblingItem(at)) {
        if (at == branch) continue;
        items.push_back(at);
        walk(m_control.GetChildItem(at));
      }
    };
    walk(m_control.GetRootItem());
    return items;
  }
};

TEST_F(ExplorerCalculatedTest, OnlyTheDesignedWebIsMadeAgainAndAsARebuildWouldMakeIt) {
  const int32_t first = Net().Web(L"First");
  const int32_t firstRoute = Net().Route(first, L"F1", {1.0, 2.0});
  const int32_t web = Net().Web(L"Designed");
  const int32_t main = Net().Route(web, L"M", {3.0, 4.0, 5.0});
  const int32_t branch = Net().Route(web, L"B", {2.0, 2.0}, main);
  const int32_t last = Net().Web(L"Last");
  const int32_t lastRoute = Net().Route(last, L"L1", {5.0});
  // Something of every kind in each web, so that every mode shows all three.
  for (const int32_t route : {firstRoute, main, branch, lastRoute}) {
    Net().Crossing(route, {{L"ipspannum", L"1"}, {L"ipindist", L"0.5"}, {L"ipouttext", L"Gas"}});
    Net().Lateral(route, {{L"laspannum", L"1"}, {L"laindist", L"0.5"}, {L"laouttext", L"House"}});
    Net().GlChange(route, {{L"glspannum", L"1"}, {L"glindist", L"0.5"}, {L"glouttext", L"Step"}});
  }
  const std::vector<int32_t>& spans = Net().Spans(main);
  // One calculation after the project's edit: the designed web's branch shown as a whole rebuild
  // that keeps the expansion shows it, every item of the other webs the very item it was, shown
  // as it was, and the selection where it was. The web's own items are its old ones (kept) or
  // new ones (replaced).
  enum class Items { kept, replaced, either };
  const auto calculate = [&](int32_t mode, Items items, const std::function<void()>& edit) {
    m_control.SelectItem(Item(spans[0]));
    edit();
    const std::vector<TreeItem> outside = ItemsOutside(Item(web));
    const std::vector<TreeItem> all = ItemsOutside(kNoItem);
    const std::wstring lastShown = Shown(Item(last));
    const uint64_t wholeBuilds = m_explorer.ProjectBuilds();
    const uint64_t webBuilds = m_explorer.WebBuilds();
    EXPECT_EQ(Calculated(web), 1);
    EXPECT_EQ(m_explorer.ProjectBuilds(), wholeBuilds);
    EXPECT_EQ(m_explorer.WebBuilds(), webBuilds + 1);
    EXPECT_EQ(ItemsOutside(Item(web)), outside) << m_control.Dump();
    EXPECT_EQ(Shown(Item(last)), lastShown);
    EXPECT_EQ(m_control.GetNextSiblingItem(Item(web)), Item(last));
    if (items == Items::kept) EXPECT_EQ(ItemsOutside(kNoItem), all);
    if (items == Items::replaced) EXPECT_GT(Item(web), *std::max_element(outside.begin(), outside.end()));
    EXPECT_EQ(m_control.GetSelectedItem(), Item(spans[0]));
    const std::wstring refreshed = Shown(Item(web));
    m_explorer.RebuildTree(m_doc.get(), mode, false, true);
    EXPECT_EQ(refreshed, Shown(Item(web)));
  };
  int32_t added = 0;
  for (const int32_t mode : {0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE(mode);
    Rebuild(mode);
    // The person's own expansion in the designed web.
    if (Item(branch) != kNoItem) m_control.UserExpand(Item(branch), false);
    if (Item(web) != kNoItem) m_control.UserExpand(Item(web), true);
    // The first run after the rebuild closes the items the program opened and the person did
    // not; a run that renumbers a manhole and finds a span failing its length check (or passing
    // it again) changes texts and marks only; one that adds a route, the web's items.
    calculate(mode, Items::either, [] {});
    calculate(mode, Items::kept, [&] {
      const auto node = static_cast<int32_t>(SpanRecord(spans[1])->GetUpperNodeId());
      Store().GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholeno", FormatW(L"MH-%d", mode));
      SpanRecord(spans[2])->WriteSubAttribute(L"splength", mode % 2 == 0 ? L"0" : L"5.000");
    });
    calculate(mode, Items::replaced, [&] {
      added = Net().Route(web, FormatW(L"N%d", mode), {1.0}, main);
      Net().Crossing(added, {{L"ipspannum", L"1"}, {L"ipindist", L"0.5"}});
      Net().Lateral(added, {{L"laspannum", L"1"}, {L"laindist", L"0.5"}});
      Net().GlChange(added, {{L"glspannum", L"1"}, {L"glindist", L"0.5"}});
    });
    EXPECT_NE(Item(added), kNoItem);
  }
}

TEST_F(ExplorerCalculatedTest, TheWholeTreeIsRebuiltWhereTheWebCannotBePlacedAlone) {
  const int32_t first = Net().Web(L"First");
  Net().Route(first, L"F1", {1.0});
  const int32_t web = Net().Web(L"Designed");
  const int32_t route = Net().Route(web, L"R", {2.0, 3.0});
  Rebuild(4);
  ASSERT_EQ(Item(web), kNoItem);
  // Not in the tree: the web gains a crossing in the run and a rebuild places it.
  Net().Crossing(route, {{L"ipspannum", L"2"}, {L"ipindist", L"1.0"}, {L"ipouttext", L"Water"}});
  uint64_t wholeBuilds = m_explorer.ProjectBuilds();
  EXPECT_EQ(Calculated(web), 1);
  EXPECT_EQ(m_explorer.ProjectBuilds(), wholeBuilds + 1);
  EXPECT_EQ(Children(Item(Net().Spans(route)[1])), std::vector<std::wstring>{L"Water"});
  // Its last crossing gone, the web leaves the crossings' tree without a rebuild.
  RecordPtrList<CIntPos> crossings;
  Store().GetIntPosObjectListFromWeb(web, crossings);
  ASSERT_EQ(crossings.size(), 1u);
  Store().DeleteIntPosObject(static_cast<int32_t>(crossings.front()->GetObjectId()));
  wholeBuilds = m_explorer.ProjectBuilds();
  Calculated(web);
  EXPECT_EQ(m_explorer.ProjectBuilds(), wholeBuilds);
  EXPECT_EQ(Item(web), kNoItem) << m_control.Dump();
  // A web that was never numbered takes its number from its place among the webs shown (those
  // without a number first), which only a whole rebuild knows.
  Rebuild(0);
  const int32_t added = Net().Web(L"Added");
  Store().GetWebObjectOriginal(added)->DeleteSubAttribute(L"order");
  Calculated(web);
  EXPECT_EQ(m_explorer.ProjectBuilds(), wholeBuilds + 2);
  EXPECT_EQ(Store().GetWebObjectOriginal(added)->GetSubAttribute(L"order"), L"1");
  // No current web: the same.
  Calculated(0);
  EXPECT_EQ(m_explorer.ProjectBuilds(), wholeBuilds + 3);
}

TEST_F(ExplorerCalculatedTest, TheProgressWindowCountsTheDesignedWebsSpans) {
  const int32_t big = Net().Web(L"Big");
  for (int i = 0; i < 101; ++i) Net().Route(big, FormatW(L"%d", i + 1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  const int32_t small = Net().Web(L"Small");
  Net().Route(small, L"S", {1.0, 1.0});
  CPumpingUserInterface ui;
  const CUserInterfaceScope scope(ui);
  Rebuild(0);
  ui.positions.clear();
  ui.upper = 0;
  ui.pumps = 0;
  // A web of two spans in a project of a thousand shows none.
  Calculated(small);
  EXPECT_TRUE(ui.positions.empty());
  EXPECT_EQ(ui.upper, 0);
  // The large web's bar moves span by span through its build and its copy into the tree; a
  // rename that comes meanwhile waits.
  ui.pumpToRunAt = 500;
  intptr_t answer = -1;
  ui.atPump = [&] {
    shell::CShellMessage renamed(shell::WM_WEB_TEXT);
    renamed.objectId = static_cast<uint32_t>(small);
    renamed.text = L"Renamed";
    answer = m_explorer.OnShellMessage(renamed);
  };
  Calculated(big);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(ui.upper, 2020);
  EXPECT_EQ(ui.offeringCancel, 0);
  ASSERT_EQ(ui.positions.size(), 2020u);
  for (size_t i = 0; i < ui.positions.size(); ++i) ASSERT_EQ(ui.positions[i], static_cast<int32_t>(i) + 1);
  EXPECT_EQ(m_control.Count(), 3u + 101u + 1u + 1012u * 3u);
  EXPECT_EQ(Text(small), L"Renamed");
}

TEST(ExplorerOverlay, FirstFailedCheckDecidesOverlayAndMessage) {
  struct Case {
    int32_t status;
    int32_t kind;
    int32_t overlay;
    uint32_t message;
  };
  for (const Case& c : {Case{0x2 | 0x20, 2, 1, 2914}, Case{0x2, 21, 1, 2910}, Case{0x1 | 0x8, 20, 2, 2795},
                        Case{0x4 | 0x20, 2, 2, 2911}, Case{0x20 | 0x100, 2, 3, 2912}, Case{0x80, 2, 4, 2913},
                        Case{0x40, 2, 0, 0}}) {
    const StatusOverlay overlay = OverlayOfStatus(c.status, c.kind);
    EXPECT_EQ(overlay.overlay, c.overlay) << c.status;
    EXPECT_EQ(overlay.messageId, c.message) << c.status;
  }
}

}  // namespace
}  // namespace dw::panes::test
