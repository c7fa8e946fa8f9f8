#pragma once
// A test fixture over a catalogue editor's document: English texts, a user interface that
// records every box the code under test shows (answered with its default, as a scripted one
// does) swapped in for the test's life, and a new document made by the test's own MakeDoc.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "test_support/language_scope.h"

namespace dw::test {

// Every box the code under test shows, answered with its default.
class CRecordingUserInterface : public CScriptedUserInterface {
 public:
  struct Box {
    std::wstring text;
    MsgIcon icon;
  };
  std::vector<Box> boxes;
  MsgResult MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons, MsgIcon icon,
                       MsgResult defaultResult) override {
    boxes.push_back({text, icon});
    return CScriptedUserInterface::MessageBox(text, caption, buttons, icon, defaultResult);
  }
  std::wstring Last() const { return boxes.empty() ? std::wstring() : boxes.back().text; }
};

// Doc needs OnNewDocument(); the document is made after the user interface is in place and
// freed before the previous one comes back.
template <class Doc>
struct RecordedDocumentTest : ::testing::Test {
  CEnglishScope english;
  CRecordingUserInterface ui;
  IUserInterface* previous = nullptr;
  std::unique_ptr<Doc> doc;

  virtual std::unique_ptr<Doc> MakeDoc() = 0;
  void SetUp() override {
    previous = &GetUserInterface();
    SetUserInterface(&ui);
    doc = MakeDoc();
    ASSERT_TRUE(doc->OnNewDocument());
  }
  void TearDown() override {
    doc.reset();
    SetUserInterface(previous);
  }
};

}  // namespace dw::test
