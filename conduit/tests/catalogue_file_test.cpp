// Opening and saving catalogue files: the intention check, the loader's data-version check, the
// header stamp, a failed save that leaves the earlier file as it was, and outside readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/files/path_text.h"
#include "conduit/tests/conduit_fixture.h"
#include "platform/text/codepage.h"
#include "test_support/command_output.h"
#include "test_support/scratch_folder.h"
#include "test_support/shipped_catalogue.h"
#include "test_support/swapped_names.h"

namespace dw::conduit::test {
namespace {

namespace fs = std::filesystem;

fs::path CatalogueScratch(const char* name) { return dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "catalogue" / name); }

TEST_F(ConduitDocTest, SavingStampsVersion13AndKeepsTheFilesApplicationNames) {
  const fs::path dir = CatalogueScratch("stamp");
  const std::wstring path = TextFromPath(dir / "c.hxs");
  CFileProfile profile = doc->GetStore()->GetProfileObject();
  profile.SetAppName(L"OtherEditor");
  profile.SetDataver(16);
  doc->GetStore()->SetProfileObject(profile);
  doc->SetModifiedFlag();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_FALSE(doc->IsModified());
  ASSERT_TRUE(doc->OnOpenDocument(path));
  const CFileProfile& read = doc->GetStore()->GetProfileObject();
  EXPECT_EQ(read.GetDataver(), 13);
  EXPECT_EQ(read.GetIntention(), 12);
  EXPECT_EQ(read.GetAppName(), L"OtherEditor");
  EXPECT_EQ(read.GetTarAppName(), L"Drain Wright");
  EXPECT_FALSE(read.GetDate().empty());

  // Outside readers: the code page 932 file converts and parses, and holds the first row's code
  // and its numbers with 13 decimals.
  // The declaration names the file's own encoding: the converted copy says UTF-8 instead.
  const std::string file = (dir / "c.hxs").string();
  EXPECT_EQ(dw::test::CommandOutput("iconv -f CP932 -t UTF-8 '" + file + "' | sed '1s/SHIFT-JIS/UTF-8/' > '" + file +
                         ".utf8' && xmllint --noout '" + file + ".utf8' && echo ok"),
            "ok\n");
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'string(//pipe/pename/@contents)' '" + file + ".utf8'"), "H150\n");
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'string(//pipe/pedia/@contents)' '" + file + ".utf8'"), "0.0000000000000\n");
}

// The catalogue shipped in the support set is a file of this release: it opens in dwconduit, its
// header names this version ("N" after it, as the program writes it) and the target version,
// and a save keeps them as read.
TEST_F(ConduitDocTest, TheShippedCatalogueNamesThisReleaseAndASaveKeepsIt) {
  const fs::path dir = CatalogueScratch("shipped");
  const fs::path copy = dir / "standard.hxs";
  fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "standard.hxs", copy);
  dw::test::ExpectTheShippedCatalogueNamesThisRelease(*doc, copy, L"dwconduit");
  if (HasFailure() && !ui.boxes.empty()) ADD_FAILURE() << "the program said: " << ui.boxes.back().text;
}

TEST_F(ConduitDocTest, AFailedSaveLeavesTheEarlierFileAndTheModifiedFlag) {
  const fs::path dir = CatalogueScratch("failed");
  const fs::path target = dir / "c.hxs";
  ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(target)));
  const std::string before = dw::test::ReadWholeFile(target);
  // The write is cancelled part-way (its progress window): the save fails.
  doc->SetModifiedFlag();
  IdList classes;
  doc->GetSortedSectionIds(classes);
  doc->WritePipeText(doc->ReadRowByShape(0, 2) ? 2 : 0, L"pename", L"changed");
  ui.cancelAtPosition = 1;
  EXPECT_FALSE(doc->OnSaveDocument(TextFromPath(target)));
  ui.cancelAtPosition = -1;
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(dw::test::ReadWholeFile(target), before);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
}

TEST_F(ConduitDocTest, AManholeCatalogueOrANewerFileIsRefusedAndANewCatalogueStays) {
  const fs::path dir = CatalogueScratch("refused");
  const fs::path manhole = dir / "m.hxm";
  CFileProfile profile = doc->GetStore()->GetProfileObject();
  profile.SetIntention(13);
  doc->GetStore()->SetProfileObject(profile);
  ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(manhole)));
  EXPECT_FALSE(doc->OnOpenDocument(TextFromPath(manhole)));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text,
            L"m.hxm holds a manhole catalogue, not a pipe-section catalogue.\ndwconduit version of data is not in 19.0.0N.");
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
  EXPECT_EQ(doc->GetTitle(), L"New");
  IdList classes;
  EXPECT_TRUE(doc->GetSortedSectionIds(classes));

  // Data version 17: the loader refuses it before the document looks at the header.
  std::string bytes = dw::test::ReadWholeFile(manhole);
  const std::string from = "<dataver contents = \"13\"/>";
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << bytes.substr(0, 400);
  bytes.replace(at, from.size(), "<dataver contents = \"17\"/>");
  const size_t intention = bytes.find("<intention contents = \"13\"/>");
  ASSERT_NE(intention, std::string::npos);
  bytes.replace(intention, 28, "<intention contents = \"12\"/>");
  const fs::path newer = dir / "newer.hxs";
  std::ofstream(newer, std::ios::binary) << bytes;
  ui.boxes.clear();
  EXPECT_FALSE(doc->OnOpenDocument(TextFromPath(newer)));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_NE(ui.boxes.front().text.find(L"17"), std::wstring::npos) << platform::text::ToUtf8(ui.boxes.front().text);
  EXPECT_EQ(doc->GetTitle(), L"New");

  // Files of the other programs: the refusal says what the file holds before the version line.
  struct Case {
    int32_t intention;
    const char* file;
    const wchar_t* first;
  };
  const Case cases[] = {{11, "p.hxx", L"p.hxx holds a DRAIN WRIGHT project, not a pipe-section catalogue."},
                        {17, "f.hxd", L"f.hxd holds a drawing format, not a pipe-section catalogue."},
                        {40, "x.dat", L"x.dat holds data of another kind, not a pipe-section catalogue."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(doc->OnNewDocument());
    CFileProfile other = doc->GetStore()->GetProfileObject();
    other.SetIntention(c.intention);
    doc->GetStore()->SetProfileObject(other);
    ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(dir / c.file)));
    ui.boxes.clear();
    EXPECT_FALSE(doc->OnOpenDocument(TextFromPath(dir / c.file)));
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, std::wstring(c.first) + L"\ndwconduit version of data is not in 19.0.0N.");
  }
}

// The catalogue is saved only to the file it was read from: a name swapped since for a link or
// another file refuses the save, named; the person's own link is saved through.
TEST_F(ConduitDocTest, ASaveGoesOnlyToTheFileThatWasOpened) {
  dw::test::ExpectSavedOnlyToTheOpenedFile(
      CatalogueScratch("swapped-name"),
      {"c.hxs", [&](const fs::path& name) { doc->SetModifiedFlag(); return doc->OnSaveDocument(TextFromPath(name)); },
       [&](const fs::path& name) { return doc->OnOpenDocument(TextFromPath(name)); },
       [&](const fs::path& name) {
         doc->SetModifiedFlag();
         return doc->OnSaveDocument(TextFromPath(name));
       },
       [&] { return ui.boxes.empty() ? std::wstring() : ui.boxes.back().text; },
       true});
}

}  // namespace
}  // namespace dw::conduit::test
