// The calculation's confirmation question and step review: what an unattended run answers and
// how tests script them.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"

namespace dw {
namespace {

// With nobody to ask, the answers must end the work rather than let it run on. OpenStepReview
// still returns an object, so the calculation can call Review as usual, and asking again gives the
// same answer.
TEST(CalculationQuestions, UnattendedRunsSayNoAndTerminate) {
  CHeadlessUserInterface headless;
  EXPECT_EQ(headless.AskContinueCalculation(L"Key", L"Go on?"), kConfirmNo);
  auto review = headless.OpenStepReview(L"Key");
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->Review(nullptr, 5, 1, 1), kStepTerminate);
  EXPECT_EQ(review->Review(nullptr, 6, 2, 1), kStepTerminate);
}

// Answers are taken from the front of each script. Once a script is empty, the unattended answers
// come back: No for the question, Terminate for the step.
TEST(CalculationQuestions, ScriptedAnswersAreRecordedInOrder) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  ui.confirmAnswers = {kConfirmYes, kConfirmYesAll};
  EXPECT_EQ(GetUserInterface().AskContinueCalculation(L"K", L"first"), kConfirmYes);
  EXPECT_EQ(GetUserInterface().AskContinueCalculation(L"K", L"second"), kConfirmYesAll);
  EXPECT_EQ(GetUserInterface().AskContinueCalculation(L"K", L"third"), kConfirmNo);  // script used up
  EXPECT_EQ(ui.shownConfirmations, (std::vector<std::wstring>{L"first", L"second", L"third"}));

  // Three answers serve four reviews, so the fourth one falls back to Terminate.
  ui.stepAnswers = {kStepPauseNext, kStepUpdateDrawing, kStepContinue};
  {
    auto review = GetUserInterface().OpenStepReview(L"K");
    EXPECT_EQ(ui.stepReviewsOpened, 1);
    EXPECT_EQ(review->Review(nullptr, 11, 3, 1), kStepPauseNext);
    EXPECT_EQ(review->Review(nullptr, 12, 4, 1), kStepUpdateDrawing);
    EXPECT_EQ(review->Review(nullptr, 12, 4, 1), kStepContinue);
    EXPECT_EQ(review->Review(nullptr, 13, 5, 1), kStepTerminate);
    EXPECT_EQ(ui.stepReviewsClosed, 0);
  }
  // The review counts as closed when its owner leaves the inner block, not when it answers
  // Terminate.
  EXPECT_EQ(ui.stepReviewsClosed, 1);
  // The unscripted fourth review is recorded too, and span 12 appears twice because it was
  // reviewed again after the drawing update.
  ASSERT_EQ(ui.reviewedSpans.size(), 4u);
  EXPECT_EQ(ui.reviewedSpans[1].spanId, 12);
  EXPECT_EQ(ui.reviewedSpans[1].position, 4);
}

}  // namespace
}  // namespace dw
