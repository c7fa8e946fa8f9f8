// Stroke-font texts exploded into strokes and DXF figures read and placed, each at two sizes so
// that the growth shows (both should be linear). Reports only.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/files/path_text.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/vtr_font.h"

namespace fs = std::filesystem;

namespace {

// A folder of this run's files, removed when the program ends.
struct Scratch {
  // The process id keeps the folders of runs going on at the same time apart.
  fs::path path = fs::temp_directory_path() / ("dw_bench_figures_" + std::to_string(getpid()));
  Scratch() { fs::create_directories(path); }
  ~Scratch() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code error;
    fs::remove_all(path, error);
  }
};

fs::path ScratchFolder() {
  // Made on the first call and destroyed at normal program exit, so the benchmarks share one
  // folder and its files outlive each of them.
  static const Scratch scratch;
  return scratch.path;
}

void Write(const fs::path& file, const std::string& bytes) {
  // Binary mode and an explicit size matter here: the font index holds zero bytes, which must
  // reach the file unchanged.
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (f == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A font whose every glyph up to 8,000 is a box of five points, a lifted pen and a diagonal.
void WriteFont(const fs::path& index, const fs::path& data) {
  constexpr int kGlyphs = 8000;
  const std::string strokes = {char(16), char(28), char(-88), char(-100), char(16), char(-1), char(16), char(-88)};
  std::string idx(256 + 4 * kGlyphs, '\0'), dat;
  // Each index entry, after 256 leading zero bytes, is a three-byte position, high byte first, and
  // a one-byte length. Positions count from 1: glyph 0 starts at 1 and glyph 1 at 9, since a glyph
  // takes 8 bytes. The last one, 63,993, fits the three bytes easily.
  for (int n = 0; n < kGlyphs; ++n) {
    const size_t field = dat.size() + 1, entry = 256 + 4 * static_cast<size_t>(n);
    idx[entry] = static_cast<char>(field >> 16);
    idx[entry + 1] = static_cast<char>(field >> 8);
    idx[entry + 2] = static_cast<char>(field);
    idx[entry + 3] = static_cast<char>(strokes.size());
    dat += strokes;
  }
  Write(index, idx);
  Write(data, dat);
}

void BM_ExplodeTexts(benchmark::State& state) {
  const fs::path index = ScratchFolder() / "index.vp", data = ScratchFolder() / "data.vp";
  WriteFont(index, data);
  CProfileFontDat font;
  font.SetDftvtr(1);
  font.SetDftsize(2.5);
  font.SetDftlgap(2.5);
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new font object each pass, so opening and closing the files is timed along with the texts,
    // at a cost that does not depend on their count.
    CVtrFont vtr;
    vtr.OpenFiles(dw::TextFromPath(index), dw::TextFromPath(data));
    size_t strokes = 0;
    // Numbering from 100000 keeps six digits up to the largest count (109999), so all texts have
    // the same length and the time varies with their number only.
    for (int i = 0; i < count; ++i) {
      // 12 characters: full-width kanji and digits, half-width letters.
      CProfileEntText text(CProfileEntPos(i, 0), L"\x4E9C\x5B89No." + std::to_wstring(100000 + i) + L"\x6F22",
                           0, font, 1, 1);
      vtr.ExplodeText(&text, 1.0, 0.5);
      strokes += static_cast<size_t>(text.GetExpSize());
    }
    vtr.CloseFiles();
    benchmark::DoNotOptimize(strokes);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_ExplodeTexts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A figure of lines, arcs, polylines and texts in turn.
fs::path WriteFigure(int entities) {
  // The count is part of the name, so the two sizes do not overwrite each other.
  const fs::path file = ScratchFolder() / ("figure" + std::to_string(entities) + ".dxf");
  std::string s = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < entities; ++i) {
    // A grid 100 wide: entity 250 gets x 50 and y 2. Both are whole numbers as text, so appending
    // ".5" below gives 50.5.
    const std::string x = std::to_string(i % 100), y = std::to_string(i / 100);
    switch (i % 4) {
      case 0: s += "0\nLINE\n8\nA\n62\n1\n10\n" + x + "\n20\n" + y + "\n11\n" + x + ".5\n21\n" + y + ".5\n"; break;
      case 1: s += "0\nARC\n8\nA\n10\n" + x + "\n20\n" + y + "\n40\n0.4\n50\n0\n51\n120\n"; break;
      case 2:
        // A closed triangle whose first edge is bulged into an arc. Code 66 announces the
        // vertices, and SEQEND has to end them before the next entity.
        s += "0\nPOLYLINE\n66\n1\n70\n1\n0\nVERTEX\n10\n" + x + "\n20\n" + y + "\n42\n0.5\n0\nVERTEX\n10\n" + x +
             ".5\n20\n" + y + "\n0\nVERTEX\n10\n" + x + "\n20\n" + y + ".5\n0\nSEQEND\n";
        break;
      default: s += "0\nTEXT\n8\nA\n1\nNo." + x + "\n10\n" + x + "\n20\n" + y + "\n40\n0.3\n"; break;
    }
  }
  s += "0\nENDSEC\n0\nEOF\n";
  Write(file, s);
  return file;
}

void BM_ReadDxfFigure(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The figure is written once per call, outside the timed loop.
  const std::wstring path = dw::TextFromPath(WriteFigure(count));
  CProfileFontDat font;
  font.SetDftvtr(0);
  for (auto _ : state) {
    // Reader and entity array are new each pass, so nothing carries over and their destruction is
    // timed too. The file must be loaded before it is converted.
    CDxfControl reader;
    reader.LoadDxfFile(path.c_str());
    DxfEntityArray entities;
    reader.ConvertToEntities(entities, font, 100, 50, 0.5, 30);
    benchmark::DoNotOptimize(entities.size());
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_ReadDxfFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
