// The texts a code-page flow-volume table could not hold, taken into the workbook in place of the
// table's.
#include "app/sheetbook/kept_texts.h"

#include <utility>

namespace dw::sheetbook {

TableRecords WithKeptTexts(TableRecords records, std::vector<KeptText> texts) {
  if (texts.empty()) return records;
  auto kept = std::make_shared<const std::vector<KeptText>>(std::move(texts));
  return [records = std::move(records), kept](const TableColumns* columns, const RecordVisitor& visit,
                                              std::wstring& error) {
    // Each visit walks the kept texts alongside the records: linear in both.
    std::size_t ordinal = 0;
    std::size_t next = 0;
    TableRecord changed;
    return records(
        columns,
        [&](const TableRecord& record) {
          const std::size_t at = ordinal++;
          while (next < kept->size() && (*kept)[next].record < at) ++next;
          if (next >= kept->size() || (*kept)[next].record != at) return visit(record);
          changed = record;
          for (; next < kept->size() && (*kept)[next].record == at; ++next) {
            const auto field = changed.find((*kept)[next].column);
            if (field != changed.end()) field->second = (*kept)[next].text;
          }
          return visit(changed);
        },
        error);
  };
}

}  // namespace dw::sheetbook
