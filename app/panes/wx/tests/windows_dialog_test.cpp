// The Windows dialog over a frame's document tabs: it lists the open windows, Activate brings
// one forward, Close Window closes one, Save hands the window to the program's save.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "widgets/tests/clipped_controls.h"
#include "app/panes/wx/windows_dialog.h"
#include "base/app/module.h"
#include "widgets/tests/gui_harness.h"

namespace {

// Each test gets a fresh frame with three tabs, added in the order that the expected list rows
// follow: row 1 is "W - Route data". The tabs are children of the frame, so destroying the frame
// also frees them and their panels.
class WindowsDialog : public ::testing::Test {
 protected:
  WindowsDialog() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(600, 400));
    m_tabs = new wxAuiNotebook(m_frame, wxID_ANY);
    for (const char* title : {"W - Web", "W - Route data", "W - Span data"}) m_tabs->AddPage(new wxPanel(m_tabs), title);
    m_tabs->SetSelection(0);
    m_frame->Show();
    dw::test::Pump(40);
  }
  ~WindowsDialog() override { m_frame->Destroy(); }
  wxFrame* m_frame = nullptr;
  wxAuiNotebook* m_tabs = nullptr;
};

TEST_F(WindowsDialog, ListsTheOpenWindowsActivatesAndClosesThem) {
  std::vector<wxWindow*> saved;
  dw::CWindowsDlg dialog(m_frame, *m_tabs, [&saved](wxWindow* page) { saved.push_back(page); });
  const int result = dw::test::RunModal<dw::CWindowsDlg>(dialog, [this](dw::CWindowsDlg* d) {
    ASSERT_EQ(3u, d->List()->GetCount());
    EXPECT_EQ("W - Route data", d->List()->GetString(1));
    EXPECT_EQ(0, d->List()->GetSelection());
    d->List()->SetSelection(2);
    // Closing row 2 must shrink both sides, so the list and the notebook each go from three
    // entries to two.
    dw::test::ClickId(d, dw::CWindowsDlg::IDC_CLOSE_WINDOW);
    EXPECT_EQ(2u, d->List()->GetCount());
    EXPECT_EQ(2u, m_tabs->GetPageCount());
    // After the close, row 1 is still "W - Route data". Save comes before Activate because
    // Activate is expected to end the dialog with wxID_OK.
    d->List()->SetSelection(1);
    dw::test::ClickId(d, dw::CWindowsDlg::IDC_SAVE);
    dw::test::ClickId(d, dw::CWindowsDlg::IDC_ACTIVATE);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(1, m_tabs->GetSelection());
  ASSERT_EQ(1u, saved.size());
  // This compares pointers, so Save must have passed on the very panel behind tab 1.
  EXPECT_EQ(m_tabs->GetPage(1), saved[0]);
}

TEST_F(WindowsDialog, PicturesInBothLanguagesCutNoLabel) {
  for (const auto& [suffix, language] : {std::pair{"en", dw::Language::English}, std::pair{"ja", dw::Language::Japanese}}) {
    // The language is set before the dialog is built, so any text loaded during construction is
    // already in that language.
    dw::SetUiLanguage(language);
    dw::CWindowsDlg dialog(m_frame, *m_tabs, nullptr);
    const std::string name = std::string("windows_dialog_") + suffix;
    dw::test::RunModal<dw::CWindowsDlg>(dialog, [&name](dw::CWindowsDlg* d) {
      dw::test::Pump(40);
      EXPECT_EQ(std::vector<std::wstring>(), ClippedControls(d)) << name;
      EXPECT_FALSE(dw::test::SaveScreenshot(d, name).empty());
      dw::test::ClickId(d, wxID_CANCEL);
    });
  }
  // The loop ends in Japanese, so English is put back for tests that run later in the same
  // process.
  dw::SetUiLanguage(dw::Language::English);
}

}  // namespace
