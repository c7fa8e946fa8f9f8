// The editing grid's typed clipboard without a window: the blocks a copy puts and a paste reads.
#include "layouter/model/grid_clipboard.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <limits>

#include "base/text/number_text.h"

namespace dw::layouter {

namespace {

std::u16string ClipToUtf16(const std::wstring& text) {
  std::u16string units;
  for (wchar_t ch : text) {
    const auto code = static_cast<uint32_t>(ch);
    if (code >= 0x10000 && code <= 0x10FFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

std::wstring ClipFromUtf16(const std::u16string& units) {
  std::wstring text;
  for (size_t i = 0; i < units.size(); ++i) {
    const uint32_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else {
      text.push_back(static_cast<wchar_t>(unit));
    }
  }
  return text;
}

std::wstring ClipRealText(double value, int32_t decimals) {
  wchar_t buffer[64] = {};
  std::swprintf(buffer, 64, L"%.*f", decimals > 0 ? decimals : 0, value);
  return buffer;
}

int32_t ClipTruncate(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The item of the list whose text is text, as a pasted drop-list value.
std::optional<GridPastedCellValue> ClipChoice(const GridPasteTarget& target, const std::wstring& text) {
  const int32_t index = FindDropListIndex(target.items, text);
  if (index < 0 || text == target.text) return std::nullopt;
  return GridPastedCellValue{std::to_wstring(index), index, 0.0};
}

}  // namespace

std::string EncodeClipString(const std::wstring& text) {
  const std::u16string units = ClipToUtf16(text);
  const size_t size = std::max(4 * units.size() + 1, 2 * units.size() + 2);
  std::string bytes(size, '\0');
  for (size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(units[i] >> 8);
  }
  return bytes;
}

std::wstring DecodeClipString(const std::string& bytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (unit == 0) break;
    units.push_back(unit);
  }
  return ClipFromUtf16(units);
}

std::string EncodeClipInt32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

std::string EncodeClipDouble(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

bool DecodeClipInt32(const std::string& bytes, int32_t& value) {
  if (bytes.size() < 4) return false;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  value = static_cast<int32_t>(bits);
  return true;
}

bool DecodeClipDouble(const std::string& bytes, double& value) {
  if (bytes.size() < 8) return false;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

GridClipContent BuildCellClipboard(const GridCopiedCell& cell) {
  GridClipContent content;
  switch (GetGridValueKind(cell.info)) {
    case GRID_VALUE_WHOLE: {
      int32_t value = 0;
      if (!zun_get_int(cell.text.c_str(), value, true)) return content;
      content.blocks[kClipInteger] = EncodeClipInt32(value);
      break;
    }
    case GRID_VALUE_REAL: {
      double value = 0.0;
      if (!zun_get_double(cell.text.c_str(), cell.info.decimals, value, true, nullptr)) return content;
      content.blocks[kClipDouble] = EncodeClipDouble(value);
      break;
    }
    case GRID_VALUE_CHOICE:
      if (!cell.choice) return content;
      content.blocks[kClipCombo] = EncodeClipInt32(*cell.choice);
      break;
    case GRID_VALUE_CHECK:
      content.blocks[kClipCheckbox] =
          EncodeClipInt32(static_cast<int32_t>(std::wcstol(cell.text.c_str(), nullptr, 10)));
      break;
    case GRID_VALUE_TEXT:
      if (cell.text.empty()) return content;
      break;
  }
  if (!cell.text.empty()) content.blocks[kClipString] = EncodeClipString(cell.text);
  content.text = cell.selectionText;
  return content;
}

GridClipContent BuildRowsClipboard(const std::vector<int32_t>& objectIds, const std::wstring& selectionText) {
  GridClipContent content;
  std::string block = EncodeClipInt32(static_cast<int32_t>(objectIds.size() + 1));
  for (int32_t id : objectIds) block += EncodeClipInt32(id);
  content.blocks[kClipRows] = block;
  content.text = selectionText;
  return content;
}

bool ReadPastedValue(const GridClipBlockReader& block, const GridClipTextReader& text, GridPastedValue& value) {
  struct TypedFormat {
    const char* name;
    GridValueKind kind;
  };
  static constexpr TypedFormat kTyped[] = {{kClipInteger, GRID_VALUE_WHOLE},
                                           {kClipDouble, GRID_VALUE_REAL},
                                           {kClipCombo, GRID_VALUE_CHOICE},
                                           {kClipCheckbox, GRID_VALUE_CHECK}};
  value = GridPastedValue{};
  std::string bytes;
  for (const TypedFormat& format : kTyped) {
    bytes.clear();
    if (!block(format.name, bytes)) continue;
    const bool read = format.kind == GRID_VALUE_REAL ? DecodeClipDouble(bytes, value.real)
                                                     : DecodeClipInt32(bytes, value.number);
    if (!read) continue;
    value.kind = format.kind;
    bytes.clear();
    if (block(kClipString, bytes)) value.string = DecodeClipString(bytes);
    text(value.text);
    return true;
  }
  const bool hasText = text(value.text);
  bytes.clear();
  const bool hasString = block(kClipString, bytes);
  if (hasString) value.string = DecodeClipString(bytes);
  value.kind = GRID_VALUE_TEXT;
  return hasText || hasString;
}

std::optional<GridPastedCellValue> ConvertPastedValue(const GridPastedValue& value, const GridPasteTarget& target) {
  switch (GetGridValueKind(target.info)) {
    case GRID_VALUE_WHOLE: {
      int32_t number = 0;
      if (value.kind == GRID_VALUE_WHOLE) {
        number = value.number;
      } else if (value.kind == GRID_VALUE_REAL) {
        number = ClipTruncate(value.real);
      } else if (value.kind == GRID_VALUE_TEXT) {
        if (!zun_get_int(value.string.c_str(), number, true)) return std::nullopt;
      } else {
        return std::nullopt;
      }
      if ((value.kind == GRID_VALUE_WHOLE || value.kind == GRID_VALUE_REAL) && number == target.number)
        return std::nullopt;
      return GridPastedCellValue{std::to_wstring(number), number, static_cast<double>(number)};
    }
    case GRID_VALUE_REAL: {
      double real = 0.0;
      if (value.kind == GRID_VALUE_WHOLE) {
        real = value.number;
      } else if (value.kind == GRID_VALUE_REAL) {
        real = value.real;
      } else if (value.kind == GRID_VALUE_TEXT) {
        if (!zun_strtod(value.string.c_str(), real) || !std::isfinite(real)) return std::nullopt;
      } else {
        return std::nullopt;
      }
      return GridPastedCellValue{ClipRealText(real, target.info.decimals), ClipTruncate(real), real};
    }
    case GRID_VALUE_TEXT:
      if (value.kind == GRID_VALUE_CHECK || value.string == target.text) return std::nullopt;
      return GridPastedCellValue{value.string, 0, 0.0};
    case GRID_VALUE_CHOICE:
      if (value.kind == GRID_VALUE_WHOLE) return ClipChoice(target, std::to_wstring(value.number));
      if (value.kind == GRID_VALUE_TEXT || value.kind == GRID_VALUE_CHOICE) return ClipChoice(target, value.string);
      return std::nullopt;
    case GRID_VALUE_CHECK:
      if (value.kind != GRID_VALUE_CHECK) return std::nullopt;
      return GridPastedCellValue{std::to_wstring(value.number), value.number, 0.0};
  }
  return std::nullopt;
}

std::vector<std::wstring> SplitPastedLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(L'\n', start);
    std::wstring line = text.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (at == std::wstring::npos) {
      if (!line.empty() || lines.empty()) lines.push_back(line);
      break;
    }
    lines.push_back(line);
    start = at + 1;
  }
  return lines;
}

bool IsBlockPaste(const std::vector<std::wstring>& lines) {
  return lines.size() > 1 || (lines.size() == 1 && lines[0].find(L'\t') != std::wstring::npos);
}

std::wstring TrimGridText(const std::wstring& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && std::iswspace(static_cast<wint_t>(text[first]))) ++first;
  while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

std::vector<GridPasteCell> PlanPasteBlock(const std::vector<std::wstring>& lines, int32_t startCol,
                                          int32_t startRow, int32_t colCount, int32_t rowCount) {
  std::vector<GridPasteCell> cells;
  if (startCol < 0 || startRow < 0) return cells;
  for (size_t i = 0; i < lines.size() && startRow + static_cast<int64_t>(i) < rowCount; ++i) {
    const std::wstring& line = lines[i];
    size_t begin = 0;
    for (int32_t col = startCol; col < colCount; ++col) {
      const size_t tab = line.find(L'\t', begin);
      cells.push_back({col, startRow + static_cast<int32_t>(i),
                       TrimGridText(line.substr(begin, tab == std::wstring::npos ? std::wstring::npos : tab - begin))});
      if (tab == std::wstring::npos) break;
      begin = tab + 1;
    }
  }
  return cells;
}

}  // namespace dw::layouter
