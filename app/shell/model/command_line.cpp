// The main program's command line and what its mode decides.
#include "app/shell/model/command_line.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"

namespace dw::shell {

// Sorts the start arguments into switches, one project file and unknown options, and derives from
// the mode or the product version the values the rest of the start needs. Parse hands each path to
// its file helper, which keeps the first non-empty one and ignores later ones. The functions after
// it hold no state: the mode comes in as a flag, and the version text is meant to go on into
// AppKeyPath.
void CHxCommandLineInfo::Parse(const std::vector<std::wstring>& arguments) {
  CCommandLineInfo::Parse({});
  m_unknownOptions.clear();
  auto file = [this](const std::wstring& path) {
    if (!m_strFileName.empty() || path.empty()) return;
    m_strFileName = path;
    m_nShellCommand = FileOpen;
  };
  bool filesOnly = false;
  for (const std::wstring& a : arguments) {
    if (filesOnly) {
      file(a);
    } else if (a == L"--") {
      filesOnly = true;
    } else if (a == L"-slave" || a == L"/slave") {
      m_bMaster = false;
    } else if (a == L"-classic" || a == L"/classic") {
      m_bClassic = true;
    } else if (!a.empty() && a[0] == L'-') {
      std::error_code error;
      // With the error code a failed check doesn't throw but counts as not existing, so the
      // argument lands among the unknown options.
      if (std::filesystem::exists(PathFromText(a), error)) {
        file(a);
      } else {
        m_unknownOptions.push_back(a);
      }
    } else {
      file(a);
    }
  }
}

ModeResources ResourcesOfMode(bool master) {
  if (master) return {100, 101, L"hxf", L"Recent File List"};
  return {103, 113, L"phxf", L"Recent Slave File List"};
}

bool IsRecentFileExtension(const std::wstring& path, bool master) {
  const size_t dot = path.rfind(L'.');
  const size_t slash = path.find_last_of(L"/\\");
  // A dot before the last separator belongs to a folder: in "a.hxf/readme" the dot is at 1 and the
  // slash at 5, so there is no extension.
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return false;
  std::wstring ext = path.substr(dot + 1);
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return master ? (ext == L"hxf" || ext == L"hxx") : ext == L"phxf";
}

std::wstring VersionTextOfProductVersion(const std::wstring& productVersion) {
  std::vector<std::wstring> parts;
  std::wstring current;
  auto flush = [&] {
    const size_t b = current.find_first_not_of(L" \t");
    const size_t e = current.find_last_not_of(L" \t");
    parts.push_back(b == std::wstring::npos ? std::wstring() : current.substr(b, e - b + 1));
    current.clear();
  };
  for (wchar_t c : productVersion) {
    if (c == L',' || c == L'.') {
      flush();
    } else {
      current += c;
    }
  }
  // The last part has no separator after it. This call also makes parts[0] exist for an empty
  // version.
  flush();
  std::wstring text = parts[0];
  for (size_t i = 1; i < 3 && i < parts.size(); ++i) {
    if (!parts[i].empty()) text += L"." + parts[i];
  }
  return text;
}

std::wstring AppKeyPath(const std::wstring& versionText) {
  return std::wstring(L"Software\\") + kMakerName + L"\\" + kApplicationTitle + L"\\" + versionText;
}

}  // namespace dw::shell
