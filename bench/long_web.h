#pragma once
// A long web for the page benchmarks: one route of `spans` spans with 5 ground-level change
// points a span and a crossing every third span, five range-value rows (a band text on every
// span), a lateral every other span (in a vacuum web, disposal type 4, an access hole and a
// section valve on every span instead), a one-span route joining at every tenth manhole, a
// section, a calculation style and an area set on every span, the profile fixture's format with
// inflow leaders, and the layout group "OUTPROFILE" with one row a page of 20 spans. Built once per
// size. The change points and area sets start from the shipped defaults file, as the grids they are
// entered in start a new record, so they carry the attributes a project written by the programs
// carries.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing/tests/drawing_fixture.h"
#include "keeper/files/ob_def_manager.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace dw::bench {

inline constexpr int kSpansPerPage = 20;

// The long web's format: the profile fixture's with inflow leaders and their font, the web's
// figures and five range-value rows.
inline void WriteLongWebFormat(CObjectManager& store, int32_t web) {
  using dw::drawing::test::WriteAll;
  dw::drawing::test::WriteProfileFormat(store);
  WriteAll(const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()),
           {{L"lleadon", L"1"}, {L"lleaddraw", L"1"}, {L"lleadtext", L"1"}, {L"lleadinvon", L"1"},
            {L"lleadwidgap", L"4"}, {L"lleadhigap", L"3"}, {L"comittype", L"1"}, {L"comitleng", L"4"}});
  // The inflow leaders' font.
  dw::drawing::test::AddFont(store, {{L"dfttype", L"10"}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2"},
                                     {L"dftlgap", L"2.5"}, {L"dftjisscl", L"1"}, {L"dfthpos", L"0"},
                                     {L"dftvpos", L"0"}});
  dw::drawing::test::AddFigures(store, web, {{L"dfroutelenfig", L"2"}, {L"dfspanlenfig", L"2"}, {L"dfslfig", L"1"}});
  int order = 0;
  for (const wchar_t* type : {L"2", L"6", L"7", L"4", L"35"}) {
    store.CreateDrawsecinfodat(dw::CAttributeMap());
    auto* item = store.GetDrawsecinfodatObjectOriginal(store.GetCurrentObjectId());
    item->SetSubAttribute(dw::CAttributeMap());
    WriteAll(item, {{L"order", std::to_wstring(++order).c_str()}, {L"dsidtype", type}, {L"dsiddathi", L"5"},
                    {L"dsidname", L"IPAGothic"}, {L"dsidsize", L"2.5"}, {L"dsidlgap", L"3.5"}, {L"dsidtdir", L"0"}});
  }
}

// A band block on the long web's format: the planned ground, invert, cover and excavation depth
// at every manhole, then added and manhole distance, pipe length, route distance, route number,
// pipe size, slope, gradient line and the describe band, each drawn as a band object (the depth
// as the depth curve), with the web's figures of what they show.
inline void AddLongWebBands(CObjectManager& store, int32_t web) {
  using dw::drawing::test::WriteAll;
  struct Band {
    const wchar_t *type, *mode, *title, *unit;
    dw::drawing::test::Attributes keys;
  } const bands[] = {
      {L"10", L"2", L"計画地盤高", L"m", {{L"dbdgcin", L"1"}, {L"dbdkdin", L"0"}}},
      {L"13", L"2", L"管底高", L"m", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"12", L"2", L"土被り", L"m", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"19", L"1", L"掘削深", L"m", {{L"dbdflg2", L"1"}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"8", L"2", L"追加距離", L"", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"7", L"2", L"単距離", L"", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"9", L"2", L"管延長", L"", {{L"dbdgcin", L"0"}}},
      {L"6", L"2", L"路線延長", L"", {{L"dbdgcin", L"0"}}},
      {L"2", L"2", L"路線番号", L"", {{L"dbdflg1", L"0"}, {L"dbdrttype", L"2"}, {L"dbdrtwsize", L"8"}, {L"dbdrthsize", L"5"}}},
      {L"3", L"2", L"管径", L"", {{L"dbdflg1", L"2"}}},
      {L"4", L"2", L"勾配", L"", {{L"dbdflg1", L"3"}}},
      {L"42", L"2", L"勾配線", L"", {{L"dbdflg1", L"1"}, {L"dbdflg5", L"0"}}},
      {L"1", L"2", L"管渠", L"", {{L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg5", L"2"}, {L"dbdflg3", L"2"},
                                  {L"dbdflg8", L"1"}, {L"dbdaveflg", L"2"}, {L"dbdrttype", L"0"}, {L"dbdrtwsize", L"4"},
                                  {L"dbdrthsize", L"3"}}},
  };
  int order = 0;
  for (const Band& b : bands) {
    CDrawbeltdat* band = dw::drawing::test::AddBelt(
        store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", b.type}, {L"dbddrawmode", b.mode},
                {L"dbddathi", L"5"}, {L"dbdgaphi", L"0"}, {L"dbdtltext", b.title}, {L"dbduttext", b.unit},
                {L"dbdtldir", L"0"}, {L"dbdtlvtr", L"0"}, {L"dbdtlname", L"IPAGothic"}, {L"dbdbtlsize", L"2.5"},
                {L"dbdtllgap", L"3.5"}, {L"dbdtlhpos", L"1"}, {L"dbddtvtr", L"0"}, {L"dbddtname", L"IPAGothic"},
                {L"dbdbdtsize", L"2.5"}, {L"dbddtlgap", L"3.5"}, {L"dbddtdir", L"0"}, {L"dbddtmline", L"1"},
                {L"dbddtumline", L"1"}, {L"dbddtcline", L"1"}, {L"dbdmmin", L"1"}});
    WriteAll(band, b.keys);
    for (const wchar_t* flag : {L"dbdtlbline", L"dbdtltline", L"dbdtllline", L"dbdtlrline", L"dbdbkbline",
                                L"dbdbktline", L"dbddtbline", L"dbddttline", L"dbddtlline", L"dbddtrline"})
      band->WriteSubAttribute(flag, L"1");
  }
  dw::drawing::test::AddFigures(store, web, {{L"dfaddlenfig", L"2"}, {L"dfdhfig", L"2"}, {L"dfcoverfig", L"2"},
                                             {L"dfpdepthfig", L"2"}});
}

// The store's defaults for as long as the scope lives: the shipped defaults file's for the kinds
// a person enters in the grids of a route (ground change points and area sets), which start every
// new record from them, and an empty set for every other kind.
class GridDefaultsScope {
 public:
  explicit GridDefaultsScope(CObjectManager& store) : m_store(store) {
    auto* manager = new CObDefManager;
    std::wstring message;
    if (!manager->ReadDefFile(L"" DW_SHIPPED_DEFAULTS, message)) {
      std::fprintf(stderr, "the defaults file was not read: %ls\n", message.c_str());
      std::abort();
    }
    const dw::CAttributeMap none;
    dw::CAttributeMap found;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
      const std::wstring& element = objectdata::Type2Name(kind);
      if (element == L"glchange" || element == L"areaset") continue;
      if (manager->GetDefValue(element, found))
        manager->SetDefValue(element, none);
      else
        manager->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind), element));
    }
    m_store.ReSetDefManager(manager);
  }
  ~GridDefaultsScope() { m_store.ReSetDefManager(new CObDefManager); }
  GridDefaultsScope(const GridDefaultsScope&) = delete;
  GridDefaultsScope& operator=(const GridDefaultsScope&) = delete;

 private:
  CObjectManager& m_store;
};

struct LongWeb {
  CObjectManager store;
  GridDefaultsScope defaults{store};
  int32_t group = 0;
  int pages = 0;

  // With `bands`, the format also has the band block of AddLongWebBands (added last, so that the
  // other records keep their ids).
  explicit LongWeb(int spans, bool vacuum = false, bool bands = false) {
    using dw::drawing::test::WriteAll;
    store.CreateProject({CKeyValue(L"projectname", L"bench")});
    const int32_t web = dw::ObjectIdOf(*store.CreateWeb(vacuum ? 4 : 0, {CKeyValue(L"webname", L"Long")}));
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    std::vector<int32_t> nodes;
    for (int i = 0; i <= spans; ++i) nodes.push_back(dw::ObjectIdOf(*store.CreateNode({})));
    std::vector<int32_t> ids = dw::drawing::test::AddRouteSpans(store, route, nodes, 40.0, 38.0);
    // The outfall's ground, where the spans' grounds leave off (a manhole without one stands at
    // level 0, and the last page's level scale would run from the web's lowest level up to it).
    WriteAll(store.GetNodeObjectOriginal(nodes.back()),
             {{L"ndnewgl", dw::drawing::test::Num(40.0 - 0.4 * spans).c_str()},
              {L"ndoldgl", dw::drawing::test::Num(40.0 - 0.4 * spans - 0.2).c_str()}});
    const int32_t facility = dw::ObjectIdOf(*store.CreateInters({CKeyValue(L"intname", L"Main")}));
    for (int i = 0; i < spans; ++i) {
      for (int p = 0; p < 5; ++p)
        store.CreateGlChange(route, {CKeyValue(L"glspannum", std::to_wstring(i + 1)),
                                     CKeyValue(L"glindist", std::to_wstring(4 + 5 * p)),
                                     CKeyValue(L"glelev", L"39.5"), CKeyValue(L"gltype", std::to_wstring(p % 3))});
      if (i % 3 == 0)
        store.CreateIntPos(route, facility,
                           {CKeyValue(L"ipspannum", std::to_wstring(i + 1)), CKeyValue(L"ipindist", L"14"),
                            CKeyValue(L"ipdrawflg", L"1")});
      const std::wstring spanId = std::to_wstring(ids[static_cast<size_t>(i)]);
      if (vacuum) {
        store.CreateOhaul({CKeyValue(L"ohspid", spanId), CKeyValue(L"ohdist", L"5")});
        store.CreateSecvalve({CKeyValue(L"svspid", spanId), CKeyValue(L"svdist", L"12")});
      } else if (i % 2 == 0) {
        store.CreateLateral(route, {CKeyValue(L"laspannum", std::to_wstring(i + 1)), CKeyValue(L"laindist", L"8"),
                                    CKeyValue(L"ladrawflg", L"1"), CKeyValue(L"lasecrecname", L"D200")});
      }
      store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", spanId), CKeyValue(L"dbttxnum", L"1"),
                                   CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"5"),
                                   CKeyValue(L"dbtenddist", L"17"), CKeyValue(L"dbttext", L"Road")});
    }
    // A one-span route joining the trunk at every tenth manhole.
    for (int i = 10; i < spans; i += 10) {
      const int32_t branch = dw::ObjectIdOf(
          *store.CreateRoute(web, route, {CKeyValue(L"routenum", L"1-" + std::to_wstring(i / 10))}));
      const int32_t top = dw::ObjectIdOf(*store.CreateNode({}));
      for (int32_t id : dw::drawing::test::AddRouteSpans(store, branch, {top, nodes[static_cast<size_t>(i)]}, 41.0, 39.0))
        ids.push_back(id);
    }
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"seattib", L"0"), CKeyValue(L"seplanetext", L"600")});
    for (const wchar_t* name : {L"D600", L"D200"})
      store.CreatePipe({CKeyValue(L"pename", name), CKeyValue(L"pedia", name[1] == L'6' ? L"0.6" : L"0.2"),
                        CKeyValue(L"pethick", L"0.05"), CKeyValue(L"pesectionkey", L"FP")});
    for (int32_t id : ids) {
      WriteAll(store.GetSpanObjectOriginal(id),
               {{L"calcstylename", L"SV1"}, {L"spsecrecname", L"D600"}, {L"spslant", L"4.0"}});
      store.CreateAreaSet(id, {CKeyValue(L"asarea", L"0.05"), CKeyValue(L"ashouser", L"4")});
    }
    WriteLongWebFormat(store, web);
    group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    pages = spans / kSpansPerPage;
    for (int p = 0; p < pages; ++p)
      store.CreateProfilelayout(
          group, {CKeyValue(L"order", std::to_wstring(p + 1)), CKeyValue(L"ploutpage", std::to_wstring(p + 1)),
                  CKeyValue(L"ploutstspid", std::to_wstring(ids[static_cast<size_t>(p * kSpansPerPage)])),
                  CKeyValue(L"ploutendspid", std::to_wstring(ids[static_cast<size_t>(p * kSpansPerPage + kSpansPerPage - 1)])),
                  CKeyValue(L"ploutstpos", L"40"), CKeyValue(L"ploutdrawleng", L"360"),
                  CKeyValue(L"ploutendpos", L"400"), CKeyValue(L"ploutdlhi", L"30")});
    if (bands) AddLongWebBands(store, web);
  }
};

inline LongWeb& WebOf(int spans, bool vacuum = false, bool bands = false) {
  static std::map<std::tuple<int, bool, bool>, std::unique_ptr<LongWeb>> webs;
  auto& web = webs[{spans, vacuum, bands}];
  if (!web) web = std::make_unique<LongWeb>(spans, vacuum, bands);
  return *web;
}

}  // namespace dw::bench
