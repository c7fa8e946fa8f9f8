// The data-file writer: golden files byte for byte, the independent reader's view of what we
// write, kinds and order, warnings, and saves that fail or are cancelled part-way.
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <system_error>

#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/tests/file_test_support.h"
#include "records/base/file_output.h"

namespace dw::filetest {
namespace {

class ProjectFileWriter : public ::testing::Test {
 protected:
  CEnglishScope m_english;
};

// The golden files are written by hand (source/*.txt, encoded by make_golden.sh with iconv).
TEST_F(ProjectFileWriter, EmptyStoreMatchesGoldenFiles) {
  for (int32_t version : {16, 13}) {
    CObjectManager store;
    const std::string golden = ReadWholeFile(DataFile(version == 16 ? "empty.v16.xml" : "empty.v13.xml"));
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(golden, WrittenBytes(store, version)) << "data version " << version;
  }
}

TEST_F(ProjectFileWriter, SmallProjectMatchesGoldenFiles) {
  for (int32_t version : {16, 13}) {
    CObjectManager store;
    BuildSmallProject(store, version);
    StringArray warnings;
    const std::string bytes = WrittenBytes(store, version, nullptr, &warnings);
    EXPECT_EQ(ReadWholeFile(DataFile(version == 16 ? "small.v16.xml" : "small.v13.xml")), bytes) << "data version " << version;
    EXPECT_EQ(9, store.GetProfileObject().GetMaxObjectId());
    // One value holds characters code page 932 lacks: version 13 writes them as character
    // references, so nothing is converted and nothing is warned of.
    EXPECT_TRUE(warnings.empty()) << "data version " << version;
    EXPECT_EQ(L"café \U00020B9Fる", store.GetWebDb().GetHead()->GetSubAttribute(L"webmemo"));
  }
}

// Every file we write is well-formed to a reader that is not ours.
TEST_F(ProjectFileWriter, IndependentReaderAcceptsWhatWeWrite) {
  const fs::path dir = OutDir("xmllint");
  for (int32_t version : {16, 13}) {
    for (bool small : {false, true}) {
      CObjectManager store;
      if (small) BuildSmallProject(store, version);
      // Values that need every kind of escaping, and a key XML can't take as a name.
      CPipeObject* node = Add<CNode>(store, 100);
      node->WriteSubAttribute(L"memo", L"<tag attr=\"x\">&amp; ' \t\r\n]]> \x01 end");
      node->WriteSubAttribute(L"bad key", L"dropped");
      const fs::path file = dir / ("v" + std::to_string(version) + (small ? "small" : "empty") + ".xml");
      std::wstring error;
      ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(file), version, error)) << U8(error);
      std::string report;
      EXPECT_TRUE(XmllintAccepts(file, version, &report)) << file << ": " << report;
    }
  }
}

TEST_F(ProjectFileWriter, WholeWriteLeavesOutAreaAndLineKindsExportAllWritesThem) {
  CObjectManager store;
  Add<CNode>(store, 1);
  Add<CUsedarea>(store, 2, 3);
  Add<CPubline>(store, 3);
  Add<CDrawformdat>(store, 4);
  store.SetCurrentObjectId(4);

  const std::string whole = WrittenBytes(store, 16);
  const std::wstring wholeText = platform::text::FromUtf16Le(whole.substr(2));
  EXPECT_NE(std::wstring::npos, wholeText.find(L"\t<node id = \"1\">\n"));
  EXPECT_NE(std::wstring::npos, wholeText.find(L"\t<drawformdat id = \"4\">\n"));
  EXPECT_EQ(std::wstring::npos, wholeText.find(L"usedarea"));
  EXPECT_EQ(std::wstring::npos, wholeText.find(L"publine"));

  CMemoryByteOutput bytes;
  CEncodedWriter file(bytes, 16);
  std::wstring error;
  ASSERT_TRUE(ExportAllPipeObject(store, file, error, 16));
  const std::wstring exported = platform::text::FromUtf16Le(bytes.Bytes().substr(2));
  EXPECT_NE(std::wstring::npos, exported.find(L"\t<usedarea id = \"2\" ppdispotype = \"3\">\n"));
  EXPECT_NE(std::wstring::npos, exported.find(L"\t<publine id = \"3\">\n"));
  EXPECT_EQ(std::wstring::npos, exported.find(L"drawformdat"));  // not an export kind
  EXPECT_LT(exported.find(L"publine"), exported.find(L"usedarea"));
}

// The writer's kind order is its own: area sets come before the inflows, the figure kinds after
// the construction kinds, whatever the kind numbers say.
TEST_F(ProjectFileWriter, KindsFollowTheWriterOrder) {
  CObjectManager store;
  Add<CCalcfig>(store, 1, 0u);
  Add<CExecution>(store, 2);
  Add<CAreaInq>(store, 3, 0u);
  Add<CAreaSet>(store, 4, 0u);
  Add<CSection>(store, 5, 2);
  store.SetCurrentObjectId(5);
  const std::wstring text = platform::text::FromUtf16Le(WrittenBytes(store, 16).substr(2));
  const std::size_t section = text.find(L"<section id = \"5\" setype = \"2\">");
  const std::size_t areaset = text.find(L"<areaset id = \"4\"");
  const std::size_t areainq = text.find(L"<areainq id = \"3\"");
  const std::size_t execution = text.find(L"<execution id = \"2\"");
  const std::size_t calcfig = text.find(L"<calcfig id = \"1\"");
  ASSERT_NE(std::wstring::npos, calcfig);
  EXPECT_LT(section, areaset);
  EXPECT_LT(areaset, areainq);
  EXPECT_LT(areainq, execution);
  EXPECT_LT(execution, calcfig);
}

TEST_F(ProjectFileWriter, WarningsAreThoseOfThisWriteOnly) {
  CObjectManager store;
  Add<CNode>(store, 1)->WriteSubAttribute(L"nodename", L"bell\x07");  // a character XML cannot hold
  StringArray warnings;
  WrittenBytes(store, 13, nullptr, &warnings);
  EXPECT_EQ(1u, warnings.size());
  WrittenBytes(store, 13, nullptr, &warnings);
  EXPECT_EQ(1u, warnings.size());
  store.GetNodeDb().GetHead()->WriteSubAttribute(L"nodename", L"bell");
  WrittenBytes(store, 16, nullptr, &warnings);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ProjectFileWriter, EncodingMustMatchTheDataVersion) {
  CObjectManager store;
  CMemoryByteOutput bytes;
  CEncodedWriter file(bytes, 16);
  std::wstring error;
  EXPECT_FALSE(WritePipeObject(store, file, error, 13));
  EXPECT_EQ(L"Failed to write header information.", error);
  EXPECT_TRUE(bytes.Bytes().empty());
}

// A cancel in the progress window ends the write with the cancel message, the file without its
// closing lines; a save through SavePipeDataFile leaves the earlier file as it was.
TEST_F(ProjectFileWriter, CancelledWriteAndSave) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  CScriptedUserInterface ui;
  ui.cancelAtPosition = 3;
  CUserInterfaceScope scope(ui);

  CMemoryByteOutput bytes;
  CEncodedWriter file(bytes, 16);
  std::wstring error;
  EXPECT_FALSE(WritePipeObject(store, file, error, 16));
  EXPECT_EQ(L"Saved to file has been canceled.", error);
  EXPECT_EQ(9, ui.progressUpper);
  const std::wstring text = platform::text::FromUtf16Le(bytes.Bytes().substr(2));
  EXPECT_NE(std::wstring::npos, text.find(L"<node id = \"5\">"));  // records 0, 1, 2 written
  EXPECT_EQ(std::wstring::npos, text.find(L"<span"));               // the fourth was not
  EXPECT_EQ(std::wstring::npos, text.find(L"</pipedata>"));

  const fs::path dir = OutDir("cancel");
  const fs::path target = dir / "project.xml";
  WriteWholeFile(target, "earlier content");
  EXPECT_FALSE(SavePipeDataFile(store, TextFromPath(target), 16, error));
  EXPECT_EQ(L"Saved to file has been canceled.", error);
  EXPECT_EQ("earlier content", ReadWholeFile(target));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A write error part-way (the process's file size limit stands in for a full disk): the save
// fails with the message of the kind being written and the system's account of the cause, which
// is among the warnings too, and the earlier file is untouched.
TEST_F(ProjectFileWriter, WriteErrorLeavesTheEarlierFile) {
  CObjectManager store;
  for (int32_t id = 1; id <= 3000; ++id) Add<CNode>(store, id)->WriteSubAttribute(L"nodename", std::wstring(100, L'x'));
  store.SetCurrentObjectId(3000);
  const fs::path dir = OutDir("write_error");
  const fs::path target = dir / "project.xml";
  WriteWholeFile(target, "earlier content");

  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  std::wstring error;
  StringArray warnings;
  const bool saved = SavePipeDataFile(store, TextFromPath(target), 16, error, &warnings);
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  // The message names the kind and the cause (here "File too large"; a full disk gives "No space
  // left on device" the same way).
  EXPECT_EQ(L"Failed to write the data node.\n" + platform::text::FromUtf8(std::system_category().message(EFBIG)),
            error);
  EXPECT_FALSE(warnings.empty());
  EXPECT_EQ("earlier content", ReadWholeFile(target));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()));

  // With room again the same save goes through and replaces the file.
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(target), 16, error)) << U8(error);
  EXPECT_GT(ReadWholeFile(target).size(), 64u * 1024);
}

TEST_F(ProjectFileWriter, SaveIntoMissingFolderFails) {
  CObjectManager store;
  std::wstring error;
  const fs::path target = OutDir("missing_folder") / "no" / "project.xml";
  EXPECT_FALSE(SavePipeDataFile(store, TextFromPath(target), 16, error));
  EXPECT_EQ(0u, error.find(L"Failed to write to " + TextFromPath(target) + L": ")) << U8(error);
}

}  // namespace
}  // namespace dw::filetest
