#pragma once
// The node bands that compute nothing: the depth stored on each manhole (with the other one
// alongside) and the pipe type of each run of spans with one section.
#include "drawing/bands/objects/belt.h"

// Manhole depth (type 20): "mholedepth" or "oldmholedepth" at every node; equal neighbours are
// both written.
class CBeltMholeDepth : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat& settings) const override { return settings.dbdflg4 != 0; }
  std::wstring GetFigKey() const override { return L"dfmdepthfig"; }
  std::wstring GetFigModeKey() const override { return L"dfmdepthmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
};

// Pipe type (type 27): the section name of the span after each node, once over a run of equal
// names, between dimension lines.
class CBeltSection : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
};

// The settings both node bands share: ordinary nodes, intermediate manholes as set (or always),
// change points only for their gap line.
void BeltNodeBandSettings(CBeltDat& settings, uint8_t& drawMask, uint8_t& groupMask);

// The settings of the bands that write one text in the middle of each span (or run of spans)
// between dimension lines, their cells running through code-zero manholes.
void BeltSpanTextSettings(CBeltDat& settings, bool& centre, bool& keepEmpty, bool& atRowEnd, bool& dimension,
                          int32_t& placement, bool& keepSummary);
