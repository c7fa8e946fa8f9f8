// Reading conversion sets: the field and column lists, the set's keys and their failures.
#include "tabular/convert_set.h"

#include "tabular/tests/convert_fixture.h"

namespace dw::test {
namespace {

using tabular::stCONVERTSET;

class ConvertSetTest : public ConvertTest {
 protected:
  int32_t Read(const std::wstring& section, stCONVERTSET& set, uint32_t number = 1) {
    const std::wstring path = Ini(L"[ConvertControl]\nRegistSet=1\n[C1]\n" + section);
    return tabular::ReadConvertSet(path, number, set);
  }
};

TEST_F(ConvertSetTest, FieldCountsColumnSpecsAndListItems) {
  struct Case {
    const wchar_t* keys;
    int32_t ok;
    int32_t count;
    std::vector<std::pair<int, int>> specs;  // width, decimals of the first fields
    std::vector<int32_t> codes;
  };
  const Case cases[] = {
      {L"Fields=1,3,500\nCols=10,10,2\n", 1, 3, {{10, 0}, {10, 0}, {2, 0}}, {1, 3, 500}},
      {L"Fields=1,3,500\nCols=10,10\n", 1, 2, {{10, 0}, {10, 0}}, {1, 3, 500}},  // code 500 never written
      {L"Fields=45\nCols=10.3\n", 1, 1, {{10, 3}}, {45}},
      {L"Fields=45\nCols=300\n", 1, 1, {{44, 0}}, {45}},  // modulo 256, accepted
      {L"Fields=45\nCols=129\n", 0, 1, {{129, 0}}, {45}},
      {L"Fields=45\nCols=-1\n", 0, 1, {{255, 0}}, {45}},
      {L"Fields=1\\,5,3\nCols=4,4\n", 1, 2, {{4, 0}, {4, 0}}, {1, 3}},   // "1,5" is one item reading 1
      {L"Fields=1,3,\nCols=4,4,4\n", 1, 3, {{4, 0}}, {1, 3, 0}},        // a trailing comma: a last item 0
      {L"Fields=\nCols=4\n", 0, 0, {}, {}},
      {L"Cols=4\n", 0, 0, {}, {}},
      {L"Fields=1\n", 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys, c.keys + wcslen(c.keys)));
    ui.shownMessages.clear();
    stCONVERTSET set;
    EXPECT_EQ(c.ok, Read(c.keys, set));
    EXPECT_EQ(c.count, set.main.count);
    for (std::size_t i = 0; i < c.specs.size(); ++i) {
      EXPECT_EQ(c.specs[i].first, set.main.cols[i].width);
      EXPECT_EQ(c.specs[i].second, set.main.cols[i].decimals);
    }
    for (std::size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(c.codes[i], set.main.codes[i]);
    if (c.ok == 0) {
      ASSERT_EQ(1u, ui.shownMessages.size());
      EXPECT_EQ(MsgIcon::Error, ui.shownMessages[0].icon);
      EXPECT_EQ(Text(c.count > 0 ? tabular::IDS_CV_BAD_DIGITS : tabular::IDS_CV_SET_UNREADABLE), ui.shownMessages[0].text);
    } else {
      EXPECT_TRUE(ui.shownMessages.empty());
    }
  }
}

TEST_F(ConvertSetTest, KeysDefaultsAndBlocks) {
  stCONVERTSET set;
  ASSERT_EQ(1, Read(L"Fields=1\nCols=4\nEnd=ABCDEFGHIJKLMN\nFormat=1\nRType=0,1,2\nGlFields=1,84\nGlCols=8,8.3\n"
                    L"ObFields=1,800\nRenoFields=1,560\nRenoCols=4,4\nSectMapEx=5\n",
                    set));
  EXPECT_EQ(L"ABCDEFGHIJKL", set.end);  // 14 characters keep 12
  EXPECT_EQ(1, set.format);
  EXPECT_EQ(1, set.bySpan);
  EXPECT_EQ((std::array<int32_t, 10>{0, 1, 2, 0, 0, 0, 0, 0, 0, 0}), set.rtype);
  EXPECT_EQ(0, set.KindOf(0));  // kinds 3 to 9 share type 0 with the span record: first match wins
  EXPECT_EQ(2, set.KindOf(2));
  EXPECT_EQ(0, set.KindOf(77));
  EXPECT_EQ(2, set.gl.count);
  EXPECT_EQ(3, set.gl.cols[1].decimals);
  EXPECT_EQ(2, set.ob.count);  // no column list: the code list counts
  EXPECT_FALSE(set.ob.hasCols);
  EXPECT_EQ(0, set.reno.count);  // read only when RenoData is non-zero
  EXPECT_EQ((std::array<int32_t, 4>{5, -1, -1, -1}), set.sectMapEx);
  EXPECT_EQ((std::array<int32_t, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), set.sectMap);

  stCONVERTSET none;
  EXPECT_EQ(0, Read(L"Fields=1\nCols=4\n", none, 0));
  EXPECT_EQ(Text(tabular::IDS_CV_SET_UNREADABLE), ui.shownMessages.back().text);
}

TEST_F(ConvertSetTest, ListItemsAndLines) {
  std::wstring item;
  EXPECT_TRUE(tabular::GetListItem(L"a,b\\,c,d", 1, item, 256));
  EXPECT_EQ(L"b,c", item);
  EXPECT_TRUE(tabular::GetListItem(L"abcdef", 0, item, 4));
  EXPECT_EQ(L"abc", item);
  EXPECT_FALSE(tabular::GetListItem(L"a,b", 2, item, 256));
  EXPECT_EQ(L"", item);

  // LF, CR LF and the end-of-file mark end lines; lines have any length; an empty line reads 0.
  const std::string longLine(300, 'x');
  tabular::CLineReader reader("ab\r\n" + longLine + "\nc\rd\n\nnext\x1A" + "after");
  std::string line;
  EXPECT_EQ(2, reader.ReadLine(line));
  EXPECT_EQ(300, reader.ReadLine(line));
  EXPECT_EQ(2, reader.ReadLine(line));
  EXPECT_EQ("cd", line);
  EXPECT_EQ(0, reader.ReadLine(line));
  EXPECT_EQ(4, reader.ReadLine(line));
  EXPECT_EQ(5, reader.LineNumber());
  EXPECT_EQ(0, reader.ReadLine(line));
}

TEST_F(ConvertSetTest, FieldsCutByBytesAndDecodedAfter) {
  tabular::stFIELDBLOCKN<50> main;
  main.count = 3;
  main.hasCols = true;
  main.cols[0] = {2, 0};
  main.cols[1] = {8, 0};
  main.cols[2] = {4, 0};
  const auto block = tabular::stFIELDBLOCK::Of(main);
  // 表 (0x95 0x5C: its trail byte is a backslash) and 能 take two bytes each.
  const std::string fixed = " 0" + platform::text::ToCp932(L"表能") + "    " + "12.5";
  std::wstring value;
  tabular::FieldError error;
  ASSERT_TRUE(tabular::GetLineField(fixed, 1, block, 0, value, error));
  EXPECT_EQ(L"表能", value);
  ASSERT_TRUE(tabular::GetLineField(fixed, 2, block, 0, value, error));
  EXPECT_EQ(L"12.5", value);
  EXPECT_FALSE(tabular::GetLineField(fixed.substr(0, 12), 2, block, 0, value, error));
  EXPECT_EQ(tabular::FieldError::Fixed, error);

  const std::string csv = "0,\"" + platform::text::ToCp932(L"表") + "\",a\\,b";
  ASSERT_TRUE(tabular::GetLineField(csv, 1, block, 1, value, error));
  EXPECT_EQ(L"表", value);  // the trail byte 0x5C is no escape, and the quotes go
  ASSERT_TRUE(tabular::GetLineField(csv, 2, block, 1, value, error));
  EXPECT_EQ(L"a,b", value);
  EXPECT_FALSE(tabular::GetLineField(csv, 3, block, 1, value, error));
  EXPECT_EQ(tabular::FieldError::Csv, error);
  ASSERT_TRUE(tabular::GetLineField("\"q\"", 0, block, 2, value, error));
  EXPECT_EQ(L"\"q\"", value);  // only Format 1 unquotes
}

}  // namespace
}  // namespace dw::test
