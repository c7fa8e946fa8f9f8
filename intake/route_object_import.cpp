// The kinds that hang on a route span and carry an order number (area inflow and outflow, fixed
// inflow, mountain inflow, fixed outflow): the driver, the lookup by order number, the update
// with its change lines, the creation and the delete step, over the kind's description.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/reused_pairs.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// The file's "ang" column is in degrees and the record keeps radians: 90 in the file is stored as
// about 1.5708. Both the creation and the placement update convert with this factor.
constexpr double kDegreesToRadians = 0.017453292519943;
// A placement differs from its node when either coordinate is further off than this.
constexpr double kPlacementTolerance = 1e-6;
// An angle differs from the stored one when further off than this (radians).
constexpr double kAngleTolerance = 0.01;

// Web "A" and order "3" give "W:A No.3". The order is taken as text, so an empty one leaves
// nothing after "No.".
std::wstring RouteObjectLabel(const std::wstring& webName, const std::wstring& order) {
  return L"W:" + webName + L" No." + order;
}

double StoredNumber(const CPipeObject& record, const wchar_t* key) { return ReadNumber(record.GetSubAttribute(key)); }

// The leading integer of "order" (0 when missing), read where it is stored: asked of every
// object made and of every object of a web when its map is built.
int32_t OrderOf(const CPipeObject& object) {
  // Interned once, on the first call; later calls go straight to the stored value without looking
  // the name up again.
  static const dw::CAttributeName kOrder = dw::InternAttributeName(L"order");
  return StoredInt(object, kOrder, 0);
}

// The record's attribute (empty when it or the record is missing) written over `out`.
void StoredTextInto(std::wstring& out, const CPipeObject* record, const wchar_t* key) {
  const auto value = record != nullptr ? record->FindSubAttribute(key) : std::nullopt;
  if (value) {
    value->AssignTo(out);
  } else {
    // `out` may be a reused pair that still holds the text of the object made before, so it has to
    // be emptied here or that text would pass into the new record.
    out.clear();
  }
}

}  // namespace

// ---- the driver ---------------------------------------------------------------------------

bool CCsvImport::RouteObjectImport(const CRouteObjectKind& kind, bool legacy, const RouteObjectUpdate& update,
                                   const RouteObjectCreate& create, const DeleteStep& deleteStep) {
  // The maps are keyed by web id alone, not by kind, so those of another kind must be gone before
  // the first line is handled; they are dropped again after the run.
  m_orderMaps.clear();
  const auto handle = [&]() -> bool {
    int32_t webId = 0;
    int32_t routeId = 0;
    int32_t spanId = 0;
    // LocateLine has already reported the line by now. Returning true passes over this line alone,
    // while the false returns below report a failure to RunKind.
    if (!LocateLine(kind.stormOnly, webId, routeId, spanId)) return true;
    const int32_t order = ReadInt(CsvField(L"order"));
    int32_t id = 0;
    // Only in import mode 1 can a line name an existing object. In the other modes id stays 0 and
    // each located line makes a new one.
    if (m_nImportMode == 1 && order > 0) id = GetRouteObject(kind, webId, order);
    // A line without an order number names the object without one at its place, if there is one:
    // read back into its own project, such an object is not made a second time.
    if (m_nImportMode == 1 && order <= 0) id = GetUnorderedRouteObject(kind, webId, routeId);
    if (id != 0) {
      if (!(update ? update(id, routeId, spanId) : UpdateRouteObject(kind, id, routeId, spanId))) return false;
    } else {
      // The map must be built before the object is created. Built afterwards it would already
      // contain the new object, and the increment below would count it twice: a web with 3 objects
      // has to go from 3 to 4, not to 5.
      OrderMap& map = OrderMapOf(kind, webId);
      id = create ? create(webId, routeId, spanId) : CreateRouteObject(kind, webId, routeId, spanId);
      if (id == 0) return false;
      // Numbered after the web's others: the next line may name it by that number.
      if (const CPipeObject* made = kind.object(*m_pStore, id)) map.byOrder.emplace(OrderOf(*made), id);
      // Counts objects, not numbers: it rises even when the number was already in the map and the
      // emplace changed nothing.
      ++map.count;
    }
    // Updated and newly made objects are both recorded, so a line's object is marked as handled
    // whichever way it was reached.
    m_handledIds.insert(id);
    return true;
  };
  const bool done = RunKind(kind.slot, kind.keyCode, kind.dataCode, kind.start, legacy, handle,
                            deleteStep ? deleteStep : DeleteStep([&]() { return DeleteRouteObjects(kind); }));
  m_orderMaps.clear();
  return done;
}

// Builds the web's map on the first request and returns the same one for the rest of the run. It
// does not follow the store by itself: RouteObjectImport adds each object it makes.
CCsvImport::OrderMap& CCsvImport::OrderMapOf(const CRouteObjectKind& kind, int32_t webId) {
  auto found = m_orderMaps.find(webId);
  if (found != m_orderMaps.end()) return found->second;
  // The entry is made before the store is asked, so a web without objects keeps an empty map and
  // is not asked again for every line.
  OrderMap& map = m_orderMaps[webId];
  dw::IdList ids;
  if (kind.idsOfWeb(*m_pStore, webId, ids)) {
    // Ascending by order: the first object of a number is the one a lookup finds.
    for (int32_t id : ids) {
      const CPipeObject* object = kind.object(*m_pStore, id);
      if (object == nullptr) continue;
      // Counted before the findable check: an object that no lookup may return still raises the
      // number NewRouteObjectOrder gives out next.
      ++map.count;
      if (kind.findable != nullptr && !kind.findable(*m_pStore, id)) continue;
      const int32_t order = OrderOf(*object);
      map.byOrder.emplace(order, id);
      if (order <= 0 && kind.place != nullptr) {
        const CRouteObjectKind::Place& place = *kind.place;
        // The key is made of route, span number, direction and distance. GetUnorderedRouteObject
        // builds its key from the line with the same reading functions, and the two must stay
        // alike or an object would not be found at its own place.
        map.unorderedByPlace.emplace(ObjectPlace{kind.routeOf(*object), ReadInt(object->GetSubAttribute(place.spanNumKey)),
                                                 ReadInt(object->GetSubAttribute(place.directionKey)),
                                                 ReadNumber(object->GetSubAttribute(place.distanceKey))},
                                     id);
      }
    }
  }
  return map;
}

// Chooses the number for an object about to be created, so it has to be called before the object
// is in the store or in the map.
int32_t CCsvImport::NewRouteObjectOrder(const CRouteObjectKind& kind, int32_t webId) {
  const OrderMap& map = OrderMapOf(kind, webId);
  // Outside import mode 1 the line's own "order" is ignored: in a web with 4 objects the next one
  // gets 5.
  if (m_nImportMode != 1) return map.count + 1;
  // Read back, an object keeps the number it was written with, and one written without stays
  // without: a number given it could be the number of a later line's object.
  const int32_t order = ReadInt(CsvField(L"order"));
  // A line with order 7 keeps 7 as long as no findable object of the web has it, even if that
  // leaves gaps below.
  if (order > 0 && map.byOrder.count(order) == 0) return order;
  // The 0 is written as the object's "order", which OrderOf reads back as no number. Only kinds
  // with a place can do this, since the place is then what a later import finds the object by.
  if (order <= 0 && kind.place != nullptr) return 0;
  // In import mode 1 this mostly serves unnumbered lines of kinds without a place; a line whose
  // number is taken has already been sent to the update by RouteObjectImport.
  return map.count + 1;
}

// Finds the object a line without an order number stands for, by its place. A 0 makes the driver
// create one, as it does for every kind that has no place description.
int32_t CCsvImport::GetUnorderedRouteObject(const CRouteObjectKind& kind, int32_t webId, int32_t routeId) {
  if (kind.place == nullptr) return 0;
  const OrderMap& map = OrderMapOf(kind, webId);
  if (map.unorderedByPlace.empty()) return 0;
  const CRouteObjectKind::Place& place = *kind.place;
  // The line gives the span number under "spno", while the record keeps it under the kind's own
  // key; direction and distance have the same name in both.
  const ObjectPlace at{routeId, ReadInt(CsvField(L"spno")), ReadInt(CsvField(place.directionKey)),
                       ReadNumber(CsvField(place.distanceKey))};
  // Two objects at one place are named by two lines: each line takes the first not yet named.
  for (auto [hit, end] = map.unorderedByPlace.equal_range(at); hit != end; ++hit)
    if (!IsUpdate(hit->second) && kind.object(*m_pStore, hit->second) != nullptr) return hit->second;
  return 0;
}

// Gives 0 when no findable object has the number, which sends the line to creation. Callers ask
// with positive orders only, because unnumbered objects are in byOrder too, under 0 or less.
int32_t CCsvImport::GetRouteObject(const CRouteObjectKind& kind, int32_t webId, int32_t order) {
  const OrderMap& map = OrderMapOf(kind, webId);
  auto found = map.byOrder.find(order);
  return found != map.byOrder.end() ? found->second : 0;
}

// Resolves web, route and span for a line. On false the message is sent and the line is marked as
// not taken, so the caller only has to move on.
bool CCsvImport::LocateLine(bool stormOnly, int32_t& webId, int32_t& routeId, int32_t& spanId) {
  routeId = 0;
  spanId = 0;
  // An empty name is accepted when exactly one web qualifies; SelectWeb then picks that web and
  // says so in a message.
  webId = SelectWeb(CsvField(L"webname"), stormOnly);
  if (webId == 0) {
    SendMess(IDS_NO_WEB, 1);
    LineNotTaken();
    return false;
  }
  // Route number and span number together take precedence. The manhole number is used only when
  // one of them is empty, not as a second try after they fail to match.
  if (!SelectRouteSpan(webId, CsvField(L"routenum"), CsvField(L"spno"), CsvField(L"mholeno"), routeId, spanId)) {
    SendMess(IDS_NO_SPAN, 1);
    LineNotTaken();
    return false;
  }
  return true;
}

std::wstring CCsvImport::NewObjectLabel(int32_t webId, const std::wstring& order) const {
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  return RouteObjectLabel(web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring(), order);
}

// The common first part of an update for placed records: warns about a repeated line, sets route
// and span number, and returns the label for the change lines that follow. `moved` tells the
// caller whether route or span number changed.
std::wstring CCsvImport::BeginPlacedUpdate(const CRouteObjectKind& kind, CPipeObject& record, int32_t routeId,
                                           const wchar_t* spanKey, uint32_t spanMessage, bool& moved) {
  const int32_t id = ObjectIdOf(record);
  const std::wstring order = record.GetSubAttribute(L"order");
  // A second line for the same object gets a warning but is still carried out, so the values of
  // the later line stand.
  if (IsUpdate(id)) SendMess(FormatMessage2(LoadIntakeString(kind.duplicate), order), 2);
  moved = false;
  if (kind.routeOf(record) != routeId) {
    kind.setRoute(record, routeId);
    moved = true;
  }
  // Made after the route is set, so that webOf is asked about the record on its new route.
  const std::wstring label = NewObjectLabel(kind.webOf(*m_pStore, id), order);
  // An empty or negative span number leaves the stored one alone, while 0 is taken as a value.
  if (const std::wstring& text = CsvField(L"spno"); !text.empty() && ReadInt(text) >= 0) {
    const int32_t to = ReadInt(text);
    const int32_t from = ReadInt(record.GetSubAttribute(spanKey));
    if (from != to) {
      record.WriteSubAttribute(spanKey, IntText(to).c_str());
      SendMess(FormatMessage2(LoadIntakeString(spanMessage), label, IntChange(from, to)), 0);
      moved = true;
    }
  }
  return label;
}

// ---- update -------------------------------------------------------------------------------

bool CCsvImport::UpdateRouteObject(const CRouteObjectKind& kind, int32_t id, int32_t routeId, int32_t spanId) {
  CDwintakeResourceOverride guard;
  CPipeObject* object = kind.object(*m_pStore, id);
  if (object == nullptr) return false;
  const std::wstring order = object->GetSubAttribute(L"order");
  if (IsUpdate(id)) SendMess(FormatMessage2(LoadIntakeString(kind.duplicate), order), 2);
  // Set before the web is asked for below, so the label and the disposal type are read with the
  // object on the line's route.
  if (kind.routeOf(*object) != routeId) kind.setRoute(*object, routeId);

  const CWeb* web = m_pStore->GetWebObjectOriginal(kind.webOf(*m_pStore, id));
  const std::wstring webName = web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring();
  const int32_t disposalType = web != nullptr ? web->GetDisposalType() : 0;
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  object->WriteSubAttribute(kind.spanIdKey, IntText(spanId).c_str());
  // Taken from the span, not from the line: a line that names its span by manhole number may have
  // no "spno" at all.
  object->WriteSubAttribute(kind.spanNumKey, span != nullptr ? span->GetSubAttribute(L"spno").c_str() : L"");
  const std::wstring label = RouteObjectLabel(webName, order);

  UpdateValueColumns(*object, kind.columns, label);

  // The disposal type of the object's web is handed on for the area groups. Kinds without area
  // sets skip this step, and a failure fails the whole line.
  if (kind.areaSets != nullptr && !UpdateAreaGroups(kind, id, webName, order, disposalType)) return false;
  // Value and area-set changes are logged only; a moved or turned object is listed as changed.
  if (m_nCallApp == 1 && UpdatePlacement(*object, spanId)) AddChObj(id);
  return true;
}

// Moves the object to the upper node of its span and turns it to the line's angle. Returns true
// only when something was written, which is what lists the object as changed.
bool CCsvImport::UpdatePlacement(CPipeObject& object, int32_t spanId) {
  bool changed = false;
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  const CNode* node = span != nullptr ? m_pStore->GetNodeObjectOriginal(span->GetUpperNodeId()) : nullptr;
  if (node != nullptr && (std::fabs(StoredNumber(object, L"cx") - StoredNumber(*node, L"cx")) > kPlacementTolerance ||
                          std::fabs(StoredNumber(object, L"cy") - StoredNumber(*node, L"cy")) > kPlacementTolerance)) {
    // One coordinate beyond the tolerance rewrites both, copied as the node's stored text so that
    // no digits are lost in a conversion.
    object.WriteSubAttribute(L"cx", node->GetSubAttribute(L"cx").c_str());
    object.WriteSubAttribute(L"cy", node->GetSubAttribute(L"cy").c_str());
    changed = true;
  }
  const std::wstring& angle = CsvField(L"ang");
  if (!angle.empty()) {
    const double radians = ReadNumber(angle) * kDegreesToRadians;
    // The tolerance is about 0.57 degrees: with 90 stored, a line giving 90.5 differs by about
    // 0.0087 and changes nothing, while 91 differs by about 0.0175 and is written.
    if (std::fabs(radians - StoredNumber(object, L"ang")) > kAngleTolerance) {
      object.WriteSubAttribute(L"ang", NumberText(radians).c_str());
      changed = true;
    }
  }
  return changed;
}

// ---- creation -----------------------------------------------------------------------------

int32_t CCsvImport::CreateRouteObject(const CRouteObjectKind& kind, int32_t webId, int32_t routeId,
                                      int32_t spanId) {
  CDwintakeResourceOverride guard;
  // Fetched before the create call below, while the web's map and count still leave the new object
  // out.
  const int32_t order = NewRouteObjectOrder(kind, webId);
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  const CNode* node = span != nullptr ? m_pStore->GetNodeObjectOriginal(span->GetUpperNodeId()) : nullptr;
  // The web whose type decides the area groups is the route's.
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* routeWeb = route != nullptr ? m_pStore->GetWebObjectOriginal(route->GetWebId()) : nullptr;
  const int32_t disposalType = routeWeb != nullptr ? routeWeb->GetDisposalType() : 0;

  // Written over the pairs of the object made before (thousands of objects a file).
  CReusedPairs pairs(m_newRouteObjectPairs, m_newRouteObjectKeys);  // names of the kind tables and literals
  StoredTextInto(pairs.Next(kind.spanNumKey), span, L"spno");
  IntTextInto(pairs.Next(kind.spanIdKey), spanId);
  // This reference points into the pair array. It may be used only until the next call of Next,
  // which can grow the array and move its contents.
  std::wstring& orderText = pairs.Next(L"order");
  IntTextInto(orderText, order);
  SendMessMade([&] { return FormatMessage2(LoadIntakeString(kind.created), NewObjectLabel(webId, orderText)); }, 0);
  // Empty columns add no pair, so names can shift from line to line. Next then drops the old pairs
  // from the first differing name on and appends new ones.
  AddValuePairs(kind.columns, pairs);
  if (m_nCallApp == 1) {
    StoredTextInto(pairs.Next(L"cx"), node, L"cx");
    // Without a node both coordinates are still given, as empty texts.
    StoredTextInto(pairs.Next(L"cy"), node, L"cy");
    const std::wstring& angle = CsvField(L"ang");
    if (!angle.empty()) NumberTextInto(pairs.Next(L"ang"), ReadNumber(angle) * kDegreesToRadians);
  }
  // Done cuts off pairs left from a longer earlier record, so it must follow the last Next.
  CPipeObject* object = kind.create(*m_pStore, routeId, pairs.Done());
  if (object == nullptr) {
    SendMess(kind.createFailed, 1);
    return 0;
  }
  const int32_t id = ObjectIdOf(*object);
  AddNewObj(id);
  // The area groups need the object's id and so come after its creation. A 0 from here makes the
  // driver report failure.
  if (kind.areaSets != nullptr && !CreateAreaGroups(kind, id, disposalType)) return 0;
  return id;
}

// Makes the two end geometries of an owner, with orders "1" and "2". After false the failing entry
// is null and any entry behind it is untouched, so `ends` is complete only on true.
bool CCsvImport::CreatePlanEnds(int32_t ownerId, CGeometry* ends[2]) {
  for (int i = 0; i < 2; ++i) {
    ends[i] = m_pStore->CreateGeometry(ownerId, {CKeyValue(L"order", i == 0 ? L"1" : L"2")});
    if (ends[i] == nullptr) return false;
    AddNewObj(ObjectIdOf(*ends[i]));
  }
  return true;
}

// ---- the value columns ------------------------------------------------------------------

std::vector<std::wstring> CCsvImport::UpdateValueColumns(CPipeObject& record, const std::vector<RouteValueColumn>& columns,
                                                         const std::wstring& label) {
  // Collects the keys of the columns that were really changed, for callers that act on particular
  // ones.
  std::vector<std::wstring> written;
  for (const RouteValueColumn& column : columns) {
    const std::wstring& text = CsvField(column.key);
    if (text.empty()) continue;
    const std::wstring stored = record.GetSubAttribute(column.key);
    std::wstring change;
    // Inside this switch `continue` goes on to the next column, without a change line or an entry
    // in `written`; `break` leads to both.
    switch (column.value) {
      case RouteValue::Number: {
        const double from = ReadNumber(stored);
        const double to = ReadNumber(text);
        // Compared as numbers, so a different spelling of the same value, such as 2.0 for 2, is no
        // change.
        if (from == to) continue;
        record.WriteSubAttribute(column.key, NumberText(to).c_str());
        change = NumberChange(from, to);
        break;
      }
      case RouteValue::Flag:
      case RouteValue::Inherit:
      case RouteValue::Range: {
        const int32_t to = ReadInt(text);
        const int32_t lowest = column.value == RouteValue::Range ? column.lowest : 0;
        const int32_t highest =
            column.value == RouteValue::Range ? column.highest : column.value == RouteValue::Flag ? 1 : 5;
        // A value outside the limits is passed over without a message and the stored one stays:
        // with limits 1 to 3, a 4 changes nothing. Flags allow 0 to 1, Inherit 0 to 5.
        if (to < lowest || to > highest) continue;
        const int32_t from = ReadInt(stored);
        if (from == to) continue;
        record.WriteSubAttribute(column.key, IntText(to).c_str());
        change = IntChange(from, to);
        break;
      }
      case RouteValue::Section:
      case RouteValue::Text:
        if (text == stored) continue;
        if (column.value == RouteValue::Section) {
          std::wstring element;
          // Asked only to learn whether the section exists. An unknown one brings a warning and is
          // written all the same.
          if (m_pStore->GetSectRecId(text, element, nullptr) == 0)
            SendMess(FormatMessage2(LoadIntakeString(IDS_NO_SECTION), text), 2);
        }
        record.WriteSubAttribute(column.key, text.c_str());
        change = TextChange(stored, text);
        break;
    }
    SendMess(FormatMessage2(LoadIntakeString(column.message), label, change), 0);
    written.emplace_back(column.key);
  }
  return written;
}

void CCsvImport::AddValuePairs(const std::vector<RouteValueColumn>& columns, dw::KeyValueArray& pairs) {
  // Starting at the present size keeps the caller's pairs and appends the new ones behind them.
  CReusedPairs added(pairs, pairs.size());
  AddValuePairs(columns, added);
  added.Done();
}

void CCsvImport::AddValuePairs(const std::vector<RouteValueColumn>& columns, CReusedPairs& pairs) {
  for (const RouteValueColumn& column : columns) {
    const std::wstring& text = CsvField(column.key);
    if (text.empty()) continue;
    switch (column.value) {
      case RouteValue::Number:
        NumberTextFrom(pairs.Next(column.key), text);
        break;
      case RouteValue::Flag:
        // Any number other than 0 becomes 1 here, so 3 gives 1; UpdateValueColumns passes over a
        // flag outside 0 and 1.
        pairs.Next(column.key) = ReadInt(text) != 0 ? L"1" : L"0";
        break;
      case RouteValue::Inherit:
      case RouteValue::Range: {
        const int32_t value = ReadInt(text);
        const int32_t lowest = column.value == RouteValue::Range ? column.lowest : 0;
        const int32_t highest = column.value == RouteValue::Range ? column.highest : 5;
        // Next itself adds the pair, so it may be called only once the value is known to be in
        // range; otherwise an empty value would go into the record.
        if (value >= lowest && value <= highest) IntTextInto(pairs.Next(column.key), value);
        break;
      }
      case RouteValue::Section: {
        std::wstring element;
        if (m_pStore->GetSectRecId(text, element, nullptr) == 0)
          SendMess(FormatMessage2(LoadIntakeString(IDS_NO_SECTION), text), 2);
        pairs.Next(column.key) = text;
        break;
      }
      case RouteValue::Text:
        pairs.Next(column.key) = text;
        break;
    }
  }
}

// ---- the delete step ----------------------------------------------------------------------

bool CCsvImport::DeleteRouteObjects(const CRouteObjectKind& kind) {
  CDwintakeResourceOverride guard;
  const CAreaSetKind* sets = kind.areaSets;
  return DeleteUnnamed(
      [&](int32_t webId, dw::IdList& ids) { return kind.idsOfWeb(*m_pStore, webId, ids); },
      [&](int32_t id) {
        if (sets != nullptr) {
          dw::IdList setIds;
          // The ids of the sets are read first, because removeAll takes the sets away and they
          // could not be listed afterwards.
          sets->ids(*m_pStore, id, setIds);
          for (int32_t setId : setIds) AddDelObj(setId);
          if (!sets->removeAll(*m_pStore, id)) {
            SendMess(sets->deleteFailed, 1);
            return false;
          }
        }
        if (kind.remove(*m_pStore, id)) return true;
        SendMess(kind.deleteFailed, 1);
        return false;
      },
      false, 0);
}

// Walks all webs and removes each object that IsUpdate does not report. The first refusal ends the
// walk with false; what was removed before it is not put back here.
bool CCsvImport::DeleteUnnamed(const std::function<bool(int32_t webId, dw::IdList& ids)>& idsOfWeb,
                               const std::function<bool(int32_t id)>& remove, bool withEnds, uint32_t failed) {
  CDwintakeResourceOverride guard;
  // `failed` 0: `remove` reports its own refusals.
  const auto refused = [&]() {
    if (failed != 0) SendMess(failed, 1);
    return false;
  };
  dw::IdList webs;
  // Without a web list there is nothing to delete, which counts as success.
  if (!m_pStore->GetWebIdList(webs)) return true;
  for (int32_t webId : webs) {
    dw::IdList ids;
    if (!idsOfWeb(webId, ids)) continue;
    for (int32_t id : ids) {
      if (IsUpdate(id)) continue;
      if (withEnds) {
        dw::RecordPtrList<CGeometry> ends;
        m_pStore->GetGeometryObjectList(id, ends);
        std::vector<int32_t> endIds;
        // The ids are copied out before any deletion, so the loop below does not touch pointers to
        // records that are already gone.
        for (const CGeometry* end : ends) endIds.push_back(ObjectIdOf(*end));
        for (int32_t endId : endIds) {
          if (!m_pStore->DeleteGeometrySelfObject(endId)) return refused();
          AddDelObj(endId);
        }
      }
      if (!remove(id)) return refused();
      // Recorded only after the removal succeeded, so a refused object is not listed as deleted.
      AddDelObj(id);
    }
  }
  return true;
}
