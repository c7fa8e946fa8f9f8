// Leader and section texts: angles, the three macro keys, route-number and manhole-number
// sizes, section marks found through the support folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files/path_text.h"
#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/support_dir.h"
#include "drawing_fixture.h"
#include "records/kinds/record_classes.h"
#include "test_support/scratch_folder.h"

using namespace dw::drawing::test;
namespace fs = std::filesystem;

namespace {

// Checks the text-measuring functions against a font so simple that an expected width is just a
// character count. The parser test comes first because get_leader_text_size depends on the same
// macro keys: its result tells which kind of text it met, 1 for a route number, 2 for a section
// display, 3 for a manhole number and 4 for plain text. The section tests run on a store and a
// scratch support folder that SetUp builds anew for each test. The last test changes a page
// setting shared through static calls and puts it back.
TEST(TextMeasures, AnglesInDegrees) {
  EXPECT_EQ(0.0, sin_deg(540));
  // Angles very close to a zero must give exactly 0. The library sine would return about -1.7e-8
  // here.
  EXPECT_EQ(0.0, sin_deg(180.000001));
  EXPECT_EQ(0.0, sin_deg(-360));
  EXPECT_NE(0.0, sin_deg(-180)) << "the remainder keeps the sign: -180 is no zero of the test";
  EXPECT_NEAR(0.0, sin_deg(-180), 1e-9);
  // 450 is 360 + 90, so this also covers the reduction by whole turns.
  EXPECT_EQ(0.0, cos_deg(450));
  EXPECT_EQ(0.0, cos_deg(270));
  EXPECT_NEAR(0.5, sin_deg(30), 1e-12);
  EXPECT_NEAR(-1.0, cos_deg(180), 1e-12);
}

TEST(TextMeasures, MacroParsers) {
  // Starting from -1 and "old" shows that the parser overwrites its outputs.
  int first = -1, second = -1;
  std::wstring rest = L"old";
  // The two leading digits are read as separate numbers, 1 and 2, and the remainder "A-3" is the
  // text.
  parse_routenum_macro(L"[M:ROUTENUM]12A-3", first, second, rest);
  EXPECT_EQ(1, first);
  EXPECT_EQ(2, second);
  EXPECT_EQ(L"A-3", rest);
  // Without leading digits nothing of the text is kept: both numbers become 0 and the rest is
  // emptied, so no value of the previous call survives.
  parse_routenum_macro(L"[M:ROUTENUM]x", first, second, rest);
  EXPECT_EQ(0, first);
  EXPECT_EQ(0, second);
  EXPECT_EQ(L"", rest);
  parse_secdisp_macro(L"[M:SECDISP]P300", rest);
  EXPECT_EQ(L"P300", rest);
  parse_mholeno_macro(L"[M:MHOLENO]", rest);
  EXPECT_EQ(L"", rest);
  std::vector<std::wstring> list{L"z"};
  // The parts are appended: "z" stays first, then one entry per character makes four. The literal
  // is split before "c" because c is a hex digit and would otherwise join the escape.
  EXPECT_EQ(4, split_chars_to_list(L"a\x6F22" L"c", list));
  EXPECT_EQ(L"\x6F22", list[2]);
}

// A font whose single-byte characters are 1 wide and whose lines are 3 apart.
CProfileFontDat UnitFont() {
  CProfileFontDat font;
  font.SetDftvtr(0);
  // Size 2 makes a single-byte character 1 wide. Size and line pitch differ on purpose in value, 2
  // and 3, so a result shows which of them was used.
  font.SetDftsize(2);
  font.SetDftlgap(3);
  return font;
}

TEST(TextMeasures, RouteNumberSizes) {
  const CProfileFontDat font = UnitFont();
  int lines = 0;
  EXPECT_EQ(6.0, get_routenum_text_width(font, L"ABCDEF", 1, CCustomRoutenumDivider(), &lines));
  EXPECT_EQ(1, lines) << "a text the rule does not divide is one line of its own width";
  // The width is that of the longest line, here "1234", not of the whole text, which would be 7.
  EXPECT_EQ(4.0, get_routenum_text_width(font, L"1234-56", 1, CCustomRoutenumDivider(), &lines));
  EXPECT_EQ(2, lines);

  CDrawformdat form;
  double width = 0, height = 0;
  // No frame attributes are set yet, so the size is that of the text: six characters by one line
  // pitch.
  get_leader_routenum_size(&form, font, L"ABCDEF", CProfileMholeLeader::LEADER_NEWMHOLE, width, height, lines);
  EXPECT_EQ(6.0, width);
  EXPECT_EQ(3.0, height);
  form.WriteSubAttribute(L"mleadrtype", L"1");
  form.WriteSubAttribute(L"mleadrwid", L"10");
  form.WriteSubAttribute(L"mleadrhi", L"8");
  // The frame width 10 exceeds the text's 6 and wins; the height is 3 - 2 + 8 = 9.
  get_leader_routenum_size(&form, font, L"ABCDEF", CProfileMholeLeader::LEADER_NEWMHOLE, width, height, lines);
  EXPECT_EQ(10.0, width) << "the frame is the minimum";
  EXPECT_EQ(9.0, height) << "letter pitch - size + frame height";
  get_leader_routenum_size(&form, font, L"ABCDEF", CProfileMholeLeader::LEADER_INFLOWPIPE, width, height, lines);
  EXPECT_EQ(6.0, width) << "inflow-pipe leaders read the lleadr group";

  // Manhole numbers: "mnumfrac" 3 divides by type 1.
  form.WriteSubAttribute(L"mnumfrac", L"3");
  // The hyphen counts with the second part: "-345" is 4 wide and "12" only 2. Two lines of pitch 3
  // give 6, and the frame width 10 set above does not apply here.
  get_leader_mholeno_size(&form, font, L"12-345", width, height, lines);
  EXPECT_EQ(2, lines);
  EXPECT_EQ(4.0, width);
  EXPECT_EQ(6.0, height);

  const CProfileMholeLeader leader;
  CProfileEntPos size;
  // Route numbers, manhole numbers and plain texts are measured without a store or support folder,
  // so null and an empty path are enough.
  EXPECT_EQ(1, get_leader_text_size(nullptr, L"", &form, font, L"[M:ROUTENUM]12A-3", leader, size, false));
  EXPECT_EQ(10.0, size.GetX());
  // The key is recognised even when other text stands before it.
  EXPECT_EQ(3, get_leader_text_size(nullptr, L"", &form, font, L"No.[M:MHOLENO]7-8", leader, size, false));
  EXPECT_EQ(6.0, size.GetY());
  EXPECT_EQ(4, get_leader_text_size(nullptr, L"", &form, font, L"plain", leader, size, false));
  EXPECT_EQ(5.0, size.GetX());
  EXPECT_EQ(3.0, size.GetY());
}

// Gives each test one pipe, P300, tied to one section through the key K1, and a support folder
// with a single mark file. The section names its drawing in a folder that does not exist, so only
// the file name can lead to the mark folder.
class SectionMarks : public ::testing::Test {
 protected:
  CObjectManager store;
  // Must stay declared after store: members are initialised in declaration order, and this one is
  // built from it.
  DefaultsScope defaults{store};
  fs::path support;
  void SetUp() override {
    support = dw::test::ScratchFolder(DW_TEST_OUT) / "support";
    fs::create_directories(support / "form" / "mark");
    dw::test::WriteWholeFile(support / "form" / "mark" / "m1.dxf", "0\nEOF\n");
    dw::test::WriteWholeFile(support / "format.hxf", "");
    store.CreatePipe({CKeyValue(L"pename", L"P300"), CKeyValue(L"pesectionkey", L"K1"), CKeyValue(L"pedia", L"300")});
    store.CreateSection(0, {CKeyValue(L"sekeyword", L"K1"), CKeyValue(L"sedrawmk", L"AB"),
                            CKeyValue(L"sedrawfile", L"/nowhere/else/m1.dxf"), CKeyValue(L"seplanetext", L"D[M:DIA]")});
  }
};

TEST_F(SectionMarks, MarkFileFoundBesideTheSupportPath) {
  const std::wstring found = dw::TextFromPath(support / "form" / "mark" / "m1.dxf");
  std::wstring markFile, planeText, markText;
  // The support path as the folder, as a file in it, and with Windows separators.
  std::wstring backslashed = dw::TextFromPath(support);
  for (wchar_t& c : backslashed)
    if (c == L'/') c = L'\\';
  for (const std::wstring& base : {dw::TextFromPath(support), dw::TextFromPath(support / "format.hxf"), backslashed}) {
    SCOPED_TRACE(testing::PrintToString(base));
    ASSERT_TRUE(get_sectrec_draw_info(&store, base, L"P300", markFile, planeText, markText, false));
    // Compares the files on disk, not the spelling, since the three bases may give differently
    // written paths. Both files must exist for this.
    EXPECT_TRUE(fs::equivalent(dw::PathFromText(found), dw::PathFromText(markFile)));
    EXPECT_EQ(L"AB", markText);
    // The section's plane text holds [M:DIA]; no macro key may be left after expansion.
    EXPECT_EQ(std::wstring::npos, planeText.find(L"[M:")) << planeText;
  }
  ASSERT_TRUE(get_sectrec_draw_info(&store, L"/exp", L"P300", markFile, planeText, markText, true));
  EXPECT_EQ(L"/exp\\/nowhere/else/m1.dxf.dxf", markFile) << "the viewer's set: named, not looked for";
  ASSERT_TRUE(get_sectrec_draw_info(&store, L"/no/such/folder", L"P300", markFile, planeText, markText, false));
  EXPECT_EQ(L"/nowhere/else/m1.dxf", markFile) << "kept when the mark folder has none";
  // An unknown pipe name is reported by the result.
  EXPECT_FALSE(get_sectrec_draw_info(&store, L"", L"P999", markFile, planeText, markText, false));
}

TEST_F(SectionMarks, SectionDisplayWidth) {
  const CProfileFontDat font = UnitFont();
  CDrawformdat form;
  form.WriteSubAttribute(L"bdsecwid1", L"1");
  form.WriteSubAttribute(L"bdsecwid2", L"2");
  std::wstring markFile, planeText, markText;
  double height = 0, planeWidth = 0;
  ASSERT_TRUE(get_sectrec_text_size(&store, dw::TextFromPath(support), L"P300", font, markFile, planeText, markText,
                                    &height, &planeWidth, nullptr, false));
  EXPECT_EQ(2.0, height);
  const CProfileMholeLeader leader;
  CProfileEntPos size;
  EXPECT_EQ(2, get_leader_text_size(&store, dw::TextFromPath(support), &form, font, L"[M:SECDISP]P300", leader, size,
                                    false));
  // The plane text's width is taken from the call above, so the test does not fix how long the
  // expanded text is.
  EXPECT_EQ(2.0 + planeWidth, size.GetX());
  EXPECT_EQ(3.0, size.GetY());
  // An unknown pipe still counts as a section display, but its width is reset to 0 instead of
  // keeping the last one.
  EXPECT_EQ(2, get_leader_text_size(&store, L"", &form, font, L"[M:SECDISP]none", leader, size, false));
  EXPECT_EQ(0.0, size.GetX());
}

TEST(SupportDir, FolderOrFile) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring text = dw::TextFromPath(folder);
  EXPECT_EQ(text, dw::drawing::supportDir(text));
  EXPECT_EQ(text, dw::drawing::supportDir(text + L"/format.hxf"));
  // Paths with backslashes are cut at the last one, and a name without a separator gives an empty
  // folder.
  EXPECT_EQ(L"C:\\data", dw::drawing::supportDir(L"C:\\data\\x.hxf"));
  EXPECT_EQ(L"", dw::drawing::supportDir(L"plain"));
  // The slash already ending the first part is not doubled.
  EXPECT_EQ(L"a/b/c", dw::drawing::JoinPath(L"a/", {L"b", L"c"}));
  // The page's setting, named either way, gives the same folder.
  const std::wstring previous = CProfileDrawPage::get_support();
  CProfileDrawPage::set_support((text + L"/zudata_default.txt").c_str());
  EXPECT_EQ(text, CProfileDrawPage::get_support_dir());
  CProfileDrawPage::set_support(text.c_str());
  EXPECT_EQ(text, CProfileDrawPage::get_support_dir());
  CProfileDrawPage::set_support(previous.c_str());
}

}  // namespace
