// Counting the sheet arrangements that hold areas: the main program enables a command only when
// one exists. One pass over the areas, then one over the arrangements.
#include <unordered_set>

#include "keeper/store/object_manager.h"

int CObjectManager::GetLaidoutSheetarang(int sheetType) const {
  std::unordered_set<uint32_t> named;
  for (const CSheetarea* area : m_dbSheetarea)
    if (area->GetRangeId() != 0) named.insert(area->GetRangeId());
  int count = 0;
  for (const CSheetarang* arrangement : m_dbSheetarang)
    if (arrangement->GetSubAttributeInt(L"sarangtype", 0) == sheetType && named.contains(arrangement->GetObjectId()))
      ++count;
  return count;
}
