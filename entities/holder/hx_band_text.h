#pragma once
// Band texts: free texts that stand in one band of the longitudinal section over an interval
// of a span, grouped by name (one group is one band).
//
//  - CHxDrawbelttx: the wrapper of one "drawbelttx" record; every member compares exactly.
//  - CDrawbelttxContainer: the band texts of one group of one network while the user edits
//    them. A working copy (Clone) keeps, in each copied text's xdata, the address of the text it
//    came from (uintptr_t, wide enough for any address); Update writes the edits back through
//    that link. The container does not own its texts: whoever fills it frees them (the clear_
//    functions, RemoveSpan).
//  - Free functions over arrays of texts and over the map of containers keyed by group name.
//  - CHxDrawbelttxData, CHxDrawbelttxString: holders around band texts that own neither the
//    texts nor the items they list.
//  - CHxExecution, CHxRetain, CHxTimber, CHxFound: one numbered item text each ("execution",
//    "retain", "timber", "foundation"); they read and write only "order" themselves.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxDrawbelttx : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxDrawbelttx)

 public:
  CHxDrawbelttx() = default;
  CHxDrawbelttx(const CHxDrawbelttx& other);
  explicit CHxDrawbelttx(CDrawbelttx* record);
  ~CHxDrawbelttx() override = default;
  DW_HX_OPERATORS(CHxDrawbelttx, CDrawbelttx)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base part from any wrapper; the members only from a band text.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_drawbelttx_members.inc"
};

using CHxDrawbelttxPtrArray = std::vector<CHxDrawbelttx*>;

class CDrawbelttxContainer : public dw::CObject {
  DW_DECLARE_DYNAMIC(CDrawbelttxContainer)

 public:
  enum DBTXCTRSTATE : int32_t { STATE_NONE = 0, STATE_NEW = 1, STATE_CHANGE = 2, STATE_DELETE = 3 };

  CDrawbelttxContainer(uint32_t webId, const std::wstring& name) : m_webId(webId), m_name(name) {}
  CDrawbelttxContainer(const CDrawbelttxContainer&) = delete;
  CDrawbelttxContainer& operator=(const CDrawbelttxContainer&) = delete;
  // Frees the array, not the texts.
  ~CDrawbelttxContainer() override = default;

  uint32_t GetWebId() const { return m_webId; }
  void SetWebId(uint32_t id) { m_webId = id; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(const std::wstring& name) { m_name = name; }
  int32_t GetNumber() const { return m_number; }
  void SetNumber(int32_t number) { m_number = number; }
  CHxDrawbelttxPtrArray& GetHxDrawbelttxPtrArray() { return m_texts; }
  const CHxDrawbelttxPtrArray& GetHxDrawbelttxPtrArray() const { return m_texts; }
  void SetHxDrawbelttxPtrArray(const CHxDrawbelttxPtrArray& texts) { m_texts = texts; }
  DBTXCTRSTATE GetState() const { return m_state; }
  void SetState(DBTXCTRSTATE state) { m_state = state; }

  // Makes this (fresh) container a working copy of the source: its members, and a new copy of
  // every text whose xdata links back to the source's text.
  void Clone(const CDrawbelttxContainer& source);
  // Writes the edits of this working copy back into the target, from the last text to the
  // first: a linked text replaces its source, or marks it logically deleted; an unlinked text
  // is appended to the target as a new copy, or, when deleted as well, freed here.
  void Update(CDrawbelttxContainer& target);
  // The span ids of the texts in array order, each once.
  void GetSpanIdList(std::list<int32_t>& ids) const;
  // Removes and frees every text under the span.
  void RemoveSpan(int32_t spanId);

 private:
  uint32_t m_webId = 0;
  std::wstring m_name;
  int32_t m_number = 0;
  CHxDrawbelttxPtrArray m_texts;  // not owned
  DBTXCTRSTATE m_state = STATE_NONE;
};

using CDrawbelttxContainerPtrMap = std::map<std::wstring, CDrawbelttxContainer*>;

// The groups of one web while the user edits them, held by identity: the name is an attribute
// of a group, never its key, so a renamed group and a new group under a name freed in the same
// edit (by a deletion or a rename) stay separate entries. Owns the containers and their texts.
class CDrawbelttxGroupList {
 public:
  using Groups = std::vector<std::unique_ptr<CDrawbelttxContainer>>;

  CDrawbelttxGroupList() = default;
  CDrawbelttxGroupList(const CDrawbelttxGroupList&) = delete;
  CDrawbelttxGroupList& operator=(const CDrawbelttxGroupList&) = delete;
  ~CDrawbelttxGroupList() { Clear(); }

  // Appends the group; the list owns it from now on.
  CDrawbelttxContainer* Add(std::unique_ptr<CDrawbelttxContainer> group);
  // Frees the group and its texts; false when the list does not hold it.
  bool Remove(const CDrawbelttxContainer* group);
  // The first group of that name in list order, whatever its state; nullptr when none.
  CDrawbelttxContainer* Find(const std::wstring& name) const;
  // Frees every group and its texts.
  void Clear();

  std::size_t size() const { return m_groups.size(); }
  bool empty() const { return m_groups.empty(); }
  Groups::const_iterator begin() const { return m_groups.begin(); }
  Groups::const_iterator end() const { return m_groups.end(); }

 private:
  Groups m_groups;
};

bool is_exist_CHxDrawbelttx(uint32_t spanId, const CHxDrawbelttxPtrArray& texts);
// The texts under the span, in order (still owned by the source); true when there are any.
bool find_CHxDrawbelttx(uint32_t spanId, const CHxDrawbelttxPtrArray& source, CHxDrawbelttxPtrArray& result);
// Frees every text and empties the array.
void clear_CHxDrawbelttxPtrArray(CHxDrawbelttxPtrArray& texts);
// Frees every container with its texts and empties the map.
void clear_CDrawbelttxContainerPtrMap(CDrawbelttxContainerPtrMap& map);
// The target shares the source's containers (entries with an empty key are skipped): only one
// of the two maps may then be cleared.
void copy_CDrawbelttxContainerPtrMap(const CDrawbelttxContainerPtrMap& source, CDrawbelttxContainerPtrMap& target);
// The target gets a working copy of every container (entries with an empty key are skipped)
// and owns them. Containers the target held before are freed with their texts.
void clone_CDrawbelttxContainerPtrMap(const CDrawbelttxContainerPtrMap& source, CDrawbelttxContainerPtrMap& target);

// The four item classes share one shape.
template <class Record>
class CHxBandItem : public CHxObject {
 public:
  CHxBandItem() = default;
  CHxBandItem(const CHxBandItem& other) = default;
  CHxBandItem& operator=(const CHxBandItem& other) {
    if (this == &other) return *this;
    Copy(static_cast<const CHxObject*>(&other));
    m_record = other.m_record;
    m_itemId = other.m_itemId;
    m_num = other.m_num;
    m_contents = other.m_contents;
    return *this;
  }
  ~CHxBandItem() override = default;

  Record* GetObjectW() const { return m_record; }
  void SetObject(Record* record) { m_record = record; }
  int32_t GetID() const { return m_itemId; }
  void SetID(int32_t id) { m_itemId = id; }
  int32_t GetNum() const { return m_num; }
  void SetNum(int32_t num) { m_num = num; }
  std::wstring GetContents() const { return m_contents; }
  void SetContents(std::wstring contents) { m_contents = std::move(contents); }

 private:
  Record* m_record = nullptr;  // not owned
  int32_t m_itemId = 0;
  int32_t m_num = 0;
  std::wstring m_contents;
};

#define DW_HX_BAND_ITEM(Cls, Record)                   \
  class Cls : public CHxBandItem<Record> {             \
    DW_DECLARE_DYNAMIC(Cls)                            \
                                                       \
   public:                                             \
    using CHxBandItem<Record>::CHxBandItem;            \
    Cls() = default;                                   \
    Cls(const Cls& other) = default;                   \
    Cls& operator=(const Cls& other) = default;        \
    ~Cls() override = default;                         \
  };

DW_HX_BAND_ITEM(CHxExecution, CExecution)
DW_HX_BAND_ITEM(CHxRetain, CRetain)
DW_HX_BAND_ITEM(CHxTimber, CTimber)
DW_HX_BAND_ITEM(CHxFound, CFoundation)

#undef DW_HX_BAND_ITEM

class CHxDrawbelttxData {
 public:
  CHxDrawbelttxData() = default;
  CHxDrawbelttxData(const CHxDrawbelttxData& other) = default;
  CHxDrawbelttxData operator=(const CHxDrawbelttxData& other);
  // Frees the list's nodes, not the texts.
  virtual ~CHxDrawbelttxData() = default;

  int32_t GetID() const { return m_id; }
  void SetID(int32_t id) { m_id = id; }
  std::wstring GetStringTypeItem() const { return m_stringTypeItem; }
  void SetStringTypeItem(std::wstring item) { m_stringTypeItem = std::move(item); }
  std::wstring GetExecutionItem() const { return m_executionItem; }
  void SetExecutionItem(std::wstring item) { m_executionItem = std::move(item); }
  std::wstring GetRetainItem() const { return m_retainItem; }
  void SetRetainItem(std::wstring item) { m_retainItem = std::move(item); }
  std::wstring GetTimberItem() const { return m_timberItem; }
  void SetTimberItem(std::wstring item) { m_timberItem = std::move(item); }
  std::wstring GetFounItem() const { return m_founItem; }
  void SetFounItem(std::wstring item) { m_founItem = std::move(item); }
  // The setters append the given numbers; the getters append the held ones and return true.
  void SetExecutionNumList(const std::vector<uint32_t>& numbers) { Append(numbers, m_executionNums); }
  bool GetExecutionNumList(std::vector<uint32_t>& numbers) const { return Append(m_executionNums, numbers); }
  void SetRetainNumList(const std::vector<uint32_t>& numbers) { Append(numbers, m_retainNums); }
  bool GetRetainNumList(std::vector<uint32_t>& numbers) const { return Append(m_retainNums, numbers); }
  void SetTimberNumList(const std::vector<uint32_t>& numbers) { Append(numbers, m_timberNums); }
  bool GetTimberNumList(std::vector<uint32_t>& numbers) const { return Append(m_timberNums, numbers); }
  void SetFounNumList(const std::vector<uint32_t>& numbers) { Append(numbers, m_founNums); }
  bool GetFounNumList(std::vector<uint32_t>& numbers) const { return Append(m_founNums, numbers); }
  void SetListDrawbelttx(std::list<CHxDrawbelttx*> texts) { m_texts = std::move(texts); }
  bool GetListDrawbelttx(std::list<CHxDrawbelttx*>& texts) const {
    texts = m_texts;
    return true;
  }

  // A text is live while its object id is not negative. The group names of every text, each
  // once (case-sensitive), in order; returns their number.
  int get_dbtxGrnameList(std::list<std::wstring>& names) const;
  bool IsGrname(const std::wstring& name) const;
  bool IsDbtxdata(int32_t spanId, const std::wstring& name) const;
  // Deletes the group: a live text never stored (id 0) is unlinked from the list (not freed:
  // the list does not own it); a stored one gets its id negated for the later removal.
  bool del_dbtxdata(const std::wstring& name);
  // The live texts of the group in list order; returns their count.
  int get_LstDrawbelttx(std::list<CHxDrawbelttx*>& result, const std::wstring& name) const;
  // The live texts of the group under the span, by start distance (equal ones in list order).
  int get_LstDrawbelttx(std::list<CHxDrawbelttx*>& result, int32_t spanId, const std::wstring& name) const;

 private:
  static bool Append(const std::vector<uint32_t>& from, std::vector<uint32_t>& to) {
    to.insert(to.end(), from.begin(), from.end());
    return true;
  }

  int32_t m_id = 0;
  std::wstring m_stringTypeItem;
  std::wstring m_executionItem;
  std::vector<uint32_t> m_executionNums;
  std::wstring m_retainItem;
  std::vector<uint32_t> m_retainNums;
  std::wstring m_timberItem;
  std::vector<uint32_t> m_timberNums;
  std::wstring m_founItem;
  std::vector<uint32_t> m_founNums;
  std::list<CHxDrawbelttx*> m_texts;  // not owned
};

class CHxDrawbelttxString {
 public:
  CHxDrawbelttxString() = default;
  CHxDrawbelttxString(const CHxDrawbelttxString& other) = default;
  CHxDrawbelttxString& operator=(const CHxDrawbelttxString& other) = default;
  virtual ~CHxDrawbelttxString() = default;

  void SetListExecution(std::list<CHxExecution*> list) { m_execution = std::move(list); }
  bool GetListExecution(std::list<CHxExecution*>& list) const { return Get(m_execution, list); }
  void SetListRetain(std::list<CHxRetain*> list) { m_retain = std::move(list); }
  bool GetListRetain(std::list<CHxRetain*>& list) const { return Get(m_retain, list); }
  void SetListTimber(std::list<CHxTimber*> list) { m_timber = std::move(list); }
  bool GetListTimber(std::list<CHxTimber*>& list) const { return Get(m_timber, list); }
  void SetListFound(std::list<CHxFound*> list) { m_found = std::move(list); }
  bool GetListFound(std::list<CHxFound*>& list) const { return Get(m_found, list); }

 private:
  template <class T>
  static bool Get(const std::list<T*>& from, std::list<T*>& to) {
    to = from;
    return true;
  }

  // Not owned.
  std::list<CHxExecution*> m_execution;
  std::list<CHxRetain*> m_retain;
  std::list<CHxTimber*> m_timber;
  std::list<CHxFound*> m_found;
};
