/*
 * Builds and compares the pen, brush and font values that a drawing device selects. The pen and
 * brush creators check their arguments before writing a member, so a refused call leaves the
 * object as it was. They also bring colours and unused fields to one form, because equality
 * compares the stored fields.
 */
#include "platform/device/gdi_objects.h"

#include <cstring>

namespace dw::platform::device {

namespace {

constexpr size_t kMaxStyleEntries = 16;

// Relies on the style codes running from 0 to PS_ALTERNATE (8) without a gap; the mask lets
// through up to 15, so 9 to 15 are refused here.
bool KnownLineStyle(uint32_t style) { return style <= PS_ALTERNATE; }

}  // namespace

CPen::CPen(uint32_t style, double width, COLORREF colour) { CreatePen(style, width, colour); }

bool CPen::CreatePen(uint32_t style, double width, COLORREF colour) {
  const uint32_t line = style & PS_STYLE_MASK;
  // Written as !(width >= 0) so that NaN is refused along with negative widths. PS_USERSTYLE needs
  // dash lengths, which this overload can't take.
  if (!KnownLineStyle(line) || line == PS_USERSTYLE || line == PS_ALTERNATE || !(width >= 0))
    return false;
  // Dashed pens keep flat ends; a round end would grow into the gaps of a wide pen.
  const bool dashed = line >= PS_DASH && line <= PS_DASHDOTDOT;
  // Type, cap and join bits in the caller's style are ignored and set afresh. PS_DASH with width 3
  // gives 0x10201: geometric, flat ends, dash. PS_SOLID with width 0 gives 0, the style of the
  // default pen.
  m_style = line | (width > 0 ? PS_GEOMETRIC : PS_COSMETIC) |
           (dashed ? PS_ENDCAP_FLAT : PS_ENDCAP_ROUND) | PS_JOIN_ROUND;
  m_width = width;
  // Drops the top byte, which is no part of the colour but would make equal-looking pens compare
  // unequal.
  m_colour = colour & 0x00FFFFFF;
  // Lengths from an earlier PS_USERSTYLE pen would otherwise stay with the new style.
  m_entries.clear();
  return true;
}

bool CPen::CreatePen(uint32_t style, double width, const LOGBRUSH& brush,
                     std::span<const uint32_t> styleEntries) {
  uint32_t line = style & PS_STYLE_MASK;
  const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  if ((style & PS_TYPE_MASK) != PS_GEOMETRIC && (style & PS_TYPE_MASK) != PS_COSMETIC) return false;
  if (!KnownLineStyle(line) || !(width >= 0)) return false;
  if (!geometric && width > 1) return false;
  if (geometric && line == PS_ALTERNATE) return false;
  if (line == PS_USERSTYLE) {
    if (styleEntries.empty() || styleEntries.size() > kMaxStyleEntries) return false;
  } else if (!styleEntries.empty()) {
    return false;
  }
  // A null brush overrides whatever line style was asked for, after that style has passed its own
  // checks.
  if (brush.lbStyle == BS_NULL) line = PS_NULL;
  else if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_HATCHED) return false;
  // Unlike the simpler overload, this keeps the caller's type, cap and join bits and replaces just
  // the line style.
  m_style = (style & ~PS_STYLE_MASK) | line;
  // A cosmetic pen is stored with width 1 even when 0 was passed.
  m_width = geometric ? width : 1;
  m_colour = brush.lbColor & 0x00FFFFFF;
  m_entries.assign(styleEntries.begin(), styleEntries.end());
  return true;
}

bool CBrush::CreateSolidBrush(COLORREF colour) {
  m_style = BS_SOLID;
  m_colour = colour & 0x00FFFFFF;
  // Clears the index of a former hatch, so solid brushes of one colour compare equal.
  m_hatch = 0;
  return true;
}

bool CBrush::CreateHatchBrush(int32_t index, COLORREF colour) {
  if (index < HS_HORIZONTAL || index > HS_DIAGCROSS) return false;
  m_style = BS_HATCHED;
  m_colour = colour & 0x00FFFFFF;
  m_hatch = index;
  return true;
}

// For BS_NULL the given colour and hatch are ignored, so all brushes made that way are equal.
bool CBrush::CreateBrushIndirect(const LOGBRUSH& brush) {
  switch (brush.lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(brush.lbColor);
    case BS_NULL:
      *this = Null();
      return true;
    case BS_HATCHED:
      return CreateHatchBrush(brush.lbHatch, brush.lbColor);
    default:
      return false;
  }
}

CBrush CBrush::Null() {
  CBrush b;
  b.m_style = BS_NULL;
  b.m_colour = 0;
  return b;
}

bool CFont::CreateFontIndirect(const LOGFONTW& lf) {
  m_lf = lf;
  m_lf.lfFaceName[LF_FACESIZE - 1] = L'\0';  // a face that fills the array still ends
  return true;
}

bool CFont::CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                       int32_t weight, uint8_t italic, uint8_t underline, uint8_t strikeOut,
                       uint8_t charSet, uint8_t outPrecision, uint8_t clipPrecision,
                       uint8_t quality, uint8_t pitchAndFamily, const wchar_t* face) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  // A null face becomes an empty name; a long one is cut to 31 characters.
  SetFaceName(lf, face ? std::wstring_view(face) : std::wstring_view());
  return CreateFontIndirect(lf);
}

// Faces are compared up to their terminator, so leftover characters behind it don't matter, but
// case does: "Arial" and "ARIAL" are different fonts here.
bool operator==(const CFont& a, const CFont& b) {
  const LOGFONTW& x = a.m_lf;
  const LOGFONTW& y = b.m_lf;
  return x.lfHeight == y.lfHeight && x.lfWidth == y.lfWidth && x.lfEscapement == y.lfEscapement &&
         x.lfOrientation == y.lfOrientation && x.lfWeight == y.lfWeight &&
         x.lfItalic == y.lfItalic && x.lfUnderline == y.lfUnderline &&
         x.lfStrikeOut == y.lfStrikeOut && x.lfCharSet == y.lfCharSet &&
         x.lfOutPrecision == y.lfOutPrecision && x.lfClipPrecision == y.lfClipPrecision &&
         x.lfQuality == y.lfQuality && x.lfPitchAndFamily == y.lfPitchAndFamily &&
         GetFaceName(x) == GetFaceName(y);
}

}  // namespace dw::platform::device
