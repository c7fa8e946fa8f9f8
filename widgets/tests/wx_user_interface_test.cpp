// The person-facing interface answered by real dialogs: each button gives its answer, Escape
// gives the safe one, and the buttons speak the program's language.
#include "widgets/app/wx_user_interface.h"

#include <gtest/gtest.h>

#include <wx/button.h>

#include "base/app/module.h"
#include "widgets/app/message_dialogs.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::CMessageBoxDialog;
using dw::CTaskDialog;
using dw::MsgButtons;
using dw::MsgIcon;
using dw::MsgResult;

class WidgetsUserInterface : public ::testing::Test {
 protected:
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  dw::CWxUserInterface m_ui;
};

TEST_F(WidgetsUserInterface, EveryButtonGivesItsAnswer) {
  const MsgButtons kinds[] = {MsgButtons::Ok, MsgButtons::OkCancel, MsgButtons::YesNo, MsgButtons::YesNoCancel,
                              MsgButtons::RetryCancel, MsgButtons::AbortRetryIgnore};
  for (MsgButtons kind : kinds) {
    for (MsgResult answer : CMessageBoxDialog::ButtonsOf(kind)) {
      dw::test::ModalDriver<CMessageBoxDialog> driver(
          [answer](CMessageBoxDialog* d) { dw::test::ClickId(d, static_cast<int>(answer)); });
      EXPECT_EQ(answer, m_ui.MessageBox(L"text", L"caption", kind, MsgIcon::Question, MsgResult::Ok));
      EXPECT_TRUE(driver.Acted());
    }
  }
}

TEST_F(WidgetsUserInterface, EscapeGivesTheSafeAnswer) {
  struct Case {
    MsgButtons kind;
    MsgResult answer;
  };
  for (const Case& c : {Case{MsgButtons::YesNo, MsgResult::No}, Case{MsgButtons::YesNoCancel, MsgResult::Cancel},
                        Case{MsgButtons::Ok, MsgResult::Ok}}) {
    dw::test::ModalDriver<CMessageBoxDialog> driver([](CMessageBoxDialog* d) {
      wxKeyEvent escape(wxEVT_CHAR_HOOK);
      escape.m_keyCode = WXK_ESCAPE;
      escape.SetEventObject(d);
      d->GetEventHandler()->ProcessEvent(escape);
    });
    EXPECT_EQ(c.answer, m_ui.MessageBox(L"text", L"", c.kind, MsgIcon::Warning, MsgResult::Yes));
  }
}

TEST_F(WidgetsUserInterface, ButtonTextsFollowTheLanguage) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    CMessageBoxDialog dialog(nullptr, L"保存しますか？", L"", MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
    const wxString yes = dialog.FindWindow(static_cast<int>(MsgResult::Yes))->GetLabel();
    EXPECT_EQ(lang == dw::Language::Japanese ? wxString(L"はい(&Y)") : wxString(L"&Yes"), yes);
    dialog.Show();
    dw::test::SaveScreenshot(&dialog, lang == dw::Language::Japanese ? "message_box_ja" : "message_box_en");
  }
}

TEST_F(WidgetsUserInterface, TaskDialogAnswersWithTheCommandId) {
  dw::TaskDialogSpec spec;
  spec.title = L"title";
  spec.mainInstruction = L"instruction";
  spec.commandButtons = {{40001, L"first\nits note"}, {40002, L"second"}};
  dw::test::ModalDriver<CTaskDialog> second([](CTaskDialog* d) { dw::test::Click(d->FindCommand(40002)); });
  EXPECT_EQ(40002, m_ui.TaskDialog(spec));
  dw::test::ModalDriver<CTaskDialog> cancel([](CTaskDialog* d) { dw::test::ClickId(d, static_cast<int>(MsgResult::Cancel)); });
  EXPECT_EQ(2, m_ui.TaskDialog(spec));
}

}  // namespace
