// A dialog's number fields through the readers every dialog uses (number_field.h): what a person
// types, however it came (the first key full-width, a minus sign first, an input method's
// committed string, a German desktop's habits), is stored as the number it plainly is or refused
// whole, by the field's name and with the text, the old value kept and the field given back to be
// mended. A disabled field is not read.
#include "widgets/controls/number_field.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/app/module.h"
#include "platform/text/codepage.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace number_field_test {

using dw::test::Pump;

// One typed text and what a whole-number field and a real-number field make of it (null: refused).
struct Typed {
  const wchar_t* what;
  const wchar_t* text;
  std::optional<int32_t> whole;
  std::optional<double> real;
};

const Typed kTyped[] = {
    {L"the first key full-width", L"\uFF12" L"5", 25, 25.0},
    {L"the first key full-width, a point", L"\uFF12.5", std::nullopt, 2.5},
    {L"U+2212 first", L"\u2212" L"3", -3, -3.0},
    {L"a full-width minus first", L"\uFF0D" L"3.5", std::nullopt, -3.5},
    {L"an input method's committed string", L"\uFF11\uFF12\uFF0E\uFF15", std::nullopt, 12.5},
    {L"an input method's committed whole number", L"\u3000\uFF18\uFF10\u3000", 80, 80.0},
    {L"a Japanese comma", L"45\u3001" L"25", std::nullopt, std::nullopt},
    {L"a full-width comma", L"\uFF14\uFF15\uFF0C\uFF12", std::nullopt, std::nullopt},
    {L"a German comma", L"1,5", std::nullopt, std::nullopt},
    {L"a German thousands separator", L"1.000,5", std::nullopt, std::nullopt},
    {L"an English thousands separator", L"1,000", std::nullopt, std::nullopt},
    {L"a blank as thousands separator", L"1 000", std::nullopt, std::nullopt},
    {L"an exponent", L"1e3", std::nullopt, std::nullopt},
    {L"a letter", L"12a", std::nullopt, std::nullopt},
    {L"nothing", L"", std::nullopt, std::nullopt},
};

class NumberFields : public ::testing::Test {
 protected:
  void SetUp() override {
    dw::SetUiLanguage(dw::Language::English);
    m_dialog = new wxDialog(nullptr, wxID_ANY, "numbers");
    auto* rows = new wxFlexGridSizer(2, 4, 4);
    rows->Add(new wxStaticText(m_dialog, wxID_ANY, "Interval(&I):"));
    m_whole = new wxTextCtrl(m_dialog, wxID_ANY);
    rows->Add(m_whole);
    rows->Add(new wxStaticText(m_dialog, wxID_ANY, L"計画地盤高 [m]："));
    m_real = new wxTextCtrl(m_dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            dw::CNumberFieldValidator(&m_value, 4));
    rows->Add(m_real);
    m_dialog->SetSizerAndFit(rows);
    m_dialog->Show();
    Pump(50);
  }
  void TearDown() override {
    m_dialog->Destroy();
    Pump();
  }
  std::string Shown(const wchar_t* text) const { return dw::platform::text::ToUtf8(text); }

  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  wxDialog* m_dialog = nullptr;
  wxTextCtrl* m_whole = nullptr;
  wxTextCtrl* m_real = nullptr;
  double m_value = 7.25;
};

TEST_F(NumberFields, TheLabelBeforeAFieldNamesItWithoutItsAccessKeyAndColon) {
  EXPECT_EQ(dw::NumberFieldLabel(m_whole), L"Interval");
  EXPECT_EQ(dw::NumberFieldLabel(m_real), L"計画地盤高 [m]");
  EXPECT_EQ(dw::NamedFieldMessage(L"Start:", L"Enter a page."), L"Start: Enter a page.");
  EXPECT_EQ(dw::NamedFieldMessage(L"", L"Enter a page."), L"Enter a page.");
}

TEST_F(NumberFields, EveryWayOfTypingIsStoredAsItsNumberOrRefusedWholeByName) {
  for (const Typed& t : kTyped) {
    SCOPED_TRACE(Shown(t.what));
    // A whole-number field read by the dialog's own code.
    m_ui.shownMessages.clear();
    m_whole->ChangeValue(t.text);
    const std::optional<int32_t> whole = dw::ReadWholeNumberField(m_whole);
    EXPECT_EQ(whole, t.whole);
    if (!t.whole) {
      ASSERT_EQ(m_ui.shownMessages.size(), 1u);
      EXPECT_EQ(m_ui.shownMessages[0].text, std::wstring(L"Interval: \"") + t.text +
                                                L"\" is not a whole number. Enter a whole number.");
      EXPECT_EQ(wxWindow::FindFocus(), m_whole) << "the refused field is given back to be mended";
      EXPECT_EQ(m_whole->GetValue(), t.text) << "the text stays as typed";
    } else {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    }
    // A real-number field over a value, through the validator the dialog's OK runs.
    m_ui.shownMessages.clear();
    m_value = 7.25;
    m_real->ChangeValue(t.text);
    const bool valid = m_dialog->Validate();
    EXPECT_EQ(valid, t.real.has_value());
    ASSERT_TRUE(m_dialog->TransferDataFromWindow());
    EXPECT_DOUBLE_EQ(m_value, t.real.value_or(7.25)) << "a refused text keeps the old value";
    if (!t.real) {
      ASSERT_EQ(m_ui.shownMessages.size(), 1u);
      EXPECT_EQ(m_ui.shownMessages[0].text,
                std::wstring(L"計画地盤高 [m]: \"") + t.text + L"\" is not a number. Enter a number.");
      EXPECT_EQ(wxWindow::FindFocus(), m_real);
    } else {
      EXPECT_TRUE(m_ui.shownMessages.empty());
      // The plain reader takes it the same.
      EXPECT_EQ(dw::ReadNumberField(m_real, L"x"), t.real);
    }
  }
}

TEST_F(NumberFields, ADisabledFieldIsNeitherValidatedNorRead) {
  m_value = 3.5;
  m_real->ChangeValue(L"1,5");
  m_real->Disable();
  EXPECT_TRUE(m_dialog->Validate());
  EXPECT_TRUE(m_dialog->TransferDataFromWindow());
  EXPECT_DOUBLE_EQ(m_value, 3.5);
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // Shown again as the value, without trailing zeros.
  m_value = 12.5;
  m_real->Enable();
  m_dialog->TransferDataToWindow();
  EXPECT_EQ(m_real->GetValue(), L"12.5");
}

TEST_F(NumberFields, AFieldWithoutALabelIsToldByItsText) {
  auto* bare = new wxTextCtrl(m_dialog, wxID_ANY);
  m_dialog->GetSizer()->Insert(0, bare);
  bare->MoveBeforeInTabOrder(m_dialog->GetChildren().GetFirst()->GetData());
  bare->ChangeValue(L"2,5");
  EXPECT_FALSE(dw::ReadWholeNumberField(bare).has_value());
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text, L"\"2,5\" is not a whole number. Enter a whole number.");
}

TEST_F(NumberFields, ARefusedValueIsToldUnderTheFieldsName) {
  m_whole->ChangeValue(L"101");
  dw::RefuseFieldValue(m_whole, L"Enter an integer from 1 to 100.");
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text, L"Interval: Enter an integer from 1 to 100.");
  EXPECT_EQ(m_ui.shownMessages[0].icon, dw::MsgIcon::Warning);
  EXPECT_EQ(wxWindow::FindFocus(), m_whole);
  dw::RefuseFieldValue(m_whole, L"Enter an integer from 1 to 100.", L"Auto save interval");
  EXPECT_EQ(m_ui.shownMessages.back().text, L"Auto save interval: Enter an integer from 1 to 100.");
}

}  // namespace number_field_test
