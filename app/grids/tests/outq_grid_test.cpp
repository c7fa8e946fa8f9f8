// The outflow view's grid: its two sheets and their settings, typed values and refusals, the
// pipe reference, the leader strings from the settings file's macros, pasted rows, and the
// rows of a route that goes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/document/tests/network_fixture.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/outq_grid.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_route.h"
#include "base/files/path_text.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

// Each test starts with one web holding route 1 with two spans, and a settings file of its own.
// Records are added to the store first and Open then builds a grid over them, so a test can call
// Open again to see the same store through a new grid with other settings.
class OutqGridTest : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_doc->SetCurWebId(m_web);
    m_route = Net().Route(m_web, L"1", {10, 20});
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "outq_grid");
    m_ini = m_folder / "hxsys.ini";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a grid is given its path. The four macro texts all differ, so the leader string a
    // grid writes tells which section it was read from.
    std::ofstream(m_ini) << "[OutqNotesEx0]\nOutqMacro=FIXED-0\n[OutqNotesEx1]\nOutqMacro=FIXED-1\n"
                            "[AreaoutqNotesEx0]\nOutqMacro=AREA-0\n[AreaoutqNotesEx1]\nOutqMacro=AREA-1\n";
  }
  // Puts an outflow for sheet 0 straight into the store on route 1, at span number 1, without
  // telling a grid. The tests call it before Open, so the row is there when the grid is set up.
  CAreaOutq* AreaOutflow(int32_t order) {
    CAreaOutq* record = Add<CAreaOutq>(Store(), Net().Next(), static_cast<uint32_t>(m_route));
    record->WriteSubAttributeInt(L"order", order);
    record->WriteSubAttributeInt(L"aospannum", 1);
    return record;
  }
  // The counterpart for sheet 1. Its span attributes start with "oq" where those of the area
  // record start with "ao".
  COutq* FixedOutflow(int32_t order) {
    COutq* record = Add<COutq>(Store(), Net().Next(), static_cast<uint32_t>(m_route));
    record->WriteSubAttributeInt(L"order", order);
    record->WriteSubAttributeInt(L"oqspannum", 1);
    return record;
  }
  // Settings go in before the view is attached. A second call destroys the previous grid but
  // leaves the store alone, so records made through the old grid show up in the new one.
  void Open(const shell::CHxSettings* settings = nullptr) {
    m_grid = std::make_unique<COutqGrid>(*m_doc, m_web, TextFromPath(m_ini));
    m_grid->SetSettings(settings);
    m_grid->AttachView(&m_view);
  }

  dw::test::CEnglishScope m_english;
  dw::CScriptedMessageOutput m_out;
  // Declared after m_out because members are destroyed in reverse order: the scope ends while the
  // output it refers to still exists.
  dw::CMessageOutputScope m_outScope{m_out};
  dw::test::FakeUGView m_view;
  // Declared after m_view, so the grid is destroyed before the view it is attached to.
  std::unique_ptr<COutqGrid> m_grid;
  int32_t m_web = 0, m_route = 0;
  fs::path m_folder, m_ini;
};

// The disposal type decides the columns and settings id of the regional sheet only: type 1 gives
// households and 3243, type 0 gives area and 3237. Sheet 1 has 2607 for both. The type is written
// before Open, so each pass sets up its grid from it.
TEST_F(OutqGridTest, AgriculturalWebsCountHouseholds) {
  for (const int32_t type : {0, 1}) {
    Store().GetWebObjectOriginal(m_web)->SetDisposalType(type);
    Open();
    EXPECT_EQ(type, m_grid->GetDisposalType());
    EXPECT_EQ(type == 1 ? 3243 : 3237, COutqGrid::GridSettingsId(0, m_grid->GetDisposalType()));
    EXPECT_EQ(2607, COutqGrid::GridSettingsId(1, type));
    m_grid->OnTabSelected(0);
    EXPECT_EQ(type == 1, m_grid->FindColumn(0, IDS_DG_HOUSEHOLDS) >= 0);
    EXPECT_EQ(type != 1, m_grid->FindColumn(0, IDS_DG_AREA) >= 0);
    EXPECT_EQ(L"Regional outflow", m_grid->GetTabLabel(0));
    EXPECT_EQ(L"Fixed Outflow", m_grid->GetTabLabel(1));
  }
}

TEST_F(OutqGridTest, TypedValuesAndTheirRefusals) {
  FixedOutflow(5);
  FixedOutflow(2);
  Open();
  m_grid->OnTabSelected(1);
  ASSERT_EQ(2, m_grid->GetNumberRows());
  EXPECT_EQ(L"1", m_grid->GetRowRecord(0)->GetSubAttribute(L"order"));  // renumbered 1, 2 at setup
  EXPECT_EQ(L"2", m_grid->GetRowRecord(1)->GetSubAttribute(L"order"));
  const int route = m_grid->FindColumn(1, IDS_DG_LEAK_ROUTE);
  struct Case {
    const wchar_t* text;
    std::wstring message;
  };
  // The message repeats the number exactly as typed, so full-width digits stay full-width in it.
  // The output is cleared for each case because the whole list is compared, which also catches a
  // second message.
  for (const Case& c : {Case{L"", L"Enter the route number."},
                        Case{L"77", L"The specified route number ( 77 ) does not exist."},
                        Case{L"７７", L"The specified route number ( ７７ ) does not exist."}}) {
    m_out.shownTexts.clear();
    EXPECT_FALSE(m_grid->SetCellText(route, 0, c.text, true));
    EXPECT_EQ(std::vector<std::wstring>{c.message}, m_out.shownTexts);
  }
  // After three refusals the record still names its first route.
  EXPECT_EQ(static_cast<uint32_t>(m_route), static_cast<COutq*>(m_grid->GetRowRecord(0))->GetRouteId());
  // A route typed full-width names the route whose number reads the same.
  const int32_t twelve = Net().Route(m_web, L"12", {5});
  m_out.shownTexts.clear();
  // Route 12 was added after the grid was opened, so the entry has to be looked up among the
  // routes as they are now, not as they were at setup.
  EXPECT_TRUE(m_grid->SetCellText(route, 0, L"１２", true));
  EXPECT_TRUE(m_out.shownTexts.empty());
  EXPECT_EQ(static_cast<uint32_t>(twelve), static_cast<COutq*>(m_grid->GetRowRecord(0))->GetRouteId());
  // Back to route 1, which has the two spans that the span number checks below count on; route 12
  // has only one.
  EXPECT_TRUE(m_grid->SetCellText(route, 0, L"1", true));

  const int reference = m_grid->FindColumn(1, IDS_DG_PIPE_REFERENCE);
  // The list index and the stored flag run opposite ways: index 0 stores 1 and index 1 stores 0.
  EXPECT_TRUE(m_grid->SetCellListIndex(reference, 0, 0, true));
  EXPECT_EQ(L"1", m_grid->GetRowRecord(0)->GetSubAttribute(L"oqsecdefflg"));
  EXPECT_TRUE(m_grid->SetCellListIndex(reference, 0, 1, true));
  EXPECT_EQ(L"0", m_grid->GetRowRecord(0)->GetSubAttribute(L"oqsecdefflg"));

  // A span number the route does not have: the span id becomes 0.
  EXPECT_TRUE(m_grid->SetCellInt(m_grid->FindColumn(1, IDS_DG_LEAK_SPAN), 0, 9, true));
  // The typed number is kept even though no span matches it; only the id shows that the reference
  // is unresolved.
  EXPECT_EQ(L"9", m_grid->GetRowRecord(0)->GetSubAttribute(L"oqspannum"));
  EXPECT_EQ(L"0", m_grid->GetRowRecord(0)->GetSubAttribute(L"oqspanid"));
  EXPECT_TRUE(m_grid->SetCellInt(m_grid->FindColumn(1, IDS_DG_LEAK_SPAN), 0, 2, true));
  // Span numbers count from 1, so number 2 is element 1 of the route's span list.
  EXPECT_EQ(std::to_wstring(Net().Spans(m_route)[1]), m_grid->GetRowRecord(0)->GetSubAttribute(L"oqspanid"));
}

// The empty sheet's row takes a route number first: the outflow is made on the typed route, or
// not at all when the web has no such route. The current route is not the one typed.
TEST_F(OutqGridTest, ThePlaceholderRowMakesItsOutflowOnTheTypedRouteOnly) {
  const int32_t second = Net().Route(m_web, L"2", {15, 15, 15});
  // Makes route 1 the current route, so an outflow wrongly made on the current route would fail
  // the route check below.
  Store().GetWebObjectOriginal(m_web)->WriteSubAttributeInt(L"webcurrentrouteid", m_route);
  shell::CHxSettings settings;
  settings.m_bMasterMode = true;
  for (const int sheet : {0, 1}) {
    SCOPED_TRACE(sheet);
    Open(&settings);
    m_grid->OnTabSelected(sheet);
    const int route = m_grid->FindColumn(sheet, IDS_DG_LEAK_ROUTE);
    ASSERT_GE(route, 0);
    ASSERT_FALSE(m_grid->RowHasObject(0));
    m_grid->OnDClicked(route, 0, false);  // opens the cell; makes nothing yet
    EXPECT_FALSE(m_grid->RowHasObject(0));
    m_grid->GotoCell(route, 0);

    struct Case {
      const wchar_t* typed;
      bool taken;
      std::vector<std::wstring> shown;
    };
    // The order matters: the accepted route number comes last, because once it has made a record
    // the row is no longer a placeholder.
    const Case cases[] = {{L"9", false, {L"The specified route number ( 9 ) does not exist."}},
                          {L"  ", true, {}},  // nothing typed: nothing made, nothing said
                          {L"２", true, {}}};  // as an input method commits it
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "typed '" << std::string(c.typed, c.typed + wcslen(c.typed)) << "'");
      m_out.shownTexts.clear();
      // A nonzero result means the entry was accepted. Blank text is accepted too, although it
      // makes no record.
      EXPECT_EQ(c.taken, m_grid->OnEditFinish(route, 0, nullptr, c.typed, false) != 0);
      EXPECT_EQ(c.shown, m_out.shownTexts);
      // Compared as a std::wstring because comparing two wchar_t pointers would compare addresses.
      // The break skips the check that the row is still empty.
      if (c.typed == std::wstring(L"２")) break;
      EXPECT_FALSE(m_grid->RowHasObject(0));
    }
    RecordPtrList<CAreaOutq> areas;
    Store().GetAreaOutqObjectListFromWeb(m_web, areas);
    RecordPtrList<COutq> fixed;
    Store().GetOutqObjectListFromWeb(m_web, fixed);
    ASSERT_EQ(1u, sheet == 0 ? areas.size() : fixed.size());
    // The store is kept between passes. On sheet 0 there is one area outflow and no fixed one; on
    // sheet 1 there is one fixed outflow plus the area outflow left from the first pass, hence 1 -
    // 1 = 0.
    EXPECT_EQ(0u, sheet == 0 ? fixed.size() : areas.size() - 1);
    ASSERT_TRUE(m_grid->RowHasObject(0));
    const CPipeObject* made = m_grid->GetRowRecord(0);
    // The sheet decides the record type, and the casts rely on it: sheet 0 holds CAreaOutq, sheet
    // 1 COutq.
    EXPECT_EQ(static_cast<uint32_t>(second), sheet == 0 ? static_cast<const CAreaOutq*>(made)->GetRouteId()
                                                         : static_cast<const COutq*>(made)->GetRouteId());
    EXPECT_EQ(std::to_wstring(Net().Spans(second)[0]),
              made->GetSubAttribute(sheet == 0 ? L"aospanid" : L"oqspanid"));  // span 1 of the typed route
    // The cell shows the route's own number, not the full-width digit that was typed.
    EXPECT_EQ(L"2", m_grid->QuickGetText(route, 0));
  }
}

// A pipe code the catalogue lacks is refused with the column named; the code stays as it was.
TEST_F(OutqGridTest, APipeCodeMustBeInTheCatalogue) {
  // A catalogue of one pipe, D300, whose pesectionkey matches the sekeyword of the section created
  // before it.
  KeyValueArray section, pipe;
  section.emplace_back(L"sekeyword", L"HP");
  for (const auto& [key, value] : {std::pair{L"pename", L"D300"}, {L"pedia", L"0.3"}, {L"pesectionkey", L"HP"},
                                   {L"order", L"1"}})
    pipe.emplace_back(key, value);
  Store().CreateSection(0, section);
  Store().CreatePipe(pipe);
  FixedOutflow(1)->WriteSubAttribute(L"oqsecrecname", L"D300");
  Open();
  m_grid->OnTabSelected(1);
  const int code = m_grid->FindColumn(1, IDS_DG_PIPE_CODE);
  ASSERT_GE(code, 0);
  struct Case {
    const wchar_t* typed;
    bool taken;
    const wchar_t* stored;
    std::vector<std::wstring> shown;
  };
  // The cases run in order on one row and build on each other. D300 must survive two refusals,
  // "D30" showing that the start of a code is not enough. It is then cleared, so the last case has
  // to store D300 again and cannot pass on a leftover value.
  const Case cases[] = {
      {L"9", false, L"D300", {L"Pipe code: '9' is not a code of the pipe-section catalogue; the value is left as it was."}},
      {L"D30", false, L"D300",
       {L"Pipe code: 'D30' is not a code of the pipe-section catalogue; the value is left as it was."}},
      {L"", true, L"", {}},  // the code is cleared
      {L"D300", true, L"D300", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << c.stored);
    m_out.shownTexts.clear();
    EXPECT_EQ(c.taken, m_grid->SetCellText(code, 0, c.typed, true));
    EXPECT_EQ(c.shown, m_out.shownTexts);
    EXPECT_EQ(c.stored, m_grid->GetRowRecord(0)->GetSubAttribute(L"oqsecrecname"));
  }
}

TEST_F(OutqGridTest, LeaderStringsComeFromTheActiveNoteOfEachSheet) {
  AreaOutflow(1);
  FixedOutflow(1);
  Open();
  for (const int sheet : {0, 1}) {
    m_grid->OnTabSelected(sheet);
    const int leader = m_grid->FindColumn(sheet, IDS_DG_LEADER);
    // The command acts on a selection, so the leader cell is selected before its state is asked
    // for and before it is run.
    m_grid->SelectRange(leader, 0, leader, 0);
    HxCmdState state;
    m_grid->OnUpdateAutoGenerateStrings(&state);
    EXPECT_TRUE(state.enabled);
    m_grid->OnAutoGenerateStrings();
  }
  // Without "ActiveNoteEx" the fixed sheet reads note 0, the regional sheet note 1.
  m_grid->OnTabSelected(0);
  EXPECT_EQ(L"AREA-1", m_grid->GetRowRecord(0)->GetSubAttribute(L"aoouttext"));
  m_grid->OnTabSelected(1);
  EXPECT_EQ(L"FIXED-0", m_grid->GetRowRecord(0)->GetSubAttribute(L"oqouttext"));
}

TEST_F(OutqGridTest, PastedRowsOnlyInFullMode) {
  COutq* source = FixedOutflow(1);
  CUGFakeClipboard clipboard;
  // The pass without full mode has to come first: it leaves one outflow in the store, and the
  // second pass then goes from one to two. The other way round, the limited pass would open with
  // two rows.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    shell::CHxSettings settings;
    settings.m_bMasterMode = full;
    Open(&settings);
    m_grid->SetClipboard(&clipboard);
    m_grid->OnTabSelected(1);
    m_grid->SelectRowAt(0);
    m_grid->OnEditCopy();
    // Counted after the copy and before the paste, so the difference comes from the paste alone.
    RecordPtrList<COutq> before;
    Store().GetOutqObjectListFromWeb(m_web, before);
    m_grid->SelectRowAt(0);
    m_grid->OnEditPaste();
    RecordPtrList<COutq> after;
    Store().GetOutqObjectListFromWeb(m_web, after);
    EXPECT_EQ(before.size() + (full ? 1 : 0), after.size());
    EXPECT_EQ(full ? 2 : 1, m_grid->GetNumberRows());
  }
  (void)source;
}

TEST_F(OutqGridTest, ARouteThatGoesAwayTakesOnlyItsRows) {
  CAreaOutq* area = AreaOutflow(1);
  COutq* fixed = FixedOutflow(1);
  Open();
  CHxRoute route(RouteRecord(m_route));
  // Only the hint is sent; nothing is deleted from the store here. One hint has to clear both
  // sheets, whichever is showing.
  m_grid->OnObjectHint(kHintDeleting | kHintRoute, &route);
  for (const int sheet : {0, 1}) {
    m_grid->OnTabSelected(sheet);
    // An emptied sheet still counts one row, so the count alone does not show that the outflow's
    // row has gone.
    ASSERT_EQ(1, m_grid->GetNumberRows());
    EXPECT_FALSE(m_grid->RowHasObject(0));  // the placeholder
  }
  // The outflows are still in the store: moving the route to another web keeps them.
  EXPECT_NE(nullptr, Store().GetAreaOutqObjectOriginal(static_cast<int32_t>(area->GetObjectId())));
  EXPECT_NE(nullptr, Store().GetOutqObjectOriginal(static_cast<int32_t>(fixed->GetObjectId())));
}

}  // namespace
}  // namespace dw::doc::test
