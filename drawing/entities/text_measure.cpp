/*
 * Turns the text of a leader line into a width and a height. get_leader_text_size looks for the
 * three keys in a fixed order, cuts the line at the key it finds, and passes the remainder through
 * the matching parser to the matching size function. Route and manhole numbers share
 * get_routenum_text_width, while a section display first resolves its record and section through
 * the object manager. No state is kept between calls; results leave through reference and pointer
 * parameters. The degree helpers and the character splitter stand apart from this path.
 */
#include "drawing/entities/text_measure.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"
#include "drawing/page/support_dir.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"

namespace {

// The truncated constant of the stored drawings.
constexpr double kDegree = 0.017453292519943;

const std::wstring kRouteNumKey = L"[M:ROUTENUM]";
const std::wstring kSecDispKey = L"[M:SECDISP]";
const std::wstring kMholeNoKey = L"[M:MHOLENO]";

// The tolerance is absolute and the bound itself counts as near. The callers here pass degrees, so
// 179.999995 is taken for 180 and 179.9999 is not.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-5; }

// A position past the end and a character other than 0 to 9 both give 0, so a caller can't tell
// them from a written zero.
int DigitAt(const std::wstring& line, size_t index) {
  if (index >= line.size()) return 0;
  const wchar_t c = line[index];
  return c >= L'0' && c <= L'9' ? c - L'0' : 0;
}

bool MeasureFileExists(const std::wstring& path) {
  // The overload with an error code reports a failed query as false instead of throwing. A folder,
  // an absent file and an unreadable path therefore all count as no file.
  std::error_code error;
  return std::filesystem::is_regular_file(dw::PathFromText(path), error);
}

// The name and extension of a path given with either separator.
std::wstring FileNameOf(const std::wstring& path) {
  // For marks\a.dxf the cut is at 5 and a.dxf remains. A path that ends in a separator gives an
  // empty name.
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

// The section-key attribute of each shape; every other shape is read as an egg section.
const wchar_t* SectionKeyOf(const std::wstring& shape) {
  if (shape == L"pipe") return L"pesectionkey";
  if (shape == L"cbox") return L"cbsectionkey";
  if (shape == L"obox") return L"obsectionkey";
  if (shape == L"ubox") return L"ubsectionkey";
  return L"egsectionkey";
}

// The size text a section without a plane text shows, by the shape of its record.
std::wstring SizeTextOf(const std::wstring& shape) {
  // These are macros, not finished text: get_sectrec_draw_info passes them with the record's id
  // and shape to ch_pipemacro.
  if (shape == L"cbox") return L"[M:WIDMM]x[M:HEIMM]";
  if (shape == L"obox" || shape == L"ubox") return L"[M:TWIDMM]x[M:HEIMM]";
  return L"[M:DIAMM]";
}

}  // namespace

double sin_deg(double degrees) {
  // Reducing first lets the zero test catch higher turns too: 540 becomes 180 and gives exactly 0,
  // where the plain sine would leave a tiny remainder.
  const double r = std::fmod(degrees, 360.0);
  if (Near(r, 0) || Near(r, 180)) return 0;
  return std::sin(r * kDegree);
}

double cos_deg(double degrees) {
  // As in sin_deg, 450 reduces to 90 and gives exactly 0.
  const double r = std::fmod(degrees, 360.0);
  if (Near(r, 90) || Near(r, 270)) return 0;
  return std::cos(r * kDegree);
}

// Only the length of the key is used here; its text is not checked. The key has 12 characters, so
// "[M:ROUTENUM]12A-3" gives 1, 2 and "A-3". The two positions after the key are consumed even when
// they hold no digits: "[M:ROUTENUM]AB7" gives 0, 0 and "7".
void parse_routenum_macro(const std::wstring& line, int& first, int& second, std::wstring& rest) {
  const size_t n = kRouteNumKey.size();
  first = DigitAt(line, n);
  second = DigitAt(line, n + 1);
  // The length test keeps substr from throwing on a line that ends before the two digit positions.
  rest = line.size() > n + 2 ? line.substr(n + 2) : std::wstring();
}

void parse_secdisp_macro(const std::wstring& line, std::wstring& rest) {
  // Everything behind the key is taken, blanks included, and becomes the section name looked up in
  // the store.
  rest = line.size() > kSecDispKey.size() ? line.substr(kSecDispKey.size()) : std::wstring();
}

void parse_mholeno_macro(const std::wstring& line, std::wstring& rest) {
  rest = line.size() > kMholeNoKey.size() ? line.substr(kMholeNoKey.size()) : std::wstring();
}

double get_routenum_text_width(const CProfileFontDat& font, const std::wstring& text, int splitMode,
                               const CCustomRoutenumDivider& divider, int* lines) {
  const CCustomRoutenumDivider rule = divider;
  std::vector<std::wstring> parts;
  // DBL_MIN is the smallest positive normal double, not a negative number. It serves as the mark
  // for "no part measured yet", since a part with any real width replaces it.
  double width = DBL_MIN;
  int count = 1;
  if (rule.GetSampleString(text, splitMode, parts) && !parts.empty()) {
    for (const std::wstring& part : parts) width = std::max(width, font.StringWidth(part.c_str()));
    count = static_cast<int>(parts.size());
  }
  // Reached when the division is refused, yields no parts, or yields parts without width. The
  // count goes back to 1 so that width and line count describe the same undivided text.
  if (width == DBL_MIN) {
    width = font.StringWidth(text.c_str());
    count = 1;
  }
  if (lines) *lines = count;
  return width;
}

void get_leader_routenum_size(const CPipeObject* format, const CProfileFontDat& font, const std::wstring& text,
                              CProfileMholeLeader::LEADER_TYPE type, double& width, double& height, int& lines) {
  width = height = 0;
  lines = 0;
  // Without a format the text is divided with these starting values, split mode 0 and no frame.
  CCustomRoutenumDivider rule(2, 1, L"-", 1, false);
  int splitMode = 0, frameType = 0;
  double frameWidth = 0, frameHeight = 0;
  if (format != nullptr) {
    const std::wstring g = type == CProfileMholeLeader::LEADER_INFLOWPIPE ? L"lleadr" : L"mleadr";
    // Joins the prefix to a tail, so "type" is read as "lleadrtype" or "mleadrtype".
    const auto key = [&g](const wchar_t* tail) { return g + tail; };
    splitMode = format->GetSubAttributeInt(key(L"fracex"), 0);
    frameType = format->GetSubAttributeInt(key(L"type"), 0);
    frameWidth = format->GetSubAttributeDouble(key(L"wid"), 0);
    frameHeight = format->GetSubAttributeDouble(key(L"hi"), 0);
    rule.SetLinefeedPosMode(format->GetSubAttributeInt(key(L"fracexp1"), 0));
    rule.SetLinefeedPos(format->GetSubAttributeInt(key(L"fracexp2"), 0));
    rule.SetDelimiter(format->GetSubAttribute(key(L"fracexp3")));
    rule.SetBeforeAfterMode(format->GetSubAttributeInt(key(L"fracexp4"), 0));
    rule.SetLinefeedRuleFlg(format->GetSubAttributeBool(key(L"fracexp5"), false));
    rule.SetDelimiterMode(format->GetSubAttributeInt(key(L"fracexp6"), 0));
  }
  lines = 1;
  const double w = get_routenum_text_width(font, text, splitMode, rule, &lines);
  const double g = lines * font.GetDftlgap();
  if (frameType != 0) {
    width = std::max(w, frameWidth);
    // The frame's height gets the gap between two lines added, which is the pitch less the font
    // size. With pitch 3, size 2 and frame height 5 the minimum is 6: one line of text (3) is
    // raised to 6, three lines (9) stay at 9.
    height = std::max(g, font.GetDftlgap() - font.GetDftsize() + frameHeight);
  } else {
    width = w;
    height = g;
  }
}

void get_leader_mholeno_size(const CPipeObject* format, const CProfileFontDat& font, const std::wstring& text,
                             double& width, double& height, int& lines) {
  const int m = format ? format->GetSubAttributeInt(L"mnumfrac", 0) : 0;
  const CCustomRoutenumDivider rule(0, 1, L"-", 0, false);
  lines = 1;
  // Settings from 3 up are measured as the division two below them: 3 as 1, 4 as 2. Smaller values
  // pass unchanged, and no frame is considered for manhole numbers.
  width = get_routenum_text_width(font, text, m < 3 ? m : m - 2, rule, &lines);
  height = lines * font.GetDftlgap();
}

bool get_sectrec_draw_info(const CObjectManager* store, const std::wstring& basePath, const std::wstring& name,
                           std::wstring& markFile, std::wstring& planeText, std::wstring& markText,
                           bool viewerOutput) {
  if (store == nullptr) return false;
  std::wstring shape;
  CPipeSection* record = nullptr;
  // The name leads to a record, and an attribute of that record leads to the section. Id and
  // pointer are both tested because the macros need the id and the attributes need the pointer.
  // Each return of false comes before the first assignment to the three output texts, so they keep
  // what the caller had in them.
  const uint32_t recordId = store->GetSectRecId(name, shape, &record);
  if (recordId == 0 || record == nullptr) return false;
  const int32_t sectionId = store->GetSectionId(record->GetSubAttribute(SectionKeyOf(shape)));
  const CSection* section = sectionId != 0 ? store->GetSectionObjectOriginal(sectionId) : nullptr;
  if (section == nullptr) return false;
  markText = section->GetSubAttribute(L"sedrawmk");
  markFile = section->GetSubAttribute(L"sedrawfile");
  std::wstring plane = section->GetSubAttribute(L"seplanetext");
  // A section without a plane text still shows its size: a round or egg-shaped pipe its
  // diameter, a box its width by its height, in millimetres.
  if (plane.empty()) plane = SizeTextOf(shape);
  if (!markFile.empty()) {
    if (viewerOutput) {
      // The path is put together without asking whether the file exists.
      markFile = basePath + L"\\" + markFile + L".dxf";
    } else if (!MeasureFileExists(markFile)) {
      const std::wstring candidate =
          dw::drawing::JoinPath(dw::drawing::supportDir(basePath), {L"form", L"mark", FileNameOf(markFile)});
      // When the candidate is absent as well, the stored path stays in markFile and the result is
      // still true.
      if (MeasureFileExists(candidate)) markFile = candidate;
    }
  }
  // The macros are resolved against the record, not the section that supplied the text.
  XRCMacroManager::ch_pipemacro(store, plane, recordId, shape, planeText);
  return true;
}

bool get_sectrec_text_size(const CObjectManager* store, const std::wstring& basePath, const std::wstring& name,
                           const CProfileFontDat& font, std::wstring& markFile, std::wstring& planeText,
                           std::wstring& markText, double* height, double* planeTextWidth, double* markTextWidth,
                           bool viewerOutput) {
  // On false the numbers behind the pointers are left untouched, so a caller that goes on
  // regardless must preset them.
  if (!get_sectrec_draw_info(store, basePath, name, markFile, planeText, markText, viewerOutput)) return false;
  if (planeTextWidth) *planeTextWidth = font.StringWidth(planeText.c_str());
  if (markTextWidth) *markTextWidth = font.StringWidth(markText.c_str());
  if (height) *height = font.GetDftsize();
  return true;
}

int get_leader_text_size(const CObjectManager* store, const std::wstring& basePath, const CPipeObject* format,
                         const CProfileFontDat& font, const std::wstring& line, const CProfileMholeLeader& leader,
                         CProfileEntPos& size, bool viewerOutput) {
  // The parsers read from the key on, wherever in the line it stands.
  if (const size_t at = line.find(kRouteNumKey); at != std::wstring::npos) {
    int first = 0, second = 0, lines = 0;
    std::wstring rest;
    parse_routenum_macro(line.substr(at), first, second, rest);
    double width = 0, height = 0;
    get_leader_routenum_size(format, font, rest, leader.GetLeaderType(), width, height, lines);
    size.Set(width, height);
    return 1;
  }
  if (const size_t at = line.find(kSecDispKey); at != std::wstring::npos) {
    std::wstring rest, markFile, planeText, markText;
    parse_secdisp_macro(line.substr(at), rest);
    double height = 0, planeWidth = 0, markWidth = 0, width = 0;
    // If the section can't be resolved the width stays 0, yet the line is still reported as a
    // section display of one line's height.
    if (get_sectrec_text_size(store, basePath, rest, font, markFile, planeText, markText, &height, &planeWidth,
                              &markWidth, viewerOutput)) {
      // Three slots say what stands side by side: 1 a mark as wide as the font size, 2 the plane
      // text, 3 the mark text. With size 2, plane text 10 and mark text 4, the settings 1, 3, 0
      // give 6. A part named in two slots counts twice, and without a format the width is 0.
      for (const wchar_t* key : {L"bdsecwid1", L"bdsecwid2", L"bdsecwid3"}) {
        switch (format ? format->GetSubAttributeInt(key, 0) : 0) {
          case 1: width += font.GetDftsize(); break;
          case 2: width += planeWidth; break;
          case 3: width += markWidth; break;
          default: break;
        }
      }
    }
    size.Set(width, font.GetDftlgap());
    return 2;
  }
  if (const size_t at = line.find(kMholeNoKey); at != std::wstring::npos) {
    std::wstring rest;
    parse_mholeno_macro(line.substr(at), rest);
    double width = 0, height = 0;
    int lines = 0;
    get_leader_mholeno_size(format, font, rest, width, height, lines);
    size.Set(width, height);
    return 3;
  }
  size.Set(font.StringWidth(line.c_str()), font.GetDftlgap());
  return 4;
}

int split_chars_to_list(const wchar_t* text, std::vector<std::wstring>& list) {
  if (text)
    for (const wchar_t* c = text; *c; ++c) list.emplace_back(1, *c);
  // The list is not cleared first, so the count includes earlier entries: "ab" added to a list of
  // three returns 5. A null text adds nothing.
  return static_cast<int>(list.size());
}
