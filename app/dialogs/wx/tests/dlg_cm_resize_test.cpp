// A resizable fixed-layout dialog in its window: a growing and a moving control follow 100
// pixels of extra width, shrinking back restores them, and the first size is the smallest.
#include "widgets/dialogs/dlg_cm_resize.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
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

// A drag of the grip in the bottom-right corner sizes the dialog: larger freely, never below
// the first size, and with lock flag 2 never taller. The dialog takes the main window's icon.
TEST_F(CmResizeWindow, TheGripSizesTheDialogWithinItsLimits) {
  auto* main = new wxFrame(nullptr, wxID_ANY, L"main");
  wxBitmap mark(16, 16);
  wxIcon icon;
  icon.CopyFromBitmap(mark);
  main->SetIcon(icon);
  wxWindow* previousTop = wxTheApp->GetTopWindow();
  wxTheApp->SetTopWindow(main);
  auto* d = new SampleResizeDialog;
  EXPECT_FALSE(d->GetIcons().IsEmpty());
  d->SetLockFlags(dw::kResizeLockHeight);
  d->Show();
  Pump(100);
  const wxSize first = d->GetSize();
  const wxRect grip = d->GetGripBox();
  const wxSize client = d->GetClientSize();
  ASSERT_FALSE(grip.IsEmpty());
  EXPECT_EQ(grip.GetRight(), client.x - 1);
  EXPECT_EQ(grip.GetBottom(), client.y - 1);

  // Synthetic mouse events at client positions; the drag follows the screen position.
  auto mouse = [d](wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = type != wxEVT_LEFT_UP;
    event.SetEventObject(d);
    d->ProcessWindowEvent(event);
    Pump(30);
  };
  struct Step {
    wxPoint by;  // from the start, on the screen
    wxSize size;
  } steps[] = {
      {{60, 40}, {first.x + 60, first.y}},  // wider; the height is locked
      {{-80, -20}, first},                   // never below the first size
  };
  for (const Step& s : steps) {
    const wxPoint start = d->GetGripBox().GetPosition() + wxPoint(2, 2);
    const wxPoint screenStart = d->ClientToScreen(start);
    mouse(wxEVT_LEFT_DOWN, start);
    mouse(wxEVT_MOTION, d->ScreenToClient(screenStart + s.by));
    mouse(wxEVT_LEFT_UP, d->ScreenToClient(screenStart + s.by));
    EXPECT_EQ(d->GetSize(), s.size);
  }
  // A press outside the grip sizes nothing.
  mouse(wxEVT_LEFT_DOWN, wxPoint(5, 5));
  mouse(wxEVT_MOTION, wxPoint(90, 90));
  EXPECT_EQ(d->GetSize(), first);
  d->Destroy();
  wxTheApp->SetTopWindow(previousTop);
  main->Destroy();
  Pump();
}

}  // namespace dlg_cm_resize_test
