#pragma once
// The range-value editor's windows: dialog 856 on the group grid and dialog 857 on the range
// grid of one group's working copy, carried back into the group on OK.
#include <cstdint>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/rangevalues/model/range_value_grids.h"

// Dialog 856: the groups of the web.
class CDrawbelttxGrnameDlg : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_ADD = 10530, IDC_INSERT = 10531, IDC_DELETE = 10532, IDC_CURSOR = 10533,
               IDC_EDIT = 10521 };
  CDrawbelttxGrnameDlg(dw::doc::CHxDoc& doc, CObjectManager& store, int32_t webId,
                       CDrawbelttxGroupList& groups, wxWindow* parent);
  CKukanGrnameGrid& Grid() const { return *m_grid; }
  // Opens the range dialog on a copy of the selected group (the first row without a selection);
  // OK carries the copy's edits back.
  void OnEdit();

 protected:
  bool OnInitDialog() override;

 private:
  CObjectManager& m_store;
  CKukanGrnameGrid* m_grid = nullptr;
};

// Dialog 857: the ranges of one group.
class CDbtxListDlg : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_ADD = 10530, IDC_INSERT = 10531, IDC_DELETE = 10532, IDC_CURSOR = 10533,
               IDC_UP = 10534, IDC_DOWN = 10535, IDC_TOP = 10536, IDC_BOTTOM = 10537 };
  CDbtxListDlg(CObjectManager& store, CDrawbelttxContainer& group, wxWindow* parent);
  CDbtxGrid& Grid() const { return *m_grid; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CDbtxGrid* m_grid = nullptr;
};
