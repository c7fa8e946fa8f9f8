// The depth-curve bands: excavation depth, cover and manhole depth.
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_dep.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace {

// Turns span and manhole records into the four-slot Values that CBeltDep writes along a row.
// SetLayout settles the ground choice, CalcSpanValues fills slots 0 and 2 from that ground and,
// when alongside values are drawn, slots 1 and 3 from the other ground, and the Draw overrides
// pick a pair of slots for DrawValueTexts. The cover band derives from the excavation band and
// replaces its PointValue, so both run the same DrawGlChangeValue. A slot left at kBeltDepUnset is
// not written. In m_groundChoice, 1 stands for the existing ground and 0 for the planned one.
constexpr double kDepBandEps = 1e-5;

// The first two values, the other two unset.
CBeltDep::Values DepPair(double value, double alongside) { return {value, alongside, kBeltDepUnset, kBeltDepUnset}; }

}  // namespace

// ---- excavation depth

void CBeltDigdep::GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const {
  figKey = L"dfpdepthfig", modeKey = L"dfpdepthmode";
}

bool CBeltDigdep::SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                            const std::wstring& modeKey) {
  // The base runs first because m_settings is read right after it, and because the assignment
  // below has to be the last word on m_groundChoice.
  if (!CBeltDep::SetLayout(store, row, figKey, modeKey)) return false;
  // The excavation depth reads "dbdflg2" the other way round: 1 the planned ground.
  m_groundChoice = m_settings->dbdflg2 == 0 ? 1 : 0;
  return true;
}

// The flag is turned round twice on its way here: dbdflg2 = 1 gives m_groundChoice 0, which gives
// selector 1, the planned ground. Changing one of the two steps alone would make the average use
// another ground than the values beside it.
bool CBeltDigdep::CalcSpanAverage(CProfileDrawPage& page, CObjectManager& store, const CSpan& span, double& value) {
  // The depth figure reads the planned ground for a non-zero selector.
  return page.GetSpanDepth(&store, static_cast<int32_t>(span.GetObjectId()), 0, 1, m_changeChoice != 1,
                           m_groundChoice == 0 ? 1 : 0, &value, 0);
}

// Depth is ground minus foundation bottom, and the bottom lies the section's under-depth below the
// invert. With ground 10.00, invert 7.50 and under-depth 0.20 the value is 10.00 - (7.50 - 0.20) =
// 2.70. Target pipe 1 takes both the inverts and the under-depth from the "sub" pipe; the two must
// come from the same pipe.
bool CBeltDigdep::CalcSpanValues(CObjectManager&, const CSpan& span, CSpanCale& cale, int groundChoice,
                                 Values& values) {
  const bool existingPipe = m_targetPipe == 1;
  const double under = existingPipe ? cale.getSectUnderSub(1) : cale.getSectUnder(1);
  const double upperInvert = span.GetSubAttributeDouble(existingPipe ? L"upperinvsub" : L"uppercentinv", 0);
  const double lowerInvert = span.GetSubAttributeDouble(existingPipe ? L"lowerinvsub" : L"lowercentinv", 0);
  auto ends = [&](int choice, double& upper, double& lower) {
    const bool existing = choice == 1;
    upper = (existing ? cale.getSpanHighEndOldGl() : cale.getSpanHighEndNewGl()) - (upperInvert - under);
    lower = (existing ? cale.getSpanLowEndOldGl() : cale.getSpanLowEndNewGl()) - (lowerInvert - under);
  };
  // Slots 1 and 3 keep the unset marker when no alongside value is drawn, so they must be reset
  // before the ends are worked out.
  values.fill(kBeltDepUnset);
  ends(groundChoice, values[0], values[2]);
  if (IsDrawAlongside()) ends(groundChoice == 1 ? 0 : 1, values[1], values[3]);
  return true;
}

// The formula of CalcSpanValues for a point inside the span, where height is the invert at that
// distance. DrawGlChangeValue reaches it through the virtual call, so an override changes the
// change-point values without touching the walk.
double CBeltDigdep::PointValue(CSpanCale& cale, double ground, double height) const {
  const double under = m_targetPipe == 1 ? cale.getSectUnderSub(1) : cale.getSectUnder(1);
  return ground - (height - under);
}

// On a reversed row the two pairs trade places, so slots 2 and 3 are written instead of 0 and 1.
// DrawKukanSecond makes the opposite choice, and the two must stay mirror images or one pair would
// be written twice.
bool CBeltDigdep::DrawKukanFirst(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  // An interval ends at the manhole: the pair of the span before it.
  return DrawValueTexts(m_reversed ? DepPair(values[2], values[3]) : DepPair(values[0], values[1]), context, drawLine,
                        kGlChangeMask, true);
}

bool CBeltDigdep::DrawKukanSecond(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  // An interval starts at the manhole: the pair of the span after it.
  return DrawValueTexts(m_reversed ? DepPair(values[0], values[1]) : DepPair(values[2], values[3]), context, drawLine,
                        kGlChangeMask, true);
}

// Finds the pipe height at the distance, turns each ground that is set into a value, then either
// hands the value to the downstream manhole (1) or deals with it here (0). A height that cannot be
// found gives -1. An unset ground stays an unset value rather than entering the subtraction, where
// DBL_MAX would give a huge number.
int CBeltDigdep::DrawGlChangeValue(double ground, double alongsideGround, CSpanCale& cale, double distance,
                                   double length, int32_t spanId, bool write, bool drawLine, bool& replace,
                                   double& newLower, double& newLowerAlongside, double& lastValue,
                                   CBeltDepFuncArg& context) {
  double height = 0;
  if (!(m_targetPipe == 1 ? cale.SpanHeightAtSub(distance, &height) : cale.SpanHeightAt(distance, &height))) return -1;
  const double value = ground != kBeltDepUnset ? PointValue(cale, ground, height) : kBeltDepUnset;
  const double alongside = alongsideGround != kBeltDepUnset ? PointValue(cale, alongsideGround, height) : kBeltDepUnset;
  // The last span of the row has no following span to take the value over, so its end point is not
  // handed on and falls through to the writing below.
  if (zun_is_zero(distance - length, kDepBandEps) && spanId != m_lastSpan) {
    // The downstream manhole: its value is written there.
    newLower = value, newLowerAlongside = alongside, replace = write;
    return 1;
  }
  const int digits = m_rounding.GetNumOfDigit(), mode = m_rounding.GetRoundingInt();
  // Two change points at one x would otherwise print the same figure twice. The comparison is made
  // on rounded values, because those are what the reader sees: 2.704 after 2.701 is skipped when
  // the band rounds to two decimals. It relies on m_origin already standing at this point and on
  // lastValue being the value last written here.
  if (zun_is_zero(context.x - m_origin.GetX(), kDepBandEps) && lastValue != kBeltDepUnset && value != kBeltDepUnset &&
      zun_is_zero(zun_round_double(lastValue, digits, mode) - zun_round_double(value, digits, mode), kDepBandEps))
    return 0;
  DrawValueTexts(DepPair(value, alongside), context, drawLine, kGlChangeMask, true);
  lastValue = value;
  return 0;
}

// Slots 0 and 1 hold the upstream end of the span. As the row's first manhole it asks for no
// pushing along the row, unlike DrawLastMhole.
bool CBeltDigdep::DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(DepPair(values[0], values[1]), context, drawLine, kMholeMask, false);
}

// The row ends at the downstream end of its last span, hence slots 2 and 3. Earlier texts may
// reach this far, so the text may be pushed clear of them.
bool CBeltDigdep::DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(DepPair(values[2], values[3]), context, drawLine, kMholeMask, true);
}

// ---- cover

void CBeltCoverV16::Initialize() {
  // The flag is set again after the base call, so it is true on return whatever the base left in
  // it.
  CBeltDigdep::Initialize();
  m_coverBand = true;
}

// The excavation band answers true here unconditionally; the cover band follows dbdflg1 and
// answers false while no settings are loaded.
bool CBeltCoverV16::IsDrawOpenSection() const { return m_settings && m_settings->dbdflg1 != 0; }

void CBeltCoverV16::GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const {
  figKey = L"dfcoverfig", modeKey = L"dfcovermode";
}

// Calls CBeltDep directly and steps over the parent class on purpose: CBeltDigdep::SetLayout would
// turn the ground choice round and the cover would be measured from the wrong ground.
bool CBeltCoverV16::SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                              const std::wstring& modeKey) {
  // The cover reads "dbdflg2" as it stands: 1 the existing ground.
  return CBeltDep::SetLayout(store, row, figKey, modeKey);
}

bool CBeltCoverV16::CalcSpanAverage(CProfileDrawPage& page, CObjectManager& store, const CSpan& span, double& value) {
  // The cover figure reads the existing ground for a non-zero selector.
  return page.GetSpanCover(&store, static_cast<int32_t>(span.GetObjectId()), 0, 1, m_changeChoice != 1,
                           m_groundChoice == 1 ? 1 : 0, &value, 0);
}

// Starts from the stored covers and replaces them when they do not fit the pipe or the ground
// asked for. The ground records and the route are looked up before that is decided, so a missing
// one fails the call even where the stored covers would have served. On failure upper and lower
// already hold interim numbers and must not be used.
bool CBeltCoverV16::CoverValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                                double& upper, double& lower) const {
  upper = span.GetSubAttributeDouble(L"uppercentcover", 0);
  lower = span.GetSubAttributeDouble(L"lowercentcover", 0);
  const CObjectManager& constStore = store;
  double upperExisting = span.GetSubAttributeDouble(L"oldgl", 0), upperPlanned = span.GetSubAttributeDouble(L"newgl", 0);
  double lowerExisting = 0, lowerPlanned = 0;
  int32_t lowerId = 0;
  // A span carries the ground at its upper end only, so the ground at the lower end is read from
  // the next span downstream, or from the lower manhole when no span follows.
  if (store.GetLowerSpan(static_cast<int32_t>(span.GetObjectId()), lowerId) && lowerId != 0) {
    const CSpan* below = constStore.GetSpanObjectOriginal(lowerId);
    if (below == nullptr) return false;
    lowerExisting = below->GetSubAttributeDouble(L"oldgl", 0), lowerPlanned = below->GetSubAttributeDouble(L"newgl", 0);
  } else {
    const CNode* node = constStore.GetNodeObjectOriginal(static_cast<int32_t>(span.GetLowerNodeId()));
    if (node == nullptr) return false;
    lowerExisting = node->GetSubAttributeDouble(L"ndoldgl", 0), lowerPlanned = node->GetSubAttributeDouble(L"ndnewgl", 0);
  }
  const CRoute* route = constStore.GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
  if (route == nullptr) return false;
  const int glMode = route->GetSubAttributeInt(L"rtglmode", 0);
  const bool existing = groundChoice == 1;
  const double upperGround = existing ? upperExisting : upperPlanned, lowerGround = existing ? lowerExisting : lowerPlanned;
  // Cover is ground minus invert minus the height from the invert to the outside top: 10.00 - 7.50
  // - 0.60 = 1.90. For target pipe 1 it is worked out from the "sub" pipe's own inverts, whatever
  // ground the route was designed on.
  if (m_targetPipe == 1) {
    const double depth = cale.getSectDepthSub(1);
    upper = upperGround - span.GetSubAttributeDouble(L"upperinvsub", 0) - depth;
    lower = lowerGround - span.GetSubAttributeDouble(L"lowerinvsub", 0) - depth;
  } else if ((glMode == 0 && existing) || (glMode == 1 && !existing)) {
    // The route was designed on the other ground: its stored covers do not apply.
    const double depth = cale.getSectDepth(1);
    upper = upperGround - span.GetSubAttributeDouble(L"uppercentinv", 0) - depth;
    lower = lowerGround - span.GetSubAttributeDouble(L"lowercentinv", 0) - depth;
  }
  // One digit finer than the band's rounding and with a fixed mode of 0, so the band's own mode
  // plays no part in this step.
  const int digits = m_rounding.GetNumOfDigit() + 1;
  upper = zun_round_double(upper, digits, 0);
  lower = zun_round_double(lower, digits, 0);
  return true;
}

// Runs CoverValues once per ground: the chosen one into slots 0 and 2, the opposite one into 1 and
// 3. Whether the stored covers apply is decided separately for each run, so one pair can be stored
// and the other computed.
bool CBeltCoverV16::CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale& cale, int groundChoice,
                                   Values& values) {
  values.fill(kBeltDepUnset);
  if (!CoverValues(store, span, cale, groundChoice, values[0], values[2])) return false;
  if (IsDrawAlongside() && !CoverValues(store, span, cale, groundChoice == 1 ? 0 : 1, values[1], values[3]))
    return false;
  return true;
}

// The section depth is added to the invert here, where the excavation band subtracts the
// under-depth: 10.00 - (7.50 + 0.60) = 1.90.
double CBeltCoverV16::PointValue(CSpanCale& cale, double ground, double height) const {
  const double depth = m_targetPipe == 1 ? cale.getSectDepthSub(1) : cale.getSectDepth(1);
  return ground - (height + depth);
}

// ---- manhole depth

void CBeltMhdep::GetFigKeys(std::wstring& figKey, std::wstring& modeKey) const {
  figKey = L"dfmdepthfig", modeKey = L"dfmdepthmode";
}

// A manhole has one depth and no average, so the second text pair, free here, frames the alongside
// value, and the average's texts are emptied. This has to follow the base call, which also
// supplies m_settings.
bool CBeltMhdep::SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                           const std::wstring& modeKey) {
  if (!CBeltDep::SetLayout(store, row, figKey, modeKey)) return false;
  m_alongPrefix = m_settings->dbdftext2, m_alongSuffix = m_settings->dbdatext2;
  m_avePrefix.clear(), m_aveSuffix.clear();
  return true;
}

// Reads the depths from the manhole records, so neither the span state nor the pipe choice
// matters. Ground choice 1 takes "oldmholedepth" as the main value and "mholedepth" as the
// alongside one; any other choice swaps them.
bool CBeltMhdep::CalcSpanValues(CObjectManager& store, const CSpan& span, CSpanCale&, int groundChoice,
                                Values& values) {
  values.fill(kBeltDepUnset);
  const CObjectManager& constStore = store;
  const wchar_t* key = groundChoice == 1 ? L"oldmholedepth" : L"mholedepth";
  const wchar_t* other = groundChoice == 1 ? L"mholedepth" : L"oldmholedepth";
  const CNode* upper = constStore.GetNodeObjectOriginal(static_cast<int32_t>(span.GetUpperNodeId()));
  if (upper == nullptr) return false;
  values[0] = upper->GetSubAttributeDouble(key, 0);
  if (IsDrawAlongside()) values[1] = upper->GetSubAttributeDouble(other, 0);
  // Only the row's last span writes its lower manhole: every other one is the next span's upper.
  if (static_cast<int32_t>(span.GetObjectId()) == m_lastSpan) {
    const CNode* lower = constStore.GetNodeObjectOriginal(static_cast<int32_t>(span.GetLowerNodeId()));
    if (lower == nullptr) return false;
    values[2] = lower->GetSubAttributeDouble(key, 0);
    if (IsDrawAlongside()) values[3] = lower->GetSubAttributeDouble(other, 0);
  }
  return true;
}

bool CBeltMhdep::DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(DepPair(values[0], values[1]), context, drawLine, kMholeMask, false);
}

// Slots 2 and 3 are filled by CalcSpanValues for the row's last span alone, so this fits no other
// manhole.
bool CBeltMhdep::DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(DepPair(values[2], values[3]), context, drawLine, kMholeMask, true);
}

namespace {

// One factory for the three bands; the type number is ignored because T already settles the class.
// The caller owns the band.
template <class T>
std::unique_ptr<CBeltDep> MakeDepBand(int, const CDrawformdat* format, const CDrawbeltdat* band) {
  return std::make_unique<T>(format, band);
}

// These objects register their factories while the program starts, before any row is drawn.
// Numbers 12 and 19 are registered in belt_depth.cpp as well, there with factories for the bands
// that collect a whole row.
const dw::drawing::CBeltRegistration kBeltCoverV16Registration(12, &MakeDepBand<CBeltCoverV16>);
const dw::drawing::CBeltRegistration kBeltDigdepRegistration(19, &MakeDepBand<CBeltDigdep>);
const dw::drawing::CBeltRegistration kBeltMhdepRegistration(20, &MakeDepBand<CBeltMhdep>);

}  // namespace
