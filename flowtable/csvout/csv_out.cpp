// CCsvOut: the frame (file, header and project lines, the route traversal, the catalogue
// groups once per writer) and the web, route, span and node records.
#include "flowtable/csvout/csv_out.h"

#include "base/text/format.h"
#include "flowtable/csvout/csv_strings.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/temporary_table_file.h"
#include "keeper/store/object_manager.h"

using dw::flowtable::csv::CCsvLine;
using namespace dw::flowtable::csv;

CCsvOut::CCsvOut() = default;

// The store is not owned and must stay alive as long as the writer is used for output.
CCsvOut::CCsvOut(CObjectManager* store, std::wstring fileName, std::wstring headerText)
    : m_fileName(std::move(fileName)), m_headerText(std::move(headerText)), m_store(store) {
  // Chosen once, so repeated runs of this writer go to the same file.
  if (m_fileName.empty()) m_fileName = dw::flowtable::MakeTemporaryTableFile();
}

// A file that was not put in place is dropped by m_file.
CCsvOut::~CCsvOut() = default;

// Replaces any earlier list. Its order is the order of the file, and its first route also decides
// which web record is written.
int CCsvOut::SetOutList(const dw::IdList& routeIds) {
  m_outList.assign(routeIds.begin(), routeIds.end());
  return 1;
}

// Returns 0 when no file is open, which the record writers hand on as their own failure. A write
// the system refuses does not return at all: it throws, and Guarded in Output catches it.
int CCsvOut::Put(const CCsvLine& line) {
  if (!m_file.IsOpen()) return 0;
  m_file.Put(line.Text());
  return 1;
}

// The order of names is the column order. An empty attribute still takes its field, so the columns
// behind it do not shift.
void CCsvOut::AddAttributes(CCsvLine& line, const CPipeObject& record, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* name : names) line.Add(record.GetSubAttribute(name));
}

// ---- the frame ----

int CCsvOut::Output() {
  CDwflowtableResourceOverride guard;
  if (OnPreFileOutput() == 0) {
    m_file.Discard();
    return 0;
  }
  // A record that returns 0 and a refused write both end here as 0. Setting m_failed makes
  // OnPostFileOutput drop the file, so the target keeps its earlier content.
  const int result = m_file.Guarded([this] { return OnFileOutput(); }, m_fileName);
  if (result == 0) m_failed = true;
  return OnPostFileOutput() != 0 ? result : 0;
}

// The file is opened first, so each later failure must discard it before returning. OpenOrTell
// reports a target that cannot be opened; a missing store or project returns 0 without a message
// from here.
int CCsvOut::OnPreFileOutput() {
  CDwflowtableResourceOverride guard;
  m_failed = false;
  if (!m_file.OpenOrTell(m_fileName)) return 0;
  int32_t projectId = 0;
  if (m_store == nullptr || !m_store->GetProjectId(projectId)) {
    m_file.Discard();
    return 0;
  }
  if (!m_headerWritten) {
    OnKoukuOutput();
    m_headerWritten = true;
  }
  if (!m_projectWritten) {
    if (OnProjectRecordOutput(projectId) == 0) {
      m_file.Discard();
      return 0;
    }
    m_projectWritten = true;
  }
  return 1;
}

int CCsvOut::OnPostFileOutput() { return m_file.Finish(!m_failed, m_fileName); }

int CCsvOut::OnKoukuOutput() { return Put(CCsvLine(L"50").Add(m_headerText)); }

// A project the store does not have returns 0, and OnPreFileOutput then gives up the run.
int CCsvOut::OnProjectRecordOutput(int32_t projectId) {
  const CProject* project = m_store != nullptr ? m_store->GetProjectObjectOriginal(projectId) : nullptr;
  if (project == nullptr) return 0;
  CCsvLine line(L"1");
  AddAttributes(line, *project, {L"prjname", L"cityname", L"company"});
  return Put(line);
}

// Drops the key indexes of the run. They are snapshots of the store and would be stale if it
// changed before the next run; with m_inRun false the list methods below ask the store directly.
void CCsvOut::EndRun() {
  m_inRun = false;
  m_route.reset();
  m_nodeunits.reset();
  m_households.reset();
  m_valves.reset();
  m_holes.reset();
  m_crossings.reset();
}

// Writes the web record, then for each route its record and, span by span, the span, its upper
// node and the records that hang on them. Only upper nodes are written in the loop, so the last
// span's lower node follows at the end: for spans A-B and B-C the loop writes A and B, and C
// closes the file.
int CCsvOut::OnFileOutput() {
  CDwflowtableResourceOverride guard;
  if (m_store == nullptr) {
    m_failed = true;
    return 0;
  }
  // A destructor does this so that EndRun also runs on the early returns and when a refused write
  // throws through this method to Guarded.
  struct RunEnd {
    CCsvOut* writer;
    ~RunEnd() { writer->EndRun(); }
  } runEnd{this};
  // From here on the list methods build an index on first use instead of asking the store for each
  // key.
  m_inRun = true;

  // OnPostFileOutput looks at m_failed and not at this result, so the flag must be set along with
  // the 0 for callers that run the steps one by one.
  const auto fail = [this] {
    m_failed = true;
    return 0;
  };
  // The last span reached, kept across routes; 0 means that no closing node record is due.
  int32_t lastSpanId = 0;
  bool first = true;
  for (const int32_t routeId : m_outList) {
    const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
    if (route == nullptr) return fail();
    // The web record comes from the first route in the list; the webs of later routes are not
    // written.
    if (first && OnWebRecordOutput(static_cast<int32_t>(route->GetWebId())) == 0) return fail();
    first = false;
    if (OnRouteRecordOutput(routeId) == 0) return fail();

    dw::IdList spanIds;
    m_store->GetSortSpanInRoute(routeId, spanIds, false);
    for (const int32_t spanId : spanIds) {
      const CSpan* span = spanId != 0 ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
      // A zero id, a span the store lacks or one without an upper node ends this route but does
      // not fail the run. Clearing lastSpanId also cancels the closing node record, unless a later
      // route reaches a span.
      if (span == nullptr || span->GetUpperNodeId() == 0) {
        lastSpanId = 0;
        break;
      }
      lastSpanId = spanId;
      const int32_t upperNode = static_cast<int32_t>(span->GetUpperNodeId());
      // The order of these calls is the order of the records in the file, and the first 0 stops
      // the chain. The span comes first and sets m_spanLength and the route totals before the
      // other calls run.
      if (OnSpanRecordOutput(spanId) == 0 || OnNodeRecordOutput(upperNode) == 0 ||
          IntersRecordControl(routeId, spanId) == 0 || LateralRecordControl(routeId, spanId) == 0 ||
          VjointRecordControl(routeId, spanId) == 0 || GlChangeRecordControl(routeId, spanId) == 0 ||
          InAreaRecordControl(routeId, spanId) == 0 || InFixRecordControl(routeId, spanId) == 0 ||
          InMountRecordControl(routeId, spanId) == 0 || OutqRecordControl(routeId, spanId) == 0 ||
          SecvalRecordControl(spanId) == 0 || OhaulRecordControl(spanId) == 0 ||
          NodeunitRecordControl(upperNode, 0) == 0 || AreaSetRecordControl(spanId) == 0 ||
          AreaTSetRecordControl(spanId) == 0)
        return fail();
    }
  }
  if (lastSpanId == 0) return 1;
  // Used without a null test because the loop stores an id only after the store has returned its
  // span.
  const CSpan* last = m_store->GetSpanObjectOriginal(lastSpanId);
  const int32_t lowerNode = static_cast<int32_t>(last->GetLowerNodeId());
  if (OnLastNodeRecordOutput(lowerNode, lastSpanId) == 0 || NodeunitRecordControl(lowerNode, 1) == 0) return fail();
  return 1;
}

// Writes the catalogue groups, each under its own flag. A flag is set only after its group
// succeeded, so a call after a failure skips the finished groups and starts with the one that
// failed.
int CCsvOut::OnOneDBOutput() {
  CDwflowtableResourceOverride guard;
  const auto fail = [this] {
    m_failed = true;
    return 0;
  };
  // These five kinds share one flag: when the last one fails, the next call runs all five again.
  if (!m_sectionsWritten) {
    if (PipeRecordControl() == 0 || CBoxRecordControl() == 0 || OBoxRecordControl() == 0 ||
        UBoxRecordControl() == 0 || EggRecordControl() == 0)
      return fail();
    m_sectionsWritten = true;
  }
  if (!m_manholesWritten) {
    if (ManholeRecordControl() == 0) return fail();
    m_manholesWritten = true;
  }
  if (!m_inletBoxesWritten) {
    if (AttBoxRecordControl() == 0) return fail();
    m_inletBoxesWritten = true;
  }
  if (!m_vacuumBoxesWritten) {
    if (AttBoxVuRecordControl() == 0) return fail();
    m_vacuumBoxesWritten = true;
  }
  if (!m_ratioSetsWritten) {
    if (RatioSetRecordControl() == 0) return fail();
    m_ratioSetsWritten = true;
  }
  return 1;
}

// ---- web, route, span and node records ----

int CCsvOut::OnWebRecordOutput(int32_t webId) {
  const CWeb* web = m_store != nullptr ? m_store->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return 0;
  CCsvLine line(L"2");
  line.AddInt(web->GetDisposalType());
  AddAttributes(line, *web,
                {L"webname", L"personname", L"areaname1", L"areaname2", L"subareaname1", L"subareaname2",
                 L"outareaname", L"wbendrname"});
  return Put(line);
}

int CCsvOut::OnRouteRecordOutput(int32_t routeId) {
  const CRoute* route = m_store != nullptr ? m_store->GetRouteObjectOriginal(routeId) : nullptr;
  if (route == nullptr) return 0;
  // The totals start anew with each route, so its record must be written before its spans, which
  // add to them.
  m_routeLength = 0;
  m_spansInRoute = 0;
  CCsvLine line(L"3");
  AddAttributes(line, *route, {L"routenum", L"floworder", L"rttype", L"rtattrib", L"subnum", L"connectnum"});
  return Put(line);
}

int CCsvOut::OnSpanRecordOutput(int32_t spanId) {
  const CSpan* span = m_store != nullptr ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0;
  // A missing length counts as 0. Spans of 30 and 45.5 leave a route length of 75.5 and a span
  // count of 2.
  m_spanLength = span->GetSubAttributeDouble(L"splength", 0);
  m_routeLength += m_spanLength;
  ++m_spansInRoute;
  CCsvLine line(L"4");
  // The 43 names after the code make a line of 44 fields; inserting a name shifts every column
  // behind it.
  AddAttributes(line, *span,
                {L"spno",         L"spattrib",      L"splength",     L"minstep",        L"newgl",
                 L"oldgl",        L"spsecrecname",  L"spslant",      L"uppercentinv",   L"lowercentinv",
                 L"uppercentcover", L"lowercentcover", L"subsecfai", L"spstep",         L"spmargin",
                 L"spcvtype",     L"spveloctype",   L"jointtype",    L"spwaterlevel",   L"calcstylename",
                 L"spmincover",   L"spoutminus",    L"spinminus",    L"spve",           L"spqrall",
                 L"spqin",        L"spqout",        L"splent",       L"spqu",           L"rainqrall",
                 L"sewageqrall",  L"mwhigh",        L"mwlow",        L"mwgradient",     L"sphf",
                 L"sphd",         L"sphs",          L"sphfd",        L"sphft",          L"sphdt",
                 L"sphst",        L"sphfdt",        L"splifthi"});
  return Put(line);
}

namespace {

// Shared by the records with codes 5 and 6, which keeps their first fields alike.
void AddNodeFields(CCsvLine& line, const CNode& node) {
  for (const wchar_t* name : {L"manholecode", L"mholeno", L"mholedepth", L"ndtype", L"ndstationno"})
    line.Add(node.GetSubAttribute(name));
}

}  // namespace

int CCsvOut::OnNodeRecordOutput(int32_t nodeId) {
  const CNode* node = m_store != nullptr ? m_store->GetNodeObjectOriginal(nodeId) : nullptr;
  if (node == nullptr) return 0;
  CCsvLine line(L"5");
  AddNodeFields(line, *node);
  return Put(line);
}

// Takes the last two fields from the span when an id is given and from the node itself when it is
// 0, so the line has eight fields either way.
int CCsvOut::OnLastNodeRecordOutput(int32_t nodeId, int32_t spanId) {
  CDwflowtableResourceOverride guard;
  const CNode* node = m_store != nullptr ? m_store->GetNodeObjectOriginal(nodeId) : nullptr;
  if (node == nullptr) return 0;
  CCsvLine line(L"6");
  AddNodeFields(line, *node);
  if (spanId != 0) {
    // The line is composed whole first: a missing span leaves nothing of it in the file.
    const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
    if (span == nullptr) return 0;
    AddAttributes(line, *span, {L"newgl", L"oldgl"});
  } else {
    AddAttributes(line, *node, {L"ndnewgl", L"ndoldgl"});
  }
  return Put(line);
}

// A node without units succeeds and writes nothing, while a zero id or a unit the store lacks
// fails. With no store NodeunitsOf returns an empty list, so the loop body never uses a null
// m_store.
int CCsvOut::NodeunitRecordControl(int32_t nodeId, int lastNode) {
  for (const int32_t unitId : NodeunitsOf(nodeId)) {
    const CNodeunit* unit = unitId != 0 ? m_store->GetNodeunitObjectOriginal(unitId) : nullptr;
    if (unit == nullptr || OnNodeunitRecordOutput(unit, lastNode) == 0) return 0;
  }
  return 1;
}

int CCsvOut::OnNodeunitRecordOutput(const CNodeunit* unit, int lastNode) {
  if (unit == nullptr) return 0;
  // The fields are the same in both cases; only the code separates the units of the closing node,
  // 29, from those of the upper nodes, 21.
  CCsvLine line(lastNode != 0 ? L"29" : L"21");
  AddAttributes(line, *unit, {L"nutype", L"nuname", L"nuangle", L"nuhi"});
  return Put(line);
}

// ---- lists by key ----

namespace {

using KeyIndex = std::unordered_map<int32_t, std::vector<int32_t>>;

// One pass over the records replaces a search for each key. Ids keep the record order within a
// key: records 7, 8 and 9 with the keys 3, 5 and 3 give 7, 9 under 3 and 8 under 5.
template <class T, class Key>
std::unique_ptr<KeyIndex> IndexByKey(const CObjectDataBase<T>& db, Key key) {
  auto index = std::make_unique<KeyIndex>();
  for (const T* record : db) (*index)[key(*record)].push_back(dw::ObjectIdOf(*record));
  return index;
}

// An unknown key gives an empty list. It is looked up with find, since operator[] would add the
// key and cannot be used on a const index.
std::vector<int32_t> FromIndex(const KeyIndex& index, int32_t key) {
  const auto found = index.find(key);
  return found != index.end() ? found->second : std::vector<int32_t>{};
}

std::vector<int32_t> FromList(const dw::IdList& ids) { return std::vector<int32_t>(ids.begin(), ids.end()); }

}  // namespace

// Outside a run each call asks the store. During a run the first call indexes all units by node
// and later calls read that index, so units added to the store in the meantime are not seen until
// the next run.
std::vector<int32_t> CCsvOut::NodeunitsOf(int32_t nodeId) {
  if (m_store == nullptr) return {};
  if (!m_inRun) {
    dw::IdList ids;
    m_store->GetNodeunitIdList(nodeId, ids);
    return FromList(ids);
  }
  if (!m_nodeunits)
    m_nodeunits = IndexByKey(m_store->GetNodeunitDb(),
                             [](const CNodeunit& r) { return static_cast<int32_t>(r.GetNodeId()); });
  return FromIndex(*m_nodeunits, nodeId);
}

// Works like NodeunitsOf, with the records grouped by GetAboxId, which is what unitId is matched
// against.
std::vector<int32_t> CCsvOut::HouseholdsOf(int32_t unitId) {
  if (m_store == nullptr) return {};
  if (!m_inRun) {
    dw::IdList ids;
    m_store->GetAttuserIdList(unitId, ids);
    return FromList(ids);
  }
  if (!m_households)
    m_households = IndexByKey(m_store->GetAttuserDb(),
                              [](const CAttuser& r) { return static_cast<int32_t>(r.GetAboxId()); });
  return FromIndex(*m_households, unitId);
}

// The key is the svspid attribute. A record without it is filed under 0, and OnFileOutput never
// passes on a span id of 0.
std::vector<int32_t> CCsvOut::ValvesOf(int32_t spanId) {
  if (m_store == nullptr) return {};
  if (!m_inRun) {
    dw::IdList ids;
    m_store->GetSecvalveIdList(spanId, ids);
    return FromList(ids);
  }
  if (!m_valves)
    m_valves = IndexByKey(m_store->GetSecvalveDb(),
                          [](const CSecvalve& r) { return r.GetSubAttributeInt(L"svspid", 0); });
  return FromIndex(*m_valves, spanId);
}

// Same scheme as ValvesOf, keyed by ohspid with the same default of 0.
std::vector<int32_t> CCsvOut::AccessHolesOf(int32_t spanId) {
  if (m_store == nullptr) return {};
  if (!m_inRun) {
    dw::IdList ids;
    m_store->GetOhaulIdList(spanId, ids);
    return FromList(ids);
  }
  if (!m_holes)
    m_holes = IndexByKey(m_store->GetOhaulDb(), [](const COhaul& r) { return r.GetSubAttributeInt(L"ohspid", 0); });
  return FromIndex(*m_holes, spanId);
}
