#pragma once
// CSpanGrid: the spans of one web for data entry, route after route and along each route in
// flow order: attribute, minimum step, length, ground levels, areas or households, the
// existing pipe and, when the option "Input span coordinate" is on, the upstream manhole's
// coordinates. Its rows hold the stored span records. New spans go downstream of the row
// where they are made; pasted whole rows copy spans in clipboard order after the current one.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

#include "app/grids/net_grid.h"
#include "app/shell/model/grid_column_setting.h"
#include "entities/network/hx_span.h"

namespace dw {

class CSpanGrid : public CSpanRowsGrid {
 public:
  CSpanGrid();
  // The user's column setting of a set (2612-2614); null or missing: the default table.
  void SetColumnSetting(int32_t gridId, const shell::CGridColumnSetting* setting) { m_settings[gridId] = setting; }
  // Called when a hint removed the last row: the view closes its frame.
  void SetCloseFrame(std::function<void()> close) { m_closeFrame = std::move(close); }
  void SetPendingSpanId(int32_t id) { m_pendingSpanId = id; }
  int32_t GetViewId() const { return m_viewId; }
  CSpan* SpanOfRow(long row) const { return SpanRowObject(row); }

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool) override;
  bool SetCellDouble(int col, long row, double value, bool report) override;
  // Lengths, areas and counts of houses cannot be negative.
  double LeastValueOfColumn(int col) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool report) override;
  bool SetCellListIndex(int col, long row, int index, bool report) override;
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fixed, long row, int col) override;
  void* CreateRowObject(int col, long row, bool insert) override;
  int DeleteRowObject(long row) override;
  // Delete Span asks first, naming the spans; No (the default) keeps them.
  bool ConfirmRowDeletion(const std::vector<long>& rows) override;
  bool IsRowProcessable(long row) override;
  bool CanProcessRows(const std::vector<long>& rows) override;

  // A new span directly downstream of the reference span, in its route.
  CSpan* CreateSpanAfter(const CHxSpan& values, CSpan* reference, int32_t order, bool useDefaults);
  // Whole rows highlighted: copies of the clipboard's spans after the current one, one row
  // below the other; otherwise the text paste.
  void PasteSpans();
  // Paste of whole rows, the Fix of the ribbon; line moves never; then the span commands.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  // Select Pipe Section Code (32877): off with whole rows or a selected cell outside the
  // existing pipe section; the catalogue's choice goes to each selected row once, a refused
  // one says 2141 in the message pane.
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  void OnSelectPipeSectionCode();
  // Get Design Pipe Data (33004): each selected cell of the four existing-pipe columns takes
  // the span's designed value (section, slope, upstream and downstream invert levels).
  void OnUpdateGetDesignPipeData(HxCmdState* state);
  void OnGetDesignPipeData();
  // Refresh: orders 1..n, every route's span numbers, every cell shown again.
  void Refresh() override;
  // The popup menu opens only while the web has a span.
  int OnMenuStart(int col, long row, int section) override;
  void ApplyHint(uint32_t code, const CHxObject* object);
  void InsertSpanRow(const CHxSpan& span);
  void RemoveSpanRow(const CSpan* span);

 private:
  void RenumberShownSpanNumbers(long fromRow);
  // Where a span that has no row yet goes: its index among the rows, -1 for none.
  long RowForNewSpan(const CSpan& span);
  // Whether every selected cell lies in a column of these headings (false without whole rows
  // highlighted being allowed or without a selection).
  bool SelectionWithin(std::initializer_list<int> headings);
  std::map<int32_t, const shell::CGridColumnSetting*> m_settings;
  std::function<void()> m_closeFrame;
  CHxSpan m_defaultSpan;
  int32_t m_viewId = 2612;
  int32_t m_disposalType = 0;
  int32_t m_areaSetFlag = 0;
  int32_t m_pendingSpanId = 0;
};

}  // namespace dw
