#pragma once
// CGlChangeGrid: the ground-level change point grid on the data-entry grid layer. The row
// heading of a row holds its point record; the rules, the rows and their "order" are
// CGlChangeGridModel's; the grid shows them, hands the user's edits over, and keeps the station
// number's fix colour and the placement colours of the span-number and distance cells.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/glchange_grid_model.h"
#include "app/objectgrids/point_grid_base.h"

class CGlChange;

namespace dw::objectgrids {

class CGlChangeGrid : public CPointGridBase<CGlChangeGridModel> {
 public:
  CGlChangeGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kAutoGenerateStrings = 32870, kFixRibbon = 33182;

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  // The fixed state of a cell: only the station number has one ("glfixflg"). Fixing or
  // unfixing leaves the number as it is.
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fix, long row, int col) override;
  void OnUpdateFix(HxCmdState* state) override;

  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  bool RouteCommand(int commandId, HxCmdState* state) override;
  void RefreshObjectRow(const void* record) override;

  // Line Up, Line Down, Move Top, Move Bottom (kinds 0, 1, 4, 5): the point goes to a row made
  // at the target, the old row goes; the orders follow the rows when the grid is listed by them.
  void MoveLine(int kind);
  void OnAutoGenerateStrings();
  void OnUpdateAutoGenerateStrings(HxCmdState* state);
  // Message 0x518: a span's change (kind 0x0B its length) recolours the rows on it.
  int OnSpanChanged(int32_t kind, int32_t spanId);
  // A point another view or a command added: taken into the placeholder row, else a new last row.
  void InsertObjectRow(CGlChange* point);
  // The row of a point whose record goes (its route is being deleted); the placeholder row when
  // none is left.
  void RemoveObjectRow(int32_t pointId);
  bool SelectRowOfObject(long objectId);

 private:
  const CPipeObject* RecordAt(long row) const override;
  void ShowRows() override;
  void ShowRow(long row);
  void ShowLook(int col, long row, int32_t key) override;
  void RecolourRow(long row);
};

}  // namespace dw::objectgrids
