// The shell's toolkit extensions: the pipe-class combo's typing, the property pane's button
// item and file item.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

#include "app/workbench/frame/frame_extensions.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

// Drives real toolkit controls: the fixture gives each case a fresh shown frame, the case puts a
// control or property grid under it, acts through direct calls or a hand-made event, and reads the
// state back. The cases delete nothing themselves, since the frame owns its child windows and a
// grid owns the properties appended to it.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

class Extensions : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, wxT("extensions"), wxDefaultPosition, wxSize(500, 300));
    frame->Show();
  }
  void TearDown() override {
    // Destroy on a top-level window only queues the deletion for idle time, so the pump lets it
    // happen before the next case starts.
    frame->Destroy();
    dw::test::Pump(30);
  }
  wxFrame* frame = nullptr;
};

TEST_F(Extensions, TypingSelectsTheNextMatchingPipeClassAfterTheCurrentOne) {
  auto* combo = new CSectionToolBarComboBoxButton(frame, wxID_ANY);
  for (const wchar_t* item : {L"HP250", L"VU200", L"HP300", L"RC400"}) combo->Append(item);
  EXPECT_EQ(combo->GetSize().x, CSectionToolBarComboBoxButton::kWidth);
  combo->SetSelection(0);
  // ChangeValue, unlike SetValue, sends no text event, so the search runs once, from the explicit
  // call below.
  combo->ChangeValue(wxT("HP"));
  combo->OnEditTextChanged();
  EXPECT_EQ(combo->GetCurrentIndex(), 2);  // after the current item
  EXPECT_EQ(combo->GetValue(), wxT("HP"));  // the typed text stays
  EXPECT_EQ(combo->GetButtonText(), L"HP");
  // The search now starts after index 2: RC400 at 3 does not match, so it wraps to HP250 at 0.
  combo->ChangeValue(wxT("HP"));
  combo->OnEditTextChanged();
  EXPECT_EQ(combo->GetCurrentIndex(), 0);  // and on round again
  combo->ChangeValue(wxT("x"));
  combo->OnEditTextChanged();
  EXPECT_EQ(combo->GetCurrentIndex(), 0);  // nothing matches: the selection stays

  combo->SetSelection(3);
  // SetSelection sends no event, so the user's choice is imitated by hand.
  wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
  chosen.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_EQ(combo->GetButtonText(), L"RC400");
}

TEST_F(Extensions, ButtonItemKeepsItsHandlersResult) {
  dw::test::CEnglishScope english;
  auto* grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 200));
  auto* item = new CXRPropertyGridButtonProperty(wxT("Pipe sections"));
  grid->Append(item);
  EXPECT_EQ(item->GetValueAsString(), wxT("Collection"));
  EXPECT_FALSE(item->RunClick());  // no handler: the framework's own handling
  int calls = 0;
  int context = 7;
  item->SetClickHandler(
      [&](void* c, int32_t argument) {
        ++calls;
        EXPECT_EQ(c, &context);
        // Returning 0 only for 3 also proves that the registered argument arrived.
        return argument == 3 ? 0 : 1;
      },
      &context, 3);
  // True says that a handler ran, even though this one returns 0; its own result is read through
  // GetLastResult.
  EXPECT_TRUE(item->RunClick());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(item->GetLastResult(), 0);  // a handler that returns 0: the list is unchanged
  item->SetEnabledLook(false);
  EXPECT_FALSE(item->IsEnabledLook());
}

TEST_F(Extensions, FileItemKeepsItsInitialFolder) {
  auto* grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 200));
  auto* item = new CXRPropertyGridFileProperty(wxT("drawforms"), wxT("drawforms"), wxEmptyString, L"/support/forms");
  grid->Append(item);
  EXPECT_EQ(item->GetInitialFolder(), L"/support/forms");
  EXPECT_TRUE(item->GetValueAsString().empty());
}

}  // namespace
