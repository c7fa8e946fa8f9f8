// The viewer's view: one page in an off-screen image, with the toolkit's events mapped onto its
// rules.
#include "viewer/ravid_view.h"

#include <algorithm>

#include <cairo.h>
#include <gdk/gdk.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/display.h>
#include <wx/menu.h>

#include "platform/device/cairo_dc.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/cairo_image.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

CRavidView::CRavidView(wxWindow* parent, uint32_t backColour)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The image is as large as a maximised window and never resized.
  const int display = std::max(0, wxDisplay::GetFromWindow(parent));
  const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
  m_memory = std::make_unique<dw::platform::device::CImageDC>(std::max(area.width, 640), std::max(area.height, 480));
  m_model = std::make_unique<vw::CRavidViewModel>(*m_memory);
  m_model->SetWindow(this);
  m_model->SetBackColour(backColour);
  Bind(wxEVT_PAINT, &CRavidView::OnPaint, this);
  Bind(wxEVT_SIZE, &CRavidView::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CRavidView::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &CRavidView::OnMouse, this);
  Bind(wxEVT_RIGHT_UP, &CRavidView::OnMouse, this);
  Bind(wxEVT_MOTION, &CRavidView::OnMouse, this);
  Bind(wxEVT_MOUSEWHEEL, &CRavidView::OnMouse, this);
  Bind(wxEVT_KEY_DOWN, &CRavidView::OnKey, this);
  Bind(wxEVT_CONTEXT_MENU, &CRavidView::OnContextMenu, this);
}

CRavidView::~CRavidView() = default;

void CRavidView::ShowPageObject(const vw::ViewPage& page) {
  m_model->SetPage(page);
  if (page.page == nullptr) m_model->Render(false);
  Redraw();
}

void CRavidView::SetBackColour(uint32_t colour) {
  m_model->SetBackColour(colour);
  m_model->Render(true);
}

void CRavidView::Redraw() {
  Refresh(false);
}

wxImage CRavidView::Shown() const {
  const wxSize size = GetClientSize();
  return ImageFromCairoSurface(m_memory->GetSurface(), size.x, size.y);
}

void CRavidView::CaptureMouse() {
  if (!wxWindow::HasCapture()) wxWindow::CaptureMouse();
}

void CRavidView::ReleaseMouse() {
  if (wxWindow::HasCapture()) wxWindow::ReleaseMouse();
}

bool CRavidView::HasCapture() const { return wxWindow::HasCapture(); }

void CRavidView::DrawBand(const dw::outputs::CPoint& from, const dw::outputs::CPoint& to) {
  wxClientDC dc(this);
  wxDCOverlay overlay(m_overlay, &dc);
  overlay.Clear();
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(wxRect(wxPoint(from.x, from.y), wxPoint(to.x, to.y)));
}

void CRavidView::EraseBand() {
  m_overlay.Reset();
  Refresh(false);
}

void CRavidView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  m_model->PrepareForPaint();
  // The image is painted as it is, through the window's own cairo context: no copy of it is made
  // for the toolkit (a bitmap of the client area would be 3.6 MB more at 1280 x 1024, and its
  // conversion as much again at every redraw).
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  auto* cr = gc != nullptr ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (cr == nullptr) return;
  const wxSize size = GetClientSize();
  cairo_surface_t* image = m_memory->GetSurface();
  cairo_surface_flush(image);
  // In bands of 16 rows: cairo hands an image to the X server through a shared-memory buffer
  // of the painted area's size, resident in this process too (9 MB for the whole client area
  // at 1280 x 1024, about 1 MB in bands). A buffer is taken again only once cairo has seen the
  // server finish with it, which it learns from a reply: without a round trip every few bands,
  // one paint filled a new 1 MB segment for every megabyte painted, and the viewer kept 4.7 MB
  // of them.
  const int width = std::min(size.x, m_memory->GetWidth());
  const int height = std::min(size.y, m_memory->GetHeight());
  constexpr int kBand = 16;
  constexpr int kBandsPerTrip = 4;
  GdkDisplay* display = gdk_display_get_default();
  for (int top = 0, band = 1; top < height; top += kBand, ++band) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, width, std::min(kBand, height - top));
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    if (band % kBandsPerTrip == 0 && top + kBand < height && display != nullptr) gdk_display_sync(display);
  }
}

void CRavidView::OnSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize size = GetClientSize();
  if (size.x < 1 || size.y < 1) return;
  m_model->SetClientSize(size.x, size.y);
  Redraw();
}

void CRavidView::UpdateCursor(bool leftDown) {
  switch (m_model->GetMouseMode()) {
    case 1: SetCursor(wxCursor(leftDown ? wxCURSOR_CLOSED_HAND : wxCURSOR_OPEN_HAND)); break;
    case 2:
    case 3: SetCursor(wxCursor(wxCURSOR_MAGNIFIER)); break;
    default: SetCursor(wxNullCursor); break;
  }
}

void CRavidView::OnMouse(wxMouseEvent& event) {
  const dw::outputs::CPoint at(event.GetX(), event.GetY());
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MOUSEWHEEL) {
    m_model->OnWheel(event.GetWheelRotation() > 0);
    event.Skip();
  } else if (type == wxEVT_LEFT_DOWN) {
    SetFocus();
    if (m_model->GetMouseMode() == 0) event.Skip();
    m_model->OnLeftDown(at);
  } else if (type == wxEVT_LEFT_UP) {
    if (m_model->GetMouseMode() != 1) event.Skip();
    m_model->OnLeftUp(at);
  } else if (type == wxEVT_MOTION) {
    m_model->OnMouseMove(at);
  } else if (type == wxEVT_RIGHT_UP) {
    // In mode 0 the context menu follows.
    if (m_model->GetMouseMode() == 0) event.Skip();
    m_model->OnRightUp();
  }
  UpdateCursor(event.LeftIsDown());
}

void CRavidView::OnKey(wxKeyEvent& event) {
  // Page Down and Page Up turn the pages as Ctrl+Right and Ctrl+Left do (the frame's page
  // commands); the zoom window (modes 2 and 3) keeps them for its zoom.
  const int code = event.GetKeyCode();
  const int32_t mode = m_model->GetMouseMode();
  if (event.GetModifiers() == wxMOD_NONE && (code == WXK_PAGEDOWN || code == WXK_PAGEUP) && mode != 2 && mode != 3) {
    wxCommandEvent page(wxEVT_MENU, ToolkitCommandId(code == WXK_PAGEDOWN ? 32774 : 32773));
    page.SetEventObject(this);
    ProcessWindowEvent(page);
    return;
  }
  vw::ViewKey key = vw::ViewKey::Other;
  switch (event.GetKeyCode()) {
    case WXK_PAGEUP: key = vw::ViewKey::PageUp; break;
    case WXK_PAGEDOWN: key = vw::ViewKey::PageDown; break;
    case WXK_LEFT: key = vw::ViewKey::Left; break;
    case WXK_UP: key = vw::ViewKey::Up; break;
    case WXK_RIGHT: key = vw::ViewKey::Right; break;
    case WXK_DOWN: key = vw::ViewKey::Down; break;
    case WXK_ESCAPE: key = vw::ViewKey::Escape; break;
    default: break;
  }
  // Control with the arrows are the page commands of the frame's accelerators.
  if (event.ControlDown() || !m_model->OnKey(key)) event.Skip();
  UpdateCursor(false);
}

void CRavidView::OnContextMenu(wxContextMenuEvent& event) {
  wxMenu menu;
  auto text = [](uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); };
  menu.Append(ToolkitCommandId(32773), text(vw::IDS_POPUP_PAGE_UP));
  menu.Append(ToolkitCommandId(32774), text(vw::IDS_POPUP_PAGE_DOWN));
  menu.Append(ToolkitCommandId(32781), text(vw::IDS_POPUP_PAGE_JUMP));
  menu.AppendSeparator();
  menu.AppendCheckItem(ToolkitCommandId(32771), text(vw::IDS_POPUP_PAN))->Check(m_model->GetMouseMode() == 1);
  menu.AppendCheckItem(ToolkitCommandId(32772), text(vw::IDS_POPUP_ZOOM))->Check(m_model->GetMouseMode() >= 2);
  menu.AppendSeparator();
  menu.AppendCheckItem(ToolkitCommandId(32777), text(vw::IDS_POPUP_AXES))->Check(m_model->GetShowAxis());
  menu.AppendCheckItem(ToolkitCommandId(32778), text(vw::IDS_POPUP_FRAME))->Check(m_model->GetShowPaperFrame());
  wxPoint at = event.GetPosition();
  at = at == wxDefaultPosition ? wxPoint(0, 0) : ScreenToClient(at);
  // The commands reach the frame: the menu's events travel up the window chain.
  PopupMenu(&menu, at);
}
