#pragma once
// The windows behind the person-facing interface of the headless libraries: a message box and
// a task dialog with command links and an optional verification check box. Both are our own
// wx dialogs rather than the native ones, so that their button texts follow the program's
// language setting (not the process locale, which we never change) and tests can drive them.
//
// Texts break into lines within a set width, at any character where no space divides words
// (Japanese) and inside paths. The buttons sit in the desktop's order (the affirmative answer
// last), whatever the order of their answers.
//
// Each dialog ends with the answer as its return code: a dw::MsgResult value for the message
// box, the chosen command id (or 2 when dismissed) for the task dialog.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "base/app/user_interface.h"

class wxCheckBox;

namespace dw {

// The width, in pixels at the standard resolution, within which the message of a box and the
// texts of a task dialog are broken into lines; the icon and margins come beside it.
constexpr int kMessageWrapWidth = 480;
constexpr int kTaskWrapWidth = 440;

class CMessageBoxDialog : public wxDialog {
 public:
  CMessageBoxDialog(wxWindow* parent, const std::wstring& text, const std::wstring& caption, MsgButtons buttons,
                    MsgIcon icon, MsgResult defaultResult);

  // The answer a button gives (the buttons' window ids are the dw::MsgResult values).
  static std::vector<MsgResult> ButtonsOf(MsgButtons buttons);
  // What Escape or the close box answer: Cancel where there is one, else the only or last
  // safe answer (OK, No, Ignore).
  static MsgResult EscapeAnswerOf(MsgButtons buttons);

 private:
  void OnButton(wxCommandEvent& event);
};

class CTaskDialog : public wxDialog {
 public:
  // verificationText empty: no check box.
  CTaskDialog(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verificationText = std::wstring(),
              bool verificationChecked = false);

  bool IsVerificationChecked() const;
  wxCheckBox* GetVerificationCheckBox() const { return m_verification; }
  // The command link that answers this command id; null when there is none.
  wxWindow* FindCommand(int32_t commandId) const;

 private:
  static constexpr int kFirstCommandWindowId = 20000;
  void OnCommand(wxCommandEvent& event);

  wxCheckBox* m_verification = nullptr;
  std::vector<int32_t> m_commands;
};

// Runs a task dialog modally over the parent (the main window when null).
struct TaskDialogAnswer {
  int32_t id = 2;
  bool verificationChecked = false;
};
TaskDialogAnswer RunTaskDialog(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verificationText,
                               bool verificationChecked);

}  // namespace dw
