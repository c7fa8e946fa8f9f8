// The area-set dialog (822) as a window: the toolbar and the columns of an agricultural web,
// Add and Insert off while every coefficient set is used, a stored set deleted and cancelled
// (store unchanged) then deleted and confirmed (gone), a set added and deleted again before OK
// (nothing created), the outflow grid's port handing back its new out-of-area set, and
// screenshots in both languages in which no label is cut.
#include "app/objectgrids/wx/inareaset_dialog.h"

#include <gtest/gtest.h>
#include <wx/toolbar.h>

#include "widgets/tests/clipped_controls.h"
#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

// The tests drive the real dialog in two ways: shown modeless and inspected between event-loop
// pumps, or run modally through CAreaSetDialogs while a ModalDriver script sends its commands. The
// records are loaded from the store into a list of pointers that the dialog edits. Changes to an
// inflow's sets reach the store only when ApplyAreaSetList is called on that list, and each test
// then frees the list itself.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::objectgrids::test {

using dw::test::ModalDriver;
using dw::test::Pump;

class AreaSetDialogWindow : public ObjectGridTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // The first callback captures this fixture, so TearDown has to replace the environment before
    // the fixture is destroyed.
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    // The third comment is only spaces, which gives the tests a set whose heading must fall back
    // on its number.
    Ratiosets({L"Houses", L"Shops", L"  "});
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    // The language is shared by the whole process, so a test that switched it must not affect the
    // next one.
    dw::SetUiLanguage(dw::Language::English);
  }
  // An out-of-area inflow on the main route with in-area sets of these numbers.
  int32_t Inflow(std::initializer_list<int> sets) {
    const int32_t id =
        static_cast<int32_t>(Store().CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"1")})->GetObjectId());
    // Clears whatever sets the new inflow already has, so that StoredSets later counts only those
    // created below.
    Store().DeleteAreaInqInareaset(id);
    for (const int set : sets)
      Store().CreateInareaset(id, KeyValueArray{CKeyValue(L"iasratiosetnum", std::to_wstring(set)),
                                                CKeyValue(L"iasarea", L"1.5")});
    return id;
  }
  size_t StoredSets(int32_t inflow) {
    IdList ids;
    Store().GetInareasetIdList(inflow, ids);
    return ids.size();
  }
  // The event is handled before this returns, so a script can check the row count straight after a
  // command.
  static void Command(CDlgInareaset* dialog, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(dialog);
    dialog->ProcessWindowEvent(event);
  }
  static void SelectRow(CDlgInareaset* dialog, long row) {
    dialog->Grid().GotoRow(row);
    dialog->Grid().ClearSelections();
    dialog->Grid().SelectRowAt(row);
  }
  // The event starts out enabled, so false means that a handler turned the command off; true may
  // also mean that no handler answered.
  static bool Enabled(CDlgInareaset* dialog, int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(dialog);
    event.Enable(true);
    dialog->ProcessWindowEvent(event);
    return event.GetEnabled();
  }
  std::wstring m_root;
};

TEST_F(AreaSetDialogWindow, AgriculturalColumnsToolbarAndAddOffWhenEverySetIsUsed) {
  const int32_t inflow = Inflow({1, 2, 3});
  std::vector<CHxAreaSet*> list = LoadInareasetList(Store(), inflow);
  auto* dialog = new CDlgInareaset(inflow, 1, CInareasetGridModel::kInArea, Store(), nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->SetAreaSetList(list);
  dialog->Show();
  Pump(100);
  ASSERT_NE(dialog->GetDialogToolbar(), nullptr);
  EXPECT_EQ(dialog->GetDialogToolbar()->GetToolsCount(), 8u);  // six buttons, two separators
  CInareasetGrid& grid = dialog->Grid();
  ASSERT_EQ(grid.GetNumberCols(), 4);
  const wchar_t* headings[] = {L"Coefficient set", L"Number of right household", L"Number of left household", L"Comment"};
  // Row -1 is the heading row. rfind with position 0 is a prefix test, so a heading may carry
  // further text after the expected words.
  for (int col = 0; col < 4; ++col)
    EXPECT_EQ(grid.QuickGetText(col, -1).rfind(headings[col], 0), 0u) << grid.QuickGetText(col, -1);
  EXPECT_EQ(grid.GetNumberRows(), 3);
  // A blank comment shows the set's number.
  EXPECT_EQ(grid.QuickGetText(0, 2), L"3");
  EXPECT_FALSE(Enabled(dialog, CDlgInareaset::kAddRow));
  EXPECT_FALSE(Enabled(dialog, CDlgInareaset::kInsertRow));
  // The grid stays under the toolbar.
  EXPECT_GE(dialog->GetGridWindow()->GetPosition().y, dialog->GetDialogToolbar()->GetSize().y);
  // Destroy can leave the deletion of a top-level window to the event loop. Pump lets it happen
  // before the records that the dialog was given are freed.
  dialog->Destroy();
  Pump();
  ClearCHxAreasetPtrArray(list);
}

TEST_F(AreaSetDialogWindow, DeletionReachesTheStoreOnlyAfterOk) {
  const int32_t inflow = Inflow({1, 2});
  CAreaSetDialogs dialogs(nullptr, Store());
  // Builds a script that deletes the first row and then closes the dialog with the given command.
  // The inner lambda copies the ending because it runs after this call has returned.
  const auto deleteFirstAnd = [](int ending) {
    return [ending](CDlgInareaset* dialog) {
      SelectRow(dialog, 0);
      Command(dialog, kHxCmdDeleteRow);
      Command(dialog, ending);
    };
  };
  std::vector<CHxAreaSet*> list = LoadInareasetList(Store(), inflow);
  {
    // The driver must exist before EditInareasets, which does not return until the script has
    // closed the dialog.
    ModalDriver<CDlgInareaset> driver(deleteFirstAnd(wxID_CANCEL));
    EXPECT_FALSE(dialogs.EditInareasets(inflow, 0, list));
    EXPECT_TRUE(driver.Acted());
  }
  ClearCHxAreasetPtrArray(list);
  EXPECT_EQ(StoredSets(inflow), 2u);

  // Loaded afresh, because the list from the cancelled run carried its deletion and has been
  // freed.
  list = LoadInareasetList(Store(), inflow);
  {
    ModalDriver<CDlgInareaset> driver([](CDlgInareaset* dialog) {
      // A set added and deleted again leaves nothing to create.
      Command(dialog, CDlgInareaset::kAddRow);
      EXPECT_EQ(dialog->Grid().GetNumberRows(), 3);
      // The two stored sets fill rows 0 and 1, so the added one is row 2.
      SelectRow(dialog, 2);
      Command(dialog, kHxCmdDeleteRow);
      EXPECT_EQ(dialog->Grid().GetNumberRows(), 2);
      SelectRow(dialog, 0);
      Command(dialog, kHxCmdDeleteRow);
      Command(dialog, wxID_OK);
    });
    ASSERT_TRUE(dialogs.EditInareasets(inflow, 0, list));
  }
  // The deleted stored set stays in the list, only marked, so that ApplyAreaSetList can remove it:
  // two records here, one set left in the store. The set added and deleted in the dialog has left
  // no record.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]->IsLogicalDelete());
  ASSERT_TRUE(ApplyAreaSetList(Store(), inflow, CInareasetGridModel::kInArea, list));
  ClearCHxAreasetPtrArray(list);
  EXPECT_EQ(StoredSets(inflow), 1u);
}

TEST_F(AreaSetDialogWindow, TheOutflowPortHandsBackItsNewOutOfAreaSet) {
  std::vector<std::unique_ptr<CHxOutareaset>> sets;
  sets.push_back(std::make_unique<CHxOutareaset>());
  sets.back()->Initialize();
  sets.back()->set_id(77);
  sets.back()->SetRatiosetnum(1);
  // Kept to show that the caller's own object comes back, not a copy of it.
  CHxOutareaset* given = sets.back().get();
  CAreaSetDialogs dialogs(nullptr, Store());
  ModalDriver<CDlgInareaset> driver([](CDlgInareaset* dialog) {
    Command(dialog, CDlgInareaset::kAddRow);
    Command(dialog, wxID_OK);
  });
  ASSERT_TRUE(dialogs.EditAreaSets(*m_doc, 5, 0, 1, sets));
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].get(), given);
  // Id 0 with IsNew marks a record that is not stored yet. Set 1 is taken by the given record, so
  // the added one gets 2, and its owner is the 5 passed to EditAreaSets.
  EXPECT_EQ(sets[1]->id(), 0);
  EXPECT_TRUE(sets[1]->IsNew());
  EXPECT_EQ(sets[1]->GetRatiosetnum(), 2);
  EXPECT_EQ(sets[1]->GetAreaoutqId(), 5);
}

TEST_F(AreaSetDialogWindow, ScreenshotsInBothLanguagesCutNoLabel) {
  const int32_t inflow = Inflow({1, 2});
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialog is built, so that its labels are created in the language being
    // checked.
    dw::SetUiLanguage(language);
    std::vector<CHxAreaSet*> list = LoadInareasetList(Store(), inflow);
    auto* dialog = new CDlgInareaset(inflow, 0, CInareasetGridModel::kInArea, Store(), nullptr);
    dialog->SetStoreOnCancel(false);
    dialog->SetAreaSetList(list);
    dialog->Show();
    Pump(150);
    const std::string name = language == dw::Language::Japanese ? "areaset_dialog_ja" : "areaset_dialog_en";
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name).empty());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries found.
    EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name;
    dialog->Destroy();
    Pump();
    ClearCHxAreasetPtrArray(list);
  }
}

}  // namespace dw::objectgrids::test
