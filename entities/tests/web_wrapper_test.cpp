// The web wrapper: ranged fields, the treatment type, tolerances, and the display texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/module.h"
#include "entities/network/hx_web.h"

namespace {

TEST(WebRead, RangedFieldsKeepTheirDefaultForRefusedValues) {
  struct Case {
    const wchar_t* key;
    const wchar_t* text;
    int32_t expected;
    bool taken;  // by the setter
    // Pointers to members let one loop run each field through both its reader and its setter.
    int32_t (CHxWeb::*get)() const;
    int (CHxWeb::*set)(int32_t);
  };
  // Text is cut to its leading number before the range test: "12abc" becomes 12 and is refused,
  // "3abc" becomes 3 and is taken. The accepted values need not be contiguous, as "wbmhmmode"
  // takes 10 but not 5, and "steproundupflg" takes even -5.
  const Case cases[] = {
      {L"invpos", L"2", 0, false, &CHxWeb::GetInvpos, &CHxWeb::SetInvpos},
      {L"invpos", L"1", 1, true, &CHxWeb::GetInvpos, &CHxWeb::SetInvpos},
      {L"invpos", L"-1", 0, false, &CHxWeb::GetInvpos, &CHxWeb::SetInvpos},
      {L"wbmhmmode", L"10", 10, true, &CHxWeb::GetWbmhmmode, &CHxWeb::SetWbmhmmode},
      {L"wbmhmmode", L"5", 0, false, &CHxWeb::GetWbmhmmode, &CHxWeb::SetWbmhmmode},
      {L"wbmhsmode", L"1", 1, true, &CHxWeb::GetWbmhsmode, &CHxWeb::SetWbmhsmode},
      {L"wbretainmax", L"0", 0, false, &CHxWeb::GetWbretainmax, &CHxWeb::SetWbretainmax},
      {L"wbretainmax", L"3", 3, true, &CHxWeb::GetWbretainmax, &CHxWeb::SetWbretainmax},
      {L"mainsewerflg", L"6", 6, true, &CHxWeb::GetMainsewerflg, &CHxWeb::SetMainsewerflg},
      {L"mainsewerflg", L"7", 0, false, &CHxWeb::GetMainsewerflg, &CHxWeb::SetMainsewerflg},
      {L"steproundupflg", L"-5", -5, true, &CHxWeb::GetSteproundupflg, &CHxWeb::SetSteproundupflg},
      {L"seinvway", L"12abc", 0, false, &CHxWeb::GetSeinvway, &CHxWeb::SetSeinvway},
      {L"seinvway", L"3abc", 3, true, &CHxWeb::GetSeinvway, &CHxWeb::SetSeinvway},
  };
  for (const Case& c : cases) {
    CWeb record(1);
    record.WriteSubAttribute(c.key, c.text);
    CHxWeb web(&record);
    EXPECT_EQ(c.expected, (web.*c.get)()) << c.key << "=" << c.text;
    // The setter agrees with the reader: it takes the value or refuses it and keeps the old one.
    CHxWeb fresh;
    // The setter gets the number the reader would extract, so both paths judge the same value.
    const int32_t value = dw::HxReadInt(c.text);
    EXPECT_EQ(c.taken ? 1 : 0, (fresh.*c.set)(value)) << c.key << "=" << c.text;
    // A refused value must leave the member at its default of 0 and not be clamped to the nearest
    // limit.
    EXPECT_EQ(c.taken ? value : 0, (fresh.*c.get)()) << c.key << "=" << c.text;
  }
}

TEST(WebRead, NameIsNeverEmpty) {
  CWeb record(1);
  record.WriteSubAttribute(L"webname", L"");
  CHxWeb web(&record);
  // The empty text is the default here; an empty name can be read from a wrapper that never had
  // one, but it can't replace an existing name.
  EXPECT_EQ(L"", web.GetWebname());
  EXPECT_EQ(1, web.SetWebname(L"North"));
  EXPECT_EQ(0, web.SetWebname(L""));
  EXPECT_EQ(L"North", web.GetWebname());
  CHxWeb unnamed;
  // Copying follows the same rule as the setter, so an unnamed source leaves "North" in place.
  web.Copy(&unnamed);
  EXPECT_EQ(L"North", web.GetWebname());
}

TEST(WebWrite, DefaultWritesFiftyEightPairs) {
  CHxWeb web;
  std::vector<CKeyValue> list;
  web.GetSubAttrib(list);
  // Fatal, because the lines below index into the list and would run past the end of a shorter
  // one.
  ASSERT_EQ(58u, list.size());
  EXPECT_EQ(L"order", list[0].GetKeyRef());
  // The positions are fixed on purpose: a key inserted or moved before them breaks the test. An
  // unset name is still written, as an empty value.
  EXPECT_EQ(L"webname", list[1].GetKeyRef());
  EXPECT_EQ(L"", list[1].GetValueRef());
  EXPECT_EQ(L"0.0000000000000", list[15].GetValueRef());  // "mainsewerarea"
  EXPECT_EQ(L"wbmhsmode", list.back().GetKeyRef());
  EXPECT_EQ(L"0", list.back().GetValueRef());
}

TEST(WebTreatmentType, AllSixTypesSurviveAReadAndAWrite) {
  for (int32_t type = 0; type <= 5; ++type) {
    CWeb record(1, type);
    CHxWeb web(&record);
    EXPECT_EQ(type, web.GetDisposaltype());
    // The record is spoiled first, so the type found after the flush can only have come from the
    // wrapper.
    record.SetDisposalType(-1);
    web.flush();
    EXPECT_EQ(type, record.GetDisposalType());
    EXPECT_FALSE(record.IsSubAttribute(L"disposaltype"));  // a field of the record, not an attribute
  }
  // Type 6 is one past the last, so reading falls back to 0, and the setter refuses it as well as
  // -1.
  CWeb odd(2, 6);
  CHxWeb web(&odd);
  EXPECT_EQ(0, web.GetDisposaltype());
  EXPECT_EQ(0, web.SetDisposaltype(6));
  EXPECT_EQ(0, web.SetDisposaltype(-1));
  EXPECT_EQ(1, web.SetDisposaltype(5));
  CHxWeb copy(web);
  EXPECT_EQ(5, copy.GetDisposaltype());
  CHxWeb other;
  // Neither side has any attribute set, so the treatment type, 5 against 0, is what makes them
  // unequal.
  EXPECT_TRUE(copy != other);
}

// The sewer area has a tolerance between 1e-11 and 1e-9, while "wbstdv" already differs at 1e-11.
// A single tolerance for all the doubles would fail one of the two.
TEST(WebEquality, TolerancePerField) {
  CHxWeb a, b;
  a.SetMainsewerarea(1.0);
  b.SetMainsewerarea(1.0 + 1e-11);
  EXPECT_TRUE(a == b);
  b.SetMainsewerarea(1.0 + 1e-9);
  EXPECT_TRUE(a != b);
  // The areas are made equal again, so the last check depends on "wbstdv" alone.
  b.SetMainsewerarea(1.0);
  a.SetWbstdv(1.0);
  b.SetWbstdv(1.0 + 1e-11);
  EXPECT_TRUE(a != b);
}

class WebDisplay : public ::testing::Test {
 protected:
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  // Writes the attribute first and binds afterwards, because the wrapper takes its members from
  // the record when it is bound. The record lives through the whole test, so keys from earlier
  // calls stay in it.
  stTRANSFORMEDSUBATTRIB Show(const wchar_t* key, const wchar_t* stored) {
    record.WriteSubAttribute(key, stored);
    web = CHxWeb(&record);
    return web.GetTransformedSubAttribute(key, values);
  }
  // The arguments are the id and the treatment type.
  CWeb record{1, 4};
  CHxWeb web;
  std::vector<std::wstring> values;
};

// The list index is not always the stored number: "wbcalsta" starts at -1, which shows the first
// text. For "mainsewerflg" the list has five entries, 0 to 4; the codes 5 and 6 lie beyond it and
// appear as digits, while 7 throws.
TEST_F(WebDisplay, ListsWithOffsetsAndGaps) {
  struct Case {
    const wchar_t* key;
    const wchar_t* stored;
    dw::Language language;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"wbcalsta", L"-1", dw::Language::English, L"Unaccounted"},
      {L"wbcalsta", L"-1", dw::Language::Japanese, L"未計算"},
      {L"wbcalsta", L"6", dw::Language::English, L"Calculate the bottom level in the reverse direction failed"},
      {L"wbmhmmode", L"10", dw::Language::English, L"Pipe diameter + Manhole depth"},
      {L"wbmhmmode", L"10", dw::Language::Japanese, L"管径+マンホール深"},
      {L"wbmhmmode", L"2", dw::Language::English, L" "},
      {L"wbareasetflg", L"1", dw::Language::English, L"By Span"},
      {L"mainsewerflg", L"4", dw::Language::English, L"Number of households"},
      {L"mainsewerflg", L"5", dw::Language::English, L"5"},  // the calculation's code, shown as is
      {L"mainsewerflg", L"6", dw::Language::Japanese, L"6"},
      {L"splength", L"3.5", dw::Language::English, L"3.5"},
  };
  for (const Case& c : cases) {
    // These texts follow the language at the time of the call, so it has to be set before each
    // display.
    dw::SetUiLanguage(c.language);
    EXPECT_EQ(c.shown, Show(c.key, c.stored).dispvalue) << c.key << "=" << c.stored;
  }
  dw::SetUiLanguage(dw::Language::English);
  stTRANSFORMEDSUBATTRIB r = Show(L"mainsewerflg", L"6");
  EXPECT_EQ(2173, r.nameid);
  EXPECT_EQ(5u, values.size());
  // The web wrapper has no row for this key and answers with the base record: the key as name, no
  // label id, and kind 2 although the value is a number.
  r = Show(L"splength", L"3.5");
  EXPECT_EQ(L"splength", r.name);
  EXPECT_EQ(0, r.nameid);
  EXPECT_EQ(2, r.kind);
  r = Show(L"wbretainmax", L"3");  // no label: the key itself
  EXPECT_EQ(L"wbretainmax", r.name);
  r = Show(L"wbpstyle", L"p.sty");
  EXPECT_EQ(3, r.kind);
  EXPECT_EQ(1, r.fileflg);
  // The reader refuses 7 and keeps 0, yet the display throws: it goes by the stored text and not
  // by the member.
  EXPECT_THROW(Show(L"mainsewerflg", L"7"), dw::CInvalidArgException);
  EXPECT_THROW(Show(L"wbcalsta", L"7"), dw::CInvalidArgException);
}

TEST_F(WebDisplay, TreatmentTypeComesFromTheWrapper) {
  dw::SetUiLanguage(dw::Language::English);
  // Must come before the call to Show, which binds the wrapper and so picks up the type.
  record.SetDisposalType(5);
  stTRANSFORMEDSUBATTRIB r = Show(L"disposaltype", L"0");  // a stored attribute does not count
  EXPECT_EQ(L"5", r.value);
  EXPECT_EQ(L"Vacuum Agricultural", r.dispvalue);
  EXPECT_EQ(2431, r.nameid);
  EXPECT_EQ(6u, values.size());
}

// The lists are kept after their first load, so this test needs to be the first in the process to
// load them. Had an earlier caller done so in Japanese, the English texts expected here would not
// appear.
TEST(WebStatusTexts, ListsLoadOnceAndRefuseOutsideIndexes) {
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(L"Vacuum Agricultural", CHxWeb::GetDisposaltypeString(5));
  EXPECT_EQ(L"By Route", CHxWeb::GetAreasetflgString(0));
  EXPECT_THROW(CHxWeb::GetAreasetflgString(2), dw::CInvalidArgException);
  EXPECT_THROW(CHxWeb::GetDisposaltypeString(6), dw::CInvalidArgException);
  // The language of the first load stays.
  dw::SetUiLanguage(dw::Language::Japanese);
  // Unlike the display records, these texts do not follow a change of language. The Japanese
  // setting also leaves the language as the fixtures leave it for the next test.
  EXPECT_EQ(L"Vacuum Agricultural", CHxWeb::GetDisposaltypeString(5));
}

}  // namespace
