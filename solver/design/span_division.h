#pragma once
// What the divisions of a span (into pieces, at ground-level change points, into stepped pieces)
// read from the span before the store cuts it: its length, plan geometry and the design settings
// the new pieces inherit. Internal to the design engine.
#include <cstdint>
#include <string>

#include "solver/design/plane_transform.h"

class CObjectManager;
class CSpan;

namespace dw::solver {

struct CDividedSpan {
  int32_t spanId = 0;
  int32_t routeId = 0;
  int32_t webId = 0;
  int32_t disposalType = 0;
  double length = 0;  // "splength", L
  // Plan geometry: start and end points; an arc ("sprad" > 1e-10) turns about (cx, cy).
  double csx = 0, csy = 0, cex = 0, cey = 0;
  double radius = 0, radiusT = 0, cx = 0, cy = 0;
  int32_t arcDirection = 0;
  // Settings the later pieces take over.
  int32_t cvType = 0, velocType = 0, simType = 0, jointType = 0;
  double waterLevel = 0;
  std::wstring calcStyleName;
  int32_t slantFix = 0;
  double slant = 0;
  int32_t sectionFix = 0;
  std::wstring sectionName;
  int32_t lengthFix = 0;
  double outMinus = 0, inMinus = 0;

  // False when the store has no such span, or its route or web is missing.
  bool Read(const CObjectManager& store, int32_t id);
  bool IsArc() const { return radius > 1e-10; }
  // The plan point at distance s from the start along the span: on an arc the start point turned
  // about the centre by the arc's share of s (clockwise when "sparcdir" is not 0).
  position PointAt(double s) const;
  // The settings of every later piece: calculation parameters, and the gradient and section when
  // fixed (the section always with its fix when sectionAlways).
  void CopySettings(CSpan& piece, bool sectionAlways) const;
};

}  // namespace dw::solver
