#include "widgets/app/help_opener.h"

#include "base/app/help_page.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

#include <filesystem>

namespace dw {

bool OpenHelpFile(const std::wstring& helpFile, const HelpViewerStart& start) {
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  const HelpPage page = HelpPageFor(PathFromText(helpFile), GetUiLanguage());
  const std::wstring shown = TextFromPath(page.file);
  auto say = [&](uint32_t id) {
    GetUserInterface().MessageBox(LoadWidgetsString(id) + L"\n" + shown, std::wstring(), MsgButtons::Ok,
                                  MsgIcon::None, MsgResult::Ok);
  };
  std::error_code ec;
  if (helpFile.empty() || !std::filesystem::is_regular_file(page.file, ec)) {
    say(widgets::IDS_HELP_NOT_FOUND);
    return false;
  }
  const std::vector<std::wstring> argv{L"xdg-open", platform::text::FromUtf8(page.Uri())};
  if (!(start ? start(argv) : platform::shell::StartProgram(argv))) {
    say(widgets::IDS_HELP_NOT_OPENED);
    return false;
  }
  return true;
}

}  // namespace dw
