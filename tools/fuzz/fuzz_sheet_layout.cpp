// The workbook layouts (".dwsheet") and the flow-volume tables laid out by them, over any bytes:
// the first byte chooses the reader, the rest is the file. Whatever it says, the reading ends; a
// layout read as sound has a column, and a refusal says why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sheetbook/sheet_layout.h"
#include "app/sheetbook/sheet_workbook.h"
#include "base/files/path_text.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  std::wstring error;
  if (data[0] % 2 == 0) {
    dw::sheetbook::SheetLayout layout;
    const bool read = dw::sheetbook::ParseSheetLayout(std::string(reinterpret_cast<const char*>(data + 1), size - 1), layout, error);
    if (read && layout.columns.empty()) {
      std::fprintf(stderr, "a layout without a column was read as sound\n");
      std::abort();
    }
    if (!read && error.empty()) {
      std::fprintf(stderr, "a layout was refused without a word\n");
      std::abort();
    }
    return 0;
  }
  const dw::fuzz::CPlacedInput placedInput("table.csv", data + 1, size - 1, placed);
  const auto file = placedInput.Path();
  std::vector<dw::sheetbook::TableRecord> records;
  if (!dw::sheetbook::ReadFlowTable(dw::TextFromPath(file), records, error) && error.empty()) {
    std::fprintf(stderr, "a flow table was refused without a word\n");
    std::abort();
  }
  return 0;
}
