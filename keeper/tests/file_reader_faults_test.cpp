// The reader and damaged input: bytes a Shift-JIS file does not define, one id given to records
// of two kinds, and a number no reader can take.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/files/project_reader.h"
#include "keeper/tests/file_test_support.h"
#include "keeper/tests/store_fixture.h"

namespace dw::filetest {
namespace {

class ProjectFileReaderFaults : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = OutDir(::testing::UnitTest::GetInstance()->current_test_info()->name()); }

  fs::path File(const std::string& name, const std::string& bytes) {
    const fs::path path = m_dir / name;
    WriteWholeFile(path, bytes);
    return path;
  }

  bool Read(CObjectManager& store, const fs::path& path, bool merge = false) {
    m_message.clear();
    return CreatePipeObjectFromFile(store, TextFromPath(path), m_message, merge);
  }

  CEnglishScope m_english;
  fs::path m_dir;
  std::wstring m_message;
};

// A Shift-JIS file with undefined bytes reads, and the person is warned once about the first
// value concerned; files without such bytes, and a UTF-16 file that holds U+FFFD as a character
// of its own, read without a word.
TEST_F(ProjectFileReaderFaults, UndecodableBytesReadWithOneWarning) {
  const std::wstring ffdInUtf16 = L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<xrroot>\n<pipedata>\n"
                                  L"\t<node id = \"5\">\n\t\t<nodename contents = \"a\uFFFDb\"/>\n\t</node>\n"
                                  L"</pipedata>\n</xrroot>\n";
  struct Case {
    const char* name;
    fs::path file;
    bool merge;
    std::wstring warning;  // empty: none
  } cases[] = {
      {"undefined bytes", DataFile("undecodable.v13.xml"), false,
       L"node ID=5: the value of \"nodename\" holds bytes that are not Shift-JIS (3 values in all hold such "
       L"bytes). They were read as replacement characters and will be saved as \"?\"."},
      {"undefined bytes, merged", DataFile("undecodable.v13.xml"), true,
       L"node ID=106: the value of \"nodename\" holds bytes that are not Shift-JIS (3 values in all hold such "
       L"bytes). They were read as replacement characters and will be saved as \"?\"."},
      {"sound Shift-JIS", DataFile("small.v13.xml"), false, L""},
      {"U+FFFD written in UTF-16", File("ffd.v16.xml", Utf16File(ffdInUtf16)), false, L""},
  };
  for (const Case& c : cases) {
    CScriptedUserInterface ui;
    CUserInterfaceScope scope(ui);
    CObjectManager store;
    store.SetCurrentObjectId(c.merge ? 100 : 0);
    ASSERT_TRUE(Read(store, c.file, c.merge)) << c.name << ": " << U8(m_message);
    if (c.warning.empty()) {
      EXPECT_TRUE(ui.shownMessages.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(1u, ui.shownMessages.size()) << c.name;
    EXPECT_EQ(c.warning, ui.shownMessages[0].text) << c.name;
    EXPECT_EQ(MsgIcon::Warning, ui.shownMessages[0].icon);
    EXPECT_EQ(TextFromPath(c.file), ui.shownMessages[0].caption);
  }

  // What decodes stays as it was; each undefined place is one U+FFFD, and the quote after a lone
  // lead byte still closes its value.
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CObjectManager store;
  ASSERT_TRUE(Read(store, DataFile("undecodable.v13.xml")));
  EXPECT_EQ(L"人孔1", store.GetNodeDb().FindObject(4)->GetSubAttribute(L"nodename"));
  EXPECT_EQ(L"MH\uFFFD 2", store.GetNodeDb().FindObject(5)->GetSubAttribute(L"nodename"));
  EXPECT_EQ(L"\uFFFD", store.GetNodeDb().FindObject(5)->GetSubAttribute(L"ndmemo"));
  EXPECT_EQ(L"本線\uFFFD", store.GetWebDb().FindObject(6)->GetSubAttribute(L"webname"));
}

// One id on records of two kinds is refused like a repeated id, in a plain and in a merge read,
// and the store keeps what it held. The message names the id as the file gives it.
TEST_F(ProjectFileReaderFaults, IdOfTwoKindsIsRefused) {
  const std::wstring webAndSpan = L"\t<web id = \"4\" disposaltype = \"0\">\n\t\t<webname contents = \"w\"/>\n\t</web>\n"
                                  L"\t<span id = \"4\" uppernode = \"0\" lowernode = \"0\" routeid = \"0\">\n\t</span>\n";
  struct Case {
    const char* name;
    std::wstring body;
    bool filledStore;  // the small project (node 4 among its records) is in the store first
    bool merge;
    std::wstring message;
  } cases[] = {
      {"web and span, plain", webAndSpan, false, false, L"ID=4 is used by both web and span."},
      {"web and span, merged", webAndSpan, true, true, L"ID=4 is used by both web and span."},
      {"a store record's id in a plain read", L"\t<route id = \"4\" webid = \"2\" connectid = \"0\">\n\t</route>\n",
       true, false, L"ID=4 is used by both node and route."},
      {"after other records", L"\t<node id = \"1\">\n\t</node>\n\t<node id = \"2\">\n\t</node>\n"
                              L"\t<manhole id = \"2\">\n\t</manhole>\n",
       false, false, L"ID=2 is used by both node and manhole."},
      // The store already held nodes: the node this read added is found among the store's.
      {"a record the read added, of a kind the store held", L"\t<node id = \"9000\">\n\t</node>\n"
                                                            L"\t<manhole id = \"9000\">\n\t</manhole>\n",
       true, false, L"ID=9000 is used by both node and manhole."},
  };
  for (const Case& c : cases) {
    CObjectManager store;
    if (c.filledStore) BuildSmallProject(store, 16);
    if (c.merge) store.SetCurrentObjectId(100);
    const std::wstring before = StoreAccount(store);
    const fs::path file = File("kinds.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n" +
                                                      c.body + L"</pipedata>\n"));
    EXPECT_FALSE(Read(store, file, c.merge)) << c.name;
    EXPECT_EQ(c.message, What(m_message)) << c.name;
    EXPECT_EQ(before, StoreAccount(store)) << c.name;
  }

  // Merged twice, the same file's ids are shifted apart and never meet the first copy's.
  CObjectManager store;
  const fs::path file = File("one.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n"
                                                  L"\t<web id = \"1\" disposaltype = \"0\">\n\t</web>\n"
                                                  L"\t<node id = \"2\">\n\t</node>\n</pipedata>\n"));
  ASSERT_TRUE(Read(store, file, true)) << U8(m_message);
  ASSERT_TRUE(Read(store, file, true)) << U8(m_message);
  EXPECT_EQ(2u, store.GetWebDb().GetCount());
  EXPECT_EQ(2u, store.GetNodeDb().GetCount());
}

// A value the record definitions give a number and that begins with no finite one refuses the
// file with the record, the attribute and the value, in a plain and in a merge read, and the
// store keeps what it held. Texts, attributes without a definition and large finite numbers read.
TEST_F(ProjectFileReaderFaults, ANumberThatIsNotFiniteIsRefused) {
  CObjectManager owner;
  auto* defaults = new CObDefManager;
  test::AddDefaults(*defaults, L"pipe", {{L"pedia", L"0.0000000000000"}, {L"perate", L"0"}, {L"pename", L""}});
  owner.ReSetDefManager(defaults);
  const std::wstring thousandDigits = L"1" + std::wstring(400, L'0');
  struct Case {
    const char* name;
    std::wstring key;
    std::wstring value;
    bool merge;
    std::wstring message;  // empty: the file reads
  } cases[] = {
      {"infinity", L"pedia", L"inf", false, L"pipe ID=900: \"pedia\" holds \"inf\", which is no finite number; the file was not read."},
      {"beyond a double", L"pedia", L"1e999", false,
       L"pipe ID=900: \"pedia\" holds \"1e999\", which is no finite number; the file was not read."},
      {"not a number, merged", L"perate", L"NaN", true,
       L"pipe ID=900: \"perate\" holds \"NaN\", which is no finite number; the file was not read."},
      {"a hexadecimal beyond a double", L"pedia", L"-0x1p99999", false,
       L"pipe ID=900: \"pedia\" holds \"-0x1p99999\", which is no finite number; the file was not read."},
      {"infinity before a text", L"pedia", L"infinitely", false,
       L"pipe ID=900: \"pedia\" holds \"infinitely\", which is no finite number; the file was not read."},
      {"four hundred digits", L"pedia", thousandDigits, false,
       L"pipe ID=900: \"pedia\" holds \"" + thousandDigits.substr(0, 40) +
           L"...\", which is no finite number; the file was not read."},
      {"the largest numbers", L"pedia", L"-1.7e308", false, L""},
      {"a text attribute", L"pename", L"inf", false, L""},
      {"an attribute without a definition", L"pemark", L"nan", false, L""},
  };
  for (const Case& c : cases) {
    CObjectManager store;
    BuildSmallProject(store, 16);
    if (c.merge) store.SetCurrentObjectId(100);
    const std::wstring before = StoreAccount(store);
    const fs::path file = File("numbers.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n"
                                                        L"\t<pipe id = \"900\">\n\t\t<pename contents = \"VU\"/>\n"
                                                        L"\t\t<" + c.key + L" contents = \"" + c.value +
                                                        L"\"/>\n\t</pipe>\n</pipedata>\n"));
    if (c.message.empty()) {
      EXPECT_TRUE(Read(store, file, c.merge)) << c.name << ": " << U8(m_message);
      continue;
    }
    EXPECT_FALSE(Read(store, file, c.merge)) << c.name;
    EXPECT_EQ(c.message, What(m_message)) << c.name;
    EXPECT_EQ(before, StoreAccount(store)) << c.name;
  }
  owner.ReSetDefManager(new CObDefManager);
}

// A refusal names the file, the line and column of the element refused, and what is wrong there;
// the store keeps what it held. A file nested two hundred thousand levels deep, an element deeper
// than a value, a UTF-16 file whose last byte is half a character, and a stored number beyond
// the numbers a project keeps (309 digits) are refused so; numbers up to that limit read.
TEST_F(ProjectFileReaderFaults, ARefusalNamesTheFileThePlaceAndWhatIsWrong) {
  const std::wstring head = L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<pipedata>\n";
  std::wstring nested;
  for (int i = 0; i < 200000; ++i) nested += L"<n>";
  const std::wstring digits309 = L"1" + std::wstring(308, L'0');
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring place;  // ", line L, column C: " after the file's name; empty: the file reads
    std::wstring what;
  };
  const Case cases[] = {
      {"two hundred thousand levels", Utf16File(head + nested), L", line 3, column 4: ",
       L"the element <n> is no record of a project file; the file was not read."},
      {"an element inside a value", Utf16File(head + L"\t<node id = \"10\">\n\t\t<nodename contents = \"a\">\n"
                                              L"\t\t\t<deeper/>\n\t\t</nodename>\n\t</node>\n</pipedata>\n"),
       L", line 5, column 13: ",
       L"the element <deeper> stands 3 levels deep, where records and their values stand two levels deep at most; "
       L"the file was not read."},
      {"309 digits for a level", Utf16File(head + L"\t<node id = \"10\">\n\t\t<ndnewgl contents = \"" + digits309 +
                                           L"\"/>\n\t</node>\n</pipedata>\n"),
       L", line 4, column " + std::to_wstring(27 + digits309.size()) + L": ",
       L"node ID=10: \"ndnewgl\" holds " + digits309.substr(0, 40) +
           L"..., beyond the numbers a project keeps (±1000000000000); the file was not read."},
      {"a negative level beyond the limit",
       Utf16File(head + L"\t<node id = \"10\">\n\t\t<ndoldgl contents = \"-1000000000000.5\"/>\n\t</node>\n</pipedata>\n"),
       L", line 4, column 43: ",
       L"node ID=10: \"ndoldgl\" holds -1000000000000.5, beyond the numbers a project keeps (±1000000000000); the file "
       L"was not read."},
      {"a level at the limit",
       Utf16File(head + L"\t<node id = \"10\">\n\t\t<ndnewgl contents = \"-1000000000000.0\"/>\n\t</node>\n</pipedata>\n"),
       L"", L""},
      {"a long text that is no stored number",
       Utf16File(head + L"\t<node id = \"10\">\n\t\t<nodename contents = \"" + digits309 + L"\"/>\n\t</node>\n</pipedata>\n"),
       L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CObjectManager store;
    BuildSmallProject(store, 16);
    const std::wstring before = StoreAccount(store);
    const fs::path file = File("refused.xml", c.bytes);
    if (c.what.empty()) {
      EXPECT_TRUE(Read(store, file)) << U8(m_message);
      continue;
    }
    EXPECT_FALSE(Read(store, file));
    EXPECT_EQ(TextFromPath(file) + c.place + c.what, m_message);
    EXPECT_EQ(before, StoreAccount(store));
  }
  // A stray byte after the root of a UTF-16 file: its size is odd.
  const std::string whole = Utf16File(head + L"\t<node id = \"10\">\n\t</node>\n</pipedata>\n");
  CObjectManager store;
  BuildSmallProject(store, 16);
  const std::wstring before = StoreAccount(store);
  ASSERT_TRUE(Read(store, File("whole.xml", whole), true)) << U8(m_message);
  CObjectManager again;
  BuildSmallProject(again, 16);
  const fs::path odd = File("odd.xml", whole + "x");
  EXPECT_FALSE(Read(again, odd));
  EXPECT_EQ(TextFromPath(odd) + L" is a UTF-16 file, yet its size is odd (" + std::to_wstring(whole.size() + 1) +
                L" bytes): its last byte is half a character. The file was not read.",
            m_message);
  EXPECT_EQ(before, StoreAccount(again));
}

}  // namespace
}  // namespace dw::filetest
