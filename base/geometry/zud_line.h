#pragma once
// A segment in model units, from its start to its end point.
#include <memory>
#include <vector>

#include "base/geometry/zud_entity.h"

class ZUDLine : public ZUDEntity {
  DW_DECLARE_DYNCREATE(ZUDLine)

 public:
  ZUDLine() { Initialize(); }
  ZUDLine(const ZUDLine& other);
  ZUDLine(const ZUDPoint& start, const ZUDPoint& end) { Set(start, end); }
  ~ZUDLine() override = default;

  const ZUDPoint& GetSpt() const { return m_start; }
  const ZUDPoint& GetEpt() const { return m_end; }
  // Set one end; the extents follow only when `update` is true.
  void SetSpt(const ZUDPoint& p, bool update);
  void SetEpt(const ZUDPoint& p, bool update);
  // Both ends, extents updated.
  void Set(const ZUDPoint& start, const ZUDPoint& end);

  ZUDLine& operator=(const ZUDLine& other);
  bool operator==(const ZUDLine& other) const { return IsEqual(&other); }
  bool operator!=(const ZUDLine& other) const { return !IsEqual(&other); }

  // True when the segments meet. The test works on the fractions along both segments with
  // a tolerance of 1e-5 each, so its reach beyond an end grows with the segment's length.
  // Segments on one common line meet when they overlap; `at` is then where the overlap starts
  // along this segment. `at` is (0, 0) when they don't meet.
  bool IsIntersect(const ZUDLine& other) const;
  bool IsIntersect(const ZUDLine& other, ZUDPoint& at) const;
  // Against the box's sides (bottom, right, top, left): eInside when both ends lie in the box,
  // else eCrossing with the points met, in side order, or eNoIntersect. `points` is emptied
  // first.
  eIntersectStatus IsIntersect(const ZUDExtents& box, std::vector<ZUDPoint>& points) const;
  // True only for eCrossing.
  bool IsIntersect(const ZUDExtents& box) const;

  void Initialize() override;
  void Move(double dx, double dy) override;
  void Rotate(double angle, const ZUDPoint& centre) override;
  std::unique_ptr<ZUDEntity> CreateZUDEntity() const override;
  ZUDEntity* Copy(const ZUDEntity* src) override;
  bool IsEqual(const ZUDEntity* other) const override;
  // Both ends within the box (closed bounds, no tolerance).
  bool IsInside(const ZUDExtents& box) const override;
  // Left-bottom (min x, min y), right-top (max x, max y).
  void UpdateExtents() override;
  // A geometric solid pen two logical units wide in the line's colour; the ends at scale times
  // the coordinates, truncated toward zero. The device's pen is restored afterwards.
  void Draw(dw::CDC* dc, double scale) const override;

 private:
  ZUDPoint m_start;
  ZUDPoint m_end;
};
