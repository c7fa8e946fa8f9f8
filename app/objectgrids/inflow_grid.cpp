#include "app/objectgrids/inflow_grid.h"

#include "app/objectgrids/grid_columns.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "entities/base/hx_object.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

namespace {

const char* const kInflowFormats[] = {"areainq", "fixinq", "mountinq"};
constexpr uint32_t kInflowTabs[] = {IDS_OG_TAB_AREA_INFLOW, IDS_OG_TAB_FIXED_INFLOW, IDS_OG_TAB_MOUNTAIN_INFLOW};

}  // namespace

CInflowGrid::CInflowGrid(doc::CHxDoc& doc, int32_t webId) : m_model(doc, webId, this) {
  TextLookup fallback = m_lookup;
  SetTextLookup([fallback](int id) {
    std::wstring text = ColumnKeyText(id);
    return text.empty() && fallback ? fallback(id) : text;
  });
  SetPrivateClipboardFormat(kInflowFormats[0]);
  m_insertRowAllowed = true;
}

int32_t CInflowGrid::KeyOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  return column != nullptr ? column->heading : 0;
}

void CInflowGrid::OnSetup() {
  m_model.Setup(Settings().m_bDisplayRatiosetComment);
  const int sheets = m_model.GetSheetCount();
  SetNumberSheets(sheets);
  for (int sheet = 0; sheet < sheets; ++sheet)
    SetSheetColumns(sheet, ToColAttributes(InflowColumnSet(sheet, m_model.GetDisposalType(),
                                                           Settings().m_bDisplayRatiosetComment,
                                                           !Settings().m_bMasterMode)));
  CZunGridX::OnSetup();
  for (int sheet = sheets - 1; sheet >= 0; --sheet) {
    SetSheetNumber(sheet);
    m_rowNumberColumn = 0;
    ShowRows(sheet);
  }
  for (int sheet = 0; sheet < sheets; ++sheet) AddTab(LoadObjectGridString(kInflowTabs[sheet]), sheet);
  m_firstEditCol = 1;
}

void CInflowGrid::ShowRows(int sheet) {
  const long rows = m_model.GetRowCount(sheet);
  if (rows == 0) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) {
    ApplyColDefaultsToRow(row);
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.RecordAt(sheet, row)));
    RefreshRow(row);
  }
}

void CInflowGrid::OnTabSelected(int id) {
  if (id < 0 || id >= m_model.GetSheetCount()) return;
  SetSheetNumber(id);
  SetPrivateClipboardFormat(kInflowFormats[id]);
  m_rowNumberColumn = 0;
}

void CInflowGrid::ShowOrders() {
  for (long row = 0; row < GetNumberRows() && row < m_model.GetRowCount(GetSheetNumber()); ++row)
    UpdateCellValue(0, row, false);
  RedrawCol(0);
}

void CInflowGrid::GetDropListEntries(int sheet, int col, std::wstring* entries) {
  const _COLATTRIBUTE* column = GetColumn(sheet, col);
  if (column == nullptr) return;
  if (column->heading == kColPipeReference) *entries = LoadObjectGridString(IDS_OG_LIST_PIPE_REFERENCE);
  else if (column->heading == kColInheritance) *entries = LoadObjectGridString(IDS_OG_LIST_INHERITANCE);
}

bool CInflowGrid::UpdateCellValue(int col, long row, bool) {
  const int sheet = GetSheetNumber();
  const _COLATTRIBUTE* column = GetColumn(sheet, col);
  if (column == nullptr || m_model.RecordAt(sheet, row) == nullptr) return true;
  const std::wstring text = m_model.CellText(sheet, row, column->heading);
  if (column->heading == kColInheritance) SetDropListByIndex(col, row, HxReadInt(text));
  else ShowCellText(*this, *column, col, row, text);
  return true;
}

bool CInflowGrid::Refused(bool ok) {
  if (!ok) m_refusalText = m_model.GetLastMessage();
  return ok;
}

bool CInflowGrid::SetCellInt(int col, long row, long value, bool) {
  return Refused(m_model.SetCellInt(GetSheetNumber(), row, KeyOf(col), value));
}

bool CInflowGrid::SetCellDouble(int col, long row, double value, bool) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellDouble(GetSheetNumber(), row, key, value);
  // A new area or gradient gives a new flow length.
  if (ok && GetSheetNumber() == kSheetMountInq && (key == kColArea || key == kColGradient))
    for (int c = 0; c < GetNumberCols(); ++c)
      if (KeyOf(c) == kColFlowLength) UpdateCellValue(c, row, false);
  return Refused(ok);
}

bool CInflowGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  return Refused(m_model.SetCellText(GetSheetNumber(), row, KeyOf(col), text));
}

bool CInflowGrid::SetCellListIndex(int col, long row, int index, bool) {
  const bool ok = m_model.SetCellListIndex(GetSheetNumber(), row, KeyOf(col), index);
  if (!ok) UpdateCellValue(col, row, false);
  return Refused(ok);
}

bool CInflowGrid::CanCreateRow(int col, long row, bool inserting) {
  if (IsSetupComplete() && inserting && m_model.RecordAt(GetSheetNumber(), row - 1) == nullptr) return false;
  return CZunGridX::CanCreateRow(col, row, inserting);
}

void* CInflowGrid::CreateRowObject(int, long row, bool) {
  const int sheet = GetSheetNumber();
  const long made = m_model.CreateRow(sheet, row - 1, row < m_model.GetRowCount(sheet));
  if (made != row) return nullptr;
  CPipeObject* record = m_model.RecordAt(sheet, made);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(record));
  return record;
}

void CInflowGrid::OnRowCreated(int, long, void*, int) { ShowOrders(); }

int CInflowGrid::DeleteRowObject(long row) {
  const int sheet = GetSheetNumber();
  const int32_t id = m_model.IdAt(sheet, row);
  const int order = GetRowOrder(row);
  if (id == 0 || !m_model.DeleteRows(sheet, {row})) return -1;
  ClearClipboardIfHolds(id);
  return order;
}

void CInflowGrid::OnRowDeleted(int, long) {
  if (m_model.GetRowCount(GetSheetNumber()) == 0) {
    ShowRows(GetSheetNumber());  // an emptied sheet shows its placeholder row
    return;
  }
  ShowOrders();
}

int CInflowGrid::GetRowOrder(long row) {
  const CPipeObject* record = m_model.RecordAt(GetSheetNumber(), row);
  return record != nullptr ? record->GetSubAttributeInt(L"order", -1) : -1;
}

}  // namespace dw::objectgrids
