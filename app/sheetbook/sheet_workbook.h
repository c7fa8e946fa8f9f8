#pragma once
// The workbook of a flow report, quantity ledger or cover sheet, laid out by its layout from the
// flow-volume table that was written beside it: the title block from the table's page record,
// the headings (with units) in the program's language, one row per row record of the table in
// the table's order, each route's subtotal, and the page set-up (paper, orientation, one page
// wide, the heading rows on every page, page numbers in the footer).
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sheetbook/sheet_layout.h"

namespace dw::sheetbook {

// One record of the table: column id text to value. Column "781" names the record's kind.
using TableRecord = std::map<std::wstring, std::wstring>;

// The columns a reader keeps of each record; null for every column.
using TableColumns = std::set<std::wstring>;

// Called with each record in the table's order; false stops the reading (no failure).
using RecordVisitor = std::function<bool(const TableRecord& record)>;

// Reads a flow-volume table (code page 932; with the head's UNICODESCALAR flag set, texts in
// "\U+xxxx" notation are read back into their characters) one line at a time, handing each
// record to visit with the columns asked for: the table is never held whole. False with error
// when the file can't be read or a line is not a list of column-value pairs (the records before
// that line have been visited).
bool VisitFlowTable(const std::wstring& path, const TableColumns* columns, const RecordVisitor& visit,
                    std::wstring& error);

// Every line of the table read as VisitFlowTable reads it, nothing kept: the same error.
bool CheckFlowTable(const std::wstring& path, std::wstring& error);

// The whole table in memory, as VisitFlowTable reads it.
bool ReadFlowTable(const std::wstring& path, std::vector<TableRecord>& records, std::wstring& error);

// The records of a table for the workbook writer, visited from the first as often as it asks,
// with at least the columns asked for.
using TableRecords =
    std::function<bool(const TableColumns* columns, const RecordVisitor& visit, std::wstring& error)>;

// The table's file, read again at each visit.
TableRecords FlowTableFile(const std::wstring& path);

// A table this program wrote, read back through the descriptor its writer kept (never by its
// name again, where someone may have put another file or a link since the rename); the name
// only names it in messages. Owns the descriptor (-1: the writer could keep none).
class CWrittenTable {
 public:
  CWrittenTable(int fd, std::wstring name) : m_fd(fd), m_name(std::move(name)) {}
  ~CWrittenTable();
  CWrittenTable(const CWrittenTable&) = delete;
  CWrittenTable& operator=(const CWrittenTable&) = delete;
  int Fd() const { return m_fd; }
  const std::wstring& Name() const { return m_name; }

 private:
  int m_fd;
  std::wstring m_name;
};

// VisitFlowTable over the written table, from its first byte at each visit.
bool VisitFlowTable(const CWrittenTable& table, const TableColumns* columns, const RecordVisitor& visit,
                    std::wstring& error);
// CheckFlowTable and FlowTableFile of the written table.
bool CheckFlowTable(const CWrittenTable& table, std::wstring& error);
TableRecords FlowTableFile(std::shared_ptr<const CWrittenTable> table);

// The digits of a digit stem ("spanlen" for "sfspanlenfig").
using DigitsOf = std::function<int(const std::wstring& stem)>;

struct WorkbookSummary {
  int rows = 0;       // the rows of records written
  int subtotals = 0;  // the subtotal rows written
};

// Writes the workbook (".xlsx") through a fresh file of its folder renamed over it, so a failed
// run leaves an earlier workbook as it was. The table is visited twice (its page record, then its
// rows) and the sheet is written row by row as the records come, so what is held at once is one
// record and one row, whatever the table's length. False with error when the table can't be
// read or the workbook can't be written.
bool WriteSheetWorkbook(const SheetLayout& layout, const TableRecords& records, bool japanese, const DigitsOf& digits,
                        const std::wstring& path, std::wstring& error, WorkbookSummary* summary = nullptr);
bool WriteSheetWorkbook(const SheetLayout& layout, const std::vector<TableRecord>& records, bool japanese,
                        const DigitsOf& digits, const std::wstring& path, std::wstring& error,
                        WorkbookSummary* summary = nullptr);

}  // namespace dw::sheetbook
