#pragma once
// The person-facing interface of the headless libraries, answered with real windows: the
// programs install one CWxUserInterface at start-up (dw::SetUserInterface) so that every
// reader, writer and engine shows its messages, questions and progress as dialogs.
#include <memory>
#include <string>

#include "base/app/user_interface.h"

class wxWindow;

namespace dw {

class CWxUserInterface : public IUserInterface {
 public:
  // parent: the window the dialogs belong to; null means the application's main window at
  // the time each dialog opens.
  explicit CWxUserInterface(wxWindow* parent = nullptr) : m_parent(parent) {}

  MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons, MsgIcon icon,
                       MsgResult defaultResult) override;
  int32_t TaskDialog(const TaskDialogSpec& spec) override;
  // A CDlgProgress captioned with the title (the standard caption when it is empty).
  std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override;
  // On the main thread the call runs on a thread of its own while the main thread keeps the
  // windows answering (widgets/app/folder_wait.cpp); elsewhere it runs on the calling thread.
  void WaitOnFolder(const std::wstring& folder, IProgress* shown, const std::function<void()>& call) override;
  // The same, without the folder's text.
  void RunBesideWindows(const std::function<void()>& call) override;

 private:
  wxWindow* m_parent;
};

}  // namespace dw
