#pragma once
// An axis-aligned box in model units. The corners stay as they are given, so a box can be
// inverted (left-bottom beyond right-top) until Normalize orders them.
#include <memory>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/geometry/zud_point.h"

class ZUDEntity;

class ZUDExtents : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUDExtents)

 public:
  ZUDExtents() = default;
  ZUDExtents(const ZUDExtents& other) = default;
  ZUDExtents(const ZUDPoint& leftBottom, const ZUDPoint& rightTop) : m_lb(leftBottom), m_rt(rightTop) {}
  ZUDExtents(double x1, double y1, double x2, double y2) : m_lb(x1, y1), m_rt(x2, y2) {}
  ~ZUDExtents() override = default;

  const ZUDPoint& GetLeftBottomPos() const { return m_lb; }
  const ZUDPoint& GetRightTopPos() const { return m_rt; }
  void SetLeftBottomPos(const ZUDPoint& p) { m_lb = p; }
  void SetRightTopPos(const ZUDPoint& p) { m_rt = p; }
  void Set(const ZUDPoint& leftBottom, const ZUDPoint& rightTop) { m_lb = leftBottom, m_rt = rightTop; }
  void Set(double x1, double y1, double x2, double y2) { m_lb.Set(x1, y1), m_rt.Set(x2, y2); }
  void Initialize() { m_lb.Initialize(), m_rt.Initialize(); }

  const ZUDExtents& Copy(const ZUDExtents& other);
  ZUDExtents& operator=(const ZUDExtents& other) = default;

  // Both corners equal within 1e-5.
  bool IsEqual(const ZUDExtents& other) const;
  bool operator==(const ZUDExtents& other) const { return IsEqual(other); }
  bool operator!=(const ZUDExtents& other) const { return !IsEqual(other); }

  // Both corners of this box within `other` (closed bounds, no tolerance; `other` is taken as
  // normalised).
  bool IsInside(const ZUDExtents& other) const;
  // lb.x <= p.x <= rt.x and lb.y <= p.y <= rt.y, without tolerance.
  bool Contains(const ZUDPoint& p) const;
  void Normalize();

  // Appends the four sides as new lines (colour 0): bottom, right, top, left, counter-clockwise
  // for a normalised box in a y-up plane. The list is not emptied first.
  void GetLines(std::vector<std::unique_ptr<ZUDEntity>>& lines) const;
  // Draws the four sides as ZUDLine::Draw does (black).
  void Draw(dw::CDC* dc, double scale) const;

 private:
  ZUDPoint m_lb;
  ZUDPoint m_rt;
};
