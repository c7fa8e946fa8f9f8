// The shell's services and records: the project-defaults comparison, the two record sorts,
// the command-state rule, starting external programs and the help file of the look.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/record_sort.h"
#include "app/shell/model/shell_services.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/support_file_rules.h"
#include "base/app/module.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "records/kinds/span.h"

using namespace dw::shell;

namespace {

TEST(ObDefaultProject, CopiesAreEqualAndOrderAndCaseCount) {
  CObDefaultProject a;
  a.GetSubattribute().SetAt(L"prname", L"Town");
  a.m_pipeSectionFiles = {L"/c/pipes.hxs", L"/c/more.hxs"};
  a.m_manholeFiles = {L"/c/holes.hxm"};
  a.m_supportFolder = L"/support";
  a.m_longitudinalFormatFolder = L"/support/forms";
  a.m_flowReportFormatFolder = L"/support/sheets";
  const CObDefaultProject copy(a);
  EXPECT_TRUE(copy.IsEqual(a));
  // Checked apart from IsEqual, so that a comparison which skipped the list could not hide a copy
  // that had lost it.
  EXPECT_EQ(copy.m_pipeSectionFiles, a.m_pipeSectionFiles);
  EXPECT_EQ(copy.GetObjType(), objectdata::PROJECT);

  CObDefaultProject reordered(a);
  // The same two names in the other order, {more, pipes} against {pipes, more}, already make the
  // two objects differ.
  std::swap(reordered.m_pipeSectionFiles[0], reordered.m_pipeSectionFiles[1]);
  EXPECT_FALSE(reordered.IsEqual(a));
  CObDefaultProject recased(a);
  // Just one letter's case differs, forms against Forms: folders are compared as exact text, so
  // this counts as a change.
  recased.m_longitudinalFormatFolder = L"/support/Forms";
  EXPECT_FALSE(recased.IsEqual(a));

  // Copy through the base's slot brings the lists along.
  CObDefaultProject target;
  // The cast makes the call through the base's type. A copy of the base's part alone would leave
  // target without the lists of a, and the comparison below would fail.
  static_cast<CObDefault&>(target).Copy(a);
  EXPECT_TRUE(target.IsEqual(a));
  EXPECT_EQ(CObDefaultSubsec().GetObjType(), objectdata::WEB);
}

// Builds one span for each key, with ids counting from 1 in the order of the keys, so a test can
// tell by id where a record came from. The returned vector owns the spans. The sorts work on plain
// pointers into it, so it must outlive the lists made from it.
std::vector<std::unique_ptr<CSpan>> Spans(std::initializer_list<const wchar_t*> keys, const wchar_t* attribute) {
  std::vector<std::unique_ptr<CSpan>> spans;
  uint32_t id = 1;
  for (const wchar_t* k : keys) {
    auto s = std::make_unique<CSpan>(id++);
    // A null key leaves the attribute out altogether, which gives the sort a record with no key at
    // all.
    if (k) s->WriteSubAttribute(attribute, k);
    spans.push_back(std::move(s));
  }
  return spans;
}

// Reads an order back as ids, which tell records apart even where their keys are equal.
std::vector<uint32_t> Ids(const std::vector<CPipeObject*>& records) {
  std::vector<uint32_t> ids;
  for (const CPipeObject* r : records) ids.push_back(r->GetObjectId());
  return ids;
}

TEST(RecordSort, ByOrderAndBySpanNumber) {
  auto spans = Spans({L"3", L"1", L"2", nullptr, L"1"}, L"order");
  std::list<CPipeObject*> list;
  for (auto& s : spans) list.push_back(s.get());
  // Both ends of the range are inclusive, so five records are sorted with 0 and 4, not 0 and 5.
  SortObListByOrder(list, 0, static_cast<int32_t>(list.size()) - 1);
  std::vector<int32_t> keys;
  // A missing key reads as the default 0. The keys 3, 1, 2, none, 1 therefore come out as 0, 1, 1,
  // 2, 3.
  for (const CPipeObject* r : list) keys.push_back(r->GetSubAttributeInt(L"order", 0));
  EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 1, 2, 3}));
  // The keyless span was the fourth one built and so has id 4. Reading as 0, it goes before the
  // smallest written key, 1.
  EXPECT_EQ(list.front()->GetObjectId(), 4u);  // the record without a key

  // The numbers are stored as text but must sort by value: compared as text, "10" would come
  // before "2". The "x" is no number and takes the place of a 0, after -1 and before 2.
  auto numbered = Spans({L"10", L"x", L"2", L"7", L"-1", L"2"}, L"spno");
  std::vector<CPipeObject*> array;
  for (auto& s : numbered) array.push_back(s.get());
  SortObArrayBySpanNo(array, 0, 5);
  std::vector<std::wstring> texts;
  for (const CPipeObject* r : array) texts.push_back(r->GetSubAttribute(L"spno"));
  // The texts are compared instead of the numbers so that "x" can be seen in its place. The two
  // spans with "2" look alike here, so their order among themselves is left open.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"-1", L"x", L"2", L"2", L"7", L"10"}));

  // A part of the array, and ranges of one or no element.
  auto part = Spans({L"9", L"5", L"3", L"1"}, L"spno");
  std::vector<CPipeObject*> p;
  for (auto& s : part) p.push_back(s.get());
  // Sorting positions 1 to 2 of 9, 5, 3, 1 gives 9, 3, 5, 1. The ends stay where they are although
  // 9 and 1 are out of order, and the ids become 1, 3, 2, 4.
  SortObArrayBySpanNo(p, 1, 2);
  EXPECT_EQ(Ids(p), (std::vector<uint32_t>{1, 3, 2, 4}));
  // A range of one element, and one whose last index lies before its first, must leave the array
  // as it is.
  SortObArrayBySpanNo(p, 3, 3);
  SortObArrayBySpanNo(p, 2, 1);
  EXPECT_EQ(Ids(p), (std::vector<uint32_t>{1, 3, 2, 4}));
  // For an empty array the last index, size less one, is -1. The sort has to return without
  // touching an element.
  std::vector<CPipeObject*> none;
  SortObArrayBySpanNo(none, 0, -1);
  EXPECT_TRUE(none.empty());
}

// The keys come from a fixed start value, so each run sorts the same 500 records and a failure can
// be repeated.
TEST(RecordSort, LongRandomRangesEndSorted) {
  std::vector<std::unique_ptr<CSpan>> spans;
  std::vector<CPipeObject*> array;
  uint32_t seed = 7;
  for (uint32_t i = 0; i < 500; ++i) {
    // The product soon exceeds 32 bits. The type is unsigned, so it wraps round in a defined way;
    // a signed seed would make this undefined.
    seed = seed * 1103515245u + 12345u;
    spans.push_back(std::make_unique<CSpan>(i));
    // The upper half of the seed, modulo 40, gives keys from 0 to 39. With 500 records at least
    // one key occurs 13 times or more, so the sort meets long runs of equal keys.
    spans.back()->WriteSubAttributeInt(L"spno", static_cast<int32_t>((seed >> 16) % 40));
    array.push_back(spans.back().get());
  }
  SortObArrayBySpanNo(array, 0, 499);
  // Comparing each neighbouring pair is enough to show the whole range in order. Equal neighbours
  // are allowed because keys repeat.
  for (size_t i = 1; i < array.size(); ++i) {
    EXPECT_LE(array[i - 1]->GetSubAttributeInt(L"spno", 0), array[i]->GetSubAttributeInt(L"spno", 0));
  }
}

TEST(CmdUIItemInfo, EachKindOfElement) {
  // The fourth value comes back as checked, and the fifth comes back turned round as enabled:
  // true, true here means checked and not enabled.
  CmdUIElement menu{CmdUIElement::MenuItem, true, L"Fix", true, true};
  const CmdUIItemInfo m = GetCmdUIItemInfo(menu);
  EXPECT_EQ(m.kind, 1);
  EXPECT_TRUE(m.checked);
  EXPECT_FALSE(m.enabled);
  EXPECT_EQ(m.text, L"Fix");
  const CmdUIItemInfo r = GetCmdUIItemInfo({CmdUIElement::Ribbon, true, L"Fix", false, true});
  EXPECT_EQ(r.kind, 3);
  EXPECT_FALSE(r.enabled);
  EXPECT_EQ(r.text, L"Fix");
  // The second value is false: there is no such element. The kind is still reported as 3, but
  // neither the text nor the check given here comes through.
  const CmdUIItemInfo missing = GetCmdUIItemInfo({CmdUIElement::Ribbon, false, L"Fix", true, false});
  EXPECT_EQ(missing.kind, 3);
  EXPECT_EQ(missing.text, L"");
  EXPECT_FALSE(missing.checked);
  // A toolbar button reports its state but no text, even though "Fix" was given.
  const CmdUIItemInfo t = GetCmdUIItemInfo({CmdUIElement::ToolbarButton, true, L"Fix", true, false});
  EXPECT_EQ(t.kind, 2);
  EXPECT_TRUE(t.enabled);
  EXPECT_EQ(t.text, L"");
  // An element left at its defaults belongs to none of the kinds and gives 0.
  EXPECT_EQ(GetCmdUIItemInfo({}).kind, 0);
}

// Takes the place of the output pane and keeps what it is told, so the tests can count beeps and
// compare lines without a window.
class RecordingPane : public IOutputPane {
 public:
  int beeps = 0;
  std::vector<std::wstring> lines;
  void Beep() override { ++beeps; }
  void AppendText(const std::wstring& text) override { lines.push_back(text); }
  // Hands the id back as the result, so a caller that passes the result on can be told from one
  // that returns 0 for want of a pane.
  intptr_t AppendResourceText(uint32_t id) override { return static_cast<intptr_t>(id); }
};

TEST(ShellServices, ExternalProgramsStartByArgvAndFailuresReachThePane) {
  std::vector<std::wstring> started;
  // Stands in for starting a process: it keeps the command and reports success, and nothing is
  // run.
  auto ok = [&](const std::vector<std::wstring>& argv) {
    started = argv;
    return true;
  };
  RecordingPane pane;
  LaunchExternalProgram(L"/opt/dw/dwshaft", L"", &pane, ok);
  // The empty argument is still passed as an element of its own, so the command always has the
  // program and one argument.
  EXPECT_EQ(started, (std::vector<std::wstring>{L"/opt/dw/dwshaft", L""}));
  // Quotes and shell characters stay one argument as they are.
  LaunchExternalProgram(L"/opt/dw/dwlayouter", L"a \"b\"; rm -rf x", &pane, ok);
  EXPECT_EQ(started[1], L"a \"b\"; rm -rf x");
  EXPECT_TRUE(pane.lines.empty());

  // The message below is compared word for word, so the language is fixed first. It holds for the
  // whole process and is put back to Japanese afterwards.
  dw::SetUiLanguage(dw::Language::English);
  // A starter that returns false means the program could not be started. That gives one line
  // naming the program, and one beep.
  LaunchExternalProgram(L"/nowhere/prog", L"x", &pane, [](const std::vector<std::wstring>&) { return false; });
  ASSERT_EQ(pane.lines.size(), 1u);
  EXPECT_EQ(pane.lines[0], L"Failed to start external program (/nowhere/prog).");
  EXPECT_EQ(pane.beeps, 1);
  dw::SetUiLanguage(dw::Language::Japanese);

  // A relative program path becomes absolute.
  EXPECT_EQ(ExternalProgramArgv(L"rel/prog", L"").front().front(), L'/');
}

// An output goes to the support set's program: a whole path of an executable file, or a
// program's name on PATH (or its path) with options; otherwise to the desktop's application
// for the file, and the pane says why.
TEST(ShellServices, OutputFilesOpenWithTheProgramOrTheDesktopsApplication) {
  // Each row gives the text of the setting, the one file that counts as executable, and the
  // answers of the starter. With PATH set to /opt/a:/opt/b below, the bare name libreoffice is
  // found as /opt/b/libreoffice; where the executable file is /usr/bin/localc instead, the same
  // text finds nothing and the desktop gets the file.
  struct Case {
    const wchar_t* program;
    const wchar_t* executable;  // the one executable file there is
    // The starter's answer for the program; the next field is its answer for xdg-open.
    bool starts;
    bool opens;
    // Filled even when the start fails, as in the row with starts false: the command was tried
    // before the desktop was.
    std::vector<std::wstring> started;  // the command started, or empty
    bool opened;                        // the file handed to xdg-open
    // 0 when the program started, 1 when the file went to the desktop, 2 when xdg-open could not
    // be started either.
    size_t messages;
  } const cases[] = {
      {L"/usr/bin/localc", L"/usr/bin/localc", true, true, {L"/usr/bin/localc", L"/w/list.csv"}, false, 0},
      {L"libreoffice --calc", L"/opt/b/libreoffice", true, true, {L"/opt/b/libreoffice", L"--calc", L"/w/list.csv"},
       false, 0},
      {L"/opt/b/libreoffice  --calc --nologo", L"/opt/b/libreoffice", true, true,
       {L"/opt/b/libreoffice", L"--calc", L"--nologo", L"/w/list.csv"}, false, 0},
      {L"libreoffice --calc", L"/usr/bin/localc", true, true, {}, true, 1},
      {L"excel.exe", L"/usr/bin/localc", true, true, {}, true, 1},
      {L"", L"/usr/bin/localc", true, true, {}, true, 1},
      {L"/usr/bin/localc", L"/usr/bin/localc", false, true, {L"/usr/bin/localc", L"/w/list.csv"}, true, 1},
      {L"excel.exe", L"/usr/bin/localc", true, false, {}, true, 2},
  };
  const char* before = std::getenv("PATH");
  // Copied into a string at once, since the text getenv points to may not survive the setenv that
  // follows.
  const std::string kept = before != nullptr ? before : "";
  ::setenv("PATH", "/opt/a:/opt/b", 1);
  dw::SetUiLanguage(dw::Language::English);
  for (const Case& c : cases) {
    // Widening is undone letter by letter, which works because the program texts in the rows are
    // plain ASCII.
    SCOPED_TRACE(std::string(c.program, c.program + std::wcslen(c.program)));
    std::vector<std::wstring> started;
    bool opened = false;
    RecordingPane pane;
    // The pane, the test for an executable file and the starting of programs are all passed in as
    // functions, so no row depends on what is installed on the machine.
    ShowOutputFile(
        c.program, L"/w/list.csv", [&] { return &pane; }, [&](const std::wstring& path) { return path == c.executable; },
        [&](const std::vector<std::wstring>& argv, const ProgramEnded&) {
          // The same starter receives both commands, and the first word tells them apart. The
          // desktop's opener gets the file alone, without the options of the setting.
          if (argv.front() == L"xdg-open") {
            EXPECT_EQ(argv, (std::vector<std::wstring>{L"xdg-open", L"/w/list.csv"}));
            opened = true;
            return c.opens;
          }
          // This is the program of the setting. Returning false here makes ShowOutputFile go on to
          // xdg-open.
          started = argv;
          return c.starts;
        });
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(opened, c.opened);
    // Has to stop the test on a mismatch, because the lines are read by index below.
    ASSERT_EQ(pane.lines.size(), c.messages);
    if (c.messages > 0)
      EXPECT_EQ(pane.lines[0], L"The spreadsheet program \"" + std::wstring(c.program) +
                                   L"\" (Excel Application) could not be started and did not open /w/list.csv. The "
                                   L"desktop's application for the file is tried; you can also open it from a "
                                   L"spreadsheet program yourself, or choose another program under Preferences > "
                                   L"File Management > Excel Application.");
    // The second message comes just when the opener fails as well, as in the last row, and it
    // follows the one about the program.
    if (c.messages > 1)
      EXPECT_EQ(pane.lines[1], L"The desktop's application for the file did not open /w/list.csv either (xdg-open "
                               L"could not be started). Open it from a spreadsheet program yourself, or choose the "
                               L"program that opens it under Preferences > File Management > Excel Application.");
  }
  ::setenv("PATH", kept.c_str(), 1);
  dw::SetUiLanguage(dw::Language::Japanese);
}

// The "Excel Application" text split as a person who writes shell commands expects, without a
// shell: quotes and backslashes keep blanks in a word, a path with blanks written bare is found
// (alone or before options), and a text that names no program or leaves a quote open gives none.
TEST(ShellServices, SpreadsheetCommandTextsSplitLikeAShellWithoutOne) {
  // The folder name has a blank in it, so a bare path has to be tried past its first blank before
  // the rest is taken as options.
  const std::wstring office = L"/opt/My Office/program/soffice";
  // The files that count as programs here. The soffice among them lies in no folder of PATH, so
  // the bare name "soffice" finds nothing, while "libreoffice" is found in /opt/b.
  const std::vector<std::wstring> executables{office, L"/opt/b/libreoffice", L"/opt/a b/c d/calc", L"/usr/bin/it's"};
  // Backslashes follow the shell's rules for double quotes: before a quote or a dollar sign the
  // backslash goes, before another letter it stays. The word "c \"d\" \$e \n" thus becomes c "d"
  // $e \n, with the last backslash kept and no line break made.
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> argv;  // before the file; empty: nothing is started
  } const cases[] = {
      {L"/opt/My Office/program/soffice", {office}},
      {L"/opt/My Office/program/soffice --calc", {office, L"--calc"}},
      {L"  /opt/My Office/program/soffice   --calc  --nologo ", {office, L"--calc", L"--nologo"}},
      {L"\"/opt/My Office/program/soffice\" --calc", {office, L"--calc"}},
      {L"'/opt/My Office/program/soffice' --calc --infilter=\"Calc Office Open XML\"",
       {office, L"--calc", L"--infilter=Calc Office Open XML"}},
      {L"/opt/My\\ Office/program/soffice --calc", {office, L"--calc"}},
      {L"/opt/My\" \"Office/program/soffice", {office}},
      {L"\"/usr/bin/it's\" -x 'a \"q\" b' \"c \\\"d\\\" \\$e \\n\"", {L"/usr/bin/it's", L"-x", L"a \"q\" b", L"c \"d\" $e \\n"}},
      {L"/usr/bin/it\\'s", {L"/usr/bin/it's"}},
      {L"/opt/a b/c d/calc --view x", {L"/opt/a b/c d/calc", L"--view", L"x"}},
      {L"libreoffice --calc", {L"/opt/b/libreoffice", L"--calc"}},
      {L"'libreoffice' '' --calc", {L"/opt/b/libreoffice", L"", L"--calc"}},
      {L"/opt/My Office/program/soffice '--calc' a\\ b", {office, L"--calc", L"a b"}},
      // A quote inside the bare path: the words are the shell's, and the first names no program.
      {L"/opt/My Office/program/'soffice' --calc", {}},
      {L"\"/opt/My Office/program/soffice --calc", {}},
      {L"'/opt/My Office/program/soffice", {}},
      {L"/opt/b/libreoffice \\", {}},
      {L"/opt/My Office", {}},
      {L"soffice --calc", {}},
      {L"   ", {}},
      {L"''", {}},
  };
  const char* before = std::getenv("PATH");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("PATH", "/opt/a:/opt/b", 1);
  // Accepts just the exact paths of the list. The folder /opt/My Office is not among them, so that
  // text alone starts nothing.
  const auto isProgram = [&](const std::wstring& path) {
    return std::find(executables.begin(), executables.end(), path) != executables.end();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
    std::vector<std::wstring> expected = c.argv;
    // The file goes last, as one unsplit argument. Where the text names no program the whole
    // result is empty, without the file too, so the caller can see that there is nothing to start.
    if (!expected.empty()) expected.push_back(L"/w/表.xlsx");
    EXPECT_EQ(OutputProgramArgv(c.text, L"/w/表.xlsx", isProgram), expected);
  }
  ::setenv("PATH", kept.c_str(), 1);
}

// A program in a folder with blanks, its options quoted, really runs with the workbook as its
// last argument (the program writes the arguments it got, one a line).
TEST(ShellServices, AProgramWithBlanksInItsPathAndOptionsReallyStarts) {
  const std::filesystem::path folder = std::filesystem::path(DW_TEST_OUT) / "spreadsheet program" / "My Office";
  // Clears what an earlier run left, the argument file included, since that lies in the parent
  // folder.
  std::filesystem::remove_all(folder.parent_path());
  std::filesystem::create_directories(folder);
  const std::filesystem::path program = folder / "calc tool";
  const std::filesystem::path told = folder.parent_path() / "arguments.txt";
  {
    // The inner block closes the file before it is run. Otherwise the script might still sit in
    // the stream's buffer, and Linux refuses to execute a file that is open for writing.
    std::ofstream script(program);
    // The quoted "$@" keeps each argument whole, so one with a blank fills one line instead of
    // two. The target path is quoted because it has a blank as well.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << told.string() << "'\n";
  }
  // A newly written file has no execute permission, and without it the script could not be run.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::wstring book = L"/w/流量表 1.xlsx";
  // Three spellings of one command: path and option in quotes, a bare path with a backslash before
  // the option's blank, and the same with extra blanks between the words. All must give the same
  // arguments.
  for (const std::wstring& text : {L"'" + program.wstring() + L"' --calc \"--infilter=Calc Office\"",
                                   program.wstring() + L" --calc --infilter=Calc\\ Office",
                                   program.wstring() + L" --calc   --infilter=Calc\\ Office"}) {
    SCOPED_TRACE(dw::platform::text::ToUtf8(text));
    // Removed before each run, so the output of the spelling before cannot pass for this one's.
    std::filesystem::remove(told);
    const std::vector<std::wstring> argv = OutputProgramArgv(text, book, IsExecutableProgram);
    // Begins at a value other than the expected 0, so an exit code that was never filled in shows
    // up.
    int32_t exitCode = -1;
    ASSERT_TRUE(dw::platform::shell::RunProgram(argv, exitCode));
    EXPECT_EQ(exitCode, 0);
    std::ifstream in(told);
    // The extra brackets round the first iterator keep the line from being read as the declaration
    // of a function.
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "--calc\n--infilter=Calc Office\n" + dw::platform::text::ToUtf8(book) + "\n");
  }
}

// A started program is watched: one that ends with a failure soon after its start did not open
// the workbook (the pane names it, the program and the exit status, and the desktop's
// application is tried, itself watched); one that runs, ends well, or fails only later did.
TEST(ShellServices, AProgramThatEndsAtOnceWithAFailureHandsTheFileToTheDesktop) {
  using namespace std::chrono_literals;
  const std::wstring book = L"/w/レポート/flow_sanitary.xlsx";
  // The rows show where the line is drawn: exit status 1 after 1500 ms counts as a failed start,
  // the same status after 60 s does not, and an end with 0 after 500 ms is taken as the file
  // handed on.
  struct Case {
    const char* what;
    std::chrono::milliseconds after;  // when the program ends, from its start
    // A value of -1 is reported as an abnormal end, without a number; 1 and 3 are named as exit
    // statuses.
    int32_t exitCode;                 // how (no end: the program keeps running)
    bool ends;
    std::chrono::milliseconds openerAfter;
    int32_t openerExit;
    // The lines expected in the pane. Empty lists mean that the file counts as opened and the
    // desktop is not asked.
    std::vector<std::wstring> english, japanese;
  } const cases[] = {
      {"runs", 0ms, 0, false, 0ms, 0, {}, {}},
      {"hands the file on and ends well", 500ms, 0, true, 0ms, 0, {}, {}},
      {"fails long after", 60s, 1, true, 0ms, 0, {}, {}},
      {"fails at once, the desktop opens it",
       1500ms,
       1,
       true,
       100ms,
       0,
       {L"The spreadsheet program \"libreoffice --calc\" (Excel Application) ended with exit status 1 right after it "
        L"started and did not open " + book + L". The desktop's application for the file is tried; you can also open "
        L"it from a spreadsheet program yourself, or choose another program under Preferences > File Management > "
        L"Excel Application."},
       {L"表計算プログラム「libreoffice --calc」(Excelアプリケーション) が起動直後に終了コード 1 で終了し、" + book +
        L" を開けませんでした。デスクトップのアプリケーションで開きます。ほかに、表計算プログラムから直接開くことも、"
        L"オプション > ファイル管理 > Excelアプリケーション で別のプログラムを指定することもできます。"}},
      {"dies at once, nor does the desktop open it",
       200ms,
       -1,
       true,
       300ms,
       3,
       {L"The spreadsheet program \"libreoffice --calc\" (Excel Application) ended abnormally right after it started "
        L"and did not open " + book + L". The desktop's application for the file is tried; you can also open it from "
        L"a spreadsheet program yourself, or choose another program under Preferences > File Management > Excel "
        L"Application.",
        L"The desktop's application for the file did not open " + book + L" either (xdg-open ended with exit status "
        L"3). Open it from a spreadsheet program yourself, or choose the program that opens it under Preferences > "
        L"File Management > Excel Application."},
       {L"表計算プログラム「libreoffice --calc」(Excelアプリケーション) が起動直後に異常終了し、" + book +
            L" を開けませんでした。デスクトップのアプリケーションで開きます。ほかに、表計算プログラムから直接開くことも、"
            L"オプション > ファイル管理 > Excelアプリケーション で別のプログラムを指定することもできます。",
        L"デスクトップのアプリケーションも " + book +
            L" を開けませんでした (xdg-open が終了コード 3 で終了)。表計算プログラムから直接開くか、オプション > "
            L"ファイル管理 > Excelアプリケーション で開くプログラムを指定してください。"}},
  };
  const char* before = std::getenv("PATH");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("PATH", "/opt/b", 1);
  for (const Case& c : cases) {
    for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
      SCOPED_TRACE(c.what);
      dw::SetUiLanguage(language);
      // A clock that moves just when the test moves it, so the row that ends after 60 s takes no
      // time to run.
      auto clock = std::chrono::steady_clock::time_point{} + 1h;
      // Keeps each started command with the function that reports its end: the program at 0, the
      // desktop's opener at 1.
      std::vector<std::pair<std::vector<std::wstring>, ProgramEnded>> running;
      RecordingPane pane;
      bool paneGone = false;
      ShowOutputFile(
          L"libreoffice --calc", book, [&]() -> IOutputPane* { return paneGone ? nullptr : &pane; },
          [](const std::wstring& path) { return path == L"/opt/b/libreoffice"; },
          [&](const std::vector<std::wstring>& argv, const ProgramEnded& ended) {
            // Reports a successful start and keeps the callback, so the test decides when, and
            // whether, the program ends.
            running.emplace_back(argv, ended);
            return true;
          },
          [&] { return clock; });
      // Started, watched, and nothing said while it runs.
      ASSERT_EQ(running.size(), 1u);
      EXPECT_EQ(running[0].first, (std::vector<std::wstring>{L"/opt/b/libreoffice", L"--calc", book}));
      EXPECT_TRUE(pane.lines.empty());
      if (c.ends) {
        // The clock moves on before the end is told, because the time from start to end decides
        // whether a failure counts.
        clock += c.after;
        running[0].second(c.exitCode);
      }
      // In each row both language lists are empty or both are filled, so the two languages take
      // the same path.
      const bool handedOn = !(language == dw::Language::English ? c.english : c.japanese).empty();
      ASSERT_EQ(running.size(), handedOn ? 2u : 1u);
      if (handedOn) {
        EXPECT_EQ(running[1].first, (std::vector<std::wstring>{L"xdg-open", book}));
        // The opener's time runs from its own start, which is the moment the program's end was
        // told. An end with 0 after 100 ms adds no line; one with 3 after 300 ms adds the second
        // message.
        clock += c.openerAfter;
        running[1].second(c.openerExit);
      }
      EXPECT_EQ(pane.lines, language == dw::Language::English ? c.english : c.japanese);
      EXPECT_EQ(pane.beeps, static_cast<int>(pane.lines.size()));
      // An end told after the frame has gone reaches no pane (and nothing breaks).
      paneGone = true;
      // The pane is fetched anew when an end is told, and now it comes back null. For the row that
      // kept running this is the first end, a failure with no time passed, and it still must add
      // no line.
      const ProgramEnded first = running[0].second;
      first(1);
      EXPECT_EQ(pane.lines.size(), (language == dw::Language::English ? c.english : c.japanese).size());
    }
  }
  ::setenv("PATH", kept.c_str(), 1);
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST(ShellServices, PaneHelpFileSupportPathAndKey) {
  // Without a pane the result is 0 and the text call does nothing.
  EXPECT_EQ(ShowResourceTextInOutputPane(nullptr, 2373), 0);
  ShowTextInOutputPane(nullptr, L"nothing happens");
  RecordingPane pane;
  // With a pane the pane's own result is passed on, here the id, and one beep goes with the text.
  EXPECT_EQ(ShowResourceTextInOutputPane(&pane, 2373), 2373);
  EXPECT_EQ(pane.beeps, 1);

  // Look 0 keeps the name; look 1 puts "Classic" before the extension.
  EXPECT_EQ(HelpFilePathForLook(L"/opt/dw/DrainWright.chm", 0), L"/opt/dw/DrainWright.chm");
  EXPECT_EQ(HelpFilePathForLook(L"/opt/dw/DrainWright.chm", 1), L"/opt/dw/DrainWrightClassic.chm");

  CSupportFilePath files;
  files.SetDefault();
  // Read after SetDefault, so that the next call offers the path already held. That call must
  // return false and leave the edit mark unset.
  const std::wstring before = files.GetSupportFilePath(static_cast<CSupportFilePathParam::PathID>(1));
  EXPECT_FALSE(UpdateSupportFilePath(files, 1, before));
  EXPECT_FALSE(files.IsEdit());
  EXPECT_TRUE(UpdateSupportFilePath(files, 1, L"/Other/Support"));
  EXPECT_TRUE(files.IsEdit());
  // Names are case-sensitive here: another letter case is another folder.
  EXPECT_TRUE(UpdateSupportFilePath(files, 1, L"/other/support"));
  // The version becomes a last level of its own below the given key.
  EXPECT_EQ(BuildAppRegistryKey(L"KELDMARROW\\DRAIN WRIGHT", L"19.0.5"), L"KELDMARROW\\DRAIN WRIGHT\\19.0.5");
}

}  // namespace
