#pragma once
// The bands that write lengths along a row: the distance base, which computes one length per
// item from the item's position and the next one and writes it beside or at the position, and the
// added-distance, manhole-distance, pipe-length and route-distance bands built on it.
//
// With horizontal data texts a length stands halfway between two positions over a dimension
// line; with vertical data texts a running distance stands at each position, the origin item
// (the row end that lengths are measured from) showing the formatted 0.
#include <map>
#include <memory>
#include <tuple>

#include "drawing/bands/objects/belt.h"

namespace dw::solver {
class CRouteCache;
}

class CBeltLengBase : public CBelt {
 public:
  CBeltLengBase(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band);
  ~CBeltLengBase() override;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool SetLayout(double y, const CProfileLayoutDat& row) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) override;
  int MakePositionTexts(double xBefore, double x, double xAfter, const Items& items) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

  // Lengths are measured from the row's downstream end: mode 1, mode 2 on natural rows, mode 3
  // on reversed rows.
  bool IsFromEnd() const;
  virtual bool IsOriginItem(const CBeltItem& item) const;
  // The length at an item of each kind: value and second value (unset when there is none) and
  // the item the length is written into (the next position's first item unless a band says
  // otherwise).
  virtual bool CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                              CBeltItem& item, CBeltItem*& next, double& value, double& second);
  virtual bool CalcGlChangeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                  CBeltItem& item, CBeltItem*& next, double& value, double& second);
  virtual bool CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                               CBeltItem& item, CBeltItem*& next, double& value, double& second);
  // spans: the pipes the length runs over (the item's span and those of the passed-over nodes).
  virtual bool CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items& nextItems,
                          const std::vector<const CSpan*>& spans, double& value, double& second);
  virtual bool FormatLength(CBeltItem& item, CBeltItem* next, double value, double second,
                            std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds);
  // 2 for an item without text, else 1 (also when no length could be computed).
  virtual int MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind,
                             CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds);

  double GetRowStartX() const { return m_rowStartX; }
  double GetRowEndX() const { return m_rowEndX; }
  double GetRowLength() const { return m_rowLength; }
  int32_t GetMeasuringMode() const { return m_measuringMode; }
  // The route data that span calculations of this band share: a span's set-up would otherwise
  // read its whole route again for every span.
  dw::solver::CRouteCache* RouteCache();

 protected:
  // Metres from page millimetres.
  double ToMetres(double dx) const;
  bool CalcLengthAt(double xBefore, double x, double xAfter, CBeltItem& item, CBeltItem*& next, double& value,
                    double& second, bool withSpans);

  double m_rowStartX = 0, m_rowEndX = 0, m_rowLength = 0;
  int32_t m_measuringMode = 0;
  // The position whose texts are being made: its neighbours' x and its items.
  double m_textXBefore = kBeltUnsetHigh, m_textX = 0, m_textXAfter = kBeltUnsetHigh;
  const Items* m_textItems = nullptr;
  std::unique_ptr<dw::solver::CRouteCache> m_routeCache;
};

// Measures at ground-level change points and interval ends as well as at nodes.
class CBeltKukanBase : public CBeltLengBase {
 public:
  using CBeltLengBase::CBeltLengBase;
  int MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 protected:
  // The start of a run band's position: the line of the position's first change-point item (when
  // the band draws lines between its items), then its first manhole item, null when it has none.
  const CBeltItem* DrawRunHead(double x, const Items& items, EntArray& out);
};

// The running distance along the row plus the distance the layout row carries over (type 8).
class CBeltAddLen : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return L"dfaddlenfig"; }
  std::wstring GetFigModeKey() const override { return L"dfaddlenmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                      CBeltItem*& next, double& value, double& second) override;
  bool CalcGlChangeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                          CBeltItem*& next, double& value, double& second) override;
  bool CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                       CBeltItem*& next, double& value, double& second) override;
  bool CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items& nextItems,
                  const std::vector<const CSpan*>& spans, double& value, double& second) override;
  bool FormatLength(CBeltItem& item, CBeltItem* next, double value, double second, std::vector<std::wstring>& texts,
                    std::vector<std::wstring>& seconds) override;
};

// The distance between neighbouring positions (type 7).
class CBeltMholeLen : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return L"dfaddlenfig"; }
  std::wstring GetFigModeKey() const override { return L"dfaddlenmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                            Items& items) override;
  bool CollectKukanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& items) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  bool CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                      CBeltItem*& next, double& value, double& second) override;
  bool CalcGlChangeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                          CBeltItem*& next, double& value, double& second) override;
  bool CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                       CBeltItem*& next, double& value, double& second) override;
  bool CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items& nextItems,
                  const std::vector<const CSpan*>& spans, double& value, double& second) override;
  // A span that forms a route of its own between the spans before and after it.
  bool IsRouteChange(const CSpan* before, const CSpan* span, const CSpan* after) const;

 private:
  bool SuppressedAt(const CSpan* before, const CSpan* span, const CSpan* after) const;
  bool m_routeChange = false;
};

// The pipe length of each stretch between two shown manholes (type 9).
class CBeltPipeLen : public CBeltLengBase {
 public:
  using CBeltLengBase::CBeltLengBase;
  std::wstring GetFigKey() const override { return L"dfspanlenfig"; }
  std::wstring GetFigModeKey() const override { return L"dfspanlenmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items& nextItems,
                  const std::vector<const CSpan*>& spans, double& value, double& second) override;
};

// The total length of each route, continued through code-zero manholes that join routes
// (type 6).
class CBeltRouteLen : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return L"dfroutelenfig"; }
  std::wstring GetFigModeKey() const override { return L"dfroutelenmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                            Items& items) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool IsOriginItem(const CBeltItem& item) const override;
  bool CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items, CBeltItem& item,
                      CBeltItem*& next, double& value, double& second) override;
  bool CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items& nextItems,
                  const std::vector<const CSpan*>& spans, double& value, double& second) override;
  // The length of the span's route and of the routes it continues into through code-zero
  // manholes; a chain that comes back to a route it has passed stops with the sum so far.
  bool RouteLength(const CBeltDat& settings, const CSpan* span, double& length);
  // The length of the routes above the span's route that flow into it through code-zero
  // manholes, one inflowing route at a time; a cyclic chain stops with the sum so far.
  bool UpstreamRouteLength(const CBeltDat& settings, const CSpan* span, double& length);

 private:
  int32_t WebFlowEnd(const CSpan* span) const;
  // The web's flow end node, from the band pass when there is one; false when none.
  bool FlowEndOfWeb(int32_t webId, int32_t& node) const;
  bool IsMostUpper(const CSpan* span, int32_t nodeId) const;
  // Route lengths walked once per route and row: a row of many node items on one route asks
  // for the same chain at each of them.
  // By route, code-0 manholes drawn, their summing mode (as the band pass keeps them).
  std::map<std::tuple<uint32_t, bool, int>, double> m_routeLengths;
};
