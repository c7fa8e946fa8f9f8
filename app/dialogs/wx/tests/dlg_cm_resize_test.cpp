// A resizable fixed-layout dialog in its window: a growing and a moving control follow 100
// pixels of extra width, shrinking back restores them, and the first size is the smallest.
#include "app/dialogs/wx/dlg_cm_resize.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "widgets/tests/gui_harness.h"

namespace dlg_cm_resize_test {

using dw::test::Pump;

class SampleResizeDialog : public CDlgCmResize {
 public:
  enum : int { IDC_EDIT = 1001, IDC_BUTTON = 1002 };
  SampleResizeDialog() : CDlgCmResize(9231, nullptr, L"resize") {
    SetClientSize(300, 120);
    new wxTextCtrl(this, IDC_EDIT, L"", wxPoint(10, 10), wxSize(180, 24));
    new wxButton(this, IDC_BUTTON, L"OK", wxPoint(200, 10), wxSize(80, 28));
    AddResizeControl(0, 0, IDC_EDIT, dw::kResizeGrowX);
    AddResizeControl(0, 1, IDC_BUTTON, dw::kResizeMoveX);
  }
};

class CmResizeWindow : public DialogWindowTest {};

TEST_F(CmResizeWindow, ControlsFollowTheExtraWidthAndTheFirstSizeIsTheSmallest) {
  auto* d = new SampleResizeDialog;
  d->Show();
  Pump(100);
  ASSERT_TRUE(d->IsInitialised());
  const wxRect edit = d->FindWindow(SampleResizeDialog::IDC_EDIT)->GetRect();
  const wxRect button = d->FindWindow(SampleResizeDialog::IDC_BUTTON)->GetRect();
  const wxSize first = d->GetSize();
  d->SetSize(first.x + 100, first.y);
  Pump(100);
  EXPECT_EQ(d->FindWindow(SampleResizeDialog::IDC_EDIT)->GetRect().width, edit.width + 100);
  EXPECT_EQ(d->FindWindow(SampleResizeDialog::IDC_BUTTON)->GetRect().x, button.x + 100);
  d->SetSize(first);
  Pump(100);
  EXPECT_EQ(d->FindWindow(SampleResizeDialog::IDC_EDIT)->GetRect(), edit);
  EXPECT_EQ(d->FindWindow(SampleResizeDialog::IDC_BUTTON)->GetRect(), button);
  EXPECT_EQ(d->GetMinSize(), first);
  d->Destroy();
  Pump();
}

}  // namespace dlg_cm_resize_test
