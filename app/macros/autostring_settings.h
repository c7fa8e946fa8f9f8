#pragma once
// The rules of the auto string macro settings (dialog 840), without a window: per kind the
// definitions read from the system setting file, the drop-down list of their names with its
// selection (the kind's active definition), New / Edit / Delete on them, and writing them back.
//
// The list model stands for the window's drop-down list: entries in insertion order, each with
// the index of its definition in the kind's array as item data. Deleted definitions stay in the
// array, marked, until Accept (the dialog's OK) drops them; until then list positions run ahead
// of array indexes, which is why the entries carry their index.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/macros/autostring.h"

namespace dw::macros {

// One kind of object as the file and the dialog know it.
struct AutostringKind {
  int32_t kind;          // m_nKind, 1..8
  uint32_t kindCode;     // the string id of its name, which tells the kinds apart
  const wchar_t* prefix; // of its sections: P + "Control", P + "NotesEx%d", P + "DefaultNote"
};
// The eight kinds in the order the dialog shows, reads and writes them.
inline constexpr AutostringKind kAutostringKinds[] = {
    {1, 2829, L"Inters"},  {2, 2831, L"Glchange"}, {3, 2830, L"Lateral"},  {4, 2084, L"Areainq"},
    {5, 2085, L"Fixinq"},  {6, 2086, L"Mountinq"}, {8, 3236, L"Areaoutq"}, {7, 2104, L"Outq"}};
inline constexpr int32_t kAutostringKindCount = 8;
// The most definitions read for one kind, whatever "NoteExMax" says.
inline constexpr int32_t kMaxDefinitions = 10000;

// The kind's index in kAutostringKinds, -1 for an unknown code.
int32_t KindIndexOfCode(uint32_t kindCode);
// A new definition of the kind with its built-in defaults (kind 8 an outflow with the regional
// defaults); null for an unknown code.
std::unique_ptr<CAutostring> NewAutostring(uint32_t kindCode);
std::wstring ControlSection(const AutostringKind& kind);
std::wstring DefinitionSection(const AutostringKind& kind, int32_t number);  // 1-based
std::wstring DefaultSection(const AutostringKind& kind);

// The drop-down list: entries in insertion order, no sorting, one selection or none.
class CAutostringNameList {
 public:
  struct Entry {
    std::wstring text;
    int32_t data = 0;
  };
  int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
  const Entry& GetEntry(int32_t index) const { return m_entries.at(static_cast<std::size_t>(index)); }
  int32_t AddString(const std::wstring& text, int32_t data);
  void InsertString(int32_t index, const std::wstring& text, int32_t data);
  void DeleteString(int32_t index);
  void ResetContent();
  // -1 for none; an index outside the list selects none.
  int32_t GetCurSel() const { return m_selection; }
  void SetCurSel(int32_t index);
  // The first entry from the start whose text begins with the text, case ignored; -1 for none.
  int32_t FindStringPrefix(const std::wstring& text) const;

 private:
  std::vector<Entry> m_entries;
  int32_t m_selection = -1;
};

// The copy name of a definition: the name and " copy", then "(1)", "(2)"... while an entry of
// the list begins with the candidate (case ignored); the 999th candidate is taken unchecked.
std::wstring MakeCopyName(const CAutostringNameList& list, const std::wstring& name);

// Shows the selected entry's text again when a definition's name changed: the entry is replaced
// in place with the same item data and selected. An unchanged name leaves the list alone.
void ReplaceSelectedText(CAutostringNameList& list, const std::wstring& text, int32_t data);

// The editor a New or Edit runs: given the definition to show and whether it is a new one,
// the edited definition after OK, null after Cancel.
using AutostringEditor =
    std::function<std::unique_ptr<CAutostring>(uint32_t kindCode, bool isNew, const CAutostring& definition)>;

// One kind's definitions, list and active index.
struct CAutostringKindSetting {
  std::vector<std::unique_ptr<CAutostring>> definitions;
  CAutostringNameList list;
  int32_t active = -1;
};

class CAutostringSettings {
 public:
  CAutostringSettings();

  // Every kind from the file; true.
  bool ReadSettingFile(const std::wstring& path);
  // One kind's definitions (at most kMaxDefinitions; a negative count reads none); the active
  // index: "ActiveNoteEx" (1 when missing) less one when it names a definition read, 0 when it
  // is past them, -1 when it is 0 or less.
  int32_t ReadKindSetting(uint32_t kindCode, const std::wstring& path);
  // Every kind; the sections whose writes failed (a refused value included) are added to the
  // list, which stays empty when everything was written. True when it stays empty.
  bool WriteSettingFile(const std::wstring& path, std::vector<std::wstring>& failedSections) const;
  bool WriteKindSetting(uint32_t kindCode, const std::wstring& path, std::vector<std::wstring>& failedSections) const;

  // The lists as the dialog opens: names in array order, the active entries selected.
  void FillLists();

  // The commands of a kind. Each first takes the list's selection as the active index; with no
  // selection (or one whose item data names no definition) it throws std::invalid_argument and
  // changes nothing. True when something changed.
  bool New(uint32_t kindCode, const AutostringEditor& editor);
  bool Edit(uint32_t kindCode, const AutostringEditor& editor);
  bool Delete(uint32_t kindCode);
  // Delete needs more than one entry; New, Edit and Delete need a selection.
  bool CanDelete(uint32_t kindCode) const;
  bool HasSelection(uint32_t kindCode) const;

  // OK: marked definitions are dropped, the selections become the active indexes.
  void Accept();

  CAutostringKindSetting& Kind(uint32_t kindCode);
  const CAutostringKindSetting& Kind(uint32_t kindCode) const;

 private:
  // The selected entry's definition index; throws without one.
  int32_t SelectedDefinition(CAutostringKindSetting& setting);

  CAutostringKindSetting m_kinds[kAutostringKindCount];
};

}  // namespace dw::macros
