#pragma once
// Layout Name Settings (template 849): asks for a new name that is not empty and repeats no name
// of the given list, for page layouts (item "Layout name", the default label and title) and for
// range-data settings (the caller's label and title). With a stem the dialog opens with the
// first free name stem1, stem2, ... The rules live in app/shell/model/layout_name_rules.h.
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"

class wxStaticText;
class wxTextCtrl;

class CRangNameDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_LABEL = 10522, IDC_NAME = 10000 };
  // itemId: the string id of the item's name (3323 layout name, 2690 setting name).
  CRangNameDlg(const std::vector<std::wstring>& existing, uint32_t itemId, wxWindow* parent);

  // Before the dialog is shown; empty texts keep the template's.
  void SetLabelText(const std::wstring& text) { m_labelText = text; }
  void SetTitleText(const std::wstring& text) { m_titleText = text; }
  // The stem of the proposed name; empty: no proposal.
  void SetStem(const std::wstring& stem) { m_stem = stem; }
  void SetEnteredName(const std::wstring& name) { m_name = name; }
  // The name entered, after OK.
  const std::wstring& GetEnteredName() const { return m_name; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxStaticText* m_label = nullptr;
  wxTextCtrl* m_edit = nullptr;
  std::wstring m_name;
  std::wstring m_labelText;
  std::wstring m_titleText;
  std::wstring m_stem;
  std::vector<std::wstring> m_existing;
  uint32_t m_itemId;
};
