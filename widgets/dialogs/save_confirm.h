#pragma once
// The question asked when an edited dialog is cancelled: a task dialog with three command
// links and a "do not show again" check box. The prompt is replaceable so that tests (and a
// program without windows) answer it without a display.
#include <cstdint>
#include <functional>
#include <string>

#include "base/app/user_interface.h"

class wxWindow;

namespace dw {

struct SaveConfirmAnswer {
  int32_t command = 2;  // the chosen command id, or 2 when the question was dismissed
  bool doNotAskAgain = false;
};

using SaveConfirmPrompter =
    std::function<SaveConfirmAnswer(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verification)>;

// Installs the prompt for every save confirmation; an empty function restores the task dialog.
void SetSaveConfirmPrompter(SaveConfirmPrompter prompter);

// The question in the current language: title 126, instruction 125, content 128, warning
// icon, command links 32867 to 32869, no common buttons.
TaskDialogSpec MakeSaveConfirmSpec();
// Text of the check box (string 129).
std::wstring SaveConfirmVerificationText();

// Asks through the installed prompt (the task dialog by default).
SaveConfirmAnswer AskSaveConfirm(wxWindow* parent);

}  // namespace dw
