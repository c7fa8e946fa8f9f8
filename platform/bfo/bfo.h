#pragma once
// The BFO writer layer: what the drawing's BFO writer calls to collect pages into one BFO
// drawing file. A file is begun by BfoStart, which hands out a handle; the head (information,
// element parameters, configuration with the layer table, draw parts, subset table, private
// record) follows, then the element part (ElementIn, the elements of any number of pages,
// ElementOut), and BfoEnd finishes it.
//
// The file is written beside its path under a temporary name and takes the path's place only
// when BfoEnd finishes a file in which every write succeeded; BfoAbort (or a failing BfoEnd)
// removes it and leaves whatever was at the path. Records go into the file packed and
// little-endian whatever the machine; their layout is in docs/bfo-file.md. Texts are code
// page 932 bytes.
//
// Record calls return 1 when the record was written, 0 when it was not (no handle, out of
// order, a write error); a failure is remembered and makes BfoEnd fail.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::platform::bfo {

struct BfoInformation {
  int16_t year = 0, month = 0, day = 0;  // 0 when the date is not known
};

struct BfoLayerEntry {
  int32_t number = 0;
  std::string name;
};

// The configuration record. The defaults are the fixed values of the drawing's writer.
struct BfoConfig {
  int16_t kind = 1;
  double originX = 0, originY = 0;  // the paper's centre
  double angle = 0.0, scale = 1.0;
  int16_t axes[2] = {0, 1};
  std::string coordinateName = "BASE COORDINATE";
  int32_t coordinateCount = 1;
  int32_t paperWidth = 0, paperHeight = 0;
  int32_t sheetCount = 1;
  std::vector<BfoLayerEntry> layers;
  int16_t layerShape[5] = {6, 0, 0, 1, 1};
  int16_t settings[8] = {0, 0, 0, 2, 4, 4, 0, 0};
  int16_t colourSet[2] = {0, 16};
  int16_t flags[2] = {1, 1};
};

// What every element carries: its page, layer, line type code and colour.
struct BfoElementAttr {
  int16_t page = 1, layer = 1, lineType = 0, colour = 0;
};

struct BfoLine {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};
struct BfoCircle {
  double x = 0, y = 0, z = 0, radius = 0;
};
struct BfoArc {
  double x = 0, y = 0, z = 0, radius = 0, start = 0, end = 0;  // radians
};
struct BfoEllipse {
  double x = 0, y = 0, z = 0, major = 0, minor = 0, rotation = 0;
};
struct BfoEllipticArc {
  double x = 0, y = 0, z = 0, major = 0, minor = 0, rotation = 0, start = 0, end = 0;
};
struct BfoText {
  double x = 0, y = 0, z = 0, angle = 0;  // left-bottom corner; radians
  double height = 0, width = 0, slant = 0, pitch = 0;
  std::string font;  // code page 932
  std::string text;  // code page 932
  int32_t trueType = 0;
};

// Begins a file at the path (native bytes); non-zero, with the handle, on success.
int BfoStart(const char* path, void** handle);
int InformationWriteHandle(void* handle, const BfoInformation& information);
int ElementParameterTableWriteHandle(void* handle);
int ConfigWriteHandle(void* handle, const BfoConfig& config);
int DrawPartsTableWriteHandle(void* handle);
int SubsetTableWriteHandle(void* handle);
int PrivateWriteHandle(void* handle, int32_t number);
int ElementInWriteHandle(void* handle);
int LineWriteHandle(void* handle, const BfoElementAttr& attr, const BfoLine& line);
int CircleWriteHandle(void* handle, const BfoElementAttr& attr, const BfoCircle& circle);
int ArcWriteHandle(void* handle, const BfoElementAttr& attr, const BfoArc& arc);
int EllipseWriteHandle(void* handle, const BfoElementAttr& attr, const BfoEllipse& ellipse);
int EllArcWriteHandle(void* handle, const BfoElementAttr& attr, const BfoEllipticArc& arc);
int StringWriteHandle(void* handle, const BfoElementAttr& attr, const BfoText& text);
int ElementOutWriteHandle(void* handle);
// Finishes the file and frees the handle: non-zero when the file took the path's place.
int BfoEnd(void* handle);
// Drops the unfinished file and frees the handle; the path is left as it was.
void BfoAbort(void* handle);

}  // namespace dw::platform::bfo
