// A sample view outside the grid folders, found by its name.
#include "app/outputs/wx/plan_view.h"

void CPlanView::Say(const std::wstring& text) { SendToMainFrame(CShellMessage(WM_OUTPUT_TEXT, text)); }
