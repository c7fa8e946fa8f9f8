// The drawing output file dialog's rules without its window: base name, enabled controls, what OK
// refuses.
#include "app/outputdialogs/output_file_rules.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "app/document/path_names.h"
#include "app/outputdialogs/output_strings.h"
#include "keeper/files/file_names.h"
#include "platform/text/codepage.h"

namespace dw::outdlg {

namespace {
constexpr std::wstring_view kFolderRefused = L"*?\"<>|";
constexpr std::wstring_view kNameRefused = L"\\/:*?\"<>|";
// The longest path the per-page formats take, in characters, page suffix and extension included.
constexpr std::size_t kMaxPagePath = 256;
}  // namespace

const wchar_t* DrawOutputExtension(DrawOutputType type) {
  switch (type) {
    case DrawOutputType::Sfc: return L"sfc";
    case DrawOutputType::P21: return L"p21";
    case DrawOutputType::Bfo: return L"bfo";
    case DrawOutputType::Hpgl: return L"plt";
    // Dxf has no case of its own; any value not listed above also gets this extension.
    default: return L"dxf";
  }
}

std::wstring ReplaceFileNameCharacters(const std::wstring& name) {
  std::wstring out = name;
  // The full-width forms lie at 0xFF00 plus the ASCII code less 0x20: ':' is 0x3A and becomes
  // 0xFF1A.
  for (wchar_t& c : out)
    if (kNameRefused.find(c) != std::wstring_view::npos) c = static_cast<wchar_t>(c - 0x20 + 0xFF00);
  return out;
}

std::wstring ProposedBaseFileName(const std::wstring& project, const std::wstring& web, int pageCount,
                                  DrawOutputType type) {
  const std::wstring name = ReplaceFileNameCharacters(FormatOutString(IDS_SECTION_BASE_NAME, project, web));
  // What a page's file name adds to the base: the page's number and ".<extension>".
  const std::size_t added = std::to_string(std::max(pageCount, 1)).size() + 1 + std::wcslen(DrawOutputExtension(type));
  // The limit counts UTF-8 bytes, not characters; a kanji usually takes three. For 120 Sfc pages,
  // "120" and ".sfc" reserve 7 bytes.
  const std::string bytes = platform::text::ToUtf8(name);
  if (bytes.size() + added <= kNameMaxBytes) return name;
  return platform::text::FromUtf8(FitFileName(bytes, kNameMaxBytes - added));
}

OutputFileEnabling EnabledControls(const OutputFileChoice& choice) {
  OutputFileEnabling on;
  on.pages = choice.range == kPageRange;
  on.folderAndBase = choice.range != kCurrentPage && choice.type != DrawOutputType::Bfo;
  // Exactly one of the two ways to name the output is enabled.
  on.file = !on.folderAndBase;
  on.authorAndDepartment = choice.type == DrawOutputType::Sfc || choice.type == DrawOutputType::P21;
  return on;
}

bool LayerButtonEnabled(DrawOutputType type, bool fromConfirmationView, bool hasPens) {
  return type == DrawOutputType::Dxf && !fromConfirmationView && hasPens;
}

uint32_t CheckOutputFileChoice(const OutputFileChoice& choice, std::wstring& argument) {
  if (choice.folder.find_first_of(kFolderRefused) != std::wstring::npos) {
    argument = kFolderRefused;
    return IDS_INVALID_FILE_NAME;
  }
  if (choice.baseFile.find_first_of(kNameRefused) != std::wstring::npos) {
    argument = kNameRefused;
    return IDS_INVALID_FILE_NAME;
  }
  // The same split as in EnabledControls: here only the single file name is required, and folder
  // and base name may be empty.
  if (choice.type == DrawOutputType::Bfo || choice.range == kCurrentPage)
    return choice.file.empty() ? uint32_t{IDS_SPECIFY_FILE} : uint32_t{0};
  if (choice.folder.empty()) return IDS_SPECIFY_FOLDER;
  if (choice.baseFile.empty()) return IDS_SPECIFY_BASE_FILE;
  if (choice.type == DrawOutputType::Sfc || choice.type == DrawOutputType::P21 || choice.type == DrawOutputType::Hpgl) {
    // Measures the path with a three-digit page number standing for the page suffix, so "999.sfc"
    // adds 7 characters.
    const std::wstring path = doc::JoinPathText(choice.folder, choice.baseFile) + L"999." +
                              DrawOutputExtension(choice.type);
    // A path of exactly 256 characters passes; 257 is refused.
    if (path.size() >= kMaxPagePath + 1) return IDS_NAME_TOO_LONG;
  }
  return 0;
}

}  // namespace dw::outdlg
