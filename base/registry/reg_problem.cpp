// Tells the person about a damaged settings file, in the language of the program, through the
// user interface in force (a message box in the programs, standard error without one).
#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/registry/registry.h"

namespace {

const dw::StringResource kRegProblemStrings[] = {
    {4200, L"設定ファイル %1 が壊れています（%2）。このファイルはそのまま残し、修復または削除されるまで設定を保存しません。",
     L"The settings file %1 is damaged (%2). It is left as it is, and no settings are saved to it until it is "
     L"repaired or removed."},
    {4201, L"設定", L"Settings"},
    {4202, L"%1行目: %2", L"line %1: %2"},
};

void ShowProblem(const dw::platform::registry::Problem& problem) {
  static const bool registered = dw::AddDwbaseStrings(kRegProblemStrings);
  (void)registered;
  // A file damaged before the program has its language (the language setting is in the file)
  // is told in the desktop's language, as the program then starts in it.
  const dw::Language language = dw::IsUiLanguageSet() ? dw::GetUiLanguage() : dw::DesktopLanguage();
  const auto text = [language](uint32_t id) {
    std::wstring found;
    if (const dw::ModuleHandle module = GetDwbaseModuleHandle()) module->FindString(id, language, found);
    return found;
  };
  std::wstring detail = problem.detail;
  if (problem.line > 0) {
    detail = dw::InsertMessageArgs(text(4202), dw::FormatW(L"%d", problem.line).c_str(), problem.detail.c_str());
  }
  const std::wstring message =
      dw::InsertMessageArgs(text(4200), dw::TextFromPath(problem.file).c_str(), detail.c_str());
  dw::ShowMessage(message, text(4201), MB_OK | MB_ICONWARNING);
}

[[maybe_unused]] const bool g_installed = (dw::platform::registry::SetProblemHandler(&ShowProblem), true);

}  // namespace
