#pragma once
// CalcNewOldCover: a span's covers below the design ground and below the existing ground, at both
// ends, with their fix flags. The suite's one cover routine: the keyed-CSV and conversion-file
// importers use it for new spans, and the programs that fill in covers an opened project lacks
// call the same function.
//
// The span's centre covers ("uppercentcover", "lowercentcover") and their fix flags belong to
// the ground that the route's "rtglmode" names (0 the design ground, other the existing ground);
// the cover below the other ground is shifted by the ground difference at that end ("newgl" −
// "oldgl": the span's own at the upper end; at the lower end the next span's downstream, else
// the lower node's "ndnewgl" − "ndoldgl", else 0) and is not fixed. Missing attributes read as 0.
#include <cstdint>

class CPipeObject;

struct SpanCovers {
  double upNew = 0.0;
  double lowNew = 0.0;
  double upOld = 0.0;
  double lowOld = 0.0;
  int32_t upNewFix = 0;
  int32_t lowNewFix = 0;
  int32_t upOldFix = 0;
  int32_t lowOldFix = 0;
};

// `nextSpan` and `lowerNode` may be null; the lower node is used only without a next span.
void CalcNewOldCover(const CPipeObject& route, const CPipeObject& span, const CPipeObject* nextSpan,
                     const CPipeObject* lowerNode, double& upNew, double& lowNew, double& upOld, double& lowOld,
                     int32_t& upNewFix, int32_t& lowNewFix, int32_t& upOldFix, int32_t& lowOldFix);
SpanCovers CalcNewOldCover(const CPipeObject& route, const CPipeObject& span, const CPipeObject* nextSpan,
                           const CPipeObject* lowerNode);

// Stores the covers on the span: "upcovernew", "lowcovernew", "upcoverold", "lowcoverold" (13
// digits) and their fix flags "…fixflg". With `keepPresent` an attribute the span already has
// keeps its value (completing an older project).
void WriteSpanCovers(CPipeObject& span, const SpanCovers& covers, bool keepPresent = false);
