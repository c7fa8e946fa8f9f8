#pragma once
// A four-cornered polygon in model units, vertices V0-V1-V2-V3 joined in that order and back
// to V0. Nothing requires right angles or axis alignment: text outlines are turned rectangles.
#include <memory>
#include <vector>

#include "base/geometry/zud_entity.h"

class ZUDLine;

class ZUDRectangle : public ZUDEntity {
  DW_DECLARE_DYNCREATE(ZUDRectangle)

 public:
  ZUDRectangle() { Initialize(); }
  ZUDRectangle(const ZUDRectangle& other);
  ZUDRectangle(const ZUDPoint& pt0, const ZUDPoint& pt1, const ZUDPoint& pt2, const ZUDPoint& pt3) {
    Set(pt0, pt1, pt2, pt3);
  }
  ~ZUDRectangle() override = default;

  // Vertex 0 to 3; other indexes are a caller error and are not checked.
  const ZUDPoint& GetVertex(int i) const { return m_v[i]; }
  void SetVertex(int i, const ZUDPoint& p, bool update);
  void Set(const ZUDPoint& pt0, const ZUDPoint& pt1, const ZUDPoint& pt2, const ZUDPoint& pt3);

  ZUDRectangle& operator=(const ZUDRectangle& other);
  bool operator==(const ZUDRectangle& other) const { return IsEqual(&other); }
  bool operator!=(const ZUDRectangle& other) const { return !IsEqual(&other); }

  // Even-odd point-in-polygon test with tolerance 1e-5: points on the left and bottom sides
  // count as inside, on the right and top sides as outside.
  bool Contains(const ZUDPoint& p) const;
  // Appends the sides V0->V1, V1->V2, V2->V3, V3->V0 as new lines (colour 0).
  void GetLines(std::vector<std::unique_ptr<ZUDEntity>>& lines) const;

  // eInside when this polygon contains both ends of the line; else eCrossing with the points
  // where the sides meet the line, in side order, or eNoIntersect. `points` is emptied first.
  eIntersectStatus IsIntersect(const ZUDLine& line, std::vector<ZUDPoint>& points) const;
  bool IsIntersect(const ZUDLine& line) const;
  // eInside when this polygon contains all four vertices of `other` (one way only: the smaller
  // tested against the larger gives eNoIntersect); else every side of this polygon against
  // every side of the other, in order.
  eIntersectStatus IsIntersect(const ZUDRectangle& other, std::vector<ZUDPoint>& points) const;
  bool IsIntersect(const ZUDRectangle& other) const;

  void Initialize() override;
  void Move(double dx, double dy) override;
  void Rotate(double angle, const ZUDPoint& centre) override;
  std::unique_ptr<ZUDEntity> CreateZUDEntity() const override;
  ZUDEntity* Copy(const ZUDEntity* src) override;
  bool IsEqual(const ZUDEntity* other) const override;
  // All four vertices within the box (closed bounds, no tolerance).
  bool IsInside(const ZUDExtents& box) const override;
  void UpdateExtents() override;
  // The four sides, each as ZUDLine::Draw strokes a line of this polygon's colour.
  void Draw(dw::CDC* dc, double scale) const override;

 private:
  ZUDPoint m_v[4];
};
