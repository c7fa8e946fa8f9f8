#pragma once
// The value types and constants of the Windows drawing interface that our drawing code is written
// against: colours, integer points, sizes and rectangles, the logical-font description, and the
// pen, brush, text-alignment, mapping-mode and device-capability codes with their Windows
// values. Only the values travel: the drawing device (dc.h) gives them meaning over Cairo.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw::platform::device {

// 0x00BBGGRR, as Windows stores a colour.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(COLORREF c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(COLORREF c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  int32_t cx = 0;
  int32_t cy = 0;
  friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

// A point with double coordinates, for the smoothed drawing functions.
struct PointF {
  double x = 0;
  double y = 0;
  friend constexpr bool operator==(const PointF&, const PointF&) = default;
};

class CPoint : public POINT {
 public:
  constexpr CPoint() = default;
  constexpr CPoint(int32_t px, int32_t py) : POINT{px, py} {}
  constexpr CPoint(const POINT& p) : POINT(p) {}  // NOLINT: implicit like MFC's
  void Offset(int32_t dx, int32_t dy) { x += dx, y += dy; }
};

class CSize : public SIZE {
 public:
  constexpr CSize() = default;
  constexpr CSize(int32_t w, int32_t h) : SIZE{w, h} {}
  constexpr CSize(const SIZE& s) : SIZE(s) {}  // NOLINT
};

class CRect : public RECT {
 public:
  constexpr CRect() = default;
  constexpr CRect(int32_t l, int32_t t, int32_t r, int32_t b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& r) : RECT(r) {}  // NOLINT
  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Width or height zero or negative.
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // left <= x < right and top <= y < bottom, on the fields as they are (no normalising).
  constexpr bool PtInRect(POINT p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  void OffsetRect(int32_t dx, int32_t dy) { left += dx, right += dx, top += dy, bottom += dy; }
  void InflateRect(int32_t dx, int32_t dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
};

// ---- pens
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_DASH = 1;
constexpr uint32_t PS_DOT = 2;
constexpr uint32_t PS_DASHDOT = 3;
constexpr uint32_t PS_DASHDOTDOT = 4;
constexpr uint32_t PS_NULL = 5;
constexpr uint32_t PS_INSIDEFRAME = 6;
constexpr uint32_t PS_USERSTYLE = 7;
constexpr uint32_t PS_ALTERNATE = 8;
constexpr uint32_t PS_STYLE_MASK = 0x0000000F;
constexpr uint32_t PS_ENDCAP_ROUND = 0x00000000;
constexpr uint32_t PS_ENDCAP_SQUARE = 0x00000100;
constexpr uint32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr uint32_t PS_ENDCAP_MASK = 0x00000F00;
constexpr uint32_t PS_JOIN_ROUND = 0x00000000;
constexpr uint32_t PS_JOIN_BEVEL = 0x00001000;
constexpr uint32_t PS_JOIN_MITER = 0x00002000;
constexpr uint32_t PS_JOIN_MASK = 0x0000F000;
constexpr uint32_t PS_COSMETIC = 0x00000000;
constexpr uint32_t PS_GEOMETRIC = 0x00010000;
constexpr uint32_t PS_TYPE_MASK = 0x000F0000;

// ---- brushes
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_NULL = 1;
constexpr uint32_t BS_HOLLOW = BS_NULL;
constexpr uint32_t BS_HATCHED = 2;
constexpr int32_t HS_HORIZONTAL = 0;
constexpr int32_t HS_VERTICAL = 1;
constexpr int32_t HS_FDIAGONAL = 2;
constexpr int32_t HS_BDIAGONAL = 3;
constexpr int32_t HS_CROSS = 4;
constexpr int32_t HS_DIAGCROSS = 5;

struct LOGBRUSH {
  uint32_t lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  int32_t lbHatch = 0;
};

// ---- text
constexpr uint32_t TA_NOUPDATECP = 0;
constexpr uint32_t TA_UPDATECP = 1;
constexpr uint32_t TA_LEFT = 0;
constexpr uint32_t TA_RIGHT = 2;
constexpr uint32_t TA_CENTER = 6;
constexpr uint32_t TA_TOP = 0;
constexpr uint32_t TA_BOTTOM = 8;
constexpr uint32_t TA_BASELINE = 24;
constexpr uint32_t TA_RTLREADING = 256;
constexpr uint32_t TA_HMASK = TA_LEFT | TA_RIGHT | TA_CENTER;  // 6
constexpr uint32_t TA_VMASK = TA_TOP | TA_BOTTOM | TA_BASELINE;  // 24

constexpr int32_t TRANSPARENT = 1;
// Point types of a path handed out by CDC::GetPath; PT_CLOSEFIGURE is or-ed into the last
// point of a closed figure.
constexpr uint8_t PT_CLOSEFIGURE = 1;
constexpr uint8_t PT_LINETO = 2;
constexpr uint8_t PT_BEZIERTO = 4;
constexpr uint8_t PT_MOVETO = 6;
constexpr int32_t OPAQUE = 2;

constexpr int32_t FW_DONTCARE = 0;
constexpr int32_t FW_THIN = 100;
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SHIFTJIS_CHARSET = 128;
constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
constexpr uint8_t OUT_TT_ONLY_PRECIS = 7;
constexpr uint8_t CLIP_DEFAULT_PRECIS = 0;
constexpr uint8_t DEFAULT_QUALITY = 0;
constexpr uint8_t DRAFT_QUALITY = 1;
constexpr uint8_t PROOF_QUALITY = 2;
constexpr uint8_t NONANTIALIASED_QUALITY = 3;
constexpr uint8_t ANTIALIASED_QUALITY = 4;
constexpr uint8_t CLEARTYPE_QUALITY = 5;

constexpr int LF_FACESIZE = 32;

// The Windows logical font. Heights and widths are logical units: a negative height asks for
// that character (em) height, a positive one for that cell height (ascent + descent), 0 for the
// default size. Escapement and orientation are tenths of a degree, counter-clockwise.
struct LOGFONTW {
  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  wchar_t lfFaceName[LF_FACESIZE] = {};
};

// Copies a face name into the structure, cut to its first 31 characters and terminated.
inline void SetFaceName(LOGFONTW& lf, std::wstring_view face) {
  const size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), L'\0');
  std::copy_n(face.data(), n, lf.lfFaceName);
}

// The face name up to its terminator (never beyond the array).
inline std::wstring GetFaceName(const LOGFONTW& lf) {
  const wchar_t* end = std::find(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), L'\0');
  return std::wstring(std::begin(lf.lfFaceName), end);
}

// Font measures of the selected font, logical units.
struct TEXTMETRICW {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmInternalLeading = 0;
  int32_t tmExternalLeading = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  int32_t tmWeight = 0;
  uint8_t tmItalic = 0;
  uint8_t tmUnderlined = 0;
  uint8_t tmStruckOut = 0;
};

// ---- mapping modes, fill modes, arcs, regions, device capabilities
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_LOMETRIC = 2;
constexpr int32_t MM_HIMETRIC = 3;
constexpr int32_t MM_LOENGLISH = 4;
constexpr int32_t MM_HIENGLISH = 5;
constexpr int32_t MM_TWIPS = 6;
constexpr int32_t MM_ISOTROPIC = 7;
constexpr int32_t MM_ANISOTROPIC = 8;

constexpr int32_t ALTERNATE = 1;
constexpr int32_t WINDING = 2;

constexpr int32_t AD_COUNTERCLOCKWISE = 1;
constexpr int32_t AD_CLOCKWISE = 2;

constexpr int32_t NULLREGION = 1;
constexpr int32_t SIMPLEREGION = 2;

constexpr int32_t HORZSIZE = 4;
constexpr int32_t VERTSIZE = 6;
constexpr int32_t HORZRES = 8;
constexpr int32_t VERTRES = 10;
constexpr int32_t LOGPIXELSX = 88;
constexpr int32_t LOGPIXELSY = 90;
constexpr int32_t PHYSICALWIDTH = 110;
constexpr int32_t PHYSICALHEIGHT = 111;
constexpr int32_t PHYSICALOFFSETX = 112;
constexpr int32_t PHYSICALOFFSETY = 113;

}  // namespace dw::platform::device

// The drawing code of every layer is written against these names as it was against the Windows
// drawing interface (CDC, CPen, RGB, PS_SOLID, TA_BASELINE...): they are named in dw as well.
// The device headers that use these names include this one, so each of them brings them in.
namespace dw {
using namespace platform::device;
}  // namespace dw
