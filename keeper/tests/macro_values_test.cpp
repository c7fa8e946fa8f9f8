// The macro value functions: units, signs, out-texts with section names, layouts.
#include "keeper/macros/macro_values.h"

#include <gtest/gtest.h>

#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

using namespace xrcmacro;

class MacroValueTest : public MacroTest {};

// The node holds only a depth and a catalogue code. The heights below come from the manhole record
// whose mhcode equals the node's manholecode, so both must be K.
TEST_F(MacroValueTest, ManholeDepthsAndSizesInUnits) {
  const int32_t node = IdOf(store.CreateNode({CKeyValue(L"mholedepth", L"1.2345"), CKeyValue(L"manholecode", L"K")}));
  store.CreateManHole({CKeyValue(L"mhcode", L"K"), CKeyValue(L"mhheight", L"0.9")});
  // Two decimals apply to the metre depth, 1.2345 to 1.23. The centimetre and millimetre texts
  // stay whole numbers despite this setting: 123.45 gives 123.
  drawfig.WriteSubAttributeInt(L"dfmdepthfig", 2);
  drawfig.WriteSubAttributeInt(L"dfmdepthmode", 0);
  const auto id = static_cast<uint32_t>(node);
  std::wstring text;
  InBothLocales([&] {
    // 1.2345 * 1000 is exactly 1234.5 in binary: printf's "%.0f" would say 1234.
    EXPECT_TRUE(ResolveMcMholedep(&store, &drawfig, id, UNITMODE_M, text));
    EXPECT_EQ(L"1.23", text);
    EXPECT_TRUE(ResolveMcMholedep(&store, &drawfig, id, UNITMODE_CM, text));
    EXPECT_EQ(L"123", text);
    EXPECT_TRUE(ResolveMcMholedepthmm(&store, &drawfig, id, text));
    EXPECT_EQ(L"1235", text);
    // The height functions take no drawing settings, so their decimals are fixed: three in metres,
    // none in centimetres or millimetres.
    EXPECT_TRUE(ResolveMcMhheightm(&store, id, text));
    EXPECT_EQ(L"0.900", text);
    EXPECT_TRUE(ResolveMcMhheightcm(&store, id, text));
    EXPECT_EQ(L"90", text);
    EXPECT_TRUE(ResolveMcMhheightmm(&store, id, text));
    EXPECT_EQ(L"900", text);
  });
  // Filled beforehand so that the next check proves a failed call clears the text rather than
  // leaving the old value.
  text = L"old";
  EXPECT_FALSE(ResolveMcMholedep(&store, nullptr, id, UNITMODE_M, text));
  EXPECT_EQ(L"", text);
  EXPECT_FALSE(ResolveMcMholedep(&store, &drawfig, 0, UNITMODE_M, text));
  // A node without a number still counts as success and yields the macro's own marker as text.
  EXPECT_TRUE(ResolveMcMholeno(&store, id, true, text));
  EXPECT_EQ(L"[M:MHOLENO]", text);
}

TEST_F(MacroValueTest, SignedInvertsAndSteps) {
  const int32_t route = Route(Web());
  const auto span = static_cast<uint32_t>(Span(Node(), Node(), route, {CKeyValue(L"uppercentinv", L"-1.5"),
                                                                         CKeyValue(L"lowercentinv", L"1.5")}));
  drawfig.WriteSubAttributeInt(L"dfphfig", 2);
  std::wstring text;
  InBothLocales([&] {
    // The inv2 forms put a plus before a positive value, while a negative one keeps just its
    // minus.
    ASSERT_TRUE(ResolveMcUpperinv2(&store, &drawfig, span, text));
    EXPECT_EQ(L"-1.50", text);  // never "+-1.50"
    ASSERT_TRUE(ResolveMcLowerinv2(&store, &drawfig, span, text));
    EXPECT_EQ(L"+1.50", text);
    ASSERT_TRUE(ResolveMcUpperinv(&store, &drawfig, span, text));
    EXPECT_EQ(L"-1.50", text);
    // The same span serves as both sides, so the step is its lower value minus its upper one: 1.5
    // - (-1.5) = 3.00, written without a plus.
    ASSERT_TRUE(ResolveMcStepmin(&store, &drawfig, span, span, text));
    EXPECT_EQ(L"3.00", text);
  });
  EXPECT_FALSE(ResolveMcStepmin(&store, &drawfig, span, 0, text));
}

TEST_F(MacroValueTest, OutTextsTakeTheSectionAfterTheFirstMarker) {
  const int32_t route = Route(Web());
  const auto inflow = static_cast<uint32_t>(IdOf(store.CreateAreaInq(
      route, {CKeyValue(L"arouttext", L"a[M:SECDISP]b[M:SECDISP]"), CKeyValue(L"arsecrecname", L"P200")})));
  std::wstring text;
  // The section name goes in behind the first marker, which itself stays in the text; the second
  // marker gets nothing.
  ASSERT_TRUE(ResolveMcArouttext(&store, inflow, text));
  EXPECT_EQ(L"a[M:SECDISP]P200b[M:SECDISP]", text);
  // The id belongs to an inflow record, so asking for it as a span fails.
  EXPECT_FALSE(ResolveMcOuttext(&store, objectdata::SPAN, inflow, text));
}

TEST_F(MacroValueTest, RoutesAndPagesOfLayouts) {
  const int32_t web = Web();
  const int32_t r3 = Route(web, 0, {CKeyValue(L"routenum", L"A3")});
  const int32_t r5 = Route(web, r3, {CKeyValue(L"routenum", L"A5")});
  const int32_t s3 = Span(Node(), Node(), r3);
  const int32_t s5 = Span(Node(), Node(), r5);
  CProfilelayout across;
  across.WriteSubAttributeInt(L"ploutstspid", s3);
  across.WriteSubAttributeInt(L"ploutendspid", s5);
  CProfilelayout along;
  along.WriteSubAttributeInt(L"ploutstspid", s3);
  along.WriteSubAttributeInt(L"ploutendspid", s3);
  std::wstring text;
  // Ends on different routes are joined by a tilde, ends on one route give its number once, and a
  // comma separates layouts. The null entry is skipped without an empty item, and A3 is not merged
  // across layouts.
  ASSERT_TRUE(ResolveMcDrawnl(&store, LayoutArray{&across, nullptr, &along}, text));
  EXPECT_EQ(L"A3~A5,A3", text);
  EXPECT_FALSE(ResolveMcDrawnl(&store, LayoutArray{}, text));

  across.WriteSubAttributeInt(L"ploutpage", 0);
  along.WriteSubAttributeInt(L"ploutpage", 0);
  // Page 0 counts as no page: with nothing else to list the call fails, and below just the 4 is
  // written.
  EXPECT_FALSE(ResolveMcDrawpageall(&store, LayoutList{&across, &along}, text));
  along.WriteSubAttributeInt(L"ploutpage", 4);
  ASSERT_TRUE(ResolveMcDrawpageall(&store, LayoutList{&across, &along}, text));
  EXPECT_EQ(L"4", text);
}

TEST_F(MacroValueTest, OutflowNameFallsBack) {
  const int32_t web = Web();
  // A non-empty start shows that success with no name found still overwrites the text with an
  // empty one.
  std::wstring text = L"x";
  ASSERT_TRUE(ResolveMcOutareaname(&store, static_cast<uint32_t>(web), text));
  EXPECT_EQ(L"", text);
  // Writes into the stored record itself, so the next call finds wbendrname as the fallback name.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"Bay");
  ASSERT_TRUE(ResolveMcOutareaname(&store, static_cast<uint32_t>(web), text));
  EXPECT_EQ(L"Bay", text);
  ASSERT_TRUE(ResolveMcDisposaltype(&store, static_cast<uint32_t>(web), text));
  EXPECT_EQ(L"Sanitary", text);
}

}  // namespace
}  // namespace dw::test
