// Page-layout rows, leader data with its pens and fonts, and range-value items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/app/user_interface.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/entities/leader_pen.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/page/draw_page.h"
#include "drawing_fixture.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

using namespace dw::drawing::test;

namespace {

// ---- layout rows ----

class LayoutRows : public ::testing::Test {
 protected:
  CObjectManager store;
  // Built from the store, so it must be declared after it; members are destroyed in reverse order,
  // which ends this scope while the store still exists.
  DefaultsScope defaults{store};
  int32_t web = 0, trunk = 0, branch = 0;
  std::vector<int32_t> trunkSpans, branchSpans;  // upstream first

  // Each level needs the id of the one above, so the web comes first, then the trunk, then the
  // branch that names the trunk as its parent. The two chains share no node; only the route parent
  // links them.
  void SetUp() override {
    web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"North")}));
    trunk = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    branch = dw::ObjectIdOf(*store.CreateRoute(web, trunk, {CKeyValue(L"routenum", L"1-2")}));
    trunkSpans = Chain(trunk, 5);
    branchSpans = Chain(branch, 2);
  }
  // Spans created downstream first, so that store order differs from flow order.
  std::vector<int32_t> Chain(int32_t route, int count) {
    std::vector<int32_t> nodes;
    // The loop includes count itself, because a chain of n spans needs n + 1 nodes.
    for (int i = 0; i <= count; ++i) nodes.push_back(dw::ObjectIdOf(*store.CreateNode({})));
    std::vector<int32_t> spans(static_cast<size_t>(count));
    // For two spans, the one from node 1 to node 2 is created first but stored in slot 1. Numbers
    // taken from creation order would therefore come out reversed and fail the tests.
    for (int i = count - 1; i >= 0; --i)
      spans[static_cast<size_t>(i)] =
          dw::ObjectIdOf(*store.CreateSpanNoarea(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(i) + 1], route, {}));
    return spans;
  }
  // The record stands alone and is never added to the store. Keys that are not given stay absent,
  // which the failure tests use to leave out a start span.
  CProfilelayout Record(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
    CProfilelayout record;
    for (const auto& [key, value] : pairs) record.WriteSubAttribute(key, value);
    return record;
  }
};

TEST_F(LayoutRows, FieldsAreClampedAndResolved) {
  const CProfilelayout record =
      Record({{L"order", L"3"}, {L"ploutpage", L"2"}, {L"ploutdir", L"2"}, {L"ploutsteps", L"1"},
              {L"ploutstspid", std::to_wstring(trunkSpans.front())}, {L"ploutendspid", std::to_wstring(trunkSpans.back())},
              {L"ploutdrawleng", L"120.5"}, {L"ploutdlhi", L"3.25"}, {L"ploutdlfix", L"1"}});
  CProfileLayoutDat row;
  // The last argument asks for the span ids to be resolved, which fills the web, the route names,
  // the span numbers and the span counts checked below.
  ASSERT_TRUE(row.SetLayout(&store, &record, true));
  EXPECT_EQ(3, row.GetOrder());
  EXPECT_EQ(2, row.GetPage());
  EXPECT_EQ(CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, row.GetDir()) << "ploutdir 2 is taken as 0";
  EXPECT_EQ(CProfileLayoutDat::COLUMNSETTING_UPPER, row.GetSteps());
  EXPECT_EQ(120.5, row.GetLength());
  EXPECT_EQ(3.25, row.GetDlhi());
  EXPECT_TRUE(row.IsDlFix());
  EXPECT_EQ(static_cast<uint32_t>(web), row.GetWebID());
  EXPECT_EQ(L"North", row.GetWebName());
  EXPECT_EQ(L"1", row.GetStRouteName());
  EXPECT_EQ(1, row.GetStSpanNum());
  EXPECT_EQ(5, row.GetEndSpanNum());
  EXPECT_EQ(5, row.GetStMaxSpanNum());
  EXPECT_EQ(5, row.GetEndMaxSpanNum());

  // Every span of the route by its place from upstream.
  for (size_t i = 0; i < trunkSpans.size(); ++i) {
    row.SetEndSpanID(static_cast<uint32_t>(trunkSpans[i]));
    // Setting the id alone does not renumber anything; this call works the number out again. Slot
    // 0, the top span, must give 1, and slot 4 must give 5.
    ASSERT_TRUE(row.SetWebRouteData(&store));
    EXPECT_EQ(static_cast<int>(i) + 1, row.GetEndSpanNum());
  }
  // An end on another route counts on that route.
  row.SetEndSpanID(static_cast<uint32_t>(branchSpans.back()));
  ASSERT_TRUE(row.SetWebRouteData(&store));
  EXPECT_EQ(2, row.GetEndSpanNum());
  EXPECT_EQ(2, row.GetEndMaxSpanNum());
  EXPECT_EQ(L"1-2", row.GetEndRouteName());

  // These records name no spans, so resolving is switched off; with it on, a missing start would
  // fail the call. A direction outside the range falls back to downstream, while a "ploutsteps" of
  // 5 ends at LOWER, where 1 gave UPPER.
  for (const wchar_t* dir : {L"-1", L"7"}) {
    const CProfilelayout clamped = Record({{L"ploutdir", dir}, {L"ploutsteps", L"5"}});
    ASSERT_TRUE(row.SetLayout(&store, &clamped, false));
    EXPECT_EQ(CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, row.GetDir());
    EXPECT_EQ(CProfileLayoutDat::COLUMNSETTING_LOWER, row.GetSteps());
  }
}

TEST_F(LayoutRows, FailuresKeepWhatWasFilled) {
  CProfileLayoutDat row;
  row.SetWebName(L"kept");
  const CProfilelayout unresolved = Record({{L"ploutstspid", L"999"}});
  EXPECT_TRUE(row.SetLayout(&store, &unresolved, false)) << "without resolving, span ids are not checked";
  EXPECT_EQ(L"kept", row.GetWebName());
  // Both pointers are required: a null store fails even when nothing is to be resolved.
  EXPECT_FALSE(row.SetLayout(nullptr, &unresolved, false));
  EXPECT_FALSE(row.SetLayout(&store, nullptr, true));

  // The start key is absent and reads as 0, so the valid end span does not help.
  const CProfilelayout noStart = Record({{L"ploutendspid", std::to_wstring(trunkSpans[1])}});
  EXPECT_FALSE(row.SetLayout(&store, &noStart, true));
  EXPECT_EQ(0u, row.GetWebID()) << "a start span id of 0 stops before the web";

  const CProfilelayout badEnd =
      Record({{L"ploutstspid", std::to_wstring(trunkSpans[2])}, {L"ploutendspid", L"99999"}});
  // The start is resolved before the end, so this failure leaves a half-filled row: web, start
  // route and start number 3 of 5 are set, while the end number stays 0. A caller must check the
  // result before using the row.
  EXPECT_FALSE(row.SetLayout(&store, &badEnd, true));
  EXPECT_EQ(static_cast<uint32_t>(web), row.GetWebID());
  EXPECT_EQ(L"North", row.GetWebName());
  EXPECT_EQ(static_cast<uint32_t>(trunk), row.GetStRouteID());
  EXPECT_EQ(3, row.GetStSpanNum());
  EXPECT_EQ(5, row.GetStMaxSpanNum());
  EXPECT_EQ(0, row.GetEndSpanNum());

  row.set_workID(77);
  row.SetPlRangeID(5);
  row.SetEndRouteName(L"x");
  // The copy is taken from the half-filled row, so it must carry the unresolved end id 99999 along
  // with the values set by hand.
  const CProfileLayoutDat copy(row);
  EXPECT_EQ(77u, copy.get_workID());
  EXPECT_EQ(5u, copy.GetPlRangeID());
  EXPECT_EQ(L"x", copy.GetEndRouteName());
  EXPECT_EQ(3, copy.GetStSpanNum());
  EXPECT_EQ(99999u, copy.GetEndSpanID());
}

// Rows resolved one after another with one set of span numbers (as a layout run resolves them)
// get the numbers and counts each gets alone, across both routes; a span looked up in a route
// it does not belong to has no number there, and a route that is not in the store is refused.
TEST_F(LayoutRows, SharedSpanNumbersResolveEveryRowAsAlone) {
  std::vector<int32_t> all = trunkSpans;
  all.insert(all.end(), branchSpans.begin(), branchSpans.end());
  // Created once, outside the loops, so later rows reuse what earlier ones looked up. Made anew
  // for each pair, it would not show one row's lookup disturbing another's.
  CRouteSpanNumbers numbers(store);
  int compared = 0;
  for (int32_t first : all)
    for (int32_t last : all) {
      // Both rows start fresh for each pair and get nothing but the two span ids, so no result of
      // an earlier pair can hide a difference.
      CProfileLayoutDat alone, shared;
      for (CProfileLayoutDat* row : {&alone, &shared}) {
        row->SetSTSpanID(static_cast<uint32_t>(first));
        row->SetEndSpanID(static_cast<uint32_t>(last));
      }
      ASSERT_TRUE(alone.SetWebRouteData(&store));
      ASSERT_TRUE(shared.SetWebRouteData(&store, numbers));
      EXPECT_EQ(shared.GetStSpanNum(), alone.GetStSpanNum()) << first << ".." << last;
      EXPECT_EQ(shared.GetStMaxSpanNum(), alone.GetStMaxSpanNum()) << first << ".." << last;
      EXPECT_EQ(shared.GetEndSpanNum(), alone.GetEndSpanNum()) << first << ".." << last;
      EXPECT_EQ(shared.GetEndMaxSpanNum(), alone.GetEndMaxSpanNum()) << first << ".." << last;
      EXPECT_EQ(shared.GetEndRouteName(), alone.GetEndRouteName());
      ++compared;
    }
  // Five trunk spans and two branch spans make 7 * 7 = 49 ordered pairs, including a span paired
  // with itself and ends on different routes.
  EXPECT_EQ(compared, 49);

  struct Case {
    int32_t route, span;
    bool found;
    int32_t number, count;
  } const cases[] = {
      {trunk, trunkSpans[3], true, 4, 5},
      {branch, branchSpans[0], true, 1, 2},
      {trunk, branchSpans[0], true, 0, 5},
      {branch, trunkSpans[0], true, 0, 2},
      {99999, trunkSpans[0], false, 0, 0},
  };
  for (const Case& c : cases) {
    // Both start at -1, a value no case expects, so a result that was not written shows up. A span
    // foreign to the route is still found, with number 0 and the route's own count; only an
    // unknown route gives false, and then the outputs are not checked.
    int32_t number = -1, count = -1;
    EXPECT_EQ(numbers.Find(static_cast<uint32_t>(c.route), static_cast<uint32_t>(c.span), number, count), c.found)
        << c.route << "/" << c.span;
    if (c.found) {
      EXPECT_EQ(number, c.number) << c.route << "/" << c.span;
      EXPECT_EQ(count, c.count) << c.route << "/" << c.span;
    }
  }
}

// ---- leader data ----

std::unique_ptr<CProfileMholeLeader::TextList> Texts(std::initializer_list<const wchar_t*> texts) {
  // The list is handed over as a unique_ptr, so the leader that receives it becomes its owner.
  auto list = std::make_unique<CProfileMholeLeader::TextList>();
  for (const wchar_t* text : texts) {
    ZUDText t;
    t.SetText(text);
    list->push_back(t);
  }
  return list;
}

TEST(LeaderData, TextListsAreOwnedAndCopiedDeep) {
  CProfileMholeLeader leader(CProfileEntPos(3, 4), 2, 41);
  leader.AddOutTextList2(Texts({L"A"}));
  // A newly added list goes to the front: after this call B1 and B2 are at index 0 and A has moved
  // to index 1. An index outside the range gives null.
  leader.AddOutTextList2(Texts({L"B1", L"B2"}));
  ASSERT_EQ(2, leader.GetOutTextListSize2());
  EXPECT_EQ(L"B1", leader.GetOutTextList2(0)->front().GetText());
  EXPECT_EQ(L"A", leader.GetOutTextList2(1)->front().GetText());
  EXPECT_EQ(nullptr, leader.GetOutTextList2(2));
  EXPECT_EQ(nullptr, leader.GetOutTextList2(-1));

  leader.SetLeaderType(CProfileMholeLeader::LEADER_INT_GAS);
  leader.SetHmargin(1.5);
  const CProfileMholeLeader copy(leader);
  ASSERT_EQ(2, copy.GetOutTextListSize2());
  // The pointers must differ because each leader owns its lists. Clearing the original below would
  // otherwise take the copy's texts with it.
  EXPECT_NE(leader.GetOutTextList2(0), copy.GetOutTextList2(0));
  leader.ClearLederTextList2();
  EXPECT_EQ(0, leader.GetOutTextListSize2());
  EXPECT_EQ(L"B2", copy.GetOutTextList2(0)->back().GetText());
  EXPECT_EQ(CProfileMholeLeader::LEADER_INT_GAS, copy.GetLeaderType());
  EXPECT_EQ(1.5, copy.GetHmargin());
  EXPECT_EQ(41u, copy.GetParentId());
  EXPECT_EQ(2, copy.GetStep());

  CProfileMholeLeader self(copy);
  const CProfileMholeLeader& alias = self;
  self = alias;  // assignment to itself
  // The leader is given its own lists. Releasing the old ones before copying the argument would
  // read texts already destroyed.
  self.SetLederTextList2(self.GetLederTextList2());
  ASSERT_EQ(2, self.GetOutTextListSize2());
  EXPECT_EQ(L"A", self.GetOutTextList2(1)->front().GetText());

  CProfileMholeLeader::TextLists withNull;
  withNull.push_back(nullptr);
  withNull.push_back(Texts({L"C"}));
  // Null entries are dropped, so two entries leave one list. The argument keeps its own lists, so
  // the leader has to copy the texts.
  self.SetLederTextList2(withNull);
  EXPECT_EQ(1, self.GetOutTextListSize2());

  double x = -1, y = -1;
  // A null pointer is accepted for a coordinate the caller does not want; y receives 4 from the
  // base point (3, 4).
  copy.GetBasePos(nullptr, &y);
  EXPECT_EQ(-1, x);
  EXPECT_EQ(4, y);
}

// ---- leader pens and fonts ----

class LeaderPens : public ::testing::Test {
 protected:
  CObjectManager store;
  dw::CScriptedMessageOutput pane;
  // Takes the pane by reference and must follow it, so that the scope ends before the pane is
  // destroyed. The English scope below fixes the language of the message text that a test
  // compares.
  dw::CMessageOutputScope scope{pane};
  dw::test::CEnglishScope english;
};

TEST_F(LeaderPens, CrossingSettingsStandInForEveryType) {
  // Only pens 16 and 17 and font 9 are added. The manhole leader lacks pens 14 and 15 and its own
  // font, so it has to take these, and its pen type then reads 16.
  const CDrawformdat* form = AddFormat(store, {{L"mleaddraw", L"1"}, {L"ileadmar", L"2.5"}, {L"ileadmarla", L"4"}});
  AddPen(store, {{L"dpdtype", L"16"}, {L"dpdpen", L"6"}});
  AddPen(store, {{L"dpdtype", L"17"}, {L"dpdpen", L"7"}});
  AddFont(store, {{L"dfttype", L"9"}, {L"dftsize", L"3.5"}});
  CProfileDrawPage page(&store);
  CPenFontMan man;
  ASSERT_TRUE(man.Load(*form, page));
  const CTypedPenFont& manhole = man.GetNewMholePenFont();
  EXPECT_TRUE(manhole.GetLeaderPen().IsDraw());
  EXPECT_EQ(6, manhole.GetLeaderPen().GetPenNo());
  EXPECT_EQ(16, manhole.GetLeaderPen().GetPenType());
  EXPECT_EQ(7, manhole.GetLTextPen().GetPenNo());
  EXPECT_EQ(3.5, manhole.GetLTextFont().GetDftsize());
  EXPECT_EQ(2.5, man.GetIntWaterPenFont().GetMargin());
  EXPECT_EQ(4.0, man.GetLateralPenFont().GetMargin()) << "laterals read ileadmarla";
  EXPECT_EQ(3.5, man.GetGlchangePenFont().GetLTextFont().GetDftsize());
  // Missing pen types are reported, each load naming its own.
  const auto reported = [&](int type) {
    // The tag includes the bracket and the hash sign, so 14 matches "(#14)" but not a longer
    // number or digits elsewhere in the message.
    const std::wstring tag = L"(#" + std::to_wstring(type) + L")";
    return std::count_if(pane.shownTexts.begin(), pane.shownTexts.end(),
                         [&](const std::wstring& t) { return t.find(tag) != std::wstring::npos; });
  };
  EXPECT_EQ(2, reported(14)) << "new and existing manholes";
  EXPECT_EQ(2, reported(15));
  EXPECT_EQ(0, reported(16));
  EXPECT_EQ(1, reported(62));
  EXPECT_THAT(pane.shownTexts.front(), ::testing::StartsWith(L"ERR(212):longitudinal pen(#14)"));

  pane.shownTexts.clear();
  // The format is changed in place and loaded again into the same manager. The pane was emptied
  // first, so a message seen now would belong to this load.
  const_cast<CDrawformdat*>(form)->WriteSubAttribute(L"dformtype", L"1");
  ASSERT_TRUE(man.Load(*form, page));
  EXPECT_TRUE(pane.shownTexts.empty()) << "format type 1 reports no pen";
  // Back to type 0, which reports missing pens, so that the silence of the next load is due to
  // check mode alone.
  const_cast<CDrawformdat*>(form)->WriteSubAttribute(L"dformtype", L"0");
  page.SetCheckMode(true);
  ASSERT_TRUE(man.Load(*form, page));
  EXPECT_TRUE(pane.shownTexts.empty()) << "the page's check mode silences it";

  // The odd starting values 9 and 8 make writes visible: for a type that Get does not serve, it
  // returns false and leaves its outputs as they were.
  CLeaderPen leaderPen(false, 9, 9), textPen;
  CProfileFontDat font;
  double slant = 8, margin = 8, gap = 8;
  int32_t baseline = 8;
  EXPECT_FALSE(man.Get(static_cast<CProfileMholeLeader::LEADER_TYPE>(5), leaderPen, textPen, font, slant, margin,
                       gap, baseline));
  EXPECT_EQ(9, leaderPen.GetPenNo());
  EXPECT_EQ(8, slant);
  ASSERT_TRUE(man.Get(CProfileMholeLeader::LEADER_LATERAL, leaderPen, textPen, font, slant, margin, gap, baseline));
  EXPECT_EQ(4.0, margin);
  EXPECT_EQ(16, leaderPen.GetPenType());
}

TEST_F(LeaderPens, NoManholeOrCrossingFontFailsTheLoad) {
  const CDrawformdat* form = AddFormat(store, {});
  AddFont(store, {{L"dfttype", L"13"}});
  CProfileDrawPage page(&store);
  page.SetCheckMode(true);
  CPenFontMan man;
  // Font 13 serves laterals only. The manager loads every leader type together, so one type
  // without a font fails the whole load, although the lateral settings load on their own below.
  EXPECT_FALSE(man.Load(*form, page));
  CTypedPenFont lateral(CProfileMholeLeader::LEADER_LATERAL);
  EXPECT_TRUE(lateral.Load(*form, page)) << "its own font 13";
  CTypedPenFont glchange(CProfileMholeLeader::LEADER_GLCHANGE);
  EXPECT_FALSE(glchange.Load(*form, page)) << "neither font 14 nor font 9";
  // A missing pen, unlike a missing font, has a substitute: pen number 1 with type 16.
  EXPECT_EQ(1, glchange.GetLeaderPen().GetPenNo()) << "no pen at all: pen 1";
  EXPECT_EQ(16, glchange.GetLeaderPen().GetPenType());
  CTypedPenFont unknown(CProfileMholeLeader::LEADER_INFLOWPIPE);
  EXPECT_FALSE(unknown.Load(*form, page));
}

// ---- range-value items ----

TEST(RangeValueItems, DefaultsAndTheSplitRule) {
  const CDrawformdat form;
  CDrawsecinfodat item;
  CSecInfoDat dat;
  EXPECT_FALSE(dat.Load(nullptr, &item));
  // The draw mode is already 1 before any load has succeeded, so the failed call leaves a usable
  // default.
  EXPECT_EQ(1, dat.dsiddrawmode);
  ASSERT_TRUE(dat.Load(&form, &item));
  EXPECT_EQ(1, dat.dsiddrawmode);
  EXPECT_TRUE(dat.drawcodezeromhole);
  EXPECT_FALSE(dat.dsidcline) << "present-or-false flags read false when absent";
  EXPECT_EQ(CCustomRoutenumDivider(0, 1, L"-", 0, false), dat.GetRoutenumDivider());
  EXPECT_EQ(0, dat.GetRoutenumDivider().GetDelimiterMode());

  // "dsidrtfraex" is absent at this point, so the value 3 of "dsidrtfra" is taken in its place.
  item.WriteSubAttribute(L"dsidrtfra", L"3");
  item.WriteSubAttribute(L"dsidflg9", L"65537");
  item.WriteSubAttribute(L"dsidrtfraexp3", L"_");
  item.WriteSubAttribute(L"dsidrtfraexp6", L"1");
  item.WriteSubAttribute(L"dsidrevision4", L"2.5");
  ASSERT_TRUE(dat.Load(&form, &item));
  EXPECT_EQ(3, dat.dsidrtfraex);
  // 65537 is 65536 + 1, so the low 16 bits leave 1. The flag keys count from 1, which puts
  // "dsidflg9" in slot 8, whereas "dsidrevision4" goes to slot 4 unshifted.
  EXPECT_EQ(1, dat.dsidflg[8]) << "16-bit fields keep the low 16 bits";
  EXPECT_EQ(L"_", dat.GetRoutenumDivider().GetDelimiter());
  EXPECT_EQ(1, dat.GetRoutenumDivider().GetDelimiterMode());
  EXPECT_EQ(2.5, dat.dsidrevision[4]);
  // Once present, this key wins over "dsidrtfra", which still holds 3.
  item.WriteSubAttribute(L"dsidrtfraex", L"1");
  ASSERT_TRUE(dat.Load(&form, &item));
  EXPECT_EQ(1, dat.dsidrtfraex);
}

}  // namespace
