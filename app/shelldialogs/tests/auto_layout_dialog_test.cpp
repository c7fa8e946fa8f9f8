// The layout dialog's "Automatic layout" (807 with the "Target" filter 835) over a web of three
// routes whose group holds three profile areas: every run starts from the same options, the
// record the page's layout receives carries the dialog's and the filter's values, OK stores the
// areas' new order, Cancel changes no area and no row; pictures in both languages.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/doc_sheets.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/profile_area_grid.h"
#include "app/grids/profile_layout_grid.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "app/shelldialogs/auto_layout_dialog.h"
#include "app/shelldialogs/profile_layout_dialog.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "widgets/tests/gui_harness.h"

#include <algorithm>
#include <optional>

namespace {

using dw::outdlg::CSeekTergetDlg;
using dw::test::ClickId;
using dw::test::ModalDriver;

// What a dialog shows when it opens, for comparing two runs.
struct AutoLayoutOpening {
  bool upperToLower = false, lowerToUpper = true, noSplit = true, append = false;
  dw::outdlg::CSeekTergetValues filter;
};

bool SameAutoLayoutFilter(const dw::outdlg::CSeekTergetValues& a, const dw::outdlg::CSeekTergetValues& b) {
  return a.routeClassFilter == b.routeClassFilter && a.mainLine == b.mainLine && a.branchLine == b.branchLine &&
         a.attributeFilter == b.attributeFilter && a.newly == b.newly && a.existing == b.existing &&
         a.planned == b.planned && a.spanAttributeFilter == b.spanAttributeFilter && a.noSubsidy == b.noSubsidy &&
         a.subsidy == b.subsidy && a.diameterFilter == b.diameterFilter && a.nominalDiameter == b.nominalDiameter &&
         a.width == b.width && a.coverFilter == b.coverFilter && a.coverValue == b.coverValue &&
         a.depthFilter == b.depthFilter && a.depthValue == b.depthValue && a.combination == b.combination &&
         a.coverTarget == b.coverTarget && a.coverMode == b.coverMode && a.depthTarget == b.depthTarget &&
         a.depthMode == b.depthMode;
}

template <typename T>
T* AutoLayoutChild(wxWindow* dialog, int id) {
  return dynamic_cast<T*>(dialog->FindWindow(id));
}

class AutoLayoutWindows : public dw::doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W1");
    for (const wchar_t* number : {L"R1", L"R2", L"R3"}) m_routes.push_back(Net().Route(m_web, number, {10, 20}));
    m_group = m_doc->Layouts().LoadProfileLayout(m_doc->Layouts().GetOutputPage());
    // One area per route, in route order.
    std::vector<std::unique_ptr<CHxProfileArea>> areas;
    for (std::size_t i = 0; i < m_routes.size(); ++i) {
      areas.push_back(std::make_unique<CHxProfileArea>());
      areas.back()->SetOrder(static_cast<int32_t>(i + 1));
      areas.back()->SetPareawebid(m_web);
      areas.back()->SetPareastrouteid(m_routes[i]);
      areas.back()->SetPareaendrouteid(m_routes[i]);
    }
    m_doc->Sheets().SetProfileAreaList(std::move(areas), m_group);
    m_gridSettings.m_bMasterMode = true;
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  // The stored areas as (first route, order), by route.
  std::vector<std::pair<int32_t, int32_t>> StoredAreas() {
    dw::IdList ids;
    Store().GetProfileareaIdList(m_group, ids);
    std::vector<std::pair<int32_t, int32_t>> areas;
    for (const int32_t id : ids) {
      const CProfilearea* area = Store().GetProfileareaObjectOriginal(id);
      areas.emplace_back(area->GetSubAttributeInt(L"pareastrouteid", 0), area->GetSubAttributeInt(L"order", 0));
    }
    std::sort(areas.begin(), areas.end());
    return areas;
  }

  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  dw::shell::CHxSettings m_gridSettings;
  int32_t m_web = 0, m_group = 0;
  std::vector<int32_t> m_routes;
};

// A layout row of route R1 typed into the layout dialog's grid.
void TypeLayoutRowForAutoLayout(dw::CProfileLayoutGrid& grid) {
  grid.AddRow();
  const long row = grid.GetNumberRows() - 1;
  grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_FIRST_ROUTE), row, 1, true, L"R1", true);
  grid.ApplyEditedValue(grid.FindColumn(dw::IDS_LG_LAST_ROUTE), row, 1, true, L"R1", true);
}

// What 807 and its filter show at opening; the filter dialog is left with Cancel.
AutoLayoutOpening AutoLayoutOpeningOf(CDlgProfileArea* d) {
  AutoLayoutOpening opening;
  opening.upperToLower = AutoLayoutChild<wxRadioButton>(d, CDlgProfileArea::IDC_UPPER_TO_LOWER)->GetValue();
  opening.lowerToUpper = AutoLayoutChild<wxRadioButton>(d, CDlgProfileArea::IDC_LOWER_TO_UPPER)->GetValue();
  opening.noSplit = AutoLayoutChild<wxCheckBox>(d, CDlgProfileArea::IDC_NO_SPLIT)->GetValue();
  opening.append = AutoLayoutChild<wxCheckBox>(d, CDlgProfileArea::IDC_APPEND)->GetValue();
  ModalDriver<CSeekTergetDlg> target([&](CSeekTergetDlg* t) {
    t->TakeValues();
    opening.filter = t->values;
    ClickId(t, wxID_CANCEL);
  });
  ClickId(d, CDlgProfileArea::IDC_FILTER);
  return opening;
}

TEST_F(AutoLayoutWindows, EveryRunStartsAlikeOkStoresTheNewOrderAndTheLayoutGetsTheFilter) {
  dw::CUserInterfaceScope scope(m_ui);
  CDlgProfileLayout layout(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  layout.SetStoreOnCancel(false);
  std::vector<_DRAWLAYOUTOPTION> received;
  layout.SetAutoLayouter([&](CProfileDrawPage&, int32_t group, const _DRAWLAYOUTOPTION& options) {
    EXPECT_EQ(m_group, group);
    received.push_back(options);
    return 1;
  });
  layout.Show();
  dw::test::Pump();
  m_doc->SetModifiedFlag(false);

  AutoLayoutOpening first, second;
  std::vector<int32_t> shownOrder;
  {
    ModalDriver<CDlgProfileArea> run([&](CDlgProfileArea* d) {
      first = AutoLayoutOpeningOf(d);
      dw::CProfileAreaGrid& grid = *d->AreaGrid();
      grid.SetSettings(&m_gridSettings);
      // The third area to the top: 3, 1, 2.
      grid.GotoCell(1, 2);
      grid.OnLineMove(dw::CHxGrid::kHxMoveTop);
      for (long row = 0; row < grid.GetNumberRows(); ++row)
        shownOrder.push_back(static_cast<CHxProfileArea*>(grid.GetRowObject(row))->GetPareastrouteid());
      AutoLayoutChild<wxRadioButton>(d, CDlgProfileArea::IDC_LOWER_TO_UPPER)->SetValue(true);
      AutoLayoutChild<wxCheckBox>(d, CDlgProfileArea::IDC_NO_SPLIT)->SetValue(true);
      AutoLayoutChild<wxCheckBox>(d, CDlgProfileArea::IDC_APPEND)->SetValue(false);
      ModalDriver<CSeekTergetDlg> target([](CSeekTergetDlg* t) {
        AutoLayoutChild<wxCheckBox>(t, CSeekTergetDlg::IDC_ROUTE_CLASS)->SetValue(true);
        AutoLayoutChild<wxCheckBox>(t, CSeekTergetDlg::IDC_MAIN)->SetValue(false);
        AutoLayoutChild<wxCheckBox>(t, CSeekTergetDlg::IDC_BRANCH)->SetValue(true);
        // Ticked as a click does it: the box's notice enables the cover fields (a disabled
        // field is not read).
        auto* cover = AutoLayoutChild<wxCheckBox>(t, CSeekTergetDlg::IDC_COVER);
        cover->SetValue(true);
        wxCommandEvent ticked(wxEVT_CHECKBOX, cover->GetId());
        ticked.SetEventObject(cover);
        ticked.SetInt(1);
        cover->ProcessWindowEvent(ticked);
        AutoLayoutChild<wxRadioButton>(t, CSeekTergetDlg::IDC_COVER_SPAN)->SetValue(true);
        AutoLayoutChild<wxRadioButton>(t, CSeekTergetDlg::IDC_COVER_MAX)->SetValue(true);
        AutoLayoutChild<wxTextCtrl>(t, CSeekTergetDlg::IDC_COVER_VALUE)->ChangeValue(L"1.5");
        AutoLayoutChild<wxRadioButton>(t, CSeekTergetDlg::IDC_ANY)->SetValue(true);
        ClickId(t, wxID_OK);
      });
      ClickId(d, CDlgProfileArea::IDC_FILTER);
      ClickId(d, wxID_OK);
    });
    layout.OnAutoLayout();
    ASSERT_TRUE(run.Acted());
  }
  EXPECT_EQ((std::vector<int32_t>{m_routes[2], m_routes[0], m_routes[1]}), shownOrder);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{m_routes[0], 2}, {m_routes[1], 3}, {m_routes[2], 1}}),
            StoredAreas());
  ASSERT_EQ(1u, received.size());
  const _DRAWLAYOUTOPTION& o = received[0];
  EXPECT_EQ(1, o.nDir);
  EXPECT_EQ(1, o.bNoSplitRoute);
  EXPECT_EQ(0, o.bAppend);
  EXPECT_EQ(1, o.bAnyCondition);
  EXPECT_EQ(1, o.bRouteClass);
  EXPECT_EQ(0, o.bMainLine);
  EXPECT_EQ(1, o.bBranchLine);
  EXPECT_EQ(1, o.bNewly);
  EXPECT_EQ(1, o.bNoSubsidy);
  EXPECT_EQ(1, o.bCovering);
  EXPECT_EQ(1, o.nCoveringTarget);
  EXPECT_EQ(1, o.nCoveringMode);
  EXPECT_DOUBLE_EQ(1.5, o.dCovering);
  EXPECT_EQ(0, o.bDiggingDepth);

  // The second run starts from the table's values again, and its Cancel writes nothing.
  TypeLayoutRowForAutoLayout(*layout.LayoutGrid());
  ASSERT_EQ(1, m_doc->Layouts().GetOutputPage().GetLayoutSize());
  const int rowsBefore = m_doc->Layouts().GetOutputPage().GetLayoutSize();
  const auto areasBefore = StoredAreas();
  {
    ModalDriver<CDlgProfileArea> run([&](CDlgProfileArea* d) {
      second = AutoLayoutOpeningOf(d);
      dw::CProfileAreaGrid& grid = *d->AreaGrid();
      grid.SetSettings(&m_gridSettings);
      grid.GotoCell(1, 0);
      grid.OnLineMove(dw::CHxGrid::kHxMoveBottom);
      grid.AddRow();
      ClickId(d, wxID_CANCEL);
    });
    layout.OnAutoLayout();
    ASSERT_TRUE(run.Acted());
  }
  EXPECT_EQ(1u, received.size());
  EXPECT_EQ(areasBefore, StoredAreas());
  EXPECT_EQ(rowsBefore, m_doc->Layouts().GetOutputPage().GetLayoutSize());
  EXPECT_EQ(rowsBefore, layout.LayoutGrid()->GetNumberRows());

  for (const AutoLayoutOpening& opening : {first, second}) {
    EXPECT_TRUE(opening.upperToLower);
    EXPECT_FALSE(opening.lowerToUpper);
    EXPECT_FALSE(opening.noSplit);
    EXPECT_TRUE(opening.append);
    dw::outdlg::CSeekTergetValues initial;
    initial.mainLine = initial.newly = initial.noSubsidy = 1;
    EXPECT_TRUE(SameAutoLayoutFilter(initial, opening.filter));
  }
  layout.Hide();
}

// Run after run, the web's areas stay as they are: a run after a cancel shows the stored areas,
// and a row added for the web they cover (Add takes the web of the row above, whole) is refused
// on OK with the web and both rows named; the dialog stays open and nothing is stored or laid out.
TEST_F(AutoLayoutWindows, ARowAddedForALaidOutWebIsRefusedAndNothingPilesUp) {
  dw::CUserInterfaceScope scope(m_ui);
  CDlgProfileLayout layout(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  layout.SetStoreOnCancel(false);
  int layouts = 0;
  layout.SetAutoLayouter([&](CProfileDrawPage&, int32_t, const _DRAWLAYOUTOPTION&) { return ++layouts, 1; });
  layout.Show();
  dw::test::Pump();
  const auto areas = StoredAreas();
  long shown[3] = {0, 0, 0};
  bool openAfterOk = false;
  const auto run = [&](int index, bool addAndOk) {
    ModalDriver<CDlgProfileArea> driver([&](CDlgProfileArea* d) {
      dw::CProfileAreaGrid& grid = *d->AreaGrid();
      grid.SetSettings(&m_gridSettings);
      shown[index] = grid.GetNumberRows();
      if (addAndOk) {
        grid.GotoCell(1, grid.GetNumberRows() - 1);
        grid.AddRow();
        ClickId(d, wxID_OK);
        dw::test::Pump();
        openAfterOk = d->IsModal();
      }
      ClickId(d, addAndOk && !openAfterOk ? wxID_OK : wxID_CANCEL);
    });
    layout.OnAutoLayout();
    ASSERT_TRUE(driver.Acted());
  };
  run(0, false);
  run(1, true);
  run(2, false);
  EXPECT_EQ((std::vector<long>{3, 3, 3}), std::vector<long>(std::begin(shown), std::end(shown)));
  EXPECT_TRUE(openAfterOk);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Row 4 names the web \"W1\" again, over the stretch of row 1: each route would be laid out twice. Change the "
            L"route numbers of one of the rows or delete it.",
            m_ui.shownMessages[0].text);
  EXPECT_EQ(areas, StoredAreas());
  EXPECT_EQ(0, layouts);
  layout.Hide();
}

// OK with "Append Existing Layout" as offered over a layout that already shows the web: the
// user is asked, and each answer does what it says (Cancel lays nothing out and keeps the rows,
// No replaces them, Yes appends), Return (the answer the box offers) replacing them; a layout
// without rows asks nothing.
TEST_F(AutoLayoutWindows, AppendingAWebTheLayoutShowsIsAskedFirst) {
  dw::CUserInterfaceScope scope(m_ui);
  CDlgProfileLayout layout(Store(), m_group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  layout.SetStoreOnCancel(false);
  std::vector<int> appends;
  layout.SetAutoLayouter([&](CProfileDrawPage&, int32_t, const _DRAWLAYOUTOPTION& options) {
    appends.push_back(options.bAppend);
    return 1;
  });
  layout.Show();
  dw::test::Pump();
  const auto run = [&] {
    ModalDriver<CDlgProfileArea> driver([&](CDlgProfileArea* d) { ClickId(d, wxID_OK); });
    layout.OnAutoLayout();
    ASSERT_TRUE(driver.Acted());
  };
  run();  // no row yet: laid out as asked, no question
  EXPECT_EQ(std::vector<int>{1}, appends);
  EXPECT_TRUE(m_ui.shownMessages.empty());

  TypeLayoutRowForAutoLayout(*layout.LayoutGrid());
  ASSERT_EQ(1, m_doc->Layouts().GetOutputPage().GetLayoutSize());
  struct Case {
    std::optional<dw::MsgResult> answer;  // none: the box's own answer (Return)
    std::vector<int> appends;             // the layouts run so far
  };
  const Case cases[] = {{dw::MsgResult::Cancel, {1}},
                        {dw::MsgResult::No, {1, 0}},
                        {dw::MsgResult::Yes, {1, 0, 1}},
                        {std::nullopt, {1, 0, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? static_cast<int>(*c.answer) : -1);
    m_ui.shownMessages.clear();
    m_ui.messageAnswers.clear();
    if (c.answer) m_ui.messageAnswers = {*c.answer};
    run();
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(L"The layout already shows web \"W1\". Append it again after the existing rows, on new pages?\n\n"
              L"Yes: append it again\nNo: replace the existing layout\nCancel: leave the layout as it is",
              m_ui.shownMessages[0].text);
    EXPECT_EQ(dw::MsgButtons::YesNoCancel, m_ui.shownMessages[0].buttons);
    EXPECT_EQ(c.appends, appends);
    // The stand-in layout leaves the page's rows alone: the next case meets the web again.
    EXPECT_EQ(1, m_doc->Layouts().GetOutputPage().GetLayoutSize());
    EXPECT_EQ(1, layout.LayoutGrid()->GetNumberRows());
  }
  layout.Hide();
}

TEST_F(AutoLayoutWindows, ARefusedAreaKeepsTheDialogOpenAndWritesNothing) {
  dw::CUserInterfaceScope scope(m_ui);
  CHxProfileArea area;
  area.SetID(0);
  area.SetPareawebid(m_web);
  area.SetPareaendrouteid(m_routes[0]);  // an upper route without a lower one
  dw::KeyValueArray webs;
  m_doc->Network().GetWebNameList(webs);
  CDlgProfileArea dialog(CHxProfileArea(), {&area}, *m_doc, webs, InitialAutoLayoutOptions(), nullptr);
  dialog.SetStoreOnCancel(false);
  bool openAfterOk = false;
  const int result = dw::test::RunModal<CDlgProfileArea>(dialog, [&](CDlgProfileArea* d) {
    ClickId(d, wxID_OK);
    dw::test::Pump();
    openAfterOk = d->IsModal();
    ClickId(d, wxID_CANCEL);
  });
  EXPECT_EQ(wxID_CANCEL, result);
  EXPECT_TRUE(openAfterOk);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(0, area.GetOrder());
}

TEST_F(AutoLayoutWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  dw::KeyValueArray webs;
  m_doc->Network().GetWebNameList(webs);
  std::vector<std::unique_ptr<CHxProfileArea>> stored;
  m_doc->Sheets().GetProfileAreaList(m_group, stored);
  std::vector<CHxProfileArea*> areas;
  for (const auto& a : stored) areas.push_back(a.get());
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    auto* dialog = new CDlgProfileArea(CHxProfileArea(), areas, *m_doc, webs, InitialAutoLayoutOptions(), nullptr);
    auto* target = new CSeekTergetDlg(nullptr);
    for (CHxResizeDialog* d : {static_cast<CHxResizeDialog*>(dialog), static_cast<CHxResizeDialog*>(target)}) {
      d->SetStoreOnCancel(false);
      d->Show();
    }
    dw::test::Pump(100);
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, "auto_layout" + suffix).empty());
    EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << suffix;
    dialog->Destroy();
    target->Destroy();
    dw::test::Pump();
  }
}

}  // namespace
