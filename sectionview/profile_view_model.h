#pragma once
// The zoom, pan and paging model of a longitudinal-section view, without a window: the main
// program's section view, the viewer and the format editor put their windows over it, each with
// its own key and wheel tables.
//
// Coordinates. The memory device works in 0.1 mm logical units with y upwards (isotropic, the
// metric extents of the device's resolution); its viewport origin sits `step` pixels right of the
// client area's left edge and `step` pixels above its bottom edge, and panning moves that
// origin in pixels. The page draws with the zoom as its scale, so a drawing point (x, y) in page
// units lands at (x * zoom, y * zoom) logical units. The client rectangle is the client area in
// logical units; the visible region is that divided by the zoom (page units).
//
// Invariants: the zoom stays within 0.01 .. 100 whatever is asked; the derived rectangles
// (client, visible, drawing extent, paper) are recomputed by every operation that moves the
// origin or changes the zoom, so a caller never sees them stale. Drawing happens only in Render;
// painting copies the memory device.
#include <cstdint>
#include <functional>

#include "platform/device/dc.h"
#include "platform/device/gdi_types.h"

namespace dw::outputs {

using platform::device::CPoint;
using platform::device::CRect;

inline constexpr double kProfileMinZoom = 0.01;
inline constexpr double kProfileMaxZoom = 100;
inline constexpr double kProfileZoomTolerance = 1e-5;
inline constexpr int32_t kProfileDefaultStep = 20;
inline constexpr COLORREF kProfileBackdropColour = 0x7F7F7F;
inline constexpr COLORREF kProfilePaperOutlineColour = 0xC0C0C0;
inline constexpr int32_t kProfilePaperOutlinePixels = 4;

double ClampProfileZoom(double zoom);

// The mouse modes: none, pan, zoom window waiting for its first corner, zoom window with the
// rubber band shown.
enum ProfileMouseMode : int32_t { kMouseNone = 0, kMousePan = 1, kMouseZoomWait = 2, kMouseZoomBand = 3 };

// Keys as the model knows them; the window maps its toolkit's codes onto these.
enum class ProfileKey { Left, Right, Up, Down, PageUp, PageDown, Home, Escape, Other };

// The page a view shows, as the model draws it.
class IProfileViewPage {
 public:
  virtual ~IProfileViewPage() = default;
  // Paper width and height in page units; false (and 0, 0) without a format.
  virtual bool GetPaperSize(int32_t& width, int32_t& height) = 0;
  // The bounding box of everything the page drew, page units, normalised.
  virtual CRect GetDrawingExtent() = 0;
  // Draws the page's entities at the zoom into the device.
  virtual void Draw(platform::device::CDC& dc, const CRect& clip, double zoom, bool smooth) = 0;
};

// What the model asks of its window.
class IProfileViewWindow {
 public:
  virtual ~IProfileViewWindow() = default;
  // The window shows the memory device again (a paint that only copies).
  virtual void Redraw() = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual bool HasCapture() const = 0;
  // The rubber band of the zoom window between two client points; Erase removes the last one.
  virtual void DrawBand(const CPoint& from, const CPoint& to) = 0;
  virtual void EraseBand() = 0;
};

// The coordinate-axis mark at the logical origin with the device's current pen: a cross, a
// triangle and the letters X and Y, in logical units. The window and a page printed by view
// draw the same mark.
void DrawProfileAxisMark(platform::device::CDC& dc);

class CProfileViewModel {
 public:
  // The memory device is the window's off-screen image; the model sets its mapping.
  explicit CProfileViewModel(platform::device::CDC& memoryDC, int32_t step = kProfileDefaultStep);

  void SetPage(IProfileViewPage* page) { m_page = page; }
  void SetWindow(IProfileViewWindow* window) { m_window = window; }

  // ---- settings of the view
  void SetShowAxis(bool show) { m_showAxis = show; }
  bool GetShowAxis() const { return m_showAxis; }
  void SetShowPaperFrame(bool show) { m_showFrame = show; }
  bool GetShowPaperFrame() const { return m_showFrame; }
  void SetSmoothing(bool smooth) { m_smooth = smooth; }
  void SetPaperColour(COLORREF colour) { m_paperColour = colour; }
  int32_t GetStep() const { return m_step; }

  // ---- the client area: pixels. The first size places the origin; a later one keeps the
  // drawing's distance from the bottom edge (scrolls by the height change).
  void SetClientSize(int32_t width, int32_t height);
  int32_t GetClientWidth() const { return m_clientWidth; }
  int32_t GetClientHeight() const { return m_clientHeight; }

  // ---- derived state
  void RecalcClientRect();
  void UpdateVisibleRegion();
  void UpdateDrawingExtent();
  void UpdatePaperRect();
  const CRect& GetClientRect() const { return m_clientRect; }
  const CRect& GetVisibleRegion() const { return m_visible; }
  const CRect& GetDrawingExtent() const { return m_extent; }
  const CRect& GetPaperRect() const { return m_paper; }
  CPoint GetViewportOrg() const;

  // ---- zoom and pan
  double GetZoom() const { return m_zoom; }
  // The zoom buttons and presets: the zoom set (clamped), rectangles recomputed, no re-centring.
  void SetZoom(double zoom);
  // New zoom = zoom * factor, clamped; returns the factor actually applied; rectangles recomputed.
  double ScaleZoom(double factor);
  // The rectangle (page units) takes 90 % of the window in its tighter direction, centred.
  void ZoomToRect(CRect rect);
  // The drawing extent, with the paper when the paper frame is shown.
  void ZoomToFit();
  // Brings a logical point to the middle of the window.
  void CenterOn(const CPoint& logical);
  void ScrollByPixels(int32_t dx, int32_t dy);
  // Sets the device origin of the page units (GetViewportOrg) again: after work that passed
  // through other pages, the window shows the same part of the page.
  void SetViewportOrigin(const CPoint& origin) {
    const CPoint now = m_dc.GetViewportOrg();
    const bool atFit = m_atFit;
    ScrollByPixels(origin.x - now.x, origin.y - now.y);
    m_atFit = atFit;
  }

  // ---- rendering into the memory device over the client rectangle; redraw asks the window
  // to show it. Until the first paint has fitted the drawing only the paper colour is laid.
  void Render(bool redraw);
  // A paint: the first one after an update fits the drawing (which renders).
  void PrepareForPaint();
  bool IsFitted() const { return m_fitted; }
  // Whether the view stands as the last fit left it (no zoom or pan since): a new window size
  // then fits the drawing again.
  bool IsAtFit() const { return m_atFit; }
  void ResetFitted() { m_fitted = false; }
  int32_t GetRenderCount() const { return m_renderCount; }

  // ---- input; true when the model used the event (the window then does no default handling)
  void OnWheel(int32_t delta);
  // 33258, 33259, 33260 to 33266; false for another command.
  bool OnZoomCommand(int32_t command);
  void OnZoomWindowCommand();  // 32772
  void OnPanCommand();         // 32771
  void OnLeftDown(const CPoint& client);
  void OnLeftUp(const CPoint& client);
  void OnMouseMove(const CPoint& client, bool panButtonDown);
  // Escape or a right-button release: leaves an active mode; false in mode 0.
  bool OnCancelInput();
  void OnKey(ProfileKey key);
  void CancelMouseMode();
  int32_t GetMouseMode() const { return m_mode; }
  int32_t GetPreviousMouseMode() const { return m_previousMode; }
  // The cursor of the mode: 10713 pan, 10714 pan with the button down, 10715 zoom window, 0 arrow.
  int32_t CursorId(bool leftButtonDown) const;
  // The last mouse position is forgotten (activation).
  void ForgetLastMouse() { m_drag[2] = m_drag[3] = -1; }

  // The process-wide count of pan-drag moves (one for all views: every sixth move scrolls).
  static int32_t& PanMoveCounter();

 private:
  void ScaleAndRecentre(double factor);
  void DrawAxisMark();
  CPoint ClientToLogical(const CPoint& client) const;

  platform::device::CDC& m_dc;
  IProfileViewPage* m_page = nullptr;
  IProfileViewWindow* m_window = nullptr;
  int32_t m_step;
  int32_t m_clientWidth = 0;
  int32_t m_clientHeight = 0;
  bool m_sized = false;
  CRect m_clientRect;
  CRect m_visible;
  CRect m_extent;
  CRect m_paper;
  double m_zoom = 1.0;
  bool m_showAxis = true;
  bool m_showFrame = true;
  bool m_smooth = false;
  bool m_fitted = false;
  bool m_atFit = false;
  COLORREF m_paperColour = 0xFFFFFF;
  int32_t m_mode = kMousePan;
  int32_t m_previousMode = kMousePan;
  int32_t m_drag[4] = {-1, -1, -1, -1};
  bool m_bandShown = false;
  int32_t m_renderCount = 0;
};

}  // namespace dw::outputs
