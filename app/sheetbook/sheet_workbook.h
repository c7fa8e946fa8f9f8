#pragma once
// The workbook of a flow report, quantity ledger or cover sheet, laid out by its layout from the
// flow-volume table that was written beside it: the title block from the table's page record,
// the headings (with units) in the program's language, one row per row record of the table in
// the table's order, each route's subtotal, and the page set-up (paper, orientation, one page
// wide, the heading rows on every page, page numbers in the footer).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/sheetbook/sheet_layout.h"

namespace dw::sheetbook {

// One record of the table: column id text to value. Column "781" names the record's kind.
using TableRecord = std::map<std::wstring, std::wstring>;

// Reads a flow-volume table (code page 932; with the head's UNICODESCALAR flag set, texts in
// "\U+xxxx" notation are read back into their characters). False with error when the file
// can't be read or a line is not a list of column-value pairs.
bool ReadFlowTable(const std::wstring& path, std::vector<TableRecord>& records, std::wstring& error);

// The digits of a digit stem ("spanlen" for "sfspanlenfig").
using DigitsOf = std::function<int(const std::wstring& stem)>;

struct WorkbookSummary {
  int rows = 0;       // the rows of records written
  int subtotals = 0;  // the subtotal rows written
};

// Writes the workbook (".xlsx") through a fresh file of its folder renamed over it, so a failed
// run leaves an earlier workbook as it was. False with error when it can't be written.
bool WriteSheetWorkbook(const SheetLayout& layout, const std::vector<TableRecord>& records, bool japanese,
                        const DigitsOf& digits, const std::wstring& path, std::wstring& error,
                        WorkbookSummary* summary = nullptr);

}  // namespace dw::sheetbook
