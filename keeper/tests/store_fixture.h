#pragma once
// Shared set-up of the store tests: a defaults manager with a set for every stored kind, and a
// store whose protected members the tests may call.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::test {

// Exposes the protected members that the tests check.
class CTestStore : public CObjectManager {
 public:
  using CObjectManager::GetAllDataCount;
  using CObjectManager::GetMaxObjectId;
  using CObjectManager::IssueObjectId;
  using CObjectManager::SetObjectId;
};

inline void AddDefaults(CObDefManager& manager, const std::wstring& element,
                        std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  auto set = std::make_unique<CObDefault>(objectdata::Name2Type(element), element);
  for (const auto& [name, value] : pairs) set->GetSubattribute().SetAt(name, value);
  manager.GetDefList().push_back(std::move(set));
}

// A manager with one set per stored kind, each holding "def" = its element name, except the
// element names listed in `without`.
inline CObDefManager* MakeDefaults(std::initializer_list<const wchar_t*> without = {}) {
  auto* manager = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
    const std::wstring& element = objectdata::Type2Name(kind);
    bool skip = false;
    for (const wchar_t* name : without) skip = skip || element == name;
    if (!skip) AddDefaults(*manager, element, {{L"def", element.c_str()}});
  }
  return manager;
}

// Each test runs with defaults for every kind and leaves an empty manager behind, as the
// library has one after loading.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store.ReSetDefManager(MakeDefaults()); }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  CTestStore store;
  const KeyValueArray none{};
};

inline int32_t IdOf(const CPipeObject* record) { return record ? ObjectIdOf(*record) : 0; }

inline IdList Ids(std::initializer_list<int32_t> ids) { return IdList(ids); }

}  // namespace dw::test
