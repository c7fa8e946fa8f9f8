// The data-file readers given a name where something other than a file stands: each says at
// once what stands there, naming the file and what it expected, and reads nothing (a named pipe
// with no writer would hold the reader for good: the watchdog turns that into a failure).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/base/file_profile.h"
#include "test_support/language_scope.h"
#include "test_support/planted_kinds.h"

namespace {

namespace fs = std::filesystem;

struct DataReaderCase {
  const char* reader;
  const char* fileName;
  const wchar_t* noun;  // what the message says the reader expected
  std::function<bool(const std::wstring& path, std::wstring& message)> read;
};

bool ReadIntoStore(const std::wstring& path, std::wstring& message, bool merge) {
  CObjectManager store;
  return dw::CreatePipeObjectFromFile(store, path, message, merge);
}

TEST(DataReaderKinds, EveryReaderRefusesWhatIsNoFileAtOnceNamingItAndWhatItIs) {
  const dw::test::CEnglishScope english;
  const std::vector<DataReaderCase> readers = {
      {"project", "p.hxx", L"not a project file",
       [](const std::wstring& p, std::wstring& m) { return ReadIntoStore(p, m, false); }},
      {"project merged", "merged.hxf", L"not a project file",
       [](const std::wstring& p, std::wstring& m) { return ReadIntoStore(p, m, true); }},
      {"format", "f.hxd", L"not a format file",
       [](const std::wstring& p, std::wstring& m) { return ReadIntoStore(p, m, false); }},
      {"catalogue", "c.hxs", L"not a catalogue file",
       [](const std::wstring& p, std::wstring& m) { return ReadIntoStore(p, m, false); }},
      {"header", "h.hxx", L"not a project file",
       [](const std::wstring& p, std::wstring& m) {
         CFileProfile profile;
         return dw::ReadProfileHeader(p, profile, m);
       }},
      {"sections", "s.hxm", L"not a catalogue file",
       [](const std::wstring& p, std::wstring& m) {
         dw::OwnedRecordList records;
         return dw::ReadSectionFile(p, records, m);
       }},
      {"defaults", "projectdef.txt", L"not a data file",
       [](const std::wstring& p, std::wstring& m) {
         CObDefManager defaults;
         return defaults.ReadDefFile(p, m);
       }},
  };
  const fs::path folder = dw::test::ShortScratchFolder();
  int index = 0;
  for (const DataReaderCase& reader : readers) {
    for (const dw::test::PlantedCase& planted : dw::test::PlantedCases()) {
      const fs::path sub = folder / std::to_string(index++);
      fs::create_directory(sub);
      const fs::path name = sub / reader.fileName;
      if (!dw::test::PlantKind(name, planted.kind)) continue;
      const std::string what = std::string(reader.reader) + " reader on a " + planted.label;
      const std::wstring path = dw::TextFromPath(name);
      std::wstring message;
      bool read = true;
      dw::test::ReturnsWithin([&] { read = reader.read(path, message); }, sub, what);
      const std::string shown = dw::platform::text::ToUtf8(message);
      EXPECT_FALSE(read) << what;
      EXPECT_NE(message.find(path), std::wstring::npos) << what << ": " << shown;
      EXPECT_NE(message.find(planted.named), std::wstring::npos) << what << ": " << shown;
      EXPECT_NE(message.find(reader.noun), std::wstring::npos) << what << ": " << shown;
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST(DataReaderKinds, APersonsOwnLinkToAProjectReadsAsTheProject) {
  const fs::path folder = dw::test::ShortScratchFolder();
  const fs::path real = folder / "real.hxx";
  {
    CObjectManager store;
    std::wstring message;
    ASSERT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(real), 16, message)) << dw::platform::text::ToUtf8(message);
  }
  fs::create_symlink(real, folder / "link.hxx");
  CObjectManager store;
  std::wstring message;
  EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(folder / "link.hxx"), message, false))
      << dw::platform::text::ToUtf8(message);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
