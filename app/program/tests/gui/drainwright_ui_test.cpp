// DrainWright's user interface answers the calculation with its own windows: the question whether
// to go on is the confirmation dialog, and a run's step review opens the breakpoint dialog.
#include <gtest/gtest.h>

#include "app/program/drainwright_ui.h"
#include "solver/stepreview/wx/chk_question_dlg.h"
#include "solver/stepreview/wx/step_dlg.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(DrainWrightUserInterface, TheCalculationAsksThroughItsOwnWindows) {
  dw::shell::CDrainWrightUserInterface ui;
  {
    dw::test::ModalDriver<CChkQuestionDlg> driver([](CChkQuestionDlg* d) {
      EXPECT_EQ(d->GetMessage(), L"Why");
      dw::test::ClickId(d, 2037);
    });
    EXPECT_EQ(ui.AskContinueCalculation(dw::test::TestRegistryRoot(), L"Why"), dw::kConfirmYesAll);
    EXPECT_TRUE(driver.Acted());
  }
  // A span the store lacks: the breakpoint dialog opens and ends at once as Terminate.
  CObjectManager* noStore = nullptr;
  auto review = ui.OpenStepReview(dw::test::TestRegistryRoot());
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->Review(noStore, 1, 1, 1), dw::kStepTerminate);
}

}  // namespace
