#include "widgets/controls/browse_plan.h"

#include <wx/filedlg.h>

namespace dw {
namespace {

std::wstring Trim(const std::wstring& s) {
  const auto first = s.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return std::wstring();
  const auto last = s.find_last_not_of(L" \t\r\n");
  return s.substr(first, last - first + 1);
}

}  // namespace

FileBrowsePlan PlanFileBrowse(const std::wstring& editText) {
  FileBrowsePlan plan;
  plan.trimmed = Trim(editText);
  if (plan.trimmed.empty()) return plan;
  // Paths from other machines may use either separator.
  const auto sep = plan.trimmed.find_last_of(L"\\/");
  const std::wstring namePart = sep == std::wstring::npos ? plan.trimmed : plan.trimmed.substr(sep + 1);
  plan.initialFileName = Trim(namePart).empty() ? std::wstring() : plan.trimmed;
  plan.needsIllegalNameCheck = plan.trimmed.find_first_of(L"*?<>|") != std::wstring::npos;
  return plan;
}

std::optional<std::wstring> PathAfterBrowse(const std::wstring& editText, const std::optional<std::wstring>& chosen) {
  if (!chosen || *chosen == editText) return std::nullopt;
  return chosen;
}

long FileDialogStyle(uint32_t flags, bool open) {
  long style = open ? wxFD_OPEN : wxFD_SAVE;
  // A save dialog is for a name that may not exist yet: the toolkit would refuse every new
  // name under the must-exist option, so it only reaches an open dialog (the overwrite
  // prompt, in turn, only a save dialog).
  if ((flags & 0x1000) && open) style |= wxFD_FILE_MUST_EXIST;
  if ((flags & 0x2) && !open) style |= wxFD_OVERWRITE_PROMPT;
  if ((flags & 0x200) && open) style |= wxFD_MULTIPLE;
  return style;
}

std::wstring ToolkitFilter(const std::wstring& filter) {
  std::wstring f = filter;
  while (!f.empty() && f.back() == L'|') f.pop_back();
  return f;
}

}  // namespace dw
