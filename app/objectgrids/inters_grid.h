#pragma once
// CIntersGrid: the underground-facility grid on the data-entry grid layer. Column 0 of a row
// holds its crossing, the row heading the crossed facility or sewer span; the outer heading
// column shows the break-point mark of the span the crossing lies on. The rules, the rows and
// their "order" are CIntersGridModel's; the grid shows them and hands the user's edits over.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/inters_grid_model.h"
#include "app/objectgrids/point_grid_base.h"

class CSpan;

namespace dw::objectgrids {

class CIntersGrid : public CPointGridBase<CIntersGridModel> {
 public:
  CIntersGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kBreakPoint = 32864, kBreakPointRibbon = 33183;
  static constexpr int kBreakBitmap = 630;

  // Told the span whose break flag this grid toggled (the longitudinal-design view's row).
  void SetBreakPointListener(std::function<void(const CSpan&)> listener) { m_breakListener = std::move(listener); }

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  static constexpr int kSelectPipeSectionCode = 32877, kAutoGenerateStrings = 32870;
  // New rows copy the current row's crossing and facility (or start from the templates).
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  // With whole rows highlighted (normal mode) the crossings of the "inters" block are appended
  // as copies; otherwise clipboard text goes into the cells.
  void OnEditPaste() override;
  void OnSelectPipeSectionCode();
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  void OnAutoGenerateStrings();
  void OnUpdateAutoGenerateStrings(HxCmdState* state);
  // Every other row whose order is at least `order` moves one up or down, in both records.
  void ShiftOrderColumn(long skipRow, int order, bool up);
  void OnDClicked(int col, long row, bool processed) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  bool RouteCommand(int commandId, HxCmdState* state) override;
  // Refresh (F12): in slave mode the heights of the sewer crossings first; every cell again,
  // the orders as they are.
  void Refresh() override;

  // Break points: the span under the current row's crossing toggled, every row on it marked.
  void OnToggleBreakPoint();
  void OnUpdateBreakPoint(HxCmdState* state);
  void UpdateBreakPointMarks(const CSpan& span);
  // Message 0x518: a span's change (kind 0x0B its length) recolours the rows on it.
  int OnSpanChanged(int32_t kind, int32_t spanId);

  // The rows of a route about to be deleted go; an emptied grid shows its placeholder row.
  void RemoveRowsOfRoute(int32_t routeId);
  bool SelectRowOfObject(long objectId);

 private:
  const CPipeObject* RecordAt(long row) const override;
  void ShowRows() override;
  void ShowLook(int col, long row, int32_t key) override;
  void RecolourRow(long row);
  int32_t SpanIdOfRow(long row);

  int m_breakBitmap = -1;
  std::function<void(const CSpan&)> m_breakListener;
};

}  // namespace dw::objectgrids
