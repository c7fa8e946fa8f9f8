// The format document: a new format's records, the data version and encoding a name gives, the
// checks of an open, the backup of a save, the "*" of the title, the migration of a format from
// before "openpipetop" and the temporary copies of the preview.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"
#include "layouter_fixture.h"
#include "records/kinds/draw_format.h"
#include "test_support/language_scope.h"
#include "test_support/planted_names.h"
#include "test_support/swapped_names.h"

namespace {

namespace fs = std::filesystem;
using dw::layouter::CFormatDocument;

std::string FileBytes(const fs::path& p) { return dw::test::ReadWholeFile(p); }

// A new format saved under the name.
void SaveNewFormat(const fs::path& file) {
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), true, message)) << dw::TextFromPath(file);
}

TEST(FormatDocument, ANewFormatHoldsItsFontsInTheGridOrderAndOnePenPerType) {
  dw::layouter::test::ReadShippedDefaults();
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_NE(doc.GetDrawformdatObjectOriginal(), nullptr);
  dw::IdList ids;
  doc.GetDrawfontdatIdList(ids);
  ASSERT_EQ(ids.size(), 14u);
  const int expected[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 10, 11};
  for (int32_t id : ids) {
    const CDrawfontdat* font = doc.GetDrawfontdatObjectOriginal(id);
    const int kind = font->GetDfttype();
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 14);
    EXPECT_EQ(font->GetSubAttributeInt(L"order", 0), expected[kind - 1]) << "kind " << kind;
  }
  dw::IdList pens;
  doc.GetDrawpendatIdList(pens);
  EXPECT_EQ(static_cast<int32_t>(pens.size()), CDrawpendat::GetPentypeNum());
  EXPECT_EQ(doc.GetProfileObject().GetIntention(), 17);
}

TEST(FormatDocument, TheNameSetsDataVersionAndEncoding) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const struct {
    const char* name;
    int version;
    bool utf16;
  } cases[] = {{"x.hxdx", 16, true}, {"x.HXDX", 16, true}, {"x.hxd", 13, false}, {"y.HXD", 13, false}};
  for (const auto& c : cases) {
    SaveNewFormat(dir / c.name);
    const std::string bytes = FileBytes(dir / c.name);
    ASSERT_GE(bytes.size(), 2u) << c.name;
    EXPECT_EQ(bytes.compare(0, 2, "\xFF\xFE") == 0, c.utf16) << c.name;
    CFormatDocument back;
    std::wstring message;
    ASSERT_TRUE(back.ReadFormatFile(dw::TextFromPath(dir / c.name), message)) << c.name;
    EXPECT_EQ(back.GetProfileObject().GetDataver(), c.version) << c.name;
    dw::IdList fonts;
    back.GetDrawfontdatIdList(fonts);
    EXPECT_EQ(fonts.size(), 14u) << c.name;
  }
}

// A German engineer's texts in a format of code page 932 (".hxd") and of UTF-16 (".hxdx"): ü, Ü
// and ß, which code page 932 lacks, read back whole from both.
TEST(FormatDocument, TextsOutsideCodePage932ReadBackWhole) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring title = L"\u00dcberdeckung Stra\u00dfe S\u00fcd 土被り";
  for (const char* name : {"german.hxd", "german.hxdx"}) {
    CFormatDocument doc;
    ASSERT_TRUE(doc.NewFormat());
    CPipeObject* format = doc.GetDrawformdatDb().GetHead();
    ASSERT_NE(format, nullptr);
    format->WriteSubAttribute(L"dbdatext1", title);
    std::wstring message;
    ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(dir / name), false, message)) << name;
    CFormatDocument back;
    ASSERT_TRUE(back.ReadFormatFile(dw::TextFromPath(dir / name), message)) << name;
    ASSERT_NE(back.GetDrawformdatDb().GetHead(), nullptr);
    EXPECT_EQ(back.GetDrawformdatDb().GetHead()->GetSubAttribute(L"dbdatext1"), title) << name;
  }
  // The code page 932 file holds the references, not a '?' in their place.
  const std::string bytes = FileBytes(dir / "german.hxd");
  EXPECT_NE(bytes.find("&#220;berdeckung Stra&#223;e S&#252;d"), std::string::npos);
}

TEST(FormatDocument, OpenRefusesOtherIntentionsAndFilesWithoutAFormat) {
  dw::layouter::test::ReadShippedDefaults();
  dw::test::CEnglishScope english;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  // A project (intention 16) that holds format records all the same.
  CFormatDocument project;
  ASSERT_TRUE(project.NewFormat());
  project.StampProfile(13);
  CFileProfile profile = project.GetProfileObject();
  profile.SetIntention(16);
  project.SetProfileObject(profile);
  {
    std::wstring message;
    ASSERT_TRUE(project.WriteFormatFile(dw::TextFromPath(dir / "p.hxd"), message));
  }
  // The header stamp of a write makes every file intention 17: write the project's by hand.
  std::string bytes = FileBytes(dir / "p.hxd");
  const size_t at = bytes.find("<intention contents = \"17\"/>");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 28, "<intention contents = \"16\"/>");
  dw::test::WriteWholeFile(dir / "p.hxd", bytes);
  CFormatDocument doc;
  std::wstring message;
  EXPECT_FALSE(doc.ReadFormatFile(dw::TextFromPath(dir / "p.hxd"), message));
  EXPECT_EQ(message, L"File " + dw::TextFromPath(dir / "p.hxd") + L" is not a longitudinal section format file.");

  // A format header over no format record.
  const size_t from = bytes.find("<drawformdat");
  const size_t to = bytes.find("</drawformdat>");
  ASSERT_NE(from, std::string::npos);
  bytes.replace(at, 28, "<intention contents = \"17\"/>");
  bytes.erase(bytes.find("<drawformdat"), bytes.find("</drawformdat>") + 14 - bytes.find("<drawformdat"));
  (void)from;
  (void)to;
  dw::test::WriteWholeFile(dir / "n.hxd", bytes);
  CFormatDocument empty;
  EXPECT_FALSE(empty.ReadFormatFile(dw::TextFromPath(dir / "n.hxd"), message));
  EXPECT_EQ(message, L"File " + dw::TextFromPath(dir / "n.hxd") + L" does not have longitudinal section format data.");
}

TEST(FormatDocument, SavingTwiceKeepsOneBackupOfTheFileBeforeTheSecondSave) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path file = dir / "f.hxd";
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), true, message));
  EXPECT_FALSE(fs::exists(dir / "f.hxd.bak"));
  const std::string first = FileBytes(file);
  doc.GetDrawformdatObjectOriginal();
  dw::IdList ids;
  doc.GetDrawformdatIdList(ids);
  doc.GetDrawformdatObjectOriginal(ids.front())->WriteSubAttribute(L"dformname", L"second");
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), true, message));
  EXPECT_EQ(FileBytes(dir / "f.hxd.bak"), first);
  EXPECT_NE(FileBytes(file), first);
  int backups = 0;
  for (const auto& e : fs::directory_iterator(dir)) backups += e.path().extension() == ".bak";
  EXPECT_EQ(backups, 1);
}

// The backup is a new regular file at its name, whatever stood there; a link's file elsewhere is
// untouched. A folder at the name leaves no backup (a failed copy is not told), and the format
// itself is still saved.
TEST(FormatDocument, TheBackupReplacesWhatStoodAtItsName) {
  dw::layouter::test::ReadShippedDefaults();
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  fs::path file;
  std::string first;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"the format's backup",
        [&](const fs::path& folder) {
          file = folder / "f.hxd";
          std::wstring message;
          EXPECT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message));
          first = FileBytes(file);
          return folder / "f.hxd.bak";
        },
        [&](std::wstring& message) {
          doc.SetModifiedFlag(true);
          EXPECT_TRUE(doc.SaveFormat(dw::TextFromPath(file), true, message));
          const bool backedUp = fs::is_regular_file(fs::symlink_status(fs::path(file.native() + ".bak")));
          if (backedUp) EXPECT_EQ(FileBytes(fs::path(file.native() + ".bak")), first);
          return backedUp;
        },
        false}},
      dw::test::ScratchFolder(DW_TEST_OUT));
}

TEST(FormatDocument, AFailedSaveLeavesTheFormatAsItWas) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path file = dir / "w.hxd";
  SaveNewFormat(file);
  const std::string before = FileBytes(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  std::wstring message;
  EXPECT_FALSE(doc.SaveFormat(dw::TextFromPath(file), false, message));
  EXPECT_FALSE(message.empty());
  EXPECT_TRUE(doc.IsModified());
  fs::permissions(file, fs::perms::owner_all);
  EXPECT_EQ(FileBytes(file), before);
}

TEST(FormatDocument, TheTitleShowsTheModifiedMarkOnlyWithAPath) {
  using dw::layouter::ModifiedTitle;
  const struct {
    const wchar_t* title;
    bool was, now, hasPath;
    const wchar_t* expected;
  } cases[] = {
      {L"a.hxd", false, true, true, L"a.hxd*"},  {L"a.hxd*", true, false, true, L"a.hxd"},
      {L"Dwlayouter1", false, true, false, L"Dwlayouter1"}, {L"a.hxd*", true, true, true, L"a.hxd*"},
      {L"", false, true, true, L""},             {L"a.hxd", true, false, true, L"a.hxd"},
  };
  for (const auto& c : cases) EXPECT_EQ(ModifiedTitle(c.title, c.was, c.now, c.hasPath), c.expected) << c.title;
}

TEST(FormatDocument, AFormatWithoutOpenpipetopTakesItsPenTableFromTheSystemSettings) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  std::ofstream(dir / "hxsys.ini") << "[DRAWPEN1]\nCOLOR=5\nWIDTH=3\n[DRAWPEN3]\nCOLOR=7\n";
  CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  dw::IdList ids;
  doc.GetDrawformdatIdList(ids);
  doc.GetDrawformdatObjectOriginal(ids.front())->DeleteSubAttribute(L"openpipetop");
  doc.ConvertFormat(dw::TextFromPath(dir / "hxsys.ini"));
  EXPECT_EQ(CDrawpendat::GetDefaultColor(0), 5u);
  EXPECT_EQ(CDrawpendat::GetDefaultWidth(0), 3u);
  EXPECT_EQ(CDrawpendat::GetDefaultColor(1), 1u);  // no section: its own index
  EXPECT_EQ(CDrawpendat::GetDefaultColor(2), 7u);
  EXPECT_EQ(CDrawpendat::GetDefaultWidth(2), 0u);
}

TEST(FormatDocument, TemporaryCopiesLieInAPrivateFolderAndGoWithTheDocument) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  std::wstring path;
  {
    CFormatDocument doc;
    path = doc.CreateTempFilePath(dw::TextFromPath(dir));
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::exists(dw::PathFromText(path)));
    EXPECT_EQ(dw::PathFromText(path).filename().string().rfind("dfd", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "KELDMARROW" / "Dwlayouter").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_NE(doc.CreateTempFilePath(dw::TextFromPath(dir)), path);
  }
  EXPECT_FALSE(fs::exists(dw::PathFromText(path)));
}

// The format is saved only to the file it was read from: a name swapped since for a link or
// another file refuses the save (and its backup), named; the person's own link is saved through.
TEST(FormatDocument, ASaveGoesOnlyToTheFileThatWasOpened) {
  dw::layouter::test::ReadShippedDefaults();
  std::unique_ptr<CFormatDocument> doc;
  std::wstring message;
  dw::test::ExpectSavedOnlyToTheOpenedFile(
      dw::test::ScratchFolder(DW_TEST_OUT),
      {"plan.hxd",
       [&](const fs::path& name) {
         doc.reset();
         SaveNewFormat(name);
         return fs::exists(name);
       },
       [&](const fs::path& name) {
         doc = std::make_unique<CFormatDocument>();
         return doc->ReadFormatFile(dw::TextFromPath(name), message);
       },
       [&](const fs::path& name) { return doc->SaveFormat(dw::TextFromPath(name), true, message); },
       [&] { return message; }});
}

// A folder standing at the backup's name: the format is saved and the missing backup told.
TEST(FormatDocument, ABackupThatCannotBeMadeIsTold) {
  dw::layouter::test::ReadShippedDefaults();
  dw::test::CEnglishScope english;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path file = dir / "plan.hxd";
  SaveNewFormat(file);
  fs::create_directory(dir / "plan.hxd.bak");
  CFormatDocument doc;
  std::wstring message;
  ASSERT_TRUE(doc.ReadFormatFile(dw::TextFromPath(file), message));
  std::vector<std::wstring> lines;
  doc.SetOutputSink([&](const std::wstring& text, bool, bool) { lines.push_back(text); });
  EXPECT_TRUE(doc.SaveFormat(dw::TextFromPath(file), true, message));
  std::wstring all;
  for (const std::wstring& line : lines) all += line + L"\n";
  EXPECT_NE(std::wstring::npos, all.find(L"plan.hxd.bak is a folder")) << dw::platform::text::ToUtf8(all);
  EXPECT_TRUE(fs::is_directory(dir / "plan.hxd.bak"));
}

}  // namespace

// The shipped formats and a format this editor saved are current formats: opening them
// converts nothing, says nothing of a conversion and leaves the document unmodified; a format
// whose first range-value row lacks its marker is still converted and marked.
TEST(FormatDocument, ShippedAndSavedFormatsOpenWithoutConversion) {
  dw::layouter::test::ReadShippedDefaults();
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring converted = dw::layouter::LoadLayouterString(dw::layouter::IDS_CONVERTED);
  const std::wstring hxsys = dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "hxsys.ini");
  struct Opened {
    bool modified = false;
    std::vector<std::wstring> lines;
  };
  auto open = [&](const fs::path& file) {
    Opened result;
    CFormatDocument doc;
    doc.SetOutputSink([&](const std::wstring& text, bool, bool) { result.lines.push_back(text); });
    std::wstring message;
    EXPECT_TRUE(doc.OpenFormat(dw::TextFromPath(file), hxsys, message)) << dw::TextFromPath(file);
    result.modified = doc.IsModified();
    return result;
  };
  auto said = [&](const Opened& o) { return std::find(o.lines.begin(), o.lines.end(), converted) != o.lines.end(); };

  const fs::path sample = fs::path(DW_SUPPORT_DIR) / "form" / "sample.hxd";
  for (const fs::path& shippedFile :
       {sample, fs::path(DW_SUPPORT_DIR) / "zudata_view.hxd", fs::path(DW_SUPPORT_DIR) / "quickform.txt"}) {
    const Opened shipped = open(shippedFile);
    EXPECT_FALSE(shipped.modified) << shippedFile;
    EXPECT_FALSE(said(shipped)) << shippedFile;
  }

  // Saved by the editor after a change, then opened again.
  const fs::path saved = dir / "saved.hxd";
  {
    CFormatDocument doc;
    std::wstring message;
    ASSERT_TRUE(doc.OpenFormat(dw::TextFromPath(sample), hxsys, message));
    dw::IdList ids;
    doc.GetDrawformdatIdList(ids);
    doc.GetDrawformdatObjectOriginal(ids.front())->WriteSubAttribute(L"dformname", L"Saved A3");
    ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(saved), false, message)) << dw::TextFromPath(message);
  }
  const Opened again = open(saved);
  EXPECT_FALSE(again.modified);
  EXPECT_FALSE(said(again));
  const fs::path fresh = dir / "new.hxd";
  SaveNewFormat(fresh);
  const Opened made = open(fresh);
  EXPECT_FALSE(made.modified);
  EXPECT_FALSE(said(made));

  // The same sample with the marker taken from its first range-value row reads as old.
  std::string bytes = FileBytes(sample);
  const std::string marker = "<dsidgcin contents = \"0\"/>";
  const std::size_t row = bytes.find("<drawsecinfodat");
  const std::size_t at = bytes.find(marker, row);
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at, bytes.find("</drawsecinfodat>", row)) << "the first row carries its marker";
  bytes.erase(at, marker.size());
  const fs::path old = dir / "old.hxd";
  std::ofstream(old, std::ios::binary) << bytes;
  const Opened converted_ = open(old);
  EXPECT_TRUE(converted_.modified);
  EXPECT_TRUE(said(converted_));
}
