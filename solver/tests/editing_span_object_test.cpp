// The editing engine's span object: binding a span, its section figures, its attribute access
// straight into the store, and the span's flow calculation method.
#include <gtest/gtest.h>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {
namespace {

// Binds one CSpanCaleEx to stored spans with SpanCaleInit and compares its answers with the store.
// The engine is tied to the store first, since binding takes it as an argument. Section and
// calculation method are looked up when a span is bound, so the tests write those attributes and
// then bind, often moving the same object from span to span. Levels, offsets and velocities are
// instead followed as they change in the store, without binding again.
class EditingSpanObjectTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    ASSERT_TRUE(common.InitCommon(&store, web));
  }
  CProSimCommon common;
  // Declared after common, so it is destroyed before the engine it was bound with.
  CSpanCaleEx span;
};

TEST_F(EditingSpanObjectTest, SetUpNeedsSectionMethodAndAreaSet) {
  // No section code: binds without a calculator, and never reports a fixed section.
  Stored(spansA[0])->WriteSubAttribute(L"secrecfixflg", L"1");
  // Binding copies this value into splastvetype, which is checked below.
  Stored(spansA[0])->WriteSubAttribute(L"spveloctype", L"2");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  EXPECT_FALSE(span.IsSectionSet());
  // Binding without a section also turns the stored flag from 1 back to 0, and a later attempt to
  // set it has no effect.
  EXPECT_EQ(span.GetSecRecFixFlg(), 0);
  EXPECT_EQ(Stored(spansA[0])->GetSubAttribute(L"secrecfixflg"), L"0");
  EXPECT_EQ(Stored(spansA[0])->GetSubAttribute(L"splastvetype"), L"2");
  span.SetSecRecFixFlg(1);
  EXPECT_EQ(Stored(spansA[0])->GetSubAttribute(L"secrecfixflg"), L"0");

  struct Case {
    const char* what;
    int32_t spanId;
    const wchar_t* key;
    const wchar_t* value;
    bool binds;
  };
  // Its method is known and a span without a section can bind, as shown above, so the failure
  // comes from the absent area set.
  const int32_t bare = IdOf(store.CreateSpanNoarea(nodesA[3], GroundNode(1.0), routeA,
                                                  KeyValueArray{CKeyValue(L"calcstylename", L"SV1")}));
  // The rows run in order on one store: the second leaves D999 on spansA[1], so D450 has to be
  // written back before that span can bind again.
  const Case cases[] = {
      {"a catalogue section", spansA[1], L"spsecrecname", L"D450", true},
      {"an unknown section", spansA[1], L"spsecrecname", L"D999", false},
      {"an unknown method", spansA[2], L"calcstylename", L"NONE", false},
      {"a runoff range alone", spansA[2], L"calcstylename", L"QL", false},
      {"no area set", bare, L"spno", L"4", false},
  };
  // With this record in place, the QL row fails over the kind of method and not over an unknown
  // name.
  store.CreateQrline(KeyValueArray{CKeyValue(L"qlname", L"QL"), CKeyValue(L"qlratiosetnum", L"1")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stored(c.spanId)->WriteSubAttribute(c.key, c.value);
    EXPECT_EQ(span.SpanCaleInit(&common, c.spanId), c.binds);
  }
  Stored(spansA[1])->WriteSubAttribute(L"spsecrecname", L"D450");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[1]));
  EXPECT_TRUE(span.IsSectionSet());
  EXPECT_EQ(span.GetSectionKind(), L"pipe");
  EXPECT_FALSE(span.SpanCaleInit(&common, 999999));
}

TEST_F(EditingSpanObjectTest, SectionFigures) {
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D270"), CKeyValue(L"pedia", L"0.2701"),
                                 CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"HP")});
  Stored(spansA[0])->WriteSubAttribute(L"spsecrecname", L"D270");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  EXPECT_NEAR(span.getInnerHeight(), 0.2701, 1e-12);
  EXPECT_DOUBLE_EQ(span.getSectDepth(true), 0.301);  // 0.3001 rounds up to the next millimetre
  EXPECT_NEAR(span.getSectDepth(false), 0.3001, 1e-12);
  // 0.27 + 0.03 is a whole number of millimetres; rounding up must not turn a tiny binary excess
  // into 0.301.
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D27"), CKeyValue(L"pedia", L"0.27"),
                                 CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"HP")});
  Stored(spansA[0])->WriteSubAttribute(L"spsecrecname", L"D27");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  EXPECT_DOUBLE_EQ(span.getSectDepth(true), 0.3);  // 0.27 + 0.03 stays
  double outer = 0, top = 0, bottom = 0, base = 0;
  ASSERT_TRUE(span.getSectInfo(&outer, &top, &bottom, &base));
  EXPECT_NEAR(top, 0.03, 1e-12);
  EXPECT_NEAR(span.getSectUnder(false), base + bottom, 1e-12);

  // A pressure pipe always runs at the section's standard velocity.
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"HP"));
  // Written after binding, yet the next calls follow it. While seattib is 1, getVe passes over the
  // stored 0.7 and setVe(0.9) leaves 1.5 in the span; back at 0, the 0.9 is kept.
  section->WriteSubAttribute(L"seattib", L"1");
  section->WriteSubAttribute(L"sestdv", L"1.5");
  Stored(spansA[0])->WriteSubAttribute(L"spve", L"0.7");
  EXPECT_DOUBLE_EQ(span.getVe(), 1.5);
  span.setVe(0.9);
  EXPECT_DOUBLE_EQ(span.GetSpVe(), 1.5);
  section->WriteSubAttribute(L"seattib", L"0");
  span.setVe(0.9);
  EXPECT_DOUBLE_EQ(span.getVe(), 0.9);
}

TEST_F(EditingSpanObjectTest, ValuesLiveInTheStore) {
  CSpan* stored = Stored(spansA[2]);
  stored->WriteSubAttribute(L"spinminus", L"0.5");
  stored->WriteSubAttribute(L"spoutminus", L"0.25");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[2]));
  span.SetSlant(12.5);
  EXPECT_EQ(stored->GetSubAttribute(L"spslant"), L"12.5000000000000");
  // The slant is in per mille: 12.5 / 1000 = 0.0125.
  EXPECT_DOUBLE_EQ(span.getGradient(), 0.0125);
  // Written past the bound object, which still returns the new level, so it does not answer from a
  // copy made at binding.
  stored->WriteSubAttribute(L"uppercentinv", L"7.25");
  EXPECT_DOUBLE_EQ(span.GetUpperCentInv(), 7.25);
  EXPECT_DOUBLE_EQ(span.GetQu(), 0.0);  // missing reads as 0

  EXPECT_DOUBLE_EQ(span.getCSpanLen(), 20.0);
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"invpos", L"1");
  // With invpos at 1 both end offsets come off the length: 20.0 - 0.5 - 0.25 = 19.25.
  EXPECT_DOUBLE_EQ(span.getCSpanLen(), 19.25);

  CSpan* lowerSpan = nullptr;
  CNode* lowerNode = nullptr;
  // Sets one of the two pointers and nulls the other: the node found here is cleared by the second
  // call, where the lower span lies on another route.
  span.GetLowerObject(&store, lowerSpan, lowerNode);  // the last span of the web
  EXPECT_EQ(lowerSpan, nullptr);
  EXPECT_EQ(IdOf(lowerNode), nodesA[3]);
  ASSERT_TRUE(span.SpanCaleInit(&common, spansB[1]));  // R-2 flows on into R-1
  span.GetLowerObject(&store, lowerSpan, lowerNode);
  EXPECT_EQ(IdOf(lowerSpan), spansA[1]);
  EXPECT_EQ(lowerNode, nullptr);
}

TEST_F(EditingSpanObjectTest, FlowMethodOfEachSpan) {
  store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR"), CKeyValue(L"qrratiosetnum", L"1"),
                                       CKeyValue(L"qrtimein", L"7")});
  store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR2"), CKeyValue(L"qrratiosetnum", L"1"),
                                       CKeyValue(L"qrtimein", L"9")});
  store.CreateQrexperiment(KeyValueArray{CKeyValue(L"qename", L"QE"), CKeyValue(L"qeratiosetnum", L"1"),
                                         CKeyValue(L"qetimein", L"5")});
  // Areas below 10 are answered by QE, those from 10 upwards by QR2.
  store.CreateQrmulti(KeyValueArray{CKeyValue(L"qmname", L"QM"), CKeyValue(L"qmmaxqrname", L"QR2")});
  store.CreateQrmultidat(KeyValueArray{CKeyValue(L"qmdqrmultiname", L"QM"), CKeyValue(L"qmdarea", L"10"),
                                       CKeyValue(L"qmdqrname", L"QE")});
  store.CreateQrline(KeyValueArray{CKeyValue(L"qlname", L"QL"), CKeyValue(L"qlratiosetnum", L"1")});
  store.CreateCombi(KeyValueArray{CKeyValue(L"csname", L"CL"), CKeyValue(L"cssvname", L"SV1"),
                                  CKeyValue(L"csqrname", L"QL")});

  double minutes = 0.0, ratio = -1.0;
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));  // sewage only
  // Without a runoff part the result is 1 and the time 10.0 minutes; a result of 0 comes with the
  // method's own qrtimein.
  EXPECT_EQ(span.GetCalcStyle().GetQrTimeIn(5.0, &minutes), 1);
  EXPECT_DOUBLE_EQ(minutes, 10.0);
  EXPECT_TRUE(span.GetCalcStyle().GetSvRatioBase(&ratio));
  EXPECT_DOUBLE_EQ(ratio, 0.8);

  Stored(spansA[1])->WriteSubAttribute(L"calcstylename", L"QR");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[1]));
  EXPECT_EQ(span.GetCalcStyle().GetQrTimeIn(5.0, &minutes), 0);
  EXPECT_DOUBLE_EQ(minutes, 7.0);
  EXPECT_FALSE(span.GetCalcStyle().GetSvRatioBase(&ratio));  // runoff only
  // The refusal also overwrites the 0.8 left by the earlier call.
  EXPECT_DOUBLE_EQ(ratio, 0.0);

  // The same object set to a span of the multi-area method answers from its ranges alone.
  Stored(spansA[2])->WriteSubAttribute(L"calcstylename", L"QM");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[2]));
  EXPECT_EQ(span.GetCalcStyle().GetMainTag(), L"qrmulti");
  EXPECT_EQ(span.GetCalcStyle().GetQrTimeIn(5.0, &minutes), 0);
  EXPECT_DOUBLE_EQ(minutes, 5.0);
  EXPECT_EQ(span.GetCalcStyle().GetQrTimeIn(10.0, &minutes), 0);  // the limit must exceed the area
  EXPECT_DOUBLE_EQ(minutes, 9.0);

  // A combined method whose runoff part is a range-only kind cannot be loaded.
  Stored(spansA[2])->WriteSubAttribute(L"calcstylename", L"CL");
  EXPECT_FALSE(span.SpanCaleInit(&common, spansA[2]));
}

}  // namespace
}  // namespace dw::test
