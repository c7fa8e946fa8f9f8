// Range Data: the band texts of the current web edited group by group. The document tidies the
// web's texts, gathers one container per group (each completed with a full-span text on every
// span the group lacks, so that the dialog shows a row per span), and writes the containers
// back when the dialog ends with OK. The dialog edits the containers in place.
#include <map>
#include <memory>
#include <set>

#include "app/document/doc_strings.h"
#include "app/document/doc_layouts.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// The web's spans, route by route in store order.
IdList WebSpanIds(const CObjectManager& store, int32_t webId) {
  IdList spans;
  IdList routes;
  if (!store.GetRouteIdList(webId, routes)) return spans;
  for (const int32_t routeId : routes) {
    IdList ids;
    if (store.GetSpanIdList(routeId, ids)) spans.insert(spans.end(), ids.begin(), ids.end());
  }
  return spans;
}

// A new whole-span text of the group that draws nothing (start 0, end at the span's length).
std::unique_ptr<CHxDrawbelttx> NewFullSpanText(CObjectManager& store, int32_t webId, int32_t spanId, int32_t order,
                                               const std::wstring& group, int32_t number) {
  auto text = std::make_unique<CHxDrawbelttx>();
  text->SetOrder(order);
  text->SetDbtwebid(webId);
  text->SetDbtspanid(spanId);
  text->SetDbtgrname(group);
  text->SetDbttxnum(number);
  if (const CSpan* span = store.GetSpanObjectOriginal(spanId))
    text->SetDbtenddist(span->GetSubAttributeDouble(L"splength", 0));
  text->SetDbtmode(1);
  text->SetNewFlg(true);
  return text;
}

}  // namespace

void CDocLayouts::EditRangeData() {
  if (m_pObjectManager == nullptr) return;
  const int32_t webId = m_curWebId;
  if (webId == 0) {
    GetUserInterface().MessageBox(LoadDocString(IDS_WEB_NOT_ACQUIRED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Error, MsgResult::Ok);
    return;
  }
  if (!ConvertRangeDataV6() || !ClampDrawbelttxToSpans(webId)) return;
  CDrawbelttxGroupList groups;
  CollectDrawbelttxContainers(webId, groups);
  // Texts without a group name are not shown.
  groups.Remove(groups.Find(std::wstring()));
  if (m_pRangeDataPorts != nullptr &&
      m_pRangeDataPorts->EditBandTextGroups(m_doc, *m_pObjectManager, webId, groups) == kDialogOk) {
    ApplyDrawbelttxContainers(groups);
    SetModifiedFlag();
  }
}

void CDocLayouts::CollectDrawbelttxContainers(int32_t webId, CDrawbelttxGroupList& groups) {
  groups.Clear();
  IdList ids;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetDrawbelttxIdList(webId, ids) || ids.empty()) return;
  // Reading gathers by name; from then on the groups are held by identity.
  std::map<std::wstring, CDrawbelttxContainer*> byName;
  for (const int32_t id : ids) {
    CDrawbelttx* record = m_pObjectManager->GetDrawbelttxObjectOriginal(id);
    if (record == nullptr) continue;
    const std::wstring name = record->GetSubAttribute(L"dbtgrname");
    CDrawbelttxContainer*& container = byName[name];
    if (container == nullptr) {
      container = groups.Add(std::make_unique<CDrawbelttxContainer>(static_cast<uint32_t>(webId), name));
      container->SetNumber(record->GetSubAttributeInt(L"dbttxnum", 0));
      container->SetState(CDrawbelttxContainer::STATE_NONE);
    }
    container->GetHxDrawbelttxPtrArray().push_back(new CHxDrawbelttx(record));
  }
  const IdList spans = WebSpanIds(*m_pObjectManager, webId);
  for (const auto& container : groups) {
    CHxDrawbelttxPtrArray& texts = container->GetHxDrawbelttxPtrArray();
    // Spans that have a text, counted once, so that completing a group is one pass.
    std::set<int32_t> covered;
    for (const CHxDrawbelttx* text : texts) covered.insert(text->GetDbtspanid());
    int32_t counter = static_cast<int32_t>(texts.size()) + 1;
    for (const int32_t spanId : spans) {
      if (covered.count(spanId) != 0) continue;
      texts.push_back(NewFullSpanText(*m_pObjectManager, webId, spanId, counter++, container->GetName(),
                                      container->GetNumber())
                          .release());
    }
  }
}

std::unique_ptr<CDrawbelttxContainer> CDocLayouts::CreateDrawbelttxContainer(int32_t webId, const std::wstring& name,
                                                                             int32_t number) {
  auto container = std::make_unique<CDrawbelttxContainer>(static_cast<uint32_t>(webId), name);
  container->SetNumber(number);
  container->SetState(CDrawbelttxContainer::STATE_NEW);
  if (m_pObjectManager != nullptr) {
    int32_t order = 1;
    for (const int32_t spanId : WebSpanIds(*m_pObjectManager, webId))
      container->GetHxDrawbelttxPtrArray().push_back(
          NewFullSpanText(*m_pObjectManager, webId, spanId, order++, name, number).release());
  }
  return container;
}

void CDocLayouts::ApplyDrawbelttxContainers(const CDrawbelttxGroupList& groups) {
  if (m_pObjectManager == nullptr) return;
  bool changed = false;
  for (const auto& container : groups) {
    const std::wstring& name = container->GetName();
    const int32_t number = container->GetNumber();
    const CDrawbelttxContainer::DBTXCTRSTATE state = container->GetState();
    for (CHxDrawbelttx* text : container->GetHxDrawbelttxPtrArray()) {
      if (state == CDrawbelttxContainer::STATE_CHANGE) {
        if (text->GetDbtgrname() != name) {
          text->SetDbtgrname(name);
          text->SetEditFlg(true);
        }
        if (text->GetDbttxnum() != number) {
          text->SetDbttxnum(number);
          text->SetEditFlg(true);
        }
      }
      if (text->IsLogicalDelete() || state == CDrawbelttxContainer::STATE_DELETE) {
        if (!text->IsNew() && m_pObjectManager->DeleteDrawbelttxObject(text->id())) changed = true;
      } else if (text->IsNew()) {
        KeyValueArray values;
        text->GetSubAttrib(values);
        if (m_pObjectManager->CreateDrawbelttx(static_cast<int32_t>(container->GetWebId()), values) != nullptr)
          changed = true;
      } else if (text->IsEdit()) {
        // The wrapper reads the stored record afresh: a record gone since is not written.
        if (CDrawbelttx* record = m_pObjectManager->GetDrawbelttxObjectOriginal(text->id())) {
          text->Flush(record);
          changed = true;
        }
      }
    }
  }
  if (changed) SetModifiedFlag();
}

}  // namespace dw::doc
