#pragma once
// The bands grid's records without a window: one band copy per row, found through the row's
// object key (its slot in the band list plus one), the 36 kinds of the "Item" list and their
// "dbdtype", the kind change from the template band, rows added, inserted, deleted and moved
// with the order kept, and the band list the bands dialog hands back.
//
// A band added in the dialog and deleted again leaves an empty slot behind rather than moving the
// later bands up, so every other row's key still names its own band.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_drawbeltdat.h"
#include "layouter/model/belt_kinds.h"
#include "layouter/model/grid_rows.h"

namespace dw::layouter {

// The "dbdtype" at a position of the "Item" list (the rows of layouter/model/belt_kinds.h); -1
// outside the list.
int32_t BeltKindOfPosition(int32_t position);
// The list position of a kind; -1 for the kinds the list does not offer.
int32_t BeltPositionOfKind(int32_t kind);
// The captions of the "Item" list in the running language, in list order.
std::vector<std::wstring> BeltKindCaptions();
// The items of the list as the drop-list cell takes them (each followed by "\n").
std::wstring BeltKindItems();

// The columns of the bands grid.
enum BeltGridColumn : int32_t { BELT_COL_ORDER = 0, BELT_COL_ITEM = 1, BELT_COL_TITLE = 2, BELT_COL_UNIT = 3 };

// The display-format attributes a kind change takes from the template band.
void CopyBeltDisplayFormat(const CHxDrawbeltdat& from, CHxDrawbeltdat& to);

class CBeltGridModel : public IGridRowOrders {
 public:
  // The bands that are not logically deleted, in the host's order, and the template of new rows.
  // Rows are sorted by order; a band of a kind the list does not offer becomes "Blank" in this
  // copy. The modified flag is clear afterwards.
  void Load(const std::vector<CHxDrawbeltdat>& bands, const CHxDrawbeltdat& templ);

  int32_t RowCount() const override { return static_cast<int32_t>(m_rows.size()); }
  int32_t RowKey(int32_t row) const override;
  int32_t GetRowOrder(int32_t row) const override;
  bool SetRowOrder(int32_t row, int32_t order) override;

  // The band of a row; null outside the grid.
  const CHxDrawbeltdat* Band(int32_t row) const;
  // The "Item" position of the row's band.
  int32_t KindPosition(int32_t row) const;
  // The text a cell shows.
  std::wstring CellText(int32_t col, int32_t row) const;

  // "Title name" and "Unit name": stored when different (exact comparison); always accepted.
  bool SetTitle(int32_t row, const std::wstring& text);
  bool SetUnit(int32_t row, const std::wstring& text);
  // "Item": the kind at the position; a different kind runs the kind change.
  bool SetKindPosition(int32_t row, int32_t position);

  // A row at the end; its band's order is the new row count. Returns the new row.
  int32_t AppendRow();
  // A row above or below the current one taking the current row's order; the later orders move
  // up by one. Returns the new row, -1 when there is no such current row.
  int32_t InsertRow(int32_t current, bool above);
  // Deletes the rows (any order, repeats allowed); each deleted band's later orders move down by
  // one. A band from the file stays in the list marked deleted, a new one is dropped.
  void DeleteRows(const std::vector<int32_t>& rows);
  // A line move of kind from row; the order column shows and stores the new positions. False when
  // the move is not possible. target receives the row's new position.
  bool MoveRow(int32_t kind, int32_t row, int32_t& target);
  bool CanMoveRow(int32_t kind, int32_t row) const;

  // Takes the row order of a grid that shows these bands (its rows' object keys, top first),
  // for a grid that sorts its rows by another column; keys it does not know are ignored.
  void SyncRows(const std::vector<int32_t>& keys);

  // Replaces the row's band by an option dialog's copy.
  void ReplaceBand(int32_t row, const CHxDrawbeltdat& band);

  // Whether "Data View Style" may open for the row: a kind other than 0, or 0 drawn in mode 2.
  bool CanEditDisplayFormat(int32_t row) const;

  bool IsModified() const { return m_modified; }
  void SetModified() { m_modified = true; }
  // The band list for the write-back: slot order, deleted bands from the file included, bands
  // added and deleted again left out.
  std::vector<CHxDrawbeltdat> Bands() const;

 private:
  struct Slot {
    CHxDrawbeltdat band;
    bool removed = false;
  };
  CHxDrawbeltdat* MutableBand(int32_t row);
  void ChangeBeltType(int32_t row, int32_t position, int32_t kind);
  int32_t NewSlot(int32_t order);

  std::vector<Slot> m_slots;
  std::vector<int32_t> m_rows;  // object keys in row order
  CHxDrawbeltdat m_template;
  std::vector<std::wstring> m_captions;
  bool m_modified = false;
};

}  // namespace dw::layouter
