#pragma once
// The page layout dialog (110) over its model, with its re-layout confirmation (103) and the
// additional-distance choice (104). The caller constructs it, calls Create and shows it when
// Create succeeded; OK has replaced the group's stored layouts.
#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "viewer/dialogs/rv_grid_dlg.h"
#include "viewer/model/layout_dialog_model.h"

class CObjectManager;
class CRvDrawLayoutRangeDlg;
class wxRadioButton;
class wxTextCtrl;

class CRvDrawLayoutDlg : public CRvGridParentDlg {
 public:
  enum : int {
    IDD = 110,
    IDC_FIRST_PAGE = 10001,
    IDC_LAST_PAGE = 10002,
    IDC_CONFIRM = 10009,
    IDC_POSITION = 10010,
    IDC_POSITION_BREAK = 10011,
    IDC_AUTOMATIC = 10012,
    IDC_ADD_DIST = 10013,
    IDC_INSERT_ROW = 10014,
    IDC_DELETE_ROW = 10015,
    IDC_DIGITS = 10016,
    IDC_GROUP = 10017,
    IDC_FORMAT = 10018,
    IDC_PAGES_LABEL = 10025,
    IDC_TILDE = 10026,
  };
  // support: the folder the networks' formats are looked for beside.
  CRvDrawLayoutDlg(wxWindow* parent, const std::wstring& support);
  ~CRvDrawLayoutDlg() override { DestroyGridWindow(); }
  // False means the dialog is not to be shown (the model told why).
  bool Create(CObjectManager* store);
  dw::viewer::CRvDrawLayoutModel& Model() { return m_model; }

  // The buttons as a click runs them (the first three take the page range from the edits).
  void OnConfirm();
  void OnPosition();
  void OnPositionBreak();
  void OnAutomatic();
  void OnAdditionalDistance();
  void OnDigits();
  void OnFormat();
  void OnOk();
  bool TransferDataToWindow() override;

 private:
  bool TakePages();
  void BuildControls();
  void Reloaded();
  // Asked before the placement appends to a group laid out already; false when the person
  // leaves the layout as it is (a No clears the options' append).
  bool ConfirmAppend(CRvDrawLayoutRangeDlg& range, _DRAWLAYOUTOPTION& options);

  CObjectManager* m_store = nullptr;
  dw::viewer::CRvDrawLayoutModel m_model;
  wxTextCtrl* m_first = nullptr;
  wxTextCtrl* m_last = nullptr;
};

// 103: the page range to lay out again and whether a route may be split at a page end.
class CDrawLayoutCheckDlg : public wxDialog {
 public:
  enum : int { IDD = 103, IDC_FIRST = 10040, IDC_LAST = 10042, IDC_NOT_BREAK = 10022, IDC_BREAK = 10023 };
  CDrawLayoutCheckDlg(wxWindow* parent, int32_t firstPage, int32_t lastPage, int32_t noSplit = 1);
  int32_t GetNoSplit() const { return m_noSplit; }
  bool TransferDataFromWindow() override;

 private:
  wxRadioButton* m_notBreak = nullptr;
  int32_t m_noSplit;
};

// 104: 0 adds the previous row's length, 1 subtracts it.
class CDrawLayoutAddlengDlg : public wxDialog {
 public:
  enum : int { IDD = 104, IDC_ADD = 10022, IDC_SUBTRACT = 10023 };
  explicit CDrawLayoutAddlengDlg(wxWindow* parent, int32_t value = 0);
  int32_t GetValue() const { return m_value; }
  bool TransferDataFromWindow() override;

 private:
  wxRadioButton* m_add = nullptr;
  int32_t m_value;
};
