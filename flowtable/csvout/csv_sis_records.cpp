// CCsvSisOut: manhole and inlet numbering, the name checks, material names, and the pipe and
// house-connection lines.
#include <iterator>
#include <optional>

#include "base/text/format.h"
#include "flowtable/csvout/csv_sis_out.h"
#include "flowtable/csvout/csv_strings.h"
#include "flowtable/flowtable_module.h"
#include "keeper/store/object_manager.h"

using namespace dw::flowtable::csv;

namespace {

// Builds and checks the numbers that key manholes and inlets, and composes the pipe and
// house-connection lines from spans, laterals and their size rows. Both kinds of line get their
// manhole numbers from MakeMHoleNo, which ties them to the manhole lines. Size rows are told apart
// by their dynamic type, since each kind keeps its measures under its own column names. Lookups by
// route or inlet code are kept for the length of a run. A failed check shows a message, empties
// the line and returns 0.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsHexDigitUpper(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'F'); }

// Of the accepted class digits, 6, 7 and 9 take the hexadecimal form.
bool HexSubArea(int classDigit) { return !(classDigit == 1 || classDigit == 2 || classDigit == 5); }

struct Material {
  const wchar_t* key;
  uint32_t id;
};
// The ids are string resources, so the name follows the program's language. Keys are compared
// whole and are case-sensitive.
constexpr Material kMaterials[] = {{L"H", 125}, {L"P", 126}, {L"Q", 127}, {L"K", 128}, {L"F", 129},
                                   {L"C", 130}, {L"D", 131}, {L"A", 132}, {L"B", 133}, {L"S", 134},
                                   {L"T", 135}, {L"U", 136}, {L"R", 148}, {L"L", 149}, {L"E", 150}};

// What a pipe line needs of a size row, by its kind.
struct RowShape {
  // Stays 0 for a closed box whose class key is neither A nor B; the line is still written, with
  // its width but without heights or slabs.
  int code = 0;
  double width = 0;
  // Fields 9 to 13; an absent value is an empty field.
  std::optional<double> height, bottomWidth, wallThickness, bottomSlab, topSlab;
  std::wstring classKey;
  int rate = 0;
};

// Fills the shape from the columns of the row's own kind and returns false for an unknown kind.
// The row must not be null.
bool ReadRow(const CPipeSection* row, RowShape& shape) {
  const auto d = [row](const wchar_t* name) { return row->GetSubAttributeDouble(name, 0); };
  if (dynamic_cast<const CPipe*>(row) != nullptr) {
    shape.code = 1;
    shape.width = d(L"pedia2");
    shape.wallThickness = d(L"pethick");
    shape.classKey = row->GetSubAttribute(L"pesectionkey");
    shape.rate = row->GetSubAttributeInt(L"perate", 0);
  } else if (dynamic_cast<const CCbox*>(row) != nullptr) {
    shape.classKey = row->GetSubAttribute(L"cbsectionkey");
    // Class A gives 2 and class B gives 4; only these two also fill the height and the slabs.
    shape.code = shape.classKey == L"A" ? 2 : shape.classKey == L"B" ? 4 : 0;
    shape.width = d(L"cbwidth");
    if (shape.code != 0) {
      shape.height = d(L"cbheight");
      shape.bottomSlab = d(L"cbbthick");
      shape.topSlab = d(L"cbtthick");
    }
    shape.rate = row->GetSubAttributeInt(L"cbrate", 0);
  } else if (dynamic_cast<const CEgg*>(row) != nullptr) {
    shape.code = 3;
    shape.width = d(L"egdia2");
    shape.wallThickness = d(L"egthick");
    shape.classKey = row->GetSubAttribute(L"egsectionkey");
    shape.rate = row->GetSubAttributeInt(L"egrate", 0);
  } else if (dynamic_cast<const CObox*>(row) != nullptr || dynamic_cast<const CUbox*>(row) != nullptr) {
    // Open boxes and U-shaped gutters share the shape code and their columns.
    const std::wstring p = dynamic_cast<const CObox*>(row) != nullptr ? L"ob" : L"ub";
    // The prefix completes each column name, so "height" is read as obheight or ubheight. The
    // width field takes the top width here, and the bottom width has a field of its own.
    shape.code = 5;
    shape.width = d((p + L"twidth").c_str());
    shape.height = d((p + L"height").c_str());
    shape.bottomWidth = d((p + L"bwidth").c_str());
    shape.bottomSlab = d((p + L"bthick").c_str());
    shape.classKey = row->GetSubAttribute(p + L"sectionkey");
    shape.rate = row->GetSubAttributeInt(p + L"rate", 0);
  } else {
    return false;
  }
  return true;
}

// The connection size of a house connection's size row; false for a row of no known kind.
bool ConnectionSize(const CPipeSection* row, double& size) {
  // Open boxes and U-shaped gutters give their bottom width here, unlike the pipe line, whose
  // width is the top one.
  if (dynamic_cast<const CPipe*>(row) != nullptr)
    size = row->GetSubAttributeDouble(L"pedia2", 0);
  else if (dynamic_cast<const CCbox*>(row) != nullptr)
    size = row->GetSubAttributeDouble(L"cbwidth", 0);
  else if (dynamic_cast<const CObox*>(row) != nullptr)
    size = row->GetSubAttributeDouble(L"obbwidth", 0);
  else if (dynamic_cast<const CUbox*>(row) != nullptr)
    size = row->GetSubAttributeDouble(L"ubbwidth", 0);
  else if (dynamic_cast<const CEgg*>(row) != nullptr)
    size = row->GetSubAttributeDouble(L"egdia2", 0);
  else
    return false;
  return true;
}

}  // namespace

// ---- numbering and checks ----

int CCsvSisOut::CheckNameValid(const std::wstring& text, int width, std::wstring* result) {
  // Digits are padded on the left and never cut: "12" at width 7 becomes "0000012", while eight
  // digits fail. On failure the result is left as it was; a null result only checks.
  if (text.empty() || text.size() > static_cast<size_t>(width)) return 0;
  for (const wchar_t c : text)
    if (!IsDigit(c)) return 0;
  if (result != nullptr) *result = std::wstring(static_cast<size_t>(width) - text.size(), L'0') + text;
  return 1;
}

int CCsvSisOut::CheckNameValidWeb(const std::wstring& webName, std::wstring* result) const {
  // The length limit also keeps the conversion below from overflowing, as at most three digits
  // reach it.
  const size_t allowed = HexSubArea(m_classDigit) ? 3 : 2;
  if (webName.empty() || webName.size() > allowed) return 0;
  for (const wchar_t c : webName)
    if (!IsDigit(c)) return 0;
  const int value = std::stoi(webName);
  // The name is converted, not copied: "26" gives "1A" in the hexadecimal form and "26" in the
  // decimal one, and "5" gives "05" in both. From 256 upwards the hexadecimal form has three
  // digits, which MakeMHoleNo catches by the total length.
  if (result != nullptr) *result = dw::FormatW(HexSubArea(m_classDigit) ? L"%02X" : L"%02d", value);
  return 1;
}

// The length of the manhole text picks the way: 11 characters get the class digit in front, 12 are
// taken as the whole number, and any other length is treated as a short number to be joined with
// sub-area and route. Web and route name are therefore read only in the last case. Each failure
// shows its own message.
int CCsvSisOut::MakeMHoleNo(const std::wstring& routeNumber, const std::wstring& manholeText, std::wstring* result) {
  CDwflowtableResourceOverride guard;
  std::wstring number;
  if (manholeText.size() == 11) {
    std::wstring digits;
    if (CheckNameValid(manholeText, 11, &digits) == 0) {
      ShowCsvMessage(IDS_CSV_MANHOLE_INVALID, manholeText);
      return 0;
    }
    number = std::to_wstring(m_classDigit) + digits;
  } else if (manholeText.size() == 12) {
    // The second and third characters may be upper-case hexadecimal, since they hold the sub-area.
    // The first need not equal the class digit of this run.
    bool valid = IsDigit(manholeText[0]) && IsHexDigitUpper(manholeText[1]) && IsHexDigitUpper(manholeText[2]);
    for (size_t i = 3; i < 12 && valid; ++i) valid = IsDigit(manholeText[i]);
    if (!valid) {
      ShowCsvMessage(IDS_CSV_MANHOLE_INVALID, manholeText);
      return 0;
    }
    number = manholeText;
  } else {
    const CWeb* web = m_store != nullptr ? m_store->GetWebObjectOriginal(m_webId) : nullptr;
    const std::wstring webName = web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring();
    std::wstring subArea, route, manhole;
    if (CheckNameValidWeb(webName, &subArea) == 0) {
      ShowCsvMessage(IDS_CSV_SUBAREA_ILLEGAL, webName);
      return 0;
    }
    if (CheckNameValid(routeNumber, 7, &route) == 0) {
      ShowCsvMessage(IDS_CSV_ROUTE_ILLEGAL, routeNumber);
      return 0;
    }
    if (CheckNameValid(manholeText, 2, &manhole) == 0) {
      ShowCsvMessage(IDS_CSV_MANHOLE_INVALID, manholeText);
      return 0;
    }
    // Class digit 1, web "3", route "30" and manhole "5" give 1, 03, 0000030 and 05, joined as
    // "103000003005".
    number = std::to_wstring(m_classDigit) + subArea + route + manhole;
    // Catches a three-digit sub-area: web "256" under class digit 6 becomes "100" and makes 13
    // characters.
    if (number.size() != 12) {
      ShowCsvMessage(IDS_CSV_MANHOLE_INVALID, number);
      return 0;
    }
  }
  if (result != nullptr) *result = number;
  return 1;
}

std::wstring CCsvSisOut::GetSecMaterial(const std::wstring& classKey) {
  for (const Material& m : kMaterials)
    if (classKey == m.key) return dw::flowtable::LoadFlowtableString(m.id);
  // An unknown key does not fail the pipe line; its material field stays empty.
  return {};
}

// ---- pipe lines ----

int32_t CCsvSisOut::SpanCount(int32_t routeId) {
  // The count is needed for every pipe line, so during a run each route's spans are listed once.
  if (m_inRun) {
    const auto found = m_spanCounts.find(routeId);
    if (found != m_spanCounts.end()) return found->second;
  }
  dw::IdList ids;
  m_store->GetSpanIdList(routeId, ids);
  const int32_t count = static_cast<int32_t>(ids.size());
  if (m_inRun) m_spanCounts[routeId] = count;
  return count;
}

// Nodes, size row, pipe class and curve data are all checked before the first field is written.
// Only the two manhole numbers can still fail after that, and then FailLine drops the started
// line.
int CCsvSisOut::WriteConvertPipeRecord(const CRoute* route, const CSpan* span) {
  CDwflowtableResourceOverride guard;
  if (route == nullptr || span == nullptr || m_store == nullptr) return 0;
  FailLine();
  const std::wstring routeNumber = route->GetSubAttribute(L"routenum");
  const auto invalid = [&] {
    ShowCsvMessage(IDS_CSV_SPAN_INVALID, routeNumber, span->GetSubAttribute(L"spno"));
    return FailLine();
  };
  const CNode* upper = span->GetUpperNodeId() != 0
                           ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))
                           : nullptr;
  const CNode* lower = span->GetLowerNodeId() != 0
                           ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))
                           : nullptr;
  if (upper == nullptr || lower == nullptr) return invalid();
  std::wstring elementName;
  CPipeSection* row = nullptr;
  if (m_store->GetSectRecId(span->GetSubAttribute(L"spsecrecname"), elementName, &row) == 0 || row == nullptr)
    return invalid();
  RowShape shape;
  if (!ReadRow(row, shape)) return invalid();
  // The material and the pressure and jacking flags come from the row's pipe class; a row
  // without one has no such line to write.
  const int32_t sectionId = m_store->GetSectionId(shape.classKey);
  const CSection* section = sectionId != 0 ? m_store->GetSectionObjectOriginal(sectionId) : nullptr;
  if (section == nullptr) return invalid();
  const double length = span->GetSubAttributeDouble(L"splength", 0);
  const double measuredRadius = span->GetSubAttributeDouble(L"spradt", 0);
  // The measured radius decides whether the span is curved, while the angle below is computed from
  // the scaled radius.
  const bool curved = measuredRadius > 0;
  double angle = 0;
  if (curved) {
    // A curved span without a scaled radius has no central angle.
    const double radius = span->GetSubAttributeDouble(L"sprad", 0);
    if (radius == 0) return invalid();
    // The two full-circle factors cancel, leaving length over radius in radians, turned into
    // degrees. A length of 10 on a radius of 20 gives 0.5 radians, about 28.65 degrees, or -28.65
    // when sparcdir is 0.
    angle = length / (radius * 6.283185308) * 6.283185308 * 57.295779513082;
    if (span->GetSubAttributeInt(L"sparcdir", 0) == 0) angle = -angle;
  }

  WriteInt(2);
  std::wstring number;
  if (MakeMHoleNo(routeNumber, upper->GetSubAttribute(L"mholeno"), &number) == 0) return FailLine();
  WriteString(number);
  std::wstring downstreamRoute;
  // Uses the same route choice as the manhole line of a lower node, so both lines carry the same
  // number where the span flows into another route. No ground level is needed here.
  LowerManholeSource(route, span, lower, downstreamRoute, nullptr);
  if (MakeMHoleNo(downstreamRoute, lower->GetSubAttribute(L"mholeno"), &number) == 0) return FailLine();
  WriteString(number);

  // Marks the last span of its route, which relies on spans being numbered from 1 without gaps: of
  // four spans, only spno 4 gives 1.
  WriteInt(span->GetSubAttributeInt(L"spno", 0) == SpanCount(static_cast<int32_t>(span->GetRouteId())) ? 1 : 0);
  WriteInt(route->GetSubAttributeInt(L"rttype", 0));
  const CWeb* web = m_store->GetWebObjectOriginal(m_webId);
  WriteInt(web != nullptr ? web->GetDisposalType() : 0);
  WriteInt(shape.code);
  WriteDouble(shape.width);
  // Absent values must still take a field, or the columns after them would shift. A round pipe
  // fills only the third of these five.
  for (const std::optional<double>* value :
       {&shape.height, &shape.bottomWidth, &shape.wallThickness, &shape.bottomSlab, &shape.topSlab}) {
    if (value->has_value())
      WriteDouble(**value);
    else
      WriteString({});
  }
  WriteString(GetSecMaterial(section->GetSubAttribute(L"sekeyword")));
  for (const wchar_t* name : {L"spslant", L"splength", L"uppercentcover", L"lowercentcover", L"uppercentinv",
                              L"lowercentinv", L"csx", L"csy", L"cex", L"cey"})
    WriteDouble(span->GetSubAttributeDouble(name, 0));
  // One attribute becomes two flags that are never both set: 1 gives 1 and 0, 2 gives 0 and 1, and
  // other values give two zeros.
  const int attribute = section->GetSubAttributeInt(L"seattib", 0);
  WriteInt(attribute == 1 ? 1 : 0);
  WriteInt(attribute == 2 ? 1 : 0);
  WriteInt(shape.rate);
  WriteInt(curved ? 1 : 0);
  WriteDouble(curved ? measuredRadius : 0.0);
  WriteDouble(angle);
  // The length less the deductions at both ends: 30 with 0.45 at each end gives 29.1. The full
  // length was written among the fields above.
  WriteDouble(length - span->GetSubAttributeDouble(L"spoutminus", 0) - span->GetSubAttributeDouble(L"spinminus", 0));
  return OnEndOfLine();
}

// ---- house-connection lines ----

const std::vector<int32_t>& CCsvSisOut::LateralsOfSpan(int32_t routeId, int32_t spanId) {
  // Holds one route at a time, grouped by span, so consecutive spans of a route share one listing.
  // Changing the route, or calling outside a run, rebuilds the map and invalidates references
  // returned before.
  if (!m_inRun || m_lateralRoute != routeId) {
    m_lateralsBySpan.clear();
    dw::IdList ids;
    m_store->GetLateralIdList(routeId, ids);
    for (const int32_t id : ids)
      if (const CLateral* lateral = m_store->GetLateralObjectOriginal(id))
        m_lateralsBySpan[lateral->GetSubAttributeInt(L"laspanid", 0)].push_back(id);
    m_lateralRoute = m_inRun ? routeId : 0;
  }
  // Static because a reference to it is returned for a span without house connections.
  static const std::vector<int32_t> kNone;
  const auto found = m_lateralsBySpan.find(spanId);
  return found != m_lateralsBySpan.end() ? found->second : kNone;
}

int CCsvSisOut::WriteConvertLaFile(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  // Copied, so the loop does not depend on a map that a later lookup may clear.
  const std::vector<int32_t> laterals = LateralsOfSpan(routeId, spanId);
  for (const int32_t id : laterals) {
    // A span listed twice brings its house connections up again; without this skip the second time
    // would fail as a duplicate inlet number.
    if (!m_writtenLaterals.insert(id).second) continue;
    if (WriteConvertLaRecord(m_store->GetLateralObjectOriginal(id), routeId) == 0) return 0;
  }
  return 1;
}

std::wstring CCsvSisOut::InletBoxName(const std::wstring& code) {
  // The table of names is built on first use in a run. An unknown code gives an empty name and so
  // an empty field, not a failure.
  if (!m_inletBoxNames || !m_inRun) {
    m_inletBoxNames = std::make_unique<std::unordered_map<std::wstring, std::wstring>>();
    dw::IdList ids;
    m_store->GetAttBoxIdList(ids);
    for (const int32_t id : ids)
      if (const CAttBox* box = m_store->GetAttBoxObjectOriginal(id))
        m_inletBoxNames->emplace(box->GetSubAttribute(L"abcode2"), box->GetSubAttribute(L"abname"));  // first wins
  }
  const auto found = m_inletBoxNames->find(code);
  return found != m_inletBoxNames->end() ? found->second : std::wstring();
}

// Only the code 3 is written before the checks; the other fields follow once span, route, manhole,
// unit, size row, coordinates and inlet number have been found valid. The span comes from the
// house connection itself, the route from the caller.
int CCsvSisOut::WriteConvertLaRecord(const CLateral* lateral, int32_t routeId) {
  CDwflowtableResourceOverride guard;
  if (lateral == nullptr || m_store == nullptr) return 0;
  FailLine();
  WriteInt(3);
  const int32_t spanId = lateral->GetSubAttributeInt(L"laspanid", 0);
  const CSpan* span = spanId != 0 ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
  // Without a span there is no spno to name, so this message carries no details.
  if (span == nullptr) {
    ShowCsvMessage(IDS_CSV_LATERAL_ILLEGAL);
    return FailLine();
  }
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  const std::wstring routeNumber = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
  const auto illegal = [&] {
    ShowCsvMessage(IDS_CSV_LATERAL_DATA_ILLEGAL, routeNumber, span->GetSubAttribute(L"spno"));
    return FailLine();
  };
  if (route == nullptr) return illegal();
  const CNode* upper = span->GetUpperNodeId() != 0
                           ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))
                           : nullptr;
  std::wstring manholeNumber;
  // An inlet is numbered under the upper manhole of its span. A missing upper node passes an empty
  // text, which MakeMHoleNo rejects with its own message before the one naming the span is shown.
  if (MakeMHoleNo(routeNumber, upper != nullptr ? upper->GetSubAttribute(L"mholeno") : std::wstring(),
                  &manholeNumber) == 0)
    return illegal();
  const int32_t unitId = lateral->GetSubAttributeInt(L"launitid", 0);
  const CLaunit* unit = unitId != 0 ? m_store->GetLaunitObjectOriginal(unitId) : nullptr;
  if (unit == nullptr) return illegal();
  const std::wstring boxName = InletBoxName(unit->GetSubAttribute(L"lucode"));
  std::wstring elementName;
  CPipeSection* row = nullptr;
  double size = 0;
  if (m_store->GetSectRecId(lateral->GetSubAttribute(L"lasecrecname"), elementName, &row) == 0 || row == nullptr ||
      !ConnectionSize(row, size))
    return illegal();
  dw::RecordPtrList<CGeometry> points;
  // One point is enough to write the line; none at all fails it.
  if (!m_store->GetGeometryObjectList(dw::ObjectIdOf(*lateral), points) || points.empty()) {
    ShowCsvMessage(IDS_CSV_NO_COORDINATES);
    return FailLine();
  }
  const std::wstring inletText = unit->GetSubAttribute(L"lunum");
  std::wstring inlet;
  if (CheckNameValid(inletText, 2, &inlet) == 0) {
    ShowCsvMessage(IDS_CSV_INLET_ILLEGAL, inletText);
    return FailLine();
  }
  // Manhole "103000003005" with unit "7" gives "10300000300507", 14 characters.
  const std::wstring inletNumber = manholeNumber + inlet;
  WriteString(inletNumber);
  // Two house connections with the same unit number under one manhole end the run here.
  if (!m_inletNumbers.insert(inletNumber).second) {
    ShowCsvMessage(IDS_CSV_INLET_DUPLICATED, inletNumber);
    return FailLine();
  }
  WriteString(boxName);
  WriteDouble(size);
  WriteDouble(lateral->GetSubAttributeDouble(L"laleng", 0));
  WriteDouble(unit->GetSubAttributeDouble(L"ludepth", 0));
  const CGeometry* first = points.front();
  // With a single point the second pair of coordinates is written as zeros, so the number of
  // fields stays the same.
  const CGeometry* second = points.size() > 1 ? *std::next(points.begin()) : nullptr;
  WriteDouble(first->GetSubAttributeDouble(L"cx", 0));
  WriteDouble(first->GetSubAttributeDouble(L"cy", 0));
  WriteDouble(second != nullptr ? second->GetSubAttributeDouble(L"cx", 0) : 0.0);
  WriteDouble(second != nullptr ? second->GetSubAttributeDouble(L"cy", 0) : 0.0);
  return OnEndOfLine();
}
