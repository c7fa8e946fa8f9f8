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
  for (const auto& reader : readers) {
    dw::test::ForEveryPlantedKind(reader.reader, "figure.dxf", [&](const fs::path& name, const dw::test::PlantedCase&) {
      EXPECT_FALSE(reader.open(name));
    });
  }
}

}  // namespace
