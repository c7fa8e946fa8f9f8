// The output of one position of a band row: the value texts as text entities, thinned and
// ordered, the vertical lines of the position's kinds, the texts stacked clear of the previous
// block, route-number frames, and the dimension line to the next position.
#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"

namespace {

constexpr double kBeltOutEps = 1e-5;

CProfileEntText* AsText(const std::unique_ptr<CProfileEntBase>& entity) {
  return dynamic_cast<CProfileEntText*>(entity.get());
}

}  // namespace

CProfileEntPos CBelt::GetTextPos() const {
  return {m_origin.GetX(), m_origin.GetY() + (m_settings ? m_settings->dbddathi * 0.5 : 0)};
}

int CBelt::CreateValueTexts(uint8_t, const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                            double x, double, double angle, EntArray& outTexts, EntArray& outSeconds, int hAlign,
                            int vAlign) const {
  if (!m_settings) return 0;
  if (texts.empty()) return 1;
  CProfileFontDat font = m_settings->DataFontDat;
  font.SetCdchpos(hAlign);
  font.SetCdcvpos(vAlign);
  CProfileEntPos at = GetTextPos();
  at.SetX(x);
  const bool two = IsDoubleValue(*m_settings);
  for (size_t i = 0; i < texts.size(); ++i) {
    // Runs of equal neighbours are written once, with the second text of the run's first.
    if (m_mergeEqualValues && i > 0 && texts[i] == texts[i - 1]) continue;
    outTexts.push_back(std::make_unique<CProfileEntText>(at, texts[i], angle, font, m_pens[PEN_TEXT].GetType()));
    if (two)
      outSeconds.push_back(std::make_unique<CProfileEntText>(at, i < seconds.size() ? seconds[i] : L"", angle, font,
                                                             m_pens[PEN_TEXT].GetType()));
  }
  return 1;
}

int CBelt::CreateValueTexts(uint8_t kinds, const std::vector<std::wstring>& texts,
                            const std::vector<std::wstring>& seconds, double x, EntArray& outTexts,
                            EntArray& outSeconds, int hAlign, int vAlign) const {
  if (!m_settings) return 0;
  const double angle = m_settings->dbddtdir != 0 ? 90 : 0;
  return CreateValueTexts(kinds, texts, seconds, x, m_settings->dbddathi, angle, outTexts, outSeconds, hAlign, vAlign);
}

int CBelt::CreateValueTexts(uint8_t kinds, const CBeltItem& item, EntArray& outTexts, EntArray& outSeconds, int hAlign,
                            int vAlign) const {
  return CreateValueTexts(kinds, item.texts, item.seconds, item.textX, outTexts, outSeconds, hAlign, vAlign);
}

int CBelt::CreateValueTexts(const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds, double x,
                            EntArray& outTexts, EntArray& outSeconds) const {
  return CreateValueTexts(kAllKinds, texts, seconds, x, outTexts, outSeconds, 6, 8);
}

int CBelt::CentreText(double x, double xAfter, CBeltItem& item) const {
  if (!m_settings) return 0;
  if (xAfter != kBeltUnsetLow && xAfter != kBeltUnsetHigh) item.textX = x + std::fabs(xAfter - x) * m_direction * 0.5;
  return 1;
}

int CBelt::MakeNodeTextEnts(double, double, double, CBeltItem& item, bool& made, EntArray& outTexts,
                            EntArray& outSeconds) {
  if (item.noText || item.texts.empty()) return 1;
  const int result = CreateValueTexts(kNodes, item, outTexts, outSeconds, 6, 8);
  if (result == 1) made = true;
  return result;
}

namespace {

// The texts of a change point or an interval end: centred first when the band centres texts.
int BeltCentredTextEnts(const CBelt& belt, bool centre, uint8_t kinds, double x, double xAfter, CBeltItem& item,
                        bool& made, CBelt::EntArray& outTexts, CBelt::EntArray& outSeconds,
                        int (CBelt::*centreText)(double, double, CBeltItem&) const) {
  if (item.noText || item.texts.empty()) return 1;
  if (centre) {
    const int centred = (belt.*centreText)(x, xAfter, item);
    if (centred != 1) return centred;
  }
  const int result = belt.CreateValueTexts(kinds, item, outTexts, outSeconds, 6, 8);
  if (result == 1) made = true;
  return result;
}

}  // namespace

int CBelt::MakeGlChangeTextEnts(double, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                                EntArray& outSeconds) {
  const uint8_t kinds = item.subkind == 0 ? kGlPlanned : item.subkind == 1 ? kGlExisting : kGlChanges;
  return BeltCentredTextEnts(*this, m_centreTexts, kinds, x, xAfter, item, made, outTexts, outSeconds,
                             &CBelt::CentreText);
}

int CBelt::MakeKukanTextEnts(double, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                             EntArray& outSeconds) {
  return BeltCentredTextEnts(*this, m_centreTexts, kKukan, x, xAfter, item, made, outTexts, outSeconds,
                             &CBelt::CentreText);
}

int CBelt::DrawKukanVLine(int textResult, double x, bool textAtPosition, bool present, bool rowLine, bool gapLine,
                          EntArray& out) {
  if (!present || textResult != 1) return 1;
  if (rowLine) DrawInnerVLine(kKukan, x, textAtPosition, out);
  if (gapLine && m_index > 0) DrawGapVLine(kKukan, x, out);
  return 1;
}

int CBelt::DrawGlChangeVLine(int textResult, double x, bool textAtPosition, uint8_t kinds, bool rowLine,
                             bool gapLine, EntArray& out) {
  if (kinds == 0 || textResult != 1) return 1;
  if (rowLine) DrawInnerVLine(kinds, x, textAtPosition, out);
  if (gapLine && m_index > 0) DrawGapVLine(kinds, x, out);
  return 1;
}

int CBelt::DrawNodeVLine(int textResult, double x, bool textAtPosition, bool present, bool rowLine, bool gapLine,
                         EntArray& out) {
  if (!present || textResult != 1) return 1;
  if (rowLine) DrawInnerVLine(kNodes, x, textAtPosition, out);
  if (gapLine && m_index > 0) DrawGapVLine(kNodes, x, out);
  return 1;
}

bool CBelt::PlaceTexts(const Items&, double, EntArray& texts, double& width, EntArray& out, bool withSpacing) {
  if (texts.empty()) return true;
  return StackTexts(texts, width, out, withSpacing);
}

bool CBelt::GetDimensionFlags(bool& line, bool& arrows) const {
  line = arrows = false;
  if (!m_settings) return false;
  line = m_settings->dbddtcline != 0;
  arrows = m_settings->dbddtcarw != 0;
  return true;
}

int CBelt::DrawDimension(double x, double xAfter, double width, double margin, const EntArray&, bool nodeRow,
                         bool glRow, bool kukanRow, bool nodeMade, bool glMade, bool kukanMade, EntArray& out) {
  if (!m_dimension) return 1;
  const bool marked = nodeRow || glRow || kukanRow || nodeMade || glMade || kukanMade;
  if (!marked && !m_dimensionWithoutTexts) return 1;
  bool line = false, arrows = false;
  GetDimensionFlags(line, arrows);
  if (line) DrawDimensionLine(x, xAfter, width, margin, margin, line, arrows, out);
  return 1;
}

bool CBelt::DropSameTexts(EntArray& texts, EntArray& seconds) const {
  if (!m_settings) return false;
  EntArray keptTexts, keptSeconds;
  std::wstring last;
  bool any = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring text = AsText(texts[i])->GetText();
    if (!m_mergeEqualValues || !any || text != last) {
      keptTexts.push_back(std::move(texts[i]));
      if (i < seconds.size() && !AsText(seconds[i])->GetText().empty()) keptSeconds.push_back(std::move(seconds[i]));
      else keptSeconds.emplace_back();
      last = text;
      any = true;
    }
  }
  texts = std::move(keptTexts);
  seconds = std::move(keptSeconds);
  return true;
}

int CBelt::OrderTexts(EntArray& texts, EntArray& seconds, EntArray& out) const {
  if (!m_settings) return 0;
  auto second = [&](size_t i) -> std::unique_ptr<CProfileEntBase> {
    if (i < seconds.size() && seconds[i] && !AsText(seconds[i])->GetText().empty()) return std::move(seconds[i]);
    return nullptr;
  };
  if (m_reverseTextOrder && m_reversed == 1 && texts.size() > 1) {
    std::wstring last;
    bool any = false;
    for (size_t k = texts.size(); k-- > 0;) {
      const std::wstring text = AsText(texts[k])->GetText();
      if (any && text == last) continue;
      out.push_back(std::move(texts[k]));
      if (auto s = second(k)) out.push_back(std::move(s));
      last = text;
      any = true;
    }
  } else {
    for (size_t k = 0; k < texts.size(); ++k) {
      out.push_back(std::move(texts[k]));
      if (auto s = second(k)) out.push_back(std::move(s));
    }
  }
  texts.clear();
  seconds.clear();
  return 1;
}

bool CBelt::DrawVLine(const CProfileEntPos& from, const CProfileEntPos& to, uint8_t kinds, bool split,
                      EntArray& out) const {
  const double length = std::fabs(to.GetY() - from.GetY());
  if (zun_is_zero(length, kBeltOutEps)) return false;
  const CPenNumberPenType* pen = nullptr;
  if (kinds & kGlChanges) pen = &m_pens[PEN_GL_LINE];
  if (kinds & kKukan) pen = &m_pens[PEN_KUKAN_LINE];
  if (kinds & kNodes) pen = &m_pens[PEN_NODE_LINE];
  if (pen == nullptr) return false;
  // A pen without number is not drawn.
  if (pen->GetNo() == 0) return true;
  if (!split || length <= 2) {
    out.push_back(std::make_unique<CProfileEntLine>(from, to, pen->GetType(), 0u));
  } else {
    const double sign = to.GetY() >= from.GetY() ? 1.0 : -1.0;
    out.push_back(std::make_unique<CProfileEntLine>(from, CProfileEntPos(from.GetX(), from.GetY() + sign), pen->GetType(), 0u));
    out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(to.GetX(), to.GetY() - sign), to, pen->GetType(), 0u));
  }
  return true;
}

void CBelt::DrawInnerVLine(uint8_t kinds, double x, bool split, EntArray& out) const {
  const double y = m_origin.GetY();
  DrawVLine({x, y}, {x, y + m_settings->dbddathi}, kinds, split, out);
}

void CBelt::DrawGapVLine(uint8_t kinds, double x, EntArray& out) const {
  const double y = m_origin.GetY();
  DrawVLine({x, y - m_settings->dbdgaphi}, {x, y}, kinds, false, out);
}

bool CBelt::StackTexts(EntArray& texts, double& width, EntArray& out, bool withSpacing) {
  if (!m_settings || texts.empty()) return false;
  const CBeltDat& s = *m_settings;
  const CProfileFontDat& font = s.DataFontDat;
  const double pitch = font.GetDftlgap(), spacing = pitch - font.GetDftsize();
  double height = static_cast<double>(texts.size()) * pitch - spacing;
  width = 0;
  for (const auto& entity : texts) {
    const std::wstring text = AsText(entity)->GetText();
    width = std::max(width, m_page ? m_page->MeasureTextWidth(font, text) : font.StringWidth(text.c_str()));
  }
  if (withSpacing) width += spacing;
  const bool vertical = s.dbddtdir == 1;
  double stepX = 0, stepY = pitch;
  double blockWidth = width;
  if (vertical) {
    blockWidth = height + spacing;
    height = width;
    stepX = -pitch, stepY = 0;
  }
  const double half = (vertical ? blockWidth - spacing : height) / 2;
  CProfileEntText* last = AsText(texts.back());
  double x = CalcTextPos(m_previousTextX, m_previousTextWidth, last->GetInsPosX(), blockWidth);
  m_previousTextX = x;
  double y = last->GetInsPosY();
  int hpos = -1;
  if (!vertical) {
    y -= half;
  } else {
    x += half;
    y += s.dbddtbdist;
    if (font.GetDfthpos() == 0) hpos = 0, y = m_origin.GetY() + s.dbddtbdist;
    else if (font.GetDfthpos() == 2) hpos = 2, y = m_origin.GetY() + s.dbddathi - s.dbddtbdist;
  }
  for (size_t k = texts.size(); k-- > 0;) {
    CProfileEntText* text = AsText(texts[k]);
    if (hpos >= 0) text->SetHpos(hpos);
    text->SetInsPos(x, y);
    out.push_back(std::move(texts[k]));
    x += stepX, y += stepY;
  }
  texts.clear();
  width = blockWidth;
  m_previousTextWidth = blockWidth;
  return true;
}

int CBelt::DrawRoutenumFrame(double, const EntArray& texts, double& frameWidth, EntArray& out) const {
  if (!m_routeNumBand || texts.empty() || m_pens[PEN_TEXT].GetNo() == 0) return 1;
  if (m_page == nullptr) return 0;
  double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
  for (const auto& entity : texts) {
    CProfileEntText* text = AsText(entity);
    text->SetRectPos();
    for (const CProfileEntPos& p : {text->GetLBPos(), text->GetLTPos(), text->GetRBPos(), text->GetRTPos()}) {
      left = std::min(left, p.GetX()), right = std::max(right, p.GetX());
      bottom = std::min(bottom, p.GetY()), top = std::max(top, p.GetY());
    }
  }
  const CProfileEntPos centre((left + right) / 2, (bottom + top) / 2);
  int type = m_settings->dbdrttype;
  // A single line cannot be split: the separated frames fall back to their plain shape.
  if (texts.size() % 2 == 1) type = type == 3 ? 1 : type == 4 ? 2 : type == 6 ? 5 : type;
  const bool vertical = m_settings->dbddtdir == 1;
  frameWidth = vertical ? m_settings->dbdrthsize : m_settings->dbdrtwsize;
  const double angle = vertical ? 90 : 0;
  const double w = m_settings->dbdrtwsize, h = m_settings->dbdrthsize, s = m_settings->dbdrtwspace;
  const bool dbl = (IsTrunkRoute() ? m_settings->dbdrtwline : m_settings->dbdrtwlineeda) != 0;
  const DrawPenType pen = m_pens[PEN_TEXT].GetType();
  switch (type) {
    case 1: case 3: CProfileDrawPage::DrawRouteNumCircle(centre, w, h, angle, s, pen, dbl, out); break;
    case 2: case 4: CProfileDrawPage::DrawRouteNumRect(centre, w, h, angle, s, pen, dbl, out); break;
    case 5: case 6: CProfileDrawPage::DrawRouteNumKoban(centre, w, h, angle, s, pen, dbl, out); break;
    default: return 1;
  }
  if (type == 3 || type == 4 || type == 6) CProfileDrawPage::DrawRouteNumSeparater(centre, w, h, angle, pen, out);
  return 1;
}

bool CBelt::DrawDimensionLine(double xFrom, double xTo, double width, double marginBefore, double marginAfter,
                              bool line, bool arrows, EntArray& out) const {
  if (xFrom > xTo) std::swap(xFrom, xTo);
  if (!m_settings) return false;
  // The markers, not a range: a page x of 0 or below is a real position.
  const bool unset = xFrom == kBeltUnsetLow || xFrom == kBeltUnsetHigh || xTo == kBeltUnsetLow ||
                     xTo == kBeltUnsetHigh;
  if (m_pens[PEN_DIMENSION].GetNo() == 0 || unset || zun_is_zero(xTo - xFrom, kBeltOutEps) || (!line && !arrows))
    return true;
  const CProfileFontDat& font = m_settings->DataFontDat;
  const bool widthGiven = width > kBeltUnsetLow;
  double y = m_origin.GetY() + m_settings->dbddathi / 2;
  bool gap = false;
  if (m_dimensionPlacement == 1) {
    if (widthGiven || m_keepEmptyValues) y -= font.GetDftsize() / 2 + font.GetDftlgap() - font.GetDftsize();
  } else {
    gap = widthGiven;
  }
  const DrawPenType pen = m_pens[PEN_DIMENSION].GetType();
  if (gap) {
    const double t = xTo - xFrom, mid = xFrom + t / 2;
    if (!(width + marginBefore + marginAfter < t - kBeltOutEps)) return true;
    if (line) {
      out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(xFrom, y),
                                                      CProfileEntPos(mid - width / 2 - marginBefore, y), pen, 0u));
      out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(mid + width / 2 + marginAfter, y),
                                                      CProfileEntPos(xTo, y), pen, 0u));
    }
  } else if (line) {
    out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(xFrom, y), CProfileEntPos(xTo, y), pen, 0u));
  }
  if (arrows) {
    const double l = m_settings->beltarwleng, w = m_settings->beltarwwid;
    for (double sign : {1.0, -1.0}) {
      out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(xFrom, y), CProfileEntPos(xFrom + l, y + sign * w), pen, 0u));
      out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(xTo, y), CProfileEntPos(xTo - l, y + sign * w), pen, 0u));
    }
  }
  return true;
}

int CBelt::DrawPosition(double xBefore, double x, double xAfter, const Items& items, EntArray& out) {
  if (!m_settings) return 0;
  EntArray texts, seconds;
  bool allSuppressed = true;
  struct KindState {
    int result = 1;
    bool present = false, row = false, gap = false, made = false;
    uint8_t mask = 0;
  } node, gl, kukan;
  for (CBeltItem* item : items) {
    allSuppressed = allSuppressed && item->noText;
    KindState* state = nullptr;
    uint8_t bits = 0;
    if (item->kind == CBeltItem::KIND_NODE) {
      state = &node, bits = kNodes;
      state->result = MakeNodeTextEnts(xBefore, x, xAfter, *item, state->made, texts, seconds);
    } else if (item->kind == CBeltItem::KIND_GLCHANGE) {
      state = &gl, bits = item->subkind == 0 ? kGlPlanned : item->subkind == 1 ? kGlExisting : kGlChanges;
      state->result = MakeGlChangeTextEnts(xBefore, x, xAfter, *item, state->made, texts, seconds);
    } else if (item->kind == CBeltItem::KIND_KUKAN) {
      state = &kukan, bits = kKukan;
      state->result = MakeKukanTextEnts(xBefore, x, xAfter, *item, state->made, texts, seconds);
    } else {
      return 0;
    }
    if (state->result == 0) return 0;
    state->present = true;
    state->mask |= bits;
    state->row = item->rowLine, state->gap = item->gapLine;
  }
  if (m_mergeEqualValues && !DropSameTexts(texts, seconds)) return 0;
  EntArray ordered;
  if (OrderTexts(texts, seconds, ordered) == 0) return 0;
  const bool textAtPosition = !ordered.empty() && !m_centreTexts;
  if (DrawKukanVLine(kukan.result, x, textAtPosition, kukan.present, kukan.row, kukan.gap, out) == 0 ||
      DrawGlChangeVLine(gl.result, x, textAtPosition, gl.mask, gl.row, gl.gap, out) == 0 ||
      DrawNodeVLine(node.result, x, textAtPosition, node.present, node.row, node.gap, out) == 0)
    return 0;
  if (allSuppressed) return 2;
  double width = kBeltUnsetLow;
  EntArray placed;
  if (!PlaceTexts(items, x, ordered, width, placed, true)) return 0;
  if (placed.empty() && !m_keepEmptyValues) return 1;
  double frameWidth = kBeltUnsetLow;
  if (DrawRoutenumFrame(x, placed, frameWidth, out) == 0) return 0;
  if (m_groupMask == kNodes) {
    xAfter = kBeltUnsetHigh;
    for (const CBeltItem* item : items)
      if (item->kind == CBeltItem::KIND_NODE) {
        if (item->role != CBeltItem::ROLE_END) xAfter = item->endX;
        break;
      }
  }
  double margin = 1.0;
  if (m_routeNumBand && width < frameWidth - kBeltOutEps) width = frameWidth, margin = 0;
  EntArray dimension;
  const int drawn = DrawDimension(x, xAfter, width, margin, placed, node.row, gl.row, kukan.row, node.made, gl.made,
                                  kukan.made, dimension);
  for (auto& entity : placed) out.push_back(std::move(entity));
  for (auto& entity : dimension) out.push_back(std::move(entity));
  return drawn;
}
