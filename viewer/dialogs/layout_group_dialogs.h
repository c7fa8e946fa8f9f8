#pragma once
// The layout-group dialog (106): the groups listed by name, New asking for a name (108), Delete
// held back until OK, Current Setting; OK makes the current name the project's group.
#include <string>

#include <wx/dialog.h>

#include "viewer/model/layout_group_model.h"
#include "widgets/dialogs/resize_dialog.h"

class CObjectManager;
class wxListBox;
class wxTextCtrl;

class CPaRangDlg : public CCmdUIDialog {
 public:
  enum : int { IDD = 106, IDC_CURRENT = 10000, IDC_NEW = 10062, IDC_DELETE = 10107, IDC_SET_CURRENT = 10010,
               IDC_LIST = 10031 };
  CPaRangDlg(wxWindow* parent, CObjectManager* store);
  // The preparation: false means the dialog is not shown (1042 told).
  bool Prepare();
  dw::viewer::CPaRangModel& Model() { return m_model; }
  wxListBox* List() const { return m_list; }
  wxTextCtrl* Current() const { return m_current; }

  void OnNew();
  void OnDelete();
  void OnSetCurrent();
  void OnOk();

 private:
  void ShowList();

  dw::viewer::CPaRangModel m_model;
  wxListBox* m_list = nullptr;
  wxTextCtrl* m_current = nullptr;
};

// 108: the name of a new layout group.
class CRangNameDlg : public wxDialog {
 public:
  enum : int { IDD = 108, IDC_NAME = 10000 };
  explicit CRangNameDlg(wxWindow* parent, const std::wstring& name = std::wstring());
  const std::wstring& GetLayoutName() const { return m_name; }
  wxTextCtrl* Edit() const { return m_edit; }
  bool TransferDataFromWindow() override;

 private:
  wxTextCtrl* m_edit = nullptr;
  std::wstring m_name;
};
