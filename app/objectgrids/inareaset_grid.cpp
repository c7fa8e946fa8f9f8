// The out-of-area area-set dialog's grid on the dialog grid layer, over its headless model.
#include "app/objectgrids/inareaset_grid.h"

#include "app/objectgrids/grid_columns.h"
#include "app/objectgrids/objectgrid_strings.h"

namespace dw::objectgrids {

// Connects the dialog grid to its model: grid callbacks translate a column into its key with KeyOf
// or the heading, and the model reads, checks and stores the value. OnSetup prepares the model
// first, because the column table comes from it, and shows the rows after the base setup. A list
// handed to SetAreaSetList before that waits in the model until OnSetup shows it.
CInareasetGrid::CInareasetGrid(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store)
    : m_model(ownerId, disposalType, mode, store) {
  // The present lookup is copied before it is replaced, so ids without a column text can still be
  // passed on to it.
  TextLookup fallback = m_lookup;
  SetTextLookup([fallback](int id) {
    std::wstring text = ColumnKeyText(id);
    return text.empty() && fallback ? fallback(id) : text;
  });
  m_addRowAllowed = true;
  m_insertRowAllowed = true;
}

int32_t CInareasetGrid::KeyOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  // An unknown column gives key 0.
  return column != nullptr ? column->heading : 0;
}

void CInareasetGrid::OnSetup() {
  m_model.Setup(Settings().m_bDisplayRatiosetComment);
  std::vector<_COLATTRIBUTE> columns = ToColAttributes(m_model.Columns());
  SetColumns(std::move(columns));
  CZunDlgGrid::OnSetup();
  ShowRows();
}

void CInareasetGrid::SetAreaSetList(const std::vector<CHxAreaSet*>& list) {
  m_model.SetAreaSetList(list);
  if (IsSetupComplete()) ShowRows();
}

void CInareasetGrid::ShowRows() {
  SetNumberRows(m_model.GetRowCount());
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    // The row's area set is attached to column -1 as a plain pointer, so it has to be set again
    // whenever the rows are rebuilt.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.RowAt(row)));
    RefreshRow(row);
  }
}

void CInareasetGrid::GetDropListEntries(int, std::wstring* entries) { *entries = m_model.GetDropListText(); }

bool CInareasetGrid::UpdateCellValue(int col, long row, bool) {
  const _COLATTRIBUTE* column = GetColumn(col);
  if (column == nullptr || m_model.RowAt(row) == nullptr) return true;
  ShowCellText(*this, *column, col, row, m_model.CellText(row, column->heading));
  return true;
}

bool CInareasetGrid::SetCellDouble(int col, long row, double value, bool show) {
  return m_model.SetCellDouble(row, KeyOf(col), value, show);
}

bool CInareasetGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  return m_model.SetCellText(row, KeyOf(col), text, show);
}

bool CInareasetGrid::SetCellListIndex(int col, long row, int index, bool show) {
  const bool ok = m_model.SetCellListIndex(row, KeyOf(col), index, show);
  // The model's message is copied because the grid keeps its own refusal text.
  if (!ok) m_refusalText = m_model.GetLastMessage();
  return ok;
}

bool CInareasetGrid::CanCreateRow(int, long row, bool) {
  // A new row needs an area set directly above it: adding at row 3 requires one at row 2.
  return m_model.CanAddRow() && m_model.RowAt(row - 1) != nullptr;
}

void* CInareasetGrid::CreateRowObject(int, long row, bool inserting) {
  const long made = m_model.CreateRow(row - 1, inserting);
  // The model is given the row above and must report the row the grid expects. For row 3 it gets
  // 2, and any answer but 3 counts as not created.
  if (made != row) return nullptr;
  CHxAreaSet* set = m_model.RowAt(made);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(set));
  return set;
}

int CInareasetGrid::DeleteRowObject(long row) {
  const CHxAreaSet* set = m_model.RowAt(row);
  if (set == nullptr) return -1;
  // Read before the deletion, after which the set must not be used.
  const int order = set->GetOrder();
  m_model.DeleteRows({row});
  return order;
}

long CInareasetGrid::GetRowObjectId(long row) {
  const CHxAreaSet* set = m_model.RowAt(row);
  return set != nullptr ? set->id() : 0;
}

bool CInareasetGrid::IsCellClearableAt(int col, long row) {
  const _COLATTRIBUTE* column = GetColumn(col);
  // A list cell holds a choice and cannot be emptied; other cells follow the base class.
  if (column != nullptr && column->cellType == UGCT_DROPLIST) return false;
  return CZunDlgGrid::IsCellClearableAt(col, row);
}

bool CInareasetGrid::IsCellClearable(const CUGCell& cell) {
  if (BaseCellType(cell.GetCellType()) == UGCT_DROPLIST) return false;
  return CZunDlgGrid::IsCellClearable(cell);
}

}  // namespace dw::objectgrids
