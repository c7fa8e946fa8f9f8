// Cross-section catalogue records by name. Records of the network name their cross-section by
// text; the name is looked up exactly (case-sensitive, no trimming) in the five shape kinds in
// a fixed order, so a name used by two shapes always gives the same one.
#include "keeper/store/object_manager.h"

namespace {

template <class T>
T* FindNamed(const CObjectDataBase<T>& db, const wchar_t* attribute, const std::wstring& name) {
  for (T* record : db) {
    const auto value = record->FindSubAttribute(attribute);
    if (value ? *value == name : name.empty()) return record;
  }
  return nullptr;
}

}  // namespace

uint32_t CObjectManager::GetSectRecId(const std::wstring& name, std::wstring& elementName,
                                      CPipeSection** record) const {
  if (record != nullptr) *record = nullptr;
  CPipeSection* found = nullptr;
  if ((found = FindNamed(m_dbPipe, L"pename", name)) != nullptr) {
    elementName = L"pipe";
  } else if ((found = FindNamed(m_dbObox, L"obname", name)) != nullptr) {
    elementName = L"obox";
  } else if ((found = FindNamed(m_dbCbox, L"cbname", name)) != nullptr) {
    elementName = L"cbox";
  } else if ((found = FindNamed(m_dbUbox, L"ubname", name)) != nullptr) {
    elementName = L"ubox";
  } else if ((found = FindNamed(m_dbEgg, L"egname", name)) != nullptr) {
    elementName = L"egg";
  } else {
    elementName.clear();
    return 0;
  }
  if (record != nullptr) *record = found;
  return found->GetObjectId();
}
