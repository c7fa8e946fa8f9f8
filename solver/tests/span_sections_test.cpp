// Section information, the existing pipe and interference sizes; then the design choices of a
// span: route class, larger section, drop pipes and the pieces of a division.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "base/app/user_interface.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

KeyValueArray SectionKeys(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  KeyValueArray out;
  for (const auto& [k, v] : pairs) out.emplace_back(k, v);
  return out;
}

class SpanSectionTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    disposalType = 4;  // vacuum sanitary: no flow method, not agricultural
    SpanStoreTest::SetUp();
    out.ErrOutInit(L"", -1, 1, &pane);
  }
  void Web(const wchar_t* key, const wchar_t* value) { store.GetWebObjectOriginal(web)->WriteSubAttribute(key, value); }
  CNode* LowerNode(int32_t spanId) { return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(spanId)->GetLowerNodeId())); }
  CNode* UpperNode(int32_t spanId) { return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(spanId)->GetUpperNodeId())); }
  // A closed box of the catalogue; its header carries "seattib".
  std::wstring Box(const wchar_t* name, const wchar_t* attrib = L"0") {
    const std::wstring key = std::wstring(L"K") + name;
    store.CreateSection(1, KeyValueArray{CKeyValue(L"sekeyword", key), CKeyValue(L"seattib", attrib)});
    store.CreateCbox(SectionKeys({{L"cbname", name}, {L"cbwidth", L"2.0"}, {L"cbheight", L"1.5"}, {L"cbtthick", L"0.2"},
                           {L"cbbthick", L"0.25"}, {L"cbbase", L"0.1"}, {L"cbsectionkey", key.c_str()}}));
    return name;
  }
  // A circular pipe with its size ("pedia2") and design water area ("pewamng").
  std::wstring SizedPipe(const wchar_t* name, const wchar_t* d, const wchar_t* area = L"0") {
    const std::wstring pipe = Pipe(name, d, L"0.03");
    std::wstring kind;
    CPipe* record = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(pipe, kind, nullptr)));
    record->WriteSubAttribute(L"pedia2", d);
    record->WriteSubAttribute(L"pewamng", area);
    record->WriteSubAttribute(L"perate", L"1");
    return pipe;
  }
  bool Load(CSpanCale& span, int32_t id) {
    span.SpanCaleFree();
    return span.SpanCaleInit(&store, &out, id, true, true) == 1;
  }
  bool Shown(const wchar_t* text) const {
    for (const std::wstring& shown : pane.shownTexts) {
      if (shown.find(text) != std::wstring::npos) return true;
    }
    return false;
  }

  CEnglishScope english;
  CScriptedMessageOutput pane;
  CErrOut out;
};

struct SecInfo {
  double w = -1, hu = -1, hb = -1, hi = -1, tt = -1, tb = -1, base = -1;
  int32_t id = -1, attrib = -1;
};

TEST_F(SpanSectionTest, SectionInformationOfBoxAndPipe) {
  auto ids = Spans(Route(L"1"), {20.0});
  const std::wstring box = Box(L"B", L"1");
  const std::wstring pipe = Pipe(L"P", L"0.3", L"0.03");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  SecInfo s;
  ASSERT_TRUE(span.get_secinfo(box, &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib));
  EXPECT_NEAR(s.w, 2.4, 1e-12);
  EXPECT_NEAR(s.hu, 1.7, 1e-12);
  EXPECT_NEAR(s.hb, 0.25, 1e-12);
  std::wstring kind;
  EXPECT_EQ(s.id, static_cast<int32_t>(store.GetSectRecId(box, kind, nullptr)));
  EXPECT_NEAR(s.hi, 1.5, 1e-12);
  EXPECT_NEAR(s.tt, 0.2, 1e-12);
  EXPECT_NEAR(s.tb, 0.25, 1e-12);
  EXPECT_NEAR(s.base, 0.1, 1e-12);
  EXPECT_EQ(s.attrib, 1);
  // A round section has no outer width here; its height is diameter plus one wall.
  ASSERT_TRUE(span.get_secinfo(pipe, &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib));
  EXPECT_EQ(s.w, 0.0);
  EXPECT_NEAR(s.hu, 0.33, 1e-12);
  EXPECT_NEAR(s.hb, 0.03, 1e-12);
  EXPECT_TRUE(pane.shownTexts.empty());

  // A missing header: false without a message, the dimensions filled, id and attribute 0.
  store.CreateCbox(SectionKeys({{L"cbname", L"NoHeader"}, {L"cbwidth", L"1.0"}, {L"cbheight", L"1.0"}, {L"cbsectionkey", L"KX"}}));
  EXPECT_EQ(span.get_secinfo_noerror(L"NoHeader", &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib), -1);
  EXPECT_FALSE(span.get_secinfo(L"NoHeader", &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib));
  EXPECT_NEAR(s.w, 1.0, 1e-12);
  EXPECT_EQ(s.id, 0);
  EXPECT_EQ(s.attrib, 0);
  EXPECT_TRUE(pane.shownTexts.empty());
  // An unknown code: 2331, reported as an error only by the reporting form; outputs all 0.
  EXPECT_EQ(span.get_secinfo_noerror(L"none", &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib), 2331);
  EXPECT_TRUE(pane.shownTexts.empty());
  EXPECT_FALSE(span.get_secinfo(L"none", &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb, &s.base, &s.attrib));
  EXPECT_EQ(s.hu, 0.0);
  EXPECT_TRUE(Shown(L"Error:Incorrect diameter called Pipe cross-section."));
}

TEST_F(SpanSectionTest, ExistingPipeLevelsCoversAndSizes) {
  Box(L"B");
  auto ids = Spans(Route(L"1"), {40.0},
                   SectionKeys({{L"spsecrecnamesub", L"B"}, {L"upperinvsub", L"8.0"}, {L"lowerinvsub", L"7.9"},
                         {L"spslantsub", L"2.5"}, {L"newgl", L"10.0"}, {L"oldgl", L"9.8"}, {L"spoutminus", L"0.4"},
                         {L"spinminus", L"0.6"}}));
  LowerNode(ids[0])->WriteSubAttribute(L"ndnewgl", L"9.9");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  EXPECT_NEAR(span.getSectDepthSub(0), 1.7, 1e-12);
  EXPECT_NEAR(static_cast<const CSpanCale&>(span).getSectDepthSub(1), 1.7, 1e-12);
  EXPECT_NEAR(span.getSectUnderSub(0), 0.35, 1e-12);
  EXPECT_NEAR(span.getSubInnerHeight(), 1.5, 1e-12);
  EXPECT_NEAR(span.GetUpCentCoverSub(), 10.0 - 8.0 - 1.7, 1e-9);
  EXPECT_NEAR(span.GetLowCentCoverSub(), 9.9 - 7.9 - 1.7, 1e-9);
  EXPECT_DOUBLE_EQ(span.getSpanSubHighHeight(0), 8.0);
  EXPECT_NEAR(span.getSpanSubHighHeight(1), 8.0 - 0.0025 * 0.4, 1e-12);
  EXPECT_NEAR(span.getSpanSubLowHeight(1), 7.9 + 0.0025 * 0.6, 1e-12);

  // s = 0.1 / 40; at 1 m the drop is 2.5 mm, rounded by the web's way.
  struct Case { const wchar_t* way; double x; double want; };
  for (const Case& c : {Case{L"0", 1.0, 7.997}, Case{L"2", 1.0, 7.998}, Case{L"1", 10.0, 7.975},
                        Case{L"7", 1.0, 7.997}}) {  // a way the web cannot hold: half up, with a warning
    Web(L"seinvway", c.way);
    pane.shownTexts.clear();
    ASSERT_TRUE(Load(span, ids[0]));
    double level = 0;
    ASSERT_TRUE(span.SpanHeightAtSub(c.x, &level));
    EXPECT_NEAR(level, c.want, 1e-12) << c.way;
    EXPECT_EQ(Shown(L"The rounding way of drops is invalid"), std::wstring(c.way) == L"7");
  }

  // Without an existing pipe every size is 0 and nothing is said.
  Stored(ids[0])->WriteSubAttribute(L"spsecrecnamesub", L"");
  Web(L"seinvway", L"0");
  pane.shownTexts.clear();
  ASSERT_TRUE(Load(span, ids[0]));
  EXPECT_EQ(span.getSectDepthSub(1), 0.0);
  EXPECT_EQ(span.getSectUnderSub(1), 0.0);
  EXPECT_EQ(span.getSubInnerHeight(), 0.0);
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST_F(SpanSectionTest, InterferenceSizesOfObstaclesAndSpans) {
  const std::wstring box = Box(L"B");
  const std::wstring pipe = Pipe(L"P", L"0.3", L"0.03");
  auto ids = Spans(Route(L"1"), {20.0}, SectionKeys({{L"spsecrecname", box.c_str()}}));
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  struct Case { const wchar_t* shape; const wchar_t* inwidth; double width, height; };
  for (const Case& c : {Case{L"1", L"", 0.0, 0.6}, Case{L"2", L"", 0.6, 0.6}, Case{L"3", L"", 0.6, 0.8},
                        Case{L"4", L"", 0.0, 0.0}, Case{L"0", L"P", 0.0, 0.8}, Case{L"0", L"B", 0.6, 0.8},
                        Case{L"0", L"unknown", 0.6, 0.8}}) {
    CInters* obstacle = store.CreateInters(SectionKeys({{L"shape", c.shape}, {L"itwidth", L"0.6"}, {L"itheight", L"0.8"},
                                                 {L"inwidth", c.inwidth}, {L"itrow", L"2"}, {L"itcol", L"3"}}));
    EXPECT_DOUBLE_EQ(span.get_interswidth(obstacle), c.width) << c.shape << " " << c.inwidth;
    EXPECT_DOUBLE_EQ(span.get_intershight(obstacle), c.height) << c.shape << " " << c.inwidth;
    EXPECT_EQ(span.get_intersrow(obstacle), 2);
    EXPECT_EQ(span.get_interscol(obstacle), 3);
  }
  // A span as the obstacle: its section's outer width and full height, one row, one column.
  CSpan* crossed = Stored(ids[0]);
  EXPECT_NEAR(span.get_interswidth(crossed), 2.4, 1e-12);
  EXPECT_NEAR(span.get_intershight(crossed), 1.95, 1e-12);
  EXPECT_EQ(span.get_intersrow(crossed), 1);
  EXPECT_EQ(span.get_interscol(crossed), 1);
  SecInfo s;
  EXPECT_TRUE(span.get_interssize(crossed, &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb));
  EXPECT_NEAR(s.hu, 1.7, 1e-12);
  EXPECT_FALSE(span.get_interssize(UpperNode(ids[0]), &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb));
  EXPECT_EQ(span.get_interswidth(UpperNode(ids[0])), 0.0);
}

// A crossing's bottom level stacks the facility's height as many times as the queries count its
// tiers (get_interscol): a facility that stores no "itcol" counts as "0" in both.
TEST_F(SpanSectionTest, CrossingLevelsStackTheFacilityAsTheQueriesCountIt) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {20.0}, SectionKeys({{L"spsecrecname", Box(L"B").c_str()}}));
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  for (const wchar_t* itcol : {L"3", L"1", L"0", static_cast<const wchar_t*>(nullptr)}) {
    KeyValueArray keys = SectionKeys({{L"shape", L"3"}, {L"inwidth", L"0.6"}, {L"inheight", L"0.8"}});
    if (itcol != nullptr) keys.emplace_back(L"itcol", itcol);
    CInters* facility = store.CreateInters(keys);
    ASSERT_NE(facility, nullptr);
    CIntPos* position = store.CreateIntPos(route, static_cast<int32_t>(facility->GetObjectId()),
                                           SectionKeys({{L"ipspanid", std::to_wstring(ids[0]).c_str()}, {L"ipdist", L"5"},
                                                 {L"iphilevel", L"1"}, {L"ipinhi", L"10"}}));
    ASSERT_NE(position, nullptr);
    ASSERT_TRUE(span.SetIntPosInvSize(position));
    const double height = facility->GetSubAttributeDouble(L"itheight", 0.0);
    EXPECT_GT(height, 0.0);
    EXPECT_NEAR(position->GetSubAttributeDouble(L"ipinv", 0.0), 10.0 - height * span.get_interscol(facility), 1e-9)
        << (itcol ? itcol : L"(none)");
  }
}

// ---- design choices ----

TEST_F(SpanSectionTest, DivisionByLength) {
  struct Case { const wchar_t* longest; double length; int32_t want; };
  int32_t n = 0;
  for (const Case& c : {Case{L"25", 25.0008, 1}, Case{L"25", 50.0, 2}, Case{L"25", 50.001, 3},
                        Case{L"0.5", 50.0, 0}, Case{L"0.50001", 50.0, 0}, Case{L"0", 50.0, 0}}) {
    Web(L"divspanmaxleng", c.longest);
    const std::wstring name = L"P" + std::to_wstring(++n);
    auto ids = Spans(Route(name.c_str()), {c.length}, SectionKeys({{L"spsecrecname", SizedPipe(name.c_str(), L"0.3").c_str()}}));
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_EQ(span.DivideSpans(), c.want) << c.longest << " " << c.length;
  }
}

TEST_F(SpanSectionTest, DivisionRowsPressurePipesAndSteps) {
  Web(L"divspanmaxleng", L"50");
  store.CreateDivideSpanRec(web, SectionKeys({{L"dsbasefai", L"0.5"}, {L"dsbaseleng", L"30"}}));
  store.CreateDivideSpanRec(web, SectionKeys({{L"dsbasefai", L"0.3"}, {L"dsbaseleng", L"20"}}));
  struct Case { const wchar_t* name; const wchar_t* d; int32_t want; };
  // 100 m: 20 m pieces for sizes up to 0.3, 30 m up to 0.5, the web's 50 m above.
  for (const Case& c : {Case{L"P25", L"0.25", 5}, Case{L"P30", L"0.3", 5}, Case{L"P35", L"0.35", 4},
                        Case{L"P60", L"0.6", 2}}) {
    auto ids = Spans(Route(c.name), {100.0}, SectionKeys({{L"spsecrecname", SizedPipe(c.name, c.d).c_str()}}));
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_EQ(span.DivideSpans(), c.want) << c.name;
  }
  // No section: no division; a pressure pipe is one piece.
  CSpanCale span;
  ASSERT_TRUE(Load(span, Spans(Route(L"none"), {100.0})[0]));
  EXPECT_EQ(span.DivideSpans(), 0);
  ASSERT_TRUE(Load(span, Spans(Route(L"press"), {100.0}, SectionKeys({{L"spsecrecname", Box(L"Press", L"1").c_str()}}))[0]));
  EXPECT_EQ(span.DivideSpans(), 1);

  // By step, for boxes: 0.9 m to the next span at most 0.4 m a step gives 3 pieces.
  Web(L"stairsmaxstep", L"0.4");
  auto ids = Spans(Route(L"steps"), {20.0, 20.0}, SectionKeys({{L"spsecrecname", Box(L"B").c_str()}}));
  Stored(ids[1])->WriteSubAttribute(L"uppercentinv", L"7.0");
  struct Step { const wchar_t* lower; int32_t want; };
  for (const Step& c : {Step{L"7.9", 3}, Step{L"7.4", 0}, Step{L"7.40002", 2}}) {
    Stored(ids[0])->WriteSubAttribute(L"lowercentinv", c.lower);
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_EQ(span.DivideSpansForStep(), c.want) << c.lower;
  }
  ASSERT_TRUE(Load(span, ids[1]));
  EXPECT_EQ(span.DivideSpansForStep(), 0);  // the last span has no step below it
  ASSERT_TRUE(Load(span, Spans(Route(L"pipe"), {20.0}, SectionKeys({{L"spsecrecname", SizedPipe(L"Q", L"0.3").c_str()}}))[0]));
  EXPECT_EQ(span.DivideSpansForStep(), 1);
}

TEST_F(SpanSectionTest, RouteClassByArea) {
  Web(L"mainsewerflg", L"1");
  Web(L"mainsewerarea", L"2.0");
  // The measure is the sum of the span's cumulative area sets: 1.0 + the second set.
  struct Case { const wchar_t* route; const wchar_t* second; int32_t want; };
  for (const Case& c : {Case{L"1", L"1.0", 1}, Case{L"2", L"1.5", 0}}) {
    auto ids = Spans(Route(c.route), {20.0, 20.0});
    store.CreateAreatset(ids[0], SectionKeys({{L"atarea", L"1.0"}}));
    store.CreateAreatset(ids[0], SectionKeys({{L"atarea", c.second}}));
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_EQ(span.DefineMain(), 1);
    EXPECT_EQ(span.GetType(), c.want) << c.second;  // equal to the threshold: a branch route
    // Only the first span of a route decides.
    CSpanCale second;
    ASSERT_TRUE(Load(second, ids[1]));
    second.SetType(7);
    EXPECT_EQ(second.DefineMain(), 1);
    EXPECT_EQ(second.GetType(), 7);
  }
}

TEST_F(SpanSectionTest, LargerSectionFromTheListOrFromUpstream) {
  std::list<std::wstring> mainList{SizedPipe(L"P2", L"0.2"), SizedPipe(L"P3", L"0.3"), SizedPipe(L"P4", L"0.4")};
  std::list<std::wstring> branchList;
  SizedPipe(L"Q5", L"0.5", L"0.15");
  SizedPipe(L"Q6", L"0.6", L"0.25");
  auto ids = Spans(Route(L"1"), {20.0, 20.0}, SectionKeys({{L"spsecrecname", L"P3"}, {L"spcvtype", L"1"}}));
  const auto load = [&](CSpanCale& span, int32_t id) {
    EXPECT_TRUE(Load(span, id));
    span.SetMainSecList(&mainList);
    span.SetSubSecList(&branchList);
  };
  CSpanCale span;
  load(span, ids[1]);
  EXPECT_EQ(span.setLargerSection(1, 0), 1);
  EXPECT_EQ(span.GetSecRecName(), L"P4");
  EXPECT_NEAR(span.getPipeExpDia(), 0.4, 1e-12);
  // The end of the list: nothing larger from the list; 2423 only when asked to report.
  EXPECT_EQ(span.setLargerSection(0, 0), 0);
  EXPECT_TRUE(pane.shownTexts.empty());
  EXPECT_EQ(span.setLargerSection(1, 0), 0);
  EXPECT_TRUE(Shown(L"Error:Fail to select the nominal diameter Pipe cross-section."));

  // From upstream: the fixed inflow sections outside the list, the larger water area first.
  const int32_t node = static_cast<int32_t>(Stored(ids[1])->GetUpperNodeId());
  store.CreateSpanNoarea(Node(), node, Route(L"2"),
                         SectionKeys({{L"spno", L"1"}, {L"splength", L"5"}, {L"spsecrecname", L"Q5"}, {L"secrecfixflg", L"1"},
                               {L"spcvtype", L"1"}}));
  store.CreateSpanNoarea(Node(), node, Route(L"3"),
                         SectionKeys({{L"spno", L"1"}, {L"splength", L"5"}, {L"spsecrecname", L"Q6"}, {L"secrecfixflg", L"1"},
                               {L"spcvtype", L"1"}}));
  Stored(ids[0])->WriteSubAttribute(L"secrecfixflg", L"1");  // in the list: not a candidate
  Stored(ids[1])->WriteSubAttribute(L"spsecrecname", L"P4");
  load(span, ids[1]);
  EXPECT_EQ(span.setLargerSection(0, 1), 1);
  EXPECT_EQ(span.GetSecRecName(), L"Q6");
  // Already on the inflow's section: 2423 even without reporting. (A fresh sink: the run's
  // sink drops a repeat of the text it showed last.)
  Stored(ids[1])->WriteSubAttribute(L"spsecrecname", L"Q6");
  CErrOut fresh;
  fresh.ErrOutInit(L"", -1, 1, &pane);
  pane.shownTexts.clear();
  span.SpanCaleFree();
  ASSERT_EQ(span.SpanCaleInit(&store, &fresh, ids[1], true, true), 1);
  span.SetMainSecList(&mainList);
  EXPECT_EQ(span.setLargerSection(0, 1), 0);
  EXPECT_TRUE(Shown(L"Fail to select the nominal diameter"));
}

TEST_F(SpanSectionTest, DropPipesAtTheLowerManhole) {
  Web(L"wbsubsecflg", L"1");
  Web(L"wbsubsecmax", L"0.3");
  store.CreateSubSecRec(web, SectionKeys({{L"sbmainfai", L"0.5"}, {L"sbsubfai", L"0.2"}}));
  store.CreateSubSecRec(web, SectionKeys({{L"sbmainfai", L"0.3"}, {L"sbsubfai", L"0.15"}}));
  store.CreateManHole(SectionKeys({{L"mhcode", L"M"}, {L"mhsubsecstep", L"0.6"}}));
  // The last span: its manhole bottom lies 3.0 below the ground of 10.0, 1.0 below the invert.
  auto ids = Spans(Route(L"1"), {20.0}, SectionKeys({{L"lowercentinv", L"8.0"}}));
  CNode* end = LowerNode(ids[0]);
  end->WriteSubAttribute(L"ndnewgl", L"10.0");
  end->WriteSubAttribute(L"ndfixdepthflg", L"1");
  end->WriteSubAttribute(L"mholedepth", L"3.0");
  end->WriteSubAttribute(L"manholecode", L"M");
  struct Case { const wchar_t* name; const wchar_t* d; const wchar_t* depth; double want; };
  for (const Case& c : {Case{L"P25", L"0.25", L"3.0", 0.15}, Case{L"P40", L"0.4", L"3.0", 0.2},
                        Case{L"P60", L"0.6", L"3.0", 0.3},     // above every row: the web's largest
                        Case{L"P26", L"0.25", L"2.5", 0.0}}) {  // a step of 0.5 needs none
    Stored(ids[0])->WriteSubAttribute(L"spsecrecname", SizedPipe(c.name, c.d));
    end->WriteSubAttribute(L"mholedepth", c.depth);
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_EQ(span.DefineSub(), 1);
    EXPECT_DOUBLE_EQ(span.GetSubSecFai(), c.want) << c.name;
  }
  // A fixed pressure pipe has none; a fixed diameter stays.
  Stored(ids[0])->WriteSubAttribute(L"spsecrecname", Box(L"Press", L"1"));
  Stored(ids[0])->WriteSubAttribute(L"secrecfixflg", L"1");
  Stored(ids[0])->WriteSubAttribute(L"subsecfai", L"0.4");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  span.DefineSub();
  EXPECT_EQ(span.GetSubSecFai(), 0.0);
  Stored(ids[0])->WriteSubAttribute(L"subsecfaifixflg", L"1");
  ASSERT_TRUE(Load(span, ids[0]));
  span.DefineSub();
  EXPECT_DOUBLE_EQ(span.GetSubSecFai(), 0.4);
}

TEST_F(SpanSectionTest, InflowDropPipesSeeThisSpansManhole) {
  Web(L"wbsubsecflg", L"1");
  Web(L"wbsubsecmax", L"0.3");
  store.CreateManHole(SectionKeys({{L"mhcode", L"M"}, {L"mhsubsecstep", L"0.6"}}));
  const std::wstring pipe = SizedPipe(L"P", L"0.25");
  auto ids = Spans(Route(L"1"), {20.0, 20.0},
                   SectionKeys({{L"spsecrecname", pipe.c_str()}, {L"newgl", L"10.0"}, {L"lowercentinv", L"8.0"}}));
  CNode* junction = UpperNode(ids[1]);
  junction->WriteSubAttribute(L"manholecode", L"M");
  junction->WriteSubAttribute(L"ndfixdepthflg", L"1");
  junction->WriteSubAttribute(L"mholedepth", L"2.2");  // the stored depth: a step of 0.2
  Stored(ids[0])->WriteSubAttribute(L"subsecfai", L"0.9");

  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  span.SetMholeDepth(3.0);  // as this span holds the junction now: a step of 1.0
  EXPECT_EQ(span.DefineUpperSub(), 1);
  EXPECT_DOUBLE_EQ(Stored(ids[0])->GetSubAttributeDouble(L"subsecfai", 0), 0.3);
  EXPECT_EQ(span.GetSubSecFai(), 0.0);  // the end node has no manhole type

  // The reset clears this span and its inflow.
  EXPECT_EQ(span.SetUpperInitSub(), 1);
  EXPECT_EQ(Stored(ids[0])->GetSubAttributeDouble(L"subsecfai", -1), 0.0);
}

}  // namespace
}  // namespace dw::test
