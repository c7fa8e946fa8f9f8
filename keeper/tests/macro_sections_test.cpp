// Cross-section keys, size templates and the section, drawing-format and layout resolvers.
#include <gtest/gtest.h>

#include "keeper/macros/macro_manager.h"
#include "keeper/macros/section_layout_resolvers.h"
#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

using Item = XRCMacroItem;

// The records cover one pipe and two kinds of box. The pipe is joined to its section record by KP,
// in pesectionkey and sekeyword; nothing is stored for the KB of the box B1, which serves as the
// case without a section record.
class MacroSectionTest : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    manager.SetManager(&store);
    manager.SetDrawfig(&drawfig);
    manager.SetCalcfig(&calcfig);
    pipe = IdOf(store.CreatePipe({CKeyValue(L"pename", L"P250"), CKeyValue(L"pedia", L"0.25"),
                                  CKeyValue(L"pedia2", L"0.3"), CKeyValue(L"pesectionkey", L"KP")}));
    store.CreateSection(0, {CKeyValue(L"sekeyword", L"KP"), CKeyValue(L"sename", L"Pipe 250"),
                            CKeyValue(L"sedrawmk", L"φ"), CKeyValue(L"seplanetext", L"[M:DIAMM] / [M:HEI]")});
    cbox = IdOf(store.CreateCbox({CKeyValue(L"cbname", L"B1"), CKeyValue(L"cbwidth", L"1.2"),
                                  CKeyValue(L"cbheight", L"0.8"), CKeyValue(L"cbtthick", L"0.15"),
                                  CKeyValue(L"cbbthick", L"0.15"), CKeyValue(L"cbsectionkey", L"KB")}));
    obox = IdOf(store.CreateObox({CKeyValue(L"obname", L"O1"), CKeyValue(L"obbwidth", L"1.2"),
                                  CKeyValue(L"obtwidth", L"1.2"), CKeyValue(L"obheight", L"1.5")}));
    route = Route(Web());
  }
  // The value of a key through the section resolver for a span of that section name, or
  // "unresolved".
  std::wstring SectionValue(const wchar_t* sectionName, const wchar_t* key) {
    const int32_t span = Span(Node(), Node(), route, {CKeyValue(L"spsecrecname", sectionName)});
    XRCMacroManager local;
    local.SetManager(&store);
    local.SetDrawfig(&drawfig);
    local.SetCalcfig(&calcfig);
    // With the flag off a known key without value becomes empty text, which the marks around the
    // key turn into a recognisable <>. An unknown key would instead come back in its brackets.
    local.SetUnresolvedMacroOutputFlg(false);
    EXPECT_TRUE(local.CreateMacroResolver(objectdata::SPAN, {objectdata::SECTION}));
    // A failed argument gets its own text, so it is not mistaken for a key without value.
    if (!local.SetSectionParameter(static_cast<uint32_t>(span))) return L"no argument";
    std::wstring result;
    EXPECT_TRUE(local.ResolveMacro(std::wstring(L"<") + key + L">", result));
    // Cuts off the two marks: <0.250> has 7 characters, and the 5 from position 1 are the value. A
    // resolved value that is itself empty also reads as unresolved.
    return result == L"<>" ? L"unresolved" : result.substr(1, result.size() - 2);
  }

  int32_t pipe = 0, cbox = 0, obox = 0, route = 0;
};

TEST_F(MacroSectionTest, CrossSectionKeys) {
  // The second form tells apart empty results that the first reports alike: a width left out
  // because top and bottom are equal returns true, a key the section cannot answer returns false.
  struct Case {
    const wchar_t* key;
    const wchar_t* name;
    int figures;
    const wchar_t* expected;
    bool second;  // the result of the second form
  };
  const Case cases[] = {
      {L"[M:SECBWID]", L"O1", 2, L"", true},  // equal widths: left out
      {L"[M:SECBWIDT]", L"O1", 2, L"1.20", true},
      {L"[M:SECTWIDMMTX]", L"O1", 0, L"1200x", true},
      {L"[M:SECHIX]", L"O1", 3, L"1.500x", true},
      {L"[M:SECFAIMM]", L"P250", 0, L"250", true},
      {L"[M:SECFAI2]", L"P250", 2, L"0.30", true},
      {L"[M:SECTEXT]", L"P250", 2, L"φ", true},
      {L"[M:SECWIDMMX]", L"B1", 0, L"1200x", true},
      {L"[M:SECFAI]", L"B1", 2, L"", false},  // not a dimension of a box
      {L"[M:SECTEXT]", L"B1", 2, L"", false},  // a box without section record
      {L"[M:NOSUCH]", L"P250", 2, L"", false},
  };
  InBothLocales([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key, c.key + wcslen(c.key)));
      std::wstring out = L"stale";
      EXPECT_TRUE(XRCMacroManager::ResolveSectionMacro(&store, c.key, c.name, c.figures, L"x", out));
      EXPECT_EQ(c.expected, out);
      // This call writes into the same text, but only its return value is compared.
      EXPECT_EQ(c.second, XRCMacroManager::ResolveSectionMacro2(&store, c.key, c.name, c.figures, L"x", out));
    }
  });
  std::wstring out = L"stale";
  // An unknown section name fails, unlike an unknown key, and the old text is cleared.
  EXPECT_FALSE(XRCMacroManager::ResolveSectionMacro(&store, L"[M:SECHI]", L"none", 2, L"x", out));
  EXPECT_EQ(L"", out);
}

TEST_F(MacroSectionTest, SizeTemplatesAndInformationTemplates) {
  std::wstring out;
  InBothLocales([&] {
    // From a pedia of 0.25 the three units give 250, 0.250 and 25. A bracketed word is a token
    // like the others and is upper-cased, while an opener without a closing bracket is copied as
    // it stands.
    ASSERT_TRUE(XRCMacroManager::ch_pipemacro(&store, L"[M:DIAMM]|[M:DIA]|[M:diacm]|[M:HEI]|[word]|[open",
                                              static_cast<uint32_t>(pipe), L"pipe", out));
    EXPECT_EQ(L"250|0.250|25|[M:HEI]|[WORD]|[open", out);
  });
  // The last text chooses the kind of record; tube is refused even though the id belongs to a
  // stored pipe.
  EXPECT_FALSE(XRCMacroManager::ch_pipemacro(&store, L"[M:DIA]", static_cast<uint32_t>(pipe), L"tube", out));

  const int32_t span = Span(Node(), Node(), route,
                            {CKeyValue(L"spsecrecname", L"P250"), CKeyValue(L"spcommentf", L"  note  ")});
  // [M:SECSIZE] brings in the section's seplanetext, where DIAMM becomes 250 while HEI, which a
  // pipe does not have, stays in the text. The comment loses the blanks at both ends.
  ASSERT_TRUE(XRCMacroManager::get_spaninfomacro(&store, L"[M:SECNAME] [M:SECSIZE]:[M:scomment]",
                                                 static_cast<uint32_t>(span), out));
  EXPECT_EQ(L"Pipe 250 250 / [M:HEI]:note", out);
  const int32_t boxSpan = Span(Node(), Node(), route, {CKeyValue(L"spsecrecname", L"B1")});
  ASSERT_TRUE(XRCMacroManager::get_spaninfomacro(&store, L"a[M:SECNAME]b[M:X]", static_cast<uint32_t>(boxSpan), out));
  EXPECT_EQ(L"ab[M:X]", out);  // no section record: its keys drop; unknown keys stay
  // Here the name finds no pipe or box at all, so the call fails; B1 above only lacked the section
  // record and still gave text.
  const int32_t lost = Span(Node(), Node(), route, {CKeyValue(L"spsecrecname", L"none")});
  EXPECT_FALSE(XRCMacroManager::get_spaninfomacro(&store, L"x", static_cast<uint32_t>(lost), out));
  EXPECT_EQ(L"", out);

  const int32_t node = IdOf(store.CreateNode({CKeyValue(L"mholeno", L"7"), CKeyValue(L"manholecode", L"M1")}));
  store.CreateManHole({CKeyValue(L"mhcode", L"M1"), CKeyValue(L"mhname", L"Round")});
  // MHMAKER is a known key that the stored manhole leaves without value, so it drops; [x] is
  // unknown and stays, upper-cased.
  ASSERT_TRUE(XRCMacroManager::get_mholeinfomacro(&store, L"No.[M:MHOLENO] [M:mhname][M:MHMAKER] [x]",
                                                  static_cast<uint32_t>(node), out));
  EXPECT_EQ(L"No.7 Round [X]", out);
}

TEST_F(MacroSectionTest, SectionResolverOverTheManager) {
  // For the box HEI is the outer height, 0.8 + 0.15 + 0.15 = 1.100, and WID is likewise 0.30 above
  // the stored 1.2. DDIACM reads the pipe's pedia2, so 0.3 gives 30.
  const struct {
    const wchar_t* name;
    const wchar_t* key;
    const wchar_t* expected;
  } cases[] = {
      {L"P250", L"[M:DIA]", L"0.250"},      {L"P250", L"[M:DIAMM]", L"250"},
      {L"P250", L"[M:DDIACM]", L"30"},      {L"P250", L"[M:HEI]", L"unresolved"},
      {L"P250", L"[M:SECNAME]", L"Pipe 250"}, {L"P250", L"[M:SECSIZE]", L"250 / "},  // its "[M:HEI]": no value for a pipe, dropped
      {L"P250", L"[M:SECFAIMM]", L"250"},   {L"B1", L"[M:WID]", L"1.500"},
      {L"B1", L"[M:HEI]", L"1.100"},        {L"B1", L"[M:DIA]", L"unresolved"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key, c.key + wcslen(c.key)));
    EXPECT_EQ(c.expected, SectionValue(c.name, c.key));
  }

  // The section argument needs a section resolver among the further kinds.
  const int32_t span = Span(Node(), Node(), route, {CKeyValue(L"spsecrecname", L"P250")});
  manager.CreateMacroResolver(objectdata::SECTION);
  EXPECT_FALSE(manager.SetSectionParameter(static_cast<uint32_t>(span)));

  XRCMacroItemArray items;
  EXPECT_EQ(49, XRCMacroSection::get_uiinfo(items));
  EXPECT_EQ(L"x", items[8].GetStrParam());  // "[M:SECHIX]"
  EXPECT_EQ(3, items[3].GetRoundFig());
  EXPECT_EQ(0, items[4].GetRoundFig());
  XRCMacroArgNode node;
  // An argument made for a node gets no section rows, although the plain catalogue has 49.
  EXPECT_EQ(0, XRCMacroSection::get_uiinfo(&node, items));
  EXPECT_EQ(4, XRCMacroDrawformdat::get_uiinfo(items));
  EXPECT_EQ(L"[M:DFORMNAME]", items[0].GetMacro());
  EXPECT_EQ(3, XRCMacroProfilelayout::get_uiinfo(items));
}

}  // namespace
}  // namespace dw::test
