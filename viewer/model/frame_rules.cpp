// The viewer's frame rules without the toolkit: page menus, status panes, page check, support-
// folder move.
#include "viewer/model/frame_rules.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "base/files/path_text.h"
#include "base/text/abbreviate.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

// The command carries the distance from the current page, not the page itself, so
// PageOfMenuCommand needs the same current page to turn it back. With current 3 and count 5 the
// entries are 32794 for page 4 and 32795 for page 5; on the last page the list is empty.
std::vector<PageMenuEntry> NextPageMenu(int32_t current, int32_t count) {
  std::vector<PageMenuEntry> entries;
  const int32_t last = std::min(count, current + kMenuPageSpan);
  for (int32_t p = current + 1; p <= last; ++p) {
    entries.push_back({kCmdForwardFirst - 1 + (p - current), p,
                       FormatRavidString(IDS_PAGE_FORWARD, std::to_wstring(p))});
  }
  return entries;
}

// Nearest page first: from page 3, command 32786 leads to page 2 and 32787 to page 1. On page 1
// the loop starts at 0, below its lower bound of 1, so the list is empty.
std::vector<PageMenuEntry> PreviousPageMenu(int32_t current) {
  std::vector<PageMenuEntry> entries;
  const int32_t last = std::max(1, current - kMenuPageSpan);
  for (int32_t p = current - 1; p >= last; --p) {
    entries.push_back({kCmdBackFirst - 1 + (current - p), p, FormatRavidString(IDS_PAGE_BACK, std::to_wstring(p))});
  }
  return entries;
}

// 32785 and 32793 lie one below the first command of their range, so a range's first command means
// a distance of 1: 32795 from page 3 gives 5. The result is not held to the page count.
int32_t PageOfMenuCommand(int32_t command, int32_t current) {
  if (command >= kCmdBackFirst && command < kCmdBackFirst + kMenuPageSpan) return current - (command - 32785);
  if (command >= kCmdForwardFirst && command < kCmdForwardFirst + kMenuPageSpan) return current + (command - 32793);
  return 0;
}

PaneState PaneTexts(const PaneInput& in) {
  PaneState panes;
  if (in.path.empty()) return panes;
  std::wstring shown = in.path;
  zun_abbreviate_name(shown, 32, 1);
  panes.file = shown + (in.modified ? L" *" : L"");
  if (in.currentWeb != 0) {
    panes.web = FormatRavidString(IDS_PANE_WEB, in.webName);
    panes.treatment = in.disposalType >= 0 && in.disposalType <= 5
                          ? LoadRavidString(IDS_DISPOSAL_FIRST + static_cast<uint32_t>(in.disposalType))
                          : FormatRavidString(IDS_DISPOSAL_UNKNOWN, std::to_wstring(in.disposalType));
  }
  panes.page = in.pagesReady ? FormatRavidString(IDS_PANE_PAGE, std::to_wstring(in.currentPage),
                                                 std::to_wstring(in.pageCount))
                             : LoadRavidString(IDS_NOT_LAID_OUT);
  // The larger number fills both places, so the text stays wide enough when the current page is
  // past the count: page 12 of 9 is measured as 12 of 12.
  const std::wstring count = std::to_wstring(std::max(in.pageCount, in.currentPage));
  panes.lastPage = in.pagesReady ? FormatRavidString(IDS_PANE_PAGE, count, count) : panes.page;
  return panes;
}

bool AcceptPageNumber(int32_t page, int32_t lowest, int32_t highest) { return page >= lowest && page <= highest; }

bool SameFolderIgnoringCase(const std::wstring& a, const std::wstring& b) {
  // Trailing separators are dropped before the comparison, but a lone one stays, so a root does
  // not shrink to empty text.
  auto fold = [](std::wstring s) {
    while (s.size() > 1 && (s.back() == L'/' || s.back() == L'\\')) s.pop_back();
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
  };
  return fold(a) == fold(b);
}

std::wstring MoveIntoFolder(const std::wstring& folder, const std::wstring& file) {
  if (file.empty()) return file;  // a file never set stays unset
  // Stored paths may carry either separator.
  const size_t cut = file.find_last_of(L"/\\");
  const std::wstring name = cut == std::wstring::npos ? file : file.substr(cut + 1);
  return dw::TextFromPath(dw::PathFromText(folder) / dw::PathFromText(name));
}

}  // namespace dw::viewer
