#pragma once
// CObjectDataBase<T>: the container of all records of one object kind inside a store; T is the
// kind's record class. The store owns one per kind, 93 in all, and they all behave alike: the
// lists, indexes and transaction steps are those of dw::CObjectContainer; this template adds
// the typed view (records as T*).
//
// Programs walk the stored records of a kind in stored order with
//   for (CSpan* span : store.GetSpanDb()) ...
// and only read through it (they may change a record's attributes in place).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "keeper/store/object_container.h"
#include "keeper/store/record_references.h"
#include "records/base/pipe_object.h"

template <class T>
class CObjectDataBase final : public dw::CObjectContainer {
 public:
  using RecordType = T;

  class const_iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    const_iterator() = default;
    explicit const_iterator(RecordList::const_iterator it) : m_it(it) {}
    T* operator*() const { return static_cast<T*>(m_it->get()); }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator copy = *this;
      ++m_it;
      return copy;
    }
    const_iterator& operator--() {
      --m_it;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator copy = *this;
      --m_it;
      return copy;
    }
    bool operator==(const const_iterator& other) const { return m_it == other.m_it; }

   private:
    RecordList::const_iterator m_it;
  };

  CObjectDataBase() : CObjectContainer(T::kObjectType, &Duplicate) {
    if constexpr (dw::RecordReferences<T>::kSlots > 0)
      IndexReferences(dw::RecordReferences<T>::kSlots, &dw::RecordReferences<T>::Read);
  }

  // The live records whose reference `slot` is `key` (record_references.h names the slots), in
  // stored order. A list of its own, so the caller may change the store while it walks it.
  std::vector<T*> Referencing(int slot, int32_t key) const {
    const dw::CReferenceIndex::EntryList& entries = RecordsReferencing(slot, key);
    std::vector<T*> records;
    records.reserve(entries.size());
    for (const dw::CReferenceIndex::Entry& entry : entries) records.push_back(static_cast<T*>(entry.record));
    return records;
  }
  std::size_t CountReferencing(int slot, int32_t key) const { return RecordsReferencing(slot, key).size(); }
  // The first of them, or null.
  T* FirstReferencing(int slot, int32_t key) const {
    const dw::CReferenceIndex::EntryList& entries = RecordsReferencing(slot, key);
    return entries.empty() ? nullptr : static_cast<T*>(entries.front().record);
  }

  const_iterator begin() const { return const_iterator(GetObjectList().begin()); }
  const_iterator end() const { return const_iterator(GetObjectList().end()); }
  // The first stored record, or null.
  T* GetHead() const { return static_cast<T*>(GetHeadRecord()); }

  // Stores the record under the id and takes it over; see CObjectContainer::AddRecord.
  bool AddObject(int32_t id, T* record) { return AddRecord(id, record); }
  // The same; on success the pointer is released into the container.
  bool AddObject(int32_t id, std::unique_ptr<T>& record) {
    if (!AddRecord(id, record.get())) return false;
    record.release();
    return true;
  }
  // Unlinks the stored record that holds the argument's id; see CObjectContainer::RemoveRecord.
  bool RemoveObject(const T* record) { return RemoveRecord(record); }
  // The first stored record with the id, or null.
  T* FindObject(int32_t id) const { return static_cast<T*>(FindRecord(id)); }
  void DeferFree(T* object) { DeferFreeRecord(object); }
  bool IsDeferred(const T* record) const { return IsDeferredRecord(record); }

 private:
  static CPipeObject* Duplicate(const CPipeObject& record) { return new T(static_cast<const T&>(record)); }
};
