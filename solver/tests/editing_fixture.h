#pragma once
// A sanitary web for the editing engine's tests: two routes (R-1 of three spans, R-2 of two
// spans flowing into R-1's second node), ground levels on spans and nodes, a pipe section with
// five catalogue sizes in a main and a sub section group, two manholes, and makers for change
// points, crossings and laterals. Every span has an area set and the flow method "SV1", so the
// engine's span object binds to it.
//
//   n0 --30-- n1 --25-- n2 --20-- n3        newgl 12.0, 13.0, 10.0; n3 "ndnewgl" 11.0
//   m0 --15-- m1 --10-- n1                  newgl 14.0, 13.5
#include <string>
#include <vector>

#include "base/text/format.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {

class EditingStoreTest : public SpanStoreTest {
 protected:
  EditingStoreTest() { disposalType = 0; }

  void SetUp() override {
    SpanStoreTest::SetUp();
    CWeb* w = store.GetWebObjectOriginal(web);
    w->WriteSubAttribute(L"wbsecgroupnamemain", L"MAIN");
    w->WriteSubAttribute(L"wbsecgroupnamesub", L"SUB");
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.8")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    // One pipe section "HP" whose sizes come in this catalogue order.
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"HP")});
    const wchar_t* sizes[][3] = {{L"D200", L"0.2", L"0.02"}, {L"D300", L"0.3", L"0.03"}, {L"D450", L"0.45", L"0.04"},
                                 {L"D600", L"0.6", L"0.05"}, {L"D700", L"0.7", L"0.06"}};
    int32_t order = 1;
    for (const auto& s : sizes) {
      store.CreatePipe(KeyValueArray{CKeyValue(L"pename", s[0]), CKeyValue(L"pedia", s[1]),
                                     CKeyValue(L"pethick", s[2]), CKeyValue(L"pesectionkey", L"HP"),
                                     CKeyValue(L"order", std::to_wstring(order++))});
    }
    store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"MAIN")});
    store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"SUB")});
    mainRange = IdOf(store.CreateSectGroupRec(
        KeyValueArray{CKeyValue(L"srsecgroupname", L"MAIN"), CKeyValue(L"srsectionkey", L"HP"),
                      CKeyValue(L"srstsecname", L"D300"), CKeyValue(L"srendsecname", L"D600"),
                      CKeyValue(L"order", L"1")}));
    store.CreateSectGroupRec(KeyValueArray{CKeyValue(L"srsecgroupname", L"SUB"), CKeyValue(L"srsectionkey", L"HP"),
                                           CKeyValue(L"order", L"1")});
    store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"2")});
    store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M2"), CKeyValue(L"order", L"1")});

    routeA = Route(L"R-1");
    routeB = Route(L"R-2");
    nodesA = {GroundNode(0.0), GroundNode(0.0), GroundNode(0.0), GroundNode(11.0)};
    spansA = Chain(routeA, nodesA, {30.0, 25.0, 20.0}, {12.0, 13.0, 10.0});
    const std::vector<int32_t> nodesB{GroundNode(0.0), GroundNode(0.0), nodesA[1]};
    spansB = Chain(routeB, nodesB, {15.0, 10.0}, {14.0, 13.5});
  }

  int32_t GroundNode(double level) {
    return IdOf(
        store.CreateNode(KeyValueArray{CKeyValue(L"ndnewgl", Text(level)), CKeyValue(L"ndoldgl", Text(level))}));
  }

  // Spans along the nodes, numbered from 1, each with its area set and the method "SV1".
  std::vector<int32_t> Chain(int32_t route, const std::vector<int32_t>& nodes, std::vector<double> lengths,
                             std::vector<double> grounds) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < lengths.size(); ++i) {
      ids.push_back(IdOf(store.CreateSpan(
          nodes[i], nodes[i + 1], route,
          KeyValueArray{CKeyValue(L"splength", Text(lengths[i])), CKeyValue(L"spno", std::to_wstring(i + 1)),
                        CKeyValue(L"newgl", Text(grounds[i])), CKeyValue(L"oldgl", Text(grounds[i])),
                        CKeyValue(L"calcstylename", L"SV1")})));
    }
    return ids;
  }

  // A change point by span number (0: along the route), distance and direction.
  int32_t GlChange(int32_t route, int32_t spanNum, double dist, int32_t dir, int32_t hilevel, double inhi,
                   int32_t type = 0, int32_t order = 0) {
    return IdOf(store.CreateGlChange(
        route, KeyValueArray{CKeyValue(L"glspannum", std::to_wstring(spanNum)), CKeyValue(L"glindist", Text(dist)),
                             CKeyValue(L"gldistdir", std::to_wstring(dir)),
                             CKeyValue(L"glhilevel", std::to_wstring(hilevel)),
                             CKeyValue(L"glinhi", Text(inhi)), CKeyValue(L"gltype", std::to_wstring(type)),
                             CKeyValue(L"order", std::to_wstring(order))}));
  }

  int32_t Lateral(int32_t route, int32_t spanNum, double dist, int32_t dir, const wchar_t* section = L"D300",
                  int32_t hilevel = 1, double inhi = 0.0) {
    return IdOf(store.CreateLateral(
        route, KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(spanNum)), CKeyValue(L"laindist", Text(dist)),
                             CKeyValue(L"ladistdir", std::to_wstring(dir)), CKeyValue(L"lasecrecname", section),
                             CKeyValue(L"lahilevel", std::to_wstring(hilevel)), CKeyValue(L"lainhi", Text(inhi))}));
  }

  // An underground facility; shape 0 takes its size from the catalogue section "inwidth" names.
  int32_t Facility(int32_t shape, const wchar_t* inwidth, KeyValueArray extra = {}) {
    KeyValueArray pairs{CKeyValue(L"shape", std::to_wstring(shape)), CKeyValue(L"inwidth", inwidth),
                        CKeyValue(L"itcol", L"1")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return IdOf(store.CreateInters(pairs));
  }

  // A crossing point of the route with the object (a facility, or a span of another route).
  int32_t Crossing(int32_t route, int32_t object, int32_t spanNum, double dist, int32_t hilevel, double inhi,
                   KeyValueArray extra = {}) {
    KeyValueArray pairs{CKeyValue(L"ipspannum", std::to_wstring(spanNum)), CKeyValue(L"ipindist", Text(dist)),
                        CKeyValue(L"ipdistdir", L"0"), CKeyValue(L"iphilevel", std::to_wstring(hilevel)),
                        CKeyValue(L"ipinhi", Text(inhi)), CKeyValue(L"ipprofiledefflg", L"1"),
                        CKeyValue(L"defbase", L"0")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return IdOf(store.CreateIntPos(route, object, pairs));
  }

  static std::wstring Text(double v) { return dw::FormatW(L"%.*f", 13, v); }
  double Attr(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttributeDouble(key, 0.0); }

  int32_t routeA = 0;
  int32_t routeB = 0;
  int32_t mainRange = 0;
  std::vector<int32_t> nodesA;
  std::vector<int32_t> spansA;
  std::vector<int32_t> spansB;
};

}  // namespace dw::test
