// The leader notes of crossings, ground-level change points and house connections from the
// active template set of the system settings file.
#include <cwchar>
#include <string>

#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw::doc {

namespace {

// A settings value as the templates are read: at most 255 characters.
std::wstring NoteSetting(const std::wstring& section, const std::wstring& key, const std::wstring& ini) {
  // A missing section or key reads as empty text. Longer text is cut, not refused: a value of 300
  // characters keeps its first 255.
  std::wstring value = platform::ini::GetPrivateProfileString(section, key, L"", ini);
  if (value.size() > 255) value.resize(255);
  return value;
}

int32_t ActiveNoteSet(const wchar_t* control, const std::wstring& ini) {
  // Text that does not start with a number gives 0, so a missing setting selects the set whose
  // section name ends in "Ex0".
  return static_cast<int32_t>(std::wcstol(NoteSetting(control, L"ActiveNoteEx", ini).c_str(), nullptr, 10));
}

// Two separate scales: the first value is compared with a web's disposal type, the other two go
// into the "Type%dMacro" key.
constexpr int32_t kStormDisposal = 2;
constexpr int32_t kStormFacility = 1;
constexpr int32_t kSanitaryFacility = 2;
}  // namespace

// Both the set and the point's type choose the template: with active set 2 and "gltype" 3 it is
// key "Gltype3Macro" in section "GlchangeNotesEx2". The note is emptied first, so an unknown point
// leaves it empty.
bool CDocNetwork::ResolveGlChangeNote(int32_t pointId, std::wstring& note) {
  note.clear();
  if (m_pObjectManager == nullptr) return false;
  const CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(pointId);
  if (point == nullptr) return false;
  const std::wstring ini = m_settings.GetSystemSettingFile();
  const std::wstring section = FormatW(L"GlchangeNotesEx%d", ActiveNoteSet(L"GlchangeControl", ini));
  const std::wstring templ =
      NoteSetting(section, FormatW(L"Gltype%dMacro", point->GetSubAttributeInt(L"gltype", 0)), ini);
  return XRCMacroManager::ResolveGlchangeMacro(m_pObjectManager.get(), ini, templ, static_cast<uint32_t>(pointId),
                                               note);
}

// House connections have one template per set, with no type in the key. The record is looked up
// only to confirm that it exists; the macro manager gets its id.
bool CDocNetwork::ResolveLateralNote(int32_t lateralId, std::wstring& note) {
  note.clear();
  if (m_pObjectManager == nullptr || m_pObjectManager->GetLateralObjectOriginal(lateralId) == nullptr) return false;
  const std::wstring ini = m_settings.GetSystemSettingFile();
  const std::wstring section = FormatW(L"LateralNotesEx%d", ActiveNoteSet(L"LateralControl", ini));
  return XRCMacroManager::ResolveLateralMacro(m_pObjectManager.get(), ini, NoteSetting(section, L"LateralMacro", ini),
                                              static_cast<uint32_t>(lateralId), note);
}

// The other id may name a facility or a span of a crossing pipe, and the two find their template
// type in different ways. The returns before the macro call leave the note as the caller passed
// it.
bool CDocNetwork::ResolveIntersNote(int32_t crossingId, int32_t otherId, std::wstring& note) {
  if (m_pObjectManager == nullptr || m_pObjectManager->GetIntPosObjectOriginal(crossingId) == nullptr) return false;
  const std::wstring ini = m_settings.GetSystemSettingFile();
  const int32_t active = static_cast<int32_t>(
      std::wcstol(platform::ini::GetPrivateProfileString(L"IntersControl", L"ActiveNoteEx", L"", ini).c_str(), nullptr, 10));
  const std::wstring section = FormatW(L"IntersNotesEx%d", active);
  int32_t type = 0;
  // Facilities are tried first, so an id is taken as a span only when no facility has it.
  if (const CInters* facility = m_pObjectManager->GetIntersObjectOriginal(otherId)) {
    type = facility->GetSubAttributeInt(L"ittype", 0);
  } else if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(otherId)) {
    const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    const CWeb* web = route != nullptr ? m_pObjectManager->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()))
                                       : nullptr;
    // A span gets its type from its web, through its route. If either link is missing there is no
    // type to choose a template by.
    if (web == nullptr) return false;
    // Disposal type 2 gives type 1 and so "Type1Macro"; every other disposal type, 0 for example,
    // gives "Type2Macro".
    type = web->GetDisposalType() == kStormDisposal ? kStormFacility : kSanitaryFacility;
  } else {
    return false;
  }
  const std::wstring templ = platform::ini::GetPrivateProfileString(section, FormatW(L"Type%dMacro", type), L"", ini);
  return XRCMacroManager::ResolveIntersMacro(m_pObjectManager.get(), ini, templ, static_cast<uint32_t>(crossingId),
                                             static_cast<uint32_t>(otherId), note);
}

}  // namespace dw::doc
