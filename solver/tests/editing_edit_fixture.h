#pragma once
// The editing fixture with a third route "P" of five spans for the dividing and connecting
// operations, flowing into nothing:
//
//   P:  p0 --20-- p1 --15-- p2 --5-- p3 --40-- p4 --10-- p5
//
// Every span of P has the section D300, inverts falling 0.01 per metre from 10.0 at p0, ground
// levels 12.0 at every node, span orders 101-105 and node orders 201-206. The helpers run each
// operation in a store transaction that they abort on false, as the main program does.
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "solver/editing/div_uni_info.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {

class EditingEditTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    routeP = Route(L"P");
    store.GetRouteObjectOriginal(routeP)->WriteSubAttribute(L"order", L"3");
    for (int32_t i = 0; i < 6; ++i) {
      nodesP.push_back(GroundNode(12.0));
      store.GetNodeObjectOriginal(nodesP.back())->WriteSubAttribute(L"order", std::to_wstring(201 + i));
    }
    spansP = Chain(routeP, nodesP, {20.0, 15.0, 5.0, 40.0, 10.0}, {12.0, 12.0, 12.0, 12.0, 12.0});
    double invert = 10.0;
    for (size_t i = 0; i < spansP.size(); ++i) {
      CSpan* s = Stored(spansP[i]);
      const double length = Attr(s, L"splength");
      s->WriteSubAttribute(L"spsecrecname", L"D300");
      s->WriteSubAttribute(L"spslant", L"10");
      s->WriteSubAttribute(L"uppercentinv", Text(invert));
      invert -= 0.01 * length;
      s->WriteSubAttribute(L"lowercentinv", Text(invert));
      s->WriteSubAttribute(L"order", std::to_wstring(101 + i));
    }
  }

  // Figures to 3 decimals, and every span of the web a D300 pipe lying `depth` deep at both ends.
  void SectionsAtDepth(double depth) {
    IdList figs;
    store.GetCalcfigIdList(web, figs);
    CPipeObject* digits = store.GetCalcfigObjectOriginal(figs.front());
    for (const wchar_t* key : {L"cfpdepthfig", L"cfcoverfig"}) digits->WriteSubAttribute(key, L"3");
    for (const std::vector<int32_t>* route : {&spansA, &spansB, &spansP}) {
      for (const int32_t id : *route) {
        Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
        Depths(id, depth, depth);
      }
    }
  }
  // Depths at both ends against a ground of 12.0 (the bottom wall of D300 is 0.03).
  void Depths(int32_t span, double upper, double lower) {
    Stored(span)->WriteSubAttribute(L"uppercentinv", Text(12.0 - upper + 0.03));
    Stored(span)->WriteSubAttribute(L"lowercentinv", Text(12.0 - lower + 0.03));
  }

  // Runs the operation as the main program does: inside a transaction, aborted on false.
  template <class Operation>
  bool InTransaction(Operation operation) {
    store.BeginTransaction();
    const bool done = operation();
    if (done) store.CommitTransaction();
    else store.AbortTransaction();
    return done;
  }
  bool DivideSpan(int32_t span, double distance) {
    return InTransaction([&] { return engine.DivideSpan(&store, span, distance, &info); });
  }
  bool ConnectSpan(const IdList& spans) {
    return InTransaction([&] { return engine.ConnectSpan(&store, spans, &info); });
  }
  bool DivideRoute(int32_t route, int32_t spanNo) {
    return InTransaction([&] { return engine.DivideRoute(&store, route, spanNo, &info); });
  }
  bool ConnectRoute(int32_t route) {
    return InTransaction([&] { return engine.ConnectRoute(&store, route, &info); });
  }

  // Whether the last line shown carries the text of the message id.
  bool LastShown(uint32_t id) const {
    return !pane.shownTexts.empty() &&
           pane.shownTexts.back().find(dw::solver::LoadSolverString(id)) != std::wstring::npos;
  }
  IdList RouteSpans(int32_t route) {
    IdList spans;
    store.GetSortSpanInRoute(route, spans, false);
    return spans;
  }
  int32_t Int(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttributeInt(key, 0); }
  static bool Holds(const IdList& list, int32_t id) {
    for (const int32_t v : list)
      if (v == id) return true;
    return false;
  }

  int32_t routeP = 0;
  std::vector<int32_t> nodesP;
  std::vector<int32_t> spansP;
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimEx engine;
  _DIVUNIINFO info;
};

}  // namespace dw::test
