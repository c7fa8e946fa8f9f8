// Which installed family draws a face a drawing names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/device/font_map.h"

namespace dw::platform::device {
namespace {

auto Installed(std::set<std::wstring> families) {
  return [families](std::wstring_view f) { return families.count(std::wstring(f)) != 0; };
}

TEST(DeviceFontMap, WindowsFacesMapToInstalledFamilies) {
  const auto here = Installed({L"IPAGothic", L"IPAPGothic", L"DejaVu Sans"});
  struct Case {
    const wchar_t* face;
    const wchar_t* family;
  };
  const Case cases[] = {
      {L"ＭＳ ゴシック", L"IPAGothic"},
      {L"MS Gothic", L"IPAGothic"},
      {L"ms gothic", L"IPAGothic"},
      {L"MS ゴシック", L"IPAGothic"},        // half-width Latin letters
      {L"ＭＳ　ゴシック", L"IPAGothic"},     // ideographic space
      {L"@ＭＳ ゴシック", L"IPAGothic"},     // the vertical-writing name
      {L"MS UI Gothic", L"IPAGothic"},
      {L"Meiryo", L"IPAGothic"},
      {L"ＭＳ Ｐゴシック", L"IPAPGothic"},
      {L"ＭＳ 明朝", L"IPAGothic"},          // no Mincho installed: the Gothic stands in
      {L"Arial", L"DejaVu Sans"},
      {L"DejaVu Sans", L"DejaVu Sans"},      // installed faces are used as they are
      {L"No Such Face", L"IPAGothic"},
      {L"", L"IPAGothic"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.family, ResolveFontFace(c.face, here)) << c.face;

  // A better candidate is taken when it exists.
  EXPECT_EQ(L"IPAMincho", ResolveFontFace(L"ＭＳ 明朝", Installed({L"IPAGothic", L"IPAMincho"})));
  EXPECT_EQ(L"IPAexGothic", ResolveFontFace(L"MS Gothic", Installed({L"IPAexGothic"})));
  // Nothing known installed: fontconfig's generic family.
  EXPECT_EQ(L"Sans", ResolveFontFace(L"MS Gothic", Installed({})));
}

TEST(DeviceFontMap, EveryRowNamesCandidates) {
  for (const FontFaceMapping& row : FontFaceTable()) {
    EXPECT_FALSE(row.face.empty());
    EXPECT_FALSE(row.candidates.empty()) << std::wstring(row.face);
    EXPECT_EQ(std::wstring_view::npos, row.candidates.find(L", ")) << std::wstring(row.face);
  }
}

}  // namespace
}  // namespace dw::platform::device
