// What the object grids share: the project's coefficient-set list, the refusal sink and small text
// helpers.
#include "app/objectgrids/objectgrid_common.h"

#include "app/objectgrids/objectgrid_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/method/hx_sewage.h"
#include "keeper/store/object_manager.h"

namespace dw::objectgrids {

// Sends grid messages to the message pane and turns the project's coefficient sets into list
// entries and cell texts. BuildRatiosetList takes a snapshot of the store, and the lookup and text
// functions work on that list alone, so it has to be built again after the sets change. An entry
// without text falls back to its number. The replace helpers fill numbered marks in message texts.
void ShowPaneMessage(const std::wstring& text, bool beep) {
  IMessageOutput& pane = GetMessageOutput();
  if (beep) pane.Beep();
  pane.ShowMessage(text);
}

namespace {

// Also strips the ideographic space U+3000. A comment of blanks only becomes empty, so the entry
// shows its number instead of a blank line.
std::wstring TrimBlanks(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n\x3000");
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L" \t\r\n\x3000");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<RATIOSETCOMBODATA> BuildRatiosetList(const CObjectManager& store, bool showComment) {
  std::vector<RATIOSETCOMBODATA> list;
  RecordPtrList<const CRaitoSet> sets;
  store.GetRaitoSetObjectListFromWeb(sets);
  for (const CRaitoSet* record : sets) {
    CHxRatioset set(const_cast<CRaitoSet*>(record));
    list.push_back({set.GetNumber(), showComment ? TrimBlanks(set.GetComment()) : std::wstring()});
  }
  return list;
}

std::wstring RatiosetEntryText(const RATIOSETCOMBODATA& entry) {
  return entry.text.empty() ? FormatW(L"%d", entry.number) : entry.text;
}

std::wstring RatiosetDropListText(const std::vector<RATIOSETCOMBODATA>& list) {
  std::wstring text;
  // Entries {1, "A"} and {2, ""} give "A\n2\n", so an item's position in the text equals its index
  // in the list.
  for (const RATIOSETCOMBODATA& entry : list) text += RatiosetEntryText(entry) + L"\n";
  return text;
}

// A number that is not in the list is still shown as a number, so a reference to a missing set
// stays visible.
std::wstring RatiosetCellText(const std::vector<RATIOSETCOMBODATA>& list, int32_t number, bool showComment) {
  if (showComment)
    for (const RATIOSETCOMBODATA& entry : list)
      if (entry.number == number) return RatiosetEntryText(entry);
  return FormatW(L"%d", number);
}

bool HasRatioset(const std::vector<RATIOSETCOMBODATA>& list, int32_t number) {
  for (const RATIOSETCOMBODATA& entry : list)
    if (entry.number == number) return true;
  return false;
}

// Tries the entries in list order and stops at the first free one: with sets 1, 2, 3 and 1 in use
// it returns 2.
std::optional<int32_t> FirstFreeRatioset(const std::vector<RATIOSETCOMBODATA>& list,
                                         const std::function<bool(int32_t)>& used) {
  for (const RATIOSETCOMBODATA& entry : list)
    if (!used(entry.number)) return entry.number;
  return std::nullopt;
}

std::wstring ReplaceArgument(std::wstring text, const std::wstring& argument) {
  // The search resumes behind the inserted text; an argument that itself contains "%1" would
  // otherwise be replaced forever.
  for (auto at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + argument.size()))
    text.replace(at, 2, argument);
  return text;
}

std::wstring ReplaceArguments(std::wstring text, std::initializer_list<std::wstring> arguments) {
  int n = 1;
  for (const std::wstring& argument : arguments) {
    // Marks count from 1 in argument order, so "%1 to %2" with "A" and "B" gives "A to B".
    const std::wstring mark = L"%" + std::to_wstring(n++);
    for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + argument.size()))
      text.replace(at, mark.size(), argument);
  }
  return text;
}

int32_t RatiosetColumnKey(bool showComment) { return showComment ? 2130 : 2096; }

// The heading must follow the same showComment as the grid's column, or the message would name a
// heading the user does not see.
std::wstring RatiosetRefusal(uint32_t messageId, bool showComment) {
  return ReplaceArgument(LoadObjectGridString(messageId), ColumnKeyText(RatiosetColumnKey(showComment)));
}

}  // namespace dw::objectgrids
