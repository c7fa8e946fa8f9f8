// Element output: golden lines, escaping, the code page 932 check, characters and names that
// XML can't carry, write failures, and the process-wide message list.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "base/app/module.h"
#include "platform/text/codepage.h"
#include "records/base/file_output.h"
#include "records/base/file_profile.h"
#include "records/base/records_module.h"
#include "records/kinds/record_classes.h"

// Puts records through FileOut into in-memory outputs and compares three things: the text written,
// the returned result and the process-wide message list. A replaced character or a left-out name
// adds a message but still counts as success, while an exception from the output makes FileOut
// return false. Since the message list outlives a single write, the fixture empties it around each
// test, and loops over cases clear it again between rounds. The last test hands the text to
// xmllint to check that an independent reader gets the values back.
extern char** environ;

namespace {

// Binary mode keeps the fixture's line feeds and tabs byte for byte. A fixture that can't be
// opened yields no bytes, so the problem shows up as a mismatch with the written text.
std::wstring ReadFixture(const char* name) {
  std::ifstream in(std::string(DW_TEST_DATA) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return dw::platform::text::FromUtf8(s.str());
}

// Uses a fresh output for each call, so texts of two writes never run together. The text comes
// back whatever FileOut returned; pass result to see that as well.
std::wstring Write(const CPipeObject& record, int32_t dataVersion, bool sorted = false, bool* result = nullptr) {
  dw::CStringTextOutput out;
  const bool ok = record.FileOut(out, dataVersion, sorted);
  if (result) *result = ok;
  return out.Text();
}

// Reading leaves the list as it is, so a test may call this several times in a row.
std::vector<std::wstring> Messages() {
  std::vector<std::wstring> m;
  GetFileOutErrorString(m);
  return m;
}

class RecordOutput : public ::testing::Test {
 protected:
  // The message texts depend on the UI language and the tests compare them in English, so the
  // language is set before any record is written.
  void SetUp() override {
    ClearFileOutErrorString();
    dw::SetUiLanguage(dw::Language::English);
  }
  void TearDown() override {
    ClearFileOutErrorString();
    // Goes to Japanese whatever was set before the test, so tests outside this fixture don't
    // inherit English.
    dw::SetUiLanguage(dw::Language::Japanese);
  }
};

// Fails the writes whose numbers (1-based) it is given, with the file's own description.
class FailingOutput : public dw::ITextOutput {
 public:
  explicit FailingOutput(std::set<int> failing, std::wstring description = L"Disk full")
      : m_failing(std::move(failing)), m_description(std::move(description)) {}
  void WriteString(std::wstring_view text) override {
    // The counter goes up before the lookup, so the first write is number 1 and a failing write
    // uses up a number too. The throw comes before the append, which keeps failed text out of
    // Text().
    if (m_failing.count(++m_count)) throw dw::CFileWriteError(m_description);
    m_text.append(text);
  }
  const std::wstring& Text() const { return m_text; }

 private:
  std::set<int> m_failing;
  std::wstring m_description;
  int m_count = 0;
  std::wstring m_text;
};

TEST_F(RecordOutput, SpanElementMatchesGolden) {
  CSpan span(12, 3, 4, 5);
  span.WriteSubAttribute(L"splength", L"12.500");
  span.WriteSubAttribute(L"spname", L"幹線1-2");
  span.WriteSubAttributeDouble(L"spslope", -0.005, 13);
  span.WriteSubAttributeInt(L"spmincover", 1);
  span.SetStatus(0x20);  // never written
  bool ok = false;
  EXPECT_EQ(ReadFixture("span_element.txt"), Write(span, 16, false, &ok));
  EXPECT_TRUE(ok);
  // The same golden file serves versions 16 and 13, so the element's form must not differ between
  // them when no character needs a reference.
  EXPECT_EQ(ReadFixture("span_element.txt"), Write(span, 13));  // all of it fits code page 932
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RecordOutput, HeaderElementMatchesGoldenWithoutId) {
  CFileProfile profile;
  profile.SetObjectId(99);
  profile.SetAppName(L"DrainWright");
  profile.SetVersion(L"19.1.0");
  profile.SetDate(L"2026 03 14");
  profile.SetTime(L"09 05");
  profile.SetDataver(16);
  profile.SetMaxObjectId(2048);
  EXPECT_EQ(ReadFixture("profile_element.txt"), Write(profile, 16));
}

TEST_F(RecordOutput, EscapingMatchesGolden) {
  CNode node(3);
  node.WriteSubAttribute(L"ndname", L"a<b & \"c\"");
  // A value that already looks like an escape is plain text: its ampersand is escaped again, and a
  // reader gets the four characters &lt; back.
  node.WriteSubAttribute(L"ndmemo", L"&lt;");
  node.WriteSubAttribute(L"ndnote", L"it's > 2");
  // An XML reader turns literal tabs and line breaks inside an attribute value into spaces, so
  // they have to be escaped to survive.
  node.WriteSubAttribute(L"ndlines", L"one\ntwo\r\n\tthree");
  EXPECT_EQ(ReadFixture("escaped_element.txt"), Write(node, 16));
  EXPECT_TRUE(Messages().empty());
  // Escaping works on the way out; the stored value keeps its raw line breaks.
  EXPECT_EQ(L"one\ntwo\r\n\tthree", node.GetSubAttribute(L"ndlines"));
}

TEST_F(RecordOutput, RecordWithoutAttributesWritesBothTags) {
  EXPECT_EQ(L"\t<manhole id = \"4\">\n\t</manhole>\n", Write(CManHole(4), 16));
}

TEST_F(RecordOutput, MarkToStringEscapesAmpersandFirst) {
  // If < were replaced before &, the fresh &lt; would be escaped a second time into &amp;lt;. The
  // apostrophe stays as it is because values are enclosed in double quotes.
  EXPECT_EQ(L"&amp;amp;&amp;lt;&lt;&gt;&quot;'", CPipeObject::MarkToString(L"&amp;&lt;<>\"'"));
  // The literal is split because a hex escape takes as many hex digits as follow: \x1bb would be
  // one character.
  EXPECT_EQ(L"a?b", CPipeObject::MarkToString(std::wstring(L"a\x1b") + L"b"));
}

TEST_F(RecordOutput, CharactersXmlForbidsAreReplacedAndListed) {
  CNode node(1);
  // The null is appended as a character of its own, since building a string from a literal stops
  // at the first null.
  node.WriteSubAttribute(L"ndmemo", std::wstring(L"bell\x07 and nul") + L'\0' + L"end");
  node.WriteSubAttribute(L"ndok", L"fine");
  // 0xFFFE lies outside the characters XML 1.0 allows, although it is no control character.
  node.WriteSubAttribute(L"ndother", std::wstring(1, static_cast<wchar_t>(0xFFFE)));
  bool ok = false;
  const std::wstring text = Write(node, 16, false, &ok);
  EXPECT_TRUE(ok);
  EXPECT_NE(std::wstring::npos, text.find(L"<ndmemo contents = \"bell? and nul?end\"/>"));
  EXPECT_NE(std::wstring::npos, text.find(L"<ndother contents = \"?\"/>"));
  const auto messages = Messages();
  ASSERT_EQ(2u, messages.size());  // one per affected value
  EXPECT_EQ(L"The value of the attribute \"ndmemo\" holds characters that cannot be written to the file. "
            L"They are replaced with \"?\" and \"bell? and nul?end\" is written.",
            messages[0]);
  EXPECT_EQ(std::wstring(L"bell\x07 and nul") + L'\0' + L"end", node.GetSubAttribute(L"ndmemo"));
}

TEST_F(RecordOutput, NamesThatAreNotXmlNamesAreLeftOutAndListed) {
  CNode node(1);
  // Plain XML accepts the colon in ns:attr, but a namespace-aware reader would take ns for an
  // undeclared prefix.
  const wchar_t* bad[] = {L"a>b", L"1st", L"", L"two words", L"ns:attr", L"-dash", L"q\"uote"};
  const wchar_t* good[] = {L"_ok", L"ok-1.2", L"名前"};
  for (const wchar_t* n : bad) node.WriteSubAttribute(n, L"v");
  for (const wchar_t* n : good) node.WriteSubAttribute(n, L"v");
  bool ok = false;
  const std::wstring text = Write(node, 16, false, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(L"\t<node id = \"1\">\n\t\t<_ok contents = \"v\"/>\n\t\t<ok-1.2 contents = \"v\"/>\n"
            L"\t\t<名前 contents = \"v\"/>\n\t</node>\n",
            text);
  const auto messages = Messages();
  // Messages come in the order the names were written, so the first belongs to a>b.
  ASSERT_EQ(std::size(bad), messages.size());
  EXPECT_EQ(L"The attribute name \"a>b\" cannot be written to the file; the attribute is left out.", messages[0]);
  EXPECT_TRUE(node.IsSubAttribute(L"a>b"));  // the record keeps it
}

TEST_F(RecordOutput, CharactersOutsideCodePage932AreReferredToBelowVersion14) {
  // Below version 14 the file is code page 932: a character it lacks is written as a character
  // reference, so that the value reads back whole; what the code page holds is written as it is.
  struct Case {
    const wchar_t* value;
    const wchar_t* written;         // below version 14
    const wchar_t* written16 = nullptr;  // from version 14, where not the value itself
  };
  // The numbers are decimal code points: 0xE9 gives 233 and 0x1F600 gives 128512, as one reference
  // and not a surrogate pair. In the ß row the value's own ampersand becomes &amp; while the one
  // that opens &#223; stays bare, so escaping must not run over finished references.
  const Case cases[] = {
      {L"管渠\u00e9\u20ac1", L"管渠&#233;&#8364;1"},            // é and € have no code page 932 form
      {L"\u00dcberdeckung", L"&#220;berdeckung"},                // Ü
      {L"Schacht S\u00fcd", L"Schacht S&#252;d"},                // ü
      {L"Bachstra\u00dfe & Co", L"Bachstra&#223;e &amp; Co", L"Bachstra\u00dfe &amp; Co"},  // ß, an ampersand
      {L"ｱｲｳ①", L"ｱｲｳ①"},                                      // half-width kana and circled digits
      {L"\U0001F600", L"&#128512;"},                             // beyond the 16-bit plane
  };
  for (const Case& c : cases) {
    ClearFileOutErrorString();
    CNode node(1);
    node.WriteSubAttribute(L"ndname", c.value);
    bool ok = false;
    const std::wstring text = Write(node, 13, false, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(std::wstring::npos, text.find(L"<ndname contents = \"" + std::wstring(c.written) + L"\"/>")) << text;
    // Unlike a replacement with "?", a reference loses nothing, so no message is due.
    EXPECT_TRUE(Messages().empty()) << c.written;
    EXPECT_EQ(c.value, node.GetSubAttribute(L"ndname"));
    // From version 14 the files are UTF-16: every character as it is.
    for (int32_t version : {14, 16}) {
      // Version 14 itself already counts as new, which is why the boundary is tried along with 16.
      const std::wstring expected = c.written16 ? c.written16 : c.value;
      EXPECT_NE(std::wstring::npos, Write(node, version).find(L"<ndname contents = \"" + expected + L"\"/>"))
          << version;
    }
  }
}

TEST_F(RecordOutput, NameOutsideCodePage932IsLeftOutBelowVersion14) {
  CNode node(1);
  // A character reference is not allowed inside an element name, so the way out used for values is
  // closed here and the attribute has to go.
  node.WriteSubAttribute(L"caf\u00e9", L"1");
  EXPECT_EQ(L"\t<node id = \"1\">\n\t</node>\n", Write(node, 13));
  EXPECT_EQ(1u, Messages().size());
  ClearFileOutErrorString();
  EXPECT_EQ(L"\t<node id = \"1\">\n\t\t<caf\u00e9 contents = \"1\"/>\n\t</node>\n", Write(node, 16));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RecordOutput, SortedOutputUsesNaturalOrder) {
  CNode node(1);
  // Digits compare as numbers, which puts a2 before a10, and case doesn't separate A1 from the a
  // names. a02 and a2 have the same number; the one with the leading zero goes first even though
  // it was added last.
  for (const wchar_t* n : {L"b", L"a10", L"a2", L"A1", L"a02"}) node.WriteSubAttribute(n, L"v");
  auto names = [](const std::wstring& text) {
    std::vector<std::wstring> out;
    // Two tabs and an opening bracket mark an attribute line; the node's own tags have one tab.
    // Adding 3 steps over those characters, and the name runs up to the next space.
    for (std::size_t p = text.find(L"\t\t<"); p != std::wstring::npos; p = text.find(L"\t\t<", p + 1)) {
      out.push_back(text.substr(p + 3, text.find(L' ', p) - p - 3));
    }
    return out;
  };
  EXPECT_EQ((std::vector<std::wstring>{L"A1", L"a02", L"a2", L"a10", L"b"}), names(Write(node, 16, true)));
  EXPECT_EQ((std::vector<std::wstring>{L"b", L"a10", L"a2", L"A1", L"a02"}), names(Write(node, 16, false)));
}

TEST_F(RecordOutput, WriteFailuresAreListedAndReported) {
  CNode node(1);
  node.WriteSubAttribute(L"a", L"1");
  node.WriteSubAttribute(L"b", L"2");
  node.WriteSubAttribute(L"c", L"3");
  struct Case {
    std::set<int> failing;  // writes: 1 start tag, 2-4 attributes, 5 end tag
    size_t messages;
    const wchar_t* written;
  };
  // With {3} the write of b fails and c is never tried, so the end tag moves up from write 5 to
  // write 4 and succeeds. Adding 4 to the set makes that end tag fail as well, hence two messages.
  const Case cases[] = {
      {{1}, 1, L""},  // start tag: the element ends there
      {{3}, 1, L"\t<node id = \"1\">\n\t\t<a contents = \"1\"/>\n\t</node>\n"},  // later attributes skipped
      {{3, 4}, 2, L"\t<node id = \"1\">\n\t\t<a contents = \"1\"/>\n"},  // the end tag (4th write) fails too
      {{5}, 1, L"\t<node id = \"1\">\n\t\t<a contents = \"1\"/>\n\t\t<b contents = \"2\"/>\n\t\t<c contents = \"3\"/>\n"},
  };
  for (const Case& c : cases) {
    ClearFileOutErrorString();
    // A new output for each case starts the numbering at 1 again.
    FailingOutput out(c.failing);
    EXPECT_FALSE(node.FileOut(out, 16, false));
    EXPECT_EQ(c.written, out.Text());
    const auto messages = Messages();
    ASSERT_EQ(c.messages, messages.size());
    for (const auto& m : messages) EXPECT_EQ(L"Disk full", m);
  }
  ClearFileOutErrorString();
  // Write 2 is the first attribute. A single message shows that the sorted path, too, stops at the
  // first failing attribute.
  FailingOutput sorted({2});
  EXPECT_FALSE(node.FileOut(sorted, 16, true));
  EXPECT_EQ(1u, Messages().size());

  // A long description is cut to 254 characters.
  ClearFileOutErrorString();
  FailingOutput longError({1}, std::wstring(400, L'x'));
  EXPECT_FALSE(node.FileOut(longError, 16, false));
  ASSERT_EQ(1u, Messages().size());
  EXPECT_EQ(254u, Messages()[0].size());
}

TEST_F(RecordOutput, MessageListAccumulatesUntilCleared) {
  CNode node(1);
  node.WriteSubAttribute(L"n", L"bell\x07");  // a character XML cannot hold: listed at each write
  Write(node, 13);
  Write(node, 13);
  // The old entries show that the call replaces the vector's content: 2 remain, not 5.
  std::vector<std::wstring> list{L"old 1", L"old 2", L"old 3"};
  GetFileOutErrorString(list);
  EXPECT_EQ(2u, list.size());
  ClearFileOutErrorString();
  GetFileOutErrorString(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(RecordOutput, MessageListStaysWholeWhenThreadsWriteAtOnce) {
  // The auto-save worker writes a snapshot while the program writes a file.
  constexpr int kThreads = 4;
  constexpr int kRecords = 300;
  // Holds the threads back until all are created, so that their writes really overlap.
  std::atomic<bool> go{false};
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      // Each thread has a record of its own, so the records themselves are not shared.
      CNode node(static_cast<uint32_t>(t));
      node.WriteSubAttribute(L"ndname", L"thread" + std::to_wstring(t) + L"\x07");
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kRecords; ++i) {
        dw::CStringTextOutput out;
        EXPECT_TRUE(node.FileOut(out, 13, i % 2 == 0));
        std::vector<std::wstring> snapshot;
        // Mixes reads of the list in between the writes of the other threads.
        if (i % 50 == 0) GetFileOutErrorString(snapshot);
      }
    });
  }
  go.store(true);
  for (auto& w : writers) w.join();
  const auto messages = Messages();
  // One message per write makes 4 * 300 = 1200; a lost update would leave fewer.
  ASSERT_EQ(static_cast<size_t>(kThreads * kRecords), messages.size());
  std::map<std::wstring, int> perText;
  for (const auto& m : messages) ++perText[m];
  // A text mangled by two threads would appear as an extra key beside the four expected ones.
  ASSERT_EQ(static_cast<size_t>(kThreads), perText.size());
  for (const auto& [text, count] : perText) {
    EXPECT_EQ(kRecords, count);
    EXPECT_NE(std::wstring::npos, text.find(L"?\" is written.")) << dw::platform::text::ToUtf8(text);
  }
}

// Runs xmllint on a file and returns what it printed.
std::string RunXmllint(const std::vector<std::string>& args) {
  const std::string outPath = std::string(DW_TEST_OUT) + ".xmllint";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Sends the child's standard output to the file and truncates it, so nothing from an earlier run
  // is left.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  std::vector<std::string> all{"xmllint"};
  all.insert(all.end(), args.begin(), args.end());
  // The pointers refer into the strings of all, so they are taken after the last insert and all
  // must live until the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Failures come back as marker text, which then shows in the caller's failed comparison.
  if (rc != 0) return "<xmllint could not be started>";
  int status = 0;
  // The file is read after the child has ended, when its output is complete.
  waitpid(pid, &status, 0);
  std::ifstream in(outPath, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<xmllint failed>" + s.str();
  return s.str();
}

TEST_F(RecordOutput, AnXmlReaderGetsEveryValueBack) {
  CNode node(1);
  const std::wstring tricky = L"tab\there\nline two\r\nend & <b> \"q\" 'a' &lt;";
  node.WriteSubAttribute(L"ndmemo", tricky);
  // Has to be left out, or the document would not be well-formed and xmllint would fail on both
  // queries.
  node.WriteSubAttribute(L"bad name", L"x");
  node.WriteSubAttribute(L"ndctl", std::wstring(L"a\x01") + L"b");
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + dw::platform::text::ToUtf8(Write(node, 16)) + "</root>\n";
  std::filesystem::create_directories(std::filesystem::path(DW_TEST_OUT).parent_path());
  const std::string path = std::string(DW_TEST_OUT) + ".xml";
  // The temporary stream closes at the end of this statement, so the file is flushed before
  // xmllint opens it.
  std::ofstream(path, std::ios::binary) << document;

  // xmllint ends what it prints with a line feed.
  EXPECT_EQ(dw::platform::text::ToUtf8(tricky) + "\n",
            RunXmllint({"--nonet", "--xpath", "string(/root/node/ndmemo/@contents)", path}));
  EXPECT_EQ("a?b\n", RunXmllint({"--nonet", "--xpath", "string(/root/node/ndctl/@contents)", path}));
}

}  // namespace
