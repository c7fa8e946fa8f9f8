#include "keeper/files/ob_def_manager.h"

#include <cwchar>

DW_IMPLEMENT_DYNCREATE(CObDefManager, dw::CObject)

CObDefManager* gpObDefManager = nullptr;

namespace {

// The library makes the process's manager when it is loaded and deletes whichever manager is
// installed when it is unloaded.
struct DefManagerLifetime {
  DefManagerLifetime() {
    if (gpObDefManager == nullptr) gpObDefManager = new CObDefManager;
  }
  ~DefManagerLifetime() {
    delete gpObDefManager;
    gpObDefManager = nullptr;
  }
};
DefManagerLifetime g_defManagerLifetime;

}  // namespace

CObDefManager::CObDefManager() = default;

CObDefManager::~CObDefManager() { ClearDEFLIST(); }

void CObDefManager::SetDefList(const CObDefaultPtrList& sets) {
  if (&sets == &m_listDef) return;
  CopyCObDefaultPtrList(sets, m_listDef);
}

void CObDefManager::ClearDEFLIST() { ClearCObDefaultPtrList(m_listDef); }

namespace {

// Whether the set's name is exactly the text, as CObDefault::Is says. Every create walks the list
// to its kind's set, and most names are of four to ten letters: a name of the same length is
// told apart by its last or first letter before the rest is compared.
bool Named(const CObDefault& set, const std::wstring& name) noexcept {
  const std::wstring& own = set.GetObjName();
  const std::size_t n = name.size();
  if (own.size() != n) return false;
  if (n == 0) return true;
  if (own[n - 1] != name[n - 1] || own[0] != name[0]) return false;
  return std::wmemcmp(own.data(), name.data(), n) == 0;
}

}  // namespace

CObDefault* CObDefManager::FindFirst(const std::wstring& name) const {
  for (const auto& set : m_listDef)
    if (set && Named(*set, name)) return set.get();
  return nullptr;
}

bool CObDefManager::GetDefValue(const std::wstring& name, dw::CAttributeMap& values) const {
  values.RemoveAll();
  const CObDefault* set = FindFirst(name);
  if (set == nullptr) return false;
  CopyStringMap(set->GetSubattribute(), values, true);
  return true;
}

const dw::CAttributeMap* CObDefManager::FindDefValue(const std::wstring& name) const {
  const CObDefault* set = FindFirst(name);
  return set == nullptr ? nullptr : &set->GetSubattribute();
}

bool CObDefManager::SetDefValue(const std::wstring& name, const dw::CAttributeMap& values) {
  CObDefault* set = FindFirst(name);
  if (set == nullptr) return false;
  CopyStringMap(values, set->GetSubattribute(), true);
  m_bEdit = true;
  return true;
}

bool CObDefManager::UpdateDefValue(const std::wstring& name, const dw::CAttributeMap& values) {
  CObDefault* set = FindFirst(name);
  if (set == nullptr) return false;
  CopyStringMap(values, set->GetSubattribute(), false);
  m_bEdit = true;
  return true;
}

bool CObDefManager::GetDefValueAll(const std::wstring& name, std::list<CObDefault*>& sets) const {
  sets.clear();
  for (const auto& set : m_listDef)
    if (set && Named(*set, name)) sets.push_back(set.get());
  return !sets.empty();
}

void CopyStringMap(const dw::CAttributeMap& source, dw::CAttributeMap& target, bool emptyFirst) {
  if (&source == &target) return;
  if (emptyFirst) {
    // Emptying and refilling in the source's order is exactly a copy, which shares the storage.
    target = source;
    return;
  }
  for (const auto& [name, value] : source) target.SetAt(name, value);
}
