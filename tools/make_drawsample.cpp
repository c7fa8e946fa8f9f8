// Writes the format editor's sample project, support/drawsample.hxf (code page 932, data
// version 13): the sanitary web of the drawing tests' profile fixture (three routes joining at
// a manhole) and a second web, a storm drain of one route of four spans, so that the preview
// lays two webs out one after the other. Every span owns one empty area set. The format editor points the project's format
// references at the format being edited, so the format kept here only stands in until then.
//
// Its stand-in format's first three bands show the planned ground, the invert and the running
// distance at every manhole (the fixture's bands are blank ones with those titles); in place of
// the fixture's last, blank band it has, as the shipped sample's format does, a span-length band
// (単距離) and a pipe-size band (管径), which a designed network's drawing shows. The two take
// the blank band's room, so that the upper tier's manhole numbers stay inside the sheet.
//
// Both webs carry what a project of the main program carries for its drawing: the digit records
// of the shipped defaults (support/zudata_default.txt beside the sample), the sizes the sections
// show ("[M:DIAMM]" of a pipe, "[M:WIDMM]x[M:HEIMM]" of a box) and the covers a design leaves on
// the spans, and the gradients their inverts and lengths give. Its rows and the stand-in
// format's marks stand in the format's room as the shipped formats place them: the lower tier
// from 64 mm, the upper from 215 mm, the start scale at 34 mm with the scale symbol right of it
// (from 36 mm; the shipped formats, made for four-digit levels, at 35.5 and 36.5 mm), no end
// scale.
//
// With a second path it also writes the profile fixture's format alone as a format file
// (intention 17, code page 932): the format editor's tests preview the sample with it.
//
// usage: layouter_make_drawsample <drawsample.hxf> [<format.hxd>]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/tests/profile_fixture.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "solver/span/span_cale.h"
#include "platform/text/codepage.h"
#include "records/base/file_profile.h"

namespace {

void AddStormWeb(CObjectManager& store) {
  const int32_t web = dw::ObjectIdOf(*store.CreateWeb(1, {CKeyValue(L"webname", L"雨水")}));
  const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"R1")}));
  std::vector<int32_t> nodes;
  for (int i = 0; i < 5; ++i)
    nodes.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"13.0"), CKeyValue(L"ndoldgl", L"12.8"),
                                                      CKeyValue(L"manholecode", L"1"),
                                                      CKeyValue(L"mholeno", L"R" + std::to_wstring(i + 1))})));
  const std::vector<int32_t> spans = dw::drawing::test::AddRouteSpans(store, route, nodes, 14.0, 11.8);
  for (int32_t span : spans) store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"spsecrecname", L"D600");
  dw::drawing::test::AddFigures(store, web, {{L"dfphfig", L"2"}, {L"dfphmode", L"0"}});
}

// Every web's digit record takes the shipped defaults' digits.
bool AddShippedDigits(CObjectManager& store, const std::filesystem::path& defaultsFile) {
  CObDefManager shipped;
  std::wstring message;
  if (!shipped.ReadDefFile(defaultsFile.wstring(), message)) {
    std::fprintf(stderr, "%s: %s\n", defaultsFile.string().c_str(), dw::platform::text::ToUtf8(message).c_str());
    return false;
  }
  dw::CAttributeMap digits;
  if (!shipped.GetDefValue(L"drawfig", digits) || digits.empty()) {
    std::fprintf(stderr, "%s: no drawfig defaults\n", defaultsFile.string().c_str());
    return false;
  }
  std::vector<std::wstring> keep;
  for (const auto& [key, value] : digits) keep.push_back(key), keep.push_back(value);
  dw::IdList webs;
  store.GetWebIdList(webs);
  for (int32_t web : webs) {
    dw::IdList ids;
    if (!store.GetDrawfigIdList(web, ids) || ids.empty()) {
      store.CreateDrawfig(web, {});
      ids.clear();
      store.GetDrawfigIdList(web, ids);
    }
    CDrawfig* record = store.GetDrawfigObjectOriginal(ids.front());
    for (size_t i = 0; i + 1 < keep.size(); i += 2) record->WriteSubAttribute(keep[i], keep[i + 1]);
  }
  return true;
}

// The covers over the planned ground stored on every span, as a design leaves them: the ground
// less the invert less the section's outside height, at the lower end the ground of the span
// after it (of the lower node at a route's end).
void StoreCovers(CObjectManager& store) {
  std::vector<int32_t> spans;
  for (const CSpan* span : store.GetSpanDb()) spans.push_back(dw::ObjectIdOf(*span));
  for (int32_t id : spans) {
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
    using dw::drawing::test::Num;
    span->WriteSubAttribute(L"uppercentcover", Num(span->GetSubAttributeDouble(L"newgl", 0) -
                                                   span->GetSubAttributeDouble(L"uppercentinv", 0) - depth));
    span->WriteSubAttribute(L"lowercentcover",
                            Num(lowerGround - span->GetSubAttributeDouble(L"lowercentinv", 0) - depth));
  }
}

// The gradients a design leaves on the spans, in per mille, as their inverts and lengths give
// them: the main pipe's, and the sub pipe's where a span has one.
void StoreGradients(CObjectManager& store) {
  using dw::drawing::test::Num;
  for (CSpan* span : store.GetSpanDb()) {
    const double length = span->GetSubAttributeDouble(L"splength", 0);
    if (length <= 0) continue;
    const auto fall = [&](const wchar_t* upper, const wchar_t* lower) {
      return (span->GetSubAttributeDouble(upper, 0) - span->GetSubAttributeDouble(lower, 0)) / length * 1000.0;
    };
    span->WriteSubAttribute(L"spslant", Num(fall(L"uppercentinv", L"lowercentinv")));
    if (!span->GetSubAttribute(L"spsecrecnamesub").empty())
      span->WriteSubAttribute(L"spslantsub", Num(fall(L"upperinvsub", L"lowerinvsub")));
  }
}

// Every span owns one empty area set of coefficient set 1, as a span the main program makes
// does: both webs hold their areas by route (their area distribution is off) and the sample
// carries no areas, so each route's spans keep the one set the data manager's import leaves
// them (a web file read back into the sample then changes nothing).
void GiveEverySpanAnAreaSet(CObjectManager& store) {
  std::vector<int32_t> spans;
  for (const CSpan* span : store.GetSpanDb()) spans.push_back(dw::ObjectIdOf(*span));
  for (int32_t id : spans) {
    dw::IdList sets;
    if (store.GetAreaSetIdList(id, sets) && !sets.empty()) continue;
    store.CreateAreaSet(id, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.0000000000000"),
                             CKeyValue(L"ashouser", L"0.0000000000000"), CKeyValue(L"ashousel", L"0.0000000000000")});
  }
}

// What the main program's grids give the objects it makes and the sample's fixture leaves out:
// the order number of each change point, house connection and crossing (with its facility) in
// its web, the node values a flow-end manhole carries, and the area distribution by span that
// an agricultural web always has. The data manager's import matches these objects by their
// order numbers, so without them a web file read back into the sample made them all again.
void NumberAsTheGridsDo(CObjectManager& store) {
  const auto numberMissing = [](CPipeObject* record, int32_t& counter) {
    ++counter;
    if (record->GetSubAttribute(L"order").empty()) record->WriteSubAttributeInt(L"order", counter);
  };
  dw::IdList webs;
  store.GetWebIdList(webs);
  for (int32_t web : webs) {
    CWeb* record = store.GetWebObjectOriginal(web);
    if (record->GetDisposalType() == 1) record->WriteSubAttribute(L"wbareasetflg", L"1");
    int32_t counter = 0;
    dw::IdList ids;
    if (store.GetGlChangeIdListFromWeb(web, ids))
      for (int32_t id : ids) numberMissing(store.GetGlChangeObjectOriginal(id), counter);
    counter = 0;
    ids.clear();
    if (store.GetLateralIdListFromWeb(web, ids))
      for (int32_t id : ids) numberMissing(store.GetLateralObjectOriginal(id), counter);
    counter = 0;
    dw::RecordPtrList<CIntPos> crossings;
    if (store.GetIntPosObjectListFromWeb(web, crossings)) {
      for (CIntPos* crossing : crossings) {
        numberMissing(crossing, counter);
        if (CPipeObject* facility = store.GetIntersObjectOriginal(static_cast<int32_t>(crossing->GetObj2Id())))
          if (facility->GetSubAttribute(L"order").empty()) facility->WriteSubAttributeInt(L"order", counter);
      }
    }
  }
  for (CNode* node : store.GetNodeDb()) {
    for (const wchar_t* key : {L"mholefixflg", L"ndfixdepthflg", L"ndtype"})
      if (node->GetSubAttribute(key).empty()) node->WriteSubAttribute(key, L"0");
    if (node->GetSubAttribute(L"mholedepth").empty()) node->WriteSubAttribute(L"mholedepth", L"0.0000000000000");
  }
}

// The rows and the stand-in format's marks where the shipped formats' room puts them.
void PlaceInTheFormatsRoom(CObjectManager& store, int32_t group) {
  dw::IdList rows;
  store.GetProfilelayoutIdList(group, rows);
  for (int32_t id : rows) {
    CProfilelayout* row = store.GetProfilelayoutObjectOriginal(id);
    const double length = row->GetSubAttributeDouble(L"ploutdrawleng", 0);
    const double start = row->GetSubAttributeInt(L"ploutsteps", 0) == 1 ? 215.0 : 64.0;
    row->WriteSubAttributeDouble(L"ploutstpos", start, 3);
    row->WriteSubAttributeDouble(L"ploutendpos", start + length, 3);
  }
  dw::IdList formats;
  store.GetDrawformdatIdList(formats);
  dw::drawing::test::WriteAll(store.GetDrawformdatObjectOriginal(formats.front()),
                              {{L"beltdatlgap", L"15"}, {L"lvlmkgap1", L"34"}, {L"lvlmkgap3draw", L"0"},
                               {L"sclmkhgap", L"36"}});
}

// The fixture's first bands draw what their titles name (band objects, a value at every
// manhole): the planned ground (and at its change points), the invert and the running
// distance; the last stays blank.
void ShowTheBandsValues(CObjectManager& store) {
  const struct {
    const wchar_t *title, *type, *changePoints;
  } kinds[] = {{L"計画地盤高\\nPlanned GL", L"10", L"1"}, {L"管底高\\nInvert", L"13", L"0"},
               {L"距離\\nDistance", L"8", L"0"}};
  dw::IdList ids;
  store.GetDrawbeltdatIdList(ids, true);
  for (int32_t id : ids) {
    CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id);
    if (band == nullptr) continue;
    for (const auto& kind : kinds)
      if (band->GetSubAttribute(L"dbdtltext") == kind.title)
        dw::drawing::test::WriteAll(band, {{L"dbdtype", kind.type}, {L"dbdmmin", L"1"}, {L"dbdgcin", kind.changePoints},
                                           {L"dbdkdin", L"0"}});
  }
}

// The span-length and pipe-size bands as the shipped sample's format has them, in place of the
// blank band after the others.
void PutSpanLengthAndSizeBandsForTheBlankOne(CObjectManager& store) {
  dw::IdList ids;
  store.GetDrawbeltdatIdList(ids, true);
  int32_t order = 0;
  for (int32_t id : ids) {
    const CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id);
    if (band == nullptr) continue;
    if (band->GetSubAttribute(L"dbdtltext") == L"空欄\\nBlank") {
      order = band->GetSubAttributeInt(L"order", 0) - 1;
      store.DeleteDrawbeltdatObject(id);
      break;
    }
  }
  const struct {
    const wchar_t *type, *title, *flag, *zeroManhole;
  } kinds[] = {{L"7", L"単距離", nullptr, L"0"}, {L"3", L"管径", L"2", L"1"}};
  for (const auto& kind : kinds) {
    CDrawbeltdat* band = dw::drawing::test::AddBelt(
        store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", kind.type}, {L"dbddrawmode", L"2"},
                {L"dbddathi", L"5"}, {L"dbdgaphi", L"0"}, {L"dbdtltext", kind.title}, {L"dbdtldir", L"0"},
                {L"dbdtlvtr", L"0"}, {L"dbdtlname", L"IPAGothic"}, {L"dbdbtlsize", L"2.5"}, {L"dbdtllgap", L"3.5"},
                {L"dbdtlhpos", L"1"}, {L"dbddtvtr", L"0"}, {L"dbddtname", L"IPAGothic"}, {L"dbdbdtsize", L"2.5"},
                {L"dbddtlgap", L"3.5"}, {L"dbddtdir", L"0"}, {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"},
                {L"dbddtcline", L"1"}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}, {L"drawcodezeromhole", kind.zeroManhole},
                {L"drawcodezeromholebeltline", L"1"}, {L"drawcodezeromholebeltedgeline", L"1"},
                {L"sumcodezeromholemode", L"0"}, {L"drawcodezeromholebeltinteritemline", L"1"},
                {L"drawcodezeromholebeltedgeinteritemline", L"1"}});
    if (kind.flag != nullptr) band->WriteSubAttribute(L"dbdflg1", kind.flag);
    for (const wchar_t* line : {L"dbdtlbline", L"dbdtltline", L"dbdtllline", L"dbdtlrline", L"dbdbkbline", L"dbdbktline",
                                L"dbddtbline", L"dbddttline", L"dbddtlline", L"dbddtrline"})
      band->WriteSubAttribute(line, L"1");
    for (int i = 1; i <= 4; ++i) {
      band->WriteSubAttribute(L"dbddtfig" + std::to_wstring(i), L"0");
      band->WriteSubAttribute(L"dbddtfigmode" + std::to_wstring(i), L"0");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: layouter_make_drawsample <drawsample.hxf> [<format.hxd>]\n");
    return 2;
  }
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults(store);
  const dw::drawing::test::ProfileWeb w = dw::drawing::test::BuildProfileWeb(store);
  AddStormWeb(store);
  if (!AddShippedDigits(store, std::filesystem::path(argv[1]).parent_path() / "zudata_default.txt")) return 1;
  store.GetSectionObjectOriginal(store.GetSectionId(L"FP"))->WriteSubAttribute(L"seplanetext", L"[M:DIAMM]");
  store.GetSectionObjectOriginal(store.GetSectionId(L"FB"))->WriteSubAttribute(L"seplanetext", L"[M:WIDMM]x[M:HEIMM]");
  StoreCovers(store);
  StoreGradients(store);
  GiveEverySpanAnAreaSet(store);
  NumberAsTheGridsDo(store);
  ShowTheBandsValues(store);
  PutSpanLengthAndSizeBandsForTheBlankOne(store);
  PlaceInTheFormatsRoom(store, w.group);
  // The header names the data version the file is written in, as every save of a project does.
  CFileProfile header = store.GetProfileObject();
  header.SetDataver(13);
  store.SetProfileObject(header);
  std::wstring error;
  if (!dw::SavePipeDataFile(store, dw::platform::text::FromUtf8(argv[1]), 13, error)) {
    std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  if (argc == 3) {
    CObjectManager format;
    dw::drawing::test::DefaultsScope formatDefaults(format);
    dw::drawing::test::WriteProfileFormat(format);
    dw::drawing::test::WriteProfileBands(format);
    CFileProfile header = format.GetProfileObject();
    header.SetIntention(17);
    header.SetAppName(L"Dwlayouter");
    format.SetProfileObject(header);
    if (!dw::SavePipeDataFile(format, dw::platform::text::FromUtf8(argv[2]), 13, error)) {
      std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(error).c_str());
      return 1;
    }
  }
  return 0;
}
