// Obstacle avoidance of one span with 0, 50 and 500 crossing facilities: the parallel shift down
// until the span passes under every crossing it touches, from the same start each time, and the
// search for the first avoidable conflict (one sorted band list per call). Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

using dw::bench::InstallDefaults;

// One 100 m span of a 300 mm pipe from 10.0 down to 9.5, crossed by `count` facilities spread
// along it at levels that the pipe touches here and there.
struct Crossed {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t spanId = 0;
  std::vector<std::unique_ptr<CIntPos>> crossings;
  std::vector<std::unique_ptr<CInters>> facilities;
};

Crossed Build(int32_t count) {
  InstallDefaults();
  Crossed c;
  CObjectManager& store = *c.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"defsv", L"SV1"), CKeyValue(L"timestepcalc", L"5")});
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1")}));
  Made(store.CreateSvperarea(dw::KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD300")}));
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"),
                                          CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"KD300")}));
  const int32_t webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  const int32_t routeId = IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", L"1")}));
  const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
  const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{}));
  c.spanId = IdOf(store.CreateSpan(upper, lower, routeId,
                                   dw::KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"100"),
                                                     CKeyValue(L"spslant", L"5"), CKeyValue(L"spsecrecname", L"D300"),
                                                     CKeyValue(L"calcstylename", L"SV1")}));
  for (int32_t i = 0; i < count; ++i) {
    auto facility = std::make_unique<CInters>();
    facility->WriteSubAttribute(L"shape", L"3");
    facility->WriteSubAttribute(L"itwidth", L"0.3");
    facility->WriteSubAttribute(L"itheight", L"0.2");
    facility->WriteSubAttribute(L"itrow", L"1");
    facility->WriteSubAttribute(L"itcol", L"1");
    auto crossing = std::make_unique<CIntPos>();
    const double at = 100.0 * (i + 0.5) / count;
    // Bottoms between 9.0 and 10.5 in a scattered order.
    const double bottom = 9.0 + 1.5 * ((i * 37) % 101) / 100.0;
    crossing->WriteSubAttribute(L"ipdist", dw::FormatW(L"%.13f", at));
    crossing->WriteSubAttribute(L"ipinv", dw::FormatW(L"%.13f", bottom));
    crossing->WriteSubAttribute(L"iptgap", L"0.1");
    crossing->WriteSubAttribute(L"ipbgap", L"0.1");
    crossing->WriteSubAttribute(L"widthdefflg", L"1");
    crossing->WriteSubAttribute(L"ipprofiledefflg", L"1");
    c.crossings.push_back(std::move(crossing));
    c.facilities.push_back(std::move(facility));
  }
  return c;
}

Crossed& CrossedOf(int32_t count) {
  static std::map<int32_t, Crossed> built;
  auto it = built.find(count);
  if (it == built.end()) it = built.emplace(count, Build(count)).first;
  return it->second;
}

bool Load(Crossed& c, CSpanCale& span) {
  if (span.SpanCaleInit(c.store.get(), nullptr, c.spanId, false, false) != 1) return false;
  span.GetlstInterPosSpan()->clear();
  span.GetlstIntersSpan()->clear();
  for (size_t i = 0; i < c.crossings.size(); ++i) {
    span.GetlstInterPosSpan()->push_back(c.crossings[i].get());
    span.GetlstIntersSpan()->push_back(c.facilities[i].get());
  }
  return true;
}

void BM_ShiftDownUnderCrossings(benchmark::State& state) {
  Crossed& c = CrossedOf(static_cast<int32_t>(state.range(0)));
  CSpanCale span;
  if (!Load(c, span)) {
    state.SkipWithError("set-up failed");
    return;
  }
  CProfileSim engine;
  engine.SetStore(c.store.get());
  int32_t moved = 0;
  double end = 0.0;
  for (auto _ : state) {
    span.SetUpperCentInv(10.0);
    span.SetLowCentInv(9.5);
    if (engine.PathInter(&span, 0, &moved) != 1) {
      state.SkipWithError("the span could not be placed");
      break;
    }
    end = span.GetUpperCentInv();
  }
  state.counters["upper invert"] = end;
  state.SetItemsProcessed(state.iterations() * state.range(0));  // crossings weighed per second
}

void BM_FirstAvoidableConflict(benchmark::State& state) {
  Crossed& c = CrossedOf(static_cast<int32_t>(state.range(0)));
  CSpanCale span;
  if (!Load(c, span)) {
    state.SkipWithError("set-up failed");
    return;
  }
  span.SetUpperCentInv(10.0);
  span.SetLowCentInv(9.5);
  CProfileSim engine;
  engine.SetStore(c.store.get());
  int32_t kind = 0, objectId = 0, crossId = 0;
  for (auto _ : state) benchmark::DoNotOptimize(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, true, true));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ShiftDownUnderCrossings)->Arg(0)->Arg(50)->Arg(500);
BENCHMARK(BM_FirstAvoidableConflict)->Arg(0)->Arg(50)->Arg(500);
