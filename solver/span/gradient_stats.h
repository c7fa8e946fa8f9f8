#pragma once
// Statistics of a list of spans for drawings and tables: the average gradient (plain, or
// weighted by "splength"), the smallest and largest gradient with the spans that have them, the
// order of ground-level change points along a span, and the exported summaries of a chain of
// spans (length, distance of a change point, average/min/max of depth or cover).
// A span's gradient is "spslant" ("spslantsub" with the sub flag).
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

class CObjectManager;
namespace dw::solver {
class CSpanStateCache;
}

// Plain (sum / n) or weighted (sum g*L / sum L) average; false for an empty list or a span the
// store does not know. A weighted average over spans of no length stays 0 and is true.
bool GetAveGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& average, bool sub,
                    int32_t plain);
bool GetMinMaxGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& smallest,
                       double& largest, bool sub);
// On ties the first span in the list keeps the place.
bool GetMinMaxGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& smallest,
                       int32_t& smallestId, double& largest, int32_t& largestId, bool sub);
// By "gldist" (1e-10), then "order"; negative, zero or positive like qsort's comparisons.
int CompareGlChange(const CGlChange* a, const CGlChange* b);

bool GetSpanLength(const std::vector<const CSpan*>& chain, double& length);
// The point's distance from the start of the chain; false when the point names no span.
bool GetSpanGLDist(const std::vector<const CSpan*>& chain, const CGlChange* point, double& distance);

namespace dw::solver {

// The aggregation of a stretch's depths or covers: kind 0 length-weighted (trapezoids), 1
// maximum, 2 minimum, 3 plain average of the ends and points, other kinds the mean of the ends.
// Each point is (distance along the chain, value), both unrounded; values round with
// (digits, mode). A chain whose rounded length is 0 gives the mean of the rounded ends.
double AggregateStretch(int32_t kind, double upper, double lower, double chainLength,
                        const std::vector<std::pair<double, double>>& points, int32_t digits, int32_t mode);

}  // namespace dw::solver

// The exported summaries: values at change points come from span states of the points' spans
// (SpanHeightAt), each span set up once; a caller asking about several stretches in one question
// hands its own cache so that they share the states. False, result 2.2250738585072014e-308, when
// such a span cannot be loaded.
bool GetAveMinMaxDepth(CObjectManager* store, const std::vector<const CSpan*>& chain,
                       const std::vector<CGlChange*>& points, int32_t kind, bool usePoints, double upper, double lower,
                       int32_t sub, int32_t digits, int32_t mode, double& result,
                       dw::solver::CSpanStateCache* states = nullptr);
bool GetAveMinMaxCover(CObjectManager* store, const std::vector<const CSpan*>& chain,
                       const std::vector<CGlChange*>& points, int32_t kind, bool usePoints, double upper, double lower,
                       int32_t sub, int32_t digits, int32_t mode, double& result,
                       dw::solver::CSpanStateCache* states = nullptr);
