// Calculation-sheet arrangements: named lists of areas (a web with an optional first and last
// route) from which flow reports (kind 0) and quantity ledgers (kind 1) are printed, and the
// profile areas of the longitudinal section's automatic layout, which have the same shape per
// layout group. "DEFSHEET" and "DEFVOLC" come into being on first use. Reading an area list is
// also its clean-up: areas whose web or routes vanished are deleted, the rest numbered 1, 2, ...
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/sheet_ports.h"
#include "base/text/format.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_project.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {


// The project keys of the sheet settings that a write-back of an arrangement stores.
constexpr const wchar_t* kSheetSettingKeys[] = {
    L"sheetrorder",  L"sheetouttype",  L"sheettorec",    L"sheetfinqrec", L"sheetoinqrec",   L"sheetoutqrec",
    L"sheetqrfig",   L"sheetstepfig",  L"sheetgapfig",   L"sheetwlinefig", L"sheetrealve",   L"sheetqrall",
    L"sheetrarea",   L"sheethiinfo",   L"sheetoboxcover", L"sheetrtype"};

// A null record gives 0, which the callers here read as "not found" or "not created", so the
// result of a lookup or a creation can be passed in unchecked.
int32_t SheetRecordId(const CPipeObject* record) { return record != nullptr ? ObjectIdOf(*record) : 0; }

// A record without the key counts as kind 0, a flow report.
int32_t ArrangementKind(const CSheetarang& record) { return record.GetSubAttributeInt(L"sarangtype", 0); }

// The four keys of an area, as decimal text.
KeyValueArray AreaValues(const wchar_t* prefix, int32_t order, int32_t web, int32_t first, int32_t last) {
  // The order key takes no prefix. With "sarea" the other three become sareawebid, sareastrouteid
  // and sareaendrouteid, with "parea" they become pareawebid and so on, so both kinds of area are
  // written through this one builder.
  const std::wstring p(prefix);
  KeyValueArray values(4);
  values[0].SetInt(L"order", order);
  values[1].SetInt(p + L"webid", web);
  values[2].SetInt(p + L"strouteid", first);
  values[3].SetInt(p + L"endrouteid", last);
  return values;
}

}  // namespace

// Turns an arrangement's stored filter settings into the form that FilterSheetRoutes tests.
// Multiple output depends on this, as no dialog hands it a filter; the single flow report takes
// its filter from the dialog's result instead.
CDataSheetFilter CDataSheetFilter::FromArrangement(const CPipeObject& arrangement) {
  const auto flag = [&](const wchar_t* key) { return arrangement.GetSubAttributeInt(key, 0) != 0; };
  CDataSheetFilter filter;
  filter.routeTypeTest = flag(L"sarangfltrtype");
  filter.mainPass = flag(L"sarangfltrtypemain");
  filter.subPass = flag(L"sarangfltrtypesub");
  filter.attributeTest = flag(L"sarangfltrattrib");
  filter.newPass = flag(L"sarangfltrattribnew");
  filter.oldPass = flag(L"sarangfltrattribold");
  filter.planPass = flag(L"sarangfltrattribplan");
  filter.sizeTest = flag(L"sarangfltfai");
  // Both size limits are in millimetres: FilterSheetRoutes multiplies a section's width in metres
  // by 1000 before it compares. A pipe of 0.25 m is tested as 250 and fails a limit of 300. The
  // diameter limit serves pipe and egg sections, the width limit the others.
  filter.diameterLimit = arrangement.GetSubAttributeDouble(L"sarangfltnominaldiam", 0.0);
  filter.widthLimit = arrangement.GetSubAttributeDouble(L"sarangfltwidth", 0.0);
  filter.areaTest = flag(L"sarangfltareat");
  filter.areaLimit = arrangement.GetSubAttributeDouble(L"sarangfltareatval", 0.0);
  // With 0 a route must pass the type, attribute, size and area tests together; other values join
  // the four results with "or".
  filter.logicalOperator = arrangement.GetSubAttributeInt(L"sarangfltlogicalope", 0);
  return filter;
}

// ---- arrangements ----

bool CDocSheets::GetSheetArangList(std::vector<CSheetarang*>& list, int32_t kind) {
  if (m_pObjectManager == nullptr) return false;
  IdList ids;
  m_pObjectManager->GetSheetarangIdList(ids);
  // The default names are looked for in each record met, before and apart from the choice by kind,
  // so one pass settles both what to list and which default has to be created.
  bool sheet = false;
  bool ledger = false;
  for (const int32_t id : ids) {
    CSheetarang* record = m_pObjectManager->GetSheetarangObjectOriginal(id);
    if (record == nullptr) continue;
    if (kind == 2 || ArrangementKind(*record) == kind) list.push_back(record);
    const std::wstring name = record->GetSubAttribute(L"sarangname");
    sheet = sheet || name == kDefaultSheetArang;
    ledger = ledger || name == kDefaultLedgerArang;
  }
  if ((kind == 0 || kind == 2) && !sheet) {
    CSheetarang* created = m_pObjectManager->GetSheetarangObjectOriginal(CreateSheetArang(kDefaultSheetArang, 0));
    // A default that can't be created makes the whole call fail, even when the list already holds
    // records. Callers must go by the result and not by the list's contents.
    if (created == nullptr) return false;
    list.push_back(created);
  }
  if ((kind == 1 || kind == 2) && !ledger) {
    CSheetarang* created = m_pObjectManager->GetSheetarangObjectOriginal(CreateSheetArang(kDefaultLedgerArang, 1));
    if (created == nullptr) return false;
    list.push_back(created);
  }
  // The list is appended to and not cleared, so this test means something only when the caller
  // passed an empty one. No default is made for a kind other than 0, 1 or 2; such a kind gives
  // false when no record carries it.
  return !list.empty();
}

// The search runs through GetSheetArangList and so can create the default arrangement as a side
// effect. Names aren't kept unique here: of two records with the same name the first listed is
// returned. 0 stands both for a failed listing and for a name not found.
int32_t CDocSheets::FindSheetArangId(const std::wstring& name, int32_t kind) {
  std::vector<CSheetarang*> list;
  if (!GetSheetArangList(list, kind)) return 0;
  for (const CSheetarang* record : list)
    if (record->GetSubAttribute(L"sarangname") == name) return SheetRecordId(record);
  return 0;
}

// Without create, the stored name comes back unchecked and may belong to no arrangement any more.
// With create, it is looked up: if the project names "North" and that arrangement is gone, the
// project's key is rewritten to the default name and that name is returned, so later calls start
// from an arrangement that can be found.
std::wstring CDocSheets::GetCurrentSheetArangName(bool create, int32_t kind) {
  const wchar_t* key = kind == 1 ? L"curvarangname" : L"cursarangname";
  const wchar_t* fallback = kind == 1 ? kDefaultLedgerArang : kDefaultSheetArang;
  CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  std::wstring name = project != nullptr ? project->GetSubAttribute(key) : std::wstring();
  if (name.empty()) name = fallback;
  if (create && FindSheetArangId(name, kind) == 0) {
    // The listing above has made the default exist already, so no second default is created.
    if (FindSheetArangId(fallback, kind) == 0) CreateDefaultSheetArang(kind);
    if (project != nullptr) project->WriteSubAttribute(key, fallback);
    return fallback;
  }
  return name;
}

// Returns the new record's id, or 0 when the store refuses. The name isn't compared with those in
// use, so a caller that needs it unique must check first, for instance with FindSheetArangId.
int32_t CDocSheets::CreateSheetArang(const std::wstring& name, int32_t kind) {
  if (m_pObjectManager == nullptr) return 0;
  KeyValueArray values{CKeyValue(L"sarangname", name), CKeyValue(L"sarangtype", kind != 0 ? L"1" : L"0")};
  CSheetarang* record = m_pObjectManager->CreateSheetarang(values);
  if (record == nullptr) {
    // A refused creation can leave a record without attributes under the id it issued.
    const int32_t stray = m_pObjectManager->GetCurrentObjectId();
    if (m_pObjectManager->GetSheetarangObjectOriginal(stray) != nullptr) m_pObjectManager->DeleteSheetarangObject(stray);
  }
  return SheetRecordId(record);
}

int32_t CDocSheets::CreateDefaultSheetArang(int32_t kind) {
  return CreateSheetArang(kind == 1 ? kDefaultLedgerArang : kDefaultSheetArang, kind);
}

// An arrangement id of 0 puts the copy into the area's own arrangement. The order is copied
// unchanged, so there two areas share a number until GetSheetAreaList next reads and renumbers
// them.
int32_t CDocSheets::CopySheetArea(const CSheetarea& area, int32_t arrangementId) {
  if (m_pObjectManager == nullptr) return 0;
  KeyValueArray values;
  for (const wchar_t* key : {L"order", L"sareawebid", L"sareastrouteid", L"sareaendrouteid"})
    values.emplace_back(key, area.GetSubAttribute(key));
  const int32_t target = arrangementId != 0 ? arrangementId : static_cast<int32_t>(area.GetRangeId());
  return SheetRecordId(m_pObjectManager->CreateSheetarea(target, values));
}

// Carries over the areas only: the name and kind come from the arguments, and the source's filter
// and cover settings stay behind. An area that can't be copied is passed over and the new id is
// still returned.
int32_t CDocSheets::CopySheetArang(int32_t sourceId, const std::wstring& name, int32_t kind) {
  const int32_t id = CreateSheetArang(name, kind);
  if (id == 0) return 0;
  IdList areas;
  m_pObjectManager->GetSheetareaIdList(sourceId, areas);
  for (const int32_t areaId : areas)
    if (const CSheetarea* area = m_pObjectManager->GetSheetareaObjectOriginal(areaId)) CopySheetArea(*area, id);
  return id;
}

void CDocSheets::DeleteSheetArangs(const IdList& ids) {
  if (m_pObjectManager == nullptr) return;
  for (const int32_t id : ids) {
    IdList areas;
    // The ids are gathered before anything is deleted, so the deletions don't disturb the list
    // being walked. The areas go before their arrangement because they are found through its id.
    m_pObjectManager->GetSheetareaIdList(id, areas);
    for (const int32_t area : areas) m_pObjectManager->DeleteSheetareaObject(area);
    m_pObjectManager->DeleteSheetarangObject(id);
  }
  SetModifiedFlag();
}

bool CDocSheets::SelectSheetLayoutGroup(int32_t kind, std::wstring& name) {
  std::vector<CSheetarang*> list;
  if (!GetSheetArangList(list, kind)) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  std::vector<CSelectLayoutData> entries;
  for (const CSheetarang* record : list) {
    CSelectLayoutData entry;
    // This call reads the areas through GetSheetAreaList, so merely opening the selection already
    // deletes areas with vanished webs or routes and renumbers the rest. An arrangement whose
    // areas can't be read is not offered.
    if (GetSheetArangSelectData(*record, entry)) entries.push_back(std::move(entry));
  }
  const std::wstring current = GetCurrentSheetArangName(true, kind);
  name = current;
  // Returning true doesn't mean that something was chosen: a cancelled selection ends here too,
  // with none of the entries applied. False is left for a listing that failed.
  if (m_pSheetPorts == nullptr || !m_pSheetPorts->SelectSheetLayouts(kind == 1 ? 1 : 0, entries, name)) return true;
  // The project stores the name as text and not as an id, so it can be written before the loop
  // below creates or renames the arrangement that bears it.
  if (name != current)
    if (CProject* project = m_pObjectManager->GetProjectObjectOriginal())
      project->WriteSubAttribute(kind == 1 ? L"curvarangname" : L"cursarangname", name);
  for (const CSelectLayoutData& entry : entries) {
    // Id 0 marks an entry that has no record yet. With a source id it is created as a copy of that
    // arrangement, without one it starts with no areas.
    if (entry.m_id == 0) {
      if (entry.m_sourceId != 0)
        CopySheetArang(entry.m_sourceId, entry.m_name, kind);
      else
        CreateSheetArang(entry.m_name, kind);
    } else if (entry.m_renamed) {
      if (CSheetarang* record = m_pObjectManager->GetSheetarangObjectOriginal(entry.m_id))
        record->WriteSubAttribute(L"sarangname", entry.m_name);
    } else if (entry.m_deleted) {
      DeleteSheetArangs(IdList{entry.m_id});
    }
  }
  return true;
}

bool CDocSheets::GetSheetArangSelectData(const CSheetarang& arang, CSelectLayoutData& entry) {
  entry.m_name = arang.GetSubAttribute(L"sarangname");
  entry.m_id = SheetRecordId(&arang);
  CHxSheetArang areas;
  if (!GetSheetAreaList(entry.m_id, areas)) return false;
  for (const CHxSheetArea* area : areas.GetSheetAreaList()) {
    const CSheetarea* record = m_pObjectManager->GetSheetareaObjectOriginal(area->GetExData());
    std::wstring line;
    if (record != nullptr && FormatSheetAreaText(*record, line)) entry.m_members.push_back(line);
  }
  areas.ClearSheetAreaList();
  return true;
}

bool CDocSheets::FormatSheetAreaText(const CSheetarea& area, std::wstring& text) const {
  const int32_t webId = area.GetSubAttributeInt(L"sareawebid", 0);
  const CWeb* web = webId != 0 ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return false;
  const std::wstring notSpecified = LoadDocString(IDS_NOT_SPECIFIED);
  const int32_t first = area.GetSubAttributeInt(L"sareastrouteid", 0);
  const int32_t last = area.GetSubAttributeInt(L"sareaendrouteid", 0);
  const std::wstring start = first == 0 ? notSpecified : m_doc.Network().GetRoutenum(first);
  // The end text stays empty only when no route is set or the last route has no number. First and
  // last both unset give "not specified" alone; only the first set gives "first to not specified";
  // only the last set gives "not specified to last".
  const std::wstring end = last != 0 ? m_doc.Network().GetRoutenum(last) : (first != 0 ? notSpecified : std::wstring());
  std::wstring range;
  if (!start.empty() && !end.empty())
    range = start + LoadDocString(IDS_RANGE_TO) + end;
  else if (!start.empty())
    range = start;
  else if (end.empty())
    range = notSpecified;
  else
    range = end;
  text = FormatW(L"#%d\t%ls\t%ls", area.GetSubAttributeInt(L"order", 0), web->GetSubAttribute(L"webname").c_str(),
                 range.c_str());
  return true;
}

// A first or last route of an area is valid when unset, or a route of the web.
bool CDocSheets::IsAreaRouteOfWeb(int32_t routeId, int32_t webId) const {
  if (routeId == 0) return true;
  if (routeId < 0 || webId <= 0) return false;
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  // Belonging to the web matters as much as existing: a route that now lies in another web makes
  // the area invalid, and the functions that read area lists then delete that area.
  return route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId;
}

bool CDocSheets::GetSheetAreaList(int32_t arrangementId, CHxSheetArang& arang) {
  if (m_pObjectManager == nullptr) return false;
  // The project travels with the areas because SetSheetAreaList later takes both the project's id
  // and the sheet settings from it.
  if (CProject* project = m_pObjectManager->GetProjectObjectOriginal()) arang.SetProject(CHxProject(project));
  IdList ids;
  m_pObjectManager->GetSheetareaIdList(arrangementId, ids);
  CHxSheetAreaList& list = arang.GetSheetAreaList();
  for (const int32_t id : ids) {
    CSheetarea* record = m_pObjectManager->GetSheetareaObjectOriginal(id);
    if (record == nullptr) continue;
    const int32_t webId = record->GetSubAttributeInt(L"sareawebid", 0);
    if (webId == 0 || m_pObjectManager->GetWebObjectOriginal(webId) == nullptr) {
      m_pObjectManager->DeleteSheetareaObject(id);
      continue;
    }
    const int32_t first = record->GetSubAttributeInt(L"sareastrouteid", 0);
    const int32_t last = record->GetSubAttributeInt(L"sareaendrouteid", 0);
    if (!IsAreaRouteOfWeb(first, webId) || !IsAreaRouteOfWeb(last, webId)) {
      if (!m_pObjectManager->DeleteSheetareaObject(id)) return false;
      continue;
    }
    auto area = std::make_unique<CHxSheetArea>();
    area->SetID(id);
    area->SetOrder(record->GetSubAttributeInt(L"order", 0));
    area->SetSareawebid(webId);
    area->SetSareastrouteid(first);
    area->SetSareastroute(m_doc.Network().GetRoutenum(first));
    area->SetSareaendrouteid(last);
    area->SetSareaendroute(m_doc.Network().GetRoutenum(last));
    // The store id is kept a second time because the two uses differ: SetSheetAreaList reads the
    // sign of GetID as an instruction to update, delete or create, while GetSheetArangSelectData
    // finds the record through this value.
    area->SetExData(id);
    // The list is kept in order; the store lists a layout's areas mostly in order already, and
    // such an area goes to the end without a walk of the list.
    const bool atEnd = list.empty() || list.back()->GetOrder() < area->GetOrder();
    // An area goes in front of the first one whose order is equal or higher, so of two areas with
    // the same order the one listed later comes first. Areas A, B and C with orders 1, 2 and 2 end
    // as A, C, B and are then numbered 1, 2, 3.
    const auto before = atEnd ? list.end() : std::find_if(list.begin(), list.end(), [&](const CHxSheetArea* other) {
      return other->GetOrder() >= area->GetOrder();
    });
    list.insert(before, area.release());
  }
  // Numbering waits until each area is in place, since an insertion shifts those behind it. It
  // also closes gaps: orders 1, 3 and 7 become 1, 2 and 3. The records are written even where the
  // number stays the same.
  int32_t order = 0;
  for (CHxSheetArea* area : list) {
    area->SetOrder(++order);
    if (CSheetarea* record = m_pObjectManager->GetSheetareaObjectOriginal(area->GetID()))
      record->WriteSubAttribute(L"order", FormatW(L"%d", order));
  }
  return true;
}

// The holder is passed by value, but its list holds pointers, so caller and copy share the same
// areas. New ids set here are therefore seen by the caller. With ownsAreas the areas are deleted
// here, and the caller must empty its own list without touching them, as RunSheetAreaDialog does.
bool CDocSheets::SetSheetAreaList(CHxSheetArang arang, int32_t arrangementId, bool ownsAreas) {
  if (m_pObjectManager == nullptr) return false;
  std::unique_ptr<CProject> project = m_pObjectManager->GetProjectObject(arang.GetProject().id());
  if (project == nullptr) return false;
  std::vector<CKeyValue> settings;
  arang.GetProject().GetSubAttrib(settings);
  // Only the listed keys are taken over from the edited project, and a key absent from its
  // settings keeps the stored value. The changes are made on a copy, which SetProjectObjectData
  // then hands to the store.
  for (const wchar_t* key : kSheetSettingKeys) {
    const auto it = std::find_if(settings.begin(), settings.end(), [&](const CKeyValue& v) { return v.GetKeyRef() == key; });
    if (it != settings.end()) project->WriteSubAttribute(key, it->GetValueRef());
  }
  m_pObjectManager->SetProjectObjectData(project);
  bool ok = true;
  CHxSheetAreaList& list = arang.GetSheetAreaList();
  for (CHxSheetArea* area : list) {
    // After a failed deletion or creation no further area is written, yet the loop goes on so that
    // owned areas are still freed. What was stored before the failure stays stored.
    if (ok) {
      const KeyValueArray values = AreaValues(L"sarea", area->GetOrder(), area->GetSareawebid(),
                                              area->GetSareastrouteid(), area->GetSareaendrouteid());
      // The sign of the id says what to do: above 0 the record is updated, below 0 the record with
      // the positive id is deleted (-12 deletes 12), and 0 creates one. An update whose record no
      // longer exists is skipped without failing the call.
      if (area->GetID() > 0) {
        std::unique_ptr<CSheetarea> copy = m_pObjectManager->GetSheetareaObject(area->GetID());
        if (copy != nullptr) {
          for (const CKeyValue& value : values) copy->WriteSubAttribute(value.GetKeyRef(), value.GetValueRef());
          m_pObjectManager->SetSheetareaObjectData(copy);
        }
      } else if (area->GetID() < 0) {
        ok = m_pObjectManager->DeleteSheetareaObject(-area->GetID());
      } else {
        // The row keeps the id of its new record: written again (the dialog stored the rows
        // before another layout was shown, then OK), it is changed, not created a second time.
        const CSheetarea* made = m_pObjectManager->CreateSheetarea(arrangementId, values);
        ok = made != nullptr;
        if (made != nullptr) area->SetID(static_cast<int32_t>(made->GetObjectId()));
      }
    }
    if (ownsAreas) delete area;
  }
  if (ownsAreas) list.clear();
  return ok;
}

void CDocSheets::DeleteSheetAreaList(CHxSheetAreaList& list) {
  for (CHxSheetArea* area : list) delete area;
  list.clear();
}

// Takes the web of the first matching area in the store's listing, which need not be the one with
// the lowest order. Nothing is cleaned up on the way, so the web may no longer exist;
// GetWebSheetFormPath checks that. 0 means that no area was found or that it names no web.
int32_t CDocSheets::GetSheetArangWebId(int32_t arrangementId) const {
  if (m_pObjectManager == nullptr) return 0;
  IdList ids;
  m_pObjectManager->GetSheetareaIdList(ids);
  for (const int32_t id : ids) {
    const CSheetarea* area = m_pObjectManager->GetSheetareaObjectOriginal(id);
    if (area != nullptr && static_cast<int32_t>(area->GetRangeId()) == arrangementId)
      return area->GetSubAttributeInt(L"sareawebid", 0);
  }
  return 0;
}

// ---- profile areas of a layout group ----

namespace {

// Areas by their order. Equal orders keep the store's listing only as far as an exchange sort's
// swaps allow (each area compared with every one after it, swapped when that one's order is
// lower): a group whose orders are all different has one sorted order, which any sort finds;
// with a repeated order the exchange sort itself decides, as it always did.
void SortAreasByOrder(std::vector<std::pair<int32_t, int32_t>>& areas) {
  // The orders are sorted in a list of their own so that a repeated one shows up as two equal
  // neighbours while the areas still stand in the store's listing, which the exchange sort below
  // depends on.
  std::vector<int32_t> orders;
  orders.reserve(areas.size());
  for (const auto& area : areas) orders.push_back(area.first);
  std::sort(orders.begin(), orders.end());
  if (std::adjacent_find(orders.begin(), orders.end()) == orders.end()) {
    std::sort(areas.begin(), areas.end());
    return;
  }
  // With a repeated order the swaps can turn equal areas round. Orders 2 (A), 2 (B), 1 (C): C is
  // swapped with A, which gives C, B, A, where a stable sort would give C, A, B. Replacing this
  // loop would change such layouts.
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      if (areas[j].first < areas[i].first) std::swap(areas[i], areas[j]);
}

}  // namespace

// Unlike GetSheetAreaList, this fails for a group without areas and leaves the stored orders as
// they are. If areas were listed but all proved invalid, it returns true and adds nothing.
bool CDocSheets::GetProfileAreaList(int32_t groupId, std::vector<std::unique_ptr<CHxProfileArea>>& list) {
  if (m_pObjectManager == nullptr) return false;
  IdList listed;
  m_pObjectManager->GetProfileareaIdList(groupId, listed);
  if (listed.empty()) return false;
  // Each area's order read once, beside its id.
  std::vector<std::pair<int32_t, int32_t>> ordered;
  ordered.reserve(listed.size());
  for (const int32_t id : listed) {
    const CProfilearea* record = m_pObjectManager->GetProfileareaObjectOriginal(id);
    // A record that can't be found still takes a place, with order 0; the null check in the next
    // loop drops it.
    ordered.emplace_back(record != nullptr ? record->GetSubAttributeInt(L"order", 0) : 0, id);
  }
  SortAreasByOrder(ordered);
  for (const auto& [order, id] : ordered) {
    const CProfilearea* record = m_pObjectManager->GetProfileareaObjectOriginal(id);
    if (record == nullptr) continue;
    const int32_t webId = record->GetSubAttributeInt(L"pareawebid", 0);
    const int32_t first = record->GetSubAttributeInt(L"pareastrouteid", 0);
    const int32_t last = record->GetSubAttributeInt(L"pareaendrouteid", 0);
    const bool valid = webId > 0 && m_pObjectManager->GetWebObjectOriginal(webId) != nullptr &&
                       IsAreaRouteOfWeb(first, webId) && IsAreaRouteOfWeb(last, webId);
    if (!valid) {
      if (!m_pObjectManager->DeleteProfileareaObject(id)) return false;
      continue;
    }
    auto area = std::make_unique<CHxProfileArea>();
    area->SetID(id);
    area->SetOrder(record->GetSubAttributeInt(L"order", 0));
    area->SetPareawebid(webId);
    area->SetPareastrouteid(first);
    area->SetPareastroute(m_doc.Network().GetRoutenum(first));
    area->SetPareaendrouteid(last);
    area->SetPareaendroute(m_doc.Network().GetRoutenum(last));
    list.push_back(std::move(area));
  }
  return true;
}

// The list is handed over and its areas are freed on return, so ids of newly created records don't
// get back to the caller: a further write needs a fresh GetProfileAreaList, or rows with id 0
// would be created again. The sign of the id has the same meaning as in SetSheetAreaList.
bool CDocSheets::SetProfileAreaList(std::vector<std::unique_ptr<CHxProfileArea>> list, int32_t groupId) {
  if (m_pObjectManager == nullptr) return false;
  for (const auto& area : list) {
    const KeyValueArray values = AreaValues(L"parea", area->GetOrder(), area->GetPareawebid(),
                                            area->GetPareastrouteid(), area->GetPareaendrouteid());
    if (area->GetID() > 0) {
      std::unique_ptr<CProfilearea> copy = m_pObjectManager->GetProfileareaObject(area->GetID());
      if (copy == nullptr) continue;  // gone since it was read: nothing to update
      for (const CKeyValue& value : values) copy->WriteSubAttribute(value.GetKeyRef(), value.GetValueRef());
      m_pObjectManager->SetProfileareaObjectData(copy);
    } else if (area->GetID() < 0) {
      m_pObjectManager->DeleteProfileareaObject(-area->GetID());
    } else {
      m_pObjectManager->CreateProfilearea(groupId, values);
    }
  }
  return true;
}

}  // namespace dw::doc
