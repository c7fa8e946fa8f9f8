#pragma once
// The rules of one automatic range-data setting (template 860) on the rules grid. OK hands the
// grid's rules back into the rule set in place of the setting's rules.
#include <cstdint>
#include <string>

#include "app/autosettings/model/auto_setting_rules_grid.h"
#include "app/dialogs/wx/dlg_parent_grid.h"
#include "entities/holder/hx_auto_setting.h"

class CAutokukandatDlg : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_ADD = 10530, IDC_INSERT = 10531, IDC_DELETE = 10532, IDC_CURSOR = 10533,
               IDC_UP = 10534, IDC_DOWN = 10535, IDC_TOP = 10536, IDC_BOTTOM = 10537 };
  // The rule set is changed only by OK and must outlive the dialog.
  CAutokukandatDlg(CHxRetainAutoData& data, const std::wstring& name, int32_t mode, wxWindow* parent);
  CAutokukandatGrid& Grid() const { return *m_grid; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CHxRetainAutoData& m_data;
  std::wstring m_name;
  CAutokukandatGrid* m_grid = nullptr;
};
