#pragma once
// Message ids of the design engine's runs (texts in dwsolver's table).
#include <cstdint>

namespace dw::solver {

enum : uint32_t {
  IDS_PS_NO_ROUTE_DATA = 2314,
  IDS_PS_NO_MANHOLES = 2316,
  IDS_PS_NO_SELECTION_LIST = 2317,
  IDS_PS_SPAN_INIT_FAILED = 2334,
  IDS_PS_DESIGN_FAILED = 2335,
  IDS_PS_DIVIDE_FAILED = 2336,
  IDS_PS_ABORTED_BY_USER = 2347,
  IDS_PS_DIVIDE_SPAN = 2351,
  IDS_PS_SPAN_UPDATE_FAILED = 2363,
  IDS_PS_NO_LOWEST_UPPER_TYPE = 2390,
  IDS_PS_START = 2508,
  IDS_PS_DONE = 2510,
  IDS_PS_COMPUTING = 2514,
  IDS_PS_END = 2519,
};

}  // namespace dw::solver
