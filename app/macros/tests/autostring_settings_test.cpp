// The settings list of dialog 840 without its window: opening selections, New / Edit / Delete
// with their copy names, what OK writes back, the bounded count, the report of refused writes,
// and a written definition through the landed note resolver.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/macros/autostring_settings.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/tests/network_fixture.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ini = dw::platform::ini;
using namespace dw::macros;

constexpr uint32_t kInters = 2829;
constexpr uint32_t kLateral = 2830;

class AutostringSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dw::SetUiLanguage(dw::Language::English);
    file = dw::test::ScratchFolder(DW_TEST_OUT) / "hxsys.ini";
  }
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  void Write(const std::string& content) {
    dw::test::WriteWholeFile(file, content);
    ini::ClearProfileCache();
  }
  std::wstring Get(const wchar_t* section, const wchar_t* key) {
    return ini::GetPrivateProfileString(section, key, L"<none>", file.wstring());
  }
  std::vector<std::wstring> Names(const CAutostringSettings& s, uint32_t kind) {
    std::vector<std::wstring> names;
    const auto& list = s.Kind(kind).list;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetEntry(i).text);
    return names;
  }
  fs::path file;
};

// An editor that answers as scripted and records what it was shown.
struct ScriptedEditor {
  bool ok = true;
  std::wstring rename;  // empty: keep the name
  std::vector<std::wstring> shownNames;
  std::vector<bool> shownNew;
  AutostringEditor Callback() {
    return [this](uint32_t, bool isNew, const CAutostring& d) -> std::unique_ptr<CAutostring> {
      shownNames.push_back(d.m_strName);
      shownNew.push_back(isNew);
      if (!ok) return nullptr;
      std::unique_ptr<CAutostring> edited = d.Clone();
      if (!rename.empty()) edited->m_strName = rename;
      return edited;
    };
  }
};

TEST_F(AutostringSettingsTest, TheActiveNumberSelectsItsDefinitionTheFirstWhenPastTheEndNoneWhenZero) {
  Write("[LateralControl]\r\nActiveNoteEx=5\r\nNoteExMax=3\r\n[LateralNotesEx1]\r\nName=A\r\n[LateralNotesEx2]\r\n"
        "Name=B\r\n[LateralNotesEx3]\r\nName=C\r\n[IntersControl]\r\nActiveNoteEx=0\r\nNoteExMax=2\r\n"
        "[IntersNotesEx1]\r\nName=I1\r\n[IntersNotesEx2]\r\nName=I2\r\n"
        "[GlchangeControl]\r\nNoteExMax=2\r\n[GlchangeNotesEx1]\r\nName=G1\r\n[GlchangeNotesEx2]\r\nName=G2\r\n"
        "[AreainqControl]\r\nActiveNoteEx=2\r\nNoteExMax=2\r\n[AreainqNotesEx1]\r\nName=R1\r\n"
        "[AreainqNotesEx2]\r\nName=R2\r\n");
  CAutostringSettings s;
  ASSERT_TRUE(s.ReadSettingFile(file.wstring()));
  s.FillLists();
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}), Names(s, kLateral));
  EXPECT_EQ(0, s.Kind(kLateral).list.GetCurSel());
  EXPECT_EQ(-1, s.Kind(kInters).list.GetCurSel());
  EXPECT_EQ(0, s.Kind(2831).list.GetCurSel());  // a missing active number counts as 1
  EXPECT_EQ(1, s.Kind(2084).list.GetCurSel());
  EXPECT_EQ(0, s.Kind(2085).list.GetCount());   // no control section: an empty list
  // Without a selection nothing can be done to the kind, and OK writes 0.
  EXPECT_FALSE(s.HasSelection(kInters));
  ScriptedEditor editor;
  EXPECT_THROW(s.New(kInters, editor.Callback()), std::invalid_argument);
  EXPECT_THROW(s.Edit(kInters, editor.Callback()), std::invalid_argument);
  EXPECT_THROW(s.Delete(kInters), std::invalid_argument);
  EXPECT_TRUE(editor.shownNames.empty());
  EXPECT_EQ(2u, s.Kind(kInters).definitions.size());
  s.Accept();
  std::vector<std::wstring> failed;
  ASSERT_TRUE(s.WriteSettingFile(file.wstring(), failed));
  EXPECT_EQ(L"0", Get(L"IntersControl", L"ActiveNoteEx"));
  EXPECT_EQ(L"1", Get(L"LateralControl", L"ActiveNoteEx"));
  EXPECT_EQ(L"0", Get(L"FixinqControl", L"NoteExMax"));
}

TEST_F(AutostringSettingsTest, DeletingTheSecondOfThreeWritesTwoAndLeavesTheThirdSection) {
  Write("[LateralControl]\r\nActiveNoteEx=2\r\nNoteExMax=3\r\n[LateralNotesEx1]\r\nName=A\r\n[LateralNotesEx2]\r\n"
        "Name=B\r\n[LateralNotesEx3]\r\nName=C\r\nLateralMacro=third\r\n");
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  s.FillLists();
  EXPECT_TRUE(s.CanDelete(kLateral));
  ASSERT_TRUE(s.Delete(kLateral));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"C"}), Names(s, kLateral));
  EXPECT_EQ(0, s.Kind(kLateral).list.GetCurSel());  // the entry before the deleted one
  EXPECT_TRUE(s.Kind(kLateral).definitions[1]->m_bDeleted);
  s.Accept();
  std::vector<std::wstring> failed;
  ASSERT_TRUE(s.WriteSettingFile(file.wstring(), failed));
  EXPECT_EQ(L"2", Get(L"LateralControl", L"NoteExMax"));
  EXPECT_EQ(L"1", Get(L"LateralControl", L"ActiveNoteEx"));
  EXPECT_EQ(L"A", Get(L"LateralNotesEx1", L"Name"));
  EXPECT_EQ(L"C", Get(L"LateralNotesEx2", L"Name"));
  EXPECT_EQ(L"third", Get(L"LateralNotesEx2", L"LateralMacro"));
  EXPECT_EQ(L"C", Get(L"LateralNotesEx3", L"Name"));  // above the count: kept, no longer read

  // Deleting down to one: then Delete is off.
  CAutostringSettings again;
  again.ReadSettingFile(file.wstring());
  again.FillLists();
  again.Delete(kLateral);
  EXPECT_EQ(1, again.Kind(kLateral).list.GetCount());
  EXPECT_FALSE(again.CanDelete(kLateral));
  EXPECT_TRUE(again.HasSelection(kLateral));
}

TEST_F(AutostringSettingsTest, CopyNamesSkipEveryEntryThatBeginsWithTheCandidateIgnoringCase) {
  struct Case {
    std::vector<std::wstring> entries;
    std::wstring expected;
  };
  const Case cases[] = {
      {{L"Standard"}, L"Standard copy"},
      {{L"Standard", L"Standard copy", L"Standard copy(1)"}, L"Standard copy(2)"},
      // "(10)" does not begin with "(1)"; "(1) old" does.
      {{L"Standard", L"Standard copy", L"Standard copy(10)"}, L"Standard copy(1)"},
      {{L"Standard", L"Standard copy", L"Standard copy(1) old"}, L"Standard copy(2)"},
      {{L"Standard", L"Standard copy", L"STANDARD COPY(1)"}, L"Standard copy(2)"},
      {{L"Standard", L"standard copy and more"}, L"Standard copy(1)"},
  };
  for (const Case& c : cases) {
    CAutostringNameList list;
    for (const std::wstring& e : c.entries) list.AddString(e, 0);
    EXPECT_EQ(c.expected, MakeCopyName(list, L"Standard")) << dw::platform::text::ToUtf8(c.entries.back());
  }
  // All 999 numbers taken: the last is used unchecked.
  CAutostringNameList full;
  full.AddString(L"A copy", 0);
  for (int n = 1; n <= 999; ++n) full.AddString(L"a copy(" + std::to_wstring(n) + L")", 0);
  EXPECT_EQ(L"A copy(999)", MakeCopyName(full, L"A"));
  dw::SetUiLanguage(dw::Language::Japanese);
  CAutostringNameList ja;
  EXPECT_EQ(L"標準 のコピー", MakeCopyName(ja, L"標準"));
}

TEST_F(AutostringSettingsTest, NewAppendsWithoutSelectingAndEditReplacesTheEntryInPlace) {
  Write("[IntersControl]\r\nActiveNoteEx=1\r\nNoteExMax=2\r\n[IntersNotesEx1]\r\nName=Standard\r\n"
        "[IntersNotesEx2]\r\nName=Standard copy\r\nType0Macro=second\r\n");
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  s.FillLists();
  ScriptedEditor editor;
  editor.ok = false;
  EXPECT_FALSE(s.New(kInters, editor.Callback()));
  EXPECT_EQ(2, s.Kind(kInters).list.GetCount());
  EXPECT_EQ(2u, s.Kind(kInters).definitions.size());
  editor.ok = true;
  ASSERT_TRUE(s.New(kInters, editor.Callback()));
  EXPECT_EQ((std::vector<std::wstring>{L"Standard copy(1)", L"Standard copy(1)"}), editor.shownNames);
  EXPECT_EQ((std::vector<bool>{true, true}), editor.shownNew);
  EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"Standard copy", L"Standard copy(1)"}), Names(s, kInters));
  EXPECT_EQ(0, s.Kind(kInters).list.GetCurSel());
  EXPECT_EQ(2, s.Kind(kInters).list.GetEntry(2).data);

  // Edit of the second with its name kept: the entry stays; renamed: replaced and selected.
  s.Kind(kInters).list.SetCurSel(1);
  editor.shownNames.clear();
  ASSERT_TRUE(s.Edit(kInters, editor.Callback()));
  EXPECT_EQ(std::vector<std::wstring>{L"Standard copy"}, editor.shownNames);
  editor.rename = L"Renamed";
  ASSERT_TRUE(s.Edit(kInters, editor.Callback()));
  EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"Renamed", L"Standard copy(1)"}), Names(s, kInters));
  EXPECT_EQ(1, s.Kind(kInters).list.GetCurSel());
  EXPECT_EQ(1, s.Kind(kInters).list.GetEntry(1).data);
  const auto& edited = dynamic_cast<const CAutostringInters&>(*s.Kind(kInters).definitions[1]);
  EXPECT_EQ(L"Renamed", edited.m_strName);
  EXPECT_EQ(L"second", edited.m_grpType.Item(0).m_strMacro);
  // A cancelled edit changes nothing.
  editor.ok = false;
  editor.rename = L"Other";
  EXPECT_FALSE(s.Edit(kInters, editor.Callback()));
  EXPECT_EQ(L"Renamed", s.Kind(kInters).definitions[1]->m_strName);
}

// Each definition has a section of its own: the count is believed only up to the last definition
// section the file holds (one wrong digit in the file made thousands of definitions of defaults
// to read and write back, or one where the file has none), never beyond kMaxDefinitions; a
// section missing before the last reads as an empty definition, keeping the numbers in place.
TEST_F(AutostringSettingsTest, TheCountIsBoundedByTheDefinitionSectionsAndANegativeCountReadsNone) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::wstring> names;  // of the Outq definitions read
  };
  const Case cases[] = {
      {"40 over no definition", "[OutqControl]\r\nNoteExMax=40\r\n", {}},
      {"10000 over no definition", "[OutqControl]\r\nNoteExMax=10000\r\n", {}},
      {"two thousand million beside other sections",
       "[OutqControl]\r\nNoteExMax=2000000000\r\n[FixinqControl]\r\nNoteExMax=1\r\n[LateralNotesEx1]\r\nName=L\r\n",
       {}},
      {"a negative count", "[OutqControl]\r\nNoteExMax=-4\r\n[OutqNotesEx1]\r\nName=A\r\n", {}},
      {"five over two", "[OutqControl]\r\nNoteExMax=5\r\n[OutqNotesEx1]\r\nName=A\r\n[OutqNotesEx2]\r\nName=B\r\n",
       {L"A", L"B"}},
      {"the second missing", "[OutqControl]\r\nNoteExMax=3\r\n[OutqNotesEx1]\r\nName=A\r\n[OutqNotesEx3]\r\nName=C\r\n",
       {L"A", L"", L"C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.file);
    CAutostringSettings s;
    s.ReadSettingFile(file.wstring());
    std::vector<std::wstring> names;
    for (const auto& definition : s.Kind(2104).definitions) names.push_back(definition->m_strName);
    EXPECT_EQ(c.names, names);
  }
  // The regional outflow's definitions are outflows of kind 8 with the outflow keys.
  Write("[AreaoutqControl]\r\nNoteExMax=1\r\n[AreaoutqNotesEx1]\r\nType0Macro=x\r\n");
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  ASSERT_EQ(1u, s.Kind(3236).definitions.size());
  EXPECT_EQ(8, s.Kind(3236).definitions[0]->m_nKind);
  EXPECT_EQ(L"", s.Kind(3236).definitions[0]->m_strName);  // read, not the built-in default
}

TEST_F(AutostringSettingsTest, RefusedWritesAreNamedInsteadOfIgnored) {
  Write("");
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  s.Kind(kLateral).definitions.push_back(NewAutostring(kLateral));
  s.Kind(kLateral).definitions.push_back(NewAutostring(kLateral));
  s.Kind(kLateral).definitions[1]->m_strName = L"two\r\n[IntersControl]\r\nNoteExMax=99";
  s.Kind(kLateral).active = 0;
  std::vector<std::wstring> failed;
  EXPECT_FALSE(s.WriteSettingFile(file.wstring(), failed));
  EXPECT_EQ(std::vector<std::wstring>{L"LateralNotesEx2"}, failed);
  EXPECT_EQ(L"0", Get(L"IntersControl", L"NoteExMax"));
  // An unwritable file names every section.
  failed.clear();
  EXPECT_FALSE(s.WriteSettingFile((file.parent_path() / "missing" / "hxsys.ini").wstring(), failed));
  EXPECT_EQ(8u + 2u, failed.size());
}

// The settings of many definitions are read and written back whole: a file with more definition
// sections than kMaxDefinitions gives kMaxDefinitions, and OK writes them all in one rewrite that
// reads back the same.
TEST_F(AutostringSettingsTest, ManyDefinitionsReadAndWriteBackWhole) {
  std::string text = "[LateralControl]\r\nActiveNoteEx=2\r\nNoteExMax=99999\r\n";
  const int32_t held = kMaxDefinitions + 5;
  for (int32_t n = 1; n <= held; ++n)
    text += "[LateralNotesEx" + std::to_string(n) + "]\r\nName=D" + std::to_string(n) + "\r\n";
  Write(text);
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  ASSERT_EQ(static_cast<std::size_t>(kMaxDefinitions), s.Kind(kLateral).definitions.size());
  EXPECT_EQ(L"D10000", s.Kind(kLateral).definitions.back()->m_strName);
  s.Kind(kLateral).definitions[4]->m_strName = L"renamed";
  std::vector<std::wstring> failed;
  ASSERT_TRUE(s.WriteSettingFile(file.wstring(), failed));
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(L"10000", Get(L"LateralControl", L"NoteExMax"));
  EXPECT_EQ(L"renamed", Get(L"LateralNotesEx5", L"Name"));
  CAutostringSettings again;
  again.ReadSettingFile(file.wstring());
  ASSERT_EQ(static_cast<std::size_t>(kMaxDefinitions), again.Kind(kLateral).definitions.size());
  for (std::size_t i = 0; i < again.Kind(kLateral).definitions.size(); ++i)
    ASSERT_TRUE(again.Kind(kLateral).definitions[i]->Equals(*s.Kind(kLateral).definitions[i])) << i;
}

// A definition written by the settings turns into the leader text the landed resolver makes.
class AutostringResolverTest : public dw::test::NetworkTest {};

TEST_F(AutostringResolverTest, AWrittenFacilityTextResolvesThroughTheNoteResolver) {
  dw::SetUiLanguage(dw::Language::English);
  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "hxsys.ini";
  ini::ClearProfileCache();
  CAutostringSettings s;
  s.ReadSettingFile(file.wstring());
  auto definition = std::make_unique<CAutostringInters>();
  definition->m_grpType.Item(0).m_nFig = 2;                     // the shared distance digits
  definition->m_grpType.Item(4).m_strMacro = L"Type4 at [M:INTDIST] [M:INTHIINFO]";
  definition->m_grpLevel0.Item(4).m_strMacro = L"DP[M:INTHI]";  // a crossing of type 4, level 0
  definition->m_grpLevel0.Item(4).m_nFig = 1;
  s.Kind(kInters).definitions.push_back(std::make_unique<CAutostringInters>());
  s.Kind(kInters).definitions.push_back(std::move(definition));
  s.Kind(kInters).active = 1;
  std::vector<std::wstring> failed;
  ASSERT_TRUE(s.WriteSettingFile(file.wstring(), failed));

  const int32_t web = dw::test::IdOf(store.CreateWeb(2, {CKeyValue(L"webname", L"Storm")}));
  const int32_t route = Route(web, 0, {CKeyValue(L"routenum", L"R1")});
  const int32_t span = Span(Node(), Node(), route, {CKeyValue(L"splength", L"40")});
  const int32_t facility = dw::test::IdOf(store.CreateInters({CKeyValue(L"ittype", L"4"), CKeyValue(L"shape", L"1")}));
  const int32_t point = dw::test::IdOf(store.CreateIntPos(route, facility, {CKeyValue(L"ipspanid", std::to_wstring(span)),
                                                                  CKeyValue(L"ipindist", L"12.345"),
                                                                  CKeyValue(L"ipinhi", L"1.26")}));
  const std::wstring text = ini::GetPrivateProfileString(L"IntersNotesEx2", L"Type4Macro", L"", file.wstring());
  std::wstring out;
  ASSERT_TRUE(XRCMacroManager::ResolveIntersMacro(&store, file.wstring(), text, static_cast<uint32_t>(point),
                                                  static_cast<uint32_t>(facility), out));
  EXPECT_EQ(L"Type4 at 12.35 DP1.3", out);
  dw::SetUiLanguage(dw::Language::Japanese);
}

}  // namespace
