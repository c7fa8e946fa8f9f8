// CCsvGisOut: the GIS CSV writer, its attribute-file reading and its dates.
#include "flowtable/csvout/csv_gis_out.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "base/app/module.h"
#include "base/text/format.h"
#include "flowtable/csvout/csv_strings.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/temporary_table_file.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

using namespace dw::flowtable::csv;

namespace dw::flowtable::csv {

namespace {

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must already be 1 to 12, since it indexes the table; ParseGisDate tests the month before it
// calls this.
int DaysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// The runs of digits of the date part and the separators between them.
bool SplitDate(const std::wstring& text, std::vector<std::wstring>& numbers, std::wstring& separators) {
  // "2024/3/5" gives the numbers 2024, 3, 5 and the separators "//". A separator in front, at the
  // end or next to another one is refused, so each stands between two numbers. The outputs may be
  // partly filled when the result is false.
  std::wstring current;
  for (const wchar_t c : text) {
    if (c >= L'0' && c <= L'9') {
      current += c;
      continue;
    }
    if (current.empty()) return false;
    numbers.push_back(current);
    current.clear();
    separators += c;
  }
  if (!current.empty()) numbers.push_back(current);
  return numbers.size() == 3 && !current.empty();
}

}  // namespace

// Skips leading blanks, cuts off a time, splits the rest into three numbers and takes them as year
// first or month first. The fields are filled only after the range check, so an Invalid date keeps
// the default 1970/1/1; blank text stays Null.
GisDate ParseGisDate(const std::wstring& raw) {
  GisDate date;
  size_t first = 0;
  while (first < raw.size() && std::iswspace(raw[first])) ++first;
  if (first == raw.size()) return date;  // empty: no date
  date.status = GisDate::Status::Invalid;
  // The date part ends at the first blank or at a "T" before a time.
  size_t end = first;
  while (end < raw.size() && !std::iswspace(raw[end]) && raw[end] != L'T') ++end;
  std::wstring text = raw.substr(first, end - first);
  // SplitDate refuses a separator at the end, so this one is removed first; 2024, 3 and 5 then
  // remain with 年月 between them.
  if (text.size() > 2 && text.back() == L'日') text.pop_back();  // "2024年3月5日"
  std::vector<std::wstring> numbers;
  std::wstring separators;
  if (!SplitDate(text, numbers, separators)) return date;
  const bool japanese = separators == L"年月";
  // Apart from 年月 both separators must be the same, so "2024/3-5" is Invalid.
  if (!japanese && !(separators.size() == 2 && separators[0] == separators[1] &&
                     (separators[0] == L'/' || separators[0] == L'-' || separators[0] == L'.')))
    return date;
  // At most four digits each, which keeps std::stoi in range however long the text in the file is.
  for (const std::wstring& n : numbers)
    if (n.size() > 4) return date;
  int y = 0, m = 0, d = 0;
  // Four digits in front mean year first; month first needs them at the end. "3/5/2024" is March
  // 5, while "24/3/5" fits neither form and is Invalid.
  if (numbers[0].size() == 4) {
    y = std::stoi(numbers[0]);
    m = std::stoi(numbers[1]);
    d = std::stoi(numbers[2]);
  } else if (!japanese && numbers[2].size() == 4 && numbers[0].size() <= 2 && numbers[1].size() <= 2) {
    m = std::stoi(numbers[0]);
    d = std::stoi(numbers[1]);
    y = std::stoi(numbers[2]);
  } else {
    return date;
  }
  // The month is tested before DaysIn indexes its table with it. 2023/2/29 fails here, as that
  // February has 28 days, and so does a year written "0099".
  if (y < 100 || m < 1 || m > 12 || d < 1 || d > DaysIn(y, m)) return date;
  date.status = GisDate::Status::Valid;
  date.year = y;
  date.month = m;
  date.day = d;
  return date;
}

std::wstring FormatGisDate(const GisDate& date) {
  switch (date.status) {
    case GisDate::Status::Null:
      return {};
    case GisDate::Status::Invalid:
      return L"Invalid DateTime";
    case GisDate::Status::Valid:
      break;
  }
  if (dw::GetUiLanguage() == dw::Language::Japanese)
    return dw::FormatW(L"%04d/%02d/%02d", date.year, date.month, date.day);
  return dw::FormatW(L"%d/%d/%04d", date.month, date.day, date.year);
}

}  // namespace dw::flowtable::csv

// Such a writer has an empty file name, so Output ends at the opening step: CCsvFile::Open refuses
// an empty target.
CCsvGisOut::CCsvGisOut() = default;

// The store is kept as a plain pointer and not owned; it must outlive every run of this writer.
CCsvGisOut::CCsvGisOut(CObjectManager* store, std::wstring fileName, std::wstring attributeFile)
    : m_fileName(std::move(fileName)), m_attributeFile(std::move(attributeFile)), m_store(store) {
  // Settled here, so GetFileName already tells where the file will go before Output runs.
  if (m_fileName.empty()) m_fileName = dw::flowtable::MakeTemporaryTableFile();
}

// A file that was not put in place is dropped by m_file.
CCsvGisOut::~CCsvGisOut() = default;

// Replaces any earlier list. Routes are written in this order, and an id given twice is written
// twice.
int CCsvGisOut::SetOutList(const dw::IdList& routeIds) {
  m_outList.assign(routeIds.begin(), routeIds.end());
  return 1;
}

int CCsvGisOut::Output() {
  CDwflowtableResourceOverride guard;
  if (OnPreFileOutput() == 0) {
    m_file.Discard();
    return 0;
  }
  // A failing record and a refused write both arrive here as 0. m_failed then makes
  // OnPostFileOutput drop the half-written file, and a rename that fails turns a good run into 0
  // as well.
  const int result = m_file.Guarded([this] { return OnFileOutput(); }, m_fileName);
  if (result == 0) m_failed = true;
  return OnPostFileOutput() != 0 ? result : 0;
}

int CCsvGisOut::OnPreFileOutput() {
  CDwflowtableResourceOverride guard;
  m_fieldCount = 0;
  m_line.clear();
  m_failed = false;
  return m_file.OpenOrTell(m_fileName) ? 1 : 0;
}

int CCsvGisOut::OnPostFileOutput() { return m_file.Finish(!m_failed, m_fileName); }

// Writes each span's line followed by the lines of its house connections, route by route. An empty
// list writes nothing and still succeeds.
int CCsvGisOut::OnFileOutput() {
  if (m_store == nullptr) {
    m_failed = true;
    return 0;
  }
  for (const int32_t routeId : m_outList) {
    dw::IdList spanIds;
    m_store->GetSortSpanInRoute(routeId, spanIds, false);
    for (const int32_t spanId : spanIds) {
      // A zero id ends this route only; the next route goes on.
      if (spanId == 0) break;
      // A span the store does not have fails the run (OnSpanRecordOutput); one without an
      // upper node ends its route.
      const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
      if (span != nullptr && span->GetUpperNodeId() == 0) break;
      if (OnSpanRecordOutput(spanId) == 0 || LateralRecordControl(routeId, spanId) == 0) {
        m_failed = true;
        return 0;
      }
    }
  }
  return 1;
}

// ---- fields and lines ----

int CCsvGisOut::WriteString(const std::wstring& text, int code) {
  // The comma only joins fields, so none precedes the first. As a later field, code 1002 with the
  // value 12 adds ,1002,"12" to the line. An empty value still gets its code and quotes, which
  // keeps the field count of a line constant.
  if (m_fieldCount > 0) m_line += L',';
  m_line += dw::FormatW(L"%d", code);
  m_line += L",\"";
  m_line += text;
  m_line += L'"';
  ++m_fieldCount;
  return 1;
}

int CCsvGisOut::WriteInt(int value, int code) { return WriteString(dw::FormatW(L"%d", value), code); }

// Fixed notation with the given decimals: 1.5 with 2 decimals is written as "1.50".
int CCsvGisOut::WriteDouble(double value, int code, int decimals) {
  return WriteString(dw::FormatW(L"%.*f", decimals, value), code);
}

// The count is reset together with the line, or the next record would start with a comma. The
// result is 0 when no file is open, and the record writers return it as their own failure.
int CCsvGisOut::OnEndOfLine() {
  m_fieldCount = 0;
  return m_file.PutLine(m_line);
}

// ---- span and house-connection lines ----

int CCsvGisOut::OnSpanRecordOutput(int32_t spanId) {
  CDwflowtableResourceOverride guard;
  // Span and route are both looked up before the line is begun, so a missing one returns 0 and
  // writes nothing.
  const CSpan* span = m_store != nullptr ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return 0;
  CSpanInfogis info;
  GetSpanInfo(spanId, &info);
  // Removes what a record interrupted by a refused write may have left in the buffer.
  m_line.clear();
  m_fieldCount = 0;
  WriteString(route->GetSubAttribute(L"routenum"), 1001);
  WriteString(span->GetSubAttribute(L"spno"), 1002);
  WriteString(info.plantNo, 1003);
  WriteString(info.plantArea, 1004);
  WriteString(info.disposalName, 1005);
  WriteString(info.drainageDivision, 1006);
  WriteString(route->GetSubAttribute(L"rttype"), 1007);
  WriteString(info.mainArea, 1008);
  WriteString(info.buildYear, 1009);
  WriteString(info.passYear, 1010);
  WriteString(FormatGisDate(info.startDate), 1011);
  WriteString(info.method, 1012);
  WriteString(FormatGisDate(info.inputDate), 1013);
  return OnEndOfLine();
}

// Goes through all house connections of the route for each span and writes those that belong to
// it; connections the store lacks are passed over, not treated as a failure.
int CCsvGisOut::LateralRecordControl(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  const int32_t spanNumber = span != nullptr ? span->GetSubAttributeInt(L"spno", 0) : 0;
  const double length = span != nullptr ? span->GetSubAttributeDouble(L"splength", 0) : 0;
  dw::IdList ids;
  m_store->GetLateralIdList(routeId, ids);
  for (const int32_t id : ids) {
    const CLateral* lateral = m_store->GetLateralObjectOriginal(id);
    if (lateral == nullptr) continue;
    const int32_t number = lateral->GetSubAttributeInt(L"laspannum", 0);
    // A connection without a span number is compared with each span's own length, as the
    // exchange format has always placed it.
    const double distance = lateral->GetSubAttributeDouble(L"laindist", 0);
    // A span number decides alone when there is one. Otherwise the distance must be above zero and
    // within the length: for a span of 12.5 the distance 12.5 belongs and 12.6 does not, and 1e-10
    // absorbs rounding. A connection with neither value belongs to no span.
    const bool belongs = number != 0 ? number == spanNumber : distance >= 1e-10 && distance <= length + 1e-10;
    if (belongs && OnLateralRecordOutput(lateral, spanId) == 0) return 0;
  }
  return 1;
}

int CCsvGisOut::OnLateralRecordOutput(const CLateral* lateral, int32_t spanId) {
  CDwflowtableResourceOverride guard;
  if (lateral == nullptr || m_store == nullptr) return 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return 0;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return 0;
  CLateralInfogis info;
  // The section is chosen by launitid, not by the connection's own id, so connections with the
  // same unit id get the same values.
  GetLateralInfo(lateral->GetSubAttributeInt(L"launitid", 0), &info);
  m_line.clear();
  m_fieldCount = 0;
  WriteString(route->GetSubAttribute(L"routenum"), 2001);
  WriteString(span->GetSubAttribute(L"spno"), 2002);
  WriteString(info.plantNo, 2003);
  WriteString(info.plantArea, 2004);
  WriteString(info.buildYear, 2005);
  WriteString(info.passYear, 2006);
  WriteInt(info.housingNum, 2007);
  WriteString(info.housingNames, 2008);
  WriteString(FormatGisDate(info.startDate), 2009);
  WriteString(FormatGisDate(info.inputDate), 2010);
  return OnEndOfLine();
}

// ---- the attribute file ----

int CCsvGisOut::GetSpanInfo(int32_t spanId, CSpanInfogis* info) const {
  if (info == nullptr) return 1;
  namespace ini = dw::platform::ini;
  // Span id 12 reads section SPAN12. The default for an absent key is empty text, which gives
  // empty fields and Null dates, so absent data does not fail the run.
  const std::wstring section = dw::FormatW(L"SPAN%d", spanId);
  const auto read = [&](const wchar_t* key) { return ini::GetPrivateProfileString(section, key, L"", m_attributeFile); };
  info->plantNo = read(L"PlantNo");
  info->plantArea = read(L"PlantArea");
  info->disposalName = read(L"DisposalName");
  info->drainageDivision = read(L"DrainageDivision");
  info->mainArea = read(L"MainArea");
  info->buildYear = read(L"BuildYear");
  info->passYear = read(L"PassYear");
  info->startDate = ParseGisDate(read(L"StartDate"));
  info->method = read(L"Method");
  info->inputDate = ParseGisDate(read(L"InputDate"));
  return 1;
}

int CCsvGisOut::GetLateralInfo(int32_t unitId, CLateralInfogis* info) const {
  if (info == nullptr) return 1;
  namespace ini = dw::platform::ini;
  const std::wstring section = dw::FormatW(L"MASU%d", unitId);
  const auto read = [&](const std::wstring& key) {
    return ini::GetPrivateProfileString(section, key, L"", m_attributeFile);
  };
  info->plantNo = read(L"PlantNo");
  info->plantArea = read(L"PlantArea");
  info->buildYear = read(L"BuildYear");
  info->passYear = read(L"PassYear");
  // A negative count names no household.
  info->housingNum = std::max(0, ini::GetPrivateProfileInt(section, L"HousingNum", 0, m_attributeFile));
  info->housingNames.clear();
  // A count of 2 reads HousingName0 and HousingName1 and joins them as "A,B" inside one field. A
  // name that is absent leaves its place empty, so the others keep their positions.
  for (int i = 0; i < info->housingNum; ++i) {
    if (i > 0) info->housingNames += L',';
    info->housingNames += read(dw::FormatW(L"HousingName%d", i));
  }
  info->startDate = ParseGisDate(read(L"StartDate"));
  info->inputDate = ParseGisDate(read(L"InputDate"));
  return 1;
}
