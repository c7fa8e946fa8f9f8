#pragma once
// The information bands' format text without a window: the object kinds whose macros a band
// can refer to, the registry key of its text history, and the macro picker's rows, column sort
// and placeholder insertion.
#include <cstdint>
#include <string>
#include <vector>

#include "keeper/macros/macro_manager.h"
#include "records/base/object_types.h"

namespace dw::layouter {

// Span information (48): span, project, web, route, section, node; manhole information (47):
// node, project, web, route, span. Empty for any other kind.
std::vector<objectdata::OBJECTTYPE> MacroObjectKinds(int32_t bandKind);

// The dialog-data key, "\" and the dialog name, and "\" and the caption when there is one: each
// band, and each language, keeps its own history.
std::wstring MacroHistoryKey(const std::wstring& dialogDataKey, const std::wstring& dialogName,
                             const std::wstring& caption);

struct MacroRow {
  std::wstring macro, objectName, description;
  size_t index = 0;  // of the description in the manager's list
};

class CMacroPickerModel {
 public:
  // The rows of the manager's catalogue, in its order.
  void Load(const XRCMacroManager& manager);
  // A click on the column: descending when it shows ascending, otherwise ascending; rows
  // compared by that column's text exactly, case-sensitively.
  void ClickColumn(int32_t column);
  const std::vector<MacroRow>& Rows() const { return m_rows; }
  int32_t SortColumn() const { return m_column; }  // -1: not sorted
  bool IsAscending() const { return m_ascending; }

  // The text with [from, to) replaced by the placeholder; caret: where the caret goes after it.
  static std::wstring Insert(const std::wstring& text, size_t from, size_t to, const std::wstring& placeholder,
                             size_t& caret);

 private:
  std::vector<MacroRow> m_rows;
  int32_t m_column = -1;
  bool m_ascending = true;
};

}  // namespace dw::layouter
