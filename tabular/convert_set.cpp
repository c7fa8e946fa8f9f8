/*
 * Reads a numbered section of the parameter file into a conversion set and takes the lines of a
 * conversion file apart by it. ReadConvertSet fetches the plain keys and passes the code and
 * column lists to their parsers, which share one comma splitter with the list helpers and the CSV
 * fields. CLineReader then hands out raw lines, and GetLineField cuts and decodes a single field
 * using a block of the set, so the set must be read first. Lines stay bytes until a field is cut,
 * because column widths count bytes.
 */
#include "tabular/convert_set.h"

#include <cwctype>

#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tabular/tabular_module.h"

namespace dw::tabular {
namespace {

namespace ini = dw::platform::ini;

// Only the first 15 characters of a list item count.
constexpr std::size_t kItemChars = 15;
// A CSV field hands out at most 127 characters.
constexpr std::size_t kCsvFieldChars = 127;
// Widths and decimals above this are refused.
constexpr int32_t kMaxDigits = 128;

// Splits a comma list at unescaped commas; backslash-comma becomes a comma inside an item.
template <typename Char, typename Visit>
void SplitList(std::basic_string_view<Char> text, bool cp932, Visit visit) {
  std::basic_string<Char> item;
  int32_t index = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Char c = text[i];
    // This test has to come before the escape and comma tests, so that a double-byte character is
    // copied whole. A lead byte at the very end has no partner and is treated as a single
    // character.
    if (cp932 && dw::platform::text::IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
      item += c;
      item += text[++i];  // a trail byte may be 0x5C: it is never an escape
      continue;
    }
    if (c == Char('\\') && i + 1 < text.size() && text[i + 1] == Char(',')) {
      item += Char(',');
      ++i;
      continue;
    }
    if (c == Char(',')) {
      if (!visit(index++, item)) return;
      item.clear();
      continue;
    }
    item += c;
  }
  // Unless the visitor stopped earlier, the rest is visited even when empty: "a," gives "a" and
  // "", and an empty text gives one empty item. Callers for which an empty text means no items
  // test for it beforehand.
  visit(index, item);
}

std::wstring Trim(std::wstring_view text) {
  // A full-width space is not among these blanks and stays in the text.
  const wchar_t* blanks = L" \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring_view::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return std::wstring(text.substr(first, last - first + 1));
}

std::wstring SectionName(uint32_t number) { return dw::FormatW(L"C%u", number & 0xFFFFu); }

int32_t ReadIntKey(const std::wstring& section, const wchar_t* key, int32_t fallback, const std::wstring& path) {
  return ini::GetPrivateProfileInt(section, key, fallback, path);
}

// The value of a key, and whether it is present at all.
bool ReadTextKey(const std::wstring& section, const wchar_t* key, const std::wstring& path, std::wstring& value) {
  // A sentinel no one writes tells "missing" from "present and empty".
  static const std::wstring kMissing = L"\x01missing\x01";
  value = ini::GetPrivateProfileString(section, key, kMissing, path);
  if (value == kMissing) {
    value.clear();
    return false;
  }
  return true;
}

template <std::size_t N>
void ReadBlock(const std::wstring& section, const wchar_t* fieldsKey, const wchar_t* colsKey, const std::wstring& path,
               stFIELDBLOCKN<N>& block, bool& ok) {
  std::wstring text;
  int32_t codeCount = 0;
  const bool hasFields = ReadTextKey(section, fieldsKey, path, text);
  if (hasFields) ParseCodeList(text, N, block.codes.data(), codeCount, 0);
  int32_t colCount = 0;
  block.hasCols = ReadTextKey(section, colsKey, path, text);
  if (block.hasCols && ParseColumnList(text, N, block.cols.data(), colCount) == 0) ok = false;
  // With a column key present the column count decides: five codes with three columns give three
  // fields, and three codes with five columns give five, the last two with code 0. With neither
  // key the count keeps the 0 set by ReadConvertSet.
  if (hasFields || block.hasCols) block.count = block.hasCols ? colCount : codeCount;
}

template <std::size_t N>
void ReadIntList(const std::wstring& section, const wchar_t* key, const std::wstring& path, std::array<int32_t, N>& values,
                 int32_t fill, int32_t firstDefault, int32_t step) {
  std::wstring text;
  int32_t count = 0;
  // A missing key and a short list differ: without RType the values are 0 to 9, while "5,6" gives
  // 5, 6 and then the fill value for the rest.
  if (ReadTextKey(section, key, path, text)) {
    ParseCodeList(text, N, values.data(), count, fill);
  } else {
    for (std::size_t i = 0; i < N; ++i) values[i] = firstDefault + static_cast<int32_t>(i) * step;
  }
}

}  // namespace

int32_t stFIELDBLOCK::IndexOf(int32_t code) const {
  for (int32_t i = 0; i < count; ++i)
    if (codes[i] == code) return i;
  return -1;
}

int32_t stCONVERTSET::KindOf(int32_t recordType) const {
  for (int32_t k = 0; k < static_cast<int32_t>(rtype.size()); ++k)
    if (rtype[static_cast<std::size_t>(k)] == recordType) return k;
  // A caller cannot tell an unknown type from a span record by the result.
  return kSpanRecord;
}

int32_t WtoiLike(std::wstring_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  int64_t n = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    n = n * 10 + (text[i] - L'0');
    // Holding n one above INT32_MAX keeps the next multiplication within 64 bits however many
    // digits follow, and still lets "-2147483648" come out exactly. Longer numbers end at the
    // nearer limit.
    if (n > INT32_MAX) n = int64_t{INT32_MAX} + 1;
  }
  n = negative ? -n : n;
  if (n > INT32_MAX) n = INT32_MAX;
  if (n < INT32_MIN) n = INT32_MIN;
  return static_cast<int32_t>(n);
}

bool GetListItem(std::wstring_view text, int32_t index, std::wstring& item, std::size_t size) {
  item.clear();
  bool found = false;
  SplitList<wchar_t>(text, false, [&](int32_t i, const std::wstring& current) {
    if (i != index) return true;
    // size counts a terminator, as for a C buffer: 16 leaves up to 15 characters. With 0 the item
    // is empty but still counts as found.
    item = current.substr(0, size > 0 ? size - 1 : 0);
    found = true;
    return false;
  });
  return found;
}

int32_t CountListItems(std::wstring_view text) {
  if (text.empty()) return 0;
  int32_t count = 0;
  SplitList<wchar_t>(text, false, [&](int32_t, const std::wstring&) {
    ++count;
    return true;
  });
  return count;
}

int32_t ParseCodeList(std::wstring_view text, std::size_t capacity, int32_t* codes, int32_t& count, int32_t fill) {
  count = 0;
  if (!text.empty()) {
    SplitList<wchar_t>(text, false, [&](int32_t i, const std::wstring& item) {
      if (static_cast<std::size_t>(i) >= capacity) return false;
      // An empty item reads as 0 and keeps its place, so "1,,3" gives three codes and later codes
      // stay aligned with their columns.
      codes[i] = WtoiLike(std::wstring_view(item).substr(0, kItemChars));
      count = i + 1;
      return true;
    });
  }
  for (std::size_t i = static_cast<std::size_t>(count); i < capacity; ++i) codes[i] = fill;
  return 1;
}

int32_t ParseColumnList(std::wstring_view text, std::size_t capacity, stCOLSPEC* cols, int32_t& count) {
  count = 0;
  bool ok = true;
  if (!text.empty()) {
    SplitList<wchar_t>(text, false, [&](int32_t i, const std::wstring& item) {
      if (static_cast<std::size_t>(i) >= capacity) return false;
      const std::wstring_view spec = std::wstring_view(item).substr(0, kItemChars);
      const std::size_t point = spec.find(L'.');
      // "12.3" gives width 12 and 3 decimals. Without a point, npos makes substr take the whole
      // item.
      const int32_t w = WtoiLike(spec.substr(0, point));
      const int32_t d = point == std::wstring_view::npos ? 0 : WtoiLike(spec.substr(point + 1));
      // The limit is tested after this wrap to a byte: 300 becomes 44 and passes, 200 is refused,
      // and -1 becomes 255 and is refused.
      cols[i].width = static_cast<uint8_t>(static_cast<uint32_t>(w) % 256u);
      cols[i].decimals = static_cast<uint8_t>(static_cast<uint32_t>(d) % 256u);
      if (cols[i].width > kMaxDigits || cols[i].decimals > kMaxDigits) ok = false;
      count = i + 1;
      return true;
    });
  }
  // The unused entries are cleared before a failure is reported, so every entry is set in either
  // case.
  for (std::size_t i = static_cast<std::size_t>(count); i < capacity; ++i) cols[i] = stCOLSPEC{};
  if (!ok) {
    ShowTabularBox(IDS_CV_BAD_DIGITS);
    return 0;
  }
  return 1;
}

int32_t ReadConvertSet(const std::wstring& iniPath, uint32_t setNumber, stCONVERTSET& set) {
  CCsvResourceOverride guard;
  // Clearing the counts first means that a block whose keys are missing ends up empty, even when
  // the caller reuses a set.
  for (auto* block : {&set.gl, &set.ob, &set.ratio, &set.fa, &set.fq, &set.fm, &set.reno, &set.mh}) block->count = 0;
  set.main.count = 0;
  // Narrowing comes before the zero test, so 65536 is refused like 0.
  set.number = static_cast<uint16_t>(setNumber & 0xFFFFu);
  if (set.number == 0) {
    ShowTabularBox(IDS_CV_SET_UNREADABLE);
    return 0;
  }
  const std::wstring section = SectionName(set.number);
  const std::wstring& path = iniPath;
  set.format = ReadIntKey(section, L"Format", 0, path);
  set.byProject = ReadIntKey(section, L"ByProject", 0, path);
  set.glData = ReadIntKey(section, L"GLData", 0, path);
  set.obData = ReadIntKey(section, L"OBData", 0, path);
  set.ratioData = ReadIntKey(section, L"RatioData", 0, path);
  set.mhData = ReadIntKey(section, L"MhData", 0, path);
  set.faData = ReadIntKey(section, L"FaData", 0, path);
  set.fqData = ReadIntKey(section, L"FqData", 0, path);
  set.fmData = ReadIntKey(section, L"FmData", 0, path);
  set.renoData = ReadIntKey(section, L"RenoData", 0, path);
  set.header = ReadIntKey(section, L"Header", 0, path);
  set.autoRt = ReadIntKey(section, L"AutoRt", 0, path);
  set.spanDist = ReadIntKey(section, L"SpanDist", 0, path);
  set.createHN = ReadIntKey(section, L"CreateHN", 0, path);
  set.bySpan = ReadIntKey(section, L"BySpan", 1, path);
  set.deName = ReadIntKey(section, L"DeName", 0, path);
  set.qString = ReadIntKey(section, L"QString", 0, path);
  set.end = ini::GetPrivateProfileString(section, L"End", L"", path).substr(0, 12);

  bool ok = true;
  bool missing = false;
  std::wstring text;
  int32_t codeCount = 0;
  // The main block needs both lists non-empty, unlike the attached blocks, whose keys may be
  // absent. A failure here does not stop the reading; it shows one message and makes the final
  // result 0.
  if (!ReadTextKey(section, L"Fields", path, text) || text.empty()) {
    missing = true;
  } else {
    ParseCodeList(text, set.main.capacity, set.main.codes.data(), codeCount, 0);
    if (!ReadTextKey(section, L"Cols", path, text) || text.empty()) {
      missing = true;
    } else {
      int32_t colCount = 0;
      set.main.hasCols = true;
      if (ParseColumnList(text, set.main.capacity, set.main.cols.data(), colCount) == 0) ok = false;
      // The column count governs here as well; codeCount is not used further.
      set.main.count = colCount;
    }
  }
  if (missing) {
    ShowTabularBox(IDS_CV_SET_UNREADABLE);
    ok = false;
  }
  ReadBlock(section, L"GlFields", L"GlCols", path, set.gl, ok);
  ReadBlock(section, L"ObFields", L"ObCols", path, set.ob, ok);
  ReadBlock(section, L"RatioFields", L"RatioCols", path, set.ratio, ok);
  ReadBlock(section, L"MhFields", L"MhCols", path, set.mh, ok);
  ReadBlock(section, L"FaFields", L"FaCols", path, set.fa, ok);
  ReadBlock(section, L"FqFields", L"FqCols", path, set.fq, ok);
  ReadBlock(section, L"FmFields", L"FmCols", path, set.fm, ok);
  // This block alone depends on its data switch and on everything before it having been read
  // without error.
  if (ok && set.renoData != 0) ReadBlock(section, L"RenoFields", L"RenoCols", path, set.reno, ok);
  // The defaults without a key are 0 to 9 for RType, 0 to 11 for SectMap and -1 throughout for
  // SectMapEx.
  ReadIntList(section, L"RType", path, set.rtype, 0, 0, 1);
  ReadIntList(section, L"SectMap", path, set.sectMap, 0, 0, 1);
  ReadIntList(section, L"SectMapEx", path, set.sectMapEx, -1, -1, 0);
  return ok ? 1 : 0;
}

int32_t CLineReader::ReadLine(std::string& line) {
  line.clear();
  // A return of 0 also stands for an empty line, so loops should ask AtEnd. A final LF adds no
  // extra line, but an end mark after it does: "a", LF, 26 reads as "a" and an empty line.
  if (m_pos >= m_bytes.size()) return 0;
  ++m_lines;
  while (m_pos < m_bytes.size()) {
    const char c = m_bytes[m_pos++];
    if (c == '\n') break;
    if (c == '\x1A') {
      m_pos = m_bytes.size();  // the end-of-file mark ends the file
      break;
    }
    if (c != '\r') line += c;
  }
  return static_cast<int32_t>(line.size());
}

std::size_t Cp932Prefix(std::string_view bytes, std::size_t width) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t step =
        dw::platform::text::IsCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
    // With width 3, two double-byte characters yield 2 bytes, because the second would end at byte
    // 4.
    if (i + step > width) break;
    i += step;
  }
  return i;
}

bool GetLineField(std::string_view line, int32_t index, const stFIELDBLOCK& block, int32_t format, std::wstring& value,
                  FieldError& error) {
  value.clear();
  error = FieldError::None;
  std::string raw;
  if (format != 0) {
    bool found = false;
    SplitList<char>(line, true, [&](int32_t i, const std::string& item) {
      if (i != index) return true;
      raw = item;
      found = true;
      return false;
    });
    if (!found) {
      error = FieldError::Csv;
      return false;
    }
  } else {
    if (!block.hasCols || index < 0 || index >= block.count) {
      error = FieldError::Fixed;
      return false;
    }
    std::size_t offset = 0;
    for (int32_t i = 0; i < index; ++i) offset += block.cols[i].width;
    const std::size_t width = block.cols[index].width;
    // A line that ends inside the field is an error, not a shorter value. With widths 5, 3 and 4,
    // field 2 starts at byte 8 and needs a line of at least 12 bytes.
    if (line.size() < offset + width) {
      error = FieldError::Fixed;
      return false;
    }
    raw = std::string(line.substr(offset, width));
  }
  std::wstring decoded = dw::platform::text::FromCp932(raw);
  // The cut precedes trimming and quote removal, so outer blanks and quotes count toward the
  // limit.
  if (format != 0 && decoded.size() > kCsvFieldChars) decoded.resize(kCsvFieldChars);
  value = Trim(decoded);
  // Blanks around the quotes are already gone, while those inside them are kept. The length test
  // stops a lone quote from serving as both ends.
  if (format == 1 && value.size() >= 2 && value.front() == L'"' && value.back() == L'"')
    value = value.substr(1, value.size() - 2);
  return true;
}

}  // namespace dw::tabular
