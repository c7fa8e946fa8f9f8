// The engine's operations on single designed spans outside the design scan: matching a span's
// levels after an edit, and recording one construction number of every span as a band text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/design/profile_sim.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

// Two routes: the main route's three spans and a branch of two entering its second span.
class SpanBandsTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    Pipe(L"P300", L"0.3", L"0.05");
    mainRoute = Route(L"1");
    branchRoute = Route(L"2");
    const KeyValueArray designed{CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"newgl", L"12.0"),
                                 CKeyValue(L"oldgl", L"12.0"), CKeyValue(L"uppercentinv", L"10.0"),
                                 CKeyValue(L"lowercentinv", L"9.9")};
    main = Spans(mainRoute, {30.0, 30.0, 30.0}, designed);
    branch = Spans(branchRoute, {20.0, 20.0}, designed);
    Stored(branch.back())->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
    store.GetRouteObjectOriginal(branchRoute)->SetConnectId(static_cast<uint32_t>(mainRoute));
    CWeb* w = store.GetWebObjectOriginal(web);
    w->WriteSubAttributeInt(L"wbretainmax", 7);
    w->WriteSubAttributeInt(L"wbtimbermax", 8);
    w->WriteSubAttributeInt(L"wbfounsecmax", 9);
    w->WriteSubAttributeInt(L"wbfouncovmax", 10);
    engine.SetSendMesWnd(&pane);
  }

  int32_t Scan(int32_t type) {
    CUserInterfaceScope scope(ui);
    return engine.BeltStringScan(&store, web, type);
  }
  IdList Bands() {
    IdList ids;
    engine.GetDrawbelttxIDList(ids);
    return ids;
  }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }

  int32_t mainRoute = 0;
  int32_t branchRoute = 0;
  std::vector<int32_t> main;
  std::vector<int32_t> branch;
  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

// Each kind records its own band type and number (without tables, the web's fallback number),
// one per span, the branch's spans before the main route's and each route from its top.
TEST_F(SpanBandsTest, EveryKindRecordsOneBandPerSpan) {
  struct Row {
    int32_t type, bandType, number;
  };
  for (const Row& row : {Row{1, 2, 7}, Row{2, 3, 8}, Row{3, 4, 9}, Row{4, 4, 10}}) {
    SCOPED_TRACE(row.type);
    ASSERT_EQ(Scan(row.type), 1);
    const IdList bands = Bands();
    ASSERT_EQ(bands.size(), 5u);
    std::vector<int32_t> spans;
    for (int32_t id : bands) {
      const CDrawbelttx* band = store.GetDrawbelttxObjectOriginal(id);
      ASSERT_NE(band, nullptr);
      EXPECT_EQ(band->GetSubAttributeInt(L"dbttype", 0), row.bandType);
      EXPECT_EQ(band->GetSubAttributeInt(L"dbttxnum", 0), row.number);
      spans.push_back(band->GetSubAttributeInt(L"dbtspanid", 0));
    }
    EXPECT_EQ(spans, (std::vector<int32_t>{branch[0], branch[1], main[0], main[1], main[2]}));
  }
}

// Another kind picks nothing but still writes every span back.
TEST_F(SpanBandsTest, AnUnknownKindOnlyWritesTheSpans) {
  IdList before;
  store.GetDrawbelttxIdList(web, before);
  ASSERT_EQ(Scan(5), 1);
  EXPECT_TRUE(Bands().empty());
  IdList after;
  store.GetDrawbelttxIdList(web, after);
  EXPECT_EQ(after.size(), before.size());
  for (int32_t id : main) EXPECT_EQ(Stored(id)->GetSubAttribute(L"spcalcflg"), L"1") << id;
}

TEST_F(SpanBandsTest, FailuresAndCancel) {
  // A span without a section stops the scan; the spans before it keep their bands.
  Stored(main[1])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_EQ(Scan(1), 0);
  EXPECT_TRUE(Said(L"Failed to update the data span.")) << pane.shownTexts.size();
  EXPECT_EQ(Bands().size(), 3u);
  Stored(main[1])->WriteSubAttribute(L"spsecrecname", L"P300");

  pane.shownTexts.clear();
  ui.cancelAtPosition = 2;
  EXPECT_EQ(Scan(1), 0);
  EXPECT_TRUE(Said(L"Calculation is aborted by user."));
  EXPECT_EQ(Bands().size(), 2u);
  ui.cancelAtPosition = -1;

  pane.shownTexts.clear();
  const int32_t empty = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"V")}));
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(engine.BeltStringScan(&store, empty, 1), 0);
  EXPECT_TRUE(Said(L"Failed to get the route data."));
}

// The engine hands the edited span to the span state's matching rule, which writes it back.
TEST_F(SpanBandsTest, MatchingAnEditedSpan) {
  CSpan* s = Stored(main[0]);
  s->WriteSubAttribute(L"spslant", L"4");
  EXPECT_EQ(engine.MatchSpanHeight(&store, main[0], CSpanCale::EDIT_SLANT, 0), 1);
  EXPECT_NEAR(Stored(main[0])->GetSubAttributeDouble(L"lowercentinv", 0.0), 10.0 - 0.12, 1e-9);
  EXPECT_EQ(Stored(main[0])->GetSubAttributeInt(L"slantfixflg", 0), 1);

  // An id the store does not know: nothing to match, nothing written.
  const int32_t before = store.GetAllDataCount();
  EXPECT_EQ(engine.MatchSpanHeight(&store, 99999, CSpanCale::EDIT_UPPERINV, 0), 0);
  EXPECT_EQ(store.GetAllDataCount(), before);
}

}  // namespace
}  // namespace dw::test
