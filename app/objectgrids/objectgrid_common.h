#pragma once
// What the object-kind grids share: the coefficient-set list of the project, the one way their
// refused values reach the message pane, and small text helpers.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CObjectManager;

namespace dw::objectgrids {

// A grid's refusal or warning as a line of the message pane (dw::IMessageOutput), with or
// without the information beep first.
void ShowPaneMessage(const std::wstring& text, bool beep);

// One entry of a coefficient-set drop list: the set's number and, when comments are shown,
// its comment trimmed at both ends.
struct RATIOSETCOMBODATA {
  int32_t number = 0;
  std::wstring text;
};

// The project's coefficient sets in store order.
std::vector<RATIOSETCOMBODATA> BuildRatiosetList(const CObjectManager& store, bool showComment);
// What a list entry shows: its text when not empty, else its number.
std::wstring RatiosetEntryText(const RATIOSETCOMBODATA& entry);
// The drop list's item text: every entry's text followed by "\n".
std::wstring RatiosetDropListText(const std::vector<RATIOSETCOMBODATA>& list);
// The text a cell shows for a coefficient-set number: the entry's comment when comments are
// shown and it has one, else the number.
std::wstring RatiosetCellText(const std::vector<RATIOSETCOMBODATA>& list, int32_t number, bool showComment);
bool HasRatioset(const std::vector<RATIOSETCOMBODATA>& list, int32_t number);
// The number of the first entry that `used` does not hold; none when all are used.
std::optional<int32_t> FirstFreeRatioset(const std::vector<RATIOSETCOMBODATA>& list,
                                         const std::function<bool(int32_t)>& used);

// Every "%1" of the text replaced by the argument.
std::wstring ReplaceArgument(std::wstring text, const std::wstring& argument);
// Every "%1", "%2" ... of the text replaced by the arguments in turn (a replaced text is not
// searched again).
std::wstring ReplaceArguments(std::wstring text, std::initializer_list<std::wstring> arguments);
// The heading of the coefficient-set column: 2130 "Coefficient set" when comments are shown,
// else 2096 "Coefficient set number".
int32_t RatiosetColumnKey(bool showComment);
// The message of a refused coefficient-set choice (2186 missing or 2184 duplicate) naming the
// column by its heading.
std::wstring RatiosetRefusal(uint32_t messageId, bool showComment);

}  // namespace dw::objectgrids
