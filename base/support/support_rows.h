#pragma once
// The fixed description of the 24 support rows and the string table they draw on.
#include <cstdint>

namespace dw::support_detail {

struct RowSpec {
  int32_t id;
  int32_t type;           // CSupportFilePathParam::PathType
  uint32_t nameId;        // display name in dwbase's string table
  uint32_t filterId;      // file-dialog filter; 0 for folders
  bool visible;
  bool readonly;
  const wchar_t* registryName;  // value under "Support Files"; null for the install folder
  const wchar_t* fileName;      // below the user data folder (folders) or the support folder (files)
};

constexpr int32_t kRowCount = 24;

// The row of id 0 to 23.
const RowSpec& Row(int32_t id);

// String ids of the texts used besides names and filters.
constexpr uint32_t kIdSupportFile = 108;   // the name of a row that has none
constexpr uint32_t kIdSelection = 109;     // the title of the choice dialog, "%1" the name
constexpr uint32_t kIdNotChanged = 4008;   // files missing in the new folder

// Adds the support texts to dwbase's string table (once).
void EnsureSupportStrings();

}  // namespace dw::support_detail
