#pragma once
// The areas of an automatic page layout: one row per stretch of the network to draw, naming a
// web and optionally a range of its routes from a lower (downstream) to an upper route. The
// auto-layout dialog hands the grid its rows and webs, validates on OK and takes the rows back.
#include <memory>
#include <string>
#include <vector>

#include "app/grids/web_name_index.h"
#include "app/grids/zun_grid.h"
#include "entities/network/hx_project.h"
#include "keeper/network/route_ranges.h"
#include "keeper/store/store_types.h"

namespace dw {

namespace doc {
class CHxDoc;
}

class CProfileAreaGrid : public CZunDlgGrid {
 public:
  CProfileAreaGrid();
  // Frees the rows made here that the dialog has not taken (a cancelled dialog).
  ~CProfileAreaGrid() override;

  // Set before setup: the template of new rows, the webs (key: id as text, value: name), the
  // rows in display order (the dialog's objects, not owned) and the document.
  void SetTemplateArea(const CHxProfileArea& area) { m_template.Copy(area); }
  void SetWebList(KeyValueArray webs) {
    m_webs = std::move(webs);
    m_webNames.Index(m_webs);
  }
  void SetRows(std::vector<CHxProfileArea*> rows) { m_rows = std::move(rows); }
  void SetDocument(doc::CHxDoc* doc) { m_doc = doc; }
  // The rows in display order: the dialog's with stored areas deleted here at a negative id,
  // and the new ones.
  const std::vector<CHxProfileArea*>& GetRows() const { return m_rows; }
  // The dialog's OK: the rows made here become the dialog's.
  std::vector<std::unique_ptr<CHxProfileArea>> TakeMadeRows() { return std::move(m_made); }
  // The dialog's OK check: false with the message and the failing cell current. A row that
  // lists a web again (the same stretch, or the web whole beside another row of it) is refused.
  bool ValidateRows(std::wstring* message);
  int FindColumn(int headingId) const;

  void OnSetup() override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

 private:
  CHxProfileArea* RowArea(long row) const { return static_cast<CHxProfileArea*>(GetRowObject(row)); }
  int32_t WebIdOfEntry(std::size_t index) const;
  // The rows' webs and routes in display order.
  std::vector<RouteRangeRow> ListedRanges() const;

  CHxProfileArea m_template;
  KeyValueArray m_webs;
  CWebNameIndex m_webNames;  // over m_webs
  std::vector<CHxProfileArea*> m_rows;
  std::vector<std::unique_ptr<CHxProfileArea>> m_made;
  doc::CHxDoc* m_doc = nullptr;
  int m_lowerCol = -1;
  int m_upperCol = -1;
};

}  // namespace dw
