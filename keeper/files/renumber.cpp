/*
 * Gives the records of a store new ids and rewrites their references, driven by a table that
 * lists, per kind, the reference fields and sub-attribute keys. Run first collects the records and
 * their old ids, then plans the changes, applies them, and finally rebuilds the id list and moves
 * the counter. Own ids and references share one old-to-new map, so both receive the same number
 * whichever is met first. The plan holds borrowed record pointers, which must stay valid until it
 * has been applied.
 */
#include "keeper/files/renumber.h"

#include <array>
#include <cwchar>

#include "base/app/user_interface.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

constexpr uint32_t kIdsUnknownRecord = 220;  // "Objects that do not correspond to ... %d exists."
constexpr uint32_t kIdsNoStore = 221;        // "Data management module has not been set."
constexpr uint32_t kIdsMapFailed = 222;      // "Fails to build maps for reclassified ID."
constexpr uint32_t kIdsRecordFailed = 223;   // "%s の ID=%d が振り替えに失敗しました。"

// One reference field, reached through plain function pointers that take the base class. The
// accessors cast to the concrete class without a check, so a Field may only be used on records of
// the kind whose rule holds it.
struct Field {
  const wchar_t* name;
  int32_t (*get)(const CPipeObject&);
  void (*set)(CPipeObject&, int32_t);
  bool keepZero;  // a 0 means "none" here and stays 0
};

// The flag is kept apart from the lists because a kind without references still needs a new id. A
// kind the table never mentions keeps known at false, and one record of it makes the whole pass
// fail.
struct RenumberRule {
  bool known = false;
  const char* label = nullptr;  // the group label the message names instead of the class
  std::vector<Field> fields;
  std::vector<const wchar_t*> subKeys;
};

// Builds a Field from a class, an attribute name and its accessors. The name becomes a wide string
// for the dangling list, and the new value is cast to the getter's return type before it reaches
// the setter, so classes that keep ids in different integer types can share one table.
#define DW_REF(Cls, attr, Get, Set)                                                                  \
  Field {                                                                                           \
    L## #attr, [](const CPipeObject& r) { return static_cast<int32_t>(static_cast<const Cls&>(r).Get()); }, \
        [](CPipeObject& r, int32_t v) {                                                             \
          using Arg = decltype(static_cast<const Cls&>(r).Get());                                   \
          static_cast<Cls&>(r).Set(static_cast<Arg>(v));                                            \
        },                                                                                          \
        false                                                                                       \
  }

// The table is built once, on the first call, and is indexed by kind number. Changes keep only a
// kind and a field index, so the order of fields in a rule must not vary between planning and
// applying.
const std::array<RenumberRule, dw::kStoredKindCount>& Rules() {
  static const std::array<RenumberRule, dw::kStoredKindCount> rules = [] {
    std::array<RenumberRule, dw::kStoredKindCount> r{};
    // Registers a kind that gets a new id but has no references to rewrite; it leaves any fields
    // and keys already set alone.
    auto own = [&](int32_t kind, const char* label = nullptr) {
      r[kind].known = true;
      r[kind].label = label;
    };
    // Registers a kind with its references. The label stays null, so a failure message names the
    // record's runtime class.
    auto set = [&](int32_t kind, std::vector<Field> fields, std::vector<const wchar_t*> keys) {
      r[kind].known = true;
      r[kind].fields = std::move(fields);
      r[kind].subKeys = std::move(keys);
    };
    using namespace objectdata;
    set(PROJECT, {}, {L"activweb"});
    set(NODE, {}, {L"divownerid", L"manholecapid"});
    set(WEB, {}, {L"webcurrentrouteid"});
    {
      // Without keepZero, a connect id of 0 would be treated like a reference to a missing record
      // and get a fresh number, turning "none" into a link that leads nowhere.
      Field connect = DW_REF(CRoute, connectid, GetConnectId, SetConnectId);
      connect.keepZero = true;
      set(ROUTE, {DW_REF(CRoute, webid, GetWebId, SetWebId), connect}, {});
    }
    set(SPAN,
        {DW_REF(CSpan, uppernode, GetUpperNodeId, SetUpperNodeId), DW_REF(CSpan, lowernode, GetLowerNodeId, SetLowerNodeId),
         DW_REF(CSpan, routeid, GetRouteId, SetRouteId)},
        {});
    set(INTERS, {}, {L"itsecrecid"});
    set(INTPOS, {DW_REF(CIntPos, obj1id, GetObj1Id, SetObj1Id), DW_REF(CIntPos, obj2id, GetObj2Id, SetObj2Id)},
        {L"ipspanid"});
    set(GLCHANGE, {DW_REF(CGlChange, glrouteid, GetRouteId, SetRouteId)}, {L"glspanid", L"glglid"});
    set(LATERAL, {DW_REF(CLateral, larouteid, GetRouteId, SetRouteId)}, {L"laspanid", L"launitid"});
    set(VJOINT, {DW_REF(CVjoint, vjrouteid, GetRouteId, SetRouteId)}, {L"vjspid", L"vjinletid"});
    set(ATTUSER, {DW_REF(CAttuser, aulaid, GetAboxId, SetAboxId)}, {});
    set(SECVALVE, {}, {L"svspid"});
    set(OHAUL, {}, {L"ohspid"});
    set(NODEUNIT, {DW_REF(CNodeunit, nunode, GetNodeId, SetNodeId)}, {L"nuownspid"});
    set(DIVSPANREC, {DW_REF(CDivideSpanRec, dswebid, GetWebId, SetWebId)}, {});
    set(SUBSECREC, {DW_REF(CSubSecRec, sbwebid, GetWebId, SetWebId)}, {});
    set(AREAINQ, {DW_REF(CAreaInq, arrouteid, GetRouteId, SetRouteId)}, {L"arspanid"});
    set(AREAOUTQ, {DW_REF(CAreaOutq, aorouteid, GetRouteId, SetRouteId)}, {L"aospanid"});
    set(FIXINQ, {DW_REF(CFixInq, fxrouteid, GetRouteId, SetRouteId)}, {L"fxspanid"});
    set(MOUNTINQ, {DW_REF(CMountInq, mtrouteid, GetRouteId, SetRouteId)}, {L"mtspanid"});
    set(OUTQ, {DW_REF(COutq, oqrouteid, GetRouteId, SetRouteId)}, {L"oqspanid"});
    // Every save writes interceptor inflows, so a pass that stopped at them would leave a
    // project that can never be renumbered: their node reference is rewritten like the others.
    set(ICPINQ, {DW_REF(CIcpInq, icnodeid, GetNodeID, SetNodeID)}, {});
    set(AREASET, {DW_REF(CAreaSet, asspanid, GetSpanId, SetSpanId)}, {});
    set(AREATSET, {DW_REF(CAreatset, atspanid, GetSpanId, SetSpanId)}, {});
    set(INAREASET, {DW_REF(CInareaset, iasareainid, GetAreaInqId, SetAreaInqId)}, {});
    set(OUTAREASET, {DW_REF(COutareaset, oasareaoutid, GetAreaOutqId, SetAreaOutqId)}, {});
    set(CALCFIG, {DW_REF(CCalcfig, cfwebid, GetWebId, SetWebId)}, {});
    set(DRAWFIG, {DW_REF(CDrawfig, dfwebid, GetWebId, SetWebId)}, {});
    set(SHEETFIG, {DW_REF(CSheetfig, sfwebid, GetWebId, SetWebId)}, {});
    set(PROFILEAREA, {DW_REF(CProfilearea, parangid, GetRangeId, SetRangeId)},
        {L"pareawebid", L"pareastrouteid", L"pareaendrouteid"});
    set(PROFILELAYOUT, {DW_REF(CProfilelayout, plrangid, GetRangeId, SetRangeId)}, {L"ploutstspid", L"ploutendspid"});
    set(SHEETAREA, {DW_REF(CSheetarea, sarangid, GetRangeId, SetRangeId)},
        {L"sareawebid", L"sareastrouteid", L"sareaendrouteid"});
    set(SPDXFIN, {DW_REF(CSpdxfin, sdiwebid, GetWebId, SetWebId)}, {L"sdispanid"});
    set(DRAWBELTTX, {DW_REF(CDrawbelttx, dbtwebid, GetWebId, SetWebId)}, {L"dbtspanid"});
    set(RETAINAUTO, {DW_REF(CRetainauto, rawebid, GetWebId, SetWebId)}, {});
    set(TIMBERAUTO, {DW_REF(CTimberauto, tawebid, GetWebId, SetWebId)}, {});
    set(FOUNSECAUTO, {DW_REF(CFounsecauto, fsawebid, GetWebId, SetWebId)}, {});
    set(FOUNCOVAUTO, {DW_REF(CFouncovauto, fcawebid, GetWebId, SetWebId)}, {});
    set(GEOMETRY, {DW_REF(CGeometry, gmobjid, GetGmobjId, SetGmobjId)}, {});
    set(EXECDIVIDE, {DW_REF(CExecdivide, execid, GetExecId, SetExecId)},
        {L"execwebid", L"execrouteid", L"execaspid", L"execroadid", L"execspanid", L"execuppernodeid",
         L"execlowernodeid"});
    set(LCARRY, {DW_REF(CLcarry, lcarryexecid, GetExecId, SetExecId)},
        {L"lcrywebid", L"lcryuprouteid", L"lcrylorouteid", L"lcrymidrouteid"});
    for (int32_t kind : {LAUNIT, VACUNIT, ATTBOX, ATTBOXVU, SECTION, MANHOLE, RATIOSET, PROFILEARANG}) own(kind);
    for (int32_t kind : {PIPE, CBOX, OBOX, UBOX, EGG, SECGROUP, SECGROUPREC}) own(kind, "SectionDb");
    // The loop runs over consecutive kind numbers, so a kind inserted in this range becomes known
    // without any references. AREATSET already has its rule above; skipping it keeps the label
    // off, so messages go on naming its class.
    for (int32_t kind = SVPERAREA; kind <= RURAL; ++kind)
      if (kind != AREATSET) own(kind, "Functions");
    for (int32_t kind : {EXECUTION, RETAIN, TIMBER, FOUNDATION}) own(kind, "Execs");
    for (int32_t kind = DRAWFORMDAT; kind <= DRAWINTEXTDAT; ++kind) own(kind, "ProfileAtts");
    own(SHEETARANG, "ProfileAtts");
    for (int32_t kind : {EXEC, ROADCODE, ASPCODE, EXECREPORT, MANHOLECAPCODE}) own(kind, "Volcs");
    return r;
  }();
  return rules;
}

#undef DW_REF

// Widens char by char without a code page, which is right for ASCII text such as the labels and
// class names passed here.
std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// Leading blanks, an optional sign, then decimal digits; 0 when there are none.
int32_t RenumberLeadingInteger(const std::wstring& text) {
  // Text after the digits is ignored: " -12abc" gives -12, and "abc" gives 0, which the caller
  // takes as no reference.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    // Stopping at the first value above the limit keeps the 64-bit sum from overflowing however
    // long the text is. "3000000000" ends as 2147483647, and with a minus sign as -2147483647.
    if (value > INT32_MAX) break;
  }
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

CRenumber::CRenumber(CObjectManager* store) : m_pObjectManager(store) {}

CRenumber::~CRenumber() = default;

// The order matters: ReSetId needs the map of old ids, the id list can be rebuilt only once the
// records carry their new ids, and the counter takes the last number that planning issued. Each
// failure returns before the store is changed.
bool CRenumber::Run(std::wstring& message) {
  if (m_pObjectManager == nullptr) {
    message = dw::xml::LoadFileString(kIdsNoStore);
    return false;
  }
  if (!CreateUsedIdMap()) {
    message = dw::xml::LoadFileString(kIdsMapFailed);
    return false;
  }
  if (!ReSetId(message)) return false;
  m_pObjectManager->ResetObjectIdList();
  SetMaxId();
  return true;
}

// The counting pass only sizes the two containers. The visiting order of the second pass decides
// which record gets which number, so changing kStorePassOrder changes the resulting ids. m_nLastId
// is not reset, so another Run on the same object continues after the last number issued.
bool CRenumber::CreateUsedIdMap() {
  m_listObject.clear();
  m_mapId.clear();
  std::size_t count = 0;
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind) count += m_pObjectManager->GetContainer(kind)->GetCount();
  m_listObject.reserve(count);
  m_mapId.reserve(count);
  for (int32_t kind : dw::kStorePassOrder) {
    for (const auto& record : m_pObjectManager->GetContainer(kind)->GetObjectList()) {
      m_listObject.emplace_back(kind, record.get());
      // The value 0 marks an old id that has no new number yet. It can't be mistaken for a real
      // one, because numbering starts at 1.
      m_mapId.emplace(dw::ObjectIdOf(*record), 0);
      dw::KeepWindowAnswering();
    }
  }
  return true;
}

// Skips every number that is an old id. With old ids 1, 2 and 5 the calls return 3, 4, 6, 7 and so
// on. New numbers need no entry in the map to stay distinct, since the counter only grows.
int32_t CRenumber::GetNoUsedId() {
  do {
    ++m_nLastId;
  } while (m_mapId.count(m_nLastId) != 0);
  return m_nLastId;
}

// Gives an old id its new number, drawing one at the first meeting. If record 10 refers to 20
// before record 20 is visited, the reference draws the number for 20, and record 20 later receives
// that same number from the map.
int32_t CRenumber::MapId(int32_t oldId, int32_t recordId, const wchar_t* name) {
  auto it = m_mapId.find(oldId);
  if (it == m_mapId.end()) {
    // The missing id is not added to the map, so a second reference to it draws another number. A
    // 0 comes here too when no record has that id and the caller did not skip it.
    m_dangling.emplace_back(recordId, name);
    return GetNoUsedId();
  }
  if (it->second == 0) it->second = GetNoUsedId();
  return it->second;
}

bool CRenumber::RenumberSubAtt(CPipeObject* record, const wchar_t* key) {
  const int32_t value = RenumberLeadingInteger(record->GetSubAttribute(key));
  if (value == 0) return true;
  // The caller plans the record's own id first, so the last change belongs to this record and
  // carries its kind. Applying a sub-attribute uses only the key, not the kind.
  const int32_t kind = m_changes.empty() ? 0 : m_changes.back().kind;
  m_changes.push_back({record, kind, -2, key, MapId(value, dw::ObjectIdOf(*record), key)});
  return true;
}

bool CRenumber::ReSetId(std::wstring& message) {
  const auto& rules = Rules();
  m_changes.clear();
  m_changes.reserve(m_listObject.size() * 2);
  m_dangling.clear();
  // A record without a rule stops the pass before anything is issued or changed.
  for (const auto& [kind, record] : m_listObject) {
    if (!rules[kind].known) {
      message = dw::xml::FormatFileString(kIdsUnknownRecord, {std::to_wstring(dw::ObjectIdOf(*record))});
      return false;
    }
  }
  // Nothing has been applied while planning runs, so dropping the plan is enough to leave the
  // store as it was.
  auto fail = [&] {
    m_changes.clear();
    return false;
  };

  for (const auto& [kind, record] : m_listObject) {
    const int32_t oldId = dw::ObjectIdOf(*record);
    const RenumberRule& rule = rules[kind];
    // The map was filled from the same list of records, so a miss means that the record's id has
    // changed since then.
    auto own = m_mapId.find(oldId);
    if (own == m_mapId.end()) {
      // The message is made only here: formatting it for every record cost a fifth of an open.
      const std::wstring name = rule.label ? Widen(rule.label) : Widen(record->GetRuntimeClass()->m_lpszClassName);
      message = dw::xml::FormatFileString(kIdsRecordFailed, {name, std::to_wstring(oldId)});
      return fail();
    }
    int32_t newId = 0;
    // The project record draws its number without asking the map, then stores it there, so
    // references met later follow it.
    if (kind == objectdata::PROJECT) {
      newId = GetNoUsedId();
      own->second = newId;
    } else {
      newId = MapId(oldId, oldId, L"id");
    }
    // This entry must come before the sub-attributes, because RenumberSubAtt reads the kind from
    // the last change.
    m_changes.push_back({record, kind, -1, nullptr, newId});
    // The getters still return old ids here. A span with upper node 10 and lower node 11 plans two
    // changes, each holding the new number the map gives for that old id.
    for (std::size_t f = 0; f < rule.fields.size(); ++f) {
      const Field& field = rule.fields[f];
      const int32_t value = field.get(*record);
      if (value == 0 && field.keepZero) continue;
      m_changes.push_back({record, kind, static_cast<int16_t>(f), nullptr, MapId(value, oldId, field.name)});
    }
    for (const wchar_t* key : rule.subKeys) RenumberSubAtt(record, key);
    dw::KeepWindowAnswering();
  }

  // Every change is known: apply them all.
  for (const Change& change : m_changes) {
    // Every value was worked out from old ids during planning, so a record changed early in this
    // loop can't disturb the lookup for a later one.
    dw::KeepWindowAnswering();
    if (change.field == -1) {
      change.record->SetObjectId(static_cast<uint32_t>(change.value));
    } else if (change.field >= 0) {
      // The kind selects the rule whose setter casts to this record's class; the index is the one
      // stored while planning.
      rules[change.kind].fields[static_cast<std::size_t>(change.field)].set(*change.record, change.value);
    } else {
      change.record->WriteSubAttributeInt(change.key, change.value);
    }
  }
  // The plan can hold several entries per record, so its memory is offered back at once. The
  // dangling references stay readable until the next ReSetId.
  m_changes.clear();
  m_changes.shrink_to_fit();
  return true;
}

// The last number issued is also the highest, counting those given to dangling references, so no
// renumbered record has an id above the store's counter.
void CRenumber::SetMaxId() { m_pObjectManager->SetCurrentObjectId(m_nLastId); }
