#pragma once
// The conversion sets of the conversion-file commands, as the set dialog (809) lists them from
// the system setting file: "ConvertControl" holds the count "RegistSet" and the 1-based
// "ActiveSet" to preselect, and each set "C1" ... "Cn" its "Name". Sets without a name are not
// listed; a choice answers the number of the first set of that name. Nothing is written back.
//
// The count comes from a file a person may edit: a negative count reads as none, and at most
// kMaxConversionSets sets are read, so a wild number cannot keep the dialog reading.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::exchange {

inline constexpr int32_t kMaxConversionSets = 10000;

class CConversionSetList {
 public:
  // Reads the sets of the file; a missing file, section or key is no error (no sets).
  explicit CConversionSetList(const std::wstring& settingFile);

  // The names to list, in set order.
  const std::vector<std::wstring>& Names() const { return m_names; }
  // The entry to preselect ("ActiveSet" - 1), or -1.
  int32_t Preselected() const;
  // The number of the first set (from 1) whose name equals the text exactly, reading the file
  // again; 0 when none does.
  int32_t SetNumberOf(const std::wstring& name) const;

  int32_t RegisteredCount() const { return m_nCount; }

 private:
  static int32_t ReadCount(const std::wstring& file);

  std::wstring m_file;
  int32_t m_nCount = 0;
  int32_t m_nActive = 0;
  std::vector<std::wstring> m_names;
};

}  // namespace dw::exchange
