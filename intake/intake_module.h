#pragma once
// dwintake's own module and string table: the importer's log messages in Japanese and English.
// Ids overlap with other libraries' tables, so every text is loaded from this module explicitly.
#include <cstdint>
#include <string>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwintake loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwintakeModuleHandle();

// Makes dwintake's module the current resource module for a scope.
class CDwintakeResourceOverride : public ZUResourceOverride {
 public:
  CDwintakeResourceOverride() : ZUResourceOverride(GetDwintakeModuleHandle()) {}
};

namespace dw::intake {

// The text of the id from dwintake's table in the current language (empty for an unknown id).
std::wstring LoadIntakeString(uint32_t id);

// The pattern with "%1" and "%2" replaced by the arguments, inserted as they are.
std::wstring FormatMessage2(const std::wstring& pattern, const std::wstring& first, const std::wstring& second = {});

// Message ids of the importer.
enum : uint32_t {
  IDS_IMPORT_START = 1,
  IDS_IMPORT_DONE = 2,
  IDS_LOADING_FILE = 4,
  IDS_NO_WEB_NAMED = 5,
  IDS_NO_SECTION = 6,
  IDS_NO_RATIOSET = 7,
  IDS_NO_KEY = 9,
  IDS_KEY_COUNT = 10,
  IDS_NO_WEB = 11,
  IDS_NO_SPAN = 12,
  IDS_CSV_FAILED = 14,
  IDS_IMPORT_ABORTED = 40,
  IDS_ROUTE_START = 41,
  IDS_NO_ROUTE = 42,
  IDS_NO_CONNECTION = 43,
  IDS_NO_DISPOSAL = 44,
  IDS_BAD_DISPOSAL = 45,
  IDS_WEB_FAILED = 48,
  IDS_ROUTE_FAILED = 50,
  IDS_NODE_FAILED = 51,
  IDS_NO_MANHOLE = 52,
  IDS_SPAN_FAILED = 53,
  IDS_NO_CONNECT_ROUTE = 54,
  IDS_NO_AREA = 55,
  IDS_AREA_FAILED = 56,
  IDS_NO_PROJECT = 57,
  IDS_ROUTE_TWICE = 62,
  IDS_PROGRESS_TITLE = 70,
  IDS_ROUTE_RENUMBERED = 75,
  IDS_PROJECT_FILE = 76,
  IDS_NEW_WEB = 77,
  IDS_NEW_ROUTE = 78,
  IDS_NEW_SPAN = 79,
  IDS_UP_CONNECT = 82,
  IDS_UP_ROUTE_TYPE = 83,
  IDS_UP_ROUTE_ATTR = 84,
  IDS_UP_ROUTE_EXT = 85,
  IDS_UP_AREA = 113,
  IDS_UP_HOUSER = 114,
  IDS_UP_HOUSEL = 115,
  IDS_NEW_AREA = 116,
  IDS_BAD_COORDS = 207,
  IDS_WEB_NOT_UPDATED = 227,
  IDS_ROUTE_NOT_UPDATED = 228,
  IDS_SPAN_NOT_UPDATED = 229,
  IDS_UP_ROUTE_COMMENT = 230,
  IDS_NO_CONNECTION_MULTI = 250,
  // The network checks and the disposal-type step.
  IDS_MOUNT_DELETE_FAILED = 34,
  IDS_BAD_MHOLE_CONNECTION = 58,
  IDS_TO_FLOW_END = 60,
  IDS_MOUNT_DELETED = 61,
  IDS_AREA_INITIALISED = 226,
};

}  // namespace dw::intake
