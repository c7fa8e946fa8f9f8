// The cover routine: given covers belong to the route's ground mode, the other ground's covers
// are shifted by the ground difference at each end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "keeper/network/span_covers.h"
#include "records/kinds/span.h"

namespace {

// The routes and nodes in these tests are CSpan records as well, since the records serve here just
// to carry the attributes that the cover routine reads by name.
CSpan SpanCoverRecord(std::vector<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  CSpan record;
  for (const auto& [key, value] : pairs) record.WriteSubAttribute(key, value);
  return record;
}

TEST(SpanCovers, GivenCoverBelongsToTheRouteMode) {
  // The ground difference is 10.5 - 10.0 = 0.5. In mode 0 the given 1.2 is the new cover and the
  // old one is 1.2 - 0.5 = 0.7; in mode 1 it is the old cover and the new one is 1.2 + 0.5 = 1.7.
  // The flag stays with the ground the cover was given for.
  struct Case {
    const wchar_t* mode;
    double upNew, upOld;
    int32_t upNewFix, upOldFix;
  } cases[] = {{L"0", 1.2, 0.7, 1, 0}, {L"1", 1.7, 1.2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rtglmode " << c.mode);
    const CSpan route = SpanCoverRecord({{L"rtglmode", c.mode}});
    const CSpan span = SpanCoverRecord({{L"uppercentcover", L"1.2"}, {L"newgl", L"10.5"}, {L"oldgl", L"10.0"},
                                     {L"uppercoverfixflg", L"1"}});
    const SpanCovers covers = CalcNewOldCover(route, span, nullptr, nullptr);
    EXPECT_NEAR(covers.upNew, c.upNew, 1e-12);
    EXPECT_NEAR(covers.upOld, c.upOld, 1e-12);
    EXPECT_EQ(covers.upNewFix, c.upNewFix);
    EXPECT_EQ(covers.upOldFix, c.upOldFix);
  }
}

TEST(SpanCovers, LowerEndTakesTheNextSpanThenTheNodeThenNothing) {
  const CSpan route = SpanCoverRecord({{L"rtglmode", L"0"}});
  const CSpan span = SpanCoverRecord({{L"lowercentcover", L"2.0"}, {L"lowercoverfixflg", L"1"},
                                   {L"uppercoverfixflg", L"0"}});
  const CSpan next = SpanCoverRecord({{L"newgl", L"5.5"}, {L"oldgl", L"5.0"}});
  const CSpan node = SpanCoverRecord({{L"ndnewgl", L"7.25"}, {L"ndoldgl", L"7.0"}});
  // The ground difference at the lower end is 0.5 from the next span, 0.25 from the node and 0
  // without either, which takes the given 2.0 to 1.5, 1.75 and 2.0. The first case passes both
  // records to show that the next span wins over the node.
  struct Case {
    const char* name;
    const CPipeObject* next;
    const CPipeObject* node;
    double lowOld;
  } cases[] = {{"next span", &next, &node, 1.5}, {"lower node", nullptr, &node, 1.75}, {"neither", nullptr, nullptr, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double upNew, lowNew, upOld, lowOld;
    int32_t upNewFix, lowNewFix, upOldFix, lowOldFix;
    // This overload writes through references instead of returning a SpanCovers; the two tests
    // cover one form each.
    CalcNewOldCover(route, span, c.next, c.node, upNew, lowNew, upOld, lowOld, upNewFix, lowNewFix, upOldFix,
                    lowOldFix);
    EXPECT_DOUBLE_EQ(lowNew, 2.0);
    EXPECT_NEAR(lowOld, c.lowOld, 1e-12);
    EXPECT_EQ(lowNewFix, 1);
    EXPECT_EQ(upNewFix, 0);
    // The lower flag is set on the span, but in mode 0 it goes to the new cover, so the derived
    // old cover is not marked.
    EXPECT_EQ(lowOldFix, 0);
  }
}

}  // namespace
