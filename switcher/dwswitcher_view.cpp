// The data manager's message log, with Clear Message and Output Log.
#include "switcher/dwswitcher_view.h"

#include <wx/filedlg.h>
#include <wx/menu.h>

#include "base/files/path_text.h"
#include "switcher/main_frame.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/model/switcher_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

namespace sw = dw::switcher;

namespace {
// The log lives in m_lines, and the list control holds no text itself: it knows only a row count
// and fetches each row through OnGetItemText when painting. Lines and count must therefore change
// together, which Appended does after additions and OnClearMessage does when emptying. The context
// menu reuses the main frame's command ids, and this class binds no handler for them, so its
// choices travel up to the parent windows.
constexpr int kCommandClearMessage = CMainFrame::ID_CLEAR_MESSAGE;
constexpr int kCommandOutputLog = CMainFrame::ID_OUTPUT_LOG;

// "name|patterns|name|patterns||" as the toolkit's wildcard ("name|patterns|name|patterns").
wxString Wildcard(const std::wstring& filter) {
  // Works on a copy and strips the closing bars, since the toolkit expects name and pattern pairs:
  // "Log|*.log||" becomes "Log|*.log".
  std::wstring text = filter;
  while (!text.empty() && text.back() == L'|') text.pop_back();
  return dw::ToWx(text);
}
}  // namespace

CDwswitcherView::CDwswitcherView(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER | wxBORDER_NONE) {
  InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT);
  Bind(wxEVT_SIZE, &CDwswitcherView::OnSize, this);
  Bind(wxEVT_CONTEXT_MENU, &CDwswitcherView::OnContextMenu, this);
}

void CDwswitcherView::OnSize(wxSizeEvent& event) {
  // The one column fills the width.
  SetColumnWidth(0, std::max(GetClientSize().GetWidth(), 50));
  // Lets the list control do its own size handling as well.
  event.Skip();
}

void CDwswitcherView::ShowMessage(const std::wstring& text) {
  m_lines.push_back(text);
  Appended();
}

void CDwswitcherView::ShowMessages(const std::vector<std::wstring>& texts) {
  // Without this return, an empty batch on an empty log would ask Appended to scroll to row -1.
  if (texts.empty()) return;
  m_lines.insert(m_lines.end(), texts.begin(), texts.end());
  Appended();
}

void CDwswitcherView::Appended() {
  // The count goes first, because only rows below it can be scrolled to: with three lines the
  // count is 3 and the last row is 2.
  SetItemCount(static_cast<long>(m_lines.size()));
  EnsureVisible(static_cast<long>(m_lines.size()) - 1);
  Refresh();
}

wxString CDwswitcherView::OnGetItemText(long item, long) const {
  // A row outside the stored lines is painted empty instead of reading past the vector.
  if (item < 0 || static_cast<std::size_t>(item) >= m_lines.size()) return wxString();
  return dw::ToWx(m_lines[static_cast<std::size_t>(item)]);
}

void CDwswitcherView::Beep() { wxBell(); }

void CDwswitcherView::OnClearMessage() {
  m_lines.clear();
  SetItemCount(0);
  Refresh();
}

std::vector<std::wstring> CDwswitcherView::Lines() const { return m_lines; }

void CDwswitcherView::OnOutputLog() {
  wxFileDialog dialog(this, dw::FileChooserTitle(wxString(), wxFD_SAVE), wxString(), wxString(), Wildcard(sw::LoadSwitcherString(sw::IDS_LOG_FILTER)),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  std::filesystem::path path = dw::PathFromText(dw::FromWx(dialog.GetPath()));
  if (!path.has_extension()) path.replace_extension(".log");
  std::wstring message;
  // On failure the box shows the file's name, then the writer's reason on a new line.
  if (!sw::WriteLogFile(path, Lines(), message)) {
    dw::GetUserInterface().MessageBox(
        sw::FormatSwitcherString(sw::IDS_LOG_NOT_WRITTEN, dw::TextFromPath(path)) + L"\n" + message, std::wstring(),
        dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  }
}

void CDwswitcherView::OnContextMenu(wxContextMenuEvent&) {
  wxMenu menu;
  menu.Append(kCommandClearMessage, dw::ToWx(sw::LoadSwitcherString(sw::IDS_MENU_CLEAR_MESSAGE)));
  menu.Append(kCommandOutputLog, dw::ToWx(sw::LoadSwitcherString(sw::IDS_MENU_OUTPUT_LOG)));
  // PopupMenu returns only after the menu has closed, so the menu can live on the stack.
  PopupMenu(&menu);
}
