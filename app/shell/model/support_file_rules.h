#pragma once
// The support-file grid and the File Management page without the toolkit: which entries the
// grid shows, how a typed or chosen path is checked and taken into the set, how the rows and
// columns share the grid's client area, which folders the page's list offers and which of them
// "Open" may open, and the check before an external program named in the set is started.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/support/support_file_path.h"

namespace dw::shell {

// The visible entries of the set, in its order: one grid row each.
std::vector<CSupportFilePath::PathID> SupportGridEntries(const CSupportFilePath& files);
// The visible folder entries, in set order: the page's folder list.
std::vector<CSupportFilePath::PathID> SupportFolderEntries(const CSupportFilePath& files);

// The outcome of a new path for an entry.
enum class SupportPathResult {
  Rejected,  // the editor stays open
  Accepted,  // the set took the path (and, for the support folder with Yes, moved the rest)
  Kept,      // Cancel on the support-folder question: the editor closes, the set and the cell
             // keep the old path
};
// Checks the path p for entry id and takes it into the set: the external programs take any
// text; an empty path is refused silently; a missing path gives 4050 (folders and the
// calculation log, whose folder is checked) or 4013; the support folder asks 4051 (Yes moves
// the entries that lay in it, No changes the support folder only).
SupportPathResult ApplySupportFilePath(CSupportFilePath& files, CSupportFilePath::PathID id, const std::wstring& p);

// Row heights filling the client height exactly: the heading takes (h / n) * 1.2, each of the
// first n-1 rows (h - heading) / n and the last row the rest. Empty for n or h 0.
struct SupportGridRows {
  int32_t heading = 0;
  std::vector<int32_t> rows;
};
SupportGridRows SupportGridRowHeights(int32_t rowCount, int32_t clientHeight);
// The row-heading column takes 30 % of the width, or the widest row name (drawn, with its
// margins) when that is more, as long as the path column keeps a third; the path column the rest.
std::pair<int32_t, int32_t> SupportGridColumnWidths(int32_t clientWidth, int32_t widestName = 0);

// The folder "Open" shows: the entry's current path in the (edited) set when it is an existing
// folder; nothing otherwise (a file or a missing path is never handed to the desktop).
std::optional<std::wstring> SupportFolderToOpen(const CSupportFilePath& files, CSupportFilePath::PathID id);

// The external program of an entry (the CAD or the spreadsheet program) may be started when
// it is an existing regular file that may be executed. The program's launches start nothing
// else; CheckExternalProgram also shows 2373 naming it when it may not.
bool IsExecutableProgram(const std::wstring& program);
bool CheckExternalProgram(const std::wstring& program);

}  // namespace dw::shell
