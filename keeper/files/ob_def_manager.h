#pragma once
// CObDefManager keeps the default attributes of the object kinds: for each kind one or more sets
// of name-to-value pairs that a new record receives before the caller's own values. The process
// has one, gpObDefManager, made empty when the library is loaded and deleted when it is
// unloaded; the programs fill it from the defaults file and the settings of the main program
// change it. It has no lock: every store of the process reads it, from one thread at a time.
#include <cstdint>
#include <list>
#include <string>

#include "base/app/runtime_class.h"
#include "records/base/attribute_map.h"
#include "records/base/ob_default.h"

class CObDefManager : public dw::CObject {
  DW_DECLARE_DYNCREATE(CObDefManager)

 public:
  CObDefManager();
  ~CObDefManager() override;
  CObDefManager(const CObDefManager&) = delete;
  CObDefManager& operator=(const CObDefManager&) = delete;

  // The sets in file order; the manager owns them.
  CObDefaultPtrList& GetDefList() noexcept { return m_listDef; }
  const CObDefaultPtrList& GetDefList() const noexcept { return m_listDef; }

  // Replaces every set by a copy of each set of the list, in order; the edit flag stays.
  // Handing the manager its own list changes nothing.
  void SetDefList(const CObDefaultPtrList& sets);
  void CopyDEFLIST(const CObDefaultPtrList& sets) { SetDefList(sets); }
  // Deletes every set; the edit flag stays.
  void ClearDEFLIST();

  // Whether a change through SetDefValue or UpdateDefValue still has to be saved.
  bool IsEdit() const noexcept { return m_bEdit; }
  void SetEditFlg(bool edit) noexcept { m_bEdit = edit; }

  // Empties the map, then fills it with the pairs of the first set of that element name (exact,
  // case-sensitive); false when no set has the name.
  bool GetDefValue(const std::wstring& name, dw::CAttributeMap& values) const;
  // The pairs of that same set, without a copy; null when no set has the name. The map stays the
  // set's and is valid until the set or the list next changes.
  const dw::CAttributeMap* FindDefValue(const std::wstring& name) const;
  // Replaces the pairs of the first set of the name by those of the map and sets the edit flag.
  // False when no set has the name; the edit flag then stays as it was, so an earlier pending
  // change is still saved.
  bool SetDefValue(const std::wstring& name, const dw::CAttributeMap& values);
  // Writes each pair of the map into the first set of the name (adding names it lacks, keeping
  // its others) and sets the edit flag. False, the flag as it was, when no set has the name.
  bool UpdateDefValue(const std::wstring& name, const dw::CAttributeMap& values);
  // Empties the list, then appends every set of the name in list order; true when there was at
  // least one. The sets stay the manager's and live until its list is cleared or replaced.
  bool GetDefValueAll(const std::wstring& name, std::list<CObDefault*>& sets) const;

  // ---- the defaults file (defaults_file.cpp) ----
  // Appends the sets of the file: every element named exactly as a kind's element starts a
  // set, its child elements are the pairs (value: the attribute named "contents" in any case);
  // the root and other elements are passed over. The file is read by the hardened parser from
  // its absolute path; the current directory is never changed. On success the edit flag is
  // cleared. False with "File(%s) not found." or the parser's message; sets read before a
  // failure stay.
  bool ReadDefFile(const std::wstring& path, std::wstring& message);
  // Results of SaveDefFile.
  static constexpr int32_t kSaveDone = 0;            // saved, or nothing to save (edit flag clear)
  static constexpr int32_t kSaveXmlError = 1;        // "Error Message:%s"
  static constexpr int32_t kSaveDomError = 2;        // "DOMException code is:%d"
  static constexpr int32_t kSaveWriteFailed = 3;     // the file could not be written; it is as it was
  static constexpr int32_t kSaveNoImplementation = 4;  // "Requested implementation is not supported"
  static constexpr int32_t kSaveOutOfMemory = 5;     // "OutOfMemoryException"
  // When the edit flag is set, writes every set under the root "pipedata" after a comment
  // naming the version, through a temporary file that replaces the file only when complete.
  // The message is set only on failure.
  int32_t SaveDefFile(const std::wstring& path, const std::wstring& version, std::wstring& message);

 private:
  CObDefault* FindFirst(const std::wstring& name) const;

  CObDefaultPtrList m_listDef;
  bool m_bEdit = false;
};

// The defaults manager of the process. The library owns whichever manager is installed
// (CObjectManager::ReSetDefManager installs another).
extern CObDefManager* gpObDefManager;

// Sets every name of the source in the target to the source's value, in the source's order;
// with emptyFirst the target is emptied first.
void CopyStringMap(const dw::CAttributeMap& source, dw::CAttributeMap& target, bool emptyFirst);
