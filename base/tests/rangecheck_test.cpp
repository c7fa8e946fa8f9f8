/*
 * Runs the XRDDV range checks over a table of values and bounds, and compares the result, the
 * failure flag of the exchange and the message shown. The scripted user interface records messages
 * instead of asking a person, for as long as a CUserInterfaceScope is alive. The same table is run
 * in both directions: reading the controls must complain, filling them must not.
 */
#include "base/app/range_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/tests/locale_helper.h"

namespace {

using dw::CDataExchange;

// One call of a check with its outcome. The check is wrapped in a function because the argument
// types differ (int, unsigned, 64-bit, double with a tolerance), while the loop only needs to pass
// in an exchange.
struct Case {
  const char* name;
  std::function<bool(CDataExchange*)> check;
  bool passes;
  // Null in the rows that pass, where no message is compared.
  const wchar_t* message;  // English text shown when it fails
};

// The accepted ranges are: GreaterThan value >= bound, NotLessThan value > bound, NotGreaterThan
// value <= bound, LessThan value < bound. The number of digits in a double's message comes from
// the tolerance: 0.01 gives two, so 1500 reads 1.5e+03, and 0.001 gives three, so 12.345 reads
// 12.3. With the tolerance 0.0001, 4.99999 counts as 5: GreaterThanDouble passes it and
// NotLessThanDouble refuses it.
const Case kCases[] = {
    // Integers: equal to the bound passes GreaterThan and NotGreaterThan only.
    {"GreaterThanInt 5 5", [](CDataExchange* dx) { return XRDDV_GreaterThanInt(dx, 5, 5); }, true, nullptr},
    {"GreaterThanInt 4 5", [](CDataExchange* dx) { return XRDDV_GreaterThanInt(dx, 4, 5); }, false,
     L"Please enter an integer of 5 or more."},
    {"NotLessThanInt 5 5", [](CDataExchange* dx) { return XRDDV_NotLessThanInt(dx, 5, 5); }, false,
     L"Please enter an integer greater than 5."},
    {"NotLessThanInt 6 5", [](CDataExchange* dx) { return XRDDV_NotLessThanInt(dx, 6, 5); }, true, nullptr},
    {"NotLessThanInt -3 -2", [](CDataExchange* dx) { return XRDDV_NotLessThanInt(dx, -3, -2); }, false,
     L"Please enter an integer greater than -2."},
    {"NotGreaterThanInt 5 5", [](CDataExchange* dx) { return XRDDV_NotGreaterThanInt(dx, 5, 5); }, true, nullptr},
    {"NotGreaterThanInt 6 5", [](CDataExchange* dx) { return XRDDV_NotGreaterThanInt(dx, 6, 5); }, false,
     L"Please enter an integer of 5 or less."},
    {"LessThanInt 5 5", [](CDataExchange* dx) { return XRDDV_LessThanInt(dx, 5, 5); }, false,
     L"Please enter an integer of less than 5."},
    {"LessThanInt -1 10", [](CDataExchange* dx) { return XRDDV_LessThanInt(dx, -1, 10); }, true, nullptr},
    // Unsigned: compared as unsigned, bound shown without a sign.
    {"LessThanUInt max 10", [](CDataExchange* dx) { return XRDDV_LessThanUInt(dx, 4294967295u, 10); }, false,
     L"Please enter an integer of less than 10."},
    {"GreaterThanUInt 1 4294967295", [](CDataExchange* dx) { return XRDDV_GreaterThanUInt(dx, 1, 4294967295u); }, false,
     L"Please enter an integer of 4294967295 or more."},
    {"NotLessThanUInt 0 0", [](CDataExchange* dx) { return XRDDV_NotLessThanUInt(dx, 0, 0); }, false,
     L"Please enter an integer greater than 0."},
    {"NotGreaterThanUInt 7 7", [](CDataExchange* dx) { return XRDDV_NotGreaterThanUInt(dx, 7, 7); }, true, nullptr},
    // 64-bit: the integer messages.
    {"LessThanLonglong", [](CDataExchange* dx) { return XRDDV_LessThanLonglong(dx, 0, INT64_MIN); }, false,
     L"Please enter an integer of less than -9223372036854775808."},
    {"GreaterThanLonglong", [](CDataExchange* dx) { return XRDDV_GreaterThanLonglong(dx, INT64_MAX, 1); }, true, nullptr},
    {"NotLessThanLonglong", [](CDataExchange* dx) { return XRDDV_NotLessThanLonglong(dx, 1, 1); }, false,
     L"Please enter an integer greater than 1."},
    {"NotGreaterThanLonglong", [](CDataExchange* dx) { return XRDDV_NotGreaterThanLonglong(dx, 2, 1); }, false,
     L"Please enter an integer of 1 or less."},
    {"NotGreaterThanULonglong", [](CDataExchange* dx) { return XRDDV_NotGreaterThanULonglong(dx, UINT64_MAX, 3); }, false,
     L"Please enter an integer of 3 or less."},
    {"NotLessThanULonglong", [](CDataExchange* dx) { return XRDDV_NotLessThanULonglong(dx, UINT64_MAX, 3); }, true, nullptr},
    {"GreaterThanULonglong", [](CDataExchange* dx) { return XRDDV_GreaterThanULonglong(dx, 2, UINT64_MAX); }, false,
     L"Please enter an integer of 18446744073709551615 or more."},
    // Doubles: within the tolerance counts as equal; the bound shows |log10(tolerance)| digits.
    {"GreaterThanDouble within", [](CDataExchange* dx) { return XRDDV_GreaterThanDouble(dx, 4.99999, 5.0, 0.0001); },
     true, nullptr},
    {"NotLessThanDouble within", [](CDataExchange* dx) { return XRDDV_NotLessThanDouble(dx, 4.99999, 5.0, 0.0001); },
     false, L"Please enter an number greater than 5."},
    {"NotLessThanDouble above", [](CDataExchange* dx) { return XRDDV_NotLessThanDouble(dx, 5.001, 5.0, 0.0001); },
     true, nullptr},
    {"GreaterThanDouble 1500", [](CDataExchange* dx) { return XRDDV_GreaterThanDouble(dx, 1400, 1500, 0.01); }, false,
     L"Please enter an number of 1.5e+03 or more."},
    {"NotGreaterThanDouble 12.345", [](CDataExchange* dx) { return XRDDV_NotGreaterThanDouble(dx, 13, 12.345, 0.001); },
     false, L"Please enter an number of 12.3 or less."},
    {"NotGreaterThanDouble within", [](CDataExchange* dx) { return XRDDV_NotGreaterThanDouble(dx, 5.00001, 5, 0.0001); },
     true, nullptr},
    {"LessThanDouble within", [](CDataExchange* dx) { return XRDDV_LessThanDouble(dx, 4.99999, 5.0, 0.0001); }, false,
     L"Please enter an number of less than 5."},
    {"LessThanDouble zero tolerance", [](CDataExchange* dx) { return XRDDV_LessThanDouble(dx, 2.5, 2.5, 0.0); }, false,
     L"Please enter an number of less than 2.5."},
    {"LessThanDouble below", [](CDataExchange* dx) { return XRDDV_LessThanDouble(dx, 4.9, 5.0, 0.0001); }, true, nullptr},
};

// The message texts depend on the process-wide UI language, so the fixture chooses English for the
// table and sets Japanese again afterwards, even when a test stops at a failed ASSERT.
class RangeCheck : public ::testing::Test {
 protected:
  void SetUp() override { dw::SetUiLanguage(dw::Language::English); }
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  dw::CScriptedUserInterface m_ui;
};

TEST_F(RangeCheck, TableOfChecks) {
  dw::CUserInterfaceScope scope(m_ui);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all the rows, so it is emptied for the count of exactly one
    // message below to hold per row.
    m_ui.shownMessages.clear();
    // A new exchange for each row, since a failure recorded by an earlier row would make IsFailed
    // true for this one. True means the controls are being read into the variables.
    CDataExchange dx(true);
    EXPECT_EQ(c.passes, c.check(&dx));
    // The return value and the exchange must agree: a refused value both returns false and marks
    // the exchange as failed.
    EXPECT_EQ(!c.passes, dx.IsFailed());
    if (c.passes) {
      EXPECT_TRUE(m_ui.shownMessages.empty());
      continue;
    }
    // ASSERT rather than EXPECT, because the lines below index the first message.
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
    EXPECT_EQ(dw::MsgButtons::Ok, m_ui.shownMessages[0].buttons);
    EXPECT_EQ(dw::MsgIcon::Warning, m_ui.shownMessages[0].icon);
  }
}

TEST_F(RangeCheck, FillingTheControlsNeverComplains) {
  dw::CUserInterfaceScope scope(m_ui);
  for (const Case& c : kCases) {
    // False is the direction from variables to controls. Even the rows whose value is out of range
    // must then return true and show nothing.
    CDataExchange dx(false);
    EXPECT_TRUE(c.check(&dx)) << c.name;
    EXPECT_FALSE(dx.IsFailed()) << c.name;
  }
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(RangeCheck, JapaneseMessageAndDecimalPointWhateverTheLocale) {
  dw::CUserInterfaceScope scope(m_ui);
  // Overrides the English that SetUp selected.
  dw::SetUiLanguage(dw::Language::Japanese);
  // The result is used only in the failure text: where no comma locale can be set, the check still
  // runs, in the locale the process already has.
  const bool comma = dw::test::UseDecimalCommaLocale();
  CDataExchange dx(true);
  EXPECT_FALSE(XRDDV_NotLessThanDouble(&dx, 0.5, 0.75, 0.01));
  // Restored before the ASSERT, which could leave the test early and let the comma locale reach
  // later tests. The message was already built by the check above.
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  // The tolerance 0.01 gives two digits, hence 0.75, and the separator must be a point even if the
  // C library would print a comma.
  EXPECT_EQ(L"0.75 より大きい数字を入力してください。", m_ui.shownMessages[0].text) << "comma locale: " << comma;
}

}  // namespace
