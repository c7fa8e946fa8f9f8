// The DXF figure reader over any bytes: a figure that loads is placed on a drawing at the scale an
// export uses, and every entity it gives is written out as DXF again; the written drawing must
// hold no number written as "inf" or "nan" (the undefined-behaviour sanitizer watches the casts,
// the font of a placed text among them).
#include <cstdint>
#include <string>

#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/dxf_file.h"
#include "drawing/entities/font_dat.h"
#include "platform/text/codepage.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("figure.dxf", data, size, placed);
  const auto file = placedInput.Path();
  CDxfControl reader;
  if (!reader.LoadDxfFile(dw::platform::text::FromUtf8(file.string()).c_str())) return 0;
  CProfileFontDat font;
  font.SetDftsize(2.5);
  for (const double scale : {1.0, 1000.0}) {
    DxfEntityArray entities;
    reader.ConvertToEntities(entities, font, 100.0, 200.0, scale, 30.0);
    for (const auto& entity : entities) {
      CDxfFile out;
      uint32_t handle = 1;
      entity->DxfOut(out, handle, false, false, 1021);
      std::string lower = out.Buffer();
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      // Group values stand on lines of their own: a value line that is a word for a number.
      std::size_t start = 0;
      while (start < lower.size()) {
        std::size_t end = lower.find("\r\n", start);
        if (end == std::string::npos) end = lower.size();
        const std::string line = lower.substr(start, end - start);
        start = end + 2;
        const std::size_t first = line.find_first_not_of(' ');
        const std::string value = first == std::string::npos ? std::string() : line.substr(first);
        if (value == "inf" || value == "-inf" || value == "nan" || value == "-nan") {
          std::fprintf(stderr, "the exported figure holds \"%s\"\n", value.c_str());
          std::abort();
        }
      }
    }
  }
  return 0;
}
