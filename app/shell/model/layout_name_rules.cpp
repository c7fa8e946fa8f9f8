// The name dialog of a new layout or range-data setting and the print setup's printing method, as
// rules.
#include "app/shell/model/layout_name_rules.h"

#include <algorithm>

#include "base/app/module.h"
#include "base/text/format.h"
#include "base/text/number_text.h"

namespace dw::shell {

namespace {

// Supplies the texts and checks behind naming a layout or range-data setting and typing a print
// scale. Both checks clear the caller's message first and fill it only on refusal, so it can be
// shown as it stands. The texts come from this table, and their %1 and %2 marks are replaced after
// loading.
constexpr StringResource kLayoutNameStrings[] = {
    {IDS_SETTING_NAME_ITEM, L"設定名", L"Setting name"},
    {IDS_SELECT_FLOW_REPORT_LAYOUT, L"流量表レイアウトの選択", L"Select flow report layout"},
    {IDS_SELECT_LEDGER_LAYOUT, L"数量帳票レイアウトの選択", L"Select quantity ledger sheet layout"},
    {IDS_SELECT_LONGITUDINAL_LAYOUT, L"縦断図レイアウトの選択", L"Select longitudinal layout"},
    {IDS_DEFAULT_LAYOUT, L"既定のレイアウト", L"Default Layout"},
    {IDS_CONFIRMATION_LAYOUT, L"確認用レイアウト", L"Confirmation Layout"},
    {IDS_LAYOUT_NAME_ITEM, L"レイアウト名", L"Layout name"},
    {IDS_ENTER_ITEM, L"%1を入力してください。", L"Enter %1."},
    {IDS_DUPLICATE_ITEM, L"%1が重複しています。", L"Duplicate %1."},
    {IDS_INTEGER_RANGE, L"%1 から %2 までの整数を入力してください。", L"Please enter an integer between %1 and %2."},
};

ModuleHandle LayoutNameModule() {
  static const CModule module("DrainWrightLayoutNames", kLayoutNameStrings);
  return &module;
}

// Has to list the same names that ShownLayoutName translates: one missing here could be typed for
// a new layout, which would then show as a default.
constexpr const wchar_t* kStoredDefaults[] = {L"DEFSHEET", L"DEFVOLC", L"OUTPROFILE", L"CHKPROFILE"};

std::wstring WithItem(uint32_t id, uint32_t itemId) {
  std::wstring text = LoadLayoutNameString(id);
  const std::size_t at = text.find(L"%1");
  if (at != std::wstring::npos) text.replace(at, 2, LoadLayoutNameString(itemId));
  return text;
}

}  // namespace

std::wstring LoadLayoutNameString(uint32_t id) { return LoadResString(LayoutNameModule(), id); }

// Three stored names share one shown text, so a shown name can't be turned back into its stored
// one.
std::wstring ShownLayoutName(const std::wstring& stored) {
  if (stored == L"DEFSHEET" || stored == L"DEFVOLC" || stored == L"OUTPROFILE")
    return LoadLayoutNameString(IDS_DEFAULT_LAYOUT);
  if (stored == L"CHKPROFILE") return LoadLayoutNameString(IDS_CONFIRMATION_LAYOUT);
  return stored;
}

// Compares with the names as stored and fills gaps: stem "A" with "A1" and "A3" present gives
// "A2".
std::wstring ProposeLayoutName(const std::wstring& stem, const std::vector<std::wstring>& existing) {
  for (int32_t n = 1;; ++n) {
    std::wstring proposal = stem + FormatW(L"%d", n);
    if (std::find(existing.begin(), existing.end(), proposal) == existing.end()) return proposal;
  }
}

uint32_t CheckLayoutName(const std::wstring& name, const std::vector<std::wstring>& existing, uint32_t itemId,
                         std::wstring& message) {
  message.clear();
  uint32_t refusal = 0;
  if (name.empty()) {
    refusal = IDS_ENTER_ITEM;
  } else if (itemId == IDS_LAYOUT_NAME_ITEM) {
    // Refused even when existing is empty.
    const bool reserved = std::find(std::begin(kStoredDefaults), std::end(kStoredDefaults), name) !=
                          std::end(kStoredDefaults);
    // With "DEFVOLC" in existing, the shown default name counts as repeated; an ordinary name
    // shows as itself and is compared exactly.
    const bool repeated = std::any_of(existing.begin(), existing.end(),
                                      [&](const std::wstring& other) { return ShownLayoutName(other) == name; });
    if (reserved || repeated) refusal = IDS_DUPLICATE_ITEM;
  } else if (std::find(existing.begin(), existing.end(), name) != existing.end()) {
    refusal = IDS_DUPLICATE_ITEM;
  }
  if (refusal != 0) message = WithItem(refusal, itemId);
  return refusal;
}

bool CPrintMethod::ParseScale(const std::wstring& text, int32_t& percent, std::wstring& message) {
  message.clear();
  // Read whole as the grids read their cells (full-width digits taken); "100,0" is no number.
  const std::optional<int32_t> typed = TypedFieldInt(text);
  const bool whole = typed.has_value();
  const int32_t value = typed.value_or(0);
  if (whole && IsScaleValid(value)) {
    // Written only on success, so a refused entry leaves the caller's percent as it was.
    percent = value;
    return true;
  }
  message = LoadLayoutNameString(IDS_INTEGER_RANGE);
  // Both language texts must keep %1 and %2, since replace throws when find reports no match. The
  // limits repeat those of IsScaleValid.
  message.replace(message.find(L"%1"), 2, L"1");
  message.replace(message.find(L"%2"), 2, L"100");
  return false;
}

}  // namespace dw::shell
