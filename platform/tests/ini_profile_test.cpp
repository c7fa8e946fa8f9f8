#include "platform/ini/profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/codepage.h"

namespace dw::platform::ini {
namespace {

namespace fs = std::filesystem;

class IniProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() /
               ("dw-ini-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_folder);
    ClearProfileCache();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
    ClearProfileCache();
  }

  std::wstring Write(const std::string& name, const std::string& bytes) {
    const fs::path file = m_folder / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return text::FromUtf8(file.string());
  }
  std::string Path(const std::string& name) const { return (m_folder / name).string(); }

  fs::path m_folder;
};

TEST_F(IniProfileTest, WindowsReadingRules) {
  const std::string long300(300, 'a');
  const std::wstring path = Write("rules.ini",
                                  "; a comment\r\n"
                                  "[IntersControl]\r\n"
                                  "ActiveNoteEx =  01  \r\n"
                                  "activenoteex=second\r\n"
                                  "Quoted=\"  keep inner  \"\r\n"
                                  "Long=" + long300 + "\r\n"
                                  "Fig=12abc\r\n"
                                  "Neg= -7\r\n"
                                  "NoDigits=abc\r\n"
                                  "Empty=\r\n"
                                  "[ intersnotesex01 ]\n"
                                  "ShapeXText=x\n");
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"IntersControl", L"ActiveNoteEx", L"01"},   // trimmed; the first of two equal keys
      {L"INTERSCONTROL", L"activeNOTEex", L"01"},   // names without case
      {L"IntersControl", L"Quoted", L"  keep inner  "},
      {L"IntersControl", L"Empty", L""},
      {L"IntersControl", L"Missing", L"dflt"},
      {L"NoSuchSection", L"ActiveNoteEx", L"dflt"},
      {L"IntersNotesEx01", L"shapextext", L"x"},   // section line trimmed, LF endings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section, c.section + wcslen(c.section)));
    EXPECT_EQ(c.expected, GetPrivateProfileString(c.section, c.key, L"dflt", path));
  }
  EXPECT_EQ(std::wstring(kMaxValueUnits, L'a'), GetPrivateProfileString(L"IntersControl", L"Long", L"", path));
  EXPECT_EQ(L"dflt", GetPrivateProfileString(L"IntersControl", L"x", L"dflt", text::FromUtf8(Path("none.ini"))));

  EXPECT_EQ(12, GetPrivateProfileInt(L"IntersControl", L"Fig", 5, path));
  EXPECT_EQ(-7, GetPrivateProfileInt(L"IntersControl", L"Neg", 5, path));
  EXPECT_EQ(0, GetPrivateProfileInt(L"IntersControl", L"NoDigits", 5, path));
  EXPECT_EQ(0, GetPrivateProfileInt(L"IntersControl", L"Empty", 5, path));
  EXPECT_EQ(5, GetPrivateProfileInt(L"IntersControl", L"Missing", 5, path));
}

TEST_F(IniProfileTest, CutsAtUtf16UnitsNeverInsideAPair) {
  // 254 letters and an emoji (two UTF-16 units): the emoji would end at unit 256, so it goes.
  std::wstring value(254, L'b');
  value += L"\U0001F600";
  const std::wstring path = Write("wide.ini", "\xEF\xBB\xBF[S]\nK=" + text::ToUtf8(value) + "\n");
  EXPECT_EQ(std::wstring(254, L'b'), GetPrivateProfileString(L"S", L"K", L"", path));
  // A reader with a longer limit gets more of the same value, and the default is cut alike.
  EXPECT_EQ(value, GetPrivateProfileString(L"S", L"K", L"", path, 4095));
  EXPECT_EQ(std::wstring(10, L'b'), GetPrivateProfileString(L"S", L"K", L"", path, 10));
  EXPECT_EQ(L"de", GetPrivateProfileString(L"S", L"Missing", L"def", path, 2));
}

TEST_F(IniProfileTest, ByteOrderMarksAndRereadOnChange) {
  const std::wstring utf16 = Write("u16.ini", "\xFF\xFE" + text::ToUtf16Le(L"[節]\r\n鍵=値 1\r\n"));
  EXPECT_EQ(L"値 1", GetPrivateProfileString(L"節", L"鍵", L"", utf16));

  const std::wstring path = Write("change.ini", "[S]\nK=1\n");
  EXPECT_EQ(1, GetPrivateProfileInt(L"S", L"K", 0, path));
  Write("change.ini", "[S]\nK=22\n");  // a different size counts as a change within one tick
  EXPECT_EQ(22, GetPrivateProfileInt(L"S", L"K", 0, path));
}

// A file without a byte-order mark: UTF-8 when its bytes are UTF-8 throughout, else code page
// 932, with both encoded by iconv from the same text.
TEST_F(IniProfileTest, FileWithoutAMarkIsUtf8OnlyWhenItsBytesAre) {
  struct Case {
    const char* name;
    const char* encoding;
    const char* value;  // UTF-8
  };
  const std::array<Case, 6> cases{{
      {"utf8.ini", "UTF-8", "土被り [M:INTHI] ｍ"},
      {"utf8kana.ini", "UTF-8", "ｱｲｳ ×"},
      {"sjis.ini", "CP932", "土被り [M:INTHI] ｍ"},
      {"sjiskana.ini", "CP932", "ｱｲｳ"},  // B1 B2 B3: continuation bytes without a lead
      {"sjislead.ini", "CP932", "管渠 表示"},
      {"ascii.ini", "CP932", "plain 1.5"},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(m_folder / "src.txt", std::ios::binary) << "[S]\r\nK=" << c.value << "\r\n";
    const std::string iconv = std::string("iconv -f UTF-8 -t ") + c.encoding + " '" + Path("src.txt") + "' > '" +
                              Path(c.name) + "'";
    ASSERT_EQ(0, std::system(iconv.c_str()));
    EXPECT_EQ(text::FromUtf8(c.value), GetPrivateProfileString(L"S", L"K", L"?", text::FromUtf8(Path(c.name))));
  }
  // A UTF-8 file broken by one stray byte is not UTF-8: it is read as code page 932 whole.
  const std::wstring broken = Write("broken.ini", "[S]\nK=\xE5\x9C\x9F\x81\x40\n");
  EXPECT_EQ(text::FromCp932("\xE5\x9C\x9F\x81\x40"), GetPrivateProfileString(L"S", L"K", L"", broken));
}

// A code page 932 file made by iconv, read by us and by Python's configparser: the same values.
TEST_F(IniProfileTest, Cp932FileAgreesWithAnIndependentReader) {
  const std::string utf8 =
      "[IntersNotesEx1]\n"
      "ShapeXText = ×\n"
      "Type1Level1Macro = 土被り [M:INTHI] ｍ\n"
      "IntDistFig = 2\n"
      "[LateralNotesEx0]\n"
      "LaLevel0Macro = 取付管 [M:LADIST]\n";
  std::ofstream(m_folder / "src.txt", std::ios::binary) << utf8;
  const std::string iconv = "iconv -f UTF-8 -t CP932 '" + Path("src.txt") + "' > '" + Path("notes.ini") + "'";
  ASSERT_EQ(0, std::system(iconv.c_str()));
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.read(sys.argv[1],encoding='cp932')\n"
      "out=open(sys.argv[2],'w',encoding='utf-8',newline='\\n')\n"
      "[out.write(s+'|'+k+'|'+v+'\\n') for s in c.sections() for k,v in c[s].items()]\n";
  std::ofstream(m_folder / "dump.py") << script;
  const std::string python =
      "python3 '" + Path("dump.py") + "' '" + Path("notes.ini") + "' '" + Path("dump.txt") + "'";
  if (std::system(python.c_str()) != 0) GTEST_SKIP() << "python3 not available";

  std::ifstream dump(m_folder / "dump.txt", std::ios::binary);
  std::string line;
  int compared = 0;
  const std::wstring path = text::FromUtf8(Path("notes.ini"));
  while (std::getline(dump, line)) {
    const std::wstring row = text::FromUtf8(line);
    const std::size_t a = row.find(L'|');
    const std::size_t b = row.find(L'|', a + 1);
    const std::wstring section = row.substr(0, a);
    const std::wstring key = row.substr(a + 1, b - a - 1);
    SCOPED_TRACE(line);
    EXPECT_EQ(row.substr(b + 1), GetPrivateProfileString(section, key, L"?", path));
    ++compared;
  }
  EXPECT_EQ(4, compared);
}

// The writer keeps every other byte: comments, blank lines, spelling of names, line ends and the
// encoding; it replaces a key in place, adds a key after its section's last key, and adds a
// missing section (or file) at the end.
class IniWriterTest : public IniProfileTest {
 protected:
  std::string Bytes(const std::string& name) const {
    std::ifstream in(m_folder / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(IniWriterTest, ReplacesAddsAndKeepsTheRest) {
  const std::wstring path = Write("convert.ini",
                                  "; sets\r\n"
                                  "[ConvertControl]\r\n"
                                  "RegistSet=2\r\n"
                                  "order = 3\r\n"
                                  "\r\n"
                                  "[C1]\r\n"
                                  "Name=\x89\xA1\x92\x66\x90\x7D\r\n");  // 横断図 in code page 932
  ASSERT_TRUE(WritePrivateProfileString(L"convertcontrol", L"Order", L"65535", path));
  ASSERT_TRUE(WritePrivateProfileString(L"ConvertControl", L"ActiveSet", L"2", path));
  ASSERT_TRUE(WritePrivateProfileString(L"C2", L"Name", L"\u6750\u6599", path));  // 材料
  EXPECT_EQ("; sets\r\n"
            "[ConvertControl]\r\n"
            "RegistSet=2\r\n"
            "Order=65535\r\n"
            "ActiveSet=2\r\n"
            "\r\n"
            "[C1]\r\n"
            "Name=\x89\xA1\x92\x66\x90\x7D\r\n"
            "[C2]\r\n"
            "Name=\x8D\xDE\x97\xBF\r\n",
            Bytes("convert.ini"));
  // Read straight back, though the rewrite fell within the same clock tick.
  EXPECT_EQ(65535, GetPrivateProfileInt(L"ConvertControl", L"Order", 0, path));
  EXPECT_EQ(L"\u6750\u6599", GetPrivateProfileString(L"C2", L"name", L"", path));
  EXPECT_FALSE(fs::exists(m_folder / ("convert.ini.tmp" + std::to_string(::getpid()))));
}

TEST_F(IniWriterTest, KeepsTheEncodingAndLineEndsOfTheFile) {
  const std::wstring utf16 = Write("u16.ini", "\xFF\xFE" + text::ToUtf16Le(L"[S]\nA=1\n"));
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"\u00E9\U0001F600", utf16));  // not in code page 932
  EXPECT_EQ("\xFF\xFE" + text::ToUtf16Le(L"[S]\nA=1\nB=\u00E9\U0001F600\n"), Bytes("u16.ini"));

  const std::wstring created = text::FromUtf8(Path("new.ini"));
  ASSERT_TRUE(WritePrivateProfileString(L"ConvertControl", L"Order", L"0", created));
  EXPECT_EQ("[ConvertControl]\r\nOrder=0\r\n", Bytes("new.ini"));

  const std::wstring unterminated = Write("end.ini", "[S]\nA=1");
  ASSERT_TRUE(WritePrivateProfileString(L"T", L"K", L"v", unterminated));
  EXPECT_EQ("[S]\nA=1\n[T]\nK=v\n", Bytes("end.ini"));

  // Lines ended by a lone CR (the file's first end) before empty lines ended by LF: a new key
  // ends in CR LF there, so that the empty lines stay.
  const std::wstring mixed = Write("mixed.ini", "[R]\r[S]\r\n\n\n");
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"1", mixed));
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"2", mixed));
  EXPECT_EQ("[R]\r[S]\r\nA=1\r\nB=2\r\n\n\n", Bytes("mixed.ini"));
}

// A UTF-8 file without a mark is written back in UTF-8 without one; an ASCII file stays code page
// 932, so a Japanese value goes in as code page 932 and reads back the same.
TEST_F(IniWriterTest, KeepsUtf8WithoutAMarkAndCp932ForAsciiFiles) {
  const std::wstring utf8 = Write("utf8.ini", "[節]\r\n鍵=値\r\n");
  ASSERT_TRUE(WritePrivateProfileString(L"節", L"追加", L"\u00E9\U0001F600", utf8));  // not in code page 932
  EXPECT_EQ("[節]\r\n鍵=値\r\n追加=\u00E9\U0001F600\r\n", Bytes("utf8.ini"));
  EXPECT_EQ(L"値", GetPrivateProfileString(L"節", L"鍵", L"", utf8));

  const std::wstring ascii = Write("ascii.ini", "[S]\r\nA=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"土被り", ascii));
  EXPECT_EQ("[S]\r\nA=1\r\nB=" + text::ToCp932(L"土被り") + "\r\n", Bytes("ascii.ini"));
  EXPECT_EQ(L"土被り", GetPrivateProfileString(L"S", L"B", L"", ascii));
}

// Half-width kana pairs such as "ﾃｽ" are, in code page 932, bytes that also read as UTF-8
// ("ﾃｽ" is C3 BD, "ý" in UTF-8): a file whose only text beyond ASCII is such pairs is written in
// UTF-8 so that it reads back as written, new or rewritten.
TEST_F(IniWriterTest, TextWhoseCodePageBytesReadAsUtf8IsWrittenInUtf8) {
  const std::wstring fresh = Write("kana.ini", "[S]\r\nA=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"ﾃｽﾄｳ", fresh));
  EXPECT_EQ("[S]\r\nA=1\r\nB=ﾃｽﾄｳ\r\n", Bytes("kana.ini"));
  ClearProfileCache();
  EXPECT_EQ(L"ﾃｽﾄｳ", GetPrivateProfileString(L"S", L"B", L"", fresh));

  // A code-page file loses its last kanji: what stays would read as UTF-8 in code page 932.
  const std::wstring cp932 = Write("mixed.ini", "[S]\r\nA=" + text::ToCp932(L"土被り") + "\r\nB=" + text::ToCp932(L"ﾃｽ") + "\r\n");
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"1", cp932));
  ClearProfileCache();
  EXPECT_EQ(L"ﾃｽ", GetPrivateProfileString(L"S", L"B", L"", cp932));
  // Later writes keep the file readable as written, whatever they add.
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"C", L"管", cp932));
  ClearProfileCache();
  EXPECT_EQ(L"ﾃｽ", GetPrivateProfileString(L"S", L"B", L"", cp932));
  EXPECT_EQ(L"管", GetPrivateProfileString(L"S", L"C", L"", cp932));
}

// The reader trims a value and takes a matching pair of quotes off it: a value that begins or ends
// with a blank, or stands between such quotes, is written quoted and reads back as given.
TEST_F(IniWriterTest, AValueTheReaderWouldTrimOrUnquoteReadsBackAsWritten) {
  const std::wstring path = Write("quoted.ini", "[S]\r\n");
  for (const std::wstring value : {L"pipe ", L" pipe", L"\"pipe\"", L"'pipe'", L"\"pipe'", L"pi pe", L"\"", L" "}) {
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", value, path)) << text::ToUtf8(value);
    ClearProfileCache();
    EXPECT_EQ(value, GetPrivateProfileString(L"S", L"A", L"?", path)) << text::ToUtf8(value);
  }
  // Values the reader keeps as they are stay unquoted in the file.
  ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"pi pe", path));
  EXPECT_EQ("[S]\r\nA=pi pe\r\n", Bytes("quoted.ini"));
}

TEST_F(IniWriterTest, RefusesWithoutChangingTheFile) {
  const std::string before = "[S]\r\nA=1\r\n";
  const std::wstring path = Write("keep.ini", before);
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"\U0001F600", path));  // not in code page 932
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"1\r\nB=2", path));
  // A NUL would end the line for a reader and let the rest of the value become keys.
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", std::wstring(L"1\0B=2", 5), path));
  EXPECT_FALSE(WritePrivateProfileString(std::wstring(L"S\0T", 3), L"A", L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"S", std::wstring(L"A\0", 2), L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"", L"A", L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"", L"1", path));
  // Lines that would read back as a section, a comment or another section's name.
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"[T", L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"S", L" ;A", L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"S]X", L"A", L"1", path));
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"1", L""));
  EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"1", text::FromUtf8(Path("no/such/folder.ini"))));
  EXPECT_EQ(before, Bytes("keep.ini"));
}

// A batch of writes gives the bytes of the same writes made one after another, over a file with
// the awkward cases: a key before any section, a second section of one name (never written to),
// a key written twice, a new section that gets more keys later, and an unterminated last line.
TEST_F(IniWriterTest, ABatchWritesWhatOneWriteAfterAnotherWould) {
  const std::string before =
      "stray=0\n"
      "[A]\n"
      "x=1\n"
      "; note\n"
      "[b]\n"
      "y=2\n"
      "[A]\n"
      "x=9\n"
      "[C]\n"
      "z=3";
  const std::vector<std::array<const wchar_t*, 3>> writes = {
      {L"a", L"X", L"10"}, {L"A", L"new", L"n1"}, {L"N1", L"k", L"v"}, {L"B", L"y", L"20"}, {L"n1", L"k2", L"v2"},
      {L"A", L"new", L"n2"}, {L"C", L"w", L"4"},   {L"N2", L"k", L"v"}, {L"n1", L"K", L"v3"}, {L"b", L"q", L"5"},
  };
  const std::wstring single = Write("single.ini", before);
  for (const auto& [section, key, value] : writes) ASSERT_TRUE(WritePrivateProfileString(section, key, value, single));
  const std::wstring batched = Write("batched.ini", before);
  {
    ProfileWriteBatch batch(batched);
    for (const auto& [section, key, value] : writes) ASSERT_TRUE(WritePrivateProfileString(section, key, value, batched));
    // Nothing reaches the file before Commit.
    EXPECT_EQ(before, Bytes("batched.ini"));
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Bytes("single.ini"), Bytes("batched.ini"));
  EXPECT_EQ(L"v3", GetPrivateProfileString(L"N1", L"k", L"", batched));
  // Lone CR ends before empty lines ended by LF (a file the fuzzer made).
  const std::string mixed = "[\r\r\r\n[S]\r\n\n\n";
  const std::wstring mixedSingle = Write("mixed_single.ini", mixed);
  const std::wstring mixedBatched = Write("mixed_batched.ini", mixed);
  for (const wchar_t* key : {L"Kw", L"K"}) ASSERT_TRUE(WritePrivateProfileString(L"S", key, L"1", mixedSingle));
  {
    ProfileWriteBatch batch(mixedBatched);
    for (const wchar_t* key : {L"Kw", L"K"}) ASSERT_TRUE(WritePrivateProfileString(L"S", key, L"1", mixedBatched));
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Bytes("mixed_single.ini"), Bytes("mixed_batched.ini"));
  // Writes that change how the file without a mark is read: a code page 932 file whose bytes
  // become UTF-8 ("ﾓ" and a kanji's lead byte pair up as a UTF-8 character; found by the fuzzer)
  // is written in UTF-8 from then on, and a UTF-8 file left with ASCII alone reads as code page
  // 932 again. The batch writes what one write after another does.
  struct EncodingCase {
    const char* name;
    std::string before;
    std::vector<std::array<const wchar_t*, 3>> writes;
  };
  const EncodingCase encodings[] = {
      {"code page 932 becomes UTF-8", "", {{L"\x0f", L"ﾓ仔w", L"0"}, {L"w", L"0T", L"ﾓ"}}},
      {"UTF-8 becomes code page 932", "[S]\r\nA=\xC3\xA9\r\n", {{L"S", L"A", L"1"}, {L"S", L"B", L"ﾓ"}}},
  };
  for (const EncodingCase& c : encodings) {
    SCOPED_TRACE(c.name);
    const std::wstring one = Write("encoding_single.ini", c.before);
    for (const auto& [section, key, value] : c.writes) ASSERT_TRUE(WritePrivateProfileString(section, key, value, one));
    const std::wstring gathered = Write("encoding_batched.ini", c.before);
    {
      ProfileWriteBatch batch(gathered);
      for (const auto& [section, key, value] : c.writes)
        ASSERT_TRUE(WritePrivateProfileString(section, key, value, gathered));
      ASSERT_TRUE(batch.Commit());
    }
    EXPECT_EQ(Bytes("encoding_single.ini"), Bytes("encoding_batched.ini"));
  }
  // After Commit the batch is closed: a write goes to the file at once.
  const std::wstring created = text::FromUtf8(Path("created.ini"));
  {
    ProfileWriteBatch batch(created);
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"1", created));
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"2", created));
    ASSERT_TRUE(batch.Commit());
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"C", L"3", created));
    EXPECT_EQ("[S]\r\nA=1\r\nB=2\r\nC=3\r\n", Bytes("created.ini"));
  }
}

TEST_F(IniWriterTest, ABatchThatCannotBeWrittenLeavesTheFileAsItWas) {
  const std::string before = "[S]\r\nA=1\r\n";
  const std::wstring path = Write("keep.ini", before);
  const std::wstring other = Write("other.ini", before);
  {
    ProfileWriteBatch batch(path);
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"2", path));
    // A bad value is refused at once; another file is written at once.
    EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"1\nB=2", path));
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"3", other));
    EXPECT_EQ("[S]\r\nA=3\r\n", Bytes("other.ini"));
    // Not committed: dropped.
  }
  EXPECT_EQ(before, Bytes("keep.ini"));
  {
    ProfileWriteBatch batch(path);
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"A", L"2", path));
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"B", L"\U0001F600", path));  // not in code page 932
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(before, Bytes("keep.ini"));
}

// A dialog's OK over thousands of definitions gathers them in one batch; into a new file (or an
// empty one) with Japanese texts the batch is written at once, not followed write by write through
// a text that grows with each (that took the square of the writes: ten thousand ran for most of an
// hour), and every definition reads back.
TEST_F(IniWriterTest, ALargeBatchOfJapaneseTextsFillsANewFile) {
  constexpr int kDefinitions = 20000;
  const std::wstring path = text::FromUtf8(Path("macros.ini"));
  {
    ProfileWriteBatch batch(path);
    for (int i = 0; i < kDefinitions; ++i) {
      const std::wstring n = std::to_wstring(i);
      ASSERT_TRUE(WritePrivateProfileString(L"マクロ" + std::to_wstring(i / 1000), L"定義" + n, L"管径" + n + L"ｍｍ", path));
    }
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(GetPrivateProfileSectionCount(path), static_cast<std::size_t>(kDefinitions / 1000));
  for (const int i : {0, 1, 999, 1000, 12345, kDefinitions - 1}) {
    const std::wstring n = std::to_wstring(i);
    EXPECT_EQ(L"管径" + n + L"ｍｍ", GetPrivateProfileString(L"マクロ" + std::to_wstring(i / 1000), L"定義" + n, L"", path)) << i;
  }
  // Written as the same writes one after another would write a file of that text: code page 932.
  const std::string bytes = Bytes("macros.ini");
  std::size_t invalid = 0;
  const std::wstring decoded = text::FromCp932(bytes, &invalid);
  EXPECT_EQ(invalid, 0u);
  EXPECT_NE(decoded.find(L"\r\n[マクロ19]\r\n定義19000=管径19000ｍｍ\r\n"), std::wstring::npos);
  EXPECT_TRUE(decoded.ends_with(L"定義19999=管径19999ｍｍ\r\n"));
}

TEST_F(IniProfileTest, CountsTheSectionsOfAFile) {
  EXPECT_EQ(GetPrivateProfileSectionCount(Write("three.ini", "k=0\n[A]\nx=1\n[B]\n[a]\ny=2\n[C]\n")), 3u);
  EXPECT_EQ(GetPrivateProfileSectionCount(text::FromUtf8(Path("missing.ini"))), 0u);
}

}  // namespace
}  // namespace dw::platform::ini
