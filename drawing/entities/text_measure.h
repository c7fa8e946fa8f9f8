#pragma once
// How much room leader texts, band cells and section marks take before the page places them.
// Leader lines may begin with one of three keys that stand for a composite text:
// "[M:ROUTENUM]" (a route number, split over lines by a division rule), "[M:MHOLENO]" (a
// manhole number, split the same way) and "[M:SECDISP]" (a section display: the mark, the mark
// text and the plane text of a section record). Plain texts are measured with the font's
// StringWidth estimate. Sizes are in page units; the font's letter pitch is the height of one
// line.
//
// sin_deg and cos_deg give exactly 0 at the zeros of the reduced angle (within 1e-5); the
// reduction keeps the sign of the angle, so -180 reduces to -180, which is no zero of sin_deg.
#include <string>
#include <vector>

#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/ent_pos.h"
#include "drawing/entities/font_dat.h"
#include "drawing/entities/mhole_leader.h"

class CObjectManager;
class CPipeObject;

double sin_deg(double degrees);
double cos_deg(double degrees);

// The caller has found the key at the start of the line. first and second: the digits right
// after "[M:ROUTENUM]" (0 when not a digit); rest: the text after them.
void parse_routenum_macro(const std::wstring& line, int& first, int& second, std::wstring& rest);
void parse_secdisp_macro(const std::wstring& line, std::wstring& rest);
void parse_mholeno_macro(const std::wstring& line, std::wstring& rest);

// The widest line of the text divided by splitMode (a division type) and the divider; the
// text's own width and 1 line when it is not divided.
double get_routenum_text_width(const CProfileFontDat& font, const std::wstring& text, int splitMode,
                               const CCustomRoutenumDivider& divider, int* lines);
// A leader's route number: the format's "lleadr..." settings for the inflow-pipe leader,
// "mleadr..." for every other type; a frame type other than 0 makes the frame the minimum.
void get_leader_routenum_size(const CPipeObject* format, const CProfileFontDat& font, const std::wstring& text,
                              CProfileMholeLeader::LEADER_TYPE type, double& width, double& height, int& lines);
// A leader's manhole number, divided by the format's "mnumfrac".
void get_leader_mholeno_size(const CPipeObject* format, const CProfileFontDat& font, const std::wstring& text,
                             double& width, double& height, int& lines);

// The mark file, plane text (its macros resolved) and mark text of the section named. For the
// viewer's exported set the mark file is basePath\<name>.dxf; otherwise a mark file that does
// not exist is looked for, by its name, in form/mark of the support folder basePath names
// (supportDir). False when the section record or its section is missing.
bool get_sectrec_draw_info(const CObjectManager* store, const std::wstring& basePath, const std::wstring& name,
                           std::wstring& markFile, std::wstring& planeText, std::wstring& markText,
                           bool viewerOutput);
// The same with the widths of the two texts and the height (the font size); null pointers are
// not filled.
bool get_sectrec_text_size(const CObjectManager* store, const std::wstring& basePath, const std::wstring& name,
                           const CProfileFontDat& font, std::wstring& markFile, std::wstring& planeText,
                           std::wstring& markText, double* height, double* planeTextWidth, double* markTextWidth,
                           bool viewerOutput);
// The size of one leader line: 1 route number, 2 section display, 3 manhole number, 4 plain.
int get_leader_text_size(const CObjectManager* store, const std::wstring& basePath, const CPipeObject* format,
                         const CProfileFontDat& font, const std::wstring& line, const CProfileMholeLeader& leader,
                         CProfileEntPos& size, bool viewerOutput);

// Appends each character as a one-character text; the list's size afterwards.
int split_chars_to_list(const wchar_t* text, std::vector<std::wstring>& list);
