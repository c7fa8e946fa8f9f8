#pragma once
// CVtrFont: the suite's own stroke (vector) font. Texts whose font is a vector font are exploded
// into short line entities, which the text keeps as its pieces; screen and plot output draw
// those. The glyphs come from two support files, opened read-only by the page before it is
// built and closed after:
//
// - the glyph index ("index.vp"): a 256-byte header, then per glyph number n at byte
//   256 + 4 n a big-endian 24-bit value (1 + the offset of the glyph's strokes, 0 for no
//   glyph) and a signed byte (the number of stroke bytes, 0 to 127);
// - the stroke data ("data.vp"): per glyph its stroke bytes: 255 lifts the pen, any other byte
//   v is the point (v mod 15, v div 15) of a 16 x 16 cell, rows growing upward.
//
// Characters are taken in code page 932 and looked up by their JIS X 0208 code (single-byte
// characters by the code of their full-width form); JIS codes 0x2121 to 0x807E have glyph
// numbers, rows 0x29 to 0x2F sharing those of 0x30 to 0x36. A glyph's strokes are read once per
// opening of the files and kept until CloseFiles.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CProfileEntText;

class CVtrFont {
 public:
  CVtrFont() = default;
  CVtrFont(const CVtrFont&) = delete;
  CVtrFont& operator=(const CVtrFont&) = delete;
  virtual ~CVtrFont();

  // Opens the index file and, when that succeeded, the data file; true when both are open.
  bool OpenFiles(const std::wstring& indexPath, const std::wstring& dataPath);
  // Closes both; true only when both closed (also when neither was open).
  bool CloseFiles();
  bool IsOpen() const { return m_index >= 0 && m_data >= 0; }

  // Adds the strokes of a vector-font text to the text's pieces; a text of another font is
  // left as it is. False only when a file is not open. The first character whose glyph can't
  // be read ends the text (still true).
  bool ExplodeText(CProfileEntText* text, double fullFactor, double halfFactor);

  // The JIS X 0208 code of each character of the text, in order, with its width kind: 2 a
  // double-byte character, 1 a single byte, 0 a single-byte blank, 3 a lead byte that ends the
  // text.
  struct Character {
    uint32_t jis;
    int kind;
  };
  static std::vector<Character> ToJis(const std::wstring& text);
  // The glyph number of a JIS code, -1 when it has none.
  static int GlyphNumber(uint32_t jis);

 private:
  struct Glyph {
    bool readable = false;
    std::vector<uint8_t> strokes;
  };
  const Glyph& ReadGlyph(int number);

  int m_index = -1;
  int m_data = -1;
  std::unordered_map<int, Glyph> m_glyphs;
};
