#pragma once
// The attribute map of a record: attribute name to text value, names compared exactly.
//
// Two properties matter more than anything else here:
//  - Insertion order. A new name goes to the end and keeps its place when its value changes, so
//    a file that is read and written again lists its attributes in the same order and comes out
//    with the same bytes. Lookups still go through a hash index.
//  - Cheap copies. The store hands out a copy of a record on every read, and a project holds
//    tens of thousands of spans with a hundred or more attributes each. Copies therefore share
//    their storage and take their own only when one of them is changed (copy on write). The
//    shared storage is never changed while shared, so a copy handed to another thread (the
//    auto-save snapshot) stays valid while the original is edited.
//
// A map itself is used from one thread at a time, like the record that holds it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

class CAttributeMap {
 public:
  using value_type = std::pair<std::wstring, std::wstring>;
  using const_iterator = std::vector<value_type>::const_iterator;

  CAttributeMap() noexcept = default;
  CAttributeMap(const CAttributeMap& other) noexcept;
  CAttributeMap(CAttributeMap&& other) noexcept;
  CAttributeMap& operator=(const CAttributeMap& other) noexcept;
  CAttributeMap& operator=(CAttributeMap&& other) noexcept;
  ~CAttributeMap();

  std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }

  // Iteration in insertion order; the pairs are read-only.
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;

  // The value of the name, or null when the map has no such name. The pointer stays valid until
  // the map is next changed.
  const std::wstring* Lookup(std::wstring_view name) const noexcept;
  bool Contains(std::wstring_view name) const noexcept { return Lookup(name) != nullptr; }

  // Sets the value, adding the name at the end when it is new; an existing name keeps its place.
  void SetAt(std::wstring_view name, std::wstring value);
  // Removes the name; false when there was none.
  bool RemoveKey(std::wstring_view name);
  void RemoveAll() noexcept;

  // Reserves room for n attributes (used when a map is built from a known number of pairs).
  void Reserve(std::size_t n);

  // Same names with the same values, whatever their order.
  bool operator==(const CAttributeMap& other) const noexcept;

  // True when both maps share one storage (a test of the copy-on-write behaviour).
  bool SharesStorageWith(const CAttributeMap& other) const noexcept {
    return m_data != nullptr && m_data == other.m_data;
  }

 private:
  struct Data;

  void Release() noexcept;
  // Makes the storage this map's own (creating it when missing) before a change.
  Data& Own();
  static std::size_t FindIndex(const Data& d, std::wstring_view name) noexcept;

  Data* m_data = nullptr;
};

}  // namespace dw
