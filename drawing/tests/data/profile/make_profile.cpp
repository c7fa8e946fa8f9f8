// Writes the profile fixture (drawing/tests/profile_fixture.h) as the project file beside
// this program: run it after changing the fixture and commit the file it writes.
//   drawing_make_profile drawing/tests/data/profile/profile.hxx
// With --three-pages it writes the variant that the program's end-to-end test opens: route 1-2
// on a page 3 of "OUTPROFILE", the trunk as the sanitary web's current route and the shipped
// sample format as the project's format (a name the user's format folder resolves).
//   drawing_make_profile --three-pages drawing/tests/data/profile/profile3.hxx
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "drawing/tests/profile_fixture.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "solver/span/span_cale.h"

namespace {

using dw::drawing::test::Attributes;
using dw::drawing::test::WriteAll;

// The page objects outside the bands: range-value rows above each band block, a route table, a
// DXF figure written here beside the project (named relative to it) and an inserted text with a
// placeholder. The slopes, the spans' calculation style and the web's figures that the slope and
// length rows read are the conduit bands' (AddConduitBands, which runs first).
void AddPageObjects(CObjectManager& store, const dw::drawing::test::ProfileWeb& w,
                    const std::filesystem::path& folder) {
  // Rows listed top first: route numbers, route lengths, manhole distances, slopes, the
  // interval texts of text number 1 lowest.
  struct Item {
    const wchar_t *type, *height;
    Attributes more;
  } const items[] = {{L"2", L"6", {}},
                     {L"6", L"5", {{L"dsidftext1", L"L="}}},
                     {L"7", L"5", {}},
                     {L"4", L"5", {{L"dsidatext1", L"‰"}}},
                     {L"35", L"5", {{L"dsidgcin", L"1"}, {L"dsidcline", L"1"}}}};
  int order = 0;
  for (const Item& item : items) {
    store.CreateDrawsecinfodat(dw::CAttributeMap());
    auto* record = store.GetDrawsecinfodatObjectOriginal(store.GetCurrentObjectId());
    record->SetSubAttribute(dw::CAttributeMap());
    WriteAll(record, {{L"order", std::to_wstring(++order).c_str()}, {L"dsidtype", item.type}, {L"dsiddathi", item.height},
                      {L"dsidname", L"IPAGothic"}, {L"dsidsize", L"2.5"}, {L"dsidlgap", L"3.5"}, {L"dsidtdir", L"0"},
                      {L"dsidgcin", L"0"}});
    WriteAll(record, item.more);
  }
  auto* format = const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal());
  WriteAll(format, {{L"rtableposx", L"60"}, {L"rtableposy", L"245"}, {L"rtablecol", L"2"}, {L"rtablerow", L"3"},
                    {L"rtablewid", L"15"}, {L"rtablehi", L"7"}, {L"rtablefrm", L"1"}, {L"rtablernum", L"1"},
                    {L"rtabletl", L"Routes"}});
  // The figure: a north arrow of four lines on its own layer.
  std::ofstream dxf(folder / "north.dxf", std::ios::binary);
  dxf << "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  const double segments[][4] = {{0, 0, 0, 12}, {0, 12, -3, 7}, {0, 12, 3, 7}, {-3, 2, 3, 2}};
  for (const auto& s : segments)
    dxf << "0\r\nLINE\r\n8\r\nFIGURE\r\n10\r\n" << s[0] << "\r\n20\r\n" << s[1] << "\r\n11\r\n" << s[2]
        << "\r\n21\r\n" << s[3] << "\r\n";
  dxf << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  store.CreateDrawindxfdat(dw::CAttributeMap());
  WriteAll(store.GetDrawindxfdatObjectOriginal(store.GetCurrentObjectId()),
           {{L"diddfname", L"north.dxf"}, {L"diddposx", L"180"}, {L"diddposy", L"250"}, {L"diddscl", L"1"}});
  store.GetWebObjectOriginal(w.web)->WriteSubAttribute(L"personname", L"Tanaka");
  store.CreateDrawintextdat(dw::CAttributeMap());
  WriteAll(store.GetDrawintextdatObjectOriginal(store.GetCurrentObjectId()),
           {{L"ditdposx", L"30"}, {L"ditdposy", L"262"}, {L"ditdtext", L"Designer: [M:PERSONNAME]"}, {L"ditdpen", L"1"},
            {L"ditdcolorview", L"5"}, {L"ditdlayerdxf", L"NOTE"}, {L"ditdcolordxf", L"1"}, {L"ditdlayersfc", L"NOTE"},
            {L"ditdcolorsfc", L"1"}, {L"ditdlayerp21", L"NOTE"}, {L"ditdcolorp21", L"1"}, {L"ditdname", L"IPAGothic"}, {L"ditdsize", L"3"},
            {L"ditdlgap", L"4"}, {L"ditdjisscl", L"1"}});
}

using dw::drawing::test::AddBelt;
using dw::drawing::test::ProfileWeb;

// The distance and conduit bands under the blank ones, one of each type drawn as a band object,
// 5 mm high with horizontal data texts: added distance, manhole distance, pipe length, route distance,
// route number, pipe size, gradient (the range of a run), gradient line and the describe band in
// one row. The spans get what these bands read: a calculation style, slopes, the sections' plane
// text and the web's figures.
void AddConduitBands(CObjectManager& store, const ProfileWeb& w) {
  struct Band {
    const wchar_t *type, *title;
    dw::drawing::test::Attributes keys;
  } const bands[] = {
      {L"8", L"追加距離", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"7", L"単距離", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
      {L"9", L"管延長", {{L"dbdgcin", L"0"}}},
      {L"6", L"路線延長", {{L"dbdgcin", L"0"}}},
      {L"2", L"路線番号", {{L"dbdflg1", L"0"}, {L"dbdrttype", L"2"}, {L"dbdrtwsize", L"8"}, {L"dbdrthsize", L"5"}}},
      {L"3", L"管径", {{L"dbdflg1", L"2"}}},
      {L"4", L"勾配", {{L"dbdflg1", L"3"}}},
      // 8 mm high, as in the shipped formats: the slope text stands a gap above the band's middle.
      {L"42", L"勾配線", {{L"dbdflg1", L"1"}, {L"dbdflg5", L"0"}, {L"dbddathi", L"8"}}},
      {L"1", L"管渠", {{L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg5", L"2"}, {L"dbdflg3", L"2"},
                       {L"dbdflg8", L"1"}, {L"dbdaveflg", L"2"}, {L"dbdrttype", L"0"}, {L"dbdrtwsize", L"4"},
                       {L"dbdrthsize", L"3"}}},
  };
  int order = 100;
  for (const Band& b : bands) {
    CDrawbeltdat* band = AddBelt(
        store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", b.type}, {L"dbddrawmode", L"2"},
                {L"dbddathi", L"5"}, {L"dbdgaphi", L"0"}, {L"dbdtltext", b.title}, {L"dbduttext", L""},
                {L"dbdtldir", L"0"}, {L"dbdtlvtr", L"0"}, {L"dbdtlname", L"IPAGothic"}, {L"dbdbtlsize", L"2.5"},
                {L"dbdtllgap", L"3.5"}, {L"dbdtlhpos", L"1"}, {L"dbddtvtr", L"0"}, {L"dbddtname", L"IPAGothic"},
                {L"dbdbdtsize", L"2.5"}, {L"dbddtlgap", L"3.5"}, {L"dbddtdir", L"0"}, {L"dbddtmline", L"1"},
                {L"dbddtumline", L"1"}, {L"dbddtcline", L"1"}, {L"dbdmmin", L"1"}, {L"dbdgcin", L"0"}});
    WriteAll(band, b.keys);
    for (const wchar_t* flag : {L"dbdtlbline", L"dbdtltline", L"dbdtllline", L"dbdtlrline", L"dbdbkbline",
                                L"dbdbktline", L"dbddtbline", L"dbddttline", L"dbddtlline", L"dbddtrline"})
      band->WriteSubAttribute(flag, L"1");
  }
  // Both tiers with their taller blocks on the sheet: the profile at half the height above a
  // nearer datum line, the second tier's block where the first tier's profile ends.
  WriteAll(const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()),
           {{L"beltbgap2", L"143"}, {L"dlvgap", L"5"}, {L"dfdyscale", L"200"}});
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
  store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
  // The trunk's first row falls at 3.0, 5.0 and 4.0 per mille: one run from 3.0 to 5.0.
  const wchar_t* const trunkSlopes[] = {L"3.0", L"5.0", L"4.0", L"4.0", L"4.0", L"4.0"};
  for (size_t i = 0; i < w.trunkSpans.size(); ++i)
    WriteAll(store.GetSpanObjectOriginal(w.trunkSpans[i]), {{L"calcstylename", L"SV1"}, {L"spslant", trunkSlopes[i]}});
  for (const auto* spans : {&w.branch1Spans, &w.branch2Spans})
    for (int32_t id : *spans) WriteAll(store.GetSpanObjectOriginal(id), {{L"calcstylename", L"SV1"}, {L"spslant", L"2.0"}});
  // The size each catalogue record shows: a pipe's diameter, a box's width and height, in mm.
  store.GetSectionObjectOriginal(store.GetSectionId(L"FP"))->WriteSubAttribute(L"seplanetext", L"[M:DIAMM]");
  store.GetSectionObjectOriginal(store.GetSectionId(L"FB"))->WriteSubAttribute(L"seplanetext", L"[M:WIDMM]x[M:HEIMM]");
  dw::drawing::test::AddFigures(store, w.web, {{L"dfaddlenfig", L"2"}, {L"dfspanlenfig", L"2"},
                                               {L"dfroutelenfig", L"2"}, {L"dfslfig", L"1"}});
}

// The four bands at the top of the block show values instead of being blank: the planned ground
// (with its change points), the invert, the cover and (drawing mode 1, the depth curve) the
// excavation depth, with what they read (the web's figures).
void AddLevelBands(CObjectManager& store, const ProfileWeb& w) {
  struct Level {
    const wchar_t *type, *mode, *title;
    Attributes keys;
  } const levels[] = {{L"10", L"2", L"計画地盤高\\nPlanned GL", {{L"dbdgcin", L"1"}, {L"dbdkdin", L"0"}}},
                      {L"13", L"2", L"管底高\\nInvert", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
                      {L"12", L"2", L"土被り\\nCover", {{L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}},
                      {L"19", L"1", L"掘削深\\nDepth", {{L"dbdflg2", L"1"}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}}};
  dw::IdList ids;
  store.GetDrawbeltdatIdList(ids, true);
  size_t next = 0;
  for (int32_t id : ids) {
    CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id);
    if (band == nullptr || band->GetSubAttributeInt(L"dbdtype", -1) != 0 || next == std::size(levels)) continue;
    const Level& level = levels[next++];
    WriteAll(band, {{L"dbdtype", level.type}, {L"dbddrawmode", level.mode}, {L"dbdtltext", level.title},
                    {L"dbduttext", L"m"}, {L"dbdmmin", L"1"}});
    WriteAll(band, level.keys);
  }
  dw::drawing::test::AddFigures(store, w.web, {{L"dfdhfig", L"2"}, {L"dfcoverfig", L"2"}, {L"dfpdepthfig", L"2"}});
  // The manhole that ends each row of page 1 has the planned ground of the span after it, as in a
  // project whose nodes and spans agree: the band objects show the node's ground there, the
  // drawers of drawing modes 0 and 1 the span's.
  const std::pair<int32_t, int32_t> ends[] = {{w.trunkSpans[2], w.trunkSpans[3]}, {w.branch1Spans.back(), w.trunkSpans[2]}};
  for (const auto& [last, next] : ends) {
    const CSpan* span = store.GetSpanObjectOriginal(last);
    store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))
        ->WriteSubAttribute(L"ndnewgl", store.GetSpanObjectOriginal(next)->GetSubAttribute(L"newgl"));
  }
  // The covers over the planned ground stored on the spans, as a design calculation leaves them
  // (the drawers show stored covers, the band objects work them out): the ground less the invert
  // less the section's outside height, at the lower end the ground of the span after it.
  for (const auto* spans : {&w.trunkSpans, &w.branch1Spans, &w.branch2Spans})
    for (int32_t id : *spans) {
      CSpanCale cale;
      if (cale.SpanCaleInit(&store, nullptr, id, false, false) == 0) continue;
      const double depth = cale.getSectDepth(1);
      cale.SpanCaleFree();
      CSpan* span = store.GetSpanObjectOriginal(id);
      int32_t after = 0;
      const double lowerGround =
          store.GetLowerSpan(id, after)
              ? store.GetSpanObjectOriginal(after)->GetSubAttributeDouble(L"newgl", 0)
              : store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))->GetSubAttributeDouble(L"ndnewgl", 0);
      span->WriteSubAttribute(L"uppercentcover", dw::drawing::test::Num(span->GetSubAttributeDouble(L"newgl", 0) -
                                                                         span->GetSubAttributeDouble(L"uppercentinv", 0) -
                                                                         depth));
      span->WriteSubAttribute(L"lowercentcover", dw::drawing::test::Num(
                                                     lowerGround - span->GetSubAttributeDouble(L"lowercentinv", 0) - depth));
    }
}

// The profile body's objects outside the drawn chain: the two joining routes get leaders with
// their lower inverts (font 10), the spans beyond each row are drawn shortened, a fixed inflow
// of the trunk's second span and a gas main crossing the trunk's second span, 0.25 m under it,
// with its clearance leader.
void AddBodyObjects(CObjectManager& store, const ProfileWeb& w) {
  WriteAll(const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()),
           {{L"lleadon", L"1"}, {L"lleaddraw", L"1"}, {L"lleadtext", L"1"}, {L"lleadinvon", L"1"},
            {L"lleadwidgap", L"4"}, {L"lleadhigap", L"3"}, {L"comittype", L"1"}, {L"comitleng", L"4"},
            {L"gleaddraw", L"1"}, {L"gleadtext", L"2"}, {L"gleadrange", L"1"}, {L"gleadgap", L"1"},
            {L"gleadhead", L"3"}, {L"gleadslant", L"45"}, {L"scaleint", L"0.3"}});
  dw::drawing::test::AddFont(store, {{L"dfttype", L"10"}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2"},
                                     {L"dftlgap", L"2.5"}, {L"dftjisscl", L"1"}, {L"dfthpos", L"0"},
                                     {L"dftvpos", L"0"}});
  store.CreateFixInq(w.trunk, {CKeyValue(L"fxspannum", L"2"), CKeyValue(L"fxsecrecname", L"D300"),
                               CKeyValue(L"fxinv", L"11.2")});
  const int32_t gas = dw::ObjectIdOf(*store.CreateInters(
      {CKeyValue(L"intname", L"Gas main"), CKeyValue(L"ittype", L"4"), CKeyValue(L"shape", L"1"),
       CKeyValue(L"inwidth", L"0.2"), CKeyValue(L"itcol", L"1"), CKeyValue(L"itrow", L"1")}));
  store.CreateIntPos(w.trunk, gas,
                     {CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"15"), CKeyValue(L"ipdrawflg", L"1"),
                      CKeyValue(L"iphilevel", L"3"), CKeyValue(L"ipinhi", L"9.9")});
  dw::drawing::test::AddFigures(store, w.web, {{L"dfgapfig", L"3"}, {L"dfgapmode", L"0"}});
}

// A small vacuum web (disposal type 4) of three 30 m spans in 300 mm pipe with its own layout
// group "VACUUM" (page 1, one row from 64 mm, as the sanitary web's lower tier): an access hole
// 5 m into the first span, section valves at the
// start of the second and 10 m into the third, and a vacuum house connection 12 m into the
// second, each with its leader; the sanitary web's laterals are not drawn here.
void AddVacuumWeb(CObjectManager& store) {
  const int32_t web = dw::ObjectIdOf(*store.CreateWeb(4, {CKeyValue(L"webname", L"Vacuum")}));
  const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"V1")}));
  std::vector<int32_t> nodes;
  for (int i = 0; i < 4; ++i)
    nodes.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"12.0"), CKeyValue(L"ndoldgl", L"11.8"),
                                                      CKeyValue(L"manholecode", L"1"),
                                                      CKeyValue(L"mholeno", L"V" + std::to_wstring(i + 1))})));
  const std::vector<int32_t> spans = dw::drawing::test::AddRouteSpans(store, route, nodes, 13.0, 11.0);
  for (int32_t id : spans) WriteAll(store.GetSpanObjectOriginal(id), {{L"spsecrecname", L"D300"}});
  store.CreateOhaul({CKeyValue(L"ohspid", std::to_wstring(spans[0])), CKeyValue(L"ohdist", L"5")});
  store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(spans[1])), CKeyValue(L"svdist", L"0")});
  store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(spans[2])), CKeyValue(L"svdist", L"10")});
  store.CreateVjoint(route, {CKeyValue(L"vjspnum", L"2"), CKeyValue(L"vjindist", L"12"), CKeyValue(L"vjdrawflg", L"1"),
                             CKeyValue(L"vjsecrecname", L"D300"), CKeyValue(L"vjspinv", L"11.5")});
  WriteAll(const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()),
           {{L"mlohaultx", L"Access hole"}, {L"mlsecvaltx", L"Section valve"}});
  dw::drawing::test::AddFigures(store, web, {{L"dfphfig", L"2"}, {L"dfphmode", L"0"}});
  const int32_t group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"VACUUM")}));
  store.CreateProfilelayout(group, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                    CKeyValue(L"ploutstspid", std::to_wstring(spans.front())),
                                    CKeyValue(L"ploutendspid", std::to_wstring(spans.back())),
                                    CKeyValue(L"ploutdir", L"0"), CKeyValue(L"ploutsteps", L"0"),
                                    CKeyValue(L"ploutstpos", L"64"), CKeyValue(L"ploutdrawleng", L"180"),
                                    CKeyValue(L"ploutendpos", L"244"), CKeyValue(L"ploutdlhi", L"8")});
}

// The rows, marks and texts where the format's room puts them: the lower tier from its data area's
// left edge plus the left data gap of the shipped formats (20 + 22 + 7 + 15 = 64 mm: the shortened
// pipe above a row's first manhole and its invert stay clear of the scale symbol), the upper tier ending 12 mm short of its
// right limit, so that no row reaches into the title columns or past the frame; the start scale
// 34 mm from the paper's edge (its right-aligned datum-level text then stays inside the inner
// frame at 20 mm) with the scale symbol right of it, clear of its ticks and labels; no end scale
// (its datum-level text would print over the leader of the pipe beyond a row's last manhole); and
// the designer's name right of the title, clear of the upper tier's scale mark.
void PlaceInTheFormatsRoom(CObjectManager& store, const dw::drawing::test::ProfileWeb& w) {
  dw::IdList rows;
  store.GetProfilelayoutIdList(w.group, rows);
  for (int32_t id : rows) {
    CProfilelayout* row = store.GetProfilelayoutObjectOriginal(id);
    const double length = row->GetSubAttributeDouble(L"ploutdrawleng", 0);
    const double start = row->GetSubAttributeInt(L"ploutsteps", 0) == 1 ? 215.0 : 64.0;
    row->WriteSubAttributeDouble(L"ploutstpos", start, 3);
    row->WriteSubAttributeDouble(L"ploutendpos", start + length, 3);
  }
  dw::IdList formats;
  store.GetDrawformdatIdList(formats);
  WriteAll(store.GetDrawformdatObjectOriginal(formats.front()),
           {{L"beltdatlgap", L"15"}, {L"lvlmkgap1", L"34"}, {L"lvlmkgap3draw", L"0"}, {L"sclmkhgap", L"36"}});
  dw::IdList texts;
  store.GetDrawintextdatIdList(texts);
  for (int32_t id : texts) WriteAll(store.GetDrawintextdatObjectOriginal(id), {{L"ditdposx", L"100"}, {L"ditdposy", L"278"}});
}

// The three-page variant: a third page for route 1-2, the route that F7 lays out stored as the
// web's current one (as selecting it does), the sanitary web as the project's active one (as
// DrainWright saves it: the viewer's quick check lays out that web's current route), and the
// format the normal view builds with.
void MakeThreePages(CObjectManager& store, const dw::drawing::test::ProfileWeb& w) {
  store.CreateProfilelayout(w.group, {CKeyValue(L"order", L"4"), CKeyValue(L"ploutpage", L"3"),
                                      CKeyValue(L"ploutstspid", std::to_wstring(w.branch2Spans.front())),
                                      CKeyValue(L"ploutendspid", std::to_wstring(w.branch2Spans.back())),
                                      CKeyValue(L"ploutdir", L"0"), CKeyValue(L"ploutsteps", L"0"),
                                      CKeyValue(L"ploutstpos", L"64"), CKeyValue(L"ploutdrawleng", L"180"),
                                      CKeyValue(L"ploutendpos", L"244"), CKeyValue(L"ploutdlhi", L"10")});
  WriteAll(store.GetWebObjectOriginal(w.web), {{L"webcurrentrouteid", std::to_wstring(w.trunk).c_str()}});
  WriteAll(store.GetProjectObjectOriginal(),
           {{L"drawforms", L"sample.hxd"}, {L"activweb", std::to_wstring(w.web).c_str()}});
  // What the design of the sanitary web needs beyond the drawing: the pipes' full-bore
  // hydraulics (Manning, n = 0.013), a section group of both sizes for the web, velocity limits
  // and the manhole that every node's code "1" names.
  int order = 0;
  for (auto [name, d] : {std::pair{L"D300", 0.3}, std::pair{L"D600", 0.6}}) {
    std::wstring kind;
    CPipe* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(name, kind, nullptr)));
    const double area = 3.14159265358979 * d * d / 4.0;
    const double perimeter = 3.14159265358979 * d;
    pipe->WriteSubAttribute(L"penv", L"0.013");
    pipe->WriteSubAttribute(L"perate", L"1");
    pipe->WriteSubAttributeInt(L"order", ++order);
    for (const wchar_t* suffix : {L"mng", L"ktr"}) {
      const std::wstring s(suffix);
      pipe->WriteSubAttributeDouble(L"pewa" + s, area, 13);
      pipe->WriteSubAttributeDouble(L"pewp" + s, perimeter, 13);
      pipe->WriteSubAttribute(L"penewmargin" + s, L"100");
      pipe->WriteSubAttribute(L"peminslant" + s, L"1");
      pipe->WriteSubAttribute(L"pemaxslant" + s, L"50");
    }
  }
  // The house connection's pipe and the water main's size, which the design places under the
  // trunk.
  dw::IdList ids;
  if (store.GetLateralIdListFromWeb(w.web, ids))
    for (int32_t id : ids) WriteAll(store.GetLateralObjectOriginal(id), {{L"lasecrecname", L"D300"}});
  ids.clear();
  if (store.GetIntersIdList(ids))
    for (int32_t id : ids)
      if (CInters* facility = store.GetIntersObjectOriginal(id); facility->GetSubAttribute(L"intname") == L"Water main")
        WriteAll(facility, {{L"ittype", L"1"}, {L"shape", L"1"}, {L"inwidth", L"0.15"}});
  store.CreateSectGroup(dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"sgname", L"G")});
  store.CreateSectGroupRec(dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"srsecgroupname", L"G"),
                                             CKeyValue(L"srsectionkey", L"FP"), CKeyValue(L"srstsecname", L"D300"),
                                             CKeyValue(L"srendsecname", L"D600")});
  WriteAll(store.GetWebObjectOriginal(w.web), {{L"wbsecgroupnamemain", L"G"}, {L"wbsecgroupnamesub", L"G"},
                                               {L"wbminv", L"0.6"}, {L"wbmaxv", L"3"}, {L"wbstdv", L"1"}});
  store.CreateManHole(dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"mhcode", L"1"),
                                    CKeyValue(L"mhname", L"1号マンホール"), CKeyValue(L"mhheight", L"0.9"),
                                    CKeyValue(L"mhwidth", L"0.9"), CKeyValue(L"mhinminus", L"0.45"),
                                    CKeyValue(L"mhoutminus", L"0.45"), CKeyValue(L"mhstepround", L"0.01"),
                                    CKeyValue(L"mhfaiflg", L"1")});
}

// Every span's area set, as the program gives each span it makes (with the shipped defaults'
// values: no area, no houses, ratio set 1); made last so that the other records keep their ids.
// A span without one cannot be set up for the span figures (the averages of the depth and cover
// bands).
void AddAreaSets(CObjectManager& store) {
  std::vector<int32_t> spans;
  for (const CSpan* span : store.GetSpanDb()) spans.push_back(dw::ObjectIdOf(*span));
  for (int32_t id : spans)
    store.CreateAreaSet(id, dw::KeyValueArray{CKeyValue(L"asarea", L"0.0000000000000"),
                                              CKeyValue(L"ashouser", L"0.0000000000000"),
                                              CKeyValue(L"ashousel", L"0.0000000000000"),
                                              CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"ascomment", L"")});
}

}  // namespace

int main(int argc, char** argv) {
  const bool threePages = argc == 3 && std::string(argv[1]) == "--three-pages";
  if (argc != 2 && !threePages) {
    std::fprintf(stderr, "usage: drawing_make_profile [--three-pages] <profile.hxx>\n");
    return 2;
  }
  const char* file = argv[argc - 1];
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults(store);
  const dw::drawing::test::ProfileWeb w = dw::drawing::test::BuildProfileWeb(store);
  AddConduitBands(store, w);
  AddPageObjects(store, w, std::filesystem::path(file).parent_path());
  AddLevelBands(store, w);
  AddBodyObjects(store, w);
  AddVacuumWeb(store);
  PlaceInTheFormatsRoom(store, w);
  if (threePages) MakeThreePages(store, w);
  // The three-page variant goes to a design scan whose store has no kind defaults to make the
  // scan's own area records from: it keeps its spans without area sets.
  else AddAreaSets(store);
  std::wstring error;
  if (!dw::SavePipeDataFile(store, dw::platform::text::FromUtf8(file), 13, error)) {
    std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  return 0;
}
