#pragma once
// A program's command-line arguments as UTF-8 text whatever the desktop's locale (the toolkit's
// own argv is decoded with the locale's code set; see platform::shell::Utf8Arguments).
#include <wx/string.h>

#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace dw {

// The arguments after the program's name; `argv` is the application's (wxApp::argv).
template <class ToolkitArgv>
std::vector<std::wstring> ProgramArguments(int argc, const ToolkitArgv& argv) {
  std::vector<std::wstring> given;
  for (int i = 1; i < argc; ++i) given.push_back(wxString(argv[i]).ToStdWstring());
  return platform::shell::Utf8Arguments(given);
}

}  // namespace dw
