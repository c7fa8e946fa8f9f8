#pragma once
#include "drawing/bands/objects/belt.h"

// The blank band: a band of no attributes that draws the vertical lines at nodes and, as its
// settings include them, at ground-level changes and interval ends.
class CBeltBlank : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
};
