// The Select Layout dialog without the toolkit: the named layouts of one kind and the edits applied
// after OK.
#include "app/shell/model/select_layout_rules.h"

#include <algorithm>

#include "app/shell/model/layout_name_rules.h"

namespace dw::shell {

namespace {

// Compares stored names, not shown ones. The check layout "CHKPROFILE" is left out here and tested
// separately in IsProtected.
bool IsDefaultName(const std::wstring& name) {
  return name == L"DEFSHEET" || name == L"DEFVOLC" || name == L"OUTPROFILE";
}

}  // namespace

CSelectLayoutList::CSelectLayoutList(std::vector<dw::doc::CSelectLayoutData> entries, std::wstring current,
                                     int32_t mode)
    : m_entries(std::move(entries)), m_current(std::move(current)), m_mode(mode) {
  Rebuild();
  // Needs Rebuild first, since EntryOf goes through m_itemEntries. The current name is a stored
  // name; one passed in is kept even if no entry has it.
  if (m_current.empty() && !m_items.empty()) m_current = EntryOf(0).m_name;
}

std::wstring CSelectLayoutList::ShownName(const std::wstring& name) { return ShownLayoutName(name); }

// Refreshes the two parallel arrays: m_items[i] is the shown text of m_entries[m_itemEntries[i]].
// Every change to m_entries must be followed by this call, or item numbers point at the wrong
// entries.
void CSelectLayoutList::Rebuild() {
  std::vector<std::size_t> live;
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (!m_entries[i].m_deleted) live.push_back(i);
  // Sorts indices, so m_entries keeps its own order for GetLayoutDataArray. Entries with equal
  // shown names stay in entry order.
  std::stable_sort(live.begin(), live.end(), [&](std::size_t a, std::size_t b) {
    return ShownName(m_entries[a].m_name) < ShownName(m_entries[b].m_name);
  });
  m_itemEntries = live;
  m_items.clear();
  for (const std::size_t i : live) m_items.push_back(ShownName(m_entries[i].m_name));
}

// The first match wins, so the result identifies an entry only while shown names are unique.
int32_t CSelectLayoutList::FindItem(const std::wstring& name) const {
  const std::wstring shown = ShownName(name);
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i] == shown) return static_cast<int32_t>(i);
  return -1;
}

std::wstring CSelectLayoutList::GetTitle() const {
  static constexpr uint32_t kTitles[] = {IDS_SELECT_FLOW_REPORT_LAYOUT, IDS_SELECT_LEDGER_LAYOUT,
                                         IDS_SELECT_LONGITUDINAL_LAYOUT};
  return m_mode >= 0 && m_mode <= 2 ? LoadLayoutNameString(kTitles[m_mode]) : std::wstring();
}

// Any mode other than 0 and 1 gives "OUTPROFILE", whereas GetTitle gives an empty title outside 0
// to 2.
std::wstring CSelectLayoutList::DefaultName() const {
  return m_mode == 0 ? L"DEFSHEET" : m_mode == 1 ? L"DEFVOLC" : L"OUTPROFILE";
}

// An id of 0 marks an entry not yet stored, which stays editable whatever its name.
bool CSelectLayoutList::IsProtected(const dw::doc::CSelectLayoutData& entry) const {
  return entry.m_id != 0 && (IsDefaultName(entry.m_name) || entry.m_name == L"CHKPROFILE");
}

bool CSelectLayoutList::Choose(int32_t item) {
  if (item < 0 || item >= static_cast<int32_t>(m_items.size())) {
    m_current = DefaultName();
    return false;
  }
  m_current = EntryOf(static_cast<std::size_t>(item)).m_name;
  return true;
}

int32_t CSelectLayoutList::Add(const std::wstring& name) {
  dw::doc::CSelectLayoutData entry;
  entry.m_name = name;
  m_entries.push_back(entry);
  Rebuild();
  return FindItem(name);
}

// The last remaining item can't be deleted, so the list never becomes empty this way.
bool CSelectLayoutList::CanDelete(int32_t item) const {
  if (item < 0 || item >= static_cast<int32_t>(m_items.size()) || m_items.size() <= 1) return false;
  return !IsProtected(EntryOf(static_cast<std::size_t>(item)));
}

int32_t CSelectLayoutList::Delete(int32_t item) {
  if (!CanDelete(item)) return item;
  const std::size_t index = m_itemEntries[static_cast<std::size_t>(item)];
  // Copied because the entry may be erased below, while the name is still compared with m_current
  // afterwards.
  const std::wstring removed = m_entries[index].m_name;
  if (m_entries[index].m_id != 0)
    m_entries[index].m_deleted = true;
  else
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
  Rebuild();
  // Selects the item that moved into the gap, or the new last one: deleting item 2 of three gives
  // min(2, 1) = 1.
  const int32_t next = std::min(item, static_cast<int32_t>(m_items.size()) - 1);
  if (removed == m_current && next >= 0) m_current = EntryOf(static_cast<std::size_t>(next)).m_name;
  return next;
}

int32_t CSelectLayoutList::Clone(int32_t source, const std::wstring& name) {
  if (source < 0 || source >= static_cast<int32_t>(m_items.size())) return -1;
  // A copy by value, as push_back may reallocate m_entries. m_sourceId must be set before m_id is
  // cleared: cloning stored layout 7 gives source 7, and cloning that clone keeps 7.
  dw::doc::CSelectLayoutData copy = EntryOf(static_cast<std::size_t>(source));
  // An unsaved source has no rows of its own: the copy takes the stored layout it copies.
  copy.m_sourceId = copy.m_id != 0 ? copy.m_id : copy.m_sourceId;
  copy.m_id = 0;
  copy.m_name = name;
  copy.m_deleted = false;
  copy.m_renamed = false;
  m_entries.push_back(copy);
  Rebuild();
  return FindItem(name);
}

bool CSelectLayoutList::CanRename(int32_t item) const {
  return item >= 0 && item < static_cast<int32_t>(m_items.size()) && !IsProtected(EntryOf(static_cast<std::size_t>(item)));
}

int32_t CSelectLayoutList::Rename(int32_t item, const std::wstring& name) {
  if (!CanRename(item)) return item;
  dw::doc::CSelectLayoutData& entry = m_entries[m_itemEntries[static_cast<std::size_t>(item)]];
  if (entry.m_name == name) return item;
  // Must run before the entry's name is overwritten, or the old name could no longer be matched
  // and the current choice would be lost.
  if (entry.m_name == m_current) m_current = name;
  entry.m_name = name;
  // Only stored layouts are flagged; an unsaved one simply carries its new name.
  if (entry.m_id != 0) entry.m_renamed = true;
  Rebuild();
  return FindItem(name);
}

std::vector<std::wstring> CSelectLayoutList::NamesExcept(int32_t except) const {
  std::vector<std::wstring> names;
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (static_cast<int32_t>(i) != except) names.push_back(m_items[i]);
  return names;
}

}  // namespace dw::shell
