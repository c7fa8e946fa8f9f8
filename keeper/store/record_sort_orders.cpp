#include "keeper/store/record_sort_orders.h"

#include "base/numeric/compare.h"
#include "records/base/pipe_object.h"

namespace dw {
namespace {

constexpr double kLengthTolerance = 0.00001;

// zun_compare_double answers -1 when its first value is the larger; passing b's value first
// makes the smaller record sort first.
int CompareLengths(double a, double b) { return zun_compare_double(b, a, kLengthTolerance); }

const CPipeObject& Element(const void* element) { return **static_cast<const CPipeObject* const*>(element); }

}  // namespace

int CompareGlChangeOrder(const CPipeObject& a, const CPipeObject& b) {
  const int byDistance = CompareLengths(a.GetSubAttributeDouble(L"gldist", 0.0), b.GetSubAttributeDouble(L"gldist", 0.0));
  if (byDistance != 0) return byDistance;
  const int32_t orderA = a.GetSubAttributeInt(L"order", 0);
  const int32_t orderB = b.GetSubAttributeInt(L"order", 0);
  return orderA < orderB ? -1 : (orderA > orderB ? 1 : 0);
}

int CompareGlChangeOrderQsort(const void* a, const void* b) { return CompareGlChangeOrder(Element(a), Element(b)); }

int CompareProfileLayoutOrder(const CPipeObject& a, const CPipeObject& b) {
  return CompareLengths(a.GetSubAttributeDouble(L"ploutstpos", 0.0), b.GetSubAttributeDouble(L"ploutstpos", 0.0));
}

int CompareProfileLayoutOrderQsort(const void* a, const void* b) {
  return CompareProfileLayoutOrder(Element(a), Element(b));
}

}  // namespace dw
