// Builds page 1 of the profile fixture as the viewer builds its pages, with a range-text band
// whose text names the interval length "[M:KUKANLENG]" and an extra-value band fed by the
// project's extra drawing data file, and writes it as DXF (release 14) to the path given. The
// outside check (check_viewer_range_dxf.py) reads the texts back with ezdxf.
#include <cstdio>
#include <fstream>
#include <string>

#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/profile_fixture.h"
#include "platform/text/codepage.h"

// Text rendering loads fonts through fontconfig, whose process-wide caches stay allocated at
// exit; those are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  using namespace dw::drawing::test;
  if (argc != 3) {
    std::fprintf(stderr, "usage: viewer_range_sample <support folder> <output.dxf>\n");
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
           {{L"dfroutelenfig", L"2"}, {L"dfroutelenmode", L"0"}, {L"dfwdepthfig", L"2"}, {L"dfwdepthmode", L"0"}});
  // A range of group 7 over the first 12.5 m of the trunk's first span.
  store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[0])), CKeyValue(L"dbttxnum", L"7"),
                                 CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"0"),
                                 CKeyValue(L"dbtenddist", L"12.5"), CKeyValue(L"dbttext", L"L=[M:KUKANLENG]")});
  // The node value of the trunk's second span's upper end, its kind written " 02".
  const std::string extra = std::string(argv[2]) + ".extra.csv";
  {
    std::ofstream out(extra, std::ios::binary);
    out << " 02,Sanitary,1,2,0,7.25\r\n";
  }
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"drawexp", dw::platform::text::FromUtf8(extra));
  int order = 0;
  for (const auto& [type, groups] : {std::pair{L"45", L"7"}, std::pair{L"46", L""}})
    AddBelt(store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", type}, {L"dbddrawmode", L"0"},
                    {L"dbddathi", L"8"}, {L"dbdgaphi", L"1"}, {L"dbddtname", L"IPAGothic"}, {L"dbdbdtsize", L"2.5"},
                    {L"dbddtlgap", L"3.5"}, {L"dbddtmline", L"1"}, {L"dbdkdgrnum", groups}});
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.set_vdrainout();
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
  return 0;
}
