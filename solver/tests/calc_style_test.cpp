/*
 * Tests how a span's calculation style loads its methods, repairs a method name that does not suit
 * the web, and picks a method by area. The fixture fills the store with one ratio set and four
 * methods that refer to it, and the tests then look these up by name or attach them to spans. The
 * last test needs no spans: it builds methods directly and writes their unit runoffs to a file for
 * an outside checker.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "solver/span/span_calc_style.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class CalcStyleTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    // Assigned before the base set-up, so that the value is already in place while that runs.
    disposalType = 0;
    SpanStoreTest::SetUp();
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1")});
    // SV1 is the only sewage method here, and the name the repair test expects a wrong route to
    // fall back to.
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1")});
    store.CreateQrexperiment(KeyValueArray{CKeyValue(L"qename", L"QE1"), CKeyValue(L"qeratiosetnum", L"1")});
    store.CreateQrriver(KeyValueArray{CKeyValue(L"qvname", L"QV1"), CKeyValue(L"qvratiosetnum", L"1")});
  }
};

// A style that no set-up bound to a store answers every load with a failure, never a crash;
// the ids name real records, so only the missing store can make the loads fail.
TEST_F(CalcStyleTest, UnboundStyleFailsEveryLoad) {
  std::wstring kind;
  const int32_t rational = store.GetFuncRecId(L"QR1", kind);
  const int32_t sewage = store.GetFuncRecId(L"SV1", kind);
  // The loads below are expected to return 0, so an id of 0 from a failed lookup would leave them
  // proving nothing.
  ASSERT_NE(rational, 0);
  ASSERT_NE(sewage, 0);
  struct Row {
    const char* name;
    // A pointer to member, so that one loop can call every loader; they all take a record id and
    // return an int32_t.
    int32_t (CSpanCalcStyle::*load)(int32_t);
    int32_t id;
  };
  const Row rows[] = {
      {"SetSvPerAreaObject", &CSpanCalcStyle::SetSvPerAreaObject, sewage},
      {"SetSvPerPopulaObject", &CSpanCalcStyle::SetSvPerPopulaObject, sewage},
      {"SetSvYokohamaObject", &CSpanCalcStyle::SetSvYokohamaObject, sewage},
      {"SetCombiObject", &CSpanCalcStyle::SetCombiObject, sewage},
      {"SetQrRationalObject", &CSpanCalcStyle::SetQrRationalObject, rational},
      {"SetQrExPerimentObject", &CSpanCalcStyle::SetQrExPerimentObject, rational},
      {"SetQrLineObject", &CSpanCalcStyle::SetQrLineObject, rational},
      {"SetQrRiverObject", &CSpanCalcStyle::SetQrRiverObject, rational},
      {"SetQrMultiObject", &CSpanCalcStyle::SetQrMultiObject, rational},
  };
  for (const Row& row : rows) {
    // All rows fail at the same source line, so the trace is what tells which loader was at fault.
    SCOPED_TRACE(row.name);
    // A new style for each row keeps one loader's effects from reaching the next.
    CSpanCalcStyle style;
    EXPECT_EQ((style.*row.load)(row.id), 0);
    EXPECT_EQ(style.GetMultiFromArea(1.0, nullptr, nullptr, nullptr), 0);
  }
  CSpanCalcStyle style;
  // The check reports a null store as -1, while the set-up on the next line reports it as 0.
  EXPECT_EQ(style.chk_calcstyle(nullptr, 1), -1);
  EXPECT_EQ(style.SpanCalcStyleInit(nullptr, 1), 0);
  EXPECT_EQ(style.SetQrRationalObject(rational), 0);  // a null store binds nothing
}

// The order of the calls matters: a later span copies the first span's name, so the result for it
// depends on whether the first span has been repaired yet. The answers are 1 when the whole route
// was rewritten, 0 when a later span took the first one's name, and -1 for a name that cannot be
// resolved.
TEST_F(CalcStyleTest, SanitaryWebRepairsAStormMethod) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {10.0, 10.0, 10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"QR1")});
  CSpanCalcStyle style;
  // A later span first: it takes the first span's name, which is still the wrong one.
  EXPECT_EQ(style.chk_calcstyle(&store, ids[2]), 0);
  EXPECT_EQ(store.GetSpanObjectOriginal(ids[2])->GetSubAttribute(L"calcstylename"), L"QR1");
  // The first span rewrites the whole route to the project's default.
  EXPECT_EQ(style.chk_calcstyle(&store, ids[0]), 1);
  for (int32_t id : ids) EXPECT_EQ(store.GetSpanObjectOriginal(id)->GetSubAttribute(L"calcstylename"), L"SV1");
  // Only the middle span is spoilt now. The first already holds SV1, so the same call that left
  // QR1 standing before brings the right name this time.
  store.GetSpanObjectOriginal(ids[1])->WriteSubAttribute(L"calcstylename", L"QE1");
  EXPECT_EQ(style.chk_calcstyle(&store, ids[1]), 0);
  EXPECT_EQ(store.GetSpanObjectOriginal(ids[1])->GetSubAttribute(L"calcstylename"), L"SV1");
  // A name that matches no method is an error, not a case for repair, even though the first span
  // holds a valid one.
  store.GetSpanObjectOriginal(ids[1])->WriteSubAttribute(L"calcstylename", L"nothing");
  EXPECT_EQ(style.chk_calcstyle(&store, ids[1]), -1);
}

TEST_F(CalcStyleTest, MultiMethodChoosesTheSmallestQualifyingBand) {
  // The band of 50 is stored before the band of 10, so the choice cannot merely follow the order
  // of creation. The bands belong to the method through the shared name QM.
  store.CreateQrmultidat(KeyValueArray{CKeyValue(L"qmdqrmultiname", L"QM"), CKeyValue(L"qmdarea", L"50"),
                                       CKeyValue(L"qmdqrname", L"QE1")});
  store.CreateQrmultidat(KeyValueArray{CKeyValue(L"qmdqrmultiname", L"QM"), CKeyValue(L"qmdarea", L"10"),
                                       CKeyValue(L"qmdqrname", L"QR1")});
  store.CreateQrmulti(KeyValueArray{CKeyValue(L"qmname", L"QM"), CKeyValue(L"qmmaxqrname", L"QV1")});
  auto ids = Spans(Route(L"1"), {10.0}, KeyValueArray{CKeyValue(L"calcstylename", L"QM")});
  CSpanCalcStyle style;
  // Must succeed first: a style without a store answers GetMultiFromArea with 0.
  ASSERT_EQ(style.SpanCalcStyleInit(&store, ids[0]), 1);
  EXPECT_EQ(style.GetMainTag(), L"qrmulti");
  // A band's area is an exclusive upper limit. 5 lies below 10 and takes QR1; 10 no longer fits
  // that band and moves to the one of 50, QE1; 80 exceeds both and takes the method named by
  // qmmaxqrname, QV1.
  for (auto [area, want] : {std::pair{5.0, L"qrrational"}, {10.0, L"qrexperiment"}, {80.0, L"qrriver"}}) {
    std::wstring kind;
    ASSERT_EQ(style.GetMultiFromArea(area, nullptr, &kind, nullptr), 1);
    EXPECT_EQ(kind, want) << area;
  }
}

// Writes the unit runoff of a table of methods and inputs for tools/check_unit_runoff.py, which
// recomputes every value independently. Runs only when the checker asks for it.
TEST_F(CalcStyleTest, UnitRunoffTable) {
  const char* path = std::getenv("DW_UNIT_RUNOFF_DUMP");
  if (path == nullptr) GTEST_SKIP() << "run by tools/check_unit_runoff.py";
  CSpanCalcStyle style;
  style.SetTimeRoundMode(3);  // keep the flow time as given
  std::ofstream out(path);
  // 17 significant digits are enough for a double to be read back as exactly the same value.
  out.precision(17);
  // Builds a method record on its own, outside the store; the getC...Unit calls take the record
  // itself, so the style needs no set-up.
  const auto rational = [&](const wchar_t* type, double a, double b, double m, double n, double p, int32_t fai, int32_t hours) {
    CQrrational method;
    method.WriteSubAttribute(L"qrrtype", type);
    method.WriteSubAttributeDouble(L"qrrfalla", a, 13);
    method.WriteSubAttributeDouble(L"qrrfallb", b, 13);
    method.WriteSubAttributeDouble(L"qrrfallm", m, 13);
    method.WriteSubAttributeDouble(L"qrrfalln", n, 13);
    method.WriteSubAttributeDouble(L"qrrfallp", p, 13);
    method.WriteSubAttributeInt(L"qrfaiflg", fai);
    method.WriteSubAttributeInt(L"qrtimemode", hours);
    return method;
  };
  // The rows below fill these fields by position, so the order here must match theirs.
  struct Rational { const wchar_t* type; double a, b, m, n, p; int32_t fai, hours; double seconds, length; };
  // Types 1 and 2 come once each and type 0 three times: plain, then with the fai flag and a
  // length of 400, then with the hours flag and 5400 seconds, which is 1.5 hours.
  for (const Rational& r : {Rational{L"1", 30, 0, 5000, 0, 0, 0, 0, 600, 0}, Rational{L"2", 3000, 20, 0.5, 0.7, 10, 0, 0, 420, 0},
                            Rational{L"0", 5000, 40, 1, 1, 0, 0, 0, 900, 0}, Rational{L"0", 5000, 40, 0.8, 0.65, 0, 1, 0, 300, 400},
                            Rational{L"0", 500, 1, 0.5, 0.9, 0, 0, 1, 5400, 0}}) {
    const CQrrational m = rational(r.type, r.a, r.b, r.m, r.n, r.p, r.fai, r.hours);
    // Subtracting L'0' turns the one-character type into a number, so L"2" is written as 2. Each
    // line starts with the method's word, then the inputs, and ends with the computed value.
    out << "rational " << std::wstring(r.type).c_str()[0] - L'0' << ' ' << r.a << ' ' << r.b << ' ' << r.m << ' ' << r.n << ' '
        << r.p << ' ' << r.fai << ' ' << r.hours << ' ' << r.seconds << ' ' << r.length << ' '
        << style.getCQgUnit(m, r.seconds, r.length) << '\n';
  }
  // The first two rows differ only in the ignore flag, so any difference between their results
  // comes from it.
  for (auto [rr, s, n, ignore, area] : {std::tuple{100.0, 5.0, 0.5, 0, 2.0}, {100.0, 5.0, 0.5, 1, 2.0}, {80.0, 3.0, 0.3, 0, 12.0}}) {
    CQrexperiment m;
    m.WriteSubAttributeDouble(L"qeexpderr", rr, 13);
    m.WriteSubAttributeDouble(L"qeexpders", s, 13);
    m.WriteSubAttributeDouble(L"qeexpdern", n, 13);
    m.WriteSubAttributeInt(L"qeignoreflg", ignore);
    out << "experiment " << rr << ' ' << s << ' ' << n << ' ' << ignore << ' ' << area << ' ' << style.getCQjUnit(m, area) << '\n';
  }
  // The second row repeats the coefficients with an area of zero, to cover that edge.
  for (auto [e, f, area] : {std::tuple{0.3, 0.5, 4.0}, {0.3, 0.5, 0.0}}) {
    CQrline m;
    m.WriteSubAttributeDouble(L"qllinee", e, 13);
    m.WriteSubAttributeDouble(L"qllinef", f, 13);
    out << "linear " << e << ' ' << f << ' ' << area << ' ' << style.getCQlinearUnit(m, area) << '\n';
  }
  for (auto [g, a, b, mm, seconds] : {std::tuple{0.36, 2000.0, 10.0, 0.7, 1800.0}, {0.5, 1500.0, 5.0, 1.0, 600.0}}) {
    CQrriver m;
    m.WriteSubAttributeDouble(L"qvriverg", g, 13);
    m.WriteSubAttributeDouble(L"qvrivera", a, 13);
    m.WriteSubAttributeDouble(L"qvriverb", b, 13);
    m.WriteSubAttributeDouble(L"qvriverm", mm, 13);
    // Receives a second result of the call, which is not written to the table; nor is the fixed
    // argument 50.0.
    double riverTime = 0;
    out << "river " << g << ' ' << a << ' ' << b << ' ' << mm << ' ' << seconds << ' '
        << style.getCQriverUnit(m, 50.0, seconds, &riverTime) << '\n';
  }
}

}  // namespace
}  // namespace dw::test
