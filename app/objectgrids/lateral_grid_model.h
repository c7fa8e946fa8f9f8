#pragma once
// The headless rules of the house-connection grid: one row per house connection of a route of
// the web (its "order" 1..n) with the unit that carries its plan coordinates; the 16 columns
// (14 without "Input coord flag") with their texts, read-only, grey and colour rules; the
// placement check (a span number outside the route takes the route's last span), reported with
// 2139; the pipe code checked against the pipe-section database (status 0x20); units made once
// both coordinates are given; new, deleted and pasted rows; leader strings from the system
// settings file's macros.
#include <cstdint>
#include <string>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"
#include "app/objectgrids/point_grid_model_base.h"

class CLateral;
class CLaunit;
class CSpan;

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

inline constexpr int32_t kColLaOrder = 3029, kColLaRoute = 2005, kColLaSpan = 2014, kColLaDirection = 2797,
                         kColLaDistance = 2024, kColLaHeightStd = 2025, kColLaHeight = 2026, kColLaPipeCode = 2089,
                         kColLaUpperGap = 2030, kColLaLowerGap = 2031, kColLaWidthDef = 2032,
                         kColLaDesignDef = 2033, kColLaDrawing = 2036, kColLaLeader = 2095, kColLaSpanX = 2511,
                         kColLaSpanY = 2512;
inline constexpr int32_t kLateralColumnSet = 2605;
inline constexpr int32_t kLateralKind = 21;
inline constexpr int32_t kLateralNoSection = 0x20;

// The columns in order; the two coordinate columns only with `coordinates`. "Input order" and
// every list are read-only, in slave mode also the route and span numbers.
std::vector<ObjectColumn> LateralColumnSet(bool slave, bool coordinates);
uint32_t LateralListId(int32_t key);

struct LateralCellLook {
  enum Colour : int { kBackground = 0, kNg1 = 1, kNg2 = 2, kNg3 = 3 };
  Colour colour = kBackground;
  bool readOnly = false;
  bool grey = false;
};

class CLateralGridModel : public CPointGridModelBase {
 public:
  CLateralGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender);

  long Setup();
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  CLateral* LateralAt(long row) const;
  CLaunit* UnitAt(long row) const;
  int32_t IdAt(long row) const;
  int32_t RouteOfRow(long row) const;
  long RowOfLateral(int32_t id) const;

  std::wstring CellText(long row, int32_t key);
  LateralCellLook CellLook(long row, int32_t key);
  // The placement check on the route with span number n: the status bits 0x1 / 0x2 and the span
  // found (the route's last span when n is outside it).
  int32_t CheckPlacement(CLateral* lateral, int32_t routeId, int32_t spanNumber, CSpan** span);
  // Whether the pipe code names a section of the database; sets or clears 0x20 (an empty code
  // leaves the bit alone and is not resolved).
  bool CheckPipeCode(long row);

  bool SetCellInt(long row, int32_t key, long value, bool show);
  bool SetCellDouble(long row, int32_t key, double value, bool show);
  bool SetCellText(long row, int32_t key, const std::wstring& text, bool show);
  bool SetCellListIndex(long row, int32_t key, int index, bool show);
  // A coordinate of the row's unit; without a unit one is made only once the other coordinate's
  // text is not empty too (the edit is accepted either way).
  bool SetCoordinate(long row, bool x, double value, const std::wstring& otherText);
  // A line of the message pane with the information beep.
  void ShowMessage(const std::wstring& text) { Report(text, true); }

  // ---- rows
  CLateral* CreateRow(long row, const CLateral* source, int32_t order);
  // The notice "deleted" goes before the record does. The former order, -1 without a record.
  int32_t DeleteRow(long row);
  // Copies of the house connections of the ids still stored, appended in clipboard order with
  // orders after the last row (nothing in slave mode). The number of rows made.
  int PasteRows(const std::vector<int32_t>& ids);
  void RemoveRow(long row);
  void SetRowOrder(long row, int32_t order);
  // The code into every row's house connection; false for a row where it cannot be set.
  bool SetPipeCode(long row, const std::wstring& code);
  int AutoGenerateStrings(const std::vector<long>& rows);
  // After a change of the pipe-section database: every row's code looked up again.
  void RecheckPipeCodes();


 private:
  struct Row {
    CLateral* lateral = nullptr;
    CLaunit* unit = nullptr;
  };
  const Row* RowAt(long row) const;
  void NotifyChanged(CLateral* lateral, uint32_t subKind);

  std::vector<Row> m_rows;
};

}  // namespace dw::objectgrids
