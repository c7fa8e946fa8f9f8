// The ribbon's table: both languages carry the same command ids, every label is translated,
// the layout holds what the frame relies on, and the classic look's twelve toolbars come from
// the same ids.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/model/ribbon_layout.h"
#include "platform/text/codepage.h"

using namespace dw::shell;
using dw::Language;

namespace {

void CollectLabels(const RibbonLayout& layout, std::vector<std::wstring>& labels) {
  auto add = [&](const RibbonElement& e, auto&& self) -> void {
    labels.push_back(e.label);
    for (const auto& sub : e.menu) self(sub, self);
  };
  for (const auto& e : layout.applicationMenu) add(e, add);
  add(layout.styleMenu, add);
  for (const auto& c : layout.categories) {
    labels.push_back(c.caption);
    labels.push_back(c.contextCaption);
    for (const auto& p : c.panels) {
      labels.push_back(p.caption);
      for (const auto& e : p.elements) add(e, add);
    }
  }
}

TEST(RibbonLayoutTable, BothLanguagesCarryTheSameIdsAndOnlyLabelsDiffer) {
  const RibbonLayout& en = GetRibbonLayout(Language::English);
  const RibbonLayout& ja = GetRibbonLayout(Language::Japanese);
  EXPECT_EQ(RibbonCommandIds(en), RibbonCommandIds(ja));
  std::vector<std::wstring> enLabels, jaLabels;
  CollectLabels(en, enLabels);
  CollectLabels(ja, jaLabels);
  ASSERT_EQ(enLabels.size(), jaLabels.size());
  int differing = 0;
  for (size_t i = 0; i < enLabels.size(); ++i) {
    EXPECT_EQ(enLabels[i].empty(), jaLabels[i].empty()) << i;
    differing += enLabels[i] != jaLabels[i];
  }
  EXPECT_GT(differing, 150);  // every word label is translated; only names like "DXF" stay
}

TEST(RibbonLayoutTable, HoldsTheCategoriesPanelsAndContextsInOrder) {
  const RibbonLayout& en = GetRibbonLayout(Language::English);
  std::vector<std::wstring> normal;
  std::vector<int32_t> contexts;
  for (const auto& c : en.categories) {
    if (c.contextId) {
      contexts.push_back(c.contextId);
      EXPECT_EQ(c.caption, L"Operation");
    } else {
      normal.push_back(c.caption);
    }
  }
  EXPECT_EQ(normal, (std::vector<std::wstring>{L"Home", L"File", L"Edit", L"View", L"Data", L"Longitudinal Design",
                                               L"Longitudinal Section"}));
  EXPECT_EQ(contexts, (std::vector<int32_t>{33204, 33199, 33208, 33209, 33210, 33211, 33212, 33213, 33214, 33215,
                                            33216, 33207, 33218, 33219, 33346}));
  EXPECT_EQ(en.quickAccess, (std::vector<int32_t>{32832, 32833, 32834, 32835, 57607, 57609, 33220, 57666}));
  ASSERT_EQ(en.applicationMenu.size(), 9u);
  EXPECT_EQ(en.applicationMenu.back().id, 57665);
  ASSERT_EQ(en.styleMenu.menu.size(), 6u);
  EXPECT_EQ(en.styleMenu.menu[1].id, 33024);

  // The route context's standard panels, and a check box and a combo box where the table has them.
  const RibbonCategory& route = en.categories[8];
  ASSERT_EQ(route.contextId, 33199);
  ASSERT_EQ(route.panels.size(), 5u);
  EXPECT_EQ(route.panels[1].caption, L"Selection");
  EXPECT_EQ(route.panels[2].elements.size(), 4u);
  EXPECT_EQ(route.panels[4].elements[1].id, 33181);
  EXPECT_EQ(en.categories[3].panels[0].elements[0].kind, RibbonElementKind::CheckBox);
  const RibbonCategory& section = en.categories.back();
  EXPECT_EQ(section.panels[0].elements[0].kind, RibbonElementKind::ComboBox);
  EXPECT_EQ(section.panels[0].elements[0].id, 33347);
}

TEST(ClassicLook, TwelveToolbarsFromTheSameIds) {
  const auto bars = ClassicToolbars(Language::English);
  ASSERT_EQ(bars.size(), 12u);
  const int32_t resources[] = {114, 119, 128, 120, 121, 122, 123, 124, 125, 126, 118, 127};
  std::set<int32_t> classicIds;
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].resourceId, resources[i]);
    EXPECT_EQ(bars[i].captionId, 2461u + i);
    EXPECT_EQ(bars[i].toggleCommand, static_cast<int32_t>(32890 + i));
    EXPECT_EQ(ClassicToolbarOfToggle(bars[i].toggleCommand), resources[i]);
    EXPECT_FALSE(bars[i].elements.empty()) << i;
    for (const auto& e : bars[i].elements) {
      if (e.id) classicIds.insert(e.id);
    }
  }
  EXPECT_EQ(ClassicToolbarOfToggle(32902), 0);
  // Every command of the normal categories is reachable in the classic look.
  for (const auto& c : GetRibbonLayout(Language::English).categories) {
    if (c.contextId || c.caption == L"Home") continue;
    for (const auto& p : c.panels) {
      for (const auto& e : p.elements) EXPECT_TRUE(classicIds.count(e.id)) << e.id;
    }
  }
  // The Japanese toolbars hold the same ids.
  const auto ja = ClassicToolbars(Language::Japanese);
  for (size_t i = 0; i < bars.size(); ++i) {
    ASSERT_EQ(ja[i].elements.size(), bars[i].elements.size());
    for (size_t k = 0; k < bars[i].elements.size(); ++k) EXPECT_EQ(ja[i].elements[k].id, bars[i].elements[k].id);
  }
}

}  // namespace

namespace {

// The access key each label of a keyed menu marks, and whether every one marks one of its own.
std::vector<wchar_t> KeysOf(const std::vector<std::wstring>& labels) {
  std::vector<wchar_t> keys;
  for (const std::wstring& label : labels) keys.push_back(AccessKeyOf(label));
  return keys;
}

}  // namespace

TEST(AccessKeys, PickedFromTheEnglishLabelsAndUniqueInTheMenu) {
  struct Case {
    const char* what;
    std::vector<std::wstring> labels, english, expected;
  };
  const Case cases[] = {
      {"first letters of the words, a marked key kept",
       {L"&New", L"Open...", L"Save", L"Save As...", L"E&xit"},
       {},
       {L"&New", L"&Open...", L"&Save", L"Save &As...", L"E&xit"}},
      {"a taken first letter gives way to another word's, then to any letter",
       {L"Print", L"Print Preview", L"Print Setup", L"Pan"},
       {},
       {L"&Print", L"P&rint Preview", L"Print &Setup", L"P&an"}},
      {"Japanese labels take the English letters in brackets, before the dots",
       {L"開く...", L"保存", L"名前を付けて保存..."},
       {L"Open...", L"Save", L"Save As..."},
       {L"開く(&O)...", L"保存(&S)", L"名前を付けて保存(&A)..."}},
      {"a key marked in English holds in Japanese too; separators stay empty",
       {L"終了", L"", L"印刷"},
       {L"E&xit", L"", L"Print"},
       {L"終了(&X)", L"", L"印刷(&P)"}},
      {"two items marking one key: the second takes another",
       {L"&Route", L"&Rainfall"},
       {},
       {L"&Route", L"R&ainfall"}},
      {"an ampersand of the text stays one",
       {L"Copy && Paste", L"Cut"},
       {},
       {L"&Copy && Paste", L"C&ut"}},
      {"a label without English or letters gets a free letter",
       {L"ツールバー", L"&A"},
       {},
       {L"ツールバー(&B)", L"&A"}},
      {"numbered recent files keep their digits",
       {L"&1 /data/a.hxx", L"&2 /data/b.hxx", L"Open"},
       {},
       {L"&1 /data/a.hxx", L"&2 /data/b.hxx", L"&Open"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithAccessKeys(c.labels, c.english), c.expected);
  }
}

// Every tab's keyboard menu of both languages: no combo box offered as a command, a caption for
// every group (the Home tab's two "Web" buttons stand in two groups), and within every group and
// every menu button the labels, keyed, unique and each with a key of its own.
TEST(AccessKeys, KeyMenuGroupsOfEveryTabHoldNoComboBoxAndNoTwoItemsOfOneLabelOrKey) {
  for (const Language language : {Language::English, Language::Japanese}) {
    const RibbonLayout& layout = GetRibbonLayout(language);
    const RibbonLayout& english = GetRibbonLayout(Language::English);
    for (size_t c = 0; c < layout.categories.size(); ++c) {
      const std::vector<KeyMenuGroup> groups = KeyMenuGroups(layout.categories[c]);
      const std::vector<KeyMenuGroup> englishGroups = KeyMenuGroups(english.categories[c]);
      ASSERT_EQ(groups.size(), englishGroups.size());
      for (size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(std::string(language == Language::English ? "en " : "ja ") + std::to_string(c) + "/" +
                     std::to_string(g));
        const std::function<void(const std::vector<RibbonElement>&, const std::vector<RibbonElement>&)> check =
            [&](const std::vector<RibbonElement>& elements, const std::vector<RibbonElement>& inEnglish) {
              std::vector<std::wstring> labels, englishLabels;
              for (size_t e = 0; e < elements.size(); ++e) {
                EXPECT_NE(elements[e].kind, RibbonElementKind::ComboBox);
                labels.push_back(elements[e].label);
                englishLabels.push_back(inEnglish[e].label);
                check(elements[e].menu, inEnglish[e].menu);
              }
              const std::vector<std::wstring> keyed = WithAccessKeys(labels, englishLabels);
              std::set<std::wstring> shown;
              std::set<wchar_t> keys;
              for (size_t e = 0; e < keyed.size(); ++e) {
                if (elements[e].id == 0) continue;
                EXPECT_TRUE(shown.insert(elements[e].label).second) << "two items of one label in a group";
                const wchar_t key = AccessKeyOf(keyed[e]);
                EXPECT_NE(key, 0) << "no access key";
                EXPECT_TRUE(keys.insert(key).second) << "a second item on one key";
              }
            };
        check(groups[g].elements, englishGroups[g].elements);
      }
    }
    // The Home tab: its two "Web" buttons in the groups "New" and "Data Entry".
    if (language == Language::English) {
      int webs = 0;
      for (const KeyMenuGroup& group : KeyMenuGroups(layout.categories[0]))
        for (const RibbonElement& e : group.elements) webs += e.label == L"Web";
      EXPECT_EQ(webs, 2);
    }
  }
  // The keys are picked from the labels as given: the keyed labels' keys are all different.
  const std::vector<wchar_t> keys = KeysOf(WithAccessKeys({L"Open", L"Options", L"Output"}, {}));
  EXPECT_EQ(std::set<wchar_t>(keys.begin(), keys.end()).size(), 3u);
}

// The keyboard menu's upper levels, the tabs and each tab's groups, are submenus: in English each
// takes a key of its own label, never one of its first command written after it ("File(N)"),
// and no two of one level share a key; in Japanese they take the English letters in brackets.
TEST(AccessKeys, TabsAndGroupsOfTheKeyMenuTakeKeysOfTheirOwnLabels) {
  const RibbonLayout& english = GetRibbonLayout(Language::English);
  for (const Language language : {Language::English, Language::Japanese}) {
    const RibbonLayout& layout = GetRibbonLayout(language);
    const auto firstCommand = [](const std::vector<KeyMenuGroup>& groups) {
      for (const KeyMenuGroup& group : groups)
        for (const RibbonElement& e : group.elements)
          if (e.id != 0) return e.label;
      return std::wstring();
    };
    const auto checkLevel = [&](const std::vector<std::wstring>& labels, const std::vector<std::wstring>& firsts,
                                const std::string& what) {
      SCOPED_TRACE(what);
      std::vector<std::wstring> keyEnglish;
      for (size_t i = 0; i < labels.size(); ++i) keyEnglish.push_back(SubmenuKeyEnglish(labels[i], firsts[i]));
      const std::vector<std::wstring> keyed = WithAccessKeys(labels, keyEnglish);
      std::set<wchar_t> keys;
      for (size_t i = 0; i < keyed.size(); ++i) {
        const wchar_t key = AccessKeyOf(keyed[i]);
        EXPECT_NE(key, 0) << dw::platform::text::ToUtf8(labels[i]);
        EXPECT_TRUE(keys.insert(key).second) << "a second item on one key: " << dw::platform::text::ToUtf8(keyed[i]);
        if (language == Language::English)
          EXPECT_EQ(keyed[i].find(L"(&"), std::wstring::npos) << dw::platform::text::ToUtf8(keyed[i]);
      }
    };
    std::vector<std::wstring> tabs, tabFirsts;
    for (size_t c = 0; c < layout.categories.size(); ++c) {
      if (layout.categories[c].contextId != 0) continue;  // context tabs show one at a time
      const std::vector<KeyMenuGroup> groups = KeyMenuGroups(layout.categories[c]);
      if (groups.empty()) continue;
      tabs.push_back(layout.categories[c].caption);
      tabFirsts.push_back(firstCommand(KeyMenuGroups(english.categories[c])));
      std::vector<std::wstring> captions, firsts;
      const std::vector<KeyMenuGroup> englishGroups = KeyMenuGroups(english.categories[c]);
      for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].caption.empty()) continue;
        captions.push_back(groups[g].caption);
        firsts.push_back(firstCommand({englishGroups[g]}));
      }
      checkLevel(captions, firsts, "groups of tab " + std::to_string(c));
    }
    checkLevel(tabs, tabFirsts, language == Language::English ? "English tabs" : "Japanese tabs");
  }
}
