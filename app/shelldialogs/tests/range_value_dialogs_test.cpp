// The range-value editor as windows over a document with one web of three spans: the group
// grid's numbering, refusals, new and deleted groups; the range grid on a working copy (edits,
// Add, the last range of a span kept, the start-before-end check on OK, Cancel carrying nothing
// back); Range Data through the program's windows reaching the store; screenshots.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/document/doc_layouts.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/rangevalues/range_value_dialogs.h"
#include "app/rangevalues/range_data_windows.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"
#include "widgets/tests/gui_harness.h"

// Drives the group grid, the range grid opened from it and the store behind them, on one route
// with spans of 10, 20 and 30 m. A typical test writes texts to the store, collects them into
// m_groups, lets a modal dialog edit those groups from a driver callback, and then compares the
// groups in memory or, once they are applied, the store. The test applies the groups itself,
// except where it goes through the document's own range data command. One test works the range
// grid without a window, and one takes screenshots of dialogs that are not modal.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::FormatW;
using dw::IdList;
using dw::KeyValueArray;
using dw::test::ClickId;
using dw::test::ModalDriver;
using dw::test::Pump;

// The language and the dialog environment are set through free functions and outlast a test, so
// SetUp and TearDown must stay paired. The three span lengths come back in the expected strings:
// 0-10, 0-20 and 0-30 are full-length ranges.
class RangeValueWindows : public dw::doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // The first callback captures this, so TearDown has to replace the environment before the
    // fixture is destroyed; otherwise the callback would refer to a dead object.
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"A", {10, 20, 30});
    m_doc->SetCurWebId(m_web);
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
    m_groups.Clear();
  }
  // n counts from 0, while the expected strings number the spans from 1: Span(2) is the 30 m span,
  // which StoredTexts prints as s3.
  int32_t Span(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n)]; }
  // Each text gets order 1 and mode 1. The group number is passed as a string like the other
  // attributes, so a test can store "0" and see the group numbered later.
  void Text(int n, const wchar_t* group, const wchar_t* number, const wchar_t* start, const wchar_t* end,
            const wchar_t* text) {
    Store().CreateDrawbelttx(m_web, KeyValueArray{CKeyValue(L"order", L"1"),
                                                  CKeyValue(L"dbtspanid", FormatW(L"%d", Span(n))),
                                                  CKeyValue(L"dbtgrname", group), CKeyValue(L"dbttxnum", number),
                                                  CKeyValue(L"dbtstdist", start), CKeyValue(L"dbtenddist", end),
                                                  CKeyValue(L"dbtmode", L"1"), CKeyValue(L"dbttext", text)});
  }
  // "name number state" of every group of the map, and its texts' "start-end mode text".
  std::vector<std::wstring> Groups() const {
    std::vector<std::wstring> rows;
    for (const auto& group : m_groups) {
      // The wording follows the mode without a blank, so a range reads like 0-10/1Sheet pile.
      // Logically deleted texts are left out, but a group marked deleted is still listed, with its
      // state.
      std::wstring row = group->GetName() + FormatW(L" %d %d:", group->GetNumber(), group->GetState());
      for (const CHxDrawbelttx* t : group->GetHxDrawbelttxPtrArray())
        if (!t->IsLogicalDelete())
          row += FormatW(L" %g-%g/%d", t->GetDbtstdist(), t->GetDbtenddist(), t->GetDbtmode()) + t->GetDbttext();
      rows.push_back(row);
    }
    return rows;
  }

  // Every text of the web in the store as "group number span mode text", sorted.
  std::vector<std::wstring> StoredTexts() {
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    std::vector<std::wstring> rows;
    for (const int32_t id : ids) {
      const CDrawbelttx* t = Store().GetDrawbelttxObjectOriginal(id);
      // The search stops at 3, so a text on none of the route's spans prints as s4 and Span is not
      // asked for a fourth element.
      int span = 0;
      while (span < 3 && Span(span) != t->GetSubAttributeInt(L"dbtspanid", 0)) ++span;
      // The format ends in a blank, so a text without wording gives a row such as "Walls 1 s2 1 ";
      // the expected lists carry that blank too.
      rows.push_back(t->GetSubAttribute(L"dbtgrname") +
                     FormatW(L" %d s%d %d ", t->GetSubAttributeInt(L"dbttxnum", 0), span + 1,
                             t->GetSubAttributeInt(L"dbtmode", 0)) +
                     t->GetSubAttribute(L"dbttext"));
    }
    // Sorted, so the expected lists do not depend on the order in which the store hands out ids.
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  std::wstring m_root;
  int32_t m_web = 0;
  int32_t m_route = 0;
  CDrawbelttxGroupList m_groups;
  dw::CScriptedUserInterface m_ui;
  // Each scope is declared after the object it is given, so it is destroyed first and does not
  // outlive it.
  dw::CUserInterfaceScope m_uiScope{m_ui};
  dw::CScriptedMessageOutput m_out;
  dw::CMessageOutputScope m_outScope{m_out};
};

// Column 0 holds the number and column 1 the name. Walls is stored first but with number 0, so it
// comes after Shoring (4) and shows as 5. The edits below address Shoring as row 0 and Walls as
// row 1 and depend on this order.
TEST_F(RangeValueWindows, GroupGridNumbersRefusesAndAddsAndDeletesGroups) {
  Text(0, L"Walls", L"0", L"0", L"10", L"");
  Text(0, L"Shoring", L"4", L"0", L"10", L"");
  m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
  CDrawbelttxGrnameDlg dialog(*m_doc, Store(), m_web, m_groups, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<std::wstring> opening;
  std::vector<bool> accepted;
  std::vector<std::wstring> refusals;
  const int result = dw::test::RunModal<CDrawbelttxGrnameDlg>(dialog, [&](CDrawbelttxGrnameDlg* d) {
    CKukanGrnameGrid& grid = d->Grid();
    for (long row = 0; row < grid.GetNumberRows(); ++row) opening.push_back(grid.RowGroup(row)->GetName());
    // Row 0 "Shoring" (4), row 1 "Walls" (numbered 5).
    const std::tuple<int, long, const wchar_t*> typed[] = {
        {0, 1, L"-1"}, {0, 1, L"4"}, {1, 1, L""}, {1, 1, L"Shoring"}, {1, 1, L"Retaining"}, {0, 0, L"7"}};
    // The order of the tries matters, as the last two are accepted and change the grid: Walls
    // becomes Retaining and Shoring becomes 7. The second try needs Shoring to hold 4 still, or it
    // would be no duplicate.
    for (const auto& [col, row, text] : typed) {
      accepted.push_back(grid.ApplyEditedValue(col, row, 1, true, text, true));
      if (!accepted.back()) refusals.push_back(grid.GetRefusalText());
    }
    std::vector<std::wstring> offered;
    // askName supplies the new group's name and receives the names already in use. Walls is not
    // among them, because its rename was accepted just above.
    grid.askName = [&](const std::vector<std::wstring>& taken) {
      offered = taken;
      return std::wstring(L"Timbering");
    };
    // The new row is the third, and 3 is free beside 7 and 5, so Timbering gets number 3.
    grid.AddRow();
    EXPECT_EQ((std::vector<std::wstring>{L"Retaining", L"Shoring"}), offered);  // in the order read
    grid.askName = [](const std::vector<std::wstring>&) { return std::wstring(); };
    grid.AddRow();  // cancelled: no row
    EXPECT_EQ(3, grid.GetNumberRows());
    grid.GotoCell(0, 0);
    grid.SelectRowAt(0);
    // The group stays in the map with its three ranges and only its state turns to 3, which is why
    // Groups() still lists the texts.
    grid.OnDeleteRow();  // "Shoring": stored, so marked deleted
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ((std::vector<std::wstring>{L"Shoring", L"Walls"}), opening);
  EXPECT_EQ((std::vector<bool>{false, false, false, false, true, true}), accepted);
  EXPECT_EQ((std::vector<std::wstring>{
                L"Enter a value greater than or equal to zero.",
                L"The Item number entered is a duplicate. Please enter a Item number that does not duplicate other Item number.",
                L"Please enter a configuration name.",
                L"The Setting name entered is a duplicate. Please enter a Setting name that does not duplicate other Setting name."}),
            refusals);
  // Each refusal is also shown through the message output, in the same order and with one beep;
  // the two accepted values add neither.
  EXPECT_EQ(refusals, m_out.shownTexts);
  EXPECT_EQ(4, m_out.beeps);
  // States: 3 deleted, 2 changed, 1 new with one full-span text per span, not drawn.
  EXPECT_EQ((std::vector<std::wstring>{L"Retaining 5 2: 0-10/1 0-20/1 0-30/1", L"Shoring 7 3: 0-10/1 0-20/1 0-30/1",
                                       L"Timbering 3 1: 0-10/1 0-20/1 0-30/1"}),
            Groups());
}

// The loop cancels first and accepts second on the same m_groups. The order matters: the second
// pass starts from the group as stored, so an edit leaking out of the cancelled pass would upset
// it. The outer group dialog ends with OK in both passes; only the range dialog is cancelled.
TEST_F(RangeValueWindows, RangeGridEditsAWorkingCopyThatOnlyOkCarriesBack) {
  Text(0, L"Walls", L"1", L"0", L"10", L"Sheet pile");
  m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
  CDrawbelttxContainer& group = *m_groups.Find(L"Walls");
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // m_ui lives as long as the test, so the first pass's message would otherwise be counted in
    // the second.
    m_ui.shownMessages.clear();
    CDrawbelttxGrnameDlg dialog(*m_doc, Store(), m_web, m_groups, nullptr);
    dialog.SetStoreOnCancel(false);
    std::vector<std::wstring> routeAndSpans;
    bool lastOfItsSpanDeletable = true;
    bool stayedOpen = false;
    std::pair<int, long> badCell;
    dw::test::RunModal<CDrawbelttxGrnameDlg>(dialog, [&](CDrawbelttxGrnameDlg* d) {
      // The driver must exist before OnEdit is called: OnEdit opens the range dialog modally, and
      // control comes back only after the callback has closed it.
      ModalDriver<CDbtxListDlg> ranges([&](CDbtxListDlg* r) {
        CDbtxGrid& grid = r->Grid();
        for (long row = 0; row < grid.GetNumberRows(); ++row)
          routeAndSpans.push_back(grid.QuickGetText(CDbtxGrid::kRoute, row) + L"-" +
                                  grid.QuickGetText(CDbtxGrid::kSpan, row));
        // Row 1 is the range of span 2. Its start goes from 0 to 2.5, its mode to 0, and the fix
        // flag then adds 10, so it reads 2.5-20/10Caisson after OK.
        grid.ApplyEditedValue(CDbtxGrid::kStart, 1, 1, true, L"2.5", true);
        grid.ApplyEditedValue(CDbtxGrid::kText, 1, 1, true, L"Caisson", true);
        grid.ApplyEditedValue(CDbtxGrid::kMode, 1, 1, false, L"0", true);
        grid.ApplyEditedValue(CDbtxGrid::kFix, 1, 1, true, L"1", true);
        grid.GotoCell(CDbtxGrid::kStart, 0);
        grid.SelectRowAt(0);
        lastOfItsSpanDeletable = grid.CanDeleteSelectedRows();
        // The current cell is in row 0, yet the new range continues the last row. It becomes row
        // 3, and as its start is not before its end, the first OK is refused.
        grid.AddRow();  // a copy of the last row's range: from its end (30) to the span's end
        ClickId(r, wxID_OK);
        Pump();
        // An accepted OK would have ended the modal state by now, so a dialog that is still modal
        // shows the refusal. The current cell has also moved to the offending start.
        stayedOpen = r->IsModal();
        badCell = {grid.GetCurrentCol(), grid.GetCurrentRow()};
        // With a start of 12 the range passes the check, so the next click decides only whether
        // the edits are carried back or dropped.
        grid.ApplyEditedValue(CDbtxGrid::kStart, 3, 1, true, L"12", true);
        ClickId(r, ok ? wxID_OK : wxID_CANCEL);
      });
      d->OnEdit();
      ClickId(d, wxID_OK);
    });
    EXPECT_EQ((std::vector<std::wstring>{L"A-1", L"A-2", L"A-3"}), routeAndSpans);
    EXPECT_FALSE(lastOfItsSpanDeletable);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ((std::pair<int, long>{CDbtxGrid::kStart, 3}), badCell);  // the added range, 30 to 30
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(L"Input value is invalid.", m_ui.shownMessages[0].text);
    if (!ok) {
      EXPECT_EQ(std::vector<std::wstring>{L"Walls 1 0: 0-10/1Sheet pile 0-20/1 0-30/1"}, Groups());
      continue;
    }
    // The group's state stays 0 although its ranges changed. A range edit therefore shows in the
    // texts and not in the state of the group.
    EXPECT_EQ(std::vector<std::wstring>{L"Walls 1 0: 0-10/1Sheet pile 2.5-20/10Caisson 0-30/1 12-30/0"}, Groups());
    const CHxDrawbelttx* added = group.GetHxDrawbelttxPtrArray().back();
    EXPECT_TRUE(added->IsNew());
    EXPECT_EQ(Span(2), added->GetDbtspanid());
    // Three ranges stood in the group before it, so the added one is fourth in order.
    EXPECT_EQ(4, added->GetOrder());
  }
}

// A name freed in the same edit, by deleting its group or renaming it, may name a new group: the
// groups are held by identity, so the old group's texts are deleted or renamed and the new
// group's are created beside them.
TEST_F(RangeValueWindows, GroupNamesFreedByADeletionOrARenameServeNewGroups) {
  // stored lists the whole content of the web after the groups are applied. The wording Sheet pile
  // marks the old Walls: it must vanish with the deletion, move to Retaining with the rename, and
  // in neither case turn up under the new Walls.
  struct Case {
    const char* what;
    bool rename;
    std::vector<std::wstring> stored;
  };
  const Case cases[] = {
      // The new group's row number 2 is Shoring's: it takes the next free number.
      {"deleted", false,
       {L"Shoring 2 s1 1 ", L"Shoring 2 s2 1 ", L"Shoring 2 s3 1 ", L"Walls 3 s1 1 ", L"Walls 3 s2 1 ",
        L"Walls 3 s3 1 "}},
      {"renamed", true,
       {L"Retaining 1 s1 1 Sheet pile", L"Retaining 1 s2 1 ", L"Retaining 1 s3 1 ", L"Shoring 2 s1 1 ",
        L"Shoring 2 s2 1 ", L"Shoring 2 s3 1 ", L"Walls 3 s1 1 ", L"Walls 3 s2 1 ", L"Walls 3 s3 1 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one store and one m_groups, so the texts applied by the previous case are
    // deleted and the groups collected afresh.
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    for (const int32_t id : ids) Store().DeleteDrawbelttxObject(id);
    Text(0, L"Walls", L"1", L"0", L"10", L"Sheet pile");
    Text(0, L"Shoring", L"2", L"0", L"10", L"");
    m_groups.Clear();
    m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
    CDrawbelttxGrnameDlg dialog(*m_doc, Store(), m_web, m_groups, nullptr);
    dialog.SetStoreOnCancel(false);
    dw::test::RunModal<CDrawbelttxGrnameDlg>(dialog, [&](CDrawbelttxGrnameDlg* d) {
      CKukanGrnameGrid& grid = d->Grid();
      // The edits below address row 0, so Walls, which has the lower number, must be there.
      ASSERT_EQ(L"Walls", grid.RowGroup(0)->GetName());
      if (c.rename) {
        EXPECT_TRUE(grid.ApplyEditedValue(1, 0, 1, true, L"Retaining", true));
      } else {
        grid.GotoCell(0, 0);
        grid.SelectRowAt(0);
        grid.OnDeleteRow();
      }
      grid.askName = [](const std::vector<std::wstring>&) { return std::wstring(L"Walls"); };
      // After the deletion the new row is the second, and its number 2 is taken by Shoring; after
      // the rename it is the third. The new Walls gets number 3 either way.
      grid.AddRow();
      ClickId(d, wxID_OK);
    });
    // The old group is still held beside the new one even when deleted, so old Walls, Shoring and
    // new Walls make three.
    EXPECT_EQ(3u, m_groups.size());
    m_doc->Layouts().ApplyDrawbelttxContainers(m_groups);
    EXPECT_EQ(c.stored, StoredTexts());
  }
}

// A group added in this edit and then renamed or renumbered is stored under what the grid shows
// at OK; one deleted again leaves nothing in the store.
TEST_F(RangeValueWindows, AGroupAddedThenEditedIsStoredAsShownAtOk) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, const wchar_t*>> typed;  // on the added row
    bool deleteAfter;
    std::vector<std::wstring> stored;
  };
  // Only span 1 has a text in the store at first, but applying the groups leaves one on each span,
  // so even the unedited Walls has three rows.
  const std::vector<std::wstring> walls{L"Walls 1 s1 1 Sheet pile", L"Walls 1 s2 1 ", L"Walls 1 s3 1 "};
  // StoredTexts returns sorted rows, so a case's own rows are joined with those of Walls and
  // sorted the same way.
  auto with = [&](std::vector<std::wstring> rows) {
    rows.insert(rows.end(), walls.begin(), walls.end());
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  const Case cases[] = {
      {"renamed", {{1, L"Bracing"}}, false, with({L"Bracing 2 s1 1 ", L"Bracing 2 s2 1 ", L"Bracing 2 s3 1 "})},
      {"renumbered", {{0, L"9"}}, false, with({L"Timbering 9 s1 1 ", L"Timbering 9 s2 1 ", L"Timbering 9 s3 1 "})},
      {"renamed and renumbered", {{1, L"Bracing"}, {0, L"9"}}, false,
       with({L"Bracing 9 s1 1 ", L"Bracing 9 s2 1 ", L"Bracing 9 s3 1 "})},
      {"renamed, then deleted", {{1, L"Bracing"}}, true, walls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    for (const int32_t id : ids) Store().DeleteDrawbelttxObject(id);
    Text(0, L"Walls", L"1", L"0", L"10", L"Sheet pile");
    m_groups.Clear();
    m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
    CDrawbelttxGrnameDlg dialog(*m_doc, Store(), m_web, m_groups, nullptr);
    dialog.SetStoreOnCancel(false);
    dw::test::RunModal<CDrawbelttxGrnameDlg>(dialog, [&](CDrawbelttxGrnameDlg* d) {
      CKukanGrnameGrid& grid = d->Grid();
      grid.askName = [](const std::vector<std::wstring>&) { return std::wstring(L"Timbering"); };
      grid.AddRow();
      ASSERT_EQ(2, grid.GetNumberRows());
      // The edits go to row 1 by index, so the new group must be there. As the second row it
      // starts with number 2, which stays when a case types only a name.
      ASSERT_EQ(L"Timbering", grid.RowGroup(1)->GetName());
      for (const auto& [col, text] : c.typed) EXPECT_TRUE(grid.ApplyEditedValue(col, 1, 1, true, text, true));
      // The group being deleted exists only in this edit, so the expected rows are those of Walls
      // alone.
      if (c.deleteAfter) {
        grid.GotoCell(0, 1);
        grid.SelectRowAt(1);
        grid.OnDeleteRow();
      }
      ClickId(d, wxID_OK);
    });
    m_doc->Layouts().ApplyDrawbelttxContainers(m_groups);
    EXPECT_EQ(c.stored, StoredTexts());
  }
}

// The range grid without a window: the Delete Row check over a selection, pasted distances, and
// the fix flag.
TEST_F(RangeValueWindows, RangeGridKeepsARangeOnEverySpanAndRefusesPastedStartsOffTheSpan) {
  Text(0, L"Walls", L"1", L"0", L"10", L"");
  m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
  CDrawbelttxContainer& group = *m_groups.Find(L"Walls");
  // Declared before the grid, so it outlives the grid that is given its address.
  dw::test::FakeUGView view;
  CDbtxGrid grid(Store(), group);
  grid.AttachView(&view);
  ASSERT_EQ(3, grid.GetNumberRows());
  grid.GotoCell(CDbtxGrid::kStart, 2);
  grid.AddRow();  // continues the last range (span 3): 30 to 30, drawn, no text
  ASSERT_EQ(4, grid.GetNumberRows());
  const CHxDrawbelttx* added = grid.RowRange(3);
  EXPECT_EQ(Span(2), added->GetDbtspanid());
  EXPECT_EQ(0, added->GetDbtmode());
  EXPECT_EQ(L"", added->GetDbttext());
  // Rows 0-2 are spans 1-3, row 3 a second range of span 3.
  const std::pair<std::vector<long>, bool> selections[] = {
      {{0}, false}, {{2}, true}, {{3}, true}, {{2, 3}, false}, {{0, 3}, false}, {{3, 3}, true}, {{}, false}};
  // A deletion is allowed when each span it touches keeps a range. Rows 2 and 3 can go singly but
  // not together, and {0, 3} fails because of row 0. {3, 3} passes, so a row named twice counts
  // once; an empty selection is refused.
  for (const auto& [rows, allowed] : selections) {
    SCOPED_TRACE(::testing::PrintToString(rows));
    EXPECT_EQ(allowed, grid.CanProcessRows(rows));
  }
  // Pasted starts must lie before the span's end (span 1 is 10 m long); typed ones are taken.
  dw::CUGFakeClipboard clipboard;
  grid.SetClipboard(&clipboard);
  const std::pair<const wchar_t*, double> pasted[] = {{L"10", 0}, {L"12", 0}, {L"9.99", 9.99}};
  // 10 is refused because a start must lie below the span's length, and 9.99 is accepted. Each
  // round ends by putting the start back to 0, so a refused paste shows as an unchanged 0.
  for (const auto& [text, start] : pasted) {
    SCOPED_TRACE(text);
    clipboard.SetText(text);
    grid.GotoCell(CDbtxGrid::kStart, 0);
    grid.SelectRange(CDbtxGrid::kStart, 0, CDbtxGrid::kStart, 0);
    grid.OnEditPaste();
    EXPECT_DOUBLE_EQ(start, grid.RowRange(0)->GetDbtstdist());
    grid.RowRange(0)->SetDbtstdist(0);
  }
  // Span 2 is 20 m long and its range ends at 20, yet a typed 25 is stored as it is. A start that
  // is not before its end is caught later, by the OK of the range dialog.
  EXPECT_TRUE(grid.ApplyEditedValue(CDbtxGrid::kStart, 1, 1, true, L"25", true));
  EXPECT_DOUBLE_EQ(25, grid.RowRange(1)->GetDbtstdist());
  // The fix box adds ten to the draw mode and takes it off again.
  std::vector<int32_t> modes;
  // Row 0 has mode 1 from Text, so checking the box gives 1 + 10 = 11 and clearing it brings back
  // 1: the draw mode survives the flag.
  for (const wchar_t* check : {L"1", L"0"}) {
    grid.ApplyEditedValue(CDbtxGrid::kFix, 0, 1, true, check, true);
    modes.push_back(grid.RowRange(0)->GetDbtmode());
  }
  EXPECT_EQ((std::vector<int32_t>{11, 1}), modes);
}

// EditRangeData alone takes the edit from the dialog to the store here: the test neither fills
// m_groups nor applies it, and the web starts without texts.
TEST_F(RangeValueWindows, RangeDataThroughTheProgramsWindowsReachesTheStore) {
  CRangeDataWindows windows;
  m_doc->Layouts().SetRangeDataPorts(&windows);
  {
    ModalDriver<CDrawbelttxGrnameDlg> groups([](CDrawbelttxGrnameDlg* d) {
      d->Grid().askName = [](const std::vector<std::wstring>&) { return std::wstring(L"Walls"); };
      d->Grid().AddRow();
      ClickId(d, wxID_OK);
    });
    // No web is named in this call; SetUp has made m_web the document's current one.
    m_doc->Layouts().EditRangeData();
  }
  // windows is a local of this test, while the document belongs to the base fixture, so the
  // pointer is withdrawn before windows is destroyed.
  m_doc->Layouts().SetRangeDataPorts(nullptr);
  IdList ids;
  Store().GetDrawbelttxIdList(m_web, ids);
  // One new group yields one text per span. It is the first row of an empty grid, hence number 1.
  ASSERT_EQ(3u, ids.size());
  for (const int32_t id : ids) {
    const CDrawbelttx* text = Store().GetDrawbelttxObjectOriginal(id);
    EXPECT_EQ(L"Walls", text->GetSubAttribute(L"dbtgrname"));
    EXPECT_EQ(1, text->GetSubAttributeInt(L"dbttxnum", 0));
  }
}

TEST_F(RangeValueWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  Text(0, L"Walls", L"1", L"0", L"10", L"Sheet pile");
  m_doc->Layouts().CollectDrawbelttxContainers(m_web, m_groups);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialogs are built, and both are built anew in each pass, so their labels come
    // up in the language under test.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    auto* groups = new CDrawbelttxGrnameDlg(*m_doc, Store(), m_web, m_groups, nullptr);
    auto* ranges = new CDbtxListDlg(Store(), *m_groups.Find(L"Walls"), nullptr);
    // Both pointers are cast to the common base because the elements of a braced list in a
    // range-for must have one type.
    for (CDlgParentGrid* dialog : {static_cast<CDlgParentGrid*>(groups), static_cast<CDlgParentGrid*>(ranges)}) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
    }
    Pump(100);
    for (const auto& [window, name] : {std::pair<wxWindow*, std::string>{groups, "range_groups"},
                                       std::pair<wxWindow*, std::string>{ranges, "range_values"}}) {
      EXPECT_FALSE(dw::test::SaveScreenshot(window, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(window)) << name << suffix;
    }
    // wxWidgets deletes a destroyed top-level window later, from its event loop; Pump lets that
    // happen before the next pass.
    groups->Destroy();
    ranges->Destroy();
    Pump();
  }
}

}  // namespace
