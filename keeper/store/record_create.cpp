// Creation of the stored kinds: the next id, the record with the references the caller names,
// the kind's defaults overlaid by the caller's pairs, and for four kinds the records that always
// accompany them. The simple kinds are generated in the class declaration from the kind table;
// this file holds the kinds with references of their own, the companions, the pen records by
// type and the replacement of the defaults manager.
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace {

const dw::KeyValueArray kNoAttributes;

// The id form of a create: the id through newId when the record was made.
bool IdResult(const CPipeObject* record, int32_t* newId) {
  if (record == nullptr) return false;
  if (newId != nullptr) *newId = dw::ObjectIdOf(*record);
  return true;
}

// The defaults of the kind where the manager keeps them, or null when there are none. Without
// an installed manager no kind has defaults, so every create fails as for a kind without them.
const dw::CAttributeMap* KindDefaults(int32_t kind) {
  return gpObDefManager == nullptr ? nullptr : gpObDefManager->FindDefValue(objectdata::Type2Name(kind));
}

// The same read into the map (emptied when there are none); false when there are none.
bool ReadKindDefaults(int32_t kind, dw::CAttributeMap& defaults) {
  const dw::CAttributeMap* found = KindDefaults(kind);
  if (found == nullptr) {
    defaults.RemoveAll();
    return false;
  }
  defaults = *found;
  return true;
}

// Steps 3 to 5 of a create, the same for every kind: store the new record under its id (a
// refused record is freed here), then the kind's defaults overlaid by the caller's pairs. The
// per-kind creates only make the record of their class; keeping the rest out of the templates
// makes it one function instead of one per kind.
CPipeObject* StoreCreated(dw::CObjectContainer& db, int32_t id, std::unique_ptr<CPipeObject> record,
                          const dw::KeyValueArray& attributes) {
  CPipeObject* stored = record.get();
  if (!db.AddCreatedRecord(id, stored)) return nullptr;
  record.release();  // the container's now
  // The defaults are read in place: the record takes a share of their storage or a block of its
  // own, as from a copy of them.
  const dw::CAttributeMap* defaults = KindDefaults(db.GetKind());
  if (defaults == nullptr) return nullptr;  // stays stored, without attributes
  stored->SetSubAttribute(*defaults, attributes);
  return stored;
}

// The same for a create from an attribute map: the map's values over the defaults; the id, or 0.
uint32_t StoreCreatedFromMap(dw::CObjectContainer& db, int32_t id, std::unique_ptr<CPipeObject> record,
                             const dw::CAttributeMap& attributeMap) {
  CPipeObject* stored = record.get();
  if (!db.AddCreatedRecord(id, stored)) return 0;
  record.release();
  dw::CAttributeMap values;
  if (!ReadKindDefaults(db.GetKind(), values)) return 0;
  for (const auto& [name, value] : attributeMap) values.SetAt(name, value);
  stored->SetSubAttribute(values);
  return static_cast<uint32_t>(id);
}

}  // namespace

template <class T, class... References>
T* CObjectManager::CreateRecord(CObjectDataBase<T>& db, const dw::KeyValueArray& attributes,
                                References... references) {
  const int32_t id = IssueObjectId();
  std::unique_ptr<CPipeObject> record(new T(static_cast<uint32_t>(id), references...));
  return static_cast<T*>(StoreCreated(db, id, std::move(record), attributes));
}

template <class T>
uint32_t CObjectManager::CreateFromMap(CObjectDataBase<T>& db, const dw::CAttributeMap& attributeMap) {
  const int32_t id = IssueObjectId();
  return StoreCreatedFromMap(db, id, std::unique_ptr<CPipeObject>(new T(static_cast<uint32_t>(id))), attributeMap);
}

bool CObjectManager::ReadDefaults(int32_t kind, dw::CAttributeMap& defaults) {
  return ReadKindDefaults(kind, defaults);
}

// ---- the kinds without references of their own, from the kind table ----

#define DW_KEEPER_DEFINE_PLAIN(Kind)                                                          \
  bool CObjectManager::Create##Kind(const dw::KeyValueArray& attributes, int32_t* newId) {   \
    return IdResult(CreateRecord(m_db##Kind, attributes), newId);                            \
  }                                                                                          \
  C##Kind* CObjectManager::Create##Kind(const dw::KeyValueArray& attributes) {               \
    return CreateRecord(m_db##Kind, attributes);                                             \
  }
#define DW_KEEPER_DEFINE_FORMAT(Kind)                                               \
  DW_KEEPER_DEFINE_PLAIN(Kind)                                                      \
  uint32_t CObjectManager::Create##Kind(const dw::CAttributeMap& attributeMap) {    \
    return CreateFromMap(m_db##Kind, attributeMap);                                 \
  }
#define DW_KEEPER_DEFINE_PARENT(Kind)                                                                         \
  bool CObjectManager::Create##Kind(int32_t parentId, const dw::KeyValueArray& attributes, int32_t* newId) { \
    return IdResult(CreateRecord(m_db##Kind, attributes, parentId), newId);                                  \
  }                                                                                                          \
  C##Kind* CObjectManager::Create##Kind(int32_t parentId, const dw::KeyValueArray& attributes) {             \
    return CreateRecord(m_db##Kind, attributes, parentId);                                                   \
  }

DW_KEEPER_CREATE_PLAIN(DW_KEEPER_DEFINE_PLAIN)
DW_KEEPER_CREATE_FORMAT(DW_KEEPER_DEFINE_FORMAT)
DW_KEEPER_CREATE_PARENT(DW_KEEPER_DEFINE_PARENT)
DW_KEEPER_CREATE_LATER_PLAIN(DW_KEEPER_DEFINE_PLAIN)
DW_KEEPER_CREATE_LATER_PARENT(DW_KEEPER_DEFINE_PARENT)

#undef DW_KEEPER_DEFINE_PLAIN
#undef DW_KEEPER_DEFINE_FORMAT
#undef DW_KEEPER_DEFINE_PARENT

// ---- span ----

bool CObjectManager::CreateSpan(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                                const dw::KeyValueArray& attributes, int32_t* newId) {
  CSpan* span = CreateRecord(m_dbSpan, attributes, upperNodeId, lowerNodeId, routeId);
  if (!IdResult(span, newId)) return false;
  return CreateAreaSet(dw::ObjectIdOf(*span), kNoAttributes) != nullptr;
}

CSpan* CObjectManager::CreateSpan(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                                  const dw::KeyValueArray& attributes) {
  CSpan* span = CreateRecord(m_dbSpan, attributes, upperNodeId, lowerNodeId, routeId);
  if (span == nullptr) return nullptr;
  return CreateAreaSet(dw::ObjectIdOf(*span), kNoAttributes) != nullptr ? span : nullptr;
}

bool CObjectManager::CreateSpanNoarea(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                                      const dw::KeyValueArray& attributes, int32_t* newId) {
  return IdResult(CreateRecord(m_dbSpan, attributes, upperNodeId, lowerNodeId, routeId), newId);
}

CSpan* CObjectManager::CreateSpanNoarea(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                                        const dw::KeyValueArray& attributes) {
  return CreateRecord(m_dbSpan, attributes, upperNodeId, lowerNodeId, routeId);
}

// ---- route, section, intersection point ----

bool CObjectManager::CreateRoute(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes,
                                 int32_t* newId) {
  return IdResult(CreateRecord(m_dbRoute, attributes, webId, connectId), newId);
}

CRoute* CObjectManager::CreateRoute(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes) {
  return CreateRecord(m_dbRoute, attributes, webId, connectId);
}

bool CObjectManager::CreateSection(int32_t sectionType, const dw::KeyValueArray& attributes, int32_t* newId) {
  return IdResult(CreateRecord(m_dbSection, attributes, sectionType), newId);
}

CSection* CObjectManager::CreateSection(int32_t sectionType, const dw::KeyValueArray& attributes) {
  return CreateRecord(m_dbSection, attributes, sectionType);
}

bool CObjectManager::CreateIntPos(int32_t obj1Id, int32_t obj2Id, const dw::KeyValueArray& attributes,
                                  int32_t* newId) {
  return IdResult(CreateRecord(m_dbIntPos, attributes, obj1Id, obj2Id), newId);
}

CIntPos* CObjectManager::CreateIntPos(int32_t obj1Id, int32_t obj2Id, const dw::KeyValueArray& attributes) {
  return CreateRecord(m_dbIntPos, attributes, obj1Id, obj2Id);
}

// ---- web and its three figure records ----

bool CObjectManager::CreateWeb(int32_t disposalType, const dw::KeyValueArray& attributes, int32_t* newId) {
  CWeb* web = CreateWeb(disposalType, attributes);
  return IdResult(web, newId);
}

CWeb* CObjectManager::CreateWeb(int32_t disposalType, const dw::KeyValueArray& attributes) {
  CWeb* web = CreateRecord(m_dbWeb, attributes, disposalType);
  if (web == nullptr) return nullptr;
  const int32_t webId = dw::ObjectIdOf(*web);
  if (CreateCalcfig(webId, kNoAttributes) == nullptr) return nullptr;
  if (CreateDrawfig(webId, kNoAttributes) == nullptr) return nullptr;
  if (CreateSheetfig(webId, kNoAttributes) == nullptr) return nullptr;
  return web;
}

// ---- inflows and outflows with their area sets ----

bool CObjectManager::CreateAreaInq(int32_t routeId, const dw::KeyValueArray& attributes, int32_t* newId) {
  CAreaInq* inflow = CreateRecord(m_dbAreaInq, attributes, routeId);
  if (!IdResult(inflow, newId)) return false;
  return CreateInareaset(dw::ObjectIdOf(*inflow), kNoAttributes) != nullptr;
}

CAreaInq* CObjectManager::CreateAreaInq(int32_t routeId, const dw::KeyValueArray& attributes) {
  CAreaInq* inflow = CreateRecord(m_dbAreaInq, attributes, routeId);
  if (inflow == nullptr) return nullptr;
  return CreateInareaset(dw::ObjectIdOf(*inflow), kNoAttributes) != nullptr ? inflow : nullptr;
}

bool CObjectManager::CreateAreaOutq(int32_t routeId, const dw::KeyValueArray& attributes, int32_t* newId) {
  CAreaOutq* outflow = CreateRecord(m_dbAreaOutq, attributes, routeId);
  if (!IdResult(outflow, newId)) return false;
  return CreateOutareaset(dw::ObjectIdOf(*outflow), kNoAttributes) != nullptr;
}

CAreaOutq* CObjectManager::CreateAreaOutq(int32_t routeId, const dw::KeyValueArray& attributes) {
  CAreaOutq* outflow = CreateRecord(m_dbAreaOutq, attributes, routeId);
  if (outflow == nullptr) return nullptr;
  return CreateOutareaset(dw::ObjectIdOf(*outflow), kNoAttributes) != nullptr ? outflow : nullptr;
}

// ---- pen records by type ----

uint32_t CObjectManager::CreateDrawpendat(int32_t type, dw::CAttributeMap& attributeMap) {
  // A pen type's order number is the type number itself.
  attributeMap.SetAt(L"dpdtype", dw::FormatW(L"%d", type));
  attributeMap.SetAt(L"order", dw::FormatW(L"%d", type));
  return CreateDrawpendat(static_cast<const dw::CAttributeMap&>(attributeMap));
}

bool CObjectManager::CreateDrawpendat(int32_t firstType, int32_t lastType, dw::CAttributeMap& attributeMap,
                                      std::map<int32_t, int32_t>& typeIds) {
  bool created = false;
  for (int64_t type = firstType; type <= lastType; ++type) {
    const uint32_t id = CreateDrawpendat(static_cast<int32_t>(type), attributeMap);
    typeIds[static_cast<int32_t>(type)] = static_cast<int32_t>(id);
    if (id != 0) created = true;
  }
  return created;
}

// ---- defaults manager ----

void CObjectManager::ReSetDefManager(CObDefManager* manager) {
  if (manager == gpObDefManager) return;
  delete gpObDefManager;
  gpObDefManager = manager;
}
