// Builds page 1 of the profile fixture with a band of each of several procedural drawers and
// writes it as DXF (release 14) to the path given, with the page's own record beside it
// (<output>.expected): one line "TEXT<tab><text>" per text entity that is not empty, in page
// order, and one line "LINE<tab><layer><tab><count>" per layer of the line entities. The outside check
// (check_band_dxf.py) reads the DXF with ezdxf and holds it to that record.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/profile_fixture.h"
#include "platform/text/codepage.h"

// Text rendering loads fonts through fontconfig, whose process-wide caches stay allocated at
// exit; those are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  using namespace dw::drawing::test;
  if (argc != 3) {
    std::fprintf(stderr, "usage: band_drawers_sample <support folder> <output.dxf>\n");
    return 2;
  }
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CObjectManager store;
  DefaultsScope defaults(store);
  const ProfileWeb w = BuildProfileWeb(store);
  RemoveBelts(store);
  dw::IdList ids;
  if (!store.GetDrawfigIdList(w.web, ids) || ids.empty()) store.CreateDrawfig(w.web, {});
  ids.clear();
  store.GetDrawfigIdList(w.web, ids);
  WriteAll(store.GetDrawfigObjectOriginal(ids.front()),
           {{L"dfphfig", L"3"}, {L"dfvfig", L"2"}, {L"dfslfig", L"1"}, {L"dfroutelenfig", L"1"}});
  ids.clear();
  if (!store.GetCalcfigIdList(w.web, ids) || ids.empty()) store.CreateCalcfig(w.web, {});
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
  store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
  for (const auto* spans : {&w.trunkSpans, &w.branch1Spans, &w.branch2Spans})
    for (int32_t id : *spans) store.GetSpanObjectOriginal(id)->WriteSubAttribute(L"calcstylename", L"SV1");
  for (size_t i = 0; i < w.trunkSpans.size(); ++i) {
    CSpan* span = store.GetSpanObjectOriginal(w.trunkSpans[i]);
    span->WriteSubAttribute(L"splifthi", std::to_wstring(1.25 + 0.5 * static_cast<double>(i)));
    span->WriteSubAttribute(L"sphd", std::to_wstring(0.1 * static_cast<double>(i + 1)));
    span->WriteSubAttribute(L"spve", i < 2 ? L"1.2" : L"0.95");
    span->WriteSubAttribute(L"uppercentinv", std::to_wstring(11.0 - 0.15 * static_cast<double>(i)));
    span->WriteSubAttribute(L"spslant", i < 2 ? L"1.5" : L"2.25");
  }
  int order = 0;
  for (const wchar_t* type : {L"33", L"37", L"14", L"5", L"23", L"0"})
    AddBelt(store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", type}, {L"dbddrawmode", L"0"},
                    {L"dbddathi", L"8"}, {L"dbdgaphi", L"1"}, {L"dbddtname", L"IPAGothic"}, {L"dbdbdtsize", L"2.5"},
                    {L"dbddtlgap", L"3.5"}, {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}, {L"dbddtugline", L"1"},
                    {L"dbdmmin", L"1"}});
  // Route numbers, pipe types and sizes, slopes, manholes, slope lines (gradient and length
  // shown, ends closed by half circles), span numbers and attributes, range texts, span
  // information.
  const std::pair<const wchar_t*, std::vector<std::pair<const wchar_t*, const wchar_t*>>> texts[] = {
      {L"2", {}}, {L"27", {}}, {L"3", {{L"dbdflg1", L"3"}}}, {L"4", {}}, {L"32", {{L"dbdftext1", L"No."}}},
      {L"42", {{L"dbdflg1", L"1"}, {L"dbdflg3", L"1"}, {L"dbdflg4", L"1"}, {L"dbdftext3", L"L="}}},
      {L"43", {}}, {L"44", {}}, {L"45", {{L"dbdkdgrnum", L"1"}}}, {L"47", {{L"dbdftext1", L"MH [M:MHOLENO]"}}},
      {L"48", {{L"dbdftext1", L"[M:SECNAME]"}}}};
  for (const auto& [type, keys] : texts) {
    CDrawbeltdat* band = AddBelt(store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", type},
                                         {L"dbddrawmode", L"0"}, {L"dbddathi", L"8"}, {L"dbdgaphi", L"1"},
                                         {L"dbddtname", L"IPAGothic"}, {L"dbdbdtsize", L"2.5"}, {L"dbddtlgap", L"3.5"},
                                         {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}});
    for (const auto& [key, value] : keys) band->WriteSubAttribute(key, value);
  }
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.SetTextMeasure([](const CProfileFontDat&, const std::wstring& text) { return 2.0 * static_cast<double>(text.size()); });
  if (!page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false)) {
    std::fprintf(stderr, "page 1 could not be built\n");
    for (const std::wstring& text : quiet.shownTexts) std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(text).c_str());
    return 1;
  }
  const std::string support = argv[1], output = argv[2];
  auto wide = [](const std::string& s) { return dw::platform::text::FromUtf8(s); };
  if (page.DxfOutProfile13(wide(output), wide(support + "/header.dxf"), wide(support + "/table.dxf"),
                           wide(support + "/blocks.dxf")) != 1) {
    std::fprintf(stderr, "the DXF writer failed\n");
    return 1;
  }
  // Each pen kind of the fixture has its own layer "PEN<kind>".
  std::ofstream expected(output + ".expected", std::ios::binary);
  std::map<std::string, int> lines;
  for (int i = 0; i < page.GetEntSize(); ++i) {
    const CProfileEntBase* entity = page.GetEntDat(i);
    // An empty text is nothing on paper: no writer writes it (the section-record writer places
    // an empty part of a record as such a text).
    if (auto* text = dynamic_cast<const CProfileEntText*>(entity)) {
      if (!text->GetText().empty()) expected << "TEXT\t" << dw::platform::text::ToUtf8(text->GetText()) << "\n";
    } else if (dynamic_cast<const CProfileEntLine*>(entity) != nullptr) {
      ++lines["PEN" + std::to_string(entity->GetDpdtype())];
    }
  }
  for (const auto& [layer, count] : lines) expected << "LINE\t" << layer << "\t" << count << "\n";
  return expected ? 0 : 1;
}
