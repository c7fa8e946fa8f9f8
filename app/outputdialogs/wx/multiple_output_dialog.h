#pragma once
// "Output Flow report" (3381): the project's list of flow-report layouts to output in one go, in
// a CGridContinuousPrint, with Add, Delete, Delete All, the four moves, Output, OK and Cancel.
// OK and Output collect the rows (the layouts' cover flags, covers, settings and conditions
// reach their records); Output creates a missing output folder and ends with 10823.
#include <cstdint>
#include <string>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/document/sheet_ports.h"

class CObjectManager;

namespace dw {
class CGridContinuousPrint;
}

namespace dw::outdlg {

class CDlgContinuousPrint : public CDlgParentGrid {
 public:
  // The buttons' windows carry the toolkit's form of the ids at or above 32768.
  enum : int {
    IDD = 3381, IDC_GRID = 10073, IDC_ADD = 33321, IDC_DELETE = 33190, IDC_DELETE_ALL = 10023, IDC_UP = 32973,
    IDC_DOWN = 32974, IDC_TOP = 32975, IDC_BOTTOM = 32976, IDC_OUTPUT = 10823
  };
  // choice: the layouts (read now), the format and output folders; filled back on OK and Output.
  CDlgContinuousPrint(wxWindow* parent, CObjectManager& store, doc::CMultiSheetChoice& choice);
  ~CDlgContinuousPrint() override;

  CGridContinuousPrint& Grid() const;
  // The rows into the list when the grid was changed; marks the dialog edited then.
  bool CollectRows();
  void OnOutput();
  void OnOK() override;
  void OnDeleteAll();

 protected:
  bool OnInitDialog() override;

 private:
  doc::CMultiSheetChoice& m_choice;
  bool m_edited = false;
};

}  // namespace dw::outdlg
