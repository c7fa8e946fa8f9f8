#pragma once
// What the benchmarks that build their own store share: a create that fails stops the program
// (every figure after it would mean nothing), and a defaults set for every kind (the store's
// creates fail for a kind without one). Header-only so that each benchmark stays one program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::bench {

template <class T>
T* Made(T* record) {
  if (record == nullptr) {
    std::fprintf(stderr, "a create of the benchmark's store failed\n");
    std::exit(1);
  }
  return record;
}

inline int32_t IdOf(const CPipeObject* record) { return static_cast<int32_t>(dw::ObjectIdOf(*Made(record))); }

// A record of the kind with the next id (counted in `next`) and its references, added straight to
// the store's container, as the network benchmarks build their webs.
template <class T, class... References>
T* Put(CObjectManager& store, int32_t& next, References... references) {
  auto record = std::make_unique<T>(static_cast<uint32_t>(++next), references...);
  T* raw = record.get();
  if (!store.GetContainer(T::kObjectType)->AddRecord(next, record.get())) std::abort();
  record.release();
  return raw;
}

// The manager is the process's; it stays installed.
inline void InstallDefaults() {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
    const std::wstring& element = objectdata::Type2Name(kind);
    auto set = std::make_unique<CObDefault>(objectdata::Name2Type(element), element);
    set->GetSubattribute().SetAt(L"def", element);
    defaults->GetDefList().push_back(std::move(set));
  }
  CObjectManager owner;
  owner.ReSetDefManager(defaults);
}

}  // namespace dw::bench
