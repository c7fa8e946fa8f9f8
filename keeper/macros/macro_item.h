#pragma once
// XRCMacroItem: one macro as the editors list it and as a resolver fills it. A catalogue row
// names the object kind, the record attribute or computed key ("[M:ROUTELENGTH]"), the data
// type that decides how an attribute turns into text, and the rounding of a double; resolving
// writes the value text. Parsed texts are lists of items too, literal parts as text items whose
// value is the text. Items are plain values: copy them freely.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "records/base/object_types.h"

class CObjectManager;
class CPipeObject;

class XRCMacroItem : public dw::CObject {
  DW_DECLARE_DYNCREATE(XRCMacroItem)

 public:
  enum MACROTYPE : int32_t {
    MACROTYPE_MACRO = 0,   // a computed macro
    MACROTYPE_ATTRIB = 1,  // one record attribute as stored
    MACROTYPE_TEXT = 2,    // literal text of a parsed string (in the value)
  };
  enum DATATYPE : int32_t {
    DATATYPE_INT = 0,
    DATATYPE_DOUBLE = 1,
    DATATYPE_CHAR = 2,  // also every value outside this list
    DATATYPE_BOOL = 3,
  };

  explicit XRCMacroItem(MACROTYPE macroType = MACROTYPE_MACRO, DATATYPE dataType = DATATYPE_CHAR);
  XRCMacroItem(const XRCMacroItem& other);
  XRCMacroItem& operator=(const XRCMacroItem& other);
  ~XRCMacroItem() override;

  // Back to a new item of types MACROTYPE_MACRO and DATATYPE_CHAR (the name is the published one).
  void Initislize();
  // Fills every field; the description is the string of descId (GetDescFromRes).
  void Set(MACROTYPE macroType, DATATYPE dataType, objectdata::OBJECTTYPE objectType, const std::wstring& objectName,
           const std::wstring& attrib, const std::wstring& macro, uint32_t descId, uint32_t objectId,
           int32_t roundMode, int32_t roundFig, const std::wstring& defaultValue, const std::wstring& value,
           intptr_t intParam, const std::wstring& strParam);
  XRCMacroItem& Copy(const XRCMacroItem& source);

  MACROTYPE GetMacroType() const { return m_macroType; }
  void SetMacroType(MACROTYPE type) { m_macroType = type; }
  DATATYPE GetDataType() const { return m_dataType; }
  void SetDataType(DATATYPE type) { m_dataType = type; }
  objectdata::OBJECTTYPE GetObjectType() const { return m_objectType; }
  void SetObjectType(objectdata::OBJECTTYPE type) { m_objectType = type; }
  uint32_t GetObjectId() const { return m_objectId; }
  void SetObjectId(uint32_t id) { m_objectId = id; }
  const std::wstring& GetObjectName() const { return m_objectName; }
  void SetObjectName(const std::wstring& name) { m_objectName = name; }
  const std::wstring& GetAttrib() const { return m_attrib; }
  void SetAttrib(const std::wstring& attrib) { m_attrib = attrib; }
  const std::wstring& GetMacro() const { return m_macro; }
  std::wstring& GetMacro() { return m_macro; }
  void SetMacro(const std::wstring& macro) { m_macro = macro; }
  const std::wstring& GetDesc() const { return m_desc; }
  void SetDesc(const std::wstring& desc) { m_desc = desc; }
  // The description becomes the string of the id.
  void SetDesc(uint32_t descId);
  const std::wstring& GetDefaultValue() const { return m_defaultValue; }
  void SetDefaultValue(const std::wstring& value) { m_defaultValue = value; }
  const std::wstring& GetValue() const { return m_value; }
  void SetValue(const std::wstring& value) { m_value = value; }
  int32_t GetRoundFig() const { return m_roundFig; }
  void SetRoundFig(int32_t figure) { m_roundFig = figure; }
  int32_t GetRoundMode() const { return m_roundMode; }
  void SetRoundMode(int32_t mode) { m_roundMode = mode; }
  // A free word of the resolvers (the span resolver reads the drawn upstream span id from it).
  intptr_t GetINTPTRParam() const { return m_intParam; }
  void SetINTPTRParam(intptr_t value) { m_intParam = value; }
  std::wstring GetStrParam() const { return m_strParam; }
  void SetStrParam(const std::wstring& value) { m_strParam = value; }

  bool IsMacro() const { return m_macroType == MACROTYPE_MACRO; }
  bool IsAttrib() const { return m_macroType == MACROTYPE_ATTRIB; }

  // "[M:" + the attribute + "]" in capitals: "routenum" gives "[M:ROUTENUM]".
  static std::wstring GetMacroFromAttrib(const std::wstring& attrib);
  // The string of the id from dwkeeper's own table in the current language; empty when the id
  // has none.
  static std::wstring GetDescFromRes(uint32_t descId);

  // The stored record of the item's kind and id (span for the section kind); null for id 0, a
  // kind without a lookup here or a missing record. The store keeps it.
  const CPipeObject* GetPipeObject(const CObjectManager* manager) const;

 private:
  MACROTYPE m_macroType;
  DATATYPE m_dataType;
  objectdata::OBJECTTYPE m_objectType = objectdata::NOTYPE;
  uint32_t m_objectId = 0;
  std::wstring m_objectName;
  std::wstring m_attrib;
  std::wstring m_macro;
  std::wstring m_desc;
  std::wstring m_defaultValue;
  std::wstring m_value;
  int32_t m_roundFig = 4;
  int32_t m_roundMode = 0;
  intptr_t m_intParam = 0;
  std::wstring m_strParam;
};

// Catalogues and parsed texts.
using XRCMacroItemArray = std::vector<XRCMacroItem>;
