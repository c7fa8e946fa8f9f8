#pragma once
// The rules of the viewer's frame and its two small dialogs, without the toolkit: the page
// drop-down menus of the toolbar, the status panes, the page number check (dialog 113) and the
// support-folder move of the file settings (dialog 114).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dw::viewer {

inline constexpr int32_t kCmdBackFirst = 32786;     // back by 1 .. 8: 32786 .. 32793
inline constexpr int32_t kCmdForwardFirst = 32794;  // forward by 1 .. 8: 32794 .. 32801
inline constexpr int32_t kMenuPageSpan = 8;

struct PageMenuEntry {
  int32_t command;
  int32_t page;
  std::wstring text;  // "Page %1" with the page number
};

// The next-page drop-down: current + 1 up to min(count, current + 8).
std::vector<PageMenuEntry> NextPageMenu(int32_t current, int32_t count);
// The previous-page drop-down: current - 1 down to max(1, current - 8).
std::vector<PageMenuEntry> PreviousPageMenu(int32_t current);
// The page a back or forward command leads to from the current one; 0 for another command.
int32_t PageOfMenuCommand(int32_t command, int32_t current);

// The status panes; each is empty (and disabled) while the document has no path.
struct PaneState {
  std::wstring file;       // 32806
  std::wstring web;        // 32803
  std::wstring treatment;  // 32805
  std::wstring page;       // 32804
  // The page pane's text on the last page (the not-laid-out text while there are no pages):
  // the pane is sized for it so that paging on cuts no page's text.
  std::wstring lastPage;
};
struct PaneInput {
  std::wstring path;
  bool modified = false;
  int32_t currentWeb = 0;
  std::wstring webName;
  int32_t disposalType = 0;
  bool pagesReady = false;
  int32_t currentPage = 1;
  int32_t pageCount = 0;
};
PaneState PaneTexts(const PaneInput& input);

// Dialog 113: the number is accepted when lowest <= page <= highest; otherwise message 1043.
bool AcceptPageNumber(int32_t page, int32_t lowest, int32_t highest);

// Dialog 114's nine paths, in the dialog's order.
enum FileSettingIndex : int32_t {
  kFileSupportFolder = 0,
  kFileDefault,
  kFileDxfHeader,
  kFileDxfTable,
  kFileDxfBlock,
  kFileVectorIndex,
  kFileVectorData,
  kFileSystemSettings,
  kFileQuickView,
  kFileSettingCount
};
using FileSettings = std::array<std::wstring, kFileSettingCount>;

// A support folder chosen in the dialog. The same folder (compared without regard to case)
// asks nothing; another asks message 1159 (ask answers it) and on Yes moves the eight files
// into the new folder by their name. The folder is taken whatever the answer. True when it
// changed.
template <typename Ask>
bool ChooseSupportFolder(FileSettings& paths, const std::wstring& chosen, Ask ask);
bool SameFolderIgnoringCase(const std::wstring& a, const std::wstring& b);
// The file's name and extension joined to the folder.
std::wstring MoveIntoFolder(const std::wstring& folder, const std::wstring& file);

template <typename Ask>
bool ChooseSupportFolder(FileSettings& paths, const std::wstring& chosen, Ask ask) {
  if (chosen.empty()) return false;
  const bool changed = !SameFolderIgnoringCase(chosen, paths[kFileSupportFolder]);
  if (changed && ask()) {
    for (int32_t i = kFileDefault; i < kFileSettingCount; ++i) paths[i] = MoveIntoFolder(chosen, paths[i]);
  }
  paths[kFileSupportFolder] = chosen;
  return changed;
}

}  // namespace dw::viewer
