#pragma once
// CCsvGisOut: the GIS CSV of chosen routes: one line per span and one per house connection of
// that span, joining the store's identifying numbers with descriptive values of an attribute
// file in the private-profile form (sections "SPAN<span id>" and "MASU<house-connection unit
// id>"). A line has no record code; each field is its code, a comma and the value in double
// quotes (written unchanged: a quote inside a value is not escaped). Span lines carry the codes
// 1001 to 1013, house-connection lines 2001 to 2010. CR LF, code page 932.
//
// Dates of the attribute file are read as year, month and day ("2024/3/5", "2024-03-05",
// "2024.3.5", or month/day/year "3/5/2024"), with an optional time after them that is ignored;
// a valid date is written in the program language's short date form (Japanese "2024/03/05",
// English "3/5/2024"), an empty one as an empty value, any other text as "Invalid DateTime".
//
// Use: construct with the store, the file name (empty: a new "tblXXXXXX" file of the temporary
// folder) and the attribute file; SetOutList with the route ids; Output. The file is written
// beside the target and replaces it only when the run succeeded. The store and the attribute
// file are only read.
#include <cstdint>
#include <string>

#include "flowtable/csvout/csv_file.h"
#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

namespace dw::flowtable::csv {

// A date of the attribute file: a day count with a status.
struct GisDate {
  enum class Status { Valid, Invalid, Null };
  Status status = Status::Null;
  int year = 1970, month = 1, day = 1;
};

// Reads a date as the attribute file holds it.
GisDate ParseGisDate(const std::wstring& text);
// The date's text as the GIS file holds it, in the program's language.
std::wstring FormatGisDate(const GisDate& date);

}  // namespace dw::flowtable::csv

// The attribute-file values of one span.
class CSpanInfogis {
 public:
  virtual ~CSpanInfogis() = default;
  std::wstring plantNo, plantArea, disposalName, drainageDivision, mainArea, buildYear, passYear;
  dw::flowtable::csv::GisDate startDate;
  std::wstring method;
  dw::flowtable::csv::GisDate inputDate;
};

// The attribute-file values of one house-connection unit.
class CLateralInfogis {
 public:
  virtual ~CLateralInfogis() = default;
  std::wstring plantNo, plantArea, buildYear, passYear;
  int housingNum = 0;
  std::wstring housingNames;
  dw::flowtable::csv::GisDate startDate, inputDate;
};

class CCsvGisOut {
 public:
  CCsvGisOut();
  CCsvGisOut(CObjectManager* store, std::wstring fileName, std::wstring attributeFile);
  virtual ~CCsvGisOut();
  CCsvGisOut(const CCsvGisOut&) = delete;
  CCsvGisOut& operator=(const CCsvGisOut&) = delete;

  const std::wstring& GetFileName() const noexcept { return m_fileName; }
  int SetOutList(const dw::IdList& routeIds);

  int Output();
  // Opens the file; 0 with message 101 when it cannot be made.
  int OnPreFileOutput();
  int OnFileOutput();
  // Puts the file in place when the run succeeded; otherwise drops it and returns 0.
  int OnPostFileOutput();
  int OnSpanRecordOutput(int32_t spanId);
  int LateralRecordControl(int32_t routeId, int32_t spanId);
  int OnLateralRecordOutput(const CLateral* lateral, int32_t spanId);
  int GetSpanInfo(int32_t spanId, CSpanInfogis* info) const;
  int GetLateralInfo(int32_t unitId, CLateralInfogis* info) const;

  // Field writers of the line being composed.
  int WriteString(const std::wstring& text, int code);
  int WriteInt(int value, int code);
  int WriteDouble(double value, int code, int decimals);
  // Ends the line and hands it to the file.
  int OnEndOfLine();

 private:
  std::wstring m_fileName;
  dw::flowtable::csv::CCsvFile m_file;
  std::wstring m_attributeFile;
  std::wstring m_line;
  int m_fieldCount = 0;
  dw::IdList m_outList;
  CObjectManager* m_store = nullptr;
  bool m_failed = false;
};
