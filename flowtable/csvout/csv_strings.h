#pragma once
// The ids of the export writers' texts in dwflowtable's string table (flowtable_module.cpp),
// and the error box that every writer shows with them.
#include <cstdint>
#include <string>

namespace dw::flowtable::csv {

enum : uint32_t {
  IDS_CSV_CANNOT_OPEN = 101,            // "[%1]Can not open the file."
  IDS_CSV_NO_PROJECT = 119,             // "Failed to get project ID."
  IDS_CSV_NO_COORDINATES = 120,         // "Failed to get a coordinate data."
  IDS_CSV_LATERAL_ILLEGAL = 121,        // "House connection data are illegal."
  IDS_CSV_OUTPUT_FAILED = 124,          // "Failure to output files."
  IDS_CSV_MATERIAL_H = 125,             // material names 125 to 136, 148 to 150
  IDS_CSV_OUTPUT_FINISHED = 138,        // "File output Finished."
  IDS_CSV_SUBAREA_ILLEGAL = 139,        // "Number of Treatment sub Area (%s) is illegal."
  IDS_CSV_ROUTE_ILLEGAL = 140,          // "Route number(%s) is illegal."
  IDS_CSV_MANHOLE_INVALID = 141,        // "Manhole number(%s) is Invalid."
  IDS_CSV_INLET_ILLEGAL = 142,          // "Number of house connection inlet (%s) are illegal."
  IDS_CSV_SPAN_INVALID = 143,           // "Span data(%1(%2)) is invalid."
  IDS_CSV_MANHOLE_DATA_INVALID = 144,   // "Manhole data(%1(%2)) is invalid."
  IDS_CSV_LATERAL_DATA_ILLEGAL = 145,   // "House connection data (%1(%2)) are illegal."
  IDS_CSV_MANHOLE_DUPLICATED = 146,     // "Manhole number(%s) is duplication."
  IDS_CSV_INLET_DUPLICATED = 147,       // "House connection inlet number(%s) is duplicated."
};

// The text of the id in the program's language, with %1 (or %s) and %2 replaced by the
// arguments given.
std::wstring CsvMessage(uint32_t id, const std::wstring& argument1 = {}, const std::wstring& argument2 = {});

// Shows the text of CsvMessage in a message box with the error icon, or with the information
// icon when information is set.
void ShowCsvMessage(uint32_t id, const std::wstring& argument1 = {}, const std::wstring& argument2 = {},
                    bool information = false);

}  // namespace dw::flowtable::csv
