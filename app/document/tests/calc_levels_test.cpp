// Ground levels after an edit of one span value, the interpolation command, and the plan
// position of a ground-level change point.
#include <gtest/gtest.h>

#include "app/document/doc_calc.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/calc_fixture.h"
#include "entities/network/hx_span.h"

namespace dw::doc::test {
namespace {

class GroundLevels : public CalcTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"A", {40, 30, 20});
    m_doc->SetCurWebId(m_web);
  }
  CSpan* Span(int n) { return SpanRecord(Net().Spans(m_route)[static_cast<std::size_t>(n - 1)]); }
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(GroundLevels, MatchSpanHeightChecksEveryValueButTheEditedOne) {
  CSpan* span = Span(2);
  span->WriteSubAttribute(L"spmincover", L"1.2");
  // Planned covers too shallow, existing ones deep enough, the length 30.
  for (const auto& [key, value] : {std::pair{L"upcovernew", L"1.0"}, {L"lowcovernew", L"1.1"},
                                   {L"upcoverold", L"1.5"}, {L"lowcoverold", L"1.6"}})
    span->WriteSubAttribute(key, value);
  struct Case {
    int32_t item;
    std::size_t notices;
    int32_t bits;  // the status bits afterwards, starting from none
  } const cases[] = {
      {3, 4, 0x10},               // the edited upstream planned cover is not checked again
      {5, 4, 0x8 | 0x10},         // the length: all four covers, each bit its own
      {0, 5, 0x8 | 0x10},         // the gradient: everything
  };
  for (const Case& c : cases) {
    span->SetStatus(0);
    m_views.Clear();
    CHxSpan wrapper(span);
    m_doc->Calc().MatchSpanHeight(this, wrapper, c.item, 0);
    EXPECT_EQ(c.notices, m_views.notices.size()) << c.item;
    EXPECT_EQ(c.bits, span->GetStatus() & (0x2 | 0x8 | 0x10 | 0x80 | 0x100)) << c.item;
    for (const auto& notice : m_views.notices) EXPECT_EQ(this, notice.sender);
  }
  // A span of no length is marked by any edit but of the length itself.
  span->WriteSubAttribute(L"splength", L"0");
  span->SetStatus(0);
  CHxSpan wrapper(span);
  m_doc->Calc().MatchSpanHeight(this, wrapper, 5, 0);
  EXPECT_EQ(0, span->GetStatus() & 0x2);
  m_doc->Calc().MatchSpanHeight(this, wrapper, 3, 0);
  EXPECT_EQ(0x2, span->GetStatus() & 0x2);
  EXPECT_EQ((kSubLength << 24) | kHintChanged | kHintSpan, m_views.notices.back().flags);
}

TEST_F(GroundLevels, MinimumStepFixReleasedByAFixFurtherUp) {
  // Fixed minimum step and upstream invert on span 3; a fixed downstream cover two spans up.
  Span(3)->WriteSubAttribute(L"minstepfixflg", L"1");
  Span(3)->WriteSubAttribute(L"upperinvfixflg", L"1");
  Span(1)->WriteSubAttribute(L"lowercoverfixflg", L"1");
  CHxSpan wrapper(Span(3));
  m_doc->Calc().MatchSpanHeight(this, wrapper, 1, 0);
  EXPECT_EQ(L"0", Span(3)->GetSubAttribute(L"minstepfixflg"));
  ASSERT_EQ(1u, m_window.lines.size());
  EXPECT_EQ(LoadDocString(IDS_MINSTEP_RELEASED), m_window.lines[0].text);
  EXPECT_TRUE(m_window.lines[0].beep);
  ASSERT_EQ(1u, m_views.updates.size());
  EXPECT_EQ(this, m_views.updates[0].sender);

  // Without the conflicting fix the step stays fixed and nothing is said.
  Span(1)->WriteSubAttribute(L"lowercoverfixflg", L"0");
  Span(3)->WriteSubAttribute(L"minstepfixflg", L"1");
  m_doc->Calc().MatchSpanHeight(this, wrapper, 1, 0);
  EXPECT_EQ(L"1", Span(3)->GetSubAttribute(L"minstepfixflg"));
  EXPECT_EQ(1u, m_window.lines.size());
}

TEST_F(GroundLevels, InterpolationCancelledSendsNothing) {
  m_dialogs.glTarget = -1;
  EXPECT_TRUE(m_doc->Calc().InterpolateGroundLevel({m_route}));
  EXPECT_EQ(1, m_dialogs.opened);
  EXPECT_TRUE(m_views.events.empty());
}

TEST_F(GroundLevels, InterpolationFillsTheRouteAndRefreshesItsSpans) {
  // Planned ground known at the top and at the bottom manhole: the two spans between get theirs.
  Span(1)->WriteSubAttribute(L"newgl", L"12.0");
  Span(1)->WriteSubAttribute(L"newglfixflg", L"1");
  CNode* bottom = Store().GetNodeObjectOriginal(static_cast<int32_t>(Span(3)->GetLowerNodeId()));
  bottom->WriteSubAttribute(L"ndnewgl", L"11.1");
  bottom->WriteSubAttribute(L"ndnewglfixflg", L"1");
  m_dialogs.glTarget = 0;
  // Without the web's figure settings the engine refuses: success, yet nothing refreshed.
  ASSERT_TRUE(m_doc->Calc().InterpolateGroundLevel({m_route}));
  EXPECT_TRUE(m_views.events.empty());
  Add<CCalcfig>(Store(), Net().Next(), static_cast<uint32_t>(m_web))->WriteSubAttribute(L"cfdhfig", L"3");
  ASSERT_TRUE(m_doc->Calc().InterpolateGroundLevel({m_route}));
  EXPECT_EQ(std::vector<uint32_t>(3, kHintChanged | kHintSpan), m_views.Codes(L"hint"));
  EXPECT_NEAR(11.6, Span(2)->GetSubAttributeDouble(L"newgl", 0), 1e-6);  // 0.9 m over 90 m, 40 m down
  EXPECT_NEAR(11.3, Span(3)->GetSubAttributeDouble(L"newgl", 0), 1e-6);
}

TEST_F(GroundLevels, ChangePointPlanPosition) {
  // The route runs along x: span 1 from 0 to 40, span 2 from 40 to 70, span 3 from 70 to 90.
  double x = 0;
  for (int n = 1; n <= 3; ++n) {
    const double length = Span(n)->GetSubAttributeDouble(L"splength", 0);
    Span(n)->WriteSubAttribute(L"csx", FormatW(L"%.3f", x));
    Span(n)->WriteSubAttribute(L"cex", FormatW(L"%.3f", x + length));
    for (const wchar_t* key : {L"csy", L"cey"}) Span(n)->WriteSubAttribute(key, L"5");
    x += length;
  }
  struct Case {
    const wchar_t* spanNumber;
    const wchar_t* distance;
    const wchar_t* direction;
    double x;
  } const cases[] = {{L"2", L"10", L"0", 50}, {L"0", L"45", L"0", 45}, {L"0", L"15", L"1", 75}};
  for (const Case& c : cases) {
    CGlChange* point =
        Net().GlChange(m_route, {{L"glspannum", c.spanNumber}, {L"glindist", c.distance}, {L"gldistdir", c.direction}});
    m_doc->Calc().UpdateGlChangeXY(static_cast<int32_t>(point->GetObjectId()));
    EXPECT_NEAR(c.x, point->GetSubAttributeDouble(L"cx", -1), 1e-9) << c.spanNumber << " " << c.distance;
    EXPECT_NEAR(5.0, point->GetSubAttributeDouble(L"cy", -1), 1e-9);
  }
  // No span with that number: nothing written.
  CGlChange* lost = Net().GlChange(m_route, {{L"glspannum", L"9"}, {L"glindist", L"1"}});
  m_doc->Calc().UpdateGlChangeXY(static_cast<int32_t>(lost->GetObjectId()));
  EXPECT_TRUE(lost->GetSubAttribute(L"cx").empty());
}

}  // namespace
}  // namespace dw::doc::test
