#pragma once
// CFileProfile: the header record "profile" that begins every data file: which program wrote
// the file, when, for which target program, with what intention, how many object ids were in
// use and in which data version. Everything lives in the attribute map as text:
//   "appname", "version", "date" ("%Y %m %d"), "time" ("%H %M"), "tarappname",
//   "tarappversion", "intention", "maxobjectid", "dataver" (13: code page 932, 16: UTF-16).
// Its start tag carries no id: a tab, "<profile>" and a line feed.
#include <cstdint>
#include <string>

#include "records/base/pipe_object.h"

class CFileProfile : public CPipeObject {
  DW_DECLARE_DYNCREATE(CFileProfile)

 public:
  CFileProfile() noexcept = default;
  CFileProfile(const CFileProfile& other) = default;
  // Copies through the record copy and returns a copy of this header.
  CFileProfile operator=(const CFileProfile& other) {
    Copy(&other);
    return *this;
  }

  // The stored texts, empty when absent.
  std::wstring GetAppName() const { return GetSubAttribute(L"appname"); }
  std::wstring GetVersion() const { return GetSubAttribute(L"version"); }
  std::wstring GetDate() const { return GetSubAttribute(L"date"); }
  std::wstring GetTime() const { return GetSubAttribute(L"time"); }
  std::wstring GetTarAppName() const { return GetSubAttribute(L"tarappname"); }
  std::wstring GetTarAppVersion() const { return GetSubAttribute(L"tarappversion"); }
  void SetAppName(const wchar_t* text) { WriteSubAttribute(L"appname", text); }
  void SetVersion(const wchar_t* text) { WriteSubAttribute(L"version", text); }
  void SetDate(const wchar_t* text) { WriteSubAttribute(L"date", text); }
  void SetTime(const wchar_t* text) { WriteSubAttribute(L"time", text); }
  void SetTarAppName(const wchar_t* text) { WriteSubAttribute(L"tarappname", text); }
  void SetTarAppVersion(const wchar_t* text) { WriteSubAttribute(L"tarappversion", text); }

  // The leading decimal integer of the text; 0 when absent or not numeric.
  int32_t GetIntention() const { return GetSubAttributeInt(L"intention", 0); }
  int32_t GetMaxObjectId() const { return GetSubAttributeInt(L"maxobjectid", 0); }
  int32_t GetDataver() const { return GetSubAttributeInt(L"dataver", 0); }
  void SetIntention(int32_t value) { WriteSubAttributeInt(L"intention", value); }
  void SetMaxObjectId(int32_t value) { WriteSubAttributeInt(L"maxobjectid", value); }
  void SetDataver(int32_t value) { WriteSubAttributeInt(L"dataver", value); }

  // The major number of "version": the integer before the first "." or "," (19.1.0 gives 19,
  // 7,2 gives 7); 0 when empty.
  int32_t GetMajarVersion() const;
  // "dataver" without its last three characters (16000 gives 16); 0 for three or fewer.
  int32_t GetMajarDataver() const;

 protected:
  const std::wstring& GetHxObjectName() const override;
  std::wstring GetMainAttributeString() const override;
};
