// The small services every window calls: external programs, the message pane, the help file,
// support paths.
#include "app/shell/model/shell_services.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <system_error>

#include "app/shell/model/shell_strings.h"
#include "base/files/path_text.h"
#include "base/text/format.h"

namespace dw::shell {

std::vector<std::wstring> ExternalProgramArgv(const std::wstring& program, const std::wstring& argument) {
  std::wstring path = program;
  if (!program.empty()) path = TextFromPath(AbsolutePathFromText(program));
  return {path, argument};
}

void ShowTextInOutputPane(IOutputPane* pane, const std::wstring& text) {
  if (!pane) return;
  pane->Beep();
  pane->AppendText(text);
}

intptr_t ShowResourceTextInOutputPane(IOutputPane* pane, uint32_t id) {
  if (!pane) return 0;
  pane->Beep();
  return pane->AppendResourceText(id);
}

void LaunchExternalProgram(const std::wstring& program, const std::wstring& argument, IOutputPane* pane,
                           const ProgramStarter& start) {
  const std::vector<std::wstring> argv = ExternalProgramArgv(program, argument);
  if (start && start(argv)) return;
  std::wstring text = LoadShellString(IDS_EXTERNAL_PROGRAM_FAILED);
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, program);
  ShowTextInOutputPane(pane, text);
}

namespace {

// The words of a command text as a POSIX shell splits them, without running one: blanks part
// words; single quotes keep everything up to the next one; double quotes keep everything but a
// backslash before " \ $ or `, which stands for that character; a backslash outside quotes
// keeps the next character. False for an unfinished quote or a backslash at the end.
bool SplitCommandWords(const std::wstring& text, std::vector<std::wstring>& words) {
  words.clear();
  std::wstring word;
  bool inWord = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const wchar_t c = text[at];
    if (c == L' ' || c == L'\t' || c == L'\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == L'\'') {
      const size_t close = text.find(L'\'', at + 1);
      if (close == std::wstring::npos) return false;
      word += text.substr(at + 1, close - at - 1);
      at = close;
    } else if (c == L'"') {
      for (++at;; ++at) {
        if (at >= text.size()) return false;
        if (text[at] == L'"') break;
        if (text[at] == L'\\' && at + 1 < text.size() && std::wcschr(L"\"\\$`", text[at + 1]) != nullptr) ++at;
        word += text[at];
      }
    } else if (c == L'\\') {
      if (++at >= text.size()) return false;
      word += text[at];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return true;
}

// A bare program name looked for on PATH, as a shell would; empty when no folder has it.
std::wstring ProgramOnPath(const std::wstring& name, const ProgramTest& isProgram) {
  const char* path = std::getenv("PATH");
  const std::wstring folders = path != nullptr ? TextFromPath(std::filesystem::path(path)) : std::wstring();
  size_t from = 0;
  while (from <= folders.size()) {
    const size_t colon = folders.find(L':', from);
    const std::wstring folder = folders.substr(from, colon == std::wstring::npos ? std::wstring::npos : colon - from);
    if (!folder.empty() && isProgram(folder + L"/" + name)) return folder + L"/" + name;
    if (colon == std::wstring::npos) break;
    from = colon + 1;
  }
  return {};
}

// The program a command word names: a path to an executable file (made absolute) or a bare name
// on PATH; empty when it names none.
std::wstring CommandProgram(const std::wstring& word, const ProgramTest& isProgram) {
  if (word.empty()) return {};
  if (word.find(L'/') == std::wstring::npos) return ProgramOnPath(word, isProgram);
  return isProgram(word) ? TextFromPath(AbsolutePathFromText(word)) : std::wstring();
}

}  // namespace

std::vector<std::wstring> OutputProgramArgv(const std::wstring& program, const std::wstring& file,
                                            const ProgramTest& isProgram) {
  if (program.empty() || !isProgram) return {};
  // The whole text an executable file: a path that holds blanks, written as it is.
  if (isProgram(program)) return ExternalProgramArgv(program, file);
  std::vector<std::wstring> words;
  if (!SplitCommandWords(program, words) || words.empty()) return {};
  std::wstring command = CommandProgram(words.front(), isProgram);
  // A path with blanks written bare, followed by options: the longest part of the text before a
  // blank that holds no quote or backslash and names an executable file is the program, the words
  // after it its options.
  if (command.empty()) {
    const size_t first = program.find_first_not_of(L" \t\n");
    for (size_t blank = program.find_last_of(L" \t\n"); blank != std::wstring::npos && blank > first && command.empty();
         blank = program.find_last_of(L" \t\n", blank - 1)) {
      const std::wstring head = program.substr(first, blank - first);
      if (head.find(L'/') == std::wstring::npos || head.find_first_of(L"'\"\\") != std::wstring::npos ||
          !isProgram(head))
        continue;
      command = TextFromPath(AbsolutePathFromText(head));
      SplitCommandWords(program.substr(blank), words);
      words.insert(words.begin(), head);
    }
  }
  if (command.empty()) return {};
  std::vector<std::wstring> argv{command};
  argv.insert(argv.end(), words.begin() + 1, words.end());
  argv.push_back(file);
  return argv;
}

namespace {

// The pattern with %1, %2, ... replaced by the arguments in one pass (an argument's own text is
// never searched for markers).
std::wstring WithArguments(const std::wstring& pattern, const std::vector<std::wstring>& arguments) {
  std::wstring text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const wchar_t next = at + 1 < pattern.size() ? pattern[at + 1] : L'\0';
    if (pattern[at] == L'%' && next >= L'1' && next <= L'9' && static_cast<size_t>(next - L'1') < arguments.size()) {
      text += arguments[static_cast<size_t>(next - L'1')];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

// How a program ended, in the words of the pattern for an exit status or an abnormal end.
std::wstring HowItEnded(int32_t exitCode, uint32_t statusPattern, uint32_t abnormal) {
  if (exitCode < 0) return LoadShellString(abnormal);
  return WithArguments(LoadShellString(statusPattern), {std::to_wstring(exitCode)});
}

// The desktop's application for the file, through xdg-open, which ends at once with a status that
// says whether it found one (or, with no desktop running, waits for the application it started).
void OpenWithDesktop(const std::wstring& file, const PaneFinder& pane, const WatchedStarter& start, const Clock& now) {
  const auto failed = [file, pane](const std::wstring& how) {
    ShowTextInOutputPane(pane ? pane() : nullptr, WithArguments(LoadShellString(IDS_DESKTOP_DID_NOT_OPEN), {file, how}));
  };
  const auto began = now();
  const bool started = start && start({L"xdg-open", file}, [failed, began, now](int32_t exitCode) {
    if (exitCode != 0 && now() - began < kFailedStartWindow)
      failed(HowItEnded(exitCode, IDS_OPENER_EXIT_STATUS, IDS_OPENER_ENDED_ABNORMALLY));
  });
  if (!started) failed(LoadShellString(IDS_OPENER_NOT_STARTED));
}

}  // namespace

void ShowOutputFile(const std::wstring& program, const std::wstring& file, const PaneFinder& pane,
                    const ProgramTest& isProgram, const WatchedStarter& start, const Clock& now) {
  const Clock clock = now ? now : Clock([] { return std::chrono::steady_clock::now(); });
  const auto otherwise = [program, file, pane, start, clock](const std::wstring& how) {
    ShowTextInOutputPane(pane ? pane() : nullptr,
                         WithArguments(LoadShellString(IDS_SPREADSHEET_DID_NOT_OPEN), {file, program, how}));
    OpenWithDesktop(file, pane, start, clock);
  };
  const std::vector<std::wstring> argv = OutputProgramArgv(program, file, isProgram);
  const auto began = clock();
  if (!argv.empty() && start && start(argv, [otherwise, began, clock](int32_t exitCode) {
        if (exitCode != 0 && clock() - began < kFailedStartWindow)
          otherwise(HowItEnded(exitCode, IDS_SPREADSHEET_EXIT_STATUS, IDS_SPREADSHEET_ENDED_ABNORMALLY));
      }))
    return;
  otherwise(LoadShellString(IDS_SPREADSHEET_NOT_STARTED));
}

std::wstring HelpFilePathForLook(const std::wstring& helpFilePath, int32_t uiMode) {
  if (uiMode == 0) return helpFilePath;
  const size_t dot = helpFilePath.rfind(L'.');
  const size_t slash = helpFilePath.find_last_of(L"/\\");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return helpFilePath + L"Classic";
  return helpFilePath.substr(0, dot) + L"Classic" + helpFilePath.substr(dot);
}

bool UpdateSupportFilePath(CSupportFilePath& files, int32_t id, const std::wstring& path) {
  CSupportFilePathParam* row = files.GetSupportFilePathParam(static_cast<CSupportFilePathParam::PathID>(id));
  if (!row || row->GetPathStr() == path) return false;
  row->SetPathStr(path);
  row->SetEditFlg(true);
  return true;
}

std::wstring BuildAppRegistryKey(const std::wstring& registryKey, const std::wstring& profileName) {
  return registryKey + L"\\" + profileName;
}

}  // namespace dw::shell
