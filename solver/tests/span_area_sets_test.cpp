// Area sets of a span on a small store: the cumulative sets carried downstream, outflows that
// ask for more than is held, population rounding, sewage additions per ratio-set number, and
// the conversions of areas and households to the method's base ratio.
#include <gtest/gtest.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class AreaSetTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = webType;
    SpanStoreTest::SetUp();
    // The project's default method, which a span without one of its own takes.
    Ratios(L"99", {CKeyValue(L"rtsewageratio", L"1")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"99")});
    sink.ErrOutInit(L"", -1, 1, &pane);
  }
  // Spans of the project's default method unless they name their own.
  std::vector<int32_t> Spans(int32_t route, std::initializer_list<double> lengths, KeyValueArray extra = {}) {
    if (extra.empty()) extra.push_back(CKeyValue(L"calcstylename", L"SV1"));
    return SpanStoreTest::Spans(route, lengths, extra);
  }
  void Load(CSpanCale& span, int32_t id) { ASSERT_EQ(span.SpanCaleInit(&store, &sink, id, false, false), 1); }
  CCalcfig* Figures() {
    IdList figures;
    EXPECT_TRUE(store.GetCalcfigIdList(web, figures));
    return store.GetCalcfigObjectOriginal(figures.front());
  }
  CProject* Project() { return store.GetProjectObjectOriginal(); }
  void Ratios(const wchar_t* number, KeyValueArray values) {
    values.push_back(CKeyValue(L"rtnumber", number));
    store.CreateRaitoSet(values);
  }
  void OwnSet(int32_t span, const wchar_t* number, const wchar_t* area, const wchar_t* right = L"0",
              const wchar_t* left = L"0") {
    store.CreateAreaSet(span, KeyValueArray{CKeyValue(L"asratiosetnum", number), CKeyValue(L"asarea", area),
                                            CKeyValue(L"ashouser", right), CKeyValue(L"ashousel", left)});
  }
  void CumulativeSet(int32_t span, const wchar_t* number, const wchar_t* area, const wchar_t* sqr = L"0") {
    int32_t id = 0;
    ASSERT_TRUE(store.CreateAreatset(span, KeyValueArray{CKeyValue(L"atratiosetnum", number), CKeyValue(L"atarea", area),
                                                         CKeyValue(L"athouser", L"1"), CKeyValue(L"athousel", L"2"),
                                                         CKeyValue(L"atsqr", sqr)},
                                     &id));
  }
  // An inflow (outflow) at the span number with its area sets; the store opens the first set
  // with the inflow, which takes the first attributes given.
  int32_t Inflow(int32_t route, const wchar_t* spanNum, std::vector<KeyValueArray> sets) {
    CAreaInq* inflow = store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", spanNum)});
    const int32_t id = static_cast<int32_t>(inflow->GetObjectId());
    IdList opened;
    store.GetInareasetIdList(id, opened);
    for (const CKeyValue& pair : sets.front()) {
      store.GetInareasetObjectOriginal(opened.front())->WriteSubAttribute(pair.GetKey(), pair.GetValue());
    }
    for (size_t i = 1; i < sets.size(); ++i) store.CreateInareaset(id, sets[i]);
    return id;
  }
  int32_t Outflow(int32_t route, const wchar_t* spanNum, std::vector<KeyValueArray> sets) {
    CAreaOutq* outflow = store.CreateAreaOutq(route, KeyValueArray{CKeyValue(L"aospannum", spanNum)});
    const int32_t id = static_cast<int32_t>(outflow->GetObjectId());
    IdList opened;
    store.GetOutareasetIdList(id, opened);
    for (const CKeyValue& pair : sets.front()) {
      store.GetOutareasetObjectOriginal(opened.front())->WriteSubAttribute(pair.GetKey(), pair.GetValue());
    }
    for (size_t i = 1; i < sets.size(); ++i) store.CreateOutareaset(id, sets[i]);
    return id;
  }
  int32_t Count(const wchar_t* words) const {
    int32_t n = 0;
    for (const std::wstring& text : pane.shownTexts) n += text.find(words) != std::wstring::npos ? 1 : 0;
    return n;
  }
  double Held(CSpanCale& span, int32_t number, const wchar_t* key) {
    for (const auto& set : *span.GetAreaTSet()) {
      if (set->GetSubAttributeInt(L"atratiosetnum", 0) == number) return set->GetSubAttributeDouble(key, -1.0);
    }
    return -1.0;
  }

  int32_t webType = 0;  // sanitary
  CScriptedMessageOutput pane;
  CErrOut sink;
};

// Two upstream spans, one with sets 1 and 2 and one with set 2 only: the span below ends with
// one set per number, the two number-2 sets added (sewage included).
TEST_F(AreaSetTest, UpstreamSetsAddUpOnePerNumber) {
  const int32_t route = Route(L"1");
  const std::vector<int32_t> ids = Spans(route, {10.0, 10.0, 10.0});
  CumulativeSet(ids[0], L"1", L"1.5", L"0.001");
  CumulativeSet(ids[0], L"2", L"2.25", L"0.002");
  CumulativeSet(ids[1], L"2", L"0.75", L"0.004");
  CSpanCale first;
  CSpanCale second;
  CSpanCale below;
  Load(first, ids[0]);
  Load(second, ids[1]);
  Load(below, ids[2]);
  ASSERT_EQ(below.addAreaSetT(first.GetAreaTSet()), 1);
  ASSERT_EQ(below.addAreaSetT(second.GetAreaTSet()), 1);
  ASSERT_EQ(below.addAreaSetT(nullptr), 1);
  ASSERT_EQ(below.GetAreaTSet()->size(), 2u);
  EXPECT_DOUBLE_EQ(Held(below, 1, L"atarea"), 1.5);
  EXPECT_DOUBLE_EQ(Held(below, 2, L"atarea"), 3.0);
  EXPECT_DOUBLE_EQ(Held(below, 2, L"athouser"), 2.0);
  EXPECT_DOUBLE_EQ(Held(below, 2, L"athousel"), 4.0);
  EXPECT_NEAR(Held(below, 2, L"atsqr"), 0.006, 1e-15);
  // The new sets are in the store under the span; the sums reach it with the update.
  IdList stored;
  ASSERT_TRUE(store.GetAreatsetIdList(ids[2], stored));
  EXPECT_EQ(stored.size(), 2u);
  ASSERT_EQ(below.SpanCaleUpDate(), 1);
  dw::RecordPtrList<CAreatset> sets;
  ASSERT_TRUE(store.GetAreatsetObjectList(ids[2], sets));
  double area = 0.0;
  for (const CAreatset* set : sets) area += set->GetSubAttributeDouble(L"atarea", 0.0);
  EXPECT_DOUBLE_EQ(area, 4.5);
}

// An outflow asking for more than the cumulative set holds takes all of it and records what it
// took; one warning covers the whole list, also a set whose number the span does not hold.
TEST_F(AreaSetTest, OutflowTakesAtMostWhatIsHeld) {
  const int32_t route = Route(L"1");
  const int32_t id = Spans(route, {10.0})[0];
  CumulativeSet(id, L"1", L"2.0");
  const int32_t outId =
      Outflow(route, L"1",
              {{CKeyValue(L"oasratiosetnum", L"1"), CKeyValue(L"oasarea", L"3.0"), CKeyValue(L"oashouser", L"0.5"),
                CKeyValue(L"oashousel", L"5")},
               {CKeyValue(L"oasratiosetnum", L"9"), CKeyValue(L"oasarea", L"1.0")}});
  // An outflow of another span is left alone.
  const int32_t otherId = Outflow(route, L"2", {{CKeyValue(L"oasratiosetnum", L"1"), CKeyValue(L"oasarea", L"1.0")}});
  CSpanCale span;
  Load(span, id);
  ASSERT_EQ(span.addAreaSetTAreaOutq(span.GetAreaOutq()), 1);
  EXPECT_EQ(Held(span, 1, L"atarea"), 0.0);
  EXPECT_DOUBLE_EQ(Held(span, 1, L"athouser"), 0.5);  // 1 held, 0.5 asked
  EXPECT_EQ(Held(span, 1, L"athousel"), 0.0);         // 2 held, 5 asked
  EXPECT_EQ(Count(L"exceeds the cumulative area value"), 1);
  IdList outSets;
  ASSERT_TRUE(store.GetOutareasetIdList(outId, outSets));
  const COutareaset* taken = store.GetOutareasetObjectOriginal(outSets.front());
  EXPECT_DOUBLE_EQ(taken->GetSubAttributeDouble(L"oasareat", -1), 2.0);
  EXPECT_DOUBLE_EQ(taken->GetSubAttributeDouble(L"oashousert", -1), 0.5);
  EXPECT_DOUBLE_EQ(taken->GetSubAttributeDouble(L"oashouselt", -1), 2.0);
  EXPECT_EQ(store.GetOutareasetObjectOriginal(outSets.back())->GetSubAttributeDouble(L"oasareat", -1), 0.0);
  IdList otherSets;
  ASSERT_TRUE(store.GetOutareasetIdList(otherId, otherSets));
  EXPECT_EQ(store.GetOutareasetObjectOriginal(otherSets.front())->GetSubAttribute(L"oasareat"), L"");
  // Outflows take area and households, never sewage.
  EXPECT_EQ(Held(span, 1, L"atsqr"), 0.0);
}

// Inflows entering at the span join the set of their number or open one.
TEST_F(AreaSetTest, InflowsJoinOrOpenSets) {
  const int32_t route = Route(L"1");
  const int32_t id = Spans(route, {10.0})[0];
  CumulativeSet(id, L"1", L"2.0");
  Inflow(route, L"1",
         {{CKeyValue(L"iasratiosetnum", L"1"), CKeyValue(L"iasarea", L"0.5")},
          {CKeyValue(L"iasratiosetnum", L"3"), CKeyValue(L"iasarea", L"1.25"), CKeyValue(L"iashouser", L"4")}});
  CSpanCale span;
  Load(span, id);
  ASSERT_EQ(span.addAreaSetTAreaInq(span.GetAreaInq()), 1);
  ASSERT_EQ(span.GetAreaTSet()->size(), 2u);
  EXPECT_DOUBLE_EQ(Held(span, 1, L"atarea"), 2.5);
  EXPECT_DOUBLE_EQ(Held(span, 3, L"atarea"), 1.25);
  EXPECT_DOUBLE_EQ(Held(span, 3, L"athouser"), 4.0);
  EXPECT_EQ(span.GetAreaTSet()->back()->GetSubAttribute(L"atarea"), L"1.2500000000000");
}

// Population density 10.4 persons per unit of area over three sets, rounded to whole persons
// half up: per item 3 x 10 = 30, as a total 31.2 -> 31. Without the rounding switch (households
// only) the value stays as computed.
class PopulationTest : public AreaSetTest {
 protected:
  void SetUp() override {
    AreaSetTest::SetUp();
    Ratios(L"1", {CKeyValue(L"rtpopularatio", L"10.4"), CKeyValue(L"rtmanratio", L"2.6")});
    store.CreateSvperpopula(KeyValueArray{CKeyValue(L"spname", L"SP"), CKeyValue(L"spratiosetnum", L"1"),
                                          CKeyValue(L"spqpp", L"0.432")});
    id = Spans(Route(L"1"), {10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"SP")})[0];
    for (int i = 0; i < 3; ++i) OwnSet(id, L"1", L"1.0", L"1", L"0.5");
    Figures()->WriteSubAttribute(L"cfmanfig", L"0");
    Figures()->WriteSubAttribute(L"cfmanmode", L"0");
  }
  int32_t id = 0;
};

TEST_F(PopulationTest, RoundedPerItemOrAsATotal) {
  struct Row {
    const wchar_t* perItem;
    double expected;
  } rows[] = {{L"1", 30.0}, {L"0", 31.0}};
  for (const Row& row : rows) {
    Project()->WriteSubAttribute(L"popuroundby", row.perItem);
    CSpanCale span;
    Load(span, id);
    double men = -1.0;
    ASSERT_EQ(span.AreaSetToMen(span.OwnAreaSets(), &men, false), 1);
    EXPECT_EQ(men, row.expected) << "popuroundby " << row.perItem;
    ASSERT_EQ(span.getMenEach(&men, true), 1);
    EXPECT_EQ(men, row.expected);
  }
}

TEST_F(PopulationTest, UnknownRatioSetFails) {
  OwnSet(id, L"5", L"1.0");
  CSpanCale span;
  Load(span, id);
  double men = -1.0;
  EXPECT_EQ(span.AreaSetToMen(span.OwnAreaSets(), &men, true), 0);
  EXPECT_EQ(Count(L"Failed to get the coefficient of basis."), 1);
  EXPECT_EQ(span.getMenEach(&men, true), 0);
  EXPECT_EQ(Count(L"Failed to convert the population."), 1);
}

// Sewage per person is a daily quantity: 0.432 per day is 0.000005 per second.
TEST_F(PopulationTest, SewagePerPersonIsPerSecond) {
  CSpanCale span;
  Load(span, id);
  EXPECT_DOUBLE_EQ(span.getSewagePerManSec(), 0.432 / 86400.0);
}

class AgriculturalTest : public AreaSetTest {
 protected:
  AgriculturalTest() { webType = 1; }
};

// Population of inflows: getInMen counts every inflow it is given (0.5 and 1.0 of area at 10.4
// persons: 15.6 -> 16), the inflows entering at this span only the first (5.2 -> 5).
TEST_F(PopulationTest, InflowPopulation) {
  Project()->WriteSubAttribute(L"popuroundby", L"1");
  Figures()->WriteSubAttribute(L"cfarearfig", L"3");
  const int32_t route = static_cast<int32_t>(Stored(id)->GetRouteId());
  const int32_t here = Inflow(route, L"1", {{CKeyValue(L"iasratiosetnum", L"1"), CKeyValue(L"iasarea", L"0.5")}});
  const int32_t other = Inflow(route, L"2", {{CKeyValue(L"iasratiosetnum", L"1"), CKeyValue(L"iasarea", L"1.0")}});
  std::vector<CAreaInq*> both{store.GetAreaInqObjectOriginal(here), store.GetAreaInqObjectOriginal(other)};
  CSpanCale span;
  Load(span, id);
  double men = 0.0;
  ASSERT_EQ(span.getInMen(&both, &men), 1);
  EXPECT_EQ(men, 16.0);
  ASSERT_EQ(span.AreaSetToMenAreaInq(&both, &men), 1);
  EXPECT_EQ(men, 5.0);
  ASSERT_EQ(span.getInMen(nullptr, &men), 1);
  EXPECT_EQ(men, 0.0);
}

// Sewage flow by population density from the stored cumulative population: 80 persons x
// 0.432 / 86400 per second = 0.0004, raised to the minimum flow of one unit of the last digit.
TEST_F(PopulationTest, SewageFlowFromCumulativePopulation) {
  Project()->WriteSubAttribute(L"popuroundby", L"0");
  Figures()->WriteSubAttribute(L"cfqrfig", L"4");
  Stored(id)->WriteSubAttribute(L"spmant", L"80");
  struct Row {
    const wchar_t* minimum;
    const wchar_t* digits;
    double flow;
  } rows[] = {{L"0", L"4", 0.0004}, {L"1", L"3", 0.001}, {L"1", L"4", 0.0004}};
  for (const Row& row : rows) {
    Project()->WriteSubAttribute(L"minqrset", row.minimum);
    Figures()->WriteSubAttribute(L"cfqrfig", row.digits);
    CSpanCale span;
    Load(span, id);
    double men = 0.0;
    ASSERT_EQ(span.getMenT(&men), 1);
    EXPECT_EQ(men, 80.0);
    double q = -1.0;
    ASSERT_EQ(span.getQrS(&q, 0), 1);
    EXPECT_NEAR(q, row.flow, 1e-15) << "minqrset " << row.minimum << ", cfqrfig " << row.digits;
  }
}

// The household method with the rounding switch off keeps 3 x 1.5 x 2.6 = 11.7 persons.
TEST_F(AgriculturalTest, HouseholdPopulationUnroundedWithoutTheSwitch) {
  Ratios(L"1", {CKeyValue(L"rtmanratio", L"2.6")});
  store.CreateRural(KeyValueArray{CKeyValue(L"rrname", L"RR"), CKeyValue(L"rrratiosetnum", L"1")});
  const int32_t id = Spans(Route(L"1"), {10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"RR")})[0];
  for (int i = 0; i < 3; ++i) OwnSet(id, L"1", L"1.0", L"1", L"0.5");
  Project()->WriteSubAttribute(L"popuroundby", L"0");
  CSpanCale span;
  Load(span, id);
  ASSERT_EQ(span.GetSvType(), 4);
  double men = 0.0;
  ASSERT_EQ(span.AreaSetToMen(span.OwnAreaSets(), &men, false), 1);
  EXPECT_NEAR(men, 11.7, 1e-12);
  ASSERT_EQ(span.AreaSetToMen(span.OwnAreaSets(), &men, true), 1);
  EXPECT_EQ(men, 12.0);
  EXPECT_DOUBLE_EQ(span.getHouse(), 4.5);
}

// Unit sewage per area with the web's sewage from the cumulative sets: what the span adds is
// kept per ratio-set number and reaches the stored sets with the update.
class SewageAdditionTest : public AreaSetTest {
 protected:
  void SetUp() override {
    AreaSetTest::SetUp();
    Ratios(L"1", {CKeyValue(L"rtsewageratio", L"0.001"), CKeyValue(L"rtground", L"0.0005")});
    Ratios(L"2", {CKeyValue(L"rtsewageratio", L"0.003")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SA"), CKeyValue(L"saratiosetnum", L"1")});
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbsqrmode", L"2");
    Figures()->WriteSubAttribute(L"cfqrfig", L"5");
    Figures()->WriteSubAttribute(L"cfgratiofig", L"5");
    route = Route(L"1");
    id = Spans(route, {10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"SA")})[0];
  }
  int32_t route = 0;
  int32_t id = 0;
};

TEST_F(SewageAdditionTest, OwnAreasAndInflowsAddPerNumber) {
  CumulativeSet(id, L"1", L"2.0", L"0.002");
  CumulativeSet(id, L"2", L"1.0", L"0.001");
  OwnSet(id, L"1", L"2.0");  // 0.002
  Inflow(route, L"1", {{CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iasarea", L"1.0")}});  // 0.003
  CSpanCale span;
  Load(span, id);
  double q = 0.0;
  ASSERT_EQ(span.get_sqrTaddSration(&q), 1);
  EXPECT_NEAR(q, 0.008, 1e-15);
  ASSERT_EQ(span.GetRatioSetSqr().size(), 2u);
  EXPECT_NEAR(span.GetRatioSetSqr()[0], 0.002, 1e-15);
  EXPECT_NEAR(span.GetRatioSetSqr()[1], 0.003, 1e-15);
  // The sewage flow of the span: the sets' sewage plus groundwater of set 1 (2 x 0.0005).
  ASSERT_EQ(span.getQrS(&q, 0), 1);
  EXPECT_NEAR(q, 0.009, 1e-15);
  ASSERT_EQ(span.SpanCaleUpDate(), 1);
  dw::RecordPtrList<CAreatset> sets;
  ASSERT_TRUE(store.GetAreatsetObjectList(id, sets));
  double sqr = 0.0;
  for (const CAreatset* set : sets) sqr += set->GetSubAttributeDouble(L"atsqr", 0.0);
  EXPECT_NEAR(sqr, 0.008, 1e-12);
}

// A span without own areas or inflows hands on the upstream sewage, rounded; it adds nothing.
TEST_F(SewageAdditionTest, NothingOwnPassesTheUpstreamSewage) {
  CumulativeSet(id, L"1", L"2.0", L"0.0020004");
  CumulativeSet(id, L"2", L"1.0", L"0.001");
  CSpanCale span;
  Load(span, id);
  double q = 0.0;
  ASSERT_EQ(span.get_sqrTaddSration(&q), 1);
  EXPECT_NEAR(q, 0.003, 1e-15);
  EXPECT_EQ(span.GetRatioSetSqr(), (std::vector<double>{0.0, 0.0}));
}

// An own set whose number has no cumulative set lies outside the additions table: it is skipped
// and reported, never written past the table; the rest of the span's sewage still counts.
TEST_F(SewageAdditionTest, NumberOutsideTheTableIsSkippedWithAMessage) {
  CumulativeSet(id, L"1", L"2.0", L"0.002");
  OwnSet(id, L"2", L"1.0");  // no cumulative set 2: table size 1
  OwnSet(id, L"1", L"1.0");
  CSpanCale span;
  Load(span, id);
  double q = 0.0;
  ASSERT_EQ(span.get_sqrTaddSration(&q), 1);
  EXPECT_NEAR(q, 0.003, 1e-15);
  ASSERT_EQ(span.GetRatioSetSqr().size(), 1u);
  EXPECT_EQ(Count(L"Failed to get the coefficient of basis."), 1);
}

TEST_F(SewageAdditionTest, SewageTermChecksMethodAndKind) {
  CumulativeSet(id, L"1", L"2.0");
  CSpanCale span;
  Load(span, id);
  double q = -1.0;
  for (int32_t kind : {0, 7}) {
    EXPECT_EQ(span.AreaSetToSQrAreaT(span.GetAreaTSet(), kind, &q), 0);
  }
  EXPECT_EQ(Count(L"Flow calculation method is illegal."), 1);  // the same text twice is shown once
  ASSERT_EQ(span.AreaSetToSQrAreaT(span.GetAreaTSet(), 5, &q), 1);
  EXPECT_NEAR(q, 0.001, 1e-15);
  EXPECT_EQ(span.AreaSetToSQrArea({}, 9, &q), 1);  // a null list of own sets is not checked
  EXPECT_EQ(q, 0.0);
}

TEST_F(SewageAdditionTest, AreaSumsByFilter) {
  Ratios(L"3", {CKeyValue(L"rtrainratio", L"0.6")});
  OwnSet(id, L"1", L"1.0");
  OwnSet(id, L"3", L"2.0");
  OwnSet(id, L"8", L"4.0");  // no ratio set
  CSpanCale span;
  Load(span, id);
  const auto sets = span.OwnAreaSets();
  EXPECT_DOUBLE_EQ(span.getSumOfArea(sets, 0), 7.0);
  EXPECT_DOUBLE_EQ(span.getSumOfArea(sets, 1), 1.0);
  EXPECT_DOUBLE_EQ(span.getSumOfArea(sets, 2), 2.0);
  EXPECT_EQ(span.getSumOfAreaT(nullptr, 0), 0.0);
}

// Conversions to the method's base ratio on a sanitary web (unit sewage per area, base 2) and a
// storm web (rational method, base 0.5). Set 1: sewage 4, rain 0.8; set 2: sewage 1, rain 0.3.
class ConversionTest : public AreaSetTest {
 protected:
  void SetUp() override {
    AreaSetTest::SetUp();
    Ratios(L"1", {CKeyValue(L"rtsewageratio", L"4"), CKeyValue(L"rtrainratio", L"0.8"),
                  CKeyValue(L"rtpopularatio", L"30")});
    Ratios(L"2", {CKeyValue(L"rtsewageratio", L"1"), CKeyValue(L"rtrainratio", L"0.3"),
                  CKeyValue(L"rtpopularatio", L"60")});
    Ratios(L"10", {CKeyValue(L"rtsewageratio", L"2"), CKeyValue(L"rtrainratio", L"0.5")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SA"), CKeyValue(L"saratiosetnum", L"10")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR"), CKeyValue(L"qrratiosetnum", L"10")});
    route = Route(L"1");
    id = Spans(route, {10.0}, KeyValueArray{CKeyValue(L"calcstylename", webType == 2 ? L"QR" : L"SA")})[0];
    OwnSet(id, L"1", L"3");
    OwnSet(id, L"2", L"1.5");
  }
  int32_t route = 0;
  int32_t id = 0;
};

class StormConversionTest : public ConversionTest {
 protected:
  StormConversionTest() { webType = 2; }
};

TEST_F(ConversionTest, SanitaryWebConvertsSewageAreasOnly) {
  CSpanCale span;
  Load(span, id);
  double rain = -1.0;
  double sewage = -1.0;
  ASSERT_EQ(span.convertAreaSet(&rain, &sewage), 1);
  EXPECT_DOUBLE_EQ(sewage, 6.75);  // 4 x 3 / 2 + 1 x 1.5 / 2
  EXPECT_EQ(rain, 0.0);
  double houses = -1.0;
  ASSERT_EQ(span.convertHouseSet(&houses), 1);  // households only on agricultural webs
  EXPECT_EQ(houses, 0.0);
  // Inflow sets entering at the span round each term: 1 x 1 / 2 / 3 -> 0.17 at two digits.
  Figures()->WriteSubAttribute(L"cfarearfig", L"2");
  Inflow(route, L"1",
         {{CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iasarea", L"0.3333333")},
          {CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iasarea", L"0.3333333")}});
  Inflow(route, L"2", {{CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iasarea", L"100")}});
  CSpanCale rounded;
  Load(rounded, id);
  ASSERT_EQ(rounded.convertAreaInSet(&rain, &sewage), 1);
  EXPECT_NEAR(sewage, 0.34, 1e-12);
}

TEST_F(StormConversionTest, StormWebConvertsRainAreasWithoutASewageBase) {
  CSpanCale span;
  Load(span, id);
  double rain = -1.0;
  double sewage = -1.0;
  ASSERT_EQ(span.convertAreaSet(&rain, &sewage), 1);
  EXPECT_DOUBLE_EQ(rain, 5.7);  // 0.8 x 3 / 0.5 + 0.3 x 1.5 / 0.5
  EXPECT_EQ(sewage, 0.0);
  // Mountain inflows at this span add their own runoff over the base: 0.6 x 2 / 0.5.
  store.CreateMountInq(route, KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtarea", L"2"),
                                            CKeyValue(L"mtrainratio", L"0.6")});
  store.CreateMountInq(route, KeyValueArray{CKeyValue(L"mtspannum", L"2"), CKeyValue(L"mtarea", L"9"),
                                            CKeyValue(L"mtrainratio", L"0.6")});
  CSpanCale mountain;
  Load(mountain, id);
  ASSERT_EQ(mountain.convertMountSet(&rain), 1);
  EXPECT_DOUBLE_EQ(rain, 2.4);
  // The area-weighted runoff ratio: (0.8 x 3 + 0.3 x 1.5) / 4.5 = 0.6333 -> 0.63 at two digits.
  Figures()->WriteSubAttribute(L"cfrratiofig", L"2");
  CSpanCale ratio;
  Load(ratio, id);
  double r = 0.0;
  ASSERT_EQ(ratio.getAverageRvRatioArea(ratio.OwnAreaSets(), &r), 1);
  EXPECT_DOUBLE_EQ(r, 0.63);
  EXPECT_DOUBLE_EQ(ratio.get_TanaveRRatio(ratio.OwnAreaSets()), 0.55);
}

// A base of 0 turns that side's terms to 0 with a warning, or fails when the project
// calculates with converted areas; an unknown coefficient set fails the conversion.
TEST_F(ConversionTest, ZeroBaseAndUnknownSets) {
  store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(10)))
      ->WriteSubAttribute(L"rtsewageratio", L"0");
  double rain = -1.0;
  double sewage = -1.0;
  {
    CSpanCale span;
    Load(span, id);
    ASSERT_EQ(span.convertAreaSet(&rain, &sewage), 1);
    EXPECT_EQ(sewage, 0.0);
    EXPECT_EQ(Count(L"Warning message:The coefficient of basis is set as '0'."), 1);
  }
  Project()->WriteSubAttribute(L"convareaflg", L"1");
  {
    CSpanCale span;
    Load(span, id);
    EXPECT_EQ(span.convertAreaSet(&rain, &sewage), 0);
    EXPECT_EQ(Count(L"Error:The coefficient of basis is set as '0'."), 1);
  }
  Project()->WriteSubAttribute(L"convareaflg", L"0");
  store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(10)))
      ->WriteSubAttribute(L"rtsewageratio", L"2");
  OwnSet(id, L"77", L"1");
  CSpanCale span;
  Load(span, id);
  EXPECT_EQ(span.convertAreaSet(&rain, &sewage), 0);
  EXPECT_DOUBLE_EQ(sewage, 6.75);  // what was summed before the unknown set
  EXPECT_TRUE(Count(L"Failed to get Coefficient set number.") > 0);
}

// Sewage-side ratios weighted by the area of the sets that carry sewage; the rounding follows
// the key.
TEST_F(ConversionTest, AreaWeightedSewageRatio) {
  Ratios(L"3", {CKeyValue(L"rtrainratio", L"0.9")});  // no sewage: not weighed
  OwnSet(id, L"3", L"10");
  Figures()->WriteSubAttribute(L"cfpratiofig", L"1");
  CSpanCale span;
  Load(span, id);
  double r = 0.0;
  ASSERT_EQ(span.getAverageSvRatioArea(span.OwnAreaSets(), &r, L"rtpopularatio"), 1);
  EXPECT_DOUBLE_EQ(r, 40.0);  // (30 x 3 + 60 x 1.5) / 4.5
  ASSERT_EQ(span.getAverageSvRatioArea(span.OwnAreaSets(), &r, L"rtsewageratio"), 1);
  EXPECT_DOUBLE_EQ(r, 3.0);  // (4 x 3 + 1 x 1.5) / 4.5, no digits: a whole number
  ASSERT_EQ(span.getAverageSvRatioArea(span.OwnAreaSets(), &r, L"rtground"), 1);
  EXPECT_EQ(r, 0.0);
  ASSERT_EQ(span.getAverageSvRatioArea({}, &r, L"rtpopularatio"), 1);
  EXPECT_EQ(r, 0.0);
}

// Households converted on an agricultural web: (1 + 0.5) x 2.6 / 1.3 per set, inflow terms
// rounded.
TEST_F(AgriculturalTest, HouseholdsConvertedToTheBase) {
  Ratios(L"1", {CKeyValue(L"rtmanratio", L"2.6")});
  Ratios(L"2", {CKeyValue(L"rtmanratio", L"1.3")});
  store.CreateRural(KeyValueArray{CKeyValue(L"rrname", L"RR"), CKeyValue(L"rrratiosetnum", L"2")});
  const int32_t route = Route(L"1");
  const int32_t id = Spans(route, {10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"RR")})[0];
  OwnSet(id, L"1", L"1.0", L"1", L"0.5");
  OwnSet(id, L"1", L"1.0", L"1", L"0.5");
  Inflow(route, L"1", {{CKeyValue(L"iasratiosetnum", L"2"), CKeyValue(L"iashouser", L"1.234")}});
  Figures()->WriteSubAttribute(L"cfarearfig", L"1");
  CSpanCale span;
  Load(span, id);
  double houses = 0.0;
  ASSERT_EQ(span.convertHouseSet(&houses), 1);
  EXPECT_DOUBLE_EQ(houses, 6.0);
  ASSERT_EQ(span.convertHouseInSet(&houses), 1);
  EXPECT_DOUBLE_EQ(houses, 1.2);
}

}  // namespace
}  // namespace dw::test
