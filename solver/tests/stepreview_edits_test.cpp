// The breakpoint dialog's edits on a real span calculation: which values and fixes each edit
// writes and what follows, without a window.
#include <gtest/gtest.h>

#include "solver/span/span_cale.h"
#include "solver/stepreview/step_edits.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

using dw::solver::ApplyStepEdit;
using dw::solver::EditOutcome;
using dw::solver::StepField;

class StepEditTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    CircularPipe(L"P", 0.3);
    ids = Spans(Route(L"1"), {30.0, 40.0},
                {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1"),
                 CKeyValue(L"uppercentinv", L"12.0"), CKeyValue(L"lowercentinv", L"11.9"), CKeyValue(L"spslant", L"3.3333"),
                 CKeyValue(L"newgl", L"14.0")});
  }
  void Init() { ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1); }

  std::vector<int32_t> ids;
  CSpanCale span;
};

TEST_F(StepEditTest, UnchangedAndRefusedTextsWriteNothing) {
  Stored(ids[0])->WriteSubAttribute(L"upperinvfixflg", L"1");
  Init();
  for (StepField f : {StepField::Gradient, StepField::UpperLevel, StepField::LowerLevel, StepField::DropPipe}) {
    EXPECT_EQ(ApplyStepEdit(span, f, dw::solver::EditText(dw::solver::StoredValue(span, f))), EditOutcome::Unchanged);
  }
  EXPECT_EQ(ApplyStepEdit(span, StepField::Section, L"P"), EditOutcome::Unchanged);
  EXPECT_EQ(span.GetSlantFixFlg(), 0);
  EXPECT_EQ(span.IsFixLowerInv(), 0);
  EXPECT_EQ(span.GetSecRecFixFlg(), 0);
  // Text that is no number keeps the stored value and its fix.
  for (const wchar_t* text : {L"", L"abc", L"12.0x", L"nan"}) {
    EXPECT_EQ(ApplyStepEdit(span, StepField::UpperLevel, text), EditOutcome::Refused) << text;
    EXPECT_DOUBLE_EQ(span.GetUpperCentInv(), 12.0);
    EXPECT_EQ(span.IsFixUpperInv(), 1);
  }
  EXPECT_EQ(dw::solver::ReadEditNumber(L" 12.5 "), 12.5);
}

TEST_F(StepEditTest, NewGradientWithBothEndsFixedClearsTheLowerEndFirst) {
  Stored(ids[0])->WriteSubAttribute(L"upperinvfixflg", L"1");
  Stored(ids[0])->WriteSubAttribute(L"lowerinvfixflg", L"1");
  Init();
  EXPECT_EQ(ApplyStepEdit(span, StepField::Gradient, L"5"), EditOutcome::Written);
  EXPECT_EQ(span.GetSlantFixFlg(), 1);
  EXPECT_EQ(span.IsFixLowerInv(), 0);
  EXPECT_EQ(span.IsFixLowerCover(), 0);
  EXPECT_EQ(span.IsFixUpperInv(), 1);
  // 30 m at 5 per mille below the fixed upper end.
  EXPECT_NEAR(span.GetLowCentInv(), 12.0 - 0.15, 1e-9);
}

TEST_F(StepEditTest, UpperLevelMovesTheFreeLowerEndAndTheGradient) {
  Init();
  EXPECT_EQ(ApplyStepEdit(span, StepField::UpperLevel, L"12.3"), EditOutcome::Written);
  EXPECT_EQ(span.IsFixUpperInv(), 1);
  EXPECT_EQ(span.IsFixUpperCover(), 0);
  EXPECT_DOUBLE_EQ(span.GetUpperCentInv(), 12.3);
  // The lower end follows at the stored gradient; the gradient is recomputed from both ends.
  EXPECT_NEAR(span.GetUpperCentInv() - span.GetLowCentInv(), 0.1, 1e-3);
  EXPECT_NEAR(span.GetUpCentCover(), 14.0 - 12.3 - 0.3 - 0.05, 0.06);

  // With the gradient fixed and the lower end fixed, a new lower level moves the upper end.
  span.SetSlantFixFlg(1);
  EXPECT_EQ(ApplyStepEdit(span, StepField::LowerLevel, L"11.5"), EditOutcome::Written);
  EXPECT_EQ(span.IsFixUpperInv(), 0);
  EXPECT_EQ(span.IsFixLowerInv(), 1);
  EXPECT_NEAR(span.GetUpperCentInv(), 11.5 + span.calcDropOfPipe(0), 1e-9);
}

}  // namespace
}  // namespace dw::test
