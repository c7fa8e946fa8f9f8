// A resizable dialog with real windows: its rule table on resize, its stored size and values
// when reopened, its save confirmation, and screenshots in both languages.
#include "widgets/dialogs/resize_dialog.h"

#include <gtest/gtest.h>

#include <deque>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "widgets/app/message_dialogs.h"
#include "widgets/dialogs/save_confirm.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/tests/scripted_save_confirm.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;

// Each test stores under its own root (set by the fixture).
std::wstring g_resizeRoot;

// Picks the text for the language at the moment of the call. A dialog takes its texts while it is
// constructed, so a test has to set the language first; a later change leaves these labels as they
// are.
const wchar_t* Text(const wchar_t* ja, const wchar_t* en) {
  return dw::GetUiLanguage() == dw::Language::Japanese ? ja : en;
}

class CTestResizeDlg : public CResizeDialog {
 public:
  enum { IDC_LABEL = 1001, IDC_EDIT = 1002, IDC_LIST = 1003, IDC_HALF = 1004 };

  explicit CTestResizeDlg(wxWindow* parent) {
    Create(parent, wxID_ANY, Text(L"管渠の設定", L"Pipe settings"));
    // The control positions below are laid out for this client area of 400 x 300. The tests take
    // it as the starting size for each growth and as the smallest size the dialog accepts.
    SetClientSize(400, 300);
    label = new wxStaticText(this, IDC_LABEL, Text(L"管渠名：", L"Pipe name:"), wxPoint(10, 14), wxSize(80, 24));
    edit = new wxTextCtrl(this, IDC_EDIT, wxEmptyString, wxPoint(100, 10), wxSize(200, 28));
    list = new wxListBox(this, IDC_LIST, wxPoint(10, 50), wxSize(380, 150));
    list->Append(Text(L"円形管 φ300", L"Circular pipe 300"));
    list->Append(Text(L"矩形渠 1000×800", L"Box culvert 1000x800"));
    half = new wxButton(this, IDC_HALF, Text(L"中央", L"Middle"), wxPoint(160, 210), wxSize(80, 30));
    new wxButton(this, wxID_OK, L"OK", wxPoint(230, 260), wxSize(75, 30));
    new wxButton(this, wxID_CANCEL, Text(L"キャンセル", L"Cancel"), wxPoint(315, 260), wxSize(75, 30));
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetEditFlg(true); });
  }

  bool OnInitDialog() override {
    // The name and the root are set before the base class initializes, so that it already finds
    // them. Together they give the key Software\<root>\DialogData\CTestResizeDlg, which the
    // fixture clears.
    SetDialogName(L"CTestResizeDlg");
    SetAppRootKey(g_resizeRoot);
    CResizeDialog::OnInitDialog();
    // Each percentage is the share of the dialog's growth that a control takes. The edit field has
    // two rules that add up: when the dialog grows by 100, it moves by 10 and then stretches by
    // 90, so its right edge goes the full 100 and keeps its distance from the dialog's edge.
    static const tagDLGCTLINFO rules[] = {
        {IDC_LABEL, DLGCTL_STRETCH_X, 10, {}},
        {IDC_EDIT, DLGCTL_MOVE_X, 10, {}},
        {IDC_EDIT, DLGCTL_STRETCH_X, 90, {}},
        {IDC_LIST, DLGCTL_STRETCH_X | DLGCTL_STRETCH_Y, 100, {}},
        {IDC_HALF, DLGCTL_MOVE_X | DLGCTL_MOVE_Y, 50, {}},
        {wxID_OK, DLGCTL_MOVE_X | DLGCTL_MOVE_Y, 100, {}},
        {wxID_CANCEL, DLGCTL_MOVE_X | DLGCTL_MOVE_Y, 100, {}},
        {4242, DLGCTL_MOVE_X, 100, {}},  // no such control: kept with an empty rectangle, skipped
    };
    SetControlProperty(rules, static_cast<int32_t>(std::size(rules)));
    return true;
  }

  void OnShowWindow(bool show, uint32_t status) override {
    CResizeDialog::OnShowWindow(show, status);
    std::wstring name;
    // ChangeValue sends no wxEVT_TEXT, so the loaded name leaves the dialog unedited, as the
    // reopened dialog in the first test expects.
    if (GetDialogData(L"PipeName", name)) edit->ChangeValue(name);
  }

  void OnOK() override {
    // The name is written only here, on the OK path; a dialog that is cancelled leaves the earlier
    // name in the registry.
    SetDialogData(L"PipeName", edit->GetValue().ToStdWstring());
    CResizeDialog::OnOK();
  }

  wxStaticText* label;
  wxTextCtrl* edit;
  wxListBox* list;
  wxButton* half;
};

wxRect RectOf(wxWindow* w) { return w->GetRect(); }

// Waits until the window has taken the client size (the X server answers asynchronously).
void SetClientSizeAndWait(wxWindow* w, int cx, int cy) {
  w->SetClientSize(cx, cy);
  // The number of rounds is limited because some sizes never arrive: asked for 300 x 200, the
  // dialog stays at its minimum and the loop runs out. A timeout isn't reported here, so the
  // caller has to check the size itself.
  for (int i = 0; i < 40 && w->GetClientSize() != wxSize(cx, cy); ++i) Pump(25);
  Pump(50);
}

class ResizeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g_resizeRoot = dw::test::TestRegistryRoot();
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + g_resizeRoot + L"\\DialogData\\CTestResizeDlg");
  }
  void TearDown() override {
    dw::SetSaveConfirmPrompter(nullptr);
    // The test of the real question compares a Japanese label without choosing a language, so no
    // test may leave English behind.
    dw::SetUiLanguage(dw::Language::Japanese);
  }
};

TEST_F(ResizeDialog, GrowsByItsRulesAndComesBackAtItsStoredSizeAndValues) {
  auto* dlg = new CTestResizeDlg(nullptr);
  dlg->Show();
  Pump(100);
  ASSERT_EQ(wxSize(400, 300), dlg->GetClientSize());
  // Taken before the first resize; the later expectations are all offsets from these rectangles,
  // not from the step before.
  const wxRect label0 = RectOf(dlg->label), edit0 = RectOf(dlg->edit), list0 = RectOf(dlg->list),
               half0 = RectOf(dlg->half), ok0 = RectOf(dlg->FindWindow(wxID_OK));
  // The last rule names control 4242, which the dialog doesn't have.
  const dw::RectL missing = dlg->GetControlProperty().back().rect;
  EXPECT_TRUE(missing.IsRectNull());

  SetClientSizeAndWait(dlg, 500, 300);  // 100 pixels wider
  ASSERT_EQ(wxSize(500, 300), dlg->GetClientSize());
  EXPECT_EQ(label0.x, RectOf(dlg->label).x);
  EXPECT_EQ(label0.width + 10, RectOf(dlg->label).width);           // a tenth of the growth
  EXPECT_EQ(edit0.x + 10, RectOf(dlg->edit).x);                      // moves a tenth...
  EXPECT_EQ(edit0.GetRight() + 100, RectOf(dlg->edit).GetRight());   // ...and its right edge follows
  EXPECT_EQ(list0.width + 100, RectOf(dlg->list).width);
  EXPECT_EQ(list0.height, RectOf(dlg->list).height);
  EXPECT_EQ(half0.x + 50, RectOf(dlg->half).x);                      // {move, 50}: half the growth
  EXPECT_EQ(half0.GetSize(), RectOf(dlg->half).GetSize());
  EXPECT_EQ(ok0.x + 100, RectOf(dlg->FindWindow(wxID_OK)).x);

  SetClientSizeAndWait(dlg, 500, 360);  // and taller
  // The height has grown by 360 - 300 = 60: the list takes all of it, the middle button half,
  // which is 30.
  EXPECT_EQ(list0.height + 60, RectOf(dlg->list).height);
  EXPECT_EQ(half0.y + 30, RectOf(dlg->half).y);

  SetClientSizeAndWait(dlg, 300, 200);  // never below the initial size
  EXPECT_GE(dlg->GetClientSize().x, 400);
  EXPECT_GE(dlg->GetClientSize().y, 300);

  // A size unlike the initial one, so that the reopened dialog can only have it from the registry.
  SetClientSizeAndWait(dlg, 520, 330);
  dlg->edit->SetValue(L"幹線 No.3");
  EXPECT_TRUE(dlg->IsEdit());
  ClickId(dlg, wxID_OK);
  // OK only hides a dialog shown without a modal loop, so the test still has to destroy it.
  EXPECT_FALSE(dlg->IsShown());
  dlg->Destroy();
  Pump();

  auto* again = new CTestResizeDlg(nullptr);
  again->Show();
  // The stored size also reaches the window with a delay, so it is waited for like a resize.
  for (int i = 0; i < 40 && again->GetClientSize() != wxSize(520, 330); ++i) Pump(25);
  EXPECT_EQ(wxSize(520, 330), again->GetClientSize());
  EXPECT_EQ(L"幹線 No.3", again->edit->GetValue());
  // The width has grown by 520 - 400 = 120: the field moves by 12 and stretches by 108, which
  // takes its right edge 120 further.
  EXPECT_EQ(edit0.GetRight() + 120, RectOf(again->edit).GetRight());  // the showing repositioned
  EXPECT_FALSE(again->IsEdit());
  again->Destroy();
  Pump();
}

TEST_F(ResizeDialog, LockedHeightKeepsTheInitialHeight) {
  class Locked : public CTestResizeDlg {
   public:
    using CTestResizeDlg::CTestResizeDlg;
    bool OnInitDialog() override {
      CTestResizeDlg::OnInitDialog();
      // Called after the base has initialized the dialog; of the two size flags only the width is
      // left.
      LockDialogHeight();
      return true;
    }
  };
  auto* dlg = new Locked(nullptr);
  dlg->Show();
  Pump(100);
  EXPECT_EQ(DLGSIZE_WIDTH, dlg->GetFlags());
  // The greatest height is the present one, while -1 leaves the width without an upper limit.
  EXPECT_EQ(dlg->GetSize().y, dlg->GetMaxSize().y);
  EXPECT_EQ(-1, dlg->GetMaxSize().x);
  dlg->Destroy();
  Pump();
}

TEST_F(ResizeDialog, FixedFrameHasNoSizeFlags) {
  class Fixed : public CResizeDialog {
   public:
    // wxDEFAULT_DIALOG_STYLE has no wxRESIZE_BORDER, and a dialog that can't be resized gets
    // neither size flags nor a minimum size.
    Fixed() { Create(nullptr, wxID_ANY, L"fixed", wxDefaultPosition, wxSize(200, 100), wxDEFAULT_DIALOG_STYLE); }
  };
  auto* dlg = new Fixed;
  dlg->Show();
  Pump();
  EXPECT_EQ(0u, dlg->GetFlags());
  EXPECT_EQ(wxDefaultSize, dlg->GetMinSize());
  dlg->Destroy();
  Pump();
}

TEST_F(ResizeDialog, CancelAsksAndEachAnswerActs) {
  dw::test::ScriptedSaveConfirm question;
  // References into the scripted question: the answers pushed here are those it hands out, and the
  // count rises as it is asked.
  std::deque<dw::SaveConfirmAnswer>& answers = question.answers;
  const int& asked = question.asked;
  auto* dlg = new CTestResizeDlg(nullptr);
  dlg->Show();
  Pump();
  dlg->edit->SetValue(L"edited");

  answers.push_back({IDC_SAVECONFIRM_BACK, false});
  ClickId(dlg, wxID_CANCEL);
  EXPECT_EQ(1, asked);
  EXPECT_TRUE(dlg->IsShown());
  // Going back keeps the edit mark, and so the next Cancel asks again.
  EXPECT_TRUE(dlg->IsEdit());

  answers.push_back({IDC_SAVECONFIRM_SAVE, false});
  ClickId(dlg, wxID_CANCEL);
  EXPECT_EQ(2, asked);
  Pump(100);  // the posted OK closes it through the OK path
  EXPECT_FALSE(dlg->IsShown());
  EXPECT_EQ(wxID_OK, dlg->GetReturnCode());
  std::wstring stored;
  EXPECT_TRUE(dlg->GetDialogData(L"PipeName", stored));
  EXPECT_EQ(L"edited", stored);
  dlg->Destroy();
  Pump();

  // Escape in the question behaves like "This dialog remains close".
  auto* other = new CTestResizeDlg(nullptr);
  // Showing loads "edited", which the first dialog stored; the SetValue below replaces it in the
  // field only.
  other->Show();
  Pump();
  other->edit->SetValue(L"not kept");
  answers.push_back({2, false});
  ClickId(other, wxID_CANCEL);
  EXPECT_EQ(3, asked);
  EXPECT_FALSE(other->IsShown());
  EXPECT_EQ(wxID_CANCEL, other->GetReturnCode());
  EXPECT_TRUE(other->GetDialogData(L"PipeName", stored));
  EXPECT_EQ(L"edited", stored);  // cancelling stored the set, without the new text
  other->Destroy();
  Pump();
}

TEST_F(ResizeDialog, RealQuestionIsATaskDialogWithCommandLinks) {
  auto* dlg = new CTestResizeDlg(nullptr);
  dlg->Show();
  Pump();
  dlg->edit->SetValue(L"edited");
  // The click on Cancel doesn't return while the question is open, so the driver has to be in
  // place before it and answer from inside.
  dw::test::ModalDriver<dw::CTaskDialog> driver([](dw::CTaskDialog* task) {
    EXPECT_NE(nullptr, task->FindCommand(IDC_SAVECONFIRM_SAVE));
    ASSERT_NE(nullptr, task->FindCommand(IDC_SAVECONFIRM_BACK));
    EXPECT_EQ(nullptr, task->FindWindow(wxID_CANCEL));  // no common buttons
    // A link without a note keeps no empty note line, which would lift its label.
    EXPECT_EQ(wxString(L"ダイアログに戻る"), task->FindCommand(IDC_SAVECONFIRM_BACK)->GetLabel());
    dw::test::SaveScreenshot(task, "save_confirmation_ja");
    // The ticked box is stored even though the answer is to go back: "Save Confirm" becomes 0.
    task->GetVerificationCheckBox()->SetValue(true);
    dw::test::Click(task->FindCommand(IDC_SAVECONFIRM_BACK));
  });
  ClickId(dlg, wxID_CANCEL);
  // Had the question never opened, the checks inside the driver would not have run and the test
  // could pass without them.
  EXPECT_TRUE(driver.Acted());
  EXPECT_TRUE(dlg->IsShown());
  // Starts at 1 so that the 0 expected below must have been read from the registry.
  uint32_t ask = 1;
  EXPECT_TRUE(dlg->GetDialogData(L"Save Confirm", ask));
  EXPECT_EQ(0u, ask);
  dlg->Destroy();
  Pump();
}

TEST_F(ResizeDialog, ScreenshotsInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    auto* dlg = new CTestResizeDlg(nullptr);
    dlg->Show();
    Pump(100);
    // Larger than the initial 400 x 300, so the picture shows the controls where the rules have
    // put them.
    SetClientSizeAndWait(dlg, 480, 320);
    EXPECT_EQ(lang == dw::Language::Japanese ? L"管渠名：" : L"Pipe name:", dlg->label->GetLabel());
    const auto path = dw::test::SaveScreenshot(dlg, lang == dw::Language::Japanese ? "resize_dialog_ja" : "resize_dialog_en");
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    dlg->SetSaveDlgPosFlg(false);
    dlg->Destroy();
    Pump();
  }
}

}  // namespace
