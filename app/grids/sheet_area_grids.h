#pragma once
// The output ranges of the flow report (CSheetAreaGrid) and of the quantity ledger
// (CVolcAreaGrid): each row names a web and, optionally, a lower (downstream) and an upper
// route of it; a row without routes stands for the whole web. Typed route numbers are kept as
// typed, with route id 0 for an empty text and -1 for a number the row's web does not have;
// ValidateRows reports the first bad row and puts the cursor on its cell. Ids tell the host's
// write-back what happened: positive a stored row, 0 a row made here, negative a stored row
// the user removed. A row made here and removed again is freed at once; rows made here and
// never taken back are freed with the grid, so a cancelled dialog leaks nothing.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_sheet.h"
#include "keeper/network/route_ranges.h"
#include "keeper/store/store_types.h"
#include "records/base/key_value.h"

namespace dw {

namespace doc {
class CHxDoc;
}

class CSheetRangeGrid : public CZunDlgGrid {
 public:
  CSheetRangeGrid();
  // The webs of the project (key: the web id as text, value: its name) and the document that
  // finds routes; set before setup, the list filled (it is indexed by id when set).
  void SetWebs(const KeyValueArray* webs);
  void SetDocument(const doc::CHxDoc* doc) { m_doc = doc; }
  // The host's rows (borrowed) and the rows made here; the host takes them back after a
  // successful ValidateRows, and owns the rows made here from then on.
  const std::list<CHxSheetArea*>& GetRows() const { return m_rows; }
  std::list<CHxSheetArea*> TakeRows();
  void LoadRows(bool reset);
  // The first bad row's message and cell: false with the text, the cursor on the cell. A row that
  // lists a web again (the same stretch, or the web whole beside another row of it) is refused.
  bool ValidateRows(std::wstring* message);

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void GetDropListItems(int col, std::wstring* items) override { GetDropListEntries(col, items); }

 protected:
  void SetRowList(std::list<CHxSheetArea*> rows) { m_rows = std::move(rows); }
  // The quantity ledger's grid sorts its rows by order after loading them.
  bool m_sortByOrder = false;

 private:
  CHxSheetArea* RowData(long row) const { return reinterpret_cast<CHxSheetArea*>(GetRowObject(row)); }
  int HeadingOf(int col) const;
  bool RouteOfWeb(int32_t routeId, int32_t webId) const;
  // The rows' webs and routes in display order.
  std::vector<RouteRangeRow> ListedRanges() const;

  const KeyValueArray* m_webs = nullptr;
  std::unordered_map<int32_t, std::size_t> m_webIndex;  // a web's id to its first place in m_webs
  const doc::CHxDoc* m_doc = nullptr;
  std::list<CHxSheetArea*> m_rows;
  std::vector<std::unique_ptr<CHxSheetArea>> m_made;
  int m_lowerRouteCol = 2;
  int m_upperRouteCol = 3;
};

class CSheetAreaGrid : public CSheetRangeGrid {
 public:
  void SetAreas(std::list<CHxSheetArea*> rows) { SetRowList(std::move(rows)); }
};

class CVolcAreaGrid : public CSheetRangeGrid {
 public:
  CVolcAreaGrid() { m_sortByOrder = true; }
  void SetSheetAreaList(std::list<CHxSheetArea*> rows) { SetRowList(std::move(rows)); }
  // The quantity-ledger arrangement whose ranges are shown.
  void SetArrangementId(int32_t id) { m_arrangementId = id; }
  int32_t GetArrangementId() const { return m_arrangementId; }

 private:
  int32_t m_arrangementId = 0;
};

}  // namespace dw
