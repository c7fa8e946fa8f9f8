#pragma once
// The digit settings of a web: "Longitudinal Digit Settings" (801, CDrawfigGrid, 28 items) and
// "Calculation Sheet Digit Settings" (802, CSheetfigGrid, 27 items, no "Offset distance"). Each
// shows a copy of the holder's items; OK copies the grid's items back into the holder.
#include <cstdint>
#include <memory>

#include "app/dialogs/wx/dlg_parent_grid.h"

class CHxDrawfig;
class CHxSheetfig;
class wxSizerItem;

namespace dw {
class CSheetfigGrid;
}

namespace dw::outdlg {

class CDlgDigitsBase : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073 };
  CSheetfigGrid& Grid() const;

 protected:
  CDlgDigitsBase(uint32_t templateId, uint32_t title, std::unique_ptr<CSheetfigGrid> grid, wxWindow* parent);
};

class CDlgDrawfig : public CDlgDigitsBase {
 public:
  enum : int { IDD = 801 };
  CDlgDrawfig(CHxDrawfig& holder, wxWindow* parent);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CHxDrawfig& m_holder;
};

class CDlgSheetfig : public CDlgDigitsBase {
 public:
  enum : int { IDD = 802 };
  CDlgSheetfig(CHxSheetfig& holder, wxWindow* parent);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CHxSheetfig& m_holder;
};

}  // namespace dw::outdlg
