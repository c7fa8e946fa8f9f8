#pragma once
// Select Layout (template 926): the named layouts of one kind in a combo box (the one to use)
// and a list (with the chosen entry's contents below it), with Add, Delete, Clone and Rename.
// The rules and the entries live in dw::shell::CSelectLayoutList; the dialog never touches the
// store: the caller reads the chosen name and the edited entries after OK. The copy dialog
// (template 927) asks for the source and the name of a clone.
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/select_layout_data.h"
#include "app/shell/model/select_layout_rules.h"

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;

class CDlgSelectLayout : public CHxResizeDialog {
 public:
  enum : int { IDC_USE = 10044, IDC_LAYOUTS = 10062, IDC_CONTENTS = 10063, IDC_ADD = 10530, IDC_DELETE = 10531,
               IDC_CLONE = 10532, IDC_RENAME = 10523 };
  // mode 0 flow report, 1 quantity ledger sheet, 2 longitudinal layout groups.
  CDlgSelectLayout(const std::vector<dw::doc::CSelectLayoutData>& entries, const std::wstring& current, int32_t mode,
                   wxWindow* parent);

  // After OK: the internal name of the layout to use, and every entry (removed stored ones
  // flagged deleted).
  const std::wstring& GetCurrentName() const { return m_list.GetCurrentName(); }
  std::vector<dw::doc::CSelectLayoutData> GetLayoutDataArray() const { return m_list.GetLayoutDataArray(); }
  const dw::shell::CSelectLayoutList& List() const { return m_list; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // Refills both controls; the combo shows the current name, the list `listItem`.
  void Refill(int32_t listItem);
  void ShowContents(int32_t item);
  int32_t ListSelection() const;
  void OnAdd();
  void OnDelete();
  void OnClone();
  void OnRename();

  dw::shell::CSelectLayoutList m_list;
  wxChoice* m_use = nullptr;
  wxListBox* m_layouts = nullptr;
  wxListBox* m_contents = nullptr;
  bool m_initialised = false;
};

class CDlgCopy : public CHxResizeDialog {
 public:
  enum : int { IDC_SOURCE = 10044, IDC_NAME = 10000, IDC_SOURCE_LABEL = 10012, IDC_NAME_LABEL = 10013 };
  // The layouts that may be copied and the name of the one to preselect (empty: the first).
  CDlgCopy(const std::vector<dw::doc::CSelectLayoutData>& layouts, const std::wstring& sourceName, wxWindow* parent);

  // After OK: a full copy of the chosen source and the new name.
  const dw::doc::CSelectLayoutData& GetSource() const { return m_source; }
  const std::wstring& GetNewName() const { return m_newName; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ProposeName();
  const dw::doc::CSelectLayoutData* SelectedLayout() const;

  std::vector<dw::doc::CSelectLayoutData> m_layouts;
  std::vector<std::size_t> m_itemLayouts;  // the combo's items (sorted) to m_layouts
  dw::doc::CSelectLayoutData m_source;
  std::wstring m_newName;
  bool m_nameEdited = false;
  wxChoice* m_sourceChoice = nullptr;
  wxTextCtrl* m_name = nullptr;
};

// Runs Select Layout modally over the entries; true for OK, with the entries and the name as
// the dialog leaves them.
bool RunSelectLayoutDialog(std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name, int32_t mode,
                           wxWindow* parent);
