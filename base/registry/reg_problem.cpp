// Tells the person about a damaged settings file, in the language of the program, through the
// user interface in force (a message box in the programs, standard error without one).
#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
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
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  std::wstring detail = problem.detail;
  if (problem.line > 0) {
    detail = dw::InsertMessageArgs(dw::LoadResString(4202), dw::FormatW(L"%d", problem.line).c_str(), problem.detail.c_str());
  }
  const std::wstring text =
      dw::InsertMessageArgs(dw::LoadResString(4200), dw::TextFromPath(problem.file).c_str(), detail.c_str());
  dw::ShowMessage(text, dw::LoadResString(4201), MB_OK | MB_ICONWARNING);
}

[[maybe_unused]] const bool g_installed = (dw::platform::registry::SetProblemHandler(&ShowProblem), true);

}  // namespace
