#pragma once
// The entities of the breakpoint preview: lines, circles, polygons and texts in drawing units of
// 0.1 mm at zoom 1 (y up). Each knows its extent and draws itself, times the zoom, through the
// drawing device in the 0.1 mm mapping mode.
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/dc_fwd.h"
#include "platform/device/gdi_types.h"
#include "solver/design/plane_transform.h"

namespace dw::solver {

using dw::platform::device::COLORREF;
using dw::platform::device::LOGBRUSH;

struct CStepExtent {
  double top = -DBL_MAX;  // largest y
  double bottom = DBL_MAX;
  double left = DBL_MAX;
  double right = -DBL_MAX;  // largest x
  bool Empty() const { return left > right || bottom > top; }
  void Add(double x, double y);
  void Add(const CStepExtent& other);
};

class CStepEntity {
 public:
  virtual ~CStepEntity() = default;
  // Draws at the zoom factor; the device's pen, brush, font and text colour are left as found.
  virtual void Draw(dw::platform::device::CDC* dc, double zoom) const = 0;

  COLORREF colour = 0;
  position pos;
  CStepExtent extent;
};

class CStepLine : public CStepEntity {
 public:
  CStepLine() = default;
  CStepLine(const position& start, const position& end, int32_t, int32_t, COLORREF colour);
  CStepLine(double x1, double y1, double x2, double y2, int32_t style, int32_t width, COLORREF colour);
  void Draw(dw::platform::device::CDC* dc, double zoom) const override;

  int32_t penStyle = 0;
  int32_t penWidth = 0;
  position end;
};

class CStepCircle : public CStepEntity {
 public:
  CStepCircle() = default;
  CStepCircle(double radius, const position& centre, int32_t, int32_t, COLORREF colour, int32_t);
  void Draw(dw::platform::device::CDC* dc, double zoom) const override;

  int32_t penStyle = 0;
  int32_t penWidth = 0;
  bool filled = true;
  double radius = 0;
};

class CStepPolygon : public CStepEntity {
 public:
  CStepPolygon() = default;
  // Vertices in drawing units; they are kept relative to the first, which becomes the position.
  CStepPolygon(const std::vector<position>& points, int32_t, int32_t, COLORREF colour, const LOGBRUSH* fill);
  void Draw(dw::platform::device::CDC* dc, double zoom) const override;

  int32_t penStyle = 0;
  int32_t penWidth = 0;
  bool filled = false;
  LOGBRUSH brush{};
  std::vector<position> vertices;  // relative to pos
};

class CStepText : public CStepEntity {
 public:
  void Draw(dw::platform::device::CDC* dc, double zoom) const override;
  // The font height drawn at the zoom: the limit when it is positive and below zoom x height.
  double DrawnHeight(double zoom) const;

  double height = 0;
  double angle = 0;  // degrees
  int32_t heightLimit = -1;
  std::wstring text;
  uint32_t alignment = dw::platform::device::TA_BOTTOM;
};

using StepEntityList = std::vector<std::unique_ptr<CStepEntity>>;

// The union of the entities' extents (the empty box for none).
CStepExtent UnionExtent(const StepEntityList& entities);

}  // namespace dw::solver
