// The editing engine's tallies of a span: areas, households and mountain areas converted to the
// base coefficients of its method, the inflow time raised by mountain inflows, and the
// cumulative area sets.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

// Checks how a span's areas, households and mountain inflows are scaled to its method's base:
// amount times its own coefficient, divided by the base one. SetUp stores the coefficient sets,
// the methods and one area set, and then initialises "common", which SpanCaleInit needs before the
// span can be asked for results. Derived fixtures change only the web's disposal type, which
// decides the parts that are counted. Failed conversions return false and leave their reason in
// the message pane.
class EditingTalliesTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    // Set 1 is the methods' base: 0.5 sanitary, 0.5 storm; set 2 is the areas' own.
    Ratios(1)->WriteSubAttribute(L"rtsewageratio", L"0.5");
    Ratios(1)->WriteSubAttribute(L"rtrainratio", L"0.5");
    // The coefficients differ so that a wrong pick shows: the 2.0 area gives 2.4 with 0.6 but
    // would give 2.8 with 0.7.
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtsewageratio", L"0.6"),
                                       CKeyValue(L"rtpopularatio", L"0.7"), CKeyValue(L"rtrainratio", L"0.9"),
                                       CKeyValue(L"rtmanratio", L"3")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR"), CKeyValue(L"qrratiosetnum", L"1"),
                                         CKeyValue(L"qrtimein", L"7")});
    // The combined method holds no coefficients here; it refers by name to SV1 and to the QR
    // method created just above.
    store.CreateCombi(KeyValueArray{CKeyValue(L"csname", L"CB"), CKeyValue(L"cssvname", L"SV1"),
                                    CKeyValue(L"csqrname", L"QR")});
    Area(spansA[0], L"2.0", L"2", L"4", L"1");
    ASSERT_TRUE(common.InitCommon(&store, web));
    ASSERT_TRUE(common.InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr));
  }
  // Returns the stored record itself, so a test can change a coefficient after InitCommon and the
  // next conversion works with it.
  CRaitoSet* Ratios(int32_t number) {
    return store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(number)));
  }
  // The span's own area set (every span has one) with an area, coefficient set and households.
  void Area(int32_t spanId, const wchar_t* area, const wchar_t* set, const wchar_t* houser, const wchar_t* housel) {
    // Overwrites the first existing set and adds none, so a repeated call replaces the earlier
    // figures.
    RecordPtrList<CAreaSet> sets;
    ASSERT_TRUE(store.GetAreaSetObjectList(spanId, sets));
    CAreaSet* s = sets.front();
    s->WriteSubAttribute(L"asarea", area);
    s->WriteSubAttribute(L"asratiosetnum", set);
    s->WriteSubAttribute(L"ashouser", houser);
    s->WriteSubAttribute(L"ashousel", housel);
  }
  // Calls add up: each one leaves another inflow of area 3.0 on the route's first span.
  // InitMountInq comes after the record is created so that it loads with the new inflow in the
  // store.
  void Mountain(double slant, double length) {
    store.CreateMountInq(routeA, KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtarea", L"3.0"),
                                               CKeyValue(L"mtrainratio", L"0.4"), CKeyValue(L"mtlength", Text(length)),
                                               CKeyValue(L"mtslant", Text(slant)), CKeyValue(L"mtlateratio", L"0.4")});
    ASSERT_GE(common.InitMountInq(), 1);
  }
  // Searches the texts shown since the pane was last cleared, and a part of a line is enough.
  bool Shown(const wchar_t* text) const {
    for (const std::wstring& line : pane.shownTexts)
      if (line.find(text) != std::wstring::npos) return true;
    return false;
  }
  CEnglishScope english;
  // Must stay declared before "scope", which is constructed from it; members are built in
  // declaration order and destroyed in reverse.
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimCommon common;
  CSpanCaleEx span;
};

TEST_F(EditingTalliesTest, SanitaryWebConvertsToTheSewageBase) {
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  EXPECT_DOUBLE_EQ(span.GetAreaAll(), 2.0);
  EXPECT_DOUBLE_EQ(span.getHouse(), 5.0);
  // Starting at -1 tells a result written as 0 from one left untouched.
  double storm = -1, sanitary = -1, households = -1;
  ASSERT_TRUE(span.convertAreaSet(&storm, &sanitary));
  EXPECT_NEAR(sanitary, 2.0 * 0.6 / 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(storm, 0.0);
  ASSERT_TRUE(span.convertHouseSet(&households));  // only agricultural webs count households
  EXPECT_DOUBLE_EQ(households, 0.0);
  double mountain = -1;
  EXPECT_FALSE(span.convertMountSet(&mountain));  // no storm part to convert to
  EXPECT_TRUE(Shown(L"Flow calculation method is illegal."));
  double seconds = 0;
  ASSERT_TRUE(span.getFinTime(&seconds));  // the sewage method's ten minutes
  EXPECT_DOUBLE_EQ(seconds, 600.0);
}

// Each row sets both the base and the area's set number, so only one of them is wrong at a time.
// SpanCaleInit still succeeds with such data, and the fault surfaces in the conversion.
TEST_F(EditingTalliesTest, ConversionsThatStop) {
  struct Case {
    const char* what;
    const wchar_t* sewageBase;
    const wchar_t* areaSet;
    const wchar_t* message;
  };
  const Case cases[] = {
      {"a base of 0", L"0", L"2", L"The coefficient of basis is set as '0'."},
      {"an unknown coefficient set", L"0.5", L"7", L"Failed to get Coefficient set number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the message of the first row could satisfy the check of the second.
    pane.shownTexts.clear();
    Ratios(1)->WriteSubAttribute(L"rtsewageratio", c.sewageBase);
    Area(spansA[0], L"2.0", c.areaSet, L"0", L"0");
    ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
    double storm = 0, sanitary = 0;
    EXPECT_FALSE(span.convertAreaSet(&storm, &sanitary));
    EXPECT_TRUE(Shown(c.message));
  }
}

class EditingStormTalliesTest : public EditingTalliesTest {
 protected:
  // Set in the constructor because that runs before SetUp, so the type is in place before the
  // store is filled.
  EditingStormTalliesTest() { disposalType = 2; }
};

TEST_F(EditingStormTalliesTest, StormWebNeedsNoSewageBase) {
  Ratios(1)->WriteSubAttribute(L"rtsewageratio", L"0");  // would stop a sanitary conversion
  Stored(spansA[0])->WriteSubAttribute(L"calcstylename", L"QR");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  double storm = 0, sanitary = -1;
  ASSERT_TRUE(span.convertAreaSet(&storm, &sanitary));
  EXPECT_NEAR(storm, 2.0 * 0.9 / 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(sanitary, 0.0);
  // An empty pane shows that the zero sewage base was not even reported.
  EXPECT_TRUE(pane.shownTexts.empty());
}

// The inflow time is the larger of the method's own time and the slowest mountain arrival, not
// their sum. With arrivals of 165 s and 1419 s against 420 s, the result is 1419 s.
TEST_F(EditingStormTalliesTest, MountainInflowRaisesTheInflowTime) {
  Stored(spansA[0])->WriteSubAttribute(L"calcstylename", L"QR");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  double seconds = 0;
  ASSERT_TRUE(span.getFinTime(&seconds));
  EXPECT_DOUBLE_EQ(seconds, 420.0);  // no mountain inflow: the method's seven minutes

  Mountain(0.01, 1.0);  // arrives in 165 s: the method's time stands
  ASSERT_TRUE(span.getFinTime(&seconds));
  EXPECT_DOUBLE_EQ(seconds, 420.0);
  Mountain(0.01, 100.0);  // arrives in 1419 s
  ASSERT_TRUE(span.getFinTime(&seconds));
  // The value agrees with Kerby's formula: (2/3 × 3.28 × 100 × 0.4 / √0.01)^0.467 is about 23.65
  // minutes, or 1419 s.
  EXPECT_NEAR(seconds, 1419.0305107, 1e-6);
  EXPECT_DOUBLE_EQ(span.GetMtAreaAll(), 6.0);
  double mountain = 0;
  ASSERT_TRUE(span.convertMountSet(&mountain));
  // Each inflow is weighted by its own runoff coefficient: two times 0.4 × 3.0 is 2.4, and over
  // the storm base of 0.5 that makes 4.8.
  EXPECT_NEAR(mountain, 2 * 0.4 * 3.0 / 0.5, 1e-12);

  // A slope of 0 gives no arrival time, and this one inflow fails the whole call although the two
  // earlier ones are valid.
  Mountain(0.0, 10.0);
  EXPECT_FALSE(span.getFinTime(&seconds));
  EXPECT_TRUE(Shown(L"Inflow data from the mountains, the gradient value is invalid."));
}

class EditingCombinedTalliesTest : public EditingTalliesTest {
 protected:
  EditingCombinedTalliesTest() { disposalType = 3; }
};

TEST_F(EditingCombinedTalliesTest, CombinedMethodConvertsBothParts) {
  Stored(spansA[0])->WriteSubAttribute(L"calcstylename", L"CB");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  double storm = 0, sanitary = 0;
  ASSERT_TRUE(span.convertAreaSet(&storm, &sanitary));
  EXPECT_NEAR(sanitary, 2.0 * 0.6 / 0.5, 1e-12);  // the per-area sewage part's coefficient
  EXPECT_NEAR(storm, 2.0 * 0.9 / 0.5, 1e-12);
}

class EditingRuralTalliesTest : public EditingTalliesTest {
 protected:
  EditingRuralTalliesTest() { disposalType = 1; }
};

TEST_F(EditingRuralTalliesTest, HouseholdsAndCumulativeAreaSets) {
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  double households = 0;
  ASSERT_TRUE(span.convertHouseSet(&households));
  // Both household counts go in together: (4 + 1) × 3 / 0.5 = 30.
  EXPECT_NEAR(households, 5.0 * 3 / 0.5, 1e-12);

  // The route's first span starts its cumulative sets from its own area sets, afresh each time.
  ASSERT_TRUE(span.AreaTInit());
  ASSERT_TRUE(span.AreaTInit());
  // Fetched after the last AreaTInit on this span, since that call rebuilds the records these
  // pointers refer to. A single entry shows that the second call did not append.
  RecordPtrList<CAreatset> first;
  ASSERT_TRUE(store.GetAreatsetObjectList(spansA[0], first));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front()->GetSubAttribute(L"atarea"), L"2.0");

  // A later span starts empty unless the web says every span does; then it adds the upper
  // span's sets into its own by coefficient set.
  Area(spansA[1], L"1.5", L"2", L"1", L"0");
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[1]));
  ASSERT_TRUE(span.AreaTInit());
  RecordPtrList<CAreatset> mine;
  span.GetAreaTSet(mine);
  EXPECT_TRUE(mine.empty());
  // Written after SpanCaleInit and still effective, because AreaTInit looks at the web's flag when
  // it runs.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbareasetflg", L"1");
  ASSERT_TRUE(span.AreaTInit());
  const CAreatset* other = store.CreateAreatset(spansA[2], KeyValueArray{CKeyValue(L"atarea", L"0.25"),
                                                                        CKeyValue(L"athouser", L"1"),
                                                                        CKeyValue(L"atratiosetnum", L"3")});
  // The first span's set is passed twice to show that matching numbers accumulate: 1.5 + 2.0 + 2.0
  // = 5.5. Number 3 has no match in the span's own list, so it becomes a new entry at the end.
  ASSERT_TRUE(span.addAreaSetT({first.front(), const_cast<CAreatset*>(other), first.front()}));
  span.GetAreaTSet(mine);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_NEAR(Attr(mine.front(), L"atarea"), 1.5 + 2.0 + 2.0, 1e-12);  // twice set 2, into one
  EXPECT_NEAR(Attr(mine.front(), L"athouser"), 1 + 4 + 4, 1e-12);
  EXPECT_EQ(mine.back()->GetSubAttribute(L"atratiosetnum"), L"3");
  EXPECT_EQ(mine.back()->GetSubAttribute(L"atarea"), L"0.25");
  // Read back through the store to show that the merged sets are saved there, not just held by the
  // span object.
  RecordPtrList<CAreatset> stored;
  ASSERT_TRUE(store.GetAreatsetObjectList(spansA[1], stored));
  EXPECT_EQ(stored.size(), 2u);
}

}  // namespace
}  // namespace dw::test
