/*
 * Lists, tunes and resolves the macro items of an INTPOS record. Locate finds the point and its
 * neighbours (route, facility, span, upper node), and the ini reading, the catalogue and the
 * resolving all start from it. get_uiinfo builds the catalogue, SetParameter puts the ini file's
 * figures and default macros into one item, and ResolveMacroValue writes the item's value.
 * SetParameter also stores m_separator, which ResolveMacroValue hands on for the cross-section
 * keys, so it has to run first for the ini file's separator to count.
 */
#include "keeper/macros/intpos_resolver.h"

#include <algorithm>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/macros/macro_item_kinds.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/keeper_resource_override.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

using namespace dw::macro_item_kinds;

DW_IMPLEMENT_DYNCREATE(XRCMacroIntpos, ::dw::CObject)

namespace {

namespace ini = dw::platform::ini;

// The cross-section rows in the order this catalogue lists them, with their descriptions.
struct DimensionRow {
  const wchar_t* key;
  uint32_t desc;
};
// A row added here takes effect in three places: get_uiinfo lists it, SetParameter gives it the
// shape figure through IsShapeKey, and ResolveMacroValue sends it to ResolveSectionMacro. The
// array order is the order of the list the user gets.
const DimensionRow kDimensionRows[] = {
    {L"[M:SECTEXT]", 854},     {L"[M:SECFAI2]", 855},      {L"[M:SECFAI2MM]", 856},    {L"[M:SECFAI]", 857},
    {L"[M:SECFAIMM]", 858},    {L"[M:SECHI]", 859},        {L"[M:SECHIX]", 860},       {L"[M:SECHIMM]", 861},
    {L"[M:SECHIMMX]", 862},    {L"[M:SECWID]", 863},       {L"[M:SECWIDX]", 864},      {L"[M:SECWIDMM]", 865},
    {L"[M:SECWIDMMX]", 866},   {L"[M:SECBWID]", 867},      {L"[M:SECBWIDX]", 868},     {L"[M:SECBWIDMM]", 869},
    {L"[M:SECBWIDMMX]", 870},  {L"[M:SECBWIDT]", 871},     {L"[M:SECBWIDTX]", 872},    {L"[M:SECBWIDMMT]", 873},
    {L"[M:SECBWIDMMTX]", 874}, {L"[M:SECTWID]", 875},      {L"[M:SECTWIDX]", 876},     {L"[M:SECTWIDMM]", 877},
    {L"[M:SECTWIDMMX]", 878},  {L"[M:SECTWIDT]", 879},     {L"[M:SECTWIDTX]", 880},    {L"[M:SECTWIDMMT]", 881},
    {L"[M:SECTWIDMMTX]", 882},
};

bool IsDimensionKey(const std::wstring& key) {
  for (const DimensionRow& row : kDimensionRows)
    if (key == row.key) return true;
  return false;
}

// The keys whose figure comes from the ini file's TypeNShapeNFig entry. [M:SECTEXT] is left out
// although it is a cross-section row: get_uiinfo lists it as text with a fixed figure.
bool IsShapeKey(const std::wstring& key) {
  return key == L"[M:INTSHAPE]" || key == L"[M:INTSHAPEWIDM]" || key == L"[M:INTSHAPEWIDMM]" ||
         key == L"[M:INTSHAPEHIM]" || key == L"[M:INTSHAPEHIMM]" || (IsDimensionKey(key) && key != L"[M:SECTEXT]");
}

// Id 0 stands for "no link" and is never looked up. A missing container and a missing record give
// null as well, so callers can't tell these cases apart.
const CPipeObject* Stored(const CObjectManager& store, objectdata::OBJECTTYPE kind, int32_t id) {
  if (id == 0) return nullptr;
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container != nullptr ? container->FindRecord(id) : nullptr;
}

// Null at any broken step: no route, a record that is not a CRoute, no web stored, or one that is
// not a CWeb.
const CWeb* WebOfRoute(const CObjectManager& store, const CPipeObject* route) {
  const auto* r = dynamic_cast<const CRoute*>(route);
  return r != nullptr ? dynamic_cast<const CWeb*>(Stored(store, objectdata::WEB, static_cast<int32_t>(r->GetWebId())))
                      : nullptr;
}

// The neighbours of a stored point.
struct PointPlace {
  const CPipeObject* point = nullptr;
  const CPipeObject* route = nullptr;
  const CPipeObject* facility = nullptr;
  const CPipeObject* span = nullptr;
  const CPipeObject* node = nullptr;
  // Ids as GetIdFromIntpos gave them; one can be set while the pointer above is null, when the
  // record is not in the store.
  int32_t routeId = 0, facilityId = 0, spanId = 0;
};

// Only a missing point makes this fail. Each neighbour may still be null after true is returned,
// so callers have to test the ones they use. The node is the upper node of the span, and stays
// null without a span.
bool Locate(const CObjectManager& store, uint32_t pointId, PointPlace& place) {
  place.point = Stored(store, objectdata::INTPOS, static_cast<int32_t>(pointId));
  if (place.point == nullptr) return false;
  store.GetIdFromIntpos(pointId, &place.routeId, &place.facilityId, &place.spanId);
  place.route = Stored(store, objectdata::ROUTE, place.routeId);
  place.facility = Stored(store, objectdata::INTERS, place.facilityId);
  place.span = Stored(store, objectdata::SPAN, place.spanId);
  if (const auto* span = dynamic_cast<const CSpan*>(place.span))
    place.node = Stored(store, objectdata::NODE, static_cast<int32_t>(span->GetUpperNodeId()));
  return true;
}

std::wstring Rounded(double v, const XRCMacroItem& item) {
  // Mode 3 skips the rounding call, so only the formatting below limits the digits. A negative
  // figure still reaches zun_round_double, but the formatting is never asked for fewer than 0
  // decimals.
  if (item.GetRoundMode() != 3) v = zun_round_double(v, item.GetRoundFig(), item.GetRoundMode());
  return dw::FormatFixedW(v, std::max(item.GetRoundFig(), 0));
}

}  // namespace

XRCMacroIntpos::XRCMacroIntpos() : XRCMacro(objectdata::INTPOS) {}
XRCMacroIntpos::XRCMacroIntpos(const XRCMacroIntpos& other) : XRCMacro(other) { Copy(other); }
XRCMacroIntpos& XRCMacroIntpos::operator=(const XRCMacroIntpos& other) { return Copy(other); }
XRCMacroIntpos::~XRCMacroIntpos() = default;
XRCMacro* XRCMacroIntpos::Clone() const { return new XRCMacroIntpos(*this); }

XRCMacroIntpos& XRCMacroIntpos::Copy(const XRCMacroIntpos& source) {
  m_separator = source.m_separator;
  m_hiInfoMacro = source.m_hiInfoMacro;
  m_shapeMacro = source.m_shapeMacro;
  m_figDist = source.m_figDist;
  m_figLevel = source.m_figLevel;
  m_figShape = source.m_figShape;
  return *this;
}

// A null source or one of another macro class gives null and leaves this object as it was.
XRCMacro* XRCMacroIntpos::Copy(const XRCMacro* source) {
  const auto* other = dynamic_cast<const XRCMacroIntpos*>(source);
  if (other == nullptr) return nullptr;
  Copy(*other);
  return this;
}

// Without an argument the catalogue is generic: ids are 0, default macros and separators are
// empty, and no store or ini file is read.
int XRCMacroIntpos::GetUIInfo(XRCMacroItemArray& items) const { return get_uiinfo(nullptr, items); }
int XRCMacroIntpos::GetUIInfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const {
  return get_uiinfo(argument, items);
}

// Reads the active note section of the ini file into the caller's variables. They must hold usable
// defaults beforehand, because an absent or empty entry leaves its variable alone. False means
// there is no active section, no manager or no such point, and then nothing has been changed.
bool XRCMacroIntpos::LoadParameterFromInifile(const CObjectManager* manager, uint32_t intposId,
                                              const std::wstring& iniPath, std::wstring& separator,
                                              std::wstring& hiInfoMacro, std::wstring& shapeMacro, int& figDist,
                                              int& figLevel, int& figShape) {
  const std::wstring active = ini::GetPrivateProfileString(L"IntersControl", L"ActiveNoteEx", L"", iniPath);
  if (active.empty() || manager == nullptr) return false;
  PointPlace place;
  if (!Locate(*manager, intposId, place)) return false;
  int32_t type = 0, shape = 0;
  if (place.facility != nullptr) {
    type = place.facility->GetSubAttributeInt(L"ittype", 0);
    shape = place.facility->GetSubAttributeInt(L"shape", 0);
  } else {
    const CWeb* web = WebOfRoute(*manager, place.route);
    // Without a facility the type comes from the web of the route: disposal type 2 gives 1, any
    // other value or no web at all gives 2.
    type = web != nullptr && web->GetDisposalType() == 2 ? 1 : 2;
    shape = 1;  // a point without facility reads the keys of a round one here
  }
  int32_t level = place.point->GetSubAttributeInt(L"iphilevel", 0);
  // The stored levels are folded before they become part of a key: 2 and 3 share the entries of 1,
  // and 4 shares those of 0. Other values are used as they are.
  if (level == 2 || level == 3) level = 1;
  else if (level == 4) level = 0;
  // The active name is used as written: "01" names "IntersNotesEx01".
  const std::wstring section = L"IntersNotesEx" + active;
  const std::wstring sep = ini::GetPrivateProfileString(section, L"ShapeXText", L"", iniPath);
  if (!sep.empty()) separator = sep;
  // The current value doubles as the fallback. As an example of the keys, a facility with ittype 1
  // and shape 3 at a point with iphilevel 3 reads Type1Level1Fig, Type1Shape3Fig, Type1Level1Macro
  // and Type1Shape3Macro.
  figDist = ini::GetPrivateProfileInt(section, L"IntDistFig", figDist, iniPath);
  figLevel = ini::GetPrivateProfileInt(section, dw::FormatW(L"Type%dLevel%dFig", type, level), figLevel, iniPath);
  figShape = ini::GetPrivateProfileInt(section, dw::FormatW(L"Type%dShape%dFig", type, shape), figShape, iniPath);
  const std::wstring hi = ini::GetPrivateProfileString(section, dw::FormatW(L"Type%dLevel%dMacro", type, level), L"", iniPath);
  if (!hi.empty()) hiInfoMacro = hi;
  const std::wstring sh = ini::GetPrivateProfileString(section, dw::FormatW(L"Type%dShape%dMacro", type, shape), L"", iniPath);
  if (!sh.empty()) shapeMacro = sh;
  return true;
}

// parameter must point to a std::wstring with the ini path; the cast from void can't check that.
// Null, or a failed load, gives false with the item and m_separator unchanged.
bool XRCMacroIntpos::SetParameter(const CObjectManager* manager, uint32_t objectId, const void* parameter,
                                  XRCMacroItem& item) {
  std::wstring separator = L"x", hiInfo, shapeMacro;
  int figDist = 2, figLevel = 2, figShape = 2;
  const auto* iniPath = static_cast<const std::wstring*>(parameter);
  if (iniPath == nullptr || !LoadParameterFromInifile(manager, objectId, *iniPath, separator, hiInfo, shapeMacro,
                                                      figDist, figLevel, figShape)) {
    return false;
  }
  // Stored before the key is looked at, so it is kept even when the key turns out to have no
  // figure and the call returns false.
  m_separator = separator;
  const std::wstring& key = item.GetMacro();
  if (key == L"[M:INTDIST]" || key == L"[M:INTSPDIST]" || key == L"[M:INTEPDIST]") {
    item.SetRoundFig(figDist);
  } else if (key == L"[M:INTHIINFO]" || key == L"[M:INTHI]" || key == L"[M:INTINV]") {
    item.SetRoundFig(figLevel);
    // hiInfo starts out empty, so an ini file without this macro clears the item's default value;
    // shapeMacro below works the same way.
    if (key == L"[M:INTHIINFO]") item.SetDefaultValue(hiInfo);
  } else if (IsShapeKey(key)) {
    item.SetRoundFig(figShape);
    if (key == L"[M:INTSHAPE]") item.SetDefaultValue(shapeMacro);
  } else {
    return false;
  }
  // Replaces whatever mode the item had, so Rounded does call zun_round_double for it.
  item.SetRoundMode(0);
  return true;
}

// Fills items with the whole catalogue or leaves it empty: each failure returns 0 before the first
// row is added. A full list has 16 fixed rows, 29 cross-section rows and 2 closing rows, 47 in
// all. The separator comes from the ini file read here, not from m_separator.
int XRCMacroIntpos::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  items.clear();
  uint32_t routeId = 0, pointId = 0, nodeId = 0, facilityId = 0, sectionId = 0;
  std::wstring separator, hiInfo, shapeMacro;
  int figDist = 2, figLevel = 2, figShape = 2;
  if (argument != nullptr) {
    const CObjectManager* store = argument->GetObjMan();
    PointPlace place;
    if (store == nullptr || !Locate(*store, argument->GetPipeObjectId(), place)) return 0;
    pointId = argument->GetPipeObjectId();
    routeId = static_cast<uint32_t>(place.routeId);
    facilityId = static_cast<uint32_t>(place.facilityId);
    if (const auto* span = dynamic_cast<const CSpan*>(place.span)) nodeId = span->GetUpperNodeId();
    // For shape 0 the facility's inwidth holds the name of a section, not a number. The name leads
    // to a section record and its kind, the kind tells which container and which key attribute to
    // use, and that key gives sectionId. If the record is not found, sectionId stays 0 and the
    // list is still built.
    if (place.facility != nullptr && place.facility->GetSubAttributeInt(L"shape", 0) == 0) {
      std::wstring kindName;
      const uint32_t recordId = store->GetSectRecId(place.facility->GetSubAttribute(L"inwidth"), kindName, nullptr);
      const std::pair<const wchar_t*, std::pair<objectdata::OBJECTTYPE, const wchar_t*>> kinds[] = {
          {L"pipe", {objectdata::PIPE, L"pesectionkey"}}, {L"cbox", {objectdata::CBOX, L"cbsectionkey"}},
          {L"obox", {objectdata::OBOX, L"obsectionkey"}}, {L"ubox", {objectdata::UBOX, L"ubsectionkey"}}};
      // The fallback for any kind name that is not one of the four above, an empty one included.
      std::pair<objectdata::OBJECTTYPE, const wchar_t*> kind{objectdata::EGG, L"egsectionkey"};
      for (const auto& [name, k] : kinds)
        if (kindName == name) kind = k;
      if (const CPipeObject* record = Stored(*store, kind.first, static_cast<int32_t>(recordId)))
        sectionId = static_cast<uint32_t>(store->GetSectionId(record->GetSubAttribute(kind.second)));
    }
    // A failed load gives an empty list, so with an argument the catalogue depends on the ini file
    // having an active section.
    if (!LoadParameterFromInifile(store, pointId, argument->GetInifilePath(), separator, hiInfo, shapeMacro, figDist,
                                  figLevel, figShape)) {
      return 0;
    }
  }
  CDwkeeperResourceOverride guard;
  const std::wstring route = XRCMacroItem::GetDescFromRes(302), span = XRCMacroItem::GetDescFromRes(303),
                     manhole = XRCMacroItem::GetDescFromRes(304), facility = XRCMacroItem::GetDescFromRes(310);
  // The id ties a row to the record it describes and is 0 where there is none. Rows whose keys
  // SetParameter accepts take figDist, figLevel or figShape, the same choice SetParameter makes;
  // the rows it refuses get 4. Keep the two in step when a key is added.
  const auto add = [&](objectdata::OBJECTTYPE kind, const std::wstring& objectName, XRCMacroItem::DATATYPE type,
                       const wchar_t* attrib, const wchar_t* key, uint32_t desc, uint32_t id, int figure,
                       const std::wstring& defaultValue = {}, const std::wstring& strParam = {}) {
    XRCMacroItem item;
    item.Set(kMacro, type, kind, objectName, attrib, key, desc, id, 0, figure, defaultValue, L"", 0, strParam);
    items.push_back(std::move(item));
  };
  using objectdata::INTERS;
  using objectdata::INTPOS;
  add(objectdata::ROUTE, route, kText, L"routenum", L"[M:ROUTENUM]", 450, routeId, 4);
  add(objectdata::SPAN, span, kInt, L"ipspannum", L"[M:SPORDER]", 500, pointId, 4);
  add(objectdata::NODE, manhole, kText, L"mholeno", L"[M:MHOLENO]", 601, nodeId, 4);
  add(objectdata::NODE, manhole, kText, L"ndstationno", L"[M:STATIONNO]", 604, nodeId, 4);
  add(INTPOS, facility, kDouble, L"ipindist", L"[M:INTDIST]", 834, pointId, figDist);
  add(INTPOS, facility, kDouble, L"ipdist", L"[M:INTSPDIST]", 831, pointId, figDist);
  add(INTPOS, facility, kDouble, L"", L"[M:INTEPDIST]", 832, pointId, figDist);
  add(INTPOS, facility, kText, L"", L"[M:INTHIINFO]", 833, pointId, figLevel, hiInfo, separator);
  add(INTPOS, facility, kDouble, L"ipinhi", L"[M:INTHI]", 702, pointId, figLevel);
  add(INTPOS, facility, kDouble, L"ipinv", L"[M:INTINV]", 818, pointId, figLevel);
  add(INTERS, facility, kText, L"", L"[M:INTSHAPE]", 528, facilityId, figShape, shapeMacro, separator);
  add(INTERS, facility, kText, L"inwidth", L"[M:SECDISP]", 507, facilityId, 4);
  add(INTERS, facility, kText, L"inwidth", L"[M:INTSHAPEWIDM]", 850, facilityId, figShape);
  add(INTERS, facility, kText, L"inwidth", L"[M:INTSHAPEWIDMM]", 851, facilityId, figShape);
  add(INTERS, facility, kText, L"inheight", L"[M:INTSHAPEHIM]", 852, facilityId, figShape);
  add(INTERS, facility, kText, L"inheight", L"[M:INTSHAPEHIMM]", 853, facilityId, figShape);
  for (const DimensionRow& row : kDimensionRows) {
    const std::wstring key = row.key;
    if (key == L"[M:SECTEXT]") {
      // This row belongs to the section record, so it carries sectionId; the other rows of the
      // loop carry the facility's id.
      add(INTERS, facility, kText, L"sedrawmk", row.key, row.desc, sectionId, 4);
    } else {
      // Only keys that end in X] carry the separator: [M:SECHIX] gets it, [M:SECHI] an empty text.
      add(INTERS, facility, kDouble, L"", row.key, row.desc, facilityId, figShape, {},
          key.ends_with(L"X]") ? separator : std::wstring());
    }
  }
  add(INTERS, facility, kInt, L"itcol", L"[M:INTROW]", 711, facilityId, 4);
  add(INTERS, facility, kInt, L"itrow", L"[M:INTCOL]", 712, facilityId, 4);
  return static_cast<int>(items.size());
}

// Writes the value of one item for a stored CIntPos. False means the key doesn't apply to this
// point, a needed neighbour is missing, or the key is not handled here, as with [M:INTDIST] or
// [M:ROUTENUM]. True does not promise a new value: except for the cross-section keys, an empty
// result leaves the item's old value in place.
bool XRCMacroIntpos::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* /*manager*/,
                                       const CPipeObject* record, XRCMacroItem& item) const {
  const CObjectManager* store = argument != nullptr ? argument->GetObjMan() : nullptr;
  if (store == nullptr || dynamic_cast<const CIntPos*>(record) == nullptr) return false;
  PointPlace place;
  if (!Locate(*store, static_cast<uint32_t>(record->GetObjectId()), place)) return false;
  // Stays 0 for a point without a facility, which therefore takes its section from the span.
  // LoadParameterFromInifile uses shape 1 for the same point, but only to choose the ini keys.
  int32_t shape = 0;
  if (place.facility != nullptr) {
    shape = place.facility->GetSubAttributeInt(L"shape", 0);
  } else if (WebOfRoute(*store, place.route) == nullptr) {
    // With no facility, the point must at least lead to a web through its route, even though the
    // web's data is not used below.
    return false;
  }
  std::wstring sectionName;
  double bottomWall = 0.0;
  if (shape == 0) {
    sectionName = place.facility != nullptr ? place.facility->GetSubAttribute(L"inwidth")
                                            : (place.span != nullptr ? place.span->GetSubAttribute(L"spsecrecname")
                                                                     : std::wstring());
    if (!sectionName.empty()) {
      std::wstring kindName;
      // Reset on failure, so that a section that can't be found adds nothing to [M:INTINV].
      if (!store->GetPipeInfo(sectionName, nullptr, nullptr, nullptr, &bottomWall, nullptr, kindName)) bottomWall = 0.0;
    }
  }
  const std::wstring& key = item.GetMacro();
  std::wstring text;
  if (key == L"[M:MHOLENO]" || key == L"[M:STATIONNO]") {
    if (place.node == nullptr) return false;
    text = place.node->GetSubAttribute(item.GetAttrib());
  } else if (key == L"[M:INTEPDIST]") {
    if (place.span == nullptr) return false;
    // The rest of the span beyond the point: a splength of 30 and an ipdist of 12.5 leave 17.5,
    // written as 17.50 with figure 2. A missing attribute counts as 0.
    text = Rounded(place.span->GetSubAttributeDouble(L"splength", 0.0) - record->GetSubAttributeDouble(L"ipdist", 0.0),
                   item);
  } else if (key == L"[M:INTHIINFO]" || key == L"[M:INTSHAPE]") {
    std::wstring note;
    // The item's default value is the macro text to expand, as SetParameter or get_uiinfo put it
    // there. The facility id is 0 for a point without one.
    if (!XRCMacroManager::ResolveIntersMacro(store, argument->GetInifilePath(), item.GetDefaultValue(),
                                             static_cast<uint32_t>(record->GetObjectId()),
                                             static_cast<uint32_t>(place.facilityId), note)) {
      return false;
    }
    if (!note.empty()) item.SetValue(note);
    return true;
  } else if (key == L"[M:INTINV]") {
    // The section's bottom wall is added to the stored level: 10.2 and 0.05 give 10.25. For shapes
    // other than 0 the wall is 0 and the stored level is used alone.
    text = Rounded(record->GetSubAttributeDouble(L"ipinv", 0.0) + bottomWall, item);
  } else if (key == L"[M:SECDISP]") {
    if (shape != 0) return false;
    text = sectionName;
  } else if (key == L"[M:INTSHAPEWIDM]" || key == L"[M:INTSHAPEWIDMM]") {
    // The reverse of [M:SECDISP]: only for shapes other than 0 is inwidth a number. The MM key
    // multiplies it by 1000, so 0.9 becomes 900.
    if (shape == 0 || place.facility == nullptr) return false;
    const double factor = key == L"[M:INTSHAPEWIDMM]" ? 1000.0 : 1.0;
    text = Rounded(place.facility->GetSubAttributeDouble(L"inwidth", 0.0) * factor, item);
  } else if (key == L"[M:INTSHAPEHIM]" || key == L"[M:INTSHAPEHIMM]") {
    // Height is given for shape 3 only; other shapes are refused even if they have an inheight.
    if (shape != 3 || place.facility == nullptr) return false;
    const double factor = key == L"[M:INTSHAPEHIMM]" ? 1000.0 : 1.0;
    text = Rounded(place.facility->GetSubAttributeDouble(L"inheight", 0.0) * factor, item);
  } else if (IsDimensionKey(key)) {
    if (shape != 0) return false;
    std::wstring out;
    // Uses the separator stored by the last SetParameter call on this object, and the figure held
    // by the item. The result is set even when it is empty, unlike the shared ending below.
    if (!XRCMacroManager::ResolveSectionMacro(store, key, sectionName, item.GetRoundFig(), m_separator, out)) return false;
    item.SetValue(out);
    return true;
  } else if (key == L"[M:INTROW]" || key == L"[M:INTCOL]") {
    text = place.facility == nullptr
               ? std::wstring(L"1")
               : dw::FormatW(L"%d", place.facility->GetSubAttributeInt(key == L"[M:INTROW]" ? L"itcol" : L"itrow", 0));
  } else {
    return false;
  }
  // An attribute that is there but empty, such as a node without a number, keeps the item's
  // earlier value and still counts as resolved.
  if (!text.empty()) item.SetValue(text);
  return true;
}
