/*
 * Carries a web between its record and the typed members, with the generated field helpers
 * handling the attributes. The disposal type travels beside them: it is reset, copied, compared
 * and flushed by hand, and each place that takes one from outside tests its range first. The
 * display method adds two special cases to the table-driven lookup.
 */
#include "entities/network/hx_web.h"

#include "base/text/format.h"

DW_IMPLEMENT_DYNAMIC(CHxWeb, CHxObject)

#include "entities/generated/hx_web_fields.inc"

CHxWeb::CHxWeb(const CHxWeb& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxWeb::CHxWeb(CWeb* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxWeb::Initialize() {
  ClearBase();
  m_disposaltype = 0;
  InitFields();
}

void CHxWeb::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxWeb::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxWeb::Flush(CPipeObject* record) const {
  // Unlike a span's Flush, this does not stop at a record of another class: the disposal type is
  // skipped and the base call still runs.
  if (CDisposalPipeObject* web = dynamic_cast<CDisposalPipeObject*>(record)) web->SetDisposalType(m_disposaltype);
  CHxObject::Flush(record);
}

void CHxWeb::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  if (const CDisposalPipeObject* web = dynamic_cast<const CDisposalPipeObject*>(record)) {
    // A value outside the range leaves the member as it is. The unsigned comparison in
    // IsDisposalType also rejects negatives: -1 becomes 4294967295, which is above 5.
    if (IsDisposalType(web->GetDisposalType())) m_disposaltype = web->GetDisposalType();
  }
}

void CHxWeb::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxWeb* web = dynamic_cast<const CHxWeb*>(other);
  if (!web || web == this) return;
  if (IsDisposalType(web->m_disposaltype)) m_disposaltype = web->m_disposaltype;
  CopyFields(*web);
}

int CHxWeb::IsEqual(const CHxObject* other) const {
  const CHxWeb* web = dynamic_cast<const CHxWeb*>(other);
  if (!web || !EqualBase(*web) || m_disposaltype != web->m_disposaltype) return 0;
  return EqualFields(*web) ? 1 : 0;
}

int CHxWeb::SetDisposaltype(int32_t type) {
  if (!IsDisposalType(type)) return 0;
  m_disposaltype = type;
  return 1;
}

stTRANSFORMEDSUBATTRIB CHxWeb::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);
  const std::wstring_view k(key);
  if (k == L"mainsewerflg") {
    const int32_t flag = dw::HxReadInt(result.value);
    // Must be settled before ApplyDisplayRow, because the list has no item for these two codes.
    // The row is used without a null test, so the display table has to keep its "mainsewerflg"
    // row.
    if (flag == 5 || flag == 6) {
      // Codes the calculation uses beyond the list: the label and the list, and the number.
      const dw::SDisplayRow* row = DisplayTable().Find(k);
      result.nameid = row->nameId;
      result.name = dw::EntityString(static_cast<uint32_t>(row->nameId));
      values = dw::EntityValueList(static_cast<uint32_t>(row->listId));
      result.dispvalue = result.value;
      return result;
    }
  }
  const dw::SDisplayRow* row = ApplyDisplayRow(DisplayTable(), result, values);
  if (row && row->show == dw::EDisplay::Own) {
    // "disposaltype": the record's own field, held by the wrapper.
    result.value = dw::FormatW(L"%d", m_disposaltype);
    // Loaded anew on each call, unlike the static list in GetDisposaltypeString, so the two can
    // differ after a change of language. The index fits because the member stays within 0 to 5.
    values = dw::EntityValueList(2004);
    result.dispvalue = dw::ValueListItem(values, m_disposaltype);
  }
  return result;
}

std::wstring CHxWeb::GetDisposaltypeString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2004);
  return dw::ValueListItem(list, index);
}

std::wstring CHxWeb::GetAreasetflgString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2003);
  return dw::ValueListItem(list, index);
}
