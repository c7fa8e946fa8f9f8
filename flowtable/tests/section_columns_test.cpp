// The section columns of the span record: size texts and dimension columns by shape, the sub
// section, the mark picture found beside the support folder, and the expansion of dimension
// and section macros in plane and out texts.
#include <gtest/gtest.h>

#include "flowtable/tests/column_fixture.h"

namespace dw::test {
namespace {

class SectionColumnsTest : public ColumnTableTest {};

TEST_F(SectionColumnsTest, SizeTextsAndDimensionsFollowTheShape) {
  OpenBox(L"OB", L"1.2", L"1.0", L"0.8");
  OpenBox(L"OBEVEN", L"0.9", L"0.9", L"0.6");
  ClosedBox(L"CB", L"1.5", L"1.0");
  Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"OB");
  Stored(main[1])->WriteSubAttribute(L"spsecrecname", L"CB");
  Stored(main[2])->WriteSubAttribute(L"spsecrecname", L"OBEVEN");
  const std::vector<TableRecord> spans = SpanRecords({mainRoute});
  ASSERT_EQ(spans.size(), 3u);
  // Open box of differing widths: bottom width x height, the top width as the extra text.
  EXPECT_EQ(spans[0].Value(71), L"1000x800");
  EXPECT_EQ(spans[0].Value(66), L"1200");
  EXPECT_EQ(spans[0].Value(934), L"1.2000");
  EXPECT_EQ(spans[0].Value(935), L"1.0000");
  EXPECT_EQ(spans[0].Value(936), L"0.8000");
  EXPECT_FALSE(spans[0].Has(930));
  EXPECT_FALSE(spans[0].Has(1780));  // the top roughness is a closed box's only
  // Closed box: one width for both width columns.
  EXPECT_EQ(spans[1].Value(71), L"1500x1000");
  EXPECT_EQ(spans[1].Value(66), L"");
  EXPECT_EQ(spans[1].Value(934), L"1.5000");
  EXPECT_EQ(spans[1].Value(935), L"1.5000");
  EXPECT_EQ(spans[1].Value(932), L"0.1500");
  EXPECT_EQ(spans[1].Value(933), L"0.1000");
  EXPECT_TRUE(spans[1].Has(1780));
  // Equal widths: no extra text.
  EXPECT_EQ(spans[2].Value(71), L"900x600");
  EXPECT_EQ(spans[2].Value(66), L"");
  // The pipe of the downstream span names its size in the span above it.
  EXPECT_EQ(spans[0].Value(1757), L"1500x1000");
  EXPECT_EQ(spans[0].Value(926), L"NKOB");
}

TEST_F(SectionColumnsTest, SubSectionColumnsOnlyWhereTheSpanHasOne) {
  OpenBox(L"OB", L"1.2", L"1.0", L"0.8");
  Stored(main[1])->WriteSubAttribute(L"spsecrecnamesub", L"OB");
  const std::vector<TableRecord> spans = SpanRecords({mainRoute});
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[1].Value(884), L"1000x800");
  EXPECT_EQ(spans[1].Value(887), L"1200");
  EXPECT_EQ(spans[1].Value(888), L"KOB");
  for (int column : {884, 885, 886, 887, 888, 889, 958}) {
    EXPECT_FALSE(spans[0].Has(column)) << column;
    EXPECT_FALSE(spans[2].Has(column)) << column;
  }
}

TEST_F(SectionColumnsTest, MarkPictureIsFoundBesideTheSupportFolderWhenTheStoredOneIsMissing) {
  std::filesystem::create_directories(folder / "support");
  std::filesystem::create_directories(folder / "sheet" / "mark");
  WriteWholeFile(folder / "sheet" / "mark" / "m1.bmp", "BM");
  IdList sections;
  store.GetSectionIdList(sections);
  for (int32_t id : sections) store.GetSectionObjectOriginal(id)->WriteSubAttribute(L"sesheetfile", L"/gone/m1.bmp");
  const std::wstring present = TextFromPath(folder / "sheet" / "mark" / "m1.bmp");
  for (const auto& [support, expected] :
       {std::pair{TextFromPath(folder / "support"), present}, std::pair{TextFromPath(folder / "elsewhere" / "x"), std::wstring(L"/gone/m1.bmp")}}) {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, Target(), {mainRoute}, false);
    writer.set_support(support);
    ASSERT_TRUE(writer.output_csvplus(0, false, sheet));
    EXPECT_EQ(Records()[1].Value(65), expected) << support;
  }
}

TEST_F(SectionColumnsTest, PlaneTextMacrosTakeTheShapesDimensions) {
  CircularPipe(L"P250", 0.25)->WriteSubAttribute(L"pedia2", L"0.27");
  OpenBox(L"OB", L"1.2", L"1.0", L"0.8");
  CColumnQtable writer(&store, Target(), {mainRoute}, false);
  struct Case {
    const wchar_t* text;
    const wchar_t* shape;
    const wchar_t* expected;
  };
  for (const Case& c : {
           Case{L"\u03c6[m:diamm]", L"P250", L"\u03c6250"},       // lower case is a macro too
           Case{L"[M:DIA] / [M:DIACM] / [M:DDIAMM]", L"P250", L"0.250 / 25 / 270"},
           Case{L"[M:HEI]", L"P250", L"[M:HEI]"},                    // no height on a pipe
           Case{L"[x:y]z", L"P250", L"[X:Y]z"},                      // unknown: upper-cased
           Case{L"a[M:DIA", L"P250", L"a[M:DIA"},                    // unclosed: the rest as it is
           Case{L"[M:BWIDMM]x[M:HEIMM]([M:TWIDCM])", L"OB", L"1000x800(120)"},
           Case{L"[M:WID]", L"OB", L"[M:WID]"},                      // a closed box's only
       }) {
    std::wstring kind;
    const uint32_t id = store.GetSectRecId(c.shape, kind, nullptr);
    std::wstring result;
    EXPECT_TRUE(writer.ch_pipemacro(c.text, id, kind, result));
    EXPECT_EQ(result, c.expected) << c.text;
  }
}

TEST_F(SectionColumnsTest, OutTextTakesTheMarkAndPlaneTextOfItsSectionOnce) {
  CircularPipe(L"P250", 0.25);
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"KP250"));
  section->WriteSubAttribute(L"sesheetmk", L"\u25cb");
  section->WriteSubAttribute(L"seplanetext", L"[M:DIAMM]mm");
  CColumnQtable writer(&store, Target(), {mainRoute}, false);
  EXPECT_EQ(writer.get_inqouttext(L"to [M:SECDISP] then [M:SECDISP]", L"P250"), L"to \u25cb250mm then [M:SECDISP]");
  EXPECT_EQ(writer.get_inqouttext(L"no macro", L"P250"), L"no macro");
  // A section that cannot be resolved leaves the text as it was.
  EXPECT_EQ(writer.get_inqouttext(L"a[M:SECDISP]b", L"NONE"), L"a[M:SECDISP]b");
}

}  // namespace
}  // namespace dw::test
