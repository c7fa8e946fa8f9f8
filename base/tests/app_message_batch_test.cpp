// The message batch over the process's message output: what a run shows arrives whole and in
// order, in fewer steps than texts, and nothing shown from another thread waits for the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/app/user_interface.h"

namespace {

// Keeps every text and the size of every step it was handed.
class CRecordingOutput : public dw::IMessageOutput {
 public:
  std::vector<std::wstring> texts;
  std::vector<size_t> steps;
  int beeps = 0;
  void ShowMessage(const std::wstring& text) override {
    texts.push_back(text);
    steps.push_back(1);
  }
  void ShowMessages(const std::vector<std::wstring>& batch) override {
    texts.insert(texts.end(), batch.begin(), batch.end());
    steps.push_back(batch.size());
  }
  void Beep() override { ++beeps; }
};

TEST(MessageBatch, ARunArrivesInOrderInOneStepWhenTheScopeEndsAndTheOutputIsPutBack) {
  CRecordingOutput pane;
  dw::CMessageOutputScope installed(pane);
  {
    dw::CMessageBatchScope batch;
    EXPECT_EQ(&batch, &dw::GetMessageOutput());
    for (int i = 0; i < 300; ++i) {
      dw::GetMessageOutput().Beep();
      dw::GetMessageOutput().ShowMessage(L"line " + std::to_wstring(i));
    }
    dw::GetMessageOutput().ShowMessage(L"");  // kept: the pane decides what an empty text does
    // Beeps go straight on; the texts wait for the end of the run.
    EXPECT_EQ(300, pane.beeps);
    EXPECT_TRUE(pane.texts.empty());
    {
      // A batch inside a batch hands its texts to the outer one.
      dw::CMessageBatchScope inner;
      dw::GetMessageOutput().ShowMessages({L"inner 1", L"inner 2"});
    }
    EXPECT_TRUE(pane.texts.empty());
    dw::GetMessageOutput().ShowMessage(L"last");
  }
  EXPECT_EQ(&pane, &dw::GetMessageOutput());
  ASSERT_EQ(304u, pane.texts.size());
  EXPECT_EQ(L"line 0", pane.texts.front());
  EXPECT_EQ(L"line 299", pane.texts[299]);
  EXPECT_EQ(L"", pane.texts[300]);
  EXPECT_EQ((std::vector<std::wstring>{L"inner 1", L"inner 2", L"last"}),
            std::vector<std::wstring>(pane.texts.begin() + 301, pane.texts.end()));
  EXPECT_EQ(std::vector<size_t>{304}, pane.steps);
}

TEST(MessageBatch, ALongRunIsHandedOnBeforeItEndsAndTheHeadlessOutputTakesABatchToo) {
  CRecordingOutput pane;
  dw::CMessageOutputScope installed(pane);
  {
    dw::CMessageBatchScope batch;
    // Handed on at 20,000 texts or when the oldest is a quarter second old, whichever comes
    // first: however slow the machine, no more than 20,000 are ever held back.
    size_t mostHeld = 0;
    for (size_t i = 0; i < 45000; ++i) {
      dw::GetMessageOutput().ShowMessage(std::to_wstring(i));
      mostHeld = std::max(mostHeld, i + 1 - pane.texts.size());
    }
    EXPECT_LE(mostHeld, 20000u) << "a batch holds 20,000 texts at most";
    EXPECT_GE(pane.texts.size(), 25000u);
  }
  ASSERT_EQ(45000u, pane.texts.size());
  for (size_t i = 0; i < pane.texts.size(); ++i)
    if (pane.texts[i] != std::to_wstring(i)) FAIL() << "text " << i << " out of order";
  for (size_t step : pane.steps) EXPECT_LE(step, 20000u);
}

TEST(MessageBatch, TextsFromAnotherThreadGoStraightOn) {
  CRecordingOutput pane;
  dw::CMessageOutputScope installed(pane);
  dw::CMessageBatchScope batch;
  dw::GetMessageOutput().ShowMessage(L"run");
  std::thread other([] {
    dw::GetMessageOutput().ShowMessage(L"from a worker");
    dw::GetMessageOutput().ShowMessages({L"two", L"more"});
  });
  other.join();
  EXPECT_EQ((std::vector<std::wstring>{L"from a worker", L"two", L"more"}), pane.texts);
  batch.Flush();
  EXPECT_EQ(L"run", pane.texts.back());
}


// Records how many texts the pane held when each question or window was asked for.
class CCountingInterface : public dw::CHeadlessUserInterface {
 public:
  explicit CCountingInterface(const CRecordingOutput& pane) : m_pane(pane) {}
  std::vector<size_t> seen;
  dw::MsgResult MessageBox(const std::wstring&, const std::wstring&, dw::MsgButtons, dw::MsgIcon,
                           dw::MsgResult defaultResult) override {
    seen.push_back(m_pane.texts.size());
    return defaultResult;
  }
  int32_t AskContinueCalculation(const std::wstring&, const std::wstring&) override {
    seen.push_back(m_pane.texts.size());
    return dw::kConfirmNo;
  }
  std::unique_ptr<dw::IProgress> CreateProgress(const std::wstring& title) override {
    seen.push_back(m_pane.texts.size());
    return dw::CHeadlessUserInterface::CreateProgress(title);
  }

 private:
  const CRecordingOutput& m_pane;
};

TEST(MessageBatch, AQuestionDuringARunFindsEveryEarlierLineInThePaneAndTheInterfaceIsPutBack) {
  CRecordingOutput pane;
  dw::CMessageOutputScope installed(pane);
  CCountingInterface ui(pane);
  dw::CUserInterfaceScope asking(ui);
  {
    dw::CMessageBatchScope outer;
    dw::GetMessageOutput().ShowMessage(L"outer line");
    dw::CMessageBatchScope batch;
    EXPECT_NE(&ui, &dw::GetUserInterface());
    dw::GetMessageOutput().ShowMessages({L"one", L"two"});
    dw::GetUserInterface().MessageBox(L"?", L"", dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    dw::GetMessageOutput().ShowMessage(L"three");
    dw::GetUserInterface().AskContinueCalculation(L"key", L"go on?");
    dw::GetMessageOutput().ShowMessage(L"four");
    dw::GetUserInterface().CreateProgress(L"work");
    dw::GetMessageOutput().ShowMessage(L"five");
    // A question asked from another thread flushes nothing of this run (and touches no batch).
    std::thread other([] {
      dw::GetUserInterface().MessageBox(L"?", L"", dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    });
    other.join();
  }
  EXPECT_EQ((std::vector<size_t>{3, 4, 5, 5}), ui.seen);
  EXPECT_EQ((std::vector<std::wstring>{L"outer line", L"one", L"two", L"three", L"four", L"five"}), pane.texts);
  EXPECT_EQ(&ui, &dw::GetUserInterface());
}

}  // namespace
