// The span object's tallies before a flow design: its areas, households and mountain areas
// converted to the base coefficients of its calculation method, its inflow time, and the
// cumulative area sets that spans further down add to.
#include <algorithm>
#include <cmath>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/solver_module.h"

namespace {

// Sums the span's area, household and mountain records and rescales them so that one base
// coefficient serves the whole span. An area record names a ratio set by number; its amount is
// multiplied by that set's coefficient and divided by the base that m_calcStyle supplies, and the
// disposal type decides which sides are worked out. Failures go out through Report and come back
// as false, so outputs count only after a true result. AreaTInit rebuilds the cumulative sets in
// the store and in m_areaTSets; addAreaSetT merges further sets into that list and therefore has
// to run after it.
double Number(const CPipeObject* record, const wchar_t* key) { return record->GetSubAttributeDouble(key, 0.0); }


}  // namespace

void CSpanCaleEx::Report(uint32_t messageId) {
  if (m_pCommon != nullptr) m_pCommon->Errout(CProSimCommon::kError, messageId, L"", m_nRouteId, m_nSpanId);
}

// A failed lookup has already been reported by the method that made it, so only a base that was
// found but lies below 1e-10, negatives included, is reported here. The converters divide by the
// base and must pass this test first.
bool CSpanCaleEx::UsableBase(bool ok, double base) {
  if (!ok) return false;
  if (base < 1e-10) {
    Report(dw::solver::IDS_SV_ZERO_RATIO_BASE);
    return false;
  }
  return true;
}

// Goes from the set number to the store's id, where 0 means no such set, and from the id to the
// object. A missing store, an unknown number and an id without an object all give the same message
// and null.
CRaitoSet* CSpanCaleEx::RatioSet(int32_t number) {
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  const uint32_t id = store ? store->GetRaitoSetId(number) : 0;
  CRaitoSet* set = id != 0 ? store->GetRaitoSetObjectOriginal(static_cast<int32_t>(id)) : nullptr;
  if (set == nullptr) Report(dw::solver::IDS_SV_NO_RATIO_SET);
  return set;
}

// The unconverted total; GetQrTimeIn and GetQrRatioBase look up their values by this figure.
double CSpanCaleEx::GetAreaAll() const {
  double sum = 0.0;
  for (const CAreaSet* set : m_areaSets) sum += Number(set, L"asarea");
  return sum;
}

double CSpanCaleEx::getHouse() const {
  double sum = 0.0;
  for (const CAreaSet* set : m_areaSets) sum += Number(set, L"ashouser") + Number(set, L"ashousel");
  return sum;
}

double CSpanCaleEx::GetMtAreaAll() {
  dw::RecordPtrList<CMountInq> mountains;
  if (m_pCommon != nullptr) m_pCommon->GetMountInqSpan(m_nSpanId, mountains);
  double sum = 0.0;
  for (const CMountInq* m : mountains) sum += Number(m, L"mtarea");
  return sum;
}

bool CSpanCaleEx::GetQrTimeIn(double* minutes) {
  // Only -1 counts as failure; any other return value is taken as success.
  if (m_calcStyle.GetQrTimeIn(GetAreaAll(), minutes) == -1) {
    Report(dw::solver::IDS_SV_NO_INFLOW_TIME);
    return false;
  }
  return true;
}

bool CSpanCaleEx::GetSvRatioBase(double* ratio) {
  if (!m_calcStyle.GetSvRatioBase(ratio)) {
    Report(dw::solver::IDS_SV_NO_RATIO_BASE);
    return false;
  }
  return true;
}

bool CSpanCaleEx::GetQrRatioBase(double* ratio) {
  if (!m_calcStyle.GetQrRatioBase(GetAreaAll(), ratio)) {
    Report(dw::solver::IDS_SV_NO_RATIO_BASE);
    return false;
  }
  return true;
}

bool CSpanCaleEx::getFinTime(double* seconds) {
  double minutes = 0.0;
  if (!GetQrTimeIn(&minutes)) {
    Report(dw::solver::IDS_SV_NO_INFLOW_TIME);
    return false;
  }
  double time = minutes * 60.0;
  *seconds = time;
  // From here the time can only grow. Mountain slopes matter only for disposal types 2 and 3, and
  // only when the tag chosen for that type is qrrational; otherwise the plain inflow time stands.
  const int32_t disposal = GetDisposaltype();
  std::wstring kind;
  if (disposal == 3) kind = m_calcStyle.GetCombiQrTag();
  else if (disposal == 2) kind = m_calcStyle.GetMainTag();
  else return true;
  if (kind != L"qrrational") return true;
  dw::RecordPtrList<CMountInq> mountains;
  m_pCommon->GetMountInqSpan(m_nSpanId, mountains);
  for (const CMountInq* m : mountains) {
    const double slant = Number(m, L"mtslant");
    // Written as a negation so that a NaN slope is rejected too; the limit also keeps the division
    // by the square root finite.
    if (!(slant > 1e-10)) {
      Report(dw::solver::IDS_SV_BAD_MOUNTAIN_SLOPE);
      return false;
    }
    // Kerby's overland-flow time of the slope, in seconds.
    const double arrival =
        std::pow(Number(m, L"mtlength") * 2.1866666666666665 * Number(m, L"mtlateratio") / std::sqrt(slant), 0.467) *
        60.0;
    // The slowest path governs: with 420 s of inflow time, slopes of 600 s and 300 s give 600 s.
    time = std::max(time, arrival);
  }
  *seconds = time;
  return true;
}

bool CSpanCaleEx::convertAreaSet(double* stormArea, double* sanitaryArea) {
  *stormArea = 0.0;
  *sanitaryArea = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Type 2 is storm only, type 3 is both, and every other value is sanitary only. A base is looked
  // up only for a side in use.
  const bool sanitary = disposal != 2;
  const bool storm = disposal == 2 || disposal == 3;
  double svBase = 0.0, qrBase = 0.0;
  std::wstring svKind;
  if (sanitary) {
    const bool found = GetSvRatioBase(&svBase);
    if (!UsableBase(found, svBase)) return false;
    svKind = m_calcStyle.GetMainTag();
    // The comparisons in the loop know only sanitary tags, so a combined style has to be replaced
    // by its sanitary part, or the coefficient would stay 0.
    if (svKind == L"combi") svKind = m_calcStyle.GetCombiSvTag();
  }
  if (storm) {
    const bool found = GetQrRatioBase(&qrBase);
    if (!UsableBase(found, qrBase)) return false;
  }
  for (const CAreaSet* set : m_areaSets) {
    const CRaitoSet* ratios = RatioSet(set->GetSubAttributeInt(L"asratiosetnum", 0));
    // The outputs then hold the sums of the earlier records only and must not be used.
    if (ratios == nullptr) return false;
    const double area = Number(set, L"asarea");
    if (sanitary) {
      double coefficient = 0.0;
      // With coefficient 0.6, area 2.0 and base 0.5 the record adds 0.6 * 2.0 / 0.5 = 2.4. A kind
      // not named here adds nothing.
      if (svKind == L"svperarea") coefficient = Number(ratios, L"rtsewageratio");
      else if (svKind == L"svperpopula" || svKind == L"svyokohama") coefficient = Number(ratios, L"rtpopularatio");
      *sanitaryArea += coefficient * area / svBase;
    }
    if (storm) *stormArea += Number(ratios, L"rtrainratio") * area / qrBase;
  }
  return true;
}

bool CSpanCaleEx::convertHouseSet(double* households) {
  *households = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Other disposal types succeed with 0 households and need no base. For types 1 and 5, 30 + 20
  // households at ratio 0.9 and base 0.5 become 90.
  if (disposal != 1 && disposal != 5) return true;
  double base = 0.0;
  const bool found = GetSvRatioBase(&base);
  if (!UsableBase(found, base)) return false;
  for (const CAreaSet* set : m_areaSets) {
    const CRaitoSet* ratios = RatioSet(set->GetSubAttributeInt(L"asratiosetnum", 0));
    if (ratios == nullptr) return false;
    *households += (Number(set, L"ashouser") + Number(set, L"ashousel")) * Number(ratios, L"rtmanratio") / base;
  }
  return true;
}

bool CSpanCaleEx::convertMountSet(double* mountainArea) {
  *mountainArea = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Unlike convertHouseSet, a disposal type without a storm side is an error here, not a zero
  // result.
  if (disposal != 2 && disposal != 3) {
    Report(dw::solver::IDS_SV_BAD_FLOW_METHOD);
    return false;
  }
  double base = 0.0;
  if (!GetQrRatioBase(&base)) {
    Report(dw::solver::IDS_SV_NO_RATIO_BASE);
    return false;
  }
  if (!UsableBase(true, base)) return false;
  dw::RecordPtrList<CMountInq> mountains;
  m_pCommon->GetMountInqSpan(m_nSpanId, mountains);
  // The coefficient comes from the mountain record itself, not from a ratio set: 0.3 * 10 / 0.6
  // gives 5.
  for (const CMountInq* m : mountains) *mountainArea += Number(m, L"mtrainratio") * Number(m, L"mtarea") / base;
  return true;
}

bool CSpanCaleEx::AreaTInit() {
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  // The stored sets go first, so that running this again does not add a second copy of the span's
  // own areas.
  if (store == nullptr || !store->DeleteAreatset(m_nSpanId)) {
    Report(dw::solver::IDS_SV_AREATSET_INIT_FAILED);
    return false;
  }
  m_areaTSets.clear();
  // Such a span starts with an empty cumulative list, which is a success; addAreaSetT can still
  // fill it.
  if (GetAreaSetFlg() == 0 && GetSpno() != 1) return true;
  for (const CAreaSet* set : m_areaSets) {
    const dw::KeyValueArray values{CKeyValue(L"atarea", set->GetSubAttribute(L"asarea")),
                                   CKeyValue(L"athouser", set->GetSubAttribute(L"ashouser")),
                                   CKeyValue(L"athousel", set->GetSubAttribute(L"ashousel")),
                                   CKeyValue(L"atratiosetnum", set->GetSubAttribute(L"asratiosetnum"))};
    if (store->CreateAreatset(m_nSpanId, values) == nullptr) {
      Report(dw::solver::IDS_SV_AREATSET_CREATE_FAILED);
      return false;
    }
  }
  // Read back from the store so that the list holds the stored records, which addAreaSetT updates
  // in place.
  store->GetAreatsetObjectList(m_nSpanId, m_areaTSets);
  return true;
}

// Merges by ratio set number, since amounts with different coefficients cannot share a record. If
// the span has set 1 with area 3.0 and the others bring set 1 with 2.0 and set 4 with 1.5, it ends
// with set 1 at 5.0 and a new set 4 at 1.5.
bool CSpanCaleEx::addAreaSetT(dw::RecordPtrList<CAreatset> others) {
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  for (const CAreatset* other : others) {
    const int32_t number = other->GetSubAttributeInt(L"atratiosetnum", 0);
    auto same = std::find_if(m_areaTSets.begin(), m_areaTSets.end(), [&](const CAreatset* mine) {
      return mine->GetSubAttributeInt(L"atratiosetnum", 0) == number;
    });
    if (same != m_areaTSets.end()) {
      CAreatset* mine = *same;
      for (const wchar_t* key : {L"atarea", L"athouser", L"athousel"})
        mine->WriteSubAttributeDouble(key, Number(mine, key) + Number(other, key), 13);
      continue;
    }
    const dw::KeyValueArray values{CKeyValue(L"atarea", other->GetSubAttribute(L"atarea")),
                                   CKeyValue(L"athouser", other->GetSubAttribute(L"athouser")),
                                   CKeyValue(L"athousel", other->GetSubAttribute(L"athousel")),
                                   CKeyValue(L"atratiosetnum", other->GetSubAttribute(L"atratiosetnum"))};
    CAreatset* created = store ? store->CreateAreatset(m_nSpanId, values) : nullptr;
    if (created == nullptr) {
      Report(dw::solver::IDS_SV_AREATSET_CREATE_FAILED);
      return false;
    }
    // Listed at once, so that a later record in the same call with this number is added to it
    // instead of creating another.
    m_areaTSets.push_back(created);
  }
  return true;
}
