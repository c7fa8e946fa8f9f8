// The web view's route summary over a document: what it shows, which rows take values, the
// refusals, the fixing re-entry and a destination naming no route.
#include <gtest/gtest.h>

#include <string>

#include "app/document/tests/network_fixture.h"
#include "app/panes/web_grid.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/module.h"
#include "platform/grid/tests/fake_view.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

namespace {

using dw::WebGridRow;

class WebGridTest : public dw::doc::test::NetworkTest {
 protected:
  WebGridTest() {
    m_web = Net().Web(L"W", L"END");
    m_main = Net().Route(m_web, L"1", {10, 20}, 0, L"END");
    m_branch = Net().Route(m_web, L"2", {15}, m_main, L"1");
    for (const int32_t span : Net().Spans(m_branch)) {
      SpanRecord(span)->WriteSubAttribute(L"oldgl", L"12.5");
      SpanRecord(span)->WriteSubAttribute(L"newgl", L"12.5");
    }
    m_doc->SetCurWebId(m_web);
  }
  void Open(bool fullMode = true) {
    m_grid.SetSettings(&m_gridSettings);
    m_grid.SetTextMeasure([](const std::wstring& t) { return std::make_pair(static_cast<int>(t.size()) * 7, 14); });
    m_grid.SetDocument(m_doc.get(), &m_grid, &m_window);
    m_grid.SetFullMode(fullMode);
    m_grid.AttachView(&m_view);
  }
  static long Row(WebGridRow row) { return static_cast<long>(row); }
  std::wstring Shown(WebGridRow row) { return m_grid.QuickGetText(0, Row(row)); }
  uint32_t Colour(WebGridRow row) {
    dw::CUGCell cell;
    m_grid.GetCell(0, Row(row), &cell);
    return cell.GetTextColor();
  }
  bool Type(WebGridRow row, const std::wstring& text) { return m_grid.OnEditFinish(0, Row(row), nullptr, text, false) != 0; }
  bool Editable(WebGridRow row) { return m_grid.IsCellEditableAt(0, Row(row)); }

  dw::test::CEnglishScope m_english;
  dw::shell::CHxSettings m_gridSettings;
  dw::test::FakeUGView m_view;
  dw::CWebGrid m_grid;
  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

TEST_F(WebGridTest, ShowsTheRouteAndLengthIsEditableOnlyWithOneSpan) {
  Open();
  ASSERT_EQ(m_grid.GetNumberRows(), 9);
  EXPECT_EQ(m_grid.QuickGetText(-1, Row(WebGridRow::kSpanCount)), L"Number of spans");
  ASSERT_TRUE(m_grid.LoadRoute(m_main));
  EXPECT_EQ(Shown(WebGridRow::kRoutenum), L"1");
  EXPECT_EQ(Shown(WebGridRow::kConnectnum), L"END");
  EXPECT_EQ(Shown(WebGridRow::kRouteLength), L"30.0000");
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"2");
  EXPECT_EQ(Shown(WebGridRow::kClass), L"Main");
  EXPECT_FALSE(Editable(WebGridRow::kRouteLength));
  EXPECT_EQ(Colour(WebGridRow::kRouteLength), m_gridSettings.m_clrGridGrayText);
  EXPECT_FALSE(Editable(WebGridRow::kClass));  // chosen from its list, never typed

  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  EXPECT_EQ(Shown(WebGridRow::kConnectnum), L"1");
  EXPECT_TRUE(Editable(WebGridRow::kRouteLength));
  ASSERT_TRUE(Type(WebGridRow::kRouteLength, L"18.25"));
  EXPECT_EQ(SpanRecord(Net().Spans(m_branch).front())->GetSubAttribute(L"splength").substr(0, 5), L"18.25");
  EXPECT_EQ(Shown(WebGridRow::kRouteLength), L"18.2500");

  // A route the store does not have shows nothing and takes nothing.
  EXPECT_FALSE(m_grid.LoadRoute(999999));
  EXPECT_FALSE(Type(WebGridRow::kExistingGl, L"3"));
}

TEST_F(WebGridTest, RefusedEntriesLeaveTheRecordsAndSayWhy) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  struct Case {
    WebGridRow row;
    const wchar_t* text;
    int32_t message;
  };
  for (const Case& c : {Case{WebGridRow::kExistingGl, L"abc", 2141}, Case{WebGridRow::kExistingGl, L"nan", 2141},
                        Case{WebGridRow::kPlannedGl, L"1e999", 2141}, Case{WebGridRow::kExistingGl, L"", 0},
                        Case{WebGridRow::kSpanCount, L"0", 2454}, Case{WebGridRow::kSpanCount, L"-2", 2454}}) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(Type(c.row, c.text));
    EXPECT_EQ(m_grid.LastRefusal(), c.message);
  }
  EXPECT_EQ(first->GetSubAttribute(L"oldgl"), L"12.5");
  EXPECT_EQ(Net().Spans(m_branch).size(), 1u);
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"1");
  ASSERT_FALSE(m_window.lines.empty());
  EXPECT_EQ(m_window.lines.back().text, L"Enter a value greater than 0 for the number of spans.");
}

TEST_F(WebGridTest, ReenteringTheExistingLevelFixesIt) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  EXPECT_FALSE(m_grid.GetCellFixFlag(Row(WebGridRow::kExistingGl), 0));
  ASSERT_TRUE(Type(WebGridRow::kExistingGl, Shown(WebGridRow::kExistingGl)));
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"1");
  EXPECT_TRUE(m_grid.GetCellFixFlag(Row(WebGridRow::kExistingGl), 0));
  EXPECT_EQ(Colour(WebGridRow::kExistingGl), m_gridSettings.m_clrGridFix);
  // Unfixing goes through the document too.
  m_grid.SetCellFixFlag(false, Row(WebGridRow::kExistingGl), 0);
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"0");
  EXPECT_EQ(Colour(WebGridRow::kExistingGl), m_gridSettings.m_clrGridText);
  // The same text on a row that is not fixable is taken without a change.
  ASSERT_TRUE(Type(WebGridRow::kRoutenum, L"2"));
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"routenum"), L"2");
}

TEST_F(WebGridTest, ADestinationNamingNoRouteMakesTheRouteWaitUnderTheRoot) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"X9"));
  const CRoute* route = RouteRecord(m_branch);
  EXPECT_EQ(route->GetConnectId(), 0u);
  EXPECT_EQ(route->GetSubAttribute(L"connectnum"), L"X9");
  EXPECT_EQ(route->GetSubAttribute(L"rtstate"), L"0");
  EXPECT_EQ(Colour(WebGridRow::kConnectnum), m_gridSettings.m_clrGridNg);
  // Back onto route 1: linked again in the text colour.
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"1"));
  EXPECT_EQ(route->GetConnectId(), static_cast<uint32_t>(m_main));
  EXPECT_EQ(Colour(WebGridRow::kConnectnum), m_gridSettings.m_clrGridText);
}

TEST_F(WebGridTest, ReducedModeGreysNumberDestinationAndSpanCount) {
  Open(false);
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  for (const WebGridRow row : {WebGridRow::kRoutenum, WebGridRow::kConnectnum, WebGridRow::kSpanCount}) {
    EXPECT_FALSE(Editable(row));
    EXPECT_EQ(Colour(row), m_gridSettings.m_clrGridGrayText);
    EXPECT_FALSE(Type(row, L"3"));
  }
  for (const WebGridRow row : {WebGridRow::kExistingGl, WebGridRow::kPlannedGl, WebGridRow::kRouteLength}) EXPECT_TRUE(Editable(row));
}

}  // namespace
