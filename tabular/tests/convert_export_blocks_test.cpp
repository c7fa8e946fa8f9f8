// The export's fixed blocks (ratio-set and manhole tables) and its ground-level and obstacle
// records placed on the route's spans.
#include "tabular/tests/convert_fixture.h"

namespace dw::test {
namespace {

class ConvertBlocksTest : public ConvertTest {
 protected:
  void SetUp() override {
    ConvertTest::SetUp();
    Pipe(L"P200", L"0.2", L"0.02");
    spans = NamedRoute(L"1", {L"A1", L"A2", L"A3"}, 0.0);
    store.GetSpanObjectOriginal(spans[0])->WriteSubAttribute(L"splength", L"20");
    store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"splength", L"25");
    IdList routes;
    store.GetRouteIdList(web, routes);
    route = routes.front();
  }
  std::vector<std::string> Exported(const std::wstring& keys) {
    const std::wstring ini = Ini(L"[ConvertControl]\nRegistSet=1\n[C1]\nName=T\nFormat=1\nFields=500\nCols=2\n" + keys);
    CConvertCsv convert;
    convert.InitSet(&store, ini, 0, 1, 1);
    chooser.answers.push_back(PathOf("out.csv"));
    EXPECT_EQ(1, convert.WriteCsvFile(L"out.csv", web));
    return Lines(Bytes("out.csv"));
  }
  std::vector<int32_t> spans;
  int32_t route = 0;
};

TEST_F(ConvertBlocksTest, RatioSetTablePadsByCount) {
  for (const wchar_t* n : {L"1", L"2", L"5", L"21"})
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", n), CKeyValue(L"rtrainratio", L"0.5")});
  const auto lines = Exported(L"RatioData=2\nRatioFields=500,830,835\nRatioCols=2,2,4.2\n");
  // 20 table lines, then two span records and the outlet record.
  ASSERT_EQ(23u, lines.size());
  EXPECT_EQ("4,0,0.50", lines[0]);  // a real set: the type and its index under 830, nothing under 500
  EXPECT_EQ("4,1,0.50", lines[1]);
  EXPECT_EQ("4,4,0.50", lines[2]);  // set 5; set 21 gives no line
  EXPECT_EQ("4,3,0.00", lines[3]);  // padding goes on from the count: index 4 again, index 2 never
  EXPECT_EQ("4,4,0.00", lines[4]);
  EXPECT_EQ("4,19,0.00", lines[19]);
  EXPECT_EQ("0", lines[20]);
}

TEST_F(ConvertBlocksTest, ManholeTableHasFortyLines) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"3"), CKeyValue(L"mhname", L"No.1"), CKeyValue(L"mhheight", L"1.2")});
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"0"), CKeyValue(L"mhname", L"(None)")});
  const auto lines = Exported(L"MhData=2\nMhFields=500,553,556,554\nMhCols=2,3,6,6.1\n");
  ASSERT_EQ(43u, lines.size());
  EXPECT_EQ("9,3,\"No.1\",1200.0", lines[0]);  // code 0 gives no line
  EXPECT_EQ("9,2,\"\",0.0", lines[1]);          // empty records number on from the count, + 1
  EXPECT_EQ("9,40,\"\",0.0", lines[39]);
}

TEST_F(ConvertBlocksTest, GroundLevelAndObstacleRecordsFindTheirSpan) {
  struct Point {
    const wchar_t* spanNumber;
    const wchar_t* fromStart;
  };
  for (const Point& p : {Point{L"0", L"30"}, Point{L"0", L"20"}, Point{L"1", L"99"}})
    store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", p.spanNumber), CKeyValue(L"glindist", p.fromStart),
                                              CKeyValue(L"gldist", L"5"), CKeyValue(L"gltype", L"1"),
                                              CKeyValue(L"glelev", L"10.5")});
  store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spsecrecname", L"P300");
  Pipe(L"P300", L"0.3", L"0.03");
  const auto lines = Exported(L"GLData=2\nGlFields=500,1,800,801,530,532,821\nGlCols=2,2,2,4.1,6,4,5.1\n");
  ASSERT_EQ(6u, lines.size());
  // 30 and exactly 20 from the start both lie on the second span (20 is not more than 20).
  EXPECT_EQ("2,\"1\",0,30.0,\"P300\",300,10.5", lines[3]);
  EXPECT_EQ("2,\"1\",0,20.0,\"P300\",300,10.5", lines[4]);
  EXPECT_EQ("2,\"1\",1,5.0,\"P200\",200,10.5", lines[5]);  // by span number: "gldist"

  // Without GLData 2 no ground-level record; obstacles are always written, by shape.
  store.Initialize();
  SpanStoreTest::SetUp();
  Pipe(L"P200", L"0.2", L"0.02");
  spans = NamedRoute(L"1", {L"A1", L"A2"}, 10.0);
  IdList routes;
  store.GetRouteIdList(web, routes);
  route = routes.front();
  store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", L"1")});
  for (const wchar_t* shape : {L"3", L"1", L"0"}) {
    CInters* facility = store.CreateInters(KeyValueArray{CKeyValue(L"shape", shape), CKeyValue(L"inwidth", L"0.8"),
                                                         CKeyValue(L"inheight", L"0.4")});
    store.CreateIntPos(route, IdOf(facility), KeyValueArray{CKeyValue(L"ipspannum", L"1")});
  }
  const auto obstacles = Exported(L"GLData=1\nGlFields=500\nGlCols=2\nObFields=500,811,530,812,813\nObCols=2,1,6,3.1,3.1\n");
  ASSERT_EQ(5u, obstacles.size());
  EXPECT_EQ("3,3,\"P200\",0.8,0.4", obstacles[2]);
  EXPECT_EQ("3,1,\"P200\",0.8,0.0", obstacles[3]);
  EXPECT_EQ("3,0,\"0.8\",0.0,0.0", obstacles[4]);
  // An obstacle block without fields writes the line end alone.
  EXPECT_EQ("", Exported(L"ObFields=\n")[2]);
}

}  // namespace
}  // namespace dw::test
