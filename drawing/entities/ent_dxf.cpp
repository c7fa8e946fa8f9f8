// DXF records of the entities: the release 14 form (version 13: handles and subclass markers) and
// the release 12 form (version 12: neither; a polyline as POLYLINE with VERTEX records, the
// Japanese text styles VKANJI and KANJI). Layer: the entity's DXF layer, "0" when empty; colour:
// 256 (by layer) or the entity's DXF colour, 7 when outside 1 to 256; line type: "BYLAYER" or
// the DXF name. Reals "%.6f", angles in degrees, z 0. Other versions write nothing and return 0.
#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/ansi.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/dxf_file.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"

namespace {

constexpr int kEntRelease14 = 13;
constexpr int kEntRelease12 = 12;

// Each DxfOut asks this before its first write, so for any other version the file and the handle
// counter stay as they were.
bool KnownDxfForm(int version) { return version == kEntRelease14 || version == kEntRelease12; }

// A subclass marker, written in the release 14 form only.
void Marker(CDxfFile& f, const char* markers, int version) {
  if (version == kEntRelease14) f.Put(markers);
}
constexpr double kToDegrees = 57.295779513082;

std::wstring LayerOf(const CProfileEntBase& e) { return e.GetDplayerdxf().empty() ? L"0" : e.GetDplayerdxf(); }

// The range check also covers the entity's own value: 0 or 300 becomes 7, while 256 passes
// unchanged and means by layer.
int ColourOf(const CProfileEntBase& e, bool byLayer) {
  const int c = byLayer ? 256 : e.GetDplcolordxf();
  return c < 1 || c > 256 ? 7 : c;
}

std::wstring LineTypeOf(const CProfileEntBase& e, bool byLayer) { return byLayer ? L"BYLAYER" : e.GetLineTypeDxf(); }

// Opens a record. In the release 14 form the handle is written in hexadecimal and the caller's
// counter then moves on, so 31 is written as 1F and the next record gets 20. The release 12 form
// leaves the counter alone.
void Head(CDxfFile& f, const char* kind, uint32_t& handle, const CProfileEntBase& e, int version) {
  if (version == kEntRelease14) f.Printf("  0\n%s\n  5\n%X\n100\nAcDbEntity\n", kind, handle++);
  else f.Printf("  0\n%s\n", kind);
  f.PutGroup("  8", LayerOf(e));
}

void ColourAndType(CDxfFile& f, const CProfileEntBase& e, bool colourByLayer, bool ltypeByLayer) {
  f.Printf(" 62\n%d\n", ColourOf(e, colourByLayer));
  f.PutGroup("  6", LineTypeOf(e, ltypeByLayer));
}

// The y and z groups follow from the x group: code 11 writes 11, 21 and 31.
void Point(CDxfFile& f, int code, double x, double y) {
  f.Printf("%3d\n%.6f\n%3d\n%.6f\n%3d\n%.6f\n", code, x, code + 10, y, code + 20, 0.0);
}

}  // namespace

int CProfileEntLine::DxfOut(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) {
  if (!KnownDxfForm(version)) return 0;
  Head(f, "LINE", handle, *this, version);
  Marker(f, "100\nAcDbLine\n", version);
  ColourAndType(f, *this, colourByLayer, ltypeByLayer);
  Point(f, 10, GetStPosX(), GetStPosY());
  Point(f, 11, GetEndPosX(), GetEndPosY());
  return 1;
}

int CProfileEntPolyLine::DxfOut(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) {
  if (!KnownDxfForm(version)) return 0;
  // In the release 12 form group 66 announces that VERTEX records follow, and SEQEND must close
  // the list. Group 70 is 1 for a closed polyline; the first vertex is not repeated at the end.
  if (version == kEntRelease12) {
    Head(f, "POLYLINE", handle, *this, version);
    f.PutGroup("  6", LineTypeOf(*this, ltypeByLayer));
    f.Printf(" 62\n%d\n 66\n%d\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n%5d\n", ColourOf(*this, colourByLayer), 1,
             m_closed ? 1 : 0);
    for (const CProfileEntPos& p : m_vertices) {
      Head(f, "VERTEX", handle, *this, version);
      f.PutGroup("  6", LineTypeOf(*this, ltypeByLayer));
      f.Printf(" 62\n%d\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n", ColourOf(*this, colourByLayer), p.GetX(), p.GetY());
    }
    f.Put("  0\nSEQEND\n");
    f.PutGroup("  8", LayerOf(*this));
    return 1;
  }
  // The release 14 form is a single record and takes one handle however many vertices there are.
  Head(f, "LWPOLYLINE", handle, *this, version);
  f.PutGroup("  6", LineTypeOf(*this, ltypeByLayer));
  f.Printf(" 62\n%d\n", ColourOf(*this, colourByLayer));
  f.Put("100\nAcDbPolyline\n");
  // The count in group 90 comes before the points and must match the number the loop below writes.
  f.Printf("90\n%8d\n70\n%5d\n", static_cast<int>(m_vertices.size()), m_closed ? 1 : 0);
  for (const CProfileEntPos& p : m_vertices) f.Printf(" 10\n%.6f\n 20\n%.6f\n", p.GetX(), p.GetY());
  return 1;
}

int CProfileEntArc::DxfOut(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) {
  if (!KnownDxfForm(version)) return 0;
  // The radii are compared exactly, so the smallest difference sends the arc down the polyline
  // path below.
  if (m_hrad == m_vrad) {
    // A sweep within 1e-5 of kFullTurn is written as CIRCLE, which has no start or end angle.
    const bool full = zun_same_double(m_endAng - m_stAng, kFullTurn, 1e-5);
    Head(f, full ? "CIRCLE" : "ARC", handle, *this, version);
    Marker(f, "100\nAcDbCircle\n", version);
    ColourAndType(f, *this, colourByLayer, ltypeByLayer);
    Point(f, 10, GetCenPosX(), GetCenPosY());
    f.Printf(" 40\n%.6f\n", m_hrad);
    // Only an ARC carries the second marker and the angles, converted from radians: a quarter turn
    // from 0 writes 0.000000 and 90.000000.
    if (!full) {
      Marker(f, "100\nAcDbArc\n", version);
      f.Printf(" 50\n%.6f\n 51\n%.6f\n", m_stAng * kToDegrees, m_endAng * kToDegrees);
    }
    return 1;
  }
  // An ellipse goes out as a 3-D polyline through the exploded points.
  Head(f, "POLYLINE", handle, *this, version);
  Marker(f, "100\nAcDb3dPolyline\n", version);
  ColourAndType(f, *this, colourByLayer, ltypeByLayer);
  f.Printf(" 66\n%d\n", 1);
  Point(f, 10, 0, 0);
  // Writes one VERTEX record. The handle is captured by reference, so in the release 14 form each
  // vertex takes the next number.
  auto vertex = [&](double x, double y) {
    Head(f, "VERTEX", handle, *this, version);
    Marker(f, "100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n", version);
    Point(f, 10, x, y);
  };
  // Each piece gives its start point and the last one also its end, so 24 pieces make 25 vertices.
  // Without pieces the record has no vertices but is still closed by SEQEND.
  for (const auto& piece : m_pieces) vertex(piece->GetStPosX(), piece->GetStPosY());
  if (!m_pieces.empty()) vertex(m_pieces.back()->GetEndPosX(), m_pieces.back()->GetEndPosY());
  // In the release 14 form SEQEND is an entity with a handle of its own, so the counter must
  // advance here too.
  if (version == kEntRelease14) {
    f.Printf("  0\nSEQEND\n  5\n%X\n100\nAcDbEntity\n", handle++);
  } else {
    f.Put("  0\nSEQEND\n");
    f.PutGroup("  8", LayerOf(*this));
  }
  return 1;
}

// One width factor serves the whole text: zun_exist_zenkaku on the full string picks full or half,
// which is then multiplied by the vector scale.
double CProfileEntText::GetDxfXscale() const {
  double full = 1, half = 1;
  m_font->get_fontdxfscale(full, half);
  const std::wstring text = m_prim.GetText();
  return m_prim.GetVectorScale() * (zun_exist_zenkaku(text.c_str()) ? full : half);
}

int CProfileEntText::DxfOut(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) {
  const std::wstring text = m_prim.GetText();
  // An empty text writes nothing yet returns 1, and because this test comes first it does so for
  // every version.
  if (text.empty()) return 1;
  if (!KnownDxfForm(version)) return 0;
  const std::wstring sign = dw::drawing::LoadDrawingString(dw::drawing::IDS_PER_MILLE);
  // Searching for an empty string would match at 0, so an empty sign is turned into "not found".
  // Only a first match beyond position 0 takes the route with separate marks.
  const size_t at = sign.empty() ? std::wstring::npos : text.find(sign);
  if (at != std::wstring::npos && at > 0) return DxfoutPermmText(f, handle, colourByLayer, ltypeByLayer, version, text);
  return DxfoutTText(f, handle, colourByLayer, ltypeByLayer, version, text);
}

int CProfileEntText::DxfoutTText(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool, int version,
                                  const std::wstring& text) {
  const double h = m_prim.GetHeight();
  const int dir = m_prim.GetTextdir();
  const bool vertical = dir == 2 || dir == 3 || dir == 12 || dir == 13;
  const int mode = m_font->get_acadmode();
  const bool vector = m_prim.IsUseVectorFont();
  // Shifts an anchor point for the vertical directions and leaves it alone for the others. With h
  // = 4, the point (10, 20) becomes (6, 22) for 2 or 12, and (12, 24) for 3 or 13. Both the first
  // and the second alignment point go through it, so they move together.
  auto offset = [&](double x, double y, double& ox, double& oy) {
    ox = x, oy = y;
    if (dir == 2 || dir == 12) ox = x - h, oy = y + h * 0.5;
    if (dir == 3 || dir == 13) ox = x + h * 0.5, oy = y + h;
  };
  Head(f, "TEXT", handle, *this, version);
  Marker(f, "100\nAcDbText\n", version);
  f.Printf(" 62\n%d\n", ColourOf(*this, colourByLayer));
  double x = 0, y = 0;
  offset(m_lb.GetX(), m_lb.GetY(), x, y);
  Point(f, 10, x, y);
  // The height written depends on the font: a vector font ignores the mode, mode 1 takes the
  // font's own size, and mode 2 takes 0.77 of the height, so 10 gives 7.7.
  if (vector) {
    f.Printf(" 40\n%.6f\n", h);
  } else if (mode == 1) {
    f.Printf(" 40\n%.1f\n", m_font->GetOrgsize());
  } else if (mode == 2) {
    f.Printf(" 40\n%.1f\n", h * 0.77);
  } else {
    f.Printf(" 40\n%.6f\n", h);
  }
  f.PutGroup("  1", zun_UTF16BEtoScalar(text.c_str(), true, true));
  double rotation = m_prim.GetAngle() * kToDegrees;
  // Directions 3 and 13 without a vector font always get 270, whatever the text's angle; the other
  // vertical cases add 90 to it.
  if (vertical) rotation = !vector && (dir == 3 || dir == 13) ? 270 : rotation + 90;
  f.Printf(" 50\n%.6f\n", rotation);
  double full = 1, half = 1;
  m_font->get_fontdxfscale(full, half);
  // The test uses the string passed in, which may have blanks in place of the signs, not the
  // stored text.
  f.Printf(" 41\n%.6f\n", m_prim.GetVectorScale() * (zun_exist_zenkaku(text.c_str()) ? full : half));
  if (version == kEntRelease12)
    f.Printf("  7\n%s\n", vector ? "VKANJI" : "KANJI");
  else
    f.Printf("  7\n%s\n", vertical ? (vector ? "xrpVstyleV" : "xrpTstyleV") : (vector ? "xrpVstyle" : "xrpTstyle"));
  const int hpos = m_font->GetCdchpos();
  // Group 72 is the horizontal justification: 0 left, 1 centre, 2 right.
  f.Printf(" 72\n%d\n", hpos == 0 ? 0 : hpos == 6 ? 1 : 2);
  offset(m_prim.GetTextPos().GetX(), m_prim.GetTextPos().GetY(), x, y);
  Point(f, 11, x, y);
  // A TEXT record carries this marker twice in the release 14 form; group 73 belongs to the second
  // section.
  Marker(f, "100\nAcDbText\n", version);
  int vjust = 0;
  // Group 73 is the vertical justification: 0 baseline, 1 bottom, 2 middle, 3 top. The order of
  // the tests matters: directions 3 and 13 win even over a vector font.
  if (dir == 3 || dir == 13) {
    vjust = 2;
  } else if (vector) {
    vjust = 0;
  } else if (m_prim.GetVpos() == 0) {
    vjust = 3;
  } else {
    vjust = mode != 0 ? 1 : 0;
  }
  f.Printf(" 73\n%d\n", vjust);
  return 1;
}

int CProfileEntText::DxfoutPermmText(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool ltypeByLayer,
                                     int version, const std::wstring& text) {
  // The signs go out first as block references, then the text with a blank at each sign's place,
  // so no sign is written twice.
  DxfoutPermmMark(f, handle, colourByLayer, ltypeByLayer, version);
  const std::wstring sign = dw::drawing::LoadDrawingString(dw::drawing::IDS_PER_MILLE);
  std::wstring spaced = text;
  // The search resumes one character on, just past the blank put in.
  for (size_t at = spaced.find(sign); at != std::wstring::npos; at = spaced.find(sign, at + 1))
    spaced.replace(at, sign.size(), L"\u3000");
  return DxfoutTText(f, handle, colourByLayer, ltypeByLayer, version, spaced);
}

int CProfileEntText::DxfoutPermmMark(CDxfFile& f, uint32_t& handle, bool colourByLayer, bool, int version) {
  const std::wstring sign = dw::drawing::LoadDrawingString(dw::drawing::IDS_PER_MILLE);
  const double h = m_prim.GetHeight(), gap = 0.25 * h, a = m_prim.GetAngle();
  const int colour = ColourOf(*this, colourByLayer);
  double x = m_lb.GetX(), y = m_lb.GetY();
  std::wstring rest = m_prim.GetText();
  // Walks along the baseline from m_lb, with x and y as the running position. With h = 4 the gap
  // is 1; at angle 0, a piece 5 wide puts the sign at x + 6, and a sign 4 wide moves on by 5 more.
  // Each pass removes the piece and its sign from rest, so the loop ends; text after the last sign
  // needs no step.
  for (size_t at = rest.find(sign); !sign.empty() && at != std::wstring::npos; at = rest.find(sign)) {
    const std::wstring piece = rest.substr(0, at);
    rest.erase(0, at + sign.size());
    if (!piece.empty()) {
      const double w = m_font->StringWidth(piece.c_str());
      x += (w + gap) * std::cos(a), y += (w + gap) * std::sin(a);
    }
    PermmInsert(f, x, y, handle, version, colour);
    const double w = m_font->StringWidth(sign.c_str());
    x += (w + gap) * std::cos(a), y += (w + gap) * std::sin(a);
  }
  return 1;
}

void CProfileEntText::PermmInsert(CDxfFile& f, double x, double y, uint32_t& handle, int version, int colour) {
  Head(f, "INSERT", handle, *this, version);
  Marker(f, "100\nAcDbBlockReference\n", version);
  // The block is referred to by name, so the drawing must define HX_PERMM for the mark to appear.
  f.Printf(" 62\n%d\n  2\nHX_PERMM\n", colour);
  Point(f, 10, x, y);
  const double h = m_prim.GetHeight();
  // The text height is the scale in both x and y, so the mark grows with the text.
  f.Printf(" 41\n%.6f\n 42\n%.6f\n 50\n%.6f\n", h, h, m_prim.GetAngle() * kToDegrees);
}
