// The bands whose values differ on the two sides of a manhole: the invert level (type 13), the
// excavation depth (type 19) and the cover (type 12). Each writes one or two values at the
// manholes of a row, optionally values at ground-level change points and interval-text ends,
// and the last two optionally the average of every span in its middle, with a title at the
// band's start.
//
// A through manhole gets values only with "dbdmmin" 1 or, with "dbdkdin" 1, where an interval
// text ends or starts there (the interval-text rule). The cover band leaves open culverts out:
// a row that begins with them begins at the first pipe after them, and an open culvert's
// manholes show the neighbouring pipes' covers once each.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// The band's flags are 16-bit values in the files of every release.
int Flag16(int value) { return static_cast<int16_t>(value); }

// What the three bands share: the manhole rules, the change points of a span and their walk.
class CPointLevelBeltRun : public CBeltRun {
 public:
  using CBeltRun::CBeltRun;

 protected:
  bool Prepare() override {
    m_atMiddle = BandInt(L"dbdmmin") == 1;
    m_atChanges = BandInt(L"dbdgcin") != 0;
    m_atSegments = BandInt(L"dbdkdin") == 1;
    m_groups = Settings().KdGroupNumbers;
    return true;
  }

  bool Finish() override {
    if (m_atSegments) Page().free_glchangeplus();
    return true;
  }

  bool PointsWanted() const { return m_atChanges || BandInt(L"dbdkdin") != 0; }

  // The change list of a span: cleared, loaded when points are wanted, interval ends merged.
  bool LoadChanges(const BeltSpan& span) {
    CProfileDrawPage& page = Page();
    page.clear_glchangelist();
    if (PointsWanted() && !page.get_glchangelist(span.routeId, span.id)) return false;
    return !m_atSegments || page.add_kukandata(span.id, m_groups);
  }

  bool HasChanges() const { return Page().is_glchpoint() || Page().is_kukanpoint(); }

  bool NextChange(bool skipRepeated, double& distance, double& elevation, int& kind) {
    int32_t id = 0;
    return m_atSegments ? Page().get_nextglchangeplus(0, 1, skipRepeated, &distance, &elevation, &id, &kind)
                        : Page().get_nextglchange(0, skipRepeated, &distance, &elevation, &id, &kind);
  }

  // The manhole between the previous span (its lower-end text) and the current one (its
  // upper-end text). `single`: the one text written at a manhole of an open culvert.
  bool ManholeTexts(BeltRow& row, const BeltSpan& span, int nodeType, const std::wstring& previous,
                    const std::wstring& current, const std::wstring* single, bool& drawn) {
    drawn = false;
    const std::wstring& left = row.dir > 0 ? previous : current;
    const std::wstring& right = row.dir > 0 ? current : previous;
    if (nodeType != 1 || m_atMiddle) {
      drawn = true;
      return single != nullptr ? NodeText(row, span.x, *single, M()) : NodePair(row, span.x, left, right, M());
    }
    if (!m_atSegments) return true;
    drawn = true;
    switch (Page().chk_kukandata(span.previousId, span.id, m_groups)) {
      case 3: return NodePair(row, span.x, left, right, G(), 40);
      case 1: return NodeText(row, span.x, left, G(), 40);
      case 2: return NodeText(row, span.x, right, G(), 40);
      default: drawn = false; return true;
    }
  }

  bool m_atMiddle = false, m_atChanges = false, m_atSegments = false;
  std::vector<std::wstring> m_groups;
};

// ---- invert level

class CInvertBeltRun : public CPointLevelBeltRun {
 public:
  CInvertBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CPointLevelBeltRun(page, band, index, offset) {
    m_figKey = L"dfphfig", m_figModeKey = L"dfphmode";
    m_changeValues = true;
  }

 protected:
  bool Prepare() override {
    const int pipe = Flag16(BandInt(L"dbdflg9"));
    m_existingAtManholes = pipe == 1;
    m_existingAtChanges = pipe != 0;
    return CPointLevelBeltRun::Prepare();
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const double up = span.record->GetSubAttributeDouble(m_existingAtManholes ? L"upperinvsub" : L"uppercentinv", 0);
    const double lo = span.record->GetSubAttributeDouble(m_existingAtManholes ? L"lowerinvsub" : L"lowercentinv", 0);
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType) || !LoadChanges(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    const std::optional<std::wstring> upper = ValueText(row, up);
    if (!upper) return false;
    if (span.first) {
      if (!NodeText(row, span.x, *upper, M())) return false;
    } else {
      const std::optional<std::wstring> previous = ValueText(row, m_previousLower);
      bool drawn = false;
      if (!previous || !ManholeTexts(row, span, nodeType, *previous, *upper, nullptr, drawn)) return false;
    }
    if (HasChanges() && !ChangeValues(row, span, cale)) return false;
    m_previousLower = lo;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    const std::optional<std::wstring> lower = ValueText(row, m_previousLower);
    return lower && NodeText(row, span.endX, *lower, M());
  }

 private:
  bool ChangeValues(BeltRow& row, const BeltSpan& span, CSpanCale& cale) {
    const int planned = Pen(5), existing = Pen(6);
    double x = span.x, previous = 0, distance = 0, elevation = 0;
    int kind = 0;
    while (NextChange(true, distance, elevation, kind)) {
      x += (distance - previous) * 1000 / Scale() * row.dir;
      previous = distance;
      const bool passes = kind == 0   ? planned != 0
                          : kind == 1 ? existing != 0
                          : kind == 2 ? (planned != 0 || existing != 0)
                                      : true;
      // The manholes stand at both ends of the span.
      if (!passes || std::fabs(distance) < kBeltRunZero || std::fabs(distance - span.length) < kBeltRunZero) continue;
      if (IG()) InterItemLine(row, x, 40);
      if (!PointsWanted()) continue;
      double invert = 0;
      if (!(m_existingAtChanges ? cale.SpanHeightAtSub(distance, &invert) : cale.SpanHeightAt(distance, &invert)))
        return false;
      const std::optional<std::wstring> text = ValueText(row, invert);
      if (!text || !NodeText(row, x, *text, G(), 40)) return false;
    }
    return true;
  }

  bool m_existingAtManholes = false, m_existingAtChanges = false;
  double m_previousLower = 0;
};

// ---- excavation depth and cover

class CDepthCoverBeltRun : public CPointLevelBeltRun {
 public:
  CDepthCoverBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CPointLevelBeltRun(page, band, index, offset), m_cover(band.GetSubAttributeInt(L"dbdtype", 19) == 12) {
    m_changeValues = true;
    if (m_cover) {
      m_figKey = L"dfcoverfig", m_figModeKey = L"dfcovermode";
      m_penTypes = {28, 14, 40};
    } else {
      m_figKey = L"dfpdepthfig", m_figModeKey = L"dfpdepthmode";
    }
  }

 protected:
  bool Prepare() override {
    m_openCulverts = m_cover && Flag16(BandInt(L"dbdflg1")) == 0;
    m_ground = Flag16(BandInt(L"dbdflg2"));
    m_withoutPoints = Flag16(BandInt(L"dbdflg3")) == 1;
    m_existingPipe = Flag16(BandInt(L"dbdflg9")) == 1;
    m_averages = Flag16(BandInt(L"dbdaveflg")) == 1;
    m_title = Flag16(BandInt(L"dbdavetl")) == 1;
    m_titled[0] = m_titled[1] = false;
    return CPointLevelBeltRun::Prepare();
  }

  bool BeginRow(BeltRow& row) override {
    m_calcDigits = m_calcMode = 0;
    if (row.calcfig != nullptr) {
      m_calcDigits = row.calcfig->GetSubAttributeInt(m_cover ? L"cfcoverfig" : L"cfpdepthfig", 0);
      m_calcMode = row.calcfig->GetSubAttributeInt(m_cover ? L"cfcovermode" : L"cfpdepthmode", 0);
    }
    m_previous = SpanState{};
    m_previous.skipped = true;
    m_previousOpen = false;
    m_currentOpen = false;
    m_lastValue = 0;
    if (m_title && !m_titled[row.upperTier ? 1 : 0]) {
      m_titled[row.upperTier ? 1 : 0] = true;
      DrawTitle(row);
    }
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType) || !LoadChanges(span)) return false;
    bool open = false;
    if (m_cover) {
      std::wstring shape;
      if (!Page().GetPipeInfo(span.record->GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, nullptr,
                              nullptr, &shape))
        return false;
      open = m_openCulverts && (shape == L"obox" || shape == L"ubox");
    }
    m_currentOpen = open;
    // Open culverts at the row's start or after another are passed over without a trace.
    if (open && (m_previousOpen || span.first)) {
      m_previousOpen = true;
      return true;
    }
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    SpanState current;
    current.mid = span.x + span.width / 2 * row.dir;
    if (!(m_cover ? Covers(cale, span, current) : Depths(cale, span, current))) return false;
    if (m_averages && !(m_cover ? Page().GetSpanCover(Store(), span.id, 0, 1, !m_withoutPoints, m_ground,
                                                      &current.average, 0)
                                : Page().GetSpanDepth(Store(), span.id, 0, 1, !m_withoutPoints, m_ground,
                                                      &current.average, 0)))
      return false;

    if (IM()) InterItemLine(row, span.x, 14);
    const std::optional<std::wstring> upper = ValueText(row, current.up);
    if (!upper) return false;
    if (span.first || m_previous.skipped) {
      if (!NodeText(row, span.x, *upper, M())) return false;
      m_lastValue = current.up;
    } else {
      if (m_averages && !m_previous.averageWritten && !m_previousOpen && !DrawAverage(row, m_previous)) return false;
      const std::optional<std::wstring> lower = ValueText(row, m_previous.lo);
      if (!lower) return false;
      const std::wstring* single = open ? &*lower : m_previousOpen ? &*upper : nullptr;
      bool drawn = false;
      if (!ManholeTexts(row, span, nodeType, *lower, *upper, m_cover ? single : nullptr, drawn)) return false;
      if (drawn) m_lastValue = current.up;
    }
    if (HasChanges() && !ChangeValues(row, span, cale, current, open)) return false;
    m_previousOpen = open;
    m_previous = current;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (m_currentOpen) return true;
    if (IM()) InterItemLine(row, span.endX, 14);
    if (m_averages && !m_previous.averageWritten && !DrawAverage(row, m_previous)) return false;
    const std::optional<std::wstring> lower = ValueText(row, m_previous.lo);
    return lower && NodeText(row, span.endX, *lower, M());
  }

 private:
  struct SpanState {
    double up = 0, lo = 0, average = 0, mid = 0;
    double lowerInvert = 0, section = 0;  // of the pipe in use: invert at the lower end, under-depth or depth
    bool existing = false;                // the existing pipe is in use
    bool averageWritten = false;
    // The state a row starts with (no span drawn yet): the next span's value is the row's first.
    bool skipped = false;
  };

  // Ground at the span's lower end as the cover band reads it: the next span's upper end, else
  // the lower node's.
  bool LowerGround(const BeltSpan& span, bool existing, double& level) const {
    const CObjectManager& store = *Store();
    int32_t next = 0;
    if (Store()->GetLowerSpan(span.id, next) && next != 0) {
      const CSpan* after = store.GetSpanObjectOriginal(next);
      if (after == nullptr) return false;
      level = after->GetSubAttributeDouble(existing ? L"oldgl" : L"newgl", 0);
      return true;
    }
    const CNode* node = store.GetNodeObjectOriginal(span.lowerNode);
    if (node == nullptr) return false;
    level = node->GetSubAttributeDouble(existing ? L"ndoldgl" : L"ndnewgl", 0);
    return true;
  }

  bool Depths(CSpanCale& cale, const BeltSpan& span, SpanState& out) const {
    const CSpan& record = *span.record;
    const bool planned = m_ground != 0;
    const double upperGround = planned ? cale.getSpanHighEndNewGl() : cale.getSpanHighEndOldGl();
    const double lowerGround = planned ? cale.getSpanLowEndNewGl() : cale.getSpanLowEndOldGl();
    out.section = cale.getSectUnder(1);
    double upperInvert = record.GetSubAttributeDouble(L"uppercentinv", 0);
    out.lowerInvert = record.GetSubAttributeDouble(L"lowercentinv", 0);
    const std::wstring subName = record.GetSubAttribute(L"spsecrecnamesub");
    if (m_existingPipe && !subName.empty()) {
      double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0;
      int32_t id = 0;
      // A name without a section record falls back to the design pipe.
      if (cale.get_secinfo(subName, &w, &hu, &hb, &id, &hi, &tt, &tb)) {
        out.existing = true;
        out.section = cale.getSectUnderSub(1);
        upperInvert = record.GetSubAttributeDouble(L"upperinvsub", 0);
        out.lowerInvert = record.GetSubAttributeDouble(L"lowerinvsub", 0);
      }
    }
    out.up = upperGround - (upperInvert - out.section);
    out.lo = lowerGround - (out.lowerInvert - out.section);
    return true;
  }

  bool Covers(CSpanCale& cale, const BeltSpan& span, SpanState& out) const {
    const CSpan& record = *span.record;
    const CRoute* route = std::as_const(*Store()).GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    const int designedOn = route->GetSubAttributeInt(L"rtglmode", 0);
    auto key = [&](const wchar_t* k) { return record.GetSubAttributeDouble(k, 0); };
    out.section = cale.getSectDepth(1);
    out.lowerInvert = key(L"lowercentinv");
    out.up = key(L"uppercentcover");
    out.lo = key(L"lowercentcover");
    // Covers stored on the other ground than the band's are worked out again.
    if ((designedOn == 0 && m_ground == 1) || (designedOn == 1 && m_ground == 0)) {
      const bool existing = m_ground == 1;
      double lowerGround = 0;
      if (!LowerGround(span, existing, lowerGround)) return false;
      out.up = key(existing ? L"oldgl" : L"newgl") - key(L"uppercentinv") - out.section;
      out.lo = lowerGround - out.lowerInvert - out.section;
    }
    if (m_existingPipe) {
      const bool existing = m_ground != 0;
      double lowerGround = 0;
      if (!LowerGround(span, existing, lowerGround)) return false;
      out.existing = true;
      out.section = cale.getSectDepthSub(1);
      out.lowerInvert = key(L"lowerinvsub");
      out.up = key(existing ? L"oldgl" : L"newgl") - key(L"upperinvsub") - out.section;
      out.lo = lowerGround - out.lowerInvert - out.section;
    }
    return true;
  }

  // The value at a point of the span: depth below ground, or soil over the pipe.
  double PointValue(double ground, double invert, const SpanState& state) const {
    return m_cover ? ground - invert - state.section : ground - (invert - state.section);
  }

  bool ChangeValues(BeltRow& row, const BeltSpan& span, CSpanCale& cale, SpanState& state, bool open) {
    double x = span.x, previous = 0, distance = 0, ground = 0;
    int kind = 0;
    auto advance = [&] {
      x += (distance - previous) * 1000 / Scale() * row.dir;
      previous = distance;
    };
    const bool existingGround = m_cover ? m_ground == 1 : m_ground == 0;
    while (NextChange(false, distance, ground, kind)) {
      const bool otherGround = m_cover ? ((m_ground == 1 && kind == 0) || (m_ground == 0 && kind == 1))
                                       : ((kind == 0 || kind == 1) && kind == m_ground);
      if (otherGround) {
        advance();
        continue;
      }
      if (kind == 3 && (existingGround ? cale.getSpanOldGlPt(distance, 0, &ground, 0, kBeltRunZero)
                                       : cale.getSpanNewGlPt(distance, 0, &ground, 0, kBeltRunZero)) == 0)
        return false;
      // A point on the span's end gives the ground there; the manhole's value stands on it.
      if (distance == span.length && !(m_cover && span.last)) {
        if (!m_cover || m_atChanges) state.lo = PointValue(ground, state.lowerInvert, state);
        break;
      }
      advance();
      if (kind == 3 && !m_atSegments) continue;
      double invert = 0;
      if (!(state.existing ? cale.SpanHeightAtSub(distance, &invert) : cale.SpanHeightAt(distance, &invert)))
        return false;
      const double value = PointValue(ground, invert, state);
      const double rounded = CProfileDrawPage::FRoundCol(value, m_calcDigits, m_calcMode);
      // The same value already stands here.
      if (x == row.previousCentre && CProfileDrawPage::FRoundCol(m_lastValue, m_calcDigits, m_calcMode) == rounded)
        continue;
      if (IG()) InterItemLine(row, x, 40);
      const bool write = m_cover ? ((m_atChanges && !open) || m_atSegments) : PointsWanted();
      if (!write) continue;
      if (m_averages && !state.averageWritten && distance > span.length / 2) {
        if (!DrawAverage(row, state)) return false;
      }
      const std::optional<std::wstring> text = ValueText(row, rounded);
      if (!text || !NodeText(row, x, *text, G(), 40)) return false;
      m_lastValue = value;
    }
    return true;
  }

  bool DrawAverage(BeltRow& row, SpanState& state) {
    state.averageWritten = true;
    const std::optional<std::wstring> text = ValueText(row, state.average, Settings().dbdftext2, Settings().dbdatext2);
    if (!text) return false;
    const double width = Page().GetTextDrawWid(&Settings(), *text, true);
    const double centre = Place(row, state.mid, width);
    if (!Page().DrawMholeAve(&Settings(), centre, row.base, *text, Pen(28), 28)) return false;
    Placed(row, centre, width);
    return true;
  }

  // The averages' title at the left of the band's data area, once per tier.
  void DrawTitle(const BeltRow& row) {
    const CBeltDat& s = Settings();
    if (Pen(28) == 0 || s.dbdavetltx.empty()) return;
    CProfileFontDat font = s.DataFontDat;
    double x = s.beltlgap + s.belttlwid + s.beltmrgwid;
    double y = row.base + s.dbddathi / 2;
    double angle = 0;
    if (s.dbdavetldir == 0) {
      font.SetCdchpos(0), font.SetCdcvpos(8);
      y -= font.GetDftsize() / 2;
    } else {
      font.SetCdchpos(6), font.SetCdcvpos(8);
      angle = 90;
      x += font.GetDftlgap();
    }
    CProfileDrawPage::EntArray made;
    made.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), s.dbdavetltx, angle, font, 28));
    Page().AppendDrawEnt(made);
  }

  const bool m_cover;
  bool m_openCulverts = false, m_withoutPoints = false, m_existingPipe = false, m_averages = false, m_title = false;
  int m_ground = 0;
  bool m_titled[2] = {false, false};
  int m_calcDigits = 0, m_calcMode = 0;
  SpanState m_previous;
  bool m_previousOpen = false, m_currentOpen = false;
  double m_lastValue = 0;
};

const CBeltRegistration kPointLevelRegistrations[] = {
    {BeltTable::First, 13, &RunBeltDrawer<CInvertBeltRun>},
    {BeltTable::First, 19, &RunBeltDrawer<CDepthCoverBeltRun>},
    {BeltTable::First, 12, &RunBeltDrawer<CDepthCoverBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
