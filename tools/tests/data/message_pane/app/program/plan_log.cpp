// A sample of the program's own code, neither a grid nor a view: its log is not checked.
#include "app/program/plan_log.h"

void CPlanLog::AppendText(const std::wstring& text) { dw::shell::AddMessagePaneLine(m_pane, text); }
