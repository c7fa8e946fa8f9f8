// The workbook of a flow report, quantity ledger or cover sheet, laid out from its flow-volume
// table.
#include "app/sheetbook/sheet_workbook.h"

#include <sys/statvfs.h>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <system_error>

#include "base/app/user_interface.h"
#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "base/files/private_folder.h"
#include "base/files/system_text.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace dw::sheetbook {

namespace fs = std::filesystem;
using platform::text::FromCp932;
using platform::text::ToUtf8;

namespace {

constexpr const wchar_t* kKindColumn = L"781";
constexpr const wchar_t* kPageKind = L"3";
constexpr const wchar_t* kUnitColumn = L"1036";  // page record: 1 span unit, 0 route unit
constexpr const wchar_t* kRouteColumn = L"1";
constexpr const wchar_t* kWebColumn = L"1006";  // page record: the web's name
constexpr uint8_t kPaperA3 = 8;
constexpr uint8_t kPaperA4 = 9;

// Splits one line into its fields: quoted fields may hold commas and doubled quotes. A field
// is a view of the line, or of its copy in `unescaped` when it held a doubled quote; a quote
// inside an unquoted field, or anything but a comma after a quoted one, is no field.
bool SplitLine(std::string_view line, std::vector<std::string_view>& fields, std::deque<std::string>& unescaped) {
  fields.clear();
  unescaped.clear();
  const size_t n = line.size();
  size_t i = 0;
  for (;;) {
    if (i < n && line[i] == '"') {
      const size_t start = ++i;
      bool doubled = false;
      for (;; ++i) {
        if (i >= n) return false;
        if (line[i] != '"') continue;
        if (i + 1 < n && line[i + 1] == '"') {
          doubled = true;
          ++i;
          continue;
        }
        break;
      }
      const std::string_view raw = line.substr(start, i - start);
      ++i;  // the closing quote
      if (doubled) {
        std::string& text = unescaped.emplace_back();
        for (size_t k = 0; k < raw.size(); ++k) {
          text += raw[k];
          if (raw[k] == '"') ++k;
        }
        fields.push_back(text);
      } else {
        fields.push_back(raw);
      }
      if (i < n && line[i] != ',') return false;
    } else {
      const size_t start = i;
      for (; i < n && line[i] != ','; ++i)
        if (line[i] == '"') return false;
      fields.push_back(line.substr(start, i - start));
    }
    if (i >= n) return true;
    ++i;  // the comma
  }
}

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The columns a reader keeps, looked up by a column's bytes: code page 932 leaves ASCII as it
// is, so an ASCII name is found without converting it.
class ColumnLookup {
 public:
  explicit ColumnLookup(const TableColumns* columns) : m_all(columns == nullptr), m_columns(columns) {
    if (columns == nullptr) return;
    for (const std::wstring& column : *columns) {
      bool ascii = true;
      for (const wchar_t c : column) ascii = ascii && static_cast<uint32_t>(c) < 0x80;
      if (ascii) m_ascii.emplace(column.begin(), column.end());
    }
  }
  // Whether the column is kept; its name when it is (or when every column is).
  bool Kept(std::string_view bytes, std::wstring& name) const {
    if (m_all) {
      name = FromCp932(bytes);
      return true;
    }
    if (IsAscii(bytes)) {
      if (m_ascii.find(bytes) == m_ascii.end()) return false;
      name.assign(bytes.begin(), bytes.end());
      return true;
    }
    name = FromCp932(bytes);
    return m_columns->count(name) != 0;
  }

 private:
  bool m_all;
  const TableColumns* m_columns;
  std::set<std::string, std::less<>> m_ascii;
};

constexpr std::string_view kScalarFlag = "UNICODESCALAR";

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// "\U+0041" per UTF-16 unit, "\U+01f600" for a character beyond the basic plane.
std::wstring FromScalarNotation(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 3, L"\\U+") == 0) {
      auto hex = [&](size_t at, size_t count, unsigned& value) {
        value = 0;
        if (at + count > text.size()) return false;
        for (size_t k = 0; k < count; ++k) {
          const int digit = HexValue(text[at + k]);
          if (digit < 0) return false;
          value = value * 16 + static_cast<unsigned>(digit);
        }
        return true;
      };
      unsigned value = 0;
      if (hex(i + 3, 6, value) && value > 0xFFFF && value <= 0x10FFFF) {
        out += static_cast<wchar_t>(value);
        i += 9;
        continue;
      }
      if (hex(i + 3, 4, value)) {
        out += static_cast<wchar_t>(value);
        i += 7;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

const std::wstring* Find(const TableRecord& record, const std::wstring& column) {
  const auto found = record.find(column);
  return found != record.end() ? &found->second : nullptr;
}

bool NumberOf(const std::wstring& text, double& value) {
  if (text.empty()) return false;
  const std::string narrow = ToUtf8(text);
  char* end = nullptr;
  value = std::strtod(narrow.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(value);
}

std::string NumberFormat(int digits) {
  if (digits <= 0) return "0";
  return "0." + std::string(static_cast<size_t>(std::min(digits, 12)), '0');
}

std::string Utf8(const std::wstring& text) { return ToUtf8(text); }

// The system's text for an errno value; the fallback for none.
std::wstring WorkbookReason(int code, const std::wstring& fallback) {
  const std::wstring text = code != 0 ? zun_errorcode_to_errormsg(static_cast<uint32_t>(code)) : std::wstring();
  return text.empty() ? fallback : text;
}

// No block left for this user in the folder's file system.
bool WorkbookFolderIsFull(const fs::path& folder) {
  struct statvfs info {};
  return ::statvfs(folder.empty() ? "." : folder.c_str(), &info) == 0 && info.f_bavail == 0;
}

}  // namespace

namespace {

// A page line or record of the table: of the page kind, or (the older layout's page line) of no
// kind with a value of the title block.
bool IsPageRecord(const TableRecord& record, const SheetLayout& layout) {
  const std::wstring* kind = Find(record, kKindColumn);
  if (kind != nullptr) return *kind == kPageKind;
  for (const SheetHead& head : layout.heads)
    if (Find(record, head.column) != nullptr) return true;
  return false;
}

// The heading over the rows of a web after the first in a report over several webs: the title
// block's label of the web's name ("Web" where the layout shows none) and the name.
std::string WebHeadingText(const TableRecord& page, const SheetLayout& layout, bool japanese) {
  std::wstring label = japanese ? L"処理区" : L"Web";
  for (const SheetHead& head : layout.heads)
    if (head.column == kWebColumn) label = japanese ? head.japanese : head.english;
  const std::wstring* name = Find(page, kWebColumn);
  return ToUtf8(label + (japanese ? L"：" : L": ") + (name != nullptr ? *name : std::wstring()));
}

using TableStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The records of an open table; `path` names it in messages.
bool VisitTableStream(const TableStream& in, const std::wstring& path, const TableColumns* columns,
                      const RecordVisitor& visit, std::wstring& error);

}  // namespace

bool VisitFlowTable(const std::wstring& path, const TableColumns* columns, const RecordVisitor& visit,
                    std::wstring& error) {
  // Only a regular file is read: a named pipe at the table's name is never waited on.
  std::wstring refused;
  const fs::path file = PathFromText(path);
  TableStream in(OpenCheckedStream(file, InputNoun::Csv, refused), &std::fclose);
  if (in == nullptr) {
    error = L"the table can't be read: " + refused;
    return false;
  }
  return VisitTableStream(in, path, columns, visit, error);
}

CWrittenTable::~CWrittenTable() {
  if (m_fd >= 0) ::close(m_fd);
}

bool VisitFlowTable(const CWrittenTable& table, const TableColumns* columns, const RecordVisitor& visit,
                    std::wstring& error) {
  // A descriptor of its own for each visit, from the first byte (the kept one stays for the next).
  int fd = table.Fd() >= 0 ? ::fcntl(table.Fd(), F_DUPFD_CLOEXEC, 0) : -1;
  const int reason = table.Fd() < 0 ? EBADF : errno;
  if (fd >= 0 && ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    fd = -1;
  }
  TableStream in(fd >= 0 ? ::fdopen(fd, "rb") : nullptr, &std::fclose);
  if (in == nullptr) {
    if (fd >= 0) ::close(fd);
    error = L"the table can't be read: " +
            InputOpenMessage(table.Name(), {-1, InputKind::Regular, fd >= 0 || reason == 0 ? EIO : reason}, InputNoun::Csv);
    return false;
  }
  return VisitTableStream(in, table.Name(), columns, visit, error);
}

bool CheckFlowTable(const CWrittenTable& table, std::wstring& error) {
  const TableColumns none;
  return VisitFlowTable(table, &none, [](const TableRecord&) { return true; }, error);
}

TableRecords FlowTableFile(std::shared_ptr<const CWrittenTable> table) {
  return [table](const TableColumns* columns, const RecordVisitor& visit, std::wstring& error) {
    return VisitFlowTable(*table, columns, visit, error);
  };
}

namespace {

bool VisitTableStream(const TableStream& in, const std::wstring& path, const TableColumns* columns,
                      const RecordVisitor& visit, std::wstring& error) {
  std::unique_ptr<char, void (*)(void*)> buffer(nullptr, &std::free);
  size_t capacity = 0;
  int number = 0;
  bool scalar = false;
  const ColumnLookup lookup(columns);
  std::vector<std::string_view> fields;
  std::deque<std::string> unescaped;
  TableRecord record;
  std::wstring column;
  for (;;) {
    char* data = buffer.release();
    errno = 0;
    const ssize_t length = ::getline(&data, &capacity, in.get());
    buffer.reset(data);
    if (length < 0) break;
    ++number;
    std::string_view line(data, static_cast<size_t>(length));
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (!SplitLine(line, fields, unescaped) || fields.size() % 2 != 0) {
      error = FormatW(L"line %d of the table is not a list of column and value pairs", number);
      return false;
    }
    record.clear();
    // The flag is read from the record's first UNICODESCALAR pair, kept or not.
    bool flagged = false;
    std::wstring flag;
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
      const bool isFlag = !flagged && fields[i] == kScalarFlag;
      const bool kept = lookup.Kept(fields[i], column);
      if (!isFlag && !kept) continue;
      if (kept && record.count(column) != 0) continue;  // a column named twice keeps its first value
      std::wstring value = FromCp932(fields[i + 1]);
      if (scalar) value = FromScalarNotation(value);
      if (isFlag) {
        flagged = true;
        flag = value;
      }
      if (kept) record.emplace(column, std::move(value));
    }
    if (flagged) scalar = flag == L"1";
    if (!visit(record)) return true;
  }
  if (std::ferror(in.get()) != 0) {
    const int reason = errno != 0 ? errno : EIO;
    error = L"the table can't be read: " + InputOpenMessage(path, {-1, InputKind::Regular, reason}, InputNoun::Csv);
    return false;
  }
  return true;
}

}  // namespace

bool CheckFlowTable(const std::wstring& path, std::wstring& error) {
  const TableColumns none;
  return VisitFlowTable(path, &none, [](const TableRecord&) { return true; }, error);
}

bool ReadFlowTable(const std::wstring& path, std::vector<TableRecord>& records, std::wstring& error) {
  records.clear();
  return VisitFlowTable(
      path, nullptr,
      [&records](const TableRecord& record) {
        records.push_back(record);
        return true;
      },
      error);
}

TableRecords FlowTableFile(const std::wstring& path) {
  return [path](const TableColumns* columns, const RecordVisitor& visit, std::wstring& error) {
    return VisitFlowTable(path, columns, visit, error);
  };
}

bool WriteSheetWorkbook(const SheetLayout& layout, const std::vector<TableRecord>& records, bool japanese,
                        const DigitsOf& digits, const std::wstring& path, std::wstring& error,
                        WorkbookSummary* summary) {
  const TableRecords held = [&records](const TableColumns*, const RecordVisitor& visit, std::wstring&) {
    for (const TableRecord& record : records)
      if (!visit(record)) break;
    return true;
  };
  return WriteSheetWorkbook(layout, held, japanese, digits, path, error, summary);
}

bool WriteSheetWorkbook(const SheetLayout& layout, const TableRecords& records, bool japanese, const DigitsOf& digits,
                        const std::wstring& path, std::wstring& error, WorkbookSummary* summary) {
  // The columns the workbook reads: the kind, the route, the unit, the title block's, the rows'.
  TableColumns wanted{kKindColumn, kRouteColumn, kUnitColumn, kWebColumn};
  for (const SheetHead& head : layout.heads) wanted.insert(head.column);
  for (const SheetColumn& column : layout.columns) wanted.insert(column.column);

  // The page record (the table's first of kind 3): the title block's values and the unit. The
  // older layout's page line names no kind: then the first record with a value of the title block.
  std::optional<TableRecord> page;
  std::optional<TableRecord> unkinded;
  const bool read = records(
      &wanted,
      [&](const TableRecord& record) {
        const std::wstring* kind = Find(record, kKindColumn);
        if (kind != nullptr && *kind == kPageKind) {
          page = record;
          return false;
        }
        if (!unkinded && kind == nullptr)
          for (const SheetHead& head : layout.heads)
            if (Find(record, head.column) != nullptr) {
              unkinded = record;
              break;
            }
        return true;
      },
      error);
  if (!read) return false;
  if (!page) page = std::move(unkinded);
  const std::wstring* unit = page ? Find(*page, kUnitColumn) : nullptr;
  const bool routeUnit = unit != nullptr && *unit == L"0";

  const fs::path target = PathFromText(path);
  // The library opens the name again when the book closes: a name in a folder of our own.
  CPrivateWorkFolder work(target);
  if (!work.IsMade()) {
    error = WorkbookReason(work.Error(), L"no file can be made in the workbook's folder");
    return false;
  }
  // Each row goes to the sheet's file when the next one starts (the sheet is written top to
  // bottom); that file is made in the work folder too, and removed at once.
  std::string folder = fs::path(work.FilePath()).parent_path().string();
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = folder.data();
  lxw_workbook* book = workbook_new_opt(work.FilePath().c_str(), &options);
  if (book == nullptr) {
    error = L"the workbook can't be started";
    return false;
  }
  auto say = [japanese](const std::wstring& ja, const std::wstring& en) { return Utf8(japanese ? ja : en); };
  const std::string title = say(layout.titleJapanese, layout.titleEnglish);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);

  // ---- formats ----
  lxw_format* titleFormat = workbook_add_format(book);
  format_set_bold(titleFormat);
  format_set_font_size(titleFormat, 16);
  format_set_align(titleFormat, LXW_ALIGN_CENTER);
  format_set_align(titleFormat, LXW_ALIGN_VERTICAL_CENTER);
  lxw_format* labelFormat = workbook_add_format(book);
  format_set_bold(labelFormat);
  lxw_format* headingFormat = workbook_add_format(book);
  format_set_bold(headingFormat);
  format_set_text_wrap(headingFormat);
  format_set_align(headingFormat, LXW_ALIGN_CENTER);
  format_set_align(headingFormat, LXW_ALIGN_VERTICAL_CENTER);
  format_set_border(headingFormat, LXW_BORDER_THIN);
  format_set_bg_color(headingFormat, 0xE8E8E8);
  lxw_format* unitFormat = workbook_add_format(book);
  format_set_align(unitFormat, LXW_ALIGN_CENTER);
  format_set_border(unitFormat, LXW_BORDER_THIN);
  format_set_bg_color(unitFormat, 0xE8E8E8);
  lxw_format* textFormat = workbook_add_format(book);
  format_set_border(textFormat, LXW_BORDER_THIN);
  std::map<int, lxw_format*> numberFormats;
  std::map<int, lxw_format*> totalFormats;
  auto numberFormat = [&](int count, bool total) {
    auto& cache = total ? totalFormats : numberFormats;
    auto found = cache.find(count);
    if (found != cache.end()) return found->second;
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, NumberFormat(count).c_str());
    format_set_border(format, LXW_BORDER_THIN);
    if (total) {
      format_set_bold(format);
      format_set_top(format, LXW_BORDER_DOUBLE);
    }
    return cache.emplace(count, format).first->second;
  };
  lxw_format* totalLabelFormat = workbook_add_format(book);
  format_set_bold(totalLabelFormat);
  format_set_border(totalLabelFormat, LXW_BORDER_THIN);
  format_set_top(totalLabelFormat, LXW_BORDER_DOUBLE);

  const auto lastColumn = static_cast<lxw_col_t>(layout.columns.size() - 1);
  // ---- title block ----
  lxw_row_t row = 0;
  if (lastColumn > 0)
    worksheet_merge_range(sheet, row, 0, row, lastColumn, title.c_str(), titleFormat);
  else
    worksheet_write_string(sheet, row, 0, title.c_str(), titleFormat);
  worksheet_set_row(sheet, row, 28, nullptr);
  row += 2;
  for (const SheetHead& head : layout.heads) {
    worksheet_write_string(sheet, row, 0, say(head.japanese, head.english).c_str(), labelFormat);
    const std::wstring* value = page ? Find(*page, head.column) : nullptr;
    const std::string text = value != nullptr ? Utf8(*value) : std::string();
    const lxw_col_t last = std::min<lxw_col_t>(lastColumn, 5);
    if (last > 1)
      worksheet_merge_range(sheet, row, 1, row, last, text.c_str(), nullptr);
    else
      worksheet_write_string(sheet, row, 1, text.c_str(), nullptr);
    ++row;
  }
  if (!layout.heads.empty()) ++row;

  // ---- headings: names, then units; both repeated on every page ----
  const lxw_row_t headingRow = row;
  for (size_t c = 0; c < layout.columns.size(); ++c) {
    const SheetColumn& column = layout.columns[c];
    const auto at = static_cast<lxw_col_t>(c);
    worksheet_write_string(sheet, headingRow, at, say(column.japanese, column.english).c_str(), headingFormat);
    worksheet_set_column(sheet, at, at, column.width, nullptr);
  }
  worksheet_set_row(sheet, headingRow, 32, nullptr);
  for (size_t c = 0; c < layout.columns.size(); ++c) {
    const SheetColumn& column = layout.columns[c];
    std::string unitText;
    if (!column.unit.empty()) {
      unitText = Utf8(column.unit);
      unitText.insert(unitText.begin(), '(');
      unitText.push_back(')');
    }
    worksheet_write_string(sheet, headingRow + 1, static_cast<lxw_col_t>(c), unitText.c_str(), unitFormat);
  }
  row = headingRow + 2;

  // ---- rows, with each route's subtotal after its rows (span unit) ----
  std::vector<int> columnDigits;
  for (const SheetColumn& column : layout.columns)
    columnDigits.push_back(column.text ? 0 : digits(routeUnit ? column.routeStem : column.spanStem));
  const bool subtotals = layout.subtotal && !routeUnit;
  std::map<std::wstring, double> sums;
  std::wstring currentRoute;
  bool open = false;
  int written = 0;
  int totals = 0;
  auto closeRoute = [&]() {
    if (!subtotals || !open) return;
    worksheet_write_string(sheet, row, 0,
                           (say(layout.subtotalJapanese, layout.subtotalEnglish) + " " + Utf8(currentRoute)).c_str(),
                           totalLabelFormat);
    for (size_t c = 1; c < layout.columns.size(); ++c) {
      const SheetColumn& column = layout.columns[c];
      const auto at = static_cast<lxw_col_t>(c);
      bool summed = false;
      for (const std::wstring& name : layout.subtotalColumns) summed = summed || name == column.column;
      // The sum of the printed values, rounded to the printed digits.
      if (summed && !column.text) {
        const double scale = std::pow(10.0, columnDigits[c]);
        worksheet_write_number(sheet, row, at, std::round(sums[column.column] * scale) / scale,
                               numberFormat(columnDigits[c], true));
      } else {
        worksheet_write_blank(sheet, row, at, totalLabelFormat);
      }
    }
    ++row;
    ++totals;
    sums.clear();
    open = false;
  };
  // A report over several webs has a page before each web's rows after the first's: each such
  // web's rows stand under a heading of its name, the route before it closed.
  int pagesMet = 0;
  auto writeRecord = [&](const TableRecord& record) {
    if (IsPageRecord(record, layout)) {
      if (pagesMet++ == 0) return true;
      closeRoute();
      const std::string heading = WebHeadingText(record, layout, japanese);
      if (lastColumn > 0)
        worksheet_merge_range(sheet, row, 0, row, lastColumn, heading.c_str(), labelFormat);
      else
        worksheet_write_string(sheet, row, 0, heading.c_str(), labelFormat);
      ++row;
      return true;
    }
    const std::wstring* kind = Find(record, kKindColumn);
    if (kind == nullptr || *kind != layout.records) return true;
    const std::wstring* route = Find(record, kRouteColumn);
    if (route != nullptr && !route->empty() && *route != L"-" && (!open || *route != currentRoute)) {
      closeRoute();
      currentRoute = *route;
      open = true;
    }
    open = true;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
      const SheetColumn& column = layout.columns[c];
      const auto at = static_cast<lxw_col_t>(c);
      const std::wstring* value = Find(record, column.column);
      double number = 0;
      if (value == nullptr || value->empty()) {
        worksheet_write_blank(sheet, row, at, column.text ? textFormat : numberFormat(columnDigits[c], false));
      } else if (!column.text && NumberOf(*value, number)) {
        worksheet_write_number(sheet, row, at, number, numberFormat(columnDigits[c], false));
        sums[column.column] += number;
      } else {
        worksheet_write_string(sheet, row, at, Utf8(*value).c_str(), textFormat);
      }
    }
    ++row;
    ++written;
    return true;
  };
  if (!records(&wanted, writeRecord, error)) {
    workbook_close(book);
    return false;
  }
  closeRoute();

  // ---- page set-up ----
  worksheet_set_paper(sheet, layout.a3 ? kPaperA3 : kPaperA4);
  if (layout.landscape)
    worksheet_set_landscape(sheet);
  else
    worksheet_set_portrait(sheet);
  worksheet_fit_to_pages(sheet, 1, 0);
  worksheet_repeat_rows(sheet, headingRow, headingRow + 1);
  worksheet_set_margins(sheet, 0.4, 0.4, 0.6, 0.6);
  const std::string footer = "&C&P / &N";
  worksheet_set_footer(sheet, footer.c_str());
  worksheet_set_header(sheet, ("&L" + title).c_str());
  worksheet_print_area(sheet, 0, 0, row > 0 ? row - 1 : 0, lastColumn);
  lxw_doc_properties properties = {};
  std::string titleText = title;
  properties.title = titleText.data();
  workbook_set_properties(book, &properties);

  // The close packs the sheet's rows into the workbook: a city's report takes a third of a
  // second and more, which the windows spend answering. The book is this function's alone.
  lxw_error closed = LXW_NO_ERROR;
  int closeErrno = 0;
  GetUserInterface().RunBesideWindows([&] {
    errno = 0;
    closed = workbook_close(book);
    closeErrno = errno;
  });
  if (closed != LXW_NO_ERROR) {
    // The library's own words ("Zip generic error") say little; the system's reason, when a
    // call failed with one or the disk is full, says what to do.
    const int reason = closeErrno != 0 ? closeErrno : WorkbookFolderIsFull(target.parent_path()) ? ENOSPC : 0;
    error = WorkbookReason(reason, platform::text::FromUtf8(lxw_strerror(closed)));
    return false;
  }
  if (!work.MoveTo(target)) {
    error = WorkbookReason(work.Error(), L"the workbook can't be put in place");
    return false;
  }
  if (summary != nullptr) *summary = {written, totals};
  return true;
}

}  // namespace dw::sheetbook
