// The web kind: every data line of the web file (code 101) names one span together with its route,
// its web and its two end nodes. A line creates what the project lacks and updates what it has;
// the end of the file joins the network and normalises every web.
//
// How a line finds its span depends on what the lines fill in: a destination route number and a
// span number (span-number matching), or the manhole numbers at both ends (manhole matching). A
// line that names neither keeps the way of the lines before it.
#include <algorithm>
#include <cmath>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "keeper/store/object_container.h"
#include "records/base/file_output.h"
#include "records/base/record_text.h"

using namespace dw::intake;

namespace {

enum Matching : int32_t { kNoMatching = 0, kSpanNumbers = 1, kManholes = 2 };
constexpr int32_t kWebKeyCode = 1;
constexpr int32_t kWebDataCode = 101;
constexpr double kSamePoint = 1e-6;

int32_t WebIntegerOf(const std::wstring& text) { return dw::ReadLeadingInt32(text.c_str()); }

// A column that is filled in and reads as a whole number from low to high.
bool Accepted(const std::wstring& text, int32_t low, int32_t high, int32_t& value) {
  if (text.empty()) return false;
  value = WebIntegerOf(text);
  return value >= low && value <= high;
}

std::wstring Format(uint32_t id, const std::wstring& first, const std::wstring& second = {}) {
  return FormatMessage2(LoadIntakeString(id), first, second);
}

}  // namespace

// ---- the driver ---------------------------------------------------------------------------

bool CCsvImport::WebImport(bool legacy) {
  CDwintakeResourceOverride guard;
  m_file.Close();
  const std::wstring& name = m_slots[kWeb].fileName;
  std::wstring error;
  if (!m_file.Open(dw::PathFromText(name), error)) {
    SendMess(error, 0);
    return false;
  }
  SendMess(L"", 0);
  SendMess(IDS_ROUTE_START, 0);
  SendMess(Format(IDS_LOADING_FILE, name), 0);
  if (GetKeyData(kWebKeyCode) <= 0) {
    NoteFileFault(name, kWebKeyCode, false);
    m_file.Close();
    SendMess(IDS_NO_KEY, 0);
    return true;
  }
  // A cancel is acted upon by the import's next step after this kind, not inside it.
  StepProgre();
  m_handledIds.clear();
  std::size_t webLines = 0;
  try {
    m_file.Rewind();
    webLines = m_file.LinesWithCode(kWebDataCode);
  } catch (const CCsvReadError& failure) {
    ReportReadError(failure);
    m_file.Close();
    return false;
  }
  // A web line makes at most a span and its area sets: the store's indexes of both kinds get
  // their room at once, so that at a city's size they are not copied at every doubling. The sets
  // a line can make are counted from the key line's columns, not from the import's group count,
  // which may stand far above what the file has.
  const std::size_t areaSets = std::max<std::size_t>(AreaGroupsOfKeyLine(), 1);
  if (dw::CObjectContainer* spans = m_pStore->GetContainer(objectdata::SPAN)) spans->Reserve(webLines);
  if (dw::CObjectContainer* sets = m_pStore->GetContainer(objectdata::AREASET)) sets->Reserve(webLines * areaSets);
  m_bLegacyLayout = legacy;
  m_network.Reset();
  m_routeCounts.clear();
  // The list of new records takes in the run's later kinds too: it has room for what any line of
  // the file can make (a span, its two manholes and its area sets), so that at a city's size it is
  // never copied as it grows.
  m_newObjs.Reserve(m_file.LineCount() * (3 + areaSets));

  int32_t matching = kNoMatching;
  bool manholesChecked = false;
  for (std::size_t done = 0;; ++done) {
    ShowLineProgress(done, webLines);
    const int32_t read = legacy ? ReadCsvData(kWebDataCode) : ReadCsvData2(kWebDataCode);
    if (read == -1) {
      m_file.Close();
      return false;
    }
    if (read == 0) {
      // Unlike the other kinds, a web file that does not fit its keys ends the whole import.
      m_file.Close();
      SendMess(IDS_KEY_COUNT, 1);
      return false;
    }
    if (read == 2) {
      if (done == 0) NoteFileFault(name, kWebDataCode, true);
      break;
    }
    if (CutAtTheEnd(name, m_arrayKey.size())) continue;
    const bool isShort = NoteShortLine(name);
    if (!LineValuesInRange(name)) {
      m_file.Close();
      return false;
    }
    const int32_t notTaken = m_linesNotTaken;
    if (!ImportWebLine(matching, manholesChecked)) return false;
    if (m_linesNotTaken == notTaken) {
      ++m_linesTaken;
      if (isShort) ++m_linesShort;
    }
  }
  // An update-only run of webs the project lacks, or that took no line, goes no further: the
  // checks below would only walk the webs it left as they were.
  if (m_bUpdateOnly && m_linesTaken == 0) {
    m_file.Close();
    return true;
  }

  // The end of the file: the flow-end node lines are still read from it.
  auto fail = [this] {
    m_file.Close();
    m_network.Reset();
    return false;
  };
  if (!m_bUpdateOnly && !(matching == kSpanNumbers ? RouteNumConnectChk() : MholeNoConnectChk())) return fail();
  StepProgre();
  if (!NodeConnectChk()) return fail();
  // The checks re-pointed and deleted nodes and renumbered spans behind the lookups' back.
  m_network.Reset();
  StepProgre();
  if (!DisposalChange()) return fail();
  StepProgre();
  if (!AreasetChange()) return fail();
  if (!m_bUpdateOnly && m_nCallApp == 1 && !WebPositionChk()) return fail();
  m_file.Close();
  StepProgre();
  return true;
}

// A control character, or one a project file cannot hold, would be written as "?": two names
// or numbers that differ only there would become one in the saved project. Such a name is
// refused with the character named, in the message given (its kind's wording).
bool CCsvImport::NameCharactersHeld(const std::wstring& name, uint32_t message) const {
  for (const wchar_t c : name)
    if (static_cast<uint32_t>(c) < 0x20 || !dw::IsXmlChar(c)) {
      SendMess(FormatMessage2(LoadIntakeString(message), name, dw::FormatW(L"U+%04X", static_cast<unsigned>(c))), 1);
      return false;
    }
  return true;
}

bool CCsvImport::ImportWebLine(int32_t& matching, bool& manholesChecked) {
  // The line's fields themselves: nothing below reads another line.
  const std::wstring& routeNum = CsvField(L"routenum");
  const std::wstring& connect = CsvField(L"connectid");
  const std::wstring& spanNo = CsvField(L"spno");
  const std::wstring& upperMhole = CsvField(L"uppermholeno");
  const std::wstring& lowerMhole = CsvField(L"lowermholeno");
  if (routeNum.empty()) {
    m_file.Close();
    SendMess(IDS_NO_ROUTE, 1);
    return false;
  }
  // Route and manhole numbers are the keys later lines and files find their records by.
  if (!NameCharactersHeld(routeNum, IDS_BAD_ROUTE_CHARACTER) || !NameCharactersHeld(upperMhole, IDS_BAD_MANHOLE_CHARACTER) ||
      !NameCharactersHeld(lowerMhole, IDS_BAD_MANHOLE_CHARACTER)) {
    m_file.Close();
    return false;
  }
  if (!connect.empty() && !spanNo.empty()) {
    matching = kSpanNumbers;
  } else if (!upperMhole.empty() && !lowerMhole.empty()) {
    matching = kManholes;
  } else if (matching == kNoMatching) {
    // A route that drains into the web's flow end has no destination to name: in a file whose
    // key line gives destinations (as every written file does) its empty one is that flow end, and
    // the line is matched by its span number like the lines that name one.
    const bool namesDestinations = m_keyIndex.Find(m_arrayKey, L"connectid", m_arrayKey.size()) < m_arrayKey.size();
    if (spanNo.empty() || (!m_bUpdateOnly && !namesDestinations)) {
      m_file.Close();
      SendMess(IDS_NO_CONNECTION, 1);
      return false;
    }
    matching = kSpanNumbers;
  }
  if (!m_bUpdateOnly && matching == kManholes && !manholesChecked) {
    if (!MholeNoChk()) {
      SendMess(IDS_NO_CONNECTION_MULTI, 1);
      return false;
    }
    manholesChecked = true;
  }

  // The web.
  const std::wstring& webName = CsvField(L"webname");
  int32_t webId = SelectWeb(webName, false);
  if (webId == 0) {
    if (webName.empty()) {
      SendMess(IDS_NO_WEB, 1);
      return false;
    }
    if (m_bUpdateOnly) {
      // Said once for each web: a city's file names its webs on every line.
      ++m_linesNotTaken;
      if (std::find(m_websNotFound.begin(), m_websNotFound.end(), webName) == m_websNotFound.end()) {
        m_websNotFound.push_back(webName);
        SendMess(Format(IDS_WEB_NOT_UPDATED, webName), 1);
      }
      return true;
    }
    webId = CreateWeb();
    if (webId == 0) return false;
    m_handledIds.insert(webId);
    SendMess(Format(IDS_NEW_WEB, webName), 0);
  } else {
    UpdateWeb(webId);
    m_handledIds.insert(webId);
  }

  // The route.
  int32_t routeId = GetRouteIdFromNum(routeNum, webId);
  if (routeId != 0) {
    UpdateRoute(routeId, webId);
    m_handledIds.insert(routeId);
  } else {
    if (m_bUpdateOnly) {
      ++m_linesNotTaken;
      SendMess(Format(IDS_ROUTE_NOT_UPDATED, routeNum), 1);
      return true;
    }
    routeId = CreateRoute(webId);
    if (routeId == 0) return false;
    m_handledIds.insert(routeId);
    SendMess(Format(IDS_NEW_ROUTE, routeNum), 0);
  }

  // The span: by its number in the named route, or by the manhole at its upper end anywhere in
  // the web (so a line may update a span of another route than the one it names).
  int32_t spanId = 0;
  if (matching == kSpanNumbers) {
    const CSpan* span = GetSpanDat(routeId, WebIntegerOf(spanNo));
    spanId = span != nullptr ? ObjectIdOf(*span) : 0;
  } else {
    int32_t foundRoute = 0;
    if (!GetMholeRouteSpanID(upperMhole, webId, foundRoute, spanId)) spanId = 0;
  }
  const std::wstring& spanLabel = matching == kSpanNumbers ? spanNo : upperMhole;
  if (spanId != 0) {
    if (!UpdateSpan(spanId, webId)) return false;
    m_handledIds.insert(spanId);
    return true;
  }
  if (m_bUpdateOnly) {
    ++m_linesNotTaken;
    SendMess(Format(IDS_SPAN_NOT_UPDATED, routeNum, spanLabel), 1);
    return true;
  }
  spanId = CreateSpan(webId, routeId, matching);
  if (spanId == 0) return false;
  m_handledIds.insert(spanId);
  SendMessMade([&] { return Format(IDS_NEW_SPAN, routeNum, spanLabel); }, 0);
  return true;
}

// ---- webs ---------------------------------------------------------------------------------

int32_t CCsvImport::CreateWeb() {
  CDwintakeResourceOverride guard;
  int32_t projectId = 0;
  const CProject* project = m_pStore->GetProjectId(projectId) ? m_pStore->GetProjectObjectOriginal(projectId) : nullptr;
  if (project == nullptr) {
    SendMess(IDS_NO_PROJECT, 1);
    return 0;
  }
  const std::wstring& typeText = CsvField(L"disposaltype");
  if (typeText.empty()) {
    SendMess(IDS_NO_DISPOSAL, 1);
    return 0;
  }
  int32_t type = 0;
  if (!Accepted(typeText, 0, 5, type)) {
    SendMess(IDS_BAD_DISPOSAL, 1);
    return 0;
  }
  const std::wstring& name = CsvField(L"webname");
  // The import's own index of webs by name (never a walk of every web for each new one).
  if (name.empty() || !m_network.WebsNamed(*m_pStore, name).empty()) return 0;
  if (!NameCharactersHeld(name, IDS_BAD_NAME_CHARACTER)) return 0;

  dw::KeyValueArray pairs = {CKeyValue(L"webname", name)};
  // An agricultural web always distributes its areas by span.
  int32_t areaFlag = 0;
  if (type == 1)
    pairs.emplace_back(L"wbareasetflg", L"1");
  else if (Accepted(CsvField(L"wbareasetflg"), 0, 1, areaFlag))
    pairs.emplace_back(L"wbareasetflg", dw::FormatW(L"%d", areaFlag));
  pairs.emplace_back(L"wbsecgroupnamemain", project->GetSubAttribute(L"defsecgroupnamemain"));
  pairs.emplace_back(L"wbsecgroupnamesub", project->GetSubAttribute(L"defsecgroupnamesub"));

  CWeb* web = m_pStore->CreateWeb(type, pairs);
  if (web == nullptr) {
    SendMess(IDS_WEB_FAILED, 1);
    return 0;
  }
  const int32_t webId = ObjectIdOf(*web);
  AddNewObj(webId);
  if (m_nCallApp == 1) {
    dw::IdList ids;
    if (m_pStore->GetCalcfigIdList(webId, ids)) AddNewObj(ids.front());
    ids.clear();
    if (m_pStore->GetDrawfigIdList(webId, ids)) AddNewObj(ids.front());
    ids.clear();
    if (m_pStore->GetSheetfigIdList(webId, ids)) AddNewObj(ids.front());
  }
  return webId;
}

bool CCsvImport::UpdateWeb(int32_t webId) {
  CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  if (web != nullptr && web->GetDisposalType() == 1) web->WriteSubAttribute(L"wbareasetflg", L"1");
  return true;
}

// ---- routes -------------------------------------------------------------------------------

int32_t CCsvImport::CreateRoute(int32_t webId) {
  CDwintakeResourceOverride guard;
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  if (web == nullptr) return 0;
  if (m_routeCounts.empty())
    for (const CRoute* route : m_pStore->GetRouteDb()) ++m_routeCounts[static_cast<int32_t>(route->GetWebId())];
  const std::wstring& routeNum = CsvField(L"routenum");
  if (routeNum.empty() || GetRouteIdFromNum(routeNum, webId) != 0) return 0;

  dw::KeyValueArray pairs = {CKeyValue(L"routenum", routeNum)};
  const std::wstring& connect = CsvField(L"connectid");
  int32_t connectId = 0;
  if (connect.empty()) {
    pairs.emplace_back(L"connectnum", web->GetSubAttribute(L"wbendrname"));
    pairs.emplace_back(L"rtstate", L"1");
  } else if (connect == routeNum) {
    SendMess(Format(IDS_NO_CONNECT_ROUTE, routeNum, connect), 1);
    return 0;
  } else {
    // A destination created by a later line is settled by the connection check at the end.
    connectId = GetRouteIdFromNum(connect, webId);
    pairs.emplace_back(L"connectnum", connect);
    pairs.emplace_back(L"rtstate", connectId != 0 ? L"1" : L"0");
  }
  pairs.emplace_back(L"order", dw::FormatW(L"%d", m_routeCounts[webId] + 1));
  int32_t value = 0;
  if (Accepted(CsvField(L"rttype"), 0, 1, value)) pairs.emplace_back(L"rttype", dw::FormatW(L"%d", value));
  if (Accepted(CsvField(L"rtattrib"), 0, 2, value)) pairs.emplace_back(L"rtattrib", dw::FormatW(L"%d", value));
  for (const wchar_t* key : {L"subnum", L"rtcomment"}) {
    const std::wstring& text = CsvField(key);
    if (!text.empty()) pairs.emplace_back(key, text);
  }

  CRoute* route = m_pStore->CreateRoute(webId, connectId, pairs);
  if (route == nullptr) {
    SendMess(IDS_ROUTE_FAILED, 1);
    return 0;
  }
  ++m_routeCounts[webId];
  AddNewObj(ObjectIdOf(*route));
  return ObjectIdOf(*route);
}

bool CCsvImport::UpdateRoute(int32_t routeId, int32_t webId) {
  CDwintakeResourceOverride guard;
  CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  if (route == nullptr) return true;
  // Nothing below writes "routenum": the change lines' label is read when the first is worded.
  std::wstring label;
  const auto labelled = [&]() -> const std::wstring& {
    if (label.empty()) label = route->GetSubAttribute(L"routenum");
    return label;
  };

  const std::wstring& connect = CsvField(L"connectid");
  const auto storedConnect = route->FindSubAttribute(L"connectnum");
  if (!m_bUpdateOnly && !connect.empty() &&
      !(storedConnect ? *storedConnect == std::wstring_view(connect) : connect.empty())) {
    const std::wstring oldConnect = storedConnect ? storedConnect->str() : std::wstring();
    route->WriteSubAttribute(L"connectnum", connect);
    const int32_t target = GetRouteIdFromNum(connect, webId);
    if (target != 0) {
      route->WriteSubAttribute(L"rtstate", L"1");
      route->SetConnectId(static_cast<uint32_t>(target));
    } else {
      const bool flowEnd = web != nullptr && connect == web->GetSubAttribute(L"wbendrname");
      route->WriteSubAttribute(L"rtstate", flowEnd ? L"1" : L"0");
      route->SetConnectId(0);
    }
    SendMess(Format(IDS_UP_CONNECT, labelled(), dw::FormatW(L" %ls -> %ls ", oldConnect.c_str(), connect.c_str())), 0);
  }

  auto integer = [&](const wchar_t* key, int32_t high, uint32_t message) {
    int32_t value = 0;
    if (!Accepted(CsvField(key), 0, high, value)) return;
    const int32_t old = route->GetSubAttributeInt(key, 0);
    if (old == value) return;
    route->WriteSubAttributeInt(key, value);
    SendMess(Format(message, labelled(), dw::FormatW(L" %d -> %d ", old, value)), 0);
  };
  auto text = [&](const wchar_t* key, uint32_t message) {
    const std::wstring& value = CsvField(key);
    if (value.empty()) return;
    const auto stored = route->FindSubAttribute(key);
    if (stored && *stored == std::wstring_view(value)) return;
    const std::wstring old = stored ? stored->str() : std::wstring();
    route->WriteSubAttribute(key, value);
    SendMess(Format(message, labelled(), dw::FormatW(L" %ls -> %ls ", old.c_str(), value.c_str())), 0);
  };
  integer(L"rttype", 1, IDS_UP_ROUTE_TYPE);
  integer(L"rtattrib", 2, IDS_UP_ROUTE_ATTR);
  text(L"subnum", IDS_UP_ROUTE_EXT);
  text(L"rtcomment", IDS_UP_ROUTE_COMMENT);
  return true;
}

// ---- plan positions -----------------------------------------------------------------------

bool CCsvImport::WebPositionChk() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  std::size_t done = 0;
  for (int32_t webId : webs) {
    ShowLineProgress(done++, webs.size());
    dw::RecordPtrList<CSpan> spans;
    if (!m_pStore->GetSpanObjectListFromWeb(webId, spans)) continue;
    for (CSpan* span : spans) {
      const CRoute* route = m_pStore->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
      const std::wstring label = dw::FormatW(L"%ls-%ls", route != nullptr ? route->GetSubAttribute(L"routenum").c_str() : L"",
                                             span->GetSubAttribute(L"spno").c_str());
      auto follow = [&](uint32_t nodeId, const wchar_t* xKey, const wchar_t* yKey) {
        const CNode* node = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
        if (node == nullptr) return;
        const double x = node->GetSubAttributeDouble(L"cx", 0.0);
        const double y = node->GetSubAttributeDouble(L"cy", 0.0);
        if (std::fabs(span->GetSubAttributeDouble(xKey, 0.0) - x) <= kSamePoint &&
            std::fabs(span->GetSubAttributeDouble(yKey, 0.0) - y) <= kSamePoint)
          return;
        span->WriteSubAttributeDouble(xKey, x, 13);
        span->WriteSubAttributeDouble(yKey, y, 13);
        AddChObj(ObjectIdOf(*span));
      };
      follow(span->GetUpperNodeId(), L"csx", L"csy");
      follow(span->GetLowerNodeId(), L"cex", L"cey");
      if (std::fabs(span->GetSubAttributeDouble(L"cex", 0.0) - span->GetSubAttributeDouble(L"csx", 0.0)) < kSamePoint &&
          std::fabs(span->GetSubAttributeDouble(L"cey", 0.0) - span->GetSubAttributeDouble(L"csy", 0.0)) < kSamePoint) {
        SendMess(Format(IDS_BAD_COORDS, label), 1);
        return false;
      }
    }
  }
  return true;
}
