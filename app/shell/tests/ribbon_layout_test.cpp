// The ribbon's table: both languages carry the same command ids, every label is translated,
// the layout holds what the frame relies on, and the classic look's twelve toolbars come from
// the same ids.
#include <gtest/gtest.h>

#include <set>

#include "app/shell/model/ribbon_layout.h"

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
