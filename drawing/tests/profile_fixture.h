#pragma once
// A sanitary web of three routes joining at a manhole, with its drawing format and its layout
// group "OUTPROFILE", built through the store: the tests use it directly and the generator of
// drawing/tests/data/profile/ writes it as the project file that the end-to-end run reads.
//
// Routes: "1" (6 spans, the trunk), "1-1" (3 spans) and "1-2" (3 spans) both ending at the
// trunk's third node. Every span is 30 m long. Change points of "gltype" 0, 1 and 2 on the
// trunk ("CP<span>" their station numbers, shown by their leaders), a crossing and a house
// connection on it, two interval texts.
// Format: A3 (420 x 297), 1:500 along, 1:100 up; one pen per pen kind 1 to 92 on its own DXF
// layer "PEN<kind>"; fonts 1 to 8, 9, 11, 12 and 14 in IPAGothic (8: manhole leaders, 14: change-point
// leaders); a band block of four blank
// bands, 38 mm high, in two tiers: 10 mm above the paper's bottom under the rows of the first
// tier, 150 mm above it under those of the second ("profiledouble"); each tier's datum line
// "dlvgap" 25 above its block, so that each row's body (up to its manhole leaders, some 63 mm
// above the datum) stays below the second block and below the inner frame.
// Layout: page 1 holds the trunk's first three spans from 40 mm on the first tier and route 1-1
// from 225 mm on the second (stored in that reverse order), page 2 the trunk's last three spans.
#include <string>
#include <vector>

#include "base/text/format.h"
#include "drawing_fixture.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing::test {

struct ProfileWeb {
  int32_t project = 0, web = 0, group = 0;
  int32_t trunk = 0, branch1 = 0, branch2 = 0;
  std::vector<int32_t> trunkSpans, branch1Spans, branch2Spans;  // upstream first
  int32_t junctionNode = 0;
};

// The web's first drawing-figure record (made when the web has none) takes the attributes; a
// calculation-figure record is made when the web has none.
inline void AddFigures(CObjectManager& store, int32_t web, Attributes drawfig) {
  dw::IdList ids;
  if (!store.GetDrawfigIdList(web, ids) || ids.empty()) {
    store.CreateDrawfig(web, {});
    ids.clear();
    store.GetDrawfigIdList(web, ids);
  }
  WriteAll(store.GetDrawfigObjectOriginal(ids.front()), drawfig);
  ids.clear();
  if (!store.GetCalcfigIdList(web, ids) || ids.empty()) store.CreateCalcfig(web, {});
}

// Every node without a manhole code (code-zero manholes).
inline void ClearManholeCodes(CObjectManager& store, int32_t web) {
  dw::IdList ids;
  store.GetNodeIdList(web, ids);
  for (int32_t id : ids) store.GetNodeObjectOriginal(id)->WriteSubAttribute(L"manholecode", L"");
}

inline std::wstring Num(double v) { return dw::FormatW(L"%.3f", v); }

// The format record's keys of the fixture.
inline void WriteProfileFormat(CObjectManager& store) {
  AddFormat(store, {{L"dformname", L"A3 profile"}, {L"dformtype", L"0"}, {L"dfdpapertype", L"3"},
                    {L"dfdpaperwidth", L"420"}, {L"dfdpaperhight", L"297"}, {L"dfdxacale", L"500"},
                    {L"dfdyscale", L"100"}, {L"openpipetop", L"1"},
                    {L"ofrmdraw", L"1"}, {L"ofrmlgap", L"5"}, {L"ofrmrgap", L"5"}, {L"ofrmtgap", L"5"}, {L"ofrmbgap", L"5"},
                    {L"ifrmdraw", L"1"}, {L"ifrmlgap", L"20"}, {L"ifrmrgap", L"10"}, {L"ifrmtgap", L"10"},
                    {L"ifrmbgap", L"10"}, {L"tltext", L"PROFILE No.1"}, {L"tlbaseposx", L"30"},
                    {L"tlbaseposy", L"270"}, {L"tlvscladd", L"V=1:"}, {L"tlhscladd", L"H=1:"}, {L"tluline", L"1"},
                    {L"sclmkfig", L"0"}, {L"dllgap", L"25"}, {L"dllengauto", L"1"}, {L"dlrgap", L"10"},
                    {L"dlvgap", L"25"}, {L"sclmktype", L"1"}, {L"sclmkhgap", L"25"}, {L"sclmkvgap", L"20"},
                    {L"sclmkwid", L"10"}, {L"sclmkhi", L"10"}, {L"sclmkhadd", L"H=1:"}, {L"sclmkvadd", L"V=1:"},
                    {L"lvlmkdraw", L"1"}, {L"lvlmemoscale", L"0"}, {L"lvlmemoleng1", L"3"}, {L"lvlmemoleng2", L"1.5"},
                    {L"lvlmemotext1", L"0.5"}, {L"lvlmemotext2", L"0.5"}, {L"lvlmkfig", L"0"}, {L"dlfadd", L"DL="},
                    {L"dlfig", L"2"}, {L"dlglgap", L"3"}, {L"lvlmkstep", L"1"}, {L"lvlmkcngstep", L"1"},
                    {L"pipedlgap", L"1"}, {L"profiledouble", L"1"}, {L"beltlgap", L"20"}, {L"belttlwid", L"22"},
                    {L"beltmrgwid", L"7"}, {L"beltlengauto", L"1"}, {L"beltdatrgap", L"5"}, {L"beltbgap", L"10"},
                    {L"beltbgap2", L"150"}, {L"lvlmkgap1", L"30"}, {L"lvlmkgap2", L"5"}, {L"lvlmkgap3", L"5"},
                    {L"lvlmkgap3draw", L"1"}, {L"mleaddraw", L"1"}, {L"mleadtext", L"1"}, {L"mleadmar", L"1"},
                    {L"mleadgap", L"5"}, {L"doublepipe", L"0.5"}, {L"mlnewmholetx", L"MH[M:MHOLENO]\\nIL=[M:UPPERINV]"},
                    {L"ileaddraw", L"1"}, {L"ileadtext", L"1"}, {L"ileadgap", L"5"}, {L"ilglcngtx", L"[M:STATIONNO]"}});
  for (int kind = 1; kind <= 92; ++kind)
    AddPen(store, {{L"dpdtype", std::to_wstring(kind).c_str()}, {L"dpdpen", L"1"}, {L"dpltype", L"1"},
                   {L"dplcolor", L"1"}, {L"dplwidth", L"1"}, {L"dpltypedxf", L"1"}, {L"dplcolordxf", L"7"},
                   {L"dplayerdxf", (L"PEN" + std::to_wstring(kind)).c_str()}});
  static const wchar_t* const kSizes[] = {L"2.5", L"3", L"3", L"7", L"3.5", L"2.5", L"2.5", L"2.5"};
  for (int kind = 1; kind <= 8; ++kind)
    AddFont(store, {{L"dfttype", std::to_wstring(kind).c_str()}, {L"dftname", L"IPAGothic"},
                    {L"dftsize", kSizes[kind - 1]}, {L"dftlgap", Num(std::wcstod(kSizes[kind - 1], nullptr) + 1).c_str()},
                    {L"dftjisscl", L"1"}, {L"dfthpos", L"0"}, {L"dftvpos", L"0"}});
  // The crossing leaders' font (the fallback of every other leader), the change points' own, the
  // clearance texts' and the inserted figures' (a page without the last cannot be built).
  for (const wchar_t* kind : {L"9", L"14", L"11", L"12"})
    AddFont(store, {{L"dfttype", kind}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.5"},
                    {L"dftjisscl", L"1"}, {L"dfthpos", L"0"}, {L"dftvpos", L"0"}});
}

// The band block: four blank bands, listed top first, each with its frame lines, a title of a
// Japanese and an English line and a unit.
inline void WriteProfileBands(CObjectManager& store) {
  struct Band {
    const wchar_t *title, *unit, *height, *gap;
  } const bands[] = {{L"計画地盤高\\nPlanned GL", L"m", L"10", L"0"},
                     {L"管底高\\nInvert", L"m", L"10", L"2"},
                     {L"距離\\nDistance", L"m", L"8", L"0"},
                     {L"空欄\\nBlank", L"", L"8", L"3"}};
  int order = 0;
  for (const Band& b : bands) {
    CDrawbeltdat* band = AddBelt(
        store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", L"0"}, {L"dbddrawmode", L"2"},
                {L"dbddathi", b.height}, {L"dbdgaphi", b.gap}, {L"dbdtltext", b.title}, {L"dbduttext", b.unit},
                {L"dbdtldir", L"0"}, {L"dbdutdir", L"0"}, {L"dbdtlvtr", L"0"}, {L"dbdtlname", L"IPAGothic"},
                {L"dbdbtlsize", L"2.5"}, {L"dbdtllgap", L"3.5"}, {L"dbdtlhpos", L"1"}, {L"dbdutvtr", L"0"}, {L"dbdutname", L"IPAGothic"},
                {L"dbdbutsize", L"2.5"}, {L"dbdutlgap", L"3.5"}, {L"dbduthpos", L"1"}, {L"dbddtvtr", L"0"}, {L"dbddtname", L"IPAGothic"},
                {L"dbdbdtsize", L"2.5"}, {L"dbddtlgap", L"3.5"}, {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}});
    for (const wchar_t* flag : {L"dbdtlulline", L"dbddtulline", L"dbddturline", L"dbdtlbline", L"dbdtltline",
                                L"dbdtllline", L"dbdtlrline", L"dbdbkbline", L"dbdbktline", L"dbddtbline",
                                L"dbddttline", L"dbddtlline", L"dbddtrline"})
      band->WriteSubAttribute(flag, L"1");
  }
}

inline std::vector<int32_t> AddRouteSpans(CObjectManager& store, int32_t route, std::vector<int32_t> nodes,
                                          double topGl, double topInvert) {
  std::vector<int32_t> spans;
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    const double gl = topGl - 0.4 * static_cast<double>(i);
    const double inv = topInvert - 0.15 * static_cast<double>(i + 1);
    spans.push_back(dw::ObjectIdOf(*store.CreateSpanNoarea(
        nodes[i], nodes[i + 1], route,
        {CKeyValue(L"splength", L"30"), CKeyValue(L"newgl", Num(gl)), CKeyValue(L"oldgl", Num(gl - 0.2)),
         CKeyValue(L"uppercentinv", Num(inv + 0.15)), CKeyValue(L"lowercentinv", Num(inv)),
         CKeyValue(L"order", std::to_wstring(i + 1)),
         CKeyValue(L"spno", std::to_wstring(i + 1))})));
  }
  return spans;
}

inline ProfileWeb BuildProfileWeb(CObjectManager& store) {
  ProfileWeb w;
  w.project = dw::ObjectIdOf(*store.CreateProject({CKeyValue(L"projectname", L"profile fixture")}));
  w.web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Sanitary")}));
  w.trunk = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", L"1")}));
  w.branch1 = dw::ObjectIdOf(*store.CreateRoute(w.web, w.trunk, {CKeyValue(L"routenum", L"1-1")}));
  w.branch2 = dw::ObjectIdOf(*store.CreateRoute(w.web, w.trunk, {CKeyValue(L"routenum", L"1-2")}));
  int manholeNumber = 0;
  auto nodes = [&](int count) {
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i)
      ids.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"12.0"), CKeyValue(L"ndoldgl", L"11.8"),
                                                      CKeyValue(L"manholecode", L"1"),
                                                      CKeyValue(L"mholeno", std::to_wstring(++manholeNumber))})));
    return ids;
  };
  std::vector<int32_t> trunkNodes = nodes(7);
  w.junctionNode = trunkNodes[2];
  w.trunkSpans = AddRouteSpans(store, w.trunk, trunkNodes, 14.2, 11.0);
  std::vector<int32_t> b1 = nodes(3);
  b1.push_back(w.junctionNode);
  w.branch1Spans = AddRouteSpans(store, w.branch1, b1, 15.0, 12.4);
  std::vector<int32_t> b2 = nodes(3);
  b2.push_back(w.junctionNode);
  w.branch2Spans = AddRouteSpans(store, w.branch2, b2, 15.6, 12.9);
  // Sections: the trunk in 600 mm pipe (outer walls above "doublepipe" 0.5) with an existing
  // 300 mm pipe laid in its second span, route 1-1 in 300 mm pipe, route 1-2 in a 1 m box.
  store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"seattib", L"0")});
  store.CreateSection(1, {CKeyValue(L"sekeyword", L"FB"), CKeyValue(L"seattib", L"0")});
  store.CreatePipe({CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pethick", L"0.03"),
                    CKeyValue(L"pesectionkey", L"FP")});
  store.CreatePipe({CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"), CKeyValue(L"pethick", L"0.06"),
                    CKeyValue(L"pesectionkey", L"FP")});
  store.CreateCbox({CKeyValue(L"cbname", L"B1010"), CKeyValue(L"cbwidth", L"1.0"), CKeyValue(L"cbheight", L"1.0"),
                    CKeyValue(L"cbtthick", L"0.15"), CKeyValue(L"cbbthick", L"0.15"), CKeyValue(L"cbsectionkey", L"FB")});
  // A calculation style for every span, so that a span's calculation (clearances of crossings)
  // can be set up.
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
  store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
  auto sections = [&](const std::vector<int32_t>& spans, const wchar_t* name) {
    for (int32_t span : spans) {
      store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"spsecrecname", name);
      store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"calcstylename", L"SV1");
    }
  };
  sections(w.trunkSpans, L"D600");
  sections(w.branch1Spans, L"D300");
  sections(w.branch2Spans, L"B1010");
  CSpan* laid = store.GetSpanObjectOriginal(w.trunkSpans[1]);
  laid->WriteSubAttribute(L"spsecrecnamesub", L"D300");
  laid->WriteSubAttribute(L"upperinvsub", L"11.6");
  laid->WriteSubAttribute(L"lowerinvsub", L"11.4");
  // Change points of the planned ground (0), the existing ground (1) and both (2).
  const struct {
    int spanNum;
    double dist, elev;
    int type;
  } points[] = {{1, 10, 14.6, 0}, {2, 12, 13.5, 1}, {3, 15, 13.9, 2}};
  for (const auto& p : points)
    store.CreateGlChange(w.trunk, {CKeyValue(L"glspannum", std::to_wstring(p.spanNum)),
                                   CKeyValue(L"glindist", Num(p.dist)), CKeyValue(L"glelev", Num(p.elev)),
                                   CKeyValue(L"gltype", std::to_wstring(p.type)),
                                   CKeyValue(L"glstationno", L"CP" + std::to_wstring(p.spanNum))});
  store.CreateLateral(w.trunk, {CKeyValue(L"laspannum", L"4"), CKeyValue(L"laindist", L"8"), CKeyValue(L"ladrawflg", L"1")});
  const int32_t facility = dw::ObjectIdOf(*store.CreateInters({CKeyValue(L"intname", L"Water main")}));
  store.CreateIntPos(w.trunk, facility,
                     {CKeyValue(L"ipspannum", L"5"), CKeyValue(L"ipindist", L"14"), CKeyValue(L"ipdrawflg", L"1")});
  store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[0])), CKeyValue(L"dbttxnum", L"1"),
                                 CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"0"),
                                 CKeyValue(L"dbtenddist", L"12.5"), CKeyValue(L"dbttext", L"Open cut")});
  store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[1])), CKeyValue(L"dbttxnum", L"1"),
                                 CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"5"),
                                 CKeyValue(L"dbtenddist", L"30"), CKeyValue(L"dbttext", L"Jacking")});
  WriteProfileFormat(store);
  WriteProfileBands(store);
  AddFigures(store, w.web, {{L"dfphfig", L"2"}, {L"dfphmode", L"0"}});
  w.group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
  auto row = [&](int order, int page, int32_t first, int32_t last, double start, double length, double dl,
                 int tier, double along = 0) {
    store.CreateProfilelayout(w.group, {CKeyValue(L"order", std::to_wstring(order)), CKeyValue(L"ploutpage", std::to_wstring(page)),
                                        CKeyValue(L"ploutaddleng", Num(along)),
                                        CKeyValue(L"ploutstspid", std::to_wstring(first)),
                                        CKeyValue(L"ploutendspid", std::to_wstring(last)), CKeyValue(L"ploutdir", L"0"),
                                        CKeyValue(L"ploutsteps", std::to_wstring(tier)), CKeyValue(L"ploutstpos", Num(start)),
                                        CKeyValue(L"ploutdrawleng", Num(length)),
                                        CKeyValue(L"ploutendpos", Num(start + length)), CKeyValue(L"ploutdlhi", Num(dl))});
  };
  // Stored against their paper order: the page sorts rows by start position.
  row(2, 1, w.branch1Spans.front(), w.branch1Spans.back(), 225, 180, 10, 1);
  row(1, 1, w.trunkSpans[0], w.trunkSpans[2], 40, 180, 10, 0);
  // The trunk goes on on page 2 at the 90 m its first three spans reached.
  row(3, 2, w.trunkSpans[3], w.trunkSpans[5], 40, 180, 5, 0, 90);
  return w;
}

}  // namespace dw::drawing::test
