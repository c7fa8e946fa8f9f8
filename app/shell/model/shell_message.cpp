// The private messages from the program's windows to the main frame, and the sink they are sent
// through.
#include "app/shell/model/shell_message.h"

#include <atomic>

namespace dw::shell {

namespace {
// Atomic because the auto-save worker posts through it while the interface thread owns it.
std::atomic<IShellMessageSink*> g_sink{nullptr};
}  // namespace

IShellMessageSink* FindMainFrameSink() { return g_sink.load(); }
void SetMainFrameSink(IShellMessageSink* sink) { g_sink.store(sink); }

CMainFrameSinkScope::CMainFrameSinkScope(IShellMessageSink* sink) : m_previous(FindMainFrameSink()) {
  SetMainFrameSink(sink);
}
CMainFrameSinkScope::~CMainFrameSinkScope() { SetMainFrameSink(m_previous); }

intptr_t SendToMainFrame(const CShellMessage& message) {
  IShellMessageSink* sink = FindMainFrameSink();
  return sink ? sink->SendShellMessage(message) : 0;
}

void PostToMainFrame(const CShellMessage& message) {
  if (IShellMessageSink* sink = FindMainFrameSink()) sink->PostShellMessage(message);
}

}  // namespace dw::shell
