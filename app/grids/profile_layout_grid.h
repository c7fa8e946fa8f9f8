#pragma once
// The page-layout grid of the longitudinal layout dialog: one row per layout row of the
// dialog's drawing page, edited in place (page, web, direction, first and last route and span,
// column setting, additional distance, start position, datum-line height with its fix flag).
// Rows are inserted into and deleted from the page; the page owns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/web_name_index.h"
#include "app/grids/zun_grid.h"
#include "drawing/entities/layout_dat.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CProfileDrawPage;

namespace dw {

namespace doc {
class CHxDoc;
}

class CProfileLayoutGrid : public CZunDlgGrid {
 public:
  // The additional-distance dialog: shown with the kept mode (0 addition, 1 subtraction); true
  // for OK with the chosen mode written back.
  using AddDistanceDialog = std::function<bool(int32_t& mode)>;

  CProfileLayoutGrid();
  ~CProfileLayoutGrid() override;

  // Set by the dialog before setup: the page whose rows are edited, the webs (key: id as
  // text, value: name) and the document for route and span look-ups.
  void SetPage(CProfileDrawPage* page) { m_page = page; }
  void SetWebList(KeyValueArray webs) {
    m_webs = std::move(webs);
    m_webNames.Index(m_webs);
  }
  void SetDocument(doc::CHxDoc* doc) { m_doc = doc; }
  void SetTemplateRow(const CProfileLayoutDat& row) { m_template = row; }
  void SetAddDistanceDialog(AddDistanceDialog dialog) { m_addDistanceDialog = std::move(dialog); }
  int32_t GetAddDistanceMode() const { return m_addMode; }
  // Told before each row LoadRows fills (its index and the rows' count): a caller with a
  // progress window moves it. Empty: nothing told.
  using RowLoadStep = std::function<void(long row, long rows)>;
  void SetRowLoadStep(RowLoadStep step) { m_rowLoadStep = std::move(step); }

  // Fills the grid from the page's rows in the page's order (clearing first when asked).
  void LoadRows(bool clear);
  // The dialog's check of the page's rows before storing: false with the message and the failing
  // cell current (the grid filled again first when it does not show the page's rows).
  bool ValidateRows(std::wstring* message);
  // How many rows LoadRows has filled since the grid was made.
  long RowsFilled() const { return m_rowsFilled; }
  // Additional distances of consecutive pages over the selected rows (all rows when one row is
  // selected and the question is answered Yes), at the store's drawing-format scale.
  void EditAdditionalDistance(CObjectManager* store);
  // After a direction change: first and last route and span swap.
  void ReverseRouteRange(CProfileLayoutDat* object, long row);
  CProfileLayoutDat* RowData(long row) const { return static_cast<CProfileLayoutDat*>(GetRowObject(row)); }
  int FindColumn(int headingId) const;

  void OnSetup() override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  bool CanDeleteRow(int col, long row) override;
  int DeleteRowObject(long row) override;
  bool SetCellInt(int col, long row, long value, bool interactive) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  // Fix (F10) of the datum-line height over the selected rows.
  void OnUpdateFix(HxCmdState* state) override;
  void OnFix() override;
  bool IsFixActionFix() const { return m_fixAction; }

 private:
  bool Refuse(const std::wstring& text, bool interactive);
  // A route of the row's web with exactly that number; 0 when none.
  int32_t FindRoute(const CProfileLayoutDat& row, const std::wstring& number) const;
  int32_t SpanCountOf(uint32_t routeId) const;
  void ApplyRoute(CProfileLayoutDat& row, bool first, const std::wstring& number);
  void ApplySpan(CProfileLayoutDat& row, bool first, int32_t number);
  void ShowCell(int headingId, long row);

  CProfileDrawPage* m_page = nullptr;
  KeyValueArray m_webs;
  CWebNameIndex m_webNames;  // over m_webs
  doc::CHxDoc* m_doc = nullptr;
  CProfileLayoutDat m_template;
  AddDistanceDialog m_addDistanceDialog;
  RowLoadStep m_rowLoadStep;
  int32_t m_addMode = 0;
  bool m_fixAction = true;
  bool m_fixChecked = false;
  bool m_ready = false;
  long m_rowsFilled = 0;
};

}  // namespace dw
