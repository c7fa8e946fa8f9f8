#pragma once
// The initial-value dialog (template 938): one property grid over the rows of the pages it is
// given (it neither creates nor deletes them), whose modified values OK hands back to each page;
// and the list dialog (template 3379) in which a list of files is edited. Their rules live in
// app/dialogs (headless).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/default_value_pages.h"
#include "app/dialogs/list_edit_rules.h"
#include "app/dialogs/wx/hx_resize_dialog.h"

class wxListBox;
class wxPGProperty;
class wxPropertyGridManager;

class CDlgInitialValueSetting : public CHxResizeDialog {
 public:
  enum : int { IDC_GRID = 10806 };
  CDlgInitialValueSetting(const std::vector<dw::dialogs::CPropertyGridData*>& pages, wxWindow* parent);

  wxPropertyGridManager* GetGrid() const { return m_grid; }
  // The list rows' button runs this on the page's list (the list dialog unless replaced).
  void SetListEditor(dw::dialogs::ListEditor editor) { m_listEditor = std::move(editor); }
  // What a click on a list row's button does.
  bool RunListEditor(wxPGProperty* property);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxPGProperty* MakeProperty(const dw::dialogs::DefaultRow& row, std::size_t page);

  std::vector<dw::dialogs::CPropertyGridData*> m_pages;
  wxPropertyGridManager* m_grid = nullptr;
  // The value properties of each page (the key is the property's name) and the list rows.
  std::vector<std::pair<std::size_t, wxPGProperty*>> m_values;
  std::vector<std::pair<std::size_t, std::pair<wxPGProperty*, int32_t>>> m_listRows;
  dw::dialogs::ListEditor m_listEditor;
};

class CDlgList : public CHxResizeDialog {
 public:
  enum : int { IDC_LIST = 10062, IDC_ADD = 10021, IDC_DELETE = 10022, IDC_DELETE_ALL = 10023, IDC_UP = 10024,
               IDC_DOWN = 10025 };
  enum : uint32_t { kHideUp = 0x1, kHideDown = 0x2 };
  // An add function: the current entries in, the new list out; its count (0 changes nothing).
  using AddFunction = std::function<int32_t(const std::vector<std::wstring>& entries, std::vector<std::wstring>& out)>;

  CDlgList();
  void SetName(const std::wstring& name) { m_name = name; }
  void SetEntries(std::vector<std::wstring> entries) { m_rules = dw::dialogs::CListEditRules(std::move(entries)); }
  const std::vector<std::wstring>& GetEntries() const { return m_rules.Entries(); }
  void SetButtonFlags(uint32_t flags) { m_buttonFlags = flags; }
  void SetAddFunction(AddFunction add) { m_add = std::move(add); }
  void SetFileDialog(const std::wstring& title, const std::wstring& folder, const std::wstring& filter) {
    m_title = title;
    m_folder = folder;
    m_filter = filter;
  }
  bool IsEdit() const override { return m_rules.IsEdit(); }
  void SetEditFlg(bool edit) override { m_rules.SetEditFlg(edit); }
  const dw::dialogs::CListEditRules& Rules() const { return m_rules; }

  // The commands as the buttons run them (the current selection of the list box first).
  void OnAdd();
  void AddFiles(const std::vector<std::wstring>& paths);
  void OnDelete();
  void OnDeleteAll();
  void OnMove(bool up);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void TakeSelection();
  void ShowEntries();

  std::wstring m_name;
  dw::dialogs::CListEditRules m_rules;
  uint32_t m_buttonFlags = 0;
  AddFunction m_add;
  std::wstring m_title, m_folder, m_filter;
  wxListBox* m_list = nullptr;
};

// The list dialog run as the properties' list editor: titled "Selection of <name>", started in
// the list's folder with its filter; true (the entries replaced) only after Close with an edit.
bool RunListDialog(dw::dialogs::CDlgListParam& list);
