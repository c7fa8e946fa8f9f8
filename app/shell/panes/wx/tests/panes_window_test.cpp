// The explorer and properties panes as windows: the tree built through the model shows the
// project with its overlays precomposed, the toolbar's commands stay with the pane, the
// properties pane fills its read-only grid; a screenshot of both panes in each language, with
// the mode list in that language and no label cut.
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/shell/model/context_menus.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/panes/pane_strings.h"
#include "app/shell/panes/wx/explorer_pane.h"
#include "base/app/module.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using namespace dw::panes;

class PanesWindow : public dw::doc::test::NetworkTest {
 protected:
  PanesWindow() {
    m_previousLanguage = dw::GetUiLanguage();
    dw::SetUiLanguage(dw::Language::English);
    m_frame = new wxFrame(nullptr, wxID_ANY, L"panes", wxDefaultPosition, wxSize(640, 480));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_explorer = new CProjectExplorerPane(m_frame, m_settings);
    m_properties = new CPropertiesPane(m_frame);
    sizer->Add(m_explorer, 1, wxEXPAND);
    sizer->Add(m_properties, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_explorer->SetDocumentSource([this] { return m_doc.get(); });
    m_properties->SetDocumentSource([this] { return m_doc.get(); });
    m_properties->SetExplorer(m_explorer);
    m_frame->Show();
  }
  ~PanesWindow() override {
    m_frame->Destroy();
    dw::test::Pump();
    dw::SetUiLanguage(m_previousLanguage);
  }
  // Two webs, one with a span too short to count.
  void BuildProject() {
    const int32_t north = Net().Web(L"North");
    m_route = Net().Route(north, L"1", {12.5, 0.0});
    Net().Route(Net().Web(L"South"), L"A", {30.0});
    Net().Lateral(m_route, {{L"laspannum", L"1"}, {L"laindist", L"5.0"}, {L"laouttext", L"HC-1"}});
  }

  dw::Language m_previousLanguage;
  dw::shell::CHxSettings m_settings;
  wxFrame* m_frame = nullptr;
  CProjectExplorerPane* m_explorer = nullptr;
  CPropertiesPane* m_properties = nullptr;
  int32_t m_route = 0;
};

TEST_F(PanesWindow, TheTreeShowsTheProjectWithOverlaysAndCommandsStayWithThePane) {
  BuildProject();
  m_explorer->RebuildTree(0, false, false);
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  EXPECT_EQ(m_explorer->GetModeChoice()->GetCount(), 12u);
  const TreeItem shortSpan = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[1]));
  ASSERT_NE(shortSpan, kNoItem);
  EXPECT_EQ(tree->GetItemOverlay(shortSpan), 1);
  EXPECT_EQ(tree->Window()->GetItemImage(CExplorerTreeCtrl::ToId(shortSpan)), kImageSpan * 5 + 1 + 5);
  // Deleting through the window keeps the index honest.
  tree->DeleteItem(shortSpan);
  EXPECT_EQ(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[1])), kNoItem);

  const TreeItem route = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(m_route));
  tree->SelectItem(route);
  EXPECT_FALSE(m_explorer->IsCommandEnabled(33156));  // Up on the first route
  EXPECT_TRUE(m_explorer->IsCommandEnabled(33157));
  m_explorer->RunCommand(33164);  // Open/Close expands the branch
  EXPECT_TRUE(tree->IsExpanded(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[0]))));
}

TEST_F(PanesWindow, PropertiesFillAReadOnlyGridAndEmptyForNoKind) {
  BuildProject();
  m_properties->SetSelection(kKindSpan, static_cast<uint32_t>(Net().Spans(m_route)[0]), static_cast<uint32_t>(m_route));
  m_properties->RefreshProperties();
  wxPropertyGrid* grid = m_properties->GetGrid();
  ASSERT_GT(grid->GetRoot()->GetChildCount(), 0u);
  wxPGProperty* general = grid->GetRoot()->Item(0);
  EXPECT_EQ(general->GetLabel(), L"General");
  wxPGProperty* slope = general->Item(4);
  EXPECT_EQ(slope->GetLabel(), L"Slope distance");
  EXPECT_EQ(slope->GetValueAsString(), L"12.500000");
  EXPECT_TRUE(slope->HasFlag(wxPG_PROP_READONLY));
  m_properties->SetSelection(-1, 0, 0);
  m_properties->RefreshProperties();
  EXPECT_EQ(grid->GetRoot()->GetChildCount(), 0u);
}

TEST_F(PanesWindow, ScreenshotsInBothLanguages) {
  BuildProject();
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    m_explorer->RebuildTree(0, false, false);
    m_properties->SetSelection(kKindWeb, static_cast<uint32_t>(Net().Spans(m_route)[0]) - 1, 0);
    m_properties->SetSelection(kKindRoute, static_cast<uint32_t>(m_route), 0);
    m_properties->RefreshProperties();
    dw::test::Pump(100);
    const auto file = dw::test::SaveScreenshot(m_frame, language == dw::Language::English ? "panes_en" : "panes_ja");
    EXPECT_TRUE(std::filesystem::exists(file));
    // The mode list speaks the language of the rebuild, and no control cuts its label.
    wxChoice* modes = m_explorer->GetModeChoice();
    for (int32_t mode = 0; mode < 12; ++mode)
      EXPECT_EQ(modes->GetString(static_cast<unsigned>(mode)), dw::ToWx(DisplayModeName(mode))) << mode;
    EXPECT_EQ(ClippedControls(m_frame), std::vector<std::wstring>{});
  }
}

// The toolbar's tips come from the panes' table in the language the pane is made in.
TEST_F(PanesWindow, ToolbarTipsSpeakTheLanguageOfThePane) {
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    auto* pane = new CProjectExplorerPane(m_frame, m_settings);
    wxToolBar* tools = nullptr;
    for (wxWindow* child : pane->GetChildren())
      if (auto* bar = dynamic_cast<wxToolBar*>(child)) tools = bar;
    ASSERT_NE(nullptr, tools);
    EXPECT_EQ(tools->GetToolByPos(0)->GetShortHelp(),
              language == dw::Language::Japanese ? wxString(L"ビューを開く") : wxString(L"Open View"));
    pane->Destroy();
  }
}

// The tree's popup is the menu the application registered for the explorer before its windows
// loaded: none before, menu 234 with the pane's commands after.
TEST_F(PanesWindow, TheTreePopupIsTheMenuTheApplicationRegistered) {
  dw::shell::CContextMenuManager& menus = dw::shell::GetContextMenuManager();
  EXPECT_EQ(m_explorer->CreateItemMenu(), nullptr);
  dw::shell::RegisterApplicationContextMenus(menus);
  const std::unique_ptr<wxMenu> menu = m_explorer->CreateItemMenu();
  menus.RemoveMenu(dw::shell::LoadShellString(dw::shell::IDS_PROJECT_EXPLORER_MENU_NAME));
  ASSERT_NE(menu, nullptr);
  // Up, Property, Open View, Down, Find, Refresh, Open/Close and Settings.
  for (const int32_t command : {33156, 33157, 33158, 33159, 33161, 33162, 33164, 33165}) {
    EXPECT_NE(menu->FindItem(ToolkitCommandId(command)), nullptr) << command;
  }
  EXPECT_EQ(m_explorer->CreateItemMenu(), nullptr);
}

}  // namespace
