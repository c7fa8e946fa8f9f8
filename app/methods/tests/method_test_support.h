#pragma once
// What the methods' tests share: the interface language, a scripted user interface and message
// pane, and the add dialog's remembered choices (0/0/0 inside), all put back when the scope ends.
#include "app/methods/add_common_forms.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"

namespace dw::methods::test {

struct MethodTestScope {
  explicit MethodTestScope(Language language = Language::English)
      : previous(GetUiLanguage()), previousChoices(GetLastCalcAddChoices()), uiScope(ui), outScope(out) {
    SetUiLanguage(language);
    SetLastCalcAddChoices({});
  }
  ~MethodTestScope() {
    SetUiLanguage(previous);
    SetLastCalcAddChoices(previousChoices);
  }
  Language previous;
  CalcAddChoices previousChoices;
  CScriptedUserInterface ui;
  CScriptedMessageOutput out;
  CUserInterfaceScope uiScope;
  CMessageOutputScope outScope;
};

}  // namespace dw::methods::test
