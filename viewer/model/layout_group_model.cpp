// The viewer's layout-group dialog's work without its window: list, New, Delete and OK.
#include "viewer/model/layout_group_model.h"

#include <algorithm>

#include "base/text/number_text.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

// Backs a dialog that lists the store's layout groups, adds and deletes them and picks the
// project's current one; a small predicate also tells when layout commands may run. Prepare comes
// first, then Init fills the names, the current name and the selection that the editing calls
// share. New writes to the store at once, while Delete only queues ids, which Ok later removes
// with their areas and rows. The current group is kept as a name and turned into an id when one is
// needed.
bool RvLayoutCommandsEnabled(bool quickCheck, const std::wstring& path) { return !quickCheck && !path.empty(); }

// The first match in the store's list order wins, and 0 means no match. The comparison is exact,
// unlike the looser SameTypedName that New uses to refuse a name.
int32_t CPaRangModel::FirstGroupNamed(const std::wstring& name) const {
  dw::IdList groups;
  if (!m_store->GetProfilearangIdList(groups)) return 0;
  for (int32_t id : groups) {
    const CProfilearang* g = m_store->GetProfilearangObjectOriginal(id);
    if (g && g->GetSubAttribute(L"parangname") == name) return id;
  }
  return 0;
}

bool CPaRangModel::Prepare() {
  const CProject* project = m_store ? m_store->GetProjectObjectOriginal() : nullptr;
  if (!project) return false;
  std::wstring name = project->GetSubAttribute(L"curparangname");
  if (name.empty()) name = kOutputGroupName;
  dw::IdList groups;
  // Only a store without groups gets one made. Where groups exist but none has the wanted name,
  // the user is told and nothing is created.
  if (m_store->GetProfilearangIdList(groups) && !groups.empty()) {
    if (FirstGroupNamed(name) > 0) return true;
    Tell(IDS_PLACEMENT_FAILED);
    return false;
  }
  int32_t id = 0;
  if (m_store->CreateProfilearang({CKeyValue(L"parangname", kOutputGroupName)}, &id)) return true;
  Tell(IDS_PLACEMENT_FAILED);
  return false;
}

void CPaRangModel::Init() {
  const CProject* project = m_store->GetProjectObjectOriginal();
  m_current = project ? project->GetSubAttribute(L"curparangname") : std::wstring();
  // No name stored: the pages are built from the output group (and the preparation made sure
  // there is one), so that group is the current one here too.
  if (m_current.empty()) m_current = kOutputGroupName;
  m_names.clear();
  // Drops deletions queued in an earlier opening that never reached Ok.
  m_pending.clear();
  dw::IdList groups;
  m_store->GetProfilearangIdList(groups);
  for (int32_t id : groups) {
    const CProfilearang* g = m_store->GetProfilearangObjectOriginal(id);
    const std::wstring name = g ? g->GetSubAttribute(L"parangname") : std::wstring();
    // An id without an object is listed under an empty name. Such an entry can be selected, but
    // CanDelete and Delete both refuse it.
    if (name != kCheckGroupName) m_names.push_back(name);
  }
  const auto it = std::find(m_names.begin(), m_names.end(), m_current);
  // With names A, B, C and current C the selection is 2; a current name that is not listed gives
  // 0, and an empty list gives -1.
  m_selected = m_names.empty() ? -1 : it == m_names.end() ? 0 : static_cast<int>(it - m_names.begin());
}

CPaRangModel::NewResult CPaRangModel::New(const std::wstring* name) {
  if (!name) return NewResult::kCancelled;
  // A name that reads as another group's (full-width digits and letters as ASCII) is in use; the
  // new group keeps the name as typed.
  bool taken = SameTypedName(*name, kCheckGroupName);
  dw::IdList groups;
  if (!taken && m_store->GetProfilearangIdList(groups)) {
    // The store is searched rather than m_names, so a group queued for deletion still blocks its
    // name until Ok has run.
    taken = std::any_of(groups.begin(), groups.end(), [this, name](int32_t id) {
      const CProfilearang* g = m_store->GetProfilearangObjectOriginal(id);
      return g != nullptr && SameTypedName(g->GetSubAttribute(L"parangname"), *name);
    });
  }
  if (taken) {
    Tell(IDS_GROUP_NAME_IN_USE);
    return NewResult::kRefused;
  }
  // Looked up before the create. If no group bears m_current and the new one is given that very
  // name, a later lookup would find the new group and copy it onto itself. With 0 the new group
  // simply starts without rows.
  const int32_t current = FirstGroupNamed(m_current);
  int32_t created = 0;
  if (!m_store->CreateProfilearang({CKeyValue(L"parangname", *name)}, &created)) {
    Tell(IDS_PLACEMENT_FAILED);
    return NewResult::kFailed;
  }
  if (current != 0) {
    dw::IdList rows;
    m_store->GetProfilelayoutIdList(current, rows);
    for (int32_t id : rows) {
      const CProfilelayout* row = m_store->GetProfilelayoutObjectOriginal(id);
      int32_t copy = 0;
      if (!row || !m_store->CreateProfilelayout(created, {}, &copy)) {
        Tell(IDS_PLACEMENT_FAILED);
        return NewResult::kFailed;
      }
      m_store->GetProfilelayoutObjectOriginal(copy)->SetSubAttribute(row->GetSubAttribute());
    }
  }
  m_names.push_back(*name);
  m_selected = static_cast<int>(m_names.size()) - 1;
  // The new group is now both selected and current, so CanDelete answers false for it.
  m_current = *name;
  return NewResult::kAdded;
}

// Keeping the current group out of deletion keeps Ok's result usable. Delete does not compare with
// m_current itself, so a caller has to ask here first.
bool CPaRangModel::CanDelete() const {
  return m_selected >= 0 && m_selected < static_cast<int>(m_names.size()) && !m_names[m_selected].empty() &&
         m_names[m_selected] != m_current;
}

void CPaRangModel::Delete() {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_names.size()) || m_names[m_selected].empty()) return;
  const int32_t id = FirstGroupNamed(m_names[m_selected]);
  if (id == 0) return;
  m_pending.push_back(id);
  m_names.erase(m_names.begin() + m_selected);
  m_selected = m_names.empty() ? -1 : 0;
}

void CPaRangModel::SetCurrentFromSelection() {
  if (m_selected >= 0 && m_selected < static_cast<int>(m_names.size())) m_current = m_names[m_selected];
}

bool CPaRangModel::Ok() {
  // Tested before anything is written, so a false answer leaves the project and the queued
  // deletions as they were.
  if (FirstGroupNamed(m_current) == 0) return false;
  if (CProject* project = m_store->GetProjectObjectOriginal()) project->WriteSubAttribute(L"curparangname", m_current);
  for (int32_t group : m_pending) {
    // Areas and rows are found through the group's id, so they are removed before the group
    // itself.
    dw::IdList areas, rows;
    m_store->GetProfileareaIdList(group, areas);
    for (int32_t id : areas) m_store->DeleteProfileareaObject(id);
    m_store->GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows) m_store->DeleteProfilelayoutObject(id);
    m_store->DeleteProfilearangObject(group);
  }
  // Without this a second Ok would delete the same ids again.
  m_pending.clear();
  return true;
}

}  // namespace dw::viewer
