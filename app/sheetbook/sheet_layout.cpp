// Reading the layout file of a laid-out flow report, quantity ledger or cover sheet.
#include "app/sheetbook/sheet_layout.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace dw::sheetbook {

namespace fs = std::filesystem;
using platform::text::FromUtf8;

namespace {

// Reads a layout, a UTF-8 text of lines parted at bars, into a SheetLayout, and finds the layout
// file that belongs to a form. ReadSheetLayout loads the text and hands it to ParseSheetLayout,
// which splits each line and chooses by its first field. Checks that span several lines wait until
// the last line is read. After a failure the layout may be partly filled, so callers must go by
// the return value.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Empty fields are kept, so positions stay fixed: "head|A||3" gives four fields, the third empty.
// At least one field comes back even for empty text, which makes f[0] valid in the parser. A bar
// cannot be escaped.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t bar = line.find('|', start);
    fields.push_back(Trimmed(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

std::vector<std::wstring> Words(const std::string& text) {
  std::vector<std::wstring> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(FromUtf8(word));
  return words;
}

// Ids are checked as digits but stay text, so "05" is accepted here yet does not match "5" when
// the subtotal is checked.
bool IsColumnId(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool ParseSheetLayout(const std::string& text, SheetLayout& layout, std::wstring& error) {
  // Starting from a fresh layout keeps nothing of an earlier parse, since heads and columns are
  // appended.
  layout = SheetLayout();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Returns false so that a branch can report and leave in one statement. The number counts blank
  // and comment lines too, matching what an editor shows.
  auto fail = [&](const wchar_t* what) {
    error = FormatW(L"line %d: %ls", number, what);
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // A byte order mark left in place would become part of the first item's name and make it
    // unknown.
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    const std::string trimmed = Trimmed(line);
    // Only a "#" that begins the trimmed line makes a comment; further along it is ordinary text.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::vector<std::string> f = Fields(trimmed);
    const std::string& item = f[0];
    if (item == "title") {
      if (f.size() != 3) return fail(L"a title has a Japanese and an English text");
      layout.titleJapanese = FromUtf8(f[1]);
      layout.titleEnglish = FromUtf8(f[2]);
    } else if (item == "paper") {
      if (f.size() != 3 || (f[1] != "A3" && f[1] != "A4") || (f[2] != "landscape" && f[2] != "portrait"))
        return fail(L"the paper is A3 or A4, landscape or portrait");
      layout.a3 = f[1] == "A3";
      layout.landscape = f[2] == "landscape";
    } else if (item == "records") {
      if (f.size() != 2 || f[1].empty()) return fail(L"records names the record kind of the rows");
      layout.records = FromUtf8(f[1]);
    } else if (item == "head") {
      if (f.size() != 4 || !IsColumnId(f[3])) return fail(L"a head has two labels and a column number");
      // Heads and columns add up in file order, while a repeated title, paper, records or subtotal
      // line replaces the earlier one.
      layout.heads.push_back({FromUtf8(f[1]), FromUtf8(f[2]), FromUtf8(f[3])});
    } else if (item == "column") {
      if (f.size() != 7 || !IsColumnId(f[4])) return fail(L"a column has two headings, a unit, a column number, a format and a width");
      SheetColumn column;
      column.japanese = FromUtf8(f[1]);
      column.english = FromUtf8(f[2]);
      column.unit = FromUtf8(f[3]);
      column.column = FromUtf8(f[4]);
      if (f[5] == "text") {
        column.text = true;
      } else {
        // "a/b" gives span stem "a" and route stem "b", and "a" alone serves for both. "a/" and
        // "/b" are refused because one stem is empty.
        const size_t slash = f[5].find('/');
        column.spanStem = FromUtf8(f[5].substr(0, slash));
        column.routeStem = slash == std::string::npos ? column.spanStem : FromUtf8(f[5].substr(slash + 1));
        if (column.spanStem.empty() || column.routeStem.empty()) return fail(L"a number column names its digits");
      }
      try {
        size_t used = 0;
        column.width = std::stod(f[6], &used);
        // stod stops at the first character it can't use: "12cm" yields 12 with used 2 against a
        // size of 4, so it is refused. The negated range test also turns away NaN, and 200 itself
        // is too wide. The throw joins stod's own exceptions in one message.
        if (used != f[6].size() || !(column.width > 0 && column.width < 200)) throw std::invalid_argument("width");
      } catch (const std::exception&) {
        return fail(L"a column's width is a number of characters above 0");
      }
      layout.columns.push_back(std::move(column));
    } else if (item == "subtotal") {
      if (f.size() != 4) return fail(L"a subtotal has two labels and the columns it sums");
      layout.subtotal = true;
      layout.subtotalJapanese = FromUtf8(f[1]);
      layout.subtotalEnglish = FromUtf8(f[2]);
      layout.subtotalColumns = Words(f[3]);
      if (layout.subtotalColumns.empty()) return fail(L"a subtotal sums at least one column");
    } else {
      return fail(L"unknown item (title, paper, records, head, column or subtotal)");
    }
  }
  if (layout.columns.empty()) {
    error = L"the layout has no column";
    return false;
  }
  // Runs after the loop because a subtotal line may stand before the columns it names. With column
  // 3 as text and column 5 as a number, a subtotal of "3 5" fails at 3.
  for (const std::wstring& summed : layout.subtotalColumns) {
    bool known = false;
    for (const SheetColumn& column : layout.columns) known = known || (column.column == summed && !column.text);
    if (!known) {
      error = FormatW(L"the subtotal sums column %ls, which is no number column of the layout", summed.c_str());
      return false;
    }
  }
  return true;
}

bool ReadSheetLayout(const std::wstring& path, SheetLayout& layout, std::wstring& error) {
  std::string text;
  if (!ReadCheckedInput(PathFromText(path), InputNoun::Layout, text, error)) return false;
  return ParseSheetLayout(text, layout, error);
}

std::wstring LayoutOfForm(const std::wstring& form) {
  if (form.empty()) return {};
  const fs::path path = PathFromText(form);
  std::error_code ec;
  // A form that is itself a layout file is returned unchanged if it exists. The error_code
  // overload makes a file system error count as not found instead of throwing.
  if (path.extension() == fs::path(kLayoutExtension)) return fs::is_regular_file(path, ec) ? form : std::wstring();
  fs::path beside = path;
  // Only the extension changes, so the layout must share the form's folder and stem.
  beside.replace_extension(kLayoutExtension);
  return fs::is_regular_file(beside, ec) ? TextFromPath(beside) : std::wstring();
}

}  // namespace dw::sheetbook
