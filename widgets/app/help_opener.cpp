/*
 * Shows a help page in an outside viewer and reports failure at two different moments.
 * OpenHelpFile reports at once when the page is missing or the viewer cannot be started;
 * StartHelpViewer learns of a failure only later, from the exit status, and posts its message to
 * the main loop. That later message turns the page's URI back into a readable path.
 */
#include "widgets/app/help_opener.h"

#include <wx/app.h>

#include <cctype>

#include "platform/shell/shell.h"
#include "platform/text/codepage.h"

#include "base/app/help_page.h"
#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/main_loop_posts.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

bool OpenHelpFile(const std::wstring& helpFile, const HelpViewerStart& start) {
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  const HelpPage page = HelpPageFor(PathFromText(helpFile), GetUiLanguage());
  // An empty name counts as a missing page, and no viewer is tried.
  const HelpShown shown = helpFile.empty() ? HelpShown::PageMissing : ShowHelpPage(page, start ? start : StartHelpViewer);
  if (shown == HelpShown::Opened) return true;
  // A missing page is the installation's; an opener that cannot be started is named, with what
  // to install.
  std::wstring text = LoadWidgetsString(shown == HelpShown::PageMissing ? widgets::IDS_HELP_NOT_FOUND
                                                                         : widgets::IDS_HELP_NOT_OPENED);
  if (shown == HelpShown::ViewerNotStarted) text += L"\n" + LoadWidgetsString(widgets::IDS_HELP_NO_OPENER);
  GetUserInterface().MessageBox(text + L"\n" + TextFromPath(page.file), std::wstring(), MsgButtons::Ok,
                                shown == HelpShown::ViewerNotStarted ? MsgIcon::Warning : MsgIcon::None, MsgResult::Ok);
  return false;
}

std::wstring HelpViewerExitMessage(int32_t exitCode, const std::wstring& page) {
  if (exitCode == 0) return {};
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  std::wstring text;
  if (exitCode == 3) {
    text = LoadWidgetsString(widgets::IDS_HELP_NO_VIEWER);
  } else {
    text = LoadWidgetsString(widgets::IDS_HELP_VIEWER_FAILED);
    // Status 4 puts "4" where the text has %1; a text without the mark is shown unchanged.
    const size_t at = text.find(L"%1");
    if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(exitCode));
  }
  return page.empty() ? text : text + L"\n" + page;
}

namespace {

// The file a "file://" URI names, its percent escapes decoded ("" for another URI).
std::wstring FileOfUri(const std::wstring& uri) {
  static const std::wstring kScheme = L"file://";
  if (uri.rfind(kScheme, 0) != 0) return uri;
  // An escape stands for one byte, not one character, so decoding works on UTF-8: %C3%A9 becomes
  // two bytes that together read as é.
  const std::string bytes = platform::text::ToUtf8(uri.substr(kScheme.size()));
  std::string decoded;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A bare # starts the fragment, which is no part of the file name; an escaped %23 is decoded
    // below and kept.
    if (bytes[i] == '#') break;
    // Without two hex digits after it, a % is kept as it stands, as in "100%".
    if (bytes[i] == '%' && i + 2 < bytes.size() && std::isxdigit(static_cast<unsigned char>(bytes[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(bytes[i + 2]))) {
      decoded += static_cast<char>(std::stoi(bytes.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += bytes[i];
    }
  }
  return platform::text::FromUtf8(decoded);
}

}  // namespace

bool StartHelpViewer(const std::vector<std::wstring>& argv) {
  const std::wstring page = argv.size() > 1 ? FileOfUri(argv[1]) : std::wstring();
  // The page is captured by value because the callback can run after this function has returned
  // and argv is gone.
  return platform::shell::StartProgramWatched(argv, [page](int32_t exitCode) {
    if (exitCode == 0) return;
    // The opener is watched from a thread of its own: the message is the main thread's (none
    // once the program is ending).
    MainLoopPosts().Post([exitCode, page] {
      GetUserInterface().MessageBox(HelpViewerExitMessage(exitCode, page), std::wstring(), MsgButtons::Ok,
                                    MsgIcon::Warning, MsgResult::Ok);
    });
  });
}

}  // namespace dw
