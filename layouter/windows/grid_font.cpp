// The font grid of the font dialog over its model.
#include "layouter/windows/grid_font.h"

#include <wx/window.h>

#include "layouter/model/grid_rules.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/font_picker.h"
#include "layouter/windows/layouter_context.h"
#include "grid/model/ug_cell.h"

namespace dw::layouter {

namespace {

// Shows the records of a CFontGridModel, one font to a row, and passes edits of their values back
// to it. Typed numbers and list choices arrive through the Set methods, while the face comes from
// PickFixedFont, opened by the button in its cell. The model decides whether a value is taken, and
// rows are refreshed from it afterwards where more than the edited cell may differ. The set of
// rows stays as loaded.
constexpr uint32_t kFontItemTitleId = 2218;
constexpr int32_t kFontGridButtonStyle = 4;

}  // namespace

CGridFont::CGridFont(const std::vector<CHxDrawfontdat>& fonts) {
  m_model.Load(fonts);
  m_appendOnEnter = false;
  m_addRow = false;
  m_insertBelow = false;
  m_insertAbove = false;
  m_rowOperations = false;
  m_lineMove = false;
  m_firstColumn = FONTGRID_COL_FONT;
  // The definitions must follow the column constants: order and item first, then the font columns,
  // which the methods below address as FONTGRID_COL_FONT plus a FONT_COL_ offset.
  auto& defs = ColumnDefs();
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(kFontItemTitleId, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 0, 0, true, true);
  defs.emplace_back(IDS_FONT_COL_VECTOR, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_FONT_VECTOR_ITEMS, 0, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_FACE, GRID_CELL_BUTTON, GRID_DATA_TEXT, kFontGridButtonStyle, 0, 0, 0, true, true);
  defs.emplace_back(IDS_FONT_COL_SIZE, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_SPACING, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_SCALE, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
}

void CGridFont::OnSheetSetup(int sheet) {
  CDwlayouterGrid::OnSheetSetup(sheet);
  SetPaintMode(false);
  SetNumberRows(m_model.RowCount());
  for (int32_t row = 0; row < m_model.RowCount(); ++row) {
    // Row keys start at 1, so row 0 gets key 1 and no row carries 0.
    SetRowParam(row, row + 1);
    RefreshRow(row, 0, 0, {}, false);
  }
  SetPaintMode(true);
  AutoFitColumns();
  if (GetLayouterContext().settings.autoColumnWidth != 0) FitColumnsToWidth(1, GetNumberCols() - 1);
  SetSortColumn(FONTGRID_COL_ORDER, 1, false);
  SetModified(false);
  if (m_model.RowCount() > 0) GotoCell(FONTGRID_COL_FONT, 0);
}

bool CGridFont::RefreshCell(int col, long row, int) {
  const auto at = static_cast<int32_t>(row);
  const CHxDrawfontdat* font = m_model.Row(at);
  if (!font) return true;
  // The vector font cell is set by its position in the drop list; the others take the model's
  // text.
  if (col == FONTGRID_COL_FONT + FONT_COL_VECTOR) SetDropListByIndex(col, row, VectorFontPosition(FontValuesOf(*font)));
  else QuickSetText(col, row, m_model.CellText(col, at));
  return true;
}

// A value the model takes refreshes the whole row. A refused one is reported with its permitted
// range, but only if notify is set, and false is returned either way.
bool CGridFont::SetDoubleValue(int col, long row, double value, bool notify) {
  const bool taken = m_model.SetDouble(static_cast<int32_t>(row), col, value);
  if (taken) RefreshRow(row, 0, 0, {}, false);
  else if (notify) {
    // The range lookup counts from the first font column, so the grid's leading columns are
    // subtracted.
    const auto [least, most] = FontColumnRange(col - FONTGRID_COL_FONT);
    ReportOutOfRange(col, value, least, most);
  }
  return taken;
}

bool CGridFont::SetDropListValue(int col, long row, int32_t position, bool) {
  return m_model.SetDropList(static_cast<int32_t>(row), col, position);
}

int CGridFont::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  // Only a click on the face button is handled here; other notifications go to the base class.
  if (msg != UGCT_BUTTONCLICK || col != FONTGRID_COL_FONT + FONT_COL_FACE)
    return CDwlayouterGrid::OnCellTypeNotify(id, col, row, msg, param);
  const CHxDrawfontdat* font = m_model.Row(static_cast<int32_t>(row));
  if (!font) return false;
  CFontPick pick;
  // Cancelling the picker changes nothing, yet the click still counts as handled. If the view is
  // not a wxWindow, the cast gives null and the picker opens without a given parent.
  if (PickFixedFont(dynamic_cast<wxWindow*>(GetView()), InitialFontPick(FontValuesOf(*font), false), pick))
    TakeFontPick(row, pick);
  return true;
}

void CGridFont::TakeFontPick(long row, const CFontPick& pick) {
  // The row is refreshed only when the model reports that it took the pick.
  if (m_model.SetFontPick(static_cast<int32_t>(row), pick)) RefreshRow(row, 0, 0, {}, false);
}

int32_t CGridFont::GetRowOrder(long row) const {
  const CHxDrawfontdat* font = m_model.Row(static_cast<int32_t>(row));
  // A row without a record gives -1.
  return font ? font->GetOrder() : -1;
}

}  // namespace dw::layouter
