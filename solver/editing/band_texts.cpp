// Retaining, timbering and foundation texts: the text number each span takes from the web's
// tables (by its depth figure, its section's key or its start covering), recorded as a band text
// of the web, and the scan that does so for every span.
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/edit_messages.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"
#include "solver/span/threshold_rows.h"

using namespace dw::solver;

// Chooses a text number for each span and stores it as a band text of the web. BeltStringScan
// walks the routes in sorted order, loads each span into its own CSpanCaleEx and calls the Define
// method for the requested type, which picks the number from a table of the web and passes it to
// CreateBandText. An id of 0 means failure at every level and ends the scan. A new record's order
// is the number of band texts already listed plus one, so with four present it gets 5.
int32_t CSpanCaleEx::CreateBandText(int32_t type, int32_t textNumber) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList existing;
  store->GetDrawbelttxIdList(m_nWebId, existing);
  const dw::KeyValueArray attributes{
      CKeyValue(L"order", dw::FormatW(L"%d", static_cast<int32_t>(existing.size()) + 1)),
      CKeyValue(L"dbttype", dw::FormatW(L"%d", type)),
      CKeyValue(L"dbtspanid", dw::FormatW(L"%d", m_nSpanId)),
      CKeyValue(L"dbtdist", L"0.0"),
      CKeyValue(L"dbttxnum", dw::FormatW(L"%d", textNumber)),
  };
  int32_t id = 0;
  if (!store->CreateDrawbelttx(m_nWebId, attributes, &id) || id == 0) {
    m_pCommon->Errout(CProSimCommon::kError, kMsgBandTextFailed, L"", 0, m_nSpanId);
    return 0;
  }
  return id;
}

// The text number of the table row reached by the span's excavation depth against the existing
// ground (figure kind `mode`), or `fallback`; false when the depth cannot be had.
bool CSpanCaleEx::DepthRow(int32_t mode, const dw::IdList& rows,
                           const std::function<const CPipeObject*(int32_t)>& record, const wchar_t* depthKey,
                           const wchar_t* numberKey, int32_t fallback, int32_t& number) {
  double depth = 0.0;
  // Without a depth the table is not consulted and no text is created; the caller returns 0, which
  // ends the scan.
  if (!GetAveMaxDepth(mode, 0, true, 0, &depth, 0)) return false;
  number = PickByThreshold(rows, record, depthKey, numberKey, depth, fallback);
  return true;
}

// The result is 0 both when the depth is missing and when the record cannot be created. The band
// text type written is 2, although BeltStringScan selects this method with type 1.
int32_t CSpanCaleEx::DefineRetain() {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList rows;
  // The result is not tested, so a failed listing does not by itself fail the span.
  store->GetRetainautoIdList(m_nWebId, rows);
  int32_t number = 0;
  const auto row = [store](int32_t id) { return store->GetRetainautoObjectOriginal(id); };
  if (!DepthRow(GetRetainMode(), rows, row, L"radepth", L"ratxnum", GetRetainMaxNo(), number)) return 0;
  return CreateBandText(2, number);
}

// Follows the same path as DefineRetain with its own table, depth mode and fallback number, and
// writes band text type 3.
int32_t CSpanCaleEx::DefineTimber() {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList rows;
  store->GetTimberautoIdList(m_nWebId, rows);
  int32_t number = 0;
  const auto row = [store](int32_t id) { return store->GetTimberautoObjectOriginal(id); };
  if (!DepthRow(GetTimberMode(), rows, row, L"tadepth", L"tatxnum", GetTimberMaxNo(), number)) return 0;
  return CreateBandText(3, number);
}

// Mode 1 matches the section's key exactly; any other mode goes by the covering. Both write band
// text type 4, so the stored type does not tell which mode chose the number.
int32_t CSpanCaleEx::DefineFoundation(int32_t mode) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList rows;
  int32_t number = 0;
  if (mode == 1) {
    const wchar_t* keyName = SectionKeyName(m_strSectionKind);
    const std::wstring key =
        keyName != nullptr && m_pCatalogueRecord != nullptr ? m_pCatalogueRecord->GetSubAttribute(keyName) : L"";
    // The fallback is set first and stands unless a row matches. With fallback 9 and rows A to 3,
    // B to 5 and A to 7, key A gives 7 and key C gives 9.
    number = GetFounsecMaxNo();
    // Without a key no row applies, not even one whose key is empty too.
    if (!key.empty() && store->GetFounsecautoIdList(m_nWebId, rows)) {
      for (const int32_t id : rows) {
        const CFounsecauto* row = store->GetFounsecautoObjectOriginal(id);
        // Every matching row sets the number, so the last one stands.
        if (row != nullptr && row->GetSubAttribute(L"fsasec") == key) number = row->GetSubAttributeInt(L"fsatxnum", 0);
      }
    }
  } else {
    // Rounded before the lookup, so the rounded covering, not the raw one, decides which row is
    // reached.
    const double cover = m_pCommon->FRoundCol(GetUpCentCover(), L"cfcoverfig", L"cfcovermode");
    store->GetFouncovautoIdList(m_nWebId, rows);
    number = PickByThreshold(
        rows, [store](int32_t id) { return store->GetFouncovautoObjectOriginal(id); }, L"fcacover", L"fcatxnum", cover,
        GetFouncovMaxNo());
  }
  return CreateBandText(4, number);
}

bool CProSimEx::BeltStringScan(CObjectManager* store, int32_t webId, int32_t type) {
  CDwsolverResourceOverride guard;
  if (!BeginEdit(store, webId, Points::Load)) return false;
  CProSimCommon& common = *m_pCommon;
  dw::IdList routes;
  dw::IdList order;
  // The sorted order also fixes the order numbers of the new texts, because CreateBandText counts
  // the ones already there.
  if (!store->GetRouteIdList(webId, routes) || !store->SortRouteBranchUpper(routes, order)) {
    common.Errout(CProSimCommon::kError, kMsgNoRouteData, L"", 0, 0);
    return false;
  }
  // This list serves only to size the progress display; the loop below fetches the spans again
  // route by route.
  dw::IdList spans;
  if (!store->GetSpanFromWeb(webId, spans)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, 0);
    return false;
  }
  InitProgress(static_cast<int32_t>(spans.size()));
  for (const int32_t routeId : order) {
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) {
      common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
      return false;
    }
    for (const int32_t spanId : routeSpans) {
      // A false result ends the scan with no message from here, and texts made for earlier spans
      // are not removed by this function.
      if (!StepProgress()) return false;
      CSpanCaleEx span;
      if (!span.SpanCaleInit(&common, spanId)) {
        common.Errout(CProSimCommon::kError, kMsgSpanInitFailed, L"", 0, spanId);
        return false;
      }
      // Checked for every type, although only the foundation lookup by key reads the section kind
      // here.
      if (!span.IsSectionSet()) {
        common.Errout(CProSimCommon::kError, kMsgBadSectionData, L"", 0, spanId);
        return false;
      }
      // Starts as 1 so that a type outside 1 to 4 passes over the spans without creating anything
      // and the scan still returns true.
      int32_t created = 1;
      switch (type) {
        case 1: created = span.DefineRetain(); break;
        case 2: created = span.DefineTimber(); break;
        case 3: created = span.DefineFoundation(1); break;
        case 4: created = span.DefineFoundation(2); break;
        default: break;
      }
      if (created == 0) return false;
    }
  }
  return true;
}
