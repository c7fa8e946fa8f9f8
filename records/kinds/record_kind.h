#pragma once
// What every record class of an object kind has in common, and the intermediate bases that
// several kinds share.
//
// Uniform members of a kind class (DW_RECORD_KIND_MEMBERS):
//  - creation by class name (dw::CRuntimeClass::CreateObject("CSpan")), registered under the
//    class name with dw::CObject as its base; a created record has id 0 and references 0;
//  - kObjectType, the kind number;
//  - GetHxObjectName, the element name of the kind (objectdata::Type2Name);
//  - assignment through the virtual Copy, returning a copy of the assigned record.
// The constructor takes the id and then the references, all defaulting to 0; the start tag
// names the references after the id.
#include <cstdint>
#include <string>

#include "records/base/object_types.h"
#include "records/base/pipe_object.h"
#include "records/base/reference_changes.h"

namespace dw {

// Sets a reference member of the record, noting the record in the reference log when the value
// changes (the store's indexes by reference follow it).
template <class Member, class Value>
void SetReference(const CPipeObject* record, Member& member, Value value) noexcept {
  const auto stored = static_cast<Member>(value);
  if (member == stored) return;
  member = stored;
  NoteReferenceChange(record);
}

}  // namespace dw

#define DW_RECORD_KIND_MEMBERS(Cls, Kind)                                  \
  DW_DECLARE_DYNCREATE(Cls)                                                \
                                                                           \
 public:                                                                   \
  static constexpr objectdata::OBJECTTYPE kObjectType = objectdata::Kind;  \
  Cls operator=(const Cls& other) {                                        \
    Copy(&other);                                                          \
    return *this;                                                          \
  }                                                                        \
                                                                           \
 protected:                                                                \
  const std::wstring& GetHxObjectName() const override;                    \
                                                                           \
 public:

namespace dw {

// The start tag of a record's element: a tab, "<element id = "id"", one ` name = "value"` per
// reference, ">" and a line feed. Values are written as signed decimals.
std::wstring FormatStartTag(const std::wstring& element, uint32_t id);
std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1);
std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1,
                            const wchar_t* name2, int32_t value2);
std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1,
                            const wchar_t* name2, int32_t value2, const wchar_t* name3, int32_t value3);

}  // namespace dw

// Base of the web, usedarea, noarea, divide and border kinds: the disposal type, named
// "ppdispotype" in the start tag (the web kind names it "disposaltype").
class CDisposalPipeObject : public CPipeObject {
 public:
  explicit CDisposalPipeObject(uint32_t id = 0, int32_t disposalType = 0) noexcept
      : CPipeObject(id), m_nDisposalType(disposalType) {}
  CDisposalPipeObject(const CDisposalPipeObject& other) = default;
  CDisposalPipeObject& operator=(const CDisposalPipeObject& other) {
    Copy(&other);
    return *this;
  }

  int32_t GetDisposalType() const noexcept { return m_nDisposalType; }
  void SetDisposalType(int32_t type) noexcept { m_nDisposalType = type; }

  // Also takes the disposal type when the source is a disposal record.
  void Copy(const CPipeObject* source) override;

 protected:
  std::wstring GetMainAttributeString() const override;

 private:
  int32_t m_nDisposalType;
};

// Base of the runoff-method kinds qrrational, qrexperiment, qrline and qrriver: the multi-area
// value of the span hydraulics, copied with the record but never written to files.
class CQrMultiArea : public CPipeObject {
 public:
  explicit CQrMultiArea(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CQrMultiArea(const CQrMultiArea& other) = default;
  CQrMultiArea& operator=(const CQrMultiArea& other) {
    Copy(&other);
    return *this;
  }

  double GetMultiArea() const noexcept { return m_dMultiArea; }
  void SetMultiArea(double area) noexcept { m_dMultiArea = area; }

  // Also takes the multi area when the source is a runoff-method record.
  void Copy(const CPipeObject* source) override;

 private:
  double m_dMultiArea = 0.0;
};
