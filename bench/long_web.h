#pragma once
// A long web for the page benchmarks: one route of `spans` spans with 5 ground-level change
// points a span and a crossing every third span, five range-value rows (a band text on every
// span), a lateral every other span (in a vacuum web, disposal type 4, an access hole and a
// section valve on every span instead), a one-span route joining at every tenth manhole, a
// section, a calculation style and an area set on every span, the profile fixture's format with
// inflow leaders, and the layout group "OUTPROFILE" with one row a page of 20 spans. Built once per
// size. The change points and area sets start from the shipped defaults file, as the grids they are
// entered in start a new record, so they carry the attributes a project written by the programs
// carries. The values are those of a surveyed and designed web, not repeated defaults: every trunk
// span its own length (25 to 35 m) and levels, every manhole its number, station and grounds, every
// change point its distance, level and station, every crossing, lateral and band text its own
// distances, every area set its area and houses (some 453,000 distinct values on 26,000 spans).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/text/format.h"
#include "drawing/tests/drawing_fixture.h"
#include "keeper/files/ob_def_manager.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace dw::bench {

inline constexpr int kSpansPerPage = 20;

// A fraction in [0, 1) that stands for the survey's spread: the same for the same (item, what),
// unrelated between neighbours.
inline double Jitter(int item, int what) {
  uint64_t x = (static_cast<uint64_t>(static_cast<uint32_t>(item)) << 8 | static_cast<uint32_t>(what)) + 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  x ^= x >> 31;
  return static_cast<double>(x >> 11) / 9007199254740992.0;
}
using dw::drawing::test::Num;  // a level or distance to the millimetre
inline std::wstring Num2(double v) { return dw::FormatW(L"%.2f", v); }
// A station as the survey names it: 20-metre stations and the metres beyond, "No.12+3.45".
inline std::wstring StationText(double metres) {
  const double whole = std::floor(metres / 20.0);
  return dw::FormatW(L"No.%.0f+%.2f", whole, metres - 20.0 * whole);
}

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
    // The trunk's spans, each of its own length and levels, and its manholes' numbers, stations
    // (the distance from the top manhole as "No.<20 m stations>+<metres>") and grounds.
    std::vector<int32_t> ids;
    std::vector<double> lengths, grounds;
    double station = 0;
    for (int i = 0; i <= spans; ++i) {
      const double gl = 40.0 - 0.4 * i + 0.08 * Jitter(i, 0);
      grounds.push_back(gl);
      WriteAll(store.GetNodeObjectOriginal(nodes[static_cast<size_t>(i)]),
               {{L"mholeno", std::to_wstring(i + 1).c_str()}, {L"ndstationno", StationText(station).c_str()},
                {L"ndnewgl", Num(gl).c_str()}, {L"ndoldgl", Num(gl - 0.15 - 0.1 * Jitter(i, 1)).c_str()}});
      if (i == spans) break;
      const double length = 25.0 + std::floor(1000.0 * Jitter(i, 2)) / 100.0;
      const double inv = 38.0 - 0.15 * (i + 1) + 0.02 * Jitter(i, 3);
      lengths.push_back(length);
      station += length;
      ids.push_back(dw::ObjectIdOf(*store.CreateSpanNoarea(
          nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(i) + 1], route,
          {CKeyValue(L"splength", Num2(length)), CKeyValue(L"newgl", Num(gl)), CKeyValue(L"oldgl", Num(gl - 0.2)),
           CKeyValue(L"uppercentinv", Num(inv + 0.15)), CKeyValue(L"lowercentinv", Num(inv)),
           CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"spno", std::to_wstring(i + 1))})));
    }
    const int32_t facility = dw::ObjectIdOf(*store.CreateInters({CKeyValue(L"intname", L"Main")}));
    station = 0;
    for (int i = 0; i < spans; ++i) {
      const double length = lengths[static_cast<size_t>(i)];
      const double gl = grounds[static_cast<size_t>(i)], fall = gl - grounds[static_cast<size_t>(i) + 1];
      for (int p = 0; p < 5; ++p) {
        // One point in each fifth of the span, its level on the ground's slope give or take 15 cm.
        const double at = length * (p + 0.2 + 0.6 * Jitter(i, 10 + p)) / 5.0;
        store.CreateGlChange(route, {CKeyValue(L"glspannum", std::to_wstring(i + 1)), CKeyValue(L"glindist", Num(at)),
                                     CKeyValue(L"glelev", Num(gl - fall * at / length - 0.3 + 0.3 * Jitter(i, 20 + p))),
                                     CKeyValue(L"gltype", std::to_wstring(p % 3)),
                                     CKeyValue(L"glstationno", StationText(station + at))});
      }
      if (i % 3 == 0)
        store.CreateIntPos(route, facility,
                           {CKeyValue(L"ipspannum", std::to_wstring(i + 1)),
                            CKeyValue(L"ipindist", Num(length * (0.4 + 0.2 * Jitter(i, 30)))), CKeyValue(L"ipdrawflg", L"1")});
      const std::wstring spanId = std::to_wstring(ids[static_cast<size_t>(i)]);
      if (vacuum) {
        store.CreateOhaul({CKeyValue(L"ohspid", spanId), CKeyValue(L"ohdist", Num(length * (0.1 + 0.1 * Jitter(i, 31))))});
        store.CreateSecvalve({CKeyValue(L"svspid", spanId), CKeyValue(L"svdist", Num(length * (0.4 + 0.1 * Jitter(i, 32))))});
      } else if (i % 2 == 0) {
        store.CreateLateral(route, {CKeyValue(L"laspannum", std::to_wstring(i + 1)),
                                    CKeyValue(L"laindist", Num(length * (0.2 + 0.1 * Jitter(i, 33)))),
                                    CKeyValue(L"ladrawflg", L"1"), CKeyValue(L"lasecrecname", L"D200")});
      }
      store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", spanId), CKeyValue(L"dbttxnum", L"1"),
                                   CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", Num(length * (0.1 + 0.1 * Jitter(i, 34)))),
                                   CKeyValue(L"dbtenddist", Num(length * (0.5 + 0.1 * Jitter(i, 35)))),
                                   CKeyValue(L"dbttext", L"Road")});
      station += length;
    }
    // A one-span route joining the trunk at every tenth manhole.
    for (int i = 10; i < spans; i += 10) {
      const int32_t branch = dw::ObjectIdOf(
          *store.CreateRoute(web, route, {CKeyValue(L"routenum", L"1-" + std::to_wstring(i / 10))}));
      const int32_t top = dw::ObjectIdOf(*store.CreateNode(
          {CKeyValue(L"mholeno", std::to_wstring(i) + L"-1"), CKeyValue(L"ndnewgl", Num(41.0 + 0.1 * Jitter(i, 41)))}));
      for (int32_t id : dw::drawing::test::AddRouteSpans(store, branch, {top, nodes[static_cast<size_t>(i)]}, 41.0, 39.0))
        ids.push_back(id);
    }
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"seattib", L"0"), CKeyValue(L"seplanetext", L"600")});
    for (const wchar_t* name : {L"D600", L"D200"})
      store.CreatePipe({CKeyValue(L"pename", name), CKeyValue(L"pedia", name[1] == L'6' ? L"0.6" : L"0.2"),
                        CKeyValue(L"pethick", L"0.05"), CKeyValue(L"pesectionkey", L"FP")});
    for (size_t k = 0; k < ids.size(); ++k) {
      const int key = static_cast<int>(k);
      WriteAll(store.GetSpanObjectOriginal(ids[k]),
               {{L"calcstylename", L"SV1"}, {L"spsecrecname", L"D600"}, {L"spslant", L"4.0"}});
      store.CreateAreaSet(ids[k], {CKeyValue(L"asarea", dw::FormatW(L"%.4f", 0.02 + 0.08 * Jitter(key, 40))),
                                   CKeyValue(L"ashouser", std::to_wstring(1 + static_cast<int>(12 * Jitter(key, 42))))});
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
