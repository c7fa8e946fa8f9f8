// The display item settings: the span coordinate columns that are not offered, the route
// columns and the last column that can't be removed, the route-view message once per switch,
// the default table on "Reset", and edits that reach the program's settings only when copied back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/shell/model/grid_display_items.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"

using namespace dw::shell;

namespace {

// The show flag is stored as a number, so the tests compare it with 1 and 0.
_COLATTRIBUTE Column(int32_t heading, bool show) {
  _COLATTRIBUTE c;
  c.headingId = heading;
  c.show = show ? 1 : 0;
  return c;
}

// Stands in for the program's item texts, so that sorting by text has a known result. An id
// outside the table gives its number as text.
std::wstring ItemText(int32_t id) {
  static const std::map<int32_t, std::wstring> texts = {
      {2600, L"Area View(Route unit)"}, {2610, L"Route View"}, {2611, L"Route View(Area Distribution Span Unit)"},
      {2005, L"Route number"}, {2006, L"Connecting route number"}, {2511, L"Span X coordinate"},
      {2512, L"Span Y coordinate"}, {3001, L"Alpha"}, {3002, L"Beta"}, {3003, L"Gamma"}, {3004, L"Delta"}};
  auto it = texts.find(id);
  return it == texts.end() ? std::to_wstring(id) : it->second;
}

std::vector<int32_t> Headings(const std::vector<_COLATTRIBUTE>& table) {
  std::vector<int32_t> ids;
  for (const auto& c : table) ids.push_back(c.headingId);
  return ids;
}

std::vector<std::wstring> Texts(const std::vector<CGridDisplayItems::Item>& items) {
  std::vector<std::wstring> texts;
  for (const auto& i : items) texts.push_back(i.text);
  return texts;
}

// The tables are built to show the rules at work: 2610 has coordinate columns (2511, 2512) in the
// middle of others and Beta ahead of Alpha, while 2600 has a single shown column.
CGridColumnSettingMap ProgramSettings() {
  CGridColumnSettingMap map;
  map.emplace(2610, std::make_unique<CGridColumnSetting>(
                        2610, std::vector<_COLATTRIBUTE>{Column(2005, true), Column(2511, true), Column(2006, true),
                                                         Column(3002, false), Column(2512, false), Column(3001, false)}));
  map.emplace(2611, std::make_unique<CGridColumnSetting>(
                        2611, std::vector<_COLATTRIBUTE>{Column(2005, true), Column(2006, true), Column(3003, true)}));
  map.emplace(2600, std::make_unique<CGridColumnSetting>(
                        2600, std::vector<_COLATTRIBUTE>{Column(3004, true), Column(3003, false)}));
  return map;
}

// The scope makes the scripted interface the current one, so messages are collected in it instead
// of being displayed. It must be declared after the interface it refers to.
class GridDisplayItems : public ::testing::Test {
 protected:
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  CGridColumnSettingMap m_settings = ProgramSettings();
};

TEST_F(GridDisplayItems, CoordinateColumnsAreNotOfferedAndReturnAtTheEnd) {
  CGridDisplayItems items(m_settings, false, ItemText);
  items.Open(items.IndexOfGrid(2610));
  EXPECT_EQ(Texts(items.Displayed()), (std::vector<std::wstring>{L"Route number", L"Connecting route number"}));
  EXPECT_EQ(Texts(items.Displayable()), (std::vector<std::wstring>{L"Alpha", L"Beta"}));  // sorted
  items.SelectDisplayable(1);  // Beta
  items.SelectDisplayed(0);
  // The selection is at 0, so Beta goes in at 1 and becomes the selected item. Beta was the last
  // of two displayable items, so the selection there moves back to 0.
  items.Add();  // right after the selection
  EXPECT_EQ(Texts(items.Displayed()), (std::vector<std::wstring>{L"Route number", L"Beta", L"Connecting route number"}));
  EXPECT_EQ(items.DisplayedSelection(), 1);
  EXPECT_EQ(items.DisplayableSelection(), 0);
  items.Finish();
  const CGridColumnSetting* copy = items.GetCopy(2610);
  // The table is put together from the displayed items, then the displayable ones, then the
  // coordinate columns that were held back. 2511 keeps show 1 although it now comes after the
  // hidden 3001, so it is still among the visible columns.
  EXPECT_EQ(Headings(copy->GetColumns()), (std::vector<int32_t>{2005, 3002, 2006, 3001, 2511, 2512}));
  EXPECT_EQ(copy->GetColumns()[4].show, 1);  // the hidden lists keep their show flags
  EXPECT_EQ(copy->GetColumns()[5].show, 0);
  EXPECT_EQ(Headings(copy->GetVisibleColumns()), (std::vector<int32_t>{2005, 3002, 2006, 2511}));
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text, L"This setting will take effect the next time the view is opened.");

  // Offered when the coordinates are input.
  CGridDisplayItems offered(m_settings, true, ItemText);
  // The first object changed only its copies, so this one starts from the original table: three
  // shown and three hidden columns, coordinates included.
  offered.Open(offered.IndexOfGrid(2610));
  EXPECT_EQ(offered.Displayed().size(), 3u);
  EXPECT_EQ(offered.Displayable().size(), 3u);
}

TEST_F(GridDisplayItems, RouteColumnsAndTheLastDisplayedColumnStay) {
  CGridDisplayItems items(m_settings, false, ItemText);
  items.Open(items.IndexOfGrid(2610));
  for (int32_t sel : {0, 1}) {
    items.SelectDisplayed(sel);
    EXPECT_FALSE(items.CanDelete()) << sel;
    // Delete is called although CanDelete said no: it has to refuse by itself and not rely on a
    // disabled button.
    items.Delete();
    EXPECT_EQ(items.Displayed().size(), 2u);
  }
  items.SelectView(items.IndexOfGrid(2611));
  items.SelectDisplayed(2);
  EXPECT_TRUE(items.CanDelete());  // an ordinary column of the route view
  items.SelectView(items.IndexOfGrid(2600));
  // This view has one shown column and no route column, so here it is the rule about the last
  // column that refuses. Refused deletions do not count as a modification, and a lone item can
  // move neither up nor down.
  ASSERT_EQ(items.Displayed().size(), 1u);
  items.SelectDisplayed(0);
  EXPECT_FALSE(items.CanDelete());
  items.Delete();
  EXPECT_EQ(items.Displayed().size(), 1u);
  EXPECT_FALSE(items.IsModified());
  EXPECT_FALSE(items.CanUp());
  EXPECT_FALSE(items.CanDown());
}

TEST_F(GridDisplayItems, RouteViewMessageShowsOnceWhenSwitchingToIt) {
  CGridDisplayItems items(m_settings, false, ItemText);
  items.Open(items.IndexOfGrid(2610));
  EXPECT_TRUE(m_ui.shownMessages.empty());  // opened on it: no message
  const int32_t route = items.IndexOfGrid(2610), area = items.IndexOfGrid(2600), other = items.IndexOfGrid(2611);
  // Route shows its message on the first switch and stays silent on the second. The other route
  // view shows its own once, and selecting it again adds nothing, which makes two.
  for (int32_t index : {area, route, area, route, other, other}) items.SelectView(index);
  ASSERT_EQ(m_ui.shownMessages.size(), 2u);  // once for each of the two route views
  EXPECT_EQ(m_ui.shownMessages[0].text,
            L"The 'Route Number' and 'Connect Route Number' columns in the Route View cannot be hidden.");
  EXPECT_EQ(m_ui.shownMessages[0].caption, L"Information");
}

TEST_F(GridDisplayItems, EditsReachTheProgramOnlyWhenCopiedBack) {
  const auto before = Headings(m_settings.at(2610)->GetColumns());
  CGridDisplayItems items(m_settings, true, ItemText);
  items.Open(items.IndexOfGrid(2610));
  // Coordinates are offered here, so the displayed list is 2005, 2511, 2006 and index 2 is 2006.
  // Moving it up gives 2005, 2006, 2511.
  items.SelectDisplayed(2);
  items.Up();
  items.SelectView(items.IndexOfGrid(2611));  // applies 2610 to its copy
  items.SelectDisplayed(0);
  items.Down();
  // Applies the view that is still open, 2611. Without this call only the views already left by a
  // switch would have their edits in the copies.
  items.Finish();
  // Cancel: nothing copied back.
  EXPECT_EQ(Headings(m_settings.at(2610)->GetColumns()), before);
  // OK: both views.
  items.CopyTablesBack(m_settings);
  // The hidden columns come back in the order of their texts, Alpha, Beta, Span Y coordinate, and
  // not in their stored order of 3002, 2512, 3001.
  EXPECT_EQ(Headings(m_settings.at(2610)->GetColumns()), (std::vector<int32_t>{2005, 2006, 2511, 3001, 3002, 2512}));
  EXPECT_EQ(Headings(m_settings.at(2611)->GetColumns()), (std::vector<int32_t>{2006, 2005, 3003}));
}

TEST(GridItemTexts, TheGridViewsTableFirstThenKindNamesAndHeadingIds) {
  EXPECT_EQ(GridItemText(2610), L"Route View");
  EXPECT_EQ(GridItemText(2005), L"#2005");  // never another table's 2005
  // This source has no text for 2610 and returns an empty string, yet the view's name must still
  // be found.
  SetGridItemTextSource([](int32_t id) { return id == 2005 ? std::wstring(L"Route number") : std::wstring(); });
  EXPECT_EQ(GridItemText(2005), L"Route number");
  EXPECT_EQ(GridItemText(2610), L"Route View");
  // The source is shared by the whole program, so it is removed again to keep it from reaching
  // other tests; the text then falls back to the heading id.
  SetGridItemTextSource(nullptr);
  EXPECT_EQ(GridItemText(2005), L"#2005");
}

TEST_F(GridDisplayItems, ResetReplacesTheWholeTableByTheDefaultOne) {
  // A stored table shorter than the kind's default one.
  CGridDisplayItems items(m_settings, true, ItemText);
  items.Open(items.IndexOfGrid(2600));
  items.Reset();
  EXPECT_TRUE(items.IsModified());
  // Reset changes the copy at once, before Finish is called.
  EXPECT_EQ(items.GetCopy(2600)->GetColumns(), DefaultColumnTable(2600));
  // With coordinates offered no column is held back, so the two lists together must account for
  // the whole default table.
  EXPECT_EQ(items.Displayed().size() + items.Displayable().size(), DefaultColumnTable(2600).size());
  items.Finish();
  EXPECT_EQ(items.GetCopy(2600)->GetColumnCount(), static_cast<int32_t>(DefaultColumnTable(2600).size()));
}

}  // namespace
