// Loading a span into the calculation state, handing its records back, and releasing them.
#include <algorithm>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

using namespace dw::solver;

namespace {

// Whether the copies are of the records with these ids, in this order.
template <class Record, class Ids>
bool SameIds(const std::vector<std::unique_ptr<Record>>& copies, const Ids& ids) {
  if (copies.size() != ids.size()) return false;
  auto id = ids.begin();
  for (const auto& copy : copies)
    if (static_cast<int32_t>(dw::ObjectIdOf(*copy)) != *id++) return false;
  return true;
}

}  // namespace

CSpanCale::CSpanCale() = default;

CSpanCale::~CSpanCale() { SpanCaleFree(); }

void CSpanCale::MakeMessage(const std::wstring& text, int32_t kind, uint32_t messageId) {
  if (m_pErrOut != nullptr) m_pErrOut->MakeMessage(text, kind, this, messageId);
}

void CSpanCale::MakeMessage(uint32_t messageId, int32_t kind) {
  // The sink words the message only when it puts it out.
  if (m_pErrOut != nullptr) m_pErrOut->MakeMessage(messageId, kind, this);
  if (messageId == IDS_SV_NO_LARGER_SECTION || messageId == IDS_SV_BAD_SECTION_NAME)
    TellCatalogueShortfalls(messageId, kind);
}

// Steps shared by both set-ups: project, span, route, web, nodes, route order, lower span and
// the section name's repair.
int32_t CSpanCale::BindCommon(CObjectManager* store, int32_t spanId, CRouteCache* cache) {
  // Copies handed over by the span's own update are those records as the store holds them.
  const bool handedOver = HandedOverFor(store, spanId);
  m_pObjectManager = store;
  m_nSpanId = spanId;
  m_bUpperInvHeld = false;
  if (!store->GetProjectId(m_nProjectId)) return 0;
  const auto* project = cache != nullptr ? cache->Project() : nullptr;
  if (project != nullptr && project->first == m_nProjectId) {
    m_pProjectRec = project->second;
  } else {
    m_pProjectRec = store->GetProjectObject(m_nProjectId);
    if (!m_pProjectRec) return 0;
    if (cache != nullptr) cache->KeepProject(m_nProjectId, m_pProjectRec);
  }
  if (!handedOver) m_pSpanRec = store->GetSpanObject(spanId);
  if (!m_pSpanRec) return 0;
  m_nSpanNo = m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0);
  m_nRouteId = static_cast<int32_t>(m_pSpanRec->GetRouteId());
  if (!handedOver) m_pRouteRec = store->GetRouteObject(m_nRouteId);
  if (!m_pRouteRec) return 0;
  m_nWebId = static_cast<int32_t>(m_pRouteRec->GetWebId());
  if (!handedOver) m_pWebRec = store->GetWebObject(m_nWebId);
  if (!m_pWebRec) return 0;
  m_nUpperNodeId = static_cast<int32_t>(m_pSpanRec->GetUpperNodeId());
  if (!handedOver) m_pUpperNodeRec = store->GetNodeObject(m_nUpperNodeId);
  m_nLowerNodeId = static_cast<int32_t>(m_pSpanRec->GetLowerNodeId());
  if (!handedOver) m_pLowerNodeRec = store->GetNodeObject(m_nLowerNodeId);
  if (!set_RouteLengNum(cache)) return 0;
  int32_t lowerId = 0;
  const bool hasLower =
      cache != nullptr ? cache->LowerSpan(*store, spanId, lowerId) : store->GetLowerSpan(spanId, lowerId);
  m_pLowerSpan = hasLower ? store->GetSpanObjectOriginal(lowerId) : nullptr;

  // A name the section handed over was built from names a section: it was found then, and a
  // scan does not change the catalogue.
  const bool known = handedOver && m_pSectionCale && m_pSectionCale.get() == m_pSectionDataCale &&
                     SecRecNameIs(m_strSectionDataName);
  if (GetSecRecFixFlg() == 0 && !known) {
    // The name is taken after the flag's check, which may write the flag (not the name).
    const std::wstring name = GetSecRecName();
    std::wstring kind;
    if (store->GetSectRecId(name, kind, nullptr) == 0) SetSecRecName(L"");
  }
  return 1;
}

int32_t CSpanCale::SpanCaleInit(CObjectManager* store, CErrOut* errOut, int32_t spanId, bool strict, bool report,
                                CRouteCache* cache) {
  return InitState(store, errOut, spanId, strict, report, cache, true);
}

int32_t CSpanCale::SpanCaleInitUpstream(CObjectManager* store, CErrOut* errOut, int32_t spanId, CRouteCache* cache) {
  return InitState(store, errOut, spanId, false, false, cache, false);
}

bool CSpanCale::HandedOverFor(const CObjectManager* store, int32_t spanId) const {
  return m_bHandedOver && m_pObjectManager == store && m_nSpanId == spanId;
}

void CSpanCale::DropHandedOver() {
  m_bHandedOver = false;
  m_pSpanRec.reset();
  m_pRouteRec.reset();
  m_pWebRec.reset();
  m_pUpperNodeRec.reset();
  m_pLowerNodeRec.reset();
  m_pSectionCale.reset();
  m_pSectionRec.reset();
  m_pShapeRec.reset();
  m_strShapeKind.clear();
  m_strSectionDataName.clear();
  m_pSectionDataCale = nullptr;
  m_pCalcStyle.reset();
  m_pAreaSet.reset();
  m_pAreaTSet.reset();
}

int32_t CSpanCale::InitState(CObjectManager* store, CErrOut* errOut, int32_t spanId, bool strict, bool report,
                             CRouteCache* cache, bool routeLists) {
  CDwsolverResourceOverride guard;
  // Only the set-up of an upstream span takes over what an update handed over; any other set-up
  // (or one of another span) starts from the store as a state never set up does.
  const bool handedOver = !routeLists && HandedOverFor(store, spanId);
  if (m_bHandedOver && !handedOver) DropHandedOver();
  m_bStyleFits = false;
  m_bStyleRewritten = false;
  m_pErrOut = errOut;
  // The cache is the scan's: the list builders read it during this set-up only.
  struct CacheScope {
    dw::solver::CRouteCache*& slot;
    ~CacheScope() { slot = nullptr; }
  } cacheScope{m_pRouteCache};
  m_pRouteCache = cache;
  struct HandOverScope {
    CSpanCale& state;
    ~HandOverScope() { state.m_bHandedOver = false; }
  } handOverScope{*this};
  if (BindCommon(store, spanId, cache) != 1) return 0;

  const bool named = HasSecRecName();
  if (handedOver && (!named || !SecRecNameIs(m_strSectionDataName) || m_pSectionCale.get() != m_pSectionDataCale ||
                     !m_pSectionCale)) {
    // The section handed over is not the one the span now names: none, as a fresh state has.
    m_pSectionCale.reset();
    m_pSectionRec.reset();
    m_pShapeRec.reset();
    m_strShapeKind.clear();
    m_strSectionDataName.clear();
    m_pSectionDataCale = nullptr;
  }
  if (named && !(handedOver && m_pSectionCale) && SetSectionData(GetSecRecName()) != 1) {
    MakeMessage(IDS_SV_SECTION_SET_FAILED, 0);
    return 0;
  }

  std::shared_ptr<CSpanCalcStyle> handedStyle;
  if (handedOver) handedStyle = std::move(m_pCalcStyle);
  if (GetDisposaltype() < 4 && handedStyle) {
    // The method checked fitting when the span was set up, its name unchanged since: the check
    // would find it fitting again, and loading it would read the same method records.
    m_pCalcStyle = std::move(handedStyle);
    m_bStyleFits = true;
  } else if (GetDisposaltype() < 4) {
    m_pCalcStyle = std::make_shared<CSpanCalcStyle>();
    const int32_t check = m_pCalcStyle->chk_calcstyle(store, spanId);
    m_bStyleFits = m_pCalcStyle->CheckedFitting();
    m_bStyleRewritten = check >= 0 && !m_bStyleFits;
    if (check < 0) {
      MakeMessage(LoadSolverString(IDS_SV_STYLE_FAILED) + CSpanCalcStyle::FailureDetail(store, spanId), 0,
                  IDS_SV_STYLE_FAILED);
      return 0;
    }
    if (check > 0) {
      MakeMessage(IDS_SV_STYLE_REPLACED, 1);
      // The copy is taken again so that it carries the replacement name; what the check kept
      // of the old copy (the section name repair) is carried over.
      auto fresh = store->GetSpanObject(spanId);
      if (!fresh) return 0;
      const std::wstring style = fresh->GetSubAttribute(dw::AttrKey<L"calcstylename">());
      m_pSpanRec->WriteSubAttribute(dw::AttrKey<L"calcstylename">(), style);
    }
    // The method loads from the records its name leads to, which a scan does not write: one
    // loaded for a span of the same web under the same name is the same.
    const CSpan* stored = cache != nullptr ? store->GetSpanObjectOriginal(spanId) : nullptr;
    const std::wstring styleName = stored ? stored->GetSubAttribute(dw::AttrKey<L"calcstylename">()) : std::wstring();
    if (auto loaded = stored ? cache->LoadedStyle(m_nWebId, styleName) : nullptr) {
      m_pCalcStyle = std::move(loaded);
    } else if (m_pCalcStyle->SpanCalcStyleInit(store, spanId) == 0) {
      MakeMessage(LoadSolverString(IDS_SV_STYLE_FAILED) + CSpanCalcStyle::FailureDetail(store, spanId), 0,
                  IDS_SV_STYLE_FAILED);
      return 0;
    } else if (stored) {
      cache->KeepLoadedStyle(m_nWebId, styleName, m_pCalcStyle);
    }
  }

  // The span's area sets: the copies its update handed over where they are of the same records
  // (a design reads them and writes none back), or the list emptied and filled again, keeping
  // its room from one set-up to the next.
  std::unique_ptr<std::vector<std::unique_ptr<CAreaSet>>> handedAreas = handedOver ? std::move(m_pAreaSet) : nullptr;
  const bool areasHanded =
      handedAreas && cache != nullptr && SameIds(*handedAreas, cache->Ids(*store, CRouteCache::Related::kAreaSetOfSpan, spanId));
  if (areasHanded) {
    m_pAreaSet = std::move(handedAreas);
  } else if (m_pAreaSet) {
    m_pAreaSet->clear();
  } else {
    m_pAreaSet = std::make_unique<std::vector<std::unique_ptr<CAreaSet>>>();
  }
  dw::IdList ids;
  // Hands the ids of the group to `use`: with the scan's cache read from its index in place,
  // without a list of their own; without it listed by the store (none where it cannot list them).
  const auto withRelated = [&](CRouteCache::Related group, const auto& use) {
    if (cache != nullptr) {
      use(cache->Ids(*store, group, spanId));
      return;
    }
    if (!RelatedIds(group, spanId, ids)) ids.clear();
    use(ids);
  };
  if (!areasHanded) {
    withRelated(CRouteCache::Related::kAreaSetOfSpan, [&](const auto& areaIds) {
      for (int32_t id : areaIds)
        if (auto copy = store->GetAreaSetObject(id)) m_pAreaSet->push_back(std::move(copy));
    });
  }
  std::unique_ptr<std::vector<std::unique_ptr<CAreatset>>> handedSets = handedOver ? std::move(m_pAreaTSet) : nullptr;
  if (m_pAreaTSet) {
    m_pAreaTSet->clear();
  } else {
    m_pAreaTSet = std::make_unique<std::vector<std::unique_ptr<CAreatset>>>();
  }
  const auto takeTotals = [&](const auto& totalIds) {
    if (totalIds.empty()) return;
    if (handedSets && SameIds(*handedSets, totalIds)) {
      // The copies written over these very records.
      m_pAreaTSet = std::move(handedSets);
      return;
    }
    for (int32_t id : totalIds) {
      if (auto copy = store->GetAreatsetObject(id)) m_pAreaTSet->push_back(std::move(copy));
    }
  };
  withRelated(CRouteCache::Related::kAreatsetOfSpan, takeTotals);

  // The web's calculation figures, which a scan reads and never writes: one copy for the spans of
  // the web.
  const auto* figures = cache != nullptr ? cache->WebFigures(m_nWebId) : nullptr;
  if (figures != nullptr) {
    m_nCalcFigId = figures->first;
    m_pCalcFigRec = figures->second;
  } else {
    ids.clear();
    if (!store->GetCalcfigIdList(m_nWebId, ids) || ids.empty()) {
      MakeMessage(IDS_SV_NO_CALCFIG, 0);
      return 0;
    }
    m_nCalcFigId = ids.front();
    m_pCalcFigRec = store->GetCalcfigObject(m_nCalcFigId);
    if (cache != nullptr) cache->KeepWebFigures(m_nWebId, m_nCalcFigId, m_pCalcFigRec);
  }

  if (m_pCalcStyle) {
    m_pCalcStyle->SetTimeRoundMode(GetClacFig(dw::AttrKey<L"cftimecalcmode">()));
    m_pCalcStyle->SetTimeRoundUnit(m_pProjectRec->GetSubAttributeDouble(dw::AttrKey<L"timestepcalc">(), 0.0));
    m_pCalcStyle->SetTimeRoundUnitSec(GetClacFig(dw::AttrKey<L"cftimecalcfig">()));
    m_pCalcStyle->SetQrRoundMode(GetClacFig(dw::AttrKey<L"cfqrmode">()));
    m_pCalcStyle->SetQrRoundUnit(GetClacFig(dw::AttrKey<L"cfqrfig">()));
    m_pCalcStyle->SetHaQrRound(m_pProjectRec->GetSubAttributeInt(dw::AttrKey<L"perharound">(), 0));
  }

  if (!routeLists) {
    set_lstIcpInq(report);
    return 1;
  }
  set_lstAreaInq(report);
  set_lstAreaOutq(report);
  set_lstFixInq(report);
  set_lstIcpInq(report);
  set_lstMountInq(report);
  set_lstOutq(report);
  set_lstGlChange(report);
  if (!set_lstIntersDat(report) && strict) {
    MakeMessage(IDS_SV_NO_INTERS, 0);
    return 0;
  }
  if (!set_lstLateral(report) && strict) {
    MakeMessage(IDS_SV_NO_LATERAL, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::SpanCaleInitGIL(CObjectManager* store, int32_t spanId) {
  CDwsolverResourceOverride guard;
  m_pCalcStyle.reset();
  m_pAreaSet.reset();
  m_pAreaTSet.reset();
  m_pErrOut = nullptr;
  if (BindCommon(store, spanId, nullptr) != 1) return 0;
  const std::wstring name = GetSecRecName();
  if (!name.empty() && SetSectionData(name) != 1) return 0;
  dw::IdList ids;
  if (!store->GetCalcfigIdList(m_nWebId, ids) || ids.empty()) return 0;
  m_nCalcFigId = ids.front();
  m_pCalcFigRec = store->GetCalcfigObject(m_nCalcFigId);
  set_lstGlChange(true);
  set_lstIntersDat(true);
  set_lstLateral(true);
  return 1;
}

namespace {

// Writes the copy over the first stored record with its id, as the store's update
// (Set…ObjectData) does; true when there was such a record.
template <class T>
bool WriteOver(CObjectDataBase<T>& db, const std::unique_ptr<T>& copy) {
  if (!copy) return false;
  T* stored = db.FindObject(dw::ObjectIdOf(*copy));
  if (stored == nullptr || stored == copy.get()) return false;
  *stored = *copy;
  return true;
}

// Writes the copy back and frees it: the store's update keeps what it is handed until the next
// outermost commit for callers that still point at it, and nothing points at these copies.
template <class T>
void HandBack(CObjectDataBase<T>& db, std::unique_ptr<T>& copy) {
  WriteOver(db, copy);
  copy.reset();
}

// Writes the copy back and keeps it for `kept` when the store took it; `taken` turns false when
// not (a missing copy counts as taken when `optional`: a node the store does not hold, which a
// set-up does not find either).
template <class T>
void HandOver(CObjectDataBase<T>& db, std::unique_ptr<T>& copy, std::unique_ptr<T>& kept, bool optional,
              bool& taken) {
  if (!copy) {
    taken = taken && optional;
    return;
  }
  if (WriteOver(db, copy))
    kept = std::move(copy);
  else
    taken = false;
  copy.reset();
}

template <class Shape, class Cale>
std::shared_ptr<CSectionCale> MakeCale(const std::shared_ptr<CPipeObject>& shape, CSection* section) {
  return std::make_shared<Cale>(section, static_cast<Shape*>(shape.get()));
}

}  // namespace

int32_t CSpanCale::SetSectionData(const std::wstring& sectionName) {
  CDwsolverResourceOverride guard;
  m_pSectionCale.reset();
  m_pSectionRec.reset();
  m_pShapeRec.reset();
  m_strSectionDataName.clear();
  m_pSectionDataCale = nullptr;
  if (m_pSectionShare != nullptr) {
    const auto shared = m_pSectionShare->find(sectionName);
    if (shared != m_pSectionShare->end()) {
      m_strShapeKind = shared->second.kind;
      m_pShapeRec = shared->second.shape;
      m_pSectionRec = shared->second.section;
      m_pSectionCale = shared->second.cale;
      m_strSectionDataName = sectionName;
      m_pSectionDataCale = m_pSectionCale.get();
      return 1;
    }
  }
  const int32_t id = static_cast<int32_t>(m_pObjectManager->GetSectRecId(sectionName, m_strShapeKind, nullptr));
  if (id == 0) {
    MakeMessage(IDS_SV_BAD_SECTION_NAME, 0);
    return 0;
  }
  const wchar_t* keyName = nullptr;
  if (m_strShapeKind == L"pipe") {
    m_pShapeRec = m_pObjectManager->GetPipeObject(id);
    keyName = L"pesectionkey";
  } else if (m_strShapeKind == L"cbox") {
    m_pShapeRec = m_pObjectManager->GetCboxObject(id);
    keyName = L"cbsectionkey";
  } else if (m_strShapeKind == L"obox") {
    m_pShapeRec = m_pObjectManager->GetOboxObject(id);
    keyName = L"obsectionkey";
  } else if (m_strShapeKind == L"ubox") {
    m_pShapeRec = m_pObjectManager->GetUboxObject(id);
    keyName = L"ubsectionkey";
  } else if (m_strShapeKind == L"egg") {
    m_pShapeRec = m_pObjectManager->GetEggObject(id);
    keyName = L"egsectionkey";
  }
  if (!m_pShapeRec) return 0;
  const int32_t sectionId = m_pObjectManager->GetSectionId(m_pShapeRec->GetSubAttribute(keyName));
  if (sectionId == 0) {
    MakeMessage(IDS_SV_BAD_SECTION_NAME, 0);
    return 0;
  }
  m_pSectionRec = m_pObjectManager->GetSectionObject(sectionId);
  if (!m_pSectionRec) return 0;
  CSection* section = m_pSectionRec.get();
  if (m_strShapeKind == L"pipe") m_pSectionCale = MakeCale<CPipe, CPipeCale>(m_pShapeRec, section);
  else if (m_strShapeKind == L"cbox") m_pSectionCale = MakeCale<CCbox, CCboxCale>(m_pShapeRec, section);
  else if (m_strShapeKind == L"obox") m_pSectionCale = MakeCale<CObox, COboxCale>(m_pShapeRec, section);
  else if (m_strShapeKind == L"ubox") m_pSectionCale = MakeCale<CUbox, CUboxCale>(m_pShapeRec, section);
  else m_pSectionCale = MakeCale<CEgg, CEggCale>(m_pShapeRec, section);
  m_strSectionDataName = sectionName;
  m_pSectionDataCale = m_pSectionCale.get();
  if (m_pSectionShare != nullptr)
    m_pSectionShare->emplace(sectionName, dw::solver::CRouteCache::SectionData{m_strShapeKind, m_pShapeRec, m_pSectionRec, m_pSectionCale});
  return 1;
}

void CSpanCale::ReplaceSectionCale(std::unique_ptr<CSectionCale> cale) { m_pSectionCale = std::move(cale); }

void CSpanCale::MakeRoomForDesign() {
  if (!m_pSpanRec) return;
  // A designed span holds about 52 attributes with some 640 bytes of text (a fresh one about
  // 22): room for that, and for the texts that rewritten values of another length leave behind
  // until the map packs them, is taken in one step instead of the copy and the growths a first
  // design otherwise makes. A span that holds more keeps what it has and gets a little more.
  constexpr std::size_t kDesignedAttributes = 56;
  constexpr std::size_t kDesignedTextBytes = 1024;
  const dw::CAttributeMap& map = m_pSpanRec->GetSubAttribute();
  std::size_t text = 0;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const dw::CAttributeValue value = map.ValueAt(i);
    text += value.IsNarrow() ? value.size() : value.size() * sizeof(wchar_t);
  }
  m_pSpanRec->ReserveSubAttributes(std::max(map.size() + 4, kDesignedAttributes), std::max(text + 256, kDesignedTextBytes));
}

int32_t CSpanCale::SpanCaleUpDate() {
  m_pProjectRec.reset();
  if (m_pSpanRec) m_pSpanRec->WriteSubAttribute(dw::AttrKey<L"spcalcflg">(), L"1");
  if (m_pObjectManager != nullptr) {
    // The copies are written over the stored records and freed here: handed to the store's
    // update they were kept until the next outermost commit, five records a span set-up, and
    // a design run set each span up several times, so the heap grew through the run.
    HandBack(m_pObjectManager->GetSpanDb(), m_pSpanRec);
    HandBack(m_pObjectManager->GetRouteDb(), m_pRouteRec);
    HandBack(m_pObjectManager->GetWebDb(), m_pWebRec);
    HandBack(m_pObjectManager->GetNodeDb(), m_pUpperNodeRec);
    HandBack(m_pObjectManager->GetNodeDb(), m_pLowerNodeRec);
  }
  // A copy the store did not take (its record is gone) is freed as well.
  m_pSpanRec.reset();
  m_pRouteRec.reset();
  m_pWebRec.reset();
  m_pUpperNodeRec.reset();
  m_pLowerNodeRec.reset();
  m_pSectionCale.reset();
  m_pSectionRec.reset();
  m_pShapeRec.reset();
  // The method may be shared: it goes with its last holder.
  m_pCalcStyle.reset();
  m_pAreaSet.reset();
  if (m_pAreaTSet) {
    for (auto& set : *m_pAreaTSet) {
      const int32_t n = set->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0);
      if (n >= 1 && static_cast<size_t>(n) <= m_ratioSetSqr.size()) {
        const double sqr = set->GetSubAttributeDouble(dw::AttrKey<L"atsqr">(), 0.0) + m_ratioSetSqr[static_cast<size_t>(n - 1)];
        set->WriteSubAttributeDouble(dw::AttrKey<L"atsqr">(), sqr, 13);
      }
      if (m_pObjectManager != nullptr) HandBack(m_pObjectManager->GetAreatsetDb(), set);
    }
    m_pAreaTSet.reset();
  }
  m_pCalcFigRec.reset();
  return 1;
}

int32_t CSpanCale::SpanCaleUpDate(CSpanCale& upstream) {
  if (m_pObjectManager == nullptr || upstream.IsLoaded() || m_nUpperNodeId == m_nLowerNodeId) return SpanCaleUpDate();
  m_pProjectRec.reset();
  if (m_pSpanRec) m_pSpanRec->WriteSubAttribute(dw::AttrKey<L"spcalcflg">(), L"1");
  // The same writes in the same order as SpanCaleUpDate(); each copy the store took is kept.
  bool taken = true;
  HandOver(m_pObjectManager->GetSpanDb(), m_pSpanRec, upstream.m_pSpanRec, false, taken);
  HandOver(m_pObjectManager->GetRouteDb(), m_pRouteRec, upstream.m_pRouteRec, false, taken);
  HandOver(m_pObjectManager->GetWebDb(), m_pWebRec, upstream.m_pWebRec, false, taken);
  HandOver(m_pObjectManager->GetNodeDb(), m_pUpperNodeRec, upstream.m_pUpperNodeRec, true, taken);
  HandOver(m_pObjectManager->GetNodeDb(), m_pLowerNodeRec, upstream.m_pLowerNodeRec, true, taken);
  if (m_pAreaTSet) {
    auto sets = std::make_unique<std::vector<std::unique_ptr<CAreatset>>>();
    for (auto& set : *m_pAreaTSet) {
      const int32_t n = set->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0);
      if (n >= 1 && static_cast<size_t>(n) <= m_ratioSetSqr.size()) {
        const double sqr = set->GetSubAttributeDouble(dw::AttrKey<L"atsqr">(), 0.0) + m_ratioSetSqr[static_cast<size_t>(n - 1)];
        set->WriteSubAttributeDouble(dw::AttrKey<L"atsqr">(), sqr, 13);
      }
      if (WriteOver(m_pObjectManager->GetAreatsetDb(), set))
        sets->push_back(std::move(set));
      else
        taken = false;
    }
    m_pAreaTSet.reset();
    upstream.m_pAreaTSet = std::move(sets);
  }
  if (m_pSectionCale && m_pSectionCale.get() == m_pSectionDataCale) {
    upstream.m_pSectionCale = std::move(m_pSectionCale);
    upstream.m_pSectionRec = std::move(m_pSectionRec);
    upstream.m_pShapeRec = std::move(m_pShapeRec);
    upstream.m_strShapeKind = m_strShapeKind;
    upstream.m_strSectionDataName = m_strSectionDataName;
    upstream.m_pSectionDataCale = m_pSectionDataCale;
  }
  if (m_pCalcStyle && m_bStyleFits) upstream.m_pCalcStyle = std::move(m_pCalcStyle);
  upstream.m_pAreaSet = std::move(m_pAreaSet);
  upstream.m_pObjectManager = m_pObjectManager;
  upstream.m_nSpanId = m_nSpanId;
  upstream.m_bHandedOver = true;
  if (!taken) upstream.DropHandedOver();
  SpanCaleFree();
  return 1;
}

void CSpanCale::SpanCaleFree() {
  m_bHandedOver = false;
  m_strSectionDataName.clear();
  m_pSectionDataCale = nullptr;
  m_pSpanRec.reset();
  m_pRouteRec.reset();
  m_pWebRec.reset();
  m_pProjectRec.reset();
  m_pUpperNodeRec.reset();
  m_pLowerNodeRec.reset();
  // The calculator points at the section and shape records: it goes before them.
  m_pSectionCale.reset();
  m_pSectionRec.reset();
  m_pShapeRec.reset();
  // The method may be shared: it goes with its last holder.
  m_pCalcStyle.reset();
  // The area-set lists are emptied, not freed: the next set-up fills them again (an empty list
  // reads as none everywhere).
  if (m_pAreaSet) m_pAreaSet->clear();
  if (m_pAreaTSet) m_pAreaTSet->clear();
  m_pCalcFigRec.reset();
}
