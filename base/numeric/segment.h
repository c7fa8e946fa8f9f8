#pragma once
// Plane geometry on doubles with fixed tolerances: segment length, point on a segment, the
// crossing of two segments, point in polygon, and an inverse sine and cosine that accept
// arguments that arithmetic has pushed slightly beyond +-1.
#include <span>

// A plane point, x then y.
struct tagDPOINT2D {
  double x;
  double y;
};

// Distance between (x1, y1) and (x2, y2).
double zun_get_Length(double x1, double y1, double x2, double y2);

// True when (px, py) lies within 1e-5 of the segment's coordinate range and the cross product
// |(x2 - x1)(py - y1) - (y2 - y1)(px - x1)| is at most 1e-5 (an area, not a distance).
// The range holds for segments running either way.
bool zun_IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2);

// True when the segments p1-p2 and q1-q2 cross within 1e-5 in parameter units (touching end
// points included); crossing receives the point, and (0, 0) whenever the result is false.
// Parallel and collinear segments have no single crossing point and give false.
bool zun_IsIntersectSegment(const tagDPOINT2D& p1, const tagDPOINT2D& p2, const tagDPOINT2D& q1,
                            const tagDPOINT2D& q2, tagDPOINT2D& crossing);

// Even-odd point-in-polygon test with tolerance eps; the polygon closes from its last vertex
// back to the first. Points on the left and bottom edges count as inside, on the right and top
// edges as outside. An empty polygon contains nothing.
bool zun_IsInsideRegion(const tagDPOINT2D& point, std::span<const tagDPOINT2D> polygon, double eps);

// Arc sine clamped within 1e-10 of the ends: -1.570796327 at or below -1 (and for a NaN),
// 1.570796327 at or above 1.
double zun_asin(double x);

// Arc cosine clamped within 1e-10 of the ends: 3.141592654 at or below -1 (and for a NaN),
// 0 at or above 1.
double zun_acos(double x);
