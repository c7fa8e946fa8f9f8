/*
 * Carries a span between its record and the typed members. Copy from a record binds and reads,
 * Flush writes back, and Copy from a wrapper and IsEqual work between two wrappers. The generated
 * field helpers deal with the attributes, while the three reference ids lie outside them and are
 * handled by hand in Initialize, Copy, Flush and IsEqual. The cover setters reach the bound
 * record, so they need a wrapper that has been bound first.
 */
#include "entities/network/hx_span.h"

#include "base/text/format.h"

DW_IMPLEMENT_DYNAMIC(CHxSpan, CHxObject)

#include "entities/generated/hx_span_fields.inc"

CHxSpan::CHxSpan(const CHxSpan& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxSpan::CHxSpan(CSpan* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxSpan::Initialize() {
  ClearBase();
  InitFields();
  m_uppernode = 0;
  m_lowernode = 0;
  m_routeid = 0;
}

void CHxSpan::Initialize(const dw::CAttributeMap& map) {
  // The reset comes first, so a member that ReadFields does not set holds its default, not a value
  // from an earlier read. It also zeroes the ids, which the map does not supply.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxSpan::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxSpan::Flush(CPipeObject* record) const {
  CSpan* span = dynamic_cast<CSpan*>(record);
  // A null record ends here too, since dynamic_cast of null gives null. The ids are passed as
  // unsigned and cast back in Copy: -1 goes out as 4294967295.
  if (!span) return;
  span->SetUpperNodeId(static_cast<uint32_t>(m_uppernode));
  span->SetLowerNodeId(static_cast<uint32_t>(m_lowernode));
  span->SetRouteId(static_cast<uint32_t>(m_routeid));
  CHxObject::Flush(record);
}

void CHxSpan::Copy(CPipeObject* record) {
  // Goes before the ids are read: Initialize zeroes them, so a reset after the read would lose
  // them.
  CHxObject::Copy(record);
  if (const CSpan* span = dynamic_cast<const CSpan*>(record)) {
    m_uppernode = static_cast<int32_t>(span->GetUpperNodeId());
    m_lowernode = static_cast<int32_t>(span->GetLowerNodeId());
    m_routeid = static_cast<int32_t>(span->GetRouteId());
  }
}

void CHxSpan::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxSpan* span = dynamic_cast<const CHxSpan*>(other);
  if (!span || span == this) return;
  m_uppernode = span->m_uppernode;
  m_lowernode = span->m_lowernode;
  m_routeid = span->m_routeid;
  CopyFields(*span);
}

int CHxSpan::IsEqual(const CHxObject* other) const {
  const CHxSpan* span = dynamic_cast<const CHxSpan*>(other);
  if (!span || !EqualBase(*span)) return 0;
  if (m_uppernode != span->m_uppernode || m_lowernode != span->m_lowernode || m_routeid != span->m_routeid) return 0;
  return EqualFields(*span) ? 1 : 0;
}

stTRANSFORMEDSUBATTRIB CHxSpan::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);
  const dw::SDisplayRow* row = ApplyDisplayRow(DisplayTable(), result, values);
  if (row && row->show == dw::EDisplay::Own) {
    // The reference ids are the record's own fields, not stored attributes.
    const std::wstring_view k(key);
    // The route id is the fallback, so a further Own row in the display table needs its own branch
    // here.
    const int32_t id = k == L"uppernode" ? m_uppernode : k == L"lowernode" ? m_lowernode : m_routeid;
    result.value = dw::FormatW(L"%d", id);
    result.dispvalue = result.value;
  }
  return result;
}

std::wstring CHxSpan::GetSpattribString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2005);
  return dw::ValueListItem(list, index);
}

int CHxSpan::SetCover(double cover, int32_t bit, double& member, bool current, double& currentMember) {
  CSpan* span = dynamic_cast<CSpan*>(object());
  if (!span) return 0;
  // A cover below the minimum is still stored. A result of 0 therefore does not mean that nothing
  // changed: it also covers a failed check and a call without a bit.
  const int result = bit > 0 ? (span->CheckCover(cover, bit) ? 1 : 0) : 0;
  member = cover;
  if (current) currentMember = cover;
  return result;
}

int CHxSpan::SetUpcovernew(double cover, int32_t mode, int32_t bit) {
  // SetUpcovernew(1.2, 0, 8) puts 1.2 into both the planned and the current cover; with mode 1 the
  // current cover keeps its value.
  return SetCover(cover, bit, m_upcovernew, mode == 0, m_uppercentcover);
}

int CHxSpan::SetLowcovernew(double cover, int32_t mode, int32_t bit) {
  return SetCover(cover, bit, m_lowcovernew, mode == 0, m_lowercentcover);
}

int CHxSpan::SetUpcoverold(double cover, int32_t mode, int32_t bit) {
  return SetCover(cover, bit, m_upcoverold, mode == 1, m_uppercentcover);
}

int CHxSpan::SetLowcoverold(double cover, int32_t mode, int32_t bit) {
  return SetCover(cover, bit, m_lowcoverold, mode == 1, m_lowercentcover);
}

int CHxSpan::SetUpcovernewfixflg(int32_t flag, int32_t mode) {
  m_upcovernewfixflg = flag;
  if (mode == 0) m_uppercoverfixflg = flag;
  return 1;
}

int CHxSpan::SetLowcovernewfixflg(int32_t flag, int32_t mode) {
  m_lowcovernewfixflg = flag;
  if (mode == 0) m_lowercoverfixflg = flag;
  return 1;
}

int CHxSpan::SetUpcoveroldfixflg(int32_t flag, int32_t mode) {
  m_upcoveroldfixflg = flag;
  if (mode == 1) m_uppercoverfixflg = flag;
  return 1;
}

int CHxSpan::SetLowcoveroldfixflg(int32_t flag, int32_t mode) {
  m_lowcoveroldfixflg = flag;
  if (mode == 1) m_lowercoverfixflg = flag;
  return 1;
}
