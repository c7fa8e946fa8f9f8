#pragma once
// CSpanCale: the calculation state of one span. SpanCaleInit binds it to the store and a span:
// private copies of the project, web, route, span, both nodes, section, shape and calculation
// digits; the section calculator; the span's flow method (disposal types below 4); and lists of
// the route's related records (stored records, resolved against the route's span order).
// Accessors read and write the copies; nothing reaches the store until SpanCaleUpDate hands
// them back, except what the method check and the list builders write into stored records.
// Readers end with SpanCaleFree; it is safe at any time and repeatedly.
//
// Units: levels, lengths, covers in metres; "spslant" in per mille, every gradient the rules
// handle a ratio (per mille / 1000).
//
// Rounding rules (u = 10^-digits, or 1 for digits <= 0):
//   column   FRoundCol(v, d, mode) = floor((v + u * add[mode]) / u) * u, add 0.5001 / 0.0001 /
//            0.9999 for modes 0 half up / 1 cut / 2 up; other modes leave v
//   level    RoundHeight(h, mode)  = floor(h * 1000 + add[mode]) / 1000
//   drop     calcDrop(d, way)      = floor(d * 1000 + c[way]) / 1000, c 0.5001 / 0.9999 / 0.0001 /
//            0.4999 for the web's ways 0-3 ("seinvway" downstream, "esinvway" upstream)
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

class CObjectManager;
class CErrOut;
class CSectionCale;
class CSpanCalcStyle;

namespace dw::solver {
class CRouteCache;
}

class CSpanCale {
 public:
  enum EDITITEM {
    EDIT_SLANT = 0,
    EDIT_UPPERINV = 1,
    EDIT_LOWERINV = 2,
    EDIT_UPCOVERNEW = 3,
    EDIT_LOWCOVERNEW = 4,
    EDIT_LENGTH = 5,
    EDIT_UPCOVEROLD = 6,
    EDIT_LOWCOVEROLD = 7,
  };

  CSpanCale();
  virtual ~CSpanCale();
  CSpanCale(const CSpanCale&) = delete;
  CSpanCale& operator=(const CSpanCale&) = delete;

  // ---- set-up, update and release (span_setup.cpp) ----
  // 1 loaded, 0 failed (what was bound stays bound until SpanCaleFree). `report` turns on the
  // list builders' checks and messages; `strict` makes a failed obstacle or house-connection
  // list fail the set-up. A route cache, when given, supplies the route's span order and
  // lengths so a scan over one route does not list them for every span.
  int32_t SpanCaleInit(CObjectManager* store, CErrOut* errOut, int32_t spanId, bool strict, bool report,
                       dw::solver::CRouteCache* cache = nullptr);
  // The light set-up for geometric queries: no method, area sets or inflow lists.
  int32_t SpanCaleInitGIL(CObjectManager* store, int32_t spanId);
  // (Re)builds the section record, shape record and calculator for the name; 1 or 0.
  int32_t SetSectionData(const std::wstring& sectionName);
  // Writes "spcalcflg" 1 and hands the span, route, web and node copies back; always 1.
  int32_t SpanCaleUpDate();
  void SpanCaleFree();
  bool IsLoaded() const noexcept { return m_pSpanRec != nullptr; }

  // ---- inline members ----
  int32_t GetProjectID() const { return m_nProjectId; }
  int32_t GetCalcRouteID() const { return m_nRouteId; }
  int32_t GetClacWebID() const { return m_nWebId; }
  int32_t GetCalcSpanID() const { return m_nSpanId; }
  int32_t GetCalcSpanOerder() const { return m_nSpanNo; }
  int32_t GetRouteSpanNum() const { return m_nRouteSpanNum; }
  double GetThisRouteLength() const { return m_dRouteDistance; }
  const std::vector<int32_t>& GetRouteSpanIds() const { return m_routeSpanIds; }
  int32_t GetEndNodeID() const { return m_nEndNodeId; }
  void SetEndNodeID(int32_t id) { m_nEndNodeId = id; }
  CSpanCalcStyle* GetCalcStyle() { return m_pCalcStyle.get(); }
  CSectionCale* GetSectionCale() { return m_pSectionCale.get(); }
  CSpan* GetLowerSpan() { return m_pLowerSpan; }
  void SetLowerSpan(CSpan* span) { m_pLowerSpan = span; }
  bool IsSetdanmen() const { return m_pSectionRec != nullptr; }
  double GetUpRainQr() const { return m_dUpRainQr; }
  void SetUpRainQr(double q) { m_dUpRainQr = q; }
  int32_t GetCantChangeSect() const { return m_nCantChangeSect; }
  void SetCantChangeSect(int32_t v) { m_nCantChangeSect = v; }
  int32_t GetCantChangeGradient() const;
  void SetCantChangeGradient(int32_t v) { m_nCantChangeGradient = v; }
  const std::wstring& GetShapeKind() const { return m_strShapeKind; }
  std::list<CAreaInq*>* GetAreaInq() { return &m_lstAreaInq; }
  std::list<CAreaOutq*>* GetAreaOutq() { return &m_lstAreaOutq; }
  std::list<CFixInq*>* GetlstFixInq() { return &m_lstFixInq; }
  std::list<CIcpInq*>* GetlstIcpInq() { return &m_lstIcpInq; }
  std::list<CMountInq*>* GetlstMountInq() { return &m_lstMountInq; }
  std::list<COutq*>* GetlstOutq() { return &m_lstOutq; }
  std::list<CPipeObject*>* GetlstInters() { return &m_lstInters; }
  std::list<CPipeObject*>* GetlstIntersSpan() { return &m_lstIntersSpan; }
  std::list<CIntPos*>* GetlstInterPos() { return &m_lstInterPos; }
  std::list<CIntPos*>* GetlstInterPosSpan() { return &m_lstInterPosSpan; }
  std::list<CGlChange*>* GetlstGlChange() { return &m_lstGlChange; }
  std::list<CGlChange*>* GetlstGlChangeSpan() { return &m_lstGlChangeSpan; }
  std::list<CLateral*>* GetlstLateral() { return &m_lstLateral; }
  std::list<CLateral*>* GetlstLateralSpan() { return &m_lstLateralSpan; }
  int32_t GetRouteLen(double* length) const;
  int32_t GetClacFig(const std::wstring& key) const;

  // ---- record accessors (span_accessors.cpp); a missing attribute reads as 0 ----
  int32_t GetDisposaltype() const;
  int32_t GetInvPos() const;
  int32_t GetSeInvWay() const;
  int32_t GetEsInvWay() const;
  std::wstring GetRouteNum() const;
  int32_t GetRtglmode() const;
  double GetSpanLen() const;
  double GetNewgl() const;
  double GetOldgl() const;
  int32_t GetBreakFlg() const;
  void SetBreakFlg(int32_t flag);
  std::wstring GetSecRecName() const;
  void SetSecRecName(const std::wstring& name);
  int32_t GetSecRecFixFlg();
  void SetSecRecFixFlg(int32_t flag);
  double GetSlant() const;
  void SetSlant(double perMille);
  int32_t GetSlantFixFlg() const;
  double GetUpperCentInv() const;
  void SetUpperCentInv(double level);
  double GetLowCentInv() const;
  void SetLowCentInv(double level);
  int32_t IsFixUpperInv() const;
  void UpFixUpperInv();
  int32_t IsFixLowerInv() const;
  int32_t GetSimType() const;
  int32_t GetCvType() const;
  double GetSpCalcDouble(const wchar_t* key) const;  // any double attribute of the span copy
  // The smallest, standard and largest gradient of the section as ratios, by the span's formula.
  double getSmin() const;
  double getSmax() const;
  double getSstd() const;

  // ---- rounding rules (span_rounding.cpp) ----
  double RoundHeight(double level, int32_t mode) const;
  double RoundTime(double seconds, int32_t mode, double unitMinutes);
  int32_t ConvergeValueMinToMax(double value, double minimum, double maximum, double& result) const;
  int32_t GetRoundGradient(double* result);
  int32_t RoundGradient();
  double GetGradientCfslmode4(double ratio, int32_t direction);
  double GetGradientCfslmode5(double ratio, int32_t direction) const;
  double GetGradientCfslmodeOther(double ratio, int32_t mode) const;
  // The gradient stepped to the table step s: down floors, up ceils, each with a band of
  // 0.005 s, then kept inside [minimum, maximum] on the step grid.
  static double StepGradient(double ratio, double step, bool down, double minimum, double maximum);
  // The step of the hydraulic rule for the error measure e.
  static double GradientStepFor(double e);

  // ---- span geometry (span_geometry.cpp) ----
  double calcDrop(double drop, int32_t way) const;
  double calcDropOfPipe(int32_t way) const;
  double getPipeLen() const;
  double getGradient() const;
  int32_t getSpanGlPt(int32_t kind, double distance, int32_t filter, double* level, int32_t fromUpper,
                      double tolerance) const;
  int32_t getSpanNewGlPt(double distance, int32_t filter, double* level, int32_t fromUpper, double tolerance) const {
    return getSpanGlPt(0, distance, filter, level, fromUpper, tolerance);
  }
  int32_t getSpanOldGlPt(double distance, int32_t filter, double* level, int32_t fromUpper, double tolerance) const {
    return getSpanGlPt(1, distance, filter, level, fromUpper, tolerance);
  }
  double getSpanLowEndNewGl() const;
  double getSpanLowEndOldGl() const;
  double getSpanHighHeight(int32_t atPipeEnd) const;
  double getSpanLowHeight(int32_t atPipeEnd) const;
  double getSectDepth(int32_t roundUp) const;
  double getSectUnder(int32_t roundUp) const;
  double getSectUnder2(int32_t roundUp) const;
  double getInnerHeight() const;
  int32_t IsEqFixHigh() const;
  int32_t IsEqFixLow() const;
  int32_t IsEqFixGradient() const;
  int32_t getRouteMinGradient(double* result, bool sub) const;
  int32_t getRouteMaxGradient(double* result, bool sub) const;
  int32_t getRouteAveGradient(double* result, int32_t mode, bool sub) const;
  double getTotalDrop() const;

  // ---- related-object lists (span_lists.cpp) ----
  bool IsSpanIntpos(int32_t id) const;
  bool IsSpanLateral(int32_t id) const;

  // ---- supplied by the design engine (not yet built; see span_engine_pending.cpp) ----
  // Each throws dw::solver::CNotYetAvailable until the engine supplies it.
  bool SpanHeightAt(double distance, double* level);
  bool SpanHeightAt2(double distance, double* level);
  int32_t calcWaterDepth(double* depth);
  double VelocF(double gradient);
  double getWaforQu(double flow);
  double GetConvArea(double area);

 protected:
  // Message through the run's sink; nothing without one.
  void MakeMessage(const std::wstring& text, int32_t kind, uint32_t messageId);
  void MakeMessage(uint32_t messageId, int32_t kind);

  static double FRoundCol(double value, int32_t digits, int32_t mode);
  static double FRoundCol05(double value, int32_t mode, int32_t power);

  // ---- list builders (span_lists.cpp) ----
  bool set_RouteLengNum(dw::solver::CRouteCache* cache);
  void set_lstAreaInq(bool report);
  void set_lstAreaOutq(bool report);
  void set_lstFixInq(bool report);
  void set_lstIcpInq(bool report);
  void set_lstMountInq(bool report);
  void set_lstOutq(bool report);
  void set_lstGlChange(bool report);
  bool set_lstIntersDat(bool report);
  bool set_lstLateral(bool report);

 private:
  // Places a record on the route by span number k, input distance and direction; writes the
  // span id and distance keys. False when the point lies off the route (span id "0" written).
  struct PlaceKeys {
    const wchar_t* spanNum;
    const wchar_t* inDist;
    const wchar_t* distDir;
    const wchar_t* spanId;
    const wchar_t* dist;
    const wchar_t* profileFlag;  // null: the record has none
    uint32_t badNumber, beyondSpan, beyondRoute;
  };
  bool PlaceOnRoute(CPipeObject& record, const PlaceKeys& keys, bool report);
  template <class T, class Getter>
  void ListBySpanNumber(std::list<T*>& list, Getter ids, const wchar_t* numberKey, const wchar_t* idKey,
                        uint32_t message, bool report);
  void ClearLists();
  int32_t BindCommon(CObjectManager* store, int32_t spanId, dw::solver::CRouteCache* cache);
  const CPipeObject* LowerShapeSpanRecord() const { return m_pLowerSpan; }

  CObjectManager* m_pObjectManager = nullptr;
  CErrOut* m_pErrOut = nullptr;
  int32_t m_nProjectId = 0;
  std::unique_ptr<CProject> m_pProjectRec;
  int32_t m_nCalcFigId = 0;
  std::unique_ptr<CCalcfig> m_pCalcFigRec;
  int32_t m_nSpanId = 0;
  std::unique_ptr<CSpan> m_pSpanRec;
  int32_t m_nSpanNo = 0;
  double m_dRouteDistance = 0.0;
  double m_dUpRainQr = 0.0;
  int32_t m_nRouteId = 0;
  std::unique_ptr<CRoute> m_pRouteRec;
  int32_t m_nRouteSpanNum = 0;
  std::vector<int32_t> m_routeSpanIds;
  std::vector<double> m_routeSpanLengths;  // "splength" of each span of m_routeSpanIds
  int32_t m_nWebId = 0;
  std::unique_ptr<CWeb> m_pWebRec;
  int32_t m_nEndNodeId = 0;
  int32_t m_nUpperNodeId = 0;
  std::unique_ptr<CNode> m_pUpperNodeRec;
  int32_t m_nLowerNodeId = 0;
  std::unique_ptr<CNode> m_pLowerNodeRec;
  CSpan* m_pLowerSpan = nullptr;  // stored, not owned
  std::unique_ptr<CSection> m_pSectionRec;
  std::unique_ptr<CPipeObject> m_pShapeRec;
  std::wstring m_strShapeKind;
  std::unique_ptr<CSectionCale> m_pSectionCale;
  std::unique_ptr<CSpanCalcStyle> m_pCalcStyle;
  std::unique_ptr<std::vector<std::unique_ptr<CAreaSet>>> m_pAreaSet;
  std::unique_ptr<std::vector<std::unique_ptr<CAreatset>>> m_pAreaTSet;
  std::vector<double> m_ratioSetSqr;
  std::list<CAreaInq*> m_lstAreaInq;
  std::list<CAreaOutq*> m_lstAreaOutq;
  std::list<CFixInq*> m_lstFixInq;
  std::list<CIcpInq*> m_lstIcpInq;
  std::list<CMountInq*> m_lstMountInq;
  std::list<COutq*> m_lstOutq;
  std::list<CPipeObject*> m_lstInters;
  std::list<CPipeObject*> m_lstIntersSpan;
  std::list<CIntPos*> m_lstInterPos;
  std::list<CIntPos*> m_lstInterPosSpan;
  std::list<CGlChange*> m_lstGlChange;
  std::list<CGlChange*> m_lstGlChangeSpan;
  std::list<CLateral*> m_lstLateral;
  std::list<CLateral*> m_lstLateralSpan;
  int32_t m_nCantChangeSect = 0;
  int32_t m_nCantChangeGradient = 0;
  bool m_bUpperInvHeld = false;
};
