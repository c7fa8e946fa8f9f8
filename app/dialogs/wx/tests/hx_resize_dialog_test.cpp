// The main program's dialog base with real windows: the labelled toolbar and its command
// states, storing on cancel (or not), the program's position setting, and the toolbar's
// button side by screen resolution.
#include "app/dialogs/wx/hx_resize_dialog.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/toolbar.h>

#include "base/app/module.h"
#include "base/registry/reg_registry.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;

constexpr uint32_t kTestToolbar = 7001;
constexpr uint32_t kMissingToolbar = 7002;
enum : int { ID_TOOL_ADD = 33001, ID_TOOL_DELETE = 33002, ID_TOOL_CHECK = 33003 };
constexpr uint32_t kLabelAdd = 64001;
constexpr uint32_t kLabelCheck = 64002;
constexpr uint32_t kLabelMissing = 64999;  // no module holds it

const dw::StringResource kHxToolbarLabels[] = {
    {kLabelAdd, L"追加", L"Add"},
    {kLabelCheck, L"重複マンホール番号チェック", L"Duplicate manhole number check"},
};

const dw::CModule* HxToolbarLabelModule() {
  static const dw::CModule module("hx_resize_dialog_test", kHxToolbarLabels);
  return &module;
}

class CToolbarTestDlg : public CHxResizeDialog {
 public:
  explicit CToolbarTestDlg(uint32_t toolbar, bool storeOnCancel = true) {
    Create(nullptr, wxID_ANY, L"Toolbar test");
    SetClientSize(420, 260);
    new wxButton(this, wxID_OK, L"OK", wxPoint(240, 220), wxSize(80, 30));
    new wxButton(this, wxID_CANCEL, L"Cancel", wxPoint(330, 220), wxSize(80, 30));
    if (toolbar != 0) {
      // The third label names a string that does not exist: that button stays without text.
      static const uint32_t labels[] = {kLabelAdd, CHxResizeDialog::kNoLabel, kLabelMissing, kLabelCheck};
      SetToolbarResource(toolbar, labels, 4, HxToolbarLabelModule());
    }
    SetStoreOnCancel(storeOnCancel);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(deleteEnabled); }, ID_TOOL_DELETE);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(checked); }, ID_TOOL_CHECK);
  }

  bool OnInitDialog() override {
    SetDialogName(L"CToolbarTestDlg");
    return CHxResizeDialog::OnInitDialog();
  }

  bool deleteEnabled = false;
  bool checked = true;
};

bool HasHxEntry(const CRegistry::EntryList& list, const std::wstring& name) {
  for (const auto& e : list) {
    if (e->GetEntryName() == name) return true;
  }
  return false;
}

void ResizeAndWait(wxWindow* w, int cx, int cy) {
  w->SetClientSize(cx, cy);
  for (int i = 0; i < 40 && w->GetClientSize() != wxSize(cx, cy); ++i) Pump(25);
  Pump(50);
}

class HxResizeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + m_root + L"\\DialogData\\CToolbarTestDlg");
    SetHxDialogEnvironment({[this] { return m_root; }, [this] { return m_saveDialogPos; }});
    const wxBitmap image = wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, wxSize(32, 32));
    RegisterHxToolbarResource(kTestToolbar, {{ID_TOOL_ADD, image}, {ID_TOOL_DELETE, image}, {0, {}},
                                             {ID_TOOL_CHECK, image}, {ID_TOOL_CHECK + 1, image}});
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    RegisterHxToolbarResource(kTestToolbar, {});
    dw::SetUiLanguage(dw::Language::Japanese);
  }

  // Opens a fresh dialog, lets it take a size (and a position), ends it by OK or Cancel.
  void OpenSizeAndEnd(wxSize client, int endId, bool storeOnCancel = true, wxPoint at = wxDefaultPosition) {
    auto* dlg = new CToolbarTestDlg(0, storeOnCancel);
    dlg->Show();
    Pump();
    ResizeAndWait(dlg, client.x, client.y);
    if (at != wxDefaultPosition) {
      dlg->Move(at);
      Pump(100);
    }
    ClickId(dlg, endId);
    EXPECT_FALSE(dlg->IsShown());
    dlg->Destroy();
    Pump();
  }

  wxSize ReopenedSize() {
    auto* dlg = new CToolbarTestDlg(0);
    dlg->Show();
    Pump(150);
    const wxSize size = dlg->GetClientSize();
    dlg->SetStoreOnCancel(false);
    dlg->Destroy();
    Pump();
    return size;
  }

  std::wstring m_root;
  bool m_saveDialogPos = true;
};

TEST(HxToolbarSide, ScalesFortyEightPixelsByTheScreenResolution) {
  const struct {
    int32_t dpi, side;
  } cases[] = {{96, 48}, {120, 60}, {144, 72}, {192, 96}, {72, 36}, {100, 50}};
  for (const auto& c : cases) EXPECT_EQ(c.side, HxToolbarButtonSide(c.dpi)) << c.dpi << " dpi";
}

// The label under a button's image: a short one in the dialog's own type on one line, a longer
// one in smaller type over more lines, one too long for the least type cut with an ellipsis;
// text without spaces breaks between characters. No line is wider than the room.
TEST(HxToolbarLabel, FitsTheRoomUnderTheImageInSmallerTypeOrEndsInAnEllipsis) {
  const wxFont base = *wxNORMAL_FONT;
  const struct {
    const wchar_t* label;
    int roomX, roomY;
    bool smaller, truncated;
    size_t lines;
  } cases[] = {
      {L"Add", 46, 16, false, false, 1},
      {L"Duplicate manhole number check", 70, 40, true, false, 0},
      {L"Duplicate manhole number check", 46, 14, true, true, 0},
      {L"重複マンホール番号チェック", 46, 14, true, true, 0},
      {L"重複マンホール番号チェック", 94, 62, false, false, 0},  // wrapped in the dialog's type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(wxString(c.label).utf8_string() + " in " + std::to_string(c.roomX) + "x" + std::to_string(c.roomY));
    const HxToolbarLabelLayout layout = LayOutHxToolbarLabel(c.label, base, wxSize(c.roomX, c.roomY));
    ASSERT_FALSE(layout.lines.empty());
    if (c.lines != 0) EXPECT_EQ(c.lines, layout.lines.size());
    EXPECT_EQ(c.smaller, layout.font.GetFractionalPointSize() < base.GetFractionalPointSize());
    EXPECT_GE(layout.font.GetFractionalPointSize(), kHxToolbarLeastPoints);
    EXPECT_EQ(c.truncated, layout.truncated);
    EXPECT_LE(static_cast<int>(layout.lines.size()) * layout.lineHeight, std::max(c.roomY, layout.lineHeight));
    wxString joined;
    for (const wxString& line : layout.lines) {
      wxMemoryDC dc;
      dc.SetFont(layout.font);
      EXPECT_LE(dc.GetTextExtent(line).x, c.roomX) << line;
      joined += line;
    }
    wxString whole(c.label);
    whole.Replace(L" ", L"");
    joined.Replace(L" ", L"");
    if (c.truncated) {
      EXPECT_TRUE(joined.EndsWith(L"\u2026"));
      joined.RemoveLast();
      EXPECT_TRUE(whole.StartsWith(joined)) << joined;
    } else {
      EXPECT_EQ(whole, joined);  // nothing lost or doubled in the wrapping
    }
  }
}

TEST_F(HxResizeDialog, ToolbarCarriesLabelsAndFollowsTheCommandStates) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const bool ja = lang == dw::Language::Japanese;
    auto* dlg = new CToolbarTestDlg(kTestToolbar);
    dlg->Show();
    Pump(150);
    wxToolBar* bar = dlg->GetDialogToolbar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(wxPoint(0, 4), bar->GetPosition());
    const int side = HxToolbarButtonSide(wxScreenDC().GetPPI().x);
    EXPECT_EQ(side, dlg->GetToolbarButtonSide());
    EXPECT_GE(bar->GetSize().y, side);
    // Every button, the long-labelled one too, is a square of the scaled side as drawn.
    GtkWidget* widget = bar->GetHandle();
    while (widget != nullptr && !GTK_IS_TOOLBAR(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
    ASSERT_NE(nullptr, widget);
    GtkToolbar* native = GTK_TOOLBAR(widget);
    ASSERT_EQ(5, gtk_toolbar_get_n_items(native));
    for (int i = 0; i < 5; ++i) {
      GtkToolItem* item = gtk_toolbar_get_nth_item(native, i);
      if (GTK_IS_SEPARATOR_TOOL_ITEM(item)) continue;
      GtkAllocation a{};
      gtk_widget_get_allocation(GTK_WIDGET(item), &a);
      EXPECT_EQ(side, a.width) << "button " << i;
      EXPECT_EQ(side, a.height) << "button " << i;
    }
    EXPECT_EQ(5u, bar->GetToolsCount());  // four buttons and the separator
    EXPECT_EQ(wxString(ja ? L"追加" : L"Add"), bar->FindById(ID_TOOL_ADD)->GetLabel());
    EXPECT_EQ(wxString(), bar->FindById(ID_TOOL_DELETE)->GetLabel());    // label id 1
    EXPECT_EQ(wxString(), bar->FindById(ID_TOOL_CHECK)->GetLabel());     // the string is missing
    const wxString longLabel = ja ? L"重複マンホール番号チェック" : L"Duplicate manhole number check";
    EXPECT_EQ(longLabel, bar->FindById(ID_TOOL_CHECK + 1)->GetLabel());
    EXPECT_EQ(longLabel, bar->FindById(ID_TOOL_CHECK + 1)->GetShortHelp());  // the whole label as tooltip
    EXPECT_EQ(wxString(ja ? L"追加" : L"Add"), bar->FindById(ID_TOOL_ADD)->GetShortHelp());

    // The buttons follow the dialog's update handlers like menu items.
    EXPECT_FALSE(bar->GetToolEnabled(ID_TOOL_DELETE));
    EXPECT_TRUE(bar->GetToolEnabled(ID_TOOL_ADD));
    dlg->deleteEnabled = true;
    Pump(100);
    EXPECT_TRUE(bar->GetToolEnabled(ID_TOOL_DELETE));

    const auto shot = dw::test::SaveScreenshot(dlg, ja ? "hx_resize_dialog_ja" : "hx_resize_dialog_en");
    EXPECT_FALSE(shot.empty());
    dlg->SetStoreOnCancel(false);
    dlg->Destroy();
    Pump();
  }
}

TEST_F(HxResizeDialog, WithoutAToolbarOrWithAnUnknownOneTheDialogGoesOnBare) {
  for (uint32_t toolbar : {0u, kMissingToolbar}) {
    auto* dlg = new CToolbarTestDlg(toolbar);
    dlg->Show();
    Pump();
    EXPECT_EQ(nullptr, dlg->GetDialogToolbar()) << toolbar;
    for (wxWindow* child : dlg->GetChildren()) EXPECT_EQ(nullptr, dynamic_cast<wxToolBar*>(child)) << toolbar;
    EXPECT_EQ(0, dlg->GetToolbarButtonSide());
    dlg->SetStoreOnCancel(false);
    dlg->Destroy();
    Pump();
  }
}

TEST_F(HxResizeDialog, CancelStoresTheSizeUnlessTheDialogSaysNot) {
  OpenSizeAndEnd(wxSize(520, 330), wxID_CANCEL);
  EXPECT_EQ(wxSize(520, 330), ReopenedSize());
  OpenSizeAndEnd(wxSize(600, 300), wxID_CANCEL, /*storeOnCancel=*/false);
  EXPECT_EQ(wxSize(520, 330), ReopenedSize());  // the size stored before stays
  OpenSizeAndEnd(wxSize(480, 280), wxID_OK, /*storeOnCancel=*/false);
  EXPECT_EQ(wxSize(480, 280), ReopenedSize());  // OK stores whatever the flag says
}

TEST_F(HxResizeDialog, PositionIsRememberedOnlyWithTheProgramsSetting) {
  const std::wstring key = L"Software\\" + m_root + L"\\DialogData\\CToolbarTestDlg";
  OpenSizeAndEnd(wxSize(420, 260), wxID_OK, true, wxPoint(200, 150));
  CRegistry::EntryList stored;
  ASSERT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, key, stored, KEY_READ));
  EXPECT_TRUE(HasHxEntry(stored, L"NormalPosition"));

  m_saveDialogPos = false;
  auto* dlg = new CToolbarTestDlg(0);
  dlg->Show();
  Pump(150);
  EXPECT_FALSE(dlg->IsSaveDlgPos());
  EXPECT_FALSE(dlg->IsPlacementLoaded());  // the stored position is not applied
  ClickId(dlg, wxID_OK);
  dlg->Destroy();
  Pump();
  CRegistry::EntryList after;
  ASSERT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, key, after, KEY_READ));
  EXPECT_FALSE(HasHxEntry(after, L"NormalPosition"));  // dropped at the next store
}

}  // namespace
