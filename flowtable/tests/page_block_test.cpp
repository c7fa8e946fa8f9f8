// The header lines and the page record: names, the disposal type, the method's parameters, the
// ratio-set table and sewage ratios, the choice of a method by area, and the table's rainfall
// intensity.
#include <gtest/gtest.h>

#include "flowtable/table_rain.h"
#include "flowtable/tests/table_fixture.h"
#include "solver/span/span_cale.h"

namespace dw::test {
namespace {

std::string FirstLines(const std::filesystem::path& file, int count) {
  const std::string bytes = ReadWholeFile(file);
  size_t at = 0;
  for (int i = 0; i < count && at != std::string::npos; ++i) at = bytes.find("\r\n", at) + 2;
  return bytes.substr(0, at);
}

TEST_F(StormTableTest, HeaderLinesStayRawAndSayWhetherValuesAreEscaped) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"P");
  ASSERT_TRUE(Run({mainRoute}, 0, true));
  EXPECT_EQ(FirstLines(folder / "table.csv", 2),
            "781,\"0\",\"Head\",2\r\n"
            "781,\"1\",\"AppNm\",\"DrainWright\",\"FlVer\",\"19.0.0\",\"UNICODESCALAR\",\"1\"\r\n");
  const TableRecord page = Records().front();
  EXPECT_EQ(page.Code(), 3);
  EXPECT_EQ(page.Value(1005), L"\\U+0050");
  ASSERT_TRUE(Run({mainRoute}, 0, false));
  EXPECT_EQ(FirstLines(folder / "table.csv", 2),
            "781,\"0\",\"Head\",2\r\n"
            "781,\"1\",\"AppNm\",\"DrainWright\",\"FlVer\",\"19.0.0\",\"UNICODESCALAR\",\"0\"\r\n");
}

TEST_F(StormTableTest, StormPageWritesOnlyItsRatioItemsAndLacksAnEmptyCity) {
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtrainratio", L"0.8"),
                                     CKeyValue(L"rtsewageratio", L"1"), CKeyValue(L"rtscomment", L"two")});
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"company", L"C");
  sheet->WriteSubAttribute(L"sheetouttype", L"1");
  ASSERT_TRUE(Run({mainRoute}));
  const TableRecord page = Records().front();
  EXPECT_EQ(page.Value(1036), L"1");
  EXPECT_EQ(page.Value(1037), L"16");
  EXPECT_EQ(page.Value(1038), L"0");
  EXPECT_FALSE(page.Has(1000));  // no "cityname"
  EXPECT_EQ(page.Value(1007), L"C");
  EXPECT_EQ(page.Value(1006), L"W");
  EXPECT_EQ(page.Value(1020), L"Storm");
  EXPECT_EQ(page.Value(1021), L"Kutter\u2019s formula");
  EXPECT_EQ(page.Value(1023), L"QR1");
  EXPECT_EQ(page.Value(1013), L"1");  // no sheet digits: 0.5 half up to whole units
  EXPECT_EQ(page.Value(1200), L"1");
  EXPECT_EQ(page.Value(1201), L"1");
  EXPECT_EQ(page.Value(1340), L"");
  EXPECT_EQ(page.Value(1341), L"two");
  for (int column : {1012, 1014, 1015, 1016, 1220, 1240, 1850}) EXPECT_FALSE(page.Has(column)) << column;
  // The rational method of the general type: a, b, m, n with ten decimals.
  EXPECT_EQ(page.Value(1035), L"0");
  EXPECT_EQ(page.Value(1027), L"5000.0000000000");
  EXPECT_EQ(page.Value(1028), L"40.0000000000");
  EXPECT_EQ(page.Value(1029), L"1.0000000000");
  EXPECT_EQ(page.Value(1030), L"1.0000000000");
  EXPECT_EQ(page.Value(1010), L"7");
}

// A sanitary web on a sewage-per-area method with ratio sets 1, 2 and 4 and sheet digits.
class SanitaryPageTest : public StormTableTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = 0;
    SpanStoreTest::SetUp();
    folder = ScratchFolder(DW_TEST_OUT);
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.456"),
                                       CKeyValue(L"rtpopularatio", L"120"), CKeyValue(L"rtindus", L"0.25")});
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"4"), CKeyValue(L"rtsewageratio", L"0.75")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    Pipe(L"P200", L"0.2", L"0.02");
    mainRoute = Route(L"1");
    main = Spans(mainRoute, {20.0}, {CKeyValue(L"calcstylename", L"SV1"), CKeyValue(L"spsecrecname", L"P200")});
    Calculated(main[0], L"0.1");
    IdList sheets;
    store.GetSheetfigIdList(web, sheets);
    CSheetfig* digits = store.GetSheetfigObjectOriginal(sheets.front());
    digits->WriteSubAttribute(L"sfsratiofig", L"2");
    digits->WriteSubAttribute(L"sfiratiofig", L"1");
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"cityname", L"City");
    sheet = store.CreateSheetarang(KeyValueArray{CKeyValue(L"sheetname", L"S")});
  }
};

TEST_F(SanitaryPageTest, RatioSetTableStopsAtTheFirstMissingNumberButEverySetHasItsSewageRatio) {
  ASSERT_TRUE(Run({mainRoute}));
  const TableRecord page = Records().front();
  EXPECT_EQ(page.Value(1000), L"City");
  EXPECT_EQ(page.Value(1020), L"Sanitary");
  EXPECT_EQ(page.Value(1014), L"0.46");  // 0.456 half up to the sheet's two digits
  EXPECT_EQ(page.Value(1017), L"0.2500000000000");
  EXPECT_EQ(page.Value(1220), L"0.46");
  EXPECT_EQ(page.Value(1221), L"0.50");
  EXPECT_FALSE(page.Has(1222));
  EXPECT_FALSE(page.Has(1224));
  EXPECT_EQ(page.Value(1280), L"0.3");
  EXPECT_FALSE(page.Has(1013));
  std::vector<std::wstring> sewage;
  for (const auto& [column, value] : page.fields)
    if (column == 1850) sewage.push_back(value);
  EXPECT_EQ(sewage, (std::vector<std::wstring>{L"1=0.46", L"2=0.50", L"4=0.75"}));
}

TEST_F(StormTableTest, CombinationByAreaTakesTheLastQualifyingRowElseItsMaximumMethod) {
  for (const wchar_t* name : {L"A10", L"A50", L"A100", L"AMAX"})
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", name), CKeyValue(L"qrratiosetnum", L"1")});
  store.CreateQrmulti(KeyValueArray{CKeyValue(L"qmname", L"M"), CKeyValue(L"qmmaxqrname", L"AMAX")});
  for (const auto& [area, method] : {std::pair{L"10", L"A10"}, {L"50", L"A50"}, {L"100", L"A100"}})
    store.CreateQrmultidat(KeyValueArray{CKeyValue(L"qmdqrmultiname", L"M"), CKeyValue(L"qmdarea", area),
                                         CKeyValue(L"qmdqrname", method)});
  std::wstring kind;
  const int32_t multi = store.GetFuncRecId(L"M", kind);
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  auto chosen = [&](double area) {
    std::wstring k;
    const uint32_t id = writer.GetMultiFuncId(static_cast<uint32_t>(multi), k, area);
    for (const wchar_t* name : {L"A10", L"A50", L"A100", L"AMAX"})
      if (store.GetFuncRecId(name, kind) == static_cast<int32_t>(id)) return std::wstring(name) + L" " + k;
    return std::wstring(L"none");
  };
  EXPECT_EQ(chosen(30), L"A100 qrrational");
  EXPECT_EQ(chosen(5), L"A100 qrrational");
  EXPECT_EQ(chosen(100), L"AMAX qrrational");
  EXPECT_EQ(chosen(250), L"AMAX qrrational");
  // A qualifying row that names no method ends the choice with none.
  store.CreateQrmultidat(KeyValueArray{CKeyValue(L"qmdqrmultiname", L"M"), CKeyValue(L"qmdarea", L"200"),
                                       CKeyValue(L"qmdqrname", L"missing")});
  EXPECT_EQ(chosen(30), L"none");
}

TEST(TableRainIntensity, FormulaTypes) {
  struct Case {
    const wchar_t* type;
    const wchar_t* timeMode;
    double minutes;
    double expected;
  };
  // a 5000, b 40, m 0.5, n 1, P 10; the general type with a 100, b 0, m 1, n 1 reads t' in hours.
  const Case cases[] = {
      {L"1", L"0", 10.0, 0.5 / 5010.0 / 1000.0},
      {L"2", L"0", 10.0, 5000.0 * 1.5 / 50.0 / 1000.0},  // 1 + 0.5 log10(10) = 1.5
      {L"3", L"1", 89.7, 100.0 / 1.50},                  // 1.495 h half up to 1.50 h
      {L"3", L"1", 89.4, 100.0 / 1.49},
      {L"3", L"0", 89.4, 100.0 / 89.4},
  };
  for (const Case& c : cases) {
    CQrrational rational;
    const bool general = std::wstring(c.type) == L"3";
    rational.WriteSubAttribute(L"qrrtype", c.type);
    rational.WriteSubAttribute(L"qrtimemode", c.timeMode);
    rational.WriteSubAttribute(L"qrrfalla", general ? L"100" : L"5000");
    rational.WriteSubAttribute(L"qrrfallb", general ? L"0" : L"40");
    rational.WriteSubAttribute(L"qrrfallm", general ? L"1" : L"0.5");
    rational.WriteSubAttribute(L"qrrfalln", L"1");
    rational.WriteSubAttribute(L"qrrfallp", L"10");
    EXPECT_NEAR(flowtable::TableRainIntensity(rational, c.minutes), c.expected, 1e-12)
        << "type " << c.type << " at " << c.minutes;
  }
  CQrrational zero;
  zero.WriteSubAttribute(L"qrrtype", L"1");
  EXPECT_EQ(flowtable::TableRainIntensity(zero, 0.0), 0.0);  // a + t = 0
}

TEST_F(StormTableTest, UnitRainfallFollowsTheSpansMethodAndItsTimeStep) {
  // QR1 of the general type, a 5000, b 40, m 1, n 1: I = 5000 / (t + 40), t in minutes rounded
  // to the project's 5-minute step.
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  CSpanCale cale;
  ASSERT_EQ(cale.SpanCaleInit(&store, nullptr, main[0], false, false), 1);
  EXPECT_NEAR(writer.UnitRainfall(Stored(main[0]), &cale, 11 * 60.0), 5000.0 / 50.0, 1e-9);
  store.CreateQrexperiment(KeyValueArray{CKeyValue(L"qename", L"EX")});
  store.CreateCombi(KeyValueArray{CKeyValue(L"csname", L"CB"), CKeyValue(L"csqrname", L"EX")});
  Stored(main[0])->WriteSubAttribute(L"calcstylename", L"CB");
  EXPECT_EQ(writer.UnitRainfall(Stored(main[0]), &cale, 11 * 60.0), 0.0);  // no rational method
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST_F(StormTableTest, ClassicHeaderCarriesTheLibrarysVersionAndItsPageLineSkipsEmptyNames) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"areaname1", L"A");
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  ASSERT_TRUE(writer.initialization(sheet));
  ASSERT_TRUE(writer.OnPreFileOutput());
  ASSERT_TRUE(writer.OnPostFileOutput());
  const std::string bytes = ReadWholeFile(folder / "table.csv");
  const std::string expectedStart = "\"Head\",2\r\n\"AppNm\",\"DrainWright\",\"FlVer\",\"" DW_VERSION_TEXT
                                    "\"\r\n1001,\"A\",1006,\"W\",1020,\"Storm\",1021,";
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);  // no city: starts at 1001
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// The text after "FlVer" in the first line of `bytes` that names the program.
std::string VersionOfHeader(const std::string& bytes) {
  const std::string key = "\"FlVer\",\"";
  const size_t at = bytes.find(key);
  if (at == std::string::npos) return "<no FlVer>";
  const size_t from = at + key.size();
  return bytes.substr(from, bytes.find('"', from) - from);
}

// A reader of the tables tells the release that wrote them by this field: the classic layout
// (read from the program's version block) and the CSV-plus layout name the same release.
TEST_F(StormTableTest, BothLayoutsNameThisReleaseInTheirHeaders) {
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  ASSERT_TRUE(writer.initialization(sheet));
  ASSERT_TRUE(writer.OnPreFileOutput());
  ASSERT_TRUE(writer.OnPostFileOutput());
  const std::string classic = VersionOfHeader(FirstLines(folder / "table.csv", 2));
  ASSERT_TRUE(Run({mainRoute}, 0, true));
  const std::string plus = VersionOfHeader(FirstLines(folder / "table.csv", 2));
  EXPECT_EQ(classic, "19.0.0");
  EXPECT_EQ(plus, "19.0.0");
}

}  // namespace
}  // namespace dw::test
