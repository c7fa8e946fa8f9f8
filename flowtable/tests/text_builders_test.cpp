// The out texts of inflows with a section's mark and size, the section texts of a span's
// section with its mark file, and route numbers in their main-line form.
#include <gtest/gtest.h>

#include "flowtable/tests/table_fixture.h"

namespace dw::test {
namespace {

class TextBuildersTest : public StormTableTest {
 protected:
  void SetUp() override {
    StormTableTest::SetUp();
    Mark(L"KP300", L"φ", L"");
    store.CreateSection(2, KeyValueArray{CKeyValue(L"sekeyword", L"KO"), CKeyValue(L"sesheetmk", L"□"),
                                         CKeyValue(L"sesheetfile", L"open.bmp"), CKeyValue(L"seattib", L"3")});
    store.CreateObox(KeyValueArray{CKeyValue(L"obname", L"O1"), CKeyValue(L"obsectionkey", L"KO"),
                                   CKeyValue(L"obtwidth", L"1.2"), CKeyValue(L"obbwidth", L"1.0"),
                                   CKeyValue(L"obheight", L"0.8")});
    store.CreateObox(KeyValueArray{CKeyValue(L"obname", L"O2"), CKeyValue(L"obsectionkey", L"KO"),
                                   CKeyValue(L"obtwidth", L"1.000001"), CKeyValue(L"obbwidth", L"1.0"),
                                   CKeyValue(L"obheight", L"0.5")});
    store.CreateObox(KeyValueArray{CKeyValue(L"obname", L"ORPHAN"), CKeyValue(L"obsectionkey", L"none"),
                                   CKeyValue(L"obtwidth", L"1"), CKeyValue(L"obbwidth", L"1"),
                                   CKeyValue(L"obheight", L"1")});
    // The pipe's diameter as the catalogue stores it, inner diameter in "pedia2".
    std::wstring kind;
    store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P300", kind, nullptr)))
        ->WriteSubAttribute(L"pedia2", L"0.3");
  }
  void Mark(const wchar_t* key, const wchar_t* mark, const wchar_t* file) {
    CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(key));
    section->WriteSubAttribute(L"sesheetmk", mark);
    section->WriteSubAttribute(L"sesheetfile", file);
  }
};

TEST_F(TextBuildersTest, OutTextReplacesTheFirstPlaceholderByMarkAndSize) {
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  struct Case {
    const wchar_t* text;
    const wchar_t* section;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"to [M:SECDISP] pipe", L"P300", L"to φ300 pipe"},
      {L"[M:SECDISP]", L"O1", L"□1000(1200)x800"},
      {L"[M:SECDISP]", L"O2", L"□1000(1000)x500"},  // widths differ at all: bottom(top) form
      {L"a[M:SECDISP]b[M:SECDISP]", L"P300", L"aφ300b[M:SECDISP]"},
      {L"plain text", L"", L"plain text"},
      {L"x [M:SECDISP]", L"", L""},
      {L"x [M:SECDISP]", L"unknown", L""},
      {L"x [M:SECDISP]", L"ORPHAN", L""},  // its section record is missing
  };
  for (const Case& c : cases) EXPECT_EQ(writer.GetOutText(c.text, c.section), c.expected) << c.text << " / " << c.section;
}

TEST_F(TextBuildersTest, SectionStringsAndTheMarkFileBesideTheSupportFolder) {
  // <folder>/support is the support folder; the shipped marks lie in <folder>/sheet/mark.
  WriteWholeFile(folder / "sheet" / "mark" / "open.bmp", "BM");
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  writer.set_support(TextFromPath(folder / "support"));
  CPipeSection::tagSPEC spec;
  spec.name = L"O1";
  std::wstring size, mark, file, sub, keyword;
  int code = 0;
  ASSERT_TRUE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
  EXPECT_EQ(size, L"1000x800");
  EXPECT_EQ(sub, L"1200");
  EXPECT_EQ(mark, L"□");
  EXPECT_EQ(file, TextFromPath(folder / "sheet" / "mark" / "open.bmp"));
  EXPECT_EQ(keyword, L"KO");
  EXPECT_EQ(code, 23);
  // Widths within 1e-5 of each other have no sub dimension here.
  spec = {};
  spec.name = L"O2";
  ASSERT_TRUE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
  EXPECT_EQ(sub, L"");
  // A stored Windows path names the same file by its last part.
  Mark(L"KO", L"□", L"C:\\marks\\open.bmp");
  ASSERT_TRUE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
  EXPECT_EQ(file, TextFromPath(folder / "sheet" / "mark" / "open.bmp"));
  // The viewer takes <support>/<mark>.bmp.
  writer.set_vdrainout(true);
  ASSERT_TRUE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
  EXPECT_EQ(file, TextFromPath(folder / "support" / "□.bmp"));
  spec = {};
  spec.name = L"ORPHAN";
  EXPECT_FALSE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
  spec = {};
  spec.name = L"unknown";
  EXPECT_FALSE(writer.GetSectionString(spec, size, mark, file, sub, keyword, code));
}

TEST_F(TextBuildersTest, MainLinesAreWrappedOnlyWhenMainAndBranchAreToldApart) {
  CTestQtable writer(&store, Target(), {mainRoute}, false);
  EXPECT_EQ(writer.GetKansenString(0, L"12"), L"12");
  writer.SetIsMainSub(true);
  EXPECT_EQ(writer.GetKansenString(0, L"12"), L"(12)");
  EXPECT_EQ(writer.GetKansenString(1, L"12"), L"12");
}

}  // namespace
}  // namespace dw::test
