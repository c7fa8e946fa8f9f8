#pragma once
// What the headless libraries need from a person: a message box, a question, a task dialog with
// command buttons, and a cancellable progress window. The programs install the toolkit's
// implementation; without one, answers are the defaults and texts go to standard error.
// Tests install CScriptedUserInterface and script the answers.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CObjectManager;

namespace dw {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Error, Question };
// The values are the Windows dialog results so that callers written against them read alike.
enum class MsgResult : int32_t { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct TaskDialogButton {
  int32_t id;
  std::wstring text;  // first line: the command; further lines: its note
};

struct TaskDialogSpec {
  std::wstring title;
  std::wstring mainInstruction;
  std::wstring content;
  MsgIcon icon = MsgIcon::None;
  std::vector<TaskDialogButton> commandButtons;
  bool cancelButton = true;           // a Cancel button answering 2
  int32_t defaultButton = 0;          // 0: the first command button
};

// A modeless progress window: SetRange, then per item SetPos, PeekAndPump and IsContinue.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void SetRange(int32_t lower, int32_t upper) = 0;
  virtual void SetPos(int32_t position) = 0;
  virtual void SetText(const std::wstring& text) = 0;
  virtual void PeekAndPump() = 0;    // lets the window repaint and see its Cancel button
  virtual bool IsContinue() const = 0;  // false once the person has cancelled
  // The text SetText last gave (the window's title); empty where the window shows none.
  virtual std::wstring GetText() const { return {}; }
  // For work that can't stop half-way and never asks IsContinue: no Cancel is offered.
  virtual void OfferNoCancel() {}
};

// Answers to a calculation's question whether it goes on. "Yes all" is meant to stop the
// questions for the rest of the run; remembering that is the caller's.
enum : int32_t { kConfirmYes = 1, kConfirmNo = 2, kConfirmYesAll = 2037 };
// Answers of the step review at a breakpoint of a calculation.
enum : int32_t { kStepContinue = 1, kStepTerminate = 2, kStepPauseNext = 2000, kStepUpdateDrawing = 2002 };

// The step review of one calculation run: opened when the scan starts and released when it
// ends, so that the preview keeps its view state from one breakpoint to the next. Review shows
// the span (its 1-based position in its route) and returns one of the step answers; the values
// the person fixes in it are written to the span's record before it returns.
class IStepReview {
 public:
  virtual ~IStepReview() = default;
  virtual int32_t Review(CObjectManager* store, int32_t spanId, int32_t position, int32_t projectId) = 0;
};

class IUserInterface {
 public:
  virtual ~IUserInterface() = default;
  // The calculation's confirmation question (the text says why it asks): kConfirmYes, kConfirmNo
  // or kConfirmYesAll. The dialog keeps its size under the registry key. Unless overridden the
  // answer is No: an unattended run never goes on past a doubt.
  virtual int32_t AskContinueCalculation(const std::wstring& registryKey, const std::wstring& text);
  // Unless overridden the review answers Terminate at every breakpoint, as Esc would.
  virtual std::unique_ptr<IStepReview> OpenStepReview(const std::wstring& registryKey);
  virtual MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons,
                               MsgIcon icon, MsgResult defaultResult) = 0;
  // Returns the id of the chosen command button, or 2 (Cancel).
  virtual int32_t TaskDialog(const TaskDialogSpec& spec) = 0;
  virtual std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) = 0;
  // Runs `call`, file-system calls into `folder` that touch none of the program's windows or
  // data, to its end, rethrowing what it throws. An interface with windows runs it off the
  // calling thread and keeps the windows answering meanwhile (the person's input to them held
  // back); once the call has waited a second it says in `shown` (or, when that is null, in a
  // progress window of its own) that it waits for the folder. Unless overridden the call runs
  // on the calling thread.
  virtual void WaitOnFolder(const std::wstring& folder, IProgress* shown, const std::function<void()>& call);
  // Runs `call`, work of a second or less that touches none of the program's windows or data
  // (a file written from what it alone holds), to its end, rethrowing what it throws. An
  // interface with windows runs it off the calling thread and keeps the windows answering
  // meanwhile, the person's input to them held back, as WaitOnFolder does, but says nothing of
  // a folder: the window shown for the work stays as it is. Unless overridden the call runs on
  // the calling thread.
  virtual void RunBesideWindows(const std::function<void()>& call);
};

// True while a WaitOnFolder of an interface with windows serves the event loop, the person's
// input held back: parts of the program that would touch the document from a timer (the
// auto-save, the end of the session) come back later. A CFolderWaitMark lives for that time.
bool IsWaitingOnFolder();
class CFolderWaitMark {
 public:
  CFolderWaitMark();
  ~CFolderWaitMark();
  CFolderWaitMark(const CFolderWaitMark&) = delete;
  CFolderWaitMark& operator=(const CFolderWaitMark&) = delete;
};

// The implementation in force for the process; never null (the headless one by default).
IUserInterface& GetUserInterface();
// Installs an implementation (not owned); null puts the headless one back.
void SetUserInterface(IUserInterface* ui);

// Answers with each button's default, writes every text to standard error, never cancels.
class CHeadlessUserInterface : public IUserInterface {
 public:
  MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons, MsgIcon icon,
                       MsgResult defaultResult) override;
  int32_t TaskDialog(const TaskDialogSpec& spec) override;
  std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override;
};

// For tests: records every request and answers from a script (in order); an empty script
// answers like the headless implementation. The progress cancels once SetPos reaches
// cancelAtPosition (when set).
class CScriptedUserInterface : public IUserInterface {
 public:
  struct Shown {
    std::wstring text;
    std::wstring caption;
    MsgButtons buttons;
    MsgIcon icon;
  };

  struct Reviewed {
    int32_t spanId;
    int32_t position;
    int32_t projectId;
  };

  std::deque<MsgResult> messageAnswers;
  std::deque<int32_t> taskAnswers;
  std::deque<int32_t> confirmAnswers;  // empty: No
  std::deque<int32_t> stepAnswers;     // empty: Terminate
  int32_t cancelAtPosition = -1;

  std::vector<std::wstring> shownConfirmations;
  std::vector<Reviewed> reviewedSpans;
  int32_t stepReviewsOpened = 0;
  int32_t stepReviewsClosed = 0;

  std::vector<Shown> shownMessages;
  std::vector<TaskDialogSpec> shownTasks;
  std::vector<int32_t> progressPositions;
  int32_t progressUpper = 0;

  MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons, MsgIcon icon,
                       MsgResult defaultResult) override;
  int32_t TaskDialog(const TaskDialogSpec& spec) override;
  std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override;
  int32_t AskContinueCalculation(const std::wstring& registryKey, const std::wstring& text) override;
  std::unique_ptr<IStepReview> OpenStepReview(const std::wstring& registryKey) override;
};

// Installs a user interface for the lifetime of a scope and puts the previous one back.
class CUserInterfaceScope {
 public:
  explicit CUserInterfaceScope(IUserInterface& ui);
  ~CUserInterfaceScope();
  CUserInterfaceScope(const CUserInterfaceScope&) = delete;
  CUserInterfaceScope& operator=(const CUserInterfaceScope&) = delete;

 private:
  IUserInterface* m_previous;
};

// Where a calculation run's messages go: the main window's message pane. One text per call,
// shown before the call returns (the caller's text need not outlive it) unless a
// CMessageBatchScope gathers them; a beep draws the person's attention. The programs install the
// pane's implementation; without one, texts go to standard error. Tests install
// CScriptedMessageOutput.
class IMessageOutput {
 public:
  virtual ~IMessageOutput() = default;
  virtual void ShowMessage(const std::wstring& text) = 0;
  virtual void Beep() = 0;
  // Several texts in their order, shown as one ShowMessage each would show them; an output
  // that can take them in one step does.
  virtual void ShowMessages(const std::vector<std::wstring>& texts) {
    for (const std::wstring& text : texts) ShowMessage(text);
  }
};

// The message output in force for the process; never null (the headless one by default).
IMessageOutput& GetMessageOutput();
// Installs an output (not owned); null puts the headless one back.
void SetMessageOutput(IMessageOutput* output);

// Writes each text as a line to standard error; a beep does nothing.
class CHeadlessMessageOutput : public IMessageOutput {
 public:
  void ShowMessage(const std::wstring& text) override;
  void Beep() override {}
};

// For tests: keeps every text in order and counts the beeps.
class CScriptedMessageOutput : public IMessageOutput {
 public:
  std::vector<std::wstring> shownTexts;
  int32_t beeps = 0;

  void ShowMessage(const std::wstring& text) override { shownTexts.push_back(text); }
  void Beep() override { ++beeps; }
};

// Installs a message output for the lifetime of a scope and puts the previous one back.
class CMessageOutputScope {
 public:
  explicit CMessageOutputScope(IMessageOutput& output);
  ~CMessageOutputScope();
  CMessageOutputScope(const CMessageOutputScope&) = delete;
  CMessageOutputScope& operator=(const CMessageOutputScope&) = delete;

 private:
  IMessageOutput* m_previous;
};

// While it lives, it is the process's message output: the texts shown on the thread that made it
// are gathered and handed on, in their order, to the output it found (ShowMessages), a batch
// once its first text is a quarter of a second old or it holds 20,000 texts, and the rest when
// the scope ends. A run of many messages thus costs the pane one update a batch instead of one
// a text. Texts from other threads and beeps go straight on. A question or a window the run
// opens on the same thread (a message box, the confirmation question, the step review, a
// progress window) first hands on everything gathered, the outer batches' too, so the pane
// shows every line that came before it.
class CMessageBatchScope : public IMessageOutput {
 public:
  CMessageBatchScope();
  ~CMessageBatchScope() override;
  CMessageBatchScope(const CMessageBatchScope&) = delete;
  CMessageBatchScope& operator=(const CMessageBatchScope&) = delete;

  void ShowMessage(const std::wstring& text) override;
  void ShowMessages(const std::vector<std::wstring>& texts) override;
  void Beep() override { m_target.Beep(); }
  // Hands on what is gathered now.
  void Flush();
  // Hands on what this batch and the batches around it hold, down to the pane; on another
  // thread than the batch's own it does nothing.
  void FlushToOutput();

 private:
  // The user interface in force while the batch lives: each request first flushes the batch.
  class CFlushingUserInterface : public IUserInterface {
   public:
    explicit CFlushingUserInterface(IUserInterface& target) : m_target(target) {}
    int32_t AskContinueCalculation(const std::wstring& registryKey, const std::wstring& text) override;
    std::unique_ptr<IStepReview> OpenStepReview(const std::wstring& registryKey) override;
    MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons, MsgIcon icon,
                         MsgResult defaultResult) override;
    int32_t TaskDialog(const TaskDialogSpec& spec) override;
    std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override;
    void WaitOnFolder(const std::wstring& folder, IProgress* shown, const std::function<void()>& call) override;
    void RunBesideWindows(const std::function<void()>& call) override;

   private:
    IUserInterface& m_target;
  };

  bool OnOwnThread() const;
  void Gathered();
  IMessageOutput& m_target;
  IMessageOutput* m_previous;
  CFlushingUserInterface m_ui;
  CUserInterfaceScope m_uiScope;
  std::thread::id m_thread;
  std::vector<std::wstring> m_texts;
  std::chrono::steady_clock::time_point m_first;
};

// Long work on the main thread that has no progress of its own calls KeepWindowAnswering() between
// its items (a record, a route): while a CKeepAnswering of this thread holds a progress window,
// the window is pumped at most every 50 ms, so that the program answers the desktop and repaints;
// with none it is a test of one pointer. The window stands open for the scope (its parent
// disabled, as the progress window makes it), so the person cannot act on half-done work.
// Between steps of their own (not items of a loop) the clock is read at every call: betweenSteps.
void KeepWindowAnswering(bool betweenSteps = false);
class CKeepAnswering {
 public:
  explicit CKeepAnswering(IProgress* progress);
  ~CKeepAnswering();
  CKeepAnswering(const CKeepAnswering&) = delete;
  CKeepAnswering& operator=(const CKeepAnswering&) = delete;

 private:
  IProgress* m_previous;
  std::chrono::steady_clock::time_point m_previousPump;
};

}  // namespace dw
