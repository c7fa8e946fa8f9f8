// A sample view that writes to the frame's own pane.
#include "app/objectgrids/wx/level_view.h"

void CLevelView::Say(const std::wstring& text) {
  if (CMainFrame* frame = GetMainFrame()) dw::shell::AddMessagePaneLine(frame->GetMessagePane(), text);
}
