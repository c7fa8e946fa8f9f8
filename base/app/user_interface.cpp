/*
 * Routes dialogs and messages through two process-wide atomic pointers, each with a headless
 * fallback that prints to stderr. The scripted interface records what it is shown and answers from
 * queues. CMessageBatchScope installs itself as the message output, gathers the texts of its own
 * thread and passes them on in batches; the flushing interface empties the batch before it
 * forwards a call, so earlier messages appear before the dialog. Separately, a thread-local
 * progress window is pumped at intervals during long work.
 */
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

// An empty caption drops the separator as well: "Save" and "Done" print as "Save: Done", an empty
// caption leaves "Done".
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

// Writes into the interface that made it, which must therefore outlive it.
class ScriptedProgress : public IProgress {
 public:
  explicit ScriptedProgress(CScriptedUserInterface& owner) : m_owner(owner) {}
  void SetRange(int32_t, int32_t upper) override { m_owner.progressUpper = upper; }
  void SetPos(int32_t position) override {
    m_owner.progressPositions.push_back(position);
    // A negative cancelAtPosition never cancels. The flag latches: with 50, the positions 20, 60,
    // 30 cancel at 60 and stay cancelled at 30.
    if (m_owner.cancelAtPosition >= 0 && position >= m_owner.cancelAtPosition) m_cancelled = true;
  }
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {}
  bool IsContinue() const override { return !m_cancelled; }

 private:
  CScriptedUserInterface& m_owner;
  bool m_cancelled = false;
};

class TerminatingReview : public IStepReview {
 public:
  int32_t Review(CObjectManager*, int32_t, int32_t, int32_t) override { return kStepTerminate; }
};

class ScriptedReview : public IStepReview {
 public:
  // Opened and closed counts live in the owner, so they can still be compared after the review is
  // gone.
  explicit ScriptedReview(CScriptedUserInterface& owner) : m_owner(owner) { ++m_owner.stepReviewsOpened; }
  ~ScriptedReview() override { ++m_owner.stepReviewsClosed; }
  int32_t Review(CObjectManager*, int32_t spanId, int32_t position, int32_t projectId) override {
    m_owner.reviewedSpans.push_back({spanId, position, projectId});
    // The visit is recorded even when no answer is left; terminating then keeps a calculation from
    // stopping at breakpoints without end.
    if (m_owner.stepAnswers.empty()) return kStepTerminate;
    const int32_t r = m_owner.stepAnswers.front();
    m_owner.stepAnswers.pop_front();
    return r;
  }

 private:
  CScriptedUserInterface& m_owner;
};

// Picks the answer when nobody can choose. A defaultButton of 0 means none was set: with command
// buttons 101 and 102 the result is then 101, and without command buttons it is Cancel.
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
  // An empty queue behaves like the headless interface, so only the answers that differ from the
  // default need to be queued up to that point.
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

int32_t IUserInterface::AskContinueCalculation(const std::wstring&, const std::wstring& text) {
  Print(L"", text);
  return kConfirmNo;
}

// Runs the call on the calling thread and returns when it is done; the folder and the progress are
// not used.
void IUserInterface::WaitOnFolder(const std::wstring&, IProgress*, const std::function<void()>& call) { call(); }

void IUserInterface::RunBesideWindows(const std::function<void()>& call) { call(); }

namespace {
// A count, not a flag, because marks can overlap: with two alive, the end of one leaves 1 and the
// wait is still reported.
std::atomic<int> g_folderWaits{0};
}  // namespace

bool IsWaitingOnFolder() { return g_folderWaits.load() > 0; }
CFolderWaitMark::CFolderWaitMark() { g_folderWaits.fetch_add(1); }
CFolderWaitMark::~CFolderWaitMark() { g_folderWaits.fetch_sub(1); }

std::unique_ptr<IStepReview> IUserInterface::OpenStepReview(const std::wstring&) {
  return std::make_unique<TerminatingReview>();
}

int32_t CScriptedUserInterface::AskContinueCalculation(const std::wstring&, const std::wstring& text) {
  shownConfirmations.push_back(text);
  if (confirmAnswers.empty()) return kConfirmNo;
  const int32_t r = confirmAnswers.front();
  confirmAnswers.pop_front();
  return r;
}

std::unique_ptr<IStepReview> CScriptedUserInterface::OpenStepReview(const std::wstring&) {
  return std::make_unique<ScriptedReview>(*this);
}

// Keeps the raw pointer, which may be null, so the destructor also restores the state with nothing
// installed. Nested scopes must end in reverse order.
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

namespace {
// Limits of a batch: the age of its oldest text and the number of texts. Either one sends it on.
constexpr std::chrono::milliseconds kBatchAge{250};
constexpr size_t kBatchTexts = 20000;
}  // namespace

// The target and the previous pointer are read before the body installs this object; read
// afterwards, the scope would be its own target and Flush would feed itself. m_previous is kept
// beside m_target because it may be null where m_target is the headless fallback.
CMessageBatchScope::CMessageBatchScope()
    : m_target(GetMessageOutput()),
      m_previous(g_messageOutput.load()),
      m_ui(GetUserInterface()),
      m_uiScope(m_ui),
      m_thread(std::this_thread::get_id()) {
  SetMessageOutput(this);
}

CMessageBatchScope::~CMessageBatchScope() {
  // Uninstalled first, so a message raised while the target shows the last texts goes to the
  // previous output and not into this ending batch.
  SetMessageOutput(m_previous);
  Flush();
}

bool CMessageBatchScope::OnOwnThread() const { return std::this_thread::get_id() == m_thread; }

void CMessageBatchScope::ShowMessage(const std::wstring& text) {
  // Only the owning thread touches m_texts, which is why it has no lock. Texts of other threads go
  // straight to the target and can appear before older ones still gathered here.
  if (!OnOwnThread()) {
    m_target.ShowMessage(text);
    return;
  }
  // The age counts from the first text of a batch; later texts don't extend it.
  if (m_texts.empty()) m_first = std::chrono::steady_clock::now();
  m_texts.push_back(text);
  Gathered();
}

void CMessageBatchScope::ShowMessages(const std::vector<std::wstring>& texts) {
  if (!OnOwnThread()) {
    m_target.ShowMessages(texts);
    return;
  }
  if (m_texts.empty()) m_first = std::chrono::steady_clock::now();
  m_texts.insert(m_texts.end(), texts.begin(), texts.end());
  Gathered();
}

// Runs only when texts arrive; there is no timer. With texts at 0, 100 and 260 ms, the third sends
// all three. If none follows, the rest waits for a flush or the end of the scope.
void CMessageBatchScope::Gathered() {
  if (m_texts.size() >= kBatchTexts || std::chrono::steady_clock::now() - m_first >= kBatchAge) Flush();
}

void CMessageBatchScope::Flush() {
  if (m_texts.empty()) return;
  std::vector<std::wstring> batch;
  // Emptied before the call, so a message the target raises in turn starts a new batch and doesn't
  // change the vector being shown.
  batch.swap(m_texts);
  m_target.ShowMessages(batch);
}

// Pushes the texts through nested batches: Flush hands them to the outer scope, which would only
// gather them again, so that one is flushed next. From another thread it does nothing, as the
// texts belong to the owner.
void CMessageBatchScope::FlushToOutput() {
  if (!OnOwnThread()) return;
  Flush();
  if (auto* outer = dynamic_cast<CMessageBatchScope*>(&m_target)) outer->FlushToOutput();
}

namespace {
// Flushes the batch in force, if any, before the user interface shows anything.
void FlushMessageBatch() {
  // With an output that is not a batch the cast gives null and there is nothing to flush.
  if (auto* batch = dynamic_cast<CMessageBatchScope*>(&GetMessageOutput())) batch->FlushToOutput();
}

// A step review whose every breakpoint first flushes the batch in force.
class CFlushingStepReview : public IStepReview {
 public:
  explicit CFlushingStepReview(std::unique_ptr<IStepReview> target) : m_target(std::move(target)) {}
  int32_t Review(CObjectManager* store, int32_t spanId, int32_t position, int32_t projectId) override {
    // Needed at each breakpoint, since the flush at opening doesn't cover messages gathered by the
    // calculation since then.
    FlushMessageBatch();
    return m_target->Review(store, spanId, position, projectId);
  }

 private:
  std::unique_ptr<IStepReview> m_target;
};
}  // namespace

int32_t CMessageBatchScope::CFlushingUserInterface::AskContinueCalculation(const std::wstring& registryKey,
                                                                           const std::wstring& text) {
  FlushMessageBatch();
  return m_target.AskContinueCalculation(registryKey, text);
}

std::unique_ptr<IStepReview> CMessageBatchScope::CFlushingUserInterface::OpenStepReview(
    const std::wstring& registryKey) {
  FlushMessageBatch();
  std::unique_ptr<IStepReview> review = m_target.OpenStepReview(registryKey);
  // A null review is passed on as it is; wrapped, it would be dereferenced at the first
  // breakpoint.
  if (!review) return review;
  return std::make_unique<CFlushingStepReview>(std::move(review));
}

MsgResult CMessageBatchScope::CFlushingUserInterface::MessageBox(const std::wstring& text,
                                                                 const std::wstring& caption, MsgButtons buttons,
                                                                 MsgIcon icon, MsgResult defaultResult) {
  FlushMessageBatch();
  return m_target.MessageBox(text, caption, buttons, icon, defaultResult);
}

int32_t CMessageBatchScope::CFlushingUserInterface::TaskDialog(const TaskDialogSpec& spec) {
  FlushMessageBatch();
  return m_target.TaskDialog(spec);
}

std::unique_ptr<IProgress> CMessageBatchScope::CFlushingUserInterface::CreateProgress(const std::wstring& title) {
  // Covers what was gathered before the window opens; messages during its work follow the normal
  // batch limits.
  FlushMessageBatch();
  return m_target.CreateProgress(title);
}

namespace {
// Per thread: a worker thread without its own CKeepAnswering finds null here and never pumps
// another thread's window.
thread_local IProgress* g_answeringWindow = nullptr;
thread_local std::chrono::steady_clock::time_point g_lastAnswer{};
thread_local uint32_t g_answerCalls = 0;
}  // namespace

void KeepWindowAnswering(bool betweenSteps) {
  if (g_answeringWindow == nullptr) return;
  // The clock read once in 64 calls: items of a few microseconds each.
  if (!betweenSteps && (++g_answerCalls & 63u) != 0) return;
  const auto now = std::chrono::steady_clock::now();
  // After a pump that ended at 0 ms, a check at 30 ms returns and one at 50 ms pumps again.
  if (now - g_lastAnswer < std::chrono::milliseconds(50)) return;
  g_answeringWindow->PeekAndPump();
  // From the end of the pump: a pump that took long leaves the work its 50 ms.
  g_lastAnswer = std::chrono::steady_clock::now();
}

// Saves the window and time of an enclosing scope before replacing them, so scopes nest. A null
// progress turns the pumping off until the scope ends.
CKeepAnswering::CKeepAnswering(IProgress* progress) : m_previous(g_answeringWindow), m_previousPump(g_lastAnswer) {
  g_answeringWindow = progress;
  if (progress != nullptr) progress->PeekAndPump();
  g_lastAnswer = std::chrono::steady_clock::now();
}

CKeepAnswering::~CKeepAnswering() {
  g_answeringWindow = m_previous;
  // The outer window gets its own older time back, so it is pumped at the next clock check if its
  // 50 ms have passed meanwhile.
  g_lastAnswer = m_previousPump;
}

void CMessageBatchScope::CFlushingUserInterface::WaitOnFolder(const std::wstring& folder, IProgress* shown,
                                                              const std::function<void()>& call) {
  // Flushed before the wait, so the messages gathered so far don't stay hidden for as long as the
  // call takes.
  FlushMessageBatch();
  m_target.WaitOnFolder(folder, shown, call);
}

void CMessageBatchScope::CFlushingUserInterface::RunBesideWindows(const std::function<void()>& call) {
  FlushMessageBatch();
  m_target.RunBesideWindows(call);
}

}  // namespace dw
