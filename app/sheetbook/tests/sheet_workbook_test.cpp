// The layout files, the table reader and the workbook writer of the laid-out sheets. The
// workbooks are read back by openpyxl (tools/check_sheet_workbook.py --dump), not by us.
#include "platform/files/hidden_files.h"
#include "app/sheetbook/sheet_workbook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "app/sheetbook/sheet_layout.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"
#include "test_support/full_disk.h"
#include "test_support/link_swapper.h"
#include "test_support/scratch_folder.h"

namespace dw::sheetbook {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

constexpr const char* kLayout =
    "# a test layout\n"
    "title    | 汚水流量計算書 | Sanitary flow report\n"
    "paper    | A3 | landscape\n"
    "records  | 4\n"
    "head     | 工事名 | Project | 1005\n"
    "column   | 路線番号 | Route |  | 1 | text | 8\n"
    "column   | 延長 | Length | m | 45 | spanlen/routelen | 9\n"
    "column   | 管径 | Pipe size | mm | 71 | text | 9\n"
    "column   | 勾配 | Gradient | ‰ | 73 | sl | 8\n"
    "subtotal | 路線計 | Route total | 45\n";

TEST(SheetLayout, ReadsItsItemsAndNamesTheLineOfAFault) {
  SheetLayout layout;
  std::wstring error;
  ASSERT_TRUE(ParseSheetLayout(kLayout, layout, error)) << platform::text::ToUtf8(error);
  EXPECT_EQ(layout.titleJapanese, L"汚水流量計算書");
  EXPECT_EQ(layout.titleEnglish, L"Sanitary flow report");
  EXPECT_TRUE(layout.a3);
  EXPECT_TRUE(layout.landscape);
  ASSERT_EQ(layout.columns.size(), 4u);
  EXPECT_TRUE(layout.columns[0].text);
  EXPECT_EQ(layout.columns[1].spanStem, L"spanlen");
  EXPECT_EQ(layout.columns[1].routeStem, L"routelen");
  EXPECT_EQ(layout.columns[3].spanStem, L"sl");
  EXPECT_EQ(layout.columns[3].routeStem, L"sl");
  EXPECT_EQ(layout.columns[2].unit, L"mm");
  EXPECT_TRUE(layout.subtotal);
  EXPECT_EQ(layout.subtotalColumns, std::vector<std::wstring>{L"45"});

  const struct {
    const char* text;
    const wchar_t* error;
  } faults[] = {
      {"column | a | b | m | x45 | spanlen | 9\n", L"line 1: a column has two headings"},
      {"column | a | b | m | 45 | spanlen | 0\n", L"line 1: a column's width"},
      {"title | only one\n", L"line 1: a title has a Japanese and an English text"},
      {"paper | B5 | landscape\ncolumn | a | b | m | 45 | spanlen | 9\n", L"line 1: the paper is"},
      {"column | a | b | m | 45 | spanlen | 9\nrows | 4\n", L"line 2: unknown item"},
      {"# nothing\n", L"the layout has no column"},
      {"column | a | b | | 1 | text | 9\nsubtotal | s | S | 1\n", L"the subtotal sums column 1, which is no number"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.text);
    EXPECT_FALSE(ParseSheetLayout(fault.text, layout, error));
    EXPECT_EQ(error.rfind(fault.error, 0), 0u) << platform::text::ToUtf8(error);
  }
}

// Every shipped layout is read as the program reads it, and lies beside its form (the cover's
// has none).
TEST(SheetLayout, TheShippedLayoutsAreReadAndBelongToTheirForms) {
  const fs::path sheets = fs::path(DW_SOURCE_DIR) / "support" / "sheet";
  int layouts = 0;
  for (const auto& entry : fs::directory_iterator(sheets)) {
    if (entry.path().extension() == ".xls") {
      fs::path layout = entry.path();
      layout.replace_extension(".dwsheet");
      EXPECT_EQ(LayoutOfForm(TextFromPath(entry.path())), TextFromPath(layout)) << entry.path();
    }
    if (entry.path().extension() != ".dwsheet") continue;
    ++layouts;
    SheetLayout layout;
    std::wstring error;
    EXPECT_TRUE(ReadSheetLayout(TextFromPath(entry.path()), layout, error))
        << entry.path() << ": " << platform::text::ToUtf8(error);
    EXPECT_EQ(LayoutOfForm(TextFromPath(entry.path())), TextFromPath(entry.path()));
  }
  EXPECT_EQ(layouts, 8);  // six disposal types, the ledger and the cover
  EXPECT_EQ(LayoutOfForm(TextFromPath(sheets / "own.xlsm")), L"");
}

// Records of the table in code page 932, quoted values with commas, and the scalar notation of
// a Unicode table read back into its characters.
TEST(FlowTable, ReadsTheRecordsOfTheTable) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const std::string head = "781,\"0\",\"Head\",2\r\n781,\"1\",\"AppNm\",\"DrainWright\",\"UNICODESCALAR\",\"1\"\r\n";
  WriteAll(dir / "t.csv", head + platform::text::ToCp932(L"781,\"3\",1005,\"工事,A\",1006,\"\\U+9dd7\"\r\n"));
  std::vector<TableRecord> records;
  std::wstring error;
  ASSERT_TRUE(ReadFlowTable(TextFromPath(dir / "t.csv"), records, error));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].at(L"UNICODESCALAR"), L"1");
  EXPECT_EQ(records[2].at(L"1005"), L"工事,A");
  EXPECT_EQ(records[2].at(L"1006"), L"\u9dd7");
  WriteAll(dir / "bad.csv", "781,\"4\",45\r\n");
  EXPECT_FALSE(ReadFlowTable(TextFromPath(dir / "bad.csv"), records, error));
  EXPECT_EQ(error, L"line 1 of the table is not a list of column and value pairs");
}

// The table read a line at a time: each record with the columns asked for (a column named twice
// keeps its first value), the scalar flag taken from a record whatever is kept of it, a last line
// without its line end, a stop asked by the reader; a bad line further on is named after the
// records before it were handed over, and the check of the whole table names the same line.
TEST(FlowTable, IsVisitedRecordByRecordWithTheColumnsAskedFor) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const std::string head = "\"Head\",2\r\n\"AppNm\",\"DrainWright\",\"UNICODESCALAR\",\"1\"\r\n";
  const std::string rows = platform::text::ToCp932(
      L"781,\"3\",1005,\"\\U+5de5\\U+4e8b\",1006,\"W\"\r\n"
      L"\r\n"
      L"781,\"4\",1,\"1\",45,\"40.00\",45,\"99.00\",71,\"200\"\n"
      L"781,\"4\",1,\"-\",45,\"45.25\"");
  WriteAll(dir / "t.csv", head + rows);
  const TableColumns columns{L"781", L"1", L"45", L"1005"};
  std::vector<TableRecord> seen;
  std::wstring error;
  auto keep = [&seen](const TableRecord& record) {
    seen.push_back(record);
    return true;
  };
  ASSERT_TRUE(VisitFlowTable(TextFromPath(dir / "t.csv"), &columns, keep, error)) << platform::text::ToUtf8(error);
  const std::vector<TableRecord> expected{
      {}, {}, {{L"781", L"3"}, {L"1005", L"工事"}}, {{L"781", L"4"}, {L"1", L"1"}, {L"45", L"40.00"}},
      {{L"781", L"4"}, {L"1", L"-"}, {L"45", L"45.25"}}};
  EXPECT_EQ(seen, expected);

  // Every column, as the whole table is read.
  std::vector<TableRecord> all;
  ASSERT_TRUE(ReadFlowTable(TextFromPath(dir / "t.csv"), all, error));
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[3], (TableRecord{{L"781", L"4"}, {L"1", L"1"}, {L"45", L"40.00"}, {L"71", L"200"}}));

  seen.clear();
  ASSERT_TRUE(VisitFlowTable(
      TextFromPath(dir / "t.csv"), &columns,
      [&seen](const TableRecord& record) {
        seen.push_back(record);
        return seen.size() < 3;
      },
      error));
  EXPECT_EQ(seen.size(), 3u) << "the reader's stop is kept";

  // Doubled quotes inside a quoted value, an empty value unquoted.
  WriteAll(dir / "quotes.csv", "781,\"4\",1005,\"say \"\"hi\"\", \"\"x\"\"\",1,,45,\"\"\"\"\"\"\"\"\r\n");
  seen.clear();
  ASSERT_TRUE(VisitFlowTable(TextFromPath(dir / "quotes.csv"), &columns, keep, error)) << platform::text::ToUtf8(error);
  EXPECT_EQ(seen, (std::vector<TableRecord>{{{L"781", L"4"}, {L"1005", L"say \"hi\", \"x\""}, {L"1", L""}, {L"45", L"\"\"\""}}}));
  // A quote inside an unquoted field, text after a closing quote, a quote left open.
  for (const char* line : {"781,\"4\",1,a\"b\r\n", "781,\"4\"x,1,\"1\"\r\n", "781,\"4\",1,\"open\r\n", "781,\"4\",1,\"1\"\"\r\n"}) {
    SCOPED_TRACE(line);
    WriteAll(dir / "fault.csv", line);
    EXPECT_FALSE(VisitFlowTable(TextFromPath(dir / "fault.csv"), &columns, keep, error));
    EXPECT_EQ(error, L"line 1 of the table is not a list of column and value pairs");
  }

  WriteAll(dir / "bad.csv", head + "781,\"4\",1,\"1\"\r\n781,\"4\",45\r\n781,\"4\",1,\"2\"\r\n");
  seen.clear();
  EXPECT_FALSE(VisitFlowTable(TextFromPath(dir / "bad.csv"), &columns, keep, error));
  EXPECT_EQ(error, L"line 4 of the table is not a list of column and value pairs");
  EXPECT_EQ(seen.size(), 3u);
  error.clear();
  EXPECT_FALSE(CheckFlowTable(TextFromPath(dir / "bad.csv"), error));
  EXPECT_EQ(error, L"line 4 of the table is not a list of column and value pairs");
  EXPECT_TRUE(CheckFlowTable(TextFromPath(dir / "t.csv"), error));
}

// Span unit: one row a span in the table's order, a subtotal after each route's spans (a
// route's later spans name it "-"), the numbers with the digits of their stems, the headings
// in the language asked for; route unit: one row a route, no subtotals. The page set-up: the
// layout's paper and orientation, the two heading rows repeated, page numbers in the footer.
TEST(SheetWorkbook, LaysOutTheRowsSubtotalsAndPageSetUp) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  SheetLayout layout;
  std::wstring error;
  ASSERT_TRUE(ParseSheetLayout(kLayout, layout, error));
  auto record = [](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> fields) {
    TableRecord r;
    for (const auto& [column, value] : fields) r[column] = value;
    return r;
  };
  const auto digits = [](const std::wstring& stem) { return stem == L"spanlen" ? 2 : stem == L"routelen" ? 1 : 3; };
  for (const bool japanese : {false, true}) {
    std::vector<TableRecord> spans{
        record({{L"781", L"3"}, {L"1036", L"1"}, {L"1005", L"North works"}}),
        record({{L"781", L"4"}, {L"1", L"1"}, {L"45", L"40.00"}, {L"71", L"200"}, {L"73", L"3.500"}}),
        record({{L"781", L"10"}, {L"1", L"1"}, {L"45", L"99"}}),  // not a row record
        record({{L"781", L"4"}, {L"1", L"-"}, {L"45", L"45.25"}, {L"71", L"250"}, {L"73", L"2.000"}}),
        record({{L"781", L"4"}, {L"1", L"2"}, {L"45", L"30.00"}, {L"71", L"200"}, {L"73", L""}}),
    };
    const fs::path book = dir / (japanese ? "span_ja.xlsx" : "span.xlsx");
    WorkbookSummary summary;
    ASSERT_TRUE(WriteSheetWorkbook(layout, spans, japanese, digits, TextFromPath(book), error, &summary))
        << platform::text::ToUtf8(error);
    EXPECT_EQ(summary.rows, 3);
    EXPECT_EQ(summary.subtotals, 2);
    const std::string dump = std::string(DW_PYTHON3) + " '" + std::string(DW_SOURCE_DIR) + "/tools/check_sheet_workbook.py' --dump '" +
                             book.string() + "' > '" + (dir / "dump.txt").string() + "' 2>&1";
    ASSERT_EQ(0, std::system(dump.c_str())) << ReadAll(dir / "dump.txt");
    const std::string expected =
        std::string("paper 8 landscape fit 1x0 titles $5:$6 footer &P / &N\n") +
        (japanese ? "A1 汚水流量計算書\nA3 工事名\n" : "A1 Sanitary flow report\nA3 Project\n") +
        "B3 North works\n" +
        (japanese ? "A5 路線番号\nB5 延長\nC5 管径\nD5 勾配\n" : "A5 Route\nB5 Length\nC5 Pipe size\nD5 Gradient\n") +
        "B6 (m)\nC6 (mm)\nD6 (‰)\n"
        "A7 1\nB7 40.0 [0.00]\nC7 200\nD7 3.5 [0.000]\n"
        "A8 -\nB8 45.25 [0.00]\nC8 250\nD8 2.0 [0.000]\n" +
        (japanese ? "A9 路線計 1\n" : "A9 Route total 1\n") + "B9 85.25 [0.00]\n"
        "A10 2\nB10 30.0 [0.00]\nC10 200\n" +
        (japanese ? "A11 路線計 2\n" : "A11 Route total 2\n") + "B11 30.0 [0.00]\n";
    EXPECT_EQ(ReadAll(dir / "dump.txt"), expected);
  }

  // Route unit (1036 = 0): the route lengths with the route digits, no subtotal rows.
  std::vector<TableRecord> routes{
      record({{L"781", L"3"}, {L"1036", L"0"}}),
      record({{L"781", L"4"}, {L"1", L"1"}, {L"45", L"85.3"}}),
      record({{L"781", L"4"}, {L"1", L"2"}, {L"45", L"30.0"}}),
  };
  WorkbookSummary summary;
  ASSERT_TRUE(WriteSheetWorkbook(layout, routes, false, digits, TextFromPath(dir / "route.xlsx"), error, &summary));
  EXPECT_EQ(summary.rows, 2);
  EXPECT_EQ(summary.subtotals, 0);
  const std::string dump = std::string(DW_PYTHON3) + " '" + std::string(DW_SOURCE_DIR) + "/tools/check_sheet_workbook.py' --dump '" +
                           (dir / "route.xlsx").string() + "' > '" + (dir / "route.txt").string() + "' 2>&1";
  ASSERT_EQ(0, std::system(dump.c_str())) << ReadAll(dir / "route.txt");
  const std::string text = ReadAll(dir / "route.txt");
  EXPECT_NE(text.find("B7 85.3 [0.0]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("B8 30.0 [0.0]\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("A9"), std::string::npos) << text;

  // A folder that can't be written keeps nothing half-written and says so.
  EXPECT_FALSE(WriteSheetWorkbook(layout, routes, false, digits, TextFromPath(dir / "none" / "x.xlsx"), error));
  EXPECT_FALSE(error.empty());
}


// The workbook written from the table's file, read as it is written: the page record found
// wherever it stands in the table (here after the rows), the older layout's page line that names
// no kind, the title and heading rows at their heights. A table that turns out bad part way
// fails the workbook with the line, and the earlier workbook stays as it was, nothing left beside
// it.
TEST(SheetWorkbook, IsWrittenFromTheTablesFileAsItIsRead) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  SheetLayout layout;
  std::wstring error;
  ASSERT_TRUE(ParseSheetLayout(kLayout, layout, error));
  const auto digits = [](const std::wstring& stem) { return stem == L"spanlen" ? 2 : 3; };
  const std::string head = "\"Head\",2\r\n\"AppNm\",\"DrainWright\"\r\n";
  const struct {
    const char* name;
    const char* records;  // the layout's row kind
    std::string table;
    const char* projectCell;  // the title block's value, from the page record
  } tables[] = {
      {"late_page", "4",
       head + "781,\"4\",1,\"1\",45,\"40.00\",71,\"200\"\r\n781,\"4\",1,\"-\",45,\"2.50\",71,\"250\"\r\n" +
           platform::text::ToCp932(L"781,\"3\",1036,\"1\",1005,\"北工区\"\r\n") +
           "781,\"4\",1,\"2\",45,\"30.00\",71,\"200\"\r\n",
       "B3 北工区\n"},
      {"older", "SPAN",
       head + "1005,\"Old works\",1036,\"1\"\r\n781,\"SPAN\",1,\"1\",45,\"40.00\",71,\"200\"\r\n"
              "781,\"SPAN\",1,\"-\",45,\"2.50\",71,\"250\"\r\n781,\"SPAN\",1,\"2\",45,\"30.00\",71,\"200\"\r\n",
       "B3 Old works\n"},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.name);
    layout.records = platform::text::FromUtf8(table.records);
    const fs::path csv = dir / (std::string(table.name) + ".csv");
    const fs::path book = dir / (std::string(table.name) + ".xlsx");
    WriteAll(csv, table.table);
    WorkbookSummary summary;
    ASSERT_TRUE(WriteSheetWorkbook(layout, FlowTableFile(TextFromPath(csv)), false, digits, TextFromPath(book), error,
                                   &summary))
        << platform::text::ToUtf8(error);
    EXPECT_EQ(summary.rows, 3);
    EXPECT_EQ(summary.subtotals, 2);
    const fs::path dumped = dir / (std::string(table.name) + ".txt");
    const std::string dump = std::string(DW_PYTHON3) + " '" + std::string(DW_SOURCE_DIR) +
                             "/tools/check_sheet_workbook.py' --dump '" + book.string() + "' > '" + dumped.string() +
                             "' 2>&1";
    ASSERT_EQ(0, std::system(dump.c_str())) << ReadAll(dumped);
    EXPECT_EQ(ReadAll(dumped), std::string("paper 8 landscape fit 1x0 titles $5:$6 footer &P / &N\n"
                                           "A1 Sanitary flow report\nA3 Project\n") +
                                   table.projectCell +
                                   "A5 Route\nB5 Length\nC5 Pipe size\nD5 Gradient\n"
                                   "B6 (m)\nC6 (mm)\nD6 (‰)\n"
                                   "A7 1\nB7 40.0 [0.00]\nC7 200\n"
                                   "A8 -\nB8 2.5 [0.00]\nC8 250\n"
                                   "A9 Route total 1\nB9 42.5 [0.00]\n"
                                   "A10 2\nB10 30.0 [0.00]\nC10 200\n"
                                   "A11 Route total 2\nB11 30.0 [0.00]\n");
    // The title row and the headings keep their heights, the merged title its span.
    const std::string heights = std::string(DW_PYTHON3) +
                                " -c \"import openpyxl,sys\n"
                                "s=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                "print(s.row_dimensions[1].height, s.row_dimensions[5].height, "
                                "sorted(str(r) for r in s.merged_cells.ranges))\" '" +
                                book.string() + "' > '" + dumped.string() + "' 2>&1";
    ASSERT_EQ(0, std::system(heights.c_str())) << ReadAll(dumped);
    EXPECT_EQ(ReadAll(dumped), "28.0 32.0 ['A1:D1', 'B3:D3']\n");
  }

  layout.records = L"4";
  const fs::path book = dir / "book.xlsx";
  WriteAll(book, "the earlier workbook");
  WriteAll(dir / "turns_bad.csv", head + "781,\"3\",1036,\"1\"\r\n781,\"4\",1,\"1\",45,\"40.00\"\r\n781,\"4\",45\r\n");
  EXPECT_FALSE(WriteSheetWorkbook(layout, FlowTableFile(TextFromPath(dir / "turns_bad.csv")), false, digits,
                                  TextFromPath(book), error));
  EXPECT_EQ(error, L"line 5 of the table is not a list of column and value pairs");
  EXPECT_EQ(ReadAll(book), "the earlier workbook");
  for (const auto& entry : fs::directory_iterator(dir)) {
    dw::platform::files::HiddenEntry hidden;
    EXPECT_FALSE(dw::platform::files::ParseHiddenEntry(entry.path().filename().string(), hidden)) << entry.path();
  }
}

// A report of many pages, printed to PDF by LibreOffice headless (a profile of the test's own):
// every page has the layout's paper and shows the heading rows and its page number, and every
// row's route and length is on some page.
TEST(SheetWorkbook, AReportOfManyPagesPrintsItsHeadingsOnEveryPage) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  SheetLayout layout;
  std::wstring error;
  const fs::path shipped = fs::path(DW_SOURCE_DIR) / "support" / "sheet" / "quantity_ledger.dwsheet";
  ASSERT_TRUE(ReadSheetLayout(TextFromPath(shipped), layout, error));
  std::vector<TableRecord> records{{{L"781", L"3"}, {L"1036", L"1"}, {L"1005", L"Long works"}}};
  for (int route = 1; route <= 12; ++route) {
    for (int span = 1; span <= 10; ++span) {
      TableRecord r{{L"781", L"4"}, {L"1", std::to_wstring(route)}, {L"8", FormatW(L"M%d-%d", route, span)},
                    {L"9", FormatW(L"M%d-%d", route, span + 1)}, {L"71", L"200"},
                    {L"45", FormatW(L"%d.%02d", 20 + route, span)}, {L"73", L"3.500"}};
      records.push_back(std::move(r));
    }
  }
  const auto digits = [](const std::wstring& stem) { return stem == L"spanlen" ? 2 : 3; };
  const fs::path book = dir / "long.xlsx";
  ASSERT_TRUE(WriteSheetWorkbook(layout, records, false, digits, TextFromPath(book), error))
      << platform::text::ToUtf8(error);
  const std::string convert = "/usr/bin/libreoffice -env:UserInstallation=file://" + (dir / "profile").string() +
                              " --headless --convert-to pdf --outdir '" + dir.string() + "' '" + book.string() +
                              "' > '" + (dir / "convert.txt").string() + "' 2>&1";
  ASSERT_EQ(0, std::system(convert.c_str())) << ReadAll(dir / "convert.txt");
  const std::string check = std::string(DW_PYTHON3) + " '" + std::string(DW_SOURCE_DIR) +
                            "/tools/check_sheet_workbook.py' --print '" + book.string() + "' '" + shipped.string() +
                            "' en '" + (dir / "long.pdf").string() + "' > '" + (dir / "check.txt").string() + "' 2>&1";
  ASSERT_EQ(0, std::system(check.c_str())) << ReadAll(dir / "check.txt");
  const std::string said = ReadAll(dir / "check.txt");
  EXPECT_EQ(said.find(" 1 PDF pages"), std::string::npos) << "one page shows no heading repeated: " << said;
}

// Someone who may write the output folder swaps each new entry there for a link to a file or a
// folder of the person's elsewhere, and a link stands at the workbook's name beforehand: the
// workbook is written whole at its name as a regular file, the decoys stay as they were.
TEST(SheetWorkbook, AWatcherThatSwapsNewFilesForLinksDivertsNothing) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const fs::path out = dir / "out", elsewhere = dir / "elsewhere", aside = dir / "aside";
  for (const fs::path& folder : {out, elsewhere / "folder", aside}) fs::create_directories(folder);
  const fs::path decoy = elsewhere / "mine.txt";
  const std::string decoyText = "the person's own file\n";
  WriteAll(decoy, decoyText);
  SheetLayout layout;
  std::wstring error;
  ASSERT_TRUE(ParseSheetLayout(kLayout, layout, error));
  const std::vector<TableRecord> records{{{L"781", L"3"}, {L"1036", L"1"}},
                                         {{L"781", L"4"}, {L"1", L"1"}, {L"45", L"40.00"}, {L"71", L"200"}}};
  const auto digits = [](const std::wstring&) { return 2; };
  fs::create_symlink(decoy, out / "linked.xlsx");
  std::vector<std::string> swapped;
  // A watcher that wins every race (it is woken at each new entry, and on a busy machine it runs
  // before the writer's next step) may leave the writer no folder of its own: that workbook is then
  // refused, and nothing of it goes anywhere else.
  std::set<std::string> refused;
  {
    test::CLinkSwapper swapper(out, decoy, elsewhere / "folder", aside);
    ASSERT_TRUE(swapper.Watching());
    for (const char* name : {"linked.xlsx", "one.xlsx", "two.xlsx", "three.xlsx"})
      if (!WriteSheetWorkbook(layout, records, false, digits, TextFromPath(out / name), error)) refused.insert(name);
    swapped = swapper.Swapped();
  }
  EXPECT_FALSE(swapped.empty()) << "the watcher saw nothing made in the folder";
  EXPECT_EQ(ReadAll(decoy), decoyText);
  EXPECT_TRUE(fs::is_empty(elsewhere / "folder"));
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 2);
  for (const char* name : {"linked.xlsx", "one.xlsx", "two.xlsx", "three.xlsx"}) {
    SCOPED_TRACE(name);
    if (refused.count(name) != 0) continue;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / name)));
    const std::string dump = std::string(DW_PYTHON3) + " '" + std::string(DW_SOURCE_DIR) +
                             "/tools/check_sheet_workbook.py' --dump '" + (out / name).string() + "' > '" +
                             (dir / "dump.txt").string() + "' 2>&1";
    ASSERT_EQ(0, std::system(dump.c_str())) << ReadAll(dir / "dump.txt");
    EXPECT_NE(ReadAll(dir / "dump.txt").find("B7 40.0 [0.00]\n"), std::string::npos) << ReadAll(dir / "dump.txt");
  }
  // Nothing else is left in the folder than the books and the watcher's own links.
  for (const auto& entry : fs::directory_iterator(out))
    EXPECT_TRUE(entry.path().extension() == ".xlsx" || fs::is_symlink(entry.symlink_status())) << entry.path();
}

// On a full disk the workbook's failure names the system's reason, not the library's, and the
// earlier workbook stays whole; nothing is left beside it.
TEST(SheetWorkbook, AFullDiskIsNamedAndTheEarlierWorkbookStays) {
  const fs::path disk = test::ScratchFolder(DW_TEST_OUT) / "disk";
  fs::create_directories(disk);
  const std::optional<std::string> said = test::OnFullDisk(
      disk,
      [](const fs::path& full) {
        SheetLayout layout;
        std::wstring error;
        if (!ParseSheetLayout(kLayout, layout, error)) return std::string("layout refused");
        std::vector<TableRecord> records{{{L"781", L"3"}, {L"1036", L"1"}}};
        for (int span = 1; span <= 200; ++span)
          records.push_back({{L"781", L"4"}, {L"1", L"1"}, {L"45", FormatW(L"%d.25", span)}, {L"71", L"200"}});
        const bool written =
            WriteSheetWorkbook(layout, records, false, [](const std::wstring&) { return 2; }, TextFromPath(full / "book.xlsx"), error);
        std::string lines = (written ? "written|" : "failed|") + platform::text::ToUtf8(error) + "\n";
        lines += ReadAll(full / "book.xlsx") == "the earlier workbook" ? "earlier whole\n" : "earlier changed\n";
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(full)) left.insert(entry.path().filename().string());
        for (const std::string& name : left) lines += "left: " + name + "\n";
        return lines;
      },
      [](const fs::path& empty) { WriteAll(empty / "book.xlsx", "the earlier workbook"); });
  if (!said) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(*said, "failed|No space left on device\nearlier whole\nleft: book.xlsx\nleft: filler\n");
}

}  // namespace
}  // namespace dw::sheetbook
