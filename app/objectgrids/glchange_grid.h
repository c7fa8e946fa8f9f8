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

class CGlChange;

namespace dw::objectgrids {

class CGlChangeGrid : public CZunGridX {
 public:
  CGlChangeGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kAutoGenerateStrings = 32870, kFixRibbon = 33182;

  void SetMessageSink(MessageSink sink) { m_model.SetMessageSink(std::move(sink)); }
  CGlChangeGridModel& Model() { return m_model; }

  void OnSetup() override;
  void GetDropListEntries(int sheet, int col, std::wstring* entries) override;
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
  void OnRowCreated(int col, long row, void* object, int kind) override;
  int DeleteRowObject(long row) override;
  void OnRowDeleted(int col, long row) override;
  long GetRowObjectId(long row) override { return m_model.IdAt(row); }
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  int OnMenuStart(int col, long row, int section) override;
  void OnRowChange(long oldrow, long newrow) override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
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
  long GetCurrentRouteId() { return m_model.RouteOfRow(GetCurrentRow()); }
  bool SelectRowOfRoute(long routeId);
  bool SelectRowOfObject(long objectId);

 private:
  int ColumnOfKey(int32_t key) const;
  int32_t KeyOf(int col) const;
  void ShowRows();
  void ShowRow(long row);
  void ShowLook(int col, long row, int32_t key);
  void RecolourRow(long row);
  bool Refused(bool ok);
  void ShowOrders();
  std::vector<long> RowsSelectedIn(int32_t key);

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  CGlChangeGridModel m_model;
};

}  // namespace dw::objectgrids
