#pragma once
// Message ids of the editing operations (the solver's string table holds both languages).
#include <cstdint>

namespace dw::solver {

enum : uint32_t {
  kMsgNoRouteData = 2314,
  kMsgNoSpanData = 2315,
  kMsgSpanInitFailed = 2334,
  kMsgDivideFailed = 2336,
  kMsgAreaSetFailed = 2381,
  kMsgAreaSetCreateFailed = 2397,
  kMsgBadSectionData = 2415,
  kMsgBadRouteDivision = 2562,
  kMsgRouteCreateFailed = 2563,
  kMsgBadRouteConnection = 2564,
  kMsgBadSpanDivision = 2565,
  kMsgNoInvertAtDivision = 2566,
  kMsgNoNodeData = 2567,
  kMsgBadSpanConnection = 2568,
  kMsgSpanConnectFailed = 2569,
  kMsgBandTextFailed = 2570,
};

}  // namespace dw::solver
