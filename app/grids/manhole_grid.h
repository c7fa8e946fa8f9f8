#pragma once
// CManholeGrid: the dialog grid of the manhole catalogue, one CHxManhole copy per row, with the
// Order column as its row-number column. Rows made in the dialog get temporary negative
// catalogue ids; deleting a catalogue row keeps it in the list with catalogue id 0, so that the
// dialog deletes its record on OK, while a row made in the dialog goes at once.
#include <memory>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/network/hx_node.h"

namespace dw {

class CManholeGrid : public CZunDlgGrid {
 public:
  CManholeGrid();
  // The template of new rows and the catalogue rows; the grid owns them from here on.
  void SetTemplate(const CHxManhole& manhole) { m_template = manhole; }
  void SetRows(std::vector<std::unique_ptr<CHxManhole>> rows) { m_rows = std::move(rows); }
  const std::vector<std::unique_ptr<CHxManhole>>& GetRows() const { return m_rows; }

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool UpdateCellValue(int col, long row, bool byText) override;

 private:
  CHxManhole* RowData(long row) const { return static_cast<CHxManhole*>(GetRowObject(row)); }

  CHxManhole m_template;
  std::vector<std::unique_ptr<CHxManhole>> m_rows;
  int32_t m_nextCatalogueId = -1;
};

}  // namespace dw
