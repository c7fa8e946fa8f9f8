// The page's section and node questions, the shared routines of the drawing steps, and the
// interval queries that the band drawers use (text-number listings, series breaks at nodes,
// continued intervals and the span-wide merged list).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "records/kinds/draw_format.h"
#include "profile_fixture.h"
#include "solver/span/span_cale.h"
#include "test_support/language_scope.h"
#include "drawing_store_test.h"

using namespace dw::drawing::test;

namespace {

// The using-declarations put the base's constructors and SetDrawFig under public, so a test can
// call SetDrawFig itself. Nothing is overridden: what the tests see is the behaviour of
// CProfileDrawPage.
class OpenSectionPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::SetDrawFig;
};

// Fixture for the queries below. SetUp builds the sample web anew for every test, so the ids in w
// belong to the running test. Catalogue is left out of SetUp: a test that asks about P300, B2015
// or E600 has to call it first.
class SectionQueryTest : public DrawingStoreTest {
 protected:
  dw::CScriptedUserInterface ui;
  // Declared after ui because it refers to it: members are built in order and destroyed in
  // reverse, so the scope ends while ui still exists.
  dw::CUserInterfaceScope uiScope{ui};
  ProfileWeb w;

  void SetUp() override { w = BuildProfileWeb(store); }

  // The pairs hold bare pointers, so their strings must live through the call. Interval passes
  // c_str() of temporaries, which last until the end of the full expression that creates the
  // record.
  static dw::KeyValueArray Keys(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
    dw::KeyValueArray keys;
    for (const auto& [key, value] : pairs) keys.push_back(CKeyValue(key, value));
    return keys;
  }
  // The catalogue: a pipe and an egg of ordinary sections, a closed box of a pressure section.
  void Catalogue() {
    // KP, KB and KE are the keys that the pipe, box and egg records below name as their section.
    // Of the three, KB alone has seattib 1, which is why B2015 is the one expected to report
    // pressure.
    store.CreateSection(0, Keys({{L"sekeyword", L"KP"}, {L"seattib", L"0"}}));
    store.CreateSection(1, Keys({{L"sekeyword", L"KB"}, {L"seattib", L"1"}}));
    store.CreateSection(4, Keys({{L"sekeyword", L"KE"}, {L"seattib", L"0"}}));
    store.CreatePipe(Keys({{L"pename", L"P300"}, {L"pedia", L"0.3"}, {L"pethick", L"0.03"}, {L"pebase", L"0.1"},
                           {L"pesectionkey", L"KP"}}));
    store.CreateCbox(Keys({{L"cbname", L"B2015"}, {L"cbwidth", L"2.0"}, {L"cbheight", L"1.5"}, {L"cbtthick", L"0.2"},
                           {L"cbbthick", L"0.25"}, {L"cbbase", L"0.15"}, {L"cbsectionkey", L"KB"}}));
    store.CreateEgg(Keys({{L"egname", L"E600"}, {L"egdia", L"0.6"}, {L"egthick", L"0.07"}, {L"egbase", L"0.2"},
                          {L"egsectionkey", L"KE"}}));
  }
  // Stores one text interval on a span and returns its id. Distances are metres along the span,
  // given as text. The default mode "0" makes a record that the listings take; the tests pass "1"
  // or "11" for records that must be passed over.
  int32_t Interval(int32_t span, const wchar_t* txnum, const wchar_t* start, const wchar_t* end, const wchar_t* text,
                   const wchar_t* mode = L"0") {
    return dw::ObjectIdOf(*store.CreateDrawbelttx(
        w.web, Keys({{L"dbtspanid", std::to_wstring(span).c_str()}, {L"dbttxnum", txnum}, {L"dbtmode", mode},
                     {L"dbtstdist", start}, {L"dbtenddist", end}, {L"dbttext", text}})));
  }
};

TEST_F(SectionQueryTest, SectionRecordsGiveDimensionsSectionAndPressure) {
  Catalogue();
  // A pipe or an egg has one diameter and one thickness, so these are expected twice: P300 gives
  // 0.3 as height and width, and 0.03 at top and bottom. The box keeps them apart: height 1.5,
  // width 2.0, top 0.2, bottom 0.25.
  const struct {
    const wchar_t* name;
    double height, width, top, bottom, base;
    const wchar_t* shape;
    const wchar_t* sectionKey;
    int pressure;
  } cases[] = {{L"P300", 0.3, 0.3, 0.03, 0.03, 0.1, L"pipe", L"KP", 0},
               {L"B2015", 1.5, 2.0, 0.2, 0.25, 0.15, L"cbox", L"KB", 1},
               {L"E600", 0.6, 0.6, 0.07, 0.07, 0.2, L"egg", L"KE", 0}};
  CProfileDrawPage page(&store);
  for (const auto& c : cases) {
    // Narrowing character by character is enough here because the section names are plain ASCII.
    SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
    double h = -1, wd = -1, t = -1, b = -1, base = -1;
    std::wstring shape;
    ASSERT_TRUE(page.GetPipeInfo(c.name, &h, &wd, &t, &b, &base, &shape));
    EXPECT_EQ((std::vector<double>{c.height, c.width, c.top, c.bottom, c.base}), (std::vector<double>{h, wd, t, b, base}));
    EXPECT_EQ(c.shape, shape);
    // Every output pointer may be null: the static form then just answers whether the section
    // exists.
    EXPECT_TRUE(CProfileDrawPage::GetPipeInfo(&store, c.name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(store.GetSectionId(c.sectionKey), page.get_sectionId(c.name));
    // The comparison above would also hold if both lookups had failed with 0, so a real id is
    // asked for as well.
    EXPECT_NE(0, page.get_sectionId(c.name));
    EXPECT_EQ(c.pressure, page.IsPresspipe(c.name));
  }
  double h = -1;
  std::wstring shape = L"kept";
  EXPECT_FALSE(page.GetPipeInfo(L"P999", &h, nullptr, nullptr, nullptr, nullptr, &shape));
  EXPECT_EQ(-1, h) << "a section not found leaves the outputs";
  EXPECT_EQ(L"kept", shape);
  EXPECT_EQ(0, page.get_sectionId(L"P999"));
  // An unknown name gives 0, the same answer as an ordinary section, so IsPresspipe alone can't
  // tell the two apart.
  EXPECT_EQ(0, page.IsPresspipe(L"P999"));

  std::wstring kind;
  const auto pipe = static_cast<int32_t>(store.GetSectRecId(L"P300", kind, nullptr));
  std::wstring out;
  // The same diameter of 0.3 m is printed by DIAMM in millimetres as 300 and by DIA in metres with
  // three decimals as 0.300. The bar between the macros passes through unchanged.
  ASSERT_TRUE(page.ch_pipemacro(L"[M:DIAMM]|[M:DIA]", pipe, L"pipe", out));
  EXPECT_EQ(L"300|0.300", out);
  // The shape name takes part in the lookup: the id is valid, but "tube" is no known shape and the
  // call fails.
  EXPECT_FALSE(page.ch_pipemacro(L"[M:DIA]", pipe, L"tube", out));
}

TEST_F(SectionQueryTest, SectionTextsComeFromTheSectionBesideThePagesSupportFile) {
  Catalogue();
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"KP"));
  section->WriteSubAttribute(L"sedrawfile", L"MK1");
  section->WriteSubAttribute(L"seplanetext", L"D[M:DIAMM]");
  section->WriteSubAttribute(L"sedrawmk", L"M");
  CProfileDrawPage page(&store);
  page.SetProgressDlgDisp(false);
  // The support path given here is what GetSecRecText later puts before the mark file's name, so
  // the page has to be built before the question is asked.
  ASSERT_TRUE(page.CreatePageProfile(&store, w.group, 1, L"", L"", L"/sup", nullptr, false));
  page.set_vpipeout();
  std::wstring markFile, plane, mark;
  ASSERT_TRUE(page.GetSecRecText(L"P300", markFile, plane, mark));
  EXPECT_EQ(L"/sup\\MK1.dxf", markFile) << "the viewer's set lies beside the support file";
  // The plane text goes through the macro step: "D[M:DIAMM]" with a diameter of 0.3 m becomes
  // "D300".
  EXPECT_EQ(L"D300", plane);
  EXPECT_EQ(L"M", mark);
  CProfileFontDat font;
  font.SetDftsize(3.5);
  double height = 0, planeWidth = 0, markWidth = 0;
  // This overload also measures the texts in the given font. The height is the font size, 3.5, and
  // the four characters of "D300" must come out wider than the single "M".
  ASSERT_TRUE(page.GetSecRecText(L"P300", font, markFile, plane, mark, &height, &planeWidth, &markWidth));
  EXPECT_EQ(3.5, height);
  EXPECT_GT(planeWidth, markWidth);
  EXPECT_FALSE(page.GetSecRecText(L"P999", markFile, plane, mark));
}

// A section without a plane text shows the record's size in mm, as the pipe-size band, the
// conduit band and the leaders print it: a pipe's and an egg's diameter, a box's width x height.
TEST_F(SectionQueryTest, ASectionWithoutAPlaneTextShowsItsSize) {
  Catalogue();
  for (const wchar_t* key : {L"KP", L"KB", L"KE"})
    store.GetSectionObjectOriginal(store.GetSectionId(key))->WriteSubAttribute(L"seplanetext", L"");
  CProfileDrawPage page(&store);
  page.SetProgressDlgDisp(false);
  ASSERT_TRUE(page.CreatePageProfile(&store, w.group, 1, L"", L"", L"/sup", nullptr, false));
  // Metres become whole millimetres, and a box puts its width first: 2.0 wide and 1.5 high reads
  // 2000x1500.
  const struct {
    const wchar_t *name, *plane;
  } cases[] = {{L"P300", L"300"}, {L"B2015", L"2000x1500"}, {L"E600", L"600"}};
  for (const auto& c : cases) {
    std::wstring markFile, plane, mark;
    ASSERT_TRUE(page.GetSecRecText(c.name, markFile, plane, mark));
    EXPECT_EQ(c.plane, plane) << std::string(c.name, c.name + wcslen(c.name));
  }
}

TEST_F(SectionQueryTest, AManholeInsideARouteOrAtItsBoundary) {
  CProfileDrawPage page(&store);
  // A span's upper node is where the span before it on the route ends, so the upper node of trunk
  // span 1 lies inside the trunk, while that of a branch's first span is the branch's top.
  const auto upperOf = [&](int32_t span) { return static_cast<int32_t>(store.GetSpanObjectOriginal(span)->GetUpperNodeId()); };
  int type = -1;
  ASSERT_TRUE(page.GetMholeType(upperOf(w.trunkSpans[1]), &type));
  EXPECT_EQ(1, type) << "between two spans of the trunk";
  ASSERT_TRUE(CProfileDrawPage::GetMholeType(&store, upperOf(w.branch1Spans[0]), &type));
  EXPECT_EQ(0, type) << "the top of a branch";
  // A node where a span of one route ends and one of another starts.
  const int32_t a = dw::ObjectIdOf(*store.CreateNode({})), b = dw::ObjectIdOf(*store.CreateNode({})),
                c = dw::ObjectIdOf(*store.CreateNode({}));
  // Node b gets one span ending and one starting, just like a node inside a route. Only the routes
  // differ, branch2 above and trunk below, and that must be enough to give type 0.
  store.CreateSpanNoarea(a, b, w.branch2, {CKeyValue(L"splength", L"10")});
  store.CreateSpanNoarea(b, c, w.trunk, {CKeyValue(L"splength", L"10")});
  type = -1;
  // The type was set back to -1 first, because the previous call left 0 and an output that was
  // never written would otherwise pass.
  ASSERT_TRUE(page.GetMholeType(b, &type));
  EXPECT_EQ(0, type);
  const int32_t lone = dw::ObjectIdOf(*store.CreateNode({}));
  type = 7;
  EXPECT_FALSE(page.GetMholeType(lone, &type));
  EXPECT_EQ(7, type) << "a node without spans leaves the type";
}

TEST_F(SectionQueryTest, DropTextsMoveOnOnlyWhenTheyWouldOverlap) {
  CProfileLayoutDat forward, reversed;
  // The upstream row goes with sign -1 in the cases: its texts advance towards smaller positions.
  reversed.SetDir(CProfileLayoutDat::LAYOUTDIR_UPSTREAM);
  const struct {
    const CProfileLayoutDat* row;
    double proposed, previous, width, previousWidth, sign, expected;
  } cases[] = {{&forward, 10, 8, 3, 3, 1, 11},  {&forward, 12, 8, 3, 3, 1, 12}, {&forward, 11, 8, 3, 3, 1, 11},
               {&reversed, 6, 8, 3, 3, -1, 5}, {&reversed, 4, 8, 3, 3, -1, 4}, {&forward, 10, 8, 2, 6, 1, 12}};
  // Two texts need half the sum of their widths between their positions. After 8 with widths 3 and
  // 3 the nearest place is 11, so 10 moves to 11, while 11 and 12 stay. With widths 2 and 6 the
  // gap is 4, giving 12. Against the direction the limit is 8 - 3 = 5, so 6 moves to 5 and 4
  // stays.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.expected, CProfileDrawPage::calc_drop_text_pos(*c.row, c.proposed, c.previous, c.width,
                                                                      c.previousWidth, c.sign))
        << c.proposed << " after " << c.previous;
}

TEST_F(SectionQueryTest, FigureRecordsOfASpanOutliveABuild) {
  OpenSectionPage page(&store);
  const CDrawfig* drawfig = nullptr;
  const CCalcfig* calcfig = nullptr;
  // The static lookup serves as the reference. Whether the sample span has figure records is left
  // open; the page must give the same answer and hold the same pointers.
  const bool found = CProfileDrawPage::GetDrawFig(&store, w.trunkSpans[0], &drawfig, &calcfig);
  EXPECT_EQ(found, page.SetDrawFig(w.trunkSpans[0]));
  EXPECT_EQ(drawfig, page.GetCurrentDrawfig());
  EXPECT_EQ(calcfig, page.GetCurrentCalcfig());
  page.SetProgressDlgDisp(false);
  ASSERT_TRUE(page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false));
  EXPECT_EQ(drawfig, page.GetCurrentDrawfig());
  // A failed lookup clears the current record instead of keeping the previous span's, so a caller
  // can't go on drawing with stale figures.
  EXPECT_FALSE(page.SetDrawFig(999999));
  EXPECT_EQ(nullptr, page.GetCurrentDrawfig());
}

TEST_F(SectionQueryTest, PenNumbersByTypeFirstRecordWins) {
  // This second pen of type 5 is added behind the fixture's own, so a search that let the last
  // match win would return 4 instead of 1.
  AddPen(store, {{L"dpdtype", L"5"}, {L"dpdpen", L"4"}});
  CProfileDrawPage page(&store);
  // The pen starts with number 9 and type 5. The search goes by type and overwrites the number; on
  // failure, as with types 0 and 200 below, the 9 stays.
  CPenNumberPenType pen(9, 5);
  ASSERT_TRUE(dw::drawing::find_pen_no_by_type(page, pen));
  EXPECT_EQ(1, pen.GetNo()) << "the fixture's own pen of type 5 comes first";
  EXPECT_EQ(5, pen.GetType());
  CPenNumberPenType none(9, 0), unknown(9, 200);
  EXPECT_FALSE(dw::drawing::find_pen_no_by_type(page, none));
  EXPECT_FALSE(dw::drawing::find_pen_no_by_type(page, unknown));
  EXPECT_EQ(9, unknown.GetNo());
}

TEST_F(SectionQueryTest, GroundAlongASpanByTheGroundMode) {
  CSpanCale span;
  // The span has to be initialised from the store before its ground can be asked for; 1 means
  // success.
  ASSERT_EQ(1, span.SpanCaleInitGIL(&store, w.trunkSpans[0]));
  // The first trunk span: planned ground 14.2 falling to 13.8, existing 14.0 falling to 13.6 (the
  // light set-up carries no change points: the line runs between the span's ends).
  const struct {
    double dist;
    // Mode 0 reads the planned ground and mode 1 the existing one. Mode 2 leaves the choice to
    // routeMode and mode 3 to formatMode, with the same 0 and 1. So 2 with routeMode 1 gives 14.0,
    // and 3 with routeMode 1 but formatMode 0 gives 14.2.
    int glMode, routeMode, formatMode;
    double expected;
  } cases[] = {{0.0, 0, 0, 0, 14.2}, {0.0, 1, 0, 0, 14.0}, {0.0, 2, 1, 0, 14.0}, {0.0, 2, 0, 1, 14.2},
               {0.0, 3, 0, 1, 14.0}, {0.0, 3, 1, 0, 14.2}, {10.0, 0, 0, 0, 14.2 - 0.4 / 3},
               {10.0, 1, 0, 0, 14.0 - 0.4 / 3}, {1e-11, 1, 0, 0, 14.0}};
  // Between the ends the level is interpolated: the ground falls 0.4 over the span's 30 m, so at
  // 10 m it is 0.4 / 3 lower, about 14.067 planned. A distance of 1e-11 must still give the level
  // at the start.
  for (const auto& c : cases) {
    double level = -1;
    EXPECT_TRUE(dw::drawing::get_span_gl_height(span, c.dist, c.glMode, c.routeMode, c.formatMode, &level));
    EXPECT_NEAR(c.expected, level, 1e-9) << c.dist << " mode " << c.glMode << "/" << c.routeMode << "/" << c.formatMode;
  }
}

TEST_F(SectionQueryTest, SlopeTextsTheLeaderTextMakerAndTheSortOrders) {
  store.GetSpanObjectOriginal(w.trunkSpans[0])->WriteSubAttribute(L"spslant", L"2.345");
  // The getter hands out a const record. The cast lets the test change the digits and the rounding
  // mode on that same object between two calls.
  CDrawformdat* format = const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal());
  format->WriteSubAttribute(L"dfslfig", L"1");
  format->WriteSubAttribute(L"dfslmode", L"0");
  EXPECT_EQ(L"2.3", dw::drawing::get_span_slant_text(&store, *format, w.trunkSpans[0]));
  // With one decimal, 2.345 gives 2.3 in mode 0, while mode 2 rounds up to 2.4.
  format->WriteSubAttribute(L"dfslmode", L"2");
  EXPECT_EQ(L"2.4", dw::drawing::get_span_slant_text(&store, *format, w.trunkSpans[0]));
  EXPECT_EQ(L"", dw::drawing::get_span_slant_text(&store, *format, 0));
  EXPECT_EQ(L"", dw::drawing::get_span_slant_text(&store, *format, 999999));

  CProfileDrawPage page(&store);
  CProfileFontDat font;
  EXPECT_TRUE(dw::drawing::add_leader_text_entity(page, CProfileEntPos(3, 4), L"No.5", font, 0, 41));
  ASSERT_EQ(1, page.GetEntSize());
  const auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(0));
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(41, text->GetDpdtype());
  EXPECT_EQ(L"No.5", text->GetText());

  // Leaders: decreasing base x, then increasing y; x within 1e-5 counts as equal.
  std::vector<std::unique_ptr<CProfileMholeLeader>> leaders;
  // The bases 1.0 and 1.000001 count as the same x, so their y decides and 4 comes before 5. The
  // two at x 3 go first, as 1 and 2, which gives the order 1, 2, 4, 5.
  for (auto [x, y] : {std::pair{1.0, 5.0}, {3.0, 2.0}, {1.000001, 4.0}, {3.0, 1.0}})
    leaders.push_back(std::make_unique<CProfileMholeLeader>(CProfileEntPos(x, y), 0, 0u));
  // These are borrowed pointers: the leaders vector keeps ownership and must outlive the sorted
  // list.
  std::vector<const CProfileMholeLeader*> order;
  for (auto& l : leaders) order.push_back(l.get());
  std::stable_sort(order.begin(), order.end(),
                   [](auto* a, auto* b) { return dw::drawing::compare_leader_base(a, b) < 0; });
  std::vector<double> ys;
  for (auto* l : order) ys.push_back(l->GetBasePosY());
  EXPECT_EQ((std::vector<double>{1, 2, 4, 5}), ys);

  const int32_t first = Interval(w.trunkSpans[2], L"1", L"7", L"9", L"x");
  const int32_t second = Interval(w.trunkSpans[2], L"1", L"3", L"9", L"x");
  // A positive result puts the first argument behind the second: the interval starting at 7 sorts
  // after the one starting at 3.
  EXPECT_LT(0, dw::drawing::compare_kukan_stdist(store.GetDrawbelttxObjectOriginal(first),
                                                 store.GetDrawbelttxObjectOriginal(second)));
  // The fixture's rows are stored at 225, 40 and 40.
  dw::IdList rowIds;
  ASSERT_TRUE(store.GetProfilelayoutIdList(w.group, rowIds));
  std::vector<const CProfilelayout*> rows;
  for (int32_t rowId : rowIds) rows.push_back(store.GetProfilelayoutObjectOriginal(rowId));
  ASSERT_EQ(3u, rows.size());
  // Brings the row at 225 to the front, whatever order the store lists the rows in, so rows[0] is
  // the far one and rows[1] and rows[2] are the equal pair at 40.
  std::stable_partition(rows.begin(), rows.end(),
                        [](const CProfilelayout* r) { return r->GetSubAttributeDouble(L"ploutstpos", 0) > 100; });
  EXPECT_LT(0, dw::drawing::compare_layout_stpos(rows[0], rows[1]));
  EXPECT_GT(0, dw::drawing::compare_layout_stpos(rows[1], rows[0]));
  EXPECT_EQ(0, dw::drawing::compare_layout_stpos(rows[1], rows[2]));
}

TEST_F(SectionQueryTest, IntervalListingsSeriesBreaksAndContinuation) {
  const int32_t t0 = w.trunkSpans[0], t1 = w.trunkSpans[1];
  // The first trunk span is 30 m long, so this interval ends at the node, and the next one starts
  // at 0 on the following span with the same text: one interval carried on across the node.
  const int32_t jackingEnd = Interval(t0, L"3", L"20", L"30", L"Jacking");
  const int32_t jackingStart = Interval(t1, L"3", L"0", L"10", L"Jacking");
  Interval(t0, L"4", L"25", L"30", L"A");
  Interval(t1, L"4", L"0", L"4", L"B");
  Interval(t0, L"5", L"28", L"30", L"A");
  Interval(t1, L"6", L"0", L"2", L"C");
  const int32_t late = Interval(t1, L"7", L"0.5", L"3", L"Jacking");
  Interval(t1, L"3", L"0", L"8", L"Jacking", L"11");  // no interval: mode 11

  dw::IdList ids;
  // Blanks around a text number are ignored. DBL_MAX with a null key means no filter by distance.
  EXPECT_EQ(1, CProfileDrawPage::get_kukandat(&store, t0, {L" 3 "}, ids, DBL_MAX, nullptr));
  EXPECT_EQ(jackingEnd, ids.front());
  ids.clear();
  EXPECT_EQ(2, CProfileDrawPage::get_kukandat(&store, t0, {L"4", L"3"}, ids, 30.0, L"dbtenddist"));
  ids.clear();
  // With a key, the named distance has to match the value given: text 3 ends at 30, so asking for
  // 29 finds nothing.
  EXPECT_EQ(0, CProfileDrawPage::get_kukandat(&store, t0, 3, ids, 29.0, L"dbtenddist"));
  EXPECT_EQ(1, CProfileDrawPage::get_kukandat(&store, t1, 3, ids, DBL_MAX, nullptr)) << "mode 11 is left out";
  ids.clear();
  // -1 stands for an unknown span, as opposed to 0 for a span without a matching interval.
  EXPECT_EQ(-1, CProfileDrawPage::get_kukandat(&store, 999999, 3, ids, DBL_MAX, nullptr));

  std::wstring text;
  EXPECT_TRUE(CProfileDrawPage::GetDBTTEXT(&store, t0, L"dbtenddist", 30.0, 3, text));
  EXPECT_EQ(L"Jacking", text);
  EXPECT_FALSE(CProfileDrawPage::GetDBTTEXT(&store, 0, L"dbtenddist", 30.0, 3, text));
  EXPECT_FALSE(CProfileDrawPage::GetDBTTEXT(&store, t0, L"dbtstdist", 0.0, 3, text));

  CProfileDrawPage page(&store);
  const struct {
    std::vector<std::wstring> txnums;
    int expected;
  } breaks[] = {{{L"3"}, 0}, {{L"4"}, 3}, {{L"5"}, 1}, {{L"6"}, 2}, {{L"1"}, 0}, {{L"5", L"6"}, 3}};
  // The result adds 1 for a series that ends at the node and 2 for one that starts there. Text 5
  // ends (1), text 6 starts (2), both together give 3, and so does text 4, where A changes to B.
  // Text 3 runs on as Jacking, so it gives 0.
  for (const auto& c : breaks) EXPECT_EQ(c.expected, page.chk_kukandata(t0, t1, c.txnums)) << c.txnums.front();
  EXPECT_EQ(2, CProfileDrawPage::chk_kukandata(&store, 0, t1, {L"3"})) << "no upper span";

  EXPECT_TRUE(page.IsContinuekukan(jackingEnd, jackingStart));
  EXPECT_FALSE(page.IsContinuekukan(jackingEnd, late)) << "starts at 0.5";
  EXPECT_FALSE(page.IsContinuekukan(jackingStart, jackingEnd)) << "the other way round";
  const int32_t cutA = Interval(w.trunkSpans[2], L"1", L"0", L"12.5", L"Open cut");
  const int32_t cutB = Interval(w.trunkSpans[2], L"1", L"12.5", L"20", L"Open cut");
  const int32_t other = Interval(w.trunkSpans[2], L"1", L"12.5", L"20", L"Jacking");
  // Two intervals of one span continue when the first ends where the second starts, here at 12.5,
  // and their texts agree. The next check changes the text alone and must fail.
  EXPECT_TRUE(page.IsContinuekukan(cutA, cutB));
  EXPECT_FALSE(page.IsContinuekukan(cutA, other));
}

TEST_F(SectionQueryTest, TheSpanWideMergedListTakesEveryTextNumber) {
  const int32_t t0 = w.trunkSpans[0];
  Interval(t0, L"3", L"20", L"30", L"Jacking");
  Interval(t0, L"4", L"25.000004", L"30", L"A");      // on 25 within 1e-5: one boundary
  Interval(t0, L"5", L"10.000003", L"35", L"B");      // on the change point; beyond the span's end
  Interval(t0, L"6", L"25", L"29.99999", L"C");       // ends on the span's end within 1e-5
  Interval(t0, L"7", L"0", L"12", L"D", L"1");        // no interval: mode 1
  OpenSectionPage page(&store);
  // Loads the span's change points into the page's list. It has to come first, as add_kukandata
  // merges the interval ends into that list.
  ASSERT_TRUE(page.get_glchangelist(w.trunk, t0));
  ASSERT_TRUE(page.add_kukandata(t0));
  // Each entry is a distance and its type: 0 for a ground change point, 3 for an interval's end.
  // 10.000003 merges into the change point at 10, which keeps type 0, and the 12 of the mode 1
  // record must not appear.
  std::vector<std::pair<double, int>> entries;
  double dist = 0, elev = 0;
  int32_t id = 0;
  int type = 0;
  while (page.get_nextglchangeplus(0, 1, false, &dist, &elev, &id, &type)) entries.emplace_back(dist, type);
  // The change point at 10, then 12.5 (text 1 of the fixture), 20, 25 as the first interval
  // starting there wrote it, and the clamped end at the span's length.
  EXPECT_EQ((std::vector<std::pair<double, int>>{{10.0, 0}, {12.5, 3}, {20.0, 3}, {25.000004, 3}, {30.0, 3}}), entries);
  EXPECT_FALSE(page.add_kukandata(999999));
  EXPECT_FALSE(page.is_kukanpoint());
  dw::IdList ids;
  EXPECT_EQ(-1, page.get_kukandat(999999, ids));
}

}  // namespace

namespace {

// Adds what the page-run tests share: a build of page 1 and a reading of the trunk's change points
// as the page currently holds them.
class PageRunTest : public SectionQueryTest {
 protected:
  std::vector<double> TrunkTopPoints(CProfileDrawPage& page) {
    std::vector<double> dists;
    // Returns -1, which is no real distance, so a list that could not be made differs from one
    // without points.
    if (!page.get_glchangelist(w.trunk, w.trunkSpans[0])) return {-1.0};
    double dist = 0, elev = 0;
    int32_t id = 0;
    int type = 0;
    while (page.get_nextglchange(0, false, &dist, &elev, &id, &type)) dists.push_back(dist);
    return dists;
  }
  bool Build(CProfileDrawPage& page) {
    page.SetProgressDlgDisp(false);
    return page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false);
  }
};

TEST_F(PageRunTest, ARunKeepsTheRegulatedWebUntilTheStoreGrows) {
  CProfileDrawPage page(&store);
  CGlChange* point = nullptr;
  dw::IdList ids;
  ASSERT_TRUE(store.GetGlChangeIdList(w.trunk, ids));
  // Picks the change point on the trunk's first span, the one at 10 m that the test then moves.
  for (int32_t id : ids)
    if (store.GetGlChangeObjectOriginal(id)->GetSubAttributeInt(L"glspannum", 0) == 1) point = store.GetGlChangeObjectOriginal(id);
  ASSERT_NE(nullptr, point);
  {
    // The run lasts as long as this object: the end of the block closes it, which the IsInPageRun
    // check then confirms.
    CProfilePageRun run(page);
    ASSERT_TRUE(Build(page));
    EXPECT_EQ(std::vector<double>{10.0}, TrunkTopPoints(page));
    // Inside a run the store is taken as unchanged: a moved point is not placed again...
    point->WriteSubAttribute(L"glindist", L"11");
    ASSERT_TRUE(Build(page));
    EXPECT_EQ(std::vector<double>{10.0}, TrunkTopPoints(page));
    // ...but a record created in the store makes the page regulate again.
    store.CreateGlChange(w.trunk, {CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"20"),
                                   CKeyValue(L"glelev", L"14.0"), CKeyValue(L"gltype", L"0")});
    ASSERT_TRUE(Build(page));
    // The new regulation reads the whole web again, so the earlier move to 11 shows up together
    // with the new point at 20.
    EXPECT_EQ((std::vector<double>{11.0, 20.0}), TrunkTopPoints(page));
    // Moved while the run is still open but with no build after it, so the first build outside the
    // run has to pick up the 12 by itself.
    point->WriteSubAttribute(L"glindist", L"12");
  }
  EXPECT_FALSE(page.IsInPageRun());
  // Outside a run every build sees the store as it is.
  ASSERT_TRUE(Build(page));
  EXPECT_EQ((std::vector<double>{12.0, 20.0}), TrunkTopPoints(page));
  point->WriteSubAttribute(L"glindist", L"13");
  ASSERT_TRUE(Build(page));
  EXPECT_EQ((std::vector<double>{13.0, 20.0}), TrunkTopPoints(page));
}

TEST_F(PageRunTest, PagesBuiltInARunEqualPagesBuiltOneByOne) {
  auto shapes = [&](bool inRun) {
    CProfileDrawPage page(&store);
    // Declared after the page it refers to, so it is destroyed first and the run closes while the
    // page still exists.
    std::unique_ptr<CProfilePageRun> run;
    if (inRun) run = std::make_unique<CProfilePageRun>(page);
    std::vector<std::pair<int, double>> built;
    // Page 1 comes again after page 2, so anything page 2 leaves behind in a run would change the
    // third entry.
    for (int pageNo : {1, 2, 1}) {
      page.SetProgressDlgDisp(false);
      EXPECT_TRUE(page.CreatePageProfile(&store, w.group, pageNo, L"", L"", L"", nullptr, false));
      // Pages are compared by their number of entities and highest ground level, not entity by
      // entity.
      built.emplace_back(page.GetEntSize(), page.GetPageMaxGl());
    }
    return built;
  };
  EXPECT_EQ(shapes(false), shapes(true));
}

}  // namespace
