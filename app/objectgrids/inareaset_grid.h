#pragma once
// CInareasetGrid: the grid of the out-of-area area-set dialog (822) on the dialog grid layer.
// Its rows are the wrappers of the list its caller hands in; the rules are those of
// CInareasetGridModel. The dialog window around it (toolbar, OK and Cancel) is any grid-hosting
// dialog; callers outside this folder use this header and inareaset_grid_model.h:
//
//   CInareasetGrid grid(ownerId, disposalType, CInareasetGridModel::kInArea, store);
//   grid.SetAreaSetList(list);      // before the window is set up
//   ... shown modally; on OK:
//   grid.GetAreaSetList(list);      // new, edited and deleted marks set
//   ApplyAreaSetList(store, ownerId, CInareasetGridModel::kInArea, list);
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/inareaset_grid_model.h"

namespace dw::objectgrids {

class CInareasetGrid : public CZunDlgGrid {
 public:
  CInareasetGrid(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store);
  // Before or after the window is set up (a dialog's grid is set up with its window).
  void SetAreaSetList(const std::vector<CHxAreaSet*>& list);
  void GetAreaSetList(std::vector<CHxAreaSet*>& list) { m_model.GetAreaSetList(list); }
  CInareasetGridModel& Model() { return m_model; }

  void OnSetup() override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  bool CanAddRow() override { return m_model.CanAddRow(); }
  bool CanInsertRow() override { return m_model.CanAddRow(); }
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  bool CanProcessRows(const std::vector<long>& rows) override { return m_model.CanDeleteRows(rows); }
  bool IsRowProcessable(long row) override { return m_model.CanDeleteRows({row}); }
  int DeleteRowObject(long row) override;
  long GetRowObjectId(long row) override;
  bool RowHasObject(long row) override { return m_model.RowAt(row) != nullptr; }
  // Drop-list cells are not cleared by Delete or Cut.
  bool IsCellClearableAt(int col, long row) override;
  bool IsCellClearable(const CUGCell& cell) override;

 private:
  int32_t KeyOf(int col) const;
  void ShowRows();
  CInareasetGridModel m_model;
};

}  // namespace dw::objectgrids
