#pragma once
// CPointGridBase: what the grids of points along routes (crossings, ground-level change points,
// house connections) share. Model owns the rows: each row one record on a route of the web, with
// its id, its route and its "order"; the grid names its cells by their heading key, looks its
// texts up in its own string table before the grid's, and copies whole rows in a clipboard
// block of its own. A grid derived from it shows the cells and keeps what only it has.
//
// Model provides GetRowCount, IdAt, RouteOfRow, SetRowOrder, GetSender and
// GetLastMessage, and is made from (document, web id, sender).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/grids/zun_grid.h"
#include "app/objectgrids/objectgrid_common.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

template <class TModel>
class CPointGridBase : public CZunGridX {
 public:
  TModel& Model() { return m_model; }

  void GetDropListEntries(int, int col, std::wstring* entries) override {
    const uint32_t list = m_listIds(KeyOf(col));
    if (list == 0) return;
    // The grid reads its drop lists as entries each ended by a line feed: without the last one
    // the entries after the first never showed.
    *entries = m_strings(list);
    if (!entries->empty() && entries->back() != L'\n') *entries += L'\n';
  }
  long GetRowObjectId(long row) override { return m_model.IdAt(row); }
  int GetRowOrder(long row) override {
    const CPipeObject* record = RecordAt(row);
    return record != nullptr ? record->GetSubAttributeInt(L"order", -1) : -1;
  }
  bool SetRowOrder(long row, int order) override {
    m_model.SetRowOrder(row, order);
    return true;
  }
  int OnMenuStart(int, long, int) override { return m_model.GetRowCount() > 0; }
  void OnRowCreated(int, long, void*, int) override { ShowOrders(); }
  void OnRowDeleted(int, long) override {
    if (m_model.GetRowCount() == 0) {
      ShowRows();  // an emptied grid shows its placeholder row
      return;
    }
    ShowOrders();
  }
  // The new row's record is announced as selected (once set-up is done).
  void OnRowChange(long oldrow, long newrow) override {
    CZunGridX::OnRowChange(oldrow, newrow);
    const CPipeObject* record = RecordAt(newrow);
    if (IsSetupComplete() && record != nullptr)
      m_doc.NotifyObjectChange(m_model.GetSender(), doc::kHintSelected | m_hintKind, record, 0);
  }
  // Moving to another row makes its route the document's current one.
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override {
    CZunGridX::OnCellChange(oldcol, newcol, oldrow, newrow);
    if (!IsSetupComplete() || oldrow < 0 || newrow < 0 || newrow == oldrow) return;
    const int32_t route = m_model.RouteOfRow(newrow);
    if (route != 0) m_doc.SetCurrentRoute(m_model.GetSender(), route, false);
  }

  long GetCurrentRouteId() { return m_model.RouteOfRow(GetCurrentRow()); }
  bool SelectRowOfRoute(long routeId) {
    for (long row = 0; row < m_model.GetRowCount(); ++row)
      if (m_model.RouteOfRow(row) == routeId) return GotoRow(row);
    return false;
  }

 protected:
  using StringLoader = std::wstring (*)(uint32_t id);
  using ListIdOfKey = uint32_t (*)(int32_t key);
  // `sender` is the derived grid (the address the other views know it by); `strings` its string
  // table, `listIds` the item text id of each drop-list column (0 for other columns);
  // `hintKind` the record kind of its notices.
  CPointGridBase(doc::CHxDoc& doc, int32_t webId, const void* sender, StringLoader strings, ListIdOfKey listIds,
                 const char* clipboardFormat, uint32_t hintKind)
      : m_doc(doc),
        m_webId(webId),
        m_model(doc, webId, sender),
        m_strings(strings),
        m_listIds(listIds),
        m_hintKind(hintKind) {
    TextLookup fallback = m_lookup;
    SetTextLookup([fallback, strings](int id) {
      std::wstring text = strings(static_cast<uint32_t>(id));
      return text.empty() && fallback ? fallback(id) : text;
    });
    SetPrivateClipboardFormat(clipboardFormat);
    m_insertRowAllowed = true;
  }

  // The row's own record (the one its order and selection notice belong to), null for none.
  virtual const CPipeObject* RecordAt(long row) const = 0;
  // Every row again from the model; the placeholder row when there is none.
  virtual void ShowRows() = 0;
  // A cell's look besides its text (colours, read-only state), from the model.
  virtual void ShowLook(int col, long row, int32_t key) = 0;

  // The cells of the row in the columns of `keys` take their look again and are redrawn.
  void RecolourCells(long row, std::initializer_list<int32_t> keys) {
    for (const int32_t key : keys) {
      const int col = ColumnOfKey(key);
      if (col < 0) continue;
      ShowLook(col, row, key);
      RedrawCell(col, row);
    }
  }

  int32_t KeyOf(int col) const {
    const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
    return column != nullptr ? column->heading : 0;
  }
  int ColumnOfKey(int32_t key) const {
    for (int col = 0; col < GetSheetColumnCount(0); ++col)
      if (GetColumn(0, col)->heading == key) return col;
    return -1;
  }
  // A refused edit leaves the model's message for the grid to show.
  bool Refused(bool ok) {
    if (!ok) m_refusalText = m_model.GetLastMessage();
    return ok;
  }
  void ShowOrders() {
    if (m_rowNumberColumn < 0) return;
    for (long row = 0; row < GetNumberRows() && row < m_model.GetRowCount(); ++row)
      UpdateCellValue(m_rowNumberColumn, row, false);
    RedrawCol(m_rowNumberColumn);
  }
  // The distinct rows of the selection whose cells all lie in the column of `key`; empty when a
  // cell lies elsewhere, a whole row is highlighted or the grid has no record.
  std::vector<long> RowsSelectedIn(int32_t key) {
    std::vector<long> rows;
    if (m_model.GetRowCount() == 0 || IsHighlightRow()) return rows;
    std::vector<unsigned> cols, selected;
    GetSelectedColsAndRows(&cols, &selected);
    if (selected.empty()) {
      cols.push_back(static_cast<unsigned>(GetCurrentCol()));
      selected.push_back(static_cast<unsigned>(GetCurrentRow()));
    }
    for (std::size_t i = 0; i < selected.size(); ++i) {
      if (i >= cols.size() || KeyOf(static_cast<int>(cols[i])) != key) return {};
      const auto row = static_cast<long>(selected[i]);
      if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    }
    return rows;
  }
  // The clipboard's record ids (its first word their count and itself), or none.
  std::vector<int32_t> ClipboardRecordIds() {
    const std::vector<int32_t> words = GetClipboardIds();
    if (words.size() < 2) return {};
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(0, words[0])), words.size()) - 1;
    return std::vector<int32_t>(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(count));
  }

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  TModel m_model;

 private:
  StringLoader m_strings;
  ListIdOfKey m_listIds;
  uint32_t m_hintKind;
};

}  // namespace dw::objectgrids
