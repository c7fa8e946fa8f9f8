// DrainWright's user interface: the suite's windows plus the calculation's breakpoint and go-on
// questions.
#include "app/program/drainwright_ui.h"

#include "solver/stepreview/wx/step_review_windows.h"

namespace dw::shell {

int32_t CDrainWrightUserInterface::AskContinueCalculation(const std::wstring& registryKey, const std::wstring& text) {
  return dw::stepreview::AskContinueWindow(nullptr, registryKey, text);
}

std::unique_ptr<IStepReview> CDrainWrightUserInterface::OpenStepReview(const std::wstring& registryKey) {
  return dw::stepreview::OpenStepReviewWindows(nullptr, registryKey);
}

}  // namespace dw::shell
