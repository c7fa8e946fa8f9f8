#pragma once
// The output pane of the format editor's main frame: the list of status lines over
// COutputLines, and the typed events through which the document, the views and the grids write
// into it (what the frame's messages 0x406, 0x509, 0x50A and 0x511 carried).
#include <cstdint>
#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/panel.h>

#include "layouter/model/output_lines.h"

namespace dw::layouter {

// One posted output line; the receiver owns it.
struct COutputMsgInfo {
  std::wstring text;
  bool clearFirst = false;
  bool select = false;
  bool newLine = true;
};

enum class OutputMessage : int32_t { PostedLine = 0x406, Text = 0x509, StringId = 0x50A, Clear = 0x511 };

class COutputEvent : public wxEvent {
 public:
  COutputEvent(OutputMessage kind = OutputMessage::Clear);
  COutputEvent(const COutputEvent& other);
  wxEvent* Clone() const override { return new COutputEvent(*this); }

  OutputMessage Kind() const { return m_kind; }
  // 0x509: the text (absent: the message carried no text). 0x50A: the string id.
  bool HasText() const { return m_hasText; }
  const std::wstring& Text() const { return m_text; }
  void SetText(const std::wstring& text) {
    m_text = text;
    m_hasText = true;
  }
  uint32_t StringId() const { return m_id; }
  void SetStringId(uint32_t id) { m_id = id; }
  // 0x406: the posted line.
  std::shared_ptr<COutputMsgInfo> Info() const { return m_info; }
  void SetInfo(std::shared_ptr<COutputMsgInfo> info) { m_info = std::move(info); }
  // What the frame answered (1 handled, 0 not).
  int32_t Answer() const { return m_answer; }
  void SetAnswer(int32_t answer) { m_answer = answer; }

 private:
  OutputMessage m_kind;
  bool m_hasText = false;
  std::wstring m_text;
  uint32_t m_id = 0;
  std::shared_ptr<COutputMsgInfo> m_info;
  int32_t m_answer = 0;
};

wxDECLARE_EVENT(DW_EVT_LAYOUTER_OUTPUT, COutputEvent);

class COutputList : public wxListBox {
 public:
  explicit COutputList(wxWindow* parent, wxWindowID id);
  // The common routine of the three line messages.
  void AddLine(const std::wstring& text, bool select, bool clearFirst, bool newLine);
  void ClearLines();
  const COutputLines& Lines() const { return m_lines; }

 private:
  void OnDoubleClick(wxCommandEvent& event);
  COutputLines m_lines;
};

class COutputWnd : public wxPanel {
 public:
  COutputWnd(wxWindow* parent, wxWindowID id);
  COutputList* GetList() const { return m_list; }

 private:
  COutputList* m_list;
};

// The document's status lines: a line posted to the main frame after the current command (a
// copy the frame owns); nothing without a main frame.
void PostOutputMessage(const std::wstring& text, bool clearFirst, bool newLine);
// 0x509 and 0x50A sent to the main frame at once; 0 without a main frame.
int32_t SendOutputText(const std::wstring& text);
int32_t SendOutputStringId(uint32_t id);

}  // namespace dw::layouter
