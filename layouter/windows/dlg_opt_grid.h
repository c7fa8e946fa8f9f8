#pragma once
// CDlgOptGrid: the grids' column-options dialog (template 985, "Grid Settings"): the column
// list (CGridOpt) over a copy of the calling grid's columns, the number of decimals (0..8),
// "fit to window" and the operating system's read-only colour. OK checks the decimals; OK and
// Cancel both save the dialog's grid layout. The calling grid takes nothing over from it.
#include <cstdint>

#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_opt.h"

class wxCheckBox;
class wxTextCtrl;

namespace dw::layouter {

class CDlgOptGrid : public CDlgGrid {
 public:
  enum : int { IDC_DECIMALS = 10001, IDC_DECIMALS_LABEL = 10131, IDC_FIT_TO_WINDOW = 10061, IDC_OS_READ_ONLY = 10062 };

  CDlgOptGrid(const XRCColumnUIList& columns, int32_t decimals, bool fitToWindow, bool osReadOnly,
              wxWindow* parent = nullptr);

  CGridOpt* GetGrid() const { return m_grid; }
  int32_t GetDecimals() const { return m_decimals; }
  bool IsFitToWindow() const { return m_fitToWindow; }
  bool IsOsReadOnly() const { return m_osReadOnly; }
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  // Reads the controls into the members; false when the decimals are not a whole number.
  bool ReadControls();

  CGridOpt* m_grid = nullptr;
  wxTextCtrl* m_decimalsEdit = nullptr;
  wxCheckBox* m_fitBox = nullptr;
  wxCheckBox* m_osBox = nullptr;
  int32_t m_decimals;
  bool m_fitToWindow;
  bool m_osReadOnly;
  int32_t m_initialDecimals;
  bool m_initialFit;
};

}  // namespace dw::layouter
