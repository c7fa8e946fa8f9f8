/*
 * Works out a span's covers below both grounds and stores them on the span. The arithmetic is all
 * in the CalcNewOldCover that returns a SpanCovers; the overload with output parameters calls it
 * and copies the fields out. WriteSpanCovers is a separate step and the only one that changes a
 * record, so covers can be calculated without touching the span.
 */
#include "keeper/network/span_covers.h"

#include <utility>

#include "records/base/pipe_object.h"

SpanCovers CalcNewOldCover(const CPipeObject& route, const CPipeObject& span, const CPipeObject* nextSpan,
                           const CPipeObject* lowerNode) {
  const double cu = span.GetSubAttributeDouble(L"uppercentcover", 0.0);
  const double cl = span.GetSubAttributeDouble(L"lowercentcover", 0.0);
  const int32_t fu = span.GetSubAttributeInt(L"uppercoverfixflg", 0);
  const int32_t fl = span.GetSubAttributeInt(L"lowercoverfixflg", 0);
  const double du = span.GetSubAttributeDouble(L"newgl", 0.0) - span.GetSubAttributeDouble(L"oldgl", 0.0);
  double dl = 0.0;
  // A next span takes precedence even when it lacks its ground levels: the difference is then 0
  // and the lower node is not asked.
  if (nextSpan != nullptr)
    dl = nextSpan->GetSubAttributeDouble(L"newgl", 0.0) - nextSpan->GetSubAttributeDouble(L"oldgl", 0.0);
  else if (lowerNode != nullptr)
    dl = lowerNode->GetSubAttributeDouble(L"ndnewgl", 0.0) - lowerNode->GetSubAttributeDouble(L"ndoldgl", 0.0);

  SpanCovers c;
  // In both branches upNew - upOld equals du. With a centre cover of 2.0 and du 0.5, mode 0 gives
  // 2.0 new and 1.5 old, any other mode 2.5 new and 2.0 old. The flags not set in a branch keep
  // their default 0.
  if (route.GetSubAttributeInt(L"rtglmode", 0) == 0) {
    c.upNew = cu;
    c.upOld = cu - du;
    c.lowNew = cl;
    c.lowOld = cl - dl;
    c.upNewFix = fu;
    c.lowNewFix = fl;
  } else {
    c.upNew = cu + du;
    c.upOld = cu;
    c.lowNew = cl + dl;
    c.lowOld = cl;
    c.upOldFix = fu;
    c.lowOldFix = fl;
  }
  return c;
}

void CalcNewOldCover(const CPipeObject& route, const CPipeObject& span, const CPipeObject* nextSpan,
                     const CPipeObject* lowerNode, double& upNew, double& lowNew, double& upOld, double& lowOld,
                     int32_t& upNewFix, int32_t& lowNewFix, int32_t& upOldFix, int32_t& lowOldFix) {
  const SpanCovers c = CalcNewOldCover(route, span, nextSpan, lowerNode);
  upNew = c.upNew;
  lowNew = c.lowNew;
  upOld = c.upOld;
  lowOld = c.lowOld;
  upNewFix = c.upNewFix;
  lowNewFix = c.lowNewFix;
  upOldFix = c.upOldFix;
  lowOldFix = c.lowOldFix;
}

// With keepPresent each attribute is decided by itself, so a span that has only "upcovernew" keeps
// it and receives the other seven. Without it all eight are overwritten.
void WriteSpanCovers(CPipeObject& span, const SpanCovers& covers, bool keepPresent) {
  const std::pair<const wchar_t*, double> reals[] = {{L"upcovernew", covers.upNew},
                                                     {L"lowcovernew", covers.lowNew},
                                                     {L"upcoverold", covers.upOld},
                                                     {L"lowcoverold", covers.lowOld}};
  const std::pair<const wchar_t*, int32_t> flags[] = {{L"upcovernewfixflg", covers.upNewFix},
                                                      {L"lowcovernewfixflg", covers.lowNewFix},
                                                      {L"upcoveroldfixflg", covers.upOldFix},
                                                      {L"lowcoveroldfixflg", covers.lowOldFix}};
  for (const auto& [key, value] : reals)
    if (!keepPresent || !span.IsSubAttribute(key)) span.WriteSubAttributeDouble(key, value, 13);
  for (const auto& [key, value] : flags)
    if (!keepPresent || !span.IsSubAttribute(key)) span.WriteSubAttributeInt(key, value);
}
