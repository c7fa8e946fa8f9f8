// The list dialog's rules without a window: add, delete, delete all, up and down, with their enable
// rules.
#include "app/dialogs/list_edit_rules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/dialogs/catalogue_file_list.h"
#include "base/files/path_text.h"

namespace dw::dialogs {

// Edits an ordered list of file paths together with a selection of indexes into it, and marks the
// list as edited whenever an operation goes through. The selection is kept in range, ascending and
// free of duplicates, and the other operations rely on that. Deleting or replacing entries clears
// it, while moving an entry lets it follow.
void CListEditRules::Select(std::vector<int32_t> indexes) {
  std::erase_if(indexes, [&](int32_t i) { return i < 0 || i >= static_cast<int32_t>(m_entries.size()); });
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  m_selection = std::move(indexes);
}

void CListEditRules::ReplaceEntries(std::vector<std::wstring> entries) {
  // An empty list is ignored and does not clear the entries; DeleteAll is the way to do that.
  if (entries.empty()) return;
  m_entries = std::move(entries);
  m_selection.clear();
  m_bEdit = true;
}

int32_t CListEditRules::AddFiles(const std::vector<std::wstring>& paths) {
  int32_t added = 0;
  for (const std::wstring& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(PathFromText(path), error)) continue;
    const std::wstring full = TextFromPath(std::filesystem::absolute(PathFromText(path), error).lexically_normal());
    if (error) continue;
    const bool listed = std::any_of(m_entries.begin(), m_entries.end(),
                                    [&](const std::wstring& entry) { return IsSameCatalogueFile(entry, full); });
    if (listed) continue;
    m_entries.push_back(full);
    m_bEdit = true;
    ++added;
  }
  return added;
}

void CListEditRules::DeleteSelected() {
  if (!CanDelete()) return;
  // Deletion runs from the highest index down, so the indexes still to come stay valid. With A B C
  // D and selection 1, 3, D goes first and then B, leaving A C.
  for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
    m_entries.erase(m_entries.begin() + *it);
  m_selection.clear();
  m_bEdit = true;
}

void CListEditRules::DeleteAll() {
  m_entries.clear();
  m_selection.clear();
  m_bEdit = true;
}

bool CListEditRules::MoveUp() {
  if (!CanMoveUp()) return false;
  // CanMoveUp must have ruled out an empty selection and index 0, since both this read and at - 1
  // depend on it.
  const int32_t at = m_selection[0];
  std::swap(m_entries[static_cast<std::size_t>(at - 1)], m_entries[static_cast<std::size_t>(at)]);
  m_selection = {at - 1};
  m_bEdit = true;
  return true;
}

bool CListEditRules::MoveDown() {
  if (!CanMoveDown()) return false;
  const int32_t at = m_selection[0];
  std::swap(m_entries[static_cast<std::size_t>(at)], m_entries[static_cast<std::size_t>(at + 1)]);
  m_selection = {at + 1};
  m_bEdit = true;
  return true;
}

}  // namespace dw::dialogs
