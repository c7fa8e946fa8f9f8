#pragma once
// CObDefault: the default attributes of one object kind, as the defaults file stores them and
// the option and project dialogs edit them. Also the list helpers for containers of default
// sets and the numbered text lists that the section and manhole defaults carry.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "records/base/attribute_map.h"
#include "records/base/object_types.h"

class CObDefault : public dw::CObject {
  DW_DECLARE_DYNCREATE(CObDefault)

 public:
  // Kind -1 with an empty name (what creation by class name makes).
  CObDefault() = default;
  // The name from Type2Name of the kind.
  explicit CObDefault(objectdata::OBJECTTYPE type);
  // The kind from Name2Type of the name.
  explicit CObDefault(const std::wstring& name);
  // Both as given, no lookup.
  CObDefault(objectdata::OBJECTTYPE type, std::wstring name);
  // The name from Type2Name, the attributes copied.
  CObDefault(objectdata::OBJECTTYPE type, const dw::CAttributeMap& attributes);
  CObDefault(const CObDefault& other) = default;
  ~CObDefault() override = default;

  objectdata::OBJECTTYPE GetObjType() const noexcept { return m_eType; }
  void SetObjType(objectdata::OBJECTTYPE type, bool withName);
  const std::wstring& GetObjName() const noexcept { return m_strName; }
  void SetObjName(std::wstring name, bool withType);

  dw::CAttributeMap& GetSubattribute() noexcept { return m_mapAttribute; }
  const dw::CAttributeMap& GetSubattribute() const noexcept { return m_mapAttribute; }
  void SetSubattribute(const dw::CAttributeMap& attributes) { m_mapAttribute = attributes; }

  bool IsEdit() const noexcept { return m_bEdit; }
  void SetEditFlg(bool edit) noexcept { m_bEdit = edit; }

  bool Is(objectdata::OBJECTTYPE type) const noexcept { return m_eType == type; }
  bool Is(const std::wstring& name) const { return m_strName == name; }

  // Kind, name, attributes and edit flag.
  virtual void Copy(const CObDefault& other);
  CObDefault& operator=(const CObDefault& other) {
    Copy(other);
    return *this;
  }
  // Same kind, same number of attributes, and every name of this set present in the other;
  // values, the element name and the edit flags are not compared.
  virtual bool IsEqual(const CObDefault& other) const;
  bool operator==(const CObDefault& other) const { return IsEqual(other); }
  bool operator!=(const CObDefault& other) const { return !IsEqual(other); }

 private:
  objectdata::OBJECTTYPE m_eType = objectdata::NOTYPE;
  std::wstring m_strName;
  dw::CAttributeMap m_mapAttribute;
  bool m_bEdit = false;
};

// Containers of default sets own the sets they hold.
using CObDefaultPtrList = std::list<std::unique_ptr<CObDefault>>;
using CObDefaultPtrArray = std::vector<std::unique_ptr<CObDefault>>;

// Empties the destination, then appends a new copy of every non-null set of the source.
void CopyCObDefaultPtrList(const CObDefaultPtrList& source, CObDefaultPtrList& destination);
void CopyCObDefaultPtrArray(const CObDefaultPtrArray& source, CObDefaultPtrArray& destination);
// Deletes every set and empties the container.
void ClearCObDefaultPtrList(CObDefaultPtrList& list);
void ClearCObDefaultPtrArray(CObDefaultPtrArray& array);

// The numbered text list of the section (6) or manhole (5) defaults: a count attribute
// ("hxsNUM"/"hxmNUM") and one item per text ("hxs0", "hxs1", ...). Reading appends every item
// that exists and is not empty and is true when it appended one; writing is true when it wrote.
// Any other kind gives false. With clear, the text array is emptied first, or the set is reset
// to an empty project set first.
bool CObDefaultToCStringArray(int32_t type, const CObDefault& set, std::vector<std::wstring>& texts, bool clear);
bool CStringArrayToCObDefault(int32_t type, const std::vector<std::wstring>& texts, CObDefault& set, bool clear);
