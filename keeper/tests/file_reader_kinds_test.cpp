// The data-file readers given a name where something other than a file stands: each says at
// once what stands there, naming the file and what it expected, and reads nothing (a named pipe
// with no writer would hold the reader for good: the watchdog turns that into a failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/base/file_profile.h"
#include "records/base/key_value.h"
#include "test_support/language_scope.h"
#include "test_support/planted_kinds.h"

namespace {

namespace fs = std::filesystem;

// Drives each data reader through one common call shape and checks what it tells the user. The
// first test crosses a table of readers with the planted kinds: each pair must return false with a
// message holding the path, the kind found and the expected noun. The other two go the opposite
// way: they save a project, then read it back into a fresh store, once through a symbolic link and
// once per unusual file name.
struct DataReaderCase {
  const char* reader;
  const char* fileName;
  const wchar_t* noun;  // what the message says the reader expected
  // Each callable builds its own target and drops it on return, so only the result and the message
  // reach the checks.
  std::function<bool(const std::wstring& path, std::wstring& message)> read;
};

// A new store for each call keeps one planted case from seeing what an earlier one left.
bool ReadIntoStore(const std::wstring& path, std::wstring& message, bool merge) {
  CObjectManager store;
  return dw::CreatePipeObjectFromFile(store, path, message, merge);
}

TEST(DataReaderKinds, EveryReaderRefusesWhatIsNoFileAtOnceNamingItAndWhatItIs) {
  // The nouns below are English text, so this scope has to cover every read in the test.
  const dw::test::CEnglishScope english;
  // The p.hxx, f.hxd and c.hxs rows make the same call and differ only in the path, so the noun
  // they expect follows from the file name.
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
  for (const DataReaderCase& reader : readers) {
    dw::test::ForEveryPlantedKind(reader.reader, reader.fileName,
                                  [&](const fs::path& name, const dw::test::PlantedCase& planted) {
                                    const std::wstring path = dw::TextFromPath(name);
                                    std::wstring message;
                                    // EXPECT lets the message checks below run even when a reader
                                    // wrongly succeeds.
                                    EXPECT_FALSE(reader.read(path, message));
                                    const std::string shown = dw::platform::text::ToUtf8(message);
                                    EXPECT_NE(message.find(path), std::wstring::npos) << shown;
                                    EXPECT_NE(message.find(planted.named), std::wstring::npos) << shown;
                                    EXPECT_NE(message.find(reader.noun), std::wstring::npos) << shown;
                                  });
  }
}

TEST(DataReaderKinds, APersonsOwnLinkToAProjectReadsAsTheProject) {
  const fs::path folder = dw::test::ShortScratchFolder();
  const fs::path real = folder / "real.hxx";
  {
    CObjectManager store;
    std::wstring message;
    // A failed ASSERT leaves the test here, so the folder is then not removed.
    ASSERT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(real), 16, message)) << dw::platform::text::ToUtf8(message);
  }
  fs::create_symlink(real, folder / "link.hxx");
  CObjectManager store;
  std::wstring message;
  EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(folder / "link.hxx"), message, false))
      << dw::platform::text::ToUtf8(message);
  // With an error code, a failed clean-up does not throw and so cannot fail the test.
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace

namespace reader_odd_names {

// Project names as this system makes them, with a backslash or with bytes that are not UTF-8
// (a name made under Shift-JIS or Latin-1): each is saved under its own name, read back from it,
// and its lock is beside it.
TEST(DataReaderNames, NamesWithBackslashesOrBytesThatAreNotUtf8SaveAndRead) {
  const fs::path folder = dw::test::ShortScratchFolder();
  // Byte E9 opens a three-byte UTF-8 sequence but a dot follows it, and 89 is a continuation byte
  // that cannot come first.
  for (const std::string& name : {std::string("a\\b.hxx"), std::string("caf\xE9.hxx"), std::string("\x89\xBA\x90\x85.hxx")}) {
    SCOPED_TRACE(name);
    const fs::path file = folder / name;
    const std::wstring path = dw::TextFromPath(file);
    std::wstring message;
    {
      CObjectManager store;
      store.CreateProject({CKeyValue(L"prjname", L"odd")});
      ASSERT_TRUE(dw::SavePipeDataFile(store, path, 16, message)) << dw::platform::text::ToUtf8(message);
    }
    // This looks under the original bytes, while the save was given wide text: it holds only if
    // the conversion to text and back loses nothing.
    EXPECT_TRUE(fs::is_regular_file(file));
    CObjectManager store;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, path, message, false)) << dw::platform::text::ToUtf8(message);
    CFileProfile profile;
    EXPECT_TRUE(dw::ReadProfileHeader(path, profile, message)) << dw::platform::text::ToUtf8(message);
    // If the backslash were taken for a separator, the parent for the first name would be a folder
    // "a" inside this one.
    EXPECT_EQ(folder, dw::LockFileOf(dw::AbsolutePathFromText(path)).parent_path());
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory order is unspecified. Strings compare as unsigned bytes, so 61 (a), 63 (c), 89 is
  // the order expected below.
  std::sort(names.begin(), names.end());
  // Comparing the whole listing also shows that no extra file stays behind, such as a lock or a
  // second spelling of a name.
  EXPECT_EQ((std::vector<std::string>{"a\\b.hxx", "caf\xE9.hxx", "\x89\xBA\x90\x85.hxx"}), names);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace reader_odd_names
