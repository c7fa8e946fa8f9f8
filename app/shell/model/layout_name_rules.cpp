#include "app/shell/model/layout_name_rules.h"

#include <algorithm>

#include "base/app/module.h"
#include "base/text/format.h"

namespace dw::shell {

namespace {

constexpr StringResource kLayoutNameStrings[] = {
    {IDS_SETTING_NAME_ITEM, L"設定名", L"Setting name"},
    {IDS_DEFAULT_LAYOUT, L"標準レイアウト", L"Default Layout"},
    {IDS_CONFIRMATION_LAYOUT, L"確認用レイアウト", L"Confirmation Layout"},
    {IDS_LAYOUT_NAME_ITEM, L"レイアウト名", L"Layout name"},
    {IDS_ENTER_ITEM, L"%1を入力してください。", L"Enter %1."},
    {IDS_DUPLICATE_ITEM, L"%1が重複しています。", L"Duplicate %1."},
};

ModuleHandle LayoutNameModule() {
  static const CModule module("DrainWrightLayoutNames", kLayoutNameStrings);
  return &module;
}

constexpr const wchar_t* kStoredDefaults[] = {L"DEFSHEET", L"DEFVOLC", L"OUTPROFILE", L"CHKPROFILE"};

// The name a stored default group shows under; the name itself for any other.
std::wstring ShownLayoutName(const std::wstring& stored) {
  if (stored == L"DEFSHEET" || stored == L"DEFVOLC" || stored == L"OUTPROFILE")
    return LoadLayoutNameString(IDS_DEFAULT_LAYOUT);
  if (stored == L"CHKPROFILE") return LoadLayoutNameString(IDS_CONFIRMATION_LAYOUT);
  return stored;
}

std::wstring WithItem(uint32_t id, uint32_t itemId) {
  std::wstring text = LoadLayoutNameString(id);
  const std::size_t at = text.find(L"%1");
  if (at != std::wstring::npos) text.replace(at, 2, LoadLayoutNameString(itemId));
  return text;
}

}  // namespace

std::wstring LoadLayoutNameString(uint32_t id) { return LoadResString(LayoutNameModule(), id); }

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
    const bool reserved = std::find(std::begin(kStoredDefaults), std::end(kStoredDefaults), name) !=
                          std::end(kStoredDefaults);
    const bool repeated = std::any_of(existing.begin(), existing.end(),
                                      [&](const std::wstring& other) { return ShownLayoutName(other) == name; });
    if (reserved || repeated) refusal = IDS_DUPLICATE_ITEM;
  } else if (std::find(existing.begin(), existing.end(), name) != existing.end()) {
    refusal = IDS_DUPLICATE_ITEM;
  }
  if (refusal != 0) message = WithItem(refusal, itemId);
  return refusal;
}

}  // namespace dw::shell
