// The grid view display item settings without the toolkit: shown and offered columns per grid kind.
#include "app/shell/model/grid_display_items.h"

#include <algorithm>

#include "app/shell/model/shell_strings.h"
#include "base/files/message_box.h"

namespace dw::shell {

namespace {

// Edits copies of the column settings as two lists, the displayed columns in order and the hidden
// ones sorted by text. List items carry an index into the current view's full table. Add and
// Delete set the show flag in the copy at once, while a new order lives only in the lists until
// ApplyView rewrites the table. SelectView and Finish call ApplyView when something was modified,
// and CopyTablesBack then carries the copies into the caller's map. The lists stay empty until
// Open or SelectView fills them.
GridItemTextSource& TextSource() {
  static GridItemTextSource source;
  return source;
}

}  // namespace

void SetGridItemTextSource(GridItemTextSource source) { TextSource() = std::move(source); }

// Tries the installed lookup, then the kinds' built-in names, then the bare number. Without a
// lookup 2610 gives "Route View" and 2005 gives "#2005".
std::wstring GridItemText(int32_t id) {
  if (TextSource()) {
    std::wstring text = TextSource()(id);
    if (!text.empty()) return text;
  }
  for (const GridKind& kind : GridKinds()) {
    if (kind.gridId == id) return kind.name;
  }
  return L"#" + std::to_wstring(id);
}

CGridDisplayItems::CGridDisplayItems(const CGridColumnSettingMap& settings, bool inputCoord, TextOf textOf)
    : m_inputCoord(inputCoord), m_textOf(std::move(textOf)) {
  for (const auto& [gridId, setting] : settings) {
    // A null setting gets neither a copy nor a view, so every entry of m_views has its copy and
    // Shown can find it.
    if (!setting) continue;
    m_copies.emplace(gridId, CGridColumnSetting(gridId, DuplicateColAttributes(setting->GetColumns())));
    m_views.push_back({gridId, m_textOf(gridId)});
  }
  // Views with equal names keep the order of their ids, because the map was walked by id.
  std::stable_sort(m_views.begin(), m_views.end(), [](const View& a, const View& b) { return a.name < b.name; });
  m_messagePending = {{kRouteViewGridId, true}, {kRouteAreaViewGridId, true}};
}

int32_t CGridDisplayItems::IndexOfGrid(int32_t gridId) const {
  for (size_t i = 0; i < m_views.size(); ++i) {
    if (m_views[i].gridId == gridId) return static_cast<int32_t>(i);
  }
  return -1;
}

// Throws std::out_of_range when there are no views, so Open, Reset and Finish test for that before
// they get here.
CGridColumnSetting& CGridDisplayItems::Shown() { return m_copies.at(m_views.at(m_viewIndex).gridId); }

// A withheld coordinate column appears in neither list but stays in the full table; ApplyView has
// to carry it over.
bool CGridDisplayItems::Offered(const _COLATTRIBUTE& column) const {
  return m_inputCoord || (column.headingId != kSpanXHeading && column.headingId != kSpanYHeading);
}

// Equal texts go after those already present, so columns with the same heading keep their table
// order. The inserted item becomes the selection.
void CGridDisplayItems::InsertDisplayable(Item item) {
  auto at = std::upper_bound(m_displayable.begin(), m_displayable.end(), item,
                             [](const Item& a, const Item& b) { return a.text < b.text; });
  // Taken before the insert, which may invalidate the iterator.
  m_displayableSel = static_cast<int32_t>(at - m_displayable.begin());
  m_displayable.insert(at, std::move(item));
}

void CGridDisplayItems::ShowColumns() {
  m_displayed.clear();
  m_displayable.clear();
  const auto& table = Shown().GetColumns();
  for (size_t i = 0; i < table.size(); ++i) {
    if (!Offered(table[i])) continue;
    // The item remembers its table index, not its list position: with columns 0 and 2 shown and 1
    // hidden, the displayed items hold 0 and 2.
    Item item{static_cast<int32_t>(i), m_textOf(table[i].headingId)};
    if (table[i].show) {
      m_displayed.push_back(std::move(item));
    } else {
      InsertDisplayable(std::move(item));
    }
  }
}

void CGridDisplayItems::SelectFirst() {
  m_displayedSel = m_displayed.empty() ? -1 : 0;
  m_displayableSel = m_displayable.empty() ? -1 : 0;
}

void CGridDisplayItems::Open(int32_t viewIndex) {
  if (m_views.empty()) return;
  // An index of -1, as IndexOfGrid gives for an unknown kind, opens the first view.
  m_viewIndex = std::clamp(viewIndex, 0, GetViewCount() - 1);
  ShowColumns();
  SelectFirst();
  m_modified = false;
}

void CGridDisplayItems::SelectView(int32_t viewIndex) {
  if (viewIndex < 0 || viewIndex >= GetViewCount()) return;
  // Must run before m_viewIndex changes, since ApplyView works on the view that Shown finds
  // through that index.
  if (m_modified) ApplyView();
  m_viewIndex = viewIndex;
  ShowColumns();
  SelectFirst();
  const int32_t gridId = GetGridId(viewIndex);
  // Each of the two route grids has its own flag, so each brings the message once. Open leaves the
  // flags alone.
  if (auto pending = m_messagePending.find(gridId); pending != m_messagePending.end() && pending->second) {
    ShowMessage(LoadShellString(IDS_ROUTE_COLUMNS_FIXED), LoadShellString(IDS_INFORMATION), MB_OK | MB_ICONINFORMATION);
    pending->second = false;
  }
  m_modified = false;
}

bool CGridDisplayItems::CanDelete() const {
  // Asking for two displayed columns keeps at least one in the view after a delete.
  if (m_displayed.size() < 2 || m_displayedSel < 0 || m_displayedSel >= static_cast<int32_t>(m_displayed.size())) {
    return false;
  }
  const int32_t gridId = m_views.at(m_viewIndex).gridId;
  // In the route grids the route number and connecting route columns can't be removed; the heading
  // is looked up in the copy through the item's table index.
  if (gridId == kRouteViewGridId || gridId == kRouteAreaViewGridId) {
    const int32_t heading = m_copies.at(gridId).GetColumns().at(m_displayed[m_displayedSel].column).headingId;
    if (heading == kRouteNumberHeading || heading == kConnectingRouteHeading) return false;
  }
  return true;
}

void CGridDisplayItems::Add() {
  if (m_displayableSel < 0 || m_displayableSel >= static_cast<int32_t>(m_displayable.size())) return;
  Item item = std::move(m_displayable[m_displayableSel]);
  m_displayable.erase(m_displayable.begin() + m_displayableSel);
  // The selection stays at the same position, or moves to the new last item when the last one was
  // taken.
  m_displayableSel = m_displayable.empty() ? -1 : std::min(m_displayableSel, static_cast<int32_t>(m_displayable.size()) - 1);
  // The column goes below the selected one, or to the top without a valid selection. With position
  // 1 selected it lands at 2 and is selected there.
  int32_t at = 0;
  if (m_displayedSel >= 0 && m_displayedSel < static_cast<int32_t>(m_displayed.size())) at = m_displayedSel + 1;
  Shown().GetColumns().at(item.column).show = 1;
  m_displayed.insert(m_displayed.begin() + at, std::move(item));
  m_displayedSel = at;
  m_modified = true;
}

void CGridDisplayItems::Delete() {
  if (!CanDelete()) return;
  Item item = std::move(m_displayed[m_displayedSel]);
  m_displayed.erase(m_displayed.begin() + m_displayedSel);
  // The list can't be empty here because CanDelete asked for two items, so this never becomes -1.
  m_displayedSel = std::min(m_displayedSel, static_cast<int32_t>(m_displayed.size()) - 1);
  Shown().GetColumns().at(item.column).show = 0;
  InsertDisplayable(std::move(item));
  m_modified = true;
}

void CGridDisplayItems::Up() {
  // CanUp tests only the lower bound, so the upper one is tested here. The swap changes the list
  // alone; the table follows in ApplyView.
  if (!CanUp() || m_displayedSel >= static_cast<int32_t>(m_displayed.size())) return;
  std::swap(m_displayed[m_displayedSel], m_displayed[m_displayedSel - 1]);
  --m_displayedSel;
  m_modified = true;
}

void CGridDisplayItems::Down() {
  if (!CanDown()) return;
  std::swap(m_displayed[m_displayedSel], m_displayed[m_displayedSel + 1]);
  ++m_displayedSel;
  m_modified = true;
}

void CGridDisplayItems::Reset() {
  if (m_views.empty()) return;
  // The whole default table, so that a stored table of another length can't leave stale entries.
  CGridColumnSetting& shown = Shown();
  shown.GetColumns() = DefaultColumnTable(shown.GetGridId());
  ShowColumns();
  SelectFirst();
  // Makes SelectView or Finish run ApplyView, which also rebuilds the copy's visible columns from
  // the default table.
  m_modified = true;
}

void CGridDisplayItems::ApplyView() {
  CGridColumnSetting& shown = Shown();
  // A copy of the old table, because the items' indexes refer to its order while the new one is
  // put together.
  const std::vector<_COLATTRIBUTE> full = shown.GetColumns();
  std::vector<_COLATTRIBUTE> table;
  table.reserve(full.size());
  // Displayed columns come first, then the hidden ones by text. If C stands before A in the
  // displayed list and B is hidden, the table A, B, C becomes C, A, B.
  for (const Item& item : m_displayed) table.push_back(full.at(item.column));
  for (const Item& item : m_displayable) table.push_back(full.at(item.column));
  // A shorter result means that coordinate columns were withheld from the lists; they are put at
  // the end so that they aren't lost.
  if (table.size() < full.size()) {
    for (const _COLATTRIBUTE& column : full) {
      if (!Offered(column)) table.push_back(column);
    }
  }
  shown.GetColumns() = std::move(table);
  shown.BuildVisibleColumns();
  // The lists now stand for the new table's order.
  ShowColumns();
}

void CGridDisplayItems::Finish() {
  if (!m_modified || m_views.empty()) return;
  const int32_t displayedSel = m_displayedSel;
  ApplyView();
  m_displayedSel = displayedSel;
  m_modified = false;
  ShowMessage(LoadShellString(IDS_DISPLAY_ITEMS_NEXT_OPEN), LoadShellString(IDS_INFORMATION),
              MB_OK | MB_ICONINFORMATION);
}

const CGridColumnSetting* CGridDisplayItems::GetCopy(int32_t gridId) const {
  auto it = m_copies.find(gridId);
  return it == m_copies.end() ? nullptr : &it->second;
}

void CGridDisplayItems::CopyTablesBack(CGridColumnSettingMap& settings) const {
  for (const auto& [gridId, copy] : m_copies) {
    auto it = settings.find(gridId);
    if (it == settings.end() || !it->second) continue;
    // The views rebuild their visible columns when they are next opened.
    it->second->GetColumns() = DuplicateColAttributes(copy.GetColumns());
  }
}

}  // namespace dw::shell
