// The person-facing interface answered by real dialogs: each button gives its answer, Escape
// gives the safe one, and the buttons speak the program's language.
#include "widgets/app/wx_user_interface.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "base/app/module.h"
#include "widgets/app/message_dialogs.h"
#include "widgets/dialogs/property_sheet.h"
#include "widgets/tests/gui_harness.h"

// Most tests here run a dialog modally and answer it from within: a ModalDriver is set up first,
// the blocking call then opens the dialog, and the driver's callback gets that dialog and presses
// a button so that the call can return. The answer that comes back is what gets compared. The
// layout and label tests instead construct a dialog directly and read its children without any
// modal loop. The interface language and the application's top window outlive a single test, so
// whoever changes them puts them back.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::CMessageBoxDialog;
using dw::CTaskDialog;
using dw::MsgButtons;
using dw::MsgIcon;
using dw::MsgResult;

class WidgetsUserInterface : public ::testing::Test {
 protected:
  // The language set by one test would otherwise carry over into the next; the fixture restores it
  // even when an assertion has ended the test early.
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  dw::CWxUserInterface m_ui;
};

TEST_F(WidgetsUserInterface, EveryButtonGivesItsAnswer) {
  const MsgButtons kinds[] = {MsgButtons::Ok, MsgButtons::OkCancel, MsgButtons::YesNo, MsgButtons::YesNoCancel,
                              MsgButtons::RetryCancel, MsgButtons::AbortRetryIgnore};
  for (MsgButtons kind : kinds) {
    // The answers come from the dialog's own table, so a button added to a kind is covered at
    // once, while a new kind has to be added to the list above.
    for (MsgResult answer : CMessageBoxDialog::ButtonsOf(kind)) {
      // The driver must exist before MessageBox is called, since that call blocks until a button
      // is pressed. A button's window id is the numeric value of its MsgResult.
      dw::test::ModalDriver<CMessageBoxDialog> driver(
          [answer](CMessageBoxDialog* d) { dw::test::ClickId(d, static_cast<int>(answer)); });
      // The default stays Ok for every kind, so an answer such as No or Retry can only come from
      // the click.
      EXPECT_EQ(answer, m_ui.MessageBox(L"text", L"caption", kind, MsgIcon::Question, MsgResult::Ok));
      EXPECT_TRUE(driver.Acted());
    }
  }
}

// A dialog of the program that asks its question modally, over the main window.
class AskingDialog : public wxDialog {
 public:
  explicit AskingDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "asking") {}
};

TEST_F(WidgetsUserInterface, AMessageWithoutAParentStandsOverTheOpenModalDialog) {
  auto* main = new wxFrame(nullptr, wxID_ANY, "main");
  wxTheApp->SetTopWindow(main);
  main->Show();
  dw::test::Pump();
  wxWindow* messageParent = nullptr;
  {
    // Two drivers wait at once, told apart by dialog type. ShowModal opens the asking dialog,
    // whose driver calls MessageBox; that opens the message, whose driver notes the parent and
    // clicks OK; MessageBox returns and EndModal then lets ShowModal return.
    dw::test::ModalDriver<CMessageBoxDialog> message([&](CMessageBoxDialog* d) {
      messageParent = d->GetParent();
      dw::test::ClickId(d, static_cast<int>(MsgResult::Ok));
    });
    AskingDialog asking(main);
    dw::test::ModalDriver<AskingDialog> driver([this](AskingDialog* d) {
      m_ui.MessageBox(L"refused", L"", MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
      d->EndModal(wxID_OK);
    });
    asking.ShowModal();
    EXPECT_TRUE(driver.Acted());
    EXPECT_TRUE(message.Acted());
    // Compared inside the block, while the asking dialog still exists.
    EXPECT_EQ(messageParent, &asking);
  }
  // With no dialog open the message belongs to the main window.
  messageParent = nullptr;
  {
    dw::test::ModalDriver<CMessageBoxDialog> message([&](CMessageBoxDialog* d) {
      messageParent = d->GetParent();
      dw::test::ClickId(d, static_cast<int>(MsgResult::Ok));
    });
    m_ui.MessageBox(L"told", L"", MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
    EXPECT_EQ(messageParent, main);
  }
  // The frame is withdrawn as top window before it goes, because later tests also send messages
  // without a parent. Destroy only schedules the deletion of a frame; handling events afterwards
  // carries it out.
  wxTheApp->SetTopWindow(nullptr);
  main->Destroy();
  dw::test::Pump();
}

TEST_F(WidgetsUserInterface, EscapeGivesTheSafeAnswer) {
  struct Case {
    MsgButtons kind;
    MsgResult answer;
  };
  for (const Case& c : {Case{MsgButtons::YesNo, MsgResult::No}, Case{MsgButtons::YesNoCancel, MsgResult::Cancel},
                        Case{MsgButtons::Ok, MsgResult::Ok}}) {
    dw::test::ModalDriver<CMessageBoxDialog> driver([](CMessageBoxDialog* d) {
      // The key event is handed straight to the dialog's handler, so the test does not depend on
      // the window having keyboard focus.
      wxKeyEvent escape(wxEVT_CHAR_HOOK);
      escape.m_keyCode = WXK_ESCAPE;
      escape.SetEventObject(d);
      d->GetEventHandler()->ProcessEvent(escape);
    });
    // Yes is passed as the default each time, so the expected No and Cancel show that Escape does
    // not simply take the default button.
    EXPECT_EQ(c.answer, m_ui.MessageBox(L"text", L"", c.kind, MsgIcon::Warning, MsgResult::Yes));
  }
}

TEST_F(WidgetsUserInterface, ButtonTextsFollowTheLanguage) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    CMessageBoxDialog dialog(nullptr, L"保存しますか？", L"", MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
    // GetLabel keeps the ampersand that marks the access key, so the expected texts contain it.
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
  dw::test::ModalDriver<CTaskDialog> second([](CTaskDialog* d) {
    // A command's label keeps its whole text, the note after the line break included.
    EXPECT_EQ(wxString(L"first\nits note"), d->FindCommand(40001)->GetLabel());
    EXPECT_EQ(wxString(L"second"), d->FindCommand(40002)->GetLabel());
    dw::test::Click(d->FindCommand(40002));
  });
  EXPECT_EQ(40002, m_ui.TaskDialog(spec));
  dw::test::ModalDriver<CTaskDialog> cancel([](CTaskDialog* d) { dw::test::ClickId(d, static_cast<int>(MsgResult::Cancel)); });
  // Commands and Cancel share one integer result, so command ids must stay clear of the ordinary
  // button values.
  EXPECT_EQ(2, m_ui.TaskDialog(spec));
}

// The widest text of a dialog and the width of its icon.
struct TextBox {
  int textWidth = 0;
  // A sum over all texts, unlike the width, which is the largest single one.
  int textHeight = 0;
  int iconWidth = 0;
};

TextBox MeasureTexts(wxWindow* dialog) {
  TextBox box;
  // Looks at direct children only; a text placed inside a nested panel would not be counted.
  for (wxWindow* child : dialog->GetChildren()) {
    if (auto* text = dynamic_cast<wxStaticText*>(child)) {
      box.textWidth = std::max(box.textWidth, text->GetSize().x);
      box.textHeight += text->GetSize().y;
    } else if (dynamic_cast<wxStaticBitmap*>(child)) {
      box.iconWidth = child->GetSize().x;
    }
  }
  return box;
}

TEST_F(WidgetsUserInterface, LongMessagesWrapWithinTheirWidth) {
  std::wstring japanese;
  while (japanese.size() < 300) japanese += L"指定した管渠の勾配が許容範囲を超えています（最小値、最大値）。";
  // The sentence has 31 characters, so ten copies make 310 and the cut leaves exactly 300, without
  // a space to break at.
  japanese.resize(300);
  std::wstring path = L"/home/engineer/projects";
  // Starts at 23 characters; ten parts of 10 and seven of 11 bring it to 200, and the file name to
  // 212. Such a long run without spaces has to be broken inside the path.
  for (int i = 0; path.size() < 200; ++i) path += L"/district" + std::to_wstring(i);
  path += L"/network.hxp";
  const std::wstring english = L"The file " + path + L" could not be read. Please check that the file exists.";

  for (const auto& [text, shot] : {std::pair{japanese, "message_box_long_ja"}, std::pair{english, "message_box_long_en"}}) {
    CMessageBoxDialog box(nullptr, text, L"", MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    // The limit is in device-independent pixels and must be converted before it is compared with
    // measured sizes.
    const int wrap = box.FromDIP(dw::kMessageWrapWidth);
    const TextBox texts = MeasureTexts(&box);
    EXPECT_LE(texts.textWidth, wrap);
    // With a wrap width of 400 pixels, for example, the widest text must measure 300 to 400.
    EXPECT_GE(texts.textWidth, wrap * 3 / 4) << "the lines should fill the width";
    EXPECT_GE(texts.textHeight, 4 * box.GetCharHeight());
    // The icon and its text with a margin of 10 pixels on either side of each.
    EXPECT_LE(box.GetClientSize().x, wrap + texts.iconWidth + 40);
    box.Show();
    dw::test::SaveScreenshot(&box, shot);
  }

  dw::TaskDialogSpec spec;
  spec.title = L"title";
  spec.mainInstruction = japanese.substr(0, 60);
  spec.content = english;
  spec.icon = MsgIcon::Information;
  spec.commandButtons = {{40001, L"first"}};
  CTaskDialog task(nullptr, spec);
  const TextBox texts = MeasureTexts(&task);
  EXPECT_LE(texts.textWidth, task.FromDIP(dw::kTaskWrapWidth));
  EXPECT_LE(task.GetClientSize().x, task.FromDIP(dw::kTaskWrapWidth) + texts.iconWidth + 40);
}

// The desktop's order everywhere: the cancelling button before the affirmative one, which
// ends the row.
TEST_F(WidgetsUserInterface, ButtonsInTheDesktopsOrderEverywhere) {
  // GetPosition is relative to the direct parent, so only controls sharing one can be compared.
  auto x = [](wxWindow* parent, int id) {
    wxWindow* w = parent->FindWindow(id);
    return w ? w->GetPosition().x : -1;
  };
  const int ok = static_cast<int>(MsgResult::Ok), cancel = static_cast<int>(MsgResult::Cancel);
  const int yes = static_cast<int>(MsgResult::Yes), no = static_cast<int>(MsgResult::No);
  {
    CMessageBoxDialog box(nullptr, L"text", L"", MsgButtons::OkCancel, MsgIcon::None, MsgResult::Ok);
    EXPECT_LT(x(&box, cancel), x(&box, ok));
    EXPECT_EQ(ok, box.GetDefaultItem() ? box.GetDefaultItem()->GetId() : 0);
  }
  {
    // No is the default here, yet Yes still ends the row: the default does not affect the order.
    CMessageBoxDialog box(nullptr, L"text", L"", MsgButtons::YesNoCancel, MsgIcon::None, MsgResult::No);
    EXPECT_LT(x(&box, no), x(&box, cancel));
    EXPECT_LT(x(&box, cancel), x(&box, yes));
    EXPECT_EQ(no, box.GetDefaultItem() ? box.GetDefaultItem()->GetId() : 0);
  }
  {
    CMessageBoxDialog box(nullptr, L"text", L"", MsgButtons::AbortRetryIgnore, MsgIcon::None, MsgResult::Abort);
    EXPECT_LT(x(&box, static_cast<int>(MsgResult::Abort)), x(&box, static_cast<int>(MsgResult::Ignore)));
    // Retry counts as the affirmative button of this kind.
    EXPECT_LT(x(&box, static_cast<int>(MsgResult::Ignore)), x(&box, static_cast<int>(MsgResult::Retry)));
  }
  {
    dw::TaskDialogSpec spec;
    spec.commandButtons = {{40001, L"first"}};
    CTaskDialog task(nullptr, spec, L"verify");
    wxWindow* c = task.FindWindow(cancel);
    ASSERT_TRUE(c);
    EXPECT_GT(c->GetPosition().x, task.GetVerificationCheckBox()->GetPosition().x);
  }
  {
    // A heap window ended with Destroy, unlike the stack dialogs above, and measured after Show.
    auto* sheet = new CResizePropertySheet(nullptr, L"Options");
    sheet->AddPage(new CResizePropertyPage(sheet->GetBookCtrl(), 301u, std::wstring(L"General")), true);
    sheet->Show();
    EXPECT_LT(x(sheet, wxID_CANCEL), x(sheet, wxID_OK));
    sheet->Destroy();
  }
}

}  // namespace
