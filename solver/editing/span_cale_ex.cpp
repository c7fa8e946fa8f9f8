// Binding the editing engine's span object, its section and its section figures.
#include "solver/editing/span_cale_ex.h"

#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/solver_module.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

namespace {

// Adding 0.9999 instead of 1 keeps whole millimetres unchanged: 0.25 gives 250.9999 and stays
// 0.25, while 0.2503 gives 251.2999 and becomes 0.251. An excess under a ten-thousandth of a
// millimetre is dropped.
double UpToMillimetre(double v) { return std::floor(v * 1000.0 + 0.9999) / 1000.0; }

}  // namespace

CSpanCaleEx::CSpanCaleEx() = default;
CSpanCaleEx::~CSpanCaleEx() = default;

// Ids, record pointers and the section calculator of an earlier binding are cleared first, so a
// failed call cannot leave the previous span's records in place. The route is then found from the
// span, the web from the route and both nodes from the span.
bool CSpanCaleEx::SpanCaleInit(CProSimCommon* common, int32_t spanId) {
  CDwsolverResourceOverride guard;
  m_pSectionCale.reset();
  m_pCommon = common;
  m_nProjectId = m_nWebId = m_nRouteId = m_nSpanId = m_nUpperNodeId = m_nLowerNodeId = 0;
  m_pProject = nullptr;
  m_pWeb = nullptr;
  m_pRoute = nullptr;
  m_pSpan = nullptr;
  m_pUpperNode = m_pLowerNode = nullptr;
  m_pCatalogueRecord = nullptr;
  m_pSectionRecord = nullptr;
  CObjectManager* store = common ? common->GetObjectManager() : nullptr;
  if (store == nullptr || !store->GetProjectId(m_nProjectId)) return false;
  m_pProject = store->GetProjectObjectOriginal(m_nProjectId);

  // Ids or references the store does not hold fail the binding: nothing later may read through
  // a missing record.
  m_nSpanId = spanId;
  m_pSpan = store->GetSpanObjectOriginal(spanId);
  if (m_pSpan == nullptr) return false;
  m_nRouteId = static_cast<int32_t>(m_pSpan->GetRouteId());
  m_pRoute = store->GetRouteObjectOriginal(m_nRouteId);
  if (m_pRoute == nullptr) return false;
  m_nWebId = static_cast<int32_t>(m_pRoute->GetWebId());
  m_pWeb = store->GetWebObjectOriginal(m_nWebId);
  m_nUpperNodeId = static_cast<int32_t>(m_pSpan->GetUpperNodeId());
  m_pUpperNode = store->GetNodeObjectOriginal(m_nUpperNodeId);
  m_nLowerNodeId = static_cast<int32_t>(m_pSpan->GetLowerNodeId());
  m_pLowerNode = store->GetNodeObjectOriginal(m_nLowerNodeId);
  if (m_pWeb == nullptr || m_pUpperNode == nullptr || m_pLowerNode == nullptr) return false;

  const std::wstring section = m_pSpan->GetSubAttribute(L"spsecrecname");
  // A span without a section name still binds, but then has no section calculator; a name that
  // cannot be resolved fails the binding.
  if (!section.empty() && !SetSectionData(section)) return false;
  if (!m_calcStyle.SpanCalcStyleInit(common, spanId)) return false;

  m_areaSets.clear();
  if (!store->GetAreaSetObjectList(spanId, m_areaSets)) return false;
  m_areaTSets.clear();
  // Unlike the area sets above, the result of this call is not tested, so it cannot fail the
  // binding.
  store->GetAreatsetObjectList(spanId, m_areaTSets);
  // Binding also writes to the span record: the current velocity type, or 0 if unset, is stored as
  // the last one.
  m_pSpan->WriteSubAttributeInt(L"splastvetype", m_pSpan->GetSubAttributeInt(L"spveloctype", 0));
  return true;
}

// The name leads to a catalogue record and its kind, that record's key to the section record, and
// both records to the calculator. The old calculator is dropped first, so after a failure there is
// none.
bool CSpanCaleEx::SetSectionData(const std::wstring& sectionName) {
  m_pSectionCale.reset();
  m_pCatalogueRecord = nullptr;
  m_pSectionRecord = nullptr;
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  if (store == nullptr) return false;
  std::wstring kind;
  const auto id = static_cast<int32_t>(store->GetSectRecId(sectionName, kind, nullptr));
  if (id == 0) return false;
  m_strSectionKind = kind;
  const wchar_t* keyName = nullptr;
  if (kind == L"pipe") {
    m_pCatalogueRecord = store->GetPipeObjectOriginal(id);
    keyName = L"pesectionkey";
  } else if (kind == L"cbox") {
    m_pCatalogueRecord = store->GetCboxObjectOriginal(id);
    keyName = L"cbsectionkey";
  } else if (kind == L"obox") {
    m_pCatalogueRecord = store->GetOboxObjectOriginal(id);
    keyName = L"obsectionkey";
  } else if (kind == L"ubox") {
    m_pCatalogueRecord = store->GetUboxObjectOriginal(id);
    keyName = L"ubsectionkey";
  } else if (kind == L"egg") {
    m_pCatalogueRecord = store->GetEggObjectOriginal(id);
    keyName = L"egsectionkey";
  }
  // An unknown kind also ends here, before the key name, still null in that case, is used.
  if (m_pCatalogueRecord == nullptr) return false;
  const int32_t sectionId = store->GetSectionId(m_pCatalogueRecord->GetSubAttribute(keyName));
  if (sectionId == 0) return false;
  m_pSectionRecord = store->GetSectionObjectOriginal(sectionId);
  if (m_pSectionRecord == nullptr) return false;
  CSection* section = m_pSectionRecord;
  CPipeObject* entry = m_pCatalogueRecord;
  // Each cast relies on the record having been fetched by the getter of the same kind above. The
  // final else can only be an egg, since other kinds have already returned.
  if (kind == L"pipe") m_pSectionCale = std::make_unique<CPipeCale>(section, static_cast<CPipe*>(entry));
  else if (kind == L"cbox") m_pSectionCale = std::make_unique<CCboxCale>(section, static_cast<CCbox*>(entry));
  else if (kind == L"obox") m_pSectionCale = std::make_unique<COboxCale>(section, static_cast<CObox*>(entry));
  else if (kind == L"ubox") m_pSectionCale = std::make_unique<CUboxCale>(section, static_cast<CUbox*>(entry));
  else m_pSectionCale = std::make_unique<CEggCale>(section, static_cast<CEgg*>(entry));
  return true;
}

// At most one result is set: the next span downstream, or the lower node when no such span is
// found. Callers can test the span first.
void CSpanCaleEx::GetLowerObject(CObjectManager* store, CSpan*& lowerSpan, CNode*& lowerNode) const {
  lowerSpan = nullptr;
  lowerNode = nullptr;
  if (store == nullptr || m_pSpan == nullptr) return;
  int32_t lowerId = 0;
  if (store->GetLowerSpan(m_nSpanId, lowerId) && lowerId != 0) lowerSpan = store->GetSpanObjectOriginal(lowerId);
  if (lowerSpan == nullptr) lowerNode = store->GetNodeObjectOriginal(static_cast<int32_t>(m_pSpan->GetLowerNodeId()));
}

// Needs a section to be set: this and the depth figures below read the calculator without a check,
// whereas getSectInfo tests for it.
double CSpanCaleEx::getInnerHeight() const { return m_pSectionCale->getInnerHeight(); }

double CSpanCaleEx::getSectDepth(bool roundUp) const {
  // Inner height plus top wall: 0.25 and 0.0284 make 0.2784, or 0.279 when rounded up.
  const double v = m_pSectionCale->getInnerHeight() + m_pSectionCale->getTThick();
  return roundUp ? UpToMillimetre(v) : v;
}

double CSpanCaleEx::getSectUnder(bool roundUp) const {
  const double v = m_pSectionCale->getBase() + m_pSectionCale->getBThick();
  return roundUp ? UpToMillimetre(v) : v;
}

bool CSpanCaleEx::getSectInfo(double* outer, double* topWall, double* bottomWall, double* base) const {
  // On false the four outputs are left untouched.
  if (!m_pSectionCale) return false;
  *outer = m_pSectionCale->getPipeExpDia();
  *topWall = m_pSectionCale->getTThick();
  *bottomWall = m_pSectionCale->getBThick();
  *base = m_pSectionCale->getBase();
  return true;
}

double CSpanCaleEx::getWaForQu() const {
  return GetCvType() != 0 ? m_pSectionCale->getWaForQuMng() : m_pSectionCale->getWaForQuKtr();
}

int32_t CSpanCaleEx::GetSecAttib() const { return IntOf(m_pSectionRecord, L"seattib"); }

// Needs a section record; getVe and setVe test for one before calling this.
double CSpanCaleEx::GetStdV() const { return m_pSectionRecord->GetSubAttributeDouble(L"sestdv", 0.0); }

// For a section whose seattib is 1 the section's own velocity wins over the one stored on the
// span.
double CSpanCaleEx::getVe() const {
  if (m_pSectionRecord != nullptr && GetSecAttib() == 1) return GetStdV();
  return SpanD(L"spve");
}

// The same rule applies when storing: for such a section the passed velocity is ignored and the
// section's is written, so record and getter agree.
void CSpanCaleEx::setVe(double velocity) {
  PutD(L"spve", m_pSectionRecord != nullptr && GetSecAttib() == 1 ? GetStdV() : velocity);
}

// This getter can change the record: without a section name there is nothing to fix, so the stored
// flag is reset to 0.
int32_t CSpanCaleEx::GetSecRecFixFlg() {
  if (GetSecRecName().empty()) {
    PutI(L"secrecfixflg", 0);
    return 0;
  }
  return SpanI(L"secrecfixflg");
}

// Keeps the same rule on writing: a nonzero flag is stored only when the span has a section name.
void CSpanCaleEx::SetSecRecFixFlg(int32_t flag) { PutI(L"secrecfixflg", GetSecRecName().empty() ? 0 : flag); }
