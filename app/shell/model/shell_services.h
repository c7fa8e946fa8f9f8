#pragma once
// The small services every window of the main program calls, as rules without the toolkit:
// starting an external program, the message pane, the help file of the look in effect, one
// support path's update and the registry root of the dialogs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/support/support_file_path.h"

namespace dw::shell {

// The argument vector of an external program: its absolute path and the one argument as it
// is (also when empty). No shell and no quoting, so no text of the argument can change what runs.
std::vector<std::wstring> ExternalProgramArgv(const std::wstring& program, const std::wstring& argument);

// Where the message pane is: the main frame, once it exists.
class IOutputPane {
 public:
  virtual ~IOutputPane() = default;
  virtual void Beep() = 0;
  virtual void AppendText(const std::wstring& text) = 0;
  // The text of a string id appended; the frame's answer.
  virtual intptr_t AppendResourceText(uint32_t id) = 0;
};

// Without a pane nothing happens (and 0 is returned).
void ShowTextInOutputPane(IOutputPane* pane, const std::wstring& text);
intptr_t ShowResourceTextInOutputPane(IOutputPane* pane, uint32_t id);

// Starts argv [absolute program, argument] without waiting; a failure puts string 2373 with
// the program's path in the pane.
using ProgramStarter = std::function<bool(const std::vector<std::wstring>&)>;
void LaunchExternalProgram(const std::wstring& program, const std::wstring& argument, IOutputPane* pane,
                           const ProgramStarter& start);

// Shows an output file: with the program the support set names for it (OutputProgramArgv),
// else with the desktop's application for the file (the opener). When neither starts, string
// 10403 naming the file and the program goes to the pane.
using ProgramTest = std::function<bool(const std::wstring&)>;
// The command that opens a file with the support set's program: the whole text when it is an
// executable file ("/opt/calc/bin/scalc"); else its first word, an executable path or a name
// found on PATH, with the words after it as options before the file ("libreoffice --calc").
// Empty when the text names no program that can be started.
std::vector<std::wstring> OutputProgramArgv(const std::wstring& program, const std::wstring& file,
                                            const ProgramTest& isProgram);
using DocumentOpener = std::function<bool(const std::wstring&)>;
void ShowOutputFile(const std::wstring& program, const std::wstring& file, IOutputPane* pane,
                    const ProgramTest& isProgram, const ProgramStarter& start, const DocumentOpener& open);

// The help file of the look: in the classic look (uiMode not 0) "Classic" goes before the
// extension.
std::wstring HelpFilePathForLook(const std::wstring& helpFilePath, int32_t uiMode);

// Stores a new path text in the entry when it differs (exactly: names are case-sensitive
// here) and marks it edited; false when it is the same text or the entry doesn't exist.
bool UpdateSupportFilePath(CSupportFilePath& files, int32_t id, const std::wstring& path);

// "<registry key>\<profile name>".
std::wstring BuildAppRegistryKey(const std::wstring& registryKey, const std::wstring& profileName);

}  // namespace dw::shell
