#pragma once
// CSpdxfinGrid: the figures of a web that the longitudinal section places at spans, read from
// DXF files: per entry the route and span, the distance along the span, height and angle with
// their references, scale, whether it is drawn, and the DXF file's folder and name. Nothing
// typed is refused; ValidateRows checks route, span number and distance before OK and puts the
// first bad row forward. Ids tell the host's write-back what happened: positive a stored
// entry, 0 one made here, negative (with the order negated too) a stored entry removed. An
// entry made here and removed again is freed at once; entries made here and never taken back
// are freed with the grid.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_span_lists.h"

class CObjectManager;

namespace dw {

namespace doc {
class CHxDoc;
}

class CSpdxfinGrid : public CZunDlgGrid {
 public:
  // What ValidateRows finds.
  enum Check { kValid = 0, kDistanceOverSpan = 1, kBadRoute = 2, kBadSpan = 3 };

  CSpdxfinGrid();
  // The document (route and span look-ups, the current web) and the entries (borrowed).
  void SetDocument(const doc::CHxDoc* doc) { m_doc = doc; }
  void SetRows(std::list<CHxSpdxfin*> rows) { m_rows = std::move(rows); }
  const std::list<CHxSpdxfin*>& GetRows() const { return m_rows; }
  // The list back; the caller owns the entries made here from then on.
  std::list<CHxSpdxfin*> TakeRows();
  int GetHeightModeColumn() const { return m_heightModeCol; }

  // The first bad row is selected whole and made current; passing rows get their span id.
  Check ValidateRows();
  // The message of a check's result (2686, 2794, 2795), empty for kValid.
  static std::wstring CheckMessage(Check check);
  // The browse button of a File name cell: the chosen DXF file split into folder and name.
  bool BrowseFile(long row);

  void OnSetup() override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellInt(int col, long row, long value, bool interactive) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void GetDropListItems(int col, std::wstring* items) override { GetDropListEntries(col, items); }

 private:
  CHxSpdxfin* RowData(long row) const { return reinterpret_cast<CHxSpdxfin*>(GetRowObject(row)); }
  int HeadingOf(int col) const;
  CObjectManager* Store() const;
  void ResolveSpan(CHxSpdxfin& entry) const;

  const doc::CHxDoc* m_doc = nullptr;
  std::list<CHxSpdxfin*> m_rows;
  std::vector<std::unique_ptr<CHxSpdxfin>> m_made;
  int m_heightModeCol = -1;
};

}  // namespace dw
