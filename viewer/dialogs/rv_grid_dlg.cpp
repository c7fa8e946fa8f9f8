// The base of the viewer's dialogs that host one table grid.
#include "viewer/dialogs/rv_grid_dlg.h"

#include <iterator>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>

#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

namespace {

// Every command a grid-hosting dialog may route; the map decides which it answers.
constexpr int kRvHostedCommands[] = {vw::kRvCmdEditCut,    vw::kRvCmdEditCopy, vw::kRvCmdEditPaste,
                                     vw::kRvCmdEditDelete, vw::kRvCmdEditFind, vw::kRvCmdInsertRow,
                                     vw::kRvCmdFix,        vw::kRvCmdMoveUp,   vw::kRvCmdMoveDown};

bool RvIsInside(const wxWindow* window, const wxWindow* ancestor) {
  for (const wxWindow* w = window; w; w = w->GetParent())
    if (w == ancestor) return true;
  return false;
}

// The mark of a fixable column's heading: a small red pin.
wxBitmap RvHeadingMark() {
  wxBitmap mark(vw::kRvHeadingMarkSide, vw::kRvHeadingMarkSide);
  wxMemoryDC dc(mark);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(wxColour(255, 0, 0)));
  dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
  dc.DrawCircle(6, 4, 3);
  dc.DrawLine(6, 7, 6, 12);
  dc.SelectObject(wxNullBitmap);
  return mark;
}

}  // namespace

CRvGridDlg::CRvGridDlg(uint32_t templateId, wxWindow* parent, const wxString& title)
    : CDlgCmResize(templateId, parent, title) {
  // Shown, the dialog comes to the front: a main window raised just before it (after a message
  // the command showed first) would otherwise cover it.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) CallAfter([this] { Raise(); });
  });
}

CRvGridDlg::~CRvGridDlg() = default;

void CRvGridDlg::FixLayout(wxSizer* top) {
  SetSizerAndFit(top);
  // The sizer has placed every control; from now on the resizer moves them. The sizer is kept
  // (its static boxes die with it) but no longer lays the dialog out.
  SetSizer(nullptr, false);
  m_layout.reset(top);
}

CRvGridParentDlg::CRvGridParentDlg(uint32_t templateId, wxWindow* parent, const wxString& title,
                                   vw::RvGridCommandMap map)
    : CRvGridDlg(templateId, parent, title), m_map(map) {
  for (int command : kRvHostedCommands) {
    const int id = ToolkitCommandId(command);
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunGridCommand(command); }, id);
    Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) {
      if (!m_grid) return;
      vw::RvCmdUI ui;
      if (m_map.Update(*m_grid, command, &ui)) event.Enable(ui.enabled);
      else event.Enable(false);  // a command this dialog does not map does nothing
    }, id);
  }
  Bind(wxEVT_CHAR_HOOK, &CRvGridParentDlg::OnCharHook, this);
}

CRvGridParentDlg::~CRvGridParentDlg() { DestroyGridWindow(); }

void CRvGridParentDlg::DestroyGridWindow() {
  if (m_window) {
    delete m_window;
    m_window = nullptr;
  }
  if (m_grid) m_grid->SetClipboard(nullptr);
  m_grid = nullptr;
}

dw::CUGWindow* CRvGridParentDlg::AttachGrid(vw::CRvDlgGrid& grid, wxSize size) {
  m_grid = &grid;
  grid.SetClipboard(&m_clipboard);
  grid.Editor().SetCursorDir(1);
  grid.SetTextWidth([this](const std::wstring& text) {
    // In the headings' font: the grid's label font, its window's font in bold.
    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    return dc.GetMultiLineTextExtent(dw::ToWx(text)).GetWidth();
  });
  m_window = new dw::CUGWindow(this, IDC_GRID, grid);
  m_window->SetCommandIdMap(&ToolkitCommandId);
  m_window->SetBitmapProvider([](int resource) {
    return resource == vw::kRvHeadingBitmap ? RvHeadingMark() : wxNullBitmap;
  });
  m_window->SetMinSize(size);
  m_window->SetSize(size);
  // Enter and Esc typed in the cell editor end or cancel the edit: the dialog neither closes
  // nor runs its default button for them.
  m_window->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    const wxWindow* focus = wxWindow::FindFocus();
    const bool inEditor = focus && focus != m_window && focus->GetParent() != this &&
                          focus != m_window->GetGrid() && focus != m_window->GetGrid()->GetGridWindow() &&
                          RvIsInside(focus, m_window);
    const int code = event.GetKeyCode();
    if (!inEditor || (code != WXK_RETURN && code != WXK_NUMPAD_ENTER && code != WXK_ESCAPE)) {
      event.Skip();
      return;
    }
    wxKeyEvent down(event);
    down.SetEventType(wxEVT_KEY_DOWN);
    down.SetEventObject(m_window->GetGrid());
    m_window->GetGrid()->GetEventHandler()->ProcessEvent(down);
  });
  return m_window;
}

bool CRvGridParentDlg::IsGridCommandEnabled(int command) {
  if (!m_grid) return false;
  vw::RvCmdUI ui;
  return m_map.Update(*m_grid, command, &ui) && ui.enabled;
}

void CRvGridParentDlg::RunGridCommand(int command) {
  // The update decides the state the command works with (Fixed/Unfixed takes its mode from it).
  if (!IsGridCommandEnabled(command)) return;
  m_map.Run(*m_grid, command);
  if (m_window) m_window->Refresh();
}

void CRvGridParentDlg::OnCharHook(wxKeyEvent& event) {
  const int command =
      vw::RvGridDialogKeyCommand(event.GetKeyCode(), event.ControlDown(), event.GetKeyCode() == WXK_F10);
  if (command == 0 || !m_grid) {
    event.Skip();
    return;
  }
  // Consumed: the command runs after the key, as a posted one would.
  CallAfter([this, command] { RunGridCommand(command); });
}
