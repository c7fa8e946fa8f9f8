#pragma once
// The headless rules of the ground-level change point grid: one row per change point of a route
// of the web (its "order" 1..n); the 11 columns with their texts, read-only and colour rules;
// the placement check of the span-number and distance cells (a span number outside the route
// finds no span); the station number as the one fixable value ("glfixflg"); the writers with
// their refusals (shown in the message pane, never in a box); slave-mode span resolution with
// the plan coordinates recomputed; new, deleted and moved rows; leader strings from the system
// settings file's macros.
//
// Each route's spans in flow order are listed once and kept until DropSpanCache (a span or
// route hint, a span change), so that drawing a cell never lists and sorts a route.
#include <cstdint>
#include <string>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"
#include "app/objectgrids/point_grid_model_base.h"

class CGlChange;
class CSpan;

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

// Column keys: the headings' ids.
inline constexpr int32_t kColGlOrder = 3029, kColGlRoute = 2005, kColGlSpan = 2014, kColGlDirection = 2797,
                         kColGlDistance = 2024, kColGlHeightStd = 2025, kColGlHeight = 2026, kColGlClass = 2007,
                         kColGlGap = 2103, kColGlLeader = 2095, kColGlStation = 2021;
inline constexpr int32_t kGlChangeColumnSet = 2603;
inline constexpr int32_t kGlChangeKind = 18;

// The 11 columns in order: "Input order" and every list read-only, the rest editable in slave
// mode too.
std::vector<ObjectColumn> GlChangeColumnSet();
// The list item text id of a list column, 0 for other columns.
uint32_t GlChangeListId(int32_t key);

// How a cell looks besides its text.
struct GlCellLook {
  enum Colour : int { kBackground = 0, kNg1 = 1, kNg2 = 2 };
  Colour colour = kBackground;
  bool fixed = false;  // the station number's text in "Grid color fix"
};

class CGlChangeGridModel : public CPointGridModelBase {
 public:
  CGlChangeGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender);

  // Lists the web's points by "order" and renumbers them 1..n. The rows made.
  long Setup();
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  CGlChange* PointAt(long row) const;
  int32_t IdAt(long row) const;
  int32_t RouteOfRow(long row) const;
  // The row of a point id, -1 when none.
  long RowOfPoint(int32_t id) const;

  // What a cell shows (a list column: its item index as text) and how.
  std::wstring CellText(long row, int32_t key);
  GlCellLook CellLook(long row, int32_t key);

  // The placement check on the route with span number n (the point's stored distance and
  // direction): the status bits 0x1 / 0x2 and the span found (null when n is outside).
  int32_t CheckPlacement(CGlChange* point, int32_t routeId, int32_t spanNumber, CSpan** span);

  // The writers; false when refused (the message is the last message, shown with `show`).
  bool SetCellInt(long row, int32_t key, long value, bool show);
  bool SetCellDouble(long row, int32_t key, double value, bool show);
  bool SetCellText(long row, int32_t key, const std::wstring& text, bool show);
  bool SetCellListIndex(long row, int32_t key, int index, bool show);

  // The station number's fixed state ("glfixflg"); setting it leaves the number alone.
  bool IsFixed(long row) const;
  bool SetFixed(long row, bool fixed);

  // ---- rows
  // A new point at `row` (0..count): a full copy of `source`, or the template on the web's
  // current route (else its most downstream route) at its first span with span number 1 and
  // `order`. Null when nothing was created (nothing is reported).
  CGlChange* CreateRow(long row, const CGlChange* source, int32_t order);
  // The record goes, then the notice "deleted by id". The former order, -1 without a point.
  int32_t DeleteRow(long row);
  // The row's point moves to `target`; false when either is outside the rows.
  bool MoveRow(long row, long target);
  // A point another view (or a command) added: a row at the end, its order the row number,
  // every other order at or above it raised by one. The row, -1 when it is shown already.
  long AppendPoint(CGlChange* point);
  // The row leaves the grid (its record stays); orders above close up.
  void RemoveRow(long row);
  void SetRowOrder(long row, int32_t order);
  // Each row's leader string from the system settings file's macros; the number changed.
  int AutoGenerateStrings(const std::vector<long>& rows);

  // "glspanid" by the route alone (the span at the distance from upstream, else the route's
  // first span), then the plan coordinates again.
  void ResolveSlaveSpan(CGlChange* point);

 private:
  // The hint 0x10200 to the other views, then the notice with the sub-kind.
  void NotifyChanged(CGlChange* point, uint32_t subKind);

  std::vector<CGlChange*> m_rows;
};

}  // namespace dw::objectgrids
