#pragma once
// The bands that write a record attribute along the route: manhole numbers, span numbers,
// subsidy attributes and stations; and the hydraulic bands: runoff, flow, velocity and water
// depth.
#include <map>
#include <utility>

#include "drawing/bands/objects/belt_mhole_depth.h"
#include "solver/span/route_cache.h"

// Manhole number (type 32), with the prefix and suffix of its node type; nothing at all for a
// manhole without a number.
class CBeltMholeno : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                        std::wstring& text) const override;
};

// Span number (type 43), in the middle of each span, never merged.
class CBeltSpanno : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
};

// Subsidy attribute of each span (type 44): "0" and "1" as the band's two texts.
class CBeltSpanAtt : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  void Copy(const CBelt& other) override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                        std::wstring& text) const override;

 private:
  std::wstring m_text0, m_text1;
};

// Station of every manhole and change point (type 5).
class CBeltStationNo : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 private:
  // 0 station numbers, 1 manhole numbers.
  int32_t m_source = 0;
};

// The span-value bands: runoff (25), flow (24) and velocity (23). With "dbdflg1" every span
// shows its route's smallest value. A real manhole followed by code-zero manholes shows the
// value of the span leaving the last (runoff, velocity) or the first (flow) of them.
class CBeltFlowBase : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                          std::wstring& text, bool upperEnd) const override;
  bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                       Positions& kukanPositions) override;
  virtual std::wstring GetAttribKey() const = 0;
  // The route's smallest value through the span's calculation state.
  virtual bool GetRouteMinimum(const CSpan& span, double& value) const = 0;
  // The code-zero run's value: the first span's (flow) or the last span's.
  virtual bool TakesFirstOfRun() const { return false; }
  // The number the span shows: its attribute, or its route's minimum. False when the minimum
  // cannot be computed.
  bool SpanValue(const CSpan& span, double& value) const;

 private:
  bool RouteMinimum(const CSpan& span, double& value) const;
  // Per route: whether the minimum could be computed, and the minimum.
  mutable std::map<uint32_t, std::pair<bool, double>> m_routeMinimum;
};

class CBeltQr : public CBeltFlowBase {
 public:
  using CBeltFlowBase::CBeltFlowBase;
  std::wstring GetFigKey() const override { return L"dfqrfig"; }
  std::wstring GetFigModeKey() const override { return L"dfqrmode"; }
  std::wstring GetAttribKey() const override { return L"spqrall"; }
  bool GetRouteMinimum(const CSpan& span, double& value) const override;
};

class CBeltQu : public CBeltFlowBase {
 public:
  using CBeltFlowBase::CBeltFlowBase;
  std::wstring GetFigKey() const override { return L"dfqufig"; }
  std::wstring GetFigModeKey() const override { return L"dfqumode"; }
  std::wstring GetAttribKey() const override { return L"spqu"; }
  bool GetRouteMinimum(const CSpan& span, double& value) const override;
  bool TakesFirstOfRun() const override { return true; }
};

class CBeltVe : public CBeltFlowBase {
 public:
  using CBeltFlowBase::CBeltFlowBase;
  std::wstring GetFigKey() const override { return L"dfvfig"; }
  std::wstring GetFigModeKey() const override { return L"dfvmode"; }
  std::wstring GetAttribKey() const override { return L"spve"; }
  bool GetRouteMinimum(const CSpan& span, double& value) const override;
};

// Water depth (type 26): the computed depth of each span, or ("dbdflg1") the water levels
// recorded at both sides of each manhole.
class CBeltWdepth : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfwdepthfig"; }
  std::wstring GetFigModeKey() const override { return L"dfwdepthmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 private:
  dw::solver::CRouteCache m_routeCache;
};
