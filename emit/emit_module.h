#pragma once
// dwemit's own module and string table: the exporter's log messages and the caption strings of
// the keyed-CSV blocks, in Japanese and English. Ids overlap with other libraries' tables, so
// every text is loaded from this module explicitly.
#include <cstdint>
#include <string>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwemit loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwemitModuleHandle();

// Makes dwemit's module the current resource module for a scope.
class CDwemitResourceOverride : public ZUResourceOverride {
 public:
  CDwemitResourceOverride() : ZUResourceOverride(GetDwemitModuleHandle()) {}
};

namespace dw::emit {

// The text of the id from dwemit's table in the current language (empty for an unknown id).
std::wstring LoadEmitString(uint32_t id);

// The pattern with each "%1" replaced by the argument, inserted as it is (a name holding '%'
// stays literal).
std::wstring FormatMessage1(const std::wstring& pattern, const std::wstring& argument);

// Message and caption ids of the exporter.
enum : uint32_t {
  IDS_CAP_AREAINQ = 1,
  IDS_CAP_GROUP_RATIOSET = 2,
  IDS_CAP_GROUP_AREA = 3,
  IDS_CAP_GROUP_HOUSER = 4,
  IDS_CAP_GROUP_HOUSEL = 5,
  IDS_EXPORT_START = 7,
  IDS_WEB_START = 8,
  IDS_AREAINQ_START = 9,
  IDS_OUTPUT_FILE = 10,
  IDS_EXPORT_DONE = 11,
  IDS_FIXINQ_START = 12,
  IDS_CAP_FIXINQ = 13,
  IDS_MOUNTINQ_START = 14,
  IDS_CAP_MOUNTINQ = 15,
  IDS_OUTQ_START = 16,
  IDS_CAP_OUTQ = 17,
  IDS_INTERS_START = 18,
  IDS_CAP_INTERS = 19,
  IDS_GLCHANGE_START = 20,
  IDS_CAP_GLCHANGE = 21,
  IDS_LATERAL_START = 22,
  IDS_CAP_LATERAL = 23,
  IDS_BELTTX_START = 24,
  IDS_CAP_BELTTX = 25,
  IDS_WEBKIND_START = 26,
  IDS_CAP_WEB = 27,
  IDS_FILE_OPEN_FAILED = 28,
  IDS_WEB_FAILED = 29,
  IDS_CSV_FAILED = 30,
  IDS_NO_AREA = 31,
  IDS_AREAINQ_FAILED = 32,
  IDS_AREAINQ_NO_AREA = 33,
  IDS_FIXINQ_FAILED = 34,
  IDS_MOUNTINQ_FAILED = 35,
  IDS_OUTQ_FAILED = 36,
  IDS_INTERS_FAILED = 37,
  IDS_GLCHANGE_FAILED = 38,
  IDS_LATERAL_FAILED = 39,
  IDS_BELTTX_FAILED = 40,
  IDS_EXPORT_ABORTED = 41,
  IDS_PROGRESS_TITLE = 42,
  IDS_PROJECT_FILE = 43,
  IDS_CAP_WEB_COORDS = 44,
  IDS_CAP_COORDS = 45,
  IDS_CAP_LATERAL_EXT = 46,
  IDS_CAP_ATTUSER = 47,
  IDS_VJOINT_START = 48,
  IDS_VJOINT_FAILED = 49,
  IDS_CAP_VJOINT = 50,
  IDS_SPDXFIN_START = 51,
  IDS_CAP_SPDXFIN = 52,
  IDS_SPDXFIN_FAILED = 53,
  IDS_CAP_AREAOUTQ = 54,
  IDS_AREAOUTQ_START = 55,
  IDS_AREAOUTQ_FAILED = 56,
  IDS_AREAOUTQ_NO_AREA = 57,
  IDS_INTERS_NOT_CARRIED = 300,  // %d facilities crossed several times, %d facilities with a text
  IDS_BELTTX_NOT_CARRIED = 301,  // %d band texts with an item number
};

}  // namespace dw::emit
