#pragma once
// The interval text band (type 45): each band interval text in the middle of its stretch, with
// lines at the stretch's ends; touching stretches with the same text are joined into one, and a
// length placeholder becomes the stretch's length.
#include "drawing/bands/objects/belt.h"

class CBeltKukan : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfroutelenfig"; }
  std::wstring GetFigModeKey() const override { return L"dfroutelenmode"; }
  void Copy(const CBelt& other) override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  // Chains of touching intervals with one text become one interval.
  bool ArrangePositions(Positions& positions, Positions& nodePositions, Positions& glPositions,
                        Positions& kukanPositions) override;
  int MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  bool OutputPositionsEx(EntArray& out) override;
  int MakeKukanTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                        EntArray& outSeconds) override;

 private:
  std::wstring m_prefix, m_suffix;
};
