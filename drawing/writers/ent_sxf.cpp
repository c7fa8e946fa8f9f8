// Each entity kind's SXF features, in SFC form (SfcOut) and P21 form (P21Out): the same records
// through the form's call set with the form's pen attributes. Coordinates and sizes go as the
// entity holds them (page units); angles in degrees, a negative one turned positive by 360. A
// feature the writer layer refuses makes the entity take the layer's message and answer 0.
#include <cmath>
#include <cstring>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/writers/sxf_form.h"
#include "platform/sxf/sxf.h"
#include "platform/text/codepage.h"

namespace sxf = dw::platform::sxf;
using dw::drawing::SxfForm;

namespace {

constexpr double kDegreesPerRadian = 57.295779513082;

// Adds a single turn, so -90 gives 270; the result is non-negative only for input from -360 up.
double PositiveDegrees(double degrees) { return degrees < 0 ? degrees + 360 : degrees; }

// Fills the pen fields shared by the line, circle, arc and ellipse records. The getters are member
// pointers held by the form, so the same code reads the SFC or the P21 attributes of the entity.
// Texts set their own fields, as they take only layer and colour from here.
template <class Record>
void SxfPenOf(const SxfForm& form, const CProfileEntBase& e, int layer, Record& r) {
  r.layer = layer;
  r.color = (e.*form.colour)();
  r.type = (e.*form.lineType)();
  r.line_width = (e.*form.width)();
}

// The record travels as an untyped pointer, so the name must match the struct behind it; the
// compiler can't check the pair. Zero and above count as accepted. On a refusal the message is
// popped from the same call set and dropped, and the caller sees only the 0.
int SxfFeature(const SxfForm& form, const char* name, const void* record) {
  if (form.feature(name, record) >= 0) return 1;
  char message[512];
  int code = 0;
  form.pop(&code, message);
  return 0;
}

int SxfLineOut(const SxfForm& form, const CProfileEntLine& line, int layer, double tol1) {
  // A line shorter than tol1 is left out and still counts as done; one exactly as long as tol1 is
  // written. With tol1 at 0 even a line of no length goes out.
  if (tol1 > line.GetLength()) return 1;
  sxf::Line_Struct r{};
  SxfPenOf(form, line, layer, r);
  r.start_x = line.GetStPosX(), r.start_y = line.GetStPosY();
  r.end_x = line.GetEndPosX(), r.end_y = line.GetEndPosY();
  return SxfFeature(form, "LINE", &r);
}

int SxfPolyLineOut(const SxfForm& form, const CProfileEntPolyLine& polyline, int layer, double tol1) {
  // The tolerance applies to each edge alone, so a polyline of short edges may write nothing and
  // still answer 1. After a refusal the edges before it have already been handed over.
  for (const CProfileEntLine& edge : polyline.EdgeLines())
    if (SxfLineOut(form, edge, layer, tol1) == 0) return 0;
  return 1;
}

int SxfArcOut(const SxfForm& form, const CProfileEntArc& arc, int layer) {
  // This must use the raw angles: a turn from -90 to 270 degrees becomes 270 to 270 once made
  // positive, and would no longer look full.
  const bool full = std::abs((arc.GetEndAng() - arc.GetStAng()) - CProfileEntArc::kFullTurn) <= 1e-5;
  const double start = PositiveDegrees(arc.GetStAng() * kDegreesPerRadian);
  const double end = PositiveDegrees(arc.GetEndAng() * kDegreesPerRadian);
  // The rotation is already in degrees, so it isn't converted like the two angles above.
  const double rotation = PositiveDegrees(arc.GetRotang());
  if (arc.GetHrad() == arc.GetVrad()) {
    if (full) {
      sxf::Circle_Struct r{};
      SxfPenOf(form, arc, layer, r);
      r.center_x = arc.GetCenPosX(), r.center_y = arc.GetCenPosY(), r.radius = arc.GetHrad();
      return SxfFeature(form, "CIRCLE", &r);
    }
    sxf::Arc_Struct r{};
    SxfPenOf(form, arc, layer, r);
    r.center_x = arc.GetCenPosX(), r.center_y = arc.GetCenPosY(), r.radius = arc.GetHrad();
    r.direction = 0, r.start_angle = start, r.end_angle = end;
    return SxfFeature(form, "ARC", &r);
  }
  if (full) {
    sxf::Ellipse_Struct r{};
    SxfPenOf(form, arc, layer, r);
    r.center_x = arc.GetCenPosX(), r.center_y = arc.GetCenPosY();
    // The radii keep their x and y roles here, whichever is longer, so neither rotation nor angles
    // need the quarter turn of the BFO output.
    r.radius_x = arc.GetHrad(), r.radius_y = arc.GetVrad(), r.rotation_angle = rotation;
    return SxfFeature(form, "ELLIPSE", &r);
  }
  sxf::Ellipse_Arc_Struct r{};
  SxfPenOf(form, arc, layer, r);
  r.center_x = arc.GetCenPosX(), r.center_y = arc.GetCenPosY();
  r.radius_x = arc.GetHrad(), r.radius_y = arc.GetVrad();
  r.direction = 0, r.rotation_angle = rotation, r.start_angle = start, r.end_angle = end;
  return SxfFeature(form, "ELLIPSE_ARC", &r);
}

int SxfTextOut(const SxfForm& form, const CProfileEntText& text, int layer, int font) {
  const std::wstring wide = text.GetText();
  if (wide.empty()) return 1;
  const std::string bytes = dw::platform::text::ToCp932(wide);
  // The limit counts code page 932 bytes, not characters, and a Japanese character can take two.
  // The copy below brings no terminator; the zero after the text comes from the cleared record,
  // hence the strict limit. A longer text answers 0 without reaching the writer layer.
  if (bytes.size() >= sxf::kTextBytes) return 0;
  sxf::Text_Struct r{};
  r.layer = layer;
  r.color = (text.*form.colour)();
  r.font = font;
  std::memcpy(r.str, bytes.data(), bytes.size());
  const ZUDText& prim = text.GetPrimitive();
  r.text_x = text.GetLBPos().GetX(), r.text_y = text.GetLBPos().GetY();
  r.height = prim.GetHeight(), r.width = prim.GetWidth(), r.spc = 0.0;
  r.angle = PositiveDegrees(prim.GetAngle() * kDegreesPerRadian);
  r.slant = text.GetDrawFont().GetDftttita() != 0 ? 15.0 : 0.0;
  r.b_pnt = 1, r.direct = 1;
  return SxfFeature(form, "TEXT", &r);
}

}  // namespace

namespace dw::drawing {

// Built on the first call and then shared by reference. The values are matched to the members by
// position, and the feature and message calls must come from the same set, since SxfFeature asks
// one for the other's refusal.
const SxfForm& SfcForm() {
  static const SxfForm form{&CProfileEntBase::GetDplayersfc, &CProfileEntBase::GetDplcolorsfc,
                            &CProfileEntBase::GetDpltypesfc, &CProfileEntBase::GetDplwidthsfc,
                            sxf::SXFopen_part21, sxf::SXFname_part21, sxf::SXFwrite_table, sxf::SXFwrite_assembly_name,
                            sxf::SXFwrite_next_feature, sxf::SXFclose_part21, sxf::SXFPopMsg, 1};
  return form;
}

const SxfForm& P21Form() {
  static const SxfForm form{&CProfileEntBase::GetDplayerp21, &CProfileEntBase::GetDplcolorp21,
                            &CProfileEntBase::GetDpltypep21, &CProfileEntBase::GetDplwidthp21,
                            sxf::SXFopen_AP202, sxf::SXFname_AP202, sxf::SXFwrite_table_AP202, sxf::SXFwrite_assembly_name_AP202,
                            sxf::SXFwrite_next_feature_AP202, sxf::SXFclose_AP202, sxf::SXFPopMsg_AP202, 2};
  return form;
}

}  // namespace dw::drawing

// A kind without its own override answers 0, the same as a refused feature.
int CProfileEntBase::SfcOut(int, int, double, double) { return 0; }
int CProfileEntBase::P21Out(int, int, double, double) { return 0; }

int CProfileEntLine::SfcOut(int layer, int, double tol1, double) {
  return SxfLineOut(dw::drawing::SfcForm(), *this, layer, tol1);
}
int CProfileEntLine::P21Out(int layer, int, double tol1, double) {
  return SxfLineOut(dw::drawing::P21Form(), *this, layer, tol1);
}
int CProfileEntPolyLine::SfcOut(int layer, int, double tol1, double) {
  return SxfPolyLineOut(dw::drawing::SfcForm(), *this, layer, tol1);
}
int CProfileEntPolyLine::P21Out(int layer, int, double tol1, double) {
  return SxfPolyLineOut(dw::drawing::P21Form(), *this, layer, tol1);
}
// Arcs ignore the tolerance, so even a tiny one is written.
int CProfileEntArc::SfcOut(int layer, int, double, double) { return SxfArcOut(dw::drawing::SfcForm(), *this, layer); }
int CProfileEntArc::P21Out(int layer, int, double, double) { return SxfArcOut(dw::drawing::P21Form(), *this, layer); }
int CProfileEntText::SfcOut(int layer, int font, double, double) {
  return SxfTextOut(dw::drawing::SfcForm(), *this, layer, font);
}
// The font number comes from the caller and goes into the record as it is; the other kinds ignore
// it.
int CProfileEntText::P21Out(int layer, int font, double, double) {
  return SxfTextOut(dw::drawing::P21Form(), *this, layer, font);
}
