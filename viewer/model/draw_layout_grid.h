#pragma once
// The page-layout grid: one row per page-layout row of a layout group, held by a drawing page
// that the layout dialog loaded. The grid edits the rows in place (the dialog writes them to the
// store on OK); each row's key is the layout's work key, and a map from work key to layout lets
// every hook find its row's layout without a scan of the page.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/entities/layout_dat.h"
#include "keeper/store/object_manager.h"
#include "viewer/model/rv_grid.h"

class CProfileDrawPage;

namespace dw::viewer {


// The grid's columns, in table order.
enum : int {
  kLayoutColOrder = 0,
  kLayoutColPage,
  kLayoutColWeb,
  kLayoutColDir,
  kLayoutColStartRoute,
  kLayoutColStartSpan,
  kLayoutColEndRoute,
  kLayoutColEndSpan,
  kLayoutColSteps,
  kLayoutColAddDist,
  kLayoutColStartPos,
  kLayoutColLength,
  kLayoutColEndPos,
  kLayoutColDlHeight,
  kLayoutColCount,
};

class CDrawLayoutGrid : public CRvDlgGrid {
 public:
  using Warn = std::function<void(uint32_t textId)>;
  CDrawLayoutGrid(CObjectManager* store, CProfileDrawPage* page);
  ~CDrawLayoutGrid() override;

  // How refusals are told (a warning box by default).
  void SetWarn(Warn warn) { m_warn = std::move(warn); }

  void OnSetup() override;
  // After the page was rebuilt: fresh work keys, the rows again, sorted by input order.
  void ReloadRows();
  CProfileLayoutDat* LayoutOf(long row) const;
  long RowOfKey(uint32_t key) const;
  bool SortedByOrder() const { return m_sorted && m_sortCol == kLayoutColOrder; }
  const std::vector<uint32_t>& WebIds() const { return m_webIds; }

  bool RefreshCell(int col, long row, int32_t key) override;
  bool StoreInteger(int col, long row, int32_t value) override;
  bool StoreDouble(int col, long row, double value) override;
  bool StoreText(int col, long row, const std::wstring& text) override;
  bool StoreListIndex(int col, long row, int32_t index) override;
  bool OnSpin(int col, long row, bool up) override;
  bool IsCellFixed(long row, int col) override;
  void SetCellFixed(int mode, long row, int col) override;
  void OnRowAdded(long row) override;
  bool OnRowDeleting(long row) override;
  bool IsRowClipboardEmpty() override { return m_rowClipboard.empty(); }
  void CopyRowToRowClipboard(long row) override;
  void PasteRowClipboardAt(long row) override;
  void ClearRowClipboard() override { m_rowClipboard.clear(); }
  void MoveLine(int direction) override;
  bool CanDelete() const override;

  // Each selected "Additional distance" cell after the first gets the previous selected row's
  // added distance plus (minus) its length / 1000 x the format's horizontal scale. False
  // without a scale or a selection.
  bool ApplyAdditionalDistance(bool subtract);
  // The page's layout index of a grid row's layout, -1 none.
  int PageIndexOf(const CProfileLayoutDat* layout) const;

 private:
  uint32_t NextWorkKey() { return m_workKey--; }
  void AddRowFor(long row, CProfileLayoutDat* layout);
  void FillRows();
  void SortByOrder();
  // Writes each row's position from 1 into the order column and its layout.
  void RenumberOrders();
  void RefreshCells(long row, std::initializer_list<int> cols);
  // The route's spans in flow order; false when the route has none or its chain is broken.
  bool RouteSpans(uint32_t routeId, dw::IdList* spans) const;
  void Tell(uint32_t id) const {
    if (m_warn) m_warn(id);
  }

  CObjectManager* m_store;
  CProfileDrawPage* m_page;
  std::vector<uint32_t> m_webIds;
  std::vector<std::wstring> m_webNames;
  std::wstring m_webLabel;
  std::unordered_map<uint32_t, CProfileLayoutDat*> m_byKey;
  std::vector<std::unique_ptr<CProfileLayoutDat>> m_rowClipboard;
  uint32_t m_workKey = 2147483647u;
  Warn m_warn;
};

}  // namespace dw::viewer
