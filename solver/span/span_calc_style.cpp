// Checking and loading a span's flow-calculation method.
#include "solver/span/span_calc_style.h"

#include <algorithm>
#include <limits>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"

namespace {

// These kinds can be a span's method under disposal type 0 and the sewage half of a combi.
// LoadSewage knows the same three names, so a new kind has to be added there too.
bool IsSanitary(const std::wstring& kind) {
  return kind == L"svperarea" || kind == L"svperpopula" || kind == L"svyokohama";
}
// The kinds a span or a combi may name directly for rain. qrline and qrriver are missing because
// they fail this test as a span's method; SetQrMultiObject can still load them as bands.
bool IsStormStyle(const std::wstring& kind) {
  return kind == L"qrrational" || kind == L"qrexperiment" || kind == L"qrmulti";
}

// The coefficient-set number key of a method kind; null for kinds that name their sets elsewhere.
const wchar_t* RatioSetKey(const std::wstring& kind) {
  // The result is an attribute key of the method record. combi and qrmulti give null, since they
  // refer to other methods by name, and so does an unknown kind.
  if (kind == L"svperarea") return L"saratiosetnum";
  if (kind == L"svperpopula") return L"spratiosetnum";
  if (kind == L"svyokohama") return L"syratiosetnum";
  if (kind == L"rural") return L"rrratiosetnum";
  if (kind == L"qrrational") return L"qrratiosetnum";
  if (kind == L"qrexperiment") return L"qeratiosetnum";
  if (kind == L"qrline") return L"qlratiosetnum";
  if (kind == L"qrriver") return L"qvratiosetnum";
  return nullptr;
}

}  // namespace

std::wstring CSpanCalcStyle::FailureDetail(CObjectManager* store, int32_t spanId) {
  using dw::solver::FormatPositional;
  using dw::solver::LoadSolverString;
  // Explains why a span's method could not be loaded by following the same lookups as
  // SpanCalcStyleInit and returning a text for the first one that fails. An empty text means that
  // the store or the span itself was not there to examine.
  if (store == nullptr) return {};
  const CSpan* span = store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return {};
  const std::wstring name = span->GetSubAttribute(dw::AttrKey<L"calcstylename">());
  if (name.empty()) return LoadSolverString(dw::solver::IDS_SV_STYLE_NO_NAME);
  std::wstring kind;
  // Returns the id of the method's record and fills kind with the kind of record it is; the
  // loaders need both. An id of 0 means that the name is not known.
  const int32_t id = store->GetFuncRecId(name, kind);
  if (id == 0) return FormatPositional(LoadSolverString(dw::solver::IDS_SV_STYLE_UNKNOWN), {name});
  // For combi and qrmulti there is no single ratio-set number to test, so they fall through to the
  // general text at the end.
  if (const wchar_t* key = RatioSetKey(kind)) {
    std::unique_ptr<CPipeObject> method;
    if (kind == L"svperarea") method = store->GetSvperareaObject(id);
    else if (kind == L"svperpopula") method = store->GetSvperpopulaObject(id);
    else if (kind == L"svyokohama") method = store->GetSvyokohamaObject(id);
    else if (kind == L"rural") method = store->GetRuralObject(id);
    else if (kind == L"qrrational") method = store->GetQrrationalObject(id);
    else if (kind == L"qrexperiment") method = store->GetQrexperimentObject(id);
    else if (kind == L"qrline") method = store->GetQrlineObject(id);
    else method = store->GetQrriverObject(id);
    if (method) {
      const int32_t number = method->GetSubAttributeInt(key, 0);
      // The text names both the method and the missing number, so that the user can find the
      // reference that leads nowhere.
      if (store->GetRaitoSetId(number) == 0)
        return FormatPositional(LoadSolverString(dw::solver::IDS_SV_STYLE_NO_RATIO_SET), {name, std::to_wstring(number)});
    }
  }
  return FormatPositional(LoadSolverString(dw::solver::IDS_SV_STYLE_NOT_LOADED), {name});
}

CSpanCalcStyle::CSpanCalcStyle() = default;

CSpanCalcStyle::~CSpanCalcStyle() { SpanCalcStyleFree(); }

// Compares the span's method with the disposal type of its web and replaces it when they do not
// match. It returns -1 when a needed record is missing, 1 when the whole route was rewritten and 0
// otherwise. As 0 covers both a fitting method and a replaced one, m_bCheckedFitting tells them
// apart: it is true only if the method fitted.
int32_t CSpanCalcStyle::chk_calcstyle(CObjectManager* store, int32_t spanId) {
  m_bCheckedFitting = false;
  if (store == nullptr) return -1;
  const CSpan* span = store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return -1;
  const int32_t spanNo = span->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0);
  std::wstring kind;
  if (store->GetFuncRecId(span->GetSubAttribute(dw::AttrKey<L"calcstylename">()), kind) == 0) return -1;
  const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  // The disposal type is kept on the web, so it is reached from the span by way of its route.
  const CWeb* web = route ? store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
  if (web == nullptr) return -1;
  const int32_t type = web->GetDisposalType();
  // Type 0 takes the sanitary kinds, 1 rural, 2 the storm kinds and 3 combi. A span with
  // qrrational under type 0 does not fit and is changed below.
  const bool fits = (type == 0 && IsSanitary(kind)) || (type == 1 && kind == L"rural") ||
                    (type == 2 && IsStormStyle(kind)) || (type == 3 && kind == L"combi");
  if (fits) {
    m_bCheckedFitting = true;
    return 0;
  }

  // Indexed by the disposal type, so the order must match the types tested above. The range check
  // that follows protects the index.
  const wchar_t* defaultKeys[] = {L"defsv", L"defrural", L"defqr", L"defcombi"};
  if (type < 0 || type > 3) return -1;
  const CProject* project = store->GetProjectObjectOriginal();
  if (project == nullptr) return -1;
  const std::wstring defaultName = project->GetSubAttribute(defaultKeys[type]);
  dw::IdList routeSpans;
  if (!store->GetSortSpanInRoute(static_cast<int32_t>(span->GetRouteId()), routeSpans, false)) return -1;
  // The span numbered 1 decides for its route: the project's default name is written to all spans
  // of the route that the store can resolve, whatever they held before.
  if (spanNo == 1) {
    for (int32_t id : routeSpans) {
      if (CSpan* s = store->GetSpanObjectOriginal(id)) s->WriteSubAttribute(dw::AttrKey<L"calcstylename">(), defaultName);
    }
    return 1;
  }
  // A later span copies the name that the route's first span holds at this moment. Checking the
  // first span before the others therefore matters, or a name that does not fit is copied along.
  if (!routeSpans.empty()) {
    const CSpan* first = store->GetSpanObjectOriginal(routeSpans.front());
    CSpan* self = store->GetSpanObjectOriginal(spanId);
    if (first != nullptr && self != nullptr) {
      self->WriteSubAttribute(dw::AttrKey<L"calcstylename">(), first->GetSubAttribute(dw::AttrKey<L"calcstylename">()));
    }
  }
  return 0;
}

// Loads the method record and ratio set of the span, or two of each kind of part for a combi. It
// returns 1 only when every needed part was loaded; after a 0 some parts may already be in place.
int32_t CSpanCalcStyle::SpanCalcStyleInit(CObjectManager* store, int32_t spanId) {
  m_pStore = store;
  if (store == nullptr) return 0;
  const CSpan* span = store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return 0;
  std::wstring kind;
  const int32_t id = store->GetFuncRecId(span->GetSubAttribute(dw::AttrKey<L"calcstylename">()), kind);
  if (id == 0) return 0;
  // Must be set before loading, because LoadSewage picks the record type by this tag and not by an
  // argument.
  m_strMainTag = kind;
  if (IsSanitary(kind)) return LoadSewageByKind(kind, id);
  if (IsStormStyle(kind)) return LoadRainByKind(kind, id);
  // SetCombiObject is the loader for rural records: it reads rrratiosetnum. A combi is put
  // together below instead.
  if (kind == L"rural") return SetCombiObject(id);
  if (kind != L"combi") return 0;

  // A combi record only names its two halves, a sewage method and a rain method, and both must
  // resolve to kinds allowed for that half.
  auto combi = store->GetCombiObject(id);
  if (!combi) return 0;
  std::wstring sewageKind;
  const int32_t sewageId = store->GetFuncRecId(combi->GetSubAttribute(dw::AttrKey<L"cssvname">()), sewageKind);
  m_strCombiSewageTag = sewageKind;
  if (sewageId == 0 || !IsSanitary(sewageKind)) return 0;
  // The main tag is switched to the kind of the half being loaded, since LoadSewage depends on it,
  // and is set back to combi after both halves have succeeded. After a failure it keeps the last
  // kind tried.
  m_strMainTag = sewageKind;
  if (LoadSewageByKind(sewageKind, sewageId) != 1) return 0;
  std::wstring rainKind;
  const int32_t rainId = store->GetFuncRecId(combi->GetSubAttribute(dw::AttrKey<L"csqrname">()), rainKind);
  m_strCombiRainTag = rainKind;
  if (rainId == 0 || !IsStormStyle(rainKind)) return 0;
  m_strMainTag = rainKind;
  if (LoadRainByKind(rainKind, rainId) != 1) return 0;
  m_strMainTag = L"combi";
  return 1;
}

int32_t CSpanCalcStyle::LoadSewageByKind(const std::wstring& kind, int32_t id) {
  if (kind == L"svperarea") return SetSvPerAreaObject(id);
  if (kind == L"svperpopula") return SetSvPerPopulaObject(id);
  if (kind == L"svyokohama") return SetSvYokohamaObject(id);
  return 0;
}

int32_t CSpanCalcStyle::LoadRainByKind(const std::wstring& kind, int32_t id) {
  if (kind == L"qrrational") return SetQrRationalObject(id);
  if (kind == L"qrexperiment") return SetQrExPerimentObject(id);
  if (kind == L"qrmulti") return SetQrMultiObject(id);
  if (kind == L"qrline") return SetQrLineObject(id);
  if (kind == L"qrriver") return SetQrRiverObject(id);
  return 0;
}

// Loads the sewage method of the kind in m_strMainTag together with the ratio set that its
// ratioKey attribute names. The caller must pass the key that belongs to that kind.
int32_t CSpanCalcStyle::LoadSewage(int32_t id, dw::CAttributeName ratioKey) {
  if (m_pStore == nullptr) return 0;  // never loaded through SpanCalcStyleInit
  m_strSewageTag = m_strMainTag;
  std::unique_ptr<CPipeObject> method;
  if (m_strMainTag == L"svperarea") method = m_pStore->GetSvperareaObject(id);
  else if (m_strMainTag == L"svperpopula") method = m_pStore->GetSvperpopulaObject(id);
  else if (m_strMainTag == L"svyokohama") method = m_pStore->GetSvyokohamaObject(id);
  else if (m_strMainTag == L"rural") method = m_pStore->GetRuralObject(id);
  if (!method) return 0;
  const uint32_t setId = m_pStore->GetRaitoSetId(method->GetSubAttributeInt(ratioKey, 0));
  // The method is kept even when its ratio set is not found, so a return of 0 does not mean that
  // m_pSewageMethod is empty.
  m_pSewageMethod = std::move(method);
  if (setId == 0) return 0;
  m_pSewageRatioSet = m_pStore->GetRaitoSetObject(static_cast<int32_t>(setId));
  return m_pSewageRatioSet ? 1 : 0;
}

int32_t CSpanCalcStyle::SetSvPerAreaObject(int32_t id) { return LoadSewage(id, dw::AttrKey<L"saratiosetnum">()); }
int32_t CSpanCalcStyle::SetSvPerPopulaObject(int32_t id) { return LoadSewage(id, dw::AttrKey<L"spratiosetnum">()); }
int32_t CSpanCalcStyle::SetSvYokohamaObject(int32_t id) { return LoadSewage(id, dw::AttrKey<L"syratiosetnum">()); }
int32_t CSpanCalcStyle::SetCombiObject(int32_t id) { return LoadSewage(id, dw::AttrKey<L"rrratiosetnum">()); }

// Appends one rain method to the parallel lists of tags, methods and ratio sets, which belong
// together by index. multiArea is the upper area limit under which MultiIndexFromArea may choose
// the method.
int32_t CSpanCalcStyle::LoadRain(int32_t id, const std::wstring& kind, double multiArea) {
  const dw::solver::StormKeys* keys = dw::solver::StormKeysOf(kind);
  if (keys == nullptr || m_pStore == nullptr) return 0;
  std::unique_ptr<CQrMultiArea> method;
  if (kind == L"qrrational") method = m_pStore->GetQrrationalObject(id);
  else if (kind == L"qrexperiment") method = m_pStore->GetQrexperimentObject(id);
  else if (kind == L"qrline") method = m_pStore->GetQrlineObject(id);
  else method = m_pStore->GetQrriverObject(id);
  if (!method) return 0;
  method->SetMultiArea(multiArea);
  // These values are read now because method is moved into the list below and can no longer be
  // used after that.
  const std::wstring name = method->GetSubAttribute(keys->name);
  const int32_t setNumber = method->GetSubAttributeInt(keys->ratioSetNum, 0);
  const bool byArea = method->GetSubAttributeInt(keys->supVeMode, 0) == 1;
  const bool riverTable = kind == L"qrriver" && method->GetSubAttributeInt(dw::AttrKey<L"qvtimeflg">(), 0) != 0;
  m_rainTags.push_back(kind);
  m_rainMethods.push_back(std::move(method));
  const uint32_t setId = m_pStore->GetRaitoSetId(setNumber);
  // At this point the tag and the method are already stored but the ratio set is not.
  // MultiIndexFromArea takes the shortest of the three lists so that it never reads such an
  // incomplete entry.
  if (setId == 0) return 0;
  m_rainRatioSets.push_back(m_pStore->GetRaitoSetObject(static_cast<int32_t>(setId)));
  if (byArea) {
    dw::RecordPtrList<CAreasupve> rows;
    if (!m_pStore->GetAreasupveObjectList(name, rows)) return 0;
    // The rows are copied into objects owned here, so they do not depend on the list that the
    // store filled.
    for (const CAreasupve* row : rows) m_areaVelocities.push_back(std::make_unique<CAreasupve>(*row));
  }
  if (riverTable) {
    dw::RecordPtrList<CQrrivertime> rows;
    if (!m_pStore->GetQrrivertimeObjectList(name, rows)) return 0;
    for (const CQrrivertime* row : rows) m_riverTimes.push_back(std::make_unique<CQrrivertime>(*row));
  }
  return 1;
}

// The kinds as texts made once: every span's set-up loads its method by kind.
int32_t CSpanCalcStyle::SetQrRationalObject(int32_t id) {
  static const std::wstring kKind = L"qrrational";
  return LoadRain(id, kKind, 0.0);
}
int32_t CSpanCalcStyle::SetQrExPerimentObject(int32_t id) {
  static const std::wstring kKind = L"qrexperiment";
  return LoadRain(id, kKind, 0.0);
}
int32_t CSpanCalcStyle::SetQrLineObject(int32_t id) {
  static const std::wstring kKind = L"qrline";
  return LoadRain(id, kKind, 0.0);
}
int32_t CSpanCalcStyle::SetQrRiverObject(int32_t id) {
  static const std::wstring kKind = L"qrriver";
  return LoadRain(id, kKind, 0.0);
}

// Loads one rain method per area band and then the one for areas beyond the bands. With bands up
// to 2.0 and 5.0, an area of 3.0 gets the second band's method and 7.0 the last one. A single band
// that fails makes the whole load fail.
int32_t CSpanCalcStyle::SetQrMultiObject(int32_t id) {
  if (m_pStore == nullptr) return 0;
  auto multi = m_pStore->GetQrmultiObject(id);
  if (!multi) return 0;
  dw::RecordPtrList<CQrmultidat> bands;
  if (!m_pStore->GetQrmultidatObjectList(multi->GetSubAttribute(dw::AttrKey<L"qmname">()), bands)) return 0;
  for (const CQrmultidat* band : bands) {
    std::wstring kind;
    const int32_t methodId = m_pStore->GetFuncRecId(band->GetSubAttribute(dw::AttrKey<L"qmdqrname">()), kind);
    if (methodId == 0 || LoadRain(methodId, kind, band->GetSubAttributeDouble(dw::AttrKey<L"qmdarea">(), 0.0)) != 1) return 0;
  }
  std::wstring kind;
  const int32_t lastId = m_pStore->GetFuncRecId(multi->GetSubAttribute(dw::AttrKey<L"qmmaxqrname">()), kind);
  // The largest double serves as the limit, so this method accepts the areas that exceed the
  // limits of all the bands.
  if (lastId == 0 || LoadRain(lastId, kind, std::numeric_limits<double>::max()) != 1) return 0;
  m_strMainTag = L"qrmulti";
  return 1;
}

// Picks the method with the smallest limit that is still greater than area, so the bands need not
// be sorted. An area equal to a limit belongs to the next band. With equal limits the later entry
// wins. A method loaded on its own has limit 0.0, so an area of zero or more gives -1.
int32_t CSpanCalcStyle::MultiIndexFromArea(double area) const {
  int32_t best = -1;
  const size_t n = std::min({m_rainTags.size(), m_rainMethods.size(), m_rainRatioSets.size()});
  for (size_t i = 0; i < n; ++i) {
    const double limit = m_rainMethods[i]->GetMultiArea();
    if (!(area < limit)) continue;
    if (best < 0 || limit <= m_rainMethods[static_cast<size_t>(best)]->GetMultiArea()) best = static_cast<int32_t>(i);
  }
  return best;
}

// Each output may be null if it is not wanted, and none is written when no band matches. The
// pointers handed out stay owned by this object, so they must not be deleted or used after
// SpanCalcStyleFree.
int32_t CSpanCalcStyle::GetMultiFromArea(double area, const CQrMultiArea** method, std::wstring* kind,
                                         const CRaitoSet** ratioSet) const {
  const int32_t best = MultiIndexFromArea(area);
  if (best < 0) return 0;
  const auto b = static_cast<size_t>(best);
  if (method) *method = m_rainMethods[b].get();
  if (kind) *kind = m_rainTags[b];
  if (ratioSet) *ratioSet = m_rainRatioSets[b].get();
  return 1;
}

void CSpanCalcStyle::SpanCalcStyleFree() {
  m_pSewageMethod.reset();
  m_pSewageRatioSet.reset();
  m_rainMethods.clear();
  m_rainRatioSets.clear();
  m_areaVelocities.clear();
  m_riverTimes.clear();
}
