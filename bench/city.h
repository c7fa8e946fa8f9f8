#pragma once
// A city in one project, for the benchmarks and the measuring scripts that take a whole city to
// the program: webs of mixed shapes side by side, each with the branched web's catalogue and on
// every span an area set, a fixed inflow, an outflow and a change point.
//
// The shapes, in turn: a trunk of 8 spans with two laterals of 4 (16 spans), a comb (a trunk of 6
// spans with a tooth of one or two spans at each of its nodes, 15), a star (four routes of 3 spans
// meeting at the top of a route of 3, 15). The first web is a single route of 8 spans (named
// "W8", the web a one-web design is measured on); every 10,000 spans one main web of 330 spans (a
// trunk of 110 with a lateral of 10 at every 5th node of it), the rest of the spans in the small
// webs: some 15.3 spans a web.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/tests/branched_storm_web.h"

namespace dw::bench::city {

struct City {
  dw::branched::Web store;  // the project; its webId is the first web (W8)
  int32_t webs = 0;
  int32_t spans = 0;
};

class CCityBuilder {
 public:
  explicit CCityBuilder(CObjectManager& store) : m_store(store) {}

  // A new web named so, with the catalogue's web settings.
  int32_t Web(const std::wstring& name) {
    return Take(dw::branched::IdOf(m_store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", name)})), name);
  }
  // The web takes the routes from now on, named so.
  int32_t Take(int32_t webId, const std::wstring& name) {
    CWeb* web = m_store.GetWebObjectOriginal(webId);
    web->WriteSubAttribute(L"webname", name);
    web->WriteSubAttribute(L"wbsecgroupnamemain", L"G");
    web->WriteSubAttribute(L"wbsecgroupnamesub", L"G");
    web->WriteSubAttribute(L"wbtempcvflg", L"1");
    web->WriteSubAttribute(L"wbtempcv", L"1");
    web->WriteSubAttribute(L"wbminv", L"0.6");
    web->WriteSubAttribute(L"wbmaxv", L"3");
    web->WriteSubAttribute(L"wbstdv", L"1");
    m_webId = webId;
    m_routeNumber = 0;
    ++m_webs;
    return webId;
  }

  struct Node {
    int32_t id = 0;
    double ground = 10.0;
  };

  // The web's outlet: a node at 10 m.
  Node Outlet() {
    return Node{dw::branched::IdOf(m_store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"10.0000000000000")})),
                10.0};
  }

  // A route of n spans of the current web from `lower` upward, flowing into `connect` (0: the
  // web's flow end); its nodes from the lowest up, `lower` first.
  std::vector<Node> Route(int32_t connect, Node lower, int32_t n, int32_t* routeId = nullptr) {
    const int32_t id = dw::branched::IdOf(m_store.CreateRoute(
        m_webId, connect, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(++m_routeNumber))}));
    if (routeId != nullptr) *routeId = id;
    std::vector<Node> nodes{lower};
    for (int32_t k = n; k >= 1; --k) {
      Node upper;
      upper.ground = nodes.back().ground + 25.0 * 0.004;
      const std::wstring level = dw::FormatW(L"%.13f", upper.ground);
      upper.id = dw::branched::IdOf(m_store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", level)}));
      dw::branched::AddLoadedSpan(m_store, id, upper.id, nodes.back().id, k, level);
      nodes.push_back(upper);
      ++m_spans;
    }
    return nodes;
  }

  int32_t Webs() const { return m_webs; }
  int32_t Spans() const { return m_spans; }

 private:
  CObjectManager& m_store;
  int32_t m_webId = 0;
  int32_t m_routeNumber = 0;
  int32_t m_webs = 0;
  int32_t m_spans = 0;
};

// The city of about that many spans (at least the 8-span web and one main web).
inline City BuildCity(int32_t spans) {
  City city;
  city.store = dw::branched::NewWeb();
  CObjectManager& store = *city.store.store;
  CCityBuilder build(store);
  // The catalogue's web is the 8-span web.
  build.Take(city.store.webId, L"W8");
  build.Route(0, build.Outlet(), 8);
  const int32_t mains = std::max(1, spans / 10000);
  for (int32_t m = 0; m < mains; ++m) {
    build.Web(L"M" + std::to_wstring(m + 1));
    int32_t trunk = 0;
    const auto nodes = build.Route(0, build.Outlet(), 110, &trunk);
    for (std::size_t at = 5; at < nodes.size(); at += 5) build.Route(trunk, nodes[at], 10);
  }
  for (int32_t w = 0; build.Spans() < spans; ++w) {
    build.Web(L"S" + std::to_wstring(w + 1));
    int32_t trunk = 0;
    switch (w % 3) {
      case 0: {
        const auto nodes = build.Route(0, build.Outlet(), 8, &trunk);
        build.Route(trunk, nodes[3], 4);
        build.Route(trunk, nodes[6], 4);
        break;
      }
      case 1: {
        const auto nodes = build.Route(0, build.Outlet(), 6, &trunk);
        for (std::size_t at = 1; at < nodes.size(); ++at) build.Route(trunk, nodes[at], at % 2 == 0 ? 2 : 1);
        break;
      }
      default: {
        const auto nodes = build.Route(0, build.Outlet(), 3, &trunk);
        for (int32_t arm = 0; arm < 4; ++arm) build.Route(trunk, nodes.back(), 3);
        break;
      }
    }
  }
  city.webs = build.Webs();
  city.spans = build.Spans();
  return city;
}

// One layout area a web, in the web's order, each the whole web (no range of routes), in the
// output layout group "OUTPROFILE" (made when the project has none), the project's current
// layout, and the shipped sample longitudinal format ("sample.hxd", found in the program's form
// folder) named for webs of every disposal: the areas the Auto layout dialog shows and the
// automatic layout of every web lays out. Answers the group's id.
inline int32_t AddLayoutAreas(CObjectManager& store) {
  int32_t group = 0;
  if (const CProfilearang* kept = store.GetProfilearangObjectFromName(L"OUTPROFILE"))
    group = static_cast<int32_t>(kept->GetObjectId());
  else
    store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}, &group);
  if (CProject* project = store.GetProjectObjectOriginal()) {
    project->WriteSubAttribute(L"curparangname", L"OUTPROFILE");
    for (const wchar_t* key : {L"drawforms", L"drawformv", L"drawformr", L"drawformc", L"drawformvs", L"drawformvv"})
      project->WriteSubAttribute(key, L"sample.hxd");
  }
  dw::IdList webs;
  store.GetWebIdList(webs);
  int32_t order = 0;
  for (const int32_t web : webs)
    store.CreateProfilearea(group, {CKeyValue(L"order", std::to_wstring(++order)), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                    CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
  return group;
}

// One flow-report row a web, in the web's order, each the whole web, in the default flow-report
// layout "DEFSHEET" (made when the project has none), the project's current one: the rows the
// Output Flow Report dialog shows and the report of every web writes. Answers the layout's id.
inline int32_t AddFlowReportRows(CObjectManager& store) {
  int32_t layout = 0;
  dw::IdList layouts;
  store.GetSheetarangIdList(layouts);
  for (const int32_t id : layouts)
    if (const CSheetarang* kept = store.GetSheetarangObjectOriginal(id); kept != nullptr && kept->GetSubAttribute(L"sarangname") == L"DEFSHEET")
      layout = id;
  if (layout == 0)
    layout = dw::branched::IdOf(
        store.CreateSheetarang(dw::KeyValueArray{CKeyValue(L"sarangname", L"DEFSHEET"), CKeyValue(L"sarangtype", L"0")}));
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"cursarangname", L"DEFSHEET");
  dw::IdList webs;
  store.GetWebIdList(webs);
  int32_t order = 0;
  for (const int32_t web : webs)
    dw::branched::Made(store.CreateSheetarea(
        layout, dw::KeyValueArray{CKeyValue(L"order", std::to_wstring(++order)), CKeyValue(L"sareawebid", std::to_wstring(web)),
                                  CKeyValue(L"sareastrouteid", L"0"), CKeyValue(L"sareaendrouteid", L"0")}));
  return layout;
}

// The storm webs' drawing format and flow-report form the shipped ones, by their bare names (the
// program finds them in its form and format folders).
inline void UseShippedForms(CObjectManager& store) {
  CProject* project = store.GetProjectObjectOriginal();
  project->WriteSubAttribute(L"drawformr", L"sample.hxd");
  project->WriteSubAttribute(L"sheetformr", L"flow_storm.xls");
}

}  // namespace dw::bench::city
