#pragma once
// CDwconduitDoc: one open pipe-section catalogue (".hxs", intention 12, data version 13). It owns
// the object store that holds the catalogue's records, makes the contents of a new catalogue,
// opens a file (refusing one of another kind) and saves the store through a temporary file, so a
// failed save leaves the earlier file as it was. The grids and dialogs never hold the store's
// records: they read copies into the value classes (qc_records.h) and write them back through
// the record operations below, which write into the stored records themselves.
//
// Operations that take an optional store work on the document's store when none is given.
// Messages go through dw::IUserInterface, so the document runs without a display.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "conduit/model/qc_records.h"
#include "keeper/files/atomic_file.h"
#include "keeper/store/store_types.h"

class CObDefManager;
class CObjectManager;
class CPipeObject;

namespace dw::conduit {

// What the application knows that a catalogue's header carries.
struct CatalogueAppInfo {
  std::wstring appName;        // ProductName
  std::wstring versionText;    // ProductVersion + "N"
  std::wstring tarAppName;     // string 2150
  std::wstring tarAppVersion;  // string 2151
  int32_t intention = 12;
};

inline constexpr int32_t kCatalogueDataVersion = 13;

// The editable group list of the group dialog: groups in order, each with its ranges. The list
// owns every group, range and record copy it still holds; destroying it frees them once.
class CQcGroupList {
 public:
  CQcGroupList() = default;
  ~CQcGroupList() { Free(); }
  CQcGroupList(const CQcGroupList&) = delete;
  CQcGroupList& operator=(const CQcGroupList&) = delete;
  std::list<std::unique_ptr<CQcSectGroup>>& Groups() { return m_groups; }
  const std::list<std::unique_ptr<CQcSectGroup>>& Groups() const { return m_groups; }
  // Frees every range and group with the record copies they hold.
  void Free();

 private:
  std::list<std::unique_ptr<CQcSectGroup>> m_groups;
};

class CDwconduitDoc {
 public:
  CDwconduitDoc(CatalogueAppInfo info, const CObDefManager* defaults);
  virtual ~CDwconduitDoc();
  CDwconduitDoc(const CDwconduitDoc&) = delete;
  CDwconduitDoc& operator=(const CDwconduitDoc&) = delete;

  CObjectManager* GetStore() const { return m_store.get(); }
  const CatalogueAppInfo& GetAppInfo() const { return m_info; }
  const CQcSection& GetDefaultSection() const { return m_defaultSection; }
  bool IsModified() const { return m_modified; }
  void SetModifiedFlag(bool modified = true) { m_modified = modified; }
  const std::wstring& GetTitle() const { return m_title; }
  void SetTitle(std::wstring title) { m_title = std::move(title); }
  const std::wstring& GetPathName() const { return m_path; }

  // ---- the document's file work
  // A new catalogue: class "H" (shape 0, order 1), row "H150", group "HGROUP" with one range of
  // "H", titled "New". A record that cannot be created shows its message; false.
  bool OnNewDocument();
  // Reads the file into a new store; a file that cannot be read or holds another kind of
  // catalogue shows its message, the document becomes a new catalogue and the answer is false.
  bool OnOpenDocument(const std::wstring& path);
  // Stamps the header and writes the store through a temporary file. A failure shows the
  // store's message and keeps the modified flag; the earlier file stays as it was.
  bool OnSaveDocument(const std::wstring& path);
  bool LoadCatalogue(const std::wstring& path, std::wstring& message);
  bool SaveCatalogue(const std::wstring& path, std::wstring& message);
  void StampProfile();
  void ResetProfile();
  bool IsCatalogue(const CObjectManager* store = nullptr) const;
  // The refusal of a file that is no catalogue: what the file holds, by its name, then 2113.
  std::wstring OtherKindMessage(const CObjectManager* store, const std::wstring& path) const;
  void CreateStore();
  void DeleteStore();

  // ---- default sets of the defaults file
  void LoadSectionDefaults(CQcSection& section) const;
  void LoadPipeDefaults(CQcPipeParent& row) const;
  void LoadCboxDefaults(CQcPipeParent& row) const;
  void LoadOboxDefaults(CQcPipeParent& row) const;
  void LoadUboxDefaults(CQcPipeParent& row) const;
  void LoadEggDefaults(CQcPipeParent& row) const;
  // The loader of the row's own shape.
  void LoadRowDefaults(CQcPipeParent& row) const;

  // ---- pipe classes and rows
  bool GetSortedSectionIds(IdList& ids, const CObjectManager* store = nullptr) const;
  bool GetSortedRowIds(int32_t sectionId, IdList& ids, const CObjectManager* store = nullptr) const;
  // Stable sorts by each record's "order", read once per id.
  void SortSectionIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortPipeIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortCboxIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortOboxIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortUboxIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortEggIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortGroupIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortRangeIds(IdList& ids, const CObjectManager* store = nullptr) const;
  void SortRowIds(int32_t shape, IdList& ids, const CObjectManager* store = nullptr) const;

  bool ReadSection(int32_t id, CQcSection& section, const CObjectManager* store = nullptr) const;
  bool ReadPipeRow(int32_t id, CQcPipe& row, const CObjectManager* store = nullptr) const;
  bool ReadCboxRow(int32_t id, CQcCBox& row, const CObjectManager* store = nullptr) const;
  bool ReadOboxRow(int32_t id, CQcOBox& row, const CObjectManager* store = nullptr) const;
  bool ReadUboxRow(int32_t id, CQcUBox& row, const CObjectManager* store = nullptr) const;
  bool ReadEggRow(int32_t id, CQcEgg& row, const CObjectManager* store = nullptr) const;
  // Any shape: the row's own type chooses the record kind.
  bool ReadRow(int32_t id, CQcPipeParent& row, const CObjectManager* store = nullptr) const;
  std::unique_ptr<CQcPipeParent> ReadRowByShape(int32_t shape, int32_t id,
                                                const CObjectManager* store = nullptr) const;

  // With useGiven false the section takes the default class first.
  bool CreateSectionRecord(int32_t order, CQcSection& section, bool useGiven);
  bool CreatePipeRecord(int32_t order, CQcPipe& row);
  bool CreateCboxRecord(int32_t order, CQcCBox& row);
  bool CreateOboxRecord(int32_t order, CQcOBox& row);
  bool CreateUboxRecord(int32_t order, CQcUBox& row);
  bool CreateEggRecord(int32_t order, CQcEgg& row);
  bool CreateRowByShape(int32_t shape, int32_t order, CQcPipeParent& row);

  // Writes order and every key but the shape ("setype" never changes).
  bool UpdateSectionRecord(const CQcSection& section);
  // One attribute of a stored row: a number with 13 decimals, a text, an integer. False for an
  // empty key or a row the store does not hold.
  bool WriteRowNumber(int32_t shape, int32_t id, const std::wstring& key, double value);
  bool WriteRowText(int32_t shape, int32_t id, const std::wstring& key, const std::wstring& value);
  bool WriteRowInt(int32_t shape, int32_t id, const std::wstring& key, int32_t value);
#define DW_CONDUIT_WRITERS(Kind, shape)                                                     \
  bool Write##Kind##Number(int32_t id, const std::wstring& key, double value) {             \
    return WriteRowNumber(shape, id, key, value);                                           \
  }                                                                                         \
  bool Write##Kind##Text(int32_t id, const std::wstring& key, const std::wstring& value) {  \
    return WriteRowText(shape, id, key, value);                                             \
  }                                                                                         \
  bool Write##Kind##Int(int32_t id, const std::wstring& key, int32_t value) { return WriteRowInt(shape, id, key, value); }
  DW_CONDUIT_WRITERS(Pipe, kQcShapePipe)
  DW_CONDUIT_WRITERS(Cbox, kQcShapeCBox)
  DW_CONDUIT_WRITERS(Obox, kQcShapeOBox)
  DW_CONDUIT_WRITERS(Ubox, kQcShapeUBox)
  DW_CONDUIT_WRITERS(Egg, kQcShapeEgg)
#undef DW_CONDUIT_WRITERS
  // The ten calculated values in their order; stops at the first failure.
  bool WriteRowResults(const CQcPipeParent& row);

  bool DeleteSectionRecord(int32_t id);
  virtual bool DeleteRowByShape(int32_t shape, int32_t id);
  bool DeletePipeRecord(int32_t id) { return DeleteRowByShape(kQcShapePipe, id); }
  bool DeleteCboxRecord(int32_t id) { return DeleteRowByShape(kQcShapeCBox, id); }
  bool DeleteOboxRecord(int32_t id) { return DeleteRowByShape(kQcShapeOBox, id); }
  bool DeleteUboxRecord(int32_t id) { return DeleteRowByShape(kQcShapeUBox, id); }
  bool DeleteEggRecord(int32_t id) { return DeleteRowByShape(kQcShapeEgg, id); }

  // The stored row record (the store's own), or null.
  CPipeObject* RowRecordOriginal(int32_t shape, int32_t id, const CObjectManager* store = nullptr) const;

  // ---- groups and ranges
  bool GetSortedGroupIds(IdList& ids, const CObjectManager* store = nullptr) const;
  bool GetSortedRangeIds(int32_t groupId, IdList& ids, const CObjectManager* store = nullptr) const;
  bool ReadGroup(int32_t id, CQcSectGroup& group, const CObjectManager* store = nullptr) const;
  bool ReadRange(int32_t id, CQcSectGroupRec& range, const CObjectManager* store = nullptr) const;
  bool CreateGroupRecord(const CQcSectGroup& group);
  bool CreateRangeRecord(const CQcSectGroupRec& range);
  // Writes the values into the copy and hands the copy to the store, which takes it.
  bool UpdateGroupRecord(std::unique_ptr<CPipeObject> copy, const CQcSectGroup& group);
  bool UpdateRangeRecord(std::unique_ptr<CPipeObject> copy, const CQcSectGroupRec& range);
  bool BuildGroupList(CQcGroupList& list) const;
  // Writes the list back, ranges before their group; each entry is freed once it is written.
  // False at the first refused store operation: what was written stays, the rest of the list
  // stays in it for Free.
  bool ApplyGroupList(CQcGroupList& list);
  void FreeGroupList(CQcGroupList& list) { list.Free(); }
  // True, with the name, when a group of the other store has the name of one of the document's
  // (names compared exactly: "hg" and "HG" differ).
  bool FindDuplicateGroupName(const CObjectManager& other, std::wstring& name) const;
  // Likewise for pipe-class keywords: the first class of the other store (in store order) whose
  // keyword one of the document's classes has.
  // Whether a pipe class of the store has exactly this keyword.
  bool FindSectionKeyword(const std::wstring& keyword) const;
  bool FindDuplicateSectionKeyword(const CObjectManager& other, std::wstring& keyword) const;

 private:
  const CObjectManager& StoreOf(const CObjectManager* store) const;
  void SortByOrder(const wchar_t* element, IdList& ids, const CObjectManager* store) const;
  const CPipeObject* FindRecord(const wchar_t* element, int32_t id, const CObjectManager* store) const;
  bool LoadDefaults(const wchar_t* element, dw::CAttributeMap& values) const;

  CatalogueAppInfo m_info;
  const CObDefManager* m_defaults;
  std::unique_ptr<CObjectManager> m_store;
  CQcSection m_defaultSection;
  CQcPipe m_defaultRow;
  std::wstring m_title;
  std::wstring m_path;
  // The catalogue file read (or saved) last: a save to its name goes to that very file.
  dw::OpenedFile m_opened;
  // What the last save could not keep of the replaced file's group and ACL.
  StringArray m_saveNotices;
  bool m_modified = false;
};

}  // namespace dw::conduit
