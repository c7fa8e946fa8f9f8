/*
 * Moves the values of a registry key between the settings store and an owned list of entries. On
 * an object, Load, Save and DeleteKey first check that root and sub-key are set, then pass them to
 * the static overloads; those of Load and Save work on a key handle of their own and close it
 * before returning. The handle in m_hKey is separate and is set by the protected Open. GetAt may
 * build an index of list positions, so code that removes or replaces entries must call
 * ForgetIndex.
 */
#include "base/registry/reg_registry.h"

namespace reg = dw::platform::registry;

DW_IMPLEMENT_DYNCREATE(CRegistry, dw::CObject)

bool zun_exist_regkey(HKEY root, const wchar_t* subKey) {
  return CRegistry::IsKeyExists(root, subKey ? subKey : L"");
}

CRegistry::CRegistry() = default;

// The members already hold their in-class defaults, so the Close inside Copy finds a null handle
// and does nothing.
CRegistry::CRegistry(const CRegistry& other) : dw::CObject() { Copy(other); }

CRegistry& CRegistry::operator=(const CRegistry& other) {
  Copy(other);
  return *this;
}

CRegistry::~CRegistry() {
  Close();
  ClearEntryList(m_entryList);
}

void CRegistry::Initialize() {
  Close();
  m_hRootKey = nullptr;
  m_strSubKey.clear();
  ClearEntryList(m_entryList);
  ForgetIndex();
}

void CRegistry::Copy(const CRegistry& other) {
  // Without this test, assigning an object to itself would close its open key. The other object's
  // open key is not taken over, as both would then close the same handle.
  if (this == &other) return;
  Close();
  m_hRootKey = other.m_hRootKey;
  m_strSubKey = other.m_strSubKey;
  SetEntryList(other.m_entryList);
}

bool CRegistry::Load() {
  if (!IsKeyValid()) return false;
  // The static overload fills the list without knowing of the index, so the index is dropped here.
  ForgetIndex();
  return Load(m_hRootKey, m_strSubKey, m_entryList, KEY_READ);
}

bool CRegistry::Save() const {
  if (!IsKeyValid()) return false;
  return Save(m_hRootKey, m_strSubKey, m_entryList, KEY_WRITE);
}

bool CRegistry::DeleteKey() {
  if (!IsKeyValid()) return false;
  const bool ok = DeleteKey(m_hRootKey, m_strSubKey);
  // This clears root and sub-key, so later Load and Save calls give false until both are set
  // again.
  Initialize();
  return ok;
}

bool CRegistry::IsKeyExists() const { return IsKeyValid() && IsKeyExists(m_hRootKey, m_strSubKey); }

bool CRegistry::Load(HKEY root, const std::wstring& subKey, EntryList& list, uint32_t access) {
  HKEY key = nullptr;
  const reg::Status status = reg::OpenKey(root, subKey, access, key);
  if (status != reg::Status::Ok) return status == reg::Status::NotFound;
  // The list is emptied only once the key is open: a failed open keeps the former entries, a
  // failed QueryInfo leaves none.
  ClearEntryList(list);
  reg::KeyInfo info;
  if (reg::QueryInfo(key, info) != reg::Status::Ok) {
    Close(key);
    return false;
  }
  std::wstring name;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  for (uint32_t i = 0; reg::EnumValue(key, i, name, &type, &data) == reg::Status::Ok; ++i) {
    list.push_back(std::make_unique<CRegEntry>(name, type, data.data(), static_cast<uint32_t>(data.size())));
  }
  return Close(key);
}

bool CRegistry::Load(HKEY root, const std::wstring& subKey, CRegEntry& entry, uint32_t access) {
  HKEY key = nullptr;
  if (reg::OpenKey(root, subKey, access, key) != reg::Status::Ok) return false;
  entry.Load(key);
  return Close(key);
}

bool CRegistry::Save(HKEY root, const std::wstring& subKey, const EntryList& list, uint32_t access) {
  if (list.empty()) return true;
  HKEY key = Open(root, subKey, access, false, nullptr);
  if (!key) return false;
  // One read and one write of the settings file for the whole list, not one of each per value.
  reg::WriteBatch batch;
  for (const auto& entry : list) entry->Save(key);
  batch.Commit();
  return Close(key);
}

bool CRegistry::Save(HKEY root, const std::wstring& subKey, const CRegEntry& entry, uint32_t access) {
  HKEY key = Open(root, subKey, access, false, nullptr);
  if (!key) return false;
  entry.Save(key);
  return Close(key);
}

bool CRegistry::DeleteKey(HKEY root, const std::wstring& subKey) {
  if (subKey.empty()) return false;
  return reg::DeleteKey(root, subKey) == reg::Status::Ok;
}

bool CRegistry::DeleteEntry(HKEY root, const std::wstring& subKey, const std::wstring& name) {
  HKEY key = nullptr;
  if (reg::OpenKey(root, subKey, KEY_SET_VALUE, key) != reg::Status::Ok) return false;
  const bool ok = reg::DeleteValue(key, name) == reg::Status::Ok;
  Close(key);
  return ok;
}

bool CRegistry::IsKeyExists(HKEY root, const std::wstring& subKey) {
  HKEY key = nullptr;
  if (reg::OpenKey(root, subKey, KEY_READ, key) != reg::Status::Ok) return false;
  Close(key);
  return true;
}

bool CRegistry::EnumKey(HKEY root, const std::wstring& subKey, std::vector<std::wstring>& names) {
  names.clear();
  HKEY key = nullptr;
  const reg::Status status = reg::OpenKey(root, subKey, KEY_READ, key);
  if (status != reg::Status::Ok) return status == reg::Status::NotFound;
  reg::KeyInfo info;
  if (reg::QueryInfo(key, info) != reg::Status::Ok) {
    Close(key);
    return false;
  }
  std::wstring name;
  for (uint32_t i = 0; reg::EnumKey(key, i, name) == reg::Status::Ok; ++i) names.push_back(name);
  return Close(key);
}

void CRegistry::ClearEntryList(EntryList& list) { list.clear(); }

CRegEntry* CRegistry::GetAt(const std::wstring& name) const {
  // A short list is walked; a long one is looked up by name.
  constexpr size_t kWalked = 32;
  // A list of 32 entries is compared one by one; at 33 the first look-up builds the index, even
  // though the method is const.
  if (m_entryList.size() <= kWalked && !m_indexed) {
    for (const auto& entry : m_entryList) {
      if (entry->GetEntryName() == name) return entry.get();
    }
    return nullptr;
  }
  if (!m_indexed) {
    m_index.reserve(m_entryList.size());
    // emplace keeps a name already present, so entries A, B, A map A to 0, the same first entry
    // the walk would find.
    for (size_t i = 0; i < m_entryList.size(); ++i) m_index.emplace(m_entryList[i]->GetEntryName(), i);
    m_indexed = true;
  }
  const auto it = m_index.find(name);
  return it != m_index.end() ? m_entryList[it->second].get() : nullptr;
}

void CRegistry::RemoveAt(const std::wstring& name) {
  for (auto it = m_entryList.begin(); it != m_entryList.end(); ++it) {
    if ((*it)->GetEntryName() == name) {
      m_entryList.erase(it);
      // Erasing shifts the later entries: with position 5 gone, the entry from 6 sits at 5, and
      // the stored positions no longer fit.
      ForgetIndex();
      return;
    }
  }
}

bool CRegistry::Open(uint32_t access, bool openOnly, uint32_t* disposition) {
  if (!IsKeyValid()) return false;
  // The former key is closed before the attempt, so a failed open leaves the object without an
  // open key.
  Close();
  m_hKey = Open(m_hRootKey, m_strSubKey, access, openOnly, disposition);
  return m_hKey != nullptr;
}

HKEY CRegistry::Open(HKEY root, const std::wstring& subKey, uint32_t access, bool openOnly, uint32_t* disposition) {
  if (!root || subKey.empty()) return nullptr;
  HKEY key = nullptr;
  if (openOnly) {
    if (reg::OpenKey(root, subKey, access, key) != reg::Status::Ok) return nullptr;
    if (disposition) *disposition = REG_OPENED_EXISTING_KEY;
    return key;
  }
  bool created = false;
  if (reg::CreateKey(root, subKey, access, key, &created) != reg::Status::Ok) return nullptr;
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return key;
}

void CRegistry::Close() {
  if (m_hKey) reg::CloseKey(m_hKey);
  m_hKey = nullptr;
}

// A null handle gives false. Where Load and Save return this result, true says that the handle was
// closed, not that each value was read or written.
bool CRegistry::Close(HKEY key) { return key && reg::CloseKey(key) == reg::Status::Ok; }

void CRegistry::SetEntryList(const EntryList& list) {
  // The copies are built aside and moved in last, so passing the object's own list works, and an
  // exception while copying leaves the old entries in place.
  EntryList copies;
  for (const auto& entry : list) copies.push_back(std::make_unique<CRegEntry>(*entry));
  m_entryList = std::move(copies);
  ForgetIndex();
}
