#pragma once
// The list dialog's rules without a window: an ordered list of texts (as a rule full paths of
// setting files) edited by add, delete, delete all, up and down, with the enable rule of each
// command and the edited flag that tells the caller whether anything was done to it.
//
// A file already listed is not added again: "already listed" means the same file on disk
// (std::filesystem::equivalent), never a case-blind comparison of paths.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::dialogs {

class CListEditRules {
 public:
  explicit CListEditRules(std::vector<std::wstring> entries = {}) : m_entries(std::move(entries)) {}

  const std::vector<std::wstring>& Entries() const { return m_entries; }
  const std::vector<int32_t>& Selection() const { return m_selection; }
  bool IsEdit() const { return m_bEdit; }
  void SetEditFlg(bool edit) { m_bEdit = edit; }
  void Select(std::vector<int32_t> indexes);

  bool CanDelete() const { return !m_entries.empty() && !m_selection.empty(); }
  bool CanDeleteAll() const { return !m_entries.empty(); }
  bool CanMoveUp() const { return m_selection.size() == 1 && m_selection[0] > 0; }
  bool CanMoveDown() const {
    return m_selection.size() == 1 && m_selection[0] + 1 < static_cast<int32_t>(m_entries.size());
  }

  // The entries an add function returned replace the list (when there are any).
  void ReplaceEntries(std::vector<std::wstring> entries);
  // Appends each existing file that is not listed yet; the number appended.
  int32_t AddFiles(const std::vector<std::wstring>& paths);
  void DeleteSelected();
  void DeleteAll();
  // Moves the one selected entry and keeps it selected.
  bool MoveUp();
  bool MoveDown();

 private:
  std::vector<std::wstring> m_entries;
  std::vector<int32_t> m_selection;  // ascending
  bool m_bEdit = false;
};

}  // namespace dw::dialogs
