#pragma once
// CHxWeb: the typed wrapper of a web record (CWeb), one sewer network of a project: its
// names, treatment type, design defaults and the switches of the automatic design steps
// (entities/tables/CHxWeb.tsv).
//
// The treatment type is not an attribute but the record's disposal type: read when the wrapper
// binds, written by Flush. It takes 0 to 5 (sanitary, agricultural, storm, combined, vacuum
// sanitary, vacuum agricultural): all six have a text in list 2004, and a vacuum agricultural
// web must keep its type through a read and a write.
//
// Equality: "mainsewerarea", "mainsewerqr", "aidfai", "aidqr", "aidarea" and "stairsmaxstep"
// within 1e-10, the other doubles exactly.
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxWeb : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxWeb)

 public:
  CHxWeb() = default;
  CHxWeb(const CHxWeb& other);
  explicit CHxWeb(CWeb* record);
  ~CHxWeb() override = default;
  DW_HX_OPERATORS(CHxWeb, CWeb)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Sets the record's disposal type (when it has one) and writes the pairs.
  void Flush(CPipeObject* record) const override;
  // Reads the map and the record's disposal type (kept when it is 0 to 5).
  void Copy(CPipeObject* record) override;
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;
  // "disposaltype" shows the wrapper's treatment type; "mainsewerflg" 5 and 6, which the
  // calculation uses but list 2430 has no item for, show the stored number.
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

  int32_t GetDisposaltype() const { return m_disposaltype; }
  // 0 to 5; 0 and nothing stored otherwise.
  int SetDisposaltype(int32_t type);

  // Items of list 2004 (treatment types) and 2003 (area distribution), loaded on the first
  // call in the language of that call; dw::CInvalidArgException outside the list.
  static std::wstring GetDisposaltypeString(int32_t index);
  static std::wstring GetAreasetflgString(int32_t index);

#include "entities/generated/hx_web_members.inc"

 private:
  static bool IsDisposalType(int32_t type) { return static_cast<uint32_t>(type) <= 5u; }

  int32_t m_disposaltype = 0;
};
