#pragma once
// The collection types of the store's interface. Ids travel in linked lists of 32-bit values
// (callers append to them and some operations insert at the head); lists of records carry
// pointers to the stored records, which the store keeps owning.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CKeyValue;

namespace dw {

using IdList = std::list<int32_t>;
template <class T>
using RecordPtrList = std::list<T*>;
using KeyValueArray = std::vector<CKeyValue>;
using StringArray = std::vector<std::wstring>;

}  // namespace dw
