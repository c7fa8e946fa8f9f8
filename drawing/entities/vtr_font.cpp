/*
 * Turns a vector-font text into line entities that are added to the text itself. ExplodeText gets
 * codes and width kinds from ToJis, turns each code into an index slot with GlyphNumber, fetches
 * the strokes through ReadGlyph and adds a line for each step made with the pen down. Both files
 * must be open before that. The glyph cache belongs to the open files, so closing them empties it.
 */
#include "drawing/entities/vtr_font.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "drawing/entities/ent_text.h"
#include "platform/text/codepage.h"

namespace {

// The full-width forms of the printable ASCII characters 0x20 to 0x7E that are not letters or
// digits, in JIS X 0208.
uint32_t FullWidthSymbol(unsigned char c) {
  switch (c) {
    case ' ': return 0x2121;
    case '!': return 0x212A;
    case '"': return 0x2149;
    case '#': return 0x2174;
    case '$': return 0x2170;
    case '%': return 0x2173;
    case '&': return 0x2175;
    case '\'': return 0x2147;
    case '(': return 0x214A;
    case ')': return 0x214B;
    case '*': return 0x2176;
    case '+': return 0x215C;
    case ',': return 0x2124;
    case '-': return 0x215D;
    case '.': return 0x2125;
    case '/': return 0x213F;
    case ':': return 0x2127;
    case ';': return 0x2128;
    case '<': return 0x2163;
    case '=': return 0x2161;
    case '>': return 0x2164;
    case '?': return 0x2129;
    case '@': return 0x2177;
    case '[': return 0x214E;
    case '\\': return 0x2140;
    case ']': return 0x214F;
    case '^': return 0x2130;
    case '_': return 0x2132;
    case '`': return 0x212E;
    case '{': return 0x2150;
    case '|': return 0x2143;
    case '}': return 0x2151;
    case '~': return 0x2141;
    // 0 is no JIS code; GlyphNumber answers it with -1 and nothing is drawn.
    default: return 0;
  }
}

// Half-width katakana 0xA1 to 0xDF (JIS X 0201) to their full-width JIS X 0208 codes.
constexpr uint16_t kKana[63] = {
    0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521, 0x2523, 0x2525, 0x2527, 0x2529, 0x2563, 0x2565,
    0x2567, 0x2543, 0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D, 0x252F, 0x2531, 0x2533,
    0x2535, 0x2537, 0x2539, 0x253B, 0x253D, 0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C,
    0x254D, 0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E, 0x255F, 0x2560, 0x2561, 0x2562, 0x2564,
    0x2566, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C,
};

// Each lead byte covers two JIS rows, and a trail byte from 0x9F on belongs to the second.
// Subtracting 0x40 closes the gap between the two lead byte ranges, and the differing trail
// offsets skip the unused 0x7F. Example: 0x88 0x9F gives row 0x2F, raised to 0x30, and cell 0x21,
// thus 0x3021.
uint32_t ShiftJisToJis(unsigned s1, unsigned s2) {
  if (s1 >= 0xE0) s1 -= 0x40;
  unsigned row = (s1 - 0x81) * 2 + 0x21;
  unsigned cell = 0;
  if (s2 >= 0x9F) {
    ++row;
    cell = s2 - 0x7E;
  } else {
    cell = s2 - (s2 >= 0x80 ? 0x20 : 0x1F);
  }
  return (row << 8) | cell;
}

// pread may deliver fewer bytes than asked, hence the loop. End of file or an error fails the
// whole read, and the buffer may then be partly filled.
bool ReadAt(int fd, void* buffer, size_t size, off_t offset) {
  auto* out = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t n = pread(fd, out, size, offset);
    if (n <= 0) return false;
    out += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

CVtrFont::~CVtrFont() { CloseFiles(); }

bool CVtrFont::OpenFiles(const std::wstring& indexPath, const std::wstring& dataPath) {
  CloseFiles();
  // Only regular files: a named pipe or device at a font's name is never waited on.
  m_index = dw::OpenCheckedInput(dw::PathFromText(indexPath), dw::InputNoun::Font).fd;
  // If the data file fails to open, the index stays open while IsOpen is false; the next
  // OpenFiles, CloseFiles or the destructor closes it.
  if (m_index >= 0) m_data = dw::OpenCheckedInput(dw::PathFromText(dataPath), dw::InputNoun::Font).fd;
  return IsOpen();
}

bool CVtrFont::CloseFiles() {
  bool ok = true;
  if (m_index >= 0 && close(m_index) != 0) ok = false;
  if (m_data >= 0 && close(m_data) != 0) ok = false;
  // Reset even when a close failed, so that no descriptor is closed a second time.
  m_index = m_data = -1;
  m_glyphs.clear();
  return ok;
}

std::vector<CVtrFont::Character> CVtrFont::ToJis(const std::wstring& text) {
  const std::string bytes = dw::platform::text::ToCp932(text);
  std::vector<Character> out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (dw::platform::text::IsCp932LeadByte(b)) {
      if (i + 1 < bytes.size()) {
        out.push_back({ShiftJisToJis(b, static_cast<unsigned char>(bytes[i + 1])), 2});
        // Steps over the trail byte, which would otherwise be read as a character of its own.
        ++i;
      } else {
        out.push_back({b, 3});
      }
    } else if (b >= 0x20 && b <= 0x7E) {
      uint32_t jis = 0;
      if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        jis = 0x2300u + b;
      else
        jis = FullWidthSymbol(b);
      out.push_back({jis, b == ' ' ? 0 : 1});
    } else if (b >= 0xA1 && b <= 0xDF) {
      // 0xA1 to 0xDF give the indexes 0 to 62, exactly the 63 entries of the table.
      out.push_back({kKana[b - 0xA1], 1});
    } else {
      // Other bytes, such as control characters, draw nothing but still take the width of a single
      // byte.
      out.push_back({0, 1});
    }
  }
  return out;
}

int CVtrFont::GlyphNumber(uint32_t jis) {
  if (jis < 0x2121 || jis > 0x807E) return -1;
  // The high byte becomes the row and the low byte the cell, each counted from 0. 0x2341 gives
  // 0x0220, thus 2 * 94 + 32 = 220; 0x2921 and 0x3021 both give 0x0800, thus 752.
  const uint32_t b = jis < 0x3021 ? jis - 0x2121 : jis - 0x2821;
  // Also rejects low bytes below 0x21, because the subtraction borrows: 0x2220 leaves 0xFF.
  if ((b & 0xFF) >= 94) return -1;
  return static_cast<int>((b >> 8) * 94 + (b & 0xFF));
}

const CVtrFont::Glyph& CVtrFont::ReadGlyph(int number) {
  const auto found = m_glyphs.find(number);
  if (found != m_glyphs.end()) return found->second;
  // The entry is made before the read, so a glyph that fails is remembered as unreadable and not
  // read again. References into the map stay valid when later glyphs are inserted.
  Glyph& glyph = m_glyphs[number];
  unsigned char entry[4];
  if (!ReadAt(m_index, entry, 4, static_cast<off_t>(256 + 4 * static_cast<off_t>(number)))) return glyph;
  const uint32_t offset = (uint32_t{entry[0]} << 16) | (uint32_t{entry[1]} << 8) | entry[2];
  const auto count = static_cast<int8_t>(entry[3]);
  if (offset == 0 || count < 0) return glyph;
  glyph.strokes.resize(static_cast<size_t>(count));
  if (count > 0 && !ReadAt(m_data, glyph.strokes.data(), glyph.strokes.size(), static_cast<off_t>(offset - 1))) {
    glyph.strokes.clear();
    return glyph;
  }
  // A glyph with a stroke count of 0 gets here too: it draws nothing but does not end the text.
  glyph.readable = true;
  return glyph;
}

bool CVtrFont::ExplodeText(CProfileEntText* text, double fullFactor, double halfFactor) {
  if (!IsOpen()) return false;
  if (text == nullptr || text->GetDrawFont().GetDftvtr() == 0) return true;
  const ZUDText& prim = text->GetPrimitive();
  double x0 = prim.GetTextPos().GetX(), y0 = prim.GetTextPos().GetY();
  const double h = prim.GetHeight();
  const double a = prim.GetAngle();
  const double c = prim.GetChAngle();
  // sa and ca follow the baseline; sac and cac add the character angle and orient the strokes
  // within each cell.
  const double sa = std::sin(a), ca = std::cos(a);
  const double sac = std::sin(a + c), cac = std::cos(a + c);

  // Moves the start at right angles to the baseline, down to the foot of the cells. At angle 0 and
  // height 4, case 0 lowers y by 4 and case 24 by 2.
  switch (prim.GetVpos()) {
    case 0: x0 += h * sa, y0 -= h * ca; break;
    case 24: x0 += 0.5 * h * sa, y0 -= 0.5 * h * ca; break;
    default: break;
  }
  const std::vector<Character> characters = ToJis(text->GetText());
  const auto factorOf = [&](int kind) {
    switch (kind) {
      case 2: return fullFactor;
      case 3: return 1.0;
      case 0: return 0.6 * halfFactor;
      default: return halfFactor;
    }
  };
  if (prim.GetHpos() == 2 || prim.GetHpos() == 6) {
    // The width estimate of the text's font for a vector font; a lead byte at the end counts half.
    double w = 0;
    for (const Character& ch : characters) w += h * (ch.kind == 3 ? halfFactor : factorOf(ch.kind));
    // Position 2 moves the start back by the full width, 6 by half: a width of 10 gives 10 or 5.
    if (prim.GetHpos() == 6) w /= 2;
    x0 -= w * ca, y0 -= w * sa;
  }

  double s = 0;
  for (const Character& ch : characters) {
    const double factor = factorOf(ch.kind);
    const int number = GlyphNumber(ch.jis);
    if (number >= 0) {
      const Glyph& glyph = ReadGlyph(number);
      if (!glyph.readable) break;
      bool havePrevious = false, penUp = false;
      CProfileEntPos previous;
      for (const uint8_t v : glyph.strokes) {
        if (v == 255) {
          penUp = true;
          continue;
        }
        // The factor narrows the width, not the height. For v = 47 the column is 2 and the row 3,
        // so dx is 0.125 * h * factor and dy is 0.1875 * h.
        const double dx = h * (v % 15) * 0.0625 * factor, dy = h * (v / 15) * 0.0625;
        const CProfileEntPos p(x0 + s * ca + dx * cac - dy * sac, y0 + s * sa + dx * sac + dy * cac);
        // The first point of a glyph and the first after a pen lift only set the start. Both flags
        // begin anew with each character, so no line joins two of them.
        if (havePrevious && !penUp) {
          auto line = std::make_unique<CProfileEntLine>(previous, p, 0u);
          // The line takes the text's pen and output settings as they stand at this moment.
          line->SetDpdpen(text->GetDpdpen());
          line->SetDpltypeView(text->GetLineType());
          line->SetDplcolorView(text->GetDplcolorView());
          line->SetDplwidthView(text->GetDplwidthView());
          line->SetDplcolordxf(text->GetDplcolordxf());
          line->SetDplayerdxf(text->GetDplayerdxf());
          line->SetDplcolorsfc(text->GetDplcolorsfc());
          line->SetDplwidthsfc(text->GetDplwidthsfc());
          line->SetDplayersfc(text->GetDplayersfc());
          line->SetDplcolorp21(text->GetDplcolorp21());
          line->SetDplwidthp21(text->GetDplwidthp21());
          line->SetDplayerp21(text->GetDplayerp21());
          text->AddExpDat(std::move(line));
        }
        previous = p;
        havePrevious = true;
        penUp = false;
      }
    }
    // Characters without a glyph number advance as well, which keeps those after them in place.
    s += h * factor;
  }
  return true;
}
