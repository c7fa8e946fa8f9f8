// Each entity kind's BFO elements. Points and sizes go as the entity holds them (page units, z
// 0), angles in radians; layers, colours and line types are the entity's DXF ones.
#include <cmath>

#include "drawing/drawing_module.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "platform/bfo/bfo.h"
#include "platform/text/codepage.h"

namespace bfo = dw::platform::bfo;

namespace {

constexpr double kBfoQuarterTurn = 1.570796327;
constexpr double kBfoItalicSlant = 0.261799387799145;  // 15 degrees
constexpr const wchar_t* kBfoVectorFontName = L"標準ベクトル";

// The BFO line type code of a DXF line type.
int16_t BfoLineTypeCode(int dxfLineType) {
  // The two numberings agree only on 2: type 3 becomes 1, 4 becomes 3 and 5 becomes 4. Any other
  // type, 1 included, goes out as 0.
  switch (dxfLineType) {
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
  }
}

bfo::BfoElementAttr BfoAttrOf(const CProfileEntBase& e, int layer, int page) {
  // The record takes the page before the layer, the reverse of this function's parameters; both
  // are integers, so a swap would still compile.
  return {static_cast<int16_t>(page), static_cast<int16_t>(layer), BfoLineTypeCode(e.GetDpltypedxf()),
          static_cast<int16_t>(e.GetDplcolordxf())};
}

}  // namespace

int CProfileEntBase::BfoOut(void*, int, int) { return 0; }

int CProfileEntLine::BfoOut(void* handle, int layer, int page) {
  bfo::LineWriteHandle(handle, BfoAttrOf(*this, layer, page),
                       {m_st.GetX(), m_st.GetY(), 0.0, m_end.GetX(), m_end.GetY(), 0.0});
  return 1;
}

int CProfileEntPolyLine::BfoOut(void* handle, int layer, int page) {
  // Colour and line type are read from each edge, not from the polyline, and the first edge that
  // answers 0 ends the loop.
  for (CProfileEntLine& edge : EdgeLines())
    if (edge.BfoOut(handle, layer, page) == 0) return 0;
  return 1;
}

int CProfileEntArc::BfoOut(void* handle, int layer, int page) {
  const bfo::BfoElementAttr attr = BfoAttrOf(*this, layer, page);
  // The angles are floating point, so a sweep within 1e-5 radians of a full turn counts as closed.
  const bool full = std::abs((m_endAng - m_stAng) - kFullTurn) <= 1e-5;
  const double x = m_centre.GetX(), y = m_centre.GetY();
  if (m_hrad == m_vrad) {
    if (full) bfo::CircleWriteHandle(handle, attr, {x, y, 0.0, m_hrad});
    else bfo::ArcWriteHandle(handle, attr, {x, y, 0.0, m_hrad, m_stAng, m_endAng});
    return 1;
  }
  // Unlike the start and end angles, m_rotang is held in degrees.
  double rotation = m_rotang * 0.017453292519943;
  double start = m_stAng, end = m_endAng;
  // The element wants the longer radius first. With radii 2 and 5 and no rotation, the major axis
  // of 5 is turned by a quarter, and a start of 0 becomes -1.5708 measured from it, so the arc
  // still starts at the same point.
  if (m_hrad < m_vrad) {
    rotation += kBfoQuarterTurn;
    start -= kBfoQuarterTurn;
    end -= kBfoQuarterTurn;
  }
  const double major = std::max(m_hrad, m_vrad), minor = std::min(m_hrad, m_vrad);
  if (full) bfo::EllipseWriteHandle(handle, attr, {x, y, 0.0, major, minor, rotation});
  else bfo::EllArcWriteHandle(handle, attr, {x, y, 0.0, major, minor, rotation, start, end});
  return 1;
}

int CProfileEntText::BfoOut(void* handle, int layer, int page) {
  const std::wstring text = GetText();
  // An empty text counts as done, with nothing written.
  if (text.empty()) return 1;
  bfo::BfoText t;
  t.x = m_lb.GetX(), t.y = m_lb.GetY(), t.z = 0.0, t.angle = m_prim.GetAngle();
  t.height = m_prim.GetHeight();
  t.width = m_prim.GetVectorScale() * m_prim.GetHeight();
  t.slant = m_font->GetDftttita() != 0 ? kBfoItalicSlant : 0.0;
  t.pitch = m_font->GetDftlgap();
  std::wstring font = kBfoVectorFontName;
  if (!IsVfont()) {
    font = m_font->GetDftname().empty() ? dw::drawing::LoadDrawingString(dw::drawing::IDS_DEFAULT_FACE)
                                       : m_font->GetDftname();
  }
  t.font = dw::platform::text::ToCp932(font);
  t.text = dw::platform::text::ToCp932(text);
  t.trueType = IsVfont() ? 0 : 1;
  bfo::StringWriteHandle(handle, BfoAttrOf(*this, layer, page), t);
  return 1;
}
