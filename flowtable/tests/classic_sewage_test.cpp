// The classic SPAN line of sewage webs: the population and sewage columns of a sanitary web on
// a per-population method, and the household and population columns of an agricultural web.
#include <gtest/gtest.h>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

// A sanitary or agricultural web whose spans use the method `method` on ratio set 1 (10.4
// persons per ha, 2.6 per household); the first span of each route has 3 + 2 households.
class SewageClassicTest : public ClassicTableTest {
 protected:
  void UseMethod(const wchar_t* method) {
    CPipeObject* ratios = store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(1)));
    ratios->WriteSubAttribute(L"rtpopularatio", L"10.4");
    ratios->WriteSubAttribute(L"rtmanratio", L"2.6");
    for (const std::vector<int32_t>* route : {&main, &branch}) {
      for (int32_t span : *route) Stored(span)->WriteSubAttribute(L"calcstylename", method);
      IdList sets;
      store.GetAreaSetIdList(route->front(), sets);
      CPipeObject* set = store.GetAreaSetObjectOriginal(sets.front());
      set->WriteSubAttribute(L"ashouser", L"3");
      set->WriteSubAttribute(L"ashousel", L"2");
    }
    Digits(L"sfmanfig", L"2");
    Digits(L"sfpratiofig", L"1");
  }
};

class SanitaryClassicTest : public SewageClassicTest {
 protected:
  int WebType() const override { return 0; }
  void SetUp() override {
    SewageClassicTest::SetUp();
    store.CreateSvperpopula(
        KeyValueArray{CKeyValue(L"spname", L"SP"), CKeyValue(L"spratiosetnum", L"1"), CKeyValue(L"spqpp", L"0.432")});
    UseMethod(L"SP");
  }
};

TEST_F(SanitaryClassicTest, PopulationAndSewageColumnsOfAPerPopulationMethod) {
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute})) << (Shown().empty() ? std::wstring() : Shown().front());
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].Value(41), L"2.00");   // 10.4 x 0.15 ha, to whole persons by the method
  EXPECT_EQ(spans[0].Value(420), L"1.56");  // the cumulative set's persons, by the sheet digits
  EXPECT_FALSE(spans[1].Has(41));           // no area set of its own, no population
  EXPECT_FALSE(spans[0].Has(109));          // no sewage ratio on the set
  // The living sewage of a per-population method is none, and is written as the minimum flow.
  EXPECT_EQ(spans[0].Value(500), L"0");
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"minqrset", L"1");
  IdList calcs;
  store.GetCalcfigIdList(web, calcs);
  store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cfqrfig", L"4");
  Digits(L"sfsratiofig", L"4");
  ASSERT_TRUE(RunClassic({mainRoute}));
  EXPECT_EQ(SpanLines(Lines())[0].Value(500), L"0.0001");
}

class RuralClassicTest : public SewageClassicTest {
 protected:
  int WebType() const override { return 1; }
  void SetUp() override {
    SewageClassicTest::SetUp();
    store.CreateRural(
        KeyValueArray{CKeyValue(L"rrname", L"RR"), CKeyValue(L"rrratiosetnum", L"1"), CKeyValue(L"rrqpp", L"0.432")});
    UseMethod(L"RR");
  }
};

TEST_F(RuralClassicTest, HouseholdAndPopulationColumnsOfAnAgriculturalWeb) {
  SpanUnit(false);
  ASSERT_TRUE(RunClassic({mainRoute})) << (Shown().empty() ? std::wstring() : Shown().front());
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].Value(39), L"5");      // the route's households
  EXPECT_EQ(spans[0].Value(41), L"13.00");  // 5 households of 2.6 persons
  EXPECT_EQ(spans[0].Value(320), L"5");     // the first span's set: 3 + 2 households
  EXPECT_EQ(spans[0].Value(111), L"3");     // 2.6 persons per household by the sheet's 0 digits
  EXPECT_FALSE(spans[0].Has(10));           // no area columns on an agricultural web
  EXPECT_FALSE(spans[0].Has(205));
}

}  // namespace
}  // namespace dw::test
