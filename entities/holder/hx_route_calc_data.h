#pragma once
// CHxRouteCalcData: one route's row of the per-route calculation settings: its order and name,
// the calculation options read from its first span, the calculation style, the route's
// infiltration constants and ground-level mode, and its span records (the first one and the
// further ones in route order). The spans are borrowed: whoever filled the row owns them (the
// document hands out copies that one list of the caller owns), and the row never frees them.
//
// Copy-constructing starts a fresh base part; assigning takes the source's base part. Both copy
// every own member, the span list pointer by pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxRouteCalcData : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxRouteCalcData)

 public:
  CHxRouteCalcData() = default;
  CHxRouteCalcData(const CHxRouteCalcData& other);
  CHxRouteCalcData& operator=(const CHxRouteCalcData& other);
  ~CHxRouteCalcData() override = default;

  CSpan* GetSpanObject() const { return m_span; }
  void SetSpanObject(CSpan* span) { m_span = span; }
  std::vector<CSpan*>& GetAddSpanObject() { return m_addSpans; }
  const std::vector<CSpan*>& GetAddSpanObject() const { return m_addSpans; }
  void AddSpanObject(CSpan* span) { m_addSpans.push_back(span); }
  // Its own order: the base's is not used.
  int32_t GetOrder() const { return m_rowOrder; }
  void SetOrder(int32_t order) { m_rowOrder = order; }
  std::wstring GetRouteName() const { return m_routeName; }
  void SetRouteName(std::wstring name) { m_routeName = std::move(name); }
  int32_t GetSpcvType() const { return m_spcvType; }
  void SetSpcvType(int32_t value) { m_spcvType = value; }
  int32_t GetSpvelocType() const { return m_spvelocType; }
  void SetSpvelocType(int32_t value) { m_spvelocType = value; }
  int32_t GetSimType() const { return m_simType; }
  void SetSimType(int32_t value) { m_simType = value; }
  int32_t GetJointType() const { return m_jointType; }
  void SetJointType(int32_t value) { m_jointType = value; }
  double GetSpwaterLevel() const { return m_spwaterLevel; }
  void SetSpwaterLevel(double value) { m_spwaterLevel = value; }
  std::wstring GetCalcStylename() const { return m_calcStylename; }
  void SetCalcStylename(std::wstring name) { m_calcStylename = std::move(name); }
  double GetRtpeneconi() const { return m_rtpeneconi; }
  void SetRtpeneconi(double value) { m_rtpeneconi = value; }
  double GetRtpeneconh() const { return m_rtpeneconh; }
  void SetRtpeneconh(double value) { m_rtpeneconh = value; }
  int32_t GetRtglmode() const { return m_rtglmode; }
  void SetRtglmode(int32_t value) { m_rtglmode = value; }

 private:
  void CopyMembers(const CHxRouteCalcData& other);

  CSpan* m_span = nullptr;          // borrowed
  std::vector<CSpan*> m_addSpans;   // borrowed
  int32_t m_rowOrder = 0;
  std::wstring m_routeName;
  int32_t m_spcvType = 0;
  int32_t m_spvelocType = 0;
  int32_t m_simType = 0;
  int32_t m_jointType = 0;
  double m_spwaterLevel = 0.0;
  std::wstring m_calcStylename;
  double m_rtpeneconi = 0.0;
  double m_rtpeneconh = 0.0;
  int32_t m_rtglmode = 0;
};
