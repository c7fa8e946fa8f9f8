#pragma once
// The calculation's question whether it goes on past a fixed value that breaks a design rule:
// the engine's message, "Do you want to continue the calculation?", and Yes, No and Yes all.
// It keeps its size and place under "CChkQuestionDlg" (No, Esc and the close box store them
// through the base's cancel).
//
//   CChkQuestionDlg dlg(parent);
//   dlg.SetAppRootKey(key);
//   dlg.SetMessage(text);
//   int32_t answer = dlg.Ask();  // kConfirmYes, kConfirmNo or kConfirmYesAll
#include <cstdint>
#include <string>

#include "widgets/dialogs/resize_dialog.h"

class wxStaticText;

class CChkQuestionDlg : public CResizeDialog {
 public:
  explicit CChkQuestionDlg(wxWindow* parent = nullptr);

  void SetMessage(const std::wstring& text);
  const std::wstring& GetMessage() const { return m_message; }
  // Shows the dialog modally and answers with the calculation's answer codes.
  int32_t Ask();
  // The answer of a dialog return code (No for the close box and Esc).
  static int32_t AnswerOf(int code);

 protected:
  bool OnInitDialog() override;

 private:
  void OnYesAll(wxCommandEvent& event);

  std::wstring m_message;
  wxStaticText* m_text = nullptr;
};
