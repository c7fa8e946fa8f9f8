#pragma once
// CInterDat: the band of upper inverts at which a span, at its current gradient, touches one
// object that lies on it (a ground-level change point, a crossing facility or span, a house
// connection). Below `passBelow` the span passes under the object, above `passAbove` over it.
#include <cstdint>
#include <memory>
#include <vector>

class CInterDat {
 public:
  virtual ~CInterDat() = default;

  double passAbove = 0.0;
  double passBelow = 0.0;
  int32_t kind = 0;     // 0 ground-level change point, 1 crossing, 2 house connection
  int32_t noAvoid = 1;  // 1: a conflict is reported, never avoided
  int32_t objectId = 0; // the change point, the crossing record or the house connection
  int32_t crossId = 0;  // for a crossing, the crossed facility or span
};

// The interference list; it owns its records.
using CInterDatList = std::vector<std::unique_ptr<CInterDat>>;
