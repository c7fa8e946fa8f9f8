#pragma once
// Records of any kind put straight into the store under an id the test chooses: for kinds the
// store has no create for, and for lists whose store order must differ from their id order.
#include <memory>
#include <string_view>

#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::test {

// The kind number of a record class ("CManHole"), or -1.
inline int32_t KindOfClass(std::string_view className) {
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
    const char* name = RecordClassName(kind);
    if (name != nullptr && className == name) return kind;
  }
  return -1;
}

// A new record of the class with the id and the attributes, stored at the end of its kind's
// container; null when the class is unknown or the container refuses the id.
inline CPipeObject* AddRecord(CObjectManager& store, std::string_view className, int32_t id,
                              const KeyValueArray& pairs = {}) {
  const int32_t kind = KindOfClass(className);
  std::unique_ptr<CPipeObject> record = CreateRecordOfType(kind);
  if (record == nullptr) return nullptr;
  record->SetObjectId(static_cast<uint32_t>(id));
  record->AddSubAttribute(pairs);
  if (!store.GetContainer(kind)->AddRecord(id, record.get())) return nullptr;
  return record.release();
}

inline KeyValueArray Pair(const wchar_t* name, const wchar_t* value) { return KeyValueArray{CKeyValue(name, value)}; }

}  // namespace dw::test
