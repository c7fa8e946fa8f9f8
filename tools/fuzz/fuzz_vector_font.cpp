// The stroke font's two files over any bytes, as a page reads them for its vector-font texts:
// the first two bytes give the length of the index file, the rest after it is the stroke data.
// Every character a text can hold is exploded; whatever the files say, the reading ends and each
// stroke lies within its glyph's cell.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files/path_text.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/vtr_font.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size < 2) return 0;
  const size_t indexSize = std::min(size - 2, static_cast<size_t>(data[0]) << 8 | data[1]);
  const dw::fuzz::CPlacedInput placedInput("index.vp", data + 2, indexSize, placed);
  const auto index = placedInput.Path();
  const auto strokes = dw::fuzz::WriteInput("data.vp", data + 2 + indexSize, size - 2 - indexSize);
  CVtrFont font;
  if (!font.OpenFiles(dw::TextFromPath(index), dw::TextFromPath(strokes))) return 0;
  CProfileFontDat style;
  style.SetDftvtr(1);
  style.SetDftsize(16);
  style.SetDftlgap(16);
  // Full-width and half-width characters, a blank, a half-width katakana and a control character.
  CProfileEntText text(CProfileEntPos(0, 0), L"\x4E9C\x3042A1 \xFF71\t~\x7E8C", 0, style, 1, 1);
  if (!font.ExplodeText(&text, 1.0, 0.5)) {
    std::fprintf(stderr, "an open font refused a text\n");
    std::abort();
  }
  for (int i = 0; i < text.GetExpSize(); ++i) {
    const auto* stroke = text.GetExpDat(i);
    for (const double v : {stroke->GetStPos().GetX(), stroke->GetStPos().GetY(), stroke->GetEndPos().GetX(),
                           stroke->GetEndPos().GetY()}) {
      if (!std::isfinite(v) || std::fabs(v) > 1000.0) {
        std::fprintf(stderr, "a stroke lies at %g, outside any glyph cell of the text\n", v);
        std::abort();
      }
    }
  }
  font.CloseFiles();
  return 0;
}
