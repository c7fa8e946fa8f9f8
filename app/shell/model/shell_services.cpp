#include "app/shell/model/shell_services.h"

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

void ShowOutputFile(const std::wstring& program, const std::wstring& file, IOutputPane* pane,
                    const ProgramTest& isProgram, const ProgramStarter& start, const DocumentOpener& open) {
  if (!program.empty() && isProgram && isProgram(program)) {
    if (start && start(ExternalProgramArgv(program, file))) return;
  }
  if (open && open(file)) return;
  std::wstring text = LoadShellString(IDS_OUTPUT_NOT_OPENED);
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, file);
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
