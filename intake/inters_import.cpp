// Underground facilities: each line names a crossing (found by its order number) of a route
// with a facility. An update changes the crossing and its facility in place; a creation makes a
// facility and its crossing; the delete step removes the crossings the file did not name and the
// facilities no crossing of their web refers to any more.
#include <climits>
#include <set>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// The half-length factor of the stroke across the span that a facility is drawn with.
constexpr double kIntersStrokeSize = 1.5;

// Ids arrive from the store unsigned, while the references and id lists of this import are signed;
// the cast brings both to one type before they are compared or put in a set.
int32_t RefOf(uint32_t id) { return static_cast<int32_t>(id); }

// The facility a crossing names: the reference that is no route.
int32_t FacilityOf(const CObjectManager& store, int32_t intPosId) {
  // Both outputs start at 0 and the result of the call is not looked at, so a lookup that fills in
  // nothing gives 0. Callers read 0 as "no facility": the kind's check turns such a crossing down,
  // and DeleteInters leaves it out of its set.
  int32_t route = 0;
  int32_t facility = 0;
  store.GetIdFromIntpos(static_cast<uint32_t>(intPosId), &route, &facility, nullptr);
  return facility;
}

const CRouteObjectKind::Place kIntPosImportKindPlace{L"ipspannum", L"ipdistdir", L"ipindist"};

// The entries are positional, so their order must follow CRouteObjectKind. The list of value
// columns is empty here: UpdateInters and CreateInters handle the values themselves, because one
// line feeds two records and the meaning of some columns depends on the shape.
const CRouteObjectKind kIntPosImportKind{
    CCsvImport::kInters, 6, 106, false,
    IDS_INTERS_START, IDS_INTERS_TWICE, IDS_NEW_INTERS, IDS_INTERS_FAILED, IDS_INTERS_DELETE_FAILED,
    nullptr, nullptr,
    {},
    nullptr,
    // A lookup by order number takes the first crossing in stored order whose facility exists.
    [](CObjectManager& store, int32_t web, dw::IdList& ids) {
      // Ids are appended and the list is not cleared first, so the caller hands in an empty one. A
      // false result makes DeleteInters pass over the web.
      dw::RecordPtrList<CIntPos> points;
      if (!store.GetIntPosObjectListFromWeb(web, points)) return false;
      for (const CIntPos* point : points) ids.push_back(ObjectIdOf(*point));
      return true;
    },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetIntPosObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromIntPos(store.GetIntPosObjectOriginal(id)); },
    [](const CPipeObject& object) { return RefOf(static_cast<const CIntPos&>(object).GetObj1Id()); },
    [](CPipeObject& object, int32_t route) { static_cast<CIntPos&>(object).SetObj1Id(route); },
    nullptr,
    [](CObjectManager& store, int32_t id) { return store.DeleteIntPosObject(id); },
    [](CObjectManager& store, int32_t id) { return FacilityOf(store, id) != 0; },
    &kIntPosImportKindPlace,
};

// An integer column and the range a value must lie in to be taken.
bool IntersInt(const std::wstring& text, int32_t lowest, int32_t highest, int32_t& value) {
  // An empty text leaves value untouched, but a number out of range is still written to value
  // before false is returned. After false the caller must not rely on value: for a shape of "9"
  // CreateInters sets its variable back to 4.
  if (text.empty()) return false;
  value = ReadInt(text);
  return value >= lowest && value <= highest;
}

}  // namespace

// The shared import knows an object by its crossing id alone, so the update step looks up the
// facility from that id before it calls UpdateInters.
bool CCsvImport::IntersImport(bool legacy) {
  return RouteObjectImport(
      kIntPosImportKind, legacy,
      [this](int32_t id, int32_t routeId, int32_t spanId) {
        return UpdateInters(FacilityOf(*m_pStore, id), id, routeId, spanId);
      },
      [this](int32_t webId, int32_t routeId, int32_t spanId) { return CreateInters(webId, routeId, spanId); },
      [this]() { return DeleteInters(); });
}

// False means that the crossing or its facility could not be found. A line refused because the
// plan is locked still returns true, after a message, so it does not count as a failure.
bool CCsvImport::UpdateInters(int32_t intersId, int32_t intPosId, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  CIntPos* point = m_pStore->GetIntPosObjectOriginal(intPosId);
  CInters* facility = m_pStore->GetIntersObjectOriginal(intersId);
  if (point == nullptr || facility == nullptr) return false;
  const std::wstring order = point->GetSubAttribute(L"order");
  // A crossing that is already marked as updated only draws a message. The line is applied all the
  // same, and its filled columns overwrite what the earlier line wrote.
  if (IsUpdate(intPosId)) SendMess(FormatMessage2(LoadIntakeString(IDS_INTERS_TWICE), order), 2);

  // An existing facility keeps its place when the calling program draws the plan.
  const bool routeFirst = RefOf(point->GetObj1Id()) != intersId;
  // A crossing holds the route and the facility in either order, and the reference that is not the
  // facility is the route. With facility 7 and references (7, 12), routeFirst is false and the
  // stored route is 12; a line for route 15 then replaces the second reference and leaves 7 in
  // place.
  const int32_t storedRoute = routeFirst ? RefOf(point->GetObj1Id()) : RefOf(point->GetObj2Id());
  if (storedRoute != routeId) {
    // This check comes before the first write, so a refused change of route leaves both records as
    // they were, the other columns of the line included.
    if (m_nCallApp == 1) {
      SendMess(FormatMessage2(LoadIntakeString(IDS_INTERS_LOCKED), order), 2);
      return true;
    }
    if (routeFirst)
      point->SetObj1Id(routeId);
    else
      point->SetObj2Id(routeId);
  }
  // The web may be missing, and the label then has an empty name, as in "W: No.3", instead of
  // reading through a null pointer.
  const CWeb* web = m_pStore->GetWebObjectOriginal(m_pStore->GetWebIdFromIntPos(point));
  const std::wstring label = L"W:" + (web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring()) + L" No." + order;
  const auto logged = [&](uint32_t message, const std::wstring& change) {
    SendMess(FormatMessage2(LoadIntakeString(message), label, change), 0);
  };
  // An integer of the range into the record (and its copy), logged when it changed.
  const auto integer = [&](CPipeObject& record, const wchar_t* key, const wchar_t* target, int32_t lowest,
                           int32_t highest, uint32_t message, const wchar_t* copy = nullptr) {
    // The parsed values are compared, not the texts, so an equal number written differently is
    // neither stored nor logged. An empty or out-of-range column keeps the stored value without a
    // message. The copy on the facility is written only when the record's own value changes.
    int32_t to = 0;
    if (!IntersInt(GetCsvData(key), lowest, highest, to)) return;
    const int32_t from = ReadInt(record.GetSubAttribute(target));
    if (from == to) return;
    record.WriteSubAttribute(target, IntText(to).c_str());
    if (copy != nullptr) facility->WriteSubAttribute(copy, IntText(to).c_str());
    logged(message, IntChange(from, to));
  };
  // Here the key is both the column and the attribute name, and there is no range check. The
  // comparison is exact, so the smallest difference between the two parsed numbers counts as a
  // change.
  const auto number = [&](CPipeObject& record, const wchar_t* key, uint32_t message, const wchar_t* copy = nullptr) {
    const std::wstring text = GetCsvData(key);
    if (text.empty()) return;
    const double from = ReadNumber(record.GetSubAttribute(key));
    const double to = ReadNumber(text);
    if (from == to) return;
    record.WriteSubAttribute(key, NumberText(to).c_str());
    if (copy != nullptr) facility->WriteSubAttribute(copy, NumberText(to).c_str());
    logged(message, NumberChange(from, to));
  };

  int32_t spanNumber = 0;
  // The column is "spno" but the attribute is "ipspannum". With calling code 1 a different span
  // ends the update here, so this block has to stay ahead of the value columns below, or part of a
  // refused line would be stored.
  if (IntersInt(GetCsvData(L"spno"), 0, INT32_MAX, spanNumber)) {
    const int32_t from = ReadInt(point->GetSubAttribute(L"ipspannum"));
    if (from != spanNumber) {
      if (m_nCallApp == 1) {
        SendMess(FormatMessage2(LoadIntakeString(IDS_INTERS_LOCKED), order), 2);
        return true;
      }
      point->WriteSubAttribute(L"ipspannum", IntText(spanNumber).c_str());
      logged(IDS_UP_IPSPANNUM, IntChange(from, spanNumber));
    }
  }
  integer(*point, L"ipdistdir", L"ipdistdir", 0, 1, IDS_UP_IPDISTDIR);
  number(*point, L"ipindist", IDS_UP_IPINDIST);
  // The level belongs to the crossing and is repeated on the facility under another name. The two
  // gaps further down work the same way, as "ittgap" and "itbgap".
  integer(*point, L"iphilevel", L"iphilevel", 0, 4, IDS_UP_IPHILEVEL, L"ithilevel");
  number(*point, L"ipinhi", IDS_UP_IPINHI);
  integer(*facility, L"ittype", L"ittype", 0, 6, IDS_UP_ITTYPE);
  integer(*facility, L"shape", L"shape", 0, 4, IDS_UP_SHAPE);
  // The shape is read back after the line's own shape was written, so the width and height below
  // follow the new shape. A line without a usable shape is judged by the stored one.
  const int32_t shape = ReadInt(facility->GetSubAttribute(L"shape"));
  if (const std::wstring code = GetCsvData(L"spsecrecname"); shape == 0 && !code.empty()) {
    // For shape 0 "inwidth" holds the name of a section and not a number, which is why it is
    // compared as text and kept away from the number helper.
    const std::wstring stored = facility->GetSubAttribute(L"inwidth");
    if (code != stored) {
      std::wstring element;
      // The name is looked up to get the id of its section record. A name without a record draws a
      // message, and the name itself is stored either way.
      if (const uint32_t section = m_pStore->GetSectRecId(code, element, nullptr); section != 0)
        facility->WriteSubAttribute(L"itsecrecid", IntText(static_cast<int32_t>(section)).c_str());
      else
        SendMess(FormatMessage2(LoadIntakeString(IDS_NO_SECTION), code), 2);
      facility->WriteSubAttribute(L"inwidth", code.c_str());
      logged(IDS_UP_ITSECTION, TextChange(stored, code));
    }
  }
  // For the other shapes "inwidth" is a plain number, and a height is taken for shape 3 alone.
  if (shape != 0) number(*facility, L"inwidth", IDS_UP_INWIDTH);
  if (shape == 3) number(*facility, L"inheight", IDS_UP_INHEIGHT);
  // The lowest value is 1 here but 0 in CreateInters: a 0 in an update leaves the stored column or
  // row as it is, while a new facility accepts it.
  integer(*facility, L"itcol", L"itcol", 1, INT32_MAX, IDS_UP_ITCOL);
  integer(*facility, L"itrow", L"itrow", 1, INT32_MAX, IDS_UP_ITROW);
  number(*point, L"iptgap", IDS_UP_IPTGAP, L"ittgap");
  number(*point, L"ipbgap", IDS_UP_IPBGAP, L"itbgap");
  integer(*point, L"widthdefflg", L"widthdefflg", 0, 1, IDS_UP_WIDTHDEFFLG);
  integer(*point, L"ipprofiledefflg", L"ipprofiledefflg", 0, 1, IDS_UP_IPPROFILEDEFFLG);
  integer(*point, L"defbase", L"defbase", 0, 2, IDS_UP_DEFBASE);
  integer(*point, L"ipdrawflg", L"ipdrawflg", 0, 1, IDS_UP_IPDRAWFLG);
  // An empty column means "no change", so a line cannot clear a stored text.
  if (const std::wstring text = GetCsvData(L"ipouttext"); !text.empty()) {
    const std::wstring stored = point->GetSubAttribute(L"ipouttext");
    if (text != stored) {
      point->WriteSubAttribute(L"ipouttext", text.c_str());
      logged(IDS_UP_IPOUTTEXT, TextChange(stored, text));
    }
  }
  return true;
}

// Returns the id of the new crossing, or 0 on failure. The facility is made first because the
// crossing needs its id.
int32_t CCsvImport::CreateInters(int32_t webId, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  const int32_t orderNumber = NewRouteObjectOrder(kIntPosImportKind, webId);
  // Without a positive order number the text stays empty, and neither record gets an "order"
  // attribute.
  const std::wstring order = orderNumber > 0 ? IntText(orderNumber) : std::wstring();
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_INTERS),
                          L"W:" + (web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring()) + L" No." + order),
           0);
  // The helpers collect pairs for a record that does not exist yet. An empty or out-of-range
  // column adds no pair, so the attribute is simply not passed on.
  const auto integer = [&](dw::KeyValueArray& pairs, const wchar_t* key, const wchar_t* target, int32_t lowest,
                           int32_t highest) {
    int32_t value = 0;
    if (IntersInt(GetCsvData(key), lowest, highest, value)) pairs.emplace_back(target, IntText(value));
  };
  const auto number = [&](dw::KeyValueArray& pairs, const wchar_t* key, const wchar_t* target) {
    const std::wstring text = GetCsvData(key);
    if (!text.empty()) pairs.emplace_back(target, NumberTextOf(text));
  };
  // Any number other than 0 becomes "1", so "5" sets the flag. UpdateInters is stricter with the
  // same columns and ignores a 5.
  const auto flag = [&](dw::KeyValueArray& pairs, const wchar_t* key) {
    const std::wstring text = GetCsvData(key);
    if (!text.empty()) pairs.emplace_back(key, ReadInt(text) != 0 ? L"1" : L"0");
  };
  const auto failed = [&]() {
    SendMess(IDS_INTERS_FAILED, 1);
    return 0;
  };

  dw::KeyValueArray facilityPairs;
  if (orderNumber > 0) facilityPairs.emplace_back(L"order", order);
  integer(facilityPairs, L"ittype", L"ittype", 0, 6);
  // There are three cases: no shape stores "4", a shape from 0 to 4 is stored as given, and
  // anything else stores no shape. In the last case the variable goes back to 4, so that the width
  // below is still read as a number.
  int32_t shape = 4;
  const std::wstring shapeText = GetCsvData(L"shape");
  if (shapeText.empty()) {
    facilityPairs.emplace_back(L"shape", L"4");
  } else if (IntersInt(shapeText, 0, 4, shape)) {
    facilityPairs.emplace_back(L"shape", IntText(shape));
  } else {
    shape = 4;
  }
  const std::wstring code = GetCsvData(L"spsecrecname");
  if (shape == 0) {
    if (!code.empty()) {
      std::wstring element;
      if (m_pStore->GetSectRecId(code, element, nullptr) == 0)
        SendMess(FormatMessage2(LoadIntakeString(IDS_NO_SECTION), code), 2);
      facilityPairs.emplace_back(L"inwidth", code);
    }
  } else {
    number(facilityPairs, L"inwidth", L"inwidth");
    if (shape == 3) number(facilityPairs, L"inheight", L"inheight");
  }
  integer(facilityPairs, L"itcol", L"itcol", 0, INT32_MAX);
  integer(facilityPairs, L"itrow", L"itrow", 0, INT32_MAX);
  number(facilityPairs, L"iptgap", L"ittgap");
  number(facilityPairs, L"ipbgap", L"itbgap");
  integer(facilityPairs, L"iphilevel", L"ithilevel", 0, 4);
  CInters* facility = m_pStore->CreateInters(facilityPairs);
  if (facility == nullptr) return failed();
  const int32_t intersId = ObjectIdOf(*facility);
  AddNewObj(intersId);
  // The two plan ends must exist before SetIntesrPosition runs at the end of this method, since it
  // only fills in ends that it finds.
  if (m_nCallApp == 1) {
    CGeometry* ends[2] = {nullptr, nullptr};
    if (!CreatePlanEnds(intersId, ends)) return failed();
  }

  // The level and the two gaps are read from the same columns a second time, now under the
  // crossing's own attribute names, so both records start with equal values.
  dw::KeyValueArray pointPairs;
  integer(pointPairs, L"spno", L"ipspannum", 0, INT32_MAX);
  if (orderNumber > 0) pointPairs.emplace_back(L"order", order);
  integer(pointPairs, L"ipdistdir", L"ipdistdir", 0, 1);
  number(pointPairs, L"ipindist", L"ipindist");
  integer(pointPairs, L"iphilevel", L"iphilevel", 0, 4);
  number(pointPairs, L"ipinhi", L"ipinhi");
  number(pointPairs, L"iptgap", L"iptgap");
  number(pointPairs, L"ipbgap", L"ipbgap");
  flag(pointPairs, L"widthdefflg");
  flag(pointPairs, L"ipprofiledefflg");
  integer(pointPairs, L"defbase", L"defbase", 0, 2);
  flag(pointPairs, L"ipdrawflg");
  if (const std::wstring text = GetCsvData(L"ipouttext"); !text.empty()) pointPairs.emplace_back(L"ipouttext", text);
  CIntPos* point = m_pStore->CreateIntPos(routeId, intersId, pointPairs);
  if (point == nullptr) return failed();
  const int32_t intPosId = ObjectIdOf(*point);
  AddNewObj(intPosId);
  // Placing comes last because it reads the span number and the distance back from the stored
  // crossing, not from the line.
  if (m_nCallApp == 1 && !SetIntesrPosition(intersId, intPosId, routeId)) return failed();
  return intPosId;
}

bool CCsvImport::SetIntesrPosition(int32_t intersId, int32_t intPosId, int32_t routeId) {
  CIntPos* point = m_pStore->GetIntPosObjectOriginal(intPosId);
  if (point == nullptr) return false;
  double inSpan = 0.0;
  int32_t spanId = 0;
  // GetSpanID turns the route, span number and distance into a span id and a distance in that
  // span. The next call turns these into the two ends of the stroke and the point on the span.
  if (!GetSpanID(routeId, ReadInt(point->GetSubAttribute(L"ipspannum")), ReadNumber(point->GetSubAttribute(L"ipindist")),
                 inSpan, spanId))
    return false;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, px = 0.0, py = 0.0;
  if (!GetOnSpanHigePos(spanId, inSpan, kIntersStrokeSize, x1, y1, x2, y2, px, py)) return false;
  point->WriteSubAttribute(L"cx", NumberText(px).c_str());
  point->WriteSubAttribute(L"cy", NumberText(py).c_str());
  dw::RecordPtrList<CGeometry> ends;
  if (!m_pStore->GetGeometryObjectList(intersId, ends)) return false;
  auto end = ends.begin();
  // The first geometry record takes one end of the stroke and the second the other. Further
  // records stay untouched, and a shorter list is no error.
  if (end != ends.end()) {
    (*end)->WriteSubAttribute(L"cx", NumberText(x1).c_str());
    (*end)->WriteSubAttribute(L"cy", NumberText(y1).c_str());
    if (++end != ends.end()) {
      (*end)->WriteSubAttribute(L"cx", NumberText(x2).c_str());
      (*end)->WriteSubAttribute(L"cy", NumberText(y2).c_str());
    }
  }
  return true;
}

// A web list that cannot be read counts as nothing to delete. The first failed deletion ends the
// whole step, and what was deleted before it stays deleted.
bool CCsvImport::DeleteInters() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  for (int32_t webId : webs) {
    dw::IdList points;
    if (!kIntPosImportKind.idsOfWeb(*m_pStore, webId, points)) continue;
    std::set<int32_t> facilities;
    for (int32_t id : points) {
      if (IsUpdate(id)) continue;
      // The facility has to be looked up before the crossing is deleted, because it is reached
      // through the crossing.
      if (const int32_t facility = FacilityOf(*m_pStore, id); facility != 0) facilities.insert(facility);
      if (!m_pStore->DeleteIntPosObject(id)) {
        SendMess(IDS_INTERS_DELETE_FAILED, 1);
        return false;
      }
      AddDelObj(id);
    }
    // The plan's facilities stay when the calling program draws the plan.
    if (m_nCallApp == 1 || facilities.empty()) continue;
    // A facility none of the web's remaining crossings refers to has lost its last crossing in
    // the web; so has one of a web whose crossings are all gone.
    dw::RecordPtrList<CIntPos> remaining;
    m_pStore->GetIntPosObjectListFromWeb(webId, remaining);
    // Either reference may be the facility, so both are erased; erasing a route id that is not in
    // the set does nothing. With facilities {7, 9} and one remaining crossing (12, 9), only 7 is
    // left to delete.
    for (const CIntPos* point : remaining) {
      facilities.erase(RefOf(point->GetObj1Id()));
      facilities.erase(RefOf(point->GetObj2Id()));
    }
    for (int32_t facility : facilities) {
      if (!m_pStore->DeleteIntersObject(facility)) {
        SendMess(IDS_INTERS_DELETE_FAILED, 1);
        return false;
      }
    }
  }
  return true;
}
