#pragma once
// The rules of two small dialogs, without the toolkit: the name dialog for a new layout or
// range-data setting (a proposal from a stem, and the refusal of empty and repeated names) and
// the printing method added to the print setup (scale in percent or print by view).
#include <cstdint>
#include <string>
#include <vector>

namespace dw::shell {

enum : uint32_t {
  IDS_SETTING_NAME_ITEM = 2690,
  IDS_SELECT_FLOW_REPORT_LAYOUT = 3171,  // the Select Layout titles by mode
  IDS_SELECT_LEDGER_LAYOUT = 3172,
  IDS_SELECT_LONGITUDINAL_LAYOUT = 3173,
  IDS_DEFAULT_LAYOUT = 3175,
  IDS_CONFIRMATION_LAYOUT = 3176,
  IDS_LAYOUT_NAME_ITEM = 3323,
  IDS_ENTER_ITEM = 4032,      // %1 the item's name
  IDS_DUPLICATE_ITEM = 4033,  // %1 the item's name
  IDS_INTEGER_RANGE = 9251,   // %1 the lowest, %2 the highest
};

std::wstring LoadLayoutNameString(uint32_t id);
// The name a stored default layout shows under ("Default Layout", "Confirmation Layout"); the
// name itself for any other.
std::wstring ShownLayoutName(const std::wstring& stored);

// The stem followed by 1, 2, ...: the first that no existing name equals exactly.
std::wstring ProposeLayoutName(const std::wstring& stem, const std::vector<std::wstring>& existing);

// 0 when the name may be taken; else the id of the refusal (4032 empty, 4033 repeated) with its
// text in `message`. For layout names (item 3323) the stored default names count as their
// shown names ("Default Layout", "Confirmation Layout"), and the stored names themselves are
// refused as well: a group called "OUTPROFILE" would be taken for the default one.
uint32_t CheckLayoutName(const std::wstring& name, const std::vector<std::wstring>& existing, uint32_t itemId,
                         std::wstring& message);

// The "Printing Method" group: 0 print by scaling (the scale applies), 1 print by view.
struct CPrintMethod {
  int32_t method = 0;
  int32_t scale = 100;
  bool IsScaleEnabled() const { return method == 0; }
  static bool IsScaleValid(int32_t percent) { return percent >= 1 && percent <= 100; }
  // The scale as typed: true with the percent when it is a whole number of 1..100, else false
  // with the range message.
  static bool ParseScale(const std::wstring& text, int32_t& percent, std::wstring& message);
};

}  // namespace dw::shell
