#pragma once
// The private messages of the main program as typed toolkit events. A send runs the frame's
// handler at once through ProcessEvent (the interface thread's synchronous call); 0x513 (from
// the auto-save worker) and 0x59D (the explorer's property request) are queued with
// wxQueueEvent. The event carries the message's values; nothing in it has to outlive the send
// except what it holds by value.
#include <wx/event.h>

#include "app/shell/model/shell_message.h"

class CShellMessageEvent;
wxDECLARE_EVENT(DW_EVT_SHELL_MESSAGE, CShellMessageEvent);

class CShellMessageEvent : public wxEvent {
 public:
  explicit CShellMessageEvent(const dw::shell::CShellMessage& message = {})
      : wxEvent(0, DW_EVT_SHELL_MESSAGE), m_message(message) {}
  wxEvent* Clone() const override { return new CShellMessageEvent(*this); }

  const dw::shell::CShellMessage& Message() const { return m_message; }
  intptr_t GetResult() const { return m_result; }
  void SetResult(intptr_t result) { m_result = result; }

 private:
  dw::shell::CShellMessage m_message;
  intptr_t m_result = 0;
};

namespace dw::shell {

// Whether a message goes through the queue rather than a direct send.
inline bool IsPostedShellMessage(uint32_t id) { return id == WM_AUTOSAVE_DONE || id == WM_PROPERTY_REQUEST; }

}  // namespace dw::shell
