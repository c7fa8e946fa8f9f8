/*
 * Keeps a bounded list of paths, newest first, and moves it between memory and numbered registry
 * values. Add puts a path on top, drops an entry for the same file and trims the tail, while
 * GetDisplayName shortens an entry for the menu. ReadList and WriteList share EntryName, so index
 * 0 in memory is value number 1 in the registry.
 */
#include "widgets/app/recent_file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/registry/reg_detail.h"
#include "base/text/format.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw {
namespace reg = platform::registry;

bool SameFilePath(const std::wstring& a, const std::wstring& b) {
  // Equal text matches even when the file no longer exists. Otherwise both must exist, and the
  // error_code overloads turn a file system error into an answer instead of an exception.
  if (a == b) return true;
  std::error_code ec;
  const std::filesystem::path pa(platform::text::ToUtf8(a));
  const std::filesystem::path pb(platform::text::ToUtf8(b));
  return std::filesystem::exists(pa, ec) && std::filesystem::exists(pb, ec) && std::filesystem::equivalent(pa, pb, ec);
}

CRecentFileList::CRecentFileList(uint32_t firstCommandIndex, std::wstring section, std::wstring entryFormat,
                                 int32_t size, int32_t displayLength)
    : m_firstCommandIndex(firstCommandIndex),
      m_section(std::move(section)),
      m_entryFormat(std::move(entryFormat)),
      m_maxSize(std::max(size, 1)),
      m_displayLength(displayLength) {}

std::wstring CRecentFileList::operator[](int32_t index) const {
  if (index < 0 || index >= GetSize()) return std::wstring();
  return m_entries[static_cast<std::size_t>(index)];
}

void CRecentFileList::Add(const std::wstring& path) {
  if (path.empty()) return;
  const auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const std::wstring& e) { return SameFilePath(e, path); });
  // The old entry goes before the new one is inserted, so the latest spelling of the path is kept
  // and a repeat does not push out another file.
  if (same != m_entries.end()) m_entries.erase(same);
  m_entries.insert(m_entries.begin(), path);
  if (GetSize() > m_maxSize) m_entries.resize(static_cast<std::size_t>(m_maxSize));
}

void CRecentFileList::Remove(int32_t index) {
  if (index < 0 || index >= GetSize()) return;
  m_entries.erase(m_entries.begin() + index);
}

std::wstring CRecentFileList::GetDisplayName(int32_t index) const {
  const std::wstring path = (*this)[index];
  const auto sep = path.find_last_of(L"\\/");
  const std::wstring name = sep == std::wstring::npos ? path : path.substr(sep + 1);
  if (static_cast<int32_t>(path.size()) <= m_displayLength || m_displayLength <= 0) return path;
  if (static_cast<int32_t>(name.size()) + 4 >= m_displayLength) return name;
  // With a limit of 30 and the name "plan.dxf" (8), 30 - 8 - 4 = 18 leading characters stay, and
  // 18 + 4 + 8 makes 30 again. The check above returns the bare name from 26 characters on, which
  // keeps this subtraction above zero.
  const std::size_t keepHead = static_cast<std::size_t>(m_displayLength) - name.size() - 4;
  return path.substr(0, keepHead) + L"...\\" + name;
}

std::wstring CRecentFileList::EntryName(int32_t number) const { return FormatW(m_entryFormat.c_str(), number); }

bool CRecentFileList::ReadList(HKEY appKey) {
  if (!appKey) return false;
  m_entries.clear();
  reg::Key key = nullptr;
  // A section that cannot be opened counts as an empty list, not as a failure.
  if (reg::OpenKey(appKey, m_section, reg::kRead, key) != reg::Status::Ok) return true;
  for (int32_t i = 1; i <= m_maxSize; ++i) {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    if (reg::QueryValue(key, EntryName(i), &type, &data) != reg::Status::Ok) break;
    if (type != reg::kTypeString && type != reg::kTypeExpandString) break;
    const std::wstring path = registry_detail::TextFromBytes(data);
    if (path.empty()) break;
    m_entries.push_back(path);
  }
  reg::CloseKey(key);
  return true;
}

bool CRecentFileList::WriteList(HKEY appKey) const {
  if (!appKey) return false;
  reg::Key key = nullptr;
  if (reg::CreateKey(appKey, m_section, reg::kAllAccess, key) != reg::Status::Ok) return false;
  bool ok = true;
  for (int32_t i = 0; i < m_maxSize; ++i) {
    const std::wstring name = EntryName(i + 1);
    if (i < GetSize()) {
      // SetValue stands before "&& ok", so the remaining entries are still written after one has
      // failed.
      ok = reg::SetValue(key, name, reg::kTypeString, reg::StringBytes(m_entries[static_cast<std::size_t>(i)])) ==
               reg::Status::Ok && ok;
    } else {
      // ReadList runs on until a value is missing, so a leftover number past the end would bring a
      // removed entry back.
      reg::DeleteValue(key, name);
    }
  }
  reg::CloseKey(key);
  return ok;
}

}  // namespace dw
