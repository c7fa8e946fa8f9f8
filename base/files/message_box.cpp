/*
 * Builds message box texts from string resources and translates a Windows style word into the
 * buttons, icon and default answer that the installed user interface takes. zun_confirm_dialog
 * loads the texts, fills in the arguments and passes the result to ShowMessage, whose answer it
 * returns as a number.
 */
#include "base/files/message_box.h"

#include <vector>

#include "base/app/module.h"

namespace dw {

std::wstring InsertMessageArgs(std::wstring_view pattern, const wchar_t* argument1, const wchar_t* argument2) {
  std::wstring out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size()) {
      // There is no escape for a percent sign: "%%1" gives "%" followed by argument1.
      const wchar_t* argument = pattern[i + 1] == L'1' ? argument1 : pattern[i + 1] == L'2' ? argument2 : nullptr;
      if (argument) {
        out += argument;
        // Steps over the digit; the loop's own increment steps over the percent sign.
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

MsgResult ShowMessage(const std::wstring& text, const std::wstring& caption, uint32_t style) {
  // Indexed by the style's low four bits, in the same order as kButtons; the two tables must
  // change together.
  static const std::vector<MsgResult> kAnswers[] = {
      {MsgResult::Ok},
      {MsgResult::Ok, MsgResult::Cancel},
      {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore},
      {MsgResult::Yes, MsgResult::No, MsgResult::Cancel},
      {MsgResult::Yes, MsgResult::No},
      {MsgResult::Retry, MsgResult::Cancel},
  };
  static const MsgButtons kButtons[] = {MsgButtons::Ok,          MsgButtons::OkCancel, MsgButtons::AbortRetryIgnore,
                                        MsgButtons::YesNoCancel, MsgButtons::YesNo,    MsgButtons::RetryCancel};
  const uint32_t kind = (style & 0xF) < 6 ? (style & 0xF) : 0;
  MsgIcon icon = MsgIcon::None;
  switch (style & 0xF0) {
    case MB_ICONERROR: icon = MsgIcon::Error; break;
    case MB_ICONQUESTION: icon = MsgIcon::Question; break;
    case MB_ICONWARNING: icon = MsgIcon::Warning; break;
    case MB_ICONINFORMATION: icon = MsgIcon::Information; break;
    default: break;
  }
  const std::vector<MsgResult>& answers = kAnswers[kind];
  // MB_YESNOCANCEL with MB_DEFBUTTON2 is 0x103, so index 1 picks No. An index past the last button
  // falls back to the first.
  const size_t defaultIndex = (style & 0xF00) >> 8;
  const MsgResult defaultResult = defaultIndex < answers.size() ? answers[defaultIndex] : answers.front();
  return GetUserInterface().MessageBox(text, caption, kButtons[kind], icon, defaultResult);
}

}  // namespace dw

int32_t zun_confirm_dialog(uint32_t messageId, uint32_t captionId, const wchar_t* argument1,
                           const wchar_t* argument2, void* /*owner*/, uint32_t style) {
  const std::wstring caption = dw::LoadResString(captionId);
  std::wstring message = dw::LoadResString(messageId);
  // With one argument only %1 is replaced, as the one-argument formatting does.
  if (argument1) message = dw::InsertMessageArgs(message, argument1, argument2);
  return static_cast<int32_t>(dw::ShowMessage(message, caption, style));
}
