#pragma once
// The question an edited dialog asks on cancel, answered by a test: the answers are taken in
// order (an empty script answers as a dismissed question), the questions asked are counted; the
// desktop's question comes back when the script goes.
#include <deque>
#include <string>
#include <utility>

#include "widgets/dialogs/save_confirm.h"

namespace dw::test {

class ScriptedSaveConfirm {
 public:
  explicit ScriptedSaveConfirm(std::deque<dw::SaveConfirmAnswer> script = {}) : answers(std::move(script)) {
    dw::SetSaveConfirmPrompter([this](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
      ++asked;
      if (answers.empty()) return dw::SaveConfirmAnswer{};
      const dw::SaveConfirmAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~ScriptedSaveConfirm() { dw::SetSaveConfirmPrompter(nullptr); }
  ScriptedSaveConfirm(const ScriptedSaveConfirm&) = delete;
  ScriptedSaveConfirm& operator=(const ScriptedSaveConfirm&) = delete;

  std::deque<dw::SaveConfirmAnswer> answers;
  int asked = 0;
};

}  // namespace dw::test
