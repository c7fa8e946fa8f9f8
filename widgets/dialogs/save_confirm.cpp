/*
 * Builds the save question from string resources and sends it to an installed prompter or, when
 * none is set, to the task dialog. Setter and asking function share one process-wide prompter
 * slot.
 */
#include "widgets/dialogs/save_confirm.h"

#include "base/app/resource_override.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/message_dialogs.h"
#include "widgets/app/widgets_strings.h"

namespace dw {
namespace {

using namespace dw::widgets;

SaveConfirmPrompter& Prompter() {
  // Constructed on first use, so installing a prompter during another file's static initialisation
  // also works.
  static SaveConfirmPrompter prompter;
  return prompter;
}

SaveConfirmAnswer AskWithTaskDialog(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verification) {
  const TaskDialogAnswer a = RunTaskDialog(parent, spec, verification, false);
  return {a.id, a.verificationChecked};
}

}  // namespace

void SetSaveConfirmPrompter(SaveConfirmPrompter prompter) { Prompter() = std::move(prompter); }

TaskDialogSpec MakeSaveConfirmSpec() {
  // Stays alive until return, so the strings below load under this module's resource override.
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  TaskDialogSpec spec;
  spec.title = LoadWidgetsString(IDS_SAVECONFIRM_TITLE);
  spec.mainInstruction = LoadWidgetsString(IDS_SAVECONFIRM_INSTRUCTION);
  spec.content = LoadWidgetsString(IDS_SAVECONFIRM_CONTENT);
  spec.icon = MsgIcon::Warning;
  spec.cancelButton = false;
  // Each command id doubles as the string id of its caption, so the two numbers must stay equal.
  for (int32_t id : {ID_CLOSE_WITHOUT_SAVING, ID_SAVE_AND_CLOSE, ID_BACK_TO_DIALOG}) {
    spec.commandButtons.push_back({id, LoadWidgetsString(static_cast<uint32_t>(id))});
  }
  spec.defaultButton = ID_CLOSE_WITHOUT_SAVING;
  return spec;
}

std::wstring SaveConfirmVerificationText() { return LoadWidgetsString(IDS_SAVECONFIRM_VERIFY); }

SaveConfirmAnswer AskSaveConfirm(wxWindow* parent) {
  const TaskDialogSpec spec = MakeSaveConfirmSpec();
  const std::wstring verification = SaveConfirmVerificationText();
  if (Prompter()) return Prompter()(parent, spec, verification);
  return AskWithTaskDialog(parent, spec, verification);
}

}  // namespace dw
