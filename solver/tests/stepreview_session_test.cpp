// The step review against the real design scan, with a scripted dialog in place of the window:
// what each answer makes the scan do, and what view state reaches the next opening.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "solver/stepreview/step_review_session.h"
#include "solver/tests/stepreview_fixture.h"
#include "xsect/section_cale.h"

namespace dw::test {
namespace {

using dw::solver::CStepOpening;
using dw::solver::CStepReviewSession;
using dw::solver::IStepDialog;

using StepAction = std::function<int32_t(int32_t spanId, CStepOpening& opening)>;

// Runs the scripted actions in order; with none left it terminates, as Esc would.
class ScriptedStepDialog : public IStepDialog {
 public:
  ScriptedStepDialog(std::deque<StepAction>& actions, std::vector<CStepOpening>& seen)
      : m_actions(actions), m_seen(seen) {}
  int32_t Run(CObjectManager*, int32_t spanId, CStepOpening& opening) override {
    m_seen.push_back(opening);
    if (m_actions.empty()) return kStepTerminate;
    StepAction action = std::move(m_actions.front());
    m_actions.pop_front();
    return action(spanId, opening);
  }

 private:
  std::deque<StepAction>& m_actions;
  std::vector<CStepOpening>& m_seen;
};

class StepDialogUserInterface : public CScriptedUserInterface {
 public:
  std::unique_ptr<IStepReview> OpenStepReview(const std::wstring&) override {
    return std::make_unique<CStepReviewSession>(std::make_unique<ScriptedStepDialog>(actions, seen));
  }
  std::deque<StepAction> actions;
  std::vector<CStepOpening> seen;
};

// A dialog that closes with `answer` after showing the span (its block: length = span id).
StepAction Answer(int32_t answer, std::function<void(CStepOpening&)> edit = {}) {
  return [answer, edit](int32_t spanId, CStepOpening& o) {
    o.currentSpan = {static_cast<double>(spanId), 10, 9, 0.3};
    o.zoomStep = 14;
    o.originX = 33;
    o.originY = 44;
    if (edit) edit(o);
    return answer;
  };
}

class StepReviewScanTest : public StepScanTest {
 protected:
  void SetUp() override {
    StepScanTest::SetUp();
    dw::solver::ProcessStepScales() = {};
    engine.SetDesignHook([this](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
      ++calls[span.GetCalcSpanID()];
      return 0;
    });
  }
  int32_t Scan() { return StepScanTest::Scan(ui); }

  StepDialogUserInterface ui;
  std::map<int32_t, int32_t> calls;
};

TEST_F(StepReviewScanTest, ContinueDesignsOnceMoreAndGoesOn) {
  Stored(ids[1])->WriteSubAttribute(L"breakflg", L"2");
  ui.actions = {Answer(kStepContinue)};
  EXPECT_EQ(Scan(), 0);
  ASSERT_EQ(ui.seen.size(), 1u);
  EXPECT_TRUE(ui.seen[0].firstOfRun);
  EXPECT_EQ(ui.seen[0].scales, (dw::solver::CStepScales{500, 100}));
  EXPECT_EQ(calls[ids[1]], 2);
  EXPECT_EQ(calls[ids[2]], 1);
  EXPECT_EQ(Stored(ids[1])->GetSubAttribute(L"breakflg"), L"0");
}

// Pause-at-next opens at the following span with the layers but not the per-object entries;
// Terminate there ends the scan with 1 and leaves the scales as they were.
TEST_F(StepReviewScanTest, PauseNextCarriesLayersOnly) {
  Stored(ids[0])->WriteSubAttribute(L"breakflg", L"1");
  ui.actions = {Answer(kStepPauseNext,
                       [](CStepOpening& o) {
                         o.view.elevationLines.visible = false;
                         o.view.changePoints[77] = {true, 0x123456};
                       }),
                Answer(kStepTerminate, [](CStepOpening& o) { o.scales = {250, 50}; })};
  EXPECT_EQ(Scan(), 1);
  ASSERT_EQ(ui.seen.size(), 2u);
  const CStepOpening& second = ui.seen[1];
  EXPECT_FALSE(second.firstOfRun);
  EXPECT_FALSE(second.view.elevationLines.visible);
  EXPECT_TRUE(second.view.changePoints.empty());
  EXPECT_FALSE(second.previousSpan.Present());
  EXPECT_EQ(second.zoomStep, -1);
  EXPECT_EQ(calls[ids[0]], 2);
  EXPECT_EQ(calls.count(ids[2]), 0u);
  EXPECT_EQ(dw::solver::ProcessStepScales(), (dw::solver::CStepScales{500, 100}));
}

// "Update the drawing" shows the same span again with its outline, entries, zoom and position;
// a changed scale fits the picture anew instead. The next run starts with the last scales.
TEST_F(StepReviewScanTest, UpdateDrawingReopensTheSameSpan) {
  Stored(ids[1])->WriteSubAttribute(L"breakflg", L"1");
  ui.actions = {Answer(kStepUpdateDrawing, [](CStepOpening& o) { o.view.changePoints[77] = {true, 0x123456}; }),
                Answer(kStepUpdateDrawing, [](CStepOpening& o) { o.scales = {250, 100}; }),
                Answer(kStepTerminate)};
  EXPECT_EQ(Scan(), 1);
  ASSERT_EQ(ui.seen.size(), 3u);
  const CStepOpening& again = ui.seen[1];
  ASSERT_TRUE(again.previousSpan.Present());
  EXPECT_EQ(again.previousSpan.length, ids[1]);
  ASSERT_EQ(again.view.changePoints.count(77), 1u);
  EXPECT_EQ(again.view.changePoints.at(77).colour, 0x123456u);
  EXPECT_EQ(again.zoomStep, 14);
  EXPECT_EQ(again.originX, 33);
  const CStepOpening& rescaled = ui.seen[2];
  EXPECT_EQ(rescaled.scales, (dw::solver::CStepScales{250, 100}));
  EXPECT_EQ(rescaled.zoomStep, -1);
  EXPECT_TRUE(rescaled.previousSpan.Present());
  // Each reopening designed the span again; the scan stopped there.
  EXPECT_EQ(calls[ids[1]], 3);
  EXPECT_EQ(calls.count(ids[2]), 0u);

  ui.seen.clear();
  ui.actions = {Answer(kStepTerminate)};
  EXPECT_EQ(Scan(), 1);
  ASSERT_EQ(ui.seen.size(), 1u);
  EXPECT_TRUE(ui.seen[0].firstOfRun);
  EXPECT_EQ(ui.seen[0].scales, (dw::solver::CStepScales{250, 100}));
}

// The spans of a scan share one copy of the project record and of each section; what the person
// changes in a review reaches the span designed again and the spans after it, not the spans before.
TEST_F(StepReviewScanTest, AReviewedChangeOfTheProjectOrTheSectionIsReadAgain) {
  struct Seen {
    double timeStep;
    double area;
  };
  std::vector<std::pair<int32_t, Seen>> seen;
  engine.SetDesignHook([&seen](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
    const CSectionCale* section = span.GetSectionCale();
    seen.push_back({span.GetCalcSpanID(), {span.GetTimeStep(), section != nullptr ? section->GetWaMng() : -1.0}});
    return 0;
  });
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"timestep", L"5");
  std::wstring kind;
  CPipe* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P", kind, nullptr)));
  ASSERT_NE(pipe, nullptr);
  const double area = pipe->GetSubAttributeDouble(L"pewamng", 0.0);
  Stored(ids[1])->WriteSubAttribute(L"breakflg", L"2");
  ui.actions = {[&](int32_t, CStepOpening&) {
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"timestep", L"7");
    pipe->WriteSubAttributeDouble(L"pewamng", 0.5, 13);
    return kStepContinue;
  }};
  EXPECT_EQ(Scan(), 0);
  ASSERT_EQ(seen.size(), 4u);
  const std::vector<std::pair<int32_t, Seen>> expected = {
      {ids[0], {5.0, area}}, {ids[1], {5.0, area}}, {ids[1], {7.0, 0.5}}, {ids[2], {7.0, 0.5}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].first, expected[i].first);
    EXPECT_DOUBLE_EQ(seen[i].second.timeStep, expected[i].second.timeStep);
    EXPECT_DOUBLE_EQ(seen[i].second.area, expected[i].second.area);
  }
}

}  // namespace
}  // namespace dw::test
