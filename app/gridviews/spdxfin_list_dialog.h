#pragma once
// The span-figure list (template 870, "Graphic Data"): every figure entry of the current web in
// one CSpdxfinGrid under a toolbar of Add, Insert, Delete, Cursor down move, the four line
// moves, OK and Cancel. The dialog edits copies of the caller's entries; OK checks route, span
// number and distance and, on the first bad row, says why, selects that row and stays open.
// SetItems hands the edits back into the caller's list whichever way the dialog ended; rows
// made here and never handed back are freed with the grid, so a cancelled run leaks nothing.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/grids/spdxfin_grid.h"

class wxSizerItem;

namespace dw {

class CSpdxfinListDlg : public CDlgParentGrid {
 public:
  enum : int { IDD = 870, IDC_GRID = 10073 };
  static constexpr uint32_t kToolbarId = 248;
  static constexpr int kAddRow = 33321;

  // entries: the web's figure entries; the dialog works on copies of them.
  CSpdxfinListDlg(const doc::CHxDoc& doc, const std::vector<std::unique_ptr<CHxSpdxfin>>& entries,
                  wxWindow* parent);
  ~CSpdxfinListDlg() override;
  CSpdxfinGrid& Grid() const { return *static_cast<CSpdxfinGrid*>(GetGrid()); }

  // The edits back into the caller's list: entries the caller made earlier with id 0 are
  // dropped; a stored entry takes its edited values (a removed one arrives with negative id and
  // order); each entry made here is appended as a copy. Always true.
  bool SetItems(std::vector<std::unique_ptr<CHxSpdxfin>>& items) const;

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<std::unique_ptr<CHxSpdxfin>> m_items;  // the copies the grid shows
  wxSizerItem* m_toolbarSpace = nullptr;
};

}  // namespace dw
