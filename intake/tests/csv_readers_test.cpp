// The keyed-CSV line readers: key lines, legacy and current data lines, lookups by key.
#include <random>
#include <string>
#include <vector>

#include "intake/tests/import_fixture.h"

namespace dw::test {
namespace {

using Values = std::vector<std::wstring>;

struct DataCase {
  const char* name;
  bool legacy;
  std::wstring file;    // key line of code 3 and data lines
  Values expected;      // the values of the first line of code 103, code included
  int32_t result = 1;   // the reader's result for that line
};

class ReaderTest : public ImportTest {
 protected:
  Values ReadFirst(const DataCase& c, int32_t& result) {
    EXPECT_TRUE(importer.OpenFile(WriteText("data.csv", c.file)));
    EXPECT_GT(importer.GetKeyData(3), 0);
    importer.RewindFile();
    result = c.legacy ? importer.ReadCsvData(103) : importer.ReadCsvData2(103);
    return CurrentValues();
  }
  Values CurrentValues() const {
    Values values;
    for (size_t i = 0; i < importer.ValueCount(); ++i) values.push_back(importer.GetFileData(static_cast<int32_t>(i)));
    return values;
  }
};

TEST_F(ReaderTest, DataLinesReadAsTheLayoutSays) {
  const DataCase cases[] = {
      {"quoted comma and doubled quotes", false, L"3,a,b\n103,\"a,\"\"b\"\"\",x\n", {L"103", L"a,\"b\"", L"x"}},
      {"quotes inside an unquoted field stay", false, L"3,a\n103,x\"\"y\n", {L"103", L"x\"\"y"}},
      {"current layout keeps blanks", false, L"3,a,b\n103, a ,b  \n", {L"103", L" a ", L"b  "}},
      {"legacy drops one leading blank and trailing ones", true, L"3,a,b,c\n103,  two, trail  ,\"q\"\n",
       {L"103", L" two", L"trail", L"\"q\""}},
      {"trailing empties dropped before the count", false, L"3,a,b\n103,1,2,,\n", {L"103", L"1", L"2"}},
      {"legacy trailing empties dropped", true, L"3,a,b\n103,1,2, ,\n", {L"103", L"1", L"2"}},
      {"too many values", false, L"3,a\n103,1,2\n", {L"103", L"1", L"2"}, 0},
      {"a lone other code is passed over", false, L"3,a\n105\n103\n", {L"103"}},
      {"a lone other code, legacy", true, L"3,a\n105\n103\n", {L"103"}},
      {"a quoted code is no code", false, L"3,a\n\"103\",no\n103,yes\n", {L"103", L"yes"}},
      {"a quoted code is no code, legacy", true, L"3,a\n\"103\",no\n103,yes\n", {L"103", L"yes"}},
      {"CR LF line ends", false, L"3,a,b\r\n103,x,y\r\n", {L"103", L"x", L"y"}},
      {"Japanese text through code page 932", false, L"3,a\n103,\"管網１\"\n", {L"103", L"管網１"}},
      {"a quoted line break continues the field", false, L"3,a,b\n103,\"one\ntwo, still\",z\n103,next\n",
       {L"103", L"one\ntwo, still", L"z"}},
      {"key line after the data lines", false, L"103,x\n3,a\n", {L"103", L"x"}},
      // Records of another kind are passed over whole, their quoted line breaks included.
      {"another kind's quoted line break hides no record", false, L"3,a\n104,\"x\n103,hidden\",y\n103,real\n",
       {L"103", L"real"}},
      {"another kind's later field opens the quote", false, L"3,a\n104,a\"b,\"c\n103,in c\"\n103,real\n",
       {L"103", L"real"}},
      {"another kind's doubled quotes keep the field open", false, L"3,a\n104,\"p\"\"q\nr\"\n103,real\n",
       {L"103", L"real"}},
      {"a quote inside another kind's unquoted field opens nothing", false, L"3,a\n104,x\"y\n103,shown\n",
       {L"103", L"shown"}},
      // Quoted texts closed right before a comma or the line end, and those that are not.
      {"quoted texts, empty ones and one at the line end", false, L"3,a,b,c,d,e\n103,\"a\",\"\",x,\"b,c\",\"d\"\n",
       {L"103", L"a", L"", L"x", L"b,c", L"d"}},
      {"text after the closing quote keeps the quotes", false, L"3,a,b,c\n103,\"a\"b,\"c\" ,z\n",
       {L"103", L"\"a\"b", L"\"c\" ", L"z"}},
      {"a doubled quote before the closing one", false, L"3,a,b,c\n103,\"a\"\"\",\"\"\"\",z\n",
       {L"103", L"a\"", L"\"", L"z"}},
      {"a quoted text open at the line end", false, L"3,a,b\n103,\"open\nstill\",z\n", {L"103", L"open\nstill", L"z"}},
      {"a lone quote ends the line", false, L"3,a,b\n103,x,\"\n", {L"103", L"x", L"\""}},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t result = -2;
    EXPECT_EQ(ReadFirst(c, result), c.expected);
    EXPECT_EQ(result, c.result);
  }
}

// A record of another kind is passed over by following its quotes only; wherever its quotes,
// commas and line breaks stand, the record found after it is the one the reader finds when it
// reads the other record whole first.
TEST_F(ReaderTest, PassingOverAnotherKindEndsWhereReadingItWould) {
  std::mt19937 random(104);
  const wchar_t pieces[] = {L'a', L',', L'"', L'\n'};
  for (int round = 0; round < 300; ++round) {
    std::wstring other = L"104,";
    for (int n = static_cast<int>(random() % 30); n > 0; --n) other += pieces[random() % 4];
    const std::wstring file = L"3,a,b\n" + other + L"\n103,after,1\n103,then,2\n";
    SCOPED_TRACE(::testing::Message() << "round " << round);
    ASSERT_TRUE(importer.OpenFile(WriteText("other.csv", file)));
    ASSERT_GT(importer.GetKeyData(3), 0);
    importer.RewindFile();
    const int32_t passed = importer.ReadCsvData2(103);
    const Values passedValues = CurrentValues();
    importer.RewindFile();
    ASSERT_NE(importer.ReadCsvData2(104), 2);
    const int32_t read = importer.ReadCsvData2(103);
    EXPECT_EQ(passed, read);
    EXPECT_EQ(passedValues, CurrentValues());
    // Passed over again, where it ends is known from the first time.
    importer.RewindFile();
    EXPECT_EQ(passed, importer.ReadCsvData2(103));
    EXPECT_EQ(passedValues, CurrentValues());
  }
}

// Where a passed-over record ended belongs to the lines read then: another file, whose record
// at the same place ends elsewhere, is followed anew.
TEST_F(ReaderTest, WhereARecordEndedIsForgottenWithTheFile) {
  const struct {
    const wchar_t* file;
    const wchar_t* first;
  } files[] = {
      {L"3,a\n104,\"x\n103,hidden\",y\n103,real\n", L"real"},
      {L"3,a\n104,x\n103,shown\n103,later\n", L"shown"},
      {L"3,a\n104,\"x\n103,hidden\",y\n103,real\n", L"real"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(::testing::Message() << "first value " << f.first);
    ASSERT_TRUE(importer.OpenFile(WriteText("other.csv", f.file)));
    ASSERT_GT(importer.GetKeyData(3), 0);
    for (int pass = 0; pass < 2; ++pass) {
      importer.RewindFile();
      ASSERT_EQ(importer.ReadCsvData2(103), 1);
      EXPECT_EQ(importer.GetCsvData(L"a"), f.first);
    }
  }
}

TEST_F(ReaderTest, AQuotedLineBreakLeavesTheNextRecordWhole) {
  ASSERT_TRUE(importer.OpenFile(WriteText("data.csv", L"3,a,b\n103,\"one\n\",z\n103,next,2\n")));
  ASSERT_GT(importer.GetKeyData(3), 0);
  importer.RewindFile();
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"one\n");
  EXPECT_EQ(importer.GetCsvData(L"b"), L"z");
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"next");
  EXPECT_EQ(importer.ReadCsvData2(103), 2);
}

// Records are read into the strings of the record before: a shorter record after a longer one
// keeps nothing of it, and quoted fields lose their quotes wherever they stand.
TEST_F(ReaderTest, ARecordAfterALongerOneKeepsNothingOfIt) {
  ASSERT_TRUE(importer.OpenFile(
      WriteText("data.csv", L"3,a,b,c\n103,\"say \"\"hi\"\"\",a long second value,third\n9,skipped,x\n103,s\n103,\"\",\"q\"\n")));
  ASSERT_GT(importer.GetKeyData(3), 0);
  importer.RewindFile();
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"say \"hi\"");
  EXPECT_EQ(importer.GetCsvData(L"b"), L"a long second value");
  EXPECT_EQ(importer.GetCsvData(L"c"), L"third");
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"s");
  EXPECT_EQ(importer.GetCsvData(L"b"), L"");
  EXPECT_EQ(importer.GetCsvData(L"c"), L"");
  EXPECT_EQ(importer.GetFileData(0), L"103");
  EXPECT_EQ(importer.GetFileData(2), L"");
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"");
  EXPECT_EQ(importer.GetCsvData(L"b"), L"q");
  EXPECT_EQ(importer.ReadCsvData2(103), 2);
  EXPECT_EQ(importer.GetCsvData(L"a"), L"");
}

TEST_F(ReaderTest, KeyLines) {
  struct KeyCase {
    const char* name;
    std::wstring file;
    size_t keys;  // code included; 0 when there is none
  } cases[] = {
      {"trailing empty keys dropped", L"3,k1,k2,k3,,,\n103,1\n", 4},
      {"trailing blank keys dropped", L"3,k1, k2 ,  ,\n", 3},
      {"only the first key line counts", L"3,a\n3,b,c,d\n", 2},
      {"a lone other code contributes nothing", L"13\n3,a\n", 2},
      {"a quoted code is no code", L"\"3\",a\n", 0},
      {"no key line", L"4,a\n104,1\n", 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(importer.OpenFile(WriteText("keys.csv", c.file)));
    const int32_t result = importer.GetKeyData(3);
    EXPECT_EQ(importer.KeyCount(), c.keys);
    if (c.keys == 0)
      EXPECT_EQ(result, 0);
    else
      EXPECT_GT(result, 0);
  }
}

TEST_F(ReaderTest, ValuesByKey) {
  ASSERT_TRUE(importer.OpenFile(WriteText("data.csv", L"3,k, spaced ,k,more,last\n103,first,s,second\n")));
  ASSERT_GT(importer.GetKeyData(3), 0);
  importer.RewindFile();
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(L"k"), L"first");  // a key that stands twice gives its first value
  EXPECT_EQ(importer.GetCsvData(L"spaced"), L"s");  // keys are trimmed
  EXPECT_EQ(importer.GetCsvData(L"last"), L"");     // fewer values than keys
  EXPECT_EQ(importer.GetCsvData(L"K"), L"");        // exact comparison
  EXPECT_EQ(importer.GetFileData(9), L"");
}

// A key's position is found again when its text changes where it stands, and for each key line.
TEST_F(ReaderTest, ValuesByKeyFollowTheKeysTextAndTheKeyLine) {
  ASSERT_TRUE(importer.OpenFile(WriteText("one.csv", L"3,a,b,c\n103,1,2,3\n")));
  ASSERT_GT(importer.GetKeyData(3), 0);
  importer.RewindFile();
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  std::wstring key = L"a";
  EXPECT_EQ(importer.GetCsvData(key), L"1");
  EXPECT_EQ(importer.GetCsvData(key), L"1");
  key[0] = L'c';  // the same text's room, another name
  EXPECT_EQ(importer.GetCsvData(key), L"3");
  key[0] = L'x';
  EXPECT_EQ(importer.GetCsvData(key), L"");
  key[0] = L'b';
  EXPECT_EQ(importer.GetCsvData(key), L"2");

  ASSERT_TRUE(importer.OpenFile(WriteText("two.csv", L"3,c,b\n103,y,z\n")));
  ASSERT_GT(importer.GetKeyData(3), 0);
  importer.RewindFile();
  ASSERT_EQ(importer.ReadCsvData2(103), 1);
  EXPECT_EQ(importer.GetCsvData(key), L"z");
  key[0] = L'a';
  EXPECT_EQ(importer.GetCsvData(key), L"");
}

TEST_F(ReaderTest, AMissingFileIsReportedByName) {
  EXPECT_FALSE(importer.OpenFile(folder / "none.csv"));
}

}  // namespace
}  // namespace dw::test
