// The browse edit and the combo box with history as real controls.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "widgets/controls/browse_edit.h"
#include "widgets/controls/combo_history.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

class ScriptedBrowse : public CXREditBrowseCtrl {
 public:
  using CXREditBrowseCtrl::CXREditBrowseCtrl;
  std::optional<std::wstring> answer;
  std::wstring offered = L"(not asked)";
  int illegalAsked = 0;
  bool allowIllegal = false;
  int updates = 0;

 protected:
  std::optional<std::wstring> RunFileDialog(const std::wstring& initialFileName) override {
    offered = initialFileName;
    return answer;
  }
  bool OnIllegalFileName(std::wstring&) override {
    ++illegalAsked;
    return allowIllegal;
  }
  void OnAfterUpdate() override { ++updates; }
};

class WidgetsBrowseControls : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "controls");
    m_frame->Show();
  }
  void TearDown() override {
    m_frame->Destroy();
    Pump();
  }
  wxFrame* m_frame = nullptr;
};

TEST_F(WidgetsBrowseControls, BrowseEditFollowsThePlan) {
  auto* edit = new ScriptedBrowse(m_frame, wxID_ANY);
  edit->EnableFileBrowseButton(L"hxp", L"Projects (*.hxp)|*.hxp||");

  edit->SetText(L"/data/projects/");
  edit->answer = L"/data/projects/a.hxp";
  dw::test::Click(edit->GetBrowseButton());
  EXPECT_EQ(L"", edit->offered);  // a folder: no initial file name
  EXPECT_EQ(L"/data/projects/a.hxp", edit->GetText());
  EXPECT_TRUE(edit->GetEdit()->IsModified());
  EXPECT_EQ(1, edit->updates);

  edit->GetEdit()->DiscardEdits();
  edit->answer.reset();  // cancelled
  dw::test::Click(edit->GetBrowseButton());
  EXPECT_EQ(L"/data/projects/a.hxp", edit->offered);
  EXPECT_EQ(L"/data/projects/a.hxp", edit->GetText());
  EXPECT_FALSE(edit->GetEdit()->IsModified());
  EXPECT_EQ(1, edit->updates);

  edit->SetText(L"*.hxp");
  edit->offered = L"(not asked)";
  dw::test::Click(edit->GetBrowseButton());
  EXPECT_EQ(1, edit->illegalAsked);
  EXPECT_EQ(L"(not asked)", edit->offered);  // refused: no dialog
}

TEST_F(WidgetsBrowseControls, ComboHistoryChoosingBrowseNotifiesTheParent) {
  auto* combo = new CComboBoxWithBrowse(m_frame, 3001);
  combo->SetBrowseLabel(L"参照...");
  combo->PreSubclassWindow();
  combo->AddHistory(L"form_b.hxd");
  combo->AddHistory(L"form_a.hxd");
  ASSERT_EQ(3u, combo->GetCount());
  EXPECT_EQ(L"参照...", combo->GetString(2));

  int browseNotices = 0;
  m_frame->Bind(DW_EVT_COMBO_BROWSE, [&](wxCommandEvent& e) {
    ++browseNotices;
    EXPECT_EQ(combo, e.GetEventObject());
  });
  combo->SetSelection(2);
  wxCommandEvent pick(wxEVT_COMBOBOX, combo->GetId());
  pick.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(pick);
  Pump();
  EXPECT_EQ(1, browseNotices);
  EXPECT_EQ(wxNOT_FOUND, combo->GetSelection());

  combo->SetSelection(1);  // an older entry goes to the top when chosen
  combo->GetEventHandler()->ProcessEvent(pick);
  EXPECT_EQ(L"form_b.hxd", combo->GetString(0));
  EXPECT_EQ(0, combo->GetSelection());

  const std::wstring key = L"Software\\DrainWright\\ComboTest";
  EXPECT_TRUE(combo->SaveHistoryToRegistry(key));
  auto* again = new CComboBoxWithBrowse(m_frame, 3002);
  again->SetBrowseLabel(L"参照...");
  EXPECT_TRUE(again->LoadHistoryFromRegistry(key));
  ASSERT_EQ(3u, again->GetCount());
  EXPECT_EQ(L"form_b.hxd", again->GetString(0));
  EXPECT_EQ(L"form_a.hxd", again->GetString(1));
}

}  // namespace
