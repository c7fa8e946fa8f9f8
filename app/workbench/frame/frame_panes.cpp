// The two panes the main frame builds itself: the project tree pane and the message pane.
#include "app/workbench/frame/frame_panes.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/thread.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>

#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/frame_strings.h"
#include "widgets/app/wx_text.h"

// Builds the project tree pane and the message pane and keeps the message list quick to lay out
// and wide enough to scroll. The list's GTK column has a fixed width, so the pane keeps one
// measured width per line in m_lineWidths; each method that adds or removes lines changes the list
// first, then the widths, then calls FitColumn. CPaneMessageOutput brings messages from other
// threads to the main thread before they reach the pane. A selection message goes from the project
// pane to the main frame, and a double-clicked message line can lead to a span in the design view.
CProjectWnd::CProjectWnd(wxWindow* parent) : CXRDockablePane(parent, kProjectPaneId) {
  // The project is the tree's visible root; webs are its children.
  m_tree = new CTreeCtrlX(this, kProjectPaneId, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_SINGLE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND);
  SetSizer(sizer);
}

COutputWnd::COutputWnd(wxWindow* parent) : CXRDockablePane(parent, kMessagePaneId) {
  // One tab, "Message", at the bottom, holding the list (control 2821).
  m_tabs = new wxNotebook(this, 1, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
  m_list = new wxListBox(m_tabs, kMessageListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB);
  m_tabs->AddPage(m_list, dw::ToWx(dw::shell::LoadFrameString(dw::shell::IDS_MESSAGE_TAB)), true);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tabs, 1, wxEXPAND);
  SetSizer(sizer);
  // Needs the finished list, and runs before any line is added.
  FixRows();
  m_list->Bind(wxEVT_LISTBOX_DCLICK, &COutputWnd::OnDoubleClick, this);
  m_list->Bind(wxEVT_KEY_DOWN, &COutputWnd::OnKeyDown, this);
  m_list->Bind(wxEVT_CONTEXT_MENU, &COutputWnd::OnContextMenu, this);
  // Bound on the list because the context menu is popped up from it and sends its command there.
  m_list->Bind(wxEVT_MENU, [this](wxCommandEvent&) { CopyChosenLine(); }, wxID_COPY);
}

// False when no line is chosen or the clipboard cannot be opened. The clipboard takes over the
// data object, and the locker closes it on return.
bool COutputWnd::CopyChosenLine() {
  const int selection = m_list->GetSelection();
  if (selection == wxNOT_FOUND) return false;
  wxClipboardLocker clipboard;
  if (!clipboard) return false;
  return wxTheClipboard->SetData(new wxTextDataObject(m_list->GetString(static_cast<unsigned>(selection))));
}

// The caller owns the menu. Copy is enabled by the selection at this moment, so OnContextMenu
// moves the selection first.
wxMenu* COutputWnd::MakeContextMenu() const {
  auto* menu = new wxMenu;
  menu->Append(wxID_COPY, dw::ToWx(dw::shell::LoadFrameString(dw::shell::IDS_MESSAGE_COPY)));
  menu->Enable(wxID_COPY, m_list->GetSelection() != wxNOT_FOUND);
  return menu;
}

void COutputWnd::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // The modifiers must be exactly Ctrl: Ctrl+C and Ctrl+Insert copy, while Ctrl+Shift+C is passed
  // on like other keys.
  if (event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == WXK_INSERT)) {
    CopyChosenLine();
    return;
  }
  event.Skip();
}

void COutputWnd::OnContextMenu(wxContextMenuEvent& event) {
  // The line under the pointer is the one the menu is for; from the keyboard, the chosen one.
  if (const wxPoint at = event.GetPosition(); at != wxDefaultPosition) {
    // A click below the last line hits no item and leaves the selection as it was.
    if (const int item = m_list->HitTest(m_list->ScreenToClient(at)); item != wxNOT_FOUND) m_list->SetSelection(item);
  }
  std::unique_ptr<wxMenu> menu(MakeContextMenu());
  m_list->PopupMenu(menu.get());
}

intptr_t CProjectWnd::OnShellMessage(const dw::shell::CShellMessage& message) {
  if (message.id != dw::shell::WM_OBJECT_SELECTED) return 1;
  // The pane's own selection message is not acted on, or its tree would be asked to select what it
  // has just selected.
  if (message.sender == Handle()) return 0;
  auto* frame = dynamic_cast<CMainFrame*>(GetParent());
  return frame != nullptr && frame->SelectProjectPaneItem(message.objectId) ? 1 : 0;
}

void COutputWnd::FixRows() {
  GtkTreeView* view = m_list->m_treeview;
  GtkTreeViewColumn* column = view != nullptr ? gtk_tree_view_get_column(view, 0) : nullptr;
  if (column == nullptr) return;
  // GTK's fixed-height mode requires columns of fixed sizing, so this must come before the mode is
  // switched on. In that mode GTK takes all rows as equally high and need not measure each one.
  gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
  gtk_tree_view_column_set_fixed_width(column, 1);
  gtk_tree_view_set_fixed_height_mode(view, TRUE);
  // Beside its widest line the column holds the text cell's padding on both sides and the row's
  // separator.
  if (GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column))) {
    int xpad = 0;
    gtk_cell_renderer_get_padding(GTK_CELL_RENDERER(cells->data), &xpad, nullptr);
    m_columnPadding = 2 * xpad;
    // Frees only the list; the renderers still belong to the column.
    g_list_free(cells);
  }
  int separator = 0;
  gtk_widget_style_get(GTK_WIDGET(view), "horizontal-separator", &separator, nullptr);
  // With a cell padding of 2 and a separator of 2 this comes to 4 + 2 + 2 = 8, so a widest line of
  // 300 pixels makes a column of 308.
  m_columnPadding += separator + 2;
}

// Adds one width per line at the end, so the lines must be the list's last ones, in the same
// order.
void COutputWnd::LinesAdded(const wxArrayString& lines) {
  GtkTreeView* view = m_list->m_treeview;
  if (view == nullptr || lines.empty()) return;
  // One layout in the list's own font measures every line; a line's width never changes.
  PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view), nullptr);
  for (const wxString& line : lines) {
    const wxScopedCharBuffer bytes = line.utf8_str();
    // Pango takes the length in bytes, not characters, which matters for Japanese text.
    pango_layout_set_text(layout, bytes.data(), static_cast<int>(bytes.length()));
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    m_lineWidths.push_back(width);
  }
  g_object_unref(layout);
}

void COutputWnd::FitColumn() {
  GtkTreeView* view = m_list->m_treeview;
  GtkTreeViewColumn* column = view != nullptr ? gtk_tree_view_get_column(view, 0) : nullptr;
  if (column == nullptr) return;
  // Lines put in some other way than through this pane are measured afresh.
  if (m_lineWidths.size() != m_list->GetCount()) {
    m_lineWidths.clear();
    LinesAdded(m_list->GetStrings());
  }
  // Taking the maximum afresh lets the column shrink when the widest line has been deleted.
  const int widest = m_lineWidths.empty() ? 0 : *std::max_element(m_lineWidths.begin(), m_lineWidths.end());
  // An empty list has no widest line; the lower bound keeps the width positive.
  const int width = std::max(1, widest + m_columnPadding);
  if (width == m_columnWidth) return;
  m_columnWidth = width;
  gtk_tree_view_column_set_fixed_width(column, width);
}

void COutputWnd::Append(const std::wstring& text) {
  const wxString line = dw::ToWx(text);
  m_list->Append(line);
  // The width must be recorded before FitColumn runs, or the counts would differ and every line
  // would be measured again.
  LinesAdded(wxArrayString(1, &line));
  FitColumn();
}

void COutputWnd::DeleteFirst() {
  if (m_list->IsEmpty()) return;
  m_list->Delete(0);
  if (!m_lineWidths.empty()) m_lineWidths.pop_front();
  FitColumn();
}

void COutputWnd::Clear() {
  m_list->Clear();
  m_lineWidths.clear();
  FitColumn();
}

// Zero or a negative count does nothing, and a count that reaches the number of lines clears the
// list.
void COutputWnd::DeleteFirstLines(int32_t count) {
  if (count <= 0) return;
  if (count >= GetCount()) {
    Clear();
    return;
  }
  {
    wxWindowUpdateLocker frozen(m_list);
    // Rows move up after each deletion, so index 0 is the next one to go. The lock holds back
    // redrawing until the block ends.
    for (int32_t i = 0; i < count; ++i) m_list->Delete(0);
  }
  m_lineWidths.erase(m_lineWidths.begin(), m_lineWidths.begin() + std::min<size_t>(count, m_lineWidths.size()));
  FitColumn();
}

// With five texts and from = 3, the last two are added in one call and the column is fitted once.
void COutputWnd::AppendLines(const std::vector<std::wstring>& texts, size_t from) {
  if (from >= texts.size()) return;
  wxArrayString lines;
  lines.reserve(texts.size() - from);
  for (size_t i = from; i < texts.size(); ++i) lines.push_back(dw::ToWx(texts[i]));
  m_list->Append(lines);
  LinesAdded(lines);
  FitColumn();
}

void CPaneMessageOutput::ShowMessage(const std::wstring& text) {
  if (!wxThread::IsMain()) {
    // The output outlives the main loop's queue: the application owns it and ends last.
    wxTheApp->CallAfter([this, text] { ShowMessage(text); });
    return;
  }
  // The pane is looked up only on the main thread; once it is gone, the message is dropped.
  if (COutputWnd* pane = m_pane.get()) dw::shell::AddMessagePaneLine(pane, text);
}

void CPaneMessageOutput::ShowMessages(const std::vector<std::wstring>& texts) {
  if (!wxThread::IsMain()) {
    // The whole batch travels as one queued call, so its lines stay together.
    wxTheApp->CallAfter([this, texts] { ShowMessages(texts); });
    return;
  }
  if (COutputWnd* pane = m_pane.get()) dw::shell::AddMessagePaneLines(pane, texts);
}

// From another thread the beep is dropped, not queued.
void CPaneMessageOutput::Beep() {
  if (wxThread::IsMain() && m_pane.get() != nullptr) wxBell();
}

void COutputWnd::SelectLast() {
  const int last = static_cast<int>(m_list->GetCount()) - 1;
  if (last < 0) return;
  m_list->SetSelection(last);
  m_list->EnsureVisible(last);
}

void COutputWnd::OnDoubleClick(wxCommandEvent&) {
  // A line that starts with a stored span's id in brackets makes that span's web and route
  // current and shows the span in the longitudinal design view (command 32841).
  const int selection = m_list->GetSelection();
  if (selection == wxNOT_FOUND) return;
  const std::wstring line = dw::FromWx(m_list->GetString(static_cast<unsigned>(selection)));
  const std::optional<int32_t> span = dw::shell::JumpToMessageSpan(dw::shell::GetCurrentFrameDocument(), line, this);
  // Only a line that names a span goes on to the design view; the web and route have already been
  // made current by then.
  if (!span) return;
  if (auto* frame = dynamic_cast<CMainFrame*>(wxGetTopLevelParent(this))) frame->ShowSpanInDesignView(*span);
}
