#pragma once
// The drawing device: what the drawing code had from a Windows device context (GDI) and from the
// smoothed drawing that went with it (GDI+), behind one class. Renderers derive from it: the
// Cairo device (cairo_dc.h) paints windows, printers, PNG, PDF and SVG; the recording device
// (test_support/recording_dc.h) keeps every call for tests.
//
// Coordinates. Drawing calls take logical coordinates; the mapping mode, window and viewport
// turn them into device pixels as GDI does (MM_TEXT: one unit per pixel, y down; the metric and
// English modes: y up). Integer device coordinates name pixels: a one-pixel line from (8, 20) to
// (12, 20) lights pixels 8 to 11 of row 20, and a box (left, top, right, bottom) covers pixels
// left to right - 1 and top to bottom - 1, as in GDI. The smoothed functions (DrawLine,
// DrawPath...) take doubles and use the same pixel centres. Details in docs/drawing-device.md.
//
// Objects. Pens, brushes and fonts are values (gdi_objects.h). SelectObject keeps a copy and
// returns the previous object, which restores the device when selected again.
//
// Text. TextOut honours the text-alignment codes (TA_LEFT/RIGHT/CENTER, TA_TOP/BOTTOM/BASELINE,
// TA_UPDATECP) along the escapement of the selected font, which turns the text counter-clockwise
// as seen on the output, whatever the mapping mode. Font faces that are not installed are
// mapped to installed ones through one table (font_map.h).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/gdi_objects.h"
#include "platform/device/gdi_types.h"
#include "platform/device/graphics_path.h"

namespace dw::platform::device {

// A font as the renderer sees it: the logical font turned into device pixels.
struct CDeviceFont {
  std::wstring face;        // as the logical font names it (mapped by the renderer)
  double height = 0;        // device pixels; 0 = the default size
  bool cellHeight = false;  // height is the cell (ascent + descent) rather than the em
  double width = 0;         // average character width asked for, device pixels; 0 = natural
  int32_t weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool antialias = true;
};

// Measures of a device font, device pixels.
struct CDeviceFontMetrics {
  double ascent = 0;
  double descent = 0;
  double internalLeading = 0;  // cell height less the em
  double externalLeading = 0;
  double aveCharWidth = 0;
  double maxCharWidth = 0;
};

// A pen as the renderer sees it: device pixels.
struct CDeviceStroke {
  COLORREF colour = 0;
  double width = 1;
  uint32_t cap = PS_ENDCAP_FLAT;  // PS_ENDCAP_*
  uint32_t join = PS_JOIN_MITER;  // PS_JOIN_*
  std::vector<double> dashes;     // on, off, on... ; empty for a solid line
};

// Everything SaveDC keeps.
struct CDCState {
  CPen pen;
  CBrush brush;
  CFont font;
  COLORREF textColour = 0;
  COLORREF bkColour = RGB(255, 255, 255);
  int32_t bkMode = OPAQUE;
  uint32_t textAlign = TA_LEFT | TA_TOP;
  int32_t polyFillMode = ALTERNATE;
  int32_t arcDirection = AD_COUNTERCLOCKWISE;
  bool smoothing = false;  // anti-aliasing of the smoothed (double-coordinate) functions
  int32_t mapMode = MM_TEXT;
  PointF windowOrg;
  PointF viewportOrg;
  PointF windowExt{1, 1};
  PointF viewportExt{1, 1};
  CPoint currentPos;
  bool clipped = false;
  PointF clipMin;  // device pixels: the clip box covers [clipMin, clipMax)
  PointF clipMax;
};

class CDC {
 public:
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // ---- the device
  bool IsPrinting() const { return m_printing; }
  double GetDpi() const { return m_dpi; }
  // HORZRES, VERTRES, HORZSIZE, VERTSIZE (mm), LOGPIXELSX, LOGPIXELSY, PHYSICALWIDTH,
  // PHYSICALHEIGHT, PHYSICALOFFSETX, PHYSICALOFFSETY; 0 for other indexes.
  int32_t GetDeviceCaps(int32_t index) const;

  // ---- selected objects and attributes; each setter returns the previous value
  CPen SelectObject(const CPen& pen);
  CBrush SelectObject(const CBrush& brush);
  CFont SelectObject(const CFont& font);
  const CPen& GetCurrentPen() const { return m_state.pen; }
  const CBrush& GetCurrentBrush() const { return m_state.brush; }
  const CFont& GetCurrentFont() const { return m_state.font; }
  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_state.textColour; }
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const { return m_state.bkColour; }
  // TRANSPARENT or OPAQUE; 0 (and no change) for another value.
  int32_t SetBkMode(int32_t mode);
  int32_t GetBkMode() const { return m_state.bkMode; }
  uint32_t SetTextAlign(uint32_t align);
  uint32_t GetTextAlign() const { return m_state.textAlign; }
  // ALTERNATE or WINDING; 0 (and no change) for another value.
  int32_t SetPolyFillMode(int32_t mode);
  int32_t GetPolyFillMode() const { return m_state.polyFillMode; }
  // AD_COUNTERCLOCKWISE or AD_CLOCKWISE, as seen on the output; 0 for another value.
  int32_t SetArcDirection(int32_t direction);
  int32_t GetArcDirection() const { return m_state.arcDirection; }
  // Anti-aliasing of the smoothed functions (off by default, as GDI+'s default mode).
  bool SetSmoothingMode(bool smooth);
  bool GetSmoothingMode() const { return m_state.smoothing; }

  // ---- mapping of logical to device coordinates
  // MM_TEXT ... MM_ANISOTROPIC; 0 (and no change) for another value.
  int32_t SetMapMode(int32_t mode);
  int32_t GetMapMode() const { return m_state.mapMode; }
  CPoint SetWindowOrg(int32_t x, int32_t y);
  CPoint GetWindowOrg() const;
  CPoint SetViewportOrg(int32_t x, int32_t y);
  CPoint GetViewportOrg() const;
  // Only in MM_ISOTROPIC and MM_ANISOTROPIC, with non-zero extents; otherwise nothing changes
  // and the result is (0, 0). In MM_ISOTROPIC the viewport is narrowed to keep units square.
  CSize SetWindowExt(int32_t cx, int32_t cy);
  CSize GetWindowExt() const;
  CSize SetViewportExt(int32_t cx, int32_t cy);
  CSize GetViewportExt() const;
  void LPtoDP(POINT* points, int32_t count = 1) const;
  void DPtoLP(POINT* points, int32_t count = 1) const;
  void LPtoDP(RECT* rect) const;
  void DPtoLP(RECT* rect) const;
  PointF LogicalToDevice(PointF p) const;
  PointF DeviceToLogical(PointF p) const;

  // ---- state stack: SaveDC returns the new depth (1, 2...); RestoreDC(n) goes back to depth
  // n - 1 as it was before that SaveDC, RestoreDC(-1) to the last one. False for a depth that
  // was not saved.
  int32_t SaveDC();
  bool RestoreDC(int32_t saved);

  // ---- clipping, in logical coordinates; the results are NULLREGION or SIMPLEREGION.
  int32_t IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  int32_t IntersectClipRect(const RECT& rect);
  // Replaces the clip by the rectangle; null removes clipping.
  int32_t SelectClipRect(const RECT* rect);
  // The logical box of what can be drawn: the clip box, or the whole device.
  int32_t GetClipBox(RECT* rect) const;

  // ---- lines and figures of the selected pen and brush (logical integer coordinates).
  // All return false for invalid point counts and draw nothing then.
  CPoint MoveTo(int32_t x, int32_t y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return m_state.currentPos; }
  bool LineTo(int32_t x, int32_t y);
  bool LineTo(POINT p) { return LineTo(p.x, p.y); }
  bool Polyline(const POINT* points, int32_t count);   // at least 2
  bool PolylineTo(const POINT* points, int32_t count); // at least 1, from the current position
  bool PolyBezier(const POINT* points, int32_t count);  // 1 + 3n
  bool PolyBezierTo(const POINT* points, int32_t count);  // 3n, from the current position
  bool Polygon(const POINT* points, int32_t count);     // at least 2; filled and outlined
  bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool Rectangle(const RECT& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ellipseW,
                 int32_t ellipseH);
  bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // The arc of the ellipse in the box, from where the ray towards (xStart, yStart) meets it to
  // where the ray towards (xEnd, yEnd) does, in the arc direction; equal rays give the whole
  // ellipse.
  bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
           int32_t yStart, int32_t xEnd, int32_t yEnd);
  // Fills the box with the colour (no pen); the background colour is left as it was.
  void FillSolidRect(const RECT& rect, COLORREF colour);
  void FillSolidRect(int32_t x, int32_t y, int32_t cx, int32_t cy, COLORREF colour);
  bool FillRect(const RECT& rect, const CBrush& brush);

  // ---- text in the selected font, text colour, background mode and alignment
  bool TextOut(int32_t x, int32_t y, std::wstring_view text);
  // Width and cell height of the text in logical units (rounded to the nearest unit).
  CSize GetTextExtent(std::wstring_view text) const;
  // The same without rounding.
  PointF GetTextExtentF(std::wstring_view text) const;
  bool GetTextMetrics(TEXTMETRICW* metrics) const;

  // ---- the path bracket: between BeginPath and EndPath the line and figure calls above add
  // to the path instead of drawing (TextOut fails there). StrokePath, FillPath and
  // StrokeAndFillPath use the selected pen and brush and discard the path; they fail when no
  // closed bracket is waiting.
  bool BeginPath();
  bool EndPath();
  bool AbortPath();
  bool CloseFigure();
  bool StrokePath();
  bool FillPath();
  bool StrokeAndFillPath();
  // Adds the outlines of the text's glyphs, placed as TextOut would draw it, to the open
  // bracket; false outside a bracket or on a device that cannot outline text.
  bool TextPath(int32_t x, int32_t y, std::wstring_view text);
  // Turns every curve of the closed bracket's path into straight lines; false without one.
  bool FlattenPath();
  // The closed bracket's path in logical coordinates with a point type each (PT_MOVETO,
  // PT_LINETO, PT_BEZIERTO, PT_CLOSEFIGURE or-ed into a figure's last point). Returns the number
  // of points, -1 without a closed bracket. The path stays.
  int32_t GetPath(std::vector<POINT>& points, std::vector<uint8_t>& types) const;

  // ---- smoothed drawing in logical double coordinates, with the given pen or brush, anti-
  // aliased when the smoothing mode is on. Arcs use the angles of CGraphicsPath::AddArc.
  bool DrawLine(const CPen& pen, double x1, double y1, double x2, double y2);
  bool DrawLines(const CPen& pen, std::span<const PointF> points);   // at least 2
  bool DrawBeziers(const CPen& pen, std::span<const PointF> points);  // 1 + 3n
  bool DrawArc(const CPen& pen, double x, double y, double w, double h, double startDeg,
               double sweepDeg);
  bool DrawRectangle(const CPen& pen, double x, double y, double w, double h);
  bool DrawEllipse(const CPen& pen, double x, double y, double w, double h);
  bool DrawPolygon(const CPen& pen, std::span<const PointF> points);  // at least 2
  bool DrawPath(const CPen& pen, const CGraphicsPath& path);
  bool FillRectangle(const CBrush& brush, double x, double y, double w, double h);
  bool FillEllipse(const CBrush& brush, double x, double y, double w, double h);
  bool FillPolygon(const CBrush& brush, std::span<const PointF> points);  // polygon fill mode
  bool FillPath(const CBrush& brush, const CGraphicsPath& path);

 protected:
  // widthPx and heightPx: the size of the drawing surface in device pixels (used for the
  // device capabilities and the clip box); dpi: device pixels per inch.
  CDC(double widthPx, double heightPx, double dpi, bool printing);

  const CDCState& State() const { return m_state; }

  // ---- what a renderer provides, in device pixels. The clip box is State().clipped/clipMin/
  // clipMax; hatched fills use State().bkMode and bkColour.
  // Fills (when `fill` is given) or strokes (when `stroke` is given) the path.
  virtual void RenderPath(const CGraphicsPath& path, const CBrush* fill, int32_t fillMode,
                          const CDeviceStroke* stroke, bool antialias) = 0;
  // Draws the text with its baseline starting at `origin`, running at `angle` radians counter-
  // clockwise as seen. `background`, when given, fills the text cell first.
  virtual void RenderText(const CDeviceFont& font, std::wstring_view text, PointF origin,
                          double angle, COLORREF colour, const COLORREF* background) = 0;
  // Adds the outline of the text, drawn as RenderText would draw it, to `path` in device
  // pixels, curves flattened; false when the renderer cannot (the default).
  virtual bool OutlineText(const CDeviceFont& font, std::wstring_view text, PointF origin, double angle,
                           CGraphicsPath& path);
  // The advance width of the text.
  virtual double MeasureText(const CDeviceFont& font, std::wstring_view text) const = 0;
  virtual CDeviceFontMetrics MeasureFont(const CDeviceFont& font) const = 0;
  // Told of every public call with its arguments, after it has taken effect; the recording
  // device keeps them.
  virtual void Trace(std::string_view op, std::span<const double> args, std::wstring_view text);

 private:
  void T(std::string_view op, std::initializer_list<double> args, std::wstring_view text = {}) {
    Trace(op, std::span<const double>(args.begin(), args.size()), text);
  }
  void TracePoints(std::string_view op, const POINT* points, int32_t count);
  void TracePoints(std::string_view op, std::span<const PointF> points,
                   std::initializer_list<double> head);

  double ScaleX() const;
  double ScaleY() const;
  void FixIsotropic();
  PointF ToDevicePixel(int32_t x, int32_t y) const;  // centre of the pixel
  void DeviceBox(int32_t left, int32_t top, int32_t right, int32_t bottom, PointF& min,
                 PointF& max) const;
  bool MakeStroke(const CPen& pen, CDeviceStroke& stroke) const;
  CDeviceFont MakeDeviceFont() const;
  // Draws or, inside a path bracket, adds a figure built in device pixels. `fillFigure` is the
  // figure to fill when it differs from the outline (boxes fill whole pixels); `continues` says
  // that the outline starts at the current position and goes on with the bracket's figure.
  // Where TextOut puts the baseline of the text at (x, y) in device pixels and at what angle.
  PointF TextOrigin(int32_t x, int32_t y, std::wstring_view text, double* angle, double* width) const;
  bool Output(const CGraphicsPath& outline, const CGraphicsPath* fillFigure, bool fill,
              bool continues = false);
  // How far the outline of a box figure lies inside the box: half a pixel, and for a
  // PS_INSIDEFRAME pen also the rest of half its width.
  double FrameInset() const;
  bool StrokeWith(const CPen& pen, const CGraphicsPath& logicalPath);
  bool FillWith(const CBrush& brush, const CGraphicsPath& logicalPath);
  CGraphicsPath ToDevice(const CGraphicsPath& logical) const;
  double PenDeviceWidth(const CPen& pen) const;

  double m_widthPx;
  double m_heightPx;
  double m_dpi;
  bool m_printing;
  CDCState m_state;
  std::vector<CDCState> m_saved;
  bool m_inPath = false;
  bool m_pathReady = false;
  CGraphicsPath m_path;  // device pixels
};

}  // namespace dw::platform::device
