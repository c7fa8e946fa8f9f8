// dwconduit's Edit menu in both languages: the clipboard commands with their keys, then Delete
// Row and Insert Row, each once (the grid's own menu holds Select Row, Find, Lock Panes and the
// others); and the title's mark of changes not yet saved, which an edit in the grid sets and a
// save takes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "conduit/main_frame.h"
#include "conduit/model/conduit_startup.h"
#include "conduit/model/my_cug.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/catalogue_frame_test.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace cd = dw::conduit;

struct ConduitEditMenu : dw::test::CatalogueFrameTest<cd::CDwconduitDoc, CMainFrame> {
  void Open(dw::Language language) {
    if (frame) frame->Destroy();
    frame = nullptr;
    dw::test::Pump();
    dw::SetUiLanguage(language);
    doc = std::make_unique<cd::CDwconduitDoc>(
        cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}, gpObDefManager);
    startup = std::make_unique<dw::CCatalogueStartup>(cd::kConduitCompany, cd::kConduitProduct,
                                                       cd::ConduitStartupTexts());
    startup->windowRect = {0, 0, 900, 500};
    ASSERT_TRUE(doc->OnNewDocument());
    frame = new CMainFrame(*doc, *startup, recent);
    frame->NewDocumentShown();
    frame->Show();
    dw::test::Pump(100);
  }
  // The Edit menu's items as shown (the second menu, under its title): label and keys, "-" for
  // a separator.
  std::vector<std::string> EditItems(const std::string& title) {
    std::vector<std::string> items;
    wxMenuBar* bar = frame->GetMenuBar();
    if (bar->GetMenuCount() < 2 || bar->GetMenuLabel(1).utf8_string() != title) return {"no menu " + title};
    for (const wxMenuItem* item : bar->GetMenu(1)->GetMenuItems())
      items.push_back(item->IsSeparator() ? std::string("-") : item->GetItemLabel().utf8_string());
    return items;
  }
};

TEST_F(ConduitEditMenu, HoldsTheClipboardCommandsAndTheRowCommandsOnce) {
  Open(dw::Language::English);
  EXPECT_EQ(EditItems("&Edit"), (std::vector<std::string>{"Cu&t    Ctrl+X", "&Copy    Ctrl+C", "&Paste    Ctrl+V", "-",
                                                           "&Delete Row", "&Insert Row"}));
  Open(dw::Language::Japanese);
  EXPECT_EQ(EditItems("編集(&E)"), (std::vector<std::string>{"切り取り(&T)    Ctrl+X", "コピー(&C)    Ctrl+C",
                                                          "貼り付け(&P)    Ctrl+V", "-", "行削除(&D)", "行挿入(&I)"}));
}

TEST_F(ConduitEditMenu, TheTitleMarksChangesUntilTheyAreSaved) {
  Open(dw::Language::English);
  EXPECT_EQ(frame->GetTitle(), "New - dwconduit");
  cd::CMyCug* grid = frame->GetGrid();
  ASSERT_NE(grid, nullptr);
  grid->GotoCell(2, 0);
  ASSERT_EQ(grid->StartEdit(), dw::UG_SUCCESS);
  ASSERT_TRUE(grid->FinishEdit(L"0.25", false));
  dw::test::Pump(100);
  EXPECT_EQ(frame->GetTitle(), "New* - dwconduit");
  const std::filesystem::path file = dw::test::ScratchFolder(DW_TEST_OUT) / "marked.hxs";
  ASSERT_TRUE(doc->OnSaveDocument(dw::TextFromPath(file)));
  dw::test::Pump(100);
  EXPECT_EQ(frame->GetTitle(), "marked.hxs - dwconduit");
}

}  // namespace
