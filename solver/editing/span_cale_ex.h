#pragma once
// CSpanCaleEx: the editing engine's span object. It binds one span to its records (project,
// web, route, span, both nodes), its section (catalogue record, section record and the section
// calculator of dwxsect) and its flow calculation method. Unlike the span calculation state
// (CSpanCale), it keeps no copies: every getter reads the store's own record and every setter
// writes it at once (doubles with 13 decimals), so holding one edits the store directly; the
// caller's transaction makes that undoable. A missing attribute reads as 0.
//
// Section figures (metres): getSectDepth = inner height + top wall, getSectUnder = foundation +
// bottom wall; rounded up to the millimetre on request: floor(v * 1000 + 0.9999) / 1000.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"
#include "solver/editing/calc_style.h"

class CObjectManager;
class CProSimCommon;
class CSectionCale;

class CSpanCaleEx {
 public:
  CSpanCaleEx();
  virtual ~CSpanCaleEx();
  CSpanCaleEx(const CSpanCaleEx&) = delete;
  CSpanCaleEx& operator=(const CSpanCaleEx&) = delete;

  // Binds the object to the span for the run's common data. False (nothing reported) when the
  // store has no project, the span, its route, web or a node is missing, the span's section
  // cannot be bound, its method cannot be loaded, or it has no area set. A failed binding
  // leaves the object unusable until the next successful one.
  bool SpanCaleInit(CProSimCommon* common, int32_t spanId);
  bool IsSectionSet() const noexcept { return m_pSectionCale != nullptr; }
  int32_t GetCalcSpanID() const noexcept { return m_nSpanId; }
  int32_t GetCalcUpperNodeID() const noexcept { return m_nUpperNodeId; }
  int32_t GetCalcLowerNodeID() const noexcept { return m_nLowerNodeId; }
  int32_t GetCalcRouteID() const noexcept { return m_nRouteId; }
  int32_t GetCalcWebID() const noexcept { return m_nWebId; }
  CSpan* GetSpanRecord() const noexcept { return m_pSpan; }
  CRoute* GetRouteRecord() const noexcept { return m_pRoute; }
  CWeb* GetWebRecord() const noexcept { return m_pWeb; }
  CNode* GetUpperNodeRecord() const noexcept { return m_pUpperNode; }
  CNode* GetLowerNodeRecord() const noexcept { return m_pLowerNode; }
  const std::wstring& GetSectionKind() const noexcept { return m_strSectionKind; }
  CSectionCale* GetSectionCale() const noexcept { return m_pSectionCale.get(); }
  CCalcStyle& GetCalcStyle() noexcept { return m_calcStyle; }
  bool GetCantChangeSect() const noexcept { return m_bCantChangeSect; }
  void SetCantChangeSect(bool on) noexcept { m_bCantChangeSect = on; }
  bool GetCantChangeGradient() const noexcept { return m_bCantChangeGradient; }
  void SetCantChangeGradient(bool on) noexcept { m_bCantChangeGradient = on; }
  void GetAreaSet(dw::RecordPtrList<CAreaSet>& out) const { out.assign(m_areaSets.begin(), m_areaSets.end()); }
  void GetAreaTSet(dw::RecordPtrList<CAreatset>& out) const { out.assign(m_areaTSets.begin(), m_areaTSets.end()); }
  // Exactly one output is set: the stored span starting below this one, else the lower node.
  void GetLowerObject(CObjectManager* store, CSpan*& lowerSpan, CNode*& lowerNode) const;

  // ---- section data (a section must be set, except for getSectInfo) ----
  double getInnerHeight() const;
  double getSectDepth(bool roundUp) const;
  double getSectUnder(bool roundUp) const;
  // Outer diameter or height, top wall, bottom wall, foundation; false without a section.
  bool getSectInfo(double* outer, double* topWall, double* bottomWall, double* base) const;
  double getWaForQu() const;
  int32_t GetSecAttib() const;
  double GetStdV() const;
  // A pressure pipe ("seattib" 1) runs at the section's standard velocity, whatever is given.
  double getVe() const;
  void setVe(double velocity);

  // ---- lengths ----
  double GetSpanLen() const { return SpanD(L"splength"); }
  double getPipeLen() const { return SpanD(L"splength") - SpanD(L"spinminus") - SpanD(L"spoutminus"); }
  double getCSpanLen() const { return GetInvPos() != 0 ? getPipeLen() : GetSpanLen(); }

  // ---- span attributes ----
  double GetSlant() const { return SpanD(L"spslant"); }
  void SetSlant(double v) { PutD(L"spslant", v); }
  double getGradient() const { return SpanD(L"spslant") / 1000.0; }
  int32_t GetSlantFixFlg() const { return SpanI(L"slantfixflg"); }
  void SetSlantFixFlg(int32_t v) { PutI(L"slantfixflg", v); }
  double GetUpperCentInv() const { return SpanD(L"uppercentinv"); }
  void SetUpperCentInv(double v) { PutD(L"uppercentinv", v); }
  int32_t IsFixUpperInv() const { return SpanI(L"upperinvfixflg"); }
  void SetFixUpperInv(int32_t v) { PutI(L"upperinvfixflg", v); }
  double GetLowCentInv() const { return SpanD(L"lowercentinv"); }
  void SetLowCentInv(double v) { PutD(L"lowercentinv", v); }
  int32_t IsFixLowerInv() const { return SpanI(L"lowerinvfixflg"); }
  void SetFixLowerInv(int32_t v) { PutI(L"lowerinvfixflg", v); }
  double GetUpCentCover() const { return SpanD(L"uppercentcover"); }
  void SetUpCentCover(double v, int32_t glMode) { m_pSpan->WriteUPPERCENTCOVER(v, glMode); }
  int32_t IsFixUpperCover() const { return SpanI(L"uppercoverfixflg"); }
  void SetFixUpperCover(int32_t v, int32_t glMode) { m_pSpan->WriteUPPERCOVERFIXFLG(v, glMode); }
  double GetLowCentCover() const { return SpanD(L"lowercentcover"); }
  void SetLowCentCover(double v, int32_t glMode, CSpan* lowerSpan, CNode* lowerNode) {
    m_pSpan->WriteLOWERCENTCOVER(v, glMode, lowerSpan, lowerNode);
  }
  int32_t IsFixLowerCover() const { return SpanI(L"lowercoverfixflg"); }
  void SetFixLowerCover(int32_t v, int32_t glMode) { m_pSpan->WriteLOWERCOVERFIXFLG(v, glMode); }
  double GetNewgl() const { return SpanD(L"newgl"); }
  void SetNewgl(double v) { PutD(L"newgl", v); }
  double GetOldgl() const { return SpanD(L"oldgl"); }
  double getSpanHighEndNewGl() const { return GetNewgl(); }
  double getSpanHighEndOldGl() const { return GetOldgl(); }
  std::wstring GetSecRecName() const { return m_pSpan ? m_pSpan->GetSubAttribute(L"spsecrecname") : L""; }
  void SetSecRecName(const wchar_t* name) { m_pSpan->WriteSubAttribute(L"spsecrecname", name); }
  // A span without a section code never reports a fixed section (and is written so).
  int32_t GetSecRecFixFlg();
  void SetSecRecFixFlg(int32_t flag);
  int32_t GetCvType() const { return SpanI(L"spcvtype"); }
  int32_t GetVelocType() const { return SpanI(L"spveloctype"); }
  int32_t GetLastVelocType() const { return SpanI(L"splastvetype"); }
  void SetLastVelocType(int32_t v) { PutI(L"splastvetype", v); }
  int32_t GetSimType() const { return SpanI(L"simtype"); }
  int32_t GetJointType() const { return SpanI(L"jointtype"); }
  double GetWaterlebel() const { return SpanD(L"spwaterlevel"); }
  double GetOutMinus() const { return SpanD(L"spoutminus"); }
  void SetOutMinus(double v) { PutD(L"spoutminus", v); }
  double GetInMinus() const { return SpanD(L"spinminus"); }
  void SetInMinus(double v) { PutD(L"spinminus", v); }
  double GetManT() const { return SpanD(L"spmant"); }
  void SetManT(double v) { PutD(L"spmant", v); }
  void SetInManT(double v) { PutD(L"spinmant", v); }
  double GetHouseT() const { return SpanD(L"sphouset"); }
  void SetHouseT(double v) { PutD(L"sphouset", v); }
  double GetHareaT() const { return SpanD(L"sphareat"); }
  void SetHareaT(double v) { PutD(L"sphareat", v); }
  double GetRareaR() const { return SpanD(L"sprarear"); }
  void SetRareaR(double v) { PutD(L"sprarear", v); }
  double GetRareaS() const { return SpanD(L"sprareas"); }
  void SetRareaS(double v) { PutD(L"sprareas", v); }
  double GetRHouse() const { return SpanD(L"sprhouse"); }
  void SetRHouse(double v) { PutD(L"sprhouse", v); }
  double GetRareaRT() const { return SpanD(L"sprareart"); }
  void SetRareaRT(double v) { PutD(L"sprareart", v); }
  double GetRareaST() const { return SpanD(L"sprareast"); }
  void SetRareaST(double v) { PutD(L"sprareast", v); }
  double GetRHouseT() const { return SpanD(L"sprhouset"); }
  void SetRHouseT(double v) { PutD(L"sprhouset", v); }
  double GetRINareaRT() const { return SpanD(L"sprinareart"); }
  void SetRINareaRT(double v) { PutD(L"sprinareart", v); }
  double GetRINareaST() const { return SpanD(L"sprinareast"); }
  void SetRINareaST(double v) { PutD(L"sprinareast", v); }
  double GetRINhouseT() const { return SpanD(L"sprinhouset"); }
  void SetRINhouseT(double v) { PutD(L"sprinhouset", v); }
  double GetTimeT() const { return SpanD(L"sptimet"); }
  void SetTimeT(double v) { PutD(L"sptimet", v); }
  double GetTimeInRef() const { return SpanD(L"sptimeinref"); }
  void SetTimeInRef(double v) { PutD(L"sptimeinref", v); }
  double GetSpVe() const { return SpanD(L"spve"); }
  void SetSpVe(double v) { PutD(L"spve", v); }
  double GetQrAll() const { return SpanD(L"spqrall"); }
  void SetQrAll(double v) { PutD(L"spqrall", v); }
  double GetQin() const { return SpanD(L"spqin"); }
  void SetQin(double v) { PutD(L"spqin", v); }
  double GetIcpQin() const { return SpanD(L"spicpqin"); }
  void SetIcpQin(double v) { PutD(L"spicpqin", v); }
  double GetQout() const { return SpanD(L"spqout"); }
  void SetQout(double v) { PutD(L"spqout", v); }
  double GetLenT() const { return SpanD(L"splent"); }
  void SetLenT(double v) { PutD(L"splent", v); }
  double GetQu() const { return SpanD(L"spqu"); }
  void SetQu(double v) { PutD(L"spqu", v); }
  double MWGetHigh() const { return SpanD(L"mwhigh"); }
  void MWSetHigh(double v) { PutD(L"mwhigh", v); }
  double MWGetLow() const { return SpanD(L"mwlow"); }
  void MWSetLow(double v) { PutD(L"mwlow", v); }
  int32_t GetSpno() const { return SpanI(L"spno"); }

  // ---- route, web and project attributes ----
  int32_t GetType() const { return IntOf(m_pRoute, L"rttype"); }
  int32_t GetSpanFigFixFllg() const { return IntOf(m_pRoute, L"spanfigfixflg"); }
  int32_t GetRtglmode() const { return IntOf(m_pRoute, L"rtglmode"); }
  int32_t GetDisposaltype() const { return m_pWeb ? m_pWeb->GetDisposalType() : 0; }
  int32_t GetInvPos() const { return IntOf(m_pWeb, L"invpos"); }
  int32_t GetSeInvWay() const { return IntOf(m_pWeb, L"seinvway"); }
  int32_t GetEsInvWay() const { return IntOf(m_pWeb, L"esinvway"); }
  int32_t GetDivSpanFlg() const { return IntOf(m_pWeb, L"divspanflg"); }
  int32_t GetRouteSecFlg() const { return IntOf(m_pWeb, L"routesecflg"); }
  int32_t GetRouteSlantFlg() const { return IntOf(m_pWeb, L"routeslant"); }
  int32_t GetAreaSetFlg() const { return IntOf(m_pWeb, L"wbareasetflg"); }
  int32_t GetRetainMode() const { return IntOf(m_pWeb, L"wbretainmode"); }
  int32_t GetRetainMaxNo() const { return IntOf(m_pWeb, L"wbretainmax"); }
  int32_t GetTimberMode() const { return IntOf(m_pWeb, L"wbtimbermode"); }
  int32_t GetTimberMaxNo() const { return IntOf(m_pWeb, L"wbtimbermax"); }
  int32_t GetFounsecMaxNo() const { return IntOf(m_pWeb, L"wbfounsecmax"); }
  int32_t GetFouncovMaxNo() const { return IntOf(m_pWeb, L"wbfouncovmax"); }
  int32_t GetConvArea() const { return IntOf(m_pProject, L"convareaflg"); }

  // ---- levels, covers and gradient (span_heights.cpp) ----
  // Drops round to the millimetre by the web's rule ("seinvway" from the start, "esinvway" from
  // the end, where 3 counts as 0): 0 half up, 1 up, 2 down, 3 half down; a rule outside 0-3
  // rounds half up. "The ground" is the existing one when the route's "rtglmode" is 1, else the
  // planned one. Operations that need a section return false without one.
  double calcDrop(double drop, bool fromStart) const;
  double calcDropOfPipe(bool fromStart) const;
  // With atPipeEnd and "invpos" 0: the levels where the pipe leaves / enters the manholes.
  double getSpanHighHeight(bool atPipeEnd) const;
  double getSpanLowHeight(bool atPipeEnd) const;
  // Measured from the end (so both end levels hold exactly) once the end level or cover is fixed.
  bool SpanHeightAt(double distance, double* level) const;
  double getSpanLowEndNewGl() const;
  double getSpanLowEndOldGl() const;
  // Ground level at a distance from the start (or from the end), through the loaded change
  // points; false for a negative distance.
  bool getSpanNewGlPt(double distance, double* level, bool fromStart);
  bool getSpanOldGlPt(double distance, double* level, bool fromStart);
  bool IsEqFixHigh() const;
  bool IsEqFixLow() const;
  bool setSpanHighHeight(double level);
  bool setSpanLowHeight(double level);
  bool setSpanHighHeight();
  bool setSpanLowHeight();
  bool setSpanHighCover();
  bool setSpanLowCover();
  bool setupHighCoverToBottom();
  bool setupLowCoverToBottom();
  bool matchHeight();
  bool setGradient();
  double getJointHeightLower() const;
  bool getSpanMinCover(double* cover);
  bool getSpanMaxCover(double* cover);

  // ---- depth and cover figures (depth_cover_figures.cpp) ----
  // kind 0 length-weighted average, 1 largest, 2 least, 3 mean of ends and change points, other
  // the mean of the ends. rounding 0: the calculation digits, half up; other: 3 decimals, cut.
  // ground: depth non-zero planned / 0 existing; cover 0 planned / non-zero existing (the
  // change points of that "gltype"). sub 1: the span's second pipe. A change point whose span
  // cannot be set up leaves the figure 0 and still answers true.
  bool GetAveMaxDepth(int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result, int32_t sub);
  bool GetAveMaxCover(int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result, int32_t sub);
  // Against the existing ground, rounded by the calculation digits.
  bool GetUpDepth(double* depth) const;
  bool GetLwDepth(double* depth) const;

  // ---- area, household and mountain tallies (area_tallies.cpp) ----
  // Areas and households convert to the base coefficient of the span's method: the sanitary
  // part unless the web is a storm web (disposal type 2), the storm part for storm and combined
  // webs (2, 3); households only for agricultural webs (1, 5). Failures report and stop at
  // once; what was added so far stays in the out-parameters, records created stay in the store.
  double GetAreaAll() const;
  double getHouse() const;
  double GetMtAreaAll();
  bool GetQrTimeIn(double* minutes);
  bool GetSvRatioBase(double* ratio);
  bool GetQrRatioBase(double* ratio);
  // In seconds: the method's inflow time, raised to the longest arrival time of a mountain
  // inflow when the span's storm method is the rational one.
  bool getFinTime(double* seconds);
  bool convertAreaSet(double* stormArea, double* sanitaryArea);
  bool convertHouseSet(double* households);
  bool convertMountSet(double* mountainArea);
  // The cumulative area sets: AreaTInit starts them from the span's own area sets (only on a
  // route's first span unless the web's "wbareasetflg" is set); addAreaSetT adds another span's
  // into them by coefficient set.
  bool AreaTInit();
  bool addAreaSetT(dw::RecordPtrList<CAreatset> others);

  // ---- range data (range_data.cpp) ----
  // Creates the band texts of `textGroup` over the span from the rules of one group and their
  // type (1 depth profile, 11 cover profile, 2 / 3 average / largest depth, 12 / 13 average /
  // largest cover, 21 section keyword, other: the value 0). False when the span has no section,
  // a figure cannot be had, the profile crosses a range in a way no text can mark, or a text is
  // refused.
  bool set_kukandat(const wchar_t* textGroup, int32_t ruleType, int32_t textNumber, const dw::IdList& rules);
  // The profile types: kind 1 depth, 2 cover.
  bool set_kukandatTome(int32_t kind, const wchar_t* textGroup, int32_t textNumber, int32_t ruleType,
                        const dw::IdList& rules);
  // A text from start to end (rounded half up to 4 decimals); nothing, and true, when they round
  // alike. The record joins the run's new records.
  bool create_kukan(const wchar_t* textGroup, int32_t textNumber, double start, double end, const wchar_t* text);
  // Where between the values J at 0 and N at `length` a linear profile reaches x (4 decimals);
  // false, with 0, when x lies outside them.
  static bool get_valpos(double length, double J, double N, double x, double& position);
  // How the stretch from J to N meets the range of a and b: 0 outside, 4 inside, 3 across it,
  // 1 leaving it, 2 entering it, -1 touching it in a way none of these describes.
  static int32_t Is_range(double J, double N, double a, double b);
  // "sekeyword" of the span's section record; empty without one.
  std::wstring GetSectionKey() const;

  // ---- retaining, timbering and foundation texts (band_texts.cpp) ----
  // Each chooses a text number from the web's table rows (or its default) and creates a band text
  // of the span for it; the new record's id, 0 when the figure failed or the store refused (2570).
  // Foundation: mode 1 by the section's key, any other by the start covering.
  int32_t DefineRetain();
  int32_t DefineTimber();
  int32_t DefineFoundation(int32_t mode);

 protected:
  // Binds the section of the catalogue name; false for an unknown name or kind, or a catalogue
  // record whose section key names no section record.
  bool SetSectionData(const std::wstring& sectionName);
  CProSimCommon* GetCommon() const noexcept { return m_pCommon; }

 private:
  double GroundAtStart() const;
  double GroundAtEnd() const;
  bool GlAt(double distance, double* level, bool fromStart, bool existing);
  bool CoverExtreme(double* cover, bool largest);
  void Report(uint32_t messageId);
  // A base coefficient that is missing or 0 is reported (2529 for 0) and refused.
  bool UsableBase(bool ok, double base);
  CRaitoSet* RatioSet(int32_t number);
  int32_t CreateBandText(int32_t type, int32_t textNumber);
  bool DepthRow(int32_t mode, const dw::IdList& rows, const std::function<const CPipeObject*(int32_t)>& record,
                const wchar_t* depthKey, const wchar_t* numberKey, int32_t fallback, int32_t& number);
  bool Figure(bool cover, int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result, int32_t sub);

 private:
  static int32_t IntOf(const CPipeObject* record, const wchar_t* key) {
    return record ? record->GetSubAttributeInt(key, 0) : 0;
  }
  double SpanD(const wchar_t* key) const { return m_pSpan ? m_pSpan->GetSubAttributeDouble(key, 0.0) : 0.0; }
  int32_t SpanI(const wchar_t* key) const { return IntOf(m_pSpan, key); }
  void PutD(const wchar_t* key, double v) { m_pSpan->WriteSubAttributeDouble(key, v, 13); }
  void PutI(const wchar_t* key, int32_t v) { m_pSpan->WriteSubAttributeInt(key, v); }

  CProSimCommon* m_pCommon = nullptr;
  int32_t m_nProjectId = 0;
  CProject* m_pProject = nullptr;
  int32_t m_nWebId = 0;
  CWeb* m_pWeb = nullptr;
  int32_t m_nRouteId = 0;
  CRoute* m_pRoute = nullptr;
  int32_t m_nSpanId = 0;
  CSpan* m_pSpan = nullptr;
  int32_t m_nUpperNodeId = 0;
  CNode* m_pUpperNode = nullptr;
  int32_t m_nLowerNodeId = 0;
  CNode* m_pLowerNode = nullptr;
  std::wstring m_strSectionKind;
  CPipeObject* m_pCatalogueRecord = nullptr;
  CSection* m_pSectionRecord = nullptr;
  std::unique_ptr<CSectionCale> m_pSectionCale;
  CCalcStyle m_calcStyle;
  std::list<CAreaSet*> m_areaSets;
  std::list<CAreatset*> m_areaTSets;
  bool m_bCantChangeSect = false;
  bool m_bCantChangeGradient = false;
};
