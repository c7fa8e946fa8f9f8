/*
 * Turns a help file's name into the path of an HTML page and hands that page to xdg-open.
 * HelpPageFor works on the path text alone; ShowHelpPage is where the page's existence is checked,
 * before Uri builds the address.
 */
#include "base/app/help_page.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/shell/shell.h"
#include "platform/text/codepage.h"

namespace dw {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Bytes of a path that a URI carries as they are; the rest is percent-encoded.
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

std::filesystem::path HelpFolder(const std::filesystem::path& programFolder, Language language) {
  // "/opt/dw/bin" with Japanese gives "/opt/dw/share/help/ja/drainwright"; ".." is removed as
  // text, without resolving links.
  return (programFolder / ".." / "share" / "help" / (language == Language::Japanese ? "ja" : "en") / "drainwright")
      .lexically_normal();
}

HelpPage HelpPageFor(const std::filesystem::path& helpFile, Language language) {
  HelpPage page;
  std::string stem = Lower(helpFile.stem().string());
  static const std::string kClassic = "classic";
  // "DrainWrightClassic" becomes "drainwright" with the fragment "classic"; a file named just
  // "Classic" keeps its name, since the stem must not become empty.
  if (stem.size() > kClassic.size() && stem.compare(stem.size() - kClassic.size(), kClassic.size(), kClassic) == 0) {
    stem.erase(stem.size() - kClassic.size());
    page.fragment = kClassic;
  }
  page.file = HelpFolder(helpFile.parent_path(), language) / (stem + ".html");
  return page;
}

HelpShown ShowHelpPage(const HelpPage& page, const HelpViewerStart& start) {
  std::error_code ec;
  // With the error code a failed check doesn't throw; it counts as a missing page.
  if (!std::filesystem::is_regular_file(page.file, ec)) return HelpShown::PageMissing;
  const std::vector<std::wstring> argv{L"xdg-open", platform::text::FromUtf8(page.Uri())};
  const bool started = start ? start(argv) : platform::shell::StartProgram(argv);
  return started ? HelpShown::Opened : HelpShown::ViewerNotStarted;
}

std::string HelpPage::Uri() const {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file://";
  // Bytes are taken as unsigned so that the shift gives an index from 0 to 15: a space (0x20)
  // becomes "%20". A '#' in the path is encoded too, so only the one added below starts a
  // fragment.
  for (unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
    if (Unreserved(c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  if (!fragment.empty()) uri += "#" + fragment;
  return uri;
}

}  // namespace dw
