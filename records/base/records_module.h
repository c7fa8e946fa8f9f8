#pragma once
// The module of dwrecords: its string table (ids 2000 to 2097, and 2100 onwards for the
// file-output messages added here) in Japanese and English. The text follows the program's
// language setting (dw::SetUiLanguage); no resource library is loaded from a file.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

// The module, attached to the search chain when the library is loaded. Files of the library
// that add their own tables call AddStrings on it.
CModule& RecordsModule();

// A string of this library in the current language; empty when the id is unknown.
std::wstring LoadRecordsString(uint32_t id);

// Ids of the string table.
enum RecordsStringId : uint32_t {
  IDS_FILEOUT_CONVERT = 2000,          // %1 unconverted, %2 converted value (code page check)
  IDS_PENTYPE_FIRST = 2001,            // 2001-2092: pen types 1-92, 2093: pen type 200
  IDS_PENTYPE_200 = 2093,
  IDS_DEFAULT_SECTION_COUNT = 2094,    // "hxsNUM"
  IDS_DEFAULT_SECTION_PREFIX = 2095,   // "hxs"
  IDS_DEFAULT_MANHOLE_COUNT = 2096,    // "hxmNUM"
  IDS_DEFAULT_MANHOLE_PREFIX = 2097,   // "hxm"
  IDS_FILEOUT_XML_CHARACTER = 2100,    // %1 attribute name, %2 value as written
  IDS_FILEOUT_XML_NAME = 2101,         // %1 attribute name
  IDS_REFUSED_NUMBER = 2102,           // %ls attribute, %ls record (IDS_REFUSED_NUMBER_RECORD or empty), %lu count
  IDS_REFUSED_NUMBER_RECORD = 2103,    // %ls kind, %d id
};

}  // namespace dw

// The module whose resources dwrecords uses.
dw::ModuleHandle GetDwrecordsModuleHandle();
