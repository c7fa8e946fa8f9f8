/*
 * Reads a DXF drawing and turns its lines, arcs, circles, solids, polylines and texts into page
 * entities. The whole file is decoded into memory, cut into lines and handed out as pairs of group
 * code and value. Each object reads its own groups until a code 0 announces the next record; that
 * pair is pushed back so that the calling loop sees it. Loading makes two passes, one for the
 * version, which decides the encoding, and one for tables and entities. Conversion is a separate
 * later step that scales, rotates and shifts the stored objects and leaves them unchanged.
 */
#include "drawing/dxfread/dxf_control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <memory>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "platform/text/codepage.h"

DW_IMPLEMENT_DYNAMIC(CDxfObject, dw::CObject)

namespace {

// The truncated constants of the stored drawings.
constexpr double kDxfDegree = 0.017453292519943;
constexpr double kHalfTurn = 3.141592654;
constexpr double kFullTurn = 6.283185308;
constexpr double kQuarterTurn = 1.570796327;

// Marks and figures are small; anything larger is not a file of this kind.
constexpr long kMaxFileBytes = 256L * 1024 * 1024;
// The longest piece that ReadLine returns as one line, in characters.
constexpr size_t kPiece = 511;

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return text;
}

// Only the letters a to z are folded; other characters must match exactly.
bool SameNoCase(const std::wstring& a, const wchar_t* b) { return Upper(a) == Upper(b); }

std::wstring TrimLeft(const std::wstring& text) {
  size_t i = 0;
  while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i]))) ++i;
  return text.substr(i);
}

std::wstring TrimRight(const std::wstring& text) {
  size_t n = text.size();
  while (n > 0 && std::iswspace(static_cast<wint_t>(text[n - 1]))) --n;
  return text.substr(0, n);
}

// The leading number's characters (after blanks and a '+'), narrowed; stops at the first
// character that can't belong to a number.
std::string NumberPrefix(const std::wstring& value) {
  size_t i = 0;
  while (i < value.size() && std::iswspace(static_cast<wint_t>(value[i]))) ++i;
  // std::from_chars does not accept a leading plus sign, so it is skipped here.
  if (i < value.size() && value[i] == L'+') ++i;
  std::string narrow;
  for (; i < value.size() && value[i] < 0x80; ++i) {
    const char c = static_cast<char>(value[i]);
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+'))
      break;
    narrow += c;
  }
  return narrow;
}

// The point stands on the left of the product, which is why a shift belongs in the matrix's third
// row.
void Transformed(const position& p, const matrix& m, CProfileEntPos& out) {
  const position q = p * m;
  out.Set(q.x, q.y);
}

// The direction of a vector from the x axis, in 0 to 2 pi.
double Direction(double dx, double dy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  // A vector without length has no direction; 0 is returned and the division below is avoided.
  if (length < 1e-10) return 0;
  double a = 0;
  if (dy == 0 && dx < 0) {
    a = kHalfTurn;
  } else {
    a = std::acos(std::clamp(dx / length, -1.0, 1.0));
    if (dy < 0) a = -a;
  }
  // The vector (0, -1) gives minus a quarter turn and becomes 4.712. Angles within 1e-5 below 0
  // stay as they are, so that rounding does not make them jump to a full turn.
  if (a < -1e-5) a += kFullTurn;
  return a;
}

struct ColourRow {
  int view, sxf, dxf;
};

// Colours 1 to 9 have their own rows: 1 gives view 5, SXF 2 and DXF 1. Colours 10 to 255 keep
// their number in DXF output only. Anything else, such as 0, 256 or a negative number, gets the
// default row, which also fills the unused index 0.
ColourRow ColourOf(int aci) {
  static constexpr ColourRow kRows[10] = {{1, 1, 7},  {5, 2, 1}, {7, 5, 2}, {3, 3, 3},   {4, 7, 4},
                                          {2, 4, 5},  {6, 6, 6}, {1, 1, 7}, {15, 16, 8}, {16, 15, 9}};
  if (aci >= 1 && aci <= 9) return kRows[aci];
  if (aci >= 10 && aci <= 255) return {1, 1, aci};
  return {1, 1, 7};
}

// Pen number and view width, SFC and P21 width of a line weight.
std::pair<int, int> WidthOf(int weight) {
  static constexpr struct {
    int below, pen, sxf;
  } kRows[] = {{10, 1, 1},  {13, 2, 1},  {18, 2, 2},  {20, 2, 3},  {25, 3, 3},  {30, 3, 4},
               {35, 4, 4},  {40, 4, 5},  {50, 5, 5},  {70, 6, 6},  {100, 7, 7}, {140, 8, 8}};
  // The first row whose bound lies above the weight wins, so a weight equal to a bound belongs to
  // the next row: 25 gives pen 3 and SXF width 4. Negative weights land in the first row, weights
  // from 140 up get 9 and 9.
  for (const auto& row : kRows)
    if (weight < row.below) return {row.pen, row.sxf};
  return {9, 9};
}

// Returns the view number and the SXF number, which differ only for DOT. An unknown or empty name
// counts as continuous.
std::pair<int, int> LineTypeOf(const std::wstring& name) {
  const std::wstring upper = Upper(name);
  if (upper == L"DASHED") return {2, 2};
  if (upper == L"DOT") return {3, 7};
  if (upper == L"DASHDOT") return {4, 4};
  if (upper == L"DIVIDE") return {5, 5};
  return {1, 1};
}

// Sets the pen for the screen and the output formats together, so an entity looks alike in each.
// The DXF line type takes the view's number, while SFC and P21 share the SXF numbers.
void ApplyPen(CProfileEntBase& e, const std::wstring& layer, const std::wstring& lineType, int colour,
              int weight) {
  const auto [viewType, sxfType] = LineTypeOf(lineType);
  e.SetDpltypeView(viewType);
  e.SetDpltypedxf(viewType);
  e.SetDpltypesfc(sxfType);
  e.SetDpltypep21(sxfType);
  const ColourRow c = ColourOf(colour);
  e.SetDplcolorView(c.view);
  e.SetDplcolorsfc(c.sxf);
  e.SetDplcolorp21(c.sxf);
  e.SetDplcolordxf(c.dxf);
  const auto [pen, sxfWidth] = WidthOf(weight);
  e.SetDpdpen(pen);
  e.SetDplwidthView(pen);
  e.SetDplwidthsfc(sxfWidth);
  e.SetDplwidthp21(sxfWidth);
  e.SetDplayerdxf(layer);
  e.SetDplayersfc(layer);
  e.SetDplayerp21(layer);
}

}  // namespace

// ---- the reader's lines and pairs

double CDxfControl::ToDouble(const std::wstring& value) {
  const std::string narrow = NumberPrefix(value);
  double v = 0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
  (void)end;
  // Text that is not a number, or a number out of range, reads as 0, so callers never receive an
  // infinity or NaN. Characters after the number are ignored.
  return error == std::errc() && std::isfinite(v) ? v : 0;
}

int CDxfControl::ToInt(const std::wstring& value) {
  const std::string narrow = NumberPrefix(value);
  int v = 0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
  (void)end;
  // Parsing stops at the first character that does not fit an integer, so "7.9" gives 7. An
  // overflow gives 0.
  return error == std::errc() ? v : 0;
}

// Loads and decodes the whole file before anything is parsed. Whatever was open is closed first,
// and a failure leaves the reader closed. Files over the size limit are refused.
bool CDxfControl::Open(const std::wstring& path, bool utf8) {
  Close();
  std::wstring refused;  // the callers say which drawing could not be read
  std::FILE* file = dw::OpenCheckedStream(dw::PathFromText(path), dw::InputNoun::Drawing, refused);
  if (file == nullptr) return false;
  std::string bytes;
  char buffer[65536];
  size_t n = 0;
  bool tooLarge = false;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, n);
    if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
      tooLarge = true;
      break;
    }
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || tooLarge) return false;
  m_text = utf8 ? dw::platform::text::FromUtf8(bytes) : dw::platform::text::FromCp932(bytes);
  // A byte order mark left in place would become part of the first group code.
  if (utf8 && !m_text.empty() && m_text.front() == 0xFEFF) m_text.erase(0, 1);
  m_cursor = 0;
  // Close does not clear this flag, so a pair pushed back during an earlier pass must be dropped
  // here.
  m_pushed = false;
  m_open = true;
  return true;
}

void CDxfControl::Close() {
  m_text.clear();
  m_text.shrink_to_fit();
  m_cursor = 0;
  m_open = false;
}

// Returns false only when no text is left: an empty line is still a line, and so is a last line
// without a line break. Carriage returns are dropped wherever they stand. A line of 1200
// characters arrives as three lines of 511, 511 and 178.
bool CDxfControl::ReadLine(std::wstring& line) {
  line.clear();
  if (!m_open || m_cursor >= m_text.size()) return false;
  size_t taken = 0;
  while (m_cursor < m_text.size()) {
    const wchar_t c = m_text[m_cursor];
    if (c == L'\n') {
      ++m_cursor;
      return true;
    }
    if (c == L'\r') {
      ++m_cursor;
      continue;
    }
    if (taken == kPiece) {
      // A full piece: the rest continues as the next line; a line break right here ends this one.
      size_t next = m_cursor;
      while (next < m_text.size() && m_text[next] == L'\r') ++next;
      if (next < m_text.size() && m_text[next] == L'\n') m_cursor = next + 1;
      return true;
    }
    line += c;
    ++taken;
    ++m_cursor;
  }
  return true;
}

bool CDxfControl::ReadPair(std::wstring& code, std::wstring& value) {
  // A pushed-back pair comes first. There is room for one, so PushBack must not be called twice
  // without a read in between.
  if (m_pushed) {
    m_pushed = false;
    code = m_pushedCode;
    value = m_pushedValue;
    return true;
  }
  // A group code with no value after it counts as the end of the file.
  return ReadLine(code) && ReadLine(value);
}

void CDxfControl::PushBack(const std::wstring& code, const std::wstring& value) {
  m_pushed = true;
  m_pushedCode = code;
  m_pushedValue = value;
}

bool CDxfControl::ReadGroup(int& code, std::wstring& value) {
  std::wstring codeText;
  if (!ReadPair(codeText, value)) return false;
  code = ToInt(codeText);
  // Code 0 opens the next record. The object sees it as its end, and the pair waits for the loop
  // that creates objects. Code text that is not a number also reads as 0.
  if (code == 0) PushBack(codeText, value);
  return true;
}

// Reads on until the pair is found and leaves the reader just behind it. When it is missing, the
// rest of the file has been used up, and the file must be opened again to search for something
// else.
bool CDxfControl::FindPair(const wchar_t* code, const wchar_t* value) {
  std::wstring c, v;
  while (ReadPair(c, v)) {
    if (c.empty() || v.empty()) continue;
    if (SameNoCase(TrimLeft(c), code) && SameNoCase(TrimRight(v), value)) return true;
  }
  return false;
}

// ---- the file

bool CDxfControl::LoadDxfFile(const wchar_t* path) {
  m_objects.clear();
  m_version = 0;
  if (path == nullptr) return false;
  // First pass, for the version alone. It is plain ASCII, so this decoding reads it correctly in a
  // UTF-8 file too.
  if (Open(path, false)) {
    std::wstring code, value;
    if (FindPair(L"9", L"$ACADVER") && ReadPair(code, value) && ToInt(code) == 1) {
      // The last four characters hold the number: "AC1021" gives 1021. Without a version entry
      // m_version stays 0.
      const std::wstring tail = value.size() > 4 ? value.substr(value.size() - 4) : value;
      m_version = ToInt(tail);
    }
    Close();
  }
  const bool ok = ReadSections(path);
  Close();
  // A file that did not load leaves nothing to convert.
  if (!ok) m_objects.clear();
  return ok;
}

bool CDxfControl::ReadSections(const std::wstring& path) {
  m_trueTypeStyles.clear();
  // Version 1021 and later store their text as UTF-8, earlier ones are read as code page 932.
  if (!Open(path, m_version >= 1021)) return false;
  if (!FindPair(L"0", L"SECTION")) return false;
  for (;;) {
    std::wstring code, value;
    if (!ReadPair(code, value)) return false;
    if (ToInt(code) == 2) {
      // The entities end the search, so only the tables that precede them are read. Sections with
      // other names are passed over by the next FindPair, and a file without an ENTITIES section
      // fails.
      if (SameNoCase(value, L"ENTITIES")) return ReadEntities();
      if (SameNoCase(value, L"TABLES") && !ReadTables()) return false;
    }
    if (!FindPair(L"0", L"SECTION")) return false;
  }
}

bool CDxfControl::ReadEntities() {
  std::wstring code, value;
  while (ReadPair(code, value)) {
    if (ToInt(code) != 0) continue;
    // Only the EOF record ends the reading successfully; a file that stops earlier is refused.
    // ENDSEC gets no special treatment and is skipped like any unknown record.
    if (value == L"EOF") return true;
    std::unique_ptr<CDxfObject> object;
    if (value == L"LINE")
      object = std::make_unique<CDxfLine>(this);
    else if (value == L"ARC" || value == L"CIRCLE")
      object = std::make_unique<CDxfArc>(this);
    else if (value == L"SOLID")
      object = std::make_unique<CDxfSolid>(this);
    else if (value == L"POLYLINE")
      object = std::make_unique<CDxfPolyLine>(this);
    else if (value == L"TEXT")
      object = std::make_unique<CDxfText>(this);
    // An unknown record needs no skipping code: its remaining groups have codes other than 0 and
    // are passed over at the top of the loop.
    if (!object) continue;
    if (!object->Read()) return false;
    // One figure outside the limit rejects the whole file.
    if (!object->InRange()) return false;
    if (auto* text = dynamic_cast<CDxfText*>(object.get()))
      text->m_trueType = std::find(m_trueTypeStyles.begin(), m_trueTypeStyles.end(), text->m_style) !=
                         m_trueTypeStyles.end();
    m_objects.push_back(std::move(object));
  }
  return false;
}

bool CDxfControl::ReadTables() {
  std::wstring code, value, style;
  bool inStyle = false;
  while (ReadPair(code, value)) {
    const int c = ToInt(code);
    if (inStyle) {
      if (c == 2) {
        style = value;
      } else if (c == 3) {
        // The style's name (code 2) has to come before its font file (code 3), because the name
        // read last is the one noted.
        if (value.size() >= 3 && SameNoCase(value.substr(value.size() - 3), L"ttf")) m_trueTypeStyles.push_back(style);
      } else if (c == 0 && value == L"ENDTAB") {
        inStyle = false;
      }
    }
    if (c != 0) continue;
    if (value == L"ENDSEC") return true;
    if (value == L"TABLE") {
      // The pair right after TABLE names the table. Only STYLE matters here, for telling TrueType
      // texts apart.
      if (!ReadPair(code, value)) return false;
      inStyle = ToInt(code) == 2 && value == L"STYLE";
    }
  }
  return false;
}

bool CDxfControl::ConvertToEntities(DxfEntityArray& entities, const CProfileFontDat& font, double x, double y,
                                    double scale, double angleDegrees) const {
  matrix s, r, t;
  s.m[0][0] = s.m[1][1] = scale;
  r.SetRotate(angleDegrees * kDxfDegree);
  t.m[2][0] = x;
  t.m[2][1] = y;
  // The order matters: scale, then rotation about the origin, then the shift. With scale 2, angle
  // 90 and target (10, 5), the point (1, 0) goes to (2, 0), (0, 2) and finally (10, 7).
  const matrix m = s.Multiply(r).Multiply(t);
  for (const auto& object : m_objects) {
    // Texts take a separate call because they also need the font.
    if (const auto* text = dynamic_cast<const CDxfText*>(object.get()))
      text->ConvertToEntity(entities, font, m, scale, angleDegrees);
    else
      object->ConvertToEntity(entities, m, scale, angleDegrees);
  }
  return true;
}

// ---- the objects

bool CDxfObject::SetCommonAttribute(int code, const wchar_t* value) {
  // Collects the pen groups shared by the object types: line type, layer, colour and line weight.
  // Other codes are ignored, and the result is true for them as well.
  switch (code) {
    case 6: m_lineType = value; break;
    case 8: m_layer = value; break;
    case 62: m_colour = CDxfControl::ToInt(value); break;
    case 370: m_lineWeight = CDxfControl::ToInt(value); break;
    default: break;
  }
  return true;
}

bool CDxfObject::ApplyPenAttributes(CProfileEntBase* entity) const {
  if (entity == nullptr) return false;
  ApplyPen(*entity, m_layer, m_lineType, m_colour, m_lineWeight);
  return true;
}

namespace {

// A NaN would also fail this comparison and count as out of range.
bool Within(double value) { return std::fabs(value) <= kDxfFigureLimit; }
bool Within(const position& p) { return Within(p.x) && Within(p.y); }

}  // namespace

bool CDxfLine::InRange() const { return Within(m_st) && Within(m_end); }
bool CDxfArc::InRange() const { return Within(m_centre) && Within(m_radius) && Within(m_start) && Within(m_end); }
bool CDxfPolyLine::InRange() const {
  for (const auto& vertex : m_vertices)
    if (!Within(vertex->m_point) || !Within(vertex->m_bulge)) return false;
  return true;
}
bool CDxfText::InRange() const {
  return Within(m_point) && Within(m_height) && Within(m_rotation) && Within(m_widthFactor);
}
bool CDxfSolid::InRange() const {
  for (const position& corner : m_corners)
    if (!Within(corner)) return false;
  return true;
}

// Succeeds only on reaching the code 0 of the next record. If the file ends first, the object is
// incomplete and the load fails. Heights are set to 0 because the drawing is flat.
bool CDxfLine::Read() {
  int code = 0;
  std::wstring value;
  while (m_reader->ReadGroup(code, value)) {
    switch (code) {
      case 0: return true;
      case 10: m_st.x = CDxfControl::ToDouble(value); break;
      case 20: m_st.y = CDxfControl::ToDouble(value); break;
      case 30: m_st.z = 0; break;
      case 11: m_end.x = CDxfControl::ToDouble(value); break;
      case 21: m_end.y = CDxfControl::ToDouble(value); break;
      case 31: m_end.z = 0; break;
      default: SetCommonAttribute(code, value.c_str()); break;
    }
  }
  return false;
}

bool CDxfLine::ConvertToEntity(DxfEntityArray& entities, const matrix& m, double, double) {
  CProfileEntPos st, end;
  Transformed(m_st, m, st);
  Transformed(m_end, m, end);
  auto line = std::make_unique<CProfileEntLine>(st, end, 0u);
  ApplyPenAttributes(line.get());
  entities.push_back(std::move(line));
  return true;
}

bool CDxfArc::Read() {
  int code = 0;
  std::wstring value;
  while (m_reader->ReadGroup(code, value)) {
    switch (code) {
      case 0: return true;
      case 10: m_centre.x = CDxfControl::ToDouble(value); break;
      case 20: m_centre.y = CDxfControl::ToDouble(value); break;
      case 30: m_centre.z = 0; break;
      case 40: m_radius = CDxfControl::ToDouble(value); break;
      // Degrees become radians here: 90 gives 1.570796327. A circle has no groups 50 and 51, so
      // both angles keep their initial values.
      case 50: m_start = CDxfControl::ToDouble(value) / 180 * kHalfTurn; break;
      case 51: m_end = CDxfControl::ToDouble(value) / 180 * kHalfTurn; break;
      default: SetCommonAttribute(code, value.c_str()); break;
    }
  }
  return false;
}

bool CDxfArc::ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) {
  CProfileEntPos centre;
  Transformed(m_centre, m, centre);
  const double turn = angleDegrees * kDxfDegree;
  // The matrix moves the centre only, so the radius is scaled and the angles are turned
  // separately.
  auto arc = std::make_unique<CProfileEntArc>(centre, m_radius * scale, m_start + turn, m_end + turn);
  ApplyPenAttributes(arc.get());
  arc->ExplodeArc();
  entities.push_back(std::move(arc));
  return true;
}

bool CDxfVertex::Read() {
  int code = 0;
  std::wstring value;
  while (m_reader->ReadGroup(code, value)) {
    switch (code) {
      case 0: return true;
      case 10: m_point.x = CDxfControl::ToDouble(value); break;
      case 20: m_point.y = CDxfControl::ToDouble(value); break;
      case 30: m_point.z = 0; break;
      case 42: m_bulge = CDxfControl::ToDouble(value); break;
      case 70: m_flags = CDxfControl::ToInt(value); break;
      default: SetCommonAttribute(code, value.c_str()); break;
    }
  }
  // The end of the file ends the vertex list; the polyline decides.
  return true;
}

// The bulge is the tangent of a quarter of the arc's included angle. From (0, 0) to (2, 0) with
// bulge 0.41421 the included angle is 90 degrees, the radius 1.414 and the centre (1, 1), left of
// the chord; a negative bulge puts it at (1, -1). The two points must differ and the bulge must
// not be 0; ConvertToEntity sees to both.
position CDxfVertex::GetBulgeCentre(const CDxfVertex& next) const {
  const double dx = next.m_point.x - m_point.x, dy = next.m_point.y - m_point.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double included = 4 * std::atan(std::fabs(m_bulge));
  const double radius = length / (2 * std::sin(included / 2));
  double turn = kQuarterTurn - included / 2;
  if (m_bulge < 0) turn = -turn;
  const double k = radius / length;
  double ox = k * (dx * std::cos(turn) - dy * std::sin(turn));
  double oy = k * (dx * std::sin(turn) + dy * std::cos(turn));
  if (std::fabs(ox) <= 1e-10) ox = 0;
  if (std::fabs(oy) <= 1e-10) oy = 0;
  return position(m_point.x + ox, m_point.y + oy, 0);
}

bool CDxfPolyLine::SetCommonAttribute(int code, const wchar_t* value) {
  if (code == 370) {
    // The weight can come from group 370 or from the width in group 40. The larger one is kept, so
    // their order in the file does not matter.
    m_lineWeight = std::max(m_lineWeight, CDxfControl::ToInt(value));
    return true;
  }
  return CDxfObject::SetCommonAttribute(code, value);
}

bool CDxfPolyLine::Read() {
  int code = 0;
  std::wstring value;
  bool ended = false;
  while (!ended && m_reader->ReadGroup(code, value)) {
    switch (code) {
      case 0: ended = true; break;
      case 70: m_flags = CDxfControl::ToInt(value); break;
      case 40: {
        const double width = CDxfControl::ToDouble(value) * 10;
        // A width of 2.5 becomes weight 25. Converting a double beyond the range of int is
        // undefined in C++, so a huge width counts as 0.
        const int tenths = std::fabs(width) < 2e9 ? static_cast<int>(width) : 0;
        m_lineWeight = std::max(m_lineWeight, tenths);
        break;
      }
      case 41: break;
      default: SetCommonAttribute(code, value.c_str()); break;
    }
  }
  if (!ended) return false;
  std::wstring codeText;
  // The first pair read here is the one that ended the loop above, pushed back by ReadGroup. Each
  // vertex likewise leaves the next record's pair behind. Both SEQEND and the end of the file
  // finish the list.
  while (m_reader->ReadPair(codeText, value)) {
    if (value == L"SEQEND") break;
    if (TrimLeft(TrimRight(codeText)) == L"0" && value == L"VERTEX") {
      auto vertex = std::make_unique<CDxfVertex>(m_reader);
      vertex->Read();
      // Spline frame control points are not part of the drawn outline.
      if ((vertex->m_flags & 16) == 0) m_vertices.push_back(std::move(vertex));
    }
  }
  // A closed polyline gets a copy of its first vertex at the end, so the conversion draws the
  // closing side like any other: three vertices become four entries and three segments. That
  // side's bulge comes from the last real vertex.
  if ((m_flags & 1) != 0 && !m_vertices.empty()) {
    auto first = std::make_unique<CDxfVertex>(m_reader);
    first->m_point = m_vertices.front()->m_point;
    first->m_bulge = m_vertices.front()->m_bulge;
    first->m_flags = m_vertices.front()->m_flags;
    m_vertices.push_back(std::move(first));
  }
  return true;
}

bool CDxfPolyLine::ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) {
  const double turn = angleDegrees * kDxfDegree;
  // Written as i + 1 so that an empty list gives no pass; size() - 1 would wrap round to a huge
  // unsigned number.
  for (size_t i = 0; i + 1 < m_vertices.size(); ++i) {
    const CDxfVertex& a = *m_vertices[i];
    const CDxfVertex& b = *m_vertices[i + 1];
    std::unique_ptr<CProfileEntBase> segment;
    if (std::fabs(a.m_bulge) <= 1e-5) {
      CProfileEntPos st, end;
      Transformed(a.m_point, m, st);
      Transformed(b.m_point, m, end);
      segment = std::make_unique<CProfileEntLine>(st, end, 0u);
    } else {
      const double dx = b.m_point.x - a.m_point.x, dy = b.m_point.y - a.m_point.y;
      // Two coincident vertices have no chord to bend: the segment is passed over.
      if (std::sqrt(dx * dx + dy * dy) < 1e-10) continue;
      const position centre = a.GetBulgeCentre(b);
      // The same radius that GetBulgeCentre works with: chord length over twice the sine of half
      // the included angle.
      const double r = std::sqrt(dx * dx + dy * dy) / (2 * std::sin(2 * std::atan(std::fabs(a.m_bulge))));
      double start = Direction(a.m_point.x - centre.x, a.m_point.y - centre.y) + turn;
      double end = Direction(b.m_point.x - centre.x, b.m_point.y - centre.y) + turn;
      // A negative bulge runs clockwise from a to b, while arcs run counter-clockwise, so the ends
      // are exchanged.
      if (a.m_bulge < -1e-5) std::swap(start, end);
      CProfileEntPos c;
      Transformed(centre, m, c);
      segment = std::make_unique<CProfileEntArc>(c, r * scale, start, end);
    }
    // Segments take the polyline's own pen; attributes read by its vertices are not used.
    ApplyPenAttributes(segment.get());
    entities.push_back(std::move(segment));
  }
  return true;
}

bool CDxfText::Read() {
  int code = 0;
  std::wstring value;
  while (m_reader->ReadGroup(code, value)) {
    switch (code) {
      case 0: return true;
      case 1: m_text = value; break;
      case 7: m_style = value; break;
      case 8: m_layer = value; break;
      case 10: m_point.x = CDxfControl::ToDouble(value); break;
      case 20: m_point.y = CDxfControl::ToDouble(value); break;
      case 30: m_point.z = 0; break;
      case 40: m_height = CDxfControl::ToDouble(value); break;
      case 41: m_widthFactor = CDxfControl::ToDouble(value); break;
      case 50: m_rotation = CDxfControl::ToDouble(value); break;
      case 62: m_colour = CDxfControl::ToInt(value); break;
      case 370: m_lineWeight = CDxfControl::ToInt(value); break;
      default: break;
    }
  }
  return false;
}

// The font is received by value, so the settings made here for one text do not reach the next.
bool CDxfText::ConvertToEntity(DxfEntityArray& entities, CProfileFontDat font, const matrix& m, double scale,
                               double angleDegrees) const {
  position at = m_point;
  if (m_trueType) {
    // A TrueType style's text sits on its baseline 0.18 of its height lower.
    const double r = m_rotation * kDxfDegree;
    // The shift runs at right angles to the baseline, before the drawing is transformed. With
    // height 10 an unrotated text moves down by 1.8, and one turned by 90 degrees moves 1.8 along
    // x.
    at.x += 0.18 * m_height * std::sin(r);
    at.y -= 0.18 * m_height * std::cos(r);
  }
  CProfileEntPos p;
  Transformed(at, m, p);
  const double g = scale * m_height;
  // With scale 2 and height 3, g is 6, and the size becomes 7.8 if both font conditions hold. The
  // unenlarged height is kept separately through SetOrgsize.
  const double size = font.get_acadmode() == 1 && font.GetDftvtr() == 0 ? g * 1.3 : g;
  font.SetDftsize(size);
  font.SetDftlgap(size);
  font.SetDftjisscl(m_widthFactor);
  font.SetDfthpos(0);
  font.SetDftvpos(2);
  font.SetCdchpos(0);
  font.SetCdcvpos(24);
  font.SetOrgsize(g);
  const ColourRow c = ColourOf(m_colour);
  auto text = std::make_unique<CProfileEntText>(p, m_text, angleDegrees + m_rotation, font, c.view, 1);
  // Texts carry no line type group: always continuous.
  ApplyPen(*text, m_layer, L"", m_colour, m_lineWeight);
  entities.push_back(std::move(text));
  return true;
}

bool CDxfSolid::Read() {
  int code = 0;
  std::wstring value;
  while (m_reader->ReadGroup(code, value)) {
    if (code == 0) return true;
    // The code's last digit is the corner's index: 12 and 22 are x and y of m_corners[2]. A corner
    // missing from the file keeps its initial value.
    if (code >= 10 && code <= 13) {
      m_corners[code - 10].x = CDxfControl::ToDouble(value);
    } else if (code >= 20 && code <= 23) {
      m_corners[code - 20].y = CDxfControl::ToDouble(value);
    } else if (code >= 30 && code <= 33) {
      m_corners[code - 30].z = 0;
    } else if (code == 6 || code == 8 || code == 62 || code == 370) {
      SetCommonAttribute(code, value.c_str());
    }
  }
  return false;
}

// Draws the outline as four lines, without a filling. The corners are stored crosswise, so joining
// them in stored order would draw two crossing diagonals.
bool CDxfSolid::ConvertToEntity(DxfEntityArray& entities, const matrix& m, double, double) {
  CProfileEntPos p[4];
  for (int i = 0; i < 4; ++i) Transformed(m_corners[i], m, p[i]);
  // The outline order of a DXF solid: 1-2, 2-4, 4-3, 3-1.
  static constexpr int kOrder[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  for (const auto& edge : kOrder) {
    auto line = std::make_unique<CProfileEntLine>(p[edge[0]], p[edge[1]], 0u);
    ApplyPenAttributes(line.get());
    entities.push_back(std::move(line));
  }
  return true;
}
