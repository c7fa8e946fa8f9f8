#pragma once
// In-place sorts of record lists by a numeric attribute (quicksort on the middle element; not
// stable), and the command-state query's rule over a described user-interface element.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CPipeObject;

namespace dw::shell {

// Elements first..last (inclusive) by the integer attribute "order" (0 when absent). A range
// of fewer than two elements, or one outside the list, is left alone.
void SortObListByOrder(std::list<CPipeObject*>& records, int32_t first, int32_t last);
// Elements first..last by the decimal value of "spno" (0 when absent or no number).
void SortObArrayBySpanNo(std::vector<CPipeObject*>& records, int32_t first, int32_t last);

// What a command-update object stands for, as the toolkit layer finds it.
struct CmdUIElement {
  enum Kind { Unknown = 0, MenuItem = 1, ToolbarButton = 2, Ribbon = 3 };
  Kind kind = Unknown;
  bool found = false;  // a ribbon button or toolbar button with the command exists
  std::wstring text;   // menu string or ribbon label
  bool checked = false;
  bool disabled = false;
};
struct CmdUIItemInfo {
  int32_t kind = 0;
  bool checked = false;
  bool enabled = false;
  std::wstring text;
};
// Menu: text and checked, enabled stays 0. Ribbon: label, checked, enabled unless disabled
// (all cleared when no button). Toolbar: checked and enabled, no text. Otherwise 0.
CmdUIItemInfo GetCmdUIItemInfo(const CmdUIElement& element);

}  // namespace dw::shell
