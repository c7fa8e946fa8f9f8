// The rows of the design-parameter dialogs: their order, how row ids become created, changed
// and deleted records, and the per-route calculation rows with their styles and covers.
#include <gtest/gtest.h>

#include "app/document/doc_calc.h"
#include "app/document/tests/calc_fixture.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"
#include "entities/method/hx_calc.h"

namespace dw::doc::test {
namespace {

// Before a test runs, the fixture builds one web whose route A flows into route B, two spans in
// each. The tests write text attributes straight into store records, call a getter or setter of
// Calc(), then read the outcome from the rows or from the records. Drop-pipe and split-span rows
// travel as raw pointers: the getter hands them out, the test edits them in place, and the setter
// ends their life, so they must not be touched after it. Route rows come in unique_ptr lists
// instead, which lets one test write the same rows twice. The fixture keeps ids, not pointers, and
// looks the records up when needed.
class DesignRows : public CalcTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    // Route B has to exist before route A, because its id is passed as the route that A flows
    // into.
    m_lower = Net().Route(m_web, L"B", {30, 20});
    m_upper = Net().Route(m_web, L"A", {10, 10}, m_lower, L"B");
  }
  CWeb* Web() { return Store().GetWebObjectOriginal(m_web); }
  // Values are stored as the text given, without formatting, so a test can tell an untouched
  // record from one rewritten by a setter.
  int32_t SubSec(const wchar_t* main, const wchar_t* sub) {
    const int32_t id = Net().Next();
    CSubSecRec* record = Add<CSubSecRec>(Store(), id, static_cast<uint32_t>(m_web));
    record->WriteSubAttribute(L"sbmainfai", main);
    record->WriteSubAttribute(L"sbsubfai", sub);
    return id;
  }
  int32_t DivRec(const wchar_t* main, const wchar_t* length) {
    const int32_t id = Net().Next();
    CDivideSpanRec* record = Add<CDivideSpanRec>(Store(), id, static_cast<uint32_t>(m_web));
    record->WriteSubAttribute(L"dsbasefai", main);
    record->WriteSubAttribute(L"dsbaseleng", length);
    return id;
  }
  int32_t m_web = 0;
  int32_t m_lower = 0;
  int32_t m_upper = 0;
};

TEST_F(DesignRows, DropPipeRowsComeBackByMainDiameter) {
  Web()->WriteSubAttribute(L"wbsubsecflg", L"1");
  Web()->WriteSubAttribute(L"wbsubsecmax", L"0.6");
  // The main diameters run 0.30, 0.20, 0.25 in order of creation, so the expected order b, c, a
  // can come neither from the ids nor from the order of insertion.
  const int32_t a = SubSec(L"0.30", L"0.15");
  const int32_t b = SubSec(L"0.20", L"0.10");
  const int32_t c = SubSec(L"0.25", L"0.12");
  CSubSectData data;
  ASSERT_TRUE(m_doc->Calc().GetSubSectData(m_web, data));
  EXPECT_TRUE(data.GetSubSectFlag());
  EXPECT_DOUBLE_EQ(0.6, data.GetSubSectDiameter());
  std::vector<int32_t> ids;
  std::vector<double> mains;
  for (CSubSectDataRec* row : data.GetData()) {
    ids.push_back(row->GetID());
    mains.push_back(row->GetPipeDiameter());
    // A row carries its record's id and also leads to the record itself; the two must agree, since
    // the id decides what the setter does with the row.
    EXPECT_EQ(row->GetID(), static_cast<int32_t>(row->GetSubSecRecObject()->GetObjectId()));
  }
  EXPECT_EQ((std::vector<int32_t>{b, c, a}), ids);
  EXPECT_EQ((std::vector<double>{0.20, 0.25, 0.30}), mains);
  // Written back unchanged: the same records, values in the document's format; the rows freed.
  ASSERT_TRUE(m_doc->Calc().SetSubSectData(m_web, data.GetData()));
  // GetData() gives access to the list inside data, so the setter empties that very list and no
  // dangling row pointers stay behind.
  EXPECT_TRUE(data.GetData().empty());
  // The text "0.20" went in; coming back with thirteen decimals proves that the setter rewrote the
  // record although the value had not changed.
  EXPECT_EQ(L"0.2000000000000", Store().GetSubSecRecObjectOriginal(b)->GetSubAttribute(L"sbmainfai"));
  EXPECT_FALSE(m_doc->Calc().GetSubSectData(424242, data));
}

TEST_F(DesignRows, SplitSpanRowIdsCreateChangeAndDelete) {
  // The id in a row decides its fate on writing: the record's own id rewrites it, 0 deletes the
  // record, and -1 creates one. This test sends one row of each kind in a single call.
  const int32_t kept = DivRec(L"0.5", L"100");
  const int32_t gone = DivRec(L"0.8", L"150");
  CSpanDivData data;
  ASSERT_TRUE(m_doc->Calc().GetSpanDivData(m_web, data));
  ASSERT_EQ(2u, data.GetData().size());
  data.GetData().front()->SetMaxInterval(90);  // 0.5 comes first
  data.GetData().back()->SetID(0);              // deleted in the grid
  // The row is allocated with new because the setter frees what is in the list; a row on the stack
  // would break that.
  auto* added = new CSpanDivDataRec;
  added->SetID(-1);
  added->SetPipeDiameter(1.0);
  added->SetMaxInterval(200);
  data.GetData().push_back(added);
  ASSERT_TRUE(m_doc->Calc().SetSpanDivData(m_web, data.GetData()));

  EXPECT_EQ(nullptr, Store().GetDivideSpanRecObjectOriginal(gone));
  EXPECT_DOUBLE_EQ(90, Store().GetDivideSpanRecObjectOriginal(kept)->GetSubAttributeDouble(L"dsbaseleng", 0));
  CSpanDivData again;
  ASSERT_TRUE(m_doc->Calc().GetSpanDivData(m_web, again));
  ASSERT_EQ(2u, again.GetData().size());
  // Two records remain, 0.5 and the new 1.0, and rows are ordered by main diameter, so the created
  // one is at the back.
  EXPECT_DOUBLE_EQ(1.0, again.GetData().back()->GetPipeDiameter());
  EXPECT_DOUBLE_EQ(200, again.GetData().back()->GetMaxInterval());
  m_doc->Calc().SetSpanDivData(m_web, again.GetData());  // frees the rows
}

TEST_F(DesignRows, StylesByDisposalType) {
  Add<CSvperarea>(Store(), Net().Next())->WriteSubAttribute(L"saname", L"Area");
  Add<CSvyokohama>(Store(), Net().Next())->WriteSubAttribute(L"syname", L"Formula");
  Add<CQrrational>(Store(), Net().Next())->WriteSubAttribute(L"qrname", L"Rational");
  struct Case {
    const wchar_t* type;
    const wchar_t* names;
  } const cases[] = {{L"0", L"Area\nFormula\n"}, {L"2", L"Rational\n"}, {L"3", L""}, {L"4", L""}};
  for (const Case& c : cases) {
    Web()->SetDisposalType(static_cast<uint32_t>(std::stoi(c.type)));
    // Starting from "x" shows that the call replaces the text even when it finds no style and
    // returns false.
    std::wstring names = L"x";
    // The expected result comes from the expected text: an empty string means false, anything else
    // true.
    EXPECT_EQ(*c.names != 0, m_doc->Calc().GetCalcStyleNameList(m_web, names)) << c.type;
    EXPECT_EQ(c.names, names) << c.type;
  }
}

TEST_F(DesignRows, RouteRowsReplaceLostStylesAndCopyCoversOnAModeChange) {
  Web()->SetDisposalType(0);
  Add<CSvperarea>(Store(), Net().Next())->WriteSubAttribute(L"saname", L"Area");
  // "Other" is a second valid style. Without it the test could not tell a style that was kept from
  // one reset to the first name, "Area".
  Add<CSvperarea>(Store(), Net().Next())->WriteSubAttribute(L"saname", L"Other");
  for (const int32_t id : Net().Spans(m_lower)) {
    Store().GetSpanObjectOriginal(id)->WriteSubAttribute(L"calcstylename", L"Other");
    Store().GetSpanObjectOriginal(id)->WriteSubAttribute(L"upcoverold", L"1.5");
  }
  for (const int32_t id : Net().Spans(m_upper)) {
    // No style record is named "Gone", so these spans hold a lost name that the getter has to
    // replace.
    Store().GetSpanObjectOriginal(id)->WriteSubAttribute(L"calcstylename", L"Gone");
    Store().GetSpanObjectOriginal(id)->WriteSubAttribute(L"upcoverold", L"2.5");
    Store().GetSpanObjectOriginal(id)->WriteSubAttribute(L"upcoveroldfixflg", L"1");
  }
  std::vector<std::unique_ptr<CHxRouteCalcData>> rows;
  std::vector<std::unique_ptr<CSpan>> spans;
  ASSERT_TRUE(m_doc->Calc().GetRouteCalcDataList(m_web, rows, spans));
  ASSERT_EQ(2u, rows.size());
  // There is one row per route but one CSpan per span: two routes of two spans give 2 rows and 4
  // spans.
  EXPECT_EQ(4u, spans.size());
  // The row is found by route name, so the test does not depend on the order in which the routes
  // are returned.
  const CHxRouteCalcData* upper = rows[0]->GetRouteName() == L"A" ? rows[0].get() : rows[1].get();
  EXPECT_EQ(L"Area", upper->GetCalcStylename());
  ASSERT_EQ(1u, upper->GetAddSpanObject().size());
  // Reading the rows already changes the store: the replacement name is in the span records before
  // any setter has been called.
  for (const int32_t id : Net().Spans(m_upper))
    EXPECT_EQ(L"Area", Store().GetSpanObjectOriginal(id)->GetSubAttribute(L"calcstylename"));
  for (const int32_t id : Net().Spans(m_lower))
    EXPECT_EQ(L"Other", Store().GetSpanObjectOriginal(id)->GetSubAttribute(L"calcstylename"));

  // Route A switches to the existing ground: its working covers follow, once.
  for (auto& row : rows) {
    // Only route A changes its mode, while both rows get a new simulation type. Route B thus shows
    // that the type is written without a mode change and that covers are not.
    if (row->GetRouteName() == L"A") row->SetRtglmode(1);
    row->SetSimType(2);
  }
  m_doc->Calc().SetRouteCalcDataList(rows);
  for (const int32_t id : Net().Spans(m_upper)) {
    const CSpan* span = Store().GetSpanObjectOriginal(id);
    // The value 2.5 is the span's "upcoverold", and its fix flag is copied along with it.
    EXPECT_DOUBLE_EQ(2.5, span->GetSubAttributeDouble(L"uppercentcover", 0));
    EXPECT_EQ(L"1", span->GetSubAttribute(L"uppercoverfixflg"));
    EXPECT_EQ(L"2", span->GetSubAttribute(L"simtype"));
  }
  for (const int32_t id : Net().Spans(m_lower)) {
    EXPECT_TRUE(Store().GetSpanObjectOriginal(id)->GetSubAttribute(L"uppercentcover").empty());
    EXPECT_EQ(L"2", Store().GetSpanObjectOriginal(id)->GetSubAttribute(L"simtype"));
  }
  EXPECT_EQ(L"1", Store().GetRouteObjectOriginal(m_upper)->GetSubAttribute(L"rtglmode"));
  // A hand-made 9 is put over the copied 2.5. The second call finds the mode already at 1, so a
  // repeated copy would show up as 2.5 again.
  Store().GetSpanObjectOriginal(Net().Spans(m_upper)[0])->WriteSubAttribute(L"uppercentcover", L"9");
  m_doc->Calc().SetRouteCalcDataList(rows);  // the same mode again: the covers stay
  EXPECT_EQ(L"9", Store().GetSpanObjectOriginal(Net().Spans(m_upper)[0])->GetSubAttribute(L"uppercentcover"));
}

TEST_F(DesignRows, RouteRowsWithoutAnyStyleLeaveTheStylesAlone) {
  // Type 4 offers no style names, so there is nothing to replace a name with. The rows must still
  // be delivered, and "Kept" must survive although no style has that name.
  Web()->SetDisposalType(4);
  Store().GetSpanObjectOriginal(Net().Spans(m_upper)[0])->WriteSubAttribute(L"calcstylename", L"Kept");
  std::vector<std::unique_ptr<CHxRouteCalcData>> rows;
  std::vector<std::unique_ptr<CSpan>> spans;
  ASSERT_TRUE(m_doc->Calc().GetRouteCalcDataList(m_web, rows, spans));
  EXPECT_EQ(2u, rows.size());
  EXPECT_EQ(L"Kept", Store().GetSpanObjectOriginal(Net().Spans(m_upper)[0])->GetSubAttribute(L"calcstylename"));
}

TEST_F(DesignRows, RouteCalcRowCopies) {
  CSpan span;
  CHxRouteCalcData row;
  // The same stack object is set as the main span and as an added one, so a row must only refer to
  // its spans and never delete them.
  row.SetSpanObject(&span);
  row.AddSpanObject(&span);
  row.SetOrder(4);
  row.SetRouteName(L"R");
  row.SetXData(7);
  const CHxRouteCalcData copy(row);
  EXPECT_EQ(4, copy.GetOrder());
  EXPECT_EQ(L"R", copy.GetRouteName());
  EXPECT_EQ(1u, copy.GetAddSpanObject().size());
  // Copy construction and assignment differ here: the constructed copy starts with 0 in the base
  // part, while assignment carries the 7 over. Code that relies on this value has to mind which of
  // the two it uses.
  EXPECT_EQ(0u, copy.GetXData());  // a fresh base part
  CHxRouteCalcData assigned;
  assigned = row;
  EXPECT_EQ(7u, assigned.GetXData());
  EXPECT_EQ(&span, assigned.GetSpanObject());
}

TEST_F(DesignRows, MinCoversAidAndGradelineRows) {
  // Index 1 is the second span of route A. It comes last of the four rows, and its span number is
  // 2 because numbering starts at 1.
  Store().GetSpanObjectOriginal(Net().Spans(m_upper)[1])->WriteSubAttribute(L"spmincover", L"1.2");
  std::vector<std::unique_ptr<CHxMinCoverData>> covers;
  ASSERT_TRUE(m_doc->Calc().GetMinCoverDataList(m_web, covers));
  ASSERT_EQ(4u, covers.size());
  EXPECT_EQ(L"B", covers[0]->GetRouteName());  // route "order" 1 first
  EXPECT_EQ(L"A", covers[3]->GetRouteName());
  EXPECT_DOUBLE_EQ(1.2, covers[3]->GetMinCover());
  EXPECT_EQ(2, covers[3]->GetSpanNo());

  Web()->WriteSubAttribute(L"aidflg", L"1");
  Web()->WriteSubAttribute(L"aidarea", L"3.5");
  CHxAidData aid;
  ASSERT_TRUE(m_doc->Calc().GetAidData(m_web, aid));
  EXPECT_TRUE(aid.GetAidFlag());
  // No in-area attribute was written, and a missing flag reads as off.
  EXPECT_FALSE(aid.GetAidInAreaFlag());
  EXPECT_DOUBLE_EQ(3.5, aid.GetAidArea());

  // Two routes numbered alike: the map keeps the first, the start rows take both.
  Store().GetRouteObjectOriginal(m_upper)->WriteSubAttribute(L"routenum", L"B");
  for (const int32_t id : {m_lower, m_upper}) Store().GetRouteObjectOriginal(id)->WriteSubAttribute(L"mvwaflg", L"1");
  std::map<std::wstring, CHxMvWater> all;
  std::vector<std::unique_ptr<CHxMvWater>> starts;
  ASSERT_TRUE(m_doc->Calc().GetMvWaterList(m_web, all, starts));
  EXPECT_EQ(1u, all.size());
  ASSERT_EQ(2u, starts.size());
  EXPECT_EQ(1, starts[0]->GetOrder());
  EXPECT_EQ(2, starts[1]->GetOrder());
  // The single map entry has the id of the first start row, which shows which of the two routes
  // won the shared number.
  EXPECT_EQ(all.begin()->second.GetID(), starts[0]->GetID());
  // A web without routes makes the call return false.
  EXPECT_FALSE(m_doc->Calc().GetMvWaterList(Net().Web(L"Empty"), all, starts));
}

}  // namespace
}  // namespace dw::doc::test
