#pragma once
// CRenumber gives every record of a store a new id and rewrites every reference to a record, the
// reference fields of the record classes and the reference ids kept as sub-attributes, so that
// all links still point to the same records. New ids are drawn only from numbers that no record
// holds before the pass, so an old id and a new id never meet.
//
// Order of the new ids: the records are visited kind by kind in the store pass order; each old
// id receives the next unused number the first time the pass meets it, as a record's own id or
// as a reference. A reference to an id that no record holds (0 among them) receives a number of
// its own each time, which no record holds either; a route's connect id of 0 and sub-attributes
// holding 0 (or no number) stay as they are.
//
// The whole renumbering is worked out before anything changes: a store holding a record of a
// kind that has no renumbering rule (the symbol marks, the plan-view lines and regions) fails
// with the store untouched. When the pass succeeds the id lists are rebuilt and the id counter
// becomes the last number issued.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CObjectManager;
class CPipeObject;

class CRenumber {
 public:
  explicit CRenumber(CObjectManager* store);
  virtual ~CRenumber();
  CRenumber(const CRenumber&) = delete;
  CRenumber& operator=(const CRenumber&) = delete;

  // The whole renumbering; message is meaningful only when the result is false.
  bool Run(std::wstring& message);

  // Collected while planning, for callers that want them: the references (record id, attribute
  // name) that named an id no record holds and were given a fresh number.
  const std::vector<std::pair<int32_t, std::wstring>>& DanglingReferences() const noexcept { return m_dangling; }

 protected:
  bool CreateUsedIdMap();
  // Plans every change, then applies them all; false (nothing changed) when a record can't be
  // renumbered.
  bool ReSetId(std::wstring& message);
  int32_t GetNoUsedId();
  // Plans the rewrite of one reference sub-attribute; always true.
  bool RenumberSubAtt(CPipeObject* record, const wchar_t* key);
  void SetMaxId();

 private:
  // What a change rewrites: the record's id, a reference field (index into its kind's rule), or
  // a sub-attribute (its key).
  struct Change {
    CPipeObject* record;
    int32_t kind;
    int16_t field;  // -1: the record's own id; >= 0: a reference field; -2: a sub-attribute
    const wchar_t* key;
    int32_t value;
  };
  int32_t MapId(int32_t oldId, int32_t recordId, const wchar_t* name);

  std::unordered_map<int32_t, int32_t> m_mapId;  // old id -> new id (0: not yet assigned)
  CObjectManager* m_pObjectManager;
  int32_t m_nLastId = 0;
  std::vector<std::pair<int32_t, CPipeObject*>> m_listObject;  // kind, record (not owned)
  std::vector<Change> m_changes;
  std::vector<std::pair<int32_t, std::wstring>> m_dangling;
};
