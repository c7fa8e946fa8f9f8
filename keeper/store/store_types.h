#pragma once
// The collection types of the store's interface. Ids travel in linked lists of 32-bit values
// (callers append to them and some operations insert at the head); lists of records carry
// pointers to the stored records, which the store keeps owning.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

class CKeyValue;

namespace dw {

using IdList = std::list<int32_t>;
template <class T>
using RecordPtrList = std::list<T*>;
using KeyValueArray = std::vector<CKeyValue>;
using StringArray = std::vector<std::wstring>;
// Id lists by a key id (spans by their lower node, routes by the route they flow into); the
// lists belong to the map.
using IdListMap = std::unordered_map<int32_t, IdList>;

// One entry of the cross-section catalogue list: the record's id and its name.
struct tagSeekSect {
  int32_t id = 0;
  std::wstring name;
};

// One branch of the route ranking: its routes from its upstream end down, and their total length.
struct tagSortBranch {
  IdList routes;
  double length = 0.0;
};

}  // namespace dw
