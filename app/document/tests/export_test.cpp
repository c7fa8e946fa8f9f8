// The drawing-format export: consecutive numbering by kind, the stamped header, and a file that
// only a complete export replaces.
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "keeper/files/light_readers.h"
#include "records/kinds/draw_format.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

// Exports the drawing format of an opened project and judges the result by its bytes, by an
// outside parser and by the profile reader. SetUp saves a project to disk and opens it in a
// document, so the tests start from loaded records. Each test then exports into the same folder,
// once with a failing write and once from a project that has no format, and checks the return
// value together with what the folder holds.
class Export : public DocumentOverFiles {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The cache lies beside the test folder, not in it, because a later test expects the folder to
    // list exactly two files. It has to be in place before the document opens a project.
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    UseCache(cache);
    // A project with a drawing format of 3 pens, 2 fonts, 2 bands and a range item, at ids far
    // from their export numbers.
    CObjectManager store;
    BuildTwoWebProject(store, 16, 11);
    Add<CDrawformdat>(store, 300)->WriteSubAttribute(L"openpipetop", L"1");
    for (int32_t id : {310, 311, 312}) Add<CDrawpendat>(store, id);
    for (int32_t id : {320, 321}) Add<CDrawfontdat>(store, id);
    for (int32_t id : {330, 331}) Add<CDrawbeltdat>(store, id);
    Add<CDrawsecinfodat>(store, 340);
    // BuildTwoWebProject leaves the current id at 111; the records added by hand reach 340, so it
    // is raised to match.
    store.SetCurrentObjectId(340);
    m_project = m_folder / "format.hxx";
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(m_project), 16, error)) << U8(error);
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(m_project)));
  }

  fs::path m_folder;
  fs::path m_project;
};

TEST_F(Export, RecordsAreNumberedFromOneKindAfterKind) {
  // The upper-case extension still selects data version 16, so its case does not matter.
  const fs::path file = m_folder / "out.HXDX";
  ASSERT_TRUE(m_doc->Files().ExportDrawFormat(TextFromPath(file)));
  const std::string bytes = ReadWholeFile(file);
  ASSERT_EQ("\xFF\xFE", bytes.substr(0, 2));
  EXPECT_TRUE(XmllintAccepts(file, 16));
  // The two bytes of the UTF-16LE byte order mark are cut off before decoding.
  const std::string text = U8(platform::text::FromUtf16Le(std::string_view(bytes).substr(2)));
  std::vector<std::pair<std::string, int>> records;
  const std::regex element("<(draw\\w+) id = \"(\\d+)\"");
  for (std::sregex_iterator it(text.begin(), text.end(), element), end; it != end; ++it)
    records.emplace_back((*it)[1].str(), std::stoi((*it)[2].str()));
  // The count runs on across kinds: 300 becomes 1, 310 to 312 become 2 to 4, 320 and 321 become 5
  // and 6, 330 and 331 become 7 and 8, and 340 becomes 9.
  const std::vector<std::pair<std::string, int>> expected = {
      {"drawformdat", 1}, {"drawpendat", 2},  {"drawpendat", 3},  {"drawpendat", 4},
      {"drawfontdat", 5}, {"drawfontdat", 6}, {"drawbeltdat", 7}, {"drawbeltdat", 8},
      {"drawsecinfodat", 9}};
  EXPECT_EQ(expected, records);
  CFileProfile header;
  std::wstring error;
  ASSERT_TRUE(ReadProfileFile(TextFromPath(file), header, error)) << U8(error);
  // One past the last number given out, 9.
  EXPECT_EQ(10, header.GetMaxObjectId());
  // The project was saved with intention 11, so the export stamps its own value.
  EXPECT_EQ(17, header.GetIntention());
  EXPECT_EQ(16, header.GetDataver());
  // The store keeps its own ids, and nothing of the project is in the export.
  EXPECT_EQ(std::string::npos, text.find("<web "));
  IdList formats;
  m_doc->GetObjectManager()->GetDrawformdatIdList(formats);
  ASSERT_EQ(1u, formats.size());
  EXPECT_NE(1, formats.front());
  // Any other extension: version 13.
  ASSERT_TRUE(m_doc->Files().ExportDrawFormat(TextFromPath(m_folder / "out.xml")));
  EXPECT_TRUE(XmllintAccepts(m_folder / "out.xml", 13));
}

TEST_F(Export, FailedExportLeavesTheEarlierFile) {
  const fs::path file = m_folder / "out.hxdx";
  WriteWholeFile(file, "earlier");
  {
    CFaultScope faults;
    // Only the write step fails, as on a full disk; 0 lets the other steps through. The inner
    // block restores the normal file system before the files are inspected.
    faults.FileSystem().m_fault = [](FsStep step) { return step == FsStep::Write ? ENOSPC : 0; };
    EXPECT_FALSE(m_doc->Files().ExportDrawFormat(TextFromPath(file)));
  }
  EXPECT_EQ("earlier", ReadWholeFile(file));
  // No partial or temporary file may stay behind either.
  EXPECT_EQ((std::vector<std::string>{"format.hxx", "out.hxdx"}), Listing(m_folder));
}

TEST_F(Export, ProjectWithoutDrawingFormatExportsNothing) {
  CHxDoc doc(m_settings, &m_window);
  const fs::path plain = m_folder / "plain.hxx";
  WriteFixture(plain, 16, 11);
  ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(plain)));
  EXPECT_FALSE(doc.Files().ExportDrawFormat(TextFromPath(m_folder / "none.hxdx")));
  EXPECT_FALSE(fs::exists(m_folder / "none.hxdx"));
  // Having no format to export is answered by false alone, without a message to the user.
  EXPECT_TRUE(m_ui.shownMessages.empty());
  doc.Files().OnCloseDocument();
}

}  // namespace
}  // namespace dw::doc::test
