#pragma once
// CGridPen: the pen grid of the pen dialog over a CPenGridModel: one row per item of the pen
// tree's current view; a cell whose group's pens disagree has the mixed background and a hint.
// No row is added, inserted or deleted; a moved row only changes the order rows are shown in.
#include <cstdint>
#include <vector>

#include "layouter/model/pen_grid_model.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

class CGridPen : public CDwlayouterGrid {
 public:
  CGridPen(const std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, CDispPen::VIEWMODE mode);

  void OnSheetSetup(int sheet) override;
  bool RefreshCell(int col, long row, int index) override;
  bool SetTextValue(int col, long row, const std::wstring& text, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  // action 0 up, 1 down, 2 typed (text).
  bool SetSpinValue(int col, long row, int32_t action, const std::wstring& text, bool notify) override;
  int OnHint(int col, long row, int section, std::wstring* text) override;
  int32_t GetRowOrder(long row) const override { return static_cast<int32_t>(row) + 1; }

  // `CDispPen::SetViewMode` and the sheet setup again.
  void SwitchViewMode(CDispPen::VIEWMODE mode);
  CPenGridModel& Model() { return m_model; }

 private:
  int32_t ModelRow(long row) const;
  void ShowBackground(int col, long row);
  CPenGridModel m_model;
};

}  // namespace dw::layouter
