#pragma once
// CCalcStyle: the flow calculation method that one span names in "calcstylename", as the editing
// engine's span object asks it: the inflow time for a drainage area and the base ratios of
// sewage and storm water. It loads the method through the span calculation's own loader
// (CSpanCalcStyle), afresh for every span, so nothing of an earlier span's method survives.
//
// Results: GetQrTimeIn 0 found, 1 the method has no runoff part, -1 no range of a multi-area
// method takes the area (the time is 10 minutes whenever nothing was found).
#include <cstdint>
#include <memory>
#include <string>

#include "solver/span/span_calc_style.h"

class CProSimCommon;

class CCalcStyle {
 public:
  CCalcStyle();
  virtual ~CCalcStyle();
  CCalcStyle(const CCalcStyle&) = delete;
  CCalcStyle& operator=(const CCalcStyle&) = delete;

  // False when the span names no method, a method of a kind that cannot stand alone ("qrline",
  // "qrriver"), or one whose coefficient set, velocities or river times are missing.
  bool SpanCalcStyleInit(CProSimCommon* common, int32_t spanId);
  int32_t GetQrTimeIn(double area, double* minutes) const;
  bool GetSvRatioBase(double* ratio) const;
  bool GetQrRatioBase(double area, double* ratio) const;
  std::wstring GetMainTag() const;
  std::wstring GetCombiSvTag() const;
  std::wstring GetCombiQrTag() const;

 private:
  CProSimCommon* m_pCommon = nullptr;
  std::unique_ptr<CSpanCalcStyle> m_pStyle;
};
