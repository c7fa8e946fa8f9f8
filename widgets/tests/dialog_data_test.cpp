// Dialog data persistence and the save confirmation, without a display: the window object is
// left empty, the registry is the test's own (DW_CONFIG_HOME), the question is scripted.
#include "widgets/dialogs/dialog_data.h"

#include <gtest/gtest.h>

#include <deque>

#include <unistd.h>

#include "base/app/module.h"
#include "widgets/dialogs/save_confirm.h"

namespace {

class TestData : public CImplXRDialog {
 public:
  using CImplXRDialog::Proc_OnCancel;
  using CImplXRDialog::Proc_OnInitDialog;
  using CImplXRDialog::Proc_OnOK;
  using CImplXRDialog::Proc_OnShowWindow;
  int okPosted = 0;

 protected:
  void PostOkCommand() override { ++okPosted; }
};

// Answers the save confirmation from a script and counts the questions.
class ScriptedConfirm {
 public:
  ScriptedConfirm() {
    dw::SetSaveConfirmPrompter([this](wxWindow*, const dw::TaskDialogSpec& spec, const std::wstring& verification) {
      lastSpec = spec;
      lastVerification = verification;
      ++asked;
      dw::SaveConfirmAnswer a = answers.empty() ? dw::SaveConfirmAnswer{} : answers.front();
      if (!answers.empty()) answers.pop_front();
      return a;
    });
  }
  ~ScriptedConfirm() { dw::SetSaveConfirmPrompter(nullptr); }
  std::deque<dw::SaveConfirmAnswer> answers;
  int asked = 0;
  dw::TaskDialogSpec lastSpec;
  std::wstring lastVerification;
};

std::wstring UniqueRoot() {
  static int n = 0;
  return L"DrainWright\\DlgDataTest" + std::to_wstring(++n) + L"_" + std::to_wstring(::getpid());
}

TEST(DlgDataKeys, KeyIsBuiltFromRootDialogAndPage) {
  struct Case {
    const wchar_t* root;
    const wchar_t* dialog;
    const wchar_t* page;
    const wchar_t* key;
    bool valid;
  };
  const Case cases[] = {
      {L"maker\\Prog\\1.0", L"CStepDlg", L"", L"Software\\maker\\Prog\\1.0\\DialogData\\CStepDlg", true},
      {L"maker\\Prog", L"CSheet", L"CPage1", L"Software\\maker\\Prog\\DialogData\\CSheet\\CPage1", true},
      {L"", L"CSheet", L"CPage1", L"\\CPage1", false},
      {L"maker", L"", L"", L"Software\\maker\\DialogData", false},
      {L"maker", L"", L"P", L"Software\\maker\\DialogData\\P", false},
      {L"", L"", L"", L"", false},
  };
  for (const Case& c : cases) {
    CImplDialogData d;
    d.SetAppRootKey(c.root);
    d.SetDialogName(c.dialog);
    d.SetPageName(c.page);
    EXPECT_EQ(c.key, d.GetDialogKey()) << c.root << "|" << c.dialog << "|" << c.page;
    EXPECT_EQ(c.valid, d.IsKeyValid());
  }
  CImplDialogData byTemplate(1500, nullptr);
  EXPECT_EQ(L"1500", byTemplate.GetDialogName());
}

TEST(DlgDataStore, FirstUseFindsNothingAndOkCreatesTheKey) {
  const std::wstring root = UniqueRoot();
  {
    TestData d;
    d.SetAppRootKey(root);
    d.SetDialogName(L"CTestDlg");
    d.Proc_OnInitDialog();
    d.Proc_OnShowWindow(true, 0);  // first showing: reads, no key yet
    EXPECT_TRUE(d.IsInitFinished());
    EXPECT_FALSE(d.IsPlacementLoaded());
    std::wstring s;
    uint32_t u = 0;
    EXPECT_FALSE(d.GetDialogData(L"Name", s));
    EXPECT_FALSE(d.GetDialogData(L"Count", u));
    EXPECT_FALSE(CRegistry::IsKeyExists(HKEY_CURRENT_USER, d.GetDialogKey()));
    d.SetDialogData(L"Name", L"管渠A");
    d.SetDialogData(L"Count", 42);
    d.SetDialogData(L"Ratio", 0.25);
    const dw::RectL r{1, 2, 30, 40};
    d.SetDialogData(L"Area", &r);
    d.SetDialogData(L"List", std::vector<std::wstring>{L"a", L"b"});
    d.Proc_OnOK();
    EXPECT_TRUE(CRegistry::IsKeyExists(HKEY_CURRENT_USER, d.GetDialogKey()));
  }
  TestData again;
  again.SetAppRootKey(root);
  again.SetDialogName(L"CTestDlg");
  again.Proc_OnInitDialog();
  again.Proc_OnShowWindow(true, 0);
  std::wstring s;
  uint32_t u = 0;
  double d = 0;
  dw::RectL r;
  std::vector<std::wstring> list;
  EXPECT_TRUE(again.GetDialogData(L"Name", s));
  EXPECT_EQ(L"管渠A", s);
  EXPECT_TRUE(again.GetDialogData(L"Count", u));
  EXPECT_EQ(42u, u);
  EXPECT_TRUE(again.GetDialogData(L"Ratio", d));
  EXPECT_EQ(0.25, d);
  EXPECT_TRUE(again.GetDialogData(L"Area", &r));
  EXPECT_EQ((dw::RectL{1, 2, 30, 40}), r);
  EXPECT_TRUE(again.GetDialogData(L"List", list));
  EXPECT_EQ(2u, list.size());
  EXPECT_FALSE(again.GetDialogData(L"Missing", &r));
  EXPECT_EQ((dw::RectL{1, 2, 30, 40}), r);  // untouched on failure
}

TEST(DlgDataStore, UnnamedDialogRemembersNothing) {
  TestData d;
  d.SetDialogName(L"CNoRoot");
  d.SetDialogData(L"x", 1u);
  EXPECT_TRUE(d.StorePixelData(HKEY_CURRENT_USER));
  EXPECT_TRUE(d.LoadPixelData(HKEY_CURRENT_USER));
  EXPECT_EQ(nullptr, d.GetEntrySet().GetRootKey());  // nothing was even addressed
}

TEST(DlgDataStore, NormalPositionFollowsTheSavePositionFlag) {
  const std::wstring root = UniqueRoot();
  const dw::RectL where{100, 120, 500, 420};
  {
    TestData d;
    d.SetAppRootKey(root);
    d.SetDialogName(L"CPosDlg");
    d.SetDialogData(L"NormalPosition", &where);
    ASSERT_TRUE(d.StorePixelData(HKEY_CURRENT_USER));
  }
  {
    TestData d;
    d.SetAppRootKey(root);
    d.SetDialogName(L"CPosDlg");
    d.Proc_OnShowWindow(true, 0);
    EXPECT_TRUE(d.IsPlacementLoaded());
    EXPECT_EQ(where, d.GetPlacement().normalPosition);
    EXPECT_EQ(1u, d.GetPlacement().showCmd);
  }
  {
    TestData d;
    d.SetAppRootKey(root);
    d.SetDialogName(L"CPosDlg");
    d.SetSaveDlgPosFlg(false);
    d.LoadPixelData(HKEY_CURRENT_USER);
    EXPECT_FALSE(d.IsPlacementLoaded());  // not applied
    d.StorePixelData(HKEY_CURRENT_USER);   // and removed before writing
    dw::RectL r;
    EXPECT_FALSE(d.GetDialogData(L"NormalPosition", &r));
  }
}

TEST(DlgDataStore, HiddenShowAndLaterShowingsReadNothing) {
  TestData d;
  d.SetAppRootKey(UniqueRoot());
  d.SetDialogName(L"CShowDlg");
  d.Proc_OnShowWindow(false, 0);
  EXPECT_FALSE(d.IsInitFinished());
  d.Proc_OnShowWindow(false, 3);  // the parent opening counts as a showing
  EXPECT_TRUE(d.IsInitFinished());
}

class DlgDataCancel : public ::testing::Test {
 protected:
  void SetUp() override {
    d.SetAppRootKey(UniqueRoot());
    d.SetDialogName(L"CCancelDlg");
    d.Proc_OnInitDialog();
    d.SetDialogData(L"Value", 7u);
  }
  bool Stored() const { return CRegistry::IsKeyExists(HKEY_CURRENT_USER, d.GetDialogKey()); }
  TestData d;
  ScriptedConfirm confirm;
};

TEST_F(DlgDataCancel, EachAnswerDoesWhatItSays) {
  struct Case {
    const char* name;
    bool edited;
    bool warning;
    int32_t answer;
    bool closes;
    bool stillEdited;
    int okPosted;
    int asked;
    bool stored;
  };
  const Case cases[] = {
      {"unedited", false, true, 0, true, false, 0, 0, true},
      {"warnings off", true, false, 0, true, false, 0, 0, true},
      {"close as it is", true, true, IDC_SAVECONFIRM_CLOSE, true, false, 0, 1, true},
      {"escape", true, true, 2, true, false, 0, 1, true},
      {"back to the dialog", true, true, IDC_SAVECONFIRM_BACK, false, true, 0, 1, false},
      {"save and close", true, true, IDC_SAVECONFIRM_SAVE, false, false, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    confirm.asked = 0;
    d.okPosted = 0;
    d.SetEditFlg(c.edited);
    d.SetDisplayWarningFlg(c.warning);
    if (c.asked) confirm.answers.push_back({c.answer, false});
    EXPECT_EQ(c.closes, d.Proc_OnCancel());
    EXPECT_EQ(c.stillEdited, d.IsEdit());
    EXPECT_EQ(c.okPosted, d.okPosted);
    EXPECT_EQ(c.asked, confirm.asked);
    EXPECT_EQ(c.stored, Stored());
  }
}

TEST_F(DlgDataCancel, NoStoreOnCancelWhenTheFlagIsOff) {
  d.SetSaveInCancelFlg(false);
  EXPECT_TRUE(d.Proc_OnCancel());
  EXPECT_FALSE(Stored());
}

TEST_F(DlgDataCancel, DoNotAskAgainIsRememberedAndHonoured) {
  d.SetEditFlg(true);
  confirm.answers.push_back({IDC_SAVECONFIRM_CLOSE, true});
  EXPECT_TRUE(d.Proc_OnCancel());
  uint32_t ask = 1;
  EXPECT_TRUE(d.GetDialogData(L"Save Confirm", ask));
  EXPECT_EQ(0u, ask);

  TestData next;  // the next opening of the same dialog
  next.SetAppRootKey(d.GetAppRootKey());
  next.SetDialogName(L"CCancelDlg");
  next.Proc_OnShowWindow(true, 0);
  next.SetEditFlg(true);
  EXPECT_EQ(IDC_SAVECONFIRM_CLOSE, next.SaveConfirm());
  EXPECT_EQ(1, confirm.asked);  // not asked again
}

TEST_F(DlgDataCancel, QuestionTextsFollowTheLanguage) {
  d.SetEditFlg(true);
  dw::SetUiLanguage(dw::Language::English);
  d.SaveConfirm();
  EXPECT_EQ(L"Cancellation of the dialog", confirm.lastSpec.title);
  EXPECT_EQ(L"Confirm", confirm.lastSpec.mainInstruction);
  EXPECT_EQ(L"Contents have been edited.", confirm.lastSpec.content);
  EXPECT_EQ(L"Do not show this dialog from the next time.", confirm.lastVerification);
  ASSERT_EQ(3u, confirm.lastSpec.commandButtons.size());
  EXPECT_EQ(L"Close the dialog box to save", confirm.lastSpec.commandButtons[1].text);
  EXPECT_FALSE(confirm.lastSpec.cancelButton);
  EXPECT_EQ(dw::MsgIcon::Warning, confirm.lastSpec.icon);
  dw::SetUiLanguage(dw::Language::Japanese);
  d.SaveConfirm();
  EXPECT_EQ(L"ダイアログのキャンセル", confirm.lastSpec.title);
  EXPECT_EQ(L"ダイアログに戻る", confirm.lastSpec.commandButtons[2].text);
  EXPECT_EQ(L"次回からこのダイアログを表示しない", confirm.lastVerification);
}

}  // namespace
