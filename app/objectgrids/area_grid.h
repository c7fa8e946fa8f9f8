#pragma once
// CAreaGrid: the area and household grid on the data-entry grid layer. Each row's heading cell
// holds its stored area set; columns are found by their heading id; the rules, the rows and
// their "order" are CAreaGridModel's, which the grid shows and hands the user's edits to. The
// view around it (CHxGridView) routes the Edit commands and the document's hints here.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/area_grid_model.h"

namespace dw::objectgrids {

class CAreaGrid : public CZunGridX {
 public:
  CAreaGrid(doc::CHxDoc& doc, int32_t webId);
  CAreaGridModel& Model() { return m_model; }
  // The column set the view keeps the layout under (valid after setup).
  int32_t GetColumnSetId() const { return m_model.GetColumnSetId(); }

  void OnSetup() override;
  void GetDropListEntries(int sheet, int col, std::wstring* entries) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  bool CanInsertRow() override;
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  void OnRowCreated(int col, long row, void* object, int kind) override;
  bool CanProcessRows(const std::vector<long>& rows) override;
  bool IsRowProcessable(long row) override;
  int DeleteRowObject(long row) override;
  void OnRowDeleted(int col, long row) override;
  long GetRowObjectId(long row) override { return m_model.IdAt(row); }
  // The orders are the model's: the layer reads them, never shifts them.
  int GetRowOrder(long row) override;
  bool SetRowOrder(long, int) override { return false; }
  long GetObjectIdOfParam(CUGCell::Param param) override;
  long GetCurrentObjectId() override { return m_model.IdAt(GetCurrentRow()); }
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;

  // The line moves are never offered here; the rest as the grid layer routes them.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  // Cut is off while whole rows are highlighted.
  void OnUpdateEditCut(HxCmdState* state) override;
  // With whole rows highlighted Paste makes one copy of each area set on the clipboard after
  // the last highlighted row (each on its own span's lowest free coefficient set); otherwise
  // it pastes text into the cells.
  void OnEditPaste() override;
  void OnUpdateEditPaste(HxCmdState* state) override;
  // Refresh (F12): the coefficient-set list read again; when its items changed, the column's
  // list and every row's coefficient set are shown anew.
  void Refresh() override;
  // Route synchronisation: the route of the current row's span; the first row on a route.
  long GetCurrentRouteId() { return m_model.GetRouteOfRow(GetCurrentRow()); }
  bool SelectRowOfRoute(long routeId);

  // A hint of another view: the model follows it and the rows are shown again. True when the
  // view should close (its last row went).
  bool ApplyHint(const void* sender, uint32_t code, const CHxObject* object);

 private:
  int32_t KeyOf(int col) const;
  void ShowRows();
  void ShowOrders();
  // The grid's one refusal: a refused edit keeps the model's message as the last refusal (the
  // model has shown it in the message pane when asked to). The edit's result, unchanged.
  bool Refused(bool ok);
  std::vector<int32_t> ClipboardObjectIds();
  long LastHighlightedRow();
  CAreaGridModel m_model;
};

}  // namespace dw::objectgrids
