// Graphic Data: figures from DXF files placed on spans of the current web ("spdxfin" records).
// The dialog edits copies; ids tell what it did: above 0 a stored entry (changed or not), 0 an
// entry made in the dialog, below 0 a stored entry deleted there. Entries whose span is gone are
// deleted when the list is built, even if the dialog is then cancelled.
#include <cstdlib>
#include <memory>

#include "app/document/doc_strings.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/exchange_ports.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/holder/hx_span_lists.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {
// Decimals used when a real is turned into attribute text.
constexpr int32_t kGraphicRealDigits = 13;

// Gives the attributes of an entry as key and text pairs, used alike for creating a record and for
// overwriting one. The array is sized for exactly eleven values, so a new key needs a larger size
// as well as its own line. The web id is not among them; it is passed to CreateSpdxfin separately.
KeyValueArray GraphicValues(const CHxSpdxfin& item) {
  KeyValueArray values(11);
  values[0].SetInt(L"order", item.GetOrder());
  values[1].SetInt(L"sdispanid", item.get_Sdispanid());
  values[2].SetDbl(L"sdidist", item.get_Sdidist(), kGraphicRealDigits);
  values[3].SetInt(L"sdihimode", item.get_Sdihimode());
  values[4].SetDbl(L"sdihigh", item.get_Sdihigh(), kGraphicRealDigits);
  values[5].SetInt(L"sdiangmode", item.get_Sdiangmode());
  values[6].SetDbl(L"sdiang", item.get_Sdiang(), kGraphicRealDigits);
  values[7].SetDbl(L"sdiscl", item.get_Sdiscl(), kGraphicRealDigits);
  values[8].SetInt(L"sdidflg", item.get_Sdidflg());
  values[9] = CKeyValue(L"sdipath", item.get_Sdipath());
  values[10] = CKeyValue(L"sdifname", item.get_Sdifname());
  return values;
}
}  // namespace

bool CDocLayouts::EditGraphicData() {
  if (m_curWebId == 0) {
    GetUserInterface().MessageBox(LoadDocString(IDS_WEB_NOT_ACQUIRED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Error, MsgResult::Ok);
    return false;
  }
  if (m_pObjectManager == nullptr || m_pOutputDialogs == nullptr) return false;
  std::vector<std::unique_ptr<CHxSpdxfin>> items;
  CollectGraphicData(m_curWebId, items);
  if (!m_pOutputDialogs->EditGraphicData(*m_pObjectManager, items)) return false;
  const bool applied = ApplyGraphicData(items);
  SetModifiedFlag();  // entries before a failure are written
  return applied;
}

// Fills the list with copies, so the dialog can change them freely without touching the stored
// records. A web without entries gives an empty list and still true, which lets the dialog open
// for a first entry.
bool CDocLayouts::CollectGraphicData(int32_t webId, std::vector<std::unique_ptr<CHxSpdxfin>>& items) {
  IdList ids;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetSpdxfinIdList(webId, ids)) return true;
  for (const int32_t id : ids) {
    const CSpdxfin* record = m_pObjectManager->GetSpdxfinObjectOriginal(id);
    if (record == nullptr) continue;
    const int32_t spanId = record->GetSubAttributeInt(L"sdispanid", 0);
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
    if (span == nullptr) {
      // Deleting inside the loop does not disturb it, because the loop runs over the id list
      // fetched beforehand and not over the store.
      m_pObjectManager->DeleteSpdxfinObject(id);
      continue;
    }
    auto item = std::make_unique<CHxSpdxfin>();
    item->set_id(id);
    item->SetOrder(record->GetSubAttributeInt(L"order", 0));
    item->set_Sdiwebid(static_cast<int32_t>(record->GetWebId()));
    item->set_Sdispanid(spanId);
    // The route number and span number come from the span, not from the entry's record.
    // GraphicValues leaves both out, so they are never written back and follow the span when it is
    // renumbered.
    item->set_Rname(m_doc.Network().GetRoutenum(static_cast<int32_t>(span->GetRouteId())));
    item->set_Spno(span->GetSubAttributeInt(L"spno", 0));
    item->set_Sdidist(record->GetSubAttributeDouble(L"sdidist", 0.0));
    item->set_Sdihigh(record->GetSubAttributeDouble(L"sdihigh", 0.0));
    item->set_Sdiang(record->GetSubAttributeDouble(L"sdiang", 0.0));
    item->set_Sdiscl(record->GetSubAttributeDouble(L"sdiscl", 0.0));
    item->set_Sdihimode(record->GetSubAttributeInt(L"sdihimode", 0));
    item->set_Sdiangmode(record->GetSubAttributeInt(L"sdiangmode", 0));
    item->set_Sdidflg(record->GetSubAttributeInt(L"sdidflg", 0));
    item->set_Sdipath(record->GetSubAttribute(L"sdipath"));
    item->set_Sdifname(record->GetSubAttribute(L"sdifname"));
    items.push_back(std::move(item));
  }
  return true;
}

// Carries out the dialog's result in list order and stops at the first creation or deletion that
// fails; entries handled before it stay applied. The list is emptied in either case, so the caller
// can't apply the same items twice.
bool CDocLayouts::ApplyGraphicData(std::vector<std::unique_ptr<CHxSpdxfin>>& items) {
  if (m_pObjectManager == nullptr) return false;
  bool ok = true;
  for (const auto& item : items) {
    const KeyValueArray values = GraphicValues(*item);
    if (item->id() == 0) {
      ok = m_pObjectManager->CreateSpdxfin(item->get_Sdiwebid(), values) != nullptr;
    } else if (item->id() < 0) {
      // The sign marks the deletion and the rest is the record's id: an item with id -42 deletes
      // record 42.
      ok = m_pObjectManager->DeleteSpdxfinObject(-item->id());
    } else if (CSpdxfin* record = m_pObjectManager->GetSpdxfinObjectOriginal(item->id())) {
      for (const CKeyValue& value : values) record->WriteSubAttribute(value.GetKeyRef(), value.GetValueRef());
    }
    if (!ok) break;
  }
  items.clear();
  if (!ok) ShowMessageId(IDS_GRAPHIC_DATA_NOT_WRITTEN);
  return ok;
}

}  // namespace dw::doc
