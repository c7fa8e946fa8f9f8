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
  pos_ = pos;
  width_ = width;
  height_ = height;
  hMargin_ = hMargin;
  vMargin_ = vMargin;
  angle_ = angle;
  UpdateExtents();
  setFlag_ = flag;
}

ZUDText& ZUDText::operator=(const ZUDText& other) {
  Copy(&other);
  return *this;
}

void ZUDText::SetTextPos(const ZUDPoint& pos, bool update) {
  pos_ = pos;
  if (update) UpdateExtents();
}

void ZUDText::SetHeight(double height, bool update) {
  height_ = height;
  if (update) UpdateExtents();
}

void ZUDText::SetLinespacing(double spacing, bool update) {
  linespacing_ = spacing;
  if (update) UpdateExtents();
}

void ZUDText::SetWidth(double width, bool update) {
  width_ = width;
  if (update) UpdateExtents();
}

void ZUDText::SetAngle(double angle, bool update) {
  angle_ = angle;
  if (update) UpdateExtents();
}

void ZUDText::SetChAngle(double angle, bool update) {
  chAngle_ = angle;
  if (update) UpdateExtents();
}

void ZUDText::SetHMargin(double margin, bool update) {
  hMargin_ = margin;
  if (update) UpdateExtents();
}

void ZUDText::SetVMargin(double margin, bool update) {
  vMargin_ = margin;
  if (update) UpdateExtents();
}

void ZUDText::SetHpos(int code, bool update) {
  hpos_ = code;
  if (update) UpdateExtents();
}

void ZUDText::SetVpos(int code, bool update) {
  vpos_ = code;
  if (update) UpdateExtents();
}

void ZUDText::Initialize() {
  ZUDEntity::Initialize();
  text_.clear();
  pos_.Initialize();
  height_ = linespacing_ = width_ = angle_ = chAngle_ = hMargin_ = vMargin_ = 0;
  hpos_ = 0;
  vpos_ = 8;
  textdir_ = 0;
  useVectorFont_ = true;
  vectorScale_ = 1.0;
  font_ = dw::LOGFONTW{};
  setFlag_ = false;
}

void ZUDText::Move(double dx, double dy) {
  pos_.Move(dx, dy);
  UpdateExtents();
}

void ZUDText::Rotate(double angle, const ZUDPoint& centre) {
  pos_.Rotate(angle, centre);
  UpdateExtents();
}

std::unique_ptr<ZUDEntity> ZUDText::CreateZUDEntity() const { return std::make_unique<ZUDText>(); }

ZUDEntity* ZUDText::Copy(const ZUDEntity* src) {
  ZUDEntity::Copy(src);
  const auto* t = dynamic_cast<const ZUDText*>(src);
  if (!t || t == this) return this;
  text_ = t->text_;
  pos_ = t->pos_;
  height_ = t->height_;
  linespacing_ = t->linespacing_;
  width_ = t->width_;
  angle_ = t->angle_;
  chAngle_ = t->chAngle_;
  hMargin_ = t->hMargin_;
  vMargin_ = t->vMargin_;
  hpos_ = t->hpos_;
  vpos_ = t->vpos_;
  textdir_ = t->textdir_;
  useVectorFont_ = t->useVectorFont_;
  vectorScale_ = t->vectorScale_;
  font_ = t->font_;
  setFlag_ = t->setFlag_;
  return this;
}

bool ZUDText::IsEqual(const ZUDEntity* other) const {
  const auto* t = dynamic_cast<const ZUDText*>(other);
  if (!t || !ZUDEntity::IsEqual(other)) return false;
  if (text_ != t->text_ || !pos_.IsEqual(t->pos_)) return false;
  constexpr double eps = dw::kGeometryTolerance;
  if (!zun_same_double(height_, t->height_, eps) ||
      !zun_same_double(linespacing_, t->linespacing_, eps) ||
      !zun_same_double(width_, t->width_, eps) || !zun_same_double(angle_, t->angle_, eps) ||
      !zun_same_double(chAngle_, t->chAngle_, eps) ||
      !zun_same_double(hMargin_, t->hMargin_, eps) || !zun_same_double(vMargin_, t->vMargin_, eps))
    return false;
  if (hpos_ != t->hpos_ || vpos_ != t->vpos_ || textdir_ != t->textdir_ ||
      useVectorFont_ != t->useVectorFont_ || !zun_same_double(vectorScale_, t->vectorScale_, eps))
    return false;
  return SameFont(font_, t->font_) && setFlag_ == t->setFlag_;
}

bool ZUDText::IsInside(const ZUDExtents& box) const { return GetRectangle().IsInside(box); }

ZUDRectangle ZUDText::GetRectangle() const {
  const double w = width_ + hMargin_;
  const double h = std::max(height_, linespacing_) + vMargin_;
  const double x = pos_.GetX() - HorizontalShift(hpos_, w);
  const double y = pos_.GetY() - VerticalShift(vpos_, h);
  ZUDRectangle outline;
  outline.SetVertex(0, ZUDPoint(x, y), true);
  outline.SetVertex(1, ZUDPoint(x + w, y), true);
  outline.SetVertex(2, ZUDPoint(x + w, y + h), true);
  outline.SetVertex(3, ZUDPoint(x, y + h), true);
  outline.Rotate(angle_, pos_);
  return outline;
}

void ZUDText::UpdateExtents() {
  const double length = width_ + hMargin_;
  const double dx = std::cos(angle_) * length;
  const double dy = std::sin(angle_) * length;
  const double x = pos_.GetX() - HorizontalShift(hpos_, dx);
  const double y = pos_.GetY() - VerticalShift(vpos_, dy);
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
  if (!dc || text_.empty()) return;
  dw::LOGFONTW lf = font_;
  lf.lfHeight = dw::TruncToInt32(scale * height_);
  lf.lfEscapement = dw::TruncToInt32(angle_ * kDegreesPerRadian * (-10));
  lf.lfOrientation = dw::TruncToInt32(chAngle_ * kDegreesPerRadian * (-10));
  dw::CFont font;
  font.CreateFontIndirect(lf);
  const dw::CFont oldFont = dc->SelectObject(font);
  const uint32_t oldAlign =
      dc->SetTextAlign(static_cast<uint32_t>(vpos_) | static_cast<uint32_t>(hpos_));
  dc->SetBkMode(dw::TRANSPARENT);
  dc->SetTextColor(GetColor());
  dc->TextOut(dw::TruncToInt32(scale * pos_.GetX()), dw::TruncToInt32(scale * pos_.GetY()), text_);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
}
