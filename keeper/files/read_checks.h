#pragma once
// Checks the data-file reader makes beside the parse, each fed one event at a time:
//  - CIdKindRegister: ids are unique among all records of a store, whatever their kind, and
//    later code finds records by id alone; a file that gives one id to records of two kinds is
//    refused. Repeats within one kind stay the containers' business (they refuse them, or the
//    area-outflow rule merges them).
//  - CUndecodableValues: a Shift-JIS file whose bytes code page 932 does not define reads with
//    U+FFFD in their place, and the next save would write "?" for good; the person is told which
//    values are concerned, while the rest of the file reads as usual.
//  - RefuseNewerDataVersion: a file whose header names a data version above the newest this
//    reader knows may hold records it would misread; every read refuses it on the header.
//  - InternFileName: every attribute name a file gives goes into the process-wide name table
//    within the read's budget (records/base/file_attribute_names.h); past it the read fails.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/base/file_attribute_names.h"

class CObjectManager;

namespace dw {

// The newest data version the readers know (13: code page 932, 16: UTF-16).
inline constexpr int32_t kHighestReadableDataVersion = 16;
// Throws the read's failure (CPipeObjectException naming the version) when the header's
// "dataver" text is above it; returns otherwise.
void RefuseNewerDataVersion(const std::wstring& dataver);

// The handle of a name the file gives, through the read's names; throws the read's failure
// (CPipeObjectException with the message) when the name is new and the read's budget spent.
CAttributeName InternFileName(CFileAttributeNames& names, std::wstring_view name);

class CIdKindRegister {
 public:
  // Knows every id the store holds already: it asks the store's own id tables of the kinds that
  // held records when it was made, so a small file read into a large store costs what the file
  // holds, not a copy of every id of the store. The store keeps the records the read adds
  // (each claimed first), so its answers are those of the ids as they were claimed.
  explicit CIdKindRegister(const CObjectManager& store);
  // Knows no id yet (a read that fills no store).
  CIdKindRegister() = default;

  // Notes that a record of kind takes id. Returns the kind of a record of another kind that
  // holds the id (in the store or earlier in the file), or -1 when there is none.
  int32_t Claim(int32_t id, int32_t kind);
  // The kind that holds the id, or -1.
  int32_t KindOf(int32_t id) const;

 private:
  // The first kind, in kind order, whose records in the store hold the id; -1 when none does.
  int32_t StoreKindOf(int32_t id) const;

  const CObjectManager* m_store = nullptr;
  std::vector<int32_t> m_storeKinds;  // the kinds with records when the register was made
  std::unordered_map<int32_t, int32_t> m_kinds;  // the ids claimed that the store did not hold
};

class CUndecodableValues {
 public:
  // Whether the name or value holds U+FFFD (what the code page decoder puts for undefined bytes;
  // code page 932 has no character of its own for it).
  static bool Holds(const std::wstring& key, const std::wstring& value);
  // Counts one such value of the record element with that id; the first is named in the warning.
  void Note(const std::wstring& element, int32_t id, const std::wstring& key);

  std::size_t Count() const noexcept { return m_count; }
  // The warning naming the first such value (kind, id, attribute) and how many there are; empty
  // when there are none.
  std::wstring Message() const;
  // Shows the warning, when there is one, through the user interface in force.
  void Report(const std::wstring& fileName) const;

 private:
  std::size_t m_count = 0;
  std::wstring m_firstElement;
  int32_t m_firstId = 0;
  std::wstring m_firstKey;
};

}  // namespace dw
