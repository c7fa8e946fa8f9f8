/*
 * Keeps registered class descriptions in one mutex-guarded map, filled and emptied by
 * CClassRegistration objects, and uses them to create objects by name. Ancestry tests need no
 * registry: they follow the base pointers from an object's own description.
 */
#include "base/app/runtime_class.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace dw {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const CRuntimeClass*> byName;
};

Registry& TheRegistry() {
  static Registry* r = new Registry;  // outlives the libraries that unregister at exit
  return *r;
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    // Compares addresses, not names, so a class counts as derived from itself and a null base
    // gives false.
    if (c == base) return true;
  }
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(std::string(name));
  return it == r.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view name) {
  // The lock is released when FromName returns, so the constructor that runs next may use the
  // registry itself.
  const CRuntimeClass* c = FromName(name);
  return c ? c->CreateObject() : nullptr;
}

CClassRegistration::CClassRegistration(const CRuntimeClass* cls) : m_cls(cls) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.byName[cls->m_lpszClassName] = cls;
}

CClassRegistration::~CClassRegistration() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(m_cls->m_lpszClassName);
  // A later registration of the same name replaces the entry; only its current owner may remove
  // it.
  if (it != r.byName.end() && it->second == m_cls) r.byName.erase(it);
}

const CRuntimeClass* CObject::GetThisClass() {
  static const CRuntimeClass rc{"CObject", nullptr, nullptr};
  return &rc;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

}  // namespace dw
