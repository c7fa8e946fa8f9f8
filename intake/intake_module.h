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
  // Span and node updates: one id per attribute, in the order the update writes them.
  IDS_UP_SPATTRIB = 86,
  IDS_UP_SPLENGTH = 87,
  IDS_UP_MINSTEP = 88,
  IDS_UP_NEWGL = 89,
  IDS_UP_OLDGL = 90,
  IDS_UP_SECTION = 91,
  IDS_UP_SLANT = 92,
  IDS_UP_UPPERINV = 93,
  IDS_UP_LOWERINV = 94,
  IDS_UP_UPPERCOVER = 95,
  IDS_UP_LOWERCOVER = 96,
  IDS_UP_SUBSECFAI = 97,
  IDS_UP_OUTMINUS = 98,
  IDS_UP_INMINUS = 99,
  IDS_UP_MINSTEPFIX = 101,
  IDS_UP_NEWGLFIX = 102,
  IDS_UP_OLDGLFIX = 103,
  IDS_UP_SECTIONFIX = 104,
  IDS_UP_SLANTFIX = 105,
  IDS_UP_UPPERINVFIX = 106,
  IDS_UP_LOWERINVFIX = 107,
  IDS_UP_UPPERCOVERFIX = 108,
  IDS_UP_LOWERCOVERFIX = 109,
  IDS_UP_SUBSECFAIFIX = 110,
  IDS_UP_OUTMINUSFIX = 111,
  IDS_UP_INMINUSFIX = 112,
  IDS_UP_MHOLENO = 117,
  IDS_UP_MHCODE = 118,
  IDS_UP_MHDEPTH = 119,
  IDS_UP_NDTYPE = 120,
  IDS_UP_STATIONNO = 121,
  IDS_UP_MHOLEFIX = 122,
  IDS_UP_DEPTHFIX = 123,
  IDS_UP_TIMET = 231,
  IDS_UP_TIMETFIX = 232,
  IDS_UP_SECTIONSUB = 233,
  IDS_UP_SLANTSUB = 234,
  IDS_UP_UPPERINVSUB = 235,
  IDS_UP_LOWERINVSUB = 236,
  IDS_UP_SPCOMMENT = 237,
  IDS_UP_NDCOMMENT = 238,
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
  IDS_SPAN_ON_ONE_NODE = 251,     // %1 route number, %2 span number or upper manhole number
  IDS_UNDECODABLE_LINES = 252,    // %1 first line number, %2 number of such lines
  // The network checks and the disposal-type step.
  IDS_MOUNT_DELETE_FAILED = 34,
  IDS_BAD_MHOLE_CONNECTION = 58,
  IDS_TO_FLOW_END = 60,
  IDS_MOUNT_DELETED = 61,
  IDS_AREA_INITIALISED = 226,
};

}  // namespace dw::intake
