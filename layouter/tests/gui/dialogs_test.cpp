// The dialog bases: the toolbar's buttons at a display scale, the dialog data named after the
// template, Cancel after a change with and without "Display Warning", and a sheet that never
// asks.
#include <gtest/gtest.h>

#include <wx/toolbar.h>

#include "widgets/dialogs/save_confirm.h"
#include "layouter/windows/dwlayouter_dialog.h"
#include "layouter/windows/layouter_context.h"
#include "test_support/config_home.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace ly = dw::layouter;
using dw::test::Pump;

// A dialog of template 906 with a two-button toolbar, at the scale the test gives.
class CScaledDialog : public ly::CDwlayouterDialog {
 public:
  CScaledDialog(double scale, bool withToolbar) : CDwlayouterDialog(906, nullptr), m_scale(scale) {
    if (withToolbar) {
      m_nToolbarId = 131;
      m_toolbarButtons = {{1001, wxART_NEW}, {1002, wxART_DELETE}};
      m_buttonTextIds = {1, 999999};
    }
  }
  using CDwlayouterDialog::OnCancel;
  bool Init() { return OnInitDialog(); }

 protected:
  double DisplayScale() const override { return m_scale; }

 private:
  double m_scale;
};

// A sheet whose cancel step the test runs.
class CTestSheet : public ly::CDwlayouterPropertySheet {
 public:
  CTestSheet() : CDwlayouterPropertySheet(nullptr, L"Sheet") {}
  using CResizePropertySheet::Proc_OnCancel;
};

// Counts the save confirmations asked and answers each with "This dialog remains close".
class CCountingPrompter {
 public:
  CCountingPrompter() {
    dw::SetSaveConfirmPrompter([this](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
      ++asked;
      return dw::SaveConfirmAnswer{32867, false};
    });
  }
  ~CCountingPrompter() { dw::SetSaveConfirmPrompter(nullptr); }
  int asked = 0;
};

TEST(LayouterDialogs, ToolbarButtonsFollowTheDisplayScale) {
  dw::test::ScopedConfigHome home;
  for (const auto& [scale, w, h] : {std::tuple{1.5, 26, 32}, std::tuple{1.0, 40, 48}}) {
    auto* dialog = new CScaledDialog(scale, true);
    EXPECT_TRUE(dialog->Init());
    ASSERT_NE(dialog->GetToolbar(), nullptr);
    EXPECT_EQ(dialog->GetToolbarButtonSize(), wxSize(w, h)) << scale;
    EXPECT_EQ(dialog->GetToolbar()->GetToolsCount(), 2u);
    // A text id of 1 leaves the button without a label.
    EXPECT_TRUE(dialog->GetToolbar()->GetToolShortHelp(1001).empty());
    EXPECT_EQ(dialog->GetDialogName(), L"906");
    dialog->Destroy();
  }
  auto* plain = new CScaledDialog(1.5, false);
  EXPECT_TRUE(plain->Init());
  EXPECT_EQ(plain->GetToolbar(), nullptr);
  EXPECT_EQ(plain->GetAppRootKey(), ly::LayouterAppRootKey());
  plain->Destroy();
  Pump();
}

TEST(LayouterDialogs, CancelAfterAChangeAsksOnlyWithDisplayWarning) {
  dw::test::ScopedConfigHome home;
  CCountingPrompter ui;
  for (bool warning : {false, true}) {
    ly::GetLayouterContext().settings.displayWarning = warning;
    auto* dialog = new CScaledDialog(1.0, false);
    dialog->Init();
    dialog->SetEditFlg(true);
    ui.asked = 0;
    dialog->OnCancel();
    EXPECT_EQ(ui.asked, warning ? 1 : 0) << warning;
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL) << warning;
    EXPECT_FALSE(dialog->IsEdit());
    dialog->Destroy();
  }
  ly::GetLayouterContext().settings.displayWarning = true;
  Pump();
}

TEST(LayouterDialogs, ASheetNeverAsks) {
  dw::test::ScopedConfigHome home;
  CCountingPrompter ui;
  ly::GetLayouterContext().settings.displayWarning = true;
  auto* sheet = new CTestSheet;
  sheet->SetDialogName(L"CTestSheet");
  sheet->Show();
  sheet->Hide();
  EXPECT_FALSE(sheet->IsDisplayWarning());
  EXPECT_EQ(sheet->GetAppRootKey(), ly::LayouterAppRootKey());
  sheet->SetEditFlg(true);
  EXPECT_TRUE(sheet->Proc_OnCancel());
  EXPECT_EQ(ui.asked, 0);
  sheet->Destroy();
  Pump();
}

}  // namespace
