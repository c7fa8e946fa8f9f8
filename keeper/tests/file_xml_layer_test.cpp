// The parser layer under the data-file readers: encodings, the refusal of document type
// declarations and external entities, parse messages, and the byte writer and atomic save.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/xml/local_input_source.h"
#include "keeper/files/xml/safe_sax_parser.h"
#include "keeper/files/xml/sax_handler.h"
#include "keeper/files/xml/xerces_platform.h"
#include "keeper/tests/file_test_support.h"
#include "platform/text/codepage.h"

namespace fs = std::filesystem;

namespace dw::xml {
namespace {

using filetest::OutDir;
using test::ReadWholeFile;
using test::WriteWholeFile;

// Records every element start as "name:attr=value;attr=value".
class CRecorder : public CSaxHandler {
 public:
  std::vector<std::wstring> events;
  void OnStartElement(const std::wstring& name, const CAttributes& attributes) override {
    std::wstring e = name + L":";
    for (std::size_t i = 0; i < attributes.Count(); ++i) {
      e += attributes.Name(i) + L"=" + attributes.Value(i) + L";";
    }
    events.push_back(e);
  }
};

struct ParseRun {
  bool ok;
  std::wstring message;
  std::vector<std::wstring> events;
};

ParseRun Parse(const fs::path& path) {
  EXPECT_TRUE(EnsureXercesPlatform());
  CSafeSaxParser parser;
  CRecorder handler;
  parser.setDocumentHandler(&handler);
  parser.setErrorHandler(&handler);
  parser.setEntityResolver(&handler);
  CLocalFileInputSource source(path);
  ParseRun run;
  run.ok = ParseLocalFile(parser, source, run.message);
  run.events = handler.events;
  return run;
}

class ProjectFileXmlLayer : public ::testing::Test {
 protected:
  void SetUp() override { SetUiLanguage(Language::English); }
  void TearDown() override { SetUiLanguage(Language::Japanese); }
};

// The same document in the three encodings the files come in reads alike, including a character
// that code page 932 lacks where the encoding can hold it.
TEST_F(ProjectFileXmlLayer, EncodingsReadAlike) {
  const fs::path dir = OutDir("encodings");
  const std::wstring body = L"<pipedata>\n\t<node id = \"5\">\n\t\t<nodename contents = \"人孔 A&amp;B\"/>\n\t</node>\n</pipedata>\n";
  WriteWholeFile(dir / "v16.xml", "\xFF\xFE" + platform::text::ToUtf16Le(
                                  L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<xrroot>\n" + body + L"</xrroot>\n"));
  std::string sjis = platform::text::ToCp932(L"<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\n" + body);
  std::string crlf;
  for (char c : sjis) c == '\n' ? crlf += "\r\n" : crlf += c;
  WriteWholeFile(dir / "v13.xml", crlf);
  WriteWholeFile(dir / "utf8.xml", platform::text::ToUtf8(body));

  const std::vector<std::wstring> expected = {L"pipedata:", L"node:id=5;", L"nodename:contents=人孔 A&B;"};
  for (const char* name : {"v13.xml", "utf8.xml"}) {
    const ParseRun run = Parse(dir / name);
    ASSERT_TRUE(run.ok) << name << ": " << platform::text::ToUtf8(run.message);
    EXPECT_EQ(expected, run.events) << name;
  }
  const ParseRun v16 = Parse(dir / "v16.xml");
  ASSERT_TRUE(v16.ok) << platform::text::ToUtf8(v16.message);
  ASSERT_EQ(4u, v16.events.size());
  EXPECT_EQ(L"xrroot:", v16.events[0]);
  EXPECT_EQ(L"nodename:contents=人孔 A&B;", v16.events[3]);

  // A character outside the basic plane comes through UTF-16 whole.
  WriteWholeFile(dir / "astral.xml", "\xFF\xFE" + platform::text::ToUtf16Le(L"<a v=\"\U00020B9F\"/>"));
  const ParseRun astral = Parse(dir / "astral.xml");
  ASSERT_TRUE(astral.ok);
  EXPECT_EQ(std::vector<std::wstring>{L"a:v=\U00020B9F;"}, astral.events);
}

TEST_F(ProjectFileXmlLayer, SniffsShiftJisAliasesOnly) {
  struct Case {
    std::string head;
    SourceEncoding expected;
  } cases[] = {
      {"<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>", SourceEncoding::Cp932},
      {"<?xml version=\"1.0\" encoding='Shift_JIS'?>", SourceEncoding::Cp932},
      {"<?xml version=\"1.0\" encoding=\"windows-31j\"?>", SourceEncoding::Cp932},
      {"<?xml version=\"1.0\" encoding=\"EUC-KR\"?>", SourceEncoding::Declared},
      {"<?xml version=\"1.0\"?><a encoding=\"SJIS\"/>", SourceEncoding::Declared},
      {"<?xml version=\"1.0\" encoding = \"UTF-8\"?>", SourceEncoding::Declared},
      {std::string("\xFF\xFE<\0?\0", 6), SourceEncoding::Declared},
      {"<pipedata/>", SourceEncoding::Declared},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, SniffEncoding(reinterpret_cast<const unsigned char*>(c.head.data()), c.head.size()))
        << c.head;
  }
}

// Code page 932 is decoded in chunks: a double-byte character whose lead byte ends a chunk must
// not be split, wherever the boundary falls.
TEST_F(ProjectFileXmlLayer, ShiftJisCharacterAcrossChunkBoundary) {
  const fs::path dir = OutDir("chunks");
  const std::string head = "<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\r\n<a v=\"";
  for (std::size_t pad : {0u, 1u}) {
    std::wstring value(65536 - head.size() - 1 + pad, L'x');  // puts a lead byte at offset 65535 or 65536
    value += L"管渠";
    const std::string doc = head + platform::text::ToCp932(value) + "\"/>\r\n";
    WriteWholeFile(dir / "big.xml", doc);
    const ParseRun run = Parse(dir / "big.xml");
    ASSERT_TRUE(run.ok) << platform::text::ToUtf8(run.message);
    ASSERT_EQ(1u, run.events.size());
    EXPECT_EQ(L"a:v=" + value + L";", run.events[0]);
  }
}

// Tab, line feed and carriage return survive an attribute value only as character references;
// written raw the parser (as any XML reader) turns them into blanks. The writer relies on this.
TEST_F(ProjectFileXmlLayer, ControlCharactersNeedReferences) {
  const fs::path dir = OutDir("controls");
  WriteWholeFile(dir / "refs.xml", "<a v=\"1&#9;2&#10;3&#13;4\" w=\"1\t2\n3\r\n4\"/>");
  const ParseRun run = Parse(dir / "refs.xml");
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(std::vector<std::wstring>{L"a:v=1\t2\n3\r4;w=1 2 3 4;"}, run.events);
}

// The expansion limit counts declared entities only: a value full of escaped markup, as the
// writer produces for every "&" and "<", reads whatever its length.
TEST_F(ProjectFileXmlLayer, PredefinedReferencesAreNotLimited) {
  const fs::path dir = OutDir("predefined");
  std::string value;
  for (int i = 0; i < 20000; ++i) value += "&amp;&lt;&#10;";
  WriteWholeFile(dir / "many.xml", "<a v=\"" + value + "\"/>");
  const ParseRun run = Parse(dir / "many.xml");
  ASSERT_TRUE(run.ok) << platform::text::ToUtf8(run.message);
  ASSERT_EQ(1u, run.events.size());
  EXPECT_EQ(4u + 3 * 20000 + 1, run.events[0].size());
}

TEST_F(ProjectFileXmlLayer, MalformedAndMissingFilesGiveTheReadersMessages) {
  const fs::path dir = OutDir("malformed");
  WriteWholeFile(dir / "bad.xml", "<pipedata>\n<node id=\"1\">\n</pipedata>\n");
  const ParseRun bad = Parse(dir / "bad.xml");
  EXPECT_FALSE(bad.ok);
  const std::wstring prefix = L"Error at file.\n" + TextFromPath(dir / "bad.xml") + L", line 3, column ";
  EXPECT_EQ(prefix, bad.message.substr(0, prefix.size())) << platform::text::ToUtf8(bad.message);
  EXPECT_NE(std::wstring::npos, bad.message.find(L"\nException message:"));
  // A Japanese interface reads the message in Japanese, with the same place and the parser's
  // own words in parentheses.
  SetUiLanguage(Language::Japanese);
  const ParseRun badJa = Parse(dir / "bad.xml");
  SetUiLanguage(Language::English);
  const std::wstring prefixJa =
      L"ファイルの読み込み中にエラーが発生しました。\n" + TextFromPath(dir / "bad.xml") + L" (3 行目 ";
  EXPECT_EQ(prefixJa, badJa.message.substr(0, prefixJa.size())) << platform::text::ToUtf8(badJa.message);
  const std::wstring parserText = bad.message.substr(bad.message.find(L"\nException message:") + 19);
  EXPECT_NE(std::wstring::npos, badJa.message.find(L"\n(" + parserText + L")")) << platform::text::ToUtf8(badJa.message);

  WriteWholeFile(dir / "empty.xml", "");
  EXPECT_FALSE(Parse(dir / "empty.xml").ok);

  const ParseRun missing = Parse(dir / "missing.xml");
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.message.empty());
}

// Watches a file for any open or read while it lives.
class CXmlAccessWatch {
 public:
  explicit CXmlAccessWatch(const fs::path& path) {
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(m_fd, 0);
    EXPECT_GE(inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_ACCESS), 0);
  }
  ~CXmlAccessWatch() { close(m_fd); }
  bool Touched() const {
    char buf[4096];
    return read(m_fd, buf, sizeof buf) > 0;
  }

 private:
  int m_fd = -1;
};

// Every document with a document type declaration is refused before anything it names is
// fetched or any entity is expanded.
TEST_F(ProjectFileXmlLayer, DoctypeIsRefusedAndNothingIsFetched) {
  const fs::path dir = OutDir("doctype");
  const fs::path sentinel = dir / "sentinel.dtd";
  WriteWholeFile(sentinel, "<!ENTITY secret \"leaked\">\n");
  const std::string s = sentinel.native();
  std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE pipedata [\n<!ENTITY l0 \"ha\">\n";
  for (int i = 1; i <= 30; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<pipedata><node id=\"1\"><nodename contents=\"&l30;\"/></node></pipedata>\n";
  struct Case {
    const char* name;
    std::string doc;
  } cases[] = {
      {"system.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE pipedata SYSTEM \"" + s + "\">\n<pipedata>&secret;</pipedata>\n"},
      {"fileurl.xml", "<!DOCTYPE pipedata SYSTEM \"file://" + s + "\"><pipedata/>"},
      {"entity.xml", "<!DOCTYPE pipedata [<!ENTITY x SYSTEM \"" + s +
                         "\">]>\n<pipedata><node id=\"1\"><a contents=\"&x;\"/></node>&x;</pipedata>"},
      {"param.xml", "<!DOCTYPE pipedata [<!ENTITY % p SYSTEM \"" + s + "\"> %p;]><pipedata/>"},
      {"internal.xml", "<!DOCTYPE pipedata [<!ENTITY x \"y\">]><pipedata/>"},
      {"laughs.xml", laughs},
  };
  for (const Case& c : cases) {
    WriteWholeFile(dir / c.name, c.doc);
    CXmlAccessWatch watch(sentinel);
    const ParseRun run = Parse(dir / c.name);
    EXPECT_FALSE(run.ok) << c.name;
    EXPECT_TRUE(run.events.empty()) << c.name;
    EXPECT_EQ(0u, run.message.find(L"Error at file.\n" + TextFromPath(dir / c.name) + L", line ")) << c.name;
    EXPECT_NE(std::wstring::npos, run.message.find(DoctypeRefusedText())) << c.name;
    EXPECT_FALSE(watch.Touched()) << c.name << " opened the sentinel";
  }
}

// A path is a local file, whatever it looks like: a URL is a (missing) relative file name.
TEST_F(ProjectFileXmlLayer, PathsAreLocalFilesOnly) {
  const fs::path p = AbsolutePathFromText(L"http://127.0.0.1:9/x.xml");
  EXPECT_TRUE(p.is_absolute());
  EXPECT_EQ(fs::current_path() / "http:" / "127.0.0.1:9" / "x.xml", p);
  EXPECT_EQ(fs::path("/a/b/c.xml"), AbsolutePathFromText(L"\\a\\b\\c.xml"));
  EXPECT_EQ(L"/tmp/管渠.xml", TextFromPath(PathFromText(L"/tmp/管渠.xml")));
  EXPECT_FALSE(Parse(p).ok);
}

// The platform's start leaves libcurl's global state unstarted: the process's global start of
// libcurl, which Xerces's network accessor calls, is this library's stand-in and not libcurl's
// own (that one starts the TLS and SSH libraries, and OpenSSL's, which no reader uses).
TEST(ProjectFileXercesPlatform, StartsNoNetworkLibrary) {
  ASSERT_TRUE(EnsureXercesPlatform());
  for (const char* name : {"curl_global_init", "curl_global_cleanup"}) {
    void* function = dlsym(RTLD_DEFAULT, name);
    ASSERT_NE(nullptr, function) << name;
    Dl_info info{};
    ASSERT_NE(0, dladdr(function, &info)) << name;
    ASSERT_NE(nullptr, info.dli_fname) << name;
    EXPECT_NE(nullptr, std::strstr(info.dli_fname, "libdwkeeper")) << name << " is " << info.dli_fname << "'s";
  }
}

TEST(ProjectFileEncodedWriter, BytesByDataVersion) {
  CMemoryByteOutput v16;
  CEncodedWriter w16(v16, 16);
  w16.WriteByteOrderMark();
  w16.WriteString(L"<a>管\U00020B9F</a>\n");
  EXPECT_EQ(std::string("\xFF\xFE<\0a\0>\0\xA1\x7B\x42\xD8\x9F\xDF<\0/\0a\0>\0\n\0", 24), v16.Bytes());

  CMemoryByteOutput v13;
  CEncodedWriter w13(v13, 13);
  w13.WriteString(L"\t<a>管</a>\n");
  w13.WriteString(L"x\n");
  EXPECT_EQ("\t<a>\x8A\xC7</a>\r\nx\r\n", v13.Bytes());
}

class ProjectFileAtomicSave : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = test::ScratchFolder(DW_TEST_OUT);
    m_target = m_dir / "project.xml";
  }
  // Files in the folder other than the target (left-over temporary files).
  std::vector<fs::path> Others() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(m_dir)) {
      if (e.path() != m_target && !fs::is_symlink(e.path()) && e.path().filename() != "real.xml") out.push_back(e.path());
    }
    return out;
  }
  fs::path m_dir;
  fs::path m_target;
};

// Both forms of the temporary file: the unnamed one (this file system takes O_TMPFILE) shows no
// file in the folder until the commit; the named one is a hidden file beside the target.
TEST_F(ProjectFileAtomicSave, CommitReplacesAndKeepsPermissions) {
  for (const bool named : {false, true}) {
    WriteWholeFile(m_target, "old");
    chmod(m_target.c_str(), 0640);
    CAtomicFile file;
    file.UseNamedTemporary(named);
    std::wstring message;
    ASSERT_TRUE(file.Open(m_target, message));
    file.WriteBytes("new ");
    file.WriteBytes(std::string(600 * 1024, 'x'));  // more than the buffer holds
    EXPECT_EQ("old", ReadWholeFile(m_target));           // nothing reaches the target before the commit
    if (named) {
      EXPECT_EQ(CAtomicFile::Temporary::Named, file.Form());
      EXPECT_EQ(m_dir, file.TemporaryPath().parent_path());
      EXPECT_EQ(std::vector<fs::path>{file.TemporaryPath()}, Others());
    } else {
      EXPECT_EQ(CAtomicFile::Temporary::Unnamed, file.Form());
      EXPECT_TRUE(file.TemporaryPath().empty());
      EXPECT_TRUE(Others().empty());
    }
    ASSERT_TRUE(file.Commit(message)) << platform::text::ToUtf8(message);
    EXPECT_EQ(4u + 600 * 1024, ReadWholeFile(m_target).size());
    struct stat st {};
    stat(m_target.c_str(), &st);
    EXPECT_EQ(0640u, st.st_mode & 0777);
    EXPECT_TRUE(Others().empty()) << named;
  }
}

TEST_F(ProjectFileAtomicSave, DiscardAndDestructionLeaveTheOldFile) {
  WriteWholeFile(m_target, "old");
  std::wstring message;
  for (const bool named : {false, true}) {
    {
      CAtomicFile file;
      file.UseNamedTemporary(named);
      ASSERT_TRUE(file.Open(m_target, message));
      file.WriteBytes(std::string(300 * 1024, 'x'));
    }
    EXPECT_EQ("old", ReadWholeFile(m_target));
    EXPECT_TRUE(Others().empty()) << named;
  }
}

// A write error part-way (the file size limit of the process stands in for a full disk).
TEST_F(ProjectFileAtomicSave, WriteErrorLeavesTheOldFile) {
  WriteWholeFile(m_target, std::string(10000, 'o'));
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  std::wstring message;
  bool threw = false;
  bool committed = true;
  {
    CAtomicFile file;
    EXPECT_TRUE(file.Open(m_target, message));
    try {
      for (int i = 0; i < 100; ++i) file.WriteBytes(std::string(10000, 'n'));
    } catch (const CFileWriteError& e) {
      threw = true;
      EXPECT_FALSE(e.Description().empty());
    }
    committed = file.Commit(message);
  }
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_TRUE(threw);
  EXPECT_FALSE(committed);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(std::string(10000, 'o'), ReadWholeFile(m_target));
  EXPECT_TRUE(Others().empty());
}

// A link at the name: the person's own file is saved through it (the link stays, the file it
// names takes the bytes); a name of the program's own output takes the new file itself (the link
// is gone, the file it named is untouched).
TEST_F(ProjectFileAtomicSave, ALinkAtTheNameIsSavedThroughOrReplacedAsAsked) {
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow ? "follow the link" : "replace the link");
    fs::remove(m_target);
    const fs::path real = m_dir / "real.xml";
    WriteWholeFile(real, "old");
    fs::create_symlink(real, m_target);
    CAtomicFile file;
    std::wstring message;
    ASSERT_TRUE(file.Open(m_target, message, follow ? CAtomicFile::AtName::FollowLink : CAtomicFile::AtName::Replace));
    file.WriteBytes("new");
    ASSERT_TRUE(file.Commit(message));
    EXPECT_EQ(follow, fs::is_symlink(m_target));
    EXPECT_EQ(follow ? "new" : "old", ReadWholeFile(real));
    EXPECT_EQ("new", ReadWholeFile(m_target));
  }
}

TEST_F(ProjectFileAtomicSave, UnwritableFolderFailsAtOpen) {
  CAtomicFile file;
  std::wstring message;
  EXPECT_FALSE(file.Open(m_dir / "no-such-folder" / "p.xml", message));
  EXPECT_FALSE(message.empty());
}

}  // namespace
}  // namespace dw::xml
