#pragma once
// CMyCug: the catalogue grid that fills the pipe-section editor's view. One tab (and one sheet)
// per pipe class, one row per size of the class, with the column layout of the class's shape.
// Every committed cell is written straight into the stored record; the input orders are kept
// consistent when rows are inserted, deleted or pasted; whole rows are copied and pasted
// through a row clipboard of value objects; with calculation on input the hydraulic check runs
// for the edited row.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conduit/gridbase/qc_grid.h"
#include "conduit/model/qc_records.h"

namespace dw::conduit {

class CDwconduitDoc;

// The grid profile of this program (clipboard formats "qc...", its strings and menu).
qcgrid::QcGridProfile ConduitGridProfile();

class CMyCug : public qcgrid::CQcCmnGrid {
 public:
  static constexpr int kMaxClasses = 64;
  static constexpr int kOrderColumn = 0;

  explicit CMyCug(CDwconduitDoc* doc);
  ~CMyCug() override;

  // The column layout of a shape (heading ids, left to right).
  static const std::vector<uint32_t>& ShapeColumns(int32_t shape);
  // The key suffix of a column id ("dia", "wamng"; "name" for the code; empty for the order).
  static const wchar_t* ColumnSuffix(uint32_t id);
  // Columns whose change starts the check of the row when calculation on input is on.
  static bool IsCheckColumn(uint32_t id);

  // ---- base hooks
  void OnSetup() override;
  bool RefreshCell(int sheet, int col, long row, int32_t key) override;
  // A refresh (mode other than 1) reads the row's record once for all its cells.
  bool RefreshRow(long row, int mode, int32_t key, const std::wstring& text) override;
  bool CommitInteger(int sheet, int col, long row, int32_t value) override;
  bool CommitDouble(int sheet, int col, long row, double value) override;
  void OnValueRefused(int sheet, int col, long row, const std::wstring& text, Refusal why) override;
  bool CommitText(int sheet, int col, long row, const std::wstring& text) override;
  bool OnRowAdded(long row) override;
  bool OnRowDeleting(long row) override;
  std::vector<long> DeleteRecordsOfRows(const std::vector<long>& rows) override;
  bool IsRowClipboardEmpty() const override { return m_rowClipboard.empty(); }
  void CopyRowToRowClipboard(long row) override;
  void PasteRowClipboardAt(long row) override;
  void ClearRowClipboard() override { m_rowClipboard.clear(); }
  size_t RowClipboardSize() const { return m_rowClipboard.size(); }

  // ---- operations of the view
  bool AddClassTab(CQcSection section, bool addFirstRow);
  bool RenameClassTab(const CQcSection& section);
  bool RemoveClassTab();
  bool FillRowFromRecord(int32_t shape, long row);
  bool BindRowToRecord(long row, int32_t id);
  bool GetCurrentClass(CQcSection& section);
  // The wait cursor while the check of an edited row runs (the window's; none headless).
  void SetBusyHook(std::function<void(bool)> busy) { m_busy = std::move(busy); }
  int GetCalcOnInput() const { return m_calcOnInput; }
  void SetCalcOnInput(int on) { m_calcOnInput = on; }
  // The hydraulic check of one row and of every row of the current tab.
  bool CheckRow(CQcSection section, long row, std::wstring& message);
  bool CalculateAllRows(const CQcSection& section, std::wstring& message);
  // Writes the specific infiltration into every selected cell of the infiltration column (the
  // other selected cells are left alone); false at the first write that fails.
  bool AssignInfiltration(double value);
  // The current tab's shape and pipe-class id.
  int32_t CurrentShape() const { return CurrentTable(); }
  int32_t CurrentClassId() const;

 private:
  bool SortedByOrder() const;
  void RenumberAllRows();
  void WriteOrder(long row, int32_t order);
  bool SetColumnValue(CQcPipeParent& values, int col, long row);

  CDwconduitDoc* m_doc;
  std::vector<std::unique_ptr<CQcPipeParent>> m_rowClipboard;
  int m_calcOnInput = 0;
  std::function<void(bool)> m_busy;
};

}  // namespace dw::conduit
