#pragma once
// dwflowtable's own module and string table: the flow-volume table's messages and the texts it
// writes into the table (disposal types, velocity formulas, construction attributes), in
// Japanese and English. Ids overlap with other libraries' tables, so every text is loaded from
// this module explicitly.
#include <cstdint>
#include <string>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwflowtable loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwflowtableModuleHandle();

// Makes dwflowtable's module the current resource module for a scope.
class CDwflowtableResourceOverride : public ZUResourceOverride {
 public:
  CDwflowtableResourceOverride() : ZUResourceOverride(GetDwflowtableModuleHandle()) {}
};

namespace dw::flowtable {

// The text of the id from dwflowtable's table in the current language (empty for an unknown id).
std::wstring LoadFlowtableString(uint32_t id);

enum : uint32_t {
  IDS_QT_CANNOT_OPEN = 101,
  IDS_QT_PAGE_FAILED = 102,
  IDS_QT_SANITARY = 103,
  IDS_QT_STORM = 104,
  IDS_QT_AGRICULTURAL = 105,
  IDS_QT_COMBINED = 106,
  IDS_QT_VACUUM_SANITARY = 107,
  IDS_QT_VACUUM_AGRICULTURAL = 108,
  IDS_QT_MANNING = 109,
  IDS_QT_KUTTER = 110,
  IDS_QT_ROUTE_NEW = 111,
  IDS_QT_ROUTE_EXISTING = 112,
  IDS_QT_ROUTE_PLANNED = 113,
  IDS_QT_SPAN_SINGLE = 114,
  IDS_QT_SPAN_SUBSIDIZED = 115,
  IDS_QT_NO_SECTION_CODE = 116,
  IDS_QT_BAD_SPAN_LENGTH = 117,
  IDS_QT_RECORDS_FAILED = 118,
  IDS_QT_NOT_CALCULATED = 152,
  IDS_QT_NO_SPAN_ORDER = 171,
  IDS_QT_GROUP_FAILED = 172,
  IDS_QT_NOT_FINITE = 173,
};

}  // namespace dw::flowtable
