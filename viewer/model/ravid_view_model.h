#pragma once
// The viewer's display rules over the shared zoom-and-pan model of a section view: its own
// key table, wheel, mouse modes, rubber-band zoom and fit, the paper frame in blue and the
// background colour of the person's choice. Drawing goes to the memory device only in Render;
// a paint copies it. No operation here builds a page: the document builds a page once, when it
// is first shown.
#include <cstdint>
#include <memory>

#include "sectionview/profile_view_model.h"

class CProfileDrawPage;

namespace dw::viewer {

using outputs::CPoint;
using outputs::CRect;

// The paper frame: 0xFF0000 read as 0x00BBGGRR, blue.
inline constexpr COLORREF kPaperFrameColour = 0xFF0000;
inline constexpr double kWheelZoomIn = 1.1;
inline constexpr double kWheelZoomOut = 0.9;

// The page a view shows: the page object (the document's), the extent of its drawing and its
// paper, in 0.1 mm.
struct ViewPage {
  CProfileDrawPage* page = nullptr;
  CRect extent;
  int32_t paperWidth = 0;
  int32_t paperHeight = 0;
};

class CRavidDoc;
// A page of the document's list as the view shows it (a null page: nothing).
ViewPage ViewPageOf(const CRavidDoc& doc, CProfileDrawPage* page);

enum class ViewKey { PageUp, PageDown, Left, Up, Right, Down, Escape, Other };

// What a key does in a mouse mode.
struct KeyAction {
  enum Kind : uint8_t { Default, Ignore, Zoom, Pan, Leave, EraseAndLeave } kind = Default;
  double factor = 1.0;
  int32_t dx = 0;
  int32_t dy = 0;
};
// The key table: mode 0 to 3 by key, with the step in pixels.
KeyAction KeyActionFor(int32_t mode, ViewKey key, int32_t step);

class CRavidViewModel {
 public:
  explicit CRavidViewModel(platform::device::CDC& memoryDC, int32_t step = outputs::kProfileDefaultStep);

  void SetWindow(outputs::IProfileViewWindow* window) { m_window = window; }
  // The page shown; a null page shows only the background.
  void SetPage(const ViewPage& page);
  CProfileDrawPage* GetPage() const { return m_pageObject; }
  void SetBackColour(COLORREF colour) { m_back = colour; }
  COLORREF GetBackColour() const { return m_back; }
  void SetShowAxis(bool show) { m_showAxis = show; }
  bool GetShowAxis() const { return m_showAxis; }
  void SetShowPaperFrame(bool show) { m_showFrame = show; }
  bool GetShowPaperFrame() const { return m_showFrame; }

  void SetClientSize(int32_t width, int32_t height);
  double GetZoom() const { return m_base.GetZoom(); }
  CPoint GetViewportOrg() const { return m_base.GetViewportOrg(); }
  const CRect& GetVisibleRegion() const { return m_base.GetVisibleRegion(); }
  const CRect& GetClientRect() const { return m_base.GetClientRect(); }
  const CRect& GetExtent() const { return m_extent; }
  const CRect& GetPaper() const { return m_paper; }
  int32_t GetMouseMode() const { return m_mode; }
  bool IsFitted() const { return m_fitted; }
  int32_t GetRenderCount() const { return m_renders; }

  // ---- the view's operations
  void PanBy(int32_t dx, int32_t dy);
  void CenterOn(const CPoint& logical);
  // Zoom x factor within 0.01 .. 100; the factor actually applied.
  double ZoomBy(double factor);
  void ZoomToRect(CRect rect);
  // Extents and paper of the page, fitted at the next paint.
  void ResetForPage();
  void FitToWindow();
  // The first paint after a new page fits it.
  void PrepareForPaint();
  void Render(bool redraw);
  // One printed page into dc, whose mapping the printing has set: the rectangle on white, then,
  // as displayed only, the axes mark and the paper frame as the window shows them, then the page
  // at the zoom.
  void PrintPage(platform::device::CDC& dc, CProfileDrawPage& page, const CRect& rect, double zoom,
                 bool byMagnification) const;

  // ---- input
  void OnPanCommand();
  void OnZoomCommand();
  void LeaveMode();
  // True when the model handled it (else the window's default handling).
  bool OnKey(ViewKey key);
  bool OnWheel(bool forward);
  void OnLeftDown(const CPoint& client);
  void OnLeftUp(const CPoint& client);
  void OnMouseMove(const CPoint& client);
  void OnRightUp();
  void ToggleAxis();
  void TogglePaperFrame();

 private:
  void ZoomAndCentre(double factor);
  static void DrawPage(platform::device::CDC& dc, CProfileDrawPage& page, const CRect& paper, const CRect& rect,
                       double zoom, bool axes, bool frame);
  static void DrawAxes(platform::device::CDC& dc);
  void EraseBand();
  CPoint ClientToLogical(const CPoint& client) const;

  platform::device::CDC& m_dc;
  outputs::CProfileViewModel m_base;
  outputs::IProfileViewWindow* m_window = nullptr;
  CProfileDrawPage* m_pageObject = nullptr;
  ViewPage m_shown;
  CRect m_extent;
  CRect m_paper;
  COLORREF m_back = 0xFFFFFF;
  bool m_showAxis = true;
  bool m_showFrame = true;
  bool m_fitted = false;
  int32_t m_mode = 0;
  CPoint m_anchor{0, 0};
  CPoint m_lastCorner{-1, -1};
  int32_t m_renders = 0;
};

}  // namespace dw::viewer
