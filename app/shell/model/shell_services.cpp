#include "app/shell/model/shell_services.h"

#include <cstdlib>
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

std::vector<std::wstring> OutputProgramArgv(const std::wstring& program, const std::wstring& file,
                                            const ProgramTest& isProgram) {
  if (program.empty() || !isProgram) return {};
  if (isProgram(program)) return ExternalProgramArgv(program, file);
  std::vector<std::wstring> words;
  size_t at = 0;
  while (at < program.size()) {
    const size_t start = program.find_first_not_of(L" \t", at);
    if (start == std::wstring::npos) break;
    const size_t end = program.find_first_of(L" \t", start);
    words.push_back(program.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    at = end == std::wstring::npos ? program.size() : end;
  }
  if (words.empty()) return {};
  std::wstring command = words.front();
  if (command.find(L'/') == std::wstring::npos) {
    // A bare name is looked for on PATH, as a shell would.
    const char* path = std::getenv("PATH");
    std::wstring found;
    const std::wstring folders = path != nullptr ? TextFromPath(std::filesystem::path(path)) : std::wstring();
    size_t from = 0;
    while (found.empty() && from <= folders.size()) {
      const size_t colon = folders.find(L':', from);
      const std::wstring folder = folders.substr(from, colon == std::wstring::npos ? std::wstring::npos : colon - from);
      if (!folder.empty() && isProgram(folder + L"/" + command)) found = folder + L"/" + command;
      if (colon == std::wstring::npos) break;
      from = colon + 1;
    }
    if (found.empty()) return {};
    command = found;
  } else if (isProgram(command)) {
    command = TextFromPath(AbsolutePathFromText(command));
  } else {
    return {};
  }
  std::vector<std::wstring> argv{command};
  argv.insert(argv.end(), words.begin() + 1, words.end());
  argv.push_back(file);
  return argv;
}

void ShowOutputFile(const std::wstring& program, const std::wstring& file, IOutputPane* pane,
                    const ProgramTest& isProgram, const ProgramStarter& start, const DocumentOpener& open) {
  const std::vector<std::wstring> argv = OutputProgramArgv(program, file, isProgram);
  if (!argv.empty() && start && start(argv)) return;
  if (open && open(file)) return;
  std::wstring text = LoadShellString(IDS_OUTPUT_NOT_OPENED);
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, file);
  if (const size_t at = text.find(L"%2"); at != std::wstring::npos) text.replace(at, 2, program);
  ShowTextInOutputPane(pane, text);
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
