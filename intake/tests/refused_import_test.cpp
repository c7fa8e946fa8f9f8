// A refused keyed-CSV run leaves the project as it was: a number outside its field's range (a
// negative length, 309 digits) or a field that is no number read whole ("4x5.0", "1e308", "inf")
// is named with the file, the line, the column and the text, and every record the run had made,
// changed or deleted before is put back, as for a run that stops for any other reason. Compared
// record by record. A full-width number is read as what it is.
#include <string>
#include <vector>

#include "intake/tests/web_fixture.h"
#include "records/base/value_ranges.h"
#include "test_support/store/store_records.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kRefusedKeys =
    L"1,disposaltype,webname,routenum,connectid,spno,splength,newgl,oldgl,uppercentinv,uppermholeno,lowermholeno,"
    L"asratiosetnum1,asarea1\n";
const std::wstring kRefusedLateralKeys = L"8,order,webname,routenum,spno,mholeno,laindist,laleng\n";
// Lines 2 and 3 of every file: the first changes span 1 of route 1, the second makes route 2.
const std::wstring kRefusedChangingLines = L"101,2,\"雨水\",\"1\",\"0\",1,31.0,10.5,10.0,8.0,\"A\",\"B\",1,0.7\n"
                                    L"101,2,\"雨水\",\"2\",\"1\",1,12.0,11.0,11.0,9.0,\"D\",\"B\",1,0.2\n";

class RefusedImportTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    CCsvImport first;
    first.ImportWeb();
    first.SetWebCsv(TextFromPath(WriteText("base.csv", kRefusedKeys +
                                                        L"101,2,\"雨水\",\"1\",\"0\",1,30.0,10.0,10.0,8.0,\"A\",\"B\",1,0.5\n"
                                                        L"101,2,\"雨水\",\"1\",\"0\",2,25.0,10.2,10.2,7.8,\"B\",\"C\",1,0.4\n")));
    ASSERT_EQ(first.ImportCSV(store, false), 0);
    ASSERT_EQ(store.GetSpanDb().GetCount(), 2u);
  }
  // One run over `file` for the web kind and, with `lateral`, the lateral kind from the same file.
  int32_t Run(const std::filesystem::path& file, bool lateral, CCsvImport& reader) {
    reader.SetOutputhandle(&log);
    reader.SetImportMode(1);
    reader.ImportWeb();
    reader.SetWebCsv(TextFromPath(file));
    if (lateral) {
      reader.ImportLateral();
      reader.SetLateralCsv(TextFromPath(file));
    }
    return reader.ImportCSV(store, false);
  }
  static std::wstring OutOfRange(const std::filesystem::path& file, const wchar_t* line, const wchar_t* column,
                                 const wchar_t* key, const wchar_t* text, double least) {
    CDwintakeResourceOverride guard;
    return FormatMarkers(LoadIntakeString(IDS_OUT_OF_RANGE),
                         {TextFromPath(file), line, column, key, text, RangeBoundText(least),
                          RangeBoundText(kStoredNumberLimit)});
  }
  static std::wstring NoNumber(const std::filesystem::path& file, const wchar_t* line, const wchar_t* column,
                               const wchar_t* key, const wchar_t* text) {
    CDwintakeResourceOverride guard;
    return FormatMarkers(LoadIntakeString(IDS_NOT_A_NUMBER), {TextFromPath(file), line, column, key, text});
  }
};

TEST_F(RefusedImportTest, ANumberOutsideItsFieldsRangeIsNamedAndNothingIsImported) {
  const std::wstring digits309 = L"1" + std::wstring(308, L'0');
  struct Case {
    const char* name;
    std::wstring line;  // line 4 of the file, after the two changing lines
    const wchar_t* column;
    const wchar_t* key;
    std::wstring text;
    double least;
  };
  const double any = -kStoredNumberLimit;
  const Case cases[] = {
      {"a negative length", L"101,2,\"雨水\",\"2\",\"1\",2,-12.5,11.0,11.0,9.0,\"E\",\"D\",1,0.1\n", L"7", L"splength",
       L"-12.5", 0.0},
      {"309 digits", L"101,2,\"雨水\",\"2\",\"1\",2," + digits309 + L",11.0,11.0,9.0,\"E\",\"D\",1,0.1\n", L"7",
       L"splength", digits309, 0.0},
      {"a negative area of an area group", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,11.0,11.0,9.0,\"E\",\"D\",1,-0.5\n",
       L"14", L"asarea1", L"-0.5", 0.0},
      {"just beyond the limit", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,1000000000000.5,11.0,9.0,\"E\",\"D\",1,0.1\n", L"8",
       L"newgl", L"1000000000000.5", any},
  };
  const std::vector<std::string> before = StoreRecordLines(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.shownTexts.clear();
    const std::filesystem::path file = WriteText("refused.csv", kRefusedKeys + kRefusedChangingLines + c.line);
    CCsvImport reader;
    EXPECT_EQ(Run(file, false, reader), -1);
    EXPECT_EQ(Count(OutOfRange(file, L"4", c.column, c.key, c.text.c_str(), c.least)), 1);
    EXPECT_EQ(Count(Text(IDS_IMPORT_ROLLED_BACK)), 1);
    EXPECT_EQ(StoreRecordLines(store), before);
    IdList made, changed, deleted;
    reader.GetNewObj(made);
    reader.GetChObj(changed);
    reader.GetDelObj(deleted);
    EXPECT_TRUE(made.empty() && changed.empty() && deleted.empty());
  }
}

// A field is a number only when the whole of it is one: the first that is not is named (file, line,
// column, key and text) and the run stops there, the project as it was; nothing is read as its
// leading digits.
TEST_F(RefusedImportTest, AFieldThatIsNoNumberReadWholeIsNamedAndNothingIsImported) {
  struct Case {
    const char* name;
    std::wstring line;  // line 4 of the file
    const wchar_t* column;
    const wchar_t* key;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"a length with a letter", L"101,2,\"雨水\",\"2\",\"1\",2,4x5.0,11.0,11.0,9.0,\"E\",\"D\",1,0.1\n", L"7",
       L"splength", L"4x5.0"},
      {"a decimal comma in quotes", L"101,2,\"雨水\",\"2\",\"1\",2,\"4,5\",11.0,11.0,9.0,\"E\",\"D\",1,0.1\n", L"7",
       L"splength", L"4,5"},
      {"an exponent", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,1e308,11.0,9.0,\"E\",\"D\",1,0.1\n", L"8", L"newgl",
       L"1e308"},
      {"inf", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,11.0,inf,9.0,\"E\",\"D\",1,0.1\n", L"9", L"oldgl", L"inf"},
      {"an inner blank", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,11.0,11.0,9 .5,\"E\",\"D\",1,0.1\n", L"10",
       L"uppercentinv", L"9 .5"},
      {"a span number with a point", L"101,2,\"雨水\",\"2\",\"1\",2.5,5.0,11.0,11.0,9.0,\"E\",\"D\",1,0.1\n", L"6",
       L"spno", L"2.5"},
      {"a coefficient-set number with a letter", L"101,2,\"雨水\",\"2\",\"1\",2,5.0,11.0,11.0,9.0,\"E\",\"D\",1a,0.1\n",
       L"13", L"asratiosetnum1", L"1a"},
  };
  const std::vector<std::string> before = StoreRecordLines(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.shownTexts.clear();
    const std::filesystem::path file = WriteText("refused.csv", kRefusedKeys + kRefusedChangingLines + c.line);
    CCsvImport reader;
    EXPECT_EQ(Run(file, false, reader), -1);
    EXPECT_EQ(Count(NoNumber(file, L"4", c.column, c.key, c.text)), 1);
    EXPECT_EQ(Count(Text(IDS_IMPORT_ROLLED_BACK)), 1);
    EXPECT_EQ(log.shownTexts.back(), Text(IDS_IMPORT_ROLLED_BACK));
    EXPECT_EQ(StoreRecordLines(store), before);
  }
  // The same in a later kind's line: "4x5.0" is no 4 m of house connection.
  log.shownTexts.clear();
  const std::filesystem::path file = WriteText(
      "refused.csv", kRefusedKeys + kRefusedChangingLines + kRefusedLateralKeys + L"108,1,\"雨水\",\"1\",1,\"A\",3.0,4x5.0\n");
  CCsvImport reader;
  EXPECT_EQ(Run(file, true, reader), -1);
  EXPECT_EQ(Count(NoNumber(file, L"5", L"8", L"laleng", L"4x5.0")), 1);
  EXPECT_EQ(StoreRecordLines(store), before);
}

// Full-width digits, point and minus and U+2212 are read as what they are, with blanks about them.
TEST_F(RefusedImportTest, AFullWidthNumberIsReadAsWhatItIs) {
  CCsvImport reader;
  ASSERT_EQ(Run(WriteText("wide.csv", kRefusedKeys + L"101,2,\"雨水\",\"1\",\"0\",１,４５．０,\u2212１．５,"
                                                   L"－２,\u3000８．２５\u3000,\"A\",\"B\",１,０．５\n"),
                false, reader),
            0);
  const CSpan* span = nullptr;
  for (const CSpan* s : store.GetSpanDb())
    if (Attr(s, L"spno") == L"1") span = s;
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(Attr(span, L"splength"), L"45.0000000000000");
  EXPECT_EQ(Attr(span, L"newgl"), L"-1.5000000000000");
  EXPECT_EQ(Attr(span, L"oldgl"), L"-2.0000000000000");
  EXPECT_EQ(Attr(span, L"uppercentinv"), L"8.2500000000000");
}

// The other refusals of a run put the project back alike: a later kind refused (its number, its
// missing file) after the web kind had changed and made records, and a web line with more values
// than keys.
TEST_F(RefusedImportTest, EveryRefusedRunLeavesTheProjectAsItWas) {
  struct Case {
    const char* name;
    std::wstring text;
    bool lateral;
    bool missingLateralFile;
  };
  const Case cases[] = {
      {"the lateral kind's negative length", kRefusedKeys + kRefusedChangingLines + kRefusedLateralKeys +
                                                 L"108,1,\"雨水\",\"1\",1,\"A\",3.0,-2.0\n",
       true, false},
      {"the lateral kind's file is missing", kRefusedKeys + kRefusedChangingLines, true, true},
      {"a web line with more values than keys", kRefusedKeys + kRefusedChangingLines + L"101,2,\"雨水\",\"2\",\"1\",2,5.0,11.0,11.0,9.0,\"E\",\"D\",1,0.1,9,9\n",
       false, false},
  };
  const std::vector<std::string> before = StoreRecordLines(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.shownTexts.clear();
    const std::filesystem::path file = WriteText("refused.csv", c.text);
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    reader.ImportWeb();
    reader.SetWebCsv(TextFromPath(file));
    if (c.lateral) {
      reader.ImportLateral();
      reader.SetLateralCsv(TextFromPath(c.missingLateralFile ? folder / "missing.csv" : file));
    }
    EXPECT_EQ(reader.ImportCSV(store, false), -1);
    EXPECT_EQ(Count(Text(IDS_IMPORT_ROLLED_BACK)), 1);
    EXPECT_EQ(StoreRecordLines(store), before);
  }
  // The same lines without the refusal are imported: the run above did change the project.
  CCsvImport reader;
  ASSERT_EQ(Run(WriteText("accepted.csv", kRefusedKeys + kRefusedChangingLines), false, reader), 0);
  EXPECT_NE(StoreRecordLines(store), before);
}

// The bounds belong to the range: a length of 0 and a level at the limit are imported.
TEST_F(RefusedImportTest, TheBoundsOfARangeAreImported) {
  CCsvImport reader;
  ASSERT_EQ(Run(WriteText("bounds.csv", kRefusedKeys + L"101,2,\"雨水\",\"1\",\"0\",1,0,1000000000000,-1000000000000,8.0,\"A\",\"B\",1,0\n"),
                false, reader),
            0);
  const CPipeObject* span = store.GetSpanDb().GetObjectList().front().get();
  EXPECT_EQ(Attr(span, L"splength"), L"0.0000000000000");
  EXPECT_EQ(Attr(span, L"newgl"), L"1000000000000.0000000000000");
}

}  // namespace
}  // namespace dw::test
