/*
 * Checks the text helpers that split strings, search lists, convert to code page 932 and shorten
 * paths. Most tests run a table of inputs through one function and print the input when a row
 * fails. The splitting tests pin down where empty fields appear, the conversion tests what happens
 * to characters the code page lacks, and the path tests the exact lengths at which a shorter form
 * is chosen. The tests share no state, so rows can be added freely.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text/abbreviate.h"
#include "base/text/ansi.h"
#include "base/text/split.h"

namespace {

using Fields = std::vector<std::wstring>;

// Each delimiter closes a field, and text after the last one counts only if it isn't empty. So
// "a,," gives "a" and "", while "a," gives just "a". With two delimiter characters, "a, b" is cut
// twice and has an empty field between them.
TEST(TextParse, CutsAtEveryDelimiterCharacter) {
  struct Case {
    const wchar_t* text;
    const wchar_t* delimiters;
    Fields expected;
  };
  const Case cases[] = {
      {L"a,b", L",", {L"a", L"b"}},
      {L"a,", L",", {L"a"}},
      {L",a", L",", {L"", L"a"}},
      {L"a,,b", L",", {L"a", L"", L"b"}},
      {L"a,,", L",", {L"a", L""}},
      {L",", L",", {L""}},
      {L"", L",", {}},
      {L"a, b", L", ", {L"a", L"", L"b"}},
      {L"abc", L",", {L"abc"}},
      {L"管路,人孔", L",", {L"管路", L"人孔"}},
      {L"a;b,c", L",;", {L"a", L"b", L"c"}},
  };
  for (const Case& c : cases) {
    // The stale entry shows that the result replaces the list's contents instead of being added to
    // them; a null text has to clear it too.
    Fields fields = {L"stale"};
    zun_parse_string(c.text, c.delimiters, fields);
    EXPECT_EQ(c.expected, fields) << c.text;
  }
  Fields fields = {L"stale"};
  zun_parse_string(nullptr, L",", fields);
  EXPECT_TRUE(fields.empty());
}

// Here the separator is matched as a unit. In most rows it is the two characters backslash and n,
// not a line break, so a lone n or a lone backslash stays in the text.
TEST(TextParse, CutsAtAWholeSeparator) {
  struct Case {
    const wchar_t* text;
    const wchar_t* separator;
    Fields expected;
  };
  const Case cases[] = {
      {L"line1\\nline2", L"\\n", {L"line1", L"line2"}},
      {L"an n\\nback\\slash", L"\\n", {L"an n", L"back\\slash"}},
      {L"one\\n\\ntwo", L"\\n", {L"one", L"", L"two"}},
      {L"one\\n", L"\\n", {L"one"}},
      {L"one\\n\\n", L"\\n", {L"one", L""}},
      {L"\\none", L"\\n", {L"", L"one"}},
      {L"plain", L"\\n", {L"plain"}},
      {L"", L"\\n", {}},
      {L"aaa", L"aa", {L"", L"a"}},  // left to right, without overlap
      {L"text", L"", {L"text"}},     // an empty separator occurs nowhere
  };
  for (const Case& c : cases) {
    Fields fields = {L"stale"};
    zun_parse_string_empty(c.text, c.separator, fields);
    EXPECT_EQ(c.expected, fields) << c.text;
  }
}

// When a value occurs more than once, the highest position is returned: "dup" stands at 1 and 4
// and gives 4. Letter case counts, and -1 means not found, also for an empty list.
TEST(TextParse, SearchFindsTheLastMatch) {
  const Fields list = {L"a", L"dup", L"b", L"c", L"dup", L"Dup"};
  EXPECT_EQ(4, zun_search_string(list, L"dup"));
  EXPECT_EQ(5, zun_search_string(list, L"Dup"));
  EXPECT_EQ(0, zun_search_string(list, L"a"));
  EXPECT_EQ(-1, zun_search_string(list, L"DUP"));
  EXPECT_EQ(-1, zun_search_string({}, L"a"));

  // The last number is beyond the signed 32-bit range, so it is found only if values are compared
  // as unsigned.
  const std::vector<uint32_t> numbers = {7, 3, 7, 4000000000u};
  EXPECT_EQ(2, zun_search_uint(numbers, 7));
  EXPECT_EQ(3, zun_search_uint(numbers, 4000000000u));
  EXPECT_EQ(-1, zun_search_uint(numbers, 5));
}

TEST(TextAnsi, Wchar2CharGivesCodePage932) {
  auto bytes = zun_wchar2char(L"A管路");
  // The two kanji take two bytes each, 8a c7 and 98 48. The final byte is also the ASCII letter H,
  // so byte values alone don't tell where a character begins.
  EXPECT_STREQ("A\x8a\xc7\x98\x48", bytes.get());
  bytes = zun_wchar2char(L"€x");  // not in code page 932
  EXPECT_STREQ("?x", bytes.get());
  bytes = zun_wchar2char(nullptr);
  EXPECT_STREQ("", bytes.get());
}

TEST(TextAnsi, ExistZenkakuLooksForDoubleByteCharacters) {
  EXPECT_EQ(0, zun_exist_zenkaku(L"abc 123"));
  EXPECT_EQ(1, zun_exist_zenkaku(L"abc管"));
  EXPECT_EQ(1, zun_exist_zenkaku(L"Ａ"));       // full-width letter
  EXPECT_EQ(0, zun_exist_zenkaku(L"ｱｲｳ"));      // half-width katakana are single bytes
  EXPECT_EQ(0, zun_exist_zenkaku(L"😀"));       // unmappable counts as single-byte
  EXPECT_EQ(0, zun_exist_zenkaku(L""));
}

// Writes characters as U+ and lower-case hex digits, four for a single unit and six for a
// surrogate pair. The keep flag returns the text unchanged, but only if code page 932 holds all of
// it: one emoji makes even the x before it come out as U+0078.
TEST(TextAnsi, ScalarNotation) {
  struct Case {
    const wchar_t* text;
    bool keep;
    bool backslash;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"A", false, false, L"U+0041"},
      {L"\U0001F600", false, false, L"U+01f600"},      // one pair, written as one scalar
      {L"A\U0001F600", false, true, L"\\U+0041\\U+01f600"},
      {L"あA", false, false, L"U+3042U+0041"},
      {L"カナ and ASCII", true, false, L"カナ and ASCII"},  // code page 932 holds it all
      {L"x\U0001F600", true, false, L"U+0078U+01f600"},  // it doesn't: everything is written
      {L"€", true, true, L"\\U+20ac"},
      {L"", false, false, L""},
      {L"\U0010FFFF", false, false, L"U+10ffff"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, zun_UTF16BEtoScalar(c.text, c.keep, c.backslash));
  }
}

TEST(TextAnsi, ScalarNotationOfUnpairedSurrogates) {
  // The high half ends the text, so the conversion must not look for a partner beyond the
  // terminator; it is written as a single unit.
  const wchar_t lastHigh[] = {L'A', static_cast<wchar_t>(0xD83D), 0};
  EXPECT_EQ(L"U+0041U+d83d", zun_UTF16BEtoScalar(lastHigh, false, false));
  // A lone surrogate does not swallow the character after it.
  const wchar_t lowThenA[] = {static_cast<wchar_t>(0xDC00), L'A', 0};
  EXPECT_EQ(L"U+dc00U+0041", zun_UTF16BEtoScalar(lowThenA, false, false));
  // Keep is set here, but a lone surrogate has no code page 932 form, so the whole text is still
  // written out.
  const wchar_t highThenA[] = {static_cast<wchar_t>(0xD800), L'A', 0};
  EXPECT_EQ(L"U+d800U+0041", zun_UTF16BEtoScalar(highThenA, true, false));
}

// The root and first folder are kept, and folders after them give way to "..." from the left.
// C:\dir1\...\dir3\file.txt is 25 characters, so a limit of 25 takes it; 20 fits only
// C:\dir1\...\file.txt, and 19 leaves the bare name. For a network path the kept part is server
// and share.
TEST(TextAbbreviate, ShortensPathsToFit) {
  struct Case {
    const wchar_t* path;
    int32_t maxLength;
    int32_t keepName;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 26, 1, L"C:\\dir1\\dir2\\dir3\\file.txt"},
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 25, 1, L"C:\\dir1\\...\\dir3\\file.txt"},
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 20, 1, L"C:\\dir1\\...\\file.txt"},
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 19, 1, L"file.txt"},
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 7, 1, L"file.txt"},
      {L"C:\\dir1\\dir2\\dir3\\file.txt", 7, 0, L""},
      {L"\\\\server\\share\\dir\\sub\\file.txt", 28, 1, L"\\\\server\\share\\...\\file.txt"},
      {L"\\\\server\\share\\dir\\sub\\file.txt", 26, 1, L"file.txt"},
      {L"C:\\file.txt", 9, 1, L"file.txt"},
      {L"C:file.txt", 9, 1, L"file.txt"},
      {L"/home/user/projects/file.txt", 22, 1, L"/home/.../file.txt"},
      {L"/home/user/projects/file.txt", 27, 1, L"/home/.../projects/file.txt"},
      {L"/home/user/projects/file.txt", 17, 1, L"file.txt"},
      {L"C:\\dir1\\dir2/dir3\\file.txt", 20, 1, L"C:\\dir1\\...\\file.txt"},
      {L"nopath", 3, 1, L"nopath"},
      {L"nopath", 3, 0, L""},
  };
  for (const Case& c : cases) {
    std::wstring path = c.path;
    zun_abbreviate_name(path, c.maxLength, c.keepName);
    EXPECT_EQ(c.expected, path) << c.path << " at " << c.maxLength;
    // A bare name may be longer than the limit when keepName is set, as with 7 for file.txt; such
    // a result must then contain no separator.
    if (c.keepName == 0 || path.size() <= static_cast<std::size_t>(c.maxLength)) continue;
    EXPECT_EQ(path.find_first_of(L"\\/"), std::wstring::npos) << "only a name may exceed the maximum";
  }
}

}  // namespace
