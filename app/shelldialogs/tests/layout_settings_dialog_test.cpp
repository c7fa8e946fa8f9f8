// The drawing-format files of the layout dialog's "Setting" (933) as windows: only a real change
// (not a second name of the same file) reaches the project record, "Edit..." follows its edit
// and starts the format editor with [program, file], and pictures in both languages. The rules
// themselves are tested without a window (app/shell/tests/layout_settings_data_test.cpp).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/document/doc_layouts.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/shelldialogs/layout_settings_dialog.h"
#include "app/shelldialogs/profile_layout_dialog.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "test_support/scratch_folder.h"
#include "widgets/controls/browse_edit.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
using dw::shell::CProfileLayoutOptionData;

// Fixture that gives each test a fresh folder where one format file has three names: "form.hxd",
// the hard link "hard.hxd" and the symbolic link "soft.hxd". "Form.hxd" holds other content under
// a name that differs only in case. Tests pass these paths through the dialog and compare the text
// that arrives in the project record or in the dialog's data.
class LayoutSettings : public dw::doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // The first callable captures this and reads m_root when called, so TearDown has to replace
    // the environment before the fixture is gone.
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_dir = dw::test::ScratchFolder(DW_TEST_OUT);
    m_form = m_dir / "form.hxd";
    dw::test::WriteWholeFile(m_form, "format");
    // The target must already be on disk: create_hard_link throws when it is missing, while a
    // symbolic link could be made without it.
    fs::create_hard_link(m_form, m_dir / "hard.hxd");
    fs::create_symlink(m_form, m_dir / "soft.hxd");
    dw::test::WriteWholeFile(m_dir / "Form.hxd", "another format");
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  std::wstring Path(const char* name) const { return dw::TextFromPath(m_dir / name); }
  std::wstring ProjectText(const wchar_t* key) { return Store().GetProjectObjectOriginal()->GetSubAttribute(key); }
  // Writes the same text under each format key, so a later comparison shows exactly which key was
  // touched.
  void SetProjectFormats(const std::wstring& file) {
    for (const wchar_t* key : CProfileLayoutOptionData::kAttributes)
      Store().GetProjectObjectOriginal()->WriteSubAttribute(key, file);
  }

  std::wstring m_root;
  fs::path m_dir, m_form;
  dw::CScriptedUserInterface m_ui;
};

TEST_F(LayoutSettings, OnlyAChangedFileReachesTheProjectRecord) {
  dw::CUserInterfaceScope scope(m_ui);
  SetProjectFormats(Path("form.hxd"));
  const int32_t group = m_doc->Layouts().LoadProfileLayout(m_doc->Layouts().GetOutputPage());
  CDlgProfileLayout dialog(Store(), group, *m_doc, m_doc->Layouts().GetOutputPage(), CProfileLayoutDat(), L"", nullptr);
  dialog.SetStoreOnCancel(false);
  dialog.SetFormatFolder(dw::TextFromPath(m_dir));
  dialog.Show();
  dw::test::Pump();
  // Starting point for the rest of the test: the dialog has taken the file over from the project
  // record.
  ASSERT_EQ(Path("form.hxd"), dialog.LayoutOptions().File(CProfileLayoutOptionData::kStorm));

  // Every file reached through another name: confirmed, but nothing is written.
  int shown = 0;
  // Takes the place of the modal options dialog, and its return value stands for OK (true) or
  // Cancel (false). The bare "form.hxd" names the same file only inside m_dir, the folder given to
  // SetFormatFolder above.
  dialog.SetOptionsDialog([&](CProfileLayoutOptionData& options) {
    ++shown;
    options.SetFile(CProfileLayoutOptionData::kSanitary, Path("hard.hxd"));
    options.SetFile(CProfileLayoutOptionData::kStorm, Path("soft.hxd"));
    options.SetFile(CProfileLayoutOptionData::kCombined, L"form.hxd");
    return true;
  });
  // Cleared just before the call, so a set flag afterwards could only come from OnLayoutSettings.
  m_doc->SetModifiedFlag(false);
  dialog.OnLayoutSettings();
  // Shows that the callback ran; without this the unchanged record would also pass if no dialog
  // had been opened.
  EXPECT_EQ(1, shown);
  EXPECT_FALSE(m_doc->IsModified());
  // Compares the stored text, not the file it leads to: the original full path must stay, not one
  // of its other names.
  for (const wchar_t* key : CProfileLayoutOptionData::kAttributes) EXPECT_EQ(Path("form.hxd"), ProjectText(key)) << key;

  // A cancelled dialog writes nothing whatever it holds.
  dialog.SetOptionsDialog([&](CProfileLayoutOptionData& options) {
    options.SetFile(CProfileLayoutOptionData::kStorm, L"");
    return false;
  });
  dialog.OnLayoutSettings();
  EXPECT_EQ(Path("form.hxd"), ProjectText(L"drawformr"));

  // Clearing the storm file is a change: "drawformr" is written empty, the others stay.
  dialog.SetOptionsDialog([&](CProfileLayoutOptionData& options) {
    options.SetFile(CProfileLayoutOptionData::kStorm, L"");
    return true;
  });
  dialog.OnLayoutSettings();
  // kStorm is stored under "drawformr". Of the untouched keys "drawforms" is read as a sample, and
  // the dialog's own options must follow the record.
  EXPECT_EQ(L"", ProjectText(L"drawformr"));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(Path("form.hxd"), ProjectText(L"drawforms"));
  EXPECT_EQ(L"", dialog.LayoutOptions().File(CProfileLayoutOptionData::kStorm));
  dialog.Hide();
}

TEST_F(LayoutSettings, EditIsOfferedForAWritableFileAndStartsTheEditorBesideTheProgram) {
  dw::test::WriteWholeFile(m_dir / "locked.hxd", "format");
  // Without further options fs::permissions replaces the whole mode, so 0444 remains and nobody
  // has a write bit.
  fs::permissions(m_dir / "locked.hxd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // A folder whose name ends like a format file: it exists, but it cannot be edited as one.
  fs::create_directories(m_dir / "folder.hxd");
  const std::wstring folder = dw::TextFromPath(m_dir);

  CProfileLayoutOptionData data;
  data.SetFile(CProfileLayoutOptionData::kSanitary, Path("form.hxd"));
  data.SetFormatFolder(folder);
  std::vector<std::vector<std::wstring>> started;
  // Records the argument list instead of starting a program; true reports a successful start.
  CDlgProfileLayoutOption dialog(data, L"/opt/dw/bin", [&](const std::vector<std::wstring>& argv) {
    started.push_back(argv);
    return true;
  }, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<bool> enabled, enabledWhileTyping;
  const int result = dw::test::RunModal<CDlgProfileLayoutOption>(dialog, [&](CDlgProfileLayoutOption* d) {
    // Every edit browses for format files that must exist; an empty one starts in the folder.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(L"Longitudinal Format Files (*.hxdx *.hxd)|*.hxd;*.hxdx|All Files (*.*)|*.*||", d->FileEdit(i)->GetFilter());
      EXPECT_EQ(0x80180Cu, d->FileEdit(i)->GetFlags());
      // Only edit 0 was given a file, so it has no separate start folder; edits 1 to 3 are still
      // empty and get the format folder.
      EXPECT_EQ(i == 0 ? std::wstring() : folder, d->FileEdit(i)->GetInitialDir()) << i;
    }
    EXPECT_EQ(Path("form.hxd"), d->FileEdit(0)->GetText());
    const char* files[] = {"form.hxd", "locked.hxd", "folder.hxd", "gone.hxd"};
    // Starts at 1 to keep "form.hxd" in edit 0. The four edits then hold a writable file, a
    // read-only file, a folder and a missing file, in that order.
    for (std::size_t i = 1; i < 4; ++i) dw::test::SetText(d->FileEdit(i)->GetEdit(), Path(files[i]));
    // wxWidgets normally refreshes enabled states in idle time; forcing it here, children
    // included, makes the states readable at once.
    d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (int id : CDlgProfileLayoutOption::kButtonIds) enabled.push_back(d->FindWindow(id)->IsEnabled());
    dw::test::ClickId(d, CDlgProfileLayoutOption::IDC_EDIT_SANITARY);
    dw::test::ClickId(d, CDlgProfileLayoutOption::IDC_EDIT_AGRICULTURAL);  // disabled: starts nothing
    // The button follows the text as it is typed.
    dw::test::SetText(d->FileEdit(0)->GetEdit(), Path("folder.hxd"));
    // Edit 0 now names a folder and edit 1 a writable file, so the states turn from {true, false,
    // false, false} into {false, true, false, false}.
    dw::test::SetText(d->FileEdit(1)->GetEdit(), Path("hard.hxd"));
    d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (int id : CDlgProfileLayoutOption::kButtonIds) enabledWhileTyping.push_back(d->FindWindow(id)->IsEnabled());
    dw::test::ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ((std::vector<bool>{true, false, false, false}), enabled);
  EXPECT_EQ((std::vector<bool>{false, true, false, false}), enabledWhileTyping);
  // One entry only, so the click on the disabled button started nothing. The path is the program
  // folder joined with "dwlayouter", and the file is an argument of its own.
  EXPECT_EQ((std::vector<std::vector<std::wstring>>{{L"/opt/dw/bin/dwlayouter", Path("form.hxd")}}), started);
  // OK takes over the typed text even where "Edit..." is disabled: a folder and a missing file are
  // both accepted.
  EXPECT_EQ(Path("folder.hxd"), dialog.GetData().File(CProfileLayoutOptionData::kSanitary));
  EXPECT_EQ(Path("hard.hxd"), dialog.GetData().File(CProfileLayoutOptionData::kAgricultural));
  EXPECT_EQ(Path("gone.hxd"), dialog.GetData().File(CProfileLayoutOptionData::kCombined));
  // The data the dialog was given is the caller's and stays as it was.
  EXPECT_EQ(Path("form.hxd"), data.File(CProfileLayoutOptionData::kSanitary));
}

TEST_F(LayoutSettings, ScreenshotsInBothLanguagesCutNoLabel) {
  CProfileLayoutOptionData data;
  data.SetFile(CProfileLayoutOptionData::kSanitary, Path("form.hxd"));
  data.SetFile(CProfileLayoutOptionData::kStorm, Path("soft.hxd"));
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Made on the heap because Destroy deletes the window itself. The language is set first so
    // that the labels are built in it.
    auto* dialog = new CDlgProfileLayoutOption(data, L"/opt/dw/bin", nullptr, nullptr);
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    dw::test::Pump(100);
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, "layout_settings" + suffix).empty());
    EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << suffix;
    dialog->Destroy();
    // Destroy only queues a dialog for deletion; handling events here lets it go before the next
    // language is set.
    dw::test::Pump();
  }
}

}  // namespace
