#pragma once
// CBeltDep: the base of the depth-curve path (drawing mode 1) of the cover, excavation-depth and
// manhole-depth bands. The pass creates one through the depth-class registry, draws it once and
// deletes it; its entities reach the page only when Draw succeeds.
//
// Unlike the band objects, which collect a whole row before writing, a depth-curve band walks a
// row span by span and writes as it goes: at each manhole the span ends that meet there, along
// each span the values at ground-level change points and interval positions, and optionally each
// span's average at its middle. A text is pushed along the row until it clears the one before.
#include <array>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "drawing/bands/belt_dat.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/entities/ent_base.h"
#include "drawing/entities/ent_pos.h"
#include "solver/span/route_cache.h"

class CObjectManager;
class CProfileDrawPage;
class CProfileLayoutDat;
class CProfilelayout;
class CSpan;
class CSpanCale;

// The marker of a value that is not written.
inline constexpr double kBeltDepUnset = DBL_MAX;

// The drawing context of one row: the last text written (its x and width) and the row's
// entities.
class CBeltDepFuncArg : public CBeltItem {
 public:
  using EntArray = std::vector<std::unique_ptr<CProfileEntBase>>;
  EntArray entities;
};

class CBeltDep {
 public:
  using EntArray = std::vector<std::unique_ptr<CProfileEntBase>>;
  // Upper, upper alongside, lower, lower alongside (or the four values of a manhole).
  using Values = std::array<double, 4>;
  static constexpr uint8_t kMholeMask = 0x01, kGlChangeMask = 0x04;

  CBeltDep() = default;
  CBeltDep(const CDrawformdat* format, const CDrawbeltdat* band);
  virtual ~CBeltDep();
  CBeltDep(const CBeltDep&) = delete;
  CBeltDep& operator=(const CBeltDep&) = delete;

  virtual bool LoadPens(const CProfileDrawPage& page);
  // Sets the open-section flag from the span's design section; false when it cannot be looked up.
  virtual bool CheckOpenSection(const CObjectManager& store, const CSpan& span);
  virtual void Initialize();
  virtual void Copy(const CBeltDep& other);
  virtual bool LoadSettings(const CDrawformdat* format, const CDrawbeltdat* band);
  virtual bool SetSettings(const CBeltDat& settings);
  virtual bool IsDrawAtGlChange() const;
  virtual bool IsDrawAtMidMhole() const;
  virtual bool IsGapLineAtGlChange() const;
  virtual bool IsLineAtGlChange() const;
  virtual bool IsGapLineAtMhole() const;
  virtual bool IsLineAtMhole() const;
  virtual bool IsDrawAlongside() const;
  virtual bool IsDrawAtKukan() const;
  virtual bool IsDrawOpenSection() const { return false; }
  virtual bool IsDrawAverage() const;
  virtual bool IsDrawAverageTitle() const;
  virtual void GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const = 0;
  virtual bool SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                         const std::wstring& modeKey);
  virtual bool CalcSpanAverage(CProfileDrawPage& page, CObjectManager& store, const CSpan& span, double& value);
  virtual bool CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                              Values& values);
  virtual bool MakeMholeValues(double previousLower, double previousLowerAlongside, const Values& span,
                               Values& out) const;
  // Writes the values' texts at the origin (pushed clear of the last text when asked). True also
  // when there was nothing to write: a band whose text pen is off writes nothing and succeeds.
  virtual bool DrawValueTexts(const Values& values, CBeltDepFuncArg& context, bool drawLine, uint8_t mask,
                              bool avoidOverlap);
  virtual void DrawGapVLine(EntArray& out, uint8_t mask) const;
  virtual bool DrawAverageTitle(EntArray& out);
  virtual bool DrawAverage(double value, double x, CBeltDepFuncArg& context);
  virtual bool DrawMholePair(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawMholeQuad(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawKukanFirst(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawKukanSecond(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawKukanBoth(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawMholeValues(const Values& values, bool previousSkipped, bool thisSkipped, bool drawLine,
                               CBeltDepFuncArg& context);
  virtual bool DrawOrdinaryMhole(const Values& values, bool previousSkipped, bool thisSkipped, bool drawLine,
                                 CBeltDepFuncArg& context);
  // 1 ends the span's walk, 0 goes on, negative fails the band. At the span's downstream end
  // (not the row's last span) the value computed replaces the lower values (replace).
  virtual int DrawGlChangeValue(double ground, double alongsideGround, CSpanCale& cale, double distance,
                                double length, int32_t spanId, bool write, bool drawLine, bool& replace,
                                double& newLower, double& newLowerAlongside, double& lastValue,
                                CBeltDepFuncArg& context);
  virtual bool DrawKukanValues(const Values& values, int32_t previousSpan, int32_t span, bool drawLine,
                               CBeltDepFuncArg& context);
  virtual bool DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawMhole(const Values& values, int type, bool previousSkipped, bool thisSkipped, int32_t previousSpan,
                         int32_t span, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context);
  virtual bool DrawLayout(CObjectManager& store, CProfileDrawPage& page, const CProfileLayoutDat& row, int index,
                          double height, EntArray& out);
  // Draws the band over every layout row of the page into out; false when the band failed,
  // having released everything it made.
  virtual bool Draw(CObjectManager* store, CProfileDrawPage* page, const std::vector<const CProfilelayout*>& rows,
                    int index, double height, EntArray& out);

  const CBeltDat* GetSettings() const { return m_settings.get(); }
  int GetGroundChoice() const { return m_groundChoice; }
  int GetTargetPipe() const { return m_targetPipe; }
  const CRounding& GetRounding() const { return m_rounding; }
  // The texts of a value, an alongside value and an average ("" for an unset value).
  std::wstring ValueText(double value) const;
  std::wstring AlongsideText(double value) const;
  std::wstring AverageText(double value) const;

 protected:
  struct GlWalk;
  bool DrawGlChanges(CProfileDrawPage& page, const CSpan& span, double length, CSpanCale& cale, GlWalk& walk,
                     CBeltDepFuncArg& context);
  double PlaceX(const CBeltDepFuncArg& context, double wanted, double width) const;

  CObjectManager* m_store = nullptr;
  CProfileDrawPage* m_page = nullptr;
  std::unique_ptr<CBeltDat> m_settings;
  bool m_titleDrawn[2] = {false, false};
  CPenNumberPenType m_textPen{0, static_cast<CDrawpendat::TYPE>(28)};
  CPenNumberPenType m_mholeLinePen{0, static_cast<CDrawpendat::TYPE>(14)};
  CPenNumberPenType m_glLinePen{0, static_cast<CDrawpendat::TYPE>(40)};
  CPenNumberPenType m_plannedPen{0, static_cast<CDrawpendat::TYPE>(5)};
  CPenNumberPenType m_existingPen{0, static_cast<CDrawpendat::TYPE>(6)};
  CProfileEntPos m_origin, m_gapEnd;
  std::wstring m_prefix, m_suffix, m_alongPrefix, m_alongSuffix, m_avePrefix, m_aveSuffix;
  CRounding m_rounding;
  int32_t m_reversed = 0;
  int32_t m_targetPipe = 0;
  int32_t m_groundChoice = 0;
  int32_t m_changeChoice = 0;
  bool m_openSection = false;
  bool m_coverBand = false;
  int32_t m_firstSpan = 0, m_lastSpan = 0;
  int m_index = 0;
  // The row's band-line and gap-line switches (the lowest band has no gap lines).
  bool m_gapAtMhole = false, m_lineAtMhole = false, m_gapAtGl = false, m_lineAtGl = false;
  // The route data the span set-ups share: a set-up would otherwise read its whole route again.
  dw::solver::CRouteCache m_routeCache;
};

// Excavation depth (type 19): ground down to the bottom of the pipe's foundation.
class CBeltDigdep : public CBeltDep {
 public:
  using CBeltDep::CBeltDep;
  bool IsDrawOpenSection() const override { return true; }
  void GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const override;
  bool SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                 const std::wstring& modeKey) override;
  bool CalcSpanAverage(CProfileDrawPage& page, CObjectManager& store, const CSpan& span, double& value) override;
  bool CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                      Values& values) override;
  bool DrawKukanFirst(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;
  bool DrawKukanSecond(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;
  int DrawGlChangeValue(double ground, double alongsideGround, CSpanCale& cale, double distance, double length,
                        int32_t spanId, bool write, bool drawLine, bool& replace, double& newLower,
                        double& newLowerAlongside, double& lastValue, CBeltDepFuncArg& context) override;
  bool DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;
  bool DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;

 protected:
  // The value at a pipe height h (the invert there) from a ground level.
  virtual double PointValue(CSpanCale& cale, double ground, double height) const;
};

// Cover (type 12): ground down to the outside top of the pipe; stored covers are written as they
// are unless the band's ground differs from the one the route was designed on.
class CBeltCoverV16 : public CBeltDigdep {
 public:
  CBeltCoverV16() { m_coverBand = true; }
  CBeltCoverV16(const CDrawformdat* format, const CDrawbeltdat* band) : CBeltDigdep(format, band) { m_coverBand = true; }
  void Initialize() override;
  bool IsDrawOpenSection() const override;
  void GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const override;
  bool SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                 const std::wstring& modeKey) override;
  bool CalcSpanAverage(CProfileDrawPage& page, CObjectManager& store, const CSpan& span, double& value) override;
  bool CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                      Values& values) override;

 protected:
  double PointValue(CSpanCale& cale, double ground, double height) const override;

 private:
  bool CoverValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice, double& upper,
                   double& lower) const;
};

// Manhole depth (type 20): each manhole's stored depth, once per manhole.
class CBeltMhdep : public CBeltDep {
 public:
  using CBeltDep::CBeltDep;
  bool IsDrawAtGlChange() const override { return false; }
  bool IsDrawAtKukan() const override { return false; }
  bool IsDrawAverage() const override { return false; }
  bool IsDrawAverageTitle() const override { return false; }
  void GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const override;
  bool SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                 const std::wstring& modeKey) override;
  bool CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                      Values& values) override;
  bool DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;
  bool DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) override;
};
