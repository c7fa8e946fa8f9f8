#pragma once
// CImportRouteGrid: the rows of the append-route dialog, one per range of source routes hung
// into a destination web: order, source web (a drop list of the source's webs), lower and upper
// route, destination web (a drop list of the project's webs) and connecting route. Numbers are
// accepted as typed (their route ids say whether a route bears them); the dialog checks the rows
// on OK. The grid owns its rows, in the order in which they were made, until TakeRows hands
// them on.
#include <memory>
#include <vector>

#include "app/exchange/model/import_types.h"
#include "app/grids/zun_grid.h"

class CObjectManager;

namespace dw::exchange {

class CImportRouteGrid : public CZunDlgGrid {
 public:
  CImportRouteGrid(CObjectManager& dest, CObjectManager& source);

  const RouteAreaList& GetRows() const { return m_rows; }
  // The rows, in the order they were made; the grid keeps no row afterwards.
  RouteAreaList TakeRows();
  // The row record of a grid row (its heading cell's param), or null.
  CImportRouteArea* RowData(long row) const { return reinterpret_cast<CImportRouteArea*>(GetRowObject(row)); }
  // The column of a heading id (2070, 2529, 2397, 2398, 2530, 3131), or -1.
  int ColumnOf(int heading) const;

  void OnSetup() override;
  bool CanAddRow() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void GetDropListItems(int col, std::wstring* items) override { GetDropListEntries(col, items); }

 private:
  int HeadingOf(int col) const;
  std::wstring WebNames(const std::vector<int32_t>& webs, const CObjectManager& store) const;

  CObjectManager& m_dest;
  CObjectManager& m_source;
  std::vector<int32_t> m_sourceWebs;
  std::vector<int32_t> m_destWebs;
  RouteAreaList m_rows;
};

}  // namespace dw::exchange
