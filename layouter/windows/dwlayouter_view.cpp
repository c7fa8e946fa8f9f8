// The preview of a format document: the sample project drawn with the open format, with its
// commands.
#include "layouter/windows/dwlayouter_view.h"

#include <algorithm>
#include <filesystem>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/print.h>
#include <wx/utils.h>

#include "base/files/path_text.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_commands.h"
#include "layouter/model/preview_controller.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dwlayouter_doc.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/main_frame.h"
#include "layouter/windows/output_pane.h"
#include "platform/device/cairo_dc.h"
#include "platform/shell/shell.h"
#include "widgets/app/cairo_image.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

// Draws the sample page into an off-screen image and shows a bitmap copy of it in a notebook tab.
// Canvas events go to the model inside m_controller, and the model calls back through the window
// interface: Redraw copies m_memory into m_buffer, and OnDraw paints from that copy. Menu commands
// either change the model or rebuild the page through RefreshPreview. OnCreate has to build the
// canvas, the image and the controller in that order, and handlers that find no controller do
// nothing. Printing renders the same controller's page through a separate model and image.
wxIMPLEMENT_DYNAMIC_CLASS(CDwlayouterView, wxView);

namespace {

using outputs::CPoint;

// Null when there is no application object or its top window is of another type, so callers test
// the result before use.
CMainFrame* LayouterMainFrame() { return wxTheApp ? dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()) : nullptr; }

// BindCommands gives each id listed here both OnCommand and OnUpdateCommand. A new view command
// needs an entry here to reach them.
constexpr int32_t kPreviewCommands[] = {ID_VIEW_ZOOMIN,  ID_VIEW_ZOOMOUT, ID_VIEW_ZOOMFIT,   ID_VIEW_ZOOM100,
                                        ID_VIEW_ZOOM200, ID_VIEW_ZOOM400, ID_VIEW_ZOOM800,   ID_VIEW_ZOOM50,
                                        ID_VIEW_ZOOM25,  ID_VIEW_PAN,     ID_VIEW_ZOOMWINDOW, ID_VIEW_AXIS,
                                        ID_VIEW_FRAME,   ID_VIEW_UPDATE};

// The canvas the preview paints on and takes its mouse and keys from.
class CPreviewCanvas : public wxWindow {
 public:
  // wxWANTS_CHARS lets the canvas receive keys that keyboard navigation could otherwise take,
  // which the key handler below depends on.
  CPreviewCanvas(wxWindow* parent, CDwlayouterView* view)
      : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
        m_view(view) {
    // With this style the background is not erased before painting, which avoids flicker but
    // leaves the paint handler to cover the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The wxPaintDC is created even when the view has nothing to draw, because a paint handler
    // must create one to validate the damaged area.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      m_view->OnDraw(&dc);
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      e.Skip();
      if (CPreviewController* c = m_view->Controller()) {
        const wxSize size = GetClientSize();
        // The new size is set before rendering, so that the picture is made for the resized canvas
        // and not for the previous one.
        c->Model().SetClientSize(size.x, size.y);
        c->Model().Render(true);
      }
    });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
      // The event is not skipped, so default processing does not set the focus. Without this call
      // the arrow and page keys might not reach the canvas after a click.
      SetFocus();
      if (auto* c = m_view->Controller()) c->Model().OnLeftDown(CPoint(e.GetX(), e.GetY()));
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
      if (auto* c = m_view->Controller()) c->Model().OnLeftUp(CPoint(e.GetX(), e.GetY()));
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      if (auto* c = m_view->Controller()) c->Model().OnMouseMove(CPoint(e.GetX(), e.GetY()), e.LeftIsDown());
    });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
      if (auto* c = m_view->Controller()) c->Model().OnWheel(e.GetWheelRotation());
    });
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) {
      // The click is consumed only if the model reports that it cancelled something. Otherwise it
      // is passed on for default handling.
      if (auto* c = m_view->Controller(); !c || !c->Model().OnCancelInput()) e.Skip();
    });
    // Keys outside the switch are skipped so that other handlers can still use them, while a
    // listed key stops here whatever the model does with it.
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
      auto* c = m_view->Controller();
      if (!c) return e.Skip();
      // This initial value never reaches the model: each listed case replaces it and the default
      // case returns.
      outputs::ProfileKey key = outputs::ProfileKey::Other;
      switch (e.GetKeyCode()) {
        case WXK_LEFT: key = outputs::ProfileKey::Left; break;
        case WXK_RIGHT: key = outputs::ProfileKey::Right; break;
        case WXK_UP: key = outputs::ProfileKey::Up; break;
        case WXK_DOWN: key = outputs::ProfileKey::Down; break;
        case WXK_PAGEUP: key = outputs::ProfileKey::PageUp; break;
        case WXK_PAGEDOWN: key = outputs::ProfileKey::PageDown; break;
        case WXK_HOME: key = outputs::ProfileKey::Home; break;
        case WXK_ESCAPE: key = outputs::ProfileKey::Escape; break;
        default: return e.Skip();
      }
      c->Model().OnKey(key);
    });
    Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& e) {
      auto* c = m_view->Controller();
      // The button state is read from the global mouse state because the cursor event carries only
      // a position. Without a controller the value is 0, which ends in the arrow like any other
      // number not listed below.
      const int32_t cursor = c ? c->Model().CursorId(wxGetMouseState().LeftIsDown()) : 0;
      e.SetCursor(cursor == 10713 ? wxCursor(wxCURSOR_HAND)
                  : cursor == 10714 ? wxCursor(wxCURSOR_SIZING)
                  : cursor == 10715 ? wxCursor(wxCURSOR_MAGNIFIER)
                                    : wxCursor(wxCURSOR_ARROW));
    });
  }

 private:
  // Borrowed pointer. The view creates this canvas and its destructor removes the tab page that
  // holds it.
  CDwlayouterView* m_view;
};

// Prints the page at full scale from the printable area's corner, without frame or axis.
class CPreviewPrintout : public wxPrintout {
 public:
  explicit CPreviewPrintout(CDwlayouterView* view) : wxPrintout(wxT("Dwlayouter")), m_view(view) {}
  bool HasPage(int page) override { return page == 1; }
  // The job is fixed at one page, in agreement with HasPage, so the print dialog has no range to
  // offer beyond page 1.
  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override { *minPage = *maxPage = *from = *to = 1; }
  // Uses its own image and view model, with only the controller's page shared, so the zoom and
  // scroll position on screen stay untouched.
  bool OnPrintPage(int) override {
    wxDC* dc = GetDC();
    CPreviewController* controller = m_view->Controller();
    if (!dc || !controller) return false;
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // Limits the render resolution to 72 to 300, which bounds the image size. A 600 dpi printer
    // gets a 300 dpi picture, and the user scale further down becomes 600 / 300 = 2.
    const double dpi = std::min(300, std::max(72, ppiY));
    int32_t paperW = 0, paperH = 0;
    if (!controller->GetPaperSize(paperW, paperH)) return false;
    // The page in pixels of the print resolution (paper size in tenths of a millimetre).
    const int32_t w = static_cast<int32_t>(paperW / 254.0 * dpi), h = static_cast<int32_t>(paperH / 254.0 * dpi);
    // For paper of 2100 by 2970 tenths of a millimetre at 300 dpi the image is 2480 by 3507
    // pixels, as the casts drop the fractions.
    platform::device::CImageDC image(w, h, dpi);
    outputs::CProfileViewModel print(image, 0);
    print.SetPage(controller);
    print.SetShowAxis(false);
    print.SetShowPaperFrame(false);
    print.SetClientSize(w, h);
    // The origin is read before PrepareForPaint and SetZoom, since both can move the viewport. The
    // difference is scrolled back afterwards: an origin of (0, 0) that became (-40, 25) gives a
    // scroll of (40, -25).
    const CPoint origin = print.GetViewportOrg();
    print.PrepareForPaint();
    print.SetZoom(1);
    const CPoint moved = print.GetViewportOrg();
    print.ScrollByPixels(origin.x - moved.x, origin.y - moved.y);
    // Rendering has to come before the surface is turned into a bitmap, because the bitmap is a
    // copy and would not pick up later drawing.
    print.Render(false);
    const wxBitmap picture(ImageFromCairoSurface(image.GetSurface(), w, h));
    // Full scale: a pixel of the picture covers 1/dpi inch of paper, from the printable area's
    // corner (the printer's device origin), whatever the zoom on screen.
    dc->SetUserScale(ppiX / dpi, ppiY / dpi);
    dc->DrawBitmap(picture, 0, 0);
    return true;
  }

 private:
  CDwlayouterView* m_view;
};

}  // namespace

CDwlayouterView::CDwlayouterView() = default;

// The order matters. The model is first detached from this window so it cannot call into a view
// that is being destroyed, then the controller goes, so canvas events raised while the page is
// deleted find none and do nothing. DeletePage destroys the canvas along with its tab.
CDwlayouterView::~CDwlayouterView() {
  if (m_controller) m_controller->Model().SetWindow(nullptr);
  m_controller.reset();
  if (CMainFrame* frame = LayouterMainFrame(); frame && m_canvas) {
    wxAuiNotebook* tabs = frame->GetDocumentTabs();
    const int page = tabs->GetPageIndex(m_canvas);
    if (page != wxNOT_FOUND) tabs->DeletePage(static_cast<size_t>(page));
  }
}

// Null when the view has no document or one of another class. RefreshPreview and OnSetupCommand
// return early in that case.
CDwlayouterDoc* CDwlayouterView::Document() const { return dynamic_cast<CDwlayouterDoc*>(GetDocument()); }

PreviewSupport CDwlayouterView::Support() {
  const CSupportFilePath& paths = GetLayouterContext().supportPaths;
  PreviewSupport s;
  s.sampleProject = paths.GetSupportFilePath(CSupportFilePathParam::PATH_DRAWSAMPLE_FILE);
  s.hxsysIni = paths.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
  s.vfontIndex = paths.GetSupportFilePath(CSupportFilePathParam::PATH_VECTORINDEX_FILE);
  s.vfontData = paths.GetSupportFilePath(CSupportFilePathParam::PATH_VECTORDATA_FILE);
  s.supportFolder = paths.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE);
  std::filesystem::path base;
  // If the user's data folder cannot be found, the format folder becomes the base for temporary
  // files.
  if (!platform::shell::GetFolder(platform::shell::Folder::DataHome, base))
    base = PathFromText(paths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER));
  s.temporaryBase = TextFromPath(base);
  return s;
}

bool CDwlayouterView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CMainFrame* frame = LayouterMainFrame();
  if (!frame) return false;
  SetFrame(frame);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  m_canvas = new CPreviewCanvas(tabs, this);
  // The image takes the work area of the first display, but at least 640 by 480. It is not resized
  // with the canvas, so Redraw limits its copy to these dimensions.
  wxRect area = wxDisplay(static_cast<unsigned>(0)).GetClientArea();
  m_memory = std::make_unique<platform::device::CImageDC>(std::max(area.width, 640), std::max(area.height, 480));
  // The controller is built on the image, so the image must exist first and outlive it. The member
  // order in the class ensures this on destruction too.
  m_controller = std::make_unique<CPreviewController>(*m_memory);
  m_controller->Model().SetWindow(this);
  m_controller->Model().SetSmoothing(GetLayouterContext().settings.useGdiPlus);
  // Builder messages arrive either as finished text or as a string id. Both kinds sound the bell
  // and go to the output pane.
  m_controller->Builder().SetSinks([](const std::wstring& text) {
                                     wxBell();
                                     SendOutputText(text);
                                   },
                                   [](uint32_t id) {
                                     wxBell();
                                     SendOutputStringId(id);
                                   });
  // The page is added and selected only now that the controller exists, so the size and paint
  // events this causes can be handled.
  tabs->AddPage(m_canvas, doc->GetUserReadableName(), true);
  BindCommands();
  Activate(true);
  return true;
}

void CDwlayouterView::OnUpdate(wxView*, wxObject*) {
  if (!m_controller) return;
  // The first update builds the page; the first paint fits it.
  if (!m_firstUpdateDone) {
    // Set before the build, so that an update arriving during it would not start a second one.
    m_firstUpdateDone = true;
    const wxSize size = m_canvas->GetClientSize();
    // A tab that has not been laid out may report a zero size, so the model is given at least 1 by
    // 1.
    m_controller->Model().SetClientSize(std::max(size.x, 1), std::max(size.y, 1));
    RefreshPreview(false, true);
  }
  m_canvas->Refresh(false);
}

// Format, path and support files are fetched anew on each call, so a changed support path takes
// effect at the next rebuild. When draw is false, the buffer is brought up to date here by Redraw.
void CDwlayouterView::RefreshPreview(bool draw, bool reset) {
  CDwlayouterDoc* doc = Document();
  if (!doc || !m_controller) return;
  m_controller->RefreshPreview(doc->Format(), doc->Path(), Support(), draw, reset);
  if (!draw) Redraw();
}

void CDwlayouterView::OnDraw(wxDC* dc) {
  if (!m_controller) return;
  outputs::CProfileViewModel& model = m_controller->Model();
  // Fitting waits until there is something drawn to fit, and is skipped once the model says it is
  // fitted, so later paints keep the user's zoom.
  if (!model.GetDrawingExtent().IsRectEmpty() && !model.IsFitted()) model.PrepareForPaint();
  if (m_buffer.IsOk()) dc->DrawBitmap(m_buffer, 0, 0);
  else dc->Clear();
}

// If the base class refuses to close, the view stays active. It is deactivated only after the
// close is agreed.
bool CDwlayouterView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  Activate(false);
  return true;
}

void CDwlayouterView::OnChangeFilename() {
  // The document's title carries the modified mark by its own rule: the framework's own mark
  // is not added on top of it.
  CMainFrame* frame = LayouterMainFrame();
  if (!frame || !m_canvas || !GetDocument()) return;
  const wxString name = GetDocument()->GetUserReadableName();
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  const int page = tabs->GetPageIndex(m_canvas);
  if (page != wxNOT_FOUND) tabs->SetPageText(static_cast<size_t>(page), name);
  // The main window's title follows only the visible tab. A document renamed in the background
  // changes just its own tab text.
  if (tabs->GetCurrentPage() == m_canvas)
    frame->SetTitle(name + wxT(" - ") + ToWx(LoadLayouterString(IDS_APP_TITLE)));
}

void CDwlayouterView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  wxView::OnActivateView(activate, activeView, deactiveView);
  if (!m_controller) return;
  // Done on activation and deactivation alike, so that a mouse position from before the switch is
  // not carried over into the next movement.
  m_controller->Model().ForgetLastMouse();
  if (activate) {
    OnChangeFilename();
    m_controller->Model().Render(true);
  }
}

// Ownership passes to the caller; the document framework deletes the printout after use.
wxPrintout* CDwlayouterView::OnCreatePrintout() { return new CPreviewPrintout(this); }

void CDwlayouterView::Redraw() {
  if (!m_memory || !m_controller || !m_canvas) return;
  // Copies no more than the image holds: a client width of 2000 over an image 1920 wide gives
  // 1920.
  const int w = std::min(m_controller->Model().GetClientWidth(), m_memory->GetWidth());
  const int h = std::min(m_controller->Model().GetClientHeight(), m_memory->GetHeight());
  // An empty canvas keeps the previous buffer, as a bitmap of zero size would be invalid.
  if (w <= 0 || h <= 0) return;
  m_buffer = wxBitmap(ImageFromCairoSurface(m_memory->GetSurface(), w, h));
  m_canvas->Refresh(false);
}

void CDwlayouterView::CaptureMouse() {
  // wxWidgets expects a window not to capture the mouse twice, nor to release a capture it does
  // not hold, hence the test here and in ReleaseMouse.
  if (m_canvas && !m_canvas->HasCapture()) m_canvas->CaptureMouse();
}

void CDwlayouterView::ReleaseMouse() {
  if (m_canvas && m_canvas->HasCapture()) m_canvas->ReleaseMouse();
}

bool CDwlayouterView::HasCapture() const { return m_canvas && m_canvas->HasCapture(); }

void CDwlayouterView::DrawBand(const CPoint& from, const CPoint& to) {
  if (!m_canvas) return;
  wxClientDC dc(m_canvas);
  // The overlay keeps the canvas content from beneath the band in m_overlay between calls. Clear
  // puts that content back, so each call replaces the previous rectangle instead of adding
  // another.
  wxDCOverlay overlay(m_overlay, &dc);
  overlay.Clear();
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // The corners may come in any order, so dragging up or left works. Both points are included:
  // (10, 10) to (30, 20) is 21 wide and 11 high.
  dc.DrawRectangle(wxRect(wxPoint(from.x, from.y), wxPoint(to.x, to.y)));
}

void CDwlayouterView::EraseBand() {
  if (!m_canvas) return;
  wxClientDC dc(m_canvas);
  wxDCOverlay overlay(m_overlay, &dc);
  overlay.Clear();
  m_overlay.Reset();
}

void CDwlayouterView::BindCommands() {
  for (int32_t command : kPreviewCommands) {
    Bind(wxEVT_MENU, &CDwlayouterView::OnCommand, this, ToolkitCommandId(command));
    Bind(wxEVT_UPDATE_UI, &CDwlayouterView::OnUpdateCommand, this, ToolkitCommandId(command));
  }
  for (int32_t command : SetupCommands()) {
    // The command is captured by value because the handler runs long after the loop variable is
    // gone.
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { OnSetupCommand(command); }, ToolkitCommandId(command));
    Bind(wxEVT_UPDATE_UI, [command](wxUpdateUIEvent& e) { e.Enable(IsSetupCommandAvailable(command)); },
         ToolkitCommandId(command));
  }
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOutputDxf(); }, ToolkitCommandId(ID_FILE_OUT_DXF));
}

void CDwlayouterView::OnCommand(wxCommandEvent& event) {
  if (!m_controller) return;
  const int32_t command = CommandOfToolkitId(event.GetId());
  // View Update rebuilds the page from the document with a reset; the remaining commands only
  // change how the existing page is shown.
  if (command == ID_VIEW_UPDATE) {
    RefreshPreview(true, true);
    return;
  }
  ApplyPreviewCommand(m_controller->Model(), command);
}

void CDwlayouterView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_controller) return;
  const outputs::CProfileViewModel& model = m_controller->Model();
  const int32_t command = CommandOfToolkitId(event.GetId());
  // Window zoom has two stages, waiting for the first corner and dragging the band. Pan is
  // disabled in both, but the zoom commands only during the drag, so Zoom In still works while
  // waiting.
  const bool dragging = model.GetMouseMode() == outputs::kMouseZoomBand;
  const bool zoomWindow = dragging || model.GetMouseMode() == outputs::kMouseZoomWait;
  switch (command) {
    case ID_VIEW_ZOOMWINDOW: event.Check(zoomWindow); break;
    case ID_VIEW_PAN:
      event.Enable(!zoomWindow);
      event.Check(model.GetMouseMode() == outputs::kMousePan);
      break;
    case ID_VIEW_AXIS: event.Check(model.GetShowAxis()); break;
    case ID_VIEW_FRAME: event.Check(model.GetShowPaperFrame()); break;
    default:
      event.Enable(!dragging);
      // PresetZoom is positive only for commands with a fixed zoom, so commands such as Zoom In
      // never get a check mark here.
      if (PresetZoom(command) > 0) event.Check(IsPresetChecked(model.GetZoom(), command));
      break;
  }
}

void CDwlayouterView::OnSetupCommand(int32_t command) {
  CDwlayouterDoc* doc = Document();
  if (!doc) return;
  // A false result leaves the document unmarked and the preview as it is. On true the page is
  // rebuilt without a reset.
  if (RunSetupCommand(doc->Format(), command, [](const std::wstring& text) { SendOutputText(text); })) {
    doc->Modify(true);
    RefreshPreview(true, false);
  }
}

bool CDwlayouterView::WriteDxf(const std::wstring& path) {
  const CSupportFilePath& paths = GetLayouterContext().supportPaths;
  // A missing controller counts as a failed save, so the user still gets the bell and the message.
  const bool written =
      m_controller && m_controller->Page().DxfOutProfile13(path, paths.GetSupportFilePath(CSupportFilePathParam::PATH_HEADERDXF_FILE),
                                                          paths.GetSupportFilePath(CSupportFilePathParam::PATH_TABLEDXF_FILE),
                                                          paths.GetSupportFilePath(CSupportFilePathParam::PATH_BLOCKDXF_FILE)) != 0;
  if (!written) wxBell();
  SendOutputText(FormatLayouterString(written ? IDS_SAVED_OK : IDS_SAVE_FAILED, path));
  return written;
}

void CDwlayouterView::OnOutputDxf() {
  std::filesystem::path documents;
  platform::shell::GetFolder(platform::shell::Folder::Documents, documents);
  // Proposes the document's name without folder or extension: /work/section.txt gives "section". A
  // document without a path gives an empty stem, replaced below by "preview".
  const std::wstring proposed = TextFromPath(PathFromText(Document() ? Document()->Path() : std::wstring()).stem());
  wxFileDialog dialog(m_canvas, ToWx(LoadLayouterString(IDS_DXF_SAVE_TITLE)), ToWx(TextFromPath(documents)),
                      ToWx(proposed.empty() ? std::wstring(L"preview") : proposed),
                      wxT("DXF (*.dxf)|*.dxf|*.*|*.*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  std::wstring path = FromWx(dialog.GetPath());
  // Only a name without any extension gets one: "plan" becomes "plan.dxf", while "plan.v2" is kept
  // as typed.
  if (PathFromText(path).extension().empty()) path += L".dxf";
  WriteDxf(path);
}

}  // namespace dw::layouter
