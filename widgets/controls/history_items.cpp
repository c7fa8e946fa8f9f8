#include "widgets/controls/history_items.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <locale.h>

#include "base/text/format.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw {
namespace reg = platform::registry;

namespace {

constexpr wchar_t kHistoryNum[] = L"history num";
constexpr uint32_t kMaxValueBytes = 512;

std::wstring HistoryName(std::size_t number) { return FormatW(L"history %d", static_cast<int>(number)); }

locale_t UnicodeCType() {
  static const locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return l;
}

}  // namespace

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  const locale_t l = UnicodeCType();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const wint_t x = static_cast<wint_t>(a[i]);
    const wint_t y = static_cast<wint_t>(b[i]);
    if (x == y) continue;
    if (!l || towlower_l(x, l) != towlower_l(y, l)) return false;
  }
  return true;
}

void CVectorComboItems::Insert(std::size_t index, const std::wstring& text) {
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), text);
}

void CVectorComboItems::Delete(std::size_t index) {
  if (index >= items.size()) return;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  if (selection == static_cast<int32_t>(index)) {
    selection = -1;
  } else if (selection > static_cast<int32_t>(index)) {
    --selection;
  }
}

void CHistoryRules::SetMaxHistoryCount(int32_t n) {
  m_maxHistory = (n >= 0 && n <= static_cast<int32_t>(kMaxHistory)) ? static_cast<uint32_t>(n) : kMaxHistory;
  if (m_maxHistory == 0) m_useHistory = false;
}

bool CHistoryRules::EndsWithBrowseItem(const IComboItems& items) const {
  return !m_browseLabel.empty() && items.Count() > 0 && items.Text(items.Count() - 1) == m_browseLabel;
}

std::size_t CHistoryRules::HistoryCount(const IComboItems& items) const {
  return items.Count() - (EndsWithBrowseItem(items) ? 1 : 0);
}

void CHistoryRules::AddBrowseItem(IComboItems& items) const {
  if (m_browseLabel.empty() || EndsWithBrowseItem(items)) return;
  items.Append(m_browseLabel);
}

void CHistoryRules::AddHistory(IComboItems& items, const std::wstring& text) const {
  if (text.empty()) return;
  // Only entries are replaced: a text equal to the browse label must not take the browse
  // item away from the end of the list.
  for (std::size_t i = 0; i < HistoryCount(items); ++i) {
    if (SameTextIgnoringCase(items.Text(i), text)) {
      items.Delete(i);
      break;
    }
  }
  items.Insert(0, text);
  if (HistoryCount(items) > m_maxHistory) items.Delete(m_maxHistory);
  items.SetSelection(0);
}

void CHistoryRules::MoveSelectedHistoryToTop(IComboItems& items) const {
  const int32_t sel = items.GetSelection();
  if (sel <= 0 || static_cast<std::size_t>(sel) >= items.Count()) return;
  const std::wstring text = items.Text(static_cast<std::size_t>(sel));
  items.Delete(static_cast<std::size_t>(sel));
  items.Insert(0, text);
  items.SetSelection(0);
}

bool CHistoryRules::IsBrowseItemSelected(const IComboItems& items) const {
  const int32_t sel = items.GetSelection();
  if (m_browseLabel.empty() || sel < 0 || static_cast<std::size_t>(sel) >= items.Count()) return false;
  return items.Text(static_cast<std::size_t>(sel)) == m_browseLabel;
}

bool CHistoryRules::LoadHistoryFromRegistry(IComboItems& items, HKEY root, const std::wstring& keyPath) const {
  reg::Key key = nullptr;
  if (reg::OpenKey(root, keyPath, reg::kRead, key) != reg::Status::Ok) return false;
  uint32_t count = 0;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  if (reg::QueryValue(key, kHistoryNum, &type, &data) == reg::Status::Ok && type == reg::kTypeDword &&
      data.size() >= 4) {
    count = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  }
  // A damaged count must not make us ask for billions of values: there can't be more
  // entries than the key holds values.
  reg::KeyInfo info;
  if (reg::QueryInfo(key, info) == reg::Status::Ok && count > info.values) count = info.values;
  items.Clear();
  for (uint32_t i = 1; i <= count; ++i) {
    if (reg::QueryValue(key, HistoryName(i), &type, &data) != reg::Status::Ok) continue;
    if (type != reg::kTypeString && type != reg::kTypeExpandString) continue;
    if (data.size() > kMaxValueBytes || data.size() % 2 != 0 || data.size() < 2) continue;
    if (data[data.size() - 1] != 0 || data[data.size() - 2] != 0) continue;  // not terminated
    std::wstring text = platform::text::FromUtf16Le(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size() - 2));
    if (const auto nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
    if (!text.empty()) items.Append(text);
  }
  reg::CloseKey(key);
  AddBrowseItem(items);
  return true;
}

bool CHistoryRules::SaveHistoryToRegistry(const IComboItems& items, HKEY root, const std::wstring& keyPath) const {
  reg::Key key = nullptr;
  if (reg::CreateKey(root, keyPath, reg::kRead | reg::kWrite, key) != reg::Status::Ok) return false;
  // Every entry counts; only a browse item at the end is left out (whatever the history flag).
  const std::size_t count = HistoryCount(items);
  if (count != 0) {
    reg::SetValue(key, kHistoryNum, reg::kTypeDword, reg::DwordBytes(static_cast<uint32_t>(count)));
    for (std::size_t i = 0; i < count; ++i) {
      reg::SetValue(key, HistoryName(i + 1), reg::kTypeString, reg::StringBytes(items.Text(i)));
    }
  }
  reg::CloseKey(key);
  return true;
}

}  // namespace dw
