#pragma once
// The data behind the initial-value dialog's property grid, without a window: a page builds the
// rows it shows from a defaults record and takes the edited values back into that record. The
// project page edits the project defaults (with the two catalogue lists, edited in the list
// dialog), the sub-section page the drop-pipe defaults. The window builds one grid property per
// row, and hands back the (key, text) of every property the grid marks as modified.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/model/ob_default_project.h"

class CObDefManager;

namespace dw::dialogs {

enum class DefaultRowKind { Text, Choice, List, File };

struct DefaultRow {
  uint32_t labelId = 0;
  std::wstring key;              // empty for a list row
  DefaultRowKind kind = DefaultRowKind::Text;
  std::wstring value;            // shown text ("Do" / "Do not" for a choice, "Collection" for a list)
  int32_t listIndex = -1;        // list rows: 0 pipe sections, 1 manholes
  bool drawingFormat = false;    // file rows: drawing format (else flow-report format)
  std::vector<DefaultRow> children;  // a group (labelId its heading, no key) holds its rows
  bool IsGroup() const { return key.empty() && kind == DefaultRowKind::Text && listIndex < 0; }
};

// A modified property as the grid reports it.
struct ModifiedValue {
  std::wstring key;
  std::wstring text;
};

// The description of a list that the list dialog edits.
struct CDlgListParam {
  std::wstring name;
  std::wstring folder;
  std::wstring filter;
  std::vector<std::wstring> entries;
};
// Runs the list dialog on the parameter; true (the entries replaced) only when it closed with
// "Close" after an edit.
using ListEditor = std::function<bool(CDlgListParam& list)>;

class CPropertyGridData {
 public:
  virtual ~CPropertyGridData() = default;
  CObDefault* GetRecord() const { return m_record.get(); }

  // The page's top-level rows (a property whose key the record lacks is left out; groups are
  // always there).
  virtual std::vector<DefaultRow> AddProperties() = 0;
  // The map entry := text when missing or different (exact); true when it changed.
  virtual bool ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map);
  // Every modified value through ApplyValue; the record's edit flag := whether anything changed.
  virtual bool ApplyGrid(const std::vector<ModifiedValue>& modified);
  // The kind's defaults from the manager into the record; 1, or 0 without a record.
  int LoadDefaults(const std::wstring& kindName, const CObDefManager& manager);
  // The record's values into the manager under its kind name; false without a record.
  bool SaveDefaults(CObDefManager& manager) const;

 protected:
  std::unique_ptr<CObDefault> m_record;
};

class CPropertyGridProjectData : public CPropertyGridData {
 public:
  explicit CPropertyGridProjectData(const dw::shell::CObDefaultProject& defaults);
  const dw::shell::CObDefaultProject& GetProjectRecord() const {
    return static_cast<const dw::shell::CObDefaultProject&>(*m_record);
  }
  std::vector<DefaultRow> AddProperties() override;
  bool ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map) override;
  bool ApplyGrid(const std::vector<ModifiedValue>& modified) override;
  // A list row's button: the list editor on that list; remembers a change.
  bool RunListEditor(int32_t listIndex, const ListEditor& editor);
  const CDlgListParam& GetList(int32_t listIndex) const { return m_lists[listIndex == 1 ? 1 : 0]; }

 private:
  CDlgListParam m_lists[2];
  bool m_listChanged[2] = {false, false};
};

class CPropertyGridSubsecData : public CPropertyGridData {
 public:
  explicit CPropertyGridSubsecData(const dw::shell::CObDefaultSubsec& defaults);
  std::vector<DefaultRow> AddProperties() override;
  bool ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map) override;
};

// Whether a stored flag shows as "Do": its leading integer is not 0.
bool HxChoiceIsDo(const std::wstring& stored);
// "Do" / "Do not" (the language in effect).
std::wstring DoText();
std::wstring DoNotText();

}  // namespace dw::dialogs
