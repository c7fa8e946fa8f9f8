// The drawing's readers of support and drawing files (a DXF figure read in, a vector font's two
// files) given a name where a named pipe, a folder, a device, a socket or a link to a pipe
// stands: each refuses at once, reading nothing (a pipe without a writer would hold a page
// being drawn for good).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/files/path_text.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/vtr_font.h"
#include "test_support/planted_kinds.h"

namespace {

namespace fs = std::filesystem;

TEST(SupportFileKinds, FiguresAndFontsRefuseWhatIsNoFileAtOnce) {
  const fs::path folder = dw::test::ShortScratchFolder();
  const struct {
    const char* reader;
    std::function<bool(const fs::path&)> open;
  } readers[] = {
      {"DXF figure", [](const fs::path& n) { return CDxfControl().LoadDxfFile(dw::TextFromPath(n).c_str()); }},
      {"font index", [&](const fs::path& n) {
         CVtrFont font;
         return font.OpenFiles(dw::TextFromPath(n), dw::TextFromPath(n));
       }},
  };
  int index = 0;
  for (const auto& reader : readers) {
    for (const dw::test::PlantedCase& planted : dw::test::PlantedCases()) {
      const fs::path sub = folder / std::to_string(index++);
      fs::create_directory(sub);
      const fs::path name = sub / "figure.dxf";
      if (!dw::test::PlantKind(name, planted.kind)) continue;
      const std::string what = std::string(reader.reader) + " on a " + planted.label;
      bool opened = true;
      dw::test::ReturnsWithin([&] { opened = reader.open(name); }, sub, what);
      EXPECT_FALSE(opened) << what;
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
