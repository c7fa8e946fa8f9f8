#pragma once
// The branched storm web the design scan is measured and held on (the design benchmarks and the
// test of the designed results): a catalogue of circular pipes from 300 to 3,000 mm, a main
// route of half the spans and a branch of 10 spans every 10 spans, and on every span an area
// set, a fixed inflow, an outflow and a change point. Header-only, without the test framework,
// so that the benchmarks include it too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::branched {

// A create that fails stops the program: every figure or comparison after it would mean nothing.
template <class T>
T* Made(T* record) {
  if (record == nullptr) {
    std::fprintf(stderr, "a create of the branched web failed\n");
    std::exit(1);
  }
  return record;
}

inline int32_t IdOf(const CPipeObject* record) { return static_cast<int32_t>(dw::ObjectIdOf(*Made(record))); }

// A defaults set for every kind (the store's creates fail for a kind without one), installed as
// the process's manager.
inline void InstallDefaults() {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
    const std::wstring& element = objectdata::Type2Name(kind);
    auto set = std::make_unique<CObDefault>(objectdata::Name2Type(element), element);
    set->GetSubattribute().SetAt(L"def", element);
    defaults->GetDefList().push_back(std::move(set));
  }
  CObjectManager owner;
  owner.ReSetDefManager(defaults);
}

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t webId = 0;
  int32_t oneSpan = 0;
};

// Roughness 0.013, a 10 % capacity margin and gradients of 1 to 50 per mille (standard 3) for
// every size; velocities of 0.6 to 3 m/s (1 m/s the standard); a minimum cover of 1 m.
inline void Catalogue(CObjectManager& store, int32_t webId) {
  const double pi = 3.14159265358979;
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")}));
  Made(store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                                CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                                CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1"),
                                                CKeyValue(L"qrtimein", L"7")}));
  Made(store.CreateManHole(dw::KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"1")}));
  Made(store.CreateSectGroup(dw::KeyValueArray{CKeyValue(L"sgname", L"G")}));
  int32_t order = 0;
  for (int32_t mm : {300, 450, 600, 800, 1000, 1200, 1500, 2000, 2400, 3000}) {
    const std::wstring name = L"D" + std::to_wstring(mm);
    const std::wstring key = L"K" + name;
    const double d = mm / 1000.0;
    Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", key), CKeyValue(L"sewdepth", L"80")}));
    CPipe* pipe = Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", name),
                                                          CKeyValue(L"pedia", dw::FormatW(L"%.3f", d)),
                                                          CKeyValue(L"pethick", L"0.05"),
                                                          CKeyValue(L"pesectionkey", key)}));
    for (const wchar_t* k : {L"pewamng", L"pewaktr"}) pipe->WriteSubAttributeDouble(k, pi * d * d / 4.0, 13);
    for (const wchar_t* k : {L"pewpmng", L"pewpktr"}) pipe->WriteSubAttributeDouble(k, pi * d, 13);
    pipe->WriteSubAttributeInt(L"perate", 1);
    pipe->WriteSubAttributeDouble(L"penv", 0.013, 13);
    for (const wchar_t* k : {L"penewmarginmng", L"penewmarginktr"}) pipe->WriteSubAttribute(k, L"10");
    for (const wchar_t* k : {L"peminslantmng", L"peminslantktr"}) pipe->WriteSubAttribute(k, L"1");
    for (const wchar_t* k : {L"pemaxslantmng", L"pemaxslantktr"}) pipe->WriteSubAttribute(k, L"50");
    for (const wchar_t* k : {L"pestdslantmng", L"pestdslantktr"}) pipe->WriteSubAttribute(k, L"3");
    Made(store.CreateSectGroupRec(dw::KeyValueArray{CKeyValue(L"srsecgroupname", L"G"),
                                                    CKeyValue(L"srsectionkey", key),
                                                    CKeyValue(L"order", std::to_wstring(++order))}));
  }
  CWeb* web = store.GetWebObjectOriginal(webId);
  web->WriteSubAttribute(L"wbsecgroupnamemain", L"G");
  web->WriteSubAttribute(L"wbsecgroupnamesub", L"G");
  web->WriteSubAttribute(L"wbtempcvflg", L"1");
  web->WriteSubAttribute(L"wbtempcv", L"1");
  web->WriteSubAttribute(L"wbminv", L"0.6");
  web->WriteSubAttribute(L"wbmaxv", L"3");
  web->WriteSubAttribute(L"wbstdv", L"1");
}

// An empty project with one web "W" and the catalogue above.
inline Web NewWeb() {
  InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"timestepcalc", L"5")});
  web.webId = IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  Catalogue(store, web.webId);
  return web;
}

// A span of 25 m numbered `k` from `upper` to `lower` of the route, of D600 designed by QR1, with
// ground level `level`; on it an area set, a fixed inflow, an outflow and a ground-level change
// point at mid-span. Returns the span's id.
inline int32_t AddLoadedSpan(CObjectManager& store, int32_t routeId, int32_t upper, int32_t lower, int32_t k,
                             const std::wstring& level) {
  const int32_t id = IdOf(store.CreateSpanNoarea(
      upper, lower, routeId,
      dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25.0000000000000"),
                        CKeyValue(L"spslant", dw::FormatW(L"%.13f", 2.0 + (k % 7) * 0.5)),
                        CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"QR1"),
                        CKeyValue(L"spcvtype", L"1"), CKeyValue(L"spveloctype", L"0"), CKeyValue(L"newgl", level)}));
  const std::wstring number = std::to_wstring(k);
  Made(store.CreateAreaSet(id, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.01")}));
  Made(store.CreateFixInq(routeId, dw::KeyValueArray{CKeyValue(L"fxspannum", number), CKeyValue(L"fxinq", L"0.0001")}));
  Made(store.CreateOutq(routeId, dw::KeyValueArray{CKeyValue(L"oqspannum", number), CKeyValue(L"oqoutq", L"0.00001")}));
  Made(store.CreateGlChange(routeId, dw::KeyValueArray{CKeyValue(L"glspannum", number),
                                                      CKeyValue(L"glindist", L"12.5000000000000"),
                                                      CKeyValue(L"gldistdir", L"0"), CKeyValue(L"gltype", L"0")}));
  return id;
}

// The shape the store's indexes are measured on: a main route of half the spans, and a branch
// of 10 spans joining every 10th node of it; on every span an area set, a fixed inflow, an
// outflow and a ground-level change point at mid-span. Ground rises 4 per mille upstream.
inline Web BuildBranched(int32_t spans) {
  Web web = NewWeb();
  CObjectManager& store = *web.store;
  const auto addSpan = [&](int32_t routeId, int32_t upper, int32_t lower, int32_t k, const std::wstring& level) {
    const int32_t id = AddLoadedSpan(store, routeId, upper, lower, k, level);
    if (web.oneSpan == 0) web.oneSpan = id;
  };
  const int32_t mainSpans = spans / 2;
  const int32_t mainRoute = IdOf(store.CreateRoute(web.webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", L"1")}));
  // The main route from its outlet upward; its spans are numbered from the top.
  std::vector<int32_t> mainNodes{IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"10.0000000000000")}))};
  std::vector<double> mainGround{10.0};
  for (int32_t k = mainSpans; k >= 1; --k) {
    const double level = mainGround.back() + 25.0 * 0.004;
    const std::wstring text = dw::FormatW(L"%.13f", level);
    const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", text)}));
    addSpan(mainRoute, upper, mainNodes.back(), k, text);
    mainNodes.push_back(upper);
    mainGround.push_back(level);
  }
  int32_t routeNumber = 1;
  for (std::size_t at = 10; at < mainNodes.size() && routeNumber * 10 < spans - mainSpans + 10; at += 10) {
    const int32_t routeId = IdOf(store.CreateRoute(
        web.webId, mainRoute, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(++routeNumber))}));
    int32_t lower = mainNodes[at];
    double ground = mainGround[at];
    for (int32_t k = 10; k >= 1; --k) {
      ground += 25.0 * 0.004;
      const std::wstring text = dw::FormatW(L"%.13f", ground);
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", text)}));
      addSpan(routeId, upper, lower, k, text);
      lower = upper;
    }
  }
  return web;
}

// The branched web with the aid judgement of every span on: on every span an area inflow and an
// area outflow, each with one area set (listed along the route from its top, as an engineer
// enters them), thresholds that every pipe and flow pass so that the area decides, and the
// area-set flag on (every span judged by the areas above it in its route and in every route
// upstream) or off (the first span of each route judged, the rest inheriting).
inline Web BuildBranchedAid(int32_t spans, bool areaSetFlag) {
  Web web = BuildBranched(spans);
  CObjectManager& store = *web.store;
  dw::IdList routes;
  store.GetRouteIdList(web.webId, routes);
  for (int32_t routeId : routes) {
    dw::IdList routeSpans;
    store.GetSpanIdList(routeId, routeSpans);
    for (int32_t spanId : routeSpans) {
      const std::wstring number = store.GetSpanObjectOriginal(spanId)->GetSubAttribute(L"spno");
      CAreaInq* in = Made(store.CreateAreaInq(routeId, dw::KeyValueArray{CKeyValue(L"arspannum", number),
                                                                         CKeyValue(L"artlsetflg", L"5"),
                                                                         CKeyValue(L"order", number)}));
      dw::IdList sets;
      store.GetInareasetIdList(IdOf(in), sets);
      for (int32_t id : sets) {
        CInareaset* set = store.GetInareasetObjectOriginal(id);
        set->WriteSubAttribute(L"iasratiosetnum", L"1");
        set->WriteSubAttribute(L"iasarea", L"0.003");
      }
      CAreaOutq* out = Made(store.CreateAreaOutq(routeId, dw::KeyValueArray{CKeyValue(L"aospannum", number),
                                                                            CKeyValue(L"order", number)}));
      sets.clear();
      store.GetOutareasetIdList(IdOf(out), sets);
      for (int32_t id : sets) {
        COutareaset* set = store.GetOutareasetObjectOriginal(id);
        set->WriteSubAttribute(L"oasratiosetnum", L"1");
        set->WriteSubAttribute(L"oasarea", L"0.001");
      }
    }
  }
  CWeb* w = store.GetWebObjectOriginal(web.webId);
  w->WriteSubAttribute(L"aidflg", L"1");
  w->WriteSubAttribute(L"aidinareaflg", L"0");
  w->WriteSubAttribute(L"aidfai", L"10");
  w->WriteSubAttribute(L"aidqr", L"1000");
  // With area sets the spans near the tops of the routes fall under it and those lower down not;
  // without, the first span of the main route (its whole area taken off) falls under it and the
  // branches' not.
  w->WriteSubAttribute(L"aidarea", areaSetFlag ? L"0.5" : L"-1");
  w->WriteSubAttribute(L"wbareasetflg", areaSetFlag ? L"1" : L"0");
  return web;
}

// Every span of the web to the design mode (the scan takes each route's from its first span).
inline void SetMode(Web& web, int32_t simType) {
  dw::IdList spans;
  web.store->GetSpanFromWeb(web.webId, spans);
  for (int32_t id : spans) web.store->GetSpanObjectOriginal(id)->WriteSubAttributeInt(L"simtype", simType);
}

}  // namespace dw::branched
