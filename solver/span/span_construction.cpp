// Construction bands of a span: the retaining-wall, timbering and foundation numbers picked from
// the web's tables, each recorded as a band text of the web for the longitudinal section.
//
// Excavation depth at a point: existing ground - (invert - f), f = foundation + bottom thickness
// rounded up to the millimetre. Walls and timbering take the mean of the depths at both ends and
// at the counted ground-level change points, or (by the web's mode) the largest of them.
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/span/solver_constants.h"
#include "solver/span/span_cale.h"
#include "solver/span/threshold_rows.h"

using dw::solver::PickByThreshold;

using namespace dw::solver_constants;

namespace {

// The excavation depth of a span for walls (timbering false) or timbering.
struct DepthWalk {
  double largest = 0.0;
  double sum = 0.0;
  int32_t count = 0;
};

}  // namespace

// Shared by DefineRetain and DefineTimber; false when a change point's level cannot be had.
static bool ExcavationDepth(CSpanCale& span, bool timbering, DepthWalk& walk) {
  const double f = span.getSectUnder(1);
  const double du = span.GetOldgl() - (span.GetUpperCentInv() - f);
  const double dl = span.getSpanLowEndOldGl() - (span.GetLowCentInv() - f);
  walk.largest = dl >= du - kEps ? dl : du;
  walk.sum = du + dl;
  walk.count = 2;
  const double length = span.GetSpanLen();
  const int32_t spanNo = span.GetCalcSpanOerder();
  for (const CGlChange* point : *span.GetlstGlChange()) {
    const int32_t number = point->GetSubAttributeInt(dw::AttrKey<L"glspannum">(), 0);
    double x = point->GetSubAttributeDouble(dw::AttrKey<L"glindist">(), 0.0);
    if (number == 0) {
      x -= span.GetThisRouteLength();
      if (!(x > 1e-5 && length > x + kEps)) continue;
    } else if (number != spanNo) {
      continue;
    }
    if (point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0) == 0 || !(length > x + kEps)) continue;
    // A wall stands from the upper manhole on; timbering only begins inside the span.
    if (timbering ? !(x > 1e-5) : !(x >= -1e-5)) continue;
    double ground = 0.0;
    double invert = 0.0;
    if (span.getSpanOldGlPt(x, 0, &ground, 1, 1e-5) == 0 || !span.SpanHeightAt(x, &invert)) return false;
    const double d = ground - (invert - f);
    walk.sum += d;
    if (walk.largest < d - kEps) walk.largest = d;
    ++walk.count;
  }
  return true;
}

int32_t CSpanCale::DefineRetain() {
  DepthWalk walk;
  if (!ExcavationDepth(*this, false, walk)) return 0;
  double value = GetRetainMode() != 0 ? walk.largest : walk.sum / walk.count;
  value = FRoundCol(value, GetClacFig(dw::AttrKey<L"cfpdepthfig">()), GetClacFig(dw::AttrKey<L"cfpdepthmode">()));
  dw::IdList ids;
  m_pObjectManager->GetRetainautoIdList(m_nWebId, ids);
  const int32_t number = PickByThreshold(
      ids, [&](int32_t id) { return m_pObjectManager->GetRetainautoObjectOriginal(id); }, L"radepth", L"ratxnum",
      value, GetRetainMaxNo());
  return SetRetainNo(number);
}

int32_t CSpanCale::DefineTimber() {
  DepthWalk walk;
  if (!ExcavationDepth(*this, true, walk)) return 0;
  double value = GetTimberMode() != 0 ? walk.largest : walk.sum / walk.count;
  value = FRoundCol(value, GetClacFig(dw::AttrKey<L"cfpdepthfig">()), GetClacFig(dw::AttrKey<L"cfpdepthmode">()));
  dw::IdList ids;
  m_pObjectManager->GetTimberautoIdList(m_nWebId, ids);
  const int32_t number = PickByThreshold(
      ids, [&](int32_t id) { return m_pObjectManager->GetTimberautoObjectOriginal(id); }, L"tadepth", L"tatxnum",
      value, GetTimberMaxNo());
  return SetTimberNo(number);
}

int32_t CSpanCale::DefineFoundation(int32_t bySection) {
  int32_t number = 0;
  dw::IdList ids;
  if (bySection == 1) {
    const wchar_t* keyName = dw::solver::SectionKeyName(m_strShapeKind);
    const std::wstring key = keyName != nullptr && m_pShapeRec ? m_pShapeRec->GetSubAttribute(keyName) : L"";
    number = GetFounsecMaxNo();
    if (m_pObjectManager->GetFounsecautoIdList(m_nWebId, ids)) {
      for (int32_t id : ids) {
        const CFounsecauto* row = m_pObjectManager->GetFounsecautoObjectOriginal(id);
        // Every matching row sets the number, so the last one stands.
        if (row != nullptr && row->GetSubAttribute(dw::AttrKey<L"fsasec">()) == key) {
          number = row->GetSubAttributeInt(dw::AttrKey<L"fsatxnum">(), 0);
        }
      }
    }
  } else {
    const double cover = FRoundCol(GetUpCentCover(), GetClacFig(dw::AttrKey<L"cfcoverfig">()), GetClacFig(dw::AttrKey<L"cfcovermode">()));
    m_pObjectManager->GetFouncovautoIdList(m_nWebId, ids);
    number = PickByThreshold(
        ids, [&](int32_t id) { return m_pObjectManager->GetFouncovautoObjectOriginal(id); }, L"fcacover",
        L"fcatxnum", cover, GetFouncovMaxNo());
  }
  return SetFoundNo(number);
}

// ---- band texts ----

namespace {

int32_t CreateBandText(CObjectManager& store, int32_t webId, int32_t spanId, int32_t type, int32_t number) {
  dw::IdList existing;
  store.GetDrawbelttxIdList(webId, existing);
  const dw::KeyValueArray attributes{
      CKeyValue(L"order", dw::FormatW(L"%d", static_cast<int>(existing.size()) + 1)),
      CKeyValue(L"dbttype", dw::FormatW(L"%d", type)),
      CKeyValue(L"dbtspanid", dw::FormatW(L"%d", spanId)),
      CKeyValue(L"dbtdist", dw::FormatW(L"%.*f", 13, 0.0)),
      CKeyValue(L"dbttxnum", dw::FormatW(L"%d", number)),
  };
  int32_t newId = 0;
  return store.CreateDrawbelttx(webId, attributes, &newId) ? newId : 0;
}

}  // namespace

int32_t CSpanCale::SetRetainNo(int32_t number) { return CreateBandText(*m_pObjectManager, m_nWebId, m_nSpanId, 2, number); }
int32_t CSpanCale::SetTimberNo(int32_t number) { return CreateBandText(*m_pObjectManager, m_nWebId, m_nSpanId, 3, number); }
int32_t CSpanCale::SetFoundNo(int32_t number) { return CreateBandText(*m_pObjectManager, m_nWebId, m_nSpanId, 4, number); }
