// The longitudinal-section view in a tab of the main window: one page with zoom, pan, paging, boxes
// and panes.
#include "app/outputs/wx/ravid_view.h"

#include <algorithm>
#include <filesystem>

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <gtk/gtk.h>

#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/grids/grid_view_rules.h"
#include "sectionview/outputs_strings.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "base/app/user_interface.h"
#include "app/shell/model/hx_settings.h"
#include "widgets/app/toolkit_command_ids.h"
#include "base/files/path_text.h"
#include "base/support/support_path_param.h"
#include "base/text/format.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "records/kinds/record_classes.h"
#include "widgets/app/cairo_image.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRavidFrame, CHxBaseChildFrame);
wxIMPLEMENT_DYNAMIC_CLASS(CRavidView, CHxBaseView);

using namespace dw::outputs;

namespace {

wxDEFINE_EVENT(DW_EVT_FORMAT_LIST_READY, wxThreadEvent);

enum : int { kPaneMessage = 0, kPanePage = 1, kPaneLayout = 2, kPaneFormat = 3 };

wxString Wx(const std::wstring& text) { return wxString(text.c_str()); }

std::wstring Outputs(uint32_t id) { return LoadOutputsString(id); }

ProfileKey KeyOfCode(int code) {
  switch (code) {
    case WXK_LEFT: return ProfileKey::Left;
    case WXK_RIGHT: return ProfileKey::Right;
    case WXK_UP: return ProfileKey::Up;
    case WXK_DOWN: return ProfileKey::Down;
    case WXK_PAGEUP: return ProfileKey::PageUp;
    case WXK_PAGEDOWN: return ProfileKey::PageDown;
    case WXK_HOME: return ProfileKey::Home;
    case WXK_ESCAPE: return ProfileKey::Escape;
    default: return ProfileKey::Other;
  }
}

// The view's own cursors, drawn on 32 by 32 pictures: an open hand (10713), a closed hand
// (10714) and a magnifier (10715); white shows through.
wxCursor DrawnCursor(int32_t id) {
  wxBitmap picture(32, 32, 24);
  {
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(wxBrush(wxColour(230, 230, 230)));
    if (id == 10715) {
      dc.DrawCircle(12, 12, 8);
      dc.DrawLine(18, 18, 28, 28);
    } else {
      dc.DrawRoundedRectangle(8, 14, 16, 14, 4);  // the palm
      const int fingerTop = id == 10713 ? 4 : 11;  // closed: the fingers folded down
      for (int f = 0; f < 4; ++f) dc.DrawRoundedRectangle(8 + 4 * f, fingerTop, 4, 16 - fingerTop + 2, 2);
    }
  }
  wxImage image = picture.ConvertToImage();
  image.SetMaskColour(255, 255, 255);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, id == 10715 ? 12 : 16);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, id == 10715 ? 12 : 16);
  return wxCursor(image);
}

}  // namespace

void RegisterRavidView() {
  (void)CLASSINFO(CRavidFrame);
  (void)CLASSINFO(CRavidView);
}

// ---- the frame -------------------------------------------------------------------------------

bool CRavidFrame::CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) {
  if (!CHxBaseChildFrame::CreateForView(doc, view, parent)) return false;
  m_strip = new wxPanel(this, wxID_ANY);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto addBox = [this, row](uint32_t caption, int32_t command) {
    row->Add(new wxStaticText(m_strip, wxID_ANY, Wx(Outputs(caption))), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    auto* box = new wxChoice(m_strip, ToolkitCommandId(command), wxDefaultPosition, wxSize(160, -1));
    row->Add(box, 0, wxALL, 3);
    return box;
  };
  m_pageBox = addBox(IDS_PV_BOX_PAGE, 33269);
  // The number entry and the count after it stand in the list's place once the pages are too
  // many for a list (ShowPages).
  m_pageNumber = new wxSpinCtrl(m_strip, ToolkitCommandId(33269), wxEmptyString, wxDefaultPosition, wxSize(130, -1),
                                wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 1, 1, 1);
  m_pageOf = new wxStaticText(m_strip, wxID_ANY, wxEmptyString);
  row->Add(m_pageNumber, 0, wxALL, 3);
  row->Add(m_pageOf, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_pageNumber->Hide();
  m_pageOf->Hide();
  m_formatBox = addBox(IDS_PV_BOX_FORMAT, 33272);
  m_formatBox->SetMinSize(wxSize(320, -1));
  m_layoutBox = addBox(IDS_PV_BOX_LAYOUT, 33273);
  m_strip->SetSizer(row);
  m_canvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
  m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_status = new wxStatusBar(this, wxID_ANY, wxSTB_SIZEGRIP & 0);
  const int widths[] = {-1, 80, 80, 80};
  m_status->SetFieldsCount(4, widths);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_strip, 0, wxEXPAND);
  column->Add(m_canvas, 1, wxEXPAND);
  column->Add(m_status, 0, wxEXPAND);
  SetSizer(column);
  Layout();
  return true;
}

void CRavidFrame::ShowNormalBoxes(bool show) {
  if (!m_strip) return;
  wxSizer* row = m_strip->GetSizer();
  for (wxWindow* box : {static_cast<wxWindow*>(m_formatBox), static_cast<wxWindow*>(m_layoutBox)}) {
    box->Show(show);
    // Its caption stands before it.
    const int at = row->GetItemCount() > 0 ? static_cast<int>(std::distance(
                                                 row->GetChildren().begin(),
                                                 std::find_if(row->GetChildren().begin(), row->GetChildren().end(),
                                                              [box](wxSizerItem* item) { return item->GetWindow() == box; })))
                                           : 0;
    if (at > 0) row->Show(static_cast<size_t>(at - 1), show);
  }
  m_strip->Layout();
  Layout();
}

void CRavidFrame::ShowPages(int32_t count, int32_t current) {
  if (!m_pageBox) return;
  const bool listed = count <= kListedPageLimit;
  if (count != m_shownPageCount) {
    m_shownPageCount = count;
    if (listed) {
      // In one step: the toolkit measures the list once, not at every row.
      wxArrayString items;
      for (const std::wstring& item : PageBoxItems(count)) items.Add(Wx(item));
      m_pageBox->Set(items);
    } else {
      m_pageBox->Clear();
      m_pageNumber->SetRange(1, count);
      m_pageOf->SetLabel(Wx(dw::FormatW(L"/ %d", count)));
    }
    if (listed != m_pageListShown) {
      m_pageListShown = listed;
      m_pageBox->Show(listed);
      m_pageNumber->Show(!listed);
      m_pageOf->Show(!listed);
    }
    m_strip->Layout();
  }
  ShowCurrentPage(current);
}

void CRavidFrame::ShowCurrentPage(int32_t page) {
  if (!m_pageBox) return;
  const bool inside = page >= 1 && page <= m_shownPageCount;
  if (m_pageListShown) {
    m_pageBox->SetSelection(inside ? page - 1 : wxNOT_FOUND);
  } else if (inside && m_pageNumber->GetValue() != page) {
    m_pageNumber->SetValue(page);
  }
}

void CRavidFrame::SetPaneTextFit(int pane, const std::wstring& text) {
  if (!m_status || pane < 0 || pane >= m_status->GetFieldsCount()) return;
  std::wstring trimmed = text;
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
  while (!trimmed.empty() && blank(trimmed.back())) trimmed.pop_back();
  while (!trimmed.empty() && blank(trimmed.front())) trimmed.erase(trimmed.begin());
  m_status->SetStatusText(Wx(trimmed), pane);
  if (trimmed.empty()) return;
  wxClientDC dc(m_status);
  dc.SetFont(m_status->GetFont());
  std::vector<int> widths(static_cast<size_t>(m_status->GetFieldsCount()));
  for (int i = 0; i < m_status->GetFieldsCount(); ++i) widths[static_cast<size_t>(i)] = m_status->GetStatusWidth(i);
  widths[static_cast<size_t>(pane)] = dc.GetTextExtent(Wx(trimmed)).GetWidth() + 16;
  m_status->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
}

// ---- the view --------------------------------------------------------------------------------

CRavidView::CRavidView() {
  m_reader = std::make_unique<CFormatListReader>(
      [](const std::wstring& folder) { return dw::doc::CDocLayouts::ListDrawFormFiles(folder); },
      [this] { wxQueueEvent(this, new wxThreadEvent(DW_EVT_FORMAT_LIST_READY)); });
  Bind(DW_EVT_FORMAT_LIST_READY, &CRavidView::OnFormatListReady, this);
  Bind(DW_EVT_SHELL_MESSAGE, &CRavidView::OnDocumentMessage, this);
  BindCommands();
  BindPrintCommands();
}

CRavidView::~CRavidView() {
  // The worker ends before anything it reports to goes.
  m_reader.reset();
  dw::doc::LeaveSectionViews(this);
}

void CRavidView::OnDestroy() {
  DropPageRun();
  m_reader.reset();
  dw::doc::LeaveSectionViews(this);
}

void CRavidView::SetupSectionView(CProfileDrawPage& page, bool confirmation, const PrintMethodChoice& print) {
  DropPageRun();
  m_page = &page;
  m_confirmation = confirmation;
  m_printByScaling = print.byScaling;
  m_printScale = print.scale;
}

void CRavidView::ShowViewName() {
  if (CRavidFrame* frame = RavidFrame())
    frame->SetFrameTitle(Outputs(m_confirmation ? IDS_PV_TITLE_CONFIRMATION : IDS_PV_TITLE_NORMAL));
}

void CRavidView::SetPrintMethod(bool byScaling, int32_t scale) {
  m_printByScaling = byScaling;
  m_printScale = scale;
}

dw::doc::CHxDoc* CRavidView::Core() const {
  dw::IHxViewDocument* document = ViewDocument();
  return document ? document->GetViewCore() : nullptr;
}

CRavidFrame* CRavidView::RavidFrame() const { return dynamic_cast<CRavidFrame*>(GetFrame()); }

bool CRavidView::IsClassicLook() const {
  CMainFrame* main = GetMainFrame();
  return main != nullptr && main->IsClassicLook();
}

bool CRavidView::IsSlaveMode() const {
  const dw::doc::CHxDoc* core = Core();
  return core != nullptr && core->IsSlaveMode();
}

std::wstring CRavidView::FormatFolder() const {
  dw::IHxViewDocument* document = ViewDocument();
  const dw::shell::CHxSettings* settings = document ? document->GetViewSettings() : nullptr;
  return settings ? settings->m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER)
                  : std::wstring();
}

bool CRavidView::IsFrameVisible() const {
  const wxWindow* frame = GetFrame();
  return frame != nullptr;
}

// The window goes once the event that asked for it has been handled; the view leaves the relay at
// once, so that a relay closing every view reaches the next one.
void CRavidView::CloseFrame() {
  dw::doc::LeaveSectionViews(this);
  if (CRavidFrame* frame = RavidFrame()) frame->CallAfter([frame] { frame->DestroyFrame(); });
}

void CRavidView::OnInitialUpdate() {
  CRavidFrame* frame = RavidFrame();
  if (!frame || !m_page || !frame->GetCanvas()) return;
  wxWindow* canvas = frame->GetCanvas();
  frame->ShowNormalBoxes(!m_confirmation);
  // The off-screen image is as large as a maximised window: nothing outside it is drawn.
  const wxRect area = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(canvas)))).GetClientArea();
  m_memory = std::make_unique<dw::platform::device::CImageDC>(std::max(area.width, 640), std::max(area.height, 480));
  m_source = std::make_unique<CDrawPageSource>(*m_page);
  m_model = std::make_unique<CProfileViewModel>(*m_memory);
  m_model->SetPage(m_source.get());
  m_model->SetWindow(this);
  m_model->SetShowPaperFrame(!m_confirmation);
  dw::IHxViewDocument* document = ViewDocument();
  // The web the view was opened on: the command finds the frame again by it.
  if (document) m_webId = document->GetViewCurrentWebId();
  const dw::shell::CHxSettings* settings = document ? document->GetViewSettings() : nullptr;
  m_model->SetSmoothing(settings ? settings->m_bUseGdiPlus : true);
  const wxSize size = canvas->GetClientSize();
  m_model->SetClientSize(std::max(size.x, 1), std::max(size.y, 1));

  canvas->Bind(wxEVT_PAINT, [this, canvas](wxPaintEvent&) {
    wxPaintDC dc(canvas);
    if (m_model) m_model->PrepareForPaint();
    if (m_buffer.IsOk()) dc.DrawBitmap(m_buffer, 0, 0);
  });
  canvas->Bind(wxEVT_SIZE, [this, canvas](wxSizeEvent& event) {
    event.Skip();
    const wxSize client = canvas->GetClientSize();
    if (!m_model || client.x <= 0 || client.y <= 0) return;
    m_model->SetClientSize(client.x, client.y);
    m_model->Render(false);
    Redraw();
  });
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_RIGHT_UP, wxEVT_MOUSEWHEEL})
    canvas->Bind(type, &CRavidView::OnCanvasMouse, this);
  canvas->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    // The paging keys: Page Down and Ctrl+Right the next page, Page Up and Ctrl+Left the previous
    // one (the zoom window keeps Page Up and Down for its zoom; Shift with them scrolls).
    if (const int32_t paging = PagingCommand(event); paging != 0) {
      wxCommandEvent page(wxEVT_MENU, ToolkitCommandId(paging));
      page.SetEventObject(this);
      ProcessEvent(page);
      return;
    }
    const ProfileKey key = KeyOfCode(event.GetKeyCode());
    // The drawing takes its own keys only: any other key and every chord (Ctrl+S, F7, F1) goes on
    // to the frame and its accelerators.
    if (!m_model || key == ProfileKey::Other || event.ControlDown() || event.AltDown()) return event.Skip();
    if (key == ProfileKey::Escape && m_model->GetMouseMode() == kMouseNone) return event.Skip();
    m_model->OnKey(key);
  });
  m_cursors[0] = DrawnCursor(10713);
  m_cursors[1] = DrawnCursor(10714);
  m_cursors[2] = DrawnCursor(10715);
  canvas->Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& event) {
    if (!m_model) return;
    const int32_t id = m_model->CursorId(wxGetMouseState().LeftIsDown());
    event.SetCursor(id >= 10713 && id <= 10715 ? m_cursors[id - 10713] : wxCursor(wxCURSOR_ARROW));
  });
  canvas->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (m_reloadOnFocus) {
      m_reloadOnFocus = false;
      StartFormatListThread();
    }
  });
  canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    if (m_model) m_model->CancelMouseMode();
  });
  frame->GetPageBox()->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnPageChosen(e.GetSelection()); });
  // The arrows and the Up and Down keys step a page; a number typed goes there on Return.
  frame->GetPageNumberBox()->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& e) { OnPageNumberEntered(e.GetPosition()); });
  frame->GetPageNumberBox()->Bind(wxEVT_TEXT_ENTER, [this, frame](wxCommandEvent&) {
    OnPageNumberEntered(frame->GetPageNumberBox()->GetValue());
  });
  frame->GetFormatBox()->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnFormatChosen(e.GetSelection()); });
  frame->GetLayoutBox()->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnLayoutChosen(e.GetSelection()); });
  frame->GetStatusBar()->Bind(wxEVT_MOTION, [this, frame](wxMouseEvent& event) {
    wxStatusBar* bar = frame->GetStatusBar();
    wxRect rect;
    std::wstring tip;
    if (bar->GetFieldRect(kPaneLayout, rect) && rect.Contains(event.GetPosition())) tip = Outputs(IDS_PV_CURRENT_LAYOUT);
    if (bar->GetFieldRect(kPaneFormat, rect) && rect.Contains(event.GetPosition())) tip = m_formatTooltip;
    bar->SetToolTip(Wx(tip));
  });

  dw::doc::JoinSectionViews(this);
  m_initialised = true;
  if (dw::doc::CHxDoc* core = Core()) m_currentPage = m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo();
  UpdateProfileView(false, true);
}

void CRavidView::OnActivateView(bool activate, wxView* activated, wxView* deactivated) {
  if (m_model) {
    m_model->ForgetLastMouse();
    if (activate) m_model->Render(true);
  }
  if (activate && activated == this) dw::doc::JoinSectionViews(this);
  CHxBaseView::OnActivateView(activate, activated, deactivated);
  // A change made while another tab was in front is drawn now.
  if (activate && activated == this && m_designChanged) FollowDesignChange();
}

bool CRavidView::BuildPage(int32_t type, bool pageChange, bool clearMessages) {
  dw::doc::CHxDoc* core = Core();
  if (!core) return false;
  ++m_builds;
  // Page changes one after another read a store that did not change: they share one page run,
  // so the web is regulated for its point lists once, not at every page (that walk covers the
  // whole web). Any other build, and any change the document reports, ends the run first.
  if (pageChange) HoldPageRun();
  else DropPageRun();
  return core->Layouts().CreatePageProfile(type, clearMessages);
}

void CRavidView::HoldPageRun() {
  if (m_pageRunHeld || !m_page) return;
  m_page->BeginPageRun();
  m_pageRunHeld = true;
}

void CRavidView::DropPageRun() {
  if (!m_pageRunHeld) return;
  m_pageRunHeld = false;
  if (m_page) m_page->EndPageRun();
}

void CRavidView::OnHint(wxView* sender, wxObject* hint) {
  DropPageRun();
  CHxBaseView::OnHint(sender, hint);
  if (const auto* change = dynamic_cast<const CHxViewHint*>(hint); change && change->hint.ChangesTheDesign())
    FollowDesignChange();
}

void CRavidView::OnDocumentMessage(CShellMessageEvent& event) {
  // The calculation has written its results.
  if (event.Message().id == dw::shell::WM_CALCULATION_DONE) FollowDesignChange();
  event.Skip();
}

void CRavidView::FollowDesignChange() {
  if (!m_initialised) return;
  m_designChanged = true;
  // A calculation or a deletion reports object after object, a deletion before it is done: the
  // page is built once, when the change is over. A hidden tab waits for its activation.
  const wxWindow* frame = GetFrame();
  if (m_followQueued || frame == nullptr || !frame->IsShownOnScreen()) return;
  m_followQueued = true;
  CallAfter([this] {
    m_followQueued = false;
    if (m_designChanged) FollowDesign();
  });
}

void CRavidView::CloseForGoneDesign() {
  SayInMessagePane(Outputs(m_confirmation ? IDS_PV_ROUTE_GONE : IDS_PV_PAGE_GONE));
  CloseFrame();
}

void CRavidView::FollowDesign() {
  m_designChanged = false;
  dw::doc::CHxDoc* core = Core();
  CObjectManager* store = core ? core->GetObjectManager() : nullptr;
  if (!store || !m_model || !m_page || !RavidFrame()) return;
  dw::doc::CDocLayouts& layouts = core->Layouts();
  if (m_confirmation) {
    // The path of the route the view was opened on, laid out again: a divided span or a changed
    // length moves what follows it.
    const int32_t web = layouts.GetCheckWebId(), route = layouts.GetCheckRouteId();
    if (store->GetWebObjectOriginal(web) == nullptr || (route != 0 && store->GetRouteObjectOriginal(route) == nullptr)) {
      CloseForGoneDesign();
      return;
    }
    const int32_t page = layouts.GetCheckPageNo();
    if (!layouts.CreateDefaultProfileLayout(web, route)) return;  // the document said why
    if (page >= 1 && page <= layouts.GetCheckPage().GetMaxPage(0)) layouts.SetCheckPageNo(page);
  }
  // The messages of the change (a calculation's) stay in the pane.
  if (!BuildPage(m_confirmation ? 0 : 1, false, false)) {
    // The document said why; the view shows what the page holds now (what it drew before the
    // change may be gone), never the drawing from before.
    m_model->Render(false);
    Redraw();
    return;
  }
  if (!ShowBuiltPage(true, false)) SayInMessagePane(Outputs(m_confirmation ? IDS_PV_ROUTE_GONE : IDS_PV_PAGE_GONE));
}

void CRavidView::CollectLayouts() { m_layouts = m_page ? dw::outputs::CollectLayouts(*m_page) : std::vector<ProfileLayoutKey>(); }

void CRavidView::UpdateProfileView(bool rebuild, bool redraw) {
  dw::doc::CHxDoc* core = Core();
  CRavidFrame* frame = RavidFrame();
  if (!core || !frame || !m_model || !m_page) return;
  if (rebuild && !BuildPage(m_confirmation ? 2 : 1)) return;  // the document said why
  if (rebuild) m_designChanged = false;
  ShowBuiltPage(redraw, true);
}

bool CRavidView::ShowBuiltPage(bool redraw, bool refit) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !RavidFrame() || !m_model || !m_page) return true;
  // The rows of the group the page was built from (a build leaves the page's rows as they were).
  if (CObjectManager* store = core->GetObjectManager()) {
    const int32_t group = m_confirmation ? core->Layouts().FindParangId(L"CHKPROFILE") : core->Layouts().GetCurrentParangId();
    if (group != 0) m_page->LoadProfileLayout(store, group);
  }
  // A build that follows the design keeps the framing the person gave the view (the zoom stays
  // in the model; the pan is the device origin, which the client rectangle's reckoning resets).
  const dw::platform::device::CPoint keptOrigin = m_model->GetViewportOrg();
  m_model->RecalcClientRect();
  if (!refit && m_model->IsFitted()) m_model->SetViewportOrigin(keptOrigin);
  if (m_page->GetLayoutSize() == 0) {
    CloseFrame();
    return false;
  }
  m_pageCount = std::max(1, m_page->GetMaxPage(0));
  m_currentPage = m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo();
  ShowViewName();
  m_model->UpdateDrawingExtent();
  m_model->UpdatePaperRect();
  CollectLayouts();
  if (GetPageWebId(m_currentPage) == 0) {
    CloseFrame();
    return false;
  }
  FillPageBox();
  if (m_confirmation) {
    m_layoutText = Outputs(IDS_PV_CONFIRMATION_LAYOUT);
    SetFormatPane(Outputs(IDS_PV_CONFIRMATION_FORMAT), {});
  } else {
    // The view's own strip holds the format and layout boxes in both looks (the classic look has
    // no ribbon, but the strip is the window's): they and the status line's panes are filled the
    // same way. The page was built with the project's format just now.
    StartFormatListThread(false);
    m_layoutText = core->Layouts().GetCurrentParangName();
    FillLayoutBox(m_layoutText);
  }
  UpdatePagePane();
  UpdateLayoutPane(m_layoutText);
  if (redraw) {
    if (refit) m_model->ResetFitted();
    m_model->Render(false);
    Redraw();
  }
  return true;
}

bool CRavidView::GoToPage(int32_t page) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !m_model) return false;
  if (m_confirmation) core->Layouts().SetCheckPageNo(page);
  else core->Layouts().SetOutputPageNo(page);
  m_currentPage = page;
  UpdatePagePane();
  if (CRavidFrame* frame = RavidFrame()) frame->ShowCurrentPage(page);
  BuildPage(m_confirmation ? 0 : 1, true);
  if (!m_confirmation && m_formatListReady) {
    if (CRavidFrame* frame = RavidFrame()) {
      const int32_t item = FormatItemOfFile(m_formats, GetPageFormatFile(page));
      if (item >= 0) frame->GetFormatBox()->SetSelection(item);
    }
  }
  m_model->UpdateDrawingExtent();
  m_model->UpdatePaperRect();
  m_model->Render(true);
  return true;
}

int32_t CRavidView::GetPageDisposalType(int32_t page) const {
  const dw::doc::CHxDoc* core = Core();
  const int32_t web = GetPageWebId(page);
  int32_t type = -1;
  if (!core || web == 0 || !core->Network().GetWebDisposalType(web, type)) return -1;
  return type;
}

std::wstring CRavidView::GetPageFormatFile(int32_t page) const {
  const dw::doc::CHxDoc* core = Core();
  const std::wstring key = DrawFormAttributeOfType(GetPageDisposalType(page));
  const CObjectManager* store = core ? core->GetObjectManager() : nullptr;
  const CProject* project = store ? store->GetProjectObjectOriginal() : nullptr;
  if (key.empty() || !project) return {};
  std::wstring file = project->GetSubAttribute(key.c_str());
  // A bare name lies in the format folder.
  if (!file.empty() && !dw::PathFromText(file).has_parent_path())
    file = dw::TextFromPath(dw::PathFromText(FormatFolder()) / dw::PathFromText(file));
  return file;
}

void CRavidView::UpdatePagePane() {
  const dw::doc::CHxDoc* core = Core();
  const int32_t current = core ? (m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo()) : m_currentPage;
  m_pageText = ProfilePagePaneText(current, m_pageCount);
  if (CRavidFrame* frame = RavidFrame()) frame->SetPaneTextFit(kPanePage, m_pageText);
}

void CRavidView::UpdateLayoutPane(const std::wstring& name) {
  m_layoutText = ProfileLayoutPaneText(name);
  if (CRavidFrame* frame = RavidFrame()) frame->SetPaneTextFit(kPaneLayout, m_layoutText);
}

void CRavidView::SetFormatPane(const std::wstring& text, const std::wstring& tooltip) {
  m_formatText = text;
  m_formatTooltip = tooltip;
  if (CRavidFrame* frame = RavidFrame()) frame->SetPaneTextFit(kPaneFormat, text);
}

void CRavidView::FillPageBox() {
  if (CRavidFrame* frame = RavidFrame()) frame->ShowPages(m_pageCount, m_currentPage);
}

void CRavidView::OnPageChosen(int index) {
  if (index >= 0 && index + 1 != m_currentPage) GoToPage(index + 1);
}

void CRavidView::OnPageNumberEntered(int page) {
  if (page >= 1 && page <= m_pageCount && page != m_currentPage) {
    GoToPage(page);
  } else if (CRavidFrame* frame = RavidFrame()) {
    frame->ShowCurrentPage(m_currentPage);
  }
}

// ---- the format list

void CRavidView::StartFormatListThread(bool rebuildWhenListed) {
  CRavidFrame* frame = RavidFrame();
  if (!frame || !m_reader) return;
  // A listing asked again while one runs keeps the stronger wish.
  if (m_reader->IsRunning()) {
    m_rebuildWhenListed = m_rebuildWhenListed || rebuildWhenListed;
    return;
  }
  m_rebuildWhenListed = rebuildWhenListed;
  m_formatListReady = false;
  frame->GetFormatBox()->Clear();
  m_reader->Start(FormatFolder());
}

void CRavidView::OnFormatListReady(wxThreadEvent&) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !m_reader) return;
  m_formats = m_reader->Take();
  std::wstring name;
  core->Layouts().GetDrawFormFileName(name);
  FillFormatBox(GetPageFormatFile(m_currentPage), name, m_rebuildWhenListed);
  m_formatListReady = true;
}

void CRavidView::FillFormatBox(const std::wstring& file, const std::wstring& name, bool apply) {
  CRavidFrame* frame = RavidFrame();
  if (!frame) return;
  const FormatBoxFill fill = FillFormatList(m_formats, file, name);
  wxChoice* box = frame->GetFormatBox();
  box->Clear();
  for (const std::wstring& item : fill.items) box->Append(Wx(item));
  if (fill.selected < 0) return;
  box->SetSelection(fill.selected);
  if (apply)
    ApplyFormat(fill.file, fill.name);
  else
    SetFormatPane(fill.name, fill.file);
}

void CRavidView::ApplyFormat(const std::wstring& file, const std::wstring& name) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !m_page || !m_model) return;
  core->Layouts().LoadProfileLayout(*m_page);
  m_pageCount = std::max(1, m_page->GetMaxPage(0));
  const int32_t documentPage = m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo();
  m_currentPage = documentPage > m_pageCount ? 1 : documentPage;
  core->Layouts().UpdateProfilePageLayout(*m_page, core->Layouts().GetCurrentParangId(), m_currentPage, m_pageCount);
  BuildPage(m_confirmation ? 0 : 1);
  m_model->UpdateDrawingExtent();
  m_model->UpdatePaperRect();
  CollectLayouts();
  FillPageBox();
  UpdatePagePane();
  SetFormatPane(name, file);
  m_model->Render(true);
}

void CRavidView::OnFormatChosen(int index) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !m_page || index < 0 || static_cast<size_t>(index) >= m_formats.size()) return;
  std::wstring current;
  core->Layouts().GetDrawFormFileName(current);
  const CTagValueStr entry = m_formats[static_cast<size_t>(index)];
  if (entry.GetValue() == current) return;
  const std::wstring key = DrawFormAttributeOfType(GetPageDisposalType(m_currentPage));
  CObjectManager* store = core->GetObjectManager();
  if (CProject* project = store ? store->GetProjectObjectOriginal() : nullptr; project && !key.empty()) {
    project->WriteSubAttribute(key.c_str(), entry.GetTag().c_str());
    core->SetModifiedFlag();
  }
  m_page->LoadDrawForm(GetPageWebId(m_currentPage));
  ApplyFormat(entry.GetTag(), entry.GetValue());
}

void CRavidView::UpdateFormatPane(const std::wstring& file) {
  const FormatPaneText pane = FormatPaneOfFile(m_formats, file, FormatFolder());
  SetFormatPane(pane.text, pane.tooltip);
}

void CRavidView::OnProjectFormatChanged(int32_t disposalType, const std::wstring& oldFile, const std::wstring& newFile) {
  if (GetPageDisposalType(m_currentPage) != disposalType) return;
  if (IsSameFormatFile(oldFile, newFile)) return;
  CRavidFrame* frame = RavidFrame();
  if (frame && frame->IsActiveTab()) FillFormatBox(newFile, L"");
}

void CRavidView::ReceiveMessage(uint32_t message, int64_t wParam, int64_t lParam) {
  const auto* oldText = reinterpret_cast<const wchar_t*>(wParam);
  const auto* newText = reinterpret_cast<const wchar_t*>(lParam);
  const std::wstring before = oldText ? oldText : L"", after = newText ? newText : L"";
  switch (message) {
    case kMsgFormatFolderChanged: {
      std::error_code error;
      const bool same = !before.empty() && !after.empty() &&
                        std::filesystem::equivalent(dw::PathFromText(before), dw::PathFromText(after), error) && !error;
      if (same || before == after) return;
      CRavidFrame* frame = RavidFrame();
      if (frame && frame->IsActiveTab()) {
        StartFormatListThread();
        m_reloadOnFocus = false;
      } else {
        m_reloadOnFocus = true;
      }
      return;
    }
    case 0x539: OnProjectFormatChanged(0, before, after); return;
    case 0x53A: OnProjectFormatChanged(2, before, after); return;
    case 0x53B: OnProjectFormatChanged(3, before, after); return;
    case 0x53C: OnProjectFormatChanged(1, before, after); return;
    default: return;
  }
}

// ---- the layout box

void CRavidView::FillLayoutBox(std::wstring& name) {
  dw::doc::CHxDoc* core = Core();
  CRavidFrame* frame = RavidFrame();
  if (!core || !frame) return;
  std::vector<CProfilearang*> groups;
  core->Layouts().GetParangList(groups);
  std::vector<LayoutGroupEntry> entries;
  for (const CProfilearang* group : groups)
    entries.push_back({static_cast<int32_t>(group->GetObjectId()), group->GetSubAttribute(L"parangname")});
  const LayoutBoxFill fill = FillLayoutList(entries, name);
  m_layoutItems = fill.items;
  m_defaultLayoutId = fill.defaultGroupId;
  wxChoice* box = frame->GetLayoutBox();
  box->Clear();
  for (const LayoutGroupEntry& item : fill.items) box->Append(Wx(item.name));
  if (name.empty() || name == L"OUTPROFILE") name = Outputs(IDS_PV_DEFAULT_LAYOUT);
  if (fill.selected >= 0) box->SetSelection(fill.selected);
}

void CRavidView::OnLayoutChosen(int index) {
  dw::doc::CHxDoc* core = Core();
  if (!core || !m_page || !m_model || index < 0 || static_cast<size_t>(index) >= m_layoutItems.size()) return;
  const LayoutGroupEntry item = m_layoutItems[static_cast<size_t>(index)];
  const std::wstring chosen = ChosenLayoutGroupName(item, m_defaultLayoutId);
  if (chosen == core->Layouts().GetCurrentParangName()) return;
  CObjectManager* store = core->GetObjectManager();
  CProject* project = store ? store->GetProjectObjectOriginal() : nullptr;
  if (!project) return;
  project->WriteSubAttribute(L"curparangname", chosen.c_str());
  core->SetModifiedFlag();
  core->Layouts().LoadProfileLayout(*m_page);
  m_pageCount = std::max(1, m_page->GetMaxPage(0));
  m_currentPage = 1;
  if (m_confirmation) core->Layouts().SetCheckPageNo(1);
  else core->Layouts().SetOutputPageNo(1);
  core->Layouts().UpdateProfilePageLayout(*m_page, item.id, 1, m_pageCount);
  BuildPage(m_confirmation ? 0 : 1);
  m_model->UpdateDrawingExtent();
  m_model->UpdatePaperRect();
  CollectLayouts();
  const std::wstring file = GetPageFormatFile(1);
  FillPageBox();
  if (CRavidFrame* frame = RavidFrame()) {
    const int32_t formatItem = FormatItemOfFile(m_formats, file);
    if (formatItem >= 0) frame->GetFormatBox()->SetSelection(formatItem);
  }
  UpdatePagePane();
  UpdateLayoutPane(item.name);
  UpdateFormatPane(file);
  m_model->Render(true);
}

// ---- the window side of the model

void CRavidView::Redraw() {
  CRavidFrame* frame = RavidFrame();
  if (!frame || !m_memory || !m_model) return;
  wxWindow* canvas = frame->GetCanvas();
  const int w = std::min(m_model->GetClientWidth(), m_memory->GetWidth());
  const int h = std::min(m_model->GetClientHeight(), m_memory->GetHeight());
  if (w <= 0 || h <= 0) return;
  m_buffer = wxBitmap(ImageFromCairoSurface(m_memory->GetSurface(), w, h));
  canvas->Refresh(false);
}

void CRavidView::CaptureMouse() {
  if (CRavidFrame* frame = RavidFrame(); frame && !frame->GetCanvas()->HasCapture()) frame->GetCanvas()->CaptureMouse();
}

void CRavidView::ReleaseMouse() {
  if (CRavidFrame* frame = RavidFrame(); frame && frame->GetCanvas()->HasCapture()) frame->GetCanvas()->ReleaseMouse();
}

bool CRavidView::HasCapture() const {
  CRavidFrame* frame = RavidFrame();
  return frame && frame->GetCanvas()->HasCapture();
}

void CRavidView::DrawBand(const CPoint& from, const CPoint& to) {
  CRavidFrame* frame = RavidFrame();
  if (!frame) return;
  wxClientDC dc(frame->GetCanvas());
  wxDCOverlay overlay(m_overlay, &dc);
  overlay.Clear();
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(wxRect(wxPoint(from.x, from.y), wxPoint(to.x, to.y)));
}

void CRavidView::EraseBand() {
  m_overlay.Reset();
  if (CRavidFrame* frame = RavidFrame()) frame->GetCanvas()->Refresh(false);
}

int32_t CRavidView::PagingCommand(const wxKeyEvent& event) const {
  if (!m_model) return 0;
  const int code = event.GetKeyCode();
  if (event.GetModifiers() == wxMOD_CONTROL && (code == WXK_RIGHT || code == WXK_LEFT))
    return code == WXK_RIGHT ? 32853 : 32852;
  const int32_t mode = m_model->GetMouseMode();
  if (event.GetModifiers() == wxMOD_NONE && (code == WXK_PAGEDOWN || code == WXK_PAGEUP) &&
      mode != dw::outputs::kMouseZoomWait && mode != dw::outputs::kMouseZoomBand)
    return code == WXK_PAGEDOWN ? 32853 : 32852;
  return 0;
}

void CRavidView::OnCanvasMouse(wxMouseEvent& event) {
  if (!m_model) return event.Skip();
  const CPoint at(event.GetX(), event.GetY());
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MOUSEWHEEL) {
    m_model->OnWheel(event.GetWheelRotation());
  } else if (type == wxEVT_LEFT_DOWN) {
    if (CRavidFrame* frame = RavidFrame()) frame->GetCanvas()->SetFocus();
    m_model->OnLeftDown(at);
  } else if (type == wxEVT_LEFT_UP) {
    m_model->OnLeftUp(at);
  } else if (type == wxEVT_MOTION) {
    m_model->OnMouseMove(at, event.LeftIsDown());
  } else if (type == wxEVT_RIGHT_UP) {
    // The right button leaves the mouse mode; the pan mode the view starts in is no input under
    // way, so the context menu follows there too (else a new view's first right-click showed none).
    const bool panning = m_model->GetMouseMode() == dw::outputs::kMousePan && !event.LeftIsDown();
    if (!m_model->OnCancelInput() || panning) ShowContextMenu();
  }
  event.Skip(type == wxEVT_MOUSEWHEEL ? false : true);
}

dw::outputs::ProfileCommandContext CRavidView::CommandContext() const {
  ProfileCommandContext c;
  c.mouseMode = m_model ? m_model->GetMouseMode() : 1;
  c.confirmation = m_confirmation;
  c.classicLook = IsClassicLook();
  c.slaveMode = IsSlaveMode();
  c.formatListReady = m_formatListReady;
  c.currentPage = m_currentPage;
  c.pageCount = m_pageCount;
  c.zoom = m_model ? m_model->GetZoom() : 1.0;
  c.axisShown = m_model ? m_model->GetShowAxis() : true;
  c.frameShown = m_model ? m_model->GetShowPaperFrame() : true;
  c.outputAvailable = m_model != nullptr;
  return c;
}

void CRavidView::BindCommands() {
  for (const int32_t command : ProfileViewCommands()) {
    Bind(wxEVT_UPDATE_UI,
         [this, command](wxUpdateUIEvent& event) {
           const ProfileCommandContext context = CommandContext();
           const ProfileCommandState state = GetProfileCommandState(command, context);
           if (!state.present) {
             // Not this view's command: the main window's Layout is the document's (its rule
             // decides), and its HPGL answers with a message here (see the command handler).
             if (command == 32854) {
               event.Enable(context.outputAvailable);
             } else {
               event.Skip();
             }
             return;
           }
           event.Enable(state.enabled);
           // The classic look's menus carry some of these as plain items, which take no check.
           if ((command == 32772 || command == 32771 || command == 32856 || command == 32860 ||
                (command >= 33261 && command <= 33266)) &&
               event.IsCheckable())
             event.Check(state.checked);
         },
         ToolkitCommandId(command));
  }
  Bind(wxEVT_MENU,
       [this](wxCommandEvent& event) {
         const int32_t command = event.GetId() >= 6000 ? event.GetId() - 6000 + 32768 : event.GetId();
         const ProfileCommandState state = GetProfileCommandState(command, CommandContext());
         if (!m_model || !state.handled) {
           event.Skip();
           return;
         }
         if (!state.present) {
           // A command of the main window that this view does not offer (the confirmation view
           // writes no HPGL and has no layout of its own): HPGL says where it is written, the
           // rest goes on to the document, as with no view open (Layout opens the layout dialog).
           if (command == 32854) {
             dw::GetUserInterface().MessageBox(Outputs(IDS_PV_HPGL_NOT_IN_CONFIRMATION), Outputs(IDS_PV_TITLE_CONFIRMATION),
                                               dw::MsgButtons::Ok, dw::MsgIcon::Information, dw::MsgResult::Ok);
             return;
           }
           event.Skip();
           return;
         }
         if (!state.enabled) return;
         dw::doc::CHxDoc* core = Core();
         switch (command) {
           case 32772: m_model->OnZoomWindowCommand(); break;
           case 32771: m_model->OnPanCommand(); break;
           case 32852:
           case 32853:
             if (core) {
               const int32_t page = m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo();
               GoToPage(page + (command == 32852 ? -1 : 1));
             }
             break;
           case 32905: UpdateProfileView(true, true); break;
           case 32856:
             m_model->SetShowAxis(!m_model->GetShowAxis());
             m_model->Render(true);
             break;
           case 32860:
             m_model->SetShowPaperFrame(!m_model->GetShowPaperFrame());
             m_model->Render(true);
             break;
           case 32855:
           case 32854:
           case 32989:
           case 32990: {
             ExportFiles(command == 32855 ? 0 : command == 32854 ? 4 : command == 32989 ? 1 : 2);
             // The output file dialog took the keyboard focus: the drawing has it again, so that
             // the next key (Ctrl+S, the paging keys) reaches the view and the frame.
             if (CRavidFrame* frame = RavidFrame(); frame && frame->GetCanvas()) frame->GetCanvas()->SetFocus();
             break;
           }
           case 32857: OnPlotOut(); break;
           default:
             if (!m_model->OnZoomCommand(command)) event.Skip();
             break;
         }
       },
       ToolkitCommandId(32771), ToolkitCommandId(33266));
}

void CRavidView::BindPrintCommands() {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrint(); }, ToolkitCommandId(57607));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrintPreview(); }, ToolkitCommandId(57609));
}

void CRavidView::ShowContextMenu() {
  CRavidFrame* frame = RavidFrame();
  if (!frame) return;
  auto item = [](wxMenu& menu, int32_t command, uint32_t text) { menu.Append(ToolkitCommandId(command), Wx(Outputs(text))); };
  wxMenu menu;
  item(menu, 32771, IDS_PV_MENU_PAN);
  item(menu, 32772, IDS_PV_MENU_ZOOM);
  auto* exportMenu = new wxMenu;
  item(*exportMenu, 32855, IDS_PV_MENU_DXF);
  if (!m_confirmation) item(*exportMenu, 32854, IDS_PV_MENU_HPGL);
  item(*exportMenu, 32989, IDS_PV_MENU_SFC);
  item(*exportMenu, 32990, IDS_PV_MENU_P21);
  menu.AppendSubMenu(exportMenu, Wx(Outputs(IDS_PV_MENU_EXPORT)));
  item(menu, 57607, IDS_PV_MENU_PRINT);
  item(menu, 57609, IDS_PV_MENU_PRINT_PREVIEW);
  item(menu, 57606, IDS_PV_MENU_PRINT_SETUP);
  auto* viewMenu = new wxMenu;
  item(*viewMenu, 32852, IDS_PV_MENU_PREV);
  item(*viewMenu, 32853, IDS_PV_MENU_NEXT);
  viewMenu->AppendCheckItem(ToolkitCommandId(32856), Wx(Outputs(IDS_PV_MENU_AXIS)));
  viewMenu->AppendCheckItem(ToolkitCommandId(32860), Wx(Outputs(IDS_PV_MENU_FRAME)));
  menu.AppendSubMenu(viewMenu, Wx(Outputs(IDS_PV_MENU_VIEW)));
  // The toolkit marks a submenu shown as soon as it is attached, and GTK pops up on a click only a
  // submenu that is not marked shown: without this a click on "Export" or "View" opened nothing
  // (the Right key did). Hidden, they open on a click as on hovering.
  for (wxMenu* submenu : {exportMenu, viewMenu}) gtk_widget_hide(submenu->m_menu);
  frame->PopupMenu(&menu);
}
