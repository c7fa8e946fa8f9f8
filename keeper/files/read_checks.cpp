/*
 * Finds the problems a data-file read must act on and turns them into an exception or a warning.
 * The version check and the name interning end the read by throwing CPipeObjectException with a
 * loaded message. CIdKindRegister throws nothing: it answers with a kind number and leaves the
 * decision to its caller. CUndecodableValues tests with Holds, counts with Note and shows one
 * summary with Report.
 */
#include "keeper/files/read_checks.h"

#include "base/app/user_interface.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/files/xml/integer_text.h"
#include "keeper/store/object_manager.h"

namespace dw {

void RefuseNewerDataVersion(const std::wstring& dataver) {
  // The limit itself passes: "16" returns here, while "17" goes on to throw with the header's own
  // text in the message.
  if (xml::LeadingInteger(dataver) <= kHighestReadableDataVersion) return;
  CPipeObjectException e;
  e.SetMessage(xml::FormatFileString(xml::kIdsDataVersionTooNew, {dataver}));
  throw e;
}

CAttributeName InternFileName(CFileAttributeNames& names, std::wstring_view name) {
  CAttributeName handle;
  if (names.Intern(name, handle)) return handle;
  CPipeObjectException e;
  // Intern can fail for two reasons, and only the second message carries the limit as a number.
  e.SetMessage(names.AllowanceSpent()
                   ? xml::LoadFileString(xml::kIdsAttributeNamesSpent)
                   : xml::FormatFileString(xml::kIdsTooManyAttributeNames, {std::to_wstring(names.Limit())}));
  throw e;
}

CIdKindRegister::CIdKindRegister(const CObjectManager& store) : m_store(&store) {
  // Kinds that are empty now are never asked later; ids claimed for them are found in m_kinds
  // instead.
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind)
    if (!store.GetContainer(kind)->IsEmpty()) m_storeKinds.push_back(kind);
}

int32_t CIdKindRegister::StoreKindOf(int32_t id) const {
  for (const int32_t kind : m_storeKinds)
    if (m_store->GetContainer(kind)->HoldsId(id)) return kind;
  return -1;
}

int32_t CIdKindRegister::Claim(int32_t id, int32_t kind) {
  // A holder of the same kind is no conflict: with id 7 held in the store by kind 3, Claim(7, 3)
  // gives -1 and Claim(7, 5) gives 3.
  if (const int32_t held = StoreKindOf(id); held >= 0) return held == kind ? -1 : held;
  // emplace leaves an existing entry alone, so the first claimant keeps the id: after Claim(9, 2),
  // Claim(9, 4) returns 2 and KindOf(9) is still 2.
  const auto [it, added] = m_kinds.emplace(id, kind);
  return added || it->second == kind ? -1 : it->second;
}

int32_t CIdKindRegister::KindOf(int32_t id) const {
  if (const int32_t held = StoreKindOf(id); held >= 0) return held;
  const auto it = m_kinds.find(id);
  return it == m_kinds.end() ? -1 : it->second;
}

bool CUndecodableValues::Holds(const std::wstring& key, const std::wstring& value) {
  constexpr wchar_t kReplacement = L'\uFFFD';
  return value.find(kReplacement) != std::wstring::npos || key.find(kReplacement) != std::wstring::npos;
}

void CUndecodableValues::Note(const std::wstring& element, int32_t id, const std::wstring& key) {
  // The count grows on every call, but only the call that finds it at 0 stores the names for the
  // message.
  if (m_count++ == 0) {
    m_firstElement = element;
    m_firstId = id;
    m_firstKey = key;
  }
}

std::wstring CUndecodableValues::Message() const {
  if (m_count == 0) return {};
  return xml::FormatFileString(xml::kIdsUndecodableValues,
                               {m_firstElement, std::to_wstring(m_firstId), m_firstKey, std::to_wstring(m_count)});
}

void CUndecodableValues::Report(const std::wstring& fileName) const {
  if (m_count == 0) return;
  GetUserInterface().MessageBox(Message(), fileName, MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

}  // namespace dw
