#pragma once
// The ground-level bands (planned and existing) and the drop and step bands.
#include "drawing/bands/objects/belt.h"
#include "solver/span/route_cache.h"

// Ground level under every manhole, change point and interval boundary (types 10 and 11); with
// "dbdflg4" the other ground under it. Any type but 10 is the existing-ground band.
class CBeltGL : public CBelt {
 public:
  CBeltGL(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band,
          int type);
  void Copy(const CBelt& other) override;
  bool IsDoubleValue(const CBeltDat& settings) const override { return settings.dbdflg4 != 0; }
  std::wstring GetFigKey() const override { return L"dfdhfig"; }
  std::wstring GetFigModeKey() const override { return L"dfdhmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int BeginPosition(double& xBefore, double& x, double& xAfter, const Items& items) override;

  bool IsPlanned() const { return m_type == 10; }
  // The change point's ground kind ("gltype") belongs to this band: its own or both.
  bool ShowsGlType(int glType) const { return glType == 2 || glType == (IsPlanned() ? 0 : 1); }

 private:
  // The span that carries the flow on below the span; null at the end of the flow path.
  const CSpan* SpanBelow(const CSpan& span) const;

  int m_type = 11;
  // The route data the span set-ups share: a set-up would otherwise read its whole route again.
  dw::solver::CRouteCache m_routeCache;
  std::wstring m_spanKey1, m_spanKey2, m_nodeKey1, m_nodeKey2;
};

// The fall of each stretch between two shown manholes, centred over it (type 21).
class CBeltDrop : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfphfig"; }
  std::wstring GetFigModeKey() const override { return L"dfphmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 private:
  dw::solver::CRouteCache m_routeCache;
};

// The step between the inflowing pipes and the pipe leaving each manhole (type 22).
class CBeltStep : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfphfig"; }
  std::wstring GetFigModeKey() const override { return L"dfphmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 private:
  dw::solver::CRouteCache m_routeCache;
};
