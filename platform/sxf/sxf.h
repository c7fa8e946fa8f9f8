#pragma once
// The SXF writer layer: what the drawing's SFC and P21 writers call to store a page as an SXF
// exchange file. Two call sets share one writer: the SFC set (SXFopen_part21 ...) and the
// AP202 set (SXFopen_AP202 ...). Each set has one file open at a time; every call returns a
// negative number on failure and leaves a message for SXFPopMsg / SXFPopMsg_AP202.
//
// The file is an ISO 10303-21 exchange file: a header naming the form, the open arguments and
// the creator, then one data instance per table record, the sheet and each feature, in the
// order written. Its layout is in docs/sxf-file.md.
//
// Records are plain structs of the caller: texts are code page 932 bytes, NUL-terminated within
// their 257-byte buffers; codes of colours, line types and widths are those of the SXF code
// tables (colours 1-16, line types 1-15, widths 1-9); layer and font numbers count the layer
// and font table records written so far (from 1). A record out of those ranges, a text that is
// not terminated, or a number that is not finite is refused.
#include <cstdint>

namespace dw::platform::sxf {

inline constexpr int kTextBytes = 257;

// Table codes of SXFwrite_table.
enum : int { kTableLayer = 1, kTableColour = 2, kTableLineType = 4, kTableLineWidth = 6, kTableFont = 7 };
// Assembly code of the sheet.
inline constexpr int kAssemblySheet = 1;

struct Layer_Struct {
  char name[kTextBytes];
  int32_t lflag;
};
struct Predefined_Colour_Struct {
  char name[kTextBytes];
};
struct Predefined_Linetype_Struct {
  char name[kTextBytes];
};
struct Line_Width_Struct {
  double width;  // millimetres
};
struct Text_Font_Struct {
  char name[kTextBytes];
};
struct Sheet_Struct {
  char name[kTextBytes];
  int32_t type;
  int32_t orient;
  int32_t x;
  int32_t y;
};
struct Line_Struct {
  int32_t layer, color, type, line_width;
  double start_x, start_y, end_x, end_y;
};
struct Circle_Struct {
  int32_t layer, color, type, line_width;
  double center_x, center_y, radius;
};
struct Arc_Struct {
  int32_t layer, color, type, line_width;
  double center_x, center_y, radius;
  int32_t direction;
  double start_angle, end_angle;  // degrees
};
struct Ellipse_Struct {
  int32_t layer, color, type, line_width;
  double center_x, center_y, radius_x, radius_y, rotation_angle;
};
struct Ellipse_Arc_Struct {
  int32_t layer, color, type, line_width;
  double center_x, center_y, radius_x, radius_y;
  int32_t direction;
  double rotation_angle, start_angle, end_angle;
};
struct Text_Struct {
  int32_t layer, color, font;
  char str[kTextBytes];
  double text_x, text_y, height, width, spc, angle, slant;
  int32_t b_pnt, direct;
};

// ---- the SFC set
// Opens the file (absolute path, code page 932) for writing: mode 1 writes; level, tol1, tol2,
// the divisor and the two numbers after it are recorded in the header. Fails when a file is
// open already or the file cannot be created.
int SXFopen_part21(const char* path, int mode, double tol1, double tol2, double divisor, int level, int form,
                   const char* author, const char* organization, const char* translator, const char* version);
// The file name the next open records in the header's FILE_NAME (code page 932, no folder), for
// a file written under a temporary name and renamed when complete; empty or null: the opened
// file's own name. Fails while a file is open or when the name holds a '/'.
int SXFname_part21(const char* name);
// Writes one table record (code and record as above).
int SXFwrite_table(int code, const void* record);
// Writes the sheet; only one per file, after the tables and before the features.
int SXFwrite_assembly_name(int code, const void* record);
// Writes one feature: "LINE", "CIRCLE", "ARC", "ELLIPSE", "ELLIPSE_ARC" or "TEXT".
int SXFwrite_next_feature(const char* name, const void* record);
// Ends and closes the file; fails (the file is removed) when a write failed.
int SXFclose_part21();
// The last error's code and message (into a buffer of at least 512 bytes; code page 932), and
// clears it. 0 and an empty text when there is none.
int SXFPopMsg(int* code, char* message);

// ---- the AP202 set: the same contracts.
int SXFopen_AP202(const char* path, int mode, double tol1, double tol2, double divisor, int level, int form,
                  const char* author, const char* organization, const char* translator, const char* version);
int SXFname_AP202(const char* name);
int SXFwrite_table_AP202(int code, const void* record);
int SXFwrite_assembly_name_AP202(int code, const void* record);
int SXFwrite_next_feature_AP202(const char* name, const void* record);
int SXFclose_AP202();
int SXFPopMsg_AP202(int* code, char* message);

}  // namespace dw::platform::sxf
