#pragma once
// Opens a program's help: the HTML page of the interface's language that stands for the help
// file the program names (base/app/help_page.h), in the desktop's viewer (xdg-open, the page's
// URI one argument of its own). When the page is missing, or nothing can show it, a message
// names the page looked for. Returns whether the viewer was started.
#include <string>

#include "base/app/help_page.h"

namespace dw {

// `start` empty: StartHelpViewer.
bool OpenHelpFile(const std::wstring& helpFile, const HelpViewerStart& start = {});

// Starts the desktop's opener (argv: "xdg-open" and the page's URI) and watches how it ends: it
// ends at once with status 3 when it finds no program for HTML pages (no web browser), with
// another status when the program it chose fails. A failed end is said in a message (on the
// program's main thread) that names what is missing and the page. False when the opener could
// not be started at all (the caller says so).
bool StartHelpViewer(const std::vector<std::wstring>& argv);

// The message for an opener's exit status (0: none).
std::wstring HelpViewerExitMessage(int32_t exitCode, const std::wstring& page);

}  // namespace dw
