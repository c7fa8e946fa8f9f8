#pragma once
// CGridBelt: the bands grid of the bands dialog. Its rows are the band copies of a
// CBeltGridModel, which keeps the records, their order and the kind rules; the grid shows them
// in four columns ("Order", "Item", "Title name", "Unit name") and hands every edit and row
// operation to it, then shows the rows again.
#include <cstdint>
#include <vector>

class wxWindow;

#include "layouter/model/belt_grid_model.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

class CGridBelt : public CDwlayouterGrid {
 public:
  // The bands that are not logically deleted, the template of new rows, the code-zero flag the
  // simple band editor passes on, and the row to start on.
  CGridBelt(const std::vector<CHxDrawbeltdat>& bands, const CHxDrawbeltdat& templ, bool codeZero, long startRow);

  void OnSheetSetup(int sheet) override;
  bool RefreshCell(int col, long row, int index) override;
  bool SetTextValue(int col, long row, const std::wstring& text, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  int32_t GetRowOrder(long row) const override;
  bool SetRowOrder(long row, int32_t order) override;

  // Row operations run on the records, then the rows are shown again.
  void OnAddRow() override;
  void OnInsertRow(bool above) override;
  void DeleteSelectedRows() override;
  void OnLineMove(int32_t kind) override;

  // "Data View Style" and "Edit..." of the current row. Data View Style needs a row whose kind
  // is not Blank, or Blank drawn in mode 2, and a built option dialog for that kind.
  bool CanEditDisplayFormat() const;
  // Opens the option dialog of the current row's kind; OK with a change replaces the band.
  void EditDisplayFormat(wxWindow* parent);
  bool CanEditBeltSimple() const { return GetNumberRows() > 0; }
  // "Edit...": the simple band editor on the current row; OK with a change replaces the band.
  void EditBeltSimple(wxWindow* parent);
  bool IsCodeZero() const { return m_codeZero; }

  CBeltGridModel& Model() { return m_model; }
  bool IsBandListModified() const { return m_model.IsModified(); }

 private:
  void SyncModelRows();
  void ShowRows(long current);

  CBeltGridModel m_model;
  bool m_codeZero = false;
  long m_startRow = 0;
};

}  // namespace dw::layouter
