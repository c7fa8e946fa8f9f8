#pragma once
// The texts of the calculation data list in dwsolver's string table: table headings and the
// words of enumerated columns, Japanese and English under the same ids.
#include <cstdint>
#include <span>

#include "base/app/module.h"

namespace dw::solver {

// The table that dwsolver's module adds to its own.
std::span<const StringResource> DatalistStrings();

// Heading ids, one per table of the list.
enum : uint32_t {
  IDS_DL_HEAD_ROUTE = 2448,
  IDS_DL_HEAD_SPAN_RURAL = 2457,
  IDS_DL_HEAD_SPAN = 2458,
  IDS_DL_HEAD_DESIGN = 2459,
  IDS_DL_HEAD_MANHOLE = 2460,
  IDS_DL_HEAD_AREA = 2463,
  IDS_DL_HEAD_PARAMETERS = 2464,
  IDS_DL_HEAD_GROUND_POINT = 2478,
  IDS_DL_HEAD_FACILITY = 2487,
  IDS_DL_HEAD_LATERAL = 2500,
  IDS_DL_HEAD_AREA_INFLOW = 2501,
  IDS_DL_HEAD_FIXED_INFLOW = 2504,
  IDS_DL_HEAD_MOUNTAIN_INFLOW = 2505,
  IDS_DL_HEAD_FIXED_OUTFLOW = 2506,
  IDS_DL_HEAD_RATIO_SET = 2507,
  IDS_DL_HEAD_MANHOLE_EXTENDED = 2530,
  IDS_DL_HEAD_TERMINAL_EXTENDED = 2531,
  IDS_DL_HEAD_TERMINAL = 2532,
  IDS_DL_HEAD_DRAW_LAYOUT = 2539,
  IDS_DL_HEAD_SHEET_SETTINGS = 2544,
  IDS_DL_HEAD_PAGE_RANGE = 2560,
  IDS_DL_HEAD_BAND_TEXT = 2561,
  IDS_DL_HEAD_INLET = 2597,
  IDS_DL_HEAD_INLET_ON_ROUTE = 2598,
  IDS_DL_HEAD_PIPE = 2606,
  IDS_DL_HEAD_CBOX = 2607,
  IDS_DL_HEAD_OBOX = 2608,
  IDS_DL_HEAD_UBOX = 2609,
  IDS_DL_HEAD_MANHOLE_CATALOGUE = 2610,
  IDS_DL_HEAD_FIGURE = 2614,
  IDS_DL_HEAD_AREA_OUTFLOW = 2627,
  IDS_DL_HEAD_INTERCEPTOR = 2636,
};

}  // namespace dw::solver
