#pragma once
// CManholeGrid: the dialog grid of the manhole catalogue, one CHxManhole copy per row, with the
// Order column as its row-number column and every other of its 32 columns editable. Rows made
// in the dialog get temporary negative catalogue ids; deleting a catalogue row keeps it in the
// list with catalogue id 0, so that the dialog deletes its record on OK, while a row made in
// the dialog goes at once. Nothing reaches the store before the document applies the rows.
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "base/app/module.h"
#include "entities/network/hx_node.h"

namespace dw {

// The manhole dialog's texts (its module, with the column headings).
enum : uint32_t {
  IDS_MH_CODE_DUPLICATED = 10516,  // %1 the code
  IDS_MH_CODE_CHECK_DONE = 10517,
  IDS_MH_DLG = 10553,
  IDS_MH_TOOL_CHECK = 10554,
  IDS_MH_TOOL_PERCOLATION = 10555,
  // The dialog's toolbar labels: Add, Insert, Delete, Cursor down move, the four line moves,
  // OK and Cancel (10590 to 10599); the column headings are 10560 to 10589.
  IDS_MH_TOOL_ADD = 10590,
};
ModuleHandle GetManholeGridModuleHandle();
std::wstring LoadManholeGridString(uint32_t id);

// Where the first duplicate code stands: the later row of the first pair the top-to-bottom
// walk finds (exact comparison; empty codes are equal), -1 when every code is unique.
long FindDuplicateManholeRow(const std::vector<std::wstring>& codes);

class CManholeGrid : public CZunDlgGrid {
 public:
  CManholeGrid();
  // The template of new rows and the catalogue rows; the grid owns them from here on.
  void SetTemplate(const CHxManhole& manhole) { m_template = manhole; }
  void SetRows(std::vector<std::unique_ptr<CHxManhole>> rows) { m_rows = std::move(rows); }
  const std::vector<std::unique_ptr<CHxManhole>>& GetRows() const { return m_rows; }
  // The rows for the document (the deleted stored ones included, made-and-dropped ones not).
  std::vector<std::unique_ptr<CHxManhole>> TakeRows() { return std::move(m_rows); }
  CHxManhole* RowData(long row) const { return static_cast<CHxManhole*>(GetRowObject(row)); }
  int FindColumn(int heading) const;

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  // Row operations only on fewer rows than the grid has (Delete Row is off for all of them).
  bool CanProcessRows(const std::vector<long>& rows) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellCheck(int col, long row, bool value, bool show) override;

  // Command 10623: the cursor on the later row of the first duplicate and 2217, or 2218.
  void CheckDuplicateCodes();
  // Command 10468's result: K into "mhpene" of every selected row; false without a selection.
  bool SetInfiltrationOfSelection(double k);

 private:
  CHxManhole m_template;
  std::vector<std::unique_ptr<CHxManhole>> m_rows;
  int32_t m_nextCatalogueId = -1;
};

}  // namespace dw
