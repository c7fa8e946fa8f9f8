// A sample grid: one refusal through the message output, one through the document's window.
#include "app/grids/level_grid.h"

bool CLevelGrid::Refuse(const std::wstring& text, bool report) {
  if (report) GetMessageOutput().ShowMessage(text);
  if (report && m_window != nullptr) m_window->AppendMessageLine(text, true);
  // AppendMessageLine in a comment is no way to the pane.
  m_refusalText = L"AppendMessageLine";
  return false;
}
