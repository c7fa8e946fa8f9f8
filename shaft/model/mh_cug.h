#pragma once
// MyCug: the manhole catalogue grid that fills the manhole editor's view. One row per manhole
// type, one column per stored value (the "order" column read-only). It stands on the catalogue
// editors' grid base with the manhole profile (one sheet without tabs, clipboard formats
// "mh...", its texts and menu); every committed cell is written straight into the stored
// record through the document's writers, chosen by the column's caption id. The input orders
// are kept consistent when rows are inserted, deleted, pasted or imported; whole rows are
// copied and pasted through a queue of value copies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conduit/gridbase/qc_grid.h"
#include "keeper/store/store_types.h"
#include "shaft/model/mh_manhole.h"

namespace dw::shaft {

class CDwshaftDoc;

// The grid profile of this program.
qcgrid::QcGridProfile ShaftGridProfile();

class MyCug : public qcgrid::CQcCmnGrid {
 public:
  static constexpr int kOrderColumn = 0;
  static constexpr int kColumnCount = 32;
  static constexpr int kLockedColumns = 3;

  explicit MyCug(CDwshaftDoc* doc);
  ~MyCug() override;

  // The caption ids of the columns, left to right.
  static const std::vector<uint32_t>& Columns();
  uint32_t CaptionOfColumn(int col) const;

  // ---- base hooks
  void OnSetup() override;
  // A check cell goes to the clipboard as "mhcheckbox", its state as an integer; any other
  // cell as the base copies it.
  bool CopyCell() override;
  bool RefreshCell(int sheet, int col, long row, int32_t key) override;
  bool RefreshRow(long row, int mode, int32_t key, const std::wstring& text) override;
  bool CommitInteger(int sheet, int col, long row, int32_t value) override;
  bool CommitDouble(int sheet, int col, long row, double value) override;
  void OnValueRefused(int sheet, int col, long row, const std::wstring& text, Refusal why) override;
  bool CommitText(int sheet, int col, long row, const std::wstring& text) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  // A released cell click leaves whole-row mode whether or not the control handled it; a
  // double click starts editing only when the control has not handled it already.
  void OnLClicked(int col, long row, int updn, bool processed) override;
  void OnDClicked(int col, long row, bool processed) override;
  // A right click on a row heading selects that row across all columns (whole-row mode on)
  // before the context menu opens: a row not yet selected becomes the only one.
  int OnMenuStart(int col, long row, int section) override;
  // Delete of a check cell clears the box and stores "0"; other cells as the base deletes.
  void OnEditDelete() override;
  bool OnRowAdded(long row) override;
  bool OnRowDeleting(long row) override;
  std::vector<long> DeleteRecordsOfRows(const std::vector<long>& rows) override;
  bool IsRowClipboardEmpty() const override { return m_held.empty(); }
  void CopyRowToRowClipboard(long row) override;
  void PasteRowClipboardAt(long row) override;
  void ClearRowClipboard() override { m_held.clear(); }
  size_t RowClipboardSize() const { return m_held.size(); }

  // ---- operations of the view
  // After an import: one row per record id, in order.
  bool AppendRecordRows(const IdList& ids);
  // Writes k into "mhpene" of every row whose infiltration cell is selected.
  bool SetInfiltrationOfSelection(double k);
  // The check state of a check cell as its record stores it.
  bool SetCellCheckValue(int col, long row, int32_t state);

 private:
  bool SortedByOrder() const;
  void RenumberAllRows();
  void WriteOrder(long row, int32_t order);
  bool ShowValue(const CMhManhole& manhole, int col, long row);
  bool FillRow(long row);

  CDwshaftDoc* m_doc;
  std::vector<std::unique_ptr<CMhManhole>> m_held;
};

}  // namespace dw::shaft
