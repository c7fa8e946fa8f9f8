// The stroke font: code mapping, glyph numbers and the explosion of texts into strokes, from
// small font files written here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/files/path_text.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/vtr_font.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Index and data files holding the given glyphs; an entry of `offsetZero` has offset field 0.
struct FontFiles {
  fs::path index, data;
};

FontFiles WriteFont(const std::map<int, std::string>& glyphs, int offsetZero = -1, int numberOfGlyphs = 800) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  std::string index(256 + 4 * static_cast<size_t>(numberOfGlyphs), '\0');
  std::string data = "XYZ";  // strokes never start at offset 0
  for (const auto& [number, strokes] : glyphs) {
    const size_t entry = 256 + 4 * static_cast<size_t>(number);
    const size_t field = number == offsetZero ? 0 : data.size() + 1;
    index[entry] = static_cast<char>(field >> 16);
    index[entry + 1] = static_cast<char>(field >> 8);
    index[entry + 2] = static_cast<char>(field);
    index[entry + 3] = static_cast<char>(strokes.size());
    data += strokes;
  }
  FontFiles f{folder / "index.vp", folder / "data.vp"};
  dw::test::WriteWholeFile(f.index, index);
  dw::test::WriteWholeFile(f.data, data);
  return f;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

CProfileEntText VectorText(const std::wstring& text, double height, int hpos, int vpos, double angle = 0) {
  CProfileFontDat font;
  font.SetDftvtr(1);
  font.SetDftsize(height);
  font.SetDftlgap(height);
  font.SetCdchpos(hpos);
  font.SetCdcvpos(vpos);
  return CProfileEntText(CProfileEntPos(0, 0), text, angle, font, 1, 1);
}

TEST(StrokeFont, CodesAndGlyphNumbers) {
  const auto a = CVtrFont::ToJis(L"A");
  ASSERT_EQ(1u, a.size());
  EXPECT_EQ(0x2341u, a[0].jis);
  EXPECT_EQ(220, CVtrFont::GlyphNumber(a[0].jis));
  EXPECT_EQ(1136, 256 + 4 * CVtrFont::GlyphNumber(a[0].jis)) << "the index entry of 'A'";
  EXPECT_EQ(752, CVtrFont::GlyphNumber(0x3021));
  EXPECT_EQ(CVtrFont::GlyphNumber(0x3021), CVtrFont::GlyphNumber(0x2921)) << "rows 0x29 share 0x30's numbers";
  EXPECT_EQ(-1, CVtrFont::GlyphNumber(0x217F)) << "cell beyond 94";
  EXPECT_EQ(-1, CVtrFont::GlyphNumber(0x0041));
  EXPECT_EQ(-1, CVtrFont::GlyphNumber(0x807F));
  // Double-byte, blank, half-width katakana and its long-vowel mark, a control character.
  const auto chars = CVtrFont::ToJis(L"\x4E9C \xFF71\xFF70\t~");
  ASSERT_EQ(6u, chars.size());
  EXPECT_EQ(0x3021u, chars[0].jis);  // 亜
  EXPECT_EQ(2, chars[0].kind);
  EXPECT_EQ(0x2121u, chars[1].jis);
  EXPECT_EQ(0, chars[1].kind);
  EXPECT_EQ(0x2522u, chars[2].jis);  // ア
  EXPECT_EQ(0x213Cu, chars[3].jis);
  EXPECT_EQ(0u, chars[4].jis);
  EXPECT_EQ(0x2141u, chars[5].jis);
}

TEST(StrokeFont, StrokesPlacedInTheCell) {
  // Byte 47 is the point (2, 3); 16, 17, 255, 32, 33 are two separate segments.
  const FontFiles f = WriteFont({{220, Bytes({16, 17, 255, 32, 33})}, {221, Bytes({0, 254})}});
  CVtrFont font;
  ASSERT_TRUE(font.OpenFiles(dw::TextFromPath(f.index), dw::TextFromPath(f.data)));
  CProfileEntText text = VectorText(L"AB", 16, 0, 8);
  ASSERT_TRUE(font.ExplodeText(&text, 1.0, 0.5));
  ASSERT_EQ(3, text.GetExpSize());
  EXPECT_EQ(CProfileEntPos(0.5, 1), text.GetExpDat(0)->GetStPos());
  EXPECT_EQ(CProfileEntPos(1.0, 1), text.GetExpDat(0)->GetEndPos());
  EXPECT_EQ(CProfileEntPos(1.0, 2), text.GetExpDat(1)->GetStPos());
  // 'B' advances by height x half factor; byte 254 is the point (14, 16).
  EXPECT_EQ(CProfileEntPos(8, 0), text.GetExpDat(2)->GetStPos());
  EXPECT_EQ(CProfileEntPos(8 + 14 * 0.5, 16), text.GetExpDat(2)->GetEndPos());
  EXPECT_TRUE(font.CloseFiles());
  EXPECT_FALSE(font.ExplodeText(&text, 1.0, 0.5)) << "closed files";
}

TEST(StrokeFont, AlignmentAndTurning) {
  const FontFiles f = WriteFont({{752, Bytes({0, 15})}});
  CVtrFont font;
  ASSERT_TRUE(font.OpenFiles(dw::TextFromPath(f.index), dw::TextFromPath(f.data)));
  // Right-aligned, two full-width characters, height 2, full factor 1: 4 to the left.
  CProfileEntText right = VectorText(L"\x4E9C\x4E9C", 2, 2, 8);
  ASSERT_TRUE(font.ExplodeText(&right, 1.0, 0.5));
  ASSERT_EQ(2, right.GetExpSize());
  EXPECT_EQ(CProfileEntPos(-4, 0), right.GetExpDat(0)->GetStPos());
  EXPECT_EQ(CProfileEntPos(-2, 0.125), right.GetExpDat(1)->GetEndPos());
  // Top-aligned at 90 degrees: the cell hangs to the right of the insertion point.
  CProfileEntText turned = VectorText(L"\x4E9C", 16, 0, 0, 90);
  ASSERT_TRUE(font.ExplodeText(&turned, 1.0, 0.5));
  ASSERT_EQ(1, turned.GetExpSize());
  EXPECT_EQ(CProfileEntPos(16, 0), turned.GetExpDat(0)->GetStPos());
  EXPECT_EQ(CProfileEntPos(15, 0), turned.GetExpDat(0)->GetEndPos());
}

TEST(StrokeFont, UnreadableGlyphsStopTheText) {
  // 'A' has an offset field of 0; 'B' is drawable but comes after it.
  const FontFiles f = WriteFont({{220, Bytes({0, 1})}, {221, Bytes({0, 1})}, {222, Bytes({0, 1})}}, 220);
  CVtrFont font;
  ASSERT_TRUE(font.OpenFiles(dw::TextFromPath(f.index), dw::TextFromPath(f.data)));
  CProfileEntText stopped = VectorText(L"BAB", 16, 0, 8);
  EXPECT_TRUE(font.ExplodeText(&stopped, 1.0, 0.5));
  EXPECT_EQ(1, stopped.GetExpSize());
  // A control character only advances; an index too short for the glyph stops the text.
  CProfileEntText control = VectorText(L"\tC", 16, 0, 8);
  EXPECT_TRUE(font.ExplodeText(&control, 1.0, 0.5));
  ASSERT_EQ(1, control.GetExpSize());
  EXPECT_EQ(CProfileEntPos(8, 0), control.GetExpDat(0)->GetStPos());
  CProfileEntText beyond = VectorText(L"\x4EAC", 16, 0, 8);  // 京: glyph 1000 and more
  EXPECT_TRUE(font.ExplodeText(&beyond, 1.0, 0.5));
  EXPECT_EQ(0, beyond.GetExpSize());
  // A TrueType text is left alone.
  CProfileEntText trueType = VectorText(L"B", 16, 0, 8);
  trueType.EditDrawFont().SetDftvtr(0);
  EXPECT_TRUE(font.ExplodeText(&trueType, 1.0, 0.5));
  EXPECT_EQ(0, trueType.GetExpSize());
}

TEST(StrokeFont, MissingFilesFail) {
  const FontFiles f = WriteFont({});
  CVtrFont font;
  EXPECT_FALSE(font.OpenFiles(dw::TextFromPath(f.index.parent_path() / "none.vp"), dw::TextFromPath(f.data)));
  CProfileEntText text = VectorText(L"A", 16, 0, 8);
  EXPECT_FALSE(font.ExplodeText(&text, 1.0, 0.5)) << "no index file";
  EXPECT_FALSE(font.OpenFiles(dw::TextFromPath(f.index), dw::TextFromPath(f.data.parent_path() / "none.vp")));
  EXPECT_FALSE(font.ExplodeText(&text, 1.0, 0.5)) << "no data file";
  EXPECT_TRUE(font.CloseFiles());
}

}  // namespace
