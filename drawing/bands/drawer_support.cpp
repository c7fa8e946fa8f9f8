// What the procedural band drawers share: one band value as text, one manhole-distance value in
// its cell, the treatment of code-zero manholes along a route stretch, and the band-text records
// ordered by distance.
//
// Prefixes and suffixes are joined to the number as they stand; a band text is never used as a
// format. The code-zero test here reads "manholecode" without trimming (" 0" is a real code).
#include <algorithm>
#include <cfloat>
#include <map>

#include "base/text/format.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/page/draw_page.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/texts/band_texts.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

// A missing store or node counts as not code-zero, so the callers keep their ordinary line
// settings for it. A node that exists with an empty code does count as code-zero.
bool DrawerCodeZero(const CObjectManager* store, int32_t nodeId) {
  const CNode* node = store != nullptr ? store->GetNodeObjectOriginal(nodeId) : nullptr;
  if (node == nullptr) return false;
  const std::wstring code = node->GetSubAttribute(L"manholecode");
  return code.empty() || code == L"0";
}

// Follows span to route to "subnum". Any missing link gives an empty text, which the continuity
// test in GetVLineDrawSetting treats as no match.
std::wstring DrawerSubnumOf(const CObjectManager* store, int32_t spanId) {
  const CSpan* span = store != nullptr ? store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return {};
  const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  return route != nullptr ? route->GetSubAttribute(L"subnum") : std::wstring();
}

}  // namespace

std::wstring CProfileDrawPage::FormatDrawValue(double value, int digits, int mode, bool revise, double revision,
                                               int operation, int revisionMode, const std::wstring& prefix,
                                               const std::wstring& suffix) const {
  // The value is rounded first and the correction then works on the rounded number.
  // CRevision::CalcRevision differs: it corrects the raw value, so the two paths can print
  // different texts for the same input.
  double r = FRoundCol(value, digits, mode);
  if (revise) r = CalcRevision(r, revision, operation, digits, revisionMode);
  return prefix + dw::FormatW(L"%.*f", digits, r) + suffix;
}

// Draws one value and carries the layout state to the next call. cellStartX, previousCentre and
// previousWidth are read and then updated, so cells must be drawn in order along the row. A
// negative previousWidth means there is no earlier text to take into account, and the value goes
// to its natural place.
bool CProfileDrawPage::DrawBeltMholeLenText(double value, int digits, int mode, bool revise, double revision,
                                            int operation, int revisionMode, const std::wstring& prefix,
                                            const std::wstring& suffix, int rowDir, int onePoint, bool takeCurrent,
                                            double currentX, double bandY, DrawPenType textPen, DrawPenType leaderPen,
                                            bool startLine, bool endLine, const CBeltDat& band, double& cellStartX,
                                            double& previousCentre, double& previousWidth) {
  const std::wstring text = FormatDrawValue(value, digits, mode, revise, revision, operation, revisionMode, prefix,
                                            suffix);
  const double width = GetTextDrawWid(&band, text, false);
  bool drawn = false;
  double centre = 0;
  if (onePoint != 0) {
    const double x = takeCurrent ? currentX : cellStartX;
    const bool line = takeCurrent ? endLine : startLine;
    centre = previousWidth >= 0 ? calc_value_text_pos(rowDir, previousCentre, previousWidth, x, width) : x;
    drawn = DrawMholeOne(&band, x, bandY, centre, text, 1, textPen, line ? 1 : 0, 1, leaderPen);
  } else {
    // Natural place between two positions: a cell from 100 to 160 centres its text on 130 unless
    // calc_value_text_pos moves it because of the previous text.
    const double middle = (cellStartX + currentX) / 2;
    centre = previousWidth >= 0 ? calc_value_text_pos(rowDir, previousCentre, previousWidth, middle, width) : middle;
    drawn = DrawMholeMidOne(&band, cellStartX, currentX, bandY, centre, text, 1, textPen, startLine, endLine, 1,
                            leaderPen);
  }
  // On failure the three carried values stay as they were, still describing the last text that was
  // drawn.
  if (!drawn) {
    free_glchangeplus();
    return false;
  }
  previousCentre = centre;
  previousWidth = width;
  // The next cell begins where this one ended, also when only a single point was drawn.
  cellStartX = currentX;
  return true;
}

// Settles the line and gap flags at both ends of a span. The result has bit 1 set for a code-zero
// upper node and bit 2 for a code-zero lower one, so 3 means both. upperType and lowerType are
// input and output: in some cases the caller's value survives and decides the flags.
uint8_t CProfileDrawPage::GetVLineDrawSetting(int32_t spanId, int32_t firstSpan, int32_t lastSpan, int32_t upperNode,
                                              int& upperType, int32_t lowerNode, int& lowerType,
                                              const std::wstring& previousSubnum, const std::wstring& subnum,
                                              bool line, bool gapLine, const VLineCodeZero& zero, int mode,
                                              VLineSpanOut& out) const {
  // Defaults from line and gapLine; only an end with a code-zero node is overwritten below.
  out = VLineSpanOut{false, line, line, gapLine, gapLine};
  uint8_t bits = 0;
  // The manhole type a code-zero node takes by the continuity mode.
  auto settle = [&](int& type, bool stretchEnd, const std::wstring& otherSubnum) {
    // An end of the stretch has type 0 in every mode, as no branch below sets 1 for it.
    if (stretchEnd) type = 0;
    if (!zero.line) {
      // Mode 2 joins spans of equal, non-empty subnum: "3" next to "3" gives 1, while "3" next to
      // "4" or two empty texts give 0. Mode 1 has no branch and keeps the type passed in.
      if (mode == 2 && !stretchEnd) type = (!subnum.empty() && subnum == otherSubnum) ? 1 : 0;
      else if (mode == 0 && !stretchEnd) type = 1;
      else if (mode < 0) type = 0;
    } else if (mode < 0) {
      type = 0;
    }
  };
  if (DrawerCodeZero(m_store, upperNode)) {
    bits |= 1;
    settle(upperType, spanId == firstSpan, previousSubnum);
    // The line needs type 0 even when zero.line is set, whereas zero.interitem turns the gap on
    // for either type.
    out.upperLine = upperType == 0 && (zero.line || zero.edgeLine);
    out.upperGap = zero.interitem || (upperType == 0 && zero.edgeInteritem);
  }
  if (DrawerCodeZero(m_store, lowerNode)) {
    bits |= 2;
    // The caller supplies only the previous subnum, so the following one is looked up here.
    // Without a lower span it stays empty, which gives type 0 in mode 2.
    std::wstring nextSubnum;
    int32_t next = 0;
    if (m_store != nullptr && m_store->GetLowerSpan(spanId, next)) nextSubnum = DrawerSubnumOf(m_store, next);
    settle(lowerType, spanId == lastSpan, nextSubnum);
    out.lowerBoundary = lowerType == 0;
    out.lowerLine = lowerType == 0 && (zero.line || zero.edgeLine);
    out.lowerGap = zero.interitem || (lowerType == 0 && zero.edgeInteritem);
  }
  return bits;
}

// Decides the same flags for a single node and returns whether it is code-zero. The outputs are
// set in either case; for an ordinary node they are just line and gapLine, with no boundary.
bool CProfileDrawPage::GetDrawVLineFlg(int32_t spanId, int32_t firstSpan, int32_t lastSpan, int32_t nodeId,
                                       int32_t routeBefore, int32_t routeAfter, const std::wstring& subnumBefore,
                                       const std::wstring& subnumAfter, bool line, bool gapLine,
                                       const VLineCodeZero& zero, int mode, bool& boundary, bool& lineOut,
                                       bool& gapOut) const {
  boundary = false, lineOut = line, gapOut = gapLine;
  if (!DrawerCodeZero(m_store, nodeId)) return false;
  // Tested before the first span, so a stretch of one span is handled as its end and gets a
  // boundary.
  if (spanId == lastSpan) {
    boundary = true, lineOut = zero.edgeLine, gapOut = zero.edgeInteritem;
    return true;
  }
  const bool first = spanId == firstSpan;
  // With zero.line on, mode 1 puts a boundary between routes 7 and 9 but none between 7 and 7. On
  // the first span modes 1 and 2 leave it false, while a mode outside 0 to 2 takes zero.line there
  // too.
  if (mode == 2 && !first) boundary = (subnumAfter.empty() || subnumAfter != subnumBefore) ? zero.line : false;
  else if (mode == 1 && !first) boundary = routeBefore != routeAfter ? zero.line : false;
  else if (mode == 0) boundary = false;
  else if (mode != 1 && mode != 2) boundary = zero.line;
  lineOut = first ? zero.edgeLine : zero.line;
  gapOut = first ? zero.edgeInteritem : zero.interitem;
  return true;
}

void CProfileDrawPage::GetBeltTxtList(dw::IdList& source, dw::IdList& destination) const {
  // One pass reads every distance; a stable sort keeps the list order of equal distances. An
  // id without a stored record stops the ordering there, as a missing distance would, and
  // stays in the source with everything after it.
  std::vector<std::pair<double, int32_t>> ordered;
  ordered.reserve(source.size());
  for (int32_t id : source) {
    const CDrawbelttx* text = m_store != nullptr ? std::as_const(*m_store).GetDrawbelttxObjectOriginal(id) : nullptr;
    // DBL_MAX stands for a missing record and sorts behind the real distances; id 0 is treated as
    // missing too.
    ordered.emplace_back(text != nullptr && id != 0 ? text->GetSubAttributeDouble(L"dbtdist", 0) : DBL_MAX, id);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Safe to empty only now that ordered holds every id. The destination is not cleared, so sorted
  // ids go behind whatever it already contains.
  source.clear();
  bool stopped = false;
  for (const auto& [distance, id] : ordered) {
    // With id 5 at 3.0, id 0, and id 8 at 1.5, the destination receives 8 and 5 and the source
    // keeps 0.
    if (stopped || distance >= DBL_MAX) {
      stopped = true;
      source.push_back(id);
      continue;
    }
    destination.push_back(id);
  }
}
