// The keyed-CSV line file: lines split at line feeds with carriage returns dropped, decoded from
// code page 932, read again after Rewind; and the lines kept between openings during an import
// run, which serve the same unchanged file only.
#include "intake/csv_line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support/language_scope.h"
#include "test_support/planted_kinds.h"

namespace {

using dw::intake::CCsvLineFile;
using Lines = std::vector<std::wstring>;

std::filesystem::path LineFilePath(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(DW_TEST_OUT) / "line_file";
  std::filesystem::create_directories(dir);
  return dir / name;
}

void WriteLineFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes the bytes as the named file and opens it.
bool OpenWritten(CCsvLineFile& file, const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = LineFilePath(name);
  WriteLineFileBytes(path, bytes);
  std::wstring error;
  return file.Open(path, error);
}

Lines ReadAllLines(CCsvLineFile& file) {
  Lines lines;
  std::wstring line;
  while (file.ReadLine(line)) lines.push_back(line);
  return lines;
}

TEST(CsvLineFile, LinesAsTheReaderAlwaysCutThem) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  } const cases[] = {
      {"empty file", "", {}},
      {"one line without its end", "a,b", {L"a,b"}},
      {"a final line end adds no line", "a\n", {L"a"}},
      {"empty lines between", "a\n\nb\n", {L"a", L"", L"b"}},
      {"carriage returns dropped wherever they stand", "a\r\nb\rc\r\n\r", {L"a", L"bc", L""}},
      {"several in one line, one ending it", "\r\rab\rc\r\r\n\r\r\nx\ry", {L"abc", L"", L"xy"}},
      {"a carriage return after a double-byte code", "\x8a\xc7\r\x96\xd4\r\n", {L"管網"}},
      {"code page 932", "\x8a\xc7\x96\xd4,1\n", {L"管網,1"}},
      {"an undefined byte reads as U+FFFD", "\xa0x\n", {L"\uFFFDx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCsvLineFile file;
    ASSERT_TRUE(OpenWritten(file, "cut.csv", c.bytes));
    EXPECT_EQ(c.lines, ReadAllLines(file));
    file.Rewind();  // every pass after the first reads the same lines
    EXPECT_EQ(c.lines, ReadAllLines(file));
  }
}

// The file is read at the size it had when opened; one that grew or shrank before its first
// line was asked for is still read to its real end, and a file of many blocks loses no line at a
// block's edge.
TEST(CsvLineFile, TheWholeFileIsReadWhateverItsSizeDidAfterTheOpen) {
  std::string many;
  Lines manyLines;
  for (int i = 0; i < 30000; ++i) {
    const std::string line = std::to_string(i) + ",\x8a\xc7\x96\xd4," + std::string(static_cast<size_t>(i % 17), 'x');
    many += line + (i % 3 == 0 ? "\r\n" : "\n");
    manyLines.push_back(std::to_wstring(i) + L",管網," + std::wstring(static_cast<size_t>(i % 17), L'x'));
  }
  struct Case {
    const char* name;
    std::string atOpen;
    std::string atRead;
    Lines lines;
  } const cases[] = {
      {"many blocks", many, many, manyLines},
      {"grown after the open", "1,a\n", "1,a\n2,b\n3,c", {L"1,a", L"2,b", L"3,c"}},
      {"grown from empty", "", "1,a\n", {L"1,a"}},
      {"shrunk after the open", "1,a\n2,b\n3,c\n", "1,a\n", {L"1,a"}},
      {"emptied after the open", "1,a\n", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = LineFilePath("resized.csv");
    WriteLineFileBytes(path, c.atOpen);
    CCsvLineFile file;
    std::wstring error;
    ASSERT_TRUE(file.Open(path, error));
    // Rewritten in place, so that the open stream reads the new bytes.
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << c.atRead;
    std::filesystem::resize_file(path, c.atRead.size());
    EXPECT_EQ(c.lines, ReadAllLines(file));
  }
}

// A reader that passes over a record goes back to a place it was given: the line there is the one
// read at that place before, whatever lines (longer or shorter, with or without a carriage
// return) were read in between.
TEST(CsvLineFile, ASeekGivesTheLineOfThatPlaceAgain) {
  const Lines lines{L"3,管網,long line of text", L"103,x", L"", L"103,\"y", L"z\""};
  CCsvLineFile file;
  ASSERT_TRUE(OpenWritten(file, "seek.csv", "3,\x8a\xc7\x96\xd4,long line of text\r\n103,x\n\n103,\"y\r\nz\"\r\n"));
  EXPECT_EQ(0u, file.LineCount());  // nothing read yet
  std::vector<std::size_t> places;
  for (const std::wstring& expected : lines) {
    places.push_back(file.Position());
    const std::wstring* line = file.NextLine();
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(expected, *line);
  }
  EXPECT_EQ(nullptr, file.NextLine());
  EXPECT_EQ(lines.size(), file.LineCount());
  for (const std::size_t at : {std::size_t{3}, std::size_t{0}, std::size_t{4}, std::size_t{2}, std::size_t{1}}) {
    SCOPED_TRACE(at);
    file.Seek(places[at]);
    const std::wstring* line = file.NextLine();
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(lines[at], *line);
    EXPECT_EQ(places[at] + 1, file.Position());
  }
}

// The records of a kind counted before they are read, as the readers find their code: the number
// the first field begins with (white space, a sign and leading zeros as the readers take them), a
// longer number or a code later in the line not counted.
TEST(CsvLineFile, LinesOfACodeAreCountedAsTheReadersFindTheirCode) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t lines;
  } const cases[] = {
      {"current layout", "1,a\n101,x\n103,y\n101,z\n", 2},
      {"legacy layout, white space before and after", " 101, x\n 101 , y\n \t101,z\n", 3},
      {"a sign, leading zeros, text after the digits", "+101,a\n0101,b\n101x,c\n-101,d\n", 3},
      {"a longer number or another field", "1010,x\n10,101\n101\n99999999999101,y\n", 1},
      {"Windows line ends and a last line without its end", "101\r\n101,a\r\n101,b", 3},
      {"a quoted code is no code", "\"101\",x\n", 0},
      {"empty file", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCsvLineFile file;
    ASSERT_TRUE(OpenWritten(file, "codes.csv", c.bytes));
    EXPECT_EQ(c.lines, file.LinesWithCode(101));
    // The count leaves the reader where it was: at the first line.
    EXPECT_EQ(0u, file.Position());
    const std::wstring* first = file.NextLine();
    EXPECT_EQ(c.bytes.empty(), first == nullptr);
  }
}

TEST(CsvLineFile, KeptLinesServeOnlyTheSameUnchangedFile) {
  const std::filesystem::path one = LineFilePath("one.csv");
  const std::filesystem::path copy = LineFilePath("copy.csv");
  WriteLineFileBytes(one, "3,a\n103,x\n");
  WriteLineFileBytes(copy, "3,a\n103,x\n");
  CCsvLineFile file;
  file.KeepLines(true);
  std::wstring error;
  ASSERT_TRUE(file.Open(one, error));
  EXPECT_EQ((Lines{L"3,a", L"103,x"}), ReadAllLines(file));
  file.Close();
  ASSERT_TRUE(file.Open(one, error));  // the kept lines, from the first line on
  EXPECT_EQ((Lines{L"3,a", L"103,x"}), ReadAllLines(file));
  file.Close();

  // Another file (another inode) is read for itself, whatever it holds.
  WriteLineFileBytes(copy, "3,b\n103,y\n");
  ASSERT_TRUE(file.Open(copy, error));
  EXPECT_EQ((Lines{L"3,b", L"103,y"}), ReadAllLines(file));
  file.Close();
  // A file that grew is read again.
  ASSERT_TRUE(file.Open(one, error));
  ReadAllLines(file);
  file.Close();
  WriteLineFileBytes(one, "3,a\n103,x\n103,z\n");
  ASSERT_TRUE(file.Open(one, error));
  EXPECT_EQ((Lines{L"3,a", L"103,x", L"103,z"}), ReadAllLines(file));
  file.Close();

  // Once keeping is turned off nothing is kept: a file of the same size and time is read again.
  file.KeepLines(false);
  ASSERT_TRUE(file.Open(one, error));
  ReadAllLines(file);
  const auto written = std::filesystem::last_write_time(one);
  file.Close();
  WriteLineFileBytes(one, "3,a\n103,q\n103,z\n");
  std::filesystem::last_write_time(one, written);
  ASSERT_TRUE(file.Open(one, error));
  EXPECT_EQ((Lines{L"3,a", L"103,q", L"103,z"}), ReadAllLines(file));
}

TEST(CsvLineFile, AFileThatCannotBeOpenedSaysWhy) {
  CCsvLineFile file;
  std::wstring error;
  EXPECT_FALSE(file.Open(LineFilePath("missing.csv"), error));
  EXPECT_NE(std::wstring::npos, error.find(L"missing.csv")) << std::string(error.begin(), error.end());
  EXPECT_FALSE(file.IsOpen());
  std::wstring line;
  EXPECT_THROW(file.ReadLine(line), dw::intake::CCsvReadError);
}

}  // namespace

namespace csv_line_file_kinds {

using dw::intake::CCsvLineFile;

// Every import reads through the line file: a named pipe, a folder, a device, a socket or a link
// to a pipe at the chosen name is named with what it is, at once (a pipe without a writer would
// hold the import for good), and the file stays closed.
TEST(CsvLineFile, WhatIsNoFileIsNamedAtOnceAndNotOpened) {
  const dw::test::CEnglishScope english;
  dw::test::ForEveryPlantedKind("line file", "ledger.csv",
                                [](const std::filesystem::path& name, const dw::test::PlantedCase& planted) {
                                  CCsvLineFile file;
                                  std::wstring error;
                                  EXPECT_FALSE(file.Open(name, error));
                                  EXPECT_FALSE(file.IsOpen());
                                  EXPECT_NE(error.find(name.wstring()), std::wstring::npos);
                                  EXPECT_NE(error.find(planted.named), std::wstring::npos);
                                  EXPECT_NE(error.find(L"not a CSV file"), std::wstring::npos);
                                });
}

}  // namespace csv_line_file_kinds
