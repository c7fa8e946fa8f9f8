// The information bands' format text without a window: macro kinds, text history and the picker's
// rows.
#include "layouter/model/macro_picker_model.h"

#include <algorithm>

namespace dw::layouter {

// Supplies the macro picker with object kinds, a history key, sortable rows and placeholder
// insertion. Load takes over the manager's items in their order and clears the sort; column clicks
// then reorder the rows in place, while each row's index still points to its item in the manager's
// list.
std::vector<objectdata::OBJECTTYPE> MacroObjectKinds(int32_t bandKind) {
  using namespace objectdata;
  const auto kind = [](int32_t n) { return static_cast<OBJECTTYPE>(n); };
  if (bandKind == 48) return {kind(2), kind(0), kind(4), kind(3), kind(6), kind(1)};
  if (bandKind == 47) return {kind(1), kind(0), kind(4), kind(3), kind(2)};
  return {};
}

std::wstring MacroHistoryKey(const std::wstring& dialogDataKey, const std::wstring& dialogName,
                             const std::wstring& caption) {
  std::wstring key = dialogDataKey + L"\\" + dialogName;
  if (!caption.empty()) key += L"\\" + caption;
  return key;
}

void CMacroPickerModel::Load(const XRCMacroManager& manager) {
  XRCMacroItemArray items;
  manager.GetUIInfo(items);
  m_rows.clear();
  for (size_t i = 0; i < items.size(); ++i)
    m_rows.push_back({items[i].GetMacro(), items[i].GetObjectName(), items[i].GetDesc(), i});
  m_column = -1;
  m_ascending = true;
}

void CMacroPickerModel::ClickColumn(int32_t column) {
  if (column < 0 || column > 2) return;
  // Three clicks on one column give ascending, descending, ascending.
  m_ascending = !(column == m_column && m_ascending);
  m_column = column;
  const auto text = [column](const MacroRow& row) -> const std::wstring& {
    return column == 0 ? row.macro : column == 1 ? row.objectName : row.description;
  };
  // Ties keep their previous order, so an earlier sort by another column still shows within them.
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const MacroRow& a, const MacroRow& b) {
    return m_ascending ? text(a) < text(b) : text(b) < text(a);
  });
}

std::wstring CMacroPickerModel::Insert(const std::wstring& text, size_t from, size_t to,
                                       const std::wstring& placeholder, size_t& caret) {
  // Clamped first, as the next line needs from within the text: in "abc", 5 and 1 both become 3
  // and the placeholder is appended.
  from = std::min(from, text.size());
  to = std::clamp(to, from, text.size());
  caret = from + placeholder.size();
  return text.substr(0, from) + placeholder + text.substr(to);
}

}  // namespace dw::layouter
