// The page's automatic layout of a layout group and its check layout of one route.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files/path_text.h"
#include "drawing/page/layout_engine.h"
#include "layout_web_fixture.h"

using namespace dw::drawing::test;

namespace {

class AutoLayoutPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::IsTargetRoute;
  using CProfileDrawPage::IsTargetSpan;
  using CProfileDrawPage::MissingFormatText;
};

class AutoLayoutTest : public LayoutWebTest {
 protected:
  // Trunk "1": three spans of 20 m; branch "1-1": two spans of 10 m into the trunk's second node.
  int32_t trunk = 0, branch = 0;
  std::vector<int32_t> t, b, trunkNodes;
  AutoLayoutPage page;

  void SetUp() override {
    LayoutWebTest::SetUp();
    trunk = Route(L"1", 0, 0, {20, 20, 20}, t, &trunkNodes);
    branch = Route(L"1-1", trunk, trunkNodes[1], {10, 10}, b);
  }
};

TEST_F(AutoLayoutTest, EveryAreaStartsOnANewPage) {
  const int32_t group = Group(L"G");
  Area(group, 1, trunk, trunk);
  Area(group, 2, branch, branch);
  ASSERT_EQ(1, page.CreateProfileLayout(&store, group, {}));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, t[0], t[2], 0, 10, 60},
                                                   RowShape{2, 2, b[0], b[1], 0, 10, 20}));
  EXPECT_EQ(10.0, page.GetLayoutDat(0)->GetDlhi());  // trunc(12.7 - 2)
  EXPECT_EQ(static_cast<uint32_t>(group), page.GetLayoutDat(1)->GetPlRangeID());
}

TEST_F(AutoLayoutTest, ASpanLongerThanTheRoomGetsAPageOfItsOwn) {
  struct Case {
    std::vector<double> lengths;
    std::vector<int> pages;  // of the rows, one span each
  } cases[] = {{{120, 30}, {1, 2}}, {{30, 120, 30}, {1, 2, 3}}};
  for (const Case& c : cases) {
    std::vector<int32_t> spans;
    const int32_t route = Route(L"L", 0, 0, c.lengths, spans);
    const int32_t group = Group(L"L");
    Area(group, 1, route, route);
    ASSERT_EQ(1, page.CreateProfileLayout(&store, group, {}));
    ASSERT_EQ(c.pages.size(), static_cast<size_t>(page.GetLayoutSize()));
    for (size_t i = 0; i < c.pages.size(); ++i) {
      const CProfileLayoutDat* row = page.GetLayoutDat(static_cast<int>(i));
      EXPECT_EQ(c.pages[i], row->GetPage()) << i;
      EXPECT_EQ(static_cast<uint32_t>(spans[i]), row->GetSTSpanID()) << i;
      EXPECT_EQ(row->GetSTSpanID(), row->GetEndSpanID()) << i;
      EXPECT_EQ(10.0, row->GetStPosition()) << i;
    }
  }
}

TEST_F(AutoLayoutTest, OnlyNoSplitRouteOneMovesAConnectedRouteWhole) {
  // "U" (two spans of 30 m) runs on into "D" (two of 30 m): 120 mm, more than one page holds.
  std::vector<int32_t> d, u, dNodes;
  const int32_t down = Route(L"D", 0, 0, {30, 30}, d, &dNodes);
  const int32_t up = Route(L"U", down, dNodes[0], {30, 30}, u);
  const int32_t group = Group(L"S");
  Area(group, 1, down, up);
  struct Case {
    int32_t noSplit;
    std::vector<RowShape> rows;
  } cases[] = {{0, {{1, 1, u[0], d[0], 0, 10, 90}, {2, 2, d[1], d[1], 0, 10, 30}}},
               {2, {{1, 1, u[0], d[0], 0, 10, 90}, {2, 2, d[1], d[1], 0, 10, 30}}},
               {1, {{1, 1, u[0], u[1], 0, 10, 60}, {2, 2, d[0], d[1], 0, 10, 60}}}};
  for (const Case& c : cases) {
    _DRAWLAYOUTOPTION options;
    options.bNoSplitRoute = c.noSplit;
    ASSERT_EQ(1, page.CreateProfileLayout(&store, group, options)) << c.noSplit;
    EXPECT_EQ(c.rows, Shapes(page)) << c.noSplit;
  }
}

TEST_F(AutoLayoutTest, AppendingStartsAfterTheGreatestPageAndOrder) {
  for (int page_ : {1, 1, 2, 3, 3}) page.AddLayoutDat(Row(page.GetLayoutSize() + 1, page_, t[0], t[0]));
  const int32_t group = Group(L"A");
  Area(group, 1, trunk, trunk);
  Area(group, 2, branch, branch);
  _DRAWLAYOUTOPTION options;
  options.bAppend = 1;
  ASSERT_EQ(1, page.CreateProfileLayout(&store, group, options));
  ASSERT_EQ(7, page.GetLayoutSize());
  EXPECT_EQ((RowShape{4, 6, t[0], t[2], 0, 10, 60}), Shapes(page)[5]);
  EXPECT_EQ((RowShape{5, 7, b[0], b[1], 0, 10, 20}), Shapes(page)[6]);
  EXPECT_EQ(3, page.GetLayoutDat(4)->GetPage());
}

TEST_F(AutoLayoutTest, AFailedLayoutTakesBackTheRowsItAppended) {
  for (int page_ : {1, 2}) page.AddLayoutDat(Row(page.GetLayoutSize() + 1, page_, t[0], t[0]));
  const int32_t group = Group(L"F");
  Area(group, 1, trunk, trunk);
  Area(group, 2, branch, branch);  // closes the trunk's row
  Area(group, 3, branch, 0);       // nothing lies upstream of the branch
  _DRAWLAYOUTOPTION options;
  options.bAppend = 1;
  EXPECT_EQ(0, page.CreateProfileLayout(&store, group, options));
  EXPECT_EQ(2, page.GetLayoutSize());
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(183):Failed to sort Route datum."));
}

// The areas a dialog stored before a layout that then failed are put back as they were: one made
// since goes, a changed one gets its values back, a removed one comes again; another group's
// areas stay as they are.
TEST_F(AutoLayoutTest, AnAreaSnapshotPutsTheGroupsAreasBack) {
  const int32_t group = Group(L"S"), other = Group(L"O");
  Area(group, 1, trunk, trunk);
  Area(group, 2, branch, branch);
  Area(other, 1, trunk, 0);
  auto areas = [&](int32_t g) {
    dw::IdList ids;
    store.GetProfileareaIdList(g, ids);
    std::vector<std::wstring> shown;
    for (int32_t id : ids) {
      const CProfilearea* area = store.GetProfileareaObjectOriginal(id);
      shown.push_back(area->GetSubAttribute(L"order") + L":" + area->GetSubAttribute(L"pareastrouteid") + L"-" +
                      area->GetSubAttribute(L"pareaendrouteid"));
    }
    return shown;
  };
  const std::vector<std::wstring> before = areas(group), otherBefore = areas(other);
  dw::drawing::ProfileAreaSnapshot snapshot(store, group);
  dw::IdList ids;
  store.GetProfileareaIdList(group, ids);
  store.GetProfileareaObjectOriginal(ids.front())->WriteSubAttribute(L"pareaendrouteid", L"0");
  store.DeleteProfileareaObject(ids.back());
  Area(group, 3, trunk, trunk);
  ASSERT_NE(before, areas(group));
  snapshot.Restore();
  EXPECT_EQ(before, areas(group));
  EXPECT_EQ(otherBefore, areas(other));
}

TEST_F(AutoLayoutTest, AStartRouteWithoutEndLaysOutOnlyTheRoutesUpstream) {
  const int32_t upstream = Group(L"U");
  Area(upstream, 1, trunk, 0);
  ASSERT_EQ(1, page.CreateProfileLayout(&store, upstream, {}));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, b[0], b[1], 0, 10, 20}));

  // A layout that fails keeps the rows it was to replace.
  const int32_t none = Group(L"N");
  Area(none, 1, branch, 0);
  EXPECT_EQ(0, page.CreateProfileLayout(&store, none, {}));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, b[0], b[1], 0, 10, 20}));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(183):Failed to sort Route datum."));
}

TEST_F(AutoLayoutTest, ConditionsSwitchedOffCountAsMet) {
  const int32_t group = Group(L"C");
  Area(group, 1, trunk, trunk);
  _DRAWLAYOUTOPTION classOnly;
  classOnly.bRouteClass = 1;  // and neither main nor branch lines accepted
  classOnly.bAnyCondition = 1;
  ASSERT_EQ(1, page.CreateProfileLayout(&store, group, classOnly));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, t[0], t[2], 0, 10, 60}));

  // Every condition required: the route class fails, nothing is laid out, the last row is empty;
  // the rows of the layout before stay.
  classOnly.bAnyCondition = 0;
  EXPECT_EQ(0, page.CreateProfileLayout(&store, group, classOnly));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, t[0], t[2], 0, 10, 60}));
  EXPECT_THAT(pane.shownTexts,
              ::testing::ElementsAre(L"ERR(103):Failed to create the layout datum on the longitudinal section."));
}

TEST_F(AutoLayoutTest, RouteAndSpanConditionsByTheirFlags) {
  page.LoadProfileLayout(&store, 0);  // binds the store
  CRoute* route = store.GetRouteObjectOriginal(trunk);
  CSpan* span = store.GetSpanObjectOriginal(t[0]);
  route->WriteSubAttribute(L"rttype", L"1");
  route->WriteSubAttribute(L"rtattrib", L"2");
  span->WriteSubAttribute(L"spattrib", L"1");
  span->WriteSubAttribute(L"spsecrecname", L"No such section");
  auto with = [](auto edit) {
    _DRAWLAYOUTOPTION o;
    edit(o);
    return o;
  };
  struct Case {
    const char* name;
    _DRAWLAYOUTOPTION options;
    bool route, span;
  } cases[] = {
      {"nothing on", {}, true, true},
      {"branch lines accepted", with([](auto& o) { o.bRouteClass = 1, o.bBranchLine = 1; }), true, true},
      {"main lines only", with([](auto& o) { o.bRouteClass = 1, o.bMainLine = 1; }), false, true},
      {"accept flag 2 is not 1", with([](auto& o) { o.bRouteClass = 2, o.bBranchLine = 2; }), false, true},
      {"planned accepted", with([](auto& o) { o.bRouteAttrib = 1, o.bPlanned = 1; }), true, true},
      {"existing only", with([](auto& o) { o.bRouteAttrib = 1, o.bExisting = 1; }), false, true},
      {"subsidy accepted", with([](auto& o) { o.bSpanAttrib = 1, o.bSubsidy = 1; }), true, true},
      {"no subsidy only", with([](auto& o) { o.bSpanAttrib = 1, o.bNoSubsidy = 1; }), true, false},
      {"unknown section, any", with([](auto& o) { o.bPipeDia = 1, o.bAnyCondition = 1, o.bSpanAttrib = 1, o.bSubsidy = 1; }),
       true, false},
      {"one of four route conditions, any", with([](auto& o) { o.bAnyCondition = 1, o.bRouteClass = 1; }), true, true},
      // Spans without a section: the covering and depth queries fail, and so do their conditions.
      {"route covering", with([](auto& o) { o.bCovering = 1; }), false, true},
      {"span covering", with([](auto& o) { o.bCovering = 1, o.nCoveringTarget = 1; }), true, false},
      {"span depth", with([](auto& o) { o.bDiggingDepth = 1, o.nDepthTarget = 1; }), true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.route, page.IsTargetRoute(trunk, c.options)) << c.name;
    EXPECT_EQ(c.span, page.IsTargetSpan(t[0], c.options)) << c.name;
  }
}

TEST_F(AutoLayoutTest, AMissingFormatOrGroupIsReported) {
  const int32_t empty = Group(L"E");
  EXPECT_EQ(0, page.CreateProfileLayout(&store, empty, {}));
  const int32_t group = Group(L"G");
  Area(group, 1, trunk, trunk);
  std::filesystem::remove(formatFile);
  EXPECT_EQ(0, page.CreateProfileLayout(&store, group, {}));
  // The missing format is named with the web, its kind and where to set it; a project that names
  // none says so.
  const std::wstring named = L"ERR(101):Failed to get the datum of Style format for Longitudinal section. "
                             L"The longitudinal section format file \"" + dw::TextFromPath(formatFile) +
                             L"\" of web \"Sanitary\" (sanitary) is not found. Set the sanitary format file (such as "
                             L"the shipped sample.hxd) with Setting in the longitudinal layout dialog or in the project "
                             L"information.";
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"drawforms", L"");
  EXPECT_EQ(0, page.CreateProfileLayout(&store, group, {}));
  EXPECT_THAT(pane.shownTexts,
              ::testing::ElementsAre(L"ERR(102):Failed to get Layout data for Longitudinal section.", named,
                                     ::testing::StartsWith(L"ERR(101):Failed to get the datum of Style format for "
                                                           L"Longitudinal section. Web \"Sanitary\" (sanitary) has no "
                                                           L"longitudinal section format file set. Set the sanitary")));
  // In the viewer the place to set it is its layout dialog's format settings.
  page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  EXPECT_EQ(L"Web \"Sanitary\" (sanitary) has no longitudinal section format file set. Set the sanitary format file "
            L"(such as the shipped sample.hxd) with Format settings in the layout dialog.",
            page.MissingFormatText(static_cast<int32_t>(store.GetRouteObjectOriginal(trunk)->GetWebId())));
}

TEST_F(AutoLayoutTest, AFormatNamedWithoutItsFolderIsFoundBesideTheProgramsSupportFolder) {
  // The project names its format by file name only (saved on another machine); the format lies
  // in the "form" folder beside the support folder. The page has never been built, so only the
  // support folder the program set for the process can lead to it.
  std::filesystem::create_directories(temp / "form");
  std::filesystem::create_directories(temp / "support");
  std::filesystem::rename(formatFile, temp / "form" / "layout.hxf");
  store.GetProjectObjectOriginal(project)->WriteSubAttribute(L"drawforms", L"layout.hxf");
  const std::wstring before = CProfileDrawPage::get_support();
  CProfileDrawPage::set_support((temp / "support").wstring().c_str());
  const int32_t group = Group(L"G");
  Area(group, 1, trunk, trunk);
  const int laidOut = page.CreateProfileLayout(&store, group, {});
  CProfileDrawPage::set_support(before.c_str());
  ASSERT_EQ(1, laidOut) << ::testing::PrintToString(pane.shownTexts);
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, t[0], t[2], 0, 10, 60}));
  EXPECT_TRUE(pane.shownTexts.empty());
}

// ---- the check layout

class CheckLayoutTest : public LayoutWebTest {
 protected:
  // "U" (two spans of 40 m) runs into "M" (two of 40 m), which runs into "D" (one of 40 m); "S"
  // (one of 40 m) joins "D" at its top.
  int32_t u = 0, m = 0, d = 0, s = 0;
  std::vector<int32_t> us, ms, ds, ss;
  CProfileDrawPage page;

  void SetUp() override {
    LayoutWebTest::SetUp();
    std::vector<int32_t> dNodes, mNodes;
    d = Route(L"D", 0, 0, {40}, ds, &dNodes);
    m = Route(L"M", d, dNodes[0], {40, 40}, ms, &mNodes);
    u = Route(L"U", m, mNodes[0], {40, 40}, us);
    s = Route(L"S", d, dNodes[0], {40}, ss);
  }
};

TEST_F(CheckLayoutTest, TheLongestChainThroughTheRouteAndThePageOfItsFirstRow) {
  const int32_t group = Group(L"CHKPROFILE");
  const std::vector<RowShape> chain = {{1, 1, us[0], us[1], 0, 10, 80},
                                       {2, 2, ms[0], ms[1], 0, 10, 80},
                                       {3, 3, ds[0], ds[0], 0, 10, 40}};
  struct Case {
    int32_t route;
    std::vector<RowShape> rows;
    int page;
  } cases[] = {{u, chain, 1},
               {m, chain, 2},
               {s, {{1, 1, ss[0], ds[0], 0, 10, 80}}, 1},
               {0, {{1, 1, us[0], us[1], 0, 10, 80}, {2, 2, ms[0], ms[1], 0, 10, 80},
                    {3, 3, ds[0], ds[0], 0, 10, 40}, {3, 4, ss[0], ss[0], 0, 55, 40}}, 1}};
  for (const Case& c : cases) {
    int pageOut = -1;
    ASSERT_EQ(1, page.CreateChkLayout(&store, group, formatFile.wstring(), CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM,
                                      web, c.route, 3, &pageOut))
        << c.route;
    EXPECT_EQ(c.rows, Shapes(page)) << c.route;
    EXPECT_EQ(c.page, pageOut) << c.route;
  }
  EXPECT_EQ(1, store.GetDrawformdatObjectOriginal()->GetSubAttributeInt(L"dformtype", 0));
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST_F(CheckLayoutTest, AFailedCheckLayoutInTheCallersTransactionLeavesTheProjectAsItWas) {
  // The project's own format, which the check format would replace.
  AddFormat(store, {{L"dformname", L"own"}, {L"dfdpaperwidth", L"420"}});
  const int32_t group = Group(L"CHKPROFILE");
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(store, (temp / "before.hxx").wstring(), 16, error));
  // The callers' wrapper: one transaction per call, aborted when the call fails.
  auto inTransaction = [&](auto call) {
    store.BeginTransaction();
    const int result = call();
    if (result != 0)
      store.CommitTransaction();
    else
      store.AbortTransaction();
    return result;
  };
  int pageOut = -1;
  EXPECT_EQ(0, inTransaction([&] {
              return page.CreateChkLayout(&store, group, (temp / "missing.hxf").wstring(),
                                          CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, web, m, 3, &pageOut);
            }));
  EXPECT_THAT(pane.shownTexts,
              ::testing::ElementsAre(L"ERR(101):Failed to get the datum of Style format for Longitudinal section."));
  ASSERT_TRUE(dw::SavePipeDataFile(store, (temp / "after.hxx").wstring(), 16, error));
  EXPECT_EQ(ReadBytes(temp / "before.hxx"), ReadBytes(temp / "after.hxx"));
  ASSERT_NE(nullptr, store.GetDrawformdatObjectOriginal());
  EXPECT_EQ(L"own", store.GetDrawformdatObjectOriginal()->GetSubAttribute(L"dformname"));
}

TEST_F(CheckLayoutTest, AViewerPageWithAFormatKeepsIt) {
  AddFormat(store, {{L"dformname", L"stored"}, {L"dfdpaperwidth", L"110"}, {L"dfdxacale", L"1000"},
                    {L"belttlwid", L"10"}});
  page.set_vpipeout();
  int pageOut = 0;
  ASSERT_EQ(1, page.CreateChkLayout(&store, Group(L"CHKPROFILE"), (temp / "missing.hxf").wstring(),
                                    CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, web, m, 3, &pageOut));
  EXPECT_EQ(L"stored", store.GetDrawformdatObjectOriginal()->GetSubAttribute(L"dformname"));
  EXPECT_EQ(2, pageOut);
}

}  // namespace
