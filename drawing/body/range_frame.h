#pragma once
// The frame every range-value item follows: its loaded settings and text pen, the row walk
// (row y, direction, the spans from the row's first to its last), the centred texts of runs
// with their overlap rule, the texts at manholes, and the formatting of a value.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/entities/layout_dat.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/page/draw_page.h"

class CDrawfig;

// Pen type of every text of a range-value item ("Band data text").
inline constexpr DrawPenType kRangeTextPen = 28;

struct CProfileDrawPage::RangeFrame {
  explicit RangeFrame(CProfileDrawPage& owner) : page(owner) {}
  // Loads the settings (false when the format or the record is missing) and looks up the text
  // pen (a missing pen is reported unless in check mode, and counts as pen 1).
  bool Load(const CDrawsecinfodat* record, double rowOffset);
  // The digits pair of the current figure record ("<key>fig", "<key>mode").
  void Digits(const wchar_t* figKey, const wchar_t* modeKey);
  // FRoundCol with the digits, the revision when "dsidflg6" is set, then "%.*f".
  std::wstring Format(double value, bool revision) const;
  double Rounded(double value, bool revision) const;
  // Places a centred text for the run [start, x] of the row with the overlap rule and draws it
  // with DrawMholeMidOne; false when the primitive fails.
  bool RunText(RangeRow& row, double start, double x, const std::wstring& text);
  // The centre of a run's text with the overlap rule; remembers it as the row's last text.
  double Centre(RangeRow& row, double start, double x, double width) const;
  // A text whose left edge sits at the node x (the texts at manholes), moved off the last one.
  bool NodeText(RangeRow& row, double x, const std::wstring& text);
  // Drawn length of a span on the paper (mm).
  double Drawn(const CSpan& span) const;

  CProfileDrawPage& page;
  CSecInfoDat item;
  int textPen = 1;
  double xScale = 500, dlvgap = 0, offset = 0;
  int digits = 0, mode = 0;
  bool needsFigures = false;
  const wchar_t* figKey = nullptr;
  const wchar_t* modeKey = nullptr;
};

// One layout row as an item walks it.
struct CProfileDrawPage::RangeRow {
  CProfileLayoutDat dat;
  double y = 0;      // the row's y handed to every primitive
  double start = 0;  // x of the walk's first span
  double sign = 1;   // +1 x grows, -1 x falls
  int32_t lastSpan = 0;
  std::vector<int32_t> spans;  // first span on, up to and including the last one reached
  bool reachedLast = false;    // the list reached the row's last span
  // The last text drawn on the row: its x and width (width -1 before the first).
  double lastX = 0, lastWidth = -1;
  bool IsLast(size_t i) const { return reachedLast && i + 1 == spans.size(); }
};
