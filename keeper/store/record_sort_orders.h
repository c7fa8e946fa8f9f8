#pragma once
// Two orders of records that the network operations sort by: ground-level change points along
// their route, and the rows of a profile layout. Both compare lengths with a tolerance of
// 0.00001, so values that close count as equal.
//
// The three-way forms give a negative value when a sorts before b, 0 when they are equal and a
// positive value otherwise; the qsort forms take pointers to two array elements that are
// themselves record pointers.
class CPipeObject;

namespace dw {

// By "gldist" (0.0 when absent), then by "order" (0 when absent), both ascending.
int CompareGlChangeOrder(const CPipeObject& a, const CPipeObject& b);
int CompareGlChangeOrderQsort(const void* a, const void* b);

// By "ploutstpos" (0.0 when absent), ascending.
int CompareProfileLayoutOrder(const CPipeObject& a, const CPipeObject& b);
int CompareProfileLayoutOrderQsort(const void* a, const void* b);

}  // namespace dw
