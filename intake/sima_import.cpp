// Longitudinal survey points of a SIMA file written into the ground levels of one web's routes:
// the nodes at span ends, the spans and the ground-level change points along them.
#include <cmath>
#include <cwctype>
#include <iterator>
#include <utility>

#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"

using namespace dw::intake;

namespace {

std::wstring SimaTrimmed(const std::wstring& text) {
  size_t first = 0;
  while (first < text.size() && std::iswspace(text[first])) ++first;
  size_t last = text.size();
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The change-point type that records which ground level a set mode wrote.
const wchar_t* SimaGroundType(int32_t setMode) { return setMode == 0 ? L"0" : setMode == 1 ? L"1" : L"2"; }

// The fields of a point line: H01, name, distance, two levels, type.
constexpr std::size_t kSimaPointFields = 6;

}  // namespace

int32_t CCsvImport::ImportSIMA(CObjectManager& store) {
  CDwintakeResourceOverride guard;
  m_pStore = &store;
  m_network.Reset();
  m_linesNotTaken = 0;
  m_linesTaken = 0;
  m_linesShort = 0;
  SendMess(IDS_IMPORT_START, 0);
  if (!m_strHxfName.empty()) SendMess(FormatMessage2(LoadIntakeString(IDS_PROJECT_FILE), m_strHxfName), 0);
  BeginRun();
  if (m_bSimaRavid && !SimaRavidImport()) {
    m_file.Close();
    SendMess(L"", 0);
    SendMess(IDS_IMPORT_ABORTED, 1);
    AbortRun();
    return -1;
  }
  m_file.Close();
  CommitRun();
  SendMess(L"", 0);
  SendImportDone();
  return 0;
}

void CCsvImport::SayWhyNothingWasRead(const std::wstring& fileName, uint32_t otherwise) {
  CDwintakeResourceOverride guard;
  SendMess(L"", 0);
  if (m_file.IsOpen() && m_file.ByteCount() == 0) {
    SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_EMPTY), {fileName}), 1);
  } else if (const std::size_t nul = m_file.IsOpen() ? m_file.FirstLineWithNul() : 0; nul != 0) {
    SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_NUL), {fileName, IntText(static_cast<int32_t>(nul))}), 1);
  } else if (m_linesNotTaken != 0) {
    SendMess(FormatMessage2(LoadIntakeString(IDS_NOTHING_TAKEN), IntText(m_linesNotTaken)), 1);
  } else {
    SendMess(FormatMarkers(LoadIntakeString(otherwise), {fileName}), 1);
  }
}

int32_t CCsvImport::ReadFileData() {
  CDwintakeResourceOverride guard;
  m_arrayData.clear();
  std::wstring line;
  try {
    if (!m_file.ReadLine(line)) return 0;
  } catch (const CCsvReadError& error) {
    SendMess(error.What(), 0);
    SendMess(IDS_SIMA_FAILED, 1);
    return -1;
  }
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(L',', start);
    m_arrayData.push_back(SimaTrimmed(line.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start)));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  m_recordLine = m_file.Position();
  m_recordFields = m_arrayData.size();
  return static_cast<int32_t>(m_arrayData.size());
}

bool CCsvImport::SimaRavidImport() {
  CDwintakeResourceOverride guard;
  m_file.Close();
  std::wstring error;
  if (!m_file.Open(dw::PathFromText(m_strSimaFile), error)) {
    SendMess(error, 0);
    return false;
  }
  m_kindFileName = m_strSimaFile;
  SendMess(L"", 0);
  SendMess(IDS_SIMA_START, 0);
  SendMess(FormatMessage2(LoadIntakeString(IDS_LOADING_FILE), m_strSimaFile), 0);
  int32_t routeId = 0;
  for (;;) {
    const int32_t fields = ReadFileData();
    if (fields < 0) return false;
    if (fields == 0) break;
    const std::wstring record = GetFileData(0);
    if (record == L"H00") {
      const std::wstring number = m_nSimaSeekmode != 0 ? IntText(ReadInt(GetFileData(1))) : GetFileData(2);
      routeId = m_pStore->GetRouteIdFromRouteNum(number, m_nSimaWebId);
      if (routeId == 0) {
        SendMess(FormatMessage2(LoadIntakeString(IDS_SIMA_NO_ROUTE), number), 2);
        continue;
      }
      SendMess(FormatMessage2(LoadIntakeString(IDS_ROUTE_RENUMBERED), number), 0);
      if (!GetSortGlchange(routeId)) return false;
    } else if (routeId == 0) {
      continue;
    } else if (record == L"H01") {
      // A point cut short by the file's end may hold a cut level: it is not taken.
      if (CutAtTheEnd(m_strSimaFile, kSimaPointFields)) continue;
      if (!UpdateSimaRoute(routeId)) return false;
    } else if (record == L"H99") {
      routeId = 0;
    }
  }
  // A file that wrote no point is refused, with what it held instead.
  if (m_linesTaken == 0) {
    SayWhyNothingWasRead(m_strSimaFile, IDS_SIMA_NO_POINT);
    return false;
  }
  return true;
}

bool CCsvImport::SimaNumber(int32_t index, const wchar_t* attribute, bool whole, std::wstring& plain) {
  plain.clear();
  const std::wstring text = GetFileData(index);
  if (text.empty()) return true;
  const std::wstring line = IntText(static_cast<int32_t>(m_recordLine));
  if (!ReadFileNumber(text, whole, plain)) {
    SendMess(FormatMarkers(LoadIntakeString(IDS_NOT_A_NUMBER), {m_strSimaFile, line, IntText(index + 1), attribute, text}),
             1);
    return false;
  }
  const dw::ValueRange* range = dw::StoredNumberRange(attribute);
  const double value = dw::WcstodC(plain.c_str(), nullptr);
  if (range == nullptr || (std::isfinite(value) && range->Holds(value))) return true;
  SendMess(FormatMarkers(LoadIntakeString(IDS_OUT_OF_RANGE),
                         {m_strSimaFile, line, IntText(index + 1), attribute, text, dw::RangeBoundText(range->least),
                          dw::RangeBoundText(range->most)}),
           1);
  return false;
}

bool CCsvImport::UpdateSimaRoute(int32_t routeId) {
  CDwintakeResourceOverride guard;
  dw::IdList spans;
  if (!m_pStore->GetSortSpanInRoute(routeId, spans, false)) return false;
  const std::wstring name = GetFileData(1);
  // A point has six fields: a seventh that holds something is a number written with a decimal
  // comma ("45,100"), whose parts would be read as two levels.
  for (std::size_t i = kSimaPointFields; i < m_arrayData.size(); ++i) {
    if (m_arrayData[i].empty()) continue;
    SendMess(FormatMarkers(LoadIntakeString(IDS_SIMA_EXTRA_FIELD),
                           {m_strSimaFile, IntText(static_cast<int32_t>(m_recordLine)), IntText(static_cast<int32_t>(i + 1)),
                            m_arrayData[i]}),
             1);
    return false;
  }
  // Every number is read whole ("6x0" is no 6) and within the range of what it becomes; the point
  // is named by its line and the field by its column (from 1).
  const int32_t levelIndex = m_nSimaGlSetValue == 0 ? 3 : 4;
  std::wstring distanceText, level, typeText;
  if (!SimaNumber(2, L"glindist", false, distanceText) || !SimaNumber(levelIndex, L"ndnewgl", false, level) ||
      !SimaNumber(5, L"type", true, typeText))
    return false;
  if (distanceText.empty()) {
    SendMess(IDS_SIMA_NO_DISTANCE, 2);
    LineNotTaken();
    return true;
  }
  const int32_t type = typeText.empty() ? 0 : ReadInt(typeText);
  if (m_nSimaTargetType != 0 && m_nSimaTargetType != type) return true;
  // An empty level is no level of 0: the point is passed over and the stored ground stays.
  if (level.empty()) {
    SendMess(FormatMarkers(LoadIntakeString(IDS_SIMA_NO_LEVEL),
                           {m_strSimaFile, IntText(static_cast<int32_t>(m_recordLine)), IntText(levelIndex + 1)}),
             1);
    ++m_linesNotTaken;
    return true;
  }
  const double distance = dw::WcstodC(distanceText.c_str(), nullptr);
  const std::wstring value = NumberTextOf(level);
  const bool station = !name.empty() && m_bSimaPointName;
  const bool existing = m_nSimaGlSetMode != 0;
  const bool design = m_nSimaGlSetMode != 1;
  const double nodeTolerance = m_dSimaNodeSeekDist;
  const auto setNode = [&](CNode& node) {
    if (station) node.WriteSubAttribute(L"ndstationno", name.c_str());
    if (existing) node.WriteSubAttribute(L"ndoldgl", value.c_str());
    if (design) node.WriteSubAttribute(L"ndnewgl", value.c_str());
  };

  double r = distance;
  const CSpan* last = nullptr;
  for (int32_t spanId : spans) {
    CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
    if (span == nullptr) return false;
    last = span;
    const double length = ReadNumber(span->GetSubAttribute(L"splength"));
    if (!(r + nodeTolerance < length)) {
      r -= length;
      continue;
    }
    ++m_linesTaken;
    if (r < nodeTolerance) {
      if (CNode* node = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))) setNode(*node);
      if (existing) span->WriteSubAttribute(L"oldgl", value.c_str());
      if (design) span->WriteSubAttribute(L"newgl", value.c_str());
      return true;
    }
    dw::RecordPtrList<CGlChange> points;
    GetGlchangeSpan(spanId, points);
    for (CGlChange* point : points) {
      const double at = ReadNumber(point->GetSubAttribute(L"gldist"));
      if (at - m_dSimaGlchangeSeekDist < r && r < at + m_dSimaGlchangeSeekDist) {
        if (station) point->WriteSubAttribute(L"glstationno", name.c_str());
        point->WriteSubAttribute(L"gltype", SimaGroundType(m_nSimaGlSetMode));
        point->WriteSubAttribute(L"glhilevel", L"1");
        point->WriteSubAttribute(L"glinhi", value.c_str());
        return true;
      }
    }
    // A new point records the ground it was set for as an update does: the type accepts 0 to 2.
    dw::KeyValueArray pairs{CKeyValue(L"glspannum", span->GetSubAttribute(L"spno")),
                            CKeyValue(L"glindist", NumberText(r)),
                            CKeyValue(L"gldist", NumberText(r)),
                            CKeyValue(L"glhilevel", L"1"),
                            CKeyValue(L"glinhi", value),
                            CKeyValue(L"glelev", value),
                            CKeyValue(L"gltype", SimaGroundType(m_nSimaGlSetMode))};
    if (station) pairs.emplace_back(L"glstationno", name);
    pairs.emplace_back(L"glspanid", IntText(spanId));
    CGlChange* created = m_pStore->CreateGlChange(routeId, pairs);
    if (created == nullptr) {
      SendMess(IDS_GLCHANGE_FAILED, 1);
      return false;
    }
    AddNewObj(ObjectIdOf(*created));
    if (m_nCallApp == 1 && !PlaceGlchange(*created)) return false;
    return true;
  }
  // At the route's end: only the web's flow-end node takes the point; one beyond the route, or
  // at an end that flows on into another route, is passed over.
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  int32_t endNode = 0;
  if (last == nullptr || !(r < nodeTolerance) || route == nullptr ||
      !m_pStore->GetFlowEndNodeId(static_cast<int32_t>(route->GetWebId()), endNode) ||
      endNode != static_cast<int32_t>(last->GetLowerNodeId())) {
    LineNotTaken();
    return true;
  }
  if (CNode* node = m_pStore->GetNodeObjectOriginal(endNode)) setNode(*node);
  ++m_linesTaken;
  return true;
}
