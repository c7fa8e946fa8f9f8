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

// The area-set dialog (822) that the coefficient-set button of an out-of-area inflow opens: it
// edits the list of in-area set wrappers (marking, adding and dropping them); true for OK.
class IInareasetDialog {
 public:
  virtual ~IInareasetDialog() = default;
  virtual bool EditInareasets(int32_t areaInqId, int32_t disposalType, std::vector<CHxAreaSet*>& list) = 0;
};

class CInflowGrid : public CZunGridX {
 public:
  CInflowGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kSelectPipeSectionCode = 32877;
  static constexpr int kAutoGenerateStrings = 32870;

  void SetAreaSetDialog(IInareasetDialog* dialog) { m_areaSetDialog = dialog; }
  // The automatic string settings file ("hxsys.ini"); the grid settings' support file when
  // none is given.
  void SetSettingsFile(std::wstring path) { m_settingsFile = std::move(path); }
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
  // The menu opens only over a sheet whose kind has inflows in the web.
  int OnMenuStart(int col, long row, int section) override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
  // The coefficient-set button of an out-of-area inflow opens the area-set dialog.
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  // A row without an inflow (the empty sheet's row, or the one Return past the last row moves
  // to) becomes an inflow only when a known route number is typed into it: Return or a double
  // click there creates nothing, and an unknown route is refused with its message.
  void OnKeyDown(int* vcKey, bool processed) override;
  void OnDClicked(int col, long row, bool processed) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  bool GetNextEditCell(int col, long row, int* outCol, long* outRow) override;
  void AddRow() override;

  // Select Pipe Section Code and Auto-generate Strings besides the layer's commands.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  // With whole rows highlighted (full mode only) Paste appends one copy per inflow of the
  // sheet's kind on the clipboard; otherwise it pastes text into the cells.
  void OnEditPaste() override;
  void OnSelectPipeSectionCode();
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  void OnAutoGenerateStrings();
  void OnUpdateAutoGenerateStrings(HxCmdState* state);
  // Opens the area-set dialog of the row's out-of-area inflow and applies what it returns.
  bool EditAreaSetsOfRow(long row);

  // A hint of another view: the model follows it and every sheet is shown again.
  void ApplyHint(const void* sender, uint32_t code, const CHxObject* object);
  long GetCurrentRouteId() { return m_model.GetRouteOfRow(GetSheetNumber(), GetCurrentRow()); }
  bool SelectRowOfRoute(long routeId);

 private:
  bool SheetHasRecords() const { return m_model.GetRowCount(GetSheetNumber()) > 0; }
  int ColumnOfKey(int32_t key) const;
  bool OnlyColumnSelected(int col);
  std::vector<long> SelectedRecordRows();
  std::wstring SettingsFile() const;
  int32_t KeyOf(int col) const;
  void ShowRows(int sheet);
  void ShowOrders();
  bool Refused(bool ok);
  // The row shown as one without an inflow: only its route number can be typed.
  void ShowEmptyRow(long row);
  bool CreateRowFromTypedRoute(long row, const std::wstring& text);
  bool m_movingPastLastRow = false;
  doc::CHxDoc& m_doc;
  CInflowGridModel m_model;
  IInareasetDialog* m_areaSetDialog = nullptr;
  std::wstring m_settingsFile;
};

}  // namespace dw::objectgrids
