// Writes the profile fixture (drawing/tests/profile_fixture.h) as the project file beside
// this program: run it after changing the fixture and commit the file it writes.
//   drawing_make_profile drawing/tests/data/profile/profile.hxx
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "drawing/tests/profile_fixture.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"

namespace {

using dw::drawing::test::Attributes;
using dw::drawing::test::WriteAll;

// The page objects outside the bands: range-value rows above each band block, a route table, a
// DXF figure written here beside the project (named relative to it) and an inserted text with a
// placeholder. Slopes need a span calculation: every span gets a calculation style.
void AddPageObjects(CObjectManager& store, const dw::drawing::test::ProfileWeb& w,
                    const std::filesystem::path& folder) {
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
  store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
  for (const auto* spans : {&w.trunkSpans, &w.branch1Spans, &w.branch2Spans})
    for (size_t i = 0; i < spans->size(); ++i) {
      CSpan* span = store.GetSpanObjectOriginal((*spans)[i]);
      span->WriteSubAttribute(L"calcstylename", L"SV1");
      span->WriteSubAttribute(L"spslant", i < 2 ? L"5.0" : L"4.5");
    }
  dw::drawing::test::AddFigures(store, w.web,
                                {{L"dfroutelenfig", L"2"}, {L"dfspanlenfig", L"2"}, {L"dfslfig", L"1"}});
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
                      {L"dsidname", L"IPAGothic"}, {L"dsidsize", L"2.5"}, {L"dsidlgap", L"3.5"}, {L"dsidtdir", L"0"}});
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawing_make_profile <profile.hxx>\n");
    return 2;
  }
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults(store);
  const dw::drawing::test::ProfileWeb w = dw::drawing::test::BuildProfileWeb(store);
  AddPageObjects(store, w, std::filesystem::path(argv[1]).parent_path());
  std::wstring error;
  if (!dw::SavePipeDataFile(store, dw::platform::text::FromUtf8(argv[1]), 13, error)) {
    std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  return 0;
}
