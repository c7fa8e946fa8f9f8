#pragma once
// The headless rules of the area and household grid: which column set a web shows, the
// coefficient-set list, the rows (the web's area sets in listing order, "order" 1..n), the
// writers of typed and chosen values, the free coefficient set of a key, which rows may be
// inserted, deleted and pasted, and how the rows follow the document's change hints.
//
// The key of an area set is its span in span unit and its route's first span in route unit;
// a key holds at most one area set per coefficient set. The sets used per key are kept in a
// table that the grid's own edits and the hints keep current, so that the command-state
// updates (Insert Row, Delete Row, Paste) never walk the web.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/objectgrids/objectgrid_common.h"
#include "entities/flow/hx_inflow.h"
#include "keeper/store/flat_id_map.h"

class CAreaSet;
class CHxObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

// The column sets of the three modes.
inline constexpr int32_t kAreaSetRouteUnit = 2600, kAreaSetSpanUnit = 2601, kAreaSetAgricultural = 2602;
// Column keys.
inline constexpr int32_t kColOrder = 3029, kColRoute = 2005, kColSpan = 2014, kColArea = 2009, kColHouseRight = 2181,
                         kColHouseLeft = 2182, kColRatiosetNumber = 2096, kColRatioset = 2130, kColComment = 2751;

// One column of a set: its key, unit (0 none), decimals and whether it is a drop list.
struct ObjectColumn {
  int32_t key = 0;
  int32_t unit = 0;
  bool number = false;
  int32_t decimals = 0;
  bool dropList = false;
  bool readOnly = false;
};
// The columns of an area-grid column set in order, with the grid's read-only rule applied
// and the coefficient-set column keyed 2130 when comments are shown.
std::vector<ObjectColumn> AreaColumnSet(int32_t setId, bool showComment);

class CAreaGridModel {
 public:
  // The sender names the view in the hints the model's edits send, and is how it knows its own.
  CAreaGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender);
  // The view whose hints these are (the document names it as the sender of the model's edits,
  // and the model skips its own); the grid until a view sets itself.
  void SetSender(const void* sender) { m_sender = sender; }
  const void* GetSender() const { return m_sender; }

  // Reads the web's mode, builds the coefficient-set list and the rows, rewrites "order" as
  // 1..n on the stored records (the document is not marked modified) and counts the keys.
  void Setup(bool showComment);

  int32_t GetWebId() const { return m_webId; }
  int32_t GetDisposalType() const { return m_disposalType; }
  bool IsSpanUnit() const { return m_spanUnit; }
  bool IsShowComment() const { return m_showComment; }
  int32_t GetColumnSetId() const;
  int32_t GetRatiosetColumnKey() const { return RatiosetColumnKey(m_showComment); }
  const std::vector<RATIOSETCOMBODATA>& GetRatiosetList() const { return m_ratiosets; }
  std::wstring GetDropListText() const { return RatiosetDropListText(m_ratiosets); }
  // Refresh: the list built again; true when its drop-list text changed.
  bool RebuildRatiosetList();

  // Rows: the stored records in display order, and their ids (kept beside them, so that a
  // record another view has already deleted is found without being read).
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  CAreaSet* RecordAt(long row) const;
  int32_t IdAt(long row) const;
  long RowOfId(int32_t id) const;
  // A cell's text by column key (numbers as the grid would show them before formatting).
  std::wstring CellText(long row, int32_t key) const;
  // Writes the "order" of the rows whose stored number is behind their place: a set another view
  // adds moves every row below it, and those rows are renumbered once, here, when the grid next
  // shows or edits its rows (a paste of many sets in another view renumbered the whole tail for
  // every set). Every operation below that reads or writes the rows does it first.
  void WriteOrders() const;

  // The key of a span (0 when it does not exist).
  int32_t KeyOfSpan(int32_t spanId) const;
  int32_t KeyOf(const CAreaSet& set) const;
  // The first coefficient set of the project that no area set with the span's key uses.
  std::optional<int32_t> FreeRatioset(int32_t spanId) const;
  // How many area sets the key holds (the table, not a walk of the web).
  int32_t CountOfKey(int32_t key) const;

  // Writers; false with the message stored (and shown in the message pane when `show`).
  bool SetCellDouble(long row, int32_t key, double value, bool show);
  bool SetCellText(long row, int32_t key, const std::wstring& text, bool show);
  // A choice from the drop list; an accepted choice marks the document modified.
  bool SetCellListIndex(long row, int32_t key, int index, bool show);
  const std::wstring& GetLastMessage() const { return m_lastMessage; }

  // Rows.
  bool CanInsertRows(long currentRow) const;
  // Whether a row may be added next to the anchor; without a free coefficient set the beep
  // and 2377 go to the message pane. False without an anchor row.
  bool PrepareNewRow(long anchorRow);
  // Adds a row next to the anchor (inserting: below it; else at the end); the new row's index,
  // or -1 with the beep and 2377 when the anchor's key has no free coefficient set.
  long CreateRow(long anchorRow, bool inserting);
  bool CanProcessRows(const std::vector<long>& rows) const;
  // Deletes the rows' area sets (bottom up); false at the first the store refuses.
  bool DeleteRows(std::vector<long> rows);
  // Whether whole rows of these ids may be pasted: each id's span still has a free set.
  bool CanPasteObjects(const std::vector<int32_t>& ids) const;
  // One copy per id after `afterRow` (ids whose span has no free set are skipped); the rows
  // made.
  std::vector<long> PasteObjects(const std::vector<int32_t>& ids, long afterRow);

  // The document's hint to the view (not sent by it). True when the view should close: a
  // deletion left no row.
  bool OnUpdate(const void* sender, uint32_t code, const CHxObject* object);

  // Route synchronisation: the route of a row's span (0 none); the first row on a route.
  int32_t GetRouteOfRow(long row) const;
  long FindFirstRowOfRoute(int32_t routeId) const;
  void OnCurrentRowChanged(long row);

 private:
  void Report(const std::wstring& text, bool show, bool beep);
  // The sets used per key counted again over the web's area sets.
  void CountKeys();
  // The tables emptied and sized for a web of `sets` area sets; then each listed set counted.
  void ClearCounts(std::size_t sets);
  void CountListed(const CAreaSet& set);
  void AddToKey(const CAreaSet& set);
  // Counts a set not counted yet under the key given.
  void CountUnder(const CAreaSet& set, int32_t key);
  void RemoveFromKey(int32_t id);
  void ListWeb(std::vector<CAreaSet*>& sets) const;
  // Where a record another view added goes: its place in the web's listing.
  long ListingRowOf(const CAreaSet* record) const;
  void InsertRecord(CAreaSet* record);
  void RemoveRecord(int32_t id, int32_t order);
  void RenumberRows(long from) const;

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  const void* m_sender;
  int32_t m_disposalType = 0;
  bool m_spanUnit = false;
  bool m_showComment = true;
  std::vector<RATIOSETCOMBODATA> m_ratiosets;
  struct Row {
    CAreaSet* record;
    int32_t id;
  };
  std::vector<Row> m_rows;
  // The first row whose stored "order" may be behind its place (-1: none).
  mutable long m_ordersBehindFrom = -1;
  // The coefficient-set numbers the area sets of one key use, one entry per set. A key holds a
  // few sets, kept in place; more spill over.
  class CKeyUse {
   public:
    int32_t Size() const { return m_size; }
    int32_t Count(int32_t number) const;
    void Add(int32_t number);
    void RemoveOne(int32_t number);

   private:
    static constexpr int32_t kInPlace = 3;
    int32_t& At(int32_t i) { return i < kInPlace ? m_inPlace[static_cast<size_t>(i)] : (*m_more)[static_cast<size_t>(i - kInPlace)]; }
    std::array<int32_t, kInPlace> m_inPlace{};
    int32_t m_size = 0;
    // Behind a pointer: the table holds an entry per key, and its size is what a set-up touches.
    std::unique_ptr<std::vector<int32_t>> m_more;
  };
  struct Counted {
    int32_t key = 0;
    int32_t number = 0;
  };
  // Numbers in use per key, and the key and number each counted area set was counted under, by
  // id (its record may change or go before a hint says so). Flat tables: the set-up fills one
  // entry per area set of the web.
  CFlatIdMap<CKeyUse> m_used;
  CFlatIdMap<Counted> m_counted;
  CHxAreaSet m_template;
  std::wstring m_lastMessage;
};

}  // namespace dw::objectgrids
