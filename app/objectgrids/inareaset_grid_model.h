#pragma once
// The headless rules of the out-of-area area-set dialog: the rows are wrappers of a list the
// caller hands in (in-area sets of an out-of-area inflow, or out-of-area sets of a regional
// outflow) and takes back after OK; nothing reaches the store until the caller applies the
// list. Each wrapper carries the new, edited and logically deleted marks the caller reads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"
#include "entities/flow/hx_inflow.h"

class CObjectManager;

namespace dw::objectgrids {

class CInareasetGridModel {
 public:
  enum Mode : int { kInArea = 0, kOutArea = 1 };
  // The store is read for the coefficient sets only.
  CInareasetGridModel(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store);
  ~CInareasetGridModel();
  CInareasetGridModel(const CInareasetGridModel&) = delete;
  CInareasetGridModel& operator=(const CInareasetGridModel&) = delete;

  // The rows: the given wrappers in the given order (the caller keeps owning them); those
  // already marked deleted get no row.
  void SetAreaSetList(const std::vector<CHxAreaSet*>& list);
  // The list back: the caller's wrappers, those made here, the deleted ones marked; not those
  // made and deleted again here (they are freed). The caller owns every wrapper returned.
  void GetAreaSetList(std::vector<CHxAreaSet*>& list);
  // Builds the columns and the coefficient-set list.
  void Setup(bool showComment);

  const std::vector<ObjectColumn>& Columns() const { return m_columns; }
  int32_t GetRatiosetColumnKey() const { return RatiosetColumnKey(m_showComment); }
  std::wstring GetDropListText() const { return RatiosetDropListText(m_ratiosets); }
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  CHxAreaSet* RowAt(long row) const;
  std::wstring CellText(long row, int32_t key) const;

  bool SetCellDouble(long row, int32_t key, double value, bool show);
  bool SetCellText(long row, int32_t key, const std::wstring& text, bool show);
  bool SetCellListIndex(long row, int32_t key, int index, bool show);
  const std::wstring& GetLastMessage() const { return m_lastMessage; }

  // The first coefficient set of the project no row uses.
  std::optional<int32_t> FreeRatioset() const;
  bool CanAddRow() const { return FreeRatioset().has_value(); }
  // Appends (or inserts below the anchor) a new wrapper; the row, or -1 without an anchor
  // row or a free coefficient set.
  long CreateRow(long anchorRow, bool inserting);
  // Some rows must remain: one selected row of several, or fewer than all.
  bool CanDeleteRows(const std::vector<long>& rows) const;
  void DeleteRows(std::vector<long> rows);

 private:
  void Report(const std::wstring& text, bool show);
  std::unique_ptr<CHxAreaSet> MakeWrapper() const;

  int32_t m_ownerId;
  int32_t m_disposalType;
  int m_mode;
  const CObjectManager& m_store;
  bool m_showComment = true;
  std::vector<ObjectColumn> m_columns;
  std::vector<RATIOSETCOMBODATA> m_ratiosets;
  CHxInareaset m_inTemplate;
  CHxOutareaset m_outTemplate;
  std::vector<CHxAreaSet*> m_list;  // every wrapper to hand back, in list order
  std::vector<CHxAreaSet*> m_rows;  // the rows' wrappers
  std::vector<std::unique_ptr<CHxAreaSet>> m_made;  // made here and not yet handed back
  std::wstring m_lastMessage;
};

// The in-area sets of an inflow as new wrappers bound to their records, by coefficient-set
// number; the caller frees them (ClearCHxAreasetPtrArray).
std::vector<CHxAreaSet*> LoadInareasetList(CObjectManager& store, int32_t areaInqId);
// Applies a list the dialog returned after OK: a stored set marked deleted is deleted, another
// stored set written back, a new one created on the owner (and given its id). False when the
// last operation failed.
bool ApplyAreaSetList(CObjectManager& store, int32_t ownerId, int mode, const std::vector<CHxAreaSet*>& list);

}  // namespace dw::objectgrids
