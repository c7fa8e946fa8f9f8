// Case- and width-folded find and replace, and counting up a text.
#include <gtest/gtest.h>

#include <string>

#include "base/text/fold_string.h"

namespace {

TEST(FoldString, Folding) {
  struct Case {
    std::wstring text;
    int32_t caseSensitive;
    int32_t widthSensitive;
    std::wstring folded;
  };
  const Case cases[] = {
      {L"ＡＢＣ", 0, 0, L"abc"},
      {L"ABC", 0, 0, L"abc"},
      {L"ＡＢＣ", 1, 0, L"ABC"},
      {L"ＡＢＣ", 0, 1, L"ａｂｃ"},
      {L"ＡＢＣ", 1, 1, L"ＡＢＣ"},
      {L"バルブ　１２３", 1, 0, L"ﾊﾞﾙﾌﾞ 123"},
      {L"パイプ・ヴ、ー。", 1, 0, L"ﾊﾟｲﾌﾟ･ｳﾞ､ｰ｡"},
      {L"ひらがな漢字", 0, 0, L"ひらがな漢字"},  // no half-width forms
      {L"ÄÖÜ ΣΑ ДЁ", 0, 1, L"äöü σα дё"},
  };
  for (const Case& c : cases) {
    std::wstring folded = L"junk";
    EXPECT_EQ(1, zun_map_string(c.text.c_str(), c.caseSensitive, c.widthSensitive, folded));
    EXPECT_EQ(c.folded, folded);
  }
  std::wstring untouched = L"kept";
  EXPECT_EQ(0, zun_map_string(L"", 0, 0, untouched));
  EXPECT_EQ(L"kept", untouched);
  // Many voiced katakana in one text fold in full (they used to overflow the buffer).
  std::wstring folded;
  EXPECT_EQ(1, zun_map_string(L"ガギグゲゴ", 1, 0, folded));
  EXPECT_EQ(L"ｶﾞｷﾞｸﾞｹﾞｺﾞ", folded);
  EXPECT_EQ(10, zun_get_mojisu(L"ガギグゲゴ"));
  EXPECT_EQ(3, zun_get_mojisu(L"ＡＢＣ"));
  EXPECT_EQ(0, zun_get_mojisu(L""));
}

TEST(FoldString, Find) {
  struct Case {
    std::wstring text;
    std::wstring key;
    int32_t whole, caseSensitive, widthSensitive, start;
    int32_t found, position, length;
  };
  const Case cases[] = {
      {L"xxABCxx", L"abc", 0, 0, 0, 0, 1, 2, 3},
      {L"xxABCxx", L"abc", 1, 0, 0, 0, 0, -1, -1},
      {L"xxABCxx", L"abc", 0, 0, 0, 3, 0, -1, -1},
      {L"xxABCxx", L"abc", 0, 1, 0, 0, 0, -1, -1},
      {L"ＡＢＣ", L"abc", 1, 0, 0, 0, 1, -1, -1},
      {L"xxＡＢＣxx", L"abc", 0, 0, 0, 0, 1, 2, 3},
      // Positions and lengths are those of the given text, also when folding lengthens it.
      {L"弁バルブとバルブ", L"ﾊﾞﾙﾌﾞ", 0, 1, 0, 0, 1, 1, 3},
      {L"弁バルブとバルブ", L"ﾊﾞﾙﾌﾞ", 0, 1, 0, 2, 1, 5, 3},
      {L"ﾊﾞﾙﾌﾞ管", L"バルブ", 0, 1, 0, 0, 1, 0, 5},
      {L"ﾊﾞﾙﾌﾞ管", L"管", 0, 1, 0, 0, 1, 5, 1},
      // A match never ends inside one given character: ﾊ is not found in パ.
      {L"パイプ", L"ﾊ", 0, 1, 0, 0, 0, -1, -1},
      {L"パイプ", L"ｲ", 0, 1, 0, 0, 1, 1, 1},
      {L"", L"a", 0, 0, 0, 0, 0, -1, -1},
      {L"a", L"", 0, 0, 0, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    int32_t position = -1, length = -1;
    EXPECT_EQ(c.found, zun_find_string(c.text, c.key, c.whole, c.caseSensitive, c.widthSensitive, c.start, &position,
                                       &length));
    EXPECT_EQ(c.position, position);
    EXPECT_EQ(c.length, length);
  }
  EXPECT_EQ(1, zun_find_string(L"xxABCxx", L"abc", 0, 0, 0, 0, nullptr, nullptr));
}

TEST(FoldString, Replace) {
  struct Case {
    const wchar_t* text;
    const wchar_t* find;
    const wchar_t* replacement;
    int32_t caseSensitive, widthSensitive;
    int32_t replaced;
    std::wstring result;
  };
  const Case cases[] = {
      {L"banana", L"a", L"o", 1, 1, 1, L"bonono"},
      {L"banana", L"x", L"o", 1, 1, 0, L"banana"},
      {L"banana", L"a", L"", 1, 1, 0, L""},
      {L"", L"a", L"o", 1, 1, 0, L""},
      {L"an", L"banana", L"o", 1, 1, 0, L""},
      {L"aAａＡ", L"a", L"b", 0, 0, 1, L"bbbb"},
      {L"aAａＡ", L"a", L"b", 1, 0, 1, L"bAbＡ"},
      // Two or more voiced katakana in the find text: with the width kept this never ended,
      // and one voiced katakana dropped the character after each match.
      {L"バルブとバルブ", L"バルブ", L"弁", 1, 1, 1, L"弁と弁"},
      {L"バスとバス", L"バ", L"X", 1, 1, 1, L"XスとXス"},
      {L"弁バルブとバルブ", L"バルブ", L"VALVE", 1, 0, 1, L"弁VALVEとVALVE"},
      {L"ﾊﾞﾙﾌﾞとバルブ", L"バルブ", L"弁", 1, 0, 1, L"弁と弁"},
      {L"バルブ室ＡＢ", L"ﾊﾞﾙﾌﾞ", L"弁", 1, 0, 1, L"弁室ＡＢ"},
      // The text around the matches stays as given, full-width and all.
      {L"ＡＢＣガＸ", L"が", L"?", 1, 0, 0, L"ＡＢＣガＸ"},
      {L"ＡＢＣガＸ", L"ｶﾞ", L"-", 1, 0, 1, L"ＡＢＣ-Ｘ"},
      {L"パパ", L"ﾊ", L"x", 1, 0, 0, L"パパ"},
      {L"aaa", L"aa", L"b", 1, 1, 1, L"ba"},
  };
  for (const Case& c : cases) {
    std::wstring result = L"junk";
    EXPECT_EQ(c.replaced, zun_replace_string(c.text, c.find, c.replacement, c.caseSensitive, c.widthSensitive, result))
        << c.text;
    EXPECT_EQ(c.result, result);
  }
}

TEST(FoldString, CountUp) {
  struct Case {
    const wchar_t* text;
    const wchar_t* skip;
    std::wstring result;
  };
  const Case cases[] = {
      {L"9", L"", L"10"},       {L"A9", L"", L"B0"},        {L"Z9", L"", L"AA0"},   {L"az", L"", L"ba"},
      {L"a-9", L"", L"a-10"},   {L"No.9)", L")", L"No.10)"}, {L"abc-", L"", L"abc-"}, {L"９", L"", L"１０"},
      {L"", L"", L""},          {L"))", L")", L"))"},       {L"Z", nullptr, L"AA"}, {L"zz", L"", L"aaa"},
      {L"ｚ", L"", L"ａａ"},    {L"P-01", L"", L"P-02"},    {L"1999", L"", L"2000"}, {L"Ｎｏ９9", L"", L"Ｎｐ０0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, zun_countup_string(c.text, L"unused", c.skip)) << c.text;
}

}  // namespace
