#include "base/geometry/zud_text.h"

#include <algorithm>
#include <cmath>

#include "base/geometry/geometry_util.h"
#include "base/geometry/zud_line.h"
#include "base/numeric/compare.h"
#include "platform/device/dc.h"

DW_IMPLEMENT_DYNCREATE(ZUDText, dw::CObject)

namespace {

constexpr double kDegreesPerRadian = 57.295779513082;

// The offset of the aligned start from the insertion position along a length, by the
// horizontal code (6 centre, 2 right, anything else left) ...
double HorizontalShift(int code, double length) {
  return code == 6 ? length / 2 : code == 2 ? length : 0;
}

// ... and by the vertical code (24 middle, 0 top, anything else bottom).
double VerticalShift(int code, double length) {
  return code == 24 ? length / 2 : code == 0 ? length : 0;
}

bool SameFont(const dw::LOGFONTW& a, const dw::LOGFONTW& b) {
  if (a.lfHeight != b.lfHeight || a.lfWidth != b.lfWidth || a.lfEscapement != b.lfEscapement ||
      a.lfOrientation != b.lfOrientation || a.lfWeight != b.lfWeight ||
      a.lfItalic != b.lfItalic || a.lfUnderline != b.lfUnderline ||
      a.lfStrikeOut != b.lfStrikeOut || a.lfCharSet != b.lfCharSet ||
      a.lfOutPrecision != b.lfOutPrecision || a.lfClipPrecision != b.lfClipPrecision ||
      a.lfQuality != b.lfQuality || a.lfPitchAndFamily != b.lfPitchAndFamily)
    return false;
  // Compared over this face name's length: it must begin the other's.
  const std::wstring mine = dw::GetFaceName(a);
  return dw::GetFaceName(b).compare(0, mine.size(), mine) == 0;
}

}  // namespace

ZUDText::ZUDText(const ZUDText& other) : ZUDEntity() {
  Initialize();
  Copy(&other);
}

ZUDText::ZUDText(const wchar_t* text, const ZUDPoint& pos, double width, double height,
                 double hMargin, double vMargin, double angle, bool flag) {
  Initialize();
  Set(text, pos, width, height, hMargin, vMargin, angle, flag);
}

void ZUDText::Set(const wchar_t* text, const ZUDPoint& pos, double width, double height,
                  double hMargin, double vMargin, double angle, bool flag) {
  Initialize();
  SetText(text);
  m_pos = pos;
  m_width = width;
  m_height = height;
  m_hMargin = hMargin;
  m_vMargin = vMargin;
  m_angle = angle;
  UpdateExtents();
  m_setFlag = flag;
}

ZUDText& ZUDText::operator=(const ZUDText& other) {
  Copy(&other);
  return *this;
}

void ZUDText::SetTextPos(const ZUDPoint& pos, bool update) {
  m_pos = pos;
  if (update) UpdateExtents();
}

void ZUDText::SetHeight(double height, bool update) {
  m_height = height;
  if (update) UpdateExtents();
}

void ZUDText::SetLinespacing(double spacing, bool update) {
  m_linespacing = spacing;
  if (update) UpdateExtents();
}

void ZUDText::SetWidth(double width, bool update) {
  m_width = width;
  if (update) UpdateExtents();
}

void ZUDText::SetAngle(double angle, bool update) {
  m_angle = angle;
  if (update) UpdateExtents();
}

void ZUDText::SetChAngle(double angle, bool update) {
  m_chAngle = angle;
  if (update) UpdateExtents();
}

void ZUDText::SetHMargin(double margin, bool update) {
  m_hMargin = margin;
  if (update) UpdateExtents();
}

void ZUDText::SetVMargin(double margin, bool update) {
  m_vMargin = margin;
  if (update) UpdateExtents();
}

void ZUDText::SetHpos(int code, bool update) {
  m_hpos = code;
  if (update) UpdateExtents();
}

void ZUDText::SetVpos(int code, bool update) {
  m_vpos = code;
  if (update) UpdateExtents();
}

void ZUDText::Initialize() {
  ZUDEntity::Initialize();
  m_text.clear();
  m_pos.Initialize();
  m_height = m_linespacing = m_width = m_angle = m_chAngle = m_hMargin = m_vMargin = 0;
  m_hpos = 0;
  m_vpos = 8;
  m_textdir = 0;
  m_useVectorFont = true;
  m_vectorScale = 1.0;
  m_font = dw::LOGFONTW{};
  m_setFlag = false;
}

void ZUDText::Move(double dx, double dy) {
  m_pos.Move(dx, dy);
  UpdateExtents();
}

void ZUDText::Rotate(double angle, const ZUDPoint& centre) {
  m_pos.Rotate(angle, centre);
  UpdateExtents();
}

std::unique_ptr<ZUDEntity> ZUDText::CreateZUDEntity() const { return std::make_unique<ZUDText>(); }

ZUDEntity* ZUDText::Copy(const ZUDEntity* src) {
  ZUDEntity::Copy(src);
  const auto* t = dynamic_cast<const ZUDText*>(src);
  if (!t || t == this) return this;
  m_text = t->m_text;
  m_pos = t->m_pos;
  m_height = t->m_height;
  m_linespacing = t->m_linespacing;
  m_width = t->m_width;
  m_angle = t->m_angle;
  m_chAngle = t->m_chAngle;
  m_hMargin = t->m_hMargin;
  m_vMargin = t->m_vMargin;
  m_hpos = t->m_hpos;
  m_vpos = t->m_vpos;
  m_textdir = t->m_textdir;
  m_useVectorFont = t->m_useVectorFont;
  m_vectorScale = t->m_vectorScale;
  m_font = t->m_font;
  m_setFlag = t->m_setFlag;
  return this;
}

bool ZUDText::IsEqual(const ZUDEntity* other) const {
  const auto* t = dynamic_cast<const ZUDText*>(other);
  if (!t || !ZUDEntity::IsEqual(other)) return false;
  if (m_text != t->m_text || !m_pos.IsEqual(t->m_pos)) return false;
  constexpr double eps = dw::kGeometryTolerance;
  if (!zun_same_double(m_height, t->m_height, eps) ||
      !zun_same_double(m_linespacing, t->m_linespacing, eps) ||
      !zun_same_double(m_width, t->m_width, eps) || !zun_same_double(m_angle, t->m_angle, eps) ||
      !zun_same_double(m_chAngle, t->m_chAngle, eps) ||
      !zun_same_double(m_hMargin, t->m_hMargin, eps) || !zun_same_double(m_vMargin, t->m_vMargin, eps))
    return false;
  if (m_hpos != t->m_hpos || m_vpos != t->m_vpos || m_textdir != t->m_textdir ||
      m_useVectorFont != t->m_useVectorFont || !zun_same_double(m_vectorScale, t->m_vectorScale, eps))
    return false;
  return SameFont(m_font, t->m_font) && m_setFlag == t->m_setFlag;
}

bool ZUDText::IsInside(const ZUDExtents& box) const { return GetRectangle().IsInside(box); }

ZUDRectangle ZUDText::GetRectangle() const {
  const double w = m_width + m_hMargin;
  const double h = std::max(m_height, m_linespacing) + m_vMargin;
  const double x = m_pos.GetX() - HorizontalShift(m_hpos, w);
  const double y = m_pos.GetY() - VerticalShift(m_vpos, h);
  ZUDRectangle outline;
  outline.SetVertex(0, ZUDPoint(x, y), true);
  outline.SetVertex(1, ZUDPoint(x + w, y), true);
  outline.SetVertex(2, ZUDPoint(x + w, y + h), true);
  outline.SetVertex(3, ZUDPoint(x, y + h), true);
  outline.Rotate(m_angle, m_pos);
  return outline;
}

void ZUDText::UpdateExtents() {
  const double length = m_width + m_hMargin;
  const double dx = std::cos(m_angle) * length;
  const double dy = std::sin(m_angle) * length;
  const double x = m_pos.GetX() - HorizontalShift(m_hpos, dx);
  const double y = m_pos.GetY() - VerticalShift(m_vpos, dy);
  SetExtents(ZUDExtents(x, y, x + dx, y + dy));
}

ZUDEntity::eIntersectStatus ZUDText::IsIntersect(const ZUDLine& line,
                                                 std::vector<ZUDPoint>& points) const {
  return GetRectangle().IsIntersect(line, points);
}

bool ZUDText::IsIntersect(const ZUDLine& line) const {
  std::vector<ZUDPoint> points;
  return IsIntersect(line, points) == eCrossing;
}

ZUDEntity::eIntersectStatus ZUDText::IsIntersect(const ZUDText& other,
                                                 std::vector<ZUDPoint>& points) const {
  return GetRectangle().IsIntersect(other.GetRectangle(), points);
}

bool ZUDText::IsIntersect(const ZUDText& other) const {
  std::vector<ZUDPoint> points;
  return IsIntersect(other, points) == eCrossing;
}

bool ZUDText::CalcInsPos(dw::CDC*, unsigned int, unsigned int, const ZUDPoint&, ZUDPoint&) const {
  return true;
}

void ZUDText::Draw(dw::CDC* dc, double scale) const {
  if (!dc || m_text.empty()) return;
  dw::LOGFONTW lf = m_font;
  lf.lfHeight = dw::TruncToInt32(scale * m_height);
  lf.lfEscapement = dw::TruncToInt32(m_angle * kDegreesPerRadian * (-10));
  lf.lfOrientation = dw::TruncToInt32(m_chAngle * kDegreesPerRadian * (-10));
  dw::CFont font;
  font.CreateFontIndirect(lf);
  const dw::CFont oldFont = dc->SelectObject(font);
  const uint32_t oldAlign =
      dc->SetTextAlign(static_cast<uint32_t>(m_vpos) | static_cast<uint32_t>(m_hpos));
  dc->SetBkMode(dw::TRANSPARENT);
  dc->SetTextColor(GetColor());
  dc->TextOut(dw::TruncToInt32(scale * m_pos.GetX()), dw::TruncToInt32(scale * m_pos.GetY()), m_text);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
}
