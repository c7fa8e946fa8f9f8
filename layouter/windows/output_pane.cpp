// The format editor's output pane and the events through which the others write into it.
#include "layouter/windows/output_pane.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include "layouter/model/layouter_strings.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

wxDEFINE_EVENT(DW_EVT_LAYOUTER_OUTPUT, COutputEvent);

// A plain wxEvent does not travel up to parent windows, so the senders below address the top
// window directly.
COutputEvent::COutputEvent(OutputMessage kind) : wxEvent(0, DW_EVT_LAYOUTER_OUTPUT), m_kind(kind) {}

// A new field must be added here too, or copies of the event would lose its value. The line record
// is shared between copies, not duplicated.
COutputEvent::COutputEvent(const COutputEvent& other)
    : wxEvent(other),
      m_kind(other.m_kind),
      m_hasText(other.m_hasText),
      m_text(other.m_text),
      m_id(other.m_id),
      m_info(other.m_info),
      m_answer(other.m_answer) {}

COutputList::COutputList(wxWindow* parent, wxWindowID id)
    : wxListBox(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL | wxBORDER_SIMPLE),
      m_lines([this](const std::wstring& text) { return GetTextExtent(ToWx(text)).GetWidth(); }) {
  Bind(wxEVT_LISTBOX_DCLICK, &COutputList::OnDoubleClick, this);
}

// Makes in the list box the same change that m_lines makes in its text, so that row numbers agree
// in both; the returned index is used directly as the row to select.
void COutputList::AddLine(const std::wstring& text, bool select, bool clearFirst, bool newLine) {
  const size_t before = m_lines.Count();
  // Both flags depend on the line count before Add, so they are worked out first. When three lines
  // exist and newLine is false, the third row is removed and the joined text appended in its
  // place. The top row goes only when the count is already above the limit, not when it equals it.
  const bool joined = !newLine && before > 0 && !text.empty() && !clearFirst;
  const bool dropsFirst = !text.empty() && !clearFirst && before > kOutputLineLimit;
  const int32_t added = m_lines.Add(text, select, clearFirst, newLine);
  Freeze();
  if (clearFirst) Clear();
  if (added >= 0) {
    if (dropsFirst && GetCount() > 0) Delete(0);
    if (joined && GetCount() > 0) Delete(GetCount() - 1);
    // The text is read back from m_lines because a joined line holds more than the argument.
    Append(ToWx(m_lines.Line(static_cast<size_t>(added))));
  }
  if (select) {
    if (added >= 0) {
      SetSelection(added);
      SetFirstItem(added);
    } else {
      // Nothing was added, so a request to select clears the selection.
      SetSelection(wxNOT_FOUND);
    }
  }
  Thaw();
}

void COutputList::ClearLines() {
  m_lines.Clear();
  Clear();
}

void COutputList::OnDoubleClick(wxCommandEvent& event) {
  // Tells the frame which pane's line was chosen; the event the frame gets is its own copy.
  if (wxWindow* top = wxGetTopLevelParent(this)) {
    auto* copy = new wxCommandEvent(wxEVT_LISTBOX_DCLICK, GetParent() ? GetParent()->GetId() : GetId());
    copy->SetInt(event.GetInt());
    copy->SetString(event.GetString());
    top->GetEventHandler()->QueueEvent(copy);
  }
}

COutputWnd::COutputWnd(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  m_list = new COutputList(this, id);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, 1, wxEXPAND);
  SetSizer(sizer);
}

// Returns at once; the line is added when the event loop next runs, and there is no answer. The
// shared record keeps the text alive until then.
void PostOutputMessage(const std::wstring& text, bool clearFirst, bool newLine) {
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  if (!top) return;
  auto info = std::make_shared<COutputMsgInfo>();
  info->text = text;
  info->clearFirst = clearFirst;
  info->newLine = newLine;
  top->CallAfter([top, info] {
    COutputEvent event(OutputMessage::PostedLine);
    event.SetInfo(info);
    top->ProcessWindowEvent(event);
  });
}

// Delivers at once and returns the frame's answer: 1 when it took the text, 0 when there is no top
// window.
int32_t SendOutputText(const std::wstring& text) {
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  if (!top) return 0;
  COutputEvent event(OutputMessage::Text);
  event.SetText(text);
  top->ProcessWindowEvent(event);
  return event.Answer();
}

int32_t SendOutputStringId(uint32_t id) {
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  if (!top) return 0;
  COutputEvent event(OutputMessage::StringId);
  event.SetStringId(id);
  top->ProcessWindowEvent(event);
  return event.Answer();
}

}  // namespace dw::layouter
