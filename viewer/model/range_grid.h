#pragma once
// The range grid of the automatic layout: the profile areas of one layout group, each a network
// and optionally the downstream and upstream routes that bound it. The grid edits copies of the
// areas and writes them back on Save, all in one store transaction; areas made in the grid carry
// temporary keys counted down from 2147483646 until they are stored.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/network/route_ranges.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/rv_grid.h"

namespace dw::viewer {

enum : int { kRangeColOrder = 0, kRangeColWeb, kRangeColDownRoute, kRangeColUpRoute, kRangeColCount };

class CDrawLayoutRangeGrid : public CRvDlgGrid {
 public:
  using Warn = std::function<void(uint32_t textId)>;
  CDrawLayoutRangeGrid();
  ~CDrawLayoutRangeGrid() override;

  void SetWarn(Warn warn) { m_warn = std::move(warn); }
  // Takes the group's areas (those naming a vanished network or route go to the removed list)
  // and the networks; false (1102 told) when the networks cannot be listed.
  bool Load(CObjectManager* store, int32_t groupId);
  // The check before Save: false, with the message and the cursor on the row's network, when a
  // row names a network again (the same stretch, or the network whole beside another row of it).
  bool ValidateRows(std::wstring* message);
  // Writes the shown areas and deletes the removed ones in one transaction; on a failure the
  // transaction is aborted (the store as before) and the failing text id is handed back.
  bool Save(uint32_t* failedTextId);

  void OnSetup() override;
  bool RefreshCell(int col, long row, int32_t key) override;
  bool StoreText(int col, long row, const std::wstring& text) override;
  bool StoreListIndex(int col, long row, int32_t index) override;
  void OnRowAdded(long row) override;
  bool OnRowDeleting(long row) override;
  bool CanDelete() const override;
  bool IsRowClipboardEmpty() override { return m_rowClipboard.empty(); }
  void CopyRowToRowClipboard(long row) override;
  void PasteRowClipboardAt(long row) override;
  void ClearRowClipboard() override { m_rowClipboard.clear(); }
  void MoveLine(int direction) override;

  CProfilearea* AreaOf(long row) const;
  const std::vector<std::unique_ptr<CProfilearea>>& Shown() const { return m_shown; }
  const std::vector<std::unique_ptr<CProfilearea>>& Removed() const { return m_removed; }
  bool IsTemporaryKey(int32_t key) const { return key >= m_lowestTemporary && m_lowestTemporary != 0; }

 protected:
  // The store's create and delete, apart so that a failing store can be tried.
  virtual bool CreateArea(int32_t groupId, int32_t* newId);
  virtual bool DeleteArea(int32_t id);

 private:
  int32_t NextTemporaryKey();
  // The rows' networks and routes in display order.
  std::vector<RouteRangeRow> ListedRanges() const;
  void AddRowFor(long row, CProfilearea* area);
  bool SortedByOrder() const { return m_sorted && m_sortCol == kRangeColOrder; }
  void RenumberOrders();
  void Tell(uint32_t id) const {
    if (m_warn) m_warn(id);
  }

  CObjectManager* m_store = nullptr;
  int32_t m_group = 0;
  std::vector<std::unique_ptr<CProfilearea>> m_shown;
  std::vector<std::unique_ptr<CProfilearea>> m_removed;
  std::vector<std::unique_ptr<CProfilearea>> m_rowClipboard;
  std::unordered_map<uint32_t, CProfilearea*> m_byKey;  // shown areas by row key
  std::vector<int32_t> m_webIds;
  std::vector<std::wstring> m_webNames;
  std::wstring m_webLabel;
  int32_t m_nextKey = 2147483647;
  int32_t m_lowestTemporary = 0;
  Warn m_warn;
};

}  // namespace dw::viewer
