// The span-figure list (870) as a window over a web of one route with spans of 10 m and 20 m:
// its toolbar, OK held open by each bad row (the message said, the row selected) until the row
// is mended, the edits handed back into the caller's list, a cancelled run that leaves the
// caller's entries as they were (rows made in it are freed, which the leak checker watches),
// and pictures in both languages that cut no label or heading.
#include "app/gridviews/spdxfin_list_dialog.h"

#include <gtest/gtest.h>
#include <wx/toolbar.h>

#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_layouts.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/heading_fit.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

namespace spdxfin_list_dialog_test {

using dw::CSpdxfinListDlg;
using dw::test::ModalDriver;
using dw::test::Pump;

class SpdxfinListWindow : public dw::doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {10.0, 20.0});
    m_doc->SetCurWebId(m_web);
    Entry(10, 1, 1, 5.0);
    Entry(11, 2, 2, 3.0);
  }
  void TearDown() override { SetHxDialogEnvironment({}); }
  void Entry(int32_t id, int32_t order, int32_t spno, double distance) {
    m_entries.push_back(std::make_unique<CHxSpdxfin>());
    CHxSpdxfin& e = *m_entries.back();
    e.set_id(id);
    e.SetOrder(order);
    e.set_Sdiwebid(m_web);
    e.set_Sdispanid(Net().Spans(m_route)[static_cast<std::size_t>(spno - 1)]);
    e.set_Rname(L"1");
    e.set_Spno(spno);
    e.set_Sdidist(distance);
    e.set_Sdiscl(1.0);
    e.set_Sdidflg(1);
    e.set_Sdipath(L"/data/fig");
    e.set_Sdifname(L"tree.dxf");
  }
  static void Command(CSpdxfinListDlg* dialog, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(dialog);
    dialog->ProcessWindowEvent(event);
  }
  static void SelectRow(CSpdxfinListDlg* dialog, long row) {
    dialog->Grid().GotoRow(row);
    dialog->Grid().ClearSelections();
    dialog->Grid().SelectRowAt(row);
  }

  std::wstring m_root;
  int32_t m_web = 0, m_route = 0;
  std::vector<std::unique_ptr<CHxSpdxfin>> m_entries;
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope{m_ui};
};

TEST_F(SpdxfinListWindow, OkStaysOpenOnEachBadRowThenTheEditsComeBack) {
  // An entry a run before this one appended and the caller never stored: shown again, and
  // when removed here it does not come back.
  Entry(0, 3, 1, 1.0);
  CSpdxfinListDlg dialog(*m_doc, m_entries, nullptr);
  dialog.SetStoreOnCancel(false);
  ModalDriver<CSpdxfinListDlg> driver([this](CSpdxfinListDlg* d) {
    ASSERT_NE(d->GetDialogToolbar(), nullptr);
    EXPECT_EQ(d->GetDialogToolbar()->GetToolsCount(), 13u);  // ten buttons, three separators
    dw::CSpdxfinGrid& grid = d->Grid();
    ASSERT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(grid.QuickGetText(3, 1), L"3.0000");
    // Each bad value of the second row, typed as the grid's editor hands it on.
    struct Case {
      int col;
      const wchar_t* text;
      const wchar_t* message;
    };
    const Case cases[] = {{1, L"9", L"Invalid route number."},
                          {1, L"1", nullptr},
                          {2, L"0", L"Invalid span number."},
                          {2, L"3", L"Invalid span number."},
                          {2, L"2", nullptr},
                          {3, L"25", L"The span length is exceeded."}};
    for (const Case& c : cases) {
      EXPECT_TRUE(grid.ApplyEditedValue(c.col, 1, 1, false, c.text, true));
      if (c.message == nullptr) continue;
      SCOPED_TRACE(c.message);
      SelectRow(d, 0);
      m_ui.shownMessages.clear();
      Command(d, wxID_OK);
      EXPECT_TRUE(d->IsModal());
      ASSERT_EQ(m_ui.shownMessages.size(), 1u);
      EXPECT_EQ(m_ui.shownMessages[0].text, c.message);
      EXPECT_EQ(m_ui.shownMessages[0].buttons, dw::MsgButtons::Ok);
      EXPECT_EQ(grid.GetCurrentRow(), 1);
      EXPECT_TRUE(grid.IsHighlightRow());
    }
    EXPECT_TRUE(grid.ApplyEditedValue(3, 1, 1, false, L"15", true));
    // The caller's entries stay as they were while the dialog edits its copies.
    EXPECT_EQ(m_entries[1]->get_Sdidist(), 3.0);
    // The earlier run's entry goes, a stored one is removed, one is added.
    SelectRow(d, 2);
    Command(d, dw::kHxCmdDeleteRow);
    SelectRow(d, 0);
    Command(d, dw::kHxCmdDeleteRow);
    Command(d, CSpdxfinListDlg::kAddRow);
    m_ui.shownMessages.clear();
    Command(d, wxID_OK);
    EXPECT_TRUE(m_ui.shownMessages.empty());
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(driver.Acted());
  ASSERT_TRUE(dialog.SetItems(m_entries));
  ASSERT_EQ(m_entries.size(), 3u);
  EXPECT_EQ(m_entries[0]->id(), -10);
  EXPECT_EQ(m_entries[0]->GetOrder(), -1);
  EXPECT_EQ(m_entries[1]->id(), 11);
  EXPECT_EQ(m_entries[1]->get_Sdidist(), 15.0);
  EXPECT_EQ(m_entries[1]->get_Sdispanid(), Net().Spans(m_route)[1]);
  const CHxSpdxfin& added = *m_entries[2];
  EXPECT_EQ(added.id(), 0);
  EXPECT_EQ(added.get_Rname(), L"1");
  EXPECT_EQ(added.get_Sdipath(), L"/data/fig");  // from the row above it
}

TEST_F(SpdxfinListWindow, CancelLeavesTheCallersEntriesAsTheyWere) {
  {
    CSpdxfinListDlg dialog(*m_doc, m_entries, nullptr);
    dialog.SetStoreOnCancel(false);
    ModalDriver<CSpdxfinListDlg> driver([](CSpdxfinListDlg* d) {
      Command(d, CSpdxfinListDlg::kAddRow);
      Command(d, CSpdxfinListDlg::kAddRow);
      EXPECT_TRUE(d->Grid().ApplyEditedValue(3, 0, 1, false, L"7", true));
      SelectRow(d, 1);
      Command(d, dw::kHxCmdDeleteRow);
      EXPECT_EQ(d->Grid().GetNumberRows(), 3);
      Command(d, wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  }
  ASSERT_EQ(m_entries.size(), 2u);
  EXPECT_EQ(m_entries[0]->get_Sdidist(), 5.0);
  EXPECT_EQ(m_entries[1]->id(), 11);
  EXPECT_EQ(m_entries[1]->GetOrder(), 2);
}

// Through the document: a row added and deleted again in one run never reaches the store, and
// the stored entries are written back with 13 decimals.
TEST_F(SpdxfinListWindow, ARowAddedAndDeletedInOneRunIsNeverWritten) {
  for (const auto& entry : m_entries)
    Store().CreateSpdxfin(m_web, dw::KeyValueArray{CKeyValue(L"order", std::to_wstring(entry->GetOrder())),
                                               CKeyValue(L"sdispanid", std::to_wstring(entry->get_Sdispanid())),
                                               CKeyValue(L"sdidist", L"4")});
  std::vector<std::unique_ptr<CHxSpdxfin>> items;
  ASSERT_TRUE(m_doc->Layouts().CollectGraphicData(m_web, items));
  ASSERT_EQ(items.size(), 2u);
  {
    CSpdxfinListDlg dialog(*m_doc, items, nullptr);
    dialog.SetStoreOnCancel(false);
    ModalDriver<CSpdxfinListDlg> driver([](CSpdxfinListDlg* d) {
      Command(d, CSpdxfinListDlg::kAddRow);
      EXPECT_EQ(d->Grid().GetNumberRows(), 3);
      SelectRow(d, 2);
      Command(d, dw::kHxCmdDeleteRow);
      EXPECT_EQ(d->Grid().GetNumberRows(), 2);
      Command(d, wxID_OK);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    dialog.SetItems(items);
  }
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(m_doc->Layouts().ApplyGraphicData(items));
  dw::IdList ids;
  Store().GetSpdxfinIdList(m_web, ids);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(ids.front())->GetSubAttribute(L"sdidist"), L"4.0000000000000");
}

TEST_F(SpdxfinListWindow, ScreenshotsInBothLanguagesCutNoLabelOrHeading) {
  dw::test::CEnglishScope restore;
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    const std::string name = language == dw::Language::Japanese ? "spdxfin_list_dialog_ja" : "spdxfin_list_dialog_en";
    auto* dialog = new CSpdxfinListDlg(*m_doc, m_entries, nullptr);
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    Pump(150);
    EXPECT_EQ(dialog->Grid().QuickGetText(11, 0), L"tree.dxf") << name;
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name).empty());
    EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name;
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(dialog->Grid())) << name;
    dialog->Destroy();
    Pump();
  }
}

}  // namespace spdxfin_list_dialog_test
