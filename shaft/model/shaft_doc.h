#pragma once
// CDwshaftDoc: one open manhole catalogue (".hxm", intention 13, data version 13). It owns the
// object store that holds the catalogue's "manhole" records, makes a new catalogue of one
// manhole with the defaults, opens a file (refusing one of another kind) and saves the store
// through a temporary file, so a failed save leaves the earlier file as it was. The grid never
// holds the records: it reads copies (CMhManhole) and writes single values back through the
// writers below, which choose the record key by the caption id of the column.
//
// Operations that take an optional store work on the document's store when none is given.
// Messages go through dw::IUserInterface, so the document runs without a display.
#include <cstdint>
#include <memory>
#include <string>

#include "keeper/files/atomic_file.h"
#include "keeper/store/store_types.h"
#include "shaft/model/mh_manhole.h"

class CObDefManager;
class CObjectManager;
class CPipeObject;

namespace dw::shaft {

// What the application knows that a catalogue's header carries.
struct ShaftAppInfo {
  std::wstring appName;        // ProductName
  std::wstring versionText;    // ProductVersion + "N"
  std::wstring tarAppName;     // string 2003
  std::wstring tarAppVersion;  // string 2004
  int32_t intention = 13;
};

inline constexpr int32_t kManholeDataVersion = 13;

class CDwshaftDoc {
 public:
  CDwshaftDoc(ShaftAppInfo info, const CObDefManager* defaults);
  virtual ~CDwshaftDoc();
  CDwshaftDoc(const CDwshaftDoc&) = delete;
  CDwshaftDoc& operator=(const CDwshaftDoc&) = delete;

  CObjectManager* GetStore() const { return m_store.get(); }
  const ShaftAppInfo& GetAppInfo() const { return m_info; }
  const CMhManhole& GetDefaultManhole() const { return m_default; }
  bool IsModified() const { return m_modified; }
  void SetModifiedFlag(bool modified = true) { m_modified = modified; }
  const std::wstring& GetTitle() const { return m_title; }
  void SetTitle(std::wstring title) { m_title = std::move(title); }
  const std::wstring& GetPathName() const { return m_path; }

  // ---- the document's file work
  // A new catalogue of one manhole (order 1, the defaults), titled "New"; a record that cannot
  // be created shows 2008 and answers false.
  bool OnNewDocument();
  // Reads the file into a new store; a file that cannot be read or is no manhole catalogue
  // shows its message, the document becomes a new catalogue and the answer is false.
  bool OnOpenDocument(const std::wstring& path);
  // Stamps the header and writes the store through a temporary file. A failure shows the
  // writer's message and keeps the modified flag; the earlier file stays as it was.
  bool OnSaveDocument(const std::wstring& path);
  bool LoadCatalogue(const std::wstring& path, std::wstring& message);
  bool SaveCatalogue(const std::wstring& path, std::wstring& message);
  bool StampProfile();
  bool ResetProfile();
  bool IsManholeCatalogue(const CObjectManager* store = nullptr) const;
  void CreateStore();
  void DeleteStore();
  // The "manhole" default set of the defaults manager.
  bool LoadManholeDefaults(CMhManhole& manhole) const;

  // ---- records
  // With useGiven false the default manhole is copied into the manhole first. The 33 values in
  // table order, the flags as 0 or 1; the new id goes into the manhole.
  bool CreateManholeRecord(int32_t order, CMhManhole& manhole, bool useGiven);
  // Every value of the record; an empty "mhfaiflg" is first written "1" into the record (an
  // older catalogue selects by pipe size), without marking the document modified.
  bool ReadManholeRecord(int32_t id, CMhManhole& manhole, const CObjectManager* store = nullptr) const;
  // Stable sort by each record's "order", read once per id.
  bool SortIdsByOrder(IdList& ids, const CObjectManager* store = nullptr) const;
  bool GetSortedManholeIds(IdList& ids, const CObjectManager* store = nullptr) const;
  // One value by the caption id of its column: false for an id or caption below 1 or a missing
  // record; a caption of another kind (or none) writes nothing and answers true.
  bool WriteIntAttribute(int32_t id, uint32_t caption, int32_t value);
  bool WriteTextAttribute(int32_t id, uint32_t caption, const std::wstring& value);
  bool WriteDoubleAttribute(int32_t id, uint32_t caption, double value);
  virtual bool DeleteManholeRecord(int32_t id);
  // The stored record (the store's own), or null.
  CPipeObject* ManholeRecord(int32_t id, const CObjectManager* store = nullptr) const;

  // The duplicate check of the codes: the message to show (2041 naming one duplicated code, or
  // 2042); false only when the duplicate's record cannot be read (the message is then empty).
  bool CheckDuplicateCode(std::wstring& message) const;
  // Copies every manhole of another catalogue's store after the given number of rows (orders
  // rows+1, rows+2 ... in the file's order); the new ids in sequence. False with the message
  // (2035 for another kind of file, 2083 otherwise) at the first failure; records created
  // before it stay.
  bool ImportManholes(const CObjectManager& source, int32_t rows, IdList& created, std::wstring& message);

 private:
  const CObjectManager& StoreOf(const CObjectManager* store) const;
  bool WriteValue(int32_t id, uint32_t caption, MhKind kind, const std::wstring& text);

  ShaftAppInfo m_info;
  const CObDefManager* m_defaults;
  std::unique_ptr<CObjectManager> m_store;
  CMhManhole m_default;
  std::wstring m_title;
  std::wstring m_path;
  // The catalogue file read (or saved) last: a save to its name goes to that very file.
  dw::OpenedFile m_opened;
  // What the last save could not keep of the replaced file's group and ACL.
  StringArray m_saveNotices;
  bool m_modified = false;
};

}  // namespace dw::shaft
