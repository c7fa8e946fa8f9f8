// SIMA survey points written into a route of two 50 m spans: the span ends within the node
// tolerance, change points within theirs or new ones, the flow-end node, the options that
// choose the ground, the value, the point type and how a route is named.
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"
#include "records/base/value_ranges.h"
#include "test_support/store/store_records.h"

namespace dw::test {
namespace {

using namespace dw::intake;

class SimaImportTest : public RouteObjectTest {
 protected:
  void SetUp() override {
    RouteObjectTest::SetUp();
    // Route 7 of web T: N7a -> N7b -> N7c, the web's flow end.
    survey = Web(L"T", 0);
    route7 = Route(survey, L"7");
    n1 = Node(L"N7a");
    n2 = Node(L"N7b");
    n3 = Node(L"N7c");
    s1 = Span(n1, n2, route7, {{L"spno", L"1"}, {L"splength", L"50"}});
    s2 = Span(n2, n3, route7, {{L"spno", L"2"}, {L"splength", L"50"}});
  }
  int32_t Sima(const std::filesystem::path& file, const std::function<void(CCsvImport&)>& configure = {}) {
    reader = std::make_unique<CCsvImport>();
    reader->SetOutputhandle(&log);
    reader->ImportSimaRavid();
    reader->SetSIMARavid(TextFromPath(file));
    reader->SetSimaWebID(survey);
    if (configure) configure(*reader);
    log.shownTexts.clear();
    return reader->ImportSIMA(store);
  }
  std::filesystem::path Inline(const std::wstring& lines) { return WriteText("inline.sim", L"H00,007,7,本線\n" + lines); }
  std::wstring Levels(int32_t id) {
    const CPipeObject* record = store.GetSpanObjectOriginal(id);
    if (record == nullptr) record = store.GetNodeObjectOriginal(id);
    const bool node = store.GetNodeObjectOriginal(id) != nullptr;
    return Attr(record, node ? L"ndnewgl" : L"newgl") + L"/" + Attr(record, node ? L"ndoldgl" : L"oldgl");
  }
  std::vector<std::wstring> Points(const wchar_t* key) {
    std::vector<std::wstring> values;
    IdList ids;
    store.GetGlChangeIdList(route7, ids);
    for (int32_t id : ids) values.push_back(Attr(store.GetGlChangeObjectOriginal(id), key));
    return values;
  }

  int32_t survey = 0;
  int32_t route7 = 0;
  int32_t n1 = 0, n2 = 0, n3 = 0, s1 = 0, s2 = 0;
};

TEST_F(SimaImportTest, PointsGoToSpanEndsChangePointsAndTheFlowEnd) {
  const int32_t near = IdOf(store.CreateGlChange(
      route7, {{L"glspannum", L"1"}, {L"glindist", L"30.0005"}, {L"gldist", L"30.0005"}, {L"gltype", L"0"}}));
  ASSERT_EQ(Sima(std::filesystem::path(DW_TEST_DATA) / "sima_two_spans.sim"), 0);
  EXPECT_EQ(Levels(n1), L"10.0000000000000/10.0000000000000");
  EXPECT_EQ(Levels(s1), L"10.0000000000000/10.0000000000000");
  // 49.9995 lies within the tolerance of the joint: the second span's upper node.
  EXPECT_EQ(Levels(n2), L"10.1000000000000/10.1000000000000");
  EXPECT_EQ(Levels(s2), L"10.1000000000000/10.1000000000000");
  // 100 is the flow-end node; 100.002 lies beyond the route and is passed over.
  EXPECT_EQ(Levels(n3), L"10.4000000000000/10.4000000000000");
  // 30 updates the point at 30.0005; 80 makes one at 30 on the second span.
  const CGlChange* updated = store.GetGlChangeObjectOriginal(near);
  EXPECT_EQ(Attr(updated, L"glinhi"), L"10.3000000000000");
  EXPECT_EQ(Attr(updated, L"gltype"), L"2");
  EXPECT_EQ(Attr(updated, L"glhilevel"), L"1");
  const IdList made = NewIds();
  ASSERT_EQ(made.size(), 1u);
  const CGlChange* created = store.GetGlChangeObjectOriginal(made.front());
  EXPECT_EQ(Attr(created, L"gldist"), L"30.0000000000000");
  EXPECT_EQ(Attr(created, L"glspannum"), L"2");
  EXPECT_EQ(Attr(created, L"glspanid"), std::to_wstring(s2));
  EXPECT_EQ(Attr(created, L"glinhi"), L"10.3500000000000");
  EXPECT_EQ(Attr(created, L"gltype"), L"2");
  EXPECT_EQ(Attr(created, L"glstationno"), L"");  // no point names without the option
  EXPECT_EQ(Count(Message(IDS_SIMA_NO_DISTANCE)), 1u);
  EXPECT_EQ(Count(Message(IDS_SIMA_NO_ROUTE, L"8")), 1u);
  EXPECT_EQ(Count(Message(IDS_ROUTE_RENUMBERED, L"7")), 1u);
  EXPECT_TRUE(ChangedIds().empty());
}

TEST_F(SimaImportTest, TheOptionsChooseGroundValueTypeAndRouteNaming) {
  // Set mode 1: the existing ground only, and new points typed 1.
  ASSERT_EQ(Sima(Inline(L"H01,A,0,10,9,1\nH01,B,20,11,8,1\n"), [](CCsvImport& r) { r.SetSimaGlSetMode(1); }), 0);
  EXPECT_EQ(Levels(n1), L"/10.0000000000000");
  EXPECT_EQ(Points(L"gltype"), std::vector<std::wstring>{L"1"});
  // A set mode out of 0 to 1 sets both grounds; a new point is typed 2 as an updated one is.
  ASSERT_EQ(Sima(Inline(L"H01,C,40,12,7,1\n"), [](CCsvImport& r) { r.SetSimaGlSetMode(5); }), 0);
  EXPECT_EQ(Points(L"gltype"), (std::vector<std::wstring>{L"1", L"2"}));
  // Value selector 1 takes the second level; the point name goes in with its option.
  ASSERT_EQ(Sima(Inline(L"H01,No.0,0,10,9,1\n"),
                 [](CCsvImport& r) {
                   r.SetSimaGlSetVale(1);
                   r.SetSimaPointName();
                 }),
            0);
  EXPECT_EQ(Levels(n1), L"9.0000000000000/9.0000000000000");
  EXPECT_EQ(Attr(store.GetNodeObjectOriginal(n1), L"ndstationno"), L"No.0");
  // Target type 3 passes over the other points; seek mode 1 reads "007" as route 7.
  ASSERT_EQ(Sima(WriteText("typed.sim", L"H00,007,other,x\nH01,A,0,1,1,1\nH01,B,0,2,2,3\n"),
                 [](CCsvImport& r) {
                   r.SetSimaTargetType(3);
                   r.SetSimaSeekmode(1);
                 }),
            0);
  EXPECT_EQ(Levels(n1), L"2.0000000000000/2.0000000000000");
}

TEST_F(SimaImportTest, ARouteEndOtherThanTheFlowEndTakesNothing) {
  // Route 9 flows into route 7's top node: its end is no flow end of the web.
  const int32_t route9 = Route(survey, L"9");
  const int32_t top = Node(L"N9a");
  const int32_t middle = Node(L"N9b");
  Span(top, middle, route9, {{L"spno", L"1"}, {L"splength", L"50"}});
  Span(middle, n1, route9, {{L"spno", L"2"}, {L"splength", L"50"}});
  ASSERT_EQ(Sima(WriteText("tributary.sim", L"H00,9,9\nH01,E,100,5,5,1\nH01,M,50,6,6,1\n")), 0);
  EXPECT_EQ(Levels(n1), L"/");
  EXPECT_EQ(Levels(middle), L"6.0000000000000/6.0000000000000");
}

TEST_F(SimaImportTest, AMissingFileFailsTheImport) {
  EXPECT_EQ(Sima(folder / "none.sim"), -1);
  EXPECT_EQ(Count(Message(IDS_IMPORT_ABORTED)), 1u);
}

// A survey point's distance, level or type is read whole by the rules of a typed number: "6x0" is
// no 6, "1e308" and "inf" no number, "45,100" no 45 (its comma makes a seventh field); a number
// beyond the limit lies outside its range. Each stops the import at its line, named with the file,
// the line, the column and its text (and the range), and the points written before it are taken
// back: the surveyed ground stays as it was.
TEST_F(SimaImportTest, ANumberNotReadWholeOrOutsideItsRangeStopsTheImportAndLeavesTheProject) {
  struct Case {
    const wchar_t* point;  // line 3 of the file, after a good point
    uint32_t message;      // IDS_NOT_A_NUMBER, IDS_OUT_OF_RANGE or IDS_SIMA_EXTRA_FIELD
    const wchar_t* column;
    const wchar_t* attribute;
    const wchar_t* text;
  };
  const Case cases[] = {
      {L"H01,B,20,6x0,8,1\n", IDS_NOT_A_NUMBER, L"4", L"ndnewgl", L"6x0"},
      {L"H01,B,6x0,11,8,1\n", IDS_NOT_A_NUMBER, L"3", L"glindist", L"6x0"},
      {L"H01,B,20,11,8,1x\n", IDS_NOT_A_NUMBER, L"6", L"type", L"1x"},
      {L"H01,B,20,1e308,8,1\n", IDS_NOT_A_NUMBER, L"4", L"ndnewgl", L"1e308"},
      {L"H01,B,20,inf,8,1\n", IDS_NOT_A_NUMBER, L"4", L"ndnewgl", L"inf"},
      {L"H01,B,20,45,100,9.8,1\n", IDS_SIMA_EXTRA_FIELD, L"7", nullptr, L"1"},
      {L"H01,B,20,10000000000000,8,1\n", IDS_OUT_OF_RANGE, L"4", L"ndnewgl", L"10000000000000"},
      {L"H01,B,10000000000000,11,8,1\n", IDS_OUT_OF_RANGE, L"3", L"glindist", L"10000000000000"},
  };
  // A surveyed route: its grounds as they stand.
  store.GetNodeObjectOriginal(n2)->WriteSubAttribute(L"ndnewgl", L"12.5000000000000");
  store.GetSpanObjectOriginal(s1)->WriteSubAttribute(L"oldgl", L"12.0000000000000");
  const std::vector<std::string> before = StoreRecordLines(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    const std::filesystem::path file = Inline(std::wstring(L"H01,A,0,10,9,1\n") + c.point);
    EXPECT_EQ(Sima(file), -1);
    CDwintakeResourceOverride guard;
    const std::wstring file_ = TextFromPath(file);
    const std::wstring named =
        c.message == IDS_OUT_OF_RANGE
            ? FormatMarkers(LoadIntakeString(c.message), {file_, L"3", c.column, c.attribute, c.text,
                                                          RangeBoundText(-kStoredNumberLimit),
                                                          RangeBoundText(kStoredNumberLimit)})
        : c.message == IDS_SIMA_EXTRA_FIELD ? FormatMarkers(LoadIntakeString(c.message), {file_, L"3", c.column, c.text})
                                            : FormatMarkers(LoadIntakeString(c.message), {file_, L"3", c.column, c.attribute, c.text});
    EXPECT_EQ(Count(named), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_ROLLED_BACK)), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_DONE)), 0u);
    EXPECT_EQ(StoreRecordLines(store), before);
  }
}

// An empty level is no level of 0: the point is named by its line and column and passed over,
// the stored ground of the node, the span and the change point stays, and the log's last line says
// that not every line was taken.
TEST_F(SimaImportTest, AnEmptyLevelLeavesTheStoredGround) {
  const int32_t near = IdOf(store.CreateGlChange(
      route7, {{L"glspannum", L"1"}, {L"glindist", L"30"}, {L"gldist", L"30"}, {L"glinhi", L"11.2500000000000"}}));
  store.GetNodeObjectOriginal(n1)->WriteSubAttribute(L"ndoldgl", L"12.5000000000000");
  store.GetNodeObjectOriginal(n1)->WriteSubAttribute(L"ndnewgl", L"12.4000000000000");
  store.GetSpanObjectOriginal(s1)->WriteSubAttribute(L"oldgl", L"12.5000000000000");
  const std::filesystem::path file = Inline(L"H01,A,0,,9,1\nH01,B,30,,,1\nH01,C,50,10.5,10.4,1\nH01,D,60\n");
  ASSERT_EQ(Sima(file), 0);
  EXPECT_EQ(Levels(n1), L"12.4000000000000/12.5000000000000");
  EXPECT_EQ(Attr(store.GetSpanObjectOriginal(s1), L"oldgl"), L"12.5000000000000");
  EXPECT_EQ(Attr(store.GetGlChangeObjectOriginal(near), L"glinhi"), L"11.2500000000000");
  EXPECT_EQ(Levels(n2), L"10.5000000000000/10.5000000000000");
  EXPECT_EQ(NewIds().size(), 0u);  // no change point at 60 of 0 m
  CDwintakeResourceOverride guard;
  for (const wchar_t* line : {L"2", L"3", L"5"})
    EXPECT_EQ(Count(FormatMarkers(LoadIntakeString(IDS_SIMA_NO_LEVEL), {TextFromPath(file), line, L"4"})), 1u) << line;
  EXPECT_EQ(log.shownTexts.back(), Message(IDS_IMPORT_DONE_NOT_ALL, L"3"));
}

}  // namespace
}  // namespace dw::test
