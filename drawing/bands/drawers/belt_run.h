#pragma once
// CBeltRun: the frame every procedural band drawer runs in. A drawer derives from it, names the
// pens it needs, its figure keys and its line-flag rules, and writes only its item per span
// (DrawSpan) and its closing item at the row's end (EndRow). The frame does the rest:
//
//   settings  the band's CBeltDat, loaded per call; nothing is kept between calls
//   pens      looked up in the drawer's order on every call; a missing pen is reported (212)
//             unless the page is in check mode and pen number 1 is used
//   scale     "dfdxacale", "beltbgap", "beltbgap2" of the format (each 0 when absent)
//   flags     M, IM, G, IG of the band (IM and IG never for the band with index 0)
//   rows      every layout row of the page: its base y (band offset + the tier's gap), its
//             direction (+1 along the flow, -1 against it), where the walk starts, the figure
//             records and digits of its first span, and the placement state of its texts
//   spans     the chain downstream of the row's first span, taken once per row, up to the row's
//             last span; a chain that ends early ends the row without its closing item
//
// Coordinates are paper millimetres, y up. A row occupies y from its base to base + "dbddathi";
// the band drawn before it lies below, and inter-item lines run from the base down through the
// gap "dbdgaphi".
//
// Nothing non-finite reaches an entity: a format whose x scale is zero, a band whose revision
// divides by zero, and any value that is not a finite number make the drawer fail before it
// draws that item (the band pass then shows the band type's message).
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/bands/belt_dat.h"
#include "drawing/entities/ent_base.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/store_types.h"

class CProfileDrawPage;
class CDrawbeltdat;
class CDrawfig;
class CCalcfig;
class CSpan;
class CObjectManager;
class CProfileLayoutDat;
class CProfilelayout;
class CSpanCale;
namespace dw::solver {
class CRouteCache;
}

namespace dw::drawing {

// The zero tolerance of the band drawers.
constexpr double kBeltRunZero = 1e-5;

// One layout row as the walk sees it.
struct BeltRow {
  double base = 0;  // y of the row's lower edge
  int dir = 1;      // +1 drawn along the flow, -1 against it
  bool upperTier = false;  // a row of the second tier ("ploutsteps" 1)
  const CProfilelayout* record = nullptr;  // the layout row
  int32_t firstSpan = 0, lastSpan = 0;  // in walking order
  double startX = 0;
  // Figures of the row (drawers that write numbers).
  const CDrawfig* drawfig = nullptr;
  const CCalcfig* calcfig = nullptr;
  int digits = 0, mode = 0;
  // Placement of the row's texts: the last text's centre and width (-1: none yet).
  double previousCentre = 0, previousWidth = -1;
};

// One span of the walk.
struct BeltSpan {
  const CSpan* record = nullptr;
  int32_t id = 0, routeId = 0, upperNode = 0, lowerNode = 0;
  int32_t previousId = 0;  // the span walked before it in this row (0 at the row's first)
  double length = 0;       // "splength" (m)
  double width = 0;        // drawn width (mm)
  double x = 0, endX = 0;  // the span's start and end on the paper
  bool first = false, last = false;
};

class CBeltRun {
 public:
  CBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);
  // A band that writes numbers: the drawfig keys of its digits and rounding mode.
  CBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, const wchar_t* figKey,
           const wchar_t* figModeKey);
  virtual ~CBeltRun();
  CBeltRun(const CBeltRun&) = delete;
  CBeltRun& operator=(const CBeltRun&) = delete;

  // The whole band: true when drawn (also when nothing was drawn), false on failure.
  bool Run();

 protected:
  // ---- what a drawer declares (in its constructor)
  std::vector<DrawPenType> m_penTypes{28, 14, 40, 5, 6};
  // The drawfig keys of the band's digits and rounding mode; null: the band writes no numbers
  // and reads no figures.
  const wchar_t* m_figKey = nullptr;
  const wchar_t* m_figModeKey = nullptr;
  // The band's revision ("dbdflg6" to "dbdflg8", "dbdrevision") applies to its values.
  bool m_revised = true;
  // G and IG also need "dbdgcin" or "dbdkdin" (bands that write values at change points).
  bool m_changeValues = false;

  // ---- the drawer's steps
  virtual bool Prepare() { return true; }
  virtual bool BeginRow(BeltRow&) { return true; }
  virtual bool DrawSpan(BeltRow& row, const BeltSpan& span) = 0;
  // After the row's last span; endX is the row's end on the paper.
  virtual bool EndRow(BeltRow&, const BeltSpan&) { return true; }
  virtual bool Finish() { return true; }

  // ---- what the frame offers
  CProfileDrawPage& Page() const { return m_page; }
  CObjectManager* Store() const;
  const CBeltDat& Settings() const { return m_settings; }
  const CDrawbeltdat& Band() const { return m_band; }
  int Index() const { return m_index; }
  // The pen number of a type looked up for this call (1 when the type was not listed).
  int Pen(DrawPenType type) const;
  double Scale() const { return m_scale; }
  int BandInt(const wchar_t* key, int fallback = 0) const;
  // The band's kind option "dbdflg1", read as a 16-bit value.
  int KindOption() const { return static_cast<int16_t>(BandInt(L"dbdflg1")); }
  // The band's revision: on, amount, operation and the rounding mode after it.
  bool Revises() const { return m_revise; }
  double RevisionAmount() const { return m_revision; }
  int RevisionOperation() const { return m_revisionOperation; }
  int RevisionMode() const { return m_revisionMode; }
  bool M() const { return m_M; }
  bool IM() const { return m_IM; }
  bool G() const { return m_G; }
  bool IG() const { return m_IG; }

  // Value to text: the row's rounding, the band's revision when it has one, "%.*f" with the
  // row's digits, prefix and suffix. Nothing when the value or a step of it is not finite.
  std::optional<std::wstring> ValueText(const BeltRow& row, double value) const;
  // The same with the digits and mode given (no revision when revise is false).
  std::optional<std::wstring> ValueText(double value, int digits, int mode, bool revise) const;
  // The row's figures, the band's revision, and another prefix and suffix (span averages).
  std::optional<std::wstring> ValueText(const BeltRow& row, double value, const std::wstring& prefix,
                                        const std::wstring& suffix) const;
  // The centre of a text of the width wanted at `wanted`, moved off the row's previous text.
  double Place(const BeltRow& row, double wanted, double width) const;
  static void Placed(BeltRow& row, double centre, double width) {
    row.previousCentre = centre, row.previousWidth = width;
  }
  double TextWidth(const std::wstring& text) const;
  double PairWidth(const std::wstring& left, const std::wstring& right) const;
  // One text at a node (placed, then the placement state taken), with the line of the type
  // when `line` is set.
  // An empty text is no previous text for the next one unless `emptyIsPrevious` (the manhole
  // number and information bands, whose every node's text, empty or not, is the previous one).
  bool NodeText(BeltRow& row, double x, const std::wstring& text, bool line, DrawPenType lineType = 14,
                bool emptyIsPrevious = false);
  // Two texts at a node (one when they print alike).
  bool NodePair(BeltRow& row, double x, const std::wstring& left, const std::wstring& right, bool line,
                DrawPenType lineType = 14);
  // One text between two x (placed from their middle), with band lines at both ends when `line`;
  // an empty text makes no entity.
  bool MidText(BeltRow& row, double x1, double x2, const std::wstring& text, bool line);
  // A line through the gap below the row at x.
  void InterItemLine(const BeltRow& row, double x, DrawPenType type);
  // A line through the band at x.
  void BandLine(const BeltRow& row, double x, DrawPenType type);
  // The inter-item lines (IG) at the change points of the span (the page's current list).
  void ChangePointLines(const BeltRow& row, const BeltSpan& span);
  // The node check of a span: the manhole type of its upper node (1: inside a route). False when
  // it cannot be had.
  bool UpperNodeType(const BeltSpan& span, int& type) const;
  // The page's change points of the span, loaded when the band draws inter-item lines at them
  // (IG). False when they cannot be had (the page has reported it).
  bool ChangePointsForLines(const BeltSpan& span);
  // The code-zero settings of the drawers that read them themselves, with defaults of their own:
  // on unless the record says otherwise, from the band when the format's
  // "settingcodezeromholebeltline" (default on) leaves the choice to the bands, else from the
  // format; the first band has no inter-item lines at all. `sum` takes "sumcodezeromholemode".
  CProfileDrawPage::VLineCodeZero OwnCodeZeroSettings(int& sum) const;
  // The line flags of a span by the code-zero settings and the continuity mode: both node types
  // (a code-zero node's as the settings make it), the flags at both manholes, and the code-zero
  // nodes (bit 1 upper, bit 2 lower). previousSubnum (the route's "subnum" before the span) takes
  // the span's. False when the route, a node or a node type cannot be had.
  bool CodeZeroSpanLines(const BeltRow& row, const BeltSpan& span, const CProfileDrawPage::VLineCodeZero& zero,
                         int mode, std::wstring& previousSubnum, int& upperType, int& lowerType,
                         CProfileDrawPage::VLineSpanOut& lines, uint8_t& bits);
  // Sets up the span calculation of a span (no error sink): the routes' orders and related
  // records are listed once per call, not once per span. False when it cannot be set up.
  bool SetUpSpan(CSpanCale& cale, int32_t spanId);
  // The whole route's length and its least, greatest and mean gradient, from a calculation set up
  // for a span of the route: each walks all the route's spans, so a call asks once per route (the
  // store does not change while a band is drawn). False when the calculation cannot answer.
  struct RouteValues {
    double length = 0, minimum = 0, maximum = 0, average = 0;
  };
  bool RouteLength(const CSpanCale& cale, int32_t routeId, double& length);
  bool RouteGradients(const CSpanCale& cale, int32_t routeId, RouteValues& values);

 private:
  std::optional<std::wstring> FramedText(double value, int digits, int mode, bool revise, const std::wstring& prefix,
                                         const std::wstring& suffix) const;
  bool LoadSettings();
  bool RunRow(const CProfilelayout* record, const CProfileLayoutDat& layout);

  CProfileDrawPage& m_page;
  const CDrawbeltdat& m_band;
  int m_index;
  double m_offset;
  CBeltDat m_settings;
  std::vector<std::pair<DrawPenType, int>> m_pens;
  double m_scale = 0, m_gap = 0, m_gap2 = 0;
  bool m_M = false, m_IM = false, m_G = false, m_IG = false;
  bool m_revise = false;
  int m_revisionOperation = 0, m_revisionMode = 0;
  double m_revision = 0;
  int m_figFlag = 0, m_bandDigits = 0, m_bandMode = 0;
  std::unique_ptr<dw::solver::CRouteCache> m_routeCache;
  std::map<int32_t, double> m_routeLengths;
  std::map<int32_t, RouteValues> m_routeGradients;
};

// Runs a drawer of the type on the page: the shape the band registry calls.
template <class Drawer>
int RunBeltDrawer(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  Drawer drawer(page, band, index, offset);
  return drawer.Run() ? 1 : 0;
}

}  // namespace dw::drawing
