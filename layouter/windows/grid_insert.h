#pragma once
// CGridInDxf and CGridInText: the inserted-figure and inserted-text grids of the insert dialogs
// over CInDxfGridModel and CInTextGridModel. They show the models' rows, hand every edit and row
// operation to them and show the rows again; the figure grid's file button picks a DXF file, the
// text grid's font button opens the fixed-width font picker.
#include <cstdint>
#include <vector>

#include "layouter/model/insert_grid_models.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

// What both insert grids share: the rows of a record-slot model and their operations.
template <class Model>
class TInsertGrid : public CDwlayouterGrid {
 public:
  void OnSheetSetup(int sheet) override;
  int32_t GetRowOrder(long row) const override;
  bool SetRowOrder(long row, int32_t order) override;
  void OnAddRow() override;
  void OnInsertRow(bool above) override;
  void DeleteSelectedRows() override;
  void OnLineMove(int32_t kind) override;
  Model& GetModel() { return m_model; }
  bool IsListModified() const { return m_model.IsModified(); }

 protected:
  TInsertGrid();
  void SyncModelRows();
  void ShowRows(long current);
  Model m_model;
};

class CGridInDxf : public TInsertGrid<CInDxfGridModel> {
 public:
  CGridInDxf(const std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults);
  bool RefreshCell(int col, long row, int index) override;
  bool SetDoubleValue(int col, long row, double value, bool notify) override;
  bool SetTextValue(int col, long row, const std::wstring& text, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnHint(int col, long row, int section, std::wstring* text) override;
};

class CGridInText : public TInsertGrid<CInTextGridModel> {
 public:
  CGridInText(const std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults);
  bool RefreshCell(int col, long row, int index) override;
  bool SetDoubleValue(int col, long row, double value, bool notify) override;
  bool SetTextValue(int col, long row, const std::wstring& text, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  bool SetSpinValue(int col, long row, int32_t action, const std::wstring& text, bool notify) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
};

}  // namespace dw::layouter
