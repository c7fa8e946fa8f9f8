// The project, web, route, span and node resolvers: their catalogues and the values they
// compute from the network.
#include <gtest/gtest.h>

#include "keeper/macros/project_resolvers.h"
#include "keeper/macros/span_node_resolvers.h"
#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

using Item = XRCMacroItem;

// Runs a resolver directly instead of through the manager's set: Argument names the stored object,
// Row fetches the catalogue row with its rounding, and Value resolves that row.
class MacroResolverTest : public MacroTest {
 protected:
  // The catalogue row with the key, as get_uiinfo gives it for the argument.
  template <class Resolver>
  Item Row(const XRCMacroArgPipeObject* argument, const wchar_t* key) {
    XRCMacroItemArray items;
    Resolver::get_uiinfo(argument, items);
    for (const Item& item : items)
      if (item.GetMacro() == key) return item;
    Item item;  // keys that only callers make: a computed macro of the resolver's kind
    item.SetMacro(key);
    return item;
  }
  // The value of the key, or "unresolved" when the resolver says false.
  template <class Resolver>
  std::wstring Value(const XRCMacroArgPipeObject& argument, Item item) {
    Resolver resolver;
    manager.SetUnresolvedMacroOutputFlg(false);
    // The marker covers two outcomes: a false return, and a true return that wrote no value, both
    // read as unresolved.
    item.SetValue(L"unresolved");
    const bool ok = resolver.ResolveMacro(&argument, &manager, argument.GetPipeObject(&store), item);
    return ok ? item.GetValue() : L"unresolved";
  }
  XRCMacroArgPipeObject Argument(objectdata::OBJECTTYPE kind, int32_t id) {
    XRCMacroArgPipeObject argument;
    argument.SetObjMan(&store);
    argument.SetDrawfig(&drawfig);
    argument.SetPipeObjectType(kind);
    argument.SetPipeObjectId(static_cast<uint32_t>(id));
    return argument;
  }
};

TEST_F(MacroResolverTest, CatalogueSizesAndDefaults) {
  // If the three blank rows stayed, items[0] would be blank instead of [M:PRJNAME].
  XRCMacroItemArray items(3);  // emptied first
  EXPECT_EQ(3, XRCMacroProject::get_uiinfo(items));
  EXPECT_EQ(L"[M:PRJNAME]", items[0].GetMacro());
  EXPECT_EQ(L"Project", items[0].GetObjectName());
  EXPECT_EQ(L"Project name", items[0].GetDesc());
  EXPECT_EQ(11, XRCMacroWeb::get_uiinfo(items));
  EXPECT_EQ(L"[M:WEBNAME]", items[0].GetMacro());
  EXPECT_EQ(9, XRCMacroRoute::get_uiinfo(items));
  for (const Item& item : items) {
    EXPECT_EQ(0u, item.GetObjectId());
    EXPECT_EQ(0, item.GetRoundMode());
    EXPECT_EQ(4, item.GetRoundFig());
    EXPECT_EQ(objectdata::ROUTE, item.GetObjectType());
  }
  EXPECT_EQ(24, XRCMacroSpan::get_uiinfo(items));
  EXPECT_EQ(11, XRCMacroNode::get_uiinfo(items));
  EXPECT_EQ(L"Manhole", items[0].GetObjectName());
  XRCMacroNode node;
  EXPECT_EQ(11, node.GetUIInfo(items));

  // A plain argument gives span rows no id and no rounding from its settings.
  drawfig.WriteSubAttributeInt(L"dfphfig", 2);
  // Only the argument type differs between the two halves: through XRCMacroArgSpan the id 5 and
  // the dfphfig of 2 reach the row, while the plain argument leaves id 0 and the default figure 4.
  const XRCMacroArgPipeObject plain = Argument(objectdata::SPAN, 5);
  const Item row = Row<XRCMacroSpan>(&plain, L"[M:UPPERINV]");
  EXPECT_EQ(0u, row.GetObjectId());
  EXPECT_EQ(4, row.GetRoundFig());
  XRCMacroArgSpan spanArgument(&plain);
  const Item spanRow = Row<XRCMacroSpan>(&spanArgument, L"[M:UPPERINV]");
  EXPECT_EQ(5u, spanRow.GetObjectId());
  EXPECT_EQ(2, spanRow.GetRoundFig());
}

TEST_F(MacroResolverTest, RouteLengthByTheRoutesRounding) {
  const int32_t route = Route(Web(), 0, {CKeyValue(L"rttype", L"1"), CKeyValue(L"rtattrib", L"2")});
  // The two lengths add up to 123.456, so that the modes differ at two figures: mode 0 rounds to
  // 123.46, mode 1 drops the rest and gives 123.45.
  Span(Node(), Node(), route, {CKeyValue(L"splength", L"100.4")});
  Span(Node(), Node(), route, {CKeyValue(L"splength", L"23.056")});
  drawfig.WriteSubAttributeInt(L"dfroutelenfig", 2);
  const XRCMacroArgPipeObject argument = Argument(objectdata::ROUTE, route);
  InBothLocales([&] {
    // Set again inside the lambda because the run before leaves mode 1 behind.
    drawfig.WriteSubAttributeInt(L"dfroutelenmode", 0);
    EXPECT_EQ(L"123.46", Value<XRCMacroRoute>(argument, Row<XRCMacroRoute>(&argument, L"[M:ROUTELENGTH]")));
    drawfig.WriteSubAttributeInt(L"dfroutelenmode", 1);
    EXPECT_EQ(L"123.45", Value<XRCMacroRoute>(argument, Row<XRCMacroRoute>(&argument, L"[M:ROUTELENGTH]")));
  });
  EXPECT_EQ(L"Branch route", Value<XRCMacroRoute>(argument, Row<XRCMacroRoute>(&argument, L"[M:RTTYPE]")));
  EXPECT_EQ(L"Planned", Value<XRCMacroRoute>(argument, Row<XRCMacroRoute>(&argument, L"[M:RTATTRIB]")));
  // A route without spans has no length.
  const XRCMacroArgPipeObject empty = Argument(objectdata::ROUTE, Route(Web(L"V")));
  EXPECT_EQ(L"unresolved", Value<XRCMacroRoute>(empty, Row<XRCMacroRoute>(&empty, L"[M:ROUTELENGTH]")));
}

TEST_F(MacroResolverTest, WebTextsLengthAndArea) {
  const int32_t web = Web(L"W");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"River");
  store.GetWebObjectOriginal(web)->SetDisposalType(2);
  const int32_t route = Route(web);
  const int32_t a = Node(), b = Node(), c = Node();
  const int32_t upper = Span(a, b, route, {CKeyValue(L"splength", L"10.5")});
  const int32_t lower = Span(b, c, route, {CKeyValue(L"splength", L"20")});
  const XRCMacroArgPipeObject argument = Argument(objectdata::WEB, web);
  drawfig.WriteSubAttributeInt(L"dfroutelenfig", 0);  // the sum is printed with %g whatever this says
  InBothLocales([&] {
    EXPECT_EQ(L"30.5", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:WEBLENGTH]")));
  });
  EXPECT_EQ(L"River", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:OUTAREANAME]")));
  EXPECT_EQ(L"Storm", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:DISPOSALTYPE]")));

  // Area sets: only each route's first span unless the web counts every span.
  store.CreateAreaSet(upper, {CKeyValue(L"asarea", L"1.25")});
  // The route's second span has no area set yet, which does not matter while only the first one
  // counts.
  EXPECT_EQ(L"1.25", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:WEBAREA]")));
  // From here a single span without an area set leaves the whole web without an area, rather than
  // giving a partial sum; once both have one the result is 1.25 + 2 = 3.25.
  store.GetWebObjectOriginal(web)->WriteSubAttributeInt(L"wbareasetflg", 1);
  EXPECT_EQ(L"unresolved", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:WEBAREA]")))
      << "every span counts now, and the second has no area set";
  store.CreateAreaSet(lower, {CKeyValue(L"asarea", L"2")});
  EXPECT_EQ(L"3.25", Value<XRCMacroWeb>(argument, Row<XRCMacroWeb>(&argument, L"[M:WEBAREA]")));

  const XRCMacroArgPipeObject bare = Argument(objectdata::WEB, Web(L"Empty"));
  EXPECT_EQ(L"unresolved", Value<XRCMacroWeb>(bare, Row<XRCMacroWeb>(&bare, L"[M:WEBLENGTH]")));
}

// The inverts let the two upstream spans be told apart in the results. A step is the upstream
// lower invert minus this span's upper invert: 10.20 - 10.00 = 0.20 for the low one and 10.50 -
// 10.00 = 0.50 for the high one.
class SpanMacroTest : public MacroResolverTest {
 protected:
  // Two spans at 10.20 and 10.50 flow into a span whose upper invert is 10.00; the span
  // continues into one below.
  void SetUp() override {
    MacroResolverTest::SetUp();
    const int32_t web = Web();
    const int32_t main = Route(web, 0, {CKeyValue(L"routenum", L"A1")});
    const int32_t top = Node(), middle = Node(), bottom = Node();
    span = Span(top, middle, main,
                {CKeyValue(L"uppercentinv", L"10.00"), CKeyValue(L"lowercentinv", L"-1.5"), CKeyValue(L"spno", L"2")});
    // An empty section name still counts as a value: [M:LOWSECDISP] resolves to empty text and not
    // to unresolved.
    below = Span(middle, bottom, main, {CKeyValue(L"uppercentinv", L"1.5"), CKeyValue(L"spsecrecname", L"")});
    const int32_t low = Route(web, main, {CKeyValue(L"routenum", L"B1")});
    const int32_t high = Route(web, main, {CKeyValue(L"routenum", L"C1"), CKeyValue(L"rtglmode", L"1")});
    // This route sets no rtglmode, so the outlet depth uses the planned ground newgl: 12.5 - 10.20
    // = 2.30.
    lowSpan = Span(Node(), top, low,
                   {CKeyValue(L"lowercentinv", L"10.20"), CKeyValue(L"newgl", L"12.5"), CKeyValue(L"spsecrecname", L"P250")});
    // The rtglmode of 1 on this route switches to oldgl: 11.25 - 10.50 = 0.75. With newgl the
    // depth would be 12 - 10.50 = 1.50, so a mix-up of the two grounds would show.
    highSpan = Span(Node(), top, high,
                    {CKeyValue(L"lowercentinv", L"10.50"), CKeyValue(L"newgl", L"12"), CKeyValue(L"oldgl", L"11.25")});
    const XRCMacroArgPipeObject plain = Argument(objectdata::SPAN, span);
    argument = XRCMacroArgSpan(&plain);
  }
  // The given figure replaces the one from the catalogue row, so the drawing settings do not
  // decide the decimals here. The drawn value is the id of the upstream span whose step
  // [M:STEPDRW] measures.
  std::wstring SpanValue(const wchar_t* key, int32_t figure, intptr_t drawn = 0) {
    Item item = Row<XRCMacroSpan>(&argument, key);
    item.SetRoundFig(figure);
    item.SetINTPTRParam(drawn);
    return Value<XRCMacroSpan>(argument, item);
  }
  int32_t span = 0, below = 0, lowSpan = 0, highSpan = 0;
  XRCMacroArgSpan argument;
};

TEST_F(SpanMacroTest, UpstreamFamilies) {
  InBothLocales([&] {
    EXPECT_EQ(L"0.200", SpanValue(L"[M:STEPMIN]", 3));
    EXPECT_EQ(L"0.500", SpanValue(L"[M:STEPMAX]", 3));
    EXPECT_EQ(L"0.500", SpanValue(L"[M:STEPDRW]", 3, highSpan));
    // MIN and MAX select an upstream span by its lower invert, and a key without either ending
    // takes the low one. The 2 in a key such as [M:UPPERINV2] puts a plus sign before a positive
    // invert.
    EXPECT_EQ(L"10.50", SpanValue(L"[M:UPLOWERINVMAX]", 2));
    EXPECT_EQ(L"10.20", SpanValue(L"[M:UPLOWERINV]", 2));
    EXPECT_EQ(L"10.20", SpanValue(L"[M:UPLOWERINVMIN]", 2));
    EXPECT_EQ(L"+10.20", SpanValue(L"[M:UPLOWERINV2]", 2));
    EXPECT_EQ(L"+10.00", SpanValue(L"[M:UPPERINV2]", 2));
    EXPECT_EQ(L"-1.50", SpanValue(L"[M:LOWERINV2]", 2));
    EXPECT_EQ(L"+1.50", SpanValue(L"[M:LOWUPPERINV2]", 2));
    EXPECT_EQ(L"1.50", SpanValue(L"[M:LOWUPPERINV]", 2));
    // Outlet depths: the planned ground, or the existing one on a route designed on it.
    EXPECT_EQ(L"2.30", SpanValue(L"[M:INPIPEDEPTHMIN]", 2));
    // MAX still goes by the invert and not by the depth: it belongs to the span at 10.50, although
    // its depth of 0.75 is the smaller of the two.
    EXPECT_EQ(L"0.75", SpanValue(L"[M:INPIPEDEPTHMAX]", 2));
  });
  EXPECT_EQ(L"B1", SpanValue(L"[M:UPROUTENUM]", 0));
  EXPECT_EQ(L"C1", SpanValue(L"[M:UPROUTENUMMAX]", 0));
  EXPECT_EQ(L"P250", SpanValue(L"[M:UPSECDISPMIN]", 0));
  EXPECT_EQ(L"", SpanValue(L"[M:LOWSECDISP]", 0));
  EXPECT_EQ(L"unresolved", SpanValue(L"[M:STEPDRW]", 3, 0)) << "no drawn span given";

  // Nothing flows into the top spans: every upstream key stays unresolved.
  argument.SetPipeObjectId(static_cast<uint32_t>(lowSpan));
  // The span highSpan is stored but does not flow into this one, so naming it as the drawn span
  // gives [M:STEPDRW] no step.
  for (const wchar_t* key : {L"[M:STEPMIN]", L"[M:STEPDRW]", L"[M:UPROUTENUM]", L"[M:UPLOWERINV2MAX]"})
    EXPECT_EQ(L"unresolved", SpanValue(key, 2, highSpan)) << key;
}

TEST_F(SpanMacroTest, SignedInvertsAndNumbering) {
  // A negative invert keeps its own sign and gets no plus; the same figure without the minus, set
  // below, does.
  store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"uppercentinv", L"-1.5");
  InBothLocales([&] { EXPECT_EQ(L"-1.50", SpanValue(L"[M:UPPERINV2]", 2)); });
  store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"uppercentinv", L"1.5");
  EXPECT_EQ(L"+1.50", SpanValue(L"[M:UPPERINV2]", 2));

  // "spno" 2 on a route of two spans: 1 counted from the other end.
  EXPECT_EQ(L"2", SpanValue(L"[M:SPNO2]", 0));
  argument.SetDir(1);
  EXPECT_EQ(L"1", SpanValue(L"[M:SPNO2]", 0));
  EXPECT_EQ(L"1", SpanValue(L"[M:SPORDER2]", 0));
}

TEST_F(MacroResolverTest, NodeGroundLevelsAndManholes) {
  const int32_t route = Route(Web());
  // The node's own level and the lower span's level differ, so the result shows which was read:
  // the span's 6.125 normally, the node's 5.555 at a flow end.
  const int32_t node = IdOf(store.CreateNode({CKeyValue(L"ndnewgl", L"5.555"), CKeyValue(L"manholecode", L"M1"),
                                             CKeyValue(L"ndtype", L"1")}));
  const int32_t lower = Span(node, Node(), route, {CKeyValue(L"newgl", L"6.125")});
  const XRCMacroArgPipeObject plain = Argument(objectdata::NODE, node);
  XRCMacroArgNode argument(&plain);
  argument.SetLowerSpanId(static_cast<uint32_t>(lower));
  drawfig.WriteSubAttributeInt(L"dfdhfig", 2);
  // Holds the argument by reference, so later changes to the flow-end flag and the lower span
  // reach the next call.
  const auto value = [&](const wchar_t* key) {
    return Value<XRCMacroNode>(argument, Row<XRCMacroNode>(&argument, key));
  };
  InBothLocales([&] {
    // The level 6.125 is an exact half in binary, so 6.13 shows that the half goes up rather than
    // to the even digit.
    EXPECT_EQ(L"6.13", value(L"[M:NDNEWGL]"));
    argument.SetFlowendFlag(true);
    EXPECT_EQ(L"5.56", value(L"[M:NDNEWGL]"));
    // Put back so that a further run of the lambda starts with the span's level again.
    argument.SetFlowendFlag(false);
  });
  EXPECT_EQ(L"Old", value(L"[M:NDTYPE]"));
  // The name comes from the manhole record whose mhcode equals the node's manholecode, so it has
  // no value until that record is stored.
  EXPECT_EQ(L"unresolved", value(L"[M:MHNAME]"));
  store.CreateManHole({CKeyValue(L"mhcode", L"M1"), CKeyValue(L"mhname", L"Round 900")});
  EXPECT_EQ(L"Round 900", value(L"[M:MHNAME]"));
  // Without a lower span the node's own 5.555 does not step in, because the flow-end flag is off.
  argument.SetLowerSpanId(0);
  EXPECT_EQ(L"unresolved", value(L"[M:NDNEWGL]"));
}

}  // namespace
}  // namespace dw::test
