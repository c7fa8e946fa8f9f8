#include "drawing/entities/ent_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/drawing_module.h"

DW_IMPLEMENT_DYNCREATE(CProfileEntText, CProfileEntBase)

namespace {

// The fonts handed out last on this thread: a text set with an identical font shares it instead
// of holding a copy. A few slots cover a page's kinds of text taken in turn.
std::shared_ptr<const CProfileFontDat> SharedFont(const CProfileFontDat& font) {
  constexpr size_t kSlots = 8;
  thread_local std::shared_ptr<const CProfileFontDat> recent[kSlots];
  thread_local size_t next = 0;
  for (const auto& held : recent)
    if (held && held->IsIdentical(font)) return held;
  auto made = std::make_shared<const CProfileFontDat>(font);
  recent[next] = made;
  next = (next + 1) % kSlots;
  return made;
}

const std::shared_ptr<const CProfileFontDat>& DefaultFont() {
  static const std::shared_ptr<const CProfileFontDat> font = std::make_shared<const CProfileFontDat>();
  return font;
}

}  // namespace

CProfileFontDat& CProfileEntText::EditDrawFont() {
  auto own = std::make_shared<CProfileFontDat>(*m_font);
  CProfileFontDat& edit = *own;
  m_font = std::move(own);
  return edit;
}

void CProfileEntText::SetDrawFont(const CProfileFontDat& font) { m_font = SharedFont(font); }

void CProfileEntText::SetText(const std::wstring& text, bool measure) {
  m_prim.Initialize();
  if (text.empty()) return;
  m_prim.SetText(text);
  if (measure) m_prim.SetWidth(m_font->StringWidth(text.c_str()), false);
}

void CProfileEntText::Set(const CProfileEntPos& pos, const std::wstring& text, double angle,
                          const CProfileFontDat& font) {
  const auto held = m_font;  // `font` may be this text's own
  SetDrawFont(font);
  SetText(text, true);
  m_prim.SetTextPos(ZUDPoint(pos.GetX(), pos.GetY()), false);
  m_prim.SetHeight(font.GetDftsize(), false);
  m_prim.SetColor(GetColorRefView());
  const double radians = angle * 0.017453292519943;
  m_prim.SetAngle(radians, false);
  if (font.GetDftvtr() == 0) m_prim.SetChAngle(radians, false);
  const double margin = font.GetDftlgap() - font.GetDftsize();
  m_prim.SetVMargin(margin, false);
  m_prim.SetHMargin(margin / 2, false);
  m_prim.SetHpos(font.GetCdchpos(), false);
  m_prim.SetVpos(font.GetCdcvpos(), false);
  m_prim.SetTextdir(font.GetTextDir());
  m_prim.SetUseVectorFontFlg(font.GetDftvtr() != 0);
  m_prim.SetVectorScale(font.GetDftjisscl());

  dw::LOGFONTW lf{};
  if (font.GetLogFont(&lf, 1.0) == 0) {
    lf = dw::LOGFONTW{};
    // The size as the font's integer height, held within that integer's range (a figure file's
    // text may be of any height, or none that is a number: no height then).
    const double size = std::trunc(font.GetDftsize());
    lf.lfHeight = !(size == size) ? 0
                  : size >= static_cast<double>(INT32_MAX) ? INT32_MAX
                  : size <= static_cast<double>(INT32_MIN) ? INT32_MIN
                                                            : static_cast<int32_t>(size);
  }
  if (font.GetDftname().empty() && font.GetDftvtr() == 0)
    dw::SetFaceName(lf, dw::drawing::LoadDrawingString(dw::drawing::IDS_DEFAULT_FACE));
  if (dw::GetFaceName(lf).empty()) {
    m_prim.SetUseVectorFontFlg(true);
  } else {
    m_prim.SetLogfont(lf);
  }
  m_prim.UpdateExtents();
}

void CProfileEntText::GetInsPos(double* x, double* y) const {
  if (x) *x = GetInsPosX();
  if (y) *y = GetInsPosY();
}

void CProfileEntText::SetHpos(int h) {
  CProfileFontDat font = *m_font;
  font.SetCdchpos(h);
  font.SetDfthpos(h == 0 ? 0 : h == 2 ? 2 : 1);
  SetDrawFont(font);
  m_prim.SetHpos(h, true);
}

void CProfileEntText::SetVpos(int v) {
  CProfileFontDat font = *m_font;
  font.SetCdcvpos(v);
  font.SetDftvpos(v == 0 ? 0 : v == 8 ? 2 : 1);
  SetDrawFont(font);
  m_prim.SetVpos(v, true);
}

void CProfileEntText::SetTextHi(double h) {
  CProfileFontDat font = *m_font;
  font.SetDftsize(h);
  SetDrawFont(font);
  m_prim.SetHeight(h, false);
}

void CProfileEntText::SetRectPos() {
  m_prim.UpdateExtents();
  const double h = m_prim.GetHeight(), w = m_prim.GetWidth(), a = m_prim.GetAngle();
  const double ux = std::cos(a), uy = std::sin(a);
  const double vx = std::cos(a + 3.14159265358979323846 / 2), vy = std::sin(a + 3.14159265358979323846 / 2);
  double sx = 0, sy = 0;
  if (m_prim.GetHpos() == 2) {
    sx = w * ux, sy = w * uy;
  } else if (m_prim.GetHpos() != 0) {
    sx = w / 2 * ux, sy = w / 2 * uy;
  }
  if (m_prim.GetVpos() == 0) sx += h * vx, sy += h * vy;
  const double x = GetInsPosX() - sx, y = GetInsPosY() - sy;
  m_lb.Set(x, y);
  m_lt.Set(x + h * vx, y + h * vy);
  m_rb.Set(x + w * ux, y + w * uy);
  m_rt.Set(x + w * ux + h * vx, y + w * uy + h * vy);
}

int CProfileEntText::AddExpDat(std::unique_ptr<CProfileEntLine> line) {
  m_strokes.push_back(std::move(line));
  return GetExpSize() - 1;
}

void CProfileEntText::Copy(const CProfileEntBase* other) {
  if (other == this) return;
  CProfileEntBase::Copy(other);
  const auto* text = dynamic_cast<const CProfileEntText*>(other);
  if (text == nullptr) return;
  m_font = text->m_font;
  m_prim = text->m_prim;
  m_lb = text->m_lb, m_lt = text->m_lt, m_rb = text->m_rb, m_rt = text->m_rt;
  m_strokes.clear();
}

void CProfileEntText::Init() {
  CProfileEntBase::Init();
  m_font = DefaultFont();
  m_prim.Initialize();
  m_lb.Empty(), m_lt.Empty(), m_rb.Empty(), m_rt.Empty();
  m_strokes.clear();
}

int CProfileEntText::UpdateRect() {
  const CProfileEntPos* corners[4] = {&m_lb, &m_lt, &m_rb, &m_rt};
  double top = m_lb.GetY(), bottom = top, left = m_lb.GetX(), right = left;
  for (const CProfileEntPos* p : corners) {
    top = std::max(top, p->GetY());
    bottom = std::min(bottom, p->GetY());
    left = std::min(left, p->GetX());
    right = std::max(right, p->GetX());
  }
  SetRectTop(top), SetRectBottom(bottom), SetRectLeft(left), SetRectRight(right);
  m_prim.UpdateExtents();
  return 1;
}

bool CProfileEntText::ApplyPen(const CProfilePenTable& pens) {
  const bool found = CProfileEntBase::ApplyPen(pens);
  if (found) m_prim.SetColor(GetColorRefView());
  return found;
}

void CProfileEntText::Move(double dx, double dy) {
  m_prim.Move(dx, dy);
  m_lb.Move(dx, dy), m_lt.Move(dx, dy), m_rb.Move(dx, dy), m_rt.Move(dx, dy);
  for (auto& s : m_strokes) s->Move(dx, dy);
}
