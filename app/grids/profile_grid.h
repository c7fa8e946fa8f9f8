#pragma once
// CProfileGrid: the longitudinal design of one web, span by span: the design inputs (pipe
// section, gradient, length, inverts, covers, drop pipe, concentration time) with their fix
// flags, and the results of the last calculation. Typing a design value stores it, fixes it
// where asked, and lets the document match the span's heights again.
//
// Fixing: a value typed and ended with Shift+Enter is fixed without matching. Whatever fixes a
// value (Shift+Enter, a typed cover, the Fix command) clears on the span the fix flags that
// would over-determine it (at most two of gradient, the inverts and the governing covers stay
// fixed along a span), whether their columns are shown or not; only the colours depend on
// what is shown. The governing covers are the planned ones when the route's "rtglmode" is 0,
// the existing ones when it is 1.
//
// The design view's break point and pipe-section choice (the divide and connect commands are
// the network grids') and its following of the document's hints are here too.
#include <cstdint>
#include <string>
#include <vector>

#include "app/document/doc_calc.h"
#include "app/grids/net_grid.h"
#include "app/shell/model/grid_column_setting.h"

class CHxSpan;
class CSpan;

namespace dw {

class CProfileGrid : public CSpanRowsGrid {
 public:
  // Which fix flag a setter works on.
  enum FixValue : int { kFixGradient, kFixUpperInvert, kFixLowerInvert, kFixUpperPlanned, kFixLowerPlanned,
                        kFixUpperExisting, kFixLowerExisting };

  CProfileGrid();
  void SetColumnSetting(const shell::CGridColumnSetting* setting) { m_setting = setting; }
  CSpan* SpanOfRow(long row) const;
  // The span the next setup opens on (read and cleared by it): the one last picked elsewhere.
  void SetPendingSpanId(int32_t id) { m_pendingSpanId = id; }

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool) override;
  bool SetCellDouble(int col, long row, double value, bool report) override;
  // Lengths, areas and counts of houses cannot be negative.
  double LeastValueOfColumn(int col) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool report) override;
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fixed, long row, int col) override;
  // The modifiers of the key that ended the edit decide whether a typed value is fixed.
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  int OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags) override;
  void OnDClicked(int col, long row, bool processed) override;

  bool ApplyPipeSectionCode(int col, long row, CHxSpan& span, const std::wstring& code);
  int32_t GetRouteGlMode(const CHxSpan& span) const;
  void ShowMinCoverMessage(const CSpan* span, int decimals);
  // Stores one fix flag and, when it fixes, clears the flags it conflicts with; nonzero when the
  // flag changed. The cell is recoloured when its column is shown (col >= 0).
  int SetValueFixed(FixValue which, bool fixed, long row, CHxSpan& span);

  // Commands.
  void ToggleBreakPoint();
  void OnUpdateBreakPoint(HxCmdState* state);
  void OnSelectPipeSectionCode();
  void OnUpdateSelectPipeSectionCode(HxCmdState* state);
  // Break point, pipe-section choice and the span commands; then the grid base's. Line moves
  // are never offered.
  bool RouteCommand(int commandId, HxCmdState* state) override;

  // Following the document.
  void ApplyHint(uint32_t code, const CHxObject* object);
  void InsertSpanRow(const CHxSpan& span);
  void RemoveSpanRow(const CSpan* span);
  void OnPipeSectionDbChanged();
  void OnCalculated() { OnRefresh(); }

 private:
  int ColumnOfFix(FixValue which) const;
  bool FlagOf(FixValue which, const CHxSpan& span) const;
  void WriteFlag(FixValue which, bool fixed, CHxSpan& span);
  void ClearConflicts(FixValue which, long row, CHxSpan& span);
  void ColourStatusCells(long row, const CSpan* span);
  void SetStateBack(int col, long row, bool bad, int state);

  const shell::CGridColumnSetting* m_setting = nullptr;
  int32_t m_disposalType = 0;
  bool m_fixOnEntry = false;
  int32_t m_pendingSpanId = 0;
  int m_breakBitmap = -1;
  doc::stSPANPROFILEVALUES m_profile;
};

}  // namespace dw
