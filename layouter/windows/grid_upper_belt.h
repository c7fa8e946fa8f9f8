#pragma once
// CGridUpperBelt: the range-value grid of the range values dialog. Its rows are the item copies
// of a CUpperBeltGridModel, which keeps the records, their order, the kind rules and the font
// columns; the grid shows them and hands every edit and row operation to it, then shows the
// rows again. "Data View Style" opens the option dialog of the row's kind, "Edit" its detail
// dialog.
#include <cstdint>
#include <vector>

class wxWindow;

#include "layouter/model/upper_belt_grid_model.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

class CGridUpperBelt : public CDwlayouterGrid {
 public:
  CGridUpperBelt(const std::vector<CHxDrawsecinfodat>& items, const CHxDrawsecinfodat& templ);

  void OnSheetSetup(int sheet) override;
  bool RefreshCell(int col, long row, int index) override;
  bool SetIntValue(int col, long row, int32_t value, bool notify) override;
  bool SetDoubleValue(int col, long row, double value, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int32_t GetRowOrder(long row) const override;
  bool SetRowOrder(long row, int32_t order) override;

  void OnAddRow() override;
  void OnInsertRow(bool above) override;
  void DeleteSelectedRows() override;
  void OnLineMove(int32_t kind) override;

  bool CanEditDisplayFormat() const;
  // Opens the option dialog of the row's kind on a copy; OK with a change replaces the item.
  void EditDisplayFormat(wxWindow* parent);
  bool CanEditDetail() const;
  // Opens the detail dialog; true when OK took a change into the item.
  bool EditDetail(wxWindow* parent);
  // The font picker's result for the row (what the button runs after the picker's OK).
  void TakeFontPick(long row, const CFontPick& pick);

  CUpperBeltGridModel& Model() { return m_model; }
  bool IsItemListModified() const { return m_model.IsModified(); }

 private:
  void SyncModelRows();
  void ShowRows(long current);

  CUpperBeltGridModel m_model;
};

}  // namespace dw::layouter
