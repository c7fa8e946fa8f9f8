#pragma once
// CObjectManager: the object store of one open data file (a project, a pipe-section or manhole
// catalogue, or a drawing format). It holds one container per object kind (93), one id counter
// for all kinds, the header record of the file and a few settings, and groups changes into
// nested transactions. Programs either own a store (and replace it on every open and new
// document) or derive their document from it.
//
// Areas of the class, each in its own source file:
//   store/object_manager.cpp   construction, clearing, settings
//   store/store_passes.cpp     ids and whole-store passes
//   store/transactions.cpp     nested transactions
//   store/record_create.cpp    creation of the kinds 0 to 68 with defaults and companions
//   store/kind_members.cpp     the per-kind members generated from the kind table
//   store/id_lists.cpp         id lists, object lists and lookups by key
//   store/record_access.cpp    reading and updating stored records, route navigation, defaults
//   network/*.cpp              the network graph operations the store uses
//
// Records that the store hands out as its own (Get<Kind>ObjectOriginal, object lists,
// GetAllObject) stay valid until the record is freed: a removed record at the next outermost
// commit or clearing, every live record at an outermost abort, everything when the store is
// destroyed. Copies (Get<Kind>Object) belong to the caller.
//
// The store has no lock: it is used from one thread at a time.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "base/app/runtime_class.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/kind_table.h"
#include "keeper/store/object_database.h"
#include "keeper/store/store_types.h"
#include "records/base/attribute_map.h"
#include "records/base/file_profile.h"
#include "records/base/key_value.h"
#include "records/kinds/record_classes.h"

class CObDefManager;
namespace dw {
class CEncodedWriter;
}

// ---- per-kind members generated from the kind table (defined in kind_members.cpp) ---------
#define DW_KEEPER_DB_MEMBERS(num, Kind, copy, orig, set)                      \
  CObjectDataBase<C##Kind>& Get##Kind##Db() { return m_db##Kind; }             \
  const CObjectDataBase<C##Kind>& Get##Kind##Db() const { return m_db##Kind; }

// A new heap copy of the stored record with the id (the caller owns it), or null.
#define DW_KEEPER_COPY_1(Kind) std::unique_ptr<C##Kind> Get##Kind##Object(int32_t id) const;
#define DW_KEEPER_COPY_0(Kind)

// The stored record with the id (the store owns it), or null.
#define DW_KEEPER_ORIGINAL_1(Kind) C##Kind* Get##Kind##ObjectOriginal(int32_t id);
#define DW_KEEPER_ORIGINAL_2(Kind) \
  DW_KEEPER_ORIGINAL_1(Kind)       \
  const C##Kind* Get##Kind##ObjectOriginal(int32_t id) const;
#define DW_KEEPER_ORIGINAL_0(Kind)

// Assigns the object to the stored record of its id and takes the object over until the
// outermost commit; an object whose id no stored record of the kind has stays the caller's,
// and so does the stored record itself (handing it in changes nothing). The unique_ptr form
// releases the pointer exactly when the object was taken.
#define DW_KEEPER_SET_1(Kind)                         \
  void Set##Kind##ObjectData(C##Kind* object);        \
  void Set##Kind##ObjectData(std::unique_ptr<C##Kind>& object);
#define DW_KEEPER_SET_0(Kind)

#define DW_KEEPER_FAMILY_MEMBERS(num, Kind, copy, orig, set) \
  DW_KEEPER_COPY_##copy(Kind) DW_KEEPER_ORIGINAL_##orig(Kind) DW_KEEPER_SET_##set(Kind)

#define DW_KEEPER_CREATE_PLAIN_MEMBERS(Kind)                                 \
  bool Create##Kind(const dw::KeyValueArray& attributes, int32_t* newId);   \
  C##Kind* Create##Kind(const dw::KeyValueArray& attributes);

#define DW_KEEPER_CREATE_FORMAT_MEMBERS(Kind) \
  DW_KEEPER_CREATE_PLAIN_MEMBERS(Kind)        \
  uint32_t Create##Kind(const dw::CAttributeMap& attributeMap);

#define DW_KEEPER_CREATE_PARENT_MEMBERS(Kind)                                                 \
  bool Create##Kind(int32_t parentId, const dw::KeyValueArray& attributes, int32_t* newId);  \
  C##Kind* Create##Kind(int32_t parentId, const dw::KeyValueArray& attributes);

#define DW_KEEPER_CONTAINER_MEMBER(num, Kind, copy, orig, set) CObjectDataBase<C##Kind> m_db##Kind;

class CObjectManager : public dw::CObject {
  DW_DECLARE_DYNCREATE(CObjectManager)

 public:
  CObjectManager();
  ~CObjectManager() override;
  CObjectManager(const CObjectManager&) = delete;
  CObjectManager& operator=(const CObjectManager&) = delete;

  // ---- the store and its settings ----
  // Empties the store: the counter goes back to 0 and every container frees its records. The
  // profile, the registry key, the save-read flag and the modified flag stay. An open
  // transaction stays open: its abort brings back the store as it was at its begin.
  void Initialize();

  int32_t GetCurrentObjectId() const noexcept { return m_nObjectId; }
  void SetCurrentObjectId(int32_t id) noexcept { m_nObjectId = id; }

  void SetRegKey(const std::wstring& key) { m_strRegKey = key; }
  const std::wstring& GetRegKey() const noexcept { return m_strRegKey; }

  const CFileProfile& GetProfileObject() const noexcept { return m_profile; }
  void SetProfileObject(const CFileProfile& profile);

  void SetSaveReadObject(bool on) noexcept { m_bSaveRead = on; }
  bool IsSaveReadObject() const noexcept { return m_bSaveRead; }
  // Appends the records collected while the save-read flag was on (the store's own records).
  void GetSaveReadObject(dw::RecordPtrList<CPipeObject>& records) const;
  // While the save-read flag is on, appends the record (not a copy, no duplicate check).
  void SaveReadObject(CPipeObject* record);

  // ---- the data files (defined in files/object_manager_files.cpp over files/m_project*.h) ----
  bool StartWritePipeData(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
  bool EndWritePipeData(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
  bool WritePipeObject(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
  bool WritePipeObject(dw::CEncodedWriter& file, std::wstring& errorText, dw::StringArray& warnings,
                       int32_t dataVersion);
  bool ExportAllPipeObject(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
  bool CreatePipeObjectFromFile(const std::wstring& path, std::wstring& message, bool merge);
  static bool ReadSection(const std::wstring& path, std::list<std::unique_ptr<CPipeObject>>& records,
                          std::wstring& message);
  static bool ReadManhole(const std::wstring& path, std::list<std::unique_ptr<CPipeObject>>& records,
                          std::wstring& message);
  static bool ReadDrawformdat(const std::wstring& path, std::list<std::unique_ptr<CPipeObject>>& records,
                              std::wstring& message, bool allKeys);
  // Reads only the header of the file into the store's header record; a value that fails its
  // check ends the read, and the values applied before it stay.
  bool GetProfileFromFile(const std::wstring& path, std::wstring& message);

  // The modified flag belongs to the programs; nothing in the library reads or sets it.
  bool IsModified() const noexcept { return m_bModified; }
  void SetModifiedFlag(bool modified = true) noexcept { m_bModified = modified; }

  // The containers: Get<Kind>Db for each of the 93 kinds, and by kind number.
  DW_KEEPER_KINDS(DW_KEEPER_DB_MEMBERS)
  dw::CObjectContainer* GetContainer(int32_t kind) const;

  // ---- ids and whole-store passes ----
  // Appends every live record, kind by kind in the store pass order; the store keeps them.
  void GetAllObject(dw::RecordPtrList<CPipeObject>& records) const;
  // Rebuilds every id list (and lookup index) from the ids the records hold now; renumbering
  // calls it after changing ids in place.
  void ResetObjectIdList();
  // The counter plus one, without changing it.
  int32_t GetNextObjectId() const noexcept;

  // ---- transactions ----
  // Transactions nest by counting: the outermost begin takes a full snapshot and saves the
  // counter; only the call that closes the outermost transaction acts. A commit or abort with no
  // transaction open does nothing.
  void BeginTransaction();
  // At the outermost level: keeps every change, frees the snapshot and the deferred records.
  void CommitTransaction();
  // At the outermost level: puts every container and the counter back as at the begin.
  void AbortTransaction();
  void VerifyTransaction() {}
  int32_t GetTransactionDepth() const noexcept { return m_nTransactionDepth; }

  // ---- creation (kinds 0 to 68) ----
  // Each create takes the next id, stores the record, gives it the defaults of its element
  // name and then the caller's pairs. The id form writes the id through newId (when not null)
  // and answers whether everything was created; the pointer form returns the stored record or
  // null. A create whose kind has no defaults fails but leaves the record stored without
  // attributes; a refused id deletes the record. The counter is never given back.
  DW_KEEPER_CREATE_PLAIN(DW_KEEPER_CREATE_PLAIN_MEMBERS)
  DW_KEEPER_CREATE_FORMAT(DW_KEEPER_CREATE_FORMAT_MEMBERS)
  DW_KEEPER_CREATE_PARENT(DW_KEEPER_CREATE_PARENT_MEMBERS)

  // A span and its area set (the id is written before the area set is created).
  bool CreateSpan(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId, const dw::KeyValueArray& attributes,
                  int32_t* newId);
  CSpan* CreateSpan(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId, const dw::KeyValueArray& attributes);
  // A span without the area set.
  bool CreateSpanNoarea(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                        const dw::KeyValueArray& attributes, int32_t* newId);
  CSpan* CreateSpanNoarea(int32_t upperNodeId, int32_t lowerNodeId, int32_t routeId,
                          const dw::KeyValueArray& attributes);
  bool CreateRoute(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes, int32_t* newId);
  CRoute* CreateRoute(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes);
  // A web and its three figure records (calculation, drawing, sheet); the id is written only
  // when all four were created.
  bool CreateWeb(int32_t disposalType, const dw::KeyValueArray& attributes, int32_t* newId);
  CWeb* CreateWeb(int32_t disposalType, const dw::KeyValueArray& attributes);
  bool CreateSection(int32_t sectionType, const dw::KeyValueArray& attributes, int32_t* newId);
  CSection* CreateSection(int32_t sectionType, const dw::KeyValueArray& attributes);
  bool CreateIntPos(int32_t obj1Id, int32_t obj2Id, const dw::KeyValueArray& attributes, int32_t* newId);
  CIntPos* CreateIntPos(int32_t obj1Id, int32_t obj2Id, const dw::KeyValueArray& attributes);
  // An inflow from outside the district and its area set.
  bool CreateAreaInq(int32_t routeId, const dw::KeyValueArray& attributes, int32_t* newId);
  CAreaInq* CreateAreaInq(int32_t routeId, const dw::KeyValueArray& attributes);
  // An outflow to outside the district and its area set.
  bool CreateAreaOutq(int32_t routeId, const dw::KeyValueArray& attributes, int32_t* newId);
  CAreaOutq* CreateAreaOutq(int32_t routeId, const dw::KeyValueArray& attributes);

  // A pen record of the type: sets "dpdtype" and "order" (the type's order number, the type
  // itself) in the caller's map, then creates from the map. The id, or 0.
  uint32_t CreateDrawpendat(int32_t type, dw::CAttributeMap& attributeMap);
  // One pen record per type from firstType to lastType (signed, inclusive), each type's id (0
  // for a failed create) in typeIds; true when at least one was created.
  bool CreateDrawpendat(int32_t firstType, int32_t lastType, dw::CAttributeMap& attributeMap,
                        std::map<int32_t, int32_t>& typeIds);

  // Installs another defaults manager for the whole process and deletes the one installed; the
  // library owns the new one. Handing in the installed manager changes nothing.
  void ReSetDefManager(CObDefManager* manager);

  // ---- id lists ----
  // Unless a member says otherwise: the matching ids in stored order are appended to the
  // caller's list (never emptied first) and the result is true; when nothing matches the
  // result is false and the list is left as it was. Members marked "order" first put the ids
  // in the order of the records' "order" attribute (the exchange pass of exchange_sort.h).
  bool GetSectGroupRecIdList(dw::IdList& result) const;
  bool GetSectGroupIdList(dw::IdList& result) const;
  bool GetEggIdList(dw::IdList& result) const;
  bool GetUboxIdList(dw::IdList& result) const;
  bool GetOboxIdList(dw::IdList& result) const;
  bool GetCboxIdList(dw::IdList& result) const;
  bool GetPipeIdList(dw::IdList& result) const;
  bool GetSectionIdList(dw::IdList& result) const;
  bool GetManHoleIdList(dw::IdList& result) const;
  bool GetSvperareaIdList(dw::IdList& result) const;
  bool GetSvperpopulaIdList(dw::IdList& result) const;
  bool GetSvyokohamaIdList(dw::IdList& result) const;
  bool GetQrrationalIdList(dw::IdList& result) const;
  bool GetQrexperimentIdList(dw::IdList& result) const;
  bool GetQrmultiIdList(dw::IdList& result) const;
  bool GetQrmultidatIdList(dw::IdList& result) const;
  bool GetQrlineIdList(dw::IdList& result) const;
  bool GetQrriverIdList(dw::IdList& result) const;
  bool GetAreasupveIdList(dw::IdList& result) const;
  bool GetQrrivertimeIdList(dw::IdList& result) const;
  bool GetCombiIdList(dw::IdList& result) const;
  bool GetRuralIdList(dw::IdList& result) const;
  // Every web; order.
  bool GetWebIdList(dw::IdList& result) const;
  bool GetAreaSetIdList(int32_t spanId, dw::IdList& result) const;
  bool GetInareasetIdList(int32_t areaInqId, dw::IdList& result) const;
  bool GetOutareasetIdList(int32_t areaOutqId, dw::IdList& result) const;
  bool GetAreatsetIdList(int32_t spanId, dw::IdList& result) const;
  // Order.
  bool GetAreaInqIdList(int32_t routeId, dw::IdList& result) const;
  bool GetAreaOutqIdList(int32_t routeId, dw::IdList& result) const;
  bool GetFixInqIdList(int32_t routeId, dw::IdList& result) const;
  bool GetIcpInqIdList(int32_t nodeId, dw::IdList& result) const;
  bool GetMountInqIdList(int32_t routeId, dw::IdList& result) const;
  // False when the store holds no route (span) at all; otherwise the matching ids are appended
  // and the result is whether the list is not empty afterwards.
  bool GetRouteIdList(int32_t webId, dw::IdList& result) const;
  bool GetSpanIdList(int32_t routeId, dw::IdList& result) const;
  // Every upper node of the web's spans in span order (repeats kept), then once each lower node
  // that is no span's upper node and not yet in the list. False when the web has no span or a
  // span's route is missing.
  bool GetNodeIdList(int32_t webId, dw::IdList& result) const;
  // Interceptor inflows at the upper nodes of the route's spans; order.
  bool GetIcpInqIdListFromRoute(int32_t routeId, dw::IdList& result) const;
  // Empties the list, then appends the pipe-section ranges of the group name; their number.
  int32_t GetSecgrouprecIdList(const std::wstring& groupName, dw::IdList& result) const;

  // ---- object lists (the stored records themselves) ----
  bool GetAreaSetObjectList(int32_t spanId, dw::RecordPtrList<CAreaSet>& result);
  bool GetInareasetObjectList(int32_t areaInqId, dw::RecordPtrList<CInareaset>& result);
  bool GetOutareasetObjectList(int32_t areaOutqId, dw::RecordPtrList<COutareaset>& result);
  bool GetAreatsetObjectList(int32_t spanId, dw::RecordPtrList<CAreatset>& result);
  bool GetAreaSetObjectListAll(dw::RecordPtrList<CAreaSet>& result);
  bool GetInareasetObjectListAll(dw::RecordPtrList<CInareaset>& result);
  bool GetOutareasetObjectListAll(dw::RecordPtrList<COutareaset>& result);
  bool GetPpMarkObjectList(dw::RecordPtrList<CPpMark>& result);
  bool GetAttBoxObjectList(dw::RecordPtrList<CAttBox>& result);
  bool GetAttBoxvuObjectList(dw::RecordPtrList<CAttBoxvu>& result);
  bool GetAttBoxObjectList(dw::RecordPtrList<const CAttBox>& result) const;
  bool GetAttBoxvuObjectList(dw::RecordPtrList<const CAttBoxvu>& result) const;
  bool GetRuralObjectList(dw::RecordPtrList<CRural>& result);
  bool GetSvperareaObjectList(dw::RecordPtrList<CSvperarea>& result);
  bool GetSvperpopulaObjectList(dw::RecordPtrList<CSvperpopula>& result);
  bool GetSvyokohamaObjectList(dw::RecordPtrList<CSvyokohama>& result);
  bool GetQrrationalObjectList(dw::RecordPtrList<CQrrational>& result);
  bool GetQrexperimentObjectList(dw::RecordPtrList<CQrexperiment>& result);
  bool GetQrmultiObjectList(dw::RecordPtrList<CQrmulti>& result);
  bool GetQrmultidatObjectList(dw::RecordPtrList<CQrmultidat>& result);
  bool GetQrlineObjectList(dw::RecordPtrList<CQrline>& result);
  bool GetQrriverObjectList(dw::RecordPtrList<CQrriver>& result);
  bool GetAreasupveObjectList(dw::RecordPtrList<CAreasupve>& result);
  bool GetQrrivertimeObjectList(dw::RecordPtrList<CQrrivertime>& result);
  bool GetCombiObjectList(dw::RecordPtrList<CCombi>& result);
  // The records of one calculation method, by its name ("avqrname", "qtqrname",
  // "qmdqrmultiname"; exact comparison).
  bool GetAreasupveObjectList(const std::wstring& methodName, dw::RecordPtrList<CAreasupve>& result);
  bool GetQrrivertimeObjectList(const std::wstring& methodName, dw::RecordPtrList<CQrrivertime>& result);
  bool GetQrmultidatObjectList(const std::wstring& methodName, dw::RecordPtrList<CQrmultidat>& result);
  // The coordinate records of an object; order.
  bool GetGeometryObjectList(int32_t objectId, dw::RecordPtrList<CGeometry>& result);
  // Empty the caller's list (array) first; false, and empty, when there is no record.
  bool GetProfilearangObjectListAll(dw::RecordPtrList<CProfilearang>& result);
  bool GetProfilelayoutObjectAll(std::vector<CProfilelayout*>& result);

  // ---- lookups by key ----
  // The id of the first project record; false, id unchanged, when there is none.
  bool GetProjectId(int32_t& id) const;
  // The first web whose "webname" equals the name exactly, or 0.
  int32_t GetWebIdFormName(const std::wstring& name) const;
  // The first route of the web with that "routenum"; web 0 means the project's "activweb".
  int32_t GetRouteIdFromRouteNum(const std::wstring& routeNum, int32_t webId) const;
  // Appends the "sgname" of every section group.
  void GetSectGroupNameList(dw::StringArray& names) const;
  // Fills the dimensions of the cross-section whose name the caller put into spec.name: the
  // record id and element name first, then the loaded dimensions. False when no cross-section
  // has the name or it gives no dimensions.
  bool GetPipeSpec(CPipeSection::tagSPEC& spec) const;

  // ---- reading and updating stored records ----
  DW_KEEPER_KINDS(DW_KEEPER_FAMILY_MEMBERS)
  // The first project record, or null.
  CProject* GetProjectObjectOriginal() { return m_dbProject.GetHead(); }
  const CProject* GetProjectObjectOriginal() const { return m_dbProject.GetHead(); }
  // The first drawing-format record, or null.
  const CDrawformdat* GetDrawformdatObjectOriginal() const { return m_dbDrawformdat.GetHead(); }
  // The first profile layout group whose "parangname" equals the name exactly, or null.
  CProfilearang* GetProfilearangObjectFromName(const std::wstring& name);
  const CProfilearang* GetProfilearangObjectFromName(const std::wstring& name) const;

  // Route navigation. None of them empties the result first.
  // The candidates that flow into the route; several are put in "floworder" order. False when
  // none does.
  bool GetNextRouteId(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  // The same over every stored route.
  bool GetNextRouteIdAll(int32_t routeId, dw::IdList& result) const;
  // The routes of the set that flow into no route of the set, then the whole result in
  // "floworder" order. Ids that name no route are passed over. False only for an empty set.
  bool GetLowRouteId(const dw::IdList& routes, dw::IdList& result) const;
  // The routes of the set into which no route of the set flows. False for an empty set and when
  // no id of the set names a route.
  bool GetUpperRouteId(const dw::IdList& routes, dw::IdList& result) const;

  // The defaults of the element name (the map is emptied first); false when there are none.
  bool GetDefValue(const std::wstring& elementName, dw::CAttributeMap& values) const;
  // The attributes of the pen record with the id when there is one (the id is not 0), else the
  // defaults of the element name.
  bool GetDefValue(uint32_t penId, const std::wstring& elementName, dw::CAttributeMap& values) const;

  // ---- network graph operations used by the store ----
  // Appends, in stored order, every span whose route belongs to the web; stops with false at a
  // span whose route does not exist. Otherwise whether the list is not empty afterwards.
  bool GetSpanFromWeb(int32_t webId, dw::IdList& spanIds) const;
  // Appends each candidate, in order, that names a route flowing into the route; the number of
  // ids in the result afterwards.
  int32_t GetConnectRoute(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  // Appends every stored route that flows into the route; the number of ids in the result.
  int32_t GetConnectRouteAll(int32_t routeId, dw::IdList& result) const;
  // Puts route ids in the order of their "floworder" (0 when absent or not a route).
  void SortFlowOrder(dw::IdList& routeIds) const;
  // The first cross-section named so, searching pipes, open boxes, closed boxes, U-shaped
  // gutters and egg shapes in that order: its id, element name and (when asked) the stored
  // record. 0, an empty element name and a null record when none has the name.
  uint32_t GetSectRecId(const std::wstring& name, std::wstring& elementName, CPipeSection** record) const;

 protected:
  int32_t GetAllDataCount() const;
  void SetObjectId(int32_t id) noexcept { m_nObjectId = id; }
  // The highest id of any live record, or 0.
  int32_t GetMaxObjectId() const;
  // Raises the counter by one and returns it: the id of the record being created.
  int32_t IssueObjectId() noexcept;

 private:
  // Reads the defaults of the kind into the map; false when there are none.
  static bool ReadDefaults(int32_t kind, dw::CAttributeMap& defaults);

  // Steps 1 to 6 of every create: the id, the record, the container, the defaults, the pairs.
  template <class T, class... References>
  T* CreateRecord(CObjectDataBase<T>& db, const dw::KeyValueArray& attributes, References... references);
  template <class T>
  uint32_t CreateFromMap(CObjectDataBase<T>& db, const dw::CAttributeMap& attributeMap);

  DW_KEEPER_KINDS(DW_KEEPER_CONTAINER_MEMBER)
  std::array<dw::CObjectContainer*, dw::kStoredKindCount> m_containers{};

  dw::RecordPtrList<CPipeObject> m_listSaveRead;  // not owned
  bool m_bSaveRead = false;
  CFileProfile m_profile;
  int32_t m_nObjectId = 0;
  std::list<int32_t> m_listSavedObjectId;
  int32_t m_nTransactionDepth = 0;
  std::wstring m_strRegKey;
  bool m_bModified = false;
};

#undef DW_KEEPER_DB_MEMBERS
#undef DW_KEEPER_COPY_1
#undef DW_KEEPER_COPY_0
#undef DW_KEEPER_ORIGINAL_1
#undef DW_KEEPER_ORIGINAL_2
#undef DW_KEEPER_ORIGINAL_0
#undef DW_KEEPER_SET_1
#undef DW_KEEPER_SET_0
#undef DW_KEEPER_FAMILY_MEMBERS
#undef DW_KEEPER_CREATE_PLAIN_MEMBERS
#undef DW_KEEPER_CREATE_FORMAT_MEMBERS
#undef DW_KEEPER_CREATE_PARENT_MEMBERS
#undef DW_KEEPER_CONTAINER_MEMBER
