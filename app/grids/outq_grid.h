#pragma once
// COutqGrid: the grid of the outflow data view, two sheets of one web's outflows: sheet 0 the
// regional (area) outflows, sheet 1 the fixed outflows. Unlike the manhole grid it creates,
// copies and deletes its outflows itself, keeps an input order per sheet, takes pipe codes from
// the section catalogue, makes leader strings from the settings file's macros and opens the
// area-set dialog of a regional outflow. Rows hold the stored records (the row heading's param).
//
// A hint that a route is going away removes the rows of its outflows; the outflows themselves
// are deleted only by the store's own operations (a route moved to another web keeps them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/shell/model/grid_column_setting.h"
#include "entities/flow/hx_inflow.h"

class CAreaOutq;
class COutq;
class CPipeObject;
class CHxObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw {

// The area-set dialog of a regional outflow (mode 1): it edits the list of area-set copies
// (marking deleted ones, appending new ones without id); true for OK.
class IAreaSetDialog {
 public:
  virtual ~IAreaSetDialog() = default;
  virtual bool EditAreaSets(doc::CHxDoc& doc, int32_t outflowId, int32_t disposalType, int32_t mode,
                            std::vector<std::unique_ptr<CHxOutareaset>>& sets) = 0;
};

class COutqGrid : public CZunGridX {
 public:
  static constexpr int kSelectPipeSectionCode = 32877;
  static constexpr int kAutoGenerateStrings = 32870;
  static constexpr int kButtonClicked = 106;

  // settingsFile: the system settings file ("hxsys.ini") the leader-string macros come from.
  COutqGrid(doc::CHxDoc& document, int32_t webId, std::wstring settingsFile);
  ~COutqGrid() override;
  void SetAreaSetDialog(IAreaSetDialog* dialog) { m_areaSetDialog = dialog; }
  // The column setting of a sheet: 2607 for the fixed sheet; 3243 (agricultural webs) or 3237
  // for the regional one.
  static int32_t GridSettingsId(int sheet, int32_t disposalType);
  static std::vector<shell::_COLATTRIBUTE> FullColumnTable(int32_t settingsId);
  // The visible columns of a sheet (all of its setting when never set).
  void SetVisibleColumns(int sheet, const std::vector<shell::_COLATTRIBUTE>& columns);
  int32_t GetDisposalType() const { return m_disposalType; }
  int FindColumn(int sheet, int headingId) const;
  CPipeObject* GetRowRecord(long row) const { return reinterpret_cast<CPipeObject*>(GetCellParam(-1, row)); }

  void OnSetup() override;
  void OnTabSelected(int sheet) override;
  int OnMenuStart(int col, long row, int section) override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnEditPaste() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  // The placeholder row of an empty sheet takes a route number and makes the outflow on that
  // route; an unknown route is refused and no outflow is made.
  void OnDClicked(int col, long row, bool processed) override;
  void OnKeyDown(int* vcKey, bool processed) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  long GetRowObjectId(long row) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  bool SetCellInt(int col, long row, long value, bool interactive) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  virtual long GetCurrentRouteId();
  virtual bool GotoRouteRow(long routeId);

  void OnSelectPipeSectionCode();
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  void OnAutoGenerateStrings();
  void OnUpdateAutoGenerateStrings(HxCmdState* state);
  // The view's hint handling after the grid view's own.
  void OnObjectHint(uint32_t code, const CHxObject* object);
  void OnRouteChanged(uint32_t remainingHint, int32_t routeId);
  void RefreshAllAreaOutqRows();
  void ReportInvalidInput(int headingId, bool interactive = true);
  void ReportRefusal(const std::wstring& text, bool interactive = true);

 private:
  bool IsAreaSheet() const { return GetSheetNumber() == 0; }
  bool SheetHasOutflows() const;
  bool IsSheetReadOnly() const;
  bool ApplyText(CHxObject& wrapper, int heading, const std::wstring& text, bool interactive);
  bool UpdateCell(int col, long row);
  void ShowPlaceholderIfEmpty();
  // The placeholder row's route cell opens for typing where the sheet's route column is editable.
  void OpenPlaceholderRoute();
  bool IsPlaceholderRouteCell(int col, long row);
  std::vector<long> SelectedRows() const;
  void RemoveRowsOfRoute(int32_t routeId);

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  int32_t m_routeOfNewRow = 0;  // the typed route of the placeholder row's outflow while it is made
  std::wstring m_settingsFile;
  IAreaSetDialog* m_areaSetDialog = nullptr;
  int32_t m_disposalType = 0;
  std::vector<shell::_COLATTRIBUTE> m_visible[2];
  bool m_visibleSet[2] = {false, false};
  int m_rowNumberCols[2] = {-1, -1};
  int m_householdsCol = -1, m_areaCol = -1, m_setsCol = -1;
  CHxAreaoutq m_defaultArea;
  CHxOutq m_defaultFixed;
  CHxAreaoutq m_workArea;
  CHxOutq m_workFixed;
};

}  // namespace dw
