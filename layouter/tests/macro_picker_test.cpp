// The information bands' format text: the object kinds of each band, the history key, and the
// macro picker's column sort and placeholder insertion.
#include <gtest/gtest.h>

#include <string>

#include "layouter/model/macro_picker_model.h"

namespace {

namespace ly = dw::layouter;

// Checks the text and list logic behind the macro picker with no window open. The object kinds of
// a band go to the macro manager's CreateMacroResolver, and the model then loads its rows from
// that manager. Each row carries an index into the manager's item array, so a sort may reorder the
// rows without losing the link to their items. Insert is static and works from text and positions
// alone, handing the new caret back by reference.
TEST(MacroPicker, EachInformationBandListsItsOwnObjectKinds) {
  const auto kinds = [](int32_t band) {
    std::vector<int32_t> numbers;
    for (objectdata::OBJECTTYPE kind : ly::MacroObjectKinds(band)) numbers.push_back(kind);
    return numbers;
  };
  EXPECT_EQ(kinds(48), (std::vector<int32_t>{2, 0, 4, 3, 6, 1}));
  EXPECT_EQ(kinds(47), (std::vector<int32_t>{1, 0, 4, 3, 2}));
  // Number 4 gives an empty list, not a default set.
  EXPECT_TRUE(kinds(4).empty());
  EXPECT_EQ(ly::MacroHistoryKey(L"Software\\X\\DialogData", L"CDlgBeltOptionMacro", L"Span information"),
            L"Software\\X\\DialogData\\CDlgBeltOptionMacro\\Span information");
  // An empty last part adds no trailing backslash.
  EXPECT_EQ(ly::MacroHistoryKey(L"K", L"CDlgBeltOptionMacro", L""), L"K\\CDlgBeltOptionMacro");
}

TEST(MacroPicker, AColumnSortsAscendingThenDescendingAndAnotherColumnAscendingAgain) {
  XRCMacroManager manager;
  ASSERT_TRUE(manager.CreateMacroResolver(ly::MacroObjectKinds(47)));
  ly::CMacroPickerModel model;
  model.Load(manager);
  // With fewer than three rows the order checks below would compare next to nothing.
  ASSERT_GT(model.Rows().size(), 2u);
  const auto sorted = [&](int column, bool ascending) {
    for (size_t i = 1; i < model.Rows().size(); ++i) {
      const auto& a = model.Rows()[i - 1];
      const auto& b = model.Rows()[i];
      const std::wstring& x = column == 0 ? a.macro : column == 1 ? a.objectName : a.description;
      const std::wstring& y = column == 0 ? b.macro : column == 1 ? b.objectName : b.description;
      // Only a strict inversion fails, so equal neighbours pass in both directions.
      if (ascending ? y < x : x < y) return false;
    }
    return true;
  };
  model.ClickColumn(0);
  EXPECT_TRUE(model.IsAscending());
  EXPECT_TRUE(sorted(0, true));
  model.ClickColumn(0);
  EXPECT_FALSE(model.IsAscending());
  EXPECT_TRUE(sorted(0, false));
  // The new column starts ascending although the last click left the sort descending.
  model.ClickColumn(2);
  EXPECT_EQ(model.SortColumn(), 2);
  EXPECT_TRUE(model.IsAscending());
  EXPECT_TRUE(sorted(2, true));
  // Each row still points at its own description.
  XRCMacroItemArray items;
  manager.GetUIInfo(items);
  for (const ly::MacroRow& row : model.Rows()) EXPECT_EQ(items[row.index].GetMacro(), row.macro);
}

TEST(MacroPicker, InsertReplacesTheSelectionOrInsertsAtTheCaret) {
  size_t caret = 0;
  // The selection 4 to 7 is "abc"; the caret lands after the 12 inserted characters, 4 + 12 = 16.
  EXPECT_EQ(ly::CMacroPickerModel::Insert(L"No. abc m", 4, 7, L"[M:ROUTENUM]", caret), L"No. [M:ROUTENUM] m");
  EXPECT_EQ(caret, 16u);
  EXPECT_EQ(ly::CMacroPickerModel::Insert(L"ab", 1, 1, L"[X]", caret), L"a[X]b");
  EXPECT_EQ(caret, 4u);
  // Positions beyond the text are cut back to its end, so 9 and 12 on a text of two characters
  // append.
  EXPECT_EQ(ly::CMacroPickerModel::Insert(L"ab", 9, 12, L"[X]", caret), L"ab[X]");
}

}  // namespace
