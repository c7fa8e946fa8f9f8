#pragma once
// Opens a program's help: the HTML page of the interface's language that stands for the help
// file the program names (base/app/help_page.h), in the desktop's viewer (xdg-open, the page's
// URI one argument of its own). When the page is missing, or nothing can show it, a message
// names the page looked for. Returns whether the viewer was started.
#include <string>

#include "base/app/help_page.h"

namespace dw {

// `start` empty: the platform's detached start.
bool OpenHelpFile(const std::wstring& helpFile, const HelpViewerStart& start = {});

}  // namespace dw
