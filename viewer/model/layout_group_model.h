#pragma once
// The layout-group dialog's work without its window: the groups listed by name (never the
// quick-check group), New copying the current group's rows into a new group, Delete held back
// until OK, and OK making the chosen name the project's current group.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keeper/store/object_manager.h"

namespace dw::viewer {

// Whether Layout, Layout Group and Refresh may run.
bool RvLayoutCommandsEnabled(bool quickCheck, const std::wstring& path);

class CPaRangModel {
 public:
  using Warn = std::function<void(uint32_t textId)>;
  enum class NewResult { kAdded, kCancelled, kRefused, kFailed };

  explicit CPaRangModel(CObjectManager* store) : m_store(store) {}
  void SetWarn(Warn warn) { m_warn = std::move(warn); }

  // The preparation before the dialog: the current group is there (or made when the store has
  // none); false with 1042 told otherwise, and false without a project.
  bool Prepare();
  // The list and the current name as the dialog opens.
  void Init();

  const std::vector<std::wstring>& Names() const { return m_names; }
  int Selected() const { return m_selected; }
  void Select(int index) { m_selected = index; }
  const std::wstring& CurrentName() const { return m_current; }
  const std::vector<int32_t>& PendingDeletions() const { return m_pending; }

  // New with the name the name dialog gave (null: the name dialog was cancelled).
  NewResult New(const std::wstring* name);
  bool CanDelete() const;
  void Delete();
  void SetCurrentFromSelection();
  // False keeps the dialog open (no group of the current name).
  bool Ok();

 private:
  int32_t FirstGroupNamed(const std::wstring& name) const;
  void Tell(uint32_t id) const {
    if (m_warn) m_warn(id);
  }

  CObjectManager* m_store;
  std::vector<std::wstring> m_names;
  std::wstring m_current;
  std::vector<int32_t> m_pending;
  int m_selected = -1;
  Warn m_warn;
};

}  // namespace dw::viewer
