#pragma once
// A store's records as lines of text, to compare a store before and after an operation record by
// record: one line per record (its kind, id and every attribute in stored order), kind by kind in
// container order, then the id counter. Two stores give the same lines only when they hold the
// same records with the same values.
#include <cstdint>
#include <string>
#include <vector>

#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace dw::test {

inline std::vector<std::string> StoreRecordLines(const CObjectManager& store) {
  std::vector<std::string> lines;
  for (int32_t kind = 0; kind < objectdata::kObjectTypeCount; ++kind) {
    const dw::CObjectContainer* container = store.GetContainer(kind);
    if (container == nullptr) continue;
    for (const auto& record : container->GetObjectList()) {
      std::vector<CKeyValue> pairs;
      record->GetSubAttribute(pairs);
      std::string line = "kind " + std::to_string(kind) + " id " + std::to_string(ObjectIdOf(*record)) + ":";
      for (const CKeyValue& pair : pairs)
        line += " " + platform::text::ToUtf8(pair.GetKeyRef()) + "=" + platform::text::ToUtf8(pair.GetValueRef());
      lines.push_back(std::move(line));
    }
  }
  lines.push_back("next id " + std::to_string(store.GetNextObjectId()));
  return lines;
}

}  // namespace dw::test
