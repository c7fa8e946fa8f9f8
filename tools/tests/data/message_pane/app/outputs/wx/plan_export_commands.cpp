// A sample command that is neither a grid nor a view: its log is not checked.
#include "app/outputs/wx/plan_export_commands.h"

void CPlanExportLog::AppendText(const std::wstring& text) { dw::shell::AddMessagePaneLine(m_pane, text); }
