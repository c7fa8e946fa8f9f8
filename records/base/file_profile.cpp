/*
 * Builds the header's start tag and takes the major numbers out of attribute text, both with zero
 * as the fallback.
 */
#include "records/base/file_profile.h"

#include "records/base/record_text.h"

DW_IMPLEMENT_DYNCREATE(CFileProfile, dw::CObject)

const std::wstring& CFileProfile::GetHxObjectName() const {
  static const std::wstring element(L"profile");
  return element;
}

std::wstring CFileProfile::GetMainAttributeString() const { return L"\t<" + GetHxObjectName() + L">\n"; }

int32_t CFileProfile::GetMajarVersion() const {
  const std::wstring version = GetSubAttribute(L"version");
  if (version.empty()) return 0;
  // Without a separator the search gives npos and substr keeps the whole text, so "19" still reads
  // as 19.
  const std::wstring head = version.substr(0, version.find_first_of(L".,"));
  return dw::ReadLeadingInt32(head.c_str());
}

int32_t CFileProfile::GetMajarDataver() const {
  const std::wstring dataver = GetSubAttribute(L"dataver");
  // For shorter texts the unsigned size() - 3 would wrap round.
  if (dataver.size() <= 3) return 0;
  const std::wstring head = dataver.substr(0, dataver.size() - 3);
  return dw::ReadLeadingInt32(head.c_str());
}
