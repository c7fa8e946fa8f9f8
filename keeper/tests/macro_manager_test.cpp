// The macro manager: placeholder parsing, the passes, the resolver set and its arguments, and
// the context path of the dialogs.
#include <gtest/gtest.h>

#include "keeper/macros/macro_manager.h"
#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

class MacroManagerTest : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    manager.SetManager(&store);
    manager.SetDrawfig(&drawfig);
    manager.SetCalcfig(&calcfig);
    web = Web();
    route = Route(web);
    node = IdOf(store.CreateNode({CKeyValue(L"mholeno", L"N-7"), CKeyValue(L"manholecode", L"M9")}));
    span = Span(node, Node(), route);
  }
  // The node as the primary kind, with its argument.
  void NodeSet() {
    ASSERT_TRUE(manager.CreateMacroResolver(objectdata::NODE, {objectdata::PROJECT, objectdata::WEB}));
    ASSERT_TRUE(manager.SetNodeParameter(static_cast<uint32_t>(node), static_cast<uint32_t>(span), false));
  }
  std::wstring Resolve(const std::wstring& text) {
    std::wstring result = L"stale";
    EXPECT_TRUE(manager.ResolveMacro(text, result)) << std::string(text.begin(), text.end());
    return result;
  }
  void SetMholeno(const wchar_t* value) {
    store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholeno", value);
  }

  int32_t web = 0, route = 0, node = 0, span = 0;
};

TEST_F(MacroManagerTest, ParsingAndTheOutputFlag) {
  NodeSet();
  ASSERT_TRUE(manager.SetWebParameter(9999));  // a web that is not stored: its macros get no value
  struct Case {
    const wchar_t* text;
    const wchar_t* flagSet;
    const wchar_t* flagCleared;
  };
  const Case cases[] = {
      {L"No. [M:mholeno] end", L"No. N-7 end", L"No. N-7 end"},     // keys match whatever their case
      {L"[m:MHOLENO]", L"[m:MHOLENO]", L"[m:MHOLENO]"},             // the opener is case-sensitive
      {L"a [M:MHOLENO", L"a [M:MHOLENO", L"a [M:MHOLENO"},           // unclosed: literal
      {L"<[M:nosuch]>", L"<[M:NOSUCH]>", L"<[M:NOSUCH]>"},           // unknown: stays, upper-cased
      {L"[M:[M:MHOLENO]", L"[M:[M:MHOLENO]", L"[M:[M:MHOLENO]"},     // one token, matches nothing
      {L"x[M:webname]y", L"x[M:WEBNAME]y", L"xy"},                   // known, no value
      {L"plain text", L"plain text", L"plain text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
    manager.SetUnresolvedMacroOutputFlg(true);
    EXPECT_EQ(c.flagSet, Resolve(c.text));
    manager.SetUnresolvedMacroOutputFlg(false);
    EXPECT_EQ(c.flagCleared, Resolve(c.text));
  }

  std::wstring result = L"stale";
  EXPECT_FALSE(manager.ResolveMacro(L"", result));
  EXPECT_EQ(L"", result);
  XRCMacroManager noStore;
  EXPECT_FALSE(noStore.ResolveMacro(L"[M:MHOLENO]", result));
}

TEST_F(MacroManagerTest, ValuesAreExpandedAgainForFourPasses) {
  NodeSet();
  SetMholeno(L"<[M:MHOLENO]>");
  EXPECT_EQ(L"<<<<[M:MHOLENO]>>>>", Resolve(L"[M:MHOLENO]"));
  SetMholeno(L"[M:mhcode]");  // a value's key is matched upper-cased too
  EXPECT_EQ(L"M9", Resolve(L"[M:MHOLENO]"));
}

TEST_F(MacroManagerTest, ResolverSetAndSetters) {
  XRCMacroItemArray items;
  manager.CreateMacroResolver(static_cast<objectdata::OBJECTTYPE>(5));
  const std::size_t base = items.size();
  manager.GetUIInfo(items);
  XRCMacroItemArray layoutRows;
  XRCMacroManager::GetMacroArray(objectdata::DRAWFORMDAT, layoutRows);
  XRCMacroManager::GetMacroArray(objectdata::PROFILELAYOUT, layoutRows);
  // Kind 5 has no resolver: only the drawing-format and page-layout rows are listed.
  EXPECT_EQ(base + layoutRows.size(), items.size());

  EXPECT_FALSE(manager.CreateMacroResolver(std::vector<objectdata::OBJECTTYPE>{}));
  manager.CreateMacroResolver(objectdata::NODE);
  EXPECT_FALSE(manager.SetSpanParameter(static_cast<uint32_t>(span), 2));
  EXPECT_TRUE(manager.SetWebParameter(static_cast<uint32_t>(web)));  // no web resolver: dropped
  EXPECT_FALSE(manager.SetWebParameter(0));
  XRCMacroManager bare;
  bare.SetManager(&store);
  bare.CreateMacroResolver(objectdata::NODE);
  EXPECT_FALSE(bare.SetNodeParameter(static_cast<uint32_t>(node), 0, false));  // no settings

  // A resolver added later serves its kind; the catalogue follows the set.
  manager.SetNodeParameter(static_cast<uint32_t>(node), static_cast<uint32_t>(span), false);
  EXPECT_EQ(L"N-7/[M:WEBNAME]", Resolve(L"[M:MHOLENO]/[M:WEBNAME]"));
  EXPECT_TRUE(manager.CreateMacroWeb(static_cast<uint32_t>(web)));
  EXPECT_EQ(L"N-7/W", Resolve(L"[M:MHOLENO]/[M:WEBNAME]"));

  const std::size_t before = items.size();
  EXPECT_EQ(static_cast<int>(before), XRCMacroManager::GetMacroArray(static_cast<objectdata::OBJECTTYPE>(5), items));
  EXPECT_EQ(static_cast<int>(before) + 11, XRCMacroManager::GetMacroArray(objectdata::NODE, items));
}

TEST_F(MacroManagerTest, ContextPath) {
  XRCMacroArgPipeObject argument;
  argument.SetObjMan(&store);
  argument.SetDrawfig(&drawfig);
  std::wstring result;
  EXPECT_TRUE(manager.GetMacroValue(&argument, L"[M:MHOLENO] x", result));  // no context id
  EXPECT_EQ(L"[M:MHOLENO] x", result);
  EXPECT_FALSE(manager.GetMacroValue(nullptr, L"x", result));
  EXPECT_FALSE(manager.GetMacroValue(&argument, L"", result));

  manager.SetWebId(static_cast<uint32_t>(web));
  manager.SetNodeId(static_cast<uint32_t>(node));
  EXPECT_TRUE(manager.GetMacroValue(&argument, L"[M:webname]-[M:MHOLENO]-[M:MHNAME]", result));
  EXPECT_EQ(L"W-N-7-[M:MHNAME]", result);

  XRCMacroItemArray items;
  EXPECT_TRUE(manager.LoadValue(&argument, items, true));
  EXPECT_EQ(11u + 11u, items.size());  // web then node
  EXPECT_EQ(L"W", items[0].GetValue());

  // A copy keeps the context and resolves the same.
  XRCMacroManager copy(manager);
  EXPECT_TRUE(copy.GetMacroValue(&argument, L"[M:MHOLENO]", result));
  EXPECT_EQ(L"N-7", result);
  XRCMacroArgPipeObject noStore;
  EXPECT_FALSE(copy.LoadValue(&noStore, items, false));
}

}  // namespace
}  // namespace dw::test
