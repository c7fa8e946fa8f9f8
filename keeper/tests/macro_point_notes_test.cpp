// Point notes from the templates of a note settings file.
#include <gtest/gtest.h>

#include "base/files/path_text.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/tests/macro_fixture.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

// Tests here write a settings file with Ini, store a point with Point and compare the finished
// text that Note returns.
class PointNoteTest : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    // The file counter starts again at 0 in each test, so a name such as notes1.ini can come back
    // with other content; a cached copy of the earlier file would then answer for the new one.
    platform::ini::ClearProfileCache();
    folder = ScratchFolder(DW_TEST_OUT);
    storm = IdOf(store.CreateWeb(2, {CKeyValue(L"webname", L"Storm")}));  // disposal type 2
  }
  void TearDown() override {
    platform::ini::ClearProfileCache();
    MacroTest::TearDown();
  }
  // Writes the content under a new numbered name, so two settings files can exist within one test,
  // and clears the cache after writing so that the next read sees this content.
  std::wstring Ini(const std::string& content) {
    const auto path = folder / ("notes" + std::to_string(++files) + ".ini");
    WriteWholeFile(path, content);
    platform::ini::ClearProfileCache();
    return TextFromPath(path);
  }
  // A point at ipdist 12.345 (ipindist too) on a span of length 40, with the facility id.
  int32_t Point(int32_t web, int32_t facility, KeyValueArray more = {}) {
    const int32_t route = Route(web, 0, {CKeyValue(L"routenum", L"R1")});
    const int32_t upper = IdOf(store.CreateNode({CKeyValue(L"mholeno", L"M-1")}));
    // The length of 40 fixes the distance to the other end: 40 - 12.345 = 27.655, which
    // [M:INTEPDIST] prints as 27.66 with two figures and as 28 with none.
    const int32_t span = Span(upper, Node(), route, {CKeyValue(L"splength", L"40")});
    KeyValueArray pairs{CKeyValue(L"ipspanid", std::to_wstring(span)), CKeyValue(L"ipdist", L"12.345"),
                        CKeyValue(L"ipindist", L"12.345"), CKeyValue(L"ipspannum", L"3")};
    pairs.insert(pairs.end(), more.begin(), more.end());
    return IdOf(store.CreateIntPos(route, facility, pairs));
  }
  // The output starts non-empty, so a call that leaves it untouched shows up as a mismatch.
  std::wstring Note(const std::wstring& ini, const std::wstring& text, int32_t point, int32_t facility = 0) {
    std::wstring out = L"stale";
    EXPECT_TRUE(XRCMacroManager::ResolveIntersMacro(&store, ini, text, static_cast<uint32_t>(point),
                                                    static_cast<uint32_t>(facility), out));
    return out;
  }

  std::filesystem::path folder;
  int files = 0;
  int32_t storm = 0;
};

TEST_F(PointNoteTest, IntersectionDistancesAndFigures) {
  const int32_t point = Point(storm, 0);
  // The 01 is taken as the number 1 here, so the figures come from [IntersNotesEx1]; the resolver
  // test further down treats the same spelling as a name.
  const std::wstring withFig = Ini("[IntersControl]\nActiveNoteEx=01\n[IntersNotesEx1]\nIntDistFig=2\n");
  // The active set has no section of its own, and the distances then print without decimals
  // instead of the call failing.
  const std::wstring without = Ini("[IntersControl]\nActiveNoteEx=1\n");
  InBothLocales([&] {
    EXPECT_EQ(L"12.35 / 27.66", Note(withFig, L"[M:INTDIST] / [M:intepdist]", point));
  });
  EXPECT_EQ(L"12 / 28", Note(without, L"[M:INTDIST] / [M:INTEPDIST]", point));
  // The shared keys, literal text kept, unknown keys upper-cased, an unclosed opener copied.
  EXPECT_EQ(L"R1-3-M-1 [M:FOO] x [m:INTDIST] [M:INTDIST", Note(without,
            L"[M:ROUTENUM]-[M:SPORDER]-[M:MHOLENO] [M:foo] x [m:INTDIST] [M:INTDIST", point));
  std::wstring out = L"stale";
  // No point is stored under 9999: the call fails and also empties the output, so a caller cannot
  // go on with an old text.
  EXPECT_FALSE(XRCMacroManager::ResolveIntersMacro(&store, without, L"x", 9999, 0, out));
  EXPECT_EQ(L"", out);
}

TEST_F(PointNoteTest, PointWithoutFacilityReadsTypeOneShapeZero) {
  const int32_t point = Point(storm, 0, {CKeyValue(L"iphilevel", L"3")});
  // Type 1 (storm web), level 3 read as 1, shape 0; the section keys are left for later.
  const std::wstring ini = Ini(
      "[IntersControl]\nActiveNoteEx=1\n[IntersNotesEx1]\n"
      "Type1Shape0Macro = <shape [M:SECDISP]>\nType1Level1Macro=[M:INTHI] h\nType1Level1Fig=1\n"
      "Type2Shape0Macro=wrong\n");
  // The web's disposal type 2 is looked up as Type1, so the Type2 template must not appear. INTHI
  // has no height to show and takes one figure from Type1Level1Fig, giving 0.0; without a
  // facility, row and column both read 1.
  EXPECT_EQ(L"<shape [M:SECDISP]> 0.0 h 1/1",
            Note(ini, L"[M:INTSHAPE] [M:INTHIINFO] [M:INTROW]/[M:INTCOL]", point));
}

TEST_F(PointNoteTest, SelfReferringInfoTemplateEnds) {
  const int32_t point = Point(storm, 0);
  const std::wstring ini = Ini(
      "[IntersControl]\nActiveNoteEx=1\n[IntersNotesEx1]\n"
      "Type1Level0Macro=a[M:INTHIINFO]b\nType1Shape0Macro=s[M:INTSHAPE]\n");
  // A template that names its own key is put in once and the inner key then gives nothing, so a,
  // nothing and b make ab. Otherwise the expansion would never end.
  EXPECT_EQ(L"[ab] [s]", Note(ini, L"[[M:INTHIINFO]] [[M:INTSHAPE]]", point));
}

TEST_F(PointNoteTest, FacilityShapesAndOtherKinds) {
  const int32_t facility = IdOf(store.CreateInters({CKeyValue(L"ittype", L"2"), CKeyValue(L"shape", L"3"),
                                                    CKeyValue(L"inwidth", L"0.8"), CKeyValue(L"inheight", L"0.6"),
                                                    CKeyValue(L"itrow", L"4"), CKeyValue(L"itcol", L"5")}));
  const int32_t point = Point(storm, facility);
  const std::wstring ini = Ini("[IntersControl]\nActiveNoteEx=2\n[IntersNotesEx2]\nType2Shape3Fig=2\n");
  // Type2Shape3Fig=2 sets the figures whatever the unit: 0.8 prints in metres as 0.80 and 0.6 in
  // millimetres as 600.00. SECDISP has no text here, which leaves the trailing blank.
  EXPECT_EQ(L"0.80x600.00 5/4 ", Note(ini, L"[M:INTSHAPEWIDM]x[M:INTSHAPEHIMM] [M:INTROW]/[M:INTCOL] [M:SECDISP]",
                                      point, facility));

  // A ground-level change point: its own number, its level figure from its type and level.
  const int32_t route = Route(storm, 0, {CKeyValue(L"routenum", L"R9")});
  const int32_t span = Span(Node(), Node(), route);
  const int32_t gl = IdOf(store.CreateGlChange(route, {CKeyValue(L"glspanid", std::to_wstring(span)),
                                                       CKeyValue(L"gltype", L"1"), CKeyValue(L"glhilevel", L"2"),
                                                       CKeyValue(L"glinhi", L"1.234"),
                                                       CKeyValue(L"glstationno", L"No.5")}));
  // Type 1 and level 2 of the point select Gltype1Level2Fig, so 1.234 prints as 1.2.
  const std::wstring glIni = Ini("[GlchangeControl]\nActiveNoteEx=0\n[GlchangeNotesEx0]\nGltype1Level2Fig=1\n");
  std::wstring out;
  ASSERT_TRUE(XRCMacroManager::ResolveGlchangeMacro(&store, glIni, L"[M:GLHI] [M:STATIONNO] [M:ROUTENUM]",
                                                    static_cast<uint32_t>(gl), out));
  EXPECT_EQ(L"1.2 No.5 R9", out);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// The intersection-point resolver reads its note set by the name as written, and a point
// without facility as a round one.
TEST_F(PointNoteTest, IntersectionResolverThroughTheContextPath) {
  const int32_t point = Point(storm, 0, {CKeyValue(L"ipinv", L"2.5")});
  // The two sets differ in IntDistFig to show which one is read: set 01 gives 27.66, set 1 would
  // give 28.
  const std::wstring ini = Ini(
      "[IntersControl]\nActiveNoteEx=01\n"
      "[IntersNotesEx01]\nIntDistFig=2\nType1Shape1Fig=1\nType1Level0Macro=[M:INTHI]!\nShapeXText=*\n"
      "[IntersNotesEx1]\nIntDistFig=0\n");
  XRCMacroArgPipeObject argument;
  argument.SetObjMan(&store);
  argument.SetDrawfig(&drawfig);
  argument.SetInifilePath(ini);
  manager.SetIntposId(static_cast<uint32_t>(point));
  std::wstring result;
  InBothLocales([&] {
    ASSERT_TRUE(manager.GetMacroValue(&argument, L"[M:INTEPDIST] ([M:inthiinfo])", result));
    EXPECT_EQ(L"27.66 (0!)", result);  // the note reads set 1: notes take the number
  });

  XRCMacroIntpos resolver;
  XRCMacroItem item;
  item.SetMacro(L"[M:SECHIX]");
  // One call has two results: the figure goes into the item, while the separator from ShapeXText
  // is kept in the resolver.
  EXPECT_TRUE(resolver.SetParameter(&store, static_cast<uint32_t>(point), &ini, item));
  EXPECT_EQ(1, item.GetRoundFig());  // "Type1Shape1Fig"
  EXPECT_EQ(L"*", resolver.GetSeparator());
  item.SetMacro(L"[M:ROUTENUM]");
  EXPECT_FALSE(resolver.SetParameter(&store, static_cast<uint32_t>(point), &ini, item));

  XRCMacroItemArray items;
  EXPECT_EQ(47, XRCMacroIntpos::get_uiinfo(items));
  EXPECT_EQ(2, items[4].GetRoundFig());
  argument.SetPipeObjectId(static_cast<uint32_t>(point));
  // A file without [IntersControl] names no active set, and the catalogue for this argument is
  // then empty.
  argument.SetInifilePath(Ini("[Other]\nx=1\n"));
  EXPECT_EQ(0, XRCMacroIntpos::get_uiinfo(&argument, items));

  // Copy takes the parameters from an intersection-point resolver only.
  XRCMacroIntpos copy;
  // The source comes as a pointer to the base class, so Copy has to find out its real kind at run
  // time; it returns itself on success and null for the node resolver.
  EXPECT_EQ(&copy, copy.Copy(static_cast<const XRCMacro*>(&resolver)));
  EXPECT_EQ(L"*", copy.GetSeparator());
  XRCMacroNode other;
  EXPECT_EQ(nullptr, copy.Copy(static_cast<const XRCMacro*>(&other)));
}

}  // namespace
}  // namespace dw::test
