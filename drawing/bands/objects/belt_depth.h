#pragma once
// The level and depth bands: values computed from a ground level and the height of the pipe at a
// point. At each node the value at the lower end of the span before and at the upper end of the
// span after (one text when both are equal); at ground-level change points and interval ends the
// value at that distance; an optional alongside value from the other ground; optional span
// averages written midway between their nodes, with a title once per column setting.
//
// Each band class gives its value formula and its switches: invert, inside top, centre, outside
// top and foundation bottom levels, depth to the invert, excavation depth and cover.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "drawing/bands/objects/belt.h"

class CCalcfig;
class CSpanCale;
class CGlChange;

namespace dw::solver {
class CSpanStateCache;
}

// The marker of a value, a ground level or a pipe height that is not there.
inline constexpr double kBeltDepthUnset = kBeltUnsetLow;

// The dimensions of one section as the level and depth formulas take them.
struct CBeltSectionInfo {
  std::wstring name;
  double innerHeight = 0;
  // Foundation plus bottom wall, and inner height plus top wall; both rounded up to the mm.
  double underDepth = 0;
  double outsideHeight = 0;
};

class CBeltDepthBase : public CBelt {
 public:
  CBeltDepthBase(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band);
  ~CBeltDepthBase() override;

  virtual std::wstring GetCalcFigKey() const = 0;
  virtual std::wstring GetCalcFigModeKey() const = 0;
  // Without settings each answers as the band would with none (averages off, title on, planned
  // ground, design pipe, change points considered).
  virtual bool IsDrawAverage(const CBeltDat* settings) const = 0;
  virtual bool IsDrawAverageTitle(const CBeltDat* settings) const = 0;
  virtual bool IsPlannedGl(const CBeltDat* settings) const = 0;
  virtual bool IsDesignPipe(const CBeltDat* settings) const = 0;
  virtual bool IsConsiderGlChange(const CBeltDat* settings) const = 0;
  // The band's formula from the ground level, the invert at the point and the section.
  virtual bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const = 0;
  virtual bool CalcRangeAverage(const std::vector<const CSpan*>& spans, const std::vector<CGlChange*>& points,
                                bool considerChanges, double upper, double lower, bool designPipe, int32_t figures,
                                int32_t mode, double& value) = 0;
  virtual bool CalcSpanAverage(int32_t spanId, bool considerChanges, bool plannedGl, bool designPipe,
                               double& value) = 0;
  // The section of the span's design or existing pipe; the dimensions stay 0 when the record is
  // not found.
  virtual bool GetSectionInfo(const CSpan& span, bool designPipe, CSpanCale& cale, CBeltSectionInfo& info) const;
  // The ground that change points must belong to: 0 planned, 1 existing, 2 any.
  virtual int GetGlKind(const CBeltDat* settings) const { return IsPlannedGl(settings) ? 0 : 1; }
  // The values at the span's ends (unset where not wanted or not computable).
  virtual bool CalcSpanEndValues(const CSpan& span, bool plannedGl, bool designPipe, bool wantUpper, bool wantLower,
                                 double& upper, double& lower);
  // The texts at a distance along the span; a ground level that is unset is read from the span's
  // ground profile. False when the span or the pipe height there cannot be had.
  virtual bool MakePointTexts(const CSpan* span, double distance, double ground, double alongsideGround,
                              std::wstring& text, std::wstring& alongside);
  virtual bool MakeSpanEndTexts(const CSpan* span, bool upperEnd, std::wstring& text, std::wstring& alongside);
  virtual bool CalcNodeAverage(int32_t spanId, double& value);
  // The average over the span after the item and the spans after the code-zero manholes that
  // follow it; positions: the node positions the run covers.
  virtual bool CalcRunAverage(const CBeltItem& item, size_t index, double& value,
                              std::vector<CBeltItemPosition*>& positions);
  virtual bool PlaceAverageText(std::unique_ptr<CProfileEntBase> text, double& width, EntArray& out);
  virtual bool DrawAverageTitle(EntArray& out);

  void Copy(const CBelt& other) override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool DrawHead(double y, EntArray& out) override;
  bool SetLayout(double y, const CProfileLayoutDat& row) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  int BeginPosition(double& xBefore, double& x, double& xAfter, const Items& items) override;
  bool PlaceTexts(const Items& items, double x, EntArray& texts, double& width, EntArray& out,
                  bool withSpacing) override;
  int MakeNodeTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                       EntArray& outSeconds) override;

  const CRounding& GetCalcRounding() const { return m_calcRounding; }
  bool HasCalcFigures() const { return m_calcFig != nullptr; }

 protected:
  // The span's calculation state, set up once per band.
  CSpanCale* SpanState(const CSpan& span);
  // The value rounded with the calculation figures (when the web has them) and formatted.
  std::wstring FormatValue(double value, const CDrawBeltDoubleItem& item) const;
  // The node texts of one side, appended when not empty.
  void AppendSpanEndTexts(const CSpan* span, bool upperEnd, std::vector<std::wstring>& texts,
                          std::vector<std::wstring>& seconds);
  // The span average (or the run average over code-zero manholes) into the item's value.
  void SetItemAverage(CBeltItem& item);
  // Index of the node position holding the item; false when none does.
  bool FindAverageRun(const CBeltItem& item, size_t& index, std::vector<size_t>& codeZeroPositions) const;

  const CCalcfig* m_calcFig = nullptr;
  CRounding m_calcRounding;
  CDrawBeltDoubleItem m_average;
  std::vector<std::unique_ptr<CProfileEntBase>> m_pendingAverages;
  std::unique_ptr<dw::solver::CSpanStateCache> m_states;
};

// Invert level (type 13) and the section levels built on it (14 to 17).
class CBeltInv : public CBeltDepthBase {
 public:
  using CBeltDepthBase::CBeltDepthBase;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfphfig"; }
  std::wstring GetFigModeKey() const override { return L"dfphmode"; }
  std::wstring GetCalcFigKey() const override { return L""; }
  std::wstring GetCalcFigModeKey() const override { return L""; }
  bool IsDrawAverage(const CBeltDat*) const override { return false; }
  bool IsDrawAverageTitle(const CBeltDat*) const override { return false; }
  bool IsPlannedGl(const CBeltDat*) const override { return true; }
  bool IsDesignPipe(const CBeltDat* settings) const override;
  bool IsConsiderGlChange(const CBeltDat*) const override { return false; }
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
  bool CalcRangeAverage(const std::vector<const CSpan*>&, const std::vector<CGlChange*>&, bool, double, double, bool,
                        int32_t, int32_t, double&) override {
    return false;
  }
  bool CalcSpanAverage(int32_t, bool, bool, bool, double&) override { return false; }
  int GetGlKind(const CBeltDat*) const override { return 2; }
  // One text per position, as the length bands.
  bool ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) override;
};

class CBeltSecHi : public CBeltInv {
 public:
  using CBeltInv::CBeltInv;
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
};

class CBeltSecCent : public CBeltInv {
 public:
  using CBeltInv::CBeltInv;
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
};

class CBeltSecTop : public CBeltInv {
 public:
  using CBeltInv::CBeltInv;
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
};

class CBeltSecBase : public CBeltInv {
 public:
  using CBeltInv::CBeltInv;
  std::wstring GetFigKey() const override { return L"dfbhfig"; }
  std::wstring GetFigModeKey() const override { return L"dfbhmode"; }
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
};

// Depth from the planned ground to the invert (type 18).
class CBeltSecDepth : public CBeltDepthBase {
 public:
  using CBeltDepthBase::CBeltDepthBase;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L"dfpdepthfig"; }
  std::wstring GetFigModeKey() const override { return L"dfpdepthmode"; }
  std::wstring GetCalcFigKey() const override { return L"cfpdepthfig"; }
  std::wstring GetCalcFigModeKey() const override { return L"cfpdepthmode"; }
  bool IsDrawAverage(const CBeltDat*) const override { return false; }
  bool IsDrawAverageTitle(const CBeltDat*) const override { return false; }
  bool IsPlannedGl(const CBeltDat*) const override { return true; }
  bool IsDesignPipe(const CBeltDat* settings) const override;
  bool IsConsiderGlChange(const CBeltDat*) const override { return false; }
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
  bool CalcRangeAverage(const std::vector<const CSpan*>&, const std::vector<CGlChange*>&, bool, double, double, bool,
                        int32_t, int32_t, double&) override {
    return false;
  }
  bool CalcSpanAverage(int32_t, bool, bool, bool, double&) override { return false; }
};

// Excavation depth (type 19): ground less the foundation bottom, with averages and an alongside
// value from the other ground.
class CBeltDepth : public CBeltDepthBase {
 public:
  using CBeltDepthBase::CBeltDepthBase;
  bool IsDoubleValue(const CBeltDat& settings) const override { return settings.dbdflg4 != 0; }
  std::wstring GetFigKey() const override { return L"dfpdepthfig"; }
  std::wstring GetFigModeKey() const override { return L"dfpdepthmode"; }
  std::wstring GetCalcFigKey() const override { return L"cfpdepthfig"; }
  std::wstring GetCalcFigModeKey() const override { return L"cfpdepthmode"; }
  bool IsDrawAverage(const CBeltDat* settings) const override;
  bool IsDrawAverageTitle(const CBeltDat* settings) const override;
  bool IsPlannedGl(const CBeltDat* settings) const override;
  bool IsDesignPipe(const CBeltDat* settings) const override;
  bool IsConsiderGlChange(const CBeltDat* settings) const override;
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
  bool CalcRangeAverage(const std::vector<const CSpan*>& spans, const std::vector<CGlChange*>& points,
                        bool considerChanges, double upper, double lower, bool designPipe, int32_t figures,
                        int32_t mode, double& value) override;
  bool CalcSpanAverage(int32_t spanId, bool considerChanges, bool plannedGl, bool designPipe, double& value) override;
};

// Cover (type 12): the soil over the pipe's outside top. Open culverts carry no cover unless the
// band is told to write them.
class CBeltCover : public CBeltDepthBase {
 public:
  using CBeltDepthBase::CBeltDepthBase;
  bool IsDoubleValue(const CBeltDat& settings) const override { return settings.dbdflg4 != 0; }
  std::wstring GetFigKey() const override { return L"dfcoverfig"; }
  std::wstring GetFigModeKey() const override { return L"dfcovermode"; }
  std::wstring GetCalcFigKey() const override { return L"cfcoverfig"; }
  std::wstring GetCalcFigModeKey() const override { return L"cfcovermode"; }
  bool IsDrawAverage(const CBeltDat* settings) const override;
  bool IsDrawAverageTitle(const CBeltDat* settings) const override;
  bool IsPlannedGl(const CBeltDat* settings) const override;
  bool IsDesignPipe(const CBeltDat* settings) const override;
  bool IsConsiderGlChange(const CBeltDat* settings) const override;
  bool CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const override;
  bool CalcRangeAverage(const std::vector<const CSpan*>& spans, const std::vector<CGlChange*>& points,
                        bool considerChanges, double upper, double lower, bool designPipe, int32_t figures,
                        int32_t mode, double& value) override;
  bool CalcSpanAverage(int32_t spanId, bool considerChanges, bool plannedGl, bool designPipe, double& value) override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  // An open box or U-shaped section by the span's design section name (never while the band
  // draws open culverts); a section that cannot be looked up is a closed pipe.
  bool IsOpenSection(const CSpan* span) const;

 private:
  bool m_drawOpenCulverts = false;
};

// The ground the excavation-depth band measures from: "dbdflg2" 1 (and any value but 0) the
// planned ground. The cover band reads the same key the other way round.
bool BeltDepthIsPlannedGl(const CBeltDat* settings);
// The cover band: "dbdflg2" 1 the existing ground, anything else the planned ground.
bool BeltCoverIsPlannedGl(const CBeltDat* settings);
