#pragma once
// The headless rules of the underground-facility grid: one row per crossing of a route of the
// web (its "order" 1..n), with either a facility ("inters") or a crossed sewer span in the row
// heading; the 20 columns with their texts, read-only and colour rules; the placement check of
// the span-number and distance cells; the writers with their refusals (shown in the message
// pane, never in a box); and the break-point marks of the rows. Sewer rows show the span's own
// values and take only the crossing's settings (and the span's section code).
//
// Each route's spans in flow order are listed once and kept until DropSpanCache (a span or route
// hint, a span-length change), so that drawing a cell never lists and sorts a route.
#include <cstdint>
#include <string>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"
#include "app/objectgrids/point_grid_model_base.h"

class CIntPos;
class CInters;
class CSpan;
class CPipeObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

// Column keys: the headings' ids.
inline constexpr int32_t kColItOrder = 3029, kColItRoute = 2005, kColItSpan = 2014, kColItDirection = 2797,
                         kColItDistance = 2024, kColItHeightStd = 2025, kColItHeight = 2026, kColItClass = 2007,
                         kColItShape = 2027, kColItWidth = 2028, kColItPipeHeight = 2029, kColItLines = 2114,
                         kColItRows = 2115, kColItUpperGap = 2030, kColItLowerGap = 2031, kColItWidthDef = 2032,
                         kColItDesignDef = 2033, kColItRefStd = 2034, kColItDrawing = 2036, kColItLeader = 2095;
inline constexpr int32_t kIntersColumnSet = 2604;
inline constexpr int32_t kIntPosKind = 20;
// The pipe-width and pipe-height columns' decimals.
inline constexpr int32_t kIntersSizeDecimals = 4;

// The 20 columns in order: "Input order" and every list read-only; in slave mode also route and
// span number.
std::vector<ObjectColumn> IntersColumnSet(bool slave);
// The list item text of a list column ("a\nb\n..."), empty for other columns.
uint32_t IntersListId(int32_t key);
// Height standard: the list's index to the stored "iphilevel" code and back (-1 when unknown).
int32_t HeightStandardCode(int index);
int HeightStandardIndex(int32_t code);

// How a cell looks besides its text.
struct IntersCellLook {
  enum Colour : int { kBackground = 0, kNg1 = 1, kNg2 = 2 };
  bool readOnly = false;
  bool grey = false;
  Colour colour = kBackground;
};

class CIntersGridModel : public CPointGridModelBase {
 public:
  CIntersGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender);

  // Lists the web's crossings by "order", keeps those with a route and a facility or span,
  // renumbers them 1..n and reports 2926 with the number left out. The rows made.
  long Setup();
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  int32_t GetLeftOut() const { return m_leftOut; }
  CIntPos* PointAt(long row) const;
  CInters* FacilityAt(long row) const;
  // The row-heading object: the facility, or in a sewer row the span the crossing resolved to.
  CPipeObject* HeadingAt(long row) const;
  bool IsSewerRow(long row) const;
  int32_t IdAt(long row) const;
  int32_t RouteOfRow(long row) const;
  // The row of a crossing id, -1 when none.
  long RowOfPoint(int32_t id) const;

  // What a cell shows (a list column: its item index as text) and how.
  std::wstring CellText(long row, int32_t key);
  IntersCellLook CellLook(long row, int32_t key);
  // Whether the span the row's crossing lies on has its break flag set.
  bool HasBreakMark(long row);
  // The span a break point of the row applies to (null without route); with `report` a crossing
  // without route or with a flagged placement shows 2509.
  CSpan* FindBreakSpan(long row, bool report);

  // The placement check on the route with span number n (the crossing's stored distance and
  // direction): the status bits 0x1 / 0x2 of the crossing and the span found (null when n is
  // outside the route).
  int32_t CheckPlacement(CIntPos* point, int32_t routeId, int32_t spanNumber, CSpan** span);

  // The writers; false when refused (the message is the last message, shown with `show`).
  bool SetCellInt(long row, int32_t key, long value, bool show);
  bool SetCellDouble(long row, int32_t key, double value, bool show);
  bool SetCellText(long row, int32_t key, const std::wstring& text, bool show);
  bool SetCellListIndex(long row, int32_t key, int index, bool show);

  // ---- row commands
  // A new crossing with its facility at `row` (0..count): copies of `source`'s (a sewer row's
  // copy takes the template facility), or the templates on the web's current route (else its
  // most downstream route) at its first span. Both are created in one store transaction: when
  // either fails nothing stays and 2141 is shown. The new crossing, or null.
  CIntPos* CreateRow(long row, const CIntPos* source, int32_t order);
  // The notice goes before the records: the facility (a sewer row has none) and the crossing
  // are deleted and the row goes. The former order, -1 when the row has no crossing.
  int32_t DeleteRow(long row);
  // Copies of the crossings of the ids that still have a route and a facility, appended in
  // clipboard order with orders after the last row. The number of rows made.
  int PasteRows(const std::vector<int32_t>& ids);
  // Whether the pipe-width cell takes a code from the pipe-section database.
  bool TakesPipeCode(long row) const;
  // The code into a facility's width or a sewer span's section code (kept when fixed);
  // false with 2141 shown when it cannot be set.
  bool SetPipeCode(long row, const std::wstring& code);
  // Each row's leader string from the system settings file's macros; the number changed.
  int AutoGenerateStrings(const std::vector<long>& rows);

  // A route about to be deleted takes its crossings along: their rows go (before the records
  // do) and the orders above each close up. The number of rows removed.
  int RemoveRowsOfRoute(int32_t routeId);
  // Writes "order" to the crossing and, in a facility row, to the facility.
  void SetRowOrder(long row, int32_t order);

 private:
  struct Row {
    CIntPos* point = nullptr;
    CInters* facility = nullptr;
    CSpan* span = nullptr;  // the span the crossing lies on / the crossed span
    int32_t route = 0;
  };
  const Row* RowAt(long row) const;
  // The hint 0x12000 to the other views, then the notice with the sub-kind.
  void NotifyChanged(CIntPos* point, uint32_t subKind);
  int32_t DisposalType() const;

  std::vector<Row> m_rows;
  int32_t m_leftOut = 0;
};

}  // namespace dw::objectgrids
