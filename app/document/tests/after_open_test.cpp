// Completing a project of an older release after it was read: digit settings, route
// connections, covers, coefficient-set comments and the drawing-band attributes.
#include <gtest/gtest.h>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"

namespace dw::doc::test {
namespace {

// Fixture for the step that completes an opened project. The tests build records by hand through
// Add, run m_doc.Files().InitAfterOpen() or InitDrawBeltDefaults() on them, then read the stored
// attributes back as text.
class AfterOpen : public DocOverStore {
 protected:
  // Puts a profile with the given version into the store. Call it before InitAfterOpen, because
  // the derivation of the covers depends on that release.
  void Release(const wchar_t* version) {
    CFileProfile profile;
    profile.SetVersion(version);
    m_store->SetProfileObject(profile);
  }
  // A web with one route of two spans: span 5 (nodes 3-4) flows into span 6 (nodes 4-7).
  void OneRoute(int32_t glmode) {
    Add<CWeb>(*m_store, 1, 0u);
    // The last two arguments of a route are its web and the route it flows into, with 0 for none.
    // Those of a span are its upper node, lower node and route.
    Add<CRoute>(*m_store, 2, 1u, 0u)->WriteSubAttributeInt(L"rtglmode", glmode);
    for (int32_t node : {3, 4, 7}) Add<CNode>(*m_store, node);
    CSpan* upper = Add<CSpan>(*m_store, 5, 3u, 4u, 2u);
    upper->WriteSubAttribute(L"uppercentcover", L"1.2");
    upper->WriteSubAttribute(L"lowercentcover", L"1.5");
    upper->WriteSubAttribute(L"uppercoverfixflg", L"1");
    upper->WriteSubAttribute(L"newgl", L"10.0");
    upper->WriteSubAttribute(L"oldgl", L"9.5");
    CSpan* lower = Add<CSpan>(*m_store, 6, 4u, 7u, 2u);
    // These ground levels also count for the lower end of span 5: the two spans share node 4, and
    // the expected lower covers of span 5 use the levels given here.
    lower->WriteSubAttribute(L"newgl", L"11.0");
    lower->WriteSubAttribute(L"oldgl", L"10.0");
    // The records above carry hand-picked ids up to 7. Moving the current id to 100 keeps ids that
    // the store hands out later clear of them.
    m_store->SetCurrentObjectId(100);
  }
  std::wstring SpanValue(int32_t id, const wchar_t* key) {
    return m_store->GetSpanObjectOriginal(id)->GetSubAttribute(key);
  }
};

TEST_F(AfterOpen, CoversAreDerivedOnlyBeforeRelease16AndOnlyWhereMissing) {
  Release(L"15.2.0");
  OneRoute(0);
  m_store->GetSpanObjectOriginal(6)->WriteSubAttribute(L"upcovernew", L"9.9");
  m_doc.Files().InitAfterOpen();
  // Span 5 on the design ground: the old covers shift by the ground difference at each end.
  EXPECT_EQ(L"1.2000000000000", SpanValue(5, L"upcovernew"));
  // Upper end: the ground differs by 10.0 - 9.5 = 0.5, so 1.2 - 0.5 = 0.7. Lower end, with the
  // levels of span 6: 11.0 - 10.0 = 1.0, so 1.5 - 1.0 = 0.5.
  EXPECT_EQ(L"0.7000000000000", SpanValue(5, L"upcoverold"));
  EXPECT_EQ(L"1.5000000000000", SpanValue(5, L"lowcovernew"));
  EXPECT_EQ(L"0.5000000000000", SpanValue(5, L"lowcoverold"));
  // The old project's single upper fix flag goes to the cover on the new ground, and the one on
  // the old ground starts at 0.
  EXPECT_EQ(L"1", SpanValue(5, L"upcovernewfixflg"));
  EXPECT_EQ(L"0", SpanValue(5, L"upcoveroldfixflg"));
  // Span 6 had one of the eight: it keeps it and gets the other seven.
  EXPECT_EQ(L"9.9", SpanValue(6, L"upcovernew"));
  // The eight are upper and lower, new and old, each with a cover and a fix flag. This checks the
  // presence of the last one, not its value.
  EXPECT_TRUE(m_store->GetSpanObjectOriginal(6)->IsSubAttribute(L"lowcoveroldfixflg"));

  // The second half needs a store without the covers just written, as it expects span 5 to have
  // none and adds the same ids again.
  SetUp();
  Release(L"16.0.0");
  OneRoute(0);
  m_doc.Files().InitAfterOpen();
  EXPECT_FALSE(m_store->GetSpanObjectOriginal(5)->IsSubAttribute(L"upcovernew"));
}

// Release 19.0.0 lies past the limit for covers, so this shows that the other completions don't
// depend on that limit.
TEST_F(AfterOpen, DigitSettingsConnectionsAndComments) {
  Release(L"19.0.0");
  OneRoute(0);
  // A web with two drawing settings: only the first gets the gap digits.
  Add<CWeb>(*m_store, 50, 0u);
  Add<CDrawfig>(*m_store, 51, 50u);
  Add<CDrawfig>(*m_store, 52, 50u);
  // Route 60 flows into route 2; route 61 is already connected under another number.
  Add<CRoute>(*m_store, 60, 1u, 2u);
  Add<CRoute>(*m_store, 61, 1u, 2u)->WriteSubAttribute(L"rtstate", L"1");
  m_store->GetRouteObjectOriginal(61)->WriteSubAttribute(L"connectnum", L"X");
  m_store->GetRouteObjectOriginal(2)->WriteSubAttribute(L"routenum", L"R-2");
  // Coefficient sets A (no comment), B (with one), C (none).
  int32_t id = 70;
  for (const wchar_t* name : {L"A", L"B", L"C"}) {
    CRaitoSet* set = Add<CRaitoSet>(*m_store, id++);
    set->WriteSubAttribute(L"rtcomment", name);
    if (std::wstring(name) == L"B") set->WriteSubAttribute(L"rtscomment", L"own");
  }
  m_store->SetCurrentObjectId(100);
  m_doc.Files().InitAfterOpen();

  IdList ids;
  // The test adds no calculation settings to web 1 and no sheet settings to web 50, yet both
  // lookups must succeed after the pass.
  EXPECT_TRUE(m_store->GetCalcfigIdList(1, ids));
  ids.clear();
  EXPECT_TRUE(m_store->GetSheetfigIdList(50, ids));
  ids.clear();
  ASSERT_TRUE(m_store->GetDrawfigIdList(50, ids));
  // Still the two added above: a web that has drawing settings gets no further one.
  EXPECT_EQ(2u, ids.size());
  EXPECT_EQ(L"3", m_store->GetDrawfigObjectOriginal(51)->GetSubAttribute(L"dfgapfig"));
  EXPECT_FALSE(m_store->GetDrawfigObjectOriginal(52)->IsSubAttribute(L"dfgapfig"));

  EXPECT_EQ(L"1", m_store->GetRouteObjectOriginal(60)->GetSubAttribute(L"rtstate"));
  // The number is copied from the "routenum" of the receiving route 2, and the state of route 60
  // turns to 1 with it.
  EXPECT_EQ(L"R-2", m_store->GetRouteObjectOriginal(60)->GetSubAttribute(L"connectnum"));
  EXPECT_EQ(L"X", m_store->GetRouteObjectOriginal(61)->GetSubAttribute(L"connectnum"));

  // Set 70 takes its own "rtcomment" as the comment. Set 72 stays without one, although its
  // "rtcomment" is filled as well.
  EXPECT_EQ(L"A", m_store->GetRaitoSetObjectOriginal(70)->GetSubAttribute(L"rtscomment"));
  EXPECT_EQ(L"own", m_store->GetRaitoSetObjectOriginal(71)->GetSubAttribute(L"rtscomment"));
  EXPECT_FALSE(m_store->GetRaitoSetObjectOriginal(72)->IsSubAttribute(L"rtscomment"));
  EXPECT_EQ("", m_store->CheckIndexes());
}

// The set and the band both lack the attributes checked below, and a format record is present, so
// it is the missing web that leaves them untouched.
TEST_F(AfterOpen, AProjectWithoutWebsIsLeftAsRead) {
  Add<CRaitoSet>(*m_store, 1)->WriteSubAttribute(L"rtcomment", L"A");
  Add<CDrawbeltdat>(*m_store, 2)->WriteSubAttribute(L"dbdtype", L"4");
  Add<CDrawformdat>(*m_store, 3);
  m_doc.Files().InitAfterOpen();
  EXPECT_FALSE(m_store->GetRaitoSetObjectOriginal(1)->IsSubAttribute(L"rtscomment"));
  EXPECT_FALSE(m_store->GetDrawbeltdatObjectOriginal(2)->IsSubAttribute(L"dbdgcin"));
}

TEST_F(AfterOpen, BandsTakeTheFormatSettingsOfTheirType) {
  CDrawformdat* format = Add<CDrawformdat>(*m_store, 1);
  format->WriteSubAttribute(L"bdslantfig", L"‰");
  format->WriteSubAttribute(L"bdslantmode", L"2");
  format->WriteSubAttribute(L"bdstepfig", L"m");
  format->WriteSubAttribute(L"bdsteptx2", L")");
  format->WriteSubAttribute(L"bdplemgfig", L"m");
  format->WriteSubAttribute(L"bdpdprfrac", L"1");
  struct Band {
    int32_t type;
    int32_t unit;
  };
  // Ids run on from 10 in this order: bands 10 to 16, then the section items 17 (type 9) and 18
  // (type 1).
  const Band bands[] = {{4, 0}, {4, 1}, {22, 0}, {22, 1}, {5, 1}, {9, 0}, {1, 0}};
  int32_t id = 10;
  for (const Band& band : bands) {
    CDrawbeltdat* record = Add<CDrawbeltdat>(*m_store, id);
    record->WriteSubAttributeInt(L"order", id);
    record->WriteSubAttributeInt(L"dbdtype", band.type);
    record->WriteSubAttributeInt(L"dbddtunit", band.unit);
    // A marker text: where it survives, the pass left the unit text of that band alone.
    record->WriteSubAttribute(L"dbdatext1", L"kept");
    ++id;
  }
  for (int32_t type : {9, 1}) {
    CDrawsecinfodat* item = Add<CDrawsecinfodat>(*m_store, id);
    item->WriteSubAttributeInt(L"order", id);
    item->WriteSubAttributeInt(L"dsidtype", type);
    ++id;
  }
  m_doc.Files().InitDrawBeltDefaults();
  auto band = [&](int32_t bandId, const wchar_t* key) {
    return m_store->GetDrawbeltdatObjectOriginal(bandId)->GetSubAttribute(key);
  };
  EXPECT_EQ(L"kept", band(10, L"dbdatext1"));
  // The mode comes from "bdslantmode" even though the unit switch of band 10 is 0; the switch
  // decides about the text alone.
  EXPECT_EQ(L"2", band(10, L"dbdflg1"));
  EXPECT_EQ(L"‰", band(11, L"dbdatext1"));
  EXPECT_EQ(L")", band(12, L"dbdatext1"));
  // Type 22 joins two settings: with the unit on, "m" + ")" gives "m)"; with it off, as in band
  // 12, the closing ")" remains.
  EXPECT_EQ(L"m)", band(13, L"dbdatext1"));
  EXPECT_EQ(L"0", band(14, L"dbdgcin"));
  // Band 14 has its unit switch on, but type 5 takes no text from the format.
  EXPECT_EQ(L"kept", band(14, L"dbdatext1"));
  EXPECT_EQ(L"kept", band(15, L"dbdatext1"));  // a band of type 9 follows its unit switch
  EXPECT_EQ(L"1", band(16, L"dbdrtfraex"));
  const CDrawsecinfodat* pipeLength = m_store->GetDrawsecinfodatObjectOriginal(17);
  EXPECT_EQ(L"m", pipeLength->GetSubAttribute(L"dsidatext1"));  // an item of type 9 always
  const CDrawsecinfodat* pipeDisplay = m_store->GetDrawsecinfodatObjectOriginal(18);
  EXPECT_EQ(L"1", pipeDisplay->GetSubAttribute(L"dsidrtfra"));
  // Band 16 has the "ex" key under its own prefix; a section item of the same type must not get
  // one.
  EXPECT_FALSE(pipeDisplay->IsSubAttribute(L"dsidrtfraex"));

  // Marked now: a second pass changes nothing.
  m_store->GetDrawbeltdatObjectOriginal(10)->WriteSubAttribute(L"dbdflg1", L"changed");
  m_doc.Files().InitDrawBeltDefaults();
  // The first pass wrote "2" here, so a pass that ran again would have replaced "changed".
  EXPECT_EQ(L"changed", band(10, L"dbdflg1"));
}

}  // namespace
}  // namespace dw::doc::test
