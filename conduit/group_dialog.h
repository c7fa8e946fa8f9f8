#pragma once
// Dialog 131 "Edit group information": one pipe-section group at a time in the group grid,
// chosen through combo 1021, with groups added, renamed and deleted; dialog 132, the name of a
// group, refusing a name another live group has. Both work on the caller's group list; what is
// written back is the caller's decision.
#include <string>

#include "conduit/model/qc_records.h"
#include "conduit/qc_dialogs.h"

class wxComboBox;
class wxTextCtrl;

namespace dw {
class CUGWindow;
class IUGClipboard;
namespace conduit {
class CQcGroupList;
class CPipeGroupGird;
}  // namespace conduit
}  // namespace dw

class CGroupEditDialog : public CQcDlgUpdCmdUI {
 public:
  enum : int { IDD = 132, IDC_NAME = 1022 };
  CGroupEditDialog(wxWindow* parent, const dw::conduit::CQcGroupList& list, int32_t editedId, std::wstring name);
  const std::wstring& GetGroupName() const { return m_name; }
  // True when the dialog ends (the name is no other live group's).
  bool OnOk();
  bool IsNameUsed(const std::wstring& name) const;
  bool OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) override;
  wxTextCtrl* NameEdit() const { return m_edit; }

 private:
  const dw::conduit::CQcGroupList& m_list;
  int32_t m_editedId;
  std::wstring m_name;
  wxTextCtrl* m_edit = nullptr;
};

class CGroupDialog : public CQcDlgCmn {
 public:
  enum : int {
    IDD = 131,
    IDC_COMBO = 1021,
    IDC_ADD = 1020,
    IDC_EDIT = 1022,
    IDC_DELETE = 1023,
    IDC_GRID = 1024,
    IDC_ADD_ROW = 3,
    IDC_INSERT_ROW = 4,
    IDC_DELETE_ROW = 5,
  };
  // The name dialog as the buttons run it: true with the name on OK (a test answers it).
  using AskName = std::function<bool(const dw::conduit::CQcGroupList& list, int32_t id, std::wstring& name)>;

  CGroupDialog(wxWindow* parent, dw::conduit::CQcGroupList& list, int direction, dw::IUGClipboard* clipboard);
  ~CGroupDialog() override;
  void SetAskName(AskName ask) { m_askName = std::move(ask); }

  dw::conduit::CPipeGroupGird* GetGroupGrid() const;
  dw::CUGWindow* GetGridWindow() const { return m_gridWindow; }
  wxComboBox* GetCombo() const { return m_combo; }
  // The buttons' work.
  void OnAdd();
  void OnEditName();
  void OnDelete();
  void OnComboCloseUp();
  void OnAddRow();
  bool OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) override;

 private:
  int ComboIndexOfTab(long tabId) const;

  dw::conduit::CQcGroupList& m_list;
  CQcSectGroupRec m_template;
  AskName m_askName;
  wxComboBox* m_combo = nullptr;
  dw::CUGWindow* m_gridWindow = nullptr;
};
