#pragma once
// Where a position given by span number and distance lies on a route: the span and the distance
// from its upper end. The loaders write what it finds into each object's span-id form, and the
// editing operations that renumber spans bring that form back in step with it.
#include <cstdint>
#include <vector>

#include "records/base/pipe_object.h"
#include "records/kinds/span.h"

namespace dw::solver {

enum class Placed { Ok, BadNumber, BeyondSpan, BeyondRoute };

struct Placement {
  Placed status = Placed::Ok;
  const CSpan* span = nullptr;
  double distance = 0.0;
};

// Span number n (0: the distance runs along the whole route), distance d, direction (0 from the
// upstream end). The route length is compared exactly, as the running sums were made in the same
// way; where the sums from the downstream end fall short of it by a rounding step, the object
// lies at the route's end it was measured towards.
inline Placement Resolve(const std::vector<CSpan*>& spans, const std::vector<double>& lengths,
                         double routeLength, int32_t n, double d, int32_t direction) {
  Placement p;
  const auto count = static_cast<int32_t>(spans.size());
  if (n != 0) {
    if (n < 0 || count < n) {
      p.status = Placed::BadNumber;
      return p;
    }
    const auto i = static_cast<size_t>(n - 1);
    if (lengths[i] < d) {
      p.status = Placed::BeyondSpan;
      return p;
    }
    p.span = spans[i];
    p.distance = direction == 0 ? d : lengths[i] - d;
    return p;
  }
  if (d > routeLength) {
    p.status = Placed::BeyondRoute;
    return p;
  }
  double s = 0.0;
  if (direction == 0) {
    for (size_t i = 0; i < spans.size(); ++i) {
      if (s + lengths[i] > d) return {Placed::Ok, spans[i], d - s};
      s += lengths[i];
      if (s == routeLength) return {Placed::Ok, spans[i], lengths[i]};
    }
    return {Placed::Ok, spans.back(), lengths.back()};
  }
  for (size_t k = spans.size(); k-- > 0;) {
    if (s + lengths[k] > d) return {Placed::Ok, spans[k], lengths[k] - (d - s)};
    s += lengths[k];
    if (s == routeLength) return {Placed::Ok, spans[k], 0.0};
  }
  return {Placed::Ok, spans.front(), 0.0};
}

struct PositionKeys {
  const wchar_t* spanNum;
  const wchar_t* inDist;
  const wchar_t* distDir;  // null: always measured from upstream
  const wchar_t* spanId;
  const wchar_t* dist;
};

inline const PositionKeys kGlKeys{L"glspannum", L"glindist", L"gldistdir", L"glspanid", L"gldist"};
inline const PositionKeys kIpKeys{L"ipspannum", L"ipindist", L"ipdistdir", L"ipspanid", L"ipdist"};
inline const PositionKeys kLaKeys{L"laspannum", L"laindist", L"ladistdir", L"laspanid", L"ladist"};
inline const PositionKeys kVjKeys{L"vjspnum", L"vjindist", nullptr, L"vjspid", L"vjdist"};

// Resolves and writes the record's position; the placement's status says whether it is valid.
inline Placement PlaceRecord(CPipeObject& record, const PositionKeys& keys, const std::vector<CSpan*>& spans,
                             const std::vector<double>& lengths, double routeLength) {
  const int32_t n = record.GetSubAttributeInt(keys.spanNum, 0);
  const double d = record.GetSubAttributeDouble(keys.inDist, 0.0);
  const int32_t direction = keys.distDir ? record.GetSubAttributeInt(keys.distDir, 0) : 0;
  const Placement p = Resolve(spans, lengths, routeLength, n, d, direction);
  if (p.status != Placed::Ok) {
    record.WriteSubAttribute(keys.spanId, L"0");
    return p;
  }
  record.WriteSubAttributeInt(keys.spanId, static_cast<int32_t>(p.span->GetObjectId()));
  record.WriteSubAttributeDouble(keys.dist, p.distance, 13);
  return p;
}

}  // namespace dw::solver
