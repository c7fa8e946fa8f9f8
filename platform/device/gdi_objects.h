#pragma once
// Pens, brushes and fonts as plain values. A device context holds copies of the selected ones,
// so an object may go out of scope while it is selected; selecting returns the previous object
// by value, and selecting that again restores the device as it was.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/gdi_types.h"

namespace dw::platform::device {

class CPen {
 public:
  // The default pen of a fresh device: solid black, one device pixel wide.
  CPen() = default;
  // As CreatePen; a pen that can't be made is left as the default pen.
  CPen(uint32_t style, double width, COLORREF colour);

  // A pen of a style (PS_SOLID ... PS_INSIDEFRAME), a width in logical units (0 draws one
  // device pixel wide, whatever the mapping) and a colour. Solid pens have round ends and
  // joins; dashed ones keep flat dash ends so that the pattern stays visible at any width.
  // False, and the pen unchanged, for an unknown style or a negative width.
  bool CreatePen(uint32_t style, double width, COLORREF colour);

  // ExtCreatePen: the type (PS_COSMETIC or PS_GEOMETRIC), style, end cap and join bits of
  // `style`, a width, a brush (its colour is the pen's; BS_NULL makes a null pen) and, for
  // PS_USERSTYLE, the dash and gap lengths (at most 16; logical units for a geometric pen,
  // device pixels for a cosmetic one). False, and the pen unchanged, for a cosmetic pen wider
  // than 1, PS_ALTERNATE on a geometric pen, PS_USERSTYLE without lengths, more than 16
  // lengths, lengths given to another style, or an unknown style.
  bool CreatePen(uint32_t style, double width, const LOGBRUSH& brush,
                 std::span<const uint32_t> styleEntries = {});

  uint32_t GetStyle() const { return m_style; }
  uint32_t GetLineStyle() const { return m_style & PS_STYLE_MASK; }
  bool IsGeometric() const { return (m_style & PS_TYPE_MASK) == PS_GEOMETRIC; }
  bool IsNull() const { return GetLineStyle() == PS_NULL; }
  double GetWidth() const { return m_width; }
  COLORREF GetColor() const { return m_colour; }
  const std::vector<uint32_t>& GetStyleEntries() const { return m_entries; }

  friend bool operator==(const CPen&, const CPen&) = default;

 private:
  uint32_t m_style = PS_SOLID;
  double m_width = 0;
  COLORREF m_colour = 0;
  std::vector<uint32_t> m_entries;
};

class CBrush {
 public:
  // The default brush of a fresh device: solid white.
  CBrush() = default;
  // A solid brush of the colour.
  explicit CBrush(COLORREF colour) : m_style(BS_SOLID), m_colour(colour) {}

  bool CreateSolidBrush(COLORREF colour);
  // HS_HORIZONTAL ... HS_DIAGCROSS; false for another index.
  bool CreateHatchBrush(int32_t index, COLORREF colour);
  // BS_SOLID, BS_NULL or BS_HATCHED; false for another style or hatch index.
  bool CreateBrushIndirect(const LOGBRUSH& brush);
  // The hollow brush: fills nothing.
  static CBrush Null();

  uint32_t GetStyle() const { return m_style; }
  bool IsNull() const { return m_style == BS_NULL; }
  COLORREF GetColor() const { return m_colour; }
  int32_t GetHatch() const { return m_hatch; }
  LOGBRUSH GetLogBrush() const { return {m_style, m_colour, m_hatch}; }

  friend bool operator==(const CBrush&, const CBrush&) = default;

 private:
  uint32_t m_style = BS_SOLID;
  COLORREF m_colour = RGB(255, 255, 255);
  int32_t m_hatch = 0;
};

class CFont {
 public:
  // The default font of a fresh device: the default face at the default height.
  CFont() = default;
  explicit CFont(const LOGFONTW& lf) : m_lf(lf) {}

  // Always succeeds; the face is mapped to an installed one when the font is used.
  bool CreateFontIndirect(const LOGFONTW& lf);
  bool CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                  int32_t weight, uint8_t italic, uint8_t underline, uint8_t strikeOut,
                  uint8_t charSet, uint8_t outPrecision, uint8_t clipPrecision, uint8_t quality,
                  uint8_t pitchAndFamily, const wchar_t* face);

  const LOGFONTW& GetLogFont() const { return m_lf; }

  friend bool operator==(const CFont& a, const CFont& b);

 private:
  LOGFONTW m_lf;
};

}  // namespace dw::platform::device
