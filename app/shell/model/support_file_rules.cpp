// The support-file grid and File Management page without the toolkit: entries, path checks, sizes,
// folders.
#include "app/shell/model/support_file_rules.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/shell/model/shell_strings.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"

namespace dw::shell {

namespace fs = std::filesystem;
using Param = CSupportFilePathParam;

namespace {

// Decides which rows of the support-file set the grid and the folder list show, takes typed paths
// into the set, and shares out the grid's space. ApplySupportFilePath is the one function here
// that changes the set, and a path reaches a row only after the checks for that row have passed.
// Paths stay wide text in the set and become file system paths just for a test. The layout
// functions are plain arithmetic on the sizes they are given.
fs::path PathOf(const std::wstring& text) { return PathFromText(text); }

// The error_code overload keeps a failed lookup, such as a folder that may not be searched, from
// throwing; it then counts as not existing.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Walks the set by index and skips an index without a row. The id returned is the one the row
// itself reports, not the loop index.
std::vector<CSupportFilePath::PathID> Entries(const CSupportFilePath& files, bool foldersOnly) {
  std::vector<CSupportFilePath::PathID> ids;
  for (int32_t i = 0; i < files.GetCount(); ++i) {
    const Param* row = files.GetSupportFilePathParam(static_cast<CSupportFilePath::PathID>(i));
    if (row && row->IsVisible() && (!foldersOnly || row->IsFolder())) ids.push_back(row->GetPathId());
  }
  return ids;
}

}  // namespace

std::vector<CSupportFilePath::PathID> SupportGridEntries(const CSupportFilePath& files) { return Entries(files, false); }
std::vector<CSupportFilePath::PathID> SupportFolderEntries(const CSupportFilePath& files) { return Entries(files, true); }

SupportPathResult ApplySupportFilePath(CSupportFilePath& files, CSupportFilePath::PathID id, const std::wstring& p) {
  Param* row = files.GetSupportFilePathParam(id);
  if (!row) return SupportPathResult::Rejected;
  // This branch comes before the empty check, so an empty text is accepted for the two programs
  // and clears the entry.
  if (id == Param::PATH_ACAD || id == Param::PATH_EXCEL) {
    // Any text: it is checked when the program is started (CheckExternalProgram).
    row->SetPathStr(p);
    row->SetEditFlg(true);
    return SupportPathResult::Accepted;
  }
  if (p.empty()) return SupportPathResult::Rejected;
  // For the calculation log with a rooted path the parent is tested: /data/logs/calc.txt needs
  // only /data/logs to exist. A log path without a root is tested as typed, so it must already
  // exist.
  fs::path tested = PathOf(p);
  // A new log file may be named in an existing folder.
  if (id == Param::PATH_CALCLOG_FILE && tested.has_root_path()) tested = tested.parent_path();
  if (!Exists(tested)) {
    const bool folderMessage = row->IsFolder() || id == Param::PATH_CALCLOG_FILE;
    // The message names what was really tested, so for the log it shows the folder rather than the
    // file the user typed.
    const std::wstring shown = id == Param::PATH_CALCLOG_FILE ? TextFromPath(tested) : p;
    ShowMessage(InsertMessageArgs(LoadShellString(folderMessage ? IDS_FOLDER_NOT_FOUND : IDS_FILE_NOT_FOUND),
                                  shown.c_str(), nullptr),
                std::wstring(), MB_OK | MB_ICONERROR);
    return SupportPathResult::Rejected;
  }
  if (id == Param::PATH_SUPPORT_FOLDER) {
    // Asked only once the new folder is known to exist. Nothing in the set has changed yet, so any
    // answer other than Yes or No can leave by the default branch without undoing anything.
    switch (ShowMessage(LoadShellString(IDS_MOVE_SUPPORT_FILES), std::wstring(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case MsgResult::Yes:
        files.ChangeSupportPath(p, true);
        return SupportPathResult::Accepted;
      case MsgResult::No:
        row->SetPathStr(p);
        row->SetEditFlg(true);
        return SupportPathResult::Accepted;
      default:
        return SupportPathResult::Kept;
    }
  }
  row->SetPathStr(p);
  row->SetEditFlg(true);
  return SupportPathResult::Accepted;
}

SupportGridRows SupportGridRowHeights(int32_t rowCount, int32_t clientHeight) {
  SupportGridRows layout;
  if (rowCount <= 0 || clientHeight <= 0) return layout;
  // The division is a whole-number one and comes before the factor. With 11 rows in 300 pixels:
  // 300 / 11 = 27, times 1.2 gives a heading of 32.
  layout.heading = static_cast<int32_t>((clientHeight / rowCount) * 1.2);
  const int32_t each = (clientHeight - layout.heading) / rowCount;
  layout.rows.assign(rowCount, each);
  // The last row takes the rounding remainder. In the same example each row gets 268 / 11 = 24 and
  // the last one 268 - 240 = 28, so heading and rows add up to 300 again.
  layout.rows.back() = clientHeight - layout.heading - each * (rowCount - 1);
  return layout;
}

std::pair<int32_t, int32_t> SupportGridColumnWidths(int32_t clientWidth, int32_t widestName) {
  if (clientWidth <= 0) return {0, 0};
  // Width 400 with a widest name of 300: the heading first grows from 120 to 300, then the limit
  // 400 - 133 cuts it to 267, which leaves 133 for the paths.
  int32_t heading = std::max(static_cast<int32_t>(clientWidth * 0.3), widestName);
  // The path column keeps a third of the width whatever the names need.
  heading = std::min(heading, clientWidth - clientWidth / 3);
  return {heading, clientWidth - heading};
}

std::optional<std::wstring> SupportFolderToOpen(const CSupportFilePath& files, CSupportFilePath::PathID id) {
  const std::wstring path = files.GetSupportFilePath(id);
  std::error_code ec;
  if (path.empty() || !fs::is_directory(PathOf(path), ec)) return std::nullopt;
  return path;
}

bool IsExecutableProgram(const std::wstring& program) {
  const fs::path path = PathOf(program);
  std::error_code ec;
  // The regular-file test is needed beside access, because a folder that may be searched also
  // passes X_OK.
  return !program.empty() && fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

bool CheckExternalProgram(const std::wstring& program) {
  if (IsExecutableProgram(program)) return true;
  ShowMessage(InsertMessageArgs(LoadShellString(IDS_EXTERNAL_PROGRAM_FAILED), program.c_str(), nullptr), std::wstring(),
              MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace dw::shell
