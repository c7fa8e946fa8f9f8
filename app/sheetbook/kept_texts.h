#pragma once
// The texts a flow-volume table could not hold whole. A table in code page 932 has "?" where a
// text held a character the code page lacks; its writer keeps those texts, and the workbook laid
// out from the table takes them in place of what the table holds, so that a workbook (UTF-8)
// keeps every character of the project whatever the table's encoding.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/sheetbook/sheet_workbook.h"

namespace dw::sheetbook {

// A whole text by its record's place among the records a visit of the table meets (from 0) and
// its column id text.
struct KeptText {
  std::size_t record = 0;
  std::wstring column;
  std::wstring text;
};

// The records with the kept texts put in place of the table's values; the texts in record order.
// A record a visit meets with a column it was not asked for keeps that column left out. With no
// texts the records are the table's own.
TableRecords WithKeptTexts(TableRecords records, std::vector<KeptText> texts);

}  // namespace dw::sheetbook
