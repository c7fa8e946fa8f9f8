#pragma once
// The drawing device over Cairo, with Pango for text. CCairoDC draws on a Cairo context it is
// given (a window's or a printer's); CImageDC, CPdfDC and CSvgDC own their surface and write a
// PNG image, a PDF document or an SVG drawing. Device pixels are the context's user units at
// construction; the file targets scale them to the page at the given resolution.
//
// Text measures come from the fonts with hinting off, so a text measures the same at every
// size, angle and target, and the same on every machine with the same fonts.
#include <cairo.h>

#include <filesystem>

#include "platform/device/dc.h"

struct _PangoContext;
struct _PangoFontDescription;

namespace dw::platform::device {

class CCairoDC : public CDC {
 public:
  // Draws on `cr` (a reference is kept; its state is restored after every call). Its user space
  // at this moment is the device space: one unit per device pixel, widthPx by heightPx.
  CCairoDC(cairo_t* cr, double widthPx, double heightPx, double dpi = 96, bool printing = false);
  ~CCairoDC() override;

  cairo_t* GetCairo() const { return m_cr; }
  // False when the context (or its surface) is in an error state.
  bool IsOk() const;

 protected:
  // For targets that make their context in their own constructor and then Attach it.
  CCairoDC(double widthPx, double heightPx, double dpi, bool printing);
  void Attach(cairo_t* cr);

  void RenderPath(const CGraphicsPath& path, const CBrush* fill, int32_t fillMode,
                  const CDeviceStroke* stroke, bool antialias) override;
  void RenderText(const CDeviceFont& font, std::wstring_view text, PointF origin, double angle,
                  COLORREF colour, const COLORREF* background) override;
  bool OutlineText(const CDeviceFont& font, std::wstring_view text, PointF origin, double angle,
                   CGraphicsPath& path) override;
  double MeasureText(const CDeviceFont& font, std::wstring_view text) const override;
  CDeviceFontMetrics MeasureFont(const CDeviceFont& font) const override;

 private:
  struct Resolved {
    CDeviceFont request;
    _PangoFontDescription* desc = nullptr;  // owned
    double stretch = 1;                     // horizontal scale for a requested width
    CDeviceFontMetrics metrics;
  };
  const Resolved& Resolve(const CDeviceFont& font) const;
  void ApplyClip() const;
  void SetSource(COLORREF colour) const;
  void SetBrushSource(const CBrush& brush) const;

  cairo_t* m_cr = nullptr;
  _PangoContext* m_pango = nullptr;
  mutable Resolved m_last;  // the last font used: consecutive texts mostly share one
};

// A raster page in memory, RGB, starting filled with a background colour.
class CImageDC : public CCairoDC {
 public:
  CImageDC(int32_t widthPx, int32_t heightPx, double dpi = 96,
           COLORREF background = RGB(255, 255, 255));
  ~CImageDC() override;

  int32_t GetWidth() const { return m_width; }
  int32_t GetHeight() const { return m_height; }
  // The colour of a device pixel; 0xFFFFFFFF outside the image.
  COLORREF GetPixel(int32_t x, int32_t y) const;
  // False when the file can't be written.
  bool WritePng(const std::filesystem::path& path) const;
  cairo_surface_t* GetSurface() const { return m_surface; }

 private:
  int32_t m_width;
  int32_t m_height;
  cairo_surface_t* m_surface;
};

// A document written as it is drawn: PDF (pages) or SVG (one drawing).
class CCairoFileDC : public CCairoDC {
 public:
  ~CCairoFileDC() override;
  // Ends the page and begins the next one (PDF).
  void NewPage();
  // Completes the file; false when it could not be written. Also done by the destructor.
  bool Finish();

 protected:
  CCairoFileDC(cairo_surface_t* surface, double widthPx, double heightPx, double dpi,
               bool printing);

 private:
  cairo_surface_t* m_surface;
  bool m_finished = false;
};

class CPdfDC : public CCairoFileDC {
 public:
  // A page of widthPx by heightPx device pixels at `dpi` pixels per inch.
  CPdfDC(const std::filesystem::path& path, double widthPx, double heightPx, double dpi = 96,
         bool printing = false);
};

class CSvgDC : public CCairoFileDC {
 public:
  CSvgDC(const std::filesystem::path& path, double widthPx, double heightPx, double dpi = 96);
};

}  // namespace dw::platform::device
