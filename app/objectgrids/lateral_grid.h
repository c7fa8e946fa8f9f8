#pragma once
// CLateralGrid: the house-connection grid on the data-entry grid layer. The row heading of a row
// holds its house connection, column 0 the unit that carries its plan coordinates. The rules,
// the rows and their "order" are CLateralGridModel's; the grid shows them, hands the user's
// edits over, pastes whole rows of the "lateral" block as copies, and sets pipe codes chosen in
// the pipe-section code selection dialog.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/lateral_grid_model.h"

class CLateral;

namespace dw::objectgrids {

class CLateralGrid : public CZunGridX {
 public:
  CLateralGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kSelectPipeSectionCode = 32877, kAutoGenerateStrings = 32870;

  void SetMessageSink(MessageSink sink) { m_model.SetMessageSink(std::move(sink)); }
  CLateralGridModel& Model() { return m_model; }

  void OnSetup() override;
  void GetDropListEntries(int sheet, int col, std::wstring* entries) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;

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
  void OnUpdateEditCut(HxCmdState* state) override;
  // With whole rows highlighted (normal mode) the house connections of the "lateral" block are
  // appended as copies; otherwise clipboard text goes into the cells.
  void OnEditPaste() override;
  bool RouteCommand(int commandId, HxCmdState* state) override;
  void RefreshObjectRow(const void* record) override;

  void OnSelectPipeSectionCode();
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  void OnAutoGenerateStrings();
  void OnUpdateAutoGenerateStrings(HxCmdState* state);
  // Message 0x531: every pipe code looked up again and its cell recoloured.
  void OnRecheckSectionNames();
  // Message 0x518: a span's change (kind 0x0B its length) recolours the rows on it.
  int OnSpanChanged(int32_t kind, int32_t spanId);
  // The row of a house connection whose record goes; the placeholder row when none is left.
  void RemoveObjectRow(int32_t lateralId);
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
  CLateralGridModel m_model;
};

}  // namespace dw::objectgrids
