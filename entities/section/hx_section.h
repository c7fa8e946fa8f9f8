#pragma once
// The pipe sections of the catalogue and their groups.
//
// CHxSection wraps one section record (CSection, entities/tables/CHxSection.tsv) and owns the
// wrappers of its cross-sections: clearing, re-reading or destroying the section frees them, and
// a copy of a section holds clones of them. The section type lives twice, as "setype" and as the
// record's own member; reading a record takes the member, Flush writes both. A record of another
// kind is neither read for the type nor written.
//
// CHxSectGroup and CHxSectGroupRec hold one group of the catalogue and its range rows. Their
// object ids follow the editor's convention: positive for a stored record, negative for a new
// one, 0 for one to delete. A group's copies share its range rows; whoever deletes a group
// frees its rows first (Init or the pipe data's ClearSecgroupList).
//
// CHxPipeData holds a loaded catalogue: lists of section and group pointers. It never creates
// their elements and frees them only when asked (Clear, ClearSectionList, ClearSecgroupList);
// copies share the elements, so only one holder of a shared list may clear it.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "entities/section/hx_pipe_parent.h"
#include "records/kinds/record_classes.h"

class CHxSection : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxSection)

 public:
  CHxSection() = default;
  CHxSection(const CHxSection& other);
  explicit CHxSection(CSection* record);
  ~CHxSection() override = default;
  DW_HX_OPERATORS(CHxSection, CSection)

  // Base part and members to their defaults; the cross-sections are freed.
  void Initialize() override;
  // Initialize(), "order" and the table's keys; the cross-sections are freed.
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Writes the type into the record's member, then the pairs; only into a section record.
  void Flush(CPipeObject* record) const override;
  // Reads the map, then the type from the record's member when it is a section record.
  void Copy(CPipeObject* record) override;
  // From another section only: base part and members, and clones of its cross-sections.
  void Copy(const CHxObject* other) override;
  int IsEqual(const CHxObject* other) const override;

  // The section's own cross-sections, in catalogue order.
  CHxPipeParentList& GetKandanmenList() { return m_kandanmen; }
  const CHxPipeParentList& GetKandanmenList() const { return m_kandanmen; }
  void ClearKandanmenList() { m_kandanmen.clear(); }
  // Gives every cross-section the keyword and writes it into its record; the section's own
  // keyword is the caller's.
  void UpdateSectionKeyword(const std::wstring& keyword);

#include "entities/generated/hx_section_members.inc"

 private:
  CHxPipeParentList m_kandanmen;
};

// A list of sections that its holder frees explicitly (see CHxPipeData).
using CHxSectionPtrList = std::vector<CHxSection*>;

// All: the number of elements; else those not logically deleted.
int CountHxSectionPtrListItem(const CHxSectionPtrList& list, bool all);
// Frees every distinct section of the list (and, with alsoRecords, its section record), then
// empties the list. Only the holder that owns the sections may call it.
void ClearHxSectionPtrList(CHxSectionPtrList& list, bool alsoRecords);
// The target holds the source's pointers, in order; the sections are shared.
void CopyHxSectionPtrList(const CHxSectionPtrList& source, CHxSectionPtrList& target);
// Takes the pointer out of the list; the section stays.
void RemoveHxSectionPtrList(CHxSectionPtrList& list, const CHxSection* element);

class CHxSectGroupRec : public dw::CObject {
  DW_DECLARE_DYNCREATE(CHxSectGroupRec)

 public:
  CHxSectGroupRec() = default;
  CHxSectGroupRec(const CHxSectGroupRec& other) = default;
  CHxSectGroupRec& operator=(const CHxSectGroupRec& other) = default;
  ~CHxSectGroupRec() override = default;

  void Copy(const CHxSectGroupRec& other) { *this = other; }
  // The four texts whose keys the map holds.
  void Initialize(const dw::CAttributeMap& map);
  // Binds to the record: its id, "order" (0 when absent) and the four texts (empty when absent).
  void Initialize(CSectGroupRec* record);
  // Writes the five keys into the bound record; nothing when unbound.
  void updateobject() const;
  // Empties the list, then "order" and the four texts.
  void get_attrib(std::vector<CKeyValue>& list) const;

  int32_t GetID() const { return m_id; }
  void SetID(int32_t id) { m_id = id; }
  CSectGroupRec* GetSectGroupRecObject() const { return m_record; }
  void SetSectGroupRecObject(CSectGroupRec* record) { m_record = record; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  std::wstring GetSrsecgroupname() const { return m_srsecgroupname; }
  void SetSrsecgroupname(const std::wstring& text) { m_srsecgroupname = text; }
  std::wstring GetSrsectionkey() const { return m_srsectionkey; }
  void SetSrsectionkey(const std::wstring& text) { m_srsectionkey = text; }
  std::wstring GetSrstsecname() const { return m_srstsecname; }
  void SetSrstsecname(const std::wstring& text) { m_srstsecname = text; }
  std::wstring GetSrendsecname() const { return m_srendsecname; }
  void SetSrendsecname(const std::wstring& text) { m_srendsecname = text; }

 private:
  int32_t m_id = 0;
  CSectGroupRec* m_record = nullptr;  // not owned
  int32_t m_order = 0;
  std::wstring m_srsecgroupname;
  std::wstring m_srsectionkey;
  std::wstring m_srstsecname;
  std::wstring m_srendsecname;
};

class CHxSectGroup {
 public:
  CHxSectGroup() = default;
  // Copies share the range rows.
  CHxSectGroup(const CHxSectGroup& other) = default;
  CHxSectGroup& operator=(const CHxSectGroup& other) = default;
  // Frees the list's links only, never the range rows.
  virtual ~CHxSectGroup() = default;

  // The name from "sgname" when the map holds it.
  void Initialize(const dw::CAttributeMap& map);
  // Binds to the record: its id, "order" and "sgname"; the range rows are not touched.
  void Initialize(CSectGroup* record);
  // Writes "order" and "sgname" into the bound record; nothing when unbound.
  void updateobject() const;
  // Empties the list, then "order" and "sgname".
  void get_attrib(std::vector<CKeyValue>& list) const;
  // Id 0, the record forgotten (and freed with the flag), order 0, the range rows freed (their
  // records too with the flag). The name stays.
  void Init(bool alsoRecords);

  int32_t GetID() const { return m_id; }
  void SetID(int32_t id) { m_id = id; }
  CSectGroup* GetSectGroupObject() const { return m_record; }
  void SetSectGroupObject(CSectGroup* record) { m_record = record; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  std::wstring GetSgname() const { return m_sgname; }
  void SetSgname(const std::wstring& name) { m_sgname = name; }
  std::list<CHxSectGroupRec*>& GetSectGroupRec() { return m_recs; }
  const std::list<CHxSectGroupRec*>& GetSectGroupRec() const { return m_recs; }

 protected:
  // Forgets the record; frees it first with the flag.
  void ClearSectGroup(bool alsoRecord);
  // Frees every range row (and its record with the flag) and empties the list.
  void ClearSectGroupRec(bool alsoRecords);

 private:
  friend class CHxPipeData;

  int32_t m_id = 0;
  CSectGroup* m_record = nullptr;  // not owned but through Init and ClearSectGroup
  int32_t m_order = 0;
  std::wstring m_sgname;
  std::list<CHxSectGroupRec*> m_recs;
};

using CHxSectGroupList = std::list<CHxSectGroup*>;

class CHxPipeData : public dw::CObject {
  DW_DECLARE_DYNCREATE(CHxPipeData)

 public:
  CHxPipeData() = default;
  // Shares the other's sections and groups.
  CHxPipeData(const CHxPipeData& other) { Copy(other); }
  CHxPipeData& operator=(const CHxPipeData& other) {
    Copy(other);
    return *this;
  }
  // Frees the lists' storage, never their elements.
  ~CHxPipeData() override = default;

  CHxSectionPtrList& GetSectionList() { return m_sections; }
  const CHxSectionPtrList& GetSectionList() const { return m_sections; }
  // The own list holds the other's pointers, in order.
  void SetSectionList(const CHxSectionPtrList& list);
  void ClearSectionList(bool alsoRecords) { ClearHxSectionPtrList(m_sections, alsoRecords); }
  void RemoveSectionList(const CHxSection* section) { RemoveHxSectionPtrList(m_sections, section); }
  int GetSectionListItemCount(bool all) const { return CountHxSectionPtrListItem(m_sections, all); }

  CHxSectGroupList& GetSecgroupList() { return m_groups; }
  const CHxSectGroupList& GetSecgroupList() const { return m_groups; }
  void SetSecgroupList(const CHxSectGroupList& list);
  // Frees every group and its range rows, never their records (the flag is not used: the
  // group records are the store's).
  void ClearSecgroupList(bool alsoRecords);
  // All: the number of groups; else those whose id is not 0.
  int GetSecgroupListItemCount(bool all) const;

  void Copy(const CHxPipeData& other);
  void Clear(bool alsoRecords);

 private:
  CHxSectionPtrList m_sections;
  CHxSectGroupList m_groups;
};
