#include "app/shell/frame/shell_events.h"

wxDEFINE_EVENT(DW_EVT_SHELL_MESSAGE, CShellMessageEvent);

namespace dw::shell {

intptr_t CWindowMessageSink::SendShellMessage(const CShellMessage& message) {
  if (IsPostedShellMessage(message.id)) {
    // Queued even when sent: these two are handled after the sender's own work is done.
    PostShellMessage(message);
    return 0;
  }
  CShellMessageEvent event(message);
  m_target->ProcessEvent(event);
  return event.GetResult();
}

void CWindowMessageSink::PostShellMessage(const CShellMessage& message) {
  // A posted message never carries a record or a sender: only values survive the queue.
  CShellMessage copy = message;
  copy.record = nullptr;
  copy.sender = nullptr;
  wxQueueEvent(m_target, new CShellMessageEvent(copy));
}

}  // namespace dw::shell
