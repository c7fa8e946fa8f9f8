// Writes the format editor's sample project, support/drawsample.hxf (code page 932, data
// version 13): the sanitary web of the drawing tests' profile fixture (three routes joining at
// a manhole) and a second web, a storm drain of one route of four spans, so that the preview
// lays two webs out one after the other. The format editor points the project's format
// references at the format being edited, so the format kept here only stands in until then.
//
// With a second path it also writes the profile fixture's format alone as a format file
// (intention 17, code page 932): the format editor's tests preview the sample with it.
//
// usage: layouter_make_drawsample <drawsample.hxf> [<format.hxd>]
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/tests/profile_fixture.h"
#include "keeper/files/project_writer.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: layouter_make_drawsample <drawsample.hxf> [<format.hxd>]\n");
    return 2;
  }
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults(store);
  dw::drawing::test::BuildProfileWeb(store);
  AddStormWeb(store);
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
