// Manholes of a span (type choice, reductions, depths, steps, checks) and the construction band
// texts (retaining walls, timbering, foundations) on a small store.
#include <gtest/gtest.h>

#include <cfloat>
#include <list>
#include <string>

#include "base/app/user_interface.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

// Checks how a loaded span picks its manhole, derives reductions, depths and steps, and writes
// band text records, by comparing results with hand-worked numbers. Each test writes text
// attributes straight into the stored web, nodes and spans, loads a CSpanCale from that store,
// calls one calculation, and reads the result from the span or the store. Stored values must
// therefore be in place before the load, and a later change needs another load. Messages travel
// from the calculation through the shared sink into the pane, where they pile up until a test
// clears them. The derived fixtures add ground levels or threshold tables to the same base.
class SpanManholeTest : public SpanStoreTest {
 protected:
  // The type has to be set before the base SetUp runs, because that is where the web is created
  // with it. The sink is bound to the pane here, so a test can read what a calculation reported.
  void SetUp() override {
    disposalType = 4;  // vacuum sanitary: no flow method, not agricultural
    SpanStoreTest::SetUp();
    out.ErrOutInit(L"", -1, 1, &pane);
  }

  // Writes to the stored web, not to a loaded span, so the tests call it ahead of Load.
  void Web(const wchar_t* key, const wchar_t* value) { store.GetWebObjectOriginal(web)->WriteSubAttribute(key, value); }
  CNode* UpperNode(int32_t spanId) { return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(spanId)->GetUpperNodeId())); }
  CNode* LowerNode(int32_t spanId) { return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(spanId)->GetLowerNodeId())); }
  // Registers the type twice: in the store, where a code can be looked up, and in the list that
  // Load hands to the span for choosing a type. Types made with store.CreateManHole alone stay out
  // of that list. Creation order is list order, which decides which of several fitting types wins.
  CManHole* Hole(KeyValueArray pairs) {
    CManHole* hole = store.CreateManHole(pairs);
    catalogue.push_back(hole);
    return hole;
  }
  // A circular pipe whose size for the manhole choice ("pedia2") is d.
  std::wstring SizedPipe(const wchar_t* name, const wchar_t* d) {
    const std::wstring pipe = Pipe(name, d, L"0.03");
    std::wstring kind;
    store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(pipe, kind, nullptr)))->WriteSubAttribute(L"pedia2", d);
    return pipe;
  }
  // Frees first, so one CSpanCale can be loaded again and again with the store's current state. It
  // also hands over the fixture's catalogue each time, which undoes any other list a test had set.
  // The result is false when the initialisation does not return 1, and callers assert on it before
  // using the span.
  bool Load(CSpanCale& span, int32_t id) {
    span.SpanCaleFree();
    const bool ok = span.SpanCaleInit(&store, &out, id, true, true) == 1;
    span.SetMholeRecList(&catalogue);
    return ok;
  }
  // Matches part of a text, in any message since the last clear. A check that something was not
  // said is only meaningful if the pane was cleared, or had stayed empty, before the call.
  bool Shown(const wchar_t* text) const {
    for (const std::wstring& shown : pane.shownTexts) {
      if (shown.find(text) != std::wstring::npos) return true;
    }
    return false;
  }

  std::list<CManHole*> catalogue;
  CEnglishScope english;
  CScriptedMessageOutput pane;
  CErrOut out;
};

// Turns brace lists of key and value into the array the store's Create methods take, keeping their
// order and any duplicate keys.
KeyValueArray Keys(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  KeyValueArray out;
  for (const auto& [k, v] : pairs) out.emplace_back(k, v);
  return out;
}

TEST_F(SpanManholeTest, TypeChoiceBySizeDepthOrBoth) {
  // Pipe size 0.35 and a manhole depth of 4.0 at the upper node.
  Hole(Keys({{L"mhcode", L"A"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.2"}, {L"mhcrsfai", L"0.2"},
             {L"mhdepflg", L"1"}, {L"mhmaxdepth", L"5.0"}}));
  // B is wide enough (0.4 against 0.35) and its 9.0 would cover the depth of 4.0, but "mhdepflg" 0
  // keeps it out of any choice that looks at depth. That is why the combined mode must pass over
  // it.
  Hole(Keys({{L"mhcode", L"B"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.4"}, {L"mhcrsfai", L"0.3"},
             {L"mhdepflg", L"0"}, {L"mhmaxdepth", L"9.0"}}));
  Hole(Keys({{L"mhcode", L"C"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.6"}, {L"mhcrsfai", L"0.6"},
             {L"mhdepflg", L"1"}, {L"mhmaxdepth", L"3.0"}}));
  // The only type that meets both limits: A fails on size (0.2), C on depth (3.0 is less than
  // 4.0), while D offers 0.6 and 6.0.
  Hole(Keys({{L"mhcode", L"D"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.6"}, {L"mhcrsfai", L"0.6"},
             {L"mhdepflg", L"1"}, {L"mhmaxdepth", L"6.0"}}));
  const std::wstring pipe = SizedPipe(L"P", L"0.35");
  auto ids = Spans(Route(L"1"), {20.0, 20.0}, KeyValueArray{CKeyValue(L"spsecrecname", pipe)});
  // The depth belongs to the node shared by both spans; it is the upper node of the second, which
  // is the span under test.
  UpperNode(ids[1])->WriteSubAttribute(L"mholedepth", L"4.0");

  struct Case { const wchar_t* mode; const wchar_t* want; };
  // One inflow: "mhmidfai" is the size limit.
  for (const Case& c : {Case{L"0", L"B"}, Case{L"1", L"A"}, Case{L"10", L"D"}, Case{L"5", L"A"}}) {
    // Mode 0 looks at size only, so B is the first with a limit of at least 0.35. Mode 1 looks at
    // depth only, so A with 5.0 is enough despite its 0.2. Mode 10 wants both and reaches D. The
    // value 5 gives the same answer as mode 1.
    Web(L"wbmhsmode", c.mode);
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[1]));
    std::wstring code;
    EXPECT_TRUE(span.SelectHoleType(0, code));
    EXPECT_EQ(code, c.want) << c.mode;
  }
  // A pipe larger than every type takes the first; an empty catalogue gives no code.
  Web(L"wbmhsmode", L"0");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  std::wstring code;
  // Replaces the section on the loaded span only; the stored span keeps its 0.35 pipe. At 0.9 the
  // pipe exceeds all four size limits, the largest being 0.6.
  span.SetSectionData(SizedPipe(L"P9", L"0.9"));
  span.SelectHoleType(0, code);
  EXPECT_EQ(code, L"A");
  std::list<CManHole*> empty;
  span.SetMholeRecList(&empty);
  span.SelectHoleType(0, code);
  EXPECT_EQ(code, L"");

  // A junction (two inflows) is sized by "mhcrsfai" under "wbmhmmode": B's 0.3 is too small.
  store.CreateSpanNoarea(Node(), static_cast<int32_t>(Stored(ids[1])->GetUpperNodeId()), Route(L"2"),
                         KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"5")});
  // The second route's span now ends at the node that already receives the first span, which makes
  // two inflows. With mode 0 the depth is not looked at, so C is accepted although its 3.0 is less
  // than the node's 4.0. The load that follows also puts the full catalogue back in place of the
  // empty list.
  Web(L"wbmhmmode", L"0");
  ASSERT_TRUE(Load(span, ids[1]));
  span.SelectHoleType(0, code);
  EXPECT_EQ(code, L"C");
}

// Two spans leave one node, with pipes of 0.3 and 0.6. A sibling counts only once its "spcalcflg"
// is 1: before that 0.3 fits S (0.4), afterwards the largest is 0.6 and only L (0.8) is big
// enough.
TEST_F(SpanManholeTest, DividingNodeTakesTheLargestDesignedPipe) {
  Hole(Keys({{L"mhcode", L"S"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.4"}}));
  Hole(Keys({{L"mhcode", L"L"}, {L"mhfaiflg", L"1"}, {L"mhmidfai", L"0.8"}}));
  auto ids = Spans(Route(L"1"), {20.0}, KeyValueArray{CKeyValue(L"spsecrecname", SizedPipe(L"P", L"0.3"))});
  const int32_t node = static_cast<int32_t>(Stored(ids[0])->GetUpperNodeId());
  const int32_t other = IdOf(store.CreateSpanNoarea(
      node, Node(), Route(L"2"),
      KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"9"), CKeyValue(L"spsecrecname", SizedPipe(L"Q", L"0.6"))}));
  // Marks the node as a dividing one; the comparison with the sibling's pipe is tested under this
  // setting.
  UpperNode(ids[0])->WriteSubAttribute(L"divno", L"1");
  CSpanCale span;
  std::wstring code;
  ASSERT_TRUE(Load(span, ids[0]));
  span.SelectHoleType(0, code);
  EXPECT_EQ(code, L"S");  // the other branch is not designed yet
  Stored(other)->WriteSubAttribute(L"spcalcflg", L"1");
  ASSERT_TRUE(Load(span, ids[0]));
  span.SelectHoleType(0, code);
  EXPECT_EQ(code, L"L");
}

// A manhole shortens the pipes on both sides of it: "mhoutminus" applies to the span that leaves
// it and "mhinminus" to the span that enters it. DefineHole works from the leaving span, so it
// also writes into the stored span upstream.
TEST_F(SpanManholeTest, ReductionsAndTheEndNodesOwnManhole) {
  // With 0 the codes already stored on the nodes are used. The two types are created in the store
  // only, so the catalogue for choosing stays empty.
  Web(L"mholetypeflg", L"0");
  store.CreateManHole(Keys({{L"mhcode", L"M"}, {L"mhinminus", L"0.3"}, {L"mhoutminus", L"0.4"}}));
  store.CreateManHole(Keys({{L"mhcode", L"E"}, {L"mhinminus", L"0.7"}, {L"mhoutminus", L"0.9"}}));
  auto ids = Spans(Route(L"1"), {20.0, 20.0, 20.0}, KeyValueArray{CKeyValue(L"spsecrecname", SizedPipe(L"P", L"0.3"))});
  UpperNode(ids[1])->WriteSubAttribute(L"manholecode", L"M");
  UpperNode(ids[2])->WriteSubAttribute(L"manholecode", L" M ");  // trimmed
  LowerNode(ids[2])->WriteSubAttribute(L"manholecode", L"E");
  // Fixes the in-reduction of the middle span. When the last span is worked later, M's 0.3 must
  // not be written here, and the attribute has to remain absent.
  Stored(ids[1])->WriteSubAttribute(L"spinminusfix", L"1");

  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  EXPECT_EQ(span.DefineHole(true), 1);
  EXPECT_DOUBLE_EQ(span.GetOutMinus(), 0.4);
  // The 0.3 lands in the stored upstream span as soon as DefineHole(true) returns, without a call
  // to SpanCaleUpDate.
  EXPECT_DOUBLE_EQ(Stored(ids[0])->GetSubAttributeDouble(L"spinminus", 0), 0.3);

  // The last span: its upper manhole shortens it at the top, the end node's own manhole at the
  // bottom (not the upper one's 0.3). A fixed in-reduction upstream stays as it was.
  ASSERT_TRUE(Load(span, ids[2]));
  span.DefineHole(true);
  EXPECT_DOUBLE_EQ(span.GetOutMinus(), 0.4);
  EXPECT_DOUBLE_EQ(span.GetInMinus(), 0.7);
  EXPECT_FALSE(Stored(ids[1])->FindSubAttribute(L"spinminus"));

  // Without writeReductions nothing is written.
  ASSERT_TRUE(Load(span, ids[1]));
  // Clears the 0.3 left by the first call, so that a write by DefineHole(false) would show up as a
  // value other than 0.
  Stored(ids[0])->WriteSubAttribute(L"spinminus", L"0");
  span.DefineHole(false);
  EXPECT_DOUBLE_EQ(Stored(ids[0])->GetSubAttributeDouble(L"spinminus", 0), 0.0);
}

TEST_F(SpanManholeTest, BlankZeroAndUnknownManholeCodes) {
  auto ids = Spans(Route(L"1"), {20.0});
  struct Case { const wchar_t* code; const wchar_t* message; };
  // (The sink drops an exact repeat of the last text, so the two notices are not neighbours.)
  for (const Case& c : {Case{L"", L"Notice:The manhole code is zero or blank."},
                        Case{L"X", L"Warning message:Failed to get data manhole record. (No manhole record carries the code \"X\".)"},
                        Case{L" 0 ", L"Notice:The manhole code is zero or blank."}}) {
    UpperNode(ids[0])->WriteSubAttribute(L"manholecode", c.code);
    pane.shownTexts.clear();
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    // The -1 start values show whether an output was touched: when no record is found the call
    // returns 0 and leaves the in-reduction as the caller set it.
    double in = -1, outMinus = -1;
    EXPECT_EQ(span.GetMholeDat(&in, &outMinus), 0);
    EXPECT_EQ(in, -1);
    EXPECT_TRUE(Shown(c.message)) << c.code;
  }
}

// With a box section, only the first span of the route gets a manhole at its upper node. For the
// second span even a stored code is dropped, so "OLD" must come back as an empty code.
TEST_F(SpanManholeTest, BoxContinuingARouteHasNoManholeAtItsTop) {
  // With 1 the type is chosen from the catalogue instead of being read from the node. M carries no
  // limits and is the only entry, so it is what the first span receives.
  Web(L"mholetypeflg", L"1");
  Hole(Keys({{L"mhcode", L"M"}}));
  store.CreateSection(1, KeyValueArray{CKeyValue(L"sekeyword", L"KB")});
  store.CreateCbox(Keys({{L"cbname", L"B"}, {L"cbwidth", L"1.0"}, {L"cbheight", L"1.0"}, {L"cbsectionkey", L"KB"}}));
  auto ids = Spans(Route(L"1"), {20.0, 20.0}, KeyValueArray{CKeyValue(L"spsecrecname", L"B")});
  UpperNode(ids[1])->WriteSubAttribute(L"manholecode", L"OLD");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  span.DefineHole(true);
  EXPECT_EQ(span.GetMholeCode(), L"");
  ASSERT_TRUE(Load(span, ids[0]));  // the first span of the route does get one
  span.DefineHole(true);
  EXPECT_EQ(span.GetMholeCode(), L"M");
}

// Adds one span with known levels at both ends. The upper end takes its ground levels from the
// span (10.0 new, 9.5 old), the lower end from its node (9.0 new, 8.8 old). The two manholes have
// different sand pits, 0.1 and 0.2, so a mix-up between the ends changes the result.
class SpanDepthTest : public SpanManholeTest {
 protected:
  void SetUp() override {
    SpanManholeTest::SetUp();
    store.CreateManHole(Keys({{L"mhcode", L"M"}, {L"mhsandpit", L"0.1"}}));
    store.CreateManHole(Keys({{L"mhcode", L"E"}, {L"mhsandpit", L"0.2"}}));
    ids = Spans(Route(L"1"), {20.0}, KeyValueArray{CKeyValue(L"newgl", L"10.0"), CKeyValue(L"oldgl", L"9.5"),
                                                    CKeyValue(L"uppercentinv", L"8.0"), CKeyValue(L"lowercentinv", L"7.5")});
    UpperNode(ids[0])->WriteSubAttribute(L"manholecode", L"M");
    LowerNode(ids[0])->WriteSubAttribute(L"manholecode", L"E");
    LowerNode(ids[0])->WriteSubAttribute(L"ndnewgl", L"9.0");
    LowerNode(ids[0])->WriteSubAttribute(L"ndoldgl", L"8.8");
    // Turns the depth calculation on; the first depth test later sets 0 to see that no depth is
    // stored.
    Web(L"mholedepthflg", L"1");
  }
  std::vector<int32_t> ids;
};

TEST_F(SpanDepthTest, DepthsFromGroundInvertAndSandPits) {
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  // DBL_MAX stands for no inflow invert: the lower of the argument and the span's own invert
  // counts, so the span's 8.0 is used. The new depth at the top is 2.1, the old one 1.6.
  EXPECT_EQ(span.calcHoleDepth(DBL_MAX), 1);
  EXPECT_NEAR(span.GetMholeDepth(), 10.0 - 8.0 + 0.1, 1e-12);
  EXPECT_NEAR(span.GetOldMholeDepth(), 9.5 - 8.0 + 0.1, 1e-12);
  // The end node's depth takes its own sand pit (0.2), not the upper manhole's.
  EXPECT_NEAR(span.GetMholeLowDepth(), 9.0 - 7.5 + 0.2, 1e-12);
  EXPECT_NEAR(span.GetOldMholeDepthLow(), 8.8 - 7.5 + 0.2, 1e-12);
  // A lower inflow invert deepens the upper manhole.
  span.calcHoleDepth(7.9);
  // The inflow at 7.9 lies below the span's 8.0 and replaces it, giving 2.2 instead of 2.1.
  EXPECT_NEAR(span.GetMholeDepth(), 10.0 - 7.9 + 0.1, 1e-12);

  Web(L"mholedepthflg", L"0");
  ASSERT_TRUE(Load(span, ids[0]));
  span.calcHoleDepth(7.0);
  // Tests for absence of the key, not for a value of 0. It relies on the earlier part never having
  // called SpanCaleUpDate, so no depth from there is in the store.
  EXPECT_FALSE(UpperNode(ids[0])->FindSubAttribute(L"mholedepth"));
  span.SpanCaleUpDate();
  EXPECT_FALSE(UpperNode(ids[0])->FindSubAttribute(L"mholedepth"));
}

// The span alone needs 10.0 - 8.0 + 0.1 = 2.1. A depth already stored on the node is respected
// only when the sibling has been calculated: 3.0 is then kept and 1.0 is raised to 2.1. If the
// sibling is not done, the stored 3.0 is ignored and 2.1 stands.
TEST_F(SpanDepthTest, DividingNodeKeepsTheDeeperDepth) {
  const int32_t node = static_cast<int32_t>(Stored(ids[0])->GetUpperNodeId());
  const int32_t other = IdOf(store.CreateSpanNoarea(node, Node(), Route(L"2"),
                                                    KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"9")}));
  UpperNode(ids[0])->WriteSubAttribute(L"divno", L"1");
  struct Case { const wchar_t* stored; bool siblingDone; double want; };
  for (const Case& c : {Case{L"3.0", true, 3.0}, Case{L"1.0", true, 2.1}, Case{L"3.0", false, 2.1}}) {
    UpperNode(ids[0])->WriteSubAttribute(L"mholedepth", c.stored);
    Stored(other)->WriteSubAttribute(L"spcalcflg", c.siblingDone ? L"1" : L"0");
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    span.calcHoleDepth(DBL_MAX);
    EXPECT_NEAR(span.GetMholeDepth(), c.want, 1e-12) << c.stored << " " << c.siblingDone;
  }
}

// Both spans have the same "spslant", so the step in the shared manhole must come out equal
// whether it is asked for from the span below or from the span above.
TEST_F(SpanManholeTest, StepInTheManhole) {
  store.CreateManHole(Keys({{L"mhcode", L"M"}, {L"mhheight", L"0.9"}}));
  auto ids = Spans(Route(L"1"), {20.0, 20.0}, KeyValueArray{CKeyValue(L"spslant", L"5")});
  UpperNode(ids[1])->WriteSubAttribute(L"manholecode", L"M");
  // s = 0.005, H = 0.9: s H = 0.0045 at "steppos" 2. Rounded up it is 0.005; half up 0.005 and
  // with 0.4999 added 0.004, which pins the unrounded step at 0.0045; cut 0.004.
  struct Case { const wchar_t* stepPos; const wchar_t* roundUp; const wchar_t* way; double g; double want; };
  for (const Case& c : {Case{L"2", L"1", L"2", 0.0, 0.005}, Case{L"2", L"0", L"0", 0.0, 0.005},
                        Case{L"2", L"0", L"3", 0.0, 0.004}, Case{L"2", L"0", L"2", 0.0, 0.004},
                        Case{L"1", L"0", L"2", 0.003, 0.003},  // (s + g) H / 2 = 0.0036
                        Case{L"3", L"0", L"0", 0.003, 0.003},  // g H = 0.0027
                        Case{L"0", L"1", L"0", 0.003, 0.0}, Case{L"3", L"0", L"0", -0.05, 0.0}}) {
    // "steppos" picks the formula, and 0 means no step even with rounding up turned on.
    // "steproundupflg" 1 overrides "seinvway", as the first row shows: way 2 would cut 0.0045 to
    // 0.004, but 0.005 is expected. In the last row g H is -0.045, and a negative step is held at
    // 0.
    Web(L"steppos", c.stepPos);
    Web(L"steproundupflg", c.roundUp);
    Web(L"seinvway", c.way);
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[1]));
    EXPECT_NEAR(span.getDropInHole(c.g, 1), c.want, 1e-12) << c.stepPos << c.roundUp << c.way << " " << c.g;
    // The same step seen from the span above, in the manhole at its lower end.
    ASSERT_TRUE(Load(span, ids[0]));
    EXPECT_NEAR(span.getDropInHoleLower(c.g, 1), c.want, 1e-12);
  }
  CSpanCale last;
  ASSERT_TRUE(Load(last, ids[1]));
  EXPECT_EQ(last.getDropInHoleLower(0.003, 1), 0.0);  // no span below
}

TEST_F(SpanManholeTest, ChecksOfFixedDepthsAndOutflowLevels) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {20.0}, KeyValueArray{CKeyValue(L"newgl", L"10.0"), CKeyValue(L"uppercentinv", L"8.0"),
                                                CKeyValue(L"lowercentinv", L"7.5")});
  LowerNode(ids[0])->WriteSubAttribute(L"ndnewgl", L"9.0");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  EXPECT_EQ(span.afterchk(), 0);
  // With no fixed depth and no outflow record there is nothing to compare, so the check must stay
  // silent. The pane is also still empty for the checks that follow.
  EXPECT_TRUE(pane.shownTexts.empty());

  UpperNode(ids[0])->WriteSubAttribute(L"ndfixdepthflg", L"1");
  UpperNode(ids[0])->WriteSubAttribute(L"mholedepth", L"2.0");  // exactly to the invert: fine
  LowerNode(ids[0])->WriteSubAttribute(L"ndfixdepthflg", L"1");
  LowerNode(ids[0])->WriteSubAttribute(L"mholedepth", L"1.4");
  // An outflow level of 8.5 is above both inverts of the span (8.0 and 7.5). The area outflow has
  // its flag at 1 and is reported; the fixed outflow has "oqsecdefflg" 0, so its level is not
  // checked.
  store.CreateAreaOutq(route, Keys({{L"aospannum", L"1"}, {L"aosecdefflg", L"1"}, {L"aoinv", L"8.5"}}));
  store.CreateOutq(route, Keys({{L"oqspannum", L"1"}, {L"oqsecdefflg", L"0"}, {L"oqinv", L"8.5"}}));
  ASSERT_TRUE(Load(span, ids[0]));
  span.afterchk();
  EXPECT_FALSE(Shown(L"Upstream level were set"));
  EXPECT_TRUE(Shown(L"Warning message:Downstream level were set to the position deeper than depth of manhole."));
  EXPECT_TRUE(Shown(L"lower elevation than outflow elevation to outside district."));
  EXPECT_FALSE(Shown(L"fixed outflow"));

  UpperNode(ids[0])->WriteSubAttribute(L"mholedepth", L"1.9");
  store.CreateOutq(route, Keys({{L"oqspannum", L"1"}, {L"oqsecdefflg", L"1"}, {L"oqinv", L"8.5"}}));
  // Drops the earlier texts, so the upstream and fixed outflow messages found below must come from
  // this run.
  pane.shownTexts.clear();
  ASSERT_TRUE(Load(span, ids[0]));
  span.afterchk();
  EXPECT_TRUE(Shown(L"Warning message:Upstream level were set to the position deeper than depth of manhole."));
  EXPECT_TRUE(Shown(L"lower elevation than fixed outflow elevation to outside district."));
}

// ---- construction band texts ----

class SpanConstructionTest : public SpanManholeTest {
 protected:
  void SetUp() override {
    SpanManholeTest::SetUp();
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* figure = store.GetCalcfigObjectOriginal(figures.front());
    // Depths and covers are rounded half up to two decimals before they are compared with the
    // tables, so 2.015 becomes 2.02 and a cover of 1.204 becomes 1.20.
    figure->WriteSubAttribute(L"cfpdepthfig", L"2");
    figure->WriteSubAttribute(L"cfpdepthmode", L"0");
    figure->WriteSubAttribute(L"cfcoverfig", L"2");
    figure->WriteSubAttribute(L"cfcovermode", L"0");
    route = Route(L"1");
    // No section: the excavation depth is ground - invert. Upper end 10.0 - 8.0 = 2.0.
    ids = Spans(route, {20.0}, KeyValueArray{CKeyValue(L"oldgl", L"10.0"), CKeyValue(L"uppercentinv", L"8.0")});
    LowerNode(ids[0])->WriteSubAttribute(L"ndoldgl", L"9.5");
    // The four numbers used when no table row fits. They differ from each other and from the rows'
    // numbers, so a result shows which fallback was taken.
    Web(L"wbretainmax", L"99");
    Web(L"wbtimbermax", L"98");
    Web(L"wbfounsecmax", L"97");
    Web(L"wbfouncovmax", L"96");
    // Thresholds out of order: the smallest threshold not below the depth wins.
    for (auto [depth, number] : {std::pair{L"3.0", L"30"}, {L"1.5", L"15"}, {L"2.0", L"20"}}) {
      store.CreateRetainauto(web, Keys({{L"radepth", depth}, {L"ratxnum", number}}));
    }
    for (auto [depth, number] : {std::pair{L"2.02", L"2"}, {L"2.01", L"1"}}) {
      store.CreateTimberauto(web, Keys({{L"tadepth", depth}, {L"tatxnum", number}}));
    }
  }
  // Changes the stored span only, so it has to come before Load. The lower end's depth is then 9.5
  // minus this level.
  void LowerInvert(const wchar_t* level) { Stored(ids[0])->WriteSubAttribute(L"lowercentinv", level); }
  // Looks up the record by the id that the Define methods and SetFoundNo return, to read what was
  // really stored.
  const CDrawbelttx* Band(int32_t id) { return store.GetDrawbelttxObjectOriginal(id); }

  int32_t route = 0;
  std::vector<int32_t> ids;
};

// The walls use the mean of the end depths in mode 0 and the largest in mode 1. For 7.48 the lower
// depth is 2.02 and the mean 2.01; that is just over the 2.0 threshold, so the next row, 3.0,
// applies. A depth equal to a threshold still belongs to that row.
TEST_F(SpanConstructionTest, RetainingWallByMeanOrLargestDepth) {
  struct Case { const wchar_t* lowerInv; const wchar_t* mode; int32_t want; };
  // Lower end depth 9.5 - lowerInv; the upper end's is 2.0.
  for (const Case& c : {Case{L"7.5", L"0", 20},    // mean 2.0: the 2.0 row
                        Case{L"7.48", L"0", 30},   // mean 2.01: the 3.0 row
                        Case{L"7.48", L"1", 30},   // largest 2.02
                        Case{L"7.0", L"0", 30},    // mean 2.25
                        Case{L"5.0", L"0", 99}}) {  // 3.25 is above every row: the web's number
    LowerInvert(c.lowerInv);
    Web(L"wbretainmode", c.mode);
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[0]));
    const int32_t id = span.DefineRetain();
    // An id of 0 would mean that no band text was made, and the lookup after it needs a real one.
    ASSERT_NE(id, 0);
    EXPECT_EQ(Band(id)->GetSubAttributeInt(L"dbttxnum", 0), c.want) << c.lowerInv << " " << c.mode;
  }
}

// "order" counts on across the kinds of text, 1 to 3 here, while "dbttype" tells them apart: 2 for
// walls, 3 for timbering, 4 for foundations. The distance is kept as text with 13 decimals, so the
// comparison is on the exact string.
TEST_F(SpanConstructionTest, BandTextRecords) {
  LowerInvert(L"7.5");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  const int32_t first = span.DefineRetain();
  const int32_t second = span.DefineTimber();
  const int32_t third = span.SetFoundNo(7);
  ASSERT_NE(first, 0);
  const CDrawbelttx* band = Band(first);
  EXPECT_EQ(band->GetSubAttribute(L"order"), L"1");
  EXPECT_EQ(band->GetSubAttribute(L"dbttype"), L"2");
  EXPECT_EQ(band->GetSubAttribute(L"dbtspanid"), std::to_wstring(ids[0]));
  EXPECT_EQ(band->GetSubAttribute(L"dbtdist"), L"0.0000000000000");
  EXPECT_EQ(band->GetSubAttribute(L"dbttxnum"), L"20");
  EXPECT_EQ(Band(second)->GetSubAttribute(L"order"), L"2");
  EXPECT_EQ(Band(second)->GetSubAttribute(L"dbttype"), L"3");
  EXPECT_EQ(Band(third)->GetSubAttribute(L"order"), L"3");
  EXPECT_EQ(Band(third)->GetSubAttribute(L"dbttype"), L"4");
}

TEST_F(SpanConstructionTest, ChangePointAtTheTopCountsForWallsOnly) {
  // Ends 2.0 and 2.03; a span-based change point at distance 0 adds a third depth of 2.0 for
  // the walls: mean 2.01. Timbering keeps the two ends: mean 2.015, rounded 2.02.
  LowerInvert(L"7.47");
  store.CreateGlChange(route, Keys({{L"glspannum", L"1"}, {L"glindist", L"0"}, {L"gltype", L"1"}}));
  // Adds rows at 2.01 and 2.02 to those from SetUp, because with 2.0 and 3.0 alone both means
  // would end at 30. Now a mean of 2.01 gives number 1, and leaving out the change point would
  // give 2.02 and number 2.
  for (auto [depth, number] : {std::pair{L"2.02", L"2"}, {L"2.01", L"1"}}) {
    store.CreateRetainauto(web, Keys({{L"radepth", depth}, {L"ratxnum", number}}));
  }
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  EXPECT_EQ(Band(span.DefineRetain())->GetSubAttributeInt(L"dbttxnum", 0), 1);
  EXPECT_EQ(Band(span.DefineTimber())->GetSubAttributeInt(L"dbttxnum", 0), 2);
}

// Argument 1 looks up the pipe's section key, argument 0 the upper cover. A section key must match
// exactly and the last matching row wins; a cover takes the smallest threshold that is not below
// it, whatever the row order.
TEST_F(SpanConstructionTest, FoundationBySectionOrCover) {
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"KP")});
  store.CreatePipe(Keys({{L"pename", L"P"}, {L"pedia", L"0.3"}, {L"pesectionkey", L"KP"}}));
  Stored(ids[0])->WriteSubAttribute(L"spsecrecname", L"P");
  Stored(ids[0])->WriteSubAttribute(L"uppercentcover", L"1.204");
  store.CreateFounsecauto(web, Keys({{L"fsasec", L"KP"}, {L"fsatxnum", L"5"}}));
  store.CreateFounsecauto(web, Keys({{L"fsasec", L"KQ"}, {L"fsatxnum", L"6"}}));
  store.CreateFounsecauto(web, Keys({{L"fsasec", L"KP"}, {L"fsatxnum", L"8"}}));
  store.CreateFouncovauto(web, Keys({{L"fcacover", L"1.5"}, {L"fcatxnum", L"15"}}));
  store.CreateFouncovauto(web, Keys({{L"fcacover", L"1.2"}, {L"fcatxnum", L"12"}}));
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  EXPECT_EQ(Band(span.DefineFoundation(1))->GetSubAttributeInt(L"dbttxnum", 0), 8);  // the later row
  EXPECT_EQ(Band(span.DefineFoundation(0))->GetSubAttributeInt(L"dbttxnum", 0), 12);  // 1.204 rounds to 1.2
  // Acts on the loaded span, so no reload is needed. 1.206 rounds to 1.21, which is past the 1.2
  // row and falls to the 1.5 row.
  span.SetUpCentCover(1.206);
  EXPECT_EQ(Band(span.DefineFoundation(0))->GetSubAttributeInt(L"dbttxnum", 0), 15);
  span.SetUpCentCover(1.6);
  // 1.6 is above both cover rows, so the number from "wbfouncovmax" is used.
  EXPECT_EQ(Band(span.DefineFoundation(0))->GetSubAttributeInt(L"dbttxnum", 0), 96);
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"KZ")});
  store.CreatePipe(Keys({{L"pename", L"Z"}, {L"pedia", L"0.3"}, {L"pesectionkey", L"KZ"}}));
  span.SetSectionData(L"Z");
  EXPECT_EQ(Band(span.DefineFoundation(1))->GetSubAttributeInt(L"dbttxnum", 0), 97);  // no row for KZ
}

}  // namespace
}  // namespace dw::test
