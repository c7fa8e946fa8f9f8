#include "base/app/user_interface.h"

#include <atomic>
#include <cstdio>

#include "platform/text/codepage.h"

namespace dw {
namespace {

std::atomic<IUserInterface*> g_ui{nullptr};

CHeadlessUserInterface& Headless() {
  static CHeadlessUserInterface headless;
  return headless;
}

void Print(const std::wstring& caption, const std::wstring& text) {
  std::fprintf(stderr, "%s%s%s\n", platform::text::ToUtf8(caption).c_str(), caption.empty() ? "" : ": ",
               platform::text::ToUtf8(text).c_str());
}

class HeadlessProgress : public IProgress {
 public:
  void SetRange(int32_t, int32_t) override {}
  void SetPos(int32_t) override {}
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {}
  bool IsContinue() const override { return true; }
};

class ScriptedProgress : public IProgress {
 public:
  explicit ScriptedProgress(CScriptedUserInterface& owner) : m_owner(owner) {}
  void SetRange(int32_t, int32_t upper) override { m_owner.progressUpper = upper; }
  void SetPos(int32_t position) override {
    m_owner.progressPositions.push_back(position);
    if (m_owner.cancelAtPosition >= 0 && position >= m_owner.cancelAtPosition) m_cancelled = true;
  }
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {}
  bool IsContinue() const override { return !m_cancelled; }

 private:
  CScriptedUserInterface& m_owner;
  bool m_cancelled = false;
};

int32_t DefaultTaskAnswer(const TaskDialogSpec& spec) {
  if (spec.defaultButton != 0) return spec.defaultButton;
  if (!spec.commandButtons.empty()) return spec.commandButtons.front().id;
  return static_cast<int32_t>(MsgResult::Cancel);
}

}  // namespace

IUserInterface& GetUserInterface() {
  IUserInterface* ui = g_ui.load();
  return ui ? *ui : Headless();
}

void SetUserInterface(IUserInterface* ui) { g_ui.store(ui); }

MsgResult CHeadlessUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons,
                                             MsgIcon, MsgResult defaultResult) {
  Print(caption, text);
  return defaultResult;
}

int32_t CHeadlessUserInterface::TaskDialog(const TaskDialogSpec& spec) {
  Print(spec.title, spec.mainInstruction + (spec.content.empty() ? L"" : L"\n" + spec.content));
  return DefaultTaskAnswer(spec);
}

std::unique_ptr<IProgress> CHeadlessUserInterface::CreateProgress(const std::wstring&) {
  return std::make_unique<HeadlessProgress>();
}

MsgResult CScriptedUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption,
                                             MsgButtons buttons, MsgIcon icon, MsgResult defaultResult) {
  shownMessages.push_back({text, caption, buttons, icon});
  if (messageAnswers.empty()) return defaultResult;
  const MsgResult r = messageAnswers.front();
  messageAnswers.pop_front();
  return r;
}

int32_t CScriptedUserInterface::TaskDialog(const TaskDialogSpec& spec) {
  shownTasks.push_back(spec);
  if (taskAnswers.empty()) return DefaultTaskAnswer(spec);
  const int32_t r = taskAnswers.front();
  taskAnswers.pop_front();
  return r;
}

std::unique_ptr<IProgress> CScriptedUserInterface::CreateProgress(const std::wstring&) {
  return std::make_unique<ScriptedProgress>(*this);
}

CUserInterfaceScope::CUserInterfaceScope(IUserInterface& ui) : m_previous(g_ui.exchange(&ui)) {}

CUserInterfaceScope::~CUserInterfaceScope() { g_ui.store(m_previous); }

namespace {
std::atomic<IMessageOutput*> g_messageOutput{nullptr};
}  // namespace

IMessageOutput& GetMessageOutput() {
  static CHeadlessMessageOutput headless;
  IMessageOutput* output = g_messageOutput.load();
  return output ? *output : headless;
}

void SetMessageOutput(IMessageOutput* output) { g_messageOutput.store(output); }

void CHeadlessMessageOutput::ShowMessage(const std::wstring& text) {
  std::fprintf(stderr, "%s\n", platform::text::ToUtf8(text).c_str());
}

CMessageOutputScope::CMessageOutputScope(IMessageOutput& output) : m_previous(g_messageOutput.load()) {
  SetMessageOutput(&output);
}

CMessageOutputScope::~CMessageOutputScope() { SetMessageOutput(m_previous); }

}  // namespace dw
