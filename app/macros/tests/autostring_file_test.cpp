// The auto string macro definitions against the system setting file: every kind written and read
// back with its exact keys, the shared digit key of the main groups, the outflow keys of a regional
// outflow, the limits of the two readers, refused line breaks, and outside readers of the file
// (crudini, iconv and the landed note resolver).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/macros/autostring.h"
#include "app/macros/autostring_settings.h"
#include "app/macros/macro_settings_strings.h"
#include "app/shell/tests/outside_command.h"
#include "base/app/module.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ini = dw::platform::ini;
using namespace dw::macros;

fs::path Folder() { return dw::test::ScratchFolder(DW_TEST_OUT); }

// The keys of a section as they stand in the file, in order.
std::vector<std::wstring> KeysOf(const fs::path& file, const std::wstring& section) {
  // Decoded from code page 932 before the split, because section names and keys are compared as
  // wide strings.
  const std::wstring text = dw::platform::text::FromCp932(dw::test::ReadWholeFile(file));
  std::vector<std::wstring> keys;
  bool inside = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L"\r\n", start);
    // A last line without a line break runs to the end of the text; start then lands beyond the
    // size and the loop stops.
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = text.substr(start, end - start);
    start = end + 2;
    if (!line.empty() && line.front() == L'[') {
      // Any line that opens with a bracket switches the flag, so the next heading ends the
      // section. The whole line must match, case included; a heading with trailing blanks would
      // not count.
      inside = line == L"[" + section + L"]";
    } else if (inside && line.find(L'=') != std::wstring::npos) {
      // Cuts at the first equals sign, since values carry their own: "FixinqMacro=...
      // Q=[M:FIXINQQR]m3/s" yields FixinqMacro.
      keys.push_back(line.substr(0, line.find(L'=')));
    }
  }
  return keys;
}

// Every text and digit count of a definition made different, so that a key mixed up shows.
void Scramble(CAutostring& d, int seed) {
  d.m_strName = dw::FormatW(L"Name %d", seed);
  // Starting points lie 100 apart, more than the 49 items of the largest definition, so the macro
  // texts made from two seeds never coincide.
  int n = seed * 100;
  // Holds n by reference, so the numbering runs on from one group to the next and no two items of
  // a definition get the same text.
  const auto group = [&n](CAutostringMacroGroup& g) {
    for (CAutostringMacroItem& item : g.m_items) {
      item.m_strMacro = dw::FormatW(L"[M:X%d] text %d", n, n);
      // Gives 1 to 9 and never 0, which is what a missing key reads as. Seed 1 starts with n at
      // 100: the first text is "[M:X100] text 100", then n becomes 101 and the digit count 101 % 9
      // + 1 = 3.
      item.m_nFig = ++n % 9 + 1;
    }
  };
  if (auto* i = dynamic_cast<CAutostringInters*>(&d)) {
    for (auto* g : {&i->m_grpType, &i->m_grpLevel0, &i->m_grpLevel1, &i->m_grpShape0, &i->m_grpShape1, &i->m_grpShape2,
                    &i->m_grpShape3})
      group(*g);
    // Has to follow the group calls, which gave these items differing counts. The file keeps one
    // count for the seven types, so unequal ones could not come back and Equals would fail after a
    // correct round trip.
    for (CAutostringMacroItem& item : i->m_grpType.m_items) item.m_nFig = 5;  // one shared key
    i->m_strShapeXText = L"*";
  } else if (auto* g = dynamic_cast<CAutostringGlchange*>(&d)) {
    for (auto* each : {&g->m_grpType, &g->m_grpLevel0, &g->m_grpLevel1}) group(*each);
    // The three ground level types share one digit key in the same way, GlDistFig.
    for (CAutostringMacroItem& item : g->m_grpType.m_items) item.m_nFig = 6;
  } else if (auto* l = dynamic_cast<CAutostringLateral*>(&d)) {
    for (auto* each : {&l->m_grpMain, &l->m_grpLevel0, &l->m_grpLevel1, &l->m_grpLevel2}) group(*each);
    // The single fields here and below get fixed values that ignore the seed; within one
    // definition they differ from each other, so two swapped keys show up.
    l->m_nShapeFig = 7;
  } else if (auto* a = dynamic_cast<CAutostringAreainq*>(&d)) {
    group(a->m_grpMain);
    a->m_nInvFig = 1, a->m_nTimeFig = 2, a->m_nLengFig = 4, a->m_nShapeFig = 5, a->m_strShapeXText = L"X";
  } else if (auto* f = dynamic_cast<CAutostringFixinq*>(&d)) {
    group(f->m_grpMain);
    f->m_nInvFig = 6, f->m_nShapeFig = 7, f->m_strShapeXText = L"by";
  } else if (auto* m = dynamic_cast<CAutostringMountinq*>(&d)) {
    group(m->m_grpMain);
    m->m_nLengFig = 1, m->m_nSlantFig = 2, m->m_nRratioFig = 4, m->m_nLratioFig = 8;
  } else if (auto* o = dynamic_cast<CAutostringOutq*>(&d)) {
    // A regional outflow, kind code 3236, ends here too, because NewAutostring makes it a
    // CAutostringOutq.
    group(o->m_grpMain);
    o->m_nInvFig = 2, o->m_nShapeFig = 1, o->m_strShapeXText = L"~";
  }
}

// Counts from 0: "Type%dMacro" with 7 gives Type0Macro to Type6Macro.
std::vector<std::wstring> Numbered(const wchar_t* format, int count) {
  std::vector<std::wstring> keys;
  for (int t = 0; t < count; ++t) keys.push_back(dw::FormatW(format, t));
  return keys;
}

// Puts the digit key right behind the macro key of the same number, the order in which the file
// holds the level and shape groups.
std::vector<std::wstring> Pairs(const wchar_t* macro, const wchar_t* fig, int count) {
  std::vector<std::wstring> keys;
  for (int t = 0; t < count; ++t) {
    keys.push_back(dw::FormatW(macro, t));
    keys.push_back(dw::FormatW(fig, t));
  }
  return keys;
}

std::vector<std::wstring> Joined(std::initializer_list<std::vector<std::wstring>> parts) {
  std::vector<std::wstring> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A kind's code with its keys in file order; the order counts, as the test compares whole vectors.
struct KindKeys {
  uint32_t kindCode;
  std::vector<std::wstring> keys;
};

std::vector<KindKeys> ExpectedKeys() {
  // One list serves both outflow kinds, 3236 and 2104, which differ in section and defaults but
  // not in key names.
  const std::vector<std::wstring> outflow{L"Name", L"OutqMacro", L"OutqQrFig", L"OutqInvFig", L"OutqShapeFig",
                                          L"ShapeXText"};
  // The main groups have a macro key per type but a single digit key, hence Numbered plus one
  // name; level and shape groups have both per type, hence Pairs. For 2829 that makes 1 + 7 + 1 +
  // 6 * 14 + 1 = 94 keys. Its place at the head of the list also matters: it receives seed 1,
  // which the end of the round trip test relies on.
  return {
      {2829, Joined({{L"Name"}, Numbered(L"Type%dMacro", 7), {L"IntDistFig"},
                     Pairs(L"Type%dLevel0Macro", L"Type%dLevel0Fig", 7), Pairs(L"Type%dLevel1Macro", L"Type%dLevel1Fig", 7),
                     Pairs(L"Type%dShape0Macro", L"Type%dShape0Fig", 7), Pairs(L"Type%dShape1Macro", L"Type%dShape1Fig", 7),
                     Pairs(L"Type%dShape2Macro", L"Type%dShape2Fig", 7), Pairs(L"Type%dShape3Macro", L"Type%dShape3Fig", 7),
                     {L"ShapeXText"}})},
      {2831, Joined({{L"Name"}, Numbered(L"Gltype%dMacro", 3), {L"GlDistFig"},
                     Pairs(L"Gltype%dLevel0Macro", L"Gltype%dLevel0Fig", 3),
                     Pairs(L"Gltype%dLevel1Macro", L"Gltype%dLevel1Fig", 3)})},
      {2830, {L"Name", L"LateralMacro", L"LaDistFig", L"LaLevel0Macro", L"LaLevel0Fig", L"LaLevel1Macro", L"LaLevel1Fig",
              L"LaLevel2Macro", L"LaLevel2Fig", L"LaShapeFig"}},
      {2084, {L"Name", L"AreainqMacro", L"AreainqAreaFig", L"AreainqInvFig", L"AreainqTimeFig", L"AreainqLengFig",
              L"AreainqShapeFig", L"ShapeXText"}},
      {2085, {L"Name", L"FixinqMacro", L"FixinqQrFig", L"FixinqInvFig", L"FixinqShapeFig", L"ShapeXText"}},
      {2086, {L"Name", L"MountinqMacro", L"MountinqAreaFig", L"MountinqLengFig", L"MountinqSlantFig",
              L"MountinqRratioFig", L"MountinqLratioFig"}},
      {3236, outflow},
      {2104, outflow},
  };
}

TEST(AutostringFile, EveryKindIsWrittenWithItsKeysInOrderAndReadBackUnchanged) {
  const fs::path file = Folder() / "hxsys.ini";
  int seed = 1;
  // All eight kinds go into the same file one after another, so a later write that damaged an
  // earlier section can be noticed.
  for (const KindKeys& expected : ExpectedKeys()) {
    const AutostringKind& kind = kAutostringKinds[KindIndexOfCode(expected.kindCode)];
    const std::wstring section = DefinitionSection(kind, 2);
    std::unique_ptr<CAutostring> written = NewAutostring(expected.kindCode);
    Scramble(*written, seed++);
    ASSERT_TRUE(written->WriteSection(file.wstring(), section)) << section;
    // Compares names and order together, so an extra, missing or moved key fails even if the
    // values would read back correctly.
    EXPECT_EQ(expected.keys, KeysOf(file, section)) << section;
    std::unique_ptr<CAutostring> read = NewAutostring(expected.kindCode);
    // Starts from the defaults, so a field the reader passes over keeps a default text or count
    // and Equals reports it.
    read->SetDefault();
    EXPECT_TRUE(read->ReadSection(file.wstring(), section));
    EXPECT_TRUE(read->Equals(*written)) << section;
  }
  // The sections of the kinds stand apart: the first is still there, unchanged.
  CAutostringInters first;
  // Section 2 of kind 2829 was the first one written, with seed 1, so its name must still be "Name
  // 1" after the seven other kinds were added.
  first.ReadProfile(file.wstring(), L"IntersNotesEx2");
  EXPECT_EQ(L"Name 1", first.m_strName);
}

TEST(AutostringFile, AnEmptySectionReadsAsEmptyTextsAndZeroDigitsNotTheDefaults) {
  const fs::path file = Folder() / "hxsys.ini";
  // Sets up three cases at once: a section with no keys, a section with nothing but a name, and,
  // for the remaining kinds, no section at all.
  dw::test::WriteWholeFile(file, "[IntersNotesEx1]\r\n[LateralNotesEx1]\r\nName=Only a name\r\n");
  for (const AutostringKind& kind : kAutostringKinds) {
    std::unique_ptr<CAutostring> d = NewAutostring(kind.kindCode);
    d->ReadSection(file.wstring(), DefinitionSection(kind, 1));
    // The lateral kind is the one whose section holds a name; the others must come back empty and
    // not as "Standard".
    EXPECT_EQ(kind.kindCode == 2830 ? L"Only a name" : L"", d->m_strName) << kind.prefix;
  }
  CAutostringInters inters;
  inters.ReadProfile(file.wstring(), L"IntersNotesEx1");
  for (const auto* g : {&inters.m_grpType, &inters.m_grpLevel0, &inters.m_grpShape3})
    for (const CAutostringMacroItem& item : g->m_items) {
      EXPECT_EQ(L"", item.m_strMacro);
      EXPECT_EQ(0, item.m_nFig);
      // Reading empties the text and the count but must leave the item's key name, without which
      // the item could not be written again.
      EXPECT_FALSE(item.m_strMacroKey.empty());
    }
  EXPECT_EQ(L"", inters.m_strShapeXText);
  CAutostringAreainq area;
  // No section of this number exists in the file, which must give the same result as an empty one.
  area.ReadProfile(file.wstring(), L"AreainqNotesEx9");
  EXPECT_EQ(L"", area.m_grpMain.Item(0).m_strMacro);
  EXPECT_EQ(0, area.m_nInvFig + area.m_nTimeFig + area.m_nLengFig + area.m_nShapeFig + area.m_grpMain.Item(0).m_nFig);
}

TEST(AutostringFile, FacilityTypesShareTheDigitsOfTheFirst) {
  const fs::path file = Folder() / "hxsys.ini";
  CAutostringInters d;
  // Gives the types 3 to 9. Just the first one's 3 reaches the file, and all seven types read it
  // back.
  for (int t = 0; t < 7; ++t) d.m_grpType.Item(t).m_nFig = t + 3;
  ASSERT_TRUE(d.WriteProfile(file.wstring(), L"IntersNotesEx1"));
  EXPECT_EQ(L"3", ini::GetPrivateProfileString(L"IntersNotesEx1", L"IntDistFig", L"", file.wstring()));
  CAutostringInters read;
  read.ReadProfile(file.wstring(), L"IntersNotesEx1");
  for (int t = 0; t < 7; ++t) EXPECT_EQ(3, read.m_grpType.Item(t).m_nFig) << t;
  CAutostringGlchange gl;
  gl.m_grpType.Item(0).m_nFig = 2;
  // The 9 on the last type is dropped on writing; the count read back for it is the 2 of the first
  // type.
  gl.m_grpType.Item(2).m_nFig = 9;
  ASSERT_TRUE(gl.WriteProfile(file.wstring(), L"GlchangeNotesEx1"));
  CAutostringGlchange glRead;
  glRead.ReadProfile(file.wstring(), L"GlchangeNotesEx1");
  EXPECT_EQ(2, glRead.m_grpType.Item(2).m_nFig);
}

TEST(AutostringFile, ARegionalOutflowUsesTheOutflowKeysAndResetsToItsOwnDefaults) {
  const fs::path file = Folder() / "hxsys.ini";
  std::unique_ptr<CAutostring> regional = NewAutostring(3236);
  auto& outflow = dynamic_cast<CAutostringOutq&>(*regional);
  EXPECT_EQ(8, outflow.m_nKind);
  // NewAutostring already fills in the regional default, before any call to SetDefault.
  EXPECT_EQ(dw::LoadResString(MacroSettingsModule(), 3134), outflow.m_grpMain.Item(0).m_strMacro);
  outflow.m_grpMain.Item(0).m_strMacro = L"Area [M:AREAOUTQAREA]";
  ASSERT_TRUE(outflow.WriteProfile(file.wstring(), L"AreaoutqNotesEx1"));
  EXPECT_EQ(L"Area [M:AREAOUTQAREA]", ini::GetPrivateProfileString(L"AreaoutqNotesEx1", L"OutqMacro", L"", file.wstring()));
  // The count for the area is stored under OutqQrFig, the key that a plain outflow uses too; 4 is
  // the default, untouched by the test.
  EXPECT_EQ(L"4", ini::GetPrivateProfileString(L"AreaoutqNotesEx1", L"OutqQrFig", L"", file.wstring()));
  // Without an argument the reset goes by the object's own kind, so the text returns to 3134 and
  // not to 3124 of the plain outflow.
  outflow.SetDefault();
  EXPECT_EQ(dw::LoadResString(MacroSettingsModule(), 3134), outflow.m_grpMain.Item(0).m_strMacro);
  CAutostringOutq fixed;
  // Emptied first, so that the check below passes only if SetDefault really fills the text.
  fixed.m_grpMain.Item(0).m_strMacro.clear();
  fixed.SetDefault();
  EXPECT_EQ(dw::LoadResString(MacroSettingsModule(), 3124), fixed.m_grpMain.Item(0).m_strMacro);
  // An explicit kind makes even an object built as a plain outflow take the regional defaults.
  fixed.SetDefault(8);
  EXPECT_EQ(dw::LoadResString(MacroSettingsModule(), 3134), fixed.m_grpMain.Item(0).m_strMacro);
  EXPECT_EQ(L"x", fixed.m_strShapeXText);
  // The defaults follow the interface language.
  const dw::Language before = dw::GetUiLanguage();
  for (const auto& [language, name, text] :
       {std::tuple{dw::Language::English, L"Standard", L"Regional outflow [M:AREAOUTQAREA]ha [M:SECDISP] h=[M:AREAOUTQINV]"},
        std::tuple{dw::Language::Japanese, L"標準", L"地域流出 [M:AREAOUTQAREA]ha [M:SECDISP] h=[M:AREAOUTQINV]"}}) {
    dw::SetUiLanguage(language);
    // The reset must come after the language switch: the texts are taken at that moment, and a
    // definition filled earlier keeps its old language.
    outflow.SetDefault();
    EXPECT_EQ(name, outflow.m_strName);
    EXPECT_EQ(text, outflow.m_grpMain.Item(0).m_strMacro);
  }
  // The language is shared by the whole process, so later tests would run in Japanese without
  // this. The loop uses EXPECT, not ASSERT, so a mismatch there still gets here.
  dw::SetUiLanguage(before);
}

TEST(AutostringFile, DefinitionsReadLongTextsTheResolversReaderCutsThemAndNumbersTakeLeadingDigits) {
  const fs::path file = Folder() / "hxsys.ini";
  // Longer than both limits checked below, 4095 units for a definition and 255 for the plain
  // profile call.
  const std::string longText(5000, 'a');
  dw::test::WriteWholeFile(file, "[OutqNotesEx1]\r\nOutqMacro=" + longText +
                                     "\r\nOutqQrFig=12abc\r\nOutqInvFig=abc\r\nOutqShapeFig=-2\r\n");
  CAutostringOutq d;
  d.ReadProfile(file.wstring(), L"OutqNotesEx1");
  EXPECT_EQ(std::wstring(4095, L'a'), d.m_grpMain.Item(0).m_strMacro);
  // The same key read without a size argument, which stops at 255 units; whoever needs a whole
  // macro text must pass a larger limit.
  EXPECT_EQ(std::wstring(255, L'a'), ini::GetPrivateProfileString(L"OutqNotesEx1", L"OutqMacro", L"", file.wstring()));
  // Reading stops at the first character that is no digit: 12abc gives 12 and abc gives 0. A
  // negative number is kept as it stands, not raised to 0.
  EXPECT_EQ(12, d.m_grpMain.Item(0).m_nFig);
  EXPECT_EQ(0, d.m_nInvFig);
  EXPECT_EQ(-2, d.m_nShapeFig);
  // A missing key: empty and 0, never the built-in default.
  EXPECT_EQ(L"", d.m_strShapeXText);
  EXPECT_EQ(L"", d.m_strName);
}

TEST(AutostringFile, LineBreaksAndNulsAreRefusedSoNoOtherKeyOrSectionIsWritten) {
  const fs::path file = Folder() / "hxsys.ini";
  // The first value, written as it is, would end the Name line and open a section of its own with
  // a key in it. The last one is built with its length, 3, because a constructor from a bare
  // pointer would stop at the NUL and test a plain "a".
  for (const std::wstring& bad : {std::wstring(L"a\r\n[IntersControl]\r\nActiveNoteEx=9"), std::wstring(L"a\nb"),
                                  std::wstring(L"a\0b", 3)}) {
    CAutostringLateral d;
    d.m_strName = bad;
    EXPECT_FALSE(d.WriteProfile(file.wstring(), L"LateralNotesEx1"));
    // The second round puts the bad value in a macro text while the name stays good, so the
    // refusal is shown to cover more than the first field.
    CAutostringLateral text;
    text.m_grpLevel1.Item(0).m_strMacro = bad;
    EXPECT_FALSE(text.WriteProfile(file.wstring(), L"LateralNotesEx1"));
  }
  const std::string written = dw::test::ReadWholeFile(file);
  EXPECT_EQ(std::string::npos, written.find("IntersControl"));
  // Looks for the refused key alone; it says nothing about keys of the section that come before
  // it.
  EXPECT_EQ(std::string::npos, written.find("LaLevel1Macro"));
}

TEST(AutostringFile, CopiesTakeEveryFieldAndRefuseWhatDoesNotFit) {
  CAutostringInters a;
  Scramble(a, 3);
  // Set by hand, since Scramble leaves this flag alone and a copy that lost it would go unnoticed.
  a.m_bDeleted = true;
  CAutostringInters b;
  b.Copy(a);
  EXPECT_TRUE(b.m_bDeleted);
  EXPECT_TRUE(b.Equals(a));
  CAutostringInters c(a);
  EXPECT_TRUE(c.Equals(a));
  CAutostringLateral other;
  // A definition of another kind is refused with an exception; nothing is copied field by field
  // where the kinds differ.
  EXPECT_THROW(b.Copy(other), std::invalid_argument);
  CAutostringMacroLateralItem one;
  EXPECT_THROW(a.m_grpType.Copy(one), std::invalid_argument);
  // Index 7 is one past the last of the seven types and -1 lies below the first, so both ends of
  // the range are tested.
  EXPECT_THROW(a.m_grpType.Item(7), std::invalid_argument);
  EXPECT_THROW(one.Item(-1), std::invalid_argument);
}

// ---- outside readers

TEST(AutostringFileOutside, CrudiniReadsTheControlKeysAndEveryKeyOfTheWrittenSections) {
  const fs::path file = Folder() / "hxsys.ini";
  CAutostringSettings settings;
  settings.ReadSettingFile(file.wstring());
  for (const AutostringKind& kind : kAutostringKinds) {
    auto& setting = settings.Kind(kind.kindCode);
    for (int i = 0; i < 2; ++i) {
      setting.definitions.push_back(NewAutostring(kind.kindCode));
      // Seeds 1 and 2 give the two definitions of a kind different texts, so reading section 1 in
      // place of section 2 would show.
      Scramble(*setting.definitions.back(), i + 1);
    }
    // Counted from 0 in memory but from 1 in the file: the second definition is 1 here and
    // ActiveNoteEx = 2 below.
    setting.active = 1;
  }
  std::vector<std::wstring> failed;
  ASSERT_TRUE(settings.WriteSettingFile(file.wstring(), failed));
  // One crudini run per section: its "[ section ] key = value" lines.
  const auto sectionOf = [&](const std::wstring& section) {
    const std::string out = dw::test::OutsideCommandOutputOf("crudini --format=lines --get '" + file.string() +
                                                             "' '" + dw::platform::text::ToUtf8(section) + "'");
    std::map<std::wstring, std::wstring> values;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = out.substr(start, end - start);
      // In "[ IntersControl ] NoteExMax = 2" the key begins behind "] " and the search for " = "
      // starts there. The blanks around the sign keep it apart from an equals sign inside a macro,
      // as in Q=[M:FIXINQQR].
      const std::size_t key = line.find("] ") + 2, equals = line.find(" = ", key);
      if (equals == std::string::npos) continue;
      values[dw::platform::text::FromUtf8(line.substr(key, equals - key))] =
          dw::platform::text::FromUtf8(line.substr(equals + 3));
    }
    return values;
  };
  for (const AutostringKind& kind : kAutostringKinds) {
    auto control = sectionOf(ControlSection(kind));
    EXPECT_EQ(L"2", control[L"NoteExMax"]) << kind.prefix;
    EXPECT_EQ(L"2", control[L"ActiveNoteEx"]) << kind.prefix;
    const std::wstring section = DefinitionSection(kind, 2);
    auto values = sectionOf(section);
    const std::vector<std::wstring> keys = KeysOf(file, section);
    // The loop below walks the keys found by KeysOf, so a key that crudini alone reports would be
    // missed without this comparison of the counts.
    EXPECT_EQ(keys.size(), values.size()) << kind.prefix;
    // Passes kMaxMacroUnits so that the plain call's limit of 255 units does not cut a value. A
    // key crudini did not report becomes an empty string in the map and fails against the
    // scrambled text.
    for (const std::wstring& key : keys)
      EXPECT_EQ(ini::GetPrivateProfileString(section, key, L"", file.wstring(), kMaxMacroUnits), values[key])
          << dw::platform::text::ToUtf8(section) << " " << dw::platform::text::ToUtf8(key);
  }
}

TEST(AutostringFileOutside, AJapaneseDefinitionIsCodePage932AndDecodesWithIconv) {
  const fs::path file = Folder() / "hxsys.ini";
  CAutostringFixinq d;
  d.m_strName = L"標準（改）";
  // The second byte of 表 in code page 932 is 5C, the backslash, so this text breaks if anything on
  // the way handles the bytes one at a time as ASCII.
  d.m_grpMain.Item(0).m_strMacro = L"固定流入 Q=[M:FIXINQQR]m3/s 表示";
  d.m_strShapeXText = L"×";
  ASSERT_TRUE(d.WriteProfile(file.wstring(), L"FixinqNotesEx1"));
  // Decoding with iconv checks the bytes independently of the program's own conversion, where an
  // error made the same way in both directions would cancel out.
  const std::string utf8 = dw::test::OutsideCommandOutputOf("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
  const std::wstring decoded = dw::platform::text::FromUtf8(utf8);
  EXPECT_NE(std::wstring::npos, decoded.find(L"Name=標準（改）"));
  EXPECT_NE(std::wstring::npos, decoded.find(L"FixinqMacro=固定流入 Q=[M:FIXINQQR]m3/s 表示"));
  // The program's own reader must agree as well, full-width brackets and the multiplication sign
  // included.
  CAutostringFixinq read;
  read.ReadProfile(file.wstring(), L"FixinqNotesEx1");
  EXPECT_TRUE(read.Equals(d));
}

}  // namespace
