// One catalogue list of the new-project dialog without a window: its files, and its rows by file or
// by entry.
#include "app/dialogs/catalogue_file_list.h"

#include <algorithm>
#include <list>
#include <memory>
#include <system_error>

#include "app/dialogs/dialog_strings.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "base/files/path_text.h"

namespace dw::dialogs {

namespace fs = std::filesystem;

namespace {

// Keeps two lists in step: the catalogue files chosen by the user, and the display rows built from
// them through a reader passed in by the caller. Each row carries the path of its file, and that
// path is what ties a selected row back to the file list. Filling, adding and changing the mode
// build rows through one shared insertion method and finish with a sort, while deletion leaves the
// remaining rows in their order. Rows can be rebuilt from the file list at any time, but not the
// other way round.
bool CatalogueFileExists(const std::wstring& path) {
  std::error_code error;
  return fs::is_regular_file(PathFromText(path), error);
}

// The five shape texts must keep consecutive ids, because the shape number is added to the first
// one: shape 3 loads IDS_SHAPE_PIPE + 3. A number outside 0 to 4, such as 7 or -1, is shown as
// plain digits.
std::wstring ShapeName(int32_t shape) {
  if (shape >= 0 && shape <= 4) return LoadDialogString(IDS_SHAPE_PIPE + static_cast<uint32_t>(shape));
  return std::to_wstring(shape);
}

}  // namespace

CatalogueReader StoreCatalogueReader() {
  return [](CatalogueKind kind, const std::wstring& path, std::vector<std::pair<std::wstring, std::wstring>>& rows) {
    std::list<std::unique_ptr<CPipeObject>> records;
    std::wstring message;
    const bool read = kind == CatalogueKind::Sections ? CObjectManager::ReadSection(path, records, message)
                                                      : CObjectManager::ReadManhole(path, records, message);
    if (!read) return false;
    // A record of another class fails the cast and gives no row, so a file can be read
    // successfully and still add nothing to the rows.
    for (const auto& record : records) {
      if (kind == CatalogueKind::Sections) {
        if (const auto* section = dynamic_cast<const CSection*>(record.get()))
          rows.emplace_back(section->GetSubAttribute(L"sekeyword") + L"(" + ShapeName(section->GetSeType()) + L")",
                            section->GetSubAttribute(L"sename"));
      } else if (const auto* manhole = dynamic_cast<const CManHole*>(record.get())) {
        rows.emplace_back(manhole->GetSubAttribute(L"mhcode"), manhole->GetSubAttribute(L"mhname"));
      }
    }
    return true;
  };
}

std::wstring RemovalQuestionText(const std::vector<std::wstring>& paths) {
  std::wstring text = LoadDialogString(IDS_DELETE_REGISTERED_DATA) + L"\n";
  for (const std::wstring& path : paths) text += TextFromPath(PathFromText(path).filename()) + L"\n";
  return text + LoadDialogString(IDS_IS_IT_OK);
}

bool IsSameCatalogueFile(const std::wstring& a, const std::wstring& b) {
  std::error_code error;
  const bool same = fs::equivalent(PathFromText(a), PathFromText(b), error);
  return error ? a == b : same;
}

uint32_t CCatalogueFileList::HeadingId(int column) const {
  if (m_mode == CatalogueMode::Files) return column == 0 ? IDS_FILE_NAME : IDS_FOLDER_NAME;
  if (m_kind == CatalogueKind::Sections) return column == 0 ? IDS_PIPE_CLASS : IDS_NAME;
  return column == 0 ? IDS_MANHOLE_CODE : IDS_MANHOLE_NAME;
}

uint32_t CCatalogueFileList::KindNameId() const {
  return m_kind == CatalogueKind::Sections ? IDS_SECTION_FILE : IDS_MANHOLE_FILE;
}

uint32_t CCatalogueFileList::ExtensionId() const {
  return m_kind == CatalogueKind::Sections ? IDS_SECTION_EXTENSION : IDS_MANHOLE_EXTENSION;
}

void CCatalogueFileList::Fill(const std::vector<std::wstring>& files, CatalogueMode mode) {
  m_mode = mode;
  m_files = files;
  m_rows.clear();
  for (const std::wstring& path : m_files)
    if (CatalogueFileExists(path)) AddFileRows(m_rows.size(), path, m_mode);
  Resort();
}

int32_t CCatalogueFileList::AddFileRows(std::size_t position, const std::wstring& path, CatalogueMode mode) {
  if (mode == CatalogueMode::Files) {
    const fs::path p = PathFromText(path);
    CatalogueRow row{path, {TextFromPath(p.filename()), TextFromPath(p.parent_path()) + L"/"}};
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(position), row);
    return 1;
  }
  std::vector<std::pair<std::wstring, std::wstring>> entries;
  // A missing reader, a failed read and a file without entries all end in 0 rows, which AddFiles
  // takes as the reason not to list the file.
  if (!m_reader || !m_reader(m_kind, path, entries)) return 0;
  std::vector<CatalogueRow> rows;
  rows.reserve(entries.size());
  for (auto& [first, second] : entries) rows.push_back({path, {std::move(first), std::move(second)}});
  m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(position), rows.begin(), rows.end());
  return static_cast<int32_t>(rows.size());
}

int32_t CCatalogueFileList::AddFiles(const std::vector<std::wstring>& chosen) {
  int32_t taken = 0;
  for (const std::wstring& path : chosen) {
    if (!CatalogueFileExists(path)) continue;
    std::error_code error;
    // The absolute, normalised text is stored both in the rows and in the file list. DeleteRows
    // later matches the two by exact text, so they must come from the same string.
    const std::wstring full = TextFromPath(fs::absolute(PathFromText(path), error).lexically_normal());
    if (error) continue;
    const bool listed = std::any_of(m_files.begin(), m_files.end(),
                                    [&](const std::wstring& known) { return IsSameCatalogueFile(known, full); });
    if (listed) continue;
    // The rows come first because their number decides whether the file is taken. As the file
    // joins m_files inside the loop, a second copy of it in the same choice is caught by the test
    // above.
    if (AddFileRows(m_rows.size(), full, m_mode) == 0) continue;
    m_files.push_back(full);
    ++taken;
  }
  Resort();
  return taken;
}

bool CCatalogueFileList::DeleteRows(const std::vector<int32_t>& selectedRows, bool& askBeforeRemoval,
                                    const RemovalQuestion& ask) {
  std::vector<int32_t> selection = selectedRows;
  // Sorting makes the question name the files in the order in which the list shows them, whatever
  // order the rows were selected in.
  std::sort(selection.begin(), selection.end());
  std::vector<std::wstring> paths;
  for (int32_t index : selection) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) continue;
    const std::wstring& path = m_rows[static_cast<std::size_t>(index)].path;
    // Several rows can belong to one file: selecting three entries of the same catalogue gives one
    // path here. The path is copied, since the rows it comes from are erased below.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
  if (paths.empty()) return false;
  if (m_mode == CatalogueMode::Contents && askBeforeRemoval) {
    bool dontAskAgain = false;
    // Without a question callback the answer counts as a refusal, so nothing is removed.
    const bool ok = ask ? ask(paths, dontAskAgain) : false;
    askBeforeRemoval = !dontAskAgain;
    if (!ok) return false;
  }
  std::erase_if(m_rows, [&](const CatalogueRow& row) {
    return std::find(paths.begin(), paths.end(), row.path) != paths.end();
  });
  for (const std::wstring& path : paths) {
    const auto it = std::find(m_files.begin(), m_files.end(), path);
    if (it != m_files.end()) m_files.erase(it);
  }
  return true;
}

void CCatalogueFileList::SetMode(CatalogueMode mode) {
  m_mode = mode;
  m_rows.clear();
  for (const std::wstring& path : m_files) AddFileRows(m_rows.size(), path, m_mode);
  Resort();
}

void CCatalogueFileList::SortBy(int32_t column, bool descending) {
  // A column other than 0 or 1 becomes -1, which keeps the index into the two texts of a row
  // within range.
  m_sortColumn = column == 0 || column == 1 ? column : -1;
  m_sortDescending = descending;
  Resort();
}

void CCatalogueFileList::Resort() {
  // Without a sort column the rows stay as they are; switching sorting off does not bring back the
  // order of the files.
  if (m_sortColumn < 0) return;
  const auto column = static_cast<std::size_t>(m_sortColumn);
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CatalogueRow& a, const CatalogueRow& b) {
    // Descending order swaps the operands instead of negating the result. Equal texts then still
    // compare as not less, as stable_sort requires, and keep their relative order.
    return m_sortDescending ? b.text[column] < a.text[column] : a.text[column] < b.text[column];
  });
}

}  // namespace dw::dialogs
