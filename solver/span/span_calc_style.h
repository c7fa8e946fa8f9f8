#pragma once
// CSpanCalcStyle: the flow-calculation method that one span names in "calcstylename", loaded
// with copies of its method records and their runoff-coefficient sets, and the questions the
// span's flow calculation asks it.
//
// Method kinds (the store's GetFuncRecId answers the element name):
//   sanitary  "svperarea" (sa), "svperpopula" (sp), "svyokohama" (sy)
//   storm     "qrrational" (qr), "qrexperiment" (qe), "qrmulti" (qm: a storm method per catchment
//             band), "qrline" (ql) and "qrriver" (qv) only inside "qrmulti"
//   combined  "combi" (one sanitary and one storm method), agricultural "rural" (rr)
//
// Unit storm runoff per hectare q (t: flow time in minutes, A: catchment area):
//   rational type 1   q = m / (t + a) / 1000
//   rational type 2   q = a (1 + m ln P / ln 2) / (t + b)^n / 1000
//   rational other    q = a / (t^m + b)^n / 360 * f,  f = 1 - 0.005 sqrt(length) with "qrfaiflg"
//   experimental      q = r / 360 * (s / A)^n, the factor capped at 1 with "qeignoreflg"
//   linear            q = e - f / A
//   river             q = g a / (T^m + b), T the table time by area or t
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/kinds/record_classes.h"
#include "solver/span/storm_keys.h"

class CObjectManager;

class CSpanCalcStyle {
 public:
  CSpanCalcStyle();
  virtual ~CSpanCalcStyle();
  CSpanCalcStyle(const CSpanCalcStyle&) = delete;
  CSpanCalcStyle& operator=(const CSpanCalcStyle&) = delete;

  // Checks that the span's method fits its web's disposal type. 0 it fits; 1 the span is the
  // first of its route and every span of the route now names the project's default; 0 also
  // when a later span took the first span's name; -1 unknown name, disposal type, project or
  // route order, or no store. The repair writes into the stored span records.
  int32_t chk_calcstyle(CObjectManager* store, int32_t spanId);
  // Whether the last chk_calcstyle found the method fitting, writing nothing.
  bool CheckedFitting() const noexcept { return m_bCheckedFitting; }
  // Loads the span's method; 1 on success, 0 on failure (a null store included).
  int32_t SpanCalcStyleInit(CObjectManager* store, int32_t spanId);
  // Why the span's method could not be checked or loaded, in words for the message pane: no
  // name, a name no method carries, or the coefficient set its method names; empty without a
  // store or span.
  static std::wstring FailureDetail(CObjectManager* store, int32_t spanId);
  void SpanCalcStyleFree();

  // Load one method record of the store that SpanCalcStyleInit bound; 1 on success, 0 on
  // failure, also on a style that was never bound to a store.
  int32_t SetSvPerAreaObject(int32_t id);
  int32_t SetSvPerPopulaObject(int32_t id);
  int32_t SetSvYokohamaObject(int32_t id);
  int32_t SetQrRationalObject(int32_t id);
  int32_t SetQrExPerimentObject(int32_t id);
  int32_t SetQrMultiObject(int32_t id);
  int32_t SetQrLineObject(int32_t id);
  int32_t SetQrRiverObject(int32_t id);
  int32_t SetCombiObject(int32_t id);  // the agricultural method

  // The storm method for a catchment area: the qualifying band (area < its limit) with the
  // smallest limit. 1 with the outputs, 0 when none qualifies (outputs untouched).
  int32_t GetMultiFromArea(double area, const CQrMultiArea** method, std::wstring* kind,
                           const CRaitoSet** ratioSet) const;

  const std::wstring& GetMainTag() const { return m_strMainTag; }
  const std::wstring& GetCombiSvTag() const { return m_strCombiSewageTag; }
  const std::wstring& GetCombiQrTag() const { return m_strCombiRainTag; }
  // The tag of a span without a method.
  static const std::wstring& NoTag() {
    static const std::wstring none;
    return none;
  }

  void SetTimeRoundMode(int32_t mode) { m_nTimeRoundMode = mode; }
  void SetTimeRoundUnit(double unit) { m_dTimeRoundUnit = unit; }
  void SetTimeRoundUnitSec(int32_t digits) { m_nTimeRoundUnitSec = digits; }
  void SetQrRoundMode(int32_t mode) { m_nQrRoundMode = mode; }
  void SetQrRoundUnit(int32_t digits) { m_nQrRoundUnit = digits; }
  void SetHaQrRound(int32_t on) { m_nHaQrRound = on; }

  // ---- flow queries; results: 0 read, 1 default of a style without storm method, -1 no band of
  // a "qrmulti" method for the area (see span_flow_queries.cpp) ----
  int32_t GetQrTimeIn(double area, double* minutes) const;
  int32_t GetQrArrTime(double area, int32_t* value) const;
  int32_t GetSupVeMode(double area, int32_t* value) const;
  int32_t GetSupVeMainSub(double area, int32_t sub, double* velocity) const;
  int32_t get_RouteVemode(double area) const;
  int32_t GetSupVeArea(double area, double* velocity) const;
  int32_t getCQperHa(double area, double flowTime, double length, double* q, double* riverTime) const;
  double getCQgUnit(const CPipeObject& method, double flowTime, double length) const;
  double getCQjUnit(const CPipeObject& method, double area) const;
  double getCQlinearUnit(const CPipeObject& method, double area) const;
  double getCQriverUnit(const CPipeObject& method, double area, double flowTime, double* riverTime) const;
  double getSewagePerManSec() const;
  int32_t GetSvRatioBase(double* ratio) const;
  int32_t GetQrRatioBase(double area, double* ratio) const;
  // The time in seconds rounded to whole counting units of `unit` minutes (0 half up, 1 cut,
  // 2 up; other modes and a unit below 1e-10 leave it).
  static double RoundTime(double seconds, int32_t mode, double unit);

 private:
  // The storm method that answers for the area: 1 found; 0 a kind that answers nothing;
  // 2 the style has no storm method; -1 no band qualifies.
  // The kind is the loaded method's own tag, not a copy.
  int32_t AnsweringMethod(double area, const CQrMultiArea** method, const std::wstring** kind,
                          const CRaitoSet** ratioSet) const;
  // The index of the band GetMultiFromArea answers with; -1 when none qualifies.
  int32_t MultiIndexFromArea(double area) const;
  int32_t LoadSewage(int32_t id, dw::CAttributeName ratioKey);
  int32_t LoadRain(int32_t id, const std::wstring& kind, double multiArea);
  int32_t LoadSewageByKind(const std::wstring& kind, int32_t id);
  int32_t LoadRainByKind(const std::wstring& kind, int32_t id);
  template <class Reader>
  int32_t ReadSetting(double area, dw::CAttributeName dw::solver::StormKeys::*setting, Reader read) const;

  CObjectManager* m_pStore = nullptr;
  bool m_bCheckedFitting = false;
  std::wstring m_strMainTag;
  std::wstring m_strSewageTag;
  std::unique_ptr<CPipeObject> m_pSewageMethod;
  std::unique_ptr<CRaitoSet> m_pSewageRatioSet;
  std::vector<std::wstring> m_rainTags;
  std::vector<std::unique_ptr<CQrMultiArea>> m_rainMethods;
  std::vector<std::unique_ptr<CRaitoSet>> m_rainRatioSets;
  std::vector<std::unique_ptr<CAreasupve>> m_areaVelocities;
  std::vector<std::unique_ptr<CQrrivertime>> m_riverTimes;
  std::wstring m_strCombiSewageTag;
  std::wstring m_strCombiRainTag;
  int32_t m_nTimeRoundMode = 0;
  double m_dTimeRoundUnit = 0.0;
  int32_t m_nTimeRoundUnitSec = 0;
  int32_t m_nQrRoundMode = 0;
  int32_t m_nQrRoundUnit = 0;
  int32_t m_nHaQrRound = 0;
};
