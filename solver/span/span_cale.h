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
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/kinds/record_classes.h"
#include "keeper/store/store_types.h"
#include "records/kinds/span.h"
#include "solver/span/route_cache.h"
#include "solver/span/route_records.h"

class CObjectManager;
class CErrOut;
class CSectionCale;
class CSpanCalcStyle;
namespace dw::solver {
class CUpstreamAreas;

// The calculation figures a column is rounded by: its digits ("<prefix>fig") and its way of
// rounding ("<prefix>mode").
struct RoundKeys {
  dw::CAttributeName fig;
  dw::CAttributeName mode;
};

// The keys of a rounding named in the code: Rounding<L"cfmanfig", L"cfmanmode">().
template <dw::CAttributeLiteral Fig, dw::CAttributeLiteral Mode>
const RoundKeys& Rounding() {
  static const RoundKeys keys{dw::AttrKey<Fig>(), dw::AttrKey<Mode>()};
  return keys;
}
}  // namespace dw::solver

class CSpanCale {
  // Reads the route's inflow and outflow lists and sums them as the members below do.
  friend class dw::solver::CUpstreamAreas;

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
  // lengths, the lower span, and the ids of the related records (area sets, inflows, outflows,
  // change points, crossings, house connections) that the set-up would otherwise ask the store
  // for span by span; the state set up is the same either way. The cache is read only during
  // this call.
  int32_t SpanCaleInit(CObjectManager* store, CErrOut* errOut, int32_t spanId, bool strict, bool report,
                       dw::solver::CRouteCache* cache = nullptr);
  // The set-up of a span read as the upstream span of the one being designed: the same state
  // as SpanCaleInit without strict checks and messages, and without the route's inflow,
  // outflow, change-point, crossing and house-connection lists, which nothing asks of an
  // upstream span (its sums, levels, section and flow method are read). The interceptor
  // inflows at its upper node are still resolved: that resolution writes their flows.
  int32_t SpanCaleInitUpstream(CObjectManager* store, CErrOut* errOut, int32_t spanId,
                               dw::solver::CRouteCache* cache = nullptr);
  // The light set-up for geometric queries: no method, area sets or inflow lists.
  int32_t SpanCaleInitGIL(CObjectManager* store, int32_t spanId);
  // A set-up for reading only (a table or an export of a calculated network): the inflows'
  // derived quantities ("icinq") stay as the calculation left them in the store.
  void SetStoreReadOnly(bool readOnly) { m_bStoreReadOnly = readOnly; }
  // (Re)builds the section record, shape record and calculator for the name; 1 or 0.
  int32_t SetSectionData(const std::wstring& sectionName);
  // Writes "spcalcflg" 1 and hands the span, route, web and node copies back; always 1.
  int32_t SpanCaleUpDate();
  // The same, and leaves to `upstream` (a state that was never set up) what its next
  // SpanCaleInitUpstream of this span would otherwise copy again from the store: the copies just
  // written over the stored records (span, route, web, nodes, cumulative area sets), the section
  // records and calculator, and a flow method whose check wrote nothing. That set-up takes them
  // over only for this span and store, and still reads the rest (project, area sets, figures,
  // interceptor inflows) from the store, so it sets up the same state; so long as nothing writes
  // those stored records in between, which the caller sees to. `upstream` gets nothing when a
  // copy found no stored record to go to, or the span's two nodes are one.
  int32_t SpanCaleUpDate(CSpanCale& upstream);
  // Whether the last set-up's check of the flow method rewrote method names in the store.
  bool RewroteStyleNames() const noexcept { return m_bStyleRewritten; }
  // Gives the span copy room for what a design writes into it: the copy shares the stored
  // record's storage until its first write, and a design then adds and lengthens values, each
  // growth copying the whole record again. Changes no attribute.
  void MakeRoomForDesign();
  void SpanCaleFree();
  bool IsLoaded() const noexcept { return m_pSpanRec != nullptr; }

  // After "Requires a larger cross section", a failed choice of the nominal diameter or a size
  // the velocity cannot be computed for: what the pipe classes of the span's selection list lack
  // that the design reads (a size with a flow area, wetted perimeter, roughness coefficient and
  // number of barrels for the span's formula; a fixed velocity above 0), each told once a run
  // with the message's id and kind. Nothing when the classes lack none of it.
  void TellCatalogueShortfalls(uint32_t messageId, int32_t kind);
  // The texts of TellCatalogueShortfalls, in the interface language.
  std::vector<std::wstring> CatalogueShortfalls() const;
  // Whether the span copy holds the attribute at all (whatever its value).
  bool HoldsSpCalc(dw::CAttributeName key) const { return m_pSpanRec && m_pSpanRec->IsSubAttribute(key); }

  // ---- inline members ----
  int32_t GetProjectID() const { return m_nProjectId; }
  int32_t GetCalcRouteID() const { return m_nRouteId; }
  int32_t GetClacWebID() const { return m_nWebId; }
  int32_t GetCalcSpanID() const { return m_nSpanId; }
  int32_t GetCalcSpanOerder() const { return m_nSpanNo; }
  int32_t GetRouteSpanNum() const { return m_nRouteSpanNum; }
  double GetThisRouteLength() const { return m_dRouteDistance; }
  const std::vector<int32_t>& GetRouteSpanIds() const { return RouteSpanIds(); }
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
  std::vector<CAreaInq*>* GetAreaInq() { return m_lstAreaInq.get(); }
  std::vector<CAreaOutq*>* GetAreaOutq() { return m_lstAreaOutq.get(); }
  std::vector<CFixInq*>* GetlstFixInq() { return m_lstFixInq.get(); }
  std::vector<CIcpInq*>* GetlstIcpInq() { return m_lstIcpInq.get(); }
  std::vector<CMountInq*>* GetlstMountInq() { return m_lstMountInq.get(); }
  std::vector<COutq*>* GetlstOutq() { return m_lstOutq.get(); }
  // The route's lists of crossings and laterals are shared by the set-ups of its spans: read only.
  const std::list<CPipeObject*>* GetlstInters() const { return m_lstInters.get(); }
  std::list<CPipeObject*>* GetlstIntersSpan() { return &m_lstIntersSpan; }
  const std::list<CIntPos*>* GetlstInterPos() const { return m_lstInterPos.get(); }
  std::list<CIntPos*>* GetlstInterPosSpan() { return &m_lstInterPosSpan; }
  std::vector<CGlChange*>* GetlstGlChange() { return m_lstGlChange.get(); }
  std::vector<CGlChange*>* GetlstGlChangeSpan() { return &m_lstGlChangeSpan; }
  const std::list<CLateral*>* GetlstLateral() const { return m_lstLateral.get(); }
  std::list<CLateral*>* GetlstLateralSpan() { return &m_lstLateralSpan; }
  int32_t GetRouteLen(double* length) const;
  int32_t GetClacFig(dw::CAttributeName key) const;
  int32_t GetClacFig(std::wstring_view key) const;

  // ---- record accessors (span_accessors.cpp); a missing attribute reads as 0 ----
  int32_t GetDisposaltype() const;
  int32_t GetInvPos() const;
  int32_t GetSeInvWay() const;
  int32_t GetEsInvWay() const;
  std::wstring GetRouteNum() const;
  // Whether the route's number is this text (an absent number reads as empty), without a copy.
  bool RouteNumIs(std::wstring_view number) const;
  int32_t GetRtglmode() const;
  double GetSpanLen() const;
  double GetNewgl() const;
  double GetOldgl() const;
  int32_t GetBreakFlg() const;
  void SetBreakFlg(int32_t flag);
  std::wstring GetSecRecName() const;
  // Whether the span names this section (an absent name reads as empty), without a copy of it.
  bool SecRecNameIs(std::wstring_view name) const;
  // Whether the span names a section (a non-empty "spsecrecname"), without copying the name.
  bool HasSecRecName() const;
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
  double GetSpCalcDouble(dw::CAttributeName key) const;  // any double attribute of the span copy
  double GetSpCalcDouble(std::wstring_view key) const;
  // The smallest, standard and largest gradient of the section as ratios, by the span's formula.
  double getSmin() const;
  double getSmax() const;
  double getSstd() const;

  // ---- further record accessors (inline: one attribute each; span_accessors.cpp for rules) ----
  // Web.
  int32_t GetStepPos() const { return WebInt(dw::AttrKey<L"steppos">()); }
  int32_t GetStepRoundFlg() const { return WebInt(dw::AttrKey<L"steproundupflg">()); }
  int32_t GetSUbSecStepinFlg() const { return WebInt(dw::AttrKey<L"subsecstepinflg">()); }
  int32_t GetMainSewerFlg() const { return WebInt(dw::AttrKey<L"mainsewerflg">()); }
  double GetMainSewerArea() const { return WebDouble(dw::AttrKey<L"mainsewerarea">()); }
  double GetMainSewerQr() const { return WebDouble(dw::AttrKey<L"mainsewerqr">()); }
  double GetMainSewerHouse() const { return WebDouble(dw::AttrKey<L"mainsewerhouse">()); }
  int32_t GetAidFlg() const { return WebInt(dw::AttrKey<L"aidflg">()); }
  int32_t GetAidInAreaFlg() const { return WebInt(dw::AttrKey<L"aidinareaflg">()); }
  double GetAidFai() const { return WebDouble(dw::AttrKey<L"aidfai">()); }
  double GetAidQr() const { return WebDouble(dw::AttrKey<L"aidqr">()); }
  double GetAidArea() const { return WebDouble(dw::AttrKey<L"aidarea">()); }
  int32_t GetDivSpanFlg() const { return WebInt(dw::AttrKey<L"divspanflg">()); }
  double GetDivSpanMaxLeng() const { return WebDouble(dw::AttrKey<L"divspanmaxleng">()); }
  int32_t GetStairsFlg() const { return WebInt(dw::AttrKey<L"stairsflg">()); }
  double GetStairsMaxStep() const { return WebDouble(dw::AttrKey<L"stairsmaxstep">()); }
  int32_t GetSubSecFlg() const { return WebInt(dw::AttrKey<L"wbsubsecflg">()); }
  double GetSubSecMax() const { return WebDouble(dw::AttrKey<L"wbsubsecmax">()); }
  int32_t GetRouteVroundFlg() const { return WebInt(dw::AttrKey<L"routevroundflg">()); }
  int32_t GetRouteSecFlg() const { return WebInt(dw::AttrKey<L"routesecflg">()); }
  int32_t GetRouteSlantFlg() const { return WebInt(dw::AttrKey<L"routeslant">()); }
  int32_t GetMholeTypeFlg() const { return WebInt(dw::AttrKey<L"mholetypeflg">()); }
  int32_t IsMholeDepth() const { return WebInt(dw::AttrKey<L"mholedepthflg">()); }
  int32_t IsMholeDepthTip() const { return WebInt(dw::AttrKey<L"mholedeptipflg">()); }
  int32_t GetAreaSetFlg() const { return WebInt(dw::AttrKey<L"wbareasetflg">()); }
  double getVMin() const { return WebDouble(dw::AttrKey<L"wbminv">()); }
  double GetWbMinV() const { return getVMin(); }
  double getVMax() const { return WebDouble(dw::AttrKey<L"wbmaxv">()); }
  double GetWbMaxV() const { return getVMax(); }
  double GetWbStdV() const { return WebDouble(dw::AttrKey<L"wbstdv">()); }
  double GetMaxCoverMain() const { return WebDouble(dw::AttrKey<L"wbmaxcovermain">()); }
  double GetMaxCoverSub() const { return WebDouble(dw::AttrKey<L"wbmaxcoversub">()); }
  int32_t GetPipebaseDefine() const { return WebInt(dw::AttrKey<L"pipebasedefine">()); }
  std::wstring GetWebname() const;
  // "wbpeneflg" only on a storm web; 0 on every other.
  int32_t GetWbpeneflg() const;
  // Read as text and converted as the C library's atoi does.
  int32_t GetCapatestflg() const;
  int32_t GetCoeffflg() const;
  int32_t GetKchflg() const;
  bool IsPressurePipeAvoiding() const;
  // Project.
  int32_t GetConvArea() const { return ProjectInt(dw::AttrKey<L"convareaflg">()); }
  double GetTimeStep() const { return ProjectDouble(dw::AttrKey<L"timestep">()); }
  double GetTimeStepCalc() const { return ProjectDouble(dw::AttrKey<L"timestepcalc">()); }
  int32_t GetPopuRoundBy() const { return ProjectInt(dw::AttrKey<L"popuroundby">()); }
  int32_t GetQrRoundBy() const { return ProjectInt(dw::AttrKey<L"qrroundby">()); }
  int32_t GetPerHaRound() const { return ProjectInt(dw::AttrKey<L"perharound">()); }
  int32_t GetHaRatioRound() const { return ProjectInt(dw::AttrKey<L"haratioround">()); }
  int32_t GetAreaRatioRound() const { return ProjectInt(dw::AttrKey<L"arearatioround">()); }
  int32_t GetAreaHaRound() const { return ProjectInt(dw::AttrKey<L"areaharound">()); }
  // Route.
  std::wstring GetRouteConnectNum() const;
  int32_t GetType() const { return RouteInt(dw::AttrKey<L"rttype">()); }
  void SetType(int32_t type) { m_pRouteRec->WriteSubAttributeInt(dw::AttrKey<L"rttype">(), type); }
  int32_t GetAttrib() const { return RouteInt(dw::AttrKey<L"rtattrib">()); }
  int32_t GetSpanFigFixFllg() const { return RouteInt(dw::AttrKey<L"spanfigfixflg">()); }
  int32_t GetStartMvFlg() const { return RouteInt(dw::AttrKey<L"mvwaflg">()); }
  double GetStartMvH() const { return RouteDouble(dw::AttrKey<L"stwalvl">()); }
  double GetRtpeneconi() const { return RouteDouble(dw::AttrKey<L"rtpeneconi">()); }
  double GetRtpeneconh() const { return RouteDouble(dw::AttrKey<L"rtpeneconh">()); }
  // Span.
  void SetSpanAttrib(int32_t v) { PutInt(dw::AttrKey<L"spattrib">(), v); }
  int32_t GetSplengthFix() const { return SpanInt(dw::AttrKey<L"splengthfix">()); }
  int32_t GetMinStepFixFlg() const { return SpanInt(dw::AttrKey<L"minstepfixflg">()); }
  double GetMinStep() const { return GetSpCalcDouble(dw::AttrKey<L"minstep">()); }
  double getSpanHighEndNewGl() const { return GetNewgl(); }
  double getSpanHighEndOldGl() const { return GetOldgl(); }
  void SetSlantFixFlg(int32_t v) { PutInt(dw::AttrKey<L"slantfixflg">(), v); }
  void SetFixUpperInv(int32_t v) { PutInt(dw::AttrKey<L"upperinvfixflg">(), v); }
  void SetFixLowerInv(int32_t v) { PutInt(dw::AttrKey<L"lowerinvfixflg">(), v); }
  double GetUpCentCover() const { return GetSpCalcDouble(dw::AttrKey<L"uppercentcover">()); }
  void SetUpCentCover(double v) { PutDouble(dw::AttrKey<L"uppercentcover">(), v); }
  void SetUpCentCover(double v, int32_t mode) { m_pSpanRec->WriteUPPERCENTCOVER(v, mode); }
  int32_t IsFixUpperCover() const { return SpanInt(dw::AttrKey<L"uppercoverfixflg">()); }
  void SetFixUpperCover(int32_t v) { PutInt(dw::AttrKey<L"uppercoverfixflg">(), v); }
  void SetFixUpperCover(int32_t v, int32_t mode) { m_pSpanRec->WriteUPPERCOVERFIXFLG(v, mode); }
  double GetLowCentCover() const { return GetSpCalcDouble(dw::AttrKey<L"lowercentcover">()); }
  void SetLowCentCover(double v) { PutDouble(dw::AttrKey<L"lowercentcover">(), v); }
  void SetLowCentCover(double v, int32_t mode, const CSpan* lowerSpan, const CNode* lowerNode) {
    m_pSpanRec->WriteLOWERCENTCOVER(v, mode, lowerSpan, lowerNode);
  }
  int32_t IsFixLowerCover() const { return SpanInt(dw::AttrKey<L"lowercoverfixflg">()); }
  void SetFixLowerCover(int32_t v) { PutInt(dw::AttrKey<L"lowercoverfixflg">(), v); }
  void SetFixLowerCover(int32_t v, int32_t mode) { m_pSpanRec->WriteLOWERCOVERFIXFLG(v, mode); }
  double GetUpCoverNew() const { return GetSpCalcDouble(dw::AttrKey<L"upcovernew">()); }
  void SetUpCoverNew(double v) { PutDouble(dw::AttrKey<L"upcovernew">(), v); }
  void SetUpCoverNew(double v, int32_t mode) { m_pSpanRec->WriteUPCOVERNEW(v, mode); }
  int32_t GetUpCoverNewFixFlg() const { return SpanInt(dw::AttrKey<L"upcovernewfixflg">()); }
  void SetUpCoverNewFixFlg(int32_t v) { PutInt(dw::AttrKey<L"upcovernewfixflg">(), v); }
  void SetUpCoverNewFixFlg(int32_t v, int32_t mode) { m_pSpanRec->WriteUPCOVERNEWFIXFLG(v, mode); }
  double GetLowCoverNew() const { return GetSpCalcDouble(dw::AttrKey<L"lowcovernew">()); }
  void SetLowCoverNew(double v) { PutDouble(dw::AttrKey<L"lowcovernew">(), v); }
  void SetLowCoverNew(double v, int32_t mode) { m_pSpanRec->WriteLOWCOVERNEW(v, mode); }
  int32_t GetLowCoverNewFixFlg() const { return SpanInt(dw::AttrKey<L"lowcovernewfixflg">()); }
  void SetLowCoverNewFixFlg(int32_t v) { PutInt(dw::AttrKey<L"lowcovernewfixflg">(), v); }
  void SetLowCoverNewFixFlg(int32_t v, int32_t mode) { m_pSpanRec->WriteLOWCOVERNEWFIXFLG(v, mode); }
  double GetUpCoverOld() const { return GetSpCalcDouble(dw::AttrKey<L"upcoverold">()); }
  void SetUpCoverOld(double v) { PutDouble(dw::AttrKey<L"upcoverold">(), v); }
  void SetUpCoverOld(double v, int32_t mode) { m_pSpanRec->WriteUPCOVEROLD(v, mode); }
  int32_t GetUpCoverOldFixFlg() const { return SpanInt(dw::AttrKey<L"upcoveroldfixflg">()); }
  void SetUpCoverOldFixFlg(int32_t v) { PutInt(dw::AttrKey<L"upcoveroldfixflg">(), v); }
  void SetUpCoverOldFixFlg(int32_t v, int32_t mode) { m_pSpanRec->WriteUPCOVEROLDFIXFLG(v, mode); }
  double GetLowCoverOld() const { return GetSpCalcDouble(dw::AttrKey<L"lowcoverold">()); }
  void SetLowCoverOld(double v) { PutDouble(dw::AttrKey<L"lowcoverold">(), v); }
  void SetLowCoverOld(double v, int32_t mode) { m_pSpanRec->WriteLOWCOVEROLD(v, mode); }
  int32_t GetLowCoverOldFixFlg() const { return SpanInt(dw::AttrKey<L"lowcoveroldfixflg">()); }
  void SetLowCoverOldFixFlg(int32_t v) { PutInt(dw::AttrKey<L"lowcoveroldfixflg">(), v); }
  void SetLowCoverOldFixFlg(int32_t v, int32_t mode) { m_pSpanRec->WriteLOWCOVEROLDFIXFLG(v, mode); }
  double GetSubSecFai() const { return GetSpCalcDouble(dw::AttrKey<L"subsecfai">()); }
  void SetSubSecFai(double v) { PutDouble(dw::AttrKey<L"subsecfai">(), v); }
  int32_t GetSubSecFaiFixFlg() const { return SpanInt(dw::AttrKey<L"subsecfaifixflg">()); }
  void SetSubSecFaiFixFlg(int32_t v) { PutInt(dw::AttrKey<L"subsecfaifixflg">(), v); }
  int32_t GetVelocType() const { return SpanInt(dw::AttrKey<L"spveloctype">()); }
  int32_t GetLastVelocType() const { return SpanInt(dw::AttrKey<L"splastvetype">()); }
  void SetLastVelocType(int32_t v) { PutInt(dw::AttrKey<L"splastvetype">(), v); }
  int32_t GetJointType() const { return SpanInt(dw::AttrKey<L"jointtype">()); }
  double GetWaterlebel() const { return GetSpCalcDouble(dw::AttrKey<L"spwaterlevel">()); }
  double GetMargin() const { return GetSpCalcDouble(dw::AttrKey<L"spmargin">()); }
  void SetMargin(double v) { PutDouble(dw::AttrKey<L"spmargin">(), v); }
  double GetSpMinCover() const { return GetSpCalcDouble(dw::AttrKey<L"spmincover">()); }
  double GetInMinus() const { return GetSpCalcDouble(dw::AttrKey<L"spinminus">()); }
  void SetInMinus(double v) { PutDouble(dw::AttrKey<L"spinminus">(), v); }
  int32_t GetInMinusFix() const { return SpanInt(dw::AttrKey<L"spinminusfix">()); }
  double GetOutMinus() const { return GetSpCalcDouble(dw::AttrKey<L"spoutminus">()); }
  void SetOutMinus(double v) { PutDouble(dw::AttrKey<L"spoutminus">(), v); }
  int32_t GetOutMinusFix() const { return SpanInt(dw::AttrKey<L"spoutminusfix">()); }
  double GetManT() const { return GetSpCalcDouble(dw::AttrKey<L"spmant">()); }
  void SetManT(double v) { PutDouble(dw::AttrKey<L"spmant">(), v); }
  void SetInManT(double v) { PutDouble(dw::AttrKey<L"spinmant">(), v); }
  void SetOutManT(double v) { PutDouble(dw::AttrKey<L"spoutmant">(), v); }
  double GetHareaT() const { return GetSpCalcDouble(dw::AttrKey<L"sphareat">()); }
  void SetHareaT(double v) { PutDouble(dw::AttrKey<L"sphareat">(), v); }
  double GetRareaR() const { return GetSpCalcDouble(dw::AttrKey<L"sprarear">()); }
  void SetRareaR(double v) { PutDouble(dw::AttrKey<L"sprarear">(), v); }
  double GetRareaS() const { return GetSpCalcDouble(dw::AttrKey<L"sprareas">()); }
  void SetRareaS(double v) { PutDouble(dw::AttrKey<L"sprareas">(), v); }
  double GetRHouse() const { return GetSpCalcDouble(dw::AttrKey<L"sprhouse">()); }
  void SetRHouse(double v) { PutDouble(dw::AttrKey<L"sprhouse">(), v); }
  double GetRareaRT() const { return GetSpCalcDouble(dw::AttrKey<L"sprareart">()); }
  void SetRareaRT(double v) { PutDouble(dw::AttrKey<L"sprareart">(), v); }
  double GetRareaST() const { return GetSpCalcDouble(dw::AttrKey<L"sprareast">()); }
  void SetRareaST(double v) { PutDouble(dw::AttrKey<L"sprareast">(), v); }
  double GetRHouseT() const { return GetSpCalcDouble(dw::AttrKey<L"sprhouset">()); }
  void SetRHouseT(double v) { PutDouble(dw::AttrKey<L"sprhouset">(), v); }
  double GetRINareaRT() const { return GetSpCalcDouble(dw::AttrKey<L"sprinareart">()); }
  void SetRINareaRT(double v) { PutDouble(dw::AttrKey<L"sprinareart">(), v); }
  double GetRINareaST() const { return GetSpCalcDouble(dw::AttrKey<L"sprinareast">()); }
  void SetRINareaST(double v) { PutDouble(dw::AttrKey<L"sprinareast">(), v); }
  double GetRINhouseT() const { return GetSpCalcDouble(dw::AttrKey<L"sprinhouset">()); }
  void SetRINhouseT(double v) { PutDouble(dw::AttrKey<L"sprinhouset">(), v); }
  double GetROUTareaRT() const { return GetSpCalcDouble(dw::AttrKey<L"sproutareart">()); }
  void SetROUTareaRT(double v) { PutDouble(dw::AttrKey<L"sproutareart">(), v); }
  double GetROUTareaST() const { return GetSpCalcDouble(dw::AttrKey<L"sproutareast">()); }
  void SetROUTareaST(double v) { PutDouble(dw::AttrKey<L"sproutareast">(), v); }
  double GetROUThouseT() const { return GetSpCalcDouble(dw::AttrKey<L"sprouthouset">()); }
  void SetROUThouseT(double v) { PutDouble(dw::AttrKey<L"sprouthouset">(), v); }
  double GetTimeT() const { return GetSpCalcDouble(dw::AttrKey<L"sptimet">()); }
  // Nothing unless 0 <= flag <= 3; a fixed time of flow keeps its value, flag and id still change.
  void SetTimeT(int32_t flag, int32_t id, double seconds);
  int32_t GetTimeTFix() const { return SpanInt(dw::AttrKey<L"sptimetfix">()); }
  int32_t GetTimeTFlg() const { return SpanInt(dw::AttrKey<L"sptimetflg">()); }
  void SetTimeTFlg(int32_t flag) {
    if (flag >= 0 && flag <= 3) PutInt(dw::AttrKey<L"sptimetflg">(), flag);
  }
  int32_t GetTimeTID() const { return SpanInt(dw::AttrKey<L"sptimetid">()); }
  void SetTimeTID(int32_t id) { PutInt(dw::AttrKey<L"sptimetid">(), id); }
  double GetTimeInRef() const { return GetSpCalcDouble(dw::AttrKey<L"sptimeinref">()); }
  void SetTimeInRef(double v) { PutDouble(dw::AttrKey<L"sptimeinref">(), v); }
  double GetSpVe() const { return GetSpCalcDouble(dw::AttrKey<L"spve">()); }
  void SetSpVe(double v) { PutDouble(dw::AttrKey<L"spve">(), v); }
  double GetQu() const { return GetSpCalcDouble(dw::AttrKey<L"spqu">()); }
  void SetQu(double v) { PutDouble(dw::AttrKey<L"spqu">(), v); }
  double GetQin() const { return GetSpCalcDouble(dw::AttrKey<L"spqin">()); }
  void SetQin(double v) { PutDouble(dw::AttrKey<L"spqin">(), v); }
  double GetIcpQin() const { return GetSpCalcDouble(dw::AttrKey<L"spicpqin">()); }
  void SetIcpQin(double v) { PutDouble(dw::AttrKey<L"spicpqin">(), v); }
  double GetQout() const { return GetSpCalcDouble(dw::AttrKey<L"spqout">()); }
  void SetQout(double v) { PutDouble(dw::AttrKey<L"spqout">(), v); }
  double GetLenT() const { return GetSpCalcDouble(dw::AttrKey<L"splent">()); }
  void SetLenT(double v) { PutDouble(dw::AttrKey<L"splent">(), v); }
  // "spqrall"; unless raw, a storm web with penetration flows ("wbpeneflg") takes them off.
  double GetQrAll(bool raw) const;
  void SetQrAll(double v) { PutDouble(dw::AttrKey<L"spqrall">(), v); }
  double GetQrAllT() const { return GetSpCalcDouble(dw::AttrKey<L"spqrallt">()); }
  void SetQrAllT(double v) { PutDouble(dw::AttrKey<L"spqrallt">(), v); }
  double GetQrR() const { return GetSpCalcDouble(dw::AttrKey<L"rainqrall">()); }
  void SetQrR(double v) { PutDouble(dw::AttrKey<L"rainqrall">(), v); }
  double GetQrS() const { return GetSpCalcDouble(dw::AttrKey<L"sewageqrall">()); }
  void SetQrS(double v) { PutDouble(dw::AttrKey<L"sewageqrall">(), v); }
  // Nodes: the upper node's accessors and their lower-node twins.
  std::wstring GetMholeCode() const;
  void SetMholeCode(const std::wstring& code);
  std::wstring GetLowerMholeCode() const;
  void SetLowerMholeCode(const std::wstring& code);
  std::wstring GetMholeNo() const;
  int32_t GetMholeType() const;
  std::wstring GetMholeStation() const;
  // "mholefixflg", always 0 (and rewritten 0) on a node without a manhole code.
  int32_t GetMholeFixFlg();
  void SetMholeFixFlg(int32_t flag);
  int32_t GetLowerMholeFixFlg();
  void SetLowerMholeFixFlg(int32_t flag);
  // Depth setters leave a node marked "vpdummy" alone.
  double GetMholeDepth() const;
  void SetMholeDepth(double depth);
  double GetMholeLowDepth() const;
  void SetMholeLowDepth(double depth);
  int32_t GetNdFixDepthFlg() const;
  int32_t GetLowNdFixDepthFlg() const;  // 0 without a lower node
  double GetOldMholeDepth() const;
  void SetOldMholeDepth(double depth);
  double GetOldMholeDepthLow() const;
  void SetOldMholeDepthLow(double depth);
  int32_t IsFixOldMholeDepth() const;
  int32_t IsFixOldMholeDepthLow() const;
  double GetUpPene() const;
  void SetUpPene(double v);
  double GetLowPene() const;
  void SetLowPene(double v);
  // Manhole catalogue through the nodes' "manholecode" (0 when the code names no manhole).
  double GetMHoleHeight() const;
  double GetMHoleLowHeight() const;
  int32_t GetMHoleStepfixFlg() const;
  // The drop to allow in the upper manhole, by section kind and the number of inflowing spans;
  // an empty two- or three-pipe value takes its family's single value, which is also stored.
  double GetMholeStep();
  // Section.
  int32_t GetSeType() const;
  double GetStdV() const;
  int32_t GetSecAttib() const;  // 0 without a section
  // Engine-supplied lists and inputs (not owned).
  std::list<CManHole*>* GetMholeRecList() const { return m_pMholeRecList; }
  void SetMholeRecList(std::list<CManHole*>* list) { m_pMholeRecList = list; }
  std::list<std::wstring>* GetMainSecList() const { return m_pMainSecList; }
  void SetMainSecList(std::list<std::wstring>* list) { m_pMainSecList = list; }
  // Sections loaded by name are taken from and kept in the share while it is set (a scan's); without
  // one each load copies the records.
  void SetSectionShare(dw::solver::CRouteCache::SectionShare* share) { m_pSectionShare = share; }
  std::list<std::wstring>* GetSubSecList() const { return m_pSubSecList; }
  void SetSubSecList(std::list<std::wstring>* list) { m_pSubSecList = list; }
  // Node id -> the spans ending at that node; the caller's, consulted before the store.
  using SpanMap = std::unordered_map<int32_t, std::list<int32_t>>;
  int32_t SetMapSpan(const SpanMap* map) {
    m_pMapSpan = map;
    return 1;
  }
  std::vector<std::unique_ptr<CAreaSet>>* GetAreaSet() { return m_pAreaSet.get(); }
  std::vector<std::unique_ptr<CAreatset>>* GetAreaTSet() { return m_pAreaTSet.get(); }
  void GetLowerObject(CObjectManager*, CSpan*& lowerSpan, CNode*& lowerNode) {
    lowerSpan = m_pLowerSpan;
    lowerNode = m_pLowerNodeRec.get();
  }
  void GetAreaInq(std::vector<CAreaInq*>& out) const { out.assign(m_lstAreaInq.begin(), m_lstAreaInq.end()); }
  void GetAreaOutq(std::vector<CAreaOutq*>& out) const { out.assign(m_lstAreaOutq.begin(), m_lstAreaOutq.end()); }
  void GetlstFixInq(std::vector<CFixInq*>& out) const { out.assign(m_lstFixInq.begin(), m_lstFixInq.end()); }
  void GetlstIcpInq(std::vector<CIcpInq*>& out) const { out.assign(m_lstIcpInq.begin(), m_lstIcpInq.end()); }
  void GetlstMountInq(std::vector<CMountInq*>& out) const { out.assign(m_lstMountInq.begin(), m_lstMountInq.end()); }
  void GetlstOutq(std::vector<COutq*>& out) const { out.assign(m_lstOutq.begin(), m_lstOutq.end()); }
  int32_t GetClacFigMode(const std::wstring& key) const { return GetClacFig(key); }

  // ---- heights, covers and matching (span_heights.cpp) ----
  // Covers from the inverts; a negative mode takes the route's "rtglmode". 1 written, 0 refused.
  int32_t setSpanHighCover(int32_t mode);
  int32_t setSpanLowCover(int32_t mode);
  bool setSpanHighCoverNew(int32_t flag);
  bool setSpanLowCoverNew(int32_t flag);
  bool setSpanHighCoverOld(int32_t flag);
  bool setSpanLowCoverOld(int32_t flag);
  // Inverts from the covers in force (ground of the route's "rtglmode"); 1 set, 0 refused.
  int32_t setSpanHighHeight();
  int32_t setSpanLowHeight();
  // Sets an invert unless it is fixed (or, at the upper end, held).
  int32_t setSpanHighHeight(double level);
  int32_t setSpanLowHeight(double level);
  bool matchSpanHeight(EDITITEM item, int32_t groundMode);
  int32_t matchHeight();
  int32_t moveSpanHeight(double difference);
  double JointHeightToBottom(double level);
  double JointHeightToBottomLower(double level);
  bool RoundAdjustGradient(int32_t direction, bool useColumnRounding);
  double get_RoundAdjustGradient(int32_t direction, double ratio) const;
  // Gradient from the two inverts over getCSpanLen; 0 when the gradient is fixed, may not change,
  // there is no section, or the length is not positive (message).
  int32_t setGradient();
  // Stores the ratio as "spslant" unless the gradient is fixed.
  int32_t setGradient(double ratio);
  // The length the gradient runs over: the pipe length with inverts at the pipe ends, else the span.
  double getCSpanLen() const;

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
  bool get_zengogl(double distance, int32_t kind, double& previousDistance, double& previousLevel,
                   double& nextDistance, double& nextLevel) const;
  double getSpanHighHeightLower(int32_t atPipeEnd) const;
  double getSpanHighTopHeight(int32_t atPipeEnd) const;
  double getSpanLowTopHeight(int32_t atPipeEnd) const;
  double getPipeExpDia() const;
  // Inner height of the next span's section from the catalogue; 0 without one (2331 when its
  // name is unknown).
  double getInnerHeightLower();
  double getJointHeight(CSpanCale* upper);
  double getJointHeightLower();
  bool IsMoveUpper() const;
  int32_t IsFixMinStepLower() const;
  int32_t IsHighCover() const;
  int32_t IsLowCover() const;
  double getMinCover() const;
  int32_t getSpanAveCover(double* out, int32_t groundKind, int32_t endsOnly, bool drawingRounding);
  int32_t getSpanAveDepth(double* out, int32_t groundKind, int32_t endsOnly, bool drawingRounding);
  int32_t getMinStep(double* out);
  int32_t getMinStepLower(double* out) const;
  double GetStep() const { return GetSpCalcDouble(dw::AttrKey<L"spstep">()); }
  void SetStep(double step) { PutDouble(dw::AttrKey<L"spstep">(), step); }
  double getUpperStep(int32_t kind, int32_t spanId) const;
  double getLowerStep(bool withMinimum);
  int32_t getSubPipeDrop(double* out);
  int32_t setSection(const std::wstring& sectionName);
  int32_t setupHighCoverToBottom();
  int32_t setupLowCoverToBottom();
  int32_t setupOpenBox();

  // ---- inflow, outflow, area and flow-method queries (span_inflows.cpp) ----
  double GetAreaAll() const;
  double GetHouseR() const;
  double GetHouseL() const;
  double GetHouseT() const;
  int32_t GetRouteAreaAll(double* out) const;
  int32_t GetRouteInArea(double* out) const;
  int32_t GetAllUpRouteInArea(double& out) const;
  int32_t GetAllUpSpanInArea(double& out);
  int32_t GetSpanInArea(double* out) const;
  int32_t GetSpanOutArea(double& out) const;
  int32_t GetRouteOutArea(double& out);
  int32_t GetAllUpRouteOutArea(double& out) const;
  int32_t GetAllUpSpanOutArea(double& out);
  int32_t IsAreaInq() const;
  int32_t IsAreaOutq() const;
  int32_t IsFixInq() const;
  int32_t IsOutq() const;
  int32_t IsIcpInq();
  double GetFixAllInq() const;
  double GetIcpAllInq();
  double GetAllOutq() const;
  double GetFixSpanAllInq() const;
  double GetIcpSpanAllInq();
  int32_t GetMountInqSize() const;
  double GetMtAreaAll() const;
  double GetMtArea(int32_t i) const;
  double GetMtLength(int32_t i) const;
  double GetMtSlant(int32_t i) const;
  double GetMtRainRatio(int32_t i) const;
  double GetMtLaterRatio(int32_t i) const;
  double GetAreaInqMaxTime(int32_t& id) const;
  double GetAreaInqMaxLen(int32_t& id) const;
  bool get_AinqMaxtimeData(int32_t& id, double& time, double& length) const;
  bool get_AinqMaxlenData(int32_t& id, double& time, double& length) const;
  bool get_AinqThisData(int32_t& id, double& time, double& length) const;
  int32_t get_Tlsetmode() const;
  double GetAreaInqLowInv() const;
  double GetFixInqLowInv() const;
  double GetAreaInqMaxWa(std::wstring* name);
  double GetFixInqMaxWa(std::wstring* name);
  double GetIcpInqLowInv();
  int32_t GetIcpInqLowInvSpan();
  double GetIcpInqMaxWa(std::wstring* name);
  int32_t AreaTInit();
  int32_t GetSvType();
  int32_t GetQrTimeIn(double* minutes);
  int32_t GetQrArrTime(int32_t* value);
  int32_t GetSvRatioBase(double* ratio);
  int32_t GetQrRatioBase(double* ratio);
  int32_t get_RouteVemode();

  // ---- related-object lists (span_lists.cpp) ----
  bool IsSpanIntpos(int32_t id) const;
  bool IsSpanLateral(int32_t id) const;
  bool SetIntPosInvSize(CIntPos* position);
  // Outer width W, height above the invert Hu, below it Hb, section record id, inner height Hi,
  // top and bottom thickness; false when the obstacle's section is unknown.
  bool GetIntersSize(const CInters* obstacle, double* w, double* hu, double* hb, int32_t* id, double* hi,
                     double* tt, double* tb) const;
  bool SetLateralInvSize(CLateral* lateral);
  bool GetLateralSize(const CLateral* lateral, double* w, double* hu, double* hb, int32_t* id, double* hi,
                      double* tt, double* tb) const;

  // ---- flows, velocity and water depth (span_hydraulics.cpp) ----
  // One unit of the last flow digit ("cfqrfig") when the project's "minqrset" asks for it, else 0.
  double getMinQr() const;
  // The span's velocity; a pressure pipe ("seattib" 1) always runs at its standard velocity.
  double getVe() const;
  void setVe(double velocity);
  // 1 + the section's capacity margin (percent) for new or existing routes; 0 without a section.
  double getSectRoomRatio() const;
  // Water area that carries the capacity under the span's velocity formula (all barrels).
  double getWaForQu() const;
  // Full-flow velocity at gradient I: 0, or the id of the reason it cannot be had (v = -1).
  int32_t VelocF(double gradient, double& velocity) const;
  // Actual (part-full) velocity by fixed-point iteration on the water area Q / V; with
  // flowFixed 0 the time of flow and the flows are recomputed in every round. 1 or 0.
  int32_t calcVj(double* velocity, double gradient, double seconds, int32_t flowFixed);
  int32_t calcVFullToVj(double* velocity);
  // Velocity at gradient I by the span's velocity type (full-flow, or part-full by calcVj); a
  // pressure pipe runs at its standard velocity.
  int32_t calcVeloc(double* velocity, double gradient, double seconds);
  // Velocity ("spve") and full-flow capacity ("spqu") at the stored gradient.
  int32_t setVQ(double seconds);
  // Raises the velocity by 5 % up to the web's "wbmaxv"; 1 or 0 (2424 at the maximum, 2425 on a
  // pressure pipe).
  int32_t IncreaseVelocity();
  int32_t calcWaterDepthAdd(double* depth, double area);
  // -1 failure, 0 the flow stays within the section, 2 it reaches or passes the full-flow depth.
  // A velocity of 0 gives depth 0 with warning 2634.
  int32_t calcWaterDepthOver(double* depth);
  // Writes the water depth (0 when it cannot be had) to "spvacnextinv".
  bool set_WaterDepth();
  int32_t get_LowerFixState() const;
  // Peak coefficient for a flow in m3/s by the stepped table; written to "spincrq2val".
  double cal_kch(double flow);
  double GetIncrq1val() const { return GetSpCalcDouble(dw::AttrKey<L"spincrq1val">()); }
  double GetIncrq2val() const { return GetSpCalcDouble(dw::AttrKey<L"spincrq2val">()); }
  // Storm infiltration of the span and of its upper manhole (0 unless a storm web asks for it).
  double cal_spanpene();
  double cal_nodepene();
  // Plain mean of the sets' rain ratios. An empty list has no mean: 0 and *defined false.
  double get_TanaveRRatio(const std::vector<const CAreaSet*>& sets, bool* defined = nullptr);
  // Time of flow of the span (written to the span copy).
  int32_t calcTimeT(double seconds);

  // ---- design flows (span_flows.cpp) ----
  double getSewagePerManSec() const;
  // Area-weighted rain ratio of the span's cumulative sets (sets that run off weigh in).
  int32_t getAverageRvRatioAreaT(double* ratio);
  int32_t getRainRatioForQr(double* ratio);
  // The flow method's runoff per hectare; a river time only when the method gives one.
  int32_t GetCQperHa(double area, double seconds, double length, double* qPerHa, double* riverTime, bool report);
  // Runoff per unit: type 0 per hectare x area, 1 ratio x area, 2 per hectare x ratio.
  int32_t getCQperUnit(double area, double seconds, double length, int32_t type, double* value);
  // Storm flow (part 0) or fixed flows added (part 1); sewage flow (part 0) or fixed flows (part 1).
  int32_t getQrR(double* flow, int32_t part);
  int32_t getQrS(double* flow, int32_t part);
  // Computes the storm, sewage, total and design flows and the storm infiltration of the span
  // and its upper manhole, and writes them; 1, or 0 with nothing written.
  int32_t setQrAll();
  int32_t setQRatio();
  // Inflow time at the top of the span in seconds; on a rational-method storm web a longer
  // overland time of a mountain inflow (Kerby) takes its place.
  int32_t getFinTime(double* seconds);
  // Kerby's overland flow time in minutes for length, retardance coefficient and slope.
  static double KerbyMinutes(double length, double retardance, double slope);

  // ---- what the design engine's scan and upstream totals read and write ----
  int32_t GetUpperNodeID() const { return m_nUpperNodeId; }
  double GetInManT() const { return GetSpCalcDouble(dw::AttrKey<L"spinmant">()); }

  // ---- manholes, construction bands, section information and design choices ----
  // (span_manholes.cpp, span_construction.cpp, span_section_info.cpp, span_design_choices.cpp)
  // Manholes. The choice mode of the node ("wbmhsmode" for fewer than two inflows, else
  // "wbmhmmode"): 0 by pipe size, 1 by depth, 10 by both.
  bool IsDefineFai() const;
  bool IsDefineDep() const;
  // The first catalogue type that passes the mode's tests at the upper (0) or lower node, else
  // the first type; empty only for an empty catalogue. Always true.
  bool SelectHoleType(int32_t lowerNode, std::wstring& code);
  // Reductions of the upper node's type: 1, or 0 with notice 2640 (blank or "0" code) or
  // warning 2316 (code not in the catalogue).
  int32_t GetMholeDat(double* inMinus, double* outMinus);
  // In-reduction of the lower node's type (the upper node's when the lower code is blank); silent.
  bool GetLowMholeDat(double* inMinus) const;
  // Sand-pit depth of the upper / lower node's type; 0 and the output untouched without one.
  int32_t GetMholePit(double* pit) const;
  int32_t GetLowMholePit(double* pit) const;
  // Chooses the manhole types and writes the reductions they cause; always 1. At the node where
  // the network ends the reduction is the end node's own.
  int32_t DefineHole(bool writeReductions);
  // Manhole depths from the ground and the lowest invert (the largest double: none known); the
  // end node's depth takes its own sand pit. Always 1.
  int32_t calcHoleDepth(double lowestInvert);
  // Step in the upper manhole for the other pipe's gradient g (a ratio), rounded by `which`.
  double getDropInHole(double otherGradient, int32_t which);
  // Warnings 2595, 2596, 2629, 2630 on fixed depths and outflow levels; always 0.
  int32_t afterchk();
  // Construction bands: the retaining wall, timbering and foundation numbers of the span, each
  // recorded as a new band text of the web; its id, or 0 when nothing was created.
  int32_t DefineRetain();
  int32_t DefineTimber();
  int32_t DefineFoundation(int32_t bySection);
  int32_t SetRetainNo(int32_t number);
  int32_t SetTimberNo(int32_t number);
  int32_t SetFoundNo(int32_t number);
  int32_t GetRetainMode() const { return WebInt(dw::AttrKey<L"wbretainmode">()); }
  int32_t GetTimberMode() const { return WebInt(dw::AttrKey<L"wbtimbermode">()); }
  int32_t GetRetainMaxNo() const { return WebInt(dw::AttrKey<L"wbretainmax">()); }
  int32_t GetTimberMaxNo() const { return WebInt(dw::AttrKey<L"wbtimbermax">()); }
  int32_t GetFounsecMaxNo() const { return WebInt(dw::AttrKey<L"wbfounsecmax">()); }
  int32_t GetFouncovMaxNo() const { return WebInt(dw::AttrKey<L"wbfouncovmax">()); }
  void SetExecuNo(int32_t number) { PutInt(dw::AttrKey<L"executionnum">(), number); }
  // Section information of a catalogue code: outer width (0 for pipe and egg), height above the
  // inside bottom, bottom thickness, shape record id, inner height, top and bottom thickness,
  // foundation and the header's "seattib". 0 done, -1 incomplete (dimensions may be filled),
  // 2331 unknown code. get_secinfo reports 2331 as an error and answers false for any failure.
  int32_t get_secinfo_noerror(const std::wstring& code, double* outerWidth, double* topHeight, double* bottomThick,
                              int32_t* shapeId, double* innerHeight, double* topThick, double* bottomThick2,
                              double* foundation, int32_t* attrib) const;
  bool get_secinfo(const std::wstring& code, double* outerWidth, double* topHeight, double* bottomThick,
                   int32_t* shapeId, double* innerHeight, double* topThick, double* bottomThick2, double* foundation,
                   int32_t* attrib);
  // The existing pipe of the span ("spsecrecnamesub" and its gradient and inverts). The
  // non-const forms report an unknown code; every size is 0 when the code cannot be resolved.
  double getSectDepthSub(int32_t roundUp);
  double getSectDepthSub(int32_t roundUp) const;
  double getSectUnderSub(int32_t roundUp);
  double getSubInnerHeight();
  double GetSubSlant() const { return GetSpCalcDouble(dw::AttrKey<L"spslantsub">()); }
  double getSpanSubHighHeight(int32_t atWall) const;
  double getSpanSubLowHeight(int32_t atWall) const;
  double GetUpCentCoverSub();
  double GetLowCentCoverSub();
  // Interference sizes of an obstacle or a span that a new pipe must clear; 0 (or one row and
  // column) for any other object.
  double get_interswidth(CPipeObject* object);
  double get_intershight(CPipeObject* object);
  int32_t get_intersrow(CPipeObject* object) const;
  int32_t get_interscol(CPipeObject* object) const;
  bool get_interssize(CPipeObject* object, double* outerWidth, double* topHeight, double* bottomThick,
                      int32_t* shapeId, double* innerHeight, double* topThick, double* bottomThick2);
  // Design choices. The route class from the web's main-route criterion (first span only).
  int32_t DefineMain();
  int32_t CheckSection();
  // The next section of the route class's list, or (fromUpstream) the largest fixed section of
  // the inflows that the list does not hold; 1 when one was set.
  int32_t setLargerSection(int32_t report, int32_t fromUpstream);
  int32_t DefineSub();
  int32_t DefineUpperSub();
  int32_t SetUpperInitSub();
  // Pieces by length (0: no division) and by the step to the next span.
  int32_t DivideSpans();
  int32_t DivideSpansForStep();

 protected:
  double get_SpanExDia(int32_t spanId) const;

 public:
  // ---- levels, water depths and conversions along the span ----
  bool SpanHeightAt(double distance, double* level);
  bool SpanHeightAt2(double distance, double* level);
  int32_t calcWaterDepth(double* depth);
  double VelocF(double gradient);
  double getWaforQu(const std::wstring& sectionName);  // the design water area of a named section
  // Converted areas and sizes of other spans (supplied with the flow conversions and section
  // information).
  int32_t convertAreaSet(const std::vector<const CAreaSet*>& sets, double* rain, double* sewage);
  int32_t convertAreaInSet(const dw::IdList& ids, double* rain, double* sewage);
  int32_t convertAreaOutSet(const dw::IdList& ids, double* rain, double* sewage);
  double getDropInHoleLower(double gradient, int32_t mode);
  int32_t get_UpperFixState();
  bool get_secinfo(const std::wstring& sectionName, double* w, double* hu, double* hb, int32_t* id, double* hi,
                   double* tt, double* tb) const;
  bool SpanHeightAtSub(double distance, double* level);
  // Area sums that hand their sets to the conversions above.
  int32_t GetRouteConvAreaAll(double* rain, double* sewage);
  int32_t GetRouteConvInArea(double* rain, double* sewage);
  int32_t GetRouteConvOutArea(double* rain, double* sewage);

  // ==== area sets, conversions, population, times of flow and levels along the span ====
  // (span_area_sets.cpp, span_conversions.cpp, span_population.cpp, span_times.cpp,
  // span_levels.cpp)
  using AreaTSetList = std::vector<std::unique_ptr<CAreatset>>;
  // One area set reduced to what the area rules read: its ratio-set number, area and households
  // (right + left). Outflow sets give the amounts they were able to take.
  struct AreaItem {
    int32_t number = 0;
    double area = 0.0;
    double houses = 0.0;
  };
  // Accumulation downstream into this span's cumulative sets (one set per ratio-set number):
  // an upstream span's cumulative sets; the area inflows entering at this span; the area
  // outflows leaving at it (each takes at most what the set holds; a shortage warns 2631 once).
  int32_t addAreaSetT(const AreaTSetList* sets);
  int32_t addAreaSetTAreaInq(const std::vector<CAreaInq*>* inflows);
  int32_t addAreaSetTAreaOutq(const std::vector<CAreaOutq*>* outflows);
  // Population by the sewage method (2 and 3 by area, 4 by households; others 0). `round` is the
  // rounding switch of the household method; the other variants always round.
  int32_t AreaSetToMen(const std::vector<const CAreaSet*>& sets, double* men, bool round);
  int32_t AreaSetToMen(const AreaTSetList* sets, double* men);
  int32_t InAreaSetToMen(const dw::IdList& inSetIds, double* men);
  int32_t OutAreaSetToMen(const dw::IdList& outSetIds, double* men);
  int32_t AreaSetToMenAreaInq(const std::vector<CAreaInq*>* inflows, double* men);
  int32_t AreaSetToMenAreaOutq(const std::vector<CAreaOutq*>* outflows, double* men);
  // Sewage term: area x the coefficient of kind 1-6 (sewage, population, persons per household,
  // business, groundwater, channel drainage).
  int32_t AreaSetToSQrArea(const std::vector<const CAreaSet*>& sets, int32_t kind, double* flow);
  int32_t AreaSetToSQrAreaT(const AreaTSetList* sets, int32_t kind, double* flow);
  // Sewage flow from the cumulative sets plus what this span adds (kept per ratio-set number in
  // the additions table, which SpanCaleUpDate adds to the sets' "atsqr").
  int32_t get_sqrTaddSration(double* flow);
  int32_t get_sqrTaddSrationCov(double* flow);
  int32_t get_sqrTaddPration(double* flow);
  int32_t get_sqrTaddPrationCov(double* flow);
  int32_t get_sqrTaddMration(double* flow);
  int32_t get_sqrTaddMrationCov(double* flow);
  const std::vector<double>& GetRatioSetSqr() const { return m_ratioSetSqr; }
  // Area sums; filter 0 every set, 1 sets with sewage coefficients, other sets that run off.
  double getSumOfArea(const std::vector<const CAreaSet*>& sets, int32_t filter);
  double getSumOfAreaT(const AreaTSetList* sets, int32_t filter);
  double getSumOfInArea(const dw::IdList& inSetIds, int32_t filter);
  double getSumOfOutArea(const dw::IdList& outSetIds, int32_t filter);
  double getHouse() const;
  std::vector<const CAreaSet*> OwnAreaSets() const;

  // Areas converted to the flow method's base ratio (rain side for storm and combined webs,
  // sewage side for every web but storm); households likewise on agricultural webs. Without a
  // list: this span's own sets, or the inflows / outflows / mountain inflows at this span.
  int32_t convertAreaSet(double* rain, double* sewage);
  int32_t convertAreaInSet(double* rain, double* sewage);
  int32_t convertAreaOutSet(double* rain, double* sewage);
  int32_t convertMountSet(double* rain);
  int32_t convertHouseSet(double* houses);
  int32_t convertHouseSet(const std::vector<const CAreaSet*>& sets, double* houses);
  int32_t convertHouseInSet(double* houses);
  int32_t convertHouseInSet(const dw::IdList& inSetIds, double* houses);
  int32_t convertHouseOutSet(double* houses);
  int32_t convertHouseOutSet(const dw::IdList& outSetIds, double* houses);
  // Area-weighted rain ratio (sets that run off weigh in) and sewage-side ratio of a key.
  int32_t getAverageRvRatioArea(const std::vector<const CAreaSet*>& sets, double* ratio);
  int32_t getAverageRvRatioAreaInq(const dw::IdList& inSetIds, double* ratio);
  int32_t getAverageRvRatioAreaOutq(const dw::IdList& outSetIds, double* ratio);
  double get_TanaveRRatioAreaInq(const dw::IdList& inSetIds, bool* defined = nullptr);
  double get_TanaveRRatioAreaOutq(const dw::IdList& outSetIds, bool* defined = nullptr);
  int32_t getAverageSvRatioArea(const std::vector<const CAreaSet*>& sets, double* ratio, const std::wstring& key);
  int32_t getAverageSvRatioAreaInq(const dw::IdList& inSetIds, double* ratio, const std::wstring& key);
  int32_t getAverageSvRatioAreaOutq(const dw::IdList& outSetIds, double* ratio, const std::wstring& key);

  // Population of the span's own sets, cumulative, and of inflows and outflows.
  int32_t getMenEach(double* men, bool round);
  int32_t getMenT(double* men);
  int32_t getInMenT(double* men);
  int32_t getOutMenT(double* men);
  int32_t getInMen(const std::vector<CAreaInq*>* inflows, double* men);
  int32_t getOutMen(const std::vector<CAreaOutq*>* outflows, double* men);
  // Assumed velocity for the time of flow, the velocity adopted for it, and the time of flow
  // along the span (seconds); 1 or 0.
  int32_t getSupposeVe(double* velocity);
  int32_t getVAv(double* velocity);
  int32_t getPathTime(double* seconds);
  // The smallest "spve", "spqu" and "spqrall" over the route's stored spans.
  int32_t getRouteVMin(double* value) const;
  int32_t getRouteQuMin(double* value) const;
  int32_t getRouteQrMin(double* value) const;
  // Gradient (ratio) at which the span runs at the velocity; step is the probe and the bound.
  int32_t calcVrev(double* gradient, double velocity, double seconds, double step);
  // The largest fixed time of flow ("sptimetfix") on the route; false when none is fixed.
  int32_t get_fixtimet(double& seconds) const;
  // Friction gradient (ratio) of the design flow at the full section by Manning.
  double MWCalcGradient();

  // Inverts from each other, ends from their fix state, the deepest ground-level change point,
  // the hydraulic grade line values and the infiltration totals.
  bool set_UpperHi(int32_t mode);
  int32_t set_LowerHi(int32_t mode);
  bool up_UpperHi();
  bool up_LowerHi();
  int32_t get_deepgl(int32_t& glId, int32_t useMinimum) const;
  double MWGetHigh() const { return GetSpCalcDouble(dw::AttrKey<L"mwhigh">()); }
  void MWSetHigh(double v) { PutDouble(dw::AttrKey<L"mwhigh">(), v); }
  double MWGetLow() const { return GetSpCalcDouble(dw::AttrKey<L"mwlow">()); }
  void MWSetLow(double v) { PutDouble(dw::AttrKey<L"mwlow">(), v); }
  double MWGetGradient() const { return GetSpCalcDouble(dw::AttrKey<L"mwgradient">()); }
  void MWSetGradient(double v) { PutDouble(dw::AttrKey<L"mwgradient">(), v); }
  int32_t MWGetFlowFlg() const { return SpanInt(dw::AttrKey<L"mwflowable">()); }
  void MWSetFlowFlg(int32_t v) { PutInt(dw::AttrKey<L"mwflowable">(), v); }
  int32_t GetMwCalcFlg() const { return SpanInt(dw::AttrKey<L"mwcalcflg">()); }
  void SetMwCalcFlg(int32_t v) { PutInt(dw::AttrKey<L"mwcalcflg">(), v); }
  double GetPene() const { return GetSpCalcDouble(dw::AttrKey<L"sppene">()); }
  void SetPene(double v) { PutDouble(dw::AttrKey<L"sppene">(), v); }
  double GetPeneT() const { return GetSpCalcDouble(dw::AttrKey<L"sppenet">()); }
  void SetPeneT(double v) { PutDouble(dw::AttrKey<L"sppenet">(), v); }
  void up_peneT();

 protected:
  // Largest (or length-weighted mean) velocity of the route, or the assumed velocity; the
  // number of the span it came from, 0 when the route is not designed yet, -1 on failure.
  int32_t get_RouteMaxVe(double* velocity);
  int32_t get_RouteAveVe(double* velocity);

 private:
  CRaitoSet* RatioSetOf(int32_t number) const;
  double RoundBy(double value, const dw::solver::RoundKeys& keys) const;
  static std::vector<AreaItem> ItemsOf(const std::vector<const CAreaSet*>& sets);
  static std::vector<AreaItem> ItemsOf(const AreaTSetList* sets);
  std::vector<AreaItem> InItemsOf(const dw::IdList& inSetIds) const;
  std::vector<AreaItem> OutItemsOf(const dw::IdList& outSetIds) const;
  // The in-area (out-area) set ids of the inflows (outflows) of the list at this span; false
  // when the store cannot list them.
  bool InSetIdsHere(const std::vector<CAreaInq*>& inflows, dw::IdList& ids) const;
  bool OutSetIdsHere(const std::vector<CAreaOutq*>& outflows, dw::IdList& ids) const;
  int32_t MenOfItems(const std::vector<AreaItem>& items, bool round, double* men);
  int32_t SewageTermOfItems(const std::vector<AreaItem>& items, int32_t kind, double* flow, bool keepZeroSum);
  double SumOfItems(const std::vector<AreaItem>& items, int32_t filter) const;
  // The additions table: cleared and sized to the largest cumulative ratio-set number; a number
  // outside it is skipped with 2384 when it would add anything.
  void ResetAdditions();
  void AddToTable(int32_t number, double value);
  double CumulativeWithAdditions() const;
  int32_t FirstCumulativeNumber() const;
  // Population per ratio-set number of the own sets and the inflows at this span, by area and
  // the population density, or by households and persons per household; false as the steps say.
  bool PopulationByNumber(bool byHouses, std::vector<std::pair<int32_t, double>>& population);
  int32_t AdditionsByPopulation(bool byHouses, double* flow);
  int32_t AdditionsConverted(int32_t which, double* flow);
  // The bases of the conversions: false after reporting when a needed base is missing, or is 0
  // while the project calculates with converted areas.
  bool ConversionBases(bool sewage, bool rain, double* sewageBase, double* rainBase);
  double SewageCoefficient(const CRaitoSet& ratios) const;
  int32_t ConvertItems(const std::vector<AreaItem>& items, bool roundTerms, double* rain, double* sewage);
  int32_t ConvertHouseItems(const std::vector<AreaItem>& items, bool roundTerms, double* houses);
  int32_t AverageRainOfItems(const std::vector<AreaItem>& items, double* ratio);
  double PlainMeanRainOfItems(const std::vector<AreaItem>& items, bool* defined);
  int32_t AverageSewageOfItems(const std::vector<AreaItem>& items, double* ratio, const std::wstring& key);
  int32_t RouteMinimum(const wchar_t* key, double* value) const;
  // The route velocity of the arrival-time mode 0 rule: 1 largest, 2 length-weighted mean.
  int32_t RouteVelocity(double* velocity, bool mean);
  // The velocity of the route by its velocity mode, with the notices of the adopted span.
  int32_t AdoptedRouteVelocity(double* velocity);
  // ==== end of the area, conversion, population, time and level group ====


 protected:
  // Message through the run's sink; nothing without one.
  void MakeMessage(const std::wstring& text, int32_t kind, uint32_t messageId);
  void MakeMessage(uint32_t messageId, int32_t kind);

  static double FRoundCol(double value, int32_t digits, int32_t mode);
  static double FRoundCol05(double value, int32_t mode, int32_t power);
  // Puts a calculator in place of the one the span's section gave, for checks that need one
  // behaving as no catalogue section does (a part-full iteration that never settles).
  void ReplaceSectionCale(std::unique_ptr<CSectionCale> cale);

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
    dw::CAttributeName spanNum;
    dw::CAttributeName inDist;
    dw::CAttributeName distDir;
    dw::CAttributeName spanId;
    dw::CAttributeName dist;
    std::optional<dw::CAttributeName> profileFlag;  // none: the record has none
    uint32_t badNumber, beyondSpan, beyondRoute;
  };
  // A refused placement leaves its message in `refusal`, to be said by the set-up of the span
  // it names (the route's first span for a point off the route, the point's own span for one
  // beyond that span's end): the placement depends on the route only.
  bool PlaceOnRoute(CPipeObject& record, const PlaceKeys& keys, dw::solver::PlacementRefusal& refusal);
  void SayRefusal(const dw::solver::PlacementRefusal& refusal, bool report);
  // An empty route-wide list, shared.
  template <class T>
  static std::shared_ptr<const std::list<T*>> NoRecords() {
    static const auto kNone = std::make_shared<const std::list<T*>>();
    return kNone;
  }
  // Places the group's records of the route once per route and cache, then takes up this span's
  // part in list order: says its refusals, sizes its records (`size`, when reporting) and hands
  // each one kept, with the object it stands for, to `keep`; `refused` gets those its sizing
  // refused that the route's lists hold.
  template <class T, class Find, class Beside, class Size, class Keep>
  std::shared_ptr<dw::solver::RoutePlacements<T>> PlaceOnRoutesSpans(dw::solver::CRouteCache::Related group,
                                                                     const PlaceKeys& keys, Find find, Beside beside,
                                                                     Size size, Keep keep, bool report,
                                                                     std::vector<const T*>& refused);
  template <class T, class Getter>
  void ListBySpanNumber(dw::solver::RouteRecords<T>& list, dw::solver::CRouteCache::Related group, Getter find,
                        dw::CAttributeName numberKey, dw::CAttributeName idKey, uint32_t message, bool report);
  // The route's resolution of the group from the set-up's route cache, or a fresh one (kept in
  // the cache when there is one).
  template <class R, class Make>
  std::shared_ptr<R> RouteResolution(dw::solver::CRouteCache::Related group, Make make);
  // The records of the route list that lie on this span by their span-number attribute: the
  // list's part for the span's number when the list is this span's own route list, else those
  // of the list whose attribute names the span's number (a caller's own list).
  template <class T>
  std::vector<T*> OnThisSpanOf(const dw::solver::RouteRecords<T>& own, const std::vector<T*>& list,
                               dw::CAttributeName key) const {
    const int32_t number = SpanInt(dw::AttrKey<L"spno">());
    if (&list == own.get()) {
      const auto part = own.At(number);
      return std::vector<T*>(part.begin(), part.end());
    }
    std::vector<T*> found;
    for (T* record : list)
      if (record->GetSubAttributeInt(key, 0) == number) found.push_back(record);
    return found;
  }
  const std::vector<int32_t>& RouteSpanIds() const {
    static const std::vector<int32_t> kNone;
    return m_routeOrder ? m_routeOrder->spanIds : kNone;
  }
  const std::vector<double>& RouteSpanLengths() const {
    static const std::vector<double> kNone;
    return m_routeOrder ? m_routeOrder->lengths : kNone;
  }
  // The part of the span's route list on this span by the span-number attribute.
  template <class T>
  std::span<T* const> OwnPart(const dw::solver::RouteRecords<T>& list) const {
    return list.At(SpanInt(dw::AttrKey<L"spno">()));
  }
  // The object a crossing position of this route crosses: an obstacle, or a span of another route.
  CPipeObject* CrossedObject(const CIntPos& position) const;
  int32_t BindCommon(CObjectManager* store, int32_t spanId, dw::solver::CRouteCache* cache);
  // Whether this state holds what an update handed over for that span of that store.
  bool HandedOverFor(const CObjectManager* store, int32_t spanId) const;
  void DropHandedOver();
  // SpanCaleInit's steps; `routeLists` off leaves out the lists SpanCaleInitUpstream leaves out.
  int32_t InitState(CObjectManager* store, CErrOut* errOut, int32_t spanId, bool strict, bool report,
                    dw::solver::CRouteCache* cache, bool routeLists);
  // The ids of the group's records for the key: from the set-up's route cache when it holds one,
  // else from the store's list. False when there are none (the list is then left empty).
  bool RelatedIds(dw::solver::CRouteCache::Related group, int32_t key, dw::IdList& ids) const;
  // The web of the node and whether the node is a flow end of the web, by the cache or the store.
  bool IsFlowEndOfItsWeb(int32_t nodeId) const;
  const CPipeObject* LowerShapeSpanRecord() const { return m_pLowerSpan; }
  // Attribute reads and writes of the records the state holds, by name handle (AttrKey).
  int32_t WebInt(dw::CAttributeName key) const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(key, 0) : 0; }
  double WebDouble(dw::CAttributeName key) const { return m_pWebRec ? m_pWebRec->GetSubAttributeDouble(key, 0.0) : 0.0; }
  int32_t ProjectInt(dw::CAttributeName key) const {
    return m_pProjectRec ? m_pProjectRec->GetSubAttributeInt(key, 0) : 0;
  }
  double ProjectDouble(dw::CAttributeName key) const {
    return m_pProjectRec ? m_pProjectRec->GetSubAttributeDouble(key, 0.0) : 0.0;
  }
  int32_t RouteInt(dw::CAttributeName key) const { return m_pRouteRec ? m_pRouteRec->GetSubAttributeInt(key, 0) : 0; }
  double RouteDouble(dw::CAttributeName key) const {
    return m_pRouteRec ? m_pRouteRec->GetSubAttributeDouble(key, 0.0) : 0.0;
  }
  int32_t SpanInt(dw::CAttributeName key) const { return m_pSpanRec ? m_pSpanRec->GetSubAttributeInt(key, 0) : 0; }
  void PutInt(dw::CAttributeName key, int32_t v) { m_pSpanRec->WriteSubAttributeInt(key, v); }
  void PutDouble(dw::CAttributeName key, double v) { m_pSpanRec->WriteSubAttributeDouble(key, v, 13); }
  // The stored manhole that the node's "manholecode" names, or null.
  CManHole* ManholeOf(const CPipeObject* node) const;
  // The spans flowing into this span at its upper node: from the engine's map when it holds any
  // (it holds the whole web), else from the store.
  bool InflowSpans(dw::IdList& ids) const;
  // The step of the manhole for a span of the section kind, n inflows, first-of-route or not.
  static double ChooseManholeStep(CManHole& hole, int32_t seType, size_t inflows, bool firstOfRoute, bool fill);
  int32_t AverageAlongSpan(double* out, bool cover, int32_t groundKind, int32_t endsOnly, bool drawingRounding);
  double SumInflowAreas(const dw::IdList& areaInqIds, bool allMustHaveSets, bool* complete) const;
  double SumOutflowAreas(const dw::IdList& areaOutqIds, bool allMustHaveSets, bool* complete) const;
  double MaxAreaInq(int32_t& id, dw::CAttributeName key) const;
  // Height rules on one end: the cover from the ground of the mode (0 planned, else existing).
  double CoverAt(bool upper, bool existing) const;
  double LowerEndGl(bool existing) const { return existing ? getSpanLowEndOldGl() : getSpanLowEndNewGl(); }
  // The cover of one ground and, unless fixed, the other; the cover in force too when asked.
  bool WriteGroundCovers(bool upper, bool existing, bool inForce);
  void LowerFromUpper();
  void UpperFromLower();
  // Sewage flow of the area sets by the method name (the sets' sewage terms and additions).
  int32_t SewageFlowOfSets(const std::wstring& method, double* flow);

  CObjectManager* m_pObjectManager = nullptr;
  CErrOut* m_pErrOut = nullptr;
  dw::solver::CRouteCache* m_pRouteCache = nullptr;  // the scan's, during SpanCaleInit only
  int32_t m_nProjectId = 0;
  std::shared_ptr<const CProject> m_pProjectRec;  // a scan's set-ups share one copy (its cache)
  int32_t m_nCalcFigId = 0;
  // Shared with the scan's route cache and the other spans of the web: read only.
  std::shared_ptr<const CCalcfig> m_pCalcFigRec;
  int32_t m_nSpanId = 0;
  std::unique_ptr<CSpan> m_pSpanRec;
  int32_t m_nSpanNo = 0;
  double m_dRouteDistance = 0.0;
  double m_dUpRainQr = 0.0;
  int32_t m_nRouteId = 0;
  std::unique_ptr<CRoute> m_pRouteRec;
  int32_t m_nRouteSpanNum = 0;
  // The route's order, shared with the scan's route cache when the set-up had one.
  std::shared_ptr<const dw::solver::CRouteCache::RouteOrder> m_routeOrder;
  int32_t m_nWebId = 0;
  std::unique_ptr<CWeb> m_pWebRec;
  int32_t m_nEndNodeId = 0;
  int32_t m_nUpperNodeId = 0;
  std::unique_ptr<CNode> m_pUpperNodeRec;
  int32_t m_nLowerNodeId = 0;
  std::unique_ptr<CNode> m_pLowerNodeRec;
  CSpan* m_pLowerSpan = nullptr;  // stored, not owned
  // Shared with the scan's copies of the sections (CRouteCache::Sections) where it hands them.
  std::shared_ptr<CSection> m_pSectionRec;
  std::shared_ptr<CPipeObject> m_pShapeRec;
  std::wstring m_strShapeKind;
  std::shared_ptr<CSectionCale> m_pSectionCale;
  dw::solver::CRouteCache::SectionShare* m_pSectionShare = nullptr;
  // Shared with the scan's route cache and the other spans of the web naming the same method.
  std::shared_ptr<CSpanCalcStyle> m_pCalcStyle;
  std::unique_ptr<std::vector<std::unique_ptr<CAreaSet>>> m_pAreaSet;
  std::unique_ptr<std::vector<std::unique_ptr<CAreatset>>> m_pAreaTSet;
  std::vector<double> m_ratioSetSqr;
  dw::solver::RouteRecords<CAreaInq> m_lstAreaInq;
  dw::solver::RouteRecords<CAreaOutq> m_lstAreaOutq;
  dw::solver::RouteRecords<CFixInq> m_lstFixInq;
  dw::solver::RouteRecords<CIcpInq> m_lstIcpInq;
  dw::solver::RouteRecords<CMountInq> m_lstMountInq;
  dw::solver::RouteRecords<COutq> m_lstOutq;
  std::shared_ptr<const std::list<CPipeObject*>> m_lstInters = NoRecords<CPipeObject>();
  std::list<CPipeObject*> m_lstIntersSpan;
  std::shared_ptr<const std::list<CIntPos*>> m_lstInterPos = NoRecords<CIntPos>();
  std::list<CIntPos*> m_lstInterPosSpan;
  dw::solver::RouteRecords<CGlChange> m_lstGlChange;
  std::vector<CGlChange*> m_lstGlChangeSpan;  // keeps its room from one set-up to the next
  std::shared_ptr<const std::list<CLateral*>> m_lstLateral = NoRecords<CLateral>();
  std::list<CLateral*> m_lstLateralSpan;
  int32_t m_nCantChangeSect = 0;
  int32_t m_nCantChangeGradient = 0;
  bool m_bUpperInvHeld = false;
  bool m_bStoreReadOnly = false;
  // SpanCaleUpDate(upstream) left its copies here for the set-up of m_nSpanId (see there).
  bool m_bHandedOver = false;
  // The name the section records and calculator were built from by SetSectionData, and that
  // calculator: a state holding another (a replaced one) or none hands no section over.
  std::wstring m_strSectionDataName;
  const CSectionCale* m_pSectionDataCale = nullptr;
  // The flow method's check at the set-up: it found the method fitting (and wrote nothing), or it
  // rewrote the method names of stored spans.
  bool m_bStyleFits = false;
  bool m_bStyleRewritten = false;
  std::list<CManHole*>* m_pMholeRecList = nullptr;
  std::list<std::wstring>* m_pMainSecList = nullptr;
  std::list<std::wstring>* m_pSubSecList = nullptr;
  const SpanMap* m_pMapSpan = nullptr;
};
