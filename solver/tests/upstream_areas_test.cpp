// The aid judgement's upstream sums through the scan's cache against the span's own members,
// bit for bit: inflows and outflows listed along the route and against it, a record without area
// sets, terms whose sum depends on the order of addition, the taken areas written span by span as
// a design writes them, and a second pass over the route after an earlier span changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"
#include "solver/span/upstream_areas.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

struct ListOrder {
  const char* name;
  bool along;         // "order" numbers the records from the top of the route
  bool withoutSets;   // one inflow on span 3 has no area sets
};
void PrintTo(const ListOrder& order, std::ostream* out) { *out << order.name; }

class UpstreamAreasTest : public StormWebTest, public ::testing::WithParamInterface<ListOrder> {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    CircularPipe(L"P", 0.3);
    SectionGroupG(store, web, {L"KP"});
    const KeyValueArray keys{CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")};
    mainRoute = Route(L"1");
    branchRoute = Route(L"2");
    main = Spans(mainRoute, {30.0, 40.0, 50.0, 20.0, 25.0, 35.0}, keys);
    branch = Spans(branchRoute, {25.0, 35.0}, keys);
    Stored(branch.back())->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
    store.GetRouteObjectOriginal(branchRoute)->SetConnectId(static_cast<uint32_t>(mainRoute));
  }

  // Records on spans 1 to 6 of the main route, two per span with values whose sum depends on
  // the order they are added in, and one on each branch span.
  void Records(bool along, bool withoutSets) {
    const double values[] = {1.0, 1e-16, 0.1, -1.0, 3e-17, 0.2, 0.3, 7e-17, 0.7, 1e-3, 2.5e-16, 0.6};
    int32_t n = 0;
    for (int32_t number = 1; number <= 6; ++number) {
      for (int32_t k = 0; k < 2; ++k, ++n) {
        const std::wstring order = std::to_wstring(along ? n + 1 : 100 - n);
        AddInflow(mainRoute, number, order, values[n], withoutSets && number == 3 && k == 1);
        outflows.push_back(AddOutflow(mainRoute, number, order, values[11 - n]));
      }
    }
    AddInflow(branchRoute, 1, L"1", 0.125, false);
    AddInflow(branchRoute, 2, L"2", 1e-15, false);
    outflows.push_back(AddOutflow(branchRoute, 1, L"1", 0.0625));
  }
  void AddInflow(int32_t route, int32_t number, const std::wstring& order, double area, bool withoutSets) {
    CAreaInq* in = store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", std::to_wstring(number)),
                                                            CKeyValue(L"order", order)});
    if (firstInflow == 0) firstInflow = IdOf(in);
    IdList sets;
    ASSERT_TRUE(store.GetInareasetIdList(IdOf(in), sets));
    for (int32_t id : sets) {
      if (withoutSets)
        store.DeleteInareasetObject(id);
      else
        store.GetInareasetObjectOriginal(id)->WriteSubAttributeDouble(L"iasarea", area, 17);
    }
    if (!withoutSets)
      store.CreateInareaset(IdOf(in), KeyValueArray{CKeyValue(L"iasarea", FormatW(L"%.17g", area / 3.0))});
  }
  int32_t AddOutflow(int32_t route, int32_t number, const std::wstring& order, double area) {
    CAreaOutq* out = store.CreateAreaOutq(route, KeyValueArray{CKeyValue(L"aospannum", std::to_wstring(number)),
                                                               CKeyValue(L"order", order)});
    IdList sets;
    store.GetOutareasetIdList(IdOf(out), sets);
    for (int32_t id : sets) store.GetOutareasetObjectOriginal(id)->WriteSubAttributeDouble(L"oasareat", area, 17);
    return IdOf(out);
  }
  // What a design of the span writes: the taken area of the route's outflows on it.
  void Take(int32_t route, int32_t number, double factor) {
    for (int32_t outq : outflows) {
      const CAreaOutq* out = store.GetAreaOutqObjectOriginal(outq);
      if (static_cast<int32_t>(out->GetRouteId()) != route || out->GetSubAttributeInt(L"aospannum", 0) != number)
        continue;
      IdList sets;
      store.GetOutareasetIdList(outq, sets);
      for (int32_t id : sets) {
        COutareaset* set = store.GetOutareasetObjectOriginal(id);
        set->WriteSubAttributeDouble(L"oasareat", set->GetSubAttributeDouble(L"oasareat", 0.0) * factor, 17);
      }
    }
  }
  static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  // One pass down the route: each span's four sums both ways.
  void Pass(int32_t route, const std::vector<int32_t>& spans, double factor, const std::string& what,
            size_t first = 0) {
    for (size_t i = first; i < spans.size(); ++i) {
      Take(route, static_cast<int32_t>(i) + 1, factor);
      CSpanCale span;
      ASSERT_EQ(span.SpanCaleInit(&store, nullptr, spans[i], false, false, &routes), 1);
      const std::string at = what + " span " + std::to_string(i + 1);
      double direct = 0.0, cached = 0.0;
      EXPECT_EQ(areas.AllUpSpanInArea(span, routes, cached), span.GetAllUpSpanInArea(direct)) << at;
      EXPECT_TRUE(SameBits(cached, direct)) << at << " in " << cached << " " << direct;
      EXPECT_EQ(areas.AllUpRouteInArea(span, routes, cached), span.GetAllUpRouteInArea(direct)) << at;
      EXPECT_TRUE(SameBits(cached, direct)) << at << " route in " << cached << " " << direct;
      EXPECT_EQ(areas.AllUpSpanOutArea(span, routes, cached), span.GetAllUpSpanOutArea(direct)) << at;
      EXPECT_TRUE(SameBits(cached, direct)) << at << " out " << cached << " " << direct;
      EXPECT_EQ(areas.AllUpRouteOutArea(span, routes, cached), span.GetAllUpRouteOutArea(direct)) << at;
      EXPECT_TRUE(SameBits(cached, direct)) << at << " route out " << cached << " " << direct;
      span.SpanCaleFree();
    }
  }

  std::vector<int32_t> outflows;
  int32_t firstInflow = 0;
  dw::solver::CRouteCache routes;
  dw::solver::CUpstreamAreas areas;
};

TEST_P(UpstreamAreasTest, TheCachedSumsAreTheSpansOwnBitForBit) {
  Records(GetParam().along, GetParam().withoutSets);
  Pass(branchRoute, branch, 0.5, "branch");
  Pass(mainRoute, main, 0.75, "main");
  // A second pass over the main route: every span's outflows written again.
  Pass(mainRoute, main, 1.25, "main again");
  // The branch's outflow and an inflow area above changed after the main route was read: the
  // route cache cleared (as a division clears it) makes the last span, asked again, read afresh.
  Take(branchRoute, 1, 3.0);
  IdList sets;
  ASSERT_TRUE(store.GetInareasetIdList(IdOf(store.GetAreaInqObjectOriginal(firstInflow)), sets));
  store.GetInareasetObjectOriginal(sets.front())->WriteSubAttributeDouble(L"iasarea", 0.375, 17);
  routes.Clear();
  Pass(mainRoute, main, 1.0, "main after the change", main.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, UpstreamAreasTest,
                         ::testing::Values(ListOrder{"Along", true, false}, ListOrder{"Against", false, false},
                                           ListOrder{"AlongWithoutSets", true, true},
                                           ListOrder{"AgainstWithoutSets", false, true}),
                         [](const ::testing::TestParamInfo<ListOrder>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw::test
