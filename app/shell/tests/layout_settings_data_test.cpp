// The drawing-format files of the longitudinal layout settings without a window: the four
// project attributes read and written in their order, file identity (a second name through a
// hard or symbolic link is the same file, a case variant is another file here), the "Edit..."
// rule (an existing regular file the person may write) and the format editor's argument vector.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/model/layout_settings_data.h"
#include "base/files/path_text.h"
#include "keeper/tests/store_fixture.h"
#include "records/kinds/record_classes.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using dw::shell::CProfileLayoutOptionData;

class LayoutOptionData : public dw::test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    m_dir = dw::test::ScratchFolder(DW_TEST_OUT);
    dw::test::WriteWholeFile(m_dir / "form.hxd", "format");
    fs::create_hard_link(m_dir / "form.hxd", m_dir / "hard.hxd");
    fs::create_symlink(m_dir / "form.hxd", m_dir / "soft.hxd");
    dw::test::WriteWholeFile(m_dir / "Form.hxd", "another format");
  }
  std::wstring Path(const char* name) const { return dw::TextFromPath(m_dir / name); }
  std::wstring Folder() const { return dw::TextFromPath(m_dir); }

  fs::path m_dir;
};

TEST_F(LayoutOptionData, TheFourFilesComeFromAndGoToTheProjectRecordInTheirOrder) {
  CProject* project = store.CreateProject({CKeyValue(L"drawforms", L"s.hxd"), CKeyValue(L"drawformv", L"v.hxd"),
                                           CKeyValue(L"drawformr", L"r.hxd"), CKeyValue(L"drawformc", L"c.hxd")});
  ASSERT_NE(nullptr, project);
  CProfileLayoutOptionData data(store);
  EXPECT_EQ(L"s.hxd", data.File(CProfileLayoutOptionData::kSanitary));
  EXPECT_EQ(L"v.hxd", data.File(CProfileLayoutOptionData::kAgricultural));
  EXPECT_EQ(L"r.hxd", data.File(CProfileLayoutOptionData::kStorm));
  EXPECT_EQ(L"c.hxd", data.File(CProfileLayoutOptionData::kCombined));
  data.SetFile(CProfileLayoutOptionData::kStorm, L"");
  data.SetFile(CProfileLayoutOptionData::kCombined, L"C:\\forms\\c2.hxdx");
  ASSERT_TRUE(data.WriteToProject(store));
  EXPECT_EQ(L"s.hxd", project->GetSubAttribute(L"drawforms"));
  EXPECT_EQ(L"v.hxd", project->GetSubAttribute(L"drawformv"));
  EXPECT_EQ(L"", project->GetSubAttribute(L"drawformr"));
  EXPECT_EQ(L"C:\\forms\\c2.hxdx", project->GetSubAttribute(L"drawformc"));
  CProfileLayoutOptionData copy;
  copy.CopyFrom(data);
  EXPECT_TRUE(copy.IsSameFiles(data));
  copy.SetFile(CProfileLayoutOptionData::kAgricultural, L"");  // a set file against an empty one
  EXPECT_FALSE(copy.IsSameFiles(data));
  EXPECT_FALSE(data.IsSameFiles(copy));

  // Without a project record there is nothing to read or write.
  dw::test::CTestStore empty;
  EXPECT_EQ(L"", CProfileLayoutOptionData(empty).File(CProfileLayoutOptionData::kSanitary));
  EXPECT_FALSE(data.WriteToProject(empty));
}

TEST_F(LayoutOptionData, TheSameFileIsFileIdentityNotTheText) {
  const struct {
    std::wstring a, b;
    bool same;
  } cases[] = {
      {Path("form.hxd"), Path("hard.hxd"), true},   // a hard link
      {Path("form.hxd"), Path("soft.hxd"), true},   // a symbolic link
      {Path("form.hxd"), L"form.hxd", true},        // a bare name lies in the format folder
      {Path("form.hxd"), Path("Form.hxd"), false},  // names differ in case: another file here
      {L"", L"", true},
      {Path("form.hxd"), L"", false},
      {L"", Path("form.hxd"), false},
      {Path("gone.hxd"), Path("gone.hxd"), true},   // missing: the same name only
      {Path("gone.hxd"), Path("lost.hxd"), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.same, dw::shell::IsSameFormatFile(c.a, c.b, Folder())) << c.a << L" / " << c.b;
}

TEST_F(LayoutOptionData, EditIsOfferedForAnExistingRegularFileThePersonMayWrite) {
  dw::test::WriteWholeFile(m_dir / "locked.hxd", "format");
  fs::permissions(m_dir / "locked.hxd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories(m_dir / "folder.hxd");
  const struct {
    std::wstring file;
    bool editable;
  } cases[] = {
      {Path("form.hxd"), true},    {L"form.hxd", true},         {Path("soft.hxd"), true},
      {Path("locked.hxd"), false}, {Path("folder.hxd"), false}, {Path("gone.hxd"), false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.editable, dw::shell::CanEditFormatFile(c.file, Folder())) << c.file;
  EXPECT_EQ((std::vector<std::wstring>{L"/opt/dw/bin/dwlayouter", Path("form.hxd")}),
            dw::shell::FormatEditorCommand(L"/opt/dw/bin", L"form.hxd", Folder()));
}

}  // namespace
