// The layout rows of a layout group: loading them from the store, the row array, the
// connection test of a row, row order, page count, and the datum height rule of a row.
#include <algorithm>
#include <cmath>

#include "base/app/user_interface.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/layout_engine.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"

// Fills m_arLayoutDat with one owned row per usable store record, then keeps that array dense and
// ordered for lookup by index. Loading also sets m_store and m_lProfilearangId, which the later
// queries work from: GetMaxPage falls back on the group id, while GetRouteLength and GetDrawLength
// dereference the store and so need it non-null. Adding, inserting and deleting change only the
// array, and order numbers are brought back in line by OrderSortLayout. The page count and the
// lengths are read from store records, so edits to the array do not show in them.
int CProfileDrawPage::LoadProfileLayout(CObjectManager* store, int32_t groupId) {
  CProfileDrawRcOverride guard;
  m_store = store;
  m_lProfilearangId = groupId;
  m_arLayoutDat.clear();
  dw::IdList ids;
  // A null store, a failed listing and an empty group all count as success with no rows;
  // GetMaxPage reports the same cases as error 109.
  if (store == nullptr || !store->GetProfilelayoutIdList(groupId, ids) || ids.empty()) {
    OrderSortLayout();
    return 1;
  }
  CRouteSpanNumbers numbers(*store);
  for (int32_t id : ids) {
    dw::KeepWindowAnswering();
    const CProfilelayout* record = store->GetProfilelayoutObjectOriginal(id);
    if (record == nullptr) continue;
    const int32_t start = record->GetSubAttributeInt(L"ploutstspid", 0);
    const int32_t end = record->GetSubAttributeInt(L"ploutendspid", 0);
    // A row that fails this test is left out without an error, so the array can be shorter than
    // the id list.
    if (!dw::drawing::RowSpansInNetwork(*store, start, end)) continue;
    auto row = std::make_unique<CProfileLayoutDat>();
    row->SetPlRangeID(record->GetRangeId());
    row->SetOrder(record->GetSubAttributeInt(L"order", 0));
    row->SetPage(record->GetSubAttributeInt(L"ploutpage", 0));
    row->SetSTSpanID(static_cast<uint32_t>(start));
    row->SetEndSpanID(static_cast<uint32_t>(end));
    row->SetDir(static_cast<CProfileLayoutDat::LAYOUTDIR>(record->GetSubAttributeInt(L"ploutdir", 0)));
    row->SetSteps(static_cast<CProfileLayoutDat::COLUMNSETTING>(record->GetSubAttributeInt(L"ploutsteps", 0)));
    row->SetAddDist(record->GetSubAttributeDouble(L"ploutaddleng", 0));
    row->SetStPosition(record->GetSubAttributeDouble(L"ploutstpos", 0));
    row->SetLength(record->GetSubAttributeDouble(L"ploutdrawleng", 0));
    row->SetEndPosition(record->GetSubAttributeDouble(L"ploutendpos", 0));
    row->SetDlhi(record->GetSubAttributeDouble(L"ploutdlhi", 0));
    row->SetDlFixFlg(record->GetSubAttributeInt(L"ploutdlfix", 0) != 0);
    // One failure here ends the whole load with 0; rows already pushed stay in the array, not yet
    // sorted or renumbered.
    if (!row->SetWebRouteData(store, numbers)) {
      ErrOut(103);
      return 0;
    }
    m_arLayoutDat.push_back(std::move(row));
  }
  OrderSortLayout();
  return 1;
}

CProfileLayoutDat* CProfileDrawPage::GetLayoutDat(int index) const {
  // The array keeps ownership, so the pointer is good only until its row is deleted or the group
  // is loaded again.
  return index >= 0 && index < GetLayoutSize() ? m_arLayoutDat[static_cast<size_t>(index)].get() : nullptr;
}

int CProfileDrawPage::AddLayoutDat(std::unique_ptr<CProfileLayoutDat> row) {
  if (!row) return -1;
  m_arLayoutDat.push_back(std::move(row));
  return GetLayoutSize() - 1;
}

// An index equal to the size appends. The row's own order value is left as it is, and the next
// OrderSortLayout places the row by that value, not by this index. Success is 0 here, whereas
// AddLayoutDat returns the new index.
int CProfileDrawPage::InsertLayoutDat(std::unique_ptr<CProfileLayoutDat> row, int index) {
  if (!row || index < 0 || index > GetLayoutSize()) return -1;
  m_arLayoutDat.insert(m_arLayoutDat.begin() + index, std::move(row));
  return 0;
}

// Destroys the row and leaves the others' numbers alone: deleting index 1 from orders 1, 2, 3
// leaves 1, 3 until the next sort.
int CProfileDrawPage::DeleteLayoutDat(int index) {
  if (index < 0 || index >= GetLayoutSize()) return -1;
  m_arLayoutDat.erase(m_arLayoutDat.begin() + index);
  return 0;
}

void CProfileDrawPage::OrderSortLayout() {
  // Stable: equal orders keep the order in which they stood.
  std::stable_sort(m_arLayoutDat.begin(), m_arLayoutDat.end(),
                   [](const auto& a, const auto& b) { return a->GetOrder() < b->GetOrder(); });
  // Closes gaps and ties after the sort: orders 10, 20, 20 become 1, 2, 3.
  for (int i = 0; i < GetLayoutSize(); ++i) m_arLayoutDat[static_cast<size_t>(i)]->SetOrder(i + 1);
}

int CProfileDrawPage::GetMaxPage(int32_t groupId) {
  CProfileDrawRcOverride guard;
  const int32_t group = groupId != 0 ? groupId : m_lProfilearangId;
  dw::IdList ids;
  int maxPage = 0;
  bool readable = group != 0 && m_store != nullptr && m_store->GetProfilelayoutIdList(group, ids) && !ids.empty();
  if (readable) {
    for (int32_t id : ids) {
      const CProfilelayout* record = m_store->GetProfilelayoutObjectOriginal(id);
      // One unreadable record voids the count, since the missing row might hold the highest page;
      // LoadProfileLayout merely skips such a record.
      if (record == nullptr) {
        readable = false;
        break;
      }
      maxPage = std::max(maxPage, record->GetSubAttributeInt(L"ploutpage", 0));
    }
  }
  if (!readable || maxPage <= 0) {
    ErrOut(109);
    return 0;
  }
  return maxPage;
}

double CProfileDrawPage::GetRouteLength(int32_t routeId) {
  dw::IdList ids;
  if (!m_store->GetSpanIdList(routeId, ids)) {
    ErrOut(182);
    return 0;
  }
  double length = 0;
  for (int32_t id : ids)
    if (const CSpan* span = m_store->GetSpanObjectOriginal(id)) length += span->GetSubAttributeDouble(L"splength", 0);
  return length;
}

double CProfileDrawPage::GetDrawLength(const CProfilelayout* row) const {
  const bool forward = row->GetSubAttributeInt(L"ploutdir", 0) == 0;
  const int32_t start = row->GetSubAttributeInt(L"ploutstspid", 0);
  const int32_t end = row->GetSubAttributeInt(L"ploutendspid", 0);
  double length = 0;
  // The walk runs one way, so a non-zero ploutdir swaps the ends: start 7 and end 3 are walked
  // from 3 to 7.
  dw::drawing::WalkSpansDown(*m_store, forward ? start : end, forward ? end : start, [&](const CSpan& span) {
    length += span.GetSubAttributeDouble(L"splength", 0);
    return true;
  });
  return length;
}

// Any non-zero ploutsteps counts as second, so values 0 and 2 set both flags and end the scan
// early.
void CProfileDrawPage::GetLayoutStepFlg(const std::vector<const CProfilelayout*>& rows, bool& first, bool& second) {
  first = second = false;
  for (const CProfilelayout* row : rows) {
    (row->GetSubAttributeInt(L"ploutsteps", 0) == 0 ? first : second) = true;
    if (first && second) return;
  }
}

double CProfileDrawPage::CalcDatumHeight(const CDrawformdat& format, double newGl) {
  return dw::drawing::PaperFrame::Of(format).DatumHeight(newGl);
}
