#pragma once
// A registry key (a root key handle and a sub-key path) held as an owned list of its values,
// loaded and saved in one call. Lookup by name is exact and case-sensitive; Save writes every
// entry and leaves values without an entry alone; a missing key loads as empty.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/registry/reg_entry.h"
#include "base/registry/reg_types.h"

// True when root\subKey exists (it can be opened for reading).
bool zun_exist_regkey(HKEY root, const wchar_t* subKey);

class CRegistry : public dw::CObject {
  DW_DECLARE_DYNCREATE(CRegistry)

 public:
  using EntryList = std::vector<std::unique_ptr<CRegEntry>>;

  // Exported flags; no operation reads them.
  static constexpr uint32_t CREG_CREATE = 0x1;
  static constexpr uint32_t CREG_AUTOOPEN = 0x10;
  static constexpr uint32_t CREG_NOCACHE = 0x100;
  static constexpr uint32_t CREG_LOADING = 0x1000;

  CRegistry();
  // The root key, the sub-key and copies of the entries; never the open key.
  CRegistry(const CRegistry& other);
  CRegistry& operator=(const CRegistry& other);
  ~CRegistry() override;  // closes the open key, deletes the entries

  // Closes the open key; no root key, no sub-key, no entries.
  void Initialize();
  void Copy(const CRegistry& other);

  // On the object's own root key and sub-key; false when either is missing.
  bool Load();
  bool Save() const;
  // Deletes the key (not when it has sub-keys), then Initialize whatever the outcome.
  bool DeleteKey();
  bool IsKeyExists() const;
  bool IsKeyValid() const { return m_hRootKey != nullptr && !m_strSubKey.empty(); }

  // Every value of root\subKey into list (emptied first). A key that does not exist leaves
  // the list as it was and gives true; any other failure gives false.
  static bool Load(HKEY root, const std::wstring& subKey, EntryList& list, uint32_t access);
  // One value into entry (its name says which); whether it was read shows in its loaded flag.
  static bool Load(HKEY root, const std::wstring& subKey, CRegEntry& entry, uint32_t access);
  // Writes every entry (their own failures ignored), creating the key when needed; an empty
  // list gives true and creates nothing.
  static bool Save(HKEY root, const std::wstring& subKey, const EntryList& list, uint32_t access);
  static bool Save(HKEY root, const std::wstring& subKey, const CRegEntry& entry, uint32_t access);
  static bool DeleteKey(HKEY root, const std::wstring& subKey);
  static bool DeleteEntry(HKEY root, const std::wstring& subKey, const std::wstring& name);
  static bool IsKeyExists(HKEY root, const std::wstring& subKey);
  // The sub-key names of root\subKey; a key that does not exist gives true and no names.
  static bool EnumKey(HKEY root, const std::wstring& subKey, std::vector<std::wstring>& names);
  static void ClearEntryList(EntryList& list);

  // The first entry of that exact name, or null; it stays owned by this object.
  CRegEntry* GetAt(const std::wstring& name) const;
  CRegEntry* operator[](const std::wstring& name) const { return GetAt(name); }

  // The named entry converted to one of the nine types; false when there is none.
  template <class T>
  bool GetEntry(const std::wstring& name, T& value) const {
    const CRegEntry* entry = GetAt(name);
    return entry && entry->Get(value);
  }
  // Replaces the value and type of the named entry, or appends a new entry.
  template <class T>
  void SetEntry(const std::wstring& name, const T& value) {
    if (CRegEntry* entry = GetAt(name)) {
      entry->Set(name, value);
    } else {
      m_entryList.push_back(std::make_unique<CRegEntry>(name, value));
      if (m_indexed) m_index.emplace(name, m_entryList.size() - 1);
    }
  }
  // Removes and deletes the first entry of that name; nothing when there is none.
  void RemoveAt(const std::wstring& name);
  void ClearEntryList() {
    ClearEntryList(m_entryList);
    ForgetIndex();
  }

  HKEY GetRootKey() const { return m_hRootKey; }
  void SetRootKey(HKEY root) { m_hRootKey = root; }
  HKEY GetKey() const { return m_hKey; }
  const std::wstring& GetSubKey() const { return m_strSubKey; }
  void SetSubKey(const std::wstring& subKey) { m_strSubKey = subKey; }
  const EntryList& GetEntryList() const { return m_entryList; }
  int32_t GetEntryNum() const { return static_cast<int32_t>(m_entryList.size()); }

 protected:
  void SetKey(HKEY key) { m_hKey = key; }
  // Opens (openOnly) or creates root\subKey as this object's open key; disposition receives
  // REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY.
  bool Open(uint32_t access, bool openOnly, uint32_t* disposition = nullptr);
  static HKEY Open(HKEY root, const std::wstring& subKey, uint32_t access, bool openOnly, uint32_t* disposition);
  void Close();
  static bool Close(HKEY key);
  // Replaces the own entries by copies of the given ones.
  void SetEntryList(const EntryList& list);

 private:
  void ForgetIndex() {
    m_index.clear();
    m_indexed = false;
  }

  HKEY m_hRootKey = nullptr;
  HKEY m_hKey = nullptr;
  std::wstring m_strSubKey;
  EntryList m_entryList;
  // The entries by name (each name at its first entry), made by the first look-up of a long list
  // (a grid dialog keeps a value for each of its rows) and forgotten when the list changes other
  // than by an entry appended.
  mutable std::unordered_map<std::wstring, size_t> m_index;
  mutable bool m_indexed = false;
};
