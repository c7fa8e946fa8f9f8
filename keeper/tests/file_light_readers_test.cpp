// The light readers: catalogue entries, the first drawing format and the header record, read
// without a store; and the parse routine they share with the defaults file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "base/app/user_interface.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/xml/safe_sax_parser.h"
#include "keeper/tests/file_test_support.h"
#include "records/base/file_attribute_names.h"
#include "records/base/file_profile.h"
#include "records/kinds/record_classes.h"

namespace dw::filetest {
namespace {

class ProjectFileLightReaders : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = test::ScratchFolder(DW_TEST_OUT); }

  std::wstring File13(const std::string& name, const std::wstring& body) {
    WriteWholeFile(m_dir / name, Cp932Lines(L"<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\n<pipedata>\n" + body +
                                       L"</pipedata>\n"));
    return TextFromPath(m_dir / name);
  }
  std::wstring File16(const std::string& name, const std::wstring& body) {
    WriteWholeFile(m_dir / name, Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<xrroot>\n<pipedata>\n" + body +
                                      L"</pipedata>\n</xrroot>\n"));
    return TextFromPath(m_dir / name);
  }

  CEnglishScope m_english;
  fs::path m_dir;
  std::wstring m_message;
};

// Entries carry the keys a selection list needs; an entry that lacks a value gets the empty
// value, not the one of the entry before it; names keep characters outside code page 932.
TEST_F(ProjectFileLightReaders, Catalogues) {
  const std::wstring sections = File16(
      "sections.xml",
      L"\t<section id = \"1\" setype = \"2\">\n\t\t<sekeyword contents = \"HP\"/>\n"
      L"\t\t<sename contents = \"ヒューム管 \U00020B9F\"/>\n\t\t<other contents = \"x\"/>\n\t</section>\n"
      L"\t<pipe id = \"2\">\n\t\t<sename contents = \"not a section\"/>\n\t</pipe>\n"
      L"\t<SECTION id = \"3\">\n\t\t<sename/>\n\t</SECTION>\n");
  OwnedRecordList records;
  records.push_back(std::make_unique<CNode>(77));  // the list is appended to
  ASSERT_TRUE(ReadSectionFile(sections, records, m_message)) << U8(m_message);
  ASSERT_EQ(3u, records.size());
  auto it = std::next(records.begin());
  const auto* first = dynamic_cast<const CSection*>(it->get());
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(0u, first->GetObjectId());
  EXPECT_EQ(2, first->GetSeType());
  EXPECT_EQ(L"HP", first->GetSubAttribute(L"sekeyword"));
  EXPECT_EQ(L"ヒューム管 \U00020B9F", first->GetSubAttribute(L"sename"));
  EXPECT_FALSE(first->IsSubAttribute(L"other"));
  const auto* second = dynamic_cast<const CSection*>(std::next(it)->get());
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(0, second->GetSeType());
  EXPECT_EQ(L"", second->GetSubAttribute(L"sekeyword"));
  EXPECT_EQ(L"", second->GetSubAttribute(L"sename"));

  const std::wstring manholes = File13("manholes.xml",
                                       L"\t<manhole id = \"5\">\n\t\t<mhcode contents = \"1号\"/>\n"
                                       L"\t\t<mhname contents = \"組立人孔\"/>\n\t</manhole>\n");
  OwnedRecordList holes;
  ASSERT_TRUE(ReadManholeFile(manholes, holes, m_message)) << U8(m_message);
  ASSERT_EQ(1u, holes.size());
  EXPECT_NE(nullptr, dynamic_cast<const CManHole*>(holes.front().get()));
  EXPECT_EQ(L"1号", holes.front()->GetSubAttribute(L"mhcode"));
  EXPECT_EQ(L"組立人孔", holes.front()->GetSubAttribute(L"mhname"));
}

TEST_F(ProjectFileLightReaders, FailedReadLeavesTheListAlone) {
  const std::wstring bad = File16("bad.xml", L"\t<section id = \"1\" setype = \"2\">\n\t</sectio>\n");
  OwnedRecordList records;
  EXPECT_FALSE(ReadSectionFile(bad, records, m_message));
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(0u, m_message.find(L"Error at file.\n")) << U8(m_message);
  EXPECT_FALSE(ReadManholeFile(TextFromPath(m_dir / "missing.xml"), records, m_message));
  EXPECT_FALSE(m_message.empty());
}

// The first drawing format only; the rest of the file is read for the checks alone, so it must
// be whole (a file cut short is refused, as the project reader refuses it).
TEST_F(ProjectFileLightReaders, FirstDrawingFormat) {
  const std::wstring body = L"\t<drawformdat id = \"1\">\n\t\t<dformname contents = \"A1 標準\"/>\n"
                            L"\t\t<dpaper contents = \"A1\"/>\n\t</drawformdat>\n"
                            L"\t<drawformdat id = \"2\">\n\t\t<dformname contents = \"second\"/>\n\t</drawformdat>\n"
                            L"\t<drawformdat id = \"3\">\n\t</drawformdat>\n\t<unknown id = \"4\"/>\n</pipedata>\n";
  {
    WriteWholeFile(m_dir / "cut.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n" + body.substr(0, body.size() - 12)));
    OwnedRecordList records;
    EXPECT_FALSE(ReadDrawformdatFile(TextFromPath(m_dir / "cut.xml"), records, m_message, false));
    EXPECT_TRUE(records.empty());
  }
  WriteWholeFile(m_dir / "formats.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n" + body));
  const std::wstring path = TextFromPath(m_dir / "formats.xml");
  for (bool allKeys : {false, true}) {
    OwnedRecordList records;
    ASSERT_TRUE(ReadDrawformdatFile(path, records, m_message, allKeys)) << U8(m_message);
    ASSERT_EQ(1u, records.size());
    const CPipeObject& format = *records.front();
    EXPECT_NE(nullptr, dynamic_cast<const CDrawformdat*>(&format));
    EXPECT_EQ(L"A1 標準", format.GetSubAttribute(L"dformname"));
    EXPECT_EQ(allKeys ? 2u : 1u, format.GetSubAttribute().size());
  }
}

TEST_F(ProjectFileLightReaders, HeaderRecord) {
  struct Case {
    const char* name;
    std::wstring header;
    bool ok;
    std::wstring appname;  // what the header record holds afterwards
    int32_t dataver;
  } cases[] = {
      {"plain", L"<appname contents = \"Prog\"/><dataver contents = \"13\"/><intention contents = \"14\"/>", true,
       L"Prog", 13},
      {"capitals", L"<APPNAME CONTENTS = \"Big\"/><DataVer Contents = \"16\"/>", true, L"Big", 16},
      {"dataver not a number", L"<appname contents = \"P\"/><dataver contents = \"x\"/>", true, L"P", 0},
      {"intention not a number", L"<appname contents = \"P\"/><intention contents = \"x\"/><dataver contents = \"9\"/>",
       false, L"P", 5},
      {"maxobjectid with a blank", L"<maxobjectid contents = \" 4\"/>", false, L"Old", 5},
      {"unknown key", L"<appname contents = \"P\"/><author contents = \"me\"/>", false, L"P", 5},
  };
  for (const Case& c : cases) {
    // The rest of the file is read for the checks only: its records change nothing here.
    const std::wstring path = File16("header.xml", L"\t<profile>\n" + c.header +
                                                       L"\n\t</profile>\n\t<node id = \"1\"><appname contents = \"N\"/></node>\n");
    CFileProfile profile;
    profile.SetAppName(L"Old");
    profile.SetDataver(5);
    EXPECT_EQ(c.ok, ReadProfileFile(path, profile, m_message)) << c.name;
    if (!c.ok) {
      EXPECT_EQ(L"Profile data is invalid.", m_message) << c.name;
    }
    EXPECT_EQ(c.appname, profile.GetAppName()) << c.name;
    EXPECT_EQ(c.dataver, profile.GetDataver()) << c.name;
  }
  // No header at all: the file is read to its end and the record is unchanged.
  CFileProfile profile;
  profile.SetAppName(L"Old");
  ASSERT_TRUE(ReadProfileFile(File13("noheader.xml", L"\t<node id = \"1\">\n\t</node>\n"), profile, m_message));
  EXPECT_EQ(L"Old", profile.GetAppName());
  // The golden project's header.
  ASSERT_TRUE(ReadProfileFile(TextFromPath(DataFile("small.v13.xml")), profile, m_message)) << U8(m_message);
  EXPECT_EQ(13, profile.GetDataver());
  EXPECT_EQ(9, profile.GetMaxObjectId());

  // The header alone: what follows it is neither read nor checked, so a torn body and an id of
  // two kinds that fail the whole read leave the header read intact; a bad header value still
  // fails it.
  const std::wstring torn = File16("torn.xml", L"\t<profile>\n\t\t<dataver contents = \"17\"/>\n\t</profile>\n"
                                                L"\t<node id = \"4\">\n\t</node>\n\t<span id = \"4\">\n\t<node");
  CFileProfile header;
  EXPECT_FALSE(ReadProfileFile(torn, header, m_message));
  header = CFileProfile();
  ASSERT_TRUE(ReadProfileHeader(torn, header, m_message)) << U8(m_message);
  EXPECT_EQ(17, header.GetDataver());
  const std::wstring badHeader =
      File16("badheader.xml", L"\t<profile>\n\t\t<intention contents = \"x\"/>\n\t</profile>\n");
  EXPECT_FALSE(ReadProfileHeader(badHeader, header, m_message));
  EXPECT_EQ(L"Profile data is invalid.", m_message);
}

// Every light reader makes the project reader's checks over the whole file: one warning about
// bytes that are not Shift-JIS, naming the first value concerned; one id given to two kinds
// refuses the file with nothing read.
TEST_F(ProjectFileLightReaders, ChecksOfTheProjectReader) {
  // Each reader: whether it succeeded, and how much it handed over (records, or 1 for a header
  // record that changed).
  using Reader = std::function<bool(const std::wstring& path, std::wstring& message, size_t& read)>;
  const auto records = [](auto readFile) -> Reader {
    return [readFile](const std::wstring& path, std::wstring& message, size_t& read) {
      OwnedRecordList list;
      const bool ok = readFile(path, list, message);
      read = list.size();
      return ok;
    };
  };
  const std::pair<const char*, Reader> readers[] = {
      {"sections", records(ReadSectionFile)},
      {"manholes", records(ReadManholeFile)},
      {"format", records([](const std::wstring& path, OwnedRecordList& list, std::wstring& message) {
         return ReadDrawformdatFile(path, list, message, true);
       })},
      {"header",
       [](const std::wstring& path, std::wstring& message, size_t& read) {
         CFileProfile profile;
         profile.SetAppName(L"Old");
         const bool ok = ReadProfileFile(path, profile, message);
         read = profile.GetAppName() == L"Old" ? 0 : 1;
         return ok;
       }},
  };
  const std::wstring twoKinds = File16(
      "kinds.xml", L"\t<profile>\n\t\t<appname contents = \"New\"/>\n\t</profile>\n"
                   L"\t<section id = \"4\" setype = \"1\">\n\t\t<sename contents = \"s\"/>\n\t</section>\n"
                   L"\t<manhole id = \"7\">\n\t\t<mhcode contents = \"M\"/>\n\t</manhole>\n"
                   L"\t<drawformdat id = \"9\">\n\t</drawformdat>\n\t<node id = \"4\">\n\t</node>\n");
  for (const auto& [name, read] : readers) {
    CScriptedUserInterface ui;
    CUserInterfaceScope scope(ui);
    size_t count = 0;
    EXPECT_TRUE(read(TextFromPath(DataFile("undecodable.v13.xml")), m_message, count)) << name << U8(m_message);
    ASSERT_EQ(1u, ui.shownMessages.size()) << name;
    EXPECT_EQ(L"node ID=5: the value of \"nodename\" holds bytes that are not Shift-JIS (3 values in all hold such "
              L"bytes). They were read as replacement characters and will be saved as \"?\".",
              ui.shownMessages[0].text)
        << name;
    EXPECT_EQ(MsgIcon::Warning, ui.shownMessages[0].icon);

    count = 99;
    EXPECT_FALSE(read(twoKinds, m_message, count)) << name;
    EXPECT_EQ(L"ID=4 is used by both section and node.", m_message) << name;
    EXPECT_EQ(0u, count) << name;
    EXPECT_EQ(1u, ui.shownMessages.size()) << name;  // no further warning
  }
}

TEST_F(ProjectFileLightReaders, SharedParseRoutine) {
  EXPECT_TRUE(ParseWithHandlers(TextFromPath(DataFile("small.v16.xml")), nullptr, m_message)) << U8(m_message);
  const std::wstring doctype = File13("doctype.xml", L"");
  WriteWholeFile(m_dir / "doctype.xml", "<!DOCTYPE pipedata [<!ENTITY x \"y\">]><pipedata>&x;</pipedata>");
  EXPECT_FALSE(ParseWithHandlers(doctype, nullptr, m_message));
  EXPECT_NE(std::wstring::npos, m_message.find(xml::DoctypeRefusedText()));
  // Backslashes are separators.
  std::wstring windowsStyle = TextFromPath(DataFile("small.v16.xml"));
  std::replace(windowsStyle.begin(), windowsStyle.end(), L'/', L'\\');
  EXPECT_TRUE(ParseWithHandlers(windowsStyle, nullptr, m_message)) << U8(m_message);
}

// A crafted file of endlessly many attribute names is refused by the format reader that keeps
// every key and by the defaults reader, as by the project reader, with the same message, and
// leaves no more names in the process-wide table than one read may bring. In a child process:
// a refused read spends the process's allowance for good.
TEST_F(ProjectFileLightReaders, EndlesslyManyAttributeNamesAreRefusedByEveryReaderThatKeepsThem) {
  std::string format = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n<drawformdat id=\"1\">\n";
  std::string defaults = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<anything>\n<node>\n";
  for (std::size_t i = 0; i < kFileReadAttributeNameLimit + 100; ++i) {
    format += "<formname" + std::to_string(i) + " contents=\"1\"/>\n";
    defaults += "<defaultname" + std::to_string(i) + " contents=\"1\"/>\n";
  }
  WriteWholeFile(m_dir / "format.xml", format + "</drawformdat>\n</pipedata>\n");
  WriteWholeFile(m_dir / "defaults.xml", defaults + "</node>\n</anything>\n");
  const std::wstring refusal =
      L"The file names too many different attributes (more than 16384): it is not a project file and was not read.";
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    int fault = 0;
    const std::size_t namesBefore = AttributeNameCount();
    OwnedRecordList records;
    if (ReadDrawformdatFile(TextFromPath(m_dir / "format.xml"), records, m_message, true) || m_message != refusal ||
        !records.empty()) {
      fault = 1;
    }
    CObDefManager manager;
    if (fault == 0 && (manager.ReadDefFile(TextFromPath(m_dir / "defaults.xml"), m_message) || m_message != refusal)) {
      fault = 2;
    }
    if (fault == 0 && AttributeNameCount() - namesBefore > 2 * kFileReadAttributeNameLimit) fault = 3;
    _exit(fault);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "1: the format reader, 2: the defaults reader, 3: names kept";
  // A format of many keys below the limit still reads whole, each key once.
  WriteWholeFile(m_dir / "keys.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n<drawformdat id=\"1\">\n"
                 "<dformname contents=\"A\"/><dfkey contents=\"1\"/><dformname contents=\"B\"/>\n"
                 "</drawformdat>\n</pipedata>\n");
  OwnedRecordList records;
  ASSERT_TRUE(ReadDrawformdatFile(TextFromPath(m_dir / "keys.xml"), records, m_message, true)) << U8(m_message);
  ASSERT_EQ(1u, records.size());
  EXPECT_EQ(L"B", records.front()->GetSubAttribute(L"dformname"));
  EXPECT_EQ(L"1", records.front()->GetSubAttribute(L"dfkey"));
  EXPECT_EQ(2u, records.front()->GetSubAttribute().size());
}

}  // namespace
}  // namespace dw::filetest
