#include "widgets/app/help_opener.h"

#include "base/app/help_page.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

bool OpenHelpFile(const std::wstring& helpFile, const HelpViewerStart& start) {
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  const HelpPage page = HelpPageFor(PathFromText(helpFile), GetUiLanguage());
  const HelpShown shown = helpFile.empty() ? HelpShown::PageMissing : ShowHelpPage(page, start);
  if (shown == HelpShown::Opened) return true;
  const uint32_t id = shown == HelpShown::PageMissing ? widgets::IDS_HELP_NOT_FOUND : widgets::IDS_HELP_NOT_OPENED;
  GetUserInterface().MessageBox(LoadWidgetsString(id) + L"\n" + TextFromPath(page.file), std::wstring(),
                                MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
  return false;
}

}  // namespace dw
