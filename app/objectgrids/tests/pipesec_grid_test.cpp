// The pipe-section database grid without a display: the hydraulic values a dimension edit or
// Calculate gives (checked against figures worked out from the formulas), the refusals in the
// message pane, the class and group operations with their stored results, the duplicate checks
// and the manhole catalogue grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_catalogues.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/first_code_table.h"
#include "app/grids/manhole_grid.h"
#include "app/objectgrids/pipesec_grid3.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "grid/ug_clipboard.h"
#include "test_support/language_scope.h"

namespace dw::objectgrids::test {
namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Pairs are appended in order and duplicates are kept, so a key given twice reaches the store
// twice. That is why Class below replaces a default in its list and does not simply add the
// override behind it.
KeyValueArray ToPairs(const Pairs& list) {
  KeyValueArray pairs;
  for (const auto& [key, value] : list) pairs.emplace_back(key, value);
  return pairs;
}

// Answers the grid's dialogs without windows. A test sets a lambda that changes the objects passed
// by reference, as a user would in the dialog, and returns 1 to have the change stored. With no
// lambda set the answer is 2 and the objects are left as they came.
class CScriptedPipesecDialogs : public IPipesecDialogs {
 public:
  std::function<int32_t(CHxSection&, bool)> editClass;
  std::function<int32_t(CHxSectGroupList&, const CHxSectGroup&, const CHxSectGroupRec&)> editGroups;
  double k = 0;
  int32_t EditClass(CHxSection& section, const CHxSectionPtrList&, bool isNew) override {
    return editClass ? editClass(section, isNew) : 2;
  }
  int32_t EditGroups(CHxSectGroupList& groups, const CHxSectGroup& group, const CHxSectGroupRec& range) override {
    return editGroups ? editGroups(groups, group, range) : 2;
  }
  // Hands out k, 0 unless a test sets it, and accepts every time, so there is no way to script a
  // refusal here.
  bool PercolationK(double& value) override {
    value = k;
    return true;
  }
};

// Runs the grid on the document and store that NetworkTest provides. A test creates its classes
// and codes in the store first, then builds a grid and calls Open. What the grid tells the user is
// caught in two places: message boxes in m_ui and message pane lines in m_pane.
class PipesecGridTest : public doc::test::NetworkTest {
 protected:
  PipesecGridTest() : m_uiScope(m_ui) {}

  // A class of the shape with the design values of the worked example: water depth 100 %, no
  // allowance, velocities 0.6 / 1.0 / 3.0 m/s, both flags and both formulas.
  int32_t Class(const std::wstring& keyword, int32_t shape = 0, const Pairs& extra = {}) {
    // The counter is raised before use, so classes get the orders 1, 2, 3 as they are made within
    // one test.
    Pairs values = {{L"sekeyword", keyword}, {L"sename", keyword + L" name"}, {L"setype", std::to_wstring(shape)},
                    {L"order", std::to_wstring(++m_classes)}, {L"sewdepth", L"100"}, {L"segap", L"0"},
                    {L"sestdv", L"0.6"}, {L"seminv", L"1.0"}, {L"semaxv", L"3.0"}, {L"sewatercale", L"1"},
                    {L"seslantcale", L"1"}, {L"secvtype", L"3"}};
    // An override replaces the default of the same key and any other key is added.
    // {L"seslantcale", L"0"} thus turns the slant flag off and leaves the remaining eleven
    // defaults alone.
    for (const auto& change : extra) {
      const auto found =
          std::find_if(values.begin(), values.end(), [&change](const auto& p) { return p.first == change.first; });
      if (found != values.end()) found->second = change.second;
      else values.push_back(change);
    }
    // EXPECT does not end the test, so after a failed creation the caller goes on with the id 0.
    // The same holds for Pipe and Culvert.
    int32_t id = 0;
    EXPECT_TRUE(Store().CreateSection(shape, ToPairs(values), &id));
    return id;
  }
  // Numbers go through std::to_wstring, which writes six decimals: 0.2 becomes "0.200000". A value
  // below 0.0000005 would arrive as zero.
  int32_t Pipe(const std::wstring& keyword, const std::wstring& code, int32_t order, double dia = 0.25,
               double n = 0.013) {
    int32_t id = 0;
    EXPECT_TRUE(Store().CreatePipe(ToPairs({{L"pesectionkey", keyword}, {L"pename", code},
                                            {L"order", std::to_wstring(order)}, {L"pedia", std::to_wstring(dia)},
                                            {L"pedia2", L"0.3"}, {L"pethick", L"0.02"}, {L"penv", std::to_wstring(n)}}),
                                   &id));
    return id;
  }
  int32_t Culvert(const std::wstring& keyword, const std::wstring& code, int32_t order) {
    int32_t id = 0;
    EXPECT_TRUE(Store().CreateCbox(ToPairs({{L"cbsectionkey", keyword}, {L"cbname", code},
                                            {L"order", std::to_wstring(order)}, {L"cbwidth", L"1"}, {L"cbheight", L"1"},
                                            {L"cbbnv", L"0.015"}, {L"cbsnv", L"0.015"}, {L"cbtnv", L"0.015"}}),
                                   &id));
    return id;
  }
  // Settings and dialogs are handed over before the view is attached. A test that needs a
  // clipboard or a column filter sets it on the grid before calling this.
  void Open(CPipesecGrid3& grid) {
    grid.SetSettings(&m_settings);
    grid.SetDialogs(&m_dialogs);
    grid.AttachView(&m_view);
  }
  // Tells a missing record (-1) from an attribute that is empty or zero (both 0). A check for 0
  // therefore also proves that the record exists, while "greater than 0" means that a result was
  // written.
  double Value(int32_t id, const wchar_t* key) {
    CPipe* record = Store().GetPipeObjectOriginal(id);
    return record != nullptr ? std::stod(record->GetSubAttribute(key).empty() ? L"0" : record->GetSubAttribute(key))
                             : -1;
  }
  // The column is looked up by its heading key, so a test does not depend on where the column
  // stands. FindColumn gives -1 for a hidden column.
  bool Edit(CPipesecGrid3& grid, int32_t key, long row, const std::wstring& text) {
    return grid.ApplyEditedValue(grid.FindColumn(key), row, 1, true, text, true);
  }
  // Gives the newest box only, and boxes pile up through a test. If a call shows nothing, this
  // still returns the text of an earlier one.
  std::wstring LastBox() const { return m_ui.shownMessages.empty() ? L"" : m_ui.shownMessages.back().text; }

  dw::test::CEnglishScope m_english;
  CScriptedUserInterface m_ui;
  // Declared after m_ui because members are built in this order and destroyed in reverse: the
  // scope needs m_ui to exist when it starts and until it ends. m_paneOutput, m_paneScope and
  // m_pane below depend on their order in the same way.
  CUserInterfaceScope m_uiScope;
  shell::CHxSettings m_settings;
  dw::test::FakeUGView m_view;
  CScriptedPipesecDialogs m_dialogs;
  // The message pane as the grid reaches it.
  CScriptedMessageOutput m_paneOutput;
  CMessageOutputScope m_paneScope{m_paneOutput};
  // A reference into m_paneOutput, not a copy, so clearing m_pane empties the recorded lines
  // themselves.
  std::vector<std::wstring>& m_pane = m_paneOutput.shownTexts;
  int32_t m_classes = 0;
};

// The pipe starts with a diameter of 0.2, so the first edit to 0.25 is a real change. The second
// edit types 0.25 again and still has to calculate, so the calculation must not hang on the value
// having changed.
TEST_F(PipesecGridTest, DimensionEditRecalculatesTheWorkedExampleWhenTheSwitchIsOn) {
  Class(L"HP");
  const int32_t pipe = Pipe(L"HP", L"D250", 1, 0.2);
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  EXPECT_EQ(3316, grid.GetColumnSetId());
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(L"D250", grid.QuickGetText(grid.FindColumn(2219), 0));

  // Off: the diameter is stored, nothing is calculated.
  ASSERT_TRUE(Edit(grid, 2220, 0, L"0.25"));
  EXPECT_DOUBLE_EQ(0.25, Value(pipe, L"pedia"));
  EXPECT_EQ(0, Value(pipe, L"pewamng"));

  // The switch belongs to the document's catalogues and is turned on while the grid is already
  // open. The next edit must follow it without the grid being opened again.
  m_doc->Catalogues().SetPipesecAutoCalc(true);
  ASSERT_TRUE(Edit(grid, 2220, 0, L"0.25"));
  // A = πD²/4, P = πD, I = n²v²/R^(4/3) with R = D/4, in per mille.
  EXPECT_NEAR(0.0490874, Value(pipe, L"pewamng"), 1e-7);
  // With D = 0.25, R is 0.0625 and R^(4/3) is 0.0248031; n² is 0.000169. For v = 0.6 this gives
  // 0.000169 · 0.36 / 0.0248031 = 0.00245292, or 2.45292 per mille. Velocity 1.0 gives 6.81365,
  // and 3.0 gives nine times that, 61.32288.
  EXPECT_NEAR(0.7853982, Value(pipe, L"pewpmng"), 1e-7);
  EXPECT_NEAR(2.45292, Value(pipe, L"pestdslantmng"), 1e-5);
  EXPECT_NEAR(6.81365, Value(pipe, L"peminslantmng"), 1e-5);
  EXPECT_NEAR(61.32288, Value(pipe, L"pemaxslantmng"), 1e-5);
  EXPECT_NEAR(0.0490874, Value(pipe, L"pewaktr"), 1e-7);
  // Only the sign of the Kutter slant is checked, not its figure; the exact numbers in this test
  // cover the areas, the perimeter and the Manning slants.
  EXPECT_GT(Value(pipe, L"pestdslantktr"), 0);
  EXPECT_NEAR(61.32288, std::stod(grid.QuickGetText(grid.FindColumn(2247), 0)), 1e-5);  // the row is shown anew
  EXPECT_TRUE(m_pane.empty());

  // A code typed into the code column reaches the record and tells the other grids.
  ASSERT_TRUE(grid.ApplyEditedValue(grid.FindColumn(2219), 0, 1, true, L"D250X", true));
  EXPECT_EQ(L"D250X", Store().GetPipeObjectOriginal(pipe)->GetSubAttribute(L"pename"));
}

// Each case changes one thing against the class of the worked example, which writes the areas and
// slants of both formulas. The expected flags show what that one change switches off.
TEST_F(PipesecGridTest, AutoCalculationFollowsTheClassFlagsAndFormulas) {
  struct Case {
    const char* name;
    Pairs classValues;
    int32_t key;          // the column edited
    double roughness;
    bool manningArea, kutterArea, manningSlant;  // which values are written
    std::wstring pane;    // the start of the message pane's line
  };
  // secvtype 1 leaves the Kutter values only, where the default 3 writes both kinds. Editing
  // column 2221 starts no calculation even with the switch on, while a roughness of 0 starts one
  // that is refused.
  const Case cases[] = {
      {"both flags off", {{L"sewatercale", L"0"}, {L"seslantcale", L"0"}}, 2220, 0.013, false, false, false, L""},
      {"Kutter only, areas only", {{L"secvtype", L"1"}, {L"seslantcale", L"0"}}, 2220, 0.013, false, true, false, L""},
      {"nominal diameter", {}, 2221, 0.013, false, false, false, L""},
      {"roughness 0", {}, 2220, 0.0, false, false, false, L"Pipe section calculation failed (line 2)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one store, so each needs a keyword of its own. m_classes is read before
    // Class raises it, which gives K0, K1, K2 and K3.
    const std::wstring keyword = L"K" + std::to_wstring(m_classes);
    const int32_t section = Class(keyword, 0, c.classValues);
    Pipe(keyword, L"first", 1);
    const int32_t pipe = Pipe(keyword, L"second", 2, 0.2, c.roughness);
    // The classes of earlier cases are still in the store; this makes the grid open on the one
    // just created.
    m_doc->Catalogues().SetCurrentSectionId(section);
    m_doc->Catalogues().SetPipesecAutoCalc(true);
    // Pane lines would otherwise carry over from the case before and spoil both the empty check
    // and the count of 1.
    m_pane.clear();
    CPipesecGrid3 grid(*m_doc);
    Open(grid);
    ASSERT_TRUE(Edit(grid, c.key, 1, L"0.25"));
    EXPECT_EQ(c.manningArea, Value(pipe, L"pewamng") > 0);
    EXPECT_EQ(c.kutterArea, Value(pipe, L"pewaktr") > 0);
    EXPECT_EQ(c.manningSlant, Value(pipe, L"pestdslantmng") > 0);
    if (c.pane.empty()) {
      EXPECT_TRUE(m_pane.empty());
    } else {
      ASSERT_EQ(1u, m_pane.size());
      // A find result of 0 means the line starts with this text; the reason for the failure
      // follows it in the same line.
      EXPECT_EQ(0u, m_pane[0].find(c.pane)) << m_pane[0];
      EXPECT_NE(std::wstring::npos, m_pane[0].find(L"greater than zero")) << m_pane[0];
    }
  }
}

// Guards the link between column and attribute when a column is missing. If the attribute were
// taken from the position, typing into column 3 would overwrite pedia2, which must keep its 0.3,
// and not pethick.
TEST_F(PipesecGridTest, HiddenColumnsLeaveEveryOtherColumnItsOwnAttribute) {
  Class(L"HP");
  const int32_t pipe = Pipe(L"HP", L"D250", 1);
  CPipesecGrid3 grid(*m_doc);
  grid.SetColumnFilter([](int32_t setId, int32_t heading) { return !(setId == 3316 && heading == 2221); });
  Open(grid);
  EXPECT_EQ(-1, grid.FindColumn(2221));
  EXPECT_EQ(3, grid.FindColumn(2222));  // the thickness moved into the nominal diameter's place
  ASSERT_TRUE(Edit(grid, 2222, 0, L"0.035"));
  EXPECT_DOUBLE_EQ(0.035, Value(pipe, L"pethick"));
  EXPECT_DOUBLE_EQ(0.3, Value(pipe, L"pedia2"));
  // Shows the cell again from the record, which turns the stored 0.035 into the column's four
  // decimals.
  grid.UpdateCellValue(3, 0, false);
  EXPECT_EQ(L"0.0350", grid.QuickGetText(3, 0));
}

TEST_F(PipesecGridTest, PastedRowsKeepTheirCodesAndOnlyTheirOwnShapeIsPasted) {
  const int32_t hp = Class(L"HP");
  const int32_t bx = Class(L"BX", 1);
  Pipe(L"HP", L"D200", 1);
  Pipe(L"HP", L"D250", 2);
  Culvert(L"BX", L"B1000", 1);
  CUGFakeClipboard clipboard;
  // The grid opens on the culvert class, so that the first copy takes a culvert row.
  m_doc->Catalogues().SetCurrentSectionId(bx);
  CPipesecGrid3 grid(*m_doc);
  grid.SetClipboard(&clipboard);
  Open(grid);
  // Whole rows highlighted, as a drag over the row headings leaves them.
  const auto highlight = [&grid](long last) {
    // The range runs over every column from row 0 to the given last row. Pasting below relies on
    // whole rows being highlighted, which IsHighlightRow confirms.
    grid.SelectRowAt(0);
    grid.SelectRange(0, 0, grid.GetNumberCols() - 1, last);
  };
  const auto copyAll = [&grid, &highlight] {
    highlight(grid.GetNumberRows() - 1);
    grid.OnEditCopy();
  };
  copyAll();
  // Culvert rows into the pipe class: their ids are no pipes.
  for (CHxSection* section : grid.Data().GetSectionList())
    if (section->id() == hp) grid.SetCurrentClass(section);
  // Changing the class does not by itself bring its rows; they have to be loaded before anything
  // is selected in them.
  grid.LoadRows(true);
  highlight(1);
  ASSERT_TRUE(grid.IsHighlightRow());
  grid.OnEditPaste();
  // Still the two pipes the class had: the culvert row was not pasted.
  EXPECT_EQ(2, grid.GetNumberRows());
  // Pipe rows into their own class: copies at the end with the same codes.
  copyAll();
  highlight(1);
  grid.OnEditPaste();
  ASSERT_EQ(4, grid.GetNumberRows());
  EXPECT_EQ(L"D200", grid.QuickGetText(grid.FindColumn(2219), 2));
  // The copies continue the numbering. Rows 2 and 3 follow the orders 1 and 2, so the last one has
  // order 4.
  EXPECT_EQ(4, grid.RowObject(3)->GetOrder());
  IdList pipes;
  Store().GetPipeIdList(pipes);
  // Counted in the store, not in the grid: two pipes and two copies. The refused paste left no
  // stray record behind.
  EXPECT_EQ(4u, pipes.size());
  // D200 now stands in rows 0 and 2 and D250 in rows 1 and 3, because pasting does not rename. The
  // last box shown names D250.
  grid.CheckSecrecname();
  EXPECT_EQ(L"Section code “D250” is duplicated.", LastBox());
}

// There is no rollback. Row A keeps its results, B with roughness 0 fails, and C is not reached.
// After B's roughness is corrected, a second run over all rows completes C too.
TEST_F(PipesecGridTest, CalcAllRowsStopsAtTheFirstFailureWithItsLine) {
  Class(L"HP");
  const int32_t first = Pipe(L"HP", L"A", 1);
  const int32_t bad = Pipe(L"HP", L"B", 2, 0.3, 0.0);
  const int32_t after = Pipe(L"HP", L"C", 3);
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  std::wstring message;
  EXPECT_FALSE(grid.CalcAllRows(grid.GetCurrentClass(), message));
  EXPECT_EQ(0u, message.find(L"Pipe section calculation failed (line 2).")) << message;
  EXPECT_GT(Value(first, L"pewamng"), 0);
  EXPECT_EQ(0, Value(bad, L"pewamng"));
  EXPECT_EQ(0, Value(after, L"pewamng"));
  // Column 2240 takes the roughness. The automatic calculation has not been switched on here, so
  // the values come from the CalcAllRows call that follows.
  grid.ApplyEditedValue(grid.FindColumn(2240), 1, 1, true, L"0.013", true);
  EXPECT_TRUE(grid.CalcAllRows(grid.GetCurrentClass(), message));
  EXPECT_EQ(L"Pipe section calculations are now complete.", message);
  EXPECT_GT(Value(after, L"pewamng"), 0);
}

// The check has three outcomes: a code twice in one class gives a box naming the code, the same
// code in two classes gives a list of pairs with their classes, and otherwise the box says that
// the check is completed. A new grid is opened after each change to the store.
TEST_F(PipesecGridTest, DuplicateCodesInTheClassOrAcrossClasses) {
  Class(L"HP");
  Class(L"VU");
  Pipe(L"HP", L"D200", 1);
  Pipe(L"HP", L"D250", 2);
  Pipe(L"VU", L"V100", 1);
  {
    CPipesecGrid3 grid(*m_doc);
    Open(grid);
    grid.CheckSecrecname();
    EXPECT_EQ(L"Duplicate section code checks have been completed.", LastBox());
  }
  const int32_t again = Pipe(L"HP", L"D250", 3);
  {
    CPipesecGrid3 grid(*m_doc);
    Open(grid);
    grid.CheckSecrecname();
    EXPECT_EQ(L"Section code “D250” is duplicated.", LastBox());
  }
  // Moving the third pipe to the other class by its key turns the duplicate inside HP into one
  // across HP and VU.
  Store().GetPipeObjectOriginal(again)->WriteSubAttribute(L"pesectionkey", L"VU");
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  grid.CheckSecrecname();
  EXPECT_EQ(L"The following pipe sectional codes are duplicated.\nD250 of [HP] HP name\nD250 of [VU] VU name", LastBox());
  EXPECT_EQ(MsgIcon::Warning, m_ui.shownMessages.back().icon);
  // A third holder pairs with the first again; a code differing in case only is another code.
  Pipe(L"VU", L"D250", 3);
  Pipe(L"VU", L"d250", 4);
  CPipesecGrid3 third(*m_doc);
  Open(third);
  third.CheckSecrecname();
  // Three holders of D250 give two pairs, first with second and first with third, hence four lines
  // with the first holder named twice. The code d250 adds none.
  EXPECT_EQ(L"The following pipe sectional codes are duplicated.\nD250 of [HP] HP name\nD250 of [VU] VU name"
            L"\nD250 of [HP] HP name\nD250 of [VU] VU name",
            LastBox());
}

// The table is built for 2 codes and given 1000, so it has to grow while in use. A new code
// answers -1 and is added; a known one answers the index at which it was first added. Asking in
// reverse shows that growth did not shift the indexes and that a lookup adds nothing.
TEST(FirstCodeTable, AnswersTheFirstHolderPastItsExpectedSize) {
  CFirstCodeTable table(2);
  for (int n = 0; n < 1000; ++n) EXPECT_EQ(-1, table.FirstOrAdd(L"P" + std::to_wstring(n))) << n;
  for (int n = 999; n >= 0; --n) EXPECT_EQ(n, table.FirstOrAdd(L"P" + std::to_wstring(n))) << n;
  EXPECT_EQ(-1, table.FirstOrAdd(L"p0"));
  // P0 and p0 are two codes, so p0 took the next free index, 1000, and the table holds 1001.
  EXPECT_EQ(1000, table.FirstOrAdd(L"p0"));
  EXPECT_EQ(1001u, table.Size());
}

TEST_F(PipesecGridTest, ClassesAddEditAndDelete) {
  const int32_t hp = Class(L"HP");
  Pipe(L"HP", L"D200", 1);
  // The range refers to its class by keyword, not by id, so a keyword change has to reach it as
  // well. The pointer is kept to look at the same record after the edit.
  CSectGroupRec* range = nullptr;
  {
    int32_t id = 0;
    Store().CreateSectGroup(ToPairs({{L"sgname", L"G"}, {L"order", L"1"}}), &id);
    range = Store().CreateSectGroupRec(ToPairs({{L"srsecgroupname", L"G"}, {L"srsectionkey", L"HP"}, {L"order", L"1"}}));
    ASSERT_NE(nullptr, range);
  }
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  // The last class is refused.
  EXPECT_FALSE(grid.DeleteSection(grid.GetCurrentClass()));
  EXPECT_EQ(L"The last pipe type cannot be deleted.", LastBox());
  EXPECT_NE(nullptr, Store().GetSectionObjectOriginal(hp));

  // A culvert class: its columns and one code "<keyword>000".
  m_dialogs.editClass = [](CHxSection& section, bool isNew) {
    EXPECT_TRUE(isNew);
    section.SetSetype(1);
    section.SetSekeyword(L"BX");
    return 1;
  };
  CHxSection* made = grid.AddSection();
  ASSERT_NE(nullptr, made);
  // AddSection makes the new class the current one but creates no code. Loading the rows switches
  // the grid to the culvert columns, and AddFirstRow then gives the empty class its first row.
  grid.LoadRows(true);
  grid.AddFirstRow();
  EXPECT_EQ(3317, grid.GetColumnSetId());
  EXPECT_GE(grid.FindColumn(2257), 0);  // "Top R"
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(L"BX000", grid.QuickGetText(grid.FindColumn(2219), 0));
  IdList boxes;
  Store().GetCboxIdList(boxes);
  ASSERT_EQ(1u, boxes.size());
  // The code must be a culvert record carrying the new class's keyword, since that keyword is what
  // ties it to the class.
  EXPECT_EQ(L"BX", Store().GetCboxObjectOriginal(boxes.front())->GetSubAttribute(L"cbsectionkey"));
  EXPECT_EQ(L"1", Store().GetCboxObjectOriginal(boxes.front())->GetSubAttribute(L"order"));
  // One row: Delete Row is off.
  EXPECT_FALSE(grid.CanProcessRows({0}));

  // A keyword change rewrites the codes' keys and the ranges that name the class.
  grid.SetCurrentClass(grid.Data().GetSectionList().front());
  m_dialogs.editClass = [](CHxSection& section, bool) {
    section.SetSekeyword(L"hp");  // differs only in case: accepted as another keyword
    return 1;
  };
  EXPECT_TRUE(grid.EditSection(grid.GetCurrentClass()));
  EXPECT_EQ(L"hp", Store().GetSectionObjectOriginal(hp)->GetSubAttribute(L"sekeyword"));
  IdList pipes;
  Store().GetPipeIdList(pipes);
  EXPECT_EQ(L"hp", Store().GetPipeObjectOriginal(pipes.front())->GetSubAttribute(L"pesectionkey"));
  EXPECT_EQ(L"hp", range->GetSubAttribute(L"srsectionkey"));

  // With two classes the first goes after the question, with its codes.
  m_ui.messageAnswers.push_back(MsgResult::Ok);
  EXPECT_TRUE(grid.DeleteSection(grid.Data().GetSectionList().front()));
  EXPECT_EQ(nullptr, Store().GetSectionObjectOriginal(hp));
  // The list still holds the ids fetched above. Emptied first, it can only contain what the store
  // reports now.
  pipes.clear();
  Store().GetPipeIdList(pipes);
  EXPECT_TRUE(pipes.empty());
  EXPECT_EQ(1u, grid.Data().GetSectionList().size());
}

// A web refers to its groups by name, in one attribute for the main and one for the sub group.
// Renaming or deleting a group must therefore rewrite the webs that use it, and only the attribute
// that holds the affected name.
TEST_F(PipesecGridTest, RenamedGroupTakesItsWebsAlongAndADeletedOneFallsBack) {
  Class(L"HP");
  Pipe(L"HP", L"D200", 1);
  for (const wchar_t* name : {L"A", L"B"}) {
    Store().CreateSectGroup(ToPairs({{L"sgname", name}, {L"order", L"1"}}), nullptr);
    Store().CreateSectGroupRec(ToPairs({{L"srsecgroupname", name}, {L"srsectionkey", L"HP"}}), nullptr);
  }
  const int32_t web = Net().Web(L"W");
  CWeb* record = Store().GetWebObjectOriginal(web);
  record->WriteSubAttribute(L"wbsecgroupnamemain", L"A");
  record->WriteSubAttribute(L"wbsecgroupnamesub", L"B");
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  // The editor's result is imitated on the list it receives: the name is changed in the group and
  // in every range of it, since ranges carry the group's name too.
  m_dialogs.editGroups = [](CHxSectGroupList& groups, const CHxSectGroup&, const CHxSectGroupRec&) {
    CHxSectGroup* a = groups.front();
    a->SetSgname(L"RENAMED");
    for (CHxSectGroupRec* range : a->GetSectGroupRec()) range->SetSrsecgroupname(L"RENAMED");
    return 1;
  };
  grid.EditSectGroups();
  EXPECT_EQ(L"RENAMED", record->GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"B", record->GetSubAttribute(L"wbsecgroupnamesub"));
  // A second edit works on the stored groups: deleting B sends its webs to the fallback.
  m_dialogs.editGroups = [](CHxSectGroupList& groups, const CHxSectGroup&, const CHxSectGroupRec&) {
    CHxSectGroup* b = groups.back();
    EXPECT_GT(b->GetID(), 0);
    // An id of 0 marks an entry for deletion. The lambda sets it on the ranges and the group but
    // leaves them in the list, so that the grid can see what has to go.
    for (CHxSectGroupRec* range : b->GetSectGroupRec()) range->SetID(0);
    b->SetID(0);
    return 1;
  };
  grid.EditSectGroups();
  // The store answers 0 for a name it does not know, which shows that group B is gone. Its web
  // then gets the name of the one group left, RENAMED.
  EXPECT_EQ(0, Store().GetSectGroupId(L"B"));
  EXPECT_EQ(L"RENAMED", record->GetSubAttribute(L"wbsecgroupnamesub"));
  EXPECT_EQ(1u, grid.Data().GetSecgroupList().size());
}

TEST_F(PipesecGridTest, PercolationGoesIntoTheSelectedRowsOnly) {
  Class(L"HP");
  std::vector<int32_t> ids;
  for (int32_t n = 1; n <= 4; ++n) ids.push_back(Pipe(L"HP", L"P" + std::to_wstring(n), n));
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  // The arguments are first column, first row, last column, last row: rows 1 to 3 are selected in
  // columns 1 and 2. The value still goes into the percolation attribute, whichever columns were
  // selected.
  grid.SelectRange(1, 1, 2, 3);
  ASSERT_TRUE(grid.SetPaneRatioOfSelection(7.3265));
  EXPECT_EQ(0, Value(ids[0], L"pepene"));
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(7.3265, Value(ids[static_cast<std::size_t>(i)], L"pepene"));
  // Afterwards the current cell is in the percolation column, at the first row of the selection.
  EXPECT_EQ(grid.FindColumn(2652), grid.GetCurrentCol());
  EXPECT_EQ(1, grid.GetCurrentRow());
  // Two rows both chosen: Delete Row is off.
  EXPECT_FALSE(grid.CanProcessRows({0, 1, 2, 3}));
  // Rows 2 and 3 would remain, so the class keeps a code and the command stays available.
  EXPECT_TRUE(grid.CanProcessRows({0, 1}));
}

// ---- the manhole catalogue grid

std::vector<std::unique_ptr<CHxManhole>> ManholeRows(const std::vector<std::wstring>& codes) {
  // Ids start at 100, so all these rows count as stored ones, unlike an inserted row with its
  // negative id. The order is the row's place counted from 1: it is taken before the row is added,
  // hence the + 1.
  std::vector<std::unique_ptr<CHxManhole>> rows;
  int32_t id = 100;
  for (const std::wstring& code : codes) {
    auto row = std::make_unique<CHxManhole>();
    row->SetMhcode(code);
    row->SetManHoleObjectID(id++);
    row->SetOrder(static_cast<int32_t>(rows.size()) + 1);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The result is a row counted from 0, or -1 without a duplicate. The first row whose code comes
// again decides, and the next holder is reported. In B, A, A, B this is row 3, although the two A
// stand closer together; in C, A, C, A, C it is row 2, not row 4.
TEST(ManholeDuplicates, FirstPairsLaterRowCaseSensitiveAndEmptyCodesEqual) {
  struct Case {
    std::vector<std::wstring> codes;
    long later;
  };
  const Case cases[] = {
      {{L"A1", L"a1"}, -1},
      {{L"", L"X", L""}, 2},
      {{L"B", L"A", L"A", L"B"}, 3},
      {{L"A", L"B", L"C", L"B", L"A"}, 4},
      {{L"C", L"A", L"C", L"A", L"C"}, 2},
      {{}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.later, FindDuplicateManholeRow(c.codes));
}

// Needs no document or store: the grid owns the rows handed to SetRows, and these are in place
// before the view is attached.
class ManholeGridTest : public ::testing::Test {
 protected:
  ManholeGridTest() : m_uiScope(m_ui) {}
  void Open(CManholeGrid& grid, const std::vector<std::wstring>& codes) {
    grid.SetSettings(&m_settings);
    grid.SetRows(ManholeRows(codes));
    grid.AttachView(&m_view);
  }
  dw::test::CEnglishScope m_english;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope;
  shell::CHxSettings m_settings;
  dw::test::FakeUGView m_view;
};

TEST_F(ManholeGridTest, ColumnsChecksAndEditsOfTheCatalogue) {
  CManholeGrid grid;
  Open(grid, {L"A1", L"", L"a1", L""});
  ASSERT_EQ(32, grid.GetNumberCols());
  EXPECT_EQ(L"Manhole code", grid.QuickGetText(1, -1));
  EXPECT_EQ(L"Maker", grid.QuickGetText(31, -1));
  // A1 and a1 differ, but the two empty codes are equal. The later one is in row 3, and the cursor
  // goes to its code cell.
  grid.CheckDuplicateCodes();
  EXPECT_EQ(L"Manhole code “” is duplicated.", m_ui.shownMessages.back().text);
  EXPECT_EQ(3, grid.GetCurrentRow());
  EXPECT_EQ(1, grid.GetCurrentCol());

  // A number differing by 1e-5 or less is no edit; more is.
  CHxManhole* first = grid.RowData(0);
  const int height = grid.FindColumn(2191);
  // The height is 0, so the difference is 0.000005 and the row stays unedited. The entry is still
  // accepted, so the return value does not tell whether anything was changed.
  ASSERT_TRUE(grid.ApplyEditedValue(height, 0, 1, true, L"0.000005", true));
  EXPECT_FALSE(first->IsEdit());
  ASSERT_TRUE(grid.ApplyEditedValue(height, 0, 1, true, L"1.5", true));
  EXPECT_TRUE(first->IsEdit());
  EXPECT_DOUBLE_EQ(1.5, first->GetMhheight());

  // K into the three selected rows only.
  grid.SelectRange(2, 0, 3, 2);
  ASSERT_TRUE(grid.SetInfiltrationOfSelection(0.5));
  for (long r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(0.5, grid.RowData(r)->get_pene());
  EXPECT_DOUBLE_EQ(0.0, grid.RowData(3)->get_pene());
  EXPECT_EQ(grid.FindColumn(2652), grid.GetCurrentCol());

  // Delete Row is off while every row is chosen.
  EXPECT_FALSE(grid.CanProcessRows({0, 1, 2, 3}));
  // Rows 0 and 3 would remain, which is enough for the command to be available.
  EXPECT_TRUE(grid.CanProcessRows({1, 2}));

  // A new row goes for good when deleted; a stored row only gets id 0.
  grid.GotoCell(1, 3);
  // The cursor is on the last row, 3, and the new row comes after it as row 4.
  grid.OnInsertRow(false);
  ASSERT_EQ(5, grid.GetNumberRows());
  EXPECT_LT(grid.RowData(4)->GetManHoleObjectID(), 0);
  EXPECT_EQ(5u, grid.GetRows().size());
  grid.DeleteRowObject(4);
  EXPECT_EQ(4u, grid.GetRows().size());
  grid.DeleteRowObject(0);
  // The stored row remains in the list, so its length does not tell how many manholes are left;
  // rows with id 0 have to be left out of such a count.
  EXPECT_EQ(4u, grid.GetRows().size());
  EXPECT_EQ(0, grid.GetRows()[0]->GetManHoleObjectID());
}

// Every number column of a pipe size, found from the grid's cells, with the entries of a
// Japanese and a German desktop: each stored whole or refused naming the column, the old value
// kept.
TEST_F(PipesecGridTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  Class(L"HP");
  Pipe(L"HP", L"D250", 1, 0.2);
  CPipesecGrid3 grid(*m_doc);
  Open(grid);
  ASSERT_EQ(1, grid.GetNumberRows());
  // The shared helper knows nothing of this grid and works through these functions: clear the
  // messages, read them, name a column, show a row again. A refusal may come in the pane or in a
  // box, so both are cleared and both are read.
  const dw::test::TypedNumberHost host{[&] {
                                         m_pane.clear();
                                         m_ui.shownMessages.clear();
                                       },
                                       [&] {
                                         std::wstring all;
                                         for (const auto& line : m_pane) all += line + L"\n";
                                         for (const auto& shown : m_ui.shownMessages) all += shown.text + L"\n";
                                         return all;
                                       },
                                       [&grid](int col) { return grid.QuickGetText(col, -1); },
                                       [&grid](long row) {
                                         // Passes no typed text, so each cell is filled from the
                                         // record again. What the helper then reads is the stored
                                         // value and not the text it typed.
                                         for (int col = 0; col < grid.GetNumberCols(); ++col)
                                           grid.ApplyEditedValue(col, row, 0, false, {}, true);
                                       }};
  // The lower limit keeps the test from passing emptily if the search for number columns were to
  // find none.
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, host), 5);
}

}  // namespace
}  // namespace dw::objectgrids::test
