// The engine object, its settings and the input lists its runs gather.
#include "solver/design/profile_sim.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_messages.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/record_reads.h"

using namespace dw::solver;

namespace {
// Declared ahead because ReportNoSelectionList uses it before its definition further down; both
// stand in the unnamed namespace, so they are one function.
bool SectionNamesOfGroup(CObjectManager& store, const std::wstring& groupName, std::list<std::wstring>& names);
}  // namespace

// A run designs one web of what may be a large project: its cache reads the records the web's
// spans ask about, not the whole store once a web.
CProfileSim::CProfileSim() { m_routeCache.ReadByKey(true); }

CProfileSim::CProfileSim(int32_t mode) : m_mesOutMode(mode == 1 ? 1 : 0) { m_routeCache.ReadByKey(true); }

CProfileSim::~CProfileSim() {
  RouteLinkDatFree();
  m_spanCale.SpanCaleFree();
}

// Adds part of a unit and floors. With 2 digits the unit is 0.01: 1.234 gives 1.23 in modes 0 and
// 1 and 1.24 in mode 2, while an exact 1.23 stays 1.23 in mode 2, since 0.9999 of a unit does not
// reach the next step. The 0.0001 in each share lifts a value that binary arithmetic left just
// under a step. Flooring goes towards minus infinity, so mode 1 turns -1.234 into -1.24. Zero or
// negative digits round to whole numbers.
double CProfileSim::FRoundCol(double value, int32_t digits, int32_t mode) {
  static const double kAdd[] = {0.5001, 0.0001, 0.9999};
  if (mode < 0 || mode > 2) return value;
  const double unit = digits <= 0 ? 1.0 : std::pow(10.0, -digits);
  return std::floor((value + unit * kAdd[mode]) / unit) * unit;
}

// Does nothing without a sink, so the engine's methods can be called outside a run. A span goes
// with the message only when the caller asks for it and the engine's own span state is loaded.
void CProfileSim::Report(uint32_t messageId, int32_t kind, bool bound) {
  if (m_errOut == nullptr) return;
  CDwsolverResourceOverride guard;
  m_errOut->MakeMessage(messageId, kind, bound && m_spanCale.IsLoaded() ? &m_spanCale : nullptr);
}

void CProfileSim::ReportText(const std::wstring& text, uint32_t messageId, int32_t kind) {
  if (m_errOut != nullptr) m_errOut->MakeMessage(text, kind, nullptr, messageId);
}

// Separates two causes of the same message id: when manhole records exist but no list came of
// them, the plain text is enough; when there are none, the text also names the codes the web's
// nodes ask for.
void CProfileSim::ReportNoManholes(int32_t webId) {
  dw::IdList ids;
  const bool none = !m_store->GetManHoleIdList(ids) || ids.empty();
  if (!none) {
    Report(IDS_PS_NO_MANHOLES, 0, false);
    return;
  }
  // The codes the web's nodes name, each once, in span order.
  std::vector<std::wstring> codes;
  dw::IdList spans;
  if (m_store->GetSpanFromWeb(webId, spans)) {
    for (int32_t spanId : spans) {
      const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      // Both ends are looked at, so a node shared by two spans comes up twice; the search in codes
      // keeps its code single.
      for (uint32_t nodeId : {span->GetUpperNodeId(), span->GetLowerNodeId()}) {
        const CNode* node = m_store->GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
        if (node == nullptr) continue;
        std::wstring code = node->GetSubAttribute(dw::AttrKey<L"manholecode">());
        while (!code.empty() && code.back() == L' ') code.pop_back();
        while (!code.empty() && code.front() == L' ') code.erase(code.begin());
        // A blank code and "0" both count as no code given. The spaces were trimmed first, so "
        // 12" and "12" are one code.
        if (!code.empty() && code != L"0" && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
      }
    }
  }
  // No node names a code, so the general sentence about the catalogue is used instead of the one
  // with a place for codes.
  if (codes.empty()) {
    ReportText(LoadSolverString(IDS_PS_NO_MANHOLES) + LoadSolverString(IDS_SV_NO_MANHOLE_CATALOGUE), IDS_PS_NO_MANHOLES, 0);
    return;
  }
  // Quotes at most five codes, so the message stays short: seven codes A to G become "A", "B",
  // "C", "D", "E", ... with the dots unquoted.
  std::wstring named;
  constexpr size_t kShown = 5;
  for (size_t i = 0; i < codes.size() && i < kShown; ++i) named += (i == 0 ? L"\"" : L", \"") + codes[i] + L"\"";
  if (codes.size() > kShown) named += L", ...";
  ReportText(LoadSolverString(IDS_PS_NO_MANHOLES) + FormatPositional(LoadSolverString(IDS_SV_NO_MANHOLE_CATALOGUE_CODES), {named}),
             IDS_PS_NO_MANHOLES, 0);
}

// Goes through the conditions of GetSelctPipeList again to find which one failed, main lines
// before branch lines. Keep the two in step: a refusal added there without a case here ends in the
// plain message.
void CProfileSim::ReportNoSelectionList(int32_t webId) {
  const CWeb* web = m_store->GetWebObjectOriginal(webId);
  std::wstring detail;
  if (web != nullptr) {
    const std::pair<const wchar_t*, uint32_t> lines[] = {{L"wbsecgroupnamemain", IDS_SV_GROUP_MAIN_LINES},
                                                         {L"wbsecgroupnamesub", IDS_SV_GROUP_BRANCH_LINES}};
    for (const auto& [key, linesText] : lines) {
      const std::wstring name = web->GetSubAttribute(key);
      const std::wstring which = LoadSolverString(linesText);
      // Fresh for each group, because SectionNamesOfGroup refuses a name its list already holds
      // and a section may serve both groups.
      std::list<std::wstring> names;
      // The tests run from the most basic cause to the last: no group name, a name the store does
      // not know, then a group whose ranges give no names.
      if (name.empty()) detail = FormatPositional(LoadSolverString(IDS_SV_GROUP_NOT_NAMED), {which});
      else if (m_store->GetSectGroupId(name) == 0) detail = FormatPositional(LoadSolverString(IDS_SV_GROUP_UNKNOWN), {which, name});
      else if (!SectionNamesOfGroup(*m_store, name, names) || names.empty())
        detail = FormatPositional(LoadSolverString(IDS_SV_GROUP_EMPTY), {which, name});
      if (!detail.empty()) break;
    }
  }
  // Reached without detail when the web itself is missing or when both groups resolve.
  if (detail.empty()) {
    Report(IDS_PS_NO_SELECTION_LIST, 0, false);
    return;
  }
  ReportText(LoadSolverString(IDS_PS_NO_SELECTION_LIST) + detail, IDS_PS_NO_SELECTION_LIST, 0);
}

// ---- a run's set-up ----

CProfileSim::CRunSink::CRunSink(CProfileSim& engine) : m_bound(engine.m_errOut) {
  m_out.ErrOutInit(engine.m_mesOutMode, engine.m_sendMesWnd);
  // m_bound refers to the engine's m_errOut, so this line is what makes Report reach the sink. It
  // comes after ErrOutInit so that no message meets a sink not yet set up.
  m_bound = &m_out;
}

CProfileSim::CRunSink::CRunSink(CProfileSim& engine, const std::wstring& logPath, int32_t webId)
    : m_bound(engine.m_errOut) {
  const CWeb* web = engine.m_store->GetWebObjectOriginal(webId);
  // A missing web is treated like a blank flag: both give -1.
  const int32_t flags =
      web == nullptr || dw::solver::IsBlankAttribute(*web, dw::AttrKey<L"wbcalflg">()) ? -1 : web->GetSubAttributeInt(dw::AttrKey<L"wbcalflg">(), -1);
  m_out.ErrOutInit(logPath, flags, engine.m_mesOutMode, engine.m_mesOutMode == 1 ? engine.m_sendMesWnd : nullptr);
  m_bound = &m_out;
}

// Leaves null, not the sink that was set before the run, so Report stays silent until another sink
// is bound.
CProfileSim::CRunSink::~CRunSink() { m_bound = nullptr; }

std::unique_ptr<dw::IProgress> CProfileSim::OpenProgress(const std::wstring& title, size_t spanCount) {
  // Ten spans give an untitled progress without a range, eleven a titled one. The object is asked
  // for in both cases, so a short run can be cancelled too.
  const bool titled = spanCount > 10;
  std::unique_ptr<dw::IProgress> progress = dw::GetUserInterface().CreateProgress(titled ? title : std::wstring());
  if (titled && progress) {
    progress->SetRange(0, static_cast<int32_t>(spanCount));
    progress->SetText(title);
  }
  return progress;
}

bool CProfileSim::StepProgress(dw::IProgress* progress, int32_t counter) {
  // Without a progress object there is nothing to cancel with, so the run goes on.
  if (progress == nullptr) return true;
  progress->SetPos(counter);
  // Waiting input is handled before the question below, so a cancel made during the last span
  // counts at this step.
  progress->PeekAndPump();
  return progress->IsContinue();
}

bool CProfileSim::SortedWebRoutes(int32_t webId, bool downstreamFirst, dw::IdList& order, dw::IdList& spans,
                                  uint32_t noSpanMessage) {
  dw::IdList routes;
  if (!m_store->GetRouteIdList(webId, routes) ||
      !(downstreamFirst ? m_store->SortRouteBranchLower(routes, order) : m_store->SortRouteBranchUpper(routes, order))) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return false;
  }
  // The route order is already filled when this fails, so a caller must go by the result and not
  // by the lists.
  if (!m_store->GetSpanFromWeb(webId, spans)) {
    Report(noSpanMessage, 0, false);
    return false;
  }
  return true;
}

bool CProfileSim::LoadRunContext(int32_t webId) {
  // Everything is emptied before it is filled, since the engine may still hold another web's
  // context. For the section lists this is a must: names are appended, and a name left from an
  // earlier run would be taken for a duplicate and fail the whole group.
  m_lowNodeSpanMap.clear();
  m_store->CreateMapLowNodeSpan(webId, m_lowNodeSpanMap);
  // Zeroed first so that an outlet node of another web cannot remain when none is found.
  m_flowEndNode = 0;
  m_store->GetFlowEndNodeId(webId, m_flowEndNode);
  m_manholes.clear();
  m_mainSections.clear();
  m_subSections.clear();
  if (GetManholeList(&m_manholes) == 0) {
    ReportNoManholes(webId);
    return false;
  }
  if (!GetSelctPipeList(webId, m_mainSections, m_subSections)) {
    ReportNoSelectionList(webId);
    return false;
  }
  return true;
}

// Call it after LoadRunContext, as the end node handed over is the one found there. The map and
// the lists are passed as addresses of the engine's own members.
void CProfileSim::AttachRunContext() {
  m_spanCale.SetMapSpan(&m_lowNodeSpanMap);
  m_spanCale.SetEndNodeID(m_flowEndNode);
  m_spanCale.SetMholeRecList(&m_manholes);
  m_spanCale.SetMainSecList(&m_mainSections);
  m_spanCale.SetSubSecList(&m_subSections);
}

bool CProfileSim::SetLowestUpperType(int32_t type) {
  if (type < 0 || type > 2) {
    Report(IDS_PS_NO_LOWEST_UPPER_TYPE, 0, true);
    return false;
  }
  m_lowestUpperType = type;
  return true;
}

bool CProfileSim::AskContinue(uint32_t messageId) {
  if (!m_askContinue) return true;
  CDwsolverResourceOverride guard;
  const int32_t answer = dw::GetUserInterface().AskContinueCalculation(m_regKey, LoadSolverString(messageId));
  if (answer == dw::kConfirmYesAll) {
    m_askContinue = false;
    return true;
  }
  // Any answer other than the two yes values counts as no.
  return answer == dw::kConfirmYes;
}

// ---- input lists ----

int32_t CProfileSim::GetManholeList(std::list<CManHole*>* list) {
  dw::IdList ids;
  if (!m_store->GetManHoleIdList(ids) || ids.empty()) return 0;
  // Collected and sorted apart from the caller's list, which is emptied only once the sort has
  // succeeded.
  dw::RecordPtrList<CPipeObject> records;
  for (int32_t id : ids)
    if (CManHole* hole = m_store->GetManHoleObjectOriginal(id)) records.push_back(hole);
  // The sort can fail by its result or by this exception; callers see 0 for both.
  try {
    if (!m_store->SortOrderPipeObject(records, -1, -1)) return 0;
  } catch (const std::invalid_argument&) {
    return 0;
  }
  list->clear();
  // The cast holds because only manhole records were put into the list above.
  for (CPipeObject* record : records) list->push_back(static_cast<CManHole*>(record));
  return 1;
}

namespace {

// The names of one shape record by the section's shape type.
const wchar_t* ShapeNameKey(int32_t shapeType) {
  // The index is the shape type, in the numbering ShapeRecord switches on. A new shape needs a key
  // here, a higher bound below and a case there; a type outside the range gives null, which makes
  // SectionNamesOfGroup refuse the group.
  static const wchar_t* const kKeys[] = {L"pename", L"cbname", L"obname", L"ubname", L"egname"};
  return shapeType >= 0 && shapeType <= 4 ? kKeys[shapeType] : nullptr;
}

const CPipeObject* ShapeRecord(const CObjectManager& store, int32_t shapeType, int32_t id) {
  switch (shapeType) {
    case 0: return store.GetPipeObjectOriginal(id);
    case 1: return store.GetCboxObjectOriginal(id);
    case 2: return store.GetOboxObjectOriginal(id);
    case 3: return store.GetUboxObjectOriginal(id);
    case 4: return store.GetEggObjectOriginal(id);
    default: return nullptr;
  }
}

// Folds the sort's exception into false, so that an unsortable list is one more reason to refuse a
// group and does not end the run.
bool SortByOrder(CObjectManager& store, dw::RecordPtrList<CPipeObject>& records) {
  try {
    return store.SortOrderPipeObject(records, -1, -1);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The names of the group's ranges, in range order; false when a range cannot be resolved or is
// incomplete, or a name would be listed twice.
bool SectionNamesOfGroup(CObjectManager& store, const std::wstring& groupName, std::list<std::wstring>& names) {
  // Names are appended as they are found, so a failure half way leaves the earlier ones in the
  // list. Start with an empty list and discard it on false.
  const int32_t groupId = store.GetSectGroupId(groupName);
  if (groupId == 0) return false;
  dw::IdList rowIds;
  if (!store.GetSectGroupRecIdListOfSectGroup(groupId, rowIds) || rowIds.empty()) return false;
  dw::RecordPtrList<CPipeObject> rows;
  for (int32_t id : rowIds)
    if (CSectGroupRec* row = store.GetSectGroupRecObjectOriginal(id)) rows.push_back(row);
  if (!SortByOrder(store, rows)) return false;
  for (const CPipeObject* row : rows) {
    const std::wstring key = row->GetSubAttribute(dw::AttrKey<L"srsectionkey">());
    // Not const because it also keeps the state of the search: it is emptied once the starting
    // name is met, and an empty one from the outset means the range begins at the first shape.
    std::wstring first = row->GetSubAttribute(dw::AttrKey<L"srstsecname">());
    const std::wstring last = row->GetSubAttribute(dw::AttrKey<L"srendsecname">());
    int32_t sectionId = 0;
    if (!store.GetSectId(key, sectionId) || sectionId == 0) return false;
    dw::IdList shapeIds;
    int32_t shapeType = 0;
    if (!store.GetPipeIdListOfSection(sectionId, shapeIds, shapeType)) return false;
    const wchar_t* nameKey = ShapeNameKey(shapeType);
    if (nameKey == nullptr) return false;
    dw::RecordPtrList<CPipeObject> shapes;
    // The list type takes non-const pointers; the loop below only reads the records.
    for (int32_t id : shapeIds)
      if (const CPipeObject* shape = ShapeRecord(store, shapeType, id)) shapes.push_back(const_cast<CPipeObject*>(shape));
    if (!SortByOrder(store, shapes)) return false;
    // A range without an end name runs to the last shape, so its end counts as met from the start.
    bool lastMet = last.empty();
    // With shapes 200, 250, 300, 350 and a range from 250 to 300, 200 is passed over, 250 empties
    // first and is added, 300 is added and ends the loop. Equal first and last names give a single
    // entry.
    for (const CPipeObject* shape : shapes) {
      const std::wstring name = shape->GetSubAttribute(nameKey);
      if (!first.empty()) {
        if (name != first) continue;
        first.clear();
      }
      // names also holds the earlier ranges, so ranges that share an end, such as 200 to 300 and
      // 300 to 400, refuse the group.
      for (const std::wstring& held : names)
        if (held == name) return false;
      names.push_back(name);
      if (!last.empty() && name == last) {
        lastMet = true;
        break;
      }
    }
    // Catches a name the section does not have and also a reversed range: from 300 to 250, 250
    // goes by during the search for 300, so the end is never met.
    if (!first.empty() || !lastMet) return false;
  }
  return true;
}

}  // namespace

bool CProfileSim::GetSelctPipeList(int32_t webId, std::list<std::wstring>& mainList,
                                   std::list<std::wstring>& subList) {
  const CWeb* web = m_store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  // The result alone does not promise a name: a range open at both ends over a section without
  // shapes adds nothing and still passes, hence the separate tests for empty lists.
  if (!SectionNamesOfGroup(*m_store, web->GetSubAttribute(dw::AttrKey<L"wbsecgroupnamemain">()), mainList) || mainList.empty())
    return false;
  if (!SectionNamesOfGroup(*m_store, web->GetSubAttribute(dw::AttrKey<L"wbsecgroupnamesub">()), subList)) return false;
  return !subList.empty();
}

namespace {

// Adds to the list without emptying it and passes over ids that have no record, so the lists hold
// no null pointers. Being a template, it serves both the vectors and the std::list of the getters
// below.
template <class List, class Getter>
void AppendStored(dw::IdList ids, List* list, Getter get) {
  for (int32_t id : ids)
    if (auto* record = get(id)) list->push_back(record);
}

}  // namespace

// The getters from here to GetLateralList share one form: the store's own result is not looked at,
// because a route without such records is an ordinary case that leaves the list as it was.
bool CProfileSim::GetAreaInqList(int32_t routeId, std::vector<CAreaInq*>* list) {
  dw::IdList ids;
  m_store->GetAreaInqIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetAreaInqObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetAreaOutqList(int32_t routeId, std::vector<CAreaOutq*>* list) {
  dw::IdList ids;
  m_store->GetAreaOutqIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetAreaOutqObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetFixInqList(int32_t routeId, std::vector<CFixInq*>* list) {
  dw::IdList ids;
  m_store->GetFixInqIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetFixInqObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetMountInqList(int32_t routeId, std::vector<CMountInq*>* list) {
  dw::IdList ids;
  m_store->GetMountInqIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetMountInqObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetOutqList(int32_t routeId, std::vector<COutq*>* list) {
  dw::IdList ids;
  m_store->GetOutqIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetOutqObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetGlChangeList(int32_t routeId, std::vector<CGlChange*>* list) {
  dw::IdList ids;
  m_store->GetGlChangeIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetGlChangeObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetLateralList(int32_t routeId, std::list<CLateral*>* list) {
  dw::IdList ids;
  m_store->GetLateralIdList(routeId, ids);
  AppendStored(ids, list, [&](int32_t id) { return m_store->GetLateralObjectOriginal(id); });
  return true;
}

bool CProfileSim::GetIntersList(int32_t routeId, std::list<CPipeObject*>* obstacles, std::list<CIntPos*>* crossings) {
  dw::IdList ids;
  m_store->GetIntPosIdList(routeId, ids);
  for (int32_t id : ids) {
    CIntPos* crossing = m_store->GetIntPosObjectOriginal(id);
    if (crossing == nullptr) continue;
    const auto first = static_cast<int32_t>(crossing->GetObj1Id());
    // A crossing names two objects and the route may be either. For route 7, the pairs (7, 31) and
    // (31, 7) both give 31.
    const int32_t other = first == routeId ? static_cast<int32_t>(crossing->GetObj2Id()) : first;
    CPipeObject* object = m_store->GetIntersObjectOriginal(other);
    // The other object is looked up among the facilities first, then among the spans.
    if (object == nullptr) object = m_store->GetSpanObjectOriginal(other);
    if (object == nullptr) continue;
    // Both lists grow together and only after both records were found; an entry in one alone would
    // shift every later pair.
    obstacles->push_back(object);
    crossings->push_back(crossing);
  }
  return true;
}

// Appends to the engine's nine lists, so RouteLinkDatFree has to come between two routes;
// otherwise the first route's records stay in and a repeated call doubles them.
bool CProfileSim::GetRouteLinkDat(int32_t routeId) {
  CDwsolverResourceOverride guard;
  GetAreaInqList(routeId, &m_areaInqList);
  GetAreaOutqList(routeId, &m_areaOutqList);
  GetFixInqList(routeId, &m_fixInqList);
  GetMountInqList(routeId, &m_mountInqList);
  GetOutqList(routeId, &m_outqList);
  GetIntersList(routeId, &m_intersList, &m_intPosList);
  GetGlChangeList(routeId, &m_glChangeList);
  GetLateralList(routeId, &m_lateralList);
  return true;
}

// The obstacle and crossing lists are read as pairs and must be emptied together.
void CProfileSim::RouteLinkDatFree() {
  m_areaInqList.clear();
  m_areaOutqList.clear();
  m_fixInqList.clear();
  m_mountInqList.clear();
  m_outqList.clear();
  m_intersList.clear();
  m_intPosList.clear();
  m_glChangeList.clear();
  m_lateralList.clear();
}

int32_t CProfileSim::GetSpanOrder(int32_t spanId) {
  CDwsolverResourceOverride guard;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  // Of the three ways to get -1, an unknown span, no route order and a span missing from that
  // order, only the second is reported.
  if (span == nullptr) return -1;
  dw::IdList order;
  if (!m_store->GetSortSpanInRoute(static_cast<int32_t>(span->GetRouteId()), order, false)) {
    Report(IDS_SV_NO_SPAN_DATA, 0, true);
    return -1;
  }
  int32_t position = 1;
  for (int32_t id : order) {
    if (id == spanId) return position;
    ++position;
  }
  return -1;
}

int32_t CProfileSim::GetSpanID(int32_t routeId, int32_t position) {
  CDwsolverResourceOverride guard;
  dw::IdList order;
  // Inverse of GetSpanOrder, as both count along the same order: with 12, 15, 9, position 2 gives
  // 15 and span 15 gives 2. Positions under 1 are refused first, because the countdown below would
  // never reach 0 from them.
  if (position < 1 || !m_store->GetSortSpanInRoute(routeId, order, false)) return 0;
  for (int32_t id : order)
    if (--position == 0) return id;
  return 0;
}

bool CProfileSim::ClearSpandata(const dw::IdList* spanIds) {
  // The texts are written as the bytes they are stored in.
  const std::wstring wideZero = dw::FormatFixedW(0.0, 13);
  // Copies each wide character into one byte, which works because the formatted number is plain
  // ASCII.
  const std::string zero(wideZero.begin(), wideZero.end());
  for (int32_t id : *spanIds) {
    CSpan* span = m_store->GetSpanObjectOriginal(id);
    if (span == nullptr) continue;
    // Figures get the formatted zero, while the flags and the id in the next loop get a bare "0".
    for (const dw::CAttributeName key : {dw::AttrKey<L"spqu">(), dw::AttrKey<L"spqrall">(), dw::AttrKey<L"sewageqrall">(),
                                         dw::AttrKey<L"rainqrall">(), dw::AttrKey<L"spmargin">(), dw::AttrKey<L"sppene">(),
                                         dw::AttrKey<L"sppenet">()})
      span->WriteSubAttributeNarrow(key, zero);
    for (const dw::CAttributeName key : {dw::AttrKey<L"spcalcflg">(), dw::AttrKey<L"sptimetflg">(), dw::AttrKey<L"sptimetid">()})
      span->WriteSubAttributeNarrow(key, "0");
    // Only upper nodes are reset, so a node that is merely the lower end of the given spans, such
    // as the outlet, keeps its value.
    if (CNode* upper = m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())))
      upper->WriteSubAttributeNarrow(dw::AttrKey<L"ndpene">(), zero);
  }
  return true;
}

bool CProfileSim::ClearMwSpan(const dw::IdList* spanIds) {
  // Only the flag changes; whatever grade line figures the span holds remain stored.
  for (int32_t id : *spanIds)
    if (CSpan* span = m_store->GetSpanObjectOriginal(id)) span->WriteSubAttribute(dw::AttrKey<L"mwcalcflg">(), L"0");
  return true;
}

// The front of the list is the source, so the order of the ids matters. With an empty list or a
// first span that is not in the store, nothing is written.
void CProfileSim::set_routecalcpara(const dw::IdList& spanIds) {
  if (spanIds.empty()) return;
  const CSpan* first = m_store->GetSpanObjectOriginal(spanIds.front());
  if (first == nullptr) return;
  static const dw::CAttributeName kKeys[] = {dw::AttrKey<L"spcvtype">(),     dw::AttrKey<L"spveloctype">(),
                                             dw::AttrKey<L"simtype">(),      dw::AttrKey<L"jointtype">(),
                                             dw::AttrKey<L"spwaterlevel">(), dw::AttrKey<L"calcstylename">()};
  // The size here and both loop bounds must follow the number of entries in kKeys.
  std::wstring values[6];
  for (int i = 0; i < 6; ++i) values[i] = first->GetSubAttribute(kKeys[i]);
  for (auto it = std::next(spanIds.begin()); it != spanIds.end(); ++it)
    if (CSpan* span = m_store->GetSpanObjectOriginal(*it))
      for (int i = 0; i < 6; ++i) span->WriteSubAttribute(kKeys[i], values[i]);
}
