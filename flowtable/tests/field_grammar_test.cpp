// The field grammar of a flow table, byte for byte: fields and records, the empty-text rules,
// line breaks in values, decimals, the UNICODESCALAR escapes, the viewer's columns, and the
// column rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "flowtable/tests/table_fixture.h"

namespace dw::test {
namespace {

class FieldGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = ScratchFolder(DW_TEST_OUT);
    writer = std::make_unique<CTestQtable>(nullptr, TextFromPath(folder / "t.csv"), IdList{}, false);
    ASSERT_TRUE(writer->OpenFile());
    writer->OnPreRecordOutput();
  }
  // Ends the file and returns its bytes.
  std::string Bytes() {
    EXPECT_TRUE(writer->CommitFile());
    return ReadWholeFile(folder / "t.csv");
  }

  std::filesystem::path folder;
  std::unique_ptr<CTestQtable> writer;
};

TEST_F(FieldGrammarTest, ARecordIsQuotedFieldsSeparatedByCommasEndedByCrLf) {
  writer->WriteInt(4, 781);
  writer->WriteString(L"12", 104);
  writer->WriteString(L"", 905);
  writer->PutNewLine();
  writer->WriteInt(5, 781);
  writer->PutNewLine();
  EXPECT_EQ(Bytes(), "781,\"4\",104,\"12\",905,\"\"\r\n781,\"5\"\r\n");
}

TEST_F(FieldGrammarTest, EmptyTextsLineBreaksAndQuotes) {
  writer->WriteInt(1, 781);
  writer->WriteString2(L"", 10);        // nothing, not even a separator
  writer->WriteString2(L"\r\n", 11);    // only line breaks: an empty value
  writer->WriteString(L"a\r\nb", 12);   // breaks vanish
  writer->WriteString2(L"c\nd\r", 13);
  writer->WriteString(L"say \"hi\"", 14);  // quotes stay as they are
  writer->PutNewLine();
  EXPECT_EQ(Bytes(), "781,\"1\",11,\"\",12,\"ab\",13,\"cd\",14,\"say \"hi\"\"\r\n");
}

TEST_F(FieldGrammarTest, DecimalsOfTheNumberWriters) {
  writer->WriteDouble(2.0, 1, 3);
  writer->WriteDouble(2.0, 2, -1);  // a negative precision is six decimals
  double rounded = 2.345;
  writer->WriteDouble(rounded, 3, 2, 0);
  writer->WriteInt(-7, 4);
  writer->PutNewLine();
  EXPECT_DOUBLE_EQ(rounded, 2.35);  // stored back into the caller's variable
  EXPECT_EQ(Bytes(), "1,\"2.000\",2,\"2.000000\",3,\"2.35\",4,\"-7\"\r\n");
}

TEST_F(FieldGrammarTest, JapaneseTextGoesToDiskInCodePage932) {
  writer->WriteString(L"汚水", 1020);
  writer->PutNewLine();
  EXPECT_EQ(Bytes(), "1020,\"\x89\x98\x90\x85\"\r\n");
}

TEST_F(FieldGrammarTest, UnicodeScalarEscapesEveryValueButTheRecordCode) {
  writer->SetOutputUnicodeScalarFlg(true);
  writer->WriteInt(4, 781);
  writer->WriteInt(4, 905);
  writer->WriteString(L"A1", 1);
  writer->WriteString(L"\U0001F600", 2);  // one escape of six digits
  writer->WriteString(L"", 3);            // empty stays empty
  writer->WriteString(L"水", 4);
  writer->PutNewLine();
  EXPECT_EQ(Bytes(),
            "781,\"4\",905,\"\\U+0034\",1,\"\\U+0041\\U+0031\",2,\"\\U+01f600\",3,\"\",4,\"\\U+6c34\"\r\n");
}

TEST_F(FieldGrammarTest, ViewerModeDropsItsColumnsAndMovesTheOthers) {
  writer->set_vdrainout(true);
  writer->WriteInt(4, 781);
  writer->WriteInt(1, 800);        // dropped with its separator
  writer->WriteDouble(1.5, 865, 1);
  writer->WriteInt(2, 900);        // moved
  writer->WriteString(L"", 901);   // an empty text is dropped
  writer->WriteString(L"x", 786);
  writer->WriteString2(L"y", 800); // the second writers are not affected
  writer->WriteDouble(2.5, 866, 1);
  writer->PutNewLine();
  EXPECT_EQ(Bytes(), "10781,\"4\",10900,\"2\",800,\"y\",10866,\"2.5\"\r\n");
}

TEST(ColumnRounding, ModesAndDigits) {
  CTestQtable writer;
  struct Case {
    double value;
    int digits;
    int mode;
    double expected;
  };
  const Case cases[] = {
      {2.345, 2, 0, 2.35},  {2.3449, 2, 0, 2.34}, {2.349, 2, 1, 2.34}, {2.341, 2, 2, 2.35},
      {2.34, 2, 2, 2.34},   {-1.5, 0, 0, -1.0},   {-1.5, 0, 1, -2.0},  {2.6, -1, 0, 3.0},
      {2.6, 0, 0, 3.0},     {2.345, 2, 3, 2.345}, {2.345, 2, 7, 2.345}, {2.345, 2, -1, 2.345},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(writer.FRoundCol(c.value, c.digits, c.mode), c.expected, 1e-12)
        << c.value << " digits " << c.digits << " mode " << c.mode;
}

}  // namespace
}  // namespace dw::test
