#include "app/grids/manhole_grid.h"

#include <algorithm>

#include "app/grids/data_grid_strings.h"

namespace dw {

CManholeGrid::CManholeGrid() {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  _COLATTRIBUTE order;
  order.heading = IDS_DG_ORDER;
  order.dataType = UGCELLDATA_NUMBER;
  order.readOnly = 1;
  SetColumns({order});
}

void CManholeGrid::OnSetup() {
  m_rowNumberColumn = 0;
  m_firstEditCol = 1;
  m_insertAtCursorAllowed = true;
  m_addRowAllowed = m_addRowOnEnter = true;
  CZunDlgGrid::OnSetup();
  std::vector<CHxManhole*> shown;
  for (const auto& row : m_rows)
    if (row->GetManHoleObjectID() != 0) shown.push_back(row.get());
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(shown[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
}

void* CManholeGrid::CreateRowObject(int, long row, bool inserting) {
  const auto* current = static_cast<const CHxManhole*>(GetRememberedRowObject());
  if (current == nullptr) return nullptr;
  auto manhole = std::make_unique<CHxManhole>(m_template);
  manhole->set_id(0);
  manhole->SetXData(0);
  manhole->ClearState();
  manhole->SetOrder(inserting ? current->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  manhole->SetManHoleObjectID(m_nextCatalogueId--);
  manhole->SetManHoleObject(nullptr);
  manhole->SetNewFlg(true);
  m_rows.push_back(std::move(manhole));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_rows.back().get()));
  return m_rows.back().get();
}

int CManholeGrid::DeleteRowObject(long row) {
  CHxManhole* manhole = RowData(row);
  if (manhole == nullptr) return -1;
  const int order = manhole->GetOrder();
  SetCellParam(-1, row, 0);
  if (manhole->GetManHoleObjectID() >= 0) {
    manhole->SetManHoleObjectID(0);
  } else {
    std::erase_if(m_rows, [manhole](const std::unique_ptr<CHxManhole>& r) { return r.get() == manhole; });
  }
  return order;
}

int CManholeGrid::GetRowOrder(long row) {
  const CHxManhole* manhole = RowData(row);
  return manhole != nullptr ? manhole->GetOrder() : -1;
}

bool CManholeGrid::SetRowOrder(long row, int order) {
  CHxManhole* manhole = RowData(row);
  if (manhole != nullptr && manhole->GetOrder() != order) {
    manhole->SetOrder(order);
    if (!manhole->IsNew()) manhole->SetEditFlg(true);
  }
  return true;
}

bool CManholeGrid::UpdateCellValue(int col, long row, bool) {
  const CHxManhole* manhole = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (manhole != nullptr && column != nullptr && column->heading == IDS_DG_ORDER) QuickSetNumber(col, row, manhole->GetOrder());
  return true;
}

}  // namespace dw
