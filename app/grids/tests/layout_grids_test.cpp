// The dialog grids of the layout and output dialogs: the page-layout grid over a drawing page's
// rows (typed values and their refusals, spin buttons, direction, validation, additional
// distances, datum-line fix, rows inserted into and deleted from the page), the auto-layout
// areas, the section-group rows and the digit settings; the number columns of the page-layout
// and digit grids tried with the entries of a Japanese and a German desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "test_support/char_cell_measure.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/profile_area_grid.h"
#include "app/grids/profile_layout_grid.h"
#include "app/grids/sect_group_grid.h"
#include "app/grids/sheetfig_grid.h"
#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "test_support/language_scope.h"

namespace {

// A web of two routes (three and two spans) and a second web, a drawing page over the store and
// the message pane and questions recorded.
class LayoutGridTest : public dw::doc::test::NetworkTest {
 protected:
  LayoutGridTest() : m_uiScope(m_ui), m_outputScope(m_output) {}
  void SetUp() override {
    m_web = Net().Web(L"W1");
    m_r1 = Net().Route(m_web, L"R1", {10, 20, 30});
    m_r2 = Net().Route(m_web, L"R2", {5, 5});
    m_web2 = Net().Web(L"W2");
    m_other = Net().Route(m_web2, L"X9", {7});
    m_page = std::make_unique<CProfileDrawPage>(&Store());
    m_webs = {CKeyValue(std::to_wstring(m_web), L"W1"), CKeyValue(std::to_wstring(m_web2), L"W2")};
  }
  // A layout row of web W1 from R1 span `first` to R2 span `last` of the given length (mm).
  void AddRow(int32_t page, int32_t first, int32_t last, double length) {
    auto row = std::make_unique<CProfileLayoutDat>();
    row->SetOrder(m_page->GetLayoutSize() + 1);
    row->SetPage(page);
    row->SetWebID(static_cast<uint32_t>(m_web));
    row->SetWebName(L"W1");
    row->SetStRouteID(static_cast<uint32_t>(m_r1));
    row->SetStRouteName(L"R1");
    row->SetStMaxSpanNum(3);
    row->SetStSpanNum(first);
    row->SetSTSpanID(static_cast<uint32_t>(Net().Spans(m_r1)[static_cast<std::size_t>(first - 1)]));
    row->SetEndRouteID(static_cast<uint32_t>(m_r2));
    row->SetEndRouteName(L"R2");
    row->SetEndMaxSpanNum(2);
    row->SetEndSpanNum(last);
    row->SetEndSpanID(static_cast<uint32_t>(Net().Spans(m_r2)[static_cast<std::size_t>(last - 1)]));
    row->SetLength(length);
    m_page->AddLayoutDat(std::move(row));
  }
  void Attach(dw::CProfileLayoutGrid& grid) {
    grid.SetSettings(&m_settings);
    grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    grid.SetPage(m_page.get());
    grid.SetWebList(m_webs);
    grid.SetDocument(m_doc.get());
    grid.AttachView(&m_view);
  }
  int Col(const dw::CProfileLayoutGrid& grid, uint32_t heading) { return grid.FindColumn(static_cast<int>(heading)); }
  std::wstring LastMessage() const { return m_output.shownTexts.empty() ? L"" : m_output.shownTexts.back(); }

  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope;
  dw::CScriptedMessageOutput m_output;
  dw::CMessageOutputScope m_outputScope;
  dw::shell::CHxSettings m_settings;
  dw::test::FakeUGView m_view;
  std::unique_ptr<CProfileDrawPage> m_page;
  dw::KeyValueArray m_webs;
  int32_t m_web = 0, m_r1 = 0, m_r2 = 0, m_web2 = 0, m_other = 0;
};

TEST_F(LayoutGridTest, TypedPageAndSpansAreRefusedOutOfRangeWhileSpinButtonsWrap) {
  AddRow(1, 3, 2, 400);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  ASSERT_EQ(1, grid.GetNumberRows());
  const CProfileLayoutDat& row = *m_page->GetLayoutDat(0);
  EXPECT_EQ(L"Page", grid.QuickGetText(Col(grid, dw::IDS_LG_PAGE), -1));
  EXPECT_EQ(L"W1", grid.QuickGetText(Col(grid, dw::IDS_LG_WEB_NAME), 0));

  const int page = Col(grid, dw::IDS_LG_PAGE), first = Col(grid, dw::IDS_LG_FIRST_SPAN);
  const int last = Col(grid, dw::IDS_LG_LAST_SPAN);
  EXPECT_FALSE(grid.ApplyEditedValue(page, 0, 1, true, L"0", true));
  EXPECT_EQ(L"Enter a page number greater than 0.", LastMessage());
  EXPECT_EQ(1, row.GetPage());
  EXPECT_TRUE(grid.ApplyEditedValue(page, 0, 1, true, L"4", true));
  EXPECT_EQ(4, row.GetPage());

  // Typed into the spin cell: the range is checked; only the buttons wrap.
  EXPECT_FALSE(grid.ApplyEditedValue(first, 0, 1, true, L"4", true));
  EXPECT_EQ(L"Enter First span in the range of 1 to 3.", LastMessage());
  EXPECT_FALSE(grid.ApplyEditedValue(last, 0, 1, true, L"0", true));
  EXPECT_EQ(L"Enter Last span in the range of 1 to 2.", LastMessage());
  EXPECT_EQ(3, row.GetStSpanNum());
  EXPECT_TRUE(grid.OnCellTypeNotify(0, first, 0, dw::UGCT_SPINBUTTONUP, 0));
  EXPECT_EQ(1, row.GetStSpanNum());
  EXPECT_EQ(static_cast<uint32_t>(Net().Spans(m_r1)[0]), row.GetSTSpanID());
  EXPECT_TRUE(grid.OnCellTypeNotify(0, first, 0, dw::UGCT_SPINBUTTONDOWN, 0));
  EXPECT_EQ(3, row.GetStSpanNum());
  EXPECT_TRUE(grid.ApplyEditedValue(first, 0, 1, true, L"2", true));
  EXPECT_EQ(static_cast<uint32_t>(Net().Spans(m_r1)[1]), row.GetSTSpanID());
  EXPECT_EQ(L"2", grid.QuickGetText(first, 0));

  // The datum-line height spins without bounds and becomes fixed.
  const int dl = Col(grid, dw::IDS_LG_DL_HEIGHT);
  EXPECT_TRUE(grid.ApplyEditedValue(dl, 0, 1, true, L"-3", true));
  EXPECT_TRUE(grid.OnCellTypeNotify(0, dl, 0, dw::UGCT_SPINBUTTONDOWN, 0));
  EXPECT_DOUBLE_EQ(-4, row.GetDlhi());
  EXPECT_TRUE(row.IsDlFix());

  // A negative start position is refused; a good one moves the end position.
  auto* edited = m_page->GetLayoutDat(0);
  edited->SetLength(400);
  const int start = Col(grid, dw::IDS_LG_START_POS);
  EXPECT_FALSE(grid.ApplyEditedValue(start, 0, 1, true, L"-1", true));
  EXPECT_EQ(L"Enter a value greater than 0 for the start position.", LastMessage());
  EXPECT_TRUE(grid.ApplyEditedValue(start, 0, 1, true, L"25", true));
  EXPECT_DOUBLE_EQ(425, row.GetEndPosition());
}

// What the grid tells (the process's message output and its questions); the row shown again
// from its record.
dw::test::TypedNumberHost LayoutTypedNumberHost(dw::CHxGrid& grid, dw::CScriptedMessageOutput& out,
                                            dw::CScriptedUserInterface* ui = nullptr) {
  return {[&out, ui] {
            out.shownTexts.clear();
            if (ui != nullptr) ui->shownMessages.clear();
          },
          [&out, ui] {
            std::wstring all;
            for (const auto& text : out.shownTexts) all += text + L"\n";
            if (ui != nullptr)
              for (const auto& shown : ui->shownMessages) all += shown.text + L"\n";
            return all;
          },
          [&grid](int col) { return grid.QuickGetText(col, -1); }, [&grid](long row) { grid.ShowRowFromObject(row); }};
}

TEST_F(LayoutGridTest, EveryNumberColumnOfThePageLayoutStoresOrRefusesATypedEntryWhole) {
  AddRow(1, 3, 2, 400);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, LayoutTypedNumberHost(grid, m_output, &m_ui), true), 6);
}

TEST_F(LayoutGridTest, RoutesDirectionAndWebChangesKeepTheRowConsistent) {
  AddRow(1, 1, 2, 400);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  const CProfileLayoutDat& row = *m_page->GetLayoutDat(0);
  // A direction change swaps the first and last route and span.
  EXPECT_TRUE(grid.SetCellListIndex(Col(grid, dw::IDS_LG_DIRECTION), 0, 1, true));
  EXPECT_EQ(L"R2", row.GetStRouteName());
  EXPECT_EQ(2, row.GetStSpanNum());
  EXPECT_EQ(static_cast<uint32_t>(Net().Spans(m_r2)[1]), row.GetSTSpanID());
  EXPECT_EQ(L"R1", row.GetEndRouteName());
  EXPECT_EQ(1, row.GetEndSpanNum());
  EXPECT_EQ(L"R2", grid.QuickGetText(Col(grid, dw::IDS_LG_FIRST_ROUTE), 0));

  // A typed route of the web starts at the drawing direction's end; one of another web is
  // refused before it reaches the row.
  const int firstRoute = Col(grid, dw::IDS_LG_FIRST_ROUTE);
  EXPECT_TRUE(grid.ApplyEditedValue(firstRoute, 0, 1, true, L"R1", true));
  EXPECT_EQ(3, row.GetStSpanNum());  // lower to upper: the last span
  EXPECT_FALSE(grid.ApplyEditedValue(firstRoute, 0, 1, true, L"X9", true));
  EXPECT_EQ(L"The starting route number does not exist in the web. (X9)", LastMessage());
  EXPECT_EQ(L"R1", row.GetStRouteName());
  // What an input method commits names the route whose number reads the same, stored plain.
  for (const wchar_t* typed : {L"Ｒ２", L"R２"}) {
    EXPECT_TRUE(grid.ApplyEditedValue(firstRoute, 0, 1, true, typed, true)) << typed;
    EXPECT_EQ(L"R2", row.GetStRouteName());
    EXPECT_EQ(static_cast<uint32_t>(m_r2), row.GetStRouteID());
    EXPECT_TRUE(grid.ApplyEditedValue(firstRoute, 0, 1, true, L"R1", true));
  }
  EXPECT_FALSE(grid.ApplyEditedValue(firstRoute, 0, 1, true, L"Ｒ３", true));
  EXPECT_EQ(L"The starting route number does not exist in the web. (Ｒ３)", LastMessage());
  EXPECT_EQ(L"R1", row.GetStRouteName());

  // Another web resets the row to the template, keeping order and page.
  CProfileLayoutDat templ;
  templ.SetAddDist(12.5);
  grid.SetTemplateRow(templ);
  EXPECT_TRUE(grid.SetCellListIndex(Col(grid, dw::IDS_LG_WEB_NAME), 0, 1, true));
  EXPECT_EQ(static_cast<uint32_t>(m_web2), row.GetWebID());
  EXPECT_EQ(L"", row.GetStRouteName());
  EXPECT_DOUBLE_EQ(12.5, row.GetAddDist());
  EXPECT_EQ(1, row.GetOrder());
  EXPECT_EQ(1, row.GetPage());
  EXPECT_EQ(L"W2", grid.QuickGetText(Col(grid, dw::IDS_LG_WEB_NAME), 0));
}

TEST_F(LayoutGridTest, ValidationStopsAtTheFirstBadRowWithItsMessageAndCell) {
  struct Case {
    const char* name;
    void (*spoil)(CProfileLayoutDat&, int32_t otherSpan);
    std::wstring message;
    uint32_t heading;
  };
  const Case cases[] = {
      {"fine", [](CProfileLayoutDat&, int32_t) {}, L"", 0},
      {"page 0 from the data", [](CProfileLayoutDat& r, int32_t) { r.SetPage(0); }, L"The page number cannot be 0.",
       dw::IDS_LG_PAGE},
      {"unknown first route", [](CProfileLayoutDat& r, int32_t) { r.SetSTSpanID(static_cast<uint32_t>(-1)); },
       L"The starting route number does not exist in the web.", dw::IDS_LG_FIRST_ROUTE},
      {"last span of another web", [](CProfileLayoutDat& r, int32_t other) { r.SetEndSpanID(static_cast<uint32_t>(other)); },
       L"The ending route number does not exist in the web.", dw::IDS_LG_LAST_ROUTE},
  };
  for (const Case& c : cases) {
    m_page->SetLayoutDat({});
    AddRow(1, 1, 1, 100);
    AddRow(2, 2, 2, 100);
    c.spoil(*m_page->GetLayoutDat(1), Net().Spans(m_other)[0]);
    dw::CProfileLayoutGrid grid;
    Attach(grid);
    std::wstring message;
    EXPECT_EQ(c.heading == 0, grid.ValidateRows(&message)) << c.name;
    EXPECT_EQ(c.message, message) << c.name;
    if (c.heading != 0) {
      EXPECT_EQ(1, grid.GetCurrentRow()) << c.name;
      EXPECT_EQ(Col(grid, c.heading), grid.GetCurrentCol()) << c.name;
    }
  }
  m_page->SetLayoutDat({});
  dw::CProfileLayoutGrid empty;
  Attach(empty);
  EXPECT_TRUE(empty.ValidateRows(nullptr));
}

TEST_F(LayoutGridTest, AdditionalDistancesFollowTheLengthsAtTheFormatScale) {
  Store().CreateDrawformdat(dw::CAttributeMap());
  Store().GetDrawformdatObjectOriginal(Store().GetCurrentObjectId())->WriteSubAttribute(L"dfdxacale", L"500");
  AddRow(1, 1, 1, 400);
  AddRow(2, 1, 1, 300);
  AddRow(3, 1, 1, 999);
  m_page->GetLayoutDat(2)->SetAddDist(77);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  std::vector<int32_t> shownModes;
  int32_t answer = 0;
  grid.SetAddDistanceDialog([&](int32_t& mode) {
    shownModes.push_back(mode);
    mode = answer;
    return true;
  });
  const int add = Col(grid, dw::IDS_LG_ADD_DIST);
  grid.SelectRange(add, 0, add, 2);
  grid.EditAdditionalDistance(&Store());
  EXPECT_DOUBLE_EQ(0, m_page->GetLayoutDat(0)->GetAddDist());
  EXPECT_DOUBLE_EQ(200, m_page->GetLayoutDat(1)->GetAddDist());
  EXPECT_DOUBLE_EQ(350, m_page->GetLayoutDat(2)->GetAddDist());
  EXPECT_EQ(L"350.0000", grid.QuickGetText(add, 2));
  EXPECT_TRUE(grid.IsModified());

  // One row selected asks whether to take all rows: No changes nothing; subtraction is kept.
  answer = 1;
  grid.ClearSelections();
  grid.SelectRange(add, 1, add, 1);
  m_ui.messageAnswers = {dw::MsgResult::No};
  grid.EditAdditionalDistance(&Store());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Do you want to calculate the additional distance for all rows?", m_ui.shownMessages[0].text);
  EXPECT_DOUBLE_EQ(350, m_page->GetLayoutDat(2)->GetAddDist());
  m_ui.messageAnswers = {dw::MsgResult::Yes};
  grid.EditAdditionalDistance(&Store());
  EXPECT_EQ((std::vector<int32_t>{0, 0, 1}), shownModes);
  EXPECT_DOUBLE_EQ(-200, m_page->GetLayoutDat(1)->GetAddDist());
  EXPECT_DOUBLE_EQ(-350, m_page->GetLayoutDat(2)->GetAddDist());
}

TEST_F(LayoutGridTest, AdditionalDistanceWithoutAFormatScaleChangesNothing) {
  AddRow(1, 1, 1, 400);
  AddRow(2, 1, 1, 300);
  m_page->GetLayoutDat(1)->SetAddDist(5);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  grid.SetAddDistanceDialog([](int32_t&) { return true; });
  const int add = Col(grid, dw::IDS_LG_ADD_DIST);
  grid.SelectRange(add, 0, add, 1);
  grid.EditAdditionalDistance(&Store());
  EXPECT_DOUBLE_EQ(5, m_page->GetLayoutDat(1)->GetAddDist());
  EXPECT_FALSE(grid.IsModified());
}

TEST_F(LayoutGridTest, DatumLineFixFollowsTheSelectionAndAMixedOneKeepsItsState) {
  AddRow(1, 1, 1, 100);
  AddRow(1, 1, 1, 100);
  AddRow(1, 1, 1, 100);
  m_page->GetLayoutDat(0)->SetDlFixFlg(true);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  const int dl = Col(grid, dw::IDS_LG_DL_HEIGHT);
  dw::HxCmdState state;
  grid.SelectRange(dl, 0, dl, 0);  // all fixed: checked, the action unfixes
  grid.OnUpdateFix(&state);
  EXPECT_TRUE(state.enabled);
  EXPECT_TRUE(state.checked);
  EXPECT_EQ(L"Fixing Datum line elevation\tF10", state.text);
  grid.ClearSelections();
  grid.SelectRange(dl, 0, dl, 1);  // mixed: as before
  grid.OnUpdateFix(&state);
  EXPECT_TRUE(state.checked);
  EXPECT_FALSE(grid.IsFixActionFix());
  grid.OnFix();
  EXPECT_FALSE(m_page->GetLayoutDat(0)->IsDlFix());
  EXPECT_FALSE(m_page->GetLayoutDat(1)->IsDlFix());
  grid.ClearSelections();
  grid.SelectRange(dl, 1, dl, 2);  // none fixed: unchecked, the action fixes
  grid.OnUpdateFix(&state);
  EXPECT_FALSE(state.checked);
  // The context menu's Fix item, as the dialog routes it to the grid.
  bool fixOffered = false;
  for (const dw::UGMenuItem& item : grid.GetPopupMenu())
    for (const dw::UGMenuItem& sub : item.items.empty() ? std::vector<dw::UGMenuItem>{item} : item.items)
      fixOffered |= sub.id == 32784;
  EXPECT_TRUE(fixOffered);
  EXPECT_TRUE(grid.RouteCommand(32784, nullptr));
  EXPECT_TRUE(m_page->GetLayoutDat(2)->IsDlFix());
  EXPECT_TRUE(grid.IsModified());
}

TEST_F(LayoutGridTest, RowsAreInsertedIntoAndDeletedFromThePageAndARefusalKeepsGridAndPageInStep) {
  AddRow(1, 1, 1, 100);
  AddRow(2, 2, 2, 200);
  AddRow(3, 3, 2, 300);
  dw::CProfileLayoutGrid grid;
  Attach(grid);
  m_settings.m_bMasterMode = true;
  // Deleting the middle row takes it out of the page and lowers the orders below it.
  grid.GotoCell(1, 1);
  grid.SelectRange(1, 1, 1, 1);
  grid.OnDeleteRow();
  ASSERT_EQ(2, m_page->GetLayoutSize());
  EXPECT_EQ(2, grid.GetNumberRows());
  EXPECT_DOUBLE_EQ(300, m_page->GetLayoutDat(1)->GetLength());
  EXPECT_EQ(2, m_page->GetLayoutDat(1)->GetOrder());

  // A row whose order does not name it in the page: the page refuses, 2409 is shown and
  // neither the grid nor any order changes.
  m_page->GetLayoutDat(1)->SetOrder(7);
  grid.ClearSelections();
  grid.GotoCell(1, 1);
  grid.SelectRange(1, 1, 1, 1);
  grid.OnDeleteRow();
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Deletion of longitudinal layout data failed.", m_ui.shownMessages[0].text);
  EXPECT_EQ(dw::MsgIcon::Error, m_ui.shownMessages[0].icon);
  EXPECT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(2, m_page->GetLayoutSize());
  EXPECT_EQ(1, m_page->GetLayoutDat(0)->GetOrder());
  EXPECT_EQ(7, m_page->GetLayoutDat(1)->GetOrder());
  m_page->GetLayoutDat(1)->SetOrder(2);

  // A row inserted above the first takes its order, web and page and stands at its index.
  grid.ClearSelections();
  grid.GotoCell(1, 0);
  grid.OnInsertRow(true);
  ASSERT_EQ(3, m_page->GetLayoutSize());
  EXPECT_EQ(m_page->GetLayoutDat(0), grid.RowData(0));
  EXPECT_EQ(1, m_page->GetLayoutDat(0)->GetOrder());
  EXPECT_EQ(2, m_page->GetLayoutDat(1)->GetOrder());
  EXPECT_EQ(static_cast<uint32_t>(m_web), m_page->GetLayoutDat(0)->GetWebID());
  EXPECT_EQ(1, m_page->GetLayoutDat(0)->GetPage());
}

// The web names' drop list belongs to its column: a page of many rows over many webs holds it
// once, and every row still opens it, takes a choice from it and copies the name it shows.
TEST_F(LayoutGridTest, TheWebListIsHeldOnceWhateverTheRows) {
  for (int i = 0; i < 300; ++i) m_webs.push_back(CKeyValue(std::to_wstring(100000 + i), L"Web " + std::to_wstring(i)));
  std::vector<std::wstring> names;
  for (const CKeyValue& web : m_webs) names.push_back(web.GetValueRef());
  std::size_t listBytes = 0;
  for (const std::wstring& name : names) listBytes += (name.size() + 1) * sizeof(wchar_t);
  const auto heldWith = [&](int rows) {
    m_page = std::make_unique<CProfileDrawPage>(&Store());
    for (int r = 0; r < rows; ++r) AddRow(r + 1, 1, 2, 100);
    dw::CProfileLayoutGrid grid;
    Attach(grid);
    EXPECT_EQ(rows, grid.GetNumberRows());
    return grid.HeldLabelBytes();
  };
  const std::size_t one = heldWith(1);
  EXPECT_GE(one, listBytes);  // the web list and the two short fixed lists
  EXPECT_LT(one, listBytes + 1000);
  EXPECT_EQ(one, heldWith(250));

  dw::CProfileLayoutGrid grid;
  Attach(grid);
  const int webCol = Col(grid, dw::IDS_LG_WEB_NAME);
  const long last = grid.GetNumberRows() - 1;
  ASSERT_TRUE(grid.OpenDropList(webCol, last));
  EXPECT_EQ(names, m_view.dropList);
  EXPECT_EQ(0, m_view.dropListCurrent);  // the row's web, W1
  EXPECT_TRUE(grid.ChooseDropListEntry(webCol, last, 1));
  EXPECT_EQ(static_cast<uint32_t>(m_web2), grid.RowData(last)->GetWebID());
  EXPECT_EQ(static_cast<uint32_t>(m_web), grid.RowData(last - 1)->GetWebID());
  EXPECT_EQ(L"W2", grid.QuickGetText(webCol, last));
  EXPECT_EQ(L"W1", grid.QuickGetText(webCol, last - 1));
  grid.SelectRange(webCol, last - 1, webCol, last);
  EXPECT_EQ(L"W1\nW2\n", grid.CopySelectedText());
  EXPECT_EQ(one, grid.HeldLabelBytes());
}

// ---- auto-layout areas

class ProfileAreaGridTest : public LayoutGridTest {
 protected:
  void Attach(dw::CProfileAreaGrid& grid) {
    grid.SetSettings(&m_settings);
    grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    grid.SetWebList(m_webs);
    grid.SetDocument(m_doc.get());
    grid.SetTemplateArea(CHxProfileArea());
    std::vector<CHxProfileArea*> rows;
    for (auto& area : m_areas) rows.push_back(area.get());
    grid.SetRows(rows);
    grid.AttachView(&m_view);
  }
  CHxProfileArea& Area(int32_t id, int32_t order) {
    m_areas.push_back(std::make_unique<CHxProfileArea>());
    m_areas.back()->SetID(id);
    m_areas.back()->SetOrder(order);
    m_areas.back()->SetPareawebid(m_web);
    return *m_areas.back();
  }
  std::vector<std::unique_ptr<CHxProfileArea>> m_areas;
};

TEST_F(ProfileAreaGridTest, RouteRangesAreValidatedAtTheFailingCell) {
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    std::wstring message;
    uint32_t heading;
  };
  const Case cases[] = {
      {L"", L"", L"", 0},
      {L"R1", L"R2", L"", 0},
      {L"", L"R2", dw::LoadLayoutGridString(dw::IDS_LG_ONLY_UPPER), dw::IDS_LG_LOWER_ROUTE},
      {L"X9", L"", L"The range start route number does not exist in the web.", dw::IDS_LG_LOWER_ROUTE},
      {L"R1", L"X9", L"The range end route number does not exist in the web.", dw::IDS_LG_UPPER_ROUTE},
  };
  for (const Case& c : cases) {
    m_areas.clear();
    // The first row lays out the other web: the second row's routes are checked on their own.
    Area(5, 1).SetPareawebid(m_web2);
    Area(6, 2);
    dw::CProfileAreaGrid grid;
    Attach(grid);
    const int lower = grid.FindColumn(dw::IDS_LG_LOWER_ROUTE), upper = grid.FindColumn(dw::IDS_LG_UPPER_ROUTE);
    EXPECT_TRUE(grid.ApplyEditedValue(lower, 1, 1, true, c.lower, true));
    EXPECT_TRUE(grid.ApplyEditedValue(upper, 1, 1, true, c.upper, true));
    std::wstring message;
    EXPECT_EQ(c.heading == 0, grid.ValidateRows(&message)) << c.lower << L"-" << c.upper;
    EXPECT_EQ(c.message, message);
    if (c.heading != 0) {
      EXPECT_EQ(grid.FindColumn(static_cast<int>(c.heading)), grid.GetCurrentCol());
      EXPECT_EQ(1, grid.GetCurrentRow());
    }
  }
  // A route of another web is kept as -1; changing the web clears both routes.
  const CHxProfileArea& row = *m_areas[1];
  EXPECT_EQ(-1, row.GetPareaendrouteid());
  EXPECT_EQ(L"X9", row.GetPareaendroute());
  dw::CProfileAreaGrid grid;
  Attach(grid);
  EXPECT_TRUE(grid.SetCellListIndex(grid.FindColumn(dw::IDS_LG_WEB_NAME), 1, 1, true));
  EXPECT_EQ(m_web2, row.GetPareawebid());
  EXPECT_EQ(0, row.GetPareastrouteid());
  EXPECT_EQ(0, row.GetPareaendrouteid());
  EXPECT_EQ(L"", row.GetPareaendroute());
  EXPECT_EQ(6, row.GetID());
  EXPECT_EQ(L"W2", grid.QuickGetText(grid.FindColumn(dw::IDS_LG_WEB_NAME), 1));
}

// The automatic layout's range typed through an input method: full-width and mixed numbers name
// the route whose number reads the same and are kept plain; a number naming no route is kept for
// the validation to refuse, naming the column's fault.
TEST_F(ProfileAreaGridTest, RouteRangesTypedFullWidthNameTheirRoutes) {
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    const wchar_t* keptLower;
    const wchar_t* keptUpper;
    bool valid;
  };
  const Case cases[] = {
      {L"R1", L"R2", L"R1", L"R2", true},       {L"Ｒ１", L"Ｒ２", L"R1", L"R2", true},
      {L"R１", L"Ｒ2", L"R1", L"R2", true},       {L"Ｒ１", L"Ｒ３", L"R1", L"R3", false},
      {L"ｒ１", L"", L"r1", L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.lower) + L"-" + c.upper));
    m_areas.clear();
    Area(6, 1);
    dw::CProfileAreaGrid grid;
    Attach(grid);
    const int lower = grid.FindColumn(dw::IDS_LG_LOWER_ROUTE), upper = grid.FindColumn(dw::IDS_LG_UPPER_ROUTE);
    EXPECT_TRUE(grid.ApplyEditedValue(lower, 0, 1, true, c.lower, true));
    EXPECT_TRUE(grid.ApplyEditedValue(upper, 0, 1, true, c.upper, true));
    const CHxProfileArea& row = *m_areas[0];
    EXPECT_EQ(c.keptLower, row.GetPareastroute());
    EXPECT_EQ(c.keptUpper, row.GetPareaendroute());
    std::wstring message;
    EXPECT_EQ(c.valid, grid.ValidateRows(&message)) << testing::PrintToString(message);
    if (c.valid) {
      EXPECT_EQ(m_r1, row.GetPareastrouteid());
      EXPECT_EQ(m_r2, row.GetPareaendrouteid());
    }
  }
}

// A web laid out twice (a row added for a web that a stored area already covers) is refused at
// the second row's web, naming the web and both rows; another web or a stretch of its own passes.
TEST_F(ProfileAreaGridTest, AWebListedTwiceIsRefusedAtTheSecondRow) {
  Area(5, 1);
  dw::CProfileAreaGrid grid;
  Attach(grid);
  grid.GotoCell(1, 0);
  grid.AddObjectRow(true, 1);  // Add: the web of the row above, the whole of it
  ASSERT_EQ(2, grid.GetNumberRows());
  std::wstring message;
  EXPECT_FALSE(grid.ValidateRows(&message));
  EXPECT_EQ(L"Row 2 names the web \"W1\" again, over the stretch of row 1: each route would be laid out twice. Change the "
            L"route numbers of one of the rows or delete it.",
            message);
  EXPECT_EQ(grid.FindColumn(dw::IDS_LG_WEB_NAME), grid.GetCurrentCol());
  EXPECT_EQ(1, grid.GetCurrentRow());
  // Bounded to stretches of their own, the two rows pass; so does the other web.
  const int lower = grid.FindColumn(dw::IDS_LG_LOWER_ROUTE);
  EXPECT_TRUE(grid.ApplyEditedValue(lower, 0, 1, true, L"R1", true));
  EXPECT_FALSE(grid.ValidateRows(&message));  // the second row still takes the web whole
  EXPECT_TRUE(grid.ApplyEditedValue(lower, 1, 1, true, L"R2", true));
  EXPECT_TRUE(grid.ValidateRows(&message)) << message;
  EXPECT_TRUE(grid.SetCellListIndex(grid.FindColumn(dw::IDS_LG_WEB_NAME), 1, 1, true));
  EXPECT_TRUE(grid.ValidateRows(&message)) << message;
}

// The auto layout's rows, one a web of a city, hold the web list once.
TEST_F(ProfileAreaGridTest, TheWebListIsHeldOnceWhateverTheRows) {
  for (int i = 0; i < 300; ++i) m_webs.push_back(CKeyValue(std::to_wstring(100000 + i), L"Web " + std::to_wstring(i)));
  std::size_t listBytes = 0;
  for (const CKeyValue& web : m_webs) listBytes += (web.GetValueRef().size() + 1) * sizeof(wchar_t);
  std::size_t held[2] = {};
  for (const int rows : {1, 250}) {
    m_areas.clear();
    for (int r = 0; r < rows; ++r) Area(r + 1, r + 1);
    dw::CProfileAreaGrid grid;
    Attach(grid);
    ASSERT_EQ(rows, grid.GetNumberRows());
    held[rows == 1 ? 0 : 1] = grid.HeldLabelBytes();
    const int webCol = grid.FindColumn(dw::IDS_LG_WEB_NAME);
    EXPECT_TRUE(grid.ChooseDropListEntry(webCol, rows - 1, 1));
    EXPECT_EQ(m_web2, m_areas.back()->GetPareawebid());
    EXPECT_EQ(L"W2", grid.QuickGetText(webCol, rows - 1));
    if (rows > 1) EXPECT_EQ(L"W1", grid.QuickGetText(webCol, 0));
  }
  EXPECT_GE(held[0], listBytes);
  EXPECT_LT(held[0], listBytes + 1000);
  EXPECT_EQ(held[0], held[1]);
}

TEST_F(ProfileAreaGridTest, DeletedStoredAreasStayNegatedAndNewOnesGo) {
  Area(5, 1);
  Area(6, 2);
  m_settings.m_bMasterMode = true;
  {
    dw::CProfileAreaGrid grid;
    Attach(grid);
    // Inserted above the second row: its order and web; appended: the row count.
    grid.GotoCell(1, 1);
    grid.OnInsertRow(true);
    ASSERT_EQ(3u, grid.GetRows().size());
    const CHxProfileArea* inserted = grid.GetRows().back();
    EXPECT_EQ(2, inserted->GetOrder());
    EXPECT_EQ(m_web, inserted->GetPareawebid());
    EXPECT_EQ(0, inserted->GetID());
    EXPECT_EQ(3, m_areas[1]->GetOrder());
    // Deleting the stored first area and the new one.
    grid.SelectRange(1, 0, 1, 1);
    grid.OnDeleteRow();
    EXPECT_EQ(1, grid.GetNumberRows());
    ASSERT_EQ(2u, grid.GetRows().size());
    EXPECT_EQ(-5, m_areas[0]->GetID());
    EXPECT_EQ(m_areas[1].get(), grid.GetRows()[1]);
    EXPECT_EQ(1, m_areas[1]->GetOrder());
    // A row added at the end of a cancelled dialog is freed with the grid (the sanitizer's leak
    // check would see it otherwise).
    grid.AddObjectRow(true, 1);
    EXPECT_EQ(2, grid.GetRows().back()->GetOrder());
  }
}

// ---- section groups

TEST(SectGroupGridTest, RemovedRowsStayHiddenAcrossGroupSwitchesAndTheLastRowStays) {
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  settings.m_bMasterMode = true;
  std::vector<std::unique_ptr<CHxSectGroupRec>> stored;
  CHxSectGroup a, b;
  a.SetSgname(L"A");
  b.SetSgname(L"B");
  for (int i = 1; i <= 3; ++i) {
    stored.push_back(std::make_unique<CHxSectGroupRec>());
    stored.back()->SetID(10 + i);
    stored.back()->SetOrder(i);
    stored.back()->SetSrsectionkey(L"K" + std::to_wstring(i));
    (i < 3 ? a : b).GetSectGroupRec().push_back(stored.back().get());
  }
  CHxSectGroupRec templ;
  templ.SetSrstsecname(L"S0");
  dw::CSectGroupGrid2 grid;
  grid.SetSettings(&settings);
  grid.SetGroup(&a);
  grid.SetTemplateRec(templ);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(L"Pipe code", grid.QuickGetText(1, -1));

  // A new row takes the group's name and the template's values, and a fresh negative id.
  grid.AddObjectRow(true, 1);
  ASSERT_EQ(3u, a.GetSectGroupRec().size());
  const CHxSectGroupRec* made = a.GetSectGroupRec().back();
  EXPECT_EQ(L"A", made->GetSrsecgroupname());
  EXPECT_EQ(L"S0", made->GetSrstsecname());
  EXPECT_EQ(-1, made->GetID());
  EXPECT_EQ(3, made->GetOrder());
  EXPECT_TRUE(grid.ApplyEditedValue(1, 2, 1, true, L"K9", true));
  EXPECT_EQ(L"K9", made->GetSrsectionkey());

  // The stored first row is removed (kept with id 0), then the groups switch back and forth.
  grid.GotoCell(1, 0);
  grid.SelectRange(1, 0, 1, 0);
  grid.OnDeleteRow();
  EXPECT_EQ(0, stored[0]->GetID());
  grid.LoadRows(&b);
  EXPECT_EQ(1, grid.GetNumberRows());
  grid.LoadRows(&a);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(L"K2", grid.QuickGetText(1, 0));
  EXPECT_EQ(L"K9", grid.QuickGetText(1, 1));

  // Two rows of two, or the last row of a group, cannot be removed.
  grid.ClearSelections();
  grid.SelectRange(1, 0, 1, 1);
  dw::HxCmdState state;
  grid.OnUpdateDeleteRow(&state);
  EXPECT_FALSE(state.enabled);
  grid.LoadRows(&b);
  grid.ClearSelections();
  grid.SelectRange(1, 0, 1, 0);
  grid.OnUpdateDeleteRow(&state);
  EXPECT_FALSE(state.enabled);
  grid.LoadRows(&a);
  grid.ClearSelections();
  grid.SelectRange(1, 1, 1, 1);
  grid.OnUpdateDeleteRow(&state);
  EXPECT_TRUE(state.enabled);
  // Removing the new row frees it and takes it out of the group's list.
  grid.OnDeleteRow();
  EXPECT_EQ(2u, a.GetSectGroupRec().size());
}

// The section group grid adds rows with Add Row and inserts them with the Ins key; it offers no
// Insert Row in its menu and Enter in the last row moves nowhere instead of appending a row.
TEST(SectGroupGridTest, RowsComeFromAddRowAndInsNeverFromEnterOrInsertRow) {
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  settings.m_bMasterMode = true;
  std::vector<std::unique_ptr<CHxSectGroupRec>> stored;
  CHxSectGroup group;
  group.SetSgname(L"A");
  for (int i = 1; i <= 2; ++i) {
    stored.push_back(std::make_unique<CHxSectGroupRec>());
    stored.back()->SetID(10 + i);
    stored.back()->SetOrder(i);
    stored.back()->SetSrsectionkey(L"K" + std::to_wstring(i));
    group.GetSectGroupRec().push_back(stored.back().get());
  }
  CHxSectGroupRec templ;
  dw::CSectGroupGrid2 grid;
  grid.SetSettings(&settings);
  grid.SetGroup(&group);
  grid.SetTemplateRec(templ);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(2, grid.GetNumberRows());

  // The menu's commands: Insert Row (32861, below the current row) is not there; the Ins key's
  // insertion at the cursor (33345) is.
  std::function<void(const std::vector<dw::UGMenuItem>&, std::vector<int>&)> ids =
      [&](const std::vector<dw::UGMenuItem>& items, std::vector<int>& out) {
        for (const dw::UGMenuItem& item : items) {
          if (item.id != 0) out.push_back(item.id);
          ids(item.items, out);
        }
      };
  std::vector<int> menu;
  ids(grid.GetPopupMenu(), menu);
  const auto offered = [&](int id) { return std::find(menu.begin(), menu.end(), id) != menu.end(); };
  EXPECT_FALSE(offered(32861)) << ::testing::PrintToString(menu);
  EXPECT_TRUE(offered(33345)) << ::testing::PrintToString(menu);

  grid.GetEditClass()->SetCursorDir(dw::UG_EDIT_DOWN);
  grid.GotoCell(1, 1);
  grid.CharDown(L'\r');
  EXPECT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(2u, group.GetSectGroupRec().size());

  grid.GotoCell(1, 0);
  grid.OnInsertRow(true);  // Ins: a new row at the cursor, taking its order
  ASSERT_EQ(3, grid.GetNumberRows());
  EXPECT_EQ(3u, group.GetSectGroupRec().size());
  EXPECT_EQ(1, group.GetSectGroupRec().back()->GetOrder());
}

// ---- digits

TEST(SheetfigGridTest, DigitsWrapOnTheButtonsAndATypedValueOutOfRangeIsRefused) {
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput output;
  dw::CMessageOutputScope outputScope(output);
  dw::shell::CHxSettings settings;
  settings.m_bMasterMode = true;
  std::vector<CHxCmnFig> figs(2);
  figs[0].SetContents(L"Velocity");
  figs[0].SetFig(10);
  figs[1].SetContents(L"Area");
  figs[1].SetFig(0);
  dw::CSheetfigGrid grid;
  grid.SetSettings(&settings);
  grid.SetFigs(figs);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  // Sorted by item text.
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(L"Area", grid.QuickGetText(0, 0));
  const auto& shown = grid.GetFigs();
  const int digits = grid.FindColumn(dw::IDS_LG_DIGITS);
  EXPECT_TRUE(grid.OnCellTypeNotify(0, digits, 1, dw::UGCT_SPINBUTTONUP, 0));
  EXPECT_EQ(0, shown[0].GetFig());
  EXPECT_TRUE(grid.OnCellTypeNotify(0, digits, 0, dw::UGCT_SPINBUTTONDOWN, 0));
  EXPECT_EQ(10, shown[1].GetFig());
  EXPECT_FALSE(grid.ApplyEditedValue(digits, 0, 1, true, L"11", true));
  ASSERT_FALSE(output.shownTexts.empty());
  EXPECT_EQ(L"Enter Number of digits in the range of 0 to 10.", output.shownTexts.back());
  EXPECT_EQ(1, output.beeps);
  EXPECT_TRUE(grid.ApplyEditedValue(digits, 0, 1, true, L"10", true));
  EXPECT_EQ(L"10", grid.QuickGetText(digits, 0));
  EXPECT_TRUE(grid.SetCellListIndex(grid.FindColumn(dw::IDS_LG_ROUNDING), 0, 2, true));
  EXPECT_EQ(2, shown[1].GetStoe());
  // A fixed list: no row commands.
  dw::HxCmdState state;
  grid.SelectRange(1, 0, 1, 0);
  grid.OnUpdateDeleteRow(&state);
  EXPECT_FALSE(state.enabled);
  grid.OnUpdateInsertRow(&state);
  EXPECT_FALSE(state.enabled);
  EXPECT_FALSE(grid.CanAddRow());
}

TEST(SheetfigGridTest, TheDigitsStoreOrRefuseATypedEntryWhole) {
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput output;
  dw::CMessageOutputScope outputScope(output);
  dw::shell::CHxSettings settings;
  settings.m_bMasterMode = true;
  std::vector<CHxCmnFig> figs(1);
  figs[0].SetContents(L"Velocity");
  figs[0].SetFig(3);
  dw::CSheetfigGrid grid;
  grid.SetSettings(&settings);
  grid.SetFigs(figs);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, LayoutTypedNumberHost(grid, output), true), 1);
}

}  // namespace
