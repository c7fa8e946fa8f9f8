#pragma once
// dwtabular's own module and string table: the converter's messages, the file-dialog filter and
// the names of the well-known conversion sets, in Japanese and English. Ids overlap with other
// libraries' tables, so every text is loaded from this module explicitly.
#include <cstdint>
#include <string>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwtabular loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwtabularModuleHandle();

// Makes dwtabular's module the current resource module for a scope.
class CCsvResourceOverride : public ZUResourceOverride {
 public:
  CCsvResourceOverride() : ZUResourceOverride(GetDwtabularModuleHandle()) {}
};

namespace dw::tabular {

// The text of the id from dwtabular's table in the current language (empty for an unknown id).
std::wstring LoadTabularString(uint32_t id);
// The pattern with "%1" and "%2" replaced.
std::wstring FormatTabular2(const std::wstring& pattern, const std::wstring& first, const std::wstring& second = {});
// The file-dialog filter of string 109 for the extension (without the dot).
std::wstring FileFilter(const std::wstring& extension);
// Shows the text of the id in a message box with the icon (the converter's error boxes).
void ShowTabularBox(uint32_t id, bool error = true);
// The whole CSV file a person named; false after a box: what stands at the name when it is no
// file (a named pipe, device, folder or socket, never waited on), else the converter's
// "can not open" box.
bool ReadTabularInput(const std::wstring& path, std::string& bytes);

enum : uint32_t {
  IDS_CV_NO_WEB = 101,
  IDS_CV_NO_INI = 102,
  IDS_CV_SET_UNREADABLE = 103,
  IDS_CV_BAD_DIGITS = 104,
  IDS_CV_CANNOT_OPEN = 105,
  IDS_CV_BAD_FIELD_CODE = 106,
  IDS_CV_FIXED_FIELD = 107,
  IDS_CV_CSV_FIELD = 108,
  IDS_CV_FILTER = 109,
  IDS_CV_SET_CROSS_SECTION = 111,
  IDS_CV_SET_QUANTITY = 112,
  IDS_CV_SET_INPUT_SHEET = 113,
  IDS_CV_SET_FENCHART = 114,
  IDS_CV_IMPORT_FAILED = 115,
  IDS_CV_EXPORT_FAILED = 116,
  IDS_CV_IMPORT_DONE = 117,
  IDS_CV_EXPORT_DONE = 118,
  IDS_CV_NONE_MANHOLE = 119,
  IDS_CV_NO_SECTION = 120,
  IDS_CV_REPLACE_MANHOLES = 122,
  IDS_CV_BAD_CONNECTION = 123,
  IDS_CV_NO_ROUTE = 124,
  IDS_CV_SET_XRPKR1 = 125,
  IDS_CV_SET_XRP3DCAD = 126,
  IDS_CV_SET_XRPMHLIST = 127,
  IDS_CV_AT_LINE = 128,
  IDS_CV_ROUTE_WITHOUT_SPAN = 129,
  IDS_CV_PREVIOUS_KEPT = 130,
  IDS_CV_BAD_NUMBER = 131,
  IDS_CV_CREATE_FAILED = 141,
  IDS_CV_KIND_MANHOLE = 142,
  IDS_CV_KIND_ROUTE = 143,
  IDS_CV_KIND_SPAN = 144,
};

}  // namespace dw::tabular
