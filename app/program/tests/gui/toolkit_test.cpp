// The program's toolkit pieces: the project tree's image list from our own images, and the
// command-state query over real menus and toolbars.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/program/cmd_ui_info.h"
#include "app/shell/model/tree_images.h"
#include "app/program/tree_image_list.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(TreeImageList, EveryImageIsOursAndSixteenSquare) {
  const std::unique_ptr<wxImageList> list = dw::shell::CreateTreeImageList();
  ASSERT_EQ(list->GetImageCount(), dw::shell::kTreeImageCount);
  for (int i = 0; i < list->GetImageCount(); ++i) {
    const wxBitmap bitmap = list->GetBitmap(i);
    ASSERT_TRUE(bitmap.IsOk()) << i;
    EXPECT_EQ(bitmap.GetWidth(), 16);
    EXPECT_EQ(bitmap.GetHeight(), 16);
    // Each image draws something and leaves a transparent margin to the tree's background.
    const wxImage image = bitmap.ConvertToImage();
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (!image.IsTransparent(x, y)) ++opaque;
      }
    }
    EXPECT_GT(opaque, 8) << i;
    EXPECT_LT(opaque, 256) << i;
  }
  // The overlays mark a corner only: the upper half stays see-through so the item shows.
  for (int overlay = 1; overlay <= 4; ++overlay) {
    const wxImage image = list->GetBitmap(dw::shell::TreeOverlayImage(overlay)).ConvertToImage();
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 16; ++x) EXPECT_TRUE(image.IsTransparent(x, y)) << overlay;
    }
  }
}

TEST(CmdUIItemInfo, MenuItemsAndToolsAsTheToolkitHasThem) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "commands");
  auto* menu = new wxMenu;
  menu->AppendCheckItem(2065, "Fix");
  menu->Check(2065, true);
  menu->Append(2066, "Other");
  auto* bar = new wxMenuBar;
  bar->Append(menu, "Grid");
  frame->SetMenuBar(bar);
  wxToolBar* tools = frame->CreateToolBar();
  tools->AddCheckTool(2065, "Fix", wxBitmap(16, 16));
  tools->ToggleTool(2065, true);
  tools->AddTool(2067, "Off", wxBitmap(16, 16));
  tools->EnableTool(2067, false);
  tools->Realize();

  wxUpdateUIEvent fromMenu(2065);
  fromMenu.SetEventObject(menu);
  dw::shell::CmdUIItemInfo info = dw::shell::GetCmdUIItemInfo(fromMenu);
  EXPECT_EQ(info.kind, 1);
  EXPECT_TRUE(info.checked);
  EXPECT_FALSE(info.enabled);  // a menu item reports no enabled state
  EXPECT_EQ(info.text, L"Fix");

  wxUpdateUIEvent fromTools(2065);
  fromTools.SetEventObject(tools);
  info = dw::shell::GetCmdUIItemInfo(fromTools);
  EXPECT_EQ(info.kind, 2);
  EXPECT_TRUE(info.checked);
  EXPECT_TRUE(info.enabled);
  EXPECT_EQ(info.text, L"");
  wxUpdateUIEvent disabledTool(2067);
  disabledTool.SetEventObject(tools);
  EXPECT_FALSE(dw::shell::GetCmdUIItemInfo(disabledTool).enabled);
  wxUpdateUIEvent missingTool(9999);
  missingTool.SetEventObject(tools);
  info = dw::shell::GetCmdUIItemInfo(missingTool);
  EXPECT_EQ(info.kind, 2);
  EXPECT_FALSE(info.enabled);

  wxUpdateUIEvent fromFrame(2065);
  fromFrame.SetEventObject(frame);
  EXPECT_EQ(dw::shell::GetCmdUIItemInfo(fromFrame).kind, 0);
  frame->Destroy();
}

}  // namespace
