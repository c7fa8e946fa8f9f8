// The conversion sets of the conversion-file commands, read from the system setting file for the
// set dialog.
#include "app/exchange/model/conversion_sets.h"

#include <algorithm>

#include "base/text/format.h"
#include "platform/ini/profile.h"

namespace dw::exchange {

namespace {

constexpr std::size_t kSetNameUnits = 256;

std::wstring SetName(int32_t number, const std::wstring& file) {
  return platform::ini::GetPrivateProfileString(FormatW(L"C%d", number), L"Name", L"", file, kSetNameUnits);
}

}  // namespace

// The constructor and SetNumberOf both take their loop bound from here, so neither can run past
// the limit: -5 gives 0 and the loops do not start, 50000 gives 10000.
int32_t CConversionSetList::ReadCount(const std::wstring& file) {
  const int32_t count = platform::ini::GetPrivateProfileInt(L"ConvertControl", L"RegistSet", 0, file);
  return std::clamp(count, 0, kMaxConversionSets);
}

CConversionSetList::CConversionSetList(const std::wstring& settingFile) : m_file(settingFile) {
  m_nCount = ReadCount(m_file);
  m_nActive = platform::ini::GetPrivateProfileInt(L"ConvertControl", L"ActiveSet", 0, m_file);
  // Set numbers start at 1, so a count of 3 reads the sections C1, C2 and C3. A set with an empty
  // or missing name is skipped, which closes the gap in m_names.
  for (int32_t i = 1; i <= m_nCount; ++i) {
    std::wstring name = SetName(i, m_file);
    if (!name.empty()) m_names.push_back(std::move(name));
  }
}

int32_t CConversionSetList::Preselected() const {
  const int32_t index = m_nActive - 1;
  return index >= 0 && index < static_cast<int32_t>(m_names.size()) ? index : -1;
}

// Goes through the file again because a position in m_names is not a set number: with C1 and C3
// named and C2 empty, the second listed name is set 3.
int32_t CConversionSetList::SetNumberOf(const std::wstring& name) const {
  const int32_t count = ReadCount(m_file);
  for (int32_t i = 1; i <= count; ++i)
    if (SetName(i, m_file) == name) return i;
  return 0;
}

}  // namespace dw::exchange
