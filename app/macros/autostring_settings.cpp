// The auto string macro settings' rules without a window: definitions per kind, the name lists,
// New, Edit, Delete.
#include "app/macros/autostring_settings.h"

#include <algorithm>
#include <cwctype>
#include <stdexcept>

#include "app/macros/macro_settings_strings.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"

namespace dw::macros {

namespace ini = dw::platform::ini;

namespace {

wchar_t Folded(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }

bool BeginsWithFolded(const std::wstring& text, const std::wstring& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Folded(text[i]) != Folded(prefix[i])) return false;
  return true;
}

const AutostringKind& KindOf(uint32_t kindCode) {
  const int32_t index = KindIndexOfCode(kindCode);
  if (index < 0) throw std::invalid_argument("unknown auto string kind");
  return kAutostringKinds[index];
}

}  // namespace

int32_t KindIndexOfCode(uint32_t kindCode) {
  for (int32_t i = 0; i < kAutostringKindCount; ++i)
    if (kAutostringKinds[i].kindCode == kindCode) return i;
  return -1;
}

std::unique_ptr<CAutostring> NewAutostring(uint32_t kindCode) {
  switch (kindCode) {
    case IDS_KIND_INTERS: return std::make_unique<CAutostringInters>();
    case IDS_KIND_GLCHANGE: return std::make_unique<CAutostringGlchange>();
    case IDS_KIND_LATERAL: return std::make_unique<CAutostringLateral>();
    case IDS_KIND_AREAINQ: return std::make_unique<CAutostringAreainq>();
    case IDS_KIND_FIXINQ: return std::make_unique<CAutostringFixinq>();
    case IDS_KIND_MOUNTINQ: return std::make_unique<CAutostringMountinq>();
    case IDS_KIND_OUTQ: return std::make_unique<CAutostringOutq>();
    case IDS_KIND_AREAOUTQ: {
      auto outflow = std::make_unique<CAutostringOutq>();
      outflow->m_nKind = CAutostringOutq::kRegionalOutflow;
      outflow->SetDefault(CAutostringOutq::kRegionalOutflow);
      return outflow;
    }
    default: return nullptr;
  }
}

std::wstring ControlSection(const AutostringKind& kind) { return std::wstring(kind.prefix) + L"Control"; }
std::wstring DefinitionSection(const AutostringKind& kind, int32_t number) {
  return std::wstring(kind.prefix) + FormatW(L"NotesEx%d", number);
}
std::wstring DefaultSection(const AutostringKind& kind) { return std::wstring(kind.prefix) + L"DefaultNote"; }

// ---- the list

int32_t CAutostringNameList::AddString(const std::wstring& text, int32_t data) {
  m_entries.push_back({text, data});
  return GetCount() - 1;
}

void CAutostringNameList::InsertString(int32_t index, const std::wstring& text, int32_t data) {
  index = std::clamp(index, 0, GetCount());
  m_entries.insert(m_entries.begin() + index, Entry{text, data});
  if (m_selection >= index) ++m_selection;
}

void CAutostringNameList::DeleteString(int32_t index) {
  if (index < 0 || index >= GetCount()) return;
  m_entries.erase(m_entries.begin() + index);
  // As the window's list does: a deleted selection leaves none, later ones move up.
  if (m_selection == index) m_selection = -1;
  else if (m_selection > index) --m_selection;
}

void CAutostringNameList::ResetContent() {
  m_entries.clear();
  m_selection = -1;
}

void CAutostringNameList::SetCurSel(int32_t index) { m_selection = index >= 0 && index < GetCount() ? index : -1; }

int32_t CAutostringNameList::FindStringPrefix(const std::wstring& text) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (BeginsWithFolded(m_entries[static_cast<std::size_t>(i)].text, text)) return i;
  return -1;
}

std::wstring MakeCopyName(const CAutostringNameList& list, const std::wstring& name) {
  const std::wstring base = name + LoadMacroString(IDS_COPY_SUFFIX);
  std::wstring candidate = base;
  for (int32_t number = 1; number <= 999 && list.FindStringPrefix(candidate) >= 0; ++number)
    candidate = FormatW(L"%ls(%d)", base.c_str(), number);
  return candidate;
}

void ReplaceSelectedText(CAutostringNameList& list, const std::wstring& text, int32_t data) {
  const int32_t selected = list.GetCurSel();
  if (selected < 0 || list.GetEntry(selected).text == text) return;
  list.DeleteString(selected);
  list.InsertString(selected, text, data);
  list.SetCurSel(selected);
}

// ---- the settings

CAutostringSettings::CAutostringSettings() = default;

CAutostringKindSetting& CAutostringSettings::Kind(uint32_t kindCode) {
  const int32_t index = KindIndexOfCode(kindCode);
  if (index < 0) throw std::invalid_argument("unknown auto string kind");
  return m_kinds[index];
}

const CAutostringKindSetting& CAutostringSettings::Kind(uint32_t kindCode) const {
  return const_cast<CAutostringSettings*>(this)->Kind(kindCode);
}

bool CAutostringSettings::ReadSettingFile(const std::wstring& path) {
  for (const AutostringKind& kind : kAutostringKinds) Kind(kind.kindCode).active = ReadKindSetting(kind.kindCode, path);
  return true;
}

int32_t CAutostringSettings::ReadKindSetting(uint32_t kindCode, const std::wstring& path) {
  const AutostringKind& kind = KindOf(kindCode);
  CAutostringKindSetting& setting = Kind(kindCode);
  const std::wstring control = ControlSection(kind);
  const int32_t active = ini::GetPrivateProfileInt(control, L"ActiveNoteEx", 1, path);
  // The count is believed only as far as the file holds its definitions: each one is written in
  // a section of its own, so the list ends with the last of them that the file has ("NoteExMax=40"
  // over a file without a definition is one wrong digit, not forty definitions of defaults). A
  // missing section before it reads as an empty definition, keeping the numbers in place.
  int32_t count = std::clamp(ini::GetPrivateProfileInt(control, L"NoteExMax", 0, path), 0, kMaxDefinitions);
  const int32_t sections = static_cast<int32_t>(ini::GetPrivateProfileSectionCount(path));
  count = std::min(count, sections);
  while (count > 0 && !ini::HasPrivateProfileSection(DefinitionSection(kind, count), path)) --count;
  for (int32_t n = 1; n <= count; ++n) {
    std::unique_ptr<CAutostring> definition = NewAutostring(kindCode);
    definition->ReadSection(path, DefinitionSection(kind, n));
    setting.definitions.push_back(std::move(definition));
  }
  if (active <= 0) return -1;
  return active - 1 < static_cast<int32_t>(setting.definitions.size()) ? active - 1 : 0;
}

bool CAutostringSettings::WriteKindSetting(uint32_t kindCode, const std::wstring& path,
                                           std::vector<std::wstring>& failedSections) const {
  const AutostringKind& kind = KindOf(kindCode);
  const CAutostringKindSetting& setting = Kind(kindCode);
  const std::size_t failedBefore = failedSections.size();
  const std::wstring control = ControlSection(kind);
  const bool activeWritten =
      ini::WritePrivateProfileString(control, L"ActiveNoteEx", FormatW(L"%d", setting.active + 1), path);
  const bool countWritten = ini::WritePrivateProfileString(
      control, L"NoteExMax", FormatW(L"%d", static_cast<int32_t>(setting.definitions.size())), path);
  if (!activeWritten || !countWritten) failedSections.push_back(control);
  for (std::size_t i = 0; i < setting.definitions.size(); ++i) {
    const std::wstring section = DefinitionSection(kind, static_cast<int32_t>(i) + 1);
    if (!setting.definitions[i]->WriteSection(path, section)) failedSections.push_back(section);
  }
  return failedSections.size() == failedBefore;
}

bool CAutostringSettings::WriteSettingFile(const std::wstring& path, std::vector<std::wstring>& failedSections) const {
  // Every key of every kind in one rewrite of the file.
  ini::ProfileWriteBatch batch(path);
  const std::size_t failedBefore = failedSections.size();
  bool written = true;
  for (const AutostringKind& kind : kAutostringKinds) written = WriteKindSetting(kind.kindCode, path, failedSections) && written;
  if (!batch.Commit()) {
    // Nothing reached the file: every section is named.
    failedSections.resize(failedBefore);
    for (const AutostringKind& kind : kAutostringKinds) {
      failedSections.push_back(ControlSection(kind));
      for (std::size_t i = 0; i < Kind(kind.kindCode).definitions.size(); ++i)
        failedSections.push_back(DefinitionSection(kind, static_cast<int32_t>(i) + 1));
    }
    return false;
  }
  return written;
}

void CAutostringSettings::FillLists() {
  for (CAutostringKindSetting& setting : m_kinds) {
    setting.list.ResetContent();
    for (std::size_t i = 0; i < setting.definitions.size(); ++i)
      setting.list.AddString(setting.definitions[i]->m_strName, static_cast<int32_t>(i));
    setting.list.SetCurSel(setting.active);
  }
}

int32_t CAutostringSettings::SelectedDefinition(CAutostringKindSetting& setting) {
  // As the window's data exchange does: every list's selection becomes its kind's active index.
  for (CAutostringKindSetting& each : m_kinds) each.active = each.list.GetCurSel();
  if (setting.active < 0) throw std::invalid_argument("no definition is selected");
  const int32_t data = setting.list.GetEntry(setting.active).data;
  if (data < 0 || data >= static_cast<int32_t>(setting.definitions.size()))
    throw std::invalid_argument("the selected entry names no definition");
  return data;
}

bool CAutostringSettings::New(uint32_t kindCode, const AutostringEditor& editor) {
  CAutostringKindSetting& setting = Kind(kindCode);
  const CAutostring& source = *setting.definitions[static_cast<std::size_t>(SelectedDefinition(setting))];
  std::unique_ptr<CAutostring> copy = source.Clone();
  copy->m_strName = MakeCopyName(setting.list, source.m_strName);
  std::unique_ptr<CAutostring> made = editor(kindCode, true, *copy);
  if (!made) return false;
  const auto index = static_cast<int32_t>(setting.definitions.size());
  std::unique_ptr<CAutostring> added = NewAutostring(kindCode);
  added->Copy(*made);
  setting.definitions.push_back(std::move(added));
  // The selection stays where it was.
  setting.list.AddString(setting.definitions.back()->m_strName, index);
  return true;
}

bool CAutostringSettings::Edit(uint32_t kindCode, const AutostringEditor& editor) {
  CAutostringKindSetting& setting = Kind(kindCode);
  const int32_t data = SelectedDefinition(setting);
  CAutostring& definition = *setting.definitions[static_cast<std::size_t>(data)];
  std::unique_ptr<CAutostring> edited = editor(kindCode, false, definition);
  if (!edited) return false;
  definition.Copy(*edited);
  ReplaceSelectedText(setting.list, definition.m_strName, data);
  return true;
}

bool CAutostringSettings::Delete(uint32_t kindCode) {
  CAutostringKindSetting& setting = Kind(kindCode);
  const int32_t data = SelectedDefinition(setting);
  setting.list.DeleteString(setting.active);
  setting.active = std::max(setting.active - 1, 0);
  setting.definitions[static_cast<std::size_t>(data)]->m_bDeleted = true;
  for (CAutostringKindSetting& each : m_kinds) each.list.SetCurSel(each.active);
  return true;
}

bool CAutostringSettings::HasSelection(uint32_t kindCode) const { return Kind(kindCode).list.GetCurSel() >= 0; }

bool CAutostringSettings::CanDelete(uint32_t kindCode) const {
  return HasSelection(kindCode) && Kind(kindCode).list.GetCount() > 1;
}

void CAutostringSettings::Accept() {
  for (CAutostringKindSetting& setting : m_kinds) {
    std::erase_if(setting.definitions, [](const std::unique_ptr<CAutostring>& d) { return d->m_bDeleted; });
    // The entries now stand at their definitions' indexes.
    for (int32_t i = 0; i < setting.list.GetCount(); ++i) {
      const std::wstring text = setting.list.GetEntry(i).text;
      const int32_t selection = setting.list.GetCurSel();
      setting.list.DeleteString(i);
      setting.list.InsertString(i, text, i);
      setting.list.SetCurSel(selection);
    }
    setting.active = setting.list.GetCurSel();
  }
}

}  // namespace dw::macros
