// The leader notes of ground-level change points and house connections from the active
// template set of the system settings file, as the notes of crossings are made.
#include <cwchar>
#include <string>

#include "app/document/hx_doc.h"
#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw::doc {

namespace {

// A settings value as the templates are read: at most 255 characters.
std::wstring NoteSetting(const std::wstring& section, const std::wstring& key, const std::wstring& ini) {
  std::wstring value = platform::ini::GetPrivateProfileString(section, key, L"", ini);
  if (value.size() > 255) value.resize(255);
  return value;
}

int32_t ActiveNoteSet(const wchar_t* control, const std::wstring& ini) {
  return static_cast<int32_t>(std::wcstol(NoteSetting(control, L"ActiveNoteEx", ini).c_str(), nullptr, 10));
}

}  // namespace

bool CHxDoc::ResolveGlChangeNote(int32_t pointId, std::wstring& note) {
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

bool CHxDoc::ResolveLateralNote(int32_t lateralId, std::wstring& note) {
  note.clear();
  if (m_pObjectManager == nullptr || m_pObjectManager->GetLateralObjectOriginal(lateralId) == nullptr) return false;
  const std::wstring ini = m_settings.GetSystemSettingFile();
  const std::wstring section = FormatW(L"LateralNotesEx%d", ActiveNoteSet(L"LateralControl", ini));
  return XRCMacroManager::ResolveLateralMacro(m_pObjectManager.get(), ini, NoteSetting(section, L"LateralMacro", ini),
                                              static_cast<uint32_t>(lateralId), note);
}

}  // namespace dw::doc
