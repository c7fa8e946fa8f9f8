#pragma once
// Classes that can be created by name: the record reader makes a record from an element name,
// the document templates make frames and views from their class descriptions.
#include <string_view>

namespace dw {

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  CObject* (*m_pfnCreateObject)();  // null for classes that can't be created by name
  const CRuntimeClass* m_pBaseClass;

  // A new object of this class that the caller owns; null when the class is abstract.
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;

  // Looks a registered class up by its exact name; null when none is registered.
  static const CRuntimeClass* FromName(std::string_view name);
  // Creates an object of the registered class of that name; null when unknown or abstract.
  static CObject* CreateObject(std::string_view name);
};

// Registers a class for lookup by name while it lives (one static object per class).
class CClassRegistration {
 public:
  explicit CClassRegistration(const CRuntimeClass* cls);
  ~CClassRegistration();
  CClassRegistration(const CClassRegistration&) = delete;
  CClassRegistration& operator=(const CClassRegistration&) = delete;

 private:
  const CRuntimeClass* m_cls;
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const;
  static const CRuntimeClass* GetThisClass();
};

}  // namespace dw

// In the class body of a class derived from dw::CObject.
#define DW_DECLARE_DYNAMIC(cls)                                 \
 public:                                                        \
  static const ::dw::CRuntimeClass* GetThisClass();             \
  const ::dw::CRuntimeClass* GetRuntimeClass() const override;

#define DW_DECLARE_DYNCREATE(cls) \
  DW_DECLARE_DYNAMIC(cls)         \
  static ::dw::CObject* CreateObject();

// In one source file, at namespace scope of the class.
#define DW_IMPLEMENT_DYNAMIC_IMPL(cls, base, creator)                                     \
  const ::dw::CRuntimeClass* cls::GetThisClass() {                                        \
    static const ::dw::CRuntimeClass rc{#cls, creator, base::GetThisClass()};             \
    return &rc;                                                                           \
  }                                                                                       \
  const ::dw::CRuntimeClass* cls::GetRuntimeClass() const { return cls::GetThisClass(); } \
  static const ::dw::CClassRegistration dw_class_registration_##cls(cls::GetThisClass());

#define DW_IMPLEMENT_DYNAMIC(cls, base) DW_IMPLEMENT_DYNAMIC_IMPL(cls, base, nullptr)

#define DW_IMPLEMENT_DYNCREATE(cls, base)                   \
  ::dw::CObject* cls::CreateObject() { return new cls; }    \
  DW_IMPLEMENT_DYNAMIC_IMPL(cls, base, &cls::CreateObject)

#define DW_RUNTIME_CLASS(cls) (cls::GetThisClass())
