#pragma once
// The macro pick dialogs and the macro edit control:
//   CDlgMacro (936, "Edit format"): a format text for one object and every macro of its
//     context with its current value; the renumbering dialogs open it for their number format.
//   CDlgMacroInters (937, "Edit macro"): one text of an underground-facility definition and the
//     macros of the intersection points, without values, with the "Display tooltip" choice kept
//     in the dialog's stored data.
//   CMacroEditCtrl: an edit with a browse button that opens CDlgMacroInters on its text.
// Both lists sort by a clicked heading (rules in app/macros/macro_pick_list.h), "Insert" puts the
// selected row's placeholder in place of the edit's selection as an edit Undo takes back, and the
// columns are spread again over the list when the dialog's width changes.
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/macros/macro_pick_list.h"
#include "keeper/macros/macro_manager.h"
#include "widgets/controls/browse_edit.h"

class wxCheckBox;
class wxListCtrl;
class wxTextCtrl;

// What the two dialogs share: the edit, the list with its sort, Insert and its undo.
class CMacroPickDialog : public CHxResizeDialog {
 public:
  enum : int { IDC_EDIT = 10000, IDC_LIST = 10062, IDC_INSERT = 10021 };

  wxTextCtrl* GetEdit() const { return m_edit; }
  wxListCtrl* GetList() const { return m_list; }
  const dw::macros::CMacroPickList& GetRows() const { return m_rows; }

  // The selected row's placeholder in place of the edit's selection (at its caret when nothing
  // is selected); nothing without a selected row.
  void OnInsert();
  void OnColumnClick(int32_t column);
  // Takes back the last Insert while the text is still what it left (Ctrl+Z in the edit); false
  // when there is nothing to take back.
  bool UndoInsert();

 protected:
  CMacroPickDialog(uint32_t templateId, wxWindow* parent, const wxString& title, int32_t columns,
                   dw::macros::CRememberedWidth& width);
  // The macros listed: row i stands for m_macroItems[i].
  void FillList(const XRCMacroItemArray& items, bool withValues);
  void SpreadColumns();
  void OnSizeChanged(int32_t cx, int32_t cy) override;
  // The rows in the model's order with its sort mark.
  void ShowRows();
  virtual std::vector<int32_t> ColumnWidths(int32_t width) const = 0;

  wxTextCtrl* m_edit = nullptr;
  wxListCtrl* m_list = nullptr;
  wxSizer* m_bottom = nullptr;
  dw::macros::CMacroPickList m_rows;
  int32_t m_nColumns;

 private:
  struct UndoStep {
    std::wstring before, after;
    long from = 0, to = 0;
  };
  dw::macros::CRememberedWidth& m_width;
  std::vector<UndoStep> m_undo;
};

class CDlgMacro : public CMacroPickDialog {
 public:
  explicit CDlgMacro(wxWindow* parent = nullptr);

  XRCMacroManager m_macroManager;
  XRCMacroItemArray m_macroItems;
  std::wstring m_strFormat;
  const XRCMacroArgPipeObject* m_pMacroArg = nullptr;  // the caller's, alive while the dialog runs

  // The width the class remembers between size messages, forgotten (tests).
  static void ResetRememberedWidth();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  std::vector<int32_t> ColumnWidths(int32_t width) const override;
};

class CDlgMacroInters : public CMacroPickDialog {
 public:
  enum : int { IDC_TOOLTIP = 10033 };
  explicit CDlgMacroInters(wxWindow* parent = nullptr);

  XRCMacroItemArray m_macroItems;
  std::wstring m_strMacroText;
  bool m_bToolTip = true;

  static void ResetRememberedWidth();
  void OnToolTipCheck();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  std::vector<int32_t> ColumnWidths(int32_t width) const override;

 private:
  void ShowToolTips();
  wxCheckBox* m_btnToolTip = nullptr;
};

class CMacroEditCtrl : public CMFCEditBrowseCtrlNoFlicker {
 public:
  using CMFCEditBrowseCtrlNoFlicker::CMFCEditBrowseCtrlNoFlicker;
  // Runs CDlgMacroInters on the text; OK puts the dialog's text in.
  void OnBrowse() override;
  // Turns the browse button on (the edit shows no button until then).
  void EnableBrowseButton();
};
