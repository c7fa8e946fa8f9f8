// The one check of every reader: what stands at the name is told apart from a file before a byte
// is read, named in the reader's message with the file, and never waited on (the watchdog turns
// a reader that waits into a failure). The readers of this library and of the platform layer
// below it, each given every kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "base/files/file_functions.h"
#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/planted_kinds.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct KindReader {
  const char* reader;
  const char* fileName;
  const wchar_t* expected;  // the reader's noun in its message; null where it gives no message
  // Reads; false with the message (empty when the reader gives none) when it refused.
  std::function<bool(const fs::path& name, std::wstring& message)> read;
};

const std::vector<KindReader>& KindReaders() {
  static const std::vector<KindReader> readers = {
      {"whole file", "a.csv", L"not a CSV file",
       [](const fs::path& n, std::wstring& m) {
         std::string bytes = "kept";
         const bool read = dw::ReadCheckedInput(n, dw::InputNoun::Csv, bytes, m);
         EXPECT_EQ("kept", bytes) << "a refused read changed the bytes";
         return read;
       }},
      {"stream", "p.plt", L"not a plot file",
       [](const fs::path& n, std::wstring& m) {
         std::FILE* f = dw::OpenCheckedStream(n, dw::InputNoun::PlotFile, m);
         if (f != nullptr) std::fclose(f);
         return f != nullptr;
       }},
      {"descriptor", "f.fnt", L"not a font file",
       [](const fs::path& n, std::wstring& m) {
         const dw::CheckedInput in = dw::OpenCheckedInput(n, dw::InputNoun::Font);
         m = in.message;
         EXPECT_EQ(0, in.error);
         return in.fd >= 0;
       }},
      {"file size", "s.hxx", L"not a data file",
       [](const fs::path& n, std::wstring& m) {
         return zun_get_filesize(dw::TextFromPath(n).c_str(), m) != 0 || m.empty();
       }},
      {"settings file", "s.ini", nullptr,
       [](const fs::path& n, std::wstring& m) {
         m.clear();
         return dw::platform::ini::GetPrivateProfileString(L"S", L"k", L"none", dw::TextFromPath(n)) != L"none";
       }},
  };
  return readers;
}

TEST(InputKinds, EveryReaderRefusesWhatIsNoFileAtOnceNamingItAndWhatItIs) {
  const dw::test::CEnglishScope english;
  for (const KindReader& reader : KindReaders()) {
    dw::test::ForEveryPlantedKind(reader.reader, reader.fileName,
                                  [&](const fs::path& name, const dw::test::PlantedCase& planted) {
                                    std::wstring message;
                                    EXPECT_FALSE(reader.read(name, message));
                                    if (reader.expected == nullptr) return;
                                    const std::string shown = dw::platform::text::ToUtf8(message);
                                    EXPECT_NE(message.find(dw::TextFromPath(name)), std::wstring::npos) << shown;
                                    EXPECT_NE(message.find(planted.named), std::wstring::npos) << shown;
                                    EXPECT_NE(message.find(reader.expected), std::wstring::npos) << shown;
                                  });
  }
}

// A file, and a person's own link to one, read whole; a missing name gives the system's reason
// with the name, in both languages the kind of file is named in the program's language.
TEST(InputKinds, FilesAndLinksToThemReadAndRefusalsSpeakTheProgramsLanguage) {
  const fs::path folder = dw::test::ShortScratchFolder();
  dw::test::WriteWholeFile(folder / "real.csv", "a,b\r\n1,2\r\n");
  fs::create_symlink("real.csv", folder / "link.csv");
  for (const char* name : {"real.csv", "link.csv"}) {
    std::string bytes;
    std::wstring message;
    EXPECT_TRUE(dw::ReadCheckedInput(folder / name, dw::InputNoun::Csv, bytes, message)) << name;
    EXPECT_EQ("a,b\r\n1,2\r\n", bytes) << name;
  }
  std::string bytes;
  std::wstring message;
  dw::InputKind found = dw::InputKind::Regular;
  EXPECT_FALSE(dw::ReadCheckedInput(folder / "missing.csv", dw::InputNoun::Csv, bytes, message, &found));
  EXPECT_EQ(dw::InputKind::Missing, found);
  EXPECT_EQ(dw::TextFromPath(folder / "missing.csv") + L": No such file or directory", message);

  ASSERT_TRUE(dw::test::PlantKind(folder / "pipe.hxx", dw::test::PlantedKind::NamedPipe));
  const std::wstring pipe = dw::TextFromPath(folder / "pipe.hxx");
  {
    const dw::test::CEnglishScope english;
    EXPECT_EQ(pipe + L" is a named pipe, not a project file",
              dw::OpenCheckedInput(folder / "pipe.hxx", dw::DataFileNoun(folder / "pipe.hxx")).message);
  }
  const dw::Language previous = dw::GetUiLanguage();
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(pipe + L" は名前付きパイプ(FIFO)です。プロジェクトファイルではありません。",
            dw::OpenCheckedInput(folder / "pipe.hxx", dw::InputNoun::Project).message);
  dw::SetUiLanguage(previous);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
