#pragma once
// CInflowGrid: the external inflow grid on the data-entry grid layer, one sheet per inflow kind
// (two, or three in storm and combined webs). Rows hold their stored inflows; the rules, the
// rows and their "order" are CInflowGridModel's. The coefficient-set column of sheet 0 shows the
// text of the inflow's area sets; the view opens the area-set dialog (CInareasetGrid) on it.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/inflow_grid_model.h"

namespace dw::objectgrids {

class CInflowGrid : public CZunGridX {
 public:
  CInflowGrid(doc::CHxDoc& doc, int32_t webId);
  void SetMessageSink(MessageSink sink) { m_model.SetMessageSink(std::move(sink)); }
  CInflowGridModel& Model() { return m_model; }

  void OnSetup() override;
  void OnTabSelected(int id) override;
  void GetDropListEntries(int sheet, int col, std::wstring* entries) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  void OnRowCreated(int col, long row, void* object, int kind) override;
  int DeleteRowObject(long row) override;
  void OnRowDeleted(int col, long row) override;
  long GetRowObjectId(long row) override { return m_model.IdAt(GetSheetNumber(), row); }
  int GetRowOrder(long row) override;
  bool SetRowOrder(long, int) override { return false; }

 private:
  int32_t KeyOf(int col) const;
  void ShowRows(int sheet);
  void ShowOrders();
  bool Refused(bool ok);
  CInflowGridModel m_model;
};

}  // namespace dw::objectgrids
