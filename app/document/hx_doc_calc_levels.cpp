// Ground levels after the person asks for them to be filled in or edits one value of a span,
// and the plan position of a ground-level change point.
#include <cmath>

#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "app/document/doc_calc.h"
#include "base/text/format.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "solver/design/make_gl.h"
#include "solver/design/profile_sim.h"

namespace dw::doc {

bool CDocCalc::InterpolateGroundLevel(const IdList& routeIds) {
  if (m_pObjectManager == nullptr || m_pCalcDialogs == nullptr) return true;
  const int32_t target = m_pCalcDialogs->SupplementGl();
  if (target < 0) return true;
  CObjectManager& store = *m_pObjectManager;
  IdList routes = routeIds;
  CMakeGl maker;
  if (maker.AutoMakeupGl(&store, routes, target) == 0) return true;
  for (const int32_t routeId : routeIds) {
    IdList spans;
    if (!store.GetSpanIdList(routeId, spans)) return false;
    for (const int32_t spanId : spans) {
      if (CSpan* span = store.GetSpanObjectOriginal(spanId)) {
        const CHxSpan wrapper(span);
        UpdateViews(nullptr, kHintChanged | kHintSpan, &wrapper);
      }
    }
  }
  return true;
}

int32_t CDocCalc::MatchSpanHeight(const void* sender, CHxSpan& span, int32_t item, int32_t glMode) {
  if (m_pObjectManager == nullptr) return 0;
  CObjectManager& store = *m_pObjectManager;
  const int32_t spanId = span.id();
  int32_t result = 0;
  {
    CProfileSim engine;
    if (m_settings.IsSlaveMode()) engine.set_slave();
    result = engine.MatchSpanHeight(&store, spanId, static_cast<CSpanCale::EDITITEM>(item), glMode);
  }
  CSpan* record = store.GetSpanObjectOriginal(spanId);
  if (record == nullptr) return result;
  if (record->GetSubAttributeInt(L"minstepfixflg", 0) != 0 && !m_doc.Network().IsMinStepFixable(spanId)) {
    record->WriteSubAttribute(L"minstepfixflg", L"0");
    ShowMessageId(IDS_MINSTEP_RELEASED);
    const CHxSpan wrapper(record);
    UpdateViews(sender, kHintChanged | kHintSpan, &wrapper);
  }
  // The edited value was checked where it was typed; the engine may have moved the others.
  constexpr uint32_t kCoverCode = (kSubCover << 24) | kHintChanged | kHintSpan;
  constexpr uint32_t kLengthCode = (kSubLength << 24) | kHintChanged | kHintSpan;
  if (item != CSpanCale::EDIT_UPCOVERNEW) {
    m_doc.Network().CheckUpCoverNew(record->GetSubAttributeDouble(L"upcovernew", 0.0), record);
    NotifyChange(sender, kCoverCode, record, 0);
  }
  if (item != CSpanCale::EDIT_LOWCOVERNEW) {
    m_doc.Network().CheckLowCoverNew(record->GetSubAttributeDouble(L"lowcovernew", 0.0), record);
    NotifyChange(sender, kCoverCode, record, 0);
  }
  if (item != CSpanCale::EDIT_UPCOVEROLD) {
    m_doc.Network().CheckUpCoverOld(record->GetSubAttributeDouble(L"upcoverold", 0.0), record);
    NotifyChange(sender, kCoverCode, record, 0);
  }
  if (item != CSpanCale::EDIT_LOWCOVEROLD) {
    m_doc.Network().CheckLowCoverOld(record->GetSubAttributeDouble(L"lowcoverold", 0.0), record);
    NotifyChange(sender, kCoverCode, record, 0);
  }
  if (item != CSpanCale::EDIT_LENGTH) {
    m_doc.Network().CheckSpanLength(record->GetSubAttributeDouble(L"splength", 0.0), record);
    NotifyChange(sender, kLengthCode, record, 0);
  }
  return result;
}

// A point placed by span number is measured from that span's upstream end. A point placed
// along the whole route (span number 0) is measured the way its grid measures it: from the
// upstream end, or from the downstream end when "gldistdir" is 1; its position is then the one
// within the span that holds that distance.
void CDocCalc::UpdateGlChangeXY(int32_t glChangeId) {
  if (m_pObjectManager == nullptr) return;
  CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(glChangeId);
  if (point == nullptr) return;
  const auto routeId = static_cast<int32_t>(point->GetRouteId());
  const int32_t spanNumber = point->GetSubAttributeInt(L"glspannum", 0);
  double distance = point->GetSubAttributeDouble(L"glindist", 0.0);
  if (spanNumber == 0 && point->GetSubAttributeInt(L"gldistdir", 0) == 1) {
    IdList spans;
    m_doc.Network().GetSortSpanIdList(routeId, spans);
    distance = m_doc.Network().GetSpanLength(spans) - distance;
  }
  double offset = 0;
  const int32_t spanId = m_doc.Network().LocateOnRoute(distance, routeId, spanNumber, offset);
  if (spanId == 0) return;
  double x = 0;
  double y = 0;
  if (!m_doc.Network().GetSpanDistancePoint(spanId, offset, x, y) || !std::isfinite(x) || !std::isfinite(y)) return;
  point->WriteSubAttribute(L"cx", FormatW(L"%.*f", 13, x));
  point->WriteSubAttribute(L"cy", FormatW(L"%.*f", 13, y));
}

}  // namespace dw::doc
