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
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "base/app/runtime_class.h"
#include "keeper/network/route_chains.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/kind_table.h"
#include "keeper/store/object_database.h"
#include "keeper/store/store_types.h"
#include "records/base/attribute_map.h"
#include "records/base/file_profile.h"
#include "records/base/key_value.h"
#include "records/kinds/record_classes.h"

class CObDefManager;
class CObjectManager;
namespace dw {
class CEncodedWriter;
class IProgress;
struct CBackupSnapshot;
// The project reader asks the person to rename the webs whose names repeat.
bool CreatePipeObjectFromFile(CObjectManager& store, const std::wstring& path, std::wstring& message, bool merge);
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

// Plain deletes of one record by id, Delete<Kind>Object.
#define DW_KEEPER_PLAIN_DELETES(X)                                                                        \
  X(SectGroupRec) X(DivideSpanRec) X(SubSecRec) X(Profilearang) X(Sheetarang) X(Profilearea) X(Sheetarea)   \
  X(Profilelayout) X(Drawformdat) X(Drawpendat) X(Drawfontdat) X(Drawbeltdat) X(Drawsecinfodat)             \
  X(Drawindxfdat) X(Drawintextdat) X(Rural) X(Svperarea) X(Svperpopula) X(Svyokohama) X(Qrmultidat)         \
  X(Areasupve) X(AreaSet) X(Inareaset) X(Outareaset) X(Lateral) X(Drawfig) X(Calcfig) X(Sheetfig)           \
  X(Spdxfin) X(Drawbelttx) X(Retainauto) X(Timberauto) X(Founsecauto) X(Founcovauto) X(Execution)           \
  X(Retain) X(Timber) X(Foundation) X(FixInq) X(IcpInq) X(MountInq) X(GlChange) X(Outq) X(RaitoSet)         \
  X(Inters) X(IntPos) X(Qrrivertime) X(Combi) X(SectGroup) X(Egg) X(Ubox) X(Obox) X(Cbox) X(Pipe)           \
  X(Section) X(ManHole) X(PpMark) X(AttBox) X(AttBoxvu) X(Nodeunit) X(Launit) X(Attuser) X(Vjoint)          \
  X(Vacunit) X(Secvalve) X(Ohaul) X(Border) X(Divide) X(Usedarea) X(Noarea) X(Publine) X(Glline)            \
  X(Roadcode) X(Aspcode) X(Manholecapcode) X(Execdivide) X(Execreport) X(Lcarry)
#define DW_KEEPER_PLAIN_DELETE_MEMBER(Kind) bool Delete##Kind##Object(int32_t id);

class CObjectManager : public dw::CObject {
  DW_DECLARE_DYNCREATE(CObjectManager)
  friend bool dw::CreatePipeObjectFromFile(CObjectManager& store, const std::wstring& path, std::wstring& message,
                                           bool merge);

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
  // The debug check of the store's indexes (the containers' indexes by reference and the kept
  // route chains): an empty text when each agrees with a fresh walk of the records, else the
  // first difference. Tests run it after every operation.
  std::string CheckIndexes() const;
  // Every container's index by reference built now where it is stale: the first question of a
  // kind after an open would otherwise rebuild the index over the whole project.
  void PrepareReferenceIndexes() const;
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
  // The later kinds, created the same way.
  DW_KEEPER_CREATE_LATER_PLAIN(DW_KEEPER_CREATE_PLAIN_MEMBERS)
  DW_KEEPER_CREATE_LATER_PARENT(DW_KEEPER_CREATE_PARENT_MEMBERS)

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

  // ---- drawing-format conversion (files/format_conversion.cpp) ----
  // Brings a drawing format written by an older version up to date after a format or project
  // was read: decides per kind (format, bands, section items, fonts, pens) from marker
  // attributes of a reference record which generations of change the records predate and lets
  // every record of the kind convert itself. A pen of type 49 without a pen of type 50 is
  // retyped to 200 (the elevation horizon line, which once had type 49). True when some record
  // was converted; the programs then mark the document modified.
  virtual bool VersionConvert();
  // Adds the pens that newer versions have: 37, 38 and 43 to 48 when missing, the lateral and
  // ground-change leaders 39 to 42, the underground facilities by kind 49 to 70 and the
  // subsidy variants 71 to 92, each from a related pen of the format or from the pen defaults.
  // Each creation's id (0 when it failed) goes into typeIds under its type. True when the store
  // changed.
  // Adds the fonts of types 13 and 14 (the house-connection and ground-level-change leader
  // texts) as copies of the last type-9 font, with the orders given, when the format lacks them.
  // Each done flag tells whether that font exists afterwards. True when a font was created.
  virtual bool CreateNewVersionDrawfontdat(int32_t order13, int32_t order14, bool& done13, bool& done14);
  virtual bool CreateNewVersionDrawpendat(std::map<int32_t, int32_t>& typeIds);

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
  // The first route of the web whose "routenum" reads as typed (dw::SameTypedName); web 0: "activweb".
  int32_t GetRouteIdFromRouteNum(const std::wstring& routeNum, int32_t webId) const;
  // Every "routenum" of the web (web 0: the project's "activweb") as stored, with the first route
  // that carries it, gathered in one pass over the routes: for a caller that looks up the stored
  // numbers of many routes.
  std::map<std::wstring, int32_t> GetRouteNumIndex(int32_t webId) const;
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
  // span whose route does not exist. Otherwise whether the list is not empty afterwards. The
  // spans come from the indexes by reference (the web's routes, each route's spans), so a web
  // costs its own spans, not the store's.
  bool GetSpanFromWeb(int32_t webId, dw::IdList& spanIds) const;
  // Appends each candidate, in order, that names a route flowing into the route; the number of
  // ids in the result afterwards.
  int32_t GetConnectRoute(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  // Appends every stored route that flows into the route; the number of ids in the result.
  int32_t GetConnectRouteAll(int32_t routeId, dw::IdList& result) const;
  // How many stored routes flow into the route, and the first of them in stored order (0 when
  // none): what GetConnectRouteAll answers without listing them (a trunk may take thousands).
  int32_t CountConnectRoutes(int32_t routeId, int32_t& first) const;
  // Puts route ids in the order of their "floworder" (0 when absent or not a route).
  void SortFlowOrder(dw::IdList& routeIds) const;
  // The first cross-section named so, searching pipes, open boxes, closed boxes, U-shaped
  // gutters and egg shapes in that order: its id, element name and (when asked) the stored
  // record. 0, an empty element name and a null record when none has the name.
  uint32_t GetSectRecId(const std::wstring& name, std::wstring& elementName, CPipeSection** record) const;

  // ==== the network graph (network/*.cpp) ====
  // A web's routes carry its "webid"; a route's spans its "routeid"; a span runs from its upper
  // node down to its lower node; a route flows into the route named by its "connectid" (0: the
  // web's flow end). Nothing else stores the graph, so every member below answers by scanning
  // the containers in store order. Lists are appended to, never emptied first, unless a member
  // says so. Walks that follow connections or spans carry a visited set or a step bound, so a
  // looped file ends them (with false where they answer) instead of spinning.

  // ---- flow ends and membership (network/flow_ends.cpp) ----
  // The web's routes as stored records; sorted: by "order" (route quicksort), then appended
  // (ascending) or put one by one at the head (descending). False, list unchanged, for none.
  bool GetRouteObjectListFromWeb(int32_t webId, dw::RecordPtrList<CRoute>& routes, bool ascending, bool sorted);
  // Record form: a span whose route is gone is passed over. Whether the list is not empty.
  bool GetSpanFromWeb(int32_t webId, dw::RecordPtrList<CSpan>& spans);
  // The first lower node of the web's spans (store order) that is no span's upper node. False,
  // id unchanged, for a web without spans, a span naming a missing route, or a ring.
  bool GetFlowEndNodeId(int32_t webId, int32_t& nodeId) const;
  // Every such node once, not yet in the list; true unless the web's spans cannot be listed.
  bool GetFlowEndNodeIdList(int32_t webId, dw::IdList& nodeIds) const;
  // The web's decided flow-end routes (connect id 0, "rtstate" 1) in "order" order; true with
  // nothing for a web without routes, false when routes exist but none qualifies.
  bool GetFlowEndFixedRoute(int32_t webId, dw::IdList& routeIds) const;
  // "divno" 1: the node owns its diversion (owner = itself); 2: owner = "divownerid"; else false.
  bool IsDivideNode(int32_t nodeId, int32_t& ownerId) const;
  // Clears "divno" and "divownerid" of every node owned by the owner and lists them; whether the
  // list is not empty afterwards.
  bool ReleaseDivideNode(int32_t ownerId, dw::IdList& nodeIds);
  // Every span with the node at either end; false, list unchanged, for none.
  bool GetConnectALlSpanToNode(int32_t nodeId, dw::IdList& spanIds) const;
  // The candidates that end at the node; whether the out list is not empty afterwards.
  bool GetFlowInSpanToNode(int32_t nodeId, const dw::IdList& candidates, dw::IdList& result) const;
  // The web's spans that end at the span's upper node; whether the list is not empty afterwards.
  bool GetFlowInSpanToSpan(int32_t webId, int32_t spanId, dw::IdList& result) const;
  // Emptied first: every span of any web ending at the span's upper node; their number.
  int32_t GetFlowInSpanToSpan(uint32_t spanId, std::vector<const CSpan*>& result) const;
  // The web's spans by their lower node, route by route in store order; false, map untouched,
  // when there are no routes, no web routes or no spans. True when the map holds a key.
  bool CreateMapLowNodeSpan(int32_t webId, dw::IdListMap& spansByLowerNode) const;

  // ---- route connections (network/route_connections.cpp, route_connection_edits.cpp) ----
  // Joins the route's bottom span to the target's top node (0: the web's outlet) and sets the
  // connect id. The target is checked before anything changes, and the node the route leaves is
  // deleted only when no span uses it any more.
  bool ConnectRoute(int32_t routeId, int32_t targetRouteId);
  // Moves the route with everything above it into the web, flowing into the target (0: the
  // web's outlet, or a new node when the web has no routes). The connect id is set first.
  bool ChangeConnectRoute(int32_t routeId, int32_t targetRouteId, int32_t unused, int32_t webId);
  // Makes the route its web's flow end by reversing the path down to the old end.
  bool ReSetFlowEndNode(int32_t routeId, const std::wstring& flowEndText, dw::IdList& unused);
  // Makes the node the outlet, reversing the path from the route down; both lists emptied first.
  bool ReSetFlowEndNodeByNode(int32_t routeId, int32_t nodeId, const std::wstring& flowEndText,
                              dw::IdList& touchedRoutes, dw::IdList& reversedRoutes);
  // Copies the "routenum" of each decided target route into "connectnum".
  void UpdateConnectRouteNum(int32_t webId);
  // Renumbers "floworder" of the tree above the route (0: the flow-end routes): 1 for a sole
  // inflow, 2, 3 ... for several in their present order.
  void ReSetRouteSortOrder(int32_t webId, int32_t routeId);
  // The routes of the array flowing into the route, appended; the number found.
  int32_t GetConnectRoute(const std::vector<CRoute*>& routes, uint32_t routeId, std::vector<CRoute*>& result) const;
  int32_t GetConnectRoute(const std::vector<const CRoute*>& routes, uint32_t routeId,
                          std::vector<const CRoute*>& result) const;
  // Moves the routes flowing into the route out of the array (last index first), sorted by
  // "floworder" when asked, appends them, and with recursive repeats for each found route from
  // the last; the out array's size, 0 when nothing was found at the first level.
  int32_t GetConnectRoute(std::vector<CRoute*>& routes, uint32_t routeId, bool recursive, bool sorted,
                          std::vector<CRoute*>& result) const;
  int32_t GetConnectRoute(std::vector<const CRoute*>& routes, uint32_t routeId, bool recursive, bool sorted,
                          std::vector<const CRoute*>& result) const;
  // Every route above the route among the candidates, each after all routes above it.
  void GetConnectRouteUpperAll(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  void GetConnectRouteUpperAll(int32_t routeId, const dw::IdListMap& connections, dw::IdList& result) const;
  // Every route above the route, each before the routes above it; siblings in candidate order.
  void GetConnectRouteUpperAllByOrder(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  // The chain below the route while it stays among the candidates (the route itself not listed).
  void GetConnectRouteLowerAll(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const;
  // From, the chain below it, up to and including to; false, nothing appended, when to is not on
  // that chain.
  bool GetRouteIdListFromTo(int32_t fromRouteId, int32_t toRouteId, int32_t webId, dw::IdList& result) const;

  // ---- sort orders (network/sort_orders.cpp) ----
  // Exchange sorts by "order" (equal keys come out as the exchanges leave them); an id that
  // names no record of the kind sorts as order 0.
  void SortOrderWeb(dw::IdList& ids) const;
  void SortOrderAreaInq(dw::IdList& ids) const;
  void SortOrderAreaOutq(dw::IdList& ids) const;
  void SortOrderFixInq(dw::IdList& ids) const;
  void SortOrderIcpInq(dw::IdList& ids) const;
  void SortOrderMountInq(dw::IdList& ids) const;
  void SortOrderOutq(dw::IdList& ids) const;
  void SortOrderProfilearea(dw::IdList& ids) const;
  void SortOrderSheetarea(dw::IdList& ids) const;
  void SortOrderProfilelayout(dw::IdList& ids) const;
  void SortOrderDrawbeltdat(dw::IdList& ids) const;
  void SortOrderDrawsecinfodat(dw::IdList& ids) const;
  // By "lowercentinv", values within 1e-5 counting as equal.
  void SortOrderSpanLowercentinv(dw::IdList& ids) const;
  // Quicksort by "order" over first .. last (last negative: to the end); stops at an id that
  // names no route, leaving the list partly sorted.
  void SortOrderRoute(dw::IdList& ids, int32_t first, int32_t last) const;
  void SortOrderRoute(dw::RecordPtrList<CRoute>& routes, int32_t first, int32_t last) const;
  void SortFlowOrder(dw::RecordPtrList<CRoute>& routes) const;
  static void sort_route_by_floworder(std::vector<CRoute*>& routes, int32_t first, int32_t last);
  static void sort_route_by_floworder(std::vector<const CRoute*>& routes, int32_t first, int32_t last);
  // Stable sorts by a number; ids naming no record are dropped; true.
  bool SortInareasetIdList(dw::IdList& ids) const;
  bool SortOutareasetIdList(dw::IdList& ids) const;
  bool SortAreasetIDList(dw::IdList& ids) const;
  bool SortDrawbelttxIDList(dw::IdList& ids) const;
  bool SortExecutionIDList(dw::IdList& ids) const;
  bool SortRetainIDList(dw::IdList& ids) const;
  bool SortTimberIDList(dw::IdList& ids) const;
  bool SortFoundIDList(dw::IdList& ids) const;
  bool SortManholeIDList(dw::IdList& ids) const;
  bool SortSectIDList(dw::IdList& ids) const;
  bool SortSectGroupIDList(dw::IdList& ids) const;
  bool SortSectGroupRecIDList(dw::IdList& ids) const;
  // Shape 0 pipe, 1 closed box, 2 open box, 3 U-shaped, 4 egg. Ids of another shape, of no
  // record or with a negative "order" move to the rejected list (emptied first); false then.
  bool SortPipeIDList(int32_t shape, dw::IdList& ids, dw::IdList& rejected) const;
  // By "gldist" (within 1e-5 equal), then "order".
  void SortGLChange(std::vector<CGlChange*>& points) const;
  // The same for a row of points in place.
  void SortGLChange(CGlChange** points, std::size_t count) const;
  void SortGLChange(dw::RecordPtrList<CGlChange>& points) const;
  void GLChangeArrayToList(const std::vector<CGlChange*>& points, dw::RecordPtrList<CGlChange>& result) const;
  void GLChangeListToArray(const dw::RecordPtrList<CGlChange>& points, std::vector<CGlChange*>& result) const;
  // Sorts the list by "order" and writes "order" 1, 2, 3 ... in that order.
  void ReNumberOrderWeb(dw::IdList& webIds);
  // Writes "order" 1, 2, 3 ... in list order; ids naming no row use no number.
  void ReNumberOrderSecgrouprec(const dw::IdList& ids);

  // ---- spans and nodes along a route (network/route_walks.cpp, span_walks.cpp) ----
  // The route's bottom (top) node: the first lower (upper) node, in store order, that is no
  // span's upper (lower) node. False for no spans or a ring.
  bool GetMostLowerNodeId(int32_t routeId, int32_t& nodeId) const;
  bool GetMostUpperNodeId(int32_t routeId, int32_t& nodeId) const;
  // The route's spans in chain order, walking exactly as many steps as the route has spans.
  // Id and typed forms: bottom first appended at the tail, or (fromBottom false) flow order in
  // front of the list's content. Read-only form: walks down from the top for fromBottom false
  // and appends in walking order. False, list unchanged, when the chain is broken.
  bool GetSortSpanInRoute(int32_t routeId, dw::IdList& spanIds, bool fromBottom) const;
  bool GetSortSpanInRoute(int32_t routeId, dw::RecordPtrList<CSpan>& spans, bool fromBottom);
  bool GetSortSpanInRoute(uint32_t routeId, dw::RecordPtrList<const CSpan>& spans, bool fromBottom) const;
  // The upper node of each span in flow order.
  bool GetSortUpNodeInRoute(int32_t routeId, dw::IdList& nodeIds) const;
  int32_t GetSpanNumInRoute(int32_t routeId) const;
  void ReverseIdList(dw::IdList& ids) const;
  // One step downstream: the first span starting at the span's lower node.
  bool GetLowerSpan(int32_t spanId, int32_t& lowerSpanId) const;
  // The span and every span downstream. The typed form puts the stored span first and then
  // copies, which it hands to `copies` (the caller keeps them alive while it uses the list).
  void GetLowerSpanObjectList(int32_t spanId, dw::RecordPtrList<CSpan>& spans, std::list<std::unique_ptr<CSpan>>& copies);
  void GetLowerSpanObjectList(int32_t spanId, dw::IdList& spanIds) const;
  bool GetLowerSpanObjectList(int32_t fromSpanId, int32_t toSpanId, dw::IdList& spanIds) const;
  // Emptied first: the spans flowing into the span, by lower invert when sorted; their number.
  int32_t GetUpperSpan(uint32_t spanId, bool sorted, dw::IdList& spanIds) const;
  // Upstream along the lowest-invert inflow of the web at every junction.
  void GetUpperSpanObjectList(int32_t webId, int32_t spanId, dw::IdList& spanIds) const;
  // The routes met walking upstream from the route's last span (not the route itself).
  void GetUpperRouteObjectList(int32_t routeId, dw::IdList& routeIds) const;
  // The top nodes of the web's upper routes; all or nothing.
  bool GetMostUpperNode(int32_t webId, dw::IdList& nodeIds) const;
  // The bottom nodes of other webs' lowest routes lying where the node lies; all or nothing.
  bool GetOverlapNodeFromOtherWebs(int32_t webId, int32_t nodeId, dw::IdList& nodeIds) const;
  // Of the spans at the interceptor inflow's node with a section name, the lowest lower invert.
  int32_t GetIcpinqLowinvSpanID(int32_t icpInqId) const;
  // Sorted: chain order; unsorted: store order. The typed form: whether the list is not empty
  // afterwards; the read-only form: whether it appended.
  bool GetSpanObjectListFromRoute(int32_t routeId, bool fromBottom, dw::RecordPtrList<CSpan>& spans, bool sorted);
  bool GetSpanObjectListFromRoute(uint32_t routeId, bool fromBottom, dw::RecordPtrList<const CSpan>& spans,
                                  bool sorted) const;
  // The first span where the summed "splength" reaches the distance, along the given spans (flow
  // order; reversed from downstream) or the route's. False, with the last span, when never.
  bool GetSpanFromDistAndDir(uint32_t routeId, double distance, int32_t fromDownstream, int32_t* spanId,
                             const dw::RecordPtrList<const CSpan>* spans, double* unused) const;
  // Direction 1: whether a lies downstream of b; otherwise whether b lies downstream of a.
  bool CheckLinkSpan(uint32_t spanA, uint32_t spanB, int32_t direction) const;

  // ---- areas and catalogue lookups (network/catalogue_lookups.cpp, areas.cpp) ----
  bool GetSectRecObject(const std::wstring& name, const std::wstring& kindName, const wchar_t* nameAttribute,
                        const CPipeSection* record, uint32_t& id, std::wstring& outKindName) const;
  int32_t GetSectionId(const std::wstring& keyword) const;
  bool GetSectId(const std::wstring& sectionKey, int32_t& sectionId) const;
  int32_t GetSectGroupId(const std::wstring& groupName) const;
  uint32_t GetManHoleId(const std::wstring& code) const;
  uint32_t GetRaitoSetId(int32_t setNumber) const;
  // The calculation method of that name: its id and element name (left alone when not found).
  int32_t GetFuncRecId(const std::wstring& methodName, std::wstring& elementName) const;
  // 0 pipe, 1 closed box, 2 open box, 3 U-shaped, 4 egg.
  bool GetSectType(int32_t sectionRecordId, int32_t& type) const;
  bool GetPipeIdListOfSection(int32_t sectionId, dw::IdList& ids, int32_t& sectionType) const;
  bool GetSectGroupRecIdListOfSectGroup(int32_t groupId, dw::IdList& ids) const;
  // Dimensions of the named cross-section; each out pointer may be null.
  bool GetPipeInfo(const std::wstring& name, double* height, double* width, double* topWall, double* bottomWall,
                   double* base, std::wstring& kindName) const;
  bool GetSpanArea(uint32_t spanId, double& area) const;
  bool GetRouteArea(uint32_t routeId, double& area) const;
  bool GetRouteAreaT(uint32_t routeId, double& area, bool failWhenNothingUpstream) const;
  bool GetWebArea(uint32_t webId, double& area) const;
  int32_t GetWbareasetflg(int32_t spanId) const;
  bool GetSumHouseAreaOfAreainq(uint32_t areaInqId, double& houses, double& area, dw::StringArray& setNumbers,
                                dw::StringArray& setComments) const;
  bool GetSumHouseAreaOfAreaoutq(uint32_t areaOutqId, double& houses, double& area, dw::StringArray& setNumbers,
                                 dw::StringArray& setComments) const;
  bool GetSpanSyakyori(uint32_t spanId, double& slopeLength) const;
  bool GetIdFromIntpos(uint32_t intPosId, int32_t* routeId, int32_t* intersId, int32_t* spanId) const;
  void UpdateManHoleNumSameRouteNum(int32_t routeId, dw::StringArray& oldNumbers, dw::StringArray& newNumbers,
                                    bool fromBottom);

  // ---- dependant lists (network/dependant_lists.cpp) ----
  // Id forms gather privately (ordered where the kind has an "order") and append; record forms
  // append stored records in store order. False, list unchanged, when nothing was found.
  bool GetIntPosIdList(int32_t objectId, dw::IdList& ids) const;
  bool GetIntPosIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetIntPosObjectListFromWeb(int32_t webId, dw::RecordPtrList<CIntPos>& records);
  bool GetIntPosObjectListAll(dw::RecordPtrList<CIntPos>& records);
  bool GetIntersIdList(dw::IdList& ids) const;
  bool GetIntersIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  // Appends as it goes; true when the list is not empty afterwards (earlier content counts).
  bool GetIntersObjectListFromWeb(int32_t webId, dw::RecordPtrList<CInters>& records);
  bool GetIntersObjectListFromWeb(uint32_t webId, dw::RecordPtrList<const CInters>& records) const;
  bool GetIntersObjectListAll(dw::RecordPtrList<CInters>& records);
  bool GetGlChangeIdList(int32_t routeId, dw::IdList& ids) const;
  bool GetGlChangeIdListFromSpan(int32_t spanId, dw::IdList& ids) const;
  bool GetGlChangeIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetGlChangeObjectListFromWeb(int32_t webId, dw::RecordPtrList<CGlChange>& records);
  bool GetGlChangeObjectListAll(dw::RecordPtrList<CGlChange>& records);
  bool GetLateralIdList(int32_t routeId, dw::IdList& ids) const;
  bool GetLateralIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetLateralObjectListFromWeb(int32_t webId, dw::RecordPtrList<CLateral>& records);
  bool GetLateralObjectListAll(dw::RecordPtrList<CLateral>& records);
  bool GetOutqIdList(int32_t routeId, dw::IdList& ids) const;
  bool GetOutqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetOutqObjectListFromWeb(int32_t webId, dw::RecordPtrList<COutq>& records);
  bool GetOutqObjectListAll(dw::RecordPtrList<COutq>& records);
  bool GetAreaInqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetAreaInqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CAreaInq>& records);
  bool GetAreaInqObjectListAll(dw::RecordPtrList<CAreaInq>& records);
  bool GetAreaOutqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetAreaOutqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CAreaOutq>& records);
  bool GetAreaOutqObjectListAll(dw::RecordPtrList<CAreaOutq>& records);
  bool GetFixInqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetFixInqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CFixInq>& records);
  bool GetFixInqObjectListAll(dw::RecordPtrList<CFixInq>& records);
  bool GetMountInqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetMountInqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CMountInq>& records);
  bool GetMountInqObjectListAll(dw::RecordPtrList<CMountInq>& records);
  bool GetIcpInqIdListFromWeb(int32_t webId, dw::IdList& ids) const;
  bool GetIcpInqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CIcpInq>& records);
  bool GetIcpInqObjectListAll(dw::RecordPtrList<CIcpInq>& records);
  bool GetRaitoSetIdList(dw::IdList& ids) const;
  bool GetRaitoSetObjectListFromWeb(dw::RecordPtrList<CRaitoSet>& records);
  bool GetRaitoSetObjectListFromWeb(dw::RecordPtrList<const CRaitoSet>& records) const;
  bool GetCalcfigIdList(int32_t webId, dw::IdList& ids) const;
  bool GetDrawfigIdList(int32_t webId, dw::IdList& ids) const;
  bool GetSheetfigIdList(int32_t webId, dw::IdList& ids) const;
  bool GetSpdxfinIdList(int32_t webId, dw::IdList& ids) const;
  bool GetDrawbelttxIdList(int32_t webId, dw::IdList& ids) const;
  bool GetRetainautoIdList(int32_t webId, dw::IdList& ids) const;
  bool GetTimberautoIdList(int32_t webId, dw::IdList& ids) const;
  bool GetFounsecautoIdList(int32_t webId, dw::IdList& ids) const;
  bool GetFouncovautoIdList(int32_t webId, dw::IdList& ids) const;
  bool GetDivideSpanRecIdList(int32_t webId, dw::IdList& ids) const;
  bool GetSubSecRecIdList(int32_t webId, dw::IdList& ids) const;
  // The web a record belongs to, through its route (or span, or node); 0 when it cannot be found.
  int32_t GetWebIdFromSpan(const CSpan* span) const;
  int32_t GetWebIdFromNode(const CNode* node) const;
  int32_t GetWebIdFromAreaSet(const CAreaSet* areaSet) const;
  int32_t GetWebIdFromVjoint(const CVjoint* vjoint) const;
  int32_t GetWebIdFromIcpInq(const CIcpInq* icpInq) const;
  // The first web (in "order" order) one of whose facilities is this stored record.
  int32_t GetWebIdFromInters(const CInters* inters) const;
  int32_t GetWebIdFromAreaInq(const CAreaInq* areaInq) const;
  int32_t GetWebIdFromFixInq(const CFixInq* fixInq) const;
  int32_t GetWebIdFromMountInq(const CMountInq* mountInq) const;
  int32_t GetWebIdFromOutq(const COutq* outq) const;
  // The web of the point's route (either id may name it).
  int32_t GetWebIdFromIntPos(const CIntPos* intPos) const;
  int32_t GetWebIdFromGlChange(const CGlChange* glChange) const;
  int32_t GetWebIdFromLateral(const CLateral* lateral) const;

  // ---- route-wise deletion (network/route_deletion.cpp) ----
  // Each removes the records of the kind linked to the route (node); false at the first failed
  // removal, true otherwise, also when nothing matched.
  bool DeleteGlchangeByRoute(int32_t routeId);
  bool DeleteLateralByRoute(int32_t routeId);
  bool DeleteVjointByRoute(int32_t routeId);
  bool DeleteAreaInqByRoute(int32_t routeId);
  bool DeleteAreaOutqByRoute(int32_t routeId);
  bool DeleteFixInqByRoute(int32_t routeId);
  bool DeleteMountInqByRoute(int32_t routeId);
  bool DeleteOutqByRoute(int32_t routeId);
  bool DeleteIcpInqByNode(int32_t nodeId);
  // The route's intersection points, and each facility they name that no other point names.
  bool DeleteIntersAndPointByRoute(int32_t routeId);
  // The route's intersection points only.
  bool DeleteIntersAndPointByRouteForP3Export(int32_t routeId);
  // The routes with their spans and every dependant; the web's outlet node when no route of the
  // web is left. False before anything changes when the web has no outlet.
  bool DeleteRouteObjectListAll(int32_t webId, const dw::IdList& routeIds);

  // ==== deletion (store/record_delete.cpp, store/record_delete_cascades.cpp) ====
  // A delete removes records from their containers (to the deferred-free lists, so the caller's
  // transaction keeps or undoes it); it shows nothing, leaves the modified flag and the id
  // counter alone and stops at the first failed removal, keeping what it removed before.
  // Plain deletes: the record of the kind with the id; false when there is none.
  DW_KEEPER_PLAIN_DELETES(DW_KEEPER_PLAIN_DELETE_MEMBER)
  bool DeleteGeometrySelfObject(int32_t id);
  // The node's node units, its interceptor inflows, then the node (false when there is none;
  // the dependants carrying the id go all the same).
  bool DeleteNodeObject(int32_t id);
  // The span with its dependants; the spans above it re-pointed to its lower node; its upper
  // node, its lower node when unused, and its route when empty unless keepRoute.
  bool DeleteSpanObject(int32_t id, bool keepRoute);
  // The span with its dependants and the end nodes no span starts or ends at any more.
  bool DeleteSpanObjectOnly(int32_t id);
  // The route (with its spans unless keepSpans) and its dependants; its tributaries flow where
  // it flowed.
  bool DeleteRouteObject(int32_t id, bool keepSpans);
  // The same, its tributaries becoming flow ends named by the web's "wbendrname".
  bool DeleteRouteObjectConnectEnd(int32_t id);
  // The route and every route above it (DeleteRouteObjectListAll); the flag is not read.
  bool DeleteRouteObjectUpperAll(int32_t id, bool unused);
  // The web with its routes, spans, their upper nodes, route dependants and its outlet node;
  // the remaining webs are renumbered 1 ... n.
  bool DeleteWebObject(int32_t id);
  // The same, leaving the underground facilities crossing its routes.
  bool DeleteWebObjectForP3Export(int32_t id);
  bool DeleteAreaInqObject(int32_t id);
  bool DeleteAreaOutqObject(int32_t id);
  // A runoff method with the assumed-velocity rows of its name.
  bool DeleteQrrationalObject(int32_t id);
  bool DeleteQrexperimentObject(int32_t id);
  bool DeleteQrlineObject(int32_t id);
  bool DeleteQrriverObject(int32_t id);
  // A method combination with its per-area rows and river concentration-time rows.
  bool DeleteQrmultiObject(int32_t id);
  bool DeleteExecObject(int32_t id);
  // Bulk deletes by parent: true when at least one matched, except where noted.
  bool DeleteSpanAreaset(int32_t spanId);
  bool DeleteSpanAreatset(int32_t spanId);
  bool DeleteAreatset(int32_t spanId);  // always true
  bool DeleteSpanSpdxfin(int32_t spanId);     // false only at a failed removal
  bool DeleteSpanDrawbelttx(int32_t spanId);  // false only at a failed removal
  bool DeleteAreaInqInareaset(int32_t areaInqId);
  bool DeleteAreaOutqOutareaset(int32_t areaOutqId);
  bool DeleteGeometryObject(int32_t objectId);
  // By name (exact): every row of that method.
  void DeleteAreasupveObject(const std::wstring& methodName);
  void DeleteQrmultidatObject(const std::wstring& methodName);
  void DeleteQrrivertimeObject(const std::wstring& methodName);

  // ==== the later kinds (store/later_kind_lists.cpp) ====
  // Id lists as above (appended, false and unchanged for none). Valves and access holes belong
  // to the span whose id their "svspid" or "ohspid" reads as (0 when absent).
  bool GetNodeunitIdList(int32_t nodeId, dw::IdList& result) const;
  bool GetLaunitIdList(dw::IdList& result) const;
  bool GetAttuserIdList(int32_t lateralId, dw::IdList& result) const;
  bool GetVjointIdList(int32_t routeId, dw::IdList& result) const;
  bool GetVacunitIdList(dw::IdList& result) const;
  bool GetExecIdList(dw::IdList& result) const;
  bool GetManholecapcodeIdList(dw::IdList& result) const;
  bool GetRoadcodeIdList(dw::IdList& result) const;
  bool GetAspcodeIdList(dw::IdList& result) const;
  bool GetExecreportIdList(dw::IdList& result) const;
  bool GetExecdivideIdList(int32_t execId, dw::IdList& result) const;
  bool GetLcarryIdList(int32_t execId, dw::IdList& result) const;
  bool GetSecvalveIdList(int32_t spanId, dw::IdList& result) const;
  bool GetOhaulIdList(int32_t spanId, dw::IdList& result) const;
  // The web through the first house connection naming the unit ("launitid"), the first vacuum
  // house connection naming it ("vjinletid"), or the span the valve or hole names; 0 for none.
  int32_t GetWebIdFromLaunit(const CLaunit* unit) const;
  int32_t GetWebIdFromVacunit(const CVacunit* unit) const;
  int32_t GetWebIdFromSecvalve(const CSecvalve* valve) const;
  int32_t GetWebIdFromOhaul(const COhaul* hole) const;
  // The valves (access holes, vacuum house connections) on the web's spans (routes), store
  // order; true when at least one was appended.
  bool GetSecvalveIdListFromWeb(int32_t webId, dw::IdList& result) const;
  bool GetOhaulIdListFromWeb(int32_t webId, dw::IdList& result) const;
  bool GetSecvalveObjectListFromWeb(int32_t webId, dw::RecordPtrList<CSecvalve>& result);
  bool GetOhaulObjectListFromWeb(int32_t webId, dw::RecordPtrList<COhaul>& result);
  bool GetVjointObjectListFromWeb(int32_t webId, dw::RecordPtrList<CVjoint>& result);
  // Emptied first: the web's routes (the route's spans) in store order; the const form answers
  // their number.
  void GetRouteObjectArrayFromWeb(int32_t webId, std::vector<CRoute*>& routes);
  int32_t GetRouteObjectArrayFromWeb(uint32_t webId, std::vector<const CRoute*>& routes) const;
  void GetSpanObjectArrayFromRoute(int32_t routeId, std::vector<CSpan*>& spans);
  // The routes of the web's head spans (spans starting at a node no span flows into); whether
  // the list is not empty afterwards. The argument is a web id.
  bool GetMostUpperRouteByNode(int32_t webId, dw::IdList& result) const;
  // matchedNodeIds is emptied first. For each given node and each span of the web not starting
  // at a given node, a span starting at the node's place pairs the span (appended to spanIds)
  // with the node (appended to matchedNodeIds). False when nothing paired.
  bool GetOverlapRouteFromWebs(int32_t webId, const dw::IdList& nodeIds, dw::IdList& spanIds,
                               dw::IdList& matchedNodeIds) const;
  // The web's trunk line from the flow end upward, by the greatest accumulated loss.
  bool GetRouteBySphst(int32_t webId, dw::IdList& result) const;
  bool GetRouteBySphdt(int32_t webId, dw::IdList& result) const;

  // ==== route orders (network/branch_sort.cpp) ====
  // Each takes the input routes and appends them, reordered, to the result (never emptied).
  // The branch patterns cut the input into branches, one per upstream end running down the
  // connections while they stay in the input, rank them longest first and emit them branch by
  // branch; routes the result already holds are not added again. False, result unchanged, for
  // an empty input, no stored route among it, connections that close a loop, or a route of a
  // branch without spans.
  // Every route after all input routes flowing into it; longer tributaries first.
  bool SortRouteBranchUpper(const dw::IdList& routes, dw::IdList& result) const;
  // The same, then the whole result (earlier content included) reversed.
  bool SortRouteBranchLower(const dw::IdList& routes, dw::IdList& result) const;
  // Whole branches: the longest, then the one joining it nearest its upstream end, and so on.
  bool SortRouteMaxExtendUpper(const dw::IdList& routes, dw::IdList& result) const;
  // The branches longest first, each down to where it meets a branch already listed.
  bool SortRouteMaxExtendLower(const dw::IdList& routes, dw::IdList& result) const;
  // Writes "splent" (13 decimals) on the spans of the branches reached from the web's longest
  // branch: the length from the upstream end of the branch on which a span is first reached
  // down to the span's lower end. Trees of other flow-end routes keep their values. False for
  // a web without routes, as above, or when the longest branch's spans cannot be walked (what
  // was written stays for the caller's transaction).
  bool SetSpanMaxExtend(int32_t webId);
  // By "routenum": as text ("10" before "2"), or by StrNumCmp ("2" before "10").
  void SortRouteRouteNumber(const dw::IdList& routes, dw::IdList& result) const;
  void SortRouteRouteNumberN3(const dw::IdList& routes, dw::IdList& result) const;
  // By "order" (the route quicksort).
  void SortRouteInputNumber(const dw::IdList& routes, dw::IdList& result) const;
  // The sum of the route's "splength"; false, and 0, for a route without spans.
  bool GetRouteLength(int32_t routeId, double& length) const;
  // The ranking: an ascending quicksort by length over first .. last (last negative: to the
  // end), exact comparison; shortest first; longest first, equal lengths in the reverse of the
  // ascending result.
  void SortRouteLength(std::vector<dw::tagSortBranch*>& branches, int32_t first, int32_t last) const;
  void SortRouteLengthForBuranchSortShort(std::vector<dw::tagSortBranch*>& branches) const;
  void SortRouteLengthForBuranchSortLong(std::vector<dw::tagSortBranch*>& branches) const;

  // ==== spans and nodes of a web, points of a span (network/web_lists.cpp) ====
  // The web's spans route by route, each route from its downstream end upward: routes by
  // "order" (stored spans), or the route tree from the flow end up (copies the caller owns).
  // False, list unchanged, for a web without routes or a route whose chain cannot be walked.
  bool GetSpanObjectListFromWeb(int32_t webId, dw::RecordPtrList<CSpan>& spans);
  bool GetSpanObjectListFromWebCopy(int32_t webId, std::list<std::unique_ptr<CSpan>>& copies);
  // Sorted: the route tree from the flow end up, each route's bottom node (once) then its
  // upper nodes upward; false, list unchanged, as above. Unsorted: the distinct end nodes of the
  // web's spans in no meaningful order. Both append stored nodes only; whether the list is not
  // empty afterwards.
  bool GetNodeObjectListFromWeb(int32_t webId, dw::RecordPtrList<CNode>& nodes, bool sorted);
  bool GetNodeObjectListAll(dw::RecordPtrList<CNode>& nodes);
  // Emptied first: the ground-level change points of the span's route that lie on the span,
  // bound by "glspanid", placed by "glspannum" (beyond the route: the last span, status flag 1)
  // or by distance "glindist" along the route (beyond it: the last span, flag 2). Ground line 0
  // skips existing-ground points, 1 planned-ground points. Flag 2 also marks a distance beyond
  // the span. The status of the points examined is written though the member is const. Sorted:
  // by "gldist" (within 1e-5 equal), then "order". The id forms leave the output alone when no
  // span has the id. Whether a point was found.
  bool GetAllGlChangeObjectArrayFromSpan(const CSpan* span, std::vector<CGlChange*>& points,
                                         const dw::RecordPtrList<const CSpan>* routeSpans, bool sorted,
                                         int32_t groundLine) const;
  bool GetAllGlChangeObjectArrayFromSpan(uint32_t spanId, std::vector<CGlChange*>& points,
                                         const dw::RecordPtrList<const CSpan>* routeSpans, bool sorted,
                                         int32_t groundLine) const;
  // Emptied first: the points GetAllGlChangeObjectArrayFromSpan gives for every stored span of
  // the route (by span id, in the same order, each status written as the span-by-span calls
  // write it), from one pass over the route's points. Spans without a point have no entry.
  // Whether the route has spans and the store any point. With `routePoints`, the ids of every
  // point of the route in stored order (GetGlChangeIdList of the route, as a caller's listing
  // holds them): the points are taken from it, and the points' index by route is not built.
  bool GetAllGlChangeObjectArraysOfRoute(int32_t routeId, std::unordered_map<int32_t, std::vector<CGlChange*>>& bySpan,
                                         bool sorted, int32_t groundLine,
                                         const std::vector<int32_t>* routePoints = nullptr) const;
  // The same placing, unsorted: each point with the span it lies on, handed to `place` in the
  // order the points are placed (a point numbered for a span number that several spans share,
  // once for each). For a caller that keeps the points in a table of its own.
  bool PlaceGlChangesOfRoute(int32_t routeId, int32_t groundLine, const std::span<const int32_t>* routePoints,
                             const std::function<void(int32_t spanId, CGlChange* point)>& place) const;
  bool GetAllGlChangeObjectListFromSpan(const CSpan* span, dw::RecordPtrList<CGlChange>& points,
                                        const dw::RecordPtrList<const CSpan>* routeSpans, bool sorted,
                                        int32_t groundLine) const;
  bool GetAllGlChangeObjectListFromSpan(uint32_t spanId, dw::RecordPtrList<CGlChange>& points,
                                        const dw::RecordPtrList<const CSpan>* routeSpans, bool sorted,
                                        int32_t groundLine) const;

  // ==== formats, layouts and catalogues (network/format_lists.cpp) ====
  // Every record of the kind in store order (appended; false, unchanged, for none).
  bool GetExecutionIdList(dw::IdList& result) const;
  bool GetRetainIdList(dw::IdList& result) const;
  bool GetTimberIdList(dw::IdList& result) const;
  bool GetFoundationIdList(dw::IdList& result) const;
  bool GetPpMarkIdList(dw::IdList& result) const;
  bool GetAttBoxIdList(dw::IdList& result) const;
  bool GetAttBoxvuIdList(dw::IdList& result) const;
  bool GetProfilearangIdList(dw::IdList& result) const;
  bool GetSheetarangIdList(dw::IdList& result) const;
  // The sheet arrangements of the type ("sarangtype", missing reads 0) that at least one sheet
  // area names, each counted once (sheet_arrangements.cpp).
  int GetLaidoutSheetarang(int sheetType) const;
  bool GetDrawformdatIdList(dw::IdList& result) const;
  bool GetDrawpendatIdList(dw::IdList& result) const;
  bool GetDrawfontdatIdList(dw::IdList& result) const;
  bool GetDrawindxfdatIdList(dw::IdList& result) const;
  bool GetDrawintextdatIdList(dw::IdList& result) const;
  // By "order" when sorted.
  bool GetDrawbeltdatIdList(dw::IdList& result, bool sorted) const;
  bool GetDrawsecinfodatIdList(dw::IdList& result, bool sorted) const;
  // By "order": all, or those of one layout group.
  bool GetProfileareaIdList(dw::IdList& result) const;
  bool GetSheetareaIdList(dw::IdList& result) const;
  bool GetProfileareaIdList(int32_t groupId, dw::IdList& result) const;
  bool GetSheetareaIdList(int32_t groupId, dw::IdList& result) const;
  bool GetProfilelayoutIdList(int32_t groupId, dw::IdList& result) const;
  // Emptied first: the group's rows of the page whose start and end spans are linked along the
  // flow (CheckLinkSpan with "ploutdir"), by "ploutstpos" (within 1e-5 equal) when sorted. False
  // for group 0, a page below 1 or no linked row.
  bool GetProfilelayoutIdList(uint32_t groupId, int32_t page, bool sorted,
                              std::vector<const CProfilelayout*>& rows) const;
  // The rows of one runoff method, by its exact name.
  bool GetQrrivertimeIdList(const std::wstring& methodName, dw::IdList& result) const;
  bool GetAreasupveIdList(const std::wstring& methodName, dw::IdList& result) const;
  bool GetQrmultidatIdList(const std::wstring& methodName, dw::IdList& result) const;
  // The first record carrying the number ("ecnum", "ernum", "tbnum", "fdnum"; absent reads 0), or 0.
  int32_t GetExecutionId(int32_t number) const;
  int32_t GetRetainId(int32_t number) const;
  int32_t GetTimberId(int32_t number) const;
  int32_t GetFoundationId(int32_t number) const;

  // ==== points and levels along spans (network/span_positions.cpp) ====
  // Places the web's ground-level change points (vacuum house connections) of every route: span
  // number n >= 1 puts a point on the n-th span in flow order ("0" as span id when the route is
  // shorter or the distance exceeds that span); n = 0 measures the distance along the route from
  // either end, a point on a boundary going to the span beyond it, the route's very end to the
  // last span (at its length) walking from upstream or the first (at 0) from downstream.
  // Relative ground-level changes ("glhilevel" 0) then take the ground level minus "glinhi";
  // absolute ones take "glinhi" when asked. False for a web without routes or at a route whose
  // spans cannot be ordered (earlier routes keep their values).
  bool update_GlChange(int32_t webId, bool setAbsolute);
  bool update_Vjoint(int32_t webId, bool unused);
  // The planned (ground type other than 1) or existing ground at distance x from the span's
  // upper end, interpolated between the nearest anchors (anchor mode 0: the span's ends only;
  // 1: plus absolute ground-level changes; 2: plus all of them), rounded half up to millimetres.
  double get_PosGl(int32_t spanId, int32_t groundType, double x, int32_t anchorMode) const;
  // Interpolates "newgl" and "oldgl" over the spans (flow order) towards the end node, or towards
  // the last span, which is then not rewritten ("%13f"). False, nothing written, for a run of no
  // length or an id naming no record.
  bool SupplementGl(const dw::IdList& spanIds, const int32_t* endNodeId);
  // Whole metres of T / n on each span, the rest on the last ("%13f"). False, nothing written,
  // when the spans cannot be ordered or T / n is below one metre.
  bool SpanEqualityLength(int32_t routeId);
  // Intersection points and house connections placed as update_GlChange places its points
  // (route by route, span id "0" for a point that cannot be placed); with levels, each placed
  // point's level is recomputed as below. False as update_GlChange.
  bool update_IntPos(int32_t webId, bool withLevels);
  bool update_Lateral(int32_t webId, bool withLevels);
  // The bottom level "ipinv" of the intersection point from its facility (a catalogue, circular
  // or rectangular underground facility, or a span crossing it), writing the facility's size.
  // False for a point, span or facility that is not stored, a facility of unknown shape or a
  // catalogue section that cannot be found (nothing written then).
  bool update_IntPosLevel(int32_t intPosId);
  // The size ("lawidth", "laheight") and level "laelev" of the house connection from its
  // catalogue section "lasecrecname"; false, nothing written, when the section is not found.
  bool update_LateralLevel(int32_t lateralId);
  // The outer size of the named catalogue section (pipe, closed, open or U-shaped box, egg):
  // outer width, inner height plus top wall, bottom wall, inner height, top wall, bottom wall.
  // Everything is set to 0 (the kind emptied) first; false when no section has the name.
  bool get_sectinfo(const std::wstring& name, int32_t& sectionId, std::wstring& kindName, double& outerWidth,
                    double& heightWithTop, double& bottomWall, double& innerHeight, double& topWall,
                    double& baseWall) const;

  // ==== span, route and node edits (store/span_edits.cpp) ====
  // The edits change the stored spans in place and make new records with the creates above;
  // they open no transaction: a caller that wants a failed edit to leave no trace runs it in
  // one and aborts on false (what was made before the failing step stays). Out lists are
  // appended to. The default calculation-style name written on new spans is the project's for
  // the web's disposal type, empty when the store holds no project record.
  // Appends count new spans (and nodes) at the route's downstream end, above its bottom node;
  // the new spans upstream first. False for a route without spans.
  bool AddSpan(int32_t routeId, uint32_t count, dw::IdList& spanIds);
  bool AddSpan(int32_t routeId, uint32_t count, dw::RecordPtrList<CSpan>& spans);
  // The same between the span and its lower node; the route id is not read.
  bool InsertSpan(int32_t routeId, int32_t spanId, uint32_t count, dw::IdList& spanIds);
  bool InsertSpan(int32_t routeId, int32_t spanId, uint32_t count, dw::RecordPtrList<CSpan>& spans);
  // Divides the span into parts consecutive spans at new nodes ("planesetflg" 0): the span keeps
  // its attributes on the first part, the new parts carry the span defaults. The span's id and
  // then the new ids. False, nothing listed, for parts 0 or an id naming no span.
  bool DivideSpan(int32_t spanId, uint32_t parts, dw::IdList& spanIds);
  // Joins the lower span into the upper one of the same route: lengths and the area sets of
  // equal "asratiosetnum" summed (13 decimals), the other area sets handed over, the lower span
  // deleted with its joining node. False, nothing changed, unless the spans meet in one route.
  bool ConnectSpan(int32_t upperSpanId, int32_t lowerSpanId);
  // Removes the route's count lowest spans with the nodes above them; the route keeps its
  // bottom node. The removed spans' own records (area sets, area totals, belt texts, drawing
  // imports) go with them, and spans of other routes ending at a removed node are moved to the
  // bottom node. False, nothing changed, when count would leave the route without a span.
  bool RemoveSpan(int32_t routeId, uint32_t count);
  // Also appends the removed span records (valid until the deferred records are freed).
  bool RemoveSpan(int32_t routeId, uint32_t count, dw::RecordPtrList<CSpan>& spans);
  // A new node and a new span at the span: divide splits the span at the node (the new span
  // takes over the lower part); otherwise the new span flows into the span's upper node.
  bool CreateSpanNode(int32_t spanId, const dw::KeyValueArray& attributes, int32_t* newSpanId, bool divide);
  // The same, numbering the new span and node ("order" one past the web's span count) and
  // naming the span's calculation style. Both out pointers are required.
  bool CreateSpanNode(int32_t spanId, const dw::KeyValueArray& attributes, int32_t* newSpanId, int32_t* newNodeId,
                      bool divide);
  // A new route of the web with its first span: into the web's flow end (a new node for an
  // empty web) when connectId is 0, else into the top node of the route connectId. The stored
  // route, and the stored span through `span`; null (span untouched) on failure.
  CRoute* CreateRouteSpanNode(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes, CSpan*& span);
  // Lengthens the route by count spans inserted between its last span and its bottom node,
  // numbered "spno" on from the last span's and "order" on from the web's span count.
  bool CreateMultiSpanNode(int32_t routeId, const dw::KeyValueArray& attributes, int32_t count, dw::IdList& spanIds,
                           dw::IdList& nodeIds);

  // ==== copies of nodes, spans, routes and webs (network/web_copy.cpp) ====
  // A copy has every attribute of its source (names and attributes holding ids included) and a
  // new id from the counter, issued in the order the copies are made; only its references are
  // pointed at the other copies. Nothing that hangs on a span or route (inflows, points along
  // it, facilities) is copied. The out id is written when it is issued, so after a false result
  // it may name no record; what was copied before the failure stays (run the copy in a
  // transaction to undo it). Ids naming no record give false.
  bool CopyNodeObject(int32_t nodeId, int32_t& newId);
  // Copies nothing: true, the out id untouched.
  bool CopyAreaInqObject(int32_t areaInqId, int32_t& newId);
  // The span with a copy of its upper node and, for lowerNodeId 0, of its lower node (else the
  // copy ends at lowerNodeId), and its area sets; the copy keeps the source's route.
  bool CopySpanObject(int32_t spanId, int32_t lowerNodeId, int32_t& newId);
  // New area sets of the new span with the attributes of the source span's; false when the
  // source span has none.
  bool CopyAreasetObjectFromSpan(int32_t sourceSpanId, int32_t newSpanId);
  // The route's spans as one new chain, ending at the top node of the route connectId (0: at a
  // copy of the route's bottom node), then the route itself (its id above all its new records),
  // flowing into connectId and kept in the source's web.
  bool CopyRouteObject(int32_t routeId, int32_t connectId, int32_t& newId);
  // The route and every route above it, each copy flowing into the copy below it; the new ids,
  // each route before those above it, inflows by "floworder". False when the connections close
  // a loop.
  bool CopyAllUpperRouteObject(int32_t routeId, int32_t connectId, dw::IdList& newRouteIds);
  // A new web with copies of all the web's routes connected as the originals, its flow-end
  // routes into one new outlet node, and copies of its calculation, drawing and sheet settings,
  // divided-span and sub-section records. Every node of the store that no span uses any more is
  // deleted. False when a route of the web flows into a route of another web.
  bool CopyWebObject(int32_t webId, int32_t& newId);

 protected:
  bool CopyAllUpperRouteObjectSub(int32_t routeId, int32_t connectId, dw::IdList& newRouteIds);

 public:

  // ==== the auto-save snapshot (files/backup.cpp) ====
  // Takes the snapshot on the calling thread, the one that owns the store: a copy of every live
  // record of the kinds of a whole-store write, and of the header record with "maxobjectid" set
  // to the id counter now. The store keeps it for BackupFileOut; a snapshot not yet written is
  // replaced.
  void Backup();
  // Writes the snapshot as a data file (the bytes a whole-store write gave at the Backup) and
  // frees it. It reads nothing of the live store, so it may run on another thread while the
  // owner goes on changing the store (but not while it calls Backup again, or destroys the
  // store). *run is read before each kind: when it is not 1 the output stops there, the current
  // kind written completely, and the kinds not written stay for a later call. True only when
  // every record and the closing lines were written; a caller copies the file over the
  // auto-save file only then (SaveBackupFile, files/backup.h, does so).
  bool BackupFileOut(dw::CEncodedWriter& file, const std::atomic<int32_t>* run, int32_t dataVersion);
  bool HasBackup() const noexcept { return m_backupSnapshot != nullptr; }

  // ==== selective exports (files/exports.cpp) ====
  // Results of the record exports: everything written; the person cancelled; a record could not
  // be written (for the web export also: the web has no flow end). The file then holds what was
  // written before. They write record elements only: the caller adds the prolog and closing
  // lines (StartWritePipeData, EndWritePipeData) and may put several exports into one file.
  static constexpr int32_t kExportDone = 0;
  static constexpr int32_t kExportCancelled = 1;
  static constexpr int32_t kExportFailed = -1;
  // One web: a header record copy (the id counter as "maxobjectid", intention 14), the web, its
  // routes, each span followed by its upper node (every node written once), the flow-end node,
  // then every record that depends on them and the calculation catalogues. Outflows only for
  // data version 14 and above.
  int32_t ExportWebData(int32_t webId, dw::CEncodedWriter& file, int32_t dataVersion);
  // The pipe-section catalogue: section, pipe, obox, cbox, ubox, egg, secgroup, secgrouprec.
  int32_t ExportSectData(dw::CEncodedWriter& file, int32_t dataVersion);
  // Every record of one kind.
  int32_t ExportManHoleData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportPublineData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportGllineData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportIntersData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportUsedareaData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportNoareaData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportDivideData(dw::CEncodedWriter& file, int32_t dataVersion);
  int32_t ExportBorderData(dw::CEncodedWriter& file, int32_t dataVersion);
  // A whole drawing-format file: the seven drawing-format kinds, each by ascending id, written
  // as copies numbered 1, 2, 3 ... across the kinds ("maxobjectid" the count plus 1, intention
  // 17); the stored records keep their ids. True when the whole file was written.
  bool ExportDrawFigureData(dw::CEncodedWriter& file, int32_t dataVersion);

  // ==== merge of catalogue records by name (files/catalogue_merge.cpp) ====
  // Each keeps the first record of every name (or compound key) of its kind and takes the later
  // ones out of the store (to the deferred-free list: the list form hands them back borrowed,
  // appended to `removed`). Nothing else changes: no id, no counter, no flag. False when a
  // removal failed; the duplicates before it stay removed.
#define DW_KEEPER_MERGE_MEMBERS(Name)        \
  bool Merge##Name##Data();                  \
  bool Merge##Name##Data(dw::RecordPtrList<CPipeObject>& removed);
  DW_KEEPER_MERGE_MEMBERS(ManHole) DW_KEEPER_MERGE_MEMBERS(Section) DW_KEEPER_MERGE_MEMBERS(Pip)
  DW_KEEPER_MERGE_MEMBERS(Obox) DW_KEEPER_MERGE_MEMBERS(Cbox) DW_KEEPER_MERGE_MEMBERS(Ubox)
  DW_KEEPER_MERGE_MEMBERS(Egg) DW_KEEPER_MERGE_MEMBERS(Secgroup) DW_KEEPER_MERGE_MEMBERS(SecgroupRec)
  DW_KEEPER_MERGE_MEMBERS(RatioSet) DW_KEEPER_MERGE_MEMBERS(Svperarea) DW_KEEPER_MERGE_MEMBERS(Svperpopula)
  DW_KEEPER_MERGE_MEMBERS(Svyokohama) DW_KEEPER_MERGE_MEMBERS(Qrrational) DW_KEEPER_MERGE_MEMBERS(Qrexperiment)
  DW_KEEPER_MERGE_MEMBERS(Qrmulti) DW_KEEPER_MERGE_MEMBERS(Qrmultidat) DW_KEEPER_MERGE_MEMBERS(Qrline)
  DW_KEEPER_MERGE_MEMBERS(Qrriver) DW_KEEPER_MERGE_MEMBERS(Areasupve) DW_KEEPER_MERGE_MEMBERS(Qrrivertime)
  DW_KEEPER_MERGE_MEMBERS(Combi) DW_KEEPER_MERGE_MEMBERS(Rural) DW_KEEPER_MERGE_MEMBERS(PpMark)
#undef DW_KEEPER_MERGE_MEMBERS
  bool MergeAttboxData(dw::RecordPtrList<CPipeObject>& removed);
  bool MergeAttboxvuData(dw::RecordPtrList<CPipeObject>& removed);
  // Puts first .. last (negative: 0, and the last position) in the order of "order", read as
  // an integer (absent: 0); not stable. Throws std::invalid_argument for a position outside.
  bool SortOrderPipeObject(dw::RecordPtrList<CPipeObject>& records, int32_t first, int32_t last);

  // ==== integrity checks (network/integrity_checks.cpp, network/span_loop.cpp) ====
  // Removes the pipe-section groups with an empty or repeated "sgname" (each repeated name once
  // in names, which is emptied first) after numbering the ranges of each repeated name 1, 2 ...
  // by their "order"; whether a group was removed.
  bool DuplicateCheckSecgroup(dw::StringArray& names);
  // Removes the ranges whose group, section key, start and end names repeat an earlier range;
  // their section keys (once each) in keys, emptied first. Whether a range was removed.
  bool DuplicateCheckSecgrouprec(dw::StringArray& keys);
  // The first pair (i < j in store order) of equal texts: true with the later id (the catalogue
  // names: both ids); false, ids untouched, for none.
  bool CheckManHoleCode(int32_t& id) const;
  bool CheckSectGroupName(int32_t& id) const;
  bool CheckSectGroupName(int32_t& id, std::wstring& name) const;
  bool CheckSection(int32_t& id) const;
  bool CheckAllPipeName(int32_t& firstId, int32_t& secondId) const;
  // True when the chain of connect ids from the route ends at 0 without meeting a route twice.
  bool CheckLoopRoute(int32_t routeId) const;
  // Walks each route's chain down: 0 sound; -2 sound with "connectnum" corrected on the routes
  // listed in renumbered; 1 cancelled; -1 a loop, -3 a route not ending at the top span of the
  // route it flows into, -4 a route flowing into another web (faultyPair: the two route ids).
  int32_t GetAbnormalRoute(const dw::IdList& routes, dw::IdList& faultyPair, dw::IdList& renumbered);
  // True when no route of the web has the "routenum".
  bool CheckDuplicateFlowEndName(int32_t webId, const std::wstring& name);
  // True when a span of the web uses the calculation style.
  bool IsUsedFunctionName(int32_t webId, const std::wstring& name);
  // The spans of the web on directed loops (and on paths between loops), appended to spanIds:
  // -1 the web has no spans, 0 no loop, 1 loops found, 2 cancelled.
  int32_t CheckSpanLoop(int32_t webId, dw::IdList& spanIds);
  // Removes every drawing-format record (kinds 52 to 58).
  void DrawFigureInitialize();

 protected:
  int32_t GetAllDataCount() const;
  void SetObjectId(int32_t id) noexcept { m_nObjectId = id; }
  // The highest id of any live record, or 0.
  int32_t GetMaxObjectId() const;
  // Raises the counter by one and returns it: the id of the record being created.
  int32_t IssueObjectId() noexcept;

  // ---- network helpers for the store and derived documents ----
  // The route's most downstream span (the first ending at its bottom node).
  bool GetLastSpanFromRoute(int32_t routeId, int32_t& spanId) const;
  // The first span of the route (of the list) ending (starting) at the node.
  bool GetSpanConnectLowerNode(int32_t nodeId, int32_t routeId, int32_t& spanId) const;
  bool GetSpanConnectUpperNode(int32_t nodeId, int32_t routeId, int32_t& spanId) const;
  bool GetSpanConnectLowerNode(int32_t nodeId, const dw::IdList& spanIds, int32_t& spanId) const;
  bool GetSpanConnectUpperNode(int32_t nodeId, const dw::IdList& spanIds, int32_t& spanId) const;
  bool IsConnectSpanToNode(int32_t nodeId, const dw::IdList& spanIds) const;
  bool GetAllLowerNodeFromSpan(const dw::IdList& spanIds, dw::IdList& nodeIds) const;
  bool GetAllUpperNodeFromSpan(const dw::IdList& spanIds, dw::IdList& nodeIds) const;
  bool IsIdContain(int32_t id, const dw::IdList& ids) const;
  void GetSpanFormProject(dw::IdList& spanIds) const;
  // The tree above the route, depth first, each route before those above it, siblings by
  // "floworder".
  void GetConnectRouteSortOrder(int32_t webId, int32_t routeId, dw::RecordPtrList<CRoute>& routes);
  // Route numbers mixing text and numbers: runs of digits compare by value.
  int32_t StrNumCmp(const std::wstring& a, const std::wstring& b) const;
  int32_t _fatoi(const wchar_t* text) const;
  const wchar_t* SkipDigit(const wchar_t* text) const;
  // The route's spans bottom first with the upper node of each (bottom node first when the list
  // does not hold it yet); null entries for missing nodes.
  bool GetSortSpanNodeInRoute(int32_t routeId, dw::RecordPtrList<CSpan>& spans, dw::RecordPtrList<CNode>& nodes);
  int32_t GetSpanNumInWeb(int32_t webId) const;
  int32_t GetRouteNumInWeb(int32_t webId) const;
  bool IsFirstSpanAndGetSecondSpan(int32_t spanId, int32_t& secondSpanId) const;
  bool IsEqualCoordNode(int32_t nodeA, int32_t nodeB) const;
  double GetDistancePtPt(double x1, double y1, double z1, double x2, double y2, double z2) const;
  // Swaps the ends (and drawn points, curve direction) of every span and renumbers "spno".
  void ReverseSpanInRoute(int32_t routeId);
  // Moves every route above the route into the web.
  void SetUpperRouteObject(int32_t routeId, int32_t webId);
  void GetAllSectName(std::list<dw::tagSeekSect>& names) const;
  // The critical path of a vacuum sewer upstream of the route (0: the flow ends), following
  // the greatest "sphst" ("sphfdt") at the inflows' last spans.
  bool GetRouteBySphstSub(int32_t routeId, const dw::IdList& webRouteIds, dw::IdList& result) const;
  bool GetRouteBySphdtSub(int32_t routeId, const dw::IdList& webRouteIds, dw::IdList& result) const;
  // The project's default calculation method for the disposal type; empty for none.
  std::wstring GetDefFunctionName(int32_t disposalType) const;
  int32_t ExportWebDataCount() const;
  int32_t ExportSectDataCount() const;
  // Moves the progress to the counter, lets it run, raises the counter; false once cancelled.
  bool IsContinueProgress(int32_t* counter, dw::IProgress* progress) const;
  // False, with the later web of the first pair sharing a "webname", when names repeat.
  bool CheckDuplicateWebName(CWeb** duplicate);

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
  std::shared_ptr<dw::CBackupSnapshot> m_backupSnapshot;  // taken by Backup, written by BackupFileOut
  mutable dw::CRouteChains m_routeChains;  // each route's spans in flow order, while current
  // Whether some span names a route the store does not hold, and the counts it was found at
  // (GetSpanFromWeb answers through the indexes only while none does).
  struct SpanRouteCheck {
    bool valid = false;
    bool spansWithoutRoute = false;
    uint64_t spanShape = 0, spanRebuilds = 0, routeShape = 0, routeRebuilds = 0, spanRoutes = 0;
  };
  bool SpansWithoutRoute() const;
  mutable SpanRouteCheck m_spanRouteCheck;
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
#undef DW_KEEPER_PLAIN_DELETE_MEMBER

// Groups the route ids of the candidates under the route each flows into.
void BuildConnectRouteMap(const dw::IdList& candidates, const CObjectManager& store, dw::IdListMap& connections);
// Array-sort comparison of two entries that point at span records: by "lowercentinv", values
// within 1e-5 equal, the lowest first.
int CompareSpanLowerInvert(const void* a, const void* b);
