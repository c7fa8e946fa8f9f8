// The pipe-section code selection dialog (866) over a project document: the code it gives
// through the document's port, that typed values never reach the project, the layouts kept per
// shape as the class changes, an empty catalogue, and screenshots in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document/doc_catalogues.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/data_grid_strings.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/objectgrids/wx/pipesec_select_dialog.h"
#include "app/objectgrids/wx/pipesec_view.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "widgets/tests/gui_harness.h"

namespace pipesec_select_test {

using dw::KeyValueArray;
using dw::CPipesecGrid2;
using dw::objectgrids::CDlgPipesec2;

KeyValueArray Attributes(std::initializer_list<std::pair<const wchar_t*, std::wstring>> list) {
  KeyValueArray pairs;
  for (const auto& [key, value] : list) pairs.emplace_back(key, value);
  return pairs;
}

class PipesecSelect : public DataViewWindows {
 protected:
  PipesecSelect() : m_uiScope(m_ui) {}
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
  }
  void TearDown() override {
    DataViewWindows::TearDown();
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::English);
  }
  // Two circular classes (HP with three sizes, VU with one) and a box class between them.
  void Open(dw::Language language) {
    RegisterObjectGridViews();
    OpenWindows(language, wxSize(1000, 600), 32793, CLASSINFO(CPipesecView),
                L"Software\\DrainWright\\Tests\\PipesecSelect");
    if (HasFatalFailure()) return;
    CObjectManager& store = Store();
    dw::doc::test::CNetworkBuilder net(store);
    net.Project();
    doc->core.SetCurWebId(net.Web(L"W"));
    store.CreateSection(0, Attributes({{L"sekeyword", L"HP"}, {L"sename", L"Hume pipe"}, {L"order", L"1"}}), &hp);
    store.CreateSection(1, Attributes({{L"sekeyword", L"BX"}, {L"sename", L"Box culvert"}, {L"order", L"2"}}),
                        nullptr);
    store.CreateSection(0, Attributes({{L"sekeyword", L"VU"}, {L"sename", L"PVC pipe"}, {L"order", L"3"}}),
                        nullptr);
    for (int n = 1; n <= 3; ++n)
      store.CreatePipe(Attributes({{L"pesectionkey", L"HP"}, {L"pename", L"D" + std::to_wstring(200 + 50 * n)},
                                   {L"order", std::to_wstring(n)}, {L"pedia", L"0.2"}}),
                       nullptr);
    store.CreatePipe(Attributes({{L"pesectionkey", L"VU"}, {L"pename", L"V150"}, {L"order", L"1"}}), nullptr);
    store.CreateCbox(Attributes({{L"cbsectionkey", L"BX"}, {L"cbname", L"B1000"}, {L"order", L"1"},
                                 {L"cbwidth", L"1"}, {L"cbheight", L"1"}}),
                     nullptr);
    doc->core.SetModifiedFlag(false);
    dw::test::Pump(30);
  }
  // Runs the document's selection with `act` on the dialog; the code and the answer.
  std::pair<int32_t, std::wstring> Choose(std::function<void(CDlgPipesec2*)> act) {
    std::wstring code = L"unchanged";
    dw::test::ModalDriver<CDlgPipesec2> driver(std::move(act));
    const int32_t answer = doc->core.Catalogues().EditPipeSectionDb(code);
    EXPECT_TRUE(driver.Acted());
    return {answer, code};
  }
  std::wstring StoredDiameter(const wchar_t* code) {
    dw::IdList pipes;
    Store().GetPipeIdList(pipes);
    for (int32_t id : pipes) {
      CPipe* pipe = Store().GetPipeObjectOriginal(id);
      if (pipe != nullptr && pipe->GetSubAttribute(L"pename") == code) return pipe->GetSubAttribute(L"pedia");
    }
    return L"none";
  }

  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope;
  std::wstring m_root;
  int32_t hp = 0;
};

TEST_F(PipesecSelect, GivesTheCurrentCodeAndNeverChangesTheProject) {
  Open(dw::Language::English);
  // Select at once: the first size of the first class.
  EXPECT_EQ(std::make_pair(1, std::wstring(L"D250")), Choose([](CDlgPipesec2* dialog) {
              EXPECT_EQ(L"[HP] Hume pipe", dialog->Combo()->GetString(0).ToStdWstring());
              EXPECT_EQ(3u, dialog->Combo()->GetCount());
              dialog->OnOK();
            }));
  // A diameter typed into the grid: the code of the row made current, the project as it was.
  EXPECT_EQ(std::make_pair(1, std::wstring(L"D300")), Choose([](CDlgPipesec2* dialog) {
              CPipesecGrid2& grid = dialog->Grid();
              const int diameter = grid.FindColumn(dw::IDS_DG_PS_INNER_DIA);
              ASSERT_GE(diameter, 0);
              EXPECT_TRUE(grid.SetCellDouble(diameter, 1, 0.9, true));
              grid.GotoCell(1, 1);
              dialog->OnOK();
            }));
  EXPECT_EQ(L"0.2", StoredDiameter(L"D300"));
  EXPECT_FALSE(doc->core.IsModified());
  // A size of another class.
  EXPECT_EQ(std::make_pair(1, std::wstring(L"V150")), Choose([](CDlgPipesec2* dialog) {
              dialog->OnClassChosen(2);
              dialog->OnOK();
            }));
  // Cancel: no code.
  EXPECT_EQ(std::make_pair(2, std::wstring()), Choose([](CDlgPipesec2* dialog) { dialog->OnCancel(); }));
}

TEST_F(PipesecSelect, EachShapeKeepsItsOwnLayout) {
  Open(dw::Language::English);
  CHxPipeData catalogue;
  doc->core.Catalogues().GetPipeData(&catalogue);
  dw::doc::CPipeTemplates templates;
  auto* dialog = new CDlgPipesec2(frame, catalogue, templates);
  dialog->Show();
  dw::test::Pump(50);
  CPipesecGrid2& grid = dialog->Grid();
  const int circular = static_cast<int>(CPipesecGrid2::ColumnTable(0).size());
  const int box = static_cast<int>(CPipesecGrid2::ColumnTable(1).size());
  ASSERT_NE(circular, box);
  EXPECT_EQ(CDlgPipesec2::PersistenceName(0), dialog->GetDialogName());
  EXPECT_EQ(circular, grid.GetNumberCols());
  grid.SetColWidth(2, 91);

  dialog->OnClassChosen(1);  // the box class: its own columns under its own name
  EXPECT_EQ(L"CDlgPipesec2_1", dialog->GetDialogName());
  EXPECT_EQ(box, grid.GetNumberCols());
  EXPECT_EQ(1, grid.GetNumberRows());
  grid.SetColWidth(2, 137);

  dialog->OnClassChosen(2);  // back to a circular shape: the circular layout again
  EXPECT_EQ(L"CDlgPipesec2_0", dialog->GetDialogName());
  EXPECT_EQ(circular, grid.GetNumberCols());
  EXPECT_EQ(91, grid.GetColWidth(2));
  dialog->OnClassChosen(0);  // the same shape: the columns stay as they are
  EXPECT_EQ(circular, grid.GetNumberCols());
  EXPECT_EQ(91, grid.GetColWidth(2));
  EXPECT_EQ(3, grid.GetNumberRows());

  dialog->OnClassChosen(1);  // the box layout stored as it was left
  EXPECT_EQ(137, grid.GetColWidth(2));
  dialog->OnClassChosen(1);  // the current entry again: nothing
  EXPECT_EQ(L"CDlgPipesec2_1", dialog->GetDialogName());
  dialog->SetStoreOnCancel(false);
  dialog->Destroy();
  dw::test::Pump(20);
  catalogue.Clear(false);
}

TEST_F(PipesecSelect, AnEmptyCatalogueGivesAnEmptyCode) {
  Open(dw::Language::English);
  CHxPipeData empty;
  dw::doc::CPipeTemplates templates;
  CDlgPipesec2 dialog(frame, empty, templates);
  EXPECT_EQ(wxID_OK, dw::test::RunModal<CDlgPipesec2>(dialog, [](CDlgPipesec2* d) {
              EXPECT_EQ(0u, d->Combo()->GetCount());
              d->OnOK();
            }));
  EXPECT_EQ(L"", dialog.GetResultCode());
  EXPECT_FALSE(dialog.IsChanged());
}

TEST_F(PipesecSelect, ScreenshotsInBothLanguagesCutNothing) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language);
    CHxPipeData catalogue;
    doc->core.Catalogues().GetPipeData(&catalogue);
    dw::doc::CPipeTemplates templates;
    auto* dialog = new CDlgPipesec2(frame, catalogue, templates);
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    dw::test::Pump(100);
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, "pipesec_select_dialog" + suffix).empty());
    EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << suffix;
    dialog->Destroy();
    dw::test::Pump(30);
    catalogue.Clear(false);
    CloseWindows();
  }
}

}  // namespace pipesec_select_test
