// The hub's write-backs over the document: nothing without a current web, an unchanged split-span
// table written again as it stands, and minimum-cover rows whose order the dialog changed
// writing only the cover and its flag.
#include "app/calcdialogs/design_param_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/document/tests/network_fixture.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"

namespace {

// Each sub-dialog records that it opened, runs the test's edit and answers OK.
class EditingDialogs : public IDesignParamDialogs {
 public:
  // Counts the dialogs opened and serves as their answer too: it is raised before it is returned,
  // so the value is at least 1 and converts to true, which means OK.
  int opened = 0;
  std::function<void(std::vector<std::unique_ptr<CHxMinCoverData>>&)> editCovers;
  // Left empty because the tests press the hub's buttons by calling its methods directly.
  void ShowParameters(CDesignParamButtons&) override {}
  bool RouteCalc(const std::wstring&, std::vector<std::unique_ptr<CHxRouteCalcData>>&) override { return ++opened; }
  bool WebCalc(const std::wstring&, std::vector<std::unique_ptr<CHxRouteCalcData>>&) override { return ++opened; }
  bool MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>& rows) override {
    // Calling an empty std::function throws, so a test that sets no edit gets a plain OK with the
    // rows unchanged.
    if (editCovers) editCovers(rows);
    return ++opened;
  }
  bool Aid(CHxAidData&) override { return ++opened; }
  bool SpanDiv(CSpanDivData&) override { return ++opened; }
  bool SubSect(CSubSectData&) override { return ++opened; }
};

class HubWriteBacks : public dw::doc::test::NetworkTest {
 protected:
  // Sets up what the buttons need before they open anything: a web that the document holds as its
  // current one, with a route of three spans under it.
  HubWriteBacks() {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"A", {10, 20, 30});
    dw::doc::test::Add<CSvperarea>(Store(), Net().Next())->WriteSubAttribute(L"saname", L"Area");
    m_doc->SetCurWebId(m_web);
  }
  int32_t m_web = 0, m_route = 0;
  EditingDialogs m_dialogs;
};

TEST_F(HubWriteBacks, WithoutACurrentWebNoButtonOpensItsDialog) {
  m_doc->SetCurWebId(0);
  // Cleared after the current web is changed, so the check at the end speaks only of the buttons.
  m_doc->SetModifiedFlag(false);
  CDesignParamButtons buttons(*m_doc, m_dialogs);
  // Goes through the buttons by member pointer, so all six must refuse in the same way; a new
  // button has to be added to this list to be covered.
  for (auto button : {&CDesignParamButtons::RouteUnit, &CDesignParamButtons::Batch, &CDesignParamButtons::MinCovering,
                      &CDesignParamButtons::Subsidy, &CDesignParamButtons::SplitSpan, &CDesignParamButtons::DropPipe})
    EXPECT_FALSE((buttons.*button)());
  EXPECT_EQ(0, m_dialogs.opened);
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(HubWriteBacks, UnchangedSplitSpanTableIsWrittenAgainAsItStands) {
  CWeb* web = Store().GetWebObjectOriginal(m_web);
  web->WriteSubAttribute(L"divspanflg", L"1");
  web->WriteSubAttribute(L"divspanmaxleng", L"200");
  const int32_t id = Net().Next();
  CDivideSpanRec* record = dw::doc::test::Add<CDivideSpanRec>(Store(), id, static_cast<uint32_t>(m_web));
  record->WriteSubAttribute(L"dsbasefai", L"0.5");
  record->WriteSubAttribute(L"dsbaseleng", L"100");
  CDesignParamButtons buttons(*m_doc, m_dialogs);
  // Cleared once the records are seeded, so that a set flag can only come from the button.
  m_doc->SetModifiedFlag(false);
  ASSERT_TRUE(buttons.SplitSpan());
  EXPECT_EQ(L"1", web->GetSubAttribute(L"divspanflg"));
  // The value is unchanged, but its text is not: 200 comes back with thirteen decimals.
  EXPECT_EQ(L"200.0000000000000", web->GetSubAttribute(L"divspanmaxleng"));
  // The row must still be found under its old id, so writing the table again may not give it a new
  // one.
  ASSERT_NE(nullptr, Store().GetDivideSpanRecObjectOriginal(id));
  EXPECT_DOUBLE_EQ(100, Store().GetDivideSpanRecObjectOriginal(id)->GetSubAttributeDouble(L"dsbaseleng", 0));
  // An OK marks the document as modified even when the person changed nothing.
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(HubWriteBacks, MovedCoverRowsWriteOnlyTheCoverAndItsFlag) {
  const std::vector<int32_t>& spans = Net().Spans(m_route);
  // Gives the spans orders 1, 2 and 3, so that an order written back from the moved rows would be
  // noticed.
  for (size_t i = 0; i < spans.size(); ++i)
    SpanRecord(spans[i])->WriteSubAttribute(L"order", std::to_wstring(i + 1));
  std::map<const CSpan*, int> position;  // each span's row after the move, from 1
  // With rows arriving as spans 1, 2, 3, the reversal gives span 3 order 1, cover 2.0 and flag 1;
  // span 2 order 2, cover 3.0 and flag 0; and span 1 order 3, cover 4.0 and flag 1.
  m_dialogs.editCovers = [&](std::vector<std::unique_ptr<CHxMinCoverData>>& rows) {
    std::reverse(rows.begin(), rows.end());
    int order = 0;
    for (auto& row : rows) {
      row->SetOrder(++order);
      row->SetMinCover(1.0 + order);
      row->SetSpcoverflg(order % 2);
      // Keyed by the span object, not by row number, so the checks hold whatever order the rows
      // arrived in.
      position[row->GetSpanObject()] = order;
    }
  };
  CDesignParamButtons buttons(*m_doc, m_dialogs);
  ASSERT_TRUE(buttons.MinCovering());
  // Ensures that each span had a row, since the at() below throws for a span that is missing.
  ASSERT_EQ(spans.size(), position.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    const CSpan* span = SpanRecord(spans[i]);
    EXPECT_EQ(std::to_wstring(i + 1), span->GetSubAttribute(L"order"));  // the order stays
    const int shown = position.at(span);
    EXPECT_DOUBLE_EQ(1.0 + shown, span->GetSubAttributeDouble(L"spmincover", 0));
    EXPECT_EQ(std::to_wstring(shown % 2), span->GetSubAttribute(L"spcoverflg"));
  }
}

}  // namespace
