// Message boxes with arguments, clipboard blocks, system texts, dates, colours and sizes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/files/system_text.h"

namespace {

// Checks how message boxes are put together from string resources and how small system helpers
// answer. Each row holds an id, the Japanese text and the English one; the Japanese names %2
// before %1, so arguments must go in by number, not by position. The fixture installs this table
// and a scripted user interface, zun_confirm_dialog builds the box, and the tests read it from
// m_ui.shownMessages. Resource handle, language and time zone are process-wide, so they are set
// back afterwards.
const dw::StringResource kStrings[] = {
    {9001, L"%2から%1を削除しますか?", L"Delete %1 from %2?"},
    {9002, L"確認", L"Confirm"},
    {9003, L"100%の%1", L"%1 at 100%"},
};

class FilesMessage : public ::testing::Test {
 protected:
  void SetUp() override {
    dw::SetResourceHandle(&m_module);
    dw::SetUiLanguage(dw::Language::English);
  }
  // Runs while m_module still lives, so the handle does not outlast the module. The language goes
  // to Japanese whatever it was before.
  void TearDown() override {
    dw::SetResourceHandle(nullptr);
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  dw::CModule m_module{"files-message-test", kStrings};
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui because members are destroyed in reverse order: the scope ends before the
  // interface it refers to.
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(FilesMessage, ArgumentsGoInLiterally) {
  struct Case {
    uint32_t id;
    const wchar_t* arg1;
    const wchar_t* arg2;
    std::wstring shown;
  };
  const Case cases[] = {
      {9001, L"R1", L"W2", L"Delete R1 from W2?"},
      {9001, nullptr, nullptr, L"Delete %1 from %2?"},
      {9001, L"R1", nullptr, L"Delete R1 from %2?"},
      {9001, nullptr, L"W2", L"Delete %1 from %2?"},  // without the first, none is put in
      // Argument texts are never read as formats or searched for markers.
      {9001, L"%2 %s %n %d", L"%1%%", L"Delete %2 %s %n %d from %1%%?"},
      {9003, L"50%", nullptr, L"50% at 100%"},
  };
  for (const Case& c : cases) {
    zun_confirm_dialog(c.id, 9002, c.arg1, c.arg2, nullptr, MB_OK);
    // Calling back() on an empty vector is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(m_ui.shownMessages.empty());
    EXPECT_EQ(c.shown, m_ui.shownMessages.back().text);
    EXPECT_EQ(L"Confirm", m_ui.shownMessages.back().caption);
  }
  dw::SetUiLanguage(dw::Language::Japanese);
  zun_confirm_dialog(9001, 9002, L"R1", L"W2", nullptr, MB_OK);
  EXPECT_EQ(L"W2からR1を削除しますか?", m_ui.shownMessages.back().text);
}

TEST_F(FilesMessage, StyleGivesButtonsIconAndDefault) {
  struct Case {
    uint32_t style;
    dw::MsgButtons buttons;
    dw::MsgIcon icon;
    int32_t headlessAnswer;  // the default button
  };
  // With no scripted answer the default button's id comes back: OK 1, Cancel 2, Retry 4, Yes 6, No
  // 7. MB_DEFBUTTON3 on the two-button OK/Cancel box falls back to the first button, hence 1.
  const Case cases[] = {
      {MB_OK, dw::MsgButtons::Ok, dw::MsgIcon::None, 1},
      {MB_YESNO | MB_ICONQUESTION, dw::MsgButtons::YesNo, dw::MsgIcon::Question, 6},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, dw::MsgButtons::YesNo, dw::MsgIcon::Question, 7},
      {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3, dw::MsgButtons::YesNoCancel, dw::MsgIcon::Warning, 2},
      {MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON3, dw::MsgButtons::OkCancel, dw::MsgIcon::Error, 1},
      {MB_RETRYCANCEL | MB_ICONINFORMATION, dw::MsgButtons::RetryCancel, dw::MsgIcon::Information, 4},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, dw::MsgButtons::AbortRetryIgnore, dw::MsgIcon::None, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.headlessAnswer, zun_confirm_dialog(9001, 9002, nullptr, nullptr, nullptr, c.style));
    EXPECT_EQ(c.buttons, m_ui.shownMessages.back().buttons);
    EXPECT_EQ(c.icon, m_ui.shownMessages.back().icon);
  }
  // A scripted answer wins over the default button, which would be Yes (6).
  m_ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_EQ(7, zun_confirm_dialog(9001, 9002, nullptr, nullptr, nullptr, MB_YESNO));
}

TEST(FilesSystem, MemoryBlocksErrorTextsColoursAndSizes) {
  const uint8_t data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto block = zun_make_gmemblock(data, 10);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(std::vector<uint8_t>(data, data + 10), *block);
  // Null is refused only when bytes are asked for; with length 0 it gives an empty block.
  EXPECT_FALSE(zun_make_gmemblock(nullptr, 4).has_value());
  EXPECT_TRUE(zun_make_gmemblock(nullptr, 0).has_value());

  EXPECT_EQ(L"No such file or directory", zun_errorcode_to_errormsg(ENOENT));
  EXPECT_EQ(L"", zun_errorcode_to_errormsg(987654));

  EXPECT_EQ(0xDCDCDCu, zun_GetSysColor(15, nullptr, L"BUTTON"));

  // Empty means both sides are zero, or no size at all; one zero side is not enough.
  const dw::SIZE sizes[] = {{0, 0}, {0, 5}, {5, 0}};
  EXPECT_TRUE(zun_IsSizeEmpty(&sizes[0]));
  EXPECT_FALSE(zun_IsSizeEmpty(&sizes[1]));
  EXPECT_FALSE(zun_IsSizeEmpty(&sizes[2]));
  EXPECT_TRUE(zun_IsSizeEmpty(nullptr));
}

TEST(FilesSystem, SecondsAsLocalDateAndTime) {
  const char* previous = std::getenv("TZ");
  // Copied because the setenv below may invalidate the pointer from getenv.
  const std::string saved = previous ? previous : "";
  // POSIX counts the offset westward, so JST-9 is nine hours ahead of UTC and second 0 shows as
  // 09:00.
  setenv("TZ", "JST-9", 1);
  tzset();
  std::wstring text = L"junk";
  EXPECT_TRUE(zun_ConvertSec2Day(0, false, text));
  EXPECT_EQ(L"1970-01-01 09:00", text);
  // 365 days reach 1971-01-01, 3600 s more give 01:00 UTC or 10:00 local, and the last 59 s are
  // dropped, not rounded up.
  EXPECT_TRUE(zun_ConvertSec2Day(86400 * 365 + 3600 + 59, false, text));
  EXPECT_EQ(L"1971-01-01 10:00", text);
  EXPECT_FALSE(zun_ConvertSec2Day(-1, false, text));
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(zun_ConvertSec2Day(3600, true, text));
  EXPECT_EQ(16u, text.size());
  // An unset TZ must be removed again, since an empty one is a setting of its own.
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
