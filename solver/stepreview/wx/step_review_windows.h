#pragma once
// The step review's windows for a program's user interface: the review of a calculation run
// (one breakpoint dialog per breakpoint, the view state carried between them) and the
// calculation's question.
#include <cstdint>
#include <memory>
#include <string>

#include "base/app/user_interface.h"

class wxWindow;

namespace dw::stepreview {

// parent: the dialogs' owner (null: the application's main window).
std::unique_ptr<IStepReview> OpenStepReviewWindows(wxWindow* parent, const std::wstring& registryKey);
int32_t AskContinueWindow(wxWindow* parent, const std::wstring& registryKey, const std::wstring& text);

}  // namespace dw::stepreview
