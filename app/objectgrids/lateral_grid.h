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
#include "app/objectgrids/point_grid_base.h"

class CLateral;

namespace dw::objectgrids {

class CLateralGrid : public CPointGridBase<CLateralGridModel> {
 public:
  CLateralGrid(doc::CHxDoc& doc, int32_t webId);
  static constexpr int kSelectPipeSectionCode = 32877, kAutoGenerateStrings = 32870;

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;

  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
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
  bool SelectRowOfObject(long objectId);

 private:
  const CPipeObject* RecordAt(long row) const override;
  void ShowRows() override;
  void ShowRow(long row);
  void ShowLook(int col, long row, int32_t key) override;
  void RecolourRow(long row);
};

}  // namespace dw::objectgrids
