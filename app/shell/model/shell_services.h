#pragma once
// The small services every window of the main program calls, as rules without the toolkit:
// starting an external program, the message pane, the help file of the look in effect, one
// support path's update and the registry root of the dialogs.
#include <chrono>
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

// The command that opens a file with the support set's program: the whole text when it is an
// executable file ("/opt/My Office/calc"); else the text split into words as a shell would,
// without one (blanks part words; single quotes, double quotes and backslashes keep blanks and
// quotes in a word: "'/opt/My Office/soffice' --calc"), the first word an executable path or a
// name found on PATH and the words after it options before the file ("libreoffice --calc").
// A path with blanks written bare before options is found too: the longest part of the text
// before a blank, without quotes or backslashes, that is an executable file
// ("/opt/My Office/soffice --calc").
// Empty when the text names no program that can be started, or leaves a quote open.
using ProgramTest = std::function<bool(const std::wstring&)>;
std::vector<std::wstring> OutputProgramArgv(const std::wstring& program, const std::wstring& file,
                                            const ProgramTest& isProgram);

// The end of a watched program: its exit status, -1 when it did not end normally.
using ProgramEnded = std::function<void(int32_t exitCode)>;
// Starts argv without waiting and has `ended` called on the main thread when the program ends
// (never, while it runs). False when it can't be started; `ended` is not called then.
using WatchedStarter = std::function<bool(const std::vector<std::wstring>& argv, const ProgramEnded& ended)>;
// The message pane at the moment a message is due (none once the frame is gone).
using PaneFinder = std::function<IOutputPane*()>;
using Clock = std::function<std::chrono::steady_clock::time_point()>;
// A program that ends with a failure this soon after its start did not open the file; one that
// runs longer did, and what it ends with later is its own business.
constexpr std::chrono::seconds kFailedStartWindow{10};

// Shows an output file (a workbook, a list) with the program the support set names for it (the
// Excel Application; OutputProgramArgv). When it can't be started, or ends with a failure within
// kFailedStartWindow of its start, the pane names the file, the program and how it ended, and
// the desktop's application for the file (xdg-open) is tried; when that fails as well, a second
// line says so and how to open the file otherwise. A program that keeps running is left alone.
// `now` defaults to the steady clock.
void ShowOutputFile(const std::wstring& program, const std::wstring& file, const PaneFinder& pane,
                    const ProgramTest& isProgram, const WatchedStarter& start, const Clock& now = {});

// The help file of the look: in the classic look (uiMode not 0) "Classic" goes before the
// extension.
std::wstring HelpFilePathForLook(const std::wstring& helpFilePath, int32_t uiMode);

// Stores a new path text in the entry when it differs (exactly: names are case-sensitive
// here) and marks it edited; false when it is the same text or the entry doesn't exist.
bool UpdateSupportFilePath(CSupportFilePath& files, int32_t id, const std::wstring& path);

// "<registry key>\<profile name>".
std::wstring BuildAppRegistryKey(const std::wstring& registryKey, const std::wstring& profileName);

}  // namespace dw::shell
